// The live CSV copy of the measurement table in the Preferences' folder.
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "MainWindow/StreamingMeasurementsToExcel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Expected file content for the table built by fillGolden. Each field is quoted and followed by a
// semicolon, the last one too, and lines end in CRLF. "µm" has to come out as "um", and Cap "A"
// has its inner quotes doubled. fillGolden sets no header texts, so the header line has to come
// from the exporter.
const QByteArray liveGolden = "\"Tool\";\"Parameter\";\"Value\";\"Unit\";\r\n"
                              "\"Line 1\";\"Length\";\"12.35\";\"um\";\r\n"
                              "\"Cap \"\"A\"\"\";\"\";\"3\";\"\";\r\n";

// Gives the table exactly the cells that liveGolden expects, so a change here needs the matching
// change there. The table owns the items, and setItem deletes an item it replaces, so refilling
// does not leak.
void fillGolden(QTableWidget &table)
{
    table.setColumnCount(4);
    table.setRowCount(2);
    const QStringList first{QStringLiteral("Line 1"), QStringLiteral("Length"), QStringLiteral("12.35"), QStringLiteral("µm")};
    for (int column = 0; column < 4; ++column)
        table.setItem(0, column, new QTableWidgetItem(first[column]));
    // The second row has no parameter cell at all.
    table.setItem(1, 0, new QTableWidgetItem(QStringLiteral("Cap \"A\"")));
    table.setItem(1, 2, new QTableWidgetItem(QStringLiteral("3")));
    // This cell exists but has empty text, while column 1 of the row has no item. Both must come
    // out as an empty quoted field.
    table.setItem(1, 3, new QTableWidgetItem(QString()));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, just like an empty file. A comparison with
    // liveGolden fails in both cases.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setLiveFolder(const QString &folder)
{
    VeridanCustom::setSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("LiveMeasurementsPath"), folder);
}

// How often the log holds text, once the logger's writer has caught up with a marker.
int logCount(const QString &text)
{
    // The counter gives each call its own marker. With a repeated marker, an earlier one already
    // in the log would end the wait before the newest entries were written.
    static int markers = 0;
    const QString marker = QStringLiteral("live-test-marker-%1").arg(++markers);
    Logger::getInstance().Log(marker, "LiveCsvExportTest", __LINE__);
    const QString log = QString::fromStdString(Logger::getInstance().logFilePath());
    QString content;
    // Polls up to 500 times with 10 ms waits, so roughly five seconds at least. If the marker
    // never shows up, the count is taken from the last content read.
    for (int i = 0; i < 500 && !content.contains(marker); ++i) {
        QTest::qWait(10);
        content = QString::fromUtf8(readFile(log));
    }
    // The count covers the whole log, including entries of earlier tests, so callers take a count
    // first and compare the difference.
    return content.count(text);
}

} // namespace

// Qt Test calls init before each test function and each data row, so every case starts with an
// empty folder, a freshly filled table and the setting pointing to that folder.
class LiveCsvExportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesTheTableWithoutMicroSigns();
    void noFolderWritesNothing_data();
    void noFolderWritesNothing();
    void unwritableFolderKeepsTrying();
    void updatesInOneTurnLeaveOneWholeFile();
    void windowsFolderTakesThePlaceOfTheSetting_data();
    void windowsFolderTakesThePlaceOfTheSetting();
    void windowGoesWithItsExporter();

private:
    std::unique_ptr<QTemporaryDir> folder;
    // Shared by the tests that build their own exporter; the window tests fill the window's table
    // instead.
    QTableWidget table;
};

void LiveCsvExportTest::init()
{
    // Replacing the pointer deletes the previous temporary directory along with its files.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    table.clear();
    fillGolden(table);
    // Also undoes what the previous test did to the setting, such as removing it or pointing it at
    // a plain file.
    setLiveFolder(folder->path());
}

void LiveCsvExportTest::writesTheTableWithoutMicroSigns()
{
    StreamingMeasurementsToExcel exporter(nullptr, &table);
    exporter.startExport();
    // Read with no event loop turn in between, so the first export must have finished the file
    // when startExport returns.
    QCOMPARE(readFile(folder->filePath(QStringLiteral("Veridan_Measurements.csv"))), liveGolden);
    // Comparing the whole listing also catches a temporary file left beside the result.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("Veridan_Measurements.csv")});
    // The table is only read.
    QVERIFY(table.item(0, 0)->flags() & Qt::ItemIsEnabled);
}

void LiveCsvExportTest::noFolderWritesNothing_data()
{
    QTest::addColumn<bool>("absent");
    QTest::newRow("key absent") << true;
    QTest::newRow("key empty") << false;
}

void LiveCsvExportTest::noFolderWritesNothing()
{
    QFETCH(bool, absent);
    if (absent) {
        // The store is destroyed at the end of this block, which makes QSettings write out the
        // removal before the exporter is created.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->remove(QStringLiteral("VeridanCustom/LiveMeasurementsPath"));
    } else {
        setLiveFolder(QString());
    }
    const QString message = QStringLiteral("no LiveMeasurementsPath");
    const int before = logCount(message);
    StreamingMeasurementsToExcel exporter(nullptr, &table);
    exporter.startExport();
    exporter.startExport();
    // An empty folder joined to "/Veridan_Measurements.csv" would name a file in the root
    // directory, so neither it nor its .tmp companion may appear there.
    QVERIFY(!QFile::exists(QStringLiteral("/Veridan_Measurements.csv")));
    QVERIFY(!QFile::exists(QStringLiteral("/Veridan_Measurements.csv.tmp")));
    QVERIFY(QDir(folder->path()).entryList(QDir::Files).isEmpty());
    // Two exports without a folder may add only one log entry.
    QCOMPARE(logCount(message), before + 1);
}

