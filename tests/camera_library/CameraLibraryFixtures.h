#pragma once

#include "Video/LibraryCameras/LibraryCameraFrameSource.h"
#include "Video/VeridanFrameGrabber.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace CameraLibraryTest {

// Waits on frames and log lines are long: the sanitizer build on a loaded machine is slow, and a
// wait ends as soon as its condition holds.
constexpr int loadedWait = 30000;

// Sets VERIDAN_SYNTHETIC_DEVICES and lists the devices again, as the main window does.
int useDevices(const QString &devices);

// Records the debug lines written while it exists (one at a time).
class DebugLines
{
public:
    DebugLines();
    ~DebugLines();
    int count(const QString &text) const;
    QStringList all() const;
};

// The Logger file's lines written since construction.
class LogLines
{
public:
    LogLines();
    QString text() const;
    bool contains(const QString &line) const { return text().contains(line); }

private:
    qint64 start = 0;
};

// A grabber whose trigger poll the test calls itself.
class TestGrabber : public VeridanFrameGrabber
{
public:
    using VeridanFrameGrabber::checkCapillaroscopeTrigger;
};

// The grabber's camera-library source; null while it has another.
inline const LibraryCameraFrameSource *librarySource(const VeridanFrameGrabber &grabber)
{
    return dynamic_cast<const LibraryCameraFrameSource *>(grabber.frameSource());
}

// Waits for a frame published after the call and returns it (empty on time-out).
struct Frame
{
    std::vector<uchar> pixels;
    int width = 0;
    int height = 0;
    // Red, green and blue at a point given in fractions of the frame.
    QList<int> rgbAt(double x, double y) const;
};
Frame nextFrame(VeridanFrameGrabber &grabber, int timeoutMs = loadedWait);

} // namespace CameraLibraryTest
