#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

class QGraphicsLineItem;

// The smallest labelled item a later item kind would write: one child line, one
// "Length" row and a tool id of its own, built on the public headers alone.
class TestLengthItem : public VeridanItemsGroup
{
public:
    static constexpr int TestToolId = 42;

    TestLengthItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene,
                   bool withChildren = true);

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    void decrementIndex() override;

    void setName(const QString &text) { name = text; }
    int selection() const { return selectionState; }
    QGraphicsLineItem *line() const { return segment; }
    QList<QGraphicsLineItem *> markerLines() const { return crossLines; }
    QList<QPointF> markerPoints() const { return crossPoints; }

private:
    void updateLabel();

    QGraphicsLineItem *segment = nullptr;
    QPointF first;
    double pixels = 0;
};
