/*
 * Answers questions about capture devices and their frame sizes with free functions that keep no
 * state of their own. Names come from DirectShowCapture and frame sizes from CaptureDevices,
 * linked only by the device index. The three fixed lines of the resolution choice are defined in
 * resolutionForChoice, and listedChoices tests each of them against the ranges a device reports.
 */
#include "MainWindow/CameraDeviceChoice.h"

#include "Platform/Capture/CaptureDevices.h"
#include "Platform/Capture/CaptureStream.h"
#include "Video/CaptureDevices/DirectShowCapture.h"

#include <QCoreApplication>

#include <set>
#include <utility>

namespace CameraDeviceChoice {

QStringList listDeviceNames()
{
    DirectShowCapture &capture = DirectShowCapture::instance();
    // A negative count becomes 0, and a count above maxDevices is cut to it.
    const int count = qBound(0, capture.listCaptureDevices(false), DirectShowCapture::maxDevices);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const char *name = capture.captureDeviceName(i);
        // Stopping instead of skipping keeps each position in the list equal to its device index.
        if (!name)
            break;
        names << QString::fromUtf8(name);
    }
    return names;
}

int pickedDeviceIndex(const QStringList &devices, const QString &picked)
{
    if (picked.isEmpty())
        return -1;
    // With "A", "B", "A" and "A" picked the result is 2.
    return devices.lastIndexOf(picked);
}

int captionPointSize(int width, int current)
{
    switch (width) {
    case 1280:
        return 10;
    case 1920:
        return 16;
    case 3840:
        return 28;
    default:
        return current;
    }
}

bool resolutionChangeNeeded(const QVariant &storedWidth, int width)
{
    if (!storedWidth.isValid())
        return false;
    bool ok = false;
    const int stored = storedWidth.toInt(&ok);
    // A stored value that is no number counts as different, so the size is set again.
    return !ok || stored != width;
}

ResolutionChoice resolutionForChoice(int choice)
{
    switch (choice) {
    case 0:
        return {true, 25, 3840, 2160};
    case 1:
        return {true, 60, 1920, 1080};
    case 2:
        return {true, 60, 1280, 720};
    default:
        return {};
    }
}

QString resolutionToolTip(const QString &deviceName)
{
    if (deviceName == QLatin1String("Video (00 Pro Capture HDMI 4K)"))
        return QCoreApplication::translate("MainWindowCameraControls", "PCIe Capture Card Resolution");
    if (deviceName == QLatin1String("USB Capture HDMI 4K+")
        || deviceName == QLatin1String("2A34 - INOGENI 4K2USB3"))
        return QCoreApplication::translate("MainWindowCameraControls", "USB Capture Card Resolution");
    return QCoreApplication::translate("MainWindowCameraControls", "Device Resolution");
}

int usableDeviceIndex(int index)
{
    // The -1 of pickedDeviceIndex becomes 0 too. An empty list also gives 0, so the upper bound is
    // left to the user of the index.
    return qMax(0, index);
}

std::vector<CaptureFrameSize> deviceFrameSizes(int index)
{
    // The capture layer lists its devices in this order, so the index addresses both.
    const std::vector<CaptureDeviceInfo> devices = CaptureDevices::enumerate();
    if (index < 0 || size_t(index) >= devices.size())
        return {};
    // A second handle only asks: the running capture keeps its own.
    const std::unique_ptr<CaptureStream> stream = CaptureDevices::open(devices[size_t(index)]);
    // A device that cannot be opened gives an empty list, the same answer as an index outside the
    // listing.
    return stream ? stream->frameSizes() : std::vector<CaptureFrameSize>();
}

namespace {

bool onRange(int value, int minimum, int maximum, int step)
{
    if (value < minimum || value > maximum)
        return false;
    // Both ends count whatever the step is, so a single fixed size, with equal ends and step 0, is
    // matched here.
    if (value == minimum || value == maximum)
        return true;
    // The test for a positive step also prevents a division by zero. From 640 to 1920 in steps of
    // 16, 1280 fits, but 1000 does not: 360 leaves a remainder of 8.
    return step > 0 && (value - minimum) % step == 0;
}

} // namespace

bool listsSize(const std::vector<CaptureFrameSize> &ranges, const QSize &size)
{
    for (const CaptureFrameSize &range : ranges) {
        // Width and height must fit the same range; a width from one and a height from another do
        // not make a size.
        if (onRange(size.width(), range.minWidth, range.maxWidth, range.stepWidth)
            && onRange(size.height(), range.minHeight, range.maxHeight, range.stepHeight))
            return true;
    }
    return false;
}

bool listsSeveralSizes(const std::vector<CaptureFrameSize> &ranges)
{
    // The set drops repeats, so one fixed size enters the same pair twice and counts once, even
    // when several ranges list it.
    std::set<std::pair<int, int>> sizes;
    for (const CaptureFrameSize &range : ranges) {
        sizes.insert({range.minWidth, range.minHeight});
        sizes.insert({range.maxWidth, range.maxHeight});
    }
    return sizes.size() > 1;
}

QSize choiceSize(int choice)
{
    const ResolutionChoice line = resolutionForChoice(choice);
    return line.valid ? QSize(line.width, line.height) : QSize();
}

QVector<bool> listedChoices(const std::vector<CaptureFrameSize> &ranges)
{
    QVector<bool> listed;
    // The position in the result is the choice number, so the order must follow
    // resolutionForChoice.
    for (int choice = 0; choice < 3; ++choice)
        listed << listsSize(ranges, choiceSize(choice));
    return listed;
}

} // namespace CameraDeviceChoice
