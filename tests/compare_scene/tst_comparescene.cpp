// The numbered comparison scene's gestures and the comparison tool button.
#include "Compare/CompareSceneHandler.h"
#include "Compare/CompareToolButton.h"

#include <QApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {

// Hands a mouse event straight to the scene, with no view involved, and returns once it is
// handled. A release reports no held buttons, because Qt gives the state after the event. Screen
// and scene positions are equal here, so expected pan steps can be read directly from the points
// passed in.
void sendMouse(QGraphicsScene &scene, QEvent::Type type, Qt::MouseButton button, QPoint screen)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setScreenPos(screen);
    event.setScenePos(screen);
    QApplication::sendEvent(&scene, &event);
}

void press(QGraphicsScene &scene, Qt::MouseButton button, QPoint at = QPoint())
{
    sendMouse(scene, QEvent::GraphicsSceneMousePress, button, at);
}

void release(QGraphicsScene &scene, Qt::MouseButton button, QPoint at = QPoint())
{
    sendMouse(scene, QEvent::GraphicsSceneMouseRelease, button, at);
}

// No button is reported as held, so the scene has to remember from the press that a pan is
// running.
void move(QGraphicsScene &scene, QPoint at)
{
    sendMouse(scene, QEvent::GraphicsSceneMouseMove, Qt::NoButton, at);
}

} // namespace

// Each test builds its own scenes, but the override cursor and lastClickedScene belong to the
// whole process, so the order of tests and a finished pan matter.
class CompareSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void rightClickClearsTwice();
    void rightPressDuringAPan();
    void panningSteps();
    void secondMiddlePressKeepsOneCursor();
    void dropOfAnything();
    void leftClickNamesTheScene();
    void buttonIconInset_data();
    void buttonIconInset();
};

void CompareSceneTest::rightClickClearsTwice()
{
    CompareSceneHandler scene(nullptr, 2);
    QSignalSpy clear(&scene, &CompareSceneHandler::clearSignal);
    press(scene, Qt::RightButton);
    release(scene, Qt::RightButton);
    // One plain right click gives two signals in total, both with the scene's number, so a
    // receiver must cope with clearing a scene that is already empty.
    QCOMPARE(clear.size(), 2);
    QCOMPARE(clear.at(0).at(0).toInt(), 2);
    QCOMPARE(clear.at(1).at(0).toInt(), 2);
}

void CompareSceneTest::rightPressDuringAPan()
{
    CompareSceneHandler scene(nullptr, 1);
    QSignalSpy clear(&scene, &CompareSceneHandler::clearSignal);
    press(scene, Qt::MiddleButton, QPoint(100, 100));
    press(scene, Qt::RightButton, QPoint(100, 100));
    QCOMPARE(clear.size(), 1);
    // During a pan the press still clears once, but the release of the right button ends the pan
    // instead of clearing a second time, and takes the closed hand away.
    release(scene, Qt::RightButton, QPoint(100, 100));
    QCOMPARE(clear.size(), 1);
    QVERIFY(!scene.isPanning());
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void CompareSceneTest::panningSteps()
{
    CompareSceneHandler scene(nullptr, 3);
    QSignalSpy steps(&scene, &CompareSceneHandler::moveScroll);
    // Without a press there is no starting point, so a move reports nothing.
    move(scene, QPoint(300, 300));
    QCOMPARE(steps.size(), 0);
    press(scene, Qt::MiddleButton, QPoint(100, 100));
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
    // Each step is measured from the previous position, not from the press: (110, 105) - (100,
    // 100) is (10, 5), then (113, 103) - (110, 105) is (3, -2).
    move(scene, QPoint(110, 105));
    move(scene, QPoint(113, 103));
    release(scene, Qt::MiddleButton, QPoint(113, 103));
    QCOMPARE(steps.size(), 2);
    QCOMPARE(steps.at(0).at(0).toPointF(), QPointF(10, 5));
    QCOMPARE(steps.at(1).at(0).toPointF(), QPointF(3, -2));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    move(scene, QPoint(200, 200));
    QCOMPARE(steps.size(), 2);
}

void CompareSceneTest::secondMiddlePressKeepsOneCursor()
{
    CompareSceneHandler scene(nullptr, 1);
    QSignalSpy steps(&scene, &CompareSceneHandler::moveScroll);
    press(scene, Qt::MiddleButton, QPoint(10, 10));
    // The second press moves the reference point to (50, 50), so the next move gives (2, 1) and
    // not (42, 41). Override cursors form a stack: if this press added another, the single release
    // would leave one behind.
    press(scene, Qt::MiddleButton, QPoint(50, 50));
    move(scene, QPoint(52, 51));
    QCOMPARE(steps.last().at(0).toPointF(), QPointF(2, 1));
    release(scene, Qt::MiddleButton, QPoint(52, 51));
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void CompareSceneTest::dropOfAnything()
{
    CompareSceneHandler scene(nullptr, 4);
    QSignalSpy dropped(&scene, &CompareSceneHandler::itemDropped);
    QMimeData text;
    text.setText("no picture at all");
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setMimeData(&text);
    // Events start out accepted, so the flag is cleared first; only then does a set flag prove
    // that the scene took the drag. The same holds for the drop below.
    enter.setAccepted(false);
    QApplication::sendEvent(&scene, &enter);
    QVERIFY(enter.isAccepted());
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&text);
    drop.setAccepted(false);
    QApplication::sendEvent(&scene, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.first().first().toInt(), 4);
    QVERIFY(scene.dropped);
}

void CompareSceneTest::leftClickNamesTheScene()
{
    // This holds only while no earlier test presses the left button on a scene. Qt Test runs the
    // slots in the order of their declaration, so a new test with a left click belongs after this
    // one.
    QCOMPARE(CompareSceneHandler::lastClickedScene, 1);
    CompareSceneHandler three(nullptr, 3);
    CompareSceneHandler four(nullptr, 4);
    press(three, Qt::LeftButton);
    release(three, Qt::LeftButton);
    QCOMPARE(CompareSceneHandler::lastClickedScene, 3);
    // Right and middle clicks on scene 4 must leave the number at 3; the left press alone, without
    // a release, then sets it to 4.
    press(four, Qt::RightButton);
    press(four, Qt::MiddleButton);
    release(four, Qt::MiddleButton);
    QCOMPARE(CompareSceneHandler::lastClickedScene, 3);
    press(four, Qt::LeftButton);
    QCOMPARE(CompareSceneHandler::lastClickedScene, 4);
}

void CompareSceneTest::buttonIconInset_data()
{
    QTest::addColumn<int>("inset");
    QTest::addColumn<QSize>("icon");
    // The inset is taken from the button's side of 35: an inset of 10 leaves an icon of 25.
    QTest::newRow("0 x 0") << 0 << QSize(35, 35);
    QTest::newRow("10 x 10") << 10 << QSize(25, 25);
}

void CompareSceneTest::buttonIconInset()
{
    QFETCH(int, inset);
    QFETCH(QSize, icon);
    CompareToolButton button(nullptr, ":/Tessal/images/transparent icons/Home.png", QString(), true, "Reset", inset,
                             inset);
    QCOMPARE(button.size(), QSize(35, 35));
    QCOMPARE(button.iconSize(), icon);
    QVERIFY(button.isCheckable());
    QCOMPARE(button.toolTip(), QString("Reset"));
    QVERIFY(!button.icon().isNull());
    QVERIFY(button.styleSheet().startsWith("QToolButton::enabled{background:#5097b5;"));
}

QTEST_MAIN(CompareSceneTest)
#include "tst_comparescene.moc"
