/*
 * Stands in for a serial port in driver tests by keeping both directions of traffic in memory. A
 * link forwards its calls to the line it was made with, which logs them and queues the answer to
 * each write before that write returns, so the next read finds it. Answers go to the queue shared
 * by the links, or to the writing link's own queue when linkResponder is set. The line must
 * outlive its links, since their destructor still locks its mutex.
 */
#include "FakeSerialLink.h"

#include <algorithm>
#include <cstring>

QByteArray hexBytes(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QString hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QByteArray FakeSerialLine::allWritten() const
{
    QByteArray all;
    for (const QByteArray &write : writes)
        all += write;
    return all;
}

QList<QByteArray> FakeSerialLine::writesWithoutClears() const
{
    const QByteArray interfaceClear = hexBytes("81 01 00 01 FF");
    QList<QByteArray> kept;
    for (const QByteArray &write : writes)
        if (write != interfaceClear)
            kept << write;
    return kept;
}

// Empties the logs and the shared input only: counters, responders, scripted replies, failing
// paths and read constants stay, as does what a link holds in its own queue.
void FakeSerialLine::clear()
{
    std::lock_guard<std::recursive_mutex> lock(mutex);
    input.clear();
    writes.clear();
    events.clear();
    configured.clear();
    pathWrites.clear();
}

SerialLinkFactory FakeSerialLine::factory()
{
    return [this]() -> std::unique_ptr<ISerialLink> { return std::make_unique<FakeSerialLink>(this); };
}

bool FakeSerialLink::open(const QString &devicePath)
{
    std::lock_guard<std::recursive_mutex> lock(line->mutex);
    path = devicePath;
    ownInput.clear();
    // Logged before the refusal check, so a failed attempt shows up in the events but not in opens
    // or openLinks.
    line->events << QStringLiteral("open ") + devicePath;
    if (line->failingPaths.contains(devicePath))
        return false;
    opened = true;
    ++line->opens;
    ++line->openLinks;
    return true;
}

void FakeSerialLink::close()
{
    std::lock_guard<std::recursive_mutex> lock(line->mutex);
    // The destructor calls close() too; this check keeps a link closed by hand from being counted
    // twice.
    if (!opened)
        return;
    opened = false;
    ++line->closes;
    --line->openLinks;
    line->events << QStringLiteral("close");
}

bool FakeSerialLink::configure(const SerialLineSettings &settings)
{
    std::lock_guard<std::recursive_mutex> lock(line->mutex);
    baud = settings.baudRate;
    line->events << QStringLiteral("configure %1").arg(settings.baudRate);
    line->configured << QStringLiteral("%1@%2").arg(path).arg(baud);
    return opened;
}

void FakeSerialLink::setTimeouts(const SerialTimeouts &timeouts)
{
    std::lock_guard<std::recursive_mutex> lock(line->mutex);
    line->readConstants << timeouts.readConstant;
}

int FakeSerialLink::read(unsigned char *buffer, int size)
{
    std::lock_guard<std::recursive_mutex> lock(line->mutex);
    if (!opened)
        return -1;
    QByteArray &input = line->linkResponder ? ownInput : line->input;
    // An empty queue gives 0, which stands for a time-out; -1 is kept for a closed link.
    const int count = std::min(size, int(input.size()));
    std::memcpy(buffer, input.constData(), size_t(count));
    input.remove(0, count);
    return count;
}

int FakeSerialLink::write(const unsigned char *data, int size)
{
    std::lock_guard<std::recursive_mutex> lock(line->mutex);
    if (!opened || line->writesFail)
        return -1;
    const QByteArray written(reinterpret_cast<const char *>(data), size);
    line->writes << written;
    line->pathWrites.append({path, written});
    line->events << QStringLiteral("write ") + hexText(written);
    // The callbacks run with the line's mutex held; it is recursive, so they may use the line from
    // this thread.
    if (line->linkResponder) {
        ownInput += line->linkResponder(path, baud, written);
    } else if (line->responder) {
        line->input += line->responder(written);
    } else if (!line->scriptedReplies.empty()) {
        line->input += line->scriptedReplies.front();
        line->scriptedReplies.pop_front();
    }
    return size;
}

void FakeSerialLink::clearQueues()
{
    std::lock_guard<std::recursive_mutex> lock(line->mutex);
    if (line->linkResponder)
        ownInput.clear();
    else
        line->input.clear();
}

bool RecordingSleeper::sleep(int ms, const std::atomic_bool *abortFlag)
{
    std::lock_guard<std::mutex> lock(mutex);
    waits << ms;
    if (line) {
        std::lock_guard<std::recursive_mutex> lineLock(line->mutex);
        line->events << QStringLiteral("sleep %1").arg(ms);
    }
    // False tells the caller the wait was aborted; the wait is recorded either way.
    return !(abortFlag && abortFlag->load());
}
