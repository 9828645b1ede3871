// The Patient Manager's list of known databases: the first list, rebuilding it, choosing
// the current database, creating and adding databases, refused names, and removing a
// database through the drop-down list's menu.
#include "DatabaseTestSupport.h"
#include "MainStore.h"
#include "ModalAnswers.h"

#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace DatabaseTest;

namespace {

using TestSupport::mainStore;

QString iniPath()
{
    return mainStore()->fileName();
}

// The raw bytes of the settings file, empty when it cannot be opened. Tests compare two readings
// to show that a refused or cancelled action changed no key, including keys they do not name.
QByteArray iniBytes()
{
    // QSettings may still hold writes back; flushing them first keeps a late write from looking
    // like a change.
    mainStore()->sync();
    QFile file(iniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the list as it is stored: a count and one key per position. A missing count reads as -1,
// which runs the loop zero times, just like a stored zero.
QStringList storedList()
{
    const auto s = mainStore();
    QStringList names;
    const int count = s->value(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), -1).toInt();
    for (int i = 0; i < count; ++i)
        names << s->value(QStringLiteral("CapillaroscopyDatabases/DatabaseList/%1").arg(i)).toString();
    return names;
}

// Writes the count, the names by position and a folder for each name. Names left from a longer
// list stay in the store, but lie beyond the count. Call it before build(), or follow it with
// updateDatabaseNames(), so that the combo box takes the list up.
void listDatabases(const QStringList &names, const QString &folder)
{
    const auto s = mainStore();
    s->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), names.size());
    for (int i = 0; i < names.size(); ++i) {
        s->setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/%1").arg(i), names.at(i));
        s->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + names.at(i), folder);
    }
}

QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Types name into the "Create Database" form, or cancels it.
void answerNameForm(ModalAnswers &answers, const QString &name, bool cancel = false)
{
    // Only stores the handler, so it has to be set before the form opens. It captures by value
    // because it runs after this function has returned. A failing QVERIFY in it leaves the
    // handler, not the test function.
    answers.onDialog = [name, cancel](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        QVERIFY(edit);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Create Database"));
        QTest::keyClicks(edit, name);
        QTest::mouseClick(dialog->findChild<QPushButton *>(cancel ? QStringLiteral("cancelButton")
                                                                   : QStringLiteral("okButton")),
                          Qt::LeftButton);
    };
}

// Answers the file chooser with file (empty: cancel), noting its caption and start folder.
void answerChooser(ModalAnswers &answers, const QString &file, QStringList *seen)
{
    // Remembers which dialog has been noted, so that a handler run again for the same dialog adds
    // no second entry. The shared pointer lets copies of the handler agree on it, and the QPointer
    // turns null when the dialog is deleted, so a later dialog at the same address still counts as
    // new.
    auto noted = std::make_shared<QPointer<QDialog>>();
    // seen is captured as a plain pointer and must outlive the use of the handler.
    answers.onDialog = [file, seen, noted](QDialog *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        if (*noted != dialog) {
            *noted = dialog;
            *seen << chooser->windowTitle() + QLatin1Char('|') + chooser->directory().absolutePath();
        }
        if (file.isEmpty()) {
            chooser->reject();
            return;
        }
        // Typed as a user types a full path into the name field.
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(file);
        // QFileDialog's own accept() is protected, while QDialog declares it public; the virtual
        // call still reaches the file dialog's version.
        static_cast<QDialog *>(chooser)->accept();
    };
}

} // namespace

// QTest runs init() and cleanup() around each test and each data row, so a temporary folder is
// never shared. A test usually writes the list it needs, calls build(), acts on the widgets and
// then compares the combo box with the stored settings.
class DatabaseListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartListsTheDefaultDatabase();
    void rebuildKeepsTheCurrentEntry();
    void exactNameStaysCurrent();
    void choosingMakesTheDatabaseCurrent();
    void createThroughTheNameForm();
    void createDiffersInCaseOnly();
    void refusedNames_data();
    void refusedNames();
    void openRefusesInvalidNames_data();
    void openRefusesInvalidNames();
    void addExistingFiles();
    void addRefusals_data();
    void addRefusals();
    void addByPath();
    void removeThroughTheMenu();
    void removeTheOnlyDatabase_data();
    void removeTheOnlyDatabase();
    void hiddenChoiceShowsTheName();

