/*
 * Talks to a serial device through bare POSIX calls and returns the bytes that come within a time
 * limit. open() sets up the descriptor, send() writes to it, and the read methods differ only in
 * the stop test they hand to readUntil(). They share fd: -1 means closed, and then sends fail and
 * reads return empty at once.
 */
#include "RawSerialClient.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

RawSerialClient::~RawSerialClient()
{
    close();
}

bool RawSerialClient::open(const QString &path, int baudRate, bool twoStopBits)
{
    close();
    // O_NONBLOCK keeps read() from hanging, so the waiting is left to poll(), which has a time
    // limit.
    fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    termios line {};
    ::tcgetattr(fd, &line);
    ::cfmakeraw(&line);
    line.c_cflag |= CLOCAL | CREAD;
    if (twoStopBits)
        line.c_cflag |= CSTOPB;
    const speed_t speed = baudRate == 38400 ? B38400 : baudRate == 4800 ? B4800 : B9600;
    ::cfsetspeed(&line, speed);
    ::tcsetattr(fd, TCSANOW, &line);
    ::tcflush(fd, TCIOFLUSH);
    return true;
}

void RawSerialClient::close()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool RawSerialClient::send(const QByteArray &bytes)
{
    return fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

QByteArray RawSerialClient::readUntil(int timeoutMs, const std::function<bool(const QByteArray &)> &done)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    QByteArray got;
    char buffer[512];
    // The stop test runs on everything got so far, before each wait. A poll that times out or a
    // read with nothing to give comes back here, where the deadline is checked again.
    while (fd >= 0 && !done(got)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd watch {fd, POLLIN, 0};
        if (::poll(&watch, 1, int(left)) <= 0)
            continue;
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0)
            got.append(buffer, int(count));
        else if (count == 0)
            break;
    }
    return got;
}

QByteArray RawSerialClient::readMessages(int count, int timeoutMs)
{
    return readUntil(timeoutMs, [count](const QByteArray &got) { return got.count(char(0xFF)) >= count; });
}

QByteArray RawSerialClient::readBytes(int count, int timeoutMs)
{
    return readUntil(timeoutMs, [count](const QByteArray &got) { return got.size() >= count; });
}

QByteArray RawSerialClient::readFor(int ms)
{
    return readUntil(ms, [](const QByteArray &) { return false; });
}
