/*
 * Checks the undo framework by recording steps for graphics items, changing the items by hand, and
 * then undoing and redoing. Changes are recorded before they are made, while an added item is
 * recorded once it is in the scene. The action in a step names what undo does with it: hide, show,
 * or restore the state or geometry. Redo can return to a state that was never recorded, so undo
 * has to save the current one on its way back. The tests share one graphics scene, which owns the
 * items, but each has its own framework.
 */
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/QDXFCalibratedPolygon.h"
#include "Compare/Dxf/QDXFCircleItem.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/QDXFGraphicsLineItem.h"
#include "Compare/Dxf/QDXFGraphicsRectItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "Compare/Dxf/QLineItem.h"
#include "Compare/Dxf/UndoFramework.h"

#include <QGraphicsScene>
#include <QtTest>

namespace {

using Pens = QHash<QGraphicsItem *, QPen>;

// QPen compares style, cap and join as well as colour and width, so all pens here are built alike.
QPen pen(const QColor &color, double width = 2)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Reads the pens at the moment of the call, so it must run before the change that the step is to
// undo.
Pens pensOf(const QList<QGraphicsItem *> &items)
{
    Pens pens;
    for (QGraphicsItem *item : items)
        pens.insert(item, UndoFramework::itemPen(item));
    return pens;
}

// An open path of two sides, so its length is twice the size: triangle(10) measures 20 and
// triangle(30) measures 60. The third side is not part of it.
QPainterPath triangle(double size)
{
    QPainterPath path(QPointF(0, 0));
    path.lineTo(size, 0);
    path.lineTo(size, size);
    return path;
}

} // namespace

class DxfUndoTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { DxfCalibration::reset(); }

    void emptyStacksDoNothing();
    void addedItemsHideAndShow();
    void deleteUndoRedo();
    void movesReplayInOrder();
    void textAloneRestoresTextAndFont();
    void textWithOthersKeepsText();
    void reshapesReplayBoth();
    void newStepEndsRedo();
    void handleDragsRestoreGeometry_data();
    void handleDragsRestoreGeometry();
    void measuredLabelsFollowRestore();
    void textHasNoGeometry();
    void dropLastUndo();
    void heldKeyStepsShareWhatStayed();

private:
    // Lives as long as the test object, so items from earlier tests are still in it; a test may
    // only look at items it added itself.
    QGraphicsScene scene;
};

// With nothing recorded, all three calls must return quietly and must not create steps of their
// own.
void DxfUndoTest::emptyStacksDoNothing()
{
    UndoFramework undo;
    undo.undo();
    undo.redo();
    undo.dropLastUndo();
    QVERIFY(undo.undoSteps().isEmpty());
    QVERIFY(undo.redoSteps().isEmpty());
}

void DxfUndoTest::addedItemsHideAndShow()
{
    UndoFramework undo;
    auto *line = new QLineItem(QLineF(0, 0, 10, 0));
    scene.addItem(line);
    // Recorded with no pens at all. The step still holds one pen per item, so that pens and items
    // can be matched by position.
    undo.recordStep({line}, {}, UndoRecord::Hide);
    QCOMPARE(undo.undoSteps().size(), 1);
    QCOMPARE(undo.undoSteps().first().pens.size(), 1); // a default pen for the missing one
    undo.undo();
    QVERIFY(!line->isVisible());
    undo.redo();
    QVERIFY(line->isVisible());
}

void DxfUndoTest::deleteUndoRedo()
{
    UndoFramework undo;
    auto *first = new QLineItem(QLineF(0, 0, 10, 0));
    auto *second = new QCircleItem;
    scene.addItem(first);
    scene.addItem(second);
    const QList<QGraphicsItem *> items{first, second};
    // Show is the action for a deletion, since undoing it makes the items visible again. Recording
    // does not hide them; the caller does that next.
    undo.recordStep(items, pensOf(items), UndoRecord::Show);
    first->hide();
    second->hide();

    undo.undo();
    QVERIFY(first->isVisible() && second->isVisible());
    undo.redo();
    QVERIFY(!first->isVisible() && !second->isVisible());
    undo.redo(); // nothing left
    QVERIFY(!first->isVisible() && !second->isVisible());
    QVERIFY(undo.redoSteps().isEmpty());
    // The extra redo must not add an undo step either, so there is still just the one deletion to
    // undo.
    QCOMPARE(undo.undoSteps().size(), 1);
}

