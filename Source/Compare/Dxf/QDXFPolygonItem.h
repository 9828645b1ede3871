#pragma once

#include <QGraphicsPathItem>
#include <QPainterPath>

// An outline built point by point; never filled. While it is drawn, a rubber-band
// segment runs from its last point to the pointer.
class QDXFPolygonItem : public QGraphicsPathItem
{
public:
    // The brush is not used: outlines stay unfilled.
    QDXFPolygonItem(const QPen &pen, const QBrush &brush, QGraphicsItem *parent = nullptr);

    virtual void setOutlinePath(const QPainterPath &path);
    // A new outline at point; the shown path stays until the next point is added.
    virtual void startOutline(QPointF point);
    virtual void updateLengthLabel();
    virtual void previewSegment(QPointF point);
    virtual void addOutlinePoint(QPointF point);
    // Back to the first point, closed.
    virtual void closeOutline();
    // Left open.
    virtual void finishOutline();

    // The path's bounds widened by the pen's reach (DxfItemGeometry::strokeBounds): Qt's
    // own stroke the whole path first, which for a traced outline of thousands of points
    // costs more than making the item.
    QRectF boundingRect() const override;

    // Moves vertex handle; the two ends of a closed outline move together.
    void moveHandle(int handle, QPointF point);

    QPainterPath outlinePath() const { return ownPath; }
    QPointF lastOutlinePoint() const { return lastPoint; }
    bool isClosed() const { return closed; }
    QGraphicsLineItem *rubberBandSegment() const { return rubberBand; }

protected:
    QPainterPath ownPath;
    QGraphicsLineItem *rubberBand = nullptr; // child item while the outline is drawn
    QPointF lastPoint;                        // where the rubber band starts
    bool closed = false;

private:
    void dropRubberBand();
};
