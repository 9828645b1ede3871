/*
 * Lets the user draw and move measured shapes and notes over a picture. The shapes live in a scene
 * of their own, shown by a transparent view that sits in the picture scene under a vertically
 * mirrored background item. The mouse handlers map the pointer with mapToDrawing and branch on
 * tool: typically a press makes currentItem, moves stretch it, and the release fixes it and
 * records one undo step. Polygons and polylines span several clicks, with outlineInProgress set
 * until finishOutline. Handlers share tool, currentItem, leftButtonDown and selection, so their
 * order matters.
 */
#include "Compare/Dxf/DXFScene.h"

#include "App/VeridanCustom.h"
#include "Compare/Dxf/DXFGraphicsView.h"
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/DxfPrompts.h"
#include "Compare/Dxf/QDXFCalibratedPolygon.h"
#include "Compare/Dxf/QDXFCircleItem.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/QDXFGraphicsLineItem.h"
#include "Compare/Dxf/QDXFGraphicsRectItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsItemGroup>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSettings>

#include <cmath>
#include <memory>

namespace {

const QString overlayColorKey = QStringLiteral("Font&Color/Color of Overlay Patterns");
const QString fontColorKey = QStringLiteral("Font&Color/Font Color");
const QString fontTypeKey = QStringLiteral("Font&Color/Font Type");
const QString backgroundKey = QStringLiteral("Font&Color/Background Visibility");
const QString measurementTextKey = QStringLiteral("DXF/enablemeasurementtext");
} // namespace

DXFScene::DXFScene(QGraphicsScene *pictureSceneArgument, QObject *parent)
    : QObject(parent),
      pictureScene(pictureSceneArgument),
      drawingTools{LineTool, CircleTool, PolygonTool, PolylineTool, AnnotationTool, EllipseTool,
                   RectangleTool}
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const QColor overlay = store->value(overlayColorKey, QColor(Qt::red)).value<QColor>();
    const QColor fontColor = store->value(fontColorKey, QColor(Qt::black)).value<QColor>();
    QFont font(QStringLiteral("Arial"), 28);
    if (store->contains(fontTypeKey))
        font = store->value(fontTypeKey).value<QFont>();
    backgroundVisible = store->value(backgroundKey, true).toBool();
    measurementTextVisible = store->value(measurementTextKey, false).toBool();

    outlinePen = QPen(QBrush(overlay), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // A cosmetic pen keeps its width of 2 on the screen at every zoom. Set before the copy, so
    // that annotationPen has it too.
    outlinePen.setCosmetic(true);
    annotationPen = outlinePen;
    outlineBrush = QBrush(Qt::NoBrush);
    labelPen.setColor(fontColor);
    labelFont = font;
    annotationFont = font;

    drawingView = new DXFGraphicsView;
    drawingView->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    drawingView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    drawingView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const QRectF pictureRect = pictureScene->sceneRect();
    drawingScene = new QGraphicsScene;
    drawingScene->setSceneRect(pictureRect);
    drawingView->setScene(drawingScene);
    drawingView->setRenderHint(QPainter::Antialiasing);

    // Parent of the drawn items: moving the group moves the drawing as a whole.
    itemGroup = new QGraphicsItemGroup;
    drawingScene->addItem(itemGroup);

    // An invisible rectangle over the picture that carries the view, so that moving or
    // transforming it takes the drawing along.
    background = pictureScene->addRect(pictureRect, QPen(QColor(0, 0, 0, 0), 0), Qt::NoBrush);
    background->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    // Mirrors the background vertically and shifts it back into place. A new item has dy 0, so its
    // height is used: at height 600, y becomes 600 - y, which sends 0 to 600 and 600 to 0.
    // mapToDrawing and renderDrawing count on this flip.
    const QTransform current = background->transform();
    const double dy = current.dy() == 0 ? background->boundingRect().height() : current.dy();
    background->setTransform(QTransform(current.m11(), current.m12(), current.m21(),
                                        -current.m22(), current.dx(), dy));
    scaleValue = 1.0;

    // The proxy item owns the view from here on, and as a child of the background it is mirrored
    // and deleted with it.
    viewItem = pictureScene->addWidget(drawingView);
    viewItem->setParentItem(background);
    viewItem->setZValue(1000);
    viewItem->setGeometry(pictureRect);
    background->setTransformOriginPoint(0, drawingView->width());
    pictureGuard = pictureScene;
}

