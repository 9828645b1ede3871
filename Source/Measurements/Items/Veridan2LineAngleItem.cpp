#include "Measurements/Items/Veridan2LineAngleItem.h"

Veridan2LineAngleItem::Veridan2LineAngleItem(QPen pen, QFont font, QBrush brush, int index,
                                             QGraphicsScene *scene)
    : VeridanAngleItem(pen, font, brush, index, scene)
{
    itemToolId = ANGLE2L_ACTION;
}
