// The second start-up stage, the start magnification and the inspection layout.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CameraCaptureBox.h"
#include "App/ElidingLabel.h"
#include "App/Logger.h"
#include "App/VeridanStatusLabel.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/MagnificationList.h"
#include "Measurements/VeridanDockWidget.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/CaptureDevices/DirectShowCapture.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <memory>

namespace {

// Runs the second stage of the main window's start: it builds the status bar, tool group and
// menus, puts the stored magnification in force and arranges the inspection layout.
// initializeVeridanSoftware does the immediate part and ends by starting a timer; windowsDidLoad
// does what has to wait and enters the inspection mode through setVeridanMode. A magnification is
// passed around as the number in its action's data, and magnificationAction turns that number back
// into the action. createStateWidgets and readSettings must have run before, since the measurement
// table, the magnification group and the calibration lists come from them.
const int firstUserMagnification = 11;
// Milliseconds, as QTimer::start takes them: 2 seconds.
const int windowsDidLoadDelay = 2000;

// The caller owns the returned object. Resetting or leaving scope closes it, and QSettings then
// writes pending changes.
std::unique_ptr<QSettings> openMainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// Gives a null string for an index outside 0 to count - 1 and for a device without a name, so
// callers can append or compare the result unchecked.
QString captureDeviceNameAt(int index)
{
    DirectShowCapture &capture = DirectShowCapture::instance();
    if (index < 0 || index >= capture.listCaptureDevices(false))
        return QString();
    const char *name = capture.captureDeviceName(index);
    return name ? QString::fromUtf8(name) : QString();
}

// The Pictures folder with its "VeridanDatabase" subfolder; a failure is only logged.
QString preparePictureFolder()
{
    // Qt returns an empty path when the platform has no such location; the application data folder
    // then takes its place.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString database = folder + QStringLiteral("/VeridanDatabase");
    // mkpath also creates missing parent folders and returns true when the folder already exists,
    // so a repeated start logs nothing.
    if (!QDir().mkpath(database))
        Logger::getInstance().Log(QStringLiteral("Cannot create ") + database,
                                  "VeridanMainWindow::initializeVeridanSoftware", __LINE__);
    return database;
}

// Made without a parent: the status bar takes ownership when the line is added to it.
QFrame *statusSeparator()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(1);
    return line;
}

} // namespace

