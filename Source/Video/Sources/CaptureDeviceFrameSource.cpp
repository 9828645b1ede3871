/*
 * Presents a device of the capture layer as a source of RGB pictures. Opening finds the device by
 * its display name, negotiates a pixel format the converter can read and picks the nearest frame
 * rate. Starting creates a streamer that calls back with raw frames, which are converted to
 * bottom-up blue-green-red, then flipped and reordered for the target. The streamer works on the
 * stream by reference, so it has to be gone before the stream is released.
 */
#include "Video/Sources/CaptureDeviceFrameSource.h"

#include "Platform/Capture/CaptureControls.h"
#include "Platform/Capture/CaptureDevices.h"
#include "Platform/Capture/CaptureStream.h"
#include "Platform/Capture/CaptureStreamer.h"
#include "Video/Sources/FrameSourceSink.h"

#include <cmath>
#include <cstdlib>

namespace {

// Bottom-up blue, green, red into top-down red, green, blue.
void toTopDownRgb(const uint8_t *bgr, uint8_t *rgb, int width, int height)
{
    const size_t rowBytes = size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        // Rows are taken from the far end: with a height of 480, output row 0 comes from input row
        // 479.
        const uint8_t *from = bgr + size_t(height - 1 - y) * rowBytes;
        uint8_t *to = rgb + size_t(y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
}

} // namespace

CaptureDeviceFrameSource::CaptureDeviceFrameSource(CaptureDeviceInfo device) : device(std::move(device)) {}

CaptureDeviceFrameSource::~CaptureDeviceFrameSource()
{
    close();
}

// Looks the device up in a fresh list each time and compares the display name only, so other
// details may have changed since construction. If two devices share a name, the first one listed
// is used.
bool CaptureDeviceFrameSource::findDevice(CaptureDeviceInfo &found) const
{
    for (const CaptureDeviceInfo &listed : CaptureDevices::enumerate()) {
        if (listed.displayName == device.displayName) {
            found = listed;
            return true;
        }
    }
    return false;
}

std::vector<FrameSource::Format> CaptureDeviceFrameSource::formats()
{
    // Declared outside the block because queried points into it until the function ends. It stays
    // empty when the source's own stream is open and can be asked instead.
    std::unique_ptr<CaptureStream> probe;
    CaptureStream *queried = stream.get();
    if (!queried) {
        CaptureDeviceInfo found;
        if (!findDevice(found) || !(probe = CaptureDevices::open(found)))
            return {};
        queried = probe.get();
    }
    std::vector<Format> offered;
    for (const CaptureFrameSize &size : queried->frameSizes()) {
        // Formats the converter can't read are left out, since open would refuse them.
        if (!FrameConverter::supports(size.fourcc))
            continue;
        // A range offers its two ends.
        const std::pair<int, int> ends[] = {{size.maxWidth, size.maxHeight}, {size.minWidth, size.minHeight}};
        for (const auto &end : ends) {
            Format format;
            format.fourcc = size.fourcc;
            format.width = end.first;
            format.height = end.second;
            const std::vector<double> rates = queried->frameRates(size.fourcc, end.first, end.second);
            format.framesPerSecond = rates.empty() ? 0 : rates.front();
            offered.push_back(format);
            // A fixed size has equal ends and is listed once; a range of 160x120 to 640x480 yields
            // 640x480 first, then 160x120.
            if (size.minWidth == size.maxWidth && size.minHeight == size.maxHeight)
                break;
        }
    }
    return offered;
}

bool CaptureDeviceFrameSource::open(const Format &wanted)
{
    close();
    CaptureDeviceInfo found;
    if (!findDevice(found))
        return false;
    stream = CaptureDevices::open(found);
    if (!stream)
        return false;
    CapturePixelFormat current;
    if (!stream->currentFormat(current)) {
        stream.reset();
        return false;
    }
    // Starts from the device's current format, so a code or size the caller leaves out stays as it
    // is.
    CapturePixelFormat request = current;
    if (wanted.fourcc != 0)
        request.fourcc = wanted.fourcc;
    if (wanted.width > 0 && wanted.height > 0) {
        request.width = wanted.width;
        request.height = wanted.height;
    }
    CapturePixelFormat format;
    // The check and the values kept in taken use the format handed back, not the request, as the
    // two may differ.
    if (!stream->trySetFormat(request, format) || !FrameConverter::supports(format.fourcc)) {
        stream.reset();
        return false;
    }
    const std::vector<double> rates = stream->frameRates(format.fourcc, format.width, format.height);
    // Begins with the first rate listed and moves only to a strictly nearer one: with 30, 25 and
    // 15 offered and 24 wanted, the distances 6, 1 and 9 select 25. With no rates listed it stays
    // 0 and the device's timing is left alone.
    double rate = rates.empty() ? 0 : rates.front();
    if (wanted.framesPerSecond > 0 && !rates.empty()) {
        for (double offered : rates) {
            if (std::fabs(offered - wanted.framesPerSecond) < std::fabs(rate - wanted.framesPerSecond))
                rate = offered;
        }
    }
    // The frame time is in units of 100 ns, so 30 frames a second becomes 333333.
    if (rate > 0)
        stream->setFrameTime(int(std::lround(10000000.0 / rate)));
    deviceControls = CaptureDevices::openControls(found);
    taken.fourcc = format.fourcc;
    taken.width = format.width;
    taken.height = format.height;
    taken.framesPerSecond = rate;
    lost = false;
    return true;
}

bool CaptureDeviceFrameSource::start(FrameSourceSink &target)
{
    if (!stream || lost)
        return false;
    // A second start while streaming succeeds without replacing the target.
    if (streamer)
        return true;
    if (!stream->startStreaming())
        return false;
    // Set before the streamer starts, so the first frame already finds its target.
    sink = &target;
    CaptureFrameSink &self = *this;
    streamer = std::make_unique<CaptureStreamer>(*stream, self, self);
    streamer->start();
    return true;
}

// Taken down in reverse of start: the streamer first, as it uses the stream, then streaming
// itself, and the target last. Each part is tested, so this also works on a source that is closed
// or was never started.
void CaptureDeviceFrameSource::stop()
{
    if (streamer) {
        streamer->stop();
        streamer.reset();
    }
    if (stream)
        stream->stopStreaming();
    sink = nullptr;
}

void CaptureDeviceFrameSource::close()
{
    stop();
    deviceControls.reset();
    stream.reset();
    taken = Format();
}

std::vector<FrameSource::Control> CaptureDeviceFrameSource::controls()
{
    std::vector<Control> found;
    // There are no controls until open has succeeded.
    if (!deviceControls)
        return found;
    for (const CaptureControls::Control &offered : deviceControls->list()) {
        Control control;
        control.id = offered.id;
        control.name = offered.name;
        control.minimum = offered.minimum;
        control.maximum = offered.maximum;
        control.step = offered.step;
        control.defaultValue = offered.defaultValue;
        control.readOnly = offered.readOnly;
        found.push_back(control);
    }
    return found;
}

bool CaptureDeviceFrameSource::setControl(uint32_t id, int32_t value)
{
    // The control layer returns 0 for success; a closed source gives false.
    return deviceControls && deviceControls->set(id, value) == 0;
}

bool CaptureDeviceFrameSource::control(uint32_t id, int32_t &value)
{
    return deviceControls && deviceControls->get(id, value) == 0;
}

void CaptureDeviceFrameSource::sampleArrived(const CaptureRawFrame &frame)
{
    // Loaded once, so the test and the call below see the same target.
    FrameSourceSink *target = sink;
    const int width = frame.format.width;
    const int height = frame.format.height;
    if (!target || width <= 0 || height <= 0)
        return;
    const size_t bytes = size_t(width) * size_t(height) * 3;
    // Both buffers grow together, so testing one is enough. They never shrink here, and a smaller
    // frame uses only their beginning.
    if (bottomUpBgr.size() < bytes) {
        bottomUpBgr.resize(bytes);
        rgb.resize(bytes);
    }
    // A damaged buffer is dropped: the previous frame stays on screen.
    if (!converter.toBottomUpBgr(frame, bottomUpBgr.data()))
        return;
    toTopDownRgb(bottomUpBgr.data(), rgb.data(), width, height);
    // The target sees a buffer that the next frame overwrites, so it has to copy what it keeps.
    target->frameArrived(rgb.data(), width, height);
}

void CaptureDeviceFrameSource::stillButtonPressed()
{
    if (FrameSourceSink *target = sink)
        target->stillButtonPressed();
}

void CaptureDeviceFrameSource::deviceGone()
{
    // Passes on only the first loss after an open; the flag also makes start refuse until open
    // clears it.
    if (lost.exchange(true))
        return;
    if (FrameSourceSink *target = sink)
        target->deviceLost();
}
