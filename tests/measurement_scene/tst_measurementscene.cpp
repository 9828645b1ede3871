// The measurement scene: tools into items through mouse, key and wheel scripts.
#include "MeasurementSceneFixture.h"

#include "App/StartUp.h"
#include "Measurements/Items/Veridan3PointCircleItem.h"
#include "Measurements/Items/VeridanColorCounting.h"
#include "Measurements/Items/VeridanLineItem.h"
#include "Measurements/Items/VeridanMultipleLineItem.h"
#include "Measurements/Items/VeridanPolygonItem.h"

#include <QSignalSpy>

// Each test builds its own fixture, so only static members of the item classes and the main
// settings store carry over from one test to the next. The tool numbers used here are 1 for
// selecting and dragging, 4 for a line, 6 for a three-point circle, 15 for a polygon, 18 for
// counting, 100 for multiple distances, 21 for no action and 22 for going on with the last tool.
class MeasurementSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lineToolDrawsOneLineAndReturnsToSelection();
    void nextPressOnlyAcceptsThePlacement();
    void escapeRestoresTheDrawnLine();
    void noChangeToolKeepsTheLastTool();
    void secondButtonDuringADragIsIgnored();
    void threeClicksMakeOneThreePointCircle();
    void concentricCirclesJoinOneGroupAndMoveTogether();
    void deleteKeyTakesACircleOutOfItsGroup();
    void pressStartsAtTheSnappedLineEnd();
    void snapFoundBeforeTheOptionWentOffIsForgotten();
    void multipleDistanceIds();
    void polygonFinishedByDoubleClick();
    void polygonFinishedByEscape();
    void countingClicksGatherInOneItem_data();
    void countingClicksGatherInOneItem();
    void ctrlHoldsTheAxisLock();
    void shiftArrowsScroll_data();
    void shiftArrowsScroll();
    void wheelScrolls();
    void standardKeysReachTheMainWindow();
    void keysAreIgnoredWhileCalibrating();
    void rightReleaseWithoutToolAsksForFullScreen();
    void sceneGoesWithoutTheSharedItems();
};

void MeasurementSceneTest::initTestCase()
{
    // Runs once, before any test has created an item with text.
    installFontSubstitutions();
}

void MeasurementSceneTest::init()
{
    // Both values are static and outlive a scene. A failed check leaves its test at once, so they
    // are reset before each test rather than after: a group left at 2 would turn the expected id
    // 101 into 102, and a lock left on could affect later drags.
    VeridanMultipleLineItem::multipleLineGroup = 1;
    VeridanMeasurementsSegment::axisLockHeld = false;
}

// Follows one line from press to release. The release completes the item and fills the table, but
// leaves the line in a second phase in which its sideways placement is still open.
void MeasurementSceneTest::lineToolDrawsOneLineAndReturnsToSelection()
{
    SceneFixture f;
    f.settings.activeTool = 4;
    f.press(QPointF(100, 100));
    // The press alone already marks the measurements as unsaved.
    QVERIFY(!f.settings.saveFlag);
    f.move(QPointF(300, 100));
    f.release(QPointF(300, 100));

    QCOMPARE(f.items().size(), 1);
    auto *line = dynamic_cast<VeridanLineItem *>(f.items().first());
    QVERIFY(line);
    QCOMPARE(line->getName(), QStringLiteral("L1"));
    QCOMPARE(line->endPoint(), QPointF(300, 100));
    // Still adjusting: the next press will accept the placement and draw nothing.
    QVERIFY(f.scene->lineAdjusting);
    QCOMPARE(f.window.changeCursorCalls, QList<bool>{true});
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.cell(0, 0), QStringLiteral("L1"));
    QCOMPARE(f.cell(0, 1), QStringLiteral("Length"));
    // 300 - 100 = 200, at a calibration of 1.0.
    QCOMPARE(f.value(0), 200.0);
    // An exact comparison: the cell can be selected but has no other flag, so the user cannot edit
    // the value.
    QCOMPARE(f.window.table.item(0, 2)->flags(), Qt::ItemIsSelectable);
    // The fake window never changes the tool, so the scene itself stored 4 as the last tool and
    // switched to 22.
    QCOMPARE(f.settings.activeTool, 22);
    QCOMPARE(f.settings.lastTool, 4);
}

