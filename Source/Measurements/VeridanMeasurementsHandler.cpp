/*
 * Turns mouse and key input on the picture into measurement, drawing and counting items, and
 * rebuilds the measurement table from them. A press starts an item according to
 * sceneData->activeTool, moves redraw it and the release finishes it; click-by-click kinds start
 * on a release instead. After a release the tool is kept in lastTool and activeTool becomes
 * NOCHANGE_ACTION, so the next press repeats it. itemList keeps the items in drawing order and
 * current points at the one being worked on. Before a new item is added, undone items at the end
 * and unfinished ones are destroyed.
 */
#include "Measurements/VeridanMeasurementsHandler.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Imaging/ImageEditing.h"
#include "Measurements/BrightnessContrast.h"
#include "Measurements/ConcentricGroup.h"
#include "Measurements/MeasurementNumbering.h"
#include "Measurements/MeasurementStatistics.h"
#include "Measurements/MeasurementTableColumns.h"
#include "Measurements/MeasurementWindowHost.h"
#include "Measurements/Items/Veridan2LineAngleItem.h"
#include "Measurements/Items/Veridan3PointAngleItem.h"
#include "Measurements/Items/Veridan3PointCircleItem.h"
#include "Measurements/Items/VeridanColorCounting.h"
#include "Measurements/Items/VeridanCurveItem.h"
#include "Measurements/Items/VeridanFreeFormItem.h"
#include "Measurements/Items/VeridanFreeLineItem.h"
#include "Measurements/Items/VeridanLineAnnotation.h"
#include "Measurements/Items/VeridanLineItem.h"
#include "Measurements/Items/VeridanMultipleLineItem.h"
#include "Measurements/Items/VeridanObjectColorPicker.h"
#include "Measurements/Items/VeridanPolygonItem.h"
#include "Measurements/Items/VeridanRadiusCircleItem.h"
#include "Measurements/Items/VeridanRadiusEllipseItem.h"
#include "Measurements/Items/VeridanRectangleItem.h"
#include "Measurements/Items/VeridanTriangleItem.h"
#include "Measurements/Items/VeridanSimpleLineItem.h"
#include "Measurements/Items/VeridanVertexPathItem.h"
#include "View/MeasurementSettings.h"
#include "View/PictureWindowHost.h"
#include "View/SceneItemInterface.h"
#include "ui_calibrationForm.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QSettings>
#include <QTableWidget>
#include <QWidget>

#include <memory>

namespace {

// The caller passes __LINE__, because the macro used in here would give the same line for every
// message.
void trace(const QString &message, int line)
{
    Logger::getInstance().Log(message, "VeridanMeasurementsHandler", line);
}

// The click-by-click kinds that a double click or Escape ends.
bool endsVertexPath(int tool)
{
    return tool == VeridanMeasurementsSegment::POLYGON_ACTION || tool == VeridanMeasurementsSegment::FREELINE_ACTION;
}

// A null pointer gives nullptr, and so does an item that is no measurement segment, so callers
// need to test only the result.
VeridanMeasurementsSegment *asSegment(SceneItemInterface *item)
{
    return dynamic_cast<VeridanMeasurementsSegment *>(item);
}

SceneItemInterface *asSceneItem(VeridanMeasurementsSegment *item)
{
    return dynamic_cast<SceneItemInterface *>(item);
}

// Tools 24 to 29 are the drawings without a measurement. itemPen gives them a wider pen and
// afterRelease skips the cursor change and the table for them. The annotation line, 19, is not one
// of them.
bool isPlainDrawingToolId(int tool)
{
    return tool >= 24 && tool <= 29;
}

// The shared items of the item family that this scene shows but never owns.
QList<QGraphicsItem *> familyItems()
{
    return {VeridanMeasurementsSegment::temporaryLine(), VeridanMeasurementsSegment::snapMarkerCircle(),
            VeridanMeasurementsSegment::snapMarkerVLine(), VeridanMeasurementsSegment::snapMarkerHLine()};
}

// The letters of the table rows that items of a tool write (digits and spaces left out,
// as MeasurementNumbering compares them), renamed forms included.
QStringList toolLetters(int tool)
{
    using S = VeridanMeasurementsSegment;
    // The suffixes stay outside tr() while the letter in front is translated. With untranslated
    // letters a polygon gives "PL" and "PA", so nextIndex looks at its perimeter rows as well as
    // its area rows.
    const QString area = QStringLiteral("A");
    const QString perimeter = QStringLiteral("L");
    switch (tool) {
    case S::SIMPLE_LINE_ACTION:
        return {VeridanMeasurementsSegment::tr("D"), VeridanMeasurementsSegment::tr("Distance")};
    case S::LINE_ACTION:
        return {VeridanMeasurementsSegment::tr("L")};
    case S::CIRCLE_ACTION: {
        const QString diameter = QStringLiteral("\u00D8");
        return {diameter, diameter + area, VeridanMeasurementsSegment::tr("R"), VeridanMeasurementsSegment::tr("R") + area};
    }
    case S::ANGLE_ACTION:
        return {VeridanMeasurementsSegment::tr("\u03B1")};
    case S::CURVE_ACTION:
        return {VeridanMeasurementsSegment::tr("C")};
    case S::FREEFORM_ACTION:
        return {VeridanMeasurementsSegment::tr("C") + perimeter, VeridanMeasurementsSegment::tr("C") + area};
    case S::POLYGON_ACTION:
        return {VeridanMeasurementsSegment::tr("P") + perimeter, VeridanMeasurementsSegment::tr("P") + area};
    case S::FREELINE_ACTION:
        return {VeridanMeasurementsSegment::tr("F") + perimeter, VeridanMeasurementsSegment::tr("FL") + perimeter};
    default:
        return {};
    }
}

} // namespace

VeridanMeasurementsHandler::VeridanMeasurementsHandler(QObject *mainWindow,
                                                       MeasurementSettings *settings)
    : VeridanSceneHandler(mainWindow, settings)
    , categoryLetters({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                       QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")})
{
    // Despite its name, drawingTool holds the mouse button of the running drag. noButton means
    // that no drag is running, and mousePressEvent accepts a new press only then.
    drawingTool = noButton;
    if (sceneData)
        sceneData->currentImageName = QStringLiteral("Untitled");
    highlightMarkersShown = false;

    buildCalibrationDialog();
    deleteConcentricGroups();
}

VeridanMeasurementsHandler::~VeridanMeasurementsHandler()
{
    trace(QStringLiteral("VeridanMeasurementsHandler::~VeridanMeasurementsHandler"), __LINE__);
    trace(QStringLiteral("VeridanMeasurementsHandler::removeHighlightItems"), __LINE__);
    // The family items are shared, and a QGraphicsScene deletes the items it still holds when it
    // is destroyed, so they have to leave this scene first.
    if (highlightMarkersShown)
        removeFamilyItems();
    if (sceneData)
        sceneData->saveFlag = true;
    drawingTool = noButton;
    trace(QStringLiteral("VeridanMeasurementsHandler::~VeridanMeasurementsHandler end"), __LINE__);
    delete calibrationDialog;
}

// ---- small operations

MeasurementWindowHost *VeridanMeasurementsHandler::host() const
{
    // mainWindow is held as a general object. The cast gives nullptr when it does not implement
    // this interface, so test the result before use.
    return dynamic_cast<MeasurementWindowHost *>(mainWindow);
}

PictureWindowHost *VeridanMeasurementsHandler::pictureHost() const
{
    return dynamic_cast<PictureWindowHost *>(mainWindow);
}

VeridanMeasurementsSegment *VeridanMeasurementsHandler::currentSegment() const
{
    return asSegment(current);
}

// Builds a new list at each call, in the order of itemList, so the newest segment is at the end.
// Other items are left out, so a position in this list need not be the same position in itemList.
QList<VeridanMeasurementsSegment *> VeridanMeasurementsHandler::segments() const
{
    QList<VeridanMeasurementsSegment *> list;
    list.reserve(itemList.size());
    for (SceneItemInterface *item : itemList) {
        if (VeridanMeasurementsSegment *segment = asSegment(item))
            list.append(segment);
    }
    return list;
}

// Gives the number for a new item of the tool: one more than the larger of the shown items' count
// and the highest number in the table. With two lines shown and a table that reaches 5, the result
// is 6. Call it before the new item is made, so that the item does not count itself.
int VeridanMeasurementsHandler::nextIndex(int tool) const
{
    int count = 0;
    for (VeridanMeasurementsSegment *item : segments()) {
        if (item->isVisible() && item->isLabelVisible() && item->toolId() == tool)
            ++count;
    }
    // The table may hold higher numbers than the items: rows kept from a reopened picture,
    // or items left after an earlier one of the tool was deleted.
    const QStringList texts = tableToolTexts();
    // Ids above MULTIPLE_LINE_ACTION carry the group number as their offset, so the subtraction
    // gives the group whose rows are searched.
    int highest = 0;
    if (tool > VeridanMeasurementsSegment::MULTIPLE_LINE_ACTION)
        highest = MeasurementNumbering::highestGroupIndex(texts, tool - VeridanMeasurementsSegment::MULTIPLE_LINE_ACTION);
    else
        highest = MeasurementNumbering::highestIndex(texts, toolLetters(tool));
    return std::max(count, highest) + 1;
}

// Reads column 0, where fillRow puts the tool text. Rows without a cell are passed over, so
// positions in the result need not be row numbers; without a window or table the list is empty.
QStringList VeridanMeasurementsHandler::tableToolTexts() const
{
    QStringList texts;
    const MeasurementWindowHost *window = host();
    const QTableWidget *table = window ? window->tableWidget() : nullptr;
    if (!table)
        return texts;
    texts.reserve(table->rowCount());
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const QTableWidgetItem *cell = table->item(row, 0))
            texts.append(cell->text());
    }
    return texts;
}

