// The Patient Manager's export of the listed patients: the workbook with the search keys
// over the table's rows, the refusals that leave an existing file whole, and the CSV file
// offered when the workbook cannot be written.
#include "DatabaseTestSupport.h"
#include "MainStore.h"
#include "ModalAnswers.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Gallery/ExcelWorkbook.h"
#include "Gallery/FileOpener.h"
#include "Platform/Files/SafeFileWriter.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"
#include "Platform/Xlsx/XlsxWorkbook.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace DatabaseTest;

namespace {

// Stands in for the program that would show a finished workbook, so an export starts no
// spreadsheet. It reports success, and the recorded paths let a test tell an export that handed
// its file over from one that stopped before that step.
class RecordingOpener : public FileOpener
{
public:
    bool open(const QString &path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

using TestSupport::mainStore;

// A file that cannot be opened gives the same empty array as an empty file. Comparing with known,
// non-empty bytes therefore fails for a missing file too.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as failure. The local QFile closes on return, so the bytes are in the file
// before the caller goes on.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Outlives the run, unlike the temporary folder in base. The LibreOffice test builds the same path
// to find the files, so the two must change together.
QString keptFolder()
{
    const QString folder = qEnvironmentVariable("VERIDAN_KEEP_TEST_OUTPUT", QDir::tempPath())
                           + QStringLiteral("/patient_export");
    QDir().mkpath(folder);
    return folder;
}

// Types path into the save chooser; with replace false the chooser's own replace question
// is answered No and the chooser then cancelled.
void answerChooser(ModalAnswers &answers, const QString &path, bool replace = true, bool askToReplace = true)
{
    // Shared through a pointer because the handler captures by value and its captures are const
    // inside the lambda. The count thus carries over from one call of the handler to the next.
    auto attempts = std::make_shared<int>(0);
    answers.onDialog = [path, replace, askToReplace, attempts](QDialog *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        // The replace question is the chooser's own; where it is not the subject it is off.
        if (!askToReplace)
            chooser->setOption(QFileDialog::DontConfirmOverwrite);
        // With replace false the first call finds 0, raises the count to 1 and accepts the path.
        // Once the replace question is answered No, the next call finds 1 and cancels. An empty
        // path cancels at once.
        if (path.isEmpty() || (!replace && *attempts > 0)) {
            chooser->reject();
            return;
        }
        ++*attempts;
        // This is the object name inside Qt's own widget chooser. A native chooser has no such
        // child, and the check below would then fail.
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        // QFileDialog makes accept() protected while QDialog has it public. The call is virtual,
        // so the chooser's own checks, the replace question among them, still run.
        static_cast<QDialog *>(chooser)->accept();
    };
}

// The box texts are compared character by character, line break and following space included. A
// change of wording in the dialog has to be repeated here.
const char *const unsafeOpen = "Failed to export Excel Sheet! Cannot write while the excel sheet is open!";
const char *const offerCsv = "Failed to export Excel Sheet! Probably excel is not installed!\n Would you like to export as CSV?";

} // namespace

// Runs the export against a real dialog and an encrypted database made anew for each test. Four
// patients are stored but the search lists three, so an export that took the whole table instead
// of the list would show a row too many. The choosers and boxes are modal, so their answers are
// set up before the export is started.
class PatientExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void exportsTheListedPatients();
    void laterExportKeepsTheStoredFolder();
    void emptyListGivesTheHeader();
    void openWorkbookIsRefused();
    void failingWorkbookOffersCsv_data();
    void failingWorkbookOffersCsv();
    void replaceQuestionAnsweredNo();
    void csvBelowARegularFileFails();

private:
    void search(const QString &idPrefix);
    QStringList rowTexts(int row) const;
    // Asks the view for its model on each call instead of keeping a pointer that a later search
    // could leave stale.
    int rows() const { return gui->findChild<QTableView *>(QStringLiteral("tableView"))->model()->rowCount(); }

