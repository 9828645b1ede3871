// Opening a case and the examination list: the newest examination opened, NEW locked for
// the rest of the minute, and deletions that ask every time and follow the database.
#include "DatabaseTestSupport.h"
#include "ModalDialogs.h"
#include "RecordingController.h"

#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/ManageDEZDatabases.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace DatabaseTest;
using TestSupport::MessageBoxWatcher;

namespace {

// Returns the item texts from top to bottom, so one comparison against a QStringList checks the
// number, the wording and the order of the rows.
QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

// Qt Test runs each private slot as a test, with init() and cleanup() around every data row, so
// each run starts with a new database holding one case and two examinations, 10.00 and 10.01. Two
// clocks drive the tests: the one set on the test database and the member now, which the
// controller reads. A test that moves time has to decide which of them it moves.
class CapiCaseOpeningTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row.
    void openCaseShowsTheNewestExamination_data();
    void openCaseShowsTheNewestExamination();
    void secondNewExaminationIsRefused();
    void sameMinuteExaminationIsNotAddedTwice();
    void lockLastsUntilTheMinuteChanges();
    void deletingTheNewExaminationLiftsTheLock();
    void deletionIsAskedEvenWithWarningsHidden();
    void lastOrSignedExaminationIsKept_data();
    void lastOrSignedExaminationIsKept();
    void failedDeletionReloadsTheList();
    void showAllImagesOffReopensTheNewest();
    void oneDatabaseManagerAtATime();

private:
    DEZDatabase *db() const { return t->database.get(); }
    QListWidget *list() const { return controller->sidePanel()->examinationsList; }
    void addExamination(int minute);
    void openController();

    QString databaseFolder;
    int caseId = -1;
    // Members are destroyed in reverse order of declaration, so the controller goes before the
    // viewer it points to, and the viewer before the database. Keep this order; cleanup() follows
    // it too.
    std::unique_ptr<TestDatabase> t;
    std::unique_ptr<DEZDataViewer> viewer;
    std::unique_ptr<RecordingController> controller;
    // The controller's time. The clock installed by openController() reads this member at each
    // call, so assigning to it is enough to move the controller on.
    QDateTime now;
    // Counts the init() calls, which gives each run a database folder of its own: cases-1/,
    // cases-2/ and so on.
    int run = 0;
};

void CapiCaseOpeningTest::initTestCase()
{
    // Driver and key are set up once for the whole program, before the first init() opens a
    // database.
    registerSqlCipherDriver();
    useKey(testKey());
}

void CapiCaseOpeningTest::addExamination(int minute)
{
    // The database clock supplies the examination's name: minute 1 gives "05-03-2024      10.01".
    // The clock must therefore be set before the examination is added.
    t->setClock(QDateTime(QDate(2024, 3, 5), QTime(10, minute)));
    QVERIFY(!db()->addExamination(caseId).isEmpty());
}

void CapiCaseOpeningTest::init()
{
    databaseFolder = QDir::home().filePath(QStringLiteral("cases-%1/").arg(++run));
    QVERIFY(QDir().mkpath(databaseFolder));
    useDatabase(databaseFolder, QStringLiteral("Cases"));
    t = openTestDatabase();
    QVERIFY(t);
    caseId = db()->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("12345"),
                            QStringLiteral("02-07-1961")});
    addExamination(0);
    addExamination(1);
    // Later than both stored examinations, so a new one gets a name of its own, 10.30. The three
    // seconds place the time inside the minute, with 57 seconds of it left.
    now = QDateTime(QDate(2024, 3, 5), QTime(10, 30, 3));
    t->setClock(now);
}

// Builds the viewer over the test database and a controller over the viewer, then opens the case.
// Settings and rows that should be in place when the case opens must be written before this call.
void CapiCaseOpeningTest::openController()
{
    viewer = std::make_unique<DEZDataViewer>(db(), DEZController::createTempfolderPath(QStringLiteral("Capillaroscopy")));
    controller = std::make_unique<RecordingController>(nullptr, viewer->tempFolderPath());
    controller->setDataController(viewer.get());
    // The lambda captures this and not a copy of now, so later changes to the member reach the
    // controller. It is installed before openCase() so that no step of the opening uses another
    // clock.
    controller->setClock([this] { return now; });
    controller->openCase(caseId);
}

