// Focus stacking in the main window: the mode, and the automated pass in which the serial
// camera steps its focus and the frames on screen are stacked, shown and saved. Frames
// come from a synthetic capture device; the serial camera is a simulated P70 on a
// pseudo-terminal or a control that finds a P70 without any port behind it.
#include "App/VeridanCustom.h"
#include "Camera/CameraControls.h"
#include "Camera/DefaultValueSlider.h"
#include "Gallery/FocusStackingWidget.h"
#include "Gallery/PicturesWidget.h"
#include "Imaging/FocusStackingEngine.h"
#include "MainStore.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Platform/Serial/SerialPortEnumerator.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/VeridanVideoHandler.h"

#include "FileSizeLimit.h"
#include "ListedCameraSimulator.h"
#include "ModalDialogs.h"
#include "PortlessCamera.h"
#include "ProgramOutput.h"
#include "SimulatorCommands.h"
#include "TestSupport.h"

#include "ui_CameraControl.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <opencv2/core.hpp>

#include <memory>

namespace {

using TestSupport::mainStore;

// Opens the window's protected state to the tests and counts the calls of three virtual methods.
// The overrides pass each call on to the base class, so the window behaves as usual; the one
// exception is the camera control, which is built around a PortlessCamera when the constructor's
// flag is set.
class ProbeWindow : public MainWindowCameraControls
{
public:
    explicit ProbeWindow(bool portlessCamera) : portlessCamera(portlessCamera) {}

    // Calls of createCameraControls, counted on entry. A count of 0 proves that the window did not
    // even ask for a camera control, which a null control() alone would not show.
    int made = 0;
    // Steps that reached the window, not frames that went into the stack: the count rises before
    // the base class decides whether to take the frame.
    int grabs = 0;
    int uhdChecks = 0;
    // Read at the moment the control is created, so a test that wants another camera type has to
    // set it before the focus stacking button is clicked.
    int portlessType = 1;
    // Gives 0 outside live view, so that a wait for a certain height cannot be met by a height
    // left over from before the view changed.
    int liveHeight() const { return viewMode == 0 ? frameHeight : 0; }
    CameraControls *control() const { return cameraControls; }
    bool stackingMode() const { return focusStackingMode; }
    bool passRunning() const { return automatedStackingActive; }
    bool hasEngine() const { return stackingEngine != nullptr; }
    bool live() const { return captureController && cameraConnected && viewMode == 0; }
    // Stricter than live(): the camera can be connected in live view while no frame has been drawn
    // yet, and this asks for the picture itself.
    bool frameOnScreen() const { return liveView && !liveView->getFreezedImage().isNull(); }
    FullVersionMenu *menu() const { return sideMenu.get(); }
    // Null while the window has no stacking panel, for instance after the mode was left, so tests
    // check it before reading its buttons.
    FocusStackingWidget *panel() const { return stackingPanel(); }
    QImage shownPicture() const { return stillPicture(); }
    int shownMode() const { return viewMode; }
    void useFolder(const QString &folder)
    {
        setSourcePath(folder);
        // Without a folder tree (the window not started) the path is taken as it is.
        sourceFolder = folder;
    }
    // Gives the scene a unit and a calibration, so that the picture saved at the end of a pass has
    // a unit to carry in its comment.
    void useMillimetres()
    {
        sceneData.unit = QStringLiteral("mm");
        sceneData.calibration = 0.01;
        sceneData.calibrated = true;
    }
    // The finish of a pass over two given frames, as the camera's completion signal runs it.
    void finishPassOver(const cv::Mat &first, const cv::Mat &second)
    {
        // Sets by hand what a started pass would have set. Both flags and the engine must be there
        // before the call below, because a completion that finds no pass running changes nothing,
        // as autoTwiceCancels checks.
        focusStackingMode = true;
        automatedStackingActive = true;
        stackingEngine = std::make_unique<FocusStackingEngine>();
        stackingEngine->addImage(first);
        stackingEngine->addImage(second);
        processAutomatedFocusStacking();
    }
    // A reference and not a copy, so that a test can replace the routines the window will call.
    LensOperations &lensRoutines() { return lensOperations; }

    void automateFocusStacking() override
    {
        // Counted before the base class runs, so a step that arrives after a cancel, or whose
        // frame cannot be saved, is counted as well.
        ++grabs;
        MainWindowCameraControls::automateFocusStacking();
    }
    void selectUhdResolution() override
    {
        MainWindowCameraControls::selectUhdResolution();
        // Counted after the base class has returned: a test that sees 1 here knows the decision
        // about the resolution has been carried through that call, and can then judge the capture
        // size.
        ++uhdChecks;
    }

protected:
    CameraControls *createCameraControls(QAbstractButton *lensCorrectionButton) override
    {
        ++made;
        // The portless control finds a camera of portlessType at once available to the test, with
        // no serial port involved; otherwise the window builds its usual control, which has to
        // find the simulator.
        if (portlessCamera)
            return new CameraControls(lensCorrectionButton, new PortlessCamera(portlessType));
        return MainWindowCameraControls::createCameraControls(lensCorrectionButton);
    }

private:
    bool portlessCamera;
};

// Sorted by name, which savedFramesAreNotListed relies on when it takes the last entry. Hidden
// files and other formats are left out, so temporaries and the PNG of failedFrameStopsThePass do
// not disturb the counts.
QStringList picturesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
}

