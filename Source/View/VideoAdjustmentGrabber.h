#pragma once

#include <QMetaObject>
#include <QString>

#include <functional>

class QObject;

// What the "Video Adjustment" window needs of the frame grabber: its back end and device,
// the software contrast, brightness and flips the frame paths apply, and the camera's
// property setters. The video subsystem's grabber implements it.
class VideoAdjustmentGrabber
{
public:
    enum BackEnd { CaptureLayer = 0, CameraLibrary = 1, CaptureCard = 2 };

    virtual ~VideoAdjustmentGrabber() = default;

    virtual int backEndInUse() const = 0;
    virtual QString getDeviceName() const = 0;
    virtual bool isIndustrialCamera() const = 0;

    virtual void updateContrast(int value) = 0;
    virtual void updateBValue(int value) = 0;
    virtual void setHorizontalFlip(bool on) = 0;
    virtual void setVerticalFlip(bool on) = 0;

    virtual void setAEMode(bool on) = 0;
    virtual void setAETargetValue(int value) = 0;
    virtual void setTimeValue(int milliseconds) = 0;
    // 1: the automatic-exposure reference; otherwise the exposure time in milliseconds.
    virtual int getExposureValue(int which) = 0;
    virtual void setFrameStacking(int value) = 0;
    virtual void setGamma(int value) = 0;
    virtual void setSharpnessValue(int value) = 0;
    virtual void setToneMappingParameters(float value) = 0;
    virtual void setHDR(bool on) = 0;
    virtual void setHDRContrast(float value) = 0;
    virtual void setHighlightReduction(bool on) = 0;
    virtual void setWBMode(bool automatic) = 0;
    virtual void setManualWB(int kelvin) = 0;
    virtual int getWBTemperature() = 0;
    virtual void setHue(int value) = 0;
    virtual void setAutoGain(bool on) = 0;
    virtual void setGainValue(int value) = 0;
    virtual void setBrightness(int value) = 0;
    virtual void setDenoise(int value) = 0;
    virtual void setSaturation(int value) = 0;
    virtual void setColorEnhancement(bool on) = 0;
    virtual void setMaxAutoValue(bool on) = 0;
    virtual void setAutoRefValue(float value) = 0;

    // Runs action in receiver's thread when the camera signal is lost.
    virtual QMetaObject::Connection connectCameraSignalFailed(QObject *receiver, std::function<void()> action) = 0;
    // Tells the main window (through the capture controller) to start playing again.
    virtual void emitCheckPlay() = 0;
};
