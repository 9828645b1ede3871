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

    static QString toolActionName(int id);
    static QPointF projectPointOnLine(double x1, double y1, double x2, double y2,
                                      double px, double py);

    // The snap marker at (x, y), or hidden when show is false.
    static void showNearestPointMarker(bool show, double x, double y);
    static void showNearestPointMarker(bool show, QPointF point)
    {
        showNearestPointMarker(show, point.x(), point.y());
    }
    // Moves the label's position back inside the picture.
    static void keepLabelInScene(QGraphicsTextItem *label);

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

private:
    void styleChildren(const QPen &linePen);
    static void restyleSnapMarker(const QPen &itemPen);
};
