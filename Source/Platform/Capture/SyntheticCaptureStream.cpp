/*
 * Plays a capture device from a description: it negotiates formats like a driver, renders frames
 * at the described rate and can freeze, disconnect, shorten or corrupt them at given frame
 * numbers. startStreaming() resets the count, next() waits for the due time and renders into the
 * one buffer, and requeue() must release that buffer before another frame comes. What happens is
 * noted in the registry under the variable key and the device's position. Waits go through
 * waitUntil(), which interrupt() can end from another thread.
 */
#include "Platform/Capture/SyntheticCaptureStream.h"

#include "Platform/Capture/SyntheticCaptureControls.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include <linux/videodev2.h>

namespace {

// Clamps to the range, then rounds to the nearer step counted from the minimum; a tie goes down.
// With 160 to 1920 in steps of 16, 650 lies between 640 and 656 and becomes 656.
int nearestOnGrid(int value, int minimum, int maximum, int step)
{
    if (value <= minimum)
        return minimum;
    if (value >= maximum)
        return maximum;
    // Without a usable step only the two ends can be chosen, and the division below is avoided.
    if (step <= 0)
        return (value - minimum) <= (maximum - value) ? minimum : maximum;
    const int below = minimum + (value - minimum) / step * step;
    const int above = std::min(maximum, below + step);
    return (value - below) <= (above - value) ? below : above;
}

} // namespace

SyntheticCaptureStream::SyntheticCaptureStream(const SyntheticDevice &description, const std::string &variableKey)
    : description(description), variableKey(variableKey)
{
    format = SyntheticFrameGenerator::describe(description.initialFormat.fourcc, description.initialFormat.width,
                                               description.initialFormat.height, description.rowPadding);
}

bool SyntheticCaptureStream::currentFormat(CapturePixelFormat &current)
{
    current = format;
    return !gone;
}

// Compares candidates by the sum of the width and height differences; the first of equals wins.
// For 800x600, 640x480 is 160 + 120 = 280 away and 1280x720 is 480 + 120 = 600, so 640x480 is
// taken. If no entry has this pixel format, the size stays as asked.
void SyntheticCaptureStream::nearestSize(uint32_t fourcc, int &width, int &height) const
{
    long bestDistance = -1;
    int bestWidth = width;
    int bestHeight = height;
    for (const CaptureFrameSize &size : description.formats) {
        if (size.fourcc != fourcc)
            continue;
        const int w = nearestOnGrid(width, size.minWidth, size.maxWidth, size.stepWidth);
        const int h = nearestOnGrid(height, size.minHeight, size.maxHeight, size.stepHeight);
        const long distance = std::labs(long(w) - width) + std::labs(long(h) - height);
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            bestWidth = w;
            bestHeight = h;
        }
    }
    width = bestWidth;
    height = bestHeight;
}

// True means only that the stream settled on a format, which may differ in pixel format and size,
// so callers must look at taken. It fails while streaming, because the generator got its format at
// the start.
bool SyntheticCaptureStream::trySetFormat(const CapturePixelFormat &wanted, CapturePixelFormat &taken)
{
    if (gone || streaming)
        return false;
    // An unknown pixel format falls back to the current one, and the size is then matched against
    // that.
    const uint32_t fourcc = description.offersFormat(wanted.fourcc) ? wanted.fourcc : format.fourcc;
    int width = wanted.width;
    int height = wanted.height;
    if (refusesSize(width, height)) {
        // Listed, yet not taken: the driver keeps the size it has.
        width = format.width;
        height = format.height;
    } else if (!description.offersSize(fourcc, width, height)) {
        nearestSize(fourcc, width, height);
    }
    format = SyntheticFrameGenerator::describe(fourcc, width, height, description.rowPadding);
    taken = format;
    return true;
}

