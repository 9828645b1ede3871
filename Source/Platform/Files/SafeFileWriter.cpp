/*
 * Replaces files so that a reader finds either the old content or the complete new one. open
 * creates a temporary file beside the target, the caller writes through device, and commit syncs
 * it and renames it into place; cancel, also run by the destructor, throws it away. The nested
 * device gathers small writes and remembers its first failure, which commit turns into the error
 * text. placeFinished does the last steps for a file that was written elsewhere. The test limit is
 * the state shared by all writers.
 */
#include "Platform/Files/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

std::atomic<qint64> writeLimitForTesting{-1};
std::atomic<int> limitedWritersForTesting{-1};

// The limit for a writer opened now, counting it against the writers left.
qint64 takeWriteLimit()
{
    // Read before the count runs out, so the last counted writer still gets it. With 1000 bytes
    // for 2 writers, the first two get 1000 and the third -1, no limit. A count of 0 or less keeps
    // the limit until it is set anew.
    const qint64 limit = writeLimitForTesting.load();
    if (limit >= 0 && limitedWritersForTesting.load() > 0 && --limitedWritersForTesting == 0)
        writeLimitForTesting = -1;
    return limit;
}

// Part of the name by which leftovers are recognised; temporaryPrefix and isTemporaryName must
// agree on it.
const char temporaryMarker[] = ".veridan-";
// Small writes (encoders hand over a few bytes at a time) are gathered into pieces of this size.
const qint64 pieceSize = 64 * 1024;

const int temporaryDigits = 6;

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

timespec currentTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// Temporary files changed before this moment belong to an earlier run.
const timespec processStart = currentTime();