using TestSupport::programOutput;

// "R B" of the pixel, 0 to 255, as ImageMagick reads it.
QString redBlueAt(const QString &convert, const QString &file, int x, int y)
{
    // Both %1 marks in the format below take this pixel term, for example p{80,45}. ImageMagick's
    // channel values run from 0 to 1, so they are multiplied by 255 and rounded by adding 0.5
    // before the cut to an integer: 0.9 gives 229.5, then 230.
    const QString at = QStringLiteral("p{%1,%2}").arg(x).arg(y);
    return programOutput(convert, {file, QStringLiteral("-format"),
                         QStringLiteral("%[fx:int(255*%1.r+0.5)] %[fx:int(255*%1.b+0.5)]").arg(at),
                         QStringLiteral("info:")});
}

// The timer's steps at once, as its ticks would run them, until the series ends.
int stepSeries(CameraControls *control)
{
    int steps = 0;
    // The control stops its timer at the end of the series, which ends the loop. The bound of 100
    // lies well above the longest series in these tests (25 grabs) and keeps a timer that stays
    // active from hanging the run. The window may handle the completion later, so callers wait for
    // passRunning() to turn false afterwards.
    while (control->focusStackingTimer->isActive() && steps < 100) {
        control->autoFocusStacking();
        ++steps;
    }
    return steps;
}

// QDir leaves out names that begin with a dot unless QDir::Hidden is given. An empty result after
// a failed save shows that no half-written file stayed behind.
QStringList hiddenTemporariesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".*.veridan-*")}, QDir::Files | QDir::Hidden);
}

} // namespace

// Qt Test runs init before and cleanup after each test function and each data row, so a row starts
// with an empty store and a new folder. Most tests write their settings first, then call
// startWindow, enterMode and clickAuto in that order, and drive the series with stepSeries.
class AutomatedFocusStackingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void passWithTheSimulatedCamera();
    void framesOfAPass_data();
    void framesOfAPass();
    void savedFramesAreNotListed();
    void autoTwiceCancels();
    void pausingLiveVideoCancels();
    void emptyFramesEndThePass();
    void usbCameraGetsNoCameraControl();
    void leavingTheModeLetsTheSeriesFinishUnseen();
    void unwritableFolderStillShowsTheResult();
    void failedFrameStopsThePass_data();
    void failedFrameStopsThePass();
    void lensRoutineAfterAPass_data();
    void lensRoutineAfterAPass();
    void uhdCaptureWithTheMode_data();
    void uhdCaptureWithTheMode();

private:
    void startWindow(bool portlessCamera, const QByteArray &devices);
    void enterMode();
    void clickAuto();

    // Stays null in the tests with a portless camera. Where it is used it has to exist before the
    // window looks for a camera and to outlive the window, which cleanup takes care of.
    std::unique_ptr<ListedCameraSimulator> simulator;
    std::unique_ptr<ProbeWindow> window;
    std::unique_ptr<QTemporaryDir> folder;
};

