#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRectF>

class QAbstractScrollArea;

// The main window's live view as the "Compare Live" window uses it: placed, sized, scaled
// and scrolled, never fed. The program's live view answers through VeridanViewPort;
// tests give a stand-in that records the calls.
class LiveViewPort : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The widget placed in the window; its scroll bars are the live view's.
    virtual QAbstractScrollArea *scrollArea() const = 0;
    // The transparent zoom panel (zoom out, percent, zoom in) over the view.
    virtual void setupZoomButtons() = 0;
    virtual void removeZoomButtons() = 0;
    // Per-axis factors multiplied into the zoom, without redrawing.
    virtual void setAxisScale(double sx, double sy) = 0;
    // The zoom percent becomes factor × 100; changeZoom is not emitted.
    virtual void updateZoom(double factor) = 0;
    virtual void fitInView(const QRectF &rect, Qt::AspectRatioMode mode) = 0;
    virtual QRectF sceneRect() const = 0;
    virtual QPointF mapToScene(const QPoint &point) const = 0;
    virtual QPoint mapFromScene(const QPointF &point) const = 0;
    virtual void scale(double sx, double sy) = 0;
    // The horizontal factor of the view's current matrix.
    virtual double currentScale() const = 0;

signals:
    // The view's zoom percent after one of its own zoom steps.
    void changeZoom(double percent);
};
