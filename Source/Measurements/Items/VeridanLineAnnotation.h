#pragma once

#include "Measurements/Items/VeridanAnnotation.h"

class QGraphicsLineItem;

// Stand-in for the arrow line annotation (tools 19 and 28, tool id 19), to be replaced by
// its own issue: the line from the object to the text, no text dialog yet.
class VeridanLineAnnotation : public VeridanAnnotation
{
public:
    VeridanLineAnnotation(QPen pen, QFont font, QBrush brush, bool withText, QGraphicsScene *scene);

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;

    bool hasText() const { return withText; }

private:
    bool withText;
    QGraphicsLineItem *line;
};
