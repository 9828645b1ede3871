/*
 * Turns clicks on the measuring and drawing actions into tool state for the scene, and shows or
 * hides the measurement table. The named tools look up a command in ToolChoice; enterTool() then
 * either leaves to selection or lets takeTool() make the choice stick. Arrows and annotation lines
 * take a separate path through annotationMode and runAnnotationCommand(). The paths share
 * sceneData, where activeTool and chosenTool are kept, and the side menu's buttons, whose old
 * action must come off before a new one is set. The table dock takes turns with the folder view
 * and the stacking panel in one layout.
 */
#include "MainWindow/MainwindowMeasurements.h"

#include "App/DeviceNames.h"
#include "App/VeridanCustom.h"
#include "Gallery/FocusStackingWidget.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/VeridanDockWidget.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "View/VeridanViewHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

namespace {

// Only marked for translation here; setHint() translates it when it is shown. The context must be
// the same in both places or the translation is not found.
const char *const selectHint = QT_TRANSLATE_NOOP("VeridanMainWindow", "Select an item by left mouse button.");

} // namespace

MainwindowMeasurements::MainwindowMeasurements(QWidget *parent)
    : DEZMainWindow(parent)
{
    using W = VeridanMainWindow;
    // The slots take no argument, so the checked state sent with triggered is dropped; the tool
    // state in sceneData decides what a click means.
    const std::pair<QAction *, void (W::*)()> tools[] = {
        {ui->actionLine, &W::lineItemClicked},
        {ui->actionsimple_line, &W::simplelineItemClicked},
        {ui->actionMultiple_Line_Measurement, &W::multiplelineItemClicked},
        {ui->actionCircle3Points, &W::circle3PItemClicked},
        {ui->actionCircleByRad, &W::radiusCircleItemClicked},
        {ui->actionAngle2Lines, &W::angle2LItemClicked},
        {ui->actionAngle3Points, &W::angle3PItemClicked},
        {ui->actionCurve, &W::curveItemClicked},
        {ui->actionFreeForm, &W::freeFormItemClicked},
        {ui->actionPolygon, &W::polygonItemClicked},
        {ui->actionFree_Line, &W::freelineItemClicked},
        {ui->actionRectangle, &W::rectangleItemClicked},
        {ui->actionConcentricCircle3Point, &W::concentric3PCircleItemClicked},
        {ui->actionConcentricCircleByRadius, &W::concentricBRCircleItemClicked},
        {ui->actionLine_Drawing, &W::drawlineItemClicked},
        {ui->actionCircle_Drawing, &W::drawCircleItemClicked},
        {ui->actionFree_Form_Drawing, &W::drawFreeFormItemClicked},
        {ui->actionArrow_Drawing, &W::drawArrowItemClicked},
        {ui->actionRectangle_Drawing, &W::drawRectangleItemClicked},
    };
    for (const auto &[action, slot] : tools)
        connect(action, &QAction::triggered, this, slot);
    connect(ui->actionTriangle_Drawing, &QAction::triggered, this, [this] { drawTriangleItemClicked(); });
    sceneData.concentricCircles = false;
}

// ---- Measurement tools ------------------------------------------------------------

void MainwindowMeasurements::lineItemClicked() { chooseMeasurementTool("lineItemClicked"); }
void MainwindowMeasurements::simplelineItemClicked() { chooseMeasurementTool("simplelineItemClicked"); }
void MainwindowMeasurements::multiplelineItemClicked() { chooseMeasurementTool("multiplelineItemClicked"); }
void MainwindowMeasurements::circle3PItemClicked() { chooseMeasurementTool("circle3PItemClicked"); }
void MainwindowMeasurements::radiusCircleItemClicked() { chooseMeasurementTool("radiusCircleItemClicked"); }
void MainwindowMeasurements::concentric3PCircleItemClicked() { chooseMeasurementTool("concentric3PCircleItemClicked"); }
void MainwindowMeasurements::concentricBRCircleItemClicked() { chooseMeasurementTool("concentricBRCircleItemClicked"); }
void MainwindowMeasurements::angle2LItemClicked() { chooseMeasurementTool("angle2LItemClicked"); }
void MainwindowMeasurements::angle3PItemClicked() { chooseMeasurementTool("angle3PItemClicked"); }
void MainwindowMeasurements::curveItemClicked() { chooseMeasurementTool("curveItemClicked"); }
void MainwindowMeasurements::freeFormItemClicked() { chooseMeasurementTool("freeFormItemClicked"); }
void MainwindowMeasurements::polygonItemClicked() { chooseMeasurementTool("polygonItemClicked"); }
void MainwindowMeasurements::freelineItemClicked() { chooseMeasurementTool("freelineItemClicked"); }

