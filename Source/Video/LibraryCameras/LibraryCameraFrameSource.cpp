/*
 * Sets up, runs and shuts down one library camera and hands its finished frames to a sink. open()
 * closes what was there and lets startCamera() pick a format, open the device, register the
 * listener, read the property tree and start the stream; start() and stop() then attach and detach
 * the sink. Frames enter at takeFrame() and pass through processFrame(), while read() polls the
 * button separately. The frame path and the calls that change the sink, size or denoiser meet at
 * frameLock; picture settings cross over as atomics.
 */
#include "Video/LibraryCameras/LibraryCameraFrameSource.h"

#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "Platform/CameraLibrary/CameraLibrary.h"
#include "Platform/CameraLibrary/Grabber.h"
#include "Platform/CameraLibrary/VcdIds.h"
#include "Video/LibraryCameras/CapillaroscopeFramePath.h"
#include "Video/LibraryCameras/DEZGrabber.h"
#include "Video/LibraryCameras/QNVC.h"
#include "Imaging/Denoising/RandomizedRedundantDXTDenoise.h"
#include "Platform/CameraLibrary/FrameHandlerSink.h"
#include "Video/Sources/CameraLibraryFrameSource.h"
#include "Video/Sources/FrameSourceSink.h"

#include <QDebug>
#include <QThread>

#include <opencv2/imgproc.hpp>

namespace {

const char *const startSource = "VeridanFrameGrabber::initCapillaroscope";
const char *const propertiesSource = "VeridanFrameGrabber::initCapillaroscopeProperties";
constexpr int sinkBuffers = 5;
constexpr int frameAndLossEvents = CameraLib::GrabberListener::eFRAMEREADY | CameraLib::GrabberListener::eDEVICELOST;
// Used when open() gets no full size. The width also picks the 2000 row of formatRows and is the
// one width for which logVideoFormats() considers the 2048 format.
constexpr int defaultWidth = 2000;
constexpr int defaultHeight = 1500;

// One set-up choice. The named columns serve a device whose name isCapillaroscopyCameraName()
// accepts, the other columns every other device.
struct FormatRow
{
    int width;
    const char *named;
    const char *other;
    double namedRate;
    double otherRate;
    const char *debugLine;
};

// By the width asked for; the last row is for every other width.
const FormatRow formatRows[] = {
    {640, "MJPG (640x480)", "RGB32 (1600x1200)", 60, 33, "res:640"},
    {1600, "MJPG (1600x1200)", "RGB24 (1600x1200)", 60, 60, "res : 1600"},
    {1920, "MJPG (1920x1080)", "RGB24 (1920x1080)", 30, 30, "res : 1920"},
    {2000, "MJPG (2048x1536)", "RGB24 (2000x1500)", 22, 22, "res : 2000"},
    {2592, "MJPG (2592x1944)", "RGB24 (2592x1944)", 15, 15, "res : 2592"},
    {0, "MJPG (3840x2160)", "RGB24 (2000x1500)", 22, 22, nullptr},
};

// Looks at the width alone. A width without a row of its own, say 1280, gets the last row, so a
// result is certain and needs no null test.
const FormatRow &rowFor(int width)
{
    for (const FormatRow &row : formatRows) {
        if (row.width == width)
            return row;
    }
    return formatRows[std::size(formatRows) - 1];
}

void log(const QString &line, const char *source, int sourceLine)
{
    Logger::getInstance().Log(line, source, sourceLine);
}

QString flag(bool value)
{
    return QString::number(value ? 1 : 0);
}

} // namespace

LibraryCameraFrameSource::LibraryCameraFrameSource(QString deviceName, FrameSourceSink &events)
    : deviceName(std::move(deviceName)), events(events), library(std::make_unique<CameraLib::Grabber>())
{
}

