#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

#include <QList>

class QGraphicsPathItem;

// Stand-in for the angle base, to be replaced by its own issue: the clicked points as
// one path child, complete after the third release, one "Angle" row at the middle point.
class VeridanAngleItem : public VeridanItemsGroup
{
public:
    VeridanAngleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    QList<MeasurementRow> getData() override;
    bool isComplete() override;

    // The preview of the next arm while the angle is drawn.
    void followCursor(QPointF point);

private:
    void updatePath(const QList<QPointF> &shown);
    double angleDegrees() const;

    QList<QPointF> points;
    int releases = 0;
    QGraphicsPathItem *arms;
};
