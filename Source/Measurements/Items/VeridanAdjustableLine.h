#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"
#include "View/AdjustableLineInterface.h"

class QGraphicsLineItem;
class QTimeLine;

// The row marker of the automatic calibration (tool id 3): a dashed line across the whole
// picture that pulses between faint and opaque to draw the eye. The user drags it up or
// down onto the scale in the picture; it never moves sideways and never leaves the
// picture. It is not a measurement: its label stays hidden.
class VeridanAdjustableLine : public VeridanItemsGroup, public AdjustableLineInterface
{
public:
    VeridanAdjustableLine(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanAdjustableLine() override;

    // The line's own height in the scene, not the pointer's.
    double verticalPosition() const override;

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    // A press stops the pulse, the release starts it again.
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    QList<MeasurementRow> getData() override;

    QTimeLine *pulseTimeLine() const { return pulse; }
    QGraphicsLineItem *lineItem() const { return line; }

private:
    QPen dashedPen() const;
    void pulseStep(int frame);
    void pulseTurn();
    void followEnds();

    QPointF first;
    QPointF second;
    double length = 0;
    QPointF lastPointer;
    QGraphicsLineItem *line;
    QTimeLine *pulse;
};
