// The camera facade: the port list, the detection passes and their order, the failure
// rule, the slots that differ by camera type, the getters' ok flag and the abort flag;
// over the fake link (a bus of scripted cameras) and over ptys to the simulator.

#include "Camera/CameraLink.h"
#include "Camera/Control.h"
#include "Platform/Serial/ISerialPortEnumerator.h"
#include "Platform/Serial/SerialDeviceMap.h"

#include "CameraSimulator.h"
#include "FakeSerialLink.h"
#include "ScriptedCamera.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace {

// The probes trace from threads of their own.
QStringList traces;
// Guards the list while probe threads append to it. The tests read the list without the lock, so
// they must do so only after checkPorts() has returned.
std::mutex tracesMutex;

// Replaces the normal message output: while it is installed, messages go into the list, where
// tests can search for the exact text, and are not printed.
void collectTraces(QtMsgType, const QMessageLogContext &, const QString &message)
{
    std::lock_guard<std::mutex> lock(tracesMutex);
    traces << message;
}

// Hands a Control a fixed list of ports in place of the system's. The entries come back unfiltered
// and in the given order, so any selection seen in a test is the work of Control.
class FakeEnumerator : public ISerialPortEnumerator
{
public:
    explicit FakeEnumerator(QVector<SerialPortEntry> entries) : entries(std::move(entries)) {}

    // Although const, this changes the process-wide SerialDeviceMap, through which a port number
    // leads to its device path. A name that yields no positive number is still returned, just not
    // registered.
    QVector<SerialPortEntry> availablePorts() const override
    {
        for (const SerialPortEntry &entry : entries) {
            const int number = Control::portNumberFromName(entry.name);
            if (number > 0)
                SerialDeviceMap::registerPort(number, entry.devicePath);
        }
        return entries;
    }

private:
    QVector<SerialPortEntry> entries;
};

// The description matters, since ports described otherwise are left out of the port list. Number
// 12 gives COM12 on /dev/fake12, unless a path is passed, as the tests over ptys do.
SerialPortEntry usbPort(int number, const QString &path = QString())
{
    SerialPortEntry port;
    port.name = QStringLiteral("COM%1").arg(number);
    port.description = QStringLiteral("USB Serial Port");
    port.devicePath = path.isEmpty() ? QStringLiteral("/dev/fake%1").arg(number) : path;
    return port;
}

// Scripted cameras on the fake line, each on its device and answering only at its own
// speed; each link reads the answers to its own writes, so ports may be probed at once.
struct FakeBus
{
    // Visca answers at 9600 and Framed at 38400, and at another speed both are mute. Foreign sends
    // bytes that belong to neither camera, and Silent is also what an unlisted path counts as.
    enum Kind { Silent, Visca, Framed, Foreign };

    FakeSerialLine line;
    std::map<QString, Kind> devices;
    ScriptedCamera visca;
    ScriptedFramedCamera framed;
    // Mutes the whole bus, Foreign included. Tests switch it on after detection to make a found
    // camera fail, and off again to let it recover.
    bool silent = false;
    // Initialised after line, whose address it takes, so the two declarations must keep this
    // order.
    std::shared_ptr<RecordingSleeper> sleeper = std::make_shared<RecordingSleeper>(&line);

    FakeBus()
    {
        // The lambda keeps a pointer to this object, so a bus must not be copied or moved, and it
        // has to outlive the Control that uses it. The tests therefore declare the bus first.
        line.linkResponder = [this](const QString &path, int baud, const QByteArray &written) {
            return respond(path, baud, written);
        };
    }

    // Called under the line's mutex.
    QByteArray respond(const QString &path, int baud, const QByteArray &written)
    {
        if (silent)
            return QByteArray();
        // The count() test keeps operator[] from adding an entry for a path that no test has
        // listed.
        const Kind kind = devices.count(path) ? devices[path] : Silent;
        if (kind == Foreign)
            return hexBytes("00 FF"); // at any speed, to anything
        if (kind == Visca && baud == 9600)
            return visca.respond(written);
        if (kind == Framed && baud == 38400)
            return framed.respond(written);
        return QByteArray();
    }

