/*
 * Plays a serial camera on a pseudo-terminal, speaking either VISCA packets or the framed protocol
 * of the M48. A worker thread owned by Engine reads the client's bytes, cuts them into packets,
 * applies them to the camera state and queues the replies, which it writes once their time has
 * come. The public methods change or read the same state from other threads under one mutex. The
 * configured faults act at several points of this path: they can suppress, delay, split or damage
 * an answer, or replace it with endless busy messages. Starting and stopping happen outside the
 * mutex, because stopping waits for the worker.
 */
#include "CameraSimulator.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Byte = unsigned char;

constexpr Byte endByte = 0xFF;
constexpr Byte stx = 0x02;
constexpr Byte etx = 0x03;
constexpr Byte frameKind = 0x4A;
constexpr Byte busyKind = 0x40;
constexpr int zoomWide = 22;
constexpr int zoomTele = 1200;
// Counts bytes before the end byte: sixteen and a closing FF still make a packet, a seventeenth
// byte other than FF does not.
constexpr int maxPacketWithoutEnd = 16;
// The interval of the endless busy messages; the worker waits a quarter of it, 5 ms, for input in
// each pass.
constexpr int pollSliceMs = 20;

// Several camera types share a model id, such as P70 and HLZ-P with 0x0467, and only the refine
// byte tells them apart.
struct Model
{
    const char *name;
    int modelId;
    int refine; // -1: none
};

// Model id and refine byte of each camera type 1 to 8, in type order.
constexpr std::array<Model, 8> viscaModelTable {{
    {"P70", 0x0467, 0}, {"K50", 0x0700, -1}, {"K70", 0x070A, 0}, {"P75", 0x070A, 1},
    {"HLZ-P", 0x0467, 2}, {"HLZ-K", 0x070A, 3}, {"HLZ-PX", 0x0467, 4}, {"HLZ-KX", 0x070A, 5},
}};

// Takes int so that values such as 0xFF need no cast at the call; only the low eight bits of each
// are kept.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

// Reads past the end give 0, so callers that must tell a missing byte from a zero check the size
// as well.
Byte at(const QByteArray &data, int index)
{
    return index < data.size() ? Byte(data[index]) : 0;
}

bool isNibble(Byte value)
{
    return value <= 0x0F;
}

// One hex digit per byte, highest first: 0x1234 becomes 01 02 03 04. Bits above the sixteenth are
// lost.
QByteArray fourNibbles(int value)
{
    return bytes({(value >> 12) & 0xF, (value >> 8) & 0xF, (value >> 4) & 0xF, value & 0xF});
}

// The same for one byte: 0x13 becomes 01 03.
QByteArray twoNibbles(int value)
{
    return bytes({(value >> 4) & 0xF, value & 0xF});
}

} // namespace

// Holds all that the worker thread and the public methods share. Methods from record() on expect
// the caller to hold the mutex, which is not recursive, so none of them may lock it again.
class CameraSimulator::Engine
{
public:
    // Camera state, as the commands leave it.
    struct State
    {
        // While a drive runs this is only the position it started from; currentZoom() gives the
        // real one.
        int zoom = 0;
        // A running continuous zoom drive: +1 tele, -1 wide, 0 none; from driveBase at driveSince.
        int zoomDrive = 0;
        int driveBase = 0;
        Clock::time_point driveSince;
        int focus = 0x0500;
        bool autoFocus = true;
        Byte aeMode = 0x00;
        bool exposureCompensationOn = false;
        int exposureCompensation = 7;
        int shutter = 0x0A;
        int iris = 0x0B;
        int gain = 0x01;
        Byte whiteBalance = 0x00;
        int clarityHigh = 0x03;
        int clarityLow = 0x00;
        bool infraredCut = false;
        bool powerOn = true;
        // Registers absent from the map are answered as 0.
        std::map<int, int> registers {{0x72, 0x13}, {0x60, 0x01}};
        int command74 = 0x3F;
    };

    // A stored preset; its defaults are also what a memory reset puts back.
    struct Memory
    {
        int zoom = 0;
        int focus = 0x0500;
        bool autoFocus = true;
    };

    // One of two command slots, busy from the acknowledgement until the completion is sent, a
    // cancel arrives or the interface is cleared.
    struct Socket
    {
        bool busy = false;
        Clock::time_point doneAt;
    };

    // A piece of a reply and the earliest moment it may be written.
    struct Output
    {
        Clock::time_point due;
        QByteArray bytes;
    };

    // The M48's registers and its zoom drive.
    struct Framed
    {
        // Keyed by the five address bytes. The zoom is not kept here but computed from the three
        // fields below.
        std::map<QByteArray, int> registers;
        int zoomFrom = zoomWide;
        int zoomTarget = zoomWide;
        Clock::time_point zoomStart;
    };

    // Guards the state, the faults, the log and the queue between the worker and the callers.
    mutable std::mutex mutex;
    bool framedMode = false;
    Framed framed;
    int modelId = 0x0467;
    int refine = 0;
    Faults faults;
    State state;
    std::array<Memory, 16> memories {};
    std::array<Socket, 2> sockets {};
    std::deque<Output> outputs;
    QVector<LogEntry> entries;
    QString logFile;

