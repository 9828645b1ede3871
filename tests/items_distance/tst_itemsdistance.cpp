// The distance line of tool 3 and the plain line of tool 24, driven the way the
// measurement scene drives them.
#include "FiniteGeometry.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanSimpleLineItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtTest>

#include <memory>

namespace {

// The snap marker's two pen colours as snapping() expects them: red when the snap lands on an end
// of the line, cyan when it lands between the ends.
const QColor cyan(133, 240, 247);
const QColor red(237, 71, 71);

QString labelText(VeridanSimpleLineItem *item)
{
    return item->labelItem()->toPlainText();
}

} // namespace

// Qt Test calls each private slot in order and runs a slot with a matching _data() function once
// per row. init() and cleanup() wrap every such row, so no row sees an item drawn by another. The
// tests feed scene coordinates straight into the item's press, move and release methods, without a
// view or real mouse events.
class ItemsDistanceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ticks_data();
    void ticks();
    void axisLock_data();
    void axisLock();
    void label_data();
    void label();
    void zeroLengthKeepsLabelOnCalibration();
    void pressModes_data();
    void pressModes();
    void drags();
    void snappedStartTickShowsAgainOnItsDrag();
    void wholeDragShowsBothTicks();
    void plainLineOfTheDrawingTool();
    void renumbering();
    void snapping_data();
    void snapping();
    void zeroLengthNeverSnaps();
    void snapPointsFollowAWholeDrag();

private:
    VeridanSimpleLineItem *makeLine(int index = 1, const QString &unit = QStringLiteral("mm"),
                                    double factor = 0.05);
    VeridanSimpleLineItem *drawLine(QPointF from, QPointF to, int index = 1);

    // The tests never delete the lines they create. QGraphicsScene deletes the items it holds when
    // it is destroyed, so a line pointer must not be used once cleanup() has reset the scene.
    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsDistanceTest::initTestCase()
{
    installFontSubstitutions();
}

// The lock, the snap flag and the marker size are static and outlive the scene. They are set again
// here so that a row which failed halfway cannot change the next one. -1 selects the automatic
// number of decimals.
void ItemsDistanceTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
    VeridanMeasurementsSegment::axisLockHeld = false;
    VeridanMeasurementsSegment::snappedToPoint = false;
    VeridanMeasurementsSegment::snapMarkerSize = 15;
    TestSupport::setNumberOfDecimals(-1);
}

// Runs after every row, so each line a test leaves behind is also checked for NaN or infinite
// geometry, including the zero-length ones. items() lists child items too, and the dynamic_cast
// picks out the lines themselves.
void ItemsDistanceTest::cleanup()
{
    for (QGraphicsItem *item : scene->items()) {
        if (auto *line = dynamic_cast<VeridanSimpleLineItem *>(item))
            QVERIFY(FiniteGeometry::isFinite(line->childLines(), line->labelItem(), line));
    }
    scene.reset();
}

// The default factor of 0.05 mm per pixel is what the expected texts rest on: 200 pixels give 10
// mm and 300 give 15 mm. The calibration is set before the press, as in the scene's order.
VeridanSimpleLineItem *ItemsDistanceTest::makeLine(int index, const QString &unit, double factor)
{
    auto *item = new VeridanSimpleLineItem(QPen(Qt::red, 2), QFont(QStringLiteral("Arial"), 10),
                                           QBrush(QColor(255, 0, 0)), index, scene.get());
    item->setCalibration(unit, factor);
    return item;
}

// The scene's order: calibration, press, a move, release.
VeridanSimpleLineItem *ItemsDistanceTest::drawLine(QPointF from, QPointF to, int index)
{
    VeridanSimpleLineItem *item = makeLine(index);
    item->initiateRendering(from);
    // One move halfway, so the release has to replace an end point and ticks that were already
    // computed for a shorter line.
    item->renderScene((from + to) / 2);
    item->finishRendering(to);
    return item;
}

