/*
 * Drives the real main window with synthetic cameras through starting, freezing, resuming,
 * restarting and closing. A test describes its devices in an environment variable, and startWindow
 * then runs the start stages on a ProbeWindow, which opens protected state to the tests and counts
 * the calls it overrides. Frames leave the controller through updateVideoSignal and go either to
 * the main live view or to a FakeSideWindow, which the tests tell apart by receiver counts,
 * pixmaps and frame counters. Settings are cleared before each test, and the window with its
 * deferred deletions is dealt with after it, so tests do not affect one another.
 */
#include "App/CameraCaptureBox.h"
#include "App/DEZFingerWidgets.h"
#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Gallery/PicturesWidget.h"
#include "MainStore.h"
#include "MainWindow/FullVersionMenu.h"
#include "Compare/LiveSideWindow.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"
#include "TestSupport.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// One device with a single format, so a test that uses it can count on 640x480 frames without
// storing a size.
const char *plainCamera = "Synthetic Camera,formats=YUYV:640x480";

// Has to run before the window looks for its cameras, which is why startWindow calls it ahead of
// creating the window.
void setDevices(const QByteArray &devices)
{
    qputenv("VERIDAN_SYNTHETIC_DEVICES", devices);
}

using TestSupport::mainStore;

// Stores a size together with the name of the device it belongs to. The storedFrameSize rows show
// that another device's size is ignored.
void storeFrameSize(const QString &device, int width, int height)
{
    auto settings = mainStore();
    settings->setValue("Device/Device Name", device);
    settings->setValue("Device/Frame_Width", width);
    settings->setValue("Device/Frame_Height", height);
}

// The count grows when the device is set up again, so an unchanged value proves that an action
// left the camera alone.
int setUpsOfFirstDevice()
{
    return SyntheticDeviceRegistry::instance().statistics(0).setUps;
}

} // namespace

// The capture controller, able to tell how many receivers each frame goes to.
class CountingController : public VeridanVideoHandler
{
public:
    // QObject::receivers is protected, hence the subclass. The usual answer is 1, since a frame
    // goes to the main view or to a side window and not to both.
    int frameReceivers() const { return receivers(SIGNAL(updateVideoSignal(uchar*))); }
};

// A DXF or overlay window: counts the frames routed to it and reads each one to its last
// byte at the size it was given, so a frame smaller than announced shows under ASan.
class FakeSideWindow : public QObject, public LiveSideWindow
{
    Q_OBJECT

public:
    FakeSideWindow()
    {
        // The direct connection runs takeFrame inside the emission, while the buffer is still the
        // one being delivered. A queued call could read it after it was reused or freed.
        connect(this, &FakeSideWindow::updateScene, this, &FakeSideWindow::takeFrame, Qt::DirectConnection);
    }
    // The frames arrive through the updateScene signal of the object returned here.
    QObject *frameTarget() override { return this; }
    void setFrameSize(int width, int height) override
    {
        frameWidth = width;
        frameHeight = height;
    }
    void stopLive() override { ++stopLiveCalls; }

    std::atomic<int> frames{0};
    std::atomic<int> frameWidth{0};
    std::atomic<int> frameHeight{0};
    int stopLiveCalls = 0;
    // Takes up the bytes that were read, so the compiler cannot drop the reads that are there to
    // touch the buffer.
    std::atomic<unsigned> checksum{0};
    // The size of the buffer being delivered, when the test knows it.
    std::function<QSize()> deliveredSize;
    std::atomic<int> sizeMismatches{0};

signals:
    void updateScene(uchar *frame);

private:
    void takeFrame(uchar *frame)
    {
        // An empty function means that the test does not know the buffer size, and the comparison
        // is skipped.
        if (deliveredSize && deliveredSize() != QSize(frameWidth, frameHeight))
            ++sizeMismatches;
        // Frames have three bytes per pixel: 640 * 480 * 3 = 921600, so the last byte read is at
        // 921599. The casts keep the product out of int range limits, and a size of zero is
        // skipped because bytes - 1 would wrap around.
        const size_t bytes = size_t(frameWidth) * size_t(frameHeight) * 3;
        if (bytes > 0)
            checksum += frame[0] + frame[bytes - 1];
        // Counted last, so whoever waits for the number to rise knows that the frame has been read
        // to its end.
        ++frames;
    }
};

// The main window with its protected state opened to the tests. Its overrides count calls for the
// gauge, the rectangle tool and the stacked picture instead of carrying them out.
class ProbeWindow : public MainWindowCameraControls
{
public:
    // Counts the controllers created. The first start makes one and each restart another, so 2
    // means that one restart got as far as its new controller.
    int made = 0;
    int rectangleResets = 0;
    int gaugeOn = 0;
    int gaugeOff = 0;
    // The scene that was current when the gauge was last switched on, or null after it was
    // switched off.
    QGraphicsScene *gaugeScene = nullptr;
    int stackedResults = 0;

