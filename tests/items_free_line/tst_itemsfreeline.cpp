// The free line clicked vertex by vertex, as the measurement scene drives it.
#include "FiniteGeometry.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanFreeLineItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtTest>

#include <memory>

namespace {

// The colours expected of the snap marker: cyan for a snap somewhere along a segment, red for a
// snap onto a vertex.
const QColor cyan(133, 240, 247);
const QColor red(237, 71, 71);

// Looks at every element of the path, and an empty path passes. One NaN or infinite coordinate is
// enough to spoil the bounding rectangle the scene works with.
bool pathIsFinite(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (!FiniteGeometry::isFinite(QPointF(path.elementAt(i))))
            return false;
    }
    return true;
}

} // namespace

class ItemsFreeLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickedAndEnded();
    void axisLock_data();
    void axisLock();
    void rubberBandShowsTheSegment();
    void renderSceneAfterEndingChangesNothing();
    void closestPoint_data();
    void closestPoint();
    void checkNearestPoint_data();
    void checkNearestPoint();
    void newestSegmentIsNoTargetWhileDrawing();
    void zeroLengthSegmentsNeverSnap();
    void pressModes_data();
    void pressModes();
    void vertexDragMeasuresAgain();
    void wholeDragKeepsTheLength();
    void renumbering();
    void calibrationChangeShowsInTheLabel();

private:
    // make() gives an item with no vertices, for tests that place clicks themselves; clicked()
    // goes on to a finished line. Both return pointers owned by the scene, so tests must not
    // delete them.
    VeridanFreeLineItem *make(int index = 1);
    VeridanFreeLineItem *clicked(const QList<QPointF> &vertices, int index = 1);

    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsFreeLineTest::initTestCase()
{
    installFontSubstitutions();
}

// The lock and snap flags are static and outlive the scene, so a fresh scene alone would not
// isolate a test from the one before it.
void ItemsFreeLineTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
    VeridanMeasurementsSegment::axisLockHeld = false;
    VeridanMeasurementsSegment::snappedToPoint = false;
    TestSupport::setNumberOfDecimals(-1);
}

void ItemsFreeLineTest::cleanup()
{
    VeridanMeasurementsSegment::axisLockHeld = false;
    // items() also lists child items such as the label, so the cast picks out the free lines.
    // Checking here applies the finite-coordinates rule to whatever each test has left in the
    // scene.
    for (QGraphicsItem *item : scene->items()) {
        if (auto *line = dynamic_cast<VeridanFreeLineItem *>(item)) {
            QVERIFY(pathIsFinite(line->path()));
            QVERIFY(FiniteGeometry::isFinite(line->labelItem()->pos()));
            QVERIFY(FiniteGeometry::isFinite(line->sceneBoundingRect()));
        }
    }
    scene.reset();
}

VeridanFreeLineItem *ItemsFreeLineTest::make(int index)
{
    auto *item = new VeridanFreeLineItem(QPen(Qt::red, 2), QFont(QStringLiteral("Arial"), 10),
                                         QBrush(QColor(255, 0, 0)), index, scene.get());
    // One pixel is 0.05 mm, the factor behind the expected values here: a (30, 40) segment is 50
    // pixels long and so measures 2.5 mm.
    item->setCalibration(QStringLiteral("mm"), 0.05);
    return item;
}

// Each vertex as the scene places it: a rubber-band move to it, then the release; the
// drawing ends on the last one with a double click.
VeridanFreeLineItem *ItemsFreeLineTest::clicked(const QList<QPointF> &vertices, int index)
{
    VeridanFreeLineItem *item = make(index);
    for (const QPointF &p : vertices) {
        item->renderScene(p);
        item->finishRendering(p);
    }
    // The last vertex is already placed by the loop, and finalDraw() at the same point ends the
    // line without adding another. The list must not be empty, because last() needs an element.
    item->finalDraw(vertices.last());
    return item;
}

