// The automatic calibration of the magnification list: the values dialog driven by keys
// and clicks, ruler pictures calibrated live over a zoom range of a fake zoom camera,
// what a Cancel puts back, the automatic entry of a camera report, the rescale to a new
// frame width, and the removal of automatic entries.
#include "../main_window_view/CommandWindow.h"

#include "App/HelpLauncher.h"
#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Camera/CameraControl.h"
#include "Camera/Control.h"
#include "Camera/CorrectionFactors.h"
#include "ImagingFixtures.h"
#include "ListedCameraSimulator.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/CalibrationUnits.h"
#include "ModalDialogs.h"
#include "Platform/Serial/SerialPortEnumerator.h"
#include "SimulatorCommands.h"
#include "TestSupport.h"
#include "ui_magnificationDialog.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGraphicsTextItem>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A zoom camera without a link: its zoom moves where it is told, up to its maximum, and
// it records the factors it is handed, keeping them in the real correction store.
class FakeZoomCamera : public CameraControls
{
public:
    // No link is opened. The type also fixes the model family, which names the group in the
    // correction store: type 1 files its factors under P70.
    explicit FakeZoomCamera(int type)
    {
        cameraType = type;
        modelFamily = modelFamilyOf(type);
    }
    int zoomSliderValue() const override { return zoom; }
    int zoomSliderMaximum() const override { return maximum; }
    // The target is clamped, but the request is still passed on and logged. At zoom 33 with
    // maximum 33 a further step logs 33 again, which the "stuck at the maximum" row expects.
    void zoomInOneStep() override { changeZoomValue(std::min(zoom + 1, maximum)); }
    void changeZoomValue(int value) override
    {
        // Tests that assign zoom directly bypass this log, so a starting position does not appear
        // among the requests.
        zoomRequests << value;
        zoom = value;
    }
    bool saveErrorFunction(double measuredFieldOfView) override
    {
        // Both lists grow together, so savedAt holds the zoom step at which the field of view in
        // the same place of saved was measured.
        saved << measuredFieldOfView;
        savedAt << zoom;
        // A measured 48 over the nominal 50 gives 0.96. It is stored under the current zoom step
        // and lens, so each step of a range run leaves its own key.
        factor = measuredFieldOfView / nominalFieldOfView;
        CorrectionFactors(modelFamily).save(zoom, lensIndex(), factor);
        return true;
    }
    double errorFunctionFactor() const override { return factor; }
    // Resets are noted as text and leave the store alone: "current" for this step, "from-to" for a
    // span and "all" for the factory settings. A test can thus tell which of the three calls was
    // made.
    void resetErrorFunction() override { resets << QStringLiteral("current"); }
    void resetErrorFunction(int from, int to) override { resets << QStringLiteral("%1-%2").arg(from).arg(to); }
    void resetFactorySettings() override { resets << QStringLiteral("all"); }
    void readCameraValues() override { ++reads; }

    // Differs from the 48 mm that the test ruler measures, so a working calibration gives 0.96,
    // which cannot be mistaken for the untouched factor 1.0.
    static constexpr double nominalFieldOfView = 50.0;
    // Zoom counts in tenths: 100 is 10x and the maximum of 300 is 30x, which the values dialog
    // shows as its upper limit.
    int zoom = 100;
    int maximum = 300;
    double factor = 1.0;
    QList<int> zoomRequests;
    QList<double> saved;
    QList<int> savedAt;
    QStringList resets;
    int reads = 0;
};

// Opens the main window's calibration state to the tests. An entry lives in several parallel
// places (action group, menu, manager list, values, units), and the helpers here read or change
// them together by index.
class CalibrationWindow : public CommandWindow
{
public:
    // The run's waits are counted; events still run, as they would while waiting.
    void calibrationWait(int ms) override
    {
        // The length is noted instead of slept, so a run that asks for seconds ends quickly.
        // Processing events lets the frame pump and the script that answers dialogs go on
        // meanwhile.
        waits << ms;
        QCoreApplication::processEvents();
    }
    void startLive()
    {
        // Frames are later handed over as a bare pointer without a size, so the size set here must
        // agree with the pictures fed, which are 1920 by 1080.
        showLive(1920, 1080);
        imageWidth = 1920;
        imageHeight = 1080;
    }
    FakeZoomCamera *connectCamera(int type)
    {
        // The returned pointer is the very object the window uses, so a test can still change its
        // zoom or maximum afterwards. Settings mode is switched on as well, because the window
        // takes that flag as a sign that serial control is in use.
        auto *camera = new FakeZoomCamera(type);
        cameraControls = camera;
        cameraSettingsMode = true;
        return camera;
    }
    QStringList entries() const
    {
        QStringList texts;
        // The group returns its actions in the order they were added, so a position in this list
        // is also the magnification's index.
        for (QAction *action : magnification_group->actions())
            texts << action->text();
        return texts;
    }
    // Gives -1 for a name that is not listed.
    int entryIndex(const QString &name) const { return int(entries().indexOf(name)); }
    // The entry's index is first translated into its place in the value list. A place outside the
    // list gives -1.0, which cannot be mistaken for a calibration.
    double stored(int index) const { return calibrations.value(storedMagnificationPosition(index), -1.0); }
    QString storedUnit(int index) const { return units.value(storedMagnificationPosition(index)); }
    QList<double> storedValues() const { return calibrations; }
    void select(int index)
    {
        // The scene and the window each hold a copy of the index. Both are set before the
        // calibration is applied, so that they agree with the entry that becomes current.
        sceneData.magnificationIndex = magnificationIndex = index;
        setCalibration(magnificationAction(index));
    }
    // A user entry at the end of the list, as the manager's Add leaves it.
    void appendEntry(const QString &name, double value)
    {
        // Action, menu, manager list, value and unit must all grow by one, or later lookups by
        // index would mix up entries.
        QAction *action = magnification_group->addAction(name);
        action->setCheckable(true);
        // The action is already in the group here, so size minus one is its own index: the sixth
        // action gets 5.
        action->setData(magnification_group->actions().size() - 1);
        form()->menuMagnifications->addAction(action);
        magnificationUi->listWidget->addItem(name);
        calibrations.append(value);
        units.append(QStringLiteral("mm"));
    }
    QListWidget *managerList() const { return magnificationUi->listWidget; }
    QLabel *managerNote() const { return magnificationUi->label; }
    CameraControls *control() const { return cameraControls; }
    bool settingsMode() const { return cameraSettingsMode; }
    QToolButton *autoButton() const { return sideMenu->autoCalibrationButton; }
    int current() const { return magnificationIndex; }
    double pixelSize() const { return calibration; }
    QString pixelText() const { return pixelSizeLabel->text(); }

    using MainWindowCameraControls::calibratedFrameWidth;
    using VeridanMainWindow::currentMagName;
    using VeridanMainWindow::magnificationAction;
    using MainWindowCameraControls::getAutoCalibrationValues;
    using MainWindowCameraControls::removeAutoCalibration;
    using MainWindowCameraControls::resetAutoCalibrationError;
    using MainWindowCameraControls::scaleCalibrationToFrameWidth;
    using MainWindowCameraControls::setAutoMagnification;
    // The lengths asked for, in order. The zoom-range test counts the 200 ms waits as passes and
    // the 2000 ms waits as zoom moves.
    QList<int> waits;
};

