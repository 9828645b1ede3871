// The cross-hair ruler: its step, tick counts and numbers for a scene and a calibration,
// its density setting, the stored offset, and calibrations that give no scale.
#include "OverlayFixture.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanRulerOverlay.h"

#include <QGraphicsLineItem>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Each test builds a ruler overlay in a plain graphics scene and judges it by its child items and
// by the settings in mainStore(). The test class's ruler() creates, calibrates and draws the
// overlay, and shapeOf() sorts its children into two scales, a tick count, the numbers and the
// unit label. Settings meant to affect a drawing must be stored before ruler() is called, because
// the drawing is done when it returns. The drag test works the other way round and reads back what
// the mouse calls stored.
struct RulerShape
{
    QLineF horizontal;
    QLineF vertical;
    int ticks = 0;
    QStringList numbers; // left to right
    QString unitLabel;
};

// The two scales are the longest horizontal and vertical lines; texts ending in ")" are
// the unit label.
RulerShape shapeOf(VeridanRulerOverlay *ruler)
{
    RulerShape shape;
    QList<QGraphicsTextItem *> texts;
    for (QGraphicsItem *child : ruler->childItems()) {
        if (auto *line = dynamic_cast<QGraphicsLineItem *>(child)) {
            const QLineF l = line->line();
            // A tick can run in the same direction as a scale, so direction alone does not
            // identify the scale and the longest line wins.
            if (l.dy() == 0 && l.length() > shape.horizontal.length())
                shape.horizontal = l;
            if (l.dx() == 0 && l.length() > shape.vertical.length())
                shape.vertical = l;
            ++shape.ticks;
        } else if (auto *text = dynamic_cast<QGraphicsTextItem *>(child)) {
            texts.append(text);
        }
    }
    // The loop counted the two scales as ticks too. A ruler without lines would end at -2, so the
    // tests for an empty ruler look at childItems() instead.
    shape.ticks -= 2;
    // The expected numbers rise from left to right, while the children come in no such order. x()
    // is relative to the ruler, so moving the whole ruler does not change the result.
    std::sort(texts.begin(), texts.end(), [](QGraphicsTextItem *a, QGraphicsTextItem *b) { return a->x() < b->x(); });
    for (QGraphicsTextItem *text : texts) {
        if (text->toPlainText().endsWith(QLatin1Char(')')))
            shape.unitLabel = text->toPlainText();
        else
            shape.numbers.append(text->toPlainText());
    }
    return shape;
}

// Fixed-point texts of first, twice first and so on: multiples(2.0, 4, 1) gives 2.0, 4.0, 6.0 and
// 8.0. Each value is multiplied out from first, so rounding errors do not add up.
QStringList multiples(double first, int count, int decimals)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts.append(QString::number(i * first, 'f', decimals));
    return texts;
}

} // namespace

class ItemsRulerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    // Runs before every test function and every data row, so a density or offset stored by one
    // case cannot reach the next.
    void init() { clearMainStore(); }

    void scale_data();
    void scale();
    void otherDensityCountsAsTwo();
    void rebuiltFromScratch();
    void noScaleWithoutAUsableCalibration_data();
    void noScaleWithoutAUsableCalibration();
    void storedOffsetRestored();
    void storedOffsetForgotten();
    void dragsStoreTheOffset();
    void neverShowsASelection();

private:
    VeridanRulerOverlay *ruler(QGraphicsScene *scene, const QString &unit, double factor);
};

VeridanRulerOverlay *ItemsRulerTest::ruler(QGraphicsScene *scene, const QString &unit, double factor)
{
    auto *item = new VeridanRulerOverlay(overlayPen(), QFont(QStringLiteral("Arial"), 10), QBrush(Qt::red), scene);
    // The calibration has to be set before the drawing, which takes its unit label and its step
    // from it.
    item->setCalibration(unit, factor);
    item->renderScene();
    return item;
}

