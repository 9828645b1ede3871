// The frame grabber's camera-property operations over a simulated camera's recorded tree.

#include "CameraLibraryFixtures.h"

#include "Platform/CameraLibrary/CameraLibrary.h"
#include "Platform/CameraLibrary/CameraSimulator.h"
#include "Platform/CameraLibrary/VcdIds.h"
#include "Platform/Capture/SyntheticDeviceRegistry.h"

#include <QtTest>

using namespace CameraLib;
using namespace CameraLibraryTest;

namespace {

// The simulator files its records under this name, so it has to match the device name that
// openCamera puts in its description.
const std::string camera = "UVC OEM Device";

// A capture card that starts, so that no failure message waits for a click.
class StartingCard : public MagewellVideoCapture
{
public:
    bool StartCapturing(const QString &, int, int) override { return true; }
    bool StopCapturing() override { return true; }
    // No frame is ever delivered; the tests here look only at property writes and log output.
    bool GetFrame(unsigned char *) override { return false; }
};

// A recorded write reduced to what most checks need. The copy number is left out, so the
// duplicate-item test reads the simulator's own records instead.
struct Written
{
    QUuid item;
    QUuid element;
    QVariant value;
};

std::vector<Written> writes()
{
    std::vector<Written> result;
    for (const CameraSimulator::Write &write : CameraSimulator::instance().writes(camera))
        result.push_back({write.item, write.element, write.value});
    return result;
}

} // namespace

class CameraPropertiesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void otherBackEndsAreInert_data();
    void otherBackEndsAreInert();
    void frameStacking_data();
    void frameStacking();
    void exposureTime();
    void exposureReferences();
    void misnamedReferenceWritesNothing();
    void everyColorEnhancementIsSwitched();
    void whiteBalanceModes();
    void missingToneMappingAndFailingGamma();
    void accessObject();

private:
    void openCamera(const QString &keys = QString());
    // Plain alias of owner's object. It is usable only after openCamera has run in the same test,
    // because init destroys the grabber it pointed to.
    VeridanFrameGrabber *grabber = nullptr;
    std::unique_ptr<VeridanFrameGrabber> owner;
};

// Runs before each test function and data row. Changes to the simulated camera therefore belong
// inside the test, ahead of openCamera.
void CameraPropertiesTest::init()
{
    CameraSimulator::instance().reset();
    owner.reset();
}

// Opens the simulated camera through a new grabber. A failed check in here returns from this
// helper only, and the calling test carries on.
void CameraPropertiesTest::openCamera(const QString &keys)
{
    // The growing number makes every description differ from the one before, even when two tests
    // pass the same keys.
    static int session = 0;
    QCOMPARE(useDevices(QStringLiteral("UVC OEM Device,formats=MJPG:640x480,session=%1").arg(++session) + keys), 1);
    owner = std::make_unique<VeridanFrameGrabber>(std::make_unique<StartingCard>());
    grabber = owner.get();
    grabber->initCamera(0, 640, 480);
    QVERIFY(grabber->isCameraOpen());
    // Writes made while the camera started are dropped, so the tests can count from zero. Scripted
    // renames, removals and failures stay in force.
    CameraSimulator::instance().clearWrites(camera);
}

void CameraPropertiesTest::otherBackEndsAreInert_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("capture layer") << "Synthetic Camera,formats=YUYV:640x480";
    QTest::newRow("capture card") << "USB Capture HDMI 4K+,formats=YUYV:1920x1080";
}

// The grabber first runs on the camera library and is then restarted on another back end, so stale
// property items are what the setters could wrongly reach. None of them may produce a write, and
// the getters must answer 0.
void CameraPropertiesTest::otherBackEndsAreInert()
{
    QFETCH(QString, device);
    // A camera-library start first, so that its property items exist.
    openCamera();
    // The new device has to be in place before the restart, since initCamera chooses its back end
    // from what it finds.
    QCOMPARE(useDevices(device), 1);
    grabber->terminateCamera();
    grabber->initCamera(0);
    QVERIFY(grabber->backEndInUse() != int(VeridanFrameGrabber::CameraLibrary));
    grabber->setAEMode(false);
    grabber->setAETargetValue(10);
    grabber->setAutoGain(true);
    grabber->setAutoRefValue(0.2f);
    grabber->setBrightness(3);
    grabber->setColorEnhancement(true);
    grabber->setContrast(3);
    grabber->setDenoise(3);
    grabber->setFrameStacking(5);
    grabber->setGainValue(3);
    grabber->setGamma(120);
    grabber->setHDR(true);
    grabber->setHDRContrast(0.5f);
    grabber->setHighlightReduction(true);
    grabber->setHue(3);
    grabber->setManualWB(4300);
    grabber->setMaxAutoValue(false);
    grabber->setSaturation(3);
    grabber->setSharpnessValue(3);
    grabber->setTimeValue(30);
    grabber->setToneMappingParameters(0.5f);
    grabber->setWBMode(true);
    grabber->setWBModeByName("Temperature");
    grabber->setWBTemperature(5000);
    QCOMPARE(grabber->getExposureValue(0), 0);
    QCOMPARE(grabber->getExposureValue(1), 0);
    QCOMPARE(grabber->denoisingStrength(), 0);
    // The check asks for the first camera's name because any stray write would go to that camera's
    // items.
    QCOMPARE(int(CameraSimulator::instance().writes(camera).size()), 0);
}

