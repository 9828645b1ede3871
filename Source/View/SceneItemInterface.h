#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QString>

// What the picture scenes need of every measurement item. The items are QGraphicsItemGroups
// (in the items library) whose child items are what a hit test returns; the scene finds the
// item of a hit by dynamic_cast on the hit's parent item. Deleting an item through this
// interface deletes the whole group.
//
// Tool ids the scenes treat specially: 0 gauge, 2 pixel calibration, 3 adjustable calibration
// line, 17 rectangle overlay, 18 colour counting, 20 ruler. Overlays and calibration items are
// never in a scene's item list.
class SceneItemInterface
{
public:
    virtual ~SceneItemInterface() = default;

    virtual int toolId() const = 0;
    // The item's name; an item without one is named "Untitled" first.
    virtual QString getName() = 0;

    virtual void setSelected() = 0;   // show the selected state
    virtual void setDeselected() = 0; // restore the normal pens

    virtual QPen itemPen() const = 0;
    virtual void setItemColor(const QPen &pen) = 0; // the item's new pen
    virtual void setLabelBrush(const QBrush &brush) = 0;
    virtual void setItemFont(const QFont &font) = 0; // also applies the selection state again

    // A stroke on the item, in scene coordinates.
    virtual void mousePress(const QPointF &scenePos) = 0;
    virtual void mouseMove(const QPointF &scenePos) = 0;
    virtual void mouseRelease(const QPointF &scenePos) = 0;
};
