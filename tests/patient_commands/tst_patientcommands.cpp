// The Patient Manager commands of the main window and the backup offer of the module
// start, in the real window over a real encrypted database: deleting the open patient is
// refused, the Patient Manager shows its database part only without an open case, the
// weekly offer in the copy panel ("Copy" and "Copy All" pressed as a user does) with the
// Patient Manager hidden and back, the examination panel's backup button, the notes dock
// closing, the measurement table export only for a still picture, and the folder-tree refresh.
#include "DatabaseTestSupport.h"
#include "Gallery/PicturesWidget.h"
#include "MainStore.h"
#include "ModalDialogs.h"
#include "StartedWindow.h"
#include "TestSupport.h"

#include "App/VeridanCopyWidget.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DatabaseBackup.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlQueryModel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

using namespace DatabaseTest;
using TestSupport::MessageBoxWatcher;

namespace {

// init() sets today back to this date before each test, and the rows of offerFollowsTheDayNumber
// add their days to it. The copies that two tests prepare are dated January and February 2027, so
// they are older than a copy made on this day.
const QDate startDay(2027, 3, 5);

using TestSupport::mainStore;

// Makes inherited state of the main window readable for the tests and lets them set the view mode
// and the work folder directly. The commands under test stay those of the main window.
class CommandWindow : public StartedWindow<MainWindowCameraControls>
{
public:
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    bool caseOpen() const { return capiCaseOpen; }
    // Changes the mode number and nothing else: no camera is started and no picture is put on
    // display. That is enough for the table export test, which needs the window to believe it
    // shows video or a still.
    void setLive(bool live) { viewMode = live ? 0 : 1; }
    PicturesWidget *strip() const { return pictureStrip; }
    void setWorkFolder(const QString &folder) { sourceFolder = folder; }
    QFileSystemModel *treeModel() const { return folderModel; }
    QTableWidget *table() const { return measurementTable; }
    QString databaseFolderInUse() const { return databaseDirectory; }

protected:
    // Answers the window's request for a work folder at once with a null string, so no test has to
    // deal with a folder choice.
    QString chooseWorkFolder(const QString &, const QString &) override { return QString(); }
};

} // namespace

class PatientCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartOffersABackup();
    void offerFollowsTheDayNumber_data();
    void offerFollowsTheDayNumber();
    void offerPrunesTheOldestCopyFirst();
    void backupButtonOffersWithoutDayNumber();
    void backupButtonMakesTheBackupFolder();
    void laterCopyLeavesThePatientManager();
    void copyAllFromTheOfferPanel();
    void deletingTheOpenPatientIsRefused();
    void deletingAnotherPatientAsks();
    void patientManagerShowsItsDatabasePart();
    void commandsWaitForTheModule();
    void tableExportWaitsForAStill_data();
    void tableExportWaitsForAStill();
    void closingTheNotesPutsTheStripBack();
    void refreshShowsNewFiles();

private:
    void makeWindow();
    void startModule();
    void openPatient(int id);
    // Plain joining works because init() gives databaseFolder a trailing slash. The file name has
    // to match the name "Cases" passed to useDatabase() there.
    QString database() const { return databaseFolder + QStringLiteral("Cases.dbb2"); }
    // Worked out anew on each call, so it follows a changed today. The path is the one the window
    // uses because DatabaseBackup gets the same date and time through the two clocks set in
    // init().
    QString todaysCopy() const { return DatabaseBackup::backupFile(database(), QDateTime(today, copyTime)); }

    QString databaseFolder;
    // Both ids are -1 until init() has added the patients; a negative id after that stops the test
    // in init().
    int caseId = -1;
    int otherId = -1;
    // The clock given to DatabaseBackup reads this member at each call. Assigning it moves the
    // date for the window, with no need to install the clock again.
    QDate today = startDay;
    // Constant, so a path computed after a click equals the one computed during it, however long
    // the copy takes.
    const QTime copyTime{9, 15, 0};
    std::unique_ptr<CommandWindow> window;
};

void PatientCommandsTest::initTestCase()
{
    // The driver has to be known to Qt before init() opens the first database. One registration
    // and one key serve the whole run.
    registerSqlCipherDriver();
    useKey(testKey());
}