void CapiCaseOpeningTest::cleanup()
{
    // The controller holds a plain pointer to the viewer, and the viewer was given one to the
    // database, so they are released in that order. The folder is removed last, when the database
    // object no longer exists.
    controller.reset();
    viewer.reset();
    t.reset();
    QDir(databaseFolder).removeRecursively();
}

void CapiCaseOpeningTest::openCaseShowsTheNewestExamination_data()
{
    QTest::addColumn<bool>("notesShown");
    QTest::addColumn<int>("notesClicks");
    // The second column is the number of notesButtonPressed signals expected while the case opens:
    // one with the notes hidden, two with them shown.
    QTest::newRow("notes hidden") << false << 1;
    QTest::newRow("notes shown") << true << 2;
}

void CapiCaseOpeningTest::openCaseShowsTheNewestExamination()
{
    QFETCH(bool, notesShown);
    QFETCH(int, notesClicks);
    // Built by hand because openController() would already have opened the case, leaving no moment
    // to set the notes button and attach the spy.
    viewer = std::make_unique<DEZDataViewer>(db(), DEZController::createTempfolderPath(QStringLiteral("Capillaroscopy")));
    controller = std::make_unique<RecordingController>(nullptr, viewer->tempFolderPath());
    controller->setDataController(viewer.get());
    // Checked before the spy exists, so whatever this change emits is not counted and the spy sees
    // only what openCase() causes.
    controller->sidePanel()->notesButton->setChecked(notesShown);
    QSignalSpy notes(controller.get(), &DEZController::notesButtonPressed);
    controller->openCase(caseId);

    NVCGUI *panel = controller->sidePanel();
    QCOMPARE(panel->nameLabel->text(), QStringLiteral("Anna Berg"));
    QCOMPARE(panel->patientIdLabel->text(), QStringLiteral("ID: 12345"));
    QCOMPARE(panel->birthDateLabel->text(), QStringLiteral("DOB: 02-07-1961"));
    // Newest first: 10.01 was added last and stands in row 0, which is also the row expected to be
    // current.
    QCOMPARE(rows(list()), (QStringList{"05-03-2024      10.01", "05-03-2024      10.00"}));
    QCOMPARE(list()->currentRow(), 0);
    QCOMPARE(viewer->getCurrentExamination(), QStringLiteral("05-03-2024      10.01"));
    QCOMPARE(viewer->getCurrentFinger(), QStringLiteral("R5"));
    QCOMPARE(controller->reportExaminations, QStringList{"05-03-2024      10.01"});
    QCOMPARE(notes.size(), notesClicks);
    // The caller owns the returned settings object. Reading through a new one shows that opening
    // the examination also recorded its name in the main store.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QCOMPARE(store->value(QStringLiteral("currentExamination")).toString(), QStringLiteral("05-03-2024      10.01"));
}

void CapiCaseOpeningTest::secondNewExaminationIsRefused()
{
    openController();
    MessageBoxWatcher boxes;
    // The first request succeeds without a message: the list grows from two rows to three, 10.30
    // is opened and the lock is on.
    controller->newExaminationTriggered();
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(controller->isNewExaminationLocked());
    QCOMPARE(list()->count(), 3);
    QCOMPARE(viewer->getCurrentExamination(), QStringLiteral("05-03-2024      10.30"));
    // Both clocks move to 10:31:03, so a further examination would be named 10.31 and could not
    // clash with 10.30. The refusal below therefore comes from the lock and not from a duplicate
    // name.
    now = now.addSecs(60);
    t->setClock(now);
    QTest::mouseClick(controller->sidePanel()->newButton, Qt::LeftButton);
    QTRY_COMPARE(boxes.texts, QStringList{"New Examination is Already Added"});
    QCOMPARE(db()->getPatientCases(caseId).size(), 3);
}

