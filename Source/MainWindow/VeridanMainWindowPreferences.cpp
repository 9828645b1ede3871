// The Preferences road of the shell: opening the dialog, applying what OK changed, the
// font and colour dialogs of the measurement labels and items, and the counting-category
// labels they refresh.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CustomDialog.h"
#include "App/CustomizeFont.h"
#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "App/VeridanSettings.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "View/ContrastAdjustmentVideo.h"
#include "View/VeridanSceneHandler.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_CountingForm.h"
#include "ui_MainWindowCameraControls.h"

#include <QColorDialog>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSettings>

namespace {

const char *const logoIcon = ":/Tessal/images/color icons/logga.png";
// Base picture for the font action's icon; changeColorOfFontIcon paints the chosen colour over its
// lower edge.
const char *const fontIcon = ":/Tessal/images/color icons/Text-colour.png";

} // namespace

void VeridanMainWindow::openPreferences()
{
    qDebug() << "VeridanMainWindow::openPreferences";
    // Creates the dialogs when they are needed. The pointer is still tested afterwards, so a
    // missing dialog ends the call quietly.
    ensurePreferenceDialogs();
    if (!preferencesDialog || destroying)
        return;
    // The password is asked only while the camera or focus panels are open; without it the dialog
    // does not appear.
    if (cameraFocusPanelsOpen() && !setPassword(QStringLiteral("Preferences")))
        return;
    VeridanSettings *dialog = preferencesDialog.get();
    // All pages are set up before exec, because it blocks until the dialog is closed.
    dialog->showHideCategories(capillaroscopyOpen);
    dialog->update();
    setCountingCategoryLabels();
    dialog->setCrosshairScaleHidden(capillaroscopyOpen);
    dialog->setAutoSnapVisible(!capillaroscopyOpen);
    // isVisibleTo asks whether the button would show if the side menu did, so a side menu that is
    // hidden at the moment does not take the page away.
    dialog->setPasswordPageVisible(sideMenu && sideMenu->cameraControlsButton->isVisibleTo(sideMenu.get()));
    const bool webcam = isUsbCameraName(deviceName) || isScopeCameraName(deviceName)
                        || isGenericUvcCameraName(deviceName);
    // Needs both a camera outside the three webcam kinds and a focus stacking button that has not
    // been hidden.
    dialog->setFocusStackPageVisible(!webcam && sideMenu
                                     && sideMenu->focusStackingButton->isVisibleTo(sideMenu.get()));
    dialog->setRecordingOptionsHidden(false);
    // The dialog's left edge goes to the middle of the screen, not its centre: on a screen 1920
    // wide starting at 0, x is 959.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        dialog->move(screen->geometry().center().x(), 50);
    dialog->exec();
}

