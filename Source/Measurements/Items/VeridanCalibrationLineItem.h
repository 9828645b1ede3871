#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

#include <QLineF>

class QGraphicsLineItem;

// A measuring line with a long perpendicular tick at each end, laid over a known
// distance; its ends are dragged directly. Only ever made as the base of
// VeridanPixelCalibration, which gives it its fixed label.
class VeridanCalibrationLineItem : public VeridanItemsGroup
{
public:
    enum DragMode { NoDrag = 0, LabelDrag = 1, FirstEndDrag = 2, SecondEndDrag = 3, WholeDrag = 4 };

    VeridanCalibrationLineItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanCalibrationLineItem() override;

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
    virtual void hideEndTick(bool first);

    void setLinePoints(QPointF first, QPointF second);

    // Read access for the scene and for tests; points in item coordinates.
    QPointF firstEnd() const { return first; }
    QPointF secondEnd() const { return second; }
    double lineLength() const { return length; }
    int currentDragMode() const { return dragMode; }
    QLineF mainLineF() const;
    QLineF firstTickLine() const;
    QLineF secondTickLine() const;
    bool isFirstTickVisible() const;
    bool isSecondTickVisible() const;
    QList<QGraphicsLineItem *> childLines() const;

private:
    void updateLabel();

    QPointF first;
    QPointF second;
    double length = 0.0;
    QPointF lastScenePoint;
    QPointF tickOffset;
    double dx = 0.0;
    double dy = 0.0;
    QGraphicsLineItem *firstTick = nullptr;
    QGraphicsLineItem *mainLine = nullptr;
    QGraphicsLineItem *secondTick = nullptr;
    int dragMode = NoDrag;
};
