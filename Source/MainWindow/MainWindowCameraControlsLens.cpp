// Lens distortion correction of live video: the choice of the computation for the
// connected serial camera, switching the correction and re-running it, and the device
// restart and camera settings panel around it.
#include "MainWindow/MainWindowCameraControls.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Camera/CameraControls.h"
#include "Imaging/ImageEditing.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/VeridanVideoHandler.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>
#include <QToolButton>

#include <memory>

namespace {

// The caller passes __LINE__ itself, because the macro expands where it is written; used inside
// this function it would log the same line for every message.
void trace(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

} // namespace

// checkLensCorrection looks an operation up by the string from lensOperationFor, so the keys here
// must match those strings letter for letter. A key that differs makes the lookup fail without a
// message.
MainWindowCameraControls::LensOperations MainWindowCameraControls::imagingLensOperations()
{
    return {{QStringLiteral("P70lensCorrection"), &ImageEditing::P70lensCorrection},
            {QStringLiteral("P70900lensCorrection"), &ImageEditing::P70900lensCorrection},
            {QStringLiteral("K50lensCorrection"), &ImageEditing::K50lensCorrection},
            {QStringLiteral("K70lensCorrection"), &ImageEditing::K70lensCorrection},
            {QStringLiteral("K70900lensCorrection"), &ImageEditing::K70900lensCorrection},
            {QStringLiteral("K702160PlensCorrection"), &ImageEditing::K702160PlensCorrection},
            {QStringLiteral("P75lensCorrection"), &ImageEditing::P75lensCorrection},
            {QStringLiteral("HLZPlensCorrection"), &ImageEditing::HLZPlensCorrection},
            {QStringLiteral("HLZKlensCorrection"), &ImageEditing::HLZKlensCorrection},
            {QStringLiteral("HLZPXlensCorrection"), &ImageEditing::HLZPXlensCorrection},
            {QStringLiteral("HLZKXlensCorrection"), &ImageEditing::HLZKXlensCorrection},
            {QStringLiteral("M48lensCorrection"), &ImageEditing::M48lensCorrection},
            {QStringLiteral("K50AltResLensCorrection"), &ImageEditing::K50AltResLensCorrection},
            {QStringLiteral("K70900AltResLensCorrection"), &ImageEditing::K70900AltResLensCorrection},
            {QStringLiteral("HLZKAltResLensCorrection"), &ImageEditing::HLZKAltResLensCorrection}};
}

// Turns the stored camera settings into a key for lensOperations. The working distance matters
// only to types 1 and 3, and the resolution flag only to type 3 at the shorter distance: (3, 1,
// true) gives K70900lensCorrection, (3, 0, true) gives K702160PlensCorrection and (3, 0, false)
// gives K70lensCorrection.
QString MainWindowCameraControls::lensOperationFor(int cameraType, int maxWorkingDistance, bool k70HighResolution)
{
    // Exactly 1 selects the long distance. Other numbers, and the 0 that an absent setting reads
    // as, count as the short one.
    const bool longWorkingDistance = maxWorkingDistance == 1;
    switch (cameraType) {
    case 1:
        return longWorkingDistance ? QStringLiteral("P70900lensCorrection") : QStringLiteral("P70lensCorrection");
    case 2:
        return QStringLiteral("K50lensCorrection");
    case 3:
        if (longWorkingDistance)
            return QStringLiteral("K70900lensCorrection");
        return k70HighResolution ? QStringLiteral("K702160PlensCorrection") : QStringLiteral("K70lensCorrection");
    case 4:
        return QStringLiteral("P75lensCorrection");
    case 5:
        return QStringLiteral("HLZPlensCorrection");
    case 6:
        return QStringLiteral("HLZKlensCorrection");
    case 7:
        return QStringLiteral("HLZPXlensCorrection");
    case 8:
        return QStringLiteral("HLZKXlensCorrection");
    case 9:
        return QStringLiteral("M48lensCorrection");
    default:
        return QString();
    }
}

// Reads as unchecked while the side menu or its button does not exist.
bool MainWindowCameraControls::distortionCorrectionChecked() const
{
    return sideMenu && sideMenu->distortionCorrectionButton && sideMenu->distortionCorrectionButton->isChecked();
}

void MainWindowCameraControls::setDistortionCorrectionChecked(bool checked)
{
    if (sideMenu && sideMenu->distortionCorrectionButton)
        sideMenu->distortionCorrectionButton->setChecked(checked);
}

// Decides whether the correction may go on and, under a serial control, runs the operation for the
// stored camera. Without force a checked button ends the call at once; setLensCorrection and
// lensCalibrationCamera pass true to compute again regardless. A true result means that the checks
// were passed, not that an operation was found.
bool MainWindowCameraControls::checkLensCorrection(bool force)
{
    trace(QStringLiteral("start"), "MainWindowCameraControls::checkLensCorrection", __LINE__);
    if (automatedStackingActive)
        return false;
    const bool checked = distortionCorrectionChecked();
    if (!force && checked)
        return false;
    // With neither mode on, nothing is computed and the answer is the inverse of the button, which
    // force does not change.
    if (!cameraSettingsMode && !focusStackingMode)
        return !checked;
    // Without a camera control nothing says the zoom is in the corrected range.
    if (!cameraControls || !cameraControls->isLensCorrectionZoom())
        return false;

    // The settings are read on each run, so a changed camera model or resolution counts from the
    // next call on.
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const QString operation = lensOperationFor(store->value(QStringLiteral("Camera Model")).toInt(),
                                               store->value(QStringLiteral("MaxWorkingDistanceCamera")).toInt(),
                                               store->value(QStringLiteral("K70CameraresVal"), false).toBool());
    const auto found = lensOperations.constFind(operation);
    if (found != lensOperations.constEnd() && *found)
        (*found)(frameWidth, frameHeight, false);
    return true;
}

// Tells whether it stopped anything. The caller must hand this result to resumeLiveDelivery, or a
// still picture would have its live delivery started.
bool MainWindowCameraControls::pauseLiveDelivery()
{
    if (viewMode != 0)
        return false;
    if (captureController)
        captureController->stopTracking();
    if (liveView)
        liveView->stopTimer();
    // Events already queued are handled here, before the caller starts its computation; other
    // pending handlers may run at this point too.
    QCoreApplication::processEvents();
    return true;
}

// Restarts in the reverse order of the pause, so the view timer already runs when the first new
// frame arrives.
void MainWindowCameraControls::resumeLiveDelivery(bool paused)
{
    if (!paused)
        return;
    if (liveView)
        liveView->startTimer();
    if (captureController)
        captureController->startTracking();
}

// With neither mode on, the check is skipped and the result is false, though delivery is still
// paused and resumed.
bool MainWindowCameraControls::lensCalibrationCamera()
{
    const bool paused = pauseLiveDelivery();
    const bool result = (cameraSettingsMode || focusStackingMode) && checkLensCorrection(true);
    resumeLiveDelivery(paused);
    return result;
}

void MainWindowCameraControls::showLensNotice(const QString &text)
{
    if (!checkDisplay())
        return;
    // The scenes have different types, and the casts to their base give the conditional expression
    // a single one.
    VeridanSceneHandler *scene = viewMode != 0 ? static_cast<VeridanSceneHandler *>(measurementScene)
                                               : static_cast<VeridanSceneHandler *>(liveScene);
    if (scene)
        scene->showImageSavedText(text);
}

// Leaves the button unchecked when switched off, without a camera or without a serial control.
void MainWindowCameraControls::setLensCorrection(bool on)
{
    trace(on ? QStringLiteral("on") : QStringLiteral("off"), "MainWindowCameraControls::setLensCorrection",
          __LINE__);
    if (!on) {
        if (cameraConnected && captureController)
            captureController->updateLensCorrection(false);
        showLensNotice(tr("Lens distortion correction is disabled!"));
        readCameraValues();
        setDistortionCorrectionChecked(false);
        return;
    }
    if (!cameraConnected || !captureController) {
        setDistortionCorrectionChecked(false);
        return;
    }
    const QString waiting = tr("Please wait while the calibration is in progress...!");
    showLensNotice(waiting);
    const bool serialControl = cameraSettingsMode || focusStackingMode;
    bool success = false;
    if (serialControl) {
        // The controller does not correct while the operation runs. Correction goes on again only
        // after checkLensCorrection returned true and delivery was resumed.
        captureController->updateLensCorrection(false);
        const bool paused = pauseLiveDelivery();
        const bool chosen = checkLensCorrection(true);
        resumeLiveDelivery(paused);
        success = chosen && captureController->updateLensCorrection(true);
    }
    showLensNotice(waiting);
    if (!success && !serialControl) {
        QMessageBox box(QMessageBox::Warning, tr("Error!"), tr("Turn on Camera controls first!"), QMessageBox::Ok, this);
        box.setWindowIcon(windowIcon());
        box.setStyleSheet(pushButtonStyleSheet());
        box.exec();
        setDistortionCorrectionChecked(false);
        return;
    }
    // Under a serial control the choice stays on even when this zoom has no correction:
    // the camera control runs it again after the next zoom change while it is checked.
    readCameraValues();
    setDistortionCorrectionChecked(true);
}

void MainWindowCameraControls::refreshDevice()
{
    restartCamera();
}

// Opens the camera settings once, since the flag blocks later calls. An early return leaves the
// flag unset, so a call made while the button is hidden can be followed by a successful one.
void MainWindowCameraControls::checkAndActivateCameraSettings()
{
    if (cameraSettingsActivated || currentModule == QLatin1String("Capillaroscopy") || capillaroscopyOpen || !sideMenu
        || !sideMenu->cameraControlsButton || sideMenu->cameraControlsButton->isHidden())
        return;
    cameraSettingsActivated = true;
    if (!cameraSettingsMode)
        cameraSettings(true);
}
