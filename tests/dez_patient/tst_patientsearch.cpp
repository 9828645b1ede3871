// The patient list: plain and prefix search on a column or an additional field, order,
// column names that are no columns, large lists, and no read left open on the file.
#include "DatabaseTestSupport.h"
#include "PatientFixture.h"

#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QTest>

using namespace DatabaseTest;
using namespace PatientFixture;

// Runs DEZDatabase::searchModel() and getModel() against a database file in a temporary folder and
// compares the returned models with expected lists, mostly last names in row order. init() builds
// a new folder, database and six patients before each test function and data row, and cleanup()
// drops them, so a test may change the data freely. Some tests work through db() alone, while
// others add rows or read the schema with their own SQL on the connection named "Patients". A
// search on an additional field needs stored fields and a showAdditionalField() call that ticks
// the same title.
class PatientSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyTextListsEveryNameThatIsSet();
    void searchOnColumn_data();
    void searchOnColumn();
    void caseFoldsInEveryScript_data();
    void caseFoldsInEveryScript();
    void descendingReversesTheOrder();
    void headersStay();
    void additionalFieldSearch_data();
    void additionalFieldSearch();
    void columnNamesThatAreNoColumns_data();
    void columnNamesThatAreNoColumns();
    void largeListOnAdditionalField();
    void noReadStaysOpen();
    void lostConnectionGivesTheNewModel();

private:
    // The false argument hands out the connection as it stands; with the default, Qt would try to
    // open a closed one.
    QSqlDatabase connection() const { return QSqlDatabase::database(QStringLiteral("Patients"), false); }
    void fillAdditionalFields();
    void addPatientsDirectly(int count);

    // Declared before t so that implicit destruction also ends the database before the folder, the
    // same order as in cleanup().
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TestDatabase> t;
    DEZDatabase *db() const { return t->database.get(); }
};

// Runs once, before the first init(). Both the driver and the key have to be in place by then,
// because init() already opens an encrypted database.
void PatientSearchTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
}

void PatientSearchTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    // The database sits in a subfolder rather than in the temporary folder itself, so that
    // lostConnectionGivesTheNewModel() can rename "drive" away and back while the temporary folder
    // stays.
    QVERIFY(QDir().mkpath(folder->path() + QStringLiteral("/drive")));
    useDatabase(folder->path() + QStringLiteral("/drive/"), QStringLiteral("Patients"));
    t = openTestDatabase();
    QVERIFY(t);
    QVERIFY(addSixPatients(*db()));
}

void PatientSearchTest::cleanup()
{
    // The database goes first: QTemporaryDir deletes its tree when destroyed, and an open database
    // file could get in the way of that.
    t.reset();
    folder.reset();
}

void PatientSearchTest::emptyTextListsEveryNameThatIsSet()
{
    QSqlQuery query(connection());
    // The seventh patient has a NULL first name, which differs from the empty first name of the
    // fixture's "Nameless". Plain SQL is used to get a real NULL into the column.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO cases(id, name, lastname, idNumber, birthDate) "
                                      "VALUES(7, NULL, 'Unset', 'P-0007', '')")));
    QSqlQueryModel *model = db()->searchModel(QString(), QStringLiteral("name"), QStringLiteral("name"), true);
    QCOMPARE(model->columnCount(), 5);
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 1).data().toString());
    // Five names and one empty string: the empty name is listed and sorts first, the NULL name is
    // left out. "Åsa" comes after "Sue", so the order is not one that files Å under A.
    QCOMPARE(names, (QStringList{"", "Ali", "John", "Liam", "Sue", "Åsa"}));

    // The unfiltered model does list the patient without a name: 6 from the fixture plus 1.
    QCOMPARE(db()->getModel()->rowCount(), 7);
}

// The text is a pattern matched from the start of the value. "sm" finds SMALL and Smith but not
// Osman, which has "sm" only after its first letter; "%man" does reach Osman, because the percent
// stands for the leading "Os".
void PatientSearchTest::searchOnColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("sm on lastname") << "sm" << "lastname" << QStringList{"SMALL", "Smith"};
    QTest::newRow("apostrophe") << "O'" << "lastname" << QStringList{"O'Brien"};
    QTest::newRow("letters beyond ASCII fold too") << "ö" << "lastname" << QStringList{"Öberg"};
    QTest::newRow("id number") << "P-0003" << "idNumber" << QStringList{"Osman"};
    QTest::newRow("birth date") << "7-3" << "birthDate" << QStringList{"O'Brien"};
    QTest::newRow("underscore matches one character") << "Sm_th" << "lastname" << QStringList{"Smith"};
    QTest::newRow("percent matches any run") << "%man" << "lastname" << QStringList{"Osman"};
    QTest::newRow("no text matches") << "zz" << "lastname" << QStringList{};
}

