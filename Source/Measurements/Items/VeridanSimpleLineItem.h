#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

class QGraphicsLineItem;

// Stand-in for the distance item (tool 3, and the plain line of tool 24), to be replaced
// by its own issue: one segment, one "Length" row.
class VeridanSimpleLineItem : public VeridanItemsGroup
{
public:
    VeridanSimpleLineItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    virtual void hideEndTick(bool atStart);

    QPointF startPoint() const { return start; }
    QPointF endPoint() const { return end; }
    bool isStartTickHidden() const { return startTickHidden; }

private:
    void setEnd(QPointF point);
    void updateLabel();

    QPointF start;
    QPointF end;
    QGraphicsLineItem *mainLine;
    bool startTickHidden = false;
};
