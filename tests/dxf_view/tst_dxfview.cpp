/*
 * Sends mouse and wheel events straight to the viewport of a shown DXFGraphicsView and checks what
 * comes out at the other end. The scene is watched for its four mouse signals, a movable item for
 * any sign that it took part, and the scroll bars for any movement while the view reports the
 * wheel. Each test builds its own scene and view and waits until the view is exposed before the
 * first event goes in.
 */
#include "Compare/Dxf/DXFGraphicsScene.h"
#include "Compare/Dxf/DXFGraphicsView.h"

#include <QGraphicsRectItem>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

class DxfViewTest : public QObject
{
    Q_OBJECT

private slots:
    void sceneRoutesButtons_data();
    void sceneRoutesButtons();
    void itemsGetNoMouse();
    void wheelDoesNotScroll();
};

// Type, button and buttons describe one event, and the last four columns are how often each scene
// signal must fire for it. The Qt enums travel as int and are cast back where the event is built.
void DxfViewTest::sceneRoutesButtons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("released");
    QTest::addColumn<int>("doubleClicked");
    const int press = QEvent::MouseButtonPress;
    const int release = QEvent::MouseButtonRelease;
    const int move = QEvent::MouseMove;
    const int twice = QEvent::MouseButtonDblClick;
    const int left = Qt::LeftButton;
    const int right = Qt::RightButton;
    const int middle = Qt::MiddleButton;
    QTest::newRow("left press") << press << left << left << 1 << 0 << 0 << 0;
    QTest::newRow("right press") << press << right << right << 1 << 0 << 0 << 0;
    // The middle button gives no signal on press, release or double click, yet a move while it is
    // held is still reported as a move.
    QTest::newRow("middle press") << press << middle << middle << 0 << 0 << 0 << 0;
    QTest::newRow("move without buttons") << move << 0 << 0 << 0 << 1 << 0 << 0;
    QTest::newRow("move with middle") << move << 0 << middle << 0 << 1 << 0 << 0;
    // On a release, button names the one let go while buttons is already 0, because it holds what
    // is still down.
    QTest::newRow("right release") << release << right << 0 << 0 << 0 << 1 << 0;
    QTest::newRow("middle release") << release << middle << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("left double click") << twice << left << left << 0 << 0 << 0 << 1;
    QTest::newRow("middle double click") << twice << middle << middle << 0 << 0 << 0 << 0;
}

void DxfViewTest::sceneRoutesButtons()
{
    QFETCH(int, type);
    QFETCH(int, button);
    QFETCH(int, buttons);
    QFETCH(int, pressed);
    QFETCH(int, moved);
    QFETCH(int, released);
    QFETCH(int, doubleClicked);
    DXFGraphicsScene scene;
    scene.setSceneRect(0, 0, 200, 200);
    DXFGraphicsView view;
    view.setScene(&scene);
    view.resize(220, 220);
    // Moves without a button reach a viewport only while it tracks the mouse.
    view.viewport()->setMouseTracking(true);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The spies attach after the window is exposed, so events caused by showing it are not
    // counted.
    QSignalSpy pressSpy(&scene, &DXFGraphicsScene::mousePressed);
    QSignalSpy moveSpy(&scene, &DXFGraphicsScene::mouseMoved);
    QSignalSpy releaseSpy(&scene, &DXFGraphicsScene::mouseReleased);
    QSignalSpy doubleSpy(&scene, &DXFGraphicsScene::mouseDoubleClick);

    const QPointF at(50, 50);
    QMouseEvent event(QEvent::Type(type), at, view.viewport()->mapToGlobal(at.toPoint()),
                      Qt::MouseButton(button), Qt::MouseButtons(buttons), Qt::NoModifier);
    // sendEvent() delivers before it returns, so the counts can be read without running an event
    // loop.
    QCoreApplication::sendEvent(view.viewport(), &event);
    QCOMPARE(pressSpy.count(), pressed);
    QCOMPARE(moveSpy.count(), moved);
    QCOMPARE(releaseSpy.count(), released);
    QCOMPARE(doubleSpy.count(), doubleClicked);
}

void DxfViewTest::itemsGetNoMouse()
{
    DXFGraphicsScene scene;
    scene.setSceneRect(0, 0, 200, 200);
    auto *item = scene.addRect(20, 20, 100, 100);
    // With these flags a plain QGraphicsView would select the item on the press and drag it on the
    // move, so an untouched item shows that the view kept both to itself.
    item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
    DXFGraphicsView view;
    view.setScene(&scene);
    view.resize(220, 220);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QPoint at = view.mapFromScene(QPointF(50, 50));
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Built by hand so that it carries the left button as held, which a drag needs.
    QMouseEvent move(QEvent::MouseMove, at + QPoint(30, 30), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &move);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(30, 30));
    QVERIFY(!item->isSelected());
    // A new rectangle item has position (0, 0) wherever its rectangle lies; a drag would have left
    // it at (30, 30).
    QCOMPARE(item->pos(), QPointF(0, 0));
}

void DxfViewTest::wheelDoesNotScroll()
{
    QGraphicsScene scene(0, 0, 2000, 2000);
    DXFGraphicsView view;
    view.setScene(&scene);
    view.resize(200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Both bars start away from their ends, so a scroll in either direction would change the
    // value.
    view.verticalScrollBar()->setValue(500);
    view.horizontalScrollBar()->setValue(300);
    QSignalSpy wheels(&view, &DXFGraphicsView::scrollWheel);
    const QPointF at(100, 100);
    QWheelEvent vertical(at, view.viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.viewport(), &vertical);
    // This turn comes on the x axis with Alt held. It has to be signalled like the vertical one,
    // which makes the 2 below.
    QWheelEvent horizontal(at, view.viewport()->mapToGlobal(at.toPoint()), QPoint(),
                           QPoint(-120, 0), Qt::NoButton, Qt::AltModifier, Qt::NoScrollPhase,
                           false);
    QCoreApplication::sendEvent(view.viewport(), &horizontal);
    QCOMPARE(wheels.count(), 2);
    QCOMPARE(view.verticalScrollBar()->value(), 500);
    QCOMPARE(view.horizontalScrollBar()->value(), 300);
}

QTEST_MAIN(DxfViewTest)
#include "tst_dxfview.moc"
