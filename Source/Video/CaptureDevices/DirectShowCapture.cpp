/*
 * Runs a fixed set of capture device slots, from listing and opening a device to handing out its
 * frames and settings. openCaptureDevice leads through setupDeviceGraph, buildGraph and
 * negotiateFormat to a streamer that feeds the slot's frame callback; hasNewFrame and the pixel
 * calls then read from that callback. Methods that work on a slot's record hold that slot's lock,
 * while the name tables, verbosity and page parent are shared by the process. The callback choice,
 * subtype, frame rate and input have to be set before the set-up they are meant for.
 */
#include "Video/CaptureDevices/DirectShowCapture.h"

#include "Platform/Capture/CaptureDeviceSettings.h"
#include "Platform/Capture/CaptureDevices.h"
#include "Platform/Capture/FrameConverter.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"
#include "Platform/Files/SafeFileWriter.h"
#include "Video/CaptureDevices/DevicePropertiesDialog.h"
#include "Video/CaptureDevices/DirectShowDevice.h"
#include "Video/LiveFrameProcessing.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <linux/videodev2.h>
#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Process-wide state of the layer.
char deviceNameTable[DirectShowCapture::maxDevices][DirectShowCapture::nameRowBytes] = {};
// Display names in the order of the latest listing that found a device; entry i belongs to row i
// of deviceNameTable.
std::vector<std::string> deviceDisplayNames;
bool verboseOutput = true;
int comUseCount = 0;
// Native window id that the next settings page takes as its parent; 0 means none.
std::intptr_t propertyPageParent = 0;

// Longest a pixel call waits in collectFrame for a frame; the slot's lock is held meanwhile.
constexpr int frameWaitMs = 1000;
// Without the callback, a set-up fails when no first sample came within this time.
constexpr int firstBufferWaitMs = 2000;
// The poll counter has to pass this before hasNewFrame may call a device frozen, which leaves a
// camera time to deliver its first frames.
constexpr unsigned int unjudgedPolls = 400;

// The attribute lets the compiler check the arguments against the format text, as it does for
// printf.
void say(const char *format, ...) __attribute__((format(printf, 1, 2)));
void say(const char *format, ...)
{
    if (!verboseOutput)
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
}

void sayAlways(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// The order is also a ranking: negotiateFormat tries the entries from first to last, and
// subtypeOfFourcc returns the first match. V4L2_PIX_FMT_YUYV therefore comes back as YUY2, not
// YUYV, and V4L2_PIX_FMT_GREY as Y800. NV12 is not in the table, so the search over subtypes does
// not try it.
const DirectShowCapture::MediaSubtype searchTable[DirectShowCapture::searchTableSize] = {
    DirectShowCapture::RGB24, DirectShowCapture::RGB32, DirectShowCapture::RGB555, DirectShowCapture::RGB565,
    DirectShowCapture::YUY2,  DirectShowCapture::YVYU,  DirectShowCapture::YUYV,   DirectShowCapture::IYUV,
    DirectShowCapture::UYVY,  DirectShowCapture::YV12,  DirectShowCapture::YVU9,   DirectShowCapture::Y411,
    DirectShowCapture::Y41P,  DirectShowCapture::Y211,  DirectShowCapture::AYUV,   DirectShowCapture::Y800,
    DirectShowCapture::Y8,    DirectShowCapture::GREY,  DirectShowCapture::MJPG,
};

// Walks one size range: exact when the wanted value is reached, else the closest value
// (the first of equally close ones).
bool walkRange(int minimum, int maximum, int step, int wanted, int &closest)
{
    // step has to be at least 1 or the loop would not end; the callers skip other capabilities.
    // From 160 to 1920 in steps of 160, a wanted 1000 gives 960 (40 away, against 120 for 1120); a
    // wanted 1040 is 80 from both and keeps 960, the first. closest does not take the wanted value
    // itself, so after an exact match the caller fills it in.
    bool exact = false;
    closest = 999999;
    for (long x = minimum; x <= maximum; x += step) {
        if (x == wanted)
            exact = true;
        else if (std::labs(wanted - x) < std::labs(long(wanted) - closest))
            closest = int(x);
    }
    return exact;
}

const char *physicalTypeName(int type)
{
    switch (type) {
    case 1: return " - Tuner";
    case 2: return " - Composite";
    case 3: return " - S-Video";
    case 10: return " - Firewire";
    case 11: return " - USB";
    default: return "";
    }
}

// Types 10 and 11 (Firewire, USB) have no analog kind and count as Camera.
CaptureInput::Kind inputKindOf(int physicalType)
{
    switch (physicalType) {
    case 1: return CaptureInput::Tuner;
    case 2: return CaptureInput::Composite;
    case 3: return CaptureInput::SVideo;
    default: return CaptureInput::Camera;
    }
}

} // namespace

// A function-local static: built on first use, once even when several threads call together, and
// destroyed at exit.
DirectShowCapture &DirectShowCapture::instance()
{
    static DirectShowCapture layer;
    return layer;
}

DirectShowCapture::DirectShowCapture()
{
    // Made first, so destroyed last: streaming threads report to it until torn down.
    SyntheticDeviceRegistry::instance();
    comUseUp();
    // From here on each slot holds a record, open or not, so a closed slot can already take
    // settings for its next set-up.
    for (auto &record : devices)
        record = std::make_unique<DirectShowDevice>();
    say("\n***** VIDEOINPUT LIBRARY - 0.2000 *****\n\n");
}

DirectShowCapture::~DirectShowCapture()
{
    // Each slot is emptied under its lock, so a call still running on it finishes before the
    // record goes.
    for (int index = 0; index < maxDevices; ++index) {
        const SlotLock slot = lockSlot(index);
        devices[size_t(index)].reset();
    }
    comUseDown();
}

// A bad index gives a lock that holds nothing, so callers may lock first and check the range
// after. Methods call one another while holding a slot, which makes one thread take the same lock
// again; the mutex has to be recursive.
DirectShowCapture::SlotLock DirectShowCapture::lockSlot(int index) const
{
    if (index < 0 || index >= maxDevices)
        return SlotLock();
    return SlotLock(slotLocks[size_t(index)]);
}

void DirectShowCapture::comUseUp()
{
    ++comUseCount;
}

void DirectShowCapture::comUseDown()
{
    if (comUseCount > 0)
        --comUseCount;
}

