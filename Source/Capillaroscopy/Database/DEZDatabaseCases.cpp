// Patients ("cases"), their examinations and their additional fields.
#include "Capillaroscopy/Database/DEZDatabase.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZSchema.h"
#include "Capillaroscopy/Database/StatementHelpers.h"
#include "Capillaroscopy/Database/WriteTransaction.h"

#include <QDateTime>
#include <QDebug>
#include <QSettings>
#include <QSqlError>

#include <memory>

namespace {

// The number of title and text pairs in an additionalFields row. The column list in
// getAdditionalFields() and the placeholders in writeAdditionalFields() spell out the same seven
// pairs, so all three must change together.
const int additionalFieldCount = 7;

// Brings a list to exactly count entries: with count 7, three texts gain four empty ones and nine
// lose the last two. The binding loop in writeAdditionalFields() can then index the list without
// checking its size.
QStringList paddedTo(QStringList texts, int count)
{
    while (texts.size() < count)
        texts.append(QString());
    return texts.mid(0, count);
}

} // namespace

// A delete that fails is told to the user by the caller, with lastFailure(); the log keeps
// which file and why.
bool DEZDatabase::logDeleteFailure(const QSqlDatabase &db, const QString &what, const QString &reason)
{
    Logger::getInstance().Log(QStringLiteral("ERROR: Deleting %1 from %2 failed: %3").arg(what, db.databaseName(), reason),
                              "DEZDatabase", __LINE__);
    // The text stays here for lastFailure() until the next deleteCase() or deleteExamination()
    // clears it.
    failure = db.databaseName() + QStringLiteral(": ") + reason;
    return false;
}

// Builds the text that serves as the examination's key in the other tables, blanks included. It
// ends at the minute: 14:05 on 7 March 2024 gives "07-03-2024      14.05" by default and
// "03-07-2024      14.05" for setting 2. Rows already stored keep the text they were written with
// when the setting changes.
QString DEZDatabase::examinationDateText(const QDateTime &when)
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // A missing setting, a number other than 1 or 2, and a value that is no number (toInt() gives
    // 0) all end in the day-first default.
    switch (store->value(QStringLiteral("date/Select date"), 0).toInt()) {
    case 1:
        return when.toString(QStringLiteral("yyyy-MM-dd      hh.mm"));
    case 2:
        return when.toString(QStringLiteral("MM-dd-yyyy      hh.mm"));
    default:
        return when.toString(QStringLiteral("dd-MM-yyyy      hh.mm"));
    }
}

// Checks the ID number and inserts the patient inside one transaction. Each early return leaves
// before commit(), so a refused or failed patient leaves no row behind.
int DEZDatabase::addCase(const QStringList &patient)
{
    qDebug() << "DEZDatabase::addCase";
    if (patient.size() < 4)
        return -1;
    const QSqlDatabase db = connection();
    WriteTransaction transaction(db);
    if (!transaction.isActive())
        return -1;

    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id FROM cases WHERE idNumber = ?"));
    query.addBindValue(boundText(patient.at(2)));
    if (!query.exec())
        return traceFailure(query, "FALSE SELECTING", -1);
    // A matching row blocks the ID number only when its own id has a value; a row whose id is NULL
    // does not count as a patient holding it.
    if (query.next() && !query.value(0).toString().isEmpty()) {
        qDebug() << "FALSE SELECTING: the ID number is taken";
        return -1;
    }
    // Ends the SELECT before the query object is used again, so that no read is still open when
    // the transaction commits.
    query.finish();

    // The new id is one above the highest in use, and 1 for an empty table, where max(id) is NULL
    // and COALESCE turns it into 0. The id of a deleted last patient is therefore given out again:
    // after 1, 2, 3 and deleting 3, the next patient is 3. Rows left behind for the old patient
    // would then belong to the new one.
    query.prepare(QStringLiteral("INSERT INTO cases(id, name, lastname, idNumber, birthDate) "
                                 "VALUES(COALESCE((SELECT max(id) FROM cases), 0) + 1, ?, ?, ?, ?)"));
    for (int i = 0; i < 4; ++i)
        query.addBindValue(boundText(patient.at(i)));
    if (!query.exec())
        return traceFailure(query, "FALSE INSERTING", -1);
    // The row just inserted has the highest id, so reading max(id) inside the same transaction
    // gives the new patient's id.
    if (!query.exec(QStringLiteral("SELECT max(id) FROM cases")) || !query.next())
        return traceFailure(query, "false selecting max id", -1);
    const int id = query.value(0).toInt();
    query.finish();
    // The id leaves this method only after the commit succeeded; a caller must not use an id whose
    // row was not kept.
    return transaction.commit() ? id : -1;
}

