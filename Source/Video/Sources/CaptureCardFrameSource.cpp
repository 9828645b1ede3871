/*
 * Presents a capture card's input as a source of RGB pictures. Opening needs a locked input signal
 * and settles the picture size; starting sets the shared card object capturing and launches a
 * thread that polls it and passes frames to the sink. When no frame is waiting, that thread also
 * checks now and then whether the signal is still there and reports its loss. The running and lost
 * flags are atomic because both threads use them, and a lost source must be opened again before it
 * can start.
 */
#include "Video/Sources/CaptureCardFrameSource.h"

#include "Platform/CaptureCard/CaptureCardLibrary.h"
#include "Video/CardCapture/MagewellVideoCapture.h"
#include "Video/Sources/FrameSourceSink.h"

#include <chrono>
#include <cstring>

#include <linux/videodev2.h>

using namespace CaptureCardLayer;

namespace {

// The device list's name for this card differs from the product name the card reports, so signalOf
// swaps one for the other before comparing.
const QString proAlias = QStringLiteral("Video (00 Pro Capture HDMI 4K)");
const QString proProductName = QStringLiteral("Pro Capture HDMI 4K");
// 166829 units are 16.6829 ms, and 10000000 / 166829 gives about 59.94 frames a second.
constexpr double cardFrameDuration = 166829;  // 100-ns units

// The status is meaningful only when found is true; a colour format of 0 means none could be read.
struct ChannelSignal
{
    bool found = false;
    MWCAP_VIDEO_SIGNAL_STATUS status;
    uint32_t colorFormat = 0;
};

// The first channel with the right product name that can be opened decides the result, even if its
// status query then fails. Channels that fail earlier are passed over.
ChannelSignal signalOf(const QString &deviceName)
{
    ChannelSignal result;
    const QByteArray product = (deviceName == proAlias ? proProductName : deviceName).toUtf8();
    MWRefreshDevice();
    for (int index = 0; index < MWGetChannelCount(); ++index) {
        MWCAP_CHANNEL_INFO info;
        if (MWGetChannelInfoByIndex(index, &info) != MW_SUCCEEDED
            || product != QByteArray(info.szProductName, int(qstrnlen(info.szProductName, productNameBytes))))
            continue;
        char16_t path[devicePathUnits] = {};
        if (MWGetDevicePath(index, path) != MW_SUCCEEDED)
            continue;
        HCHANNEL channel = MWOpenChannelByPath(path);
        if (!channel)
            continue;
        result.found = MWGetVideoSignalStatus(channel, &result.status) == MW_SUCCEEDED;
        // The count goes in as the array's capacity and comes back as the number of formats; the
        // first one is used.
        uint32_t formats[16];
        int count = 16;
        if (MWGetVideoCaptureSupportColorFormat(channel, formats, &count) == MW_SUCCEEDED && count > 0)
            result.colorFormat = formats[0];
        MWCloseChannel(channel);
        return result;
    }
    return result;
}

} // namespace

CaptureCardFrameSource::CaptureCardFrameSource(MagewellVideoCapture &card, QString deviceName)
    : card(card), deviceName(std::move(deviceName))
{
}

CaptureCardFrameSource::~CaptureCardFrameSource()
{
    close();
}

// Offers at most one format, the size of the signal now on the input, and nothing unless that
// signal is locked.
std::vector<FrameSource::Format> CaptureCardFrameSource::formats()
{
    const ChannelSignal signal = signalOf(deviceName);
    if (!signal.found || signal.status.state != MWCAP_VIDEO_SIGNAL_LOCKED || signal.status.cx <= 0)
        return {};
    Format format;
    format.fourcc = signal.colorFormat;
    format.width = signal.status.cx;
    format.height = signal.status.cy;
    // The card captures at 59.94 frames a second whatever its input's rate, repeating frames.
    format.framesPerSecond = 10000000.0 / cardFrameDuration;
    return {format};
}

bool CaptureCardFrameSource::open(const Format &wanted)
{
    close();
    const std::vector<Format> offered = formats();
    if (offered.empty())
        return false;
    taken = offered.front();
    // The card scales to any size asked for.
    if (wanted.width > 0 && wanted.height > 0) {
        taken.width = wanted.width;
        taken.height = wanted.height;
    }
    opened = true;
    lost = false;
    return true;
}

bool CaptureCardFrameSource::start(FrameSourceSink &sink)
{
    if (!opened || lost)
        return false;
    // A repeated start reports success but keeps the sink given first.
    if (thread.joinable())
        return true;
    if (!card.StartCapturing(deviceName, taken.width, taken.height))
        return false;
    // Applies the stored settings, so values chosen before capturing began take effect too.
    card.SetFlip(flip != 0);
    card.SetMirror(mirror != 0);
    // Set before the thread exists; otherwise its loop could see false and end at once.
    running = true;
    thread = std::thread(&CaptureCardFrameSource::run, this, &sink);
    return true;
}

// The thread is joined before the card stops, so it no longer asks for frames by then. Call this
// from another thread than the one running the sink's callbacks, since a thread can't join itself.
void CaptureCardFrameSource::stop()
{
    running = false;
    if (thread.joinable())
        thread.join();
    card.StopCapturing();
}

void CaptureCardFrameSource::close()
{
    stop();
    opened = false;
    taken = Format();
}

// Looser than the test in formats: a signal that is present but not locked still counts, so an
// input changing its mode is not taken for a lost device.
bool CaptureCardFrameSource::channelPresent() const
{
    const ChannelSignal signal = signalOf(deviceName);
    return signal.found && signal.status.state != MWCAP_VIDEO_SIGNAL_NONE;
}

void CaptureCardFrameSource::run(FrameSourceSink *sink)
{
    // The size is read once and the buffer allocated to match, so taken must not change until the
    // thread is joined; close resets it only after stop.
    const int width = taken.width;
    const int height = taken.height;
    std::vector<uint8_t> frame(size_t(width) * size_t(height) * 3);
    auto checkedAt = std::chrono::steady_clock::now();
    while (running) {
        if (card.GetFrame(frame.data())) {
            sink->frameArrived(frame.data(), width, height);
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        // The check scans the card's channels and opens one, so it runs at most about every 100
        // ms, and only when no frame is waiting.
        if (now - checkedAt > std::chrono::milliseconds(100)) {
            checkedAt = now;
            if (!channelPresent()) {
                // Set before the callback, so a start made in response is already refused.
                lost = true;
                sink->deviceLost();
                return;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::vector<FrameSource::Control> CaptureCardFrameSource::controls()
{
    return {{V4L2_CID_VFLIP, "Vertical Flip", 0, 1, 1, 0}, {V4L2_CID_HFLIP, "Horizontal Flip", 0, 1, 1, 0}};
}

bool CaptureCardFrameSource::setControl(uint32_t id, int32_t value)
{
    if (value < 0 || value > 1)
        return false;
    if (id == V4L2_CID_VFLIP) {
        // Kept as well as passed on, because start applies the stored value again.
        flip = value;
        card.SetFlip(value != 0);
        return true;
    }
    if (id == V4L2_CID_HFLIP) {
        mirror = value;
        card.SetMirror(value != 0);
        return true;
    }
    return false;
}

bool CaptureCardFrameSource::control(uint32_t id, int32_t &value)
{
    if (id != V4L2_CID_VFLIP && id != V4L2_CID_HFLIP)
        return false;
    // Answers from the stored setting without asking the card.
    value = id == V4L2_CID_VFLIP ? flip : mirror;
    return true;
}