// Returns true on its single path; failures inside are logged or skipped. The steps depend on each
// other: status labels come before whatever writes to them, and the magnification is applied
// before the menus are trimmed and the load timer starts.
bool VeridanMainWindow::initializeVeridanSoftware()
{
    Logger::getInstance().Log("VeridanMainWindow::initializeVeridanSoftware",
                              "VeridanMainWindow::initializeVeridanSoftware", __LINE__);
    currentScene = liveScene;
    pictureFolder = preparePictureFolder();

    createMeasurementTypeGroup();
    createStatusBarWidgets();
    createFolderTreeMenu();

    measurementTable->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical {width:10px;}"));
    // Only the last section stretches: the stored column widths must still apply.
    measurementTable->horizontalHeader()->setStretchLastSection(true);
    // Starting widths for Tool, Parameter, Value and Unit. applyTableColumnWidths further down
    // replaces them for as many columns as tableColumnWidths holds.
    const int widths[] = {150, 60, 40, 20};
    for (int column = 0; column < 4; ++column)
        measurementTable->setColumnWidth(column, widths[column]);
    measurementTable->verticalHeader()->setDefaultSectionSize(measurementTable->verticalHeader()->minimumSectionSize());
    measurementTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    measurementTable->hide();
    createMeasurementDock();

    sceneData.saveFlag = true;
    createAboutBox();
    createCountingWindow();
    closeFullscreenAction = new QAction(tr("Close Fullscreen"), this);
    connect(closeFullscreenAction, &QAction::triggered, this, &VeridanMainWindow::fullScreenView);

    // Hands the block plain pointers to widgets and to sceneData, so createStatusBarWidgets must
    // have made the labels by now. readSettings deletes and rebuilds the magnification group, so
    // it has to be done before the group's pointer is taken here.
    PictureMetadataBlock::Window blockWindow;
    blockWindow.table = measurementTable;
    blockWindow.sceneData = &sceneData;
    blockWindow.magnifications = magnification_group;
    blockWindow.magnificationMenu = ui->menuMagnifications;
    blockWindow.pixelSizeLabel = pixelSizeLabel;
    blockWindow.magnificationLabel = magnificationLabel;
    blockWindow.actionInfo = ui->actionInfo;
    blockWindow.host = this;
    metadataBlock = std::make_unique<PictureMetadataBlock>(blockWindow);

    // Qt::UniqueConnection refuses a second identical connection, so one choice in the menu does
    // not run chooseMagnification twice if this pair is already connected.
    if (magnification_group)
        connect(magnification_group, &QActionGroup::triggered, this, &VeridanMainWindow::chooseMagnification,
                Qt::UniqueConnection);
    detectSettingsDevice();
    const QString startDevice = captureDeviceNameAt(deviceIndex);
    Logger::getInstance().Log(QStringLiteral("sedDefCali called ") + startDevice,
                              "VeridanMainWindow::initializeVeridanSoftware", __LINE__);
    // For these two device names the preset calibrations are worked out for a frame 2000 pixels
    // wide. The comparison is exact, including case and spaces.
    if (startDevice == QLatin1String("Orvane 5MP Cam") || startDevice == QLatin1String("5MP Camera")) {
        calibratedFrameWidth = 2000;
        setDefCalibration(2000);
    }
    convertDefinedMag();
    // With viewMode 0 and a capture controller present, the defaults are requested for the frame
    // width the controller reports. This comes after the fixed width of 2000 above, so both calls
    // can happen in one start.
    if (viewMode == 0 && captureController)
        setDefCalibration(captureController->getFrameWidth());

    sceneData.chosenTool = 1;
    // Stays disabled until windowsDidLoad, or setVeridanMode, enables it again.
    ui->actionLiveCompare->setEnabled(false);
    restoreSavedGeometry();
    changeColorOfItem(itemColor);
    applyTableColumnWidths();
    ui->menubar->show();

    if (magnification_group) {
        // The whole group goes into the menu, presets included; the loop further down then hides
        // most presets by their visibility instead of leaving them out.
        ui->menuMagnifications->addSeparator();
        ui->menuMagnifications->addActions(magnification_group->actions());
    }
    // First pass, with the index readSettings took from the store. readCurrentMagnification below
    // runs the same method again with the index kept for the current module, and that second
    // result stands.
    applyStartMagnification();

    createPreferenceDialogs();
    readSnapMeasurement();

    // The store is released before readCurrentMagnification opens its own object and possibly
    // writes to it.
    auto store = openMainStore();
    screenMagnification = store->value(QStringLiteral("MagFactor")).toString();
    magFactorValue = store->value(QStringLiteral("magFactorValue")).toDouble();
    store.reset();
    readCurrentMagnification();
    // readCurrentMagnification has already turned an unknown index into 0, so no action is found
    // here only when the group is missing or has no entry for 0.
    if (QAction *action = magnificationAction(magnificationIndex))
        setCalibration(action);

    // Defaults are written only where the key is absent, so a value the user chose survives. The
    // image format is then read back, which keeps the member equal to the store in both cases.
    store = openMainStore();
    if (!store->contains(QStringLiteral("ReportFonts/TableTextSize")))
        store->setValue(QStringLiteral("ReportFonts/TableTextSize"), 11);
    if (!store->contains(QStringLiteral("snapImageFormat")))
        store->setValue(QStringLiteral("snapImageFormat"), QStringLiteral(".jpg"));
    snapImageFormat = store->value(QStringLiteral("snapImageFormat")).toString();
    store.reset();

    if (magnification_group) {
        // Hides the presets except the first. With 14 actions, positions 1 to 10 disappear while 0
        // and the user's 11, 12 and 13 stay; a group shorter than 11 simply ends the loop early.
        // saveProgState records this visibility for the presets.
        const QList<QAction *> actions = magnification_group->actions();
        for (int i = 1; i < firstUserMagnification && i < actions.size(); ++i)
            actions.at(i)->setVisible(false);
        if (!actions.isEmpty())
            actions.first()->setVisible(true);
        if (QAction *action = magnificationAction(magnificationIndex))
            action->setChecked(true);
    }

    // A menu in the menu bar is hidden through its menuAction. setVeridanMode shows these four
    // again once the window has loaded.
    for (QMenu *menu : {ui->menuDevice, ui->menuMeasurements, ui->menuTransport, ui->menuMagnifications})
        menu->menuAction()->setVisible(false);

    // The timer can fire only after control is back in the event loop, so the work that waits for
    // it runs after this method has returned.
    loadTimer->start(windowsDidLoadDelay);
    return true;
}

