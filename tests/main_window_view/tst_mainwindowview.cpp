// The main window's view commands: zoom steps and limits, the wheel and the Caps Lock focus,
// fit, 100 %, full screen with the Zoom Menu panel, panning and the zoom button.
#include "CommandWindow.h"

#include "App/StartUp.h"
#include "MainWindow/FullVersionMenu.h"
#include "Platform/CapsLockState.h"

#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The tests put zoomFactor, zoomPercent and zoomMode straight into the window, call a view command
// and compare the state, the labels and the scroll bars. Several set a mode that differs from the
// expected one first, so that a command which does nothing is noticed.
class MainWindowViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init();
    void cleanup();

    void zoomLimits();
    void wheelZoomsAboutCursor_data();
    void wheelZoomsAboutCursor();
    void capsLockStepsFocus_data();
    void capsLockStepsFocus();
    void fitStillPicture();
    void fullViewAfterZoom();
    void nothingChanges_data();
    void nothingChanges();
    void fullScreenEnterAndLeave();
    void fullScreenKeepsPanMode();
    void leavingRemovesGraticule();
    void graticuleSurvivesPictureChanges();
    void panning_data();
    void panning();
    void zoomButtonFollowsMode_data();
    void zoomButtonFollowsMode();

private:
    std::unique_ptr<CommandWindow> window;
};

void MainWindowViewTest::init()
{
    // The window is shown because isVisible() of a child is false while its window is hidden, and
    // the full-screen tests depend on it.
    window = std::make_unique<CommandWindow>();
    window->resize(1800, 1400);
    window->show();
}

void MainWindowViewTest::cleanup()
{
    // The override is not part of the window and would outlive it, so it is removed here before
    // the next case.
    CapsLockState::setOverride({});
    window.reset();
}

// Walks across both ends of the range: a step that would pass a limit is refused as a whole and
// not cut down to the limit.
void MainWindowViewTest::zoomLimits()
{
    window->showStill(400, 300);
    // Factor and percentage describe the same zoom, 100 being 10000 %, so they are set as a pair.
    window->zoomFactor = 100;
    window->zoomPercent = 10000;
    window->zoomIn();
    QCOMPARE(window->zoomPercent, 12000);
    QCOMPARE(window->zoomText()->text(), QStringLiteral("Digital Zoom: 12000%"));
    QCOMPARE(window->zoomMode, 0);
    // Another step would give 12000 * 1.2 = 14400, which is refused.
    window->zoomIn();
    QCOMPARE(window->zoomPercent, 12000);
    window->zoomOut();
    // A step out divides by the same 1.2: 12000 / 1.2 = 10000.
    QCOMPARE(window->zoomPercent, 10000);
    QCOMPARE(window->zoomMode, 1);

    window->zoomFactor = 0.1;
    window->zoomPercent = 10;
    window->zoomOut();
    // 10 / 1.2 = 8.33, shown as 8. One more step would give about 6.9 and is refused.
    QCOMPARE(window->zoomPercent, 8);
    window->zoomOut();
    QCOMPARE(window->zoomPercent, 8);
    // The wheel keeps to the same lower limit as the button: 8.33 * 0.8 would be about 6.7.
    window->zoomWheel(QPoint(), QPoint(), -120);
    QCOMPARE(window->zoomPercent, 8);
    window->zoomIn();
    QCOMPARE(window->zoomPercent, 10);
}

void MainWindowViewTest::wheelZoomsAboutCursor_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("factor");
    QTest::newRow("no turn") << 0 << 1.0;
    // One wheel notch is a delta of 120. It zooms by 1.25, or by its inverse 0.8, which is a
    // different step from the 1.2 of zoomIn().
    QTest::newRow("forwards") << 120 << 1.25;
    QTest::newRow("backwards") << -120 << 0.8;
}

void MainWindowViewTest::wheelZoomsAboutCursor()
{
    QFETCH(int, delta);
    QFETCH(double, factor);
    window->showStill(4000, 3000);
    // Brings the factor to 1.0, so that after one wheel event the factor equals the step itself.
    window->fullView();
    window->zoomMode = 2;
    // viewPos is the cursor's place on the picture and areaPos its place in the visible part of
    // the scroll area.
    const QPoint viewPos(600, 500);
    const QPoint areaPos(50, 40);
    window->zoomWheel(viewPos, areaPos, delta);
    QCOMPARE(window->zoomFactor, factor);
    // Unlike the zoom commands, the wheel leaves the mode as it was.
    QCOMPARE(window->zoomMode, 2);
    // The point under the cursor stays put: its scaled position minus its offset in the area.
    // Forwards this is 500 * 1.25 - 40 = 585 down and 600 * 1.25 - 50 = 700 across; backwards it
    // is 360 and 430.
    QCOMPARE(window->stillArea()->verticalScrollBar()->value(), int(500 * factor - 40));
    QCOMPARE(window->stillArea()->horizontalScrollBar()->value(), int(600 * factor - 50));
    QCOMPARE(window->zoomText()->text(), QStringLiteral("Digital Zoom: %1%").arg(int(factor * 100)));
}

