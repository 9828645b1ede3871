// The polygon clicked vertex by vertex and closed, as the measurement scene drives it.
#include "FiniteGeometry.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanPolygonItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtTest>

#include <memory>

namespace {

// The tests drive a polygon through the calls that stand for mouse and key input and check its
// outline, label, rows, snapping and dragging. make() gives an empty polygon; finishRendering()
// then fixes vertices and renderScene() stretches the rubber band until finishDrawing() or
// finalDraw() closes the outline, and clicked() runs that whole path. Drags are made on closed
// polygons, with mousePress(), mouseMove() and mouseRelease() in that order. The axis lock, the
// snap flag and the number of decimals are shared between tests, so init() sets them back.
const QColor cyan(133, 240, 247);
const QColor red(237, 71, 71);

// At 0.05 mm per pixel a side of 200 is 10 mm, so the closed square has a perimeter of 40 mm and
// an area of 100 mm². The edge from the last corner back to the first exists only after closing.
const QList<QPointF> square{{200, 200}, {400, 200}, {400, 400}, {200, 400}};

} // namespace

class ItemsPolygonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closedWithEscape();
    void closedWithADoubleClick();
    void axisLock_data();
    void axisLock();
    void rubberBand();
    void renderSceneAfterClosingChangesNothing();
    void escapeAfterOneVertex();
    void snapping_data();
    void snapping();
    void newestEdgeIsNoTargetWhileDrawing();
    void zeroLengthEdgesNeverSnap();
    void vertexGrab_data();
    void vertexGrab();
    void vertexZeroKeepsTheOutlineClosed();
    void vertexDragMeasuresAgain();
    void wholeDragKeepsTheValues();
    void renumbering();
    void containment();

private:
    VeridanPolygonItem *make(int index = 1);
    VeridanPolygonItem *clicked(const QList<QPointF> &vertices, int index = 1);

    // A QGraphicsScene deletes the items it holds, so the item pointers used in a test must not
    // outlive cleanup().
    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsPolygonTest::initTestCase()
{
    installFontSubstitutions();
}

// Runs before every test and data row. Without it the lock held in axisLock() or the four decimals
// of rubberBand() could carry over into the next test.
void ItemsPolygonTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
    VeridanMeasurementsSegment::axisLockHeld = false;
    VeridanMeasurementsSegment::snappedToPoint = false;
    TestSupport::setNumberOfDecimals(-1);
}

// Looks at each polygon left in the scene, so a NaN or an infinity fails even a test that did not
// look for it. The lock is released first because a failed QVERIFY returns at once; the scene is
// then replaced by the next init().
void ItemsPolygonTest::cleanup()
{
    VeridanMeasurementsSegment::axisLockHeld = false;
    for (QGraphicsItem *item : scene->items()) {
        if (auto *polygon = dynamic_cast<VeridanPolygonItem *>(item)) {
            for (int i = 0; i < polygon->path().elementCount(); ++i)
                QVERIFY(FiniteGeometry::isFinite(QPointF(polygon->path().elementAt(i))));
            QVERIFY(FiniteGeometry::isFinite(polygon->labelItem()->pos()));
            QVERIFY(FiniteGeometry::isFinite(polygon->sceneBoundingRect()));
            QVERIFY(std::isfinite(polygon->area()));
        }
    }
    scene.reset();
}

VeridanPolygonItem *ItemsPolygonTest::make(int index)
{
    auto *item = new VeridanPolygonItem(QPen(Qt::red, 2), QFont(QStringLiteral("Arial"), 10),
                                        QBrush(QColor(255, 0, 0)), scene.get(), index);
    item->setCalibration(QStringLiteral("mm"), 0.05);
    return item;
}

// Each vertex as the scene places it, then Escape.
VeridanPolygonItem *ItemsPolygonTest::clicked(const QList<QPointF> &vertices, int index)
{
    VeridanPolygonItem *item = make(index);
    for (const QPointF &p : vertices) {
        // The rubber band reaches the point before the click fixes it, as with a real pointer.
        // Several tests call finishRendering() alone, which places the vertex just as well.
        item->renderScene(p);
        item->finishRendering(p);
    }
    item->finishDrawing();
    return item;
}

