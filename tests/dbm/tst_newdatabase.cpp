// Creating a database from the Database Manager: the chooser and the name form, refused
// names, the key derivation by name, an existing file of that name, failures that
// register nothing.
#include "DbmFixture.h"
#include "ModalAnswers.h"

#include "Capillaroscopy/Database/DatabaseKey.h"
#include "Capillaroscopy/Database/ManageDEZDatabases.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace DatabaseTest;
using namespace DbmFixture;
using PatientFixture::cliQuery;

namespace {

// The scripted answers for one creation: first the folder chooser, then the name form. Tests fill
// folder and name in this order by brace initialisation, so the order of the fields matters.
struct Answers
{
    QString folder;           // empty: cancel the chooser
    QString name;
    bool cancelName = false;
    // Deletes the chosen folder once the name form is up, so the folder is valid when chosen and
    // gone when the file is to be made.
    bool removeFolderFirst = false;
};

void answer(ModalAnswers &answers, const Answers &a)
{
    // One handler serves both dialogs and tells them apart by type, as each is opened in turn. It
    // holds its own copy of the answers, so it does not depend on the caller's object.
    answers.onDialog = [a](QDialog *dialog) {
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            if (a.folder.isEmpty()) {
                chooser->reject();
                return;
            }
            // Accepting without a selected file makes the chooser return the directory set here.
            chooser->setDirectory(a.folder);
            static_cast<QDialog *>(chooser)->accept();
            return;
        }
        if (a.removeFolderFirst)
            QDir(a.folder).removeRecursively();
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        QVERIFY(edit);
        // Sends real key events, so input handling in the form applies as it does for a user. An
        // empty name sends none and leaves the field as it was.
        QTest::keyClicks(edit, a.name);
        QTest::mouseClick(dialog->findChild<QPushButton *>(a.cancelName ? QStringLiteral("cancelButton")
                                                                         : QStringLiteral("okButton")),
                          Qt::LeftButton);
    };
}

QStringList workingList()
{
    const auto s = mainStore();
    s->beginGroup(QStringLiteral("CopyDatabase/database1/files"));
    QStringList keys = s->childKeys();
    // Sorted so that comparisons do not depend on the order in which the settings return their
    // keys.
    keys.sort();
    return keys;
}

} // namespace

// Each test starts with a shown dialog that lists "A" and "b", and an empty folder for new
// databases. create scripts the answers and clicks; the tests then check messages, the working
// list and the files on disk. A refused or failed creation must leave no entry in the list.
class NewDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createsTheFullLayout();
    void cancelledChooserOrNameMakeNothing_data();
    void cancelledChooserOrNameMakeNothing();
    void refusedNames_data();
    void refusedNames();
    void keyDerivationByName_data();
    void keyDerivationByName();
    void olderFileIsBroughtUpToDate();
    void wrongKeyFileIsLeftAlone();
    void vanishedFolderRegistersNothing();

private:
    void create(const Answers &a, ModalAnswers &answers);
    QStringList folderFiles() const { return QDir(dbs).entryList(QDir::Files, QDir::Name); }

    // Declared before the dialog, so that even without cleanup the dialog is destroyed first and
    // the folder after it.
    std::unique_ptr<QTemporaryDir> base;
    std::unique_ptr<ManageDEZDatabases> dialog;
    QString first;
    // Has no final slash, unlike first, so file paths and the fixture's helpers need one added.
    QString dbs;
};

void NewDatabaseTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
}

void NewDatabaseTest::init()
{
    base = std::make_unique<QTemporaryDir>();
    first = base->path() + QStringLiteral("/first/");
    dbs = base->path() + QStringLiteral("/dbs");
    QVERIFY(QDir().mkpath(first) && QDir().mkpath(dbs));
    QVERIFY(makeDatabase(first, QStringLiteral("A"), {QStringLiteral("A-patient")}));
    QVERIFY(makeDatabase(first, QStringLiteral("b"), {QStringLiteral("b-patient")}));
    listDatabases({{"A", first}, {"b", first}}, QStringLiteral("A"));
    // Built after the list is written, since the dialog takes its entries from there.
    dialog = std::make_unique<ManageDEZDatabases>(QStringLiteral("A"), -1);
    dialog->show();
}

void NewDatabaseTest::cleanup()
{
    // The dialog goes first, so nothing of it still uses the database files when the folder is
    // deleted.
    dialog.reset();
    base.reset();
}

void NewDatabaseTest::create(const Answers &a, ModalAnswers &answers)
{
    // The answers must be in place before the click, because the dialogs open while the click is
    // handled. The creation is complete when the click returns, so the tests check without
    // waiting.
    answer(answers, a);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("createDatabase")), Qt::LeftButton);
}

