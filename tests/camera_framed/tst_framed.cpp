// The M48 driver: the frames of its operations byte for byte, the value tables, the
// refusals, the reply check against hostile replies (fake link), and real exchanges with
// the simulator in M48 mode over a pty.

#include "Camera/FramedCameraControl.h"
#include "Platform/Serial/SerialDeviceMap.h"

#include "CameraSimulator.h"
#include "FakeSerialLink.h"
#include "ScriptedCamera.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <random>

using FramedCall = std::function<bool(FramedCameraControl &)>;
// Declared at global scope, outside the namespace below, because the macro specialises a Qt
// template. It lets a test table hold a driver call as a column, so one test function can run
// calls with different names and arguments.
Q_DECLARE_METATYPE(FramedCall)

namespace {

// Joins an expected frame from its hexadecimal parts. The head passed in must already hold the
// length byte, as in 02 4A 00 05 for a reading with its five address bytes; the checksum and the
// closing 03 are added here.
QByteArray frame(const char *head, const char *address, const char *data = "")
{
    return ScriptedFramedCamera::withChecksum(hexBytes(head) + hexBytes(address) + hexBytes(data));
}

// The length byte counts the address and the data, but not the checksum or the end byte: two data
// bytes give 5 + 2 = 07, one gives 06. The third byte is 80 in a write and 00 in a reading.
QByteArray writeFrame(const char *address, const char *data)
{
    const int payload = 5 + hexBytes(data).size();
    const QByteArray head = hexBytes("02 4A 80") + QByteArray(1, char(payload));
    return ScriptedFramedCamera::withChecksum(head + hexBytes(address) + hexBytes(data));
}

// One driver on the fake line, opened on COM1 to a scripted M48 camera.
struct FakeRig
{
    // The order of the members matters. The sleeper takes the address of the line, so the line is
    // built first; the driver comes last, so it is destroyed while the line and the camera behind
    // it still exist.
    FakeSerialLine line;
    ScriptedFramedCamera camera;
    std::function<QByteArray(const QByteArray &)> hostile; // replaces the camera when set
    std::shared_ptr<RecordingSleeper> sleeper = std::make_shared<RecordingSleeper>(&line);
    std::unique_ptr<FramedCameraControl> driver;

    FakeRig()
    {
        // The responder keeps the address of this rig, so the rig must stay where it was built. It
        // looks at hostile on each write, which lets a test open the driver against the good
        // camera and change the replies afterwards, or change them back with nullptr.
        line.responder = [this](const QByteArray &written) {
            return hostile ? hostile(written) : camera.respond(written);
        };
        SerialAccess access;
        access.linkFactory = line.factory();
        access.sleeper = sleeper;
        // Built after the link factory and the sleeper are in place, because the constructor
        // already sweeps the listed ports through them.
        driver = std::make_unique<FramedCameraControl>(std::vector<int> {1}, access);
    }

    // The line is cleared whether or not the opening worked, so the probe and the session flag
    // don't count and a test finds its own first frame in writes[0].
    bool open()
    {
        const bool opened = driver->openPort(1);
        line.clear();
        return opened;
    }

    // The value is the register as a number, not in wire order: gain 0x2D28 is the one whose write
    // frame carries 28 2D.
    void setRegister(const char *address, int value) { camera.registers[hexBytes(address)] = value; }
};

// A running M48 simulator on a pty, registered as COM7.
struct SimRig
{
    QTemporaryDir folder;
    CameraSimulator camera {CameraSimulator::framedModel(), CameraSimulator::Motion::Fast};
    std::unique_ptr<FramedCameraControl> driver;

    // COM7 must be registered before the driver is built with that port. When the simulator can't
    // start, the driver stays null, so a test has to check the result before it uses the driver.
    bool start(const CameraSimulator::Faults &faults = {})
    {
        camera.setFaults(faults);
        if (!camera.start(folder.filePath(QStringLiteral("m48"))))
            return false;
        SerialDeviceMap::registerPort(7, camera.devicePath());
        driver = std::make_unique<FramedCameraControl>(std::vector<int> {7});
        return true;
    }

