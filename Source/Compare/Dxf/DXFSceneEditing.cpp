// The select tool and the editing commands of the DXF scene.
#include "Compare/Dxf/DXFScene.h"

#include "App/VeridanCustom.h"
#include "Compare/Dxf/DxfItemGeometry.h"
#include "Compare/Dxf/DxfPrompts.h"
#include "Compare/Dxf/QDXFCalibratedPolygon.h"
#include "Compare/Dxf/QDXFCircleItem.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/QDXFGraphicsLineItem.h"
#include "Compare/Dxf/QDXFGraphicsRectItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "Compare/Dxf/QGraphicsPointItem.h"
#include "Measurements/Items/ArcGraphicsItem.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QGraphicsScene>
#include <QMenu>
#include <QSettings>

#include <cmath>
#include <memory>

namespace {

const QColor highlightColor(232, 147, 11);

// The store is owned here and destroyed on return, and QSettings writes pending changes when it is
// destroyed, so the value is stored by the time the caller goes on.
void storeSetting(const QString &key, const QVariant &value)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(key, value);
}

// Divides the cross product of the line's direction and the point's offset by the line's length.
// The line runs on past both ends: with a (0,0), b (10,0) and point (50,3) the result is |0*50 -
// 10*3| / 10 = 3, although the point lies 40 beyond b.
double distanceToInfiniteLine(QPointF point, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // Coinciding ends give no direction and would divide by zero, so the distance to that single
    // point is used.
    if (length == 0)
        return QLineF(point, a).length();
    return std::abs(d.y() * (point.x() - a.x()) - d.x() * (point.y() - a.y())) / length;
}

// Only the corners count, not the edges: for a 100 by 40 rectangle at the origin, the point (50,0)
// on its top edge is 50 away.
double nearestCorner(const QRectF &rect, QPointF point)
{
    double best = QLineF(rect.topLeft(), point).length();
    for (QPointF corner : {rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        best = std::min(best, QLineF(corner, point).length());
    return best;
}

// Distance to the nearest vertex, -1 for an empty path; index gets the vertex.
double nearestVertex(const QPainterPath &path, QPointF point, int *index = nullptr)
{
    // The negative start value lets the first vertex in whatever its distance. After that only a
    // strictly smaller distance replaces it, so the lower index wins a tie, as when a path ends on
    // the point it started from.
    double best = -1;
    for (int i = 0; i < path.elementCount(); ++i) {
        const double distance = QLineF(path.elementAt(i), point).length();
        if (best < 0 || distance < best) {
            best = distance;
            if (index)
                *index = i;
        }
    }
    return best;
}

// Decides whether itemMenu offers to show or hide a measurement text for the item.
bool hasMeasurementLabel(const QGraphicsItem *item)
{
    return dynamic_cast<const QDXFCalibratedPolygon *>(item)
           || dynamic_cast<const QDXFGraphicsLineItem *>(item)
           || dynamic_cast<const QDXFCircleItem *>(item)
           || dynamic_cast<const QDXFGraphicsRectItem *>(item)
           || dynamic_cast<const QDXFGraphicsEllipseItem *>(item);
}

// Lines, ellipses, outlines and DXF rectangles: what a thickness applies to.
bool hasOutline(const QGraphicsItem *item)
{
    return dynamic_cast<const QGraphicsLineItem *>(item)
           || dynamic_cast<const QGraphicsEllipseItem *>(item)
           || dynamic_cast<const QDXFPolygonItem *>(item)
           || dynamic_cast<const QDXFGraphicsRectItem *>(item);
}

} // namespace

// Sets index to the position in items of the item nearest to point, or to -1 when none can be
// measured. With all set, only the background is left out; otherwise only drawn items compete. No
// distance is too large here: callers limit the reach by the box they use to collect the items.
void DXFScene::checkNearestItem(const QList<QGraphicsItem *> &items, QPointF point, int &index,
                                bool all)
{
    qDebug() << "DXFScene::checkNearestItem" << items.size();
    index = -1;
    double best = 2147483647.0;
    for (int i = 0; i < items.size(); ++i) {
        QGraphicsItem *item = items.at(i);
        if (all ? item == background : !isDrawn(item))
            continue;
        // Stays negative for kinds that no branch below handles, such as the selection band, and
        // these can then never be chosen.
        double distance = -1;
        if (auto *line = dynamic_cast<QLineItem *>(item)) {
            distance = distanceToInfiniteLine(point, line->mapToScene(line->line().p1()),
                                              line->mapToScene(line->line().p2()));
        } else if (auto *circle = dynamic_cast<QCircleItem *>(item)) {
            distance = circle->distanceTo(point);
        } else if (auto *outline = dynamic_cast<QDXFPolygonItem *>(item)) {
            distance = nearestVertex(outline->mapToScene(outline->path()), point);
        } else if (dynamic_cast<QDXFGraphicsRectItem *>(item)
                   || dynamic_cast<QDXFGraphicsEllipseItem *>(item)) {
            distance = nearestCorner(item->sceneBoundingRect(), point);
        } else if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item)) {
            // A text with showText off keeps the distance -1, so a hidden measurement text cannot
            // be picked by a click.
            if (text->showText)
                distance = nearestCorner(text->mapRectToScene(text->rect()), point);
        } else if (auto *arc = dynamic_cast<ArcGraphicsItem *>(item)) {
            distance = arc->distanceTo(point.x(), point.y());
        } else if (auto *dot = dynamic_cast<QGraphicsPointItem *>(item)) {
            distance = QLineF(dot->point(), point).length();
        }
        // The strict comparison keeps the earlier of two equally near items. The select tool's
        // queries list items in descending order, so that is the upper one.
        if (distance >= 0 && distance < best) {
            best = distance;
            index = i;
        }
    }
}

