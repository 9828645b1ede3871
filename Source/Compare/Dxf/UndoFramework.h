#pragma once

#include "Compare/Dxf/UndoRecord.h"

#include <QHash>
#include <QPen>
#include <QVector>

class QGraphicsItem;

// The undo and redo history of a DXF drawing. The items a record names must live as
// long as the history: the drawing hides deleted items instead of deleting them.
class UndoFramework
{
public:
    UndoFramework();

    // Records the items' current state as a step of the action; a new step ends
    // whatever could be redone.
    void recordStep(const QList<QGraphicsItem *> &items, QHash<QGraphicsItem *, QPen> pens,
                    int action);
    // Stores the item's current shape in geometry and kind.
    void addVariant(QVariant &geometry, int &kind, QGraphicsItem *item);
    void pushInverseToRedo(UndoRecord record);
    void pushInverseToUndo(UndoRecord record);
    void applyStep(const UndoRecord &record);
    // Puts back one item's shape; false when the pair of kind and item has none.
    bool restoreGeometry(const QVariant &geometry, int kind, QGraphicsItem *item);
    void dropLastUndo();

    // Apply the top step of a stack, keeping its inverse on the other one; nothing
    // happens on an empty stack.
    void undo();
    void redo();

    const QVector<UndoRecord> &undoSteps() const { return undoStack; }
    const QVector<UndoRecord> &redoSteps() const { return redoStack; }

    // The pen an item draws with (lines, ellipses, texts, outlines, rectangles), else
    // a default pen.
    static QPen itemPen(const QGraphicsItem *item);
    static void setItemPen(QGraphicsItem *item, const QPen &pen);

private:
    UndoRecord inverse(UndoRecord record);
    static void pushUnlessTop(QVector<UndoRecord> &stack, const UndoRecord &record);

    QVector<UndoRecord> undoStack;
    QVector<UndoRecord> redoStack;
};
