/*
 * Turns the simulator's log into short lists that a test can compare. sent() walks the log in
 * order and decodes each client command by one of two wire formats, chosen by camera.isFramed():
 * framedKind() names a register address, viscaKind() an opcode. values() and kinds() run sent()
 * anew on each call and keep one half of its entries, so they see the log as it stands then.
 * inquiries() reads the log by itself and borrows the names of viscaKind().
 */
#pragma once

#include "CameraSimulator.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <initializer_list>

// The commands a client sent to the simulator, decoded far enough for a test to say
// "one focus command with 1280": VISCA commands by opcode, M48 register writes by
// register. Inquiries and reads are not commands; inquiries() lists the VISCA ones.
struct SentCommand
{
    QString kind;
    int value = 0;
};

namespace SimulatorCommands {

// Joins the low four bits of each byte, first byte highest, and drops the high four. 00 05 00 00
// goes 0, 5, 80, 1280; no bytes give 0.
inline int nibbleValue(const QByteArray &args)
{
    int value = 0;
    for (char digit : args)
        value = value * 16 + (static_cast<unsigned char>(digit) & 0x0F);
    return value;
}

inline QString viscaKind(unsigned char opcode)
{
    switch (opcode) {
    case 0x07: return QStringLiteral("zoomDrive");
    case 0x47: return QStringLiteral("zoom");
    case 0x48: return QStringLiteral("focus");
    case 0x38: return QStringLiteral("focusMode");
    case 0x39: return QStringLiteral("exposureMode");
    case 0x3E: return QStringLiteral("exposureCompensationOn");
    case 0x4E: return QStringLiteral("exposure");
    case 0x4A: return QStringLiteral("shutter");
    case 0x4B: return QStringLiteral("iris");
    case 0x4C: return QStringLiteral("gain");
    case 0x35: return QStringLiteral("whiteBalance");
    case 0x37: return QStringLiteral("clarity");
    case 0x01: return QStringLiteral("infrared");
    default: return QStringLiteral("0x%1").arg(opcode, 2, 16, QLatin1Char('0'));
    }
}

inline QString framedKind(const QByteArray &address)
{
    const QByteArray a = address;
    auto is = [&](std::initializer_list<int> bytes) {
        QByteArray wanted;
        for (int b : bytes)
            wanted.append(char(b));
        return a == wanted;
    };
    if (is({0x10, 0x00, 0x08, 0x00, 0x09}))
        return QStringLiteral("zoom");
    if (is({0x10, 0x00, 0x0A, 0x00, 0x0B}))
        return QStringLiteral("focus");
    if (is({0x10, 0x00, 0x01, 0x00, 0x01}))
        return QStringLiteral("focusMode");
    if (is({0x10, 0x00, 0x0C, 0x00, 0x0D}))
        return QStringLiteral("iris");
    if (is({0x80, 0x00, 0x10, 0x00, 0x11}))
        return QStringLiteral("shutter");
    if (is({0x80, 0x00, 0x30, 0x00, 0x31}))
        return QStringLiteral("gain");
    if (is({0x80, 0x00, 0x02, 0x00, 0x02}))
        return QStringLiteral("exposure");
    // An address outside the table keeps its bytes as hex, so the write still shows up in a test's
    // list.
    return QStringLiteral("register %1").arg(QString::fromLatin1(address.toHex()));
}

inline QVector<SentCommand> sent(const CameraSimulator &camera)
{
    QVector<SentCommand> commands;
    for (const CameraSimulator::LogEntry &entry : camera.log()) {
        const QByteArray &b = entry.bytes;
        if (!entry.fromClient || !entry.note.isEmpty())
            continue;
        if (camera.isFramed()) {
            // 02 4A dir L address(5) data sum 03; direction 0 is a read.
            if (b.size() < 11 || b[2] == 0)
                continue;
            const int payload = static_cast<unsigned char>(b[3]);
            // The length byte counts the five address bytes too, so the data is L minus 5 bytes
            // long. The low byte comes first: L 7 with data 00 05 gives 0 + 256 * 5 = 1280.
            const QByteArray data = b.mid(9, payload - 5);
            int value = data.isEmpty() ? 0 : static_cast<unsigned char>(data[0]);
            if (data.size() > 1)
                value += 256 * static_cast<unsigned char>(data[1]);
            commands.append({framedKind(b.mid(4, 5)), value});
            continue;
        }
        // 8x 01 04 opcode args FF
        if (b.size() < 5 || b[1] != 0x01 || b[2] != 0x04)
            continue;
        const QByteArray args = b.mid(4, b.size() - 5);
        // A single argument is taken as a whole byte, longer ones as one digit per byte. 8x 01 04
        // 48 00 05 00 00 FF has 9 bytes, so 4 arguments are cut out and read as 1280.
        const int value = args.size() == 1 ? static_cast<unsigned char>(args[0]) : nibbleValue(args);
        commands.append({viscaKind(static_cast<unsigned char>(b[3])), value});
    }
    return commands;
}

inline QVector<int> values(const CameraSimulator &camera, const QString &kind)
{
    // Order and repeats are kept, so a command sent twice gives two values.
    QVector<int> found;
    for (const SentCommand &command : sent(camera))
        if (command.kind == kind)
            found.append(command.value);
    return found;
}

inline QStringList kinds(const CameraSimulator &camera)
{
    QStringList found;
    for (const SentCommand &command : sent(camera))
        found << command.kind;
    return found;
}

// VISCA inquiries (8x 09 04 opcode FF) by kind.
inline QStringList inquiries(const CameraSimulator &camera)
{
    QStringList found;
    for (const CameraSimulator::LogEntry &entry : camera.log()) {
        const QByteArray &b = entry.bytes;
        if (entry.fromClient && b.size() == 5 && b[1] == 0x09 && b[2] == 0x04)
            found << viscaKind(static_cast<unsigned char>(b[3]));
    }
    return found;
}

} // namespace SimulatorCommands