// May move the group counter, so it has to run before multipleLineTool() is read for a new
// segment. With groups up to 3 in the table and the counter at 1, a new chain becomes group 4; a
// counter already above the highest group stays as it is.
void VeridanMeasurementsHandler::startChainAfterKeptGroups()
{
    const int tool = multipleLineTool();
    for (VeridanMeasurementsSegment *item : segments()) {
        if (item->isVisible() && item->toolId() == tool)
            return; // the chain goes on
    }
    // A new chain: its group number follows the groups the table already shows.
    const int highest = MeasurementNumbering::highestGroup(tableToolTexts());
    if (VeridanMultipleLineItem::multipleLineGroup <= highest)
        VeridanMultipleLineItem::multipleLineGroup = highest + 1;
}

// Goes back from the newest segment and passes over hidden ones. nullptr means that no segment is
// visible.
VeridanMeasurementsSegment *VeridanMeasurementsHandler::lastVisibleItem() const
{
    const QList<VeridanMeasurementsSegment *> list = segments();
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.at(i)->isVisible())
            return list.at(i);
    }
    return nullptr;
}

// Tells the click-by-click tools whether a release adds a point to the last item or starts a new
// one. An unfinished item of another tool does not count.
bool VeridanMeasurementsHandler::lastItemIncomplete(int tool) const
{
    VeridanMeasurementsSegment *last = lastVisibleItem();
    return last && last->toolId() == tool && !last->isComplete();
}

QPen VeridanMeasurementsHandler::itemPen() const
{
    QPen pen(QBrush(sceneData->itemColor, Qt::SolidPattern), sceneData->lineWidth, Qt::SolidLine,
             Qt::RoundCap, Qt::BevelJoin);
    // The cast drops the fraction: a line width of 1.3 doubles to 2.6 and gives a pen of 2. The
    // width depends on activeTool, so the tool must be settled before an item is made.
    if (isPlainDrawingToolId(sceneData->activeTool))
        pen.setWidth(static_cast<int>(2 * sceneData->lineWidth));
    // A cosmetic pen keeps its width on the screen at any zoom of the view.
    pen.setCosmetic(true);
    return pen;
}

// Each chain has an id of its own, the base id plus the group counter. The value changes as soon
// as the counter does, so an id stored earlier belongs to the earlier group.
int VeridanMeasurementsHandler::multipleLineTool() const
{
    return VeridanMeasurementsSegment::MULTIPLE_LINE_ACTION + VeridanMultipleLineItem::multipleLineGroup;
}

// The snap point was found by the last mouse move. While it holds, the item starts or ends there
// and not under the cursor.
QPointF VeridanMeasurementsHandler::startPoint(QGraphicsSceneMouseEvent *event) const
{
    return snapped ? snapPoint : event->scenePos();
}

// snapped alone is not enough: the end ticks of lines are hidden only when the shared
// snappedToPoint flag is set as well.
bool VeridanMeasurementsHandler::snappedOntoPoint() const
{
    return snapped && VeridanMeasurementsSegment::snappedToPoint;
}

// Items that are not a VeridanItemsGroup are passed over without a message, so this can be called
// for any segment.
void VeridanMeasurementsHandler::applyCurrentCalibration(VeridanMeasurementsSegment *item) const
{
    if (auto *labelled = dynamic_cast<VeridanItemsGroup *>(item))
        labelled->setCalibration(sceneData->unit, sceneData->calibration);
}

void VeridanMeasurementsHandler::makeCurrent(VeridanMeasurementsSegment *item)
{
    current = asSceneItem(item);
    addCurrentItem();
}

// Makes the item and hands it to itemList; destroyItem and clearMeasure free it later. The index
// is worked out by the caller before this runs, while the table and the list are still without the
// new item.
template <typename Item> Item *VeridanMeasurementsHandler::createItem(int index)
{
    auto *item = new Item(itemPen(), labelFont(), sceneData->itemBrush, index, this);
    makeCurrent(item);
    return item;
}

// The curve family takes the scene before the index.
template <typename Item> Item *VeridanMeasurementsHandler::createPathItem(int index)
{
    auto *item = new Item(itemPen(), labelFont(), sceneData->itemBrush, this, index);
    makeCurrent(item);
    return item;
}

// Steps on only when the last tool used was the current group. With the counter at 1 and lastTool
// at base + 1 it becomes 2; a second call then finds base + 2 unequal to lastTool and does
// nothing, so no group number is skipped.
void VeridanMeasurementsHandler::advanceMultipleLineId()
{
    if (sceneData->lastTool == multipleLineTool())
        ++VeridanMultipleLineItem::multipleLineGroup;
}

void VeridanMeasurementsHandler::resetMultipleLineCounter()
{
    VeridanMultipleLineItem::multipleLineGroup = 1;
}

void VeridanMeasurementsHandler::enableHighlightItems()
{
    trace(QStringLiteral("VeridanMeasurementsHandler::enableHighlightItems"), __LINE__);
    // A graphics item belongs to one scene at a time, and addItem takes it out of the scene it was
    // in. The test avoids adding an item that is already here.
    for (QGraphicsItem *item : familyItems()) {
        if (item->scene() != this)
            addItem(item);
    }
    const MeasurementWindowHost *window = host();
    // Pictures wider than 2000 pixels get the larger marker: 1920 gives 15 and 2592 gives 30.
    // Without a window the size is 15.
    VeridanMeasurementsSegment::snapMarkerSize = (!window || window->pictureWidth() <= 2000) ? 15 : 30;
    VeridanMeasurementsSegment::temporaryLine()->hide();
    highlightMarkersShown = true;
}

void VeridanMeasurementsHandler::removeHighlightItems()
{
    trace(QStringLiteral("VeridanMeasurementsHandler::removeHighlightItems"), __LINE__);
    if (highlightMarkersShown)
        removeFamilyItems();
}

void VeridanMeasurementsHandler::removeFamilyItems()
{
    for (QGraphicsItem *item : familyItems()) {
        // Another scene may have taken the shared items in the meantime, and a scene may remove
        // only items of its own.
        if (item->scene() == this)
            removeItem(item);
    }
    // With the flag cleared, the next press puts the items back through enableHighlightItems.
    highlightMarkersShown = false;
}

void VeridanMeasurementsHandler::hideSnapMarker()
{
    VeridanMeasurementsSegment::snapMarkerVLine()->hide();
    VeridanMeasurementsSegment::snapMarkerHLine()->hide();
    VeridanMeasurementsSegment::snapMarkerCircle()->hide();
}

void VeridanMeasurementsHandler::rightClickFullScreen(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit fullScreenClick(event->screenPos());
}

// Looks at lastTool, because after a release activeTool holds only NOCHANGE_ACTION.
bool VeridanMeasurementsHandler::isPlainDrawingTool() const
{
    return isPlainDrawingToolId(sceneData->lastTool);
}

// ---- mouse press