void MainWindowViewTest::capsLockStepsFocus_data()
{
    QTest::addColumn<bool>("capsLock");
    QTest::addColumn<bool>("controlsOpen");
    QTest::addColumn<bool>("stackingOpen");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QStringList>("focus");
    // Automatic focus is switched off before the step, and the order of the two calls is part of
    // the check.
    QTest::newRow("controls open, forwards") << true << true << false << 120
                                             << QStringList({"changeAutoFocus(0)", "incrFocusValue"});
    QTest::newRow("stacking open, backwards") << true << false << true << -120
                                              << QStringList({"changeAutoFocus(0)", "decrFocusValue"});
    // With Caps Lock on but neither panel open, the wheel zooms as usual.
    QTest::newRow("neither open") << true << false << false << 120 << QStringList();
    QTest::newRow("held or off") << false << true << true << 120 << QStringList();
}

void MainWindowViewTest::capsLockStepsFocus()
{
    QFETCH(bool, capsLock);
    QFETCH(bool, controlsOpen);
    QFETCH(bool, stackingOpen);
    QFETCH(int, delta);
    QFETCH(QStringList, focus);
    // The row decides the state in place of the real keyboard.
    CapsLockState::setOverride([capsLock] { return capsLock; });
    RecordingCameraControls camera;
    window->cameraControls = &camera;
    window->cameraSettingsMode = controlsOpen;
    window->focusStackingMode = stackingOpen;
    window->showStill(400, 300);
    window->fullView();
    window->zoomWheel(QPoint(10, 10), QPoint(10, 10), delta);
    QCOMPARE(camera.calls, focus);
    // The wheel does one thing or the other: the factor stays at 1.0 exactly when a focus step was
    // made.
    QCOMPARE(window->zoomFactor == 1.0, !focus.isEmpty());
    // The camera is a local object while the window lives until cleanup(), so the pointer is taken
    // back before the camera goes.
    window->cameraControls = nullptr;
}

void MainWindowViewTest::fitStillPicture()
{
    window->showStill(4000, 3000);
    // A fixed area makes the result independent of the window's layout.
    window->stillArea()->setFixedSize(1000, 1000);
    window->zoomMode = 0;
    window->zoomFit();
    // The width decides, since the picture is wider than it is high: 995 / 4000 = 0.24875, five
    // pixels short of the area's 1000. The label drops the fraction of 24.875.
    QCOMPARE(window->zoomFactor, 0.24875);
    QCOMPARE(window->zoomText()->text(), QStringLiteral("Digital Zoom: 24%"));
    QCOMPARE(window->stillView()->width(), int(4000 * 0.24875));
    QCOMPARE(window->zoomMode, 2);
    QCOMPARE(window->form()->ZoomButton->defaultAction(), window->form()->actionZoom_Fit);
}

void MainWindowViewTest::fullViewAfterZoom()
{
    window->showLive(1920, 1080);
    window->fullView();
    window->zoomIn();
    window->zoomIn();
    // Two steps from 100 %: 100 * 1.2 * 1.2 = 144.
    QCOMPARE(window->zoomPercent, 144);
    window->fullView();
    QCOMPARE(window->zoomText()->text(), QStringLiteral("Digital Zoom: 100%"));
    QCOMPARE(window->liveZoomFactor, 1.0);
    // The live view has to return to the frame's own size in the scene as well as in the widget.
    QCOMPARE(window->live()->sceneRect(), QRectF(0, 0, 1920, 1080));
    QCOMPARE(window->liveVideo()->size(), QSize(1920, 1080));
}

// The text of a row is compared in the test to set up the situation, so the strings must match
// there.
void MainWindowViewTest::nothingChanges_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("live comparison open") << "comparison";
    QTest::newRow("live mode without a controller") << "no controller";
    QTest::newRow("a 0 x 0 frame") << "empty frame";
}

