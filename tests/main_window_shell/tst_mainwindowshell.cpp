// The shell's construction: wiring of form, capture box and side menu to the window's
// slots, checked through a recording lowest layer, and the end state of construction.
#include "App/CameraCaptureBox.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "MainWindow/FullVersionMenu.h"
#include "App/VeridanSettings.h"
#include "App/VeridanStatusLabel.h"
#include "Gallery/PicturesWidget.h"
#include "Measurements/VeridanDockWidget.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/LiveView/VeridanViewScrollArea.h"
#include "ui_CountingForm.h"
#include "ui_MainWindowCameraControls.h"
#include "ui_magnificationDialog.h"
#include "ui_veridanAboutForm.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QTreeView>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Drives a main window whose slots are replaced by recorders, to check that senders are wired to
// the right slots and that construction and the second stage leave the expected state. A test gets
// a fresh window from init(), clears the recorded names, fires a button, action or signal, and
// counts the name it expects. Slots that are not overridden are checked as existing connections or
// by their effect. Tests that depend on the second stage call initializeVeridanSoftware() first,
// and queued effects are awaited with the QTRY macros, which run the event loop.
class RecordingWindow : public MainWindowCameraControls
{
public:
    // Names stand in order of arrival. The base constructor cannot reach the overrides, because a
    // virtual call made there runs the base version, so recording starts only once this class is
    // built. Tests clear the list right before firing so that setup calls are not counted.
    QStringList calls;
    // The string is compared letter for letter with the slot column of the data tables. Renaming a
    // slot means changing both, or the count drops to 0 and the row fails.
    void record(const char *name) { calls << QString::fromLatin1(name); }

    // The accessors below hand out borrowed pointers. The window, or the Qt parent inside it,
    // keeps ownership, so a pointer must not be kept past cleanup() or deleted by a test.
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    FullVersionMenu *menu() const { return sideMenu.get(); }
    CameraCaptureBox *box() const { return captureBox.get(); }
    int tool() const { return distanceTool; }
    VeridanLiveScene *live() const { return liveScene; }
    VeridanVideoView *liveVideo() const { return liveView; }
    VeridanViewScrollArea *liveArea() const { return liveScrollArea; }
    VeridanViewScrollArea *stillArea() const { return imageScrollArea; }
    VeridanViewHandler *stillView() const { return imageView; }
    VeridanMeasurementsHandler *stillScene() const { return measurementScene; }
    PicturesWidget *strip() const { return pictureStrip; }
    QProgressBar *progress() const { return progressBar; }
    Ui_magnificationDialog *magnificationForm() const { return magnificationUi.get(); }
    QDialog *magnificationWindow() const { return magnificationDialog.get(); }
    VeridanDockWidget *notes() const { return notesDock; }
    VeridanDockWidget *tableDock() const { return measurementDock.get(); }
    QWidget *about() const { return aboutWindow.get(); }
    Ui_veridanAboutForm *aboutUi() const { return aboutForm.get(); }
    QToolButton *logo() const { return logoButton.get(); }
    // Runs ensurePreferenceDialogs() before reading the pointer, so a caller needs no setup step
    // of its own. That call is also why this accessor and colorDialog() are not const like their
    // neighbours.
    VeridanSettings *preferences()
    {
        ensurePreferenceDialogs();
        return preferencesDialog.get();
    }
    QColorDialog *colorDialog()
    {
        ensurePreferenceDialogs();
        return itemColorDialog.get();
    }
    QShortcut *snapKey() const { return snapShortcut; }
    QToolButton *gridPopup() const { return overlayGridButton.get(); }
    QToolButton *rectanglePopup() const { return overlayRectangleButton.get(); }
    QToolButton *graticulePopup() const { return graticuleButton.get(); }
    QColor currentItemColor() const { return itemColor; }
    QLabel *magnificationText() const { return magnificationLabel; }
    QLabel *deviceText() const { return deviceLabel; }
    // Writes the member directly and does nothing else, so the strip and the tree do not follow
    // until generateSourcePath() is called. It must therefore come before that call.
    void setWorkFolder(const QString &folder) { sourceFolder = folder; }
    QFileSystemModel *folders() const { return folderModel; }
    // updateLiveScene() receives a bare pointer with no length, so the size has to be set here
    // first and has to match the buffer: width times height times three bytes in the test that
    // uses it.
    void setFrameSize(int width, int height)
    {
        frameWidth = width;
        frameHeight = height;
    }

