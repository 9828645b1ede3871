// The Database Manager's list of databases: built from the folder or the stored list,
// stored back sorted, adding and removing, and where the boxes stand afterwards.
#include "DbmFixture.h"
#include "ModalAnswers.h"

#include "Capillaroscopy/Database/ManageDEZDatabases.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QStandardPaths>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace DatabaseTest;
using namespace DbmFixture;

// Drives the real dialog through its widgets, found by object name, and compares the boxes, the
// tables and the stored settings. Each test starts with fresh files from init and usually writes a
// list before it builds the dialog. ModalAnswers must exist before a click that opens a message or
// chooser, because it supplies the answer.
class DatabaseListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void folderScanWithoutAList();
    void emptyFolderSettingScansTheDefaultFolder();
    void storedListComesBackSorted();
    void sameNameFromAnotherFolderIsRefused();
    void rightBoxStartsOnTheSecondDatabase_data();
    void rightBoxStartsOnTheSecondDatabase();
    void addedDatabaseAndEveryBoxOnTheFirst();
    void topBoxLeadsTheLeftTable();
    void lastDatabaseStays();
    void currentDatabaseWithAnOpenPatientStays();
    void currentDatabaseWithoutAPatientGoesOnYes();
    void noKeepsTheList();
    void removedAndAddedAgainLeavesTheFile();

private:
    QComboBox *box(ManageDEZDatabases &dialog, const char *name) { return dialog.findChild<QComboBox *>(QLatin1String(name)); }
    QPushButton *button(ManageDEZDatabases &dialog, const char *name) { return dialog.findChild<QPushButton *>(QLatin1String(name)); }
    void listThree();
    void chooseFile(ModalAnswers &answers, const QString &path);

    // Owns the folder tree; resetting it deletes the files on disk, so dialogs must be gone by
    // then. The tests ensure this by keeping them as locals.
    std::unique_ptr<QTemporaryDir> base;
    QString first;  // b, A, a, my.db
    QString second; // another A, Extra
};

void DatabaseListTest::initTestCase()
{
    // Has to come before the first database is made, since init already needs the driver and the
    // key.
    registerSqlCipherDriver();
    useKey(testKey());
}

void DatabaseListTest::init()
{
    base = std::make_unique<QTemporaryDir>();
    first = base->path() + QStringLiteral("/first/");
    second = base->path() + QStringLiteral("/second/");
    QVERIFY(QDir().mkpath(first) && QDir().mkpath(second));
    // Each patient is named after its database, so a table's content tells which database it
    // shows. "A" and "a" are separate files only on a case-sensitive file system, and "my.db"
    // checks that a dot in a name survives.
    for (const QString &name : QStringList{"b", "A", "a", "my.db"})
        QVERIFY(makeDatabase(first, name, {name + QStringLiteral("-patient")}));
    // Shares its name with a database in the first folder, which the test for refused duplicates
    // needs.
    QVERIFY(makeDatabase(second, QStringLiteral("A")));
    QVERIFY(makeDatabase(second, QStringLiteral("Extra"), {QStringLiteral("Extra-patient")}));
    mainStore()->setValue(QStringLiteral("Capillaroscopy/databaseDir"), first);
}

void DatabaseListTest::cleanup()
{
    base.reset();
}

void DatabaseListTest::listThree()
{
    // The order is unsorted on purpose, and the folder of "b" lacks its final slash. Tests can
    // thus see that the dialog both sorts the list and stores the folder in one form.
    listDatabases({{"my.db", first}, {"b", first.chopped(1)}, {"A", first}}, QStringLiteral("A"));
}

