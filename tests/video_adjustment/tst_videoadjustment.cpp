// The "Video Adjustment" window over a recording grabber: software corrections, flips,
// camera properties, the camera settings file and its presets.

#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"
#include "TestSupport.h"
#include "View/ContrastAdjustmentVideo.h"
#include "View/VideoAdjustmentGrabber.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Records every call in order; answers exposure and colour temperature.
class FakeGrabber : public QObject, public VideoAdjustmentGrabber
{
    Q_OBJECT

public:
    // The default back end and device name together open the window in camera mode. simpleMode()
    // shows that the same back end with the name "USB 2.0 Camera" does not.
    int backEnd = CameraLibrary;
    QString name = QStringLiteral("UVC OEM Device");
    bool industrial = true;
    // Target and time differ on purpose of the checks: a slider at 90 shows that the target was
    // read, a slider at 33 that the time was.
    int exposureTarget = 90;
    int exposureTime = 33;
    int temperature = 6100;
    // Entries have the form "setGamma(150)". Building a window or loading a module can add entries
    // too, so tests clear the list just before the step whose calls they compare.
    QStringList calls;
    // Counted apart from calls, so exact comparisons of the call list are not disturbed by it.
    int checkPlays = 0;

    int backEndInUse() const override { return backEnd; }
    QString getDeviceName() const override { return name; }
    bool isIndustrialCamera() const override { return industrial; }
    void updateContrast(int v) override { note("updateContrast", v); }
    void updateBValue(int v) override { note("updateBValue", v); }
    void setHorizontalFlip(bool on) override { note("setHorizontalFlip", on); }
    void setVerticalFlip(bool on) override { note("setVerticalFlip", on); }
    void setAEMode(bool on) override { note("setAEMode", on); }
    void setAETargetValue(int v) override { note("setAETargetValue", v); }
    void setTimeValue(int v) override { note("setTimeValue", v); }
    // Selector 1 gives the automatic exposure target; other selectors give the exposure time.
    int getExposureValue(int which) override { return which == 1 ? exposureTarget : exposureTime; }
    void setFrameStacking(int v) override { note("setFrameStacking", v); }
    void setGamma(int v) override { note("setGamma", v); }
    void setSharpnessValue(int v) override { note("setSharpnessValue", v); }
    void setToneMappingParameters(float v) override { note("setToneMappingParameters", v); }
    void setHDR(bool on) override { note("setHDR", on); }
    void setHDRContrast(float v) override { note("setHDRContrast", v); }
    void setHighlightReduction(bool on) override { note("setHighlightReduction", on); }
    void setWBMode(bool on) override { note("setWBMode", on); }
    void setManualWB(int v) override { note("setManualWB", v); }
    int getWBTemperature() override { return temperature; }
    void setHue(int v) override { note("setHue", v); }
    void setAutoGain(bool on) override { note("setAutoGain", on); }
    void setGainValue(int v) override { note("setGainValue", v); }
    void setBrightness(int v) override { note("setBrightness", v); }
    void setDenoise(int v) override { note("setDenoise", v); }
    void setSaturation(int v) override { note("setSaturation", v); }
    void setColorEnhancement(bool on) override { note("setColorEnhancement", on); }
    void setMaxAutoValue(bool on) override { note("setMaxAutoValue", on); }
    void setAutoRefValue(float v) override { note("setAutoRefValue", v); }
    QMetaObject::Connection connectCameraSignalFailed(QObject *receiver, std::function<void()> action) override
    {
        // The receiver is the context object of the connection, so the action is dropped when the
        // receiver is destroyed before the grabber.
        return connect(this, &FakeGrabber::cameraSignalFailed, receiver, std::move(action));
    }
    void emitCheckPlay() override { ++checkPlays; }

    // The names of the calls, in order.
    QStringList names() const
    {
        // Cutting at the first bracket turns "setHDR(0)" into "setHDR". Order and repeats are
        // kept, which updateOrderAndStoredExposure() relies on.
        QStringList result;
        for (const QString &call : calls)
            result << call.section(QLatin1Char('('), 0, 0);
        return result;
    }

signals:
    void cameraSignalFailed();

private:
    // One double parameter takes the bool, int and float setters alike. A bool is therefore
    // recorded as 1 or 0, and 0.5f as 0.5.
    void note(const char *call, double value)
    {
        calls << QStringLiteral("%1(%2)").arg(QLatin1String(call)).arg(value);
    }
};

// Takes the place of the help viewer while installed. It notes "file/topic" and reports success,
// so nothing is opened on the screen.
class RecordingHelp : public HelpLauncher
{
public:
    bool openTopic(const QString &helpFile, const QString &topic) override
    {
        requests << helpFile + QLatin1Char('/') + topic;
        return true;
    }
    QStringList requests;
};

// This path must name the same file that openSettingsStore("CameraSettings") opens: init() deletes
// it here, while the helpers below read and write through the store.
QString cameraSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Veridan/CameraSettings.ini");
}

