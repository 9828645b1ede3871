// Every serial camera driver against the simulated camera, through the one interface the
// facade drives it by: connect, identify, zoom, focus, presets, silence, garbage and
// unplug for the VISCA and the framed driver alike; for VISCA also the timing of real
// block cameras (a late Completion, a Completion of another socket, standby, moves of
// seconds). Rows that are not about timing let the lens move at once.

#include "Camera/CameraControl.h"
#include "Camera/Control.h"
#include "Camera/SerialCameraDriver.h"
#include "Camera/ViscaCameraDriver.h"
#include "Platform/Serial/SerialDeviceMap.h"
#include "Platform/Serial/SerialPortEnumerator.h"

#include "CameraSimulator.h"
#include "FakeSerialLink.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray interfaceClear = QByteArray::fromHex("81010001FF");

// A simulated camera in a device folder of its own, as /dev/ttyUSB0 is for a real one,
// and the facade that found it. The drivers' fixed waits (2 s after a VISCA memory
// command) are recorded, not paid: the lens times are the simulator's.
struct Rig
{
    QTemporaryDir folder;
    CameraSimulator camera;
    std::shared_ptr<RecordingSleeper> sleeper = std::make_shared<RecordingSleeper>();
    std::unique_ptr<Control> control;

    Rig(const QString &model, CameraSimulator::Motion motion) : camera(model, motion) {}

    bool start() { return camera.start(folder.filePath(QStringLiteral("ttyUSB0"))); }

    bool connect()
    {
        SerialAccess access;
        access.sleeper = sleeper;
        control = std::make_unique<Control>(std::make_unique<SerialPortEnumerator>(folder.path()), access);
        control->checkPorts();
        return control->cameraFound && control->serialDriver();
    }

    SerialCameraDriver &driver() { return *control->serialDriver(); }
    bool isVisca() const { return !camera.isFramed(); }
    ControlSoftware::CameraControl &visca()
    {
        return static_cast<ViscaCameraDriver &>(*control->serialDriver()).protocol();
    }

    // Client packets from the log entry `from` on that equal these bytes.
    int sentSince(int from, const QByteArray &packet) const
    {
        const QVector<CameraSimulator::LogEntry> log = camera.log();
        int found = 0;
        for (int i = from; i < log.size(); ++i)
            if (log[i].fromClient && log[i].bytes == packet)
                ++found;
        return found;
    }
    int logSize() const { return camera.log().size(); }
};

// Zoom values in the camera's own scale: tenths on VISCA, steps on the M48.
struct Scale
{
    int wide;
    int middle;
    int tele;
};

Scale scaleOf(const Rig &rig)
{
    return rig.isVisca() ? Scale {10, 50, 300} : Scale {1, 20, 35};
}

} // namespace

Q_DECLARE_METATYPE(CameraSimulator::Faults)

class SerialCameraConformanceTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void connect_data();
    void connect();
    void identify_data();
    void identify();
    void notACamera_data();
    void notACamera();
    void zoom_data();
    void zoom();
    void focus_data();
    void focus();
    void presets_data();
    void presets();
    void timeoutOnSilence_data();
    void timeoutOnSilence();
    void garbage_data();
    void garbage();
    void unplug_data();
    void unplug();

    void viscaWideToTeleTakesTheLensTime();
    void viscaPresetRecallWaitsForTheLens();
    void viscaLateCompletionIsPassedOver();
    void viscaCompletionOfAnotherSocketIsNotTheAnswer();
    void viscaStandbyRefusesMotion();

private:
    void drivers();
};

void SerialCameraConformanceTest::cleanup()
{
    SerialDeviceMap::clear();
}

void SerialCameraConformanceTest::drivers()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("cameraType");
    QTest::newRow("VISCA") << QStringLiteral("P70") << 1;
    QTest::newRow("framed") << CameraSimulator::framedModel() << 9;
}

void SerialCameraConformanceTest::connect_data()
{
    drivers();
}

// The port check finds the camera on its port and makes the driver of its protocol.
void SerialCameraConformanceTest::connect()
{
    QFETCH(QString, model);
    QFETCH(int, cameraType);
    Rig rig(model, CameraSimulator::Motion::Fast);
    QVERIFY2(rig.start(), qPrintable(rig.camera.errorString()));
    QVERIFY(rig.connect());
    QCOMPARE(rig.control->cameraType, cameraType);
    QCOMPARE(rig.control->portList(), QVector<int> {1});
    QCOMPARE(rig.control->currentPortNumber(), 1);
    QCOMPARE(rig.driver().cameraType(), cameraType);
    QVERIFY(rig.control->initializeLens());
}

