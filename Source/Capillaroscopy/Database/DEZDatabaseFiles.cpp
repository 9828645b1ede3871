// The stored files of examinations: pictures, videos, sounds and texts per finger.
#include "Capillaroscopy/Database/DEZDatabase.h"

#include "App/ElapsedTimeLogger.h"
#include "App/Logger.h"
#include "Capillaroscopy/Database/StatementHelpers.h"
#include "Capillaroscopy/Database/WriteTransaction.h"
#include "Imaging/PictureLimits.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTime>
#include <memory>

namespace {

// The limit for width times height. The test uses "greater than", so a picture of 10000 x 10000
// still passes.
const qint64 picturePixelLimit = 100'000'000;
// saveFile() stores under this name and loadText() searches for it; with a different name the
// reports already stored would no longer be found.
const char *const reportTextName = "report.txt";

// The side text file of a picture: its name with the last suffix replaced by ".txt".
QString sideTextName(const QString &fileName)
{
    // Only the last suffix is replaced: "scan.1.jpg" gives "scan.1.txt", and a name without a
    // suffix such as "scan" gives "scan.txt".
    return QFileInfo(fileName).completeBaseName() + QStringLiteral(".txt");
}

// Looks for ".txt" anywhere in the name and minds the case, so "notes.txt.jpg" counts as text and
// "NOTES.TXT" does not. It only decides whether writeFileToDatabase() tries to make a thumbnail.
bool isTextFile(const QString &fileName)
{
    return fileName.contains(QLatin1String(".txt"));
}

// The most bytes a stored file can have: SQLite's longest value.
const qint64 storedFileByteLimit = 1'000'000'000;

// The format a picture file's suffix names, as the image readers name formats.
QByteArray suffixFormat(const QString &path)
{
    // The lower-case form and the two replacements below make the suffix comparable with
    // QImageReader::format(), which reports "jpeg" for a file named "A.JPG". Without them such a
    // file would be encoded again for no reason.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix == "jpg")
        return QByteArrayLiteral("jpeg");
    if (suffix == "tif")
        return QByteArrayLiteral("tiff");
    return suffix;
}

// The picture of bytes re-encoded at quality 100 in format, with its text entries; empty
// when it cannot be decoded or written.
QByteArray reencoded(const QByteArray &bytes, const QByteArray &format)
{
    const QImage picture = PictureLimits::readBounded(bytes);
    if (picture.isNull())
        return QByteArray();
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    if (!writer.write(picture))
        return QByteArray();
    return encoded;
}

// The bytes to store for a picture file: the file as it is when it holds a picture of the
// format its suffix names (decoding and encoding it again would only lose quality and
// time), else the picture re-encoded in that format. Empty when the file cannot be read,
// is no picture or declares more than picturePixelLimit pixels.
QByteArray storedPicture(const QString &path)
{
    QFile file(path);
    // The size is tested before readAll(), so a file that could not be stored anyway is not loaded
    // into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > storedFileByteLimit)
        return QByteArray();
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asks the reader for the declared size before anything is decoded, so a huge picture is
    // turned away without memory being set aside for its pixels. A reader that cannot tell the
    // size gives an invalid one, which is handled as no picture.
    const QSize size = reader.size();
    // The product is computed in 64 bits: 50000 x 50000 is 2,500,000,000, which does not fit a
    // 32-bit int and could otherwise slip under the limit.
    if (!size.isValid() || qint64(size.width()) * size.height() > picturePixelLimit) {
        qDebug() << "DEZDatabase::writeFileToDatabase: no picture or too large" << size;
        return QByteArray();
    }
    // The reader was given no format and finds it from the content, so the comparison notices a
    // wrong suffix: a JPEG named "x.png" is stored re-encoded as PNG.
    const QByteArray format = suffixFormat(path);
    // A PNG chunk that claims more than the file holds is cut off by the re-encoding.
    if (reader.format() == format && PictureLimits::pngCutOffset(bytes) < 0)
        return bytes;
    return reencoded(bytes, format);
}

} // namespace

