// The simulated camera against a bare termios client: line speed, framing, the address
// set, interface clears, sockets, cancels, errors, inquiries per model, state, memories,
// every fault, the log and stopping; and the motion of a real block camera: moves that
// take time in proportion to their distance, drives, one-push AF and standby.

#include "CameraSimulator.h"
#include "RawSerialClient.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads "81 09 FF" as the three bytes 0x81, 0x09 and 0xFF. The blanks are dropped first, so the
// tests can write packets in the spaced form that text() prints.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Inverse of hex(): upper case, one blank between bytes. Expected strings must be written exactly
// so, since replies are compared as text; empty input gives an empty string, which is how silence
// is compared.
QString text(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

} // namespace

// Each test talks to a fresh camera through a real serial path, so packets pass the simulator's
// line handling as well as its parser. In the VISCA-style replies the low nibble of the second
// byte is the socket: 41 and 51 are the ACK and the Completion of socket 1, 42 and 52 those of
// socket 2.
class CamsimTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and also around each data row,
    // so positions, modes, memories and faults do not carry over from one row to the next.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row and fetches its columns by name with QFETCH.
    void answersOnlyAt9600EightNOne_data();
    void answersOnlyAt9600EightNOne();
    void reassemblesSplitPackets();
    void overlongPacketGivesLengthErrorThenResyncs();
    void addressSetAndInterfaceClears();
    void commandsUseTwoSocketsForTheMotionTime();
    void cancelsAndInterfaceClearEndPendingCommands();
    void refusesUnknownPacketsAndBadParameters_data();
    void refusesUnknownPacketsAndBadParameters();
    void focusDirectNeedsManualFocus();
    void inquiryReplyLengths_data();
    void inquiryReplyLengths();
    void modelsAnswerTheirIdAndRefineByte_data();
    void modelsAnswerTheirIdAndRefineByte();
    void keepsValuesAndMemories();
    void latencyAndChunkedReplies();
    void silenceAfterPackets();
    void errorReplyForOneOpcode();
    void garbageShortRepliesAndNotice();
    void endlessAcknowledgements();
    void logsEveryPacketWithTime();
    void stopsWithinATenthOfASecond();
    void realisticMotionByDefault();
    void moveTimeInProportionToDistance();
    void zoomDrives_data();
    void zoomDrives();
    void focusDrivesAndOnePushAutoFocus();
    void interfaceClearStopsTheMotionOfItsCommands();
    void packetLengthLimit();
    void standbyRefusesMotion_data();
    void standbyRefusesMotion();
    void strayCompletionOfTheOtherSocket();

private:
    // Sends a packet and reads `messages` messages back.
    QByteArray exchange(const QByteArray &packet, int messages = 1, int timeoutMs = 1000);

    // Holds the device path and the log file. It is declared before the camera and so destroyed
    // after it; the directory outlives whatever the camera keeps in it.
    QTemporaryDir folder;
    std::unique_ptr<CameraSimulator> camera;
    RawSerialClient client;
};

void CamsimTest::init()
{
    // Protocol tests move at once; the motion tests set their own travel time.
    camera = std::make_unique<CameraSimulator>(QStringLiteral("P70"), CameraSimulator::Motion::Fast);
    // If the start fails, QVERIFY2 leaves init() with the camera's own error text and Qt Test does
    // not run the test function.
    QVERIFY2(camera->start(folder.filePath(QStringLiteral("com3"))), qPrintable(camera->errorString()));
    QVERIFY(client.open(camera->devicePath()));
}

void CamsimTest::cleanup()
{
    // Reverse order of init(): the client lets go of the port before the camera behind it is
    // destroyed.
    client.close();
    camera.reset();
}

// The count has to fit what the packet provokes: 1 for an inquiry or an outright refusal, 2 for a
// command with ACK and Completion. Tests of slow commands ask for the ACK alone and fetch the
// Completion later with client.readMessages().
QByteArray CamsimTest::exchange(const QByteArray &packet, int messages, int timeoutMs)
{
    client.send(packet);
    return client.readMessages(messages, timeoutMs);
}

void CamsimTest::answersOnlyAt9600EightNOne_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("twoStopBits");
    QTest::addColumn<bool>("answers");
    QTest::newRow("9600 8N1") << 9600 << false << true;
    QTest::newRow("4800") << 4800 << false << false;
    QTest::newRow("38400") << 38400 << false << false;
    QTest::newRow("9600 8N2") << 9600 << true << false;
}

