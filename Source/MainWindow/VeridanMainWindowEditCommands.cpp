// The overlay and edit commands: overlays made again after a change, the crosshair switch,
// the graticule picture, clear, undo, redo, the select and measuring modes and the category
// buttons; and the Escape key's return to the normal layout.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CameraCaptureBox.h"
#include "App/CustomDialog.h"
#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Measurements/VeridanDockWidget.h"
#include "View/VeridanSceneHandler.h"
#include "View/VeridanViewHandler.h"
#include "ui_CountingForm.h"
#include "ui_MainWindowCameraControls.h"

#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace {

// Compared with sceneData.activeTool in changeCursor(), which leaves the category buttons checked
// for this tool and clears them for others.
const int countingTool = 18;
// An index into the action list of connectCompareMenu(), where position 3 holds the graticule
// action. Reordering that list means changing this number too.
const int graticuleCompareMode = 3;

// __LINE__ is taken here, so all entries of this file carry the same source and line. The message
// itself has to tell where it came from.
void trace(const QString &message)
{
    Logger::getInstance().Log(message, "VeridanMainWindow", __LINE__);
}

// Equal as the sizes of a picture and a scene: within a relative 1e-12.
bool sameSize(double a, double b)
{
    // Multiplying the difference avoids a division by zero. 1920 against 1920 gives 0 <= 1920 and
    // is equal; 1920 against 1921 gives 1e12 and is not. Zero equals nothing but zero, so an empty
    // scene matches no loaded picture.
    return std::abs(a - b) * 1e12 <= qMin(std::abs(a), std::abs(b));
}

} // namespace

// Null when there is no current scene and also when the current one is of another class, so
// callers have to check the result before using it.
VeridanSceneHandler *VeridanMainWindow::currentPictureScene() const
{
    return dynamic_cast<VeridanSceneHandler *>(currentScene);
}

// Makes the overlays again, for instance after the calibration or the picture has changed. The
// checked buttons are the record of what should be visible; each overlay that is switched on is
// removed first and then drawn anew, so no second copy is left in the scene.
void VeridanMainWindow::foregroundFunctions()
{
    trace(QStringLiteral("VeridanMainWindow::foregroundFunctions"));
    // Placed before the scene check, so the lens is checked for a microscope camera even when no
    // picture scene is current.
    if (isMicroscopeCameraName(deviceName))
        checkLensMagnification();
    VeridanSceneHandler *scene = currentPictureScene();
    if (!scene || destroying)
        return;
    if (ui->actionRuler->isChecked()) {
        trace(QStringLiteral("ruler"));
        scene->deleteRuler();
        scene->drawRuler();
    }
    // Two buttons share the one rectangle, so either of them being checked is enough to draw it
    // again.
    if (ui->actionRectangle->isChecked() || ui->DensityButton->isChecked()) {
        trace(QStringLiteral("rectangle"));
        scene->deleteRectangle();
        rectangleDoOnce = true;
        rectangleItemClicked();
    }
    // GiantButton stands for the gauge overlay; the category button of a similar name is
    // GiantButton_2.
    if (ui->GiantButton->isChecked()) {
        scene->deleteGiant();
        gaugeDoOnce = true;
        gaugeItemClicked(true);
    }
    if (ui->actionGrid->isChecked()) {
        // The grid and the crosshair are hidden here and brought back by the same handlers that
        // serve their buttons, so both ways draw them alike.
        scene->hideGrid();
        scene->update();
        gridButtonClicked();
        trace(QStringLiteral("grid sceneData.calibration: %1 %2")
                  .arg(sceneData.calibration).arg(sceneData.referenceCalibration));
    }
    if (ui->actionCross->isChecked()) {
        trace(QStringLiteral("cross"));
        scene->hideCross();
        crossHairClicked();
    }
    if (ui->actionMeasurement_Display->isChecked()) {
        scene->removeMeasurementLine();
        scene->displayMeasurementLine();
    }
    scene->update();
    trace(QStringLiteral("Exits"));
}

