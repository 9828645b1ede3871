// The schema of a capillaroscopy database: its tables, its version and the upgrade of
// files from before the version table. All of it runs inside open()'s transaction.
#include "Capillaroscopy/Database/DEZDatabase.h"

#include "App/Logger.h"
#include "Capillaroscopy/Database/DEZSchema.h"
#include "Capillaroscopy/Database/WriteTransaction.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QImageReader>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// Compared with the width times the height that the picture itself announces, before it is
// decoded. The test is greater-than, so 10000 x 10000, exactly the limit, still gets a thumbnail.
const qint64 thumbnailPixelLimit = 100'000'000;
// A thumbnail fits inside this box and keeps its proportions: 2000 x 1000 pixels become 100 x 50.
const QSize thumbnailBox(100, 75);

} // namespace

// Returns false in every case, so that a caller can record the error and leave with a single
// return statement.
bool DEZDatabase::schemaFailed(const QString &trace, const QString &error)
{
    qDebug() << "DEZDatabase:" << trace << error;
    schemaError = error;
    return false;
}

// Gives -1 when the query cannot run, for example without a version table, and 0 when the table is
// there but empty. checkDatabase() turns both into 0.
int DEZDatabase::storedVersion()
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT number FROM version")))
        return -1;
    return query.next() ? query.value(0).toInt() : 0;
}

bool DEZDatabase::createDatabase()
{
    QSqlDatabase db = connection();
    // The list has to be read before DEZSchema::create(), which adds the missing tables.
    // Afterwards cases and version would both be there and checkDatabase() could not tell an early
    // file from a fresh one. existingTables() returns lower-case names, so the names compared here
    // must be lower case too.
    const QStringList existing = DEZSchema::existingTables(db);
    casesTableExisted = existing.contains(QLatin1String("cases"));
    versionTableExisted = existing.contains(QLatin1String("version"));
    QString error;
    if (!DEZSchema::create(db, &error))
        return schemaFailed(QStringLiteral("DEZDatabase::createDatabase"), error);
    return true;
}

// Needs the two flags that createDatabase() sets, so it has to run after it.
bool DEZDatabase::checkDatabase()
{
    checkDatabaseIssuesAndFixThem();
    int version = 0;
    // A file that had cases but no version table counts as version 100. A fresh file has an empty
    // version table by now, so it gets 0, skips the upgrade and has its number written below.
    if (casesTableExisted && !versionTableExisted)
        version = 100;
    else
        version = qMax(storedVersion(), 0);
    qDebug() << "databaseVersion" << version;

    if (version == 100 && !updateDatabaseFromV100())
        return false;
    if (version == currentSchemaVersion)
        return true;

    QSqlQuery query(connection());
    // The fixed id 0 makes a later write replace this row instead of adding a second one;
    // storedVersion() reads just the first row it gets.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO version(id, number) VALUES(0, ?)"));
    query.addBindValue(currentSchemaVersion);
    if (!query.exec())
        return schemaFailed(QStringLiteral("Couldn't add version of database"), query.lastError().text());
    return true;
}