// close() comes first because it waits until the listener is no longer registered; only then may
// the relay and the listener be destroyed. ExitLibrary() runs only if this object's InitLibrary()
// succeeded.
LibraryCameraFrameSource::~LibraryCameraFrameSource()
{
    close();
    library->closeDev();
    relay.reset();
    listener.reset();
    qDebug() << "Exit DEZ";
    if (libraryStarted)
        CameraLib::ExitLibrary();
    frameSink.reset();
    vcdProperties.reset();
    vcdPropertyAccess.release();
    qDebug() << "deleting DEZ";
}

std::vector<FrameSource::Format> LibraryCameraFrameSource::formats()
{
    std::vector<Format> offered;
    if (!library->isDevOpen())
        return offered;
    for (const std::string &name : library->getAvailableVideoFormats()) {
        Format format;
        // Names that parseFormatName() cannot read are left out, so the list can be shorter than
        // the camera's own.
        if (CameraLibraryFrameSource::parseFormatName(name, format))
            offered.push_back(format);
    }
    return offered;
}

bool LibraryCameraFrameSource::open(const Format &wanted)
{
    close();
    // Both sides must be positive: 1920 x 0 counts as no size and gives the default set-up.
    const bool sized = wanted.width > 0 && wanted.height > 0;
    opened = sized ? startCamera(true, wanted.width, wanted.height)
                   : startCamera(false, defaultWidth, defaultHeight);
    return opened;
}

// The order matters: the format list needs an open device, logVideoFormats() may still replace the
// format name before setVideoFormat() uses it, and the frame signal is connected last. sized tells
// whether the caller asked for a size; it changes the order of some steps and what is logged, but
// not what makes the start fail.
bool LibraryCameraFrameSource::startCamera(bool sized, int width, int height)
{
    qDebug() << "VeridanFrameGrabber::initCapillaroscope";
    const bool named = isCapillaroscopyCameraName(deviceName);
    namedCamera = named;
    double rate = 22;
    chooseVideoFormat(named, sized, width, rate);

    // The flag outlives close(), so opening again does not initialise the library a second time.
    if (!libraryStarted)
        libraryStarted = CameraLib::InitLibrary();
    relay = std::make_unique<QNVC>();
    // The listener gets the address of the relay member, not of the QNVC object, so this source
    // must not move or go away while the listener is in use. A new relay for each start also drops
    // the old one's connections, so no handler runs twice.
    listener = std::make_unique<DEZGrabber>(&relay);
    lost = false;
    answered = false;
    // Told on the thread that made the source, as the library's call must return first.
    QObject::connect(relay.get(), &QNVC::disconnectedDevice, relay.get(), [this] { cameraLost(); },
                     Qt::QueuedConnection);

    frameSink = CameraLib::FrameHandlerSink::create(CameraLib::ColorFormat::RGB24, sinkBuffers);
    frameSink->setSnapMode(false);
    if (sized)
        log(QStringLiteral("Sink Type: %1").arg(flag(library->setSinkType(frameSink))), startSource, __LINE__);

    qDebug() << deviceName;
    const bool deviceOpened = library->openDev(deviceName.toStdString());
    if (deviceOpened)
        qDebug() << "Device Open";
    else if (sized)
        qDebug() << "Unable to Open Device" << deviceName;

    bool listening = false;
    if (sized) {
        listening = library->addListener(listener.get(), frameAndLossEvents);
        log(QStringLiteral("INFO: HAS EXTERNAL TRIGGER: %1").arg(flag(library->hasExternalTrigger())), startSource,
            __LINE__);
    }
    logVideoFormats(named, sized, width);
    if (!sized)
        library->addListener(listener.get(), frameAndLossEvents);

    if (sized)
        log(QStringLiteral("Listener: %1").arg(flag(listening)), startSource, __LINE__);
    const bool formatSet = library->setVideoFormat(videoFormatName);
    if (sized)
        log(QStringLiteral("setVideoFormat: %1").arg(flag(formatSet)), startSource, __LINE__);
    else
        log(QStringLiteral("INFO: HAS EXTERNAL TRIGGER: %1").arg(flag(library->hasExternalTrigger())), startSource,
            __LINE__);

    library->setFPS(rate);
    frameSink->setSnapMode(false);
    library->setSinkType(frameSink);
    if (sized) {
        log(QStringLiteral("Available video formats for device: %1 are:").arg(deviceName), startSource, __LINE__);
        log(QStringLiteral("Set VideoFormat: %1 and fps: %2").arg(videoFormat()).arg(rate), startSource, __LINE__);
    }

    // A camera without a property tree counts as a failed start, even though its device did open.
    if (!readProperties())
        return endClosedStart();

    // The filter gets the current contrast before it is installed and before the stream starts, so
    // a value set through setPicture() while closed applies from the first frame.
    contrastFilter.beginParamTransfer();
    contrastFilter.setFactor(contrast);
    contrastFilter.setEnabled(true);
    contrastFilter.endParamTransfer();
    library->setDeviceFrameFilters(&contrastFilter);

    if (!library->isDevValid()) {
        qDebug() << (sized ? "Error Opening DEZ" : "Error Opening Lunaris");
        // Left open, every later set-up would do nothing and the picture stay black.
        return endClosedStart();
    }
    if (sized)
        qDebug() << "STARTING LIVE--...";
    // The stream already runs while the size and the denoiser are still unset. That does no harm,
    // since takeFrame() is connected only after both are in place.
    library->startLive(false);
    qDebug() << QString::fromStdString(library->getVideoFormat());

    {
        std::lock_guard<std::mutex> frames(frameLock);
        taken.width = width;
        taken.height = height;
        taken.framesPerSecond = rate;
        denoiser = std::make_unique<RandomizedRedundantDXTDenoise>(cv::Size(width, height));
    }
    vcdPropertyAccess.init(library->getAvailableVCDProperties());
    // A direct connection runs takeFrame() on the thread that emits the signal. Each frame is
    // therefore finished before the listener's call returns, and no queue of frames can build up.
    QObject::connect(relay.get(), &QNVC::capillaroscopeImageReady, relay.get(), [this] { takeFrame(); },
                     Qt::DirectConnection);
    return true;
}