    SerialAccess access()
    {
        SerialAccess serial;
        serial.linkFactory = line.factory();
        // Shared with the facade, so its waits are recorded where the test can read them and take
        // no real time.
        serial.sleeper = sleeper;
        return serial;
    }

    std::unique_ptr<Control> control(const QVector<SerialPortEntry> &entries)
    {
        return std::make_unique<Control>(std::make_unique<FakeEnumerator>(entries), access());
    }

    // A facade that found one camera of this kind (VISCA of the scripted type) on COM1.
    std::unique_ptr<Control> found(Kind kind)
    {
        // Runs the real detection and then empties the records, so a test counts only the writes
        // and waits of its own calls. The responder stays in place, and whether a camera was found
        // is left for the caller to check.
        devices[QStringLiteral("/dev/fake1")] = kind;
        std::unique_ptr<Control> facade = control({usbPort(1)});
        facade->checkPorts();
        line.clear();
        sleeper->waits.clear();
        return facade;
    }

    int writesOf(const char *bytes) const { return line.writes.count(hexBytes(bytes)); }
};

} // namespace

class FacadeTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void portList_data();
    void portList();
    void emptyListRunsFivePasses();
    void detectionOrder();
    void detectionFindsEachType_data();
    void detectionFindsEachType();
    void silentPortsAreProbedOnce();
    void foundCameraLeavesTheProbeTimeouts_data();
    void foundCameraLeavesTheProbeTimeouts();

    void failureRuleEmitsOnSixthAndSeventh();
    void successStartsTheCountAgain();
    void goodGainLeavesTheCount();
    void framedFailuresCount();

    void setWhiteBalanceMode();
    void slotsThatSendNothing();
    void silentViscaZoomTriesElevenTimes();
    void gettersReportInvalidReadings();
    void noCameraAnswersWithoutSending();

    void simulatorsOverPtys();
    void cameraAfterSilentPtys_data();
    void cameraAfterSilentPtys();
    void abortEndsDetectionOverSilentPorts();
};

void FacadeTest::init()
{
    traces.clear();
    qInstallMessageHandler(collectTraces);
}

void FacadeTest::cleanup()
{
    // Passing a null pointer gives Qt its default handler back, so output between tests is printed
    // again.
    qInstallMessageHandler(nullptr);
    SerialDeviceMap::clear();
}

// A name counts when it is "COM" in capitals followed by one to three digits, and only with the
// USB description. COM4 and COM5 in the fourth row drop out for their description alone. The
// result keeps the system's order, so 9 stays ahead of 2.
void FacadeTest::portList_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<QVector<int>>("ports");
    const QString usb = QStringLiteral("USB Serial Port");
    QTest::newRow("one to three digits") << QStringList {"COM3", "COM12", "COM123"}
                                         << QStringList {usb, usb, usb} << QVector<int> {3, 12, 123};
    QTest::newRow("four digits") << QStringList {"COM1234", "COM7"} << QStringList {usb, usb}
                                 << QVector<int> {7};
    QTest::newRow("not COM names") << QStringList {"ttyS0", "COMx1", "COM-1", "com4", "COM 5", "COM"}
                                   << QStringList {usb, usb, usb, usb, usb, usb} << QVector<int> {};
    QTest::newRow("other descriptions") << QStringList {"COM4", "COM5", "COM6"}
                                        << QStringList {"Bluetooth", "", usb} << QVector<int> {6};
    QTest::newRow("system order kept") << QStringList {"COM9", "COM2"} << QStringList {usb, usb}
                                       << QVector<int> {9, 2};
}

// No camera is placed on the bus, so detection runs to its end over silent ports and leaves the
// type at 0. The device path uses the row index and not the port number, which keeps odd names
// usable.
void FacadeTest::portList()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, descriptions);
    QFETCH(QVector<int>, ports);
    QVector<SerialPortEntry> entries;
    for (int i = 0; i < names.size(); ++i) {
        SerialPortEntry port;
        port.name = names[i];
        port.description = descriptions[i];
        port.devicePath = QStringLiteral("/dev/fake%1").arg(i);
        entries.append(port);
    }
    FakeBus bus;
    std::unique_ptr<Control> control = bus.control(entries);
    control->checkPorts();
    QCOMPARE(control->portList(), ports);
    QVERIFY(!control->cameraFound);
    QCOMPARE(control->cameraType, 0);
}