// Removes the names that isSafeFileName() refuses and the entry at the same position in paired.
// Both lists must therefore have the same length and order on entry.
void DEZDatabase::keepSafeNames(int caseId, QStringList &names, QList<QByteArray> *paired) const
{
    bool leftOut = false;
    // Runs from the end because removeAt() shifts the entries behind it. With three names and a
    // bad one at position 1, position 0 is still the next to check; counting upwards would skip
    // the name that moves into the gap.
    for (int i = names.size() - 1; i >= 0; --i) {
        if (isSafeFileName(names.at(i)))
            continue;
        names.removeAt(i);
        if (paired)
            paired->removeAt(i);
        leftOut = true;
    }
    // One log entry per call, however many names were removed. It gives the case but not the
    // names.
    if (leftOut)
        logLeftOutNames(caseId);
}

void DEZDatabase::logLeftOutNames(int caseId)
{
    Logger::getInstance().Log(QStringLiteral("Stored files of case %1 whose names are not plain file "
                                             "names are left out").arg(caseId),
                              "DEZDatabase::logLeftOutNames", __LINE__);
}

// Serves the methods that list names, with or without contents. The condition is a piece of SQL
// written in this class, never outside text; outside values go into values, in the order of the
// condition's placeholders.
QStringList DEZDatabase::fileNames(int caseId, const QString &condition, const QVariantList &values,
                                   QList<QByteArray> *contents)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    // The data column is read only when contents are wanted, so that a plain list of names does
    // not load whole pictures and videos.
    query.prepare((contents ? QStringLiteral("SELECT fileName, data FROM files WHERE ")
                            : QStringLiteral("SELECT fileName FROM files WHERE "))
                  + condition + QStringLiteral(" ORDER BY id"));
    for (const QVariant &value : values)
        query.addBindValue(value);
    QStringList names;
    if (!query.exec())
        return traceFailure(query, "FALSE SELECTING", names);
    while (query.next()) {
        names.append(query.value(0).toString());
        if (contents)
            contents->append(query.value(1).toByteArray());
    }
    // The filter pairs the two lists by position, so contents must be empty when it is passed in;
    // entries already there would shift the pairs.
    keepSafeNames(caseId, names, contents);
    return names;
}

// No names are read here, so none are filtered. The result can be longer than the list fileNames()
// gives for the same condition, and the two must not be matched by position.
QList<QByteArray> DEZDatabase::fileContents(const QString &condition, const QVariantList &values)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT data FROM files WHERE ") + condition + QStringLiteral(" ORDER BY id"));
    for (const QVariant &value : values)
        query.addBindValue(value);
    QList<QByteArray> contents;
    if (!query.exec())
        return traceFailure(query, "FALSE SELECTING", contents);
    while (query.next())
        contents.append(query.value(0).toByteArray());
    return contents;
}

// Walks the rows in storage order and hands each to visit while the SELECT is still open on the
// connection. The visit methods differ only in their condition and in whether unsafe names are
// passed on.
bool DEZDatabase::visitRows(int caseId, const QString &condition, const QVariantList &values,
                            const FileVisitor &visit, StoredNames names)
{
    checkDatabaseIssuesAndFixThem();
    QSqlQuery query(connection());
    // Without forward-only mode Qt keeps the rows it has fetched for going back, and the contents
    // of all the files would pile up in memory.
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT fileName, data FROM files WHERE ") + condition + QStringLiteral(" ORDER BY id"));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return traceFailure(query, "FALSE SELECTING", false);
    bool leftOut = false;
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (names == StoredNames::SafeOnly && !isSafeFileName(name)) {
            leftOut = true;
            continue;
        }
        visit(name, query.value(1).toByteArray());
    }
    if (leftOut)
        logLeftOutNames(caseId);
    // A condition that matches no row also ends here: true means that the statement ran, not that
    // something was visited.
    return true;
}

bool DEZDatabase::visitFiles(int caseId, const QString &examinationDate, const QString &finger,
                             const FileVisitor &visit)
{
    qDebug() << "DEZDatabase::visitFiles";
    return visitRows(caseId, QStringLiteral("caseId = ? AND examinationDate = ? AND finger = ?"),
                     {caseId, boundText(examinationDate), boundText(finger)}, visit);
}

// Covers all the patient's examinations and fingers, so the same name, such as "report.txt", can
// come several times. The visitor is not told which examination or finger a file belongs to.
bool DEZDatabase::visitCaseFiles(int caseId, const FileVisitor &visit)
{
    qDebug() << "DEZDatabase::visitCaseFiles";
    return visitRows(caseId, QStringLiteral("caseId = ?"), {caseId}, visit);
}