    // The bytes of an unfinished packet, kept between reads because a packet may arrive in pieces;
    // both protocols collect here.
    QByteArray packet;
    // Set after an overlong packet: everything up to the next end byte is then thrown away.
    bool resyncing = false;
    bool noticeSent = false;
    int packets = 0;
    // True while a fault keeps sending busy messages; the next complete packet ends it or starts
    // it anew.
    bool acking = false;
    Clock::time_point nextAck;
    // When the line is free again after the replies already queued; no later reply is scheduled
    // before it.
    Clock::time_point lastDue;

    int master = -1;
    // Held open by the simulator itself, since on Linux the master reports a hang-up once no slave
    // is open.
    int slave = -1;
    QString slaveName;
    QString linkName;
    QString error;
    Clock::time_point started;
    // Atomic because the worker and isRunning() read it without the mutex.
    std::atomic_bool running {false};
    std::thread worker;

    // A std::thread still joinable when destroyed would end the process.
    ~Engine() { stop(); }

    bool start(const QString &linkPath);
    void stop();
    void loop();

    // Everything below runs with the mutex held.
    void record(bool fromClient, const QByteArray &data, const QString &note = QString());
    bool lineAtProtocolSpeed() const;
    void take(const QByteArray &data);
    void handlePacket(const QByteArray &data);
    void reply(const QByteArray &message);
    void writeDue();
    void finishSockets();
    void handleCommand(const QByteArray &body);
    void handleInquiry(const QByteArray &body);
    void handleCancel(int socket);
    // False when the command is unknown or a parameter is bad.
    bool applyCommand(const QByteArray &body, bool &notExecutable);
    QByteArray answerInquiry(const QByteArray &body) const;

    void takeFramed(const QByteArray &data);
    void handleFrame(const QByteArray &frame);
    void replyFrame(Byte kind, Byte direction, const QByteArray &payload);
    int framedZoom() const;
    void driveZoom(int command);
    // The VISCA zoom now, along a running drive (the whole range in about four seconds).
    int currentZoom() const
    {
        if (state.zoomDrive == 0)
            return state.zoom;
        // Four steps per millisecond: a tele drive from 0x1000 (4096) stands at 6096 after 500 ms,
        // and the 0x4000 steps of the whole range take 4096 ms.
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - state.driveSince).count();
        return std::clamp(int(state.driveBase + state.zoomDrive * ms * 4), 0, 0x4000);
    }
    // Ends a running drive where it has got to.
    void settleZoom()
    {
        // The position must be taken first; with zoomDrive already 0, currentZoom() would return
        // the old starting value.
        state.zoom = currentZoom();
        state.zoomDrive = 0;
    }
    void resetFramed();
};

namespace {

// These addresses are compared with, or used as keys for, the five bytes that open a frame's
// payload.
const QByteArray zoomRegister = QByteArray::fromHex("1000080009");
const QByteArray whiteBalanceRegister = QByteArray::fromHex("8000620067");
const QByteArray autoFocusRegister = QByteArray::fromHex("1000010001");
const QByteArray focusRegister = QByteArray::fromHex("10000A000B");

// Adds the bytes from and to inclusive and keeps the low eight bits of the sum.
Byte frameChecksum(const QByteArray &frame, int from, int to)
{
    unsigned sum = 0;
    for (int i = from; i <= to; ++i)
        sum += Byte(frame[i]);
    return Byte(sum & 0xFF);
}

} // namespace

// --- pty --------------------------------------------------------------------------------

bool CameraSimulator::Engine::start(const QString &linkPath)
{
    // A second start replaces the first terminal. Camera state, log and packet count carry over;
    // only the log's clock begins again.
    stop();
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        // The message is made before stop(), whose system calls may change errno.
        error = QStringLiteral("Cannot open a pseudo-terminal: ") + qt_error_string(errno);
        stop();
        return false;
    }
    char name[128] = {};
    if (::ptsname_r(master, name, sizeof name) != 0) {
        error = QStringLiteral("No slave name: ") + qt_error_string(errno);
        stop();
        return false;
    }
    slaveName = QString::fromLocal8Bit(name);
    slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        error = QStringLiteral("Cannot open ") + slaveName + QStringLiteral(": ") + qt_error_string(errno);
        stop();
        return false;
    }
    // Raw mode turns off echo and newline translation, which would send replies back as input or
    // alter bytes. The speed is left for the client to set, and the master is made non-blocking so
    // that a full line cannot hold up the worker.
    termios line {};
    ::tcgetattr(slave, &line);
    ::cfmakeraw(&line);
    ::tcsetattr(slave, TCSANOW, &line);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    if (!linkPath.isEmpty()) {
        const QByteArray target = QFile::encodeName(linkPath);
        struct stat existing {};
        // Only a symbolic link left at this path is replaced. An ordinary file stays, and
        // symlink() then fails with an error for the caller.
        if (::lstat(target.constData(), &existing) == 0 && S_ISLNK(existing.st_mode))
            ::unlink(target.constData());
        if (::symlink(name, target.constData()) != 0) {
            error = QStringLiteral("Cannot link ") + linkPath + QStringLiteral(": ") + qt_error_string(errno);
            stop();
            return false;
        }
        // Noted only after success, so that stop() never removes a file this object did not
        // create.
        linkName = linkPath;
    }
    started = Clock::now();
    lastDue = started;
    // Must come before the thread starts, or the loop could end at once.
    running = true;
    worker = std::thread(&Engine::loop, this);
    return true;
}

