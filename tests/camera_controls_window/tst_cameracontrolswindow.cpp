/*
 * Drives the main window through finding, using and leaving a serial camera, with a simulator in
 * place of the hardware. A test usually makes the window, presses the camera button with the right
 * mouse button or calls cameraSettings, and then lets the QTRY macros run the event loop until the
 * search ends. ProbeWindow exposes the window's state and counts the controls it makes, which is
 * how the tests tell a reused control from a new one. A simulator or synthetic device has to be
 * set up before the window starts looking, and cleanup takes the window down before the simulator.
 */
#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Camera/CameraControls.h"
#include "Camera/Presets.h"
#include "Camera/VeridanCameraControls.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Platform/Serial/SerialDeviceMap.h"
#include "Platform/Serial/SerialPortEnumerator.h"
#include "ListedCameraSimulator.h"
#include "ModalDialogs.h"
#include "TestSupport.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Counts the requests for the picture adjustment window instead of opening it: the window
// is modal and would wait for a press.
class AdjustmentCountingController : public VeridanVideoHandler
{
public:
    int adjustmentRequests = 0;
    void showAdjustment(const QString &) override { ++adjustmentRequests; }
};

// Unlike a stub, this window builds the real camera control; it only counts the calls and opens
// protected members to the tests.
class ProbeWindow : public MainWindowCameraControls
{
public:
    int made = 0;
    CameraControls *control() const { return cameraControls; }
    bool connectedMode() const { return cameraSettingsMode; }
    FullVersionMenu *menu() const { return sideMenu.get(); }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    QSplashScreen *splash() { return searchSplash(); }
    // Sets the flag directly, so a test can have focus stacking own the control without starting a
    // stacking run.
    void setFocusStackingMode(bool on) { focusStackingMode = on; }
    int mode() const { return viewMode; }
    // Needs both a connected camera and view mode 0, so pausing the video is enough to make it
    // false.
    bool live() const { return cameraConnected && viewMode == 0; }
    AdjustmentCountingController *controller() const
    {
        // The cast holds because createCaptureController below makes no other type. Before the
        // controller exists this gives null, so callers that may come early test it first.
        return static_cast<AdjustmentCountingController *>(captureController);
    }

protected:
    VeridanVideoHandler *createCaptureController() override { return new AdjustmentCountingController; }
    CameraControls *createCameraControls(QAbstractButton *lensCorrectionButton) override
    {
        // Counted before the base class does the work, so an attempt is recorded whatever becomes
        // of the control later.
        ++made;
        return MainWindowCameraControls::createCameraControls(lensCorrectionButton);
    }
};

// Takes the place of the real launcher, so no help viewer opens. It reports success for any topic,
// which means that a recorded request does not prove that the topic exists.
class RecordingHelp : public HelpLauncher
{
public:
    QStringList requests;
    bool openTopic(const QString &helpFile, const QString &topic) override
    {
        requests << helpFile + QLatin1Char('|') + topic;
        return true;
    }
};

bool sentZoomInquiry(const CameraSimulator &camera)
{
    // Looks only at what the window's side sent, and searches within each entry, so the inquiry is
    // found even when other bytes surround it.
    for (const CameraSimulator::LogEntry &entry : camera.log()) {
        if (entry.fromClient && entry.bytes.contains(QByteArray::fromHex("81090447ff")))
            return true;
    }
    return false;
}

void rightPress(QWidget *button)
{
    // Sends the press without a release: connecting and disconnecting have to react to the press
    // alone.
    QTest::mousePress(button, Qt::RightButton);
}

} // namespace

class CameraControlsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectsToTheSimulatedCamera();
    void noCameraAnsweredNo();
    void secondPressDuringTheWaitIsDeferred();
    void helpOpensTheCameraTopic();
    void disconnectRefusedAfterAResolutionChange();
    void focusStackingKeepsItsControl();
    void usbCameraShowsTheAdjustmentWhileLive();

private:
    void makeWindow();
    void connectToTheSimulator();

    std::unique_ptr<ListedCameraSimulator> simulator;
    std::unique_ptr<ProbeWindow> window;
    // Installed by address for the whole run, so it has to be a member that outlives each window.
    RecordingHelp help;
};

void CameraControlsWindowTest::initTestCase()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    HelpLauncher::install(&help);
}

void CameraControlsWindowTest::init()
{
    // The temporary pointer is destroyed at the end of the statement, and a QSettings writes its
    // pending changes when destroyed. The store is therefore cleared before a window reads it.
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->clear();
    help.requests.clear();
    // Set again for each test because cleanup removes the variable.
    qputenv(SerialPortEnumerator::portsVariable, QByteArray());
}

// The window goes first, together with its deferred deletions, so that nothing in it still talks
// to the simulator when that is destroyed.
void CameraControlsWindowTest::cleanup()
{
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    simulator.reset();
    qunsetenv(SerialPortEnumerator::portsVariable);
    qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
}