void MeasurementSceneTest::nextPressOnlyAcceptsThePlacement()
{
    SceneFixture f;
    f.settings.activeTool = 4;
    f.drag(QPointF(100, 100), QPointF(300, 100));
    // No button is held, so this places the line instead of drawing. Only the distance across the
    // line counts: y goes from 100 to 160, while the ends keep their x of 100 and 300 although the
    // cursor is at 250.
    f.move(QPointF(250, 160), Qt::NoButton);
    f.click(QPointF(250, 160));

    // Still one item: the click was used up by accepting the placement.
    QCOMPARE(f.items().size(), 1);
    QVERIFY(!f.scene->lineAdjusting);
    auto *line = dynamic_cast<VeridanLineItem *>(f.items().first());
    // The dimension line now lies where the cursor placed it, 60 below the measured points.
    QCOMPARE(line->startPoint(), QPointF(100, 160));
    QCOMPARE(line->endPoint(), QPointF(300, 160));
    // The one call came from the release that ended the drawing; accepting the placement adds
    // none.
    QCOMPARE(f.window.changeCursorCalls.size(), 1);
}

void MeasurementSceneTest::escapeRestoresTheDrawnLine()
{
    SceneFixture f;
    f.settings.activeTool = 4;
    f.drag(QPointF(100, 100), QPointF(300, 100));
    f.move(QPointF(250, 160), Qt::NoButton);
    // This line is shared by all scenes and is visible only while a placement is open, so it shows
    // whether the phase has really ended.
    QVERIFY(VeridanMeasurementsSegment::temporaryLine()->isVisible());
    f.key(Qt::Key_Escape);
    QVERIFY(!f.scene->lineAdjusting);
    QVERIFY(!VeridanMeasurementsSegment::temporaryLine()->isVisible());
    auto *line = dynamic_cast<VeridanLineItem *>(f.items().first());
    // The 60 by which the cursor had moved the line are dropped, and both ends are back at y =
    // 100.
    QCOMPARE(line->startPoint(), QPointF(100, 100));
    QCOMPARE(line->endPoint(), QPointF(300, 100));
    // The next press draws again with the same tool.
    f.drag(QPointF(100, 300), QPointF(200, 300));
    // Escape closed the placement, so no accepting click is needed in between. The tool is not set
    // again either: 22 goes on with the line tool.
    QCOMPARE(f.items().size(), 2);
}

void MeasurementSceneTest::noChangeToolKeepsTheLastTool()
{
    SceneFixture f;
    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    // Set by hand so that the test does not depend on what the first line left behind.
    f.settings.activeTool = 22;
    f.settings.lastTool = 4;
    f.drag(QPointF(100, 300), QPointF(400, 300));

    QCOMPARE(f.items().size(), 2);
    QVERIFY(dynamic_cast<VeridanLineItem *>(f.items().at(1)));
    QCOMPARE(f.items().at(1)->getName(), QStringLiteral("L2"));
    // Drawing under 22 leaves both numbers as they were, so any number of lines can follow one
    // another.
    QCOMPARE(f.settings.activeTool, 22);
    QCOMPARE(f.settings.lastTool, 4);
}

void MeasurementSceneTest::secondButtonDuringADragIsIgnored()
{
    SceneFixture f;
    f.settings.activeTool = 4;
    f.press(QPointF(100, 100));
    f.move(QPointF(200, 100));
    // The last argument says that the left button is still down, which is what makes this a second
    // button and not a new gesture.
    f.press(QPointF(200, 100), Qt::RightButton, Qt::LeftButton);
    f.release(QPointF(200, 100), Qt::RightButton, Qt::LeftButton);
    // Neither right event was handled: the tool is still the active one.
    QCOMPARE(f.settings.activeTool, 4);
    QCOMPARE(f.items().size(), 1);
    QVERIFY(f.window.changeCursorCalls.isEmpty());

    // The left drag goes on as if nothing had happened and completes the same item at (300, 100).
    f.move(QPointF(300, 100));
    f.release(QPointF(300, 100));
    QCOMPARE(f.items().size(), 1);
    QVERIFY(f.items().first()->isComplete());
    QCOMPARE(dynamic_cast<VeridanLineItem *>(f.items().first())->endPoint(), QPointF(300, 100));
    QCOMPARE(f.settings.activeTool, 22);
    QCOMPARE(f.window.changeCursorCalls, QList<bool>{true});
}

