/*
 * Draws a scale cross over the scene out of child items and keeps track of where the user has
 * dragged it. renderScene throws the old children away, turns the scene width, the stored density
 * and the item's calibration into a tick step through tickStep, draws both axes with their ticks,
 * and lets restorePosition shift the group last. mousePress and mouseMove move the finished group
 * and add the movement to the stored posX and posY that restorePosition reads. The numbering
 * measures from centre, so renderScene has to set it before the ticks are drawn.
 */
#include "Measurements/Items/VeridanRulerOverlay.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineF>
#include <QSettings>

#include <climits>
#include <cmath>
#include <memory>

namespace {

void trace(const QString &message, int line)
{
    Logger::getInstance().Log(message, "VeridanRulerOverlay", line);
}

// A top-level key: renderScene reads and writes it before restorePosition opens the group "Ruler".
const QString densityKey = QStringLiteral("RulerValue");

// Divisions of the half scale for "RulerValue"; 0 for a value that is none of 1, 2, 3.
int divisionsFor(int density)
{
    switch (density) {
    case 1:
        return 12;
    case 2:
        return 30;
    case 3:
        return 40;
    default:
        return 0;
    }
}

// The step rounded to whole units, or to tenths, by the width of the picture in units.
double roundedToUnitGrid(double step, int width, double f)
{
    // With at most 40 divisions neither rounding reaches 0: at a span of 80 units the step is 0.4
    // * 80 / 40 = 0.8 units and becomes 1, and at a span of 10 it is 0.1 units and stays so. Other
    // combinations of span and width pass the step through unchanged.
    const double span = f * width;
    if (span >= 80 && width < 2000)
        return std::round(step * f) / f;
    if ((span >= 10 && span < 80) || (span >= 160 && width > 2000))
        return (std::round(10 * step * f) * 0.1) / f;
    return step;
}

// The step made a simple number of units: the next multiple of 50 or 10 above, a whole
// number, or the next multiple of 0.5 or 0.05 above.
double simpleNumberStep(double step, double f)
{
    // Worked in units: 73 becomes 100, 12 becomes 20 and 7.8 becomes 7. An exact multiple moves on
    // as well, so 100 becomes 150 and 20 becomes 30.
    const double u = step * f;
    const double k = std::trunc(u);
    if (k > 50)
        return (k - std::fmod(k, 50) + 50) / f;
    if (k > 10)
        return (k - std::fmod(k, 10) + 10) / f;
    if (k >= 1)
        return k / f;
    // The division by 5 is an integer division: 0.37 gives 3 / 5 = 0 and so 0.5, while 0.73 gives
    // 7 / 5 = 1 and so 1.0.
    if (u > 0.1)
        return ((int(std::floor(10 * u)) / 5 + 1) * 5 / 10.0) / f;
    if (u > 0.01)
        return ((int(std::floor(100 * u)) / 5 + 1) * 5 / 100.0) / f;
    return step;
}

} // namespace

VeridanRulerOverlay::VeridanRulerOverlay(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, 0, scene)
{
    itemToolId = RULER_ACTION;
    name = tr("Ruler");
}

VeridanRulerOverlay::~VeridanRulerOverlay()
{
    trace(QStringLiteral("VeridanRulerOverlay::~VeridanRulerOverlay"), __LINE__);
}

double VeridanRulerOverlay::tickStep(int width, int divisions, double f)
{
    // A factor of 0, below 0 or not finite has no scale; one that makes a step of more
    // units than an int holds has none either.
    if (width <= 0 || divisions <= 0 || !std::isfinite(f) || f <= 0)
        return 0;
    // Half the width less a margin of a tenth is shared among the divisions. A width of 1000 with
    // 30 divisions and 0.1 units per pixel gives 400 / 30 = 13.33 pixels or 1.33 units, rounded to
    // 1 unit, which is a step of 10 pixels.
    const float cx = float(width) / 2;
    const float halfLength = cx - 0.1f * float(width);
    double step = double(float(halfLength / float(divisions)));
    step = roundedToUnitGrid(step, width, f);
    if (!std::isfinite(step * f) || step * f > double(INT_MAX))
        return 0;
    step = simpleNumberStep(step, f);
    return std::isfinite(step) && step > 0 ? step : 0;
}

QGraphicsLineItem *VeridanRulerOverlay::addLine(QPointF from, QPointF to)
{
    auto *line = new QGraphicsLineItem(QLineF(from, to), this);
    line->setPen(pen);
    return line;
}

QGraphicsTextItem *VeridanRulerOverlay::addText(QPointF position, const QString &text)
{
    auto *item = new QGraphicsTextItem(this);
    item->setFont(font);
    item->setPos(position);
    // The text goes in as HTML, so free text has to be escaped by the caller, as drawLabelledTicks
    // does with the unit.
    item->setHtml(QStringLiteral("<div style='background-color: rgba(231,231,231,")
                  + QString::number(labelBackgroundAlpha) + QStringLiteral(");color:black;'>") + text
                  + QStringLiteral("</div>"));
    return item;
}

