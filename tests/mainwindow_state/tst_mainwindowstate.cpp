/*
 * Checks how the main window loads its settings from an INI store, keeps them in memory and writes
 * them back, and how it derives the preset calibrations from frame width, device and unit type. A
 * typical test fills the store, creates a StateWindow, calls readSettings(), then saves, closes or
 * calibrates and compares the members with the store. All tests in this process share one store
 * and one default database folder, so both are wiped between them. The last test starts the
 * program as a separate process with its own home folder and inspects the INI file it leaves.
 */
#include "App/CalibrationPresets.h"
#include "App/Logger.h"
#include "App/StartUp.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Video/VeridanVideoHandler.h"

#include "TestSupport.h"

#include <QAction>
#include <QActionGroup>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Gives the test the window's state members.
class StateWindow : public MainWindowCameraControls
{
public:
    using VeridanMainWindow::calibrations;
    using VeridanMainWindow::captureController;
    using VeridanMainWindow::currentModule;
    using VeridanMainWindow::databaseFolder;
    using VeridanMainWindow::defaultsPending;
    using VeridanMainWindow::deviceName;
    using VeridanMainWindow::imagePrefix;
    using VeridanMainWindow::itemBrush;
    using VeridanMainWindow::itemColor;
    using VeridanMainWindow::itemFont;
    using VeridanMainWindow::itemThickness;
    using VeridanMainWindow::magnification_group;
    using VeridanMainWindow::magnificationIndex;
    using VeridanMainWindow::mainToolBar;
    using VeridanMainWindow::measurementTable;
    using VeridanMainWindow::overlayColor;
    using VeridanMainWindow::screenMagnification;
    using VeridanMainWindow::sourceFolder;
    using VeridanMainWindow::unit;
    using VeridanMainWindow::unitType;
    using VeridanMainWindow::units;

    // Called through the base, as the camera layer declares its own switch-on later.
    void switchOn(const QString &name) { static_cast<VeridanMainWindow *>(this)->switchOnCamera(name); }
    // QActionGroup lists actions in the order they were added, so the position in this list can be
    // compared with the preset index and with the number each action carries as its data.
    QList<QAction *> magnifications() const { return magnification_group->actions(); }
};

// Reports a frame size chosen by the test, so saveProgState() can be checked against known numbers
// with no camera attached. Zero is a legal argument and stands for a dimension that is not known.
class FixedSizeCapture : public VeridanVideoHandler
{
public:
    FixedSizeCapture(int width, int height) : width(width), height(height) {}
    int getFrameWidth() const override { return width; }
    int getFrameHeight() const override { return height; }

private:
    int width;
    int height;
};

// Opens a new QSettings object on the same user file at each call. QSettings objects on one file
// within a process see each other's changes at once, so a test can write through one, let the
// window use its own, and read back through another.
std::unique_ptr<QSettings> mainStore()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"),
                                       QStringLiteral("Veridan"));
}

// The trailing slash is part of the value, because the tests compare stored folder strings as
// text.
QString defaultDatabaseFolder()
{
    return QDir::homePath() + QStringLiteral("/Documents/VeridanDatabase/");
}

