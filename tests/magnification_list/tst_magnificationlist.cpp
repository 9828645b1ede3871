/*
 * Checks the MagnificationList functions on plain lists, without a camera window. The Lists helper
 * holds parallel calibration and unit lists plus a pending flag, and that flag decides how an
 * index maps to an entry: while it is set the lists hold just user entries, and once applyDefaults
 * has run, 11 presets occupy positions 0 to 10 and user entries start at 11. Tests normally fill
 * in user entries, call applyDefaults for a frame width and device, then select an index for an
 * image width. The remaining tests cover unit conversion, scaling, preset visibility, the
 * selection kept in QSettings, and the menu separator.
 */
#include "App/CalibrationPresets.h"
#include "App/Logger.h"
#include "Measurements/MagnificationList.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString pixels = QStringLiteral("pixels");
const QString micrometre = QStringLiteral("\u00B5m");

// The lists as the settings reader leaves them: user entries only.
struct Lists
{
    // Entry i here belongs with entry i of units, so both lists must keep the same length and
    // order.
    QList<double> calibrations;
    QStringList units;
    // Starts true because no presets are in the lists yet. applyDefaults clears it, and every
    // later index lookup depends on it.
    bool defaultsPending = true;

    // Changes the members in place: calibrations, units and defaultsPending are all handed to the
    // tested function. The result is false when the width is not a known one, even though presets
    // are still filled in.
    bool applyDefaults(int width, const QString &device, int unitType = 0)
    {
        return MagnificationList::applyDefaults(width, device, unitType, calibrationPresetNames, nullptr,
                                                calibrations, units, defaultsPending);
    }

    // Returns the calibration by value and reports success separately through changed, so a test
    // can tell a refused index from a valid result. The lists themselves are not rescaled by a
    // selection.
    MagnificationList::Calibration select(int index, int imageWidth, bool *changed = nullptr)
    {
        MagnificationList::Calibration result;
        const bool ok = MagnificationList::calibrationFor(index, calibrations, units, defaultsPending,
                                                          imageWidth, pixels, &result);
        if (changed)
            *changed = ok;
        return result;
    }
};

// The parent owns the actions, so it must outlive every use of the returned pointers.
QList<QAction *> makeActions(QObject *parent, int count)
{
    QList<QAction *> actions;
    for (int i = 0; i < count; ++i)
        actions.append(new QAction(QString::number(i), parent));
    return actions;
}

} // namespace

class MagnificationListTest : public QObject
{
    Q_OBJECT

private slots:
    void presetPixelSize_data();
    void presetPixelSize();
    void userEntryFollowsFrameWidth_data();
    void userEntryFollowsFrameWidth();
    void undefinedWidthUsesReference2000();
    void secondDefaultsReplacePresetsOnly();
    void layoutBeforeAndAfterInsertion();
    void uncalibratedIndex();
    void nothingChanges_data();
    void nothingChanges();
    void unitConversion_data();
    void unitConversion();
    void convertOnlyUserEntries_data();
    void convertOnlyUserEntries();
    void scaleEveryEntry();
    void presetVisibility_data();
    void presetVisibility();
    void storedSelection_data();
    void storedSelection();
    void saveSelectionKeys();
    void menuSeparator_data();
    void menuSeparator();
};

// Expected values are written as a total width divided by a reference width, which need not equal
// the frame width. The streamed types must match the declared columns, which is why the factors
// are doubles.
void MagnificationListTest::presetPixelSize_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("unitType");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("unit");

    // The device changes the divisor for the same frame width: 1280 gives 3.51 / 1280 = 0.002742
    // mm for this device, but 3.51 / 1600 = 0.002194 mm for the other USB camera below.
    QTest::newRow("generic UVC 1280, 100x") << "Lumiscan" << 1280 << 0 << 3 << 3.51 / 1280 << "mm";
    QTest::newRow("generic UVC spelled loosely") << "general - uvc" << 1280 << 0 << 3 << 3.51 / 1280 << "mm";
    QTest::newRow("other USB camera 1280, 100x") << "Veridan DM" << 1280 << 0 << 3 << 3.51 / 1600 << "mm";
    // 0.655 is the same number as 1310 / 2000, the value this preset also gets for an undefined
    // width.
    QTest::newRow("2592, 300x") << "Veridan DM" << 2592 << 0 << 1 << 0.655 << micrometre;
    // The frame is 640 wide, yet the preset is divided by 800: the row name gives the divisor, not
    // the frame width.
    QTest::newRow("800, WD225") << "Veridan DM" << 640 << 0 << 10 << 46.7 / 800 << "mm";
    // Unit type 1 selects imperial presets, whose unit differs by index: mil for index 2 and inch
    // for index 4. A 1920 frame is divided by 2000.
    QTest::newRow("imperial 1920, 200x") << "Veridan DM" << 1920 << 1 << 2 << 66.141732216 / 2000 << "mil";
    QTest::newRow("imperial 1920, 50x") << "Veridan DM" << 1920 << 1 << 4 << 0.2962598422175 / 2000 << "inch";
}