void PatientSearchTest::searchOnColumn()
{
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(QStringList, expected);
    QSqlQueryModel *model = db()->searchModel(text, QStringLiteral("lastname"), column, true);
    QCOMPARE(lastNames(model), expected);
}

void PatientSearchTest::caseFoldsInEveryScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("expected");
    // Two hits, since the fixture already has an Åsa Öberg and the test adds another. The ID
    // number row below finds just the added one, whose number starts with "SE-1970".
    QTest::newRow("Latin diacritics, lower") << "öb" << "lastname" << QStringList{"Öberg", "Öberg"};
    QTest::newRow("Latin diacritics, upper") << "ÖB" << "lastname" << QStringList{"Öberg", "Öberg"};
    QTest::newRow("Latin first name") << "åS" << "name" << QStringList{"Öberg", "Öberg"};
    QTest::newRow("ID number") << "se-1970" << "idNumber" << QStringList{"Öberg"};
    QTest::newRow("Cyrillic, lower") << "жу" << "lastname" << QStringList{"Жуков"};
    QTest::newRow("Cyrillic, upper") << "ЖУК" << "lastname" << QStringList{"Жуков"};
    QTest::newRow("Cyrillic first name") << "ГЕ" << "name" << QStringList{"Жуков"};
    QTest::newRow("Greek, lower") << "παπ" << "lastname" << QStringList{"Παπαδόπουλος"};
    QTest::newRow("Greek, upper with tonos") << "ΠΑΠΑΔΌ" << "lastname" << QStringList{"Παπαδόπουλος"};
    // Folding changes case and leaves accents alone: "ο" and "ό" stay different letters, so this
    // text fails at the sixth letter of "Παπαδόπουλος", while "ΠΑΠΑΔΌ" above matches.
    QTest::newRow("Greek needs its accent") << "παπαδο" << "lastname" << QStringList{};
    QTest::newRow("CJK") << "王" << "lastname" << QStringList{"王"};
    QTest::newRow("CJK first name") << "小" << "name" << QStringList{"王"};
    QTest::newRow("prefix, not inside") << "берг" << "lastname" << QStringList{};
    QTest::newRow("percent reaches inside") << "%КОВ" << "lastname" << QStringList{"Жуков"};
}

void PatientSearchTest::caseFoldsInEveryScript()
{
    QFETCH(QString, text);
    QFETCH(QString, column);
    QFETCH(QStringList, expected);
    // The four patients are added for each data row, as init() starts every row with the fixture's
    // six. A result above 0 counts as success.
    QVERIFY(db()->addCase({"Åsa", "Öberg", "SE-19700101", "01-01-1970"}) > 0);
    QVERIFY(db()->addCase({"Георгий", "Жуков", "RU-0001", "01-12-1896"}) > 0);
    QVERIFY(db()->addCase({"Νίκος", "Παπαδόπουλος", "GR-0001", "05-05-1980"}) > 0);
    QVERIFY(db()->addCase({"小明", "王", "CN-0001", "02-03-1990"}) > 0);
    QCOMPARE(lastNames(db()->searchModel(text, QStringLiteral("lastname"), column, true)), expected);
}

void PatientSearchTest::descendingReversesTheOrder()
{
    const QStringList ascending = lastNames(db()->searchModel(QString(), QStringLiteral("lastname"),
                                                              QStringLiteral("name"), true));
    // The full list is pinned down first. Comparing only the two directions would also pass if
    // both were empty or equally misordered around their middle.
    QCOMPARE(ascending, (QStringList{"Nameless", "O'Brien", "Osman", "SMALL", "Smith", "Öberg"}));
    QStringList reversed = ascending;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(lastNames(db()->searchModel(QString(), QStringLiteral("lastname"), QStringLiteral("name"), false)),
             reversed);
}

void PatientSearchTest::headersStay()
{
    // Headers are checked on a filtered model and then on the one from getModel(), so neither kind
    // of query may lose the readable titles. Columns count from 0, with first name 1, last name 2
    // and birth date 4.
    QSqlQueryModel *model = db()->searchModel(QStringLiteral("s"), QStringLiteral("name"),
                                              QStringLiteral("lastname"), true);
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Last Name"));
    QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Birth Date"));
    QCOMPARE(db()->getModel()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("First Name"));
}