// Stands in for the real help launcher: it notes the request and reports success, so no help
// viewer opens during the tests.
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

// How the user answers the values dialog.
struct DialogInput
{
    QString distance;     // typed over the value; empty keeps 1
    int unitDowns = 0;    // Down presses in the unit box
    bool tickRange = false;
    QString limitKeys;    // typed into the upper limit; "PgUp" presses Page Up three times
    bool accept = true;
};

// Answers the values dialog as the user would and every message box after it: the save
// question with saveAnswer, any other box with OK. Keeps what it saw.
class ModalScript : public QObject
{
public:
    ModalScript(DialogInput input, QMessageBox::StandardButton saveAnswer) : input(input), saveAnswer(saveAnswer)
    {
        // The calls under test block in a modal dialog's own event loop, where timers still fire.
        // The script must therefore exist before the call is made, and it looks for something to
        // answer every 5 ms.
        connect(&poll, &QTimer::timeout, this, &ModalScript::answer);
        poll.start(5);
    }

    // Runs after the dialog has been filled in and before OK or Cancel is clicked, so it sees the
    // state the user would confirm.
    std::function<void(QDialog *)> inspect;
    QStringList boxes;
    int dialogs = 0;

private:
    void answer()
    {
        // With nothing modal on screen the tick does nothing, and the next one looks again.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // Noted as title, bar, text. A box without a title therefore starts with the bar, as
            // the expected "|Calibration Failed!" texts do.
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            // A Yes button marks the save question; any other box is taken as a plain notice and
            // gets OK.
            const bool question = box->button(QMessageBox::Yes) != nullptr;
            QAbstractButton *button = box->button(question ? saveAnswer : QMessageBox::Ok);
            // If the box lacks the wanted button it is closed with Cancel, since an open box would
            // block the test for good.
            if (button)
                button->click();
            else
                box->done(QMessageBox::Cancel);
            return;
        }
        auto *dialog = qobject_cast<QDialog *>(modal);
        // Other dialogs, such as the magnification manager, are left to their own handlers.
        if (!dialog || dialog->objectName() != QLatin1String("autocalibrationForm"))
            return;
        // Counted so that callers can demand exactly one values dialog for each run.
        ++dialogs;
        fill(dialog);
        if (inspect)
            inspect(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton *>(input.accept ? "ok" : "cancel"), Qt::LeftButton);
    }

    void fill(QDialog *dialog)
    {
        if (!input.distance.isEmpty()) {
            auto *distance = dialog->findChild<QDoubleSpinBox *>("doubleSpinBox");
            // Ctrl+A selects the preset number, so the typed text replaces it instead of being
            // added to it.
            QTest::keyClick(distance, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(distance, input.distance);
        }
        auto *unitBox = dialog->findChild<QComboBox *>("unitBox");
        // Each Down moves to the next unit. One press picks the smaller unit of the pair:
        // micrometre in metric, mil in imperial.
        for (int i = 0; i < input.unitDowns; ++i)
            QTest::keyClick(unitBox, Qt::Key_Down);
        // The tick comes before the limit because the limit box is disabled until the range is
        // ticked, and a disabled box ignores keys.
        if (input.tickRange) {
            auto *tick = dialog->findChild<QCheckBox *>("zoomrange_checkbox");
            QTest::mouseClick(tick, Qt::LeftButton, {}, tick->rect().center());
        }
        auto *limit = dialog->findChild<QSpinBox *>("spinBox");
        if (input.limitKeys == QLatin1String("PgUp")) {
            // Page Up moves a spin box by ten steps, so three presses run past a small range and
            // the box stops at its maximum: in 2-12 it ends at 12.
            for (int i = 0; i < 3; ++i)
                QTest::keyClick(limit, Qt::Key_PageUp);
        } else if (!input.limitKeys.isEmpty()) {
            QTest::keyClick(limit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(limit, input.limitKeys);
        }
    }

    DialogInput input;
    QMessageBox::StandardButton saveAnswer;
    QTimer poll;
};

// Frames of a ruler picture, in the RGB rows the live view takes.
QByteArray rgbFrame(const cv::Mat &bgr)
{
    // The conversion fills a new matrix whose rows follow each other without gaps, so one block of
    // total times element size holds it all: 1920 x 1080 x 3 = 6220800 bytes. The byte array
    // copies the block and so outlives the matrix.
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    return QByteArray(reinterpret_cast<const char *>(rgb.data), int(rgb.total() * rgb.elemSize()));
}

cv::Mat ruler(int barCount = -1)
{
    // A count of 2 gives a ruler with too few marks to calibrate on; the default argument gives
    // the ruler used by the runs that succeed.
    ImagingFixtures::RulerOptions options;
    options.barCount = barCount;
    return ImagingFixtures::rulerPicture(options);
}

cv::Mat greyPicture()
{
    // One even grey without a single edge, so no ruler marks can be found in it.
    return cv::Mat(1080, 1920, CV_8UC3, cv::Scalar(128, 128, 128));
}

bool sceneShows(QGraphicsScene *scene, const QString &text)
{
    // The completion message is drawn into the scene rather than shown in a box, so it is looked
    // for among the text items. A part match is enough.
    const QList<QGraphicsItem *> items = scene->items();
    return std::any_of(items.cbegin(), items.cend(), [&text](QGraphicsItem *item) {
        auto *textItem = qgraphicsitem_cast<QGraphicsTextItem *>(item);
        return textItem && textItem->toPlainText().contains(text);
    });
}

std::unique_ptr<QSettings> correctionStore()
{
    // The opened store belongs to the caller. Holding it in a unique pointer ends it after use,
    // which also writes pending changes out.
    return std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(QStringLiteral("VeridanErrorFunction")));
}

QMap<QString, QVariant> storedFactors(const QString &family)
{
    // Only the keys directly in the family's group are taken. Comparing two such maps compares
    // both keys and values, so an added, lost or changed factor shows up.
    const auto store = correctionStore();
    store->beginGroup(family);
    QMap<QString, QVariant> values;
    for (const QString &key : store->childKeys())
        values.insert(key, store->value(key));
    return values;
}

const QString complete = QStringLiteral("Calibration is complete!");
const QString autoName = QStringLiteral("P70 Auto");

} // namespace

// Each test fills the settings it needs, makes a window, feeds it a picture if it calibrates, and
// connects a fake or simulated camera. init empties the stores before that and cleanup takes the
// window down, so no test builds on another's state.
class AutoCalibrationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void valuesDialog_data();
    void valuesDialog();
    void helpOpensTheTopic();
    void zoomRangeRun_data();
    void zoomRangeRun();
    void cancelRestoresThePriorFactors_data();
    void cancelRestoresThePriorFactors();
    void completionOnlyWhenStored_data();
    void completionOnlyWhenStored();
    void unitsGiveOneFactor_data();
    void unitsGiveOneFactor();
    void imperialReportStoresInch();
    void frameWidthRescale_data();
    void frameWidthRescale();
    void userMagnificationDrivesTheZoom();
    void removeAutoCalibration_data();
    void removeAutoCalibration();
    void resetCorrection_data();
    void resetCorrection();
    void calibrationWithTheSimulatedP70();
    void zoomRangeRunAtTheCameraSpeed();
    void managerFollowsTheSerialControl_data();
    void managerFollowsTheSerialControl();

