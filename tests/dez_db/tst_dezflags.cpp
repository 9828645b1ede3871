// Finger flags (one row per finger, ids by the largest) and the picture states of fingers.
#include "DatabaseTestSupport.h"

#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace DatabaseTest;

namespace {

const QString date = QStringLiteral("05-03-2024      14.07");

// The expected states of the eight fingers 2 to 5 of both hands. R1 and L1 are absent, so a result
// that held them would not compare equal.
std::map<QString, int> allFingers(int state)
{
    std::map<QString, int> states;
    for (const char *finger : {"R2", "R3", "R4", "R5", "L2", "L3", "L4", "L5"})
        states[QLatin1String(finger)] = state;
    return states;
}

} // namespace

class DezFlagsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void flagsKeepOneRowPerFinger();
    void deleteFlag();
    void fingerFlags();
    void pictureStates();

private:
    // Looked up without being opened, so the tests see the connection as the database left it.
    QSqlDatabase connection() const { return QSqlDatabase::database(QStringLiteral("Flags"), false); }
    DEZDatabase *db() const { return t->database.get(); }
    // Must stay above t: members go in reverse order, and the database has to close before its
    // folder is removed.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TestDatabase> t;
};

void DezFlagsTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
}

// A new folder and database for each test, which is why ids can be expected to start at 1.
void DezFlagsTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    useDatabase(folder->path() + QLatin1Char('/'), QStringLiteral("Flags"));
    t = openTestDatabase();
    QVERIFY(t);
}

void DezFlagsTest::cleanup()
{
    t.reset();
    folder.reset();
}

void DezFlagsTest::flagsKeepOneRowPerFinger()
{
    // 1000 stands for no flag. It can't be 0, because 0 is a value that may be stored, as the
    // third write shows.
    QCOMPARE(db()->getFlag(1, date, QStringLiteral("R3")), 1000);
    QVERIFY(db()->writeFlags(1, date, QStringLiteral("R3"), 1));
    QVERIFY(db()->writeFlags(1, date, QStringLiteral("L2"), 4));
    QVERIFY(db()->writeFlags(1, date, QStringLiteral("R3"), 0));
    // The second write for R3 changed its row in place: the id is still 1 and the flag went from 1
    // to 0.
    QCOMPARE(column(connection(), QStringLiteral("SELECT id || ' ' || finger || ' ' || flag FROM flags ORDER BY id")),
             (QStringList{"1 R3 0", "2 L2 4"}));
    QCOMPARE(db()->getFlag(1, date, QStringLiteral("R3")), 0);
    QCOMPARE(db()->getFlag(1, date, QStringLiteral("L2")), 4);
    // The same date and finger under another case has no flag of its own.
    QCOMPARE(db()->getFlag(2, date, QStringLiteral("L2")), 1000);
}

void DezFlagsTest::deleteFlag()
{
    QVERIFY(db()->writeFlags(1, date, QStringLiteral("R3"), 1));
    // Deleting a flag that is not there counts as success and leaves the others alone.
    QVERIFY(db()->deleteFlag(1, date, QStringLiteral("L5")));
    QCOMPARE(column(connection(), QStringLiteral("SELECT count(*) FROM flags")), QStringList{"1"});
    QVERIFY(db()->deleteFlag(1, date, QStringLiteral("R3")));
    QCOMPARE(db()->getFlag(1, date, QStringLiteral("R3")), 1000);
}

void DezFlagsTest::fingerFlags()
{
    QVERIFY(db()->writeFlags(1, date, QStringLiteral("R3"), 1));
    QVERIFY(db()->writeFlags(1, date, QStringLiteral("L4"), 4));
    QVERIFY(db()->writeFlags(1, QStringLiteral("another"), QStringLiteral("L5"), 1));
    // The entry put in beforehand must survive: the call adds to the map and does not clear it.
    // The flag of the other examination must stay out.
    std::map<QString, int> flags{{QStringLiteral("kept"), 7}};
    db()->getFingerFlags(1, date, flags);
    const std::map<QString, int> expected{{"kept", 7}, {"R3", 1}, {"L4", 4}};
    QVERIFY(flags == expected);
}

void DezFlagsTest::pictureStates()
{
    std::map<QString, int> states;
    db()->getFingerImageStates(1, date, states);
    // With no files at all, each finger is still listed, with state 2.
    QVERIFY(states == allFingers(2));

    QVERIFY(db()->writeFileToDatabase(1, {QStringLiteral("a.avi"), date, QStringLiteral("R3")}, QByteArray("x")));
    // Two files on one finger still make one entry, now 0. One byte is no picture, so the state
    // depends on a file being stored and not on its being readable.
    QVERIFY(db()->writeFileToDatabase(1, {QStringLiteral("b.avi"), date, QStringLiteral("R3")}, QByteArray("y")));
    states.clear();
    db()->getFingerImageStates(1, date, states);
    std::map<QString, int> expected = allFingers(2);
    expected[QStringLiteral("R3")] = 0;
    QVERIFY(states == expected);

    QVERIFY(db()->saveFile(1, date, QByteArray("notes")));
    states.clear();
    db()->getFingerImageStates(1, date, states);
    // The report text is stored under the finger NA, so it brings a ninth entry beside the eight
    // fingers.
    expected[QStringLiteral("NA")] = 0;
    QVERIFY(states == expected);
}

QTEST_GUILESS_MAIN(DezFlagsTest)
#include "tst_dezflags.moc"