void VeridanMeasurementsHandler::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const QString pressText = QStringLiteral("VeridanMeasurementsHandler::mousePressEvent %1")
                                  .arg(sceneData->activeTool);
    trace(pressText, __LINE__);
    // A second button during a drag is refused.
    if (drawingTool != noButton) {
        trace(pressText + QStringLiteral(" event ignored"), __LINE__);
        event->ignore();
        return;
    }
    if (!highlightMarkersShown)
        enableHighlightItems();
    // After its drag a line can still be shifted sideways. This press returns before drawingTool
    // is set, so the release that follows does not match and is ignored; otherwise it would run
    // the tool a second time.
    if (lineAdjusting) {
        // This press only accepts the line's sideways position.
        lineAdjusting = false;
        if (auto *line = dynamic_cast<VeridanLineItem *>(currentSegment()))
            line->acceptDraggedLine();
        return;
    }
    // Recorded before the panning branches, because the release that ends the pan is recognised by
    // this button as well.
    drawingTool = event->button();
    if (event->button() == Qt::MiddleButton) {
        trace(pressText, __LINE__);
        startPanning(event);
        return;
    }
    // This has to come before the saveFlag test: unresolved, NOCHANGE_ACTION would pass for a
    // drawing tool and clear the flag even for a click in selection mode.
    if (sceneData->activeTool == VeridanMeasurementsSegment::NOCHANGE_ACTION)
        sceneData->activeTool = sceneData->lastTool;
    if (sceneData->activeTool != VeridanMeasurementsSegment::NO_ACTION
        && sceneData->activeTool != VeridanMeasurementsSegment::IDLE_ACTION)
        sceneData->saveFlag = false;
    if (sceneData->activeTool == VeridanMeasurementsSegment::PAN_ACTION) {
        startPanning(event);
        return;
    }
    pressByTool(event);
    // Set only after the item exists, and not at all for a pan. While it is false, moves are
    // treated as a hovering cursor and not as a drag.
    mousePressed.store(true);
    QGraphicsScene::mousePressEvent(event);
    update();
}

void VeridanMeasurementsHandler::startPanning(QGraphicsSceneMouseEvent *event)
{
    lastPanScreenPos = event->screenPos();
    panning = true;
    // Override cursors are stacked, so each call needs the one restoreOverrideCursor in
    // mouseReleaseEvent.
    QApplication::setOverrideCursor(Qt::ClosedHandCursor);
}

// Starts the items that are drawn by dragging. Each case works out the number first, then creates
// the item, which also puts it into the list, and then gives it the start point. The kinds made of
// single clicks are created in releaseByTool.
void VeridanMeasurementsHandler::pressByTool(QGraphicsSceneMouseEvent *event)
{
    const int tool = sceneData->activeTool;
    const QPointF start = startPoint(event);
    if (tool == VeridanMeasurementsSegment::MULTIPLE_LINE_ACTION || tool == multipleLineTool()) {
        startChainAfterKeptGroups();
        // The group's own id replaces the general one, so that the move and release handlers
        // recognise the segment by comparing with multipleLineTool().
        sceneData->activeTool = multipleLineTool();
        auto *item = createItem<VeridanMultipleLineItem>(nextIndex(sceneData->activeTool));
        applyCurrentCalibration(item);
        item->initiateRendering(start);
        if (snappedOntoPoint())
            item->hideEndTick(true);
        return;
    }
    switch (tool) {
    case VeridanMeasurementsSegment::IDLE_ACTION:
        mousePress(event);
        break;
    case 3:
    case 24: {
        auto *item = createItem<VeridanSimpleLineItem>(nextIndex(tool));
        applyCurrentCalibration(item);
        item->initiateRendering(start);
        if (snappedOntoPoint())
            item->hideEndTick(true);
        // Tool 24 draws the same item as tool 3 but without a label; nextIndex and updateTable
        // pass over items whose label is not visible.
        if (tool == 24)
            item->hideLabel();
        break;
    }
    case VeridanMeasurementsSegment::LINE_ACTION: {
        auto *item = createItem<VeridanLineItem>(nextIndex(tool));
        applyCurrentCalibration(item);
        item->initiateRendering(start);
        if (snappedOntoPoint())
            item->hideEndTick(true);
        break;
    }
    case VeridanMeasurementsSegment::CIRCLEBR_ACTION: {
        auto *item = createItem<VeridanRadiusCircleItem>(nextIndex(VeridanMeasurementsSegment::CIRCLE_ACTION));
        item->initiateRendering(start);
        applyCurrentCalibration(item);
        break;
    }
    case VeridanMeasurementsSegment::ANGLE2L_ACTION:
        // While this angle is unfinished its next release adds the next point.
        if (!lastItemIncomplete(tool)) {
            // Finished angles of both kinds carry tool id 10 and share its numbering.
            auto *item = createItem<Veridan2LineAngleItem>(nextIndex(VeridanMeasurementsSegment::ANGLE_ACTION));
            item->initiateRendering(start);
            applyCurrentCalibration(item);
        }
        break;
    case 13:
    case 25: {
        auto *item = createPathItem<VeridanCurveItem>(nextIndex(tool));
        if (tool == 25)
            item->hideLabel();
        item->initiateRendering(start);
        applyCurrentCalibration(item);
        break;
    }
    case VeridanMeasurementsSegment::FREEFORM_ACTION: {
        auto *item = createPathItem<VeridanFreeFormItem>(nextIndex(tool));
        item->initiateRendering(start);
        applyCurrentCalibration(item);
        break;
    }
    case 19:
    case 28: {
        // One class serves both kinds: the annotation line, 19, passes true and the arrow, 28,
        // passes false. Neither takes a number.
        auto *item = new VeridanLineAnnotation(itemPen(), labelFont(), sceneData->itemBrush,
                                               tool == 19, this);
        makeCurrent(item);
        item->initiateRendering(start);
        break;
    }
    case 26:
        createItem<VeridanRadiusEllipseItem>(nextIndex(tool))->initiateRendering(start);
        break;
    case 27: {
        const QString text = QStringLiteral("VeridanMeasurementsHandler::mousePressEvent 27");
        trace(text, __LINE__);
        createItem<VeridanRectangleItem>(nextIndex(tool))->initiateRendering(start);
        trace(text + QStringLiteral(" end"), __LINE__);
        break;
    }
    case VeridanTriangleItem::toolIdNumber:
        createItem<VeridanTriangleItem>(nextIndex(tool))->initiateRendering(start);
        break;
    case 30: {
        auto *item = new VeridanObjectColorPicker(itemPen(), labelFont(), sceneData->itemBrush,
                                                  this);
        makeCurrent(item);
        item->initiateRendering(event->scenePos()); // the picked spot, never a snap point
        break;
    }
    default:
        // 2, 6, 12, 15, 16 and 18 act on the release; other ids do nothing.
        break;
    }
}

// ---- mouse move

void VeridanMeasurementsHandler::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (panning) {
        // Measured in screen positions, because the scene moves under the cursor while it scrolls,
        // and scene positions would mix that movement into the next shift.
        const QPointF shift = event->screenPos() - lastPanScreenPos;
        lastPanScreenPos = event->screenPos();
        emit moveScroll(shift);
        return;
    }
    // Between a release and the next press activeTool is NOCHANGE_ACTION, so lastTool has to tell
    // whether selection mode is on. No snapping takes place there.
    const bool selecting = sceneData->activeTool == VeridanMeasurementsSegment::IDLE_ACTION
        || (sceneData->activeTool == VeridanMeasurementsSegment::NOCHANGE_ACTION
            && sceneData->lastTool == VeridanMeasurementsSegment::IDLE_ACTION);
    if (sceneData->snapToPoints && !selecting)
        highlightNearestPoint(event);
    else
        snapped = false; // a snap found before the option went off must not place the next item
    const QPointF p = event->scenePos();
    VeridanMeasurementsSegment *item = currentSegment();
    // Stands before the mousePressed test, because the line follows the cursor with no button
    // held.
    if (lineAdjusting) {
        if (auto *line = dynamic_cast<VeridanLineItem *>(item))
            line->dragParallel(p);
        return;
    }
    if (!mousePressed.load()) {
        // The rubber band of the click-by-click kinds follows the cursor.
        if (dynamic_cast<VeridanVertexPathItem *>(item))
            item->renderScene(p);
        else if (auto *angle = dynamic_cast<VeridanAngleItem *>(item))
            angle->followCursor(p);
        update();
        return;
    }
    const int tool = sceneData->activeTool;
    if (tool == VeridanMeasurementsSegment::IDLE_ACTION) {
        mouseMove(event);
    } else {
        // The ids that are redrawn while a button is held. Tools 6, 12, 15, 16 and 18 are missing
        // because they work with single clicks. A new drag tool has to be added here, or nothing
        // would show until its release.
        static const QList<int> dragTools = {3, 4, 7, 11, 13, 14, 19, 24, 25, 26, 27, 28, 29, 30};
        if (item && (dragTools.contains(tool) || tool == multipleLineTool()))
            item->renderScene(p);
    }
    update();
    QGraphicsScene::mouseMoveEvent(event);
}

