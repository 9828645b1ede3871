/*
 * The destructor reads the slot, which must therefore outlive the line.
 */
#include "Measurements/Items/FamilyLineItem.h"

FamilyLineItem::FamilyLineItem(QGraphicsLineItem **slot)
    : slot(slot)
{
}

FamilyLineItem::~FamilyLineItem()
{
    if (*slot == this)
        *slot = nullptr;
}