    // The driver goes first, while the device it may hold still exists. The map is shared by the
    // whole process, so the COM7 entry is removed before another rig registers its own.
    ~SimRig()
    {
        driver.reset();
        camera.stop();
        SerialDeviceMap::clear();
    }

    // The frames the client sent that the camera took, in order.
    QList<QByteArray> framesIn() const
    {
        QList<QByteArray> frames;
        // A note marks bytes the simulator didn't take, such as those sent at the wrong speed.
        // Readings are kept as well as writes, so an expected sequence has to list both.
        for (const CameraSimulator::LogEntry &entry : camera.log())
            if (entry.fromClient && entry.note.isEmpty())
                frames << entry.bytes;
        return frames;
    }
};

} // namespace

// The first group of slots runs on FakeRig and the simulator group on a real pty. Tests that need
// a rig build their own, so no register, log or open port carries over. A slot ending in _data
// fills the table for the slot of the same name.
class FramedDriverTest : public QObject
{
    Q_OBJECT

private slots:
    void framesAreByteExact();
    void writes_data();
    void writes();
    void readings_data();
    void readings();
    void exposureModeFiveIsWrittenButNotReadBack();
    void whiteBalanceOfNoCamera();
    void openingSendsTheSessionFlagAndDisconnectEndsIt();
    void disconnectWithoutOpenSendsNothing();
    void hostileRepliesFail_data();
    void hostileRepliesFail();
    void oneBusyFrameThenTheReply();
    void writeAutoFocusRegisterAfterAFailedRead();

    void simulatorAnswersOnlyAt38400();
    void simulatorAutoExposureSequences_data();
    void simulatorAutoExposureSequences();
    void simulatorFaultsFailInTime_data();
    void simulatorFaultsFailInTime();
    void simulatorZoomDrive();
};

// These two frames are spelled out in full, while the other fake-line tests build theirs with the
// checksum helper. The checksum is the sum of the bytes after the leading 02: 4A + 00 + 05 + 10 +
// 00 + 0A + 00 + 0B = 74.
void FramedDriverTest::framesAreByteExact()
{
    FakeRig rig;
    QVERIFY(rig.open());
    int focus = 0;
    QVERIFY(rig.driver->readFocus(focus));
    QCOMPARE(focus, 220);
    QVERIFY(rig.driver->writeZoomStop());
    // One frame for each call: the focus reading isn't repeated, and the zoom stop needs no
    // reading before it.
    QCOMPARE(rig.line.writes.size(), 2);
    QCOMPARE(hexText(rig.line.writes[0]), QStringLiteral("02 4A 00 05 10 00 0A 00 0B 74 03"));
    QCOMPARE(hexText(rig.line.writes[1]), QStringLiteral("02 4A 80 07 10 00 08 00 09 00 00 F2 03"));
}

