/*
 * Builds the main window on its generated form and takes it down again in a set order. The
 * constructor makes panels, picture areas and dialogs, then wires signals and event filters, and
 * ends in the inspection layout; later start-up work hangs on loadTimer, whose timeout runs
 * windowsDidLoad. The destructor first cuts off late calls, then frees the helpers, stops the
 * camera and deletes the picture areas. A rebuild of the folder tree and a restart that saves the
 * window state complete the code.
 */
#include "MainWindow/VeridanMainWindow.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "App/CameraCaptureBox.h"
#include "App/ZaruzaveButtons.h"
#include "MainWindow/FullVersionMenu.h"
#include "Gallery/PicturesWidget.h"
#include "Measurements/Items/ItemSceneServices.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/Recording/AudioInput.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDialog>
#include <QProgressBar>
#include <QScrollBar>
#include <QShortcut>
#include "App/CustomizeFont.h"
#include "App/VeridanSettings.h"
#include "Measurements/VeridanDockWidget.h"
#include "ui_CountingForm.h"
#include "ui_magnificationDialog.h"
#include "ui_veridanAboutForm.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDockWidget>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QMenuBar>
#include <QSettings>
#include <QTreeView>

namespace {

// Takes the pointer by reference so that the member itself becomes null and later checks see the
// object as gone. Null is fine to pass. A deleted Qt child leaves its parent's list, so the window
// does not delete it a second time.
template <typename T>
void deleteAndClear(T *&pointer)
{
    delete pointer;
    pointer = nullptr;
}

} // namespace