// Returns an empty string while the log cannot be opened, so a polling caller just tries again.
// The log is not emptied between tests, so the text searched for must be distinctive enough not to
// come from another test.
QString logText()
{
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Writes the three parallel groups, numbered from 0, where entry k of each group describes the
// same user magnification. Each list has its own loop so that a test can pass lists of different
// lengths on purpose.
void storeUserMagnifications(QSettings &store, const QStringList &names, const QList<double> &values,
                             const QStringList &unitTexts)
{
    for (int k = 0; k < names.size(); ++k)
        store.setValue(QStringLiteral("MagNames/%1").arg(k), names.at(k));
    for (int k = 0; k < values.size(); ++k)
        store.setValue(QStringLiteral("Calibrations/%1").arg(k), values.at(k));
    for (int k = 0; k < unitTexts.size(); ++k)
        store.setValue(QStringLiteral("Units/%1").arg(k), unitTexts.at(k));
    store.sync();
}

// Flattens one group into "key=value" strings, so a single comparison covers the numbering, the
// values and the absence of stale entries. A stored 0.004 under key 0 becomes "0=0.004".
QStringList groupValues(const QString &group)
{
    auto store = mainStore();
    store->beginGroup(group);
    QStringList values;
    for (const QString &key : store->childKeys())
        values << key + QLatin1Char('=') + store->value(key).toString();
    return values;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot whose name ends in _data
// supplies the rows for the slot with the same name without that ending, so the two must be
// renamed together.
class TestMainWindowState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void emptyStoreGetsDefaults();
    void storedValuesAreRead();
    void userMagnificationsRoundTrip_data();
    void userMagnificationsRoundTrip();
    void unequalListsAreTruncated();
    void databaseFolderRepair_data();
    void databaseFolderRepair();
    void deviceAndFrameSize_data();
    void deviceAndFrameSize();
    void newPreferencesOnlyOnceFor5MpCamera();
    void overlayUnitsConvertPresentKeys();
    void unitTypeHoldsAtNextStart_data();
    void unitTypeHoldsAtNextStart();
    void defaultCalibrations_data();
    void defaultCalibrations();
    void undefinedWidthIsLogged();
    void secondDefaultCalibrationReplacesPresets();
    void magnificationSettings();
    void geometryAndToolBarSurviveRestart();
    void restartActionSavesState();
    void saveBeforeReadChangesNothing();
    void programWritesDefaults();
};

void TestMainWindowState::initTestCase()
{
    installFontSubstitutions();
    // Silences qDebug() output of the default category only; warnings and errors still reach the
    // test output.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

// Qt Test calls this before each test function and again before each data row, so no row sees what
// an earlier one stored. Removing the default folder also matters: the checks that it exists then
// prove that readSettings() created it.
void TestMainWindowState::init()
{
    auto store = mainStore();
    store->clear();
    store->sync();
    QDir(QDir::homePath() + QStringLiteral("/Documents/VeridanDatabase")).removeRecursively();
}

void TestMainWindowState::emptyStoreGetsDefaults()
{
    StateWindow window;
    window.readSettings();

    auto store = mainStore();
    QStringList keys = store->allKeys();
    keys.sort();
    // Comparing the whole key list also fails on extra keys. The font, brush, item color, picture
    // folder and image prefix defaults checked further down therefore live only in the window and
    // are not written by readSettings(). The sort puts capitals before small letters, which is why
    // databaseDir comes last.
    QCOMPARE(keys, (QStringList{QStringLiteral("Capillaroscopy/databaseDir"), QStringLiteral("Database/dir"),
                                QStringLiteral("Font&Color/Color of Overlay Patterns"),
                                QStringLiteral("Font&Color/Item Thickness"), QStringLiteral("Hide Warning Message"),
                                QStringLiteral("Unit Type"), QStringLiteral("databaseDir")}));
    QCOMPARE(store->value(QStringLiteral("Font&Color/Item Thickness")).toDouble(), 2.5);
    QCOMPARE(store->value(QStringLiteral("Unit Type")).toInt(), 0);
    QCOMPARE(store->value(QStringLiteral("Hide Warning Message")).toString(), QStringLiteral("false"));
    QCOMPARE(store->value(QStringLiteral("Font&Color/Color of Overlay Patterns")).value<QColor>(),
             QColor(0, 178, 255));
    for (const QString &key : {QStringLiteral("databaseDir"), QStringLiteral("Capillaroscopy/databaseDir"),
                               QStringLiteral("Database/dir")})
        QCOMPARE(store->value(key).toString(), defaultDatabaseFolder());
    QVERIFY(QFileInfo(defaultDatabaseFolder()).isDir());

    QCOMPARE(window.itemFont.family(), QStringLiteral("Verdana"));
    QCOMPARE(window.itemFont.pointSize(), 24);
    QCOMPARE(window.itemBrush.color(), QColor(23, 23, 23));
    QCOMPARE(window.itemColor, QColor(255, 0, 0));
    QCOMPARE(window.itemThickness, 2.5);
    QCOMPARE(window.sourceFolder, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    QCOMPARE(window.imagePrefix, QStringLiteral("Name_"));
    QCOMPARE(window.databaseFolder, defaultDatabaseFolder());
    QCOMPARE(window.magnificationIndex, 0);
    QCOMPARE(window.unit, QStringLiteral("pixels"));

    const QList<QAction *> actions = window.magnifications();
    QCOMPARE(actions.size(), calibrationPresetCount);
    // Each action carries its own index as data, and that index also selects the entry in
    // calibrations and units once the presets are there. Menu order and list order must stay the
    // same.
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->text(), presetName(i));
        QCOMPARE(actions.at(i)->data().toInt(), i);
        QVERIFY(actions.at(i)->isCheckable());
    }
    // Reading settings creates the preset actions but not their calibration values. Those arrive
    // with setDefCalibration(), once a frame width is known, so until then the lists hold just the
    // user's own entries, here none.
    QVERIFY(window.calibrations.isEmpty());
    QVERIFY(window.units.isEmpty());
}

void TestMainWindowState::storedValuesAreRead()
{
    {
        auto store = mainStore();
        store->setValue(QStringLiteral("Font&Color/Font Type"), QFont(QStringLiteral("Arial"), 13));
        store->setValue(QStringLiteral("Font&Color/Font Color"), QBrush(QColor(1, 2, 3)));
        store->setValue(QStringLiteral("Font&Color/Item Color"), QColor(4, 5, 6));
        store->setValue(QStringLiteral("Font&Color/Background Visibility"), true);
        store->setValue(QStringLiteral("VeridanMainWindow/folder"), QStringLiteral("/nowhere/pictures"));
        // The key named "unit" holds the index of the selected magnification, not a unit of
        // measure. The value 12 lies beyond the presets 0 to 10 with no user magnifications
        // stored, and readSettings() is expected to take it over unchanged.
        store->setValue(QStringLiteral("VeridanMainWindow/unit"), 12);
        store->setValue(QStringLiteral("VeridanSettings/image_prefix"), QStringLiteral("Sample"));
    }
    StateWindow window;
    window.readSettings();
    QCOMPARE(window.itemFont.family(), QStringLiteral("Arial"));
    QCOMPARE(window.itemFont.pointSize(), 13);
    QCOMPARE(window.itemBrush.color(), QColor(1, 2, 3));
    QCOMPARE(window.itemColor, QColor(4, 5, 6));
    QVERIFY(window.readBackgroundVisibility());
    QCOMPARE(window.sourceFolder, QStringLiteral("/nowhere/pictures"));
    QCOMPARE(window.magnificationIndex, 12);
    // The underscore is added on reading: the stored "Sample" becomes "Sample_" in memory, in line
    // with the default "Name_".
    QCOMPARE(window.imagePrefix, QStringLiteral("Sample_"));

    // Saving writes the looks back in the store's own value forms.
    window.saveProgState();
    auto store = mainStore();
    QCOMPARE(store->value(QStringLiteral("Font&Color/Font Type")).value<QFont>().family(), QStringLiteral("Arial"));
    QCOMPARE(store->value(QStringLiteral("Font&Color/Font Color")).value<QBrush>().color(), QColor(1, 2, 3));
    QCOMPARE(store->value(QStringLiteral("Font&Color/Item Color")).value<QColor>(), QColor(4, 5, 6));
    QCOMPARE(store->value(QStringLiteral("Font&Color/Background Visibility")).toBool(), true);
    // The tree was never narrowed: no root is kept, so the next start shows it whole
    // instead of narrowed to the work folder.
    QVERIFY(!store->contains(QStringLiteral("VeridanMainWindow/root")));
    QCOMPARE(store->value(QStringLiteral("VeridanMainWindow/folder")).toString(), QStringLiteral("/nowhere/pictures"));
}

// The two rows differ in what calibrations and units hold at save time: just the three user
// entries, or eleven presets followed by them. Both must give the same stored groups, so saving
// has to find where the user entries begin in either case.
void TestMainWindowState::userMagnificationsRoundTrip_data()
{
    QTest::addColumn<bool>("presetsInserted");
    QTest::newRow("closed before live video") << false;
    QTest::newRow("presets inserted") << true;
}

void TestMainWindowState::userMagnificationsRoundTrip()
{
    QFETCH(bool, presetsInserted);
    {
        auto store = mainStore();
        storeUserMagnifications(*store, {QStringLiteral("Low"), QStringLiteral("Mid"), QStringLiteral("High")},
                                {0.004, 0.002, 0.001}, {QStringLiteral("mm"), QStringLiteral("µm"), QStringLiteral("mm")});
    }
    StateWindow window;
    window.readSettings();
    const QList<QAction *> actions = window.magnifications();
    // Eleven presets plus three user magnifications make 14 actions, so the user entries take the
    // indices 11, 12 and 13.
    QCOMPARE(actions.size(), 14);
    QCOMPARE(actions.at(11)->text(), QStringLiteral("Low"));
    QCOMPARE(actions.at(13)->text(), QStringLiteral("High"));
    for (int i = 11; i < 14; ++i)
        QCOMPARE(actions.at(i)->data().toInt(), i);
    if (presetsInserted) {
        // The presets go in front of the user entries already read. "Mid" was at index 1 of
        // calibrations and moves to 1 + 11 = 12, which now matches the index of its action.
        window.setDefCalibration(1920);
        QCOMPARE(window.calibrations.size(), 14);
        QCOMPARE(window.calibrations.at(12), 0.002);
        QCOMPARE(window.units.at(12), QStringLiteral("µm"));
    }

    window.saveProgState();
    // User entries are saved numbered from 0 again, not from 11. If the preset offset leaked into
    // the keys, the numbering would shift with each start.
    QCOMPARE(groupValues(QStringLiteral("MagNames")),
             (QStringList{QStringLiteral("0=Low"), QStringLiteral("1=Mid"), QStringLiteral("2=High")}));
    QCOMPARE(groupValues(QStringLiteral("Calibrations")),
             (QStringList{QStringLiteral("0=0.004"), QStringLiteral("1=0.002"), QStringLiteral("2=0.001")}));
    QCOMPARE(groupValues(QStringLiteral("Units")),
             (QStringList{QStringLiteral("0=mm"), QString::fromUtf8("1=µm"), QStringLiteral("2=mm")}));
    // Visibility is stored for the eleven presets alone; the three user magnifications add no
    // entries to this group.
    QCOMPARE(groupValues(QStringLiteral("MagVisibility")).size(), calibrationPresetCount);
}

void TestMainWindowState::unequalListsAreTruncated()
{
    {
        auto store = mainStore();
        storeUserMagnifications(*store, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                                {0.1, 0.2}, {QStringLiteral("mm"), QStringLiteral("mm"), QStringLiteral("mm")});
    }
    StateWindow window;
    window.readSettings();
    // The shortest list decides how many user entries count: with 3 names, 2 calibrations and 3
    // units, two remain, giving 11 + 2 = 13 actions. Cutting all lists to one length keeps index k
    // meaning the same magnification in each of them.
    QCOMPARE(window.magnifications().size(), 13);
    QCOMPARE(window.calibrations.size(), 2);
    QCOMPARE(window.units.size(), 2);
    // Polls for up to ten seconds, so the test does not depend on the message being in the file
    // the moment readSettings() returns. The numbers in it are the lengths before truncation.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("3 names, 2 calibrations, 3 units")), 10000);

    window.saveProgState();
    QCOMPARE(groupValues(QStringLiteral("MagNames")), (QStringList{QStringLiteral("0=A"), QStringLiteral("1=B")}));
    QCOMPARE(groupValues(QStringLiteral("Calibrations")).size(), 2);
    QCOMPARE(groupValues(QStringLiteral("Units")).size(), 2);

    // Lists that drift apart during a run are still saved without reading past an end.
    window.units.removeLast();
    window.saveProgState();
    QCOMPARE(groupValues(QStringLiteral("MagNames")), QStringList{QStringLiteral("0=A")});
}

void TestMainWindowState::databaseFolderRepair_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");
    QTest::newRow("deleted folder") << QDir::homePath() + QStringLiteral("/gone/") << false;
    QTest::newRow("windows shape") << QStringLiteral("C:\\Users\\x\\") << false;
    QTest::newRow("writable folder") << QDir::homePath() + QStringLiteral("/data/") << true;
}

