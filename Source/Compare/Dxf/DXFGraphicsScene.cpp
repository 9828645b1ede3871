/*
 * Passes mouse events on as signals and does not call the base class, so items get no presses,
 * drags or hover moves from them. Presses, releases and double clicks are filtered by button,
 * moves are not.
 */
#include "Compare/Dxf/DXFGraphicsScene.h"

#include <QGraphicsSceneMouseEvent>

namespace {

// button() names the button that caused the event. A move has none, which is why mouseMoveEvent
// does not ask this.
bool isDrawingButton(const QGraphicsSceneMouseEvent *event)
{
    return event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
}

} // namespace

DXFGraphicsScene::DXFGraphicsScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

void DXFGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (isDrawingButton(event))
        emit mousePressed(event);
}

void DXFGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    emit mouseMoved(event);
}

void DXFGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (isDrawingButton(event))
        emit mouseReleased(event);
}

void DXFGraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (isDrawingButton(event))
        emit mouseDoubleClick(event);
}
