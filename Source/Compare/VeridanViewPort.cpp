/*
 * Forwards zoom, fit and coordinate calls to a live view it doesn't own. The view is held through
 * a QPointer, which turns null when the view is destroyed, so each call tests it first: commands
 * then do nothing, and queries return a neutral value.
 */
#include "Compare/VeridanViewPort.h"

#include "View/VeridanViewHandler.h"

VeridanViewPort::VeridanViewPort(VeridanViewHandler *liveView, QObject *parent)
    : LiveViewPort(parent), view(liveView)
{
    // The view's zoom signal is passed on under the port's own changeZoom, so users of the port
    // need not know the view. Qt drops the connection when either object dies.
    connect(liveView, &VeridanViewHandler::changeZoom, this, &LiveViewPort::changeZoom);
}

QAbstractScrollArea *VeridanViewPort::scrollArea() const
{
    return view;
}

void VeridanViewPort::setupZoomButtons()
{
    if (view)
        view->setupZoomButtons();
}

void VeridanViewPort::removeZoomButtons()
{
    if (view)
        view->removeZoomButtons();
}

void VeridanViewPort::setAxisScale(double sx, double sy)
{
    if (view)
        view->setAxisScale(sx, sy);
}

void VeridanViewPort::updateZoom(double factor)
{
    if (view)
        view->updateZoom(factor);
}

void VeridanViewPort::fitInView(const QRectF &rect, Qt::AspectRatioMode mode)
{
    if (view)
        view->fitInView(rect, mode);
}

QRectF VeridanViewPort::sceneRect() const
{
    return view ? view->sceneRect() : QRectF();
}

QPointF VeridanViewPort::mapToScene(const QPoint &point) const
{
    return view ? view->mapToScene(point) : QPointF();
}

QPoint VeridanViewPort::mapFromScene(const QPointF &point) const
{
    return view ? view->mapFromScene(point) : QPoint();
}

void VeridanViewPort::scale(double sx, double sy)
{
    if (view)
        view->scale(sx, sy);
}

double VeridanViewPort::currentScale() const
{
    // m11 is the horizontal factor of the view's transform; without a view, 1.0 stands for
    // unscaled.
    return view ? view->transform().m11() : 1.0;
}
