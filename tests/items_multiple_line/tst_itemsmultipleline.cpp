// One segment of a distance chain, driven the way the measurement scene drives it.
#include "TestSupport.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Measurements/Items/VeridanMultipleLineItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// This is the micro sign U+00B5, not the Greek letter mu U+03BC. The two look alike but compare
// unequal, so expected units and labels must use this code point.
const QString micro = QStringLiteral("\u00B5m");
// Expected marker colours in snapping(): cyan for a snap along the segment, red for a snap onto
// one of its ends.
const QColor cyan(133, 240, 247);
const QColor red(237, 71, 71);


// False for NaN as well as for both infinities, so a division by a zero length shows up here.
bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Two opposite corners are enough: the bottom right is position plus size, so a NaN width or
// height is caught too.
bool isFinite(const QRectF &r)
{
    return isFinite(r.topLeft()) && isFinite(r.bottomRight());
}

QString labelText(VeridanMultipleLineItem *item)
{
    return item->labelItem()->toPlainText();
}

// Halfway between the tick's two ends, which must fall on the segment end the tick belongs to.
QPointF tickCentre(const QLineF &tick)
{
    return (tick.p1() + tick.p2()) / 2;
}

} // namespace

// Drives the item through direct calls, without a view or mouse events. Tests keep plain pointers
// to the items, valid until cleanup() destroys the scene, and share static settings of the item
// classes, which init() puts back.
class ItemsMultipleLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // QtTest pairs a slot with the one of the same name plus _data and runs it once for each row,
    // with init() and cleanup() around every run. Renaming one of the two breaks the pair.
    void geometry_data();
    void geometry();
    void zeroLength();
    void axisLock_data();
    void axisLock();
    void labelPlacement();
    void values_data();
    void values();
    void calibrationRewritesLabel();
    void decimals_data();
    void decimals();
    void snapping_data();
    void snapping();
    void zeroLengthNeverSnaps();
    void labelDrag();
    void shortSegmentGrabsTheEnd();
    void endDragShowsItsTick_data();
    void endDragShowsItsTick();
    void wholeDragShowsBothTicks();
    void labelKeptInSceneAfterWholeDrag_data();
    void labelKeptInSceneAfterWholeDrag();
    void groupFixedAtConstruction();
    void renumbering();
    void undoRedo();
    void hiddenLabelKeepsLastLength();

private:
    // With the default calibration 100 pixels are 1 mm, which most expected labels here rely on.
    VeridanMultipleLineItem *makeSegment(int index = 1, const QString &unit = QStringLiteral("mm"),
                                         double factor = 0.01);
    VeridanMultipleLineItem *drawSegment(QPointF from, QPointF to, int index = 1);
    void verifyFinite(VeridanMultipleLineItem *item);

    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsMultipleLineTest::initTestCase()
{
    installFontSubstitutions();
}

// The statics set here outlive a scene and are changed by some tests, such as group 5 in
// groupFixedAtConstruction(), so without this reset a result would depend on which test ran
// before.
void ItemsMultipleLineTest::init()
{
    // The size matters to the label tests: 1920 and 1080 are the limits to which a label is
    // brought back.
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
    VeridanMultipleLineItem::multipleLineGroup = 1;
    VeridanMeasurementsSegment::axisLockHeld = false;
    VeridanMeasurementsSegment::snappedToPoint = false;
    VeridanMeasurementsSegment::snapMarkerSize = 15;
    // The value -1 stands for an absent setting, which gives automatic decimals, as the rows of
    // decimals() show.
    TestSupport::setNumberOfDecimals(-1);
}

// Applies the finite check to the segments of whichever test just ran, so a test need not do it
// itself. It has to come before the reset, which deletes the items still in the scene.
void ItemsMultipleLineTest::cleanup()
{
    for (QGraphicsItem *item : scene->items()) {
        // The scene also lists child lines, labels and marker parts, so the cast picks out the
        // segments.
        if (auto *segment = dynamic_cast<VeridanMultipleLineItem *>(item))
            verifyFinite(segment);
    }
    scene.reset();
}