// An action group is exclusive by default, so checking one checkable tool unchecks the previous
// one. The group's triggered signal carries the chosen action, which lets a single slot serve the
// whole list; a new tool needs an entry here to reach changedMeasurementType.
void VeridanMainWindow::createMeasurementTypeGroup()
{
    measurementTypeGroup = new QActionGroup(this);
    const QList<QAction *> tools = {
        ui->actionSelect, ui->actionPanning, ui->actionCalibrate, ui->actionsimple_line,
        ui->actionMultiple_Line_Measurement, ui->actionLine, ui->actionCircle3Points, ui->actionCircleByRad,
        ui->actionConcentricCircle3Point, ui->actionConcentricCircleByRadius, ui->actionAngle2Lines,
        ui->actionAngle3Points, ui->actionFreeForm, ui->actionFree_Line, ui->actionPolygon, ui->actionCount,
        ui->actionAnnotationLine, ui->actionCurve, ui->actionLine_Drawing, ui->actionArrow_Drawing,
        ui->actionFree_Form_Drawing, ui->actionCircle_Drawing, ui->actionRectangle_Drawing,
        ui->actionTriangle_Drawing};
    for (QAction *action : tools)
        measurementTypeGroup->addAction(action);
    connect(measurementTypeGroup, &QActionGroup::triggered, this, &VeridanMainWindow::changedMeasurementType);
}

void VeridanMainWindow::createFolderTreeMenu()
{
    QTreeView *tree = ui->folderView;
    // With this policy Qt builds the context menu from the view's own actions, in the order they
    // are added below, without a handler.
    tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *separator = new QAction(tree);
    separator->setSeparator(true);
    tree->addActions({ui->actionRefreshTree, ui->actionSetRoot, ui->actionSetHomeRoot, separator,
                      ui->actionNewFolder, ui->actionReFolder, ui->actionDelFolder});
}

// Creates the fields, sizes them, then lines them up. frameRateLabel is used but not created here,
// so it must exist before the call. applyStartMagnification and the metadata block use the labels
// made here and have to come later.
void VeridanMainWindow::createStatusBarWidgets()
{
    const QFont font(QStringLiteral("Verdana"), 20);
    progressBar = new QProgressBar(this);
    // Room for its longest text in the language shown (setLoading writes them), with the
    // frame's padding.
    const QFontMetrics barFont = progressBar->fontMetrics();
    // Measures both texts with the widest percentage. If the longer takes 180 pixels and the size
    // hint is 120, the minimum becomes 196.
    const int longest = std::max(barFont.horizontalAdvance(tr("Loaded data files ") + QStringLiteral("100%")),
                                 barFont.horizontalAdvance(tr("Loading data files... ") + QStringLiteral("100%")));
    progressBar->setMinimumWidth(std::max(progressBar->sizeHint().width(), longest + 16));
    // Tool hints are long sentences: cut with "…" (the whole one in the tip) where the bar
    // has no room.
    statusLabel = new ElidingLabel(this);
    // The member is a plain QLabel pointer; the local variable keeps the derived type, which the
    // connection to rightClickEvent needs.
    auto *deviceStatus = new VeridanStatusLabel(this);
    connect(deviceStatus, &VeridanStatusLabel::rightClickEvent, this, &VeridanMainWindow::rightClickCamera);
    deviceLabel = deviceStatus;
    zoomLabel = new QLabel(this);
    auto *magnificationStatus = new VeridanStatusLabel(this);
    connect(magnificationStatus, &VeridanStatusLabel::rightClickEvent, this, &VeridanMainWindow::rightClickMag);
    magnificationLabel = magnificationStatus;
    pixelSizeLabel = new QLabel(this);
    formatLabel = new QLabel(this);
    for (QLabel *label : {statusLabel, frameRateLabel, deviceLabel, zoomLabel, magnificationLabel,
                          pixelSizeLabel, formatLabel}) {
        label->setFont(font);
        // Each text is read in full where the bar has room (longer in some languages);
        // only where it has none is a text cut, rather than widening the window past
        // the screen.
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // An explicit minimum above 0 replaces the label's own minimum size hint, which would
        // otherwise hold the full text width. The loop below sets 0 for two labels, which brings
        // the hint, and so the full text, back into force.
        label->setMinimumWidth(1);
    }
    // The calibration in force is always read in full.
    for (QLabel *label : {magnificationLabel, pixelSizeLabel})
        label->setMinimumWidth(0);

    const QList<QWidget *> order = {progressBar, deviceLabel, formatLabel, frameRateLabel,
                                    zoomLabel, magnificationLabel, pixelSizeLabel, statusLabel};
    for (int i = 0; i < order.size(); ++i) {
        // Separators stand between fields, none before the first: 8 fields get 7 lines.
        if (i > 0)
            ui->statusBar->addPermanentWidget(statusSeparator(), 0);
        // Equal shares would cut a long text beside a short one's spare room: each field
        // takes its text's width, the instructions the rest.
        ui->statusBar->addPermanentWidget(order.at(i), order.at(i) == statusLabel ? 1 : 0);
    }

    // First texts for the fields. Those for the magnification and the pixel size last until
    // applyStartMagnification writes the real values.
    statusLabel->setText(tr("Instructions"));
    deviceLabel->setText(tr("Device Name: ") + captureDeviceNameAt(deviceIndex));
    magnificationLabel->setText(tr("Magnification"));
    zoomLabel->setText(tr("Digital Zoom"));
    pixelSizeLabel->setText(tr("Ratio"));
    formatLabel->setText(tr("Resolution"));
}