    // A connection made to the base class slot still lands here, because a member pointer to a
    // virtual function is dispatched virtually. The overrides do not call the base version, so
    // firing a sender tests the wiring without running the real work. Arguments are dropped: a row
    // shows that a slot was reached, not with which value.
    void automaticCalibrationDetection() override { record("automaticCalibrationDetection"); }
    void barCodeDetection() override { record("barCodeDetection"); }
    void enableFocusStackingGUI(bool) override { record("enableFocusStackingGUI"); }
    void recordVideo(bool) override { record("recordVideo"); }
    void recordLapseVideo(bool) override { record("recordLapseVideo"); }
    void playPauseVideoSwitch() override { record("playPauseVideoSwitch"); }
    void saveImageClicked() override { record("saveImageClicked"); }
    void captureImageClicked() override { record("captureImageClicked"); }
    void measurementDisplay(bool) override { record("measurementDisplay"); }
    void measurementTableClicked(bool) override { record("measurementTableClicked"); }
    void crossHairClicked() override { record("crossHairClicked"); }
    void gridButtonClicked() override { record("gridButtonClicked"); }
    void annotationLineClicked() override { record("annotationLineClicked"); }
    void crossHairRulerClicked() override { record("crossHairRulerClicked"); }
    void countToggled(bool) override { record("countToggled"); }
    void refreshFolder() override { record("refreshFolder"); }
    void initCapilaryModule() override { record("initCapilaryModule"); }
    void newCaseClicked() override { record("newCaseClicked"); }
    void caseManagerFunc() override { record("caseManagerFunc"); }
    void gaugeItemClicked(bool) override { record("gaugeItemClicked"); }
    void rectangleItemClicked() override { record("rectangleItemClicked"); }
    void fingerRightShortcutFunc() override { record("fingerRightShortcutFunc"); }
    void fingerLeftShortcutFunc() override { record("fingerLeftShortcutFunc"); }
    void resetAutoCalibrationError() override { record("resetAutoCalibrationError"); }
    void changeZoomCalibration() override { record("changeZoomCalibration"); }
    void notesButtonClicked() override { record("notesButtonClicked"); }
    void closingDatabaseWidget() override { record("closingDatabaseWidget"); }
    void exportMeasurementsTable() override { record("exportMeasurementsTable"); }
    void updateSnapMeasurement() override { record("updateSnapMeasurement"); }
};

using Fire = std::function<void(RecordingWindow *)>;
using Check = std::function<bool(RecordingWindow *)>;

// True when exactly this sender-signal-slot connection already exists: a unique
// connection is then refused. One made here by mistake is taken back.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
bool isConnected(Sender *sender, Signal signal, Receiver *receiver, Slot slot)
{
    // Qt refuses a second unique connection with the same sender, signal, receiver and member
    // function, and the returned handle then converts to false. The delivery type is not part of
    // that comparison, so a queued connection counts as a match too and needs its own check, as in
    // wheelZoomIsQueued(). Member function pointers are required, since lambdas cannot be
    // compared.
    const QMetaObject::Connection connection = QObject::connect(sender, signal, receiver, slot, Qt::UniqueConnection);
    if (!connection)
        return true;
    // Without this, a failed check would leave the missing connection in place and later steps in
    // the same test would run on altered wiring.
    QObject::disconnect(connection);
    return false;
}

// Counts the queued slot calls that reach an object.
class QueuedCallCounter : public QObject
{
public:
    int calls = 0;
    // Qt delivers a queued slot call as a MetaCall event posted to the receiver. The filter sees
    // such events for the watched object whatever slot they are meant for, so the count is of
    // calls, not of one chosen slot.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++calls;
        // Returning false passes the event on, so the slot still runs. Returning true would
        // swallow the call.
        return false;
    }
};

} // namespace

// Test data columns are stored by meta type, so both function types must be declared before
// addColumn() and QFETCH use them. The macro specialises a Qt template and has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Fire)
Q_DECLARE_METATYPE(Check)

class MainWindowShellTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // buttons, checks or recorded names left by another.
    void init() { window = std::make_unique<RecordingWindow>(); }
    // Destroys the window before the next one is built, which ends the life of all pointers taken
    // through the accessors.
    void cleanup() { window.reset(); }
    void rows_data();
    void rows();
    void autoCalibrationOnlyWhenChecked();
    void playActionTogglesPlayPause();
    void selectActionChecksSelectButton();
    void inspectionToolAfterConstruction();
    void captureBoxButtons();
    void pictureAreas();
    void liveFrameReachesLiveView();
    void scenesFindTheirHost();
    void loadingProgressIsQueued();
    void secondStageRows_data();
    void secondStageRows();
    void viewCommandRows_data();
    void viewCommandRows();
    void wheelZoomIsQueued_data();
    void wheelZoomIsQueued();
    void managerListRowChanges();
    void notesDockCloseOnlyWhenVisible();
    void aboutBox();
    void licenseAgreementClosesAbout();
    void popupButtons();
    void shortcuts();
    void folderTreeMenu();
    void workFolderInTheStrip();
    void itemColourChosen();
    void magnificationLabelRightClick();
    void addWaitTimeKeepsEventsFlowing();
    void destroyedWithQueuedWork();

private:
    // Set only between init() and cleanup(). The _data functions run outside that span and must
    // not touch it.
    std::unique_ptr<RecordingWindow> window;
};