// Detection does not give up early when there are no ports. Five passes, two sweeps in each and
// two waits per sweep make the 20 recorded waits of 50 ms, and nothing is opened.
void FacadeTest::emptyListRunsFivePasses()
{
    FakeBus bus;
    std::unique_ptr<Control> control = bus.control({});
    control->checkPorts();
    QVERIFY(!control->cameraFound);
    QCOMPARE(control->cameraType, 0);
    QCOMPARE(bus.line.opens, 0);
    // Each pass sweeps twice, 50 ms and 50 ms each.
    QCOMPARE(bus.sleeper->waits, QVector<int>(20, 50).toList());
    QVERIFY(traces.contains(QStringLiteral("Control::checkPorts END")));
}

// The M48 camera sits on COM5 while COM12 is silent. The order is read from the recorded
// "path@speed" entries, which list each configuration of a port in turn.
void FacadeTest::detectionOrder()
{
    FakeBus bus;
    bus.devices[QStringLiteral("/dev/fake5")] = FakeBus::Framed;
    std::unique_ptr<Control> control = bus.control({usbPort(5), usbPort(12)});
    control->checkPorts();
    QVERIFY(control->cameraFound);
    QCOMPARE(control->cameraType, 9);
    QCOMPARE(control->currentPortNumber(), 5);

    // Per port: the sweep at 9600, the VISCA try, then the sweep at 38400 and the probe;
    // the ports run side by side, and all of the VISCA half comes before the M48 half. The
    // later port may be stopped once the first has answered.
    const auto at = [&bus](const QString &path) {
        // The "@" in the prefix ends the path, so a shorter path cannot match a longer one that
        // starts the same way. Cutting it off turns "/dev/fake5@9600" into "9600".
        QStringList speeds;
        for (const QString &entry : qAsConst(bus.line.configured))
            if (entry.startsWith(path + QLatin1Char('@')))
                speeds << entry.mid(path.size() + 1);
        return speeds;
    };
    QCOMPARE(at(QStringLiteral("/dev/fake5")), QStringList({"9600", "9600", "38400", "38400"}));
    // How far this port gets depends on thread timing: the M48 answer on the other port may stop
    // it before either step at 38400. So 2 to 4 entries are accepted, the first two fixed and the
    // rest all at 38400.
    const QStringList later = at(QStringLiteral("/dev/fake12"));
    QVERIFY2(later.size() >= 2 && later.size() <= 4, qPrintable(later.join(QLatin1Char(' '))));
    QCOMPARE(later.mid(0, 2), QStringList({"9600", "9600"}));
    QCOMPARE(later.mid(2).count(QStringLiteral("38400")), later.size() - 2);
    // The last 9600 entry over both ports must come before the first 38400 entry. A regular
    // expression has to match a whole list entry here, hence the leading ".*".
    const int lastVisca = bus.line.configured.lastIndexOf(QRegularExpression(QStringLiteral(".*@9600")));
    const int firstFramed = bus.line.configured.indexOf(QRegularExpression(QStringLiteral(".*@38400")));
    QVERIFY(lastVisca >= 0 && firstFramed > lastVisca);
    QVERIFY(traces.contains(QStringLiteral("Camera Detected")));
    // One line for each of the two ports in the VISCA half. A second pass would add more, so this
    // also shows that the camera was found in the first one.
    QCOMPARE(traces.count(QStringLiteral("No Camera in port P70")), 2);
}

void FacadeTest::detectionFindsEachType_data()
{
    QTest::addColumn<int>("viscaType");
    // Types 1 to 8 are the VISCA models. Type 9 is the M48, which detection reaches by the other
    // protocol.
    for (int type = 1; type <= 8; ++type)
        QTest::addRow("type %d", type) << type;
}