void SerialCameraConformanceTest::identify_data()
{
    drivers();
    QTest::newRow("VISCA K70") << QStringLiteral("K70") << 3;
    QTest::newRow("VISCA HLZ-KX") << QStringLiteral("HLZ-KX") << 8;
}

// The camera type comes from what the camera says of itself.
void SerialCameraConformanceTest::identify()
{
    QFETCH(QString, model);
    QFETCH(int, cameraType);
    Rig rig(model, CameraSimulator::Motion::Fast);
    QVERIFY(rig.start());
    QVERIFY(rig.connect());
    QCOMPARE(rig.control->checkCamera(), cameraType);
    if (rig.isVisca()) {
        QCOMPARE(rig.visca().cameraInfo().modelId, model == QLatin1String("P70") ? 0x0467 : 0x070A);
        QCOMPARE(rig.visca().cameraInfo().address, 1);
    }
}

void SerialCameraConformanceTest::notACamera_data()
{
    drivers();
}

// A device that answers the protocol but not as a known camera is none.
void SerialCameraConformanceTest::notACamera()
{
    QFETCH(QString, model);
    Rig foreign(model, CameraSimulator::Motion::Fast);
    if (foreign.isVisca())
        foreign.camera.setModelId(0x0123);
    else
        foreign.camera.setWhiteBalance(499);
    QVERIFY(foreign.start());
    QVERIFY(!foreign.connect());
    QCOMPARE(foreign.control->cameraType, 0);
}

void SerialCameraConformanceTest::zoom_data()
{
    drivers();
}

void SerialCameraConformanceTest::zoom()
{
    QFETCH(QString, model);
    Rig rig(model, CameraSimulator::Motion::Fast);
    QVERIFY(rig.start());
    QVERIFY(rig.connect());
    const Scale scale = scaleOf(rig);
    for (int target : {scale.middle, scale.tele, scale.wide}) {
        QVERIFY2(rig.driver().setZoom(target), qPrintable(QString::number(target)));
        int zoom = -1;
        QVERIFY(rig.driver().readZoom(zoom));
        QCOMPARE(zoom, target);
    }
    QVERIFY(!rig.driver().setZoom(scale.tele + 100)); // out of range, nothing sent
    QVERIFY(rig.driver().zoomTele());
    QVERIFY(rig.driver().zoomStop());
    QVERIFY(rig.driver().zoomWide());
    QVERIFY(rig.driver().zoomStop());
    QCOMPARE(rig.control->failureCount(), 0);
}

void SerialCameraConformanceTest::focus_data()
{
    drivers();
}

void SerialCameraConformanceTest::focus()
{
    QFETCH(QString, model);
    Rig rig(model, CameraSimulator::Motion::Fast);
    QVERIFY(rig.start());
    QVERIFY(rig.connect());
    bool autoFocus = false;
    QVERIFY(rig.driver().readAutoFocus(autoFocus));
    QVERIFY(autoFocus);
    QVERIFY(rig.driver().setManualFocus(true));
    QVERIFY(rig.driver().readAutoFocus(autoFocus));
    QVERIFY(!autoFocus);
    const int position = rig.isVisca() ? 0x3000 : 300;
    QVERIFY(rig.driver().setFocus(position));
    int focus = -1;
    QVERIFY(rig.driver().readFocus(focus));
    QCOMPARE(focus, position);
    QVERIFY(!rig.driver().setFocus(rig.isVisca() ? 0xF001 : 600)); // out of range
    QVERIFY(rig.driver().setManualFocus(false));
    QVERIFY(rig.driver().readAutoFocus(autoFocus));
    QVERIFY(autoFocus);
}

void SerialCameraConformanceTest::presets_data()
{
    drivers();
}

// The VISCA cameras keep presets in their memories; the M48 has none and is sent nothing.
void SerialCameraConformanceTest::presets()
{
    QFETCH(QString, model);
    Rig rig(model, CameraSimulator::Motion::Fast);
    QVERIFY(rig.start());
    QVERIFY(rig.connect());
    const Scale scale = scaleOf(rig);
    QVERIFY(rig.driver().setZoom(scale.middle));
    const int before = rig.camera.packetsReceived();
    QVERIFY(rig.driver().storePreset(4));
    QVERIFY(rig.driver().setZoom(scale.wide));
    QVERIFY(rig.driver().recallPreset(4));
    int zoom = -1;
    QVERIFY(rig.driver().readZoom(zoom));
    if (rig.isVisca()) {
        QCOMPARE(zoom, scale.middle);
        QVERIFY(!rig.driver().storePreset(16));
        QVERIFY(!rig.driver().recallPreset(16));
    } else {
        QCOMPARE(zoom, scale.wide);
        QCOMPARE(rig.camera.packetsReceived(), before + 2); // the zoom write and its reading
    }
}

