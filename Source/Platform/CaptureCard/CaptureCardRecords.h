#pragma once

#include <cstddef>
#include <cstdint>

// The records and constants of our capture-card layer (CaptureCardLibrary.h). They carry
// only what the capture objects read; the reserved bytes keep the places the objects rely on.
namespace CaptureCardLayer {

using HCHANNEL = void *;          // an open channel, null when none
using MWCAP_PTR = uint64_t;       // 64-bit handles: events, timers, notifications
using HNOTIFY = uint64_t;
using HTIMER = uint64_t;
using HUSBCAPTURE = void *;       // a USB-family video or audio capture
using MWCAP_PTR_EVENT = void *;   // an auto-reset event (CaptureCardEvent)

enum MW_RESULT { MW_SUCCEEDED = 0, MW_FAILED = 1, MW_INVALID_PARAMS = 2 };

constexpr uint32_t mwFourcc(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | (uint32_t(uint8_t(b)) << 8) | (uint32_t(uint8_t(c)) << 16)
           | (uint32_t(uint8_t(d)) << 24);
}

constexpr uint32_t MWFOURCC_NV12 = mwFourcc('N', 'V', '1', '2');
constexpr uint32_t MWFOURCC_I420 = mwFourcc('I', '4', '2', '0');
constexpr uint32_t MWFOURCC_RGB24 = mwFourcc('R', 'G', 'B', ' ');  // bytes R, G, B
constexpr uint32_t MWFOURCC_BGR24 = mwFourcc('B', 'G', 'R', ' ');  // bytes B, G, R
constexpr uint32_t MWFOURCC_YUY2 = mwFourcc('Y', 'U', 'Y', '2');
constexpr uint32_t MWFOURCC_BGRA = mwFourcc('B', 'G', 'R', 'A');   // bytes B, G, R, A

// Device families: the first field of the channel information.
constexpr uint16_t MW_FAMILY_ID_PRO_CAPTURE = 0;
constexpr uint16_t MW_FAMILY_ID_ECO_CAPTURE = 1;
constexpr uint16_t MW_FAMILY_ID_USB_CAPTURE = 2;

constexpr int devicePathUnits = 128;  // UTF-16 units of a device path
constexpr int productNameBytes = 48;

struct MWCAP_CHANNEL_INFO
{
    uint16_t wFamilyID = 0;
    uint8_t reserved[76] = {};
    char szProductName[productNameBytes] = {};  // zero-terminated
};
static_assert(offsetof(MWCAP_CHANNEL_INFO, szProductName) == 78, "the product name sits at byte 78");

enum MWCAP_VIDEO_SIGNAL_STATE {
    MWCAP_VIDEO_SIGNAL_NONE = 0,
    MWCAP_VIDEO_SIGNAL_UNSUPPORTED = 1,
    MWCAP_VIDEO_SIGNAL_LOCKING = 2,
    MWCAP_VIDEO_SIGNAL_LOCKED = 3,
};

struct MWCAP_VIDEO_SIGNAL_STATUS
{
    int state = MWCAP_VIDEO_SIGNAL_NONE;
    int cx = 0;  // image width
    int cy = 0;  // image height
    bool bInterlaced = false;
    int dwFrameDuration = 0;  // 100 ns units
    bool bSegmentedFrame = false;
};

struct MWCAP_AUDIO_SIGNAL_STATUS
{
    uint16_t wChannelValid = 0;  // non-zero when audio is present
    uint16_t reserved = 0;
    uint32_t dwSampleRate = 0;
};
static_assert(offsetof(MWCAP_AUDIO_SIGNAL_STATUS, dwSampleRate) == 4, "the sample rate sits at byte 4");

struct MWCAP_AUDIO_CAPTURE_FORMAT
{
    uint8_t reserved[8] = {};
    uint32_t dwSampleRate = 0;
};
static_assert(sizeof(MWCAP_AUDIO_CAPTURE_FORMAT) == 12 && offsetof(MWCAP_AUDIO_CAPTURE_FORMAT, dwSampleRate) == 8,
              "audio format entries are 12 bytes with the sample rate at byte 8");

struct MWCAP_VIDEO_BUFFER_INFO
{
    int iNewestBufferedFullFrame = -1;  // index of the newest buffered frame, -1 before the first
    uint64_t cFramesBuffered = 0;
};

struct MWCAP_VIDEO_FRAME_INFO
{
    int64_t allFieldBufferedTimes = 0;  // device time of the frame, 100 ns units
    uint64_t frameNumber = 0;           // counted from 1 since the capture started
};

struct MWCAP_VIDEO_CAPTURE_STATUS
{
    uint64_t pvContext = 0;
    bool bFrameCompleted = false;
};

// Processing of a capture call, after the height (all left at their defaults by the callers).
struct MWCAP_VIDEO_PROCESS_ARGUMENTS
{
    int iSrcPartialNotify = 0;
    int iDeinterlaceMode = 0;
    MWCAP_PTR hOSDImage = 0;
    void *pOSDRects = nullptr;
    int cOSDRects = 0;
    int16_t sContrast = 100;
    int16_t sBrightness = 0;
    int16_t sSaturation = 100;
    int16_t sHue = 0;
    int aspectRatioConvertMode = 1;
    int iReserved = 0;
    void *pSrcRect = nullptr;
    void *pDstRect = nullptr;
    int iAspectX = 0;
    int iAspectY = 0;
    int colorFormat = 0;
    int inputQuantRange = 0;
    int outputQuantRange = 0;
};

struct MWCAP_VIDEO_ECO_CAPTURE_OPEN
{
    MWCAP_PTR hEvent = 0;
    uint32_t dwFOURCC = 0;
    uint16_t cx = 0;
    uint16_t cy = 0;
    int64_t llFrameDuration = -1;  // 100 ns units; -1: the signal's
};

struct MWCAP_VIDEO_ECO_CAPTURE_FRAME
{
    uint8_t *pvFrame = nullptr;
    uint32_t cbFrame = 0;
    uint32_t cbStride = 0;
    bool bBottomUp = false;
    MWCAP_PTR pvContext = 0;
};

struct MWCAP_VIDEO_ECO_CAPTURE_STATUS
{
    MWCAP_PTR pvContext = 0;  // the frame record handed over
    uint8_t *pvFrame = nullptr;
    int64_t llTimestamp = 0;  // 100 ns units
};

// USB family: the first word holds bit 1 horizontal mirror and bit 0 vertical flip.
struct MWCAP_VIDEO_PROCESS_SETTINGS
{
    uint32_t dwProcessSwitchs = 0;
    uint8_t reserved[24] = {};
    uint8_t bLowLatency = 0;  // byte 28
    uint8_t tail[3] = {};
};
static_assert(offsetof(MWCAP_VIDEO_PROCESS_SETTINGS, bLowLatency) == 28, "byte 28 of the settings");
constexpr uint32_t MWCAP_VIDEO_PROCESS_FLIP = 1u << 0;
constexpr uint32_t MWCAP_VIDEO_PROCESS_MIRROR = 1u << 1;

// Pro and Eco audio: 192 sample groups of eight 32-bit words (channel 2i in word i, channel
// 2i + 1 in word i + 4), samples left-justified in their word.
constexpr int MWCAP_AUDIO_SAMPLES_PER_FRAME = 192;
constexpr int MWCAP_AUDIO_MAX_NUM_CHANNELS = 8;
struct MWCAP_AUDIO_CAPTURE_FRAME
{
    int64_t llTimestamp = 0;  // 100 ns units
    int32_t adwSamples[MWCAP_AUDIO_SAMPLES_PER_FRAME * MWCAP_AUDIO_MAX_NUM_CHANNELS] = {};
};

// Notification bits.
constexpr uint64_t MWCAP_NOTIFY_VIDEO_SIGNAL_CHANGE = 0x0020;
constexpr uint64_t MWCAP_NOTIFY_AUDIO_SIGNAL_CHANGE = 0x0040;
constexpr uint64_t MWCAP_NOTIFY_VIDEO_FRAME_BUFFERED = 0x0400;
constexpr uint64_t MWCAP_NOTIFY_AUDIO_FRAME_BUFFERED = 0x1000;

// USB-family callbacks, on a thread of the layer.
using VIDEO_CAPTURE_CALLBACK = void (*)(uint8_t *data, int length, void *context);
using AUDIO_CAPTURE_CALLBACK = void (*)(const uint8_t *data, int length, void *context);

} // namespace CaptureCardLayer