// May be called repeatedly and on a half-finished start. It leaves error alone, because start()
// calls it right after setting the message.
void CameraSimulator::Engine::stop()
{
    running = false;
    // The worker uses master, so it has to end before the descriptors are closed. Holding the
    // mutex here would deadlock, as the worker needs it to finish its pass.
    if (worker.joinable())
        worker.join();
    if (!linkName.isEmpty()) {
        ::unlink(QFile::encodeName(linkName).constData());
        linkName.clear();
    }
    if (slave >= 0)
        ::close(slave);
    if (master >= 0)
        ::close(master);
    slave = master = -1;
}

void CameraSimulator::Engine::loop()
{
    QByteArray buffer(256, Qt::Uninitialized);
    while (running) {
        pollfd watch {master, POLLIN, 0};
        // Waits without the mutex, so callers can get in between passes; a due reply is held up by
        // about 5 ms at most when the line is quiet.
        const int ready = ::poll(&watch, 1, pollSliceMs / 4);
        std::lock_guard<std::mutex> lock(mutex);
        if (ready > 0 && (watch.revents & POLLIN)) {
            const ssize_t count = ::read(master, buffer.data(), size_t(buffer.size()));
            if (count > 0) {
                const QByteArray data = buffer.left(int(count));
                // Bytes sent with the wrong line settings are logged but reach neither parser and
                // do not count as packets.
                if (!lineAtProtocolSpeed())
                    record(true, data, framedMode ? QStringLiteral("ignored: the line is not at 38400 8N1")
                                                  : QStringLiteral("ignored: the line is not at 9600 8N1"));
                else if (framedMode)
                    takeFramed(data);
                else
                    take(data);
            }
        }
        // Completions are queued before writeDue(), so with no latency they still leave in this
        // pass, as do the replies to what was just read.
        finishSockets();
        // One message goes out about every 20 ms until a new packet arrives or setFaults() ends
        // it. The VISCA form repeats the acknowledgement of socket 1.
        if (acking && !faults.silent && Clock::now() >= nextAck) {
            if (framedMode)
                replyFrame(busyKind, 0x00, zoomRegister + bytes({0, 0}));
            else
                reply(bytes({0x90, 0x41, 0xFF}));
            nextAck = Clock::now() + std::chrono::milliseconds(pollSliceMs);
        }
        writeDue();
    }
}

bool CameraSimulator::Engine::lineAtProtocolSpeed() const
{
    termios line {};
    if (::tcgetattr(master, &line) != 0) // the slave's settings, read through the master
        return false;
    // Eight data bits, no parity, one stop bit, and 38400 baud for the M48 or 9600 for VISCA.
    return ::cfgetospeed(&line) == (framedMode ? B38400 : B9600) && (line.c_cflag & CSIZE) == CS8
           && !(line.c_cflag & PARENB) && !(line.c_cflag & CSTOPB);
}

void CameraSimulator::Engine::record(bool fromClient, const QByteArray &data, const QString &note)
{
    LogEntry entry;
    // Measured from the last successful start, on a clock that does not jump when the system time
    // is changed.
    entry.milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    entry.fromClient = fromClient;
    entry.bytes = data;
    entry.note = note;
    entries.append(entry);
    if (!logFile.isEmpty()) {
        // Opened and closed for each entry, so the file is complete up to the last one while the
        // simulator runs.
        QFile file(logFile);
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write(formatEntry(entry).toUtf8() + '\n');
    }
}

QString CameraSimulator::formatEntry(const LogEntry &entry)
{
    // Bytes 81 01 from the client at 12.5 ms read "[    12.500] <- 81 01"; the simulator's own
    // output has the arrow the other way.
    QString text = QStringLiteral("[%1] %2").arg(entry.milliseconds, 10, 'f', 3)
                       .arg(entry.fromClient ? QStringLiteral("<-") : QStringLiteral("->"));
    for (char byte : entry.bytes)
        text += QStringLiteral(" %1").arg(Byte(byte), 2, 16, QLatin1Char('0')).toUpper();
    if (!entry.note.isEmpty())
        text += QStringLiteral("  (") + entry.note + QLatin1Char(')');
    return text;
}

// --- output ----------------------------------------------------------------------------

void CameraSimulator::Engine::reply(const QByteArray &message)
{
    QByteArray data = message;
    // Drops the byte before the terminator: 90 50 02 FF becomes 90 50 FF. Three-byte replies stay
    // whole, and replyFrame() shortens M48 frames itself.
    if (faults.shortReplies && !framedMode && data.size() > 3)
        data.remove(data.size() - 2, 1);
    // The unasked notice goes out once in the object's life, ahead of the first reply. It and the
    // garbage are added after the shortening and so stay intact.
    if (!noticeSent && faults.noticeAtStart) {
        noticeSent = true;
        data.prepend(bytes({0x90, 0x38, 0xFF}));
    }
    data.prepend(faults.garbage);

    auto due = Clock::now() + std::chrono::milliseconds(faults.latencyMs);
    // Keeps replies in order when the latency is lowered while a slower reply is still waiting.
    if (due < lastDue)
        due = lastDue;
    // With chunks of 2 and a gap of 10 ms, five bytes leave as 2, 2 and 1 at 0, 10 and 20 ms, and
    // the next reply waits until at least 30 ms.
    const int chunk = faults.chunkSize > 0 ? faults.chunkSize : data.size();
    for (int offset = 0; offset < data.size(); offset += chunk) {
        outputs.push_back({due, data.mid(offset, chunk)});
        due += std::chrono::milliseconds(faults.chunkGapMs);
    }
    lastDue = due;
}

