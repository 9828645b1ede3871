#pragma once

#include "App/VeridanCameraPreferences.h"
#include "MainWindow/CameraRestartGate.h"
#include "Platform/Capture/CaptureTypes.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class CameraControls;
class FocusStackingEngine;
class QAbstractButton;
class QKeyEvent;
class QWidget;
class VeridanVideoHandler;

// The camera layer of the main window without its widgets: the capture devices and the one
// chosen, the life of the capture controller, the frame size asked for and the one the
// device took, the serial zoom camera's control object and its two modes, the presets, the
// camera-controls lock, and the state of focus stacking and automatic calibration. It owns
// the capture controller and the camera control; the window shows what it decides.
class CameraSession : public QObject
{
    Q_OBJECT

public:
    // controllerSlot is where the capture controller is kept (the window's member); null
    // keeps it in the session itself.
    explicit CameraSession(QObject *parent = nullptr, VeridanVideoHandler **controllerSlot = nullptr);
    // Stops and deletes the capture controller and the camera control.
    ~CameraSession() override;

    // ---- capture devices ------------------------------------------------------------
    // Lists the attached devices afresh; their names in index order.
    const QStringList &listDevices();
    const QStringList &devices() const { return deviceNames; }
    // The product category of the listed devices for a module.
    ProductCategory category(const QString &module) const;
    // The index of the device stored as "deviceName": -1 when it is not attached, -2 when
    // none is stored.
    int storedDeviceIndex() const;
    // The listed device named picked (the last of equal names), stored as the device to use;
    // -1 when none is.
    int pickDevice(const QString &picked);
    QString nameOfDevice(int index) const { return deviceNames.value(index); }
    // The device of a start: the stored one when attached, else the category's first known
    // device; askUser when a device is stored, it is not attached and no known device is.
    struct StartChoice
    {
        int deviceIndex = 0;
        bool stored = false;
        bool askUser = false;
        ProductCategory category;
    };
    // Lists the devices first.
    StartChoice startChoice(const QString &module, bool preferStored);
    // The first detection of a product category marks it; false when it was marked before.
    static bool markCategoryInitiated(const QString &categoryName);

    // ---- capture controller ---------------------------------------------------------
    VeridanVideoHandler *controller() const { return *controllerSlot; }
    // Makes the controller for the device; tests hand in their own maker.
    std::function<VeridanVideoHandler *()> controllerMaker;
    VeridanVideoHandler *createController(int deviceIndex);
    // Stops the controller's threads and schedules its deletion; the controller that goes
    // (its destroyed() comes from the event loop), null when there was none.
    VeridanVideoHandler *releaseController(bool threadsStopped = false);
    // Opens the device in the controller: at the stored frame size when it was stored for
    // this device, else at the device's own. The size it opened at; a size the device did
    // not take after a resolution choice is undone (see resolutionRefused).
    QSize openCamera(int deviceIndex);
    CameraRestartGate restartGate;
    bool switchingOn = false;
    bool controllerMade = false;

    // ---- frame size -----------------------------------------------------------------
    // The device's node lists more than one frame size.
    bool listsSeveralFrameSizes() const;
    // The lines 0 to 2 of the "Device Resolution" choice the device lists; empty when it
    // lists none of its own (every line is then offered).
    QVector<bool> listedChoices() const;
    // "Device Resolution" can be offered for the device in use.
    bool resolutionSelectable(const QString &deviceName) const;
    // Stores w x h for deviceName when the stored width differs; true when the camera must
    // restart for it.
    static bool storeResolution(const QString &deviceName, int width, int height);
    // The next opening is to check that the device takes asked; before is the size live
    // video had.
    void expectResolution(const QSize &asked, const QSize &before);
    void forgetExpectedResolution() { requestedResolution = QSize(); }