void CapiCaseOpeningTest::sameMinuteExaminationIsNotAddedTwice()
{
    // Only the database clock is set back, to 10:01:40. The name is built to the minute, so the
    // new examination would be 10.01 again, which the case already has.
    t->setClock(QDateTime(QDate(2024, 3, 5), QTime(10, 1, 40)));
    openController();
    MessageBoxWatcher boxes;
    controller->newExaminationTriggered();
    QTRY_COMPARE(boxes.texts, QStringList{"New Examination is Already Added"});
    QCOMPARE(db()->getPatientCases(caseId).size(), 2);
    QCOMPARE(list()->count(), 2);
    // The lock is on even though nothing was added.
    QVERIFY(controller->isNewExaminationLocked());
}

void CapiCaseOpeningTest::lockLastsUntilTheMinuteChanges()
{
    openController();
    // Shortens the wait before the lock starts, so that the timer fires during the test and the
    // controller has to decide whether the minute is over.
    controller->setLockInterval(10);
    controller->newExaminationTriggered();
    QVERIFY(controller->isNewExaminationLocked());
    // The interval is over within the minute of the new examination: still locked.
    now = QDateTime(QDate(2024, 3, 5), QTime(10, 30, 58));
    // The timer is armed again for the two seconds left of the minute.
    QTRY_COMPARE(controller->newExaminationTimer()->interval(), 2000);
    QVERIFY(controller->isNewExaminationLocked());
    QVERIFY(controller->newExaminationTimer()->isActive());
    now = QDateTime(QDate(2024, 3, 5), QTime(10, 31, 0));
    // Restarts the timer with one millisecond instead of waiting out the two seconds. It now fires
    // at 10:31:00, outside the minute of the 10.30 examination, and the lock is lifted.
    controller->newExaminationTimer()->start(1);
    QTRY_VERIFY(!controller->isNewExaminationLocked());
}

void CapiCaseOpeningTest::deletingTheNewExaminationLiftsTheLock()
{
    openController();
    controller->newExaminationTriggered();
    QVERIFY(controller->isNewExaminationLocked());
    // Without an argument the watcher's answer lets the deletion go ahead. It is created after the
    // new examination, so the single text it records is the question about deleting 10.30.
    MessageBoxWatcher boxes;
    controller->deleteExaminationClicked();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.at(0).contains(QLatin1String("(05-03-2024      10.30)")));
    QVERIFY(!controller->isNewExaminationLocked());
    QCOMPARE(rows(list()), (QStringList{"05-03-2024      10.01", "05-03-2024      10.00"}));
    // With 10.30 gone, the newest remaining examination is opened.
    QCOMPARE(viewer->getCurrentExamination(), QStringLiteral("05-03-2024      10.01"));
}

void CapiCaseOpeningTest::deletionIsAskedEvenWithWarningsHidden()
{
    {
        // The inner scope destroys the settings object, which writes the value out before the
        // controller is created.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("Hide Warning Message"), true);
    }
    openController();
    // The question must appear despite the hidden warnings, and answering it with Cancel must
    // leave both examinations in the database.
    MessageBoxWatcher cancel(QMessageBox::Cancel);
    controller->deleteExaminationClicked();
    QCOMPARE(cancel.texts.size(), 1);
    QCOMPARE(db()->getPatientCases(caseId).size(), 2);
}

void CapiCaseOpeningTest::lastOrSignedExaminationIsKept_data()
{
    QTest::addColumn<bool>("signedExamination");
    QTest::addColumn<QString>("message");
    QTest::newRow("last") << false << "You cannot delete the last examination";
    QTest::newRow("signed") << true << "Current examination is signed,\n therefore it cannot be changed";
}

void CapiCaseOpeningTest::lastOrSignedExaminationIsKept()
{
    QFETCH(bool, signedExamination);
    QFETCH(QString, message);
    // Each row prepares one reason for refusal. The signed row marks 10.01 as signed and keeps two
    // examinations; the other row deletes 10.00, so that 10.01 is the last one. The count taken
    // below is thus 2 or 1.
    if (signedExamination)
        QVERIFY(db()->writeNotes(caseId, QStringLiteral("05-03-2024      10.01"), {QStringLiteral("n")}, {true}));
    else
        QVERIFY(db()->deleteExamination(caseId, QStringLiteral("05-03-2024      10.00")));
    openController();
    const int before = list()->count();
    MessageBoxWatcher boxes;
    controller->deleteExaminationClicked();
    // The refusal is the only box, so the user is not asked to confirm a deletion that cannot take
    // place.
    QCOMPARE(boxes.texts, QStringList{message});
    QCOMPARE(db()->getPatientCases(caseId).size(), before);
    QCOMPARE(list()->count(), before);
}