// An empty sent column means the call must be refused before a byte reaches the line. Values of
// two bytes travel low byte first.
void FramedDriverTest::writes_data()
{
    QTest::addColumn<FramedCall>("call");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("succeeds");
    using F = FramedCameraControl;
    // 28 2D is 0x2D28, the highest gain: the readings table turns the same value back into 9 and
    // refuses 0x2D29.
    QTest::newRow("writeGain 9") << FramedCall([](F &c) { return c.writeGain(9); })
                                 << writeFrame("80 00 30 00 31", "28 2D") << true;
    QTest::newRow("writeGain 1") << FramedCall([](F &c) { return c.writeGain(1); })
                                 << writeFrame("80 00 30 00 31", "00 05") << true;
    // B0 04 is 0x04B0, or 1200, the register value of the last zoom step. Steps run from 1 to 35,
    // so the 36 and the 0 in the next two rows are refused.
    QTest::newRow("writeZoom 35") << FramedCall([](F &c) { return c.writeZoom(35); })
                                  << writeFrame("10 00 08 00 09", "B0 04") << true;
    QTest::newRow("writeZoom 36") << FramedCall([](F &c) { return c.writeZoom(36); })
                                  << QByteArray() << false;
    QTest::newRow("writeZoom 0") << FramedCall([](F &c) { return c.writeZoom(0); })
                                 << QByteArray() << false;
    QTest::newRow("writeShutter 10") << FramedCall([](F &c) { return c.writeShutter(10); })
                                     << QByteArray() << false;
    // 7C 00 is 124. Shutter values fall as the step rises: 700 reads as step 1 and 124 as step 8.
    QTest::newRow("writeShutter 8") << FramedCall([](F &c) { return c.writeShutter(8); })
                                    << writeFrame("80 00 10 00 11", "7C 00") << true;
    QTest::newRow("writeIris 12") << FramedCall([](F &c) { return c.writeIris(12); })
                                  << writeFrame("10 00 0C 00 0D", "68 01") << true;
    QTest::newRow("writeIris 34") << FramedCall([](F &c) { return c.writeIris(34); })
                                  << QByteArray() << false;
    QTest::newRow("writeFocus 192") << FramedCall([](F &c) { return c.writeFocus(192); })
                                    << QByteArray() << false;
    // Focus takes the register value itself and not a step: 37 02 is 0x0237, which is 567 again.
    QTest::newRow("writeFocus 567") << FramedCall([](F &c) { return c.writeFocus(567); })
                                    << writeFrame("10 00 0A 00 0B", "37 02") << true;
    QTest::newRow("writeShutterValue -641") << FramedCall([](F &c) { return c.writeShutterValue(-641); })
                                            << QByteArray() << false;
    // One data byte, so the length byte is 06. This call writes 80 for on, whereas
    // writeAutoFocusRegister, tested further down, writes FF to the same address.
    QTest::newRow("writeAutoFocus 1") << FramedCall([](F &c) { return c.writeAutoFocus(1); })
                                      << writeFrame("10 00 01 00 01", "80") << true;
    QTest::newRow("writeAutoFocus 0") << FramedCall([](F &c) { return c.writeAutoFocus(0); })
                                      << writeFrame("10 00 01 00 01", "00") << true;
    QTest::newRow("writeExposureMode 7") << FramedCall([](F &c) { return c.writeExposureMode(7); })
                                         << QByteArray() << false;
    QTest::newRow("triggerOnePush") << FramedCall([](F &c) { return c.triggerOnePush(); })
                                    << writeFrame("80 00 60 00 60", "80") << true;
    // Driving to the tele end sends the same frame as writeZoom(35), and driving wide sends 16 00,
    // or 22, the register value of step 1. A drive is thus a move to one end that writeZoomStop
    // can interrupt on its way.
    QTest::newRow("writeZoomTele") << FramedCall([](F &c) { return c.writeZoomTele(); })
                                   << writeFrame("10 00 08 00 09", "B0 04") << true;
    QTest::newRow("writeZoomWide") << FramedCall([](F &c) { return c.writeZoomWide(); })
                                   << writeFrame("10 00 08 00 09", "16 00") << true;
    QTest::newRow("writeWhiteBalance 3") << FramedCall([](F &c) { return c.writeWhiteBalance(3); })
                                         << QByteArray() << false;
}

void FramedDriverTest::writes()
{
    QFETCH(FramedCall, call);
    QFETCH(QByteArray, sent);
    QFETCH(bool, succeeds);
    FakeRig rig;
    QVERIFY(rig.open());
    QCOMPARE(call(*rig.driver), succeeds);
    // A refused call must leave the line untouched. An accepted one sends exactly one frame, with
    // no reading before or after it.
    if (sent.isEmpty()) {
        QVERIFY(rig.line.writes.isEmpty());
    } else {
        QCOMPARE(rig.line.writes.size(), 1);
        QCOMPARE(hexText(rig.line.writes[0]), hexText(sent));
    }
}

