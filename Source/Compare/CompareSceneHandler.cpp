/*
 * Turns mouse and drop events on one comparison view into signals that carry the scene's number. A
 * middle press starts panning, moves then report steps, and the next release ends it. The panning
 * flag links these three handlers and guards the application-wide override cursor.
 */
#include "Compare/CompareSceneHandler.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>

CompareSceneHandler::CompareSceneHandler(QObject *parent, int number)
    : QGraphicsScene(parent), sceneNumber(number)
{
}

void CompareSceneHandler::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

// Accepted here as well as on entry: the base class would refuse the move when no item under the
// pointer takes drops, and the drop would not arrive.
void CompareSceneHandler::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void CompareSceneHandler::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    qDebug() << "item droped";
    qDebug() << "CompareSceneHandler::dropEvent" << "dropped on Scene: " << sceneNumber;
    event->accept();
    // Set before the signal, so that a directly connected slot already finds it true.
    dropped = true;
    emit itemDropped(sceneNumber);
}

void CompareSceneHandler::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        qDebug() << "CompareSceneHandler::mousePressEvent";
        lastPosition = event->screenPos();
        // A second middle press before the release only moves the start: one cursor, one restore.
        if (!panning) {
            panning = true;
            QApplication::setOverrideCursor(Qt::ClosedHandCursor);
        }
    } else if (event->button() == Qt::RightButton) {
        qDebug() << "CompareSceneHandler::mousePressEvent";
        emit clearSignal(sceneNumber);
    } else {
        lastClickedScene = sceneNumber;
    }
    QGraphicsScene::mousePressEvent(event);
}

void CompareSceneHandler::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (panning) {
        qDebug() << "CompareSceneHandler::mouseMoveEvent";
        // Screen coordinates, because scrolling the view moves the scene under the pointer and
        // would distort a step measured in scene coordinates. Each step counts from the previous
        // event: 100, 104, 110 gives 4 and then 6.
        const QPointF position = event->screenPos();
        const QPointF step = position - lastPosition;
        lastPosition = position;
        emit moveScroll(step);
        qDebug() << "CompareSceneHandler::mouseMoveEvent end";
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void CompareSceneHandler::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The release of any button ends the panning. The flag ensures that the override cursor is
    // restored once for the one that was set.
    if (panning) {
        qDebug() << "CompareSceneHandler::mouseReleaseEvent" << event->screenPos();
        panning = false;
        QApplication::restoreOverrideCursor();
        return;
    }
    if (event->button() == Qt::RightButton)
        emit clearSignal(sceneNumber);
    QGraphicsScene::mouseReleaseEvent(event);
}
