// The rectangle, ellipse and triangle drawings: dragged, reshaped by a corner and moved,
// with hidden labels and no rows.
#include "FiniteGeometry.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanRadiusEllipseItem.h"
#include "Measurements/Items/VeridanRectangleItem.h"
#include "Measurements/Items/VeridanTriangleItem.h"

#include <QGraphicsScene>
#include <QGraphicsPathItem>
#include <QGraphicsTextItem>
#include <QPainterPath>
#include <QtTest>

#include <memory>

// Draws rectangles, ellipses and triangles through the press, move and release calls of the items,
// then reshapes and moves them and compares their outlines. A press chooses between taking a
// corner and moving the whole shape, and the moves that follow act on that choice. A move is kept
// in the item's position while the stored outline stays as it was; a later corner drag folds that
// position back into the outline. Expected geometry is therefore given both in the item's own
// coordinates and as seen in the scene. The axis lock is static and shared by all shapes, so it is
// reset around every row.
class ItemsDrawingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void spans_data();
    void spans();
    void cornerOrMove_data();
    void cornerOrMove();
    void cornerDragKeepsTheOppositeCorner_data();
    void cornerDragKeepsTheOppositeCorner();
    void cornerDragAfterAMoveDoesNotJump();
    void ellipseFrame();
    void ellipseMoveAndCornerDrag();
    void drawingsListNothing();
    void triangleSpans_data();
    void triangleSpans();
    void triangleCornerOrMove_data();
    void triangleCornerOrMove();
    void triangleCornerDragMovesThatCornerAlone_data();
    void triangleCornerDragMovesThatCornerAlone();
    void triangleCornerDragAfterAMoveDoesNotJump();
    void triangleListsNothingAndUndoes();

private:
    VeridanTriangleItem *triangle(QPointF from, QPointF to);
    VeridanRectangleItem *rectangle(QPointF from, QPointF to);
    VeridanRadiusEllipseItem *ellipse(QPointF from, QPointF to);

    // Each row gets a new scene. The items are created with it and never deleted by the tests;
    // QGraphicsScene deletes the items it holds when it is reset.
    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsDrawingsTest::initTestCase()
{
    installFontSubstitutions();
}

void ItemsDrawingsTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
    VeridanMeasurementsSegment::axisLockHeld = false;
}

// Runs after every row, so each shape left in the scene is checked for NaN or infinite bounds. The
// lock is cleared first, since spans() and triangleSpans() leave it set.
void ItemsDrawingsTest::cleanup()
{
    VeridanMeasurementsSegment::axisLockHeld = false;
    for (QGraphicsItem *item : scene->items()) {
        if (auto *drawing = dynamic_cast<VeridanMeasurementsSegment *>(item))
            QVERIFY(FiniteGeometry::isFinite(drawing->sceneBoundingRect()));
    }
    scene.reset();
}

// The scene's order: press, moves with the button held, release; no calibration.
VeridanRectangleItem *ItemsDrawingsTest::rectangle(QPointF from, QPointF to)
{
    auto *item = new VeridanRectangleItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), 1, scene.get());
    item->initiateRendering(from);
    // The halfway move gives the shape an intermediate size, which the release must replace
    // completely.
    item->renderScene((from + to) / 2);
    item->finishRendering(to);
    return item;
}

VeridanRadiusEllipseItem *ItemsDrawingsTest::ellipse(QPointF from, QPointF to)
{
    auto *item = new VeridanRadiusEllipseItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), 1,
                                              scene.get());
    item->initiateRendering(from);
    item->renderScene((from + to) / 2);
    item->finishRendering(to);
    return item;
}

VeridanTriangleItem *ItemsDrawingsTest::triangle(QPointF from, QPointF to)
{
    auto *item = new VeridanTriangleItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), 1, scene.get());
    item->initiateRendering(from);
    item->renderScene((from + to) / 2);
    item->finishRendering(to);
    return item;
}

