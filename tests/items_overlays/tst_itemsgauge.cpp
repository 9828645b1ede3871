// The gauge overlay: its circle and diameter label, its stored corner and its drags.
#include "OverlayFixture.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanGaugeItem.h"

#include <QGraphicsEllipseItem>
#include <QtTest>

// Each case gets an emptied store and a new scene, because rendering and dragging both write the
// corner to the store, where it would outlive the item.
class ItemsGaugeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init();
    // The scene goes before the next init() empties the store, so nothing written during its
    // teardown can reach the following case.
    void cleanup() { scene.reset(); }

    void label_data();
    void label();
    void renderPlacesCircleAndLabel();
    void dragsAddToTheStoredCorner();
    void movesLeaveTheStoreUntilTheDragEnds_data();
    void movesLeaveTheStoreUntilTheDragEnds();
    void releaseKeepsTheLabelInThePicture();
    void ownMetaObject();

private:
    VeridanGaugeItem *gauge(const QString &unit, double factor);

    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsGaugeTest::init()
{
    clearMainStore();
    scene = std::make_unique<QGraphicsScene>(0, 0, 2000, 1000);
}

// The calibration is set before any renderScene() call, since the label text is worked out from
// the unit and the factor.
VeridanGaugeItem *ItemsGaugeTest::gauge(const QString &unit, double factor)
{
    auto *item = new VeridanGaugeItem(overlayPen(), QFont(QStringLiteral("Arial"), 10), QBrush(Qt::red), scene.get());
    item->setCalibration(unit, factor);
    return item;
}

void ItemsGaugeTest::label_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("expected");

    // The circle is 250 pixels wide. With mm that is 250 × 0.001 = 0.25 mm, shown as 250µm; with
    // inch it is 250 × 0.0001 = 0.025 inch, shown as 25.0mil. Without a calibration the pixels are
    // shown as they are, with a space before the unit.
    QTest::newRow("mm") << "mm" << 0.001 << "Gauge 250µm";
    QTest::newRow("µm") << "µm" << 1.0 << "Gauge 250µm";
    QTest::newRow("inch") << "inch" << 0.0001 << "Gauge 25.0mil";
    QTest::newRow("mil") << "mil" << 0.1 << "Gauge 25.0mil";
    QTest::newRow("uncalibrated") << "pixels" << 1.0 << "Gauge 250 pixels";
}

void ItemsGaugeTest::label()
{
    QFETCH(QString, unit);
    QFETCH(double, factor);
    QFETCH(QString, expected);

    VeridanGaugeItem *item = gauge(unit, factor);
    item->renderScene(100, 100, 350, 350);
    QCOMPARE(plainText(item->labelItem()), expected);
    // A gauge is only something to compare with, so it adds no measurement rows.
    QVERIFY(item->getData().isEmpty());
}

void ItemsGaugeTest::renderPlacesCircleAndLabel()
{
    VeridanGaugeItem *item = gauge(QStringLiteral("mm"), 0.001);
    item->renderScene(100, 120, 350, 370);

    QCOMPARE(item->circleItem()->rect(), QRectF(100, 120, 250, 250));
    QCOMPARE(item->circleItem()->zValue(), 1000.0);
    QVERIFY(item->circleItem()->flags() & QGraphicsItem::ItemClipsToShape);
    const QGraphicsTextItem *text = item->labelItem();
    // The label's bottom edge rests on the circle's top. Its height depends on the font, so it is
    // read from the item.
    QCOMPARE(text->pos(), QPointF(100, 120 - text->boundingRect().height()));
    QCOMPARE(text->zValue(), 1000.0);
    // Rendering alone already stores the corner, and later drags add to that value.
    QCOMPARE(mainStore()->value(QStringLiteral("GiantStartX")).toDouble(), 100.0);
    QCOMPARE(mainStore()->value(QStringLiteral("GiantStartY")).toDouble(), 120.0);
}