private:
    void build();
    QComboBox *list() const { return gui->findChild<QComboBox *>(QStringLiteral("databaseComboBox")); }
    void rightClickEntry(const QString &name);

    // Members are destroyed in reverse order: the widget before the database it points to, and the
    // folder last. cleanup() follows the same order, so keep both in step.
    std::unique_ptr<QTemporaryDir> base;
    QString folder;
    std::unique_ptr<DEZDatabase> database;
    std::unique_ptr<DEZCaseGUI> gui;
};

void DatabaseListTest::initTestCase()
{
    // Has to run before the first database is opened, since the connections use this driver and
    // key.
    registerSqlCipherDriver();
    useKey(testKey());
}

void DatabaseListTest::init()
{
    base = std::make_unique<QTemporaryDir>();
    // The trailing slash belongs to the value: tests append file names straight to it and compare
    // stored folders with it.
    folder = base->path() + QStringLiteral("/dbs/");
    QVERIFY(QDir().mkpath(folder));
    useDatabase(folder, QStringLiteral("Clinic"));
    mainStore()->setValue(QStringLiteral("Hide Warning Message"), true);
}

void DatabaseListTest::cleanup()
{
    gui.reset();
    database.reset();
    base.reset();
}

// Builds the Patient Manager on the settings as they stand, which is why init() does not do it: a
// test can write its list first. To build a second time, reset gui beforehand, because replacing
// the database would leave the old widget with a dangling pointer.
void DatabaseListTest::build()
{
    database = std::make_unique<DEZDatabase>();
    database->setNotifier(std::make_unique<RecordingNotifier>());
    gui = std::make_unique<DEZCaseGUI>(nullptr, database.get());
}

// Opens the drop-down list and sends a context menu event to the named entry. sendEvent() delivers
// the event before it returns, so a MenuAnswers, and a ModalAnswers where a message may follow,
// must exist before the call.
void DatabaseListTest::rightClickEntry(const QString &name)
{
    QComboBox *box = list();
    box->showPopup();
    QAbstractItemView *view = box->view();
    // Matching by exact case keeps "clinic" from being hit when "Clinic" is meant.
    const int row = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY(row >= 0);
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    // The event carries the point twice, in viewport and in screen coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
    box->hidePopup();
}

// With no list stored, the box shows the one default name VeridanData, although init() named
// Clinic, and building writes that entry and its folder to the store.
void DatabaseListTest::firstStartListsTheDefaultDatabase()
{
    build();
    QCOMPARE(items(list()), QStringList{"VeridanData"});
    QCOMPARE(storedList(), QStringList{"VeridanData"});
    QCOMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/databaseDir/VeridanData")).toString(), folder);

    // A list that no longer holds the shown database falls back to its first entry.
    listDatabases({"Other", "Clinic"}, folder);
    // Created after build(), so it counts only what the updates below emit.
    QSignalSpy changes(gui.get(), &DEZCaseGUI::changeDatabase);
    gui->updateDatabaseNames();
    QCOMPARE(list()->currentText(), QStringLiteral("Other"));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("Other"));

    // With the whole group gone the default entry returns. The shown entry Other is no longer
    // listed, so a second change is announced.
    mainStore()->remove(QStringLiteral("CapillaroscopyDatabases"));
    gui->updateDatabaseNames();
    QCOMPARE(items(list()), QStringList{"VeridanData"});
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(1).at(0).toString(), QStringLiteral("VeridanData"));
}

// Clinic sits at index 1 of A, Clinic, B. A rebuild that fell back to the first entry would show A
// and announce a change; a kept entry must do neither.
void DatabaseListTest::rebuildKeepsTheCurrentEntry()
{
    listDatabases({"A", "Clinic", "B"}, folder);
    build();
    list()->setCurrentIndex(1);
    QSignalSpy changes(gui.get(), &DEZCaseGUI::changeDatabase);
    gui->updateDatabaseNames();
    QCOMPARE(list()->currentText(), QStringLiteral("Clinic"));
    QCOMPARE(changes.size(), 0);
}

// Names that differ only in case are separate databases. A search that ignored case would stop at
// "clinic", index 0, so index 1 after the rebuild shows that the exact name was matched.
void DatabaseListTest::exactNameStaysCurrent()
{
    listDatabases({"clinic", "Clinic"}, folder);
    build();
    list()->setCurrentIndex(1);
    gui->updateDatabaseNames();
    QCOMPARE(list()->currentIndex(), 1);
    QCOMPARE(list()->currentText(), QStringLiteral("Clinic"));
}