    // The cast holds because createCaptureController makes nothing but CountingController objects.
    // A null controller stays null.
    CountingController *controller() const { return static_cast<CountingController *>(captureController); }
    // The tests use 0 for live video, 1 for a still or stopped picture and 2 for the frozen
    // full-size picture.
    int mode() const { return viewMode; }
    void setMode(int mode) { viewMode = mode; }
    bool connected() const { return cameraConnected; }
    bool isClosing() const { return closing; }
    bool restartBusy() const { return restartGate.isBusy(); }
    void setDevice(const QString &name) { deviceName = name; }
    // The size the main view is handed with every frame.
    int announcedWidth() const { return frameWidth; }
    int announcedHeight() const { return frameHeight; }
    void setDeviceIndex(int index) { deviceIndex = index; }
    void setZoomPercent(int percent) { zoomPercent = percent; }
    void setMagnificationIndex(int index) { magnificationIndex = index; }
    void uncheckMagnifications()
    {
        // Optional exclusion lets the checked action go and forgets it as the group's choice.
        magnification_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        if (QAction *checked = magnification_group->checkedAction())
            checked->setChecked(false);
        // Restored so that magnifications picked later exclude one another again.
        magnification_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    void setActiveTool(int tool) { sceneData.activeTool = tool; }
    int activeTool() const { return sceneData.activeTool; }
    QString unitText() const { return sceneData.unit; }
    // A cleared flag stands for unsaved measurements: the next playVideo then asks through exitOk
    // and goes on only if the flag is set afterwards.
    void setSaveFlag(bool on) { sceneData.saveFlag = on; }
    void setSideWindows(LiveSideWindow *dxf, LiveSideWindow *overlay)
    {
        dxfWindow = dxf;
        overlayWindow = overlay;
    }
    LiveRoute route() const { return liveRoute; }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    CameraCaptureBox *box() const { return captureBox.get(); }
    // The finger box exists once the examination layout was shown.
    CameraCaptureBox *finger()
    {
        // Asking for the finger box also switches the layout, so a test should call this before it
        // records state it wants to compare.
        showExaminationLayout(1);
        return fingerBox;
    }
    FullVersionMenu *menu() const { return sideMenu.get(); }
    VeridanVideoView *live() const { return liveView; }
    VeridanLiveScene *liveSceneOf() const { return liveScene; }
    VeridanMeasurementsHandler *stillScene() const { return measurementScene; }
    QGraphicsScene *scene() const { return currentScene; }
    PicturesWidget *strip() const { return pictureStrip; }
    QWidget *presetBar() const { return contrastPanel; }
    QString label(const char *which) const
    {
        // Any name other than the four listed gives the magnification label, and a label that does
        // not exist gives an empty string.
        const QLabel *found = which == QByteArray("format")        ? formatLabel
                              : which == QByteArray("device")      ? deviceLabel
                              : which == QByteArray("zoom")        ? zoomLabel
                              : which == QByteArray("pixelSize")   ? pixelSizeLabel
                                                                   : magnificationLabel;
        return found ? found->text() : QString();
    }

    // Answers the unsaved-measurements question in place of the user when set.
    std::function<void()> answer;
    // The answer runs in the middle of playVideo, as a dialog would, so it can change the window's
    // state before the call goes on.
    void exitOk() override
    {
        if (answer)
            answer();
        else
            MainWindowCameraControls::exitOk();
    }

    void resetRectangleTool() override { ++rectangleResets; }
    void gaugeItemClicked(bool show) override
    {
        // The conditional picks the counter itself, so the increment lands on gaugeOn or gaugeOff.
        ++(show ? gaugeOn : gaugeOff);
        gaugeScene = show ? currentScene : nullptr;
    }
    void resultImageStacking(const QImage &) override { ++stackedResults; }

protected:
    // Called for the first start and for each restart. The window receives a new object and is the
    // one to dispose of it.
    VeridanVideoHandler *createCaptureController() override
    {
        ++made;
        return new CountingController;
    }
};

// Tests of live video in the main window. init clears the settings and restores the plain camera,
// a test starts its window through startWindow or builds one itself, and cleanup removes whatever
// is left.
class LiveControlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void framesReachTheLiveView();
    void freezeAndResume();
    void playWhileLiveDoesNothing();
    void pauseWhenNotLiveOnlyEndsRecordings_data();
    void pauseWhenNotLiveOnlyEndsRecordings();
    void storedFrameSize_data();
    void storedFrameSize();
    void uncalibratedWithoutMagnification();
    void userMagnificationAppliesToTheFrame();
    void devicePropertiesByDevice_data();
    void devicePropertiesByDevice();
    void panningModeStays_data();
    void panningModeStays();
    void negativeZoomRunsDetection();
    void overlaysComeBackOnTheNewScene();
    void pictureSettingsOnlyWhileLive();
    void deviceWithoutFrameSizeIsTriedAgain();
    void declinedQuestionKeepsTheStill();
    void controllerGoneDuringTheQuestion();
    void terminateWhileFramesFlowJoins();
    void spaceSwitchesOnce();
    void pauseHoldsAgainstDeferredStarts();

    void sideRouteTakesEveryFrame_data();
    void sideRouteTakesEveryFrame();
    void routeSurvivesRestart();
    void sizeChangesWhileFramesFlow();