// The M48 is listed first, on COM5, and the VISCA camera second, on COM12. The VISCA camera must
// still win, because that half covers all ports before the other begins, and so nothing is ever
// configured at 38400.
void FacadeTest::detectionFindsEachType()
{
    QFETCH(int, viscaType);
    FakeBus bus;
    bus.visca.setCameraType(viscaType);
    bus.devices[QStringLiteral("/dev/fake12")] = FakeBus::Visca;
    bus.devices[QStringLiteral("/dev/fake5")] = FakeBus::Framed;
    std::unique_ptr<Control> control = bus.control({usbPort(5), usbPort(12)});
    control->checkPorts();
    QVERIFY(control->cameraFound);
    QCOMPARE(control->cameraType, viscaType);
    QCOMPARE(control->checkCamera(), viscaType);
    QCOMPARE(control->currentPortNumber(), 12);
    QVERIFY(!bus.line.events.contains(QStringLiteral("configure 38400")));
}

// Covers the three ways a port can fail over five passes: COM3 and COM5 stay silent, COM4 answers
// with foreign bytes and COM6 cannot be opened. Only silence is remembered from one pass to the
// next.
void FacadeTest::silentPortsAreProbedOnce()
{
    FakeBus bus;
    bus.devices[QStringLiteral("/dev/fake4")] = FakeBus::Foreign;
    bus.line.failingPaths << QStringLiteral("/dev/fake6");
    std::unique_ptr<Control> control = bus.control({usbPort(3), usbPort(4), usbPort(5), usbPort(6)});
    control->checkPorts();
    QVERIFY(!control->cameraFound);
    QCOMPARE(control->cameraType, 0);

    // Per port: the VISCA address set and the M48 white-balance read it was sent.
    const QByteArray addressSet = hexBytes("88 30 01 FF");
    const QByteArray whiteBalance = hexBytes("02 4A 00 05 80 00 62 00 67 98 03");
    // For each device path the pair holds the VISCA probes first and the M48 probes second. A path
    // seen for the first time starts at 0 and 0.
    std::map<QString, std::pair<int, int>> probes;
    for (const auto &write : qAsConst(bus.line.pathWrites)) {
        if (write.second == addressSet)
            ++probes[write.first].first;
        else if (write.second == whiteBalance)
            ++probes[write.first].second;
    }
    // The silent ports met each protocol once; the one that answers is tried every pass,
    // and the one that cannot be opened is opened again every pass.
    QCOMPARE(probes[QStringLiteral("/dev/fake3")], std::make_pair(1, 1));
    QCOMPARE(probes[QStringLiteral("/dev/fake5")], std::make_pair(1, 1));
    QCOMPARE(probes[QStringLiteral("/dev/fake4")], std::make_pair(5, 5));
    // Each pass tries four opens on a port, a sweep and a probe at each of the two speeds, so five
    // passes make 20.
    QCOMPARE(bus.line.events.count(QStringLiteral("open /dev/fake6")), 5 * 4);
    QVERIFY(traces.contains(QStringLiteral("Control::checkPorts END")));
}

void FacadeTest::foundCameraLeavesTheProbeTimeouts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::newRow("VISCA") << int(FakeBus::Visca) << 1;
    QTest::newRow("M48") << int(FakeBus::Framed) << 9;
}

// The camera is on the second port, so detection has to get past a silent one first. The record of
// read time-outs then shows which values were set and in what order.
void FacadeTest::foundCameraLeavesTheProbeTimeouts()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    FakeBus bus;
    bus.devices[QStringLiteral("/dev/fake3")] = FakeBus::Silent;
    bus.devices[QStringLiteral("/dev/fake4")] = FakeBus::Kind(kind);
    std::unique_ptr<Control> control = bus.control({usbPort(3), usbPort(4)});
    control->checkPorts();
    QVERIFY(control->cameraFound);
    QCOMPARE(control->cameraType, type);
    QCOMPARE(control->currentPortNumber(), 4);
    // Every port of the detection was read under the probe time-out; the camera port
    // then goes back to the camera's own.
    const int probe = CameraLink::probeTimeouts().readConstant;
    const int camera = CameraLink::cameraTimeouts().readConstant;
    QVERIFY(!bus.line.readConstants.isEmpty());
    QCOMPARE(bus.line.readConstants.last(), camera);
    // At least one for each of the two ports. The camera's own value must appear exactly once and
    // last, so it is not set on a port that is still being probed.
    QVERIFY(bus.line.readConstants.count(probe) >= 2);
    QCOMPARE(bus.line.readConstants.count(camera), 1);
}