// Cuts a UTF-8 name to maxNameBytes without splitting a character. If the limit falls on the
// second byte of a two-byte letter such as C3 A9, end moves back one to C3 and the whole letter is
// dropped; if it falls on a first byte, the cut already lies between characters.
std::string DirectShowCapture::cutName(const std::string &name)
{
    if (name.size() <= size_t(maxNameBytes))
        return name;
    size_t end = size_t(maxNameBytes);
    // Step back over continuation bytes to the start of the character that does not fit.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

// Fills the name table and the display names from a fresh enumeration and returns how many rows it
// filled, at most maxDevices. When nothing is found both tables keep what they had, so callers go
// by the returned count.
int DirectShowCapture::listCaptureDevices(bool silent)
{
    comUseUp();
    if (!silent)
        say("\nVIDEOINPUT SPY MODE!\n\n");
    std::vector<SyntheticDeviceList::Problem> problems;
    const std::vector<CaptureDeviceInfo> found = CaptureDevices::enumerate(&problems);
    if (!silent) {
        for (const SyntheticDeviceList::Problem &problem : problems)
            say("SETUP: synthetic device %i ignored: %s\n", problem.position, problem.reason.c_str());
    }
    int count = 0;
    if (!found.empty()) {
        if (!silent)
            say("SETUP: Looking For Capture Devices\n");
        deviceDisplayNames.clear();
        for (const CaptureDeviceInfo &device : found) {
            if (count == maxDevices) {
                if (!silent)
                    say("SETUP: Too many video inputs! Stop listing at %d\n", maxDevices);
                break;
            }
            const std::string name = cutName(device.friendlyName);
            // Zeroed first, or a short name would keep the tail of a longer one from an earlier
            // listing.
            std::memset(deviceNameTable[count], 0, nameRowBytes);
            std::memcpy(deviceNameTable[count], name.data(), name.size());
            if (!silent)
                say("SETUP: %i) %s \n", count, deviceNameTable[count]);
            deviceDisplayNames.push_back(device.displayName);
            ++count;
        }
    }
    if (!silent)
        say("SETUP: %i Device(s) found\n\n", count);
    comUseDown();
    return count;
}

// The pointer leads into the shared table, so the next listing rewrites its text in place. A row
// that no listing has filled reads as an empty name.
const char *DirectShowCapture::captureDeviceName(int index) const
{
    if (index < 0 || index >= maxDevices)
        return nullptr;
    return deviceNameTable[index];
}

// The choice holds for all slots and can be made once: this call locks it, and so does a set-up in
// buildGraph. A later call changes nothing, even with the same value.
void DirectShowCapture::setUseCallback(bool use)
{
    if (callbackChoiceLocked) {
        sayAlways("ERROR: setUseCallback can only be called before setup");
        return;
    }
    useCallback = use;
    callbackChoiceLocked = true;
}

// One choice for the whole layer, used by a set-up that asks for a size; without a size
// negotiateFormat does not look at it. 2 and any number not listed here choose YUY2.
void DirectShowCapture::setCaptureSubtype(int type)
{
    switch (type) {
    case 0: requestedSubtype = MJPG; break;
    case 1: requestedSubtype = NV12; break;
    case 3: requestedSubtype = RGB24; break;
    default: requestedSubtype = YUY2; break;
    }
}

// Counts in searchTable, so 0 is RGB24 and 18 is MJPG; a position outside the table keeps the
// earlier choice.
void DirectShowCapture::setCaptureSubtypeByPosition(int position)
{
    if (position >= 0 && position < searchTableSize)
        requestedSubtype = searchTable[position];
}

// Ignored once the slot is set up, as the rate is handed to the device while the format is
// negotiated.
void DirectShowCapture::setPreferredFrameRate(int index, int framesPerSecond)
{
    const SlotLock slot = lockSlot(index);
    if (index < 0 || index >= maxDevices || devices[size_t(index)]->ready || framesPerSecond <= 0)
        return;
    // Time per frame in units of 100 ns, rounded down: 30 frames per second give 10000000 / 30 =
    // 333333.
    devices[size_t(index)]->requestedFrameTime = 10000000 / framesPerSecond;
}

// Can be changed while the device runs; the next hasNewFrame reads both values.
void DirectShowCapture::setFreezeReconnect(int index, bool reconnect, int missedPolls)
{
    const SlotLock slot = lockSlot(index);
    if (index < 0 || index >= maxDevices)
        return;
    devices[size_t(index)]->reconnectOnFreeze = reconnect;
    devices[size_t(index)]->missedPollThreshold = missedPolls;
}

// A slot counts as set up when it is ready and lies below the device count taken at the latest
// set-up attempt on any slot.
bool DirectShowCapture::isSetUp(int index) const
{
    const SlotLock slot = lockSlot(index);
    // A slot is empty only while the layer is destroyed at exit.
    return index >= 0 && index < maxDevices && index < deviceCount && devices[size_t(index)]
           && devices[size_t(index)]->ready;
}

bool DirectShowCapture::openCaptureDevice(int index)
{
    const SlotLock slot = lockSlot(index);
    if (index < 0 || index >= maxDevices || devices[size_t(index)]->ready)
        return false;
    return setupDeviceGraph(index);
}

// Keeps the wanted size in the record, where negotiateFormat finds it; sizeRequested starts the
// search for a match. Another size may be taken in the end, so callers read captureWidth and
// captureHeight afterwards.
bool DirectShowCapture::openCaptureDevice(int index, int width, int height)
{
    const SlotLock slot = lockSlot(index);
    if (index < 0 || index >= maxDevices || devices[size_t(index)]->ready)
        return false;
    DirectShowDevice *record = devices[size_t(index)].get();
    record->tryWidth = width;
    record->tryHeight = height;
    record->sizeRequested = true;
    return setupDeviceGraph(index);
}

// The input is chosen first, since buildGraph routes the crossbar before it negotiates the format.
// The lock is held across both steps, so no other thread can set the slot up between them.
bool DirectShowCapture::openCaptureDevice(int index, int width, int height, int connection)
{
    const SlotLock slot = lockSlot(index);
    if (index < 0 || index >= maxDevices || devices[size_t(index)]->ready)
        return false;
    selectPhysicalInput(index, connection);
    return openCaptureDevice(index, width, height);
}

bool DirectShowCapture::openCaptureDeviceOnInput(int index, int connection)
{
    const SlotLock slot = lockSlot(index);
    if (index < 0 || index >= maxDevices || devices[size_t(index)]->ready)
        return false;
    selectPhysicalInput(index, connection);
    return setupDeviceGraph(index);
}

void DirectShowCapture::selectPhysicalInput(int index, int connection)
{
    // The index is the caller's connection number: 0 composite, 1 S-Video, 2 tuner, 3 USB, 4
    // Firewire. Connection 0 thus becomes type 2, which inputKindOf turns into Composite. Other
    // numbers return before crossbarWanted is set.
    static const int physicalTypes[] = {2, 3, 1, 11, 10};
    if (connection < 0 || connection > 4)
        return;
    DirectShowDevice *record = devices[size_t(index)].get();
    record->physicalConnectionType = physicalTypes[connection];
    record->connectionIndex = connection;
    record->crossbarWanted = true;
}

// Counts the devices afresh, as they may come and go, and refuses an index past the end: with 2
// devices, index 2 is greater than 1 and fails. The count is also what isSetUp compares with.
bool DirectShowCapture::setupDeviceGraph(int index)
{
    const int count = int(CaptureDevices::enumerate().size());
    deviceCount = count;
    if (index > count - 1) {
        say("SETUP: device[%i] not found - you have %i devices available\n", index, count);
        if (count > 0)
            say("SETUP: this means that the last device you can use is device[%i] \n", count - 1);
        return false;
    }
    DirectShowDevice *record = devices[size_t(index)].get();
    if (record->ready) {
        say("SETUP: can't setup, device %i is currently being used\n", record->deviceIndex);
        return false;
    }
    return buildGraph(index, record);
}

// Opens the device, routes its input, negotiates the format, starts streaming and marks the record
// ready last. Each failure path closes the slot, which destroys the record, so it has to return at
// once without using the pointer again.
bool DirectShowCapture::buildGraph(int index, DirectShowDevice *record)
{
    record->deviceIndex = index;
    record->setupStarted = true;
    callbackChoiceLocked = true;
    say("SETUP: Setting up device %i\n", index);

    const std::vector<CaptureDeviceInfo> found = CaptureDevices::enumerate();
    // The list was read again and may have shrunk since the count, hence the size check.
    // reopenCaptureDevice fills expectedDisplayName so that a reconnect does not open a different
    // device that moved into the row.
    const bool sameDevice = size_t(index) < found.size()
                            && (record->expectedDisplayName.empty()
                                || record->expectedDisplayName == found[size_t(index)].displayName);
    if (sameDevice)
        record->captureSource = CaptureDevices::open(found[size_t(index)]);
    if (!record->captureSource) {
        say("ERROR - Could not find specified video device\n");
        closeCaptureDevice(index);
        return false;
    }
    record->displayName = found[size_t(index)].displayName;
    const std::string name = cutName(found[size_t(index)].friendlyName);
    std::memcpy(record->friendlyName, name.data(), name.size());
    say("SETUP: %s\n", record->friendlyName);

    if (record->crossbarWanted) {
        say("SETUP: Checking crossbar\n");
        routeCrossbarInput(record, record->physicalConnectionType);
    }

    if (!record->captureSource->currentFormat(record->pAmMediaType)) {
        say("ERROR: Couldn't getFormat for pAmMediaType!\n");
        closeCaptureDevice(index);
        return false;
    }
    if (!negotiateFormat(record)) {
        closeCaptureDevice(index);
        return false;
    }

    // Without the callback, the pixel calls take their frame from copyNewest, so the newest sample
    // has to be kept.
    record->frameCallback->setKeepNewest(!useCallback);
    if (useCallback)
        say("SETUP: Capture callback set\n");

    // A device without a still button is set up all the same; the message is no failure.
    record->stillPinConnected = record->captureSource->hasStillButton();
    if (!record->stillPinConnected)
        say("ERROR: Could not connect PIN_CATEGORY_STILL - RenderStream()\n");

    // The source is started before the streamer that works on it, so a refusal here ends the
    // set-up with no streamer made.
    if (!record->captureSource->startStreaming()) {
        say("ERROR: Could not start graph\n");
        closeCaptureDevice(index);
        return false;
    }
    record->streamer = std::make_unique<CaptureStreamer>(*record->captureSource, *record->frameCallback,
                                                         *record->stillCallback);
    record->streamer->start();

    // Without the callback hasNewFrame answers true at once, so a first sample has to be there
    // before the set-up may succeed.
    if (!useCallback && !record->frameCallback->waitForFirstSample(firstBufferWaitMs)) {
        say("ERROR: GetPixels() - Unable to grab frame for device %i\n", index);
        closeCaptureDevice(index);
        return false;
    }

    say("SETUP: Device is setup and ready to capture.\n\n");
    // Raised before use, because setupNumber returns 0 for a slot that is not set up and callers
    // treat 0 as no set-up.
    record->setupNumber = ++setupsMade;
    record->ready = true;
    return true;
}

// Steps 10 to 14 of a set-up: the requested subtype and size, the search table, the
// HD-sizes flag, the closest size, and at last the device's current format.
bool DirectShowCapture::negotiateFormat(DirectShowDevice *record)
{
    if (record->sizeRequested) {
        say("SETUP: Default Format is set to %i by %i \n", record->pAmMediaType.width, record->pAmMediaType.height);
        say("SETUP: trying requested format %s @ %i by %i\n", getMediaSubtypeName(requestedSubtype),
            record->tryWidth, record->tryHeight);
        // The requested subtype goes first, then the table, both at the exact size. If a camera
        // refuses MJPG at 1920 x 1080, the loop tries that size from RGB24 on and may settle on
        // YUY2: the subtype gives way before the size does.
        if (applySizeAndSubtype(record, record->tryWidth, record->tryHeight, requestedSubtype)) {
            record->setSize(record->tryWidth, record->tryHeight);
        } else {
            for (MediaSubtype subtype : searchTable) {
                say("SETUP: trying format %s @ %i by %i\n", getMediaSubtypeName(subtype), record->tryWidth,
                    record->tryHeight);
                if (applySizeAndSubtype(record, record->tryWidth, record->tryHeight, subtype)) {
                    record->setSize(record->tryWidth, record->tryHeight);
                    break;
                }
            }
        }
        // One flag for the whole layer, rewritten by each set-up that asks for a size; all three
        // sizes have to be offered exactly.
        hdSizesOffered = offersSize(record, 1920, 1080) && offersSize(record, 1280, 720)
                         && offersSize(record, 3840, 2160);
        if (!record->sizeFixed) {
            say("SETUP: couldn't find requested size - searching for closest matching size\n");
            int width = 0;
            int height = 0;
            MediaSubtype subtype = MJPG;
            if (findNearestCapability(record, record->tryWidth, record->tryHeight, width, height, subtype)) {
                say("SETUP: closest supported size is %s @ %i %i\n", getMediaSubtypeName(subtype), width, height);
                if (applySizeAndSubtype(record, width, height, subtype))
                    record->setSize(width, height);
            }
        }
    }
    // Reached when no size was asked for, or when no asked or closest size was taken. The device
    // keeps its current format, which is accepted only if FrameConverter can convert it. The
    // format is read again after the frame time is set, so the record holds what the device
    // reports last.
    if (!record->sizeFixed) {
        CaptureStream &source = *record->captureSource;
        if (record->requestedFrameTime != -1)
            source.setFrameTime(record->requestedFrameTime);
        source.currentFormat(record->pAmMediaType);
        if (!FrameConverter::supports(record->pAmMediaType.fourcc)) {
            say("ERROR: Couldn't config the stream! (no conversion from %s)\n",
                captureFourccText(record->pAmMediaType.fourcc).c_str());
            return false;
        }
        record->setSize(record->pAmMediaType.width, record->pAmMediaType.height);
    }
    return true;
}

// Tries each fourcc of the subtype and succeeds only when the device takes exactly the asked
// format and size, since a driver may accept a request and adjust it. RGB32 has two codes, and the
// second is tried when the first fails.
bool DirectShowCapture::applySizeAndSubtype(DirectShowDevice *record, int width, int height, MediaSubtype subtype)
{
    CaptureStream &source = *record->captureSource;
    for (uint32_t fourcc : v4l2FourccsOf(subtype)) {
        if (!FrameConverter::supports(fourcc))
            continue;
        // Kept to undo a refused or adjusted try, so the next candidate starts from the same
        // format.
        CapturePixelFormat saved;
        if (!source.currentFormat(saved))
            return false;
        CapturePixelFormat wanted;
        wanted.fourcc = fourcc;
        wanted.width = width;
        wanted.height = height;
        CapturePixelFormat taken;
        if (source.trySetFormat(wanted, taken) && taken.fourcc == fourcc && taken.width == width
            && taken.height == height) {
            record->pAmMediaType = taken;
            if (record->requestedFrameTime != -1)
                source.setFrameTime(record->requestedFrameTime);  // a refusal is no failure
            return true;
        }
        CapturePixelFormat restored;
        source.trySetFormat(saved, restored);
    }
    return false;
}

// Picks the capability with the smallest width difference plus height difference and returns at
// once on an exact one. For 1280 x 1024, an offered 1280 x 720 is 304 away and 1280 x 960 only 64,
// so the latter wins. Equal distances keep the first listed. When nothing usable is offered it
// returns false and the found values stay untouched.
bool DirectShowCapture::findNearestCapability(DirectShowDevice *record, int width, int height, int &foundWidth,
                                              int &foundHeight, MediaSubtype &foundSubtype)
{
    bool found = false;
    // Far beyond real frame sizes, so the first usable capability beats it.
    int bestWidth = 9999999;
    int bestHeight = 9999999;
    for (const CaptureFrameSize &capability : record->captureSource->frameSizes()) {
        MediaSubtype subtype;
        if (capability.stepWidth < 1 || capability.stepHeight < 1)
            continue;
        // A format nothing here can convert would only fail later.
        if (!FrameConverter::supports(capability.fourcc) || !subtypeOfFourcc(capability.fourcc, subtype))
            continue;
        int closestWidth = 0;
        int closestHeight = 0;
        const bool exactWidth = walkRange(capability.minWidth, capability.maxWidth, capability.stepWidth, width,
                                          closestWidth);
        const bool exactHeight = walkRange(capability.minHeight, capability.maxHeight, capability.stepHeight,
                                           height, closestHeight);
        if (exactWidth && exactHeight) {
            foundWidth = width;
            foundHeight = height;
            foundSubtype = subtype;
            return true;
        }
        // walkRange leaves the wanted value out of closest; without this an exact side would still
        // count as a difference.
        if (exactWidth)
            closestWidth = width;
        if (exactHeight)
            closestHeight = height;
        const long distance = std::labs(long(width) - closestWidth) + std::labs(long(height) - closestHeight);
        const long bestDistance = std::labs(long(width) - bestWidth) + std::labs(long(height) - bestHeight);
        if (distance < bestDistance) {
            bestWidth = closestWidth;
            bestHeight = closestHeight;
            foundWidth = closestWidth;
            foundHeight = closestHeight;
            foundSubtype = subtype;
            found = true;
        }
    }
    return found;
}

// Compares sizes alone, whatever the pixel format, and one capability has to hit both sides
// exactly.
bool DirectShowCapture::offersSize(DirectShowDevice *record, int width, int height)
{
    for (const CaptureFrameSize &capability : record->captureSource->frameSizes()) {
        if (capability.stepWidth < 1 || capability.stepHeight < 1)
            continue;
        int closest = 0;
        if (walkRange(capability.minWidth, capability.maxWidth, capability.stepWidth, width, closest)
            && walkRange(capability.minHeight, capability.maxHeight, capability.stepHeight, height, closest))
            return true;
    }
    return false;
}

// Routing is a best effort: without analog inputs, or without one of the wanted kind, the device
// keeps its input and the set-up goes on. The first input of the wanted kind is taken.
void DirectShowCapture::routeCrossbarInput(DirectShowDevice *record, int physicalType)
{
    CaptureStream &source = *record->captureSource;
    const std::vector<CaptureInput> inputs = source.inputs();
    bool analog = false;
    for (const CaptureInput &input : inputs)
        analog = analog || input.kind != CaptureInput::Camera;
    if (!analog) {
        say("SETUP: You are a webcam or snazzy firewire cam! No Crossbar needed\n");
        return;
    }
    say("SETUP: You are not a webcam! Setting Crossbar\n");
    const CaptureInput::Kind wanted = inputKindOf(physicalType);
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].kind == wanted) {
            say("SETUP: Found Physical Interface%s\n", physicalTypeName(physicalType));
            source.selectInput(int(i));
            return;
        }
    }
    say("SETUP: Didn't find specified Physical Connection type. Using Defualt. \n");
}

