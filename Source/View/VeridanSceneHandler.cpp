#include "View/VeridanSceneHandler.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "View/AnnotationItemInterface.h"
#include "View/ColorCountingItemInterface.h"
#include "View/MeasurementSettings.h"
#include "View/NumberedItemInterface.h"
#include "View/PictureWindowHost.h"
#include "View/RectangleOverlayInterface.h"
#include "View/SceneItemInterface.h"
#include "View/SceneServices.h"
#include "View/SelectionFrameInterface.h"

#include <QAction>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>
#include <QTimer>

#include <memory>

namespace {

const char gridCenterKey[] = "gridCenterSavedPosition";
const int messageDurationMs = 1200;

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

GridDragState &gridState()
{
    static GridDragState state = [] {
        GridDragState initial;
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        const QVariant stored = store->value(QLatin1String(gridCenterKey));
        if (stored.canConvert<QPointF>())
            initial.offset = stored.toPointF();
        return initial;
    }();
    return state;
}

} // namespace

VeridanSceneHandler::VeridanSceneHandler(QObject *parent, MeasurementSettings *data)
    : QGraphicsScene(parent), messageTimer(new QTimer(this)), sceneData(data), mainWindow(parent)
{
    connect(messageTimer, &QTimer::timeout, this, &VeridanSceneHandler::removeImageSavedText);
}

VeridanSceneHandler::~VeridanSceneHandler()
{
    trace(QStringLiteral("VeridanSceneHandler::~VeridanSceneHandler"), "VeridanSceneHandler", __LINE__);
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QLatin1String(gridCenterKey), gridCenterOffset());
    }
    removeMeasurementLine();
    removeImageSavedText();
    // The shared markers outlive every scene.
    removeHighlightMarkers();
    selection.clear();
    itemList.clear();
    current = nullptr;
    tableRow = 0;
    messageTimer->stop();
}

void VeridanSceneHandler::updateCategoryList(QStringList)
{
    trace(QStringLiteral("VeridanSceneHandler::updateCategoryList"), "VeridanSceneHandler", __LINE__);
}

SceneItemInterface *VeridanSceneHandler::segmentOf(const QGraphicsItem *hit)
{
    return hit ? dynamic_cast<SceneItemInterface *>(hit->parentItem()) : nullptr;
}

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
    QList<QGraphicsItem *> hits = items(QRectF(p.x() - 5, p.y() - 5, 10, 10),
                                        Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    *anythingHit = !hits.isEmpty();
    // A measurement item takes part through its children, never as the group itself.
    for (int i = hits.size() - 1; i >= 0; --i) {
        if (dynamic_cast<SceneItemInterface *>(hits.at(i)))
            hits.removeAt(i);
    }
    // The lowest entry is the picture, unless no picture lies under the press.
    if (!hits.isEmpty() && !segmentOf(hits.last()))
        hits.removeLast();
    return hits;
}

void VeridanSceneHandler::mousePress(QGraphicsSceneMouseEvent *event)
{
    trace(QStringLiteral("VeridanSceneHandler::mousePress"), "VeridanSceneHandler", __LINE__);
    gridState().dragging = false;
    bool anythingHit = false;
    const QList<QGraphicsItem *> hits = hitList(event->scenePos(), &anythingHit);
    if (!anythingHit)
        return;
    current = nullptr;
    const int selectedBefore = selection.size();
    if (event->button() == Qt::RightButton)
        rightPress(event, hits);
    else
        leftPress(event, hits, selectedBefore);
}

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
            current = segment;
            current->mousePress(p);
            return;
        }
    }
    if (hits.size() >= 2 && namesDiffer(hits)) {
        trace(QStringLiteral("found 3"), "VeridanSceneHandler", __LINE__);
        clearSelectedItems();
        if (chooseFromSelectMenu(hits, event->screenPos())) {
            trace(QStringLiteral("found 5"), "VeridanSceneHandler", __LINE__);
            drawingTool = noDrawingTool;
            return;
        }
    }
    clearSelectedItems();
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
    startGridDrag(event, selectedBefore);
}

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

void VeridanSceneHandler::startGridDrag(QGraphicsSceneMouseEvent *event, int selectedBefore)
{
    if (gridShown && selectedBefore == 0 && selection.isEmpty()
        && event->button() == Qt::LeftButton) {
        trace(QStringLiteral("isGridEnabled"), "VeridanSceneHandler", __LINE__);
        gridState().dragging = true;
        gridState().lastPosition = event->scenePos();
    }
}

void VeridanSceneHandler::rightPress(QGraphicsSceneMouseEvent *event,
                                     const QList<QGraphicsItem *> &hits)
{
    trace(QStringLiteral("e->button() == Qt::RightButton"), "VeridanSceneHandler", __LINE__);
    if (auto *host = dynamic_cast<PictureWindowHost *>(mainWindow)) {
        if (host->isFullScreenView())
            host->showZoomMenu();
    }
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
    drawingTool = noDrawingTool;
}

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
    if (counting->relabelMarks(mark))
        removeAndDelete(target);
    else
        delete mark;
    updateTable();
}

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

void VeridanSceneHandler::renameAnnotation(SceneItemInterface *target)
{
    auto *annotation = dynamic_cast<AnnotationItemInterface *>(target);
    SceneServices *services = SceneServices::current();
    if (!annotation || !services)
        return;
    QString text;
    annotation->getAnnotationText(text);
    services->askAnnotationText(text);
    annotation->setAnnotationText(text);
    updateTable();
}

