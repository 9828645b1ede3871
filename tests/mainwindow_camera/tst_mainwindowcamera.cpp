/*
 * Runs the main window's camera layer against synthetic capture devices: detection, the choice of
 * device and resolution, restarts, a lost signal and closing failures. Device names come from an
 * environment variable and settings from the main store, and both are read when a detection runs,
 * so a test prepares them first and then starts the window. ProbeWindow opens up the layer's state
 * and counts its controllers, so that tests can check that no two exist at once. Modal dialogs
 * hold up their caller, so answerNext() must be armed before the call that opens one.
 */
#include "App/DeviceNames.h"
#include "App/VeridanCustom.h"
#include "MainStore.h"
#include "MainWindow/CameraDeviceChoice.h"
#include "MainWindow/CameraRestartGate.h"
#include "MainWindow/FullVersionMenu.h"
#include "App/ZaruzaveButtons.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "TestSupport.h"
#include "Video/LibraryCameras/DEZResolution.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSplashScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Two synthetic devices; the second is a known HD name of the capture layer's own back end.
const char *twoDevices = "Synthetic Camera;XI100DUSB-HDMI Video";

// Semicolons separate devices, and options such as formats follow a name after commas. An empty
// value stands for a machine without capture hardware. A change takes effect at the next look at
// the devices, even for a window that already exists.
void setDevices(const QByteArray &devices)
{
    qputenv("VERIDAN_SYNTHETIC_DEVICES", devices);
}

using TestSupport::mainStore;

void clearStore()
{
    auto settings = mainStore();
    settings->clear();
    // Writes the emptied store out at once, so settings objects opened later see it empty.
    settings->sync();
}

// Answers the next modal dialog of type T once it is shown.
// The timer ends with its answer; a test that expects no dialog deletes it itself.
template <typename T>
QTimer *answerNext(std::function<void(T *)> answer)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // A dialog that exists but is not on screen yet cannot be answered, so it is left for
            // a later tick.
            if (auto *dialog = qobject_cast<T *>(widget); dialog && dialog->isVisible()) {
                // Stopped before the answer runs, because the answer may enter an event loop and
                // would then be called a second time.
                timer->stop();
                // Deleted later because this code runs inside the timer's own signal.
                timer->deleteLater();
                answer(dialog);
                return;
            }
        }
    });
    timer->start();
    return timer;
}

} // namespace

// Reaches the layer's state and counts the controllers it makes.
class ProbeWindow : public MainWindowCameraControls
{
public:
    // Counts the controllers of this window, including the one made at start; a test adds one for
    // each restart it expects.
    int made = 0;
    // Controllers outlive the window by a deferred deletion: counted outside it.
    static inline int alive = 0;
    // The peak of alive. A value of 1 proves that the old controller was gone before the next was
    // made.
    static inline int maxAlive = 0;
    // The answer in place of the resolution dialog: -1 for a cancelled choice, otherwise 0 to 2.
    int resolutionAnswer = -1;
    int resolutionAsked = 0;
    // Becomes null by itself if the widget is destroyed, so overlayWindowOpen() does not touch a
    // dead one.
    QPointer<QWidget> overlay;
    std::function<void()> onControllerMade;

    // The status-bar labels, as the second start-up stage makes them.
    void createStatusLabels() { createStatusBarWidgets(); }
    // Null during part of a restart, so callers check it or wait first.
    VeridanVideoHandler *controller() const { return captureController; }
    int index() const { return deviceIndex; }
    int mode() const { return viewMode; }
    bool connected() const { return cameraConnected; }
    QString device() const { return deviceName; }
    int captionSize() const { return overlayCaptionFont.pointSize(); }
    void setCaptionSize(int size) { overlayCaptionFont.setPointSize(size); }
    void setClosing(bool on) { closing = on; }
    void setDetecting(bool on) { autoDetectRunning = on; }
    void setDevice(const QString &name) { deviceName = name; }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    QSplashScreen *splash() { return searchSplash(); }
    bool restartBusy() const { return restartGate.isBusy(); }
    // Any name other than "cameraControls" gives the distortion button. The casts give both
    // branches one common type.
    QWidget *sideMenuButton(const QByteArray &name) const
    {
        return name == "cameraControls" ? static_cast<QWidget *>(sideMenu->cameraControlsButton)
                                        : static_cast<QWidget *>(sideMenu->distortionCorrectionButton);
    }

protected:
    // Lets the layer build its real controller and adds the counting, so the code under test stays
    // the same.
    VeridanVideoHandler *createCaptureController() override
    {
        VeridanVideoHandler *handler = MainWindowCameraControls::createCaptureController();
        ++made;
        maxAlive = qMax(maxAlive, ++alive);
        // The handler may be destroyed after this window, so the lambda uses the static counter
        // and captures nothing.
        QObject::connect(handler, &QObject::destroyed, [] { --alive; });
        // Runs before the handler is returned, so a request made here falls in the middle of the
        // running restart.
        if (onControllerMade)
            onControllerMade();
        return handler;
    }
    // Replaces the dialog, so a test can count how often the user would have been asked.
    int chooseDeviceResolution() override
    {
        ++resolutionAsked;
        return resolutionAnswer;
    }
    bool overlayWindowOpen() const override { return overlay && overlay->isVisible(); }
};

