// The two-line and the three-point angle, clicked and edited as the measurement scene
// drives them.
#include "FiniteGeometry.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "Measurements/Items/Veridan2LineAngleItem.h"
#include "Measurements/Items/Veridan3PointAngleItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtTest>

#include <memory>

namespace {

// The snap marker's two colours: cyan for a point along an arm, red for the vertex or an arm's
// end.
const QColor cyan(133, 240, 247);
const QColor red(237, 71, 71);

QString labelText(VeridanAngleItem *item)
{
    return item->labelItem()->toPlainText();
}

} // namespace

// Tests drive an item as the scene would, through followCursor(), initiateRendering() and
// finishRendering() for clicks and mousePress(), mouseMove() and mouseRelease() for edits. They
// then look at its arms, label and table row, which have to agree with each other. After each test
// cleanup() checks that all angles left in the scene have finite geometry.
class ItemsAngleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void angleBetween_data();
    void angleBetween();
    void clickedAngles_data();
    void clickedAngles();
    void finishedAngleCarriesToolTen();
    void fewerThanThreeClicks();
    void crossMarks();
    void rubberBand();
    void movesAfterFinishingChangeNothing();
    void labels_data();
    void labels();
    void renumbering();
    void snapping_data();
    void snapping();
    void unfinishedAngleNeverSnaps();
    void snapPointsFollowAWholeMove();
    void pressModes_data();
    void pressModes();
    void drags();

private:
    // make() gives an item with no clicks yet, for tests that go step by step; click() builds on
    // it and plays a list of clicks, of which three finish an angle.
    VeridanAngleItem *make(bool twoLine, int index = 1, const QString &unit = QStringLiteral("mm"));
    VeridanAngleItem *click(bool twoLine, const QList<QPointF> &clicks, int index = 1,
                            const QString &unit = QStringLiteral("mm"));

    // Owns the items that the tests create, so no test deletes one.
    std::unique_ptr<QGraphicsScene> scene;
};

// Done before the first item is made, because the labels ask for Arial, which the machine may have
// to replace.
void ItemsAngleTest::initTestCase()
{
    installFontSubstitutions();
}

// The snap flag, the marker size and the number of decimals are static, so a value set by one test
// would reach the next. The snapping rows are laid out for the 15 set here, and -1 means that the
// number of decimals is chosen automatically.
void ItemsAngleTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
    VeridanMeasurementsSegment::snappedToPoint = false;
    VeridanMeasurementsSegment::snapMarkerSize = 15;
    TestSupport::setNumberOfDecimals(-1);
}

void ItemsAngleTest::cleanup()
{
    // items() also lists the children, such as lines and labels, so the cast picks out the angles.
    // This makes each test watch for NaN and infinity without asking for it; the scene must still
    // exist at this point.
    for (QGraphicsItem *item : scene->items()) {
        if (auto *angle = dynamic_cast<VeridanAngleItem *>(item)) {
            QVERIFY(FiniteGeometry::isFinite(angle->childLines(), angle->labelItem(), angle));
            QVERIFY(std::isfinite(angle->angleDegrees()));
        }
    }
    scene.reset();
}

VeridanAngleItem *ItemsAngleTest::make(bool twoLine, int index, const QString &unit)
{
    const QPen pen(Qt::red, 2);
    const QFont font(QStringLiteral("Arial"), 10);
    const QBrush brush(QColor(255, 0, 0));
    VeridanAngleItem *item = nullptr;
    if (twoLine)
        item = new Veridan2LineAngleItem(pen, font, brush, index, scene.get());
    else
        item = new Veridan3PointAngleItem(pen, font, brush, index, scene.get());
    // The length scale has no bearing on an angle, but the unit does affect how many decimals the
    // label shows; see the rows for mm and µm in labels_data().
    item->setCalibration(unit, 0.01);
    return item;
}