void TestMainWindowState::databaseFolderRepair()
{
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    // Sets just one of the three database folder keys. The temporary QSettings object is destroyed
    // at the end of the statement, which writes the value out before the window is created.
    mainStore()->setValue(QStringLiteral("Capillaroscopy/databaseDir"), stored);

    StateWindow window;
    window.readSettings();
    const QString value = mainStore()->value(QStringLiteral("Capillaroscopy/databaseDir")).toString();
    QCOMPARE(value, kept ? stored : defaultDatabaseFolder());
    QVERIFY(!value.contains(QLatin1Char('\\')));
    // Holds for the kept folder as well: the other folder keys are missing and fall back to the
    // default, so the default folder is created in each row.
    QVERIFY(QFileInfo(defaultDatabaseFolder()).isDir());
    QCOMPARE(window.databaseFolder, defaultDatabaseFolder()); // "Database/dir" was absent
}

// A null device means that no camera was switched on, and a width of -1 that no capture object
// exists. The rows show that saving replaces only what is known: with width 0 and height 1080 over
// a stored 640 x 480, the result is 640 x 1080.
void TestMainWindowState::deviceAndFrameSize_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("savedName");
    QTest::addColumn<int>("savedWidth");
    QTest::addColumn<int>("savedHeight");

    QTest::newRow("no device") << QString() << -1 << -1 << QStringLiteral("Old Cam") << 640 << 480;
    QTest::newRow("device without capture") << QStringLiteral("Veridan DM") << -1 << -1
                                            << QStringLiteral("Veridan DM") << 640 << 480;
    QTest::newRow("width unknown") << QStringLiteral("Veridan DM") << 0 << 1080 << QStringLiteral("Veridan DM") << 640
                                   << 1080;
    QTest::newRow("full size") << QStringLiteral("Veridan DM") << 1920 << 1080 << QStringLiteral("Veridan DM")
                               << 1920 << 1080;
}

