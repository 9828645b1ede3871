// The second start-up stage over stored settings, and the inspection layout.
#include "App/CameraCaptureBox.h"
#include "App/CustomizeFont.h"
#include "App/VeridanCustom.h"
#include "App/VeridanSettings.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Gallery/PicturesWidget.h"
#include "Measurements/VeridanDockWidget.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "ModalDialogs.h"
#include "ui_CountingForm.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QButtonGroup>
#include <QRadioButton>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

class StartWindow : public MainWindowCameraControls
{
public:
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    double currentCalibration() const { return calibration; }
    QString currentUnit() const { return unit; }
    bool isCalibrated() const { return calibrated; }
    int currentIndex() const { return magnificationIndex; }
    QString snapFormat() const { return snapImageFormat; }
    QActionGroup *toolGroup() const { return measurementTypeGroup; }
    QTableWidget *table() const { return measurementTable; }
    QToolButton *logo() const { return logoButton.get(); }
    QWidget *capturePanel() const { return captureBox->boxWidget; }
    QWidget *contrast() const { return contrastPanel; }
    // The list runs in the expected left-to-right order. statusBarOrder compares neighbours in it
    // and also takes the number of separators from its length, so a new status widget has to be
    // entered here at its place in the bar.
    QList<QWidget *> statusWidgets() const
    {
        return {progressBar, deviceLabel, formatLabel, frameRateLabel,
                zoomLabel, magnificationLabel, pixelSizeLabel, statusLabel};
    }
    QLabel *pixelSize() const { return pixelSizeLabel; }
    QLabel *magnification() const { return magnificationLabel; }
    QButtonGroup *categories() const { return categoryButtons.get(); }
    Ui_CountingForm *countingUi() const { return countingForm.get(); }
    QWidget *counting() const { return countingWindow.get(); }
    VeridanDockWidget *tableDock() const { return measurementDock.get(); }
    QGraphicsScene *sceneInUse() const { return currentScene; }
    QGraphicsScene *liveSceneObject() const { return liveScene; }
    // Counts calls instead of running the base handler. Start-up may call it as well, so a test
    // that wants an exact number sets it to zero first.
    int annotationCalls = 0;
    void connectAnnotationAction() override { ++annotationCalls; }
    // What the capillaroscopy layer does when it builds the examination layout.
    void enterExaminationStandIn(QWidget *finger, QWidget *examination)
    {
        // The window's own members must point at the two panels, because showInspectionLayout
        // later has to find them there to take them away again.
        fingerPanel = finger;
        examinationPanel = examination;
        ui->horizontalLayout->insertWidget(0, finger);
        ui->sideViewWidget->layout()->addWidget(examination);
        finger->show();
        examination->show();
        ui->capwidget->hide();
        ui->folderView->hide();
        pictureStrip->hide();
        ui->frame_2->show();
        // Both values differ from those expected after the return, 0 for the drawing kind and 3
        // for the tool, so returnFromExamination can tell a real reset from a value that was there
        // all along.
        drawingKind = 2;
        distanceTool = 4;
    }
    int drawing() const { return drawingKind; }
    int tool() const { return distanceTool; }
    QWidget *strip() const { return pictureStrip; }
    // The dialogs as they stand, without building them.
    VeridanSettings *builtPreferences() const { return preferencesDialog.get(); }
    CustomizeFont *builtFontDialog() const { return fontDialog.get(); }
    QColorDialog *builtColorDialog() const { return itemColorDialog.get(); }
    bool labelsWithBackground() const { return labelBackground; }
    using VeridanMainWindow::openColorDialogFont;
};

using TestSupport::mainStore;

// Runs the two start-up stages in the order they depend on: settings are read first, then the
// window is set up from them. Anything a test wants in the store must be written before this call.
// The window comes back hidden, and scheduleDeferredStart has not been called by this helper.
std::unique_ptr<StartWindow> startWindow()
{
    auto window = std::make_unique<StartWindow>();
    window->readSettings();
    window->initializeVeridanSoftware();
    return window;
}

