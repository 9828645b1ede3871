// Single device settings, the analog standard, the "Device Properties" page and the
// device description file of the capture layer, over synthetic devices.

#include "Platform/Capture/CaptureDeviceSettings.h"
#include "Platform/Capture/CaptureDevices.h"
#include "Platform/Capture/SyntheticFrameGenerator.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"
#include "Video/CaptureDevices/DevicePropertiesDialog.h"
#include "Video/CaptureDevices/DirectShowCapture.h"
#include "StdoutCapture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <linux/videodev2.h>

namespace {

// Checks the capture layer's settings, analog standards, property page and description file
// against made-up devices whose description is passed in an environment variable. A test first
// creates this guard, which sets the variable for its scope, then opens a device through the
// layer, which is one shared instance, and acts on it. What the layer did is judged from outside
// it: by a control read through a second handle, by the lines it printed, by the registry's
// statistics or by the delivered picture. At the end of the scope the guard closes device 0 and
// removes the variable, so a test that opens another device closes that one itself.
class SyntheticDevices
{
public:
    explicit SyntheticDevices(const QByteArray &text)
    {
        // The variable has to be set before the registry is asked. The call after it is made for
        // its effect alone; the list it returns is dropped.
        qputenv(SyntheticDeviceRegistry::variableName, text);
        SyntheticDeviceRegistry::instance().availableDevices();
    }
    ~SyntheticDevices()
    {
        // Closed while the description is still in place. Whatever a test declares after the
        // guard, such as a window, is destroyed before this runs.
        DirectShowCapture::instance().closeCaptureDevice(0);
        qunsetenv(SyntheticDeviceRegistry::variableName);
    }
};

// A control's value as the device holds it, through a fresh handle.
int32_t deviceControl(uint32_t id)
{
    // Looks at the first device only, so a test that reads controls this way has to work on device
    // 0.
    const std::vector<CaptureDeviceInfo> devices = CaptureDevices::enumerate();
    if (devices.empty())
        return -9999;
    std::unique_ptr<CaptureControls> controls = CaptureDevices::openControls(devices.front());
    // -9999 stands for no device, no controls or a failed read. No test expects it as a value, so
    // a failure shows up as a mismatch in the comparison.
    int32_t value = -9999;
    if (!controls || controls->get(id, value) != 0)
        return -9999;
    return value;
}

// Lists the devices before opening one, as the index refers to that list. A device that does not
// open only gives a warning here; the test then fails at its own checks.
DirectShowCapture &openFirst()
{
    DirectShowCapture &layer = DirectShowCapture::instance();
    layer.listCaptureDevices(true);
    if (!layer.openCaptureDevice(0))
        qWarning("device 0 did not set up");
    return layer;
}

// The page is found among the top-level widgets because the layer hands out no pointer to it. One
// that was closed but not yet deleted is hidden, and so does not count.
DevicePropertiesDialog *openPage()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *page = qobject_cast<DevicePropertiesDialog *>(widget); page && page->isVisible())
            return page;
    }
    return nullptr;
}

// The type is part of the search: asking for a slider does not find a check box with the same id.
// An editor without the property reads as 0, so 0 is no useful id here.
template <typename T>
T *editorOf(QWidget *page, uint32_t id)
{
    for (T *editor : page->findChildren<T *>()) {
        if (editor->property("controlId").toUInt() == id)
            return editor;
    }
    return nullptr;
}

// A background pixel of the synthetic picture: grey, clear of blocks, strip, bar and digits.
int backgroundGrey(const uint8_t *bgrBottomUp, int width, int height)
{
    // At 320x240 this is column 276, and row 89 counted from the bottom, which is row 150 from the
    // top. The byte read is (89 * 320 + 276) * 3 + 1 = 86269, the pixel's green; in a grey all
    // three are equal.
    const int x = width * 7 / 8 - 4;
    const int y = height - 1 - height * 5 / 8;
    return bgrBottomUp[(size_t(y) * size_t(width) + size_t(x)) * 3 + 1];
}

} // namespace