private:
    void makeWindow(bool live = true);
    // Live frames of the picture until the window goes.
    void feed(const cv::Mat &picture);
    void runCalibration(ModalScript &script);
    // The manager opened and closed; gives the adjustment note it showed.
    QString openAndCloseManager();

    // The frame pump looks at this pointer on each tick, so it may be empty between tests.
    std::unique_ptr<CalibrationWindow> window;
    // The window is given a raw pointer into these bytes, so they must stay in place while frames
    // are being pumped.
    QByteArray frame;
    QTimer framePump;
    RecordingHelp help;
};

void AutoCalibrationTest::initTestCase()
{
    installFontSubstitutions();
    // Windows and dialogs come and go with each test. Without this, closing the last one would ask
    // the application to quit and end the event loops that the later tests wait in.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The launcher is a member of the test object, so the installed pointer stays good for the
    // whole run.
    HelpLauncher::install(&help);
    // Set for the whole process before the first window exists, so the tests begin with an empty
    // port list.
    qputenv(SerialPortEnumerator::portsVariable, QByteArray());
    // Connected once for all tests. The timer runs only between feed and cleanup, and the guard
    // covers a tick without a window or a picture.
    connect(&framePump, &QTimer::timeout, this, [this] {
        if (window && !frame.isEmpty())
            window->updateLiveScene(reinterpret_cast<uchar *>(frame.data()));
    });
}

void AutoCalibrationTest::init()
{
    // Three stores are emptied: the main settings, the correction factors and the zoom steps
    // remembered for magnifications. Tests that need stored values write them after this and
    // before the window is made.
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->clear();
    correctionStore()->clear();
    std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(QStringLiteral("Camera Calibration")))->clear();
    help.requests.clear();
}

void AutoCalibrationTest::cleanup()
{
    // The order matters: the pump stops first so that no frame reaches a window being destroyed,
    // then the window goes, then the objects it left for deferred deletion. The picture is dropped
    // last, when nobody can read it any more.
    framePump.stop();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frame.clear();
}

void AutoCalibrationTest::makeWindow(bool live)
{
    window = std::make_unique<CalibrationWindow>();
    if (live)
        window->startLive();
}

void AutoCalibrationTest::feed(const cv::Mat &picture)
{
    // The picture must be in place before the pump starts, because the pump skips an empty frame.
    frame = rgbFrame(picture);
    framePump.start(10);
    window->liveVideo()->startTimer();
    // Waits, with events running, until the live view holds an image. A calibration started
    // straight after this call then has a picture to measure.
    QTRY_VERIFY(!window->liveVideo()->getFreezedImage().isNull());
}

void AutoCalibrationTest::runCalibration(ModalScript &script)
{
    // Unchecked first, so that the click turns the button on and starts a run. The click returns
    // when the run is over; until then the script answers the dialogs from its timer.
    window->autoButton()->setChecked(false);
    window->autoButton()->click();
    QCOMPARE(script.dialogs, 1);
    // The button must have come back up by itself, whether the run succeeded, failed or was
    // cancelled.
    QVERIFY(!window->autoButton()->isChecked());
}

// ---------------------------------------------------------------- the values dialog

void AutoCalibrationTest::valuesDialog_data()
{
    QTest::addColumn<int>("cameraType"); // 0: no serial camera control
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("unitType");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("unitDowns");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("limitKeys");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("range"); // min-max of the limit, "off" when disabled

    const QString mu = CalibrationUnits::micrometre();
    // The limit's minimum is one above the present magnification: zoom 100 is 10x, so the range
    // starts at 11 and goes to the camera's 30x.
    QTest::newRow("defaults") << 1 << 100 << 0 << "" << 0 << false << "" << true << true << 1.0 << "mm" << 0
                              << "11-30";
    // Confirming a distance of 0 counts as a cancel, and the 0 itself is returned.
    QTest::newRow("distance 0 is cancelled") << 1 << 100 << 0 << "0" << 0 << false << "" << true << false << 0.0
                                             << "mm" << 0 << "11-30";
    // The typed 2.5 and 20 are dropped on Cancel; the defaults of 1 mm and no limit come back.
    QTest::newRow("cancel") << 1 << 100 << 0 << "2.5" << 0 << true << "20" << false << false << 1.0 << "mm" << 0
                            << "11-30";
    // Without a camera the tick box is disabled, so clicking it changes nothing and the limit
    // stays 0. Distance and unit still count.
    QTest::newRow("no serial control") << 0 << 100 << 0 << "0.5" << 1 << true << "" << true << true << 0.5 << mu
                                       << 0 << "off";
    QTest::newRow("P70 range") << 1 << 100 << 0 << "" << 0 << true << "25" << true << true << 1.0 << "mm" << 25
                               << "11-30";
    // Zoom 10 is 1x, so the range starts at 2. It ends at 12 although the fake camera's maximum is
    // 30x.
    QTest::newRow("M48 capped at 12") << 9 << 10 << 0 << "" << 0 << true << "PgUp" << true << true << 1.0 << "mm"
                                      << 12 << "2-12";
    // At 15x the start lies above the cap, so the range shrinks to the single value 12.
    QTest::newRow("M48 beyond 12") << 9 << 150 << 0 << "" << 0 << true << "" << true << true << 1.0 << "mm" << 12
                                   << "12-12";
    QTest::newRow("ticked off again") << 1 << 100 << 0 << "" << 0 << false << "25" << true << true << 1.0 << "mm"
                                      << 0 << "11-30";
    // The value comes back as typed, in the chosen unit; nothing is converted here.
    QTest::newRow("imperial") << 1 << 100 << 1 << "0.04" << 1 << false << "" << true << true << 0.04 << "mil" << 0
                              << "11-30";
}