// ---- mouse release

void VeridanMeasurementsHandler::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const QString releaseText = QStringLiteral("VeridanMeasurementsHandler::mouseReleaseEvent %1")
                                    .arg(sceneData->activeTool);
    trace(releaseText, __LINE__);
    // Only the button that began the drag can end it. This also drops releases whose press was
    // used up otherwise, such as the press that accepts a shifted line.
    if (static_cast<int>(event->button()) != drawingTool) {
        trace(releaseText + QStringLiteral(" event ignored"), __LINE__);
        event->ignore();
        return;
    }
    drawingTool = noButton;
    if (panning) {
        trace(releaseText, __LINE__);
        panning = false;
        QApplication::restoreOverrideCursor();
        return;
    }
    mousePressed.store(false);
    releaseByTool(event);
    // The order matters: releaseByTool still reads activeTool, and afterRelease reads lastTool, so
    // the hand-over has to stand between them.
    sceneData->lastTool = sceneData->activeTool;
    sceneData->activeTool = VeridanMeasurementsSegment::NOCHANGE_ACTION;
    afterRelease();
    hideSnapMarker();
    QGraphicsScene::mouseReleaseEvent(event);
}

// A finished measurement changes the cursor and updates the table, while a plain drawing returns
// before both. An unfinished item also returns early, since more clicks follow. Counting and
// multiple lines skip the cursor change but update the table each time, even when the segment was
// just destroyed.
void VeridanMeasurementsHandler::afterRelease()
{
    const int tool = sceneData->lastTool;
    const bool keepsTool = tool == VeridanMeasurementsSegment::COUNT_ACTION || tool == multipleLineTool();
    VeridanMeasurementsSegment *item = currentSegment();
    if (item && item->isComplete() && !keepsTool) {
        if (isPlainDrawingToolId(tool))
            return;
        if (MeasurementWindowHost *window = host())
            window->changeCursor(true);
    } else if (!keepsTool) {
        return;
    }
    updateTable();
    update();
}

void VeridanMeasurementsHandler::finishCurrent(QPointF point)
{
    if (VeridanMeasurementsSegment *item = currentSegment())
        item->finishRendering(point);
}

// Ends the current line at the snap point if there is one, or else at the cursor. The three line
// classes are tried one by one for hideEndTick, so a further line class needs a branch of its own.
void VeridanMeasurementsHandler::finishCurrentLine(QGraphicsSceneMouseEvent *event)
{
    VeridanMeasurementsSegment *item = currentSegment();
    if (!item)
        return;
    item->finishRendering(startPoint(event));
    if (!snappedOntoPoint())
        return;
    if (auto *line = dynamic_cast<VeridanLineItem *>(item))
        line->hideEndTick(false);
    else if (auto *simple = dynamic_cast<VeridanSimpleLineItem *>(item))
        simple->hideEndTick(false);
    else if (auto *segment = dynamic_cast<VeridanMultipleLineItem *>(item))
        segment->hideEndTick(false);
}

// Finishes what pressByTool started, and for the click-by-click tools also starts the item. In
// those cases the first click creates the item and gives it its first point in one go, while later
// clicks only add points through finishCurrent.
void VeridanMeasurementsHandler::releaseByTool(QGraphicsSceneMouseEvent *event)
{
    const int tool = sceneData->activeTool;
    const QPointF start = startPoint(event);
    if (tool == multipleLineTool()) {
        finishCurrentLine(event);
        // A click without a drag (the first click of the double click that ends the chain)
        // draws no segment; kept, its zero length would enter the group's statistics.
        auto *segment = dynamic_cast<VeridanMultipleLineItem *>(currentSegment());
        // destroyItem also clears current, so nothing later in the release can reach the deleted
        // segment. A chain of two drags and an ending click therefore keeps two lengths.
        if (segment && segment->segmentLine().length() == 0.0)
            destroyItem(current);
        return;
    }
    switch (tool) {
    case VeridanMeasurementsSegment::IDLE_ACTION:
        mouseRelease(event);
        break;
    case 3:
    case 24:
        finishCurrentLine(event);
        break;
    case VeridanMeasurementsSegment::LINE_ACTION:
        if (currentSegment()) {
            finishCurrentLine(event);
            // From here the line follows the cursor sideways through mouseMoveEvent until the next
            // press accepts it or Escape draws it again from its points.
            lineAdjusting = true;
        }
        break;
    case VeridanMeasurementsSegment::CIRCLE3P_ACTION:
        releaseThreePointCircle(event);
        break;
    case VeridanMeasurementsSegment::CIRCLEBR_ACTION:
        if (currentSegment()) {
            if (!sceneData->concentricCircles) {
                finishCurrent(start);
            } else {
                finishCurrent(concentricCentre(start));
                addConcentricCircle();
                if (auto *circle = dynamic_cast<VeridanCircleItem *>(currentSegment()))
                    circle->setCompleted();
            }
        }
        break;
    case VeridanMeasurementsSegment::ANGLE2L_ACTION:
        // The press has created the angle if none was open, so there is nothing to create here;
        // when no unfinished angle is left, the release does nothing.
        if (lastItemIncomplete(tool))
            finishCurrent(start);
        break;
    case VeridanMeasurementsSegment::ANGLE3P_ACTION:
        if (!lastItemIncomplete(tool)) {
            auto *item = createItem<Veridan3PointAngleItem>(nextIndex(VeridanMeasurementsSegment::ANGLE_ACTION));
            item->finishRendering(start);
            applyCurrentCalibration(item);
        } else {
            finishCurrent(start);
        }
        break;
    case 13:
    case 14:
    case 25:
    case 26:
    case 27:
    case VeridanTriangleItem::toolIdNumber:
        finishCurrent(start);
        break;
    case VeridanMeasurementsSegment::POLYGON_ACTION:
        if (!lastItemIncomplete(tool)) {
            auto *item = createPathItem<VeridanPolygonItem>(nextIndex(tool));
            applyCurrentCalibration(item);
            item->finishRendering(start);
        } else {
            finishCurrent(start);
        }
        break;
    case VeridanMeasurementsSegment::FREELINE_ACTION:
        if (!lastItemIncomplete(tool)) {
            auto *item = createItem<VeridanFreeLineItem>(nextIndex(tool));
            applyCurrentCalibration(item);
            item->finishRendering(start);
        } else {
            finishCurrent(start);
        }
        break;
    case VeridanMeasurementsSegment::COUNT_ACTION:
        countClick(event);
        break;
    case 19:
    case 28:
        if (currentSegment()) {
            finishCurrent(start);
            // Destroys the annotation at once if it is still incomplete after the release. current
            // is then null, and afterRelease returns without touching the window.
            purgeItems();
        }
        break;
    case VeridanMeasurementsSegment::NO_ACTION:
        rightClickFullScreen(event);
        break;
    case 30:
        if (auto *picker = dynamic_cast<VeridanObjectColorPicker *>(currentSegment())) {
            picker->finishRendering(event->scenePos());
            if (picker->isComplete()) // nothing is picked off the picture
                countByPickedColor(picker->getColor());
        }
        break;
    default:
        break;
    }
}

