/*
 * Puts flat, handle-based capture calls on top of CaptureCardChannel objects, with one
 * process-wide LayerState behind them. A caller refreshes the channel list, turns an index into a
 * path, opens that path and passes the handle on; calls that need a channel look it up with
 * channelOf and forward to it. The layer's mutex guards the list and the map of open channels and
 * is released before work is forwarded, so one busy channel does not hold up the others. Events
 * are separate heap objects that belong to the caller.
 */
#include "Platform/CaptureCard/CaptureCardLibrary.h"

#include "Platform/CaptureCard/CaptureCardChannel.h"
#include "Platform/CaptureCard/CaptureCardEvent.h"
#include "Platform/CaptureCard/CaptureCardSources.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace CaptureCardLayer {

namespace {

// The layer's process-wide part: the channel list of the latest refresh and the open channels.
struct LayerState
{
    // Guards instances, channels and open. source is set at construction and stays the same, so
    // MWRefreshDevice uses it without the lock.
    std::mutex mutex;
    int instances = 0;
    std::unique_ptr<CaptureCardSource> source = std::make_unique<CaptureCardSources>();
    std::vector<CaptureCardChannelDescription> channels;
    // Keyed by the channel's own address, which is also the handle given out. Declared after
    // source so that it is destroyed first: the channels are built on a reference to *source.
    std::map<HCHANNEL, std::unique_ptr<CaptureCardChannel>> open;
};

LayerState &state()
{
    // Built on the first call, by one thread even when several arrive at once, as C++ guarantees
    // for local statics.
    static LayerState layer;
    return layer;
}

// The path is a fixed prefix and the index in decimal, so it stands for a position in the latest
// list and not for a device: after a refresh that changes the order, the same path can open
// another channel. The text is ASCII, so widening it char by char gives valid UTF-16.
std::u16string pathOf(int index)
{
    const std::string text = "veridan-card:" + std::to_string(index);
    return std::u16string(text.begin(), text.end());
}

// The open channel behind a handle; the caller keeps it open while it uses it.
CaptureCardChannel *channelOf(HCHANNEL handle)
{
    LayerState &layer = state();
    std::lock_guard<std::mutex> lock(layer.mutex);
    const auto found = layer.open.find(handle);
    return found != layer.open.end() ? found->second.get() : nullptr;
}

// A handle of 0 becomes a null pointer; any other value must come from MWCreateEvent and not be
// closed yet.
CaptureCardEvent *eventOf(MWCAP_PTR event)
{
    return reinterpret_cast<CaptureCardEvent *>(event);
}

void fillInfo(const CaptureCardChannelDescription &channel, MWCAP_CHANNEL_INFO *info)
{
    *info = MWCAP_CHANNEL_INFO();
    info->wFamilyID = channel.family;
    // Copies at most 47 bytes into the 48-byte field. The record was zeroed above, so the last
    // byte stays 0 even when a longer name is cut.
    std::strncpy(info->szProductName, channel.productName.c_str(), productNameBytes - 1);
}

} // namespace

bool MWCaptureInitInstance()
{
    LayerState &layer = state();
    std::lock_guard<std::mutex> lock(layer.mutex);
    ++layer.instances;
    return true;
}

void MWCaptureExitInstance()
{
    LayerState &layer = state();
    std::lock_guard<std::mutex> lock(layer.mutex);
    // An exit without a matching init leaves the count at 0 instead of taking it below.
    layer.instances = std::max(0, layer.instances - 1);
}

MW_RESULT MWRefreshDevice()
{
    LayerState &layer = state();
    // Listing runs before the lock is taken, so other calls are not held up while the sources look
    // for channels. The finished list then replaces the old one in one step.
    std::vector<CaptureCardChannelDescription> channels = layer.source->listChannels();
    std::lock_guard<std::mutex> lock(layer.mutex);
    layer.channels = std::move(channels);
    return MW_SUCCEEDED;
}