void MeasurementSceneTest::threeClicksMakeOneThreePointCircle()
{
    SceneFixture f;
    f.settings.activeTool = 6;
    // The first click creates the item, which stays incomplete until the third. Releases in
    // between must not end the tool.
    f.click(QPointF(600, 500));
    QCOMPARE(f.items().size(), 1);
    QVERIFY(!f.items().first()->isComplete());
    QVERIFY(f.window.changeCursorCalls.isEmpty());
    f.click(QPointF(500, 600));
    f.click(QPointF(400, 500));

    QCOMPARE(f.items().size(), 1);
    auto *circle = dynamic_cast<Veridan3PointCircleItem *>(f.items().first());
    QVERIFY(circle);
    QVERIFY(circle->isComplete());
    QCOMPARE(circle->itemIndex(), 1);
    QCOMPARE(circle->getName(), QStringLiteral("\u00D8") + QStringLiteral("1"));
    // (600, 500), (500, 600) and (400, 500) all lie 100 away from (500, 500).
    QCOMPARE(circle->centerPoint(), QPointF(500, 500));
    QCOMPARE(f.window.changeCursorCalls, QList<bool>{true});

    // A second circle is numbered after the first three-point circle.
    f.settings.activeTool = 6;
    // The centre of these three points is (1000, 500), far from the first circle.
    for (const QPointF &p : {QPointF(1100, 500), QPointF(1000, 600), QPointF(900, 500)})
        f.click(p);
    QCOMPARE(dynamic_cast<Veridan3PointCircleItem *>(f.items().at(1))->itemIndex(), 2);
}

namespace {

// Three clicks on the circle of radius r around c.
void drawCircle(SceneFixture &f, QPointF c, double r)
{
    f.settings.activeTool = 6;
    // Right, below and left of the centre, as y grows downwards. For c = (1203, 502) and r = 150
    // the clicks go to (1353, 502), (1203, 652) and (1053, 502).
    f.click(c + QPointF(r, 0));
    f.click(c + QPointF(0, r));
    f.click(c + QPointF(-r, 0));
}

VeridanCircleItem *circleAt(SceneFixture &f, int index)
{
    // The index follows the order of drawing. The result is null when the item there is not a
    // circle.
    return dynamic_cast<VeridanCircleItem *>(f.items().at(index));
}

} // namespace

