#pragma once

#include <QString>

#include <memory>

class QIODevice;
class QSaveFile;

// Writes a file the user keeps so that a crash, a kill or a full disk never leaves half a
// file under its name: the content goes into a temporary file in the same folder, which
// is flushed to disk and renamed over the final name only once everything was written.
// Until then, and after any failure, the previous file stays as it was and no temporary
// file is left behind.
class SafeFileWriter
{
public:
    explicit SafeFileWriter(const QString &fileName);
    ~SafeFileWriter(); // a writer that was not committed takes its temporary file away

    bool open();
    // The device to write into; null before a successful open.
    QIODevice *device() const;
    // Flushes, syncs and renames; false (with the previous file untouched) on any failure.
    bool commit();
    // Gives up: the temporary file goes, the previous file stays.
    void cancel();

    QString fileName() const { return target; }
    QString errorString() const { return error; }

    // The whole of bytes under fileName, or nothing changed.
    static bool writeFile(const QString &fileName, const QByteArray &bytes, QString *errorText = nullptr);

    // Test seam: writers opened while the limit is 0 or more accept only that many bytes
    // and fail after it, as a full disk would. A negative limit (the default) turns it off.
    static void setWriteLimitForTesting(qint64 bytes);

    SafeFileWriter(const SafeFileWriter &) = delete;
    SafeFileWriter &operator=(const SafeFileWriter &) = delete;

private:
    class LimitedDevice;

    QString target;
    QString error;
    std::unique_ptr<QSaveFile> file;
    std::unique_ptr<LimitedDevice> limited;
};
