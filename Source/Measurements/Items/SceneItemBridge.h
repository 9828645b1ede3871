#pragma once

#include "View/SceneItemInterface.h"

class VeridanMeasurementsSegment;

// The picture scenes reach every item through SceneItemInterface, whose operations
// take const references; the item family's own virtuals take their arguments by
// value. This base forwards the one to the other, so that calls through an item
// pointer stay unambiguous and an override in a concrete item serves both.
class SceneItemBridge : public SceneItemInterface
{
public:
    void setItemColor(const QPen &pen) override;
    void setLabelBrush(const QBrush &brush) override;
    void setItemFont(const QFont &font) override;
    void mousePress(const QPointF &scenePos) override;
    void mouseMove(const QPointF &scenePos) override;
    void mouseRelease(const QPointF &scenePos) override;

private:
    VeridanMeasurementsSegment *segment();
};