// Each click as the scene gives it: a rubber-band move to the point, then the release.
VeridanAngleItem *ItemsAngleTest::click(bool twoLine, const QList<QPointF> &clicks, int index,
                                        const QString &unit)
{
    VeridanAngleItem *item = make(twoLine, index, unit);
    for (const QPointF &p : clicks) {
        // The order counts: the move draws the rubber band to the point, and the release then
        // fixes that point and steps on to the next one.
        item->followCursor(p);
        item->initiateRendering(p);
        item->finishRendering(p);
    }
    return item;
}

void ItemsAngleTest::angleBetween_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<double>("degrees");

    QTest::newRow("right angle") << QPointF(10, 0) << QPointF(0, 10) << 90.0;
    QTest::newRow("arms swapped") << QPointF(0, 10) << QPointF(10, 0) << 90.0;
    // The arms point at 0 and 225 degrees, which are 225 apart one way and 135 the other; the
    // result is always the smaller, from 0 to 180.
    QTest::newRow("reflex side gives the smaller") << QPointF(10, 0) << QPointF(-10, -10) << 135.0;
    QTest::newRow("collinear, vertex between") << QPointF(-7, 0) << QPointF(13, 0) << 180.0;
    QTest::newRow("collinear, one side") << QPointF(3, 3) << QPointF(11, 11) << 0.0;
    // Both arms have the same direction, but 0.1, 0.3, 0.2 and 0.6 have no exact binary form. A
    // cosine that rounds to just above 1 would make the arc cosine NaN, which the test excludes.
    QTest::newRow("collinear, rounding") << QPointF(0.1, 0.3) << QPointF(0.2, 0.6) << 0.0;
    // An arm without length has no direction and would lead to a division by 0; 90 degrees is the
    // agreed answer.
    QTest::newRow("arm of length 0") << QPointF(0, 0) << QPointF(10, 5) << 90.0;
    QTest::newRow("both arms of length 0") << QPointF(0, 0) << QPointF(0, 0) << 90.0;
}

void ItemsAngleTest::angleBetween()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(double, degrees);

    const double angle = VeridanAngleItem::angleBetween(QPointF(0, 0), a, b);
    QVERIFY(std::isfinite(angle));
    // The tolerance leaves room for the arc cosine near 0 and 180 degrees, where a cosine that is
    // off by 1.1e-16 already means about 8.5e-7 degrees.
    QVERIFY2(std::abs(angle - degrees) < 1e-6, qPrintable(QString::number(angle, 'g', 17)));
}

void ItemsAngleTest::clickedAngles_data()
{
    QTest::addColumn<bool>("twoLine");
    QTest::addColumn<QList<QPointF>>("clicks");
    QTest::addColumn<QPointF>("vertex");
    QTest::addColumn<double>("degrees");

    // The tools differ in which click is the vertex: the first for the two-line angle, the second
    // for the three-point angle. The same right angle is therefore clicked in a different order in
    // the next row.
    QTest::newRow("two-line: vertex first") << true
        << QList<QPointF>{{0, 0}, {10, 0}, {0, 10}} << QPointF(0, 0) << 90.0;
    QTest::newRow("three-point: vertex second") << false
        << QList<QPointF>{{10, 0}, {0, 0}, {0, 10}} << QPointF(0, 0) << 90.0;
    QTest::newRow("three-point, the other way round") << false
        << QList<QPointF>{{0, 10}, {0, 0}, {10, 0}} << QPointF(0, 0) << 90.0;
    // From the vertex (100, 100) one arm runs along +x and the other by (-100, -100), so 180 - 45
    // = 135 degrees.
    QTest::newRow("two-line, obtuse") << true
        << QList<QPointF>{{100, 100}, {200, 100}, {0, 0}} << QPointF(100, 100) << 135.0;
    QTest::newRow("three-point collinear, vertex between") << false
        << QList<QPointF>{{100, 100}, {200, 100}, {300, 100}} << QPointF(200, 100) << 180.0;
    QTest::newRow("three-point collinear, one side") << false
        << QList<QPointF>{{300, 300}, {100, 100}, {200, 200}} << QPointF(100, 100) << 0.0;
    // The second click falls on the vertex. The angle still finishes, with the 90 degrees that
    // angleBetween() gives for an arm without length.
    QTest::newRow("two-line, arm of length 0") << true
        << QList<QPointF>{{50, 50}, {50, 50}, {80, 90}} << QPointF(50, 50) << 90.0;
}

