/*
 * Builds an outline point by point and edits it afterwards. ownPath is the working copy, and
 * setPath publishes it to the shown item. The expected order is startOutline, then previews and
 * added points, then closeOutline or finishOutline. Ending deletes the rubber band for good, as
 * only the constructor makes one.
 */
#include "Compare/Dxf/QDXFPolygonItem.h"

#include "Compare/Dxf/DxfItemGeometry.h"

#include <QPen>

QDXFPolygonItem::QDXFPolygonItem(const QPen &pen, const QBrush &, QGraphicsItem *parent)
    : QGraphicsPathItem(parent),
      rubberBand(new QGraphicsLineItem(this))
{
    setPen(pen);
    rubberBand->setPen(pen);
    setBrush(Qt::NoBrush);
}

QRectF QDXFPolygonItem::boundingRect() const
{
    // The path keeps its control point bounds once worked out.
    return DxfItemGeometry::strokeBounds(path().controlPointRect(), pen());
}

void QDXFPolygonItem::setOutlinePath(const QPainterPath &path)
{
    ownPath = path;
    setPath(path);
}

void QDXFPolygonItem::startOutline(QPointF point)
{
    ownPath = QPainterPath(point);
    lastPoint = point;
    closed = false;
}

void QDXFPolygonItem::updateLengthLabel()
{
}

void QDXFPolygonItem::previewSegment(QPointF point)
{
    if (rubberBand)
        rubberBand->setLine(QLineF(lastPoint, point));
}

void QDXFPolygonItem::addOutlinePoint(QPointF point)
{
    ownPath.lineTo(point);
    setPath(ownPath);
    lastPoint = point;
}

void QDXFPolygonItem::closeOutline()
{
    if (ownPath.elementCount() > 0) {
        // The closing point is added as a real vertex, so a square has five elements, the last
        // equal to the first. moveHandle recognises a closed outline by this.
        const QPainterPath::Element first = ownPath.elementAt(0);
        ownPath.lineTo(first.x, first.y);
        setPath(ownPath);
        ownPath.closeSubpath();
        closed = true;
    }
    dropRubberBand();
}

void QDXFPolygonItem::finishOutline()
{
    dropRubberBand();
    closed = false;
}

void QDXFPolygonItem::dropRubberBand()
{
    delete rubberBand;
    // The null pointer tells previews and length texts that the band is gone, and makes a second
    // call do nothing.
    rubberBand = nullptr;
}

void QDXFPolygonItem::moveHandle(int handle, QPointF point)
{
    QPainterPath path = mapToScene(ownPath);
    const int last = path.elementCount() - 1;
    // An empty path has last at -1, so every handle is refused.
    if (handle < 0 || handle > last)
        return;
    const QPointF firstPoint = path.elementAt(0);
    const QPointF lastPointOfPath = path.elementAt(last);
    path.setElementPositionAt(handle, point.x(), point.y());
    const bool end = handle == 0 || handle == last;
    // Compares the ends as they were before the move and ignores the closed flag, so paths given
    // to setOutlinePath are covered too.
    if (end && last > 0 && firstPoint == lastPointOfPath) {
        const int other = handle == 0 ? last : 0;
        path.setElementPositionAt(other, point.x(), point.y());
    }
    DxfItemGeometry::rebase(this);
    setOutlinePath(path);
}