void CameraSimulator::Engine::writeDue()
{
    const auto now = Clock::now();
    // reply() queues the pieces by rising due time, so the first one not yet due ends the search.
    while (!outputs.empty() && outputs.front().due <= now) {
        const QByteArray data = outputs.front().bytes;
        outputs.pop_front();
        // The master does not block: when its buffer is full, the unsent part is dropped and the
        // log entry says so.
        const ssize_t written = ::write(master, data.constData(), size_t(data.size()));
        record(false, data, written == data.size() ? QString() : QStringLiteral("not all written"));
    }
}

void CameraSimulator::Engine::finishSockets()
{
    const auto now = Clock::now();
    for (int i = 0; i < int(sockets.size()); ++i) {
        Socket &socket = sockets[size_t(i)];
        if (socket.busy && socket.doneAt <= now) {
            socket.busy = false;
            // The low digit is the socket number counted from 1: index 0 gives 90 51 FF, index 1
            // gives 90 52 FF.
            reply(bytes({0x90, 0x51 + i, 0xFF}));
        }
    }
}

// --- input -----------------------------------------------------------------------------

void CameraSimulator::Engine::take(const QByteArray &data)
{
    for (char value : data) {
        const Byte byte = Byte(value);
        if (resyncing) {
            if (byte == endByte)
                resyncing = false;
            continue;
        }
        if (packet.isEmpty()) {
            // 81 to 87 address one camera on the chain, 88 addresses them all.
            const bool header = (byte >= 0x81 && byte <= 0x88);
            if (!header) {
                record(true, QByteArray(1, value), QStringLiteral("no header; dropped"));
                continue;
            }
        }
        packet.append(value);
        if (byte == endByte) {
            const QByteArray complete = packet;
            packet.clear();
            handlePacket(complete);
        } else if (packet.size() > maxPacketWithoutEnd) {
            record(true, packet, QStringLiteral("too long"));
            packet.clear();
            // The rest of the overlong packet would otherwise be taken for new packets or logged
            // byte by byte.
            resyncing = true;
            reply(bytes({0x90, 0x60, 0x01, 0xFF}));
        }
    }
}

void CameraSimulator::Engine::handlePacket(const QByteArray &data)
{
    record(true, data);
    ++packets;
    // A new packet ends a stream of busy messages, even if it gets no answer itself.
    acking = false;
    // The packet is counted before the test, so silentAfterPackets = 2 answers two packets and
    // ignores the third; a negative value turns this off.
    if (faults.silent || (faults.silentAfterPackets >= 0 && packets > faults.silentAfterPackets))
        return;

    const Byte header = at(data, 0);
    // Header and end byte are cut off: 81 09 04 47 FF leaves 09 04 47.
    const QByteArray body = data.mid(1, data.size() - 2);
    // Broadcasts are answered before the two faults below are looked at, so a client can still set
    // addresses while those are on.
    if (header == 0x88) {
        if (body == bytes({0x30, 0x01}))
            reply(bytes({0x88, 0x30, 0x02, 0xFF})); // this camera took address 1
        else if (body == bytes({0x01, 0x00, 0x01}))
            reply(data);
        else
            reply(bytes({0x90, 0x60, 0x02, 0xFF}));
        return;
    }
    if (header != 0x81)
        return; // for another camera on the chain

    // The command is not carried out. The first acknowledgement is due at once and leaves in the
    // same pass of the loop.
    if (faults.endlessAcks) {
        acking = true;
        nextAck = Clock::now();
        return;
    }
    // Matches by prefix: 01 04 47 refuses every direct zoom command. The empty check is needed
    // because every body starts with an empty prefix.
    if (!faults.errorFor.isEmpty() && body.startsWith(faults.errorFor)) {
        reply(bytes({0x90, 0x60, 0x02, 0xFF}));
        return;
    }
    // Clearing the interface frees both sockets, and the commands that held them get no
    // completion. It must be caught here, since applyCommand() would refuse it for its second
    // byte.
    if (body == bytes({0x01, 0x00, 0x01})) {
        for (Socket &socket : sockets)
            socket.busy = false;
        reply(bytes({0x90, 0x50, 0xFF}));
        return;
    }
    // For a cancel the low digit names the socket, so 21 cancels socket 1.
    const Byte kind = at(body, 0);
    if (kind == 0x01)
        handleCommand(body);
    else if (kind == 0x09)
        handleInquiry(body);
    else if ((kind & 0xF0) == 0x20 && body.size() == 1)
        handleCancel(kind & 0x0F);
    else
        reply(bytes({0x90, 0x60, 0x02, 0xFF}));
}