    // Declared in order of dependence: members are destroyed in reverse, so the dialog goes before
    // the database it points to, and the database before the folder with its file.
    std::unique_ptr<QTemporaryDir> base;
    std::unique_ptr<DEZDatabase> database;
    std::unique_ptr<DEZCaseGUI> gui;
    // Installed once for the whole run, so it has to outlive the single tests. init() empties its
    // list.
    RecordingOpener opener;
};

void PatientExportTest::initTestCase()
{
    // The driver has to be known before init() opens the first encrypted database.
    registerSqlCipherDriver();
    useKey(testKey());
    ExcelWorkbook::installFileOpener(&opener);
}

void PatientExportTest::cleanupTestCase()
{
    // Takes the pointer to the member out again before the test object is destroyed.
    ExcelWorkbook::installFileOpener(nullptr);
}

void PatientExportTest::init()
{
    base = std::make_unique<QTemporaryDir>();
    useDatabase(base->path() + QLatin1Char('/'), QStringLiteral("Clinic"));
    mainStore()->setValue(QStringLiteral("Hide Warning Message"), true);
    {
        // The inner scope ends this handle before the dialog's own database object is created
        // below.
        const auto t = openTestDatabase();
        QVERIFY(t);
        // First name, last name, ID number, date of birth. The values bring in letters outside
        // ASCII, an apostrophe and a date without leading zeros; Y-1 is the patient the search for
        // X must leave out.
        for (const QStringList &patient : QList<QStringList>{{"Åsa", "Öberg", "X-1", "15-09-1990"},
                                                             {"Liam", "O'Brien", "X-2", "7-3-1961"},
                                                             {"John", "Smith", "X-3", "01-02-1950"},
                                                             {"Ann", "Young", "Y-1", "02-02-1952"}})
            QVERIFY(t->database->addCase(patient) > 0);
    }
    database = std::make_unique<DEZDatabase>();
    database->setNotifier(std::make_unique<RecordingNotifier>());
    gui = std::make_unique<DEZCaseGUI>(nullptr, database.get());
    // The recorder is shared by the tests, so paths from an earlier one would spoil the counts.
    opener.opened.clear();
    search(QStringLiteral("X"));
    QCOMPARE(rows(), 3);
}

void PatientExportTest::cleanup()
{
    // Also reached when a check ended the test early with the limit still set; without this the
    // next test's files could not be written.
    SafeFileWriter::setWriteLimitForTesting(-1);
    // The dialog holds a plain pointer to the database, so it goes first. The folder goes last,
    // when the database on its file is gone.
    gui.reset();
    database.reset();
    base.reset();
}

void PatientExportTest::search(const QString &idPrefix)
{
    // Index 2 is the ID number, after first name and surname.
    gui->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(2);
    auto *field = gui->findChild<QLineEdit *>(QStringLiteral("searchField"));
    // Emptied first because keyClicks adds to the text already there. Key events make the field
    // react as it does to a user, with a search for each key.
    field->clear();
    QTest::keyClicks(field, idPrefix);
}

// Gives the display texts of the model, not of the visible columns. The id in column 0 is
// therefore included, as it is in the exported files.
QStringList PatientExportTest::rowTexts(int row) const
{
    const QAbstractItemModel *model = gui->findChild<QTableView *>(QStringLiteral("tableView"))->model();
    QStringList texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->index(row, column).data().toString();
    return texts;
}

void PatientExportTest::exportsTheListedPatients()
{
    const QString file = keptFolder() + QStringLiteral("/patientInfo.xlsx");
    // A workbook left by an earlier run would bring up the replace question, and could pass for
    // the new one if nothing were written.
    QFile::remove(file);
    ModalAnswers answers;
    answerChooser(answers, file);
    // Goes through the button to cover its connection as well; the other tests call the export
    // directly.
    gui->findChild<QPushButton *>(QStringLiteral("exportButton"))->click();
    QVERIFY(answers.texts.isEmpty());
    QCOMPARE(opener.opened.size(), 1);
    // The setting holds the folder without the file name.
    QCOMPARE(mainStore()->value(QStringLiteral("Patients/Excelfilesaveas")).toString(), keptFolder());

    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    QVERIFY(read.openSheet(0));
    // The id column has an empty heading. cellText() counts rows and columns from 1, so heading 0
    // is looked up in column 1.
    const QStringList header{QString(), "name", "lastname", "idNumber", "birthDate"};
    for (int column = 0; column < header.size(); ++column)
        QCOMPARE(read.cellText(0, 1, column + 1), header.at(column));
    // Sheet row 1 is the header, so table row 0 is expected in sheet row 2 and the last patient in
    // row 4.
    for (int row = 0; row < 3; ++row) {
        QStringList expected = rowTexts(row);
        // The date of birth is a date cell: the spreadsheet's day number (its display,
        // as typed, is checked in LibreOffice by dez_patient_export_libreoffice).
        const QStringList dayMonthYear = expected.at(4).split(QLatin1Char('-'));
        const QDate born(dayMonthYear.at(2).toInt(), dayMonthYear.at(1).toInt(), dayMonthYear.at(0).toInt());
        // Counted from 30 December 1899 as day 0: 01-02-1950 becomes 18295. The date is split and
        // read as numbers, so 7-3-1961 works as well as 07-03-1961.
        expected[4] = QString::number(QDate(1899, 12, 30).daysTo(born));
        for (int column = 0; column < expected.size(); ++column)
            QCOMPARE(read.cellText(0, row + 2, column + 1), expected.at(column));
    }
    // Row 5 follows the header and three patients; text here would mean that Y-1 was exported too.
    QVERIFY(read.cellText(0, 5, 1).isEmpty());
    // The cells above are compared with the table itself, so a name damaged in both places would
    // pass. This pins the real spelling, whichever end of the list it is sorted to.
    QVERIFY(rowTexts(0).contains(QStringLiteral("Öberg")) || rowTexts(2).contains(QStringLiteral("Öberg")));
}

void PatientExportTest::laterExportKeepsTheStoredFolder()
{
    const QString first = base->path() + QStringLiteral("/first");
    const QString second = base->path() + QStringLiteral("/second");
    // Both folders are made beforehand, so the paths typed into the chooser lead to existing
    // places.
    QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
    ModalAnswers answers;
    answerChooser(answers, first + QStringLiteral("/a.xlsx"));
    gui->saveAsExcel();
    // Replaces the first handler, so the second chooser gets the other path.
    answerChooser(answers, second + QStringLiteral("/b.xlsx"));
    gui->saveAsExcel();
    QVERIFY(QFile::exists(second + QStringLiteral("/b.xlsx")));
    // The second export went elsewhere and the setting still names the first folder. The test
    // counts on starting without a stored folder, since one left over would be kept in place of
    // first.
    QCOMPARE(mainStore()->value(QStringLiteral("Patients/Excelfilesaveas")).toString(), first);
}

void PatientExportTest::emptyListGivesTheHeader()
{
    // No ID number begins with this text, so the list is empty while the dialog stays usable.
    search(QStringLiteral("none"));
    QCOMPARE(rows(), 0);
    const QString file = base->path() + QStringLiteral("/empty.xlsx");
    ModalAnswers answers;
    answerChooser(answers, file);
    gui->saveAsExcel();
    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    QVERIFY(read.openSheet(0));
    // Column 2 is the first with a heading, because the id column's is empty. The check after it
    // shows that no patient row follows.
    QCOMPARE(read.cellText(0, 1, 2), QStringLiteral("name"));
    QVERIFY(read.cellText(0, 2, 1).isEmpty());
}

void PatientExportTest::openWorkbookIsRefused()
{
    const QString file = base->path() + QStringLiteral("/patientInfo.xlsx");
    const QByteArray known("the user's earlier workbook");
    QVERIFY(writeFile(file, known));
    // LibreOffice puts a lock file of this name beside a document it has open. Here it is the sign
    // that the workbook is in use, though no program holds it.
    QVERIFY(writeFile(base->path() + QStringLiteral("/.~lock.patientInfo.xlsx#"), "lock"));
    ModalAnswers answers;
    // The chooser's replace question is off, so the one box counted below is the export's own
    // refusal.
    answerChooser(answers, file, true, false);
    gui->saveAsExcel();
    QCOMPARE(answers.texts, QStringList{unsafeOpen});
    QCOMPARE(answers.titles, QStringList{"Export Error!"});
    QCOMPARE(readFile(file), known);
    QVERIFY(opener.opened.isEmpty());
}

void PatientExportTest::failingWorkbookOffersCsv_data()
{
    QTest::addColumn<int>("answer");
    // Tells how many file writers in a row fail: 2 stops the workbook and its copy, 1 stops the
    // workbook alone.
    QTest::addColumn<int>("failingWriters");
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << 2;
    QTest::newRow("OK") << int(QMessageBox::Ok) << 2;
    // The hand-over copy could be written: it still must not be opened.
    QTest::newRow("only the workbook fails, Cancel") << int(QMessageBox::Cancel) << 1;
}

void PatientExportTest::failingWorkbookOffersCsv()
{
    QFETCH(int, answer);
    QFETCH(int, failingWriters);
    const QString file = base->path() + QStringLiteral("/patientInfo.xlsx");
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Listed before the export, so that a file left in the documents folder by the failed attempt
    // shows up as a difference.
    const QStringList documentsBefore = documents.entryList(QDir::Files);
    const QByteArray known("the user's earlier workbook");
    QVERIFY(writeFile(file, known));
    ModalAnswers answers{QMessageBox::StandardButton(answer)};
    // The disk has room again by the time the user takes up the offer.
    answers.beforeAnswer = [](QMessageBox *) { SafeFileWriter::setWriteLimitForTesting(-1); };
    answerChooser(answers, file, true, false);
    // The workbook and the copy it would hand over fail; the CSV offered then is written.
    SafeFileWriter::setWriteLimitForTesting(0, failingWriters);
    gui->saveAsExcel();
    SafeFileWriter::setWriteLimitForTesting(-1);
    QCOMPARE(documents.entryList(QDir::Files), documentsBefore);

    // Exactly one box: neither the refusal nor a written CSV file brings up another.
    QCOMPARE(answers.texts, QStringList{offerCsv});
    QCOMPARE(answers.titles, QStringList{"Export Error!"});
    QCOMPARE(readFile(file), known);
    QVERIFY(opener.opened.isEmpty());
    const QString csv = base->path() + QStringLiteral("/patientInfo.csv");
    if (answer == QMessageBox::Cancel) {
        // The CSV file takes the workbook's name and folder, so this is where it would be after a
        // wrongly accepted offer.
        QVERIFY(!QFile::exists(csv));
        return;
    }
    // Fields are quoted and followed by a semicolon, the last one included, and lines end in CR
    // LF.
    QByteArray expected("\"\";\"name\";\"lastname\";\"idNumber\";\"birthDate\";\r\n");
    for (int row = 0; row < 3; ++row) {
        // Quotes inside a field are doubled. The date stays as the table shows it, unlike the
        // workbook's day number: Liam's row ends in "X-2";"7-3-1961"; before the line end.
        for (const QString &text : rowTexts(row))
            expected += '"' + text.toUtf8().replace("\"", "\"\"") + "\";";
        expected += "\r\n";
    }
    const QByteArray written = readFile(csv);
    QCOMPARE(written, expected);
    // The two bytes are Ö in UTF-8. The literal is split because the b and e after it would
    // otherwise be read as further hex digits.
    QVERIFY(written.contains("\xc3\x96" "berg"));
    QVERIFY(!written.startsWith("\xef\xbb\xbf"));
    // QFile::copy does not overwrite, so the copy from an earlier run has to go first.
    QFile::remove(keptFolder() + QStringLiteral("/patientInfo.csv"));
    QVERIFY(QFile::copy(csv, keptFolder() + QStringLiteral("/patientInfo.csv")));
}

void PatientExportTest::replaceQuestionAnsweredNo()
{
    const QString file = base->path() + QStringLiteral("/patientInfo.xlsx");
    const QByteArray known("the user's earlier workbook");
    QVERIFY(writeFile(file, known));
    ModalAnswers answers(QMessageBox::No);
    // With replace false the path is entered once, and the chooser is cancelled when it comes back
    // after the No.
    answerChooser(answers, file, false);
    gui->saveAsExcel();
    // The single box is the chooser's question, known by the file name in it. No export error
    // follows a cancelled chooser.
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY(answers.texts.first().contains(QLatin1String("patientInfo.xlsx")));
    QCOMPARE(readFile(file), known);
    QVERIFY(opener.opened.isEmpty());
}

void PatientExportTest::csvBelowARegularFileFails()
{
    // A regular file stands where the CSV path needs a folder, so the write fails whatever rights
    // the user running the test has.
    const QString plain = base->path() + QStringLiteral("/plain");
    QVERIFY(writeFile(plain, "x"));
    const QStringList files = filesBelow(base->path());
    ModalAnswers answers;
    gui->writeAsCSVFile(plain + QStringLiteral("/patientInfo.csv"));
    QCOMPARE(answers.texts, QStringList{"Failed to export CSV Sheet!"});
    QCOMPARE(answers.titles, QStringList{"Export Error!"});
    // The failed write may not leave a partial or temporary file behind.
    QCOMPARE(filesBelow(base->path()), files);
}

QTEST_MAIN(PatientExportTest)
#include "tst_patientexport.moc"
