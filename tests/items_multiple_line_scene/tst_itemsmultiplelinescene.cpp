// Chains of distances drawn with the mouse on a picture shown in a view.
#define QTEST_QPA_MOUSE_HANDLING // mouse moves reach an offscreen window

#include "../measurement_scene/SceneViewFixture.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanMultipleLineItem.h"

#include <QtTest>

#include <cmath>

namespace {

bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool isFinite(const QRectF &r)
{
    return isFinite(r.topLeft()) && isFinite(r.bottomRight());
}

// The 2000 × 1500 picture at 0.01 mm per pixel, snapping on.
struct ChainFixture : SceneViewFixture
{
    ChainFixture() : SceneViewFixture(2000, 1500, QStringLiteral("mm"), 0.01)
    {
        // The joints depend on this: a press a few pixels off an earlier end starts exactly on it.
        settings.snapToPoints = true;
    }

    void drawSegment(QPointF from, QPointF to) { drag(from, to); }

    // The tests read this list as the drawing order, with the newest segment last. It is a
    // snapshot, so it must be fetched again after further drawing.
    QList<VeridanMultipleLineItem *> segments() const
    {
        QList<VeridanMultipleLineItem *> found;
        for (VeridanMeasurementsSegment *item : scene->segments()) {
            if (auto *segment = dynamic_cast<VeridanMultipleLineItem *>(item))
                found.append(segment);
        }
        return found;
    }
    // The visible ticks of all segments centred on a scene point.
    int ticksAt(QPointF p) const
    {
        int count = 0;
        for (VeridanMultipleLineItem *segment : segments()) {
            const QList<QPair<QLineF, bool>> ticks = {
                {segment->startTickLine(), segment->isStartTickVisible()},
                {segment->endTickLine(), segment->isEndTickVisible()}};
            for (const auto &tick : ticks) {
                // Tick lines are in item coordinates, so they are mapped before being compared
                // with a scene point.
                const QPointF centre = segment->mapToScene((tick.first.p1() + tick.first.p2()) / 2);
                // Hidden ticks are skipped. A joint where both neighbours still showed theirs
                // would count 2.
                if (tick.second && QLineF(centre, p).length() < 1e-6)
                    ++count;
            }
        }
        return count;
    }
    QStringList labels() const
    {
        QStringList texts;
        for (VeridanMultipleLineItem *segment : segments())
            texts.append(segment->labelItem()->toPlainText());
        return texts;
    }
};

} // namespace

// Unlike a test of the item alone, this goes through mouse events, the scene's snapping and the
// table of results, so it covers what happens between the segments of a chain.
class ItemsMultipleLineSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void chainedSegmentsShareTicksAndStatistics();

private:
    void verifyFinite(ChainFixture &f);
};

void ItemsMultipleLineSceneTest::initTestCase()
{
    installFontSubstitutions();
}

// Group and axis lock are static and outlive a fixture. Without the decimals setting the labels
// take their automatic form, such as 4mm.
void ItemsMultipleLineSceneTest::init()
{
    VeridanMultipleLineItem::multipleLineGroup = 1;
    VeridanMeasurementsSegment::axisLockHeld = false;
    removeMainSetting(QStringLiteral("Measurements/NumberOfDecimals"));
}

void ItemsMultipleLineSceneTest::verifyFinite(ChainFixture &f)
{
    for (VeridanMultipleLineItem *segment : f.segments()) {
        for (QGraphicsLineItem *line : segment->childLines()) {
            QVERIFY(isFinite(line->line().p1()));
            QVERIFY(isFinite(line->line().p2()));
        }
        QVERIFY(isFinite(segment->labelItem()->pos()));
        QVERIFY(isFinite(segment->sceneBoundingRect()));
    }
}

