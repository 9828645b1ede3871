/*
 * Maps the names of the detected video devices to a product category by walking a fixed table of
 * known names. The lookup keeps no state, so the same list and module give the same answer.
 */
#include "App/VeridanCameraPreferences.h"

#include <QDebug>

namespace {

enum CategoryCode { capillaroscopyDevice = 0, hdCaptureDevice = 10, blackmagicDevice = 15 };

struct KnownDevice
{
    const char *name;
    int code;
};

// Order matters: the first known name present in the detected list wins.
const KnownDevice knownDevices[] = {
    {"Orvane 5MP Cam", capillaroscopyDevice},
    {"5MP Camera", capillaroscopyDevice},
    {"Veridan DM", capillaroscopyDevice},
    {"Veridan 5MP Camera", capillaroscopyDevice},
    {"Veridan USB3.0 DM", capillaroscopyDevice},
    {"Orvane USB3.0 CAM", capillaroscopyDevice},
    {"5MP USB3.0 CAM", capillaroscopyDevice},
    {"Venolux", capillaroscopyDevice},
    {"Lumiscan", capillaroscopyDevice},
    {"GENERAL - UVC", capillaroscopyDevice},
    {"XI100DUSB-HDMI Video", hdCaptureDevice},
    {"USB Capture HDMI+", hdCaptureDevice},
    {"USB Capture HDMI 4K+", hdCaptureDevice},
    {"Video (00 Pro Capture HDMI 4K)", hdCaptureDevice},
    {"2A34-INOGENI 4K2USB3", hdCaptureDevice},
    {"Blackmagic WDM Capture", blackmagicDevice},
    {"Video (Pro Capture)", hdCaptureDevice},
};

// The category names double as settings group names, so they are not translated.
QString categoryName(int code, const QString &currentModule)
{
    // Codes 10 and 15 share one name, so a Blackmagic device differs from the other capture
    // devices in its code only.
    if (code != capillaroscopyDevice)
        return QStringLiteral("HD Camera");
    return currentModule == QLatin1String("Capillaroscopy") ? QStringLiteral("Capillaroscopy Clinic")
                                                            : QStringLiteral("Capillaroscopy Lite");
}

} // namespace

ProductCategory VeridanCameraPreferences::loadProductCategory(const QStringList &detectedDevices,
                                                              const QString &currentModule)
{
    qDebug() << "VeridanCameraPreferences::loadProductCategory";

    ProductCategory category;
    // With an empty list this name is returned together with the defaults of ProductCategory:
    // index -1 and code 16.
    category.name = tr("No appropiate device identified");

    for (const KnownDevice &known : knownDevices) {
        // The whole name has to match, case included. With "USB Capture HDMI+" and "Venolux"
        // detected in that order, "Venolux" wins because it stands earlier in the table, and the
        // result is index 1, code 0.
        const int position = detectedDevices.indexOf(QLatin1String(known.name));
        if (position < 0)
            continue;
        category.index = position;
        category.code = known.code;
        category.name = categoryName(known.code, currentModule);
        category.capillaroscopy = known.code == capillaroscopyDevice;
        return category;
    }

    // Reached only when no known name matched; capillaroscopy keeps its default of false here.
    if (!detectedDevices.isEmpty()) {
        category.index = 0;
        category.code = hdCaptureDevice;
        category.name = categoryName(hdCaptureDevice, currentModule);
    }
    return category;
}
