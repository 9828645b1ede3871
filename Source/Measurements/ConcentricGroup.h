#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

class VeridanCircleItem;

// Circles that share one centre. Owned by the measurement scene (its QObject child); the
// scene base's list of groups may be emptied without deleting them.
class ConcentricGroup : public QObject
{
public:
    explicit ConcentricGroup(QObject *owner);

    // Starts the group with circle; its centre becomes the group's centre.
    void add(VeridanCircleItem *circle);
    // Takes circle only when its centre is exactly the group's centre.
    bool tryJoin(VeridanCircleItem *circle);
    bool contains(VeridanCircleItem *circle) const;
    // Moves the whole group so that circle's centre lands on newCentre.
    void move(VeridanCircleItem *circle, QPointF newCentre);
    // True when circle was a member.
    bool remove(VeridanCircleItem *circle);

    QPointF centre() const { return groupCentre; }
    const QList<VeridanCircleItem *> &members() const { return circles; }

private:
    QPointF groupCentre;
    QList<VeridanCircleItem *> circles;
};