// Runs once for each of the clicks on the periphery. The first one makes the circle; later ones go
// to the current circle, and the concentric steps wait until it reports itself complete.
void VeridanMeasurementsHandler::releaseThreePointCircle(QGraphicsSceneMouseEvent *event)
{
    const int tool = VeridanMeasurementsSegment::CIRCLE3P_ACTION;
    const QPointF start = startPoint(event);
    if (!lastItemIncomplete(tool)) {
        // Finished circles of both kinds carry tool id 5 and share its numbering.
        createItem<Veridan3PointCircleItem>(nextIndex(VeridanMeasurementsSegment::CIRCLE_ACTION))
            ->finishRendering(start);
        return;
    }
    auto *circle = dynamic_cast<VeridanCircleItem *>(currentSegment());
    if (!circle)
        return;
    applyCurrentCalibration(circle);
    circle->finishRendering(start);
    if (!circle->isComplete() || !sceneData->concentricCircles)
        return;
    const QPointF centre = concentricCentre(circle->centerPoint());
    // concentricCentre returns the point it was given when no other circle is near, so the circle
    // is moved only when a different centre was found.
    if (centre != circle->centerPoint())
        circle->setCenter(centre);
    addConcentricCircle();
    // isCompleted is a different query from isComplete. concentricCentre, moveConcentricCircles
    // and updateConcentricCircles pass over circles for which it is false.
    circle->setCompleted();
}

// ---- double click, keys, wheel

void VeridanMeasurementsHandler::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // The first click of the pair has already been released, so its tool is in lastTool and its
    // corner may be in the path.
    VeridanMeasurementsSegment *last = lastVisibleItem();
    if (endsVertexPath(sceneData->lastTool)) {
        auto *path = dynamic_cast<VeridanVertexPathItem *>(last);
        if (path && !path->isComplete()) {
            path->finalDraw(event->scenePos());
            updateTable();
        }
        // With no button recorded, the release that ends the double click is ignored and adds no
        // further corner.
        drawingTool = noButton;
    }
    if (MeasurementWindowHost *window = host())
        window->changeCursor(true);
    hideSnapMarker();
    // The toolkit's double-click handling, without its second call of our press handler,
    // which would start another item.
    QGraphicsScene::mousePressEvent(event);
}

// Matches the key bindings of the platform; on Windows DeleteEndOfWord is Ctrl+Delete. The result
// says whether the key was recognised, not whether anything was done: without a window, the save
// and clear keys still return true.
bool VeridanMeasurementsHandler::actOnStandardKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (MeasurementWindowHost *window = host())
            window->clearButtonClicked();
    } else if (event->matches(QKeySequence::Save)) {
        if (MeasurementWindowHost *window = host())
            window->saveImageClicked();
    } else if (event->matches(QKeySequence::Delete)) {
        // The scene base deletes the current item on the key's release.
    } else {
        return false;
    }
    return true;
}

void VeridanMeasurementsHandler::keyPressEvent(QKeyEvent *event)
{
    trace(QStringLiteral("VeridanMeasurementsHandler::keyPressEvent %1").arg(event->key()), __LINE__);
    if (calibrationDialogOpen)
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // The empty branch only keeps a recognised key out of the tests below. It still reaches the
    // update, the table and the base class at the end.
    if (actOnStandardKey(event)) {
    } else if (shift && event->key() == Qt::Key_Right) {
        trace(QStringLiteral("RIGHT"), __LINE__);
        // The signs follow panning: dragging the picture 30 to the left also emits (-30, 0), so
        // Shift+Right shows more of the right side.
        emit moveScroll(QPointF(-30, 0));
    } else if (shift && event->key() == Qt::Key_Left) {
        trace(QStringLiteral("LEFT"), __LINE__);
        emit moveScroll(QPointF(30, 0));
    } else if (event->key() == Qt::Key_Escape) {
        escapePressed();
    } else if (shift && event->key() == Qt::Key_Up) {
        trace(QStringLiteral("UP"), __LINE__);
        emit moveScroll(QPointF(0, 30));
    } else if (shift && event->key() == Qt::Key_Down) {
        trace(QStringLiteral("DOWN"), __LINE__);
        emit moveScroll(QPointF(0, -30));
    } else if (event->key() == Qt::Key_F11) {
        if (PictureWindowHost *window = pictureHost())
            window->captureImageClicked();
    } else if (event->key() == Qt::Key_Control) {
        trace(QStringLiteral("Control pressed"), __LINE__);
        // The flag is shared by all segments and holds until the key is released. Returning here
        // keeps a held Control key, which repeats, from rebuilding the table again and again.
        VeridanMeasurementsSegment::axisLockHeld = true;
        return;
    }
    update();
    updateTable();
    VeridanSceneHandler::keyPressEvent(event);
}

// Ends whatever is still open, in turn: the sideways shift of a line, an unfinished polygon or
// free line, the full screen view and the selection. Several of them can end with one key press.
void VeridanMeasurementsHandler::escapePressed()
{
    if (lineAdjusting) {
        lineAdjusting = false;
        if (auto *line = dynamic_cast<VeridanLineItem *>(currentSegment()))
            line->redrawFromPoints();
        VeridanMeasurementsSegment::temporaryLine()->hide();
    }
    VeridanMeasurementsSegment *last = lastVisibleItem();
    if (endsVertexPath(sceneData->lastTool)) {
        auto *path = dynamic_cast<VeridanVertexPathItem *>(last);
        if (path && !path->isComplete()) {
            // Unlike the double click, which passes its position to finalDraw, Escape gives no
            // point to end the path at.
            path->finishDrawing();
            updateTable();
        }
    }
    PictureWindowHost *window = pictureHost();
    if (window && window->isFullScreenView())
        window->fullScreenView();
    clearSelectedItems();
}

void VeridanMeasurementsHandler::keyReleaseEvent(QKeyEvent *event)
{
    trace(QStringLiteral("VeridanMeasurementsHandler::keyReleaseEvent %1").arg(event->key()), __LINE__);
    if (calibrationDialogOpen)
        return;
    if (event->key() == Qt::Key_Control) {
        trace(QStringLiteral("Control pressed"), __LINE__);
        VeridanMeasurementsSegment::axisLockHeld = false;
        return;
    }
    hideSnapMarker();
    VeridanSceneHandler::keyReleaseEvent(event);
}

void VeridanMeasurementsHandler::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    trace(QStringLiteral("VeridanMeasurementsHandler::wheelEvent"), __LINE__);
    if (event->delta() > 0)
        emit scrollingDown();
    else if (event->delta() < 0)
        emit scrollingUp();
    QGraphicsScene::wheelEvent(event);
}

// ---- snapping and concentric circles

void VeridanMeasurementsHandler::highlightNearestPoint(QGraphicsSceneMouseEvent *event)
{
    // Looks for something to snap to in a square of 10 by 10 scene units around the cursor,
    // topmost first, and takes the first item that offers a point. What is hit are the child
    // shapes, so the measurement is reached through the parent.
    const QPointF cursor = event->scenePos();
    const QList<QGraphicsItem *> found =
        items(QRectF(cursor.x() - 5, cursor.y() - 5, 10, 10), Qt::IntersectsItemShape,
              Qt::DescendingOrder, QTransform());
    // While a button is held, the item being drawn lies under the cursor itself and must not catch
    // its own point.
    VeridanMeasurementsSegment *skipped = mousePressed.load() ? currentSegment() : nullptr;
    QList<VeridanMeasurementsSegment *> asked;
    for (QGraphicsItem *hit : found) {
        auto *item = dynamic_cast<VeridanMeasurementsSegment *>(hit->parentItem());
        // Each item answers once, however many of its children lie under the cursor.
        if (!item || item == skipped || asked.contains(item))
            continue;
        asked.append(item);
        // checkNearestPoint takes the point by reference, so each item gets a fresh copy of the
        // cursor position and a refusal cannot disturb the next one.
        QPointF point = cursor;
        if (item->checkNearestPoint(point)) {
            snapPoint = point;
            snapped = true;
            return;
        }
    }
    hideSnapMarker();
    snapped = false;
}

// Finds the centre a new circle should share. A candidate needs a part within 5 units of the point
// on each side and a centre less than 100 away; the nearest wins. With centres 60 and 30 away the
// second is returned, and with none in range the point itself.
QPointF VeridanMeasurementsHandler::concentricCentre(QPointF point)
{
    trace(QStringLiteral("VeridanMeasurementsHandler::concentricCircleClicked"), __LINE__);
    const QList<QGraphicsItem *> found =
        items(QRectF(point.x() - 5, point.y() - 5, 10, 10), Qt::IntersectsItemShape,
              Qt::DescendingOrder, QTransform());
    VeridanMeasurementsSegment *drawn = currentSegment();
    QPointF best = point;
    double bestDistance = 100.0;
    for (QGraphicsItem *hit : found) {
        auto *circle = dynamic_cast<VeridanCircleItem *>(hit->parentItem());
        if (!circle || circle == drawn || !circle->isCompleted())
            continue;
        const QPointF centre = circle->centerPoint();
        const double distance = QLineF(point, centre).length();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = centre;
        }
    }
    return best;
}

