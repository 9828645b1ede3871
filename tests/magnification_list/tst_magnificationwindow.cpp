// The window's magnification members over the stored list: choosing a magnification,
// the stored selection, unit conversion, scaling and the popup menu.
#include "App/VeridanCustom.h"
#include "MainStore.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString micro = QStringLiteral("\u00B5m");

// Gives the tests access to window state and counts calls to two virtual functions. Most accessors
// read the live members, so a test that compares before and after has to take a copy first.
class MagnificationWindow : public MainWindowCameraControls
{
public:
    int foregroundCalls = 0;
    int lensCalls = 0;

    // Neither override calls the base version, so a selection only increases the counters here.
    void foregroundFunctions() override { ++foregroundCalls; }
    void checkLensMagnification() override { ++lensCalls; }

    // Settings are read before the window is initialised, so anything a test wants loaded must be
    // stored before this call. The counters are reset last, which keeps calls made during start-up
    // out of the later checks.
    void start()
    {
        readSettings();
        initializeVeridanSoftware();
        loadTimer->stop(); // no live video in these tests
        foregroundCalls = lensCalls = 0;
    }
    void setDevice(const QString &name) { deviceName = name; }
    void setWidth(int width) { imageWidth = width; }
    // Gives null for an index outside the group, so callers must pass an existing position before
    // using the result.
    QAction *action(int index) const { return magnification_group->actions().value(index); }
    int actionCount() const { return int(magnification_group->actions().size()); }
    const MeasurementSettings &data() const { return sceneData; }
    QString pixelText() const { return pixelSizeLabel->text(); }
    QString magnificationText() const { return magnificationLabel->text(); }
    QString magName() const { return currentMagName; }
    const QList<double> &storedCalibrations() const { return calibrations; }
    const QStringList &storedUnits() const { return units; }
    FullVersionMenu *menu() const { return sideMenu.get(); }
    QMenu *magnificationMenu() const { return ui->menuMagnifications; }
    QActionGroup *magnificationGroup() const { return magnification_group; }
    // The new action is already in the group when its data is set, so the count minus one is its
    // own position: with 11 actions present, the next one gets 11. It extends the group only, not
    // the stored calibrations and units.
    void addUserAction(const QString &name)
    {
        QAction *added = magnification_group->addAction(name);
        added->setCheckable(true);
        added->setData(actionCount() - 1);
    }
};

using TestSupport::mainStore;

// One user magnification "User" of 0.001 mm at a 1920-pixel frame.
void storeUserMagnification()
{
    // The three keys share the suffix 0 and together describe one entry. Call this before the
    // window starts, because start() is where the settings are read. With the presets in front,
    // the entry ends up at index 11.
    auto settings = mainStore();
    settings->setValue(QStringLiteral("MagNames/0"), QStringLiteral("User"));
    settings->setValue(QStringLiteral("Calibrations/0"), 0.001);
    settings->setValue(QStringLiteral("Units/0"), QStringLiteral("mm"));
}

// Device and width are set before the defaults are computed, because both affect the preset
// values. The returned window therefore has its presets inserted, with no magnification chosen by
// the test yet.
std::unique_ptr<MagnificationWindow> startedWindow(const QString &device = QString(), int width = 1920)
{
    auto window = std::make_unique<MagnificationWindow>();
    window->start();
    window->setDevice(device);
    window->setWidth(width);
    window->setDefCalibration(width);
    return window;
}

} // namespace

class MagnificationWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void presetCalibration_data();
    void presetCalibration();
    void userMagnificationFollowsPictureWidth_data();
    void userMagnificationFollowsPictureWidth();
    void uncalibratedIndexZero();
    void defaultsEnableTheList();
    void nothingChanges_data();
    void nothingChanges();
    void presetVisibilityByDevice_data();
    void presetVisibilityByDevice();
    void storedSelection_data();
    void storedSelection();
    void unitConversions();
    void scaleEveryEntry();
    void popupMenuSeparator_data();
    void popupMenuSeparator();
};

// Qt Test runs this before each test function and each data row. Clearing the store keeps a user
// magnification, unit type or selection written by one test from reaching the next window.
void MagnificationWindowTest::init()
{
    auto settings = mainStore();
    settings->clear();
    settings->sync();
}