// Each case has a fresh window, an empty store and the two default devices. Most cases begin with
// startWindow() and then wait for the number of controllers made and for the restart gate to come
// free.
class MainWindowCameraTest : public QObject
{
    Q_OBJECT

private slots:
    // A window or dialog that closes must not end the event loop, since two cases run exec()
    // themselves and compare its exit code.
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void gateServesOneRestartAtATime();
    void pickedIndexTakesTheLastEqualName();
    void resolutionDecisions();

    void startUpDetection_data();
    void startUpDetection();
    void initiatedMarkerWrittenOnce();
    void noHardwareAsksForTheDevice();
    void inputDevice_data();
    void inputDevice();
    void changeResolutionNeedsAStoredWidth_data();
    void changeResolutionNeedsAStoredWidth();
    void captionFontFollowsTheWidth_data();
    void captionFontFollowsTheWidth();
    void deviceResolutionRestartsOnce();
    void videoPinWithoutSelectableResolution();
    void detectionRefusedWithOverlayOrDuringDetection();
    void lostSignal_data();
    void lostSignal();
    void restartRequestsInsideTheWaitsKeepOneController();
    void callsInTheGapDoNotCrash();
    void actionsReachThisLayer_data();
    void actionsReachThisLayer();
    void splashIsBuiltHidden();
    void serialCameraButtonsFollowTheDevice_data();
    void serialCameraButtonsFollowTheDevice();
    void closingFailureWhileClosingEndsWithZero();
    void closingFailureRestartsWithTen();

private:
    // A window whose first detection has run and whose controller exists.
    void startWindow(const QByteArray &devices);
    std::unique_ptr<ProbeWindow> window;
};

void MainWindowCameraTest::init()
{
    // Store and devices are set before the window exists, so nothing from an earlier case can
    // reach it.
    clearStore();
    setDevices(twoDevices);
    ProbeWindow::alive = 0;
    ProbeWindow::maxAlive = 0;
    window = std::make_unique<ProbeWindow>();
    window->createStatusLabels();
}

