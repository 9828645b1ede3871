#pragma once

#include "Video/LibraryCameras/DEZContrast.h"
#include "Video/LibraryCameras/VcdPropertyAccess.h"
#include "Video/Sources/FrameSource.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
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
class VCDRangeProperty;
} // namespace CameraLib

// A camera of the camera library as the frame grabber's source: the video format chosen by
// the camera's name and the size asked for, the contrast filter installed in the library,
// and the frame path on the library's acquisition thread (resize to the size set up, flips,
// denoising, brightness). The camera's button is read from the user's thread. A loss is told
// only once the camera has answered (a frame or a button read): a camera that never did is
// taken as one that never worked.
class LibraryCameraFrameSource : public FrameSource
{
public:
    // events: the button's presses and the camera's loss, from open on.
    LibraryCameraFrameSource(QString deviceName, FrameSourceSink &events);
    ~LibraryCameraFrameSource() override;

    std::vector<Format> formats() override;
    // Size 0: the camera's default set-up, 2000 x 1500. The camera streams from here on;
    // frames reach a sink once started.
    bool open(const Format &wanted) override;
    Format format() const override { return taken; }
    bool start(FrameSourceSink &sink) override;
    void stop() override;
    void close() override;
    // The camera's settings are its property tree.
    std::vector<Control> controls() override { return {}; }
    bool setControl(uint32_t, int32_t) override { return false; }
    bool control(uint32_t, int32_t &) override { return false; }

    // Reads the camera's button.
    std::chrono::milliseconds read() override;
    bool setPicture(const Picture &picture) override;
    bool setDenoising(int strength) override;
    bool keepsSetUp() const override { return true; }
    std::shared_ptr<CameraLib::VCDPropertyItems> propertyTree() const override { return vcdProperties; }
    VcdPropertyAccess *propertyAccess() override { return &vcdPropertyAccess; }

    // The chosen video format, as the camera names it.
    QString videoFormat() const { return QString::fromStdString(videoFormatName); }
    bool isResizing2048Frames() const { return resize2048Frames; }

private:
    bool startCamera(bool sized, int width, int height);
    void chooseVideoFormat(bool named, bool sized, int width, double &rate);
    void logVideoFormats(bool named, bool sized, int width);
    bool endClosedStart();
    bool readProperties();
    void logPropertyTree() const;
    void findGpioElements();
    void checkTrigger();
    void takeFrame();
    bool processFrame(CameraLib::MemBuffer &buffer);
    void cameraLost();

    QString deviceName;
    FrameSourceSink &events;
    std::unique_ptr<CameraLib::Grabber> library;
    bool libraryStarted = false;
    Format taken;
    bool opened = false;
    std::string videoFormatName;
    std::atomic<bool> resize2048Frames{false};
    std::atomic<bool> namedCamera{false};
    std::atomic<bool> answered{false};
    std::atomic<bool> lost{false};
    std::shared_ptr<CameraLib::FrameHandlerSink> frameSink;
    std::unique_ptr<QNVC> relay;
    std::unique_ptr<DEZGrabber> listener;
    std::shared_ptr<CameraLib::VCDPropertyItems> vcdProperties;
    VcdPropertyAccess vcdPropertyAccess;
    std::shared_ptr<CameraLib::VCDRangeProperty> gpioInput;
    std::shared_ptr<CameraLib::VCDButtonProperty> gpioRead;
    bool triggerHeld = false;
    DEZContrast contrastFilter;

    // The settings the frame path applies.
    std::atomic<int> contrast{100};
    std::atomic<int> brightness{0};
    std::atomic<bool> mirror{false};
    std::atomic<bool> flip{false};
    std::atomic<int> denoiseStrength{0};

    // Held by each frame, and by every change of the sink, the size or the denoiser.
    std::mutex frameLock;
    FrameSourceSink *sink = nullptr;
    std::unique_ptr<RandomizedRedundantDXTDenoise> denoiser;
    // Acquisition thread: the resize result, the output, and the buffer size last traced.
    cv::Mat resizedFrame;
    std::vector<uchar> output;
    QSize tracedBufferSize;
};
