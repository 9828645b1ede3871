#pragma once

#include <QGraphicsEllipseItem>

// The snap-marker circle shared by the whole item family; like FamilyLineItem it
// clears its global pointer when a scene deletes it.
class FamilyEllipseItem : public QGraphicsEllipseItem
{
public:
    explicit FamilyEllipseItem(QGraphicsEllipseItem **slot);
    ~FamilyEllipseItem() override;

private:
    QGraphicsEllipseItem **slot;
};