void CamsimTest::answersOnlyAt9600EightNOne()
{
    QFETCH(int, speed);
    QFETCH(bool, twoStopBits);
    QFETCH(bool, answers);
    // Opens the port again with the settings of the row, in place of those init() used.
    QVERIFY(client.open(camera->devicePath(), speed, twoStopBits));
    client.send(hex("88 30 01 FF"));
    // An expected answer ends the wait as soon as it arrives. Silence can only be shown by
    // listening for the whole 300 ms.
    const QByteArray reply = answers ? client.readMessages(1, 1000) : client.readFor(300);
    QCOMPARE(text(reply), answers ? QStringLiteral("88 30 02 FF") : QString());
    // The log tells a packet that arrived and was dropped for its line settings from one that
    // never reached the camera.
    if (!answers)
        QVERIFY(camera->log().last().note.contains(QLatin1String("ignored")));
}

// One zoom inquiry, 81 09 04 47 FF, arrives in three writes. The camera must keep the unfinished
// bytes across the pauses and answer once, after the FF.
void CamsimTest::reassemblesSplitPackets()
{
    client.send(hex("81 09"));
    // The wait checks that nothing is answered early and also separates the writes, so they do not
    // reach the camera as one block.
    QVERIFY(client.readFor(60).isEmpty());
    client.send(hex("04"));
    QVERIFY(client.readFor(60).isEmpty());
    QCOMPARE(text(exchange(hex("47 FF"))), QStringLiteral("90 50 00 00 00 00 FF"));
}

void CamsimTest::overlongPacketGivesLengthErrorThenResyncs()
{
    QByteArray overlong = hex("81");
    // One header and 16 more bytes make 17 without an FF, one above the limit of 16. The error
    // therefore has to come before any terminator is seen.
    overlong += QByteArray(16, char(0x01));
    QCOMPARE(text(exchange(overlong)), QStringLiteral("90 60 01 FF"));
    // The rest of the broken packet up to its FF is skipped.
    client.send(hex("01 01 FF"));
    // The first message read must be the answer to this inquiry. A second error for the leftover
    // 01 01 FF would arrive ahead of it and fail the comparison.
    QCOMPARE(text(exchange(hex("81 09 04 38 FF"))), QStringLiteral("90 50 02 FF"));
}

// Packets with header 88 go to all devices and come back on the line: the address set with its
// number raised from 1 to 2, the clear unchanged. The clear addressed to 81 gets a Completion with
// socket 0 instead.
void CamsimTest::addressSetAndInterfaceClears()
{
    QCOMPARE(text(exchange(hex("88 30 01 FF"))), QStringLiteral("88 30 02 FF"));
    QCOMPARE(text(exchange(hex("88 01 00 01 FF"))), QStringLiteral("88 01 00 01 FF"));
    QCOMPARE(text(exchange(hex("81 01 00 01 FF"))), QStringLiteral("90 50 FF"));
    QVERIFY(client.readFor(100).isEmpty()); // no acknowledgement
}