// A row pairs a way to fire a sender with the name that must be recorded. To cover a new
// connection, add an override that records its name and a row here.
void MainWindowShellTest::rows_data()
{
    QTest::addColumn<Fire>("fire");
    QTest::addColumn<QString>("slot");

    // The data function runs before init() has made the window for a row, so widgets cannot be
    // captured here. The helpers keep a pointer to the member instead and look it up in the window
    // handed over when the row fires.
    auto trigger = [](QAction *Ui_MainWindowCameraControls::*action) {
        return Fire([action](RecordingWindow *w) { (w->form()->*action)->trigger(); });
    };
    auto clickBox = [](QToolButton *CameraCaptureBox::*button) {
        return Fire([button](RecordingWindow *w) { (w->box()->*button)->click(); });
    };
    auto clickMenu = [](ZaruzaveButtons *FullVersionMenu::*button) {
        return Fire([button](RecordingWindow *w) { (w->menu()->*button)->click(); });
    };
    using U = Ui_MainWindowCameraControls;
    // click() works on a hidden button as long as it is enabled, which matters here: construction
    // leaves this button hidden, as captureBoxButtons() checks.
    QTest::newRow("11 capture video") << clickBox(&CameraCaptureBox::captureVideoButton) << "recordVideo";
    QTest::newRow("12 time lapse") << clickBox(&CameraCaptureBox::timeLapseButton) << "recordLapseVideo";
    QTest::newRow("14 play/pause") << clickBox(&CameraCaptureBox::playPauseButton) << "playPauseVideoSwitch";
    QTest::newRow("16 save image") << clickBox(&CameraCaptureBox::saveImageButton) << "saveImageClicked";
    QTest::newRow("17 capture image") << clickBox(&CameraCaptureBox::captureImageButton) << "captureImageClicked";
    QTest::newRow("18 measurement display") << trigger(&U::actionMeasurement_Display) << "measurementDisplay";
    QTest::newRow("36 save") << trigger(&U::actionSave) << "saveImageClicked";
    QTest::newRow("38 table") << trigger(&U::actionTable) << "measurementTableClicked";
    QTest::newRow("39 cross") << trigger(&U::actionCross) << "crossHairClicked";
    QTest::newRow("40 grid") << trigger(&U::actionGrid) << "gridButtonClicked";
    QTest::newRow("41 annotation line") << trigger(&U::actionAnnotationLine) << "annotationLineClicked";
    QTest::newRow("42 ruler") << trigger(&U::actionRuler) << "crossHairRulerClicked";
    // Two senders may share a slot. Snap and the capture button both end in captureImageClicked,
    // so a change to that slot affects both rows.
    QTest::newRow("47 snap") << trigger(&U::actionSnap) << "captureImageClicked";
    QTest::newRow("56 refresh tree") << trigger(&U::actionRefreshTree) << "refreshFolder";
    QTest::newRow("89 focus stacking") << clickMenu(&FullVersionMenu::focusStackingButton) << "enableFocusStackingGUI";
    QTest::newRow("95 capillary") << Fire([](RecordingWindow *w) {
        // Enabled first so that the row tests the connection alone and does not depend on the
        // state construction gave the action.
        w->form()->actionCapillary->setEnabled(true);
        w->form()->actionCapillary->trigger();
    }) << "initCapilaryModule";
    QTest::newRow("96 new case") << trigger(&U::actionNewCase) << "newCaseClicked";
    QTest::newRow("97 case manager") << trigger(&U::actionCaseManager) << "caseManagerFunc";
    QTest::newRow("98 gauge button") << Fire([](RecordingWindow *w) { w->form()->GiantButton->click(); })
                                     << "gaugeItemClicked";
    QTest::newRow("99 show gauge") << trigger(&U::actionShow_Gauge) << "gaugeItemClicked";
    QTest::newRow("105 density") << Fire([](RecordingWindow *w) { w->form()->DensityButton->click(); })
                                 << "rectangleItemClicked";
    QTest::newRow("106 grid button") << Fire([](RecordingWindow *w) { w->form()->GridButton->click(); })
                                     << "gridButtonClicked";
    // The signal is emitted by hand, so the state of the button inside the dialog form plays no
    // part. Only a connection made on pressed answers this row; one on clicked would not.
    QTest::newRow("77 reset calibration error")
        << Fire([](RecordingWindow *w) { w->magnificationForm()->resetErrorButton->pressed(); })
        << "resetAutoCalibrationError";
    // The member is looked up by name at run time. If it is renamed the code still compiles, the
    // invocation fails and the row records nothing.
    QTest::newRow("102 notes dock closing")
        << Fire([](RecordingWindow *w) { QMetaObject::invokeMethod(w->notes(), "closing"); }) << "closingDatabaseWidget";
    QTest::newRow("113 barcode") << clickMenu(&FullVersionMenu::barcodeButton) << "barCodeDetection";
}

void MainWindowShellTest::rows()
{
    QFETCH(Fire, fire);
    QFETCH(QString, slot);
    window->calls.clear();
    fire(window.get());
    // The exact count catches both errors: 0 means the sender is not wired, 2 means it was wired
    // twice. Other names recorded by the same sender are ignored.
    QCOMPARE(window->calls.count(slot), 1);
}

void MainWindowShellTest::autoCalibrationOnlyWhenChecked()
{
    ZaruzaveButtons *button = window->menu()->autoCalibrationButton;
    // Puts the button in a known state, then the list is cleared because this change may itself be
    // recorded. From checked, the first click unchecks and must record nothing; the second checks
    // and must record one call.
    button->setChecked(true);
    window->calls.clear();
    button->click(); // unchecks
    QCOMPARE(window->calls.count("automaticCalibrationDetection"), 0);
    button->click(); // checks
    QCOMPARE(window->calls.count("automaticCalibrationDetection"), 1);
}

void MainWindowShellTest::playActionTogglesPlayPause()
{
    QToolButton *button = window->box()->playPauseButton;
    // Compared with the earlier state rather than a fixed value, so the test holds whichever way
    // construction leaves the button.
    const bool before = button->isChecked();
    window->form()->actionPlay->trigger();
    QCOMPARE(button->isChecked(), !before);
}

