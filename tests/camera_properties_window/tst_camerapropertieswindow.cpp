// The "Camera Properties" window over a simulated camera's recorded property tree.

#include "Platform/CameraLibrary/CameraLibrary.h"
#include "Platform/CameraLibrary/CameraSimulator.h"
#include "Platform/CameraLibrary/VcdIds.h"
#include "Platform/Capture/SyntheticDeviceList.h"
#include "Video/LibraryCameras/DEZProperties.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

using namespace CameraLib;

namespace {

// Opens the DEZProperties window on a simulated camera and checks what it reads, shows and writes.
// A test first sets values in the CameraSimulator, then calls openWindow, which builds the
// property tree and clears the write log, and finally works the controls. Results are read from
// the labels and sliders, from the simulator's current values and from its log. The simulator is a
// single instance shared by the tests, so init resets it. Some operations end only after a pause,
// with isUpdating true until then, which is why several checks poll.
const std::string camera = "UVC OEM Device";

// One logged write without its interface, so that a test can search by item, element and value
// alone.
struct Written
{
    QUuid item;
    QUuid element;
    QVariant value;
    bool operator==(const Written &other) const
    {
        return item == other.item && element == other.element && value == other.value;
    }
};

// Value writes only (one-push presses left out).
std::vector<Written> writes()
{
    std::vector<Written> result;
    for (const CameraSimulator::Write &write : CameraSimulator::instance().writes(camera)) {
        if (write.interfaceId != Vcd::interfaceButton)
            result.push_back({write.item, write.element, write.value});
    }
    return result;
}

// Searches the whole log, so it also finds a value that was overwritten later. Use cameraValue to
// learn what the camera holds in the end.
bool wasWritten(const QUuid &item, const QUuid &element, const QVariant &value)
{
    const std::vector<Written> all = writes();
    return std::find(all.begin(), all.end(), Written{item, element, value}) != all.end();
}

QVariant cameraValue(const QUuid &item, const QUuid &element, const QUuid &interfaceId)
{
    return CameraSimulator::instance().value(camera, item, element, interfaceId);
}

// Changes the camera behind the window's back. This is not logged as a write, which lets
// ownSliderMovesDoNotWrite expect an empty log after calling it.
void setCameraValue(const QUuid &item, const QUuid &element, const QUuid &interfaceId, const QVariant &value)
{
    CameraSimulator::instance().setValue(camera, item, element, interfaceId, value);
}

bool autoOn(const QUuid &item)
{
    return cameraValue(item, Vcd::elementAuto, Vcd::interfaceSwitch).toBool();
}

// Looks a control up by its object name in the form, which must match exactly, including spellings
// such as "AETargerVL". If the name or the type does not fit, the warning names the control before
// the caller uses the null pointer.
template <typename T>
T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

} // namespace

class CameraPropertiesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void construction();
    void defaultWithAutomaticExposure();
    void cancelRestoresTarget();
    void whiteBalanceOffWritesNeutralGains();
    void cameraWithoutBlueElement();
    void ownSliderMovesDoNotWrite();
    void autoExposureOffWritesShownTime();
    void failingElementEndsTheOperation();

private:
    std::unique_ptr<DEZProperties> openWindow();
};

// Values, removed elements and failing interfaces would otherwise carry over from one test to the
// next.
void CameraPropertiesWindowTest::init()
{
    CameraSimulator::instance().reset();
}

// Prepare the camera before calling this, since both the tree and the window's first reading are
// made here. The window and its access object work on the same property items.
std::unique_ptr<DEZProperties> CameraPropertiesWindowTest::openWindow()
{
    SyntheticDevice description;
    description.name = camera;
    std::shared_ptr<VCDPropertyItems> items = CameraSimulator::instance().buildTree(description);
    VcdPropertyAccess access;
    access.init(items);
    auto window = std::make_unique<DEZProperties>(access, items);
    // The constructor may write by itself, for example to switch automatic gain off, so the log is
    // cleared last and holds just what the test causes.
    CameraSimulator::instance().clearWrites(camera);
    return window;
}