// The label rounds to six decimals: 3.51 / 1280 = 0.0027421875 is shown as 0.002742, and 3.51 /
// 1600 = 0.00219375 as 0.002194.
void MagnificationWindowTest::presetCalibration_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("pixelText");

    QTest::newRow("generic UVC 1280, 100x") << "Lumiscan" << 1280 << 3 << 3.51 / 1280 << "mm"
                                            << "Calibrated Pixel Size: 0.002742 mm";
    QTest::newRow("other USB camera 1280, 100x") << "Veridan DM" << 1280 << 3 << 3.51 / 1600 << "mm"
                                                 << "Calibrated Pixel Size: 0.002194 mm";
    QTest::newRow("2592, 300x") << "Veridan DM" << 2592 << 1 << 0.655 << micro
                                << "Calibrated Pixel Size: 0.655000 " + micro;
}

// Goes through the action's trigger, so the connection from the action to the window is covered
// along with the calculation.
void MagnificationWindowTest::presetCalibration()
{
    QFETCH(QString, device);
    QFETCH(int, width);
    QFETCH(int, index);
    QFETCH(double, expected);
    QFETCH(QString, unit);
    QFETCH(QString, pixelText);

    auto window = startedWindow(device, width);
    window->action(index)->trigger();

    QCOMPARE(window->data().calibration, expected);
    // For a preset, both calibration fields hold the same value, as no width scaling is applied.
    QCOMPARE(window->data().referenceCalibration, expected);
    QCOMPARE(window->data().unit, unit);
    QVERIFY(window->data().calibrated);
    QCOMPARE(window->data().magnificationIndex, index);
    QCOMPARE(window->pixelText(), pixelText);
    QCOMPARE(window->magnificationText(), "Magnification: " + window->action(index)->text());
    QCOMPARE(window->magName(), window->action(index)->text());
    // The counters were reset in start(), so exactly one call also shows that computing the
    // defaults did not call these functions.
    QCOMPARE(window->foregroundCalls, 1);
    QCOMPARE(window->lensCalls, 1);
}

// The entry refers to a 1920-pixel picture: at 1280 it becomes 0.001 * 1920 / 1280 = 0.0015, and
// at 3840 it halves to 0.0005.
void MagnificationWindowTest::userMagnificationFollowsPictureWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("expected");
    QTest::newRow("1280") << 1280 << 0.0015;
    QTest::newRow("1920") << 1920 << 0.001;
    QTest::newRow("3840") << 3840 << 0.0005;
}

void MagnificationWindowTest::userMagnificationFollowsPictureWidth()
{
    QFETCH(int, width);
    QFETCH(double, expected);
    storeUserMagnification();
    auto window = startedWindow(QStringLiteral("Veridan DM"), 1920);
    // Only the width of the picture changes: the stored entry stays as it was.
    window->setWidth(width);
    // Passes the action directly instead of triggering it. Index 11 is the first position after
    // the 11 presets.
    window->setCalibration(window->action(11));
    QCOMPARE(window->data().calibration, expected);
    // Scaling must affect the scene data only. If it were written back to the list, choosing the
    // entry again would scale it twice.
    QCOMPARE(window->storedCalibrations().at(11), 0.001);
    QCOMPARE(window->magnificationText(), QStringLiteral("Magnification: User"));
    QVERIFY(window->data().calibrated);
}

// A calibrated preset is chosen first, so the checks after index 0 prove that the flag, value and
// unit are actually reset and not just left at their starting state.
void MagnificationWindowTest::uncalibratedIndexZero()
{
    auto window = startedWindow(QStringLiteral("Veridan DM"));
    window->action(3)->trigger();
    QVERIFY(window->data().calibrated);
    window->action(0)->trigger();
    QCOMPARE(window->pixelText(), QStringLiteral("Calibrated Pixel Size: Uncalibrated"));
    QVERIFY(!window->data().calibrated);
    QCOMPARE(window->data().calibration, 1.0);
    QCOMPARE(window->data().unit, QStringLiteral("pixels"));
}

// Each row makes the selection fail for a different reason: an index past the 11 entries, a width
// of 0 that cannot be scaled to, or a preset whose entry has not been inserted.
void MagnificationWindowTest::nothingChanges_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("actionData");
    QTest::addColumn<bool>("presetsInserted");
    QTest::newRow("index beyond the list") << 1920 << 40 << true;
    QTest::newRow("no picture width") << 0 << 3 << true;
    QTest::newRow("preset before the presets exist") << 1920 << 3 << false;
}