// Tells whether point is within handleReach of a handle of the item and leaves the handle's number
// in handleIndex, which updateItemPosition later passes to moveHandle. Kinds without handles
// return false and leave handleIndex as it was.
bool DXFScene::checkHandle(QGraphicsItem *item, QPointF point)
{
    if (auto *outline = dynamic_cast<QDXFPolygonItem *>(item)) {
        int vertex = 0;
        const double distance =
            nearestVertex(outline->mapToScene(outline->outlinePath()), point, &vertex);
        handleIndex = vertex;
        // An outline without vertices yields -1, which would pass the reach test alone and count
        // as a hit.
        return distance >= 0 && distance < DxfItemGeometry::handleReach;
    }
    // Lines, rectangles and ellipses find their own handle. A circle has just handle 0, which is
    // hit wherever distanceTo is within reach.
    DxfItemGeometry::HandleHit hit;
    if (auto *line = dynamic_cast<QLineItem *>(item))
        hit = line->checkHandle(point);
    else if (auto *box = dynamic_cast<QDXFGraphicsRectItem *>(item))
        hit = box->checkHandle(point);
    else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item))
        hit = ellipse->checkHandle(point);
    else if (auto *circle = dynamic_cast<QCircleItem *>(item))
        return (handleIndex = 0, circle->distanceTo(point) < DxfItemGeometry::handleReach);
    else
        return false;
    handleIndex = hit.handle;
    return hit.near;
}