void ItemsDrawingsTest::spans_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QRectF>("outline");

    // The outline starts at the press and its size is the release minus the press: (110 - 10, 60 -
    // 10) = (100, 50).
    QTest::newRow("down and right") << QPointF(10, 10) << QPointF(110, 60) << false << QRectF(10, 10, 100, 50);
    // With the lock held the height copies the width, so the pointer's y no longer matters: 100 by
    // 100 instead of 100 by 50.
    QTest::newRow("Control: a square") << QPointF(10, 10) << QPointF(110, 60) << true << QRectF(10, 10, 100, 100);
    // The height takes the sign of the width too. The pointer went right and up, but the width is
    // +100, so the square still grows downward.
    QTest::newRow("Control, upward: below the start") << QPointF(10, 10) << QPointF(110, -40) << true
                                                      << QRectF(10, 10, 100, 100);
    // The size is not normalized: it keeps its negative sign, and the origin stays at the press.
    QTest::newRow("up and left: signed") << QPointF(110, 60) << QPointF(10, 10) << false
                                         << QRectF(110, 60, -100, -50);
    // The pointer went 10 down, yet the width of -100 gives a height of -100 and the square grows
    // upward.
    QTest::newRow("Control, leftward") << QPointF(110, 60) << QPointF(10, 70) << true
                                       << QRectF(110, 60, -100, -100);
}

void ItemsDrawingsTest::spans()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, control);
    QFETCH(QRectF, outline);

    // Set before either shape is drawn, because both read the lock during their moves.
    VeridanMeasurementsSegment::axisLockHeld = control;
    VeridanRectangleItem *r = rectangle(from, to);
    VeridanRadiusEllipseItem *e = ellipse(from, to);
    QCOMPARE(r->outline(), outline);
    QCOMPARE(e->outline(), outline);
    QVERIFY(r->isComplete());
    QVERIFY(e->isComplete());
    QCOMPARE(r->getName(), QStringLiteral("Rect1"));
    QCOMPARE(e->getName(), QStringLiteral("\u00D81"));
    // The two shapes share their geometry rules but keep separate tool ids.
    QCOMPARE(r->toolId(), 27);
    QCOMPARE(e->toolId(), 26);
}

void ItemsDrawingsTest::cornerOrMove_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<int>("rectangleMode");
    QTest::addColumn<int>("ellipseMode");

    // A corner is taken at less than 15, and exactly 15 already moves the shape. The mode numbers
    // differ by shape: the rectangle uses 1 for a corner and 2 for a move, the ellipse 2 and 3.
    QTest::newRow("14.9 from a corner") << QPointF(110 + 14.9, 60) << 1 << 2;
    // This press lies outside the outline and still starts a move. The item does not check that it
    // was hit; it takes whatever press it is given.
    QTest::newRow("15 from a corner") << QPointF(110 + 15, 60) << 2 << 3;
    QTest::newRow("inside") << QPointF(60, 35) << 2 << 3;
}

void ItemsDrawingsTest::cornerOrMove()
{
    QFETCH(QPointF, press);
    QFETCH(int, rectangleMode);
    QFETCH(int, ellipseMode);

    VeridanRectangleItem *r = rectangle(QPointF(10, 10), QPointF(110, 60));
    r->mousePress(press);
    QCOMPARE(r->currentDragMode(), rectangleMode);
    VeridanRadiusEllipseItem *e = ellipse(QPointF(10, 10), QPointF(110, 60));
    e->mousePress(press);
    QCOMPARE(e->currentDragMode(), ellipseMode);
}

void ItemsDrawingsTest::cornerDragKeepsTheOppositeCorner_data()
{
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("outline");

    QTest::newRow("corner 0") << QPointF(10, 10) << QPointF(0, 0) << QRectF(0, 0, 110, 60);
    // The corner opposite (110, 10) is (10, 60). It stays fixed while the other goes to (130, 5),
    // so the width is 130 - 10 = 120 and the height 60 - 5 = 55.
    QTest::newRow("corner 1") << QPointF(110, 10) << QPointF(130, 5) << QRectF(10, 5, 120, 55);
    QTest::newRow("corner 2") << QPointF(10, 60) << QPointF(20, 80) << QRectF(20, 10, 90, 70);
    QTest::newRow("corner 3") << QPointF(110, 60) << QPointF(150, 100) << QRectF(10, 10, 140, 90);
    // Dragging past the fixed corner (10, 10) turns both sizes negative; the corners do not swap
    // roles.
    QTest::newRow("past the opposite corner") << QPointF(110, 60) << QPointF(0, 0) << QRectF(10, 10, -10, -10);
}

void ItemsDrawingsTest::cornerDragKeepsTheOppositeCorner()
{
    QFETCH(QPointF, corner);
    QFETCH(QPointF, to);
    QFETCH(QRectF, outline);

    VeridanRectangleItem *r = rectangle(QPointF(10, 10), QPointF(110, 60));
    VeridanRadiusEllipseItem *e = ellipse(QPointF(10, 10), QPointF(110, 60));
    // Both shapes go through the same calls on their common base, so one set of rows covers the
    // two.
    for (VeridanMeasurementsSegment *item : {static_cast<VeridanMeasurementsSegment *>(r),
                                             static_cast<VeridanMeasurementsSegment *>(e)}) {
        // The press is slightly off the corner on purpose. The corner then goes to the pointer
        // itself, and the small offset of the grab is not kept.
        item->mousePress(corner + QPointF(3, -2));
        item->mouseMove((corner + to) / 2);
        item->mouseMove(to);
        item->mouseRelease(to);
    }
    QCOMPARE(r->outline(), outline);
    QCOMPARE(e->outline(), outline);
}

