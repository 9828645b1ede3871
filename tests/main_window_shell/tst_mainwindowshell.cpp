// The shell's construction: wiring of form, capture box and side menu to the window's
// slots, checked through a recording lowest layer, and the end state of construction.
#include "App/CameraCaptureBox.h"
#include "App/ZaruzaveButtons.h"
#include "MainWindow/FullVersionMenu.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/LiveView/VeridanViewScrollArea.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

class RecordingWindow : public MainWindowCameraControls
{
public:
    QStringList calls;
    void record(const char *name) { calls << QString::fromLatin1(name); }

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
    void setFrameSize(int width, int height)
    {
        frameWidth = width;
        frameHeight = height;
    }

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
};

using Fire = std::function<void(RecordingWindow *)>;

} // namespace

Q_DECLARE_METATYPE(Fire)

class MainWindowShellTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { window = std::make_unique<RecordingWindow>(); }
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

private:
    std::unique_ptr<RecordingWindow> window;
};

void MainWindowShellTest::rows_data()
{
    QTest::addColumn<Fire>("fire");
    QTest::addColumn<QString>("slot");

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
    QTest::newRow("47 snap") << trigger(&U::actionSnap) << "captureImageClicked";
    QTest::newRow("56 refresh tree") << trigger(&U::actionRefreshTree) << "refreshFolder";
    QTest::newRow("89 focus stacking") << clickMenu(&FullVersionMenu::focusStackingButton) << "enableFocusStackingGUI";
    QTest::newRow("95 capillary") << Fire([](RecordingWindow *w) {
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
    QTest::newRow("113 barcode") << clickMenu(&FullVersionMenu::barcodeButton) << "barCodeDetection";
}

void MainWindowShellTest::rows()
{
    QFETCH(Fire, fire);
    QFETCH(QString, slot);
    window->calls.clear();
    fire(window.get());
    QCOMPARE(window->calls.count(slot), 1);
}

void MainWindowShellTest::autoCalibrationOnlyWhenChecked()
{
    ZaruzaveButtons *button = window->menu()->autoCalibrationButton;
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
    const bool before = button->isChecked();
    window->form()->actionPlay->trigger();
    QCOMPARE(button->isChecked(), !before);
}

void MainWindowShellTest::selectActionChecksSelectButton()
{
    window->form()->actionSelect->setChecked(false);
    window->form()->actionSelect->setChecked(true);
    QVERIFY(window->form()->SelectButton->isChecked());
}

void MainWindowShellTest::inspectionToolAfterConstruction()
{
    QCOMPARE(window->tool(), 3);
    QCOMPARE(window->form()->MeasureDistanceButton->defaultAction(), window->form()->actionsimple_line);
    QCOMPARE(window->menu()->measurementButton->defaultAction(), window->form()->actionsimple_line);
}

void MainWindowShellTest::captureBoxButtons()
{
    CameraCaptureBox *box = window->box();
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
    QVERIFY(area->indexOf(window->stillArea()) >= 0);
    QVERIFY(area->indexOf(window->liveArea()) >= 0);
    QVERIFY(area->indexOf(window->stillArea()) < area->indexOf(window->liveArea()));
    QVERIFY(window->stillArea()->isHidden());
    QVERIFY(window->liveArea()->isHidden());
    QCOMPARE(window->stillArea()->widget(), window->stillView());
    QCOMPARE(window->liveArea()->widget(), static_cast<QWidget *>(window->liveVideo()));
    QCOMPARE(window->stillView()->scene(), static_cast<QGraphicsScene *>(window->stillScene()));
    QCOMPARE(window->liveVideo()->scene(), static_cast<QGraphicsScene *>(window->live()));
}

void MainWindowShellTest::liveFrameReachesLiveView()
{
    const int width = 64;
    const int height = 48;
    std::vector<uchar> frame(size_t(width * height * 3), 0);
    for (size_t i = 0; i < frame.size(); i += 3)
        frame[i] = 200; // red
    window->setFrameSize(width, height);
    window->updateLiveScene(frame.data());
    frame.assign(frame.size(), 0); // the view keeps its own copy
    QTRY_VERIFY_WITH_TIMEOUT(window->liveVideo()->getFreezedImage().size() == QSize(width, height), 10000);
    QCOMPARE(QColor(window->liveVideo()->getFreezedImage().pixel(5, 5)).red(), 200);
}

void MainWindowShellTest::scenesFindTheirHost()
{
    QObject *owner = window->stillScene()->parent();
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
    QMetaObject::invokeMethod(window->strip(), "setLoading", Q_ARG(int, 40));
    QCOMPARE(bar->value(), before);
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 40, 10000);
    QVERIFY(bar->format().contains(QStringLiteral("Loading data files... 40%")));
    QMetaObject::invokeMethod(window->strip(), "setLoading", Q_ARG(int, 100));
    QTRY_COMPARE_WITH_TIMEOUT(bar->value(), 100, 10000);
    QCOMPARE(bar->format(), QStringLiteral("Loaded data files 100%"));
}

QTEST_MAIN(MainWindowShellTest)
#include "tst_mainwindowshell.moc"