void ItemsPolygonTest::closedWithEscape()
{
    VeridanPolygonItem *item = make();
    item->finishRendering(square.at(0));
    // One vertex has no length, so the label holds only a name. The second vertex brings the
    // length of the open path, 200 × 0.05 = 10 mm.
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("PA1"));
    item->finishRendering(square.at(1));
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("PL1=10mm"));
    item->finishRendering(square.at(2));
    item->finishRendering(square.at(3));
    QVERIFY(!item->isComplete());
    item->finishDrawing();
    QVERIFY(item->isComplete());
    QVERIFY(!item->hasRubberBand());
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("P1= 100 mm\u00B2, PL1= 40 mm"));
    const QList<MeasurementRow> rows = item->getData();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).tool, QStringLiteral("P1L1"));
    QCOMPARE(rows.at(0).parameter, QStringLiteral("Perimeter"));
    QCOMPARE(rows.at(0).value, 40.0);
    QCOMPARE(rows.at(1).tool, QStringLiteral("P1A1"));
    QCOMPARE(rows.at(1).value, 100.0);
    QCOMPARE(rows.at(1).unit, QStringLiteral("mm\u00B2"));
    QCOMPARE(item->areaLabel(), QStringLiteral("P1A1"));
    // area() stays in square pixels, while the row holds the calibrated value: 40000 × 0.05² =
    // 100.
    QCOMPARE(item->area(), 40000.0);
}

void ItemsPolygonTest::closedWithADoubleClick()
{
    VeridanPolygonItem *item = make(3);
    for (const QPointF &p : square)
        item->finishRendering(p);
    // The double click is far outside the square, yet the values remain those of the square:
    // closing this way adds no vertex at the pointer.
    item->finalDraw(QPointF(900, 900));
    QVERIFY(item->isComplete());
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("P3= 100 mm\u00B2, PL3= 40 mm"));
}

// The smaller part of the offset from the previous vertex is dropped, and a tie keeps the
// horizontal part.
void ItemsPolygonTest::axisLock_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QPointF>("placed");
    QTest::newRow("mostly vertical") << QPointF(10, 30) << QPointF(0, 30);
    QTest::newRow("mostly horizontal") << QPointF(30, 10) << QPointF(30, 0);
    QTest::newRow("equal offsets: horizontal") << QPointF(20, 20) << QPointF(20, 0);
}

void ItemsPolygonTest::axisLock()
{
    QFETCH(QPointF, offset);
    QFETCH(QPointF, placed);

    VeridanPolygonItem *item = make();
    const QPointF first(300, 300);
    item->finishRendering(first);
    VeridanMeasurementsSegment::axisLockHeld = true;
    item->finishRendering(first + offset);
    // Element 0 is the first vertex and element 1 the locked one: an offset of (10, 30) from (300,
    // 300) lands on (300, 330).
    QCOMPARE(QPointF(item->path().elementAt(1)), first + placed);
    // The rubber band is locked the same way.
    item->renderScene(first + placed + offset);
    QVERIFY(item->labelItem()->toPlainText().startsWith(QStringLiteral("Length: ")));
}

// The setting asks for four decimals, yet the label expected for 23.4567 × 0.05 = 1.172835 has
// three, so the rubber band's text does not follow the setting.
void ItemsPolygonTest::rubberBand()
{
    TestSupport::setNumberOfDecimals(4);
    VeridanPolygonItem *item = make();
    item->finishRendering(QPointF(100, 100));
    item->renderScene(QPointF(100, 123.4567));
    // 23.4567 px at 0.05 mm: six significant digits whatever the setting.
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("Length: 1.173 mm"));
}

void ItemsPolygonTest::renderSceneAfterClosingChangesNothing()
{
    VeridanPolygonItem *item = clicked(square);
    const QString text = item->labelItem()->toPlainText();
    item->renderScene(QPointF(800, 800));
    item->finishRendering(QPointF(800, 800));
    QCOMPARE(item->labelItem()->toPlainText(), text);
    // Four corners make five vertices, because the closed outline repeats the first one at its
    // end. A click accepted after closing would change the count.
    QCOMPARE(item->vertexCount(), 5);
}