// Starts one of three drags. Without an item near p a selection band begins; on a handle the item
// is reshaped; elsewhere on an item the whole item is moved.
void DXFScene::pressSelect(QPointF p)
{
    // Collects by bounding rectangle in a box of 10 by 10 around p, so (100,50) searches from
    // (95,45) to (105,55). A press inside a large circle therefore finds the circle even far from
    // its line.
    const QList<QGraphicsItem *> items = drawingScene->items(
        QRectF(p.x() - 5, p.y() - 5, 10, 10), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    int index = -1;
    checkNearestItem(items, p, index, true);
    if (index < 0) {
        // The pointer is overwritten next, so an older band has to go first or it would stay in
        // the scene with nothing left to remove it.
        dropBand();
        // A pen of width 0 is cosmetic: the border stays one pixel wide at any zoom.
        rubberBandItem = drawingScene->addRect(QRectF(), QPen(QColor(0, 120, 215), 0),
                                               QColor(0, 120, 215, 60));
        rubberBandItem->setOpacity(0.5);
        // Keeps the exact press point with no size. cropActivated measures the signed drag from
        // it, while the visible band is rounded and normalized.
        cropRect = QRectF(p, QSizeF(0, 0));
        rubberBandItem->setRect(QRectF(QRect(p.toPoint(), QSize(-1, -1)).normalized()));
        rubberBandItem->show();
        return;
    }
    QGraphicsItem *item = items.at(index);
    selection.clear();
    // Highlighting and dashing save a pen only if none is stored yet, so entries of an earlier
    // selection must be gone before the item is marked.
    savedPens.clear();
    const bool handle = checkHandle(item, p);
    if (handle) {
        tool = HandleDragTool;
        markItemDashed(item);
        updateItemPosition(p);
    } else {
        tool = ItemDragTool;
        dragMoving = true;
        lastPoint = p;
        highlightItem(item);
    }
    itemMoved = false;
    selection.append(item);
    // savedPens holds the pen from before the marking, so the undo step does not take over the
    // highlight or the dotted line. Reshaping records geometry, moving records the item's state.
    recordStep(selection, savedPens, handle ? UndoRecord::RestoreGeometry : UndoRecord::RestoreState);
}

// A left drag with a band ends in the band's menu, and a right click opens the menu of the item
// under it. A left release without a band needs nothing here.
void DXFScene::releaseSelect(QPointF p, Qt::MouseButton button)
{
    if (leftButtonDown && rubberBandItem)
        cropActivated(p);
    else if (button == Qt::RightButton)
        itemMenu(p);
}

// Changes only the visible band. Normalizing lets the drag go in any direction, while cropRect
// keeps the signed size that tells left from right.
void DXFScene::setBandGeometry(QPointF from, QPointF to)
{
    if (rubberBandItem)
        rubberBandItem->setRect(QRectF(QRect(from.toPoint(), to.toPoint()).normalized()));
}

// removeItem hands ownership back to the caller, hence the delete. The pointer must become null
// because the other methods take it as the sign that a band exists.
void DXFScene::dropBand()
{
    if (!rubberBandItem)
        return;
    drawingScene->removeItem(rubberBandItem);
    delete rubberBandItem;
    rubberBandItem = nullptr;
}

// Filters a scene query, which can also return helpers such as the band, down to the items of the
// drawing, in the same order.
QList<QGraphicsItem *> DXFScene::drawnOf(const QList<QGraphicsItem *> &items) const
{
    QList<QGraphicsItem *> drawn;
    for (QGraphicsItem *item : items) {
        if (isDrawn(item))
            drawn.append(item);
    }
    return drawn;
}

// Puts back the saved pens but clears neither selection nor savedPens; that is left to the caller.
void DXFScene::restoreSelection(bool drawnOnly)
{
    for (QGraphicsItem *item : qAsConst(selection)) {
        if (!drawnOnly || isDrawn(item))
            restorePen(item);
    }
}

// Ends the band drag: selects and highlights the drawn items the band covers, then runs the chosen
// command on them. All choices but Move finish within this call; Move hands the selection over to
// MoveSelectionTool.
void DXFScene::cropActivated(QPointF p)
{
    if (!rubberBandItem)
        return;
    // The size may be negative. A press at (100,50) and a release at (40,80) give width -60 and
    // height 30, so items that are merely touched count, and the normalized search area runs from
    // x 40 to 100. Only the width decides the mode; a drag up or down makes no difference.
    cropRect.setSize(QSizeF(p.x() - cropRect.left(), p.y() - cropRect.top()));
    setBandGeometry(cropRect.topLeft(), p);

    QMenu menu;
    QAction *deleteAction = menu.addAction(tr("Delete"));
    QAction *moveAction = menu.addAction(tr("Move"));
    QAction *resizeAction = menu.addAction(tr("Resize"));
    QAction *colorAction = menu.addAction(tr("Color"));
    QAction *thicknessAction = menu.addAction(tr("Thickness"));
    selection.clear();

    // Dragged to the right: only what lies wholly inside; to the left: what it touches.
    const Qt::ItemSelectionMode mode =
        cropRect.width() > 0 ? Qt::ContainsItemBoundingRect : Qt::IntersectsItemBoundingRect;
    const QList<QGraphicsItem *> found =
        drawingScene->items(cropRect.normalized(), mode, Qt::DescendingOrder);
    qDebug() << "DXFScene::cropActivated" << found.size();
    // Hidden but not deleted, because a following move still needs the band as its grab area.
    rubberBandItem->hide();
    const QList<QGraphicsItem *> drawn = drawnOf(found);
    for (QGraphicsItem *item : drawn) {
        highlightItem(item);
        selection.append(item);
    }
    qDebug() << "DXFScene::cropActivated" << "crop->" << selection.size();
    if (selection.isEmpty()) {
        // An empty band leaves nothing behind.
        dropBand();
        return;
    }

    QAction *chosen = menu.exec(QCursor::pos());
    if (chosen == deleteAction) {
        // Deleting only hides. The items stay alive for the undo step that shows them again, and
        // the scene's area queries pass over invisible items, so they cannot be picked meanwhile.
        for (QGraphicsItem *item : drawn)
            item->hide();
        recordStep(selection, savedPens, UndoRecord::Show);
    } else if (chosen == moveAction) {
        tool = MoveSelectionTool;
        // Recorded before the first movement, so that undo leads back to the starting positions.
        recordStep(selection, savedPens, UndoRecord::RestoreState);
    } else if (chosen == resizeAction) {
        rescaleItems(found);
    } else if (chosen == colorAction) {
        changeColor(found);
    } else if (chosen == thicknessAction) {
        changeThickness(found);
    }

    // For a move the highlight, the selection, the saved pens and the band must outlive this call,
    // so the cleanup below is skipped.
    if (tool == MoveSelectionTool) {
        emit changeCursor(Qt::DragMoveCursor);
        return;
    }
    // Ends the highlight, also when the menu was dismissed. changeColor and changeThickness have
    // put their new pens into savedPens, so this does not take their change back.
    for (QGraphicsItem *item : drawn)
        restorePen(item);
    selection.clear();
    savedPens.clear();
    dropBand();
}

// Moves the handle that checkHandle last stored in handleIndex to point. Only the first selected
// item is reshaped, and an empty selection is ignored.
void DXFScene::updateItemPosition(QPointF point)
{
    qDebug() << "DXFScene::updateItemPosition";
    if (selection.isEmpty())
        return;
    QGraphicsItem *item = selection.first();
    if (auto *outline = dynamic_cast<QDXFPolygonItem *>(item))
        outline->moveHandle(handleIndex, point);
    else if (auto *line = dynamic_cast<QLineItem *>(item))
        line->moveHandle(handleIndex, point);
    else if (auto *circle = dynamic_cast<QCircleItem *>(item))
        circle->moveHandle(handleIndex, point);
    else if (auto *box = dynamic_cast<QDXFGraphicsRectItem *>(item))
        box->moveHandle(handleIndex, point);
    else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item))
        ellipse->moveHandle(handleIndex, point);
    refreshItem(item);
}