// Looks the action up by the number in its data, not by its position. readSettings numbers the
// presets 0 to 10 and the user's entries from 11, so 12 finds the second user entry. The result is
// null without a group or a match, and callers have to test it. An action without data would count
// as 0.
QAction *VeridanMainWindow::magnificationAction(int index) const
{
    if (!magnification_group)
        return nullptr;
    const QList<QAction *> actions = magnification_group->actions();
    for (QAction *action : actions) {
        if (action->data().toInt() == index)
            return action;
    }
    return nullptr;
}

bool VeridanMainWindow::isMagnificationIndex(int index) const
{
    return magnificationAction(index) != nullptr;
}

// Converts an action's number into a position in calibrations and units, or -1 if no action
// carries it. The lists are laid out differently while defaultsPending is set: as saveProgState
// reads them, user action 12 has its values at position 1 before the presets are inserted and at
// 12 afterwards.
int VeridanMainWindow::storedMagnificationPosition(int index) const
{
    if (!isMagnificationIndex(index))
        return -1;
    return MagnificationList::storedPosition(index, defaultsPending, calibrations.size(), units.size());
}

// Makes magnificationIndex the magnification in force: it sets the calibration members, copies
// them to sceneData and rewrites two labels. The index must be set before the call. setChecked
// does not emit triggered, so chooseMagnification is not started from here.
void VeridanMainWindow::applyStartMagnification()
{
    if (QAction *action = magnificationAction(magnificationIndex))
        action->setChecked(true);
    const int position = storedMagnificationPosition(magnificationIndex);
    if (position < 0) {
        // Without stored values, measurements fall back to uncalibrated pixels and the label reads
        // "1.000000 pixels".
        calibration = referenceCalibration = 1.0;
        calibrated = false;
        unit = tr("pixels");
    } else {
        // at() requires the position to lie inside both lists, which is why storedPosition is
        // given both sizes.
        unit = units.at(position);
        calibration = referenceCalibration = calibrations.at(position);
        calibrated = true;
        if (QAction *action = magnificationAction(magnificationIndex))
            currentMagName = action->text();
    }
    // sceneData holds its own copy of these values and is shared with the metadata block by
    // pointer, so both sets must change together.
    sceneData.magnificationIndex = magnificationIndex;
    sceneData.calibration = calibration;
    sceneData.referenceCalibration = referenceCalibration;
    sceneData.calibrated = calibrated;
    sceneData.unit = unit;

    // Fixed notation with six decimals: 0.0012345678 is shown as 0.001235. The rounding affects
    // the text, not the calibration.
    pixelSizeLabel->setText(tr("Calibrated Pixel Size: ") + QString::number(calibration, 'f', 6)
                            + QLatin1Char(' ') + unit);
    const QAction *action = magnificationAction(magnificationIndex);
    magnificationLabel->setText(tr("Magnification: ") + (action ? action->text() : QString()));
}