void AutoCalibrationTest::valuesDialog()
{
    QFETCH(int, cameraType);
    QFETCH(int, zoom);
    QFETCH(int, unitType);
    QFETCH(QString, distance);
    QFETCH(int, unitDowns);
    QFETCH(bool, tick);
    QFETCH(QString, limitKeys);
    QFETCH(bool, accept);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(int, limit);
    QFETCH(QString, range);

    // Stored before the window is made, so that window and dialog start in this unit system.
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue("Unit Type", unitType);
    makeWindow();
    if (cameraType > 0)
        window->connectCamera(cameraType)->zoom = zoom;

    ModalScript script({distance, unitDowns, tick, limitKeys, accept}, QMessageBox::Yes);
    QString seenRange;
    QStringList units;
    // Runs while the dialog is open. What it sees is kept in the locals outside and compared once
    // the dialog is gone.
    script.inspect = [&](QDialog *dialog) {
        auto *limitBox = dialog->findChild<QSpinBox *>("spinBox");
        auto *tickBox = dialog->findChild<QCheckBox *>("zoomrange_checkbox");
        auto *unitBox = dialog->findChild<QComboBox *>("unitBox");
        seenRange = tickBox->isEnabled() && dialog->findChild<QLabel *>("autocalibrate_label")->isEnabled()
            ? QStringLiteral("%1-%2").arg(limitBox->minimum()).arg(limitBox->maximum())
            : QStringLiteral("off");
        // The limit follows the tick.
        QCOMPARE(limitBox->isEnabled(), tickBox->isChecked());
        QCOMPARE(dialog->findChild<QLabel *>("label_3")->isEnabled(), tickBox->isChecked());
        // The offered units are collected to check that metric and imperial units are not mixed.
        for (int i = 0; i < unitBox->count(); ++i)
            units << unitBox->itemText(i);
        QCOMPARE(dialog->windowTitle(), QString("Calibration"));
        QCOMPARE(dialog->size(), QSize(356, 280));
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        if (QByteArray(QTest::currentDataTag()) == "P70 range")
            QVERIFY(dialog->grab().save(TestSupport::outputFolder() + "/auto_calibration_dialog.png"));
    };
    // Matches the "ticked off again" row alone. There fill types into a disabled limit box without
    // effect, so the real typing is done here between two clicks on the tick box.
    if (!tick && limitKeys == QLatin1String("25")) {
        // Ticked and unticked again: the typed limit is not used.
        auto previous = script.inspect;
        // The earlier inspection is captured as a copy. Calling script.inspect from inside its own
        // replacement would recurse without end.
        script.inspect = [previous](QDialog *dialog) {
            auto *tickBox = dialog->findChild<QCheckBox *>("zoomrange_checkbox");
            QTest::mouseClick(tickBox, Qt::LeftButton, {}, tickBox->rect().center());
            auto *limitBox = dialog->findChild<QSpinBox *>("spinBox");
            QTest::keyClick(limitBox, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(limitBox, "25");
            QTest::mouseClick(tickBox, Qt::LeftButton, {}, tickBox->rect().center());
            // Called last, so that the usual checks see the box unticked again and the limit
            // disabled.
            previous(dialog);
        };
    }

    QString chosenUnit;
    bool accepted = true;
    // No row expects -1, so each comparison shows that the call really wrote the limit. Likewise
    // accepted starts as true, so that a cancelled dialog has to clear it.
    int upperLimit = -1;
    const double result = window->getAutoCalibrationValues(chosenUnit, accepted, upperLimit);
    QCOMPARE(script.dialogs, 1);
    QCOMPARE(accepted, ok);
    QCOMPARE(result, value);
    QCOMPARE(chosenUnit, unit);
    QCOMPARE(upperLimit, limit);
    QCOMPARE(seenRange, range);
    QCOMPARE(units, unitType ? QStringList({"inch", "mil"}) : QStringList({"mm", CalibrationUnits::micrometre()}));
    QVERIFY(script.boxes.isEmpty());
}

void AutoCalibrationTest::helpOpensTheTopic()
{
    makeWindow();
    // Makes sure the topic exists in the help file, so that the name compared below is not merely
    // a matching misspelling.
    QVERIFY(!HelpLauncher::topicFile(HelpLauncher::generalHelpFile(), "AutoCalibratingMagnifications.htm").isEmpty());
    ModalScript script({}, QMessageBox::Yes);
    // The script still clicks OK after this, which ends the dialog.
    script.inspect = [](QDialog *dialog) { QTest::mouseClick(dialog->findChild<QPushButton *>("help"), Qt::LeftButton); };
    QString unit;
    bool ok = false;
    int limit = 0;
    window->getAutoCalibrationValues(unit, ok, limit);
    QCOMPARE(help.requests, QStringList{"VeridanHelp|AutoCalibratingMagnifications.htm"});
}

// ---------------------------------------------------------------- the zoom-range run

void AutoCalibrationTest::zoomRangeRun_data()
{
    QTest::addColumn<int>("cameraType");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("limitKeys");
    // The steps at which a factor must be stored, followed by the moves asked of the camera. A
    // range has one pass more than it has moves, unless the camera stops short.
    QTest::addColumn<QList<int>>("calibratedAt");
    QTest::addColumn<QList<int>>("zoomRequests");

    QTest::newRow("no range: one step") << 1 << 100 << 300 << false << "" << QList<int>{100} << QList<int>{};
    // With the limit left at its lowest value, 11x, the run goes from step 100 to step 110: eleven
    // passes with ten moves between them.
    QTest::newRow("10x to 11x") << 1 << 100 << 300 << true << "" << QList<int>{100, 101, 102, 103, 104, 105, 106,
                                                                                107, 108, 109, 110}
                                  << QList<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
    // The limit is capped at 12x, step 120, which lies below the start at 150. The start is still
    // calibrated, and no move follows.
    QTest::newRow("limit below the start") << 9 << 150 << 300 << true << "" << QList<int>{150} << QList<int>{};
    // The limit of 12x asks for step 120, but the camera ends at 33. The second request for 33
    // changes nothing, and the run must stop there with four factors instead of going on towards
    // 120.
    QTest::newRow("stuck at the maximum") << 9 << 30 << 33 << true << "PgUp" << QList<int>{30, 31, 32, 33}
                                          << QList<int>{31, 32, 33, 33};
}

void AutoCalibrationTest::zoomRangeRun()
{
    QFETCH(int, cameraType);
    QFETCH(int, zoom);
    QFETCH(int, maximum);
    QFETCH(bool, tick);
    QFETCH(QString, limitKeys);
    QFETCH(QList<int>, calibratedAt);
    QFETCH(QList<int>, zoomRequests);

    makeWindow();
    feed(ruler());
    FakeZoomCamera *camera = window->connectCamera(cameraType);
    camera->zoom = zoom;
    camera->maximum = maximum;
    // Makes the automatic entry as a camera report would, named after the family, and selects it:
    // "P70 Auto" for type 1.
    window->setAutoMagnification(48.0, 10.0, CameraControls::modelFamilyOf(cameraType) + " Auto");

    ModalScript script({QString(), 0, tick, limitKeys, true}, QMessageBox::Yes);
    runCalibration(script);
    QCOMPARE(camera->savedAt, calibratedAt);
    QCOMPARE(camera->zoomRequests, zoomRequests);
    // The ruler's marks are 40 pixels apart: 1 mm over 40 pixels of 1920.
    for (double fieldOfView : qAsConst(camera->saved))
        QVERIFY2(qAbs(fieldOfView - 48.0) < 0.25, qPrintable(QString::number(fieldOfView)));
    // The store was empty at the start and each zoom step has its own key, so the count equals the
    // number of passes.
    QCOMPARE(storedFactors(camera->modelFamily).size(), calibratedAt.size());
    // The question comes once for the whole range, not once for each step.
    QCOMPARE(script.boxes, QStringList{"VERIDAN|Do you want to save auto calibration values?"});
    QVERIFY(camera->resets.isEmpty());
    QVERIFY(sceneShows(window->live(), complete));
    QCOMPARE(window->viewMode, 0);
    // Each pass waits 200 and 100 ms, then 1000; each zoom step 2000.
    QCOMPARE(window->waits.count(2000), zoomRequests.size());
    QCOMPARE(window->waits.count(200), calibratedAt.size());
}

void AutoCalibrationTest::cancelRestoresThePriorFactors_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("answer"); // the save question's answer
    QTest::newRow("range, Cancel") << true << int(QMessageBox::Cancel);
    QTest::newRow("one step, Cancel") << false << int(QMessageBox::Cancel);
}

