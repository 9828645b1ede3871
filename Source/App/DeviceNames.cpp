/*
 * Sorts device and magnification names into classes by looking them up in fixed lists, which are
 * built once on first use. The classes overlap: "Veridan 5MP UVC" is an industrial, a USB and a
 * capillaroscopy camera at once, so a yes from one function does not rule out another.
 */
#include "App/DeviceNames.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

// Compares whole entries, not parts: "5MP Camera" is found, "5MP Camera 2" is not.
bool listed(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseSensitive);
}

} // namespace

bool isIndustrialCameraName(const QString &deviceName)
{
    static const QStringList names = {
        QStringLiteral("Veridan 5MP Camera"), QStringLiteral("UVC OEM Device"),
        QStringLiteral("Veridan 5MP UVC"), QStringLiteral("Orvane USB3.0 CAM")};
    return listed(names, deviceName);
}

bool isScopeCameraName(const QString &deviceName)
{
    return deviceName == QLatin1String("Venolux");
}

bool isUsbCameraName(const QString &deviceName)
{
    // Holds every name of the industrial and capillaroscopy lists as well. A name added to either
    // of those must be added here too, or isMicroscopeCameraName will not recognise it.
    static const QStringList names = {
        QStringLiteral("Orvane 2.0MP Camera"), QStringLiteral("5MP Camera"),
        QStringLiteral("Orvane 5MP Cam"),      QStringLiteral("5MP USB3.0 CAM"),
        QStringLiteral("Orvane USB3.0 CAM"),   QStringLiteral("Veridan USB3.0 DM"),
        QStringLiteral("Veridan DM"),          QStringLiteral("Veridan 5MP Camera"),
        QStringLiteral("UVC OEM Device"),      QStringLiteral("Capillaroscope"),
        QStringLiteral("Capilloscope"),        QStringLiteral("USB 2.0 Camera"),
        QStringLiteral("Veridan 5MP UVC")};
    return listed(names, deviceName);
}

bool isGenericUvcCameraName(const QString &deviceName)
{
    // Tested on the untouched name, so "lumiscan" or a trailing space does not match.
    if (deviceName == QLatin1String("Lumiscan"))
        return true;
    static const QRegularExpression whitespace(QStringLiteral("[\\s]+"));
    QString compact = deviceName;
    // Whitespace goes from inside the name too: "General - UVC" becomes "General-UVC" and matches
    // once upper-cased.
    compact.remove(whitespace);
    return compact.toUpper() == QLatin1String("GENERAL-UVC");
}

bool isCapillaroscopyCameraName(const QString &deviceName)
{
    static const QStringList names = {QStringLiteral("Capilloscope"),
                                      QStringLiteral("USB 2.0 Camera"),
                                      QStringLiteral("Veridan 5MP UVC")};
    return listed(names, deviceName);
}

bool isAutoCalibrationName(const QString &magnificationName)
{
    // Listed in full because "PC Camera" lacks the "Auto" ending, so a test for the suffix would
    // miss it.
    static const QStringList names = {
        QStringLiteral("K70 Auto"),         QStringLiteral("M48 Auto"),
        QStringLiteral("P70 Auto"),         QStringLiteral("K50 Auto"),
        QStringLiteral("P70s WD500 Auto"),  QStringLiteral("K70s WD500 Auto"),
        QStringLiteral("K70s WD1000 Auto"), QStringLiteral("P75 Auto"),
        QStringLiteral("HLZ-P Auto"),       QStringLiteral("HLZ-PX Auto"),
        QStringLiteral("HLZ-K Auto"),       QStringLiteral("HLZ-KX Auto"),
        QStringLiteral("PC Camera")};
    return listed(names, magnificationName);
}

bool isMicroscopeCameraName(const QString &deviceName)
{
    return isUsbCameraName(deviceName) || isScopeCameraName(deviceName) || isGenericUvcCameraName(deviceName);
}