void MainWindowShellTest::selectActionChecksSelectButton()
{
    // setChecked() signals only a real change. If the action were already checked, setting it to
    // true would do nothing and the button would not be exercised.
    window->form()->actionSelect->setChecked(false);
    window->form()->actionSelect->setChecked(true);
    QVERIFY(window->form()->SelectButton->isChecked());
}

void MainWindowShellTest::inspectionToolAfterConstruction()
{
    // The stored tool number and the default actions of two separate buttons describe the same
    // choice, so they are checked together. Changing the starting tool means changing all three.
    QCOMPARE(window->tool(), 3);
    QCOMPARE(window->form()->MeasureDistanceButton->defaultAction(), window->form()->actionsimple_line);
    QCOMPARE(window->menu()->measurementButton->defaultAction(), window->form()->actionsimple_line);
}

void MainWindowShellTest::captureBoxButtons()
{
    CameraCaptureBox *box = window->box();
    // The window is not shown in this test, so isVisible() would be false for every button in it.
    // isHidden() tells whether the button itself was hidden, whatever its parents do.
    QVERIFY(!box->timeLapseButton->isHidden());
    QVERIFY(box->captureVideoButton->isHidden());
    QVERIFY(box->recordAudioButton->isHidden());
    QCOMPARE(box->saveAsCopyButton->defaultAction(), window->form()->actionSaveAs);
    // The inspection layout shows the file-view button again; focus stacking waits.
    QVERIFY(!window->menu()->reportButton->isHidden());
    QVERIFY(window->menu()->focusStackingButton->isHidden());
}

void MainWindowShellTest::pictureAreas()
{
    QVBoxLayout *area = window->form()->verticalLayout_2;
    // indexOf() gives -1 for a widget that is not in the layout. Both are tested first, since a
    // missing still area would otherwise pass the order check below as -1 < 0.
    QVERIFY(area->indexOf(window->stillArea()) >= 0);
    QVERIFY(area->indexOf(window->liveArea()) >= 0);
    QVERIFY(area->indexOf(window->stillArea()) < area->indexOf(window->liveArea()));
    QVERIFY(window->stillArea()->isHidden());
    QVERIFY(window->liveArea()->isHidden());
    // Follows the chain from area to view to scene for the still and the live side. Both areas
    // share one layout, so a mix-up would put one side's picture in the other's place.
    QCOMPARE(window->stillArea()->widget(), window->stillView());
    QCOMPARE(window->liveArea()->widget(), static_cast<QWidget *>(window->liveVideo()));
    QCOMPARE(window->stillView()->scene(), static_cast<QGraphicsScene *>(window->stillScene()));
    QCOMPARE(window->liveVideo()->scene(), static_cast<QGraphicsScene *>(window->live()));
}

void MainWindowShellTest::liveFrameReachesLiveView()
{
    const int width = 64;
    const int height = 48;
    // Three bytes per pixel: 64 * 48 * 3 = 9216. A row is 192 bytes, a multiple of four, so rows
    // padded to four bytes and packed rows look the same here.
    std::vector<uchar> frame(size_t(width * height * 3), 0);
    // Stepping by three sets the first byte of each pixel and leaves the other two at 0. Reading
    // red as 200 at the end therefore also fixes the channel order as red first.
    for (size_t i = 0; i < frame.size(); i += 3)
        frame[i] = 200; // red
    window->setFrameSize(width, height);
    window->updateLiveScene(frame.data());
    // The size is unchanged, so the buffer stays where it is and only its content turns to 0. A
    // view that still read from this memory would give 0 for red instead of 200.
    frame.assign(frame.size(), 0); // the view keeps its own copy
    // The wait runs the event loop until the frame has the expected size, for at most ten seconds,
    // so the test accepts a frame that is shown later than the call.
    QTRY_VERIFY_WITH_TIMEOUT(window->liveVideo()->getFreezedImage().size() == QSize(width, height), 10000);
    QCOMPARE(QColor(window->liveVideo()->getFreezedImage().pixel(5, 5)).red(), 200);
}

void MainWindowShellTest::scenesFindTheirHost()
{
    QObject *owner = window->stillScene()->parent();
    // The scenes reach the window through their QObject parent. dynamic_cast crosses from QObject
    // to the host interface and gives null if the parent is some other object, so giving a scene a
    // different parent breaks this.
    QVERIFY(dynamic_cast<PictureWindowHost *>(owner));
    auto *host = dynamic_cast<MeasurementWindowHost *>(owner);
    QVERIFY(host);
    QCOMPARE(host->getCurrentModule(), QStringLiteral("Veridan"));
    QCOMPARE(host->checkedCategoryButton(), -1);
    QVERIFY(dynamic_cast<PictureWindowHost *>(window->live()->parent()));
}

void MainWindowShellTest::loadingProgressIsQueued()
{
    window->initializeVeridanSoftware();
    QProgressBar *bar = window->progress();
    const int before = bar->value();
    // The invocation itself is direct, as sender and test share a thread. The bar must still hold
    // its old value right after it, which shows that the step to the bar is queued.
    QMetaObject::invokeMethod(window->strip(), "setLoading", Q_ARG(int, 40));
    QCOMPARE(bar->value(), before);
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 40, 10000);
    // Below 100 the text must contain the loading wording with the percentage; at 100 it changes
    // to the loaded wording and is compared whole.
    QVERIFY(bar->format().contains(QStringLiteral("Loading data files... 40%")));
    QMetaObject::invokeMethod(window->strip(), "setLoading", Q_ARG(int, 100));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 100, 10000);
    QCOMPARE(bar->format(), QStringLiteral("Loaded data files 100%"));
}