bool DEZDatabase::updateCase(int caseId, const QStringList &patient)
{
    qDebug() << "DEZDatabase::updateCase";
    if (patient.size() < 4)
        return false;
    // This has to run before connection() is called: it may reopen a lost connection, and a handle
    // fetched earlier would belong to the old one.
    checkDatabaseIssuesAndFixThem();
    const QSqlDatabase db = connection();
    WriteTransaction transaction(db);
    if (!transaction.isActive())
        return false;

    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Leaving out the patient's own row lets an update keep the ID number unchanged; only a
    // different patient with that number refuses it.
    query.prepare(QStringLiteral("SELECT id FROM cases WHERE idNumber = ? AND id <> ?"));
    query.addBindValue(boundText(patient.at(2)));
    query.addBindValue(caseId);
    if (!query.exec())
        return traceFailure(query, "FALSE id", false);
    if (query.next()) {
        qDebug() << "FALSE updating: another patient holds that ID number";
        return false;
    }
    query.finish();

    // Writes the row under the given id whether or not the patient exists, so a caseId without a
    // row gets one here instead of failing.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO cases(id, name, lastname, idNumber, birthDate) "
                                 "VALUES(?, ?, ?, ?, ?)"));
    query.addBindValue(caseId);
    for (int i = 0; i < 4; ++i)
        query.addBindValue(boundText(patient.at(i)));
    if (!query.exec())
        return traceFailure(query, "FALSE updating", false);
    return transaction.commit();
}

QString DEZDatabase::addExamination(int caseId)
{
    qDebug() << "DEZDatabase::addExamination";
    // The time is taken before the connection check, so that time spent on reopening the database
    // does not move the examination to a later minute.
    const QString date = examinationDateText(clock());
    checkDatabaseIssuesAndFixThem();
    const QSqlDatabase db = connection();
    WriteTransaction transaction(db);
    if (!transaction.isActive())
        return QString();

    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A patient moved or deleted meanwhile gets no examination: its rows would be orphans.
    query.prepare(QStringLiteral("SELECT count(*) FROM cases WHERE id = ?"));
    query.addBindValue(caseId);
    if (!query.exec() || !query.next())
        return traceFailure(query, "FALSE SELECTING", QString());
    if (query.value(0).toInt() == 0) {
        qDebug() << "DEZDatabase::addExamination: no patient case" << caseId;
        return QString();
    }
    query.finish();

    // The date text has no seconds, so calls at 14:05:10 and 14:05:50 look for the same text and
    // the second call finds the examination of the first.
    query.prepare(QStringLiteral("SELECT count(*) FROM examinations WHERE caseId = ? AND date = ?"));
    query.addBindValue(caseId);
    query.addBindValue(date);
    if (!query.exec() || !query.next())
        return traceFailure(query, "FALSE SELECTING", QString());
    if (query.value(0).toInt() > 0) {
        // Two examinations of one minute would share every row; the first one stays.
        qDebug() << "DEZDatabase::addExamination: case" << caseId << "already has the examination" << date;
        return date;
    }
    query.finish();

    // Ids grow in the order of insertion, and examinationDates() relies on this to list the newest
    // examination first.
    query.prepare(QStringLiteral("INSERT INTO examinations(id, date, caseId) "
                                 "VALUES(COALESCE((SELECT max(id) FROM examinations), 0) + 1, ?, ?)"));
    query.addBindValue(date);
    query.addBindValue(caseId);
    if (!query.exec())
        return traceFailure(query, "FALSE INSERTING", QString());
    return transaction.commit() ? date : QString();
}

QStringList DEZDatabase::openExamination(int caseId)
{
    qDebug() << "DEZDatabase::openExamination";
    checkDatabaseIssuesAndFixThem();
    return examinationDates(caseId);
}

// Despite its name this gives examination dates, the same list as openExamination() from the same
// query; the two differ only in what they write to the debug output.
QStringList DEZDatabase::getPatientCases(int caseId)
{
    qDebug() << "DEZDatabase::getPatientCases";
    checkDatabaseIssuesAndFixThem();
    qDebug() << "Current Database: " << databaseName;
    const QStringList dates = examinationDates(caseId);
    qDebug() << "end";
    return dates;
}

