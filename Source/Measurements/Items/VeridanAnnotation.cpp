/*
 * Keeps an annotation's text as typed and shows an escaped copy of it in a rich-text label. Undo
 * and redo only switch the visibility and a flag, so the text survives both.
 */
#include "Measurements/Items/VeridanAnnotation.h"

#include "App/Logger.h"

#include <QGraphicsTextItem>
#include <QRegularExpression>

VeridanAnnotation::VeridanAnnotation(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
    : VeridanMeasurementsSegment(pen, font, brush, scene)
    , label(new QGraphicsTextItem(this))
{
    label->setFont(this->font);
}

VeridanAnnotation::~VeridanAnnotation()
{
    Logger::getInstance().Log("VeridanAnnotation::~VeridanAnnotation",
                              "VeridanAnnotation::~VeridanAnnotation", __LINE__);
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

void VeridanAnnotation::setAnnotationText(const QString &text)
{
    this->text = text;
    // Typed text, never markup: "a<b" and "&amp;" show as typed.
    QString html = text.toHtmlEscaped();
    // Done after escaping, which would otherwise turn the tags into visible text. The pair \r\n is
    // tried first, so it gives one break and not two.
    html.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("<br>"));
    label->setHtml(labelFrame(html));
}

void VeridanAnnotation::getAnnotationText(QString &text)
{
    text = this->text;
}

QColor VeridanAnnotation::annotationColor()
{
    return brush.color();
}