// Without the callback it answers true for a slot that is set up. With it, each poll also feeds
// the freeze check, so the number of calls, not the clock, decides when a device counts as frozen.
// A reconnect runs inside this call and holds the slot meanwhile.
bool DirectShowCapture::hasNewFrame(int index)
{
    const SlotLock slot = lockSlot(index);
    if (!isSetUp(index))
        return false;
    if (!useCallback)
        return true;
    DirectShowDevice *record = devices[size_t(index)].get();
    bool counterAbove = false;
    const bool newFrame = record->frameCallback->pollNewFrame(record->missedPollThreshold, counterAbove);
    // The counter is compared before it is raised: counting from 0, the first 401 polls see 0 to
    // 400 and are not judged; the next one can be.
    const bool frozen = record->pollsSinceSetup > unjudgedPolls && counterAbove;
    // Raised before the reconnect, since reopenCaptureDevice replaces the record and this pointer
    // must not be used after it.
    ++record->pollsSinceSetup;
    if (frozen && record->reconnectOnFreeze) {
        say("ERROR: Device seems frozen - attempting to reconnect\n");
        if (reopenCaptureDevice(record->deviceIndex))
            say("SUCCESS: Able to reconnect to device\n");
        else
            say("ERROR: Unable to reconnect to device\n");
    }
    return newFrame;
}

