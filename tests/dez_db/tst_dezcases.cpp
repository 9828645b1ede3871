// Patients, examinations and additional fields: ids, unique ID numbers, date texts, whole
// deletes, the faster key derivation, and texts that try to be SQL.
#include "DatabaseTestSupport.h"

#include "App/Logger.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace DatabaseTest;

namespace {

// Tables that hold rows by caseId. rowsOfCase puts these names straight into SQL text, so each
// must be a plain table name. The cases table is left out because its key column is id.
const QStringList tablesWithCases = {"examinations", "files", "flags", "report", "summary", "additionalFields"};

// Texts in the order addCase and updateCase take them: name, last name, ID number, date. Last name
// and date are the same for each patient made here, so two of them differ only in what the test
// passes.
QStringList patient(const QString &name, const QString &idNumber)
{
    return {name, QStringLiteral("Lastname"), idNumber, QStringLiteral("01-01-1970")};
}

// Counts what one patient has in the whole database. A count that comes back empty adds 0, because
// value(0) of an empty list is an empty text. A patient filled by addFullPatient gives 1 row in
// cases + 6 others = 7.
int rowsOfCase(const QSqlDatabase &db, int caseId)
{
    int rows = column(db, QStringLiteral("SELECT count(*) FROM cases WHERE id = %1").arg(caseId)).value(0).toInt();
    for (const QString &table : tablesWithCases) {
        rows += column(db, QStringLiteral("SELECT count(*) FROM %1 WHERE caseId = %2").arg(table).arg(caseId))
                    .value(0).toInt();
    }
    return rows;
}

// A patient with a row in every table.
void addFullPatient(DEZDatabase &database, int caseId)
{
    // The date text returned here is the key for the writes that follow, so the examination must
    // come first. A failed QVERIFY returns from this helper only: the calling test runs on,
    // already marked as failed.
    const QString date = database.addExamination(caseId);
    QVERIFY(!date.isEmpty());
    // The list is file name, examination date and finger. The bytes are no picture on purpose, as
    // the write must succeed without a thumbnail being possible.
    QVERIFY(database.writeFileToDatabase(caseId, {QStringLiteral("a.jpg"), date, QStringLiteral("R3")},
                                         QByteArray("not a picture")));
    QVERIFY(database.writeFlags(caseId, date, QStringLiteral("R3"), 1));
    QVERIFY(database.writeNotes(caseId, date, {QStringLiteral("n")}, {true}));
    QVERIFY(database.writeSummary(caseId, date, QByteArray("<form/>")));
    QVERIFY(database.writeAdditionalFields(caseId, {QStringLiteral("Diagnosis")}, {QStringLiteral("none")}));
}

} // namespace

// Each test starts with an open, new database called Cases in a folder of its own, and talks to it
// through db(). Where the methods alone could hide a mistake, the test reads the tables directly
// over the same named connection.
class DezCasesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void idsFollowTheLargest();
    void idNumbersStayUnique();
    void examinationDateText_data();
    void examinationDateText();
    void sameMinuteKeepsOneExamination();
    void listsAndLookups();
    void additionalFields();
    void deleteCaseRemovesEveryRow();
    void failedDeletesAreLogged();
    void deleteExaminationMatchesTheDateExactly();
    void failedDeleteChangesNothing();
    void olderKeyDerivationDatabase();
    void textsThatLookLikeSqlStayTexts();

private:
    // Declared before t, so even without cleanup the database would be closed before its folder is
    // deleted.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TestDatabase> t;
    // Valid only while t is set: from init to cleanup, except in olderKeyDerivationDatabase, which
    // closes the first database and opens another.
    DEZDatabase *db() const { return t->database.get(); }
};

void DezCasesTest::initTestCase()
{
    // The driver must be registered before the first connection is opened. Driver and key then
    // serve the whole run, as no test here changes the key.
    registerSqlCipherDriver();
    useKey(testKey());
}

void DezCasesTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    // Folder and name go into the settings before the database is opened. The name is also the
    // connection name, which is why the tests can fetch the connection as "Cases".
    useDatabase(folder->path() + QLatin1Char('/'), QStringLiteral("Cases"));
    t = openTestDatabase();
    // If the database did not open, t is null and this fails. Qt Test then skips the test
    // function, so db() is not used on a null pointer.
    QVERIFY(t);
}

void DezCasesTest::cleanup()
{
    // The database goes first, so that its file is closed when the folder is deleted.
    t.reset();
    folder.reset();
}

void DezCasesTest::idsFollowTheLargest()
{
    QCOMPARE(db()->addCase(patient(QStringLiteral("First"), QStringLiteral("1"))), 1);
    // Ids run on without gaps: patient "P2" gets 2 and "P5" gets 5.
    for (int i = 2; i <= 5; ++i)
        QCOMPARE(db()->addCase(patient(QStringLiteral("P%1").arg(i), QString::number(i))), i);
    QVERIFY(db()->deleteCase(5));
    // With 5 deleted the largest id is 4, so the next is 4 + 1 = 5 again. The ID number "55" is
    // new, so nothing but the id is in question.
    QCOMPARE(db()->addCase(patient(QStringLiteral("Again"), QStringLiteral("55"))), 5);
    // A list with two texts instead of four is refused with -1, the same answer as for an ID
    // number already in use.
    QCOMPARE(db()->addCase({QStringLiteral("too"), QStringLiteral("few")}), -1);
}

void DezCasesTest::idNumbersStayUnique()
{
    // The false means: hand out the connection as it is, without trying to open it. The queries
    // thus see what the database object itself sees.
    const QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("Cases"), false);
    QCOMPARE(db()->addCase(patient(QStringLiteral("Ann"), QStringLiteral("A-1"))), 1);
    QCOMPARE(db()->addCase(patient(QStringLiteral("Bob"), QStringLiteral("A-1"))), -1);
    // The same name with another ID number is allowed. It gets id 2, so the refused "Bob" used up
    // no id.
    QCOMPARE(db()->addCase(patient(QStringLiteral("Ann"), QStringLiteral("A-2"))), 2);
    QCOMPARE(column(connection, QStringLiteral("SELECT count(*) FROM cases")), QStringList{"2"});

    // Only three texts. "A-9" is not taken, so the refusal can come from nothing but the short
    // list.
    QVERIFY(!db()->updateCase(1, {QStringLiteral("Changed"), QStringLiteral("x"), QStringLiteral("A-9")}));
    // "A-2" belongs to patient 2. The next two comparisons show that neither refused update
    // changed even the name.
    QVERIFY(!db()->updateCase(1, patient(QStringLiteral("Changed"), QStringLiteral("A-2"))));
    QCOMPARE(db()->getPatientInfo(1).value(0), QStringLiteral("Ann"));
    QCOMPARE(db()->getPatientInfo(1).value(2), QStringLiteral("A-1"));

    // Keeping one's own ID number is no duplicate: the check must leave out the row being updated,
    // or no patient could be renamed.
    QVERIFY(db()->updateCase(1, patient(QStringLiteral("Anna"), QStringLiteral("A-1"))));
    QCOMPARE(db()->getPatientInfo(1).value(0), QStringLiteral("Anna"));
    QVERIFY(db()->updateCase(1, patient(QStringLiteral("Anna"), QStringLiteral("A-3"))));
    QCOMPARE(db()->getIdNumber(QStringLiteral("Anna"), QStringLiteral("Lastname"), QStringLiteral("01-01-1970")),
             QStringLiteral("A-3"));
}

void DezCasesTest::examinationDateText_data()
{
    // The clock stands at 5 March 2024, 14:07. Day 5 and month 3 differ, so the order is visible:
    // 0 puts the day first, 1 the year, 2 the month. 7 has no format of its own and gives the same
    // text as 0. The six spaces before the time are part of the text.
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "05-03-2024      14.07";
    QTest::newRow("7") << 7 << "05-03-2024      14.07";
    QTest::newRow("1") << 1 << "2024-03-05      14.07";
    QTest::newRow("2") << 2 << "03-05-2024      14.07";
}