void AutoCalibrationTest::cancelRestoresThePriorFactors()
{
    QFETCH(bool, tick);
    QFETCH(int, answer);

    makeWindow();
    feed(ruler());
    FakeZoomCamera *camera = window->connectCamera(1);
    window->setAutoMagnification(48.0, 10.0, autoName);
    {
        // Within the range and beside it, with a gap and a value that is no factor.
        CorrectionFactors factors(camera->modelFamily);
        // The ticked run covers 100 to 110. Steps 99 and 112 lie outside and must not be touched,
        // 100 and 102 are overwritten and must come back, and 101 had no factor, so the one the
        // run stores there must go again.
        factors.save(99, camera->lensIndex(), 1.2);
        factors.save(100, camera->lensIndex(), 1.05);
        factors.save(102, camera->lensIndex(), 0.97);
        factors.save(112, camera->lensIndex(), 1.1);
        // Written past the factor class, which takes numbers. This text lies inside the range and
        // must come back unchanged.
        correctionStore()->setValue("P70/" + CorrectionFactors::key(104, camera->lensIndex()), "odd");
        // Step 101 of another family, to show that undoing a P70 run stays within the P70 group.
        correctionStore()->setValue("K70/" + CorrectionFactors::key(101, 0), 0.9);
    }
    const QMap<QString, QVariant> before = storedFactors("P70");

    ModalScript script({QString(), 0, tick, "11", true}, QMessageBox::StandardButton(answer));
    runCalibration(script);
    // Proves that the run did store factors before the Cancel; otherwise the comparison below
    // would hold without anything having been undone.
    QCOMPARE(camera->savedAt.size(), tick ? 11 : 1);
    QCOMPARE(storedFactors("P70"), before);
    QCOMPARE(storedFactors("K70").size(), 1);
    QVERIFY(camera->reads > 0);
    QVERIFY(!sceneShows(window->live(), complete));
}

// ---------------------------------------------------------------- success and failure

void AutoCalibrationTest::completionOnlyWhenStored_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("answer"); // the save question's answer
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("completed");

    const QString question = "VERIDAN|Do you want to save auto calibration values?";
    const QString noMarks = "|Calibration Failed! Failed to detect vertical lines adjust the lines to the vertical "
                            "reference line";
    const QString twoMarks = "|Calibration Failed! Not enough vertical lines to calibrate";
    // Rows named "picture" run without a serial camera, those named "range" with one. None ticks
    // the zoom range, so the latter make a single pass.
    QTest::newRow("picture, Yes") << false << "ruler" << "" << int(QMessageBox::Yes) << QStringList{question} << true;
    QTest::newRow("picture, Cancel") << false << "ruler" << "" << int(QMessageBox::Cancel) << QStringList{question}
                                     << false;
    QTest::newRow("picture, two marks") << false << "two" << "" << int(QMessageBox::Yes) << QStringList{twoMarks} << false;
    // An even grey picture gets the same message as two marks; having no picture at all gets the
    // other one.
    QTest::newRow("picture, grey") << false << "grey" << "" << int(QMessageBox::Yes) << QStringList{twoMarks} << false;
    QTest::newRow("picture, nothing on screen") << false << "none" << "" << int(QMessageBox::Yes)
                                                << QStringList{noMarks} << false;
    // A distance of 0 ends the run at the dialog, so no box of any kind may follow.
    QTest::newRow("picture, distance 0") << false << "ruler" << "0" << int(QMessageBox::Yes) << QStringList{} << false;
    QTest::newRow("range, Yes") << true << "ruler" << "" << int(QMessageBox::Yes) << QStringList{question} << true;
    // A range run without a readable scale says so and asks nothing: nothing was measured.
    const QString rangeFailed = "VERIDAN|The automatic calibration failed at zoom step 100: no ruler scale of the "
                                "given distance was found in the picture. No calibration values were saved.";
    QTest::newRow("range, grey, Yes") << true << "grey" << "" << int(QMessageBox::Yes) << QStringList{rangeFailed}
                                      << false;
    QTest::newRow("range, distance 0") << true << "ruler" << "0" << int(QMessageBox::Yes) << QStringList{} << false;
}

void AutoCalibrationTest::completionOnlyWhenStored()
{
    QFETCH(bool, serial);
    QFETCH(QString, picture);
    QFETCH(QString, distance);
    QFETCH(int, answer);
    QFETCH(QStringList, boxes);
    QFETCH(bool, completed);

    makeWindow();
    if (picture != QLatin1String("none"))
        feed(picture == QLatin1String("ruler") ? ruler() : picture == QLatin1String("two") ? ruler(2) : greyPicture());
    if (serial)
        window->connectCamera(1);
    // The entry's 0.002 is far from the 0.025 the ruler yields, so any change to the pixel size is
    // plain to see.
    window->appendEntry("U1", 0.002);
    window->select(window->entryIndex("U1"));
    const double before = window->pixelSize();

    ModalScript script({distance, 0, false, QString(), true}, QMessageBox::StandardButton(answer));
    runCalibration(script);
    QCOMPARE(script.boxes, boxes);
    // The message may be drawn in the live or the still scene, and either counts.
    QCOMPARE(sceneShows(window->live(), complete) || sceneShows(window->still(), complete), completed);
    // One millimetre over 40 pixels is 0.025 mm a pixel. A run that failed before the save
    // question must leave the old size alone; for a run cancelled at the question, only the absent
    // message is checked.
    if (completed)
        QVERIFY(qAbs(window->pixelSize() - 0.025) < 1e-4);
    else if (boxes != QStringList{"VERIDAN|Do you want to save auto calibration values?"})
        QCOMPARE(window->pixelSize(), before);
}

void AutoCalibrationTest::unitsGiveOneFactor_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<int>("unitDowns");
    // 1 mm and 1000 micrometres are the same distance, so both must lead to one field of view and
    // one factor.
    QTest::newRow("mm") << "1" << 0;
    QTest::newRow("micrometre") << "1000" << 1;
}