// A file that does not exist gives an empty array, which the tests read as "nothing has been
// stored".
QByteArray cameraSettingsBytes()
{
    QFile file(cameraSettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A missing key comes back as an invalid QVariant, so a test can tell "not stored" from a stored
// zero or empty text.
QVariant cameraSetting(const QString &key)
{
    std::unique_ptr<QSettings> file(VeridanCustom::openSettingsStore(QStringLiteral("CameraSettings")));
    return file->value(key);
}

// Values go in as text, the form the window's own entries are compared in. The store is destroyed
// on return, which writes the change out before a window is asked to load it.
void storeCameraSetting(const QString &key, const QString &value)
{
    std::unique_ptr<QSettings> file(VeridanCustom::openSettingsStore(QStringLiteral("CameraSettings")));
    file->setValue(key, value);
}

QVariant mainSetting(const QString &key)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return store->value(key);
}

template <typename T>
T *child(QWidget *parent, const char *name)
{
    // The search goes through nested children too. Names such as wbSlider and gammaSlider exist
    // both in the window and in its compact panel, so the parent passed in decides which one is
    // meant.
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

// Runs the modal window and presses one of its buttons once it shows.
void runAndPress(ContrastAdjustmentVideo &window, const char *button, std::function<void()> meanwhile = {})
{
    // The timer has to be queued before showAdjustment(), which does not return until the window
    // closes. It then fires inside the window's own event loop. A failed QVERIFY in the callback
    // leaves just the callback, so the button is still pressed and the test cannot hang in the
    // modal loop.
    QTimer::singleShot(0, &window, [&window, button, meanwhile] {
        if (meanwhile)
            meanwhile();
        // No release follows, so the window must react to the press itself and not to a completed
        // click.
        QTest::mousePress(child<QPushButton>(&window, button), Qt::LeftButton);
    });
    window.showAdjustment();
}

void release(QSlider *slider, Qt::MouseButton button, QPoint position)
{
    // The slider gets a release without a preceding press, at a position in its own coordinates.
    // sendEvent() delivers it before returning, so the new value can be checked on the next line.
    QMouseEvent event(QEvent::MouseButtonRelease, position, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &event);
}

} // namespace

// Qt Test runs the private slots as separate tests, and a slot with a _data partner once per row.
// init() and cleanup() surround each of those runs, so rows do not share settings or recorded
// calls.
class VideoAdjustmentTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formControls_data();
    void formControls();
    void tabOrder();
    void contrastLabels_data();
    void contrastLabels();
    void stepButtons();
    void storedContrastAndFlips();
    void flipSlotKeepsTheBox();
    void sliderRelease();
    void simpleMode_data();
    void simpleMode();
    void automaticExposure();
    void whiteBalanceAndHdr();
    void okInSimpleMode();
    void cancelInCameraModeRestoresOpening();
    void cancelInSimpleMode();
    void saveNeedsAUserPreset();
    void presetConnections();
    void firstUserPresetFillsItsDefaults();
    void userPreset2AutoReference();
    void saveAfterUserPreset2();
    void factorySets();
    void updateOrderAndStoredExposure();
    void storedGarbage_data();
    void storedGarbage();
    void helpTopic();
    void screenshots();

private:
    std::unique_ptr<FakeGrabber> grabber;
};

void VideoAdjustmentTest::init()
{
    // With both settings files gone, whatever a test finds stored was written by that test or by
    // the window it created.
    QFile::remove(cameraSettingsPath());
    QFile::remove(TestSupport::mainStoreFile());
    grabber = std::make_unique<FakeGrabber>();
}

void VideoAdjustmentTest::cleanup()
{
    // Windows keep using the grabber they were given. Those in the tests are locals and are gone
    // when cleanup() runs, so the grabber outlives them.
    grabber.reset();
}

void VideoAdjustmentTest::formControls_data()
{
    // The value column holds what the sliders show straight after construction, before a module or
    // preset is loaded.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("singleStep");
    QTest::addColumn<int>("value");
    QTest::newRow("expSlider") << "expSlider" << 0 << 180 << 5 << 0;
    QTest::newRow("framestackingSlider") << "framestackingSlider" << 1 << 10 << 1 << 1;
    QTest::newRow("gammaSlider") << "gammaSlider" << 20 << 200 << 5 << 40;
    QTest::newRow("sharpnessSlider") << "sharpnessSlider" << 0 << 14 << 1 << 0;
    QTest::newRow("hdrIntensitySlider") << "hdrIntensitySlider" << -4 << 12 << 1 << 0;
    QTest::newRow("wbSlider") << "wbSlider" << 2500 << 10000 << 5 << 2500;
    // The opening value 100 is the neutral contrast, shown as "0 %", and the middle of the range
    // from -100 to 300.
    QTest::newRow("contrast") << "contrast" << -100 << 300 << 2 << 100;
    QTest::newRow("bValue") << "bValue" << -100 << 100 << 1 << 0;
    // A slider that serves as a two-state switch: 0 is manual and 1 automatic brightness.
    QTest::newRow("autoExposure") << "autoExposure" << 0 << 1 << 1 << 0;
}

void VideoAdjustmentTest::formControls()
{
    QFETCH(QString, name);
    ContrastAdjustmentVideo window(grabber.get());
    QCOMPARE(window.windowTitle(), QStringLiteral("Video Adjustment"));
    QCOMPARE(window.windowModality(), Qt::WindowModal);
    auto *slider = window.findChild<QSlider *>(name);
    QVERIFY(slider);
    QTEST(slider->minimum(), "minimum");
    QTEST(slider->maximum(), "maximum");
    QTEST(slider->singleStep(), "singleStep");
    QTEST(slider->value(), "value");
    // Without tracking, dragging the handle does not emit valueChanged until it is let go, so the
    // camera is not sent the stacking values passed on the way.
    QVERIFY(!child<QSlider>(&window, "framestackingSlider")->hasTracking());
    QCOMPARE(child<QAbstractButton>(&window, "horizontal")->text(), QStringLiteral("Flip Horisontal"));
    // Object name and caption are numbered differently: the button named preset2 carries the text
    // "Preset 1". Look at the caption when matching buttons to the presets in presetConnections().
    QCOMPARE(child<QAbstractButton>(&window, "preset2")->text(), QStringLiteral("Preset 1"));
    QCOMPARE(child<QWidget>(&window, "autoExposure")->toolTip(), QStringLiteral("Manual/Auto Brightness"));
    // The label carries the messages about saving and stays hidden until there is one to show.
    QVERIFY(child<QLabel>(&window, "label")->isHidden());
    // The panel is never shown; its arrow shortcuts stay with it.
    QWidget *panel = window.compactPanel();
    QVERIFY(!panel->isVisible());
    QCOMPARE(child<QPushButton>(panel, "incrContrast")->shortcut(), QKeySequence(Qt::Key_Up));
    QCOMPARE(child<QPushButton>(panel, "decrExp")->shortcut(), QKeySequence(Qt::Key_Left));
}

