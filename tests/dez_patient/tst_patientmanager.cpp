// The Patient Manager driven as a user drives it: search, header sorting, the boxes
// without a selection, opening, and creating, editing and deleting patients, with the
// main window's delete check played by a harness.
#include "DatabaseTestSupport.h"
#include "ModalAnswers.h"
#include "PatientFixture.h"

#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DEZNewCase.h"
#include "Capillaroscopy/Database/DatabaseKey.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace DatabaseTest;
using namespace PatientFixture;

namespace {

// These texts are compared character by character, the leading space of the delete question
// included.
const char *const couldNotAdd = "Could not add patient. Please check if the id already exists or check if the "
                                "database drive is disconnected!";
const char *const couldNotChange = "Could not change patient. Please check if the id already exists or check if "
                                   "the database drive is disconnected!";
const char *const deleteQuestion = " Are you sure to delete selected patient information permanently ?";

// Counts the searches the dialog asks for and then runs them unchanged. The tests use the count to
// tell a list that was searched again from one that merely looks the same.
class CountingDatabase : public DEZDatabase
{
public:
    QSqlQueryModel *searchModel(const QString &text, const QString &sortColumn, const QString &searchColumn,
                                bool ascending) override
    {
        ++searches;
        return DEZDatabase::searchModel(text, sortColumn, searchColumn, ascending);
    }
    int searches = 0;
};

// Notes the help file and topic, joined by a bar, instead of opening a viewer, and reports success
// to the caller.
class RecordingHelp : public HelpLauncher
{
public:
    bool openTopic(const QString &helpFile, const QString &topic) override
    {
        requests << helpFile + QLatin1Char('|') + topic;
        return true;
    }
    QStringList requests;
};

// Keeps pictures and files after the run; the folder made in init() is gone by then.
QString outputFolder(const QString &name)
{
    const QString root = qEnvironmentVariable("VERIDAN_KEEP_TEST_OUTPUT", QDir::tempPath());
    const QString folder = root + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    return folder;
}

// The text has to match in full, and an ampersand for a shortcut key would count as part of it.
QPushButton *buttonWithText(QWidget *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Types text into a field as a user would: a date field from its first position.
void typeInto(QLineEdit *edit, const QString &text)
{
    // In a masked field typed characters fill the positions from the cursor on, so it starts at
    // Home. In a plain field the old text is selected first, so that typing replaces it instead of
    // adding to it.
    edit->setFocus();
    if (!edit->inputMask().isEmpty())
        QTest::keyClick(edit, Qt::Key_Home);
    else
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

} // namespace

// Sends mouse and key events to a real dialog over a database with six patients. The dialog asks
// for opening and deleting by signals, and build() answers them as the main window would. Results
// are checked twice where it matters: in the list the user sees and in the stored rows.
class PatientManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionSearchesOnce();
    void showingTwiceAddsTheFieldsOnce();
    void typingSearches();
    void searchColumnChangeSearchesAgain();
    void headerClicksSort();
    void boxesWithoutSelection();
    void doubleClickOpens();
    void openCaseIsNotDeleted();
    void newEditAndDeleteThroughTheKeyboard();
    void duplicateIdNumberStoresNothing();
    void failedExaminationStoresNothing();
    void editToAnotherIdNumberChangesNothing();
    void helpOpensTheTopic();

private:
    void build();
    QTableView *table() const { return gui->findChild<QTableView *>(QStringLiteral("tableView")); }
    QPushButton *button(const char *name) const { return gui->findChild<QPushButton *>(QLatin1String(name)); }
    // The connection has the name given to useDatabase(). The false keeps this call from opening
    // it, so it relies on the dialog's database having done so.
    QSqlDatabase connection() const { return QSqlDatabase::database(QStringLiteral("Clinic"), false); }
    QStringList listedLastNames() const { return lastNames(table()->model()); }
    QStringList listedFirstNames() const;
    void selectLastName(const QString &lastname);
    void clickHeader(int section);
    void enterNewPatient(const QStringList &fields, const QString &diagnosis, ModalAnswers &answers,
                         const QString &picture = QString());
    // Counts the stored rows themselves, so a search that narrows the list has no effect on the
    // result.
    int caseCount() { return column(connection(), QStringLiteral("SELECT count(*) FROM cases")).value(0).toInt(); }

    // Destroyed in reverse order: dialog, database, folder. Each depends on the one declared
    // before it.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<CountingDatabase> database;
    std::unique_ptr<DEZCaseGUI> gui;
    // -1 matches no patient, so deletes go through unless a test names an open case.
    int openCaseId = -1;
    int refusedDeletes = 0;
    QList<int> openedCases;
};

void PatientManagerTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
}

void PatientManagerTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    useDatabase(folder->path() + QLatin1Char('/'), QStringLiteral("Clinic"));
    {
        // The settings object is destroyed at the end of the scope, which writes the value out
        // before the dialog is built.
        const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("Hide Warning Message"), true);
    }
    // Comes before build(), so that the dialog finds the field and offers it as a search column.
    showAdditionalField(0, QStringLiteral("Diagnosis"));
    {
        const auto t = openTestDatabase();
        QVERIFY(t);
        QVERIFY(addSixPatients(*t->database));
    }
    // The test object is the same for the whole run, so what the last test left in these members
    // is cleared by hand.
    openCaseId = -1;
    refusedDeletes = 0;
    openedCases.clear();
    build();
}

// The main window's part: it owns database and dialog, opens what the dialog asks for and
// refuses to delete the open case.
void PatientManagerTest::build()
{
    database = std::make_unique<CountingDatabase>();
    database->setNotifier(std::make_unique<RecordingNotifier>());
    // The dialog gets a plain pointer, so the database is made before it and has to outlive it.
    gui = std::make_unique<DEZCaseGUI>(nullptr, database.get());
    connect(gui.get(), &DEZCaseGUI::mainOpenCase, this, [this](int id) { openedCases << id; });
    // Runs inside the click on the delete button. The dialog therefore asks first and deletes only
    // when procedeDeletingCase() is called back; a refusal is merely counted.
    connect(gui.get(), &DEZCaseGUI::deleteACase, this, [this](int id) {
        if (id == openCaseId)
            ++refusedDeletes;
        else
            gui->procedeDeletingCase(id);
    });
}

void PatientManagerTest::cleanup()
{
    // Dialog before database before folder, since each uses the next one.
    gui.reset();
    database.reset();
    folder.reset();
}

// Reads column 1, because column 0 holds the hidden id. The names come in the order of the list,
// so comparing them checks the sorting as well.
QStringList PatientManagerTest::listedFirstNames() const
{
    QStringList names;
    for (int row = 0; row < table()->model()->rowCount(); ++row)
        names << table()->model()->index(row, 1).data().toString();
    return names;
}

void PatientManagerTest::selectLastName(const QString &lastname)
{
    // Looks for the whole name with its exact case, and gives -1 when the search or a delete has
    // taken the patient off the list.
    const int row = listedLastNames().indexOf(lastname);
    QVERIFY(row >= 0);
    // visualRect() is measured in the viewport, so the click goes there and not to the table
    // widget.
    const QRect cell = table()->visualRect(table()->model()->index(row, 2));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // Makes sure that the click reached the row, before a test goes on to edit or delete whatever
    // is selected.
    QCOMPARE(table()->currentIndex().row(), row);
}

