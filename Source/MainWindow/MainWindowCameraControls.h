#pragma once

#include "MainWindow/MainwindowMeasurements.h"

// The camera layer: the most derived class, the one start-up constructs. Its
// operations do nothing until the capture controller and camera controls are built.
class MainWindowCameraControls : public MainwindowMeasurements
{
public:
    explicit MainWindowCameraControls(QWidget *parent = nullptr);
    ~MainWindowCameraControls() override;

    // The shell's switch-on with a device name stays reachable beside the slot.
    using VeridanMainWindow::switchOnCamera;

    void addContrastWidget(bool show) override;
    bool isAutomatedStackingActive() override;
    void updateVideoAdjustment() override;
    void selectUhdResolution() override;
    void updateCameraSettingsButtons() override;
    void addPresetWidget(bool inDxfWindow) override;
    void saveFocusStackingImage(const QImage &image) override;
    void openCameraSettings() override;
    bool checkLensCorrection(bool enable) override;
    void hideCameraControlWidgets() override;
    void saveCalibrationSettings() override;
    void hideCameraPanelControls(bool hide) override;
    void updateAutoCalibrationError() override;
    double getCalibrationErrorFactor() override;
    void readCameraValues() override;
    void initCameraView(int width, int height) override;
    void initImageView() override;
    void deleteImageView() override;
    void scaleCalibrationToFrameWidth() override;
    bool checkDisplay() override;
    void disconnectCameraControls() override;
    void dxfLiveEnabled() override;
    void dxfLiveDisabled() override;
    void resetAutoCalibrationError() override;
    void restartSoftware() override;
    void overlayLiveEnabled() override;
    void overlayLiveDisabled() override;
    void enableFocusStackingGUI(bool show) override;
    void colorBasedObjectCounting() override;
    void playVideo() override;
    void pauseVideo() override;
    void playPauseVideoSwitch() override;
    void detectSettingsDevice() override;
    void automaticallyDetectDevice() override;
    void capillaroscopyDeviceFailure() override;
    void changeResolution(int width, int height) override;
    void videoPin() override;
    void chooseDevice() override;
    void enableRecording() override;
    void stopVideoRecording() override;
    void recordVideo(bool show) override;
    void recordLapseVideo(bool show) override;
    void enableLapseRecording() override;
    void stopLapseRecording() override;
    void cameraFailure() override;
    void changeCameraSettings() override;
    void setAutoMagnification(double fieldOfView, double magnification, const QString &name) override;
    void processAutomatedFocusStacking() override;
    void initializeautomatedFS() override;
    void automateFocusStacking() override;
    void cameraSettings(bool show) override;
    void cameraSettingsControlsEnabled() override;
    void focusStacking(bool enable) override;
    void changeFocus(bool nearer) override;
    void focusStackingControlsEnabled() override;
    void k50resolutionChanged() override;
    void resetK50CameraValues() override;
    void switchOnCamera() override;
    void restartCamera() override;
    void removeCaptureController() override;
    bool setPassword(const QString &password = QString()) override;
    void disableZoomControls() override;
    void handleCameraZoomKey(QKeyEvent *event, bool pressed) override;
    void toggleAutoFocus() override;
};