// The format need not have the size asked for. A width of 640 on a camera that is not named gives
// "RGB32 (1600x1200)" at 33 frames per second, and processFrame() scales it down.
void LibraryCameraFrameSource::chooseVideoFormat(bool named, bool sized, int width, double &rate)
{
    const FormatRow &row = rowFor(sized ? width : defaultWidth);
    videoFormatName = named ? row.named : row.other;
    rate = named ? row.namedRate : row.otherRate;
    if (sized && row.debugLine)
        qDebug() << row.debugLine;
}

// Does more than log: it settles the final format name and whether 2048 x 1536 frames are
// expected, so it must run before setVideoFormat().
void LibraryCameraFrameSource::logVideoFormats(bool named, bool sized, int width)
{
    if (!sized)
        log(QStringLiteral("Available video formats for device: %1 are:").arg(deviceName), startSource, __LINE__);
    bool offered = false;
    for (const std::string &format : library->getAvailableVideoFormats()) {
        offered = offered || format == videoFormatName;
        const QString text = QString::fromStdString(format);
        log(text, startSource, __LINE__);
        qDebug() << text;
    }
    // With width 2000 a named camera starts from "MJPG (2048x1536)". If the camera lists exactly
    // that name, the frames are marked for resizing to 2000 x 1500; if not, the name changes to
    // "MJPG (2000x1500)" and the mark stays off.
    const bool wide = (sized ? width : defaultWidth) == defaultWidth;
    resize2048Frames = named && offered && wide;
    if (named && !offered && wide)
        videoFormatName = "MJPG (2000x1500)";
}

