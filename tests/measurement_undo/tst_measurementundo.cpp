// The measurement item list: purging, undo and redo, clearing and tearing the scene down.
#include "../measurement_scene/MeasurementSceneFixture.h"

#include "App/StartUp.h"
#include "Measurements/Items/Veridan3PointCircleItem.h"
#include "Measurements/Items/VeridanColorCounting.h"
#include "Measurements/Items/VeridanLineItem.h"
#include "Measurements/Items/VeridanMultipleLineItem.h"
#include "Measurements/Items/VeridanPolygonItem.h"

#include <QGraphicsLineItem>
#include <QPointer>

namespace {

// A ruler or gauge as the overlay work will make it: an item with a child, not listed.
class FakeOverlay : public VeridanMeasurementsSegment
{
public:
    // The child line matters for the teardown test: the scene lists children as items of their
    // own, so an overlay that is removed without its child would still be noticed there.
    FakeOverlay(int tool, QGraphicsScene *scene)
        : VeridanMeasurementsSegment(QPen(Qt::red), QFont(), QBrush(), scene)
    {
        itemToolId = tool;
        new QGraphicsLineItem(0, 0, 100, 0, this);
    }
    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    bool isLabelVisible() override { return false; }
    QList<MeasurementRow> getData() override { return {}; }
};

using ItemPointer = QPointer<VeridanMeasurementsSegment>;

} // namespace

class MeasurementUndoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void newItemDiscardsTheRedoHistory();
    void unfinishedPolygonIsPurged();
    void countingUndoesOneMarkAtATime();
    void undoAndRedoWithNothingToDo();
    void clearMeasureRestartsTheDistanceGroups();
    void deleteMeasurementsOfType();
    void deleteSceneLeavesNothing_data();
    void deleteSceneLeavesNothing();
};

void MeasurementUndoTest::initTestCase()
{
    installFontSubstitutions();
}

// The group counter is static and outlives each scene. Tests here expect fixed numbers, such as 3
// after two finished chains, so it has to start from 1.
void MeasurementUndoTest::init()
{
    VeridanMultipleLineItem::multipleLineGroup = 1;
}

void MeasurementUndoTest::newItemDiscardsTheRedoHistory()
{
    SceneFixture f;
    for (int i = 0; i < 3; ++i)
        f.drawLine(QPointF(100, 100 + 100 * i), QPointF(300, 100 + 100 * i));
    // A QPointer turns null when its item is deleted, so the test can ask about an item that may
    // be gone.
    const ItemPointer second = f.items().at(1);
    const ItemPointer third = f.items().at(2);

    f.scene->undo();
    f.scene->undo();
    QVERIFY(second->isUndone() && !second->isVisible());
    QVERIFY(third->isUndone());
    QCOMPARE(f.rowCount(), 1);
    f.scene->redo();
    QVERIFY(!second->isUndone() && second->isVisible());
    QVERIFY(third->isUndone());
    QCOMPARE(f.rowCount(), 2);

    f.drawLine(QPointF(100, 600), QPointF(500, 600));
    QVERIFY(third.isNull());
    QCOMPARE(f.items().size(), 3);
    QCOMPARE(f.items().at(1), second.data());
    QCOMPARE(f.items().at(2)->getName(), QStringLiteral("L3"));
    QCOMPARE(f.rowCount(), 3);
    QCOMPARE(f.value(2), 400.0);
}

// Two clicks leave the polygon open. The next item drawn must delete it, not just hide it, so the
// line ends up alone in the list with the one table row.
void MeasurementUndoTest::unfinishedPolygonIsPurged()
{
    SceneFixture f;
    f.settings.activeTool = 15;
    f.click(QPointF(100, 100));
    f.click(QPointF(300, 100));
    const ItemPointer polygon = f.items().first();
    QVERIFY(!polygon->isComplete());

    f.drawLine(QPointF(100, 300), QPointF(300, 300));
    QVERIFY(polygon.isNull());
    QCOMPARE(f.items().size(), 1);
    QVERIFY(dynamic_cast<VeridanLineItem *>(f.items().first()));
    QCOMPARE(f.rowCount(), 1);
}

