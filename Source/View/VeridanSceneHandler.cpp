/*
 * Turns mouse and key input on a picture into selecting, moving, renaming and deleting measurement
 * items, manages the overlays, and paints grid, crosshair and caption. A press gathers the items
 * near the pointer and settles current and the selection; moves and the release then go to
 * current. Measurements live in itemList, while ruler, rectangle, gauge and calibration line have
 * their own pointers and shown flags. No deleted item may stay in selection, because
 * clearSelectedItems calls into each entry. The grid offset and drag state are shared by all
 * scenes.
 */
#include "View/VeridanSceneHandler.h"

#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "View/AdjustableLineInterface.h"
#include "View/AnnotationItemInterface.h"
#include "View/CalibratedItemInterface.h"
#include "View/ColorCountingItemInterface.h"
#include "View/MeasurementSettings.h"
#include "View/NumberedItemInterface.h"
#include "View/PictureWindowHost.h"
#include "View/PlacedOverlayInterface.h"
#include "View/ReadableLabelFont.h"
#include "View/RectangleOverlayInterface.h"
#include "View/RulerOverlayInterface.h"
#include "View/SceneItemInterface.h"
#include "View/SceneOverlayLayout.h"
#include "View/SceneServices.h"
#include "View/SelectionFrameInterface.h"

#include <QAction>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The value under this key is the offset from the default centre, not the centre itself.
const char gridCenterKey[] = "gridCenterSavedPosition";
const char overlayColourKey[] = "Font&Color/Color of Overlay Patterns";
const int messageDurationMs = 1200;
// Initial capacity of the three grid vectors; a grid with more lines still works, the vectors then
// grow.
const int gridReserve = 2000;

void trace(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

// The grid centre offset is read once, at first use, and written back by every scene's
// destructor; the drag state is shared by all picture scenes.
struct GridDragState
{
    QPointF offset;
    bool dragging = false;
    QPointF lastPosition;
};

// The lambda runs on the first call, so the settings are read when a scene first needs the grid
// and not while the program loads. Later calls return the same object.
GridDragState &gridState()
{
    static GridDragState state = [] {
        GridDragState initial;
        initial.offset = VeridanSceneHandler::readGridCenter();
        return initial;
    }();
    return state;
}

} // namespace

// The parent is also kept as mainWindow and cast to PictureWindowHost where window functions are
// needed, so a parent without that interface is allowed. data may be null: the methods that use it
// check first or fall back to defaults.
VeridanSceneHandler::VeridanSceneHandler(QObject *parent, MeasurementSettings *data)
    : QGraphicsScene(parent), messageTimer(new QTimer(this)), sceneData(data), mainWindow(parent)
{
    connect(messageTimer, &QTimer::timeout, this, &VeridanSceneHandler::removeImageSavedText);
    gridLines.reserve(gridReserve);
    gridColumns.reserve(gridReserve);
    gridRows.reserve(gridReserve);
}

VeridanSceneHandler::~VeridanSceneHandler()
{
    trace(QStringLiteral("VeridanSceneHandler::~VeridanSceneHandler"), "VeridanSceneHandler", __LINE__);
    // The offset is shared, so whichever scene is destroyed last writes the final value.
    saveGridCenter(gridCenterOffset());
    removeMeasurementLine();
    removeImageSavedText();
    // The shared markers outlive every scene.
    removeHighlightMarkers();
    // Only the lists are emptied here. The items are still in the scene, and the QGraphicsScene
    // destructor deletes them.
    selection.clear();
    itemList.clear();
    current = nullptr;
    tableRow = 0;
    messageTimer->stop();
}

// Only logs; the list passed in is not used.
void VeridanSceneHandler::updateCategoryList(QStringList)
{
    trace(QStringLiteral("VeridanSceneHandler::updateCategoryList"), "VeridanSceneHandler", __LINE__);
}

// Maps a hit shape to the measurement it is a direct child of. Null for a null hit, for an item
// without a parent such as the picture, and for a parent that is no measurement.
SceneItemInterface *VeridanSceneHandler::segmentOf(const QGraphicsItem *hit)
{
    return hit ? dynamic_cast<SceneItemInterface *>(hit->parentItem()) : nullptr;
}

// Tool ids that the Delete key and the Delete menu entries leave alone. 17 still gets a reset
// entry, because rightPress tests it before calling this.
bool VeridanSceneHandler::isOverlayTool(int toolId)
{
    return toolId == 0 || toolId == 2 || toolId == 3 || toolId == 17 || toolId == 20;
}

// ---- keys

void VeridanSceneHandler::keyPressEvent(QKeyEvent *event)
{
    trace(QStringLiteral("VeridanSceneHandler::keyPressEvent"), "VeridanSceneHandler", __LINE__);
    if (event->key() == Qt::Key_Control)
        ctrlHeld = true;
    // The base class still gets the key, so an item with the keyboard focus can react to it.
    QGraphicsScene::keyPressEvent(event);
}

void VeridanSceneHandler::keyReleaseEvent(QKeyEvent *event)
{
    trace(QStringLiteral("VeridanSceneHandler::keyReleaseEvent %1").arg(event->key()),
          "VeridanSceneHandler", __LINE__);
    if (event->key() == Qt::Key_Control)
        ctrlHeld = false;
    // Overlays and calibration items can become current but belong to the scene's own
    // pointers, not to the item list: Delete leaves them alone. Later items keep their numbers.
    if (event->key() == Qt::Key_Delete && current && !selection.isEmpty()
        && !isOverlayTool(current->toolId()) && itemList.contains(current)) {
        // The local copy keeps the address after current is cleared. The table is updated last,
        // when the item has left itemList.
        SceneItemInterface *item = current;
        current = nullptr;
        removeAndDelete(item);
        updateTable();
    }
    QGraphicsScene::keyReleaseEvent(event);
}

