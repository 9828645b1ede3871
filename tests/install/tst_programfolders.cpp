// Where the program looks for its data and module, run from the build or installed under
// any prefix; the default live-measurement folder; the pruning of old run logs.
#include "App/ProgramFolders.h"
#include "App/StartUp.h"
#include "App/VeridanCustom.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The parent folder must exist, since QFile makes no folders. QVERIFY in a helper returns from the
// helper alone: a failed open marks the test as failed, but the calling test runs on.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// A fixed clock, handed to pruneLogs as an argument, so that the ages in the table mean the same
// on whatever day the tests run.
const QDateTime now(QDate(2026, 12, 17), QTime(12, 0, 0));

// Zero-padded with the largest unit first, so the order of the names is the order of the times:
// now gives 2026_12_17_12_00_00.txt.
QString logName(const QDateTime &started)
{
    return started.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".txt");
}

} // namespace

// The settings store and the documents folder outlive a single test, so the tests that use them
// first put them into the state they need and do not rely on the order of the slots. The other
// tests work on plain path strings or in a temporary folder of their own.
class ProgramFoldersTest : public QObject
{
    Q_OBJECT

private slots:
    void foldersFollowTheProgram_data();
    void foldersFollowTheProgram();
    void dataFileBesideTheProgramComesFirst();
    void liveMeasurementsFolderIsInDocuments();
    void startStoresTheDefaultFolder();
    void startKeepsTheChosenFolder();
    void pruneLogs_data();
    void pruneLogs();
    void pruneLeavesOtherFiles();
};

void ProgramFoldersTest::foldersFollowTheProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("usr") << "/usr/bin" << "/usr";
    QTest::newRow("opt") << "/opt/veridan/bin" << "/opt/veridan";
    // The parent must be that of the cleaned path: cutting at the last slash would give /tmp/p/bin
    // instead of /tmp/p.
    QTest::newRow("trailing slash") << "/tmp/p/bin/" << "/tmp/p";
}

void ProgramFoldersTest::foldersFollowTheProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, prefix);
    const QStringList data = ProgramFolders::dataFolders(program);
    // Checked before the entries are read, because at() does not allow an index beyond the end.
    QCOMPARE(data.size(), 2);
    QCOMPARE(data.at(0), QDir::cleanPath(program));
    QCOMPARE(data.at(1), prefix + QStringLiteral("/share/veridan"));

    const QStringList modules = ProgramFolders::moduleFolders(program);
    // More folders may follow; the two checked here are the program's own folder, then the one
    // under the prefix.
    QVERIFY(modules.size() >= 2);
    QCOMPARE(modules.at(0), QDir::cleanPath(program));
    // The library folder's name differs between distributions, so only its two ends are fixed:
    // /usr/lib64/veridan and /usr/lib/x86_64-linux-gnu/veridan both pass for /usr.
    QVERIFY2(modules.at(1).startsWith(prefix + QStringLiteral("/lib")), qPrintable(modules.at(1)));
    QVERIFY(modules.at(1).endsWith(QStringLiteral("/veridan")));
}

void ProgramFoldersTest::dataFileBesideTheProgramComesFirst()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString data = prefix.filePath(QStringLiteral("share/veridan"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(data));
    // Both folders exist but are empty: a file that is not found gives an empty string, not a path
    // to where it might be.
    QCOMPARE(ProgramFolders::findDataFile(bin, QStringLiteral("Veridan.png")), QString());

    touch(data + QStringLiteral("/Veridan.png"));
    QCOMPARE(ProgramFolders::findDataFile(bin, QStringLiteral("Veridan.png")),
             data + QStringLiteral("/Veridan.png"));

    // Now both places hold the file, so the order of the search alone decides the result.
    touch(bin + QStringLiteral("/Veridan.png"));
    QCOMPARE(ProgramFolders::findDataFile(bin, QStringLiteral("Veridan.png")),
             bin + QStringLiteral("/Veridan.png"));

    // A folder of that name is no data file.
    QVERIFY(QDir().mkpath(data + QStringLiteral("/translations")));
    QCOMPARE(ProgramFolders::findDataFile(bin, QStringLiteral("translations")), QString());
}

void ProgramFoldersTest::liveMeasurementsFolderIsInDocuments()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString expected = documents + QStringLiteral("/Veridan/Live Measurements");
    // Removing the parent as well makes the call create both levels; a folder left by an earlier
    // run would otherwise satisfy the check below.
    QDir(documents + QStringLiteral("/Veridan")).removeRecursively();

    QCOMPARE(ProgramFolders::defaultLiveMeasurementsFolder(), expected);
    QVERIFY(QFileInfo(expected).isDir());
    // A second call finds it.
    QCOMPARE(ProgramFolders::defaultLiveMeasurementsFolder(), expected);
}

