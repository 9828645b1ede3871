/*
 * Replaces capture hardware, user clicks and log output for tests of video capture. FakeCard
 * writes size and number into the start of its frames, and FrameRecorder reads them back through
 * readHeader() and counts frames that do not match the size announced. Frames may arrive on other
 * threads, so the records are kept behind mutexes and handed out as copies. hold() and
 * StuckGrabber park a thread until it is released. The lens functions write to the program's
 * default path, so a test should call removeLensFile() when it is done.
 */
#include "VideoTestFixtures.h"

#include "Video/CaptureDevices/DirectShowCapture.h"
#include "Video/LensCorrectionFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <opencv2/core/persistence.hpp>

#include <chrono>
#include <cstring>
#include <thread>

namespace VideoTest {

int useSyntheticDevices(const QString &devices)
{
    // Set before the listing is requested, so that the listing runs with the new names in place.
    qputenv("VERIDAN_SYNTHETIC_DEVICES", devices.toUtf8());
    return DirectShowCapture::instance().listCaptureDevices(true);
}

// ---------------------------------------------------------------- FakeCard

bool FakeCard::StartCapturing(const QString &deviceName, int width, int height)
{
    {
        std::lock_guard<std::mutex> guard(recordLock);
        calls << QStringLiteral("start %1 %2x%3").arg(deviceName).arg(width).arg(height);
    }
    // The size is stored before started turns true, because GetFrame() uses it as soon as it sees
    // that flag.
    startWidth = width;
    startHeight = height;
    ++starts;
    started = true;
    return true;
}

bool FakeCard::StopCapturing()
{
    started = false;
    return true;
}

bool FakeCard::GetFrame(unsigned char *destination)
{
    // framesLeft at 0 gives no frames, a positive count runs down to 0, and a negative one
    // supplies frames without end.
    if (!started || framesLeft == 0)
        return false;
    if (framesLeft > 0)
        --framesLeft;
    const int number = ++framesGiven;
    const size_t bytes = size_t(startWidth.load()) * size_t(startHeight.load()) * 3;
    // The fill repeats the low byte of the number, so frame 257 is filled with 1. The header must
    // be copied after it, or the fill would overwrite it.
    std::memset(destination, number & 0xff, bytes);
    const int header[3] = {startWidth, startHeight, number};
    std::memcpy(destination, header, sizeof header);
    return true;
}

void FakeCard::SetBrightness(int offset)
{
    MagewellVideoCapture::SetBrightness(offset);
    std::lock_guard<std::mutex> guard(recordLock);
    calls << QStringLiteral("brightness %1").arg(offset);
}

void FakeCard::SetContrast(int percentage)
{
    MagewellVideoCapture::SetContrast(percentage);
    std::lock_guard<std::mutex> guard(recordLock);
    calls << QStringLiteral("contrast %1").arg(percentage);
}

void FakeCard::SetMirror(bool on)
{
    MagewellVideoCapture::SetMirror(on);
    std::lock_guard<std::mutex> guard(recordLock);
    calls << QStringLiteral("mirror %1").arg(on);
}

void FakeCard::SetFlip(bool on)
{
    MagewellVideoCapture::SetFlip(on);
    std::lock_guard<std::mutex> guard(recordLock);
    calls << QStringLiteral("flip %1").arg(on);
}

QStringList FakeCard::setterCalls() const
{
    std::lock_guard<std::mutex> guard(recordLock);
    return calls;
}

FrameHeader readHeader(const uchar *frame)
{
    // Copied byte by byte, since the frame buffer need not be aligned for int.
    int header[3];
    std::memcpy(header, frame, sizeof header);
    return FrameHeader{header[0], header[1], header[2]};
}

bool waitWithoutEvents(const std::function<bool()> &condition, int timeoutMs)
{
    // No events are processed here, so the condition must come true through another thread. It is
    // tested before the clock, hence once even with a timeout of 0.
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.hasExpired(timeoutMs))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// ---------------------------------------------------------------- FrameRecorder

FrameRecorder::FrameRecorder(std::function<QSize()> size)
    : currentSize(std::move(size))
{
}

void FrameRecorder::hold()
{
    std::lock_guard<std::mutex> guard(lock);
    holding = true;
}

void FrameRecorder::release()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        holding = false;
    }
    released.notify_all();
}

std::vector<FrameHeader> FrameRecorder::headers() const
{
    std::lock_guard<std::mutex> guard(lock);
    return seen;
}

std::vector<std::thread::id> FrameRecorder::threads() const
{
    std::lock_guard<std::mutex> guard(lock);
    return emitters;
}

cv::Mat FrameRecorder::lastFrame() const
{
    std::lock_guard<std::mutex> guard(lock);
    return last.clone();
}