void CameraControlsWindowTest::makeWindow()
{
    window = std::make_unique<ProbeWindow>();
    window->readSettings();
    window->resize(1280, 800);
    window->show();
}

// For tests that start from a finished connection. The simulator has to exist before the press,
// since the press starts the search.
void CameraControlsWindowTest::connectToTheSimulator()
{
    simulator = std::make_unique<ListedCameraSimulator>(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    makeWindow();
    rightPress(window->menu()->cameraControlsButton);
    QTRY_VERIFY_WITH_TIMEOUT(window->connectedMode(), 30000);
}

// Repeats the steps of connectToTheSimulator instead of calling it, because the state between the
// press and the connection is checked too.
void CameraControlsWindowTest::connectsToTheSimulatedCamera()
{
    simulator = std::make_unique<ListedCameraSimulator>(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    makeWindow();
    TestSupport::MessageBoxWatcher messages(QMessageBox::Ok);
    ZaruzaveButtons *button = window->menu()->cameraControlsButton;
    QSignalSpy lensClicks(window->menu()->distortionCorrectionButton, &QAbstractButton::clicked);

    rightPress(button);
    // These checks run before the QTRY below processes further events, so they see the search
    // under way: control made, splash shown, button checked but disabled.
    QVERIFY(window->control());
    QVERIFY(window->splash()->isVisible());
    QVERIFY(button->isChecked());
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(window->connectedMode(), 30000);
    QVERIFY(!window->splash()->isVisible());
    QVERIFY(button->isEnabled());
    QCOMPARE(button->toolTip(), QString("Mouse Right Click: Disconnect\nMouse Left Click: Show Camera Controls Dialog"));
    // The panel must be the first item of the left column. For the presets any place in their
    // layout will do; indexOf gives -1 if they are missing.
    QCOMPARE(window->form()->verticalLayout_4->itemAt(0)->widget(), static_cast<QWidget *>(window->control()->panel));
    QVERIFY(window->form()->horizontalLayout->indexOf(window->control()->presets) >= 0);
    QVERIFY(window->form()->actionMeasurement_Display->isChecked());
    // The connection switches lens correction on; without live video there is nothing to
    // correct, so the button goes back to unchecked.
    QCOMPARE(lensClicks.size(), 1);
    QCOMPARE(lensClicks.first().first().toBool(), true);
    QVERIFY(!window->menu()->distortionCorrectionButton->isChecked());
    // The camera was found over the link and its zoom read back.
    QVERIFY(sentZoomInquiry(simulator->camera));
    QVERIFY(messages.seen.isEmpty());
    window->grab().save(TestSupport::outputFolder() + "/camera_controls.png");

    // The facade repeats its failure: one box, one disconnect.
    for (int repeat = 0; repeat < 3; ++repeat)
        emit window->control()->cameraSignalFailure();
    // Three signals must produce a single box.
    QCOMPARE(messages.seen,
             QStringList{"Camera Failure!|Camera failed to respond! Try reconnecting the serial port!"});
    // The disconnect has not happened yet when the signals return. It comes with later events,
    // hence the wait for the control to go.
    QVERIFY(window->connectedMode());
    QTRY_VERIFY_WITH_TIMEOUT(!window->control(), 5000);
    QVERIFY(!window->connectedMode());
    QVERIFY(!button->isChecked());
    QCOMPARE(button->toolTip(), QString("Camera Controls"));
    QVERIFY(!window->menu()->distortionCorrectionButton->isChecked());
    // Still the one click from the connection: disconnecting must not click the lens correction
    // button again. The count of made controls likewise shows that no new connection was tried.
    QCOMPARE(lensClicks.size(), 1);
    QCOMPARE(window->made, 1);
}

void CameraControlsWindowTest::noCameraAnsweredNo()
{
    makeWindow();
    TestSupport::MessageBoxWatcher messages(QMessageBox::No);
    ZaruzaveButtons *button = window->menu()->cameraControlsButton;
    // Taken before the press and compared at the end, to show that the failed search leaves no
    // panel behind in the column.
    const int leftColumn = window->form()->verticalLayout_4->count();
    rightPress(button);
    QTRY_COMPARE_WITH_TIMEOUT(messages.seen.size(), 1, 30000);
    QCOMPARE(messages.seen.first(),
             QString("No VERIDAN Camera!|No VERIDAN Camera Detected (K70/K50/P70/M48/HLZ). Do you want to open an "
                     "external camera properties window?"));
    // The box is already counted while the control is still being taken down, so its removal needs
    // a wait of its own.
    QTRY_VERIFY(!window->control());
    QVERIFY(!window->connectedMode());
    QVERIFY(!button->isChecked());
    QVERIFY(button->isEnabled());
    QVERIFY(!window->splash()->isVisible());
    QCOMPARE(window->form()->verticalLayout_4->count(), leftColumn);
    QVERIFY(!window->menu()->distortionCorrectionButton->isChecked());
}

void CameraControlsWindowTest::secondPressDuringTheWaitIsDeferred()
{
    makeWindow();
    TestSupport::MessageBoxWatcher messages(QMessageBox::No);
    ZaruzaveButtons *button = window->menu()->cameraControlsButton;
    // Arrives inside the first press's wait.
    QTimer::singleShot(20, window.get(), [button] { rightPress(button); });
    // The timer set above fires 20 ms into this press, while its search is still waiting. A count
    // of one afterwards means that the nested press made no second control.
    rightPress(button);
    QCOMPARE(window->made, 1);
    QTRY_COMPARE_WITH_TIMEOUT(messages.seen.size(), 1, 30000);
    QTRY_VERIFY(!window->control());
    // Checked again after the control is gone, because a deferred press could still start a new
    // search at that point.
    QCOMPARE(window->made, 1);
    QVERIFY(!button->isChecked());
}

void CameraControlsWindowTest::helpOpensTheCameraTopic()
{
    makeWindow();
    window->getCameraControlsHelp();
    QCOMPARE(help.requests, QStringList{"VeridanHelp|SettinguptheCameraandtheLens.htm"});
    // RecordingHelp accepts any name, so the topic is looked up separately to make sure that the
    // help really contains it.
    QVERIFY(!HelpLauncher::topicFile("VeridanHelp", "SettinguptheCameraandtheLens.htm").isEmpty());
}

// The control is resetting the camera to a new resolution: a disconnect would cut it off
// half-way, so it is refused and the button stays checked.
void CameraControlsWindowTest::disconnectRefusedAfterAResolutionChange()
{
    connectToTheSimulator();
    ZaruzaveButtons *button = window->menu()->cameraControlsButton;
    CameraControls *control = window->control();
    // Set by hand to stand for a reset in progress; no real change of resolution is made.
    control->resolutionChanged = true;
    rightPress(button);
    QVERIFY(window->connectedMode());
    // The same pointer, not just any control: a refused disconnect must not replace the control
    // either.
    QCOMPARE(window->control(), control);
    QVERIFY(button->isChecked());
    QCOMPARE(button->toolTip(), QString("Mouse Right Click: Disconnect\nMouse Left Click: Show Camera Controls Dialog"));

    // With the flag cleared, the same press goes through. The control is gone as soon as the press
    // returns, so no wait is used here.
    control->resolutionChanged = false;
    rightPress(button);
    QVERIFY(!window->connectedMode());
    QVERIFY(!window->control());
    QVERIFY(!button->isChecked());
}

// While focus stacking owns the control, leaving the camera settings keeps it, and
// entering them again reuses it without a new search.
void CameraControlsWindowTest::focusStackingKeepsItsControl()
{
    connectToTheSimulator();
    CameraControls *control = window->control();
    window->setFocusStackingMode(true);
    window->cameraSettings(false);
    QVERIFY(!window->connectedMode());
    QCOMPARE(window->control(), control);
    QVERIFY(!window->menu()->cameraControlsButton->isChecked());

    // Checked without a wait, because a kept control needs no search. The unchanged pointer, the
    // count of one and the hidden splash all confirm the reuse.
    window->cameraSettings(true);
    QVERIFY(window->connectedMode());
    QCOMPARE(window->control(), control);
    QCOMPARE(window->made, 1);
    QVERIFY(!window->splash()->isVisible());
    QVERIFY(window->menu()->cameraControlsButton->isChecked());

    // Once focus stacking gives up the control, leaving the settings removes it as usual, after
    // the event loop has run.
    window->setFocusStackingMode(false);
    window->cameraSettings(false);
    QTRY_VERIFY(!window->control());
}

// A USB camera has no serial control: the button stays unchecked and the picture
// adjustment window stands in for it, only while the video is live.
void CameraControlsWindowTest::usbCameraShowsTheAdjustmentWhileLive()
{
    // Has to be set before the window is made and initialized, so that the synthetic camera is
    // there when devices are listed.
    qputenv("VERIDAN_SYNTHETIC_DEVICES", "Orvane 2.0MP Camera,formats=YUYV:640x480");
    window = std::make_unique<ProbeWindow>();
    window->readSettings();
    window->initializeVeridanSoftware();
    // The controller may not exist yet on the first tries, so it is tested before live().
    QTRY_VERIFY_WITH_TIMEOUT(window->controller() && window->live(), 20000);
    ZaruzaveButtons *button = window->menu()->cameraControlsButton;

    window->cameraSettings(true);
    QVERIFY(!button->isChecked());
    QCOMPARE(window->made, 0);
    QVERIFY(!window->connectedMode());
    QCOMPARE(window->controller()->adjustmentRequests, 1);

    // Pausing ends the live state. The second call must then leave the count at 1, where the first
    // had raised it from 0.
    window->pauseVideo();
    QVERIFY(!window->live());
    window->cameraSettings(true);
    QVERIFY(!button->isChecked());
    QCOMPARE(window->made, 0);
    QCOMPARE(window->controller()->adjustmentRequests, 1);
}

QTEST_MAIN(CameraControlsWindowTest)
#include "tst_cameracontrolswindow.moc"
