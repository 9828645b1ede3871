#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class QButtonGroup;
class QSettings;
class QSlider;
class QTimer;
class VideoAdjustmentGrabber;
namespace Ui {
class Form;
class videoContrastForm;
}

// The "Video Adjustment" window of live video: software contrast, brightness and flips for
// every camera and, for a camera on the camera library (camera mode), its own properties,
// two user presets and two factory presets. Camera values live in the per-user file
// "CameraSettings" (organisation "Veridan"): a group per module and the presets "User1" and
// "User2"; contrast and flips in the main settings store.
class ContrastAdjustmentVideo : public QDialog
{
    Q_OBJECT

public:
    ContrastAdjustmentVideo(VideoAdjustmentGrabber *grabber, QWidget *parent = nullptr);
    ~ContrastAdjustmentVideo() override;

    void showAdjustment();
    void setContrast(const QString &modeName);
    void setFlip(const QString &modeName);
    void setContrast(int value);
    void resetFlip();
    void toggleAutoExposure();
    void addPresetConnections(const QList<QAbstractButton *> &buttons);
    bool isSavedInPreset() const { return savedInPreset; }
    void updateCameraParameters();
    void saveCameraSettings();

    // Camera mode: the camera-library back end and a camera that is no capillaroscopy USB camera.
    bool isCameraMode() const;
    int presetInUse() const { return currentPreset; }
    const QMap<QString, float> &values() const { return workingValues; }
    QWidget *compactPanel() const { return panel.get(); }

    // The float of a camera settings text: 0 for anything that is no finite float.
    static float storedFloat(const QVariant &stored);
    // Truncated toward zero, saturating at the int range.
    static int toInt(float value);
    // The shortest decimal text that reads back as the same float ("0.7").
    static QString floatText(float value);

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void veridanHelpClicked();
    void horizontalFlip(int state);
    void verticalFlip(int state);
    void hideLabel();
    void updateContrastValue(int value);
    void increaseContrast();
    void decreaseContrast();
    void updateBValue(int value);
    void increaseBValue();
    void decreaseBValue();
    void setGammaValue(int value);
    void setSharpnessValue(int value);
    void setExposureValue(int value);
    void setWBValue(int value);
    void increaseGamma();
    void decreaseGamma();
    void increaseBrightness();
    void decreaseBrightness();
    void increaseFrameStacking();
    void decreaseFrameStacking();
    void setBrightnessValue(int value);
    void decreaseSharpness();
    void increaseSharpness();
    void decreaseExposure();
    void increaseExposure();
    void decreaseWB();
    void increaseWB();
    void user1Preset();
    void resetPreset1();
    void user2Preset();
    void resetPreset2();
    void autoCameraProperties(int value);
    void autoWB(int value);
    void setFrameStacking(int value);
    void setHDR(int value);
    void autoGlareReduction(int value);
    void cancel();
    void resetAdjustments();
    void closeSaveDialog();
    void accept() override;

private:
    // A value's source: the window's module group, a user preset, or a factory set.
    using Resolver = std::function<float(const QString &key, float industrial, float other)>;

    void connectControls();
    void connectPanel();
    void clearPresetSelection();
    bool storeInUserPreset();
    void flip(int state, bool horizontal);
    void stepSlider(QSlider *slider, int step, bool clamp);
    void setQuietly(QSlider *slider, int value);
    void applyValue(const QString &key, float value);
    // Resolves the key through its source and applies it to its control or setter.
    void put(const Resolver &resolve, const QString &key, float industrial, float other);
    void loadUserPreset(const QString &group, int preset);
    void applyFactorySet(bool setB);
    std::unique_ptr<QSettings> cameraSettings() const;

    VideoAdjustmentGrabber *grabber;
    std::unique_ptr<Ui::videoContrastForm> form;
    std::unique_ptr<QWidget> panel;
    std::unique_ptr<Ui::Form> panelForm;
    QButtonGroup *presetGroup = nullptr;
    QString modeName;
    bool savedHorizontalFlip = false;
    bool savedVerticalFlip = false;
    QMap<QString, float> workingValues;
    // The working values right after opening, which Cancel puts back.
    QMap<QString, float> openingValues;
    int currentPreset = 4;
    bool savedInPreset = false;
    QTimer *hintTimer = nullptr;
};
