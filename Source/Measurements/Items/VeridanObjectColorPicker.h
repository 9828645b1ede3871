#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

#include <QColor>
#include <QRectF>

class QGraphicsEllipseItem;
class QGraphicsPixmapItem;

// The colour picker mark (tool id 30): while the button is held a red circle of 40 pixels
// follows the pointer; on release the item takes the average colour of the picture under
// the circle's square. No label, no table rows, nothing to draw after the pick.
class VeridanObjectColorPicker : public VeridanItemsGroup
{
public:
    VeridanObjectColorPicker(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);
    ~VeridanObjectColorPicker() override;

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    QList<MeasurementRow> getData() override { return {}; }
    // True once a colour has been taken.
    bool isComplete() override { return picked; }
    void clearInternalsUndos() override {}

    QColor getColor() const { return pickedColor; }
    bool hasCircle() const { return circle != nullptr; }

    // The average colour of the scene's picture within r (scene coordinates). Only
    // picture pixels count: the picker's own outline, other items and whatever lies
    // outside the picture stay out. False when r and the picture do not meet.
    bool averageColor(const QRectF &r, QColor &average) const;

private:
    void placeCircle(QPointF point);
    // The scene's picture: its bottom-most pixmap item.
    QGraphicsPixmapItem *pictureItem() const;

    QGraphicsScene *pickedScene;
    QGraphicsEllipseItem *circle = nullptr;
    QColor pickedColor = QColor(127, 127, 127);
    bool picked = false;
};
