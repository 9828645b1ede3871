// The circle through three clicks and the circle drawn by its radius, driven the way
// the measurement scene drives them.
#include "FiniteGeometry.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "Measurements/Items/Veridan3PointCircleItem.h"
#include "Measurements/Items/VeridanRadiusCircleItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtTest>

#include <memory>

namespace {

const QString micro = QStringLiteral("\u00B5m");

// Checks what is drawn and also the stored centre and radius, since finite children alone would
// not reveal a NaN kept in those values.
bool circleIsFinite(VeridanCircleItem *item)
{
    QList<QGraphicsLineItem *> lines;
    for (QGraphicsItem *child : item->childItems()) {
        if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(child))
            lines.append(line);
        if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(child)) {
            if (!FiniteGeometry::isFinite(ellipse->rect()))
                return false;
        }
    }
    return FiniteGeometry::isFinite(lines, item->labelItem(), item)
        && FiniteGeometry::isFinite(item->centerPoint()) && std::isfinite(item->radiusLength());
}

} // namespace

// Each test builds its items through the calls the scene would make, mostly by clickCircle() or
// dragCircle(). The order of calibration and drawing in these helpers decides whether a test sees
// the full or the short label.
class ItemsCirclesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullLabel_data();
    void fullLabel();
    void threePointCircle_data();
    void threePointCircle();
    void collinearPointsGiveAFiniteCircle();
    void clicksAndCrosses();
    void finishedCircleTakesNoClick();
    void radiusCircleDrag();
    void radiusCircleReleasedAtItsPress();
    void calibrationGivesTheShortLabel();
    void bothKindsShareToolFive();

private:
    Veridan3PointCircleItem *clickCircle(const QList<QPointF> &clicks, int index = 1,
                                         const QString &unit = QStringLiteral("mm"),
                                         double factor = 0.01);
    // The press is a point on the rim and the release is the centre, so the circle ends up around
    // the second argument.
    VeridanRadiusCircleItem *dragCircle(QPointF press, QPointF release, int index = 1,
                                        const QString &unit = QStringLiteral("mm"),
                                        double factor = 0.01);

    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsCirclesTest::initTestCase()
{
    installFontSubstitutions();
}

void ItemsCirclesTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
    // The setting is shared between tests, and fullLabel() changes it for some of its rows.
    TestSupport::setNumberOfDecimals(-1);
}

void ItemsCirclesTest::cleanup()
{
    for (QGraphicsItem *item : scene->items()) {
        if (auto *circle = dynamic_cast<VeridanCircleItem *>(item))
            QVERIFY(circleIsFinite(circle));
    }
    // The scene was given its rectangle explicitly, so it does not grow with its items, not even
    // for the huge collinear circles. A difference means that something set it.
    QCOMPARE(scene->sceneRect(), QRectF(0, 0, 1920, 1080));
    scene.reset();
}

// As the scene clicks it: the first click makes the item, the later ones calibrate first.
Veridan3PointCircleItem *ItemsCirclesTest::clickCircle(const QList<QPointF> &clicks, int index,
                                                       const QString &unit, double factor)
{
    auto *item = new Veridan3PointCircleItem(QPen(Qt::red, 2), QFont(QStringLiteral("Arial"), 10),
                                             QBrush(QColor(255, 0, 0)), index, scene.get());
    for (int i = 0; i < clicks.size(); ++i) {
        // No calibration follows the last click. It would find a finished radius and replace the
        // full label with the short one.
        if (i > 0)
            item->setCalibration(unit, factor);
        item->finishRendering(clicks.at(i));
    }
    return item;
}

// As the scene drags it: press, calibration, moves, release.
VeridanRadiusCircleItem *ItemsCirclesTest::dragCircle(QPointF press, QPointF release, int index,
                                                      const QString &unit, double factor)
{
    auto *item = new VeridanRadiusCircleItem(QPen(Qt::red, 2), QFont(QStringLiteral("Arial"), 10),
                                             QBrush(QColor(255, 0, 0)), index, scene.get());
    item->initiateRendering(press);
    // Set while there is no radius yet, so the label written on release is the full one in the
    // right unit.
    item->setCalibration(unit, factor);
    // One stop halfway makes the release redraw a circle that already has a size.
    item->renderScene((press + release) / 2);
    item->renderScene(release);
    item->finishRendering(release);
    return item;
}