void FramedDriverTest::readings_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<int>("result");
    // Many rows sit next to the value where the result changes. A zoom of 23, one above step 1,
    // still reads as 1, while a gain of 0x0501, one above its step 1, already reads as 2. A failed
    // zoom or white balance reading sets the result to 0; a failed gain reading leaves the -1 it
    // was given.
    const struct { const char *reading; int value; bool succeeds; int result; } rows[] = {
        {"zoom", 22, true, 1}, {"zoom", 23, true, 1}, {"zoom", 92, true, 2}, {"zoom", 100, true, 2},
        {"zoom", 1200, true, 35}, {"zoom", 1201, false, 0}, {"zoom", 0, true, 1},
        {"gain", 0x0500, true, 1}, {"gain", 0x0501, true, 2}, {"gain", 0x2D28, true, 9},
        {"gain", 0x2D29, false, -1},
        {"shutter", 700, true, 1}, {"shutter", 124, true, 8}, {"shutter", 123, true, 9},
        {"shutter", 0, true, 9},
        {"iris", 749, true, 24}, {"iris", 750, true, 25},
        {"whiteBalance", 498, true, 0}, {"whiteBalance", 201, true, 1}, {"whiteBalance", 340, true, 2},
        {"whiteBalance", 499, false, 0},
        {"autoFocus", 0x11AF, true, 1}, {"autoFocus", 0x11AE, true, 0},
    };
    for (const auto &row : rows)
        QTest::addRow("%s %d", row.reading, row.value)
            << QString::fromLatin1(row.reading) << row.value << row.succeeds << row.result;
}

void FramedDriverTest::readings()
{
    QFETCH(QString, reading);
    QFETCH(int, value);
    QFETCH(bool, succeeds);
    QFETCH(int, result);
    static const QMap<QString, const char *> registers {
        {QStringLiteral("zoom"), "10 00 08 00 09"}, {QStringLiteral("gain"), "80 00 30 00 31"},
        {QStringLiteral("shutter"), "80 00 10 00 11"}, {QStringLiteral("iris"), "10 00 0C 00 0D"},
        {QStringLiteral("whiteBalance"), "80 00 62 00 67"}, {QStringLiteral("autoFocus"), "10 00 01 00 01"},
    };
    FakeRig rig;
    QVERIFY(rig.open());
    rig.setRegister(registers.value(reading), value);
    int out = -1; // a failure must leave it or set it as the table says
    bool on = false;
    bool ok = false;
    FramedCameraControl &driver = *rig.driver;
    if (reading == QLatin1String("zoom"))
        ok = driver.readZoom(out);
    else if (reading == QLatin1String("gain"))
        ok = driver.readGain(out);
    else if (reading == QLatin1String("shutter"))
        ok = driver.readShutter(out);
    else if (reading == QLatin1String("iris"))
        ok = driver.readIris(out);
    else if (reading == QLatin1String("whiteBalance"))
        ok = driver.readWhiteBalance(out);
    else {
        // Auto focus reads into a bool, which becomes 0 or 1 here to share the result column. The
        // table puts its threshold at 0x11AF: that value is on, 0x11AE is off.
        ok = driver.readAutoFocus(on);
        out = on ? 1 : 0;
    }
    QCOMPARE(ok, succeeds);
    QCOMPARE(out, result);
    QCOMPARE(rig.line.writes.size(), 1); // no bytes before the zoom reading
}