void CameraPropertiesWindowTest::construction()
{
    // Automatic gain together with automatic exposure is a state the window must resolve: the
    // check near the end expects gain to be switched off by opening it.
    setCameraValue(Vcd::itemGain, Vcd::elementAuto, Vcd::interfaceSwitch, true);
    // Differs from the 128 that the simulator starts with, so a slider at 150 proves that the
    // value was read.
    setCameraValue(Vcd::itemExposure, Vcd::elementAutoReference, Vcd::interfaceRange, qlonglong(150));
    std::unique_ptr<DEZProperties> window = openWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Camera Properties"));
    QCOMPARE(window->windowModality(), Qt::WindowModal);
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!window->isUpdating());
    for (const char *shown : {"AETargetL", "AETargetS", "AETargerVL", "defaultButton", "ok", "exit"})
        QVERIFY2(!control<QWidget>(window.get(), shown)->isHidden(), shown);
    // These controls are hidden but still there and still filled, which is why the time and gain
    // labels can be checked below. isHidden works here although the window itself is never shown.
    for (const char *hidden : {"autoExposure", "WBGroup", "timeL", "timeS", "timeVL", "gainL", "gainS", "gainVL"})
        QVERIFY2(control<QWidget>(window.get(), hidden)->isHidden(), hidden);
    QCOMPARE(control<QSlider>(window.get(), "AETargetS")->value(), 150);
    QCOMPARE(control<QLabel>(window.get(), "AETargerVL")->text(), QStringLiteral("150"));
    QCOMPARE(control<QLabel>(window.get(), "timeVL")->text(), QStringLiteral("33 ms"));
    QCOMPARE(control<QLabel>(window.get(), "bGainVL")->text(), QStringLiteral("1.30"));
    QVERIFY(control<QCheckBox>(window.get(), "autoWB")->isChecked());
    // Exposure is automatic, so gain is not.
    QVERIFY(!autoOn(Vcd::itemGain));
    QVERIFY(window->width() <= 260);
    QVERIFY(window->height() <= 410);
}

void CameraPropertiesWindowTest::defaultWithAutomaticExposure()
{
    // Puts the three automatic switches in the opposite of their default state, so that the button
    // has to change each one.
    setCameraValue(Vcd::itemWhiteBalance, Vcd::elementAuto, Vcd::interfaceSwitch, false);
    setCameraValue(Vcd::itemExposure, Vcd::elementAuto, Vcd::interfaceSwitch, false);
    setCameraValue(Vcd::itemGain, Vcd::elementAuto, Vcd::interfaceSwitch, true);
    std::unique_ptr<DEZProperties> window = openWindow();
    QTest::mouseClick(control<QPushButton>(window.get(), "defaultButton"), Qt::LeftButton);
    QVERIFY(autoOn(Vcd::itemWhiteBalance));
    QVERIFY(autoOn(Vcd::itemExposure));
    QVERIFY(!autoOn(Vcd::itemGain));
    // The target follows after the pause, during which the window ignores its sliders.
    QVERIFY(!wasWritten(Vcd::itemExposure, Vcd::elementAutoReference, qlonglong(140)));
    // The switches are written within the click, but the target of 140 is not. Until the pause is
    // over the window counts as updating, and the polling below lets its events run.
    QVERIFY(window->isUpdating());
    QTRY_VERIFY(wasWritten(Vcd::itemExposure, Vcd::elementAutoReference, qlonglong(140)));
    QTRY_VERIFY(!window->isUpdating());
    QCOMPARE(control<QSlider>(window.get(), "AETargetS")->value(), 140);
    QVERIFY(control<QCheckBox>(window.get(), "autoExposure")->isChecked());
    // With automatic white balance on again, the gain sliders are locked.
    QVERIFY(!control<QSlider>(window.get(), "bGainS")->isEnabled());
    // The form was read again: Cancel now goes back to the default target.
    control<QSlider>(window.get(), "AETargetS")->setValue(90);
    // Closing writes back what the last reading found. That is now 140 and not the 128 from
    // opening, and the 90 just set is undone.
    window->closeForm();
    QCOMPARE(cameraValue(Vcd::itemExposure, Vcd::elementAutoReference, Vcd::interfaceRange).toLongLong(), 140);
}

