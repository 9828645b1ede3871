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

void FakeSerialLine::clear()
{
    input.clear();
    writes.clear();
    events.clear();
}

SerialLinkFactory FakeSerialLine::factory()
{
    return [this]() -> std::unique_ptr<ISerialLink> { return std::make_unique<FakeSerialLink>(this); };
}

bool FakeSerialLink::open(const QString &devicePath)
{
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
    if (!opened)
        return;
    opened = false;
    ++line->closes;
    --line->openLinks;
    line->events << QStringLiteral("close");
}

bool FakeSerialLink::configure(const SerialLineSettings &settings)
{
    line->events << QStringLiteral("configure %1").arg(settings.baudRate);
    return opened;
}

int FakeSerialLink::read(unsigned char *buffer, int size)
{
    if (!opened)
        return -1;
    const int count = std::min(size, int(line->input.size()));
    std::memcpy(buffer, line->input.constData(), size_t(count));
    line->input.remove(0, count);
    return count;
}

int FakeSerialLink::write(const unsigned char *data, int size)
{
    if (!opened || line->writesFail)
        return -1;
    const QByteArray written(reinterpret_cast<const char *>(data), size);
    line->writes << written;
    line->events << QStringLiteral("write ") + hexText(written);
    if (line->responder) {
        line->input += line->responder(written);
    } else if (!line->scriptedReplies.empty()) {
        line->input += line->scriptedReplies.front();
        line->scriptedReplies.pop_front();
    }
    return size;
}

void FakeSerialLink::clearQueues()
{
    line->input.clear();
}

bool RecordingSleeper::sleep(int ms, const std::atomic_bool *abortFlag)
{
    waits << ms;
    if (line)
        line->events << QStringLiteral("sleep %1").arg(ms);
    return !(abortFlag && abortFlag->load());
}