void VeridanMainWindow::enableCross(bool cross)
{
    trace(QStringLiteral("VeridanMainWindow::enableCross"));
    VeridanSceneHandler *scene = currentPictureScene();
    // A scene already in the wanted state needs no work. This check also matters because toggle()
    // below flips the action without looking at the wanted value, and so relies on the action and
    // the scene agreeing beforehand.
    if (scene && scene->isCrossEnabled() == cross)
        return;
    ui->actionCross->toggle();
    crossHairClicked();
}

// ---- graticule

void VeridanMainWindow::graticuleFunc(bool checked)
{
    trace(QStringLiteral("VeridanMainWindow::graticuleFunc"));
    if (destroying)
        return;
    // A successful load has already set up the full screen and the compare menu, so nothing is
    // left to do.
    if (checked && loadGraticule())
        return;
    // Reached after a cancelled choice or a refused picture. loadGraticule() may have set
    // graticuleShown before it failed, so the flag and the button are both put back.
    if (checked) {
        graticuleShown = false;
        ui->actionGraticule->setChecked(false);
    }
    // The old default action must leave the compare button before compareMenuMode names the new
    // one. This also runs when the graticule is switched off.
    disconnectCompareMenu();
    compareMenuMode = graticuleCompareMode;
    connectCompareMenu();
}

// Finds the overlay picture, loads it and prepares the view. True means the picture is loaded and
// fits the current scene; on false the caller has to reset graticuleShown and the button.
bool VeridanMainWindow::loadGraticule()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const QString stored = store->value(QStringLiteral("Graticule/path")).toString();
    QString path = stored;
    // The user is asked when no path is stored yet or when graticuleContextMenu() has cleared
    // graticuleReuse. The file dialog starts at the stored path if there is one, otherwise in the
    // home folder.
    if (stored.isEmpty() || !graticuleReuse)
        path = chooseGraticuleFile(stored.isEmpty() ? QDir::homePath() : stored);
    // An empty path means the choice was cancelled; the stored path stays as it was.
    if (path.isEmpty())
        return false;
    // Set ahead of the checks below; graticuleFunc() takes it back when they fail.
    graticuleShown = true;
    trace(path);
    store->setValue(QStringLiteral("Graticule/path"), path);
    // Closed by hand, so the settings are not kept open while one of the message boxes below waits
    // for the user.
    store.reset();

    if (!graticulePicture.load(path)) {
        showGraticuleError(tr("The image could not be loaded."));
        return false;
    }
    // Without a scene the rectangle is empty, and the comparison below then refuses the picture
    // instead of reading through a null pointer.
    const QRectF sceneRect = currentScene ? currentScene->sceneRect() : QRectF();
    if (!sameSize(graticulePicture.width(), sceneRect.width())
        || !sameSize(graticulePicture.height(), sceneRect.height())) {
        // The refused picture is dropped, so a later use of graticulePicture cannot draw one of
        // the wrong size. For a 1920 x 1080 scene a 1280 x 720 picture ends here, and the message
        // names (1920x1080) as the size needed.
        graticulePicture = QPixmap();
        showGraticuleError(tr("The loaded image need to have the same size as live image ")
                           + QLatin1Char('(') + QString::number(sceneRect.width(), 'g', 6) + QLatin1Char('x')
                           + QString::number(sceneRect.height(), 'g', 6) + QLatin1Char(')'));
        return false;
    }
    // The overlay is viewed in full screen; restoreNormalLayout() leaves it again through the same
    // method.
    fullScreenView();
    disconnectCompareMenu();
    compareMenuMode = graticuleCompareMode;
    connectCompareMenu();
    return true;
}

// The result is empty when the user cancels. The folder argument may also be the full path of the
// file used last, since loadGraticule() passes the stored path on.
QString VeridanMainWindow::chooseGraticuleFile(const QString &folder)
{
    return CustomDialog::getFileName(this, tr("Open Overlay File"), folder,
                                     tr("Images (*.jpg *.tiff *.bmp *.tif *.png)"), true);
}

