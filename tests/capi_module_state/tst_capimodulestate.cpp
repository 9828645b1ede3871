// Which database, patient, examination, finger and nailfold position is current after each
// step a user takes through the capillaroscopy module, as every window shows it: the
// settings the next start reads, the Patient Manager, the examination's side panel, the
// finger selector and the examination controller. The real window, built as the program
// builds it, over two real encrypted databases in a temporary home, driven through its
// menus, buttons and lists.
#include "DatabaseTestSupport.h"
#include "MainStore.h"
#include "RoadDriver.h"
#include "TestSupport.h"

#include "App/DEZFingerWidgets.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DatabaseBackup.h"
#include "Capillaroscopy/Database/ManageDEZDatabases.h"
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
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace DatabaseTest;

namespace {

// Scenarios are lists of text steps: stateAfterEachStep() hands them one by one to run(), which
// splits a step into a verb and its argument, carries it out through RoadDriver and returns false
// when the expected effect does not come. Then shown() gathers five strings from the open windows,
// and agreed() turns differing views of one value into a text that no expected row contains.
// init() lays out the database folder and the database list again before every row, so a row can
// delete or move patients freely. cipherValue() reads the database files directly, so a step can
// check what was stored as well as what is displayed.
const QString firstDate = QStringLiteral("16-12-2026      10.00");
const QString secondDate = QStringLiteral("16-12-2026      11.00");
const QString otherDate = QStringLiteral("16-12-2026      12.00");
// The name carries finger and position, R5-B. The picture step picks this exact text in the
// picture strip, and its row expects the position to go from A to B while the finger stays R5.
const QString pictureB = QStringLiteral("AB R5-B 16-12-2026 10.05.00.jpg");

using TestSupport::mainStore;

// What one window shows, or "a!=b" when two windows that show it disagree.
QString agreed(const QStringList &views)
{
    // Equal views collapse into one, in the order given: {R5, R5} gives "R5", {R5, R4} gives
    // "R5!=R4". An empty view counts too, so {"", R5} gives "!=R5" and a window that shows nothing
    // is noticed.
    QStringList distinct;
    for (const QString &view : views) {
        if (!distinct.contains(view))
            distinct << view;
    }
    return distinct.join(QStringLiteral("!="));
}

} // namespace

// Qt Test runs the private slots as tests and calls init() and cleanup() around every data row,
// not once per function. The helpers stand under plain private so that they are not taken for
// tests.
class CapiModuleStateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stateAfterEachStep_data();
    void stateAfterEachStep();
    void closingWithAPatientOpen();

private:
    // Steps build on one another, so their order in a row matters: dbm-right, move and copy need
    // the Database Manager that dbm opened, and picture, note and sign use the examination module
    // without checking that it exists.
    bool run(RoadDriver &road, const QString &step);
    bool showPatientManager(RoadDriver &road);
    // database | patient | examination | finger | position, as the windows show them.
    QStringList shown(RoadDriver &road) const;
    // Gives the query's output as trimmed text, so callers compare with strings such as "1" and
    // not with numbers.
    QString cipherValue(const QString &database, const QString &statement) const;
    // Null when the module or its Database Manager does not exist; otherwise the child widget with
    // that object name, to which a click or choice is then confined.
    static QWidget *databaseManagerPart(MainWindowCameraControls *window, const QString &name);

    // Ends in a slash, because file names are appended to it without one: databaseFolder + "First"
    // + ".dbb2".
    QString databaseFolder;
};

void CapiModuleStateTest::initTestCase()
{
    // Done once, ahead of every init(), because init() already creates and fills encrypted
    // databases and needs both the driver and the key for that.
    registerSqlCipherDriver();
    useKey(testKey());
}

