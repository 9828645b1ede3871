// The rectangle overlay: its size label in the current unit, its stored corner, its
// drags and the point test.
#include "OverlayFixture.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanRectangleOverlay.h"

#include <QGraphicsRectItem>
#include <QtTest>

// Drives the overlay directly, without a view or mouse events. Stored corners are the state that
// could leak between cases, so init() empties the store each time.
class ItemsRectangleOverlayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init();
    void cleanup() { scene.reset(); }

    void sizeLabel_data();
    void sizeLabel();
    void labelIgnoresTheDecimalsSetting();
    void dragsAddToTheStoredCorner_data();
    void dragsAddToTheStoredCorner();
    void labelContainsTheFrameLessTwenty();
    void resetPositionForgetsTheCorner();

private:
    VeridanRectangleOverlay *frame(const QString &unit, double factor);

    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsRectangleOverlayTest::init()
{
    clearMainStore();
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
}

// The unit given here decides the label's text and also under which pair of keys the corner is
// stored, so it is set before the first render or drag.
VeridanRectangleOverlay *ItemsRectangleOverlayTest::frame(const QString &unit, double factor)
{
    auto *item = new VeridanRectangleOverlay(overlayPen(), QFont(QStringLiteral("Arial"), 10), QBrush(Qt::red),
                                             scene.get());
    item->setCalibration(unit, factor);
    return item;
}

void ItemsRectangleOverlayTest::sizeLabel_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("expected");

    // The frame is 500 by 300 pixels. Metric units end up in mm: 500 × 20 µm = 10000 µm = 10.00
    // mm. Mil and inch both end up in inch with three decimals: 500 × 1 mil = 0.500 inch.
    // Uncalibrated sizes stay in pixels.
    QTest::newRow("mm") << "mm" << 0.02 << "Rectangle 10.00X6.00 mm";
    QTest::newRow("µm") << "µm" << 20.0 << "Rectangle 10.00X6.00 mm";
    QTest::newRow("mil") << "mil" << 1.0 << "Rectangle 0.500X0.300 inch";
    QTest::newRow("inch") << "inch" << 0.001 << "Rectangle 0.500X0.300 inch";
    QTest::newRow("uncalibrated") << "pixels" << 1.0 << "Rectangle 500.00X300.00 pixels";
}

void ItemsRectangleOverlayTest::sizeLabel()
{
    QFETCH(QString, unit);
    QFETCH(double, factor);
    QFETCH(QString, expected);

    VeridanRectangleOverlay *item = frame(unit, factor);
    item->renderScene(100, 200, 600, 500);
    QCOMPARE(plainText(item->labelItem()), expected);
    QCOMPARE(item->frameItem()->rect(), QRectF(100, 200, 500, 300));
    QCOMPARE(item->frameItem()->zValue(), 1000.0);
    // A cosmetic pen keeps its width on screen at any zoom of the view.
    QVERIFY(item->frameItem()->pen().isCosmetic());
    const QGraphicsTextItem *text = item->labelItem();
    // The label sits on the frame's top edge, raised by its own height, which depends on the font.
    QCOMPARE(text->pos(), QPointF(100, 200 - text->boundingRect().height()));
    QVERIFY(item->getData().isEmpty());
}

void ItemsRectangleOverlayTest::labelIgnoresTheDecimalsSetting()
{
    // If this setting were followed, the label would read 10.0X6.0.
    mainStore()->setValue(QStringLiteral("Measurements/NumberOfDecimals"), 1);
    VeridanRectangleOverlay *item = frame(QStringLiteral("mm"), 0.02);
    item->renderScene(0, 0, 500, 300);
    QCOMPARE(plainText(item->labelItem()), QStringLiteral("Rectangle 10.00X6.00 mm"));
}

