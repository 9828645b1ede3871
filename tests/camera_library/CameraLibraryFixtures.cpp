/*
 * Gives the camera tests their synthetic devices, two ways to read back what was logged, and a
 * wait for published frames. A Qt message handler copies each message into one shared list under a
 * mutex; DebugLines installs it, reads the list and puts the former handler back. LogLines instead
 * reads the log file from the size it had at construction. nextFrame processes events until the
 * grabber's counter has moved.
 */
#include "CameraLibraryFixtures.h"

#include "App/Logger.h"
#include "Video/CaptureDevices/DirectShowCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <mutex>

namespace CameraLibraryTest {

namespace {
std::mutex linesLock;
QStringList recorded;
QtMessageHandler previous = nullptr;

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        std::lock_guard<std::mutex> guard(linesLock);
        recorded << message;
    }
    // Called after the guard's block has ended, so a former handler that logs can't deadlock on
    // the mutex. Debug messages stop here.
    if (previous && type != QtDebugMsg)
        previous(type, context, message);
}

QString logPath()
{
    return QString::fromStdString(Logger::getInstance().logFilePath());
}
} // namespace

int useDevices(const QString &devices)
{
    qputenv("VERIDAN_SYNTHETIC_DEVICES", devices.toUtf8());
    return DirectShowCapture::instance().listCaptureDevices(true);
}

DebugLines::DebugLines()
{
    std::lock_guard<std::mutex> guard(linesLock);
    recorded.clear();
    previous = qInstallMessageHandler(record);
}

DebugLines::~DebugLines()
{
    qInstallMessageHandler(previous);
    std::lock_guard<std::mutex> guard(linesLock);
    recorded.clear();
}

int DebugLines::count(const QString &text) const
{
    std::lock_guard<std::mutex> guard(linesLock);
    int lines = 0;
    for (const QString &line : recorded)
        lines += line.contains(text) ? 1 : 0;
    return lines;
}

QStringList DebugLines::all() const
{
    std::lock_guard<std::mutex> guard(linesLock);
    return recorded;
}

LogLines::LogLines() : start(QFileInfo(logPath()).size())
{
}

QString LogLines::text() const
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    file.seek(start);
    return QString::fromUtf8(file.readAll());
}

// Three bytes per pixel, row by row: (0.02, 0.02) in 640x480 is column 12, row 9, byte (9 * 640 +
// 12) * 3 = 17316. Too few bytes give an empty list.
QList<int> Frame::rgbAt(double x, double y) const
{
    const int column = qBound(0, int(x * width), width - 1);
    const int row = qBound(0, int(y * height), height - 1);
    const size_t at = (size_t(row) * size_t(width) + size_t(column)) * 3;
    if (pixels.size() < at + 3)
        return {};
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

Frame nextFrame(VeridanFrameGrabber &grabber, int timeoutMs)
{
    Frame frame;
    const quint64 before = grabber.publishedFrames();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (grabber.publishedFrames() > before && grabber.takeFrame(frame.pixels, frame.width, frame.height))
            return frame;
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return Frame();
}

} // namespace CameraLibraryTest
