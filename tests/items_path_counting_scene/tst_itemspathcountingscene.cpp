// Free lines, polygons and click counts made with the mouse and keys on a picture shown
// at full size.
#define QTEST_QPA_MOUSE_HANDLING // mouse moves reach an offscreen window

#include "../measurement_scene/SceneViewFixture.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Measurements/Items/VeridanColorCounting.h"
#include "Measurements/Items/VeridanFreeLineItem.h"
#include "Measurements/Items/VeridanPolygonItem.h"

#include <QGraphicsTextItem>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// The 1920 × 1080 picture at 0.05 mm per pixel, shown at scale 1.
struct PathFixture : SceneViewFixture
{
    PathFixture() : SceneViewFixture(1920, 1080, QStringLiteral("mm"), 0.05, 1.0) {}
};

} // namespace

class ItemsPathCountingSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freeLinesPolygonsAndCountsAsAUserMakesThem();
};

void ItemsPathCountingSceneTest::initTestCase()
{
    installFontSubstitutions();
    TestSupport::setNumberOfDecimals(-1);
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(QStringLiteral("Inspection/Category/2"), QStringLiteral("Capillary"));
    store->setValue(QStringLiteral("CapValues/Switch"), false);
    store->sync();
}

void ItemsPathCountingSceneTest::freeLinesPolygonsAndCountsAsAUserMakesThem()
{
    PathFixture f;

    // A free line: two clicks, the rubber band, a double click.
    f.useTool(VeridanMeasurementsSegment::FREELINE_ACTION);
    f.click(QPointF(100, 100));
    f.click(QPointF(130, 140));
    f.hover(QPointF(130, 240));
    QList<VeridanFreeLineItem *> lines = f.itemsOf<VeridanFreeLineItem>();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first()->labelItem()->toPlainText(), QStringLiteral("Length: 5 mm"));
    f.doubleClick(QPointF(130, 200));
    lines = f.itemsOf<VeridanFreeLineItem>();
    QCOMPARE(lines.size(), 1);
    VeridanFreeLineItem *line = lines.first();
    QVERIFY(line->isComplete());
    QCOMPARE(line->vertexCount(), 3);
    QCOMPARE(line->labelItem()->toPlainText(), QStringLiteral("FL 1=5.5mm"));
    QCOMPARE(f.row(QStringLiteral("FL 1L1")), (QStringList{"FL 1L1", "Perimeter", "5.5", "mm"}));
    QVERIFY(f.allGeometryFinite());

    // A polygon: four clicks and Escape.
    f.useTool(VeridanMeasurementsSegment::POLYGON_ACTION);
    for (const QPointF &p : {QPointF(200, 200), QPointF(400, 200), QPointF(400, 400), QPointF(200, 400)})
        f.click(p);
    f.key(Qt::Key_Escape);
    const QList<VeridanPolygonItem *> polygons = f.itemsOf<VeridanPolygonItem>();
    QCOMPARE(polygons.size(), 1);
    VeridanPolygonItem *polygon = polygons.first();
    QCOMPARE(polygon->labelItem()->toPlainText(), QStringLiteral("P1= 100 mm\u00B2, PL1= 40 mm"));
    QCOMPARE(f.row(QStringLiteral("P1L1")), (QStringList{"P1L1", "Perimeter", "40", "mm"}));
    QCOMPARE(f.row(QStringLiteral("P1A1")), (QStringList{"P1A1", "Area", "100", "mm\u00B2"}));

    // A vertex dragged with the selection tool: the polygon is measured again.
    f.useTool(VeridanMeasurementsSegment::IDLE_ACTION);
    f.drag({QPointF(400, 400), QPointF(400, 500), QPointF(400, 600)});
    QCOMPARE(polygon->labelItem()->toPlainText(), QStringLiteral("P1= 150 mm\u00B2, PL1= 54.14 mm"));
    QCOMPARE(f.row(QStringLiteral("P1L1")), (QStringList{"P1L1", "Perimeter", "54.14", "mm"}));
    QCOMPARE(f.row(QStringLiteral("P1A1")), (QStringList{"P1A1", "Area", "150", "mm\u00B2"}));
    QVERIFY(f.allGeometryFinite());

    // Click counts of category 2, named in the module's settings.
    f.window.checkedCategory = 2;
    f.useTool(VeridanMeasurementsSegment::COUNT_ACTION);
    for (const QPointF &p : {QPointF(900, 600), QPointF(1000, 600), QPointF(1100, 600)})
        f.click(p);
    QList<VeridanColorCounting *> counts = f.itemsOf<VeridanColorCounting>();
    QCOMPARE(counts.size(), 1);
    VeridanColorCounting *counting = counts.first();
    QCOMPARE(counting->markTexts(), (QStringList{"C1", "C2", "C3"}));
    QCOMPARE(f.row(QStringLiteral("Capillary")), (QStringList{"Capillary", "Objects", "3", "pcs"}));

    // Ctrl+Z takes the last mark back; the next click is number 3 again.
    f.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(counting->getCounting(), 2);
    QCOMPARE(f.row(QStringLiteral("Capillary")).value(2), QStringLiteral("2"));
    f.click(QPointF(1200, 600));
    QCOMPARE(counting->markTexts(), (QStringList{"C1", "C2", "C3"}));
    QCOMPARE(f.row(QStringLiteral("Capillary")).value(2), QStringLiteral("3"));

    // C2 dragged with the selection tool keeps its number.
    f.useTool(VeridanMeasurementsSegment::IDLE_ACTION);
    QGraphicsTextItem *second = counting->marks().at(1);
    const QPointF grip = second->sceneBoundingRect().center();
    const QPointF before = second->scenePos();
    f.drag({grip, grip + QPointF(0, 40), grip + QPointF(0, 80)});
    QCOMPARE(second->scenePos(), before + QPointF(0, 80));
    QCOMPARE(counting->markTexts(), (QStringList{"C1", "C2", "C3"}));

    // "Delete" on C2 from its item menu: C3 becomes C2, the row counts 2.
    {
        MenuChoice choice(QStringLiteral("Delete"));
        f.click(second->sceneBoundingRect().center(), Qt::RightButton);
        QVERIFY(choice.shown);
    }
    QCOMPARE(counting->markTexts(), (QStringList{"C1", "C2"}));
    QCOMPARE(f.row(QStringLiteral("Capillary")), (QStringList{"Capillary", "Objects", "2", "pcs"}));
    QVERIFY(f.allGeometryFinite());

    QVERIFY(f.render(QStringLiteral("path_counting.png")));
}

QTEST_MAIN(ItemsPathCountingSceneTest)
#include "tst_itemspathcountingscene.moc"
