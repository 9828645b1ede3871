// The lens preset popups of the main window with a synthetic USB microscope camera live:
// choosing a preset, the learned correction in its default calibration, the buttons'
// texts by camera class, and the reminder when such a camera is still uncalibrated.
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/MagnificationList.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "TestSupport.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QGraphicsTextItem>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// This name reaches the program twice: as the synthetic camera that initTestCase() announces, and
// as the device uncorrectedDefault() computes for. The expected pixel sizes hold for the running
// camera because both use the same text.
const QString usbMicroscope = QStringLiteral("Orvane 2.0MP Camera");
// No camera of this name is started. Tests put it in with setDevice() while the synthetic USB
// microscope keeps running.
const QString industrial = QStringLiteral("Orvane USB3.0 CAM");
const QString uncalibratedText = QStringLiteral("Camera is uncalibrated! Select your lens magnification");

// Opens inherited state of the main window to the tests. The setters are plain assignments:
// nothing is recomputed or redrawn until a test calls the method under test, so a test can start
// on the synthetic camera and then pose as another camera, width or view mode.
class PresetWindow : public MainWindowCameraControls
{
public:
    void setDevice(const QString &name) { deviceName = name; }
    int width() const { return imageWidth; }
    void setWidth(int width) { imageWidth = width; }
    void setMode(int mode) { viewMode = mode; }
    bool live() const { return cameraConnected && viewMode == 0; }
    QMenu *popup() const { return magnificationPopup; }
    // Uses the same numbering as magnificationIndex: 2 is 200x, 3 is 100x, 8 is WD50, 9 is WD100,
    // and user magnifications begin at 11.
    QAction *action(int index) const { return magnificationAction(index); }
    int index() const { return magnificationIndex; }
    void setIndex(int index) { magnificationIndex = index; }
    // The size the scene measures with at present. storedCalibrations() holds one value per
    // magnification, and the two can differ after the defaults are recomputed for another width.
    double pixelSize() const { return sceneData.calibration; }
    void setUnit(const QString &text) { sceneData.unit = text; }
    const QList<double> &storedCalibrations() const { return calibrations; }
    QToolButton *predefinedButton() const { return ui->PredefinedButton; }
    ZaruzaveButtons *sideButton() const { return sideMenu->presetMagnificationButton; }
    ZaruzaveButtons *lensButton() const { return sideMenu->presetBgaButton; }
    QGraphicsScene *stillScene() const { return measurementScene; }
    QGraphicsScene *liveSceneOf() const { return liveScene; }
    void uncheckAll()
    {
        // ExclusiveOptional is the policy that lets a group have no checked action. Exclusive is
        // restored afterwards so that a later check again replaces the one before it.
        magnification_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        if (QAction *checked = magnification_group->checkedAction())
            checked->setChecked(false);
        magnification_group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    }
    void checkButtonTexts() { checkLensMagnification(); }
    void remind() { checkUncalibratedCamera(); }
    // Runs the preset slot as a popup button of this object name would.
    void applyPresetNamed(const QString &name)
    {
        // Sender and window live in the same thread, so click() returns after the slot has
        // finished. The button can therefore be local, and its destruction also removes the
        // connection.
        QToolButton sender;
        sender.setObjectName(name);
        connect(&sender, &QToolButton::clicked, this, &VeridanMainWindow::settingPreMagnification);
        sender.click();
    }
};

std::unique_ptr<QSettings> correctionStore()
{
    // The caller owns the store, and its keys are relative to the group opened here. Used as a
    // temporary, it is destroyed at the end of the statement, which writes pending changes to the
    // file.
    std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(QStringLiteral("UsbCalibrationCorrection")));
    store->beginGroup(QStringLiteral("USBCameras"));
    return store;
}