void ItemsFreeLineTest::clickedAndEnded()
{
    VeridanFreeLineItem *item = make();
    item->finishRendering(QPointF(0, 200));
    // With a single vertex there is no length yet, so the label shows only a short text. From the
    // second click on it carries the running length.
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("FA1"));
    QCOMPARE(item->labelItem()->pos(), QPointF(0, 60) + QPointF(-25, 0));
    item->finishRendering(QPointF(30, 240));
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("FL1=2.5mm"));
    // The double click's first click placed (30, 300); the double click ends the line there.
    item->finishRendering(QPointF(30, 300));
    QVERIFY(!item->isComplete());
    item->finalDraw(QPointF(30, 300));
    QVERIFY(item->isComplete());
    QVERIFY(!item->hasRubberBand());
    QCOMPARE(item->vertexCount(), 3);
    // The segments are 50 and 60 pixels long, 110 together, which at 0.05 gives 5.5 mm. Ending the
    // line also changes the name from FL1 to FL 1 with a space, and the row appends L1 to that
    // name.
    QCOMPARE(item->pathLength(), 110.0);
    QCOMPARE(item->getName(), QStringLiteral("FL 1"));
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("FL 1=5.5mm"));
    const QList<MeasurementRow> rows = item->getData();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).tool, QStringLiteral("FL 1L1"));
    QCOMPARE(rows.at(0).parameter, QStringLiteral("Perimeter"));
    QCOMPARE(rows.at(0).value, 5.5);
    QCOMPARE(rows.at(0).unit, QStringLiteral("mm"));
}

void ItemsFreeLineTest::axisLock_data()
{
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<QPointF>("vertex");
    // The larger offset from the previous vertex decides the axis, and the other coordinate is
    // taken from that vertex: (50, 10) after (0, 0) becomes (50, 0). Equal offsets count as
    // horizontal.
    QTest::newRow("mostly horizontal") << QPointF(50, 10) << QPointF(50, 0);
    QTest::newRow("mostly vertical") << QPointF(10, 50) << QPointF(0, 50);
    QTest::newRow("equal offsets: horizontal") << QPointF(30, 30) << QPointF(30, 0);
}

void ItemsFreeLineTest::axisLock()
{
    QFETCH(QPointF, click);
    QFETCH(QPointF, vertex);

    VeridanFreeLineItem *item = make();
    VeridanMeasurementsSegment::axisLockHeld = true;
    item->finishRendering(QPointF(0, 0)); // the first vertex is never locked
    item->finishRendering(click);
    // Element 0 of the path is the move to the first vertex, so element 1 is the locked one.
    QCOMPARE(QPointF(item->path().elementAt(1)), vertex);
}

void ItemsFreeLineTest::rubberBandShowsTheSegment()
{
    TestSupport::setNumberOfDecimals(3);
    VeridanFreeLineItem *item = make();
    item->finishRendering(QPointF(100, 100));
    item->finishRendering(QPointF(130, 140));
    // The segment from (130, 140) to here is 100 pixels, so 5 mm. The earlier 50 pixels are left
    // out; the whole path would read 7.5.
    item->renderScene(QPointF(130, 240));
    // Plain text and six digits, whatever the decimals setting.
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("Length: 5 mm"));
    QVERIFY(!item->labelItem()->toHtml().contains(QStringLiteral("rgba")));
}

void ItemsFreeLineTest::renderSceneAfterEndingChangesNothing()
{
    VeridanFreeLineItem *item = clicked({{0, 0}, {30, 40}});
    const QString text = item->labelItem()->toPlainText();
    item->renderScene(QPointF(500, 500));
    item->finishRendering(QPointF(500, 500));
    QCOMPARE(item->labelItem()->toPlainText(), text);
    QCOMPARE(item->vertexCount(), 2);
}

void ItemsFreeLineTest::closestPoint_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QPointF>("moved");
    QTest::addColumn<double>("distance");

    QTest::newRow("beside the middle") << QPointF(50, 10) << QPointF(50, 0) << 10.0;
    // The reported distance is the one to the endless line through the segment. From (120, 5) that
    // is 5, although the end point (100, 0), to which the pointer is moved, is more than 20 away.
    QTest::newRow("beyond the end") << QPointF(120, 5) << QPointF(100, 0) << 5.0;
    // Beyond the snapping reach the pointer keeps its place, but the distance is still reported,
    // so a caller cannot take a returned distance as proof of a snap.
    QTest::newRow("too far") << QPointF(50, 20) << QPointF(50, 20) << 20.0;
}

