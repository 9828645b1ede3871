// The notes, signed mark and pattern-table summary of an examination: one row each.
#include "Capillaroscopy/Database/DEZDatabase.h"

#include "Capillaroscopy/Database/StatementHelpers.h"
#include "Capillaroscopy/Database/WriteTransaction.h"

#include <QDebug>

namespace {

// Keeps the notes and signed mark of an examination in the report table and its summary bytes in
// the summary table. Both writers look up the examination's row id inside a write transaction,
// then either replace that row or insert one under a new id, and commit as the last step. The
// readers use plain queries and fall back to empty or unsigned results. The count covers the text
// columns from data to printedName, so it has to change together with the column lists and
// placeholders in writeNotes and getNotes.
const int noteTextCount = 5;

} // namespace

// The id of the examination's row of table (one of our own table names, never outside
// input), or an invalid value when it has none.
QVariant DEZDatabase::examinationRowId(const QString &table, int caseId, const QString &examinationDate,
                                       bool *ok)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id FROM ") + table
                  + QStringLiteral(" WHERE caseId = ? AND examinationDate = ? ORDER BY id"));
    query.addBindValue(caseId);
    query.addBindValue(examinationDate);
    *ok = query.exec();
    // The invalid value returned here looks just like "no row", so ok tells them apart: on a
    // failure the writers stop instead of inserting a second row for the examination.
    if (!*ok)
        return traceFailure(query, "GOES HERE?", QVariant());
    // With several matching rows the lowest id wins, which is also the row getNotes and getSigned
    // read.
    return query.next() ? query.value(0) : QVariant();
}

bool DEZDatabase::writeNotes(int caseId, const QString &examinationDate, const QStringList &texts,
                             const QList<bool> &signedMarks)
{
    qDebug() << "DEZDatabase::writeNotes" << texts;
    checkDatabaseIssuesAndFixThem();
    if (!isSafeFileName(examinationDate))
        return false;
    // Brings the list to exactly five entries, one per text placeholder: of seven texts the last
    // two are dropped, and three texts gain two null strings.
    QStringList notes = texts.mid(0, noteTextCount);
    while (notes.size() < noteTextCount)
        notes.append(QString());
    const bool isSigned = !signedMarks.isEmpty() && signedMarks.first();

    const QSqlDatabase db = connection();
    WriteTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    bool ok = false;
    const QVariant id = examinationRowId(QStringLiteral("report"), caseId, examinationDate, &ok);
    if (!ok)
        return false;

    QSqlQuery query(db);
    // Reusing the found id makes OR REPLACE drop the old row and insert the new one, so each
    // column needs a value here; one left out would not keep its old content.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO report(id,caseId,examinationDate,data,anamnesis,status,"
                                 "actions,printedName,signed) VALUES(")
                  + (id.isValid() ? QStringLiteral("?") : QStringLiteral("COALESCE((SELECT max(id) FROM report), 0) + 1"))
                  + QStringLiteral(", ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Placeholders are filled by position, so the id must be bound first, and only when the
    // statement has a place for it: nine values with a found row, eight without.
    if (id.isValid())
        query.addBindValue(id);
    query.addBindValue(caseId);
    query.addBindValue(examinationDate);
    for (const QString &text : qAsConst(notes))
        query.addBindValue(boundText(text));
    query.addBindValue(isSigned ? 1 : 0);
    if (!query.exec())
        return traceFailure(query, "ERROR", false);
    return transaction.commit();
}

// Appends to both lists without clearing them: five texts and one mark on each call, even when
// there is no row or the query fails. Callers that index from 0 must pass empty lists.
void DEZDatabase::getNotes(int caseId, const QString &examinationDate, QStringList &texts,
                           QList<bool> &signedMarks)
{
    qDebug() << "DEZDatabase::getNotes";
    checkDatabaseIssuesAndFixThem();
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT data, anamnesis, status, actions, printedName, signed FROM report "
                                 "WHERE caseId = ? AND examinationDate = ? ORDER BY id"));
    query.addBindValue(caseId);
    query.addBindValue(boundText(examinationDate));
    const bool found = query.exec() ? query.next() : traceFailure(query, "FALSE SELECTING report", false);
    for (int i = 0; i < noteTextCount; ++i)
        texts.append(found ? query.value(i).toString() : QString());
    // Column 5 is signed, directly after the texts in columns 0 to 4. Testing found first avoids
    // reading a value without a current row.
    const bool isSigned = found && query.value(5).toInt() != 0;
    qDebug() << "signed" << isSigned;
    signedMarks.append(isSigned);
}

// A missing row, a failed query and a stored NULL all count as not signed.
bool DEZDatabase::getSigned(int caseId, const QString &examinationDate)
{
    qDebug() << "DEZDatabase::getSigned";
    checkDatabaseIssuesAndFixThem();
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT signed FROM report WHERE caseId = ? AND examinationDate = ? ORDER BY id"));
    query.addBindValue(caseId);
    query.addBindValue(boundText(examinationDate));
    if (!query.exec())
        return traceFailure(query, "FALSE SELECTING report", false);
    return query.next() && query.value(0).toInt() != 0;
}

bool DEZDatabase::writeSummary(int caseId, const QString &examinationDate, const QByteArray &data)
{
    qDebug() << "DEZDatabase::writeSummary";
    checkDatabaseIssuesAndFixThem();
    if (!isSafeFileName(examinationDate))
        return false;
    const QSqlDatabase db = connection();
    WriteTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    bool ok = false;
    const QVariant id = examinationRowId(QStringLiteral("summary"), caseId, examinationDate, &ok);
    if (!ok)
        return false;

    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO summary(id,caseId,examinationDate,data) VALUES(")
                  + (id.isValid() ? QStringLiteral("?") : QStringLiteral("COALESCE((SELECT max(id) FROM summary), 0) + 1"))
                  + QStringLiteral(", ?, ?, ?)"));
    if (id.isValid())
        query.addBindValue(id);
    query.addBindValue(caseId);
    query.addBindValue(examinationDate);
    // Qt binds a null QByteArray as SQL NULL, so a null summary is turned into an empty, non-null
    // one first.
    query.addBindValue(data.isNull() ? QByteArray("") : data);
    if (!query.exec())
        return traceFailure(query, "ERROR", false);
    return transaction.commit();
}

// An empty result can mean a failed query, no row or an empty stored summary.
QByteArray DEZDatabase::getSummary(int caseId, const QString &examinationDate)
{
    checkDatabaseIssuesAndFixThem();
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT data FROM summary WHERE caseId = ? AND examinationDate = ? ORDER BY id"));
    query.addBindValue(caseId);
    query.addBindValue(boundText(examinationDate));
    QByteArray data;
    if (!query.exec())
        return data;
    while (query.next())
        data = query.value(0).toByteArray();
    return data;
}