// The same width goes to applyDefaults and to the selection. A preset already fits its frame, so
// selecting it must not apply the 1920-based scaling that user entries get; with 1280 that would
// wrongly multiply by 1.5.
void MagnificationListTest::presetPixelSize()
{
    QFETCH(QString, device);
    QFETCH(int, width);
    QFETCH(int, unitType);
    QFETCH(int, index);
    QFETCH(double, expected);
    QFETCH(QString, unit);

    Lists lists;
    QVERIFY(lists.applyDefaults(width, device, unitType));
    QVERIFY(!lists.defaultsPending);
    bool changed = false;
    const auto calibration = lists.select(index, width, &changed);
    QVERIFY(changed);
    QCOMPARE(calibration.pixelSize, expected);
    QCOMPARE(calibration.unit, unit);
    QVERIFY(calibration.calibrated);
}

// A user entry is defined at a 1920-pixel frame, so the result is entry * 1920 / width: 0.001 *
// 1920 / 1280 = 0.0015, and 0.001 * 1920 / 3840 = 0.0005.
void MagnificationListTest::userEntryFollowsFrameWidth_data()
{
    QTest::addColumn<int>("imageWidth");
    QTest::addColumn<double>("expected");
    QTest::newRow("1280") << 1280 << 0.0015;
    QTest::newRow("1920") << 1920 << 0.001;
    QTest::newRow("3840") << 3840 << 0.0005;
}

void MagnificationListTest::userEntryFollowsFrameWidth()
{
    QFETCH(int, imageWidth);
    QFETCH(double, expected);

    Lists lists;
    lists.calibrations = {0.001};
    lists.units = QStringList{QStringLiteral("mm")};
    lists.applyDefaults(1920, QStringLiteral("Veridan DM"));
    // With 11 presets in front, index 11 is the first user entry.
    const auto calibration = lists.select(11, imageWidth);
    QCOMPARE(calibration.pixelSize, expected);
    QCOMPARE(calibration.unit, QStringLiteral("mm"));
}

// An unknown width is reported in two ways, by the false result and by a log message, but the
// presets are still filled using 2000 as divisor so that the list keeps its full layout.
void MagnificationListTest::undefinedWidthUsesReference2000()
{
    Lists lists;
    QVERIFY(!lists.applyDefaults(1234, QStringLiteral("Odd Camera")));
    QCOMPARE(lists.calibrations.at(3), 3.51 / 2000);
    QCOMPARE(lists.calibrations.at(1), 1310.0 / 2000);

    const QString expected =
        QStringLiteral("ERROR: Undefined image width 1234 received for device: Odd Camera. "
                       "The calibrations will be invalid!");
    const QString logPath = QString::fromStdString(Logger::getInstance().logFilePath());
    // Reopens and rereads the log on each call, because the message may reach the file some time
    // after applyDefaults returns. The retry below polls this until the text appears or 20 seconds
    // pass.
    const auto logged = [&] {
        QFile log(logPath);
        return log.open(QIODevice::ReadOnly) && QString::fromUtf8(log.readAll()).contains(expected);
    };
    QTRY_VERIFY_WITH_TIMEOUT(logged(), 20000);
}