void DatabaseListTest::choosingMakesTheDatabaseCurrent()
{
    const QString other = base->path() + QStringLiteral("/other/");
    QVERIFY(QDir().mkpath(other));
    listDatabases({"Clinic", "Second"}, folder);
    // listDatabases() gave both names the same folder; a separate one for Second lets the checks
    // below tell whose folder was taken over.
    mainStore()->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/Second"), other);
    build();
    QSignalSpy changes(gui.get(), &DEZCaseGUI::changeDatabase);
    list()->setFocus();
    // Moves from index 0 to 1 as a user would. The key press also emits the combo box's activated
    // signal, which setCurrentIndex() does not.
    QTest::keyClick(list(), Qt::Key_Down);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("Second"));
    const auto s = mainStore();
    // A choice is stored as name, position and folder, the folder under two keys. They have to
    // change together, or the settings would pair Second with the folder of Clinic.
    QCOMPARE(s->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString(), QStringLiteral("Second"));
    QCOMPARE(s->value(QStringLiteral("CapillaroscopyDatabases/selectedIndex")).toInt(), 1);
    QCOMPARE(s->value(QStringLiteral("Capillaroscopy/databaseDir")).toString(), other);
    QCOMPARE(s->value(QStringLiteral("Database/dir")).toString(), other);

    // The next Patient Manager starts on the stored position.
    gui.reset();
    database.reset();
    build();
    QCOMPARE(list()->currentText(), QStringLiteral("Second"));
}

// Creating a database here only lists a name and gives it the folder in use. The current entry
// stays, no change is announced, and the unchanged file listing shows that no database file is
// made yet.
void DatabaseListTest::createThroughTheNameForm()
{
    listDatabases({"Clinic"}, folder);
    mainStore()->setValue(QStringLiteral("CapillaroscopyDatabases/currentDatabase"), QStringLiteral("Clinic"));
    build();
    QSignalSpy changes(gui.get(), &DEZCaseGUI::changeDatabase);
    const QStringList files = filesBelow(base->path());
    ModalAnswers answers;
    answerNameForm(answers, QStringLiteral("Clinic 2"));
    gui->findChild<QPushButton *>(QStringLiteral("createDatabase"))->click();
    QVERIFY(answers.texts.isEmpty());
    QCOMPARE(items(list()), (QStringList{"Clinic", "Clinic 2"}));
    QCOMPARE(storedList(), (QStringList{"Clinic", "Clinic 2"}));
    QCOMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/databaseDir/Clinic 2")).toString(), folder);
    QCOMPARE(list()->currentText(), QStringLiteral("Clinic"));
    QCOMPARE(changes.size(), 0);
    QCOMPARE(filesBelow(base->path()), files);

    // Cancelled: nothing.
    const QByteArray ini = iniBytes();
    answerNameForm(answers, QStringLiteral("Never"), true);
    gui->createDatabase();
    // Comparing bytes covers the list, the count and the folder keys at once, so the typed name
    // has left nothing behind.
    QCOMPARE(iniBytes(), ini);
    QCOMPARE(list()->count(), 2);
}

// The check for duplicates goes by exact case: with "clinic" listed, "Clinic" is taken as a second
// entry, and the current entry does not move to it.
void DatabaseListTest::createDiffersInCaseOnly()
{
    listDatabases({"clinic"}, folder);
    build();
    const QString current = list()->currentText();
    ModalAnswers answers;
    answerNameForm(answers, QStringLiteral("Clinic"));
    gui->createDatabase();
    QVERIFY(answers.texts.isEmpty());
    QCOMPARE(storedList(), (QStringList{"clinic", "Clinic"}));
    QCOMPARE(list()->currentText(), current);
}

void DatabaseListTest::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString unsafe = QStringLiteral("Database Name cannot contain '/', '\\', '..' or control characters!");
    QTest::newRow("up") << QStringLiteral("../x") << unsafe;
    QTest::newRow("slash") << QStringLiteral("a/b") << unsafe;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << unsafe;
    // Holds none of the characters the message lists; the name itself is refused, under the same
    // text.
    QTest::newRow("watchdog") << QStringLiteral("TestConnection_8512") << unsafe;
    QTest::newRow("leading blank") << QStringLiteral(" x") << QStringLiteral("Database Name cannot start with a space!");
    QTest::newRow("empty") << QString() << QStringLiteral("Cannot Add Empty String as a Database Name!");
    // Must equal the one name that refusedNames() lists.
    QTest::newRow("listed") << QStringLiteral("Clinic")
                            << QStringLiteral("Cannot Add Database! Database with the same name already exists!!");
}