// Mode 5 is written as 37, but a reading knows it as 39. Reading after the write therefore
// succeeds and leaves the 4 put in beforehand, so a true result doesn't prove that the mode was
// set.
void FramedDriverTest::exposureModeFiveIsWrittenButNotReadBack()
{
    FakeRig rig;
    QVERIFY(rig.open());
    QVERIFY(rig.driver->writeExposureMode(5));
    QCOMPARE(hexText(rig.line.writes.last()), hexText(writeFrame("80 00 02 00 02", "37")));
    int mode = 4;
    QVERIFY(rig.driver->readExposureMode(mode));
    QCOMPARE(mode, 4);
    rig.setRegister("80 00 02 00 02", 0x39);
    QVERIFY(rig.driver->readExposureMode(mode));
    QCOMPARE(mode, 5);
    rig.setRegister("80 00 02 00 02", 0x41);
    QVERIFY(rig.driver->readExposureMode(mode));
    QCOMPARE(mode, 6);
}

void FramedDriverTest::whiteBalanceOfNoCamera()
{
    FakeRig rig;
    // One above 498, the highest white balance the readings table accepts. The probe sent on
    // opening then fails, and the port has to be given back.
    rig.setRegister("80 00 62 00 67", 499);
    // Zeroed after the rig is built, because the sweep in the constructor has used the line
    // already.
    rig.line.opens = rig.line.closes = 0;
    QVERIFY(!rig.driver->openPort(1));
    QCOMPARE(rig.line.openLinks, 0);
    QCOMPARE(rig.line.closes, 1);
    QCOMPARE(rig.line.writes.size(), 1); // the probe only, no session flag
    QVERIFY(!rig.driver->isConnected());
    // The failed opening has closed the link itself, so this call must not close it a second time.
    rig.driver->disconnect();
    QCOMPARE(rig.line.closes, 1);
}

void FramedDriverTest::openingSendsTheSessionFlagAndDisconnectEndsIt()
{
    FakeRig rig;
    rig.line.clear();
    QVERIFY(rig.driver->openPort(1));
    QCOMPARE(rig.line.writes.size(), 2);
    // The probe, a reading of the white balance register, comes before the session flag, so a port
    // without a camera is never told that a session begins. The flag is 00 on opening and 01 on
    // disconnecting, both written to 10 00 00 00 00.
    QCOMPARE(hexText(rig.line.writes[0]), hexText(frame("02 4A 00 05", "80 00 62 00 67")));
    QCOMPARE(hexText(rig.line.writes[1]), hexText(writeFrame("10 00 00 00 00", "00")));
    QVERIFY(rig.line.events.contains(QStringLiteral("configure 38400")));
    rig.line.clear();
    const int closes = rig.line.closes;
    rig.driver->disconnect();
    QCOMPARE(rig.line.writes.size(), 1);
    QCOMPARE(hexText(rig.line.writes[0]), hexText(writeFrame("10 00 00 00 00", "01")));
    QCOMPARE(rig.line.closes, closes + 1);
    // The second call finds nothing open: the counts of frames and closes must stay as they were.
    rig.driver->disconnect();
    QCOMPARE(rig.line.writes.size(), 1);
    QCOMPARE(rig.line.closes, closes + 1);
}

void FramedDriverTest::disconnectWithoutOpenSendsNothing()
{
    FakeRig rig;
    const int closes = rig.line.closes; // the sweep's own
    rig.driver->disconnect();
    rig.driver->disconnect();
    QVERIFY(rig.line.writes.isEmpty());
    QCOMPARE(rig.line.closes, closes);
    QCOMPARE(rig.line.openLinks, 0);
}