// The order of the steps counts: the form comes first because nearly everything below uses its
// actions and widgets, and signals are connected once the panels and picture areas exist.
VeridanMainWindow::VeridanMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , currentModule(QStringLiteral("Veridan"))
    , ui(std::make_unique<Ui_MainWindowCameraControls>())
{
    ui->setupUi(this);
    // The picture scenes make their overlay items through the item family's services.
    ItemSceneServices::installIfMissing();

    // Stays in the File menu until the language command restarts the program.
    actionRestart = new QAction(tr("Restart"), this);
    actionRestart->setObjectName(QStringLiteral("actionRestart"));
    ui->menuFile->insertAction(ui->actionClose, actionRestart);
    connect(actionRestart, &QAction::triggered, this, &VeridanMainWindow::restartProgram);

    folderTree = ui->folderView;
    frameRateLabel = new QLabel(this);
    topSpacerLeft = new QSpacerItem(2, 1, QSizePolicy::Expanding, QSizePolicy::Fixed);
    topSpacerRight = new QSpacerItem(2, 1, QSizePolicy::Expanding, QSizePolicy::Fixed);
    initializeContrastWidget();
    setFocusPolicy(Qt::NoFocus);
    createLogoButton();
    // Replaces the action's whole shortcut list, so F10 is the one key left, whatever the form had
    // set.
    ui->actionSave->setShortcuts({QKeySequence(Qt::Key_F10)});
    Logger::getInstance().Log("VeridanMainWindow::VeridanMainWindow", "VeridanMainWindow::VeridanMainWindow", __LINE__);
    createPictureStrip();

    loadTimer = new QTimer(this);
    // Single shot: one start of the timer gives one run of windowsDidLoad.
    loadTimer->setSingleShot(true);
    connect(loadTimer, &QTimer::timeout, this, &VeridanMainWindow::windowsDidLoad);

    createPopupButtons();
    ui->databasemanager->setDefaultAction(ui->actionDatabase_Manager);
    ui->patientmanager->setDefaultAction(ui->actionCaseManager);
    // Makes captureBox and sideMenu, which the lines below dereference, so it has to stay ahead of
    // them.
    createToolPanels();
    captureBox->buttonLayout->setContentsMargins(6, 6, 6, 16);
    captureBox->timeLapseButton->show();
    ui->actionDXF_Overlay_Window->setToolTip(QStringLiteral("DXF Edit and Overlay"));
    sideMenu->overlayButton->setDefaultAction(ui->actionGrid);
    sideMenu->annotationButton->setDefaultAction(ui->actionAnnotationLine);
    sideMenu->compareButton->setDefaultAction(ui->actionOverlay_View);
    ui->CompareMenu->setDefaultAction(ui->actionCompare_Image);
    captureBox->captureVideoButton->hide();
    sideMenu->reportButton->hide();
    sideMenu->compareButton->hide();
    ui->actionZoom_In->setShortcut(QKeySequence(Qt::Key_F4));
    ui->actionZoom_Out->setShortcut(QKeySequence(Qt::Key_F3));
    zoomPopup = new QDialog(this);
    zoomPopup->setObjectName(QStringLiteral("zoomPopup"));
    zoomPopup->hide();
    captureBox->saveAsCopyButton->setDefaultAction(ui->actionSaveAs);
    // setDefaultAction copies the action's icon to the button, so the button's own icon must be
    // set after it. The same order holds for ContrastButton and reportButton below.
    captureBox->saveAsCopyButton->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/Save-as-copyW.png")));
    ui->actionCreate_Report->setEnabled(false);
    ui->actionCreate_Report->setEnabled(true);
    ui->ContrastButton->setDefaultAction(ui->actionAdjustment);
    ui->ContrastButton->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/Image-adjustmentW.png")));

    // The handler gets the address of sceneData, a member of this window, and must not use it once
    // the window's members are gone.
    measurementScene = new VeridanMeasurementsHandler(this, &sceneData);
    createPictureAreas();
    ui->folderView->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical {width:10px;}"));
    ui->folderView->horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:horizontal {height:10px;}"));
    ui->menuMagnifications->setContextMenuPolicy(Qt::CustomContextMenu);
    createMagnificationDialog();

    sideMenu->focusStackingButton->hide();
    captureBox->recordAudioButton->hide();
    ui->actionCapillary->setEnabled(false);
    createNotesDock();
    // Side view, picture strip and folder tree share one column width of 270; change the three
    // together. The strip was made earlier by createPictureStrip.
    ui->sideViewWidget->setFixedWidth(270);
    pictureStrip->setFixedWidth(270);
    ui->folderView->setFixedWidth(270);
    ui->verticalLayout_4->addWidget(pictureStrip);
    ui->actionQuick_Help->setEnabled(false);
    ui->UndoButton->setDefaultAction(ui->actionUndo);
    ui->RedoButton->setDefaultAction(ui->actionRedo);
    ui->EraseButton->setDefaultAction(ui->actionClear);
    zoomMode = 2;
    ui->ZoomButton->setDefaultAction(ui->actionZoom_Fit);
    sideMenu->reportButton->setDefaultAction(ui->actionCreate_Report);
    sideMenu->reportButton->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/view-file-white.png")));
    connectShellSignals();
    connectLanguageFolderAndPrintCommands();
    connectMagnificationManager();
    installShellEventFilters();

    createStateWidgets();
    // Set before the next call, which reads it to choose the action for the measurement tool
    // buttons.
    distanceTool = 4;
    updateMeasurementToolButton();
    setCountingCategoryLabels();
    sideMenu->show();
    showInspectionLayout();
}

