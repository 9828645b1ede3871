/*
 * Lists the inputs of V4L2 capture nodes as channels and delivers their frames in the card's
 * format. listChannels questions each node through a short-lived handle; the stream itself is
 * opened by the first renderFrame and kept under the channel's key until channelClosed counts the
 * last handle out. A streaming thread leaves the newest picture in InputStream, where renderFrame
 * waits for it, scales it and encodes it. One lock guards the table of open channels, another the
 * conversion buffers, and the streaming thread takes neither of them.
 */
#include "Platform/CaptureCard/V4l2CaptureCardSource.h"

#include "Platform/CaptureCard/CaptureCardRecords.h"
#include "Platform/Capture/CaptureFrameSink.h"
#include "Platform/Capture/CaptureStreamer.h"
#include "Platform/Capture/FrameConverter.h"
#include "Platform/Capture/V4l2CaptureStream.h"
#include "Platform/Capture/V4l2Device.h"

#include <chrono>
#include <condition_variable>
#include <cstring>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

using namespace CaptureCardLayer;

namespace {

// What the conversions of the layer's frames can be asked for.
const std::vector<uint32_t> cardFormats = {MWFOURCC_YUY2, MWFOURCC_NV12, MWFOURCC_I420,
                                           MWFOURCC_RGB24, MWFOURCC_BGR24, MWFOURCC_BGRA};

std::string inputName(const v4l2_input &input)
{
    // The name is a fixed-size array that need not end in a zero, so the length is bounded by the
    // array.
    const char *text = reinterpret_cast<const char *>(input.name);
    return std::string(text, strnlen(text, sizeof input.name));
}

} // namespace

// One input of a node, streaming: the newest frame as top-down RGB.
class V4l2CaptureCardSource::InputStream : private CaptureFrameSink
{
public:
    InputStream(std::unique_ptr<CaptureStream> stream) : stream(std::move(stream))
    {
        // The sink base is private, so the conversion has to happen inside the class; make_unique
        // could not do it.
        CaptureFrameSink &self = *this;
        streamer = std::make_unique<CaptureStreamer>(*this->stream, self, self);
        // Started last, when every member exists, because frames may arrive on the other thread
        // from here on.
        streamer->start();
    }
    ~InputStream() override
    {
        // Stopped here and not left to the members' destructors: lock, arrived and newest are
        // declared after streamer and would be destroyed before it, while its thread may still use
        // them.
        streamer->stop();
        stream->stopStreaming();
    }

    // Waits up to waitMs for a first frame; false while none came or the device is gone.
    template <typename Use>
    bool withNewest(int waitMs, Use use)
    {
        std::unique_lock<std::mutex> guard(lock);
        // The predicate is checked before waiting, so once a first frame is there the call returns
        // at once, with the same picture again if no newer one came.
        arrived.wait_for(guard, std::chrono::milliseconds(waitMs), [this] { return width > 0 || gone; });
        if (width <= 0 || gone)
            return false;
        // Runs under the lock, so the streaming thread cannot overwrite the picture while it is
        // read. The pointer must not be kept after use returns.
        use(newest.data(), width, height);
        return true;
    }

private:
    void sampleArrived(const CaptureRawFrame &frame) override
    {
        const int w = frame.format.width;
        const int h = frame.format.height;
        const size_t bytes = size_t(w) * size_t(h) * 3;
        if (bottomUp.size() < bytes)
            bottomUp.resize(bytes);
        // Converts into a buffer of the streaming thread's own, before the lock is taken, so a
        // reader is not held up and a failed conversion leaves newest untouched.
        if (w <= 0 || h <= 0 || !converter.toBottomUpBgr(frame, bottomUp.data()))
            return;  // a damaged frame: the previous one stays the newest
        std::lock_guard<std::mutex> guard(lock);
        newest.resize(bytes);
        cv::Mat source(h, w, CV_8UC3, bottomUp.data());
        cv::Mat target(h, w, CV_8UC3, newest.data());
        // Flipping around the horizontal axis makes the bottom-up picture top-down; the colour
        // swap then works in place.
        cv::flip(source, target, 0);
        cv::cvtColor(target, target, cv::COLOR_BGR2RGB);
        // Set under the same lock as the pixels: a width above 0 tells withNewest that newest
        // holds a whole picture of this size.
        width = w;
        height = h;
        arrived.notify_all();
    }
    void stillButtonPressed() override {} // a capture card has no snapshot button
    void deviceGone() override
    {
        std::lock_guard<std::mutex> guard(lock);
        gone = true;
        // Wakes a waiting reader at once, so it does not sit out its full wait for a device that
        // has left.
        arrived.notify_all();
    }

