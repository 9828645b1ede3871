// The VISCA driver: the bytes of every operation with its pre-step and its refusals, the
// value encodings, the pending wait after memories, the opening and model codes,
// hostile replies (fake link), and real exchanges with the simulator over a pty.

#include "Camera/CameraControl.h"
#include "Platform/Serial/SerialDeviceMap.h"

#include "CameraSimulator.h"
#include "FakeSerialLink.h"
#include "ScriptedCamera.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <random>

using ControlSoftware::CameraControl;

namespace {

// The VISCA interface clear for the camera at address 1, kept as text: tests compare it with
// hexText output and turn it back into bytes with hexBytes where a responder has to recognise the
// packet. The FF ends a VISCA packet.
const char *const interfaceClear = "81 01 00 01 FF";

// One driver on the fake line, opened on COM1 as a camera of the given type.
struct FakeRig
{
    // Declared ahead of the driver so that it outlives it: members are destroyed in reverse order,
    // and the driver's destructor still writes to this line and closes its link.
    FakeSerialLine line;
    ScriptedCamera camera;
    // Takes the line's address because waits are noted in the line's event list, between the
    // writes, as "sleep 2000". That is how a test can check the order of a wait and a packet.
    std::shared_ptr<RecordingSleeper> sleeper = std::make_shared<RecordingSleeper>(&line);
    std::unique_ptr<CameraControl> driver;

    SerialAccess access()
    {
        SerialAccess serial;
        serial.linkFactory = line.factory();
        serial.sleeper = sleeper;
        return serial;
    }

    // Picks the model code and refine value that make the driver settle on cameraType. The number
    // indexes both nine-entry tables directly, so it must lie in 0 to 8; entry 0 is a filler. Type
    // 4, for example, is 070A with refine 1, the same pair that modelCodesGiveTypes checks.
    explicit FakeRig(int cameraType = 1)
    {
        static const int models[] = {0, 0x0467, 0x0700, 0x070A, 0x070A, 0x0467, 0x070A, 0x0467, 0x070A};
        static const int refines[] = {0, 0, 0, 0, 1, 2, 3, 4, 5};
        camera.modelId = models[cameraType];
        camera.refine = refines[cameraType];
        // Captures this, so a rig has to stay where it was built; a moved one would still answer
        // through the old object.
        line.responder = [this](const QByteArray &packet) { return camera.respond(packet); };
        driver = std::make_unique<CameraControl>(std::vector<int> {1}, access());
    }

    // Empties the logs after the opening, because openPort sends packets of its own; what a test
    // finds afterwards was sent by its own calls. The result is kept first, so a failed opening is
    // still reported.
    bool open()
    {
        const bool opened = driver->openPort(1);
        line.clear();
        sleeper->waits.clear();
        return opened;
    }