// Without handling the deletions here, a controller of this case could lower alive after init()
// has set it to zero, and the next peak would read too low.
void MainWindowCameraTest::cleanup()
{
    window.reset();
    // Deferred deletions of old controllers run before the next case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Replaces the devices set by init(). It returns once the restart has finished, which does not
// mean that a frame has arrived; tests that need a size wait for it themselves.
void MainWindowCameraTest::startWindow(const QByteArray &devices)
{
    setDevices(devices);
    window->detectSettingsDevice();
    QTRY_VERIFY_WITH_TIMEOUT(window->controller() && !window->restartBusy(), 20000);
}

// request() returns true to the caller who has to carry out the restart. A refused request is
// remembered only if the controller already existed, and finish() then returns true to ask for
// another round.
void MainWindowCameraTest::gateServesOneRestartAtATime()
{
    CameraRestartGate gate;
    QVERIFY(gate.request());
    QVERIFY(!gate.request());          // before the controller: served by this restart
    gate.controllerCreated();
    // The refused request came before the controller was made, so the new controller already
    // serves it and no further round is due.
    QVERIFY(!gate.finish());
    QVERIFY(gate.request());
    gate.controllerCreated();
    QVERIFY(!gate.request());          // after the controller: kept for later
    QVERIFY(gate.finish());
    // The gate is free even when finish() asks for another round, so that round needs a request of
    // its own.
    QVERIFY(!gate.isBusy());
}

// The dialog hands back a name and not a position, so of two equal names the last is taken: "A"
// gives 2. A name that is not listed, or an empty one, gives -1.
void MainWindowCameraTest::pickedIndexTakesTheLastEqualName()
{
    const QStringList devices{"A", "B", "A"};
    QCOMPARE(CameraDeviceChoice::pickedDeviceIndex(devices, "A"), 2);
    QCOMPARE(CameraDeviceChoice::pickedDeviceIndex(devices, "B"), 1);
    QCOMPARE(CameraDeviceChoice::pickedDeviceIndex(devices, "No video capture hardware."), -1);
    QCOMPARE(CameraDeviceChoice::pickedDeviceIndex(devices, QString()), -1);
}

// Checks the decisions behind the resolution choice without a device. In a CaptureFrameSize the
// widths come as smallest, largest and step after the first number, followed by the heights in the
// same way.
void MainWindowCameraTest::resolutionDecisions()
{
    // The lines a device's listed sizes offer.
    const std::vector<CaptureFrameSize> three = {{0, 3840, 3840, 1, 2160, 2160, 1},
                                                 {0, 1920, 1920, 1, 1080, 1080, 1},
                                                 {0, 1280, 1280, 1, 720, 720, 1}};
    // The three flags stand for 3840x2160, 1920x1080 and 1280x720 in that order.
    QCOMPARE(CameraDeviceChoice::listedChoices(three), QVector<bool>({true, true, true}));
    QVERIFY(CameraDeviceChoice::listsSeveralSizes(three));
    const std::vector<CaptureFrameSize> two = {{0, 1920, 1920, 1, 1080, 1080, 1}, {0, 640, 640, 1, 480, 480, 1}};
    // 640x480 has no flag of its own, but it still counts as a second size on the next line.
    QCOMPARE(CameraDeviceChoice::listedChoices(two), QVector<bool>({false, true, false}));
    QVERIFY(CameraDeviceChoice::listsSeveralSizes(two));
    // The same size under two different first numbers is one size, so there is nothing to choose
    // from.
    const std::vector<CaptureFrameSize> one = {{0, 1280, 1280, 1, 720, 720, 1}, {1, 1280, 1280, 1, 720, 720, 1}};
    QVERIFY(!CameraDeviceChoice::listsSeveralSizes(one));
    // A range covers a size that lies on its steps: 1920 = 640 + 20 * 64 and 1080 = 480 + 75 * 8,
    // and the other two choices fit in the same way.
    const std::vector<CaptureFrameSize> stepwise = {{0, 640, 3840, 64, 480, 2160, 8}};
    QCOMPARE(CameraDeviceChoice::listedChoices(stepwise), QVector<bool>({true, true, true}));
    // 650 lies inside the range but is 10 above 640, which is not a multiple of 64.
    QVERIFY(!CameraDeviceChoice::listsSize(stepwise, QSize(650, 480)));
    QVERIFY(CameraDeviceChoice::listedChoices({}).count(true) == 0);

    // Without a stored width there is nothing to compare with, and this counts as no change.
    QVERIFY(!CameraDeviceChoice::resolutionChangeNeeded(QVariant(), 1920));
    QVERIFY(!CameraDeviceChoice::resolutionChangeNeeded(QVariant(1920), 1920));
    QVERIFY(CameraDeviceChoice::resolutionChangeNeeded(QVariant(QStringLiteral("1920")), 1280));
    // Text that is not a number still counts as a stored width, one that differs from the wanted
    // one.
    QVERIFY(CameraDeviceChoice::resolutionChangeNeeded(QVariant(QStringLiteral("junk")), 1280));
    // Choices run from 0 to 2. The -1 of a cancelled dialog and the 3 just past the end give an
    // invalid result.
    QVERIFY(!CameraDeviceChoice::resolutionForChoice(-1).valid);
    QVERIFY(!CameraDeviceChoice::resolutionForChoice(3).valid);
    const auto uhd = CameraDeviceChoice::resolutionForChoice(0);
    QCOMPARE(uhd.frameRate, 25);
    QCOMPARE(uhd.height, 2160);
    QCOMPARE(CameraDeviceChoice::resolutionForChoice(2).width, 1280);
    QCOMPARE(CameraDeviceChoice::resolutionToolTip("USB Capture HDMI 4K+"), QString("USB Capture Card Resolution"));
    QCOMPARE(CameraDeviceChoice::resolutionToolTip("Video (00 Pro Capture HDMI 4K)"),
             QString("PCIe Capture Card Resolution"));
    QCOMPARE(CameraDeviceChoice::resolutionToolTip("Synthetic Camera"), QString("Device Resolution"));
}

void MainWindowCameraTest::startUpDetection_data()
{
    QTest::addColumn<QByteArray>("devices");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");

    // With nothing stored, the device with a known name at index 1 is preferred to the first one
    // in the list.
    QTest::newRow("known name, nothing stored") << QByteArray(twoDevices) << QString() << 1;
    QTest::newRow("stored device listed") << QByteArray(twoDevices) << "Synthetic Camera" << 0;
    // A stored device that is no longer listed does not stop the search, which settles on the one
    // device there is.
    QTest::newRow("stored device gone") << QByteArray("Synthetic Camera") << "Gone" << 0;
}

void MainWindowCameraTest::startUpDetection()
{
    QFETCH(QByteArray, devices);
    QFETCH(QString, stored);
    QFETCH(int, expected);
    // The window already exists, but the name is looked up when detection runs, so storing it now
    // is early enough.
    if (!stored.isEmpty()) {
        auto settings = mainStore();
        settings->setValue("deviceName", stored);
    }
    startWindow(devices);
    QCOMPARE(window->index(), expected);
    QCOMPARE(window->made, 1);
    // The width stays 0 until the capture has opened, which happens some time after the controller
    // is made.
    QTRY_VERIFY_WITH_TIMEOUT(window->controller()->getFrameWidth() > 0, 20000);
    QCOMPARE(window->mode(), 0);
    QVERIFY(window->connected());
    // The marker is written when the search had to pick a device itself, and not when the stored
    // device was found.
    const bool markerExpected = stored != QLatin1String("Synthetic Camera");
    QCOMPARE(mainStore()->value("HD Camera/initiated").toBool(), markerExpected);
}

void MainWindowCameraTest::initiatedMarkerWrittenOnce()
{
    startWindow(twoDevices);
    QVERIFY(mainStore()->value("HD Camera/initiated").toBool());
    {
        auto settings = mainStore();
        // A value the window would not write itself, so a second write would be noticed.
        settings->setValue("HD Camera/initiated", QStringLiteral("kept"));
    }
    window->automaticallyDetectDevice();
    QTRY_VERIFY_WITH_TIMEOUT(window->made == 2 && !window->restartBusy(), 20000);
    QCOMPARE(mainStore()->value("HD Camera/initiated").toString(), QString("kept"));
    QCOMPARE(window->index(), 1);
    QCOMPARE(window->maxAlive, 1);
}

void MainWindowCameraTest::noHardwareAsksForTheDevice()
{
    setDevices(QByteArray());
    {
        auto settings = mainStore();
        // A device is stored but not present, so the search has to fall through to the question.
        settings->setValue("deviceName", "Synthetic Camera");
    }
    QString boxText;
    QStringList offered;
    answerNext<QMessageBox>([&](QMessageBox *box) {
        boxText = box->text();
        // Armed before the box is accepted, because the input dialog opens after the box has
        // closed and then holds up the caller.
        answerNext<QInputDialog>([&](QInputDialog *dialog) {
            offered = dialog->comboBoxItems();
            dialog->reject();
        });
        box->accept();
    });
    // Returns after both dialogs have been answered, so the two texts can be compared straight
    // away.
    window->detectSettingsDevice();
    QCOMPARE(boxText, QString("No VERIDAN video capture hardware found. Please select Input device."));
    // With no devices the list still has one entry, a line of text that matches no device.
    QCOMPARE(offered, QStringList{"No video capture hardware."});
    QTRY_VERIFY_WITH_TIMEOUT(!window->restartBusy(), 20000);
    QCOMPARE(window->index(), 0);
}

void MainWindowCameraTest::inputDevice_data()
{
    QTest::addColumn<QByteArray>("devices");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("storedName");

    // The first "A" is picked in the dialog, yet the index becomes 1, because the name is looked
    // up and the last equal one is taken.
    QTest::newRow("equal names, pick A") << QByteArray("A;A") << true << 1 << "A";
    // The index 1 was found at start and remains. Nothing is stored on cancel.
    QTest::newRow("cancel keeps the index") << QByteArray(twoDevices) << false << 1 << QString();
}

void MainWindowCameraTest::inputDevice()
{
    QFETCH(QByteArray, devices);
    QFETCH(bool, confirm);
    QFETCH(int, expected);
    QFETCH(QString, storedName);
    startWindow(twoDevices);
    const int before = window->made;
    // Replaced after the start, so the dialog lists this row's devices while the window still runs
    // on the old ones.
    setDevices(devices);
    answerNext<QInputDialog>([confirm](QInputDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QString("Input Device"));
        dialog->setTextValue(dialog->comboBoxItems().first());
        confirm ? dialog->accept() : dialog->reject();
    });
    window->chooseDevice();
    // The camera restarts after a cancelled dialog too, so both rows expect one more controller.
    QTRY_VERIFY_WITH_TIMEOUT(window->made == before + 1 && !window->restartBusy(), 20000);
    QCOMPARE(window->index(), expected);
    QCOMPARE(mainStore()->value("deviceName").toString(), storedName);
    QCOMPARE(window->maxAlive, 1);
}

