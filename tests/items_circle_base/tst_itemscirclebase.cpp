// The circle base: label, rows, snapping, drags and renumbering, through the smallest
// circle a concrete kind would draw on it.
#include "TestSupport.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanCircleItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Spelt with U+00B5, the micro sign. The Greek letter mu, U+03BC, looks the same but would fail
// the string comparisons.
const QString micro = QStringLiteral("\u00B5m");
// The marker pen expected for a snap to the rim; red is the one for a snap to the centre.
const QColor cyan(133, 240, 247);
const QColor red(237, 71, 71);

bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Two opposite corners cover the size as well, since QRectF works out the bottom right from
// position plus width and height.
bool isFinite(const QRectF &r)
{
    return isFinite(r.topLeft()) && isFinite(r.bottomRight());
}

// Drawn by centre and rim, as the radius tool draws.
class TestCircle : public VeridanCircleItem
{
public:
    using VeridanCircleItem::VeridanCircleItem;
    void initiateRendering(QPointF point) override { setCenter(point); }
    void renderScene(QPointF point) override { reDrawCircle(point); }
    void finishRendering(QPointF point) override
    {
        reDrawCircle(point);
        complete = true;
    }
    // In the item's own coordinates. A whole drag changes pos() and not this rectangle, so tests
    // map it to the scene after a move.
    QRectF circleRect() const { return circle->rect(); }
};

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so a row starts
// with an empty scene and reset statics, and the circles left in the scene are checked for finite
// geometry at its end.
class ItemsCircleBaseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullLabelAndRows();
    void rowsInTheirUnits_data();
    void rowsInTheirUnits();
    void calibrationWritesTheShortLabel();
    void renumbering();
    void snapping_data();
    void snapping();
    void pressModes_data();
    void pressModes();
    void labelDrag();
    void wholeDrag();
    void completedCircleDoesNotMove();
    void setCenterAfterAMove();

private:
    // Tests never delete the returned circle: destroying a QGraphicsScene deletes the items in it.
    TestCircle *drawCircle(QPointF centre, double radius, const QString &unit = QStringLiteral("mm"),
                           double factor = 0.01, int index = 1);

    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsCircleBaseTest::initTestCase()
{
    installFontSubstitutions();
}

void ItemsCircleBaseTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
    // These statics outlive a test, so they are set afresh here. The rows at 15 and 16 pixels and
    // the 30 pixel marker are written for a size of 15.
    VeridanMeasurementsSegment::snappedToPoint = false;
    VeridanMeasurementsSegment::snapMarkerSize = 15;
    // Two tests switch this to 3, which would otherwise carry over into the next one.
    TestSupport::setNumberOfDecimals(-1);
}

void ItemsCircleBaseTest::cleanup()
{
    // items() also lists child items such as labels, so the cast picks out the circles. A failing
    // QVERIFY returns at once and skips the reset; the next init() then replaces the scene.
    for (QGraphicsItem *item : scene->items()) {
        if (auto *circle = dynamic_cast<TestCircle *>(item)) {
            QVERIFY(isFinite(circle->labelItem()->pos()));
            QVERIFY(isFinite(circle->sceneBoundingRect()));
            QVERIFY(isFinite(circle->circleRect()));
            QVERIFY(isFinite(circle->centerPoint()));
        }
    }
    scene.reset();
}

TestCircle *ItemsCircleBaseTest::drawCircle(QPointF centre, double radius, const QString &unit,
                                            double factor, int index)
{
    auto *circle = new TestCircle(QPen(Qt::red, 2), QFont(QStringLiteral("Arial"), 10), QBrush(Qt::red), index,
                                  scene.get());
    // Calibration has to come before drawing. On a circle with a radius, setCalibration() writes
    // the short label without the area, so calling it last would replace the full label that
    // finishRendering() leaves.
    circle->setCalibration(unit, factor);
    circle->initiateRendering(centre);
    circle->renderScene(centre + QPointF(radius / 2, 0));
    // The rim point is level with the centre, so its distance is the requested radius without
    // rounding from a square root.
    circle->finishRendering(centre + QPointF(radius, 0));
    return circle;
}