void FramedDriverTest::hostileRepliesFail_data()
{
    QTest::addColumn<QByteArray>("reply");
    // The good reply has 13 bytes: four of head, five of address, two of value (400 is 90 01), the
    // checksum at index 11 and the end byte at index 12. The rows that follow mostly damage one
    // part of it.
    const QByteArray good = ScriptedFramedCamera::readReply(hexBytes("10 00 0A 00 0B"), 400);
    // Even the longest of these, 10 bytes, ends after the first value byte.
    for (int length = 1; length <= 10; ++length)
        QTest::addRow("length %d", length) << good.left(length);
    QByteArray checksum = good;
    checksum[11] = char(checksum[11] + 1);
    QTest::newRow("wrong checksum") << checksum;
    QTest::newRow("no ETX") << good.left(12);
    QByteArray etx = good;
    etx[12] = 0x00;
    QTest::newRow("ETX replaced") << etx;
    QByteArray noStx = good;
    noStx[0] = 0x01;
    QTest::newRow("no STX") << noStx;
    QByteArray length = good;
    // Claims 9 bytes of address and value where 7 are present. The checksum is left as it was, so
    // it no longer matches either.
    length[3] = 0x09;
    QTest::newRow("length beyond the bytes") << length;
    // A well-formed frame with a correct checksum that holds the address and no value. It equals
    // the focus request byte for byte, so an echo of the request must not pass for a reply.
    QByteArray readLayout = ScriptedFramedCamera::withChecksum(hexBytes("02 4A 00 05 10 00 0A 00 0B"));
    QTest::newRow("no value bytes") << readLayout;
    // A second byte of 40 instead of 4A marks the busy frame. Its value bytes hold 400 and must
    // not be taken for the reading. Padded to 31 bytes and repeated 12 times, it gives 372 bytes
    // for each write, and the driver has to give up at some point.
    QByteArray busy = ScriptedFramedCamera::withChecksum(hexBytes("02 40 00 07 10 00 0A 00 0B 90 01"));
    busy = busy.leftJustified(31, '\0');
    QTest::newRow("endless 0x40") << busy.repeated(12);
    // The fixed seed gives the same noise in each run. Byte 1 is then set to 4A, so a check of
    // that byte alone lets the noise through and another check has to refuse it.
    std::mt19937 random(40);
    for (int sample = 0; sample < 4; ++sample) {
        QByteArray noise;
        for (int i = 0; i < 31; ++i)
            noise.append(char(random() & 0xFF));
        noise[1] = 0x4A;
        QTest::addRow("random %d", sample) << noise;
    }
}

void FramedDriverTest::hostileRepliesFail()
{
    QFETCH(QByteArray, reply);
    FakeRig rig;
    QVERIFY(rig.open());
    // A good reading comes first: it proves that the rig answers, and it gives the driver a value
    // of 300 that the failed readings below must not hand out.
    rig.setRegister("10 00 0A 00 0B", 300);
    int focus = 0;
    QVERIFY(rig.driver->readFocus(focus));
    QCOMPARE(focus, 300);

    rig.hostile = [&reply](const QByteArray &) { return reply; };
    QElapsedTimer clock;
    clock.start();
    focus = -1;
    QVERIFY(!rig.driver->readFocus(focus));
    QCOMPARE(focus, -1);
    int zoom = -1;
    // The failed reading may leave bytes of its reply on the line. They are dropped so that the
    // zoom reading meets the reply from its first byte.
    rig.line.input.clear();
    QVERIFY(!rig.driver->readZoom(zoom));
    // Unlike focus, a failed zoom reading sets its result to 0.
    QCOMPARE(zoom, 0);
    QVERIFY(clock.elapsed() < 5000);
}

void FramedDriverTest::oneBusyFrameThenTheReply()
{
    FakeRig rig;
    QVERIFY(rig.open());
    QByteArray busy = ScriptedFramedCamera::withChecksum(hexBytes("02 40 00 07 10 00 0A 00 0B 00 00"));
    busy = busy.leftJustified(31, '\0');
    // The real reply follows the padded busy frame in the same delivery. The driver has to pass
    // over the busy frame, whose value is 0, and still find the 220 behind it.
    rig.hostile = [&](const QByteArray &written) -> QByteArray { return busy + rig.camera.respond(written); };
    int focus = 0;
    QVERIFY(rig.driver->readFocus(focus));
    QCOMPARE(focus, 220);
}

