/*
 * Turns a zip archive into a list of named byte blocks and back, using libzip on memory buffers.
 * load() reads the file and hands it to loadFromBytes(), which checks an entry's name and declared
 * size before inflating it; save() passes the result of toBytes() to SafeFileWriter. The entries
 * keep their order in a vector and a hash maps each name to its position there, so the two must
 * change together. Failures leave their text in the shared error member.
 */
#include "Platform/Xlsx/XlsxPackage.h"

#include "Platform/Files/SafeFileWriter.h"

#include <QFile>

#include <zip.h>

#include <memory>

namespace {

// Discards without writing, which suits reading and the error paths of toBytes(). After a
// successful zip_close the pointer must be released instead, as the archive is already freed by
// then.
struct ArchiveCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
struct SourceFreer
{
    void operator()(zip_source_t *source) const { zip_source_free(source); }
};
struct EntryCloser
{
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};

using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Source = std::unique_ptr<zip_source_t, SourceFreer>;
using EntryFile = std::unique_ptr<zip_file_t, EntryCloser>;

// Copies the message out, so it has to run before zip_error_fini, which may free the text.
QString zipErrorText(zip_error_t *error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// The whole content of an opened source, which libzip wrote into.
QByteArray sourceBytes(zip_source_t *source, QString *error)
{
    // The size has to be known and valid, because the buffer is allocated once from it.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE)
        || zip_source_open(source) < 0) {
        *error = zipErrorText(zip_source_error(source));
        return QByteArray();
    }
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read != zip_int64_t(stat.size)) {
        *error = QStringLiteral("Could not read back the written archive");
        return QByteArray();
    }
    return bytes;
}

} // namespace

// Both kinds of slash count as separators, and two dots are refused only as a whole piece: a/../b
// fails while a..b passes.
bool XlsxPackage::isSafePartName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    const QStringList pieces = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                   .split(QLatin1Char('/'));
    return !pieces.contains(QStringLiteral("..")) && !name.contains(QLatin1Char('\0'));
}

// Returns false so that a caller can report and leave in one statement. It can be const because
// error is mutable, which save() needs.
bool XlsxPackage::fail(const QString &text) const
{
    error = text;
    return false;
}

void XlsxPackage::clear()
{
    entries.clear();
    index.clear();
}

bool XlsxPackage::load(const QString &fileName, const Limits &limits)
{
    clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // Even an archive that stores its parts uncompressed is not much larger than they are.
    if (file.size() > limits.maxTotalBytes + (qint64(16) << 20))
        return fail(QStringLiteral("The file is larger than a workbook may be"));
    // The size was checked before this line, so a file that is too big is turned away without
    // being read into memory.
    const QByteArray archive = file.readAll();
    if (archive.size() != file.size())
        return fail(file.errorString());
    return loadFromBytes(archive, limits);
}

// The content is filled entry by entry and cleared again on a failure, so callers never see part
// of an archive.
bool XlsxPackage::loadFromBytes(const QByteArray &archiveBytes, const Limits &limits)
{
    clear();
    // libzip would take no bytes at all for an empty archive.
    if (archiveBytes.isEmpty())
        return fail(QStringLiteral("The file is empty"));
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The buffer is not copied, and the 0 tells libzip not to free it, so archiveBytes has to stay
    // alive until the archive is closed at the end of this method.
    Source source(zip_source_buffer_create(archiveBytes.constData(), zip_uint64_t(archiveBytes.size()),
                                           0, &zipError));
    if (!source) {
        const QString text = zipErrorText(&zipError);
        zip_error_fini(&zipError);
        return fail(text);
    }
    Archive archive(zip_open_from_source(source.get(), ZIP_RDONLY, &zipError));
    if (!archive) {
        const QString text = zipErrorText(&zipError);
        zip_error_fini(&zipError);
        return fail(text);
    }
    source.release(); // the archive owns it now
    zip_error_fini(&zipError);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > limits.maxEntries)
        return fail(QStringLiteral("The archive has %1 entries").arg(count));

    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) < 0
            || !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
            clear();
            return fail(zipErrorText(zip_get_error(archive.get())));
        }
        const QString name = QString::fromUtf8(stat.name);
        if (!isSafePartName(name)) {
            clear();
            return fail(QStringLiteral("Refused entry name \"%1\"").arg(name));
        }
        if (name.endsWith(QLatin1Char('/')))
            continue; // a folder entry holds nothing
        if (index.contains(name)) {
            clear();
            return fail(QStringLiteral("Entry \"%1\" appears twice").arg(name));
        }
        const qint64 declared = qint64(stat.size);
        // The unsigned comparison comes first, so a size too big for qint64 is caught before its
        // converted value matters. Comparing with what is left avoids an overflowing sum: with 200
        // MiB loaded of 256, an entry of 60 MiB exceeds the remaining 56 and is refused.
        if (stat.size > zip_uint64_t(limits.maxPartBytes) || declared > limits.maxTotalBytes - total) {
            clear();
            return fail(QStringLiteral("Entry \"%1\" is too large").arg(name));
        }
        EntryFile entry(zip_fopen_index(archive.get(), zip_uint64_t(i), 0));
        if (!entry) {
            clear();
            return fail(zipErrorText(zip_get_error(archive.get())));
        }
        // One byte more than declared shows an entry that inflates beyond its size.
        QByteArray bytes(int(declared) + 1, Qt::Uninitialized);
        qint64 got = 0;
        while (got < bytes.size()) {
            // A read may deliver less than asked, so it is repeated until the buffer is full or
            // the entry ends.
            const zip_int64_t read = zip_fread(entry.get(), bytes.data() + got,
                                               zip_uint64_t(bytes.size() - got));
            if (read < 0) {
                const QString text = zipErrorText(zip_file_get_error(entry.get()));
                clear();
                return fail(text);
            }
            if (read == 0)
                break;
            got += read;
        }
        // With 100 bytes declared the buffer holds 101: reading 98 means the entry ends early,
        // reading 101 that it goes on past its size, and both are refused.
        if (got != declared) {
            clear();
            return fail(QStringLiteral("Entry \"%1\" does not inflate to its declared size").arg(name));
        }
        bytes.truncate(int(got));
        total += got;
        index.insert(name, int(entries.size()));
        entries.push_back({name, bytes});
    }
    return true;
}

