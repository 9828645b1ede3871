/*
 * Draws dimension lines on a scene and checks their geometry, label, result row, snapping and
 * editing. Most tests start from drawLine(), which passes a line through initiateRendering(),
 * renderScene() and finishRendering(), and then press, drag or place it further. The scene owns
 * the items and is renewed for each test, while the axis lock, snap flag, snap marker and preview
 * line are static and shared by the items. init() resets the two flags, and tests that read the
 * shared marker or preview do so straight after the call that sets it. Lines of length 0 get tests
 * of their own, because directions derived from them could turn coordinates into NaN.
 */
#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Measurements/Items/VeridanLineItem.h"
#include "View/NumberedItemInterface.h"
#include "View/SceneItemInterface.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The bottom right corner is position plus size, so checking two corners also catches a width or
// height that is not finite.
bool isFinite(const QRectF &r)
{
    return isFinite(r.topLeft()) && isFinite(r.bottomRight());
}

// Compares each axis by itself and strictly, so a NaN coordinate makes the result false and does
// not slip through.
bool near(QPointF a, QPointF b, double tolerance = 1e-6)
{
    return std::abs(a.x() - b.x()) < tolerance && std::abs(a.y() - b.y()) < tolerance;
}

// The cross product of the line's direction and the offset to the point, divided by the length, is
// the distance to the endless line, not to the segment. The line must have a length, or this
// divides by zero.
double distanceToLine(QPointF p, const QLineF &line)
{
    const QPointF d = line.p2() - line.p1();
    return std::abs(d.y() * (p.x() - line.x1()) - d.x() * (p.y() - line.y1())) / line.length();
}

const QColor cyan(133, 240, 247);
const QColor red(237, 71, 71);

} // namespace

class ItemsLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void horizontalLine();
    void arrowheads_data();
    void arrowheads();
    void slantedTicks();
    void axisLock_data();
    void axisLock();
    void labelAndRow();
    void calibrationChange();
    void grabNearStartShiftsParallel();
    void dragWholeItem();
    void moveStartAnchor();
    void snapping_data();
    void snapping();
    void equalPointsNeverSnap();
    void parallelPlacement();
    void placementOnTheLine();
    void hiddenTicks();
    void renumbering();
    void zeroLengthPlacement();
    void zeroLengthEditing();
    void finishClampsLabel();
    void drivenThroughSceneInterfaces();

private:
    VeridanLineItem *drawLine(QPointF from, QPointF to, int index = 1);
    void verifyFinite(VeridanLineItem *line);

    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsLineTest::initTestCase()
{
    installFontSubstitutions();
}

void ItemsLineTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 2000, 1500);
    VeridanMeasurementsSegment::axisLockHeld = false;
    VeridanMeasurementsSegment::snappedToPoint = false;
}

void ItemsLineTest::cleanup()
{
    scene.reset();
}

VeridanLineItem *ItemsLineTest::drawLine(QPointF from, QPointF to, int index)
{
    auto *line = new VeridanLineItem(QPen(Qt::red, 2), QFont(QStringLiteral("Arial"), 10),
                                     QBrush(QColor(255, 0, 0)), index, scene.get());
    line->setCalibration(QStringLiteral("mm"), 0.01);
    line->initiateRendering(from);
    line->renderScene((from + to) / 2);
    line->finishRendering(to);
    return line;
}

// A failed check returns from this helper only, and the calling test carries on. The preview line
// is included because it is shared and would carry bad coordinates over to the next item.
void ItemsLineTest::verifyFinite(VeridanLineItem *line)
{
    for (QGraphicsLineItem *child : line->childLines()) {
        QVERIFY(isFinite(child->line().p1()));
        QVERIFY(isFinite(child->line().p2()));
    }
    QVERIFY(isFinite(line->labelItem()->pos()));
    QVERIFY(isFinite(line->sceneBoundingRect()));
    // The children's rectangle is in the item's own coordinates, and mapping it to the scene
    // brings the item position into the check as well.
    QVERIFY(isFinite(line->mapRectToScene(line->childrenBoundingRect())));
    QVERIFY(isFinite(VeridanMeasurementsSegment::temporaryLine()->line().p1()));
    QVERIFY(isFinite(VeridanMeasurementsSegment::temporaryLine()->line().p2()));
}