// Escape drops the rubber band's end instead of making it a vertex. The polygon still completes
// and keeps both of its rows, with zero values.
void ItemsPolygonTest::escapeAfterOneVertex()
{
    VeridanPolygonItem *item = make();
    item->finishRendering(QPointF(500, 500));
    item->renderScene(QPointF(600, 500));
    item->finishDrawing();
    QVERIFY(item->isComplete());
    QVERIFY(!item->hasRubberBand());
    QCOMPARE(item->pathLength(), 0.0);
    QCOMPARE(item->area(), 0.0);
    QCOMPARE(item->getData().at(0).value, 0.0);
    QCOMPARE(item->getData().at(1).value, 0.0);
    QVERIFY(item->labelItem()->toPlainText().startsWith(QStringLiteral("P1= 0")));
}

void ItemsPolygonTest::snapping_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<QPointF>("snapPoint");
    QTest::addColumn<bool>("onVertex");

    QTest::newRow("middle of an edge") << QPointF(300, 190) << true << QPointF(300, 200) << false;
    // The nearest point is held to the edge's end, here a corner about 11.2 away. The result then
    // counts as a vertex, not as a point on an edge.
    QTest::newRow("beyond an edge's end") << QPointF(410, 195) << true << QPointF(400, 200) << true;
    QTest::newRow("the closing edge") << QPointF(205, 300) << true << QPointF(200, 300) << false;
    // Too far from the top edge at y = 200: the point passed in must come back unchanged.
    QTest::newRow("16 off") << QPointF(300, 184) << false << QPointF(300, 184) << false;
}

void ItemsPolygonTest::snapping()
{
    QFETCH(QPointF, pointer);
    QFETCH(bool, snaps);
    QFETCH(QPointF, snapPoint);
    QFETCH(bool, onVertex);

    VeridanPolygonItem *item = clicked(square);
    QPointF point = pointer;
    // The point is passed by reference and moved onto the snap target, which is why the test works
    // on a copy of the pointer.
    QCOMPARE(item->checkNearestPoint(point), snaps);
    QCOMPARE(point, snapPoint);
    QCOMPARE(VeridanMeasurementsSegment::snappedToPoint, onVertex);
    // The marker's colour tells the two kinds of target apart, red for a vertex and cyan for a
    // point along an edge. Without a snap there is no colour to check.
    if (snaps)
        QCOMPARE(VeridanMeasurementsSegment::snapMarkerCircle()->pen().color(), onVertex ? red : cyan);
}

// The pointer is 5 from the edge between the second and third vertex, well within reach. It is
// refused only because that edge is the newest of an open outline; after closing, the same point
// snaps to (400, 300).
void ItemsPolygonTest::newestEdgeIsNoTargetWhileDrawing()
{
    VeridanPolygonItem *item = make();
    for (int i = 0; i < 3; ++i)
        item->finishRendering(square.at(i));
    QPointF nearNewest(395, 300);
    QVERIFY(!item->checkNearestPoint(nearNewest));
    item->finishDrawing();
    QVERIFY(item->checkNearestPoint(nearNewest));
    QCOMPARE(nearNewest, QPointF(400, 300));
}

void ItemsPolygonTest::zeroLengthEdgesNeverSnap()
{
    // A second click on the same point adds no vertex; the one-point outline offers
    // nothing and leaves the marker as it is.
    VeridanPolygonItem *repeated = clicked({{250, 250}, {250, 250}});
    QCOMPARE(repeated->vertexCount(), 1);
    QPointF point(252, 251);
    QVERIFY(!repeated->checkNearestPoint(point));
    QCOMPARE(point, QPointF(252, 251));
    QCOMPARE(repeated->area(), 0.0);

    // A two-vertex outline whose second vertex is dragged onto the first: every edge
    // has lost its length.
    VeridanPolygonItem *item = clicked({{500, 500}, {560, 500}});
    // The press is exactly on the second vertex and 60 from the first, so the second one is
    // grabbed.
    item->mousePress(QPointF(560, 500));
    item->mouseMove(QPointF(500, 500));
    item->mouseRelease(QPointF(500, 500));
    // Dragging a vertex onto another does not merge them: the start, the dragged vertex and the
    // closing point all remain, now at one place.
    QCOMPARE(item->vertexCount(), 3);
    // The marker is made visible beforehand so that the check below proves that the failed search
    // hides it.
    VeridanMeasurementsSegment::showNearestPointMarker(true, QPointF(1, 1));
    point = QPointF(502, 501);
    QVERIFY(!item->checkNearestPoint(point));
    QCOMPARE(point, QPointF(502, 501));
    QVERIFY(!VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
    QCOMPARE(item->area(), 0.0);
    QCOMPARE(item->pathLength(), 0.0);
}

void ItemsPolygonTest::vertexGrab_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<int>("mode");
    // Offsets of 9 and 12 make a distance of exactly 15, so the limit itself still grabs the
    // vertex; the next row is just past it.
    QTest::newRow("15 from a vertex") << QPointF(400 + 9, 400 + 12) << 2;
    QTest::newRow("15.01 from it") << QPointF(415.01, 400) << 3;
}