void VideoAdjustmentTest::tabOrder()
{
    ContrastAdjustmentVideo window(grabber.get());
    const char *const order[] = {"autoExposure", "expSlider",          "framestackingSlider",  "gammaSlider",
                                 "sharpnessSlider", "autoglareReduction", "hdrIntensitySlider", "autoHighDynamicRange",
                                 "contrast",     "bValue"};
    // Ten controls give nine neighbouring pairs. The focus chain also contains widgets that do not
    // take focus, so a widget created between two of these controls breaks the test as well.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QCOMPARE(child<QWidget>(&window, order[i])->nextInFocusChain(), child<QWidget>(&window, order[i + 1]));
}

void VideoAdjustmentTest::contrastLabels_data()
{
    // The texts follow (value - 100) / 2 cut toward zero: 300 gives 100 and -100 gives -100. Both
    // 99 and 101 come to half a percent and show 0; rounding down would show -1 for 99.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("-100") << -100 << "-100 %";
    QTest::newRow("99") << 99 << "0 %";
    QTest::newRow("100") << 100 << "0 %";
    QTest::newRow("101") << 101 << "0 %";
    QTest::newRow("300") << 300 << "100 %";
}

void VideoAdjustmentTest::contrastLabels()
{
    QFETCH(int, value);
    ContrastAdjustmentVideo window(grabber.get());
    window.updateContrastValue(value);
    QTEST(child<QLabel>(&window, "cValue")->text(), "text");
    QTEST(child<QLabel>(window.compactPanel(), "contrastValue")->text(), "text");
    // The grabber receives the raw slider value, not the percentage on the labels.
    QCOMPARE(grabber->calls.last(), QStringLiteral("updateContrast(%1)").arg(value));
    // The never-shown panel's slider still reaches the window.
    emit child<QSlider>(window.compactPanel(), "contrastSlider")->valueChanged(150);
    QCOMPARE(child<QSlider>(&window, "contrast")->value(), 150);
}

void VideoAdjustmentTest::stepButtons()
{
    ContrastAdjustmentVideo window(grabber.get());
    auto *contrast = child<QSlider>(&window, "contrast");
    auto *brightness = child<QSlider>(&window, "bValue");
    window.increaseContrast();
    window.increaseBValue();
    QCOMPARE(contrast->value(), 102);
    QCOMPARE(brightness->value(), 1);
    // The step is chosen from the back end at the moment of the call, so switching it on an
    // existing window takes effect. The steps double here: contrast goes from 102 by 4 to 98,
    // brightness from 1 by 2 to -1.
    grabber->backEnd = VideoAdjustmentGrabber::CaptureLayer;
    window.decreaseContrast();
    window.decreaseBValue();
    QCOMPARE(contrast->value(), 98);
    QCOMPARE(brightness->value(), -1);
    // At either end of a range the step is clamped and the value stays where it is.
    contrast->setValue(-100);
    window.decreaseContrast();
    QCOMPARE(contrast->value(), -100);
    auto *wb = child<QSlider>(&window, "wbSlider");
    wb->setValue(10000);
    window.increaseWB();
    QCOMPARE(wb->value(), 10000);
    auto *stacking = child<QSlider>(&window, "framestackingSlider");
    stacking->setValue(10);
    // Moving the slider to 10 has already reached the grabber, so that call is dropped before the
    // step beyond the maximum. The clamped value does not change, and an unchanged value must send
    // nothing.
    grabber->calls.clear();
    window.increaseFrameStacking();
    QCOMPARE(stacking->value(), 10);
    QVERIFY(grabber->calls.isEmpty());
}

void VideoAdjustmentTest::storedContrastAndFlips()
{
    ContrastAdjustmentVideo window(grabber.get());
    // The text overload chooses a module and loads its contrast. Since init() removed the store,
    // the 120 is this module's default, and the load writes it back to the store.
    window.setContrast(QStringLiteral("Capillaroscopy"));
    QCOMPARE(mainSetting(QStringLiteral("Capillaroscopy/adjustmentVideo/contrast")).toInt(), 120);
    QCOMPARE(child<QSlider>(&window, "contrast")->value(), 120);
    // This module has both flips on by default. Loading stores them, ticks both boxes and passes
    // them to the grabber.
    window.setFlip(QStringLiteral("Capillaroscopy"));
    QCOMPARE(mainSetting(QStringLiteral("Capillaroscopy/flipVideo/flipHorizontal")).toInt(), 1);
    QCOMPARE(mainSetting(QStringLiteral("Capillaroscopy/flipVideo/flipVertical")).toInt(), 1);
    QVERIFY(child<QCheckBox>(&window, "horizontal")->isChecked());
    QVERIFY(child<QCheckBox>(&window, "vertical")->isChecked());
    QVERIFY(grabber->calls.contains(QStringLiteral("setHorizontalFlip(1)")));

    // A second window on the same grabber shows that the flip defaults depend on the module: here
    // both are off.
    ContrastAdjustmentVideo other(grabber.get());
    other.setFlip(QStringLiteral("Veridan"));
    QCOMPARE(mainSetting(QStringLiteral("Veridan/flipVideo/flipHorizontal")).toInt(), 0);
    QCOMPARE(mainSetting(QStringLiteral("Veridan/flipVideo/flipVertical")).toInt(), 0);
    QVERIFY(!child<QCheckBox>(&other, "horizontal")->isChecked());
    // The int overload stores a value instead of loading one. The module's contrast was not loaded
    // in this window before, and the value still lands in its group.
    other.setContrast(77);
    QCOMPARE(mainSetting(QStringLiteral("Veridan/adjustmentVideo/contrast")).toInt(), 77);
}

