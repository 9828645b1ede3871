// Notes with the signed mark, and the pattern-table summary: one row per examination.
#include "DatabaseTestSupport.h"

#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

using namespace DatabaseTest;

namespace {

const QString date = QStringLiteral("05-03-2024      14.07");
// A second examination of the same case, to tell rows kept per examination from rows kept per
// case.
const QString laterDate = QStringLiteral("06-03-2024      09.30");

} // namespace

class DezNotesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void notesKeepOneRowPerExamination();
    void notesOfTwoExaminationsTakeConsecutiveIds();
    void missingNotesReadEmpty();
    void shortListsArePadded();
    void signedMark();
    void summaryComesBackExactly();

private:
    // The name must match the one init() passes to useDatabase(); the false stops the lookup from
    // opening the connection.
    QSqlDatabase connection() const { return QSqlDatabase::database(QStringLiteral("Notes"), false); }
    DEZDatabase *db() const { return t->database.get(); }
    // Declared first so that it is destroyed last, after the database in it has been closed.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TestDatabase> t;
};

void DezNotesTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
}

void DezNotesTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    useDatabase(folder->path() + QLatin1Char('/'), QStringLiteral("Notes"));
    t = openTestDatabase();
    QVERIFY(t);
}

void DezNotesTest::cleanup()
{
    t.reset();
    folder.reset();
}

void DezNotesTest::notesKeepOneRowPerExamination()
{
    QVERIFY(db()->writeNotes(1, date, {"n1", "a1", "s1", "x1", "Dr. One"}, {false}));
    QVERIFY(db()->writeNotes(1, date, {"n2", "a2", "s2", "x2", "Dr. Two"}, {false}));
    // The first notes of a new database get id 2, and writing again leaves one row with that same
    // id.
    QCOMPARE(column(connection(), QStringLiteral("SELECT id FROM report WHERE caseId = 1")), QStringList{"2"});
    QStringList texts;
    QList<bool> marks;
    db()->getNotes(1, date, texts, marks);
    // All five texts come from the second write, in the order in which they were given.
    QCOMPARE(texts, (QStringList{"n2", "a2", "s2", "x2", "Dr. Two"}));
    QCOMPARE(marks, QList<bool>{false});
}

void DezNotesTest::notesOfTwoExaminationsTakeConsecutiveIds()
{
    QVERIFY(db()->writeNotes(1, date, {"n"}, {false}));
    QVERIFY(db()->writeNotes(1, laterDate, {"m"}, {false}));
    // One case may have several rows, one for each date, and the second takes the next id.
    QCOMPARE(column(connection(), QStringLiteral("SELECT id FROM report WHERE caseId = 1 ORDER BY id")),
             (QStringList{"2", "3"}));
}

void DezNotesTest::missingNotesReadEmpty()
{
    QStringList texts{QStringLiteral("kept")};
    QList<bool> marks{true};
    db()->getNotes(1, date, texts, marks);
    // The results are appended: the entry already there stays in front, and five empty texts
    // follow, making six. A caller that reuses its lists must clear them first.
    QCOMPARE(texts, (QStringList{"kept", "", "", "", "", ""}));
    QCOMPARE(marks, (QList<bool>{true, false}));
    QVERIFY(!db()->getSigned(1, date));
}

void DezNotesTest::shortListsArePadded()
{
    QVERIFY(db()->writeNotes(1, date, {"only notes"}, {}));
    QStringList texts;
    QList<bool> marks;
    db()->getNotes(1, date, texts, marks);
    // One text was given and five come back: the missing four are stored as empty, and a missing
    // mark as false.
    QCOMPARE(texts, (QStringList{"only notes", "", "", "", ""}));
    QCOMPARE(marks, QList<bool>{false});
}

void DezNotesTest::signedMark()
{
    QVERIFY(db()->writeNotes(1, date, {"n", "a", "s", "x", "Dr."}, {true}));
    QVERIFY(db()->getSigned(1, date));
    // The database stores the mark as given; whether signing can be undone is not its rule.
    QVERIFY(db()->writeNotes(1, date, {"n", "a", "s", "x", "Dr."}, {false, true}));
    // Two marks were passed, and the first one decides; the true after it has no effect.
    QVERIFY(!db()->getSigned(1, date));
}

void DezNotesTest::summaryComesBackExactly()
{
    QCOMPARE(db()->getSummary(1, date), QByteArray());
    // The length is given so that the zero after <ui> doesn't cut the data short. The 20 bytes are
    // the 19 characters written here and the zero that ends the literal.
    const QByteArray form("<ui>\0\x01\xff binary</ui>", 20);
    QVERIFY(db()->writeSummary(1, date, form));
    QCOMPARE(db()->getSummary(1, date), form);
    QVERIFY(db()->writeSummary(1, date, QByteArray("<ui/>")));
    // A shorter form replaces the longer one completely, with nothing of the old bytes left at the
    // end.
    QCOMPARE(db()->getSummary(1, date), QByteArray("<ui/>"));
    // As with notes, a second write keeps a single row, and its id is 2.
    QCOMPARE(column(connection(), QStringLiteral("SELECT id FROM summary WHERE caseId = 1")), QStringList{"2"});
}

QTEST_GUILESS_MAIN(DezNotesTest)
#include "tst_deznotes.moc"
