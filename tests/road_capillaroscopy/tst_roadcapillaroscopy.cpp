// A capillaroscopy day through the real window, as a new user takes it, over real encrypted
// databases in a temporary home: the module started from the Database menu on a first run,
// which asks for the first database; two patients added; pictures on two fingers; Quick Help
// opening the module's own help; counts on R4 at position B; notes; the examination signed
// and its notes refused; the gallery; a second database made in the Database Manager, the
// open patient's move refused and the other patient copied there; a third database made
// there and a patient opened in it, while the signed patient is copied between the first
// two; a restart that finds the same database, patient and counts. Every write is read back
// from the database files through the program's own encrypted connection, opened read-only
// after the step.
#include "DatabaseTestSupport.h"
#include "MainStore.h"
#include "RecordingHelp.h"
#include "RoadDriver.h"
#include "TestSupport.h"

#include "App/DEZFingerWidgets.h"
#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DatabaseBackup.h"
#include "Capillaroscopy/Database/ManageDEZDatabases.h"
#include "Capillaroscopy/Database/TransferConnection.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZDocument.h"
#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Capillaroscopy/Examination/DEZNotes.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/NVCGUI.h"
#include "Capillaroscopy/Examination/TextEditNotes.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace DatabaseTest;

namespace {

// The first picture's time is a fixed date rather than the real clock, so the test gives its
// pictures the same times on whatever day it runs.
const QDateTime firstPicture(QDate(2026, 12, 16), QTime(10, 12, 0));
// Milliseconds, so a picture gets up to 30 seconds to turn up in the strip. The QTRY macros go on
// as soon as the condition holds.
constexpr int stripWait = 30000;
// Typed into the notes and also pasted between single quotes in the SQL statements below, without
// escaping. An apostrophe in this text would break those statements.
const QString note = QStringLiteral("Dilated loops on R4");

using TestSupport::mainStore;

// Types text into the dialog's line edits in their order, then presses OK.
std::function<void(QWidget *)> fillAndConfirm(const QStringList &texts)
{
    // The texts are captured by value because the returned function runs later, when the dialog
    // appears, and the callers pass a temporary list.
    return [texts](QWidget *dialog) {
        // In the order a user reads them: row by row, left to right.
        QList<QLineEdit *> edits;
        // Hidden edits are left out, since the texts are matched to the edits by index and one
        // hidden field would shift every text after it.
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
            if (edit->isVisible())
                edits << edit;
        }
        // findChildren follows the object tree, which need not match the layout on screen.
        // Positions are mapped to the dialog first because the edits may have different parents,
        // whose own coordinates can't be compared.
        std::sort(edits.begin(), edits.end(), [dialog](const QLineEdit *a, const QLineEdit *b) {
            const QPoint pa = a->mapTo(dialog, QPoint(0, 0));
            const QPoint pb = b->mapTo(dialog, QPoint(0, 0));
            // Whole-number division puts edits into bands ten pixels high, so a small offset
            // within a row does not upset its order. Tops at 42 and 47 both give 4 and are ordered
            // by x, while 42 and 75 give 4 and 7 and are ordered by y.
            return pa.y() / 10 != pb.y() / 10 ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        // Stops at the shorter list: further edits keep their contents, and texts without an edit
        // are dropped without a message.
        for (int i = 0; i < texts.size() && i < edits.size(); ++i) {
            QTest::mouseClick(edits.at(i), Qt::LeftButton);
            edits.at(i)->selectAll();
            // The click leaves the cursor where it landed in the field, so it is moved to the
            // front and typing starts at position 0.
            edits.at(i)->setCursorPosition(0);
            QTest::keyClicks(edits.at(i), texts.at(i));
        }
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && RoadDriver::visibleText(button->text()) == QLatin1String("OK")) {
                QTest::mouseClick(button, Qt::LeftButton);
                // Leaves at once because the click may close the dialog whose buttons the loop is
                // walking through.
                return;
            }
        }
    };
}

} // namespace

