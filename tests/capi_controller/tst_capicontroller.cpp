// The concrete examination controller over a real database: its notes panel and report
// window, notes saved into the examination they were written for, the signed state taken
// at once, the Database Manager reached through the menu signal, the pattern table's
// workbook export from its window, and the module's help page.
#include "DatabaseTestSupport.h"
#include "MainStore.h"
#include "ModalDialogs.h"
#include "RecordingHelp.h"

#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/ManageDEZDatabases.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZDocument.h"
#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Capillaroscopy/Examination/DEZNotes.h"
#include "Capillaroscopy/Examination/DEZReportAttributes.h"
#include "Capillaroscopy/Examination/DEZReportTextEdit.h"
#include "Capillaroscopy/Examination/ImageGallery.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "Gallery/ExcelWorkbook.h"
#include "Gallery/FileOpener.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace DatabaseTest;

namespace {

// Settings key under which the export remembers the folder last used. The tests write, remove and
// read it to see what the export does with it.
const QString folderKey = QStringLiteral("Capillaroscopy/Excelfilesaveas");
// Name of the second examination added by init(), which is the one open when a test starts. It
// also forms part of the file name offered for the export.
const QString newest = QStringLiteral("05-03-2024      10.01");

// The workbook a finished export hands to the user's spreadsheet program.
class RecordingOpener : public FileOpener
{
public:
    // Reports success without starting a program, so the test can check which path was handed
    // over.
    bool open(const QString &path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

// What the save dialog offered, and the answer given to it: a file, or Cancel (empty).
struct DialogSeen
{
    QString caption;
    QString offered;
};

// Arranges the answer in advance and must be called before the export, because the dialog is modal
// and blocks the code that opened it. The handler keeps the pointer seen, so that object has to
// live until the dialog has been answered.
void answerSaveDialog(const QString &file, DialogSeen *seen)
{
    TestSupport::onModal<QFileDialog>([file, seen](QFileDialog *dialog) {
        seen->caption = dialog->windowTitle();
        // value(0) yields an empty string when the dialog has nothing selected, where indexing
        // would fail.
        seen->offered = dialog->selectedFiles().value(0);
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // The target already exists in the open workbook row. Without this option the dialog would
        // ask about overwriting, and that second question would hold up the accept.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(file);
        TestSupport::acceptDialog(dialog);
    });
}

// A file that cannot be opened gives an empty array, so callers compare with content that is not
// empty and a missing file fails the check.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using TestSupport::mainStore;

} // namespace

// Uses the real DEZManipulator where a recording controller would hide its panels and windows.
// init() leaves it with the case of Anna Berg open at examination 10.01, and the tests start from
// that state.
class CapiControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void notesPanelAndReportWindow();
    void savedSignatureLocksAtOnce();
    void pendingNotesGoToTheirExamination();
    void databaseManagerThroughTheMenuSignal();
    void galleryFollowsTheExaminations();
    void galleryExaminationChoice_data();
    void galleryExaminationChoice();
    void tableExportFromItsWindow_data();
    void tableExportFromItsWindow();
    void helpOpensTheModulePage();

private:
    DEZDatabase *db() const { return t->database.get(); }
    QStringList notesOf(const QString &examination);

    QString databaseFolder;
    int caseId = -1;
    std::unique_ptr<TestDatabase> t;
    // Declared after the test database, so it is destroyed first; it works with a plain pointer to
    // that database.
    std::unique_ptr<DEZManipulator> controller;
};

void CapiControllerTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
}