void MainWindowShellTest::secondStageRows_data()
{
    QTest::addColumn<Fire>("fire");
    QTest::addColumn<QString>("slot");
    QTest::newRow("table dock export")
        << Fire([](RecordingWindow *w) { w->tableDock()->exportTableButton()->click(); }) << "exportMeasurementsTable";
    // Ends in the same slot as the table action, so closing the dock by its button and switching
    // the table from the menu take one path.
    QTest::newRow("table dock close")
        << Fire([](RecordingWindow *w) { w->tableDock()->closeTableButton()->click(); }) << "measurementTableClicked";
    QTest::newRow("preferences snap option")
        << Fire([](RecordingWindow *w) { QMetaObject::invokeMethod(w->preferences(), "changeSnapMeasurement"); })
        << "updateSnapMeasurement";
}

void MainWindowShellTest::secondStageRows()
{
    QFETCH(Fire, fire);
    QFETCH(QString, slot);
    // Run before clearing, so that anything the second stage records by itself is not credited to
    // the sender under test.
    window->initializeVeridanSoftware();
    window->calls.clear();
    fire(window.get());
    QCOMPARE(window->calls.count(slot), 1);
}

void MainWindowShellTest::viewCommandRows_data()
{
    // The view commands are not built yet: their rows are checked as connections.
    using W = VeridanMainWindow;
    using U = Ui_MainWindowCameraControls;
    QTest::addColumn<Check>("connected");
    // Copies the signal and slot pointers into the check and resolves the action only when the row
    // runs, for the same reason as the helpers in rows_data(). The signal must be the very one
    // used in the window: triggered and toggled are different connections.
    auto action = [](QAction *U::*sender, auto signal, auto slot) {
        return Check([=](RecordingWindow *w) { return isConnected(w->form()->*sender, signal, static_cast<W *>(w), slot); });
    };
    QTest::newRow("21 zoom out") << action(&U::actionZoom_Out, &QAction::triggered, &W::zoomOut);
    QTest::newRow("22 zoom in") << action(&U::actionZoom_In, &QAction::triggered, &W::zoomIn);
    QTest::newRow("23 zoom fit") << action(&U::actionZoom_Fit, &QAction::triggered, &W::zoomFit);
    QTest::newRow("24 select cursor") << action(&U::actionSelect, &QAction::triggered, &W::changeCursor);
    // The select action has two slots, cursor and mode, and so has the select button below. They
    // get a row apiece because either connection could be lost while the other still passes.
    QTest::newRow("25 select mode") << action(&U::actionSelect, &QAction::triggered, &W::mouseSelectCursor);
    QTest::newRow("26 about") << action(&U::actionAbout, &QAction::triggered, &W::veridanAboutClicked);
    QTest::newRow("30 panning") << action(&U::actionPanning, &QAction::triggered, &W::mousePanCursor);
    QTest::newRow("33 clear") << action(&U::actionClear, &QAction::triggered, &W::clearButtonClicked);
    QTest::newRow("46 open") << action(&U::actionOpen, &QAction::triggered, &W::openFileClicked);
    QTest::newRow("48 full size") << action(&U::actionFullSize, &QAction::triggered, &W::fullView);
    QTest::newRow("94 full screen") << action(&U::actionFull_Screen, &QAction::triggered, &W::fullScreenView);
    QTest::newRow("103 preferences") << action(&U::actionPreferences, &QAction::triggered, &W::openPreferences);
    QTest::newRow("104 preferences button") << Check([](RecordingWindow *w) {
        return isConnected(w->form()->PreferencesButton, &QToolButton::clicked, static_cast<W *>(w), &W::openPreferences);
    });
    QTest::newRow("107 select button cursor") << Check([](RecordingWindow *w) {
        return isConnected(w->form()->SelectButton, &QToolButton::toggled, static_cast<W *>(w), &W::changeCursor);
    });
    QTest::newRow("108 select button mode") << Check([](RecordingWindow *w) {
        return isConnected(w->form()->SelectButton, &QToolButton::pressed, static_cast<W *>(w), &W::mouseSelectCursor);
    });
    QTest::newRow("27 logo") << Check([](RecordingWindow *w) {
        return isConnected(w->logo(), &QToolButton::pressed, static_cast<W *>(w), &W::veridanAboutClicked);
    });
    // colorDialog() makes sure the dialog exists before the check, so this row covers wiring that
    // need not be there after construction alone.
    QTest::newRow("60 item colour") << Check([](RecordingWindow *w) {
        return isConnected(w->colorDialog(), &QColorDialog::colorSelected, static_cast<W *>(w), &W::changeColorOfItem);
    });
    QTest::newRow("66 scene scroll up") << Check([](RecordingWindow *w) {
        return isConnected(w->stillScene(), &VeridanMeasurementsHandler::scrollingUp, static_cast<W *>(w), &W::scrollUp);
    });
    QTest::newRow("67 scene scroll down") << Check([](RecordingWindow *w) {
        return isConnected(w->stillScene(), &VeridanMeasurementsHandler::scrollingDown, static_cast<W *>(w), &W::scrollDown);
    });
    QTest::newRow("68 scene panning") << Check([](RecordingWindow *w) {
        return isConnected(w->stillScene(), &VeridanMeasurementsHandler::moveScroll, static_cast<W *>(w), &W::panning);
    });
    QTest::newRow("69 scene full-screen click") << Check([](RecordingWindow *w) {
        return isConnected(w->stillScene(), &VeridanMeasurementsHandler::fullScreenClick, static_cast<W *>(w),
                           &W::fullScreenClick);
    });
    // Scrolling arrives from two senders, the scene in rows 66 and 67 and the scroll area here,
    // and both use the same window slots.
    QTest::newRow("72 area scroll up") << Check([](RecordingWindow *w) {
        return isConnected(w->stillArea(), &VeridanViewScrollArea::scrollUp, static_cast<W *>(w), &W::scrollUp);
    });
    QTest::newRow("73 area scroll down") << Check([](RecordingWindow *w) {
        return isConnected(w->stillArea(), &VeridanViewScrollArea::scrollDown, static_cast<W *>(w), &W::scrollDown);
    });
    QTest::newRow("74 live panning") << Check([](RecordingWindow *w) {
        return isConnected(w->live(), &VeridanLiveScene::moveScroll, static_cast<W *>(w), &W::panning);
    });
    QTest::newRow("91 overlay view") << action(&U::actionOverlay_View, &QAction::triggered, &W::showOverlayWindow);
    QTest::newRow("92 DXF window") << action(&U::actionDXF_Overlay_Window, &QAction::triggered, &W::showDXFWindow);
    QTest::newRow("93 live compare") << action(&U::actionLiveCompare, &QAction::triggered, &W::showCompareLiveWindow);
    QTest::newRow("1 strip picture") << Check([](RecordingWindow *w) {
        return isConnected(w->strip(), &PicturesWidget::selectImage, static_cast<W *>(w), &W::changeImage);
    });
    QTest::newRow("3 strip video") << Check([](RecordingWindow *w) {
        return isConnected(w->strip(), &PicturesWidget::saveVideoAs, static_cast<W *>(w), &W::saveVideoAs);
    });
    QTest::newRow("4 strip sound") << Check([](RecordingWindow *w) {
        return isConnected(w->strip(), &PicturesWidget::saveAudioAs, static_cast<W *>(w), &W::saveAudioAs);
    });
    // Here the strip is sender and receiver at once: the signal comes from its QListWidget base
    // and the slot is its own, so the window is not involved.
    QTest::newRow("6 strip double click") << Check([](RecordingWindow *w) {
        return isConnected(w->strip(), &QListWidget::itemDoubleClicked, w->strip(), &PicturesWidget::openVideoFilesOrExcel);
    });
    QTest::newRow("79 manager ok") << Check([](RecordingWindow *w) {
        return isConnected(w->magnificationForm()->ok, &QPushButton::pressed, w->magnificationWindow(), &QDialog::accept);
    });
    QTest::newRow("80 manager cancel") << Check([](RecordingWindow *w) {
        return isConnected(w->magnificationForm()->cancel, &QPushButton::pressed, w->magnificationWindow(),
                           &QDialog::reject);
    });
}