// The default pixel size of a preset at a width, without any correction.
double uncorrectedDefault(int index, int width, const QString &device)
{
    QList<double> calibrations;
    QStringList units;
    bool pending = true;
    QStringList names;
    // One empty name per preset, so the list has no user magnifications after them.
    for (int i = 0; i < MagnificationList::presetCount; ++i)
        names << QString();
    MagnificationList::applyDefaults(width, device, 0, names, nullptr, calibrations, units, pending);
    // value() gives 0 for an index outside the list, so a preset without a default makes the
    // comparison fail instead of reading past the end.
    return calibrations.value(index);
}

// The names come in the order of the popup's children, so comparing the list checks the order of
// the buttons as well as their presence.
QStringList presetButtonNames(const QMenu *popup)
{
    QStringList names;
    for (const QToolButton *button : popup->findChildren<QToolButton *>())
        names << button->objectName();
    return names;
}

QToolButton *popupButton(const QMenu *popup, const QString &name)
{
    return popup->findChild<QToolButton *>(name);
}

bool showsMessage(const QGraphicsScene *scene)
{
    // The scene must exist. The message is searched for as a part of the item's plain text, so
    // formatting or further words around it do not matter.
    for (const QGraphicsItem *item : scene->items()) {
        const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
        if (text && text->toPlainText().contains(uncalibratedText))
            return true;
    }
    return false;
}

// Call this before startWindow(), so that the entries are in the store when the window reads its
// settings. Keys count from 0 and names from 1: a count of 3 writes MagNames/0 to MagNames/2 as
// "User 1" to "User 3", with 0.001, 0.002 and 0.003 mm.
void storeUserMagnifications(int count)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    for (int i = 0; i < count; ++i) {
        store->setValue(QStringLiteral("MagNames/%1").arg(i), QStringLiteral("User %1").arg(i + 1));
        store->setValue(QStringLiteral("Calibrations/%1").arg(i), 0.001 * (i + 1));
        store->setValue(QStringLiteral("Units/%1").arg(i), QStringLiteral("mm"));
    }
}

} // namespace

// Each test and each data row begins with emptied stores and builds its own window. Whatever a
// test wants in a store has to be written before it calls startWindow(); device, unit, mode and
// index are changed after it.
class LensPresetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void presetPopupAppliesTheLearnedFactor();
    void factorOnlyForItsCameraClass();
    void microscopePopupByCamera_data();
    void microscopePopupByCamera();
    void lensPopupWithUserMagnifications();
    void unknownButtonOnlyRecomputesDefaults();
    void buttonTextsOfTheCheckedPreset();
    void buttonTextsWithNoPresetChecked_data();
    void buttonTextsWithNoPresetChecked();
    void reminder_data();
    void reminder();
    void onePopupAtATime();

private:
    void startWindow();
    std::unique_ptr<PresetWindow> window;
};

void LensPresetsTest::initTestCase()
{
    // Windows and popups close between and during the tests, and the last one closing must not ask
    // the application to quit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Set once, before any window looks for cameras. The picture is 1280 wide, so the tests that
    // switch to 1920 get defaults for a width the camera does not deliver.
    qputenv("VERIDAN_SYNTHETIC_DEVICES", (usbMicroscope + ",formats=YUYV:1280x720").toLocal8Bit());
}

void LensPresetsTest::init()
{
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->clear();
    // QSettings::clear() ignores the open group and empties the whole store, so no learned factor
    // passes from one test to the next.
    correctionStore()->clear();
    // The popups open at an offset from the cursor, so a fixed cursor gives fixed positions to
    // compare.
    QCursor::setPos(700, 400);
}