void TestMainWindowState::deviceAndFrameSize()
{
    QFETCH(QString, device);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, savedName);
    QFETCH(int, savedWidth);
    QFETCH(int, savedHeight);
    {
        auto store = mainStore();
        store->setValue(QStringLiteral("deviceName"), QStringLiteral("Old Cam"));
        store->setValue(QStringLiteral("Device/Device Name"), QStringLiteral("Old Cam"));
        store->setValue(QStringLiteral("Device/Frame_Width"), 640);
        store->setValue(QStringLiteral("Device/Frame_Height"), 480);
    }
    StateWindow window;
    window.readSettings();
    QVERIFY(window.deviceName.isNull());
    // Tests for null, not for empty, since a null string is how the "no device" row says that
    // switchOn() must not be called.
    if (!device.isNull())
        window.switchOn(device);
    std::unique_ptr<FixedSizeCapture> capture;
    if (width >= 0) {
        capture = std::make_unique<FixedSizeCapture>(width, height);
        window.captureController = capture.get();
    }
    window.saveProgState();
    // The capture is declared after the window and so is destroyed before it. Clearing the pointer
    // here keeps the window's destructor from meeting a deleted object.
    window.captureController = nullptr;

    auto store = mainStore();
    QCOMPARE(store->value(QStringLiteral("deviceName")).toString(), savedName);
    QCOMPARE(store->value(QStringLiteral("Device/Device Name")).toString(), savedName);
    QCOMPARE(store->value(QStringLiteral("Device/Frame_Width")).toInt(), savedWidth);
    QCOMPARE(store->value(QStringLiteral("Device/Frame_Height")).toInt(), savedHeight);
}