void CapiCaseOpeningTest::failedDeletionReloadsTheList()
{
    // SQLite triggers fire once for each affected row, so the examination needs a stored report
    // for the trigger to act on. The notes are unsigned because a signature would have the
    // deletion refused earlier.
    QVERIFY(db()->writeNotes(caseId, QStringLiteral("05-03-2024      10.01"), {QStringLiteral("n")}, {false}));
    QSqlQuery query(db()->currentConnection());
    // RAISE(ABORT) undoes the deleting statement and hands 'kept' to the caller as the error text,
    // which the message is later searched for.
    QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER keepReport BEFORE DELETE ON report "
                                      "BEGIN SELECT RAISE(ABORT, 'kept'); END")));
    openController();
    MessageBoxWatcher boxes;
    controller->deleteExaminationClicked();
    // First the question, then the failure message, which is why the text examined below is at
    // index 1.
    QCOMPARE(boxes.texts.size(), 2);
    // The message names the database file and the database's own reason.
    const QString message = boxes.texts.at(1);
    QVERIFY2(message.startsWith(QStringLiteral("The examination could not be deleted.\n\n")), qPrintable(message));
    QVERIFY2(message.contains(db()->currentConnection().databaseName()) && message.contains(QStringLiteral("kept")),
             qPrintable(message));
    QCOMPARE(rows(list()), (QStringList{"05-03-2024      10.01", "05-03-2024      10.00"}));
    QCOMPARE(db()->getPatientCases(caseId).size(), 2);
}

void CapiCaseOpeningTest::showAllImagesOffReopensTheNewest()
{
    // The picture belongs to the older examination and to another finger than the R5 shown on
    // opening. Finding it in the temporary folder proves that images from outside the opened
    // examination were loaded.
    QVERIFY(db()->writeFileToDatabase(caseId, {QStringLiteral("old.jpg"), QStringLiteral("05-03-2024      10.00"),
                                               QStringLiteral("L4")},
                                      QByteArray("picture")));
    openController();
    NVCGUI *panel = controller->sidePanel();
    panel->showAllImagesButton->setChecked(true);
    QVERIFY(!list()->isEnabled());
    // No single examination is current while all images are shown, so the list has no selected row
    // and is disabled.
    QCOMPARE(list()->currentRow(), -1);
    QVERIFY(QFile::exists(viewer->tempFolderPath() + QStringLiteral("old.jpg")));
    // Attached after the case was opened, so the one signal counted is the reopening. Its second
    // argument is the examination name.
    QSignalSpy opened(controller.get(), &DEZController::openingCaseAndExamination);
    panel->resetShowAllImages();
    QVERIFY(list()->isEnabled());
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(1).toString(), QStringLiteral("05-03-2024      10.01"));
}

void CapiCaseOpeningTest::oneDatabaseManagerAtATime()
{
    openController();
    QTest::mouseClick(controller->sidePanel()->databaseManagerButton, Qt::LeftButton);
    ManageDEZDatabases *first = controller->databaseManager();
    QVERIFY(first);
    // A second request while the window is open must return the same manager, not create another.
    controller->modifyDatabases();
    QCOMPARE(controller->databaseManager(), first);
    QPointer<ManageDEZDatabases> closed(first);
    first->close();
    // The controller forgets the manager as soon as it closes, while the object itself is
    // destroyed later from the event loop. The QPointer detects that moment, hence the waiting
    // check at the end.
    QVERIFY(!controller->databaseManager());
    QCOMPARE(controller->databaseNameRefreshes, 1);
    QTRY_VERIFY(closed.isNull());
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(CapiCaseOpeningTest)
#include "tst_capicaseopening.moc"