// Passes names on unfiltered, so a visitor that builds a path from one must check it with
// isSafeFileName() or replace it.
bool DEZDatabase::visitExaminationFiles(int caseId, const QString &examinationDate, const FileVisitor &visit)
{
    qDebug() << "DEZDatabase::visitExaminationFiles";
    return visitRows(caseId, QStringLiteral("caseId = ? AND examinationDate = ?"),
                     {caseId, boundText(examinationDate)}, visit, StoredNames::AsStored);
}

QByteArray DEZDatabase::getExaminationFile(int caseId, const QString &examinationDate, const QString &fileName)
{
    qDebug() << "DEZDatabase::getExaminationFile";
    const QList<QByteArray> contents = fileContents(QStringLiteral("caseId = ? AND examinationDate = ? AND fileName = ?"),
                                                    {caseId, boundText(examinationDate), boundText(fileName)});
    // The contents come sorted by id, so the first is the file stored earliest when several
    // fingers have one of this name.
    return contents.isEmpty() ? QByteArray() : contents.first();
}

int DEZDatabase::countFilesHolding(const QByteArray &data)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    // The path may be stored as a blob or as text, and SQLite never treats a blob and a text as
    // equal. The first comparison finds entries stored as bytes, the second compares both sides as
    // text. instr() minds the case, so a name ending in ".AVI" is not counted.
    query.prepare(QStringLiteral("SELECT count(*) FROM files WHERE instr(fileName, '.avi') > 0 "
                                 "AND (data = ? OR CAST(data AS TEXT) = ?)"));
    query.addBindValue(data);
    query.addBindValue(QString::fromUtf8(data));
    if (!query.exec() || !query.next())
        return traceFailure(query, "FALSE SELECTING", -1);
    return query.value(0).toInt();
}

bool DEZDatabase::saveFile(int caseId, const QString &examinationDate, const QByteArray &data)
{
    qDebug() << "DEZDatabase::saveFile";
    // The date text is checked like a file name because stored dates also become parts of paths.
    if (!isSafeFileName(examinationDate))
        return false;
    const QSqlDatabase db = connection();
    WriteTransaction transaction(db);
    if (!transaction.isActive())
        return false;

    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Only a report under finger "NA" counts as already stored, while loadText() accepts the name
    // under any finger.
    query.prepare(QStringLiteral("SELECT id FROM files WHERE caseId = ? AND examinationDate = ? "
                                 "AND finger = 'NA' AND fileName = ?"));
    query.addBindValue(caseId);
    query.addBindValue(examinationDate);
    query.addBindValue(QLatin1String(reportTextName));
    if (!query.exec())
        return traceFailure(query, "ERROR SELECTING", false);
    // Leaving without commit() loses nothing here, since only a SELECT has run.
    if (query.next())
        return true; // the first report text stays
    query.finish();

    qDebug() << "FIRST TIME";
    query.prepare(QStringLiteral("INSERT INTO files(id,caseId,examinationDate,finger,fileName,data) "
                                 "VALUES(COALESCE((SELECT max(id) FROM files), 0) + 1, ?, ?, 'NA', ?, ?)"));
    query.addBindValue(caseId);
    query.addBindValue(examinationDate);
    query.addBindValue(QLatin1String(reportTextName));
    query.addBindValue(data);
    if (!query.exec())
        return traceFailure(query, "ERROR", false);
    return transaction.commit();
}

QString DEZDatabase::loadText(int caseId, const QString &examinationDate)
{
    qDebug() << "DEZDatabase::loadText" << "id: " << caseId << ", currentExam: " << examinationDate;
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    // With a "report.txt" on more than one finger, the order makes the one stored first the result
    // each time. A missing report and a failed statement both give a null string.
    query.prepare(QStringLiteral("SELECT data FROM files WHERE caseId = ? AND examinationDate = ? AND fileName = ? "
                                 "ORDER BY id"));
    query.addBindValue(caseId);
    query.addBindValue(boundText(examinationDate));
    query.addBindValue(QLatin1String(reportTextName));
    if (!query.exec() || !query.next())
        return QString();
    const QByteArray text = query.value(0).toByteArray();
    return QString::fromUtf8(text.constData(), text.size()); // the whole text, NULs included
}

// Counts every stored file of the finger, side texts included, not only pictures.
int DEZDatabase::amountOfImages(int caseId, const QString &examinationDate, const QString &finger)
{
    qDebug() << "DEZDatabase::amountOfImages";
    return countFiles(caseId, examinationDate, finger);
}

