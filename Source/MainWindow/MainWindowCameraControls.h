#pragma once

#include "MainWindow/CameraRestartGate.h"
#include "MainWindow/CameraSession.h"
#include "App/VeridanCameraPreferences.h"
#include "MainWindow/MainwindowMeasurements.h"
#include "MainWindow/RecordingHandOver.h"
#include "Platform/Capture/CaptureTypes.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CameraCaptureBox;
class CameraControls;
class FocusStackingEngine;
class FocusStackingWidget;
class QAbstractButton;
class LiveSideWindow;
class QCloseEvent;
class QSplashScreen;
class QToolButton;
class QWidget;

// The camera layer: the most derived class, the one start-up constructs. The camera's
// logic and state are its CameraSession's; this level shows them in the window.
class MainWindowCameraControls : public MainwindowMeasurements
{
    // The window has one meta-object, the shell's; the layers' texts share its
    // translation context, and lupdate files them under it too.
    Q_DECLARE_TR_FUNCTIONS(VeridanMainWindow)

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
    // One focus step of the serial camera, auto focus switched off first.
    void changeFocus(bool nearer) override;
    bool cameraFocusPanelsOpen() const override { return cameraSettingsMode || focusStackingMode; }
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
    void terminateCamera() override;

    // "Device Properties": the device's own controls window.
    void videoProperties();

    // ---- Live video (MainWindowCameraControlsLive.cpp) ----------------------------
    // Where the live frames go: the main live view, or instead the DXF or the overlay
    // window. A frame never goes to two of them.
    enum class LiveRoute { MainView, DxfWindow, OverlayWindow };

    void stopVideo() override;
    // The camera panel's contrast and flips; passed to the controller only while live.
    // True when passed on.
    bool updateCameraContrast(int value);
    bool updateCameraHorizontalFlip(int state);
    bool updateCameraVerticalFlip(int state);
    // The barcode workbook template in use; also names it in the barcode button's tooltip.
    QString barCodeTemplatePath();
    // ---- end of live video ---------------------------------------------------------

    // ---- Barcode capture (MainWindowCameraControlsBarcode.cpp) ---------------------
    void barCodeDetection() override;
    void changeBarCodeCustomTemplatePath() override;

protected:
    // Seams a test replaces: the two resolution dialogs, the overlay window and the
    // making of the capture controller (the device list is the shell's).
    CameraSession::StartChoice detectAttachedDevices(bool preferStored);
    // The "Device Resolution" choice: 0, 1 or 2 for the line, -1 when cancelled.
    virtual int chooseDeviceResolution();
    // The "Camera Resolution" dialog of the maker's cameras; true when accepted.
    virtual bool runCameraResolutionDialog();
    virtual bool overlayWindowOpen() const { return overlayWindow != nullptr; }
    virtual VeridanVideoHandler *createCaptureController();

    void connectCaptureController();
    void showSerialCameraButtons();
    void showPresetBarForDevice();
    void handPresetButtonsToController();
    void disconnectCaptureController();
    void stopRecordingsWithWait();
    void stopAllRecordings();
    void writeInitiatedMarker(const QString &categoryName, const char *logEnd);
    // The device in use after a restart: the chosen index when it is listed, else 0.
    QString nameOfDevice(int index) const;
    void waitProcessingEvents(int ms);
    bool resolutionSelectable() const;
    // The device's node lists more than one frame size: the "Device Resolution" choice.
    bool listsSeveralFrameSizes() const;
    // A size the device did not take after a "Device Resolution" choice: the message.
    void showRefusedResolution(const QSize &asked, const QSize &kept);
    void showCameraLockedNotice();
    // The session's answer to a key or a panel action; a locked one says so.
    void showOutcome(CameraSession::Outcome outcome);

    // The camera's logic and state; the names below are the session's, under the names the
    // window's camera code uses.
    std::unique_ptr<CameraSession> session;
    bool &autoDetectRunning;
    bool &automatedStackingActive;
    bool &cameraFailurePending;
    bool &saveStackingFrames;
    QString &autoCalibrationName;
    bool &cameraSettingsMode;
    bool &focusStackingMode;
    CameraRestartGate &restartGate;
    bool &switchingOn;
    bool &controllerMade;
    // The running stack of a pass; empty outside one.
    std::unique_ptr<FocusStackingEngine> &stackingEngine;
    // The serial camera control, while a serial zoom camera is used.
    CameraControls *&cameraControls;

    // "Searching for VERIDAN Camera......", made by searchSplash() when first shown.
    QSplashScreen *searchSplash();
    void hideSearchSplash();
    QSplashScreen *cameraSearchSplash = nullptr;
    bool contrastWidgetShown = false;