void MainWindowCameraTest::changeResolutionNeedsAStoredWidth_data()
{
    QTest::addColumn<bool>("widthStored");
    QTest::newRow("width stored") << true;
    QTest::newRow("none stored") << false;
}

// Neither a missing stored width nor one equal to the wanted width may lead to a restart or to new
// entries in the store.
void MainWindowCameraTest::changeResolutionNeedsAStoredWidth()
{
    QFETCH(bool, widthStored);
    startWindow(twoDevices);
    QTRY_VERIFY_WITH_TIMEOUT(window->controller()->getFrameWidth() > 0, 20000);
    const int width = window->controller()->getFrameWidth();
    {
        // The controller stores the size it opened; that is the stored width here.
        auto settings = mainStore();
        // Takes away the whole group, so that any key found under it at the end was written by
        // changeResolution().
        settings->remove("Device");
        if (widthStored)
            settings->setValue("Device/Frame_Width", width);
    }
    window->changeResolution(widthStored ? width : 1920, 1080);
    // Time for an unwanted restart to show itself, as it would not happen within the call.
    QTest::qWait(300);
    QCOMPARE(window->made, 1);
    QVERIFY(!mainStore()->contains("Device/Frame_Height"));
    QVERIFY(!mainStore()->contains("Device/Device Name"));
}

