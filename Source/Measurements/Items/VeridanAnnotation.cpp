#include "Measurements/Items/VeridanAnnotation.h"

#include <QGraphicsTextItem>

VeridanAnnotation::VeridanAnnotation(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
    : VeridanMeasurementsSegment(pen, font, brush, scene)
    , label(new QGraphicsTextItem(this))
{
    label->setFont(this->font);
}

void VeridanAnnotation::undo()
{
    hide();
    undone = true;
}

void VeridanAnnotation::redo()
{
    show();
    undone = false;
}

void VeridanAnnotation::getAnnotationText(QString &text)
{
    text = label->toPlainText();
}

void VeridanAnnotation::setAnnotationText(const QString &text)
{
    label->setPlainText(text);
}