// The drawn items go first, while their scene still exists. destroyItemGroup then releases what
// else the group held, and the loop deletes the remaining top-level items.
DXFScene::~DXFScene()
{
    qDebug() << "DXFScene::~DXFScene";
    selection.clear();
    qDeleteAll(drawnItems);
    drawnItems.clear();
    drawnLookup.clear();
    drawingScene->destroyItemGroup(itemGroup);
    // Only items without a parent are deleted, because each takes its children along. Descending
    // order lists children, which stack above their parent, before it, so parentItem() is not
    // asked of a child already deleted.
    const QList<QGraphicsItem *> left = drawingScene->items(Qt::DescendingOrder);
    for (QGraphicsItem *item : left) {
        if (!item->parentItem())
            delete item;
    }
    delete drawingScene;
    // The view and its widget item go with the background, unless the picture scene
    // already took them.
    if (pictureGuard)
        delete background;
}

// Guards the divisions in mapToDrawing. The press, move and release handlers also check it and
// ignore the mouse while the picture is empty.
bool DXFScene::pictureHasArea() const
{
    const QRectF rect = pictureScene->sceneRect();
    return rect.width() >= 1 && rect.height() >= 1;
}

// Stretches the part of the drawing now visible in the view over the whole picture and turns y
// round. With a picture of 800 × 600 and a visible part of 400 × 300 at (0, 0), the point (200,
// 150) maps to x = 200 * 400 / 800 = 100 and y = 300 - 150 * 300 / 600 = 225.
QPointF DXFScene::mapToDrawing(QPointF picturePoint) const
{
    if (!pictureHasArea())
        return picturePoint;
    const QRectF view = drawingView->mapToScene(drawingView->viewport()->geometry()).boundingRect();
    const QSizeF picture = pictureScene->sceneRect().size();
    return QPointF(view.x() + picturePoint.x() * view.width() / picture.width(),
                   view.y() + view.height() - picturePoint.y() * view.height() / picture.height());
}

// While controlHeld is set, the point is snapped to the horizontal or vertical through start,
// whichever is nearer its direction. From (0, 0), (30, 10) becomes (30, 0) and (10, 30) becomes
// (0, 30); equal distances give a horizontal line.
QPointF DXFScene::constrained(QPointF start, QPointF point) const
{
    if (!controlHeld)
        return point;
    if (std::abs(start.y() - point.y()) > std::abs(start.x() - point.x()))
        return QPointF(start.x(), point.y());
    return QPointF(point.x(), start.y());
}

void DXFScene::recordStep(const QList<QGraphicsItem *> &items,
                          const QHash<QGraphicsItem *, QPen> &pens, int action)
{
    undoFramework.recordStep(items, pens, action);
}

// drawnItems and drawnLookup hold the same items and have to change together. New shapes go
// through here, because refreshItems and resetItemPositions walk drawnItems.
void DXFScene::addToDrawing(QGraphicsItem *item)
{
    drawingScene->addItem(item);
    itemGroup->addToGroup(item);
    drawnItems.append(item);
    drawnLookup.insert(item);
}

QPen DXFScene::itemPen(const QGraphicsItem *item)
{
    return UndoFramework::itemPen(item);
}

// The two finished states of the outline tools are not in drawingTools, so a double click that
// ends an outline emits nothing here. The release that follows restores the tool and then emits
// the signal.
void DXFScene::tellWindowWhenDone()
{
    if (!outlineInProgress && drawingTools.contains(tool))
        emit drawingFinished();
}

// Starts the gesture of the current tool. The tools that move things only note where they began,
// and mouseMove works from lastPoint.
void DXFScene::mousePress(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "DXFScene::mousePress" << graticuleLock;
    if (graticuleLock || !event || !pictureHasArea())
        return;
    const QPointF p = mapToDrawing(event->scenePos());
    if (event->button() == Qt::LeftButton)
        leftButtonDown = true;
    switch (tool) {
    case SelectTool:
        if (event->button() == Qt::LeftButton)
            pressSelect(p);
        break;
    case MoveSelectionTool:
        // A press inside the band starts moving it with its selection. A press outside gives the
        // selection up and removes the band.
        if (rubberBandItem
            && rubberBandItem->mapRectToScene(rubberBandItem->rect()).contains(QPointF(p.toPoint()))) {
            bandMoving = true;
            lastPoint = p;
        } else {
            restoreSelection(false);
            emit changeCursor(Qt::ArrowCursor);
            bandMoving = false;
            selection.clear();
            dropBand();
        }
        break;
    case ItemDragTool:
        dragMoving = true;
        lastPoint = p;
        break;
    default:
        pressDrawingTool(p, event->button());
        break;
    }
}

