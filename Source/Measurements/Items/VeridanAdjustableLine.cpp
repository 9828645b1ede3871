/*
 * Lays a dashed row line across the scene at half its height and lets it be dragged up and down. A
 * one-second timeline sets the opacity on each frame and turns round at its end, so the pulse runs
 * on until a press stops it. Drawing calls change the two ends, while a drag keeps them and shifts
 * the whole item.
 */
#include "Measurements/Items/VeridanAdjustableLine.h"

#include "App/Logger.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTimeLine>

#include <algorithm>

namespace {

void trace(const QString &message, int line)
{
    Logger::getInstance().Log(message, "VeridanAdjustableLine", line);
}

} // namespace

VeridanAdjustableLine::VeridanAdjustableLine(QPen pen, QFont font, QBrush brush, int index,
                                             QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, index, scene)
    , line(new QGraphicsLineItem(this))
    , pulse(new QTimeLine(1000, this))
{
    itemToolId = SIMPLE_LINE_ACTION;
    name = VeridanMeasurementsSegment::tr("D") + QString::number(index);
    trace(QStringLiteral("VeridanAdjustableLine ") + name, __LINE__);
    line->setPen(dashedPen());

    label = new QGraphicsTextItem(this);
    label->setFont(this->font);
    label->hide();

    // Without a scene the area is empty and both ends fall on (0, 0); a scene of 800 by 600 gives
    // (0, 300) to (800, 300).
    const QRectF area = scene ? scene->sceneRect() : QRectF();
    first = QPointF(0, area.height() / 2);
    second = QPointF(area.width(), area.height() / 2);
    followEnds();
    lastPointer = first;

    pulse->setFrameRange(0, 100);
    QObject::connect(pulse, &QTimeLine::frameChanged, this, &VeridanAdjustableLine::pulseStep);
    QObject::connect(pulse, &QTimeLine::finished, this, &VeridanAdjustableLine::pulseTurn);
    pulse->start();
}

VeridanAdjustableLine::~VeridanAdjustableLine()
{
    trace(QStringLiteral("VeridanAdjustableLine::~VeridanAdjustableLine"), __LINE__);
    // The timeline is a child object and outlives this body, so its frames are ended first.
    pulse->stop();
}

QPen VeridanAdjustableLine::dashedPen() const
{
    QPen dashed(pen);
    // Dash lengths count in pen widths: 5 drawn, 7 left open.
    dashed.setDashPattern({5, 7});
    return dashed;
}

void VeridanAdjustableLine::pulseStep(int frame)
{
    line->setPen(dashedPen());
    // Frame 0 gives 0.3 and frame 70 gives 0.8; the last frames pass 1, which Qt caps at fully
    // opaque.
    line->setOpacity(frame / 140.0 + 0.3);
}

void VeridanAdjustableLine::pulseTurn()
{
    // A backward timeline starts from its end, so the fade reverses without a jump.
    pulse->toggleDirection();
    pulse->start();
}

void VeridanAdjustableLine::followEnds()
{
    line->setLine(QLineF(first, second));
}

double VeridanAdjustableLine::verticalPosition() const
{
    // A drag moves the item and not the end, so only the mapped point contains the shift.
    return mapToScene(first).y();
}

void VeridanAdjustableLine::initiateRendering(QPointF point)
{
    first = second = point;
    followEnds();
}

void VeridanAdjustableLine::renderScene(QPointF point)
{
    second = point;
    followEnds();
}

void VeridanAdjustableLine::finishRendering(QPointF point)
{
    second = point;
    followEnds();
}

void VeridanAdjustableLine::mousePress(QPointF point)
{
    pulse->stop();
    lastPointer = point;
}

void VeridanAdjustableLine::mouseMove(QPointF point)
{
    float dy = float(point.y() - lastPointer.y());
    // The marker stays on a row of the picture, whatever the pointer does.
    if (QGraphicsScene *owner = scene()) {
        const double lowest = owner->sceneRect().top();
        // The last row is height - 1, and the lower bound of 0 keeps the clamp range valid for an
        // empty scene. In a scene of 600 rows a line at 590 pulled down by 30 stops at 599, so dy
        // becomes 9.
        const double highest = lowest + std::max(0.0, owner->sceneRect().height() - 1);
        const double y = verticalPosition();
        dy = float(std::clamp(y + dy, lowest, highest) - y);
    }
    moveBy(0, dy);
    // The real pointer is kept even when the move was cut short, so the line follows at once when
    // the pointer turns back.
    lastPointer = point;
}

void VeridanAdjustableLine::mouseRelease(QPointF)
{
    pulse->start();
}

QList<MeasurementRow> VeridanAdjustableLine::getData()
{
    double value = 0;
    QString valueUnit;
    scaleUnit(toUnits(length), 1, value, valueUnit);
    return {MeasurementRow{name, VeridanMeasurementsSegment::tr("Length"), value, valueUnit}};
}