void CamsimTest::commandsUseTwoSocketsForTheMotionTime()
{
    // Without a motion time the Completion follows at once and frees socket 1, which is why the
    // next command below is given socket 1 again.
    QCOMPARE(text(exchange(hex("81 01 04 47 00 00 00 01 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));

    CameraSimulator::Faults faults;
    // Long enough to keep the first two commands pending while the third is sent. A much shorter
    // time could free socket 1 early, and the third would get an ACK instead of the buffer-full
    // error 60 03.
    faults.motionMs = 400;
    camera->setFaults(faults);
    QCOMPARE(text(exchange(hex("81 01 04 47 00 00 01 00 FF"))), QStringLiteral("90 41 FF"));
    QCOMPARE(text(exchange(hex("81 01 04 47 00 00 02 00 FF"))), QStringLiteral("90 42 FF"));
    QCOMPARE(text(exchange(hex("81 01 04 47 00 00 03 00 FF"))), QStringLiteral("90 60 03 FF"));
    // Both accepted commands still complete, in the order they came; the refused third one leaves
    // no Completion behind.
    QCOMPARE(text(client.readMessages(2, 2000)), QStringLiteral("90 51 FF 90 52 FF"));
}

void CamsimTest::cancelsAndInterfaceClearEndPendingCommands()
{
    CameraSimulator::Faults faults;
    // Keeps a command pending well beyond the few exchanges below, so the cancel meets a running
    // command.
    faults.motionMs = 2000;
    camera->setFaults(faults);
    QCOMPARE(text(exchange(hex("81 01 04 47 00 00 01 00 FF"))), QStringLiteral("90 41 FF"));
    // 21 cancels socket 1 and 22 socket 2. Socket 1 is busy and ends with 04, cancelled; socket 2
    // has no command and gives 05, no such socket.
    QCOMPARE(text(exchange(hex("81 21 FF"))), QStringLiteral("90 61 04 FF"));
    QCOMPARE(text(exchange(hex("81 22 FF"))), QStringLiteral("90 62 05 FF"));

    // Being given socket 1 again shows that the cancel freed it.
    QCOMPARE(text(exchange(hex("81 01 04 47 00 00 01 00 FF"))), QStringLiteral("90 41 FF"));
    QCOMPARE(text(exchange(hex("81 01 00 01 FF"))), QStringLiteral("90 50 FF"));
    // The clear has emptied the sockets, so the cancel that worked above now finds nothing in
    // socket 1 and gets 05.
    QCOMPARE(text(exchange(hex("81 21 FF"))), QStringLiteral("90 61 05 FF"));
}

// Every row is a terminated packet of legal length, so the refusal must come from its content.
// Positions travel as one nibble per byte: 0x1B7E is sent as 01 0B 07 0E, and a byte of 10 in that
// place is not a nibble.
void CamsimTest::refusesUnknownPacketsAndBadParameters_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::newRow("unknown command") << hex("81 01 04 99 02 FF");
    QTest::newRow("unknown inquiry") << hex("81 09 04 99 FF");
    QTest::newRow("unknown category") << hex("81 05 04 47 FF");
    QTest::newRow("zoom byte above a nibble") << hex("81 01 04 47 00 10 00 00 FF");
    QTest::newRow("zoom too short") << hex("81 01 04 47 00 00 00 FF");
    QTest::newRow("focus mode 05") << hex("81 01 04 38 05 FF");
    QTest::newRow("AE mode 01") << hex("81 01 04 39 01 FF");
    QTest::newRow("exposure compensation 15") << hex("81 01 04 4E 00 00 00 0F FF");
    QTest::newRow("memory 16") << hex("81 01 04 3F 02 10 FF");
    QTest::newRow("white balance 06") << hex("81 01 04 35 06 FF");
}

void CamsimTest::refusesUnknownPacketsAndBadParameters()
{
    QFETCH(QByteArray, packet);
    // The first message back has to be the error itself. A command that was acknowledged before
    // being refused would show 90 41 FF here.
    QCOMPARE(text(exchange(packet)), QStringLiteral("90 60 02 FF"));
}

void CamsimTest::focusDirectNeedsManualFocus()
{
    QVERIFY(camera->autoFocus());
    // The packet is well formed, so it gets an ACK and a socket before the refusal. The error
    // therefore names socket 1 (61 41), unlike the 60 02 of a packet that cannot be read.
    QCOMPARE(text(exchange(hex("81 01 04 48 00 07 00 00 FF"), 2)), QStringLiteral("90 41 FF 90 61 41 FF"));
    // The refused command must leave the focus at its starting value, not move it and then report
    // an error.
    QCOMPARE(camera->focusPosition(), 0x0500);
    QCOMPARE(text(exchange(hex("81 01 04 38 03 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    QCOMPARE(text(exchange(hex("81 01 04 48 00 07 00 00 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    QCOMPARE(camera->focusPosition(), 0x0700);
}

// Lengths count the leading 90 50 and the final FF: 7 is four nibbles of a position or level, 5 is
// two data bytes, 4 is a single one, and the version reply carries seven.
void CamsimTest::inquiryReplyLengths_data()
{
    QTest::addColumn<QByteArray>("inquiry");
    QTest::addColumn<int>("length");
    QTest::newRow("zoom") << hex("81 09 04 47 FF") << 7;
    QTest::newRow("focus") << hex("81 09 04 48 FF") << 7;
    QTest::newRow("shutter") << hex("81 09 04 4A FF") << 7;
    QTest::newRow("iris") << hex("81 09 04 4B FF") << 7;
    QTest::newRow("gain") << hex("81 09 04 4C FF") << 7;
    QTest::newRow("exposure compensation") << hex("81 09 04 4E FF") << 7;
    QTest::newRow("focus mode") << hex("81 09 04 38 FF") << 4;
    QTest::newRow("AE mode") << hex("81 09 04 39 FF") << 4;
    QTest::newRow("white balance") << hex("81 09 04 35 FF") << 4;
    QTest::newRow("ICR") << hex("81 09 04 01 FF") << 4;
    QTest::newRow("power") << hex("81 09 04 00 FF") << 4;
    QTest::newRow("refine") << hex("81 09 04 22 FF") << 4;
    QTest::newRow("clarity") << hex("81 09 04 37 FF") << 5;
    QTest::newRow("resolution") << hex("81 09 04 24 72 FF") << 5;
    QTest::newRow("version") << hex("81 09 00 02 FF") << 10;
}

void CamsimTest::inquiryReplyLengths()
{
    QFETCH(QByteArray, inquiry);
    QFETCH(int, length);
    const QByteArray reply = exchange(inquiry);
    QCOMPARE(reply.size(), length);
    QCOMPARE(text(reply.left(2)), QStringLiteral("90 50"));
    QVERIFY(client.readFor(50).isEmpty()); // inquiries get no acknowledgement
}

// The fifth and sixth bytes of the version reply are the model id. P70, HLZ-P and HLZ-PX share 04
// 67, and K70, P75, HLZ-K and HLZ-KX share 07 0A, so only the refine byte tells those apart. K50
// has an id of its own and refuses the refine inquiry.
void CamsimTest::modelsAnswerTheirIdAndRefineByte_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("refine");
    QTest::newRow("P70") << "P70" << "90 50 00 20 04 67 00 01 02 FF" << "90 50 00 FF";
    QTest::newRow("K50") << "K50" << "90 50 00 20 07 00 00 01 02 FF" << "90 60 02 FF";
    QTest::newRow("K70") << "K70" << "90 50 00 20 07 0A 00 01 02 FF" << "90 50 00 FF";
    QTest::newRow("P75") << "P75" << "90 50 00 20 07 0A 00 01 02 FF" << "90 50 01 FF";
    QTest::newRow("HLZ-P") << "HLZ-P" << "90 50 00 20 04 67 00 01 02 FF" << "90 50 02 FF";
    QTest::newRow("HLZ-K") << "HLZ-K" << "90 50 00 20 07 0A 00 01 02 FF" << "90 50 03 FF";
    QTest::newRow("HLZ-PX") << "HLZ-PX" << "90 50 00 20 04 67 00 01 02 FF" << "90 50 04 FF";
    QTest::newRow("HLZ-KX") << "HLZ-KX" << "90 50 00 20 07 0A 00 01 02 FF" << "90 50 05 FF";
}

void CamsimTest::modelsAnswerTheirIdAndRefineByte()
{
    QFETCH(QString, model);
    QFETCH(QString, version);
    QFETCH(QString, refine);
    // The model is changed while the camera runs and the client is connected; the next inquiry
    // must already show it.
    QVERIFY(camera->setModel(model));
    QCOMPARE(text(exchange(hex("81 09 00 02 FF"))), version);
    QCOMPARE(text(exchange(hex("81 09 04 22 FF"))), refine);

    // Single values can be set over those of the model: 0x0640 is sent as 06 40. On the K50 row
    // the refine inquiry, refused just above, is answered once a byte has been set.
    camera->setModelId(0x0640);
    camera->setRefineByte(4);
    QCOMPARE(text(exchange(hex("81 09 00 02 FF"))), QStringLiteral("90 50 00 20 06 40 00 01 02 FF"));
    QCOMPARE(text(exchange(hex("81 09 04 22 FF"))), QStringLiteral("90 50 04 FF"));
}

void CamsimTest::keepsValuesAndMemories()
{
    struct Row { const char *set; const char *inquiry; const char *answer; };
    // The order matters: the second row selects manual focus, without which the focus position in
    // the third would be refused with 61 41. Each answer repeats the data bytes of its set
    // command.
    const Row rows[] = {
        {"81 01 04 47 01 0B 07 0E FF", "81 09 04 47 FF", "90 50 01 0B 07 0E FF"},
        {"81 01 04 38 03 FF", "81 09 04 38 FF", "90 50 03 FF"},
        {"81 01 04 48 0C 00 00 01 FF", "81 09 04 48 FF", "90 50 0C 00 00 01 FF"},
        {"81 01 04 39 0B FF", "81 09 04 39 FF", "90 50 0B FF"},
        {"81 01 04 3E 02 FF", "81 09 04 3E FF", "90 50 02 FF"},
        {"81 01 04 4E 00 00 00 0C FF", "81 09 04 4E FF", "90 50 00 00 00 0C FF"},
        {"81 01 04 4A 00 00 01 01 FF", "81 09 04 4A FF", "90 50 00 00 01 01 FF"},
        {"81 01 04 4B 00 00 00 09 FF", "81 09 04 4B FF", "90 50 00 00 00 09 FF"},
        {"81 01 04 4C 00 00 00 0F FF", "81 09 04 4C FF", "90 50 00 00 00 0F FF"},
        {"81 01 04 35 05 FF", "81 09 04 35 FF", "90 50 05 FF"},
        {"81 01 04 37 02 02 FF", "81 09 04 37 FF", "90 50 02 02 FF"},
        {"81 01 04 01 02 FF", "81 09 04 01 FF", "90 50 02 FF"},
        {"81 01 04 24 72 01 0D FF", "81 09 04 24 72 FF", "90 50 01 0D FF"},
    };
    for (const Row &row : rows) {
        QCOMPARE(text(exchange(hex(row.set), 2)), QStringLiteral("90 41 FF 90 51 FF"));
        QCOMPARE(text(exchange(hex(row.inquiry))), QString::fromLatin1(row.answer));
    }

    // Memory 3 keeps zoom and focus; recalling it brings them back.
    QCOMPARE(text(exchange(hex("81 01 04 3F 01 03 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    // Both values are moved away from what was stored, otherwise the recall could do nothing and
    // still pass. The focus move is accepted because the rows above left the camera in manual
    // focus.
    exchange(hex("81 01 04 47 00 00 00 00 FF"), 2);
    exchange(hex("81 01 04 48 00 00 00 00 FF"), 2);
    QCOMPARE(text(exchange(hex("81 01 04 3F 02 03 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    // The values are those of the first and third rows: 01 0B 07 0E is 0x1B7E and 0C 00 00 01 is
    // 0xC001.
    QCOMPARE(camera->zoomPosition(), 0x1B7E);
    QCOMPARE(camera->focusPosition(), 0xC001);
}

void CamsimTest::latencyAndChunkedReplies()
{
    CameraSimulator::Faults faults;
    faults.latencyMs = 150;
    camera->setFaults(faults);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(text(exchange(hex("81 09 04 47 FF"))), QStringLiteral("90 50 00 00 00 00 FF"));
    // Ten milliseconds below the set latency, to leave room for timer rounding.
    QVERIFY(clock.elapsed() >= 140);

    // Starts from default faults, so the latency does not add to the time measured for the pieces.
    faults = {};
    faults.chunkSize = 2;
    faults.chunkGapMs = 15;
    camera->setFaults(faults);
    // Only the pieces of the next reply may be counted below.
    camera->clearLog();
    clock.restart();
    QCOMPARE(text(exchange(hex("81 09 00 02 FF"))), QStringLiteral("90 50 00 20 04 67 00 01 02 FF"));
    QVERIFY(clock.elapsed() >= 4 * 15); // five pieces, four gaps
    int pieces = 0;
    // Each piece written is a log entry of its own. The ten bytes of the version reply in pieces
    // of two give five entries, besides the one for the received inquiry.
    for (const CameraSimulator::LogEntry &entry : camera->log()) {
        if (entry.fromClient)
            continue;
        ++pieces;
        QCOMPARE(entry.bytes.size(), 2);
    }
    QCOMPARE(pieces, 5);
}

void CamsimTest::silenceAfterPackets()
{
    CameraSimulator::Faults faults;
    // One packet is answered, then the camera goes quiet.
    faults.silentAfterPackets = 1;
    camera->setFaults(faults);
    QCOMPARE(text(exchange(hex("88 30 01 FF"))), QStringLiteral("88 30 02 FF"));
    client.send(hex("88 30 01 FF"));
    QVERIFY(client.readFor(200).isEmpty());
    // The unanswered packet is counted too: a silent camera still reads its line.
    QCOMPARE(camera->packetsReceived(), 2);

    faults.silentAfterPackets = -1;
    faults.silent = true;
    camera->setFaults(faults);
    client.send(hex("81 09 04 47 FF"));
    QVERIFY(client.readFor(200).isEmpty());
}

void CamsimTest::errorReplyForOneOpcode()
{
    CameraSimulator::Faults faults;
    // The pattern is the packet without its header and its FF. The focus inquiry below differs
    // only in its last opcode byte and must still get its normal answer, 0x0500.
    faults.errorFor = hex("09 04 47");
    camera->setFaults(faults);
    QCOMPARE(text(exchange(hex("81 09 04 47 FF"))), QStringLiteral("90 60 02 FF"));
    QCOMPARE(text(exchange(hex("81 09 04 48 FF"))), QStringLiteral("90 50 00 05 00 00 FF"));
}

void CamsimTest::garbageShortRepliesAndNotice()
{
    CameraSimulator::Faults faults;
    // The notice 90 38 FF comes ahead of the first reply, so two messages are read for one packet.
    faults.noticeAtStart = true;
    camera->setFaults(faults);
    QCOMPARE(text(exchange(hex("88 30 01 FF"), 2)), QStringLiteral("90 38 FF 88 30 02 FF"));
    QCOMPARE(text(exchange(hex("88 30 01 FF"))), QStringLiteral("88 30 02 FF")); // only once

    faults = {};
    // The two stray bytes have no FF of their own, so the client reads them and the reply as a
    // single message.
    faults.garbage = hex("12 34");
    camera->setFaults(faults);
    QCOMPARE(text(exchange(hex("81 09 04 38 FF"))), QStringLiteral("12 34 90 50 02 FF"));

    faults = {};
    // A short reply lacks one data byte but keeps its FF: six bytes for the zoom inquiry instead
    // of seven.
    faults.shortReplies = true;
    camera->setFaults(faults);
    QCOMPARE(text(exchange(hex("81 09 04 47 FF"))), QStringLiteral("90 50 00 00 00 FF"));
}

void CamsimTest::endlessAcknowledgements()
{
    CameraSimulator::Faults faults;
    faults.endlessAcks = true;
    camera->setFaults(faults);
    const QByteArray acks = exchange(hex("81 01 04 47 00 00 00 01 FF"), 8, 2000);
    // A slow reader may take more than eight in its last read; every one is an ACK.
    QVERIFY(acks.count(char(0xFF)) >= 8);
    // Repeating the ACK to the length received finds a foreign message as well as a cut one: 25
    // bytes would be compared with 8 ACKs, 24 bytes, and fail.
    QCOMPARE(acks, hex("90 41 FF").repeated(acks.size() / 3));
    camera->setFaults({});
    // Drains the ACKs sent before the fault was switched off; otherwise one of them could be taken
    // for the answer to the next inquiry.
    client.readFor(60);
    QCOMPARE(text(exchange(hex("81 09 04 38 FF"))), QStringLiteral("90 50 02 FF"));
}

void CamsimTest::logsEveryPacketWithTime()
{
    const QString logPath = folder.filePath(QStringLiteral("camsim.log"));
    camera->setLogFile(logPath);
    camera->clearLog();
    exchange(hex("81 09 04 47 FF"));
    const QVector<CameraSimulator::LogEntry> entries = camera->log();
    // The log was cleared just before, so the packet and its reply are the only entries, in that
    // order.
    QCOMPARE(entries.size(), 2);
    QVERIFY(entries[0].fromClient);
    QCOMPARE(text(entries[0].bytes), QStringLiteral("81 09 04 47 FF"));
    QVERIFY(!entries[1].fromClient);
    QVERIFY(entries[1].milliseconds >= entries[0].milliseconds);

    // The file is read while the camera is still running, so entries have to be on disk by then
    // and not only when the camera closes. In it, <- marks bytes from the client and -> bytes to
    // it.
    QFile file(logPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    QVERIFY2(written.contains(QLatin1String("<- 81 09 04 47 FF")), qPrintable(written));
    QVERIFY(written.contains(QLatin1String("-> 90 50 00 00 00 00 FF")));
}

void CamsimTest::stopsWithinATenthOfASecond()
{
    // The path is taken while the camera runs, to check afterwards that it is gone.
    const QString link = camera->devicePath();
    QElapsedTimer clock;
    clock.start();
    // The client still has the port open, so stopping must not wait for it to hang up. cleanup()
    // then destroys a camera that has already been stopped.
    camera->stop();
    QVERIFY(clock.elapsed() < 100);
    QVERIFY(!camera->isRunning());
    QVERIFY(!QFileInfo::exists(link));
}

void CamsimTest::realisticMotionByDefault()
{
    QCOMPARE(CameraSimulator().travelTime(), 3000);
    QCOMPARE(CameraSimulator(QStringLiteral("K70"), CameraSimulator::Motion::Fast).travelTime(), 0);
    // The travel time can be switched on a running camera, here from the Fast setting of init().
    camera->setMotion(CameraSimulator::Motion::Realistic);
    QCOMPARE(camera->travelTime(), CameraSimulator::realisticTravelMs);
}

// The Completion of a zoom or a recall comes when the lens arrives; on the way the
// inquiry reads where it is.
void CamsimTest::moveTimeInProportionToDistance()
{
    // The travel time is that of the whole range, 0 to 0x4000; shorter moves take their share of
    // it.
    camera->setTravelTime(1000);
    QElapsedTimer clock;
    clock.start();
    // Only the ACK is read here. The Completion stays outstanding until the lens arrives and is
    // fetched further down.
    QCOMPARE(text(exchange(hex("81 01 04 47 04 00 00 00 FF"))), QStringLiteral("90 41 FF"));
    // 0x0800 is an eighth of the range, passed after about 125 ms, which leaves most of the move
    // for the checks that follow.
    QTRY_VERIFY_WITH_TIMEOUT(camera->zoomPosition() > 0x0800, 1000);
    QVERIFY(camera->isMoving());
    // The four data bytes are read as one number without joining their nibbles, so 0x4000 appears
    // as 0x04000000. The order of positions is kept, which is enough for a check between the two
    // ends.
    const int between = exchange(hex("81 09 04 47 FF")).mid(2, 4).toHex().toInt(nullptr, 16);
    QVERIFY2(between > 0 && between < 0x04000000, qPrintable(QString::number(between, 16)));
    QCOMPARE(text(client.readMessages(1, 2000)), QStringLiteral("90 51 FF"));
    const qint64 whole = clock.elapsed();
    // The clock started before the command was sent, so the time includes the exchanges on the
    // way. The upper limit is wide to allow for a loaded machine.
    QVERIFY2(whole >= 950 && whole < 1400, qPrintable(QString::number(whole)));
    QVERIFY(!camera->isMoving());
    QCOMPARE(camera->zoomPosition(), 0x4000);

    // A quarter of the range, a quarter of the time; a memory recall the same.
    QCOMPARE(text(exchange(hex("81 01 04 3F 01 05 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    // From 0x4000 to 0x3000 is 0x1000, a quarter of the range and so about 250 ms. The store
    // before it is not timed.
    clock.restart();
    QCOMPARE(text(exchange(hex("81 01 04 47 03 00 00 00 FF"), 2, 2000)), QStringLiteral("90 41 FF 90 51 FF"));
    const qint64 quarter = clock.elapsed();
    QVERIFY2(quarter >= 200 && quarter < 600, qPrintable(QString::number(quarter)));
    clock.restart();
    // Memory 5 holds 0x4000, so the recall covers the same 0x1000 back.
    QCOMPARE(text(exchange(hex("81 01 04 3F 02 05 FF"), 2, 2000)), QStringLiteral("90 41 FF 90 51 FF"));
    const qint64 recall = clock.elapsed();
    QVERIFY2(recall >= 200 && recall < 600, qPrintable(QString::number(recall)));
    QCOMPARE(camera->zoomPosition(), 0x4000);
}

// In the drive byte the high nibble gives the direction, 2 for tele and 3 for wide, and the low
// one the speed, 0 to 7; 02 and 03 are the drives without a speed. The tele column is not used for
// refused rows.
void CamsimTest::zoomDrives_data()
{
    QTest::addColumn<QByteArray>("drive");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("tele");
    QTest::newRow("standard tele 02") << hex("81 01 04 07 02 FF") << true << true;
    QTest::newRow("standard wide 03") << hex("81 01 04 07 03 FF") << true << false;
    QTest::newRow("tele speed 0") << hex("81 01 04 07 20 FF") << true << true;
    QTest::newRow("tele speed 7") << hex("81 01 04 07 27 FF") << true << true;
    QTest::newRow("wide speed 7") << hex("81 01 04 07 37 FF") << true << false;
    QTest::newRow("tele speed 8") << hex("81 01 04 07 28 FF") << false << true;
    QTest::newRow("tele speed F") << hex("81 01 04 07 2F FF") << false << true;
    QTest::newRow("wide speed 8") << hex("81 01 04 07 38 FF") << false << false;
    QTest::newRow("drive 04") << hex("81 01 04 07 04 FF") << false << false;
}

// Drives complete at once and move on until the stop.
void CamsimTest::zoomDrives()
{
    QFETCH(QByteArray, drive);
    QFETCH(bool, accepted);
    QFETCH(bool, tele);
    camera->setTravelTime(1000);
    // The middle of the range leaves room to move in either direction.
    camera->setZoomPosition(0x2000);
    if (!accepted) {
        QCOMPARE(text(exchange(drive)), QStringLiteral("90 60 02 FF"));
        QVERIFY(!camera->isMoving());
        return;
    }
    QCOMPARE(text(exchange(drive, 2)), QStringLiteral("90 41 FF 90 51 FF"));
    // The Completion says only that the drive was accepted, so the motion itself is shown by
    // waiting for the position to leave 0x2000 on the right side.
    QTRY_VERIFY_WITH_TIMEOUT(tele ? camera->zoomPosition() > 0x2000 : camera->zoomPosition() < 0x2000, 2000);
    QVERIFY(camera->isMoving());
    QCOMPARE(text(exchange(hex("81 01 04 07 00 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    QVERIFY(!camera->isMoving());
    const int stopped = camera->zoomPosition();
    // At either end the lens would have stopped by itself; a position between them shows that the
    // stop command ended the motion.
    QVERIFY(stopped != 0 && stopped != 0x4000);
    // A drive that was only reported as stopped would change the position during this wait.
    QTest::qWait(100);
    QCOMPARE(camera->zoomPosition(), stopped);
}

void CamsimTest::focusDrivesAndOnePushAutoFocus()
{
    camera->setTravelTime(1000);
    // Drives need manual focus.
    QCOMPARE(text(exchange(hex("81 01 04 08 02 FF"), 2)), QStringLiteral("90 41 FF 90 61 41 FF"));
    QCOMPARE(text(exchange(hex("81 01 04 38 03 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    // Manual focus is on by now, so this refusal is for speed 8 alone and comes without an ACK.
    QCOMPARE(text(exchange(hex("81 01 04 08 38 FF"))), QStringLiteral("90 60 02 FF"));
    const int start = camera->focusPosition();
    QCOMPARE(text(exchange(hex("81 01 04 08 37 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF")); // near
    // Driving near raises the focus position.
    QTRY_VERIFY_WITH_TIMEOUT(camera->focusPosition() > start, 2000);
    QCOMPARE(text(exchange(hex("81 01 04 08 00 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    QVERIFY(!camera->isMoving());
    // The drives without a speed are checked for acceptance in both directions, each ended by a
    // stop.
    QCOMPARE(text(exchange(hex("81 01 04 08 03 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    QCOMPARE(text(exchange(hex("81 01 04 08 00 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    QCOMPARE(text(exchange(hex("81 01 04 08 02 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    QCOMPARE(text(exchange(hex("81 01 04 08 00 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));

    // One-push AF finds the sharp focus and completes when it is there.
    QCOMPARE(text(exchange(hex("81 01 04 48 0F 00 00 00 FF"), 2, 2000)), QStringLiteral("90 41 FF 90 51 FF"));
    // The focus was first sent to 0xF000, far from the sharp position 0x3000, so the search is
    // still under way when isMoving() is asked after the ACK.
    QCOMPARE(text(exchange(hex("81 01 04 18 01 FF"))), QStringLiteral("90 41 FF"));
    QVERIFY(camera->isMoving());
    QCOMPARE(text(client.readMessages(1, 2000)), QStringLiteral("90 51 FF"));
    QCOMPARE(camera->focusPosition(), 0x3000);
    QCOMPARE(text(exchange(hex("81 01 04 18 02 FF"))), QStringLiteral("90 60 02 FF"));
}

// The interface clear cancels the running move where the lens is.
void CamsimTest::interfaceClearStopsTheMotionOfItsCommands()
{
    camera->setTravelTime(1000);
    QCOMPARE(text(exchange(hex("81 01 04 47 04 00 00 00 FF"))), QStringLiteral("90 41 FF"));
    // Waits until the lens is really on its way, so that the clear interrupts a move instead of
    // preceding it.
    QTRY_VERIFY_WITH_TIMEOUT(camera->zoomPosition() > 0x0400, 1000);
    QCOMPARE(text(exchange(hex("81 01 00 01 FF"))), QStringLiteral("90 50 FF"));
    QVERIFY(!camera->isMoving());
    // Longer than the 1000 ms of a full travel: a Completion that had survived the clear would
    // arrive within this time.
    QVERIFY(client.readFor(1200).isEmpty()); // no Completion follows
    QVERIFY(camera->zoomPosition() < 0x4000);
}

// At most 16 bytes, header and terminator included.
void CamsimTest::packetLengthLimit()
{
    QByteArray sixteen = hex("81 01 04");
    // 3 + 12 + 1 = 16 bytes, just allowed. The packet is read to its end and refused for its
    // content, 02, not for its length, 01.
    sixteen += QByteArray(12, char(0x01));
    sixteen += hex("FF");
    QCOMPARE(sixteen.size(), 16);
    QCOMPARE(text(exchange(sixteen)), QStringLiteral("90 60 02 FF"));
    QByteArray seventeen = hex("81 01 04");
    // One byte more makes 17, and the last of them is the FF.
    seventeen += QByteArray(13, char(0x01));
    seventeen += hex("FF");
    QCOMPARE(text(exchange(seventeen)), QStringLiteral("90 60 01 FF"));
    // The FF that ended the long packet must also end the skipping. If the camera waited for
    // another one, it would swallow this inquiry.
    QCOMPARE(text(exchange(hex("81 09 04 47 FF"))), QStringLiteral("90 50 00 00 00 00 FF"));
}

// Each command runs twice, in standby and awake, so it must be one that succeeds on a camera in
// manual focus. Even the zoom stop is refused in standby.
void CamsimTest::standbyRefusesMotion_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("zoom direct") << hex("81 01 04 47 01 00 00 00 FF");
    QTest::newRow("zoom tele") << hex("81 01 04 07 27 FF");
    QTest::newRow("zoom stop") << hex("81 01 04 07 00 FF");
    QTest::newRow("focus drive") << hex("81 01 04 08 02 FF");
    QTest::newRow("one-push AF") << hex("81 01 04 18 01 FF");
    QTest::newRow("memory recall") << hex("81 01 04 3F 02 01 FF");
    QTest::newRow("lens initialisation") << hex("81 01 04 19 01 FF");
}

void CamsimTest::standbyRefusesMotion()
{
    QFETCH(QByteArray, command);
    // In auto focus the focus drive would be refused with the same 61 41, which would hide the
    // effect of standby and fail the last check of the test.
    QCOMPARE(text(exchange(hex("81 01 04 38 03 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    QCOMPARE(text(exchange(hex("81 01 04 00 03 FF"), 2)), QStringLiteral("90 41 FF 90 51 FF"));
    QVERIFY(camera->isStandby());
    QCOMPARE(text(exchange(command, 2)), QStringLiteral("90 41 FF 90 61 41 FF"));
    // Inquiries are still answered in standby; only the motion commands are refused.
    QCOMPARE(text(exchange(hex("81 09 04 00 FF"))), QStringLiteral("90 50 03 FF"));
    QCOMPARE(camera->zoomPosition(), 0);
    camera->setStandby(false);
    // The same bytes now complete, which shows that standby was the reason for the refusal.
    QCOMPARE(text(exchange(command, 2)), QStringLiteral("90 41 FF 90 51 FF"));
}

void CamsimTest::strayCompletionOfTheOtherSocket()
{
    CameraSimulator::Faults faults;
    faults.strayCompletions = true;
    camera->setFaults(faults);
    // Only socket 1 was given out, yet a Completion for socket 2 comes between its ACK and its own
    // Completion. A client that does not compare socket numbers would take the move as finished
    // too early.
    QCOMPARE(text(exchange(hex("81 01 04 47 01 00 00 00 FF"), 3)), QStringLiteral("90 41 FF 90 52 FF 90 51 FF"));
}

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(CamsimTest)
#include "tst_camsim.moc"