void ItemsFreeLineTest::closestPoint()
{
    QFETCH(QPointF, pointer);
    QFETCH(QPointF, moved);
    QFETCH(double, distance);

    VeridanFreeLineItem *item = clicked({{0, 0}, {100, 0}});
    QPointF point = pointer;
    double d = 0.0;
    item->closestPoint(point, d);
    QCOMPARE(point, moved);
    QCOMPARE(d, distance);
}

void ItemsFreeLineTest::checkNearestPoint_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QPointF>("snapPoint");
    QTest::addColumn<bool>("onVertex");

    // The pointer is 5 away from both lines, y = 0 and x = 100, and beyond the shared corner of
    // both segments. Clamping leads to (100, 0), which is a vertex, so the flag is set and the
    // marker turns red.
    QTest::newRow("segments tie: the first, beyond its end") << QPointF(105, -5) << QPointF(100, 0) << true;
    QTest::newRow("inner point") << QPointF(50, 3) << QPointF(50, 0) << false;
    QTest::newRow("second segment") << QPointF(96, 50) << QPointF(100, 50) << false;
}

void ItemsFreeLineTest::checkNearestPoint()
{
    QFETCH(QPointF, pointer);
    QFETCH(QPointF, snapPoint);
    QFETCH(bool, onVertex);

    VeridanFreeLineItem *item = clicked({{0, 0}, {100, 0}, {100, 100}});
    QPointF point = pointer;
    QVERIFY(item->checkNearestPoint(point));
    QCOMPARE(point, snapPoint);
    QCOMPARE(VeridanMeasurementsSegment::snappedToPoint, onVertex);
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerCircle()->pen().color(), onVertex ? red : cyan);
}

void ItemsFreeLineTest::newestSegmentIsNoTargetWhileDrawing()
{
    VeridanFreeLineItem *item = make();
    for (const QPointF &p : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)})
        item->finishRendering(p);
    // At 5 pixels from the segment x = 100 the pointer is well within reach, so the refusal comes
    // from the segment being the newest one. The failed check leaves the pointer unchanged, which
    // lets the test reuse it after finishDrawing().
    QPointF nearNewest(95, 50);
    QVERIFY(!item->checkNearestPoint(nearNewest));
    QCOMPARE(nearNewest, QPointF(95, 50));
    QPointF nearFirst(50, 5);
    QVERIFY(item->checkNearestPoint(nearFirst));
    item->finishDrawing();
    QVERIFY(item->checkNearestPoint(nearNewest));
    QCOMPARE(nearNewest, QPointF(100, 50));
}

void ItemsFreeLineTest::zeroLengthSegmentsNeverSnap()
{
    // A second click on the same point adds no vertex: nothing to snap onto, and the
    // marker is left as it is.
    VeridanFreeLineItem *repeated = clicked({{200, 200}, {200, 200}});
    QCOMPARE(repeated->vertexCount(), 1);
    QPointF point(203, 204);
    QVERIFY(!repeated->checkNearestPoint(point));
    QCOMPARE(point, QPointF(203, 204));

    // The first vertex dragged onto the second leaves one segment without length.
    VeridanFreeLineItem *item = clicked({{300, 300}, {350, 300}});
    // Dragging keeps both vertices even when they coincide, while clicking the same point twice
    // keeps one. This is how a finished line can come to hold a segment of length 0.
    item->mousePress(QPointF(300, 300));
    item->mouseMove(QPointF(350, 300));
    item->mouseRelease(QPointF(350, 300));
    QCOMPARE(item->vertexCount(), 2);
    // The marker is shown on purpose first, so that finding it invisible below proves that the
    // failed check hides it.
    VeridanMeasurementsSegment::showNearestPointMarker(true, QPointF(1, 1));
    for (const QPointF &pointer : {QPointF(350, 300), QPointF(353, 304)}) {
        QPointF point = pointer;
        double distance = 0.0;
        item->closestPoint(point, distance);
        QCOMPARE(point, pointer);
        // With no usable segment the distance is the largest 32-bit integer, so it loses any
        // comparison with a real distance. The pointers tried are the collapsed point itself and
        // one 5 pixels away.
        QCOMPARE(distance, 2147483647.0);
        QVERIFY(!item->checkNearestPoint(point));
        QCOMPARE(point, pointer);
        QVERIFY(!VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
    }
    QCOMPARE(item->pathLength(), 0.0);
}

void ItemsFreeLineTest::pressModes_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<int>("mode");

    // Mode 2 drags one vertex and mode 3 the whole line. The first two presses are about 11 pixels
    // from their vertex and within reach, while 15.01 is just outside. The end vertex gives mode 3
    // even at under 3 pixels.
    QTest::newRow("first vertex") << QPointF(10, 405) << 2;
    QTest::newRow("middle vertex") << QPointF(108, 408) << 2;
    QTest::newRow("15.01 from it") << QPointF(115.01, 400) << 3;
    QTest::newRow("the end vertex: whole line") << QPointF(202, 398) << 3;
}