void MainWindowCameraTest::captionFontFollowsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("1280") << 1280 << 10;
    QTest::newRow("1920") << 1920 << 16;
    QTest::newRow("3840") << 3840 << 28;
    // A width without a size of its own leaves the font alone, so the 13 set at the start of the
    // test remains.
    QTest::newRow("2592") << 2592 << 13;
}

void MainWindowCameraTest::captionFontFollowsTheWidth()
{
    QFETCH(int, width);
    QFETCH(int, pointSize);
    window->setCaptionSize(13);
    // No camera has been started here, so the font follows the width even when no restart comes of
    // the call.
    window->changeResolution(width, width * 9 / 16);
    QCOMPARE(window->captionSize(), pointSize);
}

void MainWindowCameraTest::deviceResolutionRestartsOnce()
{
    // This device lists three sizes under one format, which makes its resolution selectable.
    const QByteArray hd = "XI100DUSB-HDMI Video,formats=YUYV:3840x2160/1920x1080/1280x720,size=1920x1080";
    {
        // The stored size is asked for at open, which makes the device list its sizes.
        auto settings = mainStore();
        settings->setValue("Device/Device Name", "XI100DUSB-HDMI Video");
        settings->setValue("Device/Frame_Width", 1920);
        settings->setValue("Device/Frame_Height", 1080);
    }
    startWindow(hd);
    QTRY_VERIFY_WITH_TIMEOUT(window->controller()->getFrameWidth() > 0, 20000);
    QVERIFY(window->controller()->hasSelectableResolution());
    // Choice 2 is 1280x720, the size expected in the store and from the new controller below.
    window->resolutionAnswer = 2;
    // trigger() does nothing on a disabled action, so it is enabled by hand.
    window->form()->actionCamera_Pin->setEnabled(true);
    window->form()->actionCamera_Pin->trigger();
    QCOMPARE(window->resolutionAsked, 1);
    QTRY_VERIFY_WITH_TIMEOUT(window->made == 2 && !window->restartBusy(), 20000);
    auto settings = mainStore();
    QCOMPARE(settings->value("Device/Device Name").toString(), QString("XI100DUSB-HDMI Video"));
    QCOMPARE(settings->value("Device/Frame_Width").toInt(), 1280);
    QCOMPARE(settings->value("Device/Frame_Height").toInt(), 720);
    // The new controller reads the stored size when it opens, which takes a moment after the
    // restart itself.
    QTRY_COMPARE_WITH_TIMEOUT(window->controller()->getFrameWidth(), 1280, 20000);
    QCOMPARE(window->controller()->getFrameHeight(), 720);
    QCOMPARE(window->maxAlive, 1);

    // A cancelled choice does nothing.
    window->resolutionAnswer = -1;
    window->videoPin();
    QTest::qWait(300);
    QCOMPARE(window->made, 2);
}

