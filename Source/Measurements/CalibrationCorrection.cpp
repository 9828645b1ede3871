/*
 * Keeps a factor for each pair of lens preset and camera class in memory and mirrors it in a
 * settings store. The constructor fills the table from the store, factor() answers from the table
 * alone, and updateCorrection() turns two pixel sizes into a factor that saveCorrection() checks,
 * keeps and writes. Loading and saving share one rule, that a factor is finite and above 0, with
 * 1.0 standing for no correction.
 */
#include "Measurements/CalibrationCorrection.h"

#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"

#include <QSettings>

#include <cmath>
#include <memory>

namespace {

const QString storeGroup = QStringLiteral("USBCameras");
// Must cover the values of DeviceType, 0 to 3: the constructor loads only types below this count.
constexpr int deviceTypeCount = 4;

std::unique_ptr<QSettings> openStore()
{
    std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(QStringLiteral("UsbCalibrationCorrection")));
    // The group stays open as long as the returned object lives, so callers pass bare keys.
    store->beginGroup(storeGroup);
    return store;
}

bool usableFactor(double factor)
{
    return std::isfinite(factor) && factor > 0;
}

void log(const QString &message, int line)
{
    Logger::getInstance().Log(message, "CalibrationCorrection", line);
}

} // namespace

CalibrationCorrection::CalibrationCorrection()
{
    const std::unique_ptr<QSettings> store = openStore();
    for (const QString &name : names()) {
        for (int type = 0; type < deviceTypeCount; ++type) {
            bool isNumber = false;
            const double stored = store->value(storeKey(name, type), 1).toDouble(&isNumber);
            // A hand-edited or damaged entry must not scale every later calibration.
            factors[name][type] = isNumber && usableFactor(stored) ? stored : 1.0;
        }
    }
}

const QStringList &CalibrationCorrection::names()
{
    static const QStringList presetNames = {
        QStringLiteral("Predefined 300x"), QStringLiteral("Predefined 200x"), QStringLiteral("Predefined 100x"),
        QStringLiteral("Predefined 50x"),  QStringLiteral("Predefined 30x"),  QStringLiteral("Predefined 20x"),
        QStringLiteral("WD7"),             QStringLiteral("WD50"),            QStringLiteral("WD100"),
        QStringLiteral("WD225")};
    return presetNames;
}

int CalibrationCorrection::deviceType(const QString &deviceName)
{
    // The first matching test decides, so for a name that fits several of them the order of these
    // lines sets the class.
    if (isCapillaroscopyCameraName(deviceName))
        return CapillaroscopyCamera;
    if (isIndustrialCameraName(deviceName))
        return IndustrialCamera;
    if (isMicroscopeCameraName(deviceName))
        return UsbCamera;
    return OtherDevice;
}

QString CalibrationCorrection::deviceTypeName(int type)
{
    // These texts are part of the stored keys, such as "WD50_UVC_correction" for type 1: changing
    // one leaves the factors saved under the old key unread.
    switch (type) {
    case IndustrialCamera:
        return QStringLiteral("BGA");
    case CapillaroscopyCamera:
        return QStringLiteral("UVC");
    case UsbCamera:
        return QStringLiteral("CAP");
    case OtherDevice:
        return QStringLiteral("VERIDAN");
    default:
        return QString();
    }
}

QString CalibrationCorrection::storeKey(const QString &name, int type)
{
    return name + QLatin1Char('_') + deviceTypeName(type) + QStringLiteral("_correction");
}

void CalibrationCorrection::saveCorrection(const QString &name, int type, double factor)
{
    // An unknown type has an empty name and would give a key the constructor does not read, so it
    // is refused along with a bad factor.
    if (!usableFactor(factor) || deviceTypeName(type).isEmpty()) {
        log(QStringLiteral("Correction %1 for %2 (type %3) not stored").arg(factor).arg(name).arg(type), __LINE__);
        return;
    }
    // Kept for this run even when the store cannot be written.
    factors[name][type] = factor;
    const std::unique_ptr<QSettings> store = openStore();
    store->setValue(storeKey(name, type), factor);
    // setValue() may only cache the value; sync() writes it now, so that status() can report a
    // failed write.
    store->sync();
    if (store->status() != QSettings::NoError)
        log(QStringLiteral("Correction store not written: %1").arg(store->fileName()), __LINE__);
}

void CalibrationCorrection::updateCorrection(const QString &name, int type, double expectedPixelSize,
                                             double measuredPixelSize)
{
    if (!names().contains(name))
        return;
    // The defaults computed before the first frame width have no size: a factor from them
    // would be inf or 0 for every later calibration of the preset.
    if (!usableFactor(expectedPixelSize) || !usableFactor(measuredPixelSize)) {
        log(QStringLiteral("No correction for %1 from pixel sizes %2 and %3")
                .arg(name)
                .arg(expectedPixelSize)
                .arg(measuredPixelSize),
            __LINE__);
        return;
    }
    // An expected size of 2.0 measured as 2.1 gives 1.05. The quotient of two valid sizes can
    // still overflow or fall to 0, which saveCorrection() refuses.
    saveCorrection(name, type, measuredPixelSize / expectedPixelSize);
}

double CalibrationCorrection::factor(const QString &name, int type) const
{
    const auto byName = factors.constFind(name);
    if (byName == factors.constEnd())
        return 1.0;
    return byName->value(type, 1.0);
}