// Answers in the fixed order of acknowledgement, then completion or error. A command refused for
// its syntax takes no socket.
void CameraSimulator::Engine::handleCommand(const QByteArray &body)
{
    int free = -1;
    for (int i = 0; i < int(sockets.size()) && free < 0; ++i)
        if (!sockets[size_t(i)].busy)
            free = i;
    // With both sockets busy the command is turned away before it can change any state.
    if (free < 0) {
        reply(bytes({0x90, 0x60, 0x03, 0xFF}));
        return;
    }
    bool notExecutable = false;
    if (!applyCommand(body, notExecutable)) {
        reply(bytes({0x90, 0x60, 0x02, 0xFF}));
        return;
    }
    reply(bytes({0x90, 0x41 + free, 0xFF}));
    // The command was understood but the camera's state forbids it: the error names the socket,
    // which stays free.
    if (notExecutable) {
        reply(bytes({0x90, 0x61 + free, 0x41, 0xFF}));
        return;
    }
    Socket &socket = sockets[size_t(free)];
    socket.busy = true;
    // The state has already changed by now; only the completion waits for motionMs, so an inquiry
    // in between sees the new value.
    socket.doneAt = Clock::now() + std::chrono::milliseconds(faults.motionMs);
    // Without a motion time the completion follows the acknowledgement directly and the socket is
    // free for the next packet of the same read.
    finishSockets();
}

void CameraSimulator::Engine::handleCancel(int socket)
{
    // Clients count the sockets from 1, the array from 0.
    if (socket < 1 || socket > int(sockets.size())) {
        reply(bytes({0x90, 0x60, 0x02, 0xFF}));
        return;
    }
    Socket &target = sockets[size_t(socket - 1)];
    const bool wasBusy = target.busy;
    // Only the completion is called off; what the command did to the state stays.
    target.busy = false;
    reply(bytes({0x90, 0x60 + socket, wasBusy ? 0x04 : 0x05, 0xFF}));
}

// Each case checks its arguments before it touches the state, so a refused command changes
// nothing. A command that is valid but not allowed now returns true and sets notExecutable.
bool CameraSimulator::Engine::applyCommand(const QByteArray &body, bool &notExecutable)
{
    if (at(body, 1) != 0x04)
        return false;
    const Byte opcode = at(body, 2);
    const QByteArray args = body.mid(3);
    // Exactly count bytes, each a single hex digit.
    auto nibbles = [&](int count) {
        if (args.size() != count)
            return false;
        for (char value : args)
            if (!isNibble(Byte(value)))
                return false;
        return true;
    };
    // Joins the digits, highest first: 01 02 03 04 gives 0x1234. It relies on nibbles() having
    // passed.
    auto value = [&]() {
        int result = 0;
        for (char digit : args)
            result = result * 16 + Byte(digit);
        return result;
    };
    auto one = [&](std::initializer_list<int> allowed) {
        if (args.size() != 1)
            return false;
        for (int candidate : allowed)
            if (at(args, 0) == candidate)
                return true;
        return false;
    };
    // Four digits of which the first two are zero, which limits the value to 0 to 255.
    auto lowPair = [&]() { return nibbles(4) && at(args, 0) == 0 && at(args, 1) == 0; };

    switch (opcode) {
    case 0x07: { // zoom drive
        const Byte speed = at(args, 0);
        if (args.size() != 1 || !(speed == 0x00 || (speed >= 0x20 && speed <= 0x37)))
            return false;
        // The new drive, or the stop, starts from where the running one has got to.
        settleZoom();
        // 00 stops, values below 30 go tele and the others wide. The speed digit is checked but
        // does not change the pace.
        state.zoomDrive = speed == 0x00 ? 0 : speed < 0x30 ? 1 : -1;
        state.driveBase = state.zoom;
        state.driveSince = Clock::now();
        return true;
    }
    case 0x47:
        if (!nibbles(4))
            return false;
        // Ends a running drive, which would otherwise go on deciding what currentZoom() returns.
        settleZoom();
        state.zoom = value();
        return true;
    case 0x48:
        if (!nibbles(4))
            return false;
        // The focus can be set only in manual mode; otherwise the client gets an acknowledgement
        // followed by the error.
        if (state.autoFocus)
            notExecutable = true;
        else
            state.focus = value();
        return true;
    case 0x38:
        if (!one({0x02, 0x03, 0x10}))
            return false;
        // 10 switches to the other mode, 02 sets automatic and 03 manual.
        state.autoFocus = at(args, 0) == 0x10 ? !state.autoFocus : at(args, 0) == 0x02;
        return true;
    case 0x39:
        if (!one({0x00, 0x03, 0x0A, 0x0B, 0x0D}))
            return false;
        state.aeMode = at(args, 0);
        return true;
    case 0x3E:
        if (!one({0x02, 0x03}))
            return false;
        state.exposureCompensationOn = at(args, 0) == 0x02;
        return true;
    case 0x4E:
        // lowPair() comes first so that value() is read only from well-formed digits.
        if (!lowPair() || value() > 14)
            return false;
        state.exposureCompensation = value();
        return true;
    case 0x4A:
        if (!lowPair())
            return false;
        state.shutter = value();
        return true;
    case 0x4B:
        if (!lowPair())
            return false;
        state.iris = value();
        return true;
    case 0x4C:
        if (!lowPair())
            return false;
        state.gain = value();
        return true;
    case 0x35:
        if (!one({0x00, 0x01, 0x02, 0x03, 0x04, 0x05}))
            return false;
        state.whiteBalance = at(args, 0);
        return true;
    case 0x10:
        // Accepted without a trace: no field of the state changes.
        return one({0x05});
    case 0x37:
        if (!nibbles(2) || (at(args, 0) != 0x02 && at(args, 0) != 0x03))
            return false;
        state.clarityHigh = at(args, 0);
        state.clarityLow = at(args, 1);
        return true;
    case 0x01:
        if (!one({0x02, 0x03}))
            return false;
        state.infraredCut = at(args, 0) == 0x02;
        return true;
    // A register number and two digits: 72 01 03 sets register 72 to 0x13.
    case 0x24: {
        if (args.size() != 3 || !isNibble(at(args, 1)) || !isNibble(at(args, 2)))
            return false;
        state.registers[at(args, 0)] = 16 * at(args, 1) + at(args, 2);
        return true;
    }
    case 0x3F: {
        // The first argument chooses reset, store or recall, the second one of the 16 presets;
        // this check keeps the array index in range.
        if (args.size() != 2 || at(args, 0) > 0x02 || at(args, 1) > 0x0F)
            return false;
        Memory &memory = memories[at(args, 1)];
        if (at(args, 0) == 0x00)
            memory = Memory();
        else if (at(args, 0) == 0x01)
            memory = {state.zoom, state.focus, state.autoFocus};
        else {
            state.zoom = memory.zoom;
            state.focus = memory.focus;
            state.autoFocus = memory.autoFocus;
        }
        return true;
    }
    case 0x19:
        if (!one({0x01, 0x03}))
            return false;
        // 03 is accepted as well and leaves the zoom where it is.
        if (at(args, 0) == 0x01)
            state.zoom = 0;
        return true;
    case 0x74:
        if (!one({0x3F, 0x20}))
            return false;
        state.command74 = at(args, 0);
        return true;
    case 0x00:
        if (!one({0x02, 0x03}))
            return false;
        state.powerOn = at(args, 0) == 0x02;
        return true;
    default:
        return false;
    }
}