// The key holds sizes separated by slashes, such as "640x480/800x600". Entries are compared whole,
// so 640x480 does not match 1640x480.
bool SyntheticCaptureStream::refusesSize(int width, int height) const
{
    const auto refused = description.otherKeys.find("refuse");
    if (refused == description.otherKeys.end())
        return false;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::string::size_type start = 0;
    while (start <= refused->second.size()) {
        // Clamping a failed search to the text's length handles the last entry; start then moves
        // past the end and the loop stops.
        const std::string::size_type end = std::min(refused->second.find('/', start), refused->second.size());
        if (refused->second.compare(start, end - start, size) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// The wanted time is only noted in the registry; next() keeps its pace from the description.
bool SyntheticCaptureStream::setFrameTime(int frameTime100ns)
{
    SyntheticDeviceRegistry::instance().noteFrameTime(variableKey, description.position, frameTime100ns);
    return !gone;
}

std::vector<double> SyntheticCaptureStream::frameRates(uint32_t, int, int)
{
    return {double(description.fps)};
}

std::vector<CaptureFrameSize> SyntheticCaptureStream::frameSizes()
{
    return description.formats;
}

std::vector<CaptureInput> SyntheticCaptureStream::inputs()
{
    return description.inputs;
}

bool SyntheticCaptureStream::selectInput(int index)
{
    if (index < 0 || size_t(index) >= description.inputs.size())
        return false;
    SyntheticDeviceRegistry::instance().noteInput(variableKey, description.position, description.inputs[size_t(index)].name);
    return true;
}

bool SyntheticCaptureStream::hasStillButton()
{
    return description.hasStillButton;
}

bool SyntheticCaptureStream::startStreaming()
{
    if (gone)
        return false;
    generator.setFormat(format);
    // Frame numbers begin again with each start, and so do the freeze, disconnect and damage
    // points counted from them.
    frameNumber = 0;
    streaming = true;
    // Due at once, so the first frame comes without a wait.
    nextFrameDue = std::chrono::steady_clock::now();
    SyntheticDeviceRegistry::instance().noteSetUp(variableKey, description.position);
    return true;
}

// A negative value means never. With 5, frames 1 to 5 are delivered and later calls time out.
bool SyntheticCaptureStream::frozen() const
{
    return description.freezeAfter >= 0 && frameNumber >= uint32_t(description.freezeAfter);
}

void SyntheticCaptureStream::makeGarbage()
{
    // A start-of-image marker and then noise without a single marker byte: no decoder
    // can take it for a picture.
    std::mt19937 noise(frameNumber);
    const size_t size = std::max<size_t>(4096, buffer.size() / 2);
    buffer.resize(size);
    // The remainder by 0xff runs from 0 to 254, so 0xff cannot occur. Seeding with the frame
    // number makes the same frame carry the same noise in each run.
    for (uint8_t &byte : buffer)
        byte = uint8_t(noise() % 0xff);
    buffer[0] = 0xff;
    buffer[1] = 0xd8;
}

CaptureStream::Event SyntheticCaptureStream::next(int timeoutMs)
{
    Event event;
    if (gone) {
        event.kind = Event::Gone;
        return event;
    }
    const auto timeout = std::chrono::milliseconds(std::max(0, timeoutMs));
    // Nothing can be delivered in these states, so the wait runs its time as on a silent device.
    // Freezing is tested before disconnecting: a stream that freezes at or before its disconnect
    // count goes on timing out.
    if (!streaming || bufferOut || frozen()) {
        waitUntil(std::chrono::steady_clock::now() + timeout);
        return event;
    }
    if (description.disconnectAfter >= 0 && frameNumber >= uint32_t(description.disconnectAfter)) {
        gone = true;
        SyntheticDeviceRegistry::instance().markGone(variableKey, description.position);
        event.kind = Event::Gone;
        return event;
    }
    const auto now = std::chrono::steady_clock::now();
    // The due time is left alone, so later calls go on waiting for the same frame.
    if (nextFrameDue > now + timeout) {
        waitUntil(now + timeout);
        return event;
    }
    // An interrupted wait returns a Timeout event before the count moves, so no frame number is
    // lost.
    if (!waitUntil(nextFrameDue))
        return event;
    // The next due time follows from the last one, which keeps the pace even; after a late call it
    // follows from now, so missed frames are not sent in a burst. At 30 frames a second the step
    // is 33333 microseconds.
    nextFrameDue = std::max(nextFrameDue, now) + std::chrono::microseconds(1000000 / description.fps);

    ++frameNumber;
    generator.render(frameNumber, buffer, SyntheticCaptureControls::brightnessShift(description, variableKey));
    const bool jpeg = format.fourcc == V4L2_PIX_FMT_MJPEG || format.fourcc == V4L2_PIX_FMT_JPEG;
    // Counting starts at 1, so a value of 3 damages frames 3, 6 and 9. Formats other than JPEG are
    // left alone.
    if (jpeg && description.corruptEvery > 0 && frameNumber % uint32_t(description.corruptEvery) == 0)
        makeGarbage();
    size_t used = buffer.size();
    // Only the reported length is halved; the buffer itself stays whole.
    if (description.shortEvery > 0 && frameNumber % uint32_t(description.shortEvery) == 0)
        used /= 2;

    SyntheticDeviceRegistry &registry = SyntheticDeviceRegistry::instance();
    // Gone for the listing as soon as its last frame exists; the stream fails on the next dequeue.
    if (description.disconnectAfter >= 0 && frameNumber >= uint32_t(description.disconnectAfter))
        registry.markGone(variableKey, description.position);
    registry.noteFrame(variableKey, description.position);
    // The press travels in the same event as the frame with that number.
    if (std::find(description.stillAfterFrames.begin(), description.stillAfterFrames.end(), int(frameNumber))
        != description.stillAfterFrames.end()) {
        event.stillPresses = 1;
        registry.notePress(variableKey, description.position);
    }
    event.kind = Event::Frame;
    event.frame.data = buffer.data();
    event.frame.bytesUsed = used;
    event.frame.format = format;
    event.frame.bufferIndex = 0;
    // Until requeue() clears this, next() renders nothing, because it would overwrite the picture
    // the receiver is still reading.
    bufferOut = true;
    return event;
}

// Returns false when interrupted. The flag is remembered, so an interrupt that comes before the
// wait still ends it, and it is cleared here, so it ends one wait only.
bool SyntheticCaptureStream::waitUntil(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock<std::mutex> lock(wakeLock);
    wake.wait_until(lock, deadline, [this] { return interrupted; });
    const bool woken = interrupted;
    interrupted = false;
    return !woken;
}

void SyntheticCaptureStream::interrupt()
{
    {
        // Setting the flag under the lock keeps it from slipping in between the waiter's test and
        // its sleep. The lock is released before the notify, so the woken thread need not wait for
        // it.
        const std::lock_guard<std::mutex> lock(wakeLock);
        interrupted = true;
    }
    wake.notify_all();
}

void SyntheticCaptureStream::requeue(const CaptureRawFrame &)
{
    bufferOut = false;
}

void SyntheticCaptureStream::stopStreaming()
{
    streaming = false;
    // A buffer still out at the stop is taken back, or the next start would time out for ever.
    bufferOut = false;
}
