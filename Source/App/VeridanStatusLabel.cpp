/*
 * Logs and accepts each mouse press, and lends right-button events to rightClickEvent, whose slots
 * must not keep the pointer.
 */
#include "App/VeridanStatusLabel.h"

#include <QDebug>
#include <QMouseEvent>

VeridanStatusLabel::VeridanStatusLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
}

void VeridanStatusLabel::mousePressEvent(QMouseEvent *event)
{
    qDebug() << "VeridanStatusLabel::mousePressEvent";
    if (event->button() == Qt::RightButton)
        emit rightClickEvent(event);
    event->accept();
}
