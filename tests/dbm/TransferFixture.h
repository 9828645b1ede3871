/*
 * Fills databases with repeatable patient rows and reads rows back as text for comparison.
 * addPatients turns Patient values into inserts that go through run inside one transaction, so a
 * failed insert leaves none of the call's patients behind. fileBytes derives file content from the
 * case id and file number, so a test can compute the expected bytes again instead of storing them.
 * rows opens a read-only connection of its own, so it reports what was committed.
 */
#pragma once

// Patients with every kind of row, written into databases made by the module's own open,
// for the tests that copy, move and delete patients between databases.
#include "DbmFixture.h"

#include "Capillaroscopy/Database/TransferConnection.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDebug>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace TransferFixture {

struct Patient
{
    QString name;
    QString lastName;
    QString idNumber;
    int files = 3;
    int fileBytes = 4096;
    int additionalFields = 2;
};

// The examinations, files, flags, report and summary rows refer to an examination by this exact
// text, so the run of blanks inside it matters.
const QString firstDate = QStringLiteral("05-03-2024      14.07");
const QString secondDate = QStringLiteral("06-03-2024      10.00");

// The file content of a patient's file i: seeded bytes, NUL bytes among them.
inline QByteArray fileBytes(int caseId, int i, int size)
{
    // Only the even positions are overwritten below, so each odd byte stays NUL. Code that treats
    // the content as a C string would cut it off at the second byte at the latest.
    QByteArray bytes(size, '\0');
    // The seed differs for each file while i stays below 1000: case 2, file 1 gives 2001. File
    // 1000 of case 1 would share seed 2000 with file 0 of case 2.
    QRandomGenerator random(quint32(caseId * 1000 + i));
    for (int k = 0; k < size; k += 2)
        bytes[k] = char(random.bounded(256));
    return bytes;
}

// Values are bound by position, so their order must follow the question marks in the statement. A
// failure is logged with its statement, because callers pass on nothing but false.
inline bool run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    qWarning() << statement << query.lastError().text();
    return false;
}

// Adds the patients to <folder>/<name>.dbb2 (made first when missing) with case ids after
// the largest there. Each has two examinations, its files, three flags, a report and a
// summary row, and its additional-field rows; its caseFolder and thumbnails are set.
inline bool addPatients(const QString &folder, const QString &name, const QList<Patient> &patients)
{
    const QString path = folder + name + QStringLiteral(".dbb2");
    if (!QFile::exists(path) && !DbmFixture::makeDatabase(folder, name))
        return false;
    // Declared before db and query, so it is destroyed after them and the connection outlives its
    // users.
    TransferConnection connection(QStringLiteral("fixture"), path, name, TransferConnection::ReadWrite);
    if (!connection.isOpen())
        return false;
    QSqlDatabase db = connection.database();
    QSqlQuery query(db);
    if (!db.transaction())
        return false;
    for (const Patient &p : patients) {
        // COALESCE turns the NULL maximum of an empty table into 0, so the first id is 1. Rows
        // inserted earlier in this transaction count too, so the next patient gets the next id.
        query.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM cases"));
        query.next();
        const int id = query.value(0).toInt();
        query.finish();
        // Yields a subquery that picks the row id while the INSERT runs. The table name is put in
        // as text because SQL cannot bind an identifier.
        const auto next = [](const char *table) {
            return QStringLiteral("(SELECT COALESCE(MAX(id), 0) + 1 FROM %1)").arg(QLatin1String(table));
        };
        // After the first failure, the && chain skips the remaining inserts, so the log shows the
        // statement that really failed.
        bool ok = run(query, QStringLiteral("INSERT INTO cases VALUES(?, ?, ?, ?, '01-02-1960', '/old/folder')"),
                      {id, p.name, p.lastName, p.idNumber});
        for (const QString &date : {firstDate, secondDate})
            ok = ok && run(query, QStringLiteral("INSERT INTO examinations VALUES(%1, ?, ?)").arg(next("examinations")),
                           {date, id});
        for (int i = 0; i < p.files; ++i) {
            // The thumbnail's length of 10 is given explicitly because the literal holds a NUL;
            // without it the value would end after "thumb".
            ok = ok && run(query, QStringLiteral("INSERT INTO files VALUES(%1, ?, ?, ?, ?, ?, ?)").arg(next("files")),
                           {id, firstDate, QStringLiteral("R3"), QStringLiteral("p%1.jpg").arg(i),
                            fileBytes(id, i, p.fileBytes), QByteArray("thumb\0nail", 10)});
        }
        const char *const fingers[] = {"R3", "L2", "L5"};
        // Gives R3 and L2 on the first date with values 1 and 4, and L5 on the second date with
        // value 1.
        for (int i = 0; i < 3; ++i)
            ok = ok && run(query, QStringLiteral("INSERT INTO flags VALUES(%1, ?, ?, ?, ?)").arg(next("flags")),
                           {id, i == 2 ? secondDate : firstDate, QLatin1String(fingers[i]), i == 1 ? 4 : 1});
        ok = ok && run(query, QStringLiteral("INSERT INTO report VALUES(%1, ?, ?, ?, ?, ?, ?, ?, ?)").arg(next("report")),
                       {firstDate, id, QStringLiteral("<table>notes</table>"), QStringLiteral("anamnesis"),
                        QStringLiteral("status"), QStringLiteral("actions"), QStringLiteral("Dr. Lind"), true});
        ok = ok && run(query, QStringLiteral("INSERT INTO summary VALUES(%1, ?, ?, ?)").arg(next("summary")),
                       {id, firstDate, QByteArray("pattern\0table", 13)});
        // Each row binds 15 values, the case id and seven title and text pairs, which match one
        // question mark plus 14 repeated ones. A last name of Berg gives "Berg-text3-row0" as the
        // third text of the first row.
        for (int i = 0; i < p.additionalFields; ++i) {
            QVariantList values{id};
            for (int k = 1; k <= 7; ++k)
                values << QStringLiteral("Title%1").arg(k) << QStringLiteral("%1-text%2-row%3").arg(p.lastName).arg(k).arg(i);
            ok = ok && run(query, QStringLiteral("INSERT INTO additionalFields VALUES(%1, ?%2)")
                                      .arg(next("additionalFields"), QStringLiteral(", ?").repeated(14)),
                           values);
        }
        if (!ok) {
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

// A statement's rows on the file, each row's columns joined by "|" (bytes as hex).
inline QStringList rows(const QString &path, const QString &name, const QString &statement)
{
    TransferConnection connection(QStringLiteral("look"), path, name, TransferConnection::ReadOnly);
    QStringList result;
    // A marker row is returned instead of an empty list, so a failed open cannot pass for a
    // statement without rows.
    if (!connection.isOpen())
        return {QStringLiteral("<not open>")};
    QSqlQuery query(connection.database());
    if (!query.exec(statement))
        return {QStringLiteral("<failed> ") + query.lastError().text()};
    while (query.next()) {
        QStringList columns;
        for (int c = 0; c < query.record().count(); ++c) {
            const QVariant value = query.value(c);
            // NULL is spelled out to keep it apart from an empty string, and hex keeps NUL bytes
            // visible: "b\0n" becomes 62006e.
            columns << (value.isNull() ? QStringLiteral("NULL")
                        : value.type() == QVariant::ByteArray ? QString::fromLatin1(value.toByteArray().toHex())
                                                              : value.toString());
        }
        result << columns.join(QLatin1Char('|'));
    }
    return result;
}

} // namespace TransferFixture