int DEZDatabase::getFileCount(int caseId, const QString &examinationDate, const QString &finger)
{
    qDebug() << "DEZDatabase::getFileCount";
    const int count = countFiles(caseId, examinationDate, finger);
    Logger::getInstance().Log(QStringLiteral("File count: %1").arg(count), "DEZDatabase::getFileCount", __LINE__);
    return count;
}

// A failed statement gives 0, the same as a finger without files. Rows with unsafe names are
// counted too, so the number can be higher than the size of getFileNames().
int DEZDatabase::countFiles(int caseId, const QString &examinationDate, const QString &finger)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT count(*) FROM files WHERE caseId = ? AND examinationDate = ? AND finger = ?"));
    query.addBindValue(caseId);
    query.addBindValue(boundText(examinationDate));
    query.addBindValue(boundText(finger));
    if (!query.exec() || !query.next())
        return 0;
    return query.value(0).toInt();
}

// Lists the names of all examinations together; a name stored more than once appears once for each
// row.
QStringList DEZDatabase::getAllFileNames(int caseId)
{
    qDebug() << "DEZDatabase::getAllFileNames";
    checkDatabaseIssuesAndFixThem();
    return fileNames(caseId, QStringLiteral("caseId = ?"), {caseId});
}

QStringList DEZDatabase::getFileNames(int caseId, const QString &examinationDate, const QString &finger)
{
    checkDatabaseIssuesAndFixThem();
    const QStringList names = fileNames(caseId, QStringLiteral("caseId = ? AND examinationDate = ? AND finger = ?"),
                                        {caseId, boundText(examinationDate), boundText(finger)});
    qDebug() << "DEZDatabase::getFileNames" << "3 parameters" << names.size();
    return names;
}

QStringList DEZDatabase::getFileNames(int caseId, const QString &examinationDate)
{
    qDebug() << "DEZDatabase::getFileNames" << "2 parameters";
    checkDatabaseIssuesAndFixThem();
    return fileNames(caseId, QStringLiteral("caseId = ? AND examinationDate = ?"),
                     {caseId, boundText(examinationDate)});
}

void DEZDatabase::getFileNamesAndFiles(int caseId, const QString &examinationDate, const QString &finger,
                                       QPair<QStringList, QList<QByteArray>> &files)
{
    qDebug() << "DEZDatabase::getFileNamesAndFiles";
    // Collected in a list of its own because files may already hold entries, and fileNames()
    // matches names and contents by position from 0. Both lists are then appended together and
    // stay in step.
    QList<QByteArray> contents;
    const QStringList names = fileNames(caseId, QStringLiteral("caseId = ? AND examinationDate = ? AND finger = ?"),
                                        {caseId, boundText(examinationDate), boundText(finger)}, &contents);
    files.first += names;
    files.second += contents;
    Logger::getInstance().Log(QStringLiteral("Total query count for caseId: %1, examinationDate:%2, finger:%3 and count: %4")
                                  .arg(caseId).arg(examinationDate, finger).arg(names.size()),
                              "DEZDatabase::getFileNamesAndFiles", __LINE__);
}

QList<QByteArray> DEZDatabase::getFiles(int caseId, const QString &examinationDate)
{
    qDebug() << "DEZDatabase::getFiles";
    return fileContents(QStringLiteral("caseId = ? AND examinationDate = ?"), {caseId, boundText(examinationDate)});
}

QList<QByteArray> DEZDatabase::getAllFiles(int caseId)
{
    qDebug() << "DEZDatabase::getAllFiles";
    return fileContents(QStringLiteral("caseId = ?"), {caseId});
}

// insertFile() does not refuse a name that the finger already has, so several rows can match; the
// one stored first is returned.
QByteArray DEZDatabase::getFile(int caseId, const QString &examinationDate, const QString &finger,
                                const QString &fileName)
{
    qDebug() << "DEZDatabase::getFile";
    checkDatabaseIssuesAndFixThem();
    const QList<QByteArray> contents =
        fileContents(QStringLiteral("caseId = ? AND examinationDate = ? AND finger = ? AND fileName = ?"),
                     {caseId, boundText(examinationDate), boundText(finger), boundText(fileName)});
    return contents.isEmpty() ? QByteArray() : contents.first();
}