    QStringList writes() const
    {
        QStringList written;
        for (const QByteArray &bytes : line.writes)
            written << hexText(bytes);
        return written;
    }
};

// One operation of the table: what it sends on a camera of a type, and whether it succeeds.
struct Operation
{
    const char *name;
    int cameraType;
    std::function<bool(CameraControl &)> call;
    // The complete list of packets in order, so an extra or missing pre-step fails the row.
    // Together with succeeds it shows where a value is refused: a lone interface clear means after
    // the pre-step, an empty list means before any write.
    QStringList sent;
    bool succeeds;
};

// Lets a getter with an output argument fit the table's call signature. The reading is dropped,
// since these rows check packets and results; zoomReadings and stepValuesReadBack check values.
bool discard(bool (CameraControl::*inquiry)(int &), CameraControl &driver)
{
    int value = 0;
    return (driver.*inquiry)(value);
}

// The table is built once, on the first call, and returned by reference, so a row number written
// by addOperationRows finds the same entry when the test looks it up.
const std::vector<Operation> &operations()
{
    using C = CameraControl;
    const QString clear = QString::fromLatin1(interfaceClear);
    // Positions travel as four bytes with one hex digit each: zoom 25 is 1B7E and goes out as 01
    // 0B 07 0E. Steps are shifted first. Exposure adds 7, so -7 gives 00 and 7 gives 0E. Iris adds
    // 4 except at 0: 1 gives 05 and 13 gives 11 hex. Shutter goes out unshifted on type 1 (21 is
    // 15 hex), but type 4 adds 6, so 27 gives 21 hex. Limits depend on the type too: gain 16 is
    // refused on type 1 and accepted on type 2.
    static const std::vector<Operation> table {
        {"getZoomPosition", 1, [](C &c) { return discard(&C::getZoomPosition, c); }, {"81 09 04 47 FF"}, true},
        {"setZoomPosition 25", 1, [](C &c) { return c.setZoomPosition(25); }, {clear, "81 01 04 47 01 0B 07 0E FF"}, true},
        {"setZoomPosition 9", 1, [](C &c) { return c.setZoomPosition(9); }, {clear}, false},
        {"zoomTele", 1, [](C &c) { return c.zoomTele(); }, {"81 01 04 07 27 FF"}, true},
        {"zoomWide", 1, [](C &c) { return c.zoomWide(); }, {"81 01 04 07 37 FF"}, true},
        {"zoomStop", 1, [](C &c) { return c.zoomStop(); }, {"81 01 04 07 00 FF"}, true},
        {"getFocusPosition", 1, [](C &c) { return discard(&C::getFocusPosition, c); }, {clear, "81 09 04 48 FF"}, true},
        {"setFocusPosition F000", 1, [](C &c) { return c.setFocusPosition(0xF000); }, {"81 01 04 48 0F 00 00 00 FF"}, true},
        {"setFocusPosition F001", 1, [](C &c) { return c.setFocusPosition(0xF001); }, {}, false},
        {"getFocusMode", 1, [](C &c) { return discard(&C::getFocusMode, c); }, {clear, "81 09 04 38 FF"}, true},
        {"setFocusMode 0", 1, [](C &c) { return c.setFocusMode(0); }, {clear, "81 01 04 38 02 FF"}, true},
        {"setFocusMode 1", 1, [](C &c) { return c.setFocusMode(1); }, {clear, "81 01 04 38 03 FF"}, true},
        {"setFocusMode 2", 1, [](C &c) { return c.setFocusMode(2); }, {clear}, false},
        {"getAEMode", 1, [](C &c) { return discard(&C::getAEMode, c); }, {clear, "81 09 04 39 FF"}, true},
        {"setAEMode 2", 1, [](C &c) { return c.setAEMode(2); }, {clear, "81 01 04 39 0A FF"}, true},
        {"setAEMode 4", 1, [](C &c) { return c.setAEMode(4); }, {clear, "81 01 04 39 0D FF"}, true},
        {"setAEMode 5", 1, [](C &c) { return c.setAEMode(5); }, {clear}, false},
        {"setExposureCompensationOn 1", 1, [](C &c) { return c.setExposureCompensationOn(1); }, {clear, "81 01 04 3E 02 FF"}, true},
        {"setExposureCompensationOn 0", 1, [](C &c) { return c.setExposureCompensationOn(0); }, {clear, "81 01 04 3E 03 FF"}, true},
        {"setExposureCompensationOn 2", 1, [](C &c) { return c.setExposureCompensationOn(2); }, {clear}, false},
        {"getExposureCompensation", 1, [](C &c) { return discard(&C::getExposureCompensation, c); }, {clear, "81 09 04 4E FF"}, true},
        {"setExposureCompensation -7", 1, [](C &c) { return c.setExposureCompensation(-7); }, {clear, "81 01 04 4E 00 00 00 00 FF"}, true},
        {"setExposureCompensation 7", 1, [](C &c) { return c.setExposureCompensation(7); }, {clear, "81 01 04 4E 00 00 00 0E FF"}, true},
        {"setExposureCompensation 8", 1, [](C &c) { return c.setExposureCompensation(8); }, {clear}, false},
        {"getShutterPosition", 1, [](C &c) { return discard(&C::getShutterPosition, c); }, {clear, "81 09 04 4A FF"}, true},
        {"setShutterPosition 21", 1, [](C &c) { return c.setShutterPosition(21); }, {clear, "81 01 04 4A 00 00 01 05 FF"}, true},
        {"setShutterPosition 22", 1, [](C &c) { return c.setShutterPosition(22); }, {clear}, false},
        {"setShutterPosition 0 type 4", 4, [](C &c) { return c.setShutterPosition(0); }, {clear, "81 01 04 4A 00 00 00 06 FF"}, true},
        {"setShutterPosition 27 type 4", 4, [](C &c) { return c.setShutterPosition(27); }, {clear, "81 01 04 4A 00 00 02 01 FF"}, true},
        {"setShutterPosition 28 type 4", 4, [](C &c) { return c.setShutterPosition(28); }, {clear}, false},
        {"getIrisPosition", 1, [](C &c) { return discard(&C::getIrisPosition, c); }, {clear, "81 09 04 4B FF"}, true},
        {"setIrisPosition 0", 1, [](C &c) { return c.setIrisPosition(0); }, {clear, "81 01 04 4B 00 00 00 00 FF"}, true},
        {"setIrisPosition 1", 1, [](C &c) { return c.setIrisPosition(1); }, {clear, "81 01 04 4B 00 00 00 05 FF"}, true},
        {"setIrisPosition 13", 1, [](C &c) { return c.setIrisPosition(13); }, {clear, "81 01 04 4B 00 00 01 01 FF"}, true},
        {"setIrisPosition 14", 1, [](C &c) { return c.setIrisPosition(14); }, {clear}, false},
        {"setIrisPosition 21 type 4", 4, [](C &c) { return c.setIrisPosition(21); }, {clear, "81 01 04 4B 00 00 01 09 FF"}, true},
        {"getGainPosition", 1, [](C &c) { return discard(&C::getGainPosition, c); }, {clear, "81 09 04 4C FF"}, true},
        {"setGainPosition 0", 1, [](C &c) { return c.setGainPosition(0); }, {clear}, false},
        {"setGainPosition 0 type 2", 2, [](C &c) { return c.setGainPosition(0); }, {clear}, false},
        {"setGainPosition 0 type 4", 4, [](C &c) { return c.setGainPosition(0); }, {clear}, false},
        {"setGainPosition 15", 1, [](C &c) { return c.setGainPosition(15); }, {clear, "81 01 04 4C 00 00 00 0F FF"}, true},
        {"setGainPosition 16", 1, [](C &c) { return c.setGainPosition(16); }, {clear}, false},
        {"setGainPosition 16 type 2", 2, [](C &c) { return c.setGainPosition(16); }, {clear, "81 01 04 4C 00 00 01 00 FF"}, true},
        {"setGainPosition 17 type 4", 4, [](C &c) { return c.setGainPosition(17); }, {clear, "81 01 04 4C 00 00 01 01 FF"}, true},
        {"getWhiteBalanceMode", 1, [](C &c) { return discard(&C::getWhiteBalanceMode, c); }, {clear, "81 09 04 35 FF"}, true},
        {"setWhiteBalanceMode 3", 1, [](C &c) { return c.setWhiteBalanceMode(3); }, {clear, "81 01 04 35 03 FF"}, true},
        {"setWhiteBalanceMode 4", 1, [](C &c) { return c.setWhiteBalanceMode(4); }, {clear, "81 01 04 35 05 FF"}, true},
        {"setWhiteBalanceMode 5", 1, [](C &c) { return c.setWhiteBalanceMode(5); }, {clear}, false},
        {"onePushWhiteBalance", 1, [](C &c) { return c.onePushWhiteBalance(); }, {clear, "81 01 04 10 05 FF"}, true},
        {"getClarityLevel", 1, [](C &c) { return discard(&C::getClarityLevel, c); }, {"81 09 04 37 FF"}, true},
        {"setClarityLevel 1", 1, [](C &c) { return c.setClarityLevel(1); }, {"81 01 04 37 03 00 FF"}, true},
        {"setClarityLevel 3", 1, [](C &c) { return c.setClarityLevel(3); }, {"81 01 04 37 02 02 FF"}, true},
        {"getICRMode", 1, [](C &c) { return discard(&C::getICRMode, c); }, {"81 09 04 01 FF"}, true},
        {"setICRMode 1", 1, [](C &c) { return c.setICRMode(1); }, {"81 01 04 01 02 FF"}, true},
        {"setICRMode 0", 1, [](C &c) { return c.setICRMode(0); }, {"81 01 04 01 03 FF"}, true},
        {"setICRMode 2", 1, [](C &c) { return c.setICRMode(2); }, {}, false},
        {"getResolutionRegister", 1, [](C &c) { return discard(&C::getResolutionRegister, c); }, {clear, "81 09 04 24 72 FF"}, true},
        {"setResolutionRegister 4", 1, [](C &c) { return c.setResolutionRegister(4); }, {clear, "81 01 04 24 72 01 03 FF", "81 01 04 19 03 FF"}, true},
        {"setResolutionRegister 6", 1, [](C &c) { return c.setResolutionRegister(6); }, {clear}, false},
        {"setResolutionRegister 6 type 2", 2, [](C &c) { return c.setResolutionRegister(6); }, {clear, "81 01 04 24 72 01 0D FF", "81 01 04 19 03 FF"}, true},
        {"setHDMIRegister 1", 1, [](C &c) { return c.setHDMIRegister(1); }, {"81 01 04 24 60 00 01 FF"}, true},
        {"memorySet 3", 1, [](C &c) { return c.memorySet(3); }, {clear, "81 01 04 3F 01 03 FF"}, true},
        {"memorySet 16", 1, [](C &c) { return c.memorySet(16); }, {clear}, false},
        {"memoryRecall 15", 1, [](C &c) { return c.memoryRecall(15); }, {"81 01 04 3F 02 0F FF"}, true},
        {"memoryRecall 16", 1, [](C &c) { return c.memoryRecall(16); }, {}, false},
        {"initializeLens", 1, [](C &c) { return c.initializeLens(); }, {clear, "81 01 04 19 01 FF"}, true},
        {"inquirePower", 1, [](C &c) { return discard(&C::inquirePower, c); }, {"81 09 04 00 FF"}, true},
        {"sendCommand74 0", 1, [](C &c) { return c.sendCommand74(0); }, {clear, "81 01 04 74 3F FF"}, true},
        {"sendCommand74 1", 1, [](C &c) { return c.sendCommand74(1); }, {clear, "81 01 04 74 20 FF"}, true},
        {"sendCommand74 2", 1, [](C &c) { return c.sendCommand74(2); }, {clear}, false},
        {"clearInterface", 1, [](C &c) { return c.clearInterface(); }, {clear}, true},
        {"setAddress", 1, [](C &c) { return c.setAddress(); }, {"88 30 01 FF"}, true},
        {"refineCameraType", 1, [](C &c) { return c.refineCameraType(); }, {clear, "81 09 04 22 FF"}, true},
    };
    return table;
}

// The data column holds just the row number, since a QTest column needs a type known to Qt's
// meta-type system and Operation is not registered there. Both table-driven tests share these
// rows.
void addOperationRows()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(operations().size()); ++i)
        QTest::newRow(operations()[size_t(i)].name) << i;
}

} // namespace

class ViscaTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this after every row, also after a failed one. The simulator tests map port 3 to
    // a device that goes away with its rig, and the mapping would otherwise reach the next row.
    void cleanup() { SerialDeviceMap::clear(); }

    void operationPackets_data() { addOperationRows(); }
    void operationPackets();
    void silentCameraFailsEveryOperation_data() { addOperationRows(); }
    void silentCameraFailsEveryOperation();
    void zoomPositionsSent_data();
    void zoomPositionsSent();
    void zoomReadings_data();
    void zoomReadings();
    void stepValuesReadBack();
    void pendingWaitPrecedesOnlyTheNextReading();
    void failedWriteKeepsTheWaitPending();

    void openingByAddressAndVersion_data();
    void openingByAddressAndVersion();
    void modelCodesGiveTypes_data();
    void modelCodesGiveTypes();
    void destructorClearsAndCloses();

    void hostileRepliesFail_data();
    void hostileRepliesFail();
    void answersOfOtherSockets_data();
    void answersOfOtherSockets();
    void noInterfaceClearWhileACommandMayRun();

    void simulatorRoundTripForEveryModel_data();
    void simulatorRoundTripForEveryModel();
    void splitAndSlowRepliesStillRead();
    void silentSimulatorKeepsByteDeadlines();
    void endlessAcknowledgementsEndInTime();
    void noticeAtStartFailsTheOpening();
};