    std::unique_ptr<CaptureStream> stream;
    std::unique_ptr<CaptureStreamer> streamer;
    FrameConverter converter;  // streaming thread
    std::vector<uint8_t> bottomUp;
    // Guards newest, width, height and gone.
    std::mutex lock;
    std::condition_variable arrived;
    std::vector<uint8_t> newest;
    int width = 0;
    int height = 0;
    bool gone = false;
};

V4l2CaptureCardSource::V4l2CaptureCardSource() = default;

V4l2CaptureCardSource::~V4l2CaptureCardSource() = default;

std::optional<uint16_t> V4l2CaptureCardSource::familyOf(const std::string &friendlyName)
{
    // A case-sensitive search anywhere in the name; the first family that matches wins.
    if (friendlyName.find("Pro Capture") != std::string::npos)
        return MW_FAMILY_ID_PRO_CAPTURE;
    if (friendlyName.find("Eco Capture") != std::string::npos)
        return MW_FAMILY_ID_ECO_CAPTURE;
    if (friendlyName.find("USB Capture") != std::string::npos)
        return MW_FAMILY_ID_USB_CAPTURE;
    return std::nullopt;
}

int V4l2CaptureCardSource::signalStateOf(uint32_t status)
{
    // Tested before the lock bits, so an input reporting both no signal and no horizontal lock
    // counts as NONE. A status of 0 is LOCKED.
    if (status & (V4L2_IN_ST_NO_POWER | V4L2_IN_ST_NO_SIGNAL))
        return MWCAP_VIDEO_SIGNAL_NONE;
    if (status & (V4L2_IN_ST_NO_SYNC | V4L2_IN_ST_NO_H_LOCK | V4L2_IN_ST_NO_V_LOCK | V4L2_IN_ST_NO_STD_LOCK))
        return MWCAP_VIDEO_SIGNAL_LOCKING;
    return MWCAP_VIDEO_SIGNAL_LOCKED;
}

std::string V4l2CaptureCardSource::keyOf(const CaptureCardChannelDescription &channel)
{
    // Input 1 of /dev/video0 becomes "/dev/video0#1", so inputs of one node have separate entries
    // and streams.
    return channel.nodePath + "#" + std::to_string(channel.input);
}