void CapiControllerTest::init()
{
    // The same folder name serves every run, which works because cleanup() removes the folder with
    // its content.
    databaseFolder = QDir::home().filePath(QStringLiteral("cases/"));
    QVERIFY(QDir().mkpath(databaseFolder));
    useDatabase(databaseFolder, QStringLiteral("Cases"));
    t = openTestDatabase();
    QVERIFY(t);
    caseId = db()->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("12345"),
                            QStringLiteral("02-07-1961")});
    // The clock is set before each addition because the examination is named after it: 10.00
    // first, then 10.01 as the newest.
    for (int minute : {0, 1}) {
        t->setClock(QDateTime(QDate(2024, 3, 5), QTime(10, minute)));
        QVERIFY(!db()->addExamination(caseId).isEmpty());
    }
    controller = std::make_unique<DEZManipulator>(nullptr, db(),
                                                  DEZController::createTempfolderPath(QStringLiteral("Capillaroscopy")));
    controller->openCase(caseId);
}

void CapiControllerTest::cleanup()
{
    // The controller goes first, while its database still exists, and the folder is removed after
    // both.
    controller.reset();
    t.reset();
    QDir(databaseFolder).removeRecursively();
}

// Reads the notes straight from the database, so the tests see what was stored and not what the
// panel displays. The signed marks are fetched only because getNotes() fills both lists.
QStringList CapiControllerTest::notesOf(const QString &examination)
{
    QStringList texts;
    QList<bool> signedMarks;
    db()->getNotes(caseId, examination, texts, signedMarks);
    return texts;
}

void CapiControllerTest::notesPanelAndReportWindow()
{
    // The cast gives both sides the same type, which QCOMPARE needs; the check is that they are
    // one and the same object.
    QCOMPARE(controller->notesWidget(), static_cast<QWidget *>(controller->notesPanel()));
    QVERIFY(controller->notesPanel()->isHidden());
    // The panel is hidden but already tied to the opened examination, so its notes have a
    // destination before it is first shown.
    QCOMPARE(controller->notesPanel()->notesExamination(), QStringLiteral("05-03-2024      10.01"));
    QVERIFY(!controller->isReportVisible());
    controller->createReportTriggered();
    QVERIFY(controller->isReportVisible());
    QVERIFY(controller->reportWindow()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void CapiControllerTest::savedSignatureLocksAtOnce()
{
    // Establishes the starting state, so the later check can only succeed through the save.
    QVERIFY(!controller->isExaminationSigned());
    {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        // Sets Enable_Notes1 to Enable_Notes4 before the save. The surrounding scope ends the
        // settings object, and with it the write, before saveNote() runs.
        for (int i = 1; i <= 4; ++i)
            store->setValue(QStringLiteral("Enabled Notes/Enable_Notes%1").arg(i), true);
    }
    // Five texts and a single signed mark. The second text is the one followed below, both into
    // the database at index 1 and into the table of the report window.
    controller->saveNote({QStringLiteral("free notes"), QStringLiteral("Raynaud since 2019"), QStringLiteral("stable"),
                          QStringLiteral("control"), QStringLiteral("Dr. Lind")},
                         {true});
    // The signed state must hold directly after the save, without opening the examination again.
    QVERIFY(controller->isExaminationSigned());
    QCOMPARE(notesOf(QStringLiteral("05-03-2024      10.01")).value(1), QStringLiteral("Raynaud since 2019"));
    QVERIFY(controller->reportWindow()->tableEditor()->toPlainText().contains(QStringLiteral("Raynaud since 2019")));
}

void CapiControllerTest::pendingNotesGoToTheirExamination()
{
    const QList<QTextEdit *> fields = controller->notesPanel()->findChildren<QTextEdit *>();
    QVERIFY(!fields.isEmpty());
    // Typed into the newest examination; another one is chosen before the save is due.
    fields.first()->setPlainText(QStringLiteral("written for 10.01"));
    // Row 1 is the older examination, 10.00. Changing to it must first store the pending text
    // under 10.01, the examination it was typed for.
    controller->selectedExaminationIndex(1);
    QCOMPARE(controller->getCurrentExamination(), QStringLiteral("05-03-2024      10.00"));
    // The two checks belong together: the text has to arrive in 10.01, and it must not have been
    // carried over into 10.00.
    QVERIFY(notesOf(QStringLiteral("05-03-2024      10.01")).contains(QStringLiteral("written for 10.01")));
    QVERIFY(!notesOf(QStringLiteral("05-03-2024      10.00")).contains(QStringLiteral("written for 10.01")));
}

void CapiControllerTest::databaseManagerThroughTheMenuSignal()
{
    TestSupport::MessageBoxWatcher boxes;
    // Emits the signal itself, so the test covers the connection from the menu to the manager and
    // not just the function behind it.
    emit controller->databaseManagerClicked();
    QPointer<ManageDEZDatabases> manager = controller->databaseManager();
    QVERIFY(manager);
    // A repeated request must lead to the window already open, so the pointer stays the same.
    emit controller->databaseManagerClicked();
    QCOMPARE(controller->databaseManager(), manager.data());

    // Attached just before closing, so the count shows that closing the manager announces the
    // database names exactly once.
    QSignalSpy names(controller.get(), &DEZManipulator::databaseNames);
    manager->close();
    QCOMPARE(names.size(), 1);
    QVERIFY(!controller->databaseManager());
    // The controller has dropped its pointer by now; the window object is destroyed later by the
    // event loop, which QTRY_VERIFY keeps running.
    QTRY_VERIFY(manager.isNull());
}

void CapiControllerTest::galleryFollowsTheExaminations()
{
    ImageGallery *gallery = controller->imageGallery();
    QVERIFY(gallery);
    // Looked up by object name, so renaming the box in the gallery breaks this test without any
    // compiler error.
    auto *choice = gallery->findChild<QComboBox *>(QStringLiteral("examinationBox"));
    QVERIFY(choice);
    QCOMPARE(choice->count(), 2);
    QCOMPARE(choice->currentText(), QStringLiteral("05-03-2024      10.01"));

    // Choosing row 1 in the controller has to move the gallery's box along to 10.00.
    controller->selectedExaminationIndex(1);
    QCOMPARE(choice->currentText(), QStringLiteral("05-03-2024      10.00"));

    QSignalSpy shown(controller.get(), &DEZController::showGallery);
    controller->openGallery();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
}

void CapiControllerTest::galleryExaminationChoice_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("older examination") << "05-03-2024      10.00" << "05-03-2024      10.00";
    // The date alone matches no examination name, since the time is part of it. The controller is
    // then expected to be at the newest examination, 10.01.
    QTest::newRow("no such examination") << "05-03-2024" << "05-03-2024      10.01";
}

void CapiControllerTest::galleryExaminationChoice()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    // Emitted on behalf of the gallery, as if the user had chosen there. The controller's
    // examination and the side panel's list must both agree with the outcome.
    emit controller->imageGallery()->changeExamination(chosen);
    QCOMPARE(controller->getCurrentExamination(), expected);
    QCOMPARE(controller->sidePanel()->examinationsList->currentItem()->text(), expected);
}