// The index becomes the second number of the name: index 3 in group 1 gives MD1-3. The group is
// not passed in, as the item takes it from the static multipleLineGroup while it is built.
VeridanMultipleLineItem *ItemsMultipleLineTest::makeSegment(int index, const QString &unit, double factor)
{
    auto *item = new VeridanMultipleLineItem(QPen(Qt::red, 2), QFont(QStringLiteral("Arial"), 10),
                                             QBrush(QColor(255, 0, 0)), index, scene.get());
    item->setCalibration(unit, factor);
    return item;
}

// The scene's order: calibration, press, a move, release.
VeridanMultipleLineItem *ItemsMultipleLineTest::drawSegment(QPointF from, QPointF to, int index)
{
    // The move goes just halfway, so the release must take its own point as the end. An item that
    // kept the last move would come out at half its length.
    VeridanMultipleLineItem *item = makeSegment(index);
    item->initiateRendering(from);
    item->renderScene((from + to) / 2);
    item->finishRendering(to);
    return item;
}

// A failing QVERIFY leaves just this helper, so the caller goes on with its next segment, while
// the failure is still recorded against the running test.
void ItemsMultipleLineTest::verifyFinite(VeridanMultipleLineItem *item)
{
    for (QGraphicsLineItem *child : item->childLines()) {
        QVERIFY(isFinite(child->line().p1()));
        QVERIFY(isFinite(child->line().p2()));
    }
    QVERIFY(isFinite(item->labelItem()->pos()));
    QVERIFY(isFinite(item->sceneBoundingRect()));
}

// A tick reaches 20 pixels to both sides of its end, along (-dy, dx) scaled to that length. For
// (30, 40) the length is 50, so the first point is (-40, 30) * 20 / 50 = (-16, 12) and the second
// its opposite. The order of the points counts, because QLineF compares them one by one.
void ItemsMultipleLineTest::geometry_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QLineF>("startTick");
    QTest::addColumn<double>("length");

    QTest::newRow("vertical: horizontal ticks") << QPointF(0, 100) << QLineF(-20, 0, 20, 0) << 100.0;
    QTest::newRow("horizontal: vertical ticks") << QPointF(100, 0) << QLineF(0, 20, 0, -20) << 100.0;
    QTest::newRow("rising") << QPointF(30, 40) << QLineF(-16, 12, 16, -12) << 50.0;
    QTest::newRow("falling") << QPointF(-30, 40) << QLineF(-16, -12, 16, 12) << 50.0;
}

void ItemsMultipleLineTest::geometry()
{
    QFETCH(QPointF, to);
    QFETCH(QLineF, startTick);
    QFETCH(double, length);

    VeridanMultipleLineItem *item = drawSegment(QPointF(0, 0), to);
    QCOMPARE(item->segmentLine(), QLineF(QPointF(0, 0), to));
    QCOMPARE(item->segmentLength(), length);
    QCOMPARE(item->startTickLine(), startTick);
    // Both ticks share direction and length, so the end tick is the start tick moved along the
    // whole segment.
    QCOMPARE(item->endTickLine(), startTick.translated(to));
    QCOMPARE(item->startTickLine().length(), 40.0);
    // Each tick stands across the segment.
    const QPointF d = to;
    const QPointF t = item->startTickLine().p2() - item->startTickLine().p1();
    // The dot product is zero at a right angle: for (30, 40) and the tick vector (32, -24) it is
    // 960 - 960. The tolerance absorbs rounding, which a fuzzy comparison with exactly zero would
    // not.
    QVERIFY(std::abs(d.x() * t.x() + d.y() * t.y()) < 1e-9);
    QCOMPARE(tickCentre(item->endTickLine()), to);
    QVERIFY(item->isStartTickVisible());
    QVERIFY(item->isEndTickVisible());
}

