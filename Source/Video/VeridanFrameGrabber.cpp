/*
 * Opens the video source that fits a device's name and passes its frames on in two steps. The
 * source's frames are copied into a hand-over slot by frameArrived(); the delivery thread adjusts
 * them, corrects the lens where asked, and swaps the result into a published slot that takeFrame()
 * empties. Set-up comes before startCapture(), which refuses to start without a frame size. Where
 * locks nest, grabberLock is taken first, then deliveryLock, then handOverLock or publishLock.
 * Changing that order can deadlock set-up, the run loop and the delivery thread against each
 * other.
 */
#include "Video/VeridanFrameGrabber.h"

#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Platform/ThreadEndMark.h"
#include "Video/CaptureDevices/CaptureLayerFrameSource.h"
#include "Video/CaptureDevices/DirectShowCapture.h"
#include "Video/CardCapture/CardChannelFrameSource.h"
#include "Video/LibraryCameras/LibraryCameraFrameSource.h"
#include "Video/LiveFrameProcessing.h"

#include <QDebug>
#include <QMessageBox>
#include <QSettings>
#include <QWidget>

#include <cstring>

#include <linux/videodev2.h>

#include <opencv2/core.hpp>

namespace {

// Compared whole and case-sensitively with the name the capture layer reports, so one differing
// character sends a device to another branch of chooseSource().
const QString hdmiPlusName = QStringLiteral("USB Capture HDMI+");
const QString hdmi4kPlusName = QStringLiteral("USB Capture HDMI 4K+");
const QString proCapture4kName = QStringLiteral("Video (00 Pro Capture HDMI 4K)");
const QString inogeniName = QStringLiteral("2A34-INOGENI 4K2USB3");
const char *const cardFailure = "ERROR: Failed to initialize the Magewell Capture Device. Please make sure "
                                "that the device is not active in another application.";

// The HDMI+ device is left out on purpose of the test: chooseSource() sends it to the card under a
// condition of its own.
bool isCardName(const QString &name)
{
    return name == hdmi4kPlusName || name == proCapture4kName;
}

// The frame rate comes before the size here, unlike the order of the fields in Format.
FrameSource::Format formatOf(uint32_t fourcc, double framesPerSecond, int width, int height)
{
    FrameSource::Format format;
    format.fourcc = fourcc;
    format.framesPerSecond = framesPerSecond;
    format.width = width;
    format.height = height;
    return format;
}

void showGrabberMessage(QMessageBox::Icon icon, const QString &text, QWidget *parent = nullptr)
{
    // exec() blocks until the user closes the box, so no lock may be held by the caller.
    QMessageBox box(icon, QStringLiteral("VERIDAN"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

// cardCapture is set from here until the destructor, which lets makeSource() dereference it
// without a check.
VeridanFrameGrabber::VeridanFrameGrabber(std::unique_ptr<MagewellVideoCapture> card)
    : cardCapture(card ? std::move(card) : std::make_unique<MagewellVideoCapture>())
{
}

VeridanFrameGrabber::~VeridanFrameGrabber()
{
    {
        QMutexLocker state(&stateLock);
        stopRequested = true;
        capturing = false;
    }
    pauseCondition.wakeAll();
    // The controller ended the thread before handing the grabber over; a pass in progress
    // still finishes before the device goes.
    wait();
    // Closing the source and destroying it come before the delivery thread ends, so no source is
    // left to call frameArrived() on a grabber half torn down.
    terminateCamera();
    source.reset();
    stopDelivery();
    lensCorrection = false;
    std::atomic_store(&maps, std::shared_ptr<const UndistortMaps>());
    // A card source is made from this object, so it goes after the source.
    cardCapture.reset();
    qDebug() << "exits";
}

QString VeridanFrameGrabber::getDeviceName() const
{
    return deviceName;
}

bool VeridanFrameGrabber::isCapturing() const
{
    QMutexLocker state(&stateLock);
    return capturing;
}

bool VeridanFrameGrabber::isStopRequested() const
{
    QMutexLocker state(&stateLock);
    return stopRequested;
}

// ---------------------------------------------------------------- device set-up

void VeridanFrameGrabber::initCamera(int device)
{
    qDebug() << "VeridanFrameGrabber::initCamera" << device;
    setUpDevice(device, false, 0, 0);
    qDebug() << "VeridanFrameGrabber::initCamera end";
}

void VeridanFrameGrabber::initCamera(int device, int width, int height)
{
    qDebug() << "VeridanFrameGrabber::initCamera" << device << "width and height" << width
             << height;
    setUpDevice(device, true, width, height);
    qDebug() << "VeridanFrameGrabber::initCamera end";
}

std::unique_ptr<FrameSource> VeridanFrameGrabber::makeSource(BackEnd kind)
{
    // The sink base is private, so the conversion must happen inside a member; std::make_unique
    // could not convert *this itself.
    FrameSourceSink &events = *this;
    switch (kind) {
    case CameraLibrary:
        return std::make_unique<LibraryCameraFrameSource>(deviceName, events);
    case CaptureCard:
        return std::make_unique<CardChannelFrameSource>(*cardCapture, deviceName);
    // Leaves the switch instead of returning, so that a value outside the enumeration also ends
    // with a capture-layer source.
    case CaptureLayer:
        break;
    }
    return std::make_unique<CaptureLayerFrameSource>(deviceIndex, deviceName);
}

// By the device's name and the size asked for; a size of 0 x 0 lets the source choose.
VeridanFrameGrabber::SourceChoice VeridanFrameGrabber::chooseSource(bool sized, int width, int height) const
{
    constexpr uint32_t anyCode = 0;
    constexpr uint32_t mjpg = V4L2_PIX_FMT_MJPEG;
    constexpr uint32_t yuyv = V4L2_PIX_FMT_YUYV;
    SourceChoice choice;
    if (isUsbCameraName(deviceName)) {
        choice.kind = CameraLibrary;
        choice.remember = SourceChoice::Always;
        if (sized)
            choice.format = formatOf(anyCode, 0, width, height);
        return choice;
    }
    // Sets the failure message along with the kind: a set-up that goes to the card is the one that
    // shows a box when the open fails.
    const auto card = [&choice](int cardWidth, int cardHeight) {
        choice.kind = CaptureCard;
        choice.format = formatOf(anyCode, 0, cardWidth, cardHeight);
        choice.failureMessage = cardFailure;
    };
    // Without a requested size, known names get a fixed one. An unknown device asks for YUYV at 0
    // x 0, and the size is then whatever the source reports after opening.
    if (!sized) {
        if (deviceName == hdmiPlusName)
            choice.format = formatOf(anyCode, 60, 1920, 1080);
        else if (isCardName(deviceName))
            card(3840, 2160);
        else if (deviceName == inogeniName)
            choice.format = formatOf(yuyv, 60, 1920, 1080);
        else if (isScopeCameraName(deviceName))
            choice.format = formatOf(mjpg, 0, 2000, 1500);
        else if (isGenericUvcCameraName(deviceName))
            choice.format = formatOf(mjpg, 0, 1280, 720);
        else
            choice.format = formatOf(yuyv, 0, 0, 0);
        return choice;
    }
    // frameWidth still holds the size of the set-up before, as the new one is adopted after this
    // choice. An HDMI+ device that ran at 3840 therefore goes to the card even when asked for 1920
    // x 1080.
    if (deviceName == hdmiPlusName && frameWidth == 3840) {
        card(width, height);
    } else if (deviceName == hdmiPlusName) {
        // The width decides the back end for card names: 3840 x 2160 goes to the card, while 1920
        // x 1080 goes through the capture layer as YUYV at 60 frames per second.
        choice.format = formatOf(anyCode, 60, width, height);
    } else if (isCardName(deviceName) && width == 3840) {
        card(3840, height);
    } else if (isCardName(deviceName)) {
        choice.format = formatOf(yuyv, 60, width, height);
    } else if (isScopeCameraName(deviceName) || isGenericUvcCameraName(deviceName)) {
        choice.format = formatOf(mjpg, 30, width, height);
    } else {
        choice.format = formatOf(yuyv, 60, width, height);
        choice.remember = SourceChoice::Never;
    }
    return choice;
}

// Replaces the source under grabberLock, so no pass of the run loop can be reading the old one.
// Picture settings and denoising are handed to the new source before it opens.
void VeridanFrameGrabber::setUpDevice(int device, bool sized, int width, int height)
{
    const char *failure = nullptr;
    {
        QMutexLocker pass(&grabberLock);
        deviceIndex = device;
        // A source that keeps its set-up blocks further set-ups until terminateCamera() or a
        // device loss clears the flag.
        if (cameraOpen)
            return;

        // Both slots are emptied so that no picture of the device before is taken as one of the
        // new device.
        dropHandOver();
        dropPublished();
        deviceName = QString::fromUtf8(DirectShowCapture::instance().captureDeviceName(device));
        qDebug() << "Init Camera from Capture Thread :" << deviceName;

        const SourceChoice choice = chooseSource(sized, width, height);
        // The device before goes first: a source may open the same device again.
        source.reset();
        source = makeSource(choice.kind);
        sourceKind = choice.kind;
        const bool adjusts = source->setPicture(picture());
        {
            // Under deliveryLock, so the delivery thread does not see the answer change in the
            // middle of a frame.
            std::lock_guard<std::mutex> delivery(deliveryLock);
            sourceAdjusts = adjusts;
        }
        source->setDenoising(denoiseStrength);

        const FrameSource::Format &wanted = choice.format;
        // A wanted size too large for the buffers is refused before the device is touched. A width
        // of 0 skips the test, because the source has yet to choose.
        const bool fits = wanted.width <= 0 || adoptFrameSize(wanted.width, wanted.height);
        const bool opened = fits && source->open(wanted);
        // The device may have taken another size than the one wanted, and frames are checked
        // against this one. A source that did not open reports 0 x 0, which clears the frame size.
        adoptFrameSize(source->format().width, source->format().height);
        cameraOpen = opened && source->keepsSetUp();
        // A set-up while capturing goes on delivering.
        if (opened && ringReady)
            source->start(*this);
        // Always writes the group even after a failed open, then with a size of 0 x 0; WhenSized
        // leaves the stored entry alone in that case.
        if (choice.remember == SourceChoice::Always
            || (choice.remember == SourceChoice::WhenSized && sizeFits(frameWidth, frameHeight)))
            writeDeviceGroup();
        // A refused size has already been logged by adoptFrameSize(), so the message is kept for
        // an open that was really tried.
        if (fits && !opened)
            failure = choice.failureMessage;
    }
    // Shown outside the lock: the run loop goes on while the user reads it.
    if (failure)
        showGrabberMessage(QMessageBox::Warning, QString::fromLatin1(failure));
}

bool VeridanFrameGrabber::sizeFits(int width, int height)
{
    // Three bytes per pixel: 3840 x 2160 needs 24,883,200 of the 67,108,864 bytes and fits, 8192 x
    // 4096 needs 100,663,296 and does not. The 64-bit product keeps large sizes from overflowing
    // int and passing the test.
    return width > 0 && height > 0 && qint64(width) * height * 3 <= bufferCapacity;
}

bool VeridanFrameGrabber::adoptFrameSize(int width, int height)
{
    const bool fits = sizeFits(width, height);
    // 0 x 0 is the normal answer of a closed source, so it returns false without a log line.
    if (!fits && (width != 0 || height != 0)) {
        Logger::getInstance().Log(QStringLiteral("Frame size %1 x %2 refused: larger than the "
                                                 "frame buffers")
                                      .arg(width)
                                      .arg(height),
                                  "VeridanFrameGrabber::adoptFrameSize", __LINE__);
    }
    // Waits for a frame in delivery to finish, so width and height change together between two
    // frames.
    std::lock_guard<std::mutex> delivery(deliveryLock);
    frameWidth = fits ? width : 0;
    frameHeight = fits ? height : 0;
    return fits;
}

void VeridanFrameGrabber::writeDeviceGroup() const
{
    // The store comes as a raw pointer and is owned here; sync() writes the values out before it
    // is destroyed.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(QStringLiteral("Device"));
    store->setValue(QStringLiteral("Device Name"), deviceName);
    store->setValue(QStringLiteral("Frame_Width"), frameWidth.load());
    store->setValue(QStringLiteral("Frame_Height"), frameHeight.load());
    store->endGroup();
    store->sync();
}

void VeridanFrameGrabber::dropHandOver()
{
    std::lock_guard<std::mutex> handOver(handOverLock);
    newFrame = false;
    latestPixels = nullptr;
}

void VeridanFrameGrabber::dropPublished()
{
    std::lock_guard<std::mutex> publish(publishLock);
    framePublished = false;
}

// ---------------------------------------------------------------- stop and close

void VeridanFrameGrabber::stopCapture()
{
    qDebug() << "VeridanFrameGrabber::stopCapture";
    // Cleared first, so frames still arriving while the source stops are dropped by
    // frameArrived().
    ringReady = false;
    // Not under grabberLock: a read that hangs in the device must not hold the stop up.
    if (source)
        source->stop();
    {
        QMutexLocker state(&stateLock);
        capturing = false;
    }
    // Emptied last: once stop() has returned nothing arrives to refill the slot.
    dropHandOver();
}

void VeridanFrameGrabber::stopThread()
{
    qDebug() << "stop Thread Signal Recieved";
    {
        QMutexLocker state(&stateLock);
        // Set under stateLock before the wake-up: waitWhilePaused() tests it under the same lock
        // and cannot miss the change between its test and its wait.
        stopRequested = true;
    }
    ringReady = false;
    pauseCondition.wakeAll();
    if (source)
        source->endReading();
}

void VeridanFrameGrabber::terminateCamera()
{
    QMutexLocker pass(&grabberLock);
    qDebug() << "Kill camera Requested:" << deviceIndex;
    dropHandOver();
    if (source)
        source->close();
    dropPublished();
    cameraOpen = false;
}

void VeridanFrameGrabber::cameraCAPFailed()
{
    if (!failureMuted)
        deviceLost();
}

void VeridanFrameGrabber::deviceLost()
{
    // Lets the next initCamera() open the device again instead of returning early.
    cameraOpen = false;
    reportSignalFailure();
}

void VeridanFrameGrabber::reportSignalFailure()
{
    // exchange() lets a single caller through even when two threads report the loss together, so
    // there is one log line and one signal.
    if (failureReported.exchange(true))
        return;
    Logger::getInstance().Log(QStringLiteral("No frames from %1: the device is lost").arg(deviceName),
                              "VeridanFrameGrabber::run", __LINE__);
    emit cameraSignalFailed();
}

void VeridanFrameGrabber::stillButtonPressed()
{
    emit snapImage();
}

// ---------------------------------------------------------------- queries and settings

bool VeridanFrameGrabber::hasSelectableResolution() const
{
    return source && source->offersSizeChoice();
}

bool VeridanFrameGrabber::isIndustrialCamera() const
{
    qDebug() << "VeridanFrameGrabber::isIndustrialCamera" << deviceName;
    return isIndustrialCameraName(deviceName);
}

void VeridanFrameGrabber::showDeviceProperties(int parentWindow)
{
    qDebug() << "VeridanFrameGrabber::showDeviceProperties" << parentWindow;
    if (source && source->showSettingsPage(std::intptr_t(parentWindow)))
        return;
    showGrabberMessage(QMessageBox::Information,
                       QStringLiteral("Properties window is not available for the selected device."),
                       QWidget::find(WId(parentWindow)));
}

FrameSource::Picture VeridanFrameGrabber::picture() const
{
    FrameSource::Picture settings;
    settings.contrast = contrast;
    settings.brightness = bValue;
    settings.mirror = flipHorizontal;
    settings.flip = flipVertical;
    return settings;
}

void VeridanFrameGrabber::applyPicture()
{
    // Sources that apply the settings themselves get them here. For the others the delivery thread
    // reads the same atomics at each frame, so a change shows from the next frame on.
    if (source)
        source->setPicture(picture());
}

void VeridanFrameGrabber::updateBValue(int value)
{
    bValue = value;
    applyPicture();
}

void VeridanFrameGrabber::updateContrast(int value)
{
    qDebug() << "VeridanFrameGrabber::updateContrast" << value;
    contrast = value;
    applyPicture();
}

void VeridanFrameGrabber::setVerticalFlip(bool on)
{
    flipVertical = on;
    qDebug() << "VeridanFrameGrabber::setVerticalFlip" << on;
    applyPicture();
}

void VeridanFrameGrabber::setHorizontalFlip(bool on)
{
    flipHorizontal = on;
    applyPicture();
}

void VeridanFrameGrabber::setFrameStacking(int value)
{
    // Level 1 gives 0, level 2 gives 6, level 3 gives 12. The strength is kept only when the
    // source accepts it, and setUpDevice() passes it to the next source.
    const int strength = 6 * value - 6;
    if (source && source->setDenoising(strength))
        denoiseStrength = strength;
}

void VeridanFrameGrabber::setCameraAutoReconnect(bool on)
{
    qDebug() << "VeridanFrameGrabber::setCameraAutoReconnect" << on;
    if (source)
        source->setFreezeReconnect(on);
}

void VeridanFrameGrabber::videoPin()
{
    qDebug() << "VeridanFrameGrabber::videoPin";
}

void VeridanFrameGrabber::setWidth(int width)
{
    qDebug() << "VeridanFrameGrabber::setWidth" << width;
}

void VeridanFrameGrabber::setHeight(int height)
{
    qDebug() << "VeridanFrameGrabber::setHeight" << height;
}

void VeridanFrameGrabber::setUndistortMaps(std::shared_ptr<const UndistortMaps> newMaps)
{
    // An atomic swap of the pointer: a frame being corrected keeps its old maps alive through its
    // own snapshot. The mismatch trace is then armed again for the new maps.
    std::atomic_store(&maps, std::move(newMaps));
    mapsMismatchTraced = false;
}

std::shared_ptr<const UndistortMaps> VeridanFrameGrabber::undistortMaps() const
{
    return std::atomic_load(&maps);
}

std::shared_ptr<const UndistortMaps> VeridanFrameGrabber::mapsFor(int width, int height)
{
    std::shared_ptr<const UndistortMaps> snapshot = std::atomic_load(&maps);
    if (snapshot && snapshot->fits(width, height))
        return snapshot;
    // Maps of another frame size would remap to their own size: correction goes off.
    lensCorrection = false;
    if (!mapsMismatchTraced.exchange(true))
        qDebug() << "VeridanFrameGrabber: lens-correction maps do not fit" << width << "x"
                 << height << "- lens correction off";
    return nullptr;
}

// ---------------------------------------------------------------- capture start and run loop

void VeridanFrameGrabber::startCapture()
{
    qDebug() << "VeridanFrameGrabber::startCapture";
    // Keeps frames out while the buffers are prepared. If the size is refused below, it stays
    // false and nothing is delivered.
    ringReady = false;
    const int width = frameWidth;
    const int height = frameHeight;
    if (!sizeFits(width, height)) {
        Logger::getInstance().Log(QStringLiteral("Capture not started: frame size %1 x %2")
                                      .arg(width)
                                      .arg(height),
                                  "VeridanFrameGrabber::startCapture", __LINE__);
        return;
    }
    frameBytes = qint64(width) * height * 3;
    // Allocated once at full capacity, so any size that passes sizeFits() fits and the delivery
    // thread never sees it move.
    if (workBuffer.empty())
        workBuffer.resize(size_t(bufferCapacity));

    // Set before the source starts, otherwise its first frames would be dropped.
    ringReady = true;
    {
        QMutexLocker state(&stateLock);
        capturing = true;
    }
    pauseCondition.wakeAll();
    qDebug() << "capturing" << true;

    if (source)
        source->start(*this);
    // The delivery thread outlives stopCapture() and is reused by the next start. Only
    // stopDelivery() clears the flag, and it joins the thread, so a running std::thread is not
    // assigned over.
    if (!deliveryRunning) {
        deliveryRunning = true;
        deliveryThread = std::thread(&VeridanFrameGrabber::deliveryLoop, this);
    }
}

bool VeridanFrameGrabber::waitWhilePaused()
{
    QMutexLocker state(&stateLock);
    while (!capturing && !stopRequested)
        pauseCondition.wait(&stateLock);
    return !stopRequested;
}

void VeridanFrameGrabber::sleepUnlessStopped(Milliseconds pause)
{
    // Waits on the condition rather than sleeping, so a stop ends the pause at once. An early
    // wake-up merely brings the next pass forward.
    QMutexLocker state(&stateLock);
    if (!stopRequested)
        pauseCondition.wait(&stateLock, ulong(pause.count()));
}

void VeridanFrameGrabber::run()
{
    const ThreadEndMark end(this);
    while (waitWhilePaused()) {
        Milliseconds pause;
        {
            // Held for the read alone and released before the pause, which gives set-up and close
            // their chance to get in between passes.
            QMutexLocker pass(&grabberLock);
            pause = runPass();
        }
        if (pause.count() > 0)
            sleepUnlessStopped(pause);
    }
}

VeridanFrameGrabber::Milliseconds VeridanFrameGrabber::runPass()
{
    // Without a source the loop would spin, so it rests 20 ms between passes.
    return source ? source->read() : Milliseconds(20);
}

void VeridanFrameGrabber::checkCapillaroscopeTrigger()
{
    QMutexLocker pass(&grabberLock);
    if (source)
        source->read();
}

// The source's thread: the read one's is the run loop, a calling-back one's its own.
void VeridanFrameGrabber::frameArrived(const uint8_t *rgb, int width, int height)
{
    // Cleared even for a frame that is dropped below: any frame proves that the device worked, and
    // from then on cameraCAPFailed() counts as a loss.
    failureMuted = false;
    if (!ringReady || !sizeFits(width, height))
        return;
    const size_t bytes = size_t(width) * size_t(height) * 3;
    {
        std::lock_guard<std::mutex> handOver(handOverLock);
        // The buffer only grows, so frames of a steady size cause no allocation. The pointer is
        // taken after the resize, which may move the data.
        if (handOverFrame.size() < bytes)
            handOverFrame.resize(bytes);
        std::memcpy(handOverFrame.data(), rgb, bytes);
        latestPixels = handOverFrame.data();
        handOverWidth = width;
        handOverHeight = height;
        newFrame = true;
    }
    // Notified after the lock is released, so the woken thread does not run straight into it.
    handOverCondition.notify_all();
}

// ---------------------------------------------------------------- delivery thread

void VeridanFrameGrabber::stopDelivery()
{
    if (!deliveryThread.joinable())
        return;
    // The flag changes outside handOverLock, so the notification can fall just before the wait
    // begins; the 10 ms limit in deliverHandOver() then ends the wait.
    deliveryRunning = false;
    handOverCondition.notify_all();
    deliveryThread.join();
    newFrame = false;
    dropPublished();
}

bool VeridanFrameGrabber::takeFrame(std::vector<uchar> &frame, int &width, int &height)
{
    // Cleared first: a frame published from here on brings a notification of its own.
    notificationPending = false;
    std::lock_guard<std::mutex> publish(publishLock);
    if (!framePublished)
        return false;
    // The receiver's old buffer goes back into circulation. Buffers are not shrunk, so frame may
    // be longer than its picture: a 1280 x 720 frame (2,764,800 bytes) can come in a buffer of
    // 6,220,800 bytes left from 1920 x 1080. Go by width and height, not by size().
    frame.swap(publishedFrame);
    width = publishedWidth;
    height = publishedHeight;
    framePublished = false;
    return true;
}

void VeridanFrameGrabber::publishOutput(int width, int height)
{
    {
        std::lock_guard<std::mutex> publish(publishLock);
        // outputBuffer gets back an older buffer, possibly empty or smaller, which is why
        // deliverHandOver() checks its size for each frame.
        publishedFrame.swap(outputBuffer);
        publishedWidth = width;
        publishedHeight = height;
        framePublished = true;
    }
    ++published;
    // The frame is in the slot before the flag is tested. A receiver that takes it between the two
    // steps gets one more signal and then finds takeFrame() false, which is harmless.
    if (!notificationPending.exchange(true))
        emit frameReady();
}

void VeridanFrameGrabber::deliveryLoop()
{
    while (deliveryRunning)
        deliverHandOver();
}

void VeridanFrameGrabber::deliverHandOver()
{
    {
        // This lock is released before deliveryLock is taken. Holding it while waiting there would
        // block the source and reverse the lock order used below.
        std::unique_lock<std::mutex> handOver(handOverLock);
        handOverCondition.wait_for(handOver, Milliseconds(10),
                                   [this] { return newFrame || !deliveryRunning; });
        if (!newFrame)
            return;
    }
    std::lock_guard<std::mutex> delivery(deliveryLock);
    const int width = frameWidth;
    const int height = frameHeight;
    const bool sized = sizeFits(width, height);
    const size_t bytes = sized ? size_t(width) * size_t(height) * 3 : 0;
    if (outputBuffer.size() < bytes)
        outputBuffer.resize(bytes);
    std::shared_ptr<const UndistortMaps> snapshot;
    if (sized && lensCorrection)
        snapshot = mapsFor(width, height);
    cv::Mat work(height, width, CV_8UC3, workBuffer.data());
    cv::Mat output(height, width, CV_8UC3, outputBuffer.data());
    // With correction the picture is prepared in workBuffer, so undistort() reads and writes
    // separate memory; without it the picture goes straight into the output and saves a copy.
    cv::Mat &target = snapshot ? work : output;
    {
        // Read in place: a read source hands over no new frame while newFrame is set, one
        // that calls back waits for the lock.
        std::lock_guard<std::mutex> handOver(handOverLock);
        // Tested again because stopCapture() or a set-up may have emptied the slot while neither
        // lock was held.
        if (!newFrame)
            return;
        // A frame of an earlier set-up is dropped: its size is not the one receivers read.
        const bool fits =
            sized && latestPixels && handOverWidth == width && handOverHeight == height;
        // A source that adjusts has already applied contrast, brightness and flips; applying them
        // here too would double them.
        if (fits && sourceAdjusts) {
            std::memcpy(target.data, latestPixels, bytes);
        } else if (fits) {
            const cv::Mat frame(height, width, CV_8UC3, const_cast<uchar *>(latestPixels));
            LiveFrameProcessing::adjustFrame(frame, target, contrast, bValue, flipHorizontal);
            // adjustFrame() is given the left-right flip only. Code 0 turns the picture top to
            // bottom, in place.
            if (flipVertical)
                cv::flip(target, target, 0);
        }
        // Cleared for a dropped frame as well: readyForFrame() would otherwise stay false and a
        // read source would hold back its next frame.
        newFrame = false;
        if (!fits)
            return;
    }
    // Runs after handOverLock is released, so the source can hand over its next frame during the
    // correction.
    if (snapshot)
        LiveFrameProcessing::undistort(work, output, *snapshot);
    // deliveryLock is still held, so no set-up can change the frame size before this frame is
    // published.
    publishOutput(width, height);
}

// The receiver is the context of the connection: Qt drops the connection when it is destroyed, so
// the action does not run afterwards.
QMetaObject::Connection VeridanFrameGrabber::connectCameraSignalFailed(QObject *receiver, std::function<void()> action)
{
    // Emitted by the grabber thread; the receiver's thread runs the action.
    return connect(this, &VeridanFrameGrabber::cameraSignalFailed, receiver, std::move(action));
}