// The five clicks add marks to one list item instead of making five items. Undo therefore takes
// back the last mark, from 5 to 4, while the item itself stays visible and listed.
void MeasurementUndoTest::countingUndoesOneMarkAtATime()
{
    SceneFixture f;
    f.window.checkedCategory = 0;
    for (int i = 0; i < 5; ++i) {
        f.settings.activeTool = 18;
        f.click(QPointF(100 + 40 * i, 100));
    }
    auto *counting = dynamic_cast<VeridanColorCounting *>(f.items().first());
    QCOMPARE(counting->getCounting(), 5);

    f.scene->undo();
    QCOMPARE(counting->getCounting(), 4);
    QCOMPARE(f.items().size(), 1);
    QVERIFY(counting->isVisible());
    QCOMPARE(f.value(0), 4.0);

    // Another item ends the marks' redo history; the four marks stay.
    f.drawLine(QPointF(100, 300), QPointF(300, 300));
    QCOMPARE(f.items().size(), 2);
    QCOMPARE(counting->markTexts().size(), 4);
    QVERIFY(!counting->isUndone());
    // The fifth mark was given up when the line was drawn, so redo finds nothing to bring back.
    f.scene->redo();
    QCOMPARE(counting->getCounting(), 4);
}

// Undo on an empty list, redo with nothing undone and one undo too many must each leave the scene
// as it was; the surplus undo must not take the row count below 0.
void MeasurementUndoTest::undoAndRedoWithNothingToDo()
{
    SceneFixture f;
    f.scene->undo();
    f.scene->redo();
    QCOMPARE(f.rowCount(), 0);
    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    f.scene->redo();
    QVERIFY(f.items().first()->isVisible());
    f.scene->undo();
    f.scene->undo();
    QVERIFY(f.items().first()->isUndone());
    QCOMPARE(f.rowCount(), 0);
}

// Two chains move the counter from 1 to 3, and three clicks make one concentric group.
// clearMeasure has to reset both along with the items; otherwise the next chain would carry on
// with the old numbering.
void MeasurementUndoTest::clearMeasureRestartsTheDistanceGroups()
{
    SceneFixture f;
    for (int chain = 0; chain < 2; ++chain) {
        f.settings.activeTool = 100;
        f.drag(QPointF(100, 100 + 50 * chain), QPointF(200, 100 + 50 * chain));
        f.scene->advanceMultipleLineId();
    }
    QCOMPARE(VeridanMultipleLineItem::multipleLineGroup, 3);
    f.settings.concentricCircles = true;
    f.settings.activeTool = 6;
    for (const QPointF &p : {QPointF(600, 500), QPointF(500, 600), QPointF(400, 500)})
        f.click(p);
    QCOMPARE(f.scene->concentricGroups.size(), 1);

    f.scene->clearMeasure();
    QVERIFY(f.items().isEmpty());
    QVERIFY(f.scene->concentricGroups.isEmpty());
    QCOMPARE(f.rowCount(), 0);
    f.settings.activeTool = 100;
    f.drag(QPointF(100, 400), QPointF(200, 400));
    // A chain's id is 100 plus its group, so 101 shows that the counter is back at 1.
    QCOMPARE(f.items().first()->toolId(), 101);
}

// Lines and circles are drawn in turn, so that deleting one kind has to pick items out of the
// middle of the list and keep the others in order.
void MeasurementUndoTest::deleteMeasurementsOfType()
{
    SceneFixture f;
    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    f.settings.activeTool = 6;
    // These points lie on a circle around (500, 500) with radius 100; the second circle has the
    // same size around (1000, 500).
    for (const QPointF &p : {QPointF(600, 500), QPointF(500, 600), QPointF(400, 500)})
        f.click(p);
    f.drawLine(QPointF(100, 300), QPointF(300, 300));
    f.settings.activeTool = 6;
    for (const QPointF &p : {QPointF(1100, 500), QPointF(1000, 600), QPointF(900, 500)})
        f.click(p);

    f.scene->deleteMeasurementsOfType(4);
    QCOMPARE(f.items().size(), 2);
    // Finished three-point circles carry the circles' tool id.
    QCOMPARE(f.items().at(0)->toolId(), 5);
    QCOMPARE(f.items().at(1)->toolId(), 5);
    QCOMPARE(f.rowOf(QStringLiteral("L1")), -1);
    QCOMPARE(f.rowCount(), 4); // each circle: its Diameter and Area rows
    // The current item (the last circle) goes with its kind.
    QVERIFY(f.scene->currentItem());
    f.scene->deleteMeasurementsOfType(5);
    QVERIFY(f.items().isEmpty());
    QVERIFY(!f.scene->currentItem());
    QCOMPARE(f.rowCount(), 0);
}

