#pragma once

#include "Measurements/Items/VeridanAnnotation.h"

#include <QLineF>

class QGraphicsLineItem;

// A line from an object to a free place with an arrow head at the object (tools 19 and
// 28, both tool id 19). With text, the release asks for the text shown at the far end.
class VeridanLineAnnotation : public VeridanAnnotation
{
public:
    enum DragMode { NoDrag = 0, LabelDrag = 1, StartDrag = 2, EndDrag = 3, WholeDrag = 4 };

    VeridanLineAnnotation(QPen pen, QFont font, QBrush brush, bool withText, QGraphicsScene *scene);
    ~VeridanLineAnnotation() override;

    void initiateRendering(QPointF point) override;
    void renderScene(QPointF point) override;
    void finishRendering(QPointF point) override;
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;

    void setArrowLine(QPointF a, QPointF b);

    bool hasText() const { return withText; }
    int currentDragMode() const { return dragMode; }
    QLineF arrowLine() const;
    QLineF firstHeadStroke() const;
    QLineF secondHeadStroke() const;
    bool areHeadStrokesVisible() const;
    QList<QGraphicsLineItem *> childLines() const;

private:
    bool withText;
    QPointF lastPointer;
    QGraphicsLineItem *line = nullptr;
    int dragMode = NoDrag;
    QGraphicsLineItem *firstHead = nullptr;
    QGraphicsLineItem *secondHead = nullptr;
};
