#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

#include <QPainterPath>

#include <optional>

class QGraphicsPathItem;

// The free-hand open curve (tool id 13; tool 25 draws it with its label hidden): one
// path element per mouse move while the button is held, and the curve's length. Base
// of the closed free form, the polygon and the free line, which share its drawing
// start, its snapping onto recorded points and its editing drags.
class VeridanCurveItem : public VeridanItemsGroup
{
public:
    VeridanCurveItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene, int index);
    ~VeridanCurveItem() override;

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    bool isComplete() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    void decrementIndex() override;
    // The nearest recorded point and its distance; point moves onto it below 16.
    virtual void closestPoint(QPointF &point, double &distance);

    // The curve in scene coordinates.
    QPainterPath &path() { return curve; }
    double pathLength() const { return length; }
    int currentDragMode() const { return dragMode; }

protected:
    // Appends a line to point: the path and its running length.
    void appendPoint(QPointF point);
    // The same, then the item's label.
    void addPoint(QPointF point);
    // Shows the whole path, mapped into the item's coordinates, on the path item alone.
    void showPath();
    virtual void updateLabel();
    // "CL<n>=…" in the label frame.
    void writeLengthLabel();
    QString indexedName(QChar letter) const;

    QGraphicsPathItem *pathItem = nullptr;
    // While points are appended, the newest ones are shown by short pieces of their own,
    // so a move never redraws or re-strokes the whole path; showPath folds them back.
    QList<QGraphicsPathItem *> pieces;
    QPainterPath piecePath;
    QPointF lastPoint;
    QPainterPath curve;
    // The decimals setting read when the stroke began: a move reads no settings file.
    std::optional<int> strokeDecimals;
    int dragMode = 0;
    double length = 0.0;
};