// Walks through three states: red at (0, 0) with scale 1, green at (5, 5) with scale 2, blue at
// (9, 9) with scale 3. Only the first two are recorded. The last redo still reaches the blue one,
// which works only if undo stored it before going back.
void DxfUndoTest::movesReplayInOrder()
{
    UndoFramework undo;
    auto *line = new QDXFGraphicsLineItem(QLineF(0, 0, 10, 0));
    line->setPen(pen(Qt::red));
    scene.addItem(line);

    undo.recordStep({line}, pensOf({line}), UndoRecord::RestoreState);
    line->setPos(5, 5);
    line->setScale(2);
    line->setPen(pen(Qt::green, 4));
    undo.recordStep({line}, pensOf({line}), UndoRecord::RestoreState);
    line->setPos(9, 9);
    line->setScale(3);
    line->setPen(pen(Qt::blue, 6));

    undo.undo();
    QCOMPARE(line->pos(), QPointF(5, 5));
    QCOMPARE(line->scale(), 2.0);
    QCOMPARE(line->pen().color(), QColor(Qt::green));
    undo.undo();
    QCOMPARE(line->pos(), QPointF(0, 0));
    QCOMPARE(line->scale(), 1.0);
    QCOMPARE(line->pen().color(), QColor(Qt::red));
    undo.redo();
    QCOMPARE(line->pos(), QPointF(5, 5));
    undo.redo();
    QCOMPARE(line->pos(), QPointF(9, 9));
    QCOMPARE(line->scale(), 3.0);
    QCOMPARE(line->pen().color(), QColor(Qt::blue));
    QCOMPARE(line->pen().widthF(), 6.0);
}

// A step that holds a single text item also covers its wording and font, not just position, scale
// and pen.
void DxfUndoTest::textAloneRestoresTextAndFont()
{
    UndoFramework undo;
    auto *text = new QDXFGraphicsTextItem(QPointF(0, 0), QStringLiteral("Hole"),
                                          QFont(QStringLiteral("Arial"), 20), 0, 20, 20);
    scene.addItem(text);
    undo.recordStep({text}, pensOf({text}), UndoRecord::RestoreState);
    text->setText(QStringLiteral("Slot"));
    text->setFont(QFont(QStringLiteral("Arial"), 40));

    undo.undo();
    QCOMPARE(text->text(), QStringLiteral("Hole"));
    QCOMPARE(text->font().pointSize(), 20);
    undo.redo();
    QCOMPARE(text->text(), QStringLiteral("Slot"));
    QCOMPARE(text->font().pointSize(), 40);
}

// Once a text is recorded together with another item, undo moves it back but leaves its wording.
// The new text "Slot" therefore survives while the position returns to (0, 0).
void DxfUndoTest::textWithOthersKeepsText()
{
    UndoFramework undo;
    auto *text = new QDXFGraphicsTextItem(QPointF(0, 0), QStringLiteral("Hole"), QFont(), 0, 20, 20);
    auto *line = new QLineItem(QLineF(0, 0, 10, 0));
    scene.addItem(text);
    scene.addItem(line);
    undo.recordStep({text, line}, pensOf({text, line}), UndoRecord::RestoreState);
    text->setText(QStringLiteral("Slot"));
    text->setPos(4, 4);
    undo.undo();
    QCOMPARE(text->pos(), QPointF(0, 0));
    QCOMPARE(text->text(), QStringLiteral("Slot"));
}

