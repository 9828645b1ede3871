#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CMWCapture;

// Back end 2 of the frame grabber: HDMI capture cards through our capture-card layer. It maps
// the cards' product names to channels, runs the capture object of the chosen channel and
// converts its newest frame into the grabber's RGB buffer with mirror, flip, contrast and
// brightness. StartCapturing, StopCapturing and GetFrame run under the grabber's mutex; the
// settings are atomic and take effect from the next frame.
class MagewellVideoCapture
{
public:
    MagewellVideoCapture();
    virtual ~MagewellVideoCapture();

    MagewellVideoCapture(const MagewellVideoCapture &) = delete;
    MagewellVideoCapture &operator=(const MagewellVideoCapture &) = delete;

    // Starts video capture of the named device; false when the device cannot be started.
    virtual bool StartCapturing(const QString &deviceName, int width, int height);
    virtual bool StopCapturing();
    // True when a frame newer than the last one was written into destination
    // (width x height x 3 bytes of the latest start).
    virtual bool GetFrame(unsigned char *destination);

    virtual void SetBrightness(int offset) { brightness = offset; }
    virtual void SetContrast(int percentage) { contrast = percentage; }
    virtual void SetMirror(bool on) { mirror = on; }
    virtual void SetFlip(bool on) { flip = on; }

    void RefreshDevices();
    int GetDeviceIndex(const QString &productName);
    int deviceCount() const { return devices; }

    // Converts one frame of the current format (sourceSize bytes) into destination, which
    // holds width x height x 3 bytes. False, with nothing written, for a source smaller than
    // the frame or a format outside the five.
    bool ProcessFrame(uint8_t *source, int sourceSize, uint8_t *destination);

    CMWCapture *captureObject() const { return capture.get(); }
    uint32_t currentColorFormat() const { return currentFormat; }

    static constexpr const char *invalidFormatText =
        "Invalid video format received from the Magewell Capture Device.\n"
        "Please contact your system supplier.";

protected:
    // The conversion's format and size, for tests and measurements without a card.
    void forceColorFormat(uint32_t fourcc) { currentFormat = fourcc; }
    void forceFrameSize(int frameWidth, int frameHeight)
    {
        width = frameWidth;
        height = frameHeight;
    }

    std::atomic<int> brightness{100};
    std::atomic<int> contrast{100};
    std::atomic<bool> mirror{false};
    std::atomic<bool> flip{false};
    std::atomic<bool> capturing{false};

private:
    void reportInvalidFormat();
    void convertInRowBlocks(const uint8_t *source, uint8_t *destination, uint32_t format, int w, int h);

    std::atomic<int> width{-1};
    std::atomic<int> height{-1};
    std::atomic<uint32_t> currentFormat{0};
    std::vector<uint32_t> preferredFormats;
    std::unique_ptr<CMWCapture> capture;
    std::map<QString, int> deviceMap;
    int devices = 0;
    // Per OpenCV thread: a block of RGB rows before the contrast pass, and an I420 block packed
    // into one picture; reused across frames.
    struct BlockBuffers {
        std::vector<uint8_t> rgb;
        std::vector<uint8_t> packed;
    };
    std::vector<BlockBuffers> blockBuffers;
    bool smallSlotReported = false;
    std::atomic<bool> invalidFormatReported{false};
};