// step is the distance between ticks in scene units; n and m are the ticks on each half of the
// horizontal and the vertical scale.
void ItemsRulerTest::scale_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("density");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<QStringList>("numbers");

    // A tick is worth 50 × 0.01 = 0.5 mm. Sixteen of them reach 8 mm, and a number at every second
    // tick gives 1.0 to 8.0.
    QTest::newRow("0.01 mm, tenths then 0.5 mm") << QSize(2000, 1000) << "mm" << 0.01 << 2 << 50.0 << 16 << 8
                                                << multiples(1.0, 8, 1);
    QTest::newRow("uncalibrated, whole then tens") << QSize(1920, 1080) << "pixels" << 1.0 << 2 << 30.0 << 26
                                                  << 14 << multiples(60, 13, 0);
    // Four ticks of 20 make 80 per number. The half scale ends at 38 × 20 = 760, short of a tenth
    // number at 800, which leaves 80 to 720.
    QTest::newRow("40 divisions: every fourth tick numbered")
        << QSize(1920, 1080) << "pixels" << 1.0 << 3 << 20.0 << 38 << 22 << multiples(80, 9, 0);
    QTest::newRow("12 divisions") << QSize(2000, 1000) << "mm" << 0.01 << 1 << 100.0 << 8 << 4
                                  << multiples(2.0, 4, 1);
}

void ItemsRulerTest::scale()
{
    QFETCH(QSize, size);
    QFETCH(QString, unit);
    QFETCH(double, factor);
    QFETCH(int, density);
    QFETCH(double, step);
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(QStringList, numbers);

    mainStore()->setValue(QStringLiteral("RulerValue"), density);
    QGraphicsScene scene(QRectF(QPointF(), size));
    const RulerShape shape = shapeOf(ruler(&scene, unit, factor));

    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // QLineF compares its end points in order, so the scales must also run from left to right and
    // from top to bottom. In the first row 16 × 50 = 800 on each side of x = 1000 gives 200 to
    // 1800.
    QCOMPARE(shape.horizontal, QLineF(centre - QPointF(n * step, 0), centre + QPointF(n * step, 0)));
    QCOMPARE(shape.vertical, QLineF(centre - QPointF(0, m * step), centre + QPointF(0, m * step)));
    // Two halves of each scale and no tick at the centre: 2 × 16 + 2 × 8 = 48 in the first row.
    QCOMPARE(shape.ticks, 2 * n + 2 * m);
    QCOMPARE(shape.numbers, numbers);
    QCOMPARE(shape.unitLabel, QLatin1Char('(') + unit + QLatin1Char(')'));
    QCOMPARE(mainStore()->value(QStringLiteral("RulerValue")).toInt(), density);
}

// Drawing replaces the stored 7 by 2, so the second ruler already reads a 2 that the test never
// wrote. Equal scales and tick counts show that the first one was drawn with 2 as well.
void ItemsRulerTest::otherDensityCountsAsTwo()
{
    QGraphicsScene scene(0, 0, 2000, 1000);
    mainStore()->setValue(QStringLiteral("RulerValue"), 7);
    const RulerShape seven = shapeOf(ruler(&scene, QStringLiteral("mm"), 0.01));
    QCOMPARE(mainStore()->value(QStringLiteral("RulerValue")).toInt(), 2);
    const RulerShape two = shapeOf(ruler(&scene, QStringLiteral("mm"), 0.01));
    QCOMPARE(seven.horizontal, two.horizontal);
    QCOMPARE(seven.ticks, two.ticks);
}

// Lines or texts left over from an earlier drawing would raise the number of children after the
// way to mm and back.
void ItemsRulerTest::rebuiltFromScratch()
{
    QGraphicsScene scene(0, 0, 1920, 1080);
    VeridanRulerOverlay *item = ruler(&scene, QStringLiteral("pixels"), 1.0);
    const int children = item->childItems().size();
    item->setCalibration(QStringLiteral("mm"), 0.01);
    item->renderScene();
    item->setCalibration(QStringLiteral("pixels"), 1.0);
    item->renderScene();
    QCOMPARE(item->childItems().size(), children);
}

void ItemsRulerTest::noScaleWithoutAUsableCalibration_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("factor");

    QTest::newRow("no picture") << QSizeF(0, 0) << 1.0;
    QTest::newRow("no height") << QSizeF(1920, 0) << 1.0;
    QTest::newRow("factor 0") << QSizeF(1920, 1080) << 0.0;
    QTest::newRow("factor -1") << QSizeF(1920, 1080) << -1.0;
    QTest::newRow("factor NaN") << QSizeF(1920, 1080) << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("factor infinite") << QSizeF(1920, 1080) << std::numeric_limits<double>::infinity();
    // Positive and finite, but still without a scale: testing the factor for sign and finiteness
    // alone would let it through.
    QTest::newRow("factor 1e12") << QSizeF(1920, 1080) << 1e12;
    QTest::newRow("factor 1e12, 2000 wide") << QSizeF(2000, 1000) << 1e12;
}