// ---- mouse

QList<QGraphicsItem *> VeridanSceneHandler::hitList(const QPointF &p, bool *anythingHit) const
{
    // Searches a square of 10 scene units around the point, so a press at (100, 50) covers 95 to
    // 105 by 45 to 55 and thin lines can be caught without hitting them exactly. anythingHit is
    // taken before the filtering below: a press on the bare picture gives true with an empty list,
    // a press beside everything gives false.
    QList<QGraphicsItem *> hits = items(QRectF(p.x() - 5, p.y() - 5, 10, 10),
                                        Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    *anythingHit = !hits.isEmpty();
    // A measurement item takes part through its children, never as the group itself.
    for (int i = hits.size() - 1; i >= 0; --i) {
        // Walking backwards keeps the indices still to be visited valid after a removal.
        if (dynamic_cast<SceneItemInterface *>(hits.at(i)))
            hits.removeAt(i);
    }
    // The lowest entry is the picture, unless no picture lies under the press.
    if (!hits.isEmpty() && !segmentOf(hits.last()))
        hits.removeLast();
    // Topmost first. A press on a label over the picture finds label, group and picture; the group
    // and the picture are dropped, and the label remains.
    return hits;
}

// Entry point for both buttons. A press that hits no item at all ends a grid drag but leaves
// current and the selection as they were.
void VeridanSceneHandler::mousePress(QGraphicsSceneMouseEvent *event)
{
    trace(QStringLiteral("VeridanSceneHandler::mousePress"), "VeridanSceneHandler", __LINE__);
    gridState().dragging = false;
    bool anythingHit = false;
    const QList<QGraphicsItem *> hits = hitList(event->scenePos(), &anythingHit);
    if (!anythingHit)
        return;
    current = nullptr;
    // Counted before the selection is cleared, so that startGridDrag can tell a click that merely
    // deselects from one that may move the grid.
    const int selectedBefore = selection.size();
    if (event->button() == Qt::RightButton)
        rightPress(event, hits);
    else
        leftPress(event, hits, selectedBefore);
}

// Tries the cases in a fixed order: bare picture, an item already selected, a menu when
// differently named items overlap, and last the topmost item. hits comes from hitList and is
// ordered from top to bottom.
void VeridanSceneHandler::leftPress(QGraphicsSceneMouseEvent *event, QList<QGraphicsItem *> hits,
                                    int selectedBefore)
{
    const QPointF p = event->scenePos();
    trace(QStringLiteral("found something"), "VeridanSceneHandler", __LINE__);
    if (hits.isEmpty()) {
        trace(QStringLiteral("NO CURRENT ITEM"), "VeridanSceneHandler", __LINE__);
        clearSelectedItems();
        drawingTool = noDrawingTool;
        startGridDrag(event, selectedBefore);
        return;
    }
    // A selected item keeps its selection and takes the press, even under another item.
    for (QGraphicsItem *hit : hits) {
        SceneItemInterface *segment = segmentOf(hit);
        if (segment && selection.contains(segment)) {
            trace(QStringLiteral("FOUND ONE"), "VeridanSceneHandler", __LINE__);
            // The selection is not empty here, so the grid could not be dragged and startGridDrag
            // is not called.
            current = segment;
            current->mousePress(p);
            return;
        }
    }
    // Two shapes of one measurement, such as its line and its label, share a name and open no
    // menu.
    if (hits.size() >= 2 && namesDiffer(hits)) {
        trace(QStringLiteral("found 3"), "VeridanSceneHandler", __LINE__);
        clearSelectedItems();
        // A choice selects the item but leaves current null, so this press moves nothing. The next
        // press on the item finds it in the selection and makes it current.
        if (chooseFromSelectMenu(hits, event->screenPos())) {
            trace(QStringLiteral("found 5"), "VeridanSceneHandler", __LINE__);
            drawingTool = noDrawingTool;
            return;
        }
    }
    // Reached when the names agree or the menu was dismissed.
    clearSelectedItems();
    // Null when the topmost hit belongs to no measurement, for example the scale bar, which is a
    // plain item without a parent.
    current = segmentOf(hits.first());
    if (current) {
        trace(QStringLiteral("found 8"), "VeridanSceneHandler", __LINE__);
        selection.append(current);
        current->setSelected();
        current->mousePress(p);
    } else {
        trace(QStringLiteral("found 9"), "VeridanSceneHandler", __LINE__);
        drawingTool = noDrawingTool;
    }
    // After a hit on a measurement the selection is no longer empty and this does nothing. It
    // matters for hits such as the scale bar, where the grid may still be dragged.
    startGridDrag(event, selectedBefore);
}

// Decides whether leftPress asks the user. hits must not be empty. A topmost hit outside any
// measurement counts as different, while such hits further down are skipped.
bool VeridanSceneHandler::namesDiffer(const QList<QGraphicsItem *> &hits) const
{
    SceneItemInterface *first = segmentOf(hits.first());
    if (!first)
        return true;
    const QString name = first->getName();
    for (QGraphicsItem *hit : hits) {
        SceneItemInterface *segment = segmentOf(hit);
        if (segment && segment->getName() != name)
            return true;
    }
    return false;
}

// Offers one entry per name and selects the chosen item. names and candidates grow together, so
// the menu index is also the index of the item: hits named A, A, B give the entries A and B, and
// index 1 picks B. The return value is false when nothing was chosen, and the selection is then
// unchanged.
bool VeridanSceneHandler::chooseFromSelectMenu(const QList<QGraphicsItem *> &hits,
                                               const QPointF &screenPos)
{
    QList<SceneItemInterface *> candidates;
    QStringList names;
    for (QGraphicsItem *hit : hits) {
        SceneItemInterface *segment = segmentOf(hit);
        if (!segment)
            continue;
        const QString name = segment->getName();
        // Where several hits share a name, the topmost one stands for them.
        if (names.contains(name))
            continue;
        names.append(name);
        candidates.append(segment);
    }
    QStringList texts;
    for (const QString &name : qAsConst(names))
        texts.append(tr("Select") + QStringLiteral("= ") + name);
    const int chosen = runMenu(texts, screenPos);
    if (chosen < 0)
        return false;
    SceneItemInterface *segment = candidates.at(chosen);
    segment->setSelected();
    selection.append(segment);
    return true;
}

// Starts a drag only with the grid shown, the left button, and nothing selected either before or
// after the press. The press position becomes the reference for the first step in mouseMove.
void VeridanSceneHandler::startGridDrag(QGraphicsSceneMouseEvent *event, int selectedBefore)
{
    if (gridShown && selectedBefore == 0 && selection.isEmpty()
        && event->button() == Qt::LeftButton) {
        trace(QStringLiteral("isGridEnabled"), "VeridanSceneHandler", __LINE__);
        gridState().dragging = true;
        gridState().lastPosition = event->scenePos();
    }
}

// Picks one target, a selected item before any other, and shows the menu for its kind. current
// stays null, so a right press drags no item.
void VeridanSceneHandler::rightPress(QGraphicsSceneMouseEvent *event,
                                     const QList<QGraphicsItem *> &hits)
{
    trace(QStringLiteral("e->button() == Qt::RightButton"), "VeridanSceneHandler", __LINE__);
    // The zoom menu of the full screen view comes first; the menu of the item below can still
    // follow it.
    if (auto *host = dynamic_cast<PictureWindowHost *>(mainWindow)) {
        if (host->isFullScreenView())
            host->showZoomMenu();
    }
    // While the calibration line is shown, items have no context menu.
    if (calibrationLinesShown || hits.isEmpty())
        return;

    SceneItemInterface *target = nullptr;
    for (QGraphicsItem *hit : hits) {
        SceneItemInterface *segment = segmentOf(hit);
        if (segment && selection.contains(segment)) {
            target = segment;
            break;
        }
    }
    // Otherwise the lowest item above the picture.
    for (int i = hits.size() - 1; !target && i >= 0; --i)
        target = segmentOf(hits.at(i));
    if (!target)
        return;

    const int toolId = target->toolId();
    const QPointF screenPos = event->screenPos();
    // Has to come before the isOverlayTool test, which is also true for 17 and would leave the
    // rectangle without a menu.
    if (toolId == 17) {
        if (runMenu({tr("Reset Rectangle")}, screenPos) == 0) {
            if (auto *overlay = dynamic_cast<RectangleOverlayInterface *>(target))
                overlay->resetStoredPosition();
            if (auto *host = dynamic_cast<PictureWindowHost *>(mainWindow))
                host->resetRectangle();
        }
    } else if (isOverlayTool(toolId)) {
        // no menu
    } else if (toolId == 18) {
        // Handled ahead of the interface tests below, so that Delete acts on the clicked mark and
        // not on the whole counting item.
        if (runMenu({tr("Delete")}, screenPos) == 0)
            deleteColorCountMark(target, hits);
    } else if (dynamic_cast<NumberedItemInterface *>(target)) {
        if (runMenu({tr("Delete")}, screenPos) == 0)
            deleteThroughMenu(target);
    } else if (dynamic_cast<AnnotationItemInterface *>(target)) {
        const int chosen = runMenu({tr("Delete"), tr("Rename")}, screenPos);
        if (chosen == 0)
            deleteThroughMenu(target);
        else if (chosen == 1)
            renameAnnotation(target);
    }
    // Also reached when the menu was dismissed.
    drawingTool = noDrawingTool;
}

// Deletes the clicked mark of a counting item, or the whole item when relabelMarks returns true.
// Nothing happens if the topmost shape of the target under the pointer is not a text item.
void VeridanSceneHandler::deleteColorCountMark(SceneItemInterface *target,
                                               const QList<QGraphicsItem *> &hits)
{
    auto *counting = dynamic_cast<ColorCountingItemInterface *>(target);
    if (!counting || !itemList.contains(target))
        return;
    QGraphicsItem *clicked = nullptr;
    for (QGraphicsItem *hit : hits) {
        if (segmentOf(hit) == target) {
            clicked = hit;
            break;
        }
    }
    auto *mark = qgraphicsitem_cast<QGraphicsTextItem *>(clicked);
    if (!mark)
        return;
    // relabelMarks gets the mark while it still exists. The mark is a child of the item and is
    // destroyed along with it, so just one of the two is deleted here.
    if (counting->relabelMarks(mark))
        removeAndDelete(target);
    else
        delete mark;
    updateTable();
}

// Deletes an item and renumbers those after it in itemList, unlike the Delete key. With three
// items of one tool, deleting the second calls decrementIndex once, on the third. An item that is
// not in itemList is left alone.
void VeridanSceneHandler::deleteThroughMenu(SceneItemInterface *target)
{
    const int index = itemList.indexOf(target);
    if (index < 0)
        return;
    // Later items of the same tool close the gap in their numbering.
    for (int i = index + 1; i < itemList.size(); ++i) {
        SceneItemInterface *item = itemList.at(i);
        if (item->toolId() != target->toolId())
            continue;
        if (auto *numbered = dynamic_cast<NumberedItemInterface *>(item))
            numbered->decrementIndex();
    }
    removeAndDelete(target);
    updateTable();
}

// Lets the user edit the text of an annotation. Without installed services there is no dialog and
// nothing changes.
void VeridanSceneHandler::renameAnnotation(SceneItemInterface *target)
{
    auto *annotation = dynamic_cast<AnnotationItemInterface *>(target);
    SceneServices *services = SceneServices::current();
    if (!annotation || !services)
        return;
    QString text;
    annotation->getAnnotationText(text);
    // The dialog runs an event loop: an undo, a clear or another picture may delete the
    // item meanwhile, so it is looked up again afterwards.
    QObject *object = dynamic_cast<QObject *>(target);
    // Becomes null when the object is destroyed. For an item that is no QObject the pointer is
    // null from the start, and only the itemList lookup below can tell whether it still exists.
    const QPointer<QObject> alive = object;
    // text is passed by reference: it goes in as the present text and comes back edited.
    const bool accepted = services->askAnnotationText(text);
    // The list lookup alone could be fooled by a new item created at the address of a deleted one,
    // which is why the guarded pointer is asked as well. target is only compared here, not
    // dereferenced, until both tests have passed.
    if (accepted && (!object || alive) && itemList.contains(target))
        annotation->setAnnotationText(text);
    updateTable();
}

// The common end of the deletions of single items. It does not refresh the table, so callers do
// that afterwards.
void VeridanSceneHandler::removeAndDelete(SceneItemInterface *item)
{
    // Runs first, while the item is still alive and listed.
    updateConcentricCircles(item);
    selection.removeOne(item);
    itemList.removeOne(item);
    if (current == item)
        current = nullptr;
    // The QGraphicsItem destructor takes the item out of its scene, so no removeItem is needed.
    delete item;
}

// Shows the texts as a menu at a screen position and blocks until it closes. Returns the index of
// the chosen text, counted from 0, or -1 when the menu was dismissed.
int VeridanSceneHandler::runMenu(const QStringList &texts, const QPointF &screenPos)
{
    QMenu menu;
    QList<QAction *> actions;
    for (const QString &text : texts) {
        actions.append(new QAction(text, this));
        menu.addAction(actions.last());
    }
    QAction *chosen = menu.exec(screenPos.toPoint());
    // exec gives null without a choice, and null is not in the list, which yields -1. The index
    // must be taken before the actions are deleted.
    const int index = actions.indexOf(chosen);
    qDeleteAll(actions);
    return index;
}

void VeridanSceneHandler::mouseMove(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->scenePos();
    // When moveConcentricCircles returns true it has dealt with the move, and the current item
    // does not get it as well.
    if (current && !moveConcentricCircles(p))
        current->mouseMove(p);
    GridDragState &grid = gridState();
    if (grid.dragging) {
        trace(QStringLiteral("changePositionUpdated"), "VeridanSceneHandler", __LINE__);
        // Adds just the step since the last event. A press at (100, 100) followed by moves to
        // (110, 95) and (112, 95) adds (10, -5) and then (2, 0). The sum is not limited here;
        // gridCentre keeps the drawn centre inside the scene.
        grid.offset += p - grid.lastPosition;
        grid.lastPosition = p;
    }
}

void VeridanSceneHandler::mouseRelease(QGraphicsSceneMouseEvent *event)
{
    trace(QStringLiteral("VeridanSceneHandler::mouseRelease GRID ENDED"), "VeridanSceneHandler", __LINE__);
    gridState().dragging = false;
    // current stays set after the release, because the Delete key acts on it.
    if (current)
        current->mouseRelease(event->scenePos());
    // This menu opens on the release, so it can follow an item menu that the press has shown.
    if (gridShown && event->button() == Qt::RightButton) {
        if (runMenu({tr("Reset Grid")}, event->screenPos()) == 0)
            gridState().offset = QPointF(0, 0);
    }
}

// ---- selection and items

void VeridanSceneHandler::clearSelectedItems()
{
    trace(QStringLiteral("VeridanSceneHandler::clearSelectedItems"), "VeridanSceneHandler", __LINE__);
    // While a drawing tool is active, current survives the clearing. Callers that delete an item
    // therefore have to reset current themselves.
    if (drawingTool == noDrawingTool)
        current = nullptr;
    for (SceneItemInterface *item : qAsConst(selection)) {
        // Calls into every selected item, so all of them must still exist at this point.
        item->setDeselected();
        if (auto *framed = dynamic_cast<SelectionFrameInterface *>(item))
            framed->hideBoundingRect();
    }
    selection.clear();
}

void VeridanSceneHandler::clearAllItems()
{
    trace(QStringLiteral("VeridanSceneHandler::clearAllItems"), "VeridanSceneHandler", __LINE__);
    // The ruler, the rectangle, the gauge and the calibration line are not in itemList and survive
    // this.
    if (!itemList.isEmpty()) {
        removeHighlightMarkers();
        // The list is emptied before the items are destroyed, so code that runs during their
        // destruction finds no half-deleted entries in it.
        const QList<SceneItemInterface *> doomed = itemList;
        itemList.clear();
        qDeleteAll(doomed);
    }
    removeImageSavedText();
    concentricGroups.clear();
    // Emptied without calling setDeselected, because the entries may point to items that were just
    // deleted.
    selection.clear();
    itemList.clear();
    tableRow = 0;
    current = nullptr;
    drawingTool = noDrawingTool;
    resetMultipleLineCounter();
    trace(QStringLiteral("VeridanSceneHandler::clearAllItems end"), "VeridanSceneHandler", __LINE__);
}

// Takes the shared markers out of this scene so that its destructor does not delete them. Does
// nothing unless this scene has shown them.
void VeridanSceneHandler::removeHighlightMarkers()
{
    if (!highlightMarkersShown)
        return;
    if (SceneServices *services = SceneServices::current()) {
        for (QGraphicsItem *marker : services->highlightMarkers()) {
            // The markers are shared, so one of them may be in another scene at the moment; that
            // one stays there.
            if (marker && marker->scene() == this)
                removeItem(marker);
        }
    }
    highlightMarkersShown = false;
}

void VeridanSceneHandler::setCurrentRow(int row)
{
    trace(QStringLiteral("VeridanSceneHandler::setCurrentRow %1").arg(row), "VeridanSceneHandler", __LINE__);
    // A negative row, as for no selection, keeps the previous row.
    if (row >= 0)
        tableRow = row;
}

// ---- messages

void VeridanSceneHandler::showImageSavedText(const QString &text)
{
    // A message still on display wins: a new text is dropped, and the running time is not
    // extended.
    if (messageItem)
        return;
    trace(QStringLiteral("VeridanSceneHandler::showImageSavedText"), "VeridanSceneHandler", __LINE__);
    messageItem = new QGraphicsTextItem;
    addItem(messageItem);
    messageItem->setFont(QFont(QStringLiteral("Calibri"), 30, 20));
    messageItem->setHtml(QStringLiteral("<div style='background-color: rgba(231,231,231,")
                         + QStringLiteral("70")
                         + QStringLiteral(");color:black;align='center';padding:30px;'>") + text
                         + QStringLiteral("</div>"));
    // Measured after the font and the text are set, since both determine the size.
    const QRectF bounds = messageItem->boundingRect();
    // Centres the message horizontally. In a scene 1000 wide, a text with left edge 0 and width
    // 200 is placed at x = 400.
    messageItem->setPos(width() / 2 - (bounds.left() + bounds.width() / 2), 30);
    messageTimer->start(messageDurationMs);
}

void VeridanSceneHandler::removeImageSavedText()
{
    // The timer repeats, so without this it would call here again every 1200 ms. Calling without a
    // message is allowed, as the destructor does.
    messageTimer->stop();
    if (messageItem) {
        removeItem(messageItem);
        delete messageItem;
        // Null is what allows showImageSavedText to show the next message.
        messageItem = nullptr;
    }
}

// ---- restyling the selection

QFont VeridanSceneHandler::labelFont() const
{
    // The font for new overlays, adapted to the zoom. Without scene data it starts from the
    // default QFont.
    return ReadableLabelFont::atZoom(sceneData ? sceneData->itemFont : QFont(), fittingZoom);
}

// Changes the selected items only; the font is not written back to the scene data here.
void VeridanSceneHandler::updateFont(const QFont &font)
{
    const QFont readable = ReadableLabelFont::atZoom(font, fittingZoom);
    for (SceneItemInterface *item : qAsConst(selection))
        item->setItemFont(readable);
}

void VeridanSceneHandler::updateFontColor(const QBrush &brush)
{
    for (SceneItemInterface *item : qAsConst(selection))
        item->setLabelBrush(brush);
}

void VeridanSceneHandler::updateItemColor(const QColor &colour)
{
    trace(QStringLiteral("VeridanSceneHandler::updateItemColor"), "VeridanSceneHandler", __LINE__);
    {
        // The colour is stored even when nothing is selected. The inner block closes the settings
        // before the items are touched.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        VeridanCustom::storeValue(*store, QStringLiteral("Font&Color/Item Color"), colour);
    }
    // Overlays take their colour from updateColorsForOverlayPatterns.
    for (SceneItemInterface *item : qAsConst(selection)) {
        const int toolId = item->toolId();
        if (toolId == 20 || toolId == 17 || toolId == 0)
            break;
        // Starts from the item's own pen, so width and style are kept.
        QPen pen = item->itemPen();
        pen.setColor(colour);
        item->setItemColor(pen);
    }
}

void VeridanSceneHandler::updateItemThickness(float width)
{
    for (SceneItemInterface *item : qAsConst(selection)) {
        QPen pen = item->itemPen();
        // The fraction is cut off: 2.7 becomes 2, and 0.5 becomes 0, which Qt draws as a line one
        // pixel wide at any zoom.
        pen.setWidth(static_cast<int>(width));
        item->setItemColor(pen);
    }
}

// ---- overlays

void VeridanSceneHandler::forgetOverlay(SceneItemInterface *overlay)
{
    // Must run while the overlay still exists, because it may be selected and is then told to
    // deselect.
    clearSelectedItems();
    selection.removeAll(overlay);
    // Needed for the case of an active drawing tool, where clearSelectedItems leaves current
    // alone.
    if (current == overlay)
        current = nullptr;
}

// The ruler is first forgotten by selection and current, then deleted. With the pointer null and
// the flag false, the next drawRuler creates a new one. The rectangle and the gauge follow the
// same steps.
void VeridanSceneHandler::deleteRuler()
{
    if (!rulerShown)
        return;
    forgetOverlay(ruler);
    delete ruler;
    ruler = nullptr;
    rulerShown = false;
}

void VeridanSceneHandler::deleteRectangle()
{
    if (!rectangleShown)
        return;
    forgetOverlay(rectangle);
    delete rectangle;
    rectangle = nullptr;
    rectangleShown = false;
}

void VeridanSceneHandler::deleteGiant()
{
    if (!gaugeShown)
        return;
    forgetOverlay(gauge);
    delete gauge;
    gauge = nullptr;
    gaugeShown = false;
}

void VeridanSceneHandler::removeVerticalLine()
{
    if (!calibrationLinesShown)
        return;
    // The handle is null when no services were installed as the line was added. Forgetting and
    // deleting null does no harm.
    forgetOverlay(calibrationHandle);
    delete calibrationHandle;
    calibrationHandle = nullptr;
    // A plain graphics item that cannot be in the selection, so it is deleted directly.
    delete calibrationLine;
    calibrationLine = nullptr;
    calibrationLinesShown = false;
    trace(QStringLiteral("VeridanSceneHandler::removeVerticalLine end"), "VeridanSceneHandler", __LINE__);
}

// Removes the bar and its label, each only if it is in this scene; otherwise it is left alone and
// that is logged. The flag is cleared in both cases.
void VeridanSceneHandler::removeMeasurementLine()
{
    if (!scaleBarShown)
        return;
    if (scaleBar && scaleBar->scene() == this) {
        delete scaleBar;
        scaleBar = nullptr;
    } else {
        trace(QStringLiteral("Line item is not in the scene."), "VeridanSceneHandler", __LINE__);
    }
    if (scaleBarLabel && scaleBarLabel->scene() == this) {
        delete scaleBarLabel;
        scaleBarLabel = nullptr;
    } else {
        trace(QStringLiteral("Text item is not in the scene."), "VeridanSceneHandler", __LINE__);
    }
    scaleBarShown = false;
    trace(QStringLiteral("VeridanSceneHandler::removeMeasurementLine end"), "VeridanSceneHandler", __LINE__);
}

QPointF VeridanSceneHandler::gridCenterOffset()
{
    return gridState().offset;
}

// Applies to all scenes at once. The settings get the value later, when a scene is destroyed.
void VeridanSceneHandler::setGridCenterOffset(const QPointF &offset)
{
    gridState().offset = offset;
}

bool VeridanSceneHandler::isGridDragging()
{
    return gridState().dragging;
}

void VeridanSceneHandler::resetGridCenter()
{
    gridState().offset = QPointF(0, 0);
}

// Writes the given offset to the settings without changing the one in use.
void VeridanSceneHandler::saveGridCenter(const QPointF &offset)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    VeridanCustom::storeValue(*store, QLatin1String(gridCenterKey), offset);
}

