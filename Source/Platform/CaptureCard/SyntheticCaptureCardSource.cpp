/*
 * Turns registered synthetic devices that have a "card" key into capture-card channels and renders
 * their frames. listChannels passes each such device to describe, which parses its keys with the
 * small helpers; one bad value drops that channel with a printed reason and leaves the others.
 * renderFrame translates the card's FOURCC to V4L2's, lets the generator draw into the encoded
 * buffer and copies the rows out at the caller's stride. Generator and buffer are shared between
 * channels, so renderLock covers drawing and copying together.
 */
#include "Platform/CaptureCard/SyntheticCaptureCardSource.h"

#include "Platform/CaptureCard/CaptureCardRecords.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"

#include <linux/videodev2.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <optional>

using namespace CaptureCardLayer;

namespace {

std::optional<uint16_t> familyOf(const std::string &value)
{
    if (value == "pro")
        return MW_FAMILY_ID_PRO_CAPTURE;
    if (value == "eco")
        return MW_FAMILY_ID_ECO_CAPTURE;
    if (value == "usb")
        return MW_FAMILY_ID_USB_CAPTURE;
    // std::stoul throws on text without digits and accepts signs and spaces, so plain digits are
    // required first. Five digits cannot overflow it; 99999 passes here and fails the 0xffff check
    // below.
    if (value.empty() || value.size() > 5 || value.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const unsigned long number = std::stoul(value);
    if (number > 0xffff)
        return std::nullopt;
    return uint16_t(number);
}

std::optional<uint32_t> cardFourccOf(const std::string &token)
{
    // RGB and BGR are three characters long while their codes end in a space, so they are matched
    // by name. Other tokens need exactly four characters and are not checked further: an unknown
    // code is listed, but renderFrame returns false for it.
    if (token == "RGB")
        return MWFOURCC_RGB24;
    if (token == "BGR")
        return MWFOURCC_BGR24;
    if (token.size() != 4)
        return std::nullopt;
    return mwFourcc(token[0], token[1], token[2], token[3]);
}

std::optional<std::vector<uint32_t>> formatsOf(const std::string &value)
{
    std::vector<uint32_t> formats;
    size_t start = 0;
    // For "NV12+YUY2" (9 characters) the tokens are 0 to 4 and 5 to 9, then start is 10 and the
    // loop ends. The <= lets an empty last token through to cardFourccOf, so "NV12+" and an empty
    // value are rejected.
    while (start <= value.size()) {
        const size_t end = std::min(value.find('+', start), value.size());
        const std::optional<uint32_t> fourcc = cardFourccOf(value.substr(start, end - start));
        if (!fourcc)
            return std::nullopt;
        formats.push_back(*fourcc);
        start = end + 1;
    }
    return formats;
}

std::optional<int> signalOf(const std::string &value)
{
    if (value == "locked")
        return MWCAP_VIDEO_SIGNAL_LOCKED;
    if (value == "locking")
        return MWCAP_VIDEO_SIGNAL_LOCKING;
    if (value == "unsupported")
        return MWCAP_VIDEO_SIGNAL_UNSUPPORTED;
    if (value == "none")
        return MWCAP_VIDEO_SIGNAL_NONE;
    return std::nullopt;
}

std::string keyOr(const SyntheticDevice &device, const char *key, const std::string &fallback)
{
    const auto found = device.otherKeys.find(key);
    return found != device.otherKeys.end() ? found->second : fallback;
}

// The channel a device describes, or the reason it is none.
std::optional<CaptureCardChannelDescription> describe(const SyntheticDevice &device, std::string &reason)
{
    CaptureCardChannelDescription channel;
    channel.deviceName = device.name;
    const std::optional<uint16_t> family = familyOf(keyOr(device, "card", ""));
    if (!family) {
        reason = "card=" + keyOr(device, "card", "");
        return std::nullopt;
    }
    channel.family = *family;
    channel.productName = keyOr(device, "product", device.name);
    // The channel information holds 48 bytes with the terminating zero, so 47 is the longest name.
    // A longer one is refused here and not cut later by fillInfo.
    if (channel.productName.empty() || channel.productName.size() >= size_t(productNameBytes)) {
        reason = "product name of " + std::to_string(channel.productName.size()) + " bytes";
        return std::nullopt;
    }
    const std::string formats = keyOr(device, "cardformats", "NV12+YUY2");
    const std::optional<std::vector<uint32_t>> colorFormats = formatsOf(formats);
    if (!colorFormats) {
        reason = "cardformats=" + formats;
        return std::nullopt;
    }
    channel.colorFormats = *colorFormats;
    const std::string signal = keyOr(device, "signal", "locked");
    const std::optional<int> state = signalOf(signal);
    if (!state) {
        reason = "signal=" + signal;
        return std::nullopt;
    }
    channel.signalState = *state;
    // Size and rate are copied whatever the signal state is, so a channel without a signal carries
    // them too.
    channel.width = device.initialFormat.width;
    channel.height = device.initialFormat.height;
    channel.fps = device.fps;
    return channel;
}

} // namespace

std::vector<CaptureCardChannelDescription> SyntheticCaptureCardSource::listChannels()
{
    std::vector<CaptureCardChannelDescription> channels;
    for (const SyntheticDevice &device : SyntheticDeviceRegistry::instance().availableDevices()) {
        // A device without the key is not meant as a card channel and is passed over silently; the
        // printed line is for those that have it and fail.
        if (device.otherKeys.find("card") == device.otherKeys.end())
            continue;
        std::string reason;
        if (std::optional<CaptureCardChannelDescription> channel = describe(device, reason))
            channels.push_back(*channel);
        else
            std::printf("SETUP: synthetic card channel %d ignored: %s\n", device.position, reason.c_str());
    }
    // Shows the lines at once even when stdout is a pipe or file and therefore buffered.
    std::fflush(stdout);
    return channels;
}

// The two sides can name the same byte layout by different codes, as with YUY2 and YUYV. 0 marks a
// format that cannot be rendered.
uint32_t SyntheticCaptureCardSource::layerFourcc(uint32_t cardFourcc)
{
    switch (cardFourcc) {
    case MWFOURCC_NV12:
        return V4L2_PIX_FMT_NV12;
    case MWFOURCC_I420:
        return V4L2_PIX_FMT_YUV420;
    case MWFOURCC_RGB24:
        return V4L2_PIX_FMT_RGB24;
    case MWFOURCC_BGR24:
        return V4L2_PIX_FMT_BGR24;
    case MWFOURCC_YUY2:
        return V4L2_PIX_FMT_YUYV;
    case MWFOURCC_BGRA:
        return V4L2_PIX_FMT_BGR32;
    default:
        return 0;
    }
}

bool SyntheticCaptureCardSource::renderFrame(const CaptureCardChannelDescription &, uint64_t n,
                                             const CaptureCardFrameLayout &layout, uint8_t *destination)
{
    const uint32_t fourcc = layerFourcc(layout.fourcc);
    // Checked before anything is written, so destination is unchanged when this returns false.
    if (fourcc == 0 || layout.width <= 0 || layout.height <= 0 || !destination)
        return false;
    std::lock_guard<std::mutex> lock(renderLock);
    const CapturePixelFormat format = SyntheticFrameGenerator::describe(fourcc, layout.width, layout.height, 0);
    // The generator keeps its format between calls and is set again only when the FOURCC or the
    // size differs, as when channels of different formats take turns.
    if (generator.format().fourcc != format.fourcc || generator.format().width != format.width
        || generator.format().height != format.height)
        generator.setFormat(format);
    generator.renderOriented(uint32_t(n), layout.mirror, layout.bottomUp, encoded);

    // Rows of the caller's stride; the planes of NV12 and I420 follow the luma rows.
    const int rows = fourcc == V4L2_PIX_FMT_NV12 || fourcc == V4L2_PIX_FMT_YUV420 ? layout.height * 3 / 2
                                                                                   : layout.height;
    // For NV12 at 1920 x 1080, line is 1920 and rows is 1620: 1080 of luma and 540 of chroma.
    const size_t line = size_t(format.bytesPerLine);
    // A stride of 0 gives tightly packed rows. With a stride of 2048 and a line of 1920, row 2
    // starts at byte 4096 and the 128 bytes after each row are left untouched.
    const size_t stride = size_t(std::max(layout.stride, format.bytesPerLine));
    // The second condition stops the copy at the last whole row in encoded, so it never reads past
    // the buffer's end.
    for (int row = 0; row < rows && (size_t(row) + 1) * line <= encoded.size(); ++row)
        std::memcpy(destination + size_t(row) * stride, encoded.data() + size_t(row) * line, line);
    return true;
}