void VeridanSceneHandler::removeAndDelete(SceneItemInterface *item)
{
    updateConcentricCircles(item);
    selection.removeOne(item);
    itemList.removeOne(item);
    if (current == item)
        current = nullptr;
    delete item;
}

int VeridanSceneHandler::runMenu(const QStringList &texts, const QPointF &screenPos)
{
    QMenu menu;
    QList<QAction *> actions;
    for (const QString &text : texts) {
        actions.append(new QAction(text, this));
        menu.addAction(actions.last());
    }
    QAction *chosen = menu.exec(screenPos.toPoint());
    const int index = actions.indexOf(chosen);
    qDeleteAll(actions);
    return index;
}

void VeridanSceneHandler::mouseMove(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->scenePos();
    if (current && !moveConcentricCircles(p))
        current->mouseMove(p);
    GridDragState &grid = gridState();
    if (grid.dragging) {
        trace(QStringLiteral("changePositionUpdated"), "VeridanSceneHandler", __LINE__);
        grid.offset += p - grid.lastPosition;
        grid.lastPosition = p;
    }
}

void VeridanSceneHandler::mouseRelease(QGraphicsSceneMouseEvent *event)
{
    trace(QStringLiteral("VeridanSceneHandler::mouseRelease GRID ENDED"), "VeridanSceneHandler", __LINE__);
    gridState().dragging = false;
    if (current)
        current->mouseRelease(event->scenePos());
    if (gridShown && event->button() == Qt::RightButton) {
        if (runMenu({tr("Reset Grid")}, event->screenPos()) == 0)
            gridState().offset = QPointF(0, 0);
    }
}

// ---- selection and items

void VeridanSceneHandler::clearSelectedItems()
{
    trace(QStringLiteral("VeridanSceneHandler::clearSelectedItems"), "VeridanSceneHandler", __LINE__);
    if (drawingTool == noDrawingTool)
        current = nullptr;
    for (SceneItemInterface *item : qAsConst(selection)) {
        item->setDeselected();
        if (auto *framed = dynamic_cast<SelectionFrameInterface *>(item))
            framed->hideBoundingRect();
    }
    selection.clear();
}

void VeridanSceneHandler::clearAllItems()
{
    trace(QStringLiteral("VeridanSceneHandler::clearAllItems"), "VeridanSceneHandler", __LINE__);
    if (!itemList.isEmpty()) {
        removeHighlightMarkers();
        const QList<SceneItemInterface *> doomed = itemList;
        itemList.clear();
        qDeleteAll(doomed);
    }
    removeImageSavedText();
    concentricGroups.clear();
    selection.clear();
    itemList.clear();
    tableRow = 0;
    current = nullptr;
    drawingTool = noDrawingTool;
    resetMultipleLineCounter();
    trace(QStringLiteral("VeridanSceneHandler::clearAllItems end"), "VeridanSceneHandler", __LINE__);
}

void VeridanSceneHandler::removeHighlightMarkers()
{
    if (!highlightMarkersShown)
        return;
    if (SceneServices *services = SceneServices::current()) {
        for (QGraphicsItem *marker : services->highlightMarkers()) {
            if (marker && marker->scene() == this)
                removeItem(marker);
        }
    }
    highlightMarkersShown = false;
}

void VeridanSceneHandler::setCurrentRow(int row)
{
    trace(QStringLiteral("VeridanSceneHandler::setCurrentRow %1").arg(row), "VeridanSceneHandler", __LINE__);
    if (row >= 0)
        tableRow = row;
}

// ---- messages

void VeridanSceneHandler::showImageSavedText(const QString &text)
{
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
    const QRectF bounds = messageItem->boundingRect();
    messageItem->setPos(width() / 2 - (bounds.left() + bounds.width() / 2), 30);
    messageTimer->start(messageDurationMs);
}

void VeridanSceneHandler::removeImageSavedText()
{
    messageTimer->stop();
    if (messageItem) {
        removeItem(messageItem);
        delete messageItem;
        messageItem = nullptr;
    }
}

// ---- restyling the selection

void VeridanSceneHandler::updateFont(const QFont &font)
{
    for (SceneItemInterface *item : qAsConst(selection))
        item->setItemFont(font);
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
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("Font&Color/Item Color"), colour);
    }
    // Overlays take their colour from updateColorsForOverlayPatterns.
    for (SceneItemInterface *item : qAsConst(selection)) {
        const int toolId = item->toolId();
        if (toolId == 20 || toolId == 17 || toolId == 0)
            break;
        QPen pen = item->itemPen();
        pen.setColor(colour);
        item->setItemColor(pen);
    }
}

void VeridanSceneHandler::updateItemThickness(float width)
{
    for (SceneItemInterface *item : qAsConst(selection)) {
        QPen pen = item->itemPen();
        pen.setWidth(static_cast<int>(width));
        item->setItemColor(pen);
    }
}

// ---- overlays

void VeridanSceneHandler::forgetOverlay(SceneItemInterface *overlay)
{
    clearSelectedItems();
    selection.removeAll(overlay);
    if (current == overlay)
        current = nullptr;
}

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
    forgetOverlay(calibrationHandle);
    delete calibrationHandle;
    calibrationHandle = nullptr;
    delete calibrationLine;
    calibrationLine = nullptr;
    calibrationLinesShown = false;
    trace(QStringLiteral("VeridanSceneHandler::removeVerticalLine end"), "VeridanSceneHandler", __LINE__);
}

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

void VeridanSceneHandler::setGridCenterOffset(const QPointF &offset)
{
    gridState().offset = offset;
}

bool VeridanSceneHandler::isGridDragging()
{
    return gridState().dragging;
}