void VideoAdjustmentTest::flipSlotKeepsTheBox()
{
    ContrastAdjustmentVideo window(grabber.get());
    window.setFlip(QStringLiteral("Capillaroscopy"));
    // setFlip() has just sent the flips, and the exact comparison below must see the slot's call
    // alone.
    grabber->calls.clear();
    // The flip is on and the slot is called with 1, yet it sends and stores 0. It leaves the check
    // box ticked, so after a direct call the box and the flip in force can differ.
    window.horizontalFlip(1);
    QCOMPARE(grabber->calls, QStringList{QStringLiteral("setHorizontalFlip(0)")});
    QCOMPARE(mainSetting(QStringLiteral("Capillaroscopy/flipVideo/flipHorizontal")).toInt(), 0);
    QVERIFY(child<QCheckBox>(&window, "horizontal")->isChecked());
}

void VideoAdjustmentTest::sliderRelease()
{
    ContrastAdjustmentVideo window(grabber.get());
    auto *contrast = child<QSlider>(&window, "contrast");
    // A fixed width makes the result independent of the layout. Position 115 is half of 230, so
    // the value is -100 + 115 x 400 / 230 = 100.
    contrast->resize(230, 35);
    contrast->setValue(0);
    // A release of the right button must leave the value alone.
    release(contrast, Qt::RightButton, QPoint(115, 10));
    QCOMPARE(contrast->value(), 0);
    release(contrast, Qt::LeftButton, QPoint(115, 10));
    QCOMPARE(contrast->value(), 100);
    auto *autoExposure = child<QSlider>(&window, "autoExposure");
    // The switch opens at 0, and a release at x = 29 must leave it there.
    release(autoExposure, Qt::LeftButton, QPoint(29, 10));
    QCOMPARE(autoExposure->value(), 0);
    auto *gamma = child<QSlider>(window.compactPanel(), "gammaSlider");
    // The panel's gamma slider stands upright, so its height is what counts. Positions are
    // measured from the top while values grow upward, hence the subtraction.
    gamma->resize(35, 180);
    release(gamma, Qt::LeftButton, QPoint(10, 45));
    // (180 - 45) x 180 / 180 + 20.
    QCOMPARE(gamma->value(), 155);
}

void VideoAdjustmentTest::simpleMode_data()
{
    QTest::addColumn<int>("backEnd");
    QTest::addColumn<QString>("device");
    // The camera library alone is not enough for camera mode: with this device name the window is
    // the simple one, as for the other two back ends.
    QTest::newRow("capillaroscopy camera") << int(VideoAdjustmentGrabber::CameraLibrary) << "USB 2.0 Camera";
    QTest::newRow("capture layer") << int(VideoAdjustmentGrabber::CaptureLayer) << "Synthetic Camera";
    QTest::newRow("capture card") << int(VideoAdjustmentGrabber::CaptureCard) << "USB Capture HDMI+";
}

void VideoAdjustmentTest::simpleMode()
{
    QFETCH(int, backEnd);
    QFETCH(QString, device);
    grabber->backEnd = backEnd;
    grabber->name = device;
    ContrastAdjustmentVideo window(grabber.get());
    QVERIFY(!window.isCameraMode());
    runAndPress(window, "cancel", [&] {
        // isVisible() is true just while the window itself is shown, so these checks have to run
        // inside the callback. After closing, even the controls expected to be visible would
        // report false.
        for (const char *hidden : {"save", "groupBox_4", "groupBox_2", "gbox_1"})
            QVERIFY2(!child<QWidget>(&window, hidden)->isVisible(), hidden);
        for (const char *shown : {"groupBox", "ok", "cancel", "help"})
            QVERIFY2(child<QWidget>(&window, shown)->isVisible(), shown);
        // 963 is the full height in camera mode, which screenshots() checks. Hiding the camera
        // groups has to shrink the window as well, not leave a gap.
        QVERIFY(window.height() < 963);
    });
    grabber->calls.clear();
    // In simple mode the preset slots do nothing when called directly: no call to the grabber, no
    // play check, and not even an empty group in the camera settings file.
    window.user1Preset();
    window.user2Preset();
    window.resetPreset1();
    window.resetPreset2();
    QVERIFY(grabber->calls.isEmpty());
    QCOMPARE(grabber->checkPlays, 0);
    QVERIFY(cameraSettingsBytes().isEmpty());
}

