// The camera session without a window: a synthetic camera started, restarted at another
// size and at a size it refuses, a simulated serial zoom camera connected, reset after a
// resolution change and let go, its preset bar filled, and the lock over keys and panel.
#include "CameraSimulator.h"
#include "ListedCameraSimulator.h"
#include "MainStore.h"

#include "App/CameraLock.h"
#include "Camera/CameraControls.h"
#include "Camera/Presets.h"
#include "Camera/VeridanCameraControls.h"
#include "App/ZaruzaveButtons.h"
#include "MainWindow/CameraSession.h"
#include "Video/VeridanVideoHandler.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {

// The tests play the part of the window: they list devices, create a controller, open the camera
// and start the frames, or connect a simulated serial camera and send it keys. Video devices come
// from an environment variable, serial ones from a ListedCameraSimulator. Settings pass through
// the main store, which the session and the tests both read and write, so init() empties it before
// each test. Much of the work finishes later in the event loop, which is why results are polled
// with a time limit.
void setDevices(const QByteArray &devices)
{
    // Devices are separated by semicolons, their options by commas. The variable belongs to the
    // process and keeps its value until it is set again, so it must be set before the session
    // lists or opens anything.
    qputenv("VERIDAN_SYNTHETIC_DEVICES", devices);
}

// Starts the device the way the window does: a controller, the device opened, frames on.
QSize start(CameraSession &session, int index = 0)
{
    // The index refers to this list, so listing comes before the controller and the opening.
    // Frames are asked for last, once the device is open.
    session.listDevices();
    VeridanVideoHandler *controller = session.createController(index);
    const QSize opened = session.openCamera(index);
    controller->startTracking();
    return opened;
}

// Stops and deletes the controller, as a restart does before the next start.
void stop(CameraSession &session)
{
    // The session lets go of the controller at once, but the object is deleted later. QPointer
    // turns null at that moment, so the wait ends only when the old controller is really gone and
    // a new start cannot overlap it.
    QPointer<VeridanVideoHandler> going = session.releaseController();
    QTRY_VERIFY_WITH_TIMEOUT(!going, 10000);
}

// The camera control of the session found its camera and the camera settings hold it.
bool connectSerial(CameraSession &session)
{
    CameraControls *controls = session.createCameraControls(nullptr);
    // The spy is attached before the event loop is first given time, so that an early update is
    // counted too.
    QSignalSpy updated(controls, &CameraControls::cameraControlsUpdated);
    if (!QTest::qWaitFor([&] { return updated.count() > 0; }, 20000))
        return false;
    // No window is there to switch this mode on, so the helper does it before asking whether the
    // camera is ready. Tests switch it off again before they drop the controls.
    session.cameraSettingsMode = true;
    return session.serialCameraReady();
}

} // namespace

class CameraSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsTheChosenDevice();
    void startChoice_data();
    void startChoice();
    void categoryMarkedOnce();
    void restartsAtAnotherSize();
    void refusedSizeKeepsTheOldOne();
    void serialCameraConnectsAndGoes_data();
    void serialCameraConnectsAndGoes();
    void lockCoversKeysAndPanel();
    void automatedPassStacksFrames();
    void serialRequestsTakeTurns();
};

// Leaves an empty store and two devices: one with three sizes that opens at 1280x720, one with a
// single size. A test that needs other devices calls setDevices() again.
void CameraSessionTest::init()
{
    auto store = TestSupport::mainStore();
    store->clear();
    store->sync();
    setDevices("Synthetic Camera,formats=YUYV:3840x2160/1920x1080/1280x720,size=1280x720;"
               "Other Camera,formats=YUYV:640x480");
}