// Two databases: "First" with Anna Berg (12345) and Carl Dahl (67890), "Second" with Eva
// Falk (24680); one examination each.
void CapiModuleStateTest::init()
{
    // Removing the folder first also clears what a run that was broken off before cleanup() has
    // left behind.
    databaseFolder = QDir::home().filePath(QStringLiteral("databases/"));
    QDir(databaseFolder).removeRecursively();
    QVERIFY(QDir().mkpath(databaseFolder));
    // The clock is set before the examination is made because the examination is named after that
    // time: 16 December 2026, 12:00 becomes otherDate. An empty name from addExamination() means
    // that it failed.
    const auto addPatient = [](TestDatabase &t, const QStringList &patient, const QDateTime &when) {
        const int id = t.database->addCase(patient);
        t.setClock(when);
        return !t.database->addExamination(id).isEmpty();
    };
    // Second is prepared before First, so First is the database that useDatabase() names last; the
    // rows that merely start the module expect First.
    useDatabase(databaseFolder, QStringLiteral("Second"));
    {
        // The inner scope destroys this TestDatabase before useDatabase() turns to the other one.
        std::unique_ptr<TestDatabase> t = openTestDatabase();
        QVERIFY(t);
        QVERIFY(addPatient(*t, {"Eva", "Falk", "24680", "03-03-1970"}, QDateTime(QDate(2026, 12, 16), QTime(12, 0))));
    }
    useDatabase(databaseFolder, QStringLiteral("First"));
    {
        std::unique_ptr<TestDatabase> t = openTestDatabase();
        QVERIFY(t);
        // Anna does not go through addPatient() because her case id is needed again below, to
        // store the picture under her examination.
        const int anna = t->database->addCase({"Anna", "Berg", "12345", "02-07-1961"});
        t->setClock(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        // Ties the constant to the real naming: if the date format changed, init() would fail here
        // instead of every row failing later with a puzzling difference.
        QCOMPARE(t->database->addExamination(anna), firstDate);
        // A picture of R5 at position B in Anna Berg's examination.
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        // writeFileToDatabase() takes a path, so the picture has to exist on disk for a moment.
        // The file is removed again before the program starts, which leaves the database as the
        // place to get it from.
        const QString file = databaseFolder + pictureB;
        QVERIFY(picture.save(file, "JPG"));
        QVERIFY(t->database->writeFileToDatabase(anna, {pictureB, firstDate, QStringLiteral("R5")}, file));
        QFile::remove(file);
        QVERIFY(addPatient(*t, {"Carl", "Dahl", "67890", "11-11-1955"}, QDateTime(QDate(2026, 12, 16), QTime(11, 0))));
    }
    auto s = mainStore();
    // The count and the numbered entries belong together: a count of 2 goes with DatabaseList/0
    // and DatabaseList/1.
    s->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), 2);
    s->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/0"), QStringLiteral("First"));
    s->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/1"), QStringLiteral("Second"));
    s->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/Second"), databaseFolder);
    // Backed up today: the module start offers no copy.
    for (const QString &name : {QStringLiteral("First"), QStringLiteral("Second")})
        s->setValue(QStringLiteral("database/") + name, DatabaseBackup::dayNumber(DatabaseBackup::today()));
}

void CapiModuleStateTest::cleanup()
{
    // Takes away the databases a row made itself as well, such as Third.dbb2 from dbm-create.
    QDir(databaseFolder).removeRecursively();
}