void PatientManagerTest::clickHeader(int section)
{
    QHeaderView *header = table()->horizontalHeader();
    // A section starting at 100 and 80 wide is clicked at 140. Near its edges a header takes a
    // press as the start of a resize, not as a click.
    const QPoint middle(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}

void PatientManagerTest::constructionSearchesOnce()
{
    // Filling the search columns and setting the sort arrow while the dialog is built must not
    // start searches of their own.
    QCOMPARE(database->searches, 1);
    // Ascending by first name: the empty name comes first, and Å after the ASCII letters.
    QCOMPARE(listedFirstNames(), (QStringList{"", "Ali", "John", "Liam", "Sue", "Åsa"}));
    QVERIFY(table()->isColumnHidden(0));
    auto *searchColumns = gui->findChild<QComboBox *>(QStringLiteral("comboBox"));
    QCOMPARE(searchColumns->currentText(), QStringLiteral("Surname:"));
    // The button stays hidden until a patient is selected, as the double-click test shows.
    QVERIFY(button("okbutton")->isHidden());
}

void PatientManagerTest::showingTwiceAddsTheFieldsOnce()
{
    auto *searchColumns = gui->findChild<QComboBox *>(QStringLiteral("comboBox"));
    gui->show();
    QVERIFY(QTest::qWaitForWindowExposed(gui.get()));
    gui->hide();
    // Changed while the dialog is hidden: the next show has to pick up the new field without
    // adding Diagnosis a second time.
    showAdditionalField(3, QStringLiteral("Therapy"));
    gui->show();
    QStringList entries;
    for (int i = 0; i < searchColumns->count(); ++i)
        entries << searchColumns->itemText(i);
    QCOMPARE(entries, (QStringList{"Name:", "Surname:", "ID Number:", "Birth Date:", "Diagnosis:", "Therapy:"}));
}

void PatientManagerTest::typingSearches()
{
    gui->show();
    auto *search = gui->findChild<QLineEdit *>(QStringLiteral("searchField"));
    QTest::keyClicks(search, QStringLiteral("sm"));
    // One search from construction and one for each of the two keys. Showing the dialog adds none.
    QCOMPARE(database->searches, 3);
    // Both surnames begin with the typed letters whatever their case, and the order is still by
    // first name.
    QCOMPARE(listedFirstNames(), (QStringList{"John", "Sue"}));
    QCOMPARE(listedLastNames(), (QStringList{"Smith", "SMALL"}));
}

void PatientManagerTest::searchColumnChangeSearchesAgain()
{
    {
        QSqlQuery query(connection());
        // Patient 3 is Osman; the text stored here is what the last search of this test finds.
        QVERIFY(database->writeAdditionalFields(3, {"Diagnosis"}, {"Raynaud"}));
    }
    gui->show();
    auto *search = gui->findChild<QLineEdit *>(QStringLiteral("searchField"));
    auto *searchColumns = gui->findChild<QComboBox *>(QStringLiteral("comboBox"));
    QTest::keyClicks(search, QStringLiteral("P-0004"));
    // The ID number is still looked for among the surnames, so nothing matches. Changing the
    // column alone then has to find it.
    QCOMPARE(listedLastNames(), QStringList{});
    searchColumns->setCurrentIndex(2);
    QCOMPARE(listedLastNames(), QStringList{"O'Brien"});
    search->setText(QStringLiteral("ray"));
    // Index 4 is the first additional field, after the four fixed columns. Its match with "ray"
    // ignores case as well.
    searchColumns->setCurrentIndex(4);
    QCOMPARE(listedLastNames(), QStringList{"Osman"});
}

void PatientManagerTest::headerClicksSort()
{
    gui->show();
    // The header needs its final layout, or the click positions worked out from it would be wrong.
    QVERIFY(QTest::qWaitForWindowExposed(gui.get()));
    const QStringList ascending = {"", "Ali", "John", "Liam", "Sue", "Åsa"};
    // The six first names all differ, so the descending list is the exact reverse.
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());

    QHeaderView *header = table()->horizontalHeader();
    QCOMPARE(header->sortIndicatorSection(), 1);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // A click on the column already sorted by turns the order round, while a click on another
    // column starts it ascending.
    clickHeader(1);
    QCOMPARE(listedFirstNames(), descending);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    clickHeader(1);
    QCOMPARE(listedFirstNames(), ascending);
    clickHeader(2);
    QCOMPARE(listedLastNames(), (QStringList{"Nameless", "O'Brien", "Osman", "SMALL", "Smith", "Öberg"}));
    QCOMPARE(header->sortIndicatorSection(), 2);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);

    // The hidden id column has no sort key: nothing changes, and the next click on the
    // last name still reverses it.
    const int searches = database->searches;
    // Sent as a signal because a hidden section cannot be clicked. Section 5 lies past the last
    // column, as the five run from 0 to 4.
    emit table()->horizontalHeader()->sectionClicked(0);
    emit table()->horizontalHeader()->sectionClicked(5);
    QCOMPARE(database->searches, searches);
    clickHeader(2);
    // Had one of the two signals changed the remembered column, this click would have started an
    // ascending sort instead of reversing it.
    QCOMPARE(listedLastNames(), (QStringList{"Öberg", "Smith", "SMALL", "Osman", "O'Brien", "Nameless"}));

    // The search text stays applied.
    QTest::keyClicks(gui->findChild<QLineEdit *>(QStringLiteral("searchField")), QStringLiteral("s"));
    QCOMPARE(listedLastNames(), (QStringList{"Smith", "SMALL"}));
}

void PatientManagerTest::boxesWithoutSelection()
{
    gui->show();
    // Nothing may be selected at the start, or the clicks below would act on a patient.
    QVERIFY(!table()->currentIndex().isValid());
    ModalAnswers answers;
    QTest::mouseClick(button("openButton"), Qt::LeftButton);
    QTest::mouseClick(button("editButton"), Qt::LeftButton);
    QTest::mouseClick(button("deleteButton"), Qt::LeftButton);
    // One box for each button, in the order of the clicks, with a wording of its own.
    QCOMPARE(answers.texts, (QStringList{"Select an existing patient or create a new one.",
                                         "You have to select a case.", "Select an existing patient."}));
    QCOMPARE(answers.titles.value(0), QStringLiteral("Veridan"));
    QVERIFY(openedCases.isEmpty());
    QCOMPARE(caseCount(), 6);
    // Open without a selection must not close the dialog, so the user can still choose.
    QVERIFY(gui->isVisible());
}