// Does not check the connection itself; both callers run checkDatabaseIssuesAndFixThem() first.
QStringList DEZDatabase::examinationDates(int caseId)
{
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    // Sorting by the date text would give a wrong order, since the default format starts with the
    // day: "02-01-2024" sorts before "31-12-2023" although it is later. The id follows the order
    // of creation in any format.
    query.prepare(QStringLiteral("SELECT date FROM examinations WHERE caseId = ? ORDER BY id DESC"));
    query.addBindValue(caseId);
    QStringList dates;
    if (!query.exec())
        return traceFailure(query, "FALSE SELECTING", dates);
    while (query.next())
        dates.append(query.value(0).toString());
    return dates;
}

// Gives 0 both for no match and for a failed statement. No patient gets that number from
// addCase(), whose ids start at 1.
int DEZDatabase::getId(const QString &name, const QString &lastname, const QString &idNumber,
                       const QString &birthDate)
{
    qDebug() << "DEZDatabase::getId";
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id FROM cases WHERE name = ? AND lastname = ? AND idNumber = ? "
                                 "AND birthDate = ?"));
    // The texts must stand in the order of the placeholders in the statement, because they are
    // bound by position.
    for (const QString &text : {name, lastname, idNumber, birthDate})
        query.addBindValue(boundText(text));
    if (!query.exec())
        return traceFailure(query, "FALSE SELECTING id", 0);
    return query.next() ? query.value(0).toInt() : 0;
}

// Gives a null string when nobody matches and also when the statement fails. If several patients
// share both names and the birth date, the number comes from whichever row the database yields
// first.
QString DEZDatabase::getIdNumber(const QString &name, const QString &lastname, const QString &birthDate)
{
    qDebug() << "DEZDatabase::getIdNumber";
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT idNumber FROM cases WHERE name = ? AND lastname = ? AND birthDate = ?"));
    for (const QString &text : {name, lastname, birthDate})
        query.addBindValue(boundText(text));
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

QStringList DEZDatabase::getPatientInfo(int caseId)
{
    qDebug() << "DEZDatabase::getPatientInfo";
    checkDatabaseIssuesAndFixThem();
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT name, lastname, idNumber, birthDate, caseFolder FROM cases WHERE id = ?"));
    query.addBindValue(caseId);
    QStringList info;
    const bool found = query.exec() && query.next();
    // A patient that does not exist leaves no error on the query, so only a real failure of the
    // statement is traced.
    if (!found && query.lastError().isValid())
        traceFailure(query, "FALSE SELECTING", false);
    // The list has five entries in every case, so callers can read a position without checking the
    // size.
    for (int i = 0; i < 5; ++i)
        info.append(found ? query.value(i).toString() : QString());
    return info;
}

bool DEZDatabase::deleteCase(int caseId)
{
    qDebug() << "DEZDatabase::deleteCase";
    checkDatabaseIssuesAndFixThem();
    const QSqlDatabase db = connection();
    const QString what = QStringLiteral("patient %1").arg(caseId);
    // Cleared before the first step that can fail, so that lastFailure() does not report an
    // earlier delete after this one succeeds.
    failure.clear();
    WriteTransaction transaction(db);
    if (!transaction.isActive())
        return logDeleteFailure(db, what, db.lastError().text());
    QString failedTable;
    QString reason;
    // On failure the helper names the table and the reason, and both go into the user's message.
    // Returning without commit() keeps the rows of the tables handled before it.
    if (!DEZSchema::deletePatientRows(db, caseId, &failedTable, &reason))
        return logDeleteFailure(db, what,
                                QStringLiteral("the rows of table %1 cannot be deleted (%2)").arg(failedTable, reason));
    if (!transaction.commit())
        return logDeleteFailure(db, what, db.lastError().text());
    return true;
}

bool DEZDatabase::deleteExamination(int caseId, const QString &examinationDate)
{
    qDebug() << "DEZDatabase::deleteExamination";
    checkDatabaseIssuesAndFixThem();
    const QSqlDatabase db = connection();
    const QString what = QStringLiteral("examination %1 of patient %2").arg(examinationDate).arg(caseId);
    failure.clear();
    WriteTransaction transaction(db);
    if (!transaction.isActive())
        return logDeleteFailure(db, what, db.lastError().text());
    // An examination is spread over these tables and tied together only by case id and date text.
    // The last table calls its column "date" and the others "examinationDate", but the two
    // placeholders have the same order, so one loop binds them all. A new table with rows per
    // examination needs an entry here.
    const char *const statements[][2] = {
        {"DELETE FROM files WHERE caseId = ? AND examinationDate = ?", "FALSE DELETING files, SQL:"},
        {"DELETE FROM summary WHERE caseId = ? AND examinationDate = ?", "FALSE DELETING views"},
        {"DELETE FROM flags WHERE caseId = ? AND examinationDate = ?", "FALSE DELETING flags"},
        {"DELETE FROM report WHERE caseId = ? AND examinationDate = ?", "FALSE DELETING report"},
        {"DELETE FROM examinations WHERE caseId = ? AND date = ?", "FALSE DELETING examinations, SQL:"},
    };
    QSqlQuery query(db);
    for (const auto &statement : statements) {
        query.prepare(QLatin1String(statement[0]));
        query.addBindValue(caseId);
        query.addBindValue(boundText(examinationDate));
        if (!query.exec()) {
            // Stores the reason for lastFailure() first; the call below traces the failure under
            // the statement's own text and supplies the false result.
            logDeleteFailure(db, what, query.lastError().text());
            return traceFailure(query, statement[1], false);
        }
    }
    if (!transaction.commit())
        return logDeleteFailure(db, what, db.lastError().text());
    return true;
}

// Appends to the lists and does not clear them, so a caller that wants the fields at positions 0
// to 6 passes empty lists. Without a row, or when the statement fails, both lists stay as they
// were.
void DEZDatabase::getAdditionalFields(int caseId, QStringList &titles, QStringList &texts)
{
    qDebug() << "DEZDatabase::getAdditionalFields";
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT title1, text1, title2, text2, title3, text3, title4, text4, "
                                 "title5, text5, title6, text6, title7, text7 FROM additionalFields "
                                 "WHERE caseId = ?"));
    query.addBindValue(caseId);
    if (!query.exec() || !query.next())
        return;
    for (int i = 0; i < additionalFieldCount; ++i) {
        // The columns alternate between title and text: for i = 2 these are columns 4 and 5, which
        // hold title3 and text3.
        titles.append(query.value(2 * i).toString());
        texts.append(query.value(2 * i + 1).toString());
    }
}