// The slot's name is the key of the lookup, so renaming a slot means renaming its command in
// ToolChoice too. An unknown name returns before any state is touched.
void MainwindowMeasurements::chooseMeasurementTool(const char *slot)
{
    qDebug() << "MainwindowMeasurements::" << slot;
    const ToolChoice::Command *command = ToolChoice::measurementTool(QLatin1String(slot));
    if (!command)
        return;
    // True means that this click has left the tool for selection, so it is neither taken nor is
    // the table opened. The tool button is brought up to date in both cases.
    if (!enterTool(*command)) {
        takeTool(*command);
        if (command->concentric)
            sceneData.concentricCircles = !sceneData.concentricCircles;
        measurementTableClicked(true);
    }
    // Must run before distanceTool is overwritten, because it uses the old value to find the
    // action it takes off the buttons.
    disconnectLineAction();
    distanceTool = command->button;
    updateMeasurementToolButton();
}

// ---- Drawing tools ----------------------------------------------------------------

void MainwindowMeasurements::drawlineItemClicked() { chooseDrawingTool("drawlineItemClicked"); }
void MainwindowMeasurements::drawFreeFormItemClicked() { chooseDrawingTool("drawFreeFormItemClicked"); }
void MainwindowMeasurements::drawCircleItemClicked() { chooseDrawingTool("drawCircleItemClicked"); }

void MainwindowMeasurements::drawRectangleItemClicked()
{
    chooseDrawingTool("drawRectangleItemClicked");
    update();
}

void MainwindowMeasurements::drawTriangleItemClicked()
{
    qDebug() << "MainwindowMeasurements::drawTriangleItemClicked";
    // The command is returned by reference and needs no null test, unlike the lookups by name.
    const ToolChoice::Command &command = ToolChoice::triangleDrawing();
    if (!enterTool(command))
        takeTool(command);
    // No button carries this tool: the side menu's annotation button keeps its own, and
    // only its popup, when open, is closed as for every drawing tool.
    if (notationPopup)
        notationPopup->hide();
}

// Works like chooseMeasurementTool(), except that the table is not opened and the annotation
// button is the one updated.
void MainwindowMeasurements::chooseDrawingTool(const char *slot)
{
    qDebug() << "MainwindowMeasurements::" << slot;
    const ToolChoice::Command *command = ToolChoice::drawingTool(QLatin1String(slot));
    if (!command)
        return;
    if (!enterTool(*command))
        takeTool(*command);
    // Set first, because connectAnnotationAction() picks the button's new action by this value.
    drawingKind = command->button;
    connectAnnotationAction();
}

// The first choice of a tool: its own action checked, its hint, the scene's tool.
void MainwindowMeasurements::takeTool(const ToolChoice::Command &command)
{
    if (QAction *own = formAction(command.ownAction))
        own->setChecked(true);
    setHint(command.hint);
    // Written only after enterTool() has passed the previous value to ToolChoice::choose(), which
    // needs it to judge the next click as well.
    sceneData.chosenTool = command.tool;
}

// Returns true when the click ended in selection mode, and false when the caller still has to take
// the tool. By then the video has been paused if needed and the cursor set.
bool MainwindowMeasurements::enterTool(const ToolChoice::Command &command)
{
    // Choosing any tool ends a chain of multiple distances; the scene acts only when
    // the last tool was the current chain.
    if (measurementScene)
        measurementScene->advanceMultipleLineId();

    const ToolChoice::Outcome outcome = ToolChoice::choose(command, viewMode, sceneData.chosenTool);
    if (outcome.pauseVideo)
        pauseVideo();
    if (command.ownCursor) {
        if (imageView)
            imageView->viewport()->setCursor(Qt::CrossCursor);
    } else {
        changeCursor(false);
    }
    // Set even if the tool is about to be left; leaveToSelection() then replaces it with the
    // select tool.
    sceneData.activeTool = command.tool;
    if (!outcome.leave)
        return false;

    ui->actionSelect->toggle();
    // The command may name no action or one that the window does not have, so the result is tested
    // before use.
    if (QAction *own = formAction(command.ownAction)) {
        own->setChecked(false);
        changeCursor(true);
    }
    leaveToSelection();
    return true;
}