void VeridanMainWindow::showGraticuleError(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("Error"), text, QMessageBox::Ok);
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(pushButtonStyleSheet());
    box.exec();
}

// Hides a visible graticule; otherwise it asks for a new file even though one is stored.
void VeridanMainWindow::graticuleContextMenu()
{
    if (graticuleShown && graticuleItem) {
        graticuleItem->hide();
        graticuleShown = false;
        return;
    }
    // Cleared for this one call. graticuleFunc() returns only after its dialogs have closed, so
    // the flag can be set back right after it, and the graticule button goes on using the stored
    // path.
    graticuleReuse = false;
    graticuleFunc(true);
    graticuleReuse = true;
}

// Removing the default action also leaves the tool button without one, so the next
// connectCompareMenu() starts from an empty button. The action itself is not deleted.
void VeridanMainWindow::disconnectCompareMenu()
{
    if (QAction *current = sideMenu->compareButton->defaultAction())
        sideMenu->compareButton->removeAction(current);
}

void VeridanMainWindow::connectCompareMenu()
{
    // The position in this list is the value of compareMenuMode: 0 gives live compare and 4 the
    // DXF overlay. A value outside the list leaves the button without a new default action.
    const QList<QAction *> byMode = {ui->actionLiveCompare, ui->actionCompare_Image, ui->actionOverlay_View,
                                     ui->actionGraticule, ui->actionDXF_Overlay_Window};
    if (compareMenuMode >= 0 && compareMenuMode < byMode.size())
        sideMenu->compareButton->setDefaultAction(byMode.at(compareMenuMode));
}

// ---- clear, undo, redo