int MWGetChannelCount()
{
    LayerState &layer = state();
    std::lock_guard<std::mutex> lock(layer.mutex);
    return int(layer.channels.size());
}

MW_RESULT MWGetChannelInfoByIndex(int index, MWCAP_CHANNEL_INFO *info)
{
    LayerState &layer = state();
    std::lock_guard<std::mutex> lock(layer.mutex);
    // The bounds check and the read share one lock, so a refresh cannot shrink the list between
    // them.
    if (!info || index < 0 || index >= int(layer.channels.size()))
        return MW_INVALID_PARAMS;
    fillInfo(layer.channels[size_t(index)], info);
    return MW_SUCCEEDED;
}

MW_RESULT MWGetDevicePath(int index, char16_t *path)
{
    // MWGetChannelCount takes the layer's mutex itself and std::mutex is not recursive, so the
    // lock must not be held here. None is needed later, as pathOf works from the index alone.
    if (!path || index < 0 || index >= MWGetChannelCount())
        return MW_INVALID_PARAMS;
    const std::u16string text = pathOf(index);
    // All 128 units are written, so the buffer must have room for them however short the text is.
    // At most 127 are copied, which leaves a terminating zero.
    std::fill(path, path + devicePathUnits, u'\0');
    std::copy(text.begin(), text.begin() + std::min<size_t>(text.size(), devicePathUnits - 1), path);
    return MW_SUCCEEDED;
}

HCHANNEL MWOpenChannelByPath(const char16_t *path)
{
    if (!path)
        return nullptr;
    // The search for the zero stops after 128 units, so a path that fills its buffer without a
    // terminator is not read past the end.
    const std::u16string wanted(path, std::find(path, path + devicePathUnits, u'\0'));
    LayerState &layer = state();
    std::lock_guard<std::mutex> lock(layer.mutex);
    for (size_t index = 0; index < layer.channels.size(); ++index) {
        if (pathOf(int(index)) != wanted)
            continue;
        // Opening one path twice gives two channels with two handles, each to be closed
        // separately.
        auto channel = std::make_unique<CaptureCardChannel>(*layer.source, layer.channels[index]);
        // Taken before the move below, which leaves channel null.
        HCHANNEL handle = channel.get();
        layer.open[handle] = std::move(channel);
        return handle;
    }
    return nullptr;
}

void MWCloseChannel(HCHANNEL handle)
{
    // Declared outside the block so that it outlives the lock guard. Destroyed under the lock, the
    // channel would make other layer calls wait for its threads to end, and could deadlock if one
    // of those threads was itself waiting for the lock.
    std::unique_ptr<CaptureCardChannel> closed;
    {
        LayerState &layer = state();
        std::lock_guard<std::mutex> lock(layer.mutex);
        const auto found = layer.open.find(handle);
        // A null, unknown or already closed handle is ignored.
        if (found == layer.open.end())
            return;
        closed = std::move(found->second);
        layer.open.erase(found);
    }
    // closed ends its threads here, outside the layer's lock
}

MW_RESULT MWGetChannelInfo(HCHANNEL handle, MWCAP_CHANNEL_INFO *info)
{
    CaptureCardChannel *channel = channelOf(handle);
    if (!channel || !info)
        return MW_INVALID_PARAMS;
    fillInfo(channel->description(), info);
    return MW_SUCCEEDED;
}

MW_RESULT MWGetVideoSignalStatus(HCHANNEL handle, MWCAP_VIDEO_SIGNAL_STATUS *status)
{
    CaptureCardChannel *channel = channelOf(handle);
    if (!channel || !status)
        return MW_INVALID_PARAMS;
    *status = channel->videoSignal();
    return MW_SUCCEEDED;
}

MW_RESULT MWGetAudioSignalStatus(HCHANNEL handle, MWCAP_AUDIO_SIGNAL_STATUS *status)
{
    CaptureCardChannel *channel = channelOf(handle);
    if (!channel || !status)
        return MW_INVALID_PARAMS;
    *status = channel->audioSignal();
    return MW_SUCCEEDED;
}