void MagnificationWindowTest::nothingChanges()
{
    QFETCH(int, width);
    QFETCH(int, actionData);
    QFETCH(bool, presetsInserted);
    // Built by hand because startedWindow() always inserts the presets, which the last row must
    // avoid.
    auto window = std::make_unique<MagnificationWindow>();
    window->start();
    window->setDevice(QStringLiteral("Veridan DM"));
    if (presetsInserted)
        window->setDefCalibration(1920);
    window->setWidth(width);
    // A copy, since data() returns a reference to the member that the selection could change.
    const MeasurementSettings before = window->data();
    const QString pixelBefore = window->pixelText();
    const QString magnificationBefore = window->magnificationText();

    // The group has no action at position 40, so action(40) would be null. This separate action
    // carries the out-of-range index in its data instead.
    QAction stray(QStringLiteral("stray"));
    stray.setData(actionData);
    window->setCalibration(actionData == 40 ? &stray : window->action(actionData));

    QCOMPARE(window->data().calibration, before.calibration);
    QCOMPARE(window->data().magnificationIndex, before.magnificationIndex);
    QCOMPARE(window->pixelText(), pixelBefore);
    QCOMPARE(window->magnificationText(), magnificationBefore);
    // A refused selection must return before the follow-up work, not only leave the values alone.
    QCOMPARE(window->foregroundCalls, 0);
}

// The first column lists the preset indices expected to stay visible; the two flags are the
// expected states of the preset button and the lens button.
void MagnificationWindowTest::presetVisibilityByDevice_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QList<int>>("visible");
    QTest::addColumn<bool>("presetButton");
    QTest::addColumn<bool>("lensButton");
    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("scope camera") << "Venolux" << QList<int>{0, 1, 2, 3} << true << false;
    QTest::newRow("generic UVC") << "Lumiscan" << QList<int>{0, 2, 4} << true << false;
    QTest::newRow("USB camera") << "Veridan DM" << all << true << false;
    QTest::newRow("industrial USB camera") << "Veridan 5MP Camera" << all << false << true;
    QTest::newRow("no camera class") << "Some Capture Card" << QList<int>{0} << false << false;
}

void MagnificationWindowTest::presetVisibilityByDevice()
{
    QFETCH(QString, device);
    QFETCH(QList<int>, visible);
    QFETCH(bool, presetButton);
    QFETCH(bool, lensButton);
    storeUserMagnification();
    auto window = startedWindow(device);
    // Made visible beforehand so that the later check shows whether the device rules hid an action
    // beyond the presets.
    window->action(11)->setVisible(true);
    window->show();
    window->setCalibration(window->action(0));

    for (int i = 0; i < 11; ++i)
        QCOMPARE(window->action(i)->isVisible(), visible.contains(i));
    QVERIFY(window->action(11)->isVisible()); // user entries keep theirs
    // isVisibleTo() asks whether the button would show if the menu panel were shown, so the panel
    // itself need not be open.
    QCOMPARE(window->menu()->presetMagnificationButton->isVisibleTo(window->menu()), presetButton);
    QCOMPARE(window->menu()->presetBgaButton->isVisibleTo(window->menu()), lensButton);
}

// One user entry gives 12 positions, so 11 is the last valid index. Index 40 and the text value
// fall back to the second column.
void MagnificationWindowTest::storedSelection_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("expected");
    QTest::newRow("stored preset") << QVariant(3) << 0 << 3;
    QTest::newRow("stored user entry") << QVariant(11) << 0 << 11;
    QTest::newRow("beyond the list") << QVariant(40) << 0 << 0;
    QTest::newRow("not a number") << QVariant(QStringLiteral("x")) << 4 << 4;
    QTest::newRow("absent") << QVariant() << 4 << 4;
}

void MagnificationWindowTest::storedSelection()
{
    QFETCH(QVariant, stored);
    QFETCH(int, fallback);
    QFETCH(int, expected);
    storeUserMagnification();
    auto window = startedWindow(QStringLiteral("Veridan DM"));
    // Written after the window has started, so the value under test is the one present when the
    // selection is restored. The key is removed explicitly for the absent row, whatever start-up
    // may have stored.
    if (stored.isValid())
        mainStore()->setValue(QStringLiteral("Veridan/Current Mag"), stored);
    else
        mainStore()->remove(QStringLiteral("Veridan/Current Mag"));
    window->foregroundCalls = 0;

    window->onlyShowCalibrations(QList<int>(), fallback);
    QCOMPARE(window->data().magnificationIndex, expected);
    QVERIFY(window->action(expected)->isChecked());
    QCOMPARE(window->magnificationText(), "Magnification: " + window->action(expected)->text());
    QCOMPARE(window->foregroundCalls, 1);

    // Saving writes the index actually in use, so an unusable stored value is replaced: 40 becomes
    // 0.
    window->saveMagSettings();
    QCOMPARE(mainStore()->value(QStringLiteral("Veridan/Current Mag")).toInt(), expected);
}