// Turns the event loop until two turns after this call have passed: calls queued for the
// next two turns before it have run by then.
bool twoTurnsPassed()
{
    // The flag is shared with the timer callbacks, so it stays valid even if the wait times out
    // and this function returns before they have fired.
    auto done = std::make_shared<bool>(false);
    // The inner timer is only started when the outer one fires, which puts it one turn later. Work
    // queued earlier for either turn comes before it. If the loop never gets that far, qWaitFor
    // gives up and the result is false.
    QTimer::singleShot(0, [done] { QTimer::singleShot(0, [done] { *done = true; }); });
    return QTest::qWaitFor([done] { return *done; });
}

} // namespace

class MainWindowStartTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and before each data row of
    // startMagnification, so settings written by one case do not leak into the next.
    void init();
    // Qt Test pairs this with startMagnification by the _data suffix, so the two names have to
    // change together.
    void startMagnification_data();
    void startMagnification();
    void missingDefaultsWritten();
    void storedDefaultsKept();
    void statusBarOrder();
    void measurementTypeGroupOrder();
    void windowsDidLoadOnceAfterDelay();
    void dialogsBuiltOnceTheLoopRuns();
    void commandBeforeTheDeferredStartBuildsTheDialogs();
    void inspectionLayoutTwice();
    void veridanModeHidesTable();
    void pictureFolderCreated();
    void destroyedRepeatedly();
    void categoryButtonsOneGroup();
    void countingWindowOnTop();
    void measurementTableDock();
    void returnFromExamination();
};

void MainWindowStartTest::init()
{
    mainStore()->clear();
}

void MainWindowStartTest::startMagnification_data()
{
    // The first three columns describe what is put in the store, the rest what the window and the
    // store must hold after start-up. The names must match the QFETCH calls exactly.
    QTest::addColumn<int>("userEntries");
    QTest::addColumn<int>("unitEntries");
    QTest::addColumn<int>("currentMag");
    QTest::addColumn<bool>("calibratedExpected");
    QTest::addColumn<double>("calibrationExpected");
    QTest::addColumn<QString>("unitExpected");
    QTest::addColumn<int>("storedAfter");

    // User entry k carries calibration 0.1 * (k + 1) and unit "u<k>".
    QTest::newRow("user entry before the presets") << 3 << 3 << 12 << true << 0.2 << "u1" << 12;
    // Index 5 lies before the user entries, which start at 11 in this list. The index is kept in
    // the store, yet the window starts uncalibrated with 1.0 pixels.
    QTest::newRow("preset before setDefCalibration") << 3 << 3 << 5 << false << 1.0 << "pixels" << 5;
    // With three user entries the last valid index is 13. Index 40 has nothing behind it, so
    // start-up falls back to uncalibrated and stores 0 in its place.
    QTest::newRow("past the list") << 3 << 3 << 40 << false << 1.0 << "pixels" << 0;
    // Index 12 means user entry 1, which has a calibration of 0.2 but no unit, as only entry 0 got
    // one. A calibration without its unit counts as missing, so the result is the same as for an
    // index past the list.
    QTest::newRow("units shorter than calibrations") << 3 << 1 << 12 << false << 1.0 << "pixels" << 0;
    // The upper edge: 13 - 11 = 2 is the last of three entries, giving 0.3 and "u2". One more
    // would be past the list.
    QTest::newRow("last user entry") << 3 << 3 << 13 << true << 0.3 << "u2" << 13;
}