void SerialCameraConformanceTest::timeoutOnSilence_data()
{
    drivers();
}

// A camera that stops answering fails each request within its time-outs, counts in the
// failure rule and is served again when it answers again.
void SerialCameraConformanceTest::timeoutOnSilence()
{
    QFETCH(QString, model);
    Rig rig(model, CameraSimulator::Motion::Fast);
    QVERIFY(rig.start());
    QVERIFY(rig.connect());
    const Scale scale = scaleOf(rig);
    CameraSimulator::Faults faults;
    faults.silent = true;
    rig.camera.setFaults(faults);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(rig.control->setZoom(scale.middle), 0);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= 900 && elapsed < 4000, qPrintable(QString::number(elapsed)));
    QCOMPARE(rig.control->failureCount(), 1);

    rig.camera.setFaults({});
    QCOMPARE(rig.control->setZoom(scale.middle), 1);
    QCOMPARE(rig.control->failureCount(), 0);
}

void SerialCameraConformanceTest::garbage_data()
{
    drivers();
}

// Bytes that belong to no reply are never read as a value.
void SerialCameraConformanceTest::garbage()
{
    QFETCH(QString, model);
    Rig rig(model, CameraSimulator::Motion::Fast);
    QVERIFY(rig.start());
    QVERIFY(rig.connect());
    const Scale scale = scaleOf(rig);
    QVERIFY(rig.driver().setZoom(scale.middle));
    CameraSimulator::Faults faults;
    faults.garbage = QByteArray::fromHex("1234FF56");
    rig.camera.setFaults(faults);
    QElapsedTimer clock;
    clock.start();
    int focus = -12345;
    QVERIFY(!rig.driver().readFocus(focus));
    QCOMPARE(focus, -12345);
    QVERIFY(clock.elapsed() < 8000);

    rig.camera.setFaults({});
    rig.camera.clearLog();
    int zoom = -1;
    QVERIFY(rig.driver().readZoom(zoom));
    QCOMPARE(zoom, scale.middle);
}

void SerialCameraConformanceTest::unplug_data()
{
    drivers();
}

// A camera unplugged fails at once and is reported after six failures in a row; plugged
// in again, a new port check finds it.
void SerialCameraConformanceTest::unplug()
{
    QFETCH(QString, model);
    QFETCH(int, cameraType);
    Rig rig(model, CameraSimulator::Motion::Fast);
    QVERIFY(rig.start());
    QVERIFY(rig.connect());
    const Scale scale = scaleOf(rig);
    QSignalSpy failed(rig.control.get(), &Control::cameraSignalFailure);
    rig.camera.stop();
    QElapsedTimer clock;
    clock.start();
    for (int attempt = 0; attempt < 6; ++attempt)
        QCOMPARE(rig.control->setZoom(scale.middle), 0);
    QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(failed.count(), 1);
    int zoom = -1;
    QVERIFY(!rig.driver().readZoom(zoom));

    QVERIFY(rig.start());
    QVERIFY(rig.connect());
    QCOMPARE(rig.control->cameraType, cameraType);
    QCOMPARE(rig.control->setZoom(scale.middle), 1);
}

// --- VISCA as real block cameras time it ----------------------------------------------------

// With the default motion (3 s over the range) the zoom from wide to tele completes when
// the lens arrives, seconds after the short time-out, and the driver waits for it.
void SerialCameraConformanceTest::viscaWideToTeleTakesTheLensTime()
{
    Rig rig(QStringLiteral("P70"), CameraSimulator::Motion::Realistic);
    QVERIFY(rig.start());
    QVERIFY(rig.connect());
    QVERIFY(rig.driver().setZoom(10));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(rig.control->setZoom(300), 1);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= 2500 && elapsed < 4500, qPrintable(QString::number(elapsed)));
    QVERIFY(!rig.camera.isMoving());
    QCOMPARE(rig.camera.zoomPosition(), 0x4000);
    QCOMPARE(rig.control->getZoom(), 300);
}