void ItemsLineTest::horizontalLine()
{
    VeridanLineItem *line = drawLine(QPointF(100, 100), QPointF(300, 100));
    QCOMPARE(line->toolId(), 4);
    QCOMPARE(line->lineLength(), 200.0);
    // A tick is 40 long and centred on its end point, running from 20 below the line to 20 above
    // it. Its first point, here (100, 120), is the anchor that later edits keep or grab.
    QCOMPARE(line->startTickLine(), QLineF(100, 120, 100, 80));
    QCOMPARE(line->endTickLine(), QLineF(300, 120, 300, 80));
    QCOMPARE(line->dimensionLine(), QLineF(100, 100, 300, 100));
    QCOMPARE(VeridanMeasurementsSegment::temporaryLine()->line(), QLineF(100, 100, 300, 100));
}

void ItemsLineTest::arrowheads_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("inside");

    // The heads fit inside at 50 pixels and move outside at 40. The slanted rows, (60, 80) and
    // (15, 20) from the start, are 100 and 25 long, which shows that the full length decides and
    // not the width or height.
    QTest::newRow("200 long: inside") << QPointF(300, 100) << true;
    QTest::newRow("50 long: inside") << QPointF(150, 100) << true;
    QTest::newRow("40 long: outside") << QPointF(140, 100) << false;
    QTest::newRow("slanted 100: inside") << QPointF(160, 180) << true;
    QTest::newRow("slanted 25: outside") << QPointF(115, 120) << false;
}

void ItemsLineTest::arrowheads()
{
    QFETCH(QPointF, to);
    QFETCH(bool, inside);

    const QPointF from(100, 100);
    VeridanLineItem *line = drawLine(from, to);
    const QList<QGraphicsLineItem *> lines = line->childLines();
    const QLineF dimension = line->dimensionLine();
    const QPointF direction = (to - from) / dimension.length();
    // Arms 3 and 4 start at the start point, 5 and 6 at the end point.
    for (int arm = 3; arm < 7; ++arm) {
        const QLineF a = lines.at(arm)->line();
        const QPointF anchor = arm < 5 ? from : to;
        QVERIFY(near(a.p1(), anchor));
        QVERIFY(std::abs(a.length() - 20) < 1e-9);
        // Each arm leans 23.3 degrees off the line.
        const QPointF armDirection = (a.p2() - a.p1()) / a.length();
        const double along = armDirection.x() * direction.x() + armDirection.y() * direction.y();
        // The angle is 90 degrees minus 180 / 2.7, or 66.7. Taking the absolute value tests just
        // the lean here and leaves the direction of the arm to the next check.
        QVERIFY(std::abs(std::abs(along) - std::cos(M_PI / 2 - M_PI / 2.7)) < 1e-9);
        // A head drawn inside opens towards the middle: the arms at the start run with the line
        // and those at the end run against it. Outside, both signs are reversed.
        const bool pointsIntoLine = arm < 5 ? along > 0 : along < 0;
        QCOMPARE(pointsIntoLine, inside);
    }
}

void ItemsLineTest::slantedTicks()
{
    VeridanLineItem *falling = drawLine(QPointF(0, 100), QPointF(100, 0));
    QLineF tick = falling->startTickLine();
    QVERIFY(std::abs(tick.length() - 40) < 1e-9);
    QVERIFY(near(tick.center(), QPointF(0, 100)));
    // Perpendicular to the line.
    const QPointF d = falling->dimensionLine().p2() - falling->dimensionLine().p1();
    const QPointF t = tick.p2() - tick.p1();
    // A dot product of 0 means a right angle, whatever the lengths of the two vectors.
    QVERIFY(std::abs(d.x() * t.x() + d.y() * t.y()) < 1e-9);

    VeridanLineItem *rising = drawLine(QPointF(0, 0), QPointF(30, 40));
    tick = rising->endTickLine();
    QVERIFY(std::abs(tick.length() - 40) < 1e-9);
    QVERIFY(near(tick.center(), QPointF(30, 40)));
    // The line starts at the origin, so its end point also serves as its direction vector.
    const QPointF e = QPointF(30, 40);
    const QPointF u = tick.p2() - tick.p1();
    QVERIFY(std::abs(e.x() * u.x() + e.y() * u.y()) < 1e-9);
}

void ItemsLineTest::axisLock_data()
{
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPointF>("end");

    QTest::newRow("mostly vertical") << QPointF(10, 50) << QPointF(0, 50);
    QTest::newRow("mostly horizontal") << QPointF(50, 10) << QPointF(50, 0);
    // Equal offsets lock to the horizontal, and the sign survives: (-30, 30) from the origin gives
    // (-30, 0).
    QTest::newRow("diagonal goes horizontal") << QPointF(-30, 30) << QPointF(-30, 0);
}