void ItemsGaugeTest::dragsAddToTheStoredCorner()
{
    VeridanGaugeItem *item = gauge(QStringLiteral("mm"), 0.001);
    item->renderScene(100, 100, 350, 350);
    item->mousePress(QPointF(200, 200));
    // Each move counts from the previous pointer position: two steps of (10, -5) take the corner
    // from (100, 100) to (120, 90). Counting both from the press would add up to (30, -15).
    item->mouseMove(QPointF(210, 195));
    item->mouseMove(QPointF(220, 190));
    item->mouseRelease(QPointF(220, 190));

    QCOMPARE(mainStore()->value(QStringLiteral("GiantStartX")).toDouble(), 120.0);
    QCOMPARE(mainStore()->value(QStringLiteral("GiantStartY")).toDouble(), 90.0);
    // The drag shifts the item and not its rectangle, so the rectangle is compared in scene
    // coordinates.
    QCOMPARE(item->circleItem()->mapRectToScene(item->circleItem()->rect()), QRectF(120, 90, 250, 250));
}

void ItemsGaugeTest::movesLeaveTheStoreUntilTheDragEnds_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("release") << "release";
    QTest::newRow("item deleted mid-drag") << "delete";
    QTest::newRow("next press without a release") << "press";
}

void ItemsGaugeTest::movesLeaveTheStoreUntilTheDragEnds()
{
    QFETCH(QString, end);
    VeridanGaugeItem *item = gauge(QStringLiteral("mm"), 0.001);
    item->renderScene(100, 100, 350, 350);
    item->mousePress(QPointF(200, 200));
    for (int step = 1; step <= 30; ++step)
        item->mouseMove(QPointF(200 + step, 200 - step));
    // After thirty moves the store still holds the corner written by renderScene().
    QCOMPARE(mainStore()->value(QStringLiteral("GiantStartX")).toDouble(), 100.0);
    QCOMPARE(mainStore()->value(QStringLiteral("GiantStartY")).toDouble(), 100.0);

    // Whichever way the drag ends, the whole way of (30, -30) must be saved. The release and the
    // second press are at the last pointer position, so they add nothing of their own. After the
    // delete the item is gone and only the store may be read.
    if (end == QLatin1String("release"))
        item->mouseRelease(QPointF(230, 170));
    else if (end == QLatin1String("delete"))
        delete item;
    else
        item->mousePress(QPointF(230, 170));
    QCOMPARE(mainStore()->value(QStringLiteral("GiantStartX")).toDouble(), 130.0);
    QCOMPARE(mainStore()->value(QStringLiteral("GiantStartY")).toDouble(), 70.0);
}

void ItemsGaugeTest::releaseKeepsTheLabelInThePicture()
{
    VeridanGaugeItem *item = gauge(QStringLiteral("mm"), 0.001);
    item->renderScene(0, 0, 250, 250);
    // With the circle at the very top, the label above it starts outside the picture. A press and
    // release without a move is enough to bring it back.
    QVERIFY(item->labelItem()->scenePos().y() < 0);
    item->mousePress(QPointF(100, 100));
    item->mouseRelease(QPointF(100, 100));
    QVERIFY(item->labelItem()->scenePos().y() >= 0);
}

void ItemsGaugeTest::ownMetaObject()
{
    VeridanGaugeItem *item = gauge(QStringLiteral("mm"), 0.001);
    // A class without its own Q_OBJECT would report its base's name here, and qt_metacast() would
    // return null for the gauge's name.
    QCOMPARE(item->metaObject()->className(), "VeridanGaugeItem");
    QCOMPARE(item->qt_metacast("VeridanGaugeItem"), static_cast<void *>(item));
    QVERIFY(qobject_cast<VeridanMeasurementsSegment *>(item));
}

QTEST_MAIN(ItemsGaugeTest)
#include "tst_itemsgauge.moc"