// Changes only the colour of the item's pen and keeps the original in savedPens, from where
// restorePen brings it back.
void DXFScene::highlightItem(QGraphicsItem *item)
{
    if (auto *arc = dynamic_cast<ArcGraphicsItem *>(item)) {
        // An arc draws with its arc pen, not with the ellipse's.
        if (!savedPens.contains(item))
            savedPens.insert(item, arc->currentArcPen());
        QPen pen = arc->currentArcPen();
        pen.setColor(highlightColor);
        arc->setArcPen(pen);
        arc->update();
        return;
    }
    // A second highlight keeps the pen from before the first.
    if (!savedPens.contains(item))
        savedPens.insert(item, itemPen(item));
    QPen pen = itemPen(item);
    pen.setColor(highlightColor);
    UndoFramework::setItemPen(item, pen);
}

// Keeps colour and width and changes only the line style. The original pen is saved under the same
// rule as in highlightItem: the first one stays.
void DXFScene::markItemDashed(QGraphicsItem *item)
{
    if (!savedPens.contains(item))
        savedPens.insert(item, itemPen(item));
    QPen pen = itemPen(item);
    pen.setStyle(Qt::DotLine);
    UndoFramework::setItemPen(item, pen);
}

// Undoes highlightItem and markItemDashed; an item without a saved pen is left alone. The entry
// stays in savedPens, so a repeated call is harmless.
void DXFScene::restorePen(QGraphicsItem *item)
{
    const auto saved = savedPens.constFind(item);
    if (saved == savedPens.constEnd())
        return;
    // Has to mirror highlightItem: for an arc the saved pen is its arc pen and must go back to the
    // same place.
    if (auto *arc = dynamic_cast<ArcGraphicsItem *>(item)) {
        arc->setArcPen(*saved);
        arc->update();
        return;
    }
    UndoFramework::setItemPen(item, *saved);
}