class TestDeviceProperties : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Several tests read the lines the layer prints, so its output has to be on.
        DirectShowCapture::instance().setVerbose(true);
        // The registry outlives the tests: without this, a standard set in one data row would
        // still be seen in the next, where 0 is expected.
        SyntheticDeviceRegistry::instance().resetStatistics();
    }

    void readsRangeAndValue();
    void setsManualValueAndReportsCurrent();
    void flagsSwitchAutoControls();
    void useDefaultWritesDefaultWithAuto();
    void fractionValue_data();
    void fractionValue();
    void fractionThroughTheLayer();
    void refusedSettings_data();
    void refusedSettings();
    void analogStandard_data();
    void analogStandard();
    void brightnessShiftsThePicture();
    void pageOutlivesTheDevice();
    void pageNeedsASetUpDevice();
    void graphFile();
};

void TestDeviceProperties::readsRangeAndValue()
{
    SyntheticDevices synthetic("Cam,formats=YUYV:320x240");
    DirectShowCapture &layer = openFirst();
    long minimum = 0, maximum = 0, step = 0, defaultValue = 0, flags = 0, value = 0;
    QVERIFY(layer.readVideoSetting(0, DirectShowCapture::PropBrightness, minimum, maximum, step, defaultValue, flags,
                                   value));
    QCOMPARE(minimum, 0L);
    QCOMPARE(maximum, 255L);
    QCOMPARE(step, 1L);
    QCOMPARE(defaultValue, 128L);
    // Flags tell the modes a setting offers: 1 is automatic, 2 is manual. Brightness has manual
    // only; exposure below has both, 1 + 2 = 3.
    QCOMPARE(flags, 2L);
    QCOMPARE(value, 128L);
    // Exposure has its auto menu: auto and manual.
    QVERIFY(layer.readCameraSetting(0, DirectShowCapture::PropExposure, minimum, maximum, step, defaultValue, flags,
                                    value));
    QCOMPARE(flags, 3L);
    QCOMPARE(value, 166L);
}

void TestDeviceProperties::setsManualValueAndReportsCurrent()
{
    SyntheticDevices synthetic("Cam,formats=YUYV:320x240");
    DirectShowCapture &layer = openFirst();
    StdoutCapture output;
    QVERIFY(layer.setVideoSetting(0, DirectShowCapture::PropBrightness, 200, 2));
    const QString printed = output.finish();
    // Read from the device, not from the layer, so a value the layer merely remembered would not
    // pass.
    QCOMPARE(deviceControl(V4L2_CID_BRIGHTNESS), 200);
    QVERIFY2(printed.contains(QStringLiteral("Setting video setting 0.")), qPrintable(printed));
    QVERIFY(printed.contains(
        QStringLiteral("Range for video setting 0: Min:0 Max:255 SteppingDelta:1 Default:128 Flags:2")));
    // The printed value is the one found before the write: 128 was the default, and 200 is on the
    // device by now.
    QVERIFY(printed.contains(QStringLiteral("Current value: 128 Flags 2 (Manual)")));
}

void TestDeviceProperties::flagsSwitchAutoControls()
{
    SyntheticDevices synthetic("Cam,formats=YUYV:320x240");
    DirectShowCapture &layer = openFirst();
    // Flag 2 turns the automatic off and writes the value, as the two checks below show.
    QVERIFY(layer.setVideoSetting(0, DirectShowCapture::PropWhiteBalance, 5000, 2));
    QCOMPARE(deviceControl(V4L2_CID_AUTO_WHITE_BALANCE), 0);
    QCOMPARE(deviceControl(V4L2_CID_WHITE_BALANCE_TEMPERATURE), 5000);
    StdoutCapture output;
    // With flag 1 the value passed is not written: the temperature is still 5000 at the end and
    // not 0. The printed line again describes the state before the call.
    QVERIFY(layer.setVideoSetting(0, DirectShowCapture::PropWhiteBalance, 0, 1));
    QVERIFY(output.finish().contains(QStringLiteral("Current value: 5000 Flags 2 (Manual)")));
    QCOMPARE(deviceControl(V4L2_CID_AUTO_WHITE_BALANCE), 1);
    QCOMPARE(deviceControl(V4L2_CID_WHITE_BALANCE_TEMPERATURE), 5000);

    // Exposure's auto control is a menu: manual mode, then back to aperture priority.
    QVERIFY(layer.writeCameraSetting(0, DirectShowCapture::PropExposure, 300, 2));
    // The menu's numbers do not work like a switch: manual is 1 and aperture priority is 3,
    // whereas 1 means automatic for gain and white balance. Writing a plain 0 or 1 here would
    // choose the wrong mode.
    QCOMPARE(deviceControl(V4L2_CID_EXPOSURE_AUTO), int(V4L2_EXPOSURE_MANUAL));
    QCOMPARE(deviceControl(V4L2_CID_EXPOSURE_ABSOLUTE), 300);
    QVERIFY(layer.writeCameraSetting(0, DirectShowCapture::PropExposure, 0, 1));
    QCOMPARE(deviceControl(V4L2_CID_EXPOSURE_AUTO), int(V4L2_EXPOSURE_APERTURE_PRIORITY));
}

