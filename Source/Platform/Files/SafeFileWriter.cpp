#include "Platform/Files/SafeFileWriter.h"

#include <QSaveFile>

#include <atomic>

namespace {

std::atomic<qint64> writeLimitForTesting{-1};

} // namespace

// Passes writes on to the temporary file until the test limit is reached.
class SafeFileWriter::LimitedDevice : public QIODevice
{
public:
    LimitedDevice(QIODevice *target, qint64 limit) : target(target), remaining(limit)
    {
        QIODevice::open(QIODevice::WriteOnly);
    }

    bool failed() const { return refused; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 taken = qMin(size, remaining);
        if (taken > 0 && target->write(data, taken) != taken) {
            refused = true;
            return -1;
        }
        remaining -= taken;
        if (taken < size) {
            refused = true;
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        return size;
    }

private:
    QIODevice *target;
    qint64 remaining;
    bool refused = false;
};

SafeFileWriter::SafeFileWriter(const QString &fileName) : target(fileName) {}

SafeFileWriter::~SafeFileWriter()
{
    cancel();
}

bool SafeFileWriter::open()
{
    cancel();
    file = std::make_unique<QSaveFile>(target);
    // A folder that cannot hold the temporary file fails as the write itself would; the
    // final file is never written in place.
    file->setDirectWriteFallback(false);
    if (!file->open(QIODevice::WriteOnly)) {
        error = file->errorString();
        file.reset();
        return false;
    }
    const qint64 limit = writeLimitForTesting.load();
    if (limit >= 0)
        limited = std::make_unique<LimitedDevice>(file.get(), limit);
    error.clear();
    return true;
}

QIODevice *SafeFileWriter::device() const
{
    if (limited)
        return limited.get();
    return file.get();
}

bool SafeFileWriter::commit()
{
    if (!file) {
        if (error.isEmpty())
            error = QStringLiteral("The file was not opened");
        return false;
    }
    if (limited && limited->failed()) {
        error = limited->errorString();
        cancel();
        return false;
    }
    // QSaveFile flushes, syncs to disk and renames; on failure it removes its temporary file.
    const bool committed = file->commit();
    if (!committed)
        error = file->errorString();
    limited.reset();
    file.reset();
    return committed;
}

void SafeFileWriter::cancel()
{
    // A save file dropped before its commit takes its temporary file with it.
    limited.reset();
    file.reset();
}

bool SafeFileWriter::writeFile(const QString &fileName, const QByteArray &bytes, QString *errorText)
{
    SafeFileWriter writer(fileName);
    if (!writer.open()) {
        if (errorText)
            *errorText = writer.errorString();
        return false;
    }
    // A short write is caught by the commit, which then refuses.
    writer.device()->write(bytes);
    const bool written = writer.commit();
    if (!written && errorText)
        *errorText = writer.errorString();
    return written;
}

void SafeFileWriter::setWriteLimitForTesting(qint64 bytes)
{
    writeLimitForTesting = bytes;
}