void ItemsPolygonTest::vertexGrab()
{
    QFETCH(QPointF, press);
    QFETCH(int, mode);

    VeridanPolygonItem *item = clicked(square);
    item->mousePress(press);
    QCOMPARE(item->currentDragMode(), mode);
}

// The first vertex is stored again as the last element. Both have to move together, or the outline
// would open at that corner.
void ItemsPolygonTest::vertexZeroKeepsTheOutlineClosed()
{
    VeridanPolygonItem *item = clicked(square);
    item->mousePress(QPointF(200, 200));
    item->mouseMove(QPointF(150, 150));
    item->mouseRelease(QPointF(150, 150));
    const QPainterPath &path = item->path();
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(150, 150));
    QCOMPARE(QPointF(path.elementAt(path.elementCount() - 1)), QPointF(150, 150));
}

void ItemsPolygonTest::vertexDragMeasuresAgain()
{
    VeridanPolygonItem *item = clicked(square);
    item->mousePress(QPointF(400, 400));
    item->mouseMove(QPointF(400, 500));
    item->mouseMove(QPointF(400, 600));
    item->mouseRelease(QPointF(400, 600));
    // The right side grows to 400 while the left stays 200, so the area is 200 × (400 + 200) / 2 =
    // 60000.
    QCOMPARE(item->area(), 60000.0);
    QCOMPARE(item->enclosedArea(), item->area());
    const QList<MeasurementRow> rows = item->getData();
    // The sides are 200, 400, about 282.84 and 200, together 1082.84; times 0.05 that is 54.142,
    // and the row holds it rounded to two decimals.
    QCOMPARE(rows.at(0).value, 54.14);
    QCOMPARE(rows.at(1).value, 150.0);
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("P1= 150 mm\u00B2, PL1= 54.14 mm"));
}

void ItemsPolygonTest::wholeDragKeepsTheValues()
{
    VeridanPolygonItem *item = clicked(square);
    // The middle of the square is 100 from the nearest edge and further still from the corners, so
    // the press takes the whole polygon. The move by (50, 20) then shifts each vertex without
    // changing the size.
    item->mousePress(QPointF(300, 300));
    QCOMPARE(item->currentDragMode(), int(VeridanPolygonItem::WholeDrag));
    item->mouseMove(QPointF(350, 320));
    item->mouseRelease(QPointF(350, 320));
    QCOMPARE(QPointF(item->path().elementAt(0)), QPointF(250, 220));
    QCOMPARE(item->getData().at(1).value, 100.0);
    QCOMPARE(item->area(), 40000.0);
}

// Lowering the index must reach the name, both parts of the label and the row names; one left
// behind would still show 3.
void ItemsPolygonTest::renumbering()
{
    VeridanPolygonItem *item = clicked(square, 3);
    item->decrementIndex();
    QCOMPARE(item->getName(), QStringLiteral("P2"));
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("P2= 100 mm\u00B2, PL2= 40 mm"));
    QCOMPARE(item->getData().at(0).tool, QStringLiteral("P2L2"));
}

// contains() takes the other item's path and is not symmetric: the square holds the triangle, but
// the triangle does not hold the square.
void ItemsPolygonTest::containment()
{
    VeridanPolygonItem *outer = clicked(square);
    VeridanPolygonItem *inner = clicked({{250, 250}, {300, 250}, {300, 300}}, 2);
    QVERIFY(outer->contains(inner->path()));
    QVERIFY(!inner->contains(outer->path()));
}

// The test class is declared in this source file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(ItemsPolygonTest)
#include "tst_itemspolygon.moc"