// Each refusal has to show exactly one message and leave no trace in the settings, the files or
// the list.
void DatabaseListTest::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    listDatabases({"Clinic"}, folder);
    build();
    const QByteArray ini = iniBytes();
    const QStringList home = filesBelow(QDir::homePath());
    // Taken from base rather than from the database folder, so that a file which escapes it is
    // seen too: "../x" below dbs/ would end up directly in base.
    const QStringList files = filesBelow(base->path());
    ModalAnswers answers;
    answerNameForm(answers, name);
    gui->createDatabase();
    QCOMPARE(answers.texts, QStringList{message});
    QCOMPARE(iniBytes(), ini);
    QCOMPARE(filesBelow(QDir::homePath()), home);
    QCOMPARE(filesBelow(base->path()), files);
    QCOMPARE(items(list()), QStringList{"Clinic"});
}

void DatabaseListTest::openRefusesInvalidNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("up") << QStringLiteral("../x");
    // Two dots inside a name are refused as well, not just a leading "../".
    QTest::newRow("dots") << QStringLiteral("a..b");
    QTest::newRow("watchdog") << QStringLiteral("TestConnection_8512");
    QTest::newRow("leading blank") << QStringLiteral(" x");
}

// The name reaches open() without passing the form, so open() has to refuse it on its own: with
// one critical message, no new file and no Qt connection left registered under that name.
void DatabaseListTest::openRefusesInvalidNames()
{
    QFETCH(QString, name);
    useDatabase(folder, name);
    const QStringList files = filesBelow(base->path());
    TestDatabase t;
    QVERIFY(!t.database->open());
    QCOMPARE(t.notifier->criticalTexts().size(), 1);
    QCOMPARE(filesBelow(base->path()), files);
    QVERIFY(!QSqlDatabase::contains(name));
}

void DatabaseListTest::addExistingFiles()
{
    const QString data = base->path() + QStringLiteral("/data/");
    QVERIFY(QDir().mkpath(data));
    // Opening for writing creates the files, and they stay empty, so adding has to work from the
    // file name without any content.
    for (const char *file : {"Clinic.dbb2", "Clinic.2024.dbb2"})
        QVERIFY(QFile(data + QLatin1String(file)).open(QIODevice::WriteOnly));
    listDatabases({"Main"}, folder);
    build();
    QStringList seen;
    ModalAnswers answers;
    answerChooser(answers, data + QStringLiteral("Clinic.dbb2"), &seen);
    gui->findChild<QPushButton *>(QStringLiteral("addDatabase"))->click();
    QVERIFY(answers.texts.isEmpty());
    // Nothing has been stored about an earlier add, so the chooser starts in /home.
    QCOMPARE(seen, QStringList{"Add Database File|/home"});
    QCOMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/databaseDir/Clinic")).toString(), data);
    QCOMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/addDatabasePath")).toString(), data);

    answerChooser(answers, data + QStringLiteral("Clinic.2024.dbb2"), &seen);
    gui->addExistingDatabase();
    // The first add stored its folder, so the second chooser starts there, under another caption.
    // absolutePath() drops the trailing slash that the stored value carries.
    QCOMPARE(seen.value(1), QStringLiteral("Open Database File|") + QDir(data).absolutePath());
    // Only the last suffix is cut from the file name: Clinic.2024.dbb2 becomes Clinic.2024.
    // Cutting at the first dot would give Clinic, which is already listed.
    QCOMPARE(storedList(), (QStringList{"Main", "Clinic", "Clinic.2024"}));
    QCOMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/databaseDir/Clinic.2024")).toString(), data);
    QCOMPARE(list()->currentText(), QStringLiteral("Main"));
}

void DatabaseListTest::addRefusals_data()
{
    QTest::addColumn<QString>("file"); // empty: cancel the chooser
    QTest::addColumn<QString>("message");
    QTest::newRow("no database file") << QStringLiteral("notes.txt")
                                      << QStringLiteral("Only database files (*.dbb2) can be added!");
    QTest::newRow("cancelled") << QString() << QStringLiteral("No Database Added!");
    // Main is listed with a different folder than this file's; the name alone decides that it is a
    // duplicate.
    QTest::newRow("listed") << QStringLiteral("Main.dbb2")
                            << QStringLiteral("Cannot Add Database! Database with the same name already exists!!");
}

void DatabaseListTest::addRefusals()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    const QString data = base->path() + QStringLiteral("/data/");
    QVERIFY(QDir().mkpath(data));
    // The file really exists, so the refusal cannot be put down to a missing one.
    if (!file.isEmpty())
        QVERIFY(QFile(data + file).open(QIODevice::WriteOnly));
    listDatabases({"Main"}, folder);
    build();
    QStringList seen;
    ModalAnswers answers;
    // The folder must not be put before an empty name, or the cancel row would hand the chooser a
    // path instead.
    answerChooser(answers, file.isEmpty() ? QString() : data + file, &seen);
    gui->addExistingDatabase();
    QCOMPARE(answers.texts, QStringList{message});
    QCOMPARE(storedList(), QStringList{"Main"});
    QCOMPARE(items(list()), QStringList{"Main"});
}

