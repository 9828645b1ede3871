/*
 * Copies a file in chunks into a temporary neighbour of the destination and renames it into place
 * at the end. copyFileWithProgress drives the loop and copyChunk moves the bytes, in the kernel
 * where possible. Every early return relies on the destructors of FileDescriptor and PartFile to
 * close and delete what was begun. The only state shared between copies is the test hook, guarded
 * by its mutex.
 */
#include "Platform/Files/FileCopy.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileCopy {

namespace {

std::mutex hookMutex;
std::function<int(qint64)> chunkHook;

std::function<int(qint64)> currentHook()
{
    // Returns a copy, so the hook later runs without the mutex held and may itself set another
    // hook.
    std::lock_guard<std::mutex> lock(hookMutex);
    return chunkHook;
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) : fd(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return fd; }
    bool isValid() const { return fd >= 0; }
    // Closes now and reports the close's own failure (a delayed write error shows here).
    int close()
    {
        const int result = fd >= 0 ? ::close(fd) : 0;
        // Cleared even when the close failed, so a second close or the destructor does nothing and
        // gives 0.
        fd = -1;
        return result;
    }
    void reset() { close(); }

private:
    int fd;
};

// The temporary copy beside the destination; removed unless it was renamed into place.
class PartFile
{
public:
    // mkstemp replaces the six X in name itself, so the member order matters: name must exist
    // before fd, and fd before created.
    explicit PartFile(const QString &destination)
        : name(QFile::encodeName(destination) + ".partXXXXXX")
        , fd(::mkstemp(name.data()))
        , created(fd.isValid())
    {
    }
    ~PartFile()
    {
        fd.close();
        // created outlives the descriptor, so the file is also removed when it was closed but
        // could not be renamed.
        if (created && !placed)
            ::unlink(name.constData());
    }
    PartFile(const PartFile &) = delete;
    PartFile &operator=(const PartFile &) = delete;

    bool isOpen() const { return fd.isValid(); }
    int descriptor() const { return fd.get(); }
    int close() { return fd.close(); }
    int renameTo(const QByteArray &destination)
    {
        if (::rename(name.constData(), destination.constData()) != 0)
            return -1;
        // From here the temporary name no longer exists and the destructor must not unlink it.
        placed = true;
        return 0;
    }

private:
    QByteArray name;
    FileDescriptor fd;
    bool created;
    bool placed = false;
};

// Copies up to length bytes from in to out at their current offsets; the bytes
// copied (0 at the source's end) or -1 with errno set.
ssize_t copyChunk(int in, int out, size_t length, bool &useCopyRange, std::vector<char> &buffer)
{
    if (useCopyRange) {
        // With null offsets the kernel moves both files' own offsets, so plain reads and writes
        // can carry on exactly where this stopped.
        const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, length, 0);
        if (copied >= 0)
            return copied;
        // Kernels and file systems that cannot do it in-kernel: plain reads and writes.
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return -1;
        // The caller owns the flag, so the remaining chunks go straight to plain reads and writes.
        useCopyRange = false;
    }
    // Allocated once, and only if the fallback is needed. length must not exceed chunkSize.
    if (buffer.empty())
        buffer.resize(size_t(chunkSize));
    size_t filled = 0;
    // Short reads are gathered until the chunk is full or the source ends.
    while (filled < length) {
        const ssize_t got = ::read(in, buffer.data() + filled, length - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            break;
        filled += size_t(got);
    }
    size_t written = 0;
    while (written < filled) {
        const ssize_t put = ::write(out, buffer.data() + written, filled - written);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        written += size_t(put);
    }
    return ssize_t(filled);
}

Result failure(int error)
{
    // The error is taken by value before the caller's destructors run, so their close and unlink
    // cannot change the reported errno.
    return Result{false, error};
}

// The destination's folder is synced too, so the rename survives a power cut; a folder
// that cannot be opened for that is no failure of the copy.
void syncFolderOf(const QString &destination)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(destination).absolutePath());
    FileDescriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.isValid())
        ::fsync(dir.get());
}

} // namespace