// Two reshapes take the outline from triangle(10) to 20 and then 30. Undo and redo must pass
// through the middle shape in both directions, and the label must be measured again each time.
void DxfUndoTest::reshapesReplayBoth()
{
    UndoFramework undo;
    auto *outline = new QDXFCalibratedPolygon(pen(Qt::red), QBrush());
    scene.addItem(outline);
    outline->startCalibratedOutline(QPointF(0, 0), false, true, pen(Qt::black), QFont());
    outline->finishOutline();
    outline->setOutlinePath(triangle(10));

    undo.recordStep({outline}, pensOf({outline}), UndoRecord::RestoreGeometry);
    outline->setOutlinePath(triangle(20));
    undo.recordStep({outline}, pensOf({outline}), UndoRecord::RestoreGeometry);
    outline->setOutlinePath(triangle(30));

    undo.undo();
    QCOMPARE(outline->outlinePath(), triangle(20));
    undo.undo();
    QCOMPARE(outline->outlinePath(), triangle(10));
    QCOMPARE(outline->path(), triangle(10));
    // Two sides of 10 give 20; the label has to follow the restored path, not the last one drawn.
    QCOMPARE(outline->label->text(), QStringLiteral("20.00pixels"));
    QCOMPARE(undo.redoSteps().size(), 2);
    undo.redo();
    QCOMPARE(outline->outlinePath(), triangle(20));
    undo.redo();
    QCOMPARE(outline->outlinePath(), triangle(30));
    QCOMPARE(outline->label->text(), QStringLiteral("60.00pixels"));
}

// Recording a new step throws away the redo history, because those states no longer follow from
// the present one. The redo afterwards must leave the line at (0, 20) instead of returning it to
// (10, 0).
void DxfUndoTest::newStepEndsRedo()
{
    UndoFramework undo;
    auto *line = new QLineItem(QLineF(0, 0, 10, 0));
    scene.addItem(line);
    undo.recordStep({line}, pensOf({line}), UndoRecord::RestoreState);
    line->setPos(10, 0);
    undo.undo();
    QCOMPARE(line->pos(), QPointF(0, 0));
    undo.recordStep({line}, pensOf({line}), UndoRecord::RestoreState);
    line->setPos(0, 20);
    QVERIFY(undo.redoSteps().isEmpty());
    undo.redo();
    QCOMPARE(line->pos(), QPointF(0, 20));
    // An undo of the redo keeps the redo history it came from.
    undo.undo();
    QCOMPARE(undo.redoSteps().size(), 1);
    undo.redo();
    QCOMPARE(line->pos(), QPointF(0, 20));
}

void DxfUndoTest::handleDragsRestoreGeometry_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("DXF ellipse") << "ellipse";
    QTest::newRow("DXF rectangle") << "rectangle";
    QTest::newRow("imported line") << "line";
    QTest::newRow("circle") << "circle";
}

