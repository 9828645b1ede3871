#pragma once

#include "BenchPaired.h"
#include "BenchSupport.h"

#include <QSize>

#include <cstring>
#include <memory>
#include <vector>

// Live frames into a comparison window (the DXF window, the "Interval Display" window):
// the frame, the window started live, and the delivery thread's copy timed against a bare
// memcpy.
namespace BenchSupport {

inline QSize liveFrameSize()
{
    return smokeMode() ? QSize(640, 480) : QSize(1920, 1080);
}

// An RGB888 frame of the given size.
inline std::vector<unsigned char> liveFrameBytes(QSize size)
{
    std::vector<unsigned char> bytes(size_t(size.width()) * size.height() * 3);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i % 253);
    return bytes;
}

// The window shown at 1400 x 900 and started live on frames of the given size.
template <class Window>
std::unique_ptr<Window> startLive(std::unique_ptr<Window> window, QSize frame)
{
    window->resize(1400, 900);
    window->show();
    window->setFrameSize(frame.width(), frame.height());
    window->startLive();
    return window;
}

// updateLiveScene(frame) against a memcpy of the same frame; the limit is the ratio's.
template <class Window>
void frameCopyAgainstMemcpy(benchmark::State &state, Window &window, double limit)
{
    std::vector<unsigned char> frame = liveFrameBytes(liveFrameSize());
    std::vector<unsigned char> target(frame.size());
    paired(
        state, [&] { window.updateLiveScene(frame.data()); },
        [&] {
            std::memcpy(target.data(), frame.data(), frame.size());
            benchmark::DoNotOptimize(target.data());
        },
        limit);
}

} // namespace BenchSupport
