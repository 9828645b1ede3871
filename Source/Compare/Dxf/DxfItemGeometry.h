#pragma once

#include "Compare/Dxf/DxfPrompts.h"

#include <QPointF>
#include <QRectF>
#include <QVector>

class QGraphicsItem;
class QPen;

// Geometry steps the DXF items share.
namespace DxfItemGeometry {

// Handles within this distance (drawing units) of the pointer are grabbed.
constexpr double handleReach = 15.0;

struct HandleHit
{
    bool near = false; // the nearest handle is within reach
    int handle = 0;    // index of the nearest handle, the first one on ties
};

HandleHit nearestHandle(const QVector<QPointF> &handles, QPointF point);

// Gives the item scale 1 and position (0, 0), so that its coordinates become drawing
// coordinates; the caller then sets the new geometry in drawing coordinates.
void rebase(QGraphicsItem *item);

// A new scale for the item that keeps the centre of its bounds where it is on screen.
void scaleAboutCentre(QGraphicsItem *item, double scale);

// Ellipses and rectangles, drawn from a fixed top-left corner of stored:
// the rectangle whose far corner is corner; square gives the width the height's
// magnitude with the sign of the horizontal movement (none counts as negative).
QRectF stretched(QRectF stored, QPointF corner, bool square);
// "W x H" and the unit, of the absolute calibrated sides.
QString sizeText(const QRectF &stored, double itemScale);
// Asks for new calibrated sides of the item's stored rectangle; on acceptance the item
// is rebased and stored becomes the new rectangle about the old centre.
bool resizeBox(QGraphicsItem *item, QRectF &stored, DxfPrompts::SizeForm form);

// The bounds of a stroke along a path or line whose own bounds are bounds: widened by the
// farthest the pen reaches past it: half its width times √2 (a square cap's or a bevel's
// corner), for miter joins up to its miter limit in widths along the edge and half a width
// across; bounds itself for a pen of width 0 or none.
// Qt's own bounds of a line or path item stroke the whole shape on every call instead.
QRectF strokeBounds(const QRectF &bounds, const QPen &pen);

} // namespace DxfItemGeometry