void DezCasesTest::examinationDateText()
{
    QFETCH(int, setting);
    QFETCH(QString, expected);
    {
        // The store lives in a block of its own, because QSettings writes its values out when
        // destroyed. The setting is then in place before addExamination makes the text.
        QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"), QStringLiteral("Veridan"));
        store.setValue(QStringLiteral("date/Select date"), setting);
    }
    const int caseId = db()->addCase(patient(QStringLiteral("Åsa Öberg"), QStringLiteral("D")));
    QCOMPARE(db()->addExamination(caseId), expected);
    // The stored text is the returned one, so callers can use the return value as the key for
    // files, flags and notes.
    QCOMPARE(db()->openExamination(caseId), QStringList{expected});
}

void DezCasesTest::sameMinuteKeepsOneExamination()
{
    const int caseId = db()->addCase(patient(QStringLiteral("O'Brien"), QStringLiteral("S")));
    const QString first = db()->addExamination(caseId);
    // The clock has not moved, so the second call gives the same text. It returns the existing
    // examination and adds no row, as the count of 1 shows.
    QCOMPARE(db()->addExamination(caseId), first);
    QCOMPARE(column(QSqlDatabase::database(QStringLiteral("Cases"), false),
                    QStringLiteral("SELECT count(*) FROM examinations")),
             QStringList{"1"});
    // Another patient may be examined in the same minute.
    const int other = db()->addCase(patient(QStringLiteral("Other"), QStringLiteral("T")));
    // Only the pair of patient and date has to be unique, not the date alone.
    QCOMPARE(db()->addExamination(other), first);
    QCOMPARE(db()->openExamination(other), QStringList{first});
}

void DezCasesTest::listsAndLookups()
{
    const int caseId = db()->addCase(patient(QStringLiteral("Ann"), QStringLiteral("L")));
    QVERIFY(db()->openExamination(caseId).isEmpty());
    QStringList added;
    for (int minute = 0; minute < 3; ++minute) {
        // The clock moves through 14:07, 14:08 and 14:09, because examinations in one minute would
        // fall together. Prepending builds the expected order, newest first.
        t->setClock(QDateTime(QDate(2024, 3, 5), QTime(14, 7 + minute)));
        added.prepend(db()->addExamination(caseId));
    }
    QCOMPARE(db()->openExamination(caseId), added);
    QCOMPARE(db()->getPatientCases(caseId), added);

    // An unknown patient gives five empty texts, not an empty list, so a caller can read each
    // position without checking the size.
    QCOMPARE(db()->getPatientInfo(99), (QStringList{"", "", "", "", ""}));
    QCOMPARE(db()->getPatientInfo(caseId),
             (QStringList{"Ann", "Lastname", "L", "01-01-1970", ""}));
    QCOMPARE(db()->getId(QStringLiteral("Ann"), QStringLiteral("Lastname"), QStringLiteral("L"),
                         QStringLiteral("01-01-1970")), caseId);
    // No match is 0, which cannot be mistaken for a patient, as the first one gets id 1. addCase
    // reports failure with -1 instead.
    QCOMPARE(db()->getId(QStringLiteral("Nobody"), QString(), QString(), QString()), 0);
    QCOMPARE(db()->getIdNumber(QStringLiteral("Nobody"), QString(), QString()), QString());
}