// Five failed calls stay quiet, the sixth emits and so does the seventh, so emitting does not
// restart the count. The seventh is a setter after six getters, which shows that both feed the
// same counter.
void FacadeTest::failureRuleEmitsOnSixthAndSeventh()
{
    FakeBus bus;
    std::unique_ptr<Control> control = bus.found(FakeBus::Visca);
    QCOMPARE(control->cameraType, 1);
    QSignalSpy failures(control.get(), &Control::cameraSignalFailure);
    bus.silent = true;
    for (int i = 0; i < 5; ++i)
        control->getShutter();
    QCOMPARE(failures.count(), 0);
    control->getShutter();
    QCOMPARE(failures.count(), 1);
    control->setZoom(20);
    QCOMPARE(failures.count(), 2);
}

// Ten calls fail in all, but the good getShutter() between the two groups of five sets the count
// back to 0. Without that, the first setIris() would already be the sixth failure and would emit.
void FacadeTest::successStartsTheCountAgain()
{
    FakeBus bus;
    std::unique_ptr<Control> control = bus.found(FakeBus::Visca);
    QSignalSpy failures(control.get(), &Control::cameraSignalFailure);
    bus.silent = true;
    for (int i = 0; i < 5; ++i)
        control->setShutter(3);
    bus.silent = false;
    bool ok = false;
    control->getShutter(&ok);
    QVERIFY(ok);
    QCOMPARE(control->failureCount(), 0);
    bus.silent = true;
    for (int i = 0; i < 5; ++i)
        control->setIris(3);
    QCOMPARE(failures.count(), 0);
    control->setIris(3);
    QCOMPARE(failures.count(), 1);
}

// getGain() is the exception to that rule: its failures count, but a good reading does not clear
// them. The count stays at 5 after the success, so the one failing setGain() is the sixth and
// emits.
void FacadeTest::goodGainLeavesTheCount()
{
    FakeBus bus;
    std::unique_ptr<Control> control = bus.found(FakeBus::Visca);
    QSignalSpy failures(control.get(), &Control::cameraSignalFailure);
    bus.silent = true;
    for (int i = 0; i < 5; ++i)
        control->getGain();
    bus.silent = false;
    bool ok = false;
    QCOMPARE(control->getGain(&ok), 1);
    QVERIFY(ok);
    QCOMPARE(control->failureCount(), 5);
    bus.silent = true;
    QCOMPARE(control->setGain(2), 0);
    QCOMPARE(failures.count(), 1);
}

// The M48 follows the same rule over its own protocol: of seven failures, the sixth and the
// seventh emit.
void FacadeTest::framedFailuresCount()
{
    FakeBus bus;
    std::unique_ptr<Control> control = bus.found(FakeBus::Framed);
    QCOMPARE(control->cameraType, 9);
    QSignalSpy failures(control.get(), &Control::cameraSignalFailure);
    bus.silent = true;
    for (int i = 0; i < 7; ++i)
        control->getShutter();
    QCOMPARE(failures.count(), 2);
}

// On a VISCA camera mode 3 takes two commands, the mode and then a trigger, with one 20 ms wait.
// Mode 4 goes out as 05 and has no trigger, and mode 5 is refused with -1.
void FacadeTest::setWhiteBalanceMode()
{
    FakeBus bus;
    std::unique_ptr<Control> control = bus.found(FakeBus::Visca);
    QCOMPARE(control->setWBMode(3), 0);
    QCOMPARE(bus.writesOf("81 01 04 35 03 FF"), 1);
    const int mode = bus.line.writes.indexOf(hexBytes("81 01 04 35 03 FF"));
    const int trigger = bus.line.writes.indexOf(hexBytes("81 01 04 10 05 FF"));
    QVERIFY(mode >= 0 && trigger > mode);
    QCOMPARE(bus.sleeper->waits.count(20), 1);

    // Empties the record so that the trigger sent for mode 3 is not counted against mode 4.
    bus.line.clear();
    QCOMPARE(control->setWBMode(4), 0);
    QCOMPARE(bus.writesOf("81 01 04 35 05 FF"), 1);
    QCOMPARE(bus.writesOf("81 01 04 10 05 FF"), 0);
    QCOMPARE(control->setWBMode(5), -1);

    FakeBus framedBus;
    std::unique_ptr<Control> framed = framedBus.found(FakeBus::Framed);
    // Mode 0 is refused for the M48 before anything is written, so the empty record has to be
    // checked before mode 2 is sent.
    QCOMPARE(framed->setWBMode(0), -1);
    QVERIFY(framedBus.line.writes.isEmpty());
    QCOMPARE(framed->setWBMode(2), 0);
    bool ok = false;
    QCOMPARE(framed->getWBMode(&ok), 1); // the read register is the camera's own
    QVERIFY(ok);
}

