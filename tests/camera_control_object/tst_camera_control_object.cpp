// The camera control object: the delayed port check on its own thread, the set-up on the
// GUI thread for the model found (simulators over ptys), stored settings checked before
// use, the no-camera and failing-check paths, the relayed failure signal, dialog and
// panel switching, every connection of the set-up fired once, and destruction during a
// detection, during a field-of-view run and from a slot queued on the failure signal.

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Camera/Presets.h"
#include "Camera/CameraControls.h"
#include "Camera/Control.h"
#include "Camera/DefaultValueSlider.h"
#include "Camera/VeridanCameraControls.h"
#include "Platform/Serial/ISerialPortEnumerator.h"
#include "Platform/Serial/SerialDeviceMap.h"
#include "Platform/Serial/SerialPortEnumerator.h"

#include "ListedCameraSimulator.h"

#include "ui_CameraControl.h"
#include "ui_cameracontrols.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QtConcurrent>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

// An enumerator that lists no ports. The facade doubles below hand it to the Control base, so they
// can be built without a serial device, and their own checkPorts overrides decide what a detection
// finds.
class NoPorts : public ISerialPortEnumerator
{
public:
    QVector<SerialPortEntry> availablePorts() const override { return {}; }
};

// A facade that records when its check began and then finds nothing, or throws.
class FacadeDouble : public Control
{
public:
    // The flag picks the outcome of the check. Both kinds leave cameraFound alone, so the object
    // under test must take the no-camera path either way.
    explicit FacadeDouble(bool throws) : Control(std::make_unique<NoPorts>(), SerialAccess()), throws(throws) {}
    void checkPorts(std::atomic_bool *) override
    {
        // A freshly started QElapsedTimer is used as a clock: its msecsSinceReference is the
        // moment of start(), which another timer in the same process can be compared with. The
        // time is stored before the throw, so entry is recorded in both modes.
        QElapsedTimer now;
        now.start();
        enteredAt = now.msecsSinceReference();
        if (throws)
            throw std::runtime_error("port check failed");
    }
    // Atomic because the detection thread writes it while the test reads it from the GUI thread.
    // The value -1 means the check has not been entered.
    std::atomic<qint64> enteredAt {-1};
    bool throws;
};

// A facade that reports a camera of the given type without any port behind it: the
// set-up runs in full, every reading fails and nothing is sent.
class FoundFacade : public Control
{
public:
    explicit FoundFacade(int type) : Control(std::make_unique<NoPorts>(), SerialAccess()), type(type) {}
    // Sets the two results of a detection directly and returns at once. The abort flag can be
    // ignored because there is no waiting to cut short. This also lets a test use a type number
    // that has no simulator, such as 12.
    void checkPorts(std::atomic_bool *) override
    {
        cameraFound = true;
        cameraType = type;
    }
    int type;
};

// A detection that reports a failure from the worker thread, then runs until aborted.
class EndlessFacade : public Control
{
public:
    // The flag belongs to the test and is only borrowed here. It must outlive the facade, because
    // it is read after the facade's owner has been destroyed.
    explicit EndlessFacade(std::atomic_bool *returned)
        : Control(std::make_unique<NoPorts>(), SerialAccess()), returned(returned)
    {
    }
    // The signal is emitted first, so a queued slot can destroy the owner while this loop is still
    // running. The loop ends only through the abort flag, polled every 2 ms, and setting returned
    // afterwards shows that the detection really came to its end instead of being left behind.
    void checkPorts(std::atomic_bool *abort) override
    {
        emit cameraSignalFailure();
        while (!*abort)
            QThread::msleep(2);
        *returned = true;
    }
    std::atomic_bool *returned;
};

// Every overridable slot records its name (and its argument where one tells the sender
// apart), so a fired sender shows which receivers ran and how often.
class RecordingControls : public CameraControls
{
public:
    using CameraControls::CameraControls;
    // Names in the order the slots ran. A test clears the list before it fires a sender, so calls
    // made during the set-up do not count, and then compares the whole list, which catches a
    // missing, doubled or misplaced call.
    QStringList calls;

// The override records and does not call the base, so firing a sender changes nothing else through
// that slot. The override keyword makes a changed signature, or a slot that is no longer virtual,
// a compile error instead of a silently empty record.
#define RECORD(signature, text) \
    void signature override { calls << QStringLiteral(text); }
// Adjacent literals are joined before QStringLiteral sees them, so changeLens(2) is recorded as
// "changeLens 2". The expected lists below have to use exactly this form, with one space.
#define RECORD_ARG(signature, text, value) \
    void signature override { calls << QStringLiteral(text " %1").arg(value); }
    // Overloads need care in this list: changeAutoFocus(int) records its argument, as in
    // "changeAutoFocus 1", while the version without a parameter records the bare name, so the two
    // cannot be mistaken for each other.
    RECORD(incrZoomValue(), "incrZoomValue")
    RECORD(decrZoomValue(), "decrZoomValue")
    RECORD(stopZoom(), "stopZoom")
    RECORD(incrFocusValue(), "incrFocusValue")
    RECORD(decrFocusValue(), "decrFocusValue")
    RECORD_ARG(changeAutoFocus(int on), "changeAutoFocus", on)
    RECORD(changeAutoFocusWithoutChangingCurrentValue(int), "changeAutoFocusWithoutChangingCurrentValue")
    RECORD(changeZoomValue(int), "changeZoomValue")
    RECORD(incrContrast(), "incrContrast")
    RECORD(decrContrast(), "decrContrast")
    RECORD(updateContrastValue(int), "updateContrastValue")
    RECORD(setHFlip(int), "setHFlip")
    RECORD(setVFlip(int), "setVFlip")
    RECORD(getZoomValue(), "getZoomValue")
    RECORD_ARG(changeCamera(int variant), "changeCamera", variant)
    RECORD(getBrightnessValues(int), "getBrightnessValues")
    RECORD(veridanHelpClicked(), "veridanHelpClicked")
    RECORD(changeScreenSize(double), "changeScreenSize")
    RECORD(changeWorkingDistance(double), "changeWorkingDistance")
    RECORD_ARG(changeLens(int lens), "changeLens", lens)
    RECORD(changePresetVisibility(int), "changePresetVisibility")
    RECORD(autoFocusStacking(), "autoFocusStacking")
    RECORD(changeZoom(), "changeZoom")
    RECORD(updateZoom(), "updateZoom")
    RECORD(changeFocusValue(int), "changeFocusValue")
    RECORD(changeAutoBrightness(int), "changeAutoBrightness")
    RECORD(changeWBMode(), "changeWBMode")
    RECORD(incrGainValue(), "incrGainValue")
    RECORD(decrGainValue(), "decrGainValue")
    RECORD(changeGainValue(int), "changeGainValue")
    RECORD(incrExpValue(), "incrExpValue")
    RECORD(decrExpValue(), "decrExpValue")
    RECORD(changeExpValue(int), "changeExpValue")
    RECORD(incrShutterValue(), "incrShutterValue")
    RECORD(decrShutterValue(), "decrShutterValue")
    RECORD(changeShutterValue(int), "changeShutterValue")
    RECORD(incrClarity(), "incrClarity")
    RECORD(decrClarity(), "decrClarity")
    RECORD(changeClarity(int), "changeClarity")
    RECORD(incrIrisValue(), "incrIrisValue")
    RECORD(decrIrisValue(), "decrIrisValue")
    RECORD(changeIrisValue(int), "changeIrisValue")
    RECORD(saveSettings(), "saveSettings")
    RECORD_ARG(readSettings(QString preset), "readSettings", preset)
    RECORD_ARG(setCameraResolution(int id), "setCameraResolution", id)
    RECORD(readCameraValues(), "readCameraValues")
    RECORD(changeAutoFocus(), "changeAutoFocus")
#undef RECORD
#undef RECORD_ARG
};