// Holds the slot's lock while it waits, so other calls on the slot wait too and timeoutMs should
// be short. Returns at once when the slot is not set up or works without the callback.
void DirectShowCapture::waitForNewFrame(int index, int timeoutMs)
{
    const SlotLock slot = lockSlot(index);
    if (isSetUp(index) && useCallback)
        devices[size_t(index)]->frameCallback->waitForNewFrame(timeoutMs);
}

// The returned buffer belongs to the record and goes with it on a close or reconnect. It is made
// on first use, filled with zeros. When no frame comes in time the pointer is returned all the
// same, so a non-null result does not tell that the picture is new.
unsigned char *DirectShowCapture::GetPixels(int index, bool swapRedBlue, bool flipVertically)
{
    const SlotLock slot = lockSlot(index);
    if (index < 0 || index >= maxDevices)
        return nullptr;
    DirectShowDevice *record = devices[size_t(index)].get();
    if (isSetUp(index)) {
        if (record->outputBuffer.empty())
            record->outputBuffer.assign(size_t(record->videoSize), 0);
        const auto copy = [&](const uint8_t *frame) {
            copyFrame(frame, record->outputBuffer.data(), record->width, record->height, swapRedBlue,
                      flipVertically);
        };
        if (useCallback) {
            record->frameCallback->collectFrame(frameWaitMs, copy);
        } else if (!record->frameCallback->copyNewest(copy)) {
            say("ERROR: GetPixels() - Unable to grab frame for device %i\n", index);
        }
    }
    return record->outputBuffer.empty() ? nullptr : record->outputBuffer.data();
}

