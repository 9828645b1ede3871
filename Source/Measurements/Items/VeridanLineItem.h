#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

#include <QLineF>

class QGraphicsLineItem;

// The line tool's item (tool 4): a calibrated distance drawn like a dimension in a
// technical drawing, with arrowheads, a tick across each end and a value label.
// After drawing, the dimension line is placed parallel to the measured segment and
// the ticks become extension lines.
class VeridanLineItem : public VeridanItemsGroup
{
public:
    VeridanLineItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanLineItem() override;

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    void decrementIndex() override;
    virtual void hideEndTick(bool atStart);

    // Parallel placement after drawing, driven by the scene.
    void dragParallel(QPointF point);
    void acceptDraggedLine();
    void redrawFromPoints();

    // Read access for the scene and for tests.
    QPointF startPoint() const { return start; }
    QPointF endPoint() const { return end; }
    double lineLength() const { return length; }
    QLineF dimensionLine() const;
    QLineF startTickLine() const;
    QLineF endTickLine() const;
    QList<QGraphicsLineItem *> childLines() const;

private:
    QPointF axisLocked(QPointF point) const;
    void setLinePoints(QPointF p1, QPointF p2);
    void drawEndTicks(QPointF a, QPointF b);
    void drawArrowHeads();
    void updateLabel();
    void shiftLineThrough(QPointF point);
    void moveStartAnchor(QPointF point);
    void moveEndAnchor(QPointF point);
    bool hasLength() const;

    QPointF start;
    QPointF end;
    double length = 0.0;
    QPointF dragAnchor;
    double tickX = 0.0;
    double tickY = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    QGraphicsLineItem *startTick = nullptr;
    QGraphicsLineItem *mainLine = nullptr;
    QGraphicsLineItem *endTick = nullptr;
    QGraphicsLineItem *arrowStart1 = nullptr;
    QGraphicsLineItem *arrowStart2 = nullptr;
    QGraphicsLineItem *arrowEnd1 = nullptr;
    QGraphicsLineItem *arrowEnd2 = nullptr;
    int dragMode = 0;
};