void TestDeviceProperties::useDefaultWritesDefaultWithAuto()
{
    SyntheticDevices synthetic("Cam,formats=YUYV:320x240");
    DirectShowCapture &layer = openFirst();
    QVERIFY(layer.setVideoSetting(0, DirectShowCapture::PropGain, 70, 2));
    QCOMPARE(deviceControl(V4L2_CID_AUTOGAIN), 0);
    // The last argument outweighs the value and the flag: neither the 5 nor the manual mode is
    // used, the gain returns to 0 and its automatic is on again.
    QVERIFY(layer.setVideoSetting(0, DirectShowCapture::PropGain, 5, 2, true));
    QCOMPARE(deviceControl(V4L2_CID_GAIN), 0);
    QCOMPARE(deviceControl(V4L2_CID_AUTOGAIN), 1);
    // Brightness has no automatic, so here only the value returns, from 10 to 128. The first call
    // moves it away from the default, without which the second would prove nothing.
    QVERIFY(layer.setVideoSetting(0, DirectShowCapture::PropBrightness, 10, 2));
    QVERIFY(layer.setVideoSetting(0, DirectShowCapture::PropBrightness, 10, 2, true));
    QCOMPARE(deviceControl(V4L2_CID_BRIGHTNESS), 128);
}

void TestDeviceProperties::fractionValue_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("rastered");
    // 0.5 * 255 is 127.5, and the fraction is cut off; rounding would give 128.
    QTest::newRow("half of 0..255 step 1") << 0 << 255 << 1 << 0.5f << true << 127 << true;
    // When the range is a single step the setting is a switch: below one half gives the minimum,
    // from one half on the maximum, and no rastering takes place.
    QTest::newRow("one step, 0.4") << 0 << 1 << 1 << 0.4f << true << 0 << false;
    QTest::newRow("one step, 0.5") << 0 << 1 << 1 << 0.5f << true << 1 << false;
    // 56 lies 6 above a multiple of 10 and goes up to 60; in the next row 54 lies 4 above one and
    // goes down to 50.
    QTest::newRow("step 10 rounds up") << 0 << 100 << 10 << 0.56f << true << 60 << true;
    QTest::newRow("step 10 rounds down") << 0 << 100 << 10 << 0.54f << true << 50 << true;
    // A fraction above 1 counts as 1, so the result is the maximum and does not leave the range.
    QTest::newRow("fraction clamped") << 2800 << 6500 << 10 << 3.0f << true << 6500 << true;
    // An empty range or a step of 0 gives no usable value, and the function reports that by
    // returning false.
    QTest::newRow("empty range") << 5 << 5 << 1 << 0.5f << false << 0 << false;
    QTest::newRow("step 0") << 0 << 255 << 0 << 0.5f << false << 0 << false;
}

void TestDeviceProperties::fractionValue()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(float, fraction);
    QFETCH(bool, valid);
    CaptureDeviceSettings::Raster raster;
    // For refused input only the return value is checked; nothing is expected of the raster then.
    QCOMPARE(CaptureDeviceSettings::fractionValue(minimum, maximum, step, fraction, raster), valid);
    if (!valid)
        return;
    QTEST(int(raster.value), "value");
    QTEST(raster.rastered, "rastered");
}