void DatabaseListTest::chooseFile(ModalAnswers &answers, const QString &path)
{
    // The chooser starts in the stored database folder, as after the program's start.
    mainStore()->setValue(QStringLiteral("databaseDir"), QFileInfo(path).absolutePath());
    // The path is captured by value because the handler runs later, when the click opens the
    // chooser. Call this before the click. A QVERIFY that fails in here leaves only the handler,
    // not the test.
    answers.onDialog = [path](QDialog *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        // Typed as a user types it into the file name field.
        auto *fileName = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(fileName);
        fileName->setText(QFileInfo(path).fileName());
        // QFileDialog::accept is protected, so it is called through the base class; being virtual,
        // it still runs the chooser's own version.
        static_cast<QDialog *>(chooser)->accept();
    };
}

void DatabaseListTest::folderScanWithoutAList()
{
    {
        ManageDEZDatabases dialog(QStringLiteral("A"), -1);
        dialog.show();
        // All three boxes must show the same order, in which capitals precede small letters when
        // names differ only in case.
        for (const char *name : {"databaseComboBox", "database1", "database2"})
            QCOMPARE(items(box(dialog, name)), (QStringList{"A", "a", "b", "my.db"}));
    }
    // Read after the block has destroyed the dialog, so this is what a later start would find.
    QCOMPARE(storedList(), (QStringList{"A@" + first, "a@" + first, "b@" + first, "my.db@" + first}));
}

// An empty folder setting stands for the default folder in Documents, never the working
// folder with whatever databases lie there.
void DatabaseListTest::emptyFolderSettingScansTheDefaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              + QStringLiteral("/VeridanDatabase/");
    QVERIFY(QDir().mkpath(documents));
    QVERIFY(makeDatabase(documents, QStringLiteral("Default")));
    const QString working = QDir::currentPath();
    // The working folder now holds four databases. If the empty setting were taken as a relative
    // path, the box would list those instead of the single "Default".
    QVERIFY(QDir::setCurrent(first));
    mainStore()->setValue(QStringLiteral("Capillaroscopy/databaseDir"), QString());
    {
        ManageDEZDatabases dialog(QStringLiteral("Default"), -1);
        dialog.show();
        QCOMPARE(items(box(dialog, "database1")), QStringList{"Default"});
    }
    // Put back before the folders are removed, because the working folder is process-wide and lies
    // inside the temporary tree.
    QVERIFY(QDir::setCurrent(working));
    QCOMPARE(storedList(), QStringList{"Default@" + documents});
    QVERIFY(QDir(documents).removeRecursively());
}

void DatabaseListTest::storedListComesBackSorted()
{
    listThree();
    {
        ManageDEZDatabases dialog(QStringLiteral("A"), -1);
        dialog.show();
        // "a" also lies in the folder but not in the stored list, so its absence shows that the
        // list wins over a folder scan.
        QCOMPARE(items(box(dialog, "database1")), (QStringList{"A", "b", "my.db"}));
    }
    // "b" was listed without the final slash and comes back with it.
    QCOMPARE(storedList(), (QStringList{"A@" + first, "b@" + first, "my.db@" + first}));
    QCOMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString(), QStringLiteral("A"));
}

void DatabaseListTest::sameNameFromAnotherFolderIsRefused()
{
    listThree();
    ManageDEZDatabases dialog(QStringLiteral("A"), -1);
    dialog.show();
    ModalAnswers answers;
    // The name alone decides: this file lies in another folder and has other content, yet it
    // clashes with the listed "A".
    chooseFile(answers, second + QStringLiteral("A.dbb2"));
    QTest::mouseClick(button(dialog, "addDatabase"), Qt::LeftButton);
    QTRY_COMPARE(answers.texts, QStringList{"Database with the same name already exists."});
    QCOMPARE(answers.titles, QStringList{"Create Database Failed!"});
    QCOMPARE(items(box(dialog, "database1")), (QStringList{"A", "b", "my.db"}));
    // The entry must still point to the first folder, so the refused file has not replaced it.
    // Stored paths leave out the .dbb2 suffix.
    QCOMPARE(mainStore()->value(QStringLiteral("CopyDatabase/database1/files/A")).toString(), first + QStringLiteral("A"));
}