void TestMainWindowState::newPreferencesOnlyOnceFor5MpCamera()
{
    StateWindow window;
    window.readSettings();
    window.switchOn(QStringLiteral("Veridan DM"));
    // An ordinary camera must leave no marker behind. If it did, the color change for the 5MP
    // camera would be taken as already done and never happen.
    QVERIFY(!mainStore()->contains(QStringLiteral("Font&Color/New Preferences")));
    QCOMPARE(window.itemColor, QColor(255, 0, 0));

    window.switchOn(QStringLiteral("Veridan 5MP Camera"));
    QCOMPARE(window.itemColor, QColor(191, 15, 13));
    QCOMPARE(window.overlayColor, QColor(57, 180, 53));
    QCOMPARE(window.itemBrush.color(), QColor(4, 236, 227));
    QCOMPARE(window.itemThickness, 1.5);
    {
        auto store = mainStore();
        // This marker makes the change a one-time matter. The new looks are also stored at once,
        // without a call to saveProgState().
        QCOMPARE(store->value(QStringLiteral("Font&Color/New Preferences")).toInt(), 1);
        QCOMPARE(store->value(QStringLiteral("Font&Color/Item Thickness")).toDouble(), 1.5);
        QCOMPARE(store->value(QStringLiteral("Font&Color/Color of Overlay Patterns")).value<QColor>(),
                 QColor(57, 180, 53));
    }

    // Stands for a color picked by the user after the change. The second switch-on finds the
    // marker and must leave that color alone.
    window.itemColor = QColor(1, 1, 1);
    window.switchOn(QStringLiteral("Veridan 5MP Camera"));
    QCOMPARE(window.itemColor, QColor(1, 1, 1));
}

void TestMainWindowState::overlayUnitsConvertPresentKeys()
{
    {
        auto store = mainStore();
        store->setValue(QStringLiteral("gridLineRadius"), 2.0);
        store->setValue(QStringLiteral("Grid/size"), 0.5);
        store->setValue(QStringLiteral("Rectangle/WidthP"), 300);
    }
    StateWindow window;
    // readSettings() is left out on purpose, as it would add default keys and spoil the exact key
    // list below. The factor 25.4 turns 2.0 into 50.8 and 0.5 into 12.7, while Rectangle/WidthP
    // keeps its 300. Keys that are absent must not be created by the conversion.
    window.updateOverlayUnits(25.4);

    auto store = mainStore();
    QCOMPARE(store->value(QStringLiteral("gridLineRadius")).toDouble(), 50.8);
    QCOMPARE(store->value(QStringLiteral("Grid/size")).toDouble(), 12.7);
    QCOMPARE(store->value(QStringLiteral("Rectangle/WidthP")).toInt(), 300);
    QStringList keys = store->allKeys();
    keys.sort();
    QCOMPARE(keys, (QStringList{QStringLiteral("Grid/size"), QStringLiteral("Rectangle/WidthP"),
                                QStringLiteral("gridLineRadius")}));
}

