#pragma once

#include "Video/LibraryCameras/DEZContrast.h"
#include "Video/LibraryCameras/VcdPropertyAccess.h"
#include "Video/CardCapture/MagewellVideoCapture.h"
#include "Video/FrameRing.h"
#include "Video/UndistortMaps.h"
#include "View/VideoAdjustmentGrabber.h"

#include <QMutex>
#include <QSize>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <opencv2/core.hpp>

class DEZGrabber;
class QNVC;
class RandomizedRedundantDXTDenoise;
namespace CameraLib {
class FrameHandlerSink;
class Grabber;
class MemBuffer;
class VCDButtonProperty;
class VCDPropertyElement;
class VCDRangeProperty;
class VCDSwitchProperty;
} // namespace CameraLib

// The frame grabber: opens one capture device through one of three back ends (0 the capture
// layer, 1 the camera library, 2 a capture card), polls it in its own thread and hands the
// frames to a delivery thread. The delivery thread processes each frame and publishes it in a
// hand-over slot (width x height x 3 RGB bytes); it never calls a receiver. frameReady() then
// tells the owner's thread, which takes the newest frame with takeFrame(). Frames published
// before the owner took the previous one replace it.
class VeridanFrameGrabber : public QThread, public VideoAdjustmentGrabber
{
    Q_OBJECT

public:
    using VideoAdjustmentGrabber::BackEnd;
    using VideoAdjustmentGrabber::CaptureLayer;
    using VideoAdjustmentGrabber::CameraLibrary;
    using VideoAdjustmentGrabber::CaptureCard;

    static constexpr qint64 bufferCapacity = 67108864; // 64 MiB

    // card: the capture-card object; null gives the system's own.
    explicit VeridanFrameGrabber(std::unique_ptr<MagewellVideoCapture> card = nullptr);
    ~VeridanFrameGrabber() override;

    void initCamera(int device);
    void initCamera(int device, int width, int height);
    void stopCapture();
    void terminateCamera();
    // Ends the delivery thread and returns once it has ended; no frame is published afterwards.
    void stopDelivery();
    bool isDelivering() const { return deliveryThread.joinable(); }

    // Swaps the newest published frame into frame (no copy) with its size; false when no new
    // frame waits. Called by the thread that receives frameReady().
    bool takeFrame(std::vector<uchar> &frame, int &width, int &height);
    // Frames published since construction.
    quint64 publishedFrames() const { return published; }
    // A capture-layer frame the run loop took waits for the delivery thread.
    bool isFrameWaiting() const { return newFrame; }

    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    int backEndInUse() const override { return backEnd; }
    QString getDeviceName() const override;
    bool isCapturing() const;
    bool isRingReady() const { return ringReady; }
    bool isCameraOpen() const { return cameraOpen; }
    // Frames the ring could not take within 100 ms.
    int droppedFrames() const { return dropped; }

    bool hasSelectableResolution() const;
    bool isIndustrialCamera() const override;
    void showDeviceProperties(int parentWindow);
    void showCameraLibraryProperties();

    void updateBValue(int value) override;
    void initCapDenoising();
    void videoPin();
    void setWidth(int width);
    void setHeight(int height);

    // Lens correction: the controller publishes maps built aside, the frame paths take one
    // snapshot per frame.
    void setUndistortMaps(std::shared_ptr<const UndistortMaps> maps);
    std::shared_ptr<const UndistortMaps> undistortMaps() const;
    void setLensCorrection(bool on) { lensCorrection = on; }
    bool isLensCorrectionOn() const { return lensCorrection; }

    int contrastValue() const { return contrast; }
    int brightnessValue() const { return bValue; }
    bool isHorizontalFlip() const { return flipHorizontal; }
    bool isVerticalFlip() const { return flipVertical; }

    // The camera's white-balance temperature; 4300 when it cannot be read.
    int getWBTemperature() override;
    // The camera-library back end's chosen video format, as the camera names it.
    QString videoFormat() const { return QString::fromStdString(videoFormatName); }
    bool isResizing2048Frames() const { return resize2048Frames; }
    const VcdPropertyAccess &propertyAccess() const { return vcdPropertyAccess; }