void VideoAdjustmentTest::automaticExposure()
{
    ContrastAdjustmentVideo window(grabber.get());
    auto *exposure = child<QSlider>(&window, "expSlider");
    // Turning automatic exposure on gives the slider the target's range, 0 to 180, and the target
    // read from the camera, 90. That value is also sent back to the camera.
    window.autoCameraProperties(1);
    QCOMPARE(exposure->minimum(), 0);
    QCOMPARE(exposure->maximum(), 180);
    QCOMPARE(exposure->value(), 90);
    QCOMPARE(child<QLabel>(&window, "expLabel")->text(), QStringLiteral("Target"));
    QCOMPARE(child<QLabel>(window.compactPanel(), "exp_label")->text(), QStringLiteral("Target"));
    QVERIFY(grabber->calls.contains(QStringLiteral("setAETargetValue(90)")));
    QCOMPARE(child<QSlider>(&window, "autoExposure")->value(), 1);
    grabber->calls.clear();
    // The toggle returns to manual: the same slider now holds the exposure time, with the range 1
    // to 200 and the value 33 read from the camera.
    window.toggleAutoExposure();
    QCOMPARE(exposure->minimum(), 1);
    QCOMPARE(exposure->maximum(), 200);
    QCOMPARE(exposure->value(), 33);
    QCOMPARE(child<QLabel>(&window, "expLabel")->text(), QStringLiteral("Exposure"));
    QCOMPARE(child<QLabel>(window.compactPanel(), "exp_label")->text(), QStringLiteral("Expo."));
    // The whole list is compared, so changing the slider's range and value may not send extra
    // calls. The mode must go out before the time.
    QCOMPARE(grabber->calls, (QStringList{QStringLiteral("setAEMode(0)"), QStringLiteral("setTimeValue(33)")}));
    // values() follows the switch at once, under the same keys as the camera settings file and
    // without saving first.
    QCOMPARE(window.values().value(QStringLiteral("AE")), 0.0f);
    QCOMPARE(window.values().value(QStringLiteral("ExpValue")), 33.0f);
}

void VideoAdjustmentTest::whiteBalanceAndHdr()
{
    ContrastAdjustmentVideo window(grabber.get());
    window.autoWB(1);
    QVERIFY(!child<QSlider>(&window, "wbSlider")->isEnabled());
    grabber->calls.clear();
    // Leaving automatic white balance reads the temperature from the camera, 6100, and sends it as
    // the manual value. Manual mode thus starts from what the camera reported and not from the
    // slider's old position.
    window.autoWB(0);
    QCOMPARE(grabber->calls, (QStringList{QStringLiteral("setWBMode(0)"), QStringLiteral("setManualWB(6100)")}));
    QVERIFY(child<QSlider>(&window, "wbSlider")->isEnabled());
    QVERIFY(child<QSlider>(window.compactPanel(), "wbSlider")->isEnabled());
    QCOMPARE(child<QSlider>(&window, "wbSlider")->value(), 6100);
    window.setHDR(0);
    // The names belong to controls of different types, so they are looked up as plain QWidget.
    for (const char *name : {"hdrIntensitySlider", "incrHDRIntensity", "decrHDRIntensity", "brightnessValue", "R_6"})
        QVERIFY2(!child<QWidget>(&window, name)->isEnabled(), name);
    window.setHDR(1);
    QVERIFY(child<QWidget>(&window, "hdrIntensitySlider")->isEnabled());
}

void VideoAdjustmentTest::okInSimpleMode()
{
    grabber->backEnd = VideoAdjustmentGrabber::CaptureLayer;
    ContrastAdjustmentVideo window(grabber.get());
    // No module was chosen for this window, and OK stores under the default group. The untouched
    // horizontal flip is stored along with the two edited values.
    runAndPress(window, "ok", [&] {
        child<QSlider>(&window, "contrast")->setValue(150);
        child<QCheckBox>(&window, "vertical")->setChecked(true);
    });
    QCOMPARE(mainSetting(QStringLiteral("Veridan/adjustmentVideo/contrast")), QVariant(QStringLiteral("150")));
    QCOMPARE(mainSetting(QStringLiteral("Veridan/flipVideo/flipHorizontal")).toInt(), 0);
    QCOMPARE(mainSetting(QStringLiteral("Veridan/flipVideo/flipVertical")).toInt(), 1);
    // The raw bytes are read because QSettings decodes values on the way out. It writes types
    // without a plain text form, float among them, as "@Variant(...)", which this file must not
    // contain.
    QFile store(TestSupport::mainStoreFile());
    QVERIFY(store.open(QIODevice::ReadOnly));
    QVERIFY(!store.readAll().contains("@Variant"));
}

void VideoAdjustmentTest::cancelInCameraModeRestoresOpening()
{
    ContrastAdjustmentVideo window(grabber.get());
    window.setContrast(QStringLiteral("Veridan"));
    // The first run, closed with OK, fills the camera settings file. Its bytes are the reference
    // that the cancelled second run must leave unchanged.
    runAndPress(window, "ok");
    const QByteArray stored = cameraSettingsBytes();
    QVERIFY(!stored.isEmpty());
    const int gammaAtOpening = child<QSlider>(&window, "gammaSlider")->value();
    runAndPress(window, "cancel", [&] {
        child<QSlider>(&window, "gammaSlider")->setValue(150);
        child<QSlider>(&window, "sharpnessSlider")->setValue(3);
        // Cleared after the edits, so a setGamma with the opening value can come from nothing but
        // the cancel that follows.
        grabber->calls.clear();
    });
    QCOMPARE(child<QSlider>(&window, "gammaSlider")->value(), gammaAtOpening);
    QVERIFY(grabber->calls.contains(QStringLiteral("setGamma(%1)").arg(gammaAtOpening)));
    QCOMPARE(cameraSettingsBytes(), stored);
    // 4 means that no user preset is in use; 2 and 3 stand for the first and second user preset.
    QCOMPARE(window.presetInUse(), 4);
}

void VideoAdjustmentTest::cancelInSimpleMode()
{
    grabber->backEnd = VideoAdjustmentGrabber::CaptureLayer;
    ContrastAdjustmentVideo window(grabber.get());
    window.setFlip(QStringLiteral("Veridan"));
    runAndPress(window, "cancel", [&] {
        // Contrast, brightness and the flip are all edited, because cancel has to put each of them
        // back by itself, without a preset or the camera settings file.
        child<QSlider>(&window, "contrast")->setValue(200);
        child<QSlider>(&window, "bValue")->setValue(30);
        child<QCheckBox>(&window, "horizontal")->setChecked(true);
    });
    QCOMPARE(child<QSlider>(&window, "contrast")->value(), 100);
    QCOMPARE(child<QSlider>(&window, "bValue")->value(), 0);
    QVERIFY(!child<QCheckBox>(&window, "horizontal")->isChecked());
    // The stored flip counts too: cancel must not leave the ticked state behind in the main store.
    QCOMPARE(mainSetting(QStringLiteral("Veridan/flipVideo/flipHorizontal")).toInt(), 0);
}