// Counts a text in the whole log file, for receivers that can be seen only by what they log. The
// file also holds lines from earlier tests, so a caller that wants to prove one call compares the
// counts before and after. A file that cannot be opened counts as 0.
int logCount(const QString &text)
{
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(file.readAll()).count(text);
}

// One sender of the set-up, fired once, and the receivers it must reach.
struct ConnectionRow
{
    // Becomes the data tag of the test row, so it should be unique and tell the panel's widget
    // from the dialog's where both have one.
    const char *name;
    // Takes the object as a parameter instead of capturing it, because the table is built once,
    // independently of the object it is applied to.
    std::function<void(RecordingControls &)> fire;
    // The exact calls expected, in order and with repeats. One entry means that the receiver ran
    // once, not at least once.
    QStringList receivers;
};

// Builds the expectation for a row that fires many senders with one common receiver: 16 toggles
// give the same name 16 times.
QStringList repeated(const QString &call, int times)
{
    QStringList calls;
    for (int i = 0; i < times; ++i)
        calls << call;
    return calls;
}

// Expects "readSettings Preset1" up to "readSettings Preset16", counted from 1. The order matters,
// since the row clicks the buttons in the order presetButtons() returns them and the lists are
// compared item by item.
QStringList presetCalls()
{
    QStringList calls;
    for (int n = 1; n <= 16; ++n)
        calls << QStringLiteral("readSettings Preset%1").arg(n);
    return calls;
}

