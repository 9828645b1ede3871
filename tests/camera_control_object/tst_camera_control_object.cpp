// The camera control object: the delayed port check on its own thread, the set-up on the
// GUI thread for the model found (simulators over ptys), stored settings checked before
// use, the no-camera and failing-check paths, the relayed failure signal, dialog and
// panel switching, and destruction during a detection.

#include "App/VeridanCustom.h"
#include "Camera/CameraControls.h"
#include "Camera/Control.h"
#include "Camera/DefaultValueSlider.h"
#include "Camera/VeridanCameraControls.h"
#include "Platform/Serial/ISerialPortEnumerator.h"
#include "Platform/Serial/SerialDeviceMap.h"
#include "Platform/Serial/SerialPortEnumerator.h"

#include "CameraSimulator.h"

#include "ui_CameraControl.h"
#include "ui_cameracontrols.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

class NoPorts : public ISerialPortEnumerator
{
public:
    QVector<SerialPortEntry> availablePorts() const override { return {}; }
};

// A facade that records when its check began and then finds nothing, or throws.
class FacadeDouble : public Control
{
public:
    explicit FacadeDouble(bool throws) : Control(std::make_unique<NoPorts>(), SerialAccess()), throws(throws) {}
    void checkPorts(std::atomic_bool *) override
    {
        QElapsedTimer now;
        now.start();
        enteredAt = now.msecsSinceReference();
        if (throws)
            throw std::runtime_error("port check failed");
    }
    std::atomic<qint64> enteredAt {-1};
    bool throws;
};

QStringList items(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// One simulator per test, listed as COM3 through VERIDAN_SERIAL_PORTS.
struct SimulatedCamera
{
    QTemporaryDir folder;
    CameraSimulator camera;

    explicit SimulatedCamera(const QString &model) : camera(model)
    {
        camera.start(folder.filePath(QStringLiteral("cam")));
        qputenv(SerialPortEnumerator::portsVariable, ("COM3=" + camera.devicePath()).toLocal8Bit());
    }
    ~SimulatedCamera()
    {
        camera.stop();
        qunsetenv(SerialPortEnumerator::portsVariable);
        SerialDeviceMap::clear();
    }
};

void writeStore(const QString &family, const QByteArray &text)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(family));
    const QString path = store->fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QVariant storedValue(const QString &family, const QString &key)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(family));
    return store->value(key);
}

void removeStores()
{
    for (const QString &family : {QStringLiteral("P70"), QStringLiteral("K70"), QStringLiteral("M48"), QStringLiteral("Veridan")}) {
        const std::unique_ptr<QSettings> store(VeridanCustom::openSettingsStore(family));
        QFile::remove(store->fileName());
    }
}

} // namespace

class CameraControlObjectTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { removeStores(); }
    void cleanup() { removeStores(); }

    void constructionReturnsAtOnce();
    void noCamera();
    void failingCheckTakesTheNoCameraPath();
    void p70FirstStart();
    void variantFromMainStore_data();
    void variantFromMainStore();
    void storedSettingsChecked_data();
    void storedSettingsChecked();
    void m48SetUp();
    void failureRelayedAndDialogSwitch();
    void destroyDuringDetection();
};

void CameraControlObjectTest::constructionReturnsAtOnce()
{
    auto *facade = new FacadeDouble(false);
    CameraControls controls(nullptr, facade);
    QElapsedTimer constructed;
    constructed.start();
    // The check has not begun when the constructor returns; it begins 100 ms later.
    QCOMPARE(facade->enteredAt.load(), qint64(-1));
    QVERIFY(!controls.isRunning());
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE(updated.count(), 1);
    QVERIFY(facade->enteredAt - constructed.msecsSinceReference() >= 90);
    QVERIFY(!controls.cameraReady());
}

void CameraControlObjectTest::noCamera()
{
    auto *facade = new FacadeDouble(false);
    CameraControls controls(nullptr, facade);
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE(updated.count(), 1);
    QTest::qWait(50);
    QCOMPARE(updated.count(), 1);
    QVERIFY(!controls.cameraConnected);
    // Nothing is connected: the twin sliders do not follow each other.
    controls.panel->ui->zoomSlider->setRange(0, 100);
    controls.panel->ui->zoomSlider->setValue(50);
    QCOMPARE(controls.ui->zoomSlider->value(), controls.ui->zoomSlider->minimum());
}

