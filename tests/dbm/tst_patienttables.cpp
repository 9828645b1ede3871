// The Database Manager's two patient tables: loading, header sorting, databases that do
// not open, the "Remove Database" menus of the database lists, and the module's own
// connection left as it was.
#include "DbmFixture.h"
#include "ModalAnswers.h"

#include "Capillaroscopy/Database/ManageDEZDatabases.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace DatabaseTest;
using namespace DbmFixture;

namespace {

// The registered connections, without the one the module's watchdog registers on its own
// thread for each check: it comes and goes at any moment, also while the dialog is built,
// and the dialog can never take its name.
QStringList stableConnectionNames()
{
    QStringList names = QSqlDatabase::connectionNames();
    names.removeAll(QStringLiteral("TestConnection_8512"));
    // Qt promises no order for connectionNames(), so the sort is what lets a list taken before the
    // dialog be compared with one taken after it.
    names.sort();
    return names;
}

// Reads the model and not the painted cells, so hidden columns can be read too. A table without a
// model gives an empty list, the same as a table without rows; a test that must tell the two apart
// looks at model() itself.
QStringList columnOf(const QTableView *table, int column)
{
    QStringList texts;
    if (!table->model())
        return texts;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        texts << table->model()->index(row, column).data().toString();
    return texts;
}

} // namespace

// Each test runs on three small databases in a folder of its own: init() makes and lists them,
// build() opens the dialog on them, and cleanup() takes both away. Clicks are sent as events to
// the widgets, and results are read back from the table models and the combo boxes.
class PatientTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshTablesByIdNumber();
    void headerClicksOrder();
    void idNumberFirstClickDescends();
    void birthDateChangesNothing();
    void emptyListOpensNothing();
    void databasesThatDoNotOpen_data();
    void databasesThatDoNotOpen();
    void fasterDerivationDatabaseLoads();
    void leftListOffersNoMenuForTheCurrentDatabase();
    void rightListRefusesTheActiveDatabase();
    void rightListRemovesTheCurrentDatabaseWithoutAPatient();
    void lastDatabaseStaysInTheMenu();
    void moduleConnectionUntouched();

private:
    // caseId is the patient taken as open in the current database; -1 stands for none.
    void build(const QString &current = QStringLiteral("A"), int caseId = -1);
    QTableView *table(const char *name) const { return dialog->findChild<QTableView *>(QLatin1String(name)); }
    QComboBox *box(const char *name) const { return dialog->findChild<QComboBox *>(QLatin1String(name)); }
    void clickHeader(QTableView *view, int section);
    void rightClickEntry(QComboBox *list, const QString &name);

    std::unique_ptr<QTemporaryDir> base;
    std::unique_ptr<ManageDEZDatabases> dialog;
    QString first;
};

void PatientTablesTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
}

void PatientTablesTest::init()
{
    base = std::make_unique<QTemporaryDir>();
    first = base->path() + QStringLiteral("/first/");
    QVERIFY(QDir().mkpath(first));
    // Moss, Berg, Zed is neither rising nor falling, so a sort by last name in either direction
    // gives an order other than that of entry.
    QVERIFY(makeDatabase(first, QStringLiteral("A"), {"Moss", "Berg", "Zed"}));
    QVERIFY(makeDatabase(first, QStringLiteral("B"), {"Young", "Adams"}));
    QVERIFY(makeDatabase(first, QStringLiteral("C"), {"Cole"}));
    // The order here is the order of the dialog's lists: A has index 0, B 1 and C 2, which later
    // tests use as plain numbers.
    listDatabases({{"A", first}, {"B", first}, {"C", first}}, QStringLiteral("A"));
}

void PatientTablesTest::cleanup()
{
    // The dialog goes first, because QTemporaryDir deletes the folder in its destructor and
    // Windows refuses to delete files that are still open.
    dialog.reset();
    base.reset();
}