void ItemsCircleBaseTest::fullLabelAndRows()
{
    // 100 pixels at 0.01 mm make a radius of 1 mm, so the diameter is 2 mm and the area is pi.
    TestCircle *circle = drawCircle(QPointF(200, 200), 100);
    QCOMPARE(circle->getName(), QStringLiteral("\u00D81"));
    QCOMPARE(circle->labelText(), QStringLiteral("\u00D81=2mm,A=3.14159mm2"));
    QCOMPARE(circle->radiusLength(), 100.0);
    QCOMPARE(circle->circleRect(), QRectF(100, 100, 200, 200));
    // The label sits 35 left of the centre and 28 above the top of the rim: 200 - 35 = 165 and 200
    // - 100 - 28 = 72.
    QCOMPARE(circle->labelItem()->pos(), QPointF(165, 72));
    QVERIFY(circle->isComplete());

    const QList<MeasurementRow> rows = circle->getData();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).tool, QStringLiteral("\u00D81"));
    QCOMPARE(rows.at(0).parameter, QStringLiteral("Diameter"));
    QCOMPARE(rows.at(0).value, 2.0);
    QCOMPARE(rows.at(0).unit, QStringLiteral("mm"));
    QCOMPARE(rows.at(1).tool, QStringLiteral("\u00D81A"));
    QCOMPARE(rows.at(1).parameter, QStringLiteral("Area"));
    // Rows carry rounded numbers while the label shows 3.14159. QCOMPARE on doubles allows only a
    // tiny relative difference, so an unrounded area would fail.
    QCOMPARE(rows.at(1).value, 3.142);
    QCOMPARE(rows.at(1).unit, QStringLiteral("mm\u00B2"));

    // A circle near the top: the label is brought into the picture.
    TestCircle *high = drawCircle(QPointF(500, 50), 60, QStringLiteral("mm"), 0.01, 2);
    // The usual offset would give y = 50 - 60 - 28 = -38, above the scene; it is held at 0 and x
    // stays at 500 - 35.
    QCOMPARE(high->labelItem()->pos(), QPointF(465, 0));
}

void ItemsCircleBaseTest::rowsInTheirUnits_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<QString>("diameterUnit");
    QTest::addColumn<double>("area");
    QTest::addColumn<QString>("areaUnit");

    // The radius is 5 * 0.01 = 0.05 mm, so the diameter of 0.1 mm is given as 100 µm and the area
    // as pi * 50 * 50.
    QTest::newRow("small mm circle in µm") << "mm" << 0.01 << 5.0 << 100.0 << micro << 7853.98
                                           << micro + QStringLiteral("\u00B2");
    // The radius is 1500 µm. The diameter of 3000 µm turns into 3 mm, and the area follows in the
    // same unit: pi * 1.5 * 1.5.
    QTest::newRow("large µm circle in mm") << micro << 15.0 << 100.0 << 3.0 << "mm" << 7.069 << "mm\u00B2";
    // A diameter of 0.01 inch is 10 mil, and pi * 5 * 5 = 78.54.
    QTest::newRow("small inch circle in mil") << "inch" << 0.001 << 5.0 << 10.0 << "mil" << 78.54
                                              << "mil\u00B2";
    QTest::newRow("uncalibrated") << "pixels" << 1.0 << 100.0 << 200.0 << "pixels" << 31415.93
                                  << "pixels\u00B2";
}

void ItemsCircleBaseTest::rowsInTheirUnits()
{
    QFETCH(QString, unit);
    QFETCH(double, factor);
    QFETCH(double, radius);
    QFETCH(double, diameter);
    QFETCH(QString, diameterUnit);
    QFETCH(double, area);
    QFETCH(QString, areaUnit);

    TestCircle *circle = drawCircle(QPointF(400, 400), radius, unit, factor);
    const QList<MeasurementRow> rows = circle->getData();
    QCOMPARE(rows.at(0).value, diameter);
    QCOMPARE(rows.at(0).unit, diameterUnit);
    QCOMPARE(rows.at(1).value, area);
    QCOMPARE(rows.at(1).unit, areaUnit);
}

void ItemsCircleBaseTest::calibrationWritesTheShortLabel()
{
    TestCircle *circle = drawCircle(QPointF(200, 200), 100);
    // Twice 100 * 0.02 is 4 mm; the area is gone from the label until the circle is drawn again.
    circle->setCalibration(QStringLiteral("mm"), 0.02);
    QCOMPARE(circle->labelText(), QStringLiteral("\u00D81=4mm"));
    TestSupport::setNumberOfDecimals(3);
    circle->setCalibration(QStringLiteral("mm"), 0.01);
    QCOMPARE(circle->labelText(), QStringLiteral("\u00D81=2.00mm"));

    // Without a radius there is nothing to show yet.
    auto *empty = new TestCircle(QPen(), QFont(), QBrush(), 2, scene.get());
    empty->setCalibration(QStringLiteral("mm"), 0.01);
    QCOMPARE(empty->labelText(), QString());
}

void ItemsCircleBaseTest::renumbering()
{
    // With this setting setCalibration() would write 2.00mm, so the plain 2mm below can only come
    // from decrementIndex() formatting differently.
    TestSupport::setNumberOfDecimals(3);
    TestCircle *circle = drawCircle(QPointF(200, 200), 100, QStringLiteral("mm"), 0.01, 2);
    circle->decrementIndex();
    QCOMPARE(circle->getName(), QStringLiteral("R 1"));
    // The diameter alone, in six significant digits whatever the setting.
    QCOMPARE(circle->labelText(), QStringLiteral("R 1=2mm"));
    QCOMPARE(circle->getData().at(0).tool, QStringLiteral("R 1"));
    QCOMPARE(circle->getData().at(1).tool, QStringLiteral("R 1A"));
}