void MeasurementSceneTest::concentricCirclesJoinOneGroupAndMoveTogether()
{
    SceneFixture f;
    f.settings.concentricCircles = true;
    drawCircle(f, QPointF(500, 500), 100);  // A, its own group
    drawCircle(f, QPointF(1200, 500), 100); // C, a second group
    // Its centre is 3 to the right of and 2 below C's, about 3.6 away, so it is moved onto C's
    // centre at (1200, 500).
    drawCircle(f, QPointF(1203, 502), 150); // B, centred within reach of C's centre
    VeridanCircleItem *a = circleAt(f, 0);
    VeridanCircleItem *c = circleAt(f, 1);
    VeridanCircleItem *b = circleAt(f, 2);

    QCOMPARE(b->centerPoint(), QPointF(1200, 500));
    QVERIFY(b->isCompleted());
    // A stays alone in the first group, while B joins C in the second instead of opening a third.
    QCOMPARE(f.scene->concentricGroups.size(), 2);
    QCOMPARE(f.scene->groupsHolding(b), 1);
    QCOMPARE(f.scene->groupsHolding(a), 1);
    QCOMPARE(f.scene->concentricGroups.first()->members().size(), 1);

    // Dragging B by its inside (outside C) moves the whole group onto the cursor.
    f.settings.activeTool = 1;
    // 125 from the common centre: outside C with its radius of 100, inside B with 150, so it is B
    // that gets grabbed.
    f.press(QPointF(1200, 625));
    f.move(QPointF(1215, 632));
    f.move(QPointF(1230, 640));
    f.release(QPointF(1230, 640));
    // The centre lands on the cursor itself. Had the distance from the grab point been kept, it
    // would be at (1230, 515).
    QCOMPARE(b->centerPoint(), QPointF(1230, 640));
    QCOMPARE(c->centerPoint(), QPointF(1230, 640));
    QCOMPARE(a->centerPoint(), QPointF(500, 500));

    // Deleting B through its menu takes it out of its group first.
    f.key(Qt::Key_Escape);
    f.settings.activeTool = 1;
    // Has to be set up before the right press, which may not return until the menu has closed.
    // Entry 0 is the one that deletes.
    chooseInNextMenu(0);
    // On B's ring, as 1230 + 150 = 1380, and well outside C.
    f.press(QPointF(1380, 640), Qt::RightButton);
    f.release(QPointF(1380, 640), Qt::RightButton);
    QCOMPARE(f.items().size(), 2);
    // The group itself remains, with C as its only member.
    QCOMPARE(f.scene->concentricGroups.at(1)->members(), QList<VeridanCircleItem *>{c});

    // The group moves on without the deleted member.
    f.settings.activeTool = 1;
    // 70 below the centre and thus inside C. A group that still pointed to the deleted B would
    // touch freed memory when it moves.
    f.press(QPointF(1230, 710));
    f.move(QPointF(1240, 720));
    f.release(QPointF(1240, 720));
    QCOMPARE(c->centerPoint(), QPointF(1240, 720));
}

void MeasurementSceneTest::deleteKeyTakesACircleOutOfItsGroup()
{
    SceneFixture f;
    f.settings.concentricCircles = true;
    drawCircle(f, QPointF(500, 500), 100);
    // The centres are about 2.8 apart, close enough for the second circle to join the first one's
    // group.
    drawCircle(f, QPointF(502, 498), 150);
    QCOMPARE(f.scene->concentricGroups.first()->members().size(), 2);
    VeridanCircleItem *inner = circleAt(f, 0);

    // Select the outer circle by its ring outside the inner one and delete it by key.
    f.settings.activeTool = 1;
    // 125 below the centre, between the radii 100 and 150, so only the outer circle can be hit.
    f.click(QPointF(500, 625));
    f.key(Qt::Key_Delete);
    QCOMPARE(f.items().size(), 1);
    QCOMPARE(f.scene->concentricGroups.first()->members(), QList<VeridanCircleItem *>{inner});

    f.settings.activeTool = 1;
    // 70 above the centre, inside the remaining circle. The drag ends with the centre on the
    // cursor, as for a whole group.
    f.press(QPointF(500, 430));
    f.move(QPointF(520, 450));
    f.release(QPointF(520, 450));
    QCOMPARE(inner->centerPoint(), QPointF(520, 450));
}