void TestMainWindowState::unitTypeHoldsAtNextStart_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("smallUnit");
    QTest::addColumn<QString>("largeUnit");
    QTest::newRow("metric") << 0 << QStringLiteral("µm") << QStringLiteral("mm");
    QTest::newRow("imperial") << 1 << QStringLiteral("mil") << QStringLiteral("inch");
    // Any value other than 0 selects the imperial units, yet the 2 is kept in memory and in the
    // store as it is, not reduced to 1.
    QTest::newRow("any other non-zero") << 2 << QStringLiteral("mil") << QStringLiteral("inch");
}

void TestMainWindowState::unitTypeHoldsAtNextStart()
{
    QFETCH(int, stored);
    QFETCH(QString, smallUnit);
    QFETCH(QString, largeUnit);
    mainStore()->setValue(QStringLiteral("Unit Type"), stored);

    StateWindow window;
    window.readSettings();
    QCOMPARE(window.unitType, stored);
    QCOMPARE(mainStore()->value(QStringLiteral("Unit Type")).toInt(), stored);

    // A width of 2000 is its own reference width, so the expected calibration is simply the table
    // factor divided by 2000. Index 1 is checked for the small unit and index 3 for the large one.
    window.setDefCalibration(2000);
    QCOMPARE(window.units.at(1), smallUnit);
    QCOMPARE(window.units.at(3), largeUnit);
    const CalibrationPresetTable table = stored == 0 ? calibrationPresetFactorsMetric(QString())
                                                     : calibrationPresetFactorsInch(QString());
    QCOMPARE(window.calibrations.at(3), table[3] / 2000);
}

// The reference is the width that the table factors are divided by, and it often differs from the
// frame width. A 640 frame uses 800, a 1920 frame uses 2000, and 1280 or 1600 depend on the
// device: 1280 for the generic one, 1600 for the other. A width with no rule of its own, such as
// 1024, falls back to 2000.
void TestMainWindowState::defaultCalibrations_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("reference");

    const QString standard = QStringLiteral("Veridan DM");
    const QString generic = QStringLiteral("GENERAL - UVC");
    QTest::newRow("640") << 640 << standard << 800;
    QTest::newRow("768") << 768 << standard << 768;
    QTest::newRow("800") << 800 << standard << 800;
    QTest::newRow("1280 generic") << 1280 << generic << 1280;
    QTest::newRow("1280 other") << 1280 << standard << 1600;
    QTest::newRow("1600 generic") << 1600 << generic << 1280;
    QTest::newRow("1600 other") << 1600 << standard << 1600;
    QTest::newRow("1920") << 1920 << standard << 2000;
    QTest::newRow("2000") << 2000 << standard << 2000;
    QTest::newRow("2592") << 2592 << standard << 2000;
    QTest::newRow("3840 generic") << 3840 << generic << 2000;
    QTest::newRow("1024 undefined") << 1024 << standard << 2000;
}

void TestMainWindowState::defaultCalibrations()
{
    QFETCH(int, width);
    QFETCH(QString, device);
    QFETCH(int, reference);

    for (int unitType : {0, 1}) {
        // The unit type must be stored before readSettings(), which takes it over for
        // setDefCalibration(). A new window is made in each pass, as a second calibration of the
        // same window would replace presets rather than insert them.
        mainStore()->setValue(QStringLiteral("Unit Type"), unitType);
        StateWindow window;
        window.readSettings();
        window.deviceName = device;
        window.setDefCalibration(width);

        const CalibrationPresetTable table = unitType == 0 ? calibrationPresetFactorsMetric(device)
                                                           : calibrationPresetFactorsInch(device);
        QCOMPARE(window.calibrations.size(), calibrationPresetCount);
        QCOMPARE(window.calibrations.at(0), 1.0);
        QCOMPARE(window.units.at(0), QStringLiteral("pixels"));
        // Starts at 1 because entry 0 is the uncalibrated one, fixed at 1.0 pixels whatever the
        // width or device. Entries 1 and 2 use the small unit, the remaining ones the large unit.
        for (int i = 1; i < calibrationPresetCount; ++i) {
            QCOMPARE(window.calibrations.at(i), table[size_t(i)] / reference);
            const QString expectedUnit = unitType == 0 ? (i <= 2 ? QStringLiteral("µm") : QStringLiteral("mm"))
                                                       : (i <= 2 ? QStringLiteral("mil") : QStringLiteral("inch"));
            QCOMPARE(window.units.at(i), expectedUnit);
        }
        // Fixed numbers guard against a mistake in the factor tables, which the loop above would
        // miss because it takes its expected values from the same tables. For width 2592 the
        // reference is 2000, so 0.655 corresponds to a factor of 1310.
        if (unitType == 0 && width == 1280 && device == QLatin1String("GENERAL - UVC"))
            QCOMPARE(window.calibrations.at(3), 3.51 / 1280);
        if (unitType == 0 && width == 2592) {
            QCOMPARE(window.calibrations.at(1), 0.655);
            QCOMPARE(window.units.at(1), QStringLiteral("µm"));
        }
    }
}