// Replaces the index from readSettings with the one stored under the current module's group, so
// currentModule must be set before the call. A missing key gives 0 without writing anything.
void VeridanMainWindow::readCurrentMagnification()
{
    auto store = openMainStore();
    store->beginGroup(currentModule);
    if (store->contains(QStringLiteral("Current Mag"))) {
        magnificationIndex = store->value(QStringLiteral("Current Mag")).toInt();
        // A stored number can outlive its action. With actions 0 to 12, a stored 14 becomes 0, and
        // the 0 is written back so that the next start finds a valid entry.
        if (!isMagnificationIndex(magnificationIndex)) {
            magnificationIndex = 0;
            store->setValue(QStringLiteral("Current Mag"), 0);
        }
    } else {
        magnificationIndex = 0;
    }
    store->endGroup();
    applyStartMagnification();
}

void VeridanMainWindow::windowsDidLoad()
{
    // The timer can still fire while the window is being torn down; nothing below may touch the
    // widgets then.
    if (destroying)
        return;
    ui->actionLiveCompare->setEnabled(true);
    ui->actionCreate_Report->setVisible(true);
    ui->actionCreate_Report->setEnabled(true);
    sideMenu->reportButton->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/view-file-white.png")));
    sideMenu->reportButton->setEnabled(true);
    sideMenu->reportButton->show();
    // Shows the menus hidden at start and sets the layout. windowLoaded turns true only after it,
    // so code called from here still sees the flag's earlier value.
    setVeridanMode();
    windowLoaded = true;
    // Live video normally runs already; then this only fits the picture. The load timer
    // can fire after the user paused: the pause holds.
    playUnlessPaused();
    zoomFit();
}

// Brings the strip into a fixed order: logo, left spacer, capture box, right spacer, contrast
// panel. Removing detaches without deleting, and a removed spacer belongs to nobody until addItem
// hands it back to the layout, so each removal needs its matching add. Calling this repeatedly
// gives the same order.
void VeridanMainWindow::rebuildTopStrip()
{
    QHBoxLayout *strip = ui->horizontalLayout;
    strip->removeWidget(contrastPanel);
    strip->removeItem(topSpacerLeft);
    strip->removeItem(topSpacerRight);
    // A widget the layout already holds moves to the end when added again.
    strip->removeWidget(logoButton.get());
    strip->removeWidget(captureBox->boxWidget);
    strip->addWidget(logoButton.get());
    strip->addItem(topSpacerLeft);
    strip->addWidget(captureBox->boxWidget);
    strip->addItem(topSpacerRight);
    strip->addWidget(contrastPanel);
}

// Adding a button to a grid takes it out of its former layout and gives it the grid's parent
// widget, so both inspection layouts can call this again without doubling a button.
void VeridanMainWindow::moveSideToolButtons()
{
    sideMenu->lowerGrid->addWidget(ui->ContrastButton, 1, 0, Qt::AlignBottom);
    ui->ContrastButton->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/Image-adjustmentW.png")));
    sideMenu->lowerGrid->addWidget(ui->PreferencesButton, 6, 0, Qt::AlignBottom);
    sideMenu->reportButton->show();
    sideMenu->compareButton->show();
}

// A visible finger panel means an examination layout has to be undone; a missing or hidden one
// leads to the plain arrangement. The icons and the Close Case action are set after either path.
void VeridanMainWindow::showInspectionLayout()
{
    // The panel's own shown state: the layout is also right before the window shows.
    if (fingerPanel && !fingerPanel->isHidden())
        leaveExaminationLayout();
    else
        arrangeInspectionLayout();
    ui->actionClose_Case->setVisible(false);
    ui->databasemanager->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/database-management.png")));
    ui->patientmanager->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/database-white.png")));
}