// The helpers return bool or text instead of checking for themselves: a QVERIFY inside a helper
// would only leave the helper, and the test would run on. The slot wraps them in QVERIFY2 or
// QCOMPARE, with road->why() giving the reason.
class RoadCapillaroscopyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void capillaroscopyDay();

private:
    bool openPatientManager();
    bool addPatient(const QStringList &fields);
    bool openPatient(const QString &id);
    QString cipherValue(const QString &database, const QString &statement) const;
    QStringList stripNames() const;
    MainWindowCameraControls *window() const { return road->window(); }
    // Asked for afresh at each call, because choosing another database rebuilds the module and a
    // pointer kept from before would be stale. Callers use the result without a null check, so the
    // module must have been started.
    DEZManipulator *module() const { return window()->examinationModule(); }

    // The three folder paths end in a slash, which cipherValue relies on when it appends the file
    // name directly.
    QString databaseFolder;
    QString archiveFolder;
    QString wardFolder;
    // Counts readings of the capture clock and is not reset, so no two readings give the same
    // time.
    int shots = 0;
    // Empty until capillaroscopyDay creates it. The helpers that drive the window use it unchecked
    // and can be called only after that.
    std::unique_ptr<RoadDriver> road;
};

// Qt Test runs this once before the test slot. Everything the program reads at its start has to be
// in place here, since the window is not opened until the slot begins.
void RoadCapillaroscopyTest::initTestCase()
{
    // The driver and the key come first: both the program's databases and the check connections of
    // cipherValue depend on them.
    registerSqlCipherDriver();
    useKey(testKey());
    databaseFolder = QDir::home().filePath(QStringLiteral("databases/"));
    archiveFolder = QDir::home().filePath(QStringLiteral("archive/"));
    wardFolder = QDir::home().filePath(QStringLiteral("ward/"));
    for (const QString &folder : {databaseFolder, archiveFolder, wardFolder})
        QVERIFY(QDir().mkpath(folder));
    auto s = mainStore();
    // No database known yet; its folder chosen in the preferences; no backup due today.
    s->setValue(QStringLiteral("Capillaroscopy/databaseDir"), databaseFolder);
    // Archive and Ward are entered although they are created only later in the day. The names must
    // match those typed into the Create Database dialogs, or these entries would belong to no
    // database of the test.
    for (const QString &name : {QStringLiteral("Clinic"), QStringLiteral("Archive"), QStringLiteral("Ward")})
        s->setValue(QStringLiteral("database/") + name, DatabaseBackup::dayNumber(DatabaseBackup::today()));
}