void LensPresetsTest::cleanup()
{
    window.reset();
    // No event loop runs between tests, so objects waiting in deleteLater() are deleted here
    // instead of living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A failed QTRY_VERIFY returns from this function but not from its caller. That is why each test
// asks currentTestFailed() right after the call, before it touches a window that may not be live.
void LensPresetsTest::startWindow()
{
    window = std::make_unique<PresetWindow>();
    window->readSettings();
    window->initializeVeridanSoftware();
    window->resize(1280, 800);
    window->show();
    // The connection alone is not enough: the expected pixel sizes are computed from width(),
    // which has to be known first.
    QTRY_VERIFY_WITH_TIMEOUT(window->live() && window->width() > 0, 20000);
}

void LensPresetsTest::presetPopupAppliesTheLearnedFactor()
{
    // The key is the tip of the popup button, "Predefined 100x", followed by "_CAP_correction".
    correctionStore()->setValue("Predefined 100x_CAP_correction", 1.02);
    startWindow();
    if (QTest::currentTestFailed())
        return;

    // The click returns while the popup is still open, so the test can go on to examine it and
    // click in it.
    QTest::mouseClick(window->predefinedButton(), Qt::LeftButton);
    QMenu *popup = window->popup();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    popup->grab().save(TestSupport::outputFolder() + "/preset_popup.png");
    QToolButton *hundred = popupButton(popup, "100x");
    QVERIFY(hundred);
    QCOMPARE(hundred->toolTip(), QString("Predefined 100x"));
    QVERIFY(popupButton(popup, "CalibrationButton"));

    QTest::mouseClick(hundred, Qt::LeftButton);
    QVERIFY(!popup->isVisible());
    QCOMPARE(window->index(), 3);
    QVERIFY(window->action(3)->isChecked());
    QCOMPARE(window->predefinedButton()->text(), QString("100x"));
    QCOMPARE(window->sideButton()->text(), QString("100x"));
    QCOMPARE(window->predefinedButton()->toolTip(), QString("Lens Magnification"));
    // The factor multiplies the default for the camera's real width: a default of 0.5 would have
    // to become 0.51. qFuzzyCompare allows for rounding but is far too strict to miss those two
    // percent.
    const double expected = uncorrectedDefault(3, window->width(), usbMicroscope) * 1.02;
    QVERIFY2(qFuzzyCompare(window->pixelSize(), expected),
             qPrintable(QString("%1 != %2").arg(window->pixelSize()).arg(expected)));

    // The store stays a plain INI file a technician can read.
    QFile file(correctionStore()->fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("[USBCameras]"));
    // The INI format writes the space in the key as %20 and the group as a section heading.
    QVERIFY(text.contains("Predefined%20100x_CAP_correction=1.02"));
}

void LensPresetsTest::factorOnlyForItsCameraClass()
{
    correctionStore()->setValue("Predefined 100x_CAP_correction", 1.02);
    startWindow();
    if (QTest::currentTestFailed())
        return;
    window->setDefCalibration(1920);
    QVERIFY(qFuzzyCompare(window->storedCalibrations().value(3), uncorrectedDefault(3, 1920, usbMicroscope) * 1.02));
    // A neighbouring preset has nothing stored.
    QVERIFY(qFuzzyCompare(window->storedCalibrations().value(2), uncorrectedDefault(2, 1920, usbMicroscope)));

    // The factor is still in the store and only the device name changes, so an uncorrected result
    // shows that the camera's class decides whether it is applied.
    window->setDevice(industrial);
    window->setDefCalibration(1920);
    QVERIFY(qFuzzyCompare(window->storedCalibrations().value(3), uncorrectedDefault(3, 1920, industrial)));
}

void LensPresetsTest::microscopePopupByCamera_data()
{
    // The offset is the popup's horizontal distance from the cursor. It shrinks with the number of
    // presets: six give -400, three -200 and two -150.
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("presets");
    QTest::addColumn<int>("offset");
    QTest::newRow("other") << "Integrated Webcam"
                           << QStringList{"300x", "200x", "100x", "50x", "30x", "20x"} << -400;
    QTest::newRow("scope") << "Venolux" << QStringList{"300x", "200x", "100x"} << -200;
    QTest::newRow("generic UVC") << "GENERAL-UVC" << QStringList{"200x", "50x"} << -150;
}

void LensPresetsTest::microscopePopupByCamera()
{
    QFETCH(QString, device);
    QFETCH(QStringList, presets);
    QFETCH(int, offset);
    startWindow();
    if (QTest::currentTestFailed())
        return;
    window->setDevice(device);
    window->displayMagnificationMenu();
    QMenu *popup = window->popup();
    QVERIFY(popup);
    QCOMPARE(presetButtonNames(popup), QStringList{"CalibrationButton"} + presets);
    QTRY_VERIFY(popup->isVisible());
    // For the first row this is 700 - 400 = 300 across, and for every row 400 - 20 = 380 down.
    QCOMPARE(popup->pos(), QPoint(700 + offset, 380));
}

void LensPresetsTest::lensPopupWithUserMagnifications()
{
    storeUserMagnifications(3);
    startWindow();
    if (QTest::currentTestFailed())
        return;
    window->setDevice(industrial);
    window->lensButton()->click();
    QMenu *popup = window->popup();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    popup->grab().save(TestSupport::outputFolder() + "/lens_popup.png");
    const QList<QToolButton *> buttons = popup->findChildren<QToolButton *>();
    // Four lens presets and the three stored user magnifications.
    QCOMPARE(buttons.size(), 7);
    QStringList texts;
    for (const QToolButton *button : buttons)
        texts << button->text();
    QCOMPARE(texts, (QStringList{"WD7", "WD50", "WD100", "WD225", "M1", "M2", "M3"}));
    // The object names differ from the visible texts: BGA_30X is the button that reads "WD50". A
    // user button shows a short "M1" and keeps the full name in its tip.
    QCOMPARE(popupButton(popup, "BGA_30X")->toolTip(), QString("Varifocal Lens WD=50mm"));
    QCOMPARE(buttons.at(4)->toolTip(), QString("User 1"));
    QCOMPARE(popup->pos(), QPoint(700 - 412, 380));

    // "M1" selects the first user magnification.
    QTest::mouseClick(buttons.at(4), Qt::LeftButton);
    // User magnifications follow the presets, so M1 is index 11 and M2 is 12.
    QCOMPARE(window->index(), 11);

    // This opens a new popup and the earlier one is given up for deletion, so the button is looked
    // up again rather than taken from the old list.
    window->displayBGAMenu();
    QTest::mouseClick(popupButton(window->popup(), "BGA_30X"), Qt::LeftButton);
    QCOMPARE(window->index(), 8);
    QVERIFY(window->action(8)->isChecked());
    QCOMPARE(window->lensButton()->text(), QString("WD50"));
}

void LensPresetsTest::unknownButtonOnlyRecomputesDefaults()
{
    startWindow();
    if (QTest::currentTestFailed())
        return;
    window->applyPresetNamed("100x");
    QCOMPARE(window->index(), 3);
    const double pixelSize = window->pixelSize();
    // Another width makes the recomputation visible: the stored default for 100x moves to its
    // value for 1920, while the scene keeps the pixel size chosen before.
    window->setWidth(1920);
    window->applyPresetNamed("400x");
    QVERIFY(qFuzzyCompare(window->storedCalibrations().value(3), uncorrectedDefault(3, 1920, usbMicroscope)));
    QCOMPARE(window->index(), 3);
    QVERIFY(window->action(3)->isChecked());
    QCOMPARE(window->pixelSize(), pixelSize);
    QCOMPARE(window->predefinedButton()->text(), QString("100x"));
}

void LensPresetsTest::buttonTextsOfTheCheckedPreset()
{
    startWindow();
    if (QTest::currentTestFailed())
        return;
    // setChecked() does not emit triggered(), so the test calls checkButtonTexts() itself. That
    // path writes "200X" with a capital X, where a choice in the popup leaves "100x".
    window->action(2)->setChecked(true);
    window->checkButtonTexts();
    QCOMPARE(window->predefinedButton()->text(), QString("200X"));
    QCOMPARE(window->sideButton()->text(), QString("200X"));
    window->action(9)->setChecked(true);
    window->checkButtonTexts();
    QCOMPARE(window->lensButton()->text(), QString("WD100"));
    // Checking a lens preset unchecks 200x in the group, yet the preset button keeps its last
    // text.
    QCOMPARE(window->predefinedButton()->text(), QString("200X"));
}

void LensPresetsTest::buttonTextsWithNoPresetChecked_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("lensText");
    QTest::addColumn<QString>("presetText");
    // "keep" is the text the test puts on the preset buttons beforehand, so finding it again means
    // they were left alone. Index 12 gives "M2", as 11 is "M1".
    QTest::newRow("industrial, user magnification") << industrial << 12 << "M2" << "keep";
    QTest::newRow("industrial, uncalibrated") << industrial << 0 << "UC" << "keep";
    QTest::newRow("USB microscope") << usbMicroscope << 0 << "UC" << "UC";
    // The same index 12 gives "UC" here, so the user magnification's name depends on the camera as
    // well as on the index.
    QTest::newRow("other") << "Integrated Webcam" << 12 << "UC" << "UC";
}