// Works in two passes: the pictures get thumbnails and a flag of 0 for their finger, then the
// report.txt files are copied into the report table. The first failing statement ends it with
// false, and checkDatabase() then leaves the version number unwritten.
bool DEZDatabase::updateDatabaseFromV100()
{
    checkDatabaseIssuesAndFixThem();
    const QSqlDatabase db = connection();

    struct StoredFile
    {
        // SQLite's own row number, used to fetch the blob. The id column is declared "int primary
        // key", which SQLite does not treat as another name for rowid.
        qint64 rowId;
        QVariant caseId;
        QString examinationDate;
        QString finger;
        QString fileName;
    };
    QVector<StoredFile> pictures;
    {
        // Names first, then one blob at a time, so memory holds one file at most.
        QSqlQuery names(db);
        names.setForwardOnly(true);
        if (!names.exec(QStringLiteral("SELECT rowid, caseId, examinationDate, finger, filename FROM files")))
            return schemaFailed(QStringLiteral("ERROR Updating files"), names.lastError().text());
        while (names.next()) {
            const QString fileName = names.value(4).toString();
            // Names with ".txt" anywhere in them are taken for texts; report.txt is handled
            // further down.
            if (!fileName.contains(QLatin1String(".txt")))
                pictures.append({names.value(0).toLongLong(), names.value(1), names.value(2).toString(),
                                 names.value(3).toString(), fileName});
        }
    }

    QSqlQuery read(db);
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT data FROM files WHERE rowid = ?"));
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE files SET thumbnail = ? WHERE caseId = ? AND examinationDate = ? "
                                  "AND finger = ? AND filename = ?"));
    for (const StoredFile &file : pictures) {
        read.addBindValue(file.rowId);
        if (!read.exec())
            return schemaFailed(QStringLiteral("ERROR Updating files"), read.lastError().text());
        // A missing row or an empty blob gives an empty array, for which makeThumbnail() returns
        // an empty result as well.
        const QByteArray data = read.next() ? read.value(0).toByteArray() : QByteArray();
        // Ends the read statement before the same table is written and before the next round binds
        // a new row number.
        read.finish();
        const QByteArray thumbnail = makeThumbnail(data);
        // Without a thumbnail the column is set to NULL, not to a blob of length zero. The
        // bindings are positional, so their order must follow the question marks of the statement.
        update.addBindValue(thumbnail.isEmpty() ? QVariant(QVariant::ByteArray) : QVariant(thumbnail));
        update.addBindValue(file.caseId);
        update.addBindValue(file.examinationDate);
        update.addBindValue(file.finger);
        update.addBindValue(file.fileName);
        if (!update.exec())
            return schemaFailed(QStringLiteral("ERROR Updating files"), update.lastError().text());
        // A row that fails this check keeps the thumbnail just stored but gets no flag, and the
        // upgrade goes on with the next picture.
        if (!isSafeFileName(file.finger) || !isSafeFileName(file.examinationDate)) {
            qDebug() << "DEZDatabase::updateDatabaseFromV100: no flag for an unsafe finger of case"
                     << file.caseId.toInt();
            continue;
        }
        // Runs once per picture, so a finger with three pictures gets the same call three times.
        if (!writeFlags(file.caseId.toInt(), file.examinationDate, file.finger, 0))
            return schemaFailed(QStringLiteral("ERROR writing flags"), connection().lastError().text());
    }

    QSqlQuery reports(db);
    reports.setForwardOnly(true);
    if (!reports.exec(QStringLiteral("SELECT caseId,examinationDate,data FROM files WHERE filename is 'report.txt'")))
        return schemaFailed(QStringLiteral("ERROR moving report"), reports.lastError().text());
    QSqlQuery insert(db);
    // COALESCE covers an empty table, where max(id) is NULL and the first id becomes 1. After the
    // row with id 1 that DEZSchema::create() puts into a fresh report table, the next id is 2.
    insert.prepare(QStringLiteral("INSERT OR REPLACE INTO report(id, examinationDate, caseId, data) "
                                  "VALUES(COALESCE((SELECT max(id) FROM report), 0) + 1, ?, ?, ?)"));
    while (reports.next()) {
        insert.addBindValue(reports.value(1).toString());
        insert.addBindValue(reports.value(0));
        const QByteArray text = reports.value(2).toByteArray();
        // The file's bytes are decoded as UTF-8 so that the report's data column receives text and
        // not a blob.
        insert.addBindValue(QString::fromUtf8(text.constData(), text.size()));
        if (!insert.exec())
            return schemaFailed(QStringLiteral("ERROR moving report"), insert.lastError().text());
    }
    return true;
}

// Returns the thumbnail as JPEG bytes, or an empty array when the data is empty, unreadable or
// above the pixel limit. Callers take the empty array as "no thumbnail", not as a failure.
QByteArray DEZDatabase::makeThumbnail(const QByteArray &data)
{
    if (data.isEmpty())
        return QByteArray();
    QBuffer source;
    source.setData(data);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    const QSize size = reader.size();
    if (!size.isValid())
        return QByteArray();
    // The width is widened first because the product can exceed an int: 50000 x 50000 is
    // 2,500,000,000.
    if (qint64(size.width()) * size.height() > thumbnailPixelLimit) {
        Logger::getInstance().Log(QStringLiteral("No thumbnail for a picture of %1 x %2 pixels")
                                      .arg(size.width()).arg(size.height()),
                                  "DEZDatabase::makeThumbnail", __LINE__);
        return QByteArray();
    }
    // Decoding at about twice the box keeps the smooth scale's quality at a fraction of
    // the cost; JPEG decodes at that size directly.
    const QSize decodeSize = size.scaled(thumbnailBox * 2, Qt::KeepAspectRatio);
    // Decoding is only ever scaled down. A 4000 x 3000 picture is read at 200 x 150, while for 150
    // x 100 the computed size would be 200 x 133, so it is read as it is.
    if (decodeSize.width() < size.width())
        reader.setScaledSize(decodeSize);
    const QImage picture = reader.read();
    if (picture.isNull())
        return QByteArray();

    // This step also enlarges: a 50 x 50 picture ends up as 75 x 75.
    const QImage thumbnail = picture.scaled(thumbnailBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer target(&jpeg);
    target.open(QIODevice::WriteOnly);
    if (!thumbnail.save(&target, "JPG", 100))
        return QByteArray();
    return jpeg;
}
