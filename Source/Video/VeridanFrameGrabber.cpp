#include "Video/VeridanFrameGrabber.h"

#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Platform/CameraLibrary/Grabber.h"
#include "Platform/ThreadEndMark.h"
#include "Video/LibraryCameras/DEZGrabber.h"
#include "Video/LibraryCameras/QNVC.h"
#include "Video/CardCapture/MagewellVideoCapture.h"
#include "Imaging/Denoising/RandomizedRedundantDXTDenoise.h"
#include "Video/CaptureDevices/DirectShowCapture.h"
#include "Video/LiveFrameProcessing.h"

#include <QDebug>
#include <QMessageBox>
#include <QSettings>
#include <QWidget>

#include <cstring>

namespace {

const QString hdmiPlusName = QStringLiteral("USB Capture HDMI+");
const QString hdmi4kPlusName = QStringLiteral("USB Capture HDMI 4K+");
const QString proCapture4kName = QStringLiteral("Video (00 Pro Capture HDMI 4K)");
const QString inogeniName = QStringLiteral("2A34-INOGENI 4K2USB3");

// Capture-layer subtype numbers of setCaptureSubtype.
constexpr int subtypeMjpg = 0;
constexpr int subtypeYuy2 = 2;

DirectShowCapture &captureLayer()
{
    return DirectShowCapture::instance();
}

bool isCardName(const QString &name)
{
    return name == hdmi4kPlusName || name == proCapture4kName;
}

void showGrabberMessage(QMessageBox::Icon icon, const QString &text, QWidget *parent = nullptr)
{
    QMessageBox box(icon, QStringLiteral("VERIDAN"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

VeridanFrameGrabber::VeridanFrameGrabber(std::unique_ptr<MagewellVideoCapture> card)
    : cardCapture(card ? std::move(card) : std::make_unique<MagewellVideoCapture>()),
      library(std::make_unique<CameraLib::Grabber>())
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
    cameraOpen = false;
    terminateCamera();
    closeCameraLibrary();
    qDebug() << "deleting lib";

    stopDelivery();
    lensCorrection = false;
    std::atomic_store(&maps, std::shared_ptr<const UndistortMaps>());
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

void VeridanFrameGrabber::setUpDevice(int device, bool sized, int width, int height)
{
    bool cardStartFailed = false;
    {
        QMutexLocker pass(&grabberLock);
        deviceIndex = device;
        if (backEnd == CaptureLayer)
            captureLayer().setFreezeReconnect(device, true, 200);
        if (cameraOpen)
            return;

        dropHandOver();
        dropPublished();
        deviceName = QString::fromUtf8(captureLayer().captureDeviceName(device));
        qDebug() << "Init Camera from Capture Thread :" << deviceName;

        bool writeDevice = true;
        int cardWidth = 0;
        int cardHeight = 0;
        if (isUsbCameraName(deviceName)) {
            adoptBackEnd(CameraLibrary);
            if (sized)
                initCapillaroscope(width, height);
            else
                initCapillaroscope();
        } else if (!sized) {
            if (deviceName == hdmiPlusName) {
                setUpCaptureLayer(-1, 60, 1920, 1080);
            } else if (isCardName(deviceName)) {
                cardWidth = 3840;
                cardHeight = 2160;
            } else if (deviceName == inogeniName) {
                setUpCaptureLayer(subtypeYuy2, 60, 1920, 1080);
            } else if (isScopeCameraName(deviceName)) {
                setUpCaptureLayer(subtypeMjpg, 0, 2000, 1500);
            } else if (isGenericUvcCameraName(deviceName)) {
                setUpCaptureLayer(subtypeMjpg, 0, 1280, 720);
            } else {
                setUpCaptureLayer(subtypeYuy2, 0, 0, 0);
                qDebug() << "Frame  Height " << frameHeight.load();
            }
        } else {
            if (deviceName == hdmiPlusName && frameWidth == 3840) {
                cardWidth = width;
                cardHeight = height;
            } else if (deviceName == hdmiPlusName) {
                setUpCaptureLayer(-1, 60, width, height);
            } else if (isCardName(deviceName) && width == 3840) {
                cardWidth = 3840;
                cardHeight = height;
            } else if (isCardName(deviceName)) {
                setUpCaptureLayer(subtypeYuy2, 60, width, height);
            } else if (isScopeCameraName(deviceName) || isGenericUvcCameraName(deviceName)) {
                setUpCaptureLayer(subtypeMjpg, 30, width, height);
            } else {
                setUpCaptureLayer(subtypeYuy2, 60, width, height);
                writeDevice = false;
            }
        }

        if (cardWidth > 0) {
            qDebug() << "Frame  Height " << cardHeight;
            adoptBackEnd(CaptureCard);
            if (adoptFrameSize(cardWidth, cardHeight)) {
                writeDeviceGroup();
                cardStartFailed = !startCardCapture(cardWidth, cardHeight);
            }
        } else if (writeDevice && (backEnd == CameraLibrary || sizeFits(frameWidth, frameHeight))) {
            writeDeviceGroup();
        }
    }
    // Shown outside the lock: the run loop goes on while the user reads it.
    if (cardStartFailed)
        showGrabberMessage(QMessageBox::Warning,
                           QStringLiteral("ERROR: Failed to initialize the Magewell Capture Device. "
                                          "Please make sure that the device is not active in "
                                          "another application."));
}

void VeridanFrameGrabber::setUpCaptureLayer(int subtype, int frameRate, int width, int height)
{
    DirectShowCapture &layer = captureLayer();
    adoptBackEnd(CaptureLayer);
    if (subtype >= 0)
        layer.setCaptureSubtype(subtype);
    layer.setUseCallback(true);
    if (frameRate > 0)
        layer.setPreferredFrameRate(deviceIndex, frameRate);
    if (layer.isCaptureDeviceOpen(deviceIndex))
        layer.closeCaptureDevice(deviceIndex);

    const bool sized = width > 0 && height > 0;
    const bool opened = sized ? layer.openCaptureDevice(deviceIndex, width, height)
                              : layer.openCaptureDevice(deviceIndex);
    layerSetup = opened ? layer.setupNumber(deviceIndex) : 0;
    if (!opened) {
        qDebug() << "VeridanFrameGrabber: set-up of" << deviceName << "failed";
        adoptFrameSize(0, 0);
        return;
    }
    int takenWidth = sized ? width : layer.captureWidth(deviceIndex);
    int takenHeight = sized ? height : layer.captureHeight(deviceIndex);
    // Frames come at the size the device was set up with; taking any other size would read
    // the layer's buffer at the wrong size.
    if ((layer.captureWidth(deviceIndex) != takenWidth
                   || layer.captureHeight(deviceIndex) != takenHeight)) {
        qDebug() << "VeridanFrameGrabber: the device delivers" << layer.captureWidth(deviceIndex)
                 << "x" << layer.captureHeight(deviceIndex);
        takenWidth = layer.captureWidth(deviceIndex);
        takenHeight = layer.captureHeight(deviceIndex);
    }
    adoptFrameSize(takenWidth, takenHeight);
}

bool VeridanFrameGrabber::startCardCapture(int width, int height)
{
    const bool started = cardCapture->StartCapturing(deviceName, width, height);
    cardCapture->SetContrast(contrast);
    cardCapture->SetBrightness(bValue);
    return started;
}

bool VeridanFrameGrabber::sizeFits(int width, int height)
{
    return width > 0 && height > 0 && qint64(width) * height * 3 <= bufferCapacity;
}

void VeridanFrameGrabber::adoptBackEnd(BackEnd chosen)
{
    std::lock_guard<std::mutex> delivery(deliveryLock);
    backEnd = chosen;
}

bool VeridanFrameGrabber::adoptFrameSize(int width, int height)
{
    const bool fits = sizeFits(width, height);
    if (!fits && (width != 0 || height != 0)) {
        Logger::getInstance().Log(QStringLiteral("Frame size %1 x %2 refused: larger than the "
                                                 "frame buffers")
                                      .arg(width)
                                      .arg(height),
                                  "VeridanFrameGrabber::adoptFrameSize", __LINE__);
    }
    std::lock_guard<std::mutex> delivery(deliveryLock);
    frameWidth = fits ? width : 0;
    frameHeight = fits ? height : 0;
    return fits;
}

void VeridanFrameGrabber::writeDeviceGroup() const
{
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
    if (backEnd == CameraLibrary)
        library->stopLive();
    {
        QMutexLocker state(&stateLock);
        capturing = false;
    }
    ringReady = false;
    dropHandOver();
}

void VeridanFrameGrabber::stopThread()
{
    qDebug() << "stop Thread Signal Recieved";
    {
        QMutexLocker state(&stateLock);
        stopRequested = true;
    }
    ringReady = false;
    pauseCondition.wakeAll();
    if (backEnd == CaptureCard) {
        QMutexLocker pass(&grabberLock);
        cardCapture->StopCapturing();
    }
}

void VeridanFrameGrabber::terminateCamera()
{
    QMutexLocker pass(&grabberLock);
    qDebug() << "Kill camera Requested:" << deviceIndex;
    switch (backEnd) {
    case CameraLibrary:
        terminateCameraLibrary();
        break;
    case CaptureCard:
        cardCapture->StopCapturing();
        break;
    default:
        dropHandOver();
        if (layerSetup != 0 && captureLayer().setupNumber(deviceIndex) == layerSetup) {
            qDebug() << "Has device to kill VI";
            captureLayer().closeCaptureDevice(deviceIndex, layerSetup);
            qDebug() << "Killed";
        }
        layerSetup = 0;
        qDebug() << "Killed";
        break;
    }
    dropPublished();
    cameraOpen = false;
}

void VeridanFrameGrabber::cameraCAPFailed()
{
    if (failureMuted || failureReported)
        return;
    cameraOpen = false;
    emit cameraSignalFailed();
    failureMuted = true;
    failureReported = true;
}

void VeridanFrameGrabber::reportSignalFailure()
{
    if (failureReported.exchange(true))
        return;
    Logger::getInstance().Log(QStringLiteral("No frames from %1: the device is lost").arg(deviceName),
                              "VeridanFrameGrabber::run", __LINE__);
    emit cameraSignalFailed();
}

// ---------------------------------------------------------------- queries and settings

bool VeridanFrameGrabber::hasSelectableResolution() const
{
    switch (backEnd) {
    case CaptureCard:
        return true;
    case CameraLibrary:
        return false;
    default:
        if (isGenericUvcCameraName(deviceName))
            return false;
        return captureLayer().offersHdSizes();
    }
}

bool VeridanFrameGrabber::isIndustrialCamera() const
{
    qDebug() << "VeridanFrameGrabber::isIndustrialCamera" << deviceName;
    return isIndustrialCameraName(deviceName);
}

void VeridanFrameGrabber::showDeviceProperties(int parentWindow)
{
    qDebug() << "VeridanFrameGrabber::showDeviceProperties" << parentWindow;
    if (backEnd == CaptureLayer) {
        captureLayer().setPropertyPageParent(std::intptr_t(parentWindow));
        captureLayer().showPropertyPage(deviceIndex);
        return;
    }
    showGrabberMessage(QMessageBox::Information,
                       QStringLiteral("Properties window is not available for the selected device."),
                       QWidget::find(WId(parentWindow)));
}

void VeridanFrameGrabber::updateBValue(int value)
{
    bValue = value;
    if (backEnd == CaptureCard)
        cardCapture->SetBrightness(value);
}

void VeridanFrameGrabber::updateContrast(int value)
{
    qDebug() << "VeridanFrameGrabber::updateContrast" << value;
    contrast = value;
    if (backEnd == CameraLibrary) {
        contrastFilter.beginParamTransfer();
        contrastFilter.setFactor(value);
        contrastFilter.endParamTransfer();
    }
    if (backEnd == CaptureCard)
        cardCapture->SetContrast(value);
}

void VeridanFrameGrabber::setVerticalFlip(bool on)
{
    flipVertical = on;
    qDebug() << "VeridanFrameGrabber::setVerticalFlip" << on;
    if (backEnd == CaptureCard)
        cardCapture->SetFlip(on);
}

void VeridanFrameGrabber::setHorizontalFlip(bool on)
{
    flipHorizontal = on;
    if (backEnd == CaptureCard)
        cardCapture->SetMirror(on);
}

void VeridanFrameGrabber::setFrameStacking(int value)
{
    if (backEnd == CameraLibrary)
        denoiseStrength.exchange(6 * value - 6);
}

void VeridanFrameGrabber::setCameraAutoReconnect(bool on)
{
    qDebug() << "VeridanFrameGrabber::setCameraAutoReconnect" << on;
    if (backEnd == CaptureLayer)
        captureLayer().setFreezeReconnect(deviceIndex, on, 200);
}

void VeridanFrameGrabber::initCapDenoising()
{
    qDebug() << "VeridanFrameGrabber::initCapDenoising";
    auto made = std::make_unique<RandomizedRedundantDXTDenoise>(cv::Size(frameWidth, frameHeight));
    // The camera-library frame path denoises under this lock.
    std::lock_guard<std::mutex> delivery(deliveryLock);
    denoiser = std::move(made);
    qDebug() << "VeridanFrameGrabber::initCapDenoising end";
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
    if (workBuffer.empty())
        workBuffer.resize(size_t(bufferCapacity));
    if (frameRing)
        frameRing->resize(width, height);
    else
        frameRing = std::make_unique<FrameRing>(width, height);

    ringReady = true;
    {
        QMutexLocker state(&stateLock);
        capturing = true;
    }
    pauseCondition.wakeAll();
    qDebug() << "capturing" << true;

    if (backEnd == CameraLibrary) {
        if (cameraOpen && !library->isLive())
            library->startLive(false);
    } else if (!deliveryRunning) {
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
            QMutexLocker pass(&grabberLock);
            pause = runPass();
        }
        if (pause.count() > 0)
            sleepUnlessStopped(pause);
    }
}

VeridanFrameGrabber::Milliseconds VeridanFrameGrabber::runPass()
{
    switch (backEnd) {
    case CameraLibrary:
        try {
            checkCapillaroscopeTrigger();
        } catch (...) {
        }
        return Milliseconds(100);
    case CaptureCard:
        return cardPass();
    default:
        return captureLayerPass();
    }
}

VeridanFrameGrabber::Milliseconds VeridanFrameGrabber::captureLayerPass()
{
    DirectShowCapture &layer = captureLayer();
    // A slot that another grabber set up since is no longer this grabber's device; told even
    // while a frame waits, as the delivery thread may never come back for it.
    if (layerSetup == 0 || layer.setupNumber(deviceIndex) != layerSetup) {
        reportSignalFailure();
        return Milliseconds(20);
    }
    if (newFrame)
        return Milliseconds(10); // the delivery thread has not taken the previous frame
    if (!layer.hasNewFrame(deviceIndex))
        return Milliseconds(1);

    // Copied into the grabber's own buffer inside the slot's turn: a pointer into the
    // slot would dangle once anyone closes the device while the frame waits for delivery.
    const int width = frameWidth;
    const int height = frameHeight;
    if (!sizeFits(width, height))
        return Milliseconds(20);
    const size_t bytes = size_t(width) * size_t(height) * 3;
    if (layerFrame.size() < bytes)
        layerFrame.resize(bytes);
    if (!layer.copyPixels(deviceIndex, layerSetup, layerFrame.data(), width, height, true, !flipVertical))
        return Milliseconds(1); // no frame in time, or the set-up is gone: the next pass tells
    {
        std::lock_guard<std::mutex> handOver(handOverLock);
        latestPixels = layerFrame.data();
        handOverWidth = width;
        handOverHeight = height;
        newFrame = true;
    }
    handOverCondition.notify_all();
    if (layer.isStillPinConnected(deviceIndex) && layer.takeStillPinFired(deviceIndex))
        emit snapImage();
    return Milliseconds(1);
}

VeridanFrameGrabber::Milliseconds VeridanFrameGrabber::cardPass()
{
    if (!ringReady || !cardCapture->GetFrame(workBuffer.data()))
        return Milliseconds(20);
    storeInRing();
    return Milliseconds(0);
}

void VeridanFrameGrabber::storeInRing()
{
    FrameRing::Slot slot;
    if (!frameRing->beginWrite(slot, Milliseconds(100))) {
        ++dropped;
        return;
    }
    const int width = frameWidth;
    const int height = frameHeight;
    if (slot.width != width || slot.height != height)
        return; // the ring is resized at the next startCapture

    const cv::Mat frame(height, width, CV_8UC3, workBuffer.data());
    cv::Mat target(height, width, CV_8UC3, slot.buffer->data());
    std::shared_ptr<const UndistortMaps> snapshot;
    if (lensCorrection)
        snapshot = mapsFor(width, height);
    if (snapshot)
        LiveFrameProcessing::undistort(frame, target, *snapshot);
    else
        std::memcpy(target.data, frame.data, size_t(width) * size_t(height) * 3);
    frameRing->commitWrite(slot);
}

// ---------------------------------------------------------------- delivery thread

void VeridanFrameGrabber::stopDelivery()
{
    if (!deliveryThread.joinable())
        return;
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
        publishedFrame.swap(outputBuffer);
        publishedWidth = width;
        publishedHeight = height;
        framePublished = true;
    }
    ++published;
    if (!notificationPending.exchange(true))
        emit frameReady();
}

void VeridanFrameGrabber::deliveryLoop()
{
    while (deliveryRunning) {
        switch (backEnd) {
        case CaptureCard:
            deliverFromRing();
            break;
        case CaptureLayer:
            deliverHandOver();
            break;
        default:
            std::this_thread::sleep_for(Milliseconds(10));
            break;
        }
    }
}

void VeridanFrameGrabber::deliverFromRing()
{
    FrameRing::Slot slot;
    if (!frameRing->beginRead(slot, Milliseconds(40)))
        return;
    {
        std::lock_guard<std::mutex> delivery(deliveryLock);
        if (backEnd == CaptureCard && slot.width == frameWidth && slot.height == frameHeight) {
            const size_t bytes = size_t(slot.width) * size_t(slot.height) * 3;
            if (outputBuffer.size() < bytes)
                outputBuffer.resize(bytes);
            std::memcpy(outputBuffer.data(), slot.buffer->data(), bytes);
            publishOutput(slot.width, slot.height);
        }
    }
    frameRing->commitRead(slot);
}

void VeridanFrameGrabber::deliverHandOver()
{
    {
        std::unique_lock<std::mutex> handOver(handOverLock);
        handOverCondition.wait_for(handOver, Milliseconds(10),
                                   [this] { return newFrame || !deliveryRunning; });
        if (!newFrame)
            return;
    }
    std::lock_guard<std::mutex> delivery(deliveryLock);
    if (backEnd != CaptureLayer)
        return;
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
    {
        // The run loop's copy is read in place: it writes no new frame while newFrame is set.
        std::lock_guard<std::mutex> handOver(handOverLock);
        if (!newFrame)
            return;
        // A frame of an earlier set-up is dropped: its size is not the one receivers read.
        const bool fits =
            sized && latestPixels && handOverWidth == width && handOverHeight == height;
        if (fits) {
            const cv::Mat source(height, width, CV_8UC3, const_cast<uchar *>(latestPixels));
            LiveFrameProcessing::adjustFrame(source, snapshot ? work : output, contrast, bValue,
                                             flipHorizontal);
        }
        newFrame = false;
        if (!fits)
            return;
    }
    if (snapshot)
        LiveFrameProcessing::undistort(work, output, *snapshot);
    publishOutput(width, height);
}

QMetaObject::Connection VeridanFrameGrabber::connectCameraSignalFailed(QObject *receiver, std::function<void()> action)
{
    // Emitted by the grabber thread; the receiver's thread runs the action.
    return connect(this, &VeridanFrameGrabber::cameraSignalFailed, receiver, std::move(action));
}