void ItemsAngleTest::clickedAngles()
{
    QFETCH(bool, twoLine);
    QFETCH(QList<QPointF>, clicks);
    QFETCH(QPointF, vertex);
    QFETCH(double, degrees);

    VeridanAngleItem *item = click(twoLine, clicks);
    QVERIFY(item->isComplete());
    QCOMPARE(item->vertexPoint(), vertex);
    QVERIFY(std::abs(item->angleDegrees() - degrees) < 1e-9);
    // Both arms are stored from the vertex outwards, whatever the order of the clicks.
    QCOMPARE(item->firstArmLine().p1(), vertex);
    QCOMPARE(item->secondArmLine().p1(), vertex);
    // The label sits 20 above the vertex but not above the picture's upper edge: a vertex at y =
    // 100 puts it at 80, one at y = 0 leaves it at 0.
    QCOMPARE(item->labelItem()->pos(), QPointF(vertex.x(), std::max(0.0, vertex.y() - 20)));
    const QList<MeasurementRow> rows = item->getData();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).tool, QStringLiteral("\u03B11"));
    QCOMPARE(rows.at(0).parameter, QStringLiteral("Angle"));
    // QCOMPARE allows a relative difference, which is none at all for 0. The collinear row thus
    // needs a table value of exactly 0, while angleDegrees() above may be off by 1e-9.
    QCOMPARE(rows.at(0).value, degrees);
    QCOMPARE(rows.at(0).unit, QStringLiteral("\u00B0"));
}

void ItemsAngleTest::finishedAngleCarriesToolTen()
{
    for (bool twoLine : {true, false}) {
        VeridanAngleItem *item = make(twoLine);
        // While it is being clicked an angle carries the id of its own tool; with the third click
        // both kinds change to the common ANGLE_ACTION.
        const int kind = twoLine ? VeridanMeasurementsSegment::ANGLE2L_ACTION
                                 : VeridanMeasurementsSegment::ANGLE3P_ACTION;
        for (const QPointF &p : {QPointF(100, 100), QPointF(200, 100)}) {
            item->finishRendering(p);
            QCOMPARE(item->toolId(), kind);
            QVERIFY(!item->isComplete());
        }
        item->finishRendering(QPointF(100, 200));
        QCOMPARE(item->toolId(), int(VeridanMeasurementsSegment::ANGLE_ACTION));
        QVERIFY(item->isComplete());
        // The count goes back to 0 at the end, the same as for an untouched item, so isComplete()
        // is what tells the two apart.
        QCOMPARE(item->clickedPoints(), 0);
        // A finished angle takes no further click.
        item->finishRendering(QPointF(500, 500));
        QCOMPARE(item->clickedPoints(), 0);
        // The extra click at (500, 500) has moved nothing: the vertex is still the first click of
        // the two-line angle and the second of the three-point one.
        QCOMPARE(item->vertexPoint(), twoLine ? QPointF(100, 100) : QPointF(200, 100));
    }
}

void ItemsAngleTest::fewerThanThreeClicks()
{
    // make(true) creates exactly this class, so the static cast holds.
    auto *item = static_cast<Veridan2LineAngleItem *>(make(true));
    // A redraw can come before the first click; it must cope with having no points and leave the
    // angle at 0.
    item->renderScene();
    QCOMPARE(item->angleDegrees(), 0.0);
    item->finishRendering(QPointF(0, 0));
    item->followCursor(QPointF(10, 0));
    item->finishRendering(QPointF(10, 0));
    item->followCursor(QPointF(10, 10));
    // Two points are fixed and the third is only the pointer, yet the angle is already kept up to
    // date: from (0, 0) towards (10, 0) and (10, 10) it is 45 degrees.
    QVERIFY(std::abs(item->angleDegrees() - 45) < 1e-9);
    // A redraw without a position must neither count as a click nor lose the arm that follows the
    // pointer.
    item->renderScene();
    QVERIFY(!item->isComplete());
    QCOMPARE(item->clickedPoints(), 2);
    QVERIFY(std::abs(item->angleDegrees() - 45) < 1e-9);
    QCOMPARE(item->secondArmLine(), QLineF(0, 0, 10, 10));
}