// Some slots have no counterpart on one camera type. For VISCA the resolution calls return false;
// for the M48 recallMemory() and initializeLens() return true although nothing is sent, so true
// there does not mean that the camera acted.
void FacadeTest::slotsThatSendNothing()
{
    FakeBus bus;
    std::unique_ptr<Control> control = bus.found(FakeBus::Visca);
    QVERIFY(!control->setCameraRes(1));
    QVERIFY(!control->getCameraRes());
    QVERIFY(bus.line.writes.isEmpty());

    FakeBus framedBus;
    std::unique_ptr<Control> framed = framedBus.found(FakeBus::Framed);
    QVERIFY(framed->recallMemory(3));
    QVERIFY(framed->initializeLens());
    framed->setMemory(2);
    framed->setClarity(2);
    framed->setICR(1);
    framed->setHDMIOutput();
    QCOMPARE(framed->getClarity(), 0);
    QCOMPARE(framed->getICR(), 0);
    QVERIFY(framedBus.line.writes.isEmpty());
    QCOMPARE(framed->checkCamera(), 9);
}

// A zoom reading is tried once and then repeated ten times, which makes 11 writes of the same
// query. The flag starts as true so that the test sees it being cleared.
void FacadeTest::silentViscaZoomTriesElevenTimes()
{
    FakeBus bus;
    std::unique_ptr<Control> control = bus.found(FakeBus::Visca);
    bus.silent = true;
    bool ok = true;
    QCOMPARE(control->getZoom(&ok), 0);
    QVERIFY(!ok);
    QCOMPARE(bus.writesOf("81 09 04 47 FF"), 11);
}

// A returned number is only meaningful together with the flag. An unknown white balance comes back
// as the raw 7 and a refused zoom register as 0, both with the flag cleared.
void FacadeTest::gettersReportInvalidReadings()
{
    FakeBus bus;
    bus.visca.answers[hexBytes("09 04 35")] = hexBytes("90 50 07 FF");
    std::unique_ptr<Control> control = bus.found(FakeBus::Visca);
    bool ok = true;
    QCOMPARE(control->getWBMode(&ok), 7);
    QVERIFY(!ok);
    // The read undoes the mapping of the setter: mode 4 is sent as 05, so an answer of 05 reads as
    // 4.
    bus.visca.answers[hexBytes("09 04 35")] = hexBytes("90 50 05 FF");
    QCOMPARE(control->getWBMode(&ok), 4);
    QVERIFY(ok);
    QCOMPARE(control->getShutter(&ok), 10);
    QVERIFY(ok);
    // With the line mute the getters return 0, which looks like an ordinary reading and is told
    // apart only by the flag. The trace still prints that 0.
    bus.silent = true;
    QCOMPARE(control->getShutter(&ok), 0);
    QVERIFY(!ok);
    QCOMPARE(control->getFocus(&ok), 0);
    QVERIFY(!ok);
    QVERIFY(traces.contains(QStringLiteral("Current Focus is: 0 \n")));

    // The M48 takes exposure mode 5 as 0x37 and never reads it back.
    FakeBus framedBus;
    std::unique_ptr<Control> framed = framedBus.found(FakeBus::Framed);
    QCOMPARE(framed->setExposure(5), 1);
    QCOMPARE(framedBus.framed.registers[hexBytes("80 00 02 00 02")], 0x37);
    ok = true;
    QCOMPARE(framed->getExposure(&ok), 0);
    QVERIFY(!ok);
    // An exposure mode that cannot be read back clears the flag without counting as a camera
    // failure, so it does not bring cameraSignalFailure any closer.
    QCOMPARE(framed->failureCount(), 0);
    QCOMPARE(framed->setExposure(6), 1);
    QCOMPARE(framed->getExposure(&ok), 6);
    QVERIFY(ok);
    framedBus.framed.registers[hexBytes("10 00 08 00 09")] = 1201;
    QCOMPARE(framed->getZoom(&ok), 0);
    QVERIFY(!ok);
}