// Offers the circle to each group in turn and stops at the first that accepts it. If none does,
// the circle starts a group of its own, which later circles can join.
void VeridanMeasurementsHandler::addConcentricCircle()
{
    trace(QStringLiteral("VeridanMeasurementsHandler::addConcentricCircle"), __LINE__);
    auto *circle = dynamic_cast<VeridanCircleItem *>(currentSegment());
    if (!circle)
        return;
    for (ConcentricGroup *group : qAsConst(concentricGroups)) {
        if (group->tryJoin(circle))
            return;
    }
    auto *group = new ConcentricGroup(this);
    group->add(circle);
    concentricGroups.append(group);
}

// Moves the whole group only while a completed circle is being dragged as a whole with the button
// held. The result false means that no group has moved, so the circle is on its own.
bool VeridanMeasurementsHandler::moveConcentricCircles(QPointF newCentre)
{
    auto *circle = dynamic_cast<VeridanCircleItem *>(currentSegment());
    if (!circle || !circle->isCompleted() || circle->currentDragMode() != VeridanCircleItem::WholeDrag
        || !mousePressed.load())
        return false;
    for (ConcentricGroup *group : qAsConst(concentricGroups)) {
        if (group->contains(circle)) {
            group->move(circle, newCentre);
            return true;
        }
    }
    return false;
}

// Takes the circle out of its group. It has to run while the circle is still alive, because the
// circle is queried here and a group must not keep a pointer to a deleted one.
void VeridanMeasurementsHandler::updateConcentricCircles(SceneItemInterface *item)
{
    auto *circle = dynamic_cast<VeridanCircleItem *>(asSegment(item));
    if (!circle || !circle->isCompleted())
        return;
    for (ConcentricGroup *group : qAsConst(concentricGroups)) {
        if (group->remove(circle))
            return;
    }
}

void VeridanMeasurementsHandler::deleteConcentricGroups()
{
    qDeleteAll(concentricGroups);
    concentricGroups.clear();
}

// ---- counting

void VeridanMeasurementsHandler::countClick(QGraphicsSceneMouseEvent *event)
{
    // No window, no checked button or a number outside 0 to 5 leaves the click without effect.
    const MeasurementWindowHost *window = host();
    const int category = window ? window->checkedCategoryButton() : -1;
    if (category >= 0 && category <= 5)
        drawCount(category, event->scenePos());
}

// Takes the name from the settings group of the current module, or from the top level without a
// window. An absent or empty name, or one that is still the word "Category", falls back to the
// letter: category 2 gives "C".
QString VeridanMeasurementsHandler::countingCategoryName(int category) const
{
    const MeasurementWindowHost *window = host();
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    if (window)
        store->beginGroup(window->getCurrentModule());
    const QString key = QStringLiteral("Category/") + QString::number(category);
    if (store->contains(key)) {
        trace(QStringLiteral("VeridanMeasurementsHandler::drawCount found category in settings!"), __LINE__);
        const QString name = store->value(key).toString();
        if (!name.isEmpty() && name != tr("Category"))
            return name;
    }
    return categoryLetters.value(category);
}

// Each category has one counting item that collects all its marks. A click first looks for that
// item and adds the point to it; only the first click of a category creates one.
void VeridanMeasurementsHandler::drawCount(int category, QPointF point)
{
    for (VeridanMeasurementsSegment *item : segments()) {
        auto *counting = dynamic_cast<VeridanColorCounting *>(item);
        if (counting && counting->getCategoryIndex() == category) {
            counting->finishRendering(point);
            return;
        }
    }
    // The mark pen keeps the plain width whatever the tool.
    QPen pen = itemPen();
    pen.setWidthF(sceneData->lineWidth);
    auto *counting = new VeridanColorCounting(pen, labelFont(), countingCategoryName(category),
                                              category, this);
    current = asSceneItem(counting);
    // As in addCurrentItem, the list is purged before the new item enters it.
    purgeItems();
    itemList.append(current);
    counting->finishRendering(point);
}

// ---- the item list, undo and redo

void VeridanMeasurementsHandler::destroyItem(SceneItemInterface *item)
{
    // The pointers to the item are removed from its concentric group, the selection, the list and
    // current before it is deleted. The group comes first because its check needs the living
    // object.
    updateConcentricCircles(item);
    selection.removeAll(item);
    itemList.removeAll(item);
    if (current == item)
        current = nullptr;
    delete item;
}

void VeridanMeasurementsHandler::addCurrentItem()
{
    // The new item is still unfinished and would be destroyed by purgeItems, so it may enter the
    // list only afterwards.
    purgeItems();
    if (current)
        itemList.append(current);
}

void VeridanMeasurementsHandler::purgeItems()
{
    delUndos();
    // The index moves on only when an item stays: destroyItem shortens the list, and the next item
    // slides into the same position.
    for (int i = 0; i < itemList.size();) {
        SceneItemInterface *item = itemList.at(i);
        VeridanMeasurementsSegment *segment = asSegment(item);
        if (segment && !segment->isComplete())
            destroyItem(item);
        else
            ++i;
    }
    updateTable();
}

// Destroys undone items from the end of the list and stops at the first one that is not undone, or
// that is no segment. As this runs before each new item, those steps can no longer be redone.
void VeridanMeasurementsHandler::delUndos()
{
    trace(QStringLiteral("VeridanMeasurementsHandler::delUndos"), __LINE__);
    while (!itemList.isEmpty()) {
        SceneItemInterface *item = itemList.last();
        VeridanMeasurementsSegment *segment = asSegment(item);
        if (!segment)
            break;
        segment->clearInternalsUndos();
        if (!segment->isUndone())
            break;
        destroyItem(item);
    }
    updateTable();
}

void VeridanMeasurementsHandler::undo()
{
    const QList<VeridanMeasurementsSegment *> list = segments();
    for (int i = list.size() - 1; i >= 0; --i) {
        VeridanMeasurementsSegment *item = list.at(i);
        // Searches from the newest item. One that reports itself undone but is still visible is
        // asked again, so an item that goes back in several steps can continue until it is hidden.
        if (!item->isUndone() || item->isVisible()) {
            item->undo();
            break;
        }
    }
    updateTable();
    update();
}

void VeridanMeasurementsHandler::redo()
{
    for (VeridanMeasurementsSegment *item : segments()) {
        if (item->isUndone()) {
            item->redo();
            break;
        }
    }
    updateTable();
    update();
}

void VeridanMeasurementsHandler::clearMeasure()
{
    trace(QStringLiteral("VeridanMeasurementsHandler::clearMeasure"), __LINE__);
    // The list is emptied before the items are deleted, so anything that runs during their
    // destruction finds no dying item in it.
    const QList<SceneItemInterface *> doomed = itemList;
    itemList.clear();
    selection.clear();
    current = nullptr;
    qDeleteAll(doomed);
    deleteConcentricGroups();
    drawingTool = noButton;
    resetMultipleLineCounter();
    updateTable();
}

void VeridanMeasurementsHandler::deleteMeasurementsOfType(int tool)
{
    trace(QStringLiteral("VeridanMeasurementsHandler::deleteMeasurementsOfType"), __LINE__);
    // Goes through a copy, because destroyItem removes entries from itemList. Only an exact id
    // matches, so each multiple line group is deleted by its own number.
    const QList<SceneItemInterface *> list = itemList;
    for (SceneItemInterface *item : list) {
        if (item->toolId() == tool)
            destroyItem(item);
    }
    updateTable();
    update();
}

void VeridanMeasurementsHandler::deleteScene()
{
    trace(QStringLiteral("VeridanMeasurementsHandler::deleteScene"), __LINE__);
    removeFamilyItems();

    gridShown = false;
    crossShown = false;
    deleteRuler();
    deleteRectangle();
    deleteGiant();
    rulerShown = rectangleShown = gaugeShown = false;
    if (imageInformationShown) {
        deleteImageInfo();
        imageInformationShown = false;
    }
    // Items the base points at go first, so that no pointer outlives its item.
    removeVerticalLine();
    removeMeasurementLine();
    removeImageSavedText();
    // The list is only emptied here and not deleted: its items are still in the scene and are
    // freed with the other top-level items below.
    itemList.clear();
    selection.clear();
    current = nullptr;
    deleteConcentricGroups();
    infoGroup = nullptr;

    // Only the top-level items: each takes its children along, and child destructors
    // that free their own children must not see them freed twice.
    const QList<QGraphicsItem *> shared = familyItems();
    QList<QGraphicsItem *> doomed;
    for (QGraphicsItem *item : items(Qt::DescendingOrder)) {
        if (!item->parentItem() && !shared.contains(item))
            doomed.append(item);
    }
    qDeleteAll(doomed);

    resetMultipleLineCounter();
    updateTable();
}