void ItemsAngleTest::crossMarks()
{
    VeridanAngleItem *twoLine = make(true);
    VeridanAngleItem *threePoint = make(false);
    const QList<QPointF> clicks{{100, 100}, {200, 100}, {100, 200}};
    for (int i = 0; i < 2; ++i) {
        twoLine->finishRendering(clicks.at(i));
        threePoint->finishRendering(clicks.at(i));
        QCOMPARE(twoLine->visibleCrossMarkers(), 0);
        // The three-point angle marks each clicked point with a cross until it is finished; the
        // two-line angle shows none, as its arms already mark the points.
        QCOMPARE(threePoint->visibleCrossMarkers(), i + 1);
    }
    twoLine->finishRendering(clicks.at(2));
    threePoint->finishRendering(clicks.at(2));
    // When finished, both kinds are down to their two arms.
    QCOMPARE(twoLine->childLines().size(), 2);
    QCOMPARE(threePoint->childLines().size(), 2);
}

void ItemsAngleTest::rubberBand()
{
    VeridanAngleItem *item = make(false);
    item->followCursor(QPointF(50, 50)); // nothing clicked yet
    // With no point clicked there is nothing to draw from, so the arm stays a null line.
    QCOMPARE(item->firstArmLine(), QLineF());
    item->finishRendering(QPointF(100, 100));
    item->followCursor(QPointF(200, 120));
    QCOMPARE(item->firstArmLine(), QLineF(100, 100, 200, 120));
    // The second click lands at (200, 100), not at the (200, 120) of the move before it. It is the
    // vertex here, so the second arm has to start from the clicked point.
    item->finishRendering(QPointF(200, 100));
    item->followCursor(QPointF(200, 300));
    QCOMPARE(item->secondArmLine(), QLineF(200, 100, 200, 300));
    QCOMPARE(item->labelItem()->pos(), QPointF(200, 80));
    // From (200, 100) one arm goes left to (100, 100) and the other down to (200, 300): 90
    // degrees, shown before the third click.
    QCOMPARE(labelText(item), QStringLiteral("\u03B11=90\u00B0"));
}

void ItemsAngleTest::movesAfterFinishingChangeNothing()
{
    VeridanAngleItem *item = click(true, {{100, 100}, {200, 100}, {100, 200}});
    const QString text = labelText(item);
    // The scene may go on reporting moves to a finished item. Both ways in, followCursor() and
    // renderScene() with a position, have to leave the arm's end at the third click.
    item->followCursor(QPointF(400, 400));
    item->renderScene(QPointF(400, 400));
    QCOMPARE(labelText(item), text);
    QCOMPARE(item->secondArmLine(), QLineF(100, 100, 100, 200));
}