void DatabaseListTest::rightBoxStartsOnTheSecondDatabase_data()
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("rightIndex");
    QTest::newRow("three") << 3 << 1;
    // With a single database there is no second entry, so the right box falls back to index 0.
    QTest::newRow("one") << 1 << 0;
}

void DatabaseListTest::rightBoxStartsOnTheSecondDatabase()
{
    QFETCH(int, listed);
    QFETCH(int, rightIndex);
    if (listed == 3)
        listThree();
    else
        listDatabases({{"b", first}}, QStringLiteral("b"));
    ManageDEZDatabases dialog(QStringLiteral("b"), -1);
    dialog.show();
    // The left box starts on the first entry even when "b" is the current database, as in the row
    // with three, where index 0 is "A".
    QCOMPARE(box(dialog, "database1")->currentIndex(), 0);
    QCOMPARE(box(dialog, "database2")->currentIndex(), rightIndex);
    auto *rightTable = dialog.findChild<QTableView *>(QStringLiteral("tableView2"));
    QVERIFY(rightTable->model());
    // Both rows expect the same patient: "b" is at index 1 of A, b, my.db and at index 0 when
    // listed alone.
    QCOMPARE(rightTable->model()->index(0, 2).data().toString(), QStringLiteral("b-patient"));
}

void DatabaseListTest::addedDatabaseAndEveryBoxOnTheFirst()
{
    listThree();
    ManageDEZDatabases dialog(QStringLiteral("A"), -1);
    dialog.show();
    // Moves the top box off the first entry, so the later check for index 0 proves a reset and not
    // just an untouched box.
    box(dialog, "databaseComboBox")->setCurrentIndex(2);
    ModalAnswers answers;
    chooseFile(answers, second + QStringLiteral("Extra.dbb2"));
    QTest::mouseClick(button(dialog, "addDatabase"), Qt::LeftButton);
    // "Extra" sorts before "b" because the order is case-sensitive; ignoring case would put it
    // third.
    QTRY_COMPARE(items(box(dialog, "database2")), (QStringList{"A", "Extra", "b", "my.db"}));
    QVERIFY(answers.texts.isEmpty());
    for (const char *name : {"databaseComboBox", "database1", "database2"}) {
        QCOMPARE(items(box(dialog, name)), (QStringList{"A", "Extra", "b", "my.db"}));
        QCOMPARE(box(dialog, name)->currentIndex(), 0);
    }
    QCOMPARE(mainStore()->value(QStringLiteral("CopyDatabase/database1/files/Extra")).toString(),
             second + QStringLiteral("Extra"));
}

void DatabaseListTest::topBoxLeadsTheLeftTable()
{
    listThree();
    ManageDEZDatabases dialog(QStringLiteral("A"), -1);
    dialog.show();
    // Only the top box is changed here; the left box and the left table have to follow by
    // themselves.
    box(dialog, "databaseComboBox")->setCurrentIndex(2);
    QCOMPARE(box(dialog, "database1")->currentText(), QStringLiteral("my.db"));
    auto *leftTable = dialog.findChild<QTableView *>(QStringLiteral("tableView1"));
    QCOMPARE(leftTable->model()->index(0, 2).data().toString(), QStringLiteral("my.db-patient"));
}

void DatabaseListTest::lastDatabaseStays()
{
    listDatabases({{"b", first}}, QStringLiteral("b"));
    ManageDEZDatabases dialog(QStringLiteral("b"), -1);
    dialog.show();
    ModalAnswers answers;
    // The list has one entry, so the refusal comes before any question and the default answers
    // suffice.
    QTest::mouseClick(button(dialog, "removeDatabase"), Qt::LeftButton);
    QTRY_COMPARE(answers.texts, QStringList{"Cannot remove the last database!"});
    QCOMPARE(items(box(dialog, "database1")), QStringList{"b"});
}

