#pragma once

#include <QObject>
#include <QSize>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

class LiveSideWindow;

// Frames of exactly width × height × 3 bytes from a thread of its own, 60 a second, routed
// to a side window's updateScene(uchar*) as the camera layer routes them (a direct
// connection, so the window takes them on this thread). The route is taken and dropped
// under the emitter's lock, as a delivery side must: after unroute() returns no frame
// reaches the window.
class LiveFrameEmitter : public QObject
{
    Q_OBJECT

public:
    explicit LiveFrameEmitter(LiveSideWindow *window);
    ~LiveFrameEmitter() override;

    // Sends frames of size. With switchAfter > 0, after that many frames it tells the
    // window nextSize and sends the smaller frames, as a device reopened at another size does.
    void start(QSize size, QSize nextSize = QSize(), int switchAfter = 0);
    void stop();
    void route();
    void unroute();
    // Waits until more than count frames were sent past those sent now.
    bool sendsMoreThan(int count);

    // The byte the emitter writes at every channel of pixel pixelIndex.
    static uchar valueAt(int pixelIndex) { return uchar(pixelIndex % 251); }

    std::atomic<int> sent{0};

signals:
    void frame(uchar *bytes);

private:
    void run();

    LiveSideWindow *window;
    bool routed = false; // under routeLock
    QSize sizes[2];
    std::vector<uchar> buffers[2];
    int switchFrame = 0;
    std::atomic<bool> running{false};
    std::mutex routeLock;
    std::thread thread;
};