void VeridanMainWindow::clearButtonClicked()
{
    trace(QStringLiteral("VeridanMainWindow::clearButtonClicked"));
    if (destroying)
        return;
    VeridanSceneHandler *scene = currentPictureScene();
    if (viewMode != 0 && !measurementsConfirmed) {
        // A confirmation before deleting: never answered by "Hide Warning Message".
        QMessageBox box(QMessageBox::Warning, tr("Clear all"),
                        tr("Measurements data will be deleted.\nAre you sure you want to continue?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        box.setWindowIcon(windowIcon());
        box.setStyleSheet(pushButtonStyleSheet());
        if (box.exec() == QMessageBox::Ok) {
            if (scene)
                scene->clearAllItems();
            if (statusLabel)
                statusLabel->setText(tr("All items deleted."));
            measurementsConfirmed = true;
        } else {
            captureBox->playPauseButton->setChecked(true);
            if (CameraCaptureBox *finger = examinationCaptureBox())
                finger->playPauseButton->setChecked(true);
        }
    }
    zeroCategoryCounts();
    if (sideFileTable && !sideFileTablePath.isEmpty()) {
        QImage picture(sideFileTablePath);
        readTxtToTable(picture, sideFileTablePath);
    }
    if (measurementScene)
        measurementScene->updateTable();
    changeCursor(true);
    // changeCursor() does this by itself only while viewMode is not 0; the call here covers the
    // other case.
    mouseSelectCursor();
}

// The counts are shown twice, in the side panel and in the counting window, and both are set so
// they cannot differ. The counting window's fields are skipped while that window has not been
// built.
void VeridanMainWindow::zeroCategoryCounts()
{
    for (QLineEdit *field : {ui->NormalEdit, ui->TortuousEdit, ui->GiantEdit, ui->HemorrhageEdit,
                             ui->AvascularEdit, ui->EnlargedEdit})
        field->setText(QStringLiteral("0"));
    if (countingForm) {
        for (QLineEdit *field : {countingForm->NormalEdit, countingForm->TortuousEdit, countingForm->GiantEdit,
                                 countingForm->HemorrhageEdit, countingForm->AvascularEdit,
                                 countingForm->EnlargedEdit})
            field->setText(QStringLiteral("0"));
    }
}

// Steps back in the picture scene; with viewMode 0 or without such a scene there is nothing to
// undo. The counts are summed in any case, because an undone step may have added or removed
// counted items.
void VeridanMainWindow::undoButtonClicked()
{
    trace(QStringLiteral("VeridanMainWindow::undoButtonClicked"));
    if (VeridanSceneHandler *scene = currentPictureScene(); scene && viewMode != 0)
        scene->undo();
    sumCategoryCounts();
}

// The counterpart of undoButtonClicked(), with the same conditions and the same summing
// afterwards.
void VeridanMainWindow::redoButtonClicked()
{
    trace(QStringLiteral("VeridanMainWindow::redoButtonClicked"));
    if (VeridanSceneHandler *scene = currentPictureScene(); scene && viewMode != 0)
        scene->redo();
    sumCategoryCounts();
}

// ---- modes and buttons

void VeridanMainWindow::changeCursor(bool select)
{
    if (destroying)
        return;
    // With viewMode 0 the buttons, the cursor and the annotation mode are left alone; just the
    // line action and the measuring button below are brought up to date.
    if (viewMode != 0) {
        if (select) {
            if (measurementScene)
                measurementScene->advanceMultipleLineId();
            uncheckCategoryButtons();
            ui->actionSelect->setChecked(true);
            ui->SelectButton->setChecked(true);
            imageView->setCursor(Qt::ArrowCursor);
            mouseSelectCursor();
            clearAnnotationMode();
        } else {
            ui->actionSelect->setChecked(false);
            ui->SelectButton->setChecked(false);
            imageView->setCursor(Qt::CrossCursor);
            // A unit of pixels means no magnification has been chosen for the microscope camera.
            // The text is a hint: measuring goes on, with results in pixels.
            if (isMicroscopeCameraName(deviceName) && sceneData.unit == QLatin1String("pixels")
                && measurementScene)
                measurementScene->showImageSavedText(tr("Camera is uncalibrated! Select your lens magnification"));
            // While counting, the checked button says which category is being counted, so it has
            // to survive the change to the measuring cursor.
            if (sceneData.activeTool != countingTool)
                uncheckCategoryButtons();
        }
    }
    disconnectLineAction();
    updateMeasurementToolButton();
}

// The action is not looked at: a change to whatever type drops the selection, so the new type is
// not applied with old items still selected.
void VeridanMainWindow::changedMeasurementType(QAction *)
{
    if (VeridanSceneHandler *scene = currentPictureScene())
        scene->clearSelectedItems();
}

// Leaves all twelve category buttons unchecked. An exclusive group does not let its checked button
// be unchecked, so exclusivity is lifted for the loops and restored at the end; without the last
// step several categories could be checked together.
void VeridanMainWindow::uncheckCategoryButtons()
{
    if (categoryButtons)
        categoryButtons->setExclusive(false);
    if (countingForm) {
        for (QRadioButton *button : {countingForm->cataButton, countingForm->catbButton, countingForm->catcButton,
                                     countingForm->catdButton, countingForm->cateButton, countingForm->catfButton})
            button->setChecked(false);
    }
    // The casts give the braced list a single element type, which the loop needs when the buttons
    // are of different classes.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui->NormalButton),
                                    static_cast<QAbstractButton *>(ui->TortuousButton),
                                    static_cast<QAbstractButton *>(ui->EnlargedButton),
                                    static_cast<QAbstractButton *>(ui->GiantButton_2),
                                    static_cast<QAbstractButton *>(ui->HemorrhageButton),
                                    static_cast<QAbstractButton *>(ui->AvascularButton)})
        button->setChecked(false);
    if (categoryButtons)
        categoryButtons->setExclusive(true);
}