void MainWindowShellTest::viewCommandRows()
{
    QFETCH(Check, connected);
    QVERIFY(connected(window.get()));
}

void MainWindowShellTest::wheelZoomIsQueued_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("70 still view") << false;
    QTest::newRow("75 live view") << true;
}

void MainWindowShellTest::wheelZoomIsQueued()
{
    QFETCH(bool, live);
    using W = VeridanMainWindow;
    VeridanViewHandler *view = live ? window->liveVideo() : window->stillView();
    // Proves only that the connection exists. The counter below then settles how it is delivered.
    QVERIFY(isConnected(view, &VeridanViewHandler::zoomWheel, static_cast<W *>(window.get()), &W::zoomWheel));
    QueuedCallCounter counter;
    window->installEventFilter(&counter);
    emit view->zoomWheel(QPoint(10, 10), QPoint(5, 5), 120);
    // Nothing may arrive during the emit. A queued connection gives 0 here and 1 once the event
    // loop runs. A direct one would also give 0 here but never post an event, so the wait below
    // would time out.
    QCOMPARE(counter.calls, 0);
    QTRY_COMPARE_WITH_TIMEOUT(counter.calls, 1, 10000);
    window->removeEventFilter(&counter);
}

void MainWindowShellTest::managerListRowChanges()
{
    QListWidget *list = window->magnificationForm()->listWidget;
    list->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    window->calls.clear();
    // Filling the list leaves no current row, so row 0 is already a change. The sequence 0, 2, 1
    // never repeats a row, which makes three changes and three calls; setting the same row twice
    // would signal once.
    list->setCurrentRow(0);
    list->setCurrentRow(2);
    list->setCurrentRow(1);
    QCOMPARE(window->calls.count("changeZoomCalibration"), 3);
}