// Makes the new item with no extent at the pressed point; moveDrawingTool gives it its size.
// Either mouse button will do, so the button is not named. The annotation tool makes nothing here,
// because its text is asked for on release.
void DXFScene::pressDrawingTool(QPointF p, Qt::MouseButton)
{
    QGraphicsItem *made = nullptr;
    switch (tool) {
    case LineTool: {
        auto *line = new QDXFGraphicsLineItem(QLineF(p, p));
        line->setPen(outlinePen);
        line->label = QDXFGraphicsTextItem::createLabel(line, p, QStringLiteral("L "), labelPen,
                                                        labelFont, backgroundVisible,
                                                        measurementTextVisible);
        made = line;
        break;
    }
    case CircleTool: {
        auto *circle = new QDXFCircleItem;
        circle->setPen(outlinePen);
        // A child of the circle, so it moves and is deleted with it.
        circle->radiusLine = new QGraphicsLineItem(circle);
        circle->radiusLine->setPen(outlinePen);
        circle->label = QDXFGraphicsTextItem::createLabel(circle, p, QStringLiteral("Ø"), labelPen,
                                                          labelFont, backgroundVisible,
                                                          measurementTextVisible);
        circle->setCircle(p, p);
        // The fixed point of the drag: later calls pass it to setCircle with the pointer's
        // position.
        circle->anchor = p;
        made = circle;
        break;
    }
    case PolygonTool:
    case PolylineTool:
        // Only the first press makes an outline. Later presses leave made null, so currentItem
        // stays on the outline, and the points are added on release.
        if (!outlineInProgress) {
            auto *outline = new QDXFCalibratedPolygon(outlinePen, outlineBrush);
            outline->startCalibratedOutline(p, backgroundVisible, measurementTextVisible,
                                            labelPen, labelFont);
            outlineInProgress = true;
            made = outline;
        }
        break;
    case RectangleTool:
        made = new QDXFGraphicsRectItem(p.x(), p.y(), outlinePen, labelPen, backgroundVisible,
                                        measurementTextVisible, labelFont);
        break;
    case EllipseTool:
        made = new QDXFGraphicsEllipseItem(p.x(), p.y(), outlinePen, labelPen, backgroundVisible,
                                           measurementTextVisible, labelFont);
        break;
    default:
        break;
    }
    if (made) {
        currentItem = made;
        addToDrawing(made);
    }
}

// Continues the gesture begun by the press, with the same checks, so that a lock or an empty
// picture also stops one under way.
void DXFScene::mouseMove(QGraphicsSceneMouseEvent *event)
{
    if (graticuleLock || !event || !pictureHasArea())
        return;
    const QPointF p = mapToDrawing(event->scenePos());
    switch (tool) {
    case SelectTool:
        if (leftButtonDown && rubberBandItem) {
            cropRect.setBottomRight(p);
            setBandGeometry(cropRect.topLeft(), p);
        }
        break;
    case MoveSelectionTool:
        if (bandMoving) {
            // Movement since the last event, not since the press. lastPoint has to be updated each
            // time, or the earlier distance would be added again: positions 10, 12, 15 move the
            // items by 2 and then 3.
            const QPointF delta = p - lastPoint;
            for (QGraphicsItem *item : qAsConst(selection))
                item->moveBy(delta.x(), delta.y());
            if (rubberBandItem)
                rubberBandItem->moveBy(delta.x(), delta.y());
            lastPoint = p;
        }
        break;
    case HandleDragTool:
        updateItemPosition(p);
        break;
    case ItemDragTool:
        if (dragMoving) {
            const QPointF delta = p - lastPoint;
            for (QGraphicsItem *item : qAsConst(selection))
                item->moveBy(delta.x(), delta.y());
            lastPoint = p;
            // Tells the release that this was a real drag and not a click in place.
            itemMoved = true;
        }
        break;
    default:
        moveDrawingTool(p);
        break;
    }
}