// An empty result means an unknown inquiry, which handleInquiry() turns into a syntax error.
QByteArray CameraSimulator::Engine::answerInquiry(const QByteArray &body) const
{
    const QByteArray head = bytes({0x90, 0x50});
    const QByteArray end(1, char(endByte));
    // The model id goes out as two whole bytes, not as digits: 0x0467 gives 90 50 00 20 04 67 00
    // 01 02 FF.
    if (body == bytes({0x09, 0x00, 0x02}))
        return head + bytes({0x00, 0x20}) + bytes({(modelId >> 8) & 0xFF, modelId & 0xFF})
               + bytes({0x00, 0x01, 0x02}) + end;
    if (at(body, 1) != 0x04)
        return QByteArray();
    const Byte opcode = at(body, 2);
    // The only inquiry with an argument, the register number, so it is handled before the length
    // check below.
    if (opcode == 0x24 && body.size() == 4) {
        const auto found = state.registers.find(at(body, 3));
        return head + twoNibbles(found == state.registers.end() ? 0 : found->second) + end;
    }
    if (body.size() != 3)
        return QByteArray();
    switch (opcode) {
    // Computed at the moment of asking, so repeated inquiries follow a running drive.
    case 0x47: return head + fourNibbles(currentZoom()) + end;
    case 0x48: return head + fourNibbles(state.focus) + end;
    case 0x38: return head + bytes({state.autoFocus ? 0x02 : 0x03}) + end;
    case 0x39: return head + bytes({state.aeMode}) + end;
    case 0x3E: return head + bytes({state.exposureCompensationOn ? 0x02 : 0x03}) + end;
    case 0x4E: return head + fourNibbles(state.exposureCompensation) + end;
    case 0x4A: return head + fourNibbles(state.shutter) + end;
    case 0x4B: return head + fourNibbles(state.iris) + end;
    case 0x4C: return head + fourNibbles(state.gain) + end;
    case 0x35: return head + bytes({state.whiteBalance}) + end;
    case 0x37: return head + bytes({state.clarityHigh, state.clarityLow}) + end;
    case 0x01: return head + bytes({state.infraredCut ? 0x02 : 0x03}) + end;
    case 0x00: return head + bytes({state.powerOn ? 0x02 : 0x03}) + end;
    case 0x22:
        // A model without a refine byte, such as K50, rejects this inquiry as unknown.
        if (refine < 0)
            return QByteArray();
        return head + bytes({refine}) + end;
    default:
        return QByteArray();
    }
}

// Inquiries use no socket and are answered even while two commands are running.
void CameraSimulator::Engine::handleInquiry(const QByteArray &body)
{
    const QByteArray answer = answerInquiry(body);
    reply(answer.isEmpty() ? bytes({0x90, 0x60, 0x02, 0xFF}) : answer);
}

// --- M48 mode ----------------------------------------------------------------------------

