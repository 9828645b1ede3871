#pragma once

#include "Measurements/Items/VeridanFreeFormItem.h"

class QGraphicsLineItem;

// Stand-in for the polygon (tool id 15), to be replaced by its own issue: vertices placed
// release by release, a rubber band to the cursor, closed by finalDraw or finishDrawing;
// one "Area" row; containment and area for the table's ratio rows.
class VeridanPolygonItem : public VeridanFreeFormItem
{
public:
    VeridanPolygonItem(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene, int index);

    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    bool isComplete() override;
    void closestPoint(QPointF &point, double &distance) override;
    // Until the polygon's own rows are built: the area row alone.
    QList<MeasurementRow> getData() override;

    void finalDraw(QPointF point);
    void finishDrawing();
    // True when this polygon's path holds the whole of other.
    bool contains(const QPainterPath &other) const;
    // Area of the current outline in square pixels.
    double area() const;
    QString areaLabel() const;

private:
    void close();

    bool finished = false;
    bool started = false;
    QPointF lastVertex;
    QGraphicsLineItem *rubberBand;
};
