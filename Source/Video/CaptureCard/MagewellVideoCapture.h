#pragma once

#include <QString>

#include <atomic>

// Capture-card back end of the frame grabber. No card library is available here, so a start
// always fails; the operations are virtual so a test can hand the grabber a card of its own.
class MagewellVideoCapture
{
public:
    MagewellVideoCapture() = default;
    virtual ~MagewellVideoCapture() = default;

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

protected:
    std::atomic<int> brightness{100};
    std::atomic<int> contrast{100};
    std::atomic<bool> mirror{false};
    std::atomic<bool> flip{false};
    std::atomic<bool> capturing{false};
};