void ItemsCircleBaseTest::snapping_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<QPointF>("snapPoint");
    QTest::addColumn<bool>("onCentre");

    QTest::newRow("outside the rim") << 100.0 << QPointF(310, 200) << true << QPointF(300, 200) << false;
    // The pointer is 85 from the centre, exactly 15 inside the rim: the limit itself still snaps.
    QTest::newRow("inside the rim") << 100.0 << QPointF(200, 115) << true << QPointF(200, 100) << false;
    // One pixel past the limit, the pointer has to come back unchanged.
    QTest::newRow("16 outside") << 100.0 << QPointF(316, 200) << false << QPointF(316, 200) << false;
    QTest::newRow("near the centre") << 100.0 << QPointF(205, 200) << true << QPointF(200, 200) << true;
    // The centre is 3 away and the rim 7, both within reach. The rim wins although the centre is
    // nearer.
    QTest::newRow("small circle, rim first") << 10.0 << QPointF(203, 200) << true << QPointF(210, 200) << false;
    // On the exact centre no direction leads to a rim point, so the centre is taken even though
    // the rim is only 10 away.
    QTest::newRow("small circle, on the centre") << 10.0 << QPointF(200, 200) << true << QPointF(200, 200)
                                                 << true;
    QTest::newRow("far") << 100.0 << QPointF(500, 500) << false << QPointF(500, 500) << false;
}

void ItemsCircleBaseTest::snapping()
{
    QFETCH(double, radius);
    QFETCH(QPointF, pointer);
    QFETCH(bool, snaps);
    QFETCH(QPointF, snapPoint);
    QFETCH(bool, onCentre);

    TestCircle *circle = drawCircle(QPointF(200, 200), radius);
    // Starts the flag at the opposite of the expected value, so the check passes only if
    // checkNearestPoint() writes it. It ends true for the centre alone, not for the rim.
    VeridanMeasurementsSegment::snappedToPoint = !onCentre;
    // Puts the marker up far away first, so a snap has to move it and a miss has to hide it.
    VeridanMeasurementsSegment::showNearestPointMarker(true, 700, 700);

    // checkNearestPoint() changes its argument in place, so it gets a copy of the row's pointer.
    QPointF p = pointer;
    QCOMPARE(circle->checkNearestPoint(p), snaps);
    QCOMPARE(p, snapPoint);
    QVERIFY(isFinite(p));
    QCOMPARE(VeridanMeasurementsSegment::snappedToPoint, onCentre);
    QGraphicsEllipseItem *marker = VeridanMeasurementsSegment::snapMarkerCircle();
    QCOMPARE(marker->isVisible(), snaps);
    if (!snaps) {
        QVERIFY(!VeridanMeasurementsSegment::snapMarkerHLine()->isVisible());
        return;
    }
    QCOMPARE(marker->pen().color(), onCentre ? red : cyan);
    // On the centre the marker is 20 wide, independent of the 30 that a size of 15 gives on the
    // rim.
    if (onCentre)
        QCOMPARE(marker->rect(), QRectF(190, 190, 20, 20));
    else
        QCOMPARE(marker->rect(), QRectF(snapPoint.x() - 15, snapPoint.y() - 15, 30, 30));
}

// The modes are 1 for dragging the label, 2 for resizing by the rim and 3 for moving the whole
// circle.
void ItemsCircleBaseTest::pressModes_data()
{
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<int>("mode");
    QTest::newRow("15 outside the rim: resize") << QPointF(315, 200) << 2;
    // A press outside the circle, past the rim's reach, still starts a move.
    QTest::newRow("16 outside the rim: move") << QPointF(316, 200) << 3;
    QTest::newRow("15 inside the rim: resize") << QPointF(200, 285) << 2;
    QTest::newRow("inside: move") << QPointF(220, 220) << 3;
}

void ItemsCircleBaseTest::pressModes()
{
    QFETCH(QPointF, press);
    QFETCH(int, mode);
    TestCircle *circle = drawCircle(QPointF(200, 200), 100);
    circle->mousePress(press);
    QCOMPARE(circle->currentDragMode(), mode);
    if (mode != 2)
        return;
    // The new radius is the pointer's distance from the centre, 350 - 200 = 150. Adding the
    // pointer's travel from the press at 315 would give 135 instead.
    circle->mouseMove(QPointF(350, 200));
    circle->mouseRelease(QPointF(350, 200));
    QCOMPARE(circle->radiusLength(), 150.0);
    QCOMPARE(circle->labelText(), QStringLiteral("\u00D81=3mm,A=7.06858mm2"));
}