void ItemsDistanceTest::ticks_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QLineF>("startTick");
    QTest::addColumn<QLineF>("endTick");
    QTest::addColumn<double>("length");

    // A tick is 80 long, centred on its end and perpendicular to the line, so it reaches 40 to
    // either side. Here that is x from 50 - 40 = 10 to 50 + 40 = 90.
    QTest::newRow("vertical: horizontal ticks") << QPointF(50, 10) << QPointF(50, 110)
        << QLineF(10, 10, 90, 10) << QLineF(10, 110, 90, 110) << 100.0;
    QTest::newRow("horizontal: vertical ticks") << QPointF(100, 100) << QPointF(300, 100)
        << QLineF(100, 140, 100, 60) << QLineF(300, 140, 300, 60) << 200.0;
    // The direction is (30, 40) / 50 = (0.6, 0.8). The perpendicular half tick is therefore 40 *
    // 0.8 = 32 in x and 40 * 0.6 = 24 in y. The end tick is the start tick shifted by (30, 40):
    // (-32, 24) becomes (-2, 64).
    QTest::newRow("rising: tickX 32, tickY 24") << QPointF(0, 0) << QPointF(30, 40)
        << QLineF(-32, 24, 32, -24) << QLineF(-2, 64, 62, 16) << 50.0;
    QTest::newRow("falling") << QPointF(0, 0) << QPointF(-30, 40)
        << QLineF(-32, -24, 32, 24) << QLineF(-62, 16, 2, 64) << 50.0;
}

void ItemsDistanceTest::ticks()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QLineF, startTick);
    QFETCH(QLineF, endTick);
    QFETCH(double, length);

    VeridanSimpleLineItem *item = drawLine(from, to);
    QCOMPARE(item->mainLineF(), QLineF(from, to));
    QCOMPARE(item->lineLength(), length);
    QCOMPARE(item->startTickLine(), startTick);
    QCOMPARE(item->endTickLine(), endTick);
    // For the slanted rows this is 2 * sqrt(32² + 24²) = 80, the same as for the straight ones.
    QCOMPARE(item->startTickLine().length(), 80.0);
    QVERIFY(item->isStartTickVisible());
    QVERIFY(item->isEndTickVisible());
}

void ItemsDistanceTest::axisLock_data()
{
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<QPointF>("end");
    // The larger of the two offsets decides the axis: 50 across against 10 down keeps x and puts y
    // back on the start's 0.
    QTest::newRow("mostly horizontal") << QPointF(50, 10) << QPointF(50, 0);
    QTest::newRow("mostly vertical") << QPointF(10, 50) << QPointF(0, 50);
}

void ItemsDistanceTest::axisLock()
{
    QFETCH(QPointF, release);
    QFETCH(QPointF, end);

    // The lock is read while the line is being drawn, so it has to be held from the press through
    // to the release.
    VeridanMeasurementsSegment::axisLockHeld = true;
    VeridanSimpleLineItem *item = drawLine(QPointF(0, 0), release);
    VeridanMeasurementsSegment::axisLockHeld = false;
    QCOMPARE(item->endPoint(), end);
    // Without the lock the length would be sqrt(50² + 10²), about 50.99, so this also shows that
    // the length is taken from the locked end.
    QCOMPARE(item->lineLength(), 50.0);
}

void ItemsDistanceTest::label_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rowUnit");

    // The line in label() is 200 pixels long, so the factor gives 200 * 0.05 = 10 mm.
    QTest::newRow("automatic, mm") << -1 << "mm" << 0.05 << "D1=10mm" << "mm";
    QTest::newRow("3 decimals setting: 2 decimals") << 3 << "mm" << 0.05 << "D1=10.00mm" << "mm";
    // 200 * 0.0001 = 0.02 mm, which is shown as 20 µm. The row in the results must switch its unit
    // together with the label.
    QTest::newRow("small mm length in µm") << -1 << "mm" << 0.0001 << QString("D1=20\u00B5m")
                                           << QString("\u00B5m");
    QTest::newRow("uncalibrated pixels") << -1 << "pixels" << 1.0 << "D1=200pixels" << "pixels";
}