void FramedDriverTest::writeAutoFocusRegisterAfterAFailedRead()
{
    FakeRig rig;
    QVERIFY(rig.open());
    // Silence makes the reading fail, and this write depends on a reading: nothing may be written
    // on the strength of a value that never came.
    rig.hostile = [](const QByteArray &) { return QByteArray(); };
    QVERIFY(!rig.driver->writeAutoFocusRegister(true));
    QCOMPARE(rig.line.writes.size(), 1); // the reading only
    rig.hostile = nullptr;
    rig.line.clear();
    QVERIFY(rig.driver->writeAutoFocusRegister(true));
    QCOMPARE(hexText(rig.line.writes.last()), hexText(writeFrame("10 00 01 00 01", "FF")));
    // 0x1234 lies above the 0x11AF threshold, so the register reads as on. The off frame then goes
    // to an address ending in 00, where the on frame above goes to one ending in 01.
    rig.setRegister("10 00 01 00 01", 0x1234);
    QVERIFY(rig.driver->writeAutoFocusRegister(false));
    QCOMPARE(hexText(rig.line.writes.last()), hexText(writeFrame("10 00 01 00 00", "00")));
}

void FramedDriverTest::simulatorAnswersOnlyAt38400()
{
    SimRig rig;
    QVERIFY2(rig.start(), qPrintable(rig.camera.errorString()));
    QVERIFY(rig.driver->openPort(7));
    int focus = 0;
    QVERIFY(rig.driver->readFocus(focus));
    QCOMPARE(focus, 220);
    QVERIFY(rig.framesIn().contains(hexBytes("02 4A 00 05 10 00 0A 00 0B 74 03")));
    // The closing session frame has to be out before the log is cleared, since the loop below
    // expects a note about 38400 on each entry.
    rig.driver->disconnect();

    // A VISCA packet at 9600 meets silence.
    rig.camera.clearLog();
    std::unique_ptr<ISerialLink> link = SerialAccess().makeLink();
    QVERIFY(link->open(rig.camera.devicePath()));
    SerialLineSettings slow;
    QVERIFY(link->configure(slow));
    SerialTimeouts timeouts;
    timeouts.readInterval = 50;
    timeouts.readConstant = 300;
    link->setTimeouts(timeouts);
    // The same bytes that got a reply at 38400 above, so the speed, left at the default of the
    // settings, is what makes the difference.
    const QByteArray probe = hexBytes("02 4A 00 05 10 00 0A 00 0B 74 03");
    QCOMPARE(link->write(reinterpret_cast<const unsigned char *>(probe.constData()), probe.size()), probe.size());
    unsigned char buffer[32] = {};
    QCOMPARE(link->read(buffer, 31), 0);
    // The simulator logs in its own time, so the entry may come after the read has timed out.
    QTRY_VERIFY(!rig.camera.log().isEmpty());
    for (const CameraSimulator::LogEntry &entry : rig.camera.log()) {
        QVERIFY(entry.fromClient);
        QVERIFY(entry.note.contains(QStringLiteral("38400")));
    }
}

void FramedDriverTest::simulatorAutoExposureSequences_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QList<QByteArray>>("frames");
    const QByteArray readAutoFocus = frame("02 4A 00 05", "10 00 01 00 01");
    // The order counts. On sets shutter, gain, iris (EE 02 is 750, step 25) and mode before auto
    // focus; off begins with auto focus and sets the shutter after gain and iris. In both, auto
    // focus is read before it is written, and 80 00 00 00 00 is written last: C0 for on, 00 for
    // off.
    QTest::newRow("on") << true
                        << QList<QByteArray> {writeFrame("80 00 10 00 11", "06 00"),
                                              writeFrame("80 00 30 00 31", "1E 23"),
                                              writeFrame("10 00 0C 00 0D", "EE 02"),
                                              writeFrame("80 00 02 00 02", "41"), readAutoFocus,
                                              writeFrame("10 00 01 00 01", "FF"),
                                              writeFrame("80 00 00 00 00", "C0")};
    QTest::newRow("off") << false
                         << QList<QByteArray> {readAutoFocus, writeFrame("10 00 01 00 01", "00"),
                                               writeFrame("80 00 30 00 31", "14 19"),
                                               writeFrame("10 00 0C 00 0D", "A4 01"),
                                               writeFrame("80 00 10 00 11", "06 00"),
                                               writeFrame("80 00 00 00 00", "00")};
}