void CameraControlObjectTest::failingCheckTakesTheNoCameraPath()
{
    CameraControls controls(nullptr, new FacadeDouble(true));
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE(updated.count(), 1);
    QVERIFY(!controls.cameraReady());
}

void CameraControlObjectTest::p70FirstStart()
{
    SimulatedCamera p70(QStringLiteral("P70"));
    CameraControls controls;
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
    QVERIFY(controls.cameraReady());
    QCOMPARE(controls.cameraType, 1);
    QCOMPARE(controls.modelFamily, QStringLiteral("P70"));
    QCOMPARE(controls.ui->zoomSlider->minimum(), 10);
    QCOMPARE(controls.ui->zoomSlider->maximum(), 300);
    QCOMPARE(controls.panel->ui->zoomSlider->maximum(), 300);
    QCOMPARE(controls.ui->zoomValue->maximum(), 30.0);
    QCOMPARE(items(controls.ui->cameraBox), QStringList({"P70/P70s", "P70s WD500"}));
    QCOMPARE(controls.ui->cameraLabel->text(), QStringLiteral("P70/P70s"));
    QCOMPARE(controls.ui->LensBox->count(), 8);
    QCOMPARE(controls.ui->LensBox->itemText(7), QStringLiteral("+56 Lens"));
    QCOMPARE(controls.focusSlider->maximum(), 61440);
    QCOMPARE(controls.focusSlider->defaultValue(), 1280);
    QCOMPARE(controls.ui->irisSlider->maximum(), 13);
    QCOMPARE(controls.ui->gainSlider->maximum(), 12);
    QCOMPARE(storedValue("P70", "ExtraLensValue").toInt(), 0);
    QCOMPARE(storedValue("P70", "screenSize").toDouble(), 24.0);
    QCOMPARE(storedValue("P70", "WDValue").toDouble(), 228.0);
    QVERIFY(!storedValue("K70", "WDValue").isValid());
    QCOMPARE(controls.workingDistance, 228.0);
    QCOMPARE(controls.screenSize, 24.0);

    // Twin sliders follow each other once connected.
    controls.panel->ui->zoomSlider->setValue(120);
    QCOMPARE(controls.ui->zoomSlider->value(), 120);
    QCOMPARE(updated.count(), 1);
}

void CameraControlObjectTest::variantFromMainStore_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("selected");
    QTest::newRow("P70 1") << "P70" << 1 << "P70s WD500";
    QTest::newRow("K70 2") << "K70" << 2 << "K70/K70s";
}

void CameraControlObjectTest::variantFromMainStore()
{
    QFETCH(QString, model);
    QFETCH(int, stored);
    QFETCH(QString, selected);
    {
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("MaxWorkingDistanceCamera"), stored);
    }
    SimulatedCamera camera(model);
    CameraControls controls;
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
    QCOMPARE(controls.ui->cameraBox->currentText(), selected);
    QCOMPARE(controls.ui->cameraLabel->text(), selected);
}

void CameraControlObjectTest::storedSettingsChecked_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("lens");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("inch");
    QTest::newRow("lens 1, 300 mm") << QByteArray("[General]\nExtraLensValue=1\nWDValue=300\nscreenSize=24\n") << 1 << 300.0 << 24.0;
    QTest::newRow("screen 3") << QByteArray("[General]\nExtraLensValue=0\nWDValue=228\nscreenSize=3\n") << 0 << 228.0 << 24.0;
    QTest::newRow("screen 130") << QByteArray("[General]\nExtraLensValue=0\nWDValue=228\nscreenSize=130\n") << 0 << 228.0 << 24.0;
    QTest::newRow("screen abc") << QByteArray("[General]\nExtraLensValue=0\nWDValue=228\nscreenSize=abc\n") << 0 << 228.0 << 24.0;
    QTest::newRow("screen 27.5") << QByteArray("[General]\nExtraLensValue=0\nWDValue=228\nscreenSize=27.5\n") << 0 << 228.0 << 27.5;
    QTest::newRow("lens 99") << QByteArray("[General]\nExtraLensValue=99\nWDValue=228\nscreenSize=24\n") << 0 << 228.0 << 24.0;
    QTest::newRow("WD nan") << QByteArray("[General]\nExtraLensValue=0\nWDValue=nan\nscreenSize=24\n") << 0 << 228.0 << 24.0;
    QTest::newRow("WD 5") << QByteArray("[General]\nExtraLensValue=0\nWDValue=5\nscreenSize=24\n") << 0 << 228.0 << 24.0;
}