void MainWindowShellTest::notesDockCloseOnlyWhenVisible()
{
    VeridanDockWidget *dock = window->notes();
    QVERIFY(dock->isHidden());
    QCOMPARE(dock->parent(), static_cast<QObject *>(window.get()));
    window->calls.clear();
    // The click still reaches the hidden dock's button, so the missing record shows that the
    // dock's visibility is taken into account, not that the click was lost.
    dock->closeTableButton()->click();
    QCOMPARE(window->calls.count("notesButtonClicked"), 0);
    // The dock is a child of the window and cannot be visible while the window is not, so both are
    // shown before the second click.
    window->show();
    dock->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    dock->closeTableButton()->click();
    QCOMPARE(window->calls.count("notesButtonClicked"), 1);
    // The notes variant has no export button.
    QVERIFY(dock->exportTableButton()->isHidden());
}

void MainWindowShellTest::aboutBox()
{
    window->initializeVeridanSoftware();
    QWidget *about = window->about();
    QVERIFY(about);
    // Without a parent the box is a window of its own and is deleted by the window's smart
    // pointer, not by a Qt parent.
    QVERIFY(!about->parent());
    QCOMPARE(about->windowTitle(), QStringLiteral("About VERIDAN"));
    QCOMPARE(about->size(), QSize(400, 320));
    QVERIFY(window->aboutUi()->linkLabel->text().isEmpty());
    const QPixmap logo = window->aboutUi()->picLabel->pixmap(Qt::ReturnByValue);
    QVERIFY(!logo.isNull());
    // These are upper bounds, not an exact size, so a logo of other proportions still passes if it
    // fits in 255 by 32.
    QVERIFY(logo.width() <= 255 && logo.height() <= 32);
    window->form()->actionAbout->trigger();
    QVERIFY(about->isVisible());
    QVERIFY(window->aboutUi()->aboutLabel->text().contains(QStringLiteral("\nVERIDAN\nVersion: ")));
    window->aboutUi()->OKpushButton->click();
    QVERIFY(!about->isVisible());
    // The logo is the second way in. Using it after OK also shows that the box can be opened again
    // once closed.
    emit window->logo()->pressed();
    QVERIFY(about->isVisible());
    about->close();
}

void MainWindowShellTest::licenseAgreementClosesAbout()
{
    window->initializeVeridanSoftware();
    window->form()->actionAbout->trigger();
    bool agreementShown = false;
    // Armed before the click further down, because that click does not return while the agreement
    // is open. The timer fires inside the dialog's own event loop, finds the visible window by
    // object name, notes whether the title is right and presses the button that ends the loop.
    QTimer::singleShot(0, this, [&agreementShown] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QLatin1String("licenseAgreementDialog") || !top->isVisible())
                continue;
            agreementShown = top->windowTitle() == QLatin1String("License Agreement");
            for (QPushButton *button : top->findChildren<QPushButton *>()) {
                if (button->text() == QLatin1String("I Agree"))
                    button->click();
            }
        }
    });
    window->aboutUi()->OKpushButton_2->click(); // returns once the agreement is closed
    QVERIFY(agreementShown);
    QVERIFY(!window->about()->isVisible());
}

void MainWindowShellTest::popupButtons()
{
    // One line of the table below. The pointers are borrowed from the window and are used only
    // within this test.
    struct Expected
    {
        QToolButton *button;
        QAction *action;
        QSize iconSize;
        bool checkedStyle;
    };
    const QList<Expected> expected = {
        {window->gridPopup(), window->form()->actionGrid, QSize(37, 37), true},
        {window->rectanglePopup(), window->form()->actionRectangle, QSize(33, 33), true},
        {window->graticulePopup(), window->form()->actionGraticule, QSize(29, 29), false},
    };
    for (const Expected &e : expected) {
        QVERIFY(!e.button->parent());
        QCOMPARE(e.button->size(), QSize(41, 41));
        QCOMPARE(e.button->iconSize(), e.iconSize);
        QCOMPARE(e.button->defaultAction(), e.action);
        QVERIFY(e.button->isCheckable());
        QCOMPARE(e.button->styleSheet().contains(QStringLiteral("QToolButton:checked")), e.checkedStyle);
    }
    // The lengths pin the style text to the character, so even one added space in a style sheet
    // needs a new number here.
    QCOMPARE(window->graticulePopup()->styleSheet().size(), 254);
    QCOMPARE(window->gridPopup()->styleSheet().size(), 340);
}

void MainWindowShellTest::folderTreeMenu()
{
    window->initializeVeridanSoftware();
    window->generateSourcePath();
    QTreeView *tree = window->form()->folderView;
    QCOMPARE(tree->contextMenuPolicy(), Qt::ActionsContextMenu);
    const QList<QAction *> actions = tree->actions();
    // This stops the test if the count is wrong, so at(3) below cannot run past the end.
    QCOMPARE(actions.size(), 7);
    Ui_MainWindowCameraControls *f = window->form();
    // The separator has no name in the form, so entry 3 is compared with itself and its kind is
    // checked on its own afterwards. With ActionsContextMenu the order of this list is the order
    // of the menu.
    const QList<QAction *> expected = {f->actionRefreshTree, f->actionSetRoot, f->actionSetHomeRoot, actions.at(3),
                                       f->actionNewFolder, f->actionReFolder, f->actionDelFolder};
    QCOMPARE(actions, expected);
    QVERIFY(actions.at(3)->isSeparator());
}