// destination needs room for captureWidth x captureHeight x 3 bytes. The call is not tied to one
// set-up; copyPixels is the form that checks this.
bool DirectShowCapture::GetPixels(int index, unsigned char *destination, bool swapRedBlue, bool flipVertically)
{
    const SlotLock slot = lockSlot(index);
    if (!isSetUp(index) || destination == nullptr)
        return false;
    return collectInto(*devices[size_t(index)], destination, swapRedBlue, flipVertically);
}

bool DirectShowCapture::copyPixels(int index, std::uint64_t setup, unsigned char *destination, int width,
                                   int height, bool swapRedBlue, bool flipVertically)
{
    const SlotLock slot = lockSlot(index);
    if (!isSetUp(index) || destination == nullptr || setup == 0)
        return false;
    DirectShowDevice &record = *devices[size_t(index)];
    // The number shows that the slot still holds the caller's set-up, the size that destination
    // still fits. Both are needed: a reconnect keeps the number but may come back with another
    // size, for instance 1280 x 720 after 1920 x 1080.
    if (record.setupNumber != setup || record.width != width || record.height != height)
        return false;
    return collectInto(record, destination, swapRedBlue, flipVertically);
}

// Called inside the slot's turn.
bool DirectShowCapture::collectInto(DirectShowDevice &record, unsigned char *destination, bool swapRedBlue,
                                    bool flipVertically)
{
    const auto copy = [&](const uint8_t *frame) {
        copyFrame(frame, destination, record.width, record.height, swapRedBlue, flipVertically);
    };
    // With the callback this waits up to frameWaitMs for a frame; without it the newest sample is
    // copied.
    if (useCallback)
        return record.frameCallback->collectFrame(frameWaitMs, copy);
    return record.frameCallback->copyNewest(copy);
}

// Frames have 3 bytes per pixel and no padding between rows. source and destination must not
// overlap, as rows are written while others are still to be read.
void DirectShowCapture::copyFrame(const unsigned char *source, unsigned char *destination, int width, int height,
                                  bool swapRedBlue, bool flipVertically)
{
    if (source == nullptr || destination == nullptr || width <= 0 || height <= 0)
        return;
    // Both Mats only wrap the given buffers. The second already has the size and type that
    // cvtColor and flip produce, so OpenCV writes into destination instead of allocating.
    const cv::Mat from(height, width, CV_8UC3, const_cast<unsigned char *>(source));
    cv::Mat to(height, width, CV_8UC3, destination);
    if (swapRedBlue && flipVertically) {
        // One pass: each row is swapped straight into its upright place.
        constexpr int rowsPerBlock = 16;
        // Rounded up so that a last partial block counts: 1080 rows give 1095 / 16 = 68 blocks,
        // the last running from row 1072 up to min(1080, 1088). Blocks write separate rows, so
        // they need no lock among themselves.
        const int blocks = (height + rowsPerBlock - 1) / rowsPerBlock;
        cv::parallel_for_(cv::Range(0, blocks), [&](const cv::Range &range) {
            const int end = std::min(height, range.end * rowsPerBlock);
            for (int row = range.start * rowsPerBlock; row < end; ++row)
                LiveFrameProcessing::swapRedBlueRow(from.ptr(row), to.ptr(height - 1 - row), width);
        });
    } else if (swapRedBlue) {
        cv::cvtColor(from, to, cv::COLOR_BGR2RGB);
    } else if (flipVertically) {
        cv::flip(from, to, 0);
    } else {
        std::memcpy(destination, source, size_t(width) * size_t(height) * 3);
    }
}

// The negotiated width, which can differ from the one asked for; 0 for a slot that is not set up.
int DirectShowCapture::captureWidth(int index) const
{
    const SlotLock slot = lockSlot(index);
    return isSetUp(index) ? devices[size_t(index)]->width : 0;
}

int DirectShowCapture::captureHeight(int index) const
{
    const SlotLock slot = lockSlot(index);
    return isSetUp(index) ? devices[size_t(index)]->height : 0;
}

int DirectShowCapture::captureFrameBytes(int index) const
{
    const SlotLock slot = lockSlot(index);
    return isSetUp(index) ? devices[size_t(index)]->videoSize : 0;
}

bool DirectShowCapture::isCaptureDeviceOpen(int index) const
{
    return isSetUp(index);
}

bool DirectShowCapture::isStillPinConnected(int index) const
{
    const SlotLock slot = lockSlot(index);
    return index >= 0 && index < maxDevices && devices[size_t(index)]->stillPinConnected;
}