void ItemsDrawingsTest::cornerDragAfterAMoveDoesNotJump()
{
    VeridanRectangleItem *r = rectangle(QPointF(10, 10), QPointF(110, 60));
    r->mousePress(QPointF(60, 35));
    r->mouseMove(QPointF(85, 35));
    r->mouseMove(QPointF(110, 35));
    r->mouseRelease(QPointF(110, 35));
    // The move is held in the position, 110 - 60 = 50, while the stored outline still starts at x
    // = 10. sceneOutline() adds the two.
    QCOMPARE(r->pos(), QPointF(50, 0));
    QCOMPARE(r->sceneOutline(), QRectF(60, 10, 100, 50));

    // The first step of a corner drag that stays put keeps the outline where it is seen.
    r->mousePress(QPointF(160, 60));
    QCOMPARE(r->currentDragMode(), int(VeridanRectangleItem::CornerDrag));
    // The pointer stays on the corner, so only the folding of the position shows: the outline
    // takes over the 50 and the position returns to 0. Done in one half only, the shape would jump
    // by 50.
    r->mouseMove(QPointF(160, 60));
    QCOMPARE(r->pos(), QPointF(0, 0));
    QCOMPARE(r->sceneOutline(), QRectF(60, 10, 100, 50));
    r->mouseMove(QPointF(170, 70));
    // The fixed corner is (60, 10), so the new size is 170 - 60 = 110 by 70 - 10 = 60.
    QCOMPARE(r->outline(), QRectF(60, 10, 110, 60));
}

void ItemsDrawingsTest::ellipseFrame()
{
    // Built by hand instead of with ellipse(), because the frame must also be seen to stay hidden
    // between the move and the release.
    auto *e = new VeridanRadiusEllipseItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), 1, scene.get());
    e->initiateRendering(QPointF(10, 10));
    e->renderScene(QPointF(60, 40));
    QVERIFY(!e->isBoundingRectVisible());
    e->finishRendering(QPointF(110, 60));
    QVERIFY(!e->isBoundingRectVisible());
    // The first press shows it, also when that press moves the ellipse.
    e->mousePress(QPointF(60, 35));
    QVERIFY(e->isBoundingRectVisible());
    e->mouseMove(QPointF(70, 35));
    QVERIFY(e->isBoundingRectVisible());
    e->hideBoundingRect();
    QVERIFY(!e->isBoundingRectVisible());
    // The move by 10 has put the lower right corner at (120, 60), so this press shows the frame by
    // taking a corner, not by moving.
    e->mousePress(QPointF(120, 60));
    QVERIFY(e->isBoundingRectVisible());
}

void ItemsDrawingsTest::ellipseMoveAndCornerDrag()
{
    VeridanRadiusEllipseItem *e = ellipse(QPointF(10, 10), QPointF(110, 60));
    e->mousePress(QPointF(60, 35));
    e->mouseMove(QPointF(110, 35));
    QCOMPARE(e->pos(), QPointF(50, 0));
    QCOMPARE(e->sceneOutline(), QRectF(60, 10, 100, 50));
    // The press has to hit the corner where it is seen, 10 + 50 = 60, not where the outline stores
    // it.
    e->mousePress(QPointF(60, 10));
    QCOMPARE(e->currentDragMode(), int(VeridanRadiusEllipseItem::CornerDrag));
    e->mouseMove(QPointF(40, 0));
    QCOMPARE(e->pos(), QPointF(0, 0));
    // The opposite corner is seen at (160, 60), so the dragged corner at (40, 0) gives 160 - 40 =
    // 120 by 60.
    QCOMPARE(e->outline(), QRectF(40, 0, 120, 60));
    QCOMPARE(e->sceneOutline(), QRectF(40, 0, 120, 60));
}