void ItemsDistanceTest::label()
{
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    QFETCH(double, factor);
    QFETCH(QString, text);
    QFETCH(QString, rowUnit);

    TestSupport::setNumberOfDecimals(decimals);
    VeridanSimpleLineItem *item = makeLine(1, unit, factor);
    item->initiateRendering(QPointF(100, 100));
    item->renderScene(QPointF(200, 100));
    item->finishRendering(QPointF(300, 100));
    QCOMPARE(labelText(item), text);
    // The label starts at the line's middle, x = (100 + 300) / 2 = 200, and 30 above it, y = 100 -
    // 30 = 70.
    QCOMPARE(item->labelItem()->pos(), QPointF(200, 70));
    const QList<MeasurementRow> rows = item->getData();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).tool, QStringLiteral("D1"));
    QCOMPARE(rows.at(0).parameter, QStringLiteral("Length"));
    QCOMPARE(rows.at(0).unit, rowUnit);
    // Ties the row's value to the unit on display: in the µm row it must be 20, since "0.02" does
    // not occur in "D1=20µm".
    QVERIFY(text.contains(QString::number(rows.at(0).value)));
}

// A line of length 0 shows a bare 0 without a unit. Calibrating it again afterwards must not add
// one, neither to the label nor to the row.
void ItemsDistanceTest::zeroLengthKeepsLabelOnCalibration()
{
    VeridanSimpleLineItem *item = drawLine(QPointF(10, 10), QPointF(10, 10));
    QCOMPARE(labelText(item), QStringLiteral("D1=0"));
    item->setCalibration(QStringLiteral("\u00B5m"), 2.0);
    QCOMPARE(labelText(item), QStringLiteral("D1=0"));
    QCOMPARE(item->getData().at(0).unit, QString());
}

void ItemsDistanceTest::pressModes_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<int>("mode");

    // The press is 5 from both ends and the end wins. In these rows mode 2 takes the start, 3 the
    // end and 4 the whole line.
    QTest::newRow("short line, both ends in reach: the end") << QPointF(110, 100) << QPointF(105, 100) << 3;
    // Reach is measured per axis, with 15 included: this press is about 21.2 from the end in a
    // straight line and still takes it.
    QTest::newRow("15 off the end in x and y") << QPointF(300, 100) << QPointF(315, 115) << 3;
    QTest::newRow("15.01 off the end") << QPointF(300, 100) << QPointF(315.01, 100) << 4;
    QTest::newRow("near the start") << QPointF(300, 100) << QPointF(90, 110) << 2;
    QTest::newRow("the middle: whole line") << QPointF(300, 100) << QPointF(200, 102) << 4;
}

void ItemsDistanceTest::pressModes()
{
    QFETCH(QPointF, to);
    QFETCH(QPointF, press);
    QFETCH(int, mode);

    VeridanSimpleLineItem *item = drawLine(QPointF(100, 100), to);
    item->mousePress(press);
    QCOMPARE(item->currentDragMode(), mode);
}

void ItemsDistanceTest::drags()
{
    VeridanSimpleLineItem *item = drawLine(QPointF(100, 100), QPointF(300, 100));
    // The label: it moves by the pointer's steps, half transparent while it does.
    const QPointF onLabel = item->labelItem()->pos() + QPointF(5, 5);
    const QPointF labelBefore = item->labelItem()->pos();
    item->mousePress(onLabel);
    QCOMPARE(item->currentDragMode(), int(VeridanSimpleLineItem::LabelDrag));
    QCOMPARE(item->labelItem()->opacity(), 0.5);
    // The pointer's step is added to the label's position, so the label keeps its place under the
    // pointer and does not jump to it.
    item->mouseMove(onLabel + QPointF(20, -10));
    item->mouseRelease(onLabel + QPointF(20, -10));
    QCOMPARE(item->labelItem()->pos(), labelBefore + QPointF(20, -10));
    QCOMPARE(item->labelItem()->opacity(), 1.0);
    QCOMPARE(item->lineLength(), 200.0);

    // The end: the length and the label follow.
    item->mousePress(QPointF(300, 100));
    item->mouseMove(QPointF(350, 100));
    item->mouseMove(QPointF(400, 100));
    item->mouseRelease(QPointF(400, 100));
    QCOMPARE(item->endPoint(), QPointF(400, 100));
    QCOMPARE(item->startPoint(), QPointF(100, 100));
    // The line now runs from x = 100 to 400: 300 * 0.05 = 15 mm.
    QCOMPARE(labelText(item), QStringLiteral("D1=15mm"));
    QCOMPARE(item->getData().at(0).value, 15.0);
}

