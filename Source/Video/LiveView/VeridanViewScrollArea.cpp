/*
 * Turns arrow keys into signals that ask for another picture, then hands the key to QScrollArea.
 * Wheel events end here.
 */
#include "Video/LiveView/VeridanViewScrollArea.h"

#include <QDebug>
#include <QKeyEvent>
#include <QWheelEvent>

VeridanViewScrollArea::VeridanViewScrollArea(QWidget *parent) : QScrollArea(parent)
{
    qDebug() << "VeridanViewScrollArea::VeridanViewScrollArea";
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setContentsMargins(0, 0, 0, 0);
    setFrameShape(QFrame::NoFrame);
}

VeridanViewScrollArea::~VeridanViewScrollArea()
{
    qDebug() << "VeridanViewScrollArea::~VeridanViewScrollArea";
}

void VeridanViewScrollArea::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "VeridanViewScrollArea::keyPressEvent" << event->key();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // The signal names run against the keys: Left and Up emit scrollDown, Right and Down emit
        // scrollUp.
        emit scrollDown();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        emit scrollUp();
        break;
    default:
        break;
    }
    // Reached for the arrow keys too, so one press both emits the signal and scrolls.
    QScrollArea::keyPressEvent(event);
}

void VeridanViewScrollArea::wheelEvent(QWheelEvent *event)
{
    qDebug() << "VeridanViewScrollArea::wheelEvent" << event->position();
    event->accept();
}