// Builds the database file while no window exists yet. It holds two patients, and only the first
// has an examination. A failed check here makes Qt Test skip the test function.
void PatientCommandsTest::init()
{
    today = startDay;
    DatabaseBackup::setClockForTesting([this] { return today; });
    DatabaseBackup::setTimeOfDayForTesting([this] { return copyTime; });
    databaseFolder = QDir::home().filePath(QStringLiteral("databases/"));
    QVERIFY(QDir().mkpath(databaseFolder));
    useDatabase(databaseFolder, QStringLiteral("Cases"));
    // A local owner: the test's own database object is destroyed when init() returns, before a
    // window opens the same file.
    std::unique_ptr<TestDatabase> t = openTestDatabase();
    QVERIFY(t);
    caseId = t->database->addCase({"Anna", "Berg", "12345", "02-07-1961"});
    otherId = t->database->addCase({"Ola", "Lind", "23456", "03-08-1970"});
    QVERIFY(caseId >= 0 && otherId >= 0);
    QVERIFY(!t->database->addExamination(caseId).isEmpty());
}

void PatientCommandsTest::cleanup()
{
    // The window goes first and its deferred deletions are carried out next, because no event loop
    // runs here to do that. The folder is removed after the objects that worked in it.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir(databaseFolder).removeRecursively();
    // The installed clocks hold a pointer to this test object, so empty functions replace them
    // after each test.
    DatabaseBackup::setClockForTesting({});
    DatabaseBackup::setTimeOfDayForTesting({});
}

void PatientCommandsTest::makeWindow()
{
    window = startWindow<CommandWindow>();
    QVERIFY(window);
}

// The module start without its backup offer, as on any later day of the same week.
void PatientCommandsTest::startModule()
{
    // The stored number has to be in place before the trigger, which compares it with the current
    // day. Equal numbers give a difference of 0, so no offer is made and the Patient Manager
    // appears directly.
    mainStore()->setValue(QStringLiteral("database/Cases"), DatabaseBackup::dayNumber(today));
    // Checked because triggering a disabled action does nothing, which would otherwise show up
    // later as a missing Patient Manager.
    QVERIFY(window->form()->actionCapillary->isEnabled());
    window->form()->actionCapillary->trigger();
    QVERIFY(window->patientManager());
    QVERIFY(!window->databaseCopyPanel()->isVisible());
}

// The Patient Manager opens a case by its model index, not by its id, so the id is searched for in
// the first column of the patient list. A null model skips the loop and ends in the same failure
// as an unlisted patient.
void PatientCommandsTest::openPatient(int id)
{
    const QSqlQueryModel *model = window->capillaroscopyDatabase()->currentPatientModel();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toInt() == id) {
            window->patientManager()->openCase(model->index(row, 0));
            QVERIFY(window->caseOpen());
            return;
        }
    }
    QFAIL("the patient is not listed");
}

void PatientCommandsTest::firstStartOffersABackup()
{
    makeWindow();
    window->form()->actionCapillary->trigger();
    VeridanCopyWidget *panel = window->databaseCopyPanel();
    QVERIFY(panel->isVisible());
    // The number is stored when the offer appears, before anything is copied. A cancelled offer
    // therefore also starts a new week.
    QCOMPARE(mainStore()->value(QStringLiteral("database/Cases")).toInt(), DatabaseBackup::dayNumber(today));
    QVERIFY(!window->patientManager()->isVisible());
    QVERIFY(QDir(databaseFolder + QStringLiteral("backup")).exists());
    QVERIFY(panel->grab().save(TestSupport::outputFolder() + QStringLiteral("/backup_offer.png")));

    // "Copy" as the user presses it: the copy is made and the Patient Manager comes up.
    QPushButton *copy = nullptr;
    // The label must match exactly, so a button with a longer text that begins the same way is not
    // taken.
    for (QPushButton *button : panel->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Copy"))
            copy = button;
    }
    QVERIFY(copy);
    QTRY_VERIFY(panel->isIdle());
    MessageBoxWatcher copyMessages;
    QTest::mouseClick(copy, Qt::LeftButton);
    // The copy may still be running when the click returns, hence the wait. The contents are
    // compared only after the Patient Manager has come back as well.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(todaysCopy()), 30000);
    QTRY_VERIFY(window->patientManager()->isVisible());
    // Equal checksums show a byte-for-byte copy, which is thus encrypted like its source. The dump
    // in the next check shows that it can also be opened and holds both patients from init().
    QCOMPARE(sha256(todaysCopy()), sha256(database()));
    QCOMPARE(cipherDump(todaysCopy()).count("INSERT INTO \"cases\""), 2);
    // Beside the copy: where its key is kept, never the key.
    QFile notice(DatabaseBackup::keyNoticeFile(database()));
    QVERIFY(notice.open(QIODevice::ReadOnly));
    const QByteArray noticeText = notice.readAll();
    QVERIFY(noticeText.contains("opens only with the database key"));
    QVERIFY(!noticeText.contains(testKey().toUtf8()));
}