void MeasurementUndoTest::deleteSceneLeavesNothing_data()
{
    QTest::addColumn<bool>("listClearedFirst");
    QTest::newRow("items still listed") << false;
    QTest::newRow("after clearAllItems") << true;
}

// Both rows must end with an empty scene. They differ in the table: deleteScene alone keeps the
// picture's two stored rows, while clearAllItems beforehand removes them too.
void MeasurementUndoTest::deleteSceneLeavesNothing()
{
    QFETCH(bool, listClearedFirst);
    SceneFixture f;
    f.window.table.setRowCount(2);
    f.window.table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Stored")));
    // Rows 0 and 1 belong to the stored picture, so the rows of new measurements start at index 2
    // and can be removed without touching them.
    f.scene->setCurrentRow(2);
    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    f.settings.activeTool = 100;
    f.drag(QPointF(100, 300), QPointF(200, 300));
    f.scene->advanceMultipleLineId();

    // The overlays and a line that is in the scene but in no list.
    f.scene->ruler = new FakeOverlay(20, f.scene.get());
    f.scene->rulerShown = true;
    f.scene->gauge = new FakeOverlay(0, f.scene.get());
    f.scene->gaugeShown = true;
    f.scene->gridShown = true;
    f.scene->infoGroup = new QGraphicsItemGroup;
    f.scene->addItem(f.scene->infoGroup);
    f.scene->infoGroup->addToGroup(new QGraphicsSimpleTextItem(QStringLiteral("Untitled")));
    f.scene->imageInformationShown = true;
    auto *stray = new VeridanLineItem(QPen(Qt::red), QFont(), QBrush(Qt::red), 9, f.scene.get());
    stray->initiateRendering(QPointF(50, 50));
    stray->finishRendering(QPointF(150, 50));
    f.scene->showImageSavedText(QStringLiteral("Image Saved!"));

    if (listClearedFirst)
        f.scene->clearAllItems();
    f.scene->deleteScene();

    // items() covers children and unlisted items as well, so the overlays' lines, the text in the
    // group and the stray line all have to be gone.
    QVERIFY2(f.scene->items().isEmpty(), qPrintable(QString::number(f.scene->items().size())));
    QVERIFY(f.scene->measurementItems().isEmpty());
    QVERIFY(!f.scene->isRulerEnabled() && !f.scene->isGiantEnabled() && !f.scene->isGridEnabled());
    QVERIFY(!f.scene->imageInformationShown);
    QVERIFY(!f.scene->highlightMarkersShown);
    QCOMPARE(VeridanMultipleLineItem::multipleLineGroup, 1);
    // clearAllItems gives up the picture's stored rows as well.
    const int kept = listClearedFirst ? 0 : 2;
    QCOMPARE(f.rowCount(), kept);
    if (kept)
        QCOMPARE(f.cell(0, 0), QStringLiteral("Stored"));
    // The shared items were only taken out, and serve the next picture.
    QVERIFY(!VeridanMeasurementsSegment::snapMarkerCircle()->scene());
    // The marker and the temporary line are reached through static functions and shared between
    // pictures. Having no scene shows that they were detached; deleting them would break the line
    // drawn next.
    QVERIFY(!VeridanMeasurementsSegment::temporaryLine()->scene());
    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerCircle()->scene(), f.scene.get());
    QCOMPARE(f.rowCount(), kept + 1);
}

QTEST_MAIN(MeasurementUndoTest)
#include "tst_measurementundo.moc"