void PatientManagerTest::doubleClickOpens()
{
    gui->show();
    QVERIFY(QTest::qWaitForWindowExposed(gui.get()));
    // The row is looked up by name, so the test does not depend on the sort order.
    const int row = listedLastNames().indexOf(QStringLiteral("Osman"));
    const QPoint cell = table()->visualRect(table()->model()->index(row, 1)).center();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    QVERIFY(button("okbutton")->isVisible());
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    // Exactly one entry: the single click before it opened nothing, and the double click opened
    // the patient once.
    QCOMPARE(openedCases, QList<int>{3});
    QVERIFY(!gui->isVisible());
}

void PatientManagerTest::openCaseIsNotDeleted()
{
    gui->show();
    // The harness now takes Osman, whose id is 3, for the case open in the main window.
    openCaseId = 3;
    ModalAnswers answers;
    selectLastName(QStringLiteral("Osman"));
    QTest::mouseClick(button("deleteButton"), Qt::LeftButton);
    QCOMPARE(refusedDeletes, 1);
    // No question was asked, so the confirmation belongs to procedeDeletingCase(), which a refusal
    // never reaches.
    QVERIFY(answers.texts.isEmpty());
    QCOMPARE(caseCount(), 6);
}

void PatientManagerTest::enterNewPatient(const QStringList &fields, const QString &diagnosis,
                                         ModalAnswers &answers, const QString &picture)
{
    // Set before the click, because the dialog is modal and the click does not return until it is
    // closed. The handler does its work while the dialog is open.
    answers.onDialog = [fields, diagnosis, picture](QDialog *dialog) {
        auto *newCase = qobject_cast<DEZNewCase *>(dialog);
        QVERIFY(newCase);
        // First name, last name, ID number, day, month, year, then the additional fields.
        const QList<QLineEdit *> edits = newCase->findChildren<QLineEdit *>();
        // Three texts, three parts of the date and the one additional field set in init(). The
        // fields are addressed by position below, so another count would send texts to the wrong
        // place.
        QCOMPARE(edits.size(), 7);
        for (int i = 0; i < fields.size(); ++i)
            typeInto(edits.at(i), fields.at(i));
        typeInto(edits.at(6), diagnosis);
        if (!picture.isEmpty())
            newCase->grab().save(outputFolder(QStringLiteral("patient_manager")) + QLatin1Char('/') + picture);
        QTest::mouseClick(buttonWithText(newCase, QStringLiteral("OK")), Qt::LeftButton);
    };
    gui->show();
    QTest::mouseClick(button("newButton"), Qt::LeftButton);
    // Keeps the handler from filling in a dialog that the same test opens later.
    answers.onDialog = nullptr;
}