bool before(const timespec &a, const timespec &b)
{
    // Nanoseconds decide only within the same second; equal times are not before each other.
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// ".<name>.veridan-" and six lower-case hexadecimal digits; any non-empty name when name is empty.
bool isTemporaryName(const QByteArray &entry, const QByteArray &name)
{
    const QByteArray marker(temporaryMarker);
    // What is left after the dot, the marker and the digits: ".a.txt.veridan-0f3c9a" has 21
    // characters, and 21 - 1 - 9 - 6 = 5 is the length of "a.txt".
    const int nameLength = entry.size() - 1 - marker.size() - temporaryDigits;
    if (nameLength < 1 || !entry.startsWith('.') || (!name.isEmpty() && nameLength != name.size()))
        return false;
    if (!name.isEmpty() && entry.mid(1, nameLength) != name)
        return false;
    if (entry.mid(1 + nameLength, marker.size()) != marker)
        return false;
    for (int i = entry.size() - temporaryDigits; i < entry.size(); ++i) {
        const char c = entry.at(i);
        // Upper-case digits are refused because open only makes lower-case ones.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Works relative to the opened folder, so a folder swapped for a link meanwhile changes nothing.
int removeStale(const QString &folder, const QByteArray &name)
{
    DIR *listing = ::opendir(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (!listing)
        return 0;
    const int folderDescriptor = ::dirfd(listing);
    const uid_t user = ::geteuid();
    int removed = 0;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray entryName(entry->d_name);
        if (!isTemporaryName(entryName, name))
            continue;
        struct stat status;
        if (::fstatat(folderDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // Only regular files of this user that are older than the process go. A link is seen as a
        // link and stays, as do temporaries this process has just written.
        if (!S_ISREG(status.st_mode) || status.st_uid != user || !before(status.st_mtim, processStart))
            continue;
        if (::unlinkat(folderDescriptor, entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(listing);
    return removed;
}

} // namespace

// The temporary file: every write either lands whole or leaves the device failed with the
// system's reason; later writes are refused, so nothing after a gap can be taken for whole.
class SafeFileWriter::TemporaryDevice : public QIODevice
{
public:
    TemporaryDevice(int descriptor, qint64 limit) : descriptor(descriptor), remaining(limit)
    {
        // Unbuffered keeps QIODevice from holding bytes of its own, so held is the only write
        // buffer. Reading is allowed for encoders that look back at what they wrote.
        QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    ~TemporaryDevice() override
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    bool isSequential() const override { return false; }
    // Held bytes count as written: 100 bytes in the file and 20 held from position 100 give 120.
    qint64 size() const override { return qMax(written, heldAt + held.size()); }

    bool seek(qint64 position) override
    {
        if (position < 0)
            return false;
        // Only the position changes; held bytes stay where they belong, and writeData sees from
        // the position whether the next write continues them.
        return QIODevice::seek(position);
    }

    bool failed() const { return errorCode != 0; }
    int failure() const { return errorCode; }

    // Writes what is held; false once the device failed.
    bool writeHeld()
    {
        if (failed())
            return false;
        if (held.isEmpty())
            return true;
        const bool whole = writeAt(heldAt, held.constData(), held.size());
        // Cleared after a failure too: the device then refuses everything, so the bytes would not
        // be tried again.
        held.clear();
        return whole;
    }

    // Syncs and closes: the data is on the disk or the device failed.
    bool finish()
    {
        // Held bytes go out first, otherwise the sync would miss them.
        if (!writeHeld())
            return false;
        int result;
        do
            result = ::fsync(descriptor);
        while (result != 0 && errno == EINTR);
        if (result != 0)
            return refuse(errno);
        const int closing = descriptor;
        // Given up before the close, as the descriptor is released even if close reports an error;
        // the destructor must not close a number that may be in use again.
        descriptor = -1;
        // close() may be the first to report a write the disk could not take.
        if (::close(closing) != 0 && errno != EINTR)
            return refuse(errno);
        return true;
    }

protected:
    qint64 readData(char *data, qint64 size) override
    {
        // pread sees only the file, so held bytes have to be there first.
        if (!writeHeld())
            return -1;
        qint64 done = 0;
        while (done < size) {
            const ssize_t got = ::pread(descriptor, data + done, size_t(size - done), off_t(pos() + done));
            if (got < 0 && errno == EINTR)
                continue;
            // Bytes already read are delivered before the error is reported.
            if (got < 0)
                return done > 0 ? done : -1;
            if (got == 0)
                break;
            done += got;
        }
        return done;
    }

    qint64 writeData(const char *data, qint64 size) override
    {
        if (failed())
            return -1;
        const qint64 at = pos();
        // held is one unbroken run. A write elsewhere, such as an encoder going back to fill in a
        // header, sends it out first.
        if (!held.isEmpty() && at != heldAt + held.size() && !writeHeld())
            return -1;
        if (held.isEmpty())
            heldAt = at;
        // With 60000 bytes held, 5536 more still fit; 6000 more would pass 65536, so the held
        // bytes and then the new ones are written directly.
        if (held.size() + size <= pieceSize) {
            held.append(data, int(size));
            // Reports success for bytes that are only held. Their failure shows in a later call,
            // so a caller must not take the file as complete before commit says so.
            return size;
        }
        if (!writeHeld() || !writeAt(at, data, size))
            return -1;
        return size;
    }

private:
    bool refuse(int code)
    {
        // The first reason is kept, since later failures only follow from it. Code 0 becomes EIO,
        // because 0 means not failed.
        if (errorCode == 0)
            errorCode = code != 0 ? code : EIO;
        setErrorString(systemReason(errorCode));
        return false;
    }

    // Loops over short writes until every byte is on its way or the system gives a reason.
    bool writeAt(qint64 at, const char *data, qint64 size)
    {
        qint64 done = 0;
        while (done < size) {
            qint64 wanted = size - done;
            if (remaining >= 0) {
                if (remaining == 0)
                    return refuse(ENOSPC);
                // With 1000 bytes left the pieces are 500, 250, 125, 62 and so on, which exercises
                // the loop for short writes before the limit ends in ENOSPC.
                wanted = qMin(wanted, qMax<qint64>(1, remaining / 2)); // short, as a disk about to fill
            }
            const ssize_t put = ::pwrite(descriptor, data + done, size_t(wanted), off_t(at + done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return refuse(errno);
            if (put == 0)
                return refuse(ENOSPC); // no progress and no reason: a full disk
            done += put;
            if (remaining >= 0)
                remaining -= put;
        }
        // The maximum, because a write may go back to an earlier position without shortening the
        // file.
        written = qMax(written, at + size);
        return true;
    }

    int descriptor;
    qint64 remaining; // test limit; negative without one
    int errorCode = 0;
    qint64 written = 0; // end of what is in the file
    QByteArray held;
    // Position in the file of the first held byte.
    qint64 heldAt = 0;
};

SafeFileWriter::SafeFileWriter(const QString &fileName) : target(fileName) {}

SafeFileWriter::~SafeFileWriter()
{
    // After a successful commit there is nothing left to remove and this does nothing.
    cancel();
}

QString SafeFileWriter::temporaryPrefix(const QString &fileName)
{
    const QFileInfo info(fileName);
    // The same folder as the target, since rename cannot cross file systems: "/data/a.txt" gives
    // "/data/.a.txt.veridan-".
    return info.path() + QStringLiteral("/.") + info.fileName() + QLatin1String(temporaryMarker);
}

void SafeFileWriter::fail(const QString &reason)
{
    error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(target), reason);
}

int SafeFileWriter::removeStaleTemporaries(const QString &fileName)
{
    const QFileInfo info(fileName);
    // An empty name would match the temporaries of every file in the folder, which only
    // removeStaleTemporariesIn may ask for.
    if (info.fileName().isEmpty())
        return 0;
    return removeStale(info.path(), QFile::encodeName(info.fileName()));
}

int SafeFileWriter::removeStaleTemporariesIn(const QString &folder)
{
    return removeStale(folder, QByteArray());
}

bool SafeFileWriter::open()
{
    // Opening again drops an unfinished earlier attempt together with its temporary file.
    cancel();
    error.clear();
    if (target.isEmpty()) {
        error = QStringLiteral("No file name was given");
        return false;
    }
    // A link is followed, so that the file it points to is replaced and the link stays.
    finalPath = target;
    const QFileInfo info(target);
    if (info.isSymLink()) {
        const QString pointed = info.symLinkTarget();
        if (!pointed.isEmpty())
            finalPath = pointed;
    }
    struct stat existing;
    const QByteArray finalName = QFile::encodeName(finalPath);
    const bool replaces = ::stat(finalName.constData(), &existing) == 0;
    if (replaces && S_ISDIR(existing.st_mode)) {
        fail(systemReason(EISDIR));
        return false;
    }

    removeStaleTemporaries(finalPath);

    int descriptor = -1;
    QString temporary;
    // Only a name already taken earns another try; any other error ends at once.
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        // The remainder is below 2^24 and so fits six digits; 3c9a is padded to "003c9a".
        temporary = temporaryPrefix(finalPath)
                    + QString::number(QRandomGenerator::global()->generate() % 0x1000000u, 16)
                          .rightJustified(temporaryDigits, QLatin1Char('0'));
        // O_EXCL makes sure the file is new, so an existing file or link of that name is not
        // written through.
        descriptor = ::open(QFile::encodeName(temporary).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST) {
            fail(systemReason(errno));
            return false;
        }
    }
    if (descriptor < 0) {
        fail(systemReason(EEXIST));
        return false;
    }
    // The replacement keeps the previous file's permissions; a new file gets the umask's.
    if (replaces)
        ::fchmod(descriptor, existing.st_mode & 07777);
    // The device owns the descriptor from here and closes it.
    file = std::make_unique<TemporaryDevice>(descriptor, takeWriteLimit());
    temporaryPath = temporary;
    return true;
}

QIODevice *SafeFileWriter::device() const
{
    // Null before open and after commit or cancel. The writer keeps ownership, so the pointer must
    // not be used after either.
    return file.get();
}

bool SafeFileWriter::failed() const
{
    return file && file->failed();
}

QString SafeFileWriter::errorString() const
{
    // Lets a caller see the reason while still writing, before commit or cancel has stored it in
    // error.
    if (error.isEmpty() && file && file->failed())
        return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(target), systemReason(file->failure()));
    return error;
}

bool SafeFileWriter::commit()
{
    if (!file) {
        if (error.isEmpty())
            error = QStringLiteral("Cannot write %1: the file was not opened").arg(QDir::toNativeSeparators(target));
        return false;
    }
    // Everything must be on the disk before the rename gives it the final name. On failure the old
    // file is still untouched.
    if (!file->finish()) {
        fail(systemReason(file->failure()));
        cancel();
        return false;
    }
    file.reset();
    const QByteArray from = QFile::encodeName(temporaryPath);
    // Replaces an existing file in one step, so there is no moment without a file under that name.
    if (::rename(from.constData(), QFile::encodeName(finalPath).constData()) != 0) {
        fail(systemReason(errno));
        ::unlink(from.constData());
        temporaryPath.clear();
        return false;
    }
    // The temporary name is gone now; clearing it keeps cancel from unlinking it.
    temporaryPath.clear();
    // The rename itself is on the disk only once the folder is.
    const int folder = ::open(QFile::encodeName(QFileInfo(finalPath).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void SafeFileWriter::cancel()
{
    // Saves the device's reason before the device is destroyed, so errorString still has it
    // afterwards.
    if (file && file->failed() && error.isEmpty())
        fail(systemReason(file->failure()));
    file.reset();
    if (!temporaryPath.isEmpty()) {
        ::unlink(QFile::encodeName(temporaryPath).constData());
        temporaryPath.clear();
    }
}

bool SafeFileWriter::writeFile(const QString &fileName, const QByteArray &bytes, QString *errorText)
{
    SafeFileWriter writer(fileName);
    // Each step runs only if the one before succeeded. The count from write alone is not enough,
    // as small content is only held until commit.
    const bool written = writer.open() && writer.device()->write(bytes) == bytes.size() && writer.commit();
    if (!written && errorText)
        *errorText = writer.errorString();
    return written;
}

bool SafeFileWriter::placeFinished(const QString &written, const QString &fileName, const QByteArray &endMarker,
                                   QString *errorText)
{
    const QByteArray from = QFile::encodeName(written);
    // Every failure deletes the written file, so the caller hands it over for good and has to
    // write it anew to try again.
    const auto refuse = [&](const QString &reason) {
        ::unlink(from.constData());
        if (errorText)
            *errorText = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(fileName), reason);
        return false;
    };
    const int descriptor = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return refuse(systemReason(errno));
    struct stat status;
    QByteArray tail(1024, '\0');
    ssize_t got = -1;
    if (::fstat(descriptor, &status) == 0) {
        // Only the last 1024 bytes are searched: a file of 5000 bytes is read from 3976, a shorter
        // one from 0.
        const off_t start = status.st_size > off_t(tail.size()) ? status.st_size - off_t(tail.size()) : 0;
        got = ::pread(descriptor, tail.data(), size_t(tail.size()), start);
    }
    const bool synced = ::fsync(descriptor) == 0;
    // Kept because the close that follows may change errno.
    const int syncError = errno;
    ::close(descriptor);
    // An empty or unreadable file is refused like one without its end marker. This comes before
    // the sync result, so a cut-off file is reported as such.
    if (got <= 0 || !tail.left(int(got)).contains(endMarker))
        return refuse(QStringLiteral("the file was not written completely (is the disk full?)"));
    if (!synced)
        return refuse(systemReason(syncError));
    struct stat existing;
    const QByteArray to = QFile::encodeName(fileName);
    // The temporary file is the owner's alone; the result gets the old file's permissions
    // or those of a new document.
    ::chmod(from.constData(), ::stat(to.constData(), &existing) == 0 ? existing.st_mode & 07777 : 0644);
    if (::rename(from.constData(), to.constData()) != 0)
        return refuse(systemReason(errno));
    const int folder = ::open(QFile::encodeName(QFileInfo(fileName).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void SafeFileWriter::setWriteLimitForTesting(qint64 bytes, int writers)
{
    // Set before the limit, so a writer that already sees the new limit is also counted against
    // the new number.
    limitedWritersForTesting = writers;
    writeLimitForTesting = bytes;
}
