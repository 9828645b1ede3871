/*
 * Turns a magnification index into the pixel size, unit and texts in force, and fills the value
 * lists with the preset sizes of a device. The class holds no state: the caller passes its
 * calibration list, its unit list and the defaultsPending flag to each call that needs them, and
 * applyDefaults clears the flag. calibrationFor finds its entry through storedPosition, because
 * the user's entries move up by 11 once the presets are inserted; convertUserEntries allows for
 * the same shift. saveSelection and storedSelection keep the chosen index in QSettings under one
 * shared key.
 */
#include "Measurements/MagnificationList.h"

#include "App/CalibrationPresets.h"
#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "Measurements/CalibrationUnits.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

#include <algorithm>

int MagnificationList::storedPosition(int index, bool defaultsPending, int calibrationCount, int unitCount)
{
    if (index < 0)
        return -1;
    int position = index;
    // While the presets are pending, index 13 is found at position 2 and indices 0 to 10 have no
    // position. After the insertion index 13 is simply position 13.
    if (defaultsPending)
        position = index >= firstUserIndex ? index - firstUserIndex : -1;
    // The two lists are separate and may differ in length, so the shorter one decides.
    if (position < 0 || position >= calibrationCount || position >= unitCount)
        return -1;
    return position;
}

bool MagnificationList::calibrationFor(int index, const QList<double> &calibrations, const QStringList &units,
                                       bool defaultsPending, int imageWidth, const QString &pixelsUnit,
                                       Calibration *result)
{
    const int position = storedPosition(index, defaultsPending, calibrations.size(), units.size());
    if (position < 0 || imageWidth < 1)
        return false;
    const QString &unit = units.at(position);
    // Preset values are already divided by a reference width in applyDefaults and are taken as
    // stored. Only the user's entries, and index 0 when it carries a real unit, still need scaling
    // to the picture.
    const bool scaled = index >= firstUserIndex || (index == 0 && unit != pixelsUnit);
    result->pixelSize = calibrations.at(position);
    // The wider the picture, the smaller its pixels: 0.5 stored for 1920 becomes 1.0 at width 960
    // and 0.25 at 3840. The imageWidth test above keeps the divisor above zero.
    if (scaled)
        result->pixelSize = result->pixelSize * storedFrameWidth / imageWidth;
    result->unit = unit;
    result->calibrated = unit != pixelsUnit;
    return true;
}

QString MagnificationList::pixelSizeText(const Calibration &calibration)
{
    if (!calibration.calibrated)
        return QCoreApplication::translate("VeridanMainWindow", "Calibrated Pixel Size: Uncalibrated");
    return QCoreApplication::translate("VeridanMainWindow", "Calibrated Pixel Size: ") +
           QString::number(calibration.pixelSize, 'f', 6) + QLatin1Char(' ') + calibration.unit;
}

QString MagnificationList::magnificationText(const QString &name)
{
    return QCoreApplication::translate("VeridanMainWindow", "Magnification: ") + name;
}

int MagnificationList::referenceWidth(int frameWidth, bool genericUvc)
{
    // Widths share a divisor in groups, so frames of 1920 and 3840 pixels get the same preset
    // sizes. The 0 of an unlisted width must be tested before anything is divided by it.
    switch (frameWidth) {
    case 640:
    case 800:
        return 800;
    case 768:
        return 768;
    case 1280:
    case 1600:
        return genericUvc ? 1280 : 1600;
    case 1920:
    case 2000:
    case 2592:
    case 3840:
        return 2000;
    default:
        return 0;
    }
}

double MagnificationList::expectedPresetPixelSize(int index, const QString &deviceName, bool metric, int frameWidth)
{
    if (index < 1 || index >= presetCount)
        return 0.0;
    const int reference = referenceWidth(frameWidth, isGenericUvcCameraName(deviceName));
    const int width = reference != 0 ? reference : frameWidth;
    if (width <= 0)
        return 0.0;
    // A factor of 2000 at width 2000 gives 1.0 for preset 3, but 0.001 for preset 2, because the
    // result is always in mm or inch.
    const CalibrationPresetTable table =
        metric ? calibrationPresetFactorsMetric(deviceName) : calibrationPresetFactorsInch(deviceName);
    // Presets 1 and 2 are tabled in thousandths.
    return table[size_t(index)] / width / (index <= 2 ? 1000.0 : 1.0);
}

double MagnificationList::inLargeUnit(double pixelSize, const QString &unit)
{
    // Any unit other than these two is divided by 1000, so the caller must keep "pixels" out.
    const bool large = unit == QLatin1String("mm") || unit == QLatin1String("inch");
    return large ? pixelSize : pixelSize / 1000.0;
}