void LensPresetsTest::buttonTextsWithNoPresetChecked()
{
    QFETCH(QString, device);
    QFETCH(int, index);
    QFETCH(QString, lensText);
    QFETCH(QString, presetText);
    startWindow();
    if (QTest::currentTestFailed())
        return;
    window->predefinedButton()->setText("keep");
    window->sideButton()->setText("keep");
    window->setDevice(device);
    window->uncheckAll();
    window->setIndex(index);
    window->checkButtonTexts();
    QCOMPARE(window->lensButton()->text(), lensText);
    QCOMPARE(window->predefinedButton()->text(), presetText);
    QCOMPARE(window->sideButton()->text(), presetText);
}

void LensPresetsTest::reminder_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("onStill");
    QTest::addColumn<bool>("onLive");
    QTest::newRow("USB, still picture") << usbMicroscope << "pixels" << 1 << true << false;
    QTest::newRow("USB, live") << usbMicroscope << "pixels" << 0 << false << true;
    // Every industrial camera's name is also a USB camera's: it is reminded too.
    QTest::newRow("industrial") << industrial << "pixels" << 0 << false << true;
    // This row and the next each break one condition: here the unit is still pixels but the camera
    // is of another class, there the camera fits but the unit is mm.
    QTest::newRow("other camera") << "Integrated Webcam" << "pixels" << 1 << false << false;
    QTest::newRow("calibrated") << usbMicroscope << "mm" << 0 << false << false;
}