// Writes all seven pairs each time. A shorter list therefore blanks the remaining fields of an
// existing row instead of leaving them alone.
bool DEZDatabase::writeAdditionalFields(int caseId, const QStringList &titleList, const QStringList &textList)
{
    qDebug() << "DEZDatabase::writeAdditionalFields";
    const QStringList titles = paddedTo(titleList, additionalFieldCount);
    const QStringList texts = paddedTo(textList, additionalFieldCount);
    const QSqlDatabase db = connection();
    WriteTransaction transaction(db);
    if (!transaction.isActive())
        return false;

    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id FROM additionalFields WHERE caseId = ?"));
    query.addBindValue(caseId);
    if (!query.exec())
        return traceFailure(query, "ERROR", false);
    // The id is copied out before finish(), which discards the result it is read from.
    const QVariant existingId = query.next() ? query.value(0) : QVariant();
    query.finish();

    // A patient keeps the row id of its first write.
    const QString id = existingId.isValid() ? QStringLiteral(":id")
                                            : QStringLiteral("COALESCE((SELECT max(id) FROM additionalFields), 0) + 1");
    // The id part is one of two fixed pieces of SQL, a placeholder or a subquery, so no outside
    // value gets into the statement text.
    query.prepare(QStringLiteral("insert or replace into additionalFields(id,caseId,title1,text1,title2,text2,"
                                 "title3,text3,title4,text4,title5,text5,title6,text6,title7,text7) values (")
                  + id
                  + QStringLiteral(",:caseId,:title1,:text1,:title2,:text2,:title3,:text3,:title4,:text4,"
                                   ":title5,:text5,:title6,:text6,:title7,:text7)"));
    // The ":id" placeholder is in the statement only when the patient already has a row; otherwise
    // the subquery supplies the id and there is nothing to bind.
    if (existingId.isValid())
        query.bindValue(QStringLiteral(":id"), existingId);
    query.bindValue(QStringLiteral(":caseId"), caseId);
    // The placeholders count from 1 and the lists from 0, so k = 3 binds titles.at(2) to
    // ":title3".
    for (int k = 1; k <= additionalFieldCount; ++k) {
        query.bindValue(QStringLiteral(":title%1").arg(k), boundText(titles.at(k - 1)));
        query.bindValue(QStringLiteral(":text%1").arg(k), boundText(texts.at(k - 1)));
    }
    if (!query.exec())
        return traceFailure(query, "ERROR", false);
    return transaction.commit();
}