// Shows the picture with a red vertical line through its middle. The line is drawn on a copy, so
// the caller's image stays as it was, and RGB32 is a format QPainter can draw on whatever the
// source format was.
void VeridanMainWindow::drawCentreLine(const QImage &image)
{
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&copy);
    painter.setPen(QPen(Qt::red, 2));
    // Integer halving: a width of 1920 puts the line at 960, and 641 puts it at 320.
    painter.drawLine(copy.width() / 2, 0, copy.width() / 2, copy.height());
    // The painter must be finished before the picture is handed on, so that nothing is still
    // painting on it.
    painter.end();
    changeScene(copy);
}

// ---- Escape

void VeridanMainWindow::restoreNormalLayout()
{
    // fullScreenView() is also the call that enters full screen, so it may be made here only while
    // full screen is on.
    if (fullScreen)
        fullScreenView();
    // The item, the button and the flag are reset together. With the flag left set, the next
    // graticuleContextMenu() would hide the graticule instead of asking for a file.
    if (graticuleShown) {
        if (graticuleItem)
            graticuleItem->hide();
        ui->actionGraticule->setChecked(false);
        graticuleShown = false;
    }
    ui->sideViewWidget->show();
    mouseSelectCursor();
    ui->actionSelect->setChecked(true);
    statusBar()->show();
    changeCursor(true);
    ui->horizontalSpacer_2->changeSize(2, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
    ui->horizontalSpacer_3->changeSize(2, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
    ui->verticalLayout_3->setContentsMargins(3, 3, 3, 3);
    // An open capillaroscopy case has its own panels and a strip 99 high; otherwise the capture
    // box, the folder tree and the picture strip come back with a strip of 65.
    if (capiCaseOpen && capillaroscopyOpen) {
        ui->horizontalWidget->show();
        ui->widget->setFixedHeight(99);
        ui->widget->show();
        if (fingerPanel)
            fingerPanel->show();
        // While the measurement table is switched on, the side panels stay hidden. The normal
        // layout below keeps the same rule for the tree and the strip.
        if (!ui->actionTable->isChecked()) {
            ui->frame_3->show();
            if (examinationPanel)
                examinationPanel->show();
        }
    } else {
        ui->widget->setFixedHeight(65);
        ui->widget->show();
        if (captureBox && captureBox->boxWidget)
            captureBox->boxWidget->show();
        ui->horizontalWidget->show();
        if (!ui->actionTable->isChecked()) {
            // Focus stacking keeps the tree hidden; Escape leaves it instead.
            if (sideMenu->focusStackingButton && sideMenu->focusStackingButton->isChecked())
                enableFocusStackingGUI(false);
            else
                ui->folderView->show();
            if (pictureStrip)
                pictureStrip->show();
        }
    }
    // Comes last because placeAdjustmentButtons() decides anew between sideMenu and frame_2, after
    // the panels are back.
    placeAdjustmentButtons();
}

// Places the contrast and preferences buttons for the current module. Each way through shows one
// of sideMenu and frame_2 and hides the other, so the two are not visible together.
void VeridanMainWindow::placeAdjustmentButtons()
{
    // The module may be selected while capillaroscopyOpen is still false. The tools are shown then
    // too, and the notes dock is not considered in the check below.
    const bool capillaroscopyTools = capillaroscopyOpen || currentModule == QLatin1String("Capillaroscopy");
    if (!capillaroscopyTools) {
        moveSideToolButtons();
        sideMenu->show();
        ui->frame_2->hide();
        return;
    }
    // With the notes dock shown the two buttons stay where the notes put them.
    if (!capillaroscopyOpen || !notesDock || !notesDock->isVisible()) {
        // Adding a button to this grid takes it out of the layout it was in, so no removal is
        // needed before. The icon is set along with the move so that it suits the new place.
        ui->gridLayout_3->addWidget(ui->ContrastButton, 0, 0);
        ui->ContrastButton->setIcon(QIcon(QStringLiteral(":/Tessal/images/transparent icons/Image-adjustmentW.png")));
        ui->gridLayout_3->addWidget(ui->PreferencesButton, 1, 2);
    }
    ui->frame_2->show();
    sideMenu->hide();
}