void LiveCsvExportTest::unwritableFolderKeepsTrying()
{
    // A folder that is a plain file: no one, not even root, can write into it.
    const QString blocked = folder->filePath(QStringLiteral("blocked"));
    QFile plain(blocked);
    QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("x") == 1);
    plain.close();
    setLiveFolder(blocked);

    const QString message = QStringLiteral("The live measurements file");
    const int before = logCount(message);
    StreamingMeasurementsToExcel exporter(nullptr, &table);
    QSignalSpy failures(&exporter, &StreamingMeasurementsToExcel::exportFailed);
    exporter.startExport();
    exporter.startExport();
    // Both attempts must emit the signal, although the log check below allows a single entry for
    // the two.
    QCOMPARE(failures.count(), 2);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("blocked")});
    QCOMPARE(logCount(message), before + 1);

    // The next update, with a folder that can be written, writes the file.
    setLiveFolder(folder->path());
    // The same exporter is used again, so an earlier failure must not stop it from trying, and it
    // has to pick up the changed setting.
    exporter.startExport();
    QCOMPARE(readFile(folder->filePath(QStringLiteral("Veridan_Measurements.csv"))), liveGolden);
}

void LiveCsvExportTest::updatesInOneTurnLeaveOneWholeFile()
{
    MainWindowCameraControls window;
    auto *windowTable = window.tableWidget();
    QVERIFY(windowTable);
    fillGolden(*windowTable);
    const QString file = folder->filePath(QStringLiteral("Veridan_Measurements.csv"));

    // The first update writes at once.
    window.streamMeasurementsTable();
    QCOMPARE(readFile(file), liveGolden);
    auto *exporter = window.findChild<StreamingMeasurementsToExcel *>();
    QVERIFY(exporter);

    // With the first file gone, its return proves that a later update wrote it.
    QFile::remove(file);
    windowTable->item(0, 2)->setText(QStringLiteral("99.5"));
    window.streamMeasurementsTable();
    window.streamMeasurementsTable();
    window.streamMeasurementsTable();
    QVERIFY(!QFile::exists(file)); // later updates wait for the event loop
    // Runs the event loop while it waits, which lets the postponed update happen.
    QTRY_VERIFY(QFile::exists(file));
    // Four calls on the window must share one exporter instead of creating one per update.
    QCOMPARE(window.findChildren<StreamingMeasurementsToExcel *>().size(), 1);
    QVERIFY(readFile(file).contains("\"99.5\""));
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("Veridan_Measurements.csv")});
}

void LiveCsvExportTest::windowsFolderTakesThePlaceOfTheSetting_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("inChosen");
    // The trailing slash checks that folder and file name are joined correctly when the choice
    // already ends in a separator.
    QTest::newRow("a database folder") << "database/" << true;
    QTest::newRow("none: the setting's folder") << QString() << false;
}

void LiveCsvExportTest::windowsFolderTakesThePlaceOfTheSetting()
{
    QFETCH(QString, chosen);
    QFETCH(bool, inChosen);
    const QString other = folder->filePath(QStringLiteral("database"));
    // Created for both rows, so in the second row the file's absence there is not just due to a
    // missing folder.
    QVERIFY(QDir().mkpath(other));
    StreamingMeasurementsToExcel exporter(nullptr, &table);
    // filePath with an empty name would still return the temporary folder's path, so the empty
    // choice is passed on as an empty string.
    const QString choice = chosen.isEmpty() ? QString() : folder->filePath(chosen);
    exporter.setFolderChoice([choice] { return choice; });
    exporter.startExport();
    const QString name = QStringLiteral("Veridan_Measurements.csv");
    QCOMPARE(QFile::exists(QDir(other).filePath(name)), inChosen);
    // Together with the check above, this requires the file in exactly one of the two folders.
    QCOMPARE(QFile::exists(folder->filePath(name)), !inChosen);
    QCOMPARE(readFile(inChosen ? QDir(other).filePath(name) : folder->filePath(name)), liveGolden);
}

void LiveCsvExportTest::windowGoesWithItsExporter()
{
    auto window = std::make_unique<MainWindowCameraControls>();
    fillGolden(*window->tableWidget());
    window->streamMeasurementsTable();
    auto *exporter = window->findChild<StreamingMeasurementsToExcel *>();
    QVERIFY(exporter);
    // QPointer turns null once the thread object is deleted, so it can be tested after the window
    // is gone.
    QPointer<QThread> thread = exporter->findChild<QThread *>();
    QVERIFY(thread && thread->isRunning());
    // No event loop runs between this and the next check, so the thread object must be gone when
    // the window's destruction returns. Qt aborts the program if a QThread is destroyed while
    // running, so the thread must be stopped first.
    window.reset();
    QVERIFY(thread.isNull());
}

// Creates the application object before the test object, which the QTableWidget member needs
// because widgets cannot be built without one.
QTEST_MAIN(LiveCsvExportTest)
#include "tst_livecsvexport.moc"