// The full round the command-line check looks at afterwards.
void PatientManagerTest::newEditAndDeleteThroughTheKeyboard()
{
    ModalAnswers answers;
    // Watches for the signal that comes when adding a patient fails; a successful entry must not
    // send it.
    QSignalSpy shownAgain(gui.get(), &DEZCaseGUI::capishow);
    enterNewPatient({"Ève", "O'Brien", "P-0042", "07", "03", "1961"}, QStringLiteral("Raynaud"), answers,
                    QStringLiteral("new_patient.png"));
    // The new patient follows the six of the fixture, so the id is 7, and it is opened straight
    // away.
    QCOMPARE(openedCases, QList<int>{7});
    QVERIFY(answers.texts.isEmpty());
    QVERIFY(!gui->isVisible());
    QCOMPARE(shownAgain.count(), 0);
    // Day, month and year were typed into separate fields and come back as one date, zeros kept.
    QCOMPARE(database->getPatientInfo(7).mid(0, 4), (QStringList{"Ève", "O'Brien", "P-0042", "07-03-1961"}));
    // A new patient comes with a first examination.
    QCOMPARE(database->openExamination(7).size(), 1);

    // The main window shows the manager again; edit a last name.
    gui->show();
    // Showing the dialog does not search, so the list is brought up to date here.
    gui->filter();
    selectLastName(QStringLiteral("Smith"));
    // Other than for a new patient, the fields come filled in. The check on the first name shows
    // that the selected patient was loaded.
    answers.onDialog = [](QDialog *dialog) {
        const QList<QLineEdit *> edits = dialog->findChildren<QLineEdit *>();
        QCOMPARE(edits.at(0)->text(), QStringLiteral("John"));
        typeInto(edits.at(1), QStringLiteral("Smythe"));
        dialog->grab().save(outputFolder(QStringLiteral("patient_manager")) + QStringLiteral("/edit_patient.png"));
        QTest::mouseClick(buttonWithText(dialog, QStringLiteral("OK")), Qt::LeftButton);
    };
    QTest::mouseClick(button("editButton"), Qt::LeftButton);
    answers.onDialog = nullptr;
    QVERIFY(answers.texts.isEmpty());
    // Nothing here calls filter() after the edit, so the dialog has to refresh the list itself.
    QVERIFY(listedLastNames().contains(QStringLiteral("Smythe")));
    QVERIFY(!listedLastNames().contains(QStringLiteral("Smith")));
    QCOMPARE(database->getPatientInfo(1).value(1), QStringLiteral("Smythe"));

    // The confirmation comes although "Hide Warning Message" is set. Cancel keeps Osman.
    answers.setAnswer(QMessageBox::Cancel);
    selectLastName(QStringLiteral("Osman"));
    const int searches = database->searches;
    QTest::mouseClick(button("deleteButton"), Qt::LeftButton);
    QCOMPARE(answers.texts, QStringList{deleteQuestion});
    QCOMPARE(answers.titles, QStringList{"Delete Case"});
    // The list is searched again after a Cancel too, so the selection has to be made anew before
    // the next delete.
    QCOMPARE(database->searches, searches + 1);
    QVERIFY(listedLastNames().contains(QStringLiteral("Osman")));

    answers.setAnswer(QMessageBox::Ok);
    selectLastName(QStringLiteral("Osman"));
    QTest::mouseClick(button("deleteButton"), Qt::LeftButton);
    // The texts add up over the test: the cancelled question and this one.
    QCOMPARE(answers.texts.size(), 2);
    QVERIFY(!listedLastNames().contains(QStringLiteral("Osman")));
    // value(1) gives an empty string for a list that is too short, so this holds however the
    // missing patient is reported.
    QCOMPARE(database->getPatientInfo(3).value(1), QString());

    gui->grab().save(outputFolder(QStringLiteral("patient_manager")) + QStringLiteral("/patient_manager.png"));

    // Left for the command-line check: the file and its throw-away key.
    const QString file = database->currentFilePath();
    gui.reset();
    database.reset();
    const QString kept = outputFolder(QStringLiteral("patient_manager"));
    // QFile::copy refuses to overwrite, so what an earlier run left has to go first.
    QFile::remove(kept + QStringLiteral("/Clinic.dbb2"));
    QFile::remove(kept + QStringLiteral("/DatabaseKey.ini"));
    QVERIFY(QFile::copy(file, kept + QStringLiteral("/Clinic.dbb2")));
    QVERIFY(QFile::copy(DatabaseKey::filePath(), kept + QStringLiteral("/DatabaseKey.ini")));

    // Read from the file after the dialog and its database are gone, so nothing held in memory can
    // make up for a missing row.
    QCOMPARE(cliQuery(file, QStringLiteral("SELECT name||'|'||lastname||'|'||idNumber||'|'||birthDate FROM cases "
                                           "WHERE idNumber='P-0042'")),
             QStringLiteral("Ève|O'Brien|P-0042|07-03-1961"));
    QCOMPARE(cliQuery(file, QStringLiteral("SELECT count(*) FROM examinations WHERE caseId = 7")), QStringLiteral("1"));
    QCOMPARE(cliQuery(file, QStringLiteral("SELECT title1||'|'||text1 FROM additionalFields WHERE caseId = 7")),
             QStringLiteral("Diagnosis|Raynaud"));
    // Counts cannot be negative, so a sum of 0 means that none of the seven tables still holds a
    // row of the deleted patient.
    QCOMPARE(cliQuery(file, QStringLiteral("SELECT (SELECT count(*) FROM cases WHERE id = 3) + "
                                           "(SELECT count(*) FROM examinations WHERE caseId = 3) + "
                                           "(SELECT count(*) FROM files WHERE caseId = 3) + "
                                           "(SELECT count(*) FROM flags WHERE caseId = 3) + "
                                           "(SELECT count(*) FROM report WHERE caseId = 3) + "
                                           "(SELECT count(*) FROM summary WHERE caseId = 3) + "
                                           "(SELECT count(*) FROM additionalFields WHERE caseId = 3)")),
             QStringLiteral("0"));
}

