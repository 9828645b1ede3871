/*
 * Declares an adapter that gives one concrete live view the interface of LiveViewPort, so that
 * callers work with the port alone. It stores only a guarded pointer to the view and keeps no zoom
 * state of its own.
 */
#pragma once

#include "Compare/LiveViewPort.h"

#include <QPointer>

class VeridanViewHandler;

// The program's live view, a VeridanViewHandler, behind the live comparison window's port.
class VeridanViewPort : public LiveViewPort
{
    Q_OBJECT

public:
    VeridanViewPort(VeridanViewHandler *view, QObject *parent = nullptr);

    QAbstractScrollArea *scrollArea() const override;
    void setupZoomButtons() override;
    void removeZoomButtons() override;
    void setAxisScale(double sx, double sy) override;
    void updateZoom(double factor) override;
    void fitInView(const QRectF &rect, Qt::AspectRatioMode mode) override;
    QRectF sceneRect() const override;
    QPointF mapToScene(const QPoint &point) const override;
    QPoint mapFromScene(const QPointF &point) const override;
    void scale(double sx, double sy) override;
    double currentScale() const override;

private:
    // Not owned. Becomes null by itself when the view is deleted first.
    QPointer<VeridanViewHandler> view;
};