// One long slot, because each step builds on the databases, patients and settings the earlier ones
// left. A failed check ends it, and the remaining steps do not run.
void RoadCapillaroscopyTest::capillaroscopyDay()
{
    road = std::make_unique<RoadDriver>(QStringLiteral("road_capillaroscopy"));
    QVERIFY2(road->start(), road->why());
    // Installed before the first F11. The counter is raised after use, so the first reading gives
    // 10:12:00, the second 10:12:01, and so on.
    window()->setCaptureClock([this] { return firstPicture.addSecs(shots++); });
    QVERIFY2(road->waitForMenuEntry(QStringLiteral("Database/Capillary Module")), road->why());
    road->screenshot(QStringLiteral("started"));

    // The first start of the module asks for the first database.
    road->onNextDialog(QStringLiteral("Create Database"), fillAndConfirm({QStringLiteral("Clinic")}));
    road->leaveOpenNext(QStringLiteral("Patient Manager"));
    // The answers to both windows are registered before the entry is chosen, because the windows
    // come up in consequence of it. answersUsed then checks that they were called for.
    QVERIFY2(road->triggerMenu(QStringLiteral("Database/Capillary Module")), road->why());
    QVERIFY2(road->answersUsed(), road->why());
    // The pointer is tested before the visibility, as there may be no Patient Manager yet when the
    // first attempt is made.
    QTRY_VERIFY(window()->patientManager() && window()->patientManager()->isVisible());
    road->screenshot(QStringLiteral("first-database"));
    QCOMPARE(window()->patientManager()->findChild<QComboBox *>(QStringLiteral("databaseComboBox"))->currentText(),
             QStringLiteral("Clinic"));

    // Two patients; each opens as it is added.
    QVERIFY2(addPatient({"Carl", "Dahl", "67890", "11", "11", "1955"}), road->why());
    // Adding Carl opened him, so the Patient Manager is asked for again before Anna is added. If
    // it is still showing, the helper returns at once.
    QVERIFY2(openPatientManager(), road->why());
    QVERIFY2(addPatient({"Anna", "Berg", "12345", "02", "07", "1961"}), road->why());
    QCOMPARE(cipherValue(QStringLiteral("Clinic"), QStringLiteral("SELECT count(*) FROM cases;")), QStringLiteral("2"));
    // The test starts no examination itself, so two rows here show that adding the patients also
    // created their examinations.
    QCOMPARE(cipherValue(QStringLiteral("Clinic"), QStringLiteral("SELECT count(*) FROM examinations;")),
             QStringLiteral("2"));
    road->screenshot(QStringLiteral("patients-added"));

    // Carl first: one picture of R5.
    QVERIFY2(openPatient(QStringLiteral("67890")), road->why());
    // F11 takes its picture from the live video, so the key must wait until video runs for the
    // newly opened patient.
    QVERIFY2(road->waitForLiveVideo(), road->why());
    QVERIFY2(road->clickButton(QStringLiteral("Finger R5")), road->why());
    QVERIFY2(road->pressKey(Qt::Key_F11), road->why());
    // Strip names begin with the patient's initials, the finger and the position: Carl Dahl, R5, A
    // gives "CD R5-A". No position was chosen for him, so this also checks that A is the starting
    // one.
    QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(QStringLiteral("CD R5-A")).size(), 1, stripWait);

    // Then Anna: R5 at A, R4 at B.
    QVERIFY2(openPatient(QStringLiteral("12345")), road->why());
    QVERIFY2(road->waitForLiveVideo(), road->why());
    QVERIFY2(road->clickButton(QStringLiteral("Finger R5")), road->why());
    QVERIFY2(road->clickButton(QStringLiteral("Zaruzave Position A")), road->why());
    QVERIFY2(road->pressKey(Qt::Key_F11), road->why());
    QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(QStringLiteral("AB R5-A")).size(), 1, stripWait);
    QVERIFY2(road->clickButton(QStringLiteral("Finger R4")), road->why());
    QVERIFY2(road->clickButton(QStringLiteral("Zaruzave Position B")), road->why());
    QVERIFY2(road->pressKey(Qt::Key_F11), road->why());
    // The names carry finger and position, so this fails if the picture was filed under the R5 or
    // the A chosen for the one before.
    QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(QStringLiteral("AB R4-B")).size(), 1, stripWait);
    road->screenshot(QStringLiteral("pictures"));

    // Quick Help, with the module in front, opens the module's own help page.
    {
        TestSupport::RecordingHelp help;
        HelpLauncher::install(&help);
        // The result is kept and checked only after the launcher has been reset. QVERIFY2 leaves
        // the function on failure, which would otherwise leave the launcher pointing at a help
        // object that no longer exists.
        const bool used = road->triggerMenu(QStringLiteral("Help/Quick Help"));
        HelpLauncher::install(nullptr);
        QVERIFY2(used, road->why());
        QCOMPARE(help.requests, QStringList{QStringLiteral("capillaroscopy|index.html")});
        // The recorded request shows only which page was asked for, so the page's file is looked
        // up separately.
        QVERIFY(!HelpLauncher::topicFile(module()->helpFileName(), QStringLiteral("index.html")).isEmpty());
    }
    // Anna's two pictures are R5-A and R4-B. The join on her number keeps Carl's picture out of
    // the count.
    QCOMPARE(cipherValue(QStringLiteral("Clinic"),
                         QStringLiteral("SELECT count(*) FROM files f JOIN cases c ON f.caseId = c.id "
                                        "WHERE c.idNumber = '12345' AND f.filename LIKE '%.jpg';")),
             QStringLiteral("2"));

    // Counted on the R4-B picture (the counting panel's counts), saved with F10: the counts
    // go to R4 B.
    const QString counted = stripNames().filter(QStringLiteral("AB R4-B")).first();
    // Taking the first match is allowed because the wait above found exactly one R4-B picture in
    // the strip.
    QVERIFY2(road->clickListItem(counted, module()->sidePanel()->picturesWidget), road->why());
    // F10 must act on the stored picture, so the test waits until the view named imageView has
    // taken the place of the live one.
    QTRY_VERIFY(road->pictureView() && road->pictureView()->objectName() == QLatin1String("imageView"));
    {
        auto s = mainStore();
        // The list index becomes the key: 12 goes to Capillary/id0 and 3 to Capillary/id3. They
        // have to be written before F10, which saves them. The 12 is looked for again in field
        // R4B1 below.
        const QList<int> counts{12, 0, 0, 3, 0, 0};
        for (int i = 0; i < counts.size(); ++i)
            s->setValue(QStringLiteral("Capillary/id%1").arg(i), counts.at(i));
    }
    QVERIFY2(road->pressKey(Qt::Key_F10), road->why());
    QTRY_COMPARE_WITH_TIMEOUT(stripNames().filter(QStringLiteral("_measured")).size(), 1, stripWait);
    // The picture saved by F10 joins the strip as a further entry. Its name must still carry R4-B,
    // or the counts would have been saved for another finger or position.
    QVERIFY(stripNames().filter(QStringLiteral("_measured")).first().startsWith(QLatin1String("AB R4-B")));
    QCOMPARE(module()->patternTable()->findChild<QLineEdit *>(QStringLiteral("R4B1"))->text(), QStringLiteral("12"));
    // An empty field for position C shows that the counts went to B alone and did not spill into
    // its neighbour.
    QVERIFY(module()->patternTable()->findChild<QLineEdit *>(QStringLiteral("R4C1"))->text().isEmpty());
    // The column is cast to text so that LIKE can search it for the field name R4B1. One row means
    // that Anna has a single summary holding the counts.
    QCOMPARE(cipherValue(QStringLiteral("Clinic"),
                         QStringLiteral("SELECT count(*) FROM summary s JOIN cases c ON s.caseId = c.id "
                                        "WHERE c.idNumber = '12345' AND CAST(s.data AS TEXT) LIKE '%R4B1%';")),
             QStringLiteral("1"));
    road->screenshot(QStringLiteral("counted-R4-B"));

    // Notes, then signed; the signed notes take no more typing.
    DEZNotes *notes = module()->notesPanel();
    QVERIFY(notes->isVisible());
    // The first notes field is taken to be the anamnesis. The query on the anamnesis column below
    // fails if another field comes first.
    TextEditNotes *anamnesis = notes->findChildren<TextEditNotes *>().first();
    // A text edit receives its mouse events through the viewport, so the click goes there. It
    // gives the field the focus before the text is typed.
    QTest::mouseClick(anamnesis->viewport(), Qt::LeftButton);
    QVERIFY2(road->typeText(note), road->why());
    // No save button is pressed: the notes are written on their own after typing, so the database
    // is polled for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(cipherValue(QStringLiteral("Clinic"),
                                          QStringLiteral("SELECT count(*) FROM report WHERE anamnesis = '%1';").arg(note)),
                              QStringLiteral("1"), 10000);
    road->answerNext(QStringLiteral("Are you sure to sign and lock the examination?"), QStringLiteral("OK"));
    QVERIFY2(road->clickButton(QStringLiteral("Sign"), notes), road->why());
    QVERIFY2(road->answersUsed(), road->why());
    QTRY_COMPARE(cipherValue(QStringLiteral("Clinic"), QStringLiteral("SELECT signed FROM report WHERE anamnesis = '%1';")
                                                           .arg(note)),
                 QStringLiteral("1"));
    QTest::mouseClick(anamnesis->viewport(), Qt::LeftButton);
    // keyClicks sends the keys straight to the widget, whether or not it has the focus, so an
    // editable field would show the change.
    QTest::keyClicks(anamnesis, QStringLiteral(" changed"));
    QCOMPARE(anamnesis->toPlainText(), note);
    QVERIFY(!anamnesis->isEnabled());
    road->screenshot(QStringLiteral("signed"));

    // The gallery of R4.
    QVERIFY2(road->clickButton(QStringLiteral("Show Gallery")), road->why());
    QTRY_VERIFY(module()->galleryWidget()->isVisible());
    road->screenshot(QStringLiteral("gallery"));
    QVERIFY2(road->clickButton(QStringLiteral("Exit Gallery")), road->why());
    QTRY_VERIFY(!module()->galleryWidget()->isVisible());

    // A second database from the Database Manager; Anna, who is open, stays; Carl is copied.
    road->leaveOpenNext(QStringLiteral("Database Manager"));
    QVERIFY2(road->triggerMenu(QStringLiteral("Database/Database Manager")), road->why());
    QTRY_VERIFY(module()->databaseManager() && module()->databaseManager()->isVisible());
    QWidget *manager = module()->databaseManager();
    // The folder is asked for in a file dialog and the name in Create Database, so both answers
    // must be ready before the button is clicked.
    road->answerFileDialog(archiveFolder);
    road->onNextDialog(QStringLiteral("Create Database"), fillAndConfirm({QStringLiteral("Archive")}));
    QVERIFY2(road->clickButton(QStringLiteral("Create Database"), manager), road->why());
    QVERIFY2(road->answersUsed(), road->why());
    QTRY_VERIFY(QFileInfo::exists(archiveFolder + QStringLiteral("Archive.dbb2")));
    // The arrows on the buttons point from database1 to database2, so the source is chosen on the
    // first side and its patients are listed in tableView1.
    QVERIFY2(road->chooseComboEntry(QStringLiteral("Clinic"), manager->findChild<QComboBox *>(QStringLiteral("database1"))),
             road->why());
    QVERIFY2(road->chooseComboEntry(QStringLiteral("Archive"), manager->findChild<QComboBox *>(QStringLiteral("database2"))),
             road->why());
    road->screenshot(QStringLiteral("database-manager"), manager);
    QWidget *clinicPatients = manager->findChild<QWidget *>(QStringLiteral("tableView1"));
    QVERIFY2(road->clickTableCell(QStringLiteral("12345"), clinicPatients), road->why());
    road->answerNext(QStringLiteral("Cannot copy/move open cases!"), QStringLiteral("OK"));
    QVERIFY2(road->clickButton(QStringLiteral("Move ->"), manager), road->why());
    QVERIFY2(road->answersUsed(), road->why());
    QVERIFY2(road->clickTableCell(QStringLiteral("67890"), clinicPatients), road->why());
    QVERIFY2(road->clickButton(QStringLiteral("Copy ->"), manager), road->why());
    // The comparison is with the whole list of numbers, so it also proves that the refused move
    // brought nothing of Anna across.
    QTRY_COMPARE(cipherValue(QStringLiteral("Archive"), QStringLiteral("SELECT idNumber FROM cases;")),
                 QStringLiteral("67890"));
    // Still two cases: the refused move removed nobody, and copying Carl left the original in
    // place.
    QCOMPARE(cipherValue(QStringLiteral("Clinic"), QStringLiteral("SELECT count(*) FROM cases;")), QStringLiteral("2"));
    QCOMPARE(module()->dataViewer()->getIdNumber(), QStringLiteral("12345"));
    QVERIFY2(road->clickButton(QStringLiteral("OK"), manager), road->why());

    // A third database, made in the Database Manager, with a patient of its own open in it.
    road->leaveOpenNext(QStringLiteral("Database Manager"));
    QVERIFY2(road->triggerMenu(QStringLiteral("Database/Database Manager")), road->why());
    QTRY_VERIFY(module()->databaseManager() && module()->databaseManager()->isVisible());
    // Fetched again instead of reusing the earlier pointer, since the manager was closed in
    // between and may be another object now.
    manager = module()->databaseManager();
    road->answerFileDialog(wardFolder);
    road->onNextDialog(QStringLiteral("Create Database"), fillAndConfirm({QStringLiteral("Ward")}));
    QVERIFY2(road->clickButton(QStringLiteral("Create Database"), manager), road->why());
    QVERIFY2(road->answersUsed(), road->why());
    QTRY_VERIFY(QFileInfo::exists(wardFolder + QStringLiteral("Ward.dbb2")));
    QVERIFY2(road->clickButton(QStringLiteral("OK"), manager), road->why());
    // The Patient Manager offers another database once the open patient is closed.
    QVERIFY2(road->triggerMenu(QStringLiteral("Database/Close Database")), road->why());
    QVERIFY2(openPatientManager(), road->why());
    // The module is rebuilt on the other database, its Patient Manager with it.
    road->leaveOpenNext(QStringLiteral("Patient Manager"));
    QVERIFY2(road->chooseComboEntry(QStringLiteral("Ward"), window()->patientManager()->findChild<QComboBox *>(
                                                                QStringLiteral("databaseComboBox"))),
             road->why());
    QVERIFY2(road->answersUsed(), road->why());
    // Waits for the switch to be recorded before Eva is added; otherwise she could end up in the
    // database that was current before.
    QTRY_COMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString(),
                 QStringLiteral("Ward"));
    QVERIFY2(addPatient({"Eva", "Ek", "24680", "03", "04", "1970"}), road->why());
    QCOMPARE(cipherValue(QStringLiteral("Ward"), QStringLiteral("SELECT idNumber FROM cases;")), QStringLiteral("24680"));
    QCOMPARE(cipherValue(QStringLiteral("Ward"), QStringLiteral("SELECT count(*) FROM examinations;")), QStringLiteral("1"));
    road->screenshot(QStringLiteral("third-database"));

    // Anna, signed and counted, copied from the first database to the second while Eva is
    // open in the third: the copy holds her examination, pictures, counts and signed notes,
    // and the third database stays the current one, with Eva open.
    const QString annaInClinic =
        cipherValue(QStringLiteral("Clinic"), QStringLiteral("SELECT count(*) FROM files f JOIN cases c ON f.caseId = c.id "
                                                             "WHERE c.idNumber = '12345';"));
    // At least three files: the R5-A and R4-B pictures and the measured one. A read error fails
    // here too, since the error text from cipherValue converts to 0.
    QVERIFY(annaInClinic.toInt() >= 3);
    road->leaveOpenNext(QStringLiteral("Database Manager"));
    QVERIFY2(road->triggerMenu(QStringLiteral("Database/Database Manager")), road->why());
    QTRY_VERIFY(module()->databaseManager() && module()->databaseManager()->isVisible());
    manager = module()->databaseManager();
    QVERIFY2(road->chooseComboEntry(QStringLiteral("Clinic"), manager->findChild<QComboBox *>(QStringLiteral("database1"))),
             road->why());
    QVERIFY2(road->chooseComboEntry(QStringLiteral("Archive"), manager->findChild<QComboBox *>(QStringLiteral("database2"))),
             road->why());
    clinicPatients = manager->findChild<QWidget *>(QStringLiteral("tableView1"));
    QVERIFY2(road->clickTableCell(QStringLiteral("12345"), clinicPatients), road->why());
    QVERIFY2(road->clickButton(QStringLiteral("Copy ->"), manager), road->why());
    // ORDER BY fixes the order of the rows, so the joined text can be compared whatever order the
    // patients were copied in.
    QTRY_COMPARE(cipherValue(QStringLiteral("Archive"), QStringLiteral("SELECT idNumber FROM cases ORDER BY idNumber;")),
                 QStringLiteral("12345\n67890"));
    road->screenshot(QStringLiteral("copied-while-third-open"), manager);
    // The placeholder takes the name of a table with a caseId column, for example "files" for the
    // pictures. The WHERE clause stands last so that a further AND condition can simply be
    // appended.
    const QString annaInArchive = QStringLiteral(" FROM cases c JOIN %1 x ON x.caseId = c.id WHERE c.idNumber = '12345'");
    QCOMPARE(cipherValue(QStringLiteral("Archive"), QStringLiteral("SELECT count(*)") + annaInArchive.arg(QStringLiteral("files"))),
             annaInClinic);
    QCOMPARE(cipherValue(QStringLiteral("Archive"), QStringLiteral("SELECT count(*)") + annaInArchive.arg(QStringLiteral("summary"))
                                                        + QStringLiteral(" AND CAST(x.data AS TEXT) LIKE '%R4B1%';")),
             QStringLiteral("1"));
    // cipherValue reads only the first column, so both values are joined in SQL. The expected text
    // is "1|Dilated loops on R4", and a NULL in either column would make the whole result NULL.
    QCOMPARE(cipherValue(QStringLiteral("Archive"), QStringLiteral("SELECT x.signed || '|' || x.anamnesis")
                                                        + annaInArchive.arg(QStringLiteral("report"))),
             QStringLiteral("1|") + note);
    QCOMPARE(cipherValue(QStringLiteral("Clinic"), QStringLiteral("SELECT count(*) FROM cases;")), QStringLiteral("2"));
    QCOMPARE(cipherValue(QStringLiteral("Ward"), QStringLiteral("SELECT idNumber FROM cases;")), QStringLiteral("24680"));
    // The copy opens two other databases, but it must not change which one the program treats as
    // current, nor which patient is open.
    QCOMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString(), QStringLiteral("Ward"));
    QCOMPARE(module()->dataViewer()->getIdNumber(), QStringLiteral("24680"));
    QVERIFY2(road->clickButton(QStringLiteral("OK"), manager), road->why());
    QVERIFY2(road->triggerMenu(QStringLiteral("Database/Close Database")), road->why());
    QVERIFY2(openPatientManager(), road->why());
    QCOMPARE(window()->patientManager()->findChild<QComboBox *>(QStringLiteral("databaseComboBox"))->currentText(),
             QStringLiteral("Ward"));

    // Back to the first database and Anna, the last current before the restart.
    road->leaveOpenNext(QStringLiteral("Patient Manager"));
    QVERIFY2(road->chooseComboEntry(QStringLiteral("Clinic"), window()->patientManager()->findChild<QComboBox *>(
                                                                  QStringLiteral("databaseComboBox"))),
             road->why());
    QVERIFY2(road->answersUsed(), road->why());
    QTRY_COMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString(),
                 QStringLiteral("Clinic"));
    QVERIFY2(openPatient(QStringLiteral("12345")), road->why());

    // After a restart: the same database, the patient, and R4 B's counts.
    QVERIFY2(road->restart(), road->why());
    QVERIFY2(road->waitForMenuEntry(QStringLiteral("Database/Capillary Module")), road->why());
    // Only the Patient Manager is expected this time: the databases are known now, so the module
    // has no reason to ask for a first one.
    road->leaveOpenNext(QStringLiteral("Patient Manager"));
    QVERIFY2(road->triggerMenu(QStringLiteral("Database/Capillary Module")), road->why());
    QTRY_VERIFY(window()->patientManager() && window()->patientManager()->isVisible());
    QCOMPARE(window()->patientManager()->findChild<QComboBox *>(QStringLiteral("databaseComboBox"))->currentText(),
             QStringLiteral("Clinic"));
    road->screenshot(QStringLiteral("after-restart"));
    QVERIFY2(road->clickTableCell(QStringLiteral("12345")), road->why());
    QVERIFY2(road->clickButton(QStringLiteral("Open Patient")), road->why());
    QTRY_COMPARE(module()->dataViewer()->getIdNumber(), QStringLiteral("12345"));
    QTRY_COMPARE(module()->patternTable()->findChild<QLineEdit *>(QStringLiteral("R4B1"))->text(), QStringLiteral("12"));
    QVERIFY(module()->isExaminationSigned());
    road->screenshot(QStringLiteral("patient-again"));
    QVERIFY2(road->quit(), road->why());
}

