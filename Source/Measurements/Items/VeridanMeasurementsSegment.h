#pragma once

#include "Measurements/Items/MeasurementRow.h"
#include "Measurements/Items/SceneItemBridge.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsItemGroup>
#include <QList>
#include <QObject>
#include <QPen>
#include <QPointF>
#include <QString>

class QGraphicsEllipseItem;
class QGraphicsLineItem;
class QGraphicsScene;
class QGraphicsTextItem;

// Root of every measurement, drawing, overlay, annotation and counting item on a
// picture scene. The item draws nothing itself: everything visible is a child made
// by the concrete class. The scene drives any kind through the virtuals below;
// the picture scenes of the view library see it as a SceneItemInterface.
//
// Some members of the family go by names other than the ones item descriptions
// often use; the built names hold:
//
//   described as                               built as
//   drawingFinished                            isComplete
//   getItemColor                               itemColor
//   snappedToEnd                               snappedToPoint
//   controlKeyHeld                             axisLockHeld
//   snapMarkerHalfSize                         snapMarkerSize
//   addCrossMark, hideCrossMarks,              addCrossMarker, hideCrossMarkers,
//   clearCrossMarks                            clearCrossMarkers
//
// scaleUnit writes through references, not pointers, and the (x, y) forms of the
// point operations exist only as non-virtual overloads.
class VeridanMeasurementsSegment : public QObject, public QGraphicsItemGroup, public SceneItemBridge
{
    Q_OBJECT

public:
    enum ToolId {
        GAUGE_ACTION = 0,
        IDLE_ACTION = 1,
        CALIBRATE_ACTION = 2,
        SIMPLE_LINE_ACTION = 3,
        LINE_ACTION = 4,
        CIRCLE_ACTION = 5,
        CIRCLE3P_ACTION = 6,
        CIRCLEBR_ACTION = 7,
        ANGLE_ACTION = 10,
        ANGLE2L_ACTION = 11,
        ANGLE3P_ACTION = 12,
        CURVE_ACTION = 13,
        FREEFORM_ACTION = 14,
        POLYGON_ACTION = 15,
        FREELINE_ACTION = 16,
        RECTANGLE_ACTION = 17,
        COUNT_ACTION = 18,
        LINETEXT_ACTION = 19,
        RULER_ACTION = 20,
        NO_ACTION = 21,
        NOCHANGE_ACTION = 22,
        PAN_ACTION = 23,
        MULTIPLE_LINE_ACTION = 100
    };

    VeridanMeasurementsSegment(QPen pen, QFont font, QBrush brush, QGraphicsScene *scene);
    ~VeridanMeasurementsSegment() override;

    // Drawing a new item: press, each move with the button held, release.
    virtual void initiateRendering(QPointF point) = 0;
    virtual void renderScene(QPointF point) = 0;
    virtual void finishRendering(QPointF point) = 0;
    virtual bool isLabelVisible() = 0;
    virtual void hideLabel();
    // Editing an existing item.
    virtual void mousePress(QPointF point);
    virtual void mouseMove(QPointF point);
    virtual void mouseRelease(QPointF point);
    virtual void setCenter(QPointF point);
    // Moves point onto the item's geometry when it lies within 16 units.
    virtual bool checkNearestPoint(QPointF &point);
    virtual QList<MeasurementRow> getData() = 0;
    virtual bool isComplete();
    void setSelected() override;
    virtual void setItemBrush(QBrush brush);
    virtual void setItemColor(QPen pen);
    virtual QColor itemColor();
    virtual void undo();
    virtual void redo();
    virtual bool isUndone();
    virtual void clearInternalsUndos();

    int toolId() const override { return itemToolId; }
    QString getName() override;
    QPen itemPen() const override { return pen; }
    void setItemFont(QFont font);
    void setDeselected() override;
    void reapplySelection();

    // The value label's HTML around text, shown as typed, in the brush colour.
    QString labelHtml(const QString &text) const;
    // The same frame around HTML that is already escaped.
    QString labelFrame(const QString &html) const;

    static QString toolActionName(int id);
    static QPointF projectPointOnLine(double x1, double y1, double x2, double y2,
                                      double px, double py);

    // The snap marker at (x, y), or hidden when show is false.
    static void showNearestPointMarker(bool show, double x, double y);
    static void showNearestPointMarker(bool show, QPointF point)
    {
        showNearestPointMarker(show, point.x(), point.y());
    }
    // Moves the label back inside the picture: its scene position is clamped to its
    // scene's rectangle, so a label of a dragged item stays in view as well.
    static void keepLabelInScene(QGraphicsTextItem *label);

    // Snapping onto a segment a → b (item coordinates equal to the point's): within 16
    // units point moves onto it, or onto the nearer end when the foot lies beyond one,
    // and the marker shows there; otherwise the marker hides and point stays.
    static bool snapToSegment(QPointF a, QPointF b, QPointF &point);
    // The point snapToSegment moves point to, or false when it lies 16 units or more from
    // the line through a and b (always for a segment without length).
    static bool nearestOnSegment(QPointF a, QPointF b, QPointF point, QPointF &foot);
    // snapToSegment for a segment in this item's coordinates and a scene point, so that
    // an item snaps where it is seen after it was dragged as a whole.
    bool snapToOwnSegment(QPointF a, QPointF b, QPointF &scenePoint);
    // A scene point in this item's coordinates and back. Measurement items are moved but
    // never turned, scaled or put into another item, so the kept position does, sparing
    // the scene transform on every hover; otherwise the scene transform maps.
    QPointF itemPointOf(QPointF scenePoint) const;
    QPointF scenePointOf(QPointF itemPoint) const;
    // The marker at point: red with snappedToPoint set on a defining point (an end or
    // a centre), cyan with it cleared on an inner point.
    static void markSnapPoint(QPointF point, bool definingPoint);
    // No snap: snappedToPoint cleared and the marker hidden.
    static void clearSnapPoint();

    // Item-family globals, shared by all items of all scenes. The graphics items
    // are made on first use and remade when a scene has deleted them.
    static QGraphicsEllipseItem *snapMarkerCircle();
    static QGraphicsLineItem *snapMarkerHLine();
    static QGraphicsLineItem *snapMarkerVLine();
    static QGraphicsLineItem *temporaryLine();
    static int snapMarkerSize;
    static int labelBackgroundAlpha;
    static int sceneWidth;
    static int sceneHeight;
    static bool snappedToPoint;
    static bool axisLockHeld;
    static int lineHiddenTicks;

protected:
    QPen pen;
    bool undone = false;
    QString name;
    int selectionState = 0;
    // Set by the concrete constructor.
    int itemToolId = -1;
    QBrush brush;
    QFont font;

    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void styleChildren(const QPen &linePen);
    static void restyleSnapMarker(const QPen &itemPen);

    QPointF placement;
    bool placedByPositionOnly = true;
};