void DXFScene::itemMenu(QPointF p)
{
    // Matches by shape, not by bounding rectangle as a left press does, so a right click has to
    // meet the item itself. For p at (100,50) the box runs from (98,48) to (103,53).
    const QList<QGraphicsItem *> items = drawingScene->items(
        QRectF(p.x() - 2, p.y() - 2, 5, 5), Qt::IntersectsItemShape, Qt::DescendingOrder);
    int index = -1;
    checkNearestItem(items, p, index, true);
    if (index < 0)
        return;
    QGraphicsItem *item = items.at(index);

    QMenu menu;
    QAction *deleteAction = menu.addAction(tr("Delete"));
    QAction *moveAction = menu.addAction(tr("Move"));
    QAction *resizeAction = menu.addAction(tr("Resize"));
    QAction *colorAction = menu.addAction(tr("Color"));
    QAction *thicknessAction = menu.addAction(tr("Thickness"));
    QAction *fontColorAction = nullptr;
    QAction *changeTextAction = nullptr;
    QAction *showHideAction = nullptr;
    selection.clear();
    savedPens.clear();

    if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item)) {
        // A removed action still belongs to the menu and lives as long as it does, so the
        // comparisons with chosen below stay valid.
        menu.removeAction(resizeAction);
        menu.removeAction(colorAction);
        menu.removeAction(thicknessAction);
        fontColorAction = menu.addAction(tr("Font and Color"));
        changeTextAction = menu.addAction(tr("Change Text"));
        // A measurement label belongs to its shape and can only be hidden here, neither deleted
        // nor reworded. Once hidden it can no longer be clicked, and the menu of its shape brings
        // it back.
        if (text->isMeasurementLabel) {
            showHideAction = menu.addAction(QStringLiteral("Hide Text"));
            menu.removeAction(changeTextAction);
            menu.removeAction(deleteAction);
        }
    } else if (hasMeasurementLabel(item)) {
        showHideAction = menu.addAction(tr("Show/Hide Text"));
    }

    highlightItem(item);
    QAction *chosen = menu.exec(QCursor::pos());
    // Must be tested first: a dismissed menu returns null, and so are the actions that were not
    // added for this item. On a line, null would equal fontColorAction and open the font dialog.
    if (!chosen) {
        // nothing chosen
    } else if (chosen == deleteAction) {
        item->hide();
        // The pen has to be restored before itemPen reads it for the undo step, or the highlight
        // colour would be recorded.
        restorePen(item);
        recordStep({item}, {{item, itemPen(item)}}, UndoRecord::Show);
    } else if (chosen == moveAction) {
        tool = ItemDragTool;
        itemMoved = false;
        selection.append(item);
        recordStep({item}, savedPens, UndoRecord::RestoreState);
    } else if (chosen == colorAction) {
        changeColor({item});
    } else if (chosen == fontColorAction) {
        changeFontAndColor(item);
    } else if (chosen == resizeAction) {
        resizeItem(item);
    } else if (chosen == thicknessAction) {
        changeThickness({item});
    } else if (chosen == changeTextAction) {
        changeText(item);
    } else if (chosen == showHideAction) {
        toggleMeasurementText(item);
    }
    // A move keeps the highlight while the item is dragged. In the other cases the saved pen
    // returns, which is already the new one after a change of colour or thickness.
    if (tool != ItemDragTool)
        restorePen(item);
}

// Considers drawn items only. A text without a background gets the text dialog; everything else,
// including a text with a background, goes to resizeItem.
void DXFScene::editItemAt(QPointF p)
{
    const QList<QGraphicsItem *> items = drawingScene->items(
        QRectF(p.x(), p.y(), 10, 10), Qt::IntersectsItemShape, Qt::DescendingOrder);
    int index = -1;
    checkNearestItem(items, p, index, false);
    if (index < 0)
        return;
    QGraphicsItem *item = items.at(index);
    auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item);
    if (text && !text->showBackground)
        changeText(item);
    else
        resizeItem(item);
}