bool MagnificationList::applyDefaults(int width, const QString &deviceName, int unitType,
                                      const QStringList &presetNames, const CorrectionFactor &correction,
                                      QList<double> &calibrations, QStringList &units, bool &defaultsPending)
{
    int reference = referenceWidth(width, isGenericUvcCameraName(deviceName));
    const bool known = reference != 0;
    if (!known) {
        Logger::getInstance().Log(
            QStringLiteral("ERROR: Undefined image width %1 received for device: %2. The calibrations will be invalid!")
                .arg(width)
                .arg(deviceName),
            "VeridanMainWindow::setDefCalibration", __LINE__);
        // The work goes on with a usable divisor, so the lists still reach their full length; the
        // false result is what tells the caller.
        reference = 2000;
    }

    // Only 0 selects metric; every other unit type gives the inch tables.
    const bool metric = unitType == 0;
    const CalibrationPresetTable table =
        metric ? calibrationPresetFactorsMetric(deviceName) : calibrationPresetFactorsInch(deviceName);
    const QString smallUnit = metric ? CalibrationUnits::micrometre() : QStringLiteral("mil");
    const QString largeUnit = metric ? QStringLiteral("mm") : QStringLiteral("inch");

    // Never index past the end of lists that someone shortened since the insertion.
    while (!defaultsPending && calibrations.size() < presetCount)
        calibrations.append(1.0);
    while (!defaultsPending && units.size() < presetCount)
        units.append(QStringLiteral("pixels"));

    // Index 0 goes in first and the presets follow in rising order, so each insert position exists
    // even when the lists were empty. The user's entries are pushed up to position 11 and beyond.
    if (defaultsPending) {
        calibrations.insert(0, 1.0);
        units.insert(0, QStringLiteral("pixels"));
    }
    for (int i = 1; i < presetCount; ++i) {
        const QString name = i < presetNames.size() ? presetNames.at(i) : presetName(i);
        // An empty std::function would throw when called, so a missing correction counts as 1.0.
        const double factor = correction ? correction(name) : 1.0;
        // A factor of 2000 with reference 1600 gives 1.25. Presets 1 and 2 stay in the small unit
        // here, whereas expectedPresetPixelSize converts them to the large one.
        const double value = table[size_t(i)] / reference * factor;
        const QString &unit = i <= 2 ? smallUnit : largeUnit;
        if (defaultsPending) {
            calibrations.insert(i, value);
            units.insert(i, unit);
        } else {
            calibrations[i] = value;
            units[i] = unit;
        }
    }
    // From now on index and position agree, and a further call overwrites the presets instead of
    // inserting them twice.
    defaultsPending = false;
    return known;
}

void MagnificationList::convertUserEntries(int unitType, bool defaultsPending, QList<double> &calibrations,
                                           QStringList &units)
{
    // Index 0 and the presets are passed over, since applyDefaults writes the presets directly in
    // the wanted unit system.
    const int first = defaultsPending ? 0 : firstUserIndex;
    const int end = std::min(calibrations.size(), units.size());
    for (int position = first; position < end; ++position)
        CalibrationUnits::checkUnitType(unitType, units[position], calibrations[position]);
}

void MagnificationList::scaleAll(QList<double> &calibrations, double factor)
{
    for (double &value : calibrations)
        value *= factor;
}

MagnificationList::PresetVisibility MagnificationList::presetVisibility(const QString &deviceName)
{
    PresetVisibility result;
    result.visible[0] = true;
    const bool usb = isUsbCameraName(deviceName);
    const bool scope = isScopeCameraName(deviceName);
    const bool generic = isGenericUvcCameraName(deviceName);
    // A name of no known kind shows index 0 alone and no button.
    if (!usb && !scope && !generic)
        return result;

    for (int i = 1; i < presetCount; ++i) {
        // The order of the tests matters: a name that counts as both scope and generic gets the
        // scope's presets 1 to 3.
        if (scope)
            result.visible[size_t(i)] = i <= 3;
        else if (generic)
            result.visible[size_t(i)] = i == 2 || i == 4;
        else
            result.visible[size_t(i)] = true;
    }
    if (isIndustrialCameraName(deviceName)) {
        result.hidePopup = true;
        result.lensButton = true;
    } else {
        result.presetButton = true;
    }
    return result;
}

int MagnificationList::storedSelection(const QSettings &store, const QString &module, int actionCount, int fallback)
{
    const QString key = module + QStringLiteral("/Current Mag");
    if (store.contains(key)) {
        bool ok = false;
        // A stored 14 is ignored when only 12 actions are left, just like a value that is no
        // number.
        const int index = store.value(key).toInt(&ok);
        if (ok && index >= 0 && index < actionCount)
            return index;
    }
    return fallback >= 0 && fallback < actionCount ? fallback : -1;
}

void MagnificationList::saveSelection(QSettings &store, const QString &module, int index,
                                      const QString &screenMagnification)
{
    store.beginGroup(module);
    store.setValue(QStringLiteral("Current Mag"), index);
    // The group must be closed first, or "MagFactor" would land inside the module's group.
    store.endGroup();
    store.setValue(QStringLiteral("MagFactor"), screenMagnification);
}

void MagnificationList::fillMenu(QMenu &menu, const QList<QAction *> &actions)
{
    for (int i = 0; i < actions.size(); ++i) {
        // With 11 actions or fewer this index is not reached, and the menu gets no separator.
        if (i == firstUserIndex)
            menu.addSeparator();
        menu.addAction(actions.at(i));
    }
}