void ItemsCirclesTest::fullLabel_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("radiusMm");
    QTest::addColumn<QString>("text");

    // The radius is rounded to 1.235 before use: twice that is 2.47, and pi * 1.235 * 1.235 =
    // 4.79164. The unrounded radius would give an area of 4.78853.
    QTest::newRow("radius 1.2346 mm") << -1 << 2 << 1.2346 << "\u00D82=2.47mm,A=4.79164mm2";
    // The unit changes for the whole label: a radius of 50 µm gives a diameter of 100 and an area
    // of 7853.98.
    QTest::newRow("radius 0.05 mm: in \u00B5m") << -1 << 1 << 0.05 << "\u00D81=100\u00B5m,A=7853.98\u00B5m2";
    QTest::newRow("radius 2 mm") << -1 << 1 << 2.0 << "\u00D81=4mm,A=12.5664mm2";
    // Here the radius is first cut to two places, 1.23, so the diameter is 2.46 and not the 2.47
    // that 2 * 1.2346 rounds to. The area is pi * 1.23 * 1.23 = 4.75.
    QTest::newRow("decimals setting 3") << 3 << 1 << 1.2346 << "\u00D81=2.46mm,A=4.75mm2";
    // The setting of 3 leaves two places after the point, with zeros kept, so 4 becomes 4.00.
    QTest::newRow("decimals setting 3, whole") << 3 << 1 << 2.0 << "\u00D81=4.00mm,A=12.57mm2";
}

void ItemsCirclesTest::fullLabel()
{
    QFETCH(int, decimals);
    QFETCH(int, index);
    QFETCH(double, radiusMm);
    QFETCH(QString, text);

    // Has to precede the drag, because the label is written when the circle is finished.
    TestSupport::setNumberOfDecimals(decimals);
    // 100 pixels of radius at radiusMm / 100 mm per pixel.
    VeridanRadiusCircleItem *circle = dragCircle(QPointF(600, 500), QPointF(500, 500), index,
                                                 QStringLiteral("mm"), radiusMm / 100);
    QCOMPARE(circle->labelText(), text);
    // The centre is the release point, so x is 500 - 35 and y is 500 - 100 - 28.
    QCOMPARE(circle->labelItem()->pos(), QPointF(465, 372));
}

void ItemsCirclesTest::threePointCircle_data()
{
    QTest::addColumn<QList<QPointF>>("clicks");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");

    QTest::newRow("three rim points") << QList<QPointF>{{500, 300}, {700, 500}, {500, 700}}
                                      << QPointF(500, 500) << 200.0;
    // The chord between the first two points has slope 0, so its perpendicular is vertical and has
    // no finite slope. The centre (5, 0) is 5 from all three points.
    QTest::newRow("first two level (ma = 0)") << QList<QPointF>{{0, 0}, {10, 0}, {5, 5}}
                                              << QPointF(5, 0) << 5.0;
    // The same three points in another order, which moves the level chord to the second pair.
    QTest::newRow("last two level (mb = 0)") << QList<QPointF>{{5, 5}, {0, 0}, {10, 0}}
                                             << QPointF(5, 0) << 5.0;
    // A vertical chord would divide by zero in a slope. The angle at (0, 0) is a right angle, so
    // the centre is the middle of the opposite side and the radius is the root of 50.
    QTest::newRow("first two plumb") << QList<QPointF>{{0, 0}, {0, 10}, {10, 0}}
                                     << QPointF(5, 5) << std::sqrt(50.0);
}

void ItemsCirclesTest::threePointCircle()
{
    QFETCH(QList<QPointF>, clicks);
    QFETCH(QPointF, centre);
    QFETCH(double, radius);

    Veridan3PointCircleItem *item = clickCircle(clicks);
    QVERIFY(circleIsFinite(item));
    // A thousandth of a pixel is allowed, so the centre need not be exact to the last digit in the
    // level and plumb cases.
    QVERIFY2(QLineF(item->centerPoint(), centre).length() < 1e-3,
             qPrintable(QTest::toString(item->centerPoint())));
    QVERIFY(std::abs(item->radiusLength() - radius) < 1e-3);
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children) {
        if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(child)) {
            QCOMPARE(ellipse->zValue(), 800.0);
            // The rectangle can be compared with scene coordinates directly because the item has
            // not been moved.
            QVERIFY(QLineF(ellipse->rect().center(), centre).length() < 1e-3);
        }
    }
}

void ItemsCirclesTest::collinearPointsGiveAFiniteCircle()
{
    // No circle passes through three points on one line. One set is diagonal and the other level,
    // so both an ordinary slope and a slope of 0 are tried.
    for (const QList<QPointF> &clicks : {QList<QPointF>{{100, 100}, {200, 200}, {300, 300}},
                                         QList<QPointF>{{100, 400}, {200, 400}, {300, 400}}}) {
        Veridan3PointCircleItem *item = clickCircle(clicks);
        QVERIFY(item->isComplete());
        QVERIFY(circleIsFinite(item));
        // A very large finite radius takes the place of an infinite one; its exact value is left
        // open, as is the number in the label.
        QVERIFY(item->radiusLength() > 1e4);
        QVERIFY(item->labelText().startsWith(QStringLiteral("\u00D81=")));
    }
}