void ItemsLineTest::axisLock()
{
    QFETCH(QPointF, cursor);
    QFETCH(QPointF, end);

    // The lock is set before drawing, so it acts on the midpoint move as well as on the release.
    VeridanMeasurementsSegment::axisLockHeld = true;
    VeridanLineItem *line = drawLine(QPointF(0, 0), cursor);
    QCOMPARE(line->endPoint(), end);
    QCOMPARE(line->dimensionLine().p2(), end);
}

void ItemsLineTest::labelAndRow()
{
    VeridanLineItem *line = drawLine(QPointF(100, 100), QPointF(1335, 100));
    // The line is 1235 pixels long, which at 0.01 gives 12.35 mm. The label sits at the middle, x
    // = 717.5, and 40 above the line.
    QCOMPARE(line->labelItem()->toPlainText(), QStringLiteral("L1=12.35mm"));
    QCOMPARE(line->labelItem()->pos(), QPointF(717.5, 60));
    const QList<MeasurementRow> rows = line->getData();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().tool, QStringLiteral("L1"));
    QCOMPARE(rows.first().parameter, QStringLiteral("Length"));
    QCOMPARE(rows.first().value, 12.35);
    QCOMPARE(rows.first().unit, QStringLiteral("mm"));
}

void ItemsLineTest::calibrationChange()
{
    VeridanLineItem *line = drawLine(QPointF(0, 10), QPointF(5, 10));
    // Five pixels at 0.001 are 0.005 mm, small enough for the label to switch to 5 µm.
    line->setCalibration(QStringLiteral("mm"), 0.001);
    QCOMPARE(line->labelItem()->toPlainText(), QStringLiteral("L1=5\u00B5m"));

    // A line of length 0 keeps its label text.
    VeridanLineItem *dot = drawLine(QPointF(50, 50), QPointF(50, 50), 2);
    const QString before = dot->labelItem()->toHtml();
    dot->setCalibration(QStringLiteral("inch"), 0.5);
    QCOMPARE(dot->labelItem()->toHtml(), before);
}

void ItemsLineTest::grabNearStartShiftsParallel()
{
    VeridanLineItem *line = drawLine(QPointF(100, 100), QPointF(300, 100));
    const QPointF measuredStart(100, 100);
    const QPointF measuredEnd(300, 100);
    // The press is about 9 pixels from the start point, close enough to grab the line there and
    // shift it sideways. Of the cursor only the offset across the line counts: the move to (150,
    // 160) sets y to 160, and x = 150 is ignored.
    line->mousePress(QPointF(108, 95));
    line->mouseMove(QPointF(150, 160));
    line->mouseRelease(QPointF(150, 160));

    QCOMPARE(line->dimensionLine(), QLineF(100, 160, 300, 160));
    QCOMPARE(line->startPoint(), QPointF(100, 160));
    QCOMPARE(line->lineLength(), 200.0);
    // The extension lines keep their anchors and reach 20 past the dimension line.
    QCOMPARE(line->startTickLine(), QLineF(100, 120, 100, 180));
    QCOMPARE(line->endTickLine(), QLineF(300, 120, 300, 180));
    // The measured points must stay on the extension lines however far the dimension line is
    // shifted, or the drawing would no longer show what was measured.
    QVERIFY(distanceToLine(measuredStart, line->startTickLine()) < 1e-9);
    QVERIFY(distanceToLine(measuredEnd, line->endTickLine()) < 1e-9);
    QCOMPARE(line->labelItem()->opacity(), 1.0);
}

void ItemsLineTest::dragWholeItem()
{
    VeridanLineItem *line = drawLine(QPointF(100, 100), QPointF(300, 100));
    line->hideEndTick(true);
    // A press at the middle is far from both ends and moves the whole item.
    line->mousePress(QPointF(200, 100));
    line->mouseMove(QPointF(210, 130));
    line->mouseRelease(QPointF(210, 130));
    // The drag changes the item position and leaves the line's own coordinates alone, so scene
    // positions have to be read through mapToScene() afterwards.
    QCOMPARE(line->pos(), QPointF(10, 30));
    QCOMPARE(line->mapToScene(line->dimensionLine().p1()), QPointF(110, 130));
    QVERIFY(line->childLines().at(0)->isVisible());
    QCOMPARE(line->lineLength(), 200.0);
}