void CapiModuleStateTest::stateAfterEachStep_data()
{
    QTest::addColumn<QStringList>("steps");
    // database | patient | examination | finger | position
    QTest::addColumn<QStringList>("expected");

    // The four values behind the database name when no patient is open; shown() returns empty
    // strings for them in that case.
    const QStringList none{QString(), QString(), QString(), QString()};
    // Opening a patient is expected to land on finger R5, position A, whatever was chosen before.
    // In the "switch patient" row Anna is left on R4, and Carl must still come up on R5.
    const QStringList anna{QStringLiteral("Anna Berg"), firstDate, QStringLiteral("R5"), QStringLiteral("A")};
    const QStringList carl{QStringLiteral("Carl Dahl"), secondDate, QStringLiteral("R5"), QStringLiteral("A")};
    // Puts the database name in front: in("First", anna) is First, Anna Berg, firstDate, R5, A,
    // the same five places in which shown() answers.
    const auto in = [](const QString &database, const QStringList &rest) { return QStringList{database} + rest; };

    QTest::newRow("Capillary Module") << QStringList{"start"} << in("First", none);
    QTest::newRow("a first run asks for the first database")
        << QStringList{"first-run", "start named Clinic"} << in("Clinic", none);
    QTest::newRow("Patient Manager entry starts the module")
        << QStringList{"menu Database/Open Patient Manager"} << in("First", none);
    QTest::newRow("open a patient") << QStringList{"start", "open 12345"} << in("First", anna);
    QTest::newRow("finger and position")
        << QStringList{"start", "open 12345", "button Finger R4", "button Zaruzave Position B"}
        << in("First", {QStringLiteral("Anna Berg"), firstDate, QStringLiteral("R4"), QStringLiteral("B")});
    QTest::newRow("a picture of another position")
        << QStringList{"start", "open 12345", "picture " + pictureB}
        << in("First", {QStringLiteral("Anna Berg"), firstDate, QStringLiteral("R5"), QStringLiteral("B")});
    QTest::newRow("switch patient")
        << QStringList{"start", "open 12345", "button Finger R4", "open 67890"} << in("First", carl);
    // Checks the note texts as well as the patient's name: empty for Carl, back again for Anna.
    // The note step returns after the text has reached the database, so the switch does not race
    // the delayed save.
    QTest::newRow("notes stay with their patient")
        << QStringList{"start", "open 12345", "note Dilated loops on R4", "open 67890", "notes-empty", "open 12345",
                       "notes Dilated loops on R4"}
        << in("First", anna);
    QTest::newRow("close the patient") << QStringList{"start", "open 12345", "menu Database/Close Database"}
                                       << in("First", none);
    QTest::newRow("close and open another")
        << QStringList{"start", "open 12345", "menu Database/Close Database", "open 67890"} << in("First", carl);
    // A restart does not reopen the patient: after the second start the database is back, but the
    // other four values are empty.
    QTest::newRow("restart") << QStringList{"start", "open 12345", "open 67890", "restart", "start"}
                             << in("First", none);
    QTest::newRow("switch database") << QStringList{"start", "database Second"} << in("Second", none);
    QTest::newRow("switch database and open")
        << QStringList{"start", "database Second", "open 24680"}
        << in("Second", {QStringLiteral("Eva Falk"), otherDate, QStringLiteral("R5"), QStringLiteral("A")});
    // Unlike the open patient, the chosen database outlasts the restart, so Second must come up
    // without being chosen again.
    QTest::newRow("switch database and restart")
        << QStringList{"start", "database Second", "restart", "start"} << in("Second", none);
    // The word "refused" makes the step wait for the program's refusal box instead of the
    // confirmation question.
    QTest::newRow("delete the open patient: refused")
        << QStringList{"start", "open 12345", "delete 12345 refused"} << in("First", anna);
    QTest::newRow("delete another patient")
        << QStringList{"start", "open 12345", "delete 67890", "gone 67890"} << in("First", anna);
    QTest::newRow("sign") << QStringList{"start", "open 12345", "sign"} << in("First", anna);
    // The Database Manager between the two databases while Anna Berg is open.
    const QStringList manager{"start", "open 12345", "dbm", "dbm-right Second"};
    QTest::newRow("move the open patient: refused")
        << manager + QStringList{"move 12345 refused", "in First 12345", "not-in Second 12345"} << in("First", anna);
    // After a copy the patient is in both files, while the move row below expects 67890 to be
    // missing from First. Anna stays open throughout.
    QTest::newRow("copy another patient")
        << manager + QStringList{"copy 67890", "in First 67890", "in Second 67890", "dbm-close"} << in("First", anna);
    QTest::newRow("move another patient")
        << manager + QStringList{"move 67890", "not-in First 67890", "in Second 67890"} << in("First", anna);
    // A database made in the Database Manager is offered by the Patient Manager at once.
    QTest::newRow("a database made in the Database Manager")
        << QStringList{"dbm", "dbm-create Third", "dbm-close", "database Third"} << in("Third", none);
    // There is no start step, so dbm itself has to bring the module up. Although the manager then
    // works on two databases, the windows must still show First with no patient.
    QTest::newRow("Database Manager entry starts the module")
        << QStringList{"dbm", "dbm-right Second", "move 67890", "in Second 67890"} << in("First", none);
}