void ItemsAngleTest::labels_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("text");

    // A setting above 0 is one more than the number of decimals: 1 shows none, so 45.3 becomes 45.
    QTest::newRow("whole degrees") << 1 << "mm" << 45.3 << QString("\u03B11=45\u00B0");
    // A setting of 3 gives two decimals, and a chosen number of them is kept even when the last is
    // a 0.
    QTest::newRow("2 decimals") << 3 << "mm" << 45.3 << QString("\u03B11=45.30\u00B0");
    QTest::newRow("automatic, above 15") << -1 << "mm" << 45.256 << QString("\u03B11=45.26\u00B0");
    // In automatic mode a small angle gets more decimals than a large one: four here, two for
    // 45.256 in the row above.
    QTest::newRow("automatic, below 1") << -1 << "mm" << 0.51234 << QString("\u03B11=0.5123\u00B0");
    QTest::newRow("automatic, mm") << -1 << "mm" << 12.3456 << QString("\u03B11=12.346\u00B0");
    // The same angle as in the row above, but one decimal less, because the unit is µm and not mm.
    QTest::newRow("automatic, \u00B5m") << -1 << QString("\u00B5m") << 12.3456 << QString("\u03B11=12.35\u00B0");
    // Automatic mode does not fill up with zeros: 0.05 stays as it is, and 0 in the last row has
    // no decimals.
    QTest::newRow("0.05 in mm") << -1 << "mm" << 0.05 << QString("\u03B11=0.05\u00B0");
    QTest::newRow("0.05 in mil") << -1 << "mil" << 0.05 << QString("\u03B11=0.05\u00B0");
    QTest::newRow("zero") << -1 << "mm" << 0.0 << QString("\u03B11=0\u00B0");
}

void ItemsAngleTest::labels()
{
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    QFETCH(double, angle);
    QFETCH(QString, text);

    // Set before the label is written, since the text is formed at that moment.
    TestSupport::setNumberOfDecimals(decimals);
    VeridanAngleItem *item = make(true, 1, unit);
    // Given straight to the label, without clicks, so that the rows can use angles that would be
    // hard to click exactly.
    item->updateAngleLabel(angle);
    QCOMPARE(labelText(item), text);
    QVERIFY(item->labelItem()->toHtml().contains(QStringLiteral("#ff0000")));
    // The table must not show a different number than the picture, so the row's value has to
    // appear in the label, either with the chosen decimals or in its shortest form: 45.3 is found
    // as 45.30.
    const double value = item->getData().at(0).value;
    QVERIFY(text.contains(QString::number(value, 'f', decimals > 0 ? decimals - 1 : 0))
            || text.contains(QString::number(value)));
}

void ItemsAngleTest::renumbering()
{
    VeridanAngleItem *item = click(false, {{10, 0}, {0, 0}, {0, 10}}, 3);
    QCOMPARE(item->getName(), QStringLiteral("\u03B13"));
    item->decrementIndex();
    // A renumbered name has a space between letter and number, which the first name has not. The
    // label and the table row have to take over the new name at once, with the angle unchanged.
    QCOMPARE(item->getName(), QStringLiteral("\u03B1 2"));
    QCOMPARE(labelText(item), QStringLiteral("\u03B1 2=90\u00B0"));
    QCOMPARE(item->getData().at(0).tool, QStringLiteral("\u03B1 2"));
}

void ItemsAngleTest::snapping_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<QPointF>("snapPoint");
    QTest::addColumn<bool>("onDefiningPoint");

    // Vertex (100,100), first arm to (200,100), second arm to (100,300).
    QTest::newRow("on the first arm") << QPointF(150, 108) << true << QPointF(150, 100) << false;
    QTest::newRow("on the second arm") << QPointF(94, 200) << true << QPointF(100, 200) << false;
    // Past the end the nearest point is the end itself, about 10.8 away. That makes it a defining
    // point, marked in red.
    QTest::newRow("beyond the first arm's end") << QPointF(210, 104) << true << QPointF(200, 100) << true;
    QTest::newRow("beyond the second arm's end") << QPointF(103, 312) << true << QPointF(100, 300) << true;
    QTest::newRow("beyond the vertex") << QPointF(92, 93) << true << QPointF(100, 100) << true;
    // 10 away from both arms; the second one wins the tie.
    QTest::newRow("equally far: the second arm") << QPointF(110, 110) << true << QPointF(100, 110) << false;
    // One more than the reach of 15, so the pointer stays where it is.
    QTest::newRow("16 from an arm") << QPointF(150, 116) << false << QPointF(150, 116) << false;
    // This lies exactly on the first arm's line but 200 beyond its end: the distance counts to the
    // arm, not to the endless line.
    QTest::newRow("far beyond an end") << QPointF(400, 100) << false << QPointF(400, 100) << false;
    QTest::newRow("far away") << QPointF(900, 900) << false << QPointF(900, 900) << false;
}

