#pragma once

#include <QFont>
#include <QGraphicsRectItem>
#include <QPen>

// A text of the drawing: a free annotation, a DXF text or the measurement label of a
// shape. The drawing scene's y axis points up, so the text turns itself upright.
class QDXFGraphicsTextItem : public QGraphicsRectItem
{
public:
    // "\P" (the DXF paragraph mark) in text becomes a line feed.
    QDXFGraphicsTextItem(QPointF position, const QString &text, const QFont &font,
                         double angle, double width, double height,
                         QGraphicsItem *parent = nullptr);

    // A label as every measured shape gets one: child of shape, at anchor, with the
    // placeholder shown until the first label update.
    static QDXFGraphicsTextItem *createLabel(QGraphicsItem *shape, QPointF anchor,
                                             const QString &placeholder, const QPen &pen,
                                             const QFont &font, bool showBackground,
                                             bool showText);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QPointF position() const { return m_position; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    double angle = 0.0;              // degrees
    bool showBackground = false;     // a translucent grey box behind the text
    bool showText = false;           // the text is drawn at all
    bool isMeasurementLabel = false; // a shape's label, not a free text

private:
    // The rectangle follows the text, so painting only draws.
    void fitToText();

    QPointF m_position;
    QString m_text;
    QFont m_font;
};
