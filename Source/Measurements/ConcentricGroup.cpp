#include "Measurements/ConcentricGroup.h"

#include "Measurements/Items/VeridanCircleItem.h"

ConcentricGroup::ConcentricGroup(QObject *owner)
    : QObject(owner)
{
}

void ConcentricGroup::add(VeridanCircleItem *circle)
{
    if (!circle)
        return;
    circles.append(circle);
    groupCentre = circle->centerPoint();
}

bool ConcentricGroup::tryJoin(VeridanCircleItem *circle)
{
    // The joining circle's centre was snapped onto a member's centre, so it matches
    // exactly; a circle of another group must not be taken along the way.
    if (!circle || circle->centerPoint() != groupCentre)
        return false;
    if (!circles.contains(circle))
        circles.append(circle);
    return true;
}

bool ConcentricGroup::contains(VeridanCircleItem *circle) const
{
    return circles.contains(circle);
}

void ConcentricGroup::move(VeridanCircleItem *circle, QPointF newCentre)
{
    if (!circle)
        return;
    const QPointF oldCentre = circle->centerPoint();
    groupCentre += newCentre - oldCentre;
    for (VeridanCircleItem *member : qAsConst(circles))
        member->moveCenter(oldCentre, newCentre, groupCentre.x(), groupCentre.y());
}

bool ConcentricGroup::remove(VeridanCircleItem *circle)
{
    return circles.removeOne(circle);
}
