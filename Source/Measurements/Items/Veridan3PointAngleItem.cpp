/*
 * Leaves clicks, preview and completion to VeridanAngleItem and supplies only what differs:
 * crosses at the clicks, and the vertex as the second click.
 */
#include "Measurements/Items/Veridan3PointAngleItem.h"

#include "App/Logger.h"

Veridan3PointAngleItem::Veridan3PointAngleItem(QPen pen, QFont font, QBrush brush, int index,
                                               QGraphicsScene *scene)
    : VeridanAngleItem(pen, font, brush, index, scene)
{
    itemToolId = ANGLE3P_ACTION;
}

Veridan3PointAngleItem::~Veridan3PointAngleItem()
{
    Logger::getInstance().Log("Veridan3PointAngleItem::~Veridan3PointAngleItem",
                              "Veridan3PointAngleItem::~Veridan3PointAngleItem", __LINE__);
}

void Veridan3PointAngleItem::finishRendering(QPointF point)
{
    takeClick("Veridan3PointAngleItem::finishRendering", point, true);
}

void Veridan3PointAngleItem::followCursor(QPointF point)
{
    // The vertex is click 1 here, so the preview starts from that index.
    followCursorFrom(1, point);
}

void Veridan3PointAngleItem::renderScene()
{
    // The vertex index goes first, then the arm ends, hence 1, 0, 2 for points clicked as end,
    // vertex, end.
    complete("Veridan3PointAngleItem::renderScene", 1, 0, 2);
}
