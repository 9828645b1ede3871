#include "App/VeridanStatusLabel.h"

#include <QMouseEvent>

VeridanStatusLabel::VeridanStatusLabel(QWidget *parent)
    : QLabel(parent)
{
}

void VeridanStatusLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit rightClickEvent(event);
    QLabel::mousePressEvent(event);
}
