/*
 * Turns raw camera samples into frames in a sink and tells listeners how each delivery went. On
 * the acquisition thread a sample passes through sampleArrived, toDeviceFrame (upright pixels in
 * the streamed format) and deliver (optional filter, conversion to the sink's format, commit,
 * event). The caller opens a device and sets a sink before startLive; a format is optional, and
 * neither format nor sink can change while live. configLock guards the sink and filter pointers
 * and listenerLock the listener list; both are released before a filter or listener is called.
 */
#include "Platform/CameraLibrary/Grabber.h"

#include "Platform/CameraLibrary/CameraDevice.h"
#include "Platform/Capture/CaptureStream.h"
#include "Platform/Capture/CaptureStreamer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <linux/videodev2.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace CameraLib {

namespace {

// One hook shared by all grabbers, created empty on first use, which is why deliver tests it
// before calling it.
std::function<void(MemBuffer &)> &filledHook()
{
    static std::function<void(MemBuffer &)> hook;
    return hook;
}

// The names of the camera's own formats; others are not offered.
const char *nativeName(uint32_t fourcc)
{
    switch (fourcc) {
    case V4L2_PIX_FMT_MJPEG: return "MJPG";
    case V4L2_PIX_FMT_YUYV: return "YUY2";
    case V4L2_PIX_FMT_GREY: return "Y800";
    case V4L2_PIX_FMT_BGR24: return "RGB24";
    default: return nullptr;
    }
}

// The camera's format for "RGB24 (WxH)" and "RGB32 (WxH)": the one that reaches the full rate
// at that size first, then the uncompressed ones.
int preference(uint32_t fourcc)
{
    // The lower number wins in listFormats. Grey falls into the default, so it serves a colour
    // name only where the camera has nothing else at that size.
    switch (fourcc) {
    case V4L2_PIX_FMT_MJPEG: return 0;
    case V4L2_PIX_FMT_BGR24: return 1;
    case V4L2_PIX_FMT_YUYV: return 2;
    default: return 3;
    }
}

std::string sizeText(int width, int height)
{
    return " (" + std::to_string(width) + "x" + std::to_string(height) + ")";
}

int cvType(ColorFormat format)
{
    return format == ColorFormat::Y800 ? CV_8UC1 : format == ColorFormat::RGB32 ? CV_8UC4 : CV_8UC3;
}

// Converts between frame formats of the same size; the same format is a copy.
void convertFrame(const uint8_t *source, ColorFormat from, uint8_t *destination, ColorFormat to, int width, int height)
{
    // Both matrices wrap the caller's memory. Since the output already has the right size and
    // type, OpenCV writes into it instead of allocating. The const_cast is needed because cv::Mat
    // takes a plain pointer; the source is only read.
    const cv::Mat in(height, width, cvType(from), const_cast<uint8_t *>(source));
    cv::Mat out(height, width, cvType(to), destination);
    if (from == to) {
        in.copyTo(out);
        return;
    }
    // Indexed by the numeric values of ColorFormat, source first: Y800 to RGB24 is codes[0][2],
    // COLOR_GRAY2BGR. The diagonal is never reached, as equal formats returned above.
    static const int codes[3][3] = {
        // to Y800, RGB32, RGB24
        {-1, cv::COLOR_GRAY2BGRA, cv::COLOR_GRAY2BGR},   // from Y800
        {cv::COLOR_BGRA2GRAY, -1, cv::COLOR_BGRA2BGR},   // from RGB32
        {cv::COLOR_BGR2GRAY, cv::COLOR_BGR2BGRA, -1}};   // from RGB24
    cv::cvtColor(in, out, codes[int(from)][int(to)]);
}

} // namespace

void Grabber::setFilledBufferHookForTesting(std::function<void(MemBuffer &)> hook)
{
    filledHook() = std::move(hook);
}

Grabber::Grabber() = default;

Grabber::~Grabber()
{
    // Streaming has to end before the members are destroyed: the streamer refers to this object,
    // and the frame buffers, declared after it, would go first.
    closeDev();
}

// The previous camera is closed first, so a failed open leaves the grabber closed. The name
// changes only on success and outlives closeDev.
bool Grabber::openDev(const std::string &name)
{
    closeDev();
    device = CameraDevice::open(name);
    if (!device)
        return false;
    deviceName = name;
    lost = false;
    listFormats();
    return true;
}

bool Grabber::isDevValid() const
{
    return device && !lost && device->isValid();
}