void ItemsLineTest::moveStartAnchor()
{
    VeridanLineItem *line = drawLine(QPointF(100, 100), QPointF(300, 100));
    // The start tick's first point is (100, 120).
    line->mousePress(QPointF(102, 118));
    line->mouseMove(QPointF(100, 200));
    const QLineF endTick = line->endTickLine();
    const QLineF dimension = line->dimensionLine();
    QCOMPARE(endTick.p1(), QPointF(300, 120));
    QVERIFY(std::abs(endTick.length() - 40) < 1e-9);
    QVERIFY(near(line->startTickLine().p1(), QPointF(100, 200)));
    QVERIFY(near(dimension.p2(), endTick.p2()));
    QVERIFY(near(line->startTickLine().p2(), dimension.p1()));
    // The dimension line stays parallel to the measured points' line.
    const QPointF toEnd = QPointF(300, 120) - QPointF(100, 200);
    const QPointF d = dimension.p2() - dimension.p1();
    // The cross product of two parallel vectors is 0. The anchors are now (100, 200) and (300,
    // 120), so the dimension line has to slope along (200, -80).
    QVERIFY(std::abs(toEnd.x() * d.y() - toEnd.y() * d.x()) < 1e-6);
    verifyFinite(line);
}

void ItemsLineTest::snapping_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<QPointF>("snapped");
    QTest::addColumn<bool>("onEnd");

    QTest::newRow("10 beside the middle") << QPointF(200, 110) << true << QPointF(200, 100) << false;
    // This point lies exactly on the end tick, which runs along x = 300, and still snaps to the
    // end of the line. An end point within reach wins over a nearer spot on a tick.
    QTest::newRow("5 from an end") << QPointF(300, 105) << true << QPointF(300, 100) << true;
    QTest::newRow("20 away") << QPointF(200, 120) << false << QPointF(200, 120) << false;
    QTest::newRow("beyond the end, near the line") << QPointF(305, 101) << true << QPointF(300, 100) << true;
    QTest::newRow("before the start, near the line") << QPointF(92, 99) << true << QPointF(100, 100) << true;
    // Nearly 19 pixels from the end point, so the end is out of reach and the tick itself takes
    // the snap, at the same height as the pointer.
    QTest::newRow("on the end tick") << QPointF(305, 118) << true << QPointF(300, 118) << false;
}

void ItemsLineTest::snapping()
{
    QFETCH(QPointF, point);
    QFETCH(bool, snaps);
    QFETCH(QPointF, snapped);
    QFETCH(bool, onEnd);

    VeridanLineItem *line = drawLine(QPointF(100, 100), QPointF(300, 100));
    // The flag starts out as the opposite of what is expected, so a call that forgets to write it
    // fails. In the row that is too far away, this means the flag has to be cleared even though
    // nothing snaps.
    VeridanMeasurementsSegment::snappedToPoint = !onEnd;
    QPointF p = point;
    QCOMPARE(line->checkNearestPoint(p), snaps);
    QCOMPARE(p, snapped);
    QCOMPARE(VeridanMeasurementsSegment::snappedToPoint, onEnd);
    QGraphicsEllipseItem *marker = VeridanMeasurementsSegment::snapMarkerCircle();
    QCOMPARE(marker->isVisible(), snaps);
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerHLine()->isVisible(), snaps);
    if (snaps) {
        QCOMPARE(marker->pen().color(), onEnd ? red : cyan);
        QCOMPARE(marker->rect().center(), snapped);
    }
}

