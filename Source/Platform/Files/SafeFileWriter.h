#pragma once

#include <QString>

#include <memory>

class QIODevice;

// Writes a file the user keeps so that a crash, a kill or a full disk never leaves half a
// file under its name: the content goes into a temporary file in the same folder
// (".<name>.veridan-XXXXXX"), every byte of it is written (a short write is retried until
// the system refuses with a reason), it is synced to disk and renamed over the final name
// only once all of it was written. Until then, and after any failure, the previous file
// stays as it was, no temporary file is left behind and errorString() gives the system's
// reason with the path.
class SafeFileWriter
{
public:
    explicit SafeFileWriter(const QString &fileName);
    ~SafeFileWriter(); // a writer that was not committed takes its temporary file away

    bool open();
    // The device to write into (random access, so encoders may seek back); null before a
    // successful open. After the first refused write every later write fails as well.
    QIODevice *device() const;
    // True once a write was refused; the commit will then fail.
    bool failed() const;
    // Writes what is held, syncs and renames; false (with the previous file untouched) on
    // any failure, also one of an earlier write.
    bool commit();
    // Gives up: the temporary file goes, the previous file stays. The error is kept.
    void cancel();

    QString fileName() const { return target; }
    // Why the open, a write or the commit failed, naming the file; empty while all is well.
    QString errorString() const;

    // The whole of bytes under fileName, or nothing changed.
    static bool writeFile(const QString &fileName, const QByteArray &bytes, QString *errorText = nullptr);

    // For files another library wrote beside fileName (the PDF printer): written replaces
    // fileName only when its last kilobyte holds endMarker (a library that met a full disk
    // may not say so, but its file then lacks its end) and it is synced; it keeps the old
    // file's permissions (0644 for a new one). False with errorText set otherwise; written is then removed.
    static bool placeFinished(const QString &written, const QString &fileName, const QByteArray &endMarker,
                              QString *errorText = nullptr);

    // The name prefix and marker of the temporary files of fileName, for clean-ups.
    static QString temporaryPrefix(const QString &fileName);

    // A save killed half way leaves its temporary file. These remove such files of an
    // earlier run: regular files of this user (links never), named exactly as this writer
    // names them and last changed before this process started; a save of this run may
    // still be writing a newer one. The number removed. open() does it for its own file;
    // the folder form is for a folder the program is about to write into.
    static int removeStaleTemporaries(const QString &fileName);
    static int removeStaleTemporariesIn(const QString &folder);

    // Test seam: writers opened while the limit is 0 or more take only that many bytes and
    // then refuse with "No space left on device", as a full disk does (a short write first).
    // A negative limit (the default) turns it off; with writers 1 or more, it turns itself
    // off after that many writers were opened.
    static void setWriteLimitForTesting(qint64 bytes, int writers = -1);

    SafeFileWriter(const SafeFileWriter &) = delete;
    SafeFileWriter &operator=(const SafeFileWriter &) = delete;

private:
    class TemporaryDevice;

    void fail(const QString &reason);

    QString target;
    QString finalPath; // target, or the file a symbolic link at target points to
    QString temporaryPath;
    QString error;
    std::unique_ptr<TemporaryDevice> file;
};