MW_RESULT MWGetVideoCaptureSupportColorFormat(HCHANNEL handle, uint32_t *formats, int *count)
{
    CaptureCardChannel *channel = channelOf(handle);
    if (!channel || !count)
        return MW_INVALID_PARAMS;
    const std::vector<uint32_t> &offered = channel->description().colorFormats;
    if (!formats) {
        *count = int(offered.size());
        return MW_SUCCEEDED;
    }
    // With two formats offered, a capacity of 5 writes 2 and a capacity of 1 writes 1. A negative
    // capacity counts as 0, which keeps the copy from getting a reversed range.
    const int written = std::min(std::max(*count, 0), int(offered.size()));
    std::copy(offered.begin(), offered.begin() + written, formats);
    *count = written;
    return MW_SUCCEEDED;
}

// Offers one format, 48000 Hz, on input 0. Failure is 0 here, the reverse of MW_RESULT, where 0
// means success.
int MWGetAudioCaptureSupportFormat(HCHANNEL handle, int input, MWCAP_AUDIO_CAPTURE_FORMAT *formats, int *count)
{
    CaptureCardChannel *channel = channelOf(handle);
    if (!channel || !count || input != 0)
        return 0;
    if (!formats) {
        *count = 1;
        return 1;
    }
    // A list without room for the one entry fails, where the colour format call above succeeds
    // with a count of 0.
    if (*count < 1)
        return 0;
    formats[0] = MWCAP_AUDIO_CAPTURE_FORMAT();
    formats[0].dwSampleRate = 48000;
    *count = 1;
    return 1;
}

MWCAP_PTR MWCreateEvent()
{
    // The object's address is the handle. The caller owns the event and gives it back with
    // MWCloseEvent.
    return reinterpret_cast<MWCAP_PTR>(new CaptureCardEvent);
}

void MWCloseEvent(MWCAP_PTR event)
{
    // Deleting null does nothing, so 0 is accepted. By now no thread may be waiting on the event
    // and nothing may still set it.
    delete eventOf(event);
}

void MWSetEvent(MWCAP_PTR event)
{
    if (event)
        eventOf(event)->set();
}

bool MWWaitEvent(MWCAP_PTR event, int timeoutMs)
{
    // A handle of 0 returns false at once, without waiting out timeoutMs.
    return event && eventOf(event)->wait(timeoutMs);
}

MW_RESULT MWGetDeviceTime(HCHANNEL handle, int64_t *time)
{
    // The clock is a static of CaptureCardChannel, so the handle is looked up only to reject one
    // that is not open.
    if (!channelOf(handle) || !time)
        return MW_INVALID_PARAMS;
    *time = CaptureCardChannel::deviceTime();
    return MW_SUCCEEDED;
}

HTIMER MWRegisterTimer(HCHANNEL handle, MWCAP_PTR event)
{
    CaptureCardChannel *channel = channelOf(handle);
    // An unknown handle gives 0, the failure value for timers, and not an MW_RESULT code.
    return channel ? channel->registerTimer(eventOf(event)) : 0;
}

MW_RESULT MWScheduleTimer(HCHANNEL handle, HTIMER timer, int64_t dueTime)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->scheduleTimer(timer, dueTime) : MW_INVALID_PARAMS;
}

MW_RESULT MWUnregisterTimer(HCHANNEL handle, HTIMER timer)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->unregisterTimer(timer) : MW_INVALID_PARAMS;
}

HNOTIFY MWRegisterNotify(HCHANNEL handle, MWCAP_PTR event, uint32_t mask)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->registerNotify(eventOf(event), mask) : 0;
}

MW_RESULT MWGetNotifyStatus(HCHANNEL handle, HNOTIFY notify, uint64_t *status)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->notifyStatus(notify, status) : MW_INVALID_PARAMS;
}

MW_RESULT MWUnregisterNotify(HCHANNEL handle, HNOTIFY notify)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->unregisterNotify(notify) : MW_INVALID_PARAMS;
}