bool Grabber::closeDev()
{
    // Stopping comes first because stopLive still needs the device's stream.
    stopLive();
    const bool wasOpen = bool(device);
    device.reset();
    formats.clear();
    chosenFormat = -1;
    return wasOpen;
}

// Lists the camera's own formats, then the converted names. With MJPEG and YUYV at 640x480 the
// result is MJPG, YUY2, RGB24 and RGB32 (640x480), the last two both streaming MJPEG.
void Grabber::listFormats()
{
    formats.clear();
    chosenFormat = -1;
    std::vector<VideoFormat> native;
    for (const CaptureFrameSize &size : device->stream().frameSizes()) {
        const char *name = nativeName(size.fourcc);
        if (!name)
            continue;
        // A range is offered by its two ends.
        const std::pair<int, int> ends[2] = {{size.minWidth, size.minHeight}, {size.maxWidth, size.maxHeight}};
        for (const auto &end : ends) {
            const std::string text = name + sizeText(end.first, end.second);
            // A fixed size has two equal ends, so its second end is caught here as a duplicate.
            const bool known = std::any_of(native.begin(), native.end(),
                                           [&](const VideoFormat &format) { return format.name == text; });
            if (!known && end.first > 0 && end.second > 0) {
                const ColorFormat frameFormat = size.fourcc == V4L2_PIX_FMT_GREY ? ColorFormat::Y800 : ColorFormat::RGB24;
                native.push_back({text, size.fourcc, end.first, end.second, frameFormat});
            }
        }
    }
    formats = native;
    for (const ColorFormat converted : {ColorFormat::RGB24, ColorFormat::RGB32}) {
        const char *prefix = converted == ColorFormat::RGB24 ? "RGB24" : "RGB32";
        std::vector<VideoFormat> added;
        for (const VideoFormat &format : native) {
            const std::string text = prefix + sizeText(format.width, format.height);
            auto same = std::find_if(added.begin(), added.end(), [&](const VideoFormat &f) { return f.name == text; });
            // A camera that streams BGR24 itself already owns the name "RGB24 (WxH)". The
            // converted twin is skipped, which keeps names unique and leaves that name on the
            // BGR24 stream even if MJPEG exists at the same size.
            const bool nativeName = std::any_of(native.begin(), native.end(),
                                                [&](const VideoFormat &f) { return f.name == text; });
            if (nativeName)
                continue;
            if (same == added.end()) {
                added.push_back({text, format.fourcc, format.width, format.height, converted});
            } else if (preference(format.fourcc) < preference(same->fourcc)) {
                same->fourcc = format.fourcc;
            }
        }
        formats.insert(formats.end(), added.begin(), added.end());
    }
}

std::vector<std::string> Grabber::getAvailableVideoFormats() const
{
    std::vector<std::string> names;
    for (const VideoFormat &format : formats)
        names.push_back(format.name);
    return names;
}

bool Grabber::setVideoFormat(const std::string &name)
{
    if (!device || live)
        return false;
    for (size_t i = 0; i < formats.size(); ++i) {
        if (formats[i].name == name) {
            // Set before applyFormat, which reads the format through this index. An unknown name
            // leaves the earlier choice in place.
            chosenFormat = int(i);
            return applyFormat();
        }
    }
    return false;
}

bool Grabber::applyFormat()
{
    const VideoFormat &format = formats[size_t(chosenFormat)];
    CapturePixelFormat wanted;
    wanted.fourcc = format.fourcc;
    wanted.width = format.width;
    wanted.height = format.height;
    CapturePixelFormat taken;
    if (!device->stream().trySetFormat(wanted, taken))
        return false;
    // The device may accept the call yet settle on something else, so a request for 640x480
    // answered with 640x360 counts as a failure.
    return taken.fourcc == wanted.fourcc && taken.width == wanted.width && taken.height == wanted.height;
}

std::string Grabber::getVideoFormat() const
{
    // Without a choice the device is asked for its current format. The result is empty when no
    // camera is open, the query fails or nativeName does not know the format.
    if (chosenFormat >= 0)
        return formats[size_t(chosenFormat)].name;
    CapturePixelFormat current;
    if (!device || !device->stream().currentFormat(current))
        return std::string();
    const char *name = nativeName(current.fourcc);
    return name ? name + sizeText(current.width, current.height) : std::string();
}

