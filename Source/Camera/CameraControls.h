#pragma once

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QFuture>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QThread>
#include <QVector>

#include "Camera/FieldOfView.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class Control;
class DefaultValueSlider;
class Presets;
class QAbstractButton;
class QAbstractSlider;
class QAbstractSpinBox;
class QDialog;
class QDoubleSpinBox;
class QKeyEvent;
class QSettings;
class QSlider;
class Sleeper;
class QTimer;
class VeridanCameraControls;

namespace Ui {
class CameraControl;
}

// The one object through which the program drives a serial zoom camera. It owns the
// camera dialog, the compact panel, the preset bar and the facade. 100 ms after
// construction its own thread checks the ports; everything after the check (set-up of
// the widgets for the model found, connections, restored settings) runs on the GUI
// thread, where the object lives. Destroying it during a detection aborts the detection.
class CameraControls : public QThread
{
    Q_OBJECT

public:
    // The lens-correction toggle is the main window's; it is kept, not owned, and may be null.
    explicit CameraControls(QAbstractButton *lensCorrectionButton = nullptr);
    // Tests give a facade of their own; it becomes a child of this object.
    CameraControls(QAbstractButton *lensCorrectionButton, Control *facade);
    ~CameraControls() override;

    void showCameraDialog();
    // Shows or hides the panel's lockable controls (and any registered beside them);
    // showing is refused while the camera-controls lock ("CCCP") is on.
    void setPanelControlsVisible(bool visible);
    // Disables (true) or enables the zoom controls (the panel's, unless others were
    // registered); nothing else changes.
    void setZoomControlsLocked(bool locked);
    void registerPanelControls(const QList<QWidget *> &controls);
    void registerZoomControls(QAbstractSlider *slider, QAbstractButton *zoomIn, QAbstractButton *zoomOut,
                              QAbstractSpinBox *spinBox);
    // True once the set-up found a camera; nothing reaches the facade before.
    bool cameraReady() const { return setUpDone && cameraConnected; }

    static QString modelFamilyOf(int cameraType);
    static bool isHLZCamera(int cameraType) { return cameraType >= 5 && cameraType <= 8; }
    static bool isPFamilyCamera(int cameraType) { return cameraType == 1 || cameraType == 5 || cameraType == 7; }
    static bool isKFamilyCamera(int cameraType) { return cameraType == 3 || cameraType == 6 || cameraType == 8; }
    // The zoom range in which the main window offers lens correction: the dialog's zoom
    // slider below 61, below 20 on the M48 (camera type 9).
    static bool isLensCorrectionZoom(int cameraType, int zoomSliderValue)
    {
        return zoomSliderValue < (cameraType == 9 ? 20 : 61);
    }
    virtual bool isLensCorrectionZoom() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // True for a K50 or K70 set to 2160p.
    bool isUhdResolutionSelected() const;
    // Sets the working-distance box to the selected lens's default, where the lens has one.
    void applyLensWorkingDistance();

    // Per-zoom correction factors, kept per model family, zoom position and lens.
    void checkErrorFunction();
    // Stores measured over nominal for the current zoom and lens and recomputes; false
    // (nothing stored, nothing discarded) for a measured width that is not a finite
    // positive number or a factor outside 0.1 to 10, and false once the old factor is
    // discarded when the tables do not cover the zoom.
    virtual bool saveErrorFunction(double measuredFieldOfView);
    virtual double errorFunctionFactor() const { return correctionFactor; }
    virtual void resetErrorFunction();
    // Positions from fromPosition to toPosition, both included, for the current lens.
    virtual void resetErrorFunction(int fromPosition, int toPosition);
    virtual void resetFactorySettings();
    // The lens the factors are stored for.
    int lensIndex() const;

    // Starts a computation on the pool once the previous one has ended (waiting for it).
    void scheduleFovComputation();

    // Tests hold a pool computation here (called on the pool thread before it computes).
    std::function<void()> fovRunHook;

    // Keyboard zoom forwarded by the main window: Up and Down pressed and released.
    void handleZoomKey(QKeyEvent *event, bool pressed, bool fineStep);
    virtual void zoomInOneStep();
    void zoomOutOneStep();
    virtual int zoomSliderValue() const;
    virtual int zoomSliderMaximum() const;
    void resetCamera();
    // Contrast and flips from the settings of the live-video adjustment.
    void updateVideoAdjustment();
    // The camera's state into the controls (zoom: the slot getZoomValue). A failed
    // reading moves nothing and sends nothing.
    void getFocusValue();
    void getIris();
    void getGainValue();
    void getShutterValue();
    void getExpValue();

    // A series of pictures while the focus walks towards far focus; a cancel keeps the
    // focus where it is and brings no completion signal.
    void startAutomatedFocusStacking();
    void stopAutomatedFocusStacking();