void FramedDriverTest::simulatorAutoExposureSequences()
{
    QFETCH(bool, on);
    QFETCH(QList<QByteArray>, frames);
    SimRig rig;
    QVERIFY2(rig.start(), qPrintable(rig.camera.errorString()));
    QVERIFY(rig.driver->openPort(7));
    // Drops the probe and the session flag of the opening, because the whole list is compared, its
    // length included.
    rig.camera.clearLog();
    QVERIFY(rig.driver->setAutoExposure(on));
    QCOMPARE(rig.framesIn(), frames);
}

void FramedDriverTest::simulatorFaultsFailInTime_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("wrong checksum") << 0;
    QTest::newRow("missing ETX") << 1;
    QTest::newRow("endless 02 40") << 2;
    QTest::newRow("short replies") << 3;
    QTest::newRow("garbage before") << 4;
}

void FramedDriverTest::simulatorFaultsFailInTime()
{
    QFETCH(int, fault);
    SimRig rig;
    QVERIFY2(rig.start(), qPrintable(rig.camera.errorString()));
    QVERIFY(rig.driver->openPort(7));
    int focus = 0;
    QVERIFY(rig.driver->readFocus(focus));

    // The faults come after a good opening and a good reading, so a failure below is due to the
    // fault and not to the connection.
    CameraSimulator::Faults faults;
    faults.wrongChecksum = fault == 0;
    faults.missingEtx = fault == 1;
    faults.endlessBusy = fault == 2;
    faults.shortReplies = fault == 3;
    // Two stray bytes before an otherwise good reply are enough to fail it: the driver isn't
    // expected to search for the start byte.
    if (fault == 4)
        faults.garbage = hexBytes("FF 00");
    rig.camera.setFaults(faults);
    QElapsedTimer clock;
    clock.start();
    focus = -1;
    QVERIFY(!rig.driver->readFocus(focus));
    QCOMPARE(focus, -1);
    QVERIFY(clock.elapsed() < 5000);
}

void FramedDriverTest::simulatorZoomDrive()
{
    SimRig rig;
    // Slows the zoom enough for the stop to catch it on its way; a drive that had already reached
    // 1200 would fail the check below.
    rig.camera.setTravelTime(600);
    QVERIFY2(rig.start(), qPrintable(rig.camera.errorString()));
    QVERIFY(rig.driver->openPort(7));
    int step = 0;
    QVERIFY(rig.driver->readZoom(step));
    QCOMPARE(step, 1);
    QVERIFY(rig.driver->writeZoomTele());
    QTRY_VERIFY(rig.camera.zoomPosition() > 22);
    QVERIFY(rig.driver->writeZoomStop());
    const int stopped = rig.camera.zoomPosition();
    QVERIFY(stopped < 1200);
    QVERIFY(rig.driver->readZoom(step));
    QVERIFY(step >= 1 && step < 35);
    // A whole exchange has passed since the position was noted, so an unchanged value shows that
    // the drive has stopped.
    QCOMPARE(rig.camera.zoomPosition(), stopped);
    QVERIFY(rig.driver->writeZoom(20));
    QVERIFY(rig.driver->readZoom(step));
    QCOMPARE(step, 20);
}

// A main without a GUI is enough here. The include after it is needed because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(FramedDriverTest)
#include "tst_framed.moc"