void MainWindowStartTest::startMagnification()
{
    QFETCH(int, userEntries);
    QFETCH(int, unitEntries);
    QFETCH(int, currentMag);
    {
        auto settings = mainStore();
        // Name, calibration and unit belong together by sharing the number k. Stopping the units
        // early leaves the last entries without one, which is how the row with shorter units is
        // made.
        for (int k = 0; k < userEntries; ++k) {
            settings->setValue(QStringLiteral("MagNames/%1").arg(k), QStringLiteral("User %1").arg(k));
            settings->setValue(QStringLiteral("Calibrations/%1").arg(k), 0.1 * (k + 1));
            if (k < unitEntries)
                settings->setValue(QStringLiteral("Units/%1").arg(k), QStringLiteral("u%1").arg(k));
        }
        settings->setValue(QStringLiteral("Veridan/Current Mag"), currentMag);
    }

    // The window is built only now, after the store is filled, because start-up reads the stored
    // index once on the way.
    auto window = startWindow();
    QFETCH(bool, calibratedExpected);
    QFETCH(double, calibrationExpected);
    QFETCH(QString, unitExpected);
    QFETCH(int, storedAfter);
    QCOMPARE(window->isCalibrated(), calibratedExpected);
    // An exact comparison would fail for the last entry, since 0.1 * 3 in floating point is
    // slightly more than 0.3. qFuzzyCompare is unsuitable near zero, but the expected values here
    // are 0.2, 0.3 and 1.0.
    QVERIFY(qFuzzyCompare(window->currentCalibration(), calibrationExpected));
    QCOMPARE(window->currentUnit(), unitExpected);
    // The store is read again, not the window, to show that a bad index was corrected on disk or
    // kept as it was.
    QCOMPARE(mainStore()->value(QStringLiteral("Veridan/Current Mag")).toInt(), storedAfter);
    // The label shows six decimals, so 0.2 with "u1" must end in "0.200000 u1". Only the end is
    // compared, which leaves the leading text free.
    QVERIFY(window->pixelSize()->text().endsWith(QString::number(calibrationExpected, 'f', 6) + " " + unitExpected));
}

void MainWindowStartTest::missingDefaultsWritten()
{
    auto window = startWindow();
    // init has emptied the store, so a value found here was written by start-up itself. The next
    // check makes sure the window also uses it.
    QCOMPARE(mainStore()->value(QStringLiteral("snapImageFormat")).toString(), QStringLiteral(".jpg"));
    QCOMPARE(window->snapFormat(), QStringLiteral(".jpg"));
    QCOMPARE(mainStore()->value(QStringLiteral("ReportFonts/TableTextSize")).toInt(), 11);
    // An empty store starts uncalibrated.
    QCOMPARE(window->magnification()->text(), QStringLiteral("Magnification: Uncalibrated"));
    QCOMPARE(window->pixelSize()->text(), QStringLiteral("Calibrated Pixel Size: 1.000000 pixels"));
}

void MainWindowStartTest::storedDefaultsKept()
{
    // Both values differ from the defaults .jpg and 11, so an overwrite during start-up would
    // show.
    mainStore()->setValue(QStringLiteral("snapImageFormat"), QStringLiteral(".png"));
    mainStore()->setValue(QStringLiteral("ReportFonts/TableTextSize"), 14);
    auto window = startWindow();
    QCOMPARE(window->snapFormat(), QStringLiteral(".png"));
    QCOMPARE(mainStore()->value(QStringLiteral("ReportFonts/TableTextSize")).toInt(), 14);
}

void MainWindowStartTest::statusBarOrder()
{
    auto window = startWindow();
    window->resize(1900, 1000);
    window->show();
    // Positions are only meaningful once the window is exposed and its layouts have run. Before
    // that, the widgets could all report the same place.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QList<QWidget *> widgets = window->statusWidgets();
    for (int i = 1; i < widgets.size(); ++i) {
        // Positions are mapped to the window because x() is relative to a widget's own parent, and
        // the status widgets need not share one. The index in the failure message names the
        // right-hand widget of the pair.
        QVERIFY2(widgets.at(i - 1)->mapTo(window.get(), QPoint()).x() < widgets.at(i)->mapTo(window.get(), QPoint()).x(),
                 qPrintable(QString::number(i)));
    }
    const QList<QFrame *> separators = window->form()->statusBar->findChildren<QFrame *>();
    int sunkenLines = 0;
    // QLabel is itself a QFrame, so findChildren also returns the labels. The shape and shadow
    // test picks out the separator lines, each adding 1 to the sum.
    for (QFrame *frame : separators)
        sunkenLines += frame->frameShape() == QFrame::VLine && frame->frameShadow() == QFrame::Sunken;
    // One line between each pair of neighbours: eight widgets need seven.
    QCOMPARE(sunkenLines, widgets.size() - 1);
}