Result copyFileWithProgress(const QString &source, const QString &destination, const Progress &progress,
                            const std::atomic<int> &cancel)
{
    const QByteArray sourceName = QFile::encodeName(source);
    const QByteArray destinationName = QFile::encodeName(destination);
    if (sourceName.isEmpty() || destinationName.isEmpty())
        return failure(ENOENT);

    FileDescriptor in(::open(sourceName.constData(), O_RDONLY | O_CLOEXEC));
    if (!in.isValid())
        return failure(errno);
    struct stat sourceInfo {};
    if (::fstat(in.get(), &sourceInfo) != 0)
        return failure(errno);
    if (S_ISDIR(sourceInfo.st_mode))
        return failure(EISDIR);

    // Opening the source itself for writing would destroy it before it is read.
    struct stat destinationInfo {};
    // Device and inode identify the file, so hard links and symbolic links to the source are
    // caught as well as the same path.
    if (::stat(destinationName.constData(), &destinationInfo) == 0 && destinationInfo.st_dev == sourceInfo.st_dev
        && destinationInfo.st_ino == sourceInfo.st_ino)
        return failure(EINVAL);

    removeStalePartFiles(destination);
    PartFile part(destination);
    if (!part.isOpen())
        return failure(errno);
    // mkstemp creates the file for its owner alone. The copy gets the source's permission bits
    // without set-user-ID and the like: 04755 becomes 0755.
    if (::fchmod(part.descriptor(), sourceInfo.st_mode & 0777) != 0)
        return failure(errno);

    // Fixed at the start, so bytes appended to the source during the copy are not taken along.
    const qint64 total = sourceInfo.st_size;
    // Fetched once; a hook set meanwhile affects the next copy only.
    const std::function<int(qint64)> hook = currentHook();
    if (progress)
        progress(total, 0);

    bool useCopyRange = true;
    std::vector<char> buffer;
    qint64 done = 0;
    qint64 chunks = 0;
    while (done < total) {
        if (cancel.load() != 0)
            return failure(ECANCELED);
        // A source of 10 MiB is copied as 4, 4 and 2 MiB.
        const size_t length = size_t(qMin(chunkSize, total - done));
        const ssize_t copied = copyChunk(in.get(), part.descriptor(), length, useCopyRange, buffer);
        if (copied < 0)
            return failure(errno);
        if (copied == 0)
            break; // the source became shorter while it was copied
        done += copied;
        ++chunks;
        if (hook) {
            if (const int injected = hook(chunks))
                return failure(injected);
        }
        if (progress)
            progress(total, done);
    }

    // The data must be on the disk before the rename, or a power cut could leave the destination's
    // name on an incomplete file. A failed close counts too, as it may report a late write error.
    if (::fsync(part.descriptor()) != 0 || part.close() != 0)
        return failure(errno);
    if (part.renameTo(destinationName) != 0)
        return failure(errno);
    syncFolderOf(destination);
    return Result{true, 0};
}

bool isPartFileName(const QString &fileName, const QString &destinationName)
{
    // mkstemp's six characters follow the marker.
    const int start = destinationName.size() + 5;
    // For "a.db" start is 4 + 5 = 9, so only names of 15 characters such as "a.db.partAb12Z9" can
    // match.
    if (fileName.size() != start + 6 || !fileName.startsWith(destinationName)
        || fileName.midRef(destinationName.size(), 5) != QLatin1String(".part"))
        return false;
    for (int i = start; i < fileName.size(); ++i) {
        const QChar c = fileName.at(i);
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    }
    return true;
}

int removeStalePartFiles(const QString &destination)
{
    const QFileInfo info(destination);
    const QString name = info.fileName();
    QDir folder(info.absolutePath());
    int removed = 0;
    // Hidden entries are included because a destination starting with a dot has hidden part files.
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isPartFileName(entry, name) && folder.remove(entry))
            ++removed;
    }
    return removed;
}

QString errorText(int code)
{
    if (::strerrorname_np(code) == nullptr)
        return QStringLiteral("Unknown Error %1").arg(code);
    char buffer[256];
    // This strerror_r returns the text's address, which may be a fixed string and not buffer, so
    // the result is used.
    return QString::fromLocal8Bit(::strerror_r(code, buffer, sizeof buffer)).trimmed();
}

void setChunkHookForTesting(std::function<int(qint64 chunksDone)> hook)
{
    std::lock_guard<std::mutex> lock(hookMutex);
    chunkHook = std::move(hook);
}

} // namespace FileCopy
