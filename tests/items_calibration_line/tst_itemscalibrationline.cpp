// The calibration line and the pixel calibration line laid over a known distance, driven
// as the measurement scene drives them with scene points.
#include "FiniteGeometry.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanCalibrationLineItem.h"
#include "Measurements/Items/VeridanPixelCalibration.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Pen colours of the snap marker: cyan for a point along the line, red for one of its ends.
const QColor cyan(133, 240, 247);
const QColor red(237, 71, 71);

} // namespace

// Most tests draw through drawLine, which follows the press, move and release of the scene. The
// pixel calibration tests use startLine instead, which sets both ends at once.
class ItemsCalibrationLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ticks_data();
    void ticks();
    void drawingLeavesTheLabel();
    void grabbing_data();
    void grabbing();
    void drags();
    void snapping_data();
    void snapping();
    void equalEndsNeverSnap();
    void snapPointsFollowAWholeDrag();
    void hideEndTick();
    void scaleFor_data();
    void scaleFor();
    void label_data();
    void label();
    void renumbering();
    void manualCalibration();
    void pixelCalibrationRejectsAZeroLine();

private:
    // Builds either kind of line with the same pen, font, brush and index 1. A null scene means
    // the fixture's own.
    template <typename Item> Item *make(QGraphicsScene *on = nullptr);
    VeridanCalibrationLineItem *drawLine(QPointF first, QPointF second);

    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsCalibrationLineTest::initTestCase()
{
    installFontSubstitutions();
}

void ItemsCalibrationLineTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
    // These values are static or global and outlive the scene, so each row starts by resetting
    // them; snapping() and label() change them. A decimals setting of -1 stands for an absent one.
    VeridanMeasurementsSegment::snappedToPoint = false;
    VeridanMeasurementsSegment::snapMarkerSize = 15;
    TestSupport::setNumberOfDecimals(-1);
}

void ItemsCalibrationLineTest::cleanup()
{
    // Looks only at the fixture's scene. A test that puts its line in another scene has to check
    // the geometry itself, as manualCalibration() does.
    for (QGraphicsItem *item : scene->items()) {
        if (auto *line = dynamic_cast<VeridanCalibrationLineItem *>(item))
            QVERIFY(FiniteGeometry::isFinite(line->childLines(), line->labelItem(), line));
    }
    scene.reset();
}

template <typename Item> Item *ItemsCalibrationLineTest::make(QGraphicsScene *on)
{
    return new Item(QPen(Qt::red, 2), QFont(QStringLiteral("Arial"), 10),
                    QBrush(QColor(0, 128, 255)), 1, on ? on : scene.get());
}

VeridanCalibrationLineItem *ItemsCalibrationLineTest::drawLine(QPointF first, QPointF second)
{
    auto *item = make<VeridanCalibrationLineItem>();
    // At 0.05 mm per pixel a line of 100 pixels measures 5 mm. Drawing afterwards does not fill
    // the label, so a test that reads it calls setCalibration again.
    item->setCalibration(QStringLiteral("mm"), 0.05);
    item->initiateRendering(first);
    item->renderScene((first + second) / 2);
    item->finishRendering(second);
    return item;
}

void ItemsCalibrationLineTest::ticks_data()
{
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<QLineF>("firstTick");
    QTest::addColumn<QLineF>("secondTick");

    // A tick is centred on its end, at right angles to the line, and reaches 180 to each side: 50
    // + 180 = 230 and 50 - 180 = -130.
    QTest::newRow("horizontal: vertical ticks") << QPointF(100, 50) << QPointF(400, 50)
        << QLineF(100, 230, 100, -130) << QLineF(400, 230, 400, -130);
    QTest::newRow("vertical: horizontal ticks") << QPointF(100, 50) << QPointF(100, 300)
        << QLineF(-80, 50, 280, 50) << QLineF(-80, 300, 280, 300);
    // The line is 500 long with direction (0.6, 0.8), so the tick's half is 180 * (0.8, -0.6) =
    // (144, -108). Around (0, 0) that gives (-144, 108) to (144, -108), and around (300, 400) it
    // gives (156, 508) to (444, 292).
    QTest::newRow("equal signs") << QPointF(0, 0) << QPointF(300, 400)
        << QLineF(-144, 108, 144, -108) << QLineF(156, 508, 444, 292);
    QTest::newRow("opposite signs") << QPointF(0, 400) << QPointF(300, 0)
        << QLineF(-144, 292, 144, 508) << QLineF(156, -108, 444, 108);
    // Equal ends have no direction to be perpendicular to, so the ticks fall back to horizontal,
    // 10 - 180 = -170 to 10 + 180 = 190, instead of becoming NaN.
    QTest::newRow("equal ends: horizontal ticks") << QPointF(10, 10) << QPointF(10, 10)
        << QLineF(-170, 10, 190, 10) << QLineF(-170, 10, 190, 10);
}