    // Main-window state the shell does not hold yet.
    QFont overlayCaptionFont;
    // Set by a pause, cleared when live video runs again: starts the program makes on its own
    // (a restart's, a deferred one) keep a paused picture paused.
    bool userPaused = false;
    void playUnlessPaused() override;
    bool layerDestroying = false;

    // ---- Live video (MainWindowCameraControlsLive.cpp) ----------------------------
    // Connects the controller's frames to the receiver of the current route.
    void connectLiveRoute();
    void disconnectLiveRoute();
    // The window of a side route, null for the main view.
    LiveSideWindow *routeWindow(LiveRoute route) const;
    void enableSideRoute(LiveRoute route);
    void disableSideRoute(LiveRoute route, bool dropWindowSignals);
    // Gives the routed side window the size of the frames the controller delivers.
    void handFrameSizeToRouteWindow();
    void setPlayAction(bool live);
    void setPlayPauseChecked(bool checked);
    // Turns off the video and time-lapse buttons of both capture boxes.
    void stopBoxRecordings();
    void showZoomPercent();
    void applyCurrentMagnification();
    void connectStackedPictures();

    LiveRoute liveRoute = LiveRoute::MainView;
    // ---- end of live video ---------------------------------------------------------

    // ---- Barcode capture (MainWindowCameraControlsBarcode.cpp) ---------------------
    // The still picture, or the live frame on screen with delivery and rendering stopped.
    QImage barcodePicture(bool live);
    void resumeLiveAfterBarcode();
    // The workbook to write when target exists: target (Overwrite), the Save As answer,
    // or empty when the user gave none.
    QString barcodeTargetForExisting(const QString &code, const QString &target, const QString &folder);
    // A filled copy of the template renamed over target; false after its message.
    bool writeBarcodeWorkbook(const QString &templatePath, const QString &target, const QString &code,
                              bool onClipboard);
    bool fillBarcodeWorkbook(const QString &path, const QString &code);
    // ---- end of barcode capture ----------------------------------------------------

    // ---- Lens correction (MainWindowCameraControlsLens.cpp) -------------------------
public:
    using LensOperation = std::function<void(int frameWidth, int frameHeight, bool flag)>;
    using LensOperations = QHash<QString, LensOperation>;
    // The lens-distortion computations of the image library, by name.
    static LensOperations imagingLensOperations();
    // The computation for a camera type and its stored variant keys; empty for none.
    static QString lensOperationFor(int cameraType, int maxWorkingDistance, bool k70HighResolution);
    // The side tool menu's "Distortion Correction" button.
    void setLensCorrection(bool on);
    // The lens correction check again, live delivery paused around it.
    bool lensCalibrationCamera();
    void refreshDevice();
    // Opens the camera settings panel once, for the inspection module only.
    void checkAndActivateCameraSettings();

protected:
    bool distortionCorrectionChecked() const;
    void setDistortionCorrectionChecked(bool checked);
    // Stops frame delivery and rendering while live video is shown; true when it did.
    bool pauseLiveDelivery();
    void resumeLiveDelivery(bool paused);
    // A transient notice on the picture on screen, when a display is shown.
    void showLensNotice(const QString &text);

    // Tests replace entries to see which computation runs.
    LensOperations lensOperations = imagingLensOperations();
    bool cameraSettingsActivated = false;
    // ---- end of lens correction ----------------------------------------------------

    // ---- Serial camera controls (MainWindowCameraControlsSerial.cpp) ---------------
public:
    // Ends the search: places the panel and the preset bar, or asks about another camera.
    void updateCameraControlsGUI();
    void getCameraControlsHelp();
    // Writes its trace line only.
    void detectAnomaly();
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    // The making of the camera control; tests hand in their own.
    virtual CameraControls *createCameraControls(QAbstractButton *lensCorrectionButton);
    void runCameraRequest(CameraSession::SerialRequest request);
    void connectCameraSettings();
    void disconnectCameraSettings();
    void disconnectAllCameraControls();
    void setCameraButtonConnected(bool connected);
    void pauseReconnectionAndSettle();
    void connectPictureSignals();
    void placeCameraWidgets();
    void connectCalibrationSignals();
    void removeCameraWidgets();
    void askForExternalProperties();
    bool showCameraDialogUnlocked();
    void showAutomatedStackingButtons(FocusStackingWidget *stacking, bool shown);
    void dropCameraControls();
    // The shell's two "serial camera control active" flags, one per driver: a control that
    // found its camera, held by the camera settings or by the focus-stacking mode.
    void updateCameraControlFlags();