// Each kind drags a handle after recording and expects the old shape back. The row "rectangle" is
// handled by the final else, so a new row needs a branch of its own ahead of it.
void DxfUndoTest::handleDragsRestoreGeometry()
{
    QFETCH(QString, kind);
    UndoFramework undo;
    const QFont font;
    if (kind == QLatin1String("line")) {
        auto *line = new QLineItem(QLineF(0, 0, 10, 0));
        scene.addItem(line);
        undo.recordStep({line}, pensOf({line}), UndoRecord::RestoreGeometry);
        // Handle 1 is the line's second end: it goes from (10, 0) to (30, 30) while the first end
        // stays.
        line->moveHandle(1, QPointF(30, 30));
        undo.undo();
        QCOMPARE(line->line(), QLineF(0, 0, 10, 0));
        undo.redo();
        QCOMPARE(line->line(), QLineF(0, 0, 30, 30));
    } else if (kind == QLatin1String("circle")) {
        auto *circle = new QCircleItem;
        circle->setRect(0, 0, 20, 20);
        scene.addItem(circle);
        undo.recordStep({circle}, pensOf({circle}), UndoRecord::RestoreGeometry);
        circle->moveHandle(0, QPointF(40, 10));
        undo.undo();
        QCOMPARE(circle->rect(), QRectF(0, 0, 20, 20));
    } else if (kind == QLatin1String("ellipse")) {
        auto *ellipse = new QDXFGraphicsEllipseItem(10, 10, pen(Qt::red), pen(Qt::black), false,
                                                    true, font);
        scene.addItem(ellipse);
        // Stretching from the corner (10, 10) to (50, 30) gives a rectangle of 40 by 20, the shape
        // that undo must restore.
        ellipse->stretchTo(QPointF(50, 30), false);
        undo.recordStep({ellipse}, pensOf({ellipse}), UndoRecord::RestoreGeometry);
        ellipse->moveHandle(1, QPointF(90, 20));
        // Makes sure the drag changed something; otherwise the checks after the undo would pass
        // without any restore.
        QVERIFY(ellipse->storedRect != QRectF(10, 10, 40, 20));
        undo.undo();
        QCOMPARE(ellipse->storedRect, QRectF(10, 10, 40, 20));
        QCOMPARE(ellipse->rect(), QRectF(10, 10, 40, 20));
        QCOMPARE(ellipse->label->text(), QStringLiteral("40.00 x 20.00pixels"));
    } else {
        auto *box = new QDXFGraphicsRectItem(10, 10, pen(Qt::red), pen(Qt::black), false, true,
                                             font);
        scene.addItem(box);
        box->stretchTo(QPointF(50, 30), false);
        undo.recordStep({box}, pensOf({box}), UndoRecord::RestoreGeometry);
        box->moveHandle(3, QPointF(90, 90));
        undo.undo();
        QCOMPARE(box->storedRect, QRectF(10, 10, 40, 20));
        QCOMPARE(box->label->text(), QStringLiteral("40.00 x 20.00pixels"));
        undo.redo();
        // Handle 3 moved the corner (50, 30) to (90, 90), while the opposite corner stayed at (10,
        // 10).
        QCOMPARE(box->storedRect, QRectF(QPointF(10, 10), QPointF(90, 90)));
    }
}

// Restoring a shape has to measure its label again. The line shrinks from 25 back to 10, and the
// circle's label returns to its diameter of 20.
void DxfUndoTest::measuredLabelsFollowRestore()
{
    DxfCalibration::unitText = QStringLiteral("mm");
    UndoFramework undo;
    auto *line = new QDXFGraphicsLineItem(QLineF(0, 0, 10, 0));
    line->label = QDXFGraphicsTextItem::createLabel(line, QPointF(0, 0), QStringLiteral("L "),
                                                    pen(Qt::black), QFont(), false, true);
    scene.addItem(line);
    undo.recordStep({line}, pensOf({line}), UndoRecord::RestoreGeometry);
    line->moveHandle(1, QPointF(0, 25));
    undo.undo();
    // The label's text() holds the measured value alone, without the "L " passed to createLabel().
    QCOMPARE(line->label->text(), QStringLiteral("10.00mm"));

    auto *circle = new QDXFCircleItem;
    circle->setPen(pen(Qt::red, 8));
    // A child of the circle, so it moves with it and is deleted with it.
    circle->radiusLine = new QGraphicsLineItem(circle);
    circle->label = QDXFGraphicsTextItem::createLabel(circle, QPointF(0, 0), QStringLiteral("Ø"),
                                                      pen(Qt::black), QFont(), false, true);
    // The first point lies on the edge and the second is the centre, so the radius is 10 and the
    // rectangle runs from (-10, -10) to (10, 10).
    circle->setCircle(QPointF(10, 0), QPointF(0, 0));
    scene.addItem(circle);
    undo.recordStep({circle}, pensOf({circle}), UndoRecord::RestoreGeometry);
    circle->moveHandle(0, QPointF(30, 0));
    undo.undo();
    QCOMPARE(circle->rect(), QRectF(-10, -10, 20, 20));
    QCOMPARE(circle->label->text(), QStringLiteral("20.00mm"));
    // After the restore the radius line is collapsed to a point instead of keeping the dragged
    // radius.
    QCOMPARE(circle->radiusLine->line().length(), 0.0);
}