    void sideMenuComplete();
    void presetBarByDevice_data();
    void presetBarByDevice();
    void barcodeTooltipNamesTemplate();
    void stackedPictureIsStoredAndShown();
    void closingIsSetByTheCloseEvent();
    void destroyedWithBothBoxesPlaced();

private:
    // The real start-up stages, then a live camera.
    void startWindow(const QByteArray &devices, bool live = true);
    void waitForFrames(FakeSideWindow &window, int count);
    std::unique_ptr<ProbeWindow> window;
};

void LiveControlTest::initTestCase()
{
    installFontSubstitutions();
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

// Stored frame sizes, magnifications and paths change how the window starts, so each test begins
// with an empty store and the plain camera.
void LiveControlTest::init()
{
    auto settings = mainStore();
    settings->clear();
    settings->sync();
    setDevices(plainCamera);
}

void LiveControlTest::cleanup()
{
    window.reset();
    // Controllers are released by deferred deletion. Sending those events here ends them within
    // their own test and not during the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Waits in two steps: first for a controller with no restart in progress, then for live mode. Pass
// false for live with a device that cannot deliver video, or the second wait runs into its
// timeout.
void LiveControlTest::startWindow(const QByteArray &devices, bool live)
{
    setDevices(devices);
    window = std::make_unique<ProbeWindow>();
    window->readSettings();
    window->initializeVeridanSoftware();
    QTRY_VERIFY_WITH_TIMEOUT(window->controller() && !window->restartBusy(), 20000);
    if (live)
        QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 0, 20000);
}

void LiveControlTest::waitForFrames(FakeSideWindow &side, int count)
{
    // Counts from the present number, so frames taken earlier do not satisfy the wait.
    const int target = side.frames + count;
    QTRY_VERIFY_WITH_TIMEOUT(side.frames >= target, 20000);
}

void LiveControlTest::framesReachTheLiveView()
{
    startWindow(plainCamera);
    // The pixmap is null until the first frame arrives, so this waits for video that has really
    // been drawn, not just for live mode.
    QTRY_VERIFY_WITH_TIMEOUT(!window->liveSceneOf()->livePixmap().isNull(), 20000);
    QCOMPARE(window->liveSceneOf()->livePixmap().size(), QSize(640, 480));
    QCOMPARE(window->scene(), static_cast<QGraphicsScene *>(window->liveSceneOf()));
    QCOMPARE(window->label("format"), QString("Format: 640x480"));
    QCOMPARE(window->label("device"), QString("Device Name: Synthetic Camera"));
    // Live video starts fitted into the live area.
    QVERIFY(QRegularExpression(QStringLiteral("^Digital Zoom: \\d+%$")).match(window->label("zoom")).hasMatch());
    QCOMPARE(window->form()->actionPlay->text(), QString("Freeze Live Image"));
    QCOMPARE(window->form()->actionPlay->toolTip(), QString("Freeze Live Image [Space]"));
    QVERIFY(!window->box()->playPauseButton->isChecked());
    QCOMPARE(window->controller()->frameReceivers(), 1);
}

void LiveControlTest::freezeAndResume()
{
    startWindow(plainCamera);
    QTRY_VERIFY_WITH_TIMEOUT(!window->liveSceneOf()->livePixmap().isNull(), 20000);

    window->form()->actionPlay->trigger();
    QCOMPARE(window->mode(), 1);
    QCOMPARE(window->form()->actionPlay->text(), QString("Show Live Image"));
    QCOMPARE(window->form()->actionPlay->toolTip(), QString("Show Live Image [Space]"));
    QCOMPARE(window->scene(), static_cast<QGraphicsScene *>(window->stillScene()));
    QVERIFY(window->box()->playPauseButton->isChecked());
    QVERIFY(window->form()->actionInfo->isEnabled());
    QVERIFY(!window->form()->menuMagnifications->isEnabled());
    // The frozen frame is the still picture.
    const QImage still = window->stillScene()->fetchBackgroundImage();
    QCOMPARE(still.size(), QSize(640, 480));
    // Both pictures are brought to one format first, because images of different formats do not
    // compare equal even when they look the same.
    QCOMPARE(still.convertToFormat(QImage::Format_RGB32),
             window->liveSceneOf()->livePixmap().toImage().convertToFormat(QImage::Format_RGB32));
    // Delivery is stopped: the live picture no longer changes.
    const qint64 frozenKey = window->liveSceneOf()->livePixmap().cacheKey();
    QTest::qWait(300);
    QCOMPARE(window->liveSceneOf()->livePixmap().cacheKey(), frozenKey);

    window->form()->actionPlay->trigger();
    QCOMPARE(window->mode(), 0);
    QCOMPARE(window->form()->actionPlay->text(), QString("Freeze Live Image"));
    QCOMPARE(window->scene(), static_cast<QGraphicsScene *>(window->liveSceneOf()));
    QVERIFY(!window->box()->playPauseButton->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(window->liveSceneOf()->livePixmap().cacheKey() != frozenKey, 20000);
    // Still one receiver: resuming must not add a second connection, or each frame would be drawn
    // twice.
    QCOMPARE(window->controller()->frameReceivers(), 1);
}

void LiveControlTest::playWhileLiveDoesNothing()
{
    startWindow(plainCamera);
    const int setUps = setUpsOfFirstDevice();
    window->playVideo();
    // Neither a new set-up of the device nor a second controller may result from playing while
    // already live.
    QCOMPARE(setUpsOfFirstDevice(), setUps);
    QCOMPARE(window->mode(), 0);
    QCOMPARE(window->made, 1);
}

void LiveControlTest::pauseWhenNotLiveOnlyEndsRecordings_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::newRow("paused") << QByteArray("paused");
    QTest::newRow("stopped") << QByteArray("stopped");
    QTest::newRow("frozen full size") << QByteArray("full size");
}

void LiveControlTest::pauseWhenNotLiveOnlyEndsRecordings()
{
    QFETCH(QByteArray, state);
    // Starts live and then leaves that state in one of three ways. The full-size state is set
    // directly, without going through the window's own path to it.
    startWindow(plainCamera);
    if (state == "paused")
        window->pauseVideo();
    else if (state == "stopped")
        window->stopVideo();
    else
        window->setMode(2);
    // Mode, text and set-up count are taken after the change of state, so the comparison at the
    // end covers pauseVideo alone.
    const int mode = window->mode();
    const QString playText = window->form()->actionPlay->text();
    const int setUps = setUpsOfFirstDevice();
    const QList<CameraCaptureBox *> boxes{window->box(), window->finger()};
    // Checked as a running recording leaves them; no recording is started here.
    for (CameraCaptureBox *box : boxes) {
        for (QToolButton *button : {box->captureVideoButton, box->timeLapseButton}) {
            // Without the blocker, checking the button would send its signals as a click does and
            // could start a recording.
            const QSignalBlocker quiet(button);
            button->setChecked(true);
        }
    }
    window->pauseVideo();
    for (CameraCaptureBox *box : boxes) {
        QVERIFY(!box->captureVideoButton->isChecked());
        QVERIFY(!box->timeLapseButton->isChecked());
    }
    QCOMPARE(window->mode(), mode);
    QCOMPARE(window->form()->actionPlay->text(), playText);
    QCOMPARE(setUpsOfFirstDevice(), setUps);
}

// The stored 640 is used only if the name matches and a height above 0 is stored with it. The
// other rows fall back to 1280, the first size the camera lists. A height of -1 tells the test to
// remove the key.
void LiveControlTest::storedFrameSize_data()
{
    QTest::addColumn<QString>("storedDevice");
    QTest::addColumn<int>("storedHeight");
    QTest::addColumn<int>("expectedWidth");
    QTest::newRow("this device, height stored") << "Synthetic Camera" << 480 << 640;
    QTest::newRow("this device, height 0") << "Synthetic Camera" << 0 << 1280;
    QTest::newRow("this device, height missing") << "Synthetic Camera" << -1 << 1280;
    QTest::newRow("other device") << "Other Camera" << 480 << 1280;
}

void LiveControlTest::storedFrameSize()
{
    QFETCH(QString, storedDevice);
    QFETCH(int, storedHeight);
    QFETCH(int, expectedWidth);
    startWindow("Synthetic Camera,formats=YUYV:1280x720/640x480");
    // Nothing is stored yet at this point, so the camera opens at the first size in its list.
    QCOMPARE(window->controller()->getFrameWidth(), 1280);
    storeFrameSize(storedDevice, 640, storedHeight);
    if (storedHeight < 0)
        mainStore()->remove("Device/Frame_Height");
    // playVideo does nothing while live, so the video has to be stopped before the stored size can
    // take effect.
    window->stopVideo();
    window->playVideo();
    QCOMPARE(window->mode(), 0);
    QCOMPARE(window->controller()->getFrameWidth(), expectedWidth);
    // Cutting at the first space drops "Format:" and leaves the size, for instance 640x480.
    QCOMPARE(window->label("format").section(' ', 1), QString("%1x%2").arg(expectedWidth).arg(expectedWidth == 640 ? 480 : 720));
    // The label and the controller change at once, but the view takes its width from a frame, so
    // this one has to be waited for.
    QTRY_COMPARE_WITH_TIMEOUT(window->live()->widthView(), expectedWidth, 20000);
}

void LiveControlTest::uncalibratedWithoutMagnification()
{
    startWindow(plainCamera);
    window->stopVideo();
    // The choice is kept in two places, the index and the checked menu action. Both are cleared so
    // that neither can bring a magnification back.
    window->setMagnificationIndex(-1);
    window->uncheckMagnifications();
    window->playVideo();
    QCOMPARE(window->mode(), 0);
    QCOMPARE(window->label("pixelSize"), QString("Calibrated Pixel Size: Uncalibrated"));
    QCOMPARE(window->label("magnification"), QString("Magnification: Not selected"));
    QCOMPARE(window->unitText(), QString("pixels"));
}

// From the first live start on, the frame is the picture a magnification scales to.
void LiveControlTest::userMagnificationAppliesToTheFrame()
{
    {
        // Written before startWindow, because the window reads its settings during the start.
        auto settings = mainStore();
        settings->setValue(QStringLiteral("MagNames/0"), QStringLiteral("User"));
        settings->setValue(QStringLiteral("Calibrations/0"), 0.001);
        settings->setValue(QStringLiteral("Units/0"), QStringLiteral("mm"));
        settings->setValue(QStringLiteral("Veridan/Current Mag"), 11);
    }
    startWindow(plainCamera);
    // The stored 0.001 mm holds at 1920 pixels: at 640 a pixel is three times as large.
    QCOMPARE(window->unitText(), QString("mm"));
    // 0.001 mm * 1920 / 640 = 0.003 mm, shown with six decimals.
    QCOMPARE(window->label("pixelSize"), QString("Calibrated Pixel Size: 0.003000 mm"));
}

void LiveControlTest::devicePropertiesByDevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("DFG/USB2pro") << "DFG/USB2pro" << false;
    QTest::newRow("other device") << "Synthetic Camera" << true;
}

