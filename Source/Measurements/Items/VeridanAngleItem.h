#pragma once

#include "Measurements/Items/VeridanItemsGroup.h"

#include <QLineF>

class QGraphicsLineItem;

// Common part of the two angle measurements: two arms drawn from a vertex and a label
// such as "α3=45.26°" above the vertex. The smaller angle between the arms is measured,
// whatever the order of the clicks. Unfinished, an angle carries the tool id of its
// kind (11 or 12); finished, both kinds carry 10 and share one numbering.
class VeridanAngleItem : public VeridanItemsGroup
{
public:
    enum DragMode {
        NoDrag = 0,
        LabelDrag = 1,
        VertexDrag = 2,
        FirstArmDrag = 3,
        SecondArmDrag = 4,
        WholeDrag = 5
    };

    VeridanAngleItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene);
    ~VeridanAngleItem() override;

    // Clicks are taken on release; the press and the moves with the button held add nothing.
    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void mousePress(QPointF point) override;
    void mouseMove(QPointF point) override;
    void mouseRelease(QPointF point) override;
    bool checkNearestPoint(QPointF &point) override;
    QList<MeasurementRow> getData() override;
    bool isComplete() override;
    void decrementIndex() override;
    // The rubber band to the cursor while the angle is drawn.
    virtual void followCursor(QPointF point) = 0;
    // Completes the angle once three points are clicked.
    virtual void renderScene() = 0;

    void updateAngleLabel(double angle);

    // Degrees between the arms v → a and v → b, 0 to 180; 90 when an arm has no length.
    static double angleBetween(QPointF v, QPointF a, QPointF b);
    // The foot f on the arm from vertex to armEnd, or the nearer of the two when it lies
    // beyond them by more than rounding.
    static QPointF clampToSegment(QPointF armEnd, QPointF vertex, QPointF foot);

    // Read access for the scene and for tests; points in item coordinates.
    QPointF vertexPoint() const { return vertex; }
    QPointF firstArmEnd() const { return firstEnd; }
    QPointF secondArmEnd() const { return secondEnd; }
    double angleDegrees() const { return angle; }
    int currentDragMode() const { return dragMode; }
    QLineF firstArmLine() const;
    QLineF secondArmLine() const;
    QList<QGraphicsLineItem *> childLines() const;
    int clickedPoints() const { return crossPoints.size(); }
    int visibleCrossMarkers() const;

protected:
    // One click of the drawing; the crosses of the clicks show when showCrosses is set.
    void takeClick(const char *source, QPointF point, bool showCrosses);
    // The rubber band with vertexClick the index of the click that is the vertex.
    void followCursorFrom(int vertexClick, QPointF cursor);
    // The clicks as vertex and arm ends: the angle is finished.
    void complete(const char *source, int vertexClick, int firstClick, int secondClick);

private:
    void redrawArms();
    double shownAngle() const;

    QGraphicsLineItem *firstArm = nullptr;
    QGraphicsLineItem *secondArm = nullptr;
    QPointF vertex;
    QPointF firstEnd;
    QPointF secondEnd;
    QPointF lastDragPoint;
    double angle = 0.0;
    int dragMode = NoDrag;
    bool finished = false;
};