// The table lives in a function so that it is built on first use and then stays in place. The data
// function passes only row indexes, and the test looks the row up again here.
const std::vector<ConnectionRow> &connectionRows()
{
    using C = RecordingControls;
    // Nearly all rows emit the widget's signal directly. That runs the receivers without changing
    // the widget, so the row does not depend on its current value, range or enabled state. The
    // number emitted therefore matters only where the receiver records it, as in "changeLens 2". A
    // new connection in the set-up needs a row here or, if no override can see its receiver, a
    // check in signalConnectionsFiredOnce.
    static const std::vector<ConnectionRow> rows {
        // The twin zoom sliders follow each other: moved for real, each reaches the zoom once.
        {"panel zoomSlider", [](C &c) { c.panel->ui->zoomSlider->setValue(c.panel->ui->zoomSlider->value() + 10); },
         {"changeZoomValue"}},
        {"dialog zoomSlider", [](C &c) { c.ui->zoomSlider->setValue(c.ui->zoomSlider->value() + 10); },
         {"changeZoomValue"}},
        {"help", [](C &c) { emit c.ui->help->clicked(); }, {"veridanHelpClicked"}},
        {"panel incrZoom pressed", [](C &c) { emit c.panel->ui->incrZoom->pressed(); }, {"incrZoomValue"}},
        {"panel decrZoom pressed", [](C &c) { emit c.panel->ui->decrZoom->pressed(); }, {"decrZoomValue"}},
        {"panel incrZoom released", [](C &c) { emit c.panel->ui->incrZoom->released(); }, {"stopZoom"}},
        {"panel decrZoom released", [](C &c) { emit c.panel->ui->decrZoom->released(); }, {"stopZoom"}},
        {"resetLensButton", [](C &c) { emit c.ui->resetLensButton->clicked(); }, {"getZoomValue"}},
        {"dialog incrZoom pressed", [](C &c) { emit c.ui->incrZoom->pressed(); }, {"incrZoomValue"}},
        {"dialog decrZoom pressed", [](C &c) { emit c.ui->decrZoom->pressed(); }, {"decrZoomValue"}},
        {"dialog incrZoom released", [](C &c) { emit c.ui->incrZoom->released(); }, {"stopZoom"}},
        {"dialog decrZoom released", [](C &c) { emit c.ui->decrZoom->released(); }, {"stopZoom"}},
        {"incrContrast", [](C &c) { emit c.ui->incrContrast->pressed(); }, {"incrContrast"}},
        {"decrContrast", [](C &c) { emit c.ui->decrContrast->pressed(); }, {"decrContrast"}},
        {"contrastSlider", [](C &c) { emit c.ui->contrastSlider->valueChanged(3); }, {"updateContrastValue"}},
        {"incrClarity", [](C &c) { emit c.ui->incrClarity->pressed(); }, {"incrClarity"}},
        {"decrClarity", [](C &c) { emit c.ui->decrClarity->pressed(); }, {"decrClarity"}},
        {"claritySlider", [](C &c) { emit c.ui->claritySlider->valueChanged(3); }, {"changeClarity"}},
        {"panel focus slider", [](C &c) { emit c.panel->focusSlider->valueChanged(900); }, {"changeFocusValue"}},
        {"dialog focusSlider", [](C &c) { emit c.focusSlider->valueChanged(900); }, {"changeFocusValue"}},
        {"panel incrFocus", [](C &c) { emit c.panel->ui->incrFocus->pressed(); }, {"incrFocusValue"}},
        {"panel decrFocus", [](C &c) { emit c.panel->ui->decrFocus->pressed(); }, {"decrFocusValue"}},
        {"dialog incrFocus", [](C &c) { emit c.ui->incrFocus->clicked(); }, {"incrFocusValue"}},
        {"dialog decrFocus", [](C &c) { emit c.ui->decrFocus->clicked(); }, {"decrFocusValue"}},
        {"panel autoFocus", [](C &c) { emit c.panel->ui->autoFocus->valueChanged(1); }, {"changeAutoFocus 1"}},
        {"dialog autoFocus", [](C &c) { emit c.ui->autoFocus->valueChanged(0); }, {"changeAutoFocus 0"}},
        {"autoBrightness", [](C &c) { emit c.ui->autoBrightness->valueChanged(1); }, {"changeAutoBrightness"}},
        {"panel autoExposure", [](C &c) { emit c.panel->ui->autoExposure->valueChanged(1); }, {"changeAutoBrightness"}},
        {"warm", [](C &c) { emit c.ui->warm->clicked(); }, {"changeWBMode"}},
        {"cold", [](C &c) { emit c.ui->cold->clicked(); }, {"changeWBMode"}},
        {"onePush", [](C &c) { emit c.ui->onePush->clicked(); }, {"changeWBMode"}},
        {"incrGain", [](C &c) { emit c.ui->incrGain->clicked(); }, {"incrGainValue"}},
        {"decrGain", [](C &c) { emit c.ui->decrGain->clicked(); }, {"decrGainValue"}},
        {"gainSlider", [](C &c) { emit c.ui->gainSlider->valueChanged(4); }, {"changeGainValue"}},
        {"flipHorizontal", [](C &c) { emit c.ui->flipHorizontal->stateChanged(2); }, {"setHFlip"}},
        {"flipVertical", [](C &c) { emit c.ui->flipVertical->stateChanged(2); }, {"setVFlip"}},
        {"dialog incrExp", [](C &c) { emit c.ui->incrExp->clicked(); }, {"incrExpValue"}},
        {"panel incrExp", [](C &c) { emit c.panel->ui->incrExp->clicked(); }, {"incrExpValue"}},
        {"dialog decrExp", [](C &c) { emit c.ui->decrExp->clicked(); }, {"decrExpValue"}},
        {"panel decrExp", [](C &c) { emit c.panel->ui->decrExp->clicked(); }, {"decrExpValue"}},
        {"expSlider", [](C &c) { emit c.ui->expSlider->valueChanged(2); }, {"changeExpValue"}},
        {"panel exposureSlider", [](C &c) { emit c.panel->ui->exposureSlider->valueChanged(2); }, {"changeExpValue"}},
        {"dialog incrShutter", [](C &c) { emit c.ui->incrShutter->clicked(); }, {"incrShutterValue"}},
        {"panel incrShutter", [](C &c) { emit c.panel->ui->incrShutter->clicked(); }, {"incrShutterValue"}},
        {"dialog decrShutter", [](C &c) { emit c.ui->decrShutter->clicked(); }, {"decrShutterValue"}},
        {"panel decrShutter", [](C &c) { emit c.panel->ui->decrShutter->clicked(); }, {"decrShutterValue"}},
        {"dialog shutterSlider", [](C &c) { emit c.ui->shutterSlider->valueChanged(7); }, {"changeShutterValue"}},
        {"panel shutterSlider", [](C &c) { emit c.panel->ui->shutterSlider->valueChanged(7); }, {"changeShutterValue"}},
        {"dialog incrIris", [](C &c) { emit c.ui->incrIris->clicked(); }, {"incrIrisValue"}},
        {"panel incrIris", [](C &c) { emit c.panel->ui->incrIris->clicked(); }, {"incrIrisValue"}},
        {"dialog decrIris", [](C &c) { emit c.ui->decrIris->clicked(); }, {"decrIrisValue"}},
        {"panel decrIris", [](C &c) { emit c.panel->ui->decrIris->clicked(); }, {"decrIrisValue"}},
        {"dialog irisSlider", [](C &c) { emit c.ui->irisSlider->valueChanged(5); }, {"changeIrisValue"}},
        {"panel irisSlider", [](C &c) { emit c.panel->ui->irisSlider->valueChanged(5); }, {"changeIrisValue"}},
        {"saveButton", [](C &c) { emit c.ui->saveButton->clicked(); }, {"saveSettings"}},
        {"preset buttons",
         [](C &c) {
             // One row covers all the buttons. A button left unconnected, or connected with
             // another button's name, shows up as a gap or a wrong number in the recorded list.
             for (QAbstractButton *button : c.presets->presetButtons())
                 emit button->clicked();
         },
         presetCalls()},
        {"preset toggles",
         [](C &c) {
             for (QSlider *toggle : qAsConst(c.presetToggles))
                 emit toggle->valueChanged(1);
         },
         repeated(QStringLiteral("changePresetVisibility"), 16)},
        {"LensBox", [](C &c) { emit c.ui->LensBox->currentIndexChanged(2); }, {"changeLens 2"}},
        {"cameraBox", [](C &c) { emit c.ui->cameraBox->currentIndexChanged(1); }, {"changeCamera 1"}},
        {"WDValue", [](C &c) { emit c.ui->WDValue->valueChanged(300.0); }, {"changeWorkingDistance"}},
        {"screenSizeBox", [](C &c) { emit c.ui->screenSizeBox->valueChanged(27.0); }, {"changeScreenSize"}},
        {"resolutionGroup", [](C &c) { emit c.resolutionGroup->idClicked(1); }, {"setCameraResolution 1"}},
        {"zoomTimer", [](C &c) { c.zoomTimer->start(0); }, {"getZoomValue", "changeZoomValue"}},
    };
    // The zoomTimer row at the end differs from the others: a timer started with 0 ms fires only
    // from the event loop, so its two receivers are not yet recorded when fire returns. The test
    // waits for them.
    return rows;
}

// Gives all entries as one list, so a single comparison checks the texts, their number and their
// order. An empty box gives an empty list.
QStringList items(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The settings object is opened only to learn the path, and the text is then written raw. This
// puts values such as "abc" or "nan" in the file just as a damaged or hand-edited store would hold
// them.
void writeStore(const QString &family, const QByteArray &text)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(family));
    const QString path = store->fileName();
    // The folder may not exist yet on a first run, and QFile does not create missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // QVERIFY leaves only this helper. The running test is marked as failed, but its body goes on
    // after the call.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Opens the store anew for each reading, so the answer does not come from a settings object held
// by the controls. A key that was not stored gives an invalid QVariant, which is how a test tells
// "not written" from a stored 0.
QVariant storedValue(const QString &family, const QString &key)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(family));
    return store->value(key);
}

// Deletes the store files so that each test begins as a first start. The families are taken from
// the model numbers 1 to 9, so a tenth model would need the loop extended. If two numbers share a
// family, the second removal finds no file and does nothing.
void removeStores()
{
    QStringList families {QStringLiteral("Veridan")};
    for (int type = 1; type <= 9; ++type)
        families << CameraControls::modelFamilyOf(type);
    for (const QString &family : qAsConst(families)) {
        // The object is needed for its file name and stays alive during the removal. Nothing has
        // been set on it, so its destruction has no changes to write back.
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(family));
        QFile::remove(store->fileName());
    }
}

} // namespace

