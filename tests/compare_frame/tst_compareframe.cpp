// One view of the "Compare Image" window: zoom and rotation steps and fields, the
// synchronised mode, the wheel.
#include "Compare/CompareState.h"
#include "Compare/ImageComparisonFrame.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

// Each test function, and each data row, gets a fresh frame with a 400 by 300 picture from init(),
// so zoom starts at 100 and rotation at 0.
class CompareFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zoomOutStopsAtTen();
    void typedValues_data();
    void typedValues();
    void rotationStopsAtTheLimits();
    void buttonsWithoutPicture();
    void syncReportsInsteadOfApplying();
    void setViewParametersOnlyWithAPicture();
    void wheelChangesNothing();
    void fitMakesHundredFitTheView();
    void titleAndState();

private:
    void press(int key);

    // Declared before the frame, so that the frame and its view go first even without cleanup().
    std::unique_ptr<QGraphicsScene> scene;
    std::unique_ptr<ImageComparisonFrame> frame;
};

void CompareFrameTest::init()
{
    // The flag is shared by the whole process and outlives a frame. It is cleared before and after
    // each test, so a check that fails while it is on cannot affect the next test.
    CompareState::compareSyncActive = false;
    scene = std::make_unique<QGraphicsScene>();
    QPixmap picture(400, 300);
    picture.fill(Qt::darkCyan);
    scene->addPixmap(picture);
    frame = std::make_unique<ImageComparisonFrame>(true, QString());
    frame->resize(400, 300);
    frame->graphicsView()->setScene(scene.get());
    frame->show();
    // This call marks the frame as filled. Without it the buttons and setViewParameters() leave
    // zoom and rotation alone, as buttonsWithoutPicture() shows.
    frame->imageDropped();
}

void CompareFrameTest::cleanup()
{
    // The frame goes before the scene, since its view still shows that scene.
    frame.reset();
    scene.reset();
    CompareState::compareSyncActive = false;
}

void CompareFrameTest::press(int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    // The event goes straight to the frame, so no field needs the keyboard focus, and it is
    // handled before sendEvent() returns. Callers can compare the result on the next line.
    QApplication::sendEvent(frame.get(), &event);
}

void CompareFrameTest::zoomOutStopsAtTen()
{
    // Nine steps of 10 lead from 100 to 10; the tenth, below, must change nothing.
    for (int i = 0; i < 9; ++i)
        frame->zoomOut();
    QCOMPARE(frame->zoom(), 10.0);
    QCOMPARE(frame->zoomField()->text().remove('%').trimmed(), QString("10"));
    frame->zoomOut();
    QCOMPARE(frame->zoom(), 10.0);

    // The floor of 10 holds for the button only. A typed 6.25 is accepted, and the next step down
    // neither lowers it nor lifts it back to 10.
    frame->zoomField()->setText("6.25");
    press(Qt::Key_Return);
    QCOMPARE(frame->zoom(), 6.25);
    QCOMPARE(frame->zoomField()->text().remove('%').trimmed(), QString("6.25"));
    frame->zoomOut();
    QCOMPARE(frame->zoom(), 6.25);
    // 6.25 percent is a factor of 6.25 / 100 = 0.0625.
    QCOMPARE(frame->graphicsView()->transform().m11(), 0.0625);
}

void CompareFrameTest::typedValues_data()
{
    QTest::addColumn<QString>("zoomText");
    QTest::addColumn<QString>("rotationText");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("rotation");
    // The last two columns hold what must be in force after Return. A refused entry leaves the old
    // value, 100 or 0, and the fields are judged separately: with 150 and -181 the zoom is taken
    // while the rotation stays 0. Both ends, -180 and 180, are allowed.
    QTest::newRow("5000") << "5000" << "0" << 100.0 << 0;
    QTest::newRow("abc") << "abc" << "0" << 100.0 << 0;
    QTest::newRow("-181") << "150" << "-181" << 150.0 << 0;
    QTest::newRow("181") << "150" << "181" << 150.0 << 0;
    QTest::newRow("-180") << "150" << "-180" << 150.0 << -180;
    QTest::newRow("180") << "3200" << "180" << 3200.0 << 180;
}

void CompareFrameTest::typedValues()
{
    QFETCH(QString, zoomText);
    QFETCH(QString, rotationText);
    QFETCH(double, zoom);
    QFETCH(int, rotation);
    frame->zoomField()->setText(zoomText);
    frame->rotationField()->setText(rotationText);
    press(Qt::Key_Return);
    QCOMPARE(frame->zoom(), zoom);
    QCOMPARE(frame->rotationAngle(), rotation);
    // Built from the identity, so nothing of an earlier transform may remain in the view. For 150
    // and -180 this is a scale of 1.5 turned by -180 degrees.
    QTransform expected;
    expected.scale(zoom / 100.0, zoom / 100.0);
    expected.rotate(rotation);
    QCOMPARE(frame->graphicsView()->transform(), expected);
}

void CompareFrameTest::rotationStopsAtTheLimits()
{
    frame->rotationField()->setText("180");
    press(Qt::Key_Return);
    // A step is one degree: right from 180 is refused, left from there gives 179.
    frame->rotateRight();
    QCOMPARE(frame->rotationAngle(), 180);
    frame->rotateLeft();
    QCOMPARE(frame->rotationAngle(), 179);
    // Other keys do nothing.
    frame->rotationField()->setText("5");
    // Key_Enter is the keypad's key and distinct from Key_Return, so the typed 5 is not applied.
    press(Qt::Key_Enter);
    QCOMPARE(frame->rotationAngle(), 179);
}