void ProgramFoldersTest::startStoresTheDefaultFolder()
{
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             + QStringLiteral("/Veridan/Live Measurements");
    QDir(expected).removeRecursively();
    // The temporary store is destroyed at the end of this statement, and QSettings writes its
    // pending changes on destruction. storeDefaultFolders therefore starts with the whole group
    // gone, as on a first start, whatever path was stored before.
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->remove(QStringLiteral("VeridanCustom"));

    storeDefaultFolders();
    QCOMPARE(readSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("LiveMeasurementsPath")), expected);
    QVERIFY(QFileInfo(expected).isDir());
}

void ProgramFoldersTest::startKeepsTheChosenFolder()
{
    // Any path other than the default will do; it tells a kept setting from one that was
    // overwritten with the default.
    QTemporaryDir chosen;
    QVERIFY(chosen.isValid());
    VeridanCustom::setSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("LiveMeasurementsPath"),
                                   chosen.path());
    storeDefaultFolders();
    QCOMPARE(readSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("LiveMeasurementsPath")),
             chosen.path());
}

// Each row gives the ages of the logs in days, the largest number to keep and the logs that must
// survive. The age limit is not a column: pruneLogs below passes 30 for each row.
void ProgramFoldersTest::pruneLogs_data()
{
    QTest::addColumn<QList<int>>("ageDays");
    QTest::addColumn<int>("keep");
    QTest::addColumn<QList<int>>("kept");  // indices into ageDays

    QTest::newRow("empty folder") << QList<int>{} << 99 << QList<int>{};
    QTest::newRow("all recent") << QList<int>{0, 1, 29} << 99 << QList<int>{0, 1, 2};
    QTest::newRow("older than 30 days go") << QList<int>{0, 31, 5, 400} << 99 << QList<int>{0, 2};
    // Index 0 gets no extra seconds, so this log is stamped exactly 30 days before now and pins
    // the limit as inclusive.
    QTest::newRow("exactly 30 days stays") << QList<int>{30} << 99 << QList<int>{0};
    // The ages are out of order on purpose: the newest two are index 3 (today) and index 1 (one
    // day), so the choice must follow the time in the name and not the order of creation.
    QTest::newRow("beyond the count, newest stay") << QList<int>{3, 1, 2, 0} << 2 << QList<int>{1, 3};
    // The 40-day log goes by age; of the remaining 1, 2 and 0 days the count of 2 drops the 2-day
    // one.
    QTest::newRow("both rules") << QList<int>{40, 1, 2, 0} << 2 << QList<int>{1, 3};
    // Zero is a real count and removes even today's log; it does not mean "no limit".
    QTest::newRow("keep none") << QList<int>{0, 1} << 0 << QList<int>{};
}

void ProgramFoldersTest::pruneLogs()
{
    QFETCH(QList<int>, ageDays);
    QFETCH(int, keep);
    QFETCH(QList<int>, kept);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList names;
    for (int i = 0; i < ageDays.size(); ++i) {
        // Seconds apart, so that logs of the same day still have an order.
        names << logName(now.addDays(-ageDays.at(i)).addSecs(-i));
        touch(folder.filePath(names.last()));
    }
    QStringList expected;
    for (int index : kept)
        expected << names.at(index);
    // The indices follow ageDays, while the folder is listed by name, so both sides need the same
    // order before they are compared.
    expected.sort();

    const int removed = ProgramFolders::pruneLogs(folder.path(), now, 30, keep);
    // The return value counts the removed files: four ages with two kept must give 2.
    QCOMPARE(removed, ageDays.size() - kept.size());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);
}

void ProgramFoldersTest::pruneLeavesOtherFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Near misses of a log's name. The two stamped ones date from 2020, far beyond 30 days before
    // now, so a looser match on the name would delete them.
    const QStringList others{QStringLiteral("notes.txt"), QStringLiteral("2020_01_01_00_00_00.txt.bak"),
                             QStringLiteral("2020_01_01_00_00_00.log")};
    for (const QString &name : others)
        touch(folder.filePath(name));
    // A folder that bears an old log's full name must survive too.
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("2020_01_01_00_00_01.txt"))));
    // One real old log, so that the result of 1 shows the pruning ran and did not just skip
    // everything.
    touch(folder.filePath(logName(now.addDays(-100))));

    QCOMPARE(ProgramFolders::pruneLogs(folder.path(), now, 30, 99), 1);
    QStringList left = others;
    left.sort();
    // QDir::Files leaves folders out of the list, hence the separate check of the folder below.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), left);
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("2020_01_01_00_00_01.txt"))).isDir());
}

QTEST_GUILESS_MAIN(ProgramFoldersTest)
#include "tst_programfolders.moc"
