// Faults between the steps of a move: a deletion that fails after the copy committed, an
// insert or a read that fails in the middle of a copy. Nothing of either database may be
// lost or left half-written.
#include "ModalAnswers.h"
#include "TransferFixture.h"

#include "Capillaroscopy/Database/ManageDEZDatabases.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace DatabaseTest;
using namespace DbmFixture;
using namespace TransferFixture;

namespace {

// Runs copies and moves of patients through the real database dialog while a planted fault makes
// one step fail, then checks what both databases still hold. A fault is either a trigger that
// aborts an insert or a delete, or a view that stands in for a table and raises an error when
// read. Each test starts from fresh copies of two databases made once, plants its fault, records
// the state, and only then opens the dialog and presses the button. The checks afterwards read the
// label, the progress bar and the databases themselves, as the user's message and the stored rows
// must agree.
const QString clinic = QStringLiteral("Clinic");
const QString archive = QStringLiteral("Archive");

// The connection is local, so it is gone again before the dialog works on the same database. A
// database that did not open gives false, as does a statement that SQLite refuses.
bool addTrigger(const QString &path, const QString &name, const QString &statement)
{
    TransferConnection connection(QStringLiteral("trigger"), path, name, TransferConnection::ReadWrite);
    QSqlQuery query(connection.database());
    return connection.isOpen() && query.exec(statement);
}

// Puts a view in place of a table whose column raises an error on the rows that meet the
// condition (over the table's rows as "t"), so that reading those rows fails.
bool poisonColumn(const QString &path, const QString &name, const QString &table, const QString &column,
                  const QString &condition)
{
    // For "files" and "data" the result is a table filesStored and a view files, which selects the
    // other columns as they are and "data" through a CASE that overflows where the condition
    // holds. Code that reads "files" needs no change to run into the error.
    TransferConnection connection(QStringLiteral("poison"), path, name, TransferConnection::ReadWrite);
    if (!connection.isOpen())
        return false;
    QSqlDatabase db = connection.database();
    QSqlQuery query(db);
    // A condition that has to look at other rows must name this stored table: the old name belongs
    // to the view by then.
    const QString stored = table + QStringLiteral("Stored");
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        return false;
    // Collected in the table's own order, so the view offers the same columns in the same places.
    QStringList columns;
    while (query.next()) {
        const QString each = query.value(1).toString();
        // abs() of the smallest integer is an overflow error; the row's id keeps it from
        // being worked out once for the whole statement.
        columns << (each == column ? QStringLiteral("CASE WHEN %1 THEN abs(-9223372036854775807 - 1 + 0 * t.id) "
                                                    "ELSE t.%2 END AS %2")
                                         .arg(condition, each)
                                   : QStringLiteral("t.") + each);
    }
    query.finish();
    // Tested before anything is changed. It fails for a missing table, for which table_info gives
    // no rows, for a table without an id, and when the id itself is the column to poison, as the
    // CASE takes its place in the list.
    return columns.contains(QStringLiteral("t.id"))
           && query.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, stored))
           && query.exec(QStringLiteral("CREATE VIEW %1 AS SELECT %2 FROM %3 t")
                             .arg(table, columns.join(QStringLiteral(", ")), stored));
}

// The texts a label showed on the screen, in order, each once in a row.
class PaintedTexts : public QObject
{
public:
    // The filter is needed because the press returns only after the work is over: the label then
    // holds its last text, and a message about one patient has long been replaced.
    explicit PaintedTexts(QLabel *label) : label(label) { label->installEventFilter(this); }
    // A text that comes back after a different one is listed again. An empty label at the very
    // first paint is not listed, as value(-1) on the empty list gives an empty string too.
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The text is taken when the paint event arrives, so one that was set and replaced without
        // being painted between is left out.
        if (watched == label && event->type() == QEvent::Paint && texts.value(texts.size() - 1) != label->text())
            texts << label->text();
        // Lets the event go on to the label; true would swallow the paint.
        return false;
    }

private:
    QLabel *label;
};

} // namespace

// Each test needs the same order: plant the fault, take the dumps, build(), then press. A fault
// planted after the dumps would itself count as a change.
class TransferFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failedDeletionKeepsBothCopies_data();
    void failedDeletionKeepsBothCopies();
    void failedDeletionNamesThePatient_data();
    void failedDeletionNamesThePatient();
    void failedInsertLeavesTheTargetAlone_data();
    void failedInsertLeavesTheTargetAlone();
    void failedReadLeavesBothDatabasesAlone_data();
    void failedReadLeavesBothDatabasesAlone();

