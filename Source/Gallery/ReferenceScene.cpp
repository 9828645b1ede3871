/*
 * Reports left and right presses through mousePress; the base handler is not called for any
 * button.
 */
#include "Gallery/ReferenceScene.h"

#include <QGraphicsSceneMouseEvent>

void ReferenceScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit mousePress(true);
    else if (event->button() == Qt::RightButton)
        emit mousePress(false);
}