void PatientCommandsTest::offerFollowsTheDayNumber_data()
{
    QTest::addColumn<int>("daysLater");
    QTest::addColumn<bool>("offered");

    // The limit lies between the last two rows: a difference of 7 brings no offer, 8 does. Counted
    // from 5 March the rows fall on 5, 8, 12 and 13 March.
    QTest::newRow("same day") << 0 << false;
    QTest::newRow("3 day numbers later") << 3 << false;
    QTest::newRow("7 day numbers later") << 7 << false;
    QTest::newRow("8 day numbers later") << 8 << true;
}

void PatientCommandsTest::offerFollowsTheDayNumber()
{
    QFETCH(int, daysLater);
    QFETCH(bool, offered);

    // The first start's offer, cancelled: it still counts.
    makeWindow();
    window->form()->actionCapillary->trigger();
    QVERIFY(window->databaseCopyPanel()->isVisible());
    window->databaseCopyPanel()->close();
    // Needed before the next makeWindow(): its assignment destroys the old window only after the
    // new one has been built, so two windows would exist at once.
    window.reset();

    today = startDay.addDays(daysLater);
    makeWindow();
    window->form()->actionCapillary->trigger();
    // Exactly one of the two is on screen after the start: the panel if a copy is offered,
    // otherwise the Patient Manager.
    QCOMPARE(window->databaseCopyPanel()->isVisible(), offered);
    QCOMPARE(window->patientManager()->isVisible(), !offered);
}

// Five copies at the module start's offer: the oldest goes before today's copy is made.
void PatientCommandsTest::offerPrunesTheOldestCopyFirst()
{
    QVERIFY(QDir().mkpath(databaseFolder + QStringLiteral("backup")));
    QStringList copies;
    for (int day = 1; day <= 5; ++day) {
        // The names carry day, month and year, so this makes "Cases 01-02-2027.dbb2" to "Cases
        // 05-02-2027.dbb2", the first to the fifth of February.
        copies << databaseFolder + QStringLiteral("backup/Cases 0%1-02-2027.dbb2").arg(day);
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. Pruning goes by the files listed, so no real database is needed.
        QVERIFY(QFile(copies.last()).open(QIODevice::WriteOnly));
    }
    makeWindow();
    window->form()->actionCapillary->trigger();
    QVERIFY(window->databaseCopyPanel()->isVisible());
    // The list runs from oldest to newest, and mid(1) drops 1 February. Four copies are left, and
    // today's would be the fifth.
    QCOMPARE(DatabaseBackup::copiesOf(database()), copies.mid(1));
    QVERIFY(!QFile::exists(todaysCopy()));
}

void PatientCommandsTest::backupButtonOffersWithoutDayNumber()
{
    makeWindow();
    startModule();
    // Undoes what startModule() stored, and the folder is rebuilt below so that it holds exactly
    // the five copies made here.
    mainStore()->remove(QStringLiteral("database/Cases"));
    QDir(databaseFolder + QStringLiteral("backup")).removeRecursively();
    QVERIFY(QDir().mkpath(databaseFolder + QStringLiteral("backup")));
    for (int day = 1; day <= 5; ++day)
        QVERIFY(QFile(databaseFolder + QStringLiteral("backup/Cases 0%1-01-2027.dbb2").arg(day)).open(QIODevice::WriteOnly));

    window->updateDatabase();
    QVERIFY(window->databaseCopyPanel()->isVisible());
    QVERIFY(!window->patientManager()->isVisible());
    // Unlike the offer at the module start, the button's offer stores no day number and removes no
    // old copy: the key stays absent and all five files are still there.
    QVERIFY(!mainStore()->contains(QStringLiteral("database/Cases")));
    QCOMPARE(DatabaseBackup::copiesOf(database()).size(), 5);

    // Closing the panel brings the Patient Manager back.
    window->databaseCopyPanel()->close();
    QTRY_VERIFY(window->patientManager()->isVisible());
}