void ItemsCalibrationLineTest::ticks()
{
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(QLineF, firstTick);
    QFETCH(QLineF, secondTick);

    VeridanCalibrationLineItem *item = drawLine(first, second);
    QCOMPARE(item->mainLineF(), QLineF(first, second));
    QCOMPARE(item->lineLength(), QLineF(first, second).length());
    // Compares p1 with p1 and p2 with p2, so a tick running the other way fails even though it
    // looks the same on screen.
    const auto near = [](const QLineF &a, const QLineF &b) {
        return QLineF(a.p1(), b.p1()).length() < 1e-9 && QLineF(a.p2(), b.p2()).length() < 1e-9;
    };
    QVERIFY2(near(item->firstTickLine(), firstTick), qPrintable(QTest::toString(item->firstTickLine())));
    QVERIFY2(near(item->secondTickLine(), secondTick), qPrintable(QTest::toString(item->secondTickLine())));
    QVERIFY(std::abs(item->firstTickLine().length() - 360) < 1e-9);
}

void ItemsCalibrationLineTest::drawingLeavesTheLabel()
{
    VeridanCalibrationLineItem *item = drawLine(QPointF(100, 50), QPointF(400, 50));
    QCOMPARE(item->lineLength(), 300.0);
    // The length is already known after drawing, but the label has neither text nor a position
    // until something else updates it.
    QCOMPARE(item->labelItem()->toPlainText(), QString());
    QCOMPARE(item->labelItem()->pos(), QPointF(0, 0));
    QCOMPARE(item->toolId(), int(VeridanMeasurementsSegment::LINE_ACTION));
}

void ItemsCalibrationLineTest::grabbing_data()
{
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<int>("mode");

    // The press is 6 in x and 8 in y from both ends, so both are within reach and the second is
    // taken.
    QTest::newRow("12-unit line, 10 from both ends: the second") << QPointF(112, 100)
        << QPointF(106, 108) << 3;
    // The reach is 15 on each axis, limit included, not a radius: 15 off in both x and y is about
    // 21.2 away and still grabs the end. At 15.01 on either axis the press drags the whole line,
    // mode 4.
    QTest::newRow("15 off the second end in x and y") << QPointF(400, 100) << QPointF(415, 85) << 3;
    QTest::newRow("15.01 off in x") << QPointF(400, 100) << QPointF(415.01, 85) << 4;
    QTest::newRow("15.01 off in y") << QPointF(400, 100) << QPointF(415, 84.99) << 4;
    QTest::newRow("15 off the first end") << QPointF(400, 100) << QPointF(85, 115) << 2;
    QTest::newRow("15.01 off the first end") << QPointF(400, 100) << QPointF(85, 115.01) << 4;
}

void ItemsCalibrationLineTest::grabbing()
{
    QFETCH(QPointF, second);
    QFETCH(QPointF, press);
    QFETCH(int, mode);

    VeridanCalibrationLineItem *item = drawLine(QPointF(100, 100), second);
    item->mousePress(press);
    QCOMPARE(item->currentDragMode(), mode);
}

