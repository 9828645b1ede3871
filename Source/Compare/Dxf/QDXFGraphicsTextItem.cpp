/*
 * Draws a text centred in a rectangle that is measured from the text itself. The constructor,
 * setText and setFont all end in fitToText, so the rectangle matches the text and font before the
 * next paint. The position stays fixed, and the rectangle grows from it.
 */
#include "Compare/Dxf/QDXFGraphicsTextItem.h"

#include <QFontMetrics>
#include <QPainter>

QDXFGraphicsTextItem::QDXFGraphicsTextItem(QPointF position, const QString &text,
                                           const QFont &font, double angle, double width,
                                           double height, QGraphicsItem *parent)
    : QGraphicsRectItem(position.x(), position.y(), width, height, parent),
      angle(angle),
      m_position(position),
      m_text(QString(text).replace(QStringLiteral("\\P"), QStringLiteral("\n"))),
      m_font(font)
{
    setPen(QPen(QBrush(Qt::red), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Replaces the width and height given to the constructor, so the 20 by 20 of createLabel is
    // only a start value.
    fitToText();
}

QDXFGraphicsTextItem *QDXFGraphicsTextItem::createLabel(QGraphicsItem *shape, QPointF anchor,
                                                        const QString &placeholder,
                                                        const QPen &pen, const QFont &font,
                                                        bool showBackground, bool showText)
{
    auto *label = new QDXFGraphicsTextItem(anchor, placeholder, font, 0, 20, 20, shape);
    label->setPen(pen);
    label->showBackground = showBackground;
    label->showText = showText;
    label->isMeasurementLabel = true;
    return label;
}

void QDXFGraphicsTextItem::setText(const QString &text)
{
    m_text = text;
    fitToText();
}

void QDXFGraphicsTextItem::setFont(const QFont &font)
{
    m_font = font;
    fitToText();
}

void QDXFGraphicsTextItem::fitToText()
{
    const QRect bounds = QFontMetrics(m_font).boundingRect(QRect(), Qt::TextExpandTabs, m_text);
    setRect(m_position.x(), m_position.y(), bounds.width(), bounds.height());
}

void QDXFGraphicsTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setPen(pen());
    if (showBackground) {
        painter->setBackground(QBrush(QColor(231, 231, 231, 100)));
        // Opaque mode fills behind drawn text only, so the box disappears too when showText is
        // off.
        painter->setBackgroundMode(Qt::OpaqueMode);
    }
    painter->setFont(m_font);
    painter->setBrush(Qt::NoBrush);
    const QPointF centre = boundingRect().center();
    // The steps apply to the text in reverse: shift the centre to the origin, flip, rotate, shift
    // back. With centre (50, 20) and angle 0, the point (50, 25) lands on (50, 15).
    painter->translate(centre);
    painter->rotate(angle);
    painter->scale(1, -1);
    painter->translate(-centre);
    if (showText)
        painter->drawText(rect(), Qt::AlignCenter, m_text);
    painter->restore();
}