void MainWindowStartTest::measurementTypeGroupOrder()
{
    auto window = startWindow();
    QStringList names;
    // actions() returns the actions in the order they were added, so this compares the order of
    // insertion and not just which tools belong to the group.
    for (QAction *action : window->toolGroup()->actions())
        names << action->objectName();
    const QStringList expected = {
        "actionSelect", "actionPanning", "actionCalibrate", "actionsimple_line",
        "actionMultiple_Line_Measurement", "actionLine", "actionCircle3Points", "actionCircleByRad",
        "actionConcentricCircle3Point", "actionConcentricCircleByRadius", "actionAngle2Lines",
        "actionAngle3Points", "actionFreeForm", "actionFree_Line", "actionPolygon", "actionCount",
        "actionAnnotationLine", "actionCurve", "actionLine_Drawing", "actionArrow_Drawing",
        "actionFree_Form_Drawing", "actionCircle_Drawing", "actionRectangle_Drawing", "actionTriangle_Drawing"};
    QCOMPARE(names, expected);
    QVERIFY(window->toolGroup()->isExclusive());
}

void MainWindowStartTest::windowsDidLoadOnceAfterDelay()
{
    QElapsedTimer clock;
    // The clock starts before the window is built, so it covers the whole time from before the
    // start-up timer is set. It can only overstate the delay.
    clock.start();
    auto window = startWindow();
    QAction *liveCompare = window->form()->actionLiveCompare;
    // Checked with no event loop turn since start-up, so the action must begin disabled and be
    // enabled by the delayed step alone.
    QVERIFY(!liveCompare->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(liveCompare->isEnabled(), 20000);
    QVERIFY(clock.elapsed() >= 1900);
    // Once: a later disable stays.
    liveCompare->setEnabled(false);
    // The wait is longer than the delay checked above. A repeating timer would fire again within
    // it and enable the action once more.
    QTest::qWait(2500);
    QVERIFY(!liveCompare->isEnabled());
}

// The hidden dialogs wait until the event loop has turned twice; what the window shows
// from their settings is there at once.
void MainWindowStartTest::dialogsBuiltOnceTheLoopRuns()
{
    // False is stored so that the value can be followed twice: in the window straight after
    // start-up, and later in the font dialog once it is built.
    mainStore()->setValue(QStringLiteral("Font&Color/Background Visibility"), false);
    auto window = startWindow();
    QVERIFY(!window->labelsWithBackground());
    QVERIFY(!window->builtPreferences());
    QVERIFY(!window->builtFontDialog());
    QVERIFY(!window->builtColorDialog());
    // The Preferences dialog writes this key when it is built, so its absence is further proof
    // that no dialog exists yet.
    QVERIFY(!mainStore()->contains(QStringLiteral("RulerValue")));

    window->scheduleDeferredStart();
    // A single turn is not enough: the deferred start needs two, so the dialogs must still be
    // absent after this.
    QCoreApplication::processEvents();
    QVERIFY(!window->builtPreferences());
    QTRY_VERIFY(window->builtPreferences());
    QVERIFY(window->builtFontDialog());
    QVERIFY(window->builtColorDialog());
    QVERIFY(!window->builtFontDialog()->getBackgroundVisibility());
    // The Preferences dialog writes its defaults as it always has.
    QCOMPARE(mainStore()->value(QStringLiteral("RulerValue")).toInt(), 2);
    QCOMPARE(mainStore()->value(QStringLiteral("Icons Sorted")).toBool(), true);

    // A second schedule builds nothing again.
    VeridanSettings *built = window->builtPreferences();
    window->scheduleDeferredStart();
    // The second schedule was made before this wait, so any work it queued has run by the time the
    // wait succeeds. Without it the comparison below would prove nothing.
    QVERIFY(twoTurnsPassed());
    QCOMPARE(window->builtPreferences(), built);
}

// Preferences and Font chosen before the deferred start ran: each command builds the
// dialogs itself and shows them; the deferred start then leaves them as they are.
void MainWindowStartTest::commandBeforeTheDeferredStartBuildsTheDialogs()
{
    auto window = startWindow();
    window->scheduleDeferredStart();
    QVERIFY(!window->builtPreferences());
    bool preferencesShown = false;
    // The handler must be in place before the action is triggered. The command shows a modal
    // dialog, and control only comes back here after the handler has rejected it.
    TestSupport::onModal<VeridanSettings>([&](VeridanSettings *dialog) {
        preferencesShown = true;
        dialog->reject();
    });
    window->form()->actionPreferences->trigger();
    QVERIFY(preferencesShown);
    VeridanSettings *built = window->builtPreferences();
    QVERIFY(built);
    // The key can only be there because the command built the dialog, as the store was empty at
    // the start of the test.
    QVERIFY(mainStore()->contains(QStringLiteral("RulerValue")));

    bool fontShown = false;
    TestSupport::onModal<CustomizeFont>([&](CustomizeFont *dialog) {
        fontShown = true;
        dialog->reject();
    });
    window->openColorDialogFont();
    QVERIFY(fontShown);
    // Lets the deferred start scheduled at the top run out, if the dialogs' own event loops have
    // not already done so. The pointer must then still be the one the command created.
    QVERIFY(twoTurnsPassed());
    QCOMPARE(window->builtPreferences(), built);
}

void MainWindowStartTest::inspectionLayoutTwice()
{
    auto window = startWindow();
    window->showInspectionLayout();
    window->showInspectionLayout();
    QHBoxLayout *strip = window->form()->horizontalLayout;
    QList<QWidget *> order;
    // Walking the strip by position catches a wrong order, a missing widget and one listed twice.
    // Spacers and nested layouts give a null widget and are passed over along with unrelated
    // widgets.
    for (int i = 0; i < strip->count(); ++i) {
        QWidget *widget = strip->itemAt(i)->widget();
        if (widget == window->logo() || widget == window->capturePanel() || widget == window->contrast())
            order << widget;
    }
    QCOMPARE(order, (QList<QWidget *>{window->logo(), window->capturePanel(), window->contrast()}));
}

void MainWindowStartTest::veridanModeHidesTable()
{
    auto window = startWindow();
    window->show();
    window->table()->show();
    window->setVeridanMode();
    QVERIFY(!window->table()->isVisible());
    // Nothing waits here, so the action is enabled by setVeridanMode and not by the delayed step
    // that windowsDidLoadOnceAfterDelay tests.
    QVERIFY(window->form()->actionLiveCompare->isEnabled());
}

void MainWindowStartTest::pictureFolderCreated()
{
    auto window = startWindow();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // With an empty location the path below would become /VeridanDatabase at the root of the file
    // system, and the check would look in the wrong place.
    QVERIFY(!pictures.isEmpty());
    QVERIFY(QDir(pictures + "/VeridanDatabase").exists());
}

void MainWindowStartTest::destroyedRepeatedly()
{
    for (int round = 0; round < 20; ++round) {
        auto window = startWindow();
        // Queued work and the pending start-up timer must not outlive the window.
        QMetaObject::invokeMethod(window.get(), "imageInfoClicked", Qt::QueuedConnection);
        QMetaObject::invokeMethod(window.get(), "windowsDidLoad", Qt::QueuedConnection);
        // The order matters: the window goes while both calls are still queued, and only then are
        // events processed. Qt drops events posted to a destroyed QObject, so a call that still
        // arrived would reach a dead window.
        window.reset();
        QCoreApplication::processEvents();
    }
}

void MainWindowStartTest::categoryButtonsOneGroup()
{
    auto window = startWindow();
    QButtonGroup *group = window->categories();
    QVERIFY(group->exclusive());
    const QList<QAbstractButton *> buttons = group->buttons();
    QCOMPARE(buttons.size(), 12);
    QList<int> ids;
    for (QAbstractButton *button : buttons)
        ids << group->id(button);
    // The six ids occur twice, first for the counting form and then for the main form. An id
    // therefore names a category but not which of the two buttons was pressed.
    QCOMPARE(ids, (QList<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5}));
    QCOMPARE(buttons.at(0), static_cast<QAbstractButton *>(window->countingUi()->cataButton));
    QCOMPARE(buttons.at(6), static_cast<QAbstractButton *>(window->form()->NormalButton));
    for (QAbstractButton *button : buttons) {
        // Each click must clear the button checked before it, even across the two windows. Exactly
        // one checked button out of twelve shows that they share one exclusive group.
        button->click();
        int checked = 0;
        for (QAbstractButton *other : buttons)
            checked += other->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
        QVERIFY(button->isChecked());
    }
    auto *host = dynamic_cast<MeasurementWindowHost *>(window.get());
    // The loop left the last button checked, whose id is 5, so the 1 read through the host
    // interface must come from this click.
    window->form()->TortuousButton->click();
    QCOMPARE(host->checkedCategoryButton(), 1);
}