// ---- the measurement table

void VeridanMeasurementsHandler::writeToTable(int row, double value, const QString &tool,
                                              const QString &parameter, const QString &unit)
{
    trace(QStringLiteral("VeridanMeasurementsHandler::writeToTable"), __LINE__);
    MeasurementWindowHost *window = host();
    QTableWidget *table = window ? window->tableWidget() : nullptr;
    if (!table)
        return;
    // The table grows by one row at its end, but the cells go into the row the caller names. With
    // 4 rows before the call, the new row is number 4.
    table->setRowCount(table->rowCount() + 1);
    fillRow(table, row, {tool, parameter, value, unit});
}

void VeridanMeasurementsHandler::fillRow(QTableWidget *table, int row, const MeasurementRow &data)
{
    auto cell = [](const QVariant &content) {
        auto *item = new QTableWidgetItem;
        item->setData(Qt::DisplayRole, content);
        // Without the editable flag the user cannot type into the cells, so the table shows only
        // what was written here.
        item->setFlags(Qt::ItemIsSelectable);
        return item;
    };
    // setItem gives the cell to the table, which frees one that was there before.
    table->setItem(row, 0, cell(data.tool));
    table->setItem(row, 1, cell(data.parameter));
    table->setItem(row, 2, cell(data.value));
    table->setItem(row, 3, cell(data.unit));
}

// Rebuilds the measured part of the table from itemList: first all rows are collected, then they
// are written in one pass. Rows of items come first, each polygon followed by its ratios, then the
// statistics of the line groups and the colour count.
void VeridanMeasurementsHandler::updateTable()
{
    trace(QStringLiteral("VeridanMeasurementsHandler::updateTable"), __LINE__);
    MeasurementWindowHost *window = host();
    QTableWidget *table = window ? window->tableWidget() : nullptr;
    if (!table)
        return;
    // The setting cannot change within one rebuild.
    const VeridanItemsGroup::DecimalsSnapshot decimals;
    QList<MeasurementRow> rows;
    QMap<int, QList<double>> groups;
    QString groupUnit;
    // Runs by index because collectRatioRows needs the polygon's position in the list.
    for (int i = 0; i < itemList.size(); ++i) {
        VeridanMeasurementsSegment *item = asSegment(itemList.at(i));
        if (!item || !item->isVisible() || !item->isLabelVisible())
            continue;
        collectItemRows(item, rows, groups, groupUnit);
        if (dynamic_cast<VeridanPolygonItem *>(item))
            collectRatioRows(i, rows);
    }
    collectStatisticsRows(groups, groupUnit, rows);
    // The objects of the last colour-based count, as a click count shows its marks.
    if (const int counted = countedRectangleCount()) {
        MeasurementRow colourCount;
        colourCount.tool = tr("Color Count");
        colourCount.parameter = tr("Objects");
        colourCount.value = counted;
        colourCount.unit = tr("pcs");
        rows.append(colourCount);
    }

    // The rows below the kept ones are rewritten in one go: growing the table a row at a
    // time costs more than the rows themselves.
    table->setRowCount(tableRow);
    table->setRowCount(tableRow + rows.size());
    for (int i = 0; i < rows.size(); ++i)
        fillRow(table, tableRow + i, rows.at(i));
    MeasurementTableColumns::fit(table);
    // Both calls come after the filling, so the window works with the new rows.
    window->sumCategoryCounts();
    window->streamMeasurementsTable();
}

// Rows marked "ML" are single lengths of a multiple line group. They are not shown themselves but
// gathered under the group number held in the parameter. Text that is no number gives key 0, which
// the statistics skip since they count from 1.
void VeridanMeasurementsHandler::collectItemRows(VeridanMeasurementsSegment *item,
                                                 QList<MeasurementRow> &rows,
                                                 QMap<int, QList<double>> &groups, QString &groupUnit)
{
    for (const MeasurementRow &data : item->getData()) {
        if (data.tool != QLatin1String("ML")) {
            rows.append(data);
            continue;
        }
        groups[data.parameter.toInt()].append(data.value);
        // A zero length has no unit; it must not leave the whole group unitless.
        if (!data.unit.isEmpty())
            groupUnit = data.unit;
    }
}

// Compares the polygon only with later ones, so each pair is looked at once: with polygons at 2, 5
// and 7, the call for 2 takes 5 and 7, and the call for 5 takes only 7. listIndex must be the
// position of a polygon, as updateTable ensures.
void VeridanMeasurementsHandler::collectRatioRows(int listIndex, QList<MeasurementRow> &rows)
{
    auto *polygon = dynamic_cast<VeridanPolygonItem *>(asSegment(itemList.at(listIndex)));
    const QRectF bounds = polygon->path().boundingRect();
    for (int j = listIndex + 1; j < itemList.size(); ++j) {
        auto *other = dynamic_cast<VeridanPolygonItem *>(asSegment(itemList.at(j)));
        if (!other)
            continue;
        // A cheap bounds test first: nesting needs one rectangle inside the other.
        const QRectF otherBounds = other->path().boundingRect();
        const bool nested = (bounds.contains(otherBounds) && polygon->contains(other->path()))
            || (otherBounds.contains(bounds) && other->contains(polygon->path()));
        double percent = 0.0;
        if (!nested || !MeasurementStatistics::areaRatioPercent(polygon->area(), other->area(), percent))
            continue;
        rows.append({polygon->areaLabel() + QLatin1Char('/') + other->areaLabel(), tr("Ratio"), percent,
                     QStringLiteral("%")});
    }
}

void VeridanMeasurementsHandler::collectStatisticsRows(const QMap<int, QList<double>> &groups,
                                                       const QString &unit, QList<MeasurementRow> &rows)
{
    // lastKey needs a map that is not empty.
    if (groups.isEmpty())
        return;
    const int largest = groups.lastKey();
    // Group numbers may have gaps; value() then returns an empty list without adding the key. A
    // group needs two lengths for its statistics: with 3, 1 and 2 lengths in groups 1 to 3, only 1
    // and 3 get their four rows.
    for (int k = 1; k <= largest; ++k) {
        const QList<double> values = groups.value(k);
        if (values.size() < 2)
            continue;
        const MeasurementStatistics::Summary summary = MeasurementStatistics::summarize(values);
        const QString prefix = tr("MD") + QString::number(k) + QLatin1Char('_');
        rows.append({prefix + tr("Min"), tr("Min"), summary.minimum, unit});
        rows.append({prefix + tr("Max"), tr("Max"), summary.maximum, unit});
        rows.append({prefix + tr("Mean"), tr("Mean"), summary.mean, unit});
        rows.append({prefix + tr("SD"), tr("Stddev"), summary.deviation, unit});
    }
}

void VeridanMeasurementsHandler::updateCountingCategories()
{
    const MeasurementWindowHost *window = host();
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    if (window)
        store->beginGroup(window->getCurrentModule());
    // All six names are read once before the loop, and each counting item picks its own by
    // category index.
    QStringList names;
    for (int category = 0; category < 6; ++category)
        names.append(store->value(QStringLiteral("Category/") + QString::number(category)).toString());
    for (VeridanMeasurementsSegment *item : segments()) {
        auto *counting = dynamic_cast<VeridanColorCounting *>(item);
        if (!counting)
            continue;
        const QString name = names.value(counting->getCategoryIndex());
        // A category without a name keeps the letter and name it has.
        if (name.isEmpty())
            continue;
        // The letter is the first character in lower case: the name "Cells" gives "c".
        counting->updateWithNewLetter(name.left(1).toLower());
        counting->setCategoryName(name);
    }
    updateTable();
}

// index is a position in itemList, not a category number. A position out of range or one held by
// another kind of item changes nothing.
void VeridanMeasurementsHandler::renameCountingItem(const QString &name, int index)
{
    if (index < 0 || index >= itemList.size())
        return;
    if (auto *counting = dynamic_cast<VeridanColorCounting *>(asSegment(itemList.at(index)))) {
        counting->setCategoryName(name);
        updateTable();
    }
}