// Recolours the drawn items among those given. The new pens also go into savedPens, because the
// menus call restorePen afterwards and would otherwise bring the old colour back.
void DXFScene::changeColor(const QList<QGraphicsItem *> &items)
{
    if (items.isEmpty())
        return;
    const QColor colour = DxfPrompts::current()->getColor(Qt::white, QApplication::activeWindow(),
                                                          QStringLiteral("Drawing Color"));
    // An invalid colour means the dialog was cancelled; nothing has been recorded or changed yet.
    if (!colour.isValid())
        return;
    const QList<QGraphicsItem *> drawn = drawnOf(items);
    // Recorded before the loop, with the pens from before the highlight, so that undo returns the
    // old colour and not the highlight.
    recordStep(drawn, savedPens, UndoRecord::RestoreState);
    QPen working;
    for (QGraphicsItem *item : drawn) {
        if (hasOutline(item) || dynamic_cast<QDXFGraphicsTextItem *>(item)) {
            working = itemPen(item);
            working.setColor(colour);
            UndoFramework::setItemPen(item, working);
        }
        // The pen is also kept for its kind of text: labelPen for measurement labels,
        // annotationPen for the others.
        if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item))
            (text->isMeasurementLabel ? labelPen : annotationPen) = working;
        savedPens.insert(item, working);
    }
    outlinePen = working;
}

void DXFScene::changeThickness(const QList<QGraphicsItem *> &items)
{
    if (items.isEmpty())
        return;
    int value = 10;
    if (!DxfPrompts::current()->getInt(QApplication::activeWindow(), tr("Drawing Thickness"),
                                       tr("Thickness Value"), 10, 1, 20, &value))
        return;
    const QList<QGraphicsItem *> drawn = drawnOf(items);
    recordStep(drawn, savedPens, UndoRecord::RestoreState);
    for (QGraphicsItem *item : drawn) {
        if (!hasOutline(item))
            continue;
        // Starts from the saved pen, since the item's own may carry the highlight colour at this
        // moment.
        QPen pen = savedPens.value(item, itemPen(item));
        // The value is relative to 10, not a width. A pen of width 2 becomes 5 with value 13,
        // since 2 - (10 - 13) = 5; with value 4 it would be -4 and is held at 1. Fractions are cut
        // off, so 2.7 with value 10 becomes 2.
        pen.setWidth(std::max(1, int(std::trunc(pen.widthF() - (10 - value)))));
        UndoFramework::setItemPen(item, pen);
        savedPens.insert(item, pen);
    }
}

void DXFScene::changeFont(QGraphicsItem *item)
{
    qDebug() << "DXFScene::changeFont";
    auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item);
    if (!text)
        return;
    QFont font;
    if (!DxfPrompts::current()->getFont(text->font(), QApplication::activeWindow(), tr("Font"),
                                        &font))
        return;
    // Recorded only once the dialog was accepted, so cancelling leaves no empty undo step.
    recordStep({text}, {{text, text->pen()}}, UndoRecord::RestoreState);
    text->setFont(font);
    text->update();
    (text->isMeasurementLabel ? labelFont : annotationFont) = font;
}

void DXFScene::changeText(QGraphicsItem *item)
{
    auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item);
    if (!text)
        return;
    const QString answer = askText(text->text());
    // An empty answer counts as cancelling, so a text cannot be blanked this way.
    if (answer.isEmpty())
        return;
    recordStep({text}, {{text, text->pen()}}, UndoRecord::RestoreState);
    text->setText(answer);
    text->update();
}

void DXFScene::changeFontAndColor(QGraphicsItem *item)
{
    auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item);
    if (!text)
        return;
    if (!savedPens.contains(text))
        savedPens.insert(text, QPen());
    // The colour offered comes from savedPens because itemMenu has highlighted the text, and its
    // current pen shows the highlight colour.
    QColor colour = savedPens.value(text).color();
    QFont font = text->font();
    bool background = text->showBackground;
    // The dialog works on local copies, so a cancelled one leaves the text as it was.
    if (!DxfPrompts::current()->getFontAndColor(&font, &colour, &background))
        return;
    recordStep({text}, savedPens, UndoRecord::RestoreState);
    text->setFont(font);
    text->showBackground = background;
    QPen pen = text->pen();
    pen.setColor(colour);
    text->setPen(pen);
    text->update();
    // Replaces the saved pen so that the restorePen at the end of itemMenu keeps the chosen
    // colour.
    savedPens.insert(text, pen);
    if (text->isMeasurementLabel) {
        labelPen = pen;
        labelFont = font;
    } else {
        annotationPen = pen;
        annotationFont = font;
    }
    backgroundVisible = text->showBackground;
    storeSetting(QStringLiteral("Font&Color/Background Visibility"), backgroundVisible);
}