// Qt Test runs the private slots in the order declared here. Most tests build their own object and
// camera, but the rows of connectionFiredOnce share one connected pair, which
// signalConnectionsFiredOnce uses last and releases.
class CameraControlObjectTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, as cleanup does after them. The shared
    // connected object lives on across these removals, so what its tests need from the store must
    // have been read during its set-up.
    void init() { removeStores(); }
    void cleanup() { removeStores(); }

    void constructionReturnsAtOnce();
    void noCamera();
    void failingCheckTakesTheNoCameraPath();
    void p70FirstStart();
    void variantFromMainStore_data();
    void variantFromMainStore();
    void storedSettingsChecked_data();
    void storedSettingsChecked();
    void m48SetUp();
    void failureRelayedAndDialogSwitch();
    void destroyDuringDetection();

    void perModelSetUp_data();
    void perModelSetUp();
    void connectionFiredOnce_data();
    void connectionFiredOnce();
    void signalConnectionsFiredOnce();
    void destroyDuringFieldOfViewRun();
    void destroyFromQueuedFailureSlot_data();
    void destroyFromQueuedFailureSlot();
    void lensToggleOutlivesTheObject();

private:
    // Builds the shared pair on first use, so a single row can also be run alone from the command
    // line.
    RecordingControls &connectedControls();

    // Declared before the controls on purpose: members are destroyed in reverse order, so the
    // controls go first and never outlive the camera they talk to.
    std::unique_ptr<ListedCameraSimulator> connectionCamera;
    std::unique_ptr<RecordingControls> connected;
};

void CameraControlObjectTest::constructionReturnsAtOnce()
{
    // The test keeps this pointer only to look at the double. It never deletes it, and it must not
    // use it after controls has gone.
    auto *facade = new FacadeDouble(false);
    CameraControls controls(nullptr, facade);
    QElapsedTimer constructed;
    constructed.start();
    // The check has not begun when the constructor returns; it begins 100 ms later.
    QCOMPARE(facade->enteredAt.load(), qint64(-1));
    QVERIFY(!controls.isRunning());
    // The spy can be attached after the constructor without missing anything, because the check is
    // delayed and the result comes later still. QTRY_COMPARE then runs the event loop until the
    // signal has arrived.
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE(updated.count(), 1);
    // Both values are points on the same clock: an entry at 5097 ms against a reference of 5000 ms
    // gives 97. The limit is 90 and not 100 because constructed starts slightly after the delay
    // does and timers may fire a little early.
    QVERIFY(facade->enteredAt - constructed.msecsSinceReference() >= 90);
    QVERIFY(!controls.cameraReady());
}

void CameraControlObjectTest::noCamera()
{
    auto *facade = new FacadeDouble(false);
    CameraControls controls(nullptr, facade);
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE(updated.count(), 1);
    // QTRY_COMPARE stops at the first signal, so a second one would go unseen. The extra 50 ms of
    // event processing gives it time to arrive before the count is checked again.
    QTest::qWait(50);
    QCOMPARE(updated.count(), 1);
    QVERIFY(!controls.cameraConnected);
    // Nothing is connected: the twin sliders do not follow each other.
    controls.panel->ui->zoomSlider->setRange(0, 100);
    // The range set just above makes 50 a real change, so valueChanged is emitted. The dialog's
    // slider would move away from its minimum if the twins had been connected without a camera.
    controls.panel->ui->zoomSlider->setValue(50);
    QCOMPARE(controls.ui->zoomSlider->value(), controls.ui->zoomSlider->minimum());
}

void CameraControlObjectTest::failingCheckTakesTheNoCameraPath()
{
    // The exception is thrown on the worker thread, where leaving the thread function would end
    // the whole process. Reaching the signal shows that it is caught there and that the object
    // still reports the end of the check.
    CameraControls controls(nullptr, new FacadeDouble(true));
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE(updated.count(), 1);
    QVERIFY(!controls.cameraReady());
}

void CameraControlObjectTest::p70FirstStart()
{
    // The simulator is made before the controls so that the delayed check finds it. As locals are
    // destroyed in reverse order, it also outlives them.
    ListedCameraSimulator p70(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    CameraControls controls;
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
    QVERIFY(controls.cameraReady());
    QCOMPARE(controls.cameraType, 1);
    QCOMPARE(controls.modelFamily, QStringLiteral("P70"));
    QCOMPARE(controls.ui->zoomSlider->minimum(), 10);
    // For this model the slider counts in tenths: 10 to 300 on the slider goes with a highest
    // value of 30.0 in the spin box.
    QCOMPARE(controls.ui->zoomSlider->maximum(), 300);
    QCOMPARE(controls.panel->ui->zoomSlider->maximum(), 300);
    QCOMPARE(controls.ui->zoomValue->maximum(), 30.0);
    QCOMPARE(items(controls.ui->cameraBox), QStringList({"P70/P70s", "P70s WD500"}));
    QCOMPARE(controls.ui->cameraLabel->text(), QStringLiteral("P70/P70s"));
    QCOMPARE(controls.ui->LensBox->count(), 8);
    QCOMPARE(controls.ui->LensBox->itemText(7), QStringLiteral("+56 Lens"));
    QCOMPARE(controls.focusSlider->maximum(), 61440);
    QCOMPARE(controls.focusSlider->defaultValue(), 1280);
    QCOMPARE(controls.ui->irisSlider->maximum(), 13);
    QCOMPARE(controls.ui->gainSlider->maximum(), 12);
    // init() has removed the stores, so these values can only have been written by this start.
    // They are the P70's defaults: no extra lens, a 24 inch screen and 228 mm.
    QCOMPARE(storedValue("P70", "ExtraLensValue").toInt(), 0);
    QCOMPARE(storedValue("P70", "screenSize").toDouble(), 24.0);
    QCOMPARE(storedValue("P70", "WDValue").toDouble(), 228.0);
    // The defaults go only to the family of the camera found, so the K70 store must still have no
    // such key.
    QVERIFY(!storedValue("K70", "WDValue").isValid());
    QCOMPARE(controls.workingDistance, 228.0);
    QCOMPARE(controls.screenSize, 24.0);

    // Twin sliders follow each other once connected.
    controls.panel->ui->zoomSlider->setValue(120);
    // 120 lies within the 10 to 300 set for both sliders, so neither of them clamps it and equal
    // values prove that the change was passed on.
    QCOMPARE(controls.ui->zoomSlider->value(), 120);
    QCOMPARE(updated.count(), 1);
}

void CameraControlObjectTest::variantFromMainStore_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("selected");
    QTest::newRow("P70 1") << "P70" << 1 << "P70s WD500";
    // A stored 2 is expected to select K70/K70s, which is the first of the K70's three entries.
    // The stored number is therefore not simply the index in the box.
    QTest::newRow("K70 2") << "K70" << 2 << "K70/K70s";
}