// The strength is (value - 1) * 6: 10 gives 54, and 0 gives -6, as the result is not clamped at
// zero.
void CameraPropertiesTest::frameStacking_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("strength");
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("10") << 10 << 54;
    QTest::newRow("0") << 0 << -6;
}

void CameraPropertiesTest::frameStacking()
{
    QFETCH(int, value);
    QFETCH(int, strength);
    openCamera();
    grabber->setFrameStacking(value);
    QCOMPARE(grabber->denoisingStrength(), strength);
}

void CameraPropertiesTest::exposureTime()
{
    openCamera();
    // The grabber takes milliseconds and the camera's property is in seconds, so 50 is written as
    // 0.05.
    grabber->setTimeValue(50);
    const std::vector<Written> written = writes();
    QCOMPARE(int(written.size()), 1);
    QCOMPARE(written[0].item, Vcd::itemExposure);
    QCOMPARE(written[0].element, Vcd::elementValue);
    QCOMPARE(written[0].value.toDouble(), 0.05);
    CameraSimulator::instance().setValue(camera, Vcd::itemExposure, Vcd::elementValue, Vcd::interfaceAbsoluteValue,
                                         0.0339);
    // Reading back drops the fraction: 0.0339 s is 33.9 ms and is reported as 33. Index 0 asks for
    // the exposure time, index 1 for the auto reference.
    QCOMPARE(grabber->getExposureValue(0), 33);
}

void CameraPropertiesTest::exposureReferences()
{
    openCamera();
    // 0.25 is exact in binary, so the float widens to the same double; a value such as 0.2f would
    // not compare equal to 0.2 afterwards.
    grabber->setAutoRefValue(0.25f);
    grabber->setAETargetValue(140);
    const std::vector<Written> written = writes();
    QCOMPARE(int(written.size()), 2);
    QCOMPARE(written[0].element, Vcd::elementAutoMaxValue);
    QCOMPARE(written[0].value.toDouble(), 0.25);
    QCOMPARE(written[1].element, Vcd::elementAutoReference);
    QCOMPARE(written[1].value.toLongLong(), 140LL);
    QCOMPARE(grabber->getExposureValue(1), 140);
}

// The element keeps its id and only its name changes, by the case of one letter. The grabber then
// writes nothing and reads 0, so a matching id alone is not enough for it.
void CameraPropertiesTest::misnamedReferenceWritesNothing()
{
    CameraSimulator::instance().renameElement(camera, Vcd::itemExposure, Vcd::elementAutoReference, "Auto reference");
    openCamera();
    DebugLines debug;
    grabber->setAETargetValue(140);
    // The text must match the grabber's output letter for letter, spelling included. One such line
    // with no "Found" line means that the search got as far as the name check and stopped there.
    QCOMPARE(debug.count(QStringLiteral("Sucess!")), 1);
    QCOMPARE(debug.count(QStringLiteral("Found Auto Reference")), 0);
    QCOMPARE(int(writes().size()), 0);
    QCOMPARE(grabber->getExposureValue(1), 0);
}

// With two items of the same kind, the grabber has to switch both, in tree order, and not stop at
// the first match.
void CameraPropertiesTest::everyColorEnhancementIsSwitched()
{
    CameraSimulator::instance().duplicateItem(camera, Vcd::itemColorEnhancement);
    openCamera();
    DebugLines debug;
    grabber->setColorEnhancement(true);
    QCOMPARE(debug.count(QStringLiteral("Found Color Enhancement")), 2);
    const std::vector<CameraSimulator::Write> written = CameraSimulator::instance().writes(camera);
    QCOMPARE(int(written.size()), 2);
    QCOMPARE(written[0].copy, 0);
    QCOMPARE(written[1].copy, 1);
    // The kept switch is the second item's: switching it again records copy 1.
    grabber->colorEnhancementSwitchForTesting()->setSwitch(false);
    QCOMPARE(CameraSimulator::instance().writes(camera).back().copy, 1);
}