void ItemsCircleBaseTest::labelDrag()
{
    TestCircle *circle = drawCircle(QPointF(400, 400), 100);
    QGraphicsTextItem *label = circle->labelItem();
    const QPointF start = label->pos();
    // mousePress() takes scene coordinates, hence scenePos(). The point (369, 276) is about 28
    // pixels outside the rim, too far to count as a resize.
    const QPointF onLabel = label->scenePos() + QPointF(4, 4);
    circle->mousePress(onLabel);
    QCOMPARE(circle->currentDragMode(), 1);
    QCOMPARE(label->opacity(), 0.5);
    circle->mouseMove(onLabel + QPointF(10, 5));
    QCOMPARE(label->pos(), start + QPointF(10, 5));
    circle->mouseRelease(onLabel + QPointF(10, 5));
    QCOMPARE(label->opacity(), 1.0);
    QCOMPARE(circle->centerPoint(), QPointF(400, 400));
    QCOMPARE(circle->pos(), QPointF(0, 0));
}

void ItemsCircleBaseTest::wholeDrag()
{
    TestCircle *circle = drawCircle(QPointF(400, 400), 100);
    circle->mousePress(QPointF(420, 420));
    // The pointer travels (60, 50) from the press, and the centre shifts by that amount instead of
    // jumping to the pointer.
    circle->mouseMove(QPointF(480, 470));
    circle->mouseRelease(QPointF(480, 470));
    QCOMPARE(circle->centerPoint(), QPointF(460, 450));
    // The move is held in pos() while the rectangle stays as drawn; the two add up in the scene.
    QCOMPARE(circle->pos(), QPointF(60, 50));
    QCOMPARE(circle->mapRectToScene(circle->circleRect()), QRectF(360, 350, 200, 200));
    // Snapping works on the moved circle, in scene coordinates.
    QPointF p(565, 450);
    QVERIFY(circle->checkNearestPoint(p));
    QCOMPARE(p, QPointF(560, 450));
    // A resize afterwards draws from the origin again.
    circle->mousePress(QPointF(560, 450));
    QCOMPARE(circle->currentDragMode(), 2);
    circle->mouseMove(QPointF(580, 450));
    // The resize folds the offset into the rectangle: with the centre at (460, 450) and a radius
    // of 120 it starts at (340, 330). Keeping the old pos() as well would shift the circle twice.
    QCOMPARE(circle->pos(), QPointF(0, 0));
    QCOMPARE(circle->circleRect(), QRectF(340, 330, 240, 240));
}

void ItemsCircleBaseTest::completedCircleDoesNotMove()
{
    TestCircle *circle = drawCircle(QPointF(400, 400), 100);
    // This flag is separate from isComplete(), which drawCircle() has already made true and which
    // does not stop a move.
    circle->setCompleted();
    QVERIFY(circle->isCompleted());
    circle->mousePress(QPointF(420, 420));
    // The press still reports a move; it is mouseMove() that leaves the circle in place.
    QCOMPARE(circle->currentDragMode(), 3);
    circle->mouseMove(QPointF(480, 470));
    circle->mouseRelease(QPointF(480, 470));
    QCOMPARE(circle->centerPoint(), QPointF(400, 400));
    QCOMPARE(circle->pos(), QPointF(0, 0));
    // It still resizes by the rim.
    circle->mousePress(QPointF(500, 400));
    circle->mouseMove(QPointF(520, 400));
    QCOMPARE(circle->radiusLength(), 120.0);
}

void ItemsCircleBaseTest::setCenterAfterAMove()
{
    TestCircle *circle = drawCircle(QPointF(400, 400), 100);
    circle->mousePress(QPointF(420, 420));
    circle->mouseMove(QPointF(520, 420));
    // Called in mid-drag, with pos() at (100, 0). That offset must not be added to the new centre,
    // or the rectangle would start at 800 instead of 700.
    circle->setCenter(QPointF(800, 600));
    QCOMPARE(circle->centerPoint(), QPointF(800, 600));
    QCOMPARE(circle->mapRectToScene(circle->circleRect()), QRectF(700, 500, 200, 200));
    // The last two arguments set the new centre; the step of (5, 5) between the two points is not
    // added to it.
    circle->moveCenter(QPointF(), QPointF(5, 5), 900, 650);
    QCOMPARE(circle->centerPoint(), QPointF(900, 650));
    QCOMPARE(circle->mapRectToScene(circle->circleRect()), QRectF(800, 550, 200, 200));
    QCOMPARE(VeridanCircleItem::distance(0, 0, 3, 4), 5.0);
}

QTEST_MAIN(ItemsCircleBaseTest)
#include "tst_itemscirclebase.moc"