void CapiModuleStateTest::stateAfterEachStep()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Every run of other characters becomes a single underscore, so "delete the open patient:
    // refused" turns into "delete_the_open_patient_refused".
    tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    RoadDriver road(QStringLiteral("capi_module_state_") + tag);
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForMenuEntry(QStringLiteral("Database/Capillary Module")), road.why());
    for (const QString &step : steps) {
        // The message names the step as well as the driver's reason, because one row runs up to
        // seven steps and its tag does not tell which one failed.
        QVERIFY2(run(road, step), qPrintable(step + QStringLiteral(": ") + QString::fromUtf8(road.why())));
        // Works on a copy, since step is const and still needed as it was. Slashes become hyphens
        // and spaces underscores: "menu Database/Close Database" is stored as
        // "menu_Database-Close_Database".
        road.screenshot(QString(step).replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('_')));
    }
    QCOMPARE(shown(road), expected);
    // The database the windows show is the one the next start opens.
    QCOMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString(), expected.at(0));
    // Quitting belongs to every row, and it comes last because shown() needs the windows to be
    // alive.
    QVERIFY2(road.quit(), road.why());
}

// Leaving the program with a patient open: from the close request (the close question, when
// the window asks it, is answered at once) until the window is gone with everything it owns.
void CapiModuleStateTest::closingWithAPatientOpen()
{
    RoadDriver road(QStringLiteral("capi_module_state_closing"));
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForMenuEntry(QStringLiteral("Database/Capillary Module")), road.why());
    for (const QString &step : {QStringLiteral("start"), QStringLiteral("open 12345")})
        QVERIFY2(run(road, step), qPrintable(step + QStringLiteral(": ") + QString::fromUtf8(road.why())));
    // The clock starts once live video is up, so the measured time covers a close from full
    // operation and not the wait for the camera view.
    QVERIFY2(road.waitForLiveVideo(), road.why());
    QElapsedTimer closing;
    closing.start();
    QVERIFY2(road.quit(), road.why());
    // Read straight after quit() returns, so neither the log line nor the checks below count. The
    // limit is one second times the sanitizer factor; a factor of 3 would allow 3000 ms.
    const qint64 took = closing.elapsed();
    qInfo("Closing with a patient open took %lld ms", took);
    QVERIFY2(took < 1000 * TestSupport::sanitizerSlowdown(), qPrintable(QStringLiteral("%1 ms").arg(took)));
    // Read from the file after the program has quit: Anna and Carl make two, so closing with a
    // patient open has lost neither of them.
    QCOMPARE(cipherValue(QStringLiteral("First"), QStringLiteral("SELECT count(*) FROM cases;")), QStringLiteral("2"));
}

bool CapiModuleStateTest::showPatientManager(RoadDriver &road)
{
    DEZCaseGUI *patients = road.window()->patientManager();
    if (patients && patients->isVisible())
        return true;
    // Announced before the menu entry is triggered, so that the driver already knows what to do
    // with the window when it appears. A manager that is already visible returned above and needs
    // no announcement.
    road.leaveOpenNext(QStringLiteral("Patient Manager"));
    // The entry has another name once the module runs, so the path depends on whether
    // examinationModule() exists at this moment.
    const QString entry = road.window()->examinationModule() ? QStringLiteral("Database/Patient Manager")
                                                            : QStringLiteral("Database/Open Patient Manager");
    if (!road.triggerMenu(entry))
        return false;
    // Asks the main window for the manager again on every poll, because triggering the entry may
    // be what creates it; a pointer taken earlier could still be null.
    return QTest::qWaitFor([&road] {
        return road.window()->patientManager() && road.window()->patientManager()->isVisible();
    }, 10000) && road.answersUsed();
}