// Coming back from an examination: the finger panel leaves the top strip, the tree,
// picture strip and case buttons return.
void VeridanMainWindow::leaveExaminationLayout()
{
    ui->frame_2->hide();
    // Used without a null test, as showInspectionLayout has made it. Hiding the panel also makes
    // the next showInspectionLayout take the plain path.
    fingerPanel->hide();
    if (measurementDock)
        measurementDock->hide();
    ui->sideViewWidget->setFixedWidth(270);

    // Taken out before the strip is rebuilt, so that it does not keep a place among the remaining
    // items.
    ui->horizontalLayout->removeWidget(fingerPanel);
    rebuildTopStrip();

    ui->frame_3->hide();
    captureBox->boxWidget->show();
    ui->widget->setFixedHeight(65);
    ui->widget->show();
    ui->capwidget->show();
    if (examinationPanel)
        examinationPanel->hide();
    ui->folderView->show();
    pictureStrip->show();
    ui->horizontalWidget->show();

    moveSideToolButtons();
    sideMenu->show();

    // Both members are set before the calls that follow them, because those calls receive no
    // argument.
    distanceTool = 3;
    updateMeasurementToolButton();
    drawingKind = 0;
    connectAnnotationAction();
}

// A plain start, or a layout already set for inspection.
void VeridanMainWindow::arrangeInspectionLayout()
{
    ui->frame_2->hide();
    ui->frame_3->hide();
    // Hidden here but shown by leaveExaminationLayout; the folder tree and picture strip are left
    // as they are on this path.
    ui->capwidget->hide();
    if (measurementDock)
        measurementDock->hide();
    rebuildTopStrip();
    captureBox->boxWidget->show();
    ui->widget->setFixedHeight(65);
    ui->sideViewWidget->setFixedWidth(270);
    ui->widget->show();
    ui->horizontalWidget->show();

    moveSideToolButtons();
    // With a case open, the compare button moves to row 3 of the upper grid. moveSideToolButtons
    // has already made it visible.
    if (capiCaseOpen)
        sideMenu->upperGrid->addWidget(sideMenu->compareButton, 3, 0);
    sideMenu->show();

    distanceTool = 3;
    updateMeasurementToolButton();
}

// Puts the window into the inspection mode: table hidden, layout arranged, menus and tools
// available. windowsDidLoad calls it at the end of the start, and it undoes the disabling done in
// initializeVeridanSoftware.
void VeridanMainWindow::setVeridanMode()
{
    Logger::getInstance().Log("VeridanMainWindow::setVeridanMode", "VeridanMainWindow::setVeridanMode", __LINE__);
    capillaroscopyOpen = false;
    measurementTableClicked(false);
    if (measurementTable)
        measurementTable->hide();

    showInspectionLayout();
    captureBox->captureVideoButton->show();
    sideMenu->showVersionMenu();
    sideMenu->cameraControlsButton->show();
    captureBox->recordAudioButton->show();

    ui->actionLiveCompare->setEnabled(true);
    ui->menuModules->setEnabled(true);
    ui->menuModules->menuAction()->setVisible(true);
    // Hidden while the window loads; once it has, every menu is the user's.
    for (QMenu *menu : {ui->menuDevice, ui->menuMeasurements, ui->menuTransport, ui->menuMagnifications})
        menu->menuAction()->setVisible(true);

    for (QAction *action : {ui->actionAngle2Lines, ui->actionAngle3Points, ui->actionPolygon, ui->actionCircle3Points,
                            ui->actionCircleByRad, ui->actionCurve, ui->actionCount, ui->actionRectangle,
                            ui->actionFreeForm, ui->actionConcentricCircle3Point,
                            ui->actionConcentricCircleByRadius, ui->actionTable, ui->actionCompare_Image,
                            ui->actionExportTable, ui->actionRuler, ui->actionGraticule})
        action->setEnabled(true);
    // The module starts once: a start from another Database entry before this runs stays the only one.
    ui->actionCapillary->setEnabled(currentModule == QLatin1String("Veridan"));
    sideMenu->reportButton->show();

    updateSnapMeasurement();
    // For a viewMode other than 0 the light button is enabled and the scene repainted;
    // currentScene may be null.
    if (viewMode != 0) {
        ui->LightButton->setEnabled(true);
        if (currentScene)
            currentScene->update();
    }
    onlyShowCalibrations(QList<int>());
}
