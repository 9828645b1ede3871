#include "MainWindow/MainWindowCameraControls.h"

MainWindowCameraControls::MainWindowCameraControls(QWidget *parent)
    : MainwindowMeasurements(parent)
{
}

MainWindowCameraControls::~MainWindowCameraControls() = default;

// Stand-ins until the camera layer exists.
void MainWindowCameraControls::addContrastWidget(bool) {}
bool MainWindowCameraControls::isAutomatedStackingActive() { return false; }
void MainWindowCameraControls::updateVideoAdjustment() {}
void MainWindowCameraControls::selectUhdResolution() {}
void MainWindowCameraControls::updateCameraSettingsButtons() {}
void MainWindowCameraControls::addPresetWidget(bool) {}
void MainWindowCameraControls::saveFocusStackingImage(const QImage &) {}
void MainWindowCameraControls::openCameraSettings() {}
bool MainWindowCameraControls::checkLensCorrection(bool) { return false; }
void MainWindowCameraControls::hideCameraControlWidgets() {}
void MainWindowCameraControls::saveCalibrationSettings() {}
void MainWindowCameraControls::hideCameraPanelControls(bool) {}
void MainWindowCameraControls::updateAutoCalibrationError() {}
double MainWindowCameraControls::getCalibrationErrorFactor() { return 1.0; }
void MainWindowCameraControls::readCameraValues() {}
void MainWindowCameraControls::initCameraView(int, int) {}
void MainWindowCameraControls::initImageView() {}
void MainWindowCameraControls::deleteImageView() {}
void MainWindowCameraControls::scaleCalibrationToFrameWidth() {}
bool MainWindowCameraControls::checkDisplay() { return true; }
void MainWindowCameraControls::disconnectCameraControls() {}
void MainWindowCameraControls::dxfLiveEnabled() {}
void MainWindowCameraControls::dxfLiveDisabled() {}
void MainWindowCameraControls::resetAutoCalibrationError() {}
void MainWindowCameraControls::restartSoftware() {}
void MainWindowCameraControls::overlayLiveEnabled() {}
void MainWindowCameraControls::overlayLiveDisabled() {}
void MainWindowCameraControls::enableFocusStackingGUI(bool) {}
void MainWindowCameraControls::colorBasedObjectCounting() {}
void MainWindowCameraControls::playVideo() {}
void MainWindowCameraControls::pauseVideo() {}
void MainWindowCameraControls::playPauseVideoSwitch() {}
void MainWindowCameraControls::detectSettingsDevice() {}
void MainWindowCameraControls::automaticallyDetectDevice() {}
void MainWindowCameraControls::capillaroscopyDeviceFailure() {}
void MainWindowCameraControls::changeResolution(int, int) {}
void MainWindowCameraControls::videoPin() {}
void MainWindowCameraControls::chooseDevice() {}
void MainWindowCameraControls::enableRecording() {}
void MainWindowCameraControls::stopVideoRecording() {}
void MainWindowCameraControls::recordVideo(bool) {}
void MainWindowCameraControls::recordLapseVideo(bool) {}
void MainWindowCameraControls::enableLapseRecording() {}
void MainWindowCameraControls::stopLapseRecording() {}
void MainWindowCameraControls::cameraFailure() {}
void MainWindowCameraControls::changeCameraSettings() {}
void MainWindowCameraControls::setAutoMagnification(double, double, const QString &) {}
void MainWindowCameraControls::processAutomatedFocusStacking() {}
void MainWindowCameraControls::initializeautomatedFS() {}
void MainWindowCameraControls::automateFocusStacking() {}
void MainWindowCameraControls::cameraSettings(bool) {}
void MainWindowCameraControls::cameraSettingsControlsEnabled() {}
void MainWindowCameraControls::focusStacking(bool) {}
void MainWindowCameraControls::changeFocus(bool) {}
void MainWindowCameraControls::focusStackingControlsEnabled() {}
void MainWindowCameraControls::k50resolutionChanged() {}
void MainWindowCameraControls::resetK50CameraValues() {}
void MainWindowCameraControls::switchOnCamera() {}
void MainWindowCameraControls::restartCamera() {}
void MainWindowCameraControls::removeCaptureController() {}
bool MainWindowCameraControls::setPassword(const QString &) { return false; }
void MainWindowCameraControls::disableZoomControls() {}
void MainWindowCameraControls::handleCameraZoomKey(QKeyEvent *, bool) {}
void MainWindowCameraControls::toggleAutoFocus() {}