void PatientManagerTest::duplicateIdNumberStoresNothing()
{
    ModalAnswers answers;
    QSignalSpy shownAgain(gui.get(), &DEZCaseGUI::capishow);
    // P-0003 already belongs to a patient of the fixture; name and date are new, so the ID number
    // alone causes the refusal.
    enterNewPatient({"Eve", "Other", "P-0003", "01", "01", "1970"}, QStringLiteral("Raynaud"), answers);
    QCOMPARE(answers.texts, QStringList{couldNotAdd});
    QVERIFY(openedCases.isEmpty());
    // After the failure the dialog sends this signal once, where a successful entry sends none.
    QCOMPARE(shownAgain.count(), 1);
    QCOMPARE(caseCount(), 6);
    // The diagnosis was typed in as well and must not be stored without its patient.
    QCOMPARE(column(connection(), QStringLiteral("SELECT count(*) FROM additionalFields")), QStringList{"0"});
}

void PatientManagerTest::failedExaminationStoresNothing()
{
    QSqlQuery query(connection());
    // Makes the database itself refuse the examination, so a patient row stored before it has to
    // be taken back.
    QVERIFY(query.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON examinations "
                                      "BEGIN SELECT RAISE(ABORT, 'x'); END")));
    // Taken after the trigger is made, as that is part of the file's content too. The check for an
    // empty dump matters because two failed dumps would be equal.
    const QByteArray before = cipherDump(database->currentFilePath());
    QVERIFY(!before.isEmpty());
    ModalAnswers answers;
    enterNewPatient({"Eve", "Other", "P-0099", "01", "01", "1970"}, QStringLiteral("Raynaud"), answers);
    QCOMPARE(answers.texts, QStringList{couldNotAdd});
    QVERIFY(openedCases.isEmpty());
    QCOMPARE(cipherDump(database->currentFilePath()), before);
}

void PatientManagerTest::editToAnotherIdNumberChangesNothing()
{
    // Gives the patient a diagnosis that the refused edit must leave alone.
    QVERIFY(database->writeAdditionalFields(1, {"Diagnosis"}, {"Raynaud"}));
    gui->show();
    gui->filter();
    selectLastName(QStringLiteral("Smith"));
    ModalAnswers answers;
    answers.onDialog = [](QDialog *dialog) {
        const QList<QLineEdit *> edits = dialog->findChildren<QLineEdit *>();
        typeInto(edits.at(1), QStringLiteral("Changed"));
        // This number belongs to another patient. Surname and diagnosis are changed in the same
        // round, to show that a refusal keeps none of the three.
        typeInto(edits.at(2), QStringLiteral("P-0002"));
        typeInto(edits.at(6), QStringLiteral("Lupus"));
        QTest::mouseClick(buttonWithText(dialog, QStringLiteral("OK")), Qt::LeftButton);
    };
    QTest::mouseClick(button("editButton"), Qt::LeftButton);
    QCOMPARE(answers.texts, QStringList{couldNotChange});
    QCOMPARE(database->getPatientInfo(1).mid(0, 3), (QStringList{"John", "Smith", "P-0001"}));
    QStringList titles;
    QStringList texts;
    database->getAdditionalFields(1, titles, texts);
    // The additional fields are stored apart from the patient, so they are checked on their own.
    QCOMPARE(texts.value(0), QStringLiteral("Raynaud"));
    QVERIFY(listedLastNames().contains(QStringLiteral("Smith")));
}

void PatientManagerTest::helpOpensTheTopic()
{
    RecordingHelp help;
    HelpLauncher::install(&help);
    QTest::mouseClick(button("helpButton"), Qt::LeftButton);
    // Taken out before the checks: a failing one returns at once and would leave the launcher
    // pointing to a local object that is gone.
    HelpLauncher::install(nullptr);
    QCOMPARE(help.requests, QStringList{"NerolaHelp|OpenPatientManager.htm"});
    // The recorder accepts any topic, so the real lookup is asked whether this one can be found.
    QVERIFY(!HelpLauncher::topicFile(QStringLiteral("NerolaHelp"), QStringLiteral("OpenPatientManager.htm")).isEmpty());
}

QTEST_MAIN(PatientManagerTest)
#include "tst_patientmanager.moc"