// With no length there is no direction to stand across, so the tick falls back to the one of a
// vertical segment. Label and rows then show a bare 0 without a unit.
void ItemsMultipleLineTest::zeroLength()
{
    VeridanMultipleLineItem *item = drawSegment(QPointF(0, 0), QPointF(0, 0));
    QCOMPARE(item->segmentLength(), 0.0);
    QCOMPARE(item->startTickLine(), QLineF(-20, 0, 20, 0));
    QCOMPARE(labelText(item), QStringLiteral("MD1-1=0"));
    // A new unit and factor rewrite the label, but zero stays zero and the unit stays left out.
    item->setCalibration(QStringLiteral("\u00B5m"), 2.0);
    QCOMPARE(labelText(item), QStringLiteral("MD1-1=0"));
    const QList<MeasurementRow> rows = item->getData();
    QCOMPARE(rows.at(0).value, 0.0);
    QCOMPARE(rows.at(0).unit, QString());
    QCOMPARE(rows.at(1).value, 0.0);
    QCOMPARE(rows.at(1).unit, QString());
}

// The larger offset from the start picks the axis and the other coordinate is held at the start.
// For (50, 10) the 50 wins, so y goes back to 0 and the length is 50, not 50.99.
void ItemsMultipleLineTest::axisLock_data()
{
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<QPointF>("end");
    QTest::newRow("mostly horizontal") << QPointF(50, 10) << QPointF(50, 0);
    QTest::newRow("mostly vertical") << QPointF(10, 50) << QPointF(0, 50);
}

void ItemsMultipleLineTest::axisLock()
{
    QFETCH(QPointF, release);
    QFETCH(QPointF, end);
    // The lock is a static flag read during the drag, so it is set before the first move.
    VeridanMeasurementsSegment::axisLockHeld = true;
    VeridanMultipleLineItem *item = makeSegment();
    item->initiateRendering(QPointF(0, 0));
    item->renderScene(release);
    // Checked after the move and again after the release, since both are given the unlocked
    // pointer position.
    QCOMPARE(item->endPoint(), end);
    item->finishRendering(release);
    QCOMPARE(item->endPoint(), end);
    QCOMPARE(item->segmentLength(), 50.0);
}

// The label's place is its anchor 30 pixels above a reference point: the start after the press,
// the middle of the segment after the release.
void ItemsMultipleLineTest::labelPlacement()
{
    VeridanMultipleLineItem *item = makeSegment();
    item->initiateRendering(QPointF(100, 200));
    item->renderScene(QPointF(300, 260));
    // The label follows only at the release.
    QCOMPARE(item->labelItem()->pos(), QPointF(100, 170));
    item->finishRendering(QPointF(300, 260));
    // The middle is (200, 230), and 30 above it is (200, 200).
    QCOMPARE(item->labelItem()->pos(), QPointF(200, 200));

    // Near the top edge the label is brought into the picture.
    VeridanMultipleLineItem *top = drawSegment(QPointF(0, 10), QPointF(100, 10), 2);
    // The middle is (50, 10), so the label would land at y = -20 and is held at 0.
    QCOMPARE(top->labelItem()->pos(), QPointF(50, 0));
    VeridanMultipleLineItem *right = drawSegment(QPointF(1900, 500), QPointF(2100, 500), 3);
    // The middle x of 2000 is cut to 1920. The limit applies to the label's position, not to its
    // text, which then extends past the edge.
    QCOMPARE(right->labelItem()->pos(), QPointF(1920, 470));
}

