/*
 * Presents one camera of the camera library as a source of RGB pictures. Opening picks the video
 * format whose name best fits the request, attaches a blue-green-red sink and registers this
 * object as listener; starting publishes the target and goes live. From then on the library's
 * acquisition thread calls in with buffers, which are checked, reordered to red-green-blue and
 * handed to the target. The target pointer and the lost flag are atomic because that thread and
 * the controlling thread share them. A lost device can't be started again until it is reopened.
 */
#include "Video/Sources/CameraLibraryFrameSource.h"

#include "Platform/CameraLibrary/CameraLibrary.h"
#include "Platform/CameraLibrary/FrameHandlerSink.h"
#include "Platform/CameraLibrary/Grabber.h"
#include "Platform/CameraLibrary/VcdIds.h"
#include "Platform/Capture/CaptureTypes.h"
#include "Video/Sources/FrameSourceSink.h"

#include <cstdio>
#include <cstdlib>

#include <linux/videodev2.h>

namespace {

constexpr int sinkBuffers = 3;

// Only names whose V4L2 code differs from their own four letters are listed; the rest are
// converted from their text. A result of 0 makes parseFormatName reject the name.
uint32_t fourccOfName(const std::string &code)
{
    if (code == "YUY2")
        return V4L2_PIX_FMT_YUYV;
    if (code == "Y800")
        return V4L2_PIX_FMT_GREY;
    // V4L2 names these formats by byte order in memory, so blue-first pixels are BGR there
    // although the library's name says RGB.
    if (code == "RGB24")
        return V4L2_PIX_FMT_BGR24;
    if (code == "RGB32")
        return V4L2_PIX_FMT_BGR32;
    return captureFourccFromText(code);
}

} // namespace

CameraLibraryFrameSource::CameraLibraryFrameSource(std::string cameraName)
    : cameraName(std::move(cameraName)), grabber(std::make_unique<CameraLib::Grabber>())
{
    CameraLib::InitLibrary();
}

// Closing here takes this object off the grabber's listener list before its members are destroyed.
CameraLibraryFrameSource::~CameraLibraryFrameSource()
{
    close();
}

// For "MJPG (640x480)" the search stops at index 4, and sscanf must then fill all three fields:
// 640, 480 and the closing bracket. Text after the bracket is not examined. The name carries no
// frame rate, so that is set to 0.
bool CameraLibraryFrameSource::parseFormatName(const std::string &name, Format &format)
{
    const size_t open = name.find(" (");
    int width = 0;
    int height = 0;
    char end = 0;
    if (open == std::string::npos
        || std::sscanf(name.c_str() + open, " (%dx%d%c", &width, &height, &end) != 3 || end != ')'
        || width <= 0 || height <= 0)
        return false;
    format.fourcc = fourccOfName(name.substr(0, open));
    format.width = width;
    format.height = height;
    format.framesPerSecond = 0;
    return format.fourcc != 0;
}

std::vector<FrameSource::Format> CameraLibraryFrameSource::formats()
{
    // The temporary grabber is opened only when this source's own is closed, so listing formats
    // neither disturbs an open camera nor leaves this source open.
    CameraLib::Grabber probe;
    CameraLib::Grabber &queried = grabber->isDevOpen() ? *grabber : probe;
    if (!queried.isDevOpen() && !queried.openDev(cameraName))
        return {};
    std::vector<Format> offered;
    for (const std::string &name : queried.getAvailableVideoFormats()) {
        Format format;
        if (parseFormatName(name, format))
            offered.push_back(format);
    }
    return offered;
}

bool CameraLibraryFrameSource::open(const Format &wanted)
{
    close();
    if (!grabber->openDev(cameraName))
        return false;
    // The offered format nearest in size among those of the wanted code, else of any code.
    std::string chosen;
    Format chosenFormat;
    // Negative means nothing chosen yet; real distances are 0 or more.
    long best = -1;
    for (const std::string &name : grabber->getAvailableVideoFormats()) {
        Format format;
        if (!parseFormatName(name, format))
            continue;
        // Sum of the differences in width and height: 800x600 against a wanted 640x480 gives 160 +
        // 120 = 280.
        long distance = std::labs(long(format.width) - wanted.width) + std::labs(long(format.height) - wanted.height);
        // With no size wanted all sizes tie, and the strict comparison below keeps the first one
        // listed.
        if (wanted.width <= 0)
            distance = 0;
        // The penalty of 1073741824 outweighs any real size difference. If MJPG 640x480 is wanted,
        // MJPG 1920x1080 scores 1880 and still beats YUY2 640x480.
        if (wanted.fourcc != 0 && format.fourcc != wanted.fourcc)
            distance += 1L << 30;
        if (best < 0 || distance < best) {
            best = distance;
            chosen = name;
            chosenFormat = format;
        }
    }
    if (chosen.empty() || !grabber->setVideoFormat(chosen)) {
        grabber->closeDev();
        return false;
    }
    if (wanted.framesPerSecond > 0)
        grabber->setFPS(wanted.framesPerSecond);
    frameSink = CameraLib::FrameHandlerSink::create(CameraLib::ColorFormat::RGB24, sinkBuffers);
    grabber->setSinkType(frameSink);
    // The result is kept so that close removes the listener only if it was added.
    listening = grabber->addListener(this, CameraLib::GrabberListener::eFRAMEREADY
                                               | CameraLib::GrabberListener::eDEVICELOST);
    taken = chosenFormat;
    // This is the rate asked for, not one read back from the camera.
    taken.framesPerSecond = wanted.framesPerSecond;
    lost = false;
    return true;
}