void MainWindowCameraTest::videoPinWithoutSelectableResolution()
{
    {
        // Asked for a size at open, so the device's sizes are looked at afresh.
        auto settings = mainStore();
        settings->setValue("Device/Device Name", "Synthetic Camera");
        settings->setValue("Device/Frame_Width", 640);
        settings->setValue("Device/Frame_Height", 480);
    }
    // A single listed size leaves nothing to select, in contrast to the device of the previous
    // test.
    startWindow("Synthetic Camera,formats=YUYV:640x480");
    QTRY_VERIFY_WITH_TIMEOUT(window->controller()->getFrameWidth() > 0, 20000);
    QVERIFY(!window->controller()->hasSelectableResolution());
    window->videoPin();
    QCOMPARE(window->resolutionAsked, 0);
    // Finding nothing to select also switches the action off, so the user cannot ask again in
    // vain.
    QVERIFY(!window->form()->actionCamera_Pin->isEnabled());

    // A maker camera goes to its own "Camera Resolution" dialog: Cancel restarts nothing,
    // OK stores the size and restarts once.
    window->setDevice(QStringLiteral("Orvane 5MP Cam"));
    // The part below relies on this name being taken for a USB camera; otherwise it would test the
    // other branch.
    QVERIFY(isUsbCameraName(QStringLiteral("Orvane 5MP Cam")));
    answerNext<DEZResolution>([](DEZResolution *dialog) {
        // The buttons are found by object name, so renaming them in the dialog would break this
        // test.
        dialog->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    });
    window->videoPin();
    QTest::qWait(300);
    QCOMPARE(window->made, 1);
    // The maker's dialog goes past chooseDeviceResolution(), so the count of questions does not
    // move.
    QCOMPARE(window->resolutionAsked, 0);
    answerNext<DEZResolution>([](DEZResolution *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Camera Resolution"));
        dialog->findChild<QRadioButton *>(QStringLiteral("res640"))->setChecked(true);
        dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    window->videoPin();
    QTRY_VERIFY_WITH_TIMEOUT(window->made == 2 && !window->restartBusy(), 20000);
    QCOMPARE(mainStore()->value("Device/Frame_Width").toInt(), 640);

    // During a detection nothing happens.
    window->setDetecting(true);
    // Back to a device that is not a USB camera, so a question would be counted in resolutionAsked
    // and no real dialog could open.
    window->setDevice(QStringLiteral("Synthetic Camera"));
    window->videoPin();
    QCOMPARE(window->resolutionAsked, 0);
}

void MainWindowCameraTest::detectionRefusedWithOverlayOrDuringDetection()
{
    QWidget overlay;
    overlay.show();
    // The probe reports an open overlay while this widget is visible, which is enough to refuse
    // both ways of detecting.
    window->overlay = &overlay;
    window->automaticallyDetectDevice();
    window->detectSettingsDevice();
    QTest::qWait(400);
    QCOMPARE(window->made, 0);

    // The overlay is taken away first, so the second refusal can come only from the detection
    // flag.
    window->overlay = nullptr;
    window->setDetecting(true);
    window->automaticallyDetectDevice();
    QTest::qWait(400);
    QCOMPARE(window->made, 0);
}

void MainWindowCameraTest::lostSignal_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("box");
    QTest::newRow("maker USB camera") << "Orvane 5MP Cam" << true;
    QTest::newRow("other device") << "Synthetic Camera" << false;
}

void MainWindowCameraTest::lostSignal()
{
    QFETCH(QString, device);
    QFETCH(bool, box);
    startWindow(twoDevices);
    // The name is changed after the start, so the running controller stays as it is while the
    // window treats the device as another kind.
    window->setDevice(device);
    bool shown = false;
    QString restoreText;
    if (box) {
        answerNext<QMessageBox>([&](QMessageBox *messageBox) {
            shown = true;
            QAbstractButton *restore = messageBox->buttons().value(0);
            restoreText = restore->text();
            // The Enter key of the number pad works as the shortcut of the button.
            QCOMPARE(restore->shortcut(), QKeySequence(Qt::KeypadModifier | Qt::Key_Enter));
            restore->click();
        });
    }
    // The box opens and is answered inside this call, so its result can be checked on the next
    // line.
    emit window->controller()->cameraSignalFailed();
    QCOMPARE(shown, box);
    if (box)
        QCOMPARE(restoreText, QString("Restore"));
    // With or without the box, the lost signal leads to exactly one restart.
    QTRY_VERIFY_WITH_TIMEOUT(window->made == 2 && !window->restartBusy(), 20000);
    QCOMPARE(window->maxAlive, 1);
}

void MainWindowCameraTest::closingFailureRestartsWithTen()
{
    window->readSettings();
    startWindow(twoDevices);
    QString title;
    QString text;
    // Armed before the loop starts, since the box appears while exec() is running.
    answerNext<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    // The application's own loop, as at start-up; it also clears Qt's quit flag when it
    // ends, so later dialogs still run.
    QTimer::singleShot(0, window->controller(), [this] { emit window->controller()->cameraClosingFailure(); });
    // 10 is the exit code of an end that asks for a new start; the test below gets 0 for an end
    // the user wanted.
    QCOMPARE(QCoreApplication::exec(), 10);
    QCOMPARE(title, QString("System Error!"));
    QCOMPARE(text, QString("An unknown error has occurred. VERIDAN software will be restarted!"));
    // The device in use has been stored by now, so that the next start can find it again.
    QCOMPARE(mainStore()->value("deviceName").toString(), QString("XI100DUSB-HDMI Video"));
}

void MainWindowCameraTest::closingFailureWhileClosingEndsWithZero()
{
    startWindow(twoDevices);
    window->setClosing(true);
    bool boxShown = false;
    // No box should come, so the timer would go on running. The guarded pointer is null if it has
    // deleted itself after all, and deleting null does nothing.
    QPointer<QTimer> watcher = answerNext<QMessageBox>([&](QMessageBox *box) {
        boxShown = true;
        box->accept();
    });
    QTimer::singleShot(0, window->controller(), [this] { emit window->controller()->cameraClosingFailure(); });
    QCOMPARE(QCoreApplication::exec(), 0);
    // Ten ticks of the watcher, enough for a late box to be seen.
    QTest::qWait(200);
    // Deleted before the test ends, because its answer refers to a local variable.
    delete watcher;
    QVERIFY(!boxShown);
}

// Requests keep coming while earlier ones are being served. They have to be merged or put off
// until the running restart is done, without a second controller beside the first.
void MainWindowCameraTest::restartRequestsInsideTheWaitsKeepOneController()
{
    startWindow(twoDevices);
    // A restart request lands inside every wait and right after each controller is made.
    QTimer hammer;
    hammer.setInterval(50);
    int fired = 0;
    connect(&hammer, &QTimer::timeout, [&] {
        ++fired;
        window->restartCamera();
    });
    window->onControllerMade = [this] { window->restartCamera(); };
    hammer.start();
    window->restartCamera();
    // Thirty requests at 50 ms apart take at least a second and a half, time enough to fall into
    // the various waits.
    QTRY_VERIFY_WITH_TIMEOUT(fired >= 30, 30000);
    hammer.stop();
    // Both sources of requests are now quiet, which the next wait needs for the gate to come free.
    window->onControllerMade = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(!window->restartBusy() && window->controller(), 30000);
    QCOMPARE(window->maxAlive, 1);
    // How many requests are merged depends on timing, so only a lower bound can be checked: the
    // first controller and at least one restart.
    QVERIFY(window->made >= 2);
    QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 0, 20000);
}