// Seven rounds of two calls would pass the limit of six failures, yet no signal comes: without a
// detected camera the calls are not counted and send nothing. Each reports its own failure value,
// 0, false or -1.
void FacadeTest::noCameraAnswersWithoutSending()
{
    FakeBus bus;
    std::unique_ptr<Control> control = bus.control({});
    control->checkPorts();
    QSignalSpy failures(control.get(), &Control::cameraSignalFailure);
    bool ok = true;
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(control->getShutter(&ok), 0);
        QVERIFY(!ok);
        QCOMPARE(control->setZoom(20), 0);
    }
    QVERIFY(!control->initializeLens());
    QVERIFY(!control->recallMemory(1));
    QCOMPARE(control->setWBMode(1), -1);
    QCOMPARE(failures.count(), 0);
    QVERIFY(bus.line.writes.isEmpty());
}

void FacadeTest::simulatorsOverPtys()
{
    QTemporaryDir folder;
    CameraSimulator p70(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    CameraSimulator m48(CameraSimulator::framedModel(), CameraSimulator::Motion::Fast);
    QVERIFY(p70.start(folder.filePath(QStringLiteral("p70"))));
    QVERIFY(m48.start(folder.filePath(QStringLiteral("m48"))));

    {
        // Scoped so that this Control is gone before the next one opens the same pty. The M48 is
        // listed first, and the VISCA camera on port 12 is still the one chosen.
        Control both(std::make_unique<FakeEnumerator>(QVector<SerialPortEntry> {
                         usbPort(5, m48.devicePath()), usbPort(12, p70.devicePath())}),
                     SerialAccess());
        both.checkPorts();
        QCOMPARE(both.cameraType, 1);
        QCOMPARE(both.currentPortNumber(), 12);
    }
    // Drops what the first detection sent, so that log[0] below is the first entry of the second
    // one.
    m48.clearLog();
    Control alone(std::make_unique<FakeEnumerator>(QVector<SerialPortEntry> {usbPort(5, m48.devicePath())}),
                  SerialAccess());
    alone.checkPorts();
    QCOMPARE(alone.cameraType, 9);
    QCOMPARE(alone.currentPortNumber(), 5);
    QCOMPARE(alone.getFocus(), 220);
    // The VISCA half talked to it at 9600 and met silence; the first answer follows the
    // probe at 38400, and the focus reading is the frame of the protocol byte for byte.
    const QVector<CameraSimulator::LogEntry> log = m48.log();
    // Ends up as the index of the first entry that came from the camera, or -1 if there is none.
    // It must be greater than 0, because the entry before it is checked as the request that was
    // answered.
    int firstAnswer = -1;
    for (int i = 0; i < log.size() && firstAnswer < 0; ++i)
        if (!log[i].fromClient)
            firstAnswer = i;
    QVERIFY(firstAnswer > 0);
    QVERIFY(log[0].note.contains(QStringLiteral("not at 38400")));
    QCOMPARE(log[firstAnswer - 1].bytes, hexBytes("02 4A 00 05 80 00 62 00 67 98 03"));
    // The frame may stand anywhere in the log, since detection and the focus reading share it. One
    // match is enough.
    bool focusFrame = false;
    for (const CameraSimulator::LogEntry &entry : log)
        focusFrame = focusFrame || (entry.fromClient && entry.bytes == hexBytes("02 4A 00 05 10 00 0A 00 0B 74 03"));
    QVERIFY(focusFrame);
}

void FacadeTest::cameraAfterSilentPtys_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("type");
    QTest::newRow("P70") << QStringLiteral("P70") << 1;
    QTest::newRow("M48") << CameraSimulator::framedModel() << 9;
}