// The first call inserts presets before the user entries; the second finds the flag cleared and
// must overwrite those 11 positions rather than insert again. The size therefore stays 11 + 2 = 13
// instead of growing to 24.
void MagnificationListTest::secondDefaultsReplacePresetsOnly()
{
    Lists lists;
    lists.calibrations = {0.001, 0.002};
    lists.units = QStringList{QStringLiteral("mm"), micrometre};
    lists.applyDefaults(1920, QStringLiteral("Veridan DM"));
    lists.applyDefaults(800, QStringLiteral("Veridan DM"));

    QCOMPARE(lists.calibrations.size(), 13);
    QCOMPARE(lists.units.size(), 13);
    QCOMPARE(lists.calibrations.at(0), 1.0);
    QCOMPARE(lists.units.at(0), pixels);
    // Index 3 now follows the second width, 800, while the user entries behind the presets keep
    // their values.
    QCOMPARE(lists.calibrations.at(3), 3.51 / 800);
    QCOMPARE(lists.calibrations.at(11), 0.001);
    QCOMPARE(lists.calibrations.at(12), 0.002);
    QCOMPARE(lists.units.at(12), micrometre);
}

// The last two arguments of storedPosition are the lengths of the two lists, and -1 means that no
// entry can be read.
void MagnificationListTest::layoutBeforeAndAfterInsertion()
{
    // While pending, presets have no entry and user entry k is at k.
    QCOMPARE(MagnificationList::storedPosition(11, true, 2, 2), 0);
    QCOMPARE(MagnificationList::storedPosition(12, true, 2, 2), 1);
    QCOMPARE(MagnificationList::storedPosition(1, true, 2, 2), -1);
    QCOMPARE(MagnificationList::storedPosition(0, true, 2, 2), -1);
    // Index 13 would be user entry 2, but two entries end at position 1.
    QCOMPARE(MagnificationList::storedPosition(13, true, 2, 2), -1);
    QCOMPARE(MagnificationList::storedPosition(12, false, 13, 13), 12);
    // Position 12 exists in the calibrations but not in the 12 units, so the shorter list sets the
    // limit.
    QCOMPARE(MagnificationList::storedPosition(12, false, 13, 12), -1);

    // Selecting a user entry before the presets exist reads that entry, not a preset slot.
    Lists lists;
    lists.calibrations = {0.004};
    lists.units = QStringList{QStringLiteral("mm")};
    bool changed = false;
    QCOMPARE(lists.select(11, 1920, &changed).pixelSize, 0.004);
    QVERIFY(changed);
}

// Index 0 holds 1.0 in pixels. It is a valid selection, so changed is true, but it is marked
// uncalibrated and stays 1.0 at a width of 1280 instead of becoming 1.5.
void MagnificationListTest::uncalibratedIndex()
{
    Lists lists;
    lists.applyDefaults(1920, QStringLiteral("Veridan DM"));
    bool changed = false;
    const auto calibration = lists.select(0, 1280, &changed);
    QVERIFY(changed);
    QVERIFY(!calibration.calibrated);
    QCOMPARE(calibration.pixelSize, 1.0);
    QCOMPARE(calibration.unit, pixels);
    QCOMPARE(MagnificationList::pixelSizeText(calibration), QStringLiteral("Calibrated Pixel Size: Uncalibrated"));

    // Index 0 given a real unit refers to the 1920-pixel frame like a user entry.
    lists.calibrations[0] = 0.003;
    lists.units[0] = QStringLiteral("mm");
    // The unit, not the index, decides whether scaling applies: 0.003 * 1920 / 3840 = 0.0015,
    // shown with six decimals.
    const auto scaled = lists.select(0, 3840);
    QVERIFY(scaled.calibrated);
    QCOMPARE(scaled.pixelSize, 0.0015);
    QCOMPARE(MagnificationList::pixelSizeText(scaled), QStringLiteral("Calibrated Pixel Size: 0.001500 mm"));
    QCOMPARE(MagnificationList::magnificationText(QStringLiteral("WD50")), QStringLiteral("Magnification: WD50"));
}

// After insertion the list has 11 entries, so index 12 is out of range. Without insertion, index 3
// has no entry because presets are absent, and index 0 fails for the same reason.
void MagnificationListTest::nothingChanges_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("imageWidth");
    QTest::addColumn<bool>("insertPresets");
    QTest::newRow("index beyond the list") << 12 << 1920 << true;
    QTest::newRow("negative index") << -1 << 1920 << true;
    QTest::newRow("no image width") << 3 << 0 << true;
    QTest::newRow("preset before insertion") << 3 << 1920 << false;
    QTest::newRow("empty lists") << 0 << 1920 << false;
}