void DatabaseListTest::currentDatabaseWithAnOpenPatientStays()
{
    listThree();
    // The second argument is 1 here and -1 in the other tests; it is what makes the dialog treat a
    // patient as open and refuse the removal.
    ManageDEZDatabases dialog(QStringLiteral("A"), 1);
    dialog.show();
    ModalAnswers answers;
    QTest::mouseClick(button(dialog, "removeDatabase"), Qt::LeftButton);
    QTRY_COMPARE(answers.texts, QStringList{"Cannot remove active database. Please close the patient and try again!"});
    QCOMPARE(items(box(dialog, "database1")), (QStringList{"A", "b", "my.db"}));
}

void DatabaseListTest::currentDatabaseWithoutAPatientGoesOnYes()
{
    listThree();
    {
        ManageDEZDatabases dialog(QStringLiteral("A"), -1);
        dialog.show();
        ModalAnswers answers(QMessageBox::Yes);
        QTest::mouseClick(button(dialog, "removeDatabase"), Qt::LeftButton);
        QTRY_COMPARE(answers.texts.size(), 1);
        // The name is wrapped in markup within the message, so the whole text is compared, tags
        // included.
        QCOMPARE(answers.texts.first(), QStringLiteral("Are you sure to remove <b>'A'</b> Database permanently?"));
        for (const char *name : {"databaseComboBox", "database1", "database2"})
            QCOMPARE(items(box(dialog, name)), (QStringList{"b", "my.db"}));
    }
    QCOMPARE(storedList(), (QStringList{"b@" + first, "my.db@" + first}));
    // Removing the current database changes the list but not this setting, which still names "A"
    // although the list no longer has it.
    QCOMPARE(mainStore()->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString(), QStringLiteral("A"));
}

void DatabaseListTest::noKeepsTheList()
{
    listThree();
    ManageDEZDatabases dialog(QStringLiteral("A"), -1);
    dialog.show();
    ModalAnswers answers(QMessageBox::No);
    QTest::mouseClick(button(dialog, "removeDatabase"), Qt::LeftButton);
    QTRY_COMPARE(answers.texts.size(), 1);
    // The question was asked, as the count of one text shows, but answering No must leave every
    // entry in place.
    QCOMPARE(items(box(dialog, "database1")), (QStringList{"A", "b", "my.db"}));
}

void DatabaseListTest::removedAndAddedAgainLeavesTheFile()
{
    listThree();
    const QString file = first + QStringLiteral("b.dbb2");
    // Taken before the first dialog opens, so the final comparison covers the removal and the
    // adding as well as the opening of the dialogs.
    const QByteArray before = sha256(file);
    {
        ManageDEZDatabases dialog(QStringLiteral("A"), -1);
        dialog.show();
        // Index 1 is "b", which is not the current database "A".
        box(dialog, "databaseComboBox")->setCurrentIndex(1);
        ModalAnswers answers(QMessageBox::Yes);
        QTest::mouseClick(button(dialog, "removeDatabase"), Qt::LeftButton);
        QTRY_COMPARE(items(box(dialog, "database1")), (QStringList{"A", "my.db"}));
    }
    // Removing takes the entry off the list; the database file itself has to stay on disk.
    QVERIFY(QFile::exists(file));
    {
        ManageDEZDatabases dialog(QStringLiteral("A"), -1);
        dialog.show();
        ModalAnswers answers;
        chooseFile(answers, file);
        QTest::mouseClick(button(dialog, "addDatabase"), Qt::LeftButton);
        QTRY_COMPARE(items(box(dialog, "database1")), (QStringList{"A", "b", "my.db"}));
    }
    QCOMPARE(storedList(), (QStringList{"A@" + first, "b@" + first, "my.db@" + first}));
    QCOMPARE(sha256(file), before);
}

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DatabaseListTest)
#include "tst_databaselist.moc"