void CameraControlObjectTest::variantFromMainStore()
{
    QFETCH(QString, model);
    QFETCH(int, stored);
    QFETCH(QString, selected);
    {
        // The block ends the life of the settings object, and its destructor writes the value out
        // before the controls read the store.
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("MaxWorkingDistanceCamera"), stored);
    }
    ListedCameraSimulator camera(model, CameraSimulator::Motion::Fast);
    CameraControls controls;
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
    QCOMPARE(controls.ui->cameraBox->currentText(), selected);
    QCOMPARE(controls.ui->cameraLabel->text(), selected);
}

void CameraControlObjectTest::storedSettingsChecked_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("lens");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("inch");
    // The control row: values that differ from the defaults but are acceptable, 1 and 300, must
    // survive the check unchanged. In the rows that follow, a bad value falls back to its default
    // while the other two keep what was stored.
    QTest::newRow("lens 1, 300 mm") << QByteArray("[General]\nExtraLensValue=1\nWDValue=300\nscreenSize=24\n") << 1 << 300.0 << 24.0;
    QTest::newRow("screen 3") << QByteArray("[General]\nExtraLensValue=0\nWDValue=228\nscreenSize=3\n") << 0 << 228.0 << 24.0;
    QTest::newRow("screen 130") << QByteArray("[General]\nExtraLensValue=0\nWDValue=228\nscreenSize=130\n") << 0 << 228.0 << 24.0;
    // Text that is not a number converts to 0 in Qt, so it has to end at the default of 24 just as
    // the out-of-range 3 and 130 do. The next row shows that fractions such as 27.5 are kept.
    QTest::newRow("screen abc") << QByteArray("[General]\nExtraLensValue=0\nWDValue=228\nscreenSize=abc\n") << 0 << 228.0 << 24.0;
    QTest::newRow("screen 27.5") << QByteArray("[General]\nExtraLensValue=0\nWDValue=228\nscreenSize=27.5\n") << 0 << 228.0 << 27.5;
    QTest::newRow("lens 99") << QByteArray("[General]\nExtraLensValue=99\nWDValue=228\nscreenSize=24\n") << 0 << 228.0 << 24.0;
    // NaN needs its own row because every ordering comparison with it is false: a test for "below
    // the minimum or above the maximum" alone would let it through.
    QTest::newRow("WD nan") << QByteArray("[General]\nExtraLensValue=0\nWDValue=nan\nscreenSize=24\n") << 0 << 228.0 << 24.0;
    QTest::newRow("WD 5") << QByteArray("[General]\nExtraLensValue=0\nWDValue=5\nscreenSize=24\n") << 0 << 228.0 << 24.0;
}

void CameraControlObjectTest::storedSettingsChecked()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, lens);
    QFETCH(double, distance);
    QFETCH(double, inch);
    // The file has to be complete before the controls exist, since the set-up reads it as soon as
    // the camera is found.
    writeStore(QStringLiteral("P70"), ini);
    ListedCameraSimulator p70(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    CameraControls controls;
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
    QCOMPARE(controls.ui->LensBox->currentIndex(), lens);
    QCOMPARE(controls.ui->WDValue->value(), distance);
    QCOMPARE(controls.workingDistance, distance);
    QCOMPARE(controls.screenSize, inch);
    // The corrected value must also be written back. After the row with WDValue=5 the store holds
    // 228, so the next start reads a valid number.
    QCOMPARE(storedValue("P70", "WDValue").toDouble(), distance);
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // The lens chosen is also kept in the main store under a key of its own, and that copy must
    // hold the checked value: 0 and not 99 in the last lens row.
    QCOMPARE(store->value(QStringLiteral("Camera Lens")).toInt(), lens);
}

void CameraControlObjectTest::m48SetUp()
{
    ListedCameraSimulator m48(CameraSimulator::framedModel(), CameraSimulator::Motion::Fast);
    CameraControls controls;
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 10000);
    QCOMPARE(controls.cameraType, 9);
    QCOMPARE(controls.ui->zoomSlider->minimum(), 1);
    // Unlike the P70, this model's slider is not in tenths: positions 1 to 35 go with a highest
    // zoom of 12.0, so one cannot be turned into the other by a factor of ten.
    QCOMPARE(controls.ui->zoomSlider->maximum(), 35);
    QCOMPARE(controls.ui->zoomValue->maximum(), 12.0);
    QCOMPARE(controls.focusSlider->minimum(), 193);
    QCOMPARE(controls.focusSlider->maximum(), 567);
    // The default must lie within this model's own focus range of 193 to 567. The 1280 used for
    // the other models would be outside it.
    QCOMPARE(controls.panel->focusSlider->defaultValue(), 220);
    QCOMPARE(items(controls.ui->LensBox), QStringList({"No Lens", "+1 Lens", "+2 Lens", "+5 Lens", "+10 Lens"}));
    QVERIFY(!controls.ui->flip_NIR->isEnabled());
    QVERIFY(!controls.ui->claritySlider->isEnabled());
    // With auto-repeat a held button keeps sending pressed and released, so for this model holding
    // it down produces repeated steps.
    QVERIFY(controls.ui->incrZoom->autoRepeat());
    QVERIFY(controls.panel->ui->decrZoom->autoRepeat());
    QCOMPARE(storedValue("M48", "WDValue").toDouble(), 240.0);
    QCOMPARE(controls.ui->irisSlider->minimum(), 12);
}

