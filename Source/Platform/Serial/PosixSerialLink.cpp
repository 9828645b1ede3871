/*
 * Drives a serial port through termios on a non-blocking descriptor: the system calls take or give
 * what they can at once, and poll does the waiting. open gains the exclusive hold, configure sets
 * up the line, and read and write then work against deadlines computed from limits. While fd is
 * negative these calls fail with a message in lastError, and clearQueues does nothing. An abort is
 * noticed between two slices of a wait.
 */
#include "Platform/Serial/PosixSerialLink.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// Waits are cut into slices of at most this length so an abort is seen in time.
constexpr int sliceMs = 100;

// Leaves speed unset for a rate outside the table, so it may be used only after a true result.
bool speedFor(int baudRate, speed_t &speed)
{
    switch (baudRate) {
    case 1200: speed = B1200; return true;
    case 2400: speed = B2400; return true;
    case 4800: speed = B4800; return true;
    case 9600: speed = B9600; return true;
    case 19200: speed = B19200; return true;
    case 38400: speed = B38400; return true;
    case 57600: speed = B57600; return true;
    case 115200: speed = B115200; return true;
    default: return false;
    }
}

tcflag_t characterSize(int dataBits)
{
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

// Held at 0 once the deadline has passed, because poll takes a negative time-out as waiting
// without end.
int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now()).count();
    return int(std::max<long long>(left, 0));
}

} // namespace

PosixSerialLink::~PosixSerialLink()
{
    close();
}

std::unique_ptr<ISerialLink> PosixSerialLink::create()
{
    return std::make_unique<PosixSerialLink>();
}

// The error number comes in as an argument because callers may have to close a descriptor first,
// which can change errno.
void PosixSerialLink::fail(const QString &what, int error)
{
    lastError = what + QLatin1Char(' ') + path + QStringLiteral(": ") + qt_error_string(error);
    if (error == EACCES)
        lastError += QStringLiteral(" (the user must be a member of the group dialout)");
    else if (error == EBUSY)
        lastError += QStringLiteral(" (the port is held by another program)");
}

bool PosixSerialLink::open(const QString &devicePath)
{
    close();
    path = devicePath;
    const QByteArray name = QFile::encodeName(devicePath);
    int handle;
    do {
        // O_NONBLOCK keeps the open from waiting for a carrier and gives read and write the EAGAIN
        // they build on. O_CLOEXEC keeps a started program from inheriting the descriptor, and the
        // lock with it.
        handle = ::open(name.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    } while (handle < 0 && errno == EINTR);
    if (handle < 0) {
        fail(QStringLiteral("Cannot open"), errno);
        return false;
    }
    if (!::isatty(handle)) {
        const int error = errno;
        ::close(handle);
        fail(QStringLiteral("Not a serial port:"), error);
        return false;
    }
    // Root passes TIOCEXCL, so the flock decides who holds the port.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        // Turned into EBUSY so that fail adds its hint about another program.
        const int error = (errno == EWOULDBLOCK) ? EBUSY : errno;
        ::close(handle);
        fail(QStringLiteral("Cannot open"), error);
        return false;
    }
    ::ioctl(handle, TIOCEXCL);
    // Set only after all checks have passed, so a failed open leaves the link closed.
    fd = handle;
    lastError.clear();
    return true;
}

void PosixSerialLink::close()
{
    if (fd < 0)
        return;
    // While another fd holds the tty the exclusive flag outlives this close and the next
    // open would fail with EBUSY.
    ::ioctl(fd, TIOCNXCL);
    ::flock(fd, LOCK_UN);
    ::close(fd);
    fd = -1;
}

bool PosixSerialLink::configure(const SerialLineSettings &settings)
{
    if (fd < 0) {
        fail(QStringLiteral("Cannot configure"), EBADF);
        return false;
    }
    speed_t speed;
    if (!speedFor(settings.baudRate, speed)) {
        fail(QStringLiteral("Unsupported speed %1 on").arg(settings.baudRate), EINVAL);
        return false;
    }
    termios line {};
    if (::tcgetattr(fd, &line) != 0) {
        fail(QStringLiteral("Cannot read the line settings of"), errno);
        return false;
    }
    ::cfmakeraw(&line);
    // The size bits must be cleared before the new ones go in: cfmakeraw has set CS8, and CS7
    // merged into it would still mean eight bits. Without HUPCL the last close does not drop the
    // modem lines.
    line.c_cflag &= ~tcflag_t(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | HUPCL);
    line.c_cflag |= CLOCAL | CREAD | characterSize(settings.dataBits);
    if (settings.parity == SerialLineSettings::OddParity)
        line.c_cflag |= PARENB | PARODD;
    else if (settings.parity == SerialLineSettings::EvenParity)
        line.c_cflag |= PARENB;
    if (settings.stopBits != SerialLineSettings::OneStopBit)
        line.c_cflag |= CSTOPB; // with five data bits the line makes 1.5 of it
    line.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
    // The driver does no timing of its own; read keeps the limits with poll.
    line.c_cc[VMIN] = 0;
    line.c_cc[VTIME] = 0;
    ::cfsetspeed(&line, speed);

    // A refused setting is remembered instead of returned at once, so the modem lines are still
    // lowered and the queues still emptied.
    bool written = true;
    if (::tcsetattr(fd, TCSANOW, &line) != 0) {
        fail(QStringLiteral("Cannot write the line settings of"), errno);
        written = false;
    }
    int modemLines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIC, &modemLines); // ptys answer ENOTTY; nothing to lower there
    // Bytes sent to an earlier holder are still queued while another fd holds the tty.
    ::tcflush(fd, TCIOFLUSH);
    return written;
}

