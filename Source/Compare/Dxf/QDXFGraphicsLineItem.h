#pragma once

#include "Compare/Dxf/QLineItem.h"

class QDXFGraphicsTextItem;

// A measured line: its label shows the calibrated length.
class QDXFGraphicsLineItem : public QLineItem
{
public:
    explicit QDXFGraphicsLineItem(const QLineF &line = QLineF(), QGraphicsItem *parent = nullptr);

    void updateLabel();

    QDXFGraphicsTextItem *label = nullptr; // child item, made with the "L " placeholder
};