bool CapiModuleStateTest::run(RoadDriver &road, const QString &step)
{
    // Only the first space separates, so an argument may contain spaces itself: "note Dilated
    // loops on R4" gives the verb "note" and "Dilated loops on R4". A bare step such as "sign"
    // leaves the argument empty.
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    const QString what = step.section(QLatin1Char(' '), 1);
    // Fetched anew for each step and not kept in the test, because a restart step may put another
    // window in its place.
    MainWindowCameraControls *window = road.window();
    if (verb == QLatin1String("first-run")) {
        // No database known: as before the module's first start.
        auto s = mainStore();
        // allKeys() returns a list of its own, so keys can be removed from the store while this
        // loop goes through it.
        for (const QString &key : s->allKeys()) {
            if (key.startsWith(QLatin1String("CapillaroscopyDatabases/")))
                s->remove(key);
        }
        // The new database needs no backup reminder today.
        s->setValue(QStringLiteral("database/Clinic"), DatabaseBackup::dayNumber(DatabaseBackup::today()));
        return true;
    }
    if (verb == QLatin1String("start")) {
        // "start named Clinic" arrives here as "named Clinic", and everything after the first
        // space is the name to type. A plain "start" expects no such question and registers
        // nothing.
        if (what.startsWith(QLatin1String("named "))) {
            const QString name = what.section(QLatin1Char(' '), 1);
            // The name is captured by value, because the handler runs later, when the menu entry
            // is triggered and this block has been left.
            road.onNextDialog(QStringLiteral("Create Database"), [name](QWidget *dialog) {
                auto *edit = dialog->findChild<QLineEdit *>();
                if (edit) {
                    QTest::mouseClick(edit, Qt::LeftButton);
                    QTest::keyClicks(edit, name);
                }
                for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
                    if (RoadDriver::visibleText(button->text()) == QLatin1String("OK"))
                        QTest::mouseClick(button, Qt::LeftButton);
                }
            });
        }
        road.leaveOpenNext(QStringLiteral("Patient Manager"));
        if (!road.triggerMenu(QStringLiteral("Database/Capillary Module")))
            return false;
        if (!QTest::qWaitFor([window] { return window->patientManager() && window->patientManager()->isVisible(); },
                             10000))
            return false;
        // The module runs once: its entry is disabled now.
        return road.answersUsed() && road.menuEntry(QStringLiteral("Database/Capillary Module"))
               && !road.menuEntry(QStringLiteral("Database/Capillary Module"))->isEnabled();
    }
    if (verb == QLatin1String("menu")) {
        // Announced for every menu step, although an entry need not open the Patient Manager. That
        // is why the leftovers are dropped with forgetAnswers() and not demanded with
        // answersUsed().
        road.leaveOpenNext(QStringLiteral("Patient Manager"));
        const bool done = road.triggerMenu(what);
        road.forgetAnswers();
        return done;
    }
    if (verb == QLatin1String("button"))
        return road.clickButton(what);
    if (verb == QLatin1String("picture")) {
        QListWidget *strip = window->examinationModule()->sidePanel()->picturesWidget;
        // Polled for up to 30 seconds and not read once, since the strip may still be filling when
        // the open step has already returned.
        if (!QTest::qWaitFor([strip, what] { return !strip->findItems(what, Qt::MatchExactly).isEmpty(); }, 30000))
            return false;
        // The stored picture carries no calibration: the program says so.
        road.answerNext(QStringLiteral("The image is not calibrated."), QStringLiteral("OK"));
        const bool clicked = road.clickListItem(what, strip->parentWidget());
        // Drops the prepared answer if the box did not use it; otherwise it could be applied to a
        // box of a later step.
        road.forgetAnswers();
        return clicked;
    }
    if (verb == QLatin1String("open")) {
        if (!showPatientManager(road) || !road.clickTableCell(what) || !road.clickButton(QStringLiteral("Open Patient")))
            return false;
        // Both conditions are needed. After "open 12345", a following "open 67890" finds a module
        // already running, and only the id number shows that the new patient has arrived; the
        // hidden manager shows that the window has finished its part.
        return QTest::qWaitFor([window, what] {
            DEZManipulator *module = window->examinationModule();
            return module && module->dataViewer()->getIdNumber() == what && !window->patientManager()->isVisible();
        }, 10000);
    }
    if (verb == QLatin1String("database")) {
        if (!showPatientManager(road))
            return false;
        // The module is rebuilt on the chosen database; its new Patient Manager shows.
        road.leaveOpenNext(QStringLiteral("Patient Manager"));
        // A visible manager is no proof of the switch, because the old one is visible already. The
        // wait therefore asks for a different pointer, and from there on the old one is just
        // compared and not used, as its window may be gone.
        DEZCaseGUI *before = window->patientManager();
        if (!road.chooseComboEntry(what, before))
            return false;
        return QTest::qWaitFor([window, before] {
            return window->patientManager() && window->patientManager() != before
                   && window->patientManager()->isVisible();
        }, 10000) && road.answersUsed();
    }
    if (verb == QLatin1String("restart"))
        return road.restart() && road.waitForMenuEntry(QStringLiteral("Database/Capillary Module"));
    if (verb == QLatin1String("delete")) {
        // "delete 12345 refused" gives refused = true and the id 12345; without the last word the
        // id is the whole argument.
        const bool refused = what.endsWith(QLatin1String(" refused"));
        const QString id = what.section(QLatin1Char(' '), 0, 0);
        if (!showPatientManager(road) || !road.clickTableCell(id))
            return false;
        if (refused)
            road.answerNext(QStringLiteral("Cannot delete a case that is open!"), QStringLiteral("OK"));
        else
            road.answerNext(QStringLiteral("Are you sure to delete selected patient information permanently"),
                            QStringLiteral("OK"));
        if (!road.clickButton(QStringLiteral("Delete Patient")) || !road.answersUsed())
            return false;
        // The patient manager is left as the user leaves it.
        window->patientManager()->hide();
        return true;
    }
    if (verb == QLatin1String("dbm")) {
        road.leaveOpenNext(QStringLiteral("Database Manager"));
        if (!road.triggerMenu(QStringLiteral("Database/Database Manager")))
            return false;
        // The module is looked up inside the poll and may be null at first, since this step can be
        // the one that starts it.
        return QTest::qWaitFor([window] {
            DEZManipulator *module = window->examinationModule();
            return module && module->databaseManager() && module->databaseManager()->isVisible();
        }, 10000) && road.answersUsed();
    }
    if (verb == QLatin1String("dbm-close")) {
        // A QPointer becomes null when its object is deleted, so the wait below ends when the
        // manager is destroyed and not merely hidden.
        QPointer<QWidget> manager = window->examinationModule()->databaseManager();
        if (!manager || !road.clickButton(QStringLiteral("OK"), manager))
            return false;
        return QTest::qWaitFor([&manager] { return !manager; }, 10000);
    }
    if (verb == QLatin1String("dbm-create")) {
        QWidget *manager = window->examinationModule()->databaseManager();
        // Both answers, the folder and the name, are lined up before the button is clicked,
        // because the dialogs come up as a result of that click.
        road.answerFileDialog(databaseFolder);
        road.onNextDialog(QStringLiteral("Create Database"), [what](QWidget *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>();
            if (edit) {
                QTest::mouseClick(edit, Qt::LeftButton);
                QTest::keyClicks(edit, what);
            }
            for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
                if (RoadDriver::visibleText(button->text()) == QLatin1String("OK"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        // No backup reminder for it today.
        mainStore()->setValue(QStringLiteral("database/") + what, DatabaseBackup::dayNumber(DatabaseBackup::today()));
        // The file on disk counts as the result: for Third it must be Third.dbb2 in the test
        // folder, which is where cleanup() will remove it.
        return road.clickButton(QStringLiteral("Create Database"), manager) && road.answersUsed()
               && QFileInfo::exists(databaseFolder + what + QStringLiteral(".dbb2"));
    }
    if (verb == QLatin1String("dbm-right"))
        return road.chooseComboEntry(what, databaseManagerPart(window, QStringLiteral("database2")));
    // Clicks the patient in the left table and sends it to the database chosen on the right, so a
    // dbm-right step has to come first.
    if (verb == QLatin1String("move") || verb == QLatin1String("copy")) {
        const bool refused = what.endsWith(QLatin1String(" refused"));
        const QString id = what.section(QLatin1Char(' '), 0, 0);
        QWidget *manager = window->examinationModule()->databaseManager();
        if (!road.clickTableCell(id, databaseManagerPart(window, QStringLiteral("tableView1"))))
            return false;
        // Three cases: an open patient brings the refusal, a move asks before it deletes from the
        // source, and a copy of another patient prepares no answer because no question is
        // expected.
        if (refused)
            road.answerNext(QStringLiteral("Cannot copy/move open cases!"), QStringLiteral("OK"));
        else if (verb == QLatin1String("move"))
            road.answerNext(QStringLiteral("Are you sure you want to delete the listed patients"), QStringLiteral("Yes"));
        const QString button = verb == QLatin1String("move") ? QStringLiteral("Move ->") : QStringLiteral("Copy ->");
        road.screenshot(QStringLiteral("database-manager"), manager);
        return road.clickButton(button, manager) && road.answersUsed();
    }
    // The database comes first and then the id: "in Second 67890". Exactly one row is required for
    // "in", so a patient copied twice would count 2 and fail.
    if (verb == QLatin1String("in") || verb == QLatin1String("not-in")) {
        const QString count = cipherValue(what.section(QLatin1Char(' '), 0, 0),
                                          QStringLiteral("SELECT count(*) FROM cases WHERE idNumber = '%1';")
                                              .arg(what.section(QLatin1Char(' '), 1)));
        return count == (verb == QLatin1String("in") ? QLatin1String("1") : QLatin1String("0"));
    }
    // Looks in First whatever database is current, so it suits rows that delete from First.
    if (verb == QLatin1String("gone")) {
        return cipherValue(QStringLiteral("First"),
                           QStringLiteral("SELECT count(*) FROM cases WHERE idNumber = '%1';").arg(what))
               == QLatin1String("0");
    }
    if (verb == QLatin1String("note")) {
        // The first field is the anamnesis, which is why the query below searches the anamnesis
        // column for the typed text.
        DEZNotes *notes = window->examinationModule()->notesPanel();
        const QList<TextEditNotes *> fields = notes->findChildren<TextEditNotes *>();
        if (fields.isEmpty() || !fields.first()->isVisible())
            return false;
        // A text edit receives mouse clicks in its viewport, so the click goes there to place the
        // cursor before anything is typed.
        QTest::mouseClick(fields.first()->viewport(), Qt::LeftButton);
        if (!road.typeText(what))
            return false;
        // Saved once the typing stops.
        return QTest::qWaitFor([this, what] {
            return cipherValue(QStringLiteral("First"), QStringLiteral("SELECT count(*) FROM report WHERE "
                                                                       "examinationDate = '%1' AND anamnesis = '%2';")
                                                            .arg(firstDate, what))
                   == QLatin1String("1");
        }, 10000);
    }
    // Gathers the texts of filled fields and compares the whole list: "notes" wants exactly one
    // filled field with this text, "notes-empty" wants none. A note that turned up in a second
    // field would fail as well.
    if (verb == QLatin1String("notes-empty") || verb == QLatin1String("notes")) {
        QStringList texts;
        for (const TextEditNotes *field : window->examinationModule()->notesPanel()->findChildren<TextEditNotes *>()) {
            if (!field->toPlainText().isEmpty())
                texts << field->toPlainText();
        }
        return texts == (verb == QLatin1String("notes") ? QStringList{what} : QStringList());
    }
    if (verb == QLatin1String("sign")) {
        DEZNotes *notes = window->examinationModule()->notesPanel();
        // The panel may be hidden behind another one, and a hidden Sign button cannot be clicked
        // the way a user does it.
        if (!notes->isVisible() && !road.clickButton(QStringLiteral("NOTES")))
            return false;
        road.answerNext(QStringLiteral("Are you sure to sign and lock the examination?"), QStringLiteral("OK"));
        if (!road.clickButton(QStringLiteral("Sign"), notes) || !road.answersUsed())
            return false;
        // Every window that edits the examination is read-only now.
        DEZManipulator *module = window->examinationModule();
        // Starts from the module's own answer, and each field or cell can only turn it to false,
        // so one editable place is enough to fail the step. The stored flag is read last, for
        // Anna's examination at firstDate.
        bool locked = module->isExaminationSigned();
        for (const TextEditNotes *field : notes->findChildren<TextEditNotes *>())
            locked = locked && !field->isEnabled();
        for (const QLineEdit *cell : module->patternTable()->findChildren<QLineEdit *>())
            locked = locked && cell->isReadOnly();
        return locked && cipherValue(QStringLiteral("First"),
                                     QStringLiteral("SELECT signed FROM report WHERE examinationDate = '%1';")
                                         .arg(firstDate))
                             == QLatin1String("1");
    }
    // Reached by a verb that no branch knows, so a misspelt step fails its row and is not skipped.
    return false;
}

QStringList CapiModuleStateTest::shown(RoadDriver &road) const
{
    MainWindowCameraControls *window = road.window();
    DEZCaseGUI *patients = window->patientManager();
    DEZManipulator *module = window->examinationModule();
    const auto *databaseList = patients ? patients->findChild<QComboBox *>(QStringLiteral("databaseComboBox")) : nullptr;
    // Compares the list in the Patient Manager with the database object in use. A missing one
    // leaves its placeholder, for example "(no Patient Manager)!=First", which fails the
    // comparison with a readable reason.
    const QString database = agreed({databaseList ? databaseList->currentText() : QStringLiteral("(no Patient Manager)"),
                                     window->capillaroscopyDatabase() ? window->capillaroscopyDatabase()->currentDatabaseName()
                                                                      : QStringLiteral("(no database)")});
    // A negative case id means that no patient is open. The check also keeps the code below from
    // reading panels of a module that is absent or hidden.
    if (!module || module->getCurrentCaseId() < 0 || !module->isVisible())
        return {database, QString(), QString(), QString(), QString()};

    NVCGUI *panel = module->sidePanel();
    DEZFingerWidgets *fingers = window->examinationFingerBox();
    // Stays empty when no button is checked, so agreed() reports "!=R5" if the examination data
    // still say R5.
    QString checkedFinger;
    for (const DEZFingerWidgets::Finger &finger : fingers->fingers) {
        if (finger.fingerButton->isChecked())
            checkedFinger = finger.name;
    }
    // The position is the button's object name, and this is what gets compared with the side
    // panel's currentPosition.
    QString checkedPosition;
    for (const QToolButton *button : fingers->positionButtons) {
        if (button->isChecked())
            checkedPosition = button->objectName();
    }
    // Null when no row is current; that counts as an empty text below and so differs from an
    // examination named by the data viewer.
    const QListWidgetItem *examinationRow = panel->examinationsList->currentItem();
    DEZDataViewer *data = module->dataViewer();
    return {database, agreed({panel->nameLabel->text(), data->getFirstName() + QLatin1Char(' ') + data->getLastName()}),
            agreed({examinationRow ? examinationRow->text() : QString(), data->getCurrentExamination()}),
            agreed({checkedFinger, data->getCurrentFinger()}), agreed({checkedPosition, panel->currentPosition})};
}

QWidget *CapiModuleStateTest::databaseManagerPart(MainWindowCameraControls *window, const QString &name)
{
    DEZManipulator *module = window->examinationModule();
    QWidget *manager = module ? module->databaseManager() : nullptr;
    return manager ? manager->findChild<QWidget *>(name) : nullptr;
}

QString CapiModuleStateTest::cipherValue(const QString &database, const QString &statement) const
{
    return QString::fromUtf8(cipherQuery(databaseFolder + database + QStringLiteral(".dbb2"), statement)).trimmed();
}

QTEST_MAIN(CapiModuleStateTest)
#include "tst_capimodulestate.moc"