// Stretches the item under construction. Lines and circles ask for the left button to be down,
// outlines for outlineInProgress. Rectangles and ellipses follow the pointer for as long as
// currentItem points to them, which their release ends.
void DXFScene::moveDrawingTool(QPointF p)
{
    switch (tool) {
    case LineTool:
        if (auto *line = dynamic_cast<QDXFGraphicsLineItem *>(currentItem); line && leftButtonDown) {
            line->setLine(QLineF(line->line().p1(), constrained(line->line().p1(), p)));
            line->updateLabel();
        }
        break;
    case CircleTool:
        if (auto *circle = dynamic_cast<QDXFCircleItem *>(currentItem); circle && leftButtonDown) {
            circle->setCircle(circle->anchor, p);
            circle->radiusLine->setLine(QLineF(circle->anchor, p));
            circle->updateLabel();
        }
        break;
    case PolygonTool:
    case PolylineTool:
        if (auto *outline = dynamic_cast<QDXFCalibratedPolygon *>(currentItem);
            outline && outlineInProgress) {
            // Previews the segment from the last fixed point to the pointer. This also works with
            // no button down, because an outline grows between clicks.
            outline->previewSegment(constrained(outline->lastOutlinePoint(), p));
            outline->updateLengthLabel();
        }
        break;
    case RectangleTool:
        if (auto *box = dynamic_cast<QDXFGraphicsRectItem *>(currentItem)) {
            box->stretchTo(p, controlHeld);
            box->updateLabel();
        }
        break;
    case EllipseTool:
        if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(currentItem)) {
            ellipse->stretchTo(p, controlHeld);
            ellipse->updateLabel();
        }
        break;
    default:
        break;
    }
}

// Ends the gesture. The tools for moving a selection, a handle or an item last for one gesture and
// fall back to SelectTool. A drawing tool stays active, so the next press draws another shape.
void DXFScene::mouseRelease(QGraphicsSceneMouseEvent *event)
{
    qDebug() << "DXFScene::mouseRelease";
    if (graticuleLock || !event || !pictureHasArea())
        return;
    const QPointF p = mapToDrawing(event->scenePos());
    switch (tool) {
    case SelectTool:
        releaseSelect(p, event->button());
        break;
    case MoveSelectionTool:
        if (bandMoving) {
            restoreSelection(true);
            bandMoving = false;
            selection.clear();
            savedPens.clear();
            dropBand();
            emit changeCursor(Qt::ArrowCursor);
        }
        tool = SelectTool;
        break;
    case HandleDragTool:
        tool = SelectTool;
        restoreSelection(true);
        savedPens.clear();
        selection.clear();
        break;
    case ItemDragTool:
        dragMoving = false;
        tool = SelectTool;
        // A press and release in place changed nothing, so the step is taken out of the undo list
        // again.
        if (!itemMoved)
            undoFramework.dropLastUndo();
        restoreSelection(false);
        savedPens.clear();
        selection.clear();
        break;
    // This is the release after the double click that ended the outline. It only restores the
    // tool, so no further point is added.
    case PolygonFinishedTool:
        tool = PolygonTool;
        break;
    case PolylineFinishedTool:
        tool = PolylineTool;
        break;
    default:
        // True means that the outline is finished and drawingFinished has gone out, so the steps
        // below are skipped.
        if (releaseDrawingTool(p, event->button()))
            return;
        break;
    }
    leftButtonDown = false;
    tellWindowWhenDone();
    qDebug() << "DXFScene::mouseRelease" << "END";
}