// A start that ends closed: nothing streams and the size is 0 x 0, so the user sees the failure.
bool LibraryCameraFrameSource::endClosedStart()
{
    // The listener may still be registered at this point. As opened stays false, the next close()
    // removes it in its second branch.
    library->setDeviceFrameFilters(nullptr);
    library->closeDev();
    return false;
}

bool LibraryCameraFrameSource::start(FrameSourceSink &target)
{
    if (!opened)
        return false;
    {
        std::lock_guard<std::mutex> frames(frameLock);
        sink = &target;
    }
    // open() has already started the stream, so this matters after a stop(), which ends it but
    // keeps the device open.
    if (!library->isLive())
        library->startLive(false);
    return true;
}

void LibraryCameraFrameSource::stop()
{
    {
        // Taking the lock waits for a frame in progress; later frames find no sink and are
        // dropped. The lock is released before stopLive(), so that an acquisition thread waiting
        // for it can still finish.
        std::lock_guard<std::mutex> frames(frameLock);
        sink = nullptr;
    }
    library->stopLive();
}

void LibraryCameraFrameSource::close()
{
    if (opened) {
        qDebug() << "Has device to kill";
        try {
            // Frames stop first: the frame path uses the denoiser.
            stop();
            if (listener) {
                library->removeListener(listener.get(), CameraLib::GrabberListener::eALL);
                // The listener may be destroyed or replaced after close(), so the library must
                // have let go of it first. This blocks the caller in steps of 100 ms.
                while (library->isListenerRegistered(listener.get()))
                    QThread::msleep(100);
            }
            library->setDeviceFrameFilters(nullptr);
            if (library->closeDev())
                qDebug() << "DEZ Killed";
        } catch (...) {
            // An exception from the library ends here, so the reset below still runs and the
            // source counts as closed.
            qDebug() << "DEZ Cannot be Killed";
        }
    } else if (listener) {
        // What a start that ended closed left: no listener stays registered.
        library->removeListener(listener.get());
        while (library->isListenerRegistered(listener.get()))
            QThread::msleep(100);
        library->setDeviceFrameFilters(nullptr);
        library->closeDev();
    }
    std::lock_guard<std::mutex> frames(frameLock);
    denoiser.reset();
    taken = Format();
    opened = false;
    gpioInput.reset();
    gpioRead.reset();
    triggerHeld = false;
    resize2048Frames = false;
    tracedBufferSize = QSize();
}

// Returns false for a missing or empty tree, which ends the start. The two helpers below use
// vcdProperties without a null test and rely on this check.
bool LibraryCameraFrameSource::readProperties()
{
    qDebug() << "VeridanFrameGrabber::initCapillaroscopeProperties";
    vcdProperties = library->getAvailableVCDProperties();
    vcdPropertyAccess.init(library->getAvailableVCDProperties());
    if (!vcdProperties || vcdProperties->empty()) {
        log(QStringLiteral("ERROR: CAPILLAROSCOPY PROPERTIES ARE EMPTY"), propertiesSource, __LINE__);
        return false;
    }
    logPropertyTree();
    log(QStringLiteral("INFO: CAPILLAROSCOPY PROPERTIES findInterfacePtr"), propertiesSource, __LINE__);
    findGpioElements();
    return true;
}

void LibraryCameraFrameSource::logPropertyTree() const
{
    for (const auto &item : vcdProperties->getItems()) {
        log(QStringLiteral("Item: ") + QString::fromStdString(item->getName()), propertiesSource, __LINE__);
        for (const auto &element : item->getElements()) {
            log(QStringLiteral("  Element: ") + QString::fromStdString(element->getName()), propertiesSource, __LINE__);
            for (const auto &interface : element->getInterfaces())
                log(QStringLiteral("  Interface: ") + interface->getInterfaceID().toString(), propertiesSource, __LINE__);
        }
    }
}