void ViscaTest::operationPackets()
{
    QFETCH(int, row);
    const Operation &operation = operations()[size_t(row)];
    FakeRig rig(operation.cameraType);
    QVERIFY(rig.open());
    // Checked before the call, because a driver that settled on another type would apply other
    // limits and shifts, and the packet comparison would mislead.
    QCOMPARE(rig.driver->cameraType(), operation.cameraType);
    QCOMPARE(operation.call(*rig.driver), operation.succeeds);
    QCOMPARE(rig.writes(), operation.sent);
}

// Uses the same rows with a line that goes quiet after the opening. Rows refused for their value
// fail anyway; for the others this pins that writing a packet is not a success by itself, not even
// for clearInterface and setAddress.
void ViscaTest::silentCameraFailsEveryOperation()
{
    QFETCH(int, row);
    const Operation &operation = operations()[size_t(row)];
    FakeRig rig(operation.cameraType);
    QVERIFY(rig.open());
    rig.line.responder = nullptr; // from now on nothing answers
    QVERIFY(!operation.call(*rig.driver));
}

// The scale starts at 10, sent as 0000, and reaches its top, 4000 hex, at 300. 305 and 310 are
// accepted but held at that top, while 311 is refused. An empty sent column marks a refusal, and
// the test derives the expected result from it.
void ViscaTest::zoomPositionsSent_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("sent");
    QTest::newRow("10") << 10 << "81 01 04 47 00 00 00 00 FF";
    QTest::newRow("15") << 15 << "81 01 04 47 00 0B 04 0F FF";
    QTest::newRow("25") << 25 << "81 01 04 47 01 0B 07 0E FF";
    QTest::newRow("300") << 300 << "81 01 04 47 04 00 00 00 FF";
    QTest::newRow("305") << 305 << "81 01 04 47 04 00 00 00 FF";
    QTest::newRow("310") << 310 << "81 01 04 47 04 00 00 00 FF";
    QTest::newRow("311") << 311 << QString();
}

void ViscaTest::zoomPositionsSent()
{
    QFETCH(int, zoom);
    QFETCH(QString, sent);
    FakeRig rig(1);
    QVERIFY(rig.open());
    QCOMPARE(rig.driver->setZoomPosition(zoom), !sent.isEmpty());
    const QList<QByteArray> writes = rig.line.writesWithoutClears();
    // Interface clears are left out of this list, so a refused value leaves it empty; that case is
    // handled first because last() must not be called on an empty list.
    QCOMPARE(writes.isEmpty() ? QString() : hexText(writes.last()), sent);
}

// The reverse conversion: the four bytes after 90 50 carry one hex digit each, so 01 06 0A 01 is
// 16A1 and reads as 20. A position just above the top, 4001, is read as 300 rather than refused.
void ViscaTest::zoomReadings_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("zoom");
    QTest::newRow("0x2000") << "90 50 02 00 00 00 FF" << 29;
    QTest::newRow("0x16A1") << "90 50 01 06 0A 01 FF" << 20;
    QTest::newRow("0x4000") << "90 50 04 00 00 00 FF" << 300;
    QTest::newRow("0x3FF0") << "90 50 03 0F 0F 00 FF" << 296;
    QTest::newRow("0x4001 reads as the top") << "90 50 04 00 00 01 FF" << 300;
}

void ViscaTest::zoomReadings()
{
    QFETCH(QString, reply);
    QFETCH(int, zoom);
    FakeRig rig(1);
    QVERIFY(rig.open());
    // Answers are keyed by the packet without its address byte and closing FF. Set after the
    // opening, this gives the reply to the zoom inquiry that follows.
    rig.camera.answers[hexBytes("09 04 47")] = hexBytes(qPrintable(reply));
    int read = -1;
    QVERIFY(rig.driver->getZoomPosition(read));
    QCOMPARE(read, zoom);
}

// Feeds raw replies to the getters and checks that they undo the shifts of the setters: iris byte
// 05 becomes step 1, the step whose setter sends 05.
void ViscaTest::stepValuesReadBack()
{
    FakeRig rig(1);
    QVERIFY(rig.open());
    rig.camera.answers[hexBytes("09 04 4B")] = hexBytes("90 50 00 00 00 05 FF");
    int iris = -1;
    QVERIFY(rig.driver->getIrisPosition(iris));
    QCOMPARE(iris, 1);

    // A second rig is needed because the shutter shift belongs to the type: on type 4 the byte 06
    // is step 0.
    FakeRig type4(4);
    QVERIFY(type4.open());
    type4.camera.answers[hexBytes("09 04 4A")] = hexBytes("90 50 00 00 00 06 FF");
    int shutter = -1;
    QVERIFY(type4.driver->getShutterPosition(shutter));
    QCOMPARE(shutter, 0);

    // Listed bytes map, others read as -1 and fail.
    rig.camera.answers[hexBytes("09 04 35")] = hexBytes("90 50 05 FF");
    int whiteBalance = -1;
    QVERIFY(rig.driver->getWhiteBalanceMode(whiteBalance));
    QCOMPARE(whiteBalance, 4);
    // The byte 07 maps to no mode, so the call fails, yet the raw 7 reaches the caller; getAEMode
    // below stores -1 for an unlisted byte. Callers have to go by the return value, not by the
    // number.
    rig.camera.answers[hexBytes("09 04 35")] = hexBytes("90 50 07 FF");
    QVERIFY(!rig.driver->getWhiteBalanceMode(whiteBalance));
    QCOMPARE(whiteBalance, 7);
    rig.camera.answers[hexBytes("09 04 39")] = hexBytes("90 50 01 FF");
    int aeMode = 0;
    QVERIFY(!rig.driver->getAEMode(aeMode));
    QCOMPARE(aeMode, -1);
    rig.camera.answers[hexBytes("09 04 37")] = hexBytes("90 50 02 02 FF");
    int clarity = 0;
    QVERIFY(rig.driver->getClarityLevel(clarity));
    QCOMPARE(clarity, 3);
    // 01 0D reads as 6 on this type 1 camera, although setResolutionRegister(6) is refused for
    // type 1: reading is not limited to what may be set.
    rig.camera.answers[hexBytes("09 04 24 72")] = hexBytes("90 50 01 0D FF");
    int resolution = 0;
    QVERIFY(rig.driver->getResolutionRegister(resolution));
    QCOMPARE(resolution, 6);
    int exposure = 0;
    QVERIFY(rig.driver->getExposureCompensation(exposure));
    QCOMPARE(exposure, 0);
}

