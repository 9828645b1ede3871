/*
 * Drives a zoom camera over a serial line with short byte packets and translates between the
 * caller's steps and the camera's raw values. openPort must succeed first, because it fixes the
 * address and the camera type that the tables and ranges depend on. Setters go through command and
 * getters through inquiry; both send a packet, then let readReply pick the wanted reply out of
 * acknowledgements, late answers and errors. Two pieces of state link the calls: running records
 * commands that may not have finished, so that prepare does not cancel them, and unsettled makes
 * the next exchange drain stray bytes first.
 */
#include "Camera/CameraControl.h"

#include "Camera/SerialPort.h"

#include "App/Logger.h"
#include "Platform/Serial/ISerialLink.h"

#include <QByteArray>
#include <QDebug>

#include <array>
#include <chrono>

namespace ControlSoftware {

namespace {

using Byte = unsigned char;

constexpr int baudRate = 9600;
// A reply may be preceded by this many acknowledgements, and by this many late answers
// of earlier commands.
constexpr int maxAcknowledgements = 4;
constexpr int maxPassedOver = 8;
// Pause between sending a memory command and reading its reply; see waitIfPending.
constexpr int pendingWaitMs = 2000;

// Ends a packet in both directions. readMessage stops at it, so it cannot also serve as a data
// byte.
constexpr Byte terminator = 0xFF;
// The kind is the high half of the second reply byte and the socket the low half: 0x51 is a
// completion on socket 1.
constexpr int kindAcknowledge = 0x40;
constexpr int kindAddressSet = 0x30;
constexpr int kindCompletion = 0x50;
constexpr int kindError = 0x60;

// Value ranges shared by the camera types of one family.
struct Family
{
    // The maxima are the highest steps the setters accept; gain starts at 1, iris and shutter at
    // 0.
    int gainMax;
    int irisMax;
    int shutterMax;
    // Added to a step to get the raw shutter value: with offset 6, steps 0 to 27 travel as 6 to
    // 33.
    int shutterOffset;
};

// Returns null for a type outside 1 to 8, including the 0 of a camera not yet identified, so
// callers must test the result.
const Family *familyOf(int cameraType)
{
    static const Family familyA {15, 13, 21, 0};
    static const Family single {16, 13, 21, 0};
    static const Family familyB {17, 21, 27, 6};
    switch (cameraType) {
    case 1: case 5: case 7: return &familyA;
    case 2: return &single;
    case 3: case 4: case 6: case 8: return &familyB;
    default: return nullptr;
    }
}

// The 20-entry curve that types 3, 5, 6, 7 and 8 start with.
const std::vector<unsigned short> &sharedCurve()
{
    static const std::vector<unsigned short> curve {
        0x0000, 0x0DC1, 0x186C, 0x2015, 0x2594, 0x29B7, 0x2CFB, 0x2FB0, 0x320C, 0x342D,
        0x3608, 0x37AA, 0x391C, 0x3A66, 0x3B90, 0x3C9C, 0x3D91, 0x3E72, 0x3F40, 0x4000};
    return curve;
}

// Appends to a copy, which leaves the shared curve intact for the other types. The tail must go on
// rising, since zoomForPosition stops at the first entry above the position.
std::vector<unsigned short> sharedCurveThen(std::initializer_list<unsigned short> tail)
{
    std::vector<unsigned short> table = sharedCurve();
    table.insert(table.end(), tail);
    return table;
}

// Picks one half-byte: nibble(0x1B50, 8) is 0x0B. Sending a value one nibble per byte keeps it
// clear of the terminator.
Byte nibble(unsigned value, int shift)
{
    return Byte((value >> shift) & 0x0F);
}

// Gives the bytes as spaced upper-case pairs for the log, such as 90 51 FF.
QString hexText(const Byte *bytes, int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += QLatin1Char(' ');
        text += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

void trace(const char *message)
{
    qDebug() << "ControlSoftware::CameraControl::openPort" << message;
}

} // namespace

// Sweeps the given ports at the camera's baud rate; the connection to one of them is made later by
// openPort.
CameraControl::CameraControl(const std::vector<int> &ports, SerialAccess access)
    : link(access)
{
    SerialPort::sweepPorts(ports, baudRate, true, access);
}

// Clears the camera's interface before closing, but only when no command can still be running.
CameraControl::~CameraControl()
{
    // A move still running is left to finish: the interface clear would cancel it.
    if (commandMayBeRunning())
        collectQueuedReplies();
    // Asked again because the replies just collected, or a deadline passed meanwhile, may have
    // ended the last running command.
    if (!commandMayBeRunning()) {
        link.clearQueues();
        if (send({0x01, 0x00, 0x01}))
            readReply(Expect::Answer);
    }
    link.closeClearingQueues();
}

// Entry i is the raw lens position for zoom 10 * i + 10, zoom being counted in tenths, so 10 means
// 1x. An unknown type gives an empty table, which positionForZoom refuses.
std::vector<unsigned short> CameraControl::zoomTable(int cameraType)
{
    switch (cameraType) {
    case 1:
        return {0x0000, 0x16A1, 0x2063, 0x2628, 0x2A1D, 0x2D13, 0x2F6D, 0x3161, 0x330D, 0x3486,
                0x35D7, 0x3709, 0x3820, 0x3920, 0x3A0A, 0x3ADD, 0x3B9C, 0x3C46, 0x3CDC, 0x3D60,
                0x3DD4, 0x3E39, 0x3E90, 0x3EDC, 0x3F1E, 0x3F57, 0x3F8A, 0x3FB6, 0x3FDC, 0x4000};
    case 2:
        return {0x0000, 0x1B50, 0x27AE, 0x2F50, 0x34AA, 0x38C0, 0x3C60, 0x3EA9, 0x4340, 0x4940};
    case 3:
        return sharedCurveThen({0x4293, 0x4526, 0x47B9, 0x4A4C, 0x4CDF, 0x4F72, 0x5205, 0x5498,
                                0x572C, 0x59C0});
    case 4:
        return {0x0000, 0x0F00, 0x19E6, 0x21BA, 0x276D, 0x2B4C, 0x2EB3, 0x319A, 0x33BA, 0x3636,
                0x3849, 0x39C7, 0x3B46, 0x3BBE, 0x3D5C, 0x3E17, 0x3F4A, 0x3FF3, 0x43C7, 0x4670,
                0x4B20, 0x4CEF, 0x4F40, 0x50C9, 0x528E, 0x55E0, 0x571E, 0x58A5, 0x59CF, 0x5A22,
                0x5B7B, 0x5D2C, 0x5E30, 0x5FB9, 0x6000};
    case 5:
        return sharedCurveThen({0x4500, 0x4A00, 0x4F00, 0x5400, 0x5900, 0x5E80});
    case 6:
        return sharedCurveThen({0x4500, 0x4A00, 0x4F00, 0x5400, 0x5900, 0x5E00, 0x6300, 0x6800});
    case 7:
        return sharedCurveThen({0x4266, 0x44CC, 0x4732, 0x4998, 0x4BFE, 0x4E64, 0x50CA, 0x5330,
                                0x5596, 0x57FC, 0x5A62, 0x5CC8, 0x5F2E, 0x6194, 0x6400});
    case 8:
        return sharedCurveThen({0x4316, 0x462C, 0x4942, 0x4C58, 0x4F6E, 0x5284, 0x559A, 0x58B0,
                                0x5BC6, 0x5EDC, 0x61F2, 0x6508, 0x681E, 0x6B34, 0x6E40});
    default:
        return {};
    }
}

// Finds the first table entry at or above the position and interpolates in ten steps from the
// entry before it. For type 2, position 3495 lies between 0 and 6992: the step is 699, which gives
// 5 tenths and zoom 15.
int CameraControl::zoomForPosition(int cameraType, unsigned position)
{
    const std::vector<unsigned short> table = zoomTable(cameraType);
    const int entries = int(table.size());
    for (int i = 0; i < entries; ++i) {
        if (position == table[size_t(i)])
            return 10 * i + 10;
        // The i > 0 test keeps table[i - 1] within the table.
        if (position < table[size_t(i)] && i > 0) {
            const unsigned low = table[size_t(i - 1)];
            const unsigned step = (table[size_t(i)] - low) / 10;
            // Neighbouring entries less than 10 apart would make the step 0; the test avoids
            // dividing by it.
            unsigned tenths = step ? (position - low) / step : 0;
            if (tenths > 10)
                tenths /= 10;
            return 10 * (i - 1) + 10 + int(tenths);
        }
    }
    // Beyond the table the camera is at its top, not at 1x: reading 1x here would make
    // the next read-back drive the lens fully out.
    return 10 * entries;
}

// The inverse of zoomForPosition. For type 2, zoom 15 splits into whole 0 and 5 tenths, and 5 *
// 699 gives position 3495. A refused zoom leaves position untouched.
bool CameraControl::positionForZoom(int cameraType, int zoom, unsigned &position)
{
    const std::vector<unsigned short> table = zoomTable(cameraType);
    const int entries = int(table.size());
    // The range runs one whole step past the last entry: type 2 has 10 entries, so 100 to 110 are
    // accepted and all mean the top position.
    if (entries == 0 || zoom < 10 || zoom > 10 * entries + 10)
        return false;
    const int whole = (zoom - 10) / 10;
    const int tenths = (zoom - 10) % 10;
    // The last entry has no successor to interpolate towards, so anything from there on is clamped
    // to it.
    if (whole >= entries - 1) {
        position = table.back();
        return true;
    }
    const unsigned low = table[size_t(whole)];
    position = low + unsigned(tenths) * ((table[size_t(whole + 1)] - low) / 10);
    return true;
}

// --- packets and replies ---------------------------------------------------------------

bool CameraControl::send(std::initializer_list<Byte> command)
{
    // The header byte has room for addresses 0 to 7 only; a larger one would spill into its
    // neighbouring bits.
    if (link.sourceAddress > 7 || info.address > 7 || link.broadcast > 1)
        return false;
    std::array<Byte, CameraLink::replyCapacity> packet {};
    // The two extra bytes are the header and the terminator.
    if (command.size() + 2 > packet.size())
        return false;
    // Destination 8 addresses the whole chain. From source 0, camera 1 gets header 0x81 and a
    // broadcast 0x88.
    const int destination = link.broadcast == 1 ? 8 : info.address;
    packet[0] = Byte(0x80 + 16 * link.sourceAddress + destination);
    int length = 1;
    for (Byte byte : command)
        packet[size_t(length++)] = byte;
    packet[size_t(length++)] = terminator;
    return link.writePacket(packet.data(), length, CameraLink::WriteRule::ByteCount);
}

bool CameraControl::readMessage(int firstByteWaits)
{
    // Clearing first lets readReply tell silence from a broken message: after a partial read
    // reply[0] is set while replyLength is not, because the length is stored only once the
    // terminator arrives.
    link.clearReply();
    int length = 0;
    int waits = std::max(1, firstByteWaits);
    while (length < CameraLink::replyCapacity) {
        Byte byte = 0;
        const int count = link.read(&byte, 1);
        if (count < 0)
            return false;
        // Here firstByteWaits counts read time-outs: a camera may be silent while it moves, but a
        // gap inside a message ends the attempt.
        if (count == 0) {
            // Only the first byte may be waited for over several time-outs.
            if (length > 0 || --waits <= 0 || link.access().aborted())
                return false;
            continue;
        }
        link.reply[length++] = byte;
        if (byte == terminator) {
            link.replyLength = length;
            return true;
        }
    }
    return false; // no terminator within the buffer
}

// Slots 1 and 2 are the camera's sockets; slot 0 stands for a zoom drive, which goes on after its
// own completion.
void CameraControl::markRunning(int slot, int ms)
{
    running[size_t(slot)].on = true;
    // Twice the expected time is allowed, so that a slow command is not taken for finished and
    // then cancelled by an interface clear.
    running[size_t(slot)].until = Clock::now() + 2 * std::chrono::milliseconds(ms);
}

// Not a plain query: it also drops entries whose deadline has passed. Without that, one lost
// completion would keep prepare from ever clearing the interface again.
bool CameraControl::commandMayBeRunning()
{
    const auto now = Clock::now();
    bool any = false;
    for (Running &entry : running) {
        if (entry.on && now >= entry.until)
            entry.on = false; // its Completion was lost
        any = any || entry.on;
    }
    return any;
}

// Reads what has already arrived, or with quietMs above 0 waits that long for more, and uses it
// only to mark sockets as finished. An incomplete message left at the end is dropped.
void CameraControl::collectQueuedReplies(int quietMs)
{
    Byte queued[64];
    QByteArray message;
    // The limit of 16 reads, at most 1024 bytes, keeps a line that never falls quiet from holding
    // the caller here.
    for (int reads = 0; reads < 16; ++reads) {
        const int count = quietMs > 0 ? link.readFor(queued, int(sizeof queued), quietMs)
                                      : link.readQueued(queued, int(sizeof queued));
        if (count <= 0)
            break;
        for (int i = 0; i < count; ++i) {
            message.append(char(queued[i]));
            // A message may be split over two reads, so bytes gather until the terminator. The
            // size limit cuts off noise that has none.
            if (queued[i] != terminator && message.size() < CameraLink::replyCapacity)
                continue;
            // Messages under three bytes get kind 0 and so match nothing below.
            const int kind = message.size() >= 3 ? Byte(message[1]) & 0xF0 : 0;
            const int socket = message.size() >= 3 ? Byte(message[1]) & 0x0F : 0;
            // Completions and errors both end a command: 90 51 FF frees socket 1. Acknowledgements
            // are ignored, as the command behind them is still running.
            if (Byte(message[0]) == 0x90 && (kind == kindCompletion || kind == kindError) && socket >= 1
                && socket <= 2)
                running[size_t(socket)].on = false;
            message.clear();
        }
    }
}

// Drains the line after a broken or unexpected reply, so its remains are not read as the answer to
// the next packet.
void CameraControl::settleLine()
{
    if (!unsettled)
        return;
    unsettled = false;
    collectQueuedReplies(50);
}

// Chooses how long a command may take after its acknowledgement, from its third byte and for some
// codes the fourth. Zoom and focus moves and the lens initialisation get motionMs, a memory recall
// presetMs and the rest settingMs.
int CameraControl::completionTimeoutFor(std::initializer_list<Byte> bytes) const
{
    const Byte *b = bytes.begin();
    if (bytes.size() < 3 || b[0] != 0x01 || b[1] != 0x04)
        return limits.settingMs;
    // The fourth byte separates commands that share a code: 0x3F with 0x02 recalls a memory, while
    // with 0x01 it stores one and counts as a setting.
    const Byte argument = bytes.size() > 3 ? b[3] : 0;
    switch (b[2]) {
    case 0x07: case 0x08: case 0x47: case 0x48:
        return limits.motionMs;
    case 0x18:
        return argument == 0x01 ? limits.motionMs : limits.settingMs;
    case 0x19:
        return argument == 0x01 ? limits.motionMs : limits.settingMs;
    case 0x3F:
        return argument == 0x02 ? limits.presetMs : limits.settingMs;
    default:
        return limits.settingMs;
    }
}

// Reads messages until one belongs to the request just sent, then checks it. The accepted reply
// stays in link for the caller to decode. False covers a time-out, a camera error, a malformed
// reply and too many unrelated messages.
bool CameraControl::readReply(Expect expect, int completionMs)
{
    int acknowledgements = 0;
    int passedOver = 0;
    int socket = -1;
    int waits = 1; // an ACK or an answer comes within one read time-out
    for (;;) {
        if (!readMessage(waits)) {
            // A time-out with nothing read leaves the line as it was.
            if (link.replyLength > 0 || link.reply[0] != 0)
                unsettled = true;
            return false; // an acknowledged command stays marked as running
        }
        link.replyType = link.reply[1] & 0xF0;
        const int replySocket = link.reply[1] & 0x0F;
        if (link.replyType == kindAcknowledge) {
            if (++acknowledgements > maxAcknowledgements) {
                Logger::getInstance().Log(QStringLiteral("The camera acknowledges without answering"),
                                          "ControlSoftware::CameraControl::readReply", __LINE__);
                return false;
            }
            // Only a command's first acknowledgement with a valid socket claims that socket. From
            // then on the completion must arrive on the same one.
            if (expect == Expect::Command && socket < 0 && replySocket >= 1 && replySocket <= 2) {
                socket = replySocket;
                markRunning(socket, completionMs);
                const int byteWait = std::max(1, link.byteWaitMs());
                // Rounds up to whole read time-outs: 1000 ms with a byte wait of 300 ms gives 4
                // waits.
                waits = std::max(1, (completionMs + byteWait - 1) / byteWait);
            }
            continue;
        }
        // The late Completion or error of an earlier command, on a socket that is not
        // this one: an inquiry's answer and an interface clear's come on socket 0, a
        // command's on the socket it was acknowledged on.
        const bool answerKind = link.replyType == kindCompletion || link.replyType == kindError;
        const bool commandSocket = replySocket >= 1 && replySocket <= 2;
        bool passOver = false;
        if (expect != Expect::AddressSet && link.reply[0] == 0x90 && answerKind) {
            // An inquiry's answer comes on socket 0, so anything on socket 1 or 2 must belong to
            // an earlier command.
            if (expect == Expect::Answer)
                passOver = commandSocket;
            else if (socket > 0)
                passOver = replySocket != socket;
            else // before the ACK, only a socket known to be busy is another command's
                passOver = commandSocket && running[size_t(replySocket)].on;
        }
        if (passOver) {
            // The message is not ours, but it does prove that the earlier command has ended.
            if (commandSocket)
                running[size_t(replySocket)].on = false;
            if (++passedOver > maxPassedOver)
                return false;
            qDebug() << "ControlSoftware::CameraControl::readReply passed over" << hexText(link.reply, link.replyLength);
            continue;
        }
        break;
    }
    // Completion and error alike free the socket, so this comes before the error check.
    if (socket > 0)
        running[size_t(socket)].on = false;
    // The shortest valid reply is header, kind byte and terminator.
    if (link.replyLength < 3) {
        unsettled = true;
        return false;
    }
    // An error reply is well formed, so the line stays settled and the next packet needs no
    // draining.
    if (link.replyType == kindError) {
        Logger::getInstance().Log(QStringLiteral("The camera answered with error %1 (%2)")
                                      .arg(link.reply[2], 2, 16, QLatin1Char('0'))
                                      .arg(hexText(link.reply, link.replyLength)),
                                  "ControlSoftware::CameraControl::readReply", __LINE__);
        return false;
    }
    const bool addressSet = expect == Expect::AddressSet;
    // An address reply is a broadcast with header 0x88; other replies come from camera 1 with
    // header 0x90.
    if (link.reply[0] != (addressSet ? 0x88 : 0x90)
        || link.replyType != (addressSet ? kindAddressSet : kindCompletion)) {
        unsettled = true;
        return false;
    }
    return true;
}

// Gets the line ready before a request. Purge only empties the queues, while InterfaceClear also
// makes the camera drop its pending commands, which is why neither happens while one may still be
// running.
void CameraControl::prepare(Before before)
{
    settleLine();
    if (before == Before::None)
        return;
    // Queued bytes may hold the Completion of a command still marked as running: read
    // them instead of discarding them, and cancel nothing that may still run.
    if (commandMayBeRunning()) {
        collectQueuedReplies();
        if (commandMayBeRunning())
            return;
    }
    link.clearQueues();
    // The result is ignored: if the clear fails, the request that follows reports its own failure.
    if (before == Before::InterfaceClear && send({0x01, 0x00, 0x01}))
        readReply(Expect::Answer);
}

// Runs between sending and reading, so the pause falls after the command that asked for it. If
// that send fails, the flag stays set for the next exchange.
void CameraControl::waitIfPending()
{
    if (!pendingWait)
        return;
    link.access().wait(pendingWaitMs);
    pendingWait = false;
}

// Sends a command and blocks until it completes. False does not prove the camera ignored it: after
// a time-out it may still be carrying it out.
bool CameraControl::command(std::initializer_list<Byte> bytes)
{
    settleLine();
    if (!send(bytes))
        return false;
    waitIfPending();
    // A command's completion is the three bytes 90 5y FF.
    if (!readReply(Expect::Command, completionTimeoutFor(bytes)))
        return false;
    // A completion of another length means the replies are out of step, so the next exchange
    // drains the line first.
    unsettled = link.replyLength != 3;
    return !unsettled;
}

// The expected length counts header, kind byte and terminator: 4 for one data byte, 7 for a
// four-nibble value. Callers may decode the reply only after true.
bool CameraControl::inquiry(std::initializer_list<Byte> bytes, int replyLength)
{
    settleLine();
    if (!send(bytes))
        return false;
    waitIfPending();
    if (!readReply(Expect::Answer))
        return false;
    unsettled = link.replyLength != replyLength;
    return !unsettled;
}

// Joins four nibbles, highest first: 01 0B 05 00 gives 4096 + 2816 + 80 = 6992, or 0x1B50.
int CameraControl::nibbleValue() const
{
    return 4096 * byteAt(2) + 256 * byteAt(3) + 16 * byteAt(4) + byteAt(5);
}

namespace {
// A four-nibble value whose bytes are no nibbles is no value.
bool nibblesValid(const CameraLink &link)
{
    // Bytes 2 to 5 are the ones nibbleValue adds up; a larger byte there would carry into the next
    // digit.
    for (int i = 2; i < 6; ++i)
        if (link.reply[i] > 0x0F)
            return false;
    return true;
}
} // namespace

// --- opening ---------------------------------------------------------------------------

bool CameraControl::openPort(int portNumber)
{
    // Makes reopening possible: the old connection is closed before its type, identity and running
    // commands are forgotten.
    if (link.isOpen())
        link.closeClearingQueues();
    port = portNumber;
    type = 0;
    info = CameraInfo();
    running = {};
    if (!link.open(portNumber, baudRate)) {
        trace("Cannot Open Serial Connection");
        return false;
    }
    // The address is set twice, and both rounds must succeed before the camera is addressed
    // directly.
    if (!setAddress()) {
        trace("Cannot Set Address1");
        link.closeClearingQueues();
        return false;
    }
    if (!setAddress()) {
        trace("Cannot Set Address2");
        link.closeClearingQueues();
        return false;
    }
    // From here on send addresses camera 1 in the chain, and readReply expects its header 0x90.
    info.address = 1;
    if (!clearInterface()) {
        link.closeClearingQueues();
        return false;
    }

    const Byte version[] = {0x81, 0x09, 0x00, 0x02, terminator};
    // Written directly with a fixed header for camera 1, so the checks in send do not apply and
    // the byte count is tested here.
    const int written = link.handle->write(version, int(sizeof version));
    if (written < int(sizeof version) || !readReply(Expect::Answer) || link.replyLength != 10) {
        link.closeClearingQueues();
        return false;
    }
    // Each identity value is two full bytes, high byte first, unlike the nibbles of the settings.
    info.vendorId = 256 * byteAt(2) + byteAt(3);
    info.modelId = 256 * byteAt(4) + byteAt(5);
    info.romVersion = 256 * byteAt(6) + byteAt(7);
    info.socketNumber = byteAt(8);

    // The model gives a first type of 1, 2 or 3. An unlisted model closes the port again, so a
    // successful open always leaves a known type.
    switch (info.modelId) {
    case 0x0700:
        type = 2;
        break;
    case 0x0467: case 0x0640: case 0x046F:
        type = 1;
        // The result is ignored: if the refinement fails, the camera keeps the broader type 1.
        refineCameraType();
        break;
    case 0x070A: case 0x0709:
        type = 3;
        refineCameraType();
        break;
    default:
        qDebug() << "ControlSoftware::CameraControl::openPort" << "No Camera  Found!"
                 << unsigned(info.modelId);
        type = 0;
        link.closeClearingQueues();
        return false;
    }
    // A failure here does not undo the opening.
    sendCommand74(0);
    return true;
}

bool CameraControl::closePort()
{
    return link.closeClearingQueues();
}

// Numbers the cameras on the chain by broadcast and derives their count from the reply.
bool CameraControl::setAddress()
{
    const int previous = link.broadcast;
    link.broadcast = 1;
    const bool sent = send({0x30, 0x01});
    // Restored before the send is even checked, so that a failure cannot leave later packets going
    // out as broadcasts.
    link.broadcast = previous;
    if (!sent || !readReply(Expect::AddressSet))
        return false;
    if (link.replyLength % 4 != 0)
        return false;
    // The byte before the terminator is one more than the number of cameras: 88 30 02 FF means
    // one.
    chainCount = link.reply[link.replyLength - 2] - 1;
    return chainCount >= 1 && chainCount <= 7;
}

// Unlike prepare, this reports whether the clear worked; openPort gives up if it did not.
bool CameraControl::clearInterface()
{
    prepare(Before::Purge);
    if (commandMayBeRunning())
        return false; // it would cancel a command of ours
    return send({0x01, 0x00, 0x01}) && readReply(Expect::Answer) && link.replyLength == 3;
}

// Splits the broad type by a second inquiry: type 3 becomes 4, 6 or 8, and type 1 becomes 5 or 7.
// An unlisted answer keeps the type and still counts as success.
bool CameraControl::refineCameraType()
{
    prepare(Before::InterfaceClear);
    if (!inquiry({0x09, 0x04, 0x22}, 4))
        return false;
    const int refine = byteAt(2);
    if (type == 3) {
        if (refine == 1)
            type = 4;
        else if (refine == 3)
            type = 6;
        else if (refine == 5)
            type = 8;
    } else if (refine == 2) {
        type = 5;
    } else if (refine == 4) {
        type = 7;
    }
    return true;
}

// Accepts 0, sent as 0x3F, or 1, sent as 0x20; openPort sends the 0 form.
bool CameraControl::sendCommand74(int value)
{
    prepare(Before::InterfaceClear);
    if (value != 0 && value != 1)
        return false;
    return command({0x01, 0x04, 0x74, Byte(value == 0 ? 0x3F : 0x20)});
}

bool CameraControl::inquirePower(int &power)
{
    if (!inquiry({0x09, 0x04, 0x00}, 4))
        return false;
    const int state = byteAt(2);
    // The camera answers 02 for on and 03 for off. Any other byte gives -1 and false.
    power = state == 0x02 ? 1 : state == 0x03 ? 0 : -1;
    return power >= 0;
}

// --- zoom and focus --------------------------------------------------------------------

bool CameraControl::getZoomPosition(int &zoom)
{
    prepare(Before::Purge);
    // The type is needed to turn the position into a zoom, so this fails until openPort has
    // identified the camera.
    if (!inquiry({0x09, 0x04, 0x47}, 7) || type < 1 || type > 8 || !nibblesValid(link))
        return false;
    zoom = zoomForPosition(type, unsigned(nibbleValue()) & 0xFFFF);
    return true;
}

bool CameraControl::setZoomPosition(int zoom)
{
    prepare(Before::InterfaceClear);
    unsigned position = 0;
    if (!positionForZoom(type, zoom, position))
        return false;
    // Position 0x1B50 goes out as the bytes 01 0B 05 00.
    return command({0x01, 0x04, 0x47, nibble(position, 12), nibble(position, 8),
                    nibble(position, 4), nibble(position, 0)});
}

// A drive completes at once and goes on until the stop: until then it counts as running.
bool CameraControl::zoomTele()
{
    const bool driving = command({0x01, 0x04, 0x07, 0x27});
    // Marking slot 0 keeps prepare from sending an interface clear during the drive. No completion
    // frees that slot, only zoomStop, the deadline or a new openPort.
    if (driving)
        markRunning(0, limits.motionMs);
    return driving;
}

// Drives the other way from zoomTele, with the same marking.
bool CameraControl::zoomWide()
{
    const bool driving = command({0x01, 0x04, 0x07, 0x37});
    if (driving)
        markRunning(0, limits.motionMs);
    return driving;
}

bool CameraControl::zoomStop()
{
    const bool stopped = command({0x01, 0x04, 0x07, 0x00});
    // If the stop was not confirmed the drive may still be going, so the mark stays until its
    // deadline.
    if (stopped)
        running[0].on = false;
    return stopped;
}

// Gives the raw lens position, which unlike the zoom is not converted through a table.
bool CameraControl::getFocusPosition(int &position)
{
    prepare(Before::InterfaceClear);
    if (!inquiry({0x09, 0x04, 0x48}, 7) || !nibblesValid(link))
        return false;
    position = nibbleValue();
    return true;
}

bool CameraControl::setFocusPosition(int position)
{
    // Checked before anything is sent; accepted positions run from 0 to 0xF000.
    if (position < 0 || position > 0xF000)
        return false;
    const unsigned value = unsigned(position);
    return command({0x01, 0x04, 0x48, nibble(value, 12), nibble(value, 8), nibble(value, 4),
                    nibble(value, 0)});
}

bool CameraControl::getFocusMode(int &mode)
{
    prepare(Before::InterfaceClear);
    if (!inquiry({0x09, 0x04, 0x38}, 4))
        return false;
    const int state = byteAt(2);
    // Mode 0 is byte 02 and mode 1 is byte 03, the same pairing setFocusMode sends.
    mode = state == 0x02 ? 0 : state == 0x03 ? 1 : -1;
    return mode >= 0;
}

bool CameraControl::setFocusMode(int mode)
{
    prepare(Before::InterfaceClear);
    if (mode != 0 && mode != 1)
        return false;
    return command({0x01, 0x04, 0x38, Byte(mode == 0 ? 0x02 : 0x03)});
}

// --- exposure --------------------------------------------------------------------------

namespace {
// The index is the mode callers use and the entry is the camera's byte, so mode 2 is 0x0A.
// Reordering would change the meaning of modes for both getter and setter.
constexpr std::array<Byte, 5> aeModeBytes {0x00, 0x03, 0x0A, 0x0B, 0x0D};
}

bool CameraControl::getAEMode(int &mode)
{
    prepare(Before::InterfaceClear);
    if (!inquiry({0x09, 0x04, 0x39}, 4))
        return false;
    // After an answer that is not in the table, mode is -1 and the result false; a failed inquiry
    // leaves mode untouched.
    mode = -1;
    for (int i = 0; i < int(aeModeBytes.size()); ++i)
        if (byteAt(2) == aeModeBytes[size_t(i)])
            mode = i;
    return mode >= 0;
}

bool CameraControl::setAEMode(int mode)
{
    prepare(Before::InterfaceClear);
    // The upper bound comes from the table, so a new entry extends the accepted range too.
    if (mode < 0 || mode >= int(aeModeBytes.size()))
        return false;
    return command({0x01, 0x04, 0x39, aeModeBytes[size_t(mode)]});
}

bool CameraControl::setExposureCompensationOn(int on)
{
    prepare(Before::InterfaceClear);
    if (on != 0 && on != 1)
        return false;
    return command({0x01, 0x04, 0x3E, Byte(on == 1 ? 0x02 : 0x03)});
}

bool CameraControl::getExposureCompensation(int &value)
{
    prepare(Before::InterfaceClear);
    if (!inquiry({0x09, 0x04, 0x4E}, 7) || !nibblesValid(link))
        return false;
    // The camera counts from 0 with 7 as neutral: raw 4 reads as -3.
    value = nibbleValue() - 7;
    return true;
}

bool CameraControl::setExposureCompensation(int value)
{
    prepare(Before::InterfaceClear);
    if (value < -7 || value > 7)
        return false;
    // Shifts -7 to 7 onto 0 to 14, so -3 is sent as 4.
    const unsigned sent = unsigned(value + 7);
    return command({0x01, 0x04, 0x4E, 0x00, 0x00, nibble(sent, 4), nibble(sent, 0)});
}

bool CameraControl::getShutterPosition(int &step)
{
    prepare(Before::InterfaceClear);
    if (!inquiry({0x09, 0x04, 0x4A}, 7) || !nibblesValid(link))
        return false;
    // With an unknown type the raw value is returned unshifted, whereas setShutterPosition refuses
    // it.
    const Family *family = familyOf(type);
    step = nibbleValue() - (family ? family->shutterOffset : 0);
    return true;
}

bool CameraControl::setShutterPosition(int step)
{
    prepare(Before::InterfaceClear);
    const Family *family = familyOf(type);
    if (!family || step < 0 || step > family->shutterMax)
        return false;
    // With offset 6, step 27 becomes 33, or 0x21, and goes out as the nibbles 02 01.
    const unsigned value = unsigned(step + family->shutterOffset);
    return command({0x01, 0x04, 0x4A, 0x00, 0x00, nibble(value, 4), nibble(value, 0)});
}

bool CameraControl::getIrisPosition(int &step)
{
    prepare(Before::InterfaceClear);
    if (!inquiry({0x09, 0x04, 0x4B}, 7) || !nibblesValid(link))
        return false;
    const int value = nibbleValue();
    // Undoes the shift made by setIrisPosition: raw 17 reads as step 13.
    step = value > 4 ? value - 4 : value;
    return true;
}

bool CameraControl::setIrisPosition(int step)
{
    prepare(Before::InterfaceClear);
    const Family *family = familyOf(type);
    if (!family || step < 0 || step > family->irisMax)
        return false;
    // Raw values 1 to 4 are skipped: step 0 is sent as 0, step 1 as 5 and step 13 as 17.
    const unsigned value = step == 0 ? 0u : unsigned(step + 4);
    return command({0x01, 0x04, 0x4B, 0x00, 0x00, nibble(value, 4), nibble(value, 0)});
}

bool CameraControl::getGainPosition(int &step)
{
    prepare(Before::InterfaceClear);
    if (!inquiry({0x09, 0x04, 0x4C}, 7) || !nibblesValid(link))
        return false;
    step = nibbleValue();
    return true;
}

bool CameraControl::setGainPosition(int step)
{
    prepare(Before::InterfaceClear);
    const Family *family = familyOf(type);
    // Gain has no step 0. The top step is 15, 16 or 17, depending on the type.
    if (!family || step < 1 || step > family->gainMax)
        return false;
    const unsigned value = unsigned(step);
    return command({0x01, 0x04, 0x4C, 0x00, 0x00, nibble(value, 4), nibble(value, 0)});
}

// --- white balance, clarity, ICR, resolution, HDMI ------------------------------------

bool CameraControl::getWhiteBalanceMode(int &mode)
{
    prepare(Before::InterfaceClear);
    if (!inquiry({0x09, 0x04, 0x35}, 4))
        return false;
    const int value = byteAt(2);
    // The camera's bytes match the modes up to 3, but mode 4 is byte 5.
    if (value == 5) {
        mode = 4;
        return true;
    }
    // For an unknown byte mode receives the raw value although the result is false, so callers
    // must check the result.
    mode = value;
    return value <= 4;
}

bool CameraControl::setWhiteBalanceMode(int mode)
{
    // The table skips byte 4, matching the special case in getWhiteBalanceMode.
    static constexpr std::array<Byte, 5> modeBytes {0x00, 0x01, 0x02, 0x03, 0x05};
    prepare(Before::InterfaceClear);
    if (mode < 0 || mode >= int(modeBytes.size()))
        return false;
    return command({0x01, 0x04, 0x35, modeBytes[size_t(mode)]});
}

bool CameraControl::onePushWhiteBalance()
{
    prepare(Before::InterfaceClear);
    return command({0x01, 0x04, 0x10, 0x05});
}

bool CameraControl::getClarityLevel(int &level)
{
    if (!inquiry({0x09, 0x04, 0x37}, 5))
        return false;
    // Only the second data byte is read: 0 is level 1, 1 is level 2.
    level = byteAt(3) + 1;
    return true;
}

bool CameraControl::setClarityLevel(int level)
{
    // Level 1 is sent as 03 00, level 3 as 02 02.
    return command({0x01, 0x04, 0x37, Byte(level == 1 ? 0x03 : 0x02), Byte(level - 1)});
}

bool CameraControl::getICRMode(int &mode)
{
    if (!inquiry({0x09, 0x04, 0x01}, 4))
        return false;
    const int state = byteAt(2);
    // Byte 02 is mode 1 and 03 is mode 0, the reverse of the order used by the focus mode.
    mode = state == 0x02 ? 1 : state == 0x03 ? 0 : -1;
    return mode >= 0;
}

bool CameraControl::setICRMode(int mode)
{
    if (mode != 0 && mode != 1)
        return false;
    return command({0x01, 0x04, 0x01, Byte(mode == 1 ? 0x02 : 0x03)});
}

namespace {
// Maps the index used by callers to the register value; the order is shared by getter and setter.
constexpr std::array<int, 7> resolutionValues {0x01, 0x04, 0x09, 0x0C, 0x13, 0x14, 0x1D};

// Types with limit 5 cannot be set to the last entry, 0x1D. The -1 for an unknown type makes the
// setter refuse every index.
int highestResolutionIndex(int cameraType)
{
    switch (cameraType) {
    case 1: case 4: case 5: case 7: return 5;
    case 2: case 3: case 6: case 8: return 6;
    default: return -1;
    }
}
} // namespace

bool CameraControl::getResolutionRegister(int &index)
{
    prepare(Before::InterfaceClear);
    if (!inquiry({0x09, 0x04, 0x24, 0x72}, 5))
        return false;
    // The register value arrives as two nibbles: 01 03 is 0x13, which is index 4.
    const int value = 16 * byteAt(2) + byteAt(3);
    index = -1;
    for (int i = 0; i < int(resolutionValues.size()); ++i)
        if (value == resolutionValues[size_t(i)])
            index = i;
    return index >= 0;
}

bool CameraControl::setResolutionRegister(int index)
{
    prepare(Before::InterfaceClear);
    if (index < 0 || index > highestResolutionIndex(type))
        return false;
    const int value = resolutionValues[size_t(index)];
    // The second command follows only once the register write has completed. If it fails, the
    // result is false although the register has already been written.
    if (!command({0x01, 0x04, 0x24, 0x72, Byte(value / 16), Byte(value % 16)}))
        return false;
    return command({0x01, 0x04, 0x19, 0x03});
}

bool CameraControl::setHDMIRegister(int mode)
{
    // Uses the same 0x24 command as the resolution, but on register 0x60 and with the high nibble
    // fixed at 0.
    return command({0x01, 0x04, 0x24, 0x60, 0x00, Byte(mode)});
}

// --- memories and lens -----------------------------------------------------------------

bool CameraControl::memorySet(int memory)
{
    prepare(Before::InterfaceClear);
    if (memory < 0 || memory > 15)
        return false;
    // Set just before the command, so the pause falls between sending it and reading its reply.
    pendingWait = true;
    return command({0x01, 0x04, 0x3F, 0x01, Byte(memory)});
}

bool CameraControl::memoryRecall(int memory)
{
    if (memory < 0 || memory > 15)
        return false;
    pendingWait = true;
    // The recall gets presetMs to complete, counted from its acknowledgement and so after the
    // pause.
    return command({0x01, 0x04, 0x3F, 0x02, Byte(memory)});
}

bool CameraControl::initializeLens()
{
    prepare(Before::InterfaceClear);
    // With argument 01 this counts as a motion, so the call may block for up to motionMs.
    return command({0x01, 0x04, 0x19, 0x01});
}

} // namespace ControlSoftware
