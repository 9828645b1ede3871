#pragma once

#include "Video/CardCapture/MagewellVideoCapture.h"
#include "Video/VeridanFrameGrabber.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <opencv2/core.hpp>

namespace VideoTest {

// Sets VERIDAN_SYNTHETIC_DEVICES and lists the devices again, as the main window does.
int useSyntheticDevices(const QString &devices);

// A capture card of the test: pattern frames that carry their size and number in the first
// 12 bytes, a limit on how many it gives, and a record of its setters.
class FakeCard : public MagewellVideoCapture
{
public:
    bool StartCapturing(const QString &deviceName, int width, int height) override;
    bool StopCapturing() override;
    bool GetFrame(unsigned char *destination) override;
    void SetBrightness(int offset) override;
    void SetContrast(int percentage) override;
    void SetMirror(bool on) override;
    void SetFlip(bool on) override;

    // Frames still to give; -1 without limit.
    std::atomic<int> framesLeft{-1};
    std::atomic<int> framesGiven{0};
    std::atomic<int> starts{0};
    std::atomic<int> startWidth{0};
    std::atomic<int> startHeight{0};
    std::atomic<bool> started{false};
    QStringList setterCalls() const;

private:
    mutable std::mutex recordLock;
    QStringList calls;
};

struct FrameHeader
{
    int width = 0;
    int height = 0;
    int number = 0;
};
FrameHeader readHeader(const uchar *frame);

// Receives frames in the delivery thread. While held, the first frame waits in the receiver
// until release(), so the ring behind it fills up.
// Waits until condition holds without running the event loop (the GUI thread stays busy);
// false when timeoutMs passed first.
bool waitWithoutEvents(const std::function<bool()> &condition, int timeoutMs);

class FrameRecorder : public QObject
{
    Q_OBJECT
public:
    // size: how the grabber's current frame size is read at each frame.
    explicit FrameRecorder(std::function<QSize()> size);

    void hold();
    void release();
    int count() const { return frames; }
    bool waiting() const { return inside; }
    std::vector<FrameHeader> headers() const;
    std::vector<std::thread::id> threads() const;
    // Frames whose header did not match the size read at emission.
    int sizeMismatches() const { return mismatches; }
    cv::Mat lastFrame() const;
    bool readsCardHeaders = false;

public slots:
    void receive(uchar *frame);

private:
    std::function<QSize()> currentSize;
    mutable std::mutex lock;
    std::condition_variable released;
    bool holding = false;
    std::atomic<bool> inside{false};
    std::atomic<int> frames{0};
    std::atomic<int> mismatches{0};
    std::vector<FrameHeader> seen;
    std::vector<std::thread::id> emitters;
    cv::Mat last;
};

// A grabber whose thread ignores every stop until released.
class StuckGrabber : public VeridanFrameGrabber
{
public:
    ~StuckGrabber() override;
    void releaseThread();

protected:
    void run() override;

private:
    std::mutex lock;
    std::condition_variable wake;
    bool released = false;
};

// Writes test.xml with cv::FileStorage into the folder of the "RIZ Izevuvuvi" store.
struct LensFileContent
{
    int enable = 1;
    cv::Mat intrinsic;
    cv::Mat distortion;
    cv::Mat corrected;
};
LensFileContent standardLensFile();
QString writeLensFile(const LensFileContent &content);
QString writeRawLensFile(const QByteArray &text);
void removeLensFile();

// Answers the next modal message box with OK and returns its text (empty when none came).
class MessageBoxCloser : public QObject
{
    Q_OBJECT
public:
    MessageBoxCloser();
    QStringList texts;

private slots:
    void poll();
};

// Records the debug lines written while it exists (one at a time).
class DebugLineCounter
{
public:
    DebugLineCounter();
    ~DebugLineCounter();
    // Lines that contain text.
    int count(const QString &text) const;
};

} // namespace VideoTest