// The window starts with no unit type stored, and the setting is changed afterwards, so the
// conversions must respond to its current value.
void MagnificationWindowTest::unitConversions()
{
    storeUserMagnification();
    auto window = startedWindow(QStringLiteral("Veridan DM"));
    mainStore()->setValue(QStringLiteral("Unit Type"), 1);
    window->convertDefinedMag();
    QCOMPARE(window->storedUnits().at(11), QStringLiteral("inch"));
    // 0.001 mm becomes 0.001 * 0.0393700787 = 0.0000393700787 inch.
    QCOMPARE(window->storedCalibrations().at(11), 0.001 * 0.0393700787);
    QCOMPARE(window->storedUnits().at(3), QStringLiteral("mm")); // presets are recomputed, not converted

    QString unit = QStringLiteral("pixels");
    double value = 1.0;
    // Both arguments are changed in place. Pixels have no imperial counterpart and stay as they
    // are.
    window->checkUnitType(unit, value);
    QCOMPARE(unit, QStringLiteral("pixels"));
    QCOMPARE(value, 1.0);

    // The value is still 1.0 from the pixels case, so this converts 1 mil into about 25.4 µm.
    mainStore()->setValue(QStringLiteral("Unit Type"), 0);
    unit = QStringLiteral("mil");
    window->checkUnitType(unit, value);
    QCOMPARE(unit, micro);
    QCOMPARE(value, 25.400000025908);
}

void MagnificationWindowTest::scaleEveryEntry()
{
    storeUserMagnification();
    auto window = startedWindow(QStringLiteral("Veridan DM"));
    // Copied because the accessor returns a reference to the list that is about to be scaled;
    // comparing against the reference would compare the new values with themselves.
    const QList<double> before = window->storedCalibrations();
    window->changePinCali(0.5);
    QCOMPARE(window->storedCalibrations().size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(window->storedCalibrations().at(i), before.at(i) * 0.5);
}

void MagnificationWindowTest::popupMenuSeparator_data()
{
    QTest::addColumn<int>("extraActions");
    QTest::addColumn<int>("separators");
    QTest::newRow("presets only") << 0 << 0;
    QTest::newRow("with user entries") << 2 << 1;
}

// Right-clicking opens a popup that blocks until it closes, so the menu is inspected from a timer
// callback that runs while it is open.
void MagnificationWindowTest::popupMenuSeparator()
{
    QFETCH(int, extraActions);
    QFETCH(int, separators);
    auto window = startedWindow(QStringLiteral("Veridan DM"));
    for (int i = 0; i < extraActions; ++i)
        window->addUserAction(QStringLiteral("User %1").arg(i));

    // The value -1 means the callback never reached the counting, which makes the final
    // comparisons fail instead of passing on zero.
    int seenSeparators = -1;
    int seenActions = -1;
    // Must be scheduled before rightClickMag(), since that call does not return while the menu is
    // open.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        seenSeparators = seenActions = 0;
        for (QAction *entry : menu->actions())
            entry->isSeparator() ? ++seenSeparators : ++seenActions;
        // Ends the popup so that rightClickMag() can return and the comparisons below can run.
        menu->close();
    });
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(100, 100), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    window->rightClickMag(&click);
    QCOMPARE(seenSeparators, separators);
    // Separators are counted apart, so the entries must match the group: 11 with presets only, 13
    // with two added actions.
    QCOMPARE(seenActions, window->actionCount());
}

// A picture with its own calibration disables the list; recomputed defaults give it back.
void MagnificationWindowTest::defaultsEnableTheList()
{
    auto window = startedWindow(QStringLiteral("Veridan DM"));
    window->magnificationGroup()->setEnabled(false);
    window->magnificationMenu()->setEnabled(false);
    // The presets are already inserted by startedWindow(), so this checks that a repeated
    // calculation also enables both the group and its menu.
    window->setDefCalibration(1920);
    QVERIFY(window->magnificationGroup()->isEnabled());
    QVERIFY(window->magnificationMenu()->isEnabled());
}

// Creates the QApplication that the windows and popups need, then runs the slots. The moc file is
// included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MagnificationWindowTest)
#include "tst_magnificationwindow.moc"
