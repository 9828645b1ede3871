/*
 * Passes each scene call on to the same object seen as a VeridanMeasurementsSegment, handing over
 * a copy of the argument. The cast is unchecked: an item that derived from this base by another
 * way would make these calls undefined behaviour.
 */
#include "Measurements/Items/SceneItemBridge.h"

#include "Measurements/Items/VeridanMeasurementsSegment.h"

VeridanMeasurementsSegment *SceneItemBridge::segment()
{
    // Only VeridanMeasurementsSegment derives from this class.
    return static_cast<VeridanMeasurementsSegment *>(this);
}

void SceneItemBridge::setItemColor(const QPen &pen)
{
    segment()->setItemColor(QPen(pen));
}

void SceneItemBridge::setLabelBrush(const QBrush &brush)
{
    segment()->setItemBrush(QBrush(brush));
}

void SceneItemBridge::setItemFont(const QFont &font)
{
    segment()->setItemFont(QFont(font));
}

void SceneItemBridge::mousePress(const QPointF &scenePos)
{
    segment()->mousePress(QPointF(scenePos));
}

void SceneItemBridge::mouseMove(const QPointF &scenePos)
{
    segment()->mouseMove(QPointF(scenePos));
}

void SceneItemBridge::mouseRelease(const QPointF &scenePos)
{
    segment()->mouseRelease(QPointF(scenePos));
}