void DezCasesTest::additionalFields()
{
    const QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("Cases"), false);
    const QStringList titles = {"T1", "T2", "T3", "T4", "T5", "T6", "T7"};
    QVERIFY(db()->writeAdditionalFields(1, titles, {"a", "b", "c", "d", "e", "f", "g"}));
    // The second write for the same patient replaces the first: one row remains, still with id 1.
    // No patient was added to cases, so the method takes the caseId as given.
    QVERIFY(db()->writeAdditionalFields(1, titles, {"1", "2", "3", "4", "5", "6", "7"}));
    QCOMPARE(column(connection, QStringLiteral("SELECT id FROM additionalFields WHERE caseId = 1")), QStringList{"1"});
    QStringList readTitles;
    QStringList readTexts;
    db()->getAdditionalFields(1, readTitles, readTexts);
    QCOMPARE(readTitles, titles);
    QCOMPARE(readTexts, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));

    // Titles and texts need not be seven. One title is filled up with six empty ones, and of eight
    // texts seven are kept, so "extra" is dropped.
    QVERIFY(db()->writeAdditionalFields(2, {"Only"}, {"one", "two", "ignored", "x", "x", "x", "x", "extra"}));
    QCOMPARE(column(connection, QStringLiteral("SELECT id FROM additionalFields WHERE caseId = 2")), QStringList{"2"});
    readTitles.clear();
    readTexts.clear();
    db()->getAdditionalFields(2, readTitles, readTexts);
    QCOMPARE(readTitles, (QStringList{"Only", "", "", "", "", "", ""}));
    QCOMPARE(readTexts.size(), 7);

    // For a patient without a row the caller's list stays as it was, so "before" is still there.
    // Callers that reuse lists must clear them first, as done above.
    QStringList kept{QStringLiteral("before")};
    QStringList keptTexts;
    db()->getAdditionalFields(3, kept, keptTexts);
    QCOMPARE(kept, QStringList{"before"});
}

// Another program holding the file: both deletes fail, change nothing, and the log names
// the file and the reason.
void DezCasesTest::failedDeletesAreLogged()
{
    const int id = t->database->addCase({"Anna", "Berg", "FD-1", "02-07-1961"});
    QVERIFY(id >= 0);
    const QString examination = t->database->addExamination(id);
    QVERIFY(!examination.isEmpty());
    // Must match the path the database uses letter for letter, since it is part of the log lines
    // expected below.
    const QString file = folder->path() + QStringLiteral("/Cases.dbb2");
    {
        // A second connection to the same file, with the same key, plays the other program. It
        // needs a name of its own, or it would replace the connection under test.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), QStringLiteral("holder"));
        holder.setDatabaseName(file);
        holder.setPassword(testKey());
        holder.setConnectOptions(QStringLiteral("QSQLCIPHER_BUSY_TIMEOUT=10"));
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        // An exclusive transaction keeps every other connection from writing, so both deletes
        // below must give up and return false.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(!t->database->deleteExamination(id, examination));
        QVERIFY(!t->database->deleteCase(id));
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        holder.close();
    }
    // The handle and its query ended with the block above. Qt warns and leaves queries unusable if
    // a connection is removed while something still uses it.
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    QVERIFY(t->database->getPatientInfo(id).contains(QStringLiteral("FD-1")));
    // Opens the log anew on each call, so that polling sees lines added meanwhile. A log that
    // cannot be opened reads as empty text.
    const auto logText = [] {
        QFile log(QString::fromStdString(Logger::getInstance().logFilePath()));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    };
    const QString patient = QStringLiteral("ERROR: Deleting patient %1 from %2 failed: ").arg(id).arg(file);
    const QString exam = QStringLiteral("ERROR: Deleting examination %1 of patient %2 from %3 failed: ").arg(examination).arg(id).arg(file);
    // Waits up to 10 seconds, as the line may reach the file after the call has returned. The
    // examination was deleted first, so its line should be there by then and is checked without
    // waiting.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(patient), 10000);
    QVERIFY(logText().contains(exam));
    // The reason follows.
    const QString text = logText();
    // Looks at the five characters after "failed: ". Something other than blanks must stand there,
    // whatever the wording of the reason.
    QVERIFY(text.mid(text.indexOf(patient) + patient.size(), 5).trimmed().size() > 0);
}