bool Grabber::setFPS(double rate)
{
    if (!device || !std::isfinite(rate) || rate <= 0)
        return false;
    framesPerSecond = rate;
    // The frame time is in units of 100 ns: 30 frames per second gives 333333.
    return device->stream().setFrameTime(int(std::lround(1.0e7 / rate)));
}

bool Grabber::setSinkType(std::shared_ptr<FrameHandlerSink> newSink)
{
    if (live)
        return false;
    // A null sink is stored too, and the false result then means that startLive will refuse.
    std::lock_guard<std::mutex> guard(configLock);
    sink = std::move(newSink);
    return bool(sink);
}

std::shared_ptr<FrameHandlerSink> Grabber::getSinkType() const
{
    std::lock_guard<std::mutex> guard(configLock);
    return sink;
}

// May be called while live. A frame already in deliver keeps using the pointer it copied, so the
// old filter must outlive that frame.
bool Grabber::setDeviceFrameFilters(FrameFilter *newFilter)
{
    std::lock_guard<std::mutex> guard(configLock);
    filter = newFilter;
    return true;
}

std::shared_ptr<VCDPropertyItems> Grabber::getAvailableVCDProperties() const
{
    return device ? device->properties() : nullptr;
}

// A listener has one entry, so it gets each event once: adding eFRAMEREADY (1) and later
// eDEVICELOST (2) leaves one entry with mask 3.
bool Grabber::addListener(GrabberListener *listener, int eventMask)
{
    if (!listener)
        return false;
    std::lock_guard<std::mutex> guard(listenerLock);
    for (ListenerEntry &entry : listeners) {
        if (entry.listener == listener) {
            entry.mask |= eventMask;
            return true;
        }
    }
    listeners.push_back({listener, eventMask});
    return true;
}

// Does not wait for running calls, so a listener may remove itself from its own callback. Before
// destroying a listener, wait until isListenerRegistered returns false.
bool Grabber::removeListener(GrabberListener *listener, int eventMask)
{
    std::lock_guard<std::mutex> guard(listenerLock);
    for (auto entry = listeners.begin(); entry != listeners.end(); ++entry) {
        if (entry->listener != listener)
            continue;
        entry->mask &= ~eventMask;
        // An entry without events goes once no call runs; until then it counts as registered.
        if (entry->mask == 0 && callsRunning == 0)
            listeners.erase(entry);
        return true;
    }
    return false;
}

bool Grabber::isListenerRegistered(GrabberListener *listener) const
{
    std::lock_guard<std::mutex> guard(listenerLock);
    return std::any_of(listeners.begin(), listeners.end(),
                       [listener](const ListenerEntry &entry) { return entry.listener == listener; });
}

template<typename Call>
void Grabber::notify(int event, Call call)
{
    // The calls run on a copy without the lock, so listeners can add or remove entries from a
    // callback. Raising callsRunning in the same locked block as the copy keeps removeListener
    // from erasing an entry that is about to be called.
    std::vector<GrabberListener *> called;
    {
        std::lock_guard<std::mutex> guard(listenerLock);
        for (const ListenerEntry &entry : listeners) {
            if (entry.mask & event)
                called.push_back(entry.listener);
        }
        ++callsRunning;
    }
    for (GrabberListener *listener : called)
        call(*listener);
    std::lock_guard<std::mutex> guard(listenerLock);
    if (--callsRunning == 0) {
        listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                       [](const ListenerEntry &entry) { return entry.mask == 0; }),
                        listeners.end());
    }
}

bool Grabber::startLive(bool showVideoWindow)
{
    if (showVideoWindow || !device || lost)
        return false;
    if (live)
        return true;
    {
        std::lock_guard<std::mutex> guard(configLock);
        if (!sink)
            return false;
    }
    streamedFrameFormat = chosenFormat >= 0 ? formats[size_t(chosenFormat)].frameFormat : ColorFormat::RGB24;
    // The rate is sent again because the format may have been applied after setFPS. Zero means
    // that no rate was set.
    if (framesPerSecond > 0)
        device->stream().setFrameTime(int(std::lround(1.0e7 / framesPerSecond)));
    if (!device->stream().startStreaming())
        return false;
    // Reset before the thread starts, so the first delivered frame is number 1.
    frameCount = 0;
    CaptureFrameSink &self = *this;
    streamer = std::make_unique<CaptureStreamer>(device->stream(), self, self);
    live = true;
    streamer->start();
    return true;
}