// Smith holds "Diagnosis" as its third title and twice over, Osman as its fifth; SMALL
// has a text starting with "ra" under another title.
void PatientSearchTest::fillAdditionalFields()
{
    // Titles and texts pair up by position, and the first argument is the patient's id. Both of
    // Smith's "Diagnosis" texts start with "ra", so a search that returned one row per matching
    // field would list Smith twice.
    QVERIFY(db()->writeAdditionalFields(1, {"Allergy", "Other", "Diagnosis", "Diagnosis"},
                                        {"none", "-", "Raynaud", "rash"}));
    QVERIFY(db()->writeAdditionalFields(3, {"", "", "", "", "Diagnosis"}, {"", "", "", "", "rash"}));
    QVERIFY(db()->writeAdditionalFields(2, {"Diagnosis", "Notes"}, {"Scleroderma", "rare"}));
    QVERIFY(db()->writeAdditionalFields(4, {"Diagnosis"}, {"Lupus"}));
}

void PatientSearchTest::additionalFieldSearch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // Smith matches by "Raynaud" and "rash", Osman by "rash". SMALL stays out: its "rare" belongs
    // to "Notes", and its own diagnosis is "Scleroderma".
    QTest::newRow("ra") << "ra" << QStringList{"Osman", "Smith"};
    QTest::newRow("empty text: every patient with the field") << "" << QStringList{"O'Brien", "Osman", "SMALL", "Smith"};
    QTest::newRow("no text matches") << "xyz" << QStringList{};
}

void PatientSearchTest::additionalFieldSearch()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    fillAdditionalFields();
    // "Diagnosis" is shown in the second place, but the patients hold it as first, third, fourth
    // or fifth title. The search therefore has to go by title and not by the place of the field on
    // the page.
    showAdditionalField(0, QStringLiteral("Allergy"));
    showAdditionalField(1, QStringLiteral("Diagnosis"));
    QCOMPARE(lastNames(db()->searchModel(text, QStringLiteral("lastname"), QStringLiteral("Diagnosis"), true)),
             expected);
}

void PatientSearchTest::columnNamesThatAreNoColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sortColumn");
    QTest::addColumn<QString>("searchColumn");
    QTest::addColumn<QStringList>("expected");
    const QString drop = QStringLiteral("name; DROP TABLE cases");
    // Column names are checked before use. An unknown sort column falls back to "name", but an
    // unknown search column gives an empty list, even for an empty text that would otherwise list
    // everyone.
    QTest::newRow("unticked field") << "ra" << "lastname" << "Diagnosis" << QStringList{};
    QTest::newRow("sort column falls back to name") << "" << drop << "lastname"
                                                    << QStringList{"Nameless", "Osman", "Smith", "O'Brien", "SMALL", "Öberg"};
    QTest::newRow("search text stays a text") << "'; DROP TABLE cases; --" << drop << "lastname" << QStringList{};
    QTest::newRow("search column") << "" << "name" << drop << QStringList{};
    // SQL itself ignores case in column names, so "Name" would work there and list all six
    // patients. The empty result shows that names are compared exactly.
    QTest::newRow("first column by another spelling") << "" << "name" << "Name" << QStringList{};
}

void PatientSearchTest::columnNamesThatAreNoColumns()
{
    QFETCH(QString, text);
    QFETCH(QString, sortColumn);
    QFETCH(QString, searchColumn);
    QFETCH(QStringList, expected);
    fillAdditionalFields();
    // The false leaves the field unticked, so "Diagnosis" is stored for four patients and still is
    // no search column.
    showAdditionalField(0, QStringLiteral("Diagnosis"), false);
    // The schema is read before and after the search: a DROP TABLE that got through would take the
    // "cases" entry out of the second list.
    const QStringList schema = column(connection(), QStringLiteral("SELECT sql FROM sqlite_master"));
    QCOMPARE(lastNames(db()->searchModel(text, sortColumn, searchColumn, true)), expected);
    QCOMPARE(column(connection(), QStringLiteral("SELECT sql FROM sqlite_master")), schema);
}

// Fills both tables by prepared statements for the tests that need many rows. A failing QVERIFY
// returns from this helper only; the calling test goes on, although it is marked as failed.
void PatientSearchTest::addPatientsDirectly(int count)
{
    QSqlDatabase db = connection();
    // One transaction for all rows spares a commit to disk for each of the 3000 inserts.
    QVERIFY(db.transaction());
    QSqlQuery cases(db);
    QVERIFY(cases.prepare(QStringLiteral("INSERT INTO cases(id, name, lastname, idNumber, birthDate) VALUES(?, ?, ?, ?, ?)")));
    QSqlQuery fields(db);
    QVERIFY(fields.prepare(QStringLiteral("INSERT INTO additionalFields(id, caseId, title1, text1) VALUES(?, ?, 'Diagnosis', ?)")));
    for (int i = 0; i < count; ++i) {
        // Ids start at 100 to stay clear of the fixture's patients. The same number serves as id
        // of the field row and as its caseId.
        const int id = 100 + i;
        cases.addBindValue(id);
        cases.addBindValue(QStringLiteral("Name%1").arg(i));
        // Padding to four digits makes text order equal number order: 7 gives "Many0007", which
        // sorts before "Many0010", whereas "Many7" would sort after "Many10".
        cases.addBindValue(QStringLiteral("Many%1").arg(i, 4, 10, QLatin1Char('0')));
        cases.addBindValue(QStringLiteral("M-%1").arg(i));
        cases.addBindValue(QStringLiteral("01-01-1960"));
        // exec() also restarts the position count of addBindValue(), so the next round binds from
        // the first placeholder again.
        QVERIFY(cases.exec());
        fields.addBindValue(id);
        fields.addBindValue(id);
        fields.addBindValue(QStringLiteral("Raynaud"));
        QVERIFY(fields.exec());
    }
    QVERIFY(db.commit());
}

