// The connections the shell makes from its constructor: form actions, capture box,
// side tool menu and shortcuts to the window's slots.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CameraCaptureBox.h"
#include "App/ZaruzaveButtons.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QShortcut>
#include <QToolButton>

// The window watches these buttons for hover and right-click handling of its own.
void VeridanMainWindow::installShellEventFilters()
{
    // The side menu must exist by now, as its buttons are read through this pointer without a
    // check.
    FullVersionMenu *menu = sideMenu.get();
    const QList<QObject *> watched = {
        menu->cameraControlsButton, menu->annotationButton, menu->compareButton, menu->overlayButton,
        menu->barcodeButton, menu->measurementButton, menu->deviceSettingsButton, ui->CompareMenu,
        ui->GiantButton, ui->DensityButton, ui->GridButton, ui->MeasureDistanceButton, ui->ZoomButton,
        graticuleButton.get(), pictureStrip};
    // Each entry is used without a null check, so the graticule button and the picture strip must
    // also have been created before this runs. From here on their events reach the window's
    // eventFilter before the objects themselves.
    for (QObject *object : watched)
        object->installEventFilter(this);
}

// Meant to run once, after the form, side menu, capture box and logo button exist. Qt doesn't
// merge equal connections here, so a second run would make each slot answer twice and create a
// second set of shortcuts.
void VeridanMainWindow::connectShellSignals()
{
    using W = VeridanMainWindow;
    FullVersionMenu *menu = sideMenu.get();
    CameraCaptureBox *box = captureBox.get();

    // toggled also fires when code changes the check state, not just on a click, so resetting one
    // of these three buttons from code runs its slot too.
    connect(box->captureVideoButton, &QToolButton::toggled, this, &W::recordVideo);
    connect(box->timeLapseButton, &QToolButton::toggled, this, &W::recordLapseVideo);
    connect(box->recordAudioButton, &QToolButton::toggled, this, &W::recordAudio);
    // The lambda drops the checked state that clicked carries, so the method is called without an
    // argument.
    connect(box->playPauseButton, &QToolButton::clicked, this, [this] { playPauseVideoSwitch(); });
    connect(ui->actionPlay, &QAction::triggered, box->playPauseButton, &QToolButton::toggle);
    connect(box->saveImageButton, &QToolButton::clicked, this, [this] { saveImageClicked(); });
    connect(box->captureImageButton, &QToolButton::clicked, this, [this] { captureImageClicked(); });
    connect(ui->actionMeasurement_Display, &QAction::toggled, this, &W::measurementDisplay);
    connect(ui->PredefinedButton, &QToolButton::clicked, this, &W::displayMagnificationMenu);
    connect(menu->presetMagnificationButton, &QToolButton::clicked, this, &W::displayMagnificationMenu);
    connect(menu->presetBgaButton, &QToolButton::clicked, this, &W::displayBGAMenu);

    // connectZoomMenu makes one of these zoom actions or the full-screen action the zoom button's
    // default, so a click on that button arrives through the same connections.
    connect(ui->actionZoom_Out, &QAction::triggered, this, &W::zoomOut);
    connect(ui->actionZoom_In, &QAction::triggered, this, &W::zoomIn);
    connect(ui->actionZoom_Fit, &QAction::triggered, this, &W::zoomFit);
    // Slots run in the order they were connected, so changeCursor comes before mouseSelectCursor,
    // and the select mode set by the latter is what remains in sceneData.
    connect(ui->actionSelect, &QAction::triggered, this, &W::changeCursor);
    connect(ui->actionSelect, &QAction::triggered, this, &W::mouseSelectCursor);
    connect(ui->actionAbout, &QAction::triggered, this, &W::veridanAboutClicked);
    connect(ui->actionCreate_Report, &QAction::triggered, this, &W::simpleReport);
    // pressed acts as soon as the button goes down, without waiting for the release.
    connect(logoButton.get(), &QToolButton::pressed, this, &W::veridanAboutClicked);
    connect(ui->actionPanning, &QAction::triggered, this, &W::mousePanCursor);
    connect(ui->actionClear, &QAction::triggered, this, &W::clearButtonClicked);
    connect(ui->actionUndo, &QAction::triggered, this, &W::undoButtonClicked);
    connect(ui->actionRedo, &QAction::triggered, this, &W::redoButtonClicked);
    // toggled rather than triggered, so the slot also runs when removeGraticuleItem unchecks the
    // action on the way out of full screen.
    connect(ui->actionGraticule, &QAction::toggled, this, &W::graticuleFunc);
    connect(ui->actionSave, &QAction::triggered, this, &W::saveImageClicked);
    connect(ui->actionTable, &QAction::toggled, this, &W::measurementTableClicked);
    // The scene pointer is tested at each trigger, not while wiring, so the action may be
    // connected before a scene exists and does nothing until then.
    connect(ui->actionExportTable, &QAction::triggered, this, [this] {
        if (measurementScene)
            measurementScene->exportExcelSheetAs();
    });
    connect(ui->actionCross, &QAction::triggered, this, &W::crossHairClicked);
    connect(ui->actionGrid, &QAction::triggered, this, &W::gridButtonClicked);
    connect(ui->actionAnnotationLine, &QAction::triggered, this, &W::annotationLineClicked);
    connect(ui->actionRuler, &QAction::triggered, this, &W::crossHairRulerClicked);
    connect(ui->actionInfo, &QAction::triggered, this, &W::imageInfoClicked);
    connect(ui->actionSnap, &QAction::triggered, this, &W::captureImageClicked);
    // One trigger, one toggle of the counting tool: the action's check state follows it.
    connect(ui->actionCount, &QAction::triggered, this, &W::countingClicked);
    // Another tool taken from the group unchecks the action: the panel goes with it.
    connect(ui->actionCount, &QAction::toggled, this, &W::countToggled);
    connect(ui->actionOpen, &QAction::triggered, this, &W::openFileClicked);
    // Going to full size also ends the fitted state, so later window resizes leave the picture at
    // 100% until it is fitted again.
    connect(ui->actionFullSize, &QAction::triggered, this, &W::fullView);
    connect(ui->actionRefreshTree, &QAction::triggered, this, &W::refreshFolder);
    connect(ui->actionHideTree, &QAction::triggered, this, &W::toggleTree);

    // F11 takes a picture here; full screen is reached through its action. The window is the
    // shortcuts' parent and deletes them with itself.
    snapShortcut = new QShortcut(QKeySequence(Qt::Key_F11), this);
    fingerRightShortcut = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    fingerLeftShortcut = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    for (QShortcut *shortcut : {snapShortcut, fingerRightShortcut, fingerLeftShortcut}) {
        // The keys work whichever child widget has the focus, as long as this window is the active
        // one.
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setEnabled(true);
    }
    connect(snapShortcut, &QShortcut::activated, this, &W::snapShortcutFunc);
    // The changed folder is read again; the path the watcher names is not needed.
    connect(&folderWatcher, &QFileSystemWatcher::directoryChanged, this, [this] { getSourcePath(); });
    // A click in the tree and a change on disk end in the same method, so it must also work when
    // no item was clicked.
    connect(ui->folderView, &QTreeView::clicked, this, &W::getSourcePath);
    connect(fingerRightShortcut, &QShortcut::activated, this, &W::fingerRightShortcutFunc);
    connect(fingerLeftShortcut, &QShortcut::activated, this, &W::fingerLeftShortcutFunc);

    connect(menu->focusStackingButton, &QToolButton::clicked, this, &W::enableFocusStackingGUI);
    connect(menu->colorCountingButton, &QToolButton::clicked, this, [this] { colorBasedObjectCounting(); });
    // The action itself is the context object, so the connection ends with it. The direct
    // connection runs the call inside the trigger, before the emitting code goes on.
    connect(ui->actionCompare_Image, &QAction::triggered, ui->actionCompare_Image, [this] { showCompareWindow(true); },
            Qt::DirectConnection);
    connect(ui->actionOverlay_View, &QAction::triggered, this, &W::showOverlayWindow);
    connect(ui->actionDXF_Overlay_Window, &QAction::triggered, this, &W::showDXFWindow);
    // The View menu's entry for the same window.
    connect(ui->actionDXF_Window, &QAction::triggered, this, &W::showDXFWindow);
    connect(ui->actionLiveCompare, &QAction::triggered, this, &W::showCompareLiveWindow);
    // One action serves both ways: fullScreenView enters or leaves depending on the fullScreen
    // flag.
    connect(ui->actionFull_Screen, &QAction::triggered, this, &W::fullScreenView);
    connect(ui->actionCapillary, &QAction::triggered, this, &W::initCapilaryModule);
    connect(ui->actionNewCase, &QAction::triggered, this, &W::newCaseClicked);
    connect(ui->actionCaseManager, &QAction::triggered, this, &W::caseManagerFunc);
    // The button passes on its own checked state, while the action below passes true each time, so
    // only the button can call the slot with false.
    connect(ui->GiantButton, &QToolButton::clicked, this, &W::gaugeItemClicked);
    connect(ui->actionShow_Gauge, &QAction::triggered, ui->actionShow_Gauge, [this] { gaugeItemClicked(true); },
            Qt::DirectConnection);
    connect(ui->DensityButton, &QToolButton::clicked, this, [this] { rectangleItemClicked(); });
    connect(ui->GridButton, &QToolButton::clicked, this, [this] { gridButtonClicked(); });
    connect(ui->actionPreferences, &QAction::triggered, this, &W::openPreferences);
    connect(ui->PreferencesButton, &QToolButton::clicked, this, &W::openPreferences);
    // The main form's "Device Settings" button opens the same popup as the side menu's.
    connect(ui->DevicepropertiesButton, &QToolButton::pressed, this, &W::showDevicepropertiesMenu);
    connect(ui->SelectButton, &QToolButton::toggled, this, &W::changeCursor);
    connect(ui->SelectButton, &QToolButton::pressed, this, &W::mouseSelectCursor);
    // Keeps the button's check state in step with the action. A change made this way emits the
    // button's toggled and so runs changeCursor, but not pressed, so mouseSelectCursor isn't
    // called through the button.
    connect(ui->actionSelect, &QAction::toggled, ui->SelectButton, &QToolButton::setChecked);
    connect(menu->barcodeButton, &QToolButton::clicked, menu->barcodeButton, [this] { barCodeDetection(); },
            Qt::DirectConnection);
    connect(menu->autoCalibrationButton, &QToolButton::clicked, menu->autoCalibrationButton,
            [this](bool checked) {
                // Only the click that checks the button starts the detection; the click that
                // unchecks it does nothing here. Setting the state from code emits no clicked and
                // so starts nothing either.
                if (checked)
                    automaticCalibrationDetection();
            },
            Qt::DirectConnection);
}