void ItemsMultipleLineTest::values_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("valueUnit");
    QTest::addColumn<double>("gathered");
    QTest::addColumn<QString>("gatheredUnit");

    QTest::newRow("mm") << "mm" << 0.01 << 1235.0 << "MD1-2=12.35mm" << 12.35 << "mm" << 12.35 << "mm";
    QTest::newRow("small mm in µm") << "mm" << 0.01 << 5.0 << "MD1-2=50\u00B5m" << 50.0 << micro << 0.05
                                    << "mm";
    QTest::newRow("µm") << micro << 1.0 << 12.0 << "MD1-2=12\u00B5m" << 12.0 << micro << 0.012 << "mm";
    // 2500 pixels at 1 mil are 2500 mil, which is 2.5 inch in all three places.
    QTest::newRow("mil") << "mil" << 1.0 << 2500.0 << "MD1-2=2.5inch" << 2.5 << "inch" << 2.5 << "inch";
    QTest::newRow("uncalibrated") << "pixels" << 1.0 << 300.0 << "MD1-2=300pixels" << 300.0 << "pixels"
                                  << 300.0 << "pixels";
}

void ItemsMultipleLineTest::values()
{
    QFETCH(QString, unit);
    QFETCH(double, factor);
    QFETCH(double, pixels);
    QFETCH(QString, label);
    QFETCH(double, value);
    QFETCH(QString, valueUnit);
    QFETCH(double, gathered);
    QFETCH(QString, gatheredUnit);

    // Index 2 differs from group 1, so a name that swapped the two numbers would be noticed.
    VeridanMultipleLineItem *item = makeSegment(2, unit, factor);
    item->initiateRendering(QPointF(100, 500));
    // No move comes before this release, so finishing alone must give the full length.
    item->finishRendering(QPointF(100 + pixels, 500));
    QCOMPARE(labelText(item), label);

    // The first row carries what the label shows under the segment's name. The second carries the
    // gathered value under ML, with the group number as its parameter.
    const QList<MeasurementRow> rows = item->getData();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).tool, QStringLiteral("MD1-2"));
    QCOMPARE(rows.at(0).parameter, QStringLiteral("Length"));
    QCOMPARE(rows.at(0).value, value);
    QCOMPARE(rows.at(0).unit, valueUnit);
    QCOMPARE(rows.at(1).tool, QStringLiteral("ML"));
    QCOMPARE(rows.at(1).parameter, QStringLiteral("1"));
    QCOMPARE(rows.at(1).value, gathered);
    QCOMPARE(rows.at(1).unit, gatheredUnit);
}

// The pixel length stays 1235 throughout, and each new calibration is applied to it afresh. At 1
// µm per pixel that is 1235 µm, shown as 1.235 mm. At 0.00002 inch it is 0.0247 inch, shown as
// 24.7 mil but gathered in inch.
void ItemsMultipleLineTest::calibrationRewritesLabel()
{
    VeridanMultipleLineItem *item = drawSegment(QPointF(0, 500), QPointF(1235, 500));
    QCOMPARE(labelText(item), QStringLiteral("MD1-1=12.35mm"));
    item->setCalibration(micro, 1.0);
    QCOMPARE(labelText(item), QStringLiteral("MD1-1=1.235mm"));
    QCOMPARE(item->getData().at(1).value, 1.235);
    item->setCalibration(QStringLiteral("inch"), 0.00002);
    QCOMPARE(labelText(item), QStringLiteral("MD1-1=24.7mil"));
    QCOMPARE(item->getData().at(1).unit, QStringLiteral("inch"));
}

// A positive setting is one more than the decimals shown: 3 gives 12.30 and 1 gives 12. Both 0 and
// -1 mean automatic, where the trailing zero is dropped.
void ItemsMultipleLineTest::decimals_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("value");
    QTest::newRow("three: two decimals") << 3 << "MD1-1=12.30mm" << 12.3;
    QTest::newRow("one: no decimals") << 1 << "MD1-1=12mm" << 12.0;
    QTest::newRow("absent: automatic") << -1 << "MD1-1=12.3mm" << 12.3;
    QTest::newRow("default: automatic") << 0 << "MD1-1=12.3mm" << 12.3;
}