void CompareFrameTest::buttonsWithoutPicture()
{
    ImageComparisonFrame empty(false, QString());
    const QTransform before = empty.graphicsView()->transform();
    empty.zoomIn();
    empty.zoomOut();
    empty.rotateLeft();
    empty.rotateRight();
    empty.setViewParameters(300, 45);
    QCOMPARE(empty.zoom(), 100.0);
    QCOMPARE(empty.rotationAngle(), 0);
    QCOMPARE(empty.graphicsView()->transform(), before);
    // Return puts the fields back without changing the values.
    empty.zoomField()->setText("250");
    // Sent by hand because press() addresses the fixture's frame, not this empty one.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&empty, &key);
    QCOMPARE(empty.zoomField()->text().remove('%').trimmed(), QString("100"));
    QCOMPARE(empty.zoom(), 100.0);
}

void CompareFrameTest::syncReportsInsteadOfApplying()
{
    QSignalSpy reported(frame.get(), &ImageComparisonFrame::syncActivated);
    const QTransform before = frame->graphicsView()->transform();
    // With the flag on, a button only updates the field and emits the wanted zoom and rotation.
    // The view's transform waits until setViewParameters() is called, which must not emit again,
    // or frame and window would answer each other without end.
    CompareState::compareSyncActive = true;
    frame->zoomIn();
    QCOMPARE(frame->zoomField()->text().remove('%').trimmed(), QString("110"));
    QCOMPARE(frame->graphicsView()->transform(), before);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().at(0).toDouble(), 110.0);
    QCOMPARE(reported.first().at(1).toDouble(), 0.0);

    // The window's answer applies without reporting again.
    frame->setViewParameters(110, 0);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(frame->graphicsView()->transform().m11(), 1.1);
}

void CompareFrameTest::setViewParametersOnlyWithAPicture()
{
    // The angle is cut to a whole number: 12.9 gives 12, where rounding would give 13.
    frame->setViewParameters(150, 12.9);
    QCOMPARE(frame->zoom(), 150.0);
    QCOMPARE(frame->rotationAngle(), 12);
    // Clearing does not reset the zoom; it stays at 150, and the 300 that follows is ignored.
    frame->clearView();
    frame->setViewParameters(300, 0);
    QCOMPARE(frame->zoom(), 150.0);
}

void CompareFrameTest::wheelChangesNothing()
{
    frame->setViewParameters(400, 0);
    QScrollBar *vertical = frame->graphicsView()->verticalScrollBar();
    // At 400 percent the picture is 1600 by 1200, larger than the frame. Without a scroll range
    // the wheel could not move anything and the test would prove nothing.
    QVERIFY(vertical->maximum() > 0);
    // Half way, so that a scroll in either direction would show.
    vertical->setValue(vertical->maximum() / 2);
    const int scroll = vertical->value();
    QWidget *viewport = frame->graphicsView()->viewport();
    // An angle delta of -120 is one notch downwards. The event goes to the viewport, where a view
    // receives its wheel events.
    QWheelEvent wheel(QPointF(50, 50), viewport->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QCOMPARE(vertical->value(), scroll);
    QCOMPARE(frame->zoom(), 400.0);
}

void CompareFrameTest::fitMakesHundredFitTheView()
{
    frame->graphicsView()->setSceneRect(scene->itemsBoundingRect());
    frame->resetView();
    // In fit mode 100 percent means this factor, not one screen pixel per picture pixel. With a
    // factor of 0.8, for instance, 110 percent is a scale of 0.88.
    const double fitted = frame->scaleOfView();
    QVERIFY(fitted > 0.0 && fitted <= 1.01);
    frame->zoomIn();
    QVERIFY(qAbs(frame->graphicsView()->transform().m11() - 1.1 * fitted) < 1e-9);
    // Original size changes only the base to 1, so the zoom of 110 survives as a scale of 1.1.
    // Going back with setSizeMode(false) resets the zoom to 100.
    frame->originalSize();
    QCOMPARE(frame->graphicsView()->transform().m11(), 1.1);
    frame->setSizeMode(false);
    QCOMPARE(frame->zoom(), 100.0);
}

void CompareFrameTest::titleAndState()
{
    // The spy starts after init(), so the picture set there is not counted; the two reports come
    // from the clearing and the new picture.
    QSignalSpy state(frame.get(), &ImageComparisonFrame::stateChanged);
    frame->clearView();
    QVERIFY(!frame->isImageSet());
    frame->imageDropped();
    QVERIFY(frame->isImageSet());
    QCOMPARE(state.size(), 2);
    frame->hideProxyWidgets(true);
    // isHidden() asks whether the bar itself was hidden, so the answer does not depend on the
    // frame being on screen.
    QVERIFY(frame->controlBar()->isHidden());
    frame->hideProxyWidgets(false);
    QVERIFY(!frame->controlBar()->isHidden());
}

QTEST_MAIN(CompareFrameTest)
#include "tst_compareframe.moc"
