#include "Measurements/Items/Veridan3PointAngleItem.h"

Veridan3PointAngleItem::Veridan3PointAngleItem(QPen pen, QFont font, QBrush brush, int index,
                                             QGraphicsScene *scene)
    : VeridanAngleItem(pen, font, brush, index, scene)
{
    itemToolId = ANGLE3P_ACTION;
}