void ItemsMultipleLineTest::decimals()
{
    QFETCH(int, setting);
    QFETCH(QString, label);
    QFETCH(double, value);
    // Set before drawing, so that the label is first written under this setting.
    TestSupport::setNumberOfDecimals(setting);
    VeridanMultipleLineItem *item = drawSegment(QPointF(0, 500), QPointF(1230, 500));
    QCOMPARE(labelText(item), label);
    const QList<MeasurementRow> rows = item->getData();
    // The visible row is rounded like the label, so with no decimals it holds 12.0 and not 12.3.
    QCOMPARE(rows.at(0).value, value);
    // The hidden row keeps its own rounding whatever the setting.
    QCOMPARE(rows.at(1).value, 12.3);
}

// The reach is just under 16 pixels whatever the marker size: 15.9 snaps and 16 does not. A
// pointer past an end snaps to that end, as (105, -5) does to B, about 7.1 away. A pointer
// straight across from A also counts as on the end.
void ItemsMultipleLineTest::snapping_data()
{
    QTest::addColumn<int>("markerSize");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<QPointF>("snapPoint");
    QTest::addColumn<bool>("onEnd");

    for (int size : {15, 30}) {
        QTest::addRow("inner, 15.9 off, %d", size) << size << QPointF(50, 15.9) << true << QPointF(50, 0) << false;
        QTest::addRow("16 off, %d", size) << size << QPointF(50, 16) << false << QPointF(50, 16) << false;
        QTest::addRow("beyond B, %d", size) << size << QPointF(105, -5) << true << QPointF(100, 0) << true;
        QTest::addRow("beyond A, %d", size) << size << QPointF(-12, 3) << true << QPointF(0, 0) << true;
        QTest::addRow("on A, %d", size) << size << QPointF(0, 5) << true << QPointF(0, 0) << true;
    }
}

void ItemsMultipleLineTest::snapping()
{
    QFETCH(int, markerSize);
    QFETCH(QPointF, pointer);
    QFETCH(bool, snaps);
    QFETCH(QPointF, snapPoint);
    QFETCH(bool, onEnd);

    VeridanMeasurementsSegment::snapMarkerSize = markerSize;
    VeridanMultipleLineItem *item = drawSegment(QPointF(0, 0), QPointF(100, 0));
    // A stale marker and flag from an earlier snap.
    VeridanMeasurementsSegment::snappedToPoint = !onEnd;
    VeridanMeasurementsSegment::showNearestPointMarker(true, 500, 500);

    // The call moves its argument onto the snap point, or leaves it alone when nothing is near, so
    // a copy is passed.
    QPointF p = pointer;
    QCOMPARE(item->checkNearestPoint(p), snaps);
    QCOMPARE(p, snapPoint);
    QCOMPARE(VeridanMeasurementsSegment::snappedToPoint, onEnd);
    QGraphicsEllipseItem *circle = VeridanMeasurementsSegment::snapMarkerCircle();
    QCOMPARE(circle->isVisible(), snaps);
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerHLine()->isVisible(), snaps);
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerVLine()->isVisible(), snaps);
    if (!snaps)
        return;
    // The marker size is half the width: size 15 gives a circle 30 across, with a cross of the
    // same extent.
    const double s = markerSize;
    QCOMPARE(circle->pen().color(), onEnd ? red : cyan);
    QCOMPARE(circle->rect(), QRectF(snapPoint.x() - s, snapPoint.y() - s, 2 * s, 2 * s));
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerHLine()->line(),
             QLineF(snapPoint.x() - s, snapPoint.y(), snapPoint.x() + s, snapPoint.y()));
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerVLine()->line(),
             QLineF(snapPoint.x(), snapPoint.y() - s, snapPoint.x(), snapPoint.y() + s));
}