void PatientTablesTest::build(const QString &current, int caseId)
{
    dialog = std::make_unique<ManageDEZDatabases>(current, caseId);
    dialog->show();
    // Positions in the tables can be relied on once the window is laid out, so the wait comes
    // before any click. A QVERIFY that fails here leaves build() but not the calling test, which
    // goes on with the failure recorded.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void PatientTablesTest::clickHeader(QTableView *view, int section)
{
    QHeaderView *header = view->horizontalHeader();
    // The middle stays clear of the section's edges, where a press can start a resize instead of a
    // sort. A section that begins at 100 and is 80 wide is clicked at 140.
    const QPoint middle(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
}

void PatientTablesTest::rightClickEntry(QComboBox *list, const QString &name)
{
    // The list's view gets its layout when the popup is shown, and visualRect() below depends on
    // it.
    list->showPopup();
    QAbstractItemView *view = list->view();
    const int row = list->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY(row >= 0);
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
    list->hidePopup();
}

void PatientTablesTest::freshTablesByIdNumber()
{
    build();
    QCOMPARE(columnOf(table("tableView1"), 3), (QStringList{"A-1", "A-2", "A-3"}));
    QCOMPARE(columnOf(table("tableView2"), 3), (QStringList{"B-1", "B-2"}));
    QVERIFY(table("tableView1")->isColumnHidden(0));
    QCOMPARE(table("tableView1")->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Last Name"));

    const QString picture = qEnvironmentVariable("VERIDAN_KEEP_TEST_OUTPUT", QDir::tempPath()) + QStringLiteral("/dbm");
    QDir().mkpath(picture);
    // The picture is for a person to look at. The result of save() is not checked, so a folder
    // that cannot be written does not fail the test.
    dialog->grab().save(picture + QStringLiteral("/dbm.png"));
}

void PatientTablesTest::headerClicksOrder()
{
    build();
    QTableView *left = table("tableView1");
    clickHeader(left, 2);
    QCOMPARE(columnOf(left, 2), (QStringList{"Zed", "Moss", "Berg"}));
    QCOMPARE(left->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    clickHeader(left, 2);
    QCOMPARE(columnOf(left, 2), (QStringList{"Berg", "Moss", "Zed"}));
    clickHeader(left, 2);
    QCOMPARE(columnOf(left, 2), (QStringList{"Zed", "Moss", "Berg"}));
    QCOMPARE(columnOf(table("tableView2"), 3), (QStringList{"B-1", "B-2"}));
}

void PatientTablesTest::idNumberFirstClickDescends()
{
    build();
    clickHeader(table("tableView2"), 3);
    // The table already stands in rising ID order, so the first click has to turn it round: B-1,
    // B-2 becomes B-2, B-1.
    QCOMPARE(columnOf(table("tableView2"), 3), (QStringList{"B-2", "B-1"}));
}

void PatientTablesTest::birthDateChangesNothing()
{
    build();
    QAbstractItemModel *before = table("tableView1")->model();
    clickHeader(table("tableView1"), 4);
    // Comparing the pointers shows that the click did not replace the model, which equal texts
    // alone would not show.
    QCOMPARE(table("tableView1")->model(), before);
    QCOMPARE(columnOf(table("tableView1"), 3), (QStringList{"A-1", "A-2", "A-3"}));
}

void PatientTablesTest::emptyListOpensNothing()
{
    listDatabases({}, QStringLiteral("A"));
    // SQLite can create a missing file when it opens a database, so the listing is taken before
    // the dialog and compared again after it.
    const QStringList files = QDir(first).entryList(QDir::Files);
    build();
    QCOMPARE(box("database1")->count(), 0);
    QVERIFY(!table("tableView1")->model() || table("tableView1")->model()->rowCount() == 0);
    QVERIFY(!table("tableView2")->model() || table("tableView2")->model()->rowCount() == 0);
    QCOMPARE(QDir(first).entryList(QDir::Files), files);
}

void PatientTablesTest::databasesThatDoNotOpen_data()
{
    QTest::addColumn<bool>("wrongKey");
    QTest::newRow("missing file") << false;
    QTest::newRow("wrong key") << true;
}

void PatientTablesTest::databasesThatDoNotOpen()
{
    QFETCH(bool, wrongKey);
    const QString other = base->path() + QStringLiteral("/other/");
    QVERIFY(QDir().mkpath(other));
    if (wrongKey)
        QVERIFY(makeWrongKeyDatabase(other, QStringLiteral("Bad")));
    // In the "missing file" row nothing has been made in this folder, so Bad is listed without a
    // file behind it.
    listDatabases({{"A", first}, {"Bad", other}}, QStringLiteral("A"));
    const QStringList files = QDir(other).entryList(QDir::Files);
    build();
    QCOMPARE(box("database2")->currentText(), QStringLiteral("Bad"));
    QVERIFY(!table("tableView2")->model());
    // The comparison stops at the colon, since the reason that follows depends on why the opening
    // failed.
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("infoLabel"))->text().startsWith(
        QStringLiteral("Database 'Bad' cannot be opened: ")));
    QCOMPARE(QDir(other).entryList(QDir::Files), files);
    QCOMPARE(columnOf(table("tableView1"), 3), (QStringList{"A-1", "A-2", "A-3"}));
}

void PatientTablesTest::fasterDerivationDatabaseLoads()
{
    QVERIFY(makeDatabase(first, QStringLiteral("BrivoData"), {"Brivo"}));
    listDatabases({{"A", first}, {"BrivoData", first}}, QStringLiteral("A"));
    build();
    QCOMPARE(box("database2")->currentText(), QStringLiteral("BrivoData"));
    QCOMPARE(columnOf(table("tableView2"), 2), QStringList{"Brivo"});
}

void PatientTablesTest::leftListOffersNoMenuForTheCurrentDatabase()
{
    build(QStringLiteral("A"), 1);
    MenuAnswers menus;
    rightClickEntry(box("database1"), QStringLiteral("A"));
    QCOMPARE(menus.menus, 0);
    QCOMPARE(items(box("database1")), (QStringList{"A", "B", "C"}));
}

void PatientTablesTest::rightListRefusesTheActiveDatabase()
{
    build(QStringLiteral("A"), 1);
    // With the left list on C and the right one on B, neither shows A when its removal is tried.
    // After the refusal both lists stand at index 0 and both tables show A's patients, which the
    // last four checks confirm.
    box("database1")->setCurrentIndex(2);
    MenuAnswers menus;
    ModalAnswers answers;
    rightClickEntry(box("database2"), QStringLiteral("A"));
    QCOMPARE(menus.entries, QStringList{"Remove Database"});
    QCOMPARE(answers.texts, QStringList{"Cannot remove active database. Please close the patient and try again!"});
    QCOMPARE(items(box("database2")), (QStringList{"A", "B", "C"}));
    QCOMPARE(box("database1")->currentIndex(), 0);
    QCOMPARE(box("database2")->currentIndex(), 0);
    QCOMPARE(columnOf(table("tableView1"), 3), (QStringList{"A-1", "A-2", "A-3"}));
    QCOMPARE(columnOf(table("tableView2"), 3), (QStringList{"A-1", "A-2", "A-3"}));
}

void PatientTablesTest::rightListRemovesTheCurrentDatabaseWithoutAPatient()
{
    build(QStringLiteral("A"), -1);
    MenuAnswers menus;
    ModalAnswers answers;
    rightClickEntry(box("database2"), QStringLiteral("A"));
    QCOMPARE(menus.menus, 1);
    QVERIFY(answers.texts.isEmpty());
    for (const char *name : {"databaseComboBox", "database1", "database2"})
        QCOMPARE(items(box(name)), (QStringList{"B", "C"}));
    QCOMPARE(columnOf(table("tableView1"), 3), (QStringList{"B-1", "B-2"}));
    QCOMPARE(columnOf(table("tableView2"), 3), (QStringList{"B-1", "B-2"}));
    // Removal concerns the list of databases; the file itself has to stay on disk.
    QVERIFY(QFile::exists(first + QStringLiteral("A.dbb2")));
}

void PatientTablesTest::lastDatabaseStaysInTheMenu()
{
    // B is the sole entry and build() passes no open patient, so the refusal here comes from the
    // number of entries and not from a patient being open.
    listDatabases({{"B", first}}, QStringLiteral("A"));
    build();
    MenuAnswers menus;
    ModalAnswers answers;
    rightClickEntry(box("database1"), QStringLiteral("B"));
    QCOMPARE(answers.texts, QStringList{"Cannot delete last database!"});
    QCOMPARE(items(box("database1")), QStringList{"B"});
    QCOMPARE(columnOf(table("tableView1"), 3), (QStringList{"B-1", "B-2"}));
}

void PatientTablesTest::moduleConnectionUntouched()
{
    useDatabase(first, QStringLiteral("B"));
    listDatabases({{"A", first}, {"B", first}, {"C", first}}, QStringLiteral("B"));
    const auto module = openTestDatabase();
    QVERIFY(module);
    QSqlQueryModel *patients = module->database->getModel();
    const QStringList before = stableConnectionNames();
    // The false keeps database() from opening a closed connection. Without it, the same lookup
    // further down could reopen the connection and hide that the dialog had closed it.
    const QString moduleFile = QSqlDatabase::database(QStringLiteral("B"), false).databaseName();
    build(QStringLiteral("B"), 1);
    // Index 1 is B, so the dialog loads and sorts the very file that the module holds open.
    box("database1")->setCurrentIndex(1);
    clickHeader(table("tableView1"), 2);
    QCOMPARE(columnOf(table("tableView1"), 2), (QStringList{"Young", "Adams"}));
    dialog.reset();
    QCOMPARE(stableConnectionNames(), before);
    // The lookups by name mean something only if the module's connection is registered as B; for
    // an unknown name database() returns an invalid object.
    QVERIFY(before.contains(QStringLiteral("B")));
    QSqlDatabase moduleConnection = QSqlDatabase::database(QStringLiteral("B"), false);
    QVERIFY(moduleConnection.isOpen());
    QCOMPARE(moduleConnection.databaseName(), moduleFile);
    QCOMPARE(module->database->getModel(), patients);
    QCOMPARE(patients->rowCount(), 2);
}

QTEST_MAIN(PatientTablesTest)
#include "tst_patienttables.moc"