    // ---- serial zoom camera ---------------------------------------------------------
    CameraControls *controls() const { return cameraControls; }
    // The camera control while a serial zoom camera is used; null when none.
    CameraControls *cameraControls = nullptr;
    // Makes the camera control; it searches the serial ports on its own thread.
    std::function<CameraControls *(QAbstractButton *lensCorrectionButton)> controlsMaker;
    CameraControls *createCameraControls(QAbstractButton *lensCorrectionButton);
    // Cuts every connection of the camera control and schedules its deletion.
    void dropCameraControls(QObject *receiver);
    // A camera control is in use: the camera settings or the focus stacking hold it.
    bool serialControlInUse() const { return cameraSettingsMode || focusStackingMode; }
    // ...and it has found its camera.
    bool serialCameraReady() const;
    // The camera resets itself after another camera resolution: it stays connected meanwhile.
    bool resettingAfterResolutionChange() const;
    // The reset after a resolution change: auto focus, white balance and brightness back to
    // automatic, the mark of the change cleared.
    void resetAfterResolutionChange();
    // The camera needs this long after another resolution before it is reset.
    static constexpr int resolutionSettleMs = 9000;
    // Starts the wait; resetDue() comes when it is over.
    void scheduleResetAfterResolutionChange();
    // The two kinds of serial camera in use: a VISCA camera, the framed (M48) one.
    bool viscaCameraInUse() const;
    bool framedCameraInUse() const;
    // A camera whose presets were never switched shows all of them in its preset bar.
    void fillPresetBarOnFirstConnection();
    bool cameraSettingsMode = false;
    bool focusStackingMode = false;
    // Connecting and disconnecting wait while processing events, so a request can come in
    // the middle of another; it runs once the one under way has ended, the last one winning.
    enum class SerialRequest { None, Connect, Disconnect, DisconnectAll };
    void serialRequest(SerialRequest request, const std::function<void(SerialRequest)> &run);
    bool serialRequestRunning() const { return requestRunning; }

    // ---- camera-controls lock -------------------------------------------------------
    static bool lockClosed();
    // The lock over the camera control's widgets: with it closed the panel and the preset
    // bar change nothing and say why, the panel keeps its exposure controls hidden.
    void applyLock();
    static void lockWidgets(QWidget *root, bool locked);
    enum class Outcome { Ignored, Locked, Done };
    // Up and Down zoom while pressed, fineStep one step; nothing while locked.
    Outcome zoomKey(QKeyEvent *event, bool pressed, bool fineStep);
    // Flips the camera's auto focus through the panel's switch.
    Outcome toggleAutoFocus();
    // One focus step, auto focus switched off first.
    Outcome stepFocus(bool nearer);

    // ---- focus stacking and automatic calibration -------------------------------------
    // A pass of automated focus stacking: a new stack.
    void beginAutomatedPass();
    // Whether the frames of the pass are saved ("Save Processed Images in Auto
    // FocusStacking"), read once the camera took the first frame, which is never saved.
    void readFrameSaving();
    // One frame into the stack; false when the pass has ended or the frame was not taken.
    bool addStackingFrame(const QImage &frame);
    // The first frame starts the stack; it takes a second one to stack anything.
    bool stackHasResult() const;
    // The stack as a picture of its own; null when there is none.
    QImage stackedPicture(bool sharpen);
    void endAutomatedPass();
    bool autoDetectRunning = false;
    bool automatedStackingActive = false;
    bool cameraFailurePending = false;
    bool saveStackingFrames = false;
    QString autoCalibrationName;
    std::unique_ptr<FocusStackingEngine> stackingEngine;

signals:
    // A size chosen in "Device Resolution" that the device did not take; live video goes
    // on at kept.
    void resolutionRefused(const QSize &asked, const QSize &kept);
    // The wait after a camera resolution change is over.
    void resetDue();

private:
    QStringList deviceNames;
    VeridanVideoHandler *ownController = nullptr;
    VeridanVideoHandler **controllerSlot = &ownController;
    // The frame sizes the device of the running controller lists.
    std::vector<CaptureFrameSize> listedFrameSizes;
    QSize requestedResolution;
    QSize previousResolution;
    bool requestRunning = false;
    SerialRequest queuedRequest = SerialRequest::None;
};