// Button polling needs both pointers: gpioInput for the value and gpioRead to ask for it. gpioRead
// is looked up only when the regular input element exists; the fallbacks fill gpioInput alone, and
// checkTrigger() then returns at once.
void LibraryCameraFrameSource::findGpioElements()
{
    using namespace CameraLib;
    gpioRead.reset();
    gpioInput = vcdProperties->findInterfacePtr<VCDRangeProperty>(Vcd::itemGpio, Vcd::elementGpioIn, Vcd::interfaceRange);
    if (gpioInput) {
        log(QStringLiteral("INFO: VCID GPIO INPUT FOUND!"), propertiesSource, __LINE__);
        gpioRead = vcdProperties->findInterfacePtr<VCDButtonProperty>(Vcd::itemGpio, Vcd::elementGpioRead,
                                                                     Vcd::interfaceButton);
        if (gpioRead) {
            log(QStringLiteral("INFO: VCID GPIO READ FOUND!"), propertiesSource, __LINE__);
            qDebug() << "GPIO success!";
        }
        return;
    }
    const struct
    {
        QUuid element;
        const char *found;
    } fallbacks[] = {{Vcd::elementGpioOut, "GPIO OUTPUT FOUND!"},
                     {Vcd::elementGpioWrite, "GPIO WRITE FOUND!"},
                     {Vcd::elementGpioRead, "GPIO READ FOUND!"}};
    for (const auto &fallback : fallbacks) {
        gpioInput = vcdProperties->findInterfacePtr<VCDRangeProperty>(Vcd::itemGpio, fallback.element,
                                                                     Vcd::interfaceRange);
        if (gpioInput) {
            log(QString::fromLatin1(fallback.found), propertiesSource, __LINE__);
            return;
        }
    }
    log(QStringLiteral("ALL GPIOS FAILED!"), propertiesSource, __LINE__);
}

// Reports a press once, on the change to 1. Successive values 0, 1, 1, 0, 1 give two events,
// because triggerHeld blocks the repeated 1 and the 0 releases it.
void LibraryCameraFrameSource::checkTrigger()
{
    if (!library->isDevOpen() || !gpioRead || !gpioInput)
        return;
    long value = 0;
    try {
        // The read is requested first, so that getValue() gives the present state of the input.
        gpioRead->push();
        value = gpioInput->getValue();
    } catch (const CameraLib::Error &) {
        qDebug() << "Error getting trigger input";
        // A failed read leaves triggerHeld as it was, so an error during a long press does not
        // cause a second event.
        return;
    }
    // A successful read proves that the camera works, whether or not the button is down.
    answered = true;
    if (value != 1) {
        triggerHeld = false;
        return;
    }
    if (triggerHeld)
        return;
    Logger::getInstance().Log(QStringLiteral("INFO: IMAGE SNAPPED!"), "VeridanFrameGrabber::checkCapillaroscopeTrigger",
                              __LINE__);
    events.stillButtonPressed();
    qDebug() << "Image Snapped";
    triggerHeld = true;
}


std::chrono::milliseconds LibraryCameraFrameSource::read()
{
    if (opened && !lost) {
        try {
            // Nothing thrown by a poll or by the event handler reaches the caller, which gets the
            // same 100 ms in every case.
            checkTrigger();
        } catch (...) {
        }
    }
    return std::chrono::milliseconds(100);
}

bool LibraryCameraFrameSource::setPicture(const Picture &picture)
{
    // exchange() stores the new contrast and returns the old one, so the filter is touched only on
    // a change: going from 100 to 120 passes 120 on, and a second 120 does nothing.
    if (picture.contrast != contrast.exchange(picture.contrast)) {
        contrastFilter.beginParamTransfer();
        contrastFilter.setFactor(picture.contrast);
        contrastFilter.endParamTransfer();
    }
    brightness = picture.brightness;
    mirror = picture.mirror;
    flip = picture.flip;
    return true;
}

bool LibraryCameraFrameSource::setDenoising(int strength)
{
    denoiseStrength = strength;
    return true;
}