void ItemsDrawingsTest::drawingsListNothing()
{
    VeridanRectangleItem *r = rectangle(QPointF(10, 10), QPointF(110, 60));
    VeridanRadiusEllipseItem *e = ellipse(QPointF(10, 10), QPointF(110, 60));
    for (VeridanItemsGroup *item : {static_cast<VeridanItemsGroup *>(r), static_cast<VeridanItemsGroup *>(e)}) {
        QVERIFY(!item->isLabelVisible());
        // Calibrating refreshes a measurement's label, so this checks that it does not bring the
        // hidden label of a drawing back.
        item->setCalibration(QStringLiteral("mm"), 0.01);
        QVERIFY(!item->isLabelVisible());
    }
    QVERIFY(r->getData().isEmpty());
    QVERIFY(e->getData().isEmpty());
}

using Corners = QVector<QPointF>;

void ItemsDrawingsTest::triangleSpans_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("control");
    QTest::addColumn<Corners>("corners");

    // The corners come in a fixed order: the apex, the base corner on the press's x, then the one
    // on the release's x. The apex is halfway across, (10 + 110) / 2 = 60, at the height of the
    // press; the base lies at the height of the release.
    QTest::newRow("down and right: apex on top") << QPointF(10, 10) << QPointF(110, 60) << false
                                                 << Corners{{60, 10}, {10, 60}, {110, 60}};
    // The height becomes the width of 100, which puts the base at 10 + 100 = 110 instead of 60.
    QTest::newRow("Control: as high as wide") << QPointF(10, 10) << QPointF(110, 60) << true
                                              << Corners{{60, 10}, {10, 110}, {110, 110}};
    QTest::newRow("upward: apex below") << QPointF(10, 60) << QPointF(110, 10) << false
                                        << Corners{{60, 60}, {10, 10}, {110, 10}};
    // The order follows the drag and not left to right, so the base corner at x = 110 comes before
    // the one at x = 10.
    QTest::newRow("up and left") << QPointF(110, 60) << QPointF(10, 10) << false
                                 << Corners{{60, 60}, {110, 10}, {10, 10}};
    QTest::newRow("a click: one point") << QPointF(40, 40) << QPointF(40, 40) << false
                                        << Corners{{40, 40}, {40, 40}, {40, 40}};
}

void ItemsDrawingsTest::triangleSpans()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, control);
    QFETCH(Corners, corners);

    VeridanMeasurementsSegment::axisLockHeld = control;
    VeridanTriangleItem *t = triangle(from, to);
    QCOMPARE(t->corners(), QPolygonF(corners));
    // spanned() takes the lock as an argument and needs no item. It must agree with what the moves
    // of a real item produce.
    QCOMPARE(VeridanTriangleItem::spanned(from, to, control), QPolygonF(corners));
    QVERIFY(t->isComplete());
    QCOMPARE(t->getName(), QStringLiteral("Tri1"));
    QCOMPARE(t->toolId(), 29);
    // The outline is drawn through the three corners and closed (a click leaves one point).
    auto *outline = qgraphicsitem_cast<QGraphicsPathItem *>(t->childItems().first());
    // The cast yields null if the triangle's first child is not a path item, so the outline has to
    // remain the first child.
    QVERIFY(outline);
    const QPainterPath path = outline->path();
    // With the three corners on one point there is no triangle to walk through, so only the empty
    // size is checked.
    if (corners[0] == corners[1]) {
        QCOMPARE(path.boundingRect().size(), QSizeF(0, 0));
        return;
    }
    // One start point, two sides and the closing side back to the first corner.
    QCOMPARE(path.elementCount(), 4);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(QPointF(path.elementAt(i)), corners[i]);
    QCOMPARE(QPointF(path.elementAt(3)), corners[0]);
}

void ItemsDrawingsTest::triangleCornerOrMove_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("corner");

    QTest::newRow("14.9 from the apex") << QPointF(60, 10 - 14.9) << 1 << 0;
    // At exactly 15 the whole triangle moves, as with the rectangle. The -1 means that no corner
    // is expected.
    QTest::newRow("15 from the apex") << QPointF(60, 10 - 15) << 2 << -1;
    QTest::newRow("near the right base corner") << QPointF(112, 63) << 1 << 2;
    QTest::newRow("near the left base corner") << QPointF(5, 58) << 1 << 1;
    QTest::newRow("inside") << QPointF(60, 45) << 2 << -1;
}

void ItemsDrawingsTest::triangleCornerOrMove()
{
    QFETCH(QPointF, press);
    QFETCH(int, mode);
    QFETCH(int, corner);

    VeridanTriangleItem *t = triangle(QPointF(10, 10), QPointF(110, 60));
    t->mousePress(press);
    QCOMPARE(t->currentDragMode(), mode);
    // grabbedCorner is static and shared by the triangles, so its value is checked only in the
    // rows where the press takes a corner.
    if (corner >= 0)
        QCOMPARE(VeridanTriangleItem::grabbedCorner, corner);
}