private:
    void build();
    // Needs build() first, as there is no dialog before it.
    QString label() const { return dialog->findChild<QLabel *>(QStringLiteral("infoLabel"))->text(); }
    void pressWithPatientSelected(const char *button, const QStringList &idNumbers = {QStringLiteral("CL-0002")});
    // Relies on folder ending in a slash, which init() sees to.
    QString path(const QString &name) const { return folder + name + QStringLiteral(".dbb2"); }
    // A patient's rows in a database, by table, without ids.
    QStringList patientRows(const QString &name, const QString &idNumber = QStringLiteral("CL-0002")) const;

    // Made once in initTestCase() and only copied from afterwards, so no fault reaches the next
    // test.
    QTemporaryDir fixtures;
    std::unique_ptr<QTemporaryDir> base;
    // Declared after base, so that it is also destroyed before the folder its databases lie in.
    std::unique_ptr<ManageDEZDatabases> dialog;
    QString folder;
};

// The driver and the key come first, since the databases made here are opened through them.
void TransferFaultsTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
    const QString made = fixtures.path() + QLatin1Char('/');
    QVERIFY(addPatients(made, clinic,
                        {{"Ada", "Open", "CL-0001"}, {"Bo", "Moved", "CL-0002"}, {"Cy", "Second", "CL-0003"}}));
    QVERIFY(addPatients(made, archive, {{"Ari", "Kept", "AR-1"}}));
}

// Runs before each data row as well, so a trigger or a poisoned view of one row is never met by
// the next. A new folder is used each time because QFile::copy() does not overwrite a file.
void TransferFaultsTest::init()
{
    base = std::make_unique<QTemporaryDir>();
    folder = base->path() + QStringLiteral("/dbs/");
    QVERIFY(QDir().mkpath(folder));
    for (const QString &name : {clinic, archive})
        QVERIFY(QFile::copy(fixtures.filePath(name + QStringLiteral(".dbb2")), path(name)));
    listDatabases({{clinic, folder}, {archive, folder}}, clinic);
    mainStore()->setValue(QStringLiteral("Hide Warning Message"), true);
}

// The dialog goes first, so that it no longer works on the databases when their folder is deleted.
void TransferFaultsTest::cleanup()
{
    dialog.reset();
    base.reset();
}

void TransferFaultsTest::build()
{
    dialog = std::make_unique<ManageDEZDatabases>(clinic, 1);
    dialog->show();
    // The label is painted only in a window that is on the screen, and PaintedTexts depends on
    // those paint events.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *left = dialog->findChild<QComboBox *>(QStringLiteral("database1"));
    auto *right = dialog->findChild<QComboBox *>(QStringLiteral("database2"));
    // The source is on the left and the target on the right: "copy1" and "move1" act from left to
    // right in these tests. A name missing from the list would give -1 and leave the box without a
    // choice.
    left->setCurrentIndex(left->findText(clinic));
    right->setCurrentIndex(right->findText(archive));
}