// Checks waits and writes in one event list. The 2000 stands straight after the memory packet,
// because the wait is paid ahead of the next reply that is read, here the memory command's own.
// The gain inquiry that follows then runs without another wait.
void ViscaTest::pendingWaitPrecedesOnlyTheNextReading()
{
    FakeRig rig(1);
    QVERIFY(rig.open());
    QVERIFY(rig.driver->memorySet(3));
    int gain = 0;
    QVERIFY(rig.driver->getGainPosition(gain));
    QCOMPARE(rig.line.events, QStringList({"write 81 01 00 01 FF", "write 81 01 04 3F 01 03 FF",
                                           "sleep 2000", "write 81 01 00 01 FF", "write 81 09 04 4C FF"}));

    rig.line.clear();
    QVERIFY(rig.driver->memoryRecall(4));
    QVERIFY(rig.driver->zoomStop());
    QCOMPARE(rig.line.events, QStringList({"write 81 01 04 3F 02 04 FF", "sleep 2000", "write 81 01 04 07 00 FF"}));

    rig.line.clear();
    // 16 is outside the memory numbers, and it is refused before a wait is set up: nothing is
    // written, and zoomStop goes out without a sleep.
    QVERIFY(!rig.driver->memoryRecall(16));
    QVERIFY(rig.driver->zoomStop());
    QCOMPARE(rig.line.events, QStringList({"write 81 01 04 07 00 FF"}));
}

// A recall whose write fails has already set up its wait but reads no reply, so the 2000 is left
// for a later call. The sleep therefore shows up after the focus inquiry's packet. The failed
// write itself is not in the list.
void ViscaTest::failedWriteKeepsTheWaitPending()
{
    FakeRig rig(1);
    QVERIFY(rig.open());
    rig.line.writesFail = true;
    QVERIFY(!rig.driver->memoryRecall(2));
    rig.line.writesFail = false;
    int focus = 0;
    QVERIFY(rig.driver->getFocusPosition(focus));
    // The interface clear does not look at the wait; the focus inquiry pays it.
    QCOMPARE(rig.line.events, QStringList({"write 81 01 00 01 FF", "write 81 09 04 48 FF", "sleep 2000"}));
}

// 88 30 01 FF hands out addresses: each camera takes the number and passes it on raised by one, so
// 02 coming back means one camera, 01 none and 09 eight. VISCA allows seven on a chain, hence 09
// fails. The version reply has ten bytes, so the rows with nine and eleven are refused.
void ViscaTest::openingByAddressAndVersion_data()
{
    QTest::addColumn<QString>("addressReply");
    QTest::addColumn<QString>("versionReply");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("trace");
    QTest::newRow("one camera on the chain") << "88 30 02 FF" << "" << true << "";
    QTest::newRow("no camera on the chain") << "88 30 01 FF" << "" << false << "Cannot Set Address1";
    QTest::newRow("eight on the chain") << "88 30 09 FF" << "" << false << "Cannot Set Address1";
    QTest::newRow("address reply of 3 bytes") << "88 30 FF" << "" << false << "Cannot Set Address1";
    QTest::newRow("address reply from 90") << "90 30 02 FF" << "" << false << "Cannot Set Address1";
    QTest::newRow("version of 9 bytes") << "88 30 02 FF" << "90 50 00 20 04 67 00 01 FF" << false << "";
    QTest::newRow("version of 11 bytes") << "88 30 02 FF" << "90 50 00 20 04 67 00 01 02 03 FF" << false << "";
    QTest::newRow("version error") << "88 30 02 FF" << "90 60 02 FF" << false << "";
}

void ViscaTest::openingByAddressAndVersion()
{
    QFETCH(QString, addressReply);
    QFETCH(QString, versionReply);
    QFETCH(bool, opens);
    QFETCH(QString, trace);
    FakeRig rig(1);
    // Both replies are asked for inside openPort, so they are set first. The rig's own open() is
    // not used because it empties the log, and the last packet is checked below.
    rig.camera.addressReply = hexBytes(qPrintable(addressReply));
    rig.camera.versionReply = hexBytes(qPrintable(versionReply));
    // ignoreMessage also demands the message: the test fails if openPort does not print exactly
    // this text.
    if (!trace.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable("ControlSoftware::CameraControl::openPort " + trace));
    QCOMPARE(rig.driver->openPort(1), opens);
    // A failed opening has to close the link it opened, so that no link is left behind.
    QCOMPARE(rig.line.openLinks, opens ? 1 : 0);
    QCOMPARE(rig.driver->cameraType(), opens ? 1 : 0);
    if (opens) {
        QCOMPARE(rig.driver->cameraCount(), 1);
        QCOMPARE(rig.driver->cameraInfo().address, 1);
        // The packet of sendCommand74(0) is the last one of a successful opening.
        QCOMPARE(hexText(rig.line.writes.last()), QStringLiteral("81 01 04 74 3F FF"));
    }
}