void LensPresetsTest::reminder()
{
    QFETCH(QString, device);
    QFETCH(QString, unit);
    QFETCH(int, mode);
    QFETCH(bool, onStill);
    QFETCH(bool, onLive);
    startWindow();
    if (QTest::currentTestFailed())
        return;
    window->setDevice(device);
    window->setUnit(unit);
    // Only the number changes and the view stays as it was; the reminder picks the scene from it,
    // 0 for live and 1 for the still picture.
    window->setMode(mode);
    window->remind();
    QCOMPARE(showsMessage(window->stillScene()), onStill);
    QCOMPARE(showsMessage(window->liveSceneOf()), onLive);
}

void LensPresetsTest::onePopupAtATime()
{
    startWindow();
    if (QTest::currentTestFailed())
        return;
    window->displayMagnificationMenu();
    // A QPointer becomes null when its object is deleted, which lets the test ask about a popup
    // that may be gone.
    QPointer<QMenu> first = window->popup();
    window->displayBGAMenu();
    QPointer<QMenu> second = window->popup();
    QVERIFY(first != second);
    // The replaced popup is deleted through deleteLater(), so it takes this call to carry the
    // deletion out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(second);
    // The current popup is a direct child of the window, so it is destroyed with the window at the
    // latest.
    QCOMPARE(window->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly).count(second), 1);
    // A click in the current popup hides it and leaves it to the next popup to delete.
    QTest::mouseClick(popupButton(second, "BGA_10X"), Qt::LeftButton);
    // Had the click asked for deletion, this call would carry it out and the pointer would be
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second);
    QVERIFY(!second->isVisible());
}

QTEST_MAIN(LensPresetsTest)
#include "tst_lenspresets.moc"