// Switches the text of a shape on or off, but only off when the item is the label itself. The
// resulting state is kept in measurementTextVisible and in the settings.
void DXFScene::toggleMeasurementText(QGraphicsItem *item)
{
    if (auto *outline = dynamic_cast<QDXFCalibratedPolygon *>(item)) {
        measurementTextVisible = outline->toggleLengthText();
    } else if (auto *text = dynamic_cast<QDXFGraphicsTextItem *>(item)) {
        text->showText = false;
        text->update();
        measurementTextVisible = false;
    } else {
        QDXFGraphicsTextItem *label = nullptr;
        if (auto *line = dynamic_cast<QDXFGraphicsLineItem *>(item))
            label = line->label;
        else if (auto *circle = dynamic_cast<QDXFCircleItem *>(item))
            label = circle->label;
        else if (auto *box = dynamic_cast<QDXFGraphicsRectItem *>(item))
            label = box->label;
        // Empty for an ellipse, and for a shape that has no label. The ellipse is handled apart
        // because its label is switched through the item's visibility and not through showText.
        if (label) {
            label->showText = !label->showText;
            label->update();
            measurementTextVisible = label->showText;
        } else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item)) {
            ellipse->label->setVisible(!ellipse->label->isVisible());
            measurementTextVisible = ellipse->label->isVisible();
        }
    }
    storeSetting(QStringLiteral("DXF/enablemeasurementtext"), measurementTextVisible);
}

void DXFScene::resizeItem(QGraphicsItem *item)
{
    // One undo step, withdrawn again when the dialog changed nothing.
    const auto resize = [this, item](auto *shape, int action, auto state) {
        // A copy taken before the dialog, which changes the shape directly; comparing it
        // afterwards shows whether anything happened.
        const auto before = state(shape);
        recordStep({item}, {{item, itemPen(item)}}, action);
        shape->resizeByDialog();
        // Withdraws the step recorded just above, so no other step may be recorded in between.
        if (state(shape) == before)
            undoFramework.dropLastUndo();
        shape->updateLabel();
    };
    const auto rectOf = [](auto *shape) { return shape->rect(); };
    // What is compared must be what the dialog changes: a line is judged by its scale and records
    // its state, the other shapes by their rectangle and record their geometry. Items of other
    // kinds fall back to a plain rescale.
    if (auto *line = dynamic_cast<QDXFGraphicsLineItem *>(item))
        resize(line, UndoRecord::RestoreState, [](QDXFGraphicsLineItem *l) { return l->scale(); });
    else if (auto *circle = dynamic_cast<QDXFCircleItem *>(item))
        resize(circle, UndoRecord::RestoreGeometry, rectOf);
    else if (auto *box = dynamic_cast<QDXFGraphicsRectItem *>(item))
        resize(box, UndoRecord::RestoreGeometry, rectOf);
    else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item))
        resize(ellipse, UndoRecord::RestoreGeometry, rectOf);
    else
        rescaleItems({item});
}

void DXFScene::rescaleItems(const QList<QGraphicsItem *> &items)
{
    if (items.isEmpty())
        return;
    double factor = 1.0;
    if (!DxfPrompts::current()->getDouble(QApplication::activeWindow(), tr("Rescale"),
                                          tr("Scale Value"), 1.0, 0.25, 25.0, 2, &factor))
        return;
    const QList<QGraphicsItem *> drawn = drawnOf(items);
    recordStep(drawn, savedPens, UndoRecord::RestoreState);
    for (QGraphicsItem *item : drawn) {
        // The factor multiplies the present scale, so repeated calls add up: an item at 1.5
        // rescaled by 2 ends at 3.
        DxfItemGeometry::scaleAboutCentre(item, item->scale() * factor);
        refreshItem(item);
    }
}

void DXFScene::deleteSelectedItems()
{
    for (QGraphicsItem *item : qAsConst(selection)) {
        // Restored before hiding, so that an item brought back by undo does not reappear
        // highlighted.
        restorePen(item);
        item->hide();
    }
    recordStep(selection, savedPens, UndoRecord::Show);
}