    // The waits before a zoom stop; tests record them instead of paying them.
    std::shared_ptr<Sleeper> sleeper;

signals:
    void contrastChanged(int value);
    void updateHFlip(int state);
    void updateVFlip(int state);
    void cameraControlsUpdated();
    void disconnectCamera();
    void changeCameraSettings();
    void cameraSignalFailure();
    void updateFocusStackingWidget();
    void grabAFSImage();
    void processAutomatedFocusStacking();
    void setAutoCalibration(double fieldOfView, double magnification, QString presetName);
    void helpClicked();

public slots:
    virtual void incrZoomValue();
    virtual void decrZoomValue();
    virtual void stopZoom();
    void hideCameraDialog();
    virtual void incrFocusValue();
    virtual void decrFocusValue();
    virtual void changeAutoFocus(int on);
    virtual void changeAutoFocusWithoutChangingCurrentValue(int on);
    virtual void changeZoomValue(int value);
    virtual void incrContrast();
    virtual void decrContrast();
    virtual void updateContrastValue(int value);
    virtual void setHFlip(int state);
    virtual void setVFlip(int state);
    virtual void getZoomValue();
    void hideSavedPresetText();
    virtual void changeCamera(int variant);
    virtual void getBrightnessValues(int value);
    virtual void veridanHelpClicked();
    virtual void changeScreenSize(double inch);
    virtual void changeWorkingDistance(double millimetres);
    virtual void changeLens(int lensIndex);
    void toggleLensCorrection(int state);
    virtual void changePresetVisibility(int value);
    virtual void autoFocusStacking();
    virtual void changeZoom();
    virtual void updateZoom();
    virtual void changeFocusValue(int value);
    virtual void changeAutoBrightness(int on);
    virtual void changeWBMode();
    virtual void incrGainValue();
    virtual void decrGainValue();
    virtual void changeGainValue(int value);
    virtual void incrExpValue();
    virtual void decrExpValue();
    virtual void changeExpValue(int value);
    virtual void incrShutterValue();
    virtual void decrShutterValue();
    virtual void changeShutterValue(int value);
    virtual void incrClarity();
    virtual void decrClarity();
    virtual void changeClarity(int value);
    virtual void incrIrisValue();
    virtual void decrIrisValue();
    virtual void changeIrisValue(int value);
    virtual void saveSettings();
    virtual void readSettings(QString presetName);
    virtual void setCameraResolution(int id);
    virtual double readCalibValues();
    virtual double getHLZCalibValue(const double *FOV, int zoom);
    virtual void readCameraValues();
    virtual void changeAutoFocus();

public:
    bool cameraConnected = false;
    int cameraType = 0;
    QAbstractButton *lensCorrectionButton;
    QButtonGroup *resolutionGroup = nullptr;
    QButtonGroup whiteBalanceGroup;
    QTimer *zoomTimer = nullptr;
    QString modelFamily;
    bool busy = false;
    int extraLens = 0;
    int lensCode = 0;
    int savedFocus = 0;
    int focusStep = 0;
    int zoomPosition = 0;
    double workingDistance = 0;
    double screenSize = 0;
    double fieldOfView = 0;
    double correctionFactor = 1.0;
    Ui::CameraControl *ui = nullptr;
    DefaultValueSlider *focusSlider = nullptr;
    Control *control = nullptr;
    QElapsedTimer sliderClickClock;
    int imageCounter = 0;
    int imageCount = 0;
    QTimer *focusStackingTimer = nullptr;
    std::array<QMap<QString, int>, 9> lensWorkingDistances;
    QVector<double> fieldOfViewTables;
    std::array<float, 35> m48ZoomSteps {};
    QFuture<void> fovComputation;
    QDialog *dialog = nullptr;
    QVector<QSlider *> presetToggles;
    bool lensCorrectionReady = true;
    int defaultFocus = 1280;
    int defaultFocusM48 = 220;
    bool resolutionChanged = false;
    bool stopRequested = false;
    bool restoreAutoFocus = false;
    VeridanCameraControls *panel = nullptr;
    Presets *presets = nullptr;

protected:
    void run() override;

private slots:
    void startPortCheck();
    void finishSetup();

private:
    void build(Control *facade);
    void prepareOnGuiThread();
    void setUpModel();
    void setUpLensesAndRanges();
    void readBack();
    void makeConnections();
    void restoreModelSettings();
    void finalSteps();

    void fillLensWorkingDistances();
    void collectPresetToggles();
    void getCameraResolution();
    // The factor the zoom spin boxes show for a slider position (M48: its step's factor).
    double zoomFactorOf(int position) const;
    void updatePresetName(double preset);
    void applyPresetVisibility();

    bool isM48() const;
    void zoomDownOneFactor();
    int zoomStopWaitMs() const;
    void endContinuousZoom();
    void uncheckPresetButtons();
    void zoomTextChanged(QDoubleSpinBox *box);
    void stepFocus(int direction);
    void switchAutoFocus(int on);
    void updateShutterValue();
    void updateIrisValue();
    void updateGainValue();
    void stepSlider(QAbstractSlider *dialogSlider, QAbstractSlider *panelTwin, int direction);
    void applyReading(QAbstractSlider *dialogSlider, QAbstractSlider *panelTwin, int position);
    std::unique_ptr<QSettings> modelStore() const;
    void applyDefaultPreset();
    int focusBelow(int step) const;
    void logDepthOfField(int focus);

    // A field-of-view computation: what it read, the factor it loaded, its result.
    struct FovOutcome
    {
        FovInputs inputs;
        double factor = 1.0;
        std::optional<FovResult> result;
    };
    FovInputs fovSnapshot() const;
    static FovOutcome computeFovOutcome(const FovInputs &inputs, const QString &family);
    void applyFovOutcome(quint64 sequence, const FovOutcome &outcome);
    const QMap<QString, int> *lensWorkingDistanceMap() const;

    QList<QPointer<QWidget>> panelControls;
    QList<QPointer<QWidget>> zoomControls;
    std::atomic_bool abortRequested {false};
    bool setUpDone = false;
    // Results carry the order of their computations; an older one than the last applied
    // is dropped, so a late pool result never overwrites a direct computation.
    quint64 fovSequence = 0;
    quint64 lastAppliedFovSequence = 0;
    // Each start and cancel of a focus-stacking series ends the one before.
    quint64 stackingSeries = 0;
};