MW_RESULT MWStartVideoCapture(HCHANNEL handle, MWCAP_PTR captureEvent)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->startVideoCapture(eventOf(captureEvent)) : MW_INVALID_PARAMS;
}

MW_RESULT MWStopVideoCapture(HCHANNEL handle)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->stopVideoCapture() : MW_INVALID_PARAMS;
}

MW_RESULT MWGetVideoBufferInfo(HCHANNEL handle, MWCAP_VIDEO_BUFFER_INFO *info)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->videoBufferInfo(info) : MW_INVALID_PARAMS;
}

MW_RESULT MWGetVideoFrameInfo(HCHANNEL handle, int frameIndex, MWCAP_VIDEO_FRAME_INFO *info)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->videoFrameInfo(frameIndex, info) : MW_INVALID_PARAMS;
}

// Our channels render into ordinary memory: nothing to lock in place.
MW_RESULT MWPinVideoBuffer(HCHANNEL handle, uint8_t *buffer, uint32_t)
{
    return channelOf(handle) && buffer ? MW_SUCCEEDED : MW_INVALID_PARAMS;
}

MW_RESULT MWUnpinVideoBuffer(HCHANNEL handle, uint8_t *buffer)
{
    return channelOf(handle) && buffer ? MW_SUCCEEDED : MW_INVALID_PARAMS;
}

MW_RESULT MWCaptureVideoFrameToVirtualAddressEx(HCHANNEL handle, int frameIndex, uint8_t *buffer, uint32_t size,
                                                uint32_t stride, bool bottomUp, MWCAP_PTR context,
                                                uint32_t fourcc, int cx, int cy, const MWCAP_VIDEO_PROCESS_ARGUMENTS &)
{
    CaptureCardChannel *channel = channelOf(handle);
    if (!channel)
        return MW_INVALID_PARAMS;
    // size and stride are capped before the cast to int, since a larger value would not fit:
    // 0xFFFFFFFF is passed on as 2147483647.
    return channel->captureFrameToAddress(frameIndex, buffer, int(std::min<uint32_t>(size, INT32_MAX)),
                                          int(std::min<uint32_t>(stride, INT32_MAX)), bottomUp, context, fourcc,
                                          cx, cy);
}

MW_RESULT MWGetVideoCaptureStatus(HCHANNEL handle, MWCAP_VIDEO_CAPTURE_STATUS *status)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->videoCaptureStatus(status) : MW_INVALID_PARAMS;
}

MW_RESULT MWCloseImage(HCHANNEL handle, MWCAP_PTR, int *)
{
    // Only the handle is checked; the image and the counts stay untouched.
    return channelOf(handle) ? MW_SUCCEEDED : MW_INVALID_PARAMS;
}

MW_RESULT MWStartVideoEcoCapture(HCHANNEL handle, const MWCAP_VIDEO_ECO_CAPTURE_OPEN *open)
{
    CaptureCardChannel *channel = channelOf(handle);
    // open is dereferenced on this line, so null has to be caught here. Calls such as
    // MWCaptureSetVideoEcoFrame pass their pointer on to the channel as it came.
    return channel && open ? channel->startEcoCapture(*open) : MW_INVALID_PARAMS;
}

MW_RESULT MWCaptureSetVideoEcoFrame(HCHANNEL handle, const MWCAP_VIDEO_ECO_CAPTURE_FRAME *frame)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->setEcoFrame(frame) : MW_INVALID_PARAMS;
}

MW_RESULT MWGetVideoEcoCaptureStatus(HCHANNEL handle, MWCAP_VIDEO_ECO_CAPTURE_STATUS *status)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->ecoCaptureStatus(status) : MW_INVALID_PARAMS;
}

MW_RESULT MWStopVideoEcoCapture(HCHANNEL handle)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->stopEcoCapture() : MW_INVALID_PARAMS;
}