void ItemsDistanceTest::snappedStartTickShowsAgainOnItsDrag()
{
    VeridanSimpleLineItem *item = makeLine();
    item->initiateRendering(QPointF(100, 100));
    // The argument chooses the tick: true hides the one at the start, false the one at the end.
    // The call comes after the press, and the moves that follow must keep the tick hidden.
    item->hideEndTick(true); // the press snapped onto another line's end
    item->renderScene(QPointF(200, 100));
    item->finishRendering(QPointF(300, 100));
    QVERIFY(!item->isStartTickVisible());
    QVERIFY(item->isEndTickVisible());

    item->mousePress(QPointF(100, 100));
    QCOMPARE(item->currentDragMode(), int(VeridanSimpleLineItem::StartDrag));
    item->mouseMove(QPointF(80, 100));
    QVERIFY(item->isStartTickVisible());
    QCOMPARE(item->startPoint(), QPointF(80, 100));
}

void ItemsDistanceTest::wholeDragShowsBothTicks()
{
    VeridanSimpleLineItem *item = drawLine(QPointF(100, 100), QPointF(300, 100));
    // Both ticks are hidden first, so that the checks below prove the drag brought them back.
    item->hideEndTick(false);
    item->hideEndTick(true);
    item->mousePress(QPointF(200, 100));
    item->mouseMove(QPointF(230, 120));
    item->mouseMove(QPointF(250, 140));
    // A whole drag goes into the item's position, (250, 140) - (200, 100) = (50, 40), and leaves
    // the length as it was.
    QCOMPARE(item->pos(), QPointF(50, 40));
    QVERIFY(item->isStartTickVisible());
    QVERIFY(item->isEndTickVisible());
    QCOMPARE(item->lineLength(), 200.0);
}

void ItemsDistanceTest::plainLineOfTheDrawingTool()
{
    VeridanSimpleLineItem *item = makeLine();
    item->initiateRendering(QPointF(100, 100));
    // Hiding the label right after the press turns the item into a plain line. It draws no ticks
    // and reports length 0, although its ends are about 223.6 apart.
    item->hideLabel();
    item->renderScene(QPointF(200, 150));
    item->finishRendering(QPointF(300, 200));
    QCOMPARE(item->mainLineF(), QLineF(100, 100, 300, 200));
    QVERIFY(!item->isStartTickVisible());
    QVERIFY(!item->isEndTickVisible());
    QCOMPARE(item->lineLength(), 0.0);
    const QList<MeasurementRow> rows = item->getData();
    // The plain line still returns one row, with value 0 and no unit, so callers cannot tell it
    // from a measured line by an empty list.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).value, 0.0);
    QCOMPARE(rows.at(0).unit, QString());

    // An end drag moves the line and still shows no tick.
    item->mousePress(QPointF(300, 200));
    item->mouseMove(QPointF(320, 220));
    QCOMPARE(item->endPoint(), QPointF(320, 220));
    QVERIFY(!item->isEndTickVisible());
}

void ItemsDistanceTest::renumbering()
{
    VeridanSimpleLineItem *item = drawLine(QPointF(100, 100), QPointF(300, 100), 3);
    QCOMPARE(item->getName(), QStringLiteral("D3"));
    QCOMPARE(labelText(item), QStringLiteral("D3=10mm"));
    item->decrementIndex();
    // Decrementing changes the form of the name as well as its number: "D3" becomes "Distance 2".
    // The label and the row take over the new name, so a lookup by the old form no longer finds
    // it.
    QCOMPARE(item->getName(), QStringLiteral("Distance 2"));
    QCOMPARE(labelText(item), QStringLiteral("Distance 2=10mm"));
    QCOMPARE(item->getData().at(0).tool, QStringLiteral("Distance 2"));
}

