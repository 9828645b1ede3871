/*
 * Keeps the undo and redo history of scene items as two stacks of records. A record names its
 * items and holds the state or visibility that applying it brings back. Undo takes the top record,
 * puts the items' present state on the redo stack and then applies the record; redo does the same
 * the other way round. A new step clears the redo stack. The records hold plain item pointers and
 * follow them, so an item has to outlive the records that name it.
 */
#include "Compare/Dxf/UndoFramework.h"

#include "Compare/Dxf/QDXFCircleItem.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/QDXFGraphicsLineItem.h"
#include "Compare/Dxf/QDXFGraphicsRectItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "Compare/Dxf/QDXFPolygonItem.h"

#include <QDebug>
#include <QMetaType>
#include <QPainterPath>

namespace {

// Text boxes keep the rectangle's item type, so the cheap test comes first: a held
// arrow key records every item of the drawing on each step.
QDXFGraphicsTextItem *textItem(QGraphicsItem *item)
{
    if (!item || item->type() != QGraphicsRectItem::Type)
        return nullptr;
    return dynamic_cast<QDXFGraphicsTextItem *>(item);
}

// Exact, where QPointF's own == is fuzzy: a shared position must be the item's own.
bool sameValue(const QPointF &a, const QPointF &b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// Serves scales and pens; for two QPointF the compiler prefers the plain function above.
template <typename T>
bool sameValue(const T &a, const T &b)
{
    return a == b;
}

// The values of count items into values: previous itself (shared) when every value equals
// it, else a list of their own.
template <typename T, typename ValueOf>
void sharedOrBuilt(QVector<T> &values, const QVector<T> *previous, int count, ValueOf valueOf)
{
    int same = 0;
    if (previous && previous->size() == count) {
        const T *old = previous->constData();
        while (same < count && sameValue(old[same], valueOf(same)))
            ++same;
        if (same == count) {
            // QVector shares its data on assignment, so this costs no copy of the elements.
            values = *previous;
            return;
        }
    }
    // With 5 items of which the third is the first to differ, same is 2: two values come from the
    // old list and three are read anew.
    values.reserve(count);
    for (int i = 0; i < same; ++i)
        values.append(previous->at(i));
    for (int i = same; i < count; ++i)
        values.append(valueOf(i));
}

} // namespace

UndoFramework::UndoFramework()
{
    // Outlines are stored in a QVariant. Without a registered comparator two variants with equal
    // paths would not compare by the paths' contents. The check keeps a second UndoFramework from
    // registering it again.
    qRegisterMetaType<QPainterPath>("QPainterPath");
    if (!QMetaType::hasRegisteredComparators<QPainterPath>())
        QMetaType::registerEqualsComparator<QPainterPath>();
}

QPen UndoFramework::itemPen(const QGraphicsItem *item)
{
    // QGraphicsLineItem shares no base class with a pen with the other shapes, so the types are
    // tried one by one. An item of none of them gives a default pen.
    if (auto *line = dynamic_cast<const QGraphicsLineItem *>(item))
        return line->pen();
    if (auto *ellipse = dynamic_cast<const QGraphicsEllipseItem *>(item))
        return ellipse->pen();
    if (auto *rect = dynamic_cast<const QGraphicsRectItem *>(item))
        return rect->pen(); // texts and DXF rectangles
    if (auto *outline = dynamic_cast<const QDXFPolygonItem *>(item))
        return outline->pen();
    return QPen();
}

void UndoFramework::setItemPen(QGraphicsItem *item, const QPen &pen)
{
    if (auto *line = dynamic_cast<QGraphicsLineItem *>(item))
        line->setPen(pen);
    else if (auto *ellipse = dynamic_cast<QGraphicsEllipseItem *>(item))
        ellipse->setPen(pen);
    else if (auto *rect = dynamic_cast<QGraphicsRectItem *>(item))
        rect->setPen(pen);
    else if (auto *outline = dynamic_cast<QDXFPolygonItem *>(item))
        outline->setPen(pen);
}

// Scales, positions, texts and geometry are read from the items here, so the call has to come
// before the change it is meant to undo. The pens are the caller's and may differ from those the
// items show now.
void UndoFramework::recordStep(const QList<QGraphicsItem *> &items,
                               QHash<QGraphicsItem *, QPen> pens, int action)
{
    UndoRecord record;
    // The action is what undo will do, not what the user did: hiding items is recorded as Show.
    record.action = action;
    record.items = items;
    // A held arrow key records the same items step after step with only their positions
    // changed: a list equal to the last record's is shared with it, not copied again.
    const UndoRecord *last = undoStack.isEmpty() ? nullptr : &undoStack.constLast();
    // The old lists match by index, so they can be shared only when the items are the same in the
    // same order.
    const bool sameItems = last && last->items == items;
    const int count = items.size();
    sharedOrBuilt(record.scales, sameItems ? &last->scales : nullptr, count,
                  [&items](int i) { return items.at(i)->scale(); });
    sharedOrBuilt(record.positions, sameItems ? &last->positions : nullptr, count,
                  [&items](int i) { return items.at(i)->pos(); });
    sharedOrBuilt(record.pens, sameItems ? &last->pens : nullptr, count, [&items, &pens](int i) {
        // constFind: the caller's hash is shared, not copied, unless a pen is missing.
        auto pen = pens.constFind(items.at(i));
        if (pen == pens.constEnd())
            pen = pens.insert(items.at(i), QPen());
        return *pen;
    });
    // A record has room for one text and font. With several text boxes the last one wins, but
    // applyStep uses them only for a record of a single item.
    for (QGraphicsItem *item : items) {
        if (auto *text = textItem(item)) {
            record.text = text->text();
            record.font = text->font();
        }
    }
    // Geometry is kept for the first item alone, and restored to it alone.
    if (action == UndoRecord::RestoreGeometry && !items.isEmpty())
        addVariant(record.geometry, record.geometryKind, items.first());
    // last points into undoStack and must not be read after this, since append can move the
    // records.
    undoStack.append(record);
    // What was undone belongs to the old history.
    redoStack.clear();
}

void UndoFramework::addVariant(QVariant &geometry, int &kind, QGraphicsItem *item)
{
    qDebug() << "UndoFramework::addVariant";
    if (auto *line = dynamic_cast<QGraphicsLineItem *>(item)) {
        geometry = line->line();
        kind = UndoRecord::Line;
    } else if (auto *ellipse = dynamic_cast<QGraphicsEllipseItem *>(item)) {
        geometry = ellipse->rect();
        kind = UndoRecord::Rect;
    } else if (auto *outline = dynamic_cast<QDXFPolygonItem *>(item)) {
        geometry = QVariant::fromValue(outline->outlinePath());
        kind = UndoRecord::Path;
    } else if (auto *rect = dynamic_cast<QDXFGraphicsRectItem *>(item)) {
        geometry = rect->rect();
        kind = UndoRecord::Rect;
    } else {
        // An item of no type above leaves nothing to restore, and restoreGeometry then returns
        // false.
        geometry = QVariant();
        kind = UndoRecord::NoGeometry;
    }
}

// Works on its own copy of the record, keeps the items and replaces the stored state with the
// present one. For an item recorded at x = 10 and now at x = 30 the result holds 30, so redo can
// bring it back after undo has set 10.
UndoRecord UndoFramework::inverse(UndoRecord record)
{
    switch (record.action) {
    case UndoRecord::Hide:
        record.action = UndoRecord::Show;
        break;
    case UndoRecord::Show:
        record.action = UndoRecord::Hide;
        break;
    case UndoRecord::RestoreState:
        for (int b = 0; b < record.items.size(); ++b) {
            QGraphicsItem *item = record.items.at(b);
            if (!item)
                continue;
            // Each list is checked by itself, since it may be shorter than the items; nothing is
            // added to it.
            if (b < record.positions.size())
                record.positions[b] = item->pos();
            QPen pen = itemPen(item);
            // The style is not taken over: an item dashed at this moment comes back with a solid
            // line.
            pen.setStyle(Qt::SolidLine);
            if (b < record.scales.size())
                record.scales[b] = item->scale();
            if (b < record.pens.size())
                record.pens[b] = pen;
        }
        if (record.items.size() == 1) {
            if (auto *text = textItem(record.items.first())) {
                record.text = text->text();
                record.font = text->font();
            }
        }
        break;
    case UndoRecord::RestoreGeometry:
        if (!record.items.isEmpty())
            addVariant(record.geometry, record.geometryKind, record.items.first());
        break;
    default:
        break;
    }
    return record;
}

void UndoFramework::pushUnlessTop(QVector<UndoRecord> &stack, const UndoRecord &record)
{
    // An equal record on top is not doubled, so one press of undo or redo is not spent on a step
    // that changes nothing.
    if (stack.isEmpty() || stack.last() != record)
        stack.append(record);
}

void UndoFramework::pushInverseToRedo(UndoRecord record)
{
    pushUnlessTop(redoStack, inverse(std::move(record)));
}

void UndoFramework::pushInverseToUndo(UndoRecord record)
{
    pushUnlessTop(undoStack, inverse(std::move(record)));
}

void UndoFramework::applyStep(const UndoRecord &record)
{
    // The same test as in inverse, so text and font are written only where they were also read.
    const bool singleText = record.items.size() == 1 && textItem(record.items.first());
    for (int b = 0; b < record.items.size(); ++b) {
        QGraphicsItem *item = record.items.at(b);
        if (!item)
            continue;
        if (record.action == UndoRecord::RestoreState) {
            if (b < record.scales.size())
                item->setScale(record.scales.at(b));
            if (b < record.positions.size())
                item->setPos(record.positions.at(b));
            if (b < record.pens.size())
                setItemPen(item, record.pens.at(b));
            if (singleText) {
                // The static cast relies on singleText: textItem has already proved the type of
                // the only item.
                auto *text = static_cast<QDXFGraphicsTextItem *>(item);
                text->setText(record.text);
                text->setFont(record.font);
                text->update();
            }
        } else if (record.action == UndoRecord::Hide || record.action == UndoRecord::Show) {
            item->setVisible(record.action == UndoRecord::Show);
        }
    }
    if (record.action == UndoRecord::RestoreGeometry && !record.items.isEmpty()
        && record.items.first())
        restoreGeometry(record.geometry, record.geometryKind, record.items.first());
}

// Puts the geometry back only if the item fits the kind; otherwise it leaves the item as it is and
// returns false. Labels show measurements, so they are updated after the new shape is set.
bool UndoFramework::restoreGeometry(const QVariant &geometry, int kind, QGraphicsItem *item)
{
    if (kind == UndoRecord::Line) {
        auto *line = dynamic_cast<QGraphicsLineItem *>(item);
        if (!line)
            return false;
        line->setLine(geometry.toLineF());
        line->update();
        if (auto *measured = dynamic_cast<QDXFGraphicsLineItem *>(item))
            measured->updateLabel();
        return true;
    }
    if (kind == UndoRecord::Rect) {
        const QRectF rect = geometry.toRectF();
        // The specific types come before the plain ellipse: one derived from QGraphicsEllipseItem
        // would match there too and miss its label update.
        if (auto *circle = dynamic_cast<QDXFCircleItem *>(item)) {
            circle->setRect(rect);
            circle->updateLabel();
        } else if (auto *box = dynamic_cast<QDXFGraphicsRectItem *>(item)) {
            box->setRect(rect);
            // storedRect has to follow the rectangle, or the item would keep the size from before
            // the step.
            box->storedRect = rect;
            box->update();
            box->updateLabel();
        } else if (auto *ellipse = dynamic_cast<QDXFGraphicsEllipseItem *>(item)) {
            ellipse->setRect(rect);
            ellipse->storedRect = rect;
            ellipse->update();
            ellipse->updateLabel();
        } else if (auto *plain = dynamic_cast<QGraphicsEllipseItem *>(item)) {
            plain->setRect(rect);
            plain->update();
        } else {
            return false;
        }
        return true;
    }
    if (kind == UndoRecord::Path) {
        auto *outline = dynamic_cast<QDXFPolygonItem *>(item);
        if (!outline)
            return false;
        outline->setOutlinePath(geometry.value<QPainterPath>());
        outline->update();
        outline->updateLengthLabel();
        return true;
    }
    return false;
}

// Takes back the latest record without applying it. Redo steps cleared by recordStep do not
// return.
void UndoFramework::dropLastUndo()
{
    if (!undoStack.isEmpty())
        undoStack.removeLast();
}

void UndoFramework::undo()
{
    if (undoStack.isEmpty())
        return;
    // A copy, because removeLast destroys the record on the stack.
    const UndoRecord record = undoStack.last();
    undoStack.removeLast();
    // Must precede applyStep: afterwards the items no longer show the state that redo needs.
    pushInverseToRedo(record);
    applyStep(record);
}

void UndoFramework::redo()
{
    if (redoStack.isEmpty())
        return;
    const UndoRecord record = redoStack.last();
    redoStack.removeLast();
    // Goes straight to the undo stack and not through recordStep, which would clear the remaining
    // redo steps: after three undos, three redos are possible.
    pushInverseToUndo(record);
    applyStep(record);
}