void ItemsFreeLineTest::pressModes()
{
    QFETCH(QPointF, press);
    QFETCH(int, mode);

    VeridanFreeLineItem *item = clicked({{0, 400}, {100, 400}, {200, 400}});
    item->mousePress(press);
    QCOMPARE(item->currentDragMode(), mode);
}

void ItemsFreeLineTest::vertexDragMeasuresAgain()
{
    VeridanFreeLineItem *item = clicked({{0, 400}, {100, 400}, {200, 400}});
    QCOMPARE(item->getData().at(0).value, 10.0);
    item->mousePress(QPointF(100, 400));
    item->mouseMove(QPointF(100, 450));
    item->mouseMove(QPointF(100, 500));
    item->mouseRelease(QPointF(100, 500));
    // The middle vertex ends at (100, 500), so both legs are the diagonal of a 100 by 100 square.
    // Together they make 282.84 pixels, or 14.142 mm once the row and label round to three
    // decimals.
    const double expected = 2 * std::hypot(100.0, 100.0);
    QVERIFY(std::abs(item->pathLength() - expected) < 1e-9);
    QCOMPARE(item->getData().at(0).value, 14.142);
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("FL 1=14.142mm"));
}

void ItemsFreeLineTest::wholeDragKeepsTheLength()
{
    VeridanFreeLineItem *item = clicked({{0, 400}, {100, 400}, {200, 400}});
    const QPointF labelAt = item->labelItem()->pos();
    // The press is 50 pixels from the nearest vertices, so the whole line is grabbed. The drag of
    // (20, 30) is written into the path itself while the item position stays at the origin, and
    // the label stays where it was.
    item->mousePress(QPointF(150, 402));
    item->mouseMove(QPointF(170, 432));
    item->mouseRelease(QPointF(170, 432));
    QCOMPARE(QPointF(item->path().elementAt(0)), QPointF(20, 430));
    QCOMPARE(item->pos(), QPointF(0, 0));
    QCOMPARE(item->labelItem()->pos(), labelAt);
    QCOMPARE(item->getData().at(0).value, 10.0);
}

void ItemsFreeLineTest::renumbering()
{
    VeridanFreeLineItem *item = clicked({{0, 0}, {30, 40}}, 2);
    QCOMPARE(item->getName(), QStringLiteral("FL 2"));
    // The name is rebuilt from the new index, and both the label and the row have to follow
    // without any redrawing by the caller.
    item->decrementIndex();
    QCOMPARE(item->getName(), QStringLiteral("FL 1"));
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("FL 1=2.5mm"));
    QCOMPARE(item->getData().at(0).tool, QStringLiteral("FL 1L1"));
}

void ItemsFreeLineTest::calibrationChangeShowsInTheLabel()
{
    VeridanFreeLineItem *item = clicked({{0, 0}, {30, 40}});
    // The line is already finished, so the new factor must refresh the label by itself: 50 pixels
    // at 0.1 make 5 mm.
    item->setCalibration(QStringLiteral("mm"), 0.1);
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("FL 1=5mm"));
    QCOMPARE(item->getData().at(0).value, 5.0);
}

QTEST_MAIN(ItemsFreeLineTest)
#include "tst_itemsfreeline.moc"