    // Camera properties (LibraryCameras/CameraProperties.cpp): the camera-library back end's
    // property tree; setCameraAutoReconnect acts on the capture layer. Camera failures are
    // written to the debug output or the Logger file, never passed on.
    void setAEMode(bool on) override;
    void setAETargetValue(int value) override;
    void setAutoGain(bool on) override;
    void setAutoRefValue(float value) override;
    void setBrightness(int value) override;
    void setCameraAutoReconnect(bool on);
    void setColorEnhancement(bool on) override;
    void setContrast(int value);
    void setDenoise(int value) override;
    // The denoising strength becomes 6 x value - 6.
    void setFrameStacking(int value) override;
    void setGainValue(int value) override;
    void setGamma(int value) override;
    void setHDR(bool on) override;
    void setHDRContrast(float value) override;
    void setHighlightReduction(bool on) override;
    void setHue(int value) override;
    void setManualWB(int kelvin) override;
    void setMaxAutoValue(bool on) override;
    void setSaturation(int value) override;
    void setSharpnessValue(int value) override;
    void setTimeValue(int milliseconds) override;
    void setToneMappingParameters(float value) override;
    void setWBMode(bool automatic) override;
    void setWBModeByName(const std::string &mode);
    void setWBTemperature(int kelvin);
    // 1: the automatic-exposure reference; otherwise the exposure time in milliseconds.
    int getExposureValue(int which) override;

    // The window's hooks on the grabber's signals.
    QMetaObject::Connection connectCameraSignalFailed(QObject *receiver, std::function<void()> action) override;
    void emitCheckPlay() override { emit checkPlay(); }
    int denoisingStrength() const { return denoiseStrength; }
    // The switch of the last "Color Enhancement" item found.
    std::shared_ptr<CameraLib::VCDSwitchProperty> colorEnhancementSwitchForTesting() const
    {
        return colorEnhancementSwitch;
    }

signals:
    // A frame waits in the hand-over slot. Carries no pointer; emitted at most once until the
    // frame is taken, so a busy receiver finds the newest one and no backlog.
    void frameReady();
    void snapImage();
    void resolutionChanged();
    void resizeParentS(int w, int h);
    void cameraSignalFailed();
    void checkPlay();

public slots:
    void startCapture();
    void stopThread();
    void getCapillaroscopeImage();
    void cameraCAPFailed();
    void setVerticalFlip(bool on) override;
    void setHorizontalFlip(bool on) override;
    void updateContrast(int value) override;

protected:
    void run() override;
    // Camera-library set-up; without that library nothing opens.
    virtual void initCapillaroscope();
    virtual void initCapillaroscope(int width, int height);
    bool initCapillaroscopeProperties();
    void checkCapillaroscopeTrigger();
    void setCameraOpen(bool open) { cameraOpen = open; }
    // False once a stop was requested; waits while capture is paused.
    bool waitWhilePaused();
    bool isStopRequested() const;

private:
    using Milliseconds = std::chrono::milliseconds;

    void setUpDevice(int device, bool sized, int width, int height);
    // subtype -1 keeps the layer's; frameRate 0 and width 0 keep the device's own.
    void setUpCaptureLayer(int subtype, int frameRate, int width, int height);
    bool startCardCapture(int width, int height);
    static bool sizeFits(int width, int height);
    void adoptBackEnd(BackEnd chosen);
    // Refuses (0 x 0, a log line) a size the frame buffers cannot hold.
    bool adoptFrameSize(int width, int height);
    void writeDeviceGroup() const;
    void dropHandOver();
    void reportSignalFailure();

    // Camera-library back end (LibraryCameras/CameraLibraryBackEnd.cpp).
    void startCameraLibrary(bool sized, int width, int height);
    void chooseVideoFormat(bool named, bool sized, int width, double &rate);
    void logVideoFormats(bool named, bool sized, int width);
    void releaseCameraLibraryStart();
    void endClosedStart();
    void terminateCameraLibrary();
    void closeCameraLibrary();
    void logPropertyTree() const;
    void findGpioElements();
    bool processCapillaroscopeFrame(CameraLib::MemBuffer &buffer);

    // Camera properties.
    std::shared_ptr<CameraLib::VCDPropertyItems> cameraProperties() const;
    void traceFailure(const char *operation, int code) const;
    template<typename Body>
    void onCamera(const char *operation, Body body);
    std::shared_ptr<CameraLib::VCDPropertyElement> elementNamed(const QUuid &item, const std::string &name,
                                                                const char *success, bool traceNames) const;
    void setAbsoluteByName(const QUuid &item, const std::string &name, double value, const char *failure);
    void setSwitchOf(const QUuid &item, const QUuid &element, bool on, const char *found, const char *operation);
    void sleepUnlessStopped(Milliseconds pause);
    Milliseconds runPass();
    Milliseconds captureLayerPass();
    Milliseconds cardPass();
    void storeInRing();
    std::shared_ptr<const UndistortMaps> mapsFor(int width, int height);