void ItemsCalibrationLineTest::drags()
{
    VeridanCalibrationLineItem *item = drawLine(QPointF(100, 100), QPointF(400, 100));
    // Hides both ticks, true for the first and false for the second, so that the drags below show
    // which tick each of them brings back.
    item->hideEndTick(true);
    item->hideEndTick(false);

    item->mousePress(QPointF(100, 100));
    item->mouseMove(QPointF(150, 100));
    QCOMPARE(item->firstEnd(), QPointF(150, 100));
    QVERIFY(item->isFirstTickVisible());
    QVERIFY(!item->isSecondTickVisible());

    // Dragging the first end left the second tick hidden; dragging the second end shows it again.
    // The line then runs from 150 to 450, which is 300 long as before.
    item->mousePress(QPointF(400, 100));
    item->mouseMove(QPointF(450, 100));
    item->mouseRelease(QPointF(450, 100));
    QCOMPARE(item->secondEnd(), QPointF(450, 100));
    QCOMPARE(item->lineLength(), 300.0);
    QVERIFY(item->isSecondTickVisible());
    // The release keeps the mode: a stray move goes on dragging the same end.
    QCOMPARE(item->currentDragMode(), int(VeridanCalibrationLineItem::SecondEndDrag));

    // Halfway between the ends at 150 and 450, out of reach of both.
    item->mousePress(QPointF(300, 100));
    QCOMPARE(item->currentDragMode(), int(VeridanCalibrationLineItem::WholeDrag));
    item->mouseMove(QPointF(310, 120));
    item->mouseMove(QPointF(320.1, 140));
    // Each step of a whole drag is rounded to float, which the optimised build's vectoriser
    // may leave out: the place is right to one float step at 20 px (2^-19).
    const QPointF offset = item->pos() - QPointF(static_cast<float>(20.1), 40);
    // Seventeen significant digits let a failure message show the exact double, enough to see a
    // difference of one float step.
    QVERIFY2(qAbs(offset.x()) <= std::ldexp(1.0, -19) && qAbs(offset.y()) <= std::ldexp(1.0, -19),
             qPrintable(QStringLiteral("at %1, %2").arg(item->pos().x(), 0, 'g', 17).arg(item->pos().y(), 0, 'g', 17)));
    // A whole drag moves the item's position and leaves the distance between its ends alone.
    QCOMPARE(item->lineLength(), 300.0);
}

void ItemsCalibrationLineTest::snapping_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<bool>("snaps");
    QTest::addColumn<QPointF>("snapPoint");
    QTest::addColumn<bool>("onEnd");

    // The limit of 16 is exclusive: 15.9 snaps to the nearest point of the line, while at 16 the
    // pointer is left where it was.
    QTest::newRow("15.9 from the line") << QPointF(250, 115.9) << true << QPointF(250, 100) << false;
    QTest::newRow("16 from the line") << QPointF(250, 116) << false << QPointF(250, 116) << false;
    // The 16 is measured from the line as if it ran on past its ends. This pointer is about 21.5
    // from the end but 8 from the extended line, so it snaps, and the point is pulled back to the
    // end. The next row does the same 40 before the first end.
    QTest::newRow("beyond the second end within 16") << QPointF(420, 108) << true << QPointF(400, 100) << true;
    QTest::newRow("beyond the first end") << QPointF(60, 95) << true << QPointF(100, 100) << true;
}

void ItemsCalibrationLineTest::snapping()
{
    QFETCH(QPointF, pointer);
    QFETCH(bool, snaps);
    QFETCH(QPointF, snapPoint);
    QFETCH(bool, onEnd);

    VeridanCalibrationLineItem *item = drawLine(QPointF(100, 100), QPointF(400, 100));
    // Starts as true so that the rows expecting false prove that checkNearestPoint clears the
    // flag, with or without a snap.
    VeridanMeasurementsSegment::snappedToPoint = true;
    // checkNearestPoint overwrites its argument with the snap point, so it is given a copy.
    QPointF point = pointer;
    QCOMPARE(item->checkNearestPoint(point), snaps);
    QCOMPARE(point, snapPoint);
    QCOMPARE(VeridanMeasurementsSegment::snappedToPoint, onEnd);
    QGraphicsEllipseItem *marker = VeridanMeasurementsSegment::snapMarkerCircle();
    QCOMPARE(marker->isVisible(), snaps);
    // The colour is compared only when the marker is shown.
    if (snaps)
        QCOMPARE(marker->pen().color(), onEnd ? red : cyan);
}