void ItemsAngleTest::snapping()
{
    QFETCH(QPointF, pointer);
    QFETCH(bool, snaps);
    QFETCH(QPointF, snapPoint);
    QFETCH(bool, onDefiningPoint);

    VeridanAngleItem *item = click(true, {{100, 100}, {200, 100}, {100, 300}});
    // Set to true on purpose, so that the rows expecting false prove that checkNearestPoint()
    // clears a leftover flag and does not just leave it alone.
    VeridanMeasurementsSegment::snappedToPoint = true;
    // The call writes the snapped position into its argument, so it gets a copy; without a snap
    // the copy has to come back unchanged.
    QPointF point = pointer;
    QCOMPARE(item->checkNearestPoint(point), snaps);
    QCOMPARE(point, snapPoint);
    QCOMPARE(VeridanMeasurementsSegment::snappedToPoint, onDefiningPoint);
    // One marker is shared by all items, so a failed search also has to hide what an earlier one
    // showed.
    QGraphicsEllipseItem *marker = VeridanMeasurementsSegment::snapMarkerCircle();
    QCOMPARE(marker->isVisible(), snaps);
    if (snaps) {
        QCOMPARE(marker->pen().color(), onDefiningPoint ? red : cyan);
        QCOMPARE(marker->rect().center(), snapPoint);
    }
}

void ItemsAngleTest::unfinishedAngleNeverSnaps()
{
    VeridanAngleItem *item = make(false);
    item->finishRendering(QPointF(100, 100));
    item->finishRendering(QPointF(200, 100));
    // Only 1 away from the first arm, well within reach. An unfinished angle must not catch the
    // pointer that is still drawing it.
    QPointF point(150, 101);
    QVERIFY(!item->checkNearestPoint(point));
    QCOMPARE(point, QPointF(150, 101));
    QVERIFY(!VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
}

void ItemsAngleTest::snapPointsFollowAWholeMove()
{
    VeridanAngleItem *item = click(true, {{100, 100}, {200, 100}, {100, 300}});
    // Between the arms and 50 away from each, so no end, vertex or label is hit and the whole
    // angle is taken.
    item->mousePress(QPointF(150, 150));
    QCOMPARE(item->currentDragMode(), int(VeridanAngleItem::WholeDrag));
    // Two moves of 50 each have to add up to 100; counting each one from the point of the press
    // would give 150.
    item->mouseMove(QPointF(200, 150));
    item->mouseMove(QPointF(250, 150));
    item->mouseRelease(QPointF(250, 150));
    // The move is held in the item's position, while its lines keep their own coordinates. The
    // snap search therefore has to take the position into account, which the following checks test
    // for an arm, an end and the vertex.
    QCOMPARE(item->pos(), QPointF(100, 0));
    QVERIFY(std::abs(item->angleDegrees() - 90) < 1e-9);

    QPointF onMovedArm(250, 106);
    QVERIFY(item->checkNearestPoint(onMovedArm));
    QCOMPARE(onMovedArm, QPointF(250, 100));
    QPointF movedEnd(305, 103);
    QVERIFY(item->checkNearestPoint(movedEnd));
    QCOMPARE(movedEnd, QPointF(300, 100));
    QVERIFY(VeridanMeasurementsSegment::snappedToPoint);
    QPointF movedVertex(196, 95);
    QVERIFY(item->checkNearestPoint(movedVertex));
    QCOMPARE(movedVertex, QPointF(200, 100));
    // Where the second arm was drawn there is nothing now.
    QPointF oldArm(103, 200);
    // The second arm has moved from x = 100 to x = 200, so it is now 97 away from this point.
    QVERIFY(!item->checkNearestPoint(oldArm));
}

void ItemsAngleTest::pressModes_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<int>("mode");

    // The numbers are the drag modes: 1 the label, 2 the vertex, 3 and 4 the ends of the first and
    // second arm, 5 the whole angle.
    QTest::newRow("vertex") << QPointF(90, 112) << 2;
    // 15 off in both x and y, which is about 21 in a straight line: the reach is a square around
    // the point, edge included, and not a circle.
    QTest::newRow("first arm end") << QPointF(215, 115) << 3;
    QTest::newRow("second arm end") << QPointF(90, 310) << 4;
    // Just outside the square, so the press takes the whole angle instead of the end.
    QTest::newRow("15.01 off the first end") << QPointF(215.01, 100) << 5;
    QTest::newRow("an arm's middle") << QPointF(100, 200) << 5;
    // The label's corner is at (100, 80). The press is 16 above the vertex and so clear of its
    // square.
    QTest::newRow("the label") << QPointF(104, 84) << 1;
}