void VeridanRulerOverlay::renderScene()
{
    trace(QStringLiteral("VeridanRulerOverlay::renderScene"), __LINE__);
    // Done before the early returns below, so that a scene without size or an unusable calibration
    // leaves no old ruler standing.
    qDeleteAll(childItems());

    const QRectF area = scene() ? scene()->sceneRect() : QRectF();
    const int width = int(area.width());
    const int height = int(area.height());
    if (width == 0 || height == 0)
        return;

    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const int storedDivisions = divisionsFor(store->value(densityKey, 0).toInt());
    // A missing or unknown density draws with 30 divisions; the matching value 2 is stored further
    // down, once the step has proved usable.
    const int divisions = storedDivisions ? storedDivisions : 30;
    const double step = tickStep(width, divisions, unitsPerPixel);
    // The tick count below divides by the step, so 0 must not get past here.
    if (step <= 0) {
        trace(QStringLiteral("No ruler for the calibration %1").arg(unitsPerPixel), __LINE__);
        return;
    }
    if (!storedDivisions)
        store->setValue(densityKey, 2);

    const float cx = float(width) / 2;
    const float cy = float(height) / 2;
    centre = QPointF(cx, cy);
    const float halfLength = cx - 0.1f * float(width);

    // An odd count is raised by one so that the axis ends on a long tick: 39 becomes 40.
    int n = int(halfLength / step);
    if (n % 2)
        ++n;
    addLine(QPointF(cx - n * step, cy), QPointF(cx + n * step, cy));

    // The vertical count follows the picture's proportions. With n = 40, a step of 10 and a
    // picture of 1000 by 830 it is floor(33.2) = 33, raised to 34 because 340 is still below 415.
    // Had 340 reached half the height, the count would drop to 32.
    int m = int(std::floor(float(n) * cy / cx));
    if (m % 2)
        m = int((m + 1) * step) >= height / 2 ? m - 1 : m + 1;
    addLine(QPointF(cx, cy - m * step), QPointF(cx, cy + m * step));

    drawLabelledTicks(centre, QPointF(step, 0), n, true);
    drawLabelledTicks(centre, QPointF(-step, 0), n, false);
    drawTicks(centre, QPointF(0, step), m);
    drawTicks(centre, QPointF(0, -step), m);
    restorePosition(*store);
}

void VeridanRulerOverlay::drawLabelledTicks(QPointF start, QPointF step, int count, bool labelled)
{
    int decimals = 0;
    if (unit != QLatin1String("pixels"))
        decimals = unitsPerPixel * 100 < 1 ? 2 : 1;
    // The length of one step in pixels, which holds because renderScene passes centre as start.
    const double stepLength = QLineF(centre, start + step).length();
    for (int i = 1; i <= count; ++i) {
        const QPointF p = start + i * step;
        const double reach = i % 2 ? 25 : 40;
        addLine(QPointF(p.x(), p.y() - reach), QPointF(p.x(), p.y() + reach));
        // From 30 ticks on, every fourth tick is numbered instead of every second, which leaves
        // the numbers more room. With a step of 10 pixels and 0.1 units per pixel the fourth tick
        // reads 4.0.
        if (labelled && i % 2 == 0 && (count < 30 || i % 4 == 0))
            addText(QPointF(p.x() - 15, p.y() + 45), QString::number(i * stepLength * unitsPerPixel, 'f', decimals));
    }
    if (labelled)
        addText(start + (count + 1) * step + QPointF(40, 45), QLatin1Char('(') + unit.toHtmlEscaped() + QLatin1Char(')'));
}

void VeridanRulerOverlay::drawTicks(QPointF start, QPointF step, int count)
{
    for (int i = 1; i <= count; ++i) {
        const QPointF p = start + i * step;
        const double reach = i % 2 ? 25 : 40;
        addLine(QPointF(p.x() - reach, p.y()), QPointF(p.x() + reach, p.y()));
    }
}

void VeridanRulerOverlay::restorePosition(QSettings &store)
{
    store.beginGroup(QStringLiteral("Ruler"));
    const bool restore = store.value(QStringLiteral("position_ruler")).toBool();
    // A drawing that finds the flag unset drops old offsets and sets the flag at the end, so that
    // later drags count from 0 and the next drawing restores them.
    if (restore && store.contains(QStringLiteral("posX"))) {
        const double x = store.value(QStringLiteral("posX")).toDouble();
        const double y = store.value(QStringLiteral("posY")).toDouble();
        moveBy(float(x - lastPoint.x()), float(y - lastPoint.y()));
        lastPoint = QPointF(x, y);
    } else {
        // Removing or writing what is already so would rewrite the settings file for nothing.
        for (const QString &key : {QStringLiteral("posX"), QStringLiteral("posY")}) {
            if (store.contains(key))
                store.remove(key);
        }
    }
    if (!restore)
        store.setValue(QStringLiteral("position_ruler"), true);
    store.endGroup();
}

void VeridanRulerOverlay::mousePress(QPointF point)
{
    lastPoint = point;
    trace(QStringLiteral("VeridanRulerOverlay::mousePress"), __LINE__);
}

void VeridanRulerOverlay::mouseMove(QPointF point)
{
    trace(QStringLiteral("VeridanRulerOverlay::mouseMove"), __LINE__);
    const float dx = float(point.x() - lastPoint.x());
    const float dy = float(point.y() - lastPoint.y());
    moveBy(dx, dy);
    lastPoint = point;
    // The store is opened for this one step; QSettings writes its changes out when it is destroyed
    // at the end of the method.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Ruler"));
    // The offset sums up movements and does not take the pointer's position: steps of 3 and 4 add
    // 7 to posX.
    store->setValue(QStringLiteral("posX"), store->value(QStringLiteral("posX"), 0).toDouble() + dx);
    store->setValue(QStringLiteral("posY"), store->value(QStringLiteral("posY"), 0).toDouble() + dy);
}