// The pointers are 0, 1 and 15 pixels away, all within the normal reach of 16. A segment without
// direction still refuses them, leaves the pointer as it was and shows no marker.
void ItemsMultipleLineTest::zeroLengthNeverSnaps()
{
    VeridanMultipleLineItem *item = drawSegment(QPointF(40, 40), QPointF(40, 40));
    for (const QPointF &pointer : {QPointF(40, 40), QPointF(41, 40), QPointF(40, 55)}) {
        QPointF p = pointer;
        QVERIFY(!item->checkNearestPoint(p));
        QCOMPARE(p, pointer);
        QVERIFY(isFinite(p));
        QVERIFY(!VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
        QVERIFY(!VeridanMeasurementsSegment::snappedToPoint);
    }
}

void ItemsMultipleLineTest::labelDrag()
{
    VeridanMultipleLineItem *item = drawSegment(QPointF(100, 100), QPointF(500, 100));
    QGraphicsTextItem *label = item->labelItem();
    // The label sits at (300, 70). Pressing 3 pixels inside it checks that the grip offset is kept
    // during the drag, so a move by (10, 5) gives (310, 75) and no jump.
    const QPointF onLabel = label->scenePos() + QPointF(3, 3);
    item->mousePress(onLabel);
    // Mode 1 is a drag of the label, 2 of the start, 3 of the end and 4 of the whole segment.
    QCOMPARE(item->currentDragMode(), 1);
    QCOMPARE(label->opacity(), 0.5);
    item->mouseMove(onLabel + QPointF(10, 5));
    QCOMPARE(label->pos(), QPointF(310, 75));
    // Dragged out of the top: the release brings it back.
    item->mouseMove(onLabel + QPointF(10, -500));
    item->mouseRelease(onLabel + QPointF(10, -500));
    QCOMPARE(label->opacity(), 1.0);
    // The move alone would leave y at 70 - 500 = -430. The release lifts it to 0 and keeps x.
    QCOMPARE(label->pos(), QPointF(310, 0));
    // The segment itself did not move.
    QCOMPARE(item->pos(), QPointF(0, 0));
    QCOMPARE(item->segmentLine(), QLineF(100, 100, 500, 100));
}

void ItemsMultipleLineTest::shortSegmentGrabsTheEnd()
{
    VeridanMultipleLineItem *item = drawSegment(QPointF(600, 600), QPointF(610, 600));
    // The press is 5 pixels from both ends, so both are in reach and the end wins over the start.
    item->mousePress(QPointF(605, 600));
    QCOMPARE(item->currentDragMode(), 3);
    item->mouseMove(QPointF(705, 650));
    QCOMPARE(item->startPoint(), QPointF(600, 600));
    // The end jumps to the pointer itself. Shifting it by the pointer's path would give (710,
    // 650).
    QCOMPARE(item->endPoint(), QPointF(705, 650));

    VeridanMultipleLineItem *longer = drawSegment(QPointF(100, 300), QPointF(400, 300), 2);
    // About 14.1 pixels from A, which is still within reach.
    longer->mousePress(QPointF(110, 310));
    QCOMPARE(longer->currentDragMode(), 2);
    // The mode is chosen anew at each press, even without a release in between. This point is 16
    // pixels from A but on the line, so the whole segment is taken.
    longer->mousePress(QPointF(116, 300)); // just beyond the reach of A
    QCOMPARE(longer->currentDragMode(), 4);
}

void ItemsMultipleLineTest::endDragShowsItsTick_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("start") << true;
    QTest::newRow("end") << false;
}