void CameraControlObjectTest::failureRelayedAndDialogSwitch()
{
    ListedCameraSimulator p70(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    CameraControls controls;
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
    QSignalSpy failures(&controls, &CameraControls::cameraSignalFailure);
    // Emitted twice and counted without running the event loop, so the relay must be immediate and
    // must pass on each failure, not just the first.
    emit controls.control->cameraSignalFailure();
    emit controls.control->cameraSignalFailure();
    QCOMPARE(failures.count(), 2);

    controls.showCameraDialog();
    QVERIFY(controls.dialog->isVisible());
    // isHidden is asked for the panel because it tells whether the panel itself was hidden or
    // shown. isVisible would also depend on its parent window being on the screen.
    QVERIFY(controls.panel->isHidden());
    controls.dialog->reject(); // the window's close button
    QVERIFY(!controls.dialog->isVisible());
    QVERIFY(!controls.panel->isHidden());
}

void CameraControlObjectTest::destroyDuringDetection()
{
    // Declared before the cameras so that the folder holding their paths is removed only after
    // they have been destroyed.
    QTemporaryDir folder;
    std::vector<std::unique_ptr<CameraSimulator>> cameras;
    QStringList entries;
    CameraSimulator::Faults silent;
    // Silent cameras accept a connection but never answer, so the detection has to wait on each of
    // them. Three of them keep it busy well past the moment of destruction.
    silent.silent = true;
    for (int i = 0; i < 3; ++i) {
        cameras.push_back(std::make_unique<CameraSimulator>(QStringLiteral("P70"), CameraSimulator::Motion::Fast));
        cameras.back()->setFaults(silent);
        QVERIFY(cameras.back()->start(folder.filePath(QStringLiteral("silent%1").arg(i))));
        entries << QStringLiteral("COM%1=%2").arg(3 + i).arg(cameras.back()->devicePath());
    }
    // The variable has the form "COM3=<path>;COM4=<path>;COM5=<path>" and must be set before the
    // check begins, as the real enumerator takes its list from it.
    qputenv(SerialPortEnumerator::portsVariable, entries.join(QLatin1Char(';')).toLocal8Bit());
    auto controls = std::make_unique<CameraControls>();
    // The thread has to be running, and the 300 ms after it put the detection inside its waiting.
    // Without both, the destructor would have nothing to interrupt and the time measured would
    // prove nothing.
    QTRY_VERIFY(controls->isRunning());
    QTest::qWait(300);
    QElapsedTimer clock;
    clock.start();
    // The destructor must abort the detection and wait for its thread. Staying under a second
    // shows that it does not sit out the time limits of the remaining silent ports.
    controls.reset();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // The variable and the device map belong to the process and not to this object, so they are
    // cleared to keep the silent cameras out of the following tests.
    qunsetenv(SerialPortEnumerator::portsVariable);
    SerialDeviceMap::clear();

    // Destroyed before its thread ever started.
    CameraControls().changeLens(2);
}

void CameraControlObjectTest::perModelSetUp_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("spinMax");     // -1: the form's own
    QTest::addColumn<int>("zoomMin");
    QTest::addColumn<int>("zoomMax");
    QTest::addColumn<int>("pageStep");    // -1: the form's own
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("variants");
    QTest::addColumn<int>("variantsShown"); // -1: the form's own
    QTest::addColumn<bool>("frameShown");
    QTest::addColumn<bool>("uhd"); // 2160p checked after the set-up
    QTest::addColumn<QStringList>("lenses");
    QTest::addColumn<QList<int>>("ranges"); // iris, gain, shutter, exposure: low and high

    const QStringList six {"No Lens", "+1 Lens", "+2 Lens", "+3 Lens", "+5 Lens", "+10 Lens"};
    const QStringList eight = six + QStringList {"+28 Lens", "+56 Lens"};
    const QStringList five {"No Lens", "+1 Lens", "+2 Lens", "+5 Lens", "+10 Lens"};
    // Four pairs of low and high in the order iris, gain, shutter, exposure. For the P models this
    // reads iris 1 to 13, gain 1 to 12, shutter 0 to 21 and exposure -7 to 7. The test builds its
    // own list in the same order.
    const QList<int> pRanges {1, 13, 1, 12, 0, 21, -7, 7};
    const QList<int> kRanges {1, 21, 1, 12, 6, 33, -7, 7};
    const QList<int> otherRanges {12, 33, 1, 9, 1, 10, 1, 6};
    // Read along the columns, this row says: spin boxes up to 30, sliders 10 to 300 with a page
    // step of 10, label P70/P70s, two variants with their box shown, frame hidden, 2160p
    // unchecked, eight lenses and the P ranges.
    QTest::newRow("1 P70") << "P70" << 1 << 30 << 10 << 300 << 10 << "P70/P70s"
                           << QStringList {"P70/P70s", "P70s WD500"} << 1 << false << false << eight << pRanges;
    QTest::newRow("2 K50") << "K50" << 2 << 10 << 10 << 100 << 10 << "K50" << QStringList() << 0 << true << false
                           << six << pRanges;
    QTest::newRow("3 K70") << "K70" << 3 << 30 << 10 << 300 << 10 << "K70/K70s"
                           << QStringList {"K70/K70s", "K70s WD500", "K70s WD1000"} << 1 << true << false << eight
                           << kRanges;
    QTest::newRow("4 P75") << "P75" << 4 << 35 << 10 << 350 << 10 << "P75/P75s" << QStringList() << 0 << false
                           << false << eight << kRanges;
    QTest::newRow("5 HLZ-P") << "HLZ-P" << 5 << 26 << 10 << 260 << 10 << "HLZ-P" << QStringList() << 0 << false
                             << false << six << pRanges;
    QTest::newRow("6 HLZ-K") << "HLZ-K" << 6 << 28 << 10 << 280 << 10 << "HLZ-K" << QStringList() << 0 << false
                             << true << six << kRanges;
    QTest::newRow("7 HLZ-PX") << "HLZ-PX" << 7 << 35 << 10 << 350 << 10 << "HLZ-PX" << QStringList() << 0 << false
                              << false << six << pRanges;
    QTest::newRow("8 HLZ-KX") << "HLZ-KX" << 8 << 35 << 10 << 350 << 10 << "HLZ-KX" << QStringList() << 0 << false
                              << true << six << kRanges;
    QTest::newRow("9 M48") << "M48" << 9 << 12 << 1 << 35 << 2 << "M48/M48s" << QStringList() << 0 << false << false
                           << five << otherRanges;
    // Its zoom spin boxes follow the sliders once the lens is chosen.
    QTest::newRow("other") << "" << 12 << 10 << 10 << 100 << -1 << "??" << QStringList() << -1 << false << false
                           << five << otherRanges;
}