void DezCasesTest::deleteCaseRemovesEveryRow()
{
    const QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("Cases"), false);
    const int first = db()->addCase(patient(QStringLiteral("First"), QStringLiteral("1")));
    const int second = db()->addCase(patient(QStringLiteral("Second"), QStringLiteral("2")));
    addFullPatient(*db(), first);
    addFullPatient(*db(), second);
    const int secondRows = rowsOfCase(connection, second);
    // One row in cases and one in each of the six tables. If addFullPatient missed a table, the
    // deletion check below would prove nothing for it, and this stops the test first.
    QCOMPARE(secondRows, 7);

    QVERIFY(db()->deleteCase(first));
    QCOMPARE(rowsOfCase(connection, first), 0);
    // A delete without the right caseId condition would take rows of the second patient too.
    QCOMPARE(rowsOfCase(connection, second), secondRows);
    QVERIFY(db()->deleteCase(99)); // nothing to delete is no failure
}

void DezCasesTest::deleteExaminationMatchesTheDateExactly()
{
    const QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("Cases"), false);
    const int caseId = db()->addCase(patient(QStringLiteral("Ann"), QStringLiteral("E")));
    addFullPatient(*db(), caseId);
    const QString date = db()->openExamination(caseId).value(0);
    QString pattern = date;
    // In a LIKE comparison "_" matches any one character, so the pattern would hit the real date.
    // The delete finds nothing and still returns true, and the file that is left shows it compared
    // exactly.
    pattern[2] = QLatin1Char('_'); // a LIKE wildcard where the date has "-"
    QVERIFY(db()->deleteExamination(caseId, pattern));
    QCOMPARE(db()->getFileNames(caseId, date), QStringList{"a.jpg"});

    QVERIFY(db()->deleteExamination(caseId, date));
    QVERIFY(db()->openExamination(caseId).isEmpty());
    QCOMPARE(column(connection, QStringLiteral("SELECT count(*) FROM files")), QStringList{"0"});
    QCOMPARE(column(connection, QStringLiteral("SELECT count(*) FROM flags")), QStringList{"0"});
    QCOMPARE(db()->getSummary(caseId, date), QByteArray());
    // Deleting the only examination removes its files, flags and summary but keeps the patient.
    QCOMPARE(db()->getPatientInfo(caseId).value(0), QStringLiteral("Ann"));
}

void DezCasesTest::failedDeleteChangesNothing()
{
    const int caseId = db()->addCase(patient(QStringLiteral("Kept"), QStringLiteral("K")));
    addFullPatient(*db(), caseId);
    QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("Cases"), false);
    QSqlQuery trigger(connection);
    // Aborts the deletion of any row in report. Rows a delete has already removed from other
    // tables must then come back, which works only if the whole delete is one transaction.
    QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER t BEFORE DELETE ON report BEGIN SELECT RAISE(ABORT,'x'); END;")));
    // Taken after the trigger was made, as the trigger is part of the schema and would otherwise
    // differ between the two dumps.
    const QByteArray before = cipherDump(db()->currentFilePath());
    // Two failed, empty dumps would also be equal, so the first must be seen to hold rows.
    QVERIFY(before.contains("INSERT INTO"));

    QVERIFY(!db()->deleteCase(caseId));
    QVERIFY(!db()->deleteExamination(caseId, db()->openExamination(caseId).value(0)));
    QCOMPARE(cipherDump(db()->currentFilePath()), before);
}