void CameraPropertiesTest::whiteBalanceModes()
{
    openCamera();
    CameraSimulator &simulator = CameraSimulator::instance();
    grabber->setWBMode(true);
    QCOMPARE(simulator.value(camera, Vcd::itemWhiteBalance, Vcd::elementAuto, Vcd::interfaceSwitch).toBool(), true);
    QCOMPARE(simulator.value(camera, Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceMode, Vcd::interfaceMapStrings)
                 .toString(),
             QStringLiteral("Gray World"));
    // Manual white balance needs three steps: automatic off, mode set to "Temperature", then the
    // value itself.
    grabber->setManualWB(4300);
    QCOMPARE(simulator.value(camera, Vcd::itemWhiteBalance, Vcd::elementAuto, Vcd::interfaceSwitch).toBool(), false);
    QCOMPARE(simulator.value(camera, Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceMode, Vcd::interfaceMapStrings)
                 .toString(),
             QStringLiteral("Temperature"));
    QCOMPARE(grabber->getWBTemperature(), 4300);
    const std::vector<Written> written = writes();
    // Two writes come from setWBMode and three from setManualWB. The temperature has to be the
    // last, after the mode that makes it apply.
    QCOMPARE(int(written.size()), 5);
    QCOMPARE(written.back().element, Vcd::elementWhiteBalanceTemperature);
}

// Covers two kinds of trouble: an item that is absent, where the HDR calls do nothing, and an
// interface that throws, where the setter catches the error and reports it instead of passing it
// on.
void CameraPropertiesTest::missingToneMappingAndFailingGamma()
{
    CameraSimulator::instance().removeItem(camera, Vcd::itemToneMapping);
    CameraSimulator::instance().failInterface(camera, Vcd::itemGamma, Vcd::elementValue, Vcd::interfaceRange);
    openCamera();
    DebugLines debug;
    LogLines log;
    grabber->setHDR(true);
    grabber->setHDRContrast(0.5f);
    grabber->setToneMappingParameters(0.5f);
    QCOMPARE(int(writes().size()), 0);
    QCOMPARE(debug.count(QStringLiteral("Found Auto Tone")), 0);
    QCOMPARE(debug.count(QStringLiteral("Sucess!")), 0);
    // The operation's name is still printed although nothing was found, so this line alone is no
    // sign of success.
    QCOMPARE(debug.count(QStringLiteral("VeridanFrameGrabber::setHDRContrast")), 1);
    QCOMPARE(debug.count(QStringLiteral("VeridanFrameGrabber::setToneMappingParameters")), 1);
    grabber->setGamma(95);
    // The log is polled because its line may arrive after setGamma returns, while the debug lines
    // are checked at once.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("ERROR: Failed to set gamma 95 for device UVC OEM Device")), loadedWait);
    // A value the camera refuses takes the failure path of its operation.
    grabber->setSaturation(100000);
    // Code 34 is ERANGE, the simulator's answer to a value outside a property's range.
    QCOMPARE(debug.count(QStringLiteral("ERROR: Failed to set saturation for device UVC OEM Device (code 34)")), 1);
}

// The access object takes item ids and element ids alike. Missing properties are skipped on
// writing and read as 0, but a refused value throws, unlike in the grabber's own setters.
void CameraPropertiesTest::accessObject()
{
    CameraSimulator::instance().removeElement(camera, Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceBlue);
    openCamera(QStringLiteral(",vcd=uvc"));
    VcdPropertyAccess access = grabber->propertyAccess();
    QVERIFY(access.isAvailable(Vcd::itemGain));
    QVERIFY(!access.isAvailable(Vcd::itemDenoise));
    QVERIFY(!access.isAvailable(Vcd::elementWhiteBalanceBlue));
    QVERIFY(access.isAvailable(Vcd::elementWhiteBalanceRed));
    // White balance has a one-push action in the uvc tree and gain has none, so being available
    // does not imply it.
    QVERIFY(access.isOnePushAvailable(Vcd::itemWhiteBalance));
    QVERIFY(!access.isOnePushAvailable(Vcd::itemGain));
    access.setValue(Vcd::elementWhiteBalanceRed, 70);
    // The expected values carry an L because getValue returns long and QCOMPARE wants both sides
    // of one type.
    QCOMPARE(access.getValue(Vcd::elementWhiteBalanceRed), 70L);
    access.setAuto(Vcd::itemGain, true);
    QVERIFY(access.getAuto(Vcd::itemGain));
    access.setValue(Vcd::itemDenoise, 3);  // missing: nothing
    QCOMPARE(access.getValue(Vcd::itemDenoise), 0L);
    access.push(Vcd::itemWhiteBalance);
    QVERIFY_EXCEPTION_THROWN(access.setValue(Vcd::itemGain, 100000), CameraLib::Error);
    // The three records are the red value, the gain's automatic switch and the push. The missing
    // denoise item and the refused gain add none.
    QCOMPARE(int(writes().size()), 3);
}

int runCameraPropertiesTests(int argc, char **argv)
{
    CameraPropertiesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cameraproperties.moc"
