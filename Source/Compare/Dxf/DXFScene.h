#pragma once

#include "Compare/Dxf/UndoFramework.h"

#include <QBrush>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSet>

class DXFGraphicsView;
class QGraphicsItem;
class QGraphicsItemGroup;
class QGraphicsProxyWidget;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsSceneMouseEvent;

// The drawing of the DXF window: a scene of its own for the drawing items, shown in a
// transparent view embedded in the window's picture scene and mirrored so that the
// drawing's y axis points up. It turns the picture scene's mouse events into the
// drawing tools, the selection and the editing commands, and records an undo step for
// every change.
class DXFScene : public QObject
{
    Q_OBJECT

public:
    // Tool ids: the window sets 0 to 7, the scene the others.
    enum Tool {
        SelectTool = 0,
        LineTool = 1,
        CircleTool = 2,
        PolygonTool = 3,
        PolylineTool = 4,
        AnnotationTool = 5,
        RectangleTool = 6,
        EllipseTool = 7,
        MoveSelectionTool = 8,
        HandleDragTool = 9,
        ItemDragTool = 11,
        PolygonFinishedTool = 12,
        PolylineFinishedTool = 13
    };

    explicit DXFScene(QGraphicsScene *pictureScene, QObject *parent = nullptr);
    ~DXFScene() override;

    // A point of the picture scene in drawing coordinates; unchanged while the picture
    // scene has no area.
    QPointF mapToDrawing(QPointF picturePoint) const;

    void completeDrawing();
    void setCalibration(const QString &unit, double factor);
    void setScaleValue(double scale);
    void applyScale(double scale);
    void refreshItems();
    void refreshItem(QGraphicsItem *item);
    void resetItemPositions();
    void doneEditing(const QRectF &rect);
    // The drawing as seen in the view, mirrored back to the drawing's own orientation.
    QImage renderDrawing(const QSize &size);
    void undo();
    void redo();

    QPainterPath mapPathToView(const QPainterPath &path) const;
    QPointF mapPointToView(QPointF point) const;
    QRectF mapRectToView(const QRectF &rect) const;

    // Adds a new item to the drawing scene, the item group and drawnItems.
    void addToDrawing(QGraphicsItem *item);
    static QPen itemPen(const QGraphicsItem *item);

    // Selection and editing.
    void checkNearestItem(const QList<QGraphicsItem *> &items, QPointF point, int &index,
                          bool all);
    bool checkHandle(QGraphicsItem *item, QPointF point);
    void cropActivated(QPointF point);
    void updateItemPosition(QPointF point);
    void highlightItem(QGraphicsItem *item);
    void markItemDashed(QGraphicsItem *item);
    void restorePen(QGraphicsItem *item);
    void changeColor(const QList<QGraphicsItem *> &items);
    void changeThickness(const QList<QGraphicsItem *> &items);
    void changeFont(QGraphicsItem *item);
    void changeFontAndColor(QGraphicsItem *item);
    void changeText(QGraphicsItem *item);
    QString askText(const QString &initial);
    void toggleMeasurementText(QGraphicsItem *item);
    void resizeItem(QGraphicsItem *item);
    void rescaleItems(const QList<QGraphicsItem *> &items);
    void deleteSelectedItems();

    // The selection band (tool 8 keeps it as the grab area), null without one.
    QGraphicsRectItem *selectionBand() const { return rubberBandItem; }

signals:
    void changeCursor(Qt::CursorShape shape);
    // A drawing tool has finished: the window returns to the select tool.
    void drawingFinished();

public slots:
    void mousePress(QGraphicsSceneMouseEvent *event);
    void mouseRelease(QGraphicsSceneMouseEvent *event);
    void mouseMove(QGraphicsSceneMouseEvent *event);
    void mouseDoubleClicked(QGraphicsSceneMouseEvent *event);

public:
    QGraphicsScene *drawingScene = nullptr;
    QGraphicsRectItem *background = nullptr;
    int tool = SelectTool;
    bool controlHeld = false;
    bool graticuleLock = false;
    bool outlineInProgress = false;
    bool itemMoved = false;
    DXFGraphicsView *drawingView = nullptr;
    QGraphicsScene *pictureScene = nullptr;
    QGraphicsProxyWidget *viewItem = nullptr;
    QGraphicsItemGroup *itemGroup = nullptr;
    QGraphicsItem *currentItem = nullptr;
    bool leftButtonDown = false;
    double scaleValue = 1.0;
    QPen annotationPen;
    QFont annotationFont;
    QPen labelPen;
    QPen outlinePen;
    QBrush outlineBrush;
    QFont labelFont;
    bool backgroundVisible = true;
    bool measurementTextVisible = false;
    QList<int> drawingTools;
    QList<QGraphicsItem *> drawnItems;
    UndoFramework undoFramework;
    bool dragMoving = false;
    bool bandMoving = false;
    QPointF lastPoint;
    QGraphicsRectItem *rubberBandItem = nullptr;
    QList<QGraphicsItem *> selection;
    int handleIndex = 0;
    QHash<QGraphicsItem *, QPen> savedPens;
    QRectF cropRect;

protected:
    bool isDrawn(QGraphicsItem *item) const { return drawnLookup.contains(item); }

private:
    QPointer<QGraphicsScene> pictureGuard; // the picture scene may go first
    QSet<QGraphicsItem *> drawnLookup;      // drawnItems, for membership tests of large drawings

    bool pictureHasArea() const;
    QPointF constrained(QPointF start, QPointF point) const;
    void recordStep(const QList<QGraphicsItem *> &items, const QHash<QGraphicsItem *, QPen> &pens,
                    int action);
    void finishOutline(bool close);
    void tellWindowWhenDone();
    void addAnnotation(QPointF point);
    void pressDrawingTool(QPointF p, Qt::MouseButton button);
    void moveDrawingTool(QPointF p);
    bool releaseDrawingTool(QPointF p, Qt::MouseButton button);
    void pressSelect(QPointF p);
    void releaseSelect(QPointF p, Qt::MouseButton button);
    void itemMenu(QPointF p);
    void editItemAt(QPointF p);
    void dropBand();
    void restoreSelection(bool drawnOnly);
    QList<QGraphicsItem *> drawnOf(const QList<QGraphicsItem *> &items) const;
    void setBandGeometry(QPointF from, QPointF to);
    int nearestItemAt(const QRectF &box, bool byShape, bool all);
};