bool DirectShowCapture::takeStillPinFired(int index)
{
    const SlotLock slot = lockSlot(index);
    if (index < 0 || index >= maxDevices || !devices[size_t(index)]->stillPinConnected)
        return false;
    return devices[size_t(index)]->stillCallback->takeStillFired();
}

// A finished page sets the value back to 0, so it has to be set again before each showPropertyPage
// that needs a parent.
void DirectShowCapture::setPropertyPageParent(std::intptr_t window)
{
    propertyPageParent = window;
}

std::intptr_t DirectShowCapture::propertyPageParentWindow() const
{
    return propertyPageParent;
}

// Finds the device by its display name in a fresh list, since its row may have shifted after the
// set-up. The caller owns the returned handle; the result is null when the slot is not set up or
// the device is no longer listed.
std::unique_ptr<CaptureControls> DirectShowCapture::bindControls(int index) const
{
    const SlotLock slot = lockSlot(index);
    if (!isSetUp(index))
        return nullptr;
    const std::string &displayName = devices[size_t(index)]->displayName;
    for (const CaptureDeviceInfo &device : CaptureDevices::enumerate()) {
        if (device.displayName == displayName)
            return CaptureDevices::openControls(device);
    }
    return nullptr;
}

void DirectShowCapture::showPropertyPage(int index)
{
    const SlotLock slot = lockSlot(index);
    std::unique_ptr<CaptureControls> controls = bindControls(index);
    // No page without controls to show or without a running application.
    if (!controls || controls->list().empty() || !qApp)
        return;
    const std::string deviceName = devices[size_t(index)]->friendlyName;
    // Widgets live on the GUI thread; the page holds only its own handle of the device.
    std::shared_ptr<CaptureControls> handed(std::move(controls));
    // What the page needs is copied in, as a queued call may run after the slot was closed. The
    // handle is shared because the lambda has to be copied into the event queue.
    const auto open = [handed, deviceName] {
        QWidget *parent = propertyPageParent ? QWidget::find(WId(propertyPageParent)) : nullptr;
        auto *page = new DevicePropertiesDialog(handed, QString::fromStdString(deviceName), parent);
        page->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(page, &QDialog::finished, [] { propertyPageParent = 0; });
        page->open();
    };
    // From another thread the page is only queued and the call returns before it shows; the caller
    // thus does not wait for the GUI thread while it holds the slot.
    if (QThread::currentThread() == qApp->thread())
        open();
    else
        QMetaObject::invokeMethod(qApp, open, Qt::QueuedConnection);
}

// One get or set call on a single device property, with the device's controls bound.
struct DirectShowCapture::SettingCall
{
    int index = 0;
    // Chooses the mapping in beginSetting: cameraProperty when true, else videoProperty.
    bool camera = false;
    long property = 0;
    // Printed when the device lacks the property or its range cannot be read; writeSetting puts a
    // shorter text here for camera properties.
    const char *interfaceError = "setVideoSetting - QueryInterface Error";
    std::unique_ptr<CaptureControls> controls;
    CaptureDeviceSettings::Mapping mapping;
    CaptureDeviceSettings::Range range;
};

// First half of both reading and writing: binds the controls, maps the property number to a device
// control and reads its range. The slot's lock is held only inside bindControls; afterwards the
// call works on its own handle. After false, mapping and range are not to be used.
bool DirectShowCapture::beginSetting(SettingCall &call)
{
    call.controls = bindControls(call.index);
    if (!call.controls) {
        say("setVideoSetting - getDevice Error\n");
        return false;
    }
    const std::optional<CaptureDeviceSettings::Mapping> mapping = call.camera
                                                                       ? CaptureDeviceSettings::cameraProperty(call.property)
                                                                       : CaptureDeviceSettings::videoProperty(call.property);
    // A property without its control is an interface the device does not have.
    if (!mapping || !call.controls->query(mapping->valueControl)) {
        say("%s\n", call.interfaceError);
        return false;
    }
    call.mapping = *mapping;
    say("Setting video setting %ld.\n", call.property);
    if (!CaptureDeviceSettings::read(*call.controls, call.mapping, call.range)) {
        say("%s\n", call.interfaceError);
        return false;
    }
    const CaptureDeviceSettings::Range &range = call.range;
    say("Range for video setting %ld: Min:%ld Max:%ld SteppingDelta:%ld Default:%ld Flags:%ld\n", call.property,
        long(range.minimum), long(range.maximum), long(range.step), long(range.defaultValue), long(range.flags));
    return true;
}

// The outputs are written only on success, so after false they keep the caller's values. flags
// gives range.flags; the mode in force is range.currentFlags and is not passed on.
bool DirectShowCapture::readSetting(int index, bool camera, long property, long &minimum, long &maximum,
                                    long &step, long &defaultValue, long &flags, long &value)
{
    SettingCall call;
    call.index = index;
    call.camera = camera;
    call.property = property;
    if (!beginSetting(call))
        return false;
    minimum = call.range.minimum;
    maximum = call.range.maximum;
    step = call.range.step;
    defaultValue = call.range.defaultValue;
    flags = call.range.flags;
    value = call.range.current;
    return true;
}

// True tells that the property was found and read, not whether the device took the value. With
// useDefault, value and flags are ignored.
bool DirectShowCapture::writeSetting(int index, bool camera, long property, long value, long flags,
                                     bool useDefault)
{
    SettingCall call;
    call.index = index;
    call.camera = camera;
    call.property = property;
    if (camera)
        call.interfaceError = "Error";
    if (!beginSetting(call))
        return false;
    const long currentFlags = call.range.currentFlags;
    say("Current value: %ld Flags %ld (%s)\n", long(call.range.current), currentFlags,
        currentFlags == 1 ? "Auto" : (currentFlags == 2 ? "Manual" : "Unknown"));
    if (useDefault) {
        // The default value, then automatic where the property has it.
        CaptureDeviceSettings::write(*call.controls, call.mapping, call.range.defaultValue,
                                     CaptureDeviceSettings::FlagManual);
        CaptureDeviceSettings::write(*call.controls, call.mapping, call.range.defaultValue,
                                     CaptureDeviceSettings::FlagAuto);
        return true;
    }
    // Clamped because long can be wider than the control's 32 bits: 3000000000 becomes 2147483647
    // instead of wrapping to a negative number.
    const int32_t written = int32_t(std::clamp<long>(value, INT32_MIN, INT32_MAX));
    CaptureDeviceSettings::write(*call.controls, call.mapping, written, int32_t(flags));
    return true;
}