void CameraControlObjectTest::storedSettingsChecked()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, lens);
    QFETCH(double, distance);
    QFETCH(double, inch);
    writeStore(QStringLiteral("P70"), ini);
    SimulatedCamera p70(QStringLiteral("P70"));
    CameraControls controls;
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
    QCOMPARE(controls.ui->LensBox->currentIndex(), lens);
    QCOMPARE(controls.ui->WDValue->value(), distance);
    QCOMPARE(controls.workingDistance, distance);
    QCOMPARE(controls.screenSize, inch);
    QCOMPARE(storedValue("P70", "WDValue").toDouble(), distance);
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QCOMPARE(store->value(QStringLiteral("Camera Lens")).toInt(), lens);
}

void CameraControlObjectTest::m48SetUp()
{
    SimulatedCamera m48(CameraSimulator::framedModel());
    CameraControls controls;
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 10000);
    QCOMPARE(controls.cameraType, 9);
    QCOMPARE(controls.ui->zoomSlider->minimum(), 1);
    QCOMPARE(controls.ui->zoomSlider->maximum(), 35);
    QCOMPARE(controls.ui->zoomValue->maximum(), 12.0);
    QCOMPARE(controls.focusSlider->minimum(), 193);
    QCOMPARE(controls.focusSlider->maximum(), 567);
    QCOMPARE(controls.panel->focusSlider->defaultValue(), 220);
    QCOMPARE(items(controls.ui->LensBox), QStringList({"No Lens", "+1 Lens", "+2 Lens", "+5 Lens", "+10 Lens"}));
    QVERIFY(!controls.ui->flip_NIR->isEnabled());
    QVERIFY(!controls.ui->claritySlider->isEnabled());
    QVERIFY(controls.ui->incrZoom->autoRepeat());
    QVERIFY(controls.panel->ui->decrZoom->autoRepeat());
    QCOMPARE(storedValue("M48", "WDValue").toDouble(), 240.0);
    QCOMPARE(controls.ui->irisSlider->minimum(), 12);
}

void CameraControlObjectTest::failureRelayedAndDialogSwitch()
{
    SimulatedCamera p70(QStringLiteral("P70"));
    CameraControls controls;
    QSignalSpy updated(&controls, &CameraControls::cameraControlsUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
    QSignalSpy failures(&controls, &CameraControls::cameraSignalFailure);
    emit controls.control->cameraSignalFailure();
    emit controls.control->cameraSignalFailure();
    QCOMPARE(failures.count(), 2);

    controls.showCameraDialog();
    QVERIFY(controls.dialog->isVisible());
    QVERIFY(controls.panel->isHidden());
    controls.dialog->reject(); // the window's close button
    QVERIFY(!controls.dialog->isVisible());
    QVERIFY(!controls.panel->isHidden());
}

void CameraControlObjectTest::destroyDuringDetection()
{
    QTemporaryDir folder;
    std::vector<std::unique_ptr<CameraSimulator>> cameras;
    QStringList entries;
    CameraSimulator::Faults silent;
    silent.silent = true;
    for (int i = 0; i < 3; ++i) {
        cameras.push_back(std::make_unique<CameraSimulator>(QStringLiteral("P70")));
        cameras.back()->setFaults(silent);
        QVERIFY(cameras.back()->start(folder.filePath(QStringLiteral("silent%1").arg(i))));
        entries << QStringLiteral("COM%1=%2").arg(3 + i).arg(cameras.back()->devicePath());
    }
    qputenv(SerialPortEnumerator::portsVariable, entries.join(QLatin1Char(';')).toLocal8Bit());
    auto controls = std::make_unique<CameraControls>();
    QTRY_VERIFY(controls->isRunning());
    QTest::qWait(300);
    QElapsedTimer clock;
    clock.start();
    controls.reset();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    qunsetenv(SerialPortEnumerator::portsVariable);
    SerialDeviceMap::clear();

    // Destroyed before its thread ever started.
    CameraControls().changeLens(2);
}

QTEST_MAIN(CameraControlObjectTest)
#include "tst_camera_control_object.moc"