void CameraPropertiesWindowTest::cancelRestoresTarget()
{
    std::unique_ptr<DEZProperties> window = openWindow();
    // Shown so that the check for an invisible window at the end means something.
    window->show();
    QSignalSpy closed(window.get(), &DEZProperties::destroySignal);
    control<QSlider>(window.get(), "AETargetS")->setValue(200);
    // Outside an update a slider move reaches the camera at once, without waiting for a
    // confirmation.
    QVERIFY(wasWritten(Vcd::itemExposure, Vcd::elementAutoReference, qlonglong(200)));
    QCOMPARE(control<QLabel>(window.get(), "AETargerVL")->text(), QStringLiteral("200"));
    // Switched off directly in the camera, so that Cancel has to restore the automatic mode as
    // well as the target of 128.
    setCameraValue(Vcd::itemExposure, Vcd::elementAuto, Vcd::interfaceSwitch, false);
    QTest::mouseClick(control<QPushButton>(window.get(), "exit"), Qt::LeftButton);
    QCOMPARE(cameraValue(Vcd::itemExposure, Vcd::elementAutoReference, Vcd::interfaceRange).toLongLong(), 128);
    QVERIFY(autoOn(Vcd::itemExposure));
    // The signal must come once for one click.
    QCOMPARE(closed.count(), 1);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->isUpdating());
}

void CameraPropertiesWindowTest::whiteBalanceOffWritesNeutralGains()
{
    std::unique_ptr<DEZProperties> window = openWindow();
    // Switching automatic white balance off does not keep the camera's gains: it writes 83 for
    // blue and 64 for red and green.
    control<QCheckBox>(window.get(), "autoWB")->setChecked(false);
    QVERIFY(!autoOn(Vcd::itemWhiteBalance));
    QVERIFY(wasWritten(Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceBlue, qlonglong(83)));
    QVERIFY(wasWritten(Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceRed, qlonglong(64)));
    QVERIFY(wasWritten(Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceGreen, qlonglong(64)));
    // The labels show the gain divided by 64 with two decimals: 83 / 64 is 1.297, shown as 1.30,
    // and 64 gives 1.00.
    QCOMPARE(control<QLabel>(window.get(), "bGainVL")->text(), QStringLiteral("1.30"));
    QCOMPARE(control<QLabel>(window.get(), "rGainVL")->text(), QStringLiteral("1.00"));
    QCOMPARE(control<QLabel>(window.get(), "gGainVL")->text(), QStringLiteral("1.00"));
    // The one-push button and the three sliders become usable once the automatic mode is off.
    for (const char *name : {"oneWb", "bGainS", "rGainS", "gGainS"})
        QVERIFY2(control<QWidget>(window.get(), name)->isEnabled(), name);
}

void CameraPropertiesWindowTest::cameraWithoutBlueElement()
{
    // Has to come before openWindow, because the window gets its elements from the tree built
    // there.
    CameraSimulator::instance().removeElement(camera, Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceBlue);
    // The unusual value 90 tells whether green was read: the slider must not show it, and the
    // camera must still hold it after closing.
    setCameraValue(Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceGreen, Vcd::interfaceRange, qlonglong(90));
    setCameraValue(Vcd::itemWhiteBalance, Vcd::elementAuto, Vcd::interfaceSwitch, false);
    std::unique_ptr<DEZProperties> window = openWindow();
    // The row's caption stays disabled; with automatic white balance off the sliders are free
    // but reach no element.
    QVERIFY(!control<QWidget>(window.get(), "bGainL")->isEnabled());
    QVERIFY(control<QWidget>(window.get(), "rGainL")->isEnabled());
    // Still the text from the form, so the green gain was never read on a camera without the blue
    // element.
    QCOMPARE(control<QLabel>(window.get(), "gGainVL")->text(), QStringLiteral("TextLabel"));
    QVERIFY(control<QSlider>(window.get(), "gGainS")->value() != 90);
    // Cancel never writes a green gain it did not read.
    window->closeForm();
    QVERIFY(!wasWritten(Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceGreen, qlonglong(0)));
    QCOMPARE(cameraValue(Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceGreen, Vcd::interfaceRange).toLongLong(), 90);
    // The missing blue element does not keep Cancel from writing the red gain.
    QVERIFY(wasWritten(Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceRed, qlonglong(64)));
}