void AutomatedFocusStackingTest::initTestCase()
{
    // The tests destroy one window after another. By default the closing of the last one asks the
    // application to quit, while the tests that follow still need a running event loop.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void AutomatedFocusStackingTest::init()
{
    // Settings written by an earlier test would otherwise carry over, such as the stacking
    // quality, and change the number of frames.
    mainStore()->clear();
    qputenv(SerialPortEnumerator::portsVariable, QByteArray());
    folder = std::make_unique<QTemporaryDir>();
}

void AutomatedFocusStackingTest::cleanup()
{
    // The order matters: the window goes first, while the simulated camera it may be talking to
    // and the folder it saves to still exist.
    window.reset();
    // Objects released with deleteLater wait for the event loop, which does not run between here
    // and the next lines. Sending these events now destroys them before the simulator and the
    // folder go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    simulator.reset();
    qunsetenv(SerialPortEnumerator::portsVariable);
    qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
    // QTemporaryDir deletes the folder with its contents, so whatever a test wants to keep has to
    // be copied out before.
    folder.reset();
}

// devices empty: no capture device, so every frame on screen is empty.
void AutomatedFocusStackingTest::startWindow(bool portlessCamera, const QByteArray &devices)
{
    // Set before the window is built, so that it is in place whenever the window looks for
    // devices. With no devices given the variable stays unset, as cleanup left it.
    if (!devices.isEmpty())
        qputenv("VERIDAN_SYNTHETIC_DEVICES", devices);
    window = std::make_unique<ProbeWindow>(portlessCamera);
    // Settings a test needs at start-up have to be in the store before startWindow is called,
    // because they are read here.
    window->readSettings();
    window->resize(1280, 800);
    window->show();
    window->initializeVeridanSoftware();
    // From here on pictures go to the test's own temporary folder, where they can be counted.
    window->useFolder(folder->path());
    // Without a capture device the window cannot become live, so the wait would run to its limit
    // and fail.
    if (!devices.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(window->live(), 20000);
    // The side menu shows its buttons once the window has loaded.
    QTRY_VERIFY_WITH_TIMEOUT(window->menu()->focusStackingButton->isVisible(), 10000);
}

void AutomatedFocusStackingTest::enterMode()
{
    QTest::mouseClick(window->menu()->focusStackingButton, Qt::LeftButton);
    // The panel comes with the click itself, while the mode goes on later, once the camera control
    // is ready; hence a plain check here and a wait on the next line.
    QVERIFY(window->panel());
    QTRY_VERIFY_WITH_TIMEOUT(window->stackingMode(), 30000);
    // Auto is offered and the other button reads Manual when a serial camera is there. With a USB
    // camera Auto is hidden and the button reads Run, see usbCameraGetsNoCameraControl.
    QVERIFY(window->panel()->autoButton->isVisibleTo(window->panel()));
    QCOMPARE(window->panel()->manualButton->text(), QString("Manual"));
    // Lens correction goes on with the mode; these passes run without it.
    if (window->menu()->distortionCorrectionButton->isChecked())
        QTest::mouseClick(window->menu()->distortionCorrectionButton, Qt::LeftButton);
    QVERIFY(!window->menu()->distortionCorrectionButton->isChecked());
    CameraControls *control = window->control();
    // Autofocus goes off first, so that the focus set next is a fixed starting point. The series
    // has to come back to this 13600 at its end, which later checks compare.
    control->changeAutoFocus(0);
    control->changeFocusValue(13600);
    QCOMPARE(control->focusSlider->value(), 13600);
}

void AutomatedFocusStackingTest::clickAuto()
{
    // The same button starts and cancels: during a pass it reads Cancel, so a second call of this
    // helper stops the pass.
    QTest::mouseClick(window->panel()->autoButton, Qt::LeftButton);
}

// The whole road: the real window, live frames and the simulated camera's own timer.
void AutomatedFocusStackingTest::passWithTheSimulatedCamera()
{
    // Made before the window, so that the camera is already listed when the window's usual control
    // looks for one.
    simulator = std::make_unique<ListedCameraSimulator>(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    mainStore()->setValue(QStringLiteral("FSimageQuality"), 3);
    startWindow(false, "Synthetic Camera,formats=YUYV:1280x720");
    TestSupport::MessageBoxWatcher messages(QMessageBox::Ok);
    enterMode();
    // The slider has its value at once, but the command travels over the pseudo-terminal, so the
    // camera's own position has to be waited for.
    QTRY_COMPARE(simulator->camera.focusPosition(), 13600);
    QVERIFY(!simulator->camera.autoFocus());
    window->useMillimetres();
    // Live means the camera is on, not that its first frame is drawn: a pass started
    // before that stacks nothing (a 720p frame comes late on a slow or loaded machine).
    QTRY_VERIFY_WITH_TIMEOUT(window->frameOnScreen(), 20000 * TestSupport::sanitizerSlowdown());
    // Drops the commands sent while the mode was entered. The move to 13600 among them would
    // otherwise be counted as part of the pass below.
    simulator->camera.clearLog();

    clickAuto();
    QVERIFY(window->passRunning());
    QCOMPARE(window->panel()->autoButton->text(), QString("Cancel"));
    QVERIFY(!window->panel()->manualButton->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window->passRunning(), 30000);
    QCOMPARE(window->panel()->statusLabel->text(), QString("Processed!"));
    QCOMPARE(window->panel()->autoButton->text(), QString("Auto"));
    QVERIFY(messages.seen.isEmpty());

    // Six steps and two more towards the near end (the last ones held at the slider's
    // minimum), then back to where the focus was.
    const QVector<int> focus = SimulatorCommands::values(simulator->camera, QStringLiteral("focus"));
    // One command for each of the eight moves towards the near end and one for the return, nine in
    // all.
    QCOMPARE(focus.size(), 6 + 2 + 1);
    QVERIFY(focus.first() < 13600);
    // Each position must lie below the one before it; two equal ones pass only at 0. So 2000, 0, 0
    // is accepted and 2000, 2000 is not.
    for (int k = 1; k < 6 + 2; ++k)
        QVERIFY2(focus.at(k) <= focus.at(k - 1) && (focus.at(k) < focus.at(k - 1) || focus.at(k) == 0),
                 qPrintable(QString::number(focus.at(k))));
    QCOMPARE(focus.last(), 13600);
    // The first frame is taken when the pass starts, before the focus moves, and one more after
    // each of the eight moves: 1 + 8 = 9. The return to the start focus adds none.
    QCOMPARE(window->grabs, 6 + 3);

    QTRY_COMPARE(window->panel()->images().size(), 1);
    const QString result = window->panel()->images().first();
    QCOMPARE(QFileInfo(result).absolutePath(), QFileInfo(folder->path()).absoluteFilePath());
    QCOMPARE(picturesIn(folder->path()).size(), 1);
    // The copy outlives the temporary folder, for the tools below and for a look after the run. An
    // older copy is removed first because QFile::copy does not overwrite.
    const QString copy = TestSupport::outputFolder() + QStringLiteral("/automated_stack.jpg");
    QFile::remove(copy);
    QVERIFY(QFile::copy(result, copy));
    window->grab().save(TestSupport::outputFolder() + QStringLiteral("/focus_stacking_mode.png"));

    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    // A missing tool fails the test instead of skipping it, since the saved file could not be
    // checked without it.
    QVERIFY2(!identify.isEmpty() && !convert.isEmpty() && !exiftool.isEmpty(), "ImageMagick and exiftool");
    QCOMPARE(programOutput(identify, {QStringLiteral("-format"), QStringLiteral("%w %h"), copy}), QString("1280 720"));
    // Corner blocks of the synthetic frame: red at the top left, blue at the bottom left.
    const QStringList topLeft = redBlueAt(convert, copy, 80, 45).split(QLatin1Char(' '));
    // The sample points lie a sixteenth of the picture in from its edges: 80 of 1280 across, 45 of
    // 720 down, and 675 = 720 - 45 for the lower one. Red and blue are checked in both corners
    // because a swap of the two channels, easy to make between OpenCV's BGR and RGB, would turn
    // the corners round.
    const QStringList bottomLeft = redBlueAt(convert, copy, 80, 675).split(QLatin1Char(' '));
    // Two parts mean that the tool answered as expected; without this check the indexing below
    // could run past the list.
    QCOMPARE(topLeft.size(), 2);
    QCOMPARE(bottomLeft.size(), 2);
    QVERIFY2(topLeft[0].toInt() > 200 && topLeft[1].toInt() < 60, qPrintable(topLeft.join(' ')));
    QVERIFY2(bottomLeft[0].toInt() < 60 && bottomLeft[1].toInt() > 200, qPrintable(bottomLeft.join(' ')));
    // With -a exiftool prints repeated tags too, so the unit is found even if it is not in the
    // first comment of the file.
    const QString comments = programOutput(exiftool, {QStringLiteral("-a"), QStringLiteral("-Comment"), copy});
    QVERIFY2(comments.contains(QStringLiteral("Unit: mm")), qPrintable(comments));
}

// Quality 0 gives the longest series and 3 the shortest. The stored 7 is outside the known choices
// and has to count like 2, with 13 grabs.
void AutomatedFocusStackingTest::framesOfAPass_data()
{
    QTest::addColumn<QVariant>("quality");
    QTest::addColumn<int>("grabs");
    QTest::newRow("0 Ultra") << QVariant(0) << 25;
    QTest::newRow("1 High") << QVariant(1) << 19;
    QTest::newRow("2 Medium") << QVariant(2) << 13;
    QTest::newRow("3 Low") << QVariant(3) << 9;
    QTest::newRow("7 as Medium") << QVariant(7) << 13;
}

void AutomatedFocusStackingTest::framesOfAPass()
{
    QFETCH(QVariant, quality);
    QFETCH(int, grabs);
    mainStore()->setValue(QStringLiteral("FSimageQuality"), quality);
    startWindow(true, "Synthetic Camera,formats=YUYV:320x240");
    enterMode();
    clickAuto();
    stepSeries(window->control());
    QCOMPARE(window->grabs, grabs);
    // The last step stops the timer, but the window ends the pass when the completion reaches it,
    // which can be later.
    QTRY_VERIFY(!window->passRunning());
    QVERIFY(!window->hasEngine());
    QCOMPARE(window->panel()->statusLabel->text(), QString("Processed!"));
    QCOMPARE(window->panel()->progressBar->value(), 100);
    QCOMPARE(picturesIn(folder->path()).size(), 1);
    QCOMPARE(window->panel()->images().size(), 1);
    // The result takes the place of the live picture and keeps the size of the frames.
    QCOMPARE(window->shownPicture().size(), QSize(320, 240));
}

void AutomatedFocusStackingTest::savedFramesAreNotListed()
{
    mainStore()->setValue(QStringLiteral("FSimageQuality"), 3);
    mainStore()->setValue(QStringLiteral("Save Processed Images in Auto FocusStacking"), true);
    startWindow(true, "Synthetic Camera,formats=YUYV:320x240");
    enterMode();
    clickAuto();
    stepSeries(window->control());
    QTRY_VERIFY(!window->passRunning());
    // The first frame is taken before the setting is read.
    QCOMPARE(picturesIn(folder->path()).size(), 6 + 2 + 1);
    // The folder holds nine pictures here: nine grabs, less the first one that is not saved, plus
    // the result. The panel must list just the result.
    QCOMPARE(window->panel()->images().size(), 1);
    const QString listed = QFileInfo(window->panel()->images().first()).fileName();
    // The result's name sorts after those of the frames, so it is the last of the sorted list.
    QCOMPARE(picturesIn(folder->path()).last(), listed);
}

void AutomatedFocusStackingTest::autoTwiceCancels()
{
    mainStore()->setValue(QStringLiteral("FSimageQuality"), 3);
    startWindow(true, "Synthetic Camera,formats=YUYV:320x240");
    enterMode();
    clickAuto();
    // One step, so that the cancel below meets a pass that has already moved on from its first
    // frame.
    window->control()->autoFocusStacking();
    QVERIFY(window->passRunning());
    clickAuto();
    QVERIFY(!window->passRunning());
    QVERIFY(!window->hasEngine());
    QVERIFY(!window->control()->focusStackingTimer->isActive());
    FocusStackingWidget *panel = window->panel();
    QCOMPARE(panel->autoButton->text(), QString("Auto"));
    QVERIFY(panel->manualButton->isEnabled());
    QCOMPARE(panel->progressBar->value(), 0);
    QCOMPARE(panel->statusLabel->text(), QString());
    // A step or a completion that was already on its way changes nothing.
    window->automateFocusStacking();
    window->processAutomatedFocusStacking();
    QVERIFY(!window->hasEngine());
    QVERIFY(picturesIn(folder->path()).isEmpty());

    // And the next "Auto" starts a new pass.
    clickAuto();
    QVERIFY(window->passRunning());
    stepSeries(window->control());
    QTRY_VERIFY(!window->passRunning());
    // One picture in all: the result of the second pass, with nothing left from the cancelled one.
    QCOMPARE(picturesIn(folder->path()).size(), 1);
}

void AutomatedFocusStackingTest::pausingLiveVideoCancels()
{
    mainStore()->setValue(QStringLiteral("FSimageQuality"), 3);
    startWindow(true, "Synthetic Camera,formats=YUYV:320x240");
    enterMode();
    clickAuto();
    QVERIFY(window->passRunning());
    // The stack is built from the frames on screen, so a pause has to end the pass and also stop
    // the camera's series, not just the display.
    window->pauseVideo();
    QVERIFY(!window->passRunning());
    QVERIFY(!window->hasEngine());
    QVERIFY(!window->control()->focusStackingTimer->isActive());
    QCOMPARE(window->panel()->autoButton->text(), QString("Auto"));
}

// Every frame on screen was empty: nothing to stack, and the pass ends with the failure
// that waited for it.
void AutomatedFocusStackingTest::emptyFramesEndThePass()
{
    mainStore()->setValue(QStringLiteral("FSimageQuality"), 3);
    // Placed before the window starts, so that boxes shown during start-up are answered too. The
    // checks below look for one certain text and are not disturbed by such boxes.
    TestSupport::MessageBoxWatcher messages(QMessageBox::Ok);
    startWindow(true, QByteArray());
    enterMode();
    clickAuto();
    QVERIFY(window->passRunning());
    // The failure is raised in the middle of a pass. It must not show its message yet; the message
    // and the removal of the control follow once the pass has ended.
    emit window->control()->cameraSignalFailure();
    QVERIFY(messages.seen.filter(QStringLiteral("Camera Failure!")).isEmpty());
    stepSeries(window->control());
    QTRY_VERIFY(!window->passRunning());
    FocusStackingWidget *panel = window->panel();
    QCOMPARE(panel->statusLabel->text(), QString("Processing Failed!"));
    QVERIFY(panel->statusLabel->styleSheet().contains(QStringLiteral("red")));
    QCOMPARE(panel->autoButton->text(), QString("Auto"));
    QVERIFY(panel->manualButton->isEnabled());
    QVERIFY(!window->hasEngine());
    QVERIFY(picturesIn(folder->path()).isEmpty());
    QTRY_VERIFY(messages.seen.contains(
        QStringLiteral("Camera Failure!|Camera failed to respond! Try reconnecting the serial port!")));
    QTRY_VERIFY(!window->control());
}

void AutomatedFocusStackingTest::usbCameraGetsNoCameraControl()
{
    // The name of the capture device is what sets this test apart. The portless camera is asked
    // for all the same, so a control would find a camera if the window made one; that gives the
    // count of 0 below its meaning.
    startWindow(true, "Orvane 2.0MP Camera,formats=YUYV:320x240");
    // Clicked directly and not through enterMode, which waits for a mode that does not go on here.
    QTest::mouseClick(window->menu()->focusStackingButton, Qt::LeftButton);
    FocusStackingWidget *panel = window->panel();
    QVERIFY(panel);
    QVERIFY(panel->isVisibleTo(window.get()));
    QCOMPARE(window->made, 0);
    QVERIFY(!window->control());
    QVERIFY(!window->stackingMode());
    QVERIFY(!panel->autoButton->isVisibleTo(panel));
    QCOMPARE(panel->manualButton->text(), QString("Run"));
    QVERIFY(window->menu()->focusStackingButton->isEnabled());
    QVERIFY(window->menu()->cameraControlsButton->isEnabled());

    // Leaving takes the panel away again.
    QTest::mouseClick(window->menu()->focusStackingButton, Qt::LeftButton);
    QVERIFY(!window->panel());
    QVERIFY(!window->menu()->focusStackingButton->isChecked());
    QVERIFY(window->menu()->cameraControlsButton->isEnabled());
}

// The camera settings keep the camera control when the mode is left during a pass: its
// series runs to its end and back to its start focus, and nothing of it reaches the window.
void AutomatedFocusStackingTest::leavingTheModeLetsTheSeriesFinishUnseen()
{
    mainStore()->setValue(QStringLiteral("FSimageQuality"), 3);
    startWindow(true, "Synthetic Camera,formats=YUYV:320x240");
    // With the camera settings open the control has a second user, so leaving the stacking mode
    // does not remove it. The dialog is then hidden while the control stays.
    window->cameraSettings(true);
    QTRY_VERIFY_WITH_TIMEOUT(window->control() && window->control()->cameraConnected, 30000);
    QTRY_VERIFY(window->control()->dialog->isVisible());
    window->control()->hideCameraDialog();
    enterMode();
    CameraControls *control = window->control();
    clickAuto();
    QVERIFY(window->passRunning());
    const int grabsBefore = window->grabs;

    QTest::mouseClick(window->menu()->focusStackingButton, Qt::LeftButton);
    QVERIFY(!window->stackingMode());
    QVERIFY(!window->passRunning());
    QVERIFY(!window->hasEngine());
    // The same object, not a new one made in its place; the pointer is used for the rest of the
    // series.
    QCOMPARE(window->control(), control);
    QVERIFY(control->focusStackingTimer->isActive());
    // Listens to the control directly, because the window no longer shows whether the series came
    // to its end.
    QSignalSpy finished(control, &CameraControls::processAutomatedFocusStacking);
    stepSeries(control);
    QCOMPARE(control->focusSlider->value(), 13600);
    QTRY_COMPARE(finished.count(), 1);
    // The probe counts on entry, so an unchanged count means that the remaining steps did not
    // reach the window at all, not merely that it ignored them.
    QCOMPARE(window->grabs, grabsBefore);
    QVERIFY(picturesIn(folder->path()).isEmpty());
}

void AutomatedFocusStackingTest::unwritableFolderStillShowsTheResult()
{
    mainStore()->setValue(QStringLiteral("FSimageQuality"), 3);
    startWindow(true, "Synthetic Camera,formats=YUYV:320x240");
    enterMode();
    // A file where the folder should be: no write gets through, whoever runs the test.
    const QString blocked = folder->filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Changed after the mode is on, so that start-up and camera search run with a proper folder
    // and just the saving of the result fails.
    window->useFolder(blocked);
    TestSupport::MessageBoxWatcher messages(QMessageBox::Ok);
    clickAuto();
    stepSeries(window->control());
    QTRY_VERIFY(!window->passRunning());
    QTRY_COMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.first().startsWith(QStringLiteral("Failed to save the stacked picture!\n") + blocked + '/'),
             qPrintable(messages.texts.first()));
    QVERIFY(window->panel()->images().isEmpty());
    // Shown all the same, in its own colours: red top left, blue bottom left.
    QVERIFY(window->shownMode() != 0);
    const QImage shown = window->shownPicture();
    QCOMPARE(shown.size(), QSize(320, 240));
    // The same sixteenths as in the saved 720p picture: 20 of 320, 15 of 240, and 225 = 240 - 15.
    // This picture comes from memory, so its channel order is checked apart from that of a file.
    const QColor topLeft = shown.pixelColor(20, 15);
    const QColor bottomLeft = shown.pixelColor(20, 225);
    QVERIFY2(topLeft.red() > 200 && topLeft.blue() < 60, qPrintable(topLeft.name()));
    QVERIFY2(bottomLeft.red() < 60 && bottomLeft.blue() > 200, qPrintable(bottomLeft.name()));
}

// A frame that cannot be saved stops the pass with a message naming the file and the
// system's reason; frames saved before it and the folder's other files stay.
void AutomatedFocusStackingTest::failedFrameStopsThePass_data()
{
    // Two ways for a write to fail: at the path, before any data is written, or part of the way
    // through the data. The reasons are the system's own texts for ENOTDIR and EFBIG.
    QTest::addColumn<bool>("sizeLimited");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder is a file") << false << QStringLiteral("Not a directory");
    QTest::newRow("file size limit") << true << QStringLiteral("File too large");
}

void AutomatedFocusStackingTest::failedFrameStopsThePass()
{
    QFETCH(bool, sizeLimited);
    QFETCH(QString, reason);
    mainStore()->setValue(QStringLiteral("FSimageQuality"), 3);
    mainStore()->setValue(QStringLiteral("Save Processed Images in Auto FocusStacking"), true);
    startWindow(true, "Synthetic Camera,formats=YUYV:320x240");
    enterMode();
    const QString earlier = folder->filePath(QStringLiteral("earlier.png"));
    // Known contents, compared byte for byte at the end, show that a stopped pass leaves the
    // folder's other files alone.
    const QByteArray earlierBytes("a picture the user had before");
    {
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlierBytes), qint64(earlierBytes.size()));
    }
    QString target = folder->path();
    if (!sizeLimited) {
        // A file where the folder should be: no write gets through, whoever runs the test.
        target = folder->filePath(QStringLiteral("blocked"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        window->useFolder(target);
    }
    TestSupport::MessageBoxWatcher messages(QMessageBox::Ok);
    clickAuto();
    QVERIFY(window->passRunning());
    CameraControls *control = window->control();
    // Stays 0 with the blocked folder, where the very first save fails. With the size limit two
    // frames are saved before the limit is set, and they have to survive.
    int savedBefore = 0;
    std::unique_ptr<TestSupport::FileSizeLimit> limit;
    if (sizeLimited) {
        control->autoFocusStacking();
        control->autoFocusStacking();
        savedBefore = 2;
        const QStringList saved = picturesIn(folder->path());
        QCOMPARE(saved.size(), savedBefore);
        // Below what a saved frame took.
        const qint64 frameSize = QFileInfo(folder->filePath(saved.first())).size();
        // Makes sure that the half used as the limit below is still a sensible size. A frame of
        // 6000 bytes, for example, gives a limit of 3000, so that the next one fails part of the
        // way through.
        QVERIFY2(frameSize > 256, qPrintable(QString::number(frameSize)));
        limit = std::make_unique<TestSupport::FileSizeLimit>(rlim_t(frameSize / 2));
        QVERIFY(limit->active);
    }
    control->autoFocusStacking();
    // The limit holds for the whole process, so it is lifted right after the failing step, before
    // anything else has to write a file.
    limit.reset();

    QVERIFY(!window->passRunning());
    QVERIFY(!window->hasEngine());
    QVERIFY(!control->focusStackingTimer->isActive());
    FocusStackingWidget *panel = window->panel();
    QCOMPARE(panel->autoButton->text(), QString("Auto"));
    QVERIFY(panel->manualButton->isEnabled());
    QCOMPARE(panel->statusLabel->text(), QString("Processing Failed!"));
    QTRY_COMPARE(messages.texts.size(), 1);
    const QString text = messages.texts.first();
    QVERIFY2(text.startsWith(QStringLiteral("Failed to save a frame of the automated focus stacking!")), qPrintable(text));
    // The path stands on a line of its own and begins with the folder in use; the slash shows that
    // a file in it is named, not just the folder.
    QVERIFY2(text.contains(QLatin1Char('\n') + target + QLatin1Char('/')), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));

    // The camera's next step finds the pass stopped: nothing more is grabbed or written.
    const int grabs = window->grabs;
    // Calls the step by hand although the timer has stopped, like a tick that was already on its
    // way.
    control->autoFocusStacking();
    QCOMPARE(window->grabs, grabs);
    QCOMPARE(picturesIn(folder->path()).size(), savedBefore);
    QVERIFY(hiddenTemporariesIn(folder->path()).isEmpty());
    QFile kept(earlier);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), earlierBytes);
    QCOMPARE(messages.texts.size(), 1);

    // And a new pass can be started.
    clickAuto();
    // Starting works even with the blocked folder, because the first frame of a pass is not saved.
    QVERIFY(window->passRunning());
}