    // The control whose failure was reported; its repeats are dropped.
    QPointer<CameraControls> failureReportedFor;
    // ---- end of serial camera controls ---------------------------------------------

    // ---- Automatic calibration (MainWindowCameraControlsCalibration.cpp) ------------
public:
    void automaticCalibrationDetection() override;
    void changeZoomCalibration() override;
    // A ruler picture calibrates the current magnification; true when it was stored.
    bool calibrateCamera();
    // The values dialog: returns the distance between marks, gives the unit, whether it
    // was accepted with a distance above 0, and the upper zoom limit (0: no range).
    double getAutoCalibrationValues(QString &unitText, bool &ok, int &upperZoomLimit);
    // One calibration of the picture on screen at the reference line's row.
    bool processCalibration(const QString &unitText, double distance, double row);
    // Drops every automatic magnification once no serial camera control is in use.
    void removeAutoCalibration();
    bool isCalibrationAvailable(const QString &name) const;
    void getAutoCalibrationHelp();

protected:
    // The waits of the zoom-range run; tests count them instead of paying them.
    virtual void calibrationWait(int ms) { waitProcessingEvents(ms); }
    bool serialControlInUse() const { return session->serialControlInUse(); }
    // The zoom-range run; true when its calibrations were kept.
    bool calibrateZoomRange();
    // A notice on the picture on screen, in place of the one shown.
    void showCalibrationNotice(const QString &text);
    // The ruler detection on a picture: its status (3 for a picture it cannot take),
    // the pixel size and the picture with the marks drawn.
    int detectRulerScale(const QImage &picture, double distance, double row, const QString &unitText,
                         double &pixelSize, QImage &marked);
    void showCalibrationFailure(int status);
    // ---- end of automatic calibration ----------------------------------------------

    // ---- Recording control (MainWindowCameraControlsRecording.cpp) -----------------
    // The box whose buttons and clock a new recording uses: the finger box in a case.
    CameraCaptureBox *recordingBox() const;
    // The "Videos" folder of the database folder, made when missing; empty without one.
    QString prepareVideosFolder() const;
    QString examinationStem() const;
    // What the writer puts the date, the time and ".avi" after.
    QString recordingPrefix(const QString &videosFolder) const;
    bool examinationSignedForRecording() const;
    // "Video Compression" of the Preferences, 0 to 3.
    int recordingQuality() const;
    void showRecordingMessage(const QString &text, bool programIcon);
    void refuseSignedRecording(QToolButton *button, bool &failedFlag);
    // Refuses a recording into a case whose database is open read-only, or whose examination
    // is signed, saying why; false when the recording may start.
    bool refusedRecording(QToolButton *button, bool &failedFlag);
    void startVideoRecording();
    void endVideoRecording();
    void startLapseRecording();
    void endLapseRecording();
    // The finished file to the examination, else the strip reloads the work folder.
    void handOverRecording();

    // Set by a start that failed or was refused: the toggled(false) of unchecking the
    // button then stops nothing.
    bool videoRecordFailed = false;
    bool lapseRecordFailed = false;
    bool videoRecordingActive = false;
    bool lapseRecordingActive = false;
    // The box each running recording was started from.
    QPointer<CameraCaptureBox> videoBox;
    QPointer<CameraCaptureBox> lapseBox;
    RecordingHandOver videoHandOver;
    RecordingHandOver lapseHandOver;
    // ---- end of recording control --------------------------------------------------

    // ---- Focus stacking (MainWindowCameraControlsStacking.cpp) ---------------------
public:
    // Completes the mode once a camera control exists: its panel, preset bar and signals.
    void updateFSGUI();
    // The lens-correction computation after a pass for a camera type and its stored variant
    // keys, empty for none; *flag is the argument the computation takes.
    static QString stackingLensOperationFor(int cameraType, bool k50AltResolution, bool k70AltResolution,
                                            int maxWorkingDistance, bool *flag);

protected:
    FocusStackingWidget *stackingPanel() const;
    void enterFocusStacking();
    void leaveFocusStacking();
    // The stack as an own picture, null when fewer than two frames were stacked.
    QImage stackedPicture(FocusStackingWidget *panel);
    // Clears the pass, deletes its engine and gives the panel its buttons back.
    void endAutomatedPass();
    void reportPendingCameraFailure();
    void applyStackingLensCorrection();
    bool writeStackingPicture(const QString &file, const QImage &image, QString *failure);
    // A frame that could not be saved ends the pass: the series would lack that frame.
    void stopPassAfterFailedFrame();
    void showStackingSaveFailure(const QString &text, const QString &file, const QString &failure);

    // ---- end of focus stacking -----------------------------------------------------
};