// Without its "backup" folder the offered copy would fail: the button makes it.
void PatientCommandsTest::backupButtonMakesTheBackupFolder()
{
    makeWindow();
    startModule();
    QVERIFY(QDir(databaseFolder + QStringLiteral("backup")).removeRecursively());
    window->updateDatabase();
    VeridanCopyWidget *panel = window->databaseCopyPanel();
    QVERIFY(panel->isVisible());
    QVERIFY(QDir(databaseFolder + QStringLiteral("backup")).exists());
    auto *target = panel->findChild<QLineEdit *>(QStringLiteral("destinationField"));
    QVERIFY(target);
    // The panel proposes the full path of today's copy, which can be compared exactly because date
    // and time are fixed.
    QCOMPARE(target->text(), todaysCopy());
    // Closed without a copy: the folder made for the offer goes again.
    panel->close();
    QTRY_VERIFY(window->patientManager()->isVisible());
    QVERIFY(!QFileInfo::exists(databaseFolder + QStringLiteral("backup")));
}

void PatientCommandsTest::laterCopyLeavesThePatientManager()
{
    makeWindow();
    startModule();
    // A complete offer, closed without copying, runs first. Its closing brings the Patient Manager
    // back, so the hide() below gives a known state for the second closing.
    window->updateDatabase();
    window->databaseCopyPanel()->close();
    QTRY_VERIFY(window->patientManager()->isVisible());
    window->patientManager()->hide();

    // The panel shown again for another purpose: the Patient Manager stays hidden.
    window->databaseCopyPanel()->show(database());
    window->databaseCopyPanel()->close();
    QVERIFY(!window->patientManager()->isVisible());
}

// "Copy All Databases" pressed in the offer of the first start: every registered database is
// copied (a missing one named in the warning), the Patient Manager comes back, and the module
// keeps the folder of the database it has open.
void PatientCommandsTest::copyAllFromTheOfferPanel()
{
    makeWindow();
    window->form()->actionCapillary->trigger();
    VeridanCopyWidget *panel = window->databaseCopyPanel();
    QVERIFY(panel->isVisible());
    const QString folderInUse = window->databaseFolderInUse();
    // Compared with a known folder first, so that the later check cannot pass by comparing two
    // empty strings.
    QCOMPARE(folderInUse, databaseFolder);
    {
        const auto settings = mainStore();
        // One entry has a file and the other, "Gone", has a folder but no file. The run thus meets
        // one copy that works and one that fails, and the failure must not stop the other.
        settings->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), 2);
        settings->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/0"), QStringLiteral("Cases"));
        settings->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/1"), QStringLiteral("Gone"));
        settings->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/Gone"), databaseFolder);
    }

    QPushButton *copyAll = nullptr;
    for (QPushButton *button : panel->findChildren<QPushButton *>()) {
        if (button->toolTip() == QStringLiteral("Copy All Databases"))
            copyAll = button;
    }
    QVERIFY(copyAll);
    MessageBoxWatcher boxes;
    QTest::mouseClick(copyAll, Qt::LeftButton);
    // Each entry of seen is the title and the text of a box, joined by a bar. Nothing is waited
    // for here: the copying and its warning are over when the click returns.
    QCOMPARE(boxes.seen, QStringList{QStringLiteral("Backup Database|These databases could not be backed up:\n"
                                                    "Gone: the database file is missing")});
    QVERIFY(!panel->isVisible());
    QVERIFY(window->patientManager()->isVisible());
    QCOMPARE(window->databaseFolderInUse(), folderInUse);
    QCOMPARE(sha256(todaysCopy()), sha256(database()));
    QCOMPARE(cipherDump(todaysCopy()).count("INSERT INTO \"cases\""), 2);
    // Beside the copy: where its key is kept, never the key.
    QFile notice(DatabaseBackup::keyNoticeFile(database()));
    QVERIFY(notice.open(QIODevice::ReadOnly));
    const QByteArray noticeText = notice.readAll();
    QVERIFY(noticeText.contains("opens only with the database key"));
    QVERIFY(!noticeText.contains(testKey().toUtf8()));
}

void PatientCommandsTest::deletingTheOpenPatientIsRefused()
{
    makeWindow();
    startModule();
    openPatient(caseId);
    MessageBoxWatcher boxes;
    window->deleteACase(caseId);
    // The list holds this one message, so the refusal came without the question that
    // deletingAnotherPatientAsks expects.
    QCOMPARE(boxes.seen, QStringList{"Error deleting case|Cannot delete a case that is open!"});
    // Index 2 is the third value given to addCase(), here "12345". Reading it back shows that the
    // record was kept.
    QCOMPARE(window->capillaroscopyDatabase()->getPatientInfo(caseId).value(2), QStringLiteral("12345"));
}