void TestDeviceProperties::fractionThroughTheLayer()
{
    SyntheticDevices synthetic("Cam,formats=YUYV:320x240");
    DirectShowCapture &layer = openFirst();
    StdoutCapture output;
    QVERIFY(layer.setVideoSettingPercent(0, DirectShowCapture::PropBrightness, 0.5f, 2));
    const QString printed = output.finish();
    // The line carries the whole calculation: 127 from the fraction, remainder 0 with a step of 1,
    // so the rastered value is 127 too.
    QVERIFY2(printed.contains(QStringLiteral("RASTER - pctValue is 0.500000 - value is 127 - step is 1 - mod is 0 - "
                                             "rasterValue is 127")),
             qPrintable(printed));
    QCOMPARE(deviceControl(V4L2_CID_BRIGHTNESS), 127);
    // Backlight compensation is a single step: no raster line.
    StdoutCapture second;
    // 0.5 reaches the upper half of the single step, so the device ends up at 1.
    QVERIFY(layer.setVideoSettingPercent(0, DirectShowCapture::PropBacklightCompensation, 0.5f, 2));
    QVERIFY(!second.finish().contains(QStringLiteral("RASTER")));
    QCOMPARE(deviceControl(V4L2_CID_BACKLIGHT_COMPENSATION), 1);
}

void TestDeviceProperties::refusedSettings_data()
{
    QTest::addColumn<QByteArray>("devices");
    QTest::addColumn<bool>("setUp");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<int>("property");
    QTest::addColumn<QString>("line");
    // The only row that goes through the camera calls; the others use the video calls.
    QTest::newRow("roll") << QByteArray("Cam,formats=YUYV:320x240") << true << true << int(DirectShowCapture::PropRoll)
                          << QStringLiteral("Error");
    QTest::newRow("not set up") << QByteArray("Cam,formats=YUYV:320x240") << false << false
                                << int(DirectShowCapture::PropBrightness)
                                << QStringLiteral("setVideoSetting - getDevice Error");
    QTest::newRow("no controls") << QByteArray("Cam,formats=YUYV:320x240,controls=none") << true << false
                                 << int(DirectShowCapture::PropBrightness)
                                 << QStringLiteral("setVideoSetting - QueryInterface Error");
    // The device has controls, just not this one, and the layer prints the same line as for a
    // device with none at all.
    QTest::newRow("colour killer missing") << QByteArray("Cam,formats=YUYV:320x240") << true << false
                                           << int(DirectShowCapture::PropColorEnable)
                                           << QStringLiteral("setVideoSetting - QueryInterface Error");
}

void TestDeviceProperties::refusedSettings()
{
    QFETCH(QByteArray, devices);
    QFETCH(bool, setUp);
    QFETCH(bool, camera);
    QFETCH(int, property);
    QFETCH(QString, line);
    SyntheticDevices synthetic(devices);
    DirectShowCapture &layer = DirectShowCapture::instance();
    // Listed but not opened when setUp is false, so the index is known and the refusal comes from
    // the missing set-up alone.
    layer.listCaptureDevices(true);
    if (setUp)
        QVERIFY(layer.openCaptureDevice(0));
    StdoutCapture output;
    const bool done = camera ? layer.writeCameraSetting(0, property, 1, 2) : layer.setVideoSetting(0, property, 1, 2);
    QVERIFY(!done);
    long minimum = 0, maximum = 0, step = 0, defaultValue = 0, flags = 0, value = 0;
    // Reading has to be refused for the same reasons as writing.
    QVERIFY(!(camera ? layer.readCameraSetting(0, property, minimum, maximum, step, defaultValue, flags, value)
                     : layer.readVideoSetting(0, property, minimum, maximum, step, defaultValue, flags, value)));
    // This call takes the numbers of video settings, so the camera row passes 99 in place of its
    // camera number and expects a refusal as well.
    QVERIFY(!layer.setVideoSettingPercent(0, camera ? 99 : property, 0.5f, 2));
    const QStringList lines = output.finish().split(QLatin1Char('\n'));
    // Compared as a whole line: "Error" would otherwise also be found inside the longer messages
    // of the other rows.
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('|'))));
}

