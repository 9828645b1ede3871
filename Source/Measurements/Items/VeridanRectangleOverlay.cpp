#include "Measurements/Items/VeridanRectangleOverlay.h"

#include "App/VeridanCustom.h"

#include <QGraphicsRectItem>
#include <QSettings>

#include <memory>

VeridanRectangleOverlay::VeridanRectangleOverlay(QPen pen, QFont font, QBrush brush,
                                                 QGraphicsScene *scene)
    : VeridanItemsGroup(pen, font, brush, 0, scene)
    , frame(new QGraphicsRectItem(this))
{
    itemToolId = RECTANGLE_ACTION;
    name = tr("Rectangle");
    frame->setPen(this->pen);
}

void VeridanRectangleOverlay::renderScene(double x1, double y1, double x2, double y2)
{
    frame->setPen(pen);
    frame->setRect(QRectF(x1, y1, x2 - x1, y2 - y1));
}

void VeridanRectangleOverlay::resetStoredPosition()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Rectangle"));
    for (const char *key : {"RectStartXP", "RectStartYP", "RectStartX", "RectStartY"})
        store->remove(QLatin1String(key));
}

bool VeridanRectangleOverlay::labelContains(const QPointF &point) const
{
    const QRectF area = frame->rect();
    return QRectF(area.x(), area.y(), area.width() - 20, area.height() - 20).contains(point);
}