// Calls the public camera commands while there is no controller, which they have to bear without
// using the null pointer.
void MainWindowCameraTest::callsInTheGapDoNotCrash()
{
    startWindow(twoDevices);
    // Inside the restart's waits there is no controller for a while.
    int gapCalls = 0;
    QTimer gap;
    gap.setInterval(30);
    connect(&gap, &QTimer::timeout, [&] {
        // Ticks that come while a controller exists are skipped, so the calls fall into the gap
        // alone.
        if (window->controller())
            return;
        ++gapCalls;
        window->playVideo();
        window->pauseVideo();
        window->videoPin();
        window->selectUhdResolution();
        window->videoProperties();
    });
    gap.start();
    window->restartCamera();
    // Exactly two controllers: the calls made in the gap must not start a restart of their own.
    QTRY_VERIFY_WITH_TIMEOUT(window->made == 2 && !window->restartBusy(), 20000);
    gap.stop();
    // Without this the test would also pass if the gap had been missed.
    QVERIFY(gapCalls > 0);
    QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 0, 20000);
    QVERIFY(window->connected());

    // While live, playVideo changes nothing; after a freeze it starts live video again.
    window->playVideo();
    QCOMPARE(window->made, 2);
    window->pauseVideo();
    // Mode 1 is the frozen picture and mode 0 the live one.
    QCOMPARE(window->mode(), 1);
    window->playVideo();
    QCOMPARE(window->mode(), 0);
}