void TestDeviceProperties::analogStandard_data()
{
    QTest::addColumn<QByteArray>("devices");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("standard");
    QTest::addColumn<bool>("done");
    QTest::addColumn<bool>("message");
    QTest::addColumn<quint64>("set");
    const QByteArray composite("Tuner box,formats=YUYV:320x240,inputs=Camera:camera+Video:composite");
    QTest::newRow("PAL B") << composite << 0 << 1 << true << false << quint64(V4L2_STD_PAL_B);
    // The second number is the layer's own index of a standard, not a V4L2 value; the last column
    // is the V4L2 bit that has to reach the device, and 0 where nothing may be set.
    QTest::newRow("PAL N combination") << composite << 0 << 8 << true << false << quint64(V4L2_STD_PAL_Nc);
    QTest::newRow("NTSC M Japan") << composite << 0 << 16 << true << false << quint64(V4L2_STD_NTSC_M_JP);
    QTest::newRow("index 18") << composite << 0 << 18 << false << false << quint64(0);
    // A slot without a device is refused without the message, and device 0 has to stay untouched,
    // as its statistics are the ones read.
    QTest::newRow("slot 20") << composite << 20 << 1 << false << false << quint64(0);
    // The only row that expects the message: the device is there and open, but its input knows no
    // standards.
    QTest::newRow("no standards") << QByteArray("Cam,formats=YUYV:320x240") << 0 << 1 << false << true << quint64(0);
}

void TestDeviceProperties::analogStandard()
{
    QFETCH(QByteArray, devices);
    QFETCH(int, index);
    QFETCH(int, standard);
    SyntheticDevices synthetic(devices);
    DirectShowCapture &layer = openFirst();
    StdoutCapture output;
    QTEST(layer.setAnalogStandard(index, standard), "done");
    QTEST(output.finish().contains(QStringLiteral("SETUP: couldn't set requested format")), "message");
    QTEST(quint64(SyntheticDeviceRegistry::instance().statistics(0).standard), "set");
}

void TestDeviceProperties::brightnessShiftsThePicture()
{
    SyntheticFrameGenerator generator;
    generator.setFormat(SyntheticFrameGenerator::describe(V4L2_PIX_FMT_BGR24, 64, 48, 0));
    std::vector<uint8_t> plain;
    std::vector<uint8_t> brighter;
    std::vector<uint8_t> saturated;
    // The same frame number three times, so the pictures differ by the brightness shift alone.
    generator.render(5, plain, 0);
    generator.render(5, brighter, 40);
    generator.render(5, saturated, -200);
    // BGR rows top-down: the pixel at (40, 38) is background grey.
    const size_t pixel = (38 * 64 + 40) * 3;
    QCOMPARE(int(plain[pixel]), 128);
    // 128 + 40 = 168; the next one would be 128 - 200 = -72 and is held at 0 rather than wrapping
    // round.
    QCOMPARE(int(brighter[pixel]), 168);
    QCOMPARE(int(saturated[pixel]), 0);

    // Through the layer: the delivered picture follows the brightness control.
    SyntheticDevices synthetic("Cam,formats=BGR3:320x240,fps=60");
    DirectShowCapture &layer = openFirst();
    QVERIFY(layer.isCaptureDeviceOpen(0));
    int lastGrey = -1;
    // The grey of the newest frame, the last one seen while none is new.
    const auto grey = [&layer, &lastGrey] {
        if (const uint8_t *frame = layer.hasNewFrame(0) ? layer.GetPixels(0, false, false) : nullptr)
            lastGrey = backgroundGrey(frame, 320, 240);
        return lastGrey;
    };
    QTRY_COMPARE(grey(), 128);
    // 40 above the default of 128, so the grey should move by 40 as well. Frames with the old
    // brightness may still arrive first, hence the repeated check.
    QVERIFY(layer.setVideoSetting(0, DirectShowCapture::PropBrightness, 168, 2));
    QTRY_COMPARE(grey(), 168);
}