// ---- the still picture

QGraphicsPixmapItem *VeridanMeasurementsHandler::backgroundItem() const
{
    // The picture is expected at the very bottom of the scene. Anything placed below it would be
    // found instead, and the picture methods would then do nothing or change the wrong item.
    const QList<QGraphicsItem *> stack = items(Qt::DescendingOrder);
    return stack.isEmpty() ? nullptr : qgraphicsitem_cast<QGraphicsPixmapItem *>(stack.last());
}

void VeridanMeasurementsHandler::storeBackground()
{
    trace(QStringLiteral("VeridanMeasurementsHandler::storeBackground"), __LINE__);
    QGraphicsPixmapItem *background = backgroundItem();
    if (!background)
        return;
    // A flip lives only in the item's transform, so resetting it shows the stored pixels the right
    // way round again.
    background->setTransform(QTransform());
    // This copy is what blackAndWhite and the brightness change start from, so it has to be taken
    // for each new picture before they are used.
    originalBackground = background->pixmap().toImage();
}

// Works from the stored original and not from the shown picture, so switching on replaces an
// earlier enhancement and switching off discards it. useProcessed then tells
// changeBrightnessAndContrast which of the two images to start from.
void VeridanMeasurementsHandler::blackAndWhite(bool on)
{
    trace(QStringLiteral("VeridanMeasurementsHandler::blackAndWhite"), __LINE__);
    QGraphicsPixmapItem *background = backgroundItem();
    if (!background)
        return;
    if (on) {
        processedBackground = originalBackground.convertToFormat(QImage::Format_Grayscale8);
        background->setPixmap(QPixmap::fromImage(processedBackground));
    } else {
        background->setPixmap(QPixmap::fromImage(originalBackground));
        if (MeasurementWindowHost *window = host())
            window->setEnhanceContrastChecked(false);
    }
    useProcessed = on;
}

// Enhances the picture as it is shown, so a grey picture stays grey and a brightness change
// already applied goes in too. Called with false it does nothing; blackAndWhite(false) is what
// brings the original back.
void VeridanMeasurementsHandler::clahe(bool on)
{
    trace(QStringLiteral("VeridanMeasurementsHandler::clahe"), __LINE__);
    QGraphicsPixmapItem *background = backgroundItem();
    if (!on || !background)
        return;
    // The enhancement reads colour pixels: a grey picture shown goes in as grey colour.
    // The result is kept as 32-bit pixels, so that the brightness and contrast pass reads
    // it as such.
    QImage enhanced;
    try {
        enhanced = ImageEditing::contrastWithClahe(
                       background->pixmap().toImage().convertToFormat(QImage::Format_RGB32))
                       .convertToFormat(QImage::Format_RGB32);
    } catch (const cv::Exception &error) {
        trace(QStringLiteral("VeridanMeasurementsHandler::clahe failed: ") + QString::fromStdString(error.msg),
              __LINE__);
        // The picture, the stored images and the button stay as they were when the enhancement
        // fails or returns nothing.
        return;
    }
    if (enhanced.isNull())
        return;
    background->setPixmap(QPixmap::fromImage(enhanced));
    processedBackground = enhanced;
    useProcessed = true;
    if (MeasurementWindowHost *window = host())
        window->setEnhanceContrastChecked(true);
}

void VeridanMeasurementsHandler::changeBrightnessAndContrast(int brightness, int contrast)
{
    QGraphicsPixmapItem *background = backgroundItem();
    if (!background)
        return;
    // Always from the source: slider moves do not add up.
    const QImage &source = useProcessed ? processedBackground : originalBackground;
    QImage adjusted = BrightnessContrast::applied(source, brightness, contrast);
    // A grey picture stays one byte a pixel: widened to 32 bits for the pixmap it cost eight
    // times its one table pass at every slider step.
    const Qt::ImageConversionFlags flags =
        adjusted.format() == QImage::Format_Grayscale8 ? Qt::NoFormatConversion : Qt::AutoColor;
    background->setPixmap(QPixmap::fromImage(std::move(adjusted), flags));
}

void VeridanMeasurementsHandler::flipBackground(QPointF shift, qreal scaleX, qreal scaleY)
{
    QGraphicsPixmapItem *background = backgroundItem();
    if (!background)
        return;
    QTransform transform = background->transform();
    // Qt applies the later call to a point first: it is mirrored and then shifted back into the
    // picture. With a height of 1000, y = 200 becomes -200 and then 800; a second flip turns 800
    // into 200 again.
    transform.translate(shift.x(), shift.y());
    transform.scale(scaleX, scaleY);
    background->setTransform(transform);
}

void VeridanMeasurementsHandler::horizontalFlip(bool)
{
    trace(QStringLiteral("Flip Scene"), __LINE__);
    // Top and bottom change places; a second call turns it back.
    flipBackground(QPointF(0, sceneRect().height()), 1, -1);
}

void VeridanMeasurementsHandler::verticalFlip(bool)
{
    // Left and right change places.
    flipBackground(QPointF(sceneRect().width(), 0), -1, 1);
}

// Builds the box anew at each call, so changed texts show only after another call. An empty scene
// gets none.
void VeridanMeasurementsHandler::imageInfo()
{
    if (items().isEmpty())
        return;
    removeImageInfo();
    MeasurementWindowHost *window = host();
    const int width = window ? window->pictureWidth() : static_cast<int>(sceneRect().width());
    const MeasurementWindowHost::InfoTexts texts = window ? window->infoTexts() : MeasurementWindowHost::InfoTexts();
    const double lineWidth = sceneData ? sceneData->lineWidth : 2.0;

    // The box is 200 wide and ends at the right edge of the picture: a width of 1280 puts it at x
    // = 1080.
    auto *frame = addRect(width - 200, 3, 200, 43,
                          QPen(QBrush(Qt::lightGray, Qt::SolidPattern), lineWidth, Qt::SolidLine,
                               Qt::RoundCap, Qt::BevelJoin),
                          QBrush(Qt::lightGray, Qt::SolidPattern));
    infoGroup = new QGraphicsItemGroup;
    addItem(infoGroup);
    infoGroup->addToGroup(frame);

    const QString imageName = sceneData ? sceneData->currentImageName : QString();
    const int magnification = sceneData ? sceneData->magnificationIndex : -1;
    const QStringList lines = {
        tr("Title: \t") + imageName + QLatin1Char(' '),
        tr("Resolution: \t") + texts.format + QLatin1Char(' '),
        tr("Device: \t") + texts.device + QLatin1Char(' '),
        magnification == -1 ? tr("Magnification: \t No magnification")
                            : tr("Magnification: \t") + texts.magnification + QLatin1Char(' ')};
    for (int i = 0; i < lines.size(); ++i) {
        QGraphicsSimpleTextItem *text = addSimpleText(lines.at(i));
        // The four lines start at y = 3, 13, 23 and 33, within the frame, which reaches from 3 to
        // 46. A further line would need a higher frame.
        text->setPos(width - 200, 10 * i + 3);
        infoGroup->addToGroup(text);
    }
    // Marks the group as the information box.
    infoGroup->setData(0, 13);
}

void VeridanMeasurementsHandler::deleteImageInfo()
{
    removeImageInfo();
}

void VeridanMeasurementsHandler::removeImageInfo()
{
    // Deleting the group also deletes the frame and the texts in it. Without a box the pointer is
    // null and nothing happens.
    delete infoGroup;
    infoGroup = nullptr;
}

// Both apply with or without a picture shown: the preference is read at start, before
// any picture, and must hold for the labels of the first one.
void VeridanMeasurementsHandler::setBackgroundVisibility(bool on)
{
    // The value is shared by all labels and is an opacity: 70 lets the picture show through and 0
    // hides the background. Nothing is repainted here.
    VeridanMeasurementsSegment::labelBackgroundAlpha = on ? 70 : 0;
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(QStringLiteral("Font&Color/Background Visibility"), on);
}

// Takes the choice from sceneData and leaves the settings alone; without scene data the background
// is off.
void VeridanMeasurementsHandler::updateLabelBackground()
{
    VeridanMeasurementsSegment::labelBackgroundAlpha = sceneData && sceneData->labelBackground ? 70 : 0;
}