// The lower layers are already destroyed when this runs, so a virtual call made from here reaches
// this class's version and not theirs.
VeridanMainWindow::~VeridanMainWindow()
{
    // Nothing queued or timed may reach the window while it is torn down.
    beginDestruction();
    // The live view goes down with its own scroll area, not with a side window.
    if (liveComparisonOpen)
        returnLiveView();
    deletePopups();
    // The block works on the table, the labels and the magnifications, so it goes before they are
    // deleted below.
    metadataBlock.reset();
    Logger::getInstance().Log("VeridanMainWindow::~VeridanMainWindow", "VeridanMainWindow::~VeridanMainWindow", __LINE__);
    // Qt prints a warning when removePaths gets an empty list, hence the check.
    if (!folderWatcher.directories().isEmpty())
        folderWatcher.removePaths(folderWatcher.directories());
    deleteAndClear(pictureStrip);
    if (audioInput) {
        // Cuts the recorder's signals to the window first, so that nothing it emits while being
        // deleted lands in a slot here.
        QObject::disconnect(audioInput, nullptr, this, nullptr);
        deleteAndClear(audioInput);
    }
    deleteAndClear(snapShortcut);
    deleteAndClear(fingerLeftShortcut);
    deleteAndClear(fingerRightShortcut);
    // The view lets go of the model before the model is deleted. folderTree is the form's own
    // folderView and is not deleted here.
    if (folderTree)
        folderTree->setModel(nullptr);
    deleteAndClear(folderModel);
    // The group's actions are the form's; the window frees them with its children.
    deleteAndClear(measurementTypeGroup);
    deleteAndClear(progressBar);
    deleteAndClear(statusLabel);
    deleteAndClear(deviceLabel);
    deleteAndClear(zoomLabel);
    deleteAndClear(magnificationLabel);
    deleteAndClear(pixelSizeLabel);
    deleteAndClear(formatLabel);
    deleteAndClear(measurementTable);
    // The window takes its widgets with it; the form object freed next merely holds pointers to
    // them. The counting window follows the same pattern.
    aboutWindow.reset();
    aboutForm.reset();
    countingWindow.reset();
    countingForm.reset();
    categoryButtons.reset();
    deleteAndClear(closeFullscreenAction);
    sideMenu.reset();
    // updateLiveScene hands frames to the live view in the thread that delivers them, so the
    // camera has to stop before the picture areas are deleted.
    stopCameraForExit();
    deletePictureAreas();
    magnificationDialog.reset();
    magnificationUi.reset();
    fontDialog.reset();
    preferencesDialog.reset();
    calibrations.clear();
    units.clear();
    if (magnification_group) {
        // Works on a copy of the list, because each deleted action takes itself out of the group.
        // The group is deleted last, when it is empty.
        QList<QAction *> actions = magnification_group->actions();
        while (!actions.isEmpty())
            delete actions.takeLast();
        delete magnification_group;
        magnification_group = nullptr;
    }
    Logger::getInstance().Log("VeridanMainWindow::~VeridanMainWindow END", "VeridanMainWindow::~VeridanMainWindow", __LINE__);
}

void VeridanMainWindow::createLogoButton()
{
    // Made without a parent, so the unique pointer is what owns it until a layout gives it one.
    logoButton = std::make_unique<QToolButton>();
    logoButton->setObjectName(QStringLiteral("logoButton"));
    // It opens the About box; the tip says so.
    logoButton->setToolTip(tr("About VERIDAN"));
    logoButton->setFixedSize(260, 30);
    logoButton->setIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logo_new.png")));
    // Reads the size fixed two steps earlier, so the icon may fill the whole 260 by 30 button; it
    // has to come after setFixedSize.
    logoButton->setIconSize(logoButton->size());
    logoButton->setAutoRaise(true);
    logoButton->setStyleSheet(QStringLiteral(
        "QToolButton:!hover{background:#e7e7e7; border-radius:7px;border:1px solid #e7e7e7;} "
        "QToolButton:hover{ background:#e7e7e7; border-radius:0px;border:1px solid #e7e7e7;}  "
        "QToolButton:pressed{ background:#e7e7e7; border-radius:0px;border:1px solid #e7e7e7;}"));
}

// The tree is rebuilt first because the steps below need the new folderModel. A stored root then
// narrows the tree to that folder, and the work folder is selected last, in the tree as it will be
// shown.
void VeridanMainWindow::generateSourcePath()
{
    rebuildFolderTree();
    const QString root = readSettingValue(QStringLiteral("VeridanMainWindow"), QStringLiteral("root"));
    // Without a stored root the tree keeps showing the whole file system. For a root that no
    // longer exists the model gives an invalid index, and setRootOnly then uses the selected
    // folder.
    if (!root.isEmpty())
        setRootOnly(folderModel->index(root));
    setSourcePath(sourceFolder);
}

void VeridanMainWindow::restartProgram()
{
    // As a close does: a camera's automatic magnification leaves the list with the camera's
    // control, so that the next start neither lists nor shows one no camera reports.
    disconnectCameraControls();
    // Saved by hand because exit sends the window no close event.
    saveProgState();
    // Returns at once: the event loop ends with code 10 when control gets back to it, so code
    // after a call of this method still runs.
    QCoreApplication::exit(10);
}