void ItemsAngleTest::pressModes()
{
    QFETCH(QPointF, press);
    QFETCH(int, mode);

    VeridanAngleItem *item = click(true, {{100, 100}, {200, 100}, {100, 300}});
    item->mousePress(press);
    QCOMPARE(item->currentDragMode(), mode);
}

void ItemsAngleTest::drags()
{
    VeridanAngleItem *item = click(true, {{100, 100}, {200, 100}, {100, 300}});

    // The second arm's end round to 45 degrees: label and row follow.
    item->mousePress(QPointF(100, 300));
    item->mouseMove(QPointF(200, 200));
    item->mouseRelease(QPointF(200, 200));
    // The end follows the pointer while the vertex stays; (100, 100) to (200, 200) makes 45
    // degrees with the first arm.
    QCOMPARE(item->secondArmLine(), QLineF(100, 100, 200, 200));
    QVERIFY(std::abs(item->angleDegrees() - 45) < 1e-9);
    QCOMPARE(labelText(item), QStringLiteral("\u03B11=45\u00B0"));
    QCOMPARE(item->getData().at(0).value, 45.0);

    // The vertex: both arms and the label follow.
    item->mousePress(QPointF(95, 108)); // beside the label above the vertex
    // The press is 5 and 8 off the vertex, within its reach of 15.
    QCOMPARE(item->currentDragMode(), int(VeridanAngleItem::VertexDrag));
    item->mouseMove(QPointF(100, 200));
    // The vertex goes to the pointer itself, without keeping the offset of the press, and the far
    // ends of both arms stay where they were.
    QCOMPARE(item->firstArmLine(), QLineF(100, 200, 200, 100));
    QCOMPARE(item->secondArmLine(), QLineF(100, 200, 200, 200));
    // The label is placed anew from the vertex: 200 - 20 = 180.
    QCOMPARE(item->labelItem()->pos(), QPointF(100, 180));
    QVERIFY(std::abs(item->angleDegrees() - 45) < 1e-9);

    // The label alone, half transparent while it moves, and back in the picture after.
    const QPointF onLabel = item->labelItem()->pos() + QPointF(4, 4);
    item->mousePress(onLabel);
    // There was no release after the vertex drag; each press chooses its mode afresh.
    QCOMPARE(item->currentDragMode(), int(VeridanAngleItem::LabelDrag));
    QCOMPARE(item->labelItem()->opacity(), 0.5);
    item->mouseMove(onLabel + QPointF(-300, 0));
    // While it is dragged the label may leave the picture: 100 - 300 = -200.
    QCOMPARE(item->labelItem()->pos(), QPointF(-200, 180));
    item->mouseRelease(onLabel + QPointF(-300, 0));
    QCOMPARE(item->labelItem()->opacity(), 1.0);
    // The release brings it back to the edge, from x = -200 to 0, and leaves y alone.
    QCOMPARE(item->labelItem()->pos(), QPointF(0, 180));
    QCOMPARE(item->vertexPoint(), QPointF(100, 200));
}

// QTEST_MAIN sets up the application object that text items and fonts need. The .moc file is
// included after it because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(ItemsAngleTest)
#include "tst_itemsangle.moc"