void CapiControllerTest::tableExportFromItsWindow_data()
{
    // Says whether an export folder is already remembered, which decides both the dialog's caption
    // and the folder it starts in.
    QTest::addColumn<bool>("folderKnown");
    QTest::addColumn<QString>("answer"); // "cancel", "new file", "open workbook"
    QTest::newRow("cancelled, no folder yet") << false << "cancel";
    QTest::newRow("cancelled, folder known") << true << "cancel";
    QTest::newRow("new file") << false << "new file";
    QTest::newRow("workbook open in a spreadsheet") << true << "open workbook";
}

void CapiControllerTest::tableExportFromItsWindow()
{
    QFETCH(bool, folderKnown);
    QFETCH(QString, answer);
    const QString exports = QDir::home().filePath(QStringLiteral("exports"));
    QVERIFY(QDir().mkpath(exports));
    const QString target = QDir(exports).filePath(QStringLiteral("table.xlsx"));
    const QByteArray old("the user's own workbook");
    // The exports folder lies outside the database folder that cleanup() removes, so a workbook or
    // lock file left by an earlier row must be cleared here.
    QFile::remove(target);
    QFile::remove(QDir(exports).filePath(QStringLiteral(".~lock.table.xlsx#")));
    if (answer == QLatin1String("open workbook")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        // LibreOffice places a file with this name pattern beside a document it has open. The
        // empty file stays behind when the QFile closes, and its presence alone stands for the
        // open workbook.
        QFile lock(QDir(exports).filePath(QStringLiteral(".~lock.table.xlsx#")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
    }
    // Differs from the exports folder, so the checks can tell a remembered folder that was kept
    // from one that was replaced.
    const QString before = QDir::home().filePath(QStringLiteral("earlier"));
    QVERIFY(QDir().mkpath(before));
    if (folderKnown)
        mainStore()->setValue(folderKey, before);
    else
        mainStore()->remove(folderKey);

    RecordingOpener opener;
    // The opener is a local object, so it is uninstalled right after the export, before any check
    // can return early and leave a dangling pointer installed.
    ExcelWorkbook::installFileOpener(&opener);
    DialogSeen seen;
    // An empty path means Cancel. The answer is set up before the signal because the dialog opens
    // and closes while the emit is still running.
    answerSaveDialog(answer == QLatin1String("cancel") ? QString() : target, &seen);
    TestSupport::MessageBoxWatcher boxes;
    // The table window's Export action.
    emit controller->patternTable()->exportExcelFile();
    ExcelWorkbook::installFileOpener(nullptr);

    // The initials of Anna Berg, then the examination: "AB 05-03-2024      10.01.xlsx".
    const QString offeredName = QStringLiteral("AB ") + newest + QStringLiteral(".xlsx");
    QCOMPARE(seen.caption, folderKnown ? QStringLiteral("Export As") : QStringLiteral("Export Excel As"));
    QCOMPARE(seen.offered, QDir(folderKnown ? before : QDir::homePath()).filePath(offeredName));
    if (answer == QLatin1String("cancel")) {
        // Cancelling must leave the setting as it was: still absent if no folder was known,
        // otherwise still the earlier one.
        QCOMPARE(mainStore()->contains(folderKey), folderKnown);
        QCOMPARE(mainStore()->value(folderKey).toString(), folderKnown ? before : QString());
        QVERIFY(!QFile::exists(target));
        QVERIFY(boxes.texts.isEmpty());
        return;
    }
    // The folder of the chosen file is remembered in both remaining rows, so also when the export
    // itself then fails.
    QCOMPARE(mainStore()->value(folderKey).toString(), exports);
    if (answer == QLatin1String("open workbook")) {
        // The watcher's seen list joins title and text with a bar, so this checks both parts of
        // the box at once.
        QCOMPARE(boxes.seen, QStringList{"Export Error!|Failed to export Excel Sheet! Retry after first closing the "
                                         "excel file!"});
        // The failed export must leave the existing workbook unchanged, byte for byte.
        QCOMPARE(bytesOf(target), old);
        return;
    }
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(bytesOf(target).startsWith("PK")); // a workbook is a zip archive
    QCOMPARE(opener.opened.size(), 1);              // and the user gets it to look at
    // overrideCursor() returns null when no override is active, so a busy cursor set for the
    // export must have been taken back.
    QVERIFY(!QApplication::overrideCursor());
}

void CapiControllerTest::helpOpensTheModulePage()
{
    TestSupport::RecordingHelp help;
    // The recorder takes the place of the real help while showHelp() runs and is removed before
    // the checks, because it is a local object.
    HelpLauncher::install(&help);
    controller->showHelp();
    HelpLauncher::install(nullptr);
    QCOMPARE(help.requests, QStringList{"capillaroscopy|index.html"});
    // The request alone does not prove that a page exists, so the name is resolved to a real file
    // and its title compared.
    const QString page = HelpLauncher::topicFile(controller->helpFileName(), QStringLiteral("index.html"));
    QVERIFY(!page.isEmpty());
    QVERIFY(bytesOf(page).contains("<title>Capillaroscopy Examinations</title>"));
}

QTEST_MAIN(CapiControllerTest)
#include "tst_capicontroller.moc"