// Applies the settings flagged by position: 0 item thickness, 1 unit type, 2 examination pictures,
// 3 overlay colours, 4 counting categories, 5 language, 6 snap format. value(i) answers false past
// the end of the list, so a short list is allowed. The steps without a flag run on each call.
void VeridanMainWindow::applySettings(const QList<bool> &changed)
{
    qDebug() << "VeridanMainWindow::applySettings";
    if (destroying)
        return;
    // Null when there is no current scene or it is of another type, hence the test before each
    // use.
    auto *scene = dynamic_cast<VeridanSceneHandler *>(currentScene);
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());

    if (changed.value(0)) {
        itemThickness = store->value(QStringLiteral("Font&Color/Item Thickness")).toDouble();
        sceneData.lineWidth = itemThickness;
        if (scene)
            scene->updateItemThickness(float(itemThickness));
    }
    if (changed.value(1)) {
        // Taken before the steps below replace the calibration. The measurements are then updated
        // with the old value as reference: going from 2.0 to 50.8, updateMeasurements runs with
        // reference 2.0 and calibration 50.8.
        const double before = calibration;
        unitType = store->value(QStringLiteral("Unit Type")).toInt();
        sceneData.unitSystem = unitType;
        setDefCalibration(frameWidth);
        convertDefinedMag();
        if (magnification_group)
            setCalibration(magnification_group->checkedAction());
        checkUnitType(unit, calibration);
        sceneData.unit = unit;
        sceneData.calibration = calibration;
        // The two factors are each other's inverse, so switching the unit system and back restores
        // the overlay sizes.
        updateOverlayUnits(unitType == 0 ? 25.4 : 0.0393701);
        referenceCalibration = before;
        sceneData.referenceCalibration = before;
        if (scene)
            scene->updateMeasurements();
        if (measurementScene)
            measurementScene->calibrateValues();
        // Magnifications can be chosen only in mode 0; displayFreezedImage sets 2 for a still
        // picture.
        ui->menuMagnifications->setEnabled(viewMode == 0);
        if (magnification_group)
            magnification_group->setEnabled(viewMode == 0);
        qDebug() << "VeridanMainWindow::applySettings calibration" << calibration << "previous" << referenceCalibration;
        foregroundFunctions();
    }
    if (changed.value(2) && capillaroscopyOpen)
        refreshExaminationPictures();
    if (changed.value(3)) {
        // This colour is taken from the dialog, while thickness, unit type and snap format are
        // read from the store.
        overlayColor = preferencesDialog->getOverlayPatternsColor();
        if (scene)
            scene->updateColorsForOverlayPatterns(overlayColor);
    }
    if (changed.value(4)) {
        if (measurementScene && currentScene == measurementScene)
            measurementScene->updateCountingCategories();
        if (countingWindow && countingWindow->isVisible())
            loadCountingCategories();
    }
    // Only now do reference and calibration agree again, after the scenes have used the
    // difference. Moving this up would hide the change from updateMeasurements.
    referenceCalibration = calibration;
    sceneData.referenceCalibration = sceneData.calibration;
    if (changed.value(6))
        snapImageFormat = store->value(QStringLiteral("snapImageFormat")).toString();
    // A gauge that is on display is removed and built again, so that it picks up the new settings.
    // gaugeDoOnce has to be set before gaugeItemClicked runs.
    if (ui->GiantButton->isChecked()) {
        if (scene)
            scene->deleteGiant();
        gaugeDoOnce = true;
        gaugeItemClicked(true);
    }
    // The ruler is redrawn for the same reason, but only when the current scene can draw one.
    if (ui->actionRuler->isChecked() && scene) {
        scene->deleteRuler();
        scene->drawRuler();
    }
    if (cameraFocusPanelsOpen())
        disableZoomControls();
    setCountingCategoryLabels();
    // A stored prefix Scan gives Scan_, and without the key the translated Name is used. The key's
    // presence decides, so a prefix stored as empty gives just the underscore.
    imagePrefix = (store->contains(QStringLiteral("VeridanSettings/image_prefix"))
                       ? store->value(QStringLiteral("VeridanSettings/image_prefix")).toString()
                       : tr("Name"))
                  + QLatin1Char('_');
    // Closed before the language step, which opens a store of its own.
    store.reset();

    if (changed.value(5))
        restartForNewLanguage();
    // Also reached when the restart for a new language was turned down.
    if (pictureStrip)
        pictureStrip->getThumbnails(sourceFolder);
}

void VeridanMainWindow::restartForNewLanguage()
{
    Logger::getInstance().Log("Language changed: restart", "VeridanMainWindow::restartForNewLanguage", __LINE__);
    if (!measurementsAllowRestart()) {
        // The change waits until the user chooses the language again.
        {
            // The inner block closes the store, which writes the value out, before the dialog is
            // refreshed below.
            std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
            store->setValue(QStringLiteral("Language/Select Language"), installedLanguage());
        }
        if (preferencesDialog)
            preferencesDialog->updateTessal();
        return;
    }
    // The waits below run events, the delayed start of live video among them.
    restarting = true;
    if (captureController) {
        stopVideo();
        // Tested again, because stopVideo may have cleared the controller.
        if (captureController) {
            if (ContrastAdjustmentVideo *adjustment = captureController->adjustment())
                adjustment->hide();
            captureController->stopCameraThread();
        }
        // The camera goes in stages: video, thread, a wait of 300, the camera itself, a wait of
        // 1000. Only then is the pointer cleared and the program restarted.
        addWaitTime(300);
        terminateCamera();
        addWaitTime(1000);
        captureController = nullptr;
    }
    restartProgram();
}