void CameraSimulator::Engine::resetFramed()
{
    // Sets the zoom to its wide end and forgets all written registers; apart from these three,
    // registers read as 0 afterwards.
    framed = Framed();
    framed.registers[whiteBalanceRegister] = 498;
    framed.registers[autoFocusRegister] = 0x11AF;
    framed.registers[focusRegister] = 220;
    framed.zoomStart = Clock::now();
}

void CameraSimulator::Engine::takeFramed(const QByteArray &data)
{
    for (char value : data) {
        // Between frames anything but STX is skipped, which is also how the parser finds its place
        // again after a bad length.
        if (packet.isEmpty() && Byte(value) != stx) {
            record(true, QByteArray(1, value), QStringLiteral("before STX; dropped"));
            continue;
        }
        packet.append(value);
        // The length is the fourth byte, so nothing can be judged before it is there.
        if (packet.size() < 4)
            continue;
        const int payload = Byte(packet[3]);
        // A payload is a five-byte address with up to two bytes of data. The limit also ensures
        // that a started frame cannot grow without end.
        if (payload < 5 || payload > 7) {
            record(true, packet, QStringLiteral("bad length; dropped"));
            packet.clear();
            continue;
        }
        // STX, kind, direction, length, checksum and ETX surround the payload: 11 bytes for a bare
        // address, 13 with two data bytes.
        if (packet.size() == 6 + payload) {
            const QByteArray frame = packet;
            packet.clear();
            handleFrame(frame);
        }
    }
}

void CameraSimulator::Engine::handleFrame(const QByteArray &frame)
{
    const int payload = Byte(frame[3]);
    if (Byte(frame[5 + payload]) != etx) {
        record(true, frame, QStringLiteral("no ETX; no answer"));
        return;
    }
    // The sum leaves out STX: with a payload of 5 it covers bytes 1 to 8, stands in byte 9, and
    // ETX is byte 10. Damaged frames get no answer and are not counted.
    if (Byte(frame[4 + payload]) != frameChecksum(frame, 1, 3 + payload)) {
        record(true, frame, QStringLiteral("bad checksum; no answer"));
        return;
    }
    record(true, frame);
    ++packets;
    acking = false;
    if (faults.silent || (faults.silentAfterPackets >= 0 && packets > faults.silentAfterPackets))
        return;
    if (faults.endlessBusy || faults.endlessAcks) {
        acking = true;
        nextAck = Clock::now();
        return;
    }
    const QByteArray address = frame.mid(4, 5);
    const Byte direction = Byte(frame[2]);
    if (direction == 0x00) {
        // A register never written is created here with the value 0.
        const int value = address == zoomRegister ? framedZoom() : framed.registers[address];
        // Low byte first: 498 is 0x01F2 and goes out as F2 01.
        replyFrame(frameKind, 0x00, address + bytes({value & 0xFF, (value >> 8) & 0xFF}));
        return;
    }
    const QByteArray data = frame.mid(9, payload - 5);
    // Missing data bytes count as 0, so F2 01 gives 498 and F2 alone gives 242.
    const int value = Byte(at(data, 0)) + (data.size() > 1 ? 256 * Byte(at(data, 1)) : 0);
    if (address == zoomRegister)
        driveZoom(value);
    else
        framed.registers[address] = value;
    // A write is confirmed by sending its own payload back.
    replyFrame(frameKind, direction, frame.mid(4, payload));
}

void CameraSimulator::Engine::replyFrame(Byte kind, Byte direction, const QByteArray &payload)
{
    QByteArray frame = bytes({stx, kind, direction, int(payload.size())}) + payload;
    // The white balance answer with 498 sums 4A 00 07 80 00 62 00 67 F2 01 to 0x28D, so its
    // checksum is 8D.
    Byte sum = frameChecksum(frame, 1, frame.size() - 1);
    if (faults.wrongChecksum)
        sum = Byte(sum + 1);
    frame.append(char(sum));
    if (!faults.missingEtx)
        frame.append(char(etx));
    // Takes the last two bytes, normally checksum and ETX; together with missingEtx it cuts into
    // the payload.
    if (faults.shortReplies)
        frame.chop(2);
    reply(frame);
}

// Works the position out from the start time instead of stepping it, so it can be asked at any
// rate.
int CameraSimulator::Engine::framedZoom() const
{
    if (framed.zoomTarget == framed.zoomFrom || faults.motionMs <= 0)
        return framed.zoomTarget;
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - framed.zoomStart).count();
    // The full range of 1178 steps takes motionMs: with 1000 ms, a drive from 22 towards 1200
    // stands at 611 after 500 ms. Shorter ways take proportionally less, as the target stops them.
    const double travelled = (zoomTele - zoomWide) * std::min(elapsed / faults.motionMs, 1.0);
    if (framed.zoomTarget > framed.zoomFrom)
        return std::min(framed.zoomTarget, framed.zoomFrom + int(travelled));
    return std::max(framed.zoomTarget, framed.zoomFrom - int(travelled));
}