// exchange() lets only the first loss after a start through. lost is set even if the camera never
// answered, which also stops the polling in read().
void LibraryCameraFrameSource::cameraLost()
{
    if (lost.exchange(true) || !answered)
        return;
    events.deviceLost();
}

void LibraryCameraFrameSource::takeFrame()
{
    // Takes the newest buffer, so frames that arrived in between are skipped rather than caught up
    // with.
    const std::shared_ptr<CameraLib::MemBuffer> buffer = frameSink ? frameSink->getLastAcqMemBuffer() : nullptr;
    if (!buffer)
        return;
    // The lock covers the whole processing because processFrame() works directly on the buffer's
    // memory. The catch below makes sure that unlock() is reached.
    buffer->lock();
    try {
        // A camera without a readable button would otherwise never report its loss.
        if (processFrame(*buffer))
            answered = true;
    } catch (...) {
        qDebug() << "unhandled exception";
    }
    buffer->unlock();
}

bool LibraryCameraFrameSource::processFrame(CameraLib::MemBuffer &buffer)
{
    uchar *pixels = buffer.getPtr();
    const int width = buffer.width();
    const int height = buffer.height();
    if (!pixels || width <= 0 || height <= 0)
        return false;
    // RGB24 takes 3 bytes a pixel: 2048 x 1536 needs 9437184 bytes. The casts come before the
    // multiplication, so it cannot overflow an int.
    if (buffer.getBufferSize() < size_t(width) * size_t(height) * 3)
        return false;  // shorter than it says: never read past its end

    // Held until the sink has returned, so stop() cannot detach a sink in use. The mutex is not
    // recursive: frameArrived() must not call start(), stop() or close() on this source from the
    // same thread.
    std::lock_guard<std::mutex> frames(frameLock);
    const int targetWidth = taken.width;
    const int targetHeight = taken.height;
    if (!sink || targetWidth <= 0 || targetHeight <= 0)
        return false;

    // The size expected from the camera, used only to decide about the trace line. The resize
    // below goes by the size really delivered. tracedBufferSize keeps an unexpected size from
    // being traced at every frame.
    QSize wrap(targetWidth, targetHeight);
    if (namedCamera && targetWidth == 2000 && resize2048Frames)
        wrap = QSize(2048, 1536);
    else if (!namedCamera && targetWidth == 640)
        wrap = QSize(1600, 1200);
    const QSize delivered(width, height);
    if (delivered != wrap && delivered != tracedBufferSize) {
        tracedBufferSize = delivered;
        qDebug() << "VeridanFrameGrabber::getCapillaroscopeImage: the camera delivers" << width << "x" << height
                 << "- resized to" << targetWidth << "x" << targetHeight;
    }

    // Wraps the buffer without copying and assumes rows without padding. It is valid only while
    // takeFrame() holds the buffer's lock.
    cv::Mat source(height, width, CV_8UC3, pixels);
    cv::Mat *frame = &source;
    if (width != targetWidth || height != targetHeight) {
        cv::resize(source, resizedFrame, cv::Size(targetWidth, targetHeight), 0, 0, cv::INTER_LINEAR);
        frame = &resizedFrame;
    }
    if (frame->empty())
        return false;

    // The output only grows and is reused, so it can be longer than the current frame; width and
    // height tell the sink how much counts. The next frame overwrites the same memory.
    const size_t bytes = size_t(targetWidth) * size_t(targetHeight) * 3;
    if (output.size() < bytes)
        output.resize(bytes);
    CapillaroscopeFramePath::Settings settings;
    settings.flipVertical = flip;
    settings.flipHorizontal = mirror;
    settings.denoiseStrength = denoiseStrength;
    settings.brightness = brightness;
    // The denoiser was made for the size set up, which is why the frame is resized before this
    // step.
    CapillaroscopeFramePath::finish(*frame, settings, denoiser.get(), output.data());
    sink->frameArrived(output.data(), targetWidth, targetHeight);
    return true;
}