void CameraControlObjectTest::perModelSetUp()
{
    QFETCH(QString, model);
    QFETCH(int, type);
    QFETCH(int, spinMax);
    QFETCH(int, zoomMin);
    QFETCH(int, zoomMax);
    QFETCH(int, pageStep);
    QFETCH(QString, label);
    QFETCH(QStringList, variants);
    QFETCH(int, variantsShown);
    QFETCH(bool, frameShown);
    QFETCH(bool, uhd);
    QFETCH(QStringList, lenses);
    QFETCH(QList<int>, ranges);

    // The form as it comes, for what a model leaves unchanged.
    QDialog plainDialog;
    // An untouched copy of the dialog's form. Where a column holds -1 the expectation is read from
    // here, so a change of that value in the form does not break the row.
    Ui::CameraControl plain;
    plain.setupUi(&plainDialog);
    if (spinMax < 0)
        spinMax = int(plain.zoomValue->maximum());
    if (pageStep < 0)
        pageStep = plain.zoomSlider->pageStep();
    // The dialogs are never shown here, so isVisible would be false for all their widgets.
    // isHidden still tells whether this one was hidden on purpose.
    if (variantsShown < 0)
        variantsShown = plain.cameraWidget->isHidden() ? 0 : 1;
    {
        // A stored 2160p choice is prepared for every row, so the rows that expect it unchecked
        // prove that it was cleared or ignored and not merely that it was never set.
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("K50CameraresVal"), 1);
        store->setValue(QStringLiteral("K70CameraresVal"), 1);
    }

    std::unique_ptr<ListedCameraSimulator> camera;
    std::unique_ptr<CameraControls> controls;
    // An empty model name stands for a type without a simulator. It gets the facade that only
    // reports the number, which exercises the branch for unknown models.
    if (model.isEmpty()) {
        controls = std::make_unique<CameraControls>(nullptr, new FoundFacade(type));
    } else {
        camera = std::make_unique<ListedCameraSimulator>(model, CameraSimulator::Motion::Fast);
        controls = std::make_unique<CameraControls>();
    }
    QSignalSpy updated(controls.get(), &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 10000);
    QCOMPARE(controls->cameraType, type);
    Ui::CameraControl &ui = *controls->ui;
    Ui::cameracontrols &p = *controls->panel->ui;

    // The dialog and the panel have separate widgets for the same setting, so both are checked: a
    // limit set on only one would make the twins clamp to different values.
    for (QSlider *zoom : {ui.zoomSlider, p.zoomSlider}) {
        QCOMPARE(zoom->minimum(), zoomMin);
        QCOMPARE(zoom->maximum(), zoomMax);
        QCOMPARE(zoom->pageStep(), pageStep);
    }
    for (QDoubleSpinBox *spin : {ui.zoomValue, p.zoomValue})
        QCOMPARE(int(spin->maximum()), spinMax);
    QCOMPARE(ui.cameraLabel->text(), label);
    QCOMPARE(items(ui.cameraBox), variants);
    QCOMPARE(!ui.cameraWidget->isHidden(), variantsShown == 1);
    QCOMPARE(!ui.frame->isHidden(), frameShown);
    // Restored from a stored 1, then replaced by the camera's answer where it has one.
    QCOMPARE(ui.res2160p->isChecked(), uhd);

    const bool framed = type == 9;
    // The casts bring both focus sliders to their common base class so that one loop can hold
    // them. The default value is not part of QSlider and is therefore checked separately below.
    for (QSlider *focus : {static_cast<QSlider *>(controls->panel->focusSlider), static_cast<QSlider *>(controls->focusSlider)}) {
        QCOMPARE(focus->minimum(), framed ? 193 : 0);
        QCOMPARE(focus->maximum(), framed ? 567 : 61440);
        QCOMPARE(focus->pageStep(), framed ? 10 : 1536);
    }
    QCOMPARE(controls->focusSlider->defaultValue(), framed ? 220 : 1280);
    QCOMPARE(controls->panel->focusSlider->defaultValue(), framed ? 220 : 1280);

    QCOMPARE(items(ui.LensBox), lenses);
    const QList<int> found {ui.irisSlider->minimum(), ui.irisSlider->maximum(), ui.gainSlider->minimum(),
                            ui.gainSlider->maximum(), ui.shutterSlider->minimum(), ui.shutterSlider->maximum(),
                            ui.expSlider->minimum(), ui.expSlider->maximum()};
    // Compared as one list, so the failure message gives the first differing index: 4, for
    // example, is the low end of the shutter.
    QCOMPARE(found, ranges);

    const bool hlz = CameraControls::isHLZCamera(type);
    // On the HLZ models the lens and the working distance cannot be chosen, so the boxes and their
    // labels are disabled together. On the others they must stay enabled.
    for (QWidget *widget : {static_cast<QWidget *>(ui.LensBox), static_cast<QWidget *>(ui.lensLabel),
                            static_cast<QWidget *>(ui.WDValue), static_cast<QWidget *>(ui.WDLabel)})
        QCOMPARE(widget->isEnabled(), !hlz);
}

