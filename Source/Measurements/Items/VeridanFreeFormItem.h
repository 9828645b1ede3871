#pragma once

#include "Measurements/Items/VeridanCurveItem.h"

#include <QPolygonF>

// The closed free-hand shape (tool id 14): drawn like the curve, closed on the release,
// with its perimeter and enclosed area. Base of the polygon and the free line, which
// share its rows and its area-and-perimeter label.
class VeridanFreeFormItem : public VeridanCurveItem
{
public:
    VeridanFreeFormItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene, int index);
    ~VeridanFreeFormItem() override;

    void finishRendering(QPointF point) override;
    QList<MeasurementRow> getData() override;
    void setCalibration(QString unit, double unitsPerPixel) override;
    void decrementIndex() override;

    // The shoelace area of the polygon, closed from its last point to its first; the
    // same for either direction of drawing.
    static double polygonArea(const QPolygonF &polygon);

    double enclosedArea() const { return area; }
    // "CA<n>=…²,\nCL<n>=…" as the label shows it.
    QString areaAndPerimeterText() const;

protected:
    // Closes the path and measures the perimeter and the area; writes the label.
    void closeShape();
    void updateLabel() override;
    QString areaName() const;

    double area = 0.0;

private:
    void perimeterValue(double &value, QString &valueUnit) const;
    void areaValue(double &value, QString &valueUnit) const;
};