// Selects the patients in the given order.
void TransferFaultsTest::pressWithPatientSelected(const char *button, const QStringList &idNumbers)
{
    auto *left = dialog->findChild<QTableView *>(QStringLiteral("tableView1"));
    left->clearSelection();
    for (const QString &idNumber : idNumbers) {
        for (int row = 0; row < left->model()->rowCount(); ++row) {
            // Column 3 of the view holds the ID number. Select without Clear adds the row to those
            // already chosen.
            if (left->model()->index(row, 3).data().toString() == idNumber)
                left->selectionModel()->select(left->model()->index(row, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    // Stops before the click when an ID number was not found or stands in two rows, so that the
    // button never acts on another selection than the one asked for.
    QCOMPARE(left->selectionModel()->selectedRows().size(), idNumbers.size());
    // The click is handled before this call returns, which is why the tests can look at the label
    // and the databases straight afterwards.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

// Gives the patient's row, then each table's name followed by its rows. The names keep a row
// missing from one table from being made up for by one in the next. For an absent patient the
// inner SELECT is NULL and matches nothing, so just the six names remain.
QStringList TransferFaultsTest::patientRows(const QString &name, const QString &idNumber) const
{
    const QString caseId = QStringLiteral("(SELECT id FROM cases WHERE idNumber = '%1')").arg(idNumber);
    QStringList all = rows(path(name), name, QStringLiteral("SELECT name, lastname, birthDate FROM cases "
                                                            "WHERE idNumber = '%1'").arg(idNumber));
    // Table and the columns to compare. The order of the rows comes from their ids, but the ids
    // are not part of the result, since a copy may be numbered differently.
    const char *const tables[][2] = {
        {"examinations", "date"},
        {"files", "examinationDate, finger, filename, data"},
        {"flags", "examinationDate, finger, flag"},
        {"report", "examinationDate, data, anamnesis, status, actions, printedName, signed"},
        {"summary", "examinationDate, data"},
        {"additionalFields", "text1, text7"},
    };
    for (const auto &table : tables) {
        all << QLatin1String(table[0])
            << rows(path(name), name, QStringLiteral("SELECT %1 FROM %2 WHERE caseId = %3 ORDER BY id%4")
                                          .arg(QLatin1String(table[1]), QLatin1String(table[0]), caseId,
                                               // a copy carries the first additional-field row only
                                               qstrcmp(table[0], "additionalFields") == 0 ? QStringLiteral(" LIMIT 1")
                                                                                          : QString()));
    }
    return all;
}

// The patient's tables go in the order files, examinations, summary, flags, report,
// additionalFields, cases: a fault on a later one comes after earlier ones were deleted.
void TransferFaultsTest::failedDeletionKeepsBothCopies_data()
{
    // With "report" the rows of files, examinations, summary and flags are already deleted when
    // the fault strikes, and have to come back.
    QTest::addColumn<QString>("table");
    QTest::newRow("first table") << QStringLiteral("files");
    QTest::newRow("after four tables") << QStringLiteral("report");
    QTest::newRow("the patient row last") << QStringLiteral("cases");
}

void TransferFaultsTest::failedDeletionKeepsBothCopies()
{
    QFETCH(QString, table);
    const QStringList original = patientRows(clinic);
    // ABORT takes back only the statement that met it. Deletions made earlier in the same
    // transaction stay until the move itself rolls back, and that is what the dump below tests.
    QVERIFY(addTrigger(path(clinic), clinic,
                       QStringLiteral("CREATE TRIGGER t BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT,'x'); END;")
                           .arg(table)));
    const QByteArray before = cipherDump(path(clinic));
    // Two empty dumps would be equal, so a dump that failed must not pass for an unchanged
    // database.
    QVERIFY(!before.isEmpty());
    build();
    // Set before the press: a question opened by the click is waited for inside the click.
    ModalAnswers answers(QMessageBox::Yes);
    pressWithPatientSelected("move1");
    QCOMPARE(label(), QStringLiteral("Move Failed!"));
    QCOMPARE(cipherDump(path(clinic)), before);
    QCOMPARE(patientRows(archive), original);
    // One patient row, six table names, then 2 examinations, 3 files, 3 flags and one row each of
    // report, summary and additionalFields: 18. This rules out two lists that are equal because
    // both lack the patient.
    QCOMPARE(patientRows(archive).size(), 1 + 6 + 2 + 3 + 3 + 1 + 1 + 1);
}

// A move of two patients whose second deletion fails names that patient while the others
// go on, and counts it in the summary; counted from 1, as the copy's texts are.
void TransferFaultsTest::failedDeletionNamesThePatient_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("moved");
    QTest::addColumn<QString>("shown");
    // The number is the place among the chosen patients, not in the database: CL-0002 was added
    // second there but is chosen first.
    QTest::newRow("first of two") << QStringLiteral("CL-0002") << QStringLiteral("CL-0003")
                                  << QStringLiteral("Move Failed for Case 1!");
    QTest::newRow("second of two") << QStringLiteral("CL-0003") << QStringLiteral("CL-0002")
                                   << QStringLiteral("Move Failed for Case 2!");
}

void TransferFaultsTest::failedDeletionNamesThePatient()
{
    QFETCH(QString, failing);
    QFETCH(QString, moved);
    QFETCH(QString, shown);
    const QStringList kept = patientRows(clinic, failing);
    // The WHEN clause limits the fault to one patient, so the deletion of the other can succeed in
    // the same run.
    QVERIFY(addTrigger(path(clinic), clinic,
                       QStringLiteral("CREATE TRIGGER t BEFORE DELETE ON files WHEN OLD.caseId = "
                                      "(SELECT id FROM cases WHERE idNumber = '%1') "
                                      "BEGIN SELECT RAISE(ABORT,'x'); END;")
                           .arg(failing)));
    build();
    PaintedTexts painted(dialog->findChild<QLabel *>(QStringLiteral("infoLabel")));
    ModalAnswers answers(QMessageBox::Yes);
    pressWithPatientSelected("move1", {QStringLiteral("CL-0002"), QStringLiteral("CL-0003")});
    QVERIFY2(painted.texts.contains(shown), qPrintable(painted.texts.join(QLatin1Char('|'))));
    QCOMPARE(painted.texts.filter(QStringLiteral("Move Failed for Case")).size(), 1);
    QCOMPARE(label(), QStringLiteral("1/2 cases moved successfully!"));
    QCOMPARE(patientRows(clinic, failing), kept);
    QCOMPARE(patientRows(archive, failing), kept);
    // The source has to be free of the moved patient, while the failing one stays in both
    // databases.
    QCOMPARE(rows(path(clinic), clinic, QStringLiteral("SELECT id FROM cases WHERE idNumber = '%1'").arg(moved)),
             QStringList());
    // Compared by size only: the moved patient's rows are gone from the source, and both patients
    // were made with the same number of rows.
    QCOMPARE(patientRows(archive, moved).size(), kept.size());
}

void TransferFaultsTest::failedInsertLeavesTheTargetAlone_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("expected");
    // The leading space belongs to the text, as the label is compared whole.
    QTest::newRow("copy") << QByteArray("copy1") << QStringLiteral(" Case 1 Copying Failed!");
    QTest::newRow("move") << QByteArray("move1") << QStringLiteral("Move Failed!");
}

void TransferFaultsTest::failedInsertLeavesTheTargetAlone()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, expected);
    // The abort undoes just the one insert. Whatever the copy wrote before it would show up in the
    // target's dump if it were not rolled back.
    QVERIFY(addTrigger(path(archive), archive,
                       QStringLiteral("CREATE TRIGGER t BEFORE INSERT ON flags BEGIN SELECT RAISE(ABORT,'x'); END;")));
    const QByteArray targetBefore = cipherDump(path(archive));
    const QByteArray sourceBefore = cipherDump(path(clinic));
    QVERIFY(!targetBefore.isEmpty() && !sourceBefore.isEmpty());
    build();
    ModalAnswers answers(QMessageBox::Yes);
    pressWithPatientSelected(button.constData());
    QCOMPARE(label(), expected);
    QCOMPARE(dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 0);
    QCOMPARE(cipherDump(path(archive)), targetBefore);
    // Matters most for the move: a copy that failed must not be followed by the deletion.
    QCOMPARE(cipherDump(path(clinic)), sourceBefore);
}

void TransferFaultsTest::failedReadLeavesBothDatabasesAlone_data()
{
    QTest::addColumn<bool>("inTarget");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("reason");

    const QString copied = QStringLiteral(" Case 1 Copying Failed!");
    const QString moved = QStringLiteral("Move Failed!");
    // From the patient's second file on: the first one is already written when it fails.
    const QString secondFile = QStringLiteral("(SELECT COUNT(*) FROM filesStored r WHERE r.caseId = t.caseId "
                                              "AND r.id < t.id) >= 1");
    // True for each row, so the very first read of the column fails.
    const QString always = QStringLiteral("1");
    // The reason names the step; a fetch failure comes after the first row was written.
    QTest::newRow("second file, copy") << false << "files" << "data" << secondFile << QByteArray("copy1") << copied
                                       << "reading files: integer overflow Unable to fetch row";
    QTest::newRow("second file, move") << false << "files" << "data" << secondFile << QByteArray("move1") << moved
                                       << "reading files: integer overflow Unable to fetch row";
    QTest::newRow("report, copy") << false << "report" << "data" << always << QByteArray("copy1") << copied
                                  << "reading report: integer overflow";
    QTest::newRow("additional fields, move") << false << "additionalFields" << "text1" << always
                                             << QByteArray("move1") << moved << "reading additionalFields: integer overflow";
    // The one row that poisons the target: the lookup of the ID number there fails, so the move
    // has to stop although the source is sound.
    QTest::newRow("ID number lookup, move") << true << "cases" << "idNumber" << always << QByteArray("move1")
                                            << moved << "looking up the ID number: integer overflow";
}

void TransferFaultsTest::failedReadLeavesBothDatabasesAlone()
{
    QFETCH(bool, inTarget);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, condition);
    QFETCH(QByteArray, button);
    QFETCH(QString, expected);
    QFETCH(QString, reason);
    const QString poisoned = inTarget ? archive : clinic;
    QVERIFY(poisonColumn(path(poisoned), poisoned, table, column, condition));
    const QByteArray targetBefore = cipherDump(path(archive));
    const QByteArray sourceBefore = cipherDump(path(clinic));
    QVERIFY(!targetBefore.isEmpty() && !sourceBefore.isEmpty());
    build();
    ModalAnswers answers(QMessageBox::Yes);
    // Has to be announced before the press. The test also fails if the message does not come, so
    // this checks the reason and not merely silences it. The pattern is open at its end: text
    // after the reason is accepted.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("copyPatient failed \"")
                                                        + QRegularExpression::escape(reason)));
    pressWithPatientSelected(button.constData());
    QCOMPARE(label(), expected);
    QCOMPARE(dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"))->value(), 0);
    QCOMPARE(cipherDump(path(archive)), targetBefore);
    QCOMPARE(cipherDump(path(clinic)), sourceBefore);
}

QTEST_MAIN(TransferFaultsTest)
#include "tst_transferfaults.moc"