void ItemsMultipleLineSceneTest::chainedSegmentsShareTicksAndStatistics()
{
    ChainFixture f;
    // The window has to be on screen before it can receive the mouse events that follow.
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    // The view shows the picture at half size. The scene coordinates used below are even, so they
    // fall on whole view pixels and come back unchanged.
    QCOMPARE(f.at(QPointF(600, 200)), QPoint(300, 100));

    f.settings.activeTool = VeridanMeasurementsSegment::MULTIPLE_LINE_ACTION;
    f.drawSegment(QPointF(200, 200), QPointF(600, 200));
    // Near the first end: the press snaps onto it and the joint keeps one tick.
    f.drawSegment(QPointF(604, 204), QPointF(600, 500));
    // Snaps to (600, 500), then runs 400 across and 300 down: 500 pixels, or 5 mm.
    f.drawSegment(QPointF(598, 502), QPointF(1000, 800));
    verifyFinite(f);

    QList<VeridanMultipleLineItem *> chain = f.segments();
    QCOMPARE(chain.size(), 3);
    QCOMPARE(f.labels(), QStringList({"MD1-1=4mm", "MD1-2=3mm", "MD1-3=5mm"}));
    for (VeridanMultipleLineItem *segment : chain)
        QCOMPARE(segment->toolId(), 101);
    // The start is the snapped end of the neighbour, not the pressed point (604, 204).
    QCOMPARE(chain.at(1)->startPoint(), QPointF(600, 200));
    QCOMPARE(chain.at(2)->startPoint(), QPointF(600, 500));
    // Three segments have six ticks but just four distinct points, so one tick is hidden at each
    // of the two joints.
    QCOMPARE(f.ticksAt(QPointF(200, 200)), 1);
    QCOMPARE(f.ticksAt(QPointF(600, 200)), 1);
    QCOMPARE(f.ticksAt(QPointF(600, 500)), 1);
    QCOMPARE(f.ticksAt(QPointF(1000, 800)), 1);
    // Every label inside the picture.
    for (VeridanMultipleLineItem *segment : chain)
        QVERIFY(QRectF(0, 0, 2000, 1500).contains(segment->labelItem()->scenePos()));

    QCOMPARE(f.rowsWithParameter(QStringLiteral("Length")), 3);
    // The gathered rows feed the statistics and do not appear in the table, where -1 means not
    // found.
    QCOMPARE(f.rowOf(QStringLiteral("ML")), -1);
    // A click without a drag adds no segment to the chain.
    f.click(QPointF(1400, 300));
    QCOMPARE(f.segments().size(), 3);
    const QStringList statistics = {"MD1_Min", "MD1_Max", "MD1_Mean", "MD1_SD"};
    // From the lengths 4, 3 and 5. The deviations from the mean are 0, -1 and 1, and their squares
    // are divided by 3, not 2, which gives about 0.816.
    const QList<double> expected = {3.0, 5.0, 4.0, std::sqrt(2.0 / 3.0)};
    for (int i = 0; i < statistics.size(); ++i) {
        const int row = f.rowOf(statistics.at(i));
        QVERIFY2(row >= 0, qPrintable(statistics.at(i)));
        QVERIFY(std::abs(f.cell(row, 2).toDouble() - expected.at(i)) < 1e-3);
        QCOMPARE(f.cell(row, 3), QStringLiteral("mm"));
    }
    // The tool stays on for the next segment of the chain.
    QVERIFY(f.window.changeCursorCalls.isEmpty());

    // A double click ends the chain; choosing the tool again starts the next group.
    f.doubleClick(QPointF(1600, 1200));
    QCOMPARE(VeridanMultipleLineItem::multipleLineGroup, 2);
    // Its clicks draw no zero-length segment into the group's statistics.
    QCOMPARE(f.segments().size(), 3);
    // A segment of length zero would have pulled the minimum down to 0.
    QVERIFY(std::abs(f.cell(f.rowOf(QStringLiteral("MD1_Min")), 2).toDouble() - 3.0) < 1e-3);
    QCOMPARE(f.rowsWithParameter(QStringLiteral("Length")), 3);
    // The double click has already moved on to group 2, so this call must leave it there. The MD2
    // labels below depend on that.
    f.scene->advanceMultipleLineId(); // the tool command, which must not skip a group
    f.settings.activeTool = VeridanMeasurementsSegment::MULTIPLE_LINE_ACTION;
    f.drawSegment(QPointF(200, 1000), QPointF(600, 1000));
    f.drawSegment(QPointF(604, 996), QPointF(600, 1300));
    verifyFinite(f);

    chain = f.segments();
    // The last two entries are the new chain: numbering within the group starts again at 1, and
    // the tool id rises to 102.
    VeridanMultipleLineItem *second = chain.at(chain.size() - 2);
    VeridanMultipleLineItem *third = chain.last();
    QCOMPARE(second->labelItem()->toPlainText(), QStringLiteral("MD2-1=4mm"));
    QCOMPARE(third->labelItem()->toPlainText(), QStringLiteral("MD2-2=3mm"));
    QCOMPARE(second->toolId(), 102);
    QCOMPARE(f.ticksAt(QPointF(600, 1000)), 1);
    // The statistics of both groups stand side by side, so a new chain does not replace the
    // earlier one.
    QVERIFY(f.rowOf(QStringLiteral("MD2_Mean")) >= 0);
    QVERIFY(f.rowOf(QStringLiteral("MD1_Mean")) >= 0);

    QVERIFY(f.render(QStringLiteral("multiple_line.png")));
}

QTEST_MAIN(ItemsMultipleLineSceneTest)
#include "tst_itemsmultiplelinescene.moc"