// Runs the zoom commands one after another in a state where none of them may take effect.
void MainWindowViewTest::nothingChanges()
{
    QFETCH(QString, situation);
    if (situation == QLatin1String("empty frame")) {
        window->showLive(0, 0);
    } else {
        window->showLive(1920, 1080);
        window->fullView();
    }
    if (situation == QLatin1String("comparison"))
        window->liveComparisonOpen = true;
    if (situation == QLatin1String("no controller"))
        window->dropController();
    // The percentage is deliberately out of step with the real factor of 1.0, so any zoom that got
    // through would overwrite the 50.
    window->zoomPercent = 50;
    window->zoomMode = 1;
    const QSize viewSize = window->liveVideo()->size();
    window->zoom(1.2);
    window->zoomIn();
    window->zoomOut();
    window->zoomWheel(QPoint(5, 5), QPoint(1, 1), 120);
    window->zoomFit();
    QCOMPARE(window->zoomPercent, 50);
    QCOMPARE(window->liveZoomFactor, 1.0);
    QCOMPARE(window->liveVideo()->size(), viewSize);
    // The open comparison must leave the mode alone too; the other two rows make no claim about
    // it.
    if (situation == QLatin1String("comparison"))
        QCOMPARE(window->zoomMode, 1);
}

void MainWindowViewTest::fullScreenEnterAndLeave()
{
    window->showStill(800, 600);
    window->zoomMode = 0;
    window->fullScreenView();
    QVERIFY(window->fullScreen);
    QVERIFY(!window->menuBar()->isVisible());
    QVERIFY(!window->statusBar()->isVisible());
    QVERIFY(!window->form()->sideViewWidget->isVisible());
    QVERIFY(!window->form()->frame_2->isVisible());
    QVERIFY(!window->form()->folderView->isVisible());
    QVERIFY(window->stillArea()->isVisible());
    // Full screen switches to tool 21, and leaving it goes back to tool 1.
    QCOMPARE(window->sceneData.activeTool, 21);
    QVERIFY(window->zoomPanel()->isVisible());
    QCOMPARE(window->zoomPanel()->windowTitle(), QStringLiteral("Zoom Menu"));
    QCOMPARE(window->zoomPanel()->findChildren<QToolButton *>().size(), 5);
    QTRY_COMPARE(window->zoomMode, 2); // the fit 100 ms later

    window->fullScreenView();
    QVERIFY(!window->fullScreen);
    QVERIFY(window->menuBar()->isVisible());
    QVERIFY(window->statusBar()->isVisible());
    QVERIFY(window->form()->sideViewWidget->isVisible());
    QVERIFY(window->form()->folderView->isVisible());
    QVERIFY(!window->zoomPanel()->isVisible());
    // Checked without waiting, so the buttons must be gone by the time the call returns.
    QVERIFY(window->zoomPanel()->findChildren<QToolButton *>().isEmpty());
    QCOMPARE(window->sceneData.activeTool, 1);
    // Mode 3 arrives later through the event loop, as the fit did on entering.
    QTRY_COMPARE(window->zoomMode, 3);
    QCOMPARE(window->form()->ZoomButton->defaultAction(), window->form()->actionFull_Screen);
}

void MainWindowViewTest::fullScreenKeepsPanMode()
{
    window->showStill(800, 600);
    window->mousePanCursor();
    QCOMPARE(window->hint()->text(), QStringLiteral("Pan the image with the left mouse button."));
    window->fullScreenView();
    // Had panning not been chosen before, the tool would be 21 as in the test above.
    QCOMPARE(window->sceneData.activeTool, 23);
    // The panel's exit button leaves full screen once the click has returned.
    QList<QToolButton *> buttons = window->zoomPanel()->findChildren<QToolButton *>();
    // The exit button is the last child button of the panel. Leaving removes these buttons, so
    // doing it inside the click would delete the one still sending its signal.
    buttons.last()->click();
    QTRY_VERIFY(!window->fullScreen);
}

// Paging through pictures in full screen replaces the scene's items; the graticule is
// the window's and goes onto each new picture (AddressSanitizer sees a freed one used).
void MainWindowViewTest::graticuleSurvivesPictureChanges()
{
    window->showStill(400, 300);
    QPixmap picture(400, 300);
    picture.fill(Qt::green);
    // Picture and flag are set first, so that entering full screen makes the item itself.
    window->graticulePicture = picture;
    window->graticuleShown = true;
    window->fullScreenView();
    QVERIFY(window->graticuleItem);
    QCOMPARE(window->graticuleItem->scene(), window->currentScene);
    for (int page = 0; page < 3; ++page) {
        window->showStill(400, 300);
        QVERIFY(window->graticuleItem);
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(window->graticuleItem->scene(), static_cast<QGraphicsScene *>(window->measurementScene));
        QVERIFY(window->graticuleItem->isVisible());
    }
    window->fullScreenView();
    QVERIFY(!window->graticuleItem);
    QVERIFY(!window->graticuleShown);
}