// The routine follows from the stored model together with the resolution and distance settings.
// Model 3 shows all four cases: distance 1 picks the 900 routine, the 2160 choice its counterpart,
// and both together a fourth one. The K70 resolution setting also decides for model 6. An unknown
// model such as 10 runs no routine. The last column is the flag the routine must receive.
void AutomatedFocusStackingTest::lensRoutineAfterAPass_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("k50Alt");
    QTest::addColumn<bool>("k70Alt");
    QTest::addColumn<int>("workingDistance");
    QTest::addColumn<QString>("routine");
    QTest::addColumn<bool>("flag");
    QTest::newRow("P70") << 1 << false << false << 1 << "P70lensCorrection" << true;
    QTest::newRow("K50") << 2 << false << false << 0 << "K50lensCorrection" << true;
    QTest::newRow("K50 other resolution") << 2 << true << false << 0 << "K50AltResLensCorrection" << true;
    QTest::newRow("K70") << 3 << false << false << 0 << "K70lensCorrection" << true;
    QTest::newRow("K70 900") << 3 << false << false << 1 << "K70900lensCorrection" << true;
    QTest::newRow("K70 2160") << 3 << false << true << 0 << "K702160PlensCorrection" << true;
    QTest::newRow("K70 900 2160") << 3 << false << true << 1 << "K70900AltResLensCorrection" << true;
    QTest::newRow("P75") << 4 << false << false << 0 << "P75lensCorrection" << true;
    QTest::newRow("HLZ-P") << 5 << false << false << 0 << "HLZPlensCorrection" << false;
    QTest::newRow("HLZ-K") << 6 << false << false << 0 << "HLZKlensCorrection" << false;
    QTest::newRow("HLZ-K other resolution") << 6 << false << true << 0 << "HLZKAltResLensCorrection" << false;
    QTest::newRow("HLZ-PX") << 7 << false << false << 0 << "HLZPXlensCorrection" << false;
    QTest::newRow("HLZ-KX") << 8 << false << false << 0 << "HLZKXlensCorrection" << false;
    QTest::newRow("M48") << 9 << false << false << 0 << "M48lensCorrection" << true;
    QTest::newRow("unknown") << 10 << false << false << 0 << "" << false;
}