void TestMainWindowState::undefinedWidthIsLogged()
{
    StateWindow window;
    window.readSettings();
    // The device name is part of the expected message, and this one occurs in no other test, so an
    // earlier log line for width 1024 cannot satisfy the check.
    window.deviceName = QStringLiteral("Odd Cam 7");
    window.setDefCalibration(1024);
    const QString expected = QStringLiteral(
        "ERROR: Undefined image width 1024 received for device: Odd Cam 7. The calibrations will be invalid!");
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(expected), 10000);
}

void TestMainWindowState::secondDefaultCalibrationReplacesPresets()
{
    {
        auto store = mainStore();
        storeUserMagnifications(*store, {QStringLiteral("Mine")}, {0.003}, {QStringLiteral("mm")});
    }
    StateWindow window;
    window.readSettings();
    // The flag tells setDefCalibration() whether to insert the presets or to overwrite them.
    // Without it, a second call would insert eleven more and push the user's entry from index 11
    // to 22.
    QVERIFY(window.defaultsPending);
    window.setDefCalibration(1920);
    QVERIFY(!window.defaultsPending);
    QCOMPARE(window.calibrations.size(), 12);
    QCOMPARE(window.calibrations.at(11), 0.003);

    window.calibrations[0] = 0.5; // a calibrated "Uncalibrated" entry stays as it is
    window.units[0] = QStringLiteral("mm");
    // The second width rewrites entries 1 to 10 in place, with 800 as the reference: entry 1
    // becomes 1310 / 800 = 1.6375. Entry 0 and the user entry at 11 belong to the user and stay
    // untouched.
    window.setDefCalibration(800);
    QCOMPARE(window.calibrations.size(), 12);
    QCOMPARE(window.calibrations.at(0), 0.5);
    QCOMPARE(window.units.at(0), QStringLiteral("mm"));
    QCOMPARE(window.calibrations.at(1), 1310.0 / 800);
    QCOMPARE(window.calibrations.at(10), 46.7 / 800);
    QCOMPARE(window.calibrations.at(11), 0.003);
    QCOMPARE(window.units.at(11), QStringLiteral("mm"));
}

void TestMainWindowState::magnificationSettings()
{
    StateWindow window;
    window.readSettings();
    window.magnificationIndex = 3;
    window.screenMagnification = QStringLiteral("120x");
    // Writes the index under "Veridan/Current Mag", which is a different key from the
    // "VeridanMainWindow/unit" that readSettings() takes the index from.
    window.saveMagSettings();
    QCOMPARE(window.currentModule, QStringLiteral("Veridan"));
    auto store = mainStore();
    QCOMPARE(store->value(QStringLiteral("Veridan/Current Mag")).toInt(), 3);
    QCOMPARE(store->value(QStringLiteral("MagFactor")).toString(), QStringLiteral("120x"));
}