void ItemsCirclesTest::clicksAndCrosses()
{
    auto *item = new Veridan3PointCircleItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), 1,
                                             scene.get());
    const QList<QPointF> clicks{{500, 300}, {700, 500}, {500, 700}};
    for (int i = 0; i < 3; ++i) {
        item->finishRendering(clicks.at(i));
        QCOMPARE(item->isComplete(), i == 2);
        // The item reports tool 6 while it still waits for clicks and turns into tool 5 with the
        // third.
        QCOMPARE(item->toolId(), i == 2 ? 5 : 6);
        // The crosses count 1, then 2, and are all hidden once the circle is there.
        QCOMPARE(item->visibleCrossMarkers(), i == 2 ? 0 : i + 1);
    }
    // The centre cross and the label above the circle.
    QCOMPARE(item->labelItem()->pos(), QPointF(465, 272));
}

void ItemsCirclesTest::finishedCircleTakesNoClick()
{
    Veridan3PointCircleItem *item = clickCircle({{500, 300}, {700, 500}, {500, 700}});
    // A fourth click must neither start a new circle nor shift the centre.
    item->finishRendering(QPointF(10, 10));
    QVERIFY(item->isComplete());
    QCOMPARE(item->visibleCrossMarkers(), 0);
    QCOMPARE(item->centerPoint(), QPointF(500, 500));
}

void ItemsCirclesTest::radiusCircleDrag()
{
    auto *item = new VeridanRadiusCircleItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), 2,
                                             scene.get());
    item->initiateRendering(QPointF(1000, 500));
    item->setCalibration(QStringLiteral("mm"), 0.01);
    QVERIFY(item->hasRadiusLine());
    item->renderScene(QPointF(1050, 500));
    // The centre follows the pointer while the rim stays fixed at the press, so the radius is 1050
    // - 1000 = 50.
    QCOMPARE(item->centerPoint(), QPointF(1050, 500));
    QCOMPARE(item->radiusLength(), 50.0);
    QVERIFY(!item->isComplete());
    item->finishRendering(QPointF(1100, 500));
    QVERIFY(item->isComplete());
    // The radius line is there from the press on and goes with the release; startPoint() still
    // returns the press afterwards.
    QVERIFY(!item->hasRadiusLine());
    QCOMPARE(item->startPoint(), QPointF(1000, 500));
    QCOMPARE(item->labelText(), QStringLiteral("\u00D82=2mm,A=3.14159mm2"));
    const QList<MeasurementRow> rows = item->getData();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).value, 2.0);
    QCOMPARE(rows.at(1).tool, QStringLiteral("\u00D82A"));
    QCOMPARE(rows.at(1).value, 3.142);
    QCOMPARE(rows.at(1).unit, QStringLiteral("mm\u00B2"));
}

void ItemsCirclesTest::radiusCircleReleasedAtItsPress()
{
    // With press and release on the same point the radius is 0, and nothing may divide by it.
    VeridanRadiusCircleItem *item = dragCircle(QPointF(300, 300), QPointF(300, 300));
    QCOMPARE(item->radiusLength(), 0.0);
    // No unit, so no "2" after the area's 0.
    QCOMPARE(item->labelText(), QStringLiteral("\u00D81=0,A=0"));
    const QList<MeasurementRow> rows = item->getData();
    QCOMPARE(rows.at(0).value, 0.0);
    // A value of zero comes without a unit even though the circle was calibrated in mm.
    QCOMPARE(rows.at(0).unit, QString());
    QVERIFY(circleIsFinite(item));
}

void ItemsCirclesTest::calibrationGivesTheShortLabel()
{
    VeridanRadiusCircleItem *radius = dragCircle(QPointF(600, 500), QPointF(500, 500));
    Veridan3PointCircleItem *threePoint = clickCircle({{500, 300}, {700, 500}, {500, 700}}, 2);
    radius->setCalibration(QStringLiteral("mm"), 0.02);
    // 200 pixels at 10 µm are a radius of 2000 µm, so the diameter of 4000 µm is shown as 4 mm.
    threePoint->setCalibration(micro, 10);
    QCOMPARE(radius->labelText(), QStringLiteral("\u00D81=4mm"));
    QCOMPARE(threePoint->labelText(), QStringLiteral("\u00D82=4mm"));
}

void ItemsCirclesTest::bothKindsShareToolFive()
{
    VeridanRadiusCircleItem *radius = dragCircle(QPointF(600, 500), QPointF(500, 500));
    Veridan3PointCircleItem *threePoint = clickCircle({{500, 300}, {700, 500}, {500, 700}}, 2);
    QCOMPARE(radius->toolId(), 5);
    // The three-point circle answers 5 because it is finished; after one or two clicks it would
    // still answer 6.
    QCOMPARE(threePoint->toolId(), 5);
    // Renumbering lowers the index from 2 to 1 and also changes the name's prefix to "R ".
    threePoint->decrementIndex();
    QCOMPARE(threePoint->getName(), QStringLiteral("R 1"));
}

// The test class is defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(ItemsCirclesTest)
#include "tst_itemscircles.moc"
