#pragma once

#include "Measurements/Items/VeridanFreeFormItem.h"

class QGraphicsLineItem;

// Stand-in for the open free line (tool id 16), to be replaced by its own issue: vertices
// placed release by release, ended by finalDraw or finishDrawing, one "Length" row.
class VeridanFreeLineItem : public VeridanFreeFormItem
{
public:
    VeridanFreeLineItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);

    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    bool isComplete() override;
    QList<MeasurementRow> getData() override;

    void finalDraw(QPointF point);
    void finishDrawing();

private:
    void updateLabel() override;
    void end();

    bool finished = false;
    bool started = false;
    QPointF lastVertex;
    QGraphicsLineItem *rubberBand;
};