void CameraSessionTest::cleanup()
{
    // Objects passed to deleteLater() wait for an event loop. Deleting them here keeps them from
    // living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CameraSessionTest::startsTheChosenDevice()
{
    CameraSession session;
    QCOMPARE(session.listDevices(), QStringList({"Synthetic Camera", "Other Camera"}));
    // -2 means that no device is stored, while picking an unknown name gives -1.
    QCOMPARE(session.storedDeviceIndex(), -2);
    QCOMPARE(session.pickDevice(QStringLiteral("Other Camera")), 1);
    // Picking a device also stores it, so the stored index now follows the choice.
    QCOMPARE(session.storedDeviceIndex(), 1);
    QCOMPARE(session.pickDevice(QStringLiteral("No such camera")), -1);

    QCOMPARE(start(session, 1), QSize(640, 480));
    QVERIFY(session.controller());
    // Opening alone does not prove that pictures arrive; the counter rises only once frames have
    // come through.
    QTRY_VERIFY_WITH_TIMEOUT(session.controller()->framesDelivered() > 0, 10000);
    // One size only: no choice of resolution.
    QVERIFY(!session.listsSeveralFrameSizes());
    QVERIFY(session.listedChoices().isEmpty());
    QVERIFY(!session.resolutionSelectable(QStringLiteral("Other Camera")));
    stop(session);
    QVERIFY(!session.controller());
}

// Each row gives the attached devices, the stored name and whether it counts, then the index, its
// source and whether the user is asked. An invalid QVariant means no name is stored.
void CameraSessionTest::startChoice_data()
{
    QTest::addColumn<QByteArray>("devices");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("preferStored");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("fromStore");
    QTest::addColumn<bool>("askUser");
    const QByteArray two = "Synthetic Camera;Other Camera";
    QTest::newRow("nothing stored") << two << QVariant() << true << 0 << false << false;
    QTest::newRow("stored and attached") << two << QVariant("Other Camera") << true << 1 << true << false;
    QTest::newRow("detection ignores the store") << two << QVariant("Other Camera") << false << 0 << false << false;
    // The stored one gone: the first device (the user picks only when there is none).
    QTest::newRow("stored, gone") << two << QVariant("Gone Camera") << true << 0 << false << false;
    // Equal names: the first one stored is found.
    QTest::newRow("equal names") << QByteArray("Twin;Twin") << QVariant("Twin") << true << 0 << true << false;
}

void CameraSessionTest::startChoice()
{
    QFETCH(QByteArray, devices);
    QFETCH(QVariant, stored);
    QFETCH(bool, preferStored);
    QFETCH(int, index);
    QFETCH(bool, fromStore);
    QFETCH(bool, askUser);
    setDevices(devices);
    if (stored.isValid())
        TestSupport::mainStore()->setValue(QStringLiteral("deviceName"), stored);
    CameraSession session;
    const CameraSession::StartChoice choice = session.startChoice(QString(), preferStored);
    QCOMPARE(choice.deviceIndex, index);
    QCOMPARE(choice.stored, fromStore);
    QCOMPARE(choice.askUser, askUser);
}

// Answers true only the first time for a name, because the mark is kept in the store under that
// name. Another category has its own mark and starts afresh.
void CameraSessionTest::categoryMarkedOnce()
{
    QVERIFY(CameraSession::markCategoryInitiated(QStringLiteral("HD Camera")));
    QVERIFY(!CameraSession::markCategoryInitiated(QStringLiteral("HD Camera")));
    QVERIFY(TestSupport::mainStore()->value(QStringLiteral("HD Camera/initiated")).toBool());
    QVERIFY(CameraSession::markCategoryInitiated(QStringLiteral("Capillaroscopy Clinic")));
}

void CameraSessionTest::restartsAtAnotherSize()
{
    CameraSession session;
    QCOMPARE(start(session), QSize(1280, 720));
    QVERIFY(session.listsSeveralFrameSizes());
    // Three flags, in line with the three sizes the device string offers.
    QCOMPARE(session.listedChoices(), QVector<bool>({true, true, true}));
    QVERIFY(session.resolutionSelectable(QStringLiteral("Synthetic Camera")));

    // The opening stored its size; another width asks for a restart.
    QVERIFY(!CameraSession::storeResolution(QStringLiteral("Synthetic Camera"), 1280, 720)
            || TestSupport::mainStore()->value("Device/Frame_Width").toInt() == 1280);
    QVERIFY(CameraSession::storeResolution(QStringLiteral("Synthetic Camera"), 1920, 1080));
    // True means that the stored size changed and a restart is due; storing the same size again
    // gives false.
    QVERIFY(!CameraSession::storeResolution(QStringLiteral("Synthetic Camera"), 1920, 1080));
    // Announces the wanted size and the one to fall back on. It has to come before the restart,
    // because the next opening is what gets checked against it.
    session.expectResolution(QSize(1920, 1080), QSize(1280, 720));
    QSignalSpy refused(&session, &CameraSession::resolutionRefused);
    stop(session);
    // The stored size now decides, not the 1280x720 that the device string names.
    QCOMPARE(start(session), QSize(1920, 1080));
    QCOMPARE(session.controller()->getFrameWidth(), 1920);
    QVERIFY(refused.isEmpty());
    stop(session);
}

void CameraSessionTest::refusedSizeKeepsTheOldOne()
{
    // The device lists 3840x2160 but refuses to open at it, so the choice looks valid until the
    // restart.
    setDevices("General - UVC,formats=YUYV:3840x2160/1920x1080/1280x720,size=1280x720,refuse=3840x2160");
    CameraSession session;
    QCOMPARE(start(session), QSize(1280, 720));
    QVERIFY(CameraSession::storeResolution(QStringLiteral("General - UVC"), 3840, 2160));
    session.expectResolution(QSize(3840, 2160), QSize(1280, 720));
    QSignalSpy refused(&session, &CameraSession::resolutionRefused);
    stop(session);
    // The refused size is not an opening failure: the camera comes up at the old size, and the
    // signal carries the wanted size first and the old one second.
    QCOMPARE(start(session), QSize(1280, 720));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().at(0).toSize(), QSize(3840, 2160));
    QCOMPARE(refused.first().at(1).toSize(), QSize(1280, 720));
    // The next start opens the old size as well.
    QCOMPARE(TestSupport::mainStore()->value("Device/Frame_Width").toInt(), 1280);
    QCOMPARE(TestSupport::mainStore()->value("Device/Frame_Height").toInt(), 720);
    // Checked once: the next opening checks nothing.
    stop(session);
    start(session);
    QCOMPARE(refused.count(), 1);
    stop(session);
}