// In these rows 0467, 0640 and 046F form one family, where refine 2 gives type 5, 4 gives type 7,
// and 0 or 9 gives type 1. 070A and 0709 form another, where 1, 3 and 5 give types 4, 6 and 8, and
// 0 or 2 gives type 3. Type 0 stands for an unknown code.
void ViscaTest::modelCodesGiveTypes_data()
{
    QTest::addColumn<int>("modelId");
    QTest::addColumn<int>("refine");
    QTest::addColumn<int>("type");
    QTest::newRow("0467 refine 0") << 0x0467 << 0 << 1;
    QTest::newRow("0700") << 0x0700 << 0 << 2;
    QTest::newRow("070A refine 0") << 0x070A << 0 << 3;
    QTest::newRow("070A refine 1") << 0x070A << 1 << 4;
    QTest::newRow("0467 refine 2") << 0x0467 << 2 << 5;
    QTest::newRow("070A refine 3") << 0x070A << 3 << 6;
    QTest::newRow("0467 refine 4") << 0x0467 << 4 << 7;
    QTest::newRow("070A refine 5") << 0x070A << 5 << 8;
    QTest::newRow("0640 refine 4") << 0x0640 << 4 << 7;
    QTest::newRow("046F refine 9") << 0x046F << 9 << 1;
    QTest::newRow("0709 refine 2") << 0x0709 << 2 << 3;
    QTest::newRow("unknown 1234") << 0x1234 << 0 << 0;
}

void ViscaTest::modelCodesGiveTypes()
{
    QFETCH(int, modelId);
    QFETCH(int, refine);
    QFETCH(int, type);
    FakeRig rig(1);
    rig.camera.modelId = modelId;
    rig.camera.refine = refine;
    // 4660 is 1234 hex: the unknown code is printed in decimal.
    if (type == 0)
        QTest::ignoreMessage(QtDebugMsg, "ControlSoftware::CameraControl::openPort No Camera  Found! 4660");
    QCOMPARE(rig.driver->openPort(1), type != 0);
    QCOMPARE(rig.driver->cameraType(), type);
    // Holds in the failing row too: the code that was read stays in cameraInfo() although the type
    // is 0 and the link is closed.
    QCOMPARE(rig.driver->cameraInfo().modelId, modelId);
    QCOMPARE(rig.line.openLinks, type != 0 ? 1 : 0);
}

// The rig's open() has emptied the log, so the one interface clear found here comes from the
// destructor.
void ViscaTest::destructorClearsAndCloses()
{
    FakeRig rig(1);
    QVERIFY(rig.open());
    rig.driver.reset();
    QCOMPARE(rig.writes(), QStringList({interfaceClear}));
    QCOMPARE(rig.line.openLinks, 0);

    // Never opened: nothing is sent, nothing closed twice.
    FakeRig unopened(1);
    unopened.line.clear();
    const int closes = unopened.line.closes;
    unopened.driver.reset();
    QVERIFY(unopened.line.writes.isEmpty());
    QCOMPARE(unopened.line.closes, closes);
}

// The fixed rows depart from the zoom answer, 90 50 with four one-digit bytes and FF, in kind,
// sender, length, digits or ending. Garbage ahead of a proper reply fails as well. The rows
// without FF and with 40 acknowledgements check that the driver stops reading at some point.
void ViscaTest::hostileRepliesFail_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("syntax error") << hexBytes("90 60 02 FF");
    QTest::newRow("acknowledged, not executable") << hexBytes("90 41 FF 90 61 41 FF");
    QTest::newRow("short") << hexBytes("90 50 00 00 FF");
    QTest::newRow("long") << hexBytes("90 50 00 00 00 00 00 FF");
    QTest::newRow("garbage first") << hexBytes("12 34 90 50 00 00 00 00 FF");
    QTest::newRow("wrong address byte") << hexBytes("A0 50 00 00 00 00 FF");
    QTest::newRow("address-set kind") << hexBytes("90 30 00 00 00 00 FF");
    QTest::newRow("no nibbles") << hexBytes("90 50 10 20 30 40 FF");
    QTest::newRow("33 bytes without FF") << QByteArray(33, char(0x50));
    QTest::newRow("endless acknowledgements") << hexBytes("90 41 FF").repeated(40);
    QTest::newRow("only FF") << hexBytes("FF FF FF");
    // A fixed seed and plain remainders instead of a distribution give the same bytes on each run,
    // since the output of std::mt19937 is laid down by the standard. Lengths run from 0 to 199.
    std::mt19937 random(7);
    for (int stream = 0; stream < 6; ++stream) {
        QByteArray bytes;
        const int length = int(random() % 200);
        for (int i = 0; i < length; ++i)
            bytes.append(char(random() % 256));
        QTest::newRow(qPrintable(QStringLiteral("random %1").arg(stream))) << bytes;
    }
}