void NewDatabaseTest::createsTheFullLayout()
{
    ModalAnswers answers;
    create({dbs, QStringLiteral("Clinic2")}, answers);
    // On failure this prints the messages the dialog showed, which usually name the cause.
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('|') + answers.titles.join('|')));
    const QString file = dbs + QStringLiteral("/Clinic2.dbb2");
    QVERIFY2(QFile::exists(file), qPrintable(mainStore()->value(QStringLiteral("CopyDatabase/database1/files/Clinic2")).toString()));
    for (const char *name : {"databaseComboBox", "database1", "database2"}) {
        auto *box = dialog->findChild<QComboBox *>(QLatin1String(name));
        // The new name lands between the old ones because capitals sort first, and the boxes
        // return to index 0 instead of moving to the new database.
        QCOMPARE(items(box), (QStringList{"A", "Clinic2", "b"}));
        QCOMPARE(box->currentIndex(), 0);
    }
    for (const char *name : {"tableView1", "tableView2"})
        QCOMPARE(dialog->findChild<QTableView *>(QLatin1String(name))->model()->index(0, 2).data().toString(),
                 QStringLiteral("A-patient"));
    QCOMPARE(mainStore()->value(QStringLiteral("CopyDatabase/database1/files/Clinic2")).toString(), dbs + QStringLiteral("/Clinic2"));

    QCOMPARE(cliQuery(file, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")),
             QStringLiteral("additionalFields\ncases\nexaminations\nfiles\nflags\nreport\nsummary\nversion"));
    // A new file already has one row of zeros with id 1 in summary and in report, while version is
    // still empty.
    QCOMPARE(cliQuery(file, QStringLiteral("SELECT * FROM summary")), QStringLiteral("1|0|0|0"));
    QCOMPARE(cliQuery(file, QStringLiteral("SELECT * FROM report")), QStringLiteral("1|0|0|0|0|0|0|0|0"));
    QCOMPARE(cliQuery(file, QStringLiteral("SELECT count(*) FROM version")), QStringLiteral("0"));
    // An unencrypted SQLite file begins with these 16 bytes. The length is explicit so that the
    // closing NUL is part of the comparison.
    QVERIFY(header(file) != QByteArray("SQLite format 3\0", 16));

    const QString kept = qEnvironmentVariable("VERIDAN_KEEP_TEST_OUTPUT", QDir::tempPath()) + QStringLiteral("/dbm_new");
    QDir().mkpath(kept);
    // QFile::copy does not overwrite, so copies left by an earlier run have to go first or the
    // copying below would fail.
    QFile::remove(kept + QStringLiteral("/Clinic2.dbb2"));
    QFile::remove(kept + QStringLiteral("/DatabaseKey.ini"));
    QVERIFY(QFile::copy(file, kept + QStringLiteral("/Clinic2.dbb2")));
    QVERIFY(QFile::copy(DatabaseKey::filePath(), kept + QStringLiteral("/DatabaseKey.ini")));

    // The module writes its version the first time it opens the new file.
    dialog.reset();
    // The dialog is closed by now, so this open is the module's own first one and fills the
    // version table that was empty above.
    useDatabase(dbs + QLatin1Char('/'), QStringLiteral("Clinic2"));
    const auto t = openTestDatabase();
    QVERIFY(t);
    QCOMPARE(column(QSqlDatabase::database(QStringLiteral("Clinic2"), false), QStringLiteral("SELECT number FROM version")),
             QStringList{"110"});
}

void NewDatabaseTest::cancelledChooserOrNameMakeNothing_data()
{
    QTest::addColumn<bool>("cancelChooser");
    QTest::newRow("chooser") << true;
    QTest::newRow("name form") << false;
}

void NewDatabaseTest::cancelledChooserOrNameMakeNothing()
{
    QFETCH(bool, cancelChooser);
    const QStringList before = workingList();
    ModalAnswers answers;
    // An empty folder makes the handler reject the chooser, so the name form is not reached in
    // that row. In the other row the name is typed and then cancelled.
    Answers a{cancelChooser ? QString() : dbs, QStringLiteral("Never")};
    a.cancelName = true;
    create(a, answers);
    QVERIFY(answers.texts.isEmpty());
    QCOMPARE(workingList(), before);
    QVERIFY(folderFiles().isEmpty());
}

void NewDatabaseTest::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // Shared by the two rows whose names would lead to another folder: from dbs, "../x" points to
    // its parent and "a/b" to a subfolder.
    const QString unsafe = QStringLiteral("Database Name cannot contain '/', '\\', '..' or control characters!");
    QTest::newRow("empty") << "" << "Cannot Add Empty String as a Database Name!";
    QTest::newRow("leading blank") << " x" << "Database Name cannot start with a space!";
    QTest::newRow("parent folder") << "../x" << unsafe;
    QTest::newRow("sub folder") << "a/b" << unsafe;
    QTest::newRow("listed") << "A" << "Database with the same name already exists.";
}