// A text item has no shape to restore. Even when geometry is asked for, the step is marked as
// having none, and applying a rectangle to the text must report false.
void DxfUndoTest::textHasNoGeometry()
{
    UndoFramework undo;
    auto *text = new QDXFGraphicsTextItem(QPointF(0, 0), QStringLiteral("Hole"), QFont(), 0, 20, 20);
    scene.addItem(text);
    undo.recordStep({text}, pensOf({text}), UndoRecord::RestoreGeometry);
    QCOMPARE(undo.undoSteps().last().geometryKind, int(UndoRecord::NoGeometry));
    QVERIFY(!undo.restoreGeometry(QVariant(QRectF(0, 0, 5, 5)), UndoRecord::Rect, text));
}

void DxfUndoTest::dropLastUndo()
{
    UndoFramework undo;
    auto *line = new QLineItem(QLineF(0, 0, 10, 0));
    scene.addItem(line);
    undo.recordStep({line}, pensOf({line}), UndoRecord::RestoreState);
    // Nothing changed since the first step, yet the second is kept: equal steps are not merged.
    undo.recordStep({line}, pensOf({line}), UndoRecord::RestoreState);
    QCOMPARE(undo.undoSteps().size(), 2); // also when equal to the top
    // Removes just the newest step and leaves the older one in place.
    undo.dropLastUndo();
    QCOMPARE(undo.undoSteps().size(), 1);
}

// Successive steps share a list in memory when it equals the one in the step before, and copy it
// only when something in it changed. The first three steps differ in positions alone; the fourth
// also differs in scale and pen.
void DxfUndoTest::heldKeyStepsShareWhatStayed()
{
    UndoFramework undo;
    QList<QGraphicsItem *> items;
    for (int i = 0; i < 3; ++i) {
        auto *line = new QLineItem(QLineF(i, 0, i + 10, 10));
        // The hues 0, 100 and 200 give each line its own pen, so a pen restored to the wrong item
        // would be noticed.
        line->setPen(pen(QColor::fromHsv(i * 100, 255, 255)));
        scene.addItem(line);
        items.append(line);
    }
    const Pens pens = pensOf(items);
    for (int step = 0; step < 3; ++step) {
        undo.recordStep(items, pens, UndoRecord::RestoreState);
        for (QGraphicsItem *item : qAsConst(items))
            item->moveBy(0, 1);
    }
    // The last item alone grows, and gets a new pen: only its lists are new.
    items.last()->setScale(2);
    static_cast<QLineItem *>(items.last())->setPen(pen(Qt::black, 4));
    undo.recordStep(items, pensOf(items), UndoRecord::RestoreState);

    const QVector<UndoRecord> &steps = undo.undoSteps();
    // isSharedWith() asks whether both vectors use the same memory, so lists that are merely equal
    // would fail here.
    QVERIFY(steps.at(1).scales.isSharedWith(steps.at(0).scales));
    QVERIFY(steps.at(2).pens.isSharedWith(steps.at(0).pens));
    QVERIFY(!steps.at(1).positions.isSharedWith(steps.at(0).positions));
    QVERIFY(!steps.at(3).scales.isSharedWith(steps.at(2).scales));
    QVERIFY(!steps.at(3).pens.isSharedWith(steps.at(2).pens));
    // The third pass of the loop moved the items after step 2 was recorded, so the positions are
    // new as well.
    QVERIFY(!steps.at(3).positions.isSharedWith(steps.at(2).positions));
    // Values follow the order of the recorded items; only the last line was scaled.
    QCOMPARE(steps.at(3).scales, QVector<double>({1, 1, 2}));
    QCOMPARE(steps.at(3).pens.last().color(), QColor(Qt::black));
    QCOMPARE(steps.at(3).pens.first(), pens.value(items.first()));

    // Undoing every step puts each item back where the first step found it.
    while (!undo.undoSteps().isEmpty())
        undo.undo();
    // Four undos take back three moves of 1 each, as well as the scaling and the new pen of the
    // last line.
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items.at(i)->pos(), QPointF(0, 0));
        QCOMPARE(items.at(i)->scale(), 1.0);
        QCOMPARE(UndoFramework::itemPen(items.at(i)), pens.value(items.at(i)));
    }
}

QTEST_MAIN(DxfUndoTest)
#include "tst_dxfundo.moc"