void FrameRecorder::receive(uchar *frame)
{
    // The size is asked for before the lock is taken, so the callback does not run under it. It
    // must not be empty, because the last byte is indexed below.
    const QSize size = currentSize();
    std::unique_lock<std::mutex> guard(lock);
    // Set before the wait, so a test can tell that a thread is parked here. The wait gives up the
    // lock, which lets release() get in.
    inside = true;
    released.wait(guard, [this] { return !holding; });
    inside = false;
    emitters.push_back(std::this_thread::get_id());
    // Reading the last byte of the frame at the size announced catches a buffer that is
    // too small (the sanitizer build reports the over-read).
    const size_t bytes = size_t(size.width()) * size_t(size.height()) * 3;
    volatile uchar lastByte = frame[bytes - 1];
    Q_UNUSED(lastByte)
    if (readsCardHeaders) {
        const FrameHeader header = readHeader(frame);
        seen.push_back(header);
        if (header.width != size.width() || header.height != size.height())
            ++mismatches;
    } else {
        // The inner cv::Mat merely wraps the caller's buffer; clone() makes a copy that stays
        // valid after it is reused.
        last = cv::Mat(size.height(), size.width(), CV_8UC3, frame).clone();
    }
    ++frames;
}

// ---------------------------------------------------------------- StuckGrabber

StuckGrabber::~StuckGrabber()
{
    // A QThread must not be destroyed while running, so the thread is let go first and then waited
    // for.
    releaseThread();
    wait();
}

void StuckGrabber::releaseThread()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        released = true;
    }
    wake.notify_all();
}

void StuckGrabber::run()
{
    std::unique_lock<std::mutex> guard(lock);
    wake.wait(guard, [this] { return released; });
}

// ---------------------------------------------------------------- lens file

LensFileContent standardLensFile()
{
    LensFileContent content;
    content.intrinsic = (cv::Mat_<double>(3, 3) << 1000, 0, 960, 0, 1000, 540, 0, 0, 1);
    content.distortion = (cv::Mat_<double>(1, 5) << -0.2, 0.05, 0, 0, 0);
    // Copying a cv::Mat shares its pixels. The clone lets a test change one matrix without the
    // other.
    content.corrected = content.intrinsic.clone();
    return content;
}

QString writeLensFile(const LensFileContent &content)
{
    const QString path = LensCorrectionFile::defaultPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    cv::FileStorage store(QFile::encodeName(path).toStdString(), cv::FileStorage::WRITE);
    store << "enable" << content.enable;
    // Empty matrices are left out, so a test can produce a file with missing entries.
    if (!content.intrinsic.empty())
        store << "output_intrinsic" << content.intrinsic;
    if (!content.distortion.empty())
        store << "output_distCoeffs" << content.distortion;
    if (!content.corrected.empty())
        store << "cameraMatrix_corr" << content.corrected;
    // Closes the file, so that it is complete before the path is returned.
    store.release();
    return path;
}

QString writeRawLensFile(const QByteArray &text)
{
    const QString path = LensCorrectionFile::defaultPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
    return path;
}

void removeLensFile()
{
    QFile::remove(LensCorrectionFile::defaultPath());
}

// ---------------------------------------------------------------- MessageBoxCloser

MessageBoxCloser::MessageBoxCloser()
{
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &MessageBoxCloser::poll);
    // The timer also fires in the nested event loop of a message box, so it can close one that is
    // blocking the test.
    timer->start(20);
}

void MessageBoxCloser::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    texts << box->windowTitle() + QLatin1Char('|') + box->text();
    box->accept();
}

// ---------------------------------------------------------------- DebugLineCounter

namespace {

// A Qt message handler is a plain function without an object, so its state is file-wide, and one
// counter should exist at a time.
std::mutex counterLock;
QStringList recordedLines;
QtMessageHandler previousHandler = nullptr;

void recordingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        std::lock_guard<std::mutex> guard(counterLock);
        recordedLines << message;
    }
    // Called after the lock is released, so a handler that logs something itself does not block on
    // it.
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

DebugLineCounter::DebugLineCounter()
{
    std::lock_guard<std::mutex> guard(counterLock);
    recordedLines.clear();
    // Installed under the lock: a message from another thread waits in recordingHandler() until
    // previousHandler is set.
    previousHandler = qInstallMessageHandler(recordingHandler);
}

DebugLineCounter::~DebugLineCounter()
{
    qInstallMessageHandler(previousHandler);
    std::lock_guard<std::mutex> guard(counterLock);
    recordedLines.clear();
}

int DebugLineCounter::count(const QString &text) const
{
    std::lock_guard<std::mutex> guard(counterLock);
    int lines = 0;
    // Counts lines, not occurrences: a line that contains the text twice adds one.
    for (const QString &line : recordedLines)
        lines += line.contains(text) ? 1 : 0;
    return lines;
}

} // namespace VideoTest