void LiveControlTest::devicePropertiesByDevice()
{
    QFETCH(QString, device);
    QFETCH(bool, enabled);
    startWindow(plainCamera);
    window->stopVideo();
    // Only the name changes. The frames still come from the synthetic camera, so the test sees the
    // effect of the name alone.
    window->setDevice(device);
    window->playVideo();
    QCOMPARE(window->form()->actionCamera_Properties->isEnabled(), enabled);
}

// Tool 23 is panning, which has to survive a new live start. With any other tool, here 4, the
// select action is expected to be checked again.
void LiveControlTest::panningModeStays_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("selectChecked");
    QTest::newRow("panning") << 23 << false;
    QTest::newRow("line tool") << 4 << true;
}

void LiveControlTest::panningModeStays()
{
    QFETCH(int, tool);
    QFETCH(bool, selectChecked);
    startWindow(plainCamera);
    window->stopVideo();
    // Unchecked beforehand, so that a checked action at the end can only come from playVideo.
    window->form()->actionSelect->setChecked(false);
    window->setActiveTool(tool);
    window->playVideo();
    QCOMPARE(window->form()->actionSelect->isChecked(), selectChecked);
    if (!selectChecked) {
        QCOMPARE(window->activeTool(), 23);
        QVERIFY(window->form()->actionPanning->isChecked());
    }
}