void ViscaTest::hostileRepliesFail()
{
    QFETCH(QByteArray, reply);
    FakeRig rig(1);
    QVERIFY(rig.open());
    // The interface clear still gets a proper answer; otherwise calls that begin with one could
    // fail there, before the bad reply is tried. The lambda holds reply by reference, which works
    // because reply is declared before the rig and so outlives the driver's last write.
    rig.line.responder = [&](const QByteArray &packet) {
        return packet == hexBytes(interfaceClear) ? hexBytes("90 50 FF") : reply;
    };
    QElapsedTimer clock;
    clock.start();
    // A start value no reading would give: the checks after the calls show that a failed getter
    // leaves the caller's variable untouched.
    int zoom = -12345;
    QVERIFY(!rig.driver->getZoomPosition(zoom));
    QCOMPARE(zoom, -12345);
    int focus = -12345;
    QVERIFY(!rig.driver->getFocusPosition(focus));
    QCOMPARE(focus, -12345);
    int mode = -12345;
    QVERIFY(!rig.driver->getFocusMode(mode));
    QCOMPARE(mode, -12345);
    QVERIFY(!rig.driver->setZoomPosition(25));
    QVERIFY(clock.elapsed() < 5000);
}

// The low digit of the second byte is the socket: 41 acknowledges on socket 1, 51 completes there,
// 52 and 62 belong to socket 2. The command succeeds on 51 and fails on 61. stillRunning marks
// rows where the ACK arrived but neither followed; a refusal before the ACK leaves nothing
// running.
void ViscaTest::answersOfOtherSockets_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<bool>("stillRunning");
    QTest::newRow("own Completion") << hexBytes("90 41 FF 90 51 FF") << true << false;
    QTest::newRow("other socket's Completion first") << hexBytes("90 41 FF 90 52 FF 90 51 FF") << true << false;
    QTest::newRow("other socket's error first") << hexBytes("90 41 FF 90 62 04 FF 90 51 FF") << true << false;
    QTest::newRow("socket 0 after the ACK") << hexBytes("90 41 FF 90 50 FF 90 51 FF") << true << false;
    QTest::newRow("only the other socket") << hexBytes("90 41 FF 90 52 FF") << false << true;
    QTest::newRow("ACK alone") << hexBytes("90 41 FF") << false << true;
    QTest::newRow("not executable") << hexBytes("90 41 FF 90 61 41 FF") << false << false;
    QTest::newRow("refused before the ACK") << hexBytes("90 61 41 FF") << false << false;
}

// A command's answer is the Completion of the socket it was acknowledged on.
void ViscaTest::answersOfOtherSockets()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, succeeds);
    QFETCH(bool, stillRunning);
    FakeRig rig(1);
    QVERIFY(rig.open());
    rig.line.responder = [&](const QByteArray &packet) {
        return packet == hexBytes(interfaceClear) ? hexBytes("90 50 FF") : reply;
    };
    QCOMPARE(rig.driver->setZoomPosition(25), succeeds);
    QCOMPARE(rig.driver->commandMayBeRunning(), stillRunning);
}

// While a command of its own has no Completion yet, the driver sends no interface clear,
// which would cancel it; the late Completion, once read, lets it clear again.
void ViscaTest::noInterfaceClearWhileACommandMayRun()
{
    FakeRig rig(1);
    QVERIFY(rig.open());
    // The order of the cases matters: the zoom packet also starts with 01 04 and has to be caught
    // before the general case. It stays open on socket 1, while other commands are acknowledged
    // and completed on socket 2. mid(1, ...) skips the address byte.
    rig.line.responder = [&](const QByteArray &packet) {
        if (packet == hexBytes(interfaceClear))
            return hexBytes("90 50 FF");
        if (packet.mid(1, 3) == hexBytes("01 04 47"))
            return hexBytes("90 41 FF"); // acknowledged, still moving
        if (packet.mid(1, 2) == hexBytes("01 04"))
            return hexBytes("90 42 FF 90 52 FF");
        return rig.camera.respond(packet);
    };
    QVERIFY(!rig.driver->setZoomPosition(300));
    QVERIFY(rig.driver->commandMayBeRunning());
    rig.line.clear();
    // Normally setGainPosition starts with an interface clear; here its own packet has to be the
    // first one written.
    QVERIFY(rig.driver->setGainPosition(5));
    int zoom = 0;
    QVERIFY(rig.driver->getZoomPosition(zoom));
    QVERIFY(!rig.writes().contains(QString::fromLatin1(interfaceClear)));
    QCOMPARE(rig.writes().first(), QStringLiteral("81 01 04 4C 00 00 00 05 FF"));

    // The late bytes lie in the input before the next call, so setGainPosition has to read them
    // first: it finds socket 1 completed and sends its clear again.
    rig.line.clear();
    rig.line.input += hexBytes("90 51 FF"); // the zoom's Completion, late
    QVERIFY(rig.driver->setGainPosition(6));
    QVERIFY(!rig.driver->commandMayBeRunning());
    QCOMPARE(rig.writes(), QStringList({QString::fromLatin1(interfaceClear), "81 01 04 4C 00 00 00 06 FF"}));

    // The driver's end leaves a running move alone too.
    QVERIFY(!rig.driver->setZoomPosition(300));
    // Drops the packets of the zoom call, so the log shows the destructor alone; an idle driver
    // would send one clear there.
    rig.line.clear();
    rig.driver.reset();
    QVERIFY(rig.writes().isEmpty());
}

// --- against the simulator over a pty ------------------------------------------------------

namespace {

// Couples the driver with a simulator. The member order sets the order of the end: the driver goes
// first, while the simulator can still take its last packet, and the folder goes last.
struct SimulatedRig
{
    QTemporaryDir folder;
    CameraSimulator camera;
    std::unique_ptr<CameraControl> driver;

    // Timing is the business of the serial_camera_conformance suite: these move at once.
    explicit SimulatedRig(const QString &model) : camera(model, CameraSimulator::Motion::Fast)
    {
        if (camera.start(folder.filePath(QStringLiteral("com3"))))
            SerialDeviceMap::registerPort(3, camera.devicePath());
    }
    bool open()
    {
        // No SerialAccess is passed, so the driver uses its default links and waits, unlike in
        // FakeRig.
        driver = std::make_unique<CameraControl>(std::vector<int> {3});
        return driver->openPort(3);
    }
};

} // namespace