void MainWindowShellTest::shortcuts()
{
    QCOMPARE(window->snapKey()->key(), QKeySequence(Qt::Key_F11));
    QCOMPARE(window->snapKey()->context(), Qt::WindowShortcut);
    QVERIFY(window->snapKey()->isEnabled());
    // Compares the whole list, so a second shortcut added to saving fails. The zoom lines below
    // look only at the primary shortcut.
    QCOMPARE(window->form()->actionSave->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F10)});
    QCOMPARE(window->form()->actionZoom_In->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(window->form()->actionZoom_Out->shortcut(), QKeySequence(Qt::Key_F3));
}

void MainWindowShellTest::magnificationLabelRightClick()
{
    using W = VeridanMainWindow;
    window->initializeVeridanSoftware();
    // The window exposes the label as a plain QLabel. The cast gives null for any other label
    // class, and only VeridanStatusLabel has the right-click signal.
    auto *label = qobject_cast<VeridanStatusLabel *>(window->magnificationText());
    QVERIFY(label);
    QVERIFY(isConnected(label, &VeridanStatusLabel::rightClickEvent, static_cast<W *>(window.get()), &W::rightClickMag));
    QVERIFY(qobject_cast<VeridanStatusLabel *>(window->deviceText()));
}

void MainWindowShellTest::itemColourChosen()
{
    window->initializeVeridanSoftware();
    // Emitting the signal acts like a choice in the dialog without showing it. Row 60 checks that
    // the connection exists, this checks what it does.
    emit window->colorDialog()->colorSelected(QColor(Qt::green));
    QCOMPARE(window->currentItemColor(), QColor(Qt::green));
}

void MainWindowShellTest::addWaitTimeKeepsEventsFlowing()
{
    bool ran = false;
    // The timer can fire only if the wait processes events. A plain sleep would satisfy the 250 ms
    // check but leave ran false.
    QTimer::singleShot(0, this, [&ran] { ran = true; });
    QElapsedTimer clock;
    clock.start();
    VeridanMainWindow::addWaitTime(250);
    QVERIFY(clock.elapsed() >= 250);
    QVERIFY(ran);
}

void MainWindowShellTest::destroyedWithQueuedWork()
{
    // Passing means getting through all rounds without a crash; nothing is compared. A local
    // window is used because it has to die in the middle of the test.
    for (int round = 0; round < 20; ++round) {
        auto doomed = std::make_unique<RecordingWindow>();
        doomed->initializeVeridanSoftware();
        QMetaObject::invokeMethod(doomed->strip(), "setLoading", Q_ARG(int, 30));
        emit doomed->stillView()->zoomWheel(QPoint(1, 1), QPoint(1, 1), 120);
        emit doomed->liveVideo()->zoomWheel(QPoint(1, 1), QPoint(1, 1), -120);
        // Destroyed while the progress and zoom calls are still queued. Qt drops events posted to
        // a deleted object, and the processEvents() call that follows gives whatever else is
        // pending the chance to run.
        doomed.reset();
        QCoreApplication::processEvents();
    }
}

// The folder chosen in the tree is the work folder: the strip lists it, it is stored and
// watched, and a folder that cannot be found changes nothing.
void MainWindowShellTest::workFolderInTheStrip()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString first = root.path() + "/A";
    const QString second = root.path() + "/B";
    QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
    QImage picture(32, 24, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(first + "/a.jpg"));

    window->setWorkFolder(first);
    window->generateSourcePath();
    // The folder goes in without a trailing slash and comes out with one: A becomes A/. Strip,
    // tooltip and stored value must all use that form.
    QCOMPARE(window->strip()->getFolderPath(), first + "/");
    QCOMPARE(window->form()->folderView->toolTip(), first + "/");
    // The store is created by the call and owned by the test, so it is held in a smart pointer. It
    // reads back what the window wrote.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QCOMPARE(store->value("VeridanMainWindow/folder").toString(), first + "/");
    // The path is set at once but the listing may arrive later, hence a plain compare above and a
    // wait here.
    QTRY_COMPARE_WITH_TIMEOUT(window->strip()->count(), 1, 20000);

    const QModelIndex secondIndex = window->folders()->index(second);
    QVERIFY(secondIndex.isValid());
    window->form()->folderView->setCurrentIndex(secondIndex);
    // setCurrentIndex() does not emit clicked, so the signal is sent by hand to take the same path
    // as a mouse click.
    emit window->form()->folderView->clicked(secondIndex);
    QCOMPARE(window->strip()->getFolderPath(), second + "/");
    // Folder B is still empty, so the count has to fall from 1 to 0, which shows that the entries
    // of A were removed.
    QTRY_COMPARE_WITH_TIMEOUT(window->strip()->count(), 0, 20000);

    // A picture arriving in the watched folder is listed without a click.
    QVERIFY(picture.save(second + "/b.jpg"));
    QTRY_COMPARE_WITH_TIMEOUT(window->strip()->count(), 1, 20000);

    // The path does not exist, so the strip must stay on B instead of going empty or taking over
    // the new name.
    window->setSourcePath(root.path() + "/missing");
    QCOMPARE(window->strip()->getFolderPath(), second + "/");
}

// Creates the application object that widgets need and runs the slots above. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowShellTest)
#include "tst_mainwindowshell.moc"