void MagnificationListTest::nothingChanges()
{
    QFETCH(int, index);
    QFETCH(int, imageWidth);
    QFETCH(bool, insertPresets);

    Lists lists;
    if (insertPresets)
        lists.applyDefaults(1920, QStringLiteral("Veridan DM"));
    // Starts true so that the check passes only if the call really reported false.
    bool changed = true;
    lists.select(index, imageWidth, &changed);
    QVERIFY(!changed);
}

// Unit type 1 turns mm into inch and µm into mil; type 0 turns mil back into µm. Units that
// already fit, pixels, and other unit types pass through unchanged.
void MagnificationListTest::unitConversion_data()
{
    QTest::addColumn<int>("unitType");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expectedUnit");
    QTest::addColumn<double>("expectedValue");
    QTest::newRow("imperial mm") << 1 << "mm" << 1.0 << "inch" << 0.0393700787;
    QTest::newRow("imperial pixels") << 1 << "pixels" << 1.0 << "pixels" << 1.0;
    QTest::newRow("imperial µm") << 1 << micrometre << 1.0 << "mil" << 0.0393700787;
    QTest::newRow("metric mil") << 0 << "mil" << 1.0 << micrometre << 25.400000025908;
    QTest::newRow("metric mm unchanged") << 0 << "mm" << 1.0 << "mm" << 1.0;
    QTest::newRow("other unit type") << 2 << "mm" << 1.0 << "mm" << 1.0;
}

// The presets are inserted first, so the converted user entry is found at 11 rather than 0.
void MagnificationListTest::unitConversion()
{
    QFETCH(int, unitType);
    QFETCH(QString, unit);
    QFETCH(double, value);
    QFETCH(QString, expectedUnit);
    QFETCH(double, expectedValue);

    Lists lists;
    lists.calibrations = {value};
    lists.units = QStringList{unit};
    lists.applyDefaults(1920, QStringLiteral("Veridan DM"), unitType);
    MagnificationList::convertUserEntries(unitType, lists.defaultsPending, lists.calibrations, lists.units);
    QCOMPARE(lists.units.at(11), expectedUnit);
    QCOMPARE(lists.calibrations.at(11), expectedValue);
}

void MagnificationListTest::convertOnlyUserEntries_data()
{
    QTest::addColumn<bool>("insertPresets");
    QTest::newRow("before the presets") << false;
    QTest::newRow("after the presets") << true;
}

// Conversion has to find where user entries begin from the pending flag: position 0 before
// insertion, 11 after it. Both layouts must give the same converted values and leave preset units
// alone.
void MagnificationListTest::convertOnlyUserEntries()
{
    QFETCH(bool, insertPresets);

    Lists lists;
    lists.calibrations = {1.0, 2.0};
    lists.units = QStringList{QStringLiteral("mm"), micrometre};
    if (insertPresets)
        lists.applyDefaults(1920, QStringLiteral("Veridan DM"));
    // Taken before the conversion for the later comparison; it is empty when no presets were
    // inserted.
    const QStringList presetUnits = lists.units.mid(0, insertPresets ? 11 : 0);

    MagnificationList::convertUserEntries(1, lists.defaultsPending, lists.calibrations, lists.units);
    const int first = insertPresets ? 11 : 0;
    QCOMPARE(lists.units.mid(first), QStringList({QStringLiteral("inch"), QStringLiteral("mil")}));
    QCOMPARE(lists.calibrations.at(first + 1), 2.0 * 0.0393700787);
    QCOMPARE(lists.units.mid(0, first), presetUnits);
}

// Scaling has no exception for index 0: the first entry goes from 1.0 to 0.5 like the others.
void MagnificationListTest::scaleEveryEntry()
{
    QList<double> calibrations = {1.0, 0.5, 0.002};
    MagnificationList::scaleAll(calibrations, 0.5);
    QCOMPARE(calibrations, QList<double>({0.5, 0.25, 0.001}));
}

// The device name decides which preset indices are offered and which of the two buttons is shown.
// Index 0 is visible in each row, even for a device without a class, so there is still something
// to select.
void MagnificationListTest::presetVisibility_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<bool>("presetButton");
    QTest::addColumn<bool>("lensButton");

    const QList<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("scope camera") << "Venolux" << QList<int>{0, 1, 2, 3} << true << false;
    QTest::newRow("generic UVC") << "Lumiscan" << QList<int>{0, 2, 4} << true << false;
    QTest::newRow("USB camera") << "Veridan DM" << all << true << false;
    QTest::newRow("industrial USB camera") << "Veridan 5MP Camera" << all << false << true;
    QTest::newRow("no class") << "Some Webcam" << QList<int>{0} << false << false;
}