std::vector<CaptureCardChannelDescription> V4l2CaptureCardSource::listChannels()
{
    std::vector<CaptureCardChannelDescription> channels;
    const std::shared_ptr<V4l2Device> device = V4l2Device::current();
    for (const CaptureDeviceInfo &node : V4l2CaptureStream::listDevices()) {
        const std::optional<uint16_t> family = familyOf(node.friendlyName);
        if (!family)
            continue;
        // Inputs and format through a handle of their own: the node may be streaming.
        const int fd = device->open(node.path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        v4l2_format format;
        std::memset(&format, 0, sizeof format);
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // Remembered because the size below is only meaningful when the node answered; otherwise
        // its channels are listed as UNSUPPORTED.
        const bool sized = device->retryingIoctl(fd, VIDIOC_G_FMT, &format) == 0;
        v4l2_streamparm parameters;
        std::memset(&parameters, 0, sizeof parameters);
        parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        int fps = 30;
        // The node gives the time per frame, so the fraction is turned over: 1/60 becomes 60, and
        // 1001/30000 becomes 29 by whole-number division. Without a usable answer 30 stays.
        if (device->retryingIoctl(fd, VIDIOC_G_PARM, &parameters) == 0
            && parameters.parm.capture.timeperframe.numerator > 0)
            fps = int(parameters.parm.capture.timeperframe.denominator / parameters.parm.capture.timeperframe.numerator);
        std::vector<v4l2_input> inputs;
        // The node refuses the first index past its last input, which ends the list; 16 bounds it
        // in any case.
        for (uint32_t index = 0; index < 16; ++index) {
            v4l2_input input;
            std::memset(&input, 0, sizeof input);
            input.index = index;
            if (device->retryingIoctl(fd, VIDIOC_ENUMINPUT, &input) != 0)
                break;
            inputs.push_back(input);
        }
        device->close(fd);
        for (const v4l2_input &input : inputs) {
            CaptureCardChannelDescription channel;
            channel.deviceName = node.friendlyName;
            channel.productName = inputs.size() == 1 ? node.friendlyName : node.friendlyName + " - " + inputName(input);
            // Leaves one byte of the record's name field for the closing zero.
            if (channel.productName.size() >= size_t(productNameBytes))
                channel.productName.resize(size_t(productNameBytes) - 1);
            channel.family = *family;
            channel.colorFormats = cardFormats;
            channel.signalState = sized ? signalStateOf(input.status) : MWCAP_VIDEO_SIGNAL_UNSUPPORTED;
            channel.width = int(format.fmt.pix.width);
            channel.height = int(format.fmt.pix.height);
            // A rate below one frame per second, such as 2/1 seconds per frame, divides to 0 and
            // is raised to 1.
            channel.fps = std::max(1, fps);
            channel.nodePath = node.path;
            channel.input = int(input.index);
            channels.push_back(channel);
        }
    }
    return channels;
}

void V4l2CaptureCardSource::channelOpened(const CaptureCardChannelDescription &channel)
{
    std::lock_guard<std::mutex> guard(lock);
    // Only counts the handle, creating the entry if needed; the node is not touched until a frame
    // is asked for.
    ++open[keyOf(channel)].handles;
}

void V4l2CaptureCardSource::channelClosed(const CaptureCardChannelDescription &channel)
{
    // Declared outside the guarded block so that it outlives the guard: joining a thread under the
    // lock would stall the calls for other channels.
    std::shared_ptr<InputStream> ending;
    {
        std::lock_guard<std::mutex> guard(lock);
        const auto found = open.find(keyOf(channel));
        if (found == open.end())
            return;
        // With two handles open, the first close leaves 1 and the stream goes on.
        if (--found->second.handles > 0)
            return;
        ending = std::move(found->second.stream);
        open.erase(found);
    }
    // ending joins its streaming thread here, outside the lock
}

bool V4l2CaptureCardSource::renderFrame(const CaptureCardChannelDescription &channel, uint64_t,
                                        const CaptureCardFrameLayout &layout, uint8_t *destination)
{
    const uint32_t fourcc = SyntheticCaptureCardSource::layerFourcc(layout.fourcc);
    if (fourcc == 0 || layout.width <= 0 || layout.height <= 0 || !destination)
        return false;
    std::shared_ptr<InputStream> stream;
    {
        std::lock_guard<std::mutex> guard(lock);
        Open &entry = open[keyOf(channel)];
        // An entry gets its stream only after every step below succeeded, so after a failure the
        // next frame tries again from the start.
        if (!entry.stream) {
            std::unique_ptr<CaptureStream> opened = V4l2CaptureStream::open(channel.nodePath);
            if (!opened || !opened->selectInput(channel.input))
                return false;
            CapturePixelFormat current;
            CapturePixelFormat taken;
            if (!opened->currentFormat(current))
                return false;
            // The card's own scaler: the size asked for when the node has it.
            CapturePixelFormat wanted = current;
            // Only the size is changed, the node's pixel format stays. What the node really took
            // is not looked at, since each frame brings its own size and is scaled below.
            wanted.width = layout.width;
            wanted.height = layout.height;
            if (!opened->trySetFormat(wanted, taken) || !opened->startStreaming())
                return false;
            entry.stream = std::make_shared<InputStream>(std::move(opened));
        }
        // A reference of its own keeps the stream alive if the channel is closed during the wait,
        // and lets the lock go before that wait.
        stream = entry.stream;
    }
    // generator, scaled and encoded are shared by all channels, so this is held until the frame is
    // copied out.
    std::lock_guard<std::mutex> renderGuard(renderLock);
    const CapturePixelFormat format = SyntheticFrameGenerator::describe(fourcc, layout.width, layout.height, 0);
    // After a second without a first frame, or with the device gone, this gives false and
    // destination is untouched.
    return stream->withNewest(1000, [&](const uint8_t *rgb, int width, int height) {
        if (generator.format().fourcc != format.fourcc || generator.format().width != format.width
            || generator.format().height != format.height)
            generator.setFormat(format);
        const uint8_t *picture = rgb;
        if (width != layout.width || height != layout.height) {
            scaled.resize(size_t(layout.width) * size_t(layout.height) * 3);
            // The target already has the right size and type, so OpenCV writes into scaled and
            // does not allocate. The const_cast is for Mat's constructor; the source is only read.
            cv::resize(cv::Mat(height, width, CV_8UC3, const_cast<uint8_t *>(rgb)),
                       cv::Mat(layout.height, layout.width, CV_8UC3, scaled.data()),
                       cv::Size(layout.width, layout.height), 0, 0, cv::INTER_AREA);
            picture = scaled.data();
        }
        generator.encodePicture(picture, layout.mirror, layout.bottomUp, encoded);
        // The 4:2:0 formats add half as many rows for colour: 1080 lines make 1620 rows.
        const int rows = fourcc == V4L2_PIX_FMT_NV12 || fourcc == V4L2_PIX_FMT_YUV420 ? layout.height * 3 / 2
                                                                                       : layout.height;
        const size_t line = size_t(format.bytesPerLine);
        // Never less than a row's bytes, so rows cannot overlap in destination.
        const size_t stride = size_t(std::max(layout.stride, format.bytesPerLine));
        // The second condition ends the copy before a row would reach past the encoded data.
        for (int row = 0; row < rows && (size_t(row) + 1) * line <= encoded.size(); ++row)
            std::memcpy(destination + size_t(row) * stride, encoded.data() + size_t(row) * line, line);
    });
}
