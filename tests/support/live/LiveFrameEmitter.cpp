/*
 * Feeds a side window with made-up frames from a worker thread. start() fills the buffers and
 * launches run(), which emits a frame, counts it in sent and sleeps. route() and unroute() change
 * the connection from the caller's thread under routeLock, which run() holds while it emits, so a
 * frame under way is finished before the route changes.
 */
#include "LiveFrameEmitter.h"

#include "Compare/LiveSideWindow.h"

#include <QTest>

#include <chrono>

namespace {

std::vector<uchar> frameBytes(QSize size)
{
    std::vector<uchar> bytes(size_t(size.width()) * size_t(size.height()) * 3);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = LiveFrameEmitter::valueAt(int(i / 3));
    return bytes;
}

} // namespace

LiveFrameEmitter::LiveFrameEmitter(LiveSideWindow *window) : window(window) {}

LiveFrameEmitter::~LiveFrameEmitter()
{
    stop();
}

void LiveFrameEmitter::start(QSize size, QSize nextSize, int switchAfter)
{
    // The old thread must be gone before the sizes and buffers it reads are replaced.
    stop();
    sizes[0] = size;
    sizes[1] = nextSize;
    switchFrame = switchAfter;
    buffers[0] = frameBytes(size);
    buffers[1] = switchAfter > 0 ? frameBytes(nextSize) : std::vector<uchar>();
    running = true;
    thread = std::thread([this] { run(); });
}

void LiveFrameEmitter::stop()
{
    running = false;
    if (thread.joinable())
        thread.join();
}

void LiveFrameEmitter::route()
{
    std::lock_guard<std::mutex> lock(routeLock);
    routed = true;
    connect(this, SIGNAL(frame(uchar *)), window->frameTarget(), SIGNAL(updateScene(uchar *)), Qt::DirectConnection);
}

void LiveFrameEmitter::unroute()
{
    std::lock_guard<std::mutex> lock(routeLock);
    routed = false;
    disconnect(this, nullptr, window->frameTarget(), nullptr);
}

bool LiveFrameEmitter::sendsMoreThan(int count)
{
    const int before = sent;
    return QTest::qWaitFor([&] { return sent > before + count; }, 20000);
}

void LiveFrameEmitter::run()
{
    int current = 0;
    // sent runs on across restarts, so the switch counts from here: with first at 100 and
    // switchFrame 5 it comes once sent is 105.
    const int first = sent;
    while (running) {
        {
            std::lock_guard<std::mutex> lock(routeLock);
            if (routed && current == 0 && switchFrame > 0 && sent - first >= switchFrame) {
                current = 1;
                // Told under the lock and ahead of the first frame of the new size, so the window
                // never reads a smaller buffer at the old size.
                window->setFrameSize(sizes[1].width(), sizes[1].height());
            }
            emit frame(buffers[current].data());
        }
        ++sent;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}