void AutomatedFocusStackingTest::lensRoutineAfterAPass()
{
    QFETCH(int, model);
    QFETCH(bool, k50Alt);
    QFETCH(bool, k70Alt);
    QFETCH(int, workingDistance);
    QFETCH(QString, routine);
    QFETCH(bool, flag);
    mainStore()->setValue(QStringLiteral("Enable Lens Correction"), true);
    mainStore()->setValue(QStringLiteral("Camera Model"), model);
    mainStore()->setValue(QStringLiteral("K50CameraresVal"), k50Alt);
    mainStore()->setValue(QStringLiteral("K70CameraresVal"), k70Alt);
    mainStore()->setValue(QStringLiteral("MaxWorkingDistanceCamera"), workingDistance);
    TestSupport::MessageBoxWatcher messages(QMessageBox::Ok);
    // No window is shown and no capture started: the two frames are handed in directly, and the
    // model comes from the store and not from a camera.
    window = std::make_unique<ProbeWindow>(true);
    window->readSettings();
    window->initializeVeridanSoftware();
    window->useFolder(folder->path());
    QStringList ran;
    // Puts a recorder in place of every routine, so that a wrong choice shows up by name. The name
    // is captured by value because it changes with each turn of the loop, the list by reference so
    // that all recorders write to the same one. An entry starts with the routine's name and ends
    // with the flag as 1 or 0.
    for (auto entry = window->lensRoutines().begin(); entry != window->lensRoutines().end(); ++entry) {
        const QString name = entry.key();
        entry.value() = [&ran, name](int width, int height, bool passFlag) {
            ran << QStringLiteral("%1 %2x%3 %4").arg(name).arg(width).arg(height).arg(passFlag);
        };
    }
    // OpenCV takes rows before columns, so this is 64 wide and 48 high. Two equal frames are
    // enough, since the test looks at what follows the stacking and not at its result.
    const cv::Mat frame(48, 64, CV_8UC3, cv::Scalar(40, 90, 200));
    window->finishPassOver(frame, frame);
    // The mode was not entered through its button, so there may be no panel; its status is
    // compared just when there is one.
    QCOMPARE(window->panel() ? window->panel()->statusLabel->text() : QString("Processed!"), QString("Processed!"));
    QVERIFY(!window->passRunning());
    // Exactly one routine runs, not merely the right one among several.
    QCOMPARE(ran.size(), routine.isEmpty() ? 0 : 1);
    if (!routine.isEmpty()) {
        QVERIFY2(ran.first().startsWith(routine + QLatin1Char(' ')), qPrintable(ran.first()));
        QVERIFY2(ran.first().endsWith(QLatin1Char(' ') + QString::number(flag)), qPrintable(ran.first()));
    }
}