void VeridanMainWindow::openColorDialogItem()
{
    qDebug() << "VeridanMainWindow::openColorDialogItem";
    ensurePreferenceDialogs();
    if (!itemColorDialog || destroying)
        return;
    itemColorDialog->setWindowIcon(QIcon(QLatin1String(logoIcon)));
    itemColorDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    itemColorDialog->setOption(QColorDialog::DontUseNativeDialog, !CustomDialog::nativeDialogsAllowed());
    // Starts from the colour in use, so pressing OK without a choice keeps it.
    itemColorDialog->setCurrentColor(itemColor);
    if (itemColorDialog->exec() != QDialog::Accepted)
        return;
    // colorSelected has reached changeColorOfItem by now.
    if (auto *scene = dynamic_cast<VeridanSceneHandler *>(currentScene))
        scene->updateItemColor(itemColorDialog->selectedColor());
}

// Keeps the window's copy, the one in sceneData and the items on the current scene in step. With
// no suitable scene the colour is still remembered.
void VeridanMainWindow::changeColorOfItem(const QColor &colour)
{
    Logger::getInstance().Log("VeridanMainWindow::changeColorOfItem", "VeridanMainWindow::changeColorOfItem", __LINE__);
    if (destroying)
        return;
    itemColor = colour;
    sceneData.itemColor = colour;
    if (auto *scene = dynamic_cast<VeridanSceneHandler *>(currentScene))
        scene->updateItemColor(colour);
}

void VeridanMainWindow::openColorDialogFont()
{
    qDebug() << "VeridanMainWindow::openColorDialogFont";
    ensurePreferenceDialogs();
    if (!fontDialog || destroying)
        return;
    // A rejected dialog leaves the font, the colour and the background as they were.
    if (fontDialog->exec() != QDialog::Accepted)
        return;
    fontDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    qDebug() << "Accepted!";

    QFont font;
    QColor colour;
    bool background = false;
    // Fills all three variables by reference. They are then copied to the window, to sceneData and
    // to the current scene, which must stay in agreement.
    fontDialog->getFont(font, colour, background);
    itemFont = font;
    itemBrush = QBrush(colour);
    labelBackground = background;
    sceneData.itemFont = itemFont;
    sceneData.itemBrush = itemBrush;
    sceneData.labelBackground = labelBackground;
    if (auto *scene = dynamic_cast<VeridanSceneHandler *>(currentScene)) {
        scene->updateFontColor(itemBrush);
        scene->updateFont(itemFont);
        scene->setBackgroundVisibility(labelBackground);
    }
    changeColorOfFontIcon(colour);
    // A font of 12 points is shown as 12Pts.
    ui->actionFontSize->setText(QString::number(itemFont.pointSize()) + QStringLiteral("Pts"));
}

void VeridanMainWindow::changeColorOfFontIcon(const QColor &colour)
{
    qDebug() << "VeridanMainWindow::changeColorOfFontIcon";
    QPixmap icon = QPixmap(QLatin1String(fontIcon)).scaled(32, 32);
    // Scaling a picture that failed to load gives a null pixmap, which cannot be painted on. A
    // transparent one takes its place, so the colour bar still shows.
    if (icon.isNull()) {
        icon = QPixmap(32, 32);
        icon.fill(Qt::transparent);
    }
    // The bar is 10 high and drawn at 32 - 10 = 22, so it covers rows 22 to 31 of the icon.
    QPixmap bar(32, 10);
    bar.fill(colour);
    QPainter painter(&icon);
    painter.drawPixmap(0, icon.height() - 10, bar);
    // Painting must be finished before the pixmap is copied into the icon.
    painter.end();
    ui->actionFontSize->setIcon(QIcon(icon));
}

