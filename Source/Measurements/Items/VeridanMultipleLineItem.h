#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

class QGraphicsLineItem;

// Stand-in for one segment of a distance chain (tool id 100 + group), to be replaced by
// its own issue: one segment, its "Length" row and the hidden "ML" row by which the
// table gathers the group's statistics.
class VeridanMultipleLineItem : public VeridanItemsGroup
{
public:
    VeridanMultipleLineItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    virtual void hideEndTick(bool atStart);

    int groupNumber() const { return group; }
    void setPoints(QPointF a, QPointF b);

    // The group number of the next chain: 1 at start; the measurement scene advances it
    // when a chain ends and sets it back to 1 when it clears its measurements.
    static int multipleLineGroup;

private:
    void updateLengthLabel();
    double length() const;

    int group;
    QPointF start;
    QPointF end;
    QGraphicsLineItem *segment;
};