bool CameraLibraryFrameSource::start(FrameSourceSink &target)
{
    if (!grabber->isDevValid() || lost)
        return false;
    // Published before going live, because the acquisition thread may deliver a frame before
    // startLive returns. It is withdrawn again if the start fails.
    sink = &target;
    if (grabber->startLive(false))
        return true;
    sink = nullptr;
    return false;
}

void CameraLibraryFrameSource::stop()
{
    // Joins the acquisition thread: no listener call runs afterwards.
    grabber->stopLive();
    // Cleared only after the join, so the target must stay alive until stop returns.
    sink = nullptr;
}

// The order matters: frames end first, then the listener goes, then the device and its sink. It
// may run on a source that was never opened, as open and the destructor both rely on.
void CameraLibraryFrameSource::close()
{
    stop();
    if (listening)
        grabber->removeListener(this);
    listening = false;
    grabber->closeDev();
    frameSink.reset();
    taken = Format();
}

// An id is a position, not a stored key: the tree is walked afresh on each call and only elements
// with a range interface are counted. For elements range, switch, range the ids are 1 and 2. Id 0
// matches nothing, as counting starts at 1, and an id holds only while the tree keeps its order.
std::shared_ptr<CameraLib::VCDRangeProperty> CameraLibraryFrameSource::rangeProperty(uint32_t id,
                                                                                     std::string *name) const
{
    const std::shared_ptr<CameraLib::VCDPropertyItems> items = grabber->getAvailableVCDProperties();
    if (!items)
        return nullptr;
    uint32_t number = 0;
    for (const auto &item : items->getItems()) {
        for (const auto &element : item->getElements()) {
            auto range = element->findInterfacePtr<CameraLib::VCDRangeProperty>(CameraLib::Vcd::interfaceRange);
            if (range && ++number == id) {
                if (name)
                    *name = item->getName() + " " + element->getName();
                return range;
            }
        }
    }
    return nullptr;
}

// Asks for ids 1, 2, 3 and so on until rangeProperty returns null, which works because the
// numbering has no gaps.
std::vector<FrameSource::Control> CameraLibraryFrameSource::controls()
{
    std::vector<Control> found;
    for (uint32_t id = 1;; ++id) {
        std::string name;
        const std::shared_ptr<CameraLib::VCDRangeProperty> range = rangeProperty(id, &name);
        if (!range)
            break;
        Control control;
        control.id = id;
        control.name = name;
        control.minimum = int32_t(range->getRangeMin());
        control.maximum = int32_t(range->getRangeMax());
        // A delta of 0 or less is reported as a step of 1, so callers can count in steps.
        control.step = int32_t(range->getDelta() > 0 ? range->getDelta() : 1);
        control.defaultValue = int32_t(range->getDefault());
        control.readOnly = range->isReadOnly();
        found.push_back(control);
    }
    return found;
}

bool CameraLibraryFrameSource::setControl(uint32_t id, int32_t value)
{
    const std::shared_ptr<CameraLib::VCDRangeProperty> range = rangeProperty(id);
    if (!range)
        return false;
    // An error thrown by the library becomes a plain false here.
    try {
        range->setValue(value);
        return true;
    } catch (const CameraLib::Error &) {
        return false;
    }
}

bool CameraLibraryFrameSource::control(uint32_t id, int32_t &value)
{
    const std::shared_ptr<CameraLib::VCDRangeProperty> range = rangeProperty(id);
    if (!range)
        return false;
    try {
        value = int32_t(range->getValue());
        return true;
    } catch (const CameraLib::Error &) {
        return false;
    }
}

void CameraLibraryFrameSource::frameReady(CameraLib::Grabber &, std::shared_ptr<CameraLib::MemBuffer> buffer,
                                          unsigned long)
{
    // Read once, so the check and the later call use the same pointer even if stop clears the
    // member meanwhile.
    FrameSourceSink *target = sink;
    if (!target || !buffer || !buffer->getPtr())
        return;
    const int width = buffer->width();
    const int height = buffer->height();
    const size_t bytes = size_t(width) * size_t(height) * 3;
    // Rows are read as packed, three bytes a pixel, so a 640x480 picture needs 921600 bytes; a
    // shorter buffer is dropped rather than read past its end.
    if (width <= 0 || height <= 0 || buffer->getBufferSize() < bytes)
        return;
    // The sink's frames are blue, green, red, rows top-down.
    rgb.resize(bytes);
    const uint8_t *bgr = buffer->getPtr();
    for (size_t i = 0; i < bytes; i += 3) {
        rgb[i] = bgr[i + 2];
        rgb[i + 1] = bgr[i + 1];
        rgb[i + 2] = bgr[i];
    }
    // The buffer is reused for the next frame, so the target has to copy what it wants to keep.
    target->frameArrived(rgb.data(), width, height);
}

void CameraLibraryFrameSource::deviceLost(CameraLib::Grabber &)
{
    // Only the first notice after an open is passed on; exchange makes the test and the setting
    // one step.
    if (lost.exchange(true))
        return;
    if (FrameSourceSink *target = sink)
        target->deviceLost();
}
