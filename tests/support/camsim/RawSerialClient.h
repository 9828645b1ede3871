#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// A bare termios client of a serial device, with nothing of the program's serial layer:
// the simulator's conformance tests and the benchmark's reference use it.
class RawSerialClient
{
public:
    RawSerialClient() = default;
    ~RawSerialClient();

    // Opens raw at this speed; twoStopBits puts the line at 8N2 (ptys keep no parity).
    bool open(const QString &path, int baudRate = 9600, bool twoStopBits = false);
    void close();
    bool isOpen() const { return fd >= 0; }

    bool send(const QByteArray &bytes);
    // Reads whole buffers until `count` messages ending in FF have come or the time is up.
    QByteArray readMessages(int count, int timeoutMs);
    // Reads until `count` bytes have come or the time is up.
    QByteArray readBytes(int count, int timeoutMs);
    // Everything that comes within ms.
    QByteArray readFor(int ms);

    RawSerialClient(const RawSerialClient &) = delete;
    RawSerialClient &operator=(const RawSerialClient &) = delete;

private:
    QByteArray readUntil(int timeoutMs, const std::function<bool(const QByteArray &)> &done);

    int fd = -1;
};