void ItemsDistanceTest::snapping_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<QPointF>("snapPoint");
    QTest::addColumn<bool>("onEnd");

    QTest::newRow("10 beside the middle") << QPointF(50, 10) << true << QPointF(50, 0) << false;
    QTest::newRow("5 from an end") << QPointF(100, 5) << true << QPointF(100, 0) << true;
    // Projected onto the line, the pointer would fall at x = 108, past the end, so the snap point
    // is held at the end (100, 0).
    QTest::newRow("beyond the end") << QPointF(108, -4) << true << QPointF(100, 0) << true;
    // Out of reach the call returns false and leaves the caller's point as it was, which is why
    // the expected point equals the pointer.
    QTest::newRow("16 off") << QPointF(50, 16) << false << QPointF(50, 16) << false;
    QTest::newRow("20 off") << QPointF(50, 20) << false << QPointF(50, 20) << false;
}

void ItemsDistanceTest::snapping()
{
    QFETCH(QPointF, pointer);
    QFETCH(bool, snaps);
    QFETCH(QPointF, snapPoint);
    QFETCH(bool, onEnd);

    VeridanSimpleLineItem *item = drawLine(QPointF(0, 0), QPointF(100, 0));
    // Starting from true shows that checkNearestPoint() also clears the flag when it misses or
    // lands between the ends.
    VeridanMeasurementsSegment::snappedToPoint = true; // stale from an earlier snap
    // checkNearestPoint() overwrites its argument with the snap point, so it works on a copy.
    QPointF point = pointer;
    QCOMPARE(item->checkNearestPoint(point), snaps);
    QCOMPARE(point, snapPoint);
    QCOMPARE(VeridanMeasurementsSegment::snappedToPoint, onEnd);
    QGraphicsEllipseItem *marker = VeridanMeasurementsSegment::snapMarkerCircle();
    QCOMPARE(marker->isVisible(), snaps);
    if (snaps) {
        QCOMPARE(marker->pen().color(), onEnd ? red : cyan);
        QCOMPARE(marker->rect().center(), snapPoint);
    }
}

// Projecting a pointer onto a line divides by the line's squared length, which is 0 here. Such a
// line offers no snap point, even to a pointer exactly on it, and the marker stays hidden.
void ItemsDistanceTest::zeroLengthNeverSnaps()
{
    VeridanSimpleLineItem *item = drawLine(QPointF(40, 40), QPointF(40, 40));
    for (const QPointF &pointer : {QPointF(40, 40), QPointF(45, 42), QPointF(200, 200)}) {
        QPointF point = pointer;
        QVERIFY(!item->checkNearestPoint(point));
        QCOMPARE(point, pointer);
        QVERIFY(!VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
        QVERIFY(!VeridanMeasurementsSegment::snappedToPoint);
    }
}

void ItemsDistanceTest::snapPointsFollowAWholeDrag()
{
    VeridanSimpleLineItem *item = drawLine(QPointF(100, 100), QPointF(300, 100));
    item->mousePress(QPointF(200, 100));
    item->mouseMove(QPointF(300, 100));
    QCOMPARE(item->pos(), QPointF(100, 0));

    // Where the line was drawn its points are no longer offered: the nearest is the
    // moved start.
    QPointF old(150, 105);
    // The pointer is 50 to the left of the moved start and still snaps to it. What counts here is
    // the 5 it lies off the line's extension, not its distance from the end.
    QVERIFY(item->checkNearestPoint(old));
    QCOMPARE(old, QPointF(200, 100));
    // Where it is seen now, the snap point is in scene coordinates.
    QPointF seen(250, 108);
    QVERIFY(item->checkNearestPoint(seen));
    // The line still holds its drawn ends, x = 100 to 300. Its position of (100, 0) has to be
    // taken off the pointer before the projection and added to the result: 250 becomes 150 and
    // then 250 again.
    QCOMPARE(seen, QPointF(250, 100));
    QPointF nearEnd(402, 103);
    QVERIFY(item->checkNearestPoint(nearEnd));
    QCOMPARE(nearEnd, QPointF(400, 100));
    QVERIFY(VeridanMeasurementsSegment::snappedToPoint);
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerCircle()->rect().center(), QPointF(400, 100));
}

// Supplies main() with an application object and runs the slots. The .moc include below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ItemsDistanceTest)
#include "tst_itemsdistance.moc"