void LiveControlTest::negativeZoomRunsDetection()
{
    startWindow(plainCamera);
    window->stopVideo();
    // Set while stopped, so that the next playVideo is the call that finds the negative value.
    window->setZoomPercent(-1);
    window->playVideo();
    // A detection restarts the camera with a new controller, which goes live.
    QTRY_VERIFY_WITH_TIMEOUT(window->made == 2 && !window->restartBusy(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 0, 20000);
}

void LiveControlTest::overlaysComeBackOnTheNewScene()
{
    startWindow(plainCamera);
    // A button that is not checkable ignores setChecked, so this has to come first.
    window->form()->DensityButton->setCheckable(true);
    window->form()->DensityButton->setChecked(true);
    window->form()->GiantButton->setCheckable(true);
    window->form()->GiantButton->setChecked(true);
    window->playPauseVideoSwitch();
    QCOMPARE(window->mode(), 1);
    QCOMPARE(window->rectangleResets, 1);
    QCOMPARE(window->gaugeOff, 1); // the freeze switches the gauge off first
    // The freeze gives one call off and one on, with the gauge now on the still scene. Resuming
    // adds at least one more on and no off, which is why gaugeOff is still 1 at the end.
    QCOMPARE(window->gaugeOn, 1);
    QCOMPARE(window->gaugeScene, static_cast<QGraphicsScene *>(window->stillScene()));
    window->playPauseVideoSwitch();
    QCOMPARE(window->mode(), 0);
    QCOMPARE(window->rectangleResets, 2);
    // Re-applying the calibration may draw it too; each drawing replaces the previous gauge.
    QVERIFY(window->gaugeOn >= 2);
    QCOMPARE(window->gaugeOff, 1);
    QCOMPARE(window->gaugeScene, static_cast<QGraphicsScene *>(window->liveSceneOf()));
}

void LiveControlTest::pictureSettingsOnlyWhileLive()
{
    startWindow(plainCamera);
    // The return value tells whether the setting was applied. Outside live mode the same calls
    // must refuse.
    QVERIFY(window->updateCameraContrast(40));
    QVERIFY(window->updateCameraHorizontalFlip(1));
    QVERIFY(window->updateCameraVerticalFlip(1));
    window->pauseVideo();
    QVERIFY(!window->updateCameraContrast(40));
    QVERIFY(!window->updateCameraHorizontalFlip(0));
    QVERIFY(!window->updateCameraVerticalFlip(0));
}

void LiveControlTest::deviceWithoutFrameSizeIsTriedAgain()
{
    startWindow(plainCamera);
    window->stopVideo();
    // Device 1 is not there: it opens with no frame size.
    window->setDeviceIndex(1);
    window->playVideo();
    QVERIFY(!window->connected());
    // A failed opening must leave the window in the still state, so that the next playVideo does
    // not take it for live and return early.
    QCOMPARE(window->mode(), 1);
    window->setDeviceIndex(0);
    window->playVideo();
    QVERIFY(window->connected());
    QCOMPARE(window->mode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(window->live()->widthView(), 640, 20000);
}

void LiveControlTest::declinedQuestionKeepsTheStill()
{
    startWindow(plainCamera);
    window->pauseVideo();
    const int setUps = setUpsOfFirstDevice();
    // The cleared flag makes playVideo ask before it gives up the still picture.
    window->setSaveFlag(false);
    int asked = 0;
    window->answer = [&] { ++asked; }; // Cancel: saveFlag stays clear
    window->playVideo();
    QCOMPARE(asked, 1);
    QCOMPARE(window->mode(), 1);
    QCOMPARE(window->scene(), static_cast<QGraphicsScene *>(window->stillScene()));
    QCOMPARE(setUpsOfFirstDevice(), setUps);
    // The button stays checked, its paused look. A declined question must not leave it showing
    // live video.
    QVERIFY(window->box()->playPauseButton->isChecked());

    window->answer = [this] { window->setSaveFlag(true); }; // OK
    window->playVideo();
    QCOMPARE(window->mode(), 0);
}

void LiveControlTest::controllerGoneDuringTheQuestion()
{
    startWindow(plainCamera);
    window->pauseVideo();
    // The camera is shut down while the question is open. Setting the flag counts as consent, so
    // it is the lost controller alone that has to keep playVideo from going live.
    window->answer = [this] {
        window->terminateCamera();
        window->setSaveFlag(true);
    };
    window->playVideo();
    QVERIFY(!window->controller());
    QCOMPARE(window->mode(), 1);
}

// terminateCamera returns only when both grabber threads have ended: the grabber is gone
// (a QThread deleted while running aborts), and no frame reaches the view afterwards.
void LiveControlTest::terminateWhileFramesFlowJoins()
{
    startWindow("Synthetic Camera,formats=YUYV:640x480,fps=60");
    QPointer<VeridanVideoHandler> controller = window->controller();
    // Waits until frames really flow, so that the shutdown meets a busy grabber.
    QTRY_VERIFY_WITH_TIMEOUT(controller->framesDelivered() >= 3, 20000);
    window->terminateCamera();
    QVERIFY(!window->controller());
    // The window forgets the controller at once, but the object lives on until its deferred
    // deletion. That is what allows the checks below.
    QVERIFY(controller);
    QVERIFY(!controller->frameGrabber());
    const quint64 delivered = controller->framesDelivered();
    // Gives frames still waiting in the event queue a chance to be delivered, which the unchanged
    // count then rules out.
    QCoreApplication::processEvents();
    QCOMPARE(controller->framesDelivered(), delivered);
    // processEvents does not carry out these deferred deletions, so they are sent by hand, for all
    // objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!controller);
}

void LiveControlTest::spaceSwitchesOnce()
{
    startWindow(plainCamera);
    window->windowsDidLoad();
    window->show();
    window->activateWindow();
    // Shortcuts work in the active window, so the key must wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 1, 5000);
    // A second handler for the same key would switch the mode straight back. The pause gives it
    // time to show.
    QTest::qWait(200);
    QCOMPARE(window->mode(), 1);
    QTest::keyClick(window.get(), Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 0, 5000);

    // The snapshot shortcut's slot takes the keyboard focus back to the window.
    window->form()->folderView->setFocus();
    QTRY_VERIFY(window->form()->folderView->hasFocus());
    window->snapShortcutFunc();
    // Focus was moved to the folder view beforehand, so finding it on the window proves that the
    // slot fetched it.
    QTRY_VERIFY(window->hasFocus());
}

// After one Space press neither a restart's deferred start, nor checkPlay, nor the start-up
// load timer resumes live video; the next Space press does.
void LiveControlTest::pauseHoldsAgainstDeferredStarts()
{
    startWindow(plainCamera);
    window->windowsDidLoad();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The capture box's Space shortcut clicks its button a moment later.
    QTest::keyClick(window.get(), Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 1, 5000);

    window->restartCamera();
    QTRY_VERIFY_WITH_TIMEOUT(window->made == 2 && window->controller() && !window->restartBusy(),
                             20000);
    QCOMPARE(window->mode(), 1);
    // The new controller exists but its thread is idle, so the restart has kept the pause and not
    // merely the mode number.
    QVERIFY(!window->controller()->isThreadStarted());
    // Sends the signal by hand, so the window's reaction to it is tested at a known moment.
    emit window->controller()->checkPlay();
    QCOMPARE(window->mode(), 1);
    // The start-up load timer fires two seconds after the start stages, maybe after a pause.
    window->windowsDidLoad();
    QCOMPARE(window->mode(), 1);

    QTest::keyClick(window.get(), Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 0, 5000);
    // The controller is new since the restart, so a count above 0 means that frames flow again and
    // not just that the mode changed.
    QTRY_VERIFY_WITH_TIMEOUT(window->controller()->framesDelivered() > 0, 20000);
}

void LiveControlTest::sideRouteTakesEveryFrame_data()
{
    QTest::addColumn<bool>("dxf");
    QTest::newRow("DXF window") << true;
    QTest::newRow("overlay window") << false;
}

void LiveControlTest::sideRouteTakesEveryFrame()
{
    QFETCH(bool, dxf);
    startWindow(plainCamera);
    FakeSideWindow side;
    // The other window is left null, so frames that arrive must have taken the route under test.
    window->setSideWindows(dxf ? &side : nullptr, dxf ? nullptr : &side);
    dxf ? window->dxfLiveEnabled() : window->overlayLiveEnabled();
    // The size has to be known before the first frame, because the side window uses it to find the
    // end of the buffer.
    QCOMPARE(side.frameWidth.load(), 640);
    QCOMPARE(side.frameHeight.load(), 480);
    QCOMPARE(window->controller()->frameReceivers(), 1);
    waitForFrames(side, 3);

    // The main view gets none of the frames meanwhile.
    window->live()->clearScene();
    waitForFrames(side, 10);
    QTest::qWait(50);
    QVERIFY(window->liveSceneOf()->livePixmap().isNull());

    dxf ? window->dxfLiveDisabled() : window->overlayLiveDisabled();
    QCOMPARE(side.stopLiveCalls, 1);
    // Again one receiver: the side connection has gone and the main view's is back.
    QCOMPARE(window->controller()->frameReceivers(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!window->liveSceneOf()->livePixmap().isNull(), 20000);
    const int taken = side.frames;
    QTest::qWait(300);
    QCOMPARE(side.frames.load(), taken);
}

void LiveControlTest::routeSurvivesRestart()
{
    startWindow(plainCamera);
    FakeSideWindow side;
    window->setSideWindows(&side, nullptr);
    window->dxfLiveEnabled();
    window->dxfLiveEnabled(); // a second enable adds no second connection
    QCOMPARE(window->controller()->frameReceivers(), 1);
    waitForFrames(side, 3);

    window->restartCamera();
    QTRY_VERIFY_WITH_TIMEOUT(window->made == 2 && !window->restartBusy(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 0, 20000);
    // The restart brought a new controller without connections, so the route has to be set up on
    // it again, and once only.
    QCOMPARE(window->controller()->frameReceivers(), 1);
    QCOMPARE(side.frameWidth.load(), 640);
    window->live()->clearScene();
    waitForFrames(side, 5);
    QVERIFY(window->liveSceneOf()->livePixmap().isNull());

    window->dxfLiveDisabled();
    // Each frame reaches the live view once: one receiver, the main view.
    QCOMPARE(window->controller()->frameReceivers(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!window->liveSceneOf()->livePixmap().isNull(), 20000);
}

// Stop and live again reopen the device at the stored size while the grabber delivers;
// a restart by changeResolution switches it too. No frame may be read at a size larger
// than its buffer (ASan), and the live view ends at the new size every time.
void LiveControlTest::sizeChangesWhileFramesFlow()
{
    const QByteArray device = "Synthetic Camera,formats=YUYV:1920x1080/640x480,fps=60";
    // Stored before the start, so the camera opens at 640x480 although 1920x1080 comes first in
    // its list.
    storeFrameSize("Synthetic Camera", 640, 480);
    startWindow(device);
    FakeSideWindow side;
    window->setSideWindows(&side, nullptr);
    // Beside the main view: compares the size the view is handed with the size of the
    // buffer being delivered, which the grabber keeps fixed while it delivers.
    std::atomic<int> mismatches{0};
    std::atomic<int> checked{0};
    // The connection belongs to one controller and ends with it, so this has to be called again
    // after each restart. With this watcher attached, two receivers mean that the main view or the
    // side window is the other one.
    auto watchSizes = [&] {
        CountingController *controller = window->controller();
        connect(controller, &VeridanVideoHandler::updateVideoSignal, controller,
                [&, controller](uchar *) {
                    // Only frames the main view takes: its connection and this one.
                    if (controller->frameReceivers() != 2)
                        return;
                    ++checked;
                    if (window->announcedWidth() != controller->getFrameWidth()
                        || window->announcedHeight() != controller->getFrameHeight())
                        ++mismatches;
                },
                Qt::DirectConnection);
    };
    watchSizes();
    // Asks for the controller at each call, so the function stays right after a restart has
    // replaced it.
    side.deliveredSize = [this] {
        return QSize(window->controller()->getFrameWidth(), window->controller()->getFrameHeight());
    };
    // Every frame reaches the receivers on the GUI thread, so each round waits on a frame of
    // the new size (widthView), never on time; 40 rounds cover every combination below.
    for (int round = 0; round < 40; ++round) {
        // Even rounds use 1920x1080 and odd ones 640x480, so the size changes every time. Each
        // fifth round takes the side route: round 4 large, round 9 small and so on.
        const bool large = round % 2 == 0;
        storeFrameSize("Synthetic Camera", large ? 1920 : 640, large ? 1080 : 480);
        if (round % 5 == 4) {
            window->stopVideo();
            window->dxfLiveEnabled();
        }
        // Without a stop playVideo would return at once and the newly stored size would not be
        // read.
        window->stopVideo();
        window->playVideo();
        QCOMPARE(window->mode(), 0);
        QCOMPARE(window->controller()->getFrameWidth(), large ? 1920 : 640);
        if (window->route() == MainWindowCameraControls::LiveRoute::DxfWindow) {
            QCOMPARE(side.frameWidth.load(), large ? 1920 : 640);
            waitForFrames(side, 1);
            window->dxfLiveDisabled();
        }
        // Rounds 0, 10, 20 and 30 add a pause and resume at the large size, before the wait for
        // the new width.
        if (round % 10 == 0) {
            window->pauseVideo();
            window->playVideo();
        }
        QTRY_COMPARE_WITH_TIMEOUT(window->live()->widthView(), large ? 1920 : 640, 20000);
    }
    // changeResolution switches the size by a restart.
    for (const int width : {1920, 640, 1920, 640}) {
        const int made = window->made;
        window->changeResolution(width, width == 1920 ? 1080 : 480);
        QTRY_VERIFY_WITH_TIMEOUT(window->made == made + 1 && !window->restartBusy(), 20000);
        // The watcher went with the previous controller, so the new one needs its own.
        watchSizes();
        QTRY_COMPARE_WITH_TIMEOUT(window->live()->widthView(), width, 20000);
    }
    // Guards the zero below: without checked frames it would mean nothing.
    QVERIFY(checked > 40);
    QCOMPARE(mismatches.load(), 0);
    QVERIFY(side.frames > 0);
    QCOMPARE(side.sizeMismatches.load(), 0);
}

void LiveControlTest::sideMenuComplete()
{
    // A generic UVC camera: devices of no known class have no preset magnifications.
    startWindow("Lumiscan,formats=YUYV:640x480");
    // This button appears only once loading has finished, so the check has to stand before
    // windowsDidLoad.
    QVERIFY(window->menu()->focusStackingButton->isHidden());
    window->windowsDidLoad();
    FullVersionMenu *menu = window->menu();
    // The window is not shown in this test, so isVisible would be false for every button. isHidden
    // asks whether the button itself was hidden.
    const QList<ZaruzaveButtons *> buttons{
        menu->measurementButton, menu->calibrationButton, menu->overlayButton,
        menu->annotationButton, menu->compareButton, menu->reportButton,
        menu->deviceSettingsButton, menu->cameraControlsButton, menu->focusStackingButton,
        menu->autoCalibrationButton, menu->presetMagnificationButton,
        menu->distortionCorrectionButton, menu->barcodeButton};
    for (ZaruzaveButtons *button : buttons)
        QVERIFY2(!button->isHidden(), qPrintable(button->objectName() + button->toolTip()));
    // The lens button is the industrial cameras' in place of the preset button.
    QVERIFY(menu->presetBgaButton->isHidden());
}

void LiveControlTest::presetBarByDevice_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<bool>("shown");
    QTest::newRow("maker USB camera") << QByteArray("Orvane 5MP Cam") << true;
    QTest::newRow("capture device") << QByteArray("Synthetic Camera") << false;
}

void LiveControlTest::presetBarByDevice()
{
    QFETCH(QByteArray, device);
    QFETCH(bool, shown);
    // The maker's cameras open through the camera library, absent here: no live video.
    startWindow(device, false);
    QCOMPARE(!window->presetBar()->isHidden(), shown);
}

void LiveControlTest::barcodeTooltipNamesTemplate()
{
    const QString prefix = QStringLiteral("Scan the barcode and save the ID to the Excel workbook template\n");
    {
        // Built without the start stages, since the tooltip is set on construction. The store is
        // empty here, which gives the default template.
        ProbeWindow plain;
        QCOMPARE(plain.menu()->barcodeButton->toolTip(), prefix + "Templates/Default-Barcode-Template.xlsx");
    }
    // Stored between the two windows, so that the second one finds the path when it is created.
    mainStore()->setValue("BarCodeScanner/path", "/data/codes.xlsx");
    ProbeWindow stored;
    QCOMPARE(stored.menu()->barcodeButton->toolTip(), prefix + "/data/codes.xlsx");
    QCOMPARE(stored.barCodeTemplatePath(), QString("/data/codes.xlsx"));
}

void LiveControlTest::stackedPictureIsStoredAndShown()
{
    startWindow(plainCamera);
    // The size differs from the camera's 640x480, so finding 320x200 later proves that the stacked
    // picture and not a frame is shown.
    QImage stacked(320, 200, QImage::Format_RGB888);
    stacked.fill(Qt::darkCyan);
    // Emits the strip's result signal directly, so no stacking has to run.
    emit window->strip()->resultFocusStackedImage(stacked);
    QCOMPARE(window->stackedResults, 1);
    QCOMPARE(window->scene(), static_cast<QGraphicsScene *>(window->stillScene()));
    QCOMPARE(window->stillScene()->fetchBackgroundImage().size(), QSize(320, 200));
}

void LiveControlTest::closingIsSetByTheCloseEvent()
{
    // No camera is started, so the flag can only come from the close event.
    window = std::make_unique<ProbeWindow>();
    QVERIFY(!window->isClosing());
    window->show();
    window->close();
    QVERIFY(window->isClosing());
}

void LiveControlTest::destroyedWithBothBoxesPlaced()
{
    startWindow(plainCamera);
    window->windowsDidLoad();
    // Creates the finger box as a second one beside the capture box, so both are in place when the
    // window is destroyed.
    QVERIFY(window->finger());
    // One pause and resume after both boxes were placed, so the window is destroyed with live
    // video running.
    window->pauseVideo();
    window->playVideo();
    window.reset(); // ASan: nothing freed twice, no frame reaches a deleted view
}

QTEST_MAIN(LiveControlTest)
#include "tst_livecontrol.moc"