void AutoCalibrationTest::unitsGiveOneFactor()
{
    QFETCH(QString, distance);
    QFETCH(int, unitDowns);
    makeWindow();
    feed(ruler());
    FakeZoomCamera *camera = window->connectCamera(1);
    window->setAutoMagnification(48.0, 10.0, autoName);

    ModalScript script({distance, unitDowns, false, QString(), true}, QMessageBox::Yes);
    runCalibration(script);
    QCOMPARE(camera->saved.size(), 1);
    QVERIFY2(qAbs(camera->saved.first() - 48.0) < 0.25, qPrintable(QString::number(camera->saved.first())));
    // Read back through the store at step 100, the fake camera's starting zoom. 48 over 50 is
    // 0.96, and the tolerance of 0.005 is the 0.25 mm allowed above divided by 50.
    const double factor = CorrectionFactors(camera->modelFamily).load(100, camera->lensIndex());
    QVERIFY(qAbs(factor - 48.0 / FakeZoomCamera::nominalFieldOfView) < 0.005);
}

// ---------------------------------------------------------------- camera reports

void AutoCalibrationTest::imperialReportStoresInch()
{
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->setValue("Unit Type", 1);
    makeWindow();
    window->connectCamera(1);
    const int before = window->entries().size();
    window->setAutoMagnification(48.0, 12.5, autoName);
    QCOMPARE(window->entries().size(), before + 1);
    const int index = window->entryIndex(autoName);
    // A new automatic entry goes to the end, so its index equals the old number of entries, and it
    // becomes the current one.
    QCOMPARE(index, before);
    QCOMPARE(window->current(), index);
    QCOMPARE(window->storedUnit(index), QString("inch"));
    // The report gives the field of view in millimetres: 48 / 1920 = 0.025 mm a pixel, stored as
    // about 0.000984 inch.
    QVERIFY(qAbs(window->stored(index) - 48.0 / 1920 * 0.0393700787) < 1e-9);
    QCOMPARE(std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->value("magFactorValue").toDouble(), 12.5);
    QVERIFY(!window->managerList()->findItems(autoName, Qt::MatchExactly).isEmpty());

    // A second report updates the same entry.
    window->setAutoMagnification(24.0, 25.0, autoName);
    QCOMPARE(window->entries().size(), before + 1);
    QVERIFY(qAbs(window->stored(index) - 24.0 / 1920 * 0.0393700787) < 1e-9);
}

// ---------------------------------------------------------------- frame width

void AutoCalibrationTest::frameWidthRescale_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("factor");
    // Twice the pixels over the same field make each pixel half as large, and half the pixels
    // twice as large. The rows with other ratios, such as 1920 to 2592, expect the values to stay.
    QTest::newRow("1920 to 3840") << 1920 << 3840 << 0.5;
    QTest::newRow("1920 to 2592") << 1920 << 2592 << 1.0;
    QTest::newRow("1920 to 1920") << 1920 << 1920 << 1.0;
    QTest::newRow("3840 to 1920") << 3840 << 1920 << 2.0;
    QTest::newRow("2000 to 1280") << 2000 << 1280 << 1.0;
}

void AutoCalibrationTest::frameWidthRescale()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, factor);
    makeWindow();
    window->appendEntry("U9", 0.002);
    window->select(window->entryIndex("U9"));
    // The two widths that are compared: the one the values were made for and the one the
    // controller now delivers.
    window->calibratedFrameWidth = from;
    window->controller->width = to;
    const QList<double> before = window->storedValues();
    const double pixelSize = window->pixelSize();
    const QString label = window->pixelText();

    window->scaleCalibrationToFrameWidth();
    // The new width is adopted even when the values were not scaled, so a second call with the
    // same width has nothing left to do.
    QCOMPARE(window->calibratedFrameWidth, to);
    const QList<double> after = window->storedValues();
    QCOMPARE(after.size(), before.size());
    // All stored magnifications are scaled, not just the selected one.
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(after.at(i), before.at(i) * factor);
    QCOMPARE(window->pixelSize(), pixelSize * factor);
    // With an unchanged width the label keeps its old text. Otherwise it is written anew with six
    // decimals: 0.002 halved reads 0.001000mm.
    if (from == to)
        QCOMPARE(window->pixelText(), label);
    else
        QCOMPARE(window->pixelText(), "Calibrated Pixel Size: " + QString::number(pixelSize * factor, 'f', 6) + "mm");
}

// ---------------------------------------------------------------- the manager

void AutoCalibrationTest::userMagnificationDrivesTheZoom()
{
    {
        // Written before the window is made, so that it starts with them. Name, value and unit of
        // an entry share a number, and the values run 0.001, 0.002, 0.003. The name "Empty" leaves
        // a gap, so rows and stored numbers differ from there on.
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        const QStringList names{"U1", "Empty", "U2"};
        for (int i = 0; i < names.size(); ++i) {
            store->setValue(QStringLiteral("MagNames/%1").arg(i), names.at(i));
            store->setValue(QStringLiteral("Calibrations/%1").arg(i), 0.001 * (i + 1));
            store->setValue(QStringLiteral("Units/%1").arg(i), QStringLiteral("mm"));
        }
    }
    makeWindow();
    FakeZoomCamera *camera = window->connectCamera(1);
    window->setAutoMagnification(48.0, 10.0, autoName);
    {
        // U2 was calibrated at zoom step 150, an entry no longer listed at 170.
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore("Camera Calibration"));
        // Keys are built from camera type, zoom step and field. The camera here is type 1, so the
        // U1 entry under type 3 must not move it.
        store->setValue("1/150/Mag Text", "U2");
        store->setValue("1/150/calibration", 0.003);
        store->setValue("1/170/Mag Text", "Gone");
        store->setValue("3/160/Mag Text", "U1");
    }

    QString pickedAuto;
    // Armed before the trigger, because triggering the action blocks until the manager is closed
    // again.
    TestSupport::onModal<QDialog>([&](QDialog *manager) {
        QListWidget *list = window->managerList();
        // Three rows are picked in turn. U2 has a step remembered for this camera and moves it to
        // 150; U1 and the automatic entry have none and must not move it.
        list->setCurrentItem(list->findItems("U2", Qt::MatchExactly).value(0));
        list->setCurrentItem(list->findItems("U1", Qt::MatchExactly).value(0));
        list->setCurrentItem(list->findItems(autoName, Qt::MatchExactly).value(0));
        pickedAuto = window->currentMagName;
        manager->reject();
    });
    window->form()->actionEditMagnification->trigger();
    QCOMPARE(camera->zoomRequests, QList<int>{150});
    // The automatic row is found by its name: "Empty" is not listed.
    QCOMPARE(pickedAuto, autoName);
}

void AutoCalibrationTest::removeAutoCalibration_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("currentAfter");
    QTest::addColumn<bool>("serial");
    QTest::newRow("current after it") << "U4" << "U4" << false;
    QTest::newRow("current before it") << "U3" << "U3" << false;
    QTest::newRow("current is automatic") << "P70 Auto" << "Uncalibrated" << false;
    QTest::newRow("serial control in use") << "U4" << "U4" << true;
}