void DezCasesTest::olderKeyDerivationDatabase()
{
    // Closes the Cases database before the settings name another one.
    t.reset();
    QTemporaryDir fixtures;
    // The fixtures are made in a folder of their own, and only the one needed is copied to where
    // the database is opened.
    QVERIFY(makeFixtures(fixtures.path()));
    QVERIFY(QFile::copy(fixtures.filePath(QStringLiteral("BrivoData2.dbb2")),
                        folder->filePath(QStringLiteral("BrivoData2.dbb2"))));
    useDatabase(folder->path() + QLatin1Char('/'), QStringLiteral("BrivoData2"));
    t = openTestDatabase();
    QVERIFY(t);
    const int caseId = db()->addCase(patient(QStringLiteral("Brivo"), QStringLiteral("B-2")));
    // The fixture already holds patient 1, so the new one gets 2. At the end patient 1 is read
    // again, to show that writing did not harm the older rows.
    QCOMPARE(caseId, 2);
    const QString date = db()->addExamination(caseId);
    QVERIFY(!date.isEmpty());
    QCOMPARE(db()->openExamination(caseId), QStringList{date});
    QVERIFY(db()->updateCase(caseId, patient(QStringLiteral("Brivo Two"), QStringLiteral("B-2"))));
    QCOMPARE(db()->getPatientInfo(caseId).value(0), QStringLiteral("Brivo Two"));
    QCOMPARE(db()->getPatientInfo(1).value(1), QStringLiteral("Öberg"));
}

void DezCasesTest::textsThatLookLikeSqlStayTexts()
{
    const QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("Cases"), false);
    // The schema before anything is written. At the end it must be the same, so no text was run as
    // a statement that creates, drops or alters a table.
    const QStringList schema = column(connection, QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));
    // A quote that ends a literal, all three kinds of quotes, a NUL inside a text, and wildcards.
    // The length 10 (3 + 1 + 6) is given because fromUtf8 would otherwise stop at the NUL.
    const QStringList hostile = {QStringLiteral("'; DROP TABLE cases; --"), QStringLiteral("O'Brien \"the\" `x`"),
                                 QString::fromUtf8("nul\0inside", 10), QStringLiteral("%_[]")};

    const int caseId = db()->addCase(hostile);
    QVERIFY(caseId > 0);
    QCOMPARE(db()->getPatientInfo(caseId).mid(0, 4), hostile);
    QCOMPARE(db()->getId(hostile[0], hostile[1], hostile[2], hostile[3]), caseId);
    QCOMPARE(db()->getIdNumber(hostile[0], hostile[1], hostile[3]), hostile[2]);
    // The same texts in reverse, so each one also passes through a second column: the first goes
    // into the fourth, the second into the third.
    QVERIFY(db()->updateCase(caseId, {hostile[3], hostile[2], hostile[1], hostile[0]}));
    QCOMPARE(db()->getPatientInfo(caseId).mid(0, 4), (QStringList{hostile[3], hostile[2], hostile[1], hostile[0]}));

    QVERIFY(db()->writeAdditionalFields(caseId, hostile, hostile));
    QStringList titles;
    QStringList texts;
    db()->getAdditionalFields(caseId, titles, texts);
    // Four titles were written but seven come back, so only the first four are compared.
    QCOMPARE(titles.mid(0, 4), hostile);
    QCOMPARE(texts.mid(0, 4), hostile);

    const QString date = db()->addExamination(caseId);
    // Five notes with a single mark: the lists may differ in length, and all five notes come back.
    QVERIFY(db()->writeNotes(caseId, date, hostile + QStringList{hostile[0]}, {false}));
    QStringList notes;
    QList<bool> marks;
    db()->getNotes(caseId, date, notes, marks);
    QCOMPARE(notes, hostile + QStringList{hostile[0]});
    QVERIFY(db()->saveFile(caseId, date, hostile[2].toUtf8()));
    QCOMPARE(db()->loadText(caseId, date), hostile[2]);
    QVERIFY(db()->writeSummary(caseId, date, hostile[0].toUtf8()));
    QCOMPARE(db()->getSummary(caseId, date), hostile[0].toUtf8());
    // The quoted text in every condition must match no patient. Run as SQL, it could change the
    // condition or drop the table.
    QCOMPARE(db()->getId(hostile[0], hostile[0], hostile[0], hostile[0]), 0);
    QVERIFY(db()->deleteExamination(caseId, hostile[0]));

    QCOMPARE(column(connection, QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name")), schema);
    QCOMPARE(column(connection, QStringLiteral("SELECT count(*) FROM cases")), QStringList{"1"});
}

// Nothing here shows a window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(DezCasesTest)
#include "tst_dezcases.moc"