void ViscaTest::simulatorRoundTripForEveryModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("type");
    const QStringList models = CameraSimulator::viscaModels();
    // The position in the list gives the type, starting at 1, so viscaModels() has to keep the
    // models in the order of their types.
    for (int i = 0; i < models.size(); ++i)
        QTest::newRow(qPrintable(models[i])) << models[i] << i + 1;
}

void ViscaTest::simulatorRoundTripForEveryModel()
{
    QFETCH(QString, model);
    QFETCH(int, type);
    SimulatedRig rig(model);
    QVERIFY(rig.open());
    QCOMPARE(rig.driver->cameraType(), type);
    int zoom = 0;
    QVERIFY(rig.driver->getZoomPosition(zoom));
    QCOMPARE(zoom, 10);
    QVERIFY(rig.driver->setZoomPosition(25));
    QVERIFY(rig.driver->getZoomPosition(zoom));
    QCOMPARE(zoom, 25);
    // Mode 1 is manual focus and has to come first: the camera turns down a direct position while
    // auto focus is on, as the end of this test shows.
    QVERIFY(rig.driver->setFocusMode(1));
    // Four different hex digits, so swapped or lost ones would change the value read back.
    QVERIFY(rig.driver->setFocusPosition(0x1234));
    int focus = 0;
    QVERIFY(rig.driver->getFocusPosition(focus));
    QCOMPARE(focus, 0x1234);
    // Focus Direct while auto focus is on is refused, and the refusal is a failure.
    QVERIFY(rig.driver->setFocusMode(0));
    QVERIFY(!rig.driver->setFocusPosition(0x0100));
}

void ViscaTest::splitAndSlowRepliesStillRead()
{
    SimulatedRig rig(QStringLiteral("K70"));
    // Replies come one byte at a time, 15 ms apart, after 300 ms. A seven-byte zoom answer thus
    // takes about 300 + 6 * 15 = 390 ms, within the one-second wait that
    // silentSimulatorKeepsByteDeadlines measures. Set before open(), the faults also split the
    // replies of the opening.
    CameraSimulator::Faults faults;
    faults.chunkSize = 1;
    faults.chunkGapMs = 15;
    faults.latencyMs = 300;
    faults.motionMs = 400;
    rig.camera.setFaults(faults);
    QVERIFY(rig.open());
    QCOMPARE(rig.driver->cameraType(), 3);
    QVERIFY(rig.driver->setZoomPosition(255));
    int zoom = 0;
    QVERIFY(rig.driver->getZoomPosition(zoom));
    QCOMPARE(zoom, 255);
}

void ViscaTest::silentSimulatorKeepsByteDeadlines()
{
    SimulatedRig rig(QStringLiteral("P70"));
    QVERIFY(rig.open());
    CameraSimulator::Faults faults;
    faults.silent = true;
    rig.camera.setFaults(faults);

    // byteWaits is the number of one-second waits a call goes through before giving up. The zoom
    // inquiry waits once; the other two first wait for the answer to their interface clear and
    // then for their own.
    struct Case { const char *name; std::function<bool()> call; int byteWaits; };
    int value = -1;
    const Case cases[] = {
        {"getZoomPosition", [&] { return rig.driver->getZoomPosition(value); }, 1},
        {"setZoomPosition", [&] { return rig.driver->setZoomPosition(20); }, 2},
        {"getFocusPosition", [&] { return rig.driver->getFocusPosition(value); }, 2},
    };
    for (const Case &silent : cases) {
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(!silent.call(), silent.name);
        const qint64 elapsed = clock.elapsed();
        // Two waits must take 2000 to 2300 ms. The lower limit catches a call that gives up early,
        // the upper one a further wait or a retry.
        QVERIFY2(elapsed >= 1000 * silent.byteWaits && elapsed <= 1150 * silent.byteWaits,
                 qPrintable(QStringLiteral("%1 took %2 ms").arg(silent.name).arg(elapsed)));
    }
    QCOMPARE(value, -1);
}

// Bytes keep coming here, so a time limit for the next byte alone would not run out; the driver
// needs another bound. The command and the inquiry share the five seconds.
void ViscaTest::endlessAcknowledgementsEndInTime()
{
    SimulatedRig rig(QStringLiteral("P70"));
    QVERIFY(rig.open());
    CameraSimulator::Faults faults;
    faults.endlessAcks = true;
    rig.camera.setFaults(faults);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!rig.driver->zoomStop());
    int zoom = -1;
    QVERIFY(!rig.driver->getZoomPosition(zoom));
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(zoom, -1);
}

// The notice gets in the way of the address reply, so the opening fails. The second attempt calls
// openPort on the same driver, not rig.open(), which would build a new one; this shows that a
// failed opening leaves the driver usable.
void ViscaTest::noticeAtStartFailsTheOpening()
{
    SimulatedRig rig(QStringLiteral("P70"));
    CameraSimulator::Faults faults;
    faults.noticeAtStart = true;
    rig.camera.setFaults(faults);
    QTest::ignoreMessage(QtDebugMsg, "ControlSoftware::CameraControl::openPort Cannot Set Address1");
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!rig.open());
    QVERIFY(clock.elapsed() < 3000);
    // The camera is still there; the next attempt opens it.
    QVERIFY(rig.driver->openPort(3));
}

QTEST_GUILESS_MAIN(ViscaTest)
#include "tst_visca.moc"
