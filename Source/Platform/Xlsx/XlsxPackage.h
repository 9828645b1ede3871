#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// What a workbook read from outside may hold.
struct XlsxPackageLimits
{
    int maxEntries = 2000;
    qint64 maxPartBytes = qint64(64) << 20;
    qint64 maxTotalBytes = qint64(256) << 20;
};

// The zip container of a workbook, held wholly in memory: parts are read from and
// written to the archive by name, nothing is ever extracted to disk. Reading is bounded
// (entries, bytes per part, bytes in all), because the archive comes from outside.
class XlsxPackage
{
public:
    using Limits = XlsxPackageLimits;

    XlsxPackage() = default;

    // Replaces the content with the archive in the file or the bytes; false (and the
    // content left empty) on anything unreadable or beyond the limits.
    bool load(const QString &fileName, const Limits &limits = Limits());
    bool loadFromBytes(const QByteArray &archive, const Limits &limits = Limits());

    // Part names in archive order; added parts come last.
    QStringList partNames() const;
    bool contains(const QString &name) const;
    QByteArray part(const QString &name) const;
    // Adds the part, or replaces its content in place.
    void setPart(const QString &name, const QByteArray &bytes);

    // The whole archive; empty with errorString() set when libzip fails.
    QByteArray toBytes() const;
    // Written through a temporary file in the same folder; the old file stays on failure.
    bool save(const QString &fileName) const;

    QString errorString() const { return error; }

    // False for a name that could leave the archive's folder when extracted.
    static bool isSafePartName(const QString &name);

private:
    struct Entry
    {
        QString name;
        QByteArray bytes;
    };

    bool fail(const QString &text) const;
    void clear();

    std::vector<Entry> entries;
    QHash<QString, int> index;
    mutable QString error;
};