void CameraSimulator::Engine::driveZoom(int command)
{
    // Taken before zoomStart is reset, since framedZoom() measures from it; a new command thus
    // continues from the reached position.
    const int now = framedZoom();
    framed.zoomFrom = now;
    framed.zoomStart = Clock::now();
    if (command == 0)
        framed.zoomTarget = now;
    else if (command == zoomTele || command == zoomWide || faults.motionMs <= 0)
        framed.zoomTarget = command;
    else
        framed.zoomFrom = framed.zoomTarget = command; // a table position: set at once
}

// --- the public face ---------------------------------------------------------------------

QStringList CameraSimulator::viscaModels()
{
    QStringList names;
    for (const Model &model : viscaModelTable)
        names << QString::fromLatin1(model.name);
    return names;
}

// An unknown name is not reported here; the engine then keeps its default id and refine byte,
// which are those of P70.
CameraSimulator::CameraSimulator(const QString &model) : engine(std::make_unique<Engine>())
{
    setModel(model);
}

CameraSimulator::~CameraSimulator()
{
    stop();
}

// Names match without regard to case, and an unknown one returns false and changes nothing.
// Choosing the M48 resets its registers, while choosing a VISCA model keeps the camera state.
bool CameraSimulator::setModel(const QString &model)
{
    if (model.compare(framedModel(), Qt::CaseInsensitive) == 0) {
        std::lock_guard<std::mutex> lock(engine->mutex);
        engine->framedMode = true;
        engine->resetFramed();
        return true;
    }
    for (const Model &entry : viscaModelTable) {
        if (model.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            std::lock_guard<std::mutex> lock(engine->mutex);
            engine->framedMode = false;
            engine->modelId = entry.modelId;
            engine->refine = entry.refine;
            return true;
        }
    }
    return false;
}

void CameraSimulator::setModelId(int modelId)
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    engine->modelId = modelId;
}

// A negative value makes the camera refuse the refine inquiry.
void CameraSimulator::setRefineByte(int refine)
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    engine->refine = refine;
}

bool CameraSimulator::start(const QString &linkPath)
{
    return engine->start(linkPath);
}

void CameraSimulator::stop()
{
    // Called without the mutex, because the engine waits here for a worker that may be about to
    // lock it.
    engine->stop();
}

bool CameraSimulator::isRunning() const
{
    return engine->running;
}

QString CameraSimulator::devicePath() const
{
    // The link, when one was asked for, is the stable name; the slave's own name can differ from
    // start to start.
    return engine->linkName.isEmpty() ? engine->slaveName : engine->linkName;
}

// A later successful start does not clear the text, so it has meaning only after start() returned
// false.
QString CameraSimulator::errorString() const
{
    return engine->error;
}

CameraSimulator::Faults CameraSimulator::faults() const
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    return engine->faults;
}

// Replaces all faults at once and acts from the next packet on; replies already queued keep their
// times and bytes.
void CameraSimulator::setFaults(const Faults &faults)
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    engine->faults = faults;
    // Without this a running stream of busy messages would go on until the client's next packet.
    if (!faults.endlessAcks && !faults.endlessBusy)
        engine->acking = false;
}

QVector<CameraSimulator::LogEntry> CameraSimulator::log() const
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    // A copy of its own: a shared one would be detached later, outside the lock, while the
    // engine appends to the original.
    QVector<LogEntry> copy;
    copy.reserve(engine->entries.size());
    for (const LogEntry &entry : engine->entries)
        copy.append(entry);
    return copy;
}

// Leaves the packet count, the log's clock and the log file as they are.
void CameraSimulator::clearLog()
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    engine->entries.clear();
}

// An empty path ends the writing to a file; an existing file is added to, not replaced.
void CameraSimulator::setLogFile(const QString &path)
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    engine->logFile = path;
}

// Includes packets that got no answer or were meant for another VISCA address, but not damaged M48
// frames.
int CameraSimulator::packetsReceived() const
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    return engine->packets;
}

int CameraSimulator::zoomPosition() const
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    return engine->framedMode ? engine->framedZoom() : engine->currentZoom();
}

bool CameraSimulator::isFramed() const
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    return engine->framedMode;
}

int CameraSimulator::registerValue(const QByteArray &address) const
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    if (address == zoomRegister)
        return engine->framedZoom();
    // Looks the address up without creating an entry; unknown registers give 0.
    const auto found = engine->framed.registers.find(address);
    return found == engine->framed.registers.end() ? 0 : found->second;
}

void CameraSimulator::setRegisterValue(const QByteArray &address, int value)
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    if (address == zoomRegister) {
        // Equal start and target mean no drive, so the position holds at once.
        engine->framed.zoomFrom = engine->framed.zoomTarget = value;
        return;
    }
    engine->framed.registers[address] = value;
}

void CameraSimulator::setWhiteBalance(int value)
{
    // No lock here, since setRegisterValue() takes the mutex itself.
    setRegisterValue(whiteBalanceRegister, value);
}

// Moves the VISCA zoom only, ending a running drive; the M48's is set through its register.
void CameraSimulator::setZoomPosition(int position)
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    engine->settleZoom();
    engine->state.zoom = position;
}

// The VISCA focus; the M48 keeps its own among its registers.
int CameraSimulator::focusPosition() const
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    return engine->state.focus;
}

bool CameraSimulator::autoFocus() const
{
    std::lock_guard<std::mutex> lock(engine->mutex);
    return engine->state.autoFocus;
}
