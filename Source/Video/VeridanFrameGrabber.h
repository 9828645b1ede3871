#pragma once

#include "Video/LibraryCameras/VcdPropertyAccess.h"
#include "Video/CardCapture/MagewellVideoCapture.h"
#include "Video/PixelBuffer.h"
#include "Video/Sources/FrameSource.h"
#include "Video/Sources/FrameSourceSink.h"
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

namespace CameraLib {
class VCDPropertyElement;
class VCDSwitchProperty;
} // namespace CameraLib

// The frame grabber: opens one capture device as a frame source (made from the device's name:
// the capture layer, a camera of the camera library or a capture-card channel), reads it in
// its own thread where the source is read, and hands each frame to a delivery thread. The
// delivery thread applies the picture settings the source leaves to it and the lens
// correction, and publishes the frame in a hand-over slot (width x height x 3 RGB bytes); it
// never calls a receiver. frameReady() then tells the owner's thread, which takes the newest
// frame with takeFrame(). Frames published before the owner took the previous one replace it.
class VeridanFrameGrabber : public QThread, public VideoAdjustmentGrabber, private FrameSourceSink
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
    // A frame the source handed over waits for the delivery thread.
    bool isFrameWaiting() const { return newFrame; }

    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    int backEndInUse() const override { return sourceKind; }
    QString getDeviceName() const override;
    bool isCapturing() const;
    // The frame buffers are ready: capture has started.
    bool isRingReady() const { return ringReady; }
    // A source that keeps its set-up is open (see FrameSource::keepsSetUp).
    bool isCameraOpen() const { return cameraOpen; }
    // The source of the last set-up; null before the first.
    const FrameSource *frameSource() const { return source.get(); }

    bool hasSelectableResolution() const;
    bool isIndustrialCamera() const override;
    void showDeviceProperties(int parentWindow);

    void updateBValue(int value) override;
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
    // The source's property access; one without items where the source has none.
    const VcdPropertyAccess &propertyAccess() const;

    // Camera properties (LibraryCameras/CameraProperties.cpp): the source's property tree,
    // where it has one; setCameraAutoReconnect asks the source to restart its device when
    // frames stop. Camera failures are written to the debug output or the Logger file, never
    // passed on.
    void setAEMode(bool on) override;
    void setAETargetValue(int value) override;
    void setAutoGain(bool on) override;
    void setAutoRefValue(float value) override;
    void setBrightness(int value) override;
    void setCameraAutoReconnect(bool on);
    void setColorEnhancement(bool on) override;
    void setContrast(int value);
    void setDenoise(int value) override;
    // The denoising strength becomes 6 x value - 6 where the source's frame path denoises.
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
    // A loss told from outside; ignored until the device has delivered a frame.
    void cameraCAPFailed();
    void setVerticalFlip(bool on) override;
    void setHorizontalFlip(bool on) override;
    void updateContrast(int value) override;

protected:
    void run() override;
    // The factory of the sources: the one place that knows the kinds.
    virtual std::unique_ptr<FrameSource> makeSource(BackEnd kind);
    // One read of the source as the run loop makes it (a camera-library camera's button).
    void checkCapillaroscopeTrigger();
    // False once a stop was requested; waits while capture is paused.
    bool waitWhilePaused();
    bool isStopRequested() const;

private:
    using Milliseconds = std::chrono::milliseconds;
    // What a set-up opens: the source's kind and the format asked of it, whether the device
    // group is written (always, or once a frame size is taken) and the message shown when
    // the source does not open.
    struct SourceChoice
    {
        enum Remember { Always, WhenSized, Never };
        BackEnd kind = CaptureLayer;
        FrameSource::Format format;
        Remember remember = WhenSized;
        const char *failureMessage = nullptr;
    };

    // FrameSourceSink, called on the source's threads.
    void frameArrived(const uint8_t *rgb, int width, int height) override;
    void stillButtonPressed() override;
    bool readyForFrame() const override { return !newFrame; }
    void deviceLost() override;

    void setUpDevice(int device, bool sized, int width, int height);
    SourceChoice chooseSource(bool sized, int width, int height) const;
    static bool sizeFits(int width, int height);
    // Refuses (0 x 0, a log line) a size the frame buffers cannot hold.
    bool adoptFrameSize(int width, int height);
    FrameSource::Picture picture() const;
    void applyPicture();
    void writeDeviceGroup() const;
    void dropHandOver();
    void reportSignalFailure();

    // Camera properties.
    std::shared_ptr<CameraLib::VCDPropertyItems> cameraProperties() const;
    VcdPropertyAccess *cameraAccess() const;
    void traceFailure(const char *operation, int code) const;
    template<typename Body>
    void onCamera(const char *operation, Body body);
    std::shared_ptr<CameraLib::VCDPropertyElement> elementNamed(const QUuid &item, const std::string &name,
                                                                const char *success, bool traceNames) const;
    void setAbsoluteByName(const QUuid &item, const std::string &name, double value, const char *failure);
    void setSwitchOf(const QUuid &item, const QUuid &element, bool on, const char *found, const char *operation);
    void sleepUnlessStopped(Milliseconds pause);
    Milliseconds runPass();
    std::shared_ptr<const UndistortMaps> mapsFor(int width, int height);

    void deliveryLoop();
    void deliverHandOver();
    // outputBuffer holds a frame of width x height: it becomes the published one by a swap.
    void publishOutput(int width, int height);
    void dropPublished();

    // Shared with the frame threads.
    std::atomic<bool> lensCorrection{false};
    std::atomic<int> denoiseStrength{0};
    std::atomic<int> bValue{0};
    std::atomic<int> contrast{100};
    std::atomic<bool> flipVertical{false};
    std::atomic<bool> flipHorizontal{false};
    std::atomic<int> sourceKind{CaptureLayer};
    // Written only under deliveryLock, so a frame being emitted always matches them.
    std::atomic<int> frameWidth{0};
    std::atomic<int> frameHeight{0};
    // The source applies the picture settings itself (written under deliveryLock).
    std::atomic<bool> sourceAdjusts{false};
    std::atomic<bool> ringReady{false};
    std::atomic<bool> cameraOpen{false};
    std::atomic<bool> failureMuted{true};
    std::atomic<bool> failureReported{false};
    std::atomic<bool> mapsMismatchTraced{false};

    QString deviceName;
    int deviceIndex = 0;
    qint64 frameBytes = 0;
    PixelBuffer workBuffer;
    std::vector<uchar> outputBuffer;
    std::shared_ptr<const UndistortMaps> maps;
    std::unique_ptr<MagewellVideoCapture> cardCapture;
    // Replaced by each set-up, used under grabberLock (the GUI thread's calls of picture
    // settings and properties aside, which come from the thread that replaces it).
    std::unique_ptr<FrameSource> source;
    std::shared_ptr<CameraLib::VCDSwitchProperty> colorEnhancementSwitch;

    // One pass of the run loop, initCamera and terminateCamera exclude each other.
    QMutex grabberLock;
    // capturing and stopRequested, set before the run loop is woken.
    mutable QMutex stateLock;
    QWaitCondition pauseCondition;
    bool capturing = false;
    bool stopRequested = false;

    // The hand-over: the newest frame of the source with its size, taken by the delivery thread.
    std::mutex handOverLock;
    std::condition_variable handOverCondition;
    PixelBuffer handOverFrame;
    const uchar *latestPixels = nullptr;
    int handOverWidth = 0;
    int handOverHeight = 0;
    std::atomic<bool> newFrame{false};

    // Held from the size check of a frame until its receivers returned, and by every change
    // of the frame size or source.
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