void MainWindowViewTest::leavingRemovesGraticule()
{
    window->showLive(400, 300);
    window->fullScreenView();
    // Kept so that the items are counted in the same scene before and after leaving.
    QGraphicsScene *scene = window->currentScene;
    const int itemsBefore = scene->items().size();
    QPixmap picture(400, 300);
    picture.fill(Qt::green);
    window->graticuleItem = scene->addPixmap(picture);
    window->graticuleShown = true;
    {
        // Checking the action with signals on would start the graticule command.
        const QSignalBlocker quiet(window->form()->actionGraticule);
        window->form()->actionGraticule->setChecked(true);
    }
    window->fullScreenView();
    QVERIFY(!window->graticuleItem);
    QVERIFY(!window->graticuleShown);
    QVERIFY(!window->form()->actionGraticule->isChecked());
    // An equal count shows that the item has left the scene and that the window did not merely
    // forget its pointer.
    QCOMPARE(scene->items().size(), itemsBefore);
}

void MainWindowViewTest::panning_data()
{
    QTest::addColumn<QString>("area");
    QTest::newRow("still") << "still";
    QTest::newRow("live") << "live";
    QTest::newRow("neither") << "neither";
    QTest::newRow("comparison open") << "comparison";
}

void MainWindowViewTest::panning()
{
    QFETCH(QString, area);
    RecordingComparison comparison;
    VeridanViewScrollArea *scrolled = nullptr;
    if (area == QLatin1String("live")) {
        window->showLive(4000, 3000);
        window->fullView();
        scrolled = window->liveArea();
    } else {
        window->showStill(4000, 3000);
        window->fullView();
        scrolled = window->stillArea();
    }
    if (area == QLatin1String("neither")) {
        window->stillArea()->hide();
        window->liveArea()->hide();
    }
    if (area == QLatin1String("comparison")) {
        window->liveComparisonOpen = true;
        window->liveComparison = &comparison;
    }
    // Lets the layout settle so that the scroll bars have their ranges; setValue() would otherwise
    // cut the values below to a range that is too small.
    QCoreApplication::processEvents();
    scrolled->verticalScrollBar()->setValue(400);
    scrolled->horizontalScrollBar()->setValue(500);
    // The picture follows the mouse, so the scroll bars move the other way: 500 - 30.7 = 469.3 and
    // 400 + 20.2 = 420.2, kept as 469 and 420. Cutting the move to 30 first would give 470.
    window->panning(QPointF(30.7, -20.2));
    const bool moves = area == QLatin1String("still") || area == QLatin1String("live");
    QCOMPARE(scrolled->verticalScrollBar()->value(), moves ? 420 : 400);
    QCOMPARE(scrolled->horizontalScrollBar()->value(), moves ? 469 : 500);
    // An open comparison receives the move with its fractions, and the window's own area stays
    // where it is.
    QCOMPARE(comparison.moves, area == QLatin1String("comparison") ? QList<QPointF>({QPointF(30.7, -20.2)})
                                                                  : QList<QPointF>());
    // The comparison is local to this test, so the window must not keep its address.
    window->liveComparison = nullptr;
}

void MainWindowViewTest::zoomButtonFollowsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("action");
    QTest::newRow("zoom in") << 0 << "actionZoom_In";
    QTest::newRow("zoom out") << 1 << "actionZoom_Out";
    QTest::newRow("fit") << 2 << "actionZoom_Fit";
    QTest::newRow("full screen") << 3 << "actionFull_Screen";
    // A mode without an action of its own leaves the button with no default action, which the test
    // reads as an empty name.
    QTest::newRow("other") << 7 << "";
}

void MainWindowViewTest::zoomButtonFollowsMode()
{
    QFETCH(int, mode);
    QFETCH(QString, action);
    window->zoomMode = mode;
    window->connectZoomMenu();
    QAction *chosen = window->form()->ZoomButton->defaultAction();
    QCOMPARE(chosen ? chosen->objectName() : QString(), action);
    // setDefaultAction() adds to the button's actions without removing the previous one, so the
    // old action has to be taken off.
    QVERIFY(window->form()->ZoomButton->actions().size() <= 1);
}

QTEST_MAIN(MainWindowViewTest)
#include "tst_mainwindowview.moc"
