/*
 * Draws the text itself only when it is too wide, and otherwise leaves painting to QLabel. The
 * same width test decides the tool tip, so the two agree.
 */
#include "App/ElidingLabel.h"

#include <QPainter>
#include <QStyle>

ElidingLabel::ElidingLabel(QWidget *parent)
    : QLabel(parent)
{
    // Plain text keeps the measured string equal to the drawn one; markup would be counted as
    // characters.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QSize ElidingLabel::minimumSizeHint() const
{
    const QSize full = QLabel::minimumSizeHint();
    // Room for the "…" alone lets a layout shrink the label below its text width.
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * margin(), full.height());
}

bool ElidingLabel::isElided() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width() - 2 * margin();
}

void ElidingLabel::paintEvent(QPaintEvent *event)
{
    // A new text comes with a repaint (QLabel has no signal for it).
    updateToolTip();
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

void ElidingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}

void ElidingLabel::updateToolTip()
{
    const QString wanted = isElided() ? text() : QString();
    // Runs on every paint, so the tool tip is set only when it changes.
    if (wanted != ownToolTip) {
        ownToolTip = wanted;
        setToolTip(wanted);
    }
}