    void deliveryLoop();
    void deliverHandOver();
    void deliverFromRing();
    // outputBuffer holds a frame of width x height: it becomes the published one by a swap.
    void publishOutput(int width, int height);
    void dropPublished();

    // Shared with the frame threads.
    std::atomic<bool> lensCorrection{false};
    std::atomic<int> denoiseStrength{0};
    std::atomic<int> bValue{0};
    std::atomic<int> sinkColorFormat{0};
    std::atomic<int> contrast{100};
    std::atomic<bool> flipVertical{false};
    std::atomic<bool> flipHorizontal{false};
    std::atomic<int> backEnd{CaptureLayer};
    // Written only under deliveryLock, so a frame being emitted always matches them.
    std::atomic<int> frameWidth{0};
    std::atomic<int> frameHeight{0};
    std::atomic<bool> ringReady{false};
    std::atomic<bool> cameraOpen{false};
    std::atomic<bool> failureMuted{true};
    std::atomic<bool> failureReported{false};
    std::atomic<bool> mapsMismatchTraced{false};
    std::atomic<int> dropped{0};

    QString deviceName;
    int deviceIndex = 0;
    // The capture layer's number of this grabber's set-up: the slot is another grabber's
    // once that grabber set the same device up again.
    std::uint64_t layerSetup = 0;
    qint64 frameBytes = 0;
    PixelBuffer workBuffer;
    std::vector<uchar> outputBuffer;
    std::shared_ptr<const UndistortMaps> maps;
    std::unique_ptr<FrameRing> frameRing;
    std::unique_ptr<MagewellVideoCapture> cardCapture;
    std::unique_ptr<RandomizedRedundantDXTDenoise> denoiser;

    // Camera-library back end: the layer's grabber for the grabber's whole life, and what one
    // start sets up.
    std::unique_ptr<CameraLib::Grabber> library;
    bool libraryStarted = false;
    std::string videoFormatName;
    std::atomic<bool> resize2048Frames{false};
    std::atomic<bool> namedCamera{false};
    std::shared_ptr<CameraLib::FrameHandlerSink> frameSink;
    std::unique_ptr<QNVC> relay;
    std::unique_ptr<DEZGrabber> listener;
    std::shared_ptr<CameraLib::VCDPropertyItems> vcdProperties;
    VcdPropertyAccess vcdPropertyAccess;
    std::shared_ptr<CameraLib::VCDRangeProperty> gpioInput;
    std::shared_ptr<CameraLib::VCDButtonProperty> gpioRead;
    bool triggerHeld = false;
    std::shared_ptr<CameraLib::VCDSwitchProperty> colorEnhancementSwitch;
    DEZContrast contrastFilter;
    // Frame path (acquisition thread): the resize result, and the buffer size last traced.
    cv::Mat resizedFrame;
    QSize tracedBufferSize;

    // One pass of the run loop, initCamera and terminateCamera exclude each other.
    QMutex grabberLock;
    // capturing and stopRequested, set before the run loop is woken.
    mutable QMutex stateLock;
    QWaitCondition pauseCondition;
    bool capturing = false;
    bool stopRequested = false;

    // Capture-layer hand-over: the newest pixels with their size, taken by the delivery thread.
    // layerFrame is written by the run loop only while no frame waits (newFrame clear).
    std::mutex handOverLock;
    std::condition_variable handOverCondition;
    PixelBuffer layerFrame;
    const uchar *latestPixels = nullptr;
    int handOverWidth = 0;
    int handOverHeight = 0;
    std::atomic<bool> newFrame{false};

    // Held from the size check of a frame until its receivers returned, and by every change
    // of the frame size or back end.
    std::mutex deliveryLock;
    std::thread deliveryThread;
    std::atomic<bool> deliveryRunning{false};

    // The published frame, swapped in by the delivery thread and out by takeFrame().
    std::mutex publishLock;
    std::vector<uchar> publishedFrame;
    int publishedWidth = 0;
    int publishedHeight = 0;
    bool framePublished = false;
    std::atomic<bool> notificationPending{false};
    std::atomic<quint64> published{0};
};