void PatientSearchTest::largeListOnAdditionalField()
{
    addPatientsDirectly(1500);
    showAdditionalField(0, QStringLiteral("Diagnosis"));
    QSqlQueryModel *model = db()->searchModel(QStringLiteral("ray"), QStringLiteral("lastname"),
                                              QStringLiteral("Diagnosis"), true);
    // QSqlQueryModel loads rows in batches when the driver reports no result size, and rowCount()
    // counts only loaded rows. 1500 here means that the whole result was fetched.
    QCOMPARE(model->rowCount(), 1500);
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("Many0000"));
    QCOMPARE(model->index(1499, 2).data().toString(), QStringLiteral("Many1499"));
}

void PatientSearchTest::noReadStaysOpen()
{
    addPatientsDirectly(1500);
    showAdditionalField(0, QStringLiteral("Diagnosis"));
    QSqlDatabase other = otherConnection(db()->currentFilePath(), QStringLiteral("other"));
    QVERIFY(other.isOpen());

    // A read left half-way holds the file: the other connection cannot commit.
    {
        // A control for the checks below: it shows that writeThrough() does fail while a read is
        // pending. The block ends the query's life, and with it the read, before the models are
        // tried.
        QSqlQuery pending(connection());
        QVERIFY(pending.exec(QStringLiteral("SELECT id FROM cases")));
        QVERIFY(pending.next());
        QVERIFY(!writeThrough(other));
    }

    // Three queries follow, each checked for a complete fetch and then for a successful write from
    // the other connection: the full list with 6 + 1500 rows, a column search and an additional
    // field search.
    QSqlQueryModel *model = db()->getModel();
    QVERIFY(!model->canFetchMore());
    QCOMPARE(model->rowCount(), 1506);
    QVERIFY(writeThrough(other));

    model = db()->searchModel(QString(), QStringLiteral("name"), QStringLiteral("lastname"), true);
    QVERIFY(!model->canFetchMore());
    QVERIFY(writeThrough(other));

    model = db()->searchModel(QStringLiteral("R"), QStringLiteral("name"), QStringLiteral("Diagnosis"), false);
    QVERIFY(!model->canFetchMore());
    // Only the 1500 added patients have a "Diagnosis" here, as fillAdditionalFields() is not
    // called.
    QCOMPARE(model->rowCount(), 1500);
    QVERIFY(writeThrough(other));

    other.close();
    // The handle has to let go of the connection before removeDatabase(), or Qt warns that the
    // connection is still in use.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
}

void PatientSearchTest::lostConnectionGivesTheNewModel()
{
    // The database from init() is closed and its file opened again through a new object, because
    // the short watchdog period is set before open(). The six patients are still in the file.
    t.reset();
    t = std::make_unique<TestDatabase>();
    t->database->setWatchdogPeriod(std::chrono::milliseconds(20));
    QVERIFY(t->database->open());
    QSqlQueryModel *before = db()->getModel();

    const QString drive = folder->path() + QStringLiteral("/drive");
    const QString away = folder->path() + QStringLiteral("/away");
    // Moving the folder makes the file vanish from its path. The test waits for the warning, so
    // the loss has been noticed before the folder comes back.
    QVERIFY(QDir().rename(drive, away));
    QTRY_VERIFY(t->notifier->lostWarnings > 0);
    QVERIFY(QDir().rename(away, drive));

    QSqlQueryModel *after = db()->searchModel(QStringLiteral("sm"), QStringLiteral("lastname"),
                                              QStringLiteral("lastname"), true);
    // The search has to return the model made after the loss. A caller that kept the pointer from
    // before would hold an outdated one, so currentPatientModel() must agree with the returned
    // one.
    QVERIFY(after != before);
    QCOMPARE(after, db()->currentPatientModel());
    QCOMPARE(lastNames(after), (QStringList{"SMALL", "Smith"}));
}

// Supplies main() with an application object. The class with Q_OBJECT is defined in this .cpp, so
// the moc output has to be included after it.
QTEST_MAIN(PatientSearchTest)
#include "tst_patientsearch.moc"