// Makes the thumbnails from the file data at each call and does not read the stored thumbnail
// column, so files stored without one get theirs too.
void DEZDatabase::getThumbnails(int caseId, const QString &examinationDate, const QString &finger,
                                QStringList &names, QList<QByteArray> &thumbnails)
{
    qDebug() << "DEZDatabase::getThumbnails";
    checkDatabaseIssuesAndFixThem();
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT fileName, data FROM files WHERE caseId = ? AND examinationDate = ? "
                                 "AND finger = ? ORDER BY id"));
    query.addBindValue(caseId);
    query.addBindValue(boundText(examinationDate));
    query.addBindValue(boundText(finger));
    if (!query.exec()) {
        traceFailure(query, "FALSE SELECTING", false);
        return;
    }
    bool leftOut = false;
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (!isSafeFileName(name)) {
            leftOut = true;
            continue;
        }
        names.append(name);
        // A file that is no picture adds an empty array, which keeps names and thumbnails at equal
        // positions.
        thumbnails.append(makeThumbnail(query.value(1).toByteArray()));
    }
    if (leftOut)
        logLeftOutNames(caseId);
}

void DEZDatabase::getImageInfo(int caseId, QString &examinationDate, QString &finger, const QString &fileName)
{
    qDebug() << "DEZDatabase::getImageInfo" << fileName;
    checkDatabaseIssuesAndFixThem();
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT examinationDate, finger FROM files WHERE caseId = ? AND fileName = ? ORDER BY id"));
    query.addBindValue(caseId);
    query.addBindValue(boundText(fileName));
    if (!query.exec())
        return;
    // Each row overwrites the one before, so the file stored last decides: with the name under R2
    // as row 4 and under L3 as row 9, the result is L3. With no row the caller's values stay
    // untouched.
    while (query.next()) {
        examinationDate = query.value(0).toString();
        finger = query.value(1).toString();
    }
}

// Deletes the name on every finger of the examination in a single statement, which needs no
// transaction around it. It is also true when no row matched. A side text has its own name and
// takes a second call.
bool DEZDatabase::deleteFile(int caseId, const QString &examinationDate, const QString &fileName)
{
    qDebug() << "DEZDatabase::deleteFile";
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("DELETE FROM files WHERE caseId = ? AND examinationDate = ? AND fileName = ?"));
    query.addBindValue(caseId);
    query.addBindValue(boundText(examinationDate));
    query.addBindValue(boundText(fileName));
    if (query.exec())
        return true;
    qDebug() << "DEZDatabase::deleteFile" << "FALSE DELETING files" << query.lastError().text();
    Logger::getInstance().Log(QStringLiteral("Failed to delete files for case_id: %1, examination: %2 fileName: %3")
                                  .arg(caseId).arg(examinationDate, fileName),
                              "DEZDatabase::deleteFile", __LINE__);
    return false;
}

bool DEZDatabase::renameFile(int caseId, const QString &examinationDate, const QString &oldName,
                             const QString &newName)
{
    qDebug() << "DEZDatabase::renameFile";
    // Only the new name has to be a plain file name. The old one is merely compared, so a row with
    // an unsafe name can still be renamed to a proper one.
    if (!isSafeFileName(examinationDate) || !isSafeFileName(newName))
        return false;
    const QSqlDatabase db = connection();
    WriteTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE files SET fileName = ? WHERE caseId = ? AND examinationDate = ? AND fileName = ?"));
    // The first pair is the file itself and the second its side text: "a.jpg" to "b.jpg" also
    // turns "a.txt" into "b.txt". Both updates share the transaction, so a picture is not parted
    // from its text when the second one fails.
    const QStringList renames[] = {{newName, oldName},
                                   {sideTextName(newName), sideTextName(oldName)}};
    for (const QStringList &rename : renames) {
        // The statement is prepared once and run twice; after exec() the positions for
        // addBindValue() start again at the first placeholder.
        query.addBindValue(rename.at(0));
        query.addBindValue(caseId);
        query.addBindValue(examinationDate);
        query.addBindValue(rename.at(1));
        // An update that matches no row still succeeds, so a picture without a side text is
        // renamed normally.
        if (!query.exec())
            return traceFailure(query, "FALSE UPDATING files", false);
    }
    return transaction.commit();
}