// 2160 is expected in a single row, where three things meet: camera type 3, the stored choice 1
// and a device that offers 3840x2160. The other rows each take one of them away and have to stay
// at 1080.
void AutomatedFocusStackingTest::uhdCaptureWithTheMode_data()
{
    QTest::addColumn<QByteArray>("formats");
    QTest::addColumn<int>("cameraType");
    QTest::addColumn<int>("storedResolution"); // the dialog's choice: 1 is 2160p
    QTest::addColumn<int>("height");
    const QByteArray all = "YUYV:1920x1080/1280x720/3840x2160";
    QTest::newRow("K70 at 2160p, device offers it") << all << 3 << 1 << 2160;
    QTest::newRow("K70 at 2160p, device without it") << QByteArray("YUYV:1920x1080/1280x720") << 3 << 1 << 1080;
    QTest::newRow("K70 at 1080p") << all << 3 << 0 << 1080;
    QTest::newRow("P70, no resolution choice") << all << 1 << 1 << 1080;
}

// A K70 set to 2160p brings the capture to 3840 x 2160 with the mode, where the device
// offers that size; every other case keeps the capture as it is.
void AutomatedFocusStackingTest::uhdCaptureWithTheMode()
{
    QFETCH(QByteArray, formats);
    QFETCH(int, cameraType);
    QFETCH(int, storedResolution);
    QFETCH(int, height);
    // The stored device is opened at its stored size, which tells the sizes it offers.
    mainStore()->setValue(QStringLiteral("Device/Device Name"), QStringLiteral("Synthetic Camera"));
    mainStore()->setValue(QStringLiteral("Device/Frame_Width"), 1920);
    mainStore()->setValue(QStringLiteral("Device/Frame_Height"), 1080);
    mainStore()->setValue(QStringLiteral("K70CameraresVal"), storedResolution);
    // Both models get the choice, so in the P70 row it is the camera type that keeps the capture
    // at 1080, not a missing setting.
    mainStore()->setValue(QStringLiteral("K50CameraresVal"), storedResolution);
    startWindow(true, "Synthetic Camera,formats=" + formats);
    // The starting size has to be reached first, so that a later 2160 is known to come from the
    // mode.
    QTRY_COMPARE_WITH_TIMEOUT(window->liveHeight(), 1080, 20000);
    window->portlessType = cameraType;

    QTest::mouseClick(window->menu()->focusStackingButton, Qt::LeftButton);
    // Needed for the rows that stay at 1080: their height is right from the start, so without this
    // wait they would pass before the window had decided anything.
    QTRY_COMPARE_WITH_TIMEOUT(window->uhdChecks, 1, 30000);
    QVERIFY(window->stackingMode());
    // The new size must be stored as well as shown, since the stored size is the one the device is
    // opened with.
    QCOMPARE(mainStore()->value(QStringLiteral("Device/Frame_Height")).toInt(), height);
    QTRY_COMPARE_WITH_TIMEOUT(window->liveHeight(), height, 30000);
    QCOMPARE(mainStore()->value(QStringLiteral("Device/Frame_Width")).toInt(), height == 2160 ? 3840 : 1920);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the test class is declared in a source file and not in a header.
QTEST_MAIN(AutomatedFocusStackingTest)
#include "tst_automatedfocusstacking.moc"