void MainWindowCameraTest::actionsReachThisLayer_data()
{
    QTest::addColumn<QByteArray>("route");
    QTest::newRow("action Automatically Detect Device") << QByteArray("action");
    QTest::newRow("menu of another level") << QByteArray("menu");
    QTest::newRow("invoke by name") << QByteArray("invoke");
}

void MainWindowCameraTest::actionsReachThisLayer()
{
    QFETCH(QByteArray, route);
    // Used as its base class, the way other levels of the window hold it, so the calls must find
    // their way down to this layer.
    VeridanMainWindow *shell = window.get();
    if (route == "action") {
        window->form()->actionDetectDevice->trigger();
    } else if (route == "menu") {
        QMenu menu;
        // The menu holds the same action and not a copy, so triggering it there must have the same
        // effect.
        menu.addAction(window->form()->actionDetectDevice);
        menu.actions().first()->trigger();
    } else {
        // invokeMethod() finds the slot by its name at run time and returns false if there is
        // none, so a renamed slot fails here and not at compile time.
        QVERIFY(QMetaObject::invokeMethod(shell, "automaticallyDetectDevice"));
    }
    // One controller in total, so a route that is connected twice would not pass unnoticed as long
    // as it made a second one.
    QTRY_VERIFY_WITH_TIMEOUT(window->made == 1 && !window->restartBusy(), 20000);
    QCOMPARE(window->index(), 1);

    // Freeze and live through the shell's slots.
    QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 0, 20000);
    QVERIFY(QMetaObject::invokeMethod(shell, "pauseVideo"));
    QCOMPARE(window->mode(), 1);
    window->form()->actionPlay->trigger();
    QCOMPARE(window->mode(), 0);
}

void MainWindowCameraTest::splashIsBuiltHidden()
{
    QVERIFY(window->splash());
    // Fetching the splash screen must not put it on screen, since it is modal for the whole
    // application and would block the windows behind it.
    QVERIFY(!window->splash()->isVisible());
    QCOMPARE(window->splash()->pixmap().size(), QSize(420, 300));
    QCOMPARE(window->splash()->windowModality(), Qt::ApplicationModal);
}

void MainWindowCameraTest::serialCameraButtonsFollowTheDevice_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<bool>("shown");
    QTest::newRow("maker USB camera") << QByteArray("Orvane 5MP Cam") << false;
    QTest::newRow("generic UVC camera") << QByteArray("General - UVC") << false;
    // Of the three kinds, only a capture device shows the two side menu buttons.
    QTest::newRow("capture device") << QByteArray("XI100DUSB-HDMI Video") << true;
}

void MainWindowCameraTest::serialCameraButtonsFollowTheDevice()
{
    QFETCH(QByteArray, device);
    QFETCH(bool, shown);
    startWindow(device);
    // Makes sure that detection has taken this row's device before the buttons are judged by it.
    QCOMPARE(window->device(), QString::fromUtf8(device));
    // isHidden() looks at the button's own state. The window is not shown in this test, so
    // isVisible() would be false for both kinds.
    QCOMPARE(!window->sideMenuButton("cameraControls")->isHidden(), shown);
    QCOMPARE(!window->sideMenuButton("distortionCorrection")->isHidden(), shown);
}

QTEST_MAIN(MainWindowCameraTest)
#include "tst_mainwindowcamera.moc"
