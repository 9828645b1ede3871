/*
 * Leaves clicks, preview and completion to VeridanAngleItem and supplies only what differs: no
 * crosses, and the vertex as the first click.
 */
#include "Measurements/Items/Veridan2LineAngleItem.h"

#include "App/Logger.h"

Veridan2LineAngleItem::Veridan2LineAngleItem(QPen pen, QFont font, QBrush brush, int index,
                                             QGraphicsScene *scene)
    : VeridanAngleItem(pen, font, brush, index, scene)
{
    // Assigned after the base constructor has run, so this id is the one that stays.
    itemToolId = ANGLE2L_ACTION;
}

Veridan2LineAngleItem::~Veridan2LineAngleItem()
{
    Logger::getInstance().Log("Veridan2LineAngleItem::~Veridan2LineAngleItem",
                              "Veridan2LineAngleItem::~Veridan2LineAngleItem", __LINE__);
}

void Veridan2LineAngleItem::finishRendering(QPointF point)
{
    takeClick("Veridan2LineAngleItem::finishRendering", point, false);
}

void Veridan2LineAngleItem::followCursor(QPointF point)
{
    followCursorFrom(0, point);
}

void Veridan2LineAngleItem::renderScene()
{
    // Click indices, the vertex first: click 0, then the arm ends 1 and 2.
    complete("Veridan2LineAngleItem::renderScene", 0, 1, 2);
}