void ItemsCalibrationLineTest::equalEndsNeverSnap()
{
    // Finding the nearest point on a line means dividing by its squared length, which is zero
    // here. The line must refuse to snap even for a pointer right on it, and the hidden marker's
    // rectangle must stay finite.
    VeridanCalibrationLineItem *item = drawLine(QPointF(200, 200), QPointF(200, 200));
    for (const QPointF &pointer : {QPointF(200, 200), QPointF(205, 195), QPointF(900, 10)}) {
        QPointF point = pointer;
        QVERIFY(!item->checkNearestPoint(point));
        QCOMPARE(point, pointer);
        QVERIFY(!VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
        QVERIFY(FiniteGeometry::isFinite(VeridanMeasurementsSegment::snapMarkerCircle()->rect()));
    }
}

void ItemsCalibrationLineTest::snapPointsFollowAWholeDrag()
{
    VeridanCalibrationLineItem *item = drawLine(QPointF(100, 100), QPointF(400, 100));
    item->mousePress(QPointF(250, 100));
    // Moves the line down by 200, to y = 300. The point (300, 310) is then 10 away and snaps,
    // while (300, 105), 5 from the old place, is 195 away and must not.
    item->mouseMove(QPointF(250, 300));
    QPointF seen(300, 310);
    QVERIFY(item->checkNearestPoint(seen));
    QCOMPARE(seen, QPointF(300, 300));
    QPointF old(300, 105);
    QVERIFY(!item->checkNearestPoint(old));
}

void ItemsCalibrationLineTest::hideEndTick()
{
    VeridanCalibrationLineItem *item = drawLine(QPointF(100, 100), QPointF(400, 100));
    item->hideEndTick(true);
    QVERIFY(!item->isFirstTickVisible());
    QVERIFY(item->isSecondTickVisible());
    // A press in the middle followed by a move is a whole drag, which shows the hidden tick again.
    item->mousePress(QPointF(250, 100));
    item->mouseMove(QPointF(260, 100));
    QVERIFY(item->isFirstTickVisible());
}

void ItemsCalibrationLineTest::scaleFor_data()
{
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<double>("known");
    QTest::addColumn<double>("scale");

    // The scale is the known distance divided by the length in pixels, 10 / 500 = 0.02. A zero
    // length gives 0 instead of an infinite scale, and so does a typed distance of zero.
    QTest::newRow("10 over 500") << QPointF(300, 400) << 10.0 << 0.02;
    QTest::newRow("zero length") << QPointF(0, 0) << 10.0 << 0.0;
    QTest::newRow("zero distance typed") << QPointF(300, 400) << 0.0 << 0.0;
}

void ItemsCalibrationLineTest::scaleFor()
{
    QFETCH(QPointF, second);
    QFETCH(double, known);
    QFETCH(double, scale);

    auto *item = make<VeridanPixelCalibration>();
    item->startLine(QPointF(0, 0), second);
    QCOMPARE(item->scaleFor(known), scale);
}

void ItemsCalibrationLineTest::label_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    // A setting of 3 gives two places after the point here, not three; without a setting the
    // number is written as short as it can be.
    QTest::newRow("setting 3") << 3 << "D1=5.00mm";
    QTest::newRow("absent") << -1 << "D1=5mm";
}

void ItemsCalibrationLineTest::label()
{
    QFETCH(int, decimals);
    QFETCH(QString, text);

    TestSupport::setNumberOfDecimals(decimals);
    VeridanCalibrationLineItem *item = drawLine(QPointF(100, 100), QPointF(200, 100));
    // Repeats the scale drawLine has set because this call fills the label: 100 pixels * 0.05 = 5
    // mm. The D1 comes from the index 1 passed in make(). The data row keeps the plain number 5.0
    // and its unit apart, whatever the decimals setting.
    item->setCalibration(QStringLiteral("mm"), 0.05);
    QCOMPARE(item->labelItem()->toPlainText(), text);
    const QList<MeasurementRow> rows = item->getData();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).parameter, QStringLiteral("Length"));
    QCOMPARE(rows.at(0).value, 5.0);
    QCOMPARE(rows.at(0).unit, QStringLiteral("mm"));
    QVERIFY(item->labelItem()->toHtml().contains(QStringLiteral("#0080ff")));
}