void ItemsLineTest::equalPointsNeverSnap()
{
    VeridanLineItem *line = drawLine(QPointF(500, 500), QPointF(500, 500));
    // Only the line body is degenerate; far from the ticks nothing snaps.
    QPointF p(500, 530);
    // The pointer is 30 from the point where the line collapsed. With no direction to project
    // onto, the body must be skipped, and the pointer comes back as it was.
    QVERIFY(!line->checkNearestPoint(p));
    QCOMPARE(p, QPointF(500, 530));
    QVERIFY(!VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
}

void ItemsLineTest::parallelPlacement()
{
    VeridanLineItem *line = drawLine(QPointF(100, 100), QPointF(300, 100));
    QGraphicsLineItem *preview = VeridanMeasurementsSegment::temporaryLine();
    // While placing, only the shared preview moves and the dimension line is hidden. The cursor's
    // y = 40 sets the position and its x is ignored. The ticks now start at the measured points
    // and end at 20, which is 20 past the preview.
    line->dragParallel(QPointF(180, 40));
    QCOMPARE(preview->line(), QLineF(100, 40, 300, 40));
    QVERIFY(preview->isVisible());
    QVERIFY(!line->childLines().at(1)->isVisible());
    QCOMPARE(line->startTickLine(), QLineF(100, 100, 100, 20));
    QCOMPARE(line->endTickLine(), QLineF(300, 100, 300, 20));

    // Accepting copies the preview into the dimension line and swaps their visibility. The start
    // point moves along to (100, 40), so after this it no longer names the measured point. The
    // label goes 30 above the middle here, not the 40 used after drawing.
    line->acceptDraggedLine();
    QCOMPARE(line->dimensionLine(), QLineF(100, 40, 300, 40));
    QCOMPARE(line->startPoint(), QPointF(100, 40));
    QVERIFY(line->childLines().at(1)->isVisible());
    QVERIFY(!preview->isVisible());
    QCOMPARE(line->labelItem()->pos(), QPointF(200, 10));
    QCOMPARE(line->lineLength(), 200.0);
}

void ItemsLineTest::placementOnTheLine()
{
    VeridanLineItem *line = drawLine(QPointF(100, 100), QPointF(300, 100));
    const QLineF startTick = line->startTickLine();
    const QLineF endTick = line->endTickLine();
    // The cursor on the measured line: each extension line has no direction.
    line->dragParallel(QPointF(150, 100));
    QCOMPARE(line->startTickLine(), startTick);
    QCOMPARE(line->endTickLine(), endTick);
    line->acceptDraggedLine();
    verifyFinite(line);
}

void ItemsLineTest::hiddenTicks()
{
    VeridanLineItem *line = drawLine(QPointF(100, 100), QPointF(300, 100));
    QCOMPARE(VeridanMeasurementsSegment::lineHiddenTicks, 0);
    line->hideEndTick(true);
    // The value works as two bits: true adds 1 and false adds 2, so hiding both gives 3. The
    // second line further down hides just the other tick and gets 2.
    QCOMPARE(VeridanMeasurementsSegment::lineHiddenTicks, 1);
    line->hideEndTick(false);
    QCOMPARE(VeridanMeasurementsSegment::lineHiddenTicks, 3);
    line->dragParallel(QPointF(200, 50)); // shows both ticks
    // Redrawing hides the two ticks again although the drag had shown them, so the choice outlives
    // a placement. It also brings back the usual tick of 40 around the end point.
    line->redrawFromPoints();
    QVERIFY(!line->childLines().at(0)->isVisible());
    QVERIFY(!line->childLines().at(2)->isVisible());
    QVERIFY(line->childLines().at(1)->isVisible());
    QCOMPARE(line->startTickLine(), QLineF(100, 120, 100, 80));

    VeridanLineItem *second = drawLine(QPointF(0, 0), QPointF(50, 50), 2);
    // The value is shared by the lines, and drawing a new one starts it again at 0, even while the
    // first line still has both of its ticks hidden.
    QCOMPARE(VeridanMeasurementsSegment::lineHiddenTicks, 0);
    second->hideEndTick(false);
    QCOMPARE(VeridanMeasurementsSegment::lineHiddenTicks, 2);
}

void ItemsLineTest::renumbering()
{
    VeridanLineItem *first = drawLine(QPointF(0, 0), QPointF(100, 0), 1);
    drawLine(QPointF(0, 50), QPointF(100, 50), 2);
    // Deleting the item takes it out of its scene, so the scene does not delete it a second time
    // in cleanup().
    delete first;
    VeridanLineItem *third = drawLine(QPointF(0, 100), QPointF(100, 100), 3);
    QCOMPARE(third->getName(), QStringLiteral("L3"));
    third->decrementIndex();
    // A fresh name has no space, L3, while a renumbered one does, L 2. The label and the row must
    // both take over the new form.
    QCOMPARE(third->getName(), QStringLiteral("L 2"));
    QCOMPARE(third->itemIndex(), 2);
    QCOMPARE(third->labelItem()->toPlainText(), QStringLiteral("L 2=1mm"));
    QCOMPARE(third->getData().first().tool, QStringLiteral("L 2"));
}

void ItemsLineTest::zeroLengthPlacement()
{
    // A click without a drag, then the scene's placement moves and the next press.
    VeridanLineItem *line = drawLine(QPointF(400, 300), QPointF(400, 300));
    const QLineF startTick = line->startTickLine();
    // The moves run from (420, 350) to (448, 338), none of them on the point. Even so there is no
    // line to be parallel to, so the preview has to stay collapsed at (400, 300) and the ticks
    // must not move.
    for (int move = 0; move < 5; ++move)
        line->dragParallel(QPointF(420 + 7 * move, 350 - 3 * move));
    QCOMPARE(VeridanMeasurementsSegment::temporaryLine()->line(), QLineF(400, 300, 400, 300));
    QCOMPARE(line->startTickLine(), startTick);
    line->acceptDraggedLine();
    verifyFinite(line);
    QCOMPARE(line->dimensionLine(), QLineF(400, 300, 400, 300));
    const QList<MeasurementRow> rows = line->getData();
    QCOMPARE(rows.first().value, 0.0);
    // A length of 0 is reported without a unit, so a reader of the rows must accept an empty unit
    // beside a valid number.
    QCOMPARE(rows.first().unit, QString());

    line->redrawFromPoints();
    verifyFinite(line);
}

void ItemsLineTest::zeroLengthEditing()
{
    VeridanLineItem *line = drawLine(QPointF(400, 300), QPointF(400, 300));
    // The editing path computes its own directions, separate from the placement moves above, so it
    // needs its own check that a line without length stays finite and at length 0.
    line->mousePress(QPointF(401, 299)); // near the start
    line->mouseMove(QPointF(450, 380));
    line->mouseRelease(QPointF(450, 380));
    verifyFinite(line);
    QCOMPARE(line->lineLength(), 0.0);
    QCOMPARE(line->getData().first().unit, QString());
}

void ItemsLineTest::finishClampsLabel()
{
    // The test needs a narrower scene than the shared one, which is 2000 wide. The middle of the
    // line is at x = 1945, beyond the right edge, so the label is pulled back to 1920, and its
    // height above the top edge becomes 0.
    QGraphicsScene live(0, 0, 1920, 1080);
    auto *line = new VeridanLineItem(QPen(Qt::red), QFont(), QBrush(Qt::red), 1, &live);
    line->setCalibration(QStringLiteral("mm"), 0.01);
    line->initiateRendering(QPointF(1900, 10));
    line->finishRendering(QPointF(1990, 20));
    QCOMPARE(line->labelItem()->pos(), QPointF(1920, 0));
}

void ItemsLineTest::drivenThroughSceneInterfaces()
{
    VeridanLineItem *line = drawLine(QPointF(100, 100), QPointF(300, 100), 3);
    // The scenes find the item of a hit child through its parent.
    QGraphicsItem *hit = line->childLines().at(1);
    // The cast goes from the graphics item sideways to an interface of the same object. It gives
    // null when the parent does not implement that interface, so the result is checked before use.
    auto *item = dynamic_cast<SceneItemInterface *>(hit->parentItem());
    QVERIFY(item);
    QCOMPARE(item->toolId(), 4);
    QCOMPARE(item->getName(), QStringLiteral("L3"));

    item->mousePress(QPointF(200, 100));
    item->mouseMove(QPointF(210, 130));
    item->mouseRelease(QPointF(210, 130));
    QCOMPARE(line->pos(), QPointF(10, 30));

    item->setSelected();
    QCOMPARE(line->childLines().at(1)->pen().style(), Qt::DotLine);
    // The item is still selected here, so the colour has to change on a dotted line, and
    // deselecting afterwards must return it to solid.
    item->setItemColor(QPen(QColor(0, 128, 0), 3));
    QCOMPARE(line->childLines().at(1)->pen().color(), QColor(0, 128, 0));
    QCOMPARE(item->itemPen().color(), QColor(0, 128, 0));
    item->setDeselected();
    QCOMPARE(line->childLines().at(1)->pen().style(), Qt::SolidLine);

    auto *numbered = dynamic_cast<NumberedItemInterface *>(hit->parentItem());
    QVERIFY(numbered);
    // The line is 200 pixels long, so after the drag, the recolouring and the new number the label
    // still has to read 2 mm.
    numbered->decrementIndex();
    QCOMPARE(line->getName(), QStringLiteral("L 2"));
    QCOMPARE(line->labelItem()->toPlainText(), QStringLiteral("L 2=2mm"));
}

QTEST_MAIN(ItemsLineTest)
#include "tst_itemsline.moc"