void MainwindowMeasurements::leaveToSelection()
{
    mouseSelectCursor();
    // The tool state of selection mode, as mouseSelectCursor leaves it.
    setHint(selectHint);
    sceneData.activeTool = ToolChoice::selectTool;
    sceneData.chosenTool = ToolChoice::selectTool;
    sceneData.concentricCircles = false;
}

// ---- Annotation lines -------------------------------------------------------------

void MainwindowMeasurements::drawArrowItemClicked()
{
    qDebug() << "MainwindowMeasurements::drawArrowItemClicked";
    if (measurementScene)
        measurementScene->advanceMultipleLineId();
    // The command is worked out from the annotation mode before this click; runAnnotationCommand()
    // stores the new one. chosenTool has no part in this path.
    const ToolChoice::Annotation command = ToolChoice::arrowCommand(annotationMode, viewMode);
    if (command.pauseVideo)
        pauseVideo();
    changeCursor(false);
    runAnnotationCommand(command);
}

void MainwindowMeasurements::annotationLineClicked()
{
    qDebug() << "MainwindowMeasurements::annotationLineClicked";
    if (measurementScene)
        measurementScene->advanceMultipleLineId();
    // Takes the same path as the arrow, but without changing the cursor first.
    const ToolChoice::Annotation command = ToolChoice::annotationLineCommand(annotationMode, viewMode);
    if (command.pauseVideo)
        pauseVideo();
    runAnnotationCommand(command);
}

void MainwindowMeasurements::runAnnotationCommand(const ToolChoice::Annotation &command)
{
    // The command already holds the complete next state. Entering shows its hint, while leaving
    // unchecks the tool's own action and restores the cursor.
    annotationMode = command.annotationMode;
    sceneData.activeTool = command.activeTool;
    if (command.enter) {
        setHint(command.hint);
    } else {
        if (QAction *own = formAction(command.ownAction))
            own->setChecked(false);
        changeCursor(true);
    }
    drawingKind = command.drawingKind;
    connectAnnotationAction();
}

// ---- Tool buttons -----------------------------------------------------------------

void MainwindowMeasurements::connectAnnotationAction()
{
    if (notationPopup)
        notationPopup->hide();
    QToolButton *button = sideMenu->annotationButton;
    // actions() returns a list of its own, so actions can be removed from the button while the
    // loop runs over it.
    const QList<QAction *> actions = button->actions();
    for (QAction *action : actions)
        button->removeAction(action);
    // setDefaultAction() also adds the action to the button, so without the loop above the actions
    // of earlier tools would pile up there.
    if (QAction *action = formAction(ToolChoice::annotationButtonAction(drawingKind)))
        button->setDefaultAction(action);
}

void MainwindowMeasurements::disconnectOverlayAction()
{
    checkUncalibratedCamera();
    if (QAction *action = formAction(ToolChoice::overlayButtonAction(overlayKind)))
        sideMenu->overlayButton->removeAction(action);
}

void MainwindowMeasurements::disconnectLineAction()
{
    if (measurementsPopup)
        measurementsPopup->hide();
    // The same action sits on the window's distance button and on the side menu's button, so it is
    // taken off both.
    QAction *action = measurementToolAction(distanceTool);
    ui->MeasureDistanceButton->removeAction(action);
    sideMenu->measurementButton->removeAction(action);
}

void MainwindowMeasurements::checkUncalibratedCamera()
{
    // A unit of pixels is the sign that no calibration is in use. Cameras that are not microscopes
    // get no reminder.
    if (!isMicroscopeCameraName(deviceName) || sceneData.unit != QLatin1String("pixels"))
        return;
    // The reminder goes to the scene in view: the live one for viewMode 0, otherwise the
    // measurement scene. Either may be missing.
    VeridanSceneHandler *scene = measurementScene;
    if (viewMode == 0)
        scene = liveScene;
    if (scene)
        scene->showImageSavedText(tr("Camera is uncalibrated! Select your lens magnification"));
}