void NewDatabaseTest::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    const QStringList before = workingList();
    // A name such as "../x" would create its file beside dbs, where folderFiles does not look, so
    // the parent folder is compared as well.
    const QStringList outside = QDir(base->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ModalAnswers answers;
    create({dbs, name}, answers);
    QCOMPARE(answers.texts, QStringList{message});
    QCOMPARE(answers.titles, QStringList{"Create Database Failed!"});
    QCOMPARE(workingList(), before);
    QVERIFY(folderFiles().isEmpty());
    QCOMPARE(QDir(base->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), outside);
}

void NewDatabaseTest::keyDerivationByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fasterDerivation");
    // The faster derivation depends on the exact name. The rows below vary it by a suffix, a
    // prefix and letter case, and each must get the normal one.
    QTest::newRow("BrivoData") << "BrivoData" << true;
    // A new database whose name merely contains the legacy one's is keyed as any other.
    QTest::newRow("BrivoData2") << "BrivoData2" << false;
    QTest::newRow("MyBrivoData") << "MyBrivoData" << false;
    QTest::newRow("brivodata") << "brivodata" << false;
}

void NewDatabaseTest::keyDerivationByName()
{
    QFETCH(QString, name);
    QFETCH(bool, fasterDerivation);
    ModalAnswers answers;
    create({dbs, name}, answers);
    QVERIFY(answers.texts.isEmpty());
    const QString file = dbs + QLatin1Char('/') + name + QStringLiteral(".dbb2");
    const QString count = QStringLiteral("SELECT count(*) FROM summary");
    const QString faster = QStringLiteral("PRAGMA kdf_iter = '4000';");
    // Checked both ways: the matching setting reads the one summary row that a new database has,
    // and the other setting must read nothing. A single check would not show that the two
    // derivations differ.
    QCOMPARE(cliQuery(file, count, fasterDerivation ? faster : QString()), QStringLiteral("1"));
    QCOMPARE(cliQuery(file, count, fasterDerivation ? QString() : faster), QString());
}

void NewDatabaseTest::olderFileIsBroughtUpToDate()
{
    // The file exists before its name is entered, so creating has to take it over: its two
    // patients stay and the columns it lacks are added.
    QVERIFY(makeOldDatabase(dbs + QLatin1Char('/'), QStringLiteral("Old")));
    ModalAnswers answers;
    create({dbs, QStringLiteral("Old")}, answers);
    QVERIFY(answers.texts.isEmpty());
    const QString file = dbs + QStringLiteral("/Old.dbb2");
    QCOMPARE(cliQuery(file, QStringLiteral("SELECT lastname FROM cases ORDER BY id")), QStringLiteral("One\nTwo"));
    // Each statement compiles only where its columns exist.
    QCOMPARE(cliQuery(file, QStringLiteral("SELECT count(thumbnail) FROM files")), QStringLiteral("0"));
    // count skips NULL, so 0 also shows that the update put no values into the new columns.
    QCOMPARE(cliQuery(file, QStringLiteral("SELECT count(anamnesis) + count(status) + count(actions) + "
                                           "count(printedName) + count(signed) FROM report")),
             QStringLiteral("0"));
    QVERIFY(workingList().contains(QStringLiteral("Old")));
}

void NewDatabaseTest::wrongKeyFileIsLeftAlone()
{
    QVERIFY(makeWrongKeyDatabase(dbs + QLatin1Char('/'), QStringLiteral("Wrong")));
    listDatabases({{"A", first}, {"b", first}}, QStringLiteral("A"));
    dialog = std::make_unique<ManageDEZDatabases>(QStringLiteral("A"), -1);
    dialog->show();
    const QString file = dbs + QStringLiteral("/Wrong.dbb2");
    // The hash shows that the file was not rewritten, and the folder listing that nothing was
    // added, renamed or left beside it.
    const QByteArray before = sha256(file);
    const QStringList files = folderFiles();
    ModalAnswers answers;
    create({dbs, QStringLiteral("Wrong")}, answers);
    QCOMPARE(answers.titles, QStringList{"Create Database Failed!"});
    // value(0) gives an empty string when there was no message, so the check fails cleanly instead
    // of reading past the end of the list.
    QVERIFY(answers.texts.value(0).contains(QStringLiteral("cannot be opened")));
    // The error text is shown to the user, so it must not carry the key.
    QVERIFY(!answers.texts.value(0).contains(testKey()));
    QVERIFY(!workingList().contains(QStringLiteral("Wrong")));
    QCOMPARE(sha256(file), before);
    QCOMPARE(folderFiles(), files);
}

void NewDatabaseTest::vanishedFolderRegistersNothing()
{
    ModalAnswers answers;
    Answers a{dbs, QStringLiteral("Gone")};
    a.removeFolderFirst = true;
    create(a, answers);
    QCOMPARE(answers.titles, QStringList{"Create Database Failed!"});
    QVERIFY(!workingList().contains(QStringLiteral("Gone")));
    // The failed creation must not bring the deleted folder back either.
    QVERIFY(!QFileInfo::exists(dbs));
}

// Supplies main with the application object the dialog needs. The moc file follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(NewDatabaseTest)
#include "tst_newdatabase.moc"