// Turns a fraction of the property's range into a value and passes it to writeSetting. The
// controls are bound twice, once to read the range and once to write, so the device can vanish in
// between; writeSetting then returns false.
bool DirectShowCapture::writeSettingFraction(int index, bool camera, long property, float fraction, long flags)
{
    long minimum = 0;
    long maximum = 0;
    long step = 0;
    long defaultValue = 0;
    long capabilities = 0;
    long current = 0;
    if (!readSetting(index, camera, property, minimum, maximum, step, defaultValue, capabilities, current))
        return false;
    CaptureDeviceSettings::Raster raster;
    if (!CaptureDeviceSettings::fractionValue(int32_t(minimum), int32_t(maximum), int32_t(step), fraction, raster))
        return false;
    if (raster.rastered) {
        say("RASTER - pctValue is %f - value is %i - step is %i - mod is %i - rasterValue is %i\n", double(fraction),
            int(raster.target), int(step), int(raster.remainder), int(raster.value));
    }
    return writeSetting(index, camera, property, raster.value, flags, false);
}

bool DirectShowCapture::readVideoSetting(int index, long property, long &minimum, long &maximum, long &step,
                                         long &defaultValue, long &flags, long &value)
{
    return readSetting(index, false, property, minimum, maximum, step, defaultValue, flags, value);
}

bool DirectShowCapture::readCameraSetting(int index, long property, long &minimum, long &maximum, long &step,
                                          long &defaultValue, long &flags, long &value)
{
    return readSetting(index, true, property, minimum, maximum, step, defaultValue, flags, value);
}

bool DirectShowCapture::setVideoSetting(int index, long property, long value, long flags, bool useDefault)
{
    return writeSetting(index, false, property, value, flags, useDefault);
}

bool DirectShowCapture::writeCameraSetting(int index, long property, long value, long flags, bool useDefault)
{
    return writeSetting(index, true, property, value, flags, useDefault);
}

bool DirectShowCapture::setVideoSettingPercent(int index, long property, float fraction, long flags)
{
    return writeSettingFraction(index, false, property, fraction, flags);
}

bool DirectShowCapture::writeCameraSettingPercent(int index, long property, float fraction, long flags)
{
    return writeSettingFraction(index, true, property, fraction, flags);
}

// The standard is a position in this list: 0 is NTSC_M, 1 is PAL_B, 17 is NTSC_443. Other numbers
// give 0, which matches no offered standard.
uint64_t DirectShowCapture::analogStandardBits(int standard)
{
    static const uint64_t bits[] = {
        V4L2_STD_NTSC_M,  V4L2_STD_PAL_B,   V4L2_STD_PAL_D,   V4L2_STD_PAL_G,    V4L2_STD_PAL_H,   V4L2_STD_PAL_I,
        V4L2_STD_PAL_M,   V4L2_STD_PAL_N,   V4L2_STD_PAL_Nc,  V4L2_STD_SECAM_B,  V4L2_STD_SECAM_D, V4L2_STD_SECAM_G,
        V4L2_STD_SECAM_H, V4L2_STD_SECAM_K, V4L2_STD_SECAM_K1, V4L2_STD_SECAM_L, V4L2_STD_NTSC_M_JP,
        V4L2_STD_NTSC_443};
    return standard >= 0 && standard < 18 ? bits[standard] : 0;
}

bool DirectShowCapture::setAnalogStandard(int index, int standard)
{
    const SlotLock slot = lockSlot(index);
    if (index < 0 || index >= maxDevices || !devices[size_t(index)]->ready || standard < 0 || standard > 17)
        return false;
    DirectShowDevice *record = devices[size_t(index)].get();
    record->analogStandard = int(analogStandardBits(standard));
    record->analogStandardSet = true;
    std::unique_ptr<CaptureControls> controls = bindControls(index);
    if (!controls)
        return false;
    // 0 means the device has no standards to choose from; a standard outside the offered bits is
    // refused without being sent.
    const uint64_t offered = controls->offeredStandards();
    if (offered == 0) {
        say("SETUP: couldn't set requested format\n");
        return false;
    }
    if ((offered & analogStandardBits(standard)) == 0)
        return false;
    if (controls->setStandard(analogStandardBits(standard)) != 0) {
        say("SETUP: couldn't set requested format\n");
        return false;
    }
    return true;
}

// Returns 0 or an errno code: ENODEV when no controls can be bound, ENOENT when the target
// directory is missing, else the cause of the failed write. A control that cannot be read gets a
// question mark and does not stop the file.
int DirectShowCapture::saveGraphFile(int index, const std::string &path)
{
    const SlotLock slot = lockSlot(index);
    std::unique_ptr<CaptureControls> controls = bindControls(index);
    if (!controls)
        return ENODEV;
    const QString target = QString::fromStdString(path);
    if (!QFileInfo(target).absoluteDir().exists())
        return ENOENT;
    const DirectShowDevice &record = *devices[size_t(index)];
    QString text;
    text += QStringLiteral("Device: %1\n").arg(QString::fromUtf8(record.friendlyName));
    text += QStringLiteral("Path: %1\n").arg(QString::fromStdString(record.displayName));
    text += QStringLiteral("Format: %1 %2x%3\n")
                .arg(QString::fromStdString(captureFourccText(record.pAmMediaType.fourcc)))
                .arg(record.width)
                .arg(record.height);
    text += QStringLiteral("Controls:\n");
    for (const CaptureControls::Control &control : controls->list()) {
        int32_t value = 0;
        const bool known = controls->get(control.id, value) == 0;
        text += QStringLiteral("  %1 = %2 (min %3, max %4, step %5, default %6)\n")
                    .arg(QString::fromStdString(control.name), known ? QString::number(value) : QStringLiteral("?"))
                    .arg(control.minimum)
                    .arg(control.maximum)
                    .arg(control.step)
                    .arg(control.defaultValue);
    }
    // Cleared so that a code left by an earlier call is not taken for the cause of this write; EIO
    // stands in when the writer leaves none.
    errno = 0;
    if (!SafeFileWriter::writeFile(target, text.toUtf8()))
        return errno != 0 ? errno : EIO;
    return 0;
}

// A closed slot just gets another fresh record. What the old record held goes with it, such as the
// wanted size, input and frame time, and no pointer to it may be kept across this call.
void DirectShowCapture::closeCaptureDevice(int index)
{
    const SlotLock slot = lockSlot(index);
    if (index < 0 || index >= maxDevices)
        return;
    // The fresh record goes in first; the device is torn down before the slot's next call.
    std::unique_ptr<DirectShowDevice> closing =
        std::exchange(devices[size_t(index)], std::make_unique<DirectShowDevice>());
    closing.reset();
}