void TestMainWindowState::geometryAndToolBarSurviveRestart()
{
    QRect normal;
    {
        StateWindow window;
        window.readSettings();
        window.initializeVeridanSoftware();
        // Qt's saveState() and restoreState() recognise a tool bar by its object name, so this
        // name has to stay the same from one run to the next.
        QCOMPARE(window.mainToolBar->objectName(), QStringLiteral("mainToolBar"));
        QCOMPARE(window.measurementTable->columnCount(), 4);
        QCOMPARE(window.measurementTable->columnWidth(1), 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Picks a geometry that the window can take and is unlikely to have by default. The size
        // is at least the window's minimum and at least 900 x 700, plus an odd margin: a minimum
        // of 800 x 600 gives 931 x 717.
        const QRect moved(QPoint(123, 145), window.minimumSize().expandedTo(QSize(900, 700)) + QSize(31, 17));
        window.setGeometry(moved);
        window.mainToolBar->hide();
        // The window system may apply a new geometry with a delay, so the test waits for it before
        // closing; otherwise the old geometry could be saved.
        QTRY_COMPARE(window.normalGeometry(), moved);
        normal = window.normalGeometry();
        window.measurementTable->setColumnWidth(2, 77);
        // Closing is what saves the state here, with no direct call to saveProgState(). The block
        // then destroys this window before the second one is created, as in a real restart.
        QVERIFY(window.close());
    }
    QCOMPARE(mainStore()->value(QStringLiteral("VeridanMainWindow/columnValue")).toInt(), 77);

    StateWindow window;
    window.readSettings();
    window.initializeVeridanSoftware();
    QCOMPARE(window.normalGeometry(), normal);
    // The second window is never shown, so isVisible() would be false for any tool bar in it.
    // isHidden() is true only if the bar itself was hidden, which is what has to be restored.
    QVERIFY(window.mainToolBar->isHidden());
    QCOMPARE(window.measurementTable->columnWidth(2), 60); // the table always starts at 90/100/60/40
}

void TestMainWindowState::restartActionSavesState()
{
    StateWindow window;
    window.readSettings();
    window.magnificationIndex = 5;
    QAction *restart = window.findChild<QAction *>(QStringLiteral("actionRestart"));
    QVERIFY(restart);
    // trigger() runs the action as a click would. initializeVeridanSoftware() has not been called,
    // so saving must also work on a window that has only read its settings.
    restart->trigger();
    QCOMPARE(mainStore()->value(QStringLiteral("Veridan/Current Mag")).toInt(), 5);
    QVERIFY(mainStore()->contains(QStringLiteral("VeridanMainWindow/geometry")));
}

void TestMainWindowState::saveBeforeReadChangesNothing()
{
    {
        auto store = mainStore();
        storeUserMagnifications(*store, {QStringLiteral("Kept")}, {0.5}, {QStringLiteral("mm")});
    }
    {
        StateWindow window;
        // This window never read the store, so its lists are empty and its geometry is a default.
        // Saving them on close would erase the user's magnifications; the missing geometry key
        // shows that the save is skipped as a whole.
        window.close();
    }
    QCOMPARE(groupValues(QStringLiteral("MagNames")), QStringList{QStringLiteral("0=Kept")});
    QVERIFY(!mainStore()->contains(QStringLiteral("VeridanMainWindow/geometry")));
}

void TestMainWindowState::programWritesDefaults()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    TestSupport::ChildProgram child(home.path());
    {
        // The block ends the life of this QSettings object before the program starts, so its
        // destructor has written the file by the time the child reads it.
        QSettings store(child.configFolder() + QStringLiteral("/Veridan/Veridan.ini"), QSettings::IniFormat);
        store.setValue(QStringLiteral("Language/Select Language"), 0);
    }

    QProcess program;
    program.setProcessEnvironment(child.environment());
    program.setProgram(TestSupport::ChildProgram::programPath());
    program.start();
    QVERIFY(program.waitForStarted(10000));

    const QString iniFile = child.configFolder() + QStringLiteral("/Veridan/Veridan.ini");
    // Reads the raw file anew at each poll, independent of anything QSettings holds in this
    // process. A file that cannot be opened gives an empty string, so the wait goes on.
    const auto iniText = [&iniFile] {
        QFile file(iniFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // QSettings writes the spaces in INI keys as %20, so the search text must use the escaped
    // form.
    QTRY_VERIFY_WITH_TIMEOUT(iniText().contains(QStringLiteral("Color%20of%20Overlay%20Patterns")), 60000);
    // kill() leaves the program no chance to save on exit, so the values checked below must have
    // been written during its start.
    program.kill();
    QVERIFY(program.waitForFinished(10000));

    QSettings store(iniFile, QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("Font&Color/Item Thickness")).toDouble(), 2.5);
    QCOMPARE(store.value(QStringLiteral("Unit Type")).toInt(), 0);
    QCOMPARE(store.value(QStringLiteral("Hide Warning Message")).toString(), QStringLiteral("false"));
    // Built from the temporary home and not from defaultDatabaseFolder(), which would give the
    // folder of the test process.
    const QString folder = home.path() + QStringLiteral("/Documents/VeridanDatabase/");
    for (const QString &key : {QStringLiteral("databaseDir"), QStringLiteral("Capillaroscopy/databaseDir"),
                               QStringLiteral("Database/dir")})
        QCOMPARE(store.value(key).toString(), folder);
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_MAIN(TestMainWindowState)
#include "tst_mainwindowstate.moc"