void MeasurementSceneTest::pressStartsAtTheSnappedLineEnd()
{
    SceneFixture f;
    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    // Switched on only after the first line is drawn, so that snapping plays no part in it.
    f.settings.snapToPoints = true;
    f.settings.activeTool = 4;
    // 4 across and 3 down from (300, 100), a distance of 5.
    f.move(QPointF(304, 103), Qt::NoButton); // within 16 of the line's end
    QVERIFY(f.scene->snapped);
    QVERIFY(VeridanMeasurementsSegment::snappedToPoint);
    f.press(QPointF(304, 103));
    // The new item exists as soon as the button goes down, so its start can be checked in the
    // middle of the drag.
    auto *line = dynamic_cast<VeridanLineItem *>(f.items().at(1));
    QVERIFY(line);
    // The line starts at the point found by the hover and not at the pressed position (304, 103).
    QCOMPARE(line->startPoint(), QPointF(300, 100));
    QCOMPARE(VeridanMeasurementsSegment::lineHiddenTicks, 1);
    f.move(QPointF(500, 300));
    f.release(QPointF(500, 300));
    // The marker is a shared item and has to be hidden again once the drag is over.
    QVERIFY(!VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
}

void MeasurementSceneTest::snapFoundBeforeTheOptionWentOffIsForgotten()
{
    SceneFixture f;
    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    f.settings.snapToPoints = true;
    f.settings.activeTool = 4;
    f.move(QPointF(304, 103), Qt::NoButton);
    QVERIFY(f.scene->snapped);
    f.settings.snapToPoints = false;
    // This hover has to clear the stored snap even though snapping is now off. Otherwise the next
    // line would start at (300, 100), far from the press.
    f.move(QPointF(700, 700), Qt::NoButton);
    f.drag(QPointF(700, 700), QPointF(800, 700));
    QCOMPARE(dynamic_cast<VeridanLineItem *>(f.items().at(1))->startPoint(), QPointF(700, 700));
}

void MeasurementSceneTest::multipleDistanceIds()
{
    SceneFixture f;
    // Draws a horizontal segment at height y and returns the tool id its item was given.
    auto drawSegment = [&f](double y) {
        f.settings.activeTool = 100;
        f.drag(QPointF(100, y), QPointF(200, y));
        return f.items().last()->toolId();
    };
    // The id is 100 plus the group number: 101 for group 1, 102 once the group has been advanced,
    // and 101 again after the reset.
    QCOMPARE(drawSegment(100), 101);
    QCOMPARE(drawSegment(200), 101);
    // Group 1, second segment.
    QCOMPARE(f.items().last()->getName(), QStringLiteral("MD1-2"));
    // Unlike the line tool, this one does not report idle after a segment, so more can be added to
    // the same group.
    QVERIFY(f.window.changeCursorCalls.isEmpty());
    f.scene->advanceMultipleLineId();
    QCOMPARE(drawSegment(300), 102);
    f.scene->resetMultipleLineCounter();
    QCOMPARE(drawSegment(400), 101);
}

void MeasurementSceneTest::polygonFinishedByDoubleClick()
{
    SceneFixture f;
    f.settings.activeTool = 15;
    f.click(QPointF(100, 100));
    f.move(QPointF(200, 100), Qt::NoButton);
    f.click(QPointF(300, 100));
    f.click(QPointF(300, 300));
    QCOMPARE(f.rowCount(), 0); // unfinished: no table refresh yet
    auto *polygon = dynamic_cast<VeridanPolygonItem *>(f.items().first());
    QVERIFY(polygon);
    QVERIFY(!polygon->isComplete());
    // Noted first because the clicks may already have caused calls; only an increase from here on
    // counts.
    const int streamed = f.window.streamCalls;

    // Sent on its own because the last click at (300, 300) already was the first half of the
    // double click. The doubleClick helper would click there once more.
    f.send(QEvent::GraphicsSceneMouseDoubleClick, QPointF(300, 300), Qt::LeftButton, Qt::LeftButton);
    f.release(QPointF(300, 300));

    QCOMPARE(f.items().size(), 1);
    QVERIFY(polygon->isComplete());
    QVERIFY(f.window.streamCalls > streamed);
    // The perimeter row, then the area row.
    QCOMPARE(f.rowCount(), 2);
    QCOMPARE(f.cell(0, 0), QStringLiteral("P1L1"));
    QCOMPARE(f.cell(1, 0), QStringLiteral("P1A1"));
    // The vertices form a right triangle with two sides of 200: 200 × 200 / 2 = 20000.
    QCOMPARE(f.value(1), 20000.0);
    QCOMPARE(f.window.changeCursorCalls, QList<bool>{true});
}

void MeasurementSceneTest::polygonFinishedByEscape()
{
    SceneFixture f;
    f.settings.activeTool = 15;
    f.click(QPointF(100, 100));
    f.click(QPointF(300, 100));
    auto *polygon = dynamic_cast<VeridanPolygonItem *>(f.items().first());
    // Two vertices are enough for Escape to complete the polygon. It is kept, and both of its rows
    // appear, the area row included.
    f.key(Qt::Key_Escape);
    QVERIFY(polygon->isComplete());
    QCOMPARE(f.items().size(), 1);
    QCOMPARE(f.rowOf(QStringLiteral("P1L1")), 0);
    QCOMPARE(f.rowOf(QStringLiteral("P1A1")), 1);
}

void MeasurementSceneTest::countingClicksGatherInOneItem_data()
{
    // A QVariant column lets a row say that nothing is stored: an invalid value makes the test
    // remove the key.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("name");
    QTest::newRow("stored name") << QVariant(QStringLiteral("Platelet")) << "Platelet";
    QTest::newRow("no name stored") << QVariant() << "C";
    // The plain word counts as no name, so the result is the same C as for a missing key.
    QTest::newRow("the default word") << QVariant(QStringLiteral("Category")) << "C";
}

void MeasurementSceneTest::countingClicksGatherInOneItem()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, name);
    SceneFixture f;
    // Gives Inspection/Category/2, made from the fake's module and the category checked below. The
    // key is written or removed before the first click, so a value left in the store by an earlier
    // run does no harm.
    const QString key = f.window.module + QStringLiteral("/Category/2");
    if (stored.isValid())
        writeMainSetting(key, stored);
    else
        removeMainSetting(key);
    f.window.checkedCategory = 2;
    f.settings.activeTool = 18;
    f.click(QPointF(100, 100));
    f.settings.activeTool = 18;
    f.click(QPointF(200, 100));

    // The second click raises the count of the item for this category instead of adding another
    // item.
    QCOMPARE(f.items().size(), 1);
    auto *counting = dynamic_cast<VeridanColorCounting *>(f.items().first());
    QVERIFY(counting);
    QCOMPARE(counting->getCategoryIndex(), 2);
    QCOMPARE(counting->getCounting(), 2);
    QCOMPARE(counting->getCategoryName(), name);
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.cell(0, 0), name);
    QCOMPARE(f.value(0), 2.0);
    QVERIFY(f.window.sumCalls > 0);
    // Counting never reports idle, so the user can go on clicking.
    QVERIFY(f.window.changeCursorCalls.isEmpty());

    // Without a checked category a click counts nothing.
    f.window.checkedCategory = -1;
    f.click(QPointF(300, 100));
    QCOMPARE(counting->getCounting(), 2);
    // The store outlives the test, so the name is taken out again.
    removeMainSetting(key);
}