// ---- Snap option ------------------------------------------------------------------

void MainwindowMeasurements::readSnapMeasurement()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    sceneData.snapToPoints = ToolChoice::snapToPoints(*store);
}

void MainwindowMeasurements::updateSnapMeasurement()
{
    // Takes no value but reads the store again, so a changed option has to be stored before this
    // is called.
    readSnapMeasurement();
}

// ---- Helpers ----------------------------------------------------------------------

QAction *MainwindowMeasurements::formAction(const char *objectName) const
{
    if (!objectName)
        return nullptr;
    // Searches only the window's direct children, so an action owned by a nested widget is not
    // found and gives null.
    return findChild<QAction *>(QLatin1String(objectName), Qt::FindDirectChildrenOnly);
}

void MainwindowMeasurements::setHint(const char *hint)
{
    // A null hint leaves the text that is already shown.
    if (statusLabel && hint)
        statusLabel->setText(QCoreApplication::translate("VeridanMainWindow", hint));
}

// ---- The table dock ---------------------------------------------------------------

void MainwindowMeasurements::measurementTableClicked(bool show)
{
    // May be called directly as well as by the table action, so it sets the action's state and
    // texts itself.
    if (!measurementDock || !measurementTable)
        return;
    const bool capillaroscopyInFront = ui->menuModules->isEnabled() && capillaroscopyOpen;
    FocusStackingWidget *stacking = pictureStrip ? pictureStrip->focusStackingPanel() : nullptr;
    // Goes by the side menu's button and not by whether the panel is visible, because showing the
    // table hides that panel.
    const bool stackingShown = sideMenu->focusStackingButton->isChecked();
    {
        // The table action reaches this command itself; setting its state must not.
        const QSignalBlocker quiet(ui->actionTable);
        ui->actionTable->setChecked(show);
    }
    const QString text = show ? tr("Hide table") : tr("Show table");
    ui->actionTable->setIconText(text);
    ui->actionTable->setToolTip(text);
    ui->actionTable->setText(text);

    if (show) {
        if (stackingShown && stacking)
            stacking->hide();
        // The dock stands directly above the picture strip.
        if (pictureStrip)
            ui->verticalLayout_4->removeWidget(pictureStrip);
        ui->verticalLayout_4->removeWidget(measurementDock.get());
        ui->verticalLayout_4->addWidget(measurementDock.get());
        if (pictureStrip)
            ui->verticalLayout_4->addWidget(pictureStrip);
        measurementTable->show();
        measurementDock->show();
        if (capillaroscopyInFront) {
            // Beside open capillaroscopy the dock is fixed in both directions; otherwise only its
            // width is fixed and the height follows the layout.
            measurementDock->setFixedSize(330, 200);
        } else {
            measurementDock->setFixedWidth(270);
            ui->folderView->hide();
        }
    } else {
        measurementTable->hide();
        measurementDock->hide();
        // setFixedSize() and setFixedWidth() pin both limits, so both are released here. Otherwise
        // a height of 200 set for capillaroscopy would remain when the table is next opened with
        // only its width fixed.
        measurementDock->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        measurementDock->setMinimumSize(0, 0);
        if (capillaroscopyInFront) {
            measurementDock->setFixedWidth(270);
            ui->frame_3->show();
        } else if (stackingShown && stacking) {
            stacking->show();
        } else {
            ui->folderView->show();
        }
    }
    update();

    // With capillaroscopy open the strip is hidden as well, although it has just been added below
    // the dock; it keeps that place in the layout for when it is shown again.
    if (ui->menuModules->isEnabled() && show && capillaroscopyOpen) {
        ui->folderView->hide();
        if (pictureStrip)
            pictureStrip->hide();
    } else if (ui->menuModules->isEnabled() && !show && !capillaroscopyOpen) {
        ui->folderView->show();
        if (pictureStrip)
            pictureStrip->show();
    }
}