void ItemsRectangleOverlayTest::dragsAddToTheStoredCorner_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("xKey");
    QTest::addColumn<QString>("yKey");

    // Uncalibrated corners have keys of their own, ending in P, so a corner placed in pixels and
    // one placed under a calibration do not overwrite each other.
    QTest::newRow("calibrated") << "mm" << "Rectangle/RectStartX" << "Rectangle/RectStartY";
    QTest::newRow("in µm") << "µm" << "Rectangle/RectStartX" << "Rectangle/RectStartY";
    QTest::newRow("uncalibrated") << "pixels" << "Rectangle/RectStartXP" << "Rectangle/RectStartYP";
}

void ItemsRectangleOverlayTest::dragsAddToTheStoredCorner()
{
    QFETCH(QString, unit);
    QFETCH(QString, xKey);
    QFETCH(QString, yKey);

    // The drags add to the stored values, so these must match the corner rendered below.
    mainStore()->setValue(xKey, 100.0);
    mainStore()->setValue(yKey, 50.0);
    VeridanRectangleOverlay *item = frame(unit, 0.02);
    item->renderScene(100, 50, 600, 350);
    item->mousePress(QPointF(300, 300));
    item->mouseMove(QPointF(310, 305));
    // A second press without a release starts a new drag from its own point. The move to 396 then
    // counts as -4 from 400 and not as 86 from 310, giving 100 + 10 - 4 = 106.
    item->mousePress(QPointF(400, 300));
    item->mouseMove(QPointF(396, 300));

    // No release has been sent: the rectangle stores its corner as it moves, whereas the gauge
    // waits for the end of the drag.
    QCOMPARE(mainStore()->value(xKey).toDouble(), 106.0);
    QCOMPARE(mainStore()->value(yKey).toDouble(), 55.0);
    QCOMPARE(item->frameItem()->mapRectToScene(item->frameItem()->rect()), QRectF(106, 55, 500, 300));
    // Just the two keys set above exist, so the drag did not write the other pair.
    QCOMPARE(mainStore()->allKeys().size(), 2);
}

void ItemsRectangleOverlayTest::labelContainsTheFrameLessTwenty()
{
    VeridanRectangleOverlay *item = frame(QStringLiteral("mm"), 0.02);
    item->renderScene(100, 100, 600, 400);
    // Despite its name, labelContains() tests the frame. The frame reaches 600 by 400, and the
    // last 20 at the right and at the bottom do not count: 595 is beyond 580, and 395 is beyond
    // 380.
    QVERIFY(item->labelContains(QPointF(300, 250)));
    QVERIFY(!item->labelContains(QPointF(595, 250)));
    QVERIFY(!item->labelContains(QPointF(300, 395)));

    // The test follows the frame where it was dragged.
    item->mousePress(QPointF(300, 250));
    item->mouseMove(QPointF(500, 250));
    // Moved 200 to the right, the frame spans 300 to 800. So 750 is now inside the limit of 780,
    // while 150, which lay within the old frame, is outside.
    QVERIFY(item->labelContains(QPointF(750, 250)));
    QVERIFY(!item->labelContains(QPointF(150, 250)));
}

void ItemsRectangleOverlayTest::resetPositionForgetsTheCorner()
{
    // Both pairs of keys are filled, because a reset must clear the calibrated and the
    // uncalibrated corner whatever the current unit is.
    for (const char *key : {"RectStartX", "RectStartY", "RectStartXP", "RectStartYP"})
        mainStore()->setValue(QStringLiteral("Rectangle/") + QLatin1String(key), 10.0);
    mainStore()->setValue(QStringLiteral("Rectangle/Width"), 2.0);
    VeridanRectangleOverlay *item = frame(QStringLiteral("mm"), 0.02);
    static_cast<RectangleOverlayInterface *>(item)->resetStoredPosition();
    // Comparing the whole key list shows that the corners are gone and that the other rectangle
    // settings stay.
    QCOMPARE(mainStore()->allKeys(), QStringList{QStringLiteral("Rectangle/Width")});
}

QTEST_MAIN(ItemsRectangleOverlayTest)
#include "tst_itemsrectangleoverlay.moc"