void ItemsMultipleLineTest::endDragShowsItsTick()
{
    QFETCH(bool, atStart);
    VeridanMultipleLineItem *item = drawSegment(QPointF(100, 100), QPointF(300, 100));
    // The two calls hide one tick each, the state of a segment whose ends both lack a tick. A drag
    // then has to bring back the tick of the moved end and leave the other hidden.
    item->hideEndTick(true);
    item->hideEndTick(false);
    QVERIFY(!item->isStartTickVisible());
    QVERIFY(!item->isEndTickVisible());

    const QPointF grab = atStart ? QPointF(100, 100) : QPointF(300, 100);
    item->mousePress(grab);
    QCOMPARE(item->currentDragMode(), atStart ? 2 : 3);
    item->mouseMove(grab + QPointF(0, 50));
    QCOMPARE(item->isStartTickVisible(), atStart);
    QCOMPARE(item->isEndTickVisible(), !atStart);
    // Moving either end by 50 across a 200 pixel segment gives the same length, about 206.16
    // pixels, hence the 2.06 mm expected after the release.
    QCOMPARE(item->segmentLength(), std::hypot(200.0, 50.0));
    // The moved end's tick sits on it, across the new direction.
    const QLineF tick = atStart ? item->startTickLine() : item->endTickLine();
    QCOMPARE(tickCentre(tick), grab + QPointF(0, 50));
    // angleTo() runs from 0 to 360 degrees, so a right angle reads 90 or 270 depending on which
    // way the tick points.
    QVERIFY(std::abs(QLineF(item->startPoint(), item->endPoint()).angleTo(tick) - 90) < 1e-6
            || std::abs(QLineF(item->startPoint(), item->endPoint()).angleTo(tick) - 270) < 1e-6);
    item->mouseRelease(grab + QPointF(0, 50));
    QVERIFY(labelText(item).startsWith(QStringLiteral("MD1-1=2.06")));
}

void ItemsMultipleLineTest::wholeDragShowsBothTicks()
{
    VeridanMultipleLineItem *item = drawSegment(QPointF(100, 100), QPointF(300, 100));
    item->hideEndTick(true);
    item->hideEndTick(false);
    item->mousePress(QPointF(200, 100));
    QCOMPARE(item->currentDragMode(), 4);
    // The shift counts from the press, not from the last move: 240.25 - 200 is 40.25 in x and 160
    // - 100 is 60 in y. The quarter pixel checks that nothing is rounded.
    item->mouseMove(QPointF(220, 130));
    item->mouseMove(QPointF(240.25, 160));
    item->mouseRelease(QPointF(240.25, 160));
    QCOMPARE(item->pos(), QPointF(40.25, 60));
    QVERIFY(item->isStartTickVisible());
    QVERIFY(item->isEndTickVisible());
    // The points stay in item coordinates; only the group moved.
    QCOMPARE(item->startPoint(), QPointF(100, 100));
    QCOMPARE(item->mapToScene(item->endPoint()), QPointF(340.25, 160));
    QCOMPARE(item->segmentLength(), 200.0);
}

void ItemsMultipleLineTest::labelKeptInSceneAfterWholeDrag_data()
{
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QPointF>("labelInItem");
    QTest::addColumn<QPointF>("labelInScene");

    // The label's scene position is its item position plus the shift, and that sum is what gets
    // limited: 100 - 300 = -200 becomes 0, and 1500 + 1000 = 2500 becomes 1920.
    QTest::newRow("left out of the picture") << QPointF(-300, 0) << QPointF(100, 200) << QPointF(0, 200);
    QTest::newRow("right out of the picture") << QPointF(1000, 0) << QPointF(1500, 200) << QPointF(1920, 200);
    QTest::newRow("down out of the picture") << QPointF(0, 600) << QPointF(500, 900) << QPointF(500, 1080);
    // Outside the picture in item coordinates, inside where it is seen: it stays.
    QTest::newRow("seen inside") << QPointF(-300, 0) << QPointF(2000, 200) << QPointF(1700, 200);
}

void ItemsMultipleLineTest::labelKeptInSceneAfterWholeDrag()
{
    QFETCH(QPointF, shift);
    QFETCH(QPointF, labelInItem);
    QFETCH(QPointF, labelInScene);

    VeridanMultipleLineItem *item = drawSegment(QPointF(400, 500), QPointF(1400, 500));
    item->mousePress(QPointF(900, 500));
    QCOMPARE(item->currentDragMode(), 4);
    item->mouseMove(QPointF(900, 500) + shift);
    // Placed between the last move and the release, so that the release alone can bring it back
    // into the picture.
    item->labelItem()->setPos(labelInItem);
    item->mouseRelease(QPointF(900, 500) + shift);
    QCOMPARE(item->labelItem()->scenePos(), labelInScene);
    // The segment keeps its full shift. Just the label is held inside.
    QCOMPARE(item->pos(), shift);
}