bool Grabber::stopLive()
{
    if (!streamer)
        return false;
    // The streamer goes before the stream it uses. Clearing live last keeps format and sink
    // changes refused until streaming has ended.
    streamer->stop();
    streamer.reset();
    device->stream().stopStreaming();
    live = false;
    return true;
}

// ------------------------------------------------------------------ acquisition thread

bool Grabber::toDeviceFrame(const CaptureRawFrame &raw, FrameType &type)
{
    const int width = raw.format.width;
    const int height = raw.format.height;
    // Such samples are skipped silently, without a frameDropped event, as are those the converter
    // refuses.
    if (raw.bytesUsed == 0 || width <= 0 || height <= 0)
        return false;
    // Every camera format passes through three-byte BGR first, even grey: 640x480 needs 921600
    // bytes here.
    bottomUp.resize(size_t(width) * size_t(height) * 3);
    if (!converter.toBottomUpBgr(raw, bottomUp.data()))
        return false;
    type = {streamedFrameFormat, width, height};
    deviceFrame.resize(type.bufferSize());
    const cv::Mat converted(height, width, CV_8UC3, bottomUp.data());
    cv::Mat upright(height, width, cvType(type.format), deviceFrame.data());
    if (type.format == ColorFormat::RGB24) {
        cv::flip(converted, upright, 0);
    } else {
        cv::cvtColor(converted, upright, type.format == ColorFormat::Y800 ? cv::COLOR_BGR2GRAY : cv::COLOR_BGR2BGRA);
        // The colour conversion kept the rows bottom-up; flip code 0 reverses their order, giving
        // the top-down rows FrameType promises.
        cv::flip(upright, upright, 0);
    }
    return true;
}

void Grabber::sampleArrived(const CaptureRawFrame &raw)
{
    FrameType type;
    if (toDeviceFrame(raw, type))
        deliver(type);
}

void Grabber::deliver(const FrameType &type)
{
    std::shared_ptr<FrameHandlerSink> target;
    FrameFilter *frameFilter = nullptr;
    {
        std::lock_guard<std::mutex> guard(configLock);
        target = sink;
        frameFilter = filter;
    }
    if (!target)
        return;
    std::shared_ptr<MemBuffer> buffer = target->takeFreeBuffer();
    if (!buffer) {
        notify(GrabberListener::eFRAMEDROPPED, [this](GrabberListener &listener) { listener.frameDropped(*this); });
        return;
    }
    // Sized with the sink's own pixel format, which may differ from type.format.
    uint8_t *pixels = buffer->prepare(type.width, type.height);
    const uint8_t *result = deviceFrame.data();
    if (frameFilter && frameFilter->accepts(type.format)) {
        // The filter writes straight into the sink when their formats agree.
        const bool direct = type.format == target->colorFormat();
        if (!direct)
            filtered.resize(type.bufferSize());
        FrameData source{type, deviceFrame.data()};
        FrameData destination{type, direct ? pixels : filtered.data()};
        if (!frameFilter->transform(source, destination)) {
            // Committing null ends the reservation without making the partly written buffer the
            // newest.
            target->commit(nullptr);
            notify(GrabberListener::eFRAMEDROPPED, [this](GrabberListener &listener) { listener.frameDropped(*this); });
            return;
        }
        // Null means that the pixels are already in the sink buffer. With RGB24 frames and a Y800
        // sink the filter fills the intermediate buffer instead, and convertFrame then makes it
        // grey.
        result = direct ? nullptr : filtered.data();
    }
    if (result)
        convertFrame(result, type.format, pixels, target->colorFormat(), type.width, type.height);
    if (filledHook())
        filledHook()(*buffer);
    // Committed before the event, so a listener that asks the sink for its newest buffer gets this
    // frame. Dropped frames do not advance the number.
    target->commit(buffer);
    const unsigned long number = ++frameCount;
    notify(GrabberListener::eFRAMEREADY, [this, &buffer, number](GrabberListener &listener) {
        listener.frameReady(*this, buffer, number);
    });
}

void Grabber::stillButtonPressed()
{
    if (device)
        device->buttonPressed();
}

void Grabber::deviceGone()
{
    // The exchange lets one event through however often the loss is reported, until openDev clears
    // the flag. live stays set, so stopLive or closeDev must still end the streaming.
    if (lost.exchange(true))
        return;
    notify(GrabberListener::eDEVICELOST, [this](GrabberListener &listener) { listener.deviceLost(*this); });
}

} // namespace CameraLib