void VideoAdjustmentTest::saveNeedsAUserPreset()
{
    ContrastAdjustmentVideo window(grabber.get());
    window.setContrast(QStringLiteral("Veridan"));
    runAndPress(window, "cancel", [&] {
        // Taken inside the callback, because opening the window may itself write settings. From
        // here on, the refused save must not change a byte.
        const QByteArray before = cameraSettingsBytes();
        QTest::mousePress(child<QPushButton>(&window, "save"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(&window, "label")->text(), QStringLiteral("Settings can only be saved in User presets!"));
        QVERIFY(child<QLabel>(&window, "label")->isVisible());
        QCOMPARE(cameraSettingsBytes(), before);
        QVERIFY(!window.isSavedInPreset());
        // The message hides itself after a while. QTRY_VERIFY keeps the event loop running while
        // it waits, which the hiding needs.
        QTRY_VERIFY(!child<QLabel>(&window, "label")->isVisible());
    });
    QVERIFY(!window.isSavedInPreset());

    runAndPress(window, "ok", [&] {
        // Loading a user preset is what makes saving possible. The changed sharpness must then be
        // found in the preset's group and, once the window has closed with OK, in the module's
        // group too.
        window.user1Preset();
        child<QSlider>(&window, "sharpnessSlider")->setValue(7);
        QTest::mousePress(child<QPushButton>(&window, "save"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(&window, "label")->text(), QStringLiteral("Settings are saved in the User preset!"));
        QVERIFY(window.isSavedInPreset());
    });
    QCOMPARE(cameraSetting(QStringLiteral("User1/Sharpness")).toString(), QStringLiteral("7"));
    QCOMPARE(cameraSetting(QStringLiteral("Veridan/Sharpness")).toString(), QStringLiteral("7"));
    // The flag survives closing with OK, so a caller can still ask for it afterwards.
    QVERIFY(window.isSavedInPreset());
}

void VideoAdjustmentTest::presetConnections()
{
    auto window = std::make_unique<ContrastAdjustmentVideo>(grabber.get());
    QPushButton buttons[4];
    // A list of three buttons is not accepted: pressing the third one, the first user preset in a
    // full list, leaves the preset in use at 4.
    QList<QAbstractButton *> three{&buttons[0], &buttons[1], &buttons[2]};
    window->addPresetConnections(three);
    QCOMPARE(window->presetInUse(), 4);
    QTest::mousePress(&buttons[2], Qt::LeftButton);
    QCOMPARE(window->presetInUse(), 4);

    QList<QAbstractButton *> four{&buttons[0], &buttons[1], &buttons[2], &buttons[3]};
    window->addPresetConnections(four);
    // In a list of four, the third and fourth buttons load the user presets 2 and 3. The first two
    // run factory sets, after which the preset in use is 4 again.
    QTest::mousePress(&buttons[2], Qt::LeftButton);
    QCOMPARE(window->presetInUse(), 2);
    QTest::mousePress(&buttons[3], Qt::LeftButton);
    QCOMPARE(window->presetInUse(), 3);
    // Button 0 is "Preset 1", which runs factory set B: automatic HDR stays on for industrial cameras.
    grabber->calls.clear();
    QTest::mousePress(&buttons[0], Qt::LeftButton);
    QCOMPARE(window->presetInUse(), 4);
    QVERIFY(grabber->calls.contains(QStringLiteral("setSaturation(64)")));
    grabber->calls.clear();
    grabber->industrial = false;
    QTest::mousePress(&buttons[1], Qt::LeftButton);  // "Preset 2": set A, saturation 64, brightness 5
    QVERIFY(grabber->calls.contains(QStringLiteral("setBrightness(5)")));

    auto second = std::make_unique<ContrastAdjustmentVideo>(grabber.get());
    // Connecting a second window takes the buttons away from the first. One press then reaches the
    // second window alone: the first stays at 4, and the play check rises by one where two
    // connected windows would raise it by two.
    second->addPresetConnections(four);
    const int checkPlays = grabber->checkPlays;
    QTest::mousePress(&buttons[2], Qt::LeftButton);
    QCOMPARE(second->presetInUse(), 2);
    QCOMPARE(window->presetInUse(), 4);
    QCOMPARE(grabber->checkPlays, checkPlays + 1);
}

void VideoAdjustmentTest::firstUserPresetFillsItsDefaults()
{
    ContrastAdjustmentVideo window(grabber.get());
    // The group does not exist yet, so the load takes the built-in defaults, applies them and
    // stores them under User1.
    window.user1Preset();
    QCOMPARE(window.presetInUse(), 2);
    QCOMPARE(grabber->checkPlays, 1);
    // The expected values are texts because that is how they are stored: 1 and 0 for switches, and
    // 0.5 without trailing zeros.
    const QList<QPair<QString, QString>> expected = {
        {"AE", "1"},    {"FrameStacking", "2"}, {"ExpValue", "20"}, {"Sharpness", "5"},  {"Gamma", "100"},
        {"AutoGlare", "1"}, {"VideoContrast", "120"}, {"Hue", "0"}, {"AutoGain", "0"}, {"Gain", "5"},
        {"Brightness", "0"}, {"Denoise", "20"}, {"Saturation", "64"}, {"AWB", "0"}, {"WBValue", "5600"},
        {"ColorEnhancement", "1"}, {"AutoHDR", "1"}, {"HDRContrast", "0.5"}, {"hdrIntensity", "4"},
        {"AutoMax", "1"}, {"bValue", "0"}};
    for (const auto &pair : expected)
        QCOMPARE(cameraSetting(QStringLiteral("User1/") + pair.first).toString(), pair.second);
    QVERIFY(!cameraSettingsBytes().contains("@Variant"));
    // Reads the raw line, so a fraction has to be stored as plain text up to the end of the line.
    QVERIFY(cameraSettingsBytes().contains("HDRContrast=0.5\n"));
    // AWB is 0 in these defaults, so the manual temperature is sent to the camera as well.
    QVERIFY(grabber->calls.contains(QStringLiteral("setManualWB(5600)")));
    QCOMPARE(child<QSlider>(&window, "expSlider")->value(), 20);
}

void VideoAdjustmentTest::userPreset2AutoReference()
{
    // Stored before the load: with AutoMax at 0 the preset needs an AutoRef. None is stored, so
    // the default 0.5 is sent and written back.
    storeCameraSetting(QStringLiteral("User2/AutoMax"), QStringLiteral("0"));
    ContrastAdjustmentVideo window(grabber.get());
    window.user2Preset();
    QVERIFY(grabber->calls.contains(QStringLiteral("setAutoRefValue(0.5)")));
    QCOMPARE(cameraSetting(QStringLiteral("User2/AutoRef")).toString(), QStringLiteral("0.5"));
    // A load does not fill in every key. The second user preset leaves WBValue out, while the
    // first one stores 5600.
    QVERIFY(!cameraSetting(QStringLiteral("User2/WBValue")).isValid());
    QCOMPARE(window.presetInUse(), 3);

    // With AutoMax at 1 the reference is not sent, and the stored 0.25 must survive instead of
    // being replaced by the default.
    storeCameraSetting(QStringLiteral("User2/AutoMax"), QStringLiteral("1"));
    storeCameraSetting(QStringLiteral("User2/AutoRef"), QStringLiteral("0.25"));
    grabber->calls.clear();
    window.user2Preset();
    QVERIFY(!grabber->names().contains(QStringLiteral("setAutoRefValue")));
    QCOMPARE(cameraSetting(QStringLiteral("User2/AutoRef")).toString(), QStringLiteral("0.25"));
}

void VideoAdjustmentTest::saveAfterUserPreset2()
{
    ContrastAdjustmentVideo window(grabber.get());
    window.setContrast(QStringLiteral("Veridan"));
    runAndPress(window, "ok", [&] {
        // Save writes to the user preset loaded last. The edited gamma lands in User2 and in the
        // module group, while the untouched sharpness keeps the preset's default of 10.
        window.user2Preset();
        child<QSlider>(&window, "gammaSlider")->setValue(150);
        QTest::mousePress(child<QPushButton>(&window, "save"), Qt::LeftButton);
    });
    QCOMPARE(cameraSetting(QStringLiteral("User2/Gamma")).toString(), QStringLiteral("150"));
    QCOMPARE(cameraSetting(QStringLiteral("Veridan/Gamma")).toString(), QStringLiteral("150"));
    QCOMPARE(cameraSetting(QStringLiteral("User2/Sharpness")).toString(), QStringLiteral("10"));
    // OK after another preset load writes the module group only.
    runAndPress(window, "ok", [&] {
        window.user2Preset();
        child<QSlider>(&window, "gammaSlider")->setValue(60);
    });
    QCOMPARE(cameraSetting(QStringLiteral("Veridan/Gamma")).toString(), QStringLiteral("60"));
    QCOMPARE(cameraSetting(QStringLiteral("User2/Gamma")).toString(), QStringLiteral("150"));
}

void VideoAdjustmentTest::factorySets()
{
    ContrastAdjustmentVideo window(grabber.get());
    // A factory set is applied to the controls and the camera without being stored, and it leaves
    // no user preset in use.
    window.resetPreset1();
    QCOMPARE(window.presetInUse(), 4);
    QCOMPARE(grabber->checkPlays, 1);
    QVERIFY(grabber->calls.contains(QStringLiteral("setGainValue(11)")));
    QVERIFY(grabber->calls.contains(QStringLiteral("setManualWB(4300)")));
    QCOMPARE(child<QSlider>(&window, "expSlider")->value(), 70);
    QVERIFY(cameraSettingsBytes().isEmpty());
    // With a factory set in use, accept() ends like a refused Save: it shows the message and
    // writes nothing.
    window.accept();
    QCOMPARE(child<QLabel>(&window, "label")->text(), QStringLiteral("Settings can only be saved in User presets!"));
    QVERIFY(cameraSettingsBytes().isEmpty());

    // The industrial flag is read when the set is applied, not when the window is built. For other
    // cameras the set turns HDR off, which also disables the intensity slider.
    grabber->industrial = false;
    window.resetPreset2();
    QCOMPARE(window.values().value(QStringLiteral("AutoHDR")), 0.0f);
    QVERIFY(grabber->calls.contains(QStringLiteral("setHDR(0)")));
    QVERIFY(!child<QSlider>(&window, "hdrIntensitySlider")->isEnabled());
    QCOMPARE(child<QSlider>(&window, "contrast")->value(), 160);
    QVERIFY(cameraSettingsBytes().isEmpty());
}

void VideoAdjustmentTest::updateOrderAndStoredExposure()
{
    storeCameraSetting(QStringLiteral("Veridan/ExpValue"), QStringLiteral("120"));
    storeCameraSetting(QStringLiteral("Veridan/AE"), QStringLiteral("1"));
    ContrastAdjustmentVideo window(grabber.get());
    window.setContrast(QStringLiteral("Veridan"));
    // Drops the calls made by the constructor and by loading the module, so the comparison starts
    // with updateCameraParameters().
    grabber->calls.clear();
    window.updateCameraParameters();
    QCOMPARE(child<QSlider>(&window, "expSlider")->value(), 120);
    // setAETargetValue stands here twice: switching to automatic already sends the target read
    // from the camera, 90, and the stored 120 follows. setManualWB is missing because white
    // balance is automatic by default.
    const QStringList order = {"setAEMode",          "setAETargetValue", "setAETargetValue", "setGamma",
                               "setHighlightReduction", "updateContrast", "setHue",           "setAutoGain",
                               "setGainValue",       "setBrightness",    "setDenoise",       "setSaturation",
                               "setColorEnhancement", "setHDR",          "setHDRContrast",   "setToneMappingParameters",
                               "setWBMode",          "setMaxAutoValue"};
    // Sharpness 10 and frame stacking 1 on an industrial camera: stacking already at 1 sends nothing.
    QStringList names = grabber->names();
    // Takes sharpness out of the comparison altogether, so its place in the order is not checked.
    names.removeAll(QStringLiteral("setSharpnessValue"));
    QCOMPARE(names, order);
    // A missing key is filled with its default and stored, whereas the exposure value stored
    // before the load is kept.
    QCOMPARE(cameraSetting(QStringLiteral("Veridan/Gamma")).toString(), QStringLiteral("100"));
    QCOMPARE(cameraSetting(QStringLiteral("Veridan/ExpValue")).toString(), QStringLiteral("120"));

    // Without a module name the keys sit at the file's top level.
    ContrastAdjustmentVideo unnamed(grabber.get());
    unnamed.updateCameraParameters();
    QCOMPARE(cameraSetting(QStringLiteral("Denoise")).toString(), QStringLiteral("15"));
}

void VideoAdjustmentTest::storedGarbage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("slider");
    // Text that is no finite float counts as 0: words, nan, and 1e40, which exceeds the float
    // range. The gamma slider then clamps 0 to its minimum of 20. 3e9 is a valid float, so it
    // survives the reading and ends at the maximum of 200.
    QTest::newRow("abc") << "abc" << 0.0f << 20;
    QTest::newRow("nan") << "nan" << 0.0f << 20;
    QTest::newRow("1e40") << "1e40" << 0.0f << 20;
    QTest::newRow("3e9") << "3e9" << 3e9f << 200;
}

void VideoAdjustmentTest::storedGarbage()
{
    QFETCH(QString, stored);
    QTEST(ContrastAdjustmentVideo::storedFloat(stored), "value");
    // C++ leaves the conversion of a float outside the int range undefined, so toInt() must stop
    // at the limits instead of casting.
    QCOMPARE(ContrastAdjustmentVideo::toInt(3e9f), INT_MAX);
    QCOMPARE(ContrastAdjustmentVideo::toInt(-3e9f), INT_MIN);
    // The same text now takes the whole way: from the file through the float and int conversions
    // to the slider, which applies its own range last.
    storeCameraSetting(QStringLiteral("Veridan/Gamma"), stored);
    ContrastAdjustmentVideo window(grabber.get());
    window.setContrast(QStringLiteral("Veridan"));
    window.updateCameraParameters();
    QTEST(child<QSlider>(&window, "gammaSlider")->value(), "slider");
}

void VideoAdjustmentTest::helpTopic()
{
    RecordingHelp help;
    HelpLauncher::install(&help);
    ContrastAdjustmentVideo window(grabber.get());
    window.veridanHelpClicked();
    {
        // The inner scope destroys the store, so the new type is written before the second click
        // reads it. The first click, with no type stored, uses the general help file; type 2
        // selects another one.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("ContrastAdjustmenttype"), 2);
    }
    window.veridanHelpClicked();
    // Uninstalled before the comparisons: a failing QCOMPARE returns at once and would otherwise
    // leave a pointer to the destroyed local object installed.
    HelpLauncher::install(nullptr);
    QCOMPARE(help.requests, (QStringList{HelpLauncher::generalHelpFile() + QStringLiteral("/ImageAdjustments.htm"),
                                        QStringLiteral("NerolaHelp/ImageAdjustments.htm")}));
    // Asking for a topic is not enough; its file must also resolve to a non-empty path.
    QVERIFY(!HelpLauncher::topicFile(QStringLiteral("NerolaHelp"), QStringLiteral("ImageAdjustments.htm")).isEmpty());
}

void VideoAdjustmentTest::screenshots()
{
    const QString folder = TestSupport::outputFolder();
    QDir().mkpath(folder);
    ContrastAdjustmentVideo camera(grabber.get());
    QImage cameraShot;
    // The picture is taken in the callback, while the window is shown and laid out for its mode.
    runAndPress(camera, "cancel", [&] { cameraShot = camera.grab().toImage(); });
    QCOMPARE(cameraShot.size(), QSize(372, 963));
    QVERIFY(cameraShot.save(folder + QStringLiteral("/video_adjustment_camera.png")));

    // The first window is still alive and uses the shared grabber, so the simple window gets one
    // of its own. It is declared before the window and therefore outlives it.
    FakeGrabber simpleGrabber;
    simpleGrabber.backEnd = VideoAdjustmentGrabber::CaptureLayer;
    simpleGrabber.name = QStringLiteral("Synthetic Camera");
    ContrastAdjustmentVideo simple(&simpleGrabber);
    QImage simpleShot;
    runAndPress(simple, "cancel", [&] { simpleShot = simple.grab().toImage(); });
    QVERIFY(simpleShot.width() <= 372);
    QVERIFY(simpleShot.height() < 963);
    QVERIFY(simpleShot.save(folder + QStringLiteral("/video_adjustment_simple.png")));
}

QTEST_MAIN(VideoAdjustmentTest)
#include "tst_videoadjustment.moc"