void CameraPropertiesWindowTest::ownSliderMovesDoNotWrite()
{
    // With the automatic mode off the gain sliders are active, so a move made by the window itself
    // could reach the camera.
    setCameraValue(Vcd::itemWhiteBalance, Vcd::elementAuto, Vcd::interfaceSwitch, false);
    std::unique_ptr<DEZProperties> window = openWindow();
    setCameraValue(Vcd::itemExposure, Vcd::elementAutoReference, Vcd::interfaceRange, qlonglong(77));
    setCameraValue(Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceRed, Vcd::interfaceRange, qlonglong(70));
    // Reading the form moves the sliders to 77 and 70. Their change signals must not be taken for
    // user input, or each reading would write the values back.
    window->updateForm();
    QCOMPARE(control<QSlider>(window.get(), "AETargetS")->value(), 77);
    QCOMPARE(control<QSlider>(window.get(), "rGainS")->value(), 70);
    QVERIFY(writes().empty());

    // One push: the camera settles during the wait, the gains are read without writing.
    setCameraValue(Vcd::itemWhiteBalance, Vcd::elementWhiteBalanceBlue, Vcd::interfaceRange, qlonglong(40));
    // The press itself does go to the camera, but writes() leaves button writes out, so the log is
    // still expected to be empty at the end.
    QTest::mouseClick(control<QPushButton>(window.get(), "oneWb"), Qt::LeftButton);
    QVERIFY(window->isUpdating());
    // A move during the wait must be ignored; otherwise 99 would be written as the new target.
    control<QSlider>(window.get(), "AETargetS")->setValue(99);
    QTRY_VERIFY(!window->isUpdating());
    QCOMPARE(control<QSlider>(window.get(), "bGainS")->value(), 40);
    // 40 / 64 is 0.625, shown as 0.63.
    QCOMPARE(control<QLabel>(window.get(), "bGainVL")->text(), QStringLiteral("0.63"));
    QVERIFY(writes().empty());
}

void CameraPropertiesWindowTest::autoExposureOffWritesShownTime()
{
    std::unique_ptr<DEZProperties> window = openWindow();
    QVERIFY(control<QCheckBox>(window.get(), "autoExposure")->isChecked());
    // The camera now exposes for 45.6 ms while the window still shows its earlier reading.
    setCameraValue(Vcd::itemExposure, Vcd::elementValue, Vcd::interfaceAbsoluteValue, 0.0456);
    control<QCheckBox>(window.get(), "autoExposure")->setChecked(false);
    QVERIFY(!autoOn(Vcd::itemExposure));
    QVERIFY(!autoOn(Vcd::itemGain));
    // The time is read again at the switch and cut to whole milliseconds: 45.6 becomes 45, not 46.
    // The same 45 ms is then written back as 0.045 s, so camera and label agree.
    QCOMPARE(control<QSlider>(window.get(), "timeS")->value(), 45);
    QCOMPARE(control<QLabel>(window.get(), "timeVL")->text(), QStringLiteral("45 ms"));
    QVERIFY(wasWritten(Vcd::itemExposure, Vcd::elementValue, 0.045));
    // The two modes swap their controls: the time slider is free and the target slider locked.
    QVERIFY(control<QSlider>(window.get(), "timeS")->isEnabled());
    QVERIFY(!control<QSlider>(window.get(), "AETargetS")->isEnabled());
}

void CameraPropertiesWindowTest::failingElementEndsTheOperation()
{
    // Set before the window opens, so that its first reading already meets the failure.
    CameraSimulator::instance().failInterface(camera, Vcd::itemExposure, Vcd::elementAutoReference,
                                              Vcd::interfaceRange);
    std::unique_ptr<DEZProperties> window = openWindow();
    // A failed operation must still lower the flag; if it stayed up, the window would go on
    // ignoring its sliders.
    QVERIFY(!window->isUpdating());
    // The read stopped at the target: the controls keep what the form gave them.
    QCOMPARE(control<QLabel>(window.get(), "AETargerVL")->text(), QStringLiteral("TargetValue"));
    QCOMPARE(control<QLabel>(window.get(), "bGainVL")->text(), QStringLiteral("TextLabel"));
    // The write fails as the read did, and the label keeps its old text instead of showing a
    // target that the camera did not take.
    control<QSlider>(window.get(), "AETargetS")->setValue(180);
    QVERIFY(!window->isUpdating());
    QCOMPARE(control<QLabel>(window.get(), "AETargerVL")->text(), QStringLiteral("TargetValue"));
    window->closeForm();
    QVERIFY(!window->isUpdating());
    // A message box is a top-level widget, so one raised by a failure would be found here.
    // Failures are expected to pass without a dialog.
    for (QWidget *shown : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox *>(shown));
}

// The window and its controls need the QApplication that this macro sets up.
QTEST_MAIN(CameraPropertiesWindowTest)
#include "tst_camerapropertieswindow.moc"