void AutoCalibrationTest::removeAutoCalibration()
{
    QFETCH(QString, current);
    QFETCH(QString, currentAfter);
    QFETCH(bool, serial);
    makeWindow();
    window->connectCamera(1);
    // U3 stands before the automatic entry and U4 behind it, so the removal leaves U3's index
    // alone and lowers U4's by one.
    window->appendEntry("U3", 0.003);
    window->setAutoMagnification(48.0, 10.0, autoName);
    window->appendEntry("U4", 0.004);
    window->select(window->entryIndex(current));
    const QStringList before = window->entries();
    const int values = window->storedValues().size();
    const int index = window->current();

    // connectCamera switched this flag on. It has to be off for the removal to take place; the
    // last row leaves it on.
    window->cameraSettingsMode = serial;
    window->removeAutoCalibration();
    if (serial) {
        // While serial control is in use the automatic entry stays, and so does the selection.
        QCOMPARE(window->entries(), before);
        QCOMPARE(window->current(), index);
        return;
    }
    QStringList expected = before;
    expected.removeAll(autoName);
    QCOMPARE(window->entries(), expected);
    QCOMPARE(window->storedValues().size(), values - 1);
    QVERIFY(window->managerList()->findItems(autoName, Qt::MatchExactly).isEmpty());
    // In the data "Uncalibrated" stands for the first entry of the list, which takes over when the
    // current entry is the one removed.
    QCOMPARE(window->entries().value(window->current()), currentAfter == "Uncalibrated" ? expected.first() : currentAfter);
    QCOMPARE(window->current(), expected.indexOf(currentAfter == "Uncalibrated" ? expected.first() : currentAfter));
    // U4 must keep its own value, which shows that the right place was cut out of the value list.
    QCOMPARE(window->stored(window->entryIndex("U4")), 0.004);
    // The entries behind it carry their new index.
    for (int i = 0; i < window->entries().size(); ++i)
        QCOMPARE(window->magnificationAction(i)->text(), expected.at(i));
}

void AutoCalibrationTest::resetCorrection_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("wholeRange");
    QTest::addColumn<QStringList>("resets");
    QTest::addColumn<bool>("asked");
    // The answer Yes resets the present step alone; with the box's check mark set it resets
    // everything. A user magnification is not asked about and resets nothing on the camera.
    QTest::newRow("this zoom step") << autoName << int(QMessageBox::Yes) << false << QStringList{"current"} << true;
    QTest::newRow("whole range") << autoName << int(QMessageBox::Yes) << true << QStringList{"all"} << true;
    QTest::newRow("No") << autoName << int(QMessageBox::No) << true << QStringList{} << true;
    QTest::newRow("user magnification") << "U1" << int(QMessageBox::Yes) << false << QStringList{} << false;
}

void AutoCalibrationTest::resetCorrection()
{
    QFETCH(QString, current);
    QFETCH(int, answer);
    QFETCH(bool, wholeRange);
    QFETCH(QStringList, resets);
    QFETCH(bool, asked);
    makeWindow();
    FakeZoomCamera *camera = window->connectCamera(1);
    window->appendEntry("U1", 0.002);
    window->setAutoMagnification(48.0, 10.0, autoName);
    window->select(window->entryIndex(current));
    {
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore("Camera Calibration"));
        // U1 is remembered for the camera's present step 100 and also for 110, to see how far the
        // forgetting goes.
        store->setValue("1/100/Mag Text", "U1");
        store->setValue("1/110/Mag Text", "U1");
    }

    // Armed only for a box that comes: a waiting handler would outlive this test.
    QStringList seen;
    std::unique_ptr<TestSupport::MessageBoxWatcher> unexpected;
    if (asked) {
        TestSupport::onModal<QMessageBox>([&](QMessageBox *box) {
            seen << box->windowTitle() + QLatin1Char('|') + box->text();
            // The check mark widens the reset to the whole range, so it must be set before the
            // answer closes the box.
            if (wholeRange)
                box->checkBox()->click();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
    } else {
        // Where no question is expected, a watcher answers any that comes with No and counts it,
        // so the test fails instead of hanging.
        unexpected = std::make_unique<TestSupport::MessageBoxWatcher>(QMessageBox::No);
    }
    window->resetAutoCalibrationError();
    QCOMPARE(camera->resets, resets);
    QCOMPARE(seen.size() + (unexpected ? unexpected->seen.size() : 0), asked ? 1 : 0);
    if (asked)
        QVERIFY(seen.first().startsWith("Reseting Error Function|Are you sure"));
    // Only a user magnification forgets the zoom step it was remembered for.
    const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore("Camera Calibration"));
    // The step is kept where the automatic entry is current, even after a Yes, and forgotten for
    // U1. Step 110 stays in each case.
    QCOMPARE(store->contains("1/100/Mag Text"), asked);
    QVERIFY(store->contains("1/110/Mag Text"));
}

QString AutoCalibrationTest::openAndCloseManager()
{
    QString note;
    // The note is read while the manager is open. The handler then closes it, which lets the
    // trigger below return.
    TestSupport::onModal<QDialog>([&](QDialog *manager) {
        note = window->managerNote()->text();
        manager->reject();
    });
    window->form()->actionEditMagnification->trigger();
    return note;
}

// ---------------------------------------------------------------- the simulated camera