MW_RESULT MWGetVideoCaptureProcessSettings(HCHANNEL handle, MWCAP_VIDEO_PROCESS_SETTINGS *settings)
{
    CaptureCardChannel *channel = channelOf(handle);
    // These settings belong to the USB family: an open Pro or Eco channel gets MW_INVALID_PARAMS
    // too.
    if (!channel || !settings || channel->description().family != MW_FAMILY_ID_USB_CAPTURE)
        return MW_INVALID_PARAMS;
    *settings = channel->processSettings();
    return MW_SUCCEEDED;
}

MW_RESULT MWSetVideoCaptureProcessSettings(HCHANNEL handle, const MWCAP_VIDEO_PROCESS_SETTINGS *settings)
{
    CaptureCardChannel *channel = channelOf(handle);
    if (!channel || !settings || channel->description().family != MW_FAMILY_ID_USB_CAPTURE)
        return MW_INVALID_PARAMS;
    channel->setProcessSettings(*settings);
    return MW_SUCCEEDED;
}

HUSBCAPTURE MWCreateVideoCapture(HCHANNEL handle, int width, int height, uint32_t fourcc, int frameDuration,
                                 VIDEO_CAPTURE_CALLBACK callback, void *context)
{
    CaptureCardChannel *channel = channelOf(handle);
    // A failure is a null handle. A capture made here has to be destroyed while its channel is
    // open, because destroyUsbCapture searches the open channels.
    if (!channel || channel->description().family != MW_FAMILY_ID_USB_CAPTURE)
        return nullptr;
    return channel->createVideoCapture(width, height, fourcc, frameDuration, callback, context);
}

namespace {

// A capture handle does not say which channel made it, so the open channels are asked in turn
// until one recognises it. MW_INVALID_PARAMS means that none did.
MW_RESULT destroyUsbCapture(HUSBCAPTURE capture)
{
    LayerState &layer = state();
    std::vector<CaptureCardChannel *> channels;
    {
        std::lock_guard<std::mutex> lock(layer.mutex);
        // The pointers are copied so that destroyCapture runs without the layer's mutex, and a
        // capture callback that calls the layer meanwhile can still take it. The channels have to
        // stay open until the second loop ends.
        for (const auto &open : layer.open)
            channels.push_back(open.second.get());
    }
    for (CaptureCardChannel *channel : channels) {
        if (channel->destroyCapture(capture))
            return MW_SUCCEEDED;
    }
    return MW_INVALID_PARAMS;
}

} // namespace

MW_RESULT MWDestoryVideoCapture(HUSBCAPTURE capture)
{
    return destroyUsbCapture(capture);
}

HUSBCAPTURE MWCreateAudioCapture(HCHANNEL handle, int input, int sampleRate, int bitsPerSample, int channels,
                                 AUDIO_CAPTURE_CALLBACK callback, void *context)
{
    CaptureCardChannel *channel = channelOf(handle);
    if (!channel || input != 0 || channel->description().family != MW_FAMILY_ID_USB_CAPTURE)
        return nullptr;
    return channel->createAudioCapture(sampleRate, bitsPerSample, channels, callback, context);
}

MW_RESULT MWDestoryAudioCapture(HUSBCAPTURE capture)
{
    // Video and audio captures share one search, since both are plain HUSBCAPTURE handles.
    return destroyUsbCapture(capture);
}

MW_RESULT MWStartAudioCapture(HCHANNEL handle)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->startAudioCapture() : MW_INVALID_PARAMS;
}

MW_RESULT MWCaptureAudioFrame(HCHANNEL handle, MWCAP_AUDIO_CAPTURE_FRAME *frame)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->captureAudioFrame(frame) : MW_INVALID_PARAMS;
}

MW_RESULT MWStopAudioCapture(HCHANNEL handle)
{
    CaptureCardChannel *channel = channelOf(handle);
    return channel ? channel->stopAudioCapture() : MW_INVALID_PARAMS;
}

uint32_t testToneWord(int64_t sample, int channel)
{
    // Needs neither an open channel nor the layer's state.
    return CaptureCardChannel::toneWord(sample, channel);
}

} // namespace CaptureCardLayer
