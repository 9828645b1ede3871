/*
 * Shows a rectangle with its size written above it and remembers how far the user has dragged it.
 * renderScene sets the shape and text. mousePress anchors a drag, and each mouseMove shifts the
 * item and adds the same step both to the offsets that labelContains uses and to a start position
 * in the settings. Calibrated and pixel positions are stored under separate keys, which
 * resetPosition removes together.
 */
#include "Measurements/Items/VeridanRectangleOverlay.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"

#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QSettings>

#include <memory>

namespace {

void trace(const QString &message, int line)
{
    Logger::getInstance().Log(message, "VeridanRectangleOverlay", line);
}

std::unique_ptr<QSettings> rectangleGroup()
{
    // The caller owns the store. Its group stays open, so the short keys used by callers land
    // under "Rectangle", and pending changes are written when the store is destroyed.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Rectangle"));
    return store;
}

bool isThousandth(const QString &unit)
{
    return unit == QStringLiteral("µm") || unit == QLatin1String("mil");
}

} // namespace

VeridanRectangleOverlay::VeridanRectangleOverlay(QPen pen, QFont font, QBrush brush,
                                                 QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, 0, scene)
    , rectItem(new QGraphicsRectItem(this))
{
    // A cosmetic pen keeps its width on screen at any zoom. It is set before the pen is copied
    // into the rectangle below.
    this->pen.setCosmetic(true);
    itemToolId = RECTANGLE_ACTION;
    label = new QGraphicsTextItem(this);
    name = tr("Rectangle");
    rectItem->setPen(this->pen);
}

VeridanRectangleOverlay::~VeridanRectangleOverlay()
{
    trace(QStringLiteral("VeridanRectangleOverlay::~VeridanRectangleOverlay"), __LINE__);
}

bool VeridanRectangleOverlay::calibratedUnit() const
{
    return isThousandth(unit) || unit == QLatin1String("mm") || unit == QLatin1String("inch");
}

QString VeridanRectangleOverlay::sizeText(double width, double height) const
{
    double w = width * unitsPerPixel;
    double h = height * unitsPerPixel;
    // These units are shown in the one a thousand times larger: 500 by 250 pixels at 2 µm per
    // pixel are 1000 and 500 µm, written as "1.00X0.50 mm".
    if (isThousandth(unit)) {
        w /= 1000;
        h /= 1000;
    }
    // The defaults serve any unit not matched below; inches get a third decimal because the unit
    // is coarser.
    int decimals = 2;
    QString suffix = QStringLiteral(" pixels");
    if (unit == QStringLiteral("µm") || unit == QLatin1String("mm")) {
        suffix = QStringLiteral(" mm");
    } else if (unit == QLatin1String("mil") || unit == QLatin1String("inch")) {
        decimals = 3;
        suffix = QStringLiteral(" inch");
    }
    return tr("Rectangle") + QLatin1Char(' ') + QString::number(w, 'f', decimals) + QLatin1Char('X')
        + QString::number(h, 'f', decimals) + suffix;
}

void VeridanRectangleOverlay::renderScene(double x1, double y1, double x2, double y2)
{
    trace(QStringLiteral("VeridanRectangleOverlay::renderScene"), __LINE__);
    rectItem->setPen(pen);
    rectItem->setRect(x1, y1, x2 - x1, y2 - y1);
    rectItem->setFlag(QGraphicsItem::ItemClipsToShape);
    rectItem->setZValue(1000);

    label->setFont(font);
    label->setPos(-1000, -1000);
    label->setHtml(labelHtml(sizeText(x2 - x1, y2 - y1)));
    // The height is known only once font and text are set, so the final placing comes last. It
    // rests the label's lower edge on y1.
    label->setPos(x1, y1 - label->boundingRect().height());
    label->setZValue(1000);
    rendered = true;
}

void VeridanRectangleOverlay::mousePress(QPointF point)
{
    lastPoint = point;
    trace(QStringLiteral("VeridanRectangleOverlay::mousePress"), __LINE__);
}

void VeridanRectangleOverlay::mouseMove(QPointF point)
{
    trace(QStringLiteral("VeridanRectangleOverlay::mouseMove"), __LINE__);
    const float dx = float(point.x() - lastPoint.x());
    const float dy = float(point.y() - lastPoint.y());
    // moveBy leaves rectItem's own rectangle unchanged, so the total shift is kept here for the
    // hit test.
    offsetX += dx;
    offsetY += dy;
    moveBy(dx, dy);
    lastPoint = point;

    // The unit decides which pair of keys this drag updates, so a position in one mode does not
    // disturb the other.
    const bool calibrated = calibratedUnit();
    const QString xKey = calibrated ? QStringLiteral("RectStartX") : QStringLiteral("RectStartXP");
    const QString yKey = calibrated ? QStringLiteral("RectStartY") : QStringLiteral("RectStartYP");
    std::unique_ptr<QSettings> store = rectangleGroup();
    // Adds the step to what is stored, with a missing key counting as 0: 120 and a step of 5
    // become 125.
    store->setValue(xKey, store->value(xKey, 0).toDouble() + dx);
    store->setValue(yKey, store->value(yKey, 0).toDouble() + dy);
    trace(QStringLiteral("VeridanRectangleOverlay::mouseMove %1 %2").arg(offsetX).arg(offsetY), __LINE__);
}

void VeridanRectangleOverlay::resetPosition()
{
    std::unique_ptr<QSettings> store = rectangleGroup();
    // Only the stored values go; the item keeps its place and offsets. A later read falls back to
    // its default.
    for (const char *key : {"RectStartXP", "RectStartYP", "RectStartX", "RectStartY"})
        store->remove(QLatin1String(key));
}

bool VeridanRectangleOverlay::labelContains(const QPointF &point) const
{
    const QRectF bounds = rectItem->boundingRect();
    // The offsets bring the rectangle to where it was dragged, and the area ends 20 short at the
    // right and bottom: bounds from 0 to 100 with offset 30 accept 30 to 110.
    const QRectF area(bounds.x() + offsetX, bounds.y() + offsetY, bounds.width() - 20, bounds.height() - 20);
    trace(QStringLiteral("VeridanRectangleOverlay::labelContains %1 %2 %3 %4")
              .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()),
          __LINE__);
    return area.contains(point);
}