void MagnificationListTest::presetVisibility()
{
    QFETCH(QString, device);
    QFETCH(QList<int>, shown);
    QFETCH(bool, presetButton);
    QFETCH(bool, lensButton);

    const auto visibility = MagnificationList::presetVisibility(device);
    // Collects the visible indices in ascending order, so the expected lists must be ascending
    // too.
    QList<int> visible;
    for (int i = 0; i < MagnificationList::presetCount; ++i) {
        if (visibility.visible[size_t(i)])
            visible.append(i);
    }
    QCOMPARE(visible, shown);
    QCOMPARE(visibility.presetButton, presetButton);
    QCOMPARE(visibility.lensButton, lensButton);
}

// The list length is 13 in these rows, so 0 to 12 are valid. An unusable stored value yields the
// fallback, and the fallback is range-checked as well: 50 does not fit, which leaves -1.
void MagnificationListTest::storedSelection_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("expected");
    QTest::newRow("stored index") << QVariant(12) << 0 << 12;
    QTest::newRow("beyond the list") << QVariant(40) << 3 << 3;
    QTest::newRow("negative") << QVariant(-2) << 0 << 0;
    QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << 2 << 2;
    QTest::newRow("missing") << QVariant() << 5 << 5;
    QTest::newRow("fallback also missing") << QVariant(99) << 50 << -1;
}

void MagnificationListTest::storedSelection()
{
    QFETCH(QVariant, stored);
    QFETCH(int, fallback);
    QFETCH(int, expected);

    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat);
    // An invalid QVariant marks the row where the key must not exist at all, so nothing is
    // written.
    if (stored.isValid())
        store.setValue(QStringLiteral("Veridan/Current Mag"), stored);
    QCOMPARE(MagnificationList::storedSelection(store, QStringLiteral("Veridan"), 13, fallback), expected);
}

// The index is kept under the given group, while the magnification name goes to the top-level key
// MagFactor.
void MagnificationListTest::saveSelectionKeys()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.ini"));
    {
        // The inner scope destroys this QSettings, which writes pending changes to the file before
        // the second object reads them.
        QSettings store(path, QSettings::IniFormat);
        MagnificationList::saveSelection(store, QStringLiteral("Capillaroscopy Clinic"), 12, QStringLiteral("85x"));
    }
    QSettings store(path, QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("Capillaroscopy Clinic/Current Mag")).toInt(), 12);
    QCOMPARE(store.value(QStringLiteral("MagFactor")).toString(), QStringLiteral("85x"));
    QVERIFY(!store.contains(QStringLiteral("Current Mag")));
    QCOMPARE(MagnificationList::storedSelection(store, QStringLiteral("Capillaroscopy Clinic"), 13, 0), 12);
}

// Thirteen actions are 11 presets and two user entries, so the separator takes position 11,
// directly before the first user action.
void MagnificationListTest::menuSeparator_data()
{
    QTest::addColumn<int>("actionCount");
    QTest::addColumn<int>("separatorAt");
    QTest::newRow("presets only") << 11 << -1;
    QTest::newRow("with user entries") << 13 << 11;
}

void MagnificationListTest::menuSeparator()
{
    QFETCH(int, actionCount);
    QFETCH(int, separatorAt);

    // Declared before the menu so that it is destroyed after it; the actions belong to this object
    // and not to the menu.
    QObject owner;
    const QList<QAction *> actions = makeActions(&owner, actionCount);
    QMenu menu;
    MagnificationList::fillMenu(menu, actions);
    const QList<QAction *> entries = menu.actions();
    QCOMPARE(entries.size(), actionCount + (separatorAt >= 0 ? 1 : 0));
    int found = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i)->isSeparator())
            found = i;
    }
    QCOMPARE(found, separatorAt);
    QCOMPARE(entries.last(), actions.last());
}

// QMenu needs a QApplication, which this macro creates before running the test slots.
QTEST_MAIN(MagnificationListTest)
#include "tst_magnificationlist.moc"
