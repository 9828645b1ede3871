/*
 * Emits each wheel event as a signal in place of the base class's scrolling.
 */
#include "Compare/Dxf/DXFGraphicsView.h"

DXFGraphicsView::DXFGraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
}

void DXFGraphicsView::wheelEvent(QWheelEvent *event)
{
    emit scrollWheel(event);
}