// The whole road with a P70 on a pseudo-terminal: its zoom report becomes "P70 Auto", a
// ruler picture calibrates it, the factor lands in the correction store's file and comes
// back in the camera's next report and in the manager's note.
void AutoCalibrationTest::calibrationWithTheSimulatedP70()
{
    // The simulator has to be there before cameraSettings starts looking for a camera.
    ListedCameraSimulator simulator(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    makeWindow();
    feed(ruler());
    window->cameraSettings(true);
    // The search runs on in the background, so the test waits for settings mode and the entry made
    // by the first report. An index above 0 rules out both a missing entry (-1) and the first one.
    QTRY_VERIFY_WITH_TIMEOUT(window->settingsMode() && window->entryIndex(autoName) > 0, 30000);
    const int index = window->entryIndex(autoName);
    QCOMPARE(window->current(), index);
    CameraControls *control = window->control();
    QVERIFY(control && control->cameraReady());
    // Stored size times frame width gives back the reported field of view. No factor is stored
    // yet, so this is the nominal one, and it must differ from the ruler's 48 or the correction
    // could not be seen.
    const double nominal = window->stored(index) * 1920;
    QVERIFY2(nominal > 0 && qAbs(nominal - 48.0) > 1.0, qPrintable(QString::number(nominal)));

    ModalScript script({QString(), 0, false, QString(), true}, QMessageBox::Yes);
    runCalibration(script);
    QCOMPARE(script.boxes, QStringList{"VERIDAN|Do you want to save auto calibration values?"});
    QVERIFY(sceneShows(window->live(), complete));

    // Read back from the file itself: one factor, measured over nominal, at the camera's
    // zoom step and lens.
    const QString fileName = correctionStore()->fileName();
    QSettings file(fileName, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("P70"));
    QCOMPARE(file.childKeys().size(), 1);
    const QString key = CorrectionFactors::key(control->zoomSliderValue(), control->lensIndex());
    QCOMPARE(file.childKeys().first(), key);
    const double factor = file.value(key).toDouble();
    // The factor is measured over nominal, so multiplying the nominal field by it gives the
    // ruler's 48 mm.
    QVERIFY2(qAbs(factor - 48.0 / nominal) < 0.01, qPrintable(QString::number(factor)));
    QCOMPARE(control->errorFunctionFactor(), factor);

    // The camera's next report carries the corrected field of view.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(window->stored(index) * 1920 - 48.0) < 0.3, 10000);
    QCOMPARE(window->entryIndex(autoName), index);

    // With the control active the manager tells the adjustment and remembers the entry for
    // this zoom step.
    const QString note = openAndCloseManager();
    // The note gives the factor's distance from 1 with two significant digits: a factor of 0.96
    // would read -0.04.
    QVERIFY2(note.contains("adjusted by \n" + QString::number(factor - 1.0, 'G', 2) + " mm"), qPrintable(note));
    const std::unique_ptr<QSettings> steps(VeridanCustom::openSettingsStore("Camera Calibration"));
    QCOMPARE(steps->value(QStringLiteral("1/%1/Mag Text").arg(control->zoomSliderValue())).toString(), autoName);
}

// The zoom-range run over the simulated P70 moving as a real block camera does: every
// zoom step the run makes waits for the lens and succeeds, and each step gets its factor.
void AutoCalibrationTest::zoomRangeRunAtTheCameraSpeed()
{
    ListedCameraSimulator simulator(QStringLiteral("P70"), CameraSimulator::Motion::Realistic);
    makeWindow();
    feed(ruler());
    window->cameraSettings(true);
    QTRY_VERIFY_WITH_TIMEOUT(window->settingsMode() && window->entryIndex(autoName) > 0, 30000);
    CameraControls *control = window->control();
    QVERIFY(control && control->cameraReady() && control->control);
    const int start = control->zoomSliderValue();
    // Emptied after the camera was found, so the log checked below holds the traffic of the run
    // alone.
    simulator.camera.clearLog();

    ModalScript script({QString(), 0, true, QString(), true}, QMessageBox::Yes);
    runCalibration(script);
    QCOMPARE(script.boxes, QStringList{"VERIDAN|Do you want to save auto calibration values?"});
    // The range is ticked with its limit left at the lowest value, so the run makes ten moves of
    // one step.
    QCOMPARE(control->zoomSliderValue(), start + 10);
    const QVector<int> zooms = SimulatorCommands::values(simulator.camera, QStringLiteral("zoom"));
    QVERIFY2(zooms.size() >= 10, qPrintable(QString::number(zooms.size())));
    QCOMPARE(control->control->failureCount(), 0);
    // Commands sent to the camera are passed over. Each of its replies must have more than one
    // byte, and the second must not have 6 as its upper half: 0x60 or 0x61 would fail, 0x41 or
    // 0x51 pass.
    for (const CameraSimulator::LogEntry &entry : simulator.camera.log())
        QVERIFY2(entry.fromClient || (entry.bytes.size() > 1 && (entry.bytes[1] & 0xF0) != 0x60),
                 qPrintable(CameraSimulator::formatEntry(entry)));
    // The lens may still be travelling when the run returns, so its position is compared once it
    // rests.
    QTRY_VERIFY_WITH_TIMEOUT(!simulator.camera.isMoving(), 3000);
    unsigned position = 0;
    // Turns the zoom step into the camera's own position value, so the simulated lens itself is
    // checked and not just the slider.
    QVERIFY(ControlSoftware::CameraControl::positionForZoom(1, start + 10, position));
    QCOMPARE(simulator.camera.zoomPosition(), int(position));
    // The starting step and the ten after it.
    QCOMPARE(storedFactors(QStringLiteral("P70")).size(), 11);
}

void AutoCalibrationTest::managerFollowsTheSerialControl_data()
{
    QTest::addColumn<QString>("model"); // empty: no camera answers
    QTest::addColumn<bool>("disconnect");
    QTest::addColumn<QString>("rememberedAt"); // the camera type's group, empty for none
    QTest::addColumn<bool>("visca");
    QTest::addColumn<bool>("framed");
    QTest::newRow("P70 found") << "P70" << false << "1" << true << false;
    QTest::newRow("M48 found") << "M48" << false << "9" << false << true;
    QTest::newRow("P70 disconnected") << "P70" << true << "" << false << false;
    QTest::newRow("no camera answered") << "" << false << "" << false << false;
}

// The manager remembers a magnification for the zoom step only while a serial camera
// control has found its camera; the overlays' caption asks the same flags, one per driver.
void AutoCalibrationTest::managerFollowsTheSerialControl()
{
    QFETCH(QString, model);
    QFETCH(bool, disconnect);
    QFETCH(QString, rememberedAt);
    QFETCH(bool, visca);
    QFETCH(bool, framed);
    std::unique_ptr<ListedCameraSimulator> simulator;
    if (!model.isEmpty())
        simulator = std::make_unique<ListedCameraSimulator>(model, CameraSimulator::Motion::Fast);
    makeWindow();
    window->appendEntry("U1", 0.002);
    // When no camera answers, the window says so in a box; the watcher closes it with No and
    // counts it.
    TestSupport::MessageBoxWatcher noCamera(QMessageBox::No);
    window->cameraSettings(true);
    if (model.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(noCamera.seen.size(), 1, 30000);
        QVERIFY(!window->control());
    } else {
        // The camera's first report makes its automatic entry the current one.
        QTRY_VERIFY_WITH_TIMEOUT(window->settingsMode() && window->entryIndex(model + " Auto") > 0, 30000);
        QVERIFY(window->isViscaCameraConnected() || window->isFramedCameraConnected());
    }
    // The manager remembers the current magnification, so U1 is selected after the automatic entry
    // has taken over.
    window->select(window->entryIndex("U1"));
    // Taken before the disconnect, while the control can still be asked. Without a control the -1
    // is not used, because those rows return before the group is built.
    const int zoomStep = window->control() ? window->control()->zoomSliderValue() : -1;
    if (disconnect) {
        window->cameraSettings(false);
        QVERIFY(!window->settingsMode());
    }
    QCOMPARE(window->isViscaCameraConnected(), visca);
    QCOMPARE(window->isFramedCameraConnected(), framed);
    // Emptied just before the manager opens, so whatever is found afterwards was written by the
    // manager.
    std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore("Camera Calibration"))->clear();

    openAndCloseManager();
    const std::unique_ptr<QSettings> steps(VeridanCustom::openSettingsStore("Camera Calibration"));
    if (rememberedAt.isEmpty()) {
        // Without a connected camera the manager must write nothing at all, not even under another
        // type or step.
        QCOMPARE(steps->allKeys(), QStringList());
        return;
    }
    const QString group = rememberedAt + QLatin1Char('/') + QString::number(zoomStep);
    QCOMPARE(steps->value(group + "/Mag Text").toString(), QString("U1"));
    QCOMPARE(steps->value(group + "/unit").toString(), QString("mm"));
}

// The test class with its Q_OBJECT macro is defined in this source file, so the generated moc code
// is included after it; without it the class would not link.
QTEST_MAIN(AutoCalibrationTest)
#include "tst_autocalibration.moc"