void ItemsMultipleLineTest::groupFixedAtConstruction()
{
    // The tool id is 100 plus the group, so group 1 gives 101 and group 5 gives 105.
    VeridanMultipleLineItem *first = makeSegment();
    QCOMPARE(first->groupNumber(), 1);
    QCOMPARE(first->toolId(), 101);
    // The counter moves on while this segment is not yet drawn. Its name, id and later its row
    // must still belong to group 1.
    VeridanMultipleLineItem::multipleLineGroup = 5;
    QCOMPARE(first->groupNumber(), 1);
    QCOMPARE(first->toolId(), 101);
    QCOMPARE(first->getName(), QStringLiteral("MD1-1"));
    first->initiateRendering(QPointF(0, 500));
    first->finishRendering(QPointF(100, 500));
    QCOMPARE(first->getData().at(1).parameter, QStringLiteral("1"));

    VeridanMultipleLineItem *later = makeSegment(1);
    QCOMPARE(later->groupNumber(), 5);
    QCOMPARE(later->toolId(), 105);
    QCOMPARE(later->getName(), QStringLiteral("MD5-1"));
    // Holds although this segment was never pressed or released.
    QVERIFY(later->isComplete());
}

void ItemsMultipleLineTest::renumbering()
{
    VeridanMultipleLineItem *item = drawSegment(QPointF(0, 500), QPointF(1235, 500), 3);
    QCOMPARE(labelText(item), QStringLiteral("MD1-3=12.35mm"));
    // The index drops by one without a new drag. Name, label and row must all follow, while the
    // group and the measured length stay.
    item->decrementIndex();
    QCOMPARE(item->getName(), QStringLiteral("MD1-2"));
    QCOMPARE(labelText(item), QStringLiteral("MD1-2=12.35mm"));
    QCOMPARE(item->getData().at(0).tool, QStringLiteral("MD1-2"));
}

// Undo hides the item and marks it instead of deleting it, so the same pointer can be used for the
// redo.
void ItemsMultipleLineTest::undoRedo()
{
    VeridanMultipleLineItem *item = drawSegment(QPointF(0, 500), QPointF(100, 500));
    item->undo();
    QVERIFY(!item->isVisible());
    QVERIFY(item->isUndone());
    QVERIFY(!item->isLabelVisible());
    item->redo();
    QVERIFY(item->isVisible());
    QVERIFY(!item->isUndone());
    QVERIFY(item->isLabelVisible());
}

void ItemsMultipleLineTest::hiddenLabelKeepsLastLength()
{
    VeridanMultipleLineItem *item = drawSegment(QPointF(100, 500), QPointF(200, 500));
    // Hiding the label hides both ticks too, and a later drag of the end does not bring them back
    // as it would with the label shown.
    item->hideLabel();
    item->mousePress(QPointF(200, 500));
    QCOMPARE(item->currentDragMode(), 3);
    item->mouseMove(QPointF(400, 500));
    QCOMPARE(item->endPoint(), QPointF(400, 500));
    QCOMPARE(item->segmentLine(), QLineF(100, 500, 400, 500));
    QVERIFY(!item->isStartTickVisible());
    QVERIFY(!item->isEndTickVisible());
    // The length last computed with the label shown stands.
    QCOMPARE(item->segmentLength(), 100.0);
    // The drawn line is now 300 pixels long, but the row still reports the 100 pixels from before,
    // which is 1 mm.
    QCOMPARE(item->getData().at(0).value, 1.0);
}

// Supplies main() with the application object that fonts and graphics items need. The include
// below is required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(ItemsMultipleLineTest)
#include "tst_itemsmultipleline.moc"