// Gives the shape its final geometry and records it. Because the step is recorded here and not
// while moving, a whole drag is undone at once.
bool DXFScene::releaseDrawingTool(QPointF p, Qt::MouseButton button)
{
    switch (tool) {
    case LineTool:
        if (auto *line = dynamic_cast<QDXFGraphicsLineItem *>(currentItem)) {
            line->setLine(QLineF(line->line().p1(), constrained(line->line().p1(), p)));
            line->updateLabel();
            recordStep({line}, {}, UndoRecord::Hide);
            // Cleared so that later moves and releases no longer reach the finished line.
            currentItem = nullptr;
        }
        break;
    case CircleTool:
        if (auto *circle = dynamic_cast<QDXFCircleItem *>(currentItem)) {
            circle->setCircle(circle->anchor, p);
            // The finished circle shows no radius: the line gets a thin copy of the circle's pen
            // and shrinks to a single point at p.
            QPen radiusPen = circle->pen();
            radiusPen.setWidth(1);
            circle->radiusLine->setPen(radiusPen);
            circle->radiusLine->setLine(QLineF(p, p));
            circle->label->update();
            circle->update();
            circle->updateLabel();
            recordStep({circle}, {{circle, circle->pen()}}, UndoRecord::Hide);
        }
        break;
    case PolygonTool:
    case PolylineTool:
        if (auto *outline = dynamic_cast<QDXFCalibratedPolygon *>(currentItem);
            outline && outlineInProgress) {
            // The right button ends the outline at its last fixed point; the place of this click
            // is not added.
            if (button == Qt::RightButton) {
                finishOutline(tool == PolygonTool);
                emit drawingFinished();
                return true;
            }
            outline->addOutlinePoint(constrained(outline->lastOutlinePoint(), p));
            outline->updateLengthLabel();
        }
        break;
    case AnnotationTool:
        addAnnotation(p);
        break;
    case RectangleTool:
    case EllipseTool:
        // One branch serves both shapes. currentItem is null when no shape was begun, and then
        // nothing is recorded.
        if (currentItem) {
            if (auto *box = dynamic_cast<QDXFGraphicsRectItem *>(currentItem)) {
                if (tool == RectangleTool)
                    box->stretchTo(p, controlHeld);
                box->updateLabel();
            } else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(currentItem)) {
                if (tool == EllipseTool)
                    ellipse->stretchTo(p, controlHeld);
                ellipse->updateLabel();
            }
            recordStep({currentItem}, {}, UndoRecord::Hide);
            currentItem = nullptr;
        }
        break;
    default:
        break;
    }
    return false;
}

// Ends the outline being drawn: closed for the polygon tool, open for the polyline.
void DXFScene::finishOutline(bool close)
{
    // Both the double click and the right button end up here. With no outline as currentItem the
    // state stays untouched.
    auto *outline = dynamic_cast<QDXFCalibratedPolygon *>(currentItem);
    if (!outline)
        return;
    if (close)
        outline->closeOutline();
    else
        outline->finishOutline();
    outline->updateLengthLabel();
    outlineInProgress = false;
    recordStep({outline}, {{outline, outline->pen()}}, UndoRecord::Hide);
    // The finished state keeps the mouse events that still belong to this double click from
    // starting or extending an outline, until mouseRelease restores the tool.
    tool = close ? PolygonFinishedTool : PolylineFinishedTool;
    currentItem = nullptr;
}

// Ends an outline, or with another tool edits the item under the pointer. The event may be null,
// as completeDrawing passes it: ending an outline needs no position, so the picture's area is not
// checked then.
void DXFScene::mouseDoubleClicked(QGraphicsSceneMouseEvent *event)
{
    if (graticuleLock || (event && !pictureHasArea()))
        return;
    if (tool == PolygonTool || tool == PolylineTool) {
        if (!currentItem)
            return;
        finishOutline(tool == PolygonTool);
    } else {
        if (!event)
            return;
        editItemAt(mapToDrawing(event->scenePos()));
    }
    tellWindowWhenDone();
}

// Ends an outline left open, as a double click would. Without one it does nothing, so it can be
// called at any time.
void DXFScene::completeDrawing()
{
    qDebug() << "DXFScene::completeDrawing";
    if (outlineInProgress && (tool == PolygonTool || tool == PolylineTool))
        mouseDoubleClicked(nullptr);
}

void DXFScene::addAnnotation(QPointF point)
{
    const QString text = askText(QString());
    // Empty text adds no item and no undo step, but mouseRelease still reports the drawing as
    // finished.
    if (text.isEmpty())
        return;
    auto *item = new QDXFGraphicsTextItem(point, text, annotationFont, 0, 20, 20);
    item->showText = true;
    item->showBackground = false;
    item->setPen(annotationPen);
    addToDrawing(item);
    recordStep({item}, {{item, item->pen()}}, UndoRecord::Hide);
}