// Needs the module to have been started. On false, road->why() is what the callers report.
bool RoadCapillaroscopyTest::openPatientManager()
{
    // Returning early matters: an answer registered for a window that does not open again would
    // stay unused and make a later answersUsed fail.
    if (window()->patientManager() && window()->patientManager()->isVisible())
        return true;
    road->leaveOpenNext(QStringLiteral("Patient Manager"));
    if (!road->triggerMenu(QStringLiteral("Database/Patient Manager")))
        return false;
    return QTest::qWaitFor([this] { return window()->patientManager()->isVisible(); }, 10000) && road->answersUsed();
}

// The fields follow the reading order of the dialog: first name, last name, number, then the three
// parts of the date. The Patient Manager must be showing, because its New Patient button is
// clicked.
bool RoadCapillaroscopyTest::addPatient(const QStringList &fields)
{
    road->onNextDialog(QStringLiteral("Add Patient"), fillAndConfirm(fields));
    if (!road->clickButton(QStringLiteral("New Patient"), window()->patientManager()) || !road->answersUsed())
        return false;
    // The new patient counts as added once the module shows the number, which is the field at
    // index 2, for instance "67890" for Carl.
    return QTest::qWaitFor([this, fields] {
        return module()->dataViewer()->getIdNumber() == fields.at(2) && module()->isVisible();
    }, 10000);
}