// The stored values are ones that a drawn ruler changes: 7 would become 2, and the false flag
// would remove the offset. Finding them untouched shows that an unusable calibration leaves the
// store alone.
void ItemsRulerTest::noScaleWithoutAUsableCalibration()
{
    QFETCH(QSizeF, size);
    QFETCH(double, factor);

    mainStore()->setValue(QStringLiteral("RulerValue"), 7);
    mainStore()->setValue(QStringLiteral("Ruler/posX"), 5.0);
    mainStore()->setValue(QStringLiteral("Ruler/position_ruler"), false);
    QGraphicsScene scene(QRectF(QPointF(), size));
    VeridanRulerOverlay *item = ruler(&scene, QStringLiteral("mm"), factor);

    QVERIFY(item->childItems().isEmpty());
    QCOMPARE(mainStore()->value(QStringLiteral("RulerValue")).toInt(), 7);
    QCOMPARE(mainStore()->value(QStringLiteral("Ruler/posX")).toDouble(), 5.0);
    QCOMPARE(mainStore()->value(QStringLiteral("Ruler/position_ruler")).toBool(), false);
}

// With the flag true the ruler is placed at the stored offset. If a drawing added the offset
// instead of setting it, the second one would end at (60, -20).
void ItemsRulerTest::storedOffsetRestored()
{
    mainStore()->setValue(QStringLiteral("Ruler/posX"), 30.0);
    mainStore()->setValue(QStringLiteral("Ruler/posY"), -10.0);
    mainStore()->setValue(QStringLiteral("Ruler/position_ruler"), true);
    QGraphicsScene scene(0, 0, 1920, 1080);
    VeridanRulerOverlay *item = ruler(&scene, QStringLiteral("pixels"), 1.0);
    QCOMPARE(item->pos(), QPointF(30, -10));
    // Drawn again, it stays where it is.
    item->renderScene();
    QCOMPARE(item->pos(), QPointF(30, -10));
}

// With the flag false the old offset is dropped: the ruler sits at (0, 0), both keys are removed
// and the flag turns true, so that an offset stored afterwards is restored.
void ItemsRulerTest::storedOffsetForgotten()
{
    mainStore()->setValue(QStringLiteral("Ruler/posX"), 30.0);
    mainStore()->setValue(QStringLiteral("Ruler/posY"), -10.0);
    mainStore()->setValue(QStringLiteral("Ruler/position_ruler"), false);
    QGraphicsScene scene(0, 0, 1920, 1080);
    VeridanRulerOverlay *item = ruler(&scene, QStringLiteral("pixels"), 1.0);
    QCOMPARE(item->pos(), QPointF(0, 0));
    QVERIFY(!mainStore()->contains(QStringLiteral("Ruler/posX")));
    QVERIFY(!mainStore()->contains(QStringLiteral("Ruler/posY")));
    QCOMPARE(mainStore()->value(QStringLiteral("Ruler/position_ruler")).toBool(), true);
}

// The press is at the scene's centre, where the scales cross. Two moves of (15, -5) add up to (30,
// -10), which is both the new position and the stored offset.
void ItemsRulerTest::dragsStoreTheOffset()
{
    QGraphicsScene scene(0, 0, 1920, 1080);
    VeridanRulerOverlay *item = ruler(&scene, QStringLiteral("pixels"), 1.0);
    item->mousePress(QPointF(960, 540));
    item->mouseMove(QPointF(975, 535));
    item->mouseMove(QPointF(990, 530));
    item->mouseRelease(QPointF(990, 530));
    QCOMPARE(item->pos(), QPointF(30, -10));
    QCOMPARE(mainStore()->value(QStringLiteral("Ruler/posX")).toDouble(), 30.0);
    QCOMPARE(mainStore()->value(QStringLiteral("Ruler/posY")).toDouble(), -10.0);
}

// The ruler accepts setSelected() but keeps its lines solid, and it contributes no measurement
// rows.
void ItemsRulerTest::neverShowsASelection()
{
    QGraphicsScene scene(0, 0, 1920, 1080);
    VeridanRulerOverlay *item = ruler(&scene, QStringLiteral("pixels"), 1.0);
    item->setSelected();
    for (QGraphicsItem *child : item->childItems()) {
        if (auto *line = dynamic_cast<QGraphicsLineItem *>(child))
            QCOMPARE(line->pen().style(), Qt::SolidLine);
    }
    QVERIFY(item->getData().isEmpty());
}

QTEST_MAIN(ItemsRulerTest)
#include "tst_itemsruler.moc"