QString DXFScene::askText(const QString &initial)
{
    return DxfPrompts::current()->getText(initial);
}

// The values are shared through DxfCalibration and not kept per scene. Labels already drawn are
// not recomputed here; refreshItems does that.
void DXFScene::setCalibration(const QString &unit, double factor)
{
    qDebug() << "DXFScene::setCalibration";
    DxfCalibration::calibrationFactor = factor;
    DxfCalibration::unitText = unit;
}

// Records the scale without touching the view or the labels. scaleValue and
// DxfCalibration::drawingScale have to stay equal.
void DXFScene::setScaleValue(double scale)
{
    scaleValue = scale;
    DxfCalibration::drawingScale = scale;
}

// The scale is absolute, because setTransform replaces the old one: applying 2 twice still gives
// 2. The labels are refreshed last, once the new scale is in DxfCalibration.
void DXFScene::applyScale(double scale)
{
    drawingView->setTransform(QTransform(scale, 0, 0, scale, 0, 0));
    setScaleValue(scale);
    refreshItems();
}

void DXFScene::refreshItems()
{
    for (QGraphicsItem *item : qAsConst(drawnItems))
        refreshItem(item);
}

// Tries the measured shapes one after the other. Annotations match none of them and stay as they
// are, since their text does not depend on scale or calibration.
void DXFScene::refreshItem(QGraphicsItem *item)
{
    if (auto *outline = dynamic_cast<QDXFCalibratedPolygon *>(item))
        outline->updateLengthLabel();
    else if (auto *line = dynamic_cast<QDXFGraphicsLineItem *>(item))
        line->updateLabel();
    else if (auto *circle = dynamic_cast<QDXFCircleItem *>(item))
        circle->updateLabel();
    else if (auto *box = dynamic_cast<QDXFGraphicsRectItem *>(item))
        box->updateLabel();
    else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item))
        ellipse->updateLabel();
}

void DXFScene::resetItemPositions()
{
    QHash<QGraphicsItem *, QPen> pens;
    for (QGraphicsItem *item : qAsConst(drawnItems))
        pens.insert(item, itemPen(item));
    // Recorded before anything moves, since the old positions are lost afterwards.
    recordStep(drawnItems, pens, UndoRecord::RestoreState);
    // Item positions are relative to the group, so both must be reset: an item at (0, 0) in a
    // group at (10, 0) would still be 10 off.
    itemGroup->setPos(0, 0);
    for (QGraphicsItem *item : qAsConst(drawnItems))
        item->setPos(0, 0);
}

// fitInView replaces the view's transform, so the mapping functions use the new view from the next
// call on. The proportions are kept, so more than rect may be visible along one axis.
void DXFScene::doneEditing(const QRectF &rect)
{
    qDebug() << "DXFScene::doneEditing" << rect;
    drawingView->fitInView(rect, Qt::KeepAspectRatio);
}

// Renders what the view shows at present onto a transparent image of the given size. Where the
// proportions differ, the rest stays transparent.
QImage DXFScene::renderDrawing(const QSize &size)
{
    QImage image(size, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    {
        // The painter has its own block so that it is finished before the image is read below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawingView->render(&painter, QRectF(image.rect()), drawingView->viewport()->rect(),
                            Qt::KeepAspectRatio);
    }
    // The view is upside down in itself and is turned upright by the mirrored background. Rendered
    // directly it lacks that flip, so the image is mirrored vertically here.
    return image.mirrored(false, true);
}

void DXFScene::undo()
{
    undoFramework.undo();
}

void DXFScene::redo()
{
    undoFramework.redo();
}

// This and the next two functions apply the view's transform alone and leave out its scroll
// position, unlike mapFromScene. At scale 2 the point (10, 5) becomes (20, 10) wherever the view
// is scrolled.
QPainterPath DXFScene::mapPathToView(const QPainterPath &path) const
{
    return drawingView->transform().map(path);
}

QPointF DXFScene::mapPointToView(QPointF point) const
{
    return drawingView->transform().map(point);
}

QRectF DXFScene::mapRectToView(const QRectF &rect) const
{
    return drawingView->transform().mapRect(rect);
}
