#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QSettings;

// The arithmetic of the magnification list, kept apart from the window so that it can be
// tested alone. Index 0 is "Uncalibrated", 1 to 10 the presets, 11 and up the user's
// entries. Until the presets are first inserted (`defaultsPending`), the value lists hold
// only the user's entries: entry k sits at k, afterwards at 11 + k.
class MagnificationList
{
public:
    static constexpr int firstUserIndex = 11;
    static constexpr int presetCount = 11;
    // Stored pixel sizes of index 0 (unless "pixels") and of user entries refer to this width.
    static constexpr int storedFrameWidth = 1920;

    // Position in `calibrations`/`units` of the magnification with this index, or -1 when
    // it has no stored entry (a preset before insertion, or beyond either list).
    static int storedPosition(int index, bool defaultsPending, int calibrationCount, int unitCount);

    struct Calibration
    {
        double pixelSize = 1.0;
        QString unit;
        bool calibrated = false;
    };

    // The calibration in force for an index and frame width; false when nothing may
    // change (no stored entry, or no frame width yet). `pixelsUnit` is the translated "pixels".
    static bool calibrationFor(int index, const QList<double> &calibrations, const QStringList &units,
                               bool defaultsPending, int imageWidth, const QString &pixelsUnit,
                               Calibration *result);

    // The status-bar texts, translated in the main window's context.
    static QString pixelSizeText(const Calibration &calibration);
    static QString magnificationText(const QString &name);

    // The frame width the preset tables refer to; 0 for a width outside the table.
    static int referenceWidth(int frameWidth, bool genericUvc);

    // The pixel size preset index (1 to 10) promises for a frame width, in mm (metric) or
    // inch; 0 for any other index. A width outside the table is used unchanged.
    static double expectedPresetPixelSize(int index, const QString &deviceName, bool metric, int frameWidth);
    // A pixel size in mm or inch ("µm" and "mil" are thousandths).
    static double inLargeUnit(double pixelSize, const QString &unit);

    using CorrectionFactor = std::function<double(const QString &presetName)>;

    // Inserts (while pending) or replaces the preset pixel sizes for a frame width and
    // clears `defaultsPending`. `presetNames` are the action texts of indices 0 to 10.
    // A width outside the table uses 2000, writes an error line to the log and returns false.
    static bool applyDefaults(int width, const QString &deviceName, int unitType,
                              const QStringList &presetNames, const CorrectionFactor &correction,
                              QList<double> &calibrations, QStringList &units, bool &defaultsPending);

    // Converts every user entry to the unit system "Unit Type".
    static void convertUserEntries(int unitType, bool defaultsPending, QList<double> &calibrations,
                                   QStringList &units);

    // Multiplies every stored pixel size.
    static void scaleAll(QList<double> &calibrations, double factor);

    struct PresetVisibility
    {
        std::array<bool, presetCount> visible{};
        bool presetButton = false;
        bool lensButton = false;
        bool hidePopup = false;
    };

    // Which presets and side-menu magnification buttons a capture device shows.
    static PresetVisibility presetVisibility(const QString &deviceName);

    // The index "Current Mag" of a module's group names, or the fallback when the key is
    // missing or names no action; -1 when neither exists.
    static int storedSelection(const QSettings &store, const QString &module, int actionCount, int fallback);

    // "Current Mag" inside the module's group, "MagFactor" at the top.
    static void saveSelection(QSettings &store, const QString &module, int index, const QString &screenMagnification);

    // Every magnification action, with a separator before the user's entries.
    static void fillMenu(QMenu &menu, const QList<QAction *> &actions);
};