bool DEZDatabase::writeFileToDatabase(int caseId, const QStringList &nameDateFinger, const QByteArray &data)
{
    qDebug() << "DEZDatabase::writeFileToDatabase" << "2";
    checkDatabaseIssuesAndFixThem();
    // The size is tested first because at(0) on an empty list is not allowed. A list that is too
    // short goes on without a thumbnail and is refused by insertFile().
    const QByteArray thumbnail =
        nameDateFinger.size() >= 3 && !isTextFile(nameDateFinger.at(0)) ? makeThumbnail(data) : QByteArray();
    return insertFile(caseId, nameDateFinger, data, thumbnail);
}

bool DEZDatabase::writeFileToDatabase(int caseId, const QStringList &nameDateFinger, const QString &picturePath)
{
    const ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("write file to databse"),
                                  "DEZDatabase::writeFileToDatabase", __LINE__);
    qDebug() << "DEZDatabase::writeFileToDatabase" << "2";
    checkDatabaseIssuesAndFixThem();
    const QByteArray data = storedPicture(picturePath);
    // An empty array stands for every way storedPicture() can fail, from an unreadable file to one
    // with too many pixels.
    if (data.isEmpty()) {
        qDebug() << "DEZDatabase::writeFileToDatabase: cannot store the picture" << picturePath;
        return false;
    }
    // No thumbnail is made on this path, so the column becomes NULL.
    return insertFile(caseId, nameDateFinger, data, QByteArray());
}

// Both writeFileToDatabase() methods end here, so the checks on the three names and the
// transaction are kept in one place. Each call adds a row, even when the finger already has a file
// of that name.
bool DEZDatabase::insertFile(int caseId, const QStringList &nameDateFinger, const QByteArray &data,
                             const QByteArray &thumbnail)
{
    if (nameDateFinger.size() < 3)
        return false;
    const QString &fileName = nameDateFinger.at(0);
    const QString &examinationDate = nameDateFinger.at(1);
    const QString &finger = nameDateFinger.at(2);
    // All three texts are checked, not only the file name, because the date and the finger also
    // become parts of paths.
    if (!isSafeFileName(fileName) || !isSafeFileName(examinationDate) || !isSafeFileName(finger)) {
        qDebug() << "DEZDatabase::writeFileToDatabase: refused a name that is not a plain file name, case" << caseId;
        return false;
    }
    qDebug() << ", currentCaseId: " << caseId << ", filename: " << fileName
             << ", examinationDate: " << examinationDate << ", finger: " << finger;

    const QSqlDatabase db = connection();
    WriteTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    QSqlQuery query(db);
    // The id is one above the highest, and 1 in an empty table. The readers sort by it to keep the
    // order of storage.
    query.prepare(QStringLiteral("INSERT INTO files(id,caseId,examinationDate,finger,fileName,data,thumbnail) "
                                 "VALUES(COALESCE((SELECT max(id) FROM files), 0) + 1, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(caseId);
    query.addBindValue(examinationDate);
    query.addBindValue(finger);
    query.addBindValue(fileName);
    // Qt binds a null QByteArray as SQL NULL. The empty but non-null array stores a file of zero
    // bytes as an empty value instead.
    query.addBindValue(data.isNull() ? QByteArray("") : data);
    // The other way round from data: a file without a thumbnail gets a typed NULL, so a missing
    // thumbnail is not stored as an empty picture.
    query.addBindValue(thumbnail.isEmpty() ? QVariant(QVariant::ByteArray) : QVariant(thumbnail));
    if (!query.exec())
        return traceFailure(query, "ERROR", false);
    return transaction.commit();
}

// Replaces the content in place, so the row keeps its id and with it its position in the lists.
// The result tells whether the statement ran; it is also true when no row matched.
bool DEZDatabase::changeDataOfFile(int caseId, const QString &examinationDate, const QString &finger,
                                   const QString &fileName, const QByteArray &data)
{
    qDebug() << "DEZDatabase::changeDataOfFile";
    checkDatabaseIssuesAndFixThem();
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("UPDATE files SET data = ? WHERE caseId = ? AND examinationDate = ? "
                                 "AND finger = ? AND fileName = ?"));
    query.addBindValue(data.isNull() ? QByteArray("") : data);
    query.addBindValue(caseId);
    query.addBindValue(boundText(examinationDate));
    query.addBindValue(boundText(finger));
    query.addBindValue(boundText(fileName));
    // The right side runs only when exec() failed; it traces the error and supplies the false
    // result.
    return query.exec() || traceFailure(query, "FALSE UPDATING files", false);
}