// Gives no offset when the value is missing or is not a point. It must not use gridState, because
// gridState calls it during its own initialisation.
QPointF VeridanSceneHandler::readGridCenter()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const QVariant stored = store->value(QLatin1String(gridCenterKey));
    return stored.canConvert<QPointF>() ? stored.toPointF() : QPointF(0, 0);
}

// Opens the settings on each call. A missing or non-numeric entry counts as index 0.
QString VeridanSceneHandler::cameraLensSuffix()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return SceneOverlayLayout::lensSuffix(store->value(QStringLiteral("Camera Lens"), 0).toInt());
}

// ---- item overlays

QPen VeridanSceneHandler::overlayPen() const
{
    // Falls back to red and width 1 without scene data. The width is in scene units until a caller
    // makes the pen cosmetic, as drawForeground does.
    QPen pen(QBrush(sceneData ? sceneData->overlayColor : QColor(Qt::red)),
             sceneData ? sceneData->lineWidth : 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

// Called each time an overlay is drawn, so an existing overlay gets a changed unit or calibration
// too.
void VeridanSceneHandler::calibrateOverlay(SceneItemInterface *overlay) const
{
    auto *calibrated = dynamic_cast<CalibratedItemInterface *>(overlay);
    if (calibrated && sceneData)
        calibrated->setCalibration(sceneData->unit, sceneData->calibration);
}

// Creates the ruler on the first call; later calls just calibrate and render it again. If
// services, scene data or the ruler itself are not available, the flag stays false and the next
// call tries again.
void VeridanSceneHandler::drawRuler()
{
    if (!rulerShown) {
        SceneServices *services = SceneServices::current();
        if (!services || !sceneData)
            return;
        ruler = services->createRulerOverlay(overlayPen(), labelFont(), sceneData->itemBrush, this);
        if (!ruler)
            return;
        rulerShown = true;
    }
    calibrateOverlay(ruler);
    if (auto *drawn = dynamic_cast<RulerOverlayInterface *>(ruler))
        drawn->renderScene();
}

// Creates the rectangle when needed and passes it the given corners on every call, including when
// it already exists.
void VeridanSceneHandler::createRectangle(double x1, double y1, double x2, double y2)
{
    trace(QStringLiteral("VeridanSceneHandler::createRectangle"), "VeridanSceneHandler", __LINE__);
    if (!rectangleShown) {
        SceneServices *services = SceneServices::current();
        if (!services || !sceneData)
            return;
        rectangle = services->createRectangleOverlay(overlayPen(), labelFont(),
                                                     sceneData->itemBrush, this);
        if (!rectangle)
            return;
        rectangleShown = true;
    }
    calibrateOverlay(rectangle);
    if (auto *placed = dynamic_cast<PlacedOverlayInterface *>(rectangle))
        placed->renderScene(x1, y1, x2, y2);
    trace(QStringLiteral("VeridanSceneHandler::createRectangle end"), "VeridanSceneHandler", __LINE__);
}

// Works like createRectangle, for the gauge.
void VeridanSceneHandler::createGiant(double x1, double y1, double x2, double y2)
{
    if (!gaugeShown) {
        SceneServices *services = SceneServices::current();
        if (!services || !sceneData)
            return;
        gauge = services->createGaugeOverlay(overlayPen(), labelFont(), sceneData->itemBrush, this);
        if (!gauge)
            return;
        gaugeShown = true;
    }
    calibrateOverlay(gauge);
    if (auto *placed = dynamic_cast<PlacedOverlayInterface *>(gauge))
        placed->renderScene(x1, y1, x2, y2);
}

// Asks the overlay about its label, not its outline. Without a rectangle, or with one that cannot
// answer, every point counts as inside.
bool VeridanSceneHandler::pointInRectangle(const QPointF &point) const
{
    if (!rectangleShown)
        return true;
    auto *overlay = dynamic_cast<RectangleOverlayInterface *>(rectangle);
    return !overlay || overlay->labelContains(point);
}

// Adds a fixed line down the middle and, if services are installed, a draggable handle. The middle
// is cut to a whole number: in a scene 641 wide it lies at x = 320.
void VeridanSceneHandler::addVerticalLine()
{
    trace(QStringLiteral("VeridanSceneHandler::addVerticalLine"), "VeridanSceneHandler", __LINE__);
    if (calibrationLinesShown || !sceneData)
        return;
    const int middle = static_cast<int>(width() / 2);
    const int bottom = static_cast<int>(height());
    calibrationLine = new QGraphicsLineItem(middle, 0, middle, bottom);
    calibrationLine->setPen(QPen(QBrush(sceneData->overlayColor), 4, Qt::SolidLine, Qt::SquareCap,
                                 Qt::BevelJoin));
    addItem(calibrationLine);
    if (SceneServices *services = SceneServices::current()) {
        const QPen handlePen(QBrush(sceneData->overlayColor), sceneData->lineWidth + 2,
                             Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        calibrationHandle = services->createAdjustableLine(handlePen, labelFont(),
                                                           sceneData->itemBrush, 1, this);
    }
    // Set even when there is no handle, so that removeVerticalLine still removes the fixed line.
    calibrationLinesShown = true;
}

// Half the scene height stands in when there is no handle to ask.
double VeridanSceneHandler::getVerticalLinePosition() const
{
    auto *handle = dynamic_cast<AdjustableLineInterface *>(calibrationHandle);
    if (calibrationLinesShown && handle)
        return handle->verticalPosition();
    return height() / 2;
}

void VeridanSceneHandler::displayMeasurementLine()
{
    if (!sceneData)
        return;
    trace(QStringLiteral("VeridanSceneHandler::displayMeasurementLine %1 %2")
              .arg(sceneData->calibration).arg(sceneData->unit),
          "VeridanSceneHandler", __LINE__);
    const SceneOverlayLayout::ScaleBar bar =
        SceneOverlayLayout::scaleBar(sceneData->calibration, sceneData->unit, width());
    // Nothing has been created yet, so the flag stays as it was.
    if (!bar.valid) {
        trace(QStringLiteral("No scale bar for the calibration %1").arg(sceneData->calibration),
              "VeridanSceneHandler", __LINE__);
        return;
    }
    trace(QStringLiteral("%1").arg(sceneData->calibration * 400), "VeridanSceneHandler", __LINE__);
    scaleBar = new QGraphicsRectItem(SceneOverlayLayout::scaleBarRect(width(), height(), bar.length));
    // An outline would make the bar longer than its computed length.
    scaleBar->setPen(Qt::NoPen);
    scaleBar->setBrush(QBrush(sceneData->overlayColor));
    addItem(scaleBar);
    scaleBarLabel = new QGraphicsTextItem;
    scaleBarLabel->setFont(QFont(QStringLiteral("Calibri"), 28, 70));
    scaleBarLabel->setHtml(SceneOverlayLayout::scaleBarHtml(bar));
    scaleBarLabel->setPos(SceneOverlayLayout::scaleBarLabelPosition(
        static_cast<int>(width()), static_cast<int>(height()), bar.length));
    addItem(scaleBarLabel);
    scaleBarShown = true;
}

// Stores the colour for overlays created later and for the painted grid and crosshair, recolours
// the overlays now shown, and saves it in the settings.
void VeridanSceneHandler::updateColorsForOverlayPatterns(const QColor &colour)
{
    trace(QStringLiteral("VeridanSceneHandler::updateColorsForOverlayPatterns %1").arg(colour.name()),
          "VeridanSceneHandler", __LINE__);
    if (sceneData)
        sceneData->overlayColor = colour;
    const auto recolour = [&colour](SceneItemInterface *overlay) {
        QPen pen = overlay->itemPen();
        pen.setColor(colour);
        // Keeps the line width constant on screen at any zoom.
        pen.setCosmetic(true);
        overlay->setItemColor(pen);
    };
    if (rectangleShown && rectangle)
        recolour(rectangle);
    if (scaleBarShown && scaleBar)
        scaleBar->setBrush(QBrush(colour));
    if (gaugeShown && gauge)
        recolour(gauge);
    if (rulerShown && ruler)
        recolour(ruler);
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QLatin1String(overlayColourKey), colour);
    }
    // The grid and the crosshair are no items and repaint only when the scene is asked to.
    update();
}

// ---- painted overlays

void VeridanSceneHandler::drawForeground(QPainter *painter, const QRectF &exposed)
{
    // The paint methods below use sceneData without a check and rely on this one.
    if (!sceneData)
        return;
    const int sceneWidth = static_cast<int>(width());
    const int sceneHeight = static_cast<int>(height());
    QPen pen = overlayPen();
    // Also a condition for the fast path in paintGrid.
    pen.setCosmetic(true);
    // Leaves the circle at the grid centre unfilled.
    painter->setBrush(Qt::NoBrush);
    if (gridShown)
        paintGrid(painter, pen, exposed, sceneWidth, sceneHeight);
    if (crossShown)
        paintCrosshair(painter, pen, sceneWidth, sceneHeight);
    paintCaption(painter, sceneWidth);
    // The caption has set its own pen and font; the painter is left with those of the overlays.
    painter->setPen(pen);
    painter->setFont(sceneData->itemFont);
}

void VeridanSceneHandler::paintGrid(QPainter *painter, const QPen &pen, const QRectF &exposed,
                                    int sceneWidth, int sceneHeight)
{
    // Raised in the scene data itself, so other users of the spacing see the same value.
    if (sceneData->gridSpacing < 1)
        sceneData->gridSpacing = 1;
    const double spacing = sceneData->gridSpacing;
    const auto *host = dynamic_cast<const PictureWindowHost *>(mainWindow);
    const QString device = host ? host->currentDeviceName() : QString();
    const bool makerCamera = isUsbCameraName(device) || isScopeCameraName(device);
    const QPointF centre = SceneOverlayLayout::gridCentre(sceneWidth, sceneHeight, spacing,
                                                          makerCamera, gridCenterOffset());
    const QTransform transform = painter->worldTransform();
    const double pixelsPerUnit = std::min(std::hypot(transform.m11(), transform.m12()),
                                          std::hypot(transform.m21(), transform.m22()));
    // A line just outside the exposed area still reaches into it by its width.
    const double margin = pixelsPerUnit > 0 ? (std::max(pen.widthF(), 1.0) + 1) / pixelsPerUnit : 0;
    // Limits the work to the part being repainted and to the picture. For a pen of width 1 at
    // scale 0.5 the margin is 4 scene units. An exposed area outside the scene gives an empty
    // rectangle and no lines.
    const QRectF visible = exposed.normalized()
                               .adjusted(-margin, -margin, margin, margin)
                               .intersected(QRectF(0, 0, sceneWidth, sceneHeight));
    SceneOverlayLayout::gridLines(sceneWidth, sceneHeight, spacing, centre, visible, pixelsPerUnit,
                                  gridColumns, gridRows);
    // The pixel fill handles only scaled or shifted views and solid cosmetic pens; rotated views
    // and other pens go through drawLines.
    const bool hairlines = transform.type() <= QTransform::TxScale && pen.isCosmetic()
                           && pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern;
    if (hairlines) {
        paintGridPixels(painter, pen, transform, visible);
    } else {
        gridLines.clear();
        for (double x : qAsConst(gridColumns))
            gridLines.append(QLineF(x, visible.top(), x, visible.bottom()));
        for (double y : qAsConst(gridRows))
            gridLines.append(QLineF(visible.left(), y, visible.right(), y));
        painter->setPen(pen);
        painter->drawLines(gridLines);
    }
    painter->setPen(pen);
    // The radius of 5 is in scene units, so the circle grows with the zoom while its outline does
    // not.
    painter->drawEllipse(centre, 5, 5);

    // Kept because the label changes the background, and put back after the text.
    const QBrush background = painter->background();
    painter->setFont(sceneData->itemFont);
    painter->setPen(QPen(Qt::black, 15));
    painter->setBackground(QColor(255, 255, 255, 120));
    painter->setBackgroundMode(Qt::OpaqueMode);
    // Measured from the lower edge of the exposed area, not of the scene: with y = 200 and height
    // 600 the baseline is at 770.
    const int baseline = static_cast<int>(exposed.y() + exposed.height() - 30);
    painter->drawText(QPointF(50, baseline),
                      SceneOverlayLayout::gridSizeLabel(sceneData->calibration, spacing, sceneData->unit));
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->setBackground(background);
    painter->setPen(pen);
}

// Axis-aligned hairlines as rectangles of whole device pixels: a solid fill of a rectangle
// is a plain memory fill, where the line stroker would blend pixel by pixel. A line of
// width w at x covers the w pixels from x - w / 2, rounded (width 1: the pixel column x).
void VeridanSceneHandler::paintGridPixels(QPainter *painter, const QPen &pen,
                                          const QTransform &transform, const QRectF &visible)
{
    // mapRect returns a normalised rectangle, so top lies above bottom even in a mirrored view.
    const QRectF device = transform.mapRect(visible);
    const int thickness = std::max(1, qRound(pen.widthF()));
    const double half = thickness / 2.0;
    const auto pixel = [](double at) { return static_cast<int>(std::floor(at + 0.5)); };
    const int top = pixel(device.top());
    const int left = pixel(device.left());
    // A visible strip thinner than one pixel still gets one.
    const int height = std::max(1, pixel(device.bottom()) - top);
    const int width = std::max(1, pixel(device.right()) - left);
    const QColor colour = pen.color();
    painter->save();
    // The coordinates below are already in device pixels and must not be scaled again; restore
    // brings the transform and the render hint back.
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (double x : qAsConst(gridColumns))
        painter->fillRect(QRect(pixel(transform.m11() * x + transform.dx() - half), top, thickness, height),
                          colour);
    for (double y : qAsConst(gridRows))
        painter->fillRect(QRect(left, pixel(transform.m22() * y + transform.dy() - half), width, thickness),
                          colour);
    painter->restore();
}

void VeridanSceneHandler::paintCrosshair(QPainter *painter, const QPen &pen, int sceneWidth,
                                         int sceneHeight) const
{
    // Each arm is a third of the scene size. In a scene of 640 x 480 the lines run from x = 107 to
    // 533 and from y = 80 to 400.
    const int cx = sceneWidth / 2;
    const int cy = sceneHeight / 2;
    painter->setPen(pen);
    painter->drawLine(cx - sceneWidth / 3, cy, cx + sceneWidth / 3, cy);
    painter->drawLine(cx, cy - sceneHeight / 3, cx, cy + sceneHeight / 3);
}

void VeridanSceneHandler::paintCaption(QPainter *painter, int sceneWidth) const
{
    QFont font = sceneData->itemFont;
    // The text grows with the picture: 34 pixels at a width of 1920. Below a width of 55 the
    // division gives 0, which setPixelSize does not accept, hence the minimum of 1.
    const int pixelSize = qMax(1, sceneWidth / 55);
    font.setPixelSize(pixelSize);
    font.setWeight(30);
    font.setStyleStrategy(QFont::PreferAntialias);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QColor(255, 255, 255), 5));
    painter->setFont(font);
    if (!captionShown)
        return;
    const auto *host = dynamic_cast<const PictureWindowHost *>(mainWindow);
    if (!host)
        return;
    const bool zoomCamera = host->isViscaCameraConnected() || host->isFramedCameraConnected();
    // The lens setting is read only while a zoom camera shows it.
    const QString text = SceneOverlayLayout::captionText(
        host->currentMagnificationName(), zoomCamera, zoomCamera ? cameraLensSuffix() : QString(),
        host->zoomMagnificationText());
    if (text.isEmpty())
        return;
    // The point is the left end of the baseline, so one text height down keeps the caption inside
    // the upper edge.
    const QPointF origin(10, pixelSize);
    painter->drawText(origin, text);
    // Traces the same letters from the same origin and font; the black edge keeps the white text
    // readable on a bright picture.
    QPainterPath outline;
    outline.addText(origin, font, text);
    painter->strokePath(outline, QPen(Qt::black, 1));
}