void ItemsCalibrationLineTest::renumbering()
{
    VeridanCalibrationLineItem *item = drawLine(QPointF(0, 0), QPointF(0, 0));
    item->setIndex(3);
    // Steps the index from 3 to 2. The label is rebuilt from the full name, not the short D1 form,
    // and a zero length is written without a unit.
    item->decrementIndex();
    QCOMPARE(item->getName(), QStringLiteral("Distance 2"));
    // Rebuilt whatever the length.
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("Distance 2=0"));
}

// The scene's manual calibration: a line across the middle 80 % of the picture, its
// ends dragged onto a known distance, the typed distance turned into units per pixel.
void ItemsCalibrationLineTest::manualCalibration()
{
    // Declared before the item so that the scene outlives the item's use and deletes it at the end
    // of the test.
    QGraphicsScene picture(0, 0, 2000, 1500);
    auto *item = make<VeridanPixelCalibration>(&picture);
    item->setCalibration(QStringLiteral("pixels"), 1.0);
    const QRectF rect = picture.sceneRect();
    // On a width of 2000 the ends fall at 200 and 1800, at half the height, 750.
    item->startLine(QPointF(0.1 * rect.width(), rect.height() / 2),
                    QPointF(0.9 * rect.width(), rect.height() / 2));
    QCOMPARE(item->firstEnd(), QPointF(200, 750));
    QCOMPARE(item->secondEnd(), QPointF(1800, 750));
    QCOMPARE(item->toolId(), int(VeridanMeasurementsSegment::CALIBRATE_ACTION));
    QVERIFY(!item->isLabelVisible());
    const QString calibration = QStringLiteral("Calibration");
    QCOMPARE(item->labelItem()->toPlainText(), calibration);

    // The second end onto (1200, 700), the first onto (200, 700): 1000 pixels.
    item->mousePress(QPointF(1795, 755));
    QCOMPARE(item->currentDragMode(), int(VeridanCalibrationLineItem::SecondEndDrag));
    // The label must keep its fixed word after each move, not just at the end, since a move is
    // where a measuring line could write its length.
    for (const QPointF &p : {QPointF(1500, 720), QPointF(1200, 700)}) {
        item->mouseMove(p);
        QCOMPARE(item->labelItem()->toPlainText(), calibration);
    }
    item->mouseRelease(QPointF(1200, 700));
    // The first end is still at (200, 750), because the drag before moved just the second. This
    // press is 10 off on both axes, within reach.
    item->mousePress(QPointF(210, 760));
    QCOMPARE(item->currentDragMode(), int(VeridanCalibrationLineItem::FirstEndDrag));
    item->mouseMove(QPointF(200, 700));
    QCOMPARE(item->labelItem()->toPlainText(), calibration);
    item->mouseRelease(QPointF(200, 700));
    QCOMPARE(item->lineLength(), 1000.0);

    // 5 / 1000 = 0.005 units per pixel. Feeding the scale back changes neither the label nor the
    // data: this line sets the scale and reports no measurement of its own.
    QCOMPARE(item->scaleFor(5.0), 0.005);
    item->setCalibration(QStringLiteral("mm"), 0.005);
    QCOMPARE(item->labelItem()->toPlainText(), calibration);
    QVERIFY(item->getData().isEmpty());
    QVERIFY(FiniteGeometry::isFinite(item->childLines(), item->labelItem(), item));
}

void ItemsCalibrationLineTest::pixelCalibrationRejectsAZeroLine()
{
    auto *item = make<VeridanPixelCalibration>();
    item->startLine(QPointF(500, 500), QPointF(900, 500));
    item->mousePress(QPointF(900, 500));
    // Drops the second end exactly on the first, so a drag can reach the zero length too, and
    // scaleFor must answer 0 instead of dividing by it.
    item->mouseMove(QPointF(500, 500));
    QCOMPARE(item->lineLength(), 0.0);
    QCOMPARE(item->scaleFor(3.0), 0.0);
    QVERIFY(item->getData().isEmpty());
}

QTEST_MAIN(ItemsCalibrationLineTest)
#include "tst_itemscalibrationline.moc"