// Ports COM3 and COM4 hold silent simulators and COM5 the camera under test. The folder and the
// simulators are declared before the Control, so they outlive it.
void FacadeTest::cameraAfterSilentPtys()
{
    QFETCH(QString, model);
    QFETCH(int, type);
    QTemporaryDir folder;
    std::vector<std::unique_ptr<CameraSimulator>> cameras;
    QVector<SerialPortEntry> entries;
    CameraSimulator::Faults silent;
    silent.silent = true;
    for (int i = 0; i < 3; ++i) {
        cameras.push_back(std::make_unique<CameraSimulator>(i < 2 ? QStringLiteral("P70") : model, CameraSimulator::Motion::Fast));
        if (i < 2)
            cameras.back()->setFaults(silent);
        QVERIFY(cameras.back()->start(folder.filePath(QStringLiteral("port%1").arg(i))));
        entries.append(usbPort(3 + i, cameras.back()->devicePath()));
    }
    Control control(std::make_unique<FakeEnumerator>(entries), SerialAccess());
    control.checkPorts();
    QVERIFY(control.cameraFound);
    QCOMPARE(control.cameraType, type);
    QCOMPARE(control.currentPortNumber(), 5);
    // Reads through the port that detection left open, to show that it still works after two
    // silent ports were probed.
    bool ok = false;
    control.getZoom(&ok);
    QVERIFY(ok);

    // Each silent port heard the VISCA probe once, and the M48 probe once when the VISCA
    // half found nothing.
    for (int i = 0; i < 2; ++i) {
        // The bytes of a port are joined before counting, so a frame that arrived in several
        // pieces is still found.
        QByteArray heard;
        for (const CameraSimulator::LogEntry &entry : cameras[size_t(i)]->log())
            if (entry.fromClient)
                heard += entry.bytes;
        QCOMPARE(heard.count(hexBytes("88 30 01 FF")), 1);
        // With the P70 the VISCA half already succeeds, so the M48 probe must not have been sent
        // at all.
        QCOMPARE(heard.count(hexBytes("02 4A 00 05 80 00 62 00 67 98 03")), type == 9 ? 1 : 0);
    }
}

// Three silent ports keep detection busy in a thread of its own while the test sets the flag. The
// checks on the result come after the join, when nothing else touches the Control.
void FacadeTest::abortEndsDetectionOverSilentPorts()
{
    QTemporaryDir folder;
    std::vector<std::unique_ptr<CameraSimulator>> cameras;
    QVector<SerialPortEntry> entries;
    CameraSimulator::Faults silent;
    silent.silent = true;
    for (int i = 0; i < 3; ++i) {
        cameras.push_back(std::make_unique<CameraSimulator>(QStringLiteral("P70"), CameraSimulator::Motion::Fast));
        cameras.back()->setFaults(silent);
        QVERIFY(cameras.back()->start(folder.filePath(QStringLiteral("silent%1").arg(i))));
        entries.append(usbPort(3 + i, cameras.back()->devicePath()));
    }
    Control control(std::make_unique<FakeEnumerator>(entries), SerialAccess());
    std::atomic_bool abort {false};
    std::atomic_bool finished {false};
    // The thread works on the test's own locals by reference, so it has to be joined before they
    // go out of scope.
    std::thread detection([&]() {
        control.checkPorts(&abort);
        finished = true;
    });
    QTRY_VERIFY(cameras[0]->log().size() > 0); // the detection is under way
    // Started just before the flag is set, so the 300 ms limit covers only the time detection
    // needs to notice it and return.
    QElapsedTimer clock;
    clock.start();
    abort = true;
    detection.join();
    QVERIFY2(clock.elapsed() < 300, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(finished);
    // An aborted detection leaves the same state as one that found nothing: no camera and type 0.
    QVERIFY(!control.cameraFound);
    QCOMPARE(control.cameraType, 0);
}

// These tests use no widgets, so a main without a GUI application is enough and needs no display.
QTEST_GUILESS_MAIN(FacadeTest)
#include "tst_facade.moc"