void MeasurementSceneTest::ctrlHoldsTheAxisLock()
{
    SceneFixture f;
    // Only the press is sent, since the lock lasts exactly as long as the key is down.
    f.keyPress(Qt::Key_Control, Qt::ControlModifier);
    QVERIFY(VeridanMeasurementsSegment::axisLockHeld);
    // Sent without modifiers, because Ctrl is no longer held once it has been released.
    f.keyRelease(Qt::Key_Control);
    QVERIFY(!VeridanMeasurementsSegment::axisLockHeld);
}

void MeasurementSceneTest::shiftArrowsScroll_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QPointF>("shift");
    // The offset runs against the arrow: Right gives -30 in x and Down gives -30 in y.
    QTest::newRow("right") << int(Qt::Key_Right) << QPointF(-30, 0);
    QTest::newRow("left") << int(Qt::Key_Left) << QPointF(30, 0);
    QTest::newRow("up") << int(Qt::Key_Up) << QPointF(0, 30);
    QTest::newRow("down") << int(Qt::Key_Down) << QPointF(0, -30);
}

void MeasurementSceneTest::shiftArrowsScroll()
{
    QFETCH(int, key);
    QFETCH(QPointF, shift);
    SceneFixture f;
    // Must be connected before the key is sent, as the signal is emitted during the call.
    QSignalSpy scrolled(f.scene.get(), &VeridanMeasurementsHandler::moveScroll);
    f.key(key, Qt::ShiftModifier);
    // The key helper sends a press and a release, so a count of 1 also shows that one of the two
    // emits nothing.
    QCOMPARE(scrolled.size(), 1);
    QCOMPARE(scrolled.first().first().toPointF(), shift);
    f.key(key); // without Shift nothing scrolls
    QCOMPARE(scrolled.size(), 1);
}