void TestDeviceProperties::pageOutlivesTheDevice()
{
    SyntheticDevices synthetic("Cam,formats=YUYV:320x240");
    DirectShowCapture &layer = openFirst();
    QWidget window;
    window.show();
    // The parent is handed over as a native window handle, and the page must still end up as a
    // child of the matching Qt widget.
    layer.setPropertyPageParent(std::intptr_t(window.winId()));
    layer.showPropertyPage(0);
    DevicePropertiesDialog *page = openPage();
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("Device Properties"));
    QCOMPARE(page->parentWidget(), &window);
    QCOMPARE(page->windowModality(), Qt::WindowModal);

    // The device's controls: sliders, a menu, an auto box beside gain disabling it.
    QVERIFY(editorOf<QSlider>(page, V4L2_CID_BRIGHTNESS));
    QVERIFY(editorOf<QComboBox>(page, V4L2_CID_POWER_LINE_FREQUENCY));
    QSlider *gain = editorOf<QSlider>(page, V4L2_CID_GAIN);
    QCheckBox *autoGain = editorOf<QCheckBox>(page, V4L2_CID_AUTOGAIN);
    QVERIFY(gain && autoGain);
    QVERIFY(autoGain->isChecked());
    // Asked relative to the page, so that only the state of the editor and its surroundings within
    // the page counts.
    QVERIFY(!gain->isEnabledTo(page));
    autoGain->setChecked(false);
    QVERIFY(gain->isEnabledTo(page));
    // The page writes at once: the device has the new value without any button being pressed.
    QCOMPARE(deviceControl(V4L2_CID_AUTOGAIN), 0);

    // The page has to keep its own access to the controls: the slider moved after this still
    // reaches the device, although the layer has closed it.
    layer.closeCaptureDevice(0);
    QSlider *brightness = editorOf<QSlider>(page, V4L2_CID_BRIGHTNESS);
    brightness->setValue(168);
    QCOMPARE(deviceControl(V4L2_CID_BRIGHTNESS), 168);
    // The layer remembers the parent for as long as the page is open and forgets it when the page
    // closes, not when the device does.
    QCOMPARE(layer.propertyPageParentWindow(), std::intptr_t(window.winId()));
    page->reject();
    QCOMPARE(layer.propertyPageParentWindow(), std::intptr_t(0));
    QTRY_VERIFY(!openPage());
}

void TestDeviceProperties::pageNeedsASetUpDevice()
{
    SyntheticDevices synthetic("Cam,formats=YUYV:320x240;Bare,formats=YUYV:320x240,controls=none");
    DirectShowCapture &layer = DirectShowCapture::instance();
    layer.listCaptureDevices(true);
    StdoutCapture output;
    // Device 0 is listed but not set up and slot 25 holds none: both calls are expected to do
    // nothing and to print nothing.
    layer.showPropertyPage(0);
    layer.showPropertyPage(25);
    QCOMPARE(output.finish(), QString());
    QVERIFY(!openPage());
    // A device without controls has no page either.
    QVERIFY(layer.openCaptureDevice(1));
    layer.showPropertyPage(1);
    QVERIFY(!openPage());
    // The guard's destructor closes device 0 only, so the second one has to be closed here.
    layer.closeCaptureDevice(1);
}

void TestDeviceProperties::graphFile()
{
    SyntheticDevices synthetic("Cam,formats=YUYV:320x240");
    DirectShowCapture &layer = openFirst();
    // A value other than the default of 128, so the file is shown to hold the current setting.
    QVERIFY(layer.setVideoSetting(0, DirectShowCapture::PropBrightness, 140, 2));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("graph.txt"));
    QCOMPARE(layer.saveGraphFile(0, path.toStdString()), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.contains(QStringLiteral("Device: Cam")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Format: YUYV 320x240")));
    QVERIFY(text.contains(QStringLiteral("Brightness = 140")));
    QVERIFY(text.contains(QStringLiteral("Gain, Automatic = 1")));

    const QString missing = folder.filePath(QStringLiteral("no/such/graph.txt"));
    // The result is an errno value: 0 for success, ENOENT for a folder that does not exist, which
    // is not created either, and ENODEV for a slot without a device.
    QCOMPARE(layer.saveGraphFile(0, missing.toStdString()), ENOENT);
    QVERIFY(!QFileInfo::exists(missing));
    // The failed attempt must leave no stray file beside the good one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("graph.txt")});
    QCOMPARE(layer.saveGraphFile(5, path.toStdString()), ENODEV);
}

QTEST_MAIN(TestDeviceProperties)
#include "tst_deviceproperties.moc"