// The steps are chained, so the first that fails stops the rest and the patient stays unopened. If
// the patient is already open, the final wait succeeds at once.
bool RoadCapillaroscopyTest::openPatient(const QString &id)
{
    if (!openPatientManager() || !road->clickTableCell(id) || !road->clickButton(QStringLiteral("Open Patient")))
        return false;
    return QTest::qWaitFor([this, id] { return module()->dataViewer()->getIdNumber() == id; }, 10000);
}

// Reads the strip anew at each call, which lets the QTRY macros repeat the call until a new
// picture's name turns up.
QStringList RoadCapillaroscopyTest::stripNames() const
{
    QStringList names;
    const QListWidget *strip = module()->sidePanel()->picturesWidget;
    for (int i = 0; i < strip->count(); ++i)
        names << strip->item(i)->text();
    return names;
}

// The rows of statement, one line each, read from the file as the program reads it: its own
// encrypted connection with the stored key, read-only, opened after the step and closed again.
QString RoadCapillaroscopyTest::cipherValue(const QString &database, const QString &statement) const
{
    // Any name other than Archive and Ward is looked for in the Clinic folder, so a further
    // database kept elsewhere needs a branch of its own here.
    const QString folder = database == QLatin1String("Archive") ? archiveFolder
                         : database == QLatin1String("Ward")    ? wardFolder
                                                                : databaseFolder;
    TransferConnection connection(QStringLiteral("road check"), folder + database + QStringLiteral(".dbb2"), database,
                                  TransferConnection::ReadOnly);
    // Failures come back as text in angle brackets, since this function returns a string and
    // cannot end the test. The caller's QCOMPARE then fails and prints the reason.
    if (!connection.isOpen())
        return QStringLiteral("<not open: %1>").arg(connection.errorText());
    QStringList rows;
    {
        // The inner block ends the query before the connection is closed, because Qt expects no
        // query to be left on a connection that is removed.
        QSqlQuery query(connection.database());
        if (!query.exec(statement))
            return QStringLiteral("<failed: %1>").arg(statement);
        // Only the first column is read. No rows at all and a single NULL both give an empty
        // string.
        while (query.next())
            rows << query.value(0).toString();
    }
    // The separator stands only between rows, so a single value compares directly, as "2" does for
    // a count.
    return rows.join(QLatin1Char('\n'));
}

// Creates the application object the widgets need and runs the slots. The .moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(RoadCapillaroscopyTest)
#include "tst_roadcapillaroscopy.moc"
