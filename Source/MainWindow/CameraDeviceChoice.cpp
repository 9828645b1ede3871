#include "MainWindow/CameraDeviceChoice.h"

#include "Video/CaptureDevices/DirectShowCapture.h"

#include <QCoreApplication>

namespace CameraDeviceChoice {

QStringList listDeviceNames()
{
    DirectShowCapture &capture = DirectShowCapture::instance();
    const int count = qBound(0, capture.listCaptureDevices(false), DirectShowCapture::maxDevices);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const char *name = capture.captureDeviceName(i);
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
    return qMax(0, index);
}

} // namespace CameraDeviceChoice