void MeasurementSceneTest::wheelScrolls()
{
    SceneFixture f;
    QSignalSpy down(f.scene.get(), &VeridanMeasurementsHandler::scrollingDown);
    QSignalSpy up(f.scene.get(), &VeridanMeasurementsHandler::scrollingUp);
    // A positive delta emits scrollingDown and a negative one scrollingUp.
    f.wheel(120);
    QCOMPARE(down.size(), 1);
    QCOMPARE(up.size(), 0);
    f.wheel(-120);
    // A delta of 0 has no direction and must emit neither signal; the counts below stay at 1 each.
    f.wheel(0);
    QCOMPARE(down.size(), 1);
    QCOMPARE(up.size(), 1);
}

void MeasurementSceneTest::standardKeysReachTheMainWindow()
{
    SceneFixture f;
    // Clears all measurements through the window, while the plain Delete key removes just the
    // selected item.
    f.standardKey(QKeySequence::DeleteEndOfWord);
    QCOMPARE(f.window.clearCalls, 1);
    f.standardKey(QKeySequence::Save);
    QCOMPARE(f.window.saveCalls, 1);
    f.key(Qt::Key_F11);
    QCOMPARE(f.window.captureCalls, 1);
    // With this flag set, Escape leaves full screen. The other tests keep it false, so there
    // Escape goes to the drawing.
    f.window.fullScreen = true;
    f.key(Qt::Key_Escape);
    QCOMPARE(f.window.fullScreenViewCalls, 1);
}

void MeasurementSceneTest::keysAreIgnoredWhileCalibrating()
{
    SceneFixture f;
    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    VeridanMeasurementsSegment *line = f.items().first();
    // Set directly, so that no real dialog has to be opened and closed.
    f.scene->calibrationDialogOpen = true;
    f.standardKey(QKeySequence::Undo);
    f.keyPress(Qt::Key_Control, Qt::ControlModifier);
    // Undo keeps the item and only marks it, so this pointer can still be asked after an undo.
    QVERIFY(!line->isUndone());
    QVERIFY(!VeridanMeasurementsSegment::axisLockHeld);

    // The same key now works, which shows that it was the flag that held it back before.
    f.scene->calibrationDialogOpen = false;
    f.standardKey(QKeySequence::Undo);
    QVERIFY(line->isUndone());
    f.standardKey(QKeySequence::Redo);
    QVERIFY(!line->isUndone());
}

void MeasurementSceneTest::rightReleaseWithoutToolAsksForFullScreen()
{
    SceneFixture f;
    QSignalSpy fullScreen(f.scene.get(), &VeridanMeasurementsHandler::fullScreenClick);
    f.settings.activeTool = 21;
    // Press and release fall on the same point, and the signal carries that point in scene
    // coordinates.
    f.click(QPointF(400, 300), Qt::RightButton);
    QCOMPARE(fullScreen.size(), 1);
    QCOMPARE(fullScreen.first().first().toPointF(), QPointF(400, 300));
    QVERIFY(f.settings.saveFlag); // no-action presses keep the measurements "saved"
}

void MeasurementSceneTest::sceneGoesWithoutTheSharedItems()
{
    // Declared outside the block so that the address can be compared after the first scene is
    // gone.
    QGraphicsEllipseItem *marker = nullptr;
    {
        SceneFixture f;
        f.drawLine(QPointF(100, 100), QPointF(300, 100));
        QVERIFY(f.scene->highlightMarkersShown);
        marker = VeridanMeasurementsSegment::snapMarkerCircle();
        // QGraphicsScene deletes the items it still holds when it is destroyed, so the shared
        // marker has to be taken out before that. Otherwise the static pointer would refer to
        // freed memory.
        QCOMPARE(marker->scene(), f.scene.get());
    }
    // The marker survived the scene and serves the next one.
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerCircle(), marker);
    // The marker belongs to no scene until the next one takes it over.
    QVERIFY(!marker->scene());
    SceneFixture next;
    next.drawLine(QPointF(100, 100), QPointF(300, 100));
    QCOMPARE(marker->scene(), next.scene.get());
}

// Creates the QApplication that the pixmaps, the table widget and the menus need, then runs the
// private slots in the order of their declaration.
QTEST_MAIN(MeasurementSceneTest)
#include "tst_measurementscene.moc"