// The second column decides whether the resolution step is run; the P70 row leaves it out.
void CameraSessionTest::serialCameraConnectsAndGoes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("resolutionChoice");
    QTest::newRow("P70") << "P70" << false;
    QTest::newRow("K50") << "K50" << true;
    QTest::newRow("K70") << "K70" << true;
}

void CameraSessionTest::serialCameraConnectsAndGoes()
{
    QFETCH(QString, model);
    QFETCH(bool, resolutionChoice);
    // Declared before the session, so the camera is there when the search starts and outlives the
    // session at the end of the test.
    ListedCameraSimulator simulator(model);
    CameraSession session;
    QVERIFY(!session.serialControlInUse());
    QVERIFY(connectSerial(session));
    QVERIFY(session.serialControlInUse());

    // A first connection shows every preset.
    session.fillPresetBarOnFirstConnection();
    for (ZaruzaveButtons *button : session.controls()->presets->presetButtons())
        QVERIFY(!button->isHidden());

    // Keys: zoom while held, auto focus flipped.
    const int zoom = simulator.camera.zoomPosition();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCOMPARE(session.zoomKey(&up, true, false), CameraSession::Outcome::Done);
    // The command travels over the serial line, so the position is polled until it passes the
    // value noted before the key press.
    QTRY_VERIFY_WITH_TIMEOUT(simulator.camera.zoomPosition() > zoom, 10000);
    QKeyEvent upReleased(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    // The release has to be passed on as well, since zooming goes on for as long as the key is
    // held.
    QCOMPARE(session.zoomKey(&upReleased, false, false), CameraSession::Outcome::Done);
    const bool autoFocus = simulator.camera.autoFocus();
    QCOMPARE(session.toggleAutoFocus(), CameraSession::Outcome::Done);
    QTRY_COMPARE_WITH_TIMEOUT(simulator.camera.autoFocus(), !autoFocus, 10000);

    if (resolutionChoice) {
        session.controls()->setCameraResolution(1);
        QVERIFY(session.resettingAfterResolutionChange());
        // The session stays in its resetting state until this call ends it. Auto focus must then
        // be on, whichever way the toggle above left it.
        session.resetAfterResolutionChange();
        QVERIFY(!session.resettingAfterResolutionChange());
        QTRY_VERIFY_WITH_TIMEOUT(simulator.camera.autoFocus(), 10000);
    }

    // Kept aside because the session forgets its controls at once, while the object itself is
    // deleted later.
    QPointer<CameraControls> controls = session.controls();
    session.cameraSettingsMode = false;
    session.dropCameraControls(nullptr);
    QVERIFY(!session.controls());
    QTRY_VERIFY_WITH_TIMEOUT(!controls, 10000);
    // Without a camera the key is ignored, which is a different answer from the one a closed lock
    // gives.
    QCOMPARE(session.toggleAutoFocus(), CameraSession::Outcome::Ignored);
}

void CameraSessionTest::lockCoversKeysAndPanel()
{
    ListedCameraSimulator simulator(QStringLiteral("K50"));
    CameraSession session;
    QVERIFY(connectSerial(session));
    CameraLock::store(QStringLiteral("secret"));
    // The lock counts as closed with a password stored and this setting on. Turning the setting
    // off later opens it while the password stays.
    TestSupport::mainStore()->setValue(QStringLiteral("CCCP"), true);
    QVERIFY(CameraSession::lockClosed());
    // Brings the state of the lock to the buttons, sliders and tool tips of the panel. The test
    // calls it after each change of the setting.
    session.applyLock();

    auto *zoomIn = session.controls()->panel->findChild<QAbstractButton *>(QStringLiteral("incrZoom"));
    auto *autoFocusSwitch = session.controls()->panel->findChild<QSlider *>(QStringLiteral("autoFocus"));
    QVERIFY(zoomIn && autoFocusSwitch);
    const QString toolTip = QStringLiteral("Zoom In [UP]");
    QVERIFY(!zoomIn->isEnabled());
    QVERIFY(zoomIn->toolTip().startsWith(QStringLiteral("Locked")));
    QVERIFY(!autoFocusSwitch->isEnabled());
    for (ZaruzaveButtons *button : session.controls()->presets->presetButtons())
        QVERIFY(!button->isEnabled());

    const int zoom = simulator.camera.zoomPosition();
    const bool autoFocus = simulator.camera.autoFocus();
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCOMPARE(session.zoomKey(&up, true, false), CameraSession::Outcome::Locked);
    QCOMPARE(session.toggleAutoFocus(), CameraSession::Outcome::Locked);
    QCOMPARE(session.stepFocus(true), CameraSession::Outcome::Locked);
    // Gives a command that slipped through time to reach the camera. Without the wait, the
    // unchanged values below would prove nothing.
    QTest::qWait(300);
    QCOMPARE(simulator.camera.zoomPosition(), zoom);
    QCOMPARE(simulator.camera.autoFocus(), autoFocus);

    // Opened again, everything is the user's as before.
    TestSupport::mainStore()->setValue(QStringLiteral("CCCP"), false);
    session.applyLock();
    QVERIFY(zoomIn->isEnabled());
    // The locked text replaced the tool tip, so opening the lock must bring the old text back and
    // not only enable the button.
    QCOMPARE(zoomIn->toolTip(), toolTip);
    QVERIFY(autoFocusSwitch->isEnabled());
    QCOMPARE(session.toggleAutoFocus(), CameraSession::Outcome::Done);
    QTRY_COMPARE_WITH_TIMEOUT(simulator.camera.autoFocus(), !autoFocus, 10000);
    session.cameraSettingsMode = false;
    session.dropCameraControls(nullptr);
}

// Follows one pass from start to end: frames are refused before it begins, collected while it is
// active and refused again once it has ended.
void CameraSessionTest::automatedPassStacksFrames()
{
    CameraSession session;
    QImage first(320, 240, QImage::Format_RGB32);
    first.fill(Qt::gray);
    QImage second = first.copy();
    second.fill(Qt::darkGray);
    // Outside a pass nothing is stacked.
    QVERIFY(!session.addStackingFrame(first));

    TestSupport::mainStore()->setValue(QStringLiteral("Save Processed Images in Auto FocusStacking"), true);
    session.beginAutomatedPass();
    QVERIFY(session.automatedStackingActive);
    // The first frame comes before the setting is read: it is never saved.
    QVERIFY(!session.saveStackingFrames);
    QVERIFY(session.addStackingFrame(first));
    // The setting was already on when the pass began, yet saving starts only with this call.
    session.readFrameSaving();
    QVERIFY(session.saveStackingFrames);
    // One frame makes no stack; a result exists only from the second accepted frame on.
    QVERIFY(!session.stackHasResult());
    QVERIFY(session.stackedPicture(false).isNull());
    // A null picture is turned away and does not count as the second frame.
    QVERIFY(!session.addStackingFrame(QImage()));
    QVERIFY(session.addStackingFrame(second));
    QVERIFY(session.stackHasResult());
    const QImage stacked = session.stackedPicture(true);
    QCOMPARE(stacked.size(), first.size());

    session.endAutomatedPass();
    QVERIFY(!session.automatedStackingActive);
    QVERIFY(!session.saveStackingFrames);
    // Ending the pass drops the engine with its frames, so nothing carries over into a later pass.
    QVERIFY(!session.stackingEngine);
    QVERIFY(!session.addStackingFrame(first));
}

void CameraSessionTest::serialRequestsTakeTurns()
{
    using Request = CameraSession::SerialRequest;
    CameraSession session;
    QVector<Request> ran;
    // Declared before it is assigned so that the lambda can capture it by reference and pass
    // itself on to the nested requests.
    std::function<void(Request)> run;
    run = [&](Request request) {
        ran << request;
        QVERIFY(session.serialRequestRunning());
        // Two requests arrive during the first: the last one runs after it, once.
        if (request == Request::Connect) {
            // A request made while another runs only waits, and a newer one takes its place:
            // Disconnect is replaced by DisconnectAll before it has run, so the list ends up as
            // Connect, DisconnectAll.
            session.serialRequest(Request::Disconnect, run);
            session.serialRequest(Request::DisconnectAll, run);
        }
    };
    session.serialRequest(Request::Connect, run);
    QCOMPARE(ran, QVector<Request>({Request::Connect, Request::DisconnectAll}));
    // The running mark is cleared only after the waiting request has been served too.
    QVERIFY(!session.serialRequestRunning());
}

QTEST_MAIN(CameraSessionTest)
#include "tst_camerasession.moc"