void SerialCameraConformanceTest::viscaPresetRecallWaitsForTheLens()
{
    Rig rig(QStringLiteral("P70"), CameraSimulator::Motion::Realistic);
    QVERIFY(rig.start());
    rig.camera.setZoomPosition(0x4000);
    QVERIFY(rig.connect());
    rig.control->setMemory(2);
    QCOMPARE(rig.control->setZoom(10), 1);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(rig.control->recallMemory(2));
    QVERIFY2(clock.elapsed() >= 2500, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(rig.sleeper->waits.contains(2000)); // the driver's own wait after the recall
    QVERIFY(!rig.camera.isMoving());
    QCOMPARE(rig.control->getZoom(), 300);
    QCOMPARE(rig.control->failureCount(), 0);
}

// A move that outlasts its time-out fails, but keeps its socket: the next command goes
// without an interface clear, which would stop the lens, and the move's late Completion
// is not taken as the answer to it. Once the Completion has come, the interface clear
// before a command is sent again.
void SerialCameraConformanceTest::viscaLateCompletionIsPassedOver()
{
    Rig rig(QStringLiteral("P70"), CameraSimulator::Motion::Realistic);
    QVERIFY(rig.start());
    QVERIFY(rig.connect());
    ControlSoftware::CameraControl::Timeouts timeouts;
    timeouts.motionMs = 1000;
    rig.visca().setTimeouts(timeouts);

    const int start = rig.logSize();
    QVERIFY(!rig.driver().setZoom(300)); // three seconds of travel, one of patience
    QCOMPARE(rig.sentSince(start, interfaceClear), 1);
    QVERIFY(rig.camera.isMoving());
    QVERIFY(rig.visca().commandMayBeRunning());

    const int during = rig.logSize();
    QVERIFY(rig.driver().setGain(5));
    int gain = 0;
    QVERIFY(rig.driver().readGain(gain));
    QCOMPARE(gain, 5);
    QCOMPARE(rig.sentSince(during, interfaceClear), 0);
    QVERIFY(rig.camera.isMoving());

    // The Completion of the zoom comes while an inquiry waits for its answer.
    QTRY_VERIFY_WITH_TIMEOUT(rig.camera.zoomPosition() > 0x3800, 4000);
    int zoom = 0;
    QVERIFY(rig.driver().readZoom(zoom)); // purge only, no interface clear
    QTRY_VERIFY_WITH_TIMEOUT(!rig.camera.isMoving(), 3000);
    QTest::qWait(50); // the Completion on its way
    QVERIFY(rig.driver().readZoom(zoom));
    QCOMPARE(zoom, 300);
    QCOMPARE(rig.camera.zoomPosition(), 0x4000);

    const int after = rig.logSize();
    QVERIFY(rig.driver().readGain(gain));
    QVERIFY(!rig.visca().commandMayBeRunning());
    QCOMPARE(rig.sentSince(after, interfaceClear), 1);
}

void SerialCameraConformanceTest::viscaCompletionOfAnotherSocketIsNotTheAnswer()
{
    Rig rig(QStringLiteral("P70"), CameraSimulator::Motion::Realistic);
    QVERIFY(rig.start());
    QVERIFY(rig.connect());
    CameraSimulator::Faults faults;
    faults.strayCompletions = true;
    rig.camera.setFaults(faults);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(rig.driver().setZoom(200));
    QVERIFY2(clock.elapsed() >= 2000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!rig.camera.isMoving());
    int zoom = 0;
    QVERIFY(rig.driver().readZoom(zoom));
    QCOMPARE(zoom, 200);
}

void SerialCameraConformanceTest::viscaStandbyRefusesMotion()
{
    Rig rig(QStringLiteral("P70"), CameraSimulator::Motion::Realistic);
    QVERIFY(rig.start());
    QVERIFY(rig.connect());
    rig.camera.setStandby(true);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!rig.driver().setZoom(200));
    QVERIFY(!rig.driver().recallPreset(1));
    QVERIFY(!rig.driver().zoomTele());
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed()))); // refused, not timed out
    QVERIFY(!rig.visca().commandMayBeRunning());
    int zoom = 0;
    QVERIFY(rig.driver().readZoom(zoom)); // inquiries are still answered
    QCOMPARE(zoom, 10);
    QCOMPARE(rig.camera.zoomPosition(), 0);

    rig.camera.setStandby(false);
    rig.camera.setTravelTime(0);
    QVERIFY(rig.driver().setZoom(200));
    QVERIFY(rig.driver().readZoom(zoom));
    QCOMPARE(zoom, 200);
}

QTEST_GUILESS_MAIN(SerialCameraConformanceTest)
#include "tst_serial_camera_conformance.moc"
