/*
 * Maps two values to handle positions, paints them and turns mouse input into new values. Painting
 * and hit tests both use handlePosition, so a handle is grabbed where it is drawn. A press on a
 * handle sets its pressed flag and dragOffset, moves then change that value, and the release emits
 * it and clears the flags; a press beside the handles steps a value instead. A change of either
 * end of the range goes through rangeReset, which sends both handles back to the ends.
 */
#include "Measurements/Items/RangeSlider.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Half a handle length: where a handle is held from, in integer pixels.
constexpr int handleHalf = RangeSlider::handleLength / 2;

} // namespace

RangeSlider::RangeSlider(QWidget *parent) : QWidget(parent)
{
    // Moves now arrive with no button held too, hence the button test in mouseMoveEvent.
    setMouseTracking(true);
}

QSize RangeSlider::minimumSizeHint() const
{
    return QSize(2 * (handleLength + sideMargin), handleLength);
}

int RangeSlider::trackLength() const
{
    // The travel of a handle's left edge: a width of 232 leaves 232 - 2 * (15 + 1) = 200.
    return width() - 2 * (handleWidth + sideMargin);
}

int RangeSlider::handlePosition(int value) const
{
    // With a track of 200 and a range of 0 to 100, value 50 lands at 0.5 * 200 + 1 = 101.
    const float fraction = float(double(value - minimum) / double(mappedInterval()));
    return int(fraction * float(trackLength()) + float(sideMargin));
}

QRect RangeSlider::handleRect(int value) const
{
    return QRect(handlePosition(value), (height() - handleLength) / 2, handleWidth, handleLength);
}

QRect RangeSlider::lowerHandleRect() const
{
    return handleRect(lower);
}

QRect RangeSlider::upperHandleRect() const
{
    return handleRect(upper);
}

QRect RangeSlider::grooveRect() const
{
    // The groove ends at the right edge of a handle standing at the maximum.
    return QRect(sideMargin, (height() - grooveThickness) / 2, width() - 2 * sideMargin - handleWidth,
                 grooveThickness);
}

void RangeSlider::setRange(int aMinimum, int aMaximum)
{
    setMinimum(aMinimum);
    setMaximum(aMaximum);
}

void RangeSlider::setLowerValue(int aLowerValue)
{
    // A value past the maximum lands 2 below it, so 150 in 0 to 100 becomes 98, while 100 itself
    // is kept. The other handle is not consulted.
    if (aLowerValue > maximum)
        aLowerValue = maximum - 2;
    lower = std::max(aLowerValue, minimum);
    update();
}

void RangeSlider::setUpperValue(int aUpperValue)
{
    aUpperValue = std::min(aUpperValue, maximum);
    upper = aUpperValue < minimum ? minimum + 2 : aUpperValue;
    update();
}

void RangeSlider::setMinimum(int aMinimum)
{
    // The old maximum becomes the minimum here: 0 to 100 with a new minimum of 150 turns into 100
    // to 150.
    if (aMinimum > maximum) {
        minimum = maximum;
        maximum = aMinimum;
    } else {
        minimum = aMinimum;
    }
    rangeReset();
}

void RangeSlider::setMaximum(int aMaximum)
{
    if (aMaximum < minimum) {
        maximum = minimum;
        minimum = aMaximum;
    } else {
        maximum = aMaximum;
    }
    rangeReset();
}

void RangeSlider::rangeReset()
{
    // Has to follow each change of an end, since the handle mapping divides by it.
    interval = maximum - minimum;
    setLowerValue(minimum);
    setUpperValue(maximum);
    update();
    emit rangeChanged(minimum, maximum);
}

void RangeSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    QPen groovePen(Qt::black, 0.8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(groovePen);
    painter.setRenderHint(QPainter::Qt4CompatiblePainting);
    painter.setBrush(QBrush(Qt::black));
    const QRect groove = grooveRect();
    painter.drawRoundedRect(groove, 1, 1, Qt::AbsoluteSize);

    QPen handlePen = painter.pen();
    handlePen.setColor(Qt::white);
    handlePen.setWidth(2);
    painter.setPen(handlePen);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QBrush(QColor(80, 151, 181)));
    const QRect lowerHandle = lowerHandleRect();
    const QRect upperHandle = upperHandleRect();
    painter.drawRoundedRect(lowerHandle, 2, 2);
    painter.drawRoundedRect(upperHandle, 2, 2);

    // The selected stretch comes last, over the groove, and still uses the white handle pen.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double left = lowerHandle.left() + lowerHandle.width() + 0.5;
    const double right = upperHandle.left() - 0.5;
    painter.setBrush(QBrush(selection));
    painter.drawRect(QRectF(left, groove.top(), right - left, groove.height()));
}

void RangeSlider::mousePressEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pointer = event->pos();
    const int lx = lowerHandleRect().left();
    const int ux = upperHandleRect().left();

    // Where both handles lie on each other, the upper one is taken.
    upperPressed = upperHandleRect().contains(pointer);
    lowerPressed = !upperPressed && lowerHandleRect().contains(pointer);
    // Remembers where the handle was taken: a press at 105 on a left edge of 101 gives 105 - 17 -
    // 101 = -13.
    if (upperPressed)
        dragOffset = pointer.x() - handleHalf - ux;
    else if (lowerPressed)
        dragOffset = pointer.x() - handleHalf - lx;

    if (pointer.y() < 2 || pointer.y() > height() - 2)
        return;
    const int step = interval >= 10 ? interval / 10 : 1;
    const int x = pointer.x();
    if (x < lx) {
        setLowerValue(lower - step);
    } else if (x <= lx + handleLength || x >= ux) {
        if (x > ux + handleLength)
            setUpperValue(upper + step);
    } else if (x - handleLength - lx < (ux - handleLength - lx) / 2) {
        // Left half of the gap: with lx 1 and ux 201, a press at 100 gives 64 < 82 and raises the
        // lower value, though not past the upper one.
        setLowerValue(std::min(lower + step, upper));
    } else {
        setUpperValue(std::max(upper - step, lower));
    }
}

void RangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // A slider narrower than its two handles has no track to map a pointer onto.
    const int track = trackLength();
    if (track <= 0)
        return;
    const int x = event->pos().x();
    const int lx = lowerHandleRect().left();
    const int ux = upperHandleRect().left();
    if (lowerPressed) {
        if (handleHalf - dragOffset + x < ux) {
            // The inverse of handlePosition: with dragOffset -13, track 200 and the pointer at
            // 125, (125 - 1 + 13 - 17) / 200 = 0.6, which is value 60 in 0 to 100.
            const double fraction = double(x - 1 - dragOffset - handleHalf) / track;
            setLowerValue(int(fraction * interval + minimum));
        } else {
            setLowerValue(upper - 5);
        }
    } else if (upperPressed) {
        if (double(x - dragOffset) > 1.5 * handleLength + lx) {
            const double fraction = double(x - handleHalf - 1 - dragOffset - handleLength) / track;
            setUpperValue(int(fraction * interval + minimum));
        } else {
            setUpperValue(lower + 5);
        }
    }
}

void RangeSlider::mouseReleaseEvent(QMouseEvent *)
{
    // A handle pressed and released without moving reports its value as well.
    if (lowerPressed)
        emit lowerValueChanged(lower);
    if (upperPressed)
        emit upperValueChanged(upper);
    lowerPressed = false;
    upperPressed = false;
}

void RangeSlider::changeEvent(QEvent *event)
{
    // Qt sends this event after the state has changed, so isEnabled() already gives the new one.
    if (event->type() == QEvent::EnabledChange) {
        selection = isEnabled() ? enabledColor : disabledColor;
        update();
    }
    QWidget::changeEvent(event);
}