// Goes past the chooser and hands the paths over directly. No ModalAnswers is present, so a modal
// box would have nobody to close it. The data folder is never created, which shows that a path is
// listed without its file being there.
void DatabaseListTest::addByPath()
{
    listDatabases({"Main"}, folder);
    build();
    const QString data = base->path() + QStringLiteral("/data/");
    gui->addDatabase(QString());
    // An empty path must not even set the remembered folder.
    QVERIFY(!mainStore()->contains(QStringLiteral("CapillaroscopyDatabases/addDatabasePath")));
    gui->addDatabase(data + QStringLiteral("Clinic.2024.dbb2"));
    gui->addDatabase(data + QStringLiteral(" blank.dbb2"));
    gui->addDatabase(data + QStringLiteral("Main.dbb2"));
    gui->addDatabase(data + QStringLiteral("notes.txt"));
    // Of the four paths one is added: the others fail for a leading blank, a name already listed
    // and a wrong suffix.
    QCOMPARE(storedList(), (QStringList{"Main", "Clinic.2024"}));
    QCOMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/addDatabasePath")).toString(),
             QDir(data).absolutePath() + QLatin1Char('/'));
}

void DatabaseListTest::removeThroughTheMenu()
{
    // Gives the entry a real file, so that the last check can tell unlisting from deleting.
    QVERIFY(QFile(folder + QStringLiteral("B.dbb2")).open(QIODevice::WriteOnly));
    listDatabases({"A", "B", "Clinic"}, folder);
    build();
    list()->setCurrentIndex(2);
    QSignalSpy changes(gui.get(), &DEZCaseGUI::changeDatabase);
    MenuAnswers menus;
    ModalAnswers answers;
    rightClickEntry(QStringLiteral("B"));
    QCOMPARE(menus.entries, QStringList{"Remove Database"});
    QVERIFY(answers.texts.isEmpty());
    QCOMPARE(items(list()), (QStringList{"A", "Clinic"}));
    QCOMPARE(storedList(), (QStringList{"A", "Clinic"}));
    QVERIFY(!mainStore()->contains(QStringLiteral("CapillaroscopyDatabases/databaseDir/B")));
    // Clinic was current and is still listed, yet the selection goes to the first entry after a
    // removal, and A is announced and stored as current.
    QCOMPARE(list()->currentText(), QStringLiteral("A"));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("A"));
    QCOMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString(), QStringLiteral("A"));
    QVERIFY(QFile::exists(folder + QStringLiteral("B.dbb2")));
}

// The menu opens in both rows. Picking its entry brings the message; dismissing the menu brings
// none.
void DatabaseListTest::removeTheOnlyDatabase_data()
{
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("chosen") << true << QStringList{"Cannot delete last database!"};
    QTest::newRow("dismissed") << false << QStringList();
}

// The last entry cannot be removed: whether the menu entry is picked or not, the list and the
// settings bytes stay the same.
void DatabaseListTest::removeTheOnlyDatabase()
{
    QFETCH(bool, choose);
    QFETCH(QStringList, messages);
    listDatabases({"Clinic"}, folder);
    build();
    const QByteArray ini = iniBytes();
    MenuAnswers menus(choose);
    ModalAnswers answers;
    rightClickEntry(QStringLiteral("Clinic"));
    QCOMPARE(menus.menus, 1);
    QCOMPARE(answers.texts, messages);
    QCOMPARE(items(list()), QStringList{"Clinic"});
    QCOMPARE(iniBytes(), ini);
}

void DatabaseListTest::hiddenChoiceShowsTheName()
{
    listDatabases({"Clinic"}, folder);
    build();
    gui->show();
    gui->hideDatabase(true);
    QCOMPARE(gui->findChild<QLabel *>(QStringLiteral("infoLabel"))->text(), QStringLiteral("Database Name: Clinic"));
    // isHidden() asks for the widget's own hidden state, so the answer does not depend on its
    // parents being on screen as isVisible() would.
    QVERIFY(gui->findChild<QWidget *>(QStringLiteral("dataBox"))->isHidden());
    gui->hideDatabase(false);
    QVERIFY(!gui->findChild<QWidget *>(QStringLiteral("dataBox"))->isHidden());
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DatabaseListTest)
#include "tst_databaselist.moc"