void MainWindowStartTest::countingWindowOnTop()
{
    auto window = startWindow();
    QWidget *counting = window->counting();
    // Without a parent it is a window of its own and not a part of the main window's area.
    QVERIFY(!counting->parent());
    // The flags are tested bit by bit, because windowFlags() holds other bits such as the window
    // type as well.
    QVERIFY(counting->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(counting->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(counting->windowTitle(), QStringLiteral("Counting"));
}

void MainWindowStartTest::measurementTableDock()
{
    auto window = startWindow();
    VeridanDockWidget *dock = window->tableDock();
    QVERIFY(!dock->parent());
    QVERIFY(dock->isHidden());
    QCOMPARE(dock->windowTitle(), QStringLiteral("Measurement Table"));
    QCOMPARE(dock->widget(), static_cast<QWidget *>(window->table()));
    QCOMPARE(dock->width(), 270);
    QCOMPARE(dock->features(), QDockWidget::NoDockWidgetFeatures);
    QCOMPARE(dock->allowedAreas(), Qt::LeftDockWidgetArea);
    // isVisible() would be false for anything inside the hidden dock. isHidden() tells whether the
    // button itself was hidden.
    QVERIFY(!dock->exportTableButton()->isHidden());
    // A QPixmap loaded from a missing resource is null without any error, so a renamed icon would
    // otherwise only show as an empty button.
    for (const char *icon : {":/Tessal/images/transparent icons/export.png", ":/Tessal/images/transparent icons/power.png"})
        QVERIFY2(!QPixmap(QLatin1String(icon)).isNull(), icon);
    // The second stage puts item colours and overlays on the live scene.
    QCOMPARE(window->sceneInUse(), window->liveSceneObject());
    // Closing the dock takes its title bar down and reports it.
    QSignalSpy closing(dock, &VeridanDockWidget::closing);
    dock->show();
    // close() delivers its event at once, so the signal count and the removed title bar can be
    // checked without turning the event loop.
    dock->close();
    QCOMPARE(closing.count(), 1);
    QVERIFY(!dock->titleBarWidget());
}

void MainWindowStartTest::returnFromExamination()
{
    auto window = startWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Created without a parent; inserting them into the window's layouts gives them one.
    auto *finger = new QWidget;
    auto *examination = new QWidget;
    window->enterExaminationStandIn(finger, examination);
    // Confirms the starting point, since the later isHidden check would mean little if the panel
    // had never been on screen.
    QVERIFY(finger->isVisible());
    window->annotationCalls = 0;

    window->showInspectionLayout();

    QHBoxLayout *strip = window->form()->horizontalLayout;
    QVERIFY(finger->isHidden());
    // Hiding alone is not enough: -1 means the panel has also left the layout.
    QCOMPARE(strip->indexOf(finger), -1);
    QVERIFY(examination->isHidden());
    QVERIFY(!window->form()->capwidget->isHidden());
    QVERIFY(!window->form()->folderView->isHidden());
    QVERIFY(!window->strip()->isHidden());
    QVERIFY(window->form()->frame_2->isHidden());
    QVERIFY(window->form()->frame_3->isHidden());
    QCOMPARE(window->tool(), 3);
    QCOMPARE(window->drawing(), 0);
    QCOMPARE(window->annotationCalls, 1);
    // Compared by relative position, since other items may stand between these three in the strip.
    QVERIFY(strip->indexOf(window->logo()) < strip->indexOf(window->capturePanel()));
    QVERIFY(strip->indexOf(window->capturePanel()) < strip->indexOf(window->contrast()));

    // From a plain start the case buttons stay hidden and the drawing tool is kept.
    window->showInspectionLayout();
    // The same call gives a different result here because the window is no longer coming from the
    // examination: the first call showed capwidget, this one hides it. The unchanged count shows
    // that the annotation action was left alone.
    QVERIFY(window->form()->capwidget->isHidden());
    QCOMPARE(window->annotationCalls, 1);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(MainWindowStartTest)
#include "tst_mainwindowstart.moc"