void PatientCommandsTest::deletingAnotherPatientAsks()
{
    makeWindow();
    startModule();
    MessageBoxWatcher boxes(QMessageBox::Ok);
    // Answers the question with OK, so the deletion goes ahead.
    window->deleteACase(otherId);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.at(0).contains("delete selected patient"));
    // value() gives a default-made string for an index that is not there, so a deleted record
    // reads as empty here.
    QCOMPARE(window->capillaroscopyDatabase()->getPatientInfo(otherId).value(2), QString());
    QCOMPARE(window->capillaroscopyDatabase()->getPatientInfo(caseId).value(2), QStringLiteral("12345"));
}

void PatientCommandsTest::patientManagerShowsItsDatabasePart()
{
    makeWindow();
    startModule();
    QWidget *dataBox = window->patientManager()->findChild<QWidget *>(QStringLiteral("dataBox"));
    QVERIFY(dataBox);
    // Hidden first, so that a visible Patient Manager afterwards is the work of the command.
    window->patientManager()->hide();
    window->caseManagerFunc();
    QVERIFY(window->patientManager()->isVisible());
    QVERIFY(dataBox->isVisible());

    openPatient(caseId);
    window->caseManagerFunc();
    QVERIFY(window->patientManager()->isVisible());
    QVERIFY(!dataBox->isVisible());
}

void PatientCommandsTest::commandsWaitForTheModule()
{
    // The module is deliberately not started. The three commands then have to return without
    // creating a Patient Manager or showing the copy panel; a panel that does not exist is
    // accepted as well.
    makeWindow();
    window->caseManagerFunc();
    window->newCaseClicked();
    window->deleteACase(caseId);
    QVERIFY(!window->patientManager());
    QVERIFY(window->databaseCopyPanel() == nullptr || !window->databaseCopyPanel()->isVisible());
}

void PatientCommandsTest::tableExportWaitsForAStill_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<QStringList>("dialogs");

    // An empty list means that no dialog may open, which is stricter than checking for the absence
    // of the export dialog alone.
    QTest::newRow("live video") << true << QStringList();
    QTest::newRow("a still picture") << false << QStringList{QStringLiteral("Export Excel As")};
}

void PatientCommandsTest::tableExportWaitsForAStill()
{
    QFETCH(bool, live);
    QFETCH(QStringList, dialogs);

    makeWindow();
    window->setLive(live);
    window->table()->setRowCount(1);
    // The table takes ownership of the item, and the row gives the export something to write.
    window->table()->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Line 1")));
    // The export runs its dialog modally: every dialog it opens is seen and cancelled
    // before the call returns.
    QStringList opened;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&opened] {
        // The timer fires inside the dialog's own event loop while exportMeasurementsTable() is
        // still waiting. reject() ends that loop, so the call can return.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened << dialog->windowTitle();
            dialog->reject();
        }
    });
    watcher.start(5);
    window->exportMeasurementsTable();
    watcher.stop();
    QCOMPARE(opened, dialogs);
}

void PatientCommandsTest::closingTheNotesPutsTheStripBack()
{
    makeWindow();
    startModule();
    openPatient(caseId);
    // Disabled by hand, so that finding it enabled below proves closingDatabaseWidget() did it.
    window->form()->actionBrowse->setEnabled(false);
    window->closingDatabaseWidget();
    // indexOf() returns -1 for a widget that is not in the layout.
    QVERIFY(window->form()->verticalLayout_4->indexOf(window->strip()) >= 0);
    QVERIFY(window->form()->actionBrowse->isEnabled());
}

void PatientCommandsTest::refreshShowsNewFiles()
{
    makeWindow();
    const QString work = QDir::home().filePath(QStringLiteral("work"));
    // Made after the window has started, so the folder is new to the tree.
    QVERIFY(QDir().mkpath(work + QStringLiteral("/later")));
    window->refreshFolder();
    // QFileSystemModel reads folders in the background, so the new entry may appear some time
    // after refreshFolder() has returned.
    QTRY_VERIFY(window->treeModel()->index(work + QStringLiteral("/later")).isValid());
}

QTEST_MAIN(PatientCommandsTest)
#include "tst_patientcommands.moc"