QStringList XlsxPackage::partNames() const
{
    QStringList names;
    names.reserve(int(entries.size()));
    for (const Entry &entry : entries)
        names.append(entry.name);
    return names;
}

bool XlsxPackage::contains(const QString &name) const
{
    return index.contains(name);
}

// An absent part and a present but empty one both give an empty array; contains() tells them
// apart.
QByteArray XlsxPackage::part(const QString &name) const
{
    const auto found = index.constFind(name);
    return found == index.constEnd() ? QByteArray() : entries[size_t(*found)].bytes;
}

void XlsxPackage::setPart(const QString &name, const QByteArray &bytes)
{
    const auto found = index.constFind(name);
    if (found != index.constEnd()) {
        entries[size_t(*found)].bytes = bytes;
        return;
    }
    index.insert(name, int(entries.size()));
    entries.push_back({name, bytes});
}

QByteArray XlsxPackage::toBytes() const
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    Source target(zip_source_buffer_create(nullptr, 0, 0, &zipError));
    if (!target) {
        error = zipErrorText(&zipError);
        zip_error_fini(&zipError);
        return QByteArray();
    }
    // The target now has two references, one for the smart pointer and one that the opened archive
    // takes over.
    zip_source_keep(target.get()); // read back after the archive is closed
    Archive archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, &zipError));
    if (!archive) {
        error = zipErrorText(&zipError);
        zip_error_fini(&zipError);
        zip_source_free(target.get()); // the reference the archive would have held
        return QByteArray();
    }
    zip_error_fini(&zipError);

    for (const Entry &entry : entries) {
        // The bytes outlive the archive's close, so libzip may refer to them.
        zip_source_t *data = zip_source_buffer(archive.get(), entry.bytes.constData(),
                                               zip_uint64_t(entry.bytes.size()), 0);
        if (!data) {
            error = zipErrorText(zip_get_error(archive.get()));
            return QByteArray();
        }
        // On success the archive owns data; on failure it still belongs to this method, hence the
        // explicit free.
        if (zip_file_add(archive.get(), entry.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(data);
            error = zipErrorText(zip_get_error(archive.get()));
            return QByteArray();
        }
    }
    // Compressing and writing into the target happen here, so the entries' bytes must stay in
    // place until now. On failure the archive stays open and the smart pointer discards it.
    if (zip_close(archive.get()) < 0) {
        error = zipErrorText(zip_get_error(archive.get()));
        return QByteArray();
    }
    archive.release(); // closed and freed by zip_close
    return sourceBytes(target.get(), &error);
}

bool XlsxPackage::save(const QString &fileName) const
{
    const QByteArray archive = toBytes();
    // An empty result means failure, and toBytes() has already set the error text.
    if (archive.isEmpty())
        return false;
    QString writeError;
    if (!SafeFileWriter::writeFile(fileName, archive, &writeError))
        return fail(writeError);
    return true;
}