void ItemsDrawingsTest::triangleCornerDragMovesThatCornerAlone_data()
{
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<Corners>("corners");

    // Unlike a rectangle's corner drag, this changes one point and leaves the other two, so the
    // apex need not stay centred over the base.
    QTest::newRow("apex") << QPointF(60, 10) << QPointF(30, 0) << Corners{{30, 0}, {10, 60}, {110, 60}};
    QTest::newRow("left base corner") << QPointF(10, 60) << QPointF(0, 90) << Corners{{60, 10}, {0, 90}, {110, 60}};
    QTest::newRow("right base corner") << QPointF(110, 60) << QPointF(150, 40)
                                       << Corners{{60, 10}, {10, 60}, {150, 40}};
}

void ItemsDrawingsTest::triangleCornerDragMovesThatCornerAlone()
{
    QFETCH(QPointF, corner);
    QFETCH(QPointF, to);
    QFETCH(Corners, corners);

    VeridanTriangleItem *t = triangle(QPointF(10, 10), QPointF(110, 60));
    // Pressed a little off the corner, which must still end exactly on the pointer.
    t->mousePress(corner + QPointF(3, -2));
    t->mouseMove((corner + to) / 2);
    t->mouseMove(to);
    t->mouseRelease(to);
    QCOMPARE(t->corners(), QPolygonF(corners));
    // The triangle was never moved as a whole, so its own corners and those seen in the scene are
    // the same.
    QCOMPARE(t->sceneCorners(), QPolygonF(corners));
}

void ItemsDrawingsTest::triangleCornerDragAfterAMoveDoesNotJump()
{
    VeridanTriangleItem *t = triangle(QPointF(10, 10), QPointF(110, 60));
    t->mousePress(QPointF(60, 45));
    t->mouseMove(QPointF(85, 45));
    t->mouseMove(QPointF(110, 45));
    QCOMPARE(t->pos(), QPointF(50, 0));
    // The 50 of the move is added to each corner, and their order stays apex, left base, right
    // base.
    QCOMPARE(t->sceneCorners(), QPolygonF({QPointF(110, 10), QPointF(60, 60), QPointF(160, 60)}));

    // A corner drag folds the move into the corners without a visible jump.
    t->mousePress(QPointF(160, 60));
    QCOMPARE(t->currentDragMode(), int(VeridanTriangleItem::CornerDrag));
    t->mouseMove(QPointF(160, 60));
    QCOMPARE(t->pos(), QPointF(0, 0));
    QCOMPARE(t->sceneCorners(), QPolygonF({QPointF(110, 10), QPointF(60, 60), QPointF(160, 60)}));
    t->mouseMove(QPointF(170, 70));
    // After the fold the first two corners keep the places they were seen in, and only the taken
    // one follows the pointer.
    QCOMPARE(t->corners(), QPolygonF({QPointF(110, 10), QPointF(60, 60), QPointF(170, 70)}));
}

void ItemsDrawingsTest::triangleListsNothingAndUndoes()
{
    VeridanTriangleItem *t = triangle(QPointF(10, 10), QPointF(110, 60));
    QVERIFY(!t->isLabelVisible());
    t->setCalibration(QStringLiteral("mm"), 0.01);
    QVERIFY(!t->isLabelVisible());
    QVERIFY(t->getData().isEmpty());
    // Its hidden label keeps it out of the count that numbers new items: every one is Tri1.
    QCOMPARE(t->getName(), QStringLiteral("Tri1"));

    // Undo hides the item and marks it, but the item lives on, so redo can show the same one
    // again.
    t->undo();
    QVERIFY(t->isUndone());
    QVERIFY(!t->isVisible());
    t->redo();
    QVERIFY(!t->isUndone());
    QVERIFY(t->isVisible());

    // Selected, the outline is drawn dotted; deselected, solid again.
    auto *outline = qgraphicsitem_cast<QGraphicsPathItem *>(t->childItems().first());
    QVERIFY(outline);
    t->setSelected();
    QCOMPARE(outline->pen().style(), Qt::DotLine);
    t->setDeselected();
    QCOMPARE(outline->pen().style(), Qt::SolidLine);
}

// Supplies main() and runs the slots in the order they are declared. The .moc include below
// carries the meta-object code of the class in this .cpp file.
QTEST_MAIN(ItemsDrawingsTest)
#include "tst_itemsdrawings.moc"