// The comparison and the close share one lock, so another user's set-up cannot slip in between and
// be closed by mistake. The number 0 closes nothing.
void DirectShowCapture::closeCaptureDevice(int index, std::uint64_t setup)
{
    const SlotLock slot = lockSlot(index);
    if (setup != 0 && setupNumber(index) == setup)
        closeCaptureDevice(index);
}

// A reconnect keeps the number and any other set-up changes it, which is how
// CaptureLayerFrameSource notices that the device is no longer its own.
std::uint64_t DirectShowCapture::setupNumber(int index) const
{
    const SlotLock slot = lockSlot(index);
    return isSetUp(index) ? devices[size_t(index)]->setupNumber : 0;
}

// Closes and opens again with the old size, input and frame time under one lock, so no other
// thread sees the slot in between. On failure the slot stays closed, and its owner then reads
// set-up number 0.
bool DirectShowCapture::reopenCaptureDevice(int index)
{
    const SlotLock slot = lockSlot(index);
    if (!isSetUp(index))
        return false;
    const DirectShowDevice &old = *devices[size_t(index)];
    // Copied by value, since closeCaptureDevice destroys the record that old refers to.
    const int connection = old.connectionIndex;
    const int width = old.width;
    const int height = old.height;
    const int threshold = old.missedPollThreshold;
    const bool reconnect = old.reconnectOnFreeze;
    const int frameTime = old.requestedFrameTime;
    const std::string displayName = old.displayName;
    const std::uint64_t setup = old.setupNumber;
    closeCaptureDevice(index);
    // Has to be on the fresh record before the open, as buildGraph compares it with the device
    // found at the row.
    devices[size_t(index)]->expectedDisplayName = displayName;
    if (frameTime != -1)
        devices[size_t(index)]->requestedFrameTime = frameTime;
    if (!openCaptureDevice(index, width, height, connection))
        return false;
    // buildGraph has just given a new number; the old one goes back so that the owner's copyPixels
    // and close by number still match.
    devices[size_t(index)]->setupNumber = setup;
    if (reconnect)
        setFreezeReconnect(index, true, threshold);
    return true;
}

// Indexed by the enum's value, so the names have to follow the order of MediaSubtype from RGB24 to
// GREY.
const char *DirectShowCapture::getMediaSubtypeName(MediaSubtype subtype)
{
    static const char *const names[] = {"RGB24", "RGB32", "RGB555", "RGB565", "YUY2", "YVYU", "YUYV",
                                        "IYUV",  "UYVY",  "YV12",   "YVU9",   "Y411", "Y41P", "Y211",
                                        "AYUV",  "Y800",  "Y8",     "GREY"};
    if (subtype >= RGB24 && subtype <= GREY)
        return names[subtype];
    return "OTHER";
}

// RGB24 asks for BGR24 because DirectShow's RGB24 stores blue first. Several subtypes share a
// code, such as YUY2 and YUYV. Y411 and Y211 have none here; their empty list makes
// applySizeAndSubtype return false, and the search moves on.
std::vector<uint32_t> DirectShowCapture::v4l2FourccsOf(MediaSubtype subtype)
{
    switch (subtype) {
    case RGB24: return {V4L2_PIX_FMT_BGR24};
    case RGB32: return {V4L2_PIX_FMT_BGR32, V4L2_PIX_FMT_XBGR32};
    case RGB555: return {V4L2_PIX_FMT_RGB555};
    case RGB565: return {V4L2_PIX_FMT_RGB565};
    case YUY2:
    case YUYV: return {V4L2_PIX_FMT_YUYV};
    case YVYU: return {V4L2_PIX_FMT_YVYU};
    case IYUV: return {V4L2_PIX_FMT_YUV420};
    case UYVY: return {V4L2_PIX_FMT_UYVY};
    case YV12: return {V4L2_PIX_FMT_YVU420};
    case YVU9: return {V4L2_PIX_FMT_YVU410};
    case Y41P: return {V4L2_PIX_FMT_Y41P};
    case AYUV: return {V4L2_PIX_FMT_AYUV32};
    case Y800:
    case Y8:
    case GREY: return {V4L2_PIX_FMT_GREY};
    case MJPG: return {V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_JPEG};
    case NV12: return {V4L2_PIX_FMT_NV12};
    case Y411:
    case Y211: return {};
    }
    return {};
}

bool DirectShowCapture::subtypeOfFourcc(uint32_t fourcc, MediaSubtype &subtype)
{
    for (MediaSubtype candidate : searchTable) {
        for (uint32_t code : v4l2FourccsOf(candidate)) {
            if (code == fourcc) {
                subtype = candidate;
                return true;
            }
        }
    }
    // searchTable has no NV12 entry, so it is matched on its own; otherwise findNearestCapability
    // would pass over sizes offered in NV12.
    if (fourcc == V4L2_PIX_FMT_NV12) {
        subtype = NV12;
        return true;
    }
    return false;
}

// Reads the result of the latest listing, so listCaptureDevices has to run first; an index outside
// it gives an empty string.
std::string DirectShowCapture::captureDisplayName(int index) const
{
    if (index < 0 || size_t(index) >= deviceDisplayNames.size()) {
        say("ERROR: Unknown device unique name - device index is out of range\n");
        return std::string();
    }
    return deviceDisplayNames[size_t(index)];
}

int DirectShowCapture::displayNameIndex(const std::string &displayName) const
{
    for (size_t i = 0; i < deviceDisplayNames.size(); ++i) {
        if (deviceDisplayNames[i] == displayName)
            return int(i);
    }
    say("ERROR: Unknown unique device name requested\n");
    return -1;
}

// Compares addresses, not text: only a pointer into the table, as captureDeviceName returns it, is
// recognised. A copy of the same name gives -1.
int DirectShowCapture::deviceNameIndex(const char *nameRow)
{
    listCaptureDevices(true);
    for (int i = 0; i < maxDevices; ++i) {
        if (nameRow == deviceNameTable[i])
            return i;
    }
    return -1;
}

// Copies only the rows just filled, as later rows can still hold names from an earlier, longer
// listing.
std::vector<std::string> DirectShowCapture::captureDeviceNames()
{
    const int count = listCaptureDevices(true);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.emplace_back(deviceNameTable[i]);
    return names;
}

// Not cut to maxDevices, so it can be higher than what listCaptureDevices returns.
int DirectShowCapture::countCaptureDevices() const
{
    return int(CaptureDevices::enumerate().size());
}

// Governs say alone; sayAlways prints regardless.
void DirectShowCapture::setVerbose(bool on)
{
    verboseOutput = on;
}

void DirectShowCapture::setComMultiThreaded(bool)
{
    // No COM here; the switch is kept for callers that set it.
}
