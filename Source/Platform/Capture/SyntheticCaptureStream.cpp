#include "Platform/Capture/SyntheticCaptureStream.h"

#include "Platform/Capture/SyntheticDeviceRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <thread>

#include <linux/videodev2.h>

namespace {

int nearestOnGrid(int value, int minimum, int maximum, int step)
{
    if (value <= minimum)
        return minimum;
    if (value >= maximum)
        return maximum;
    if (step <= 0)
        return (value - minimum) <= (maximum - value) ? minimum : maximum;
    const int below = minimum + (value - minimum) / step * step;
    const int above = std::min(maximum, below + step);
    return (value - below) <= (above - value) ? below : above;
}

} // namespace

SyntheticCaptureStream::SyntheticCaptureStream(const SyntheticDeviceSpec &spec, const std::string &variableKey)
    : spec(spec), variableKey(variableKey)
{
    format = SyntheticFrameGenerator::describe(spec.initialFormat.fourcc, spec.initialFormat.width,
                                               spec.initialFormat.height, spec.rowPadding);
}

bool SyntheticCaptureStream::currentFormat(CapturePixelFormat &current)
{
    current = format;
    return !gone;
}

void SyntheticCaptureStream::nearestSize(uint32_t fourcc, int &width, int &height) const
{
    long bestDistance = -1;
    int bestWidth = width;
    int bestHeight = height;
    for (const CaptureFrameSize &size : spec.formats) {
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

bool SyntheticCaptureStream::trySetFormat(const CapturePixelFormat &wanted, CapturePixelFormat &taken)
{
    if (gone || streaming)
        return false;
    const uint32_t fourcc = spec.offersFormat(wanted.fourcc) ? wanted.fourcc : format.fourcc;
    int width = wanted.width;
    int height = wanted.height;
    if (!spec.offersSize(fourcc, width, height))
        nearestSize(fourcc, width, height);
    format = SyntheticFrameGenerator::describe(fourcc, width, height, spec.rowPadding);
    taken = format;
    return true;
}

bool SyntheticCaptureStream::setFrameTime(int frameTime100ns)
{
    SyntheticDeviceRegistry::instance().noteFrameTime(variableKey, spec.position, frameTime100ns);
    return !gone;
}

std::vector<CaptureFrameSize> SyntheticCaptureStream::frameSizes()
{
    return spec.formats;
}

std::vector<CaptureInput> SyntheticCaptureStream::inputs()
{
    return spec.inputs;
}

bool SyntheticCaptureStream::selectInput(int index)
{
    if (index < 0 || size_t(index) >= spec.inputs.size())
        return false;
    SyntheticDeviceRegistry::instance().noteInput(variableKey, spec.position, spec.inputs[size_t(index)].name);
    return true;
}

bool SyntheticCaptureStream::hasStillButton()
{
    return spec.hasStillButton;
}

bool SyntheticCaptureStream::startStreaming()
{
    if (gone)
        return false;
    generator.setFormat(format);
    frameNumber = 0;
    streaming = true;
    nextFrameDue = std::chrono::steady_clock::now();
    SyntheticDeviceRegistry::instance().noteSetUp(variableKey, spec.position);
    return true;
}

bool SyntheticCaptureStream::frozen() const
{
    return spec.freezeAfter >= 0 && frameNumber >= uint32_t(spec.freezeAfter);
}

void SyntheticCaptureStream::makeGarbage()
{
    // A start-of-image marker and then noise without a single marker byte: no decoder
    // can take it for a picture.
    std::mt19937 noise(frameNumber);
    const size_t size = std::max<size_t>(4096, buffer.size() / 2);
    buffer.resize(size);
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
    if (!streaming || bufferOut || frozen()) {
        std::this_thread::sleep_for(timeout);
        return event;
    }
    if (spec.disconnectAfter >= 0 && frameNumber >= uint32_t(spec.disconnectAfter)) {
        gone = true;
        SyntheticDeviceRegistry::instance().markGone(variableKey, spec.position);
        event.kind = Event::Gone;
        return event;
    }
    const auto now = std::chrono::steady_clock::now();
    if (nextFrameDue > now + timeout) {
        std::this_thread::sleep_for(timeout);
        return event;
    }
    std::this_thread::sleep_until(nextFrameDue);
    nextFrameDue = std::max(nextFrameDue, now) + std::chrono::microseconds(1000000 / spec.fps);

    ++frameNumber;
    generator.render(frameNumber, buffer);
    const bool jpeg = format.fourcc == V4L2_PIX_FMT_MJPEG || format.fourcc == V4L2_PIX_FMT_JPEG;
    if (jpeg && spec.corruptEvery > 0 && frameNumber % uint32_t(spec.corruptEvery) == 0)
        makeGarbage();
    size_t used = buffer.size();
    if (spec.shortEvery > 0 && frameNumber % uint32_t(spec.shortEvery) == 0)
        used /= 2;

    SyntheticDeviceRegistry &registry = SyntheticDeviceRegistry::instance();
    // Gone for the listing as soon as its last frame exists; the stream fails on the next dequeue.
    if (spec.disconnectAfter >= 0 && frameNumber >= uint32_t(spec.disconnectAfter))
        registry.markGone(variableKey, spec.position);
    registry.noteFrame(variableKey, spec.position);
    if (std::find(spec.stillAfterFrames.begin(), spec.stillAfterFrames.end(), int(frameNumber))
        != spec.stillAfterFrames.end()) {
        event.stillPresses = 1;
        registry.notePress(variableKey, spec.position);
    }
    event.kind = Event::Frame;
    event.frame.data = buffer.data();
    event.frame.bytesUsed = used;
    event.frame.format = format;
    event.frame.bufferIndex = 0;
    bufferOut = true;
    return event;
}

void SyntheticCaptureStream::requeue(const CaptureRawFrame &)
{
    bufferOut = false;
}

void SyntheticCaptureStream::stopStreaming()
{
    streaming = false;
    bufferOut = false;
}
