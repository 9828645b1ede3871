/*
 * A slot that already refers to another circle is left alone.
 */
#include "Measurements/Items/FamilyEllipseItem.h"

FamilyEllipseItem::FamilyEllipseItem(QGraphicsEllipseItem **slot)
    : slot(slot)
{
}

FamilyEllipseItem::~FamilyEllipseItem()
{
    if (*slot == this)
        *slot = nullptr;
}