// QVERIFY cannot be used here, since it contains a plain return and this function returns a
// reference. The result of the wait is therefore dropped, and each caller checks cameraReady()
// before going on.
RecordingControls &CameraControlObjectTest::connectedControls()
{
    if (!connected) {
        // The backslash is the group separator in a QSettings ini file, so the last line stores
        // Presets/Preset1/PresetName. The name Bench is looked for later in the tool tip of the
        // first preset button.
        writeStore(QStringLiteral("P70"), "[General]\nExtraLensValue=0\nWDValue=228\nscreenSize=24\n"
                                          "[Presets]\nPreset1\\PresetName=Bench\n");
        connectionCamera = std::make_unique<ListedCameraSimulator>(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
        connected = std::make_unique<RecordingControls>(nullptr);
        QSignalSpy updated(connected.get(), &CameraControls::cameraControlsUpdated);
        updated.wait(5000);
    }
    return *connected;
}

void CameraControlObjectTest::connectionFiredOnce_data()
{
    QTest::addColumn<int>("row");
    // Only the index travels through the data table, because a row with a std::function in it is
    // not a type that Qt Test can store without registration.
    for (size_t i = 0; i < connectionRows().size(); ++i)
        QTest::newRow(connectionRows()[i].name) << int(i);
}

void CameraControlObjectTest::connectionFiredOnce()
{
    QFETCH(int, row);
    RecordingControls &controls = connectedControls();
    QVERIFY(controls.cameraReady());
    const ConnectionRow &connection = connectionRows()[size_t(row)];
    // Must come after the set-up and directly before the firing, or calls left from the previous
    // row would be counted with this one.
    controls.calls.clear();
    connection.fire(controls);
    // Some receivers are queued or timed: wait for them, then let anything late arrive.
    QTRY_VERIFY(controls.calls.size() >= connection.receivers.size());
    // The wait above ends as soon as enough calls are there. This pass lets a queued extra call
    // arrive, so that a sender connected twice fails the exact comparison.
    QCoreApplication::processEvents();
    QCOMPARE(controls.calls, connection.receivers);
}

// The rows whose receivers are signals, lambdas or slots no subclass can see.
void CameraControlObjectTest::signalConnectionsFiredOnce()
{
    RecordingControls &controls = connectedControls();
    QVERIFY(controls.cameraReady());
    Ui::CameraControl &ui = *controls.ui;

    // Made after the preset rows.
    QVERIFY(logCount(QStringLiteral("CameraControls::applyPresetVisibility")) >= 1);
    // Shows that the stored name reached the button during the set-up, since the tool tip begins
    // with the name and not with a plain number.
    QVERIFY(controls.presets->presetButtons().first()->toolTip().startsWith(QStringLiteral("Bench [")));

    QSignalSpy failures(&controls, &CameraControls::cameraSignalFailure);
    emit controls.control->cameraSignalFailure();
    QCOMPARE(failures.count(), 1);

    QSignalSpy disconnects(&controls, &CameraControls::disconnectCamera);
    emit ui.disconnectCamera->clicked();
    QCOMPARE(disconnects.count(), 1);

    const QString hidden = QStringLiteral("CameraControls::hideCameraDialog END");
    // The hide button and the dialog's own closing are two senders of one receiver. The signals
    // are emitted without closing anything, so the panel can come back only through the connected
    // slot.
    for (const std::function<void()> &close : {std::function<void()>([&ui]() { emit ui.hideCameraDialog->clicked(); }),
                                               std::function<void()>([&controls]() { emit controls.dialog->rejected(); })}) {
        controls.showCameraDialog();
        // Taken after the dialog is shown and just before it is closed, so that only the lines of
        // this one close are counted.
        const int before = logCount(hidden);
        close();
        QVERIFY(!controls.panel->isHidden());
        QTRY_COMPARE(logCount(hidden), before + 1);
    }

    const QString presetName = QStringLiteral("CameraControls::updatePresetName");
    const int before = logCount(presetName);
    emit ui.presetBox->valueChanged(3.0);
    QTRY_COMPARE(logCount(presetName), before + 1);

    // flip_NIR reaches the camera once: the infrared-cut filter command.
    const QByteArray icrOn = QByteArray::fromHex("8101040102ff");
    auto icrCommands = [this, &icrOn]() {
        int count = 0;
        // The log holds both directions of the traffic, so only entries from the client count.
        // Otherwise bytes coming back from the camera could be taken for a second command.
        for (const CameraSimulator::LogEntry &entry : connectionCamera->camera.log())
            count += entry.fromClient && entry.bytes == icrOn ? 1 : 0;
        return count;
    };
    // The set-up may already have sent the same command, so the check is for one more and not for
    // exactly one.
    const int sent = icrCommands();
    emit ui.flip_NIR->stateChanged(2);
    QTRY_COMPARE(icrCommands(), sent + 1);

    // The controls go before the simulator, so they still have a camera to talk to while they are
    // being destroyed. The shared pair is then gone before the tests that build their own.
    connected.reset();
    connectionCamera.reset();
}

void CameraControlObjectTest::destroyDuringFieldOfViewRun()
{
    auto controls = std::make_unique<CameraControls>(nullptr, new FoundFacade(1));
    QSignalSpy updated(controls.get(), &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE(updated.count(), 1);
    // A computation reads the object's members after 200 ms: the destructor must wait.
    std::atomic_bool finished {false};
    // The worker needs a plain pointer: reset() clears the unique_ptr before the destructor runs,
    // so reading through it from the other thread would race and could find null.
    CameraControls *object = controls.get();
    // The future is put in the member that the object uses for its own runs, because that is the
    // one its destructor has to wait for.
    controls->fovComputation = QtConcurrent::run([object, &finished]() {
        QThread::msleep(200);
        // Reads a member of the object after 200 ms, when the destructor has long begun. volatile
        // keeps the otherwise unused read from being optimised away.
        volatile double distance = object->workingDistance;
        (void)distance;
        finished = true;
    });
    controls.reset();
    // True right after reset() only if the destructor waited for the computation. Without the wait
    // the worker would still be asleep here and would later read freed memory.
    QVERIFY(finished);
}

void CameraControlObjectTest::destroyFromQueuedFailureSlot_data()
{
    QTest::addColumn<bool>("duringDetection");
    QTest::newRow("after set-up, relayed") << false;
    QTest::newRow("during detection") << true;
}

void CameraControlObjectTest::destroyFromQueuedFailureSlot()
{
    QFETCH(bool, duringDetection);
    std::atomic_bool detectionReturned {false};
    std::unique_ptr<CameraControls> controls;
    QObject receiver;
    // Destroys the object from a slot, as an application might when it reacts to the failure. The
    // pointer is captured by reference, so the test can see it become null.
    auto destroy = [&controls]() { controls.reset(); };
    if (duringDetection) {
        auto *facade = new EndlessFacade(&detectionReturned);
        // Connected to the facade itself, because the failure comes while the detection is still
        // running. The delayed start leaves time to connect before the signal is emitted.
        controls = std::make_unique<CameraControls>(nullptr, facade);
        // Emitted on the detection thread, so this arrives queued on the GUI thread.
        connect(facade, &Control::cameraSignalFailure, &receiver, destroy, Qt::QueuedConnection);
    } else {
        controls = std::make_unique<CameraControls>(nullptr, new FoundFacade(1));
        QSignalSpy updated(controls.get(), &CameraControls::cameraControlsUpdated);
        QTRY_COMPARE(updated.count(), 1);
        // The connection must be queued. A direct one would delete the object inside its own
        // emission, and the emitting code would return into freed memory.
        connect(controls.get(), &CameraControls::cameraSignalFailure, &receiver, destroy, Qt::QueuedConnection);
        emit controls->control->cameraSignalFailure();
        // Still alive straight after the emission, which proves that the destruction really
        // happens later, from the event loop.
        QVERIFY(controls);
    }
    QTRY_VERIFY(!controls);
    // During a detection the flag must be true by now: the destructor has set the abort flag and
    // waited until checkPorts returned. In the other row no such facade exists, so it stays false.
    QCOMPARE(detectionReturned.load(), duringDetection);
    // Carries out any deleteLater calls made by the destruction while this test is still running,
    // so that trouble from them appears here and not in a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CameraControlObjectTest::lensToggleOutlivesTheObject()
{
    // Declared outside the block so that it outlives the controls, which are handed the button
    // from outside and must not delete it.
    QPushButton toggle;
    toggle.setCheckable(true);
    {
        CameraControls controls(&toggle, new FoundFacade(1));
        QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
        QTRY_COMPARE(updated.count(), 1);
        // The first click, with the object alive, checks the button and runs whatever the object
        // has connected to it.
        toggle.click();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Two clicks after the destruction go from checked to unchecked and back to checked. They must
    // not reach anything that belonged to the object, and the button must still toggle by itself.
    toggle.click();
    toggle.click();
    QVERIFY(toggle.isChecked());
}

// Creates the application object that the widgets and timers need before it runs the tests. The
// moc file is included below because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(CameraControlObjectTest)
#include "tst_camera_control_object.moc"