int PosixSerialLink::read(unsigned char *buffer, int size)
{
    if (fd < 0) {
        fail(QStringLiteral("Cannot read from"), EBADF);
        return -1;
    }
    if (size <= 0)
        return 0;

    const bool atOnce = limits.readInterval == SerialTimeouts::returnAtOnce
                        && limits.readMultiplier == 0 && limits.readConstant == 0;
    // With a multiplier of 2, a constant of 100 and 10 bytes wanted, the total is 120 ms; 0 means
    // no total limit.
    const int totalMs = limits.readMultiplier * size + limits.readConstant;
    const int intervalMs = std::max(limits.readInterval, 0);
    const auto start = Clock::now();
    const auto totalDeadline = start + Milliseconds(totalMs);
    auto lastByte = start;
    int got = 0;

    while (got < size) {
        // The shortest limit wins: with 90 ms of the total left and an interval of 20 ms, a byte
        // that has just come gives a wait of 20. The interval counts only after the first byte, so
        // a silent device is bounded by the total or an abort.
        int waitMs = sliceMs;
        if (!atOnce) {
            if (totalMs > 0)
                waitMs = std::min(waitMs, remainingMs(totalDeadline));
            if (got > 0 && intervalMs > 0)
                waitMs = std::min(waitMs, remainingMs(lastByte + Milliseconds(intervalMs)));
            if (waitMs <= 0 || aborted())
                break;
        } else {
            waitMs = 0;
        }
        pollfd watch {fd, POLLIN, 0};
        const int ready = ::poll(&watch, 1, waitMs);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Cannot wait for"), errno);
            return -1;
        }
        // An empty slice is not yet a time-out; the next round works out what is left of the
        // limits.
        if (ready == 0) {
            if (atOnce)
                break;
            continue;
        }
        const ssize_t count = ::read(fd, buffer + got, size_t(size - got));
        if (count > 0) {
            got += int(count);
            lastByte = Clock::now();
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        // A tty whose other side is gone reads as end of file.
        fail(QStringLiteral("Cannot read from"), count == 0 ? EIO : errno);
        return -1;
    }
    return got;
}

int PosixSerialLink::write(const unsigned char *data, int size)
{
    if (fd < 0) {
        fail(QStringLiteral("Cannot write to"), EBADF);
        return -1;
    }
    const int totalMs = limits.writeMultiplier * size + limits.writeConstant;
    const auto deadline = Clock::now() + Milliseconds(totalMs);
    int done = 0;
    while (done < size) {
        // Tried before any wait, so bytes the driver can queue at once go out however short the
        // deadline is.
        const ssize_t count = ::write(fd, data + done, size_t(size - done));
        if (count > 0) {
            done += int(count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != EAGAIN) {
            fail(QStringLiteral("Cannot write to"), errno);
            return -1;
        }
        // Reached when the driver took nothing. Without a total limit the loop goes on until there
        // is room, an abort or an error.
        int waitMs = sliceMs;
        if (totalMs > 0)
            waitMs = std::min(waitMs, remainingMs(deadline));
        if (waitMs <= 0 || aborted())
            break;
        pollfd watch {fd, POLLOUT, 0};
        const int ready = ::poll(&watch, 1, waitMs);
        if (ready < 0 && errno != EINTR) {
            fail(QStringLiteral("Cannot wait for"), errno);
            return -1;
        }
        // poll reports these states unasked and at once, so treating them as room to write could
        // keep the loop turning without a pause.
        if (ready > 0 && (watch.revents & (POLLERR | POLLHUP))) {
            fail(QStringLiteral("Cannot write to"), EIO);
            return -1;
        }
    }
    // A deadline or an abort gives a short count, not an error: 8 of 20 bytes taken returns 8 and
    // leaves lastError as it was.
    return done;
}

void PosixSerialLink::clearQueues()
{
    if (fd >= 0)
        ::tcflush(fd, TCIOFLUSH);
}
