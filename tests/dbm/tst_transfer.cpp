// Copying, moving and deleting patients between the Database Manager's two databases: what
// a copy carries over, refusals (open patient, duplicate ID number, one database on both
// sides), the confirmation before a move or a deletion, and the progress of a copy.
#include "ModalAnswers.h"
#include "ModalDialogs.h"
#include "TransferFixture.h"

#include "Capillaroscopy/Database/DatabaseKey.h"
#include "Capillaroscopy/Database/ManageDEZDatabases.h"
#include "Capillaroscopy/Database/PatientTransfer.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace DatabaseTest;
using namespace DbmFixture;
using namespace TransferFixture;

namespace {

const QString clinic = QStringLiteral("Clinic");
const QString archive = QStringLiteral("Archive");

// Creates the folder on the way, so a caller can write into it at once; mkpath() also succeeds
// when the folder is already there.
QString keptFolder()
{
    const QString folder = qEnvironmentVariable("VERIDAN_KEEP_TEST_OUTPUT", QDir::tempPath())
                           + QStringLiteral("/dbm_transfer");
    QDir().mkpath(folder);
    return folder;
}

} // namespace

// The databases are made once in initTestCase() and copied into a new folder for each test, so a
// test may change or delete its files freely. build() puts Clinic on the left and Archive on the
// right; the tests then click through the dialog or call its methods, and judge the outcome by the
// database files as well as by the tables, the label and the progress bar.
class TransferTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copyMoveAndDeleteAsAUserDoes();
    void copyCarriesEveryRow();
    void targetRowsStayUntouched();
    void duplicateIdNumberIsRefused_data();
    void duplicateIdNumberIsRefused();
    void openPatientIsNotCopied();
    void oneDatabaseOnBothSides();
    void declinedMoveChangesNothing_data();
    void declinedMoveChangesNothing();
    void moveCountsRefusedPatients();
    void confirmationListsThePatientsAsStored();
    void deletionLeavesOtherPatientsAlone();
    void deleteCaseMenu();
    void copyIntoTheModulesDatabase();
    void fasterDerivationSourceCopies();
    void vanishedSourceFails();
    void progressOfOneCopy();

private:
    // The default opens the patient with case id 1, which is CL-0001 in Clinic; -1 opens none.
    void build(int openCaseId = 1);
    QTableView *table(const char *name) const { return dialog->findChild<QTableView *>(QLatin1String(name)); }
    QString label() const { return dialog->findChild<QLabel *>(QStringLiteral("infoLabel"))->text(); }
    QProgressBar *progress() const { return dialog->findChild<QProgressBar *>(QStringLiteral("progressBar")); }
    void press(const char *button);
    // Selects the rows of the given ID numbers, the first by a click, the others by Ctrl-click.
    void select(QTableView *view, const QStringList &idNumbers);
    // Returns -1 when no row has the number. The row holds until the table is sorted or loaded
    // again, so callers look it up just before they use it.
    int rowOf(QTableView *view, const QString &idNumber) const;
    void rightClick(QTableView *view, int row);
    QString path(const QString &name) const { return folder + name + QStringLiteral(".dbb2"); }
    // Reads the file and not the table on screen. Sorting by id gives the order of arrival, so a
    // patient copied later stands further back.
    QStringList idNumbers(const QString &name) const
    {
        return rows(path(name), name, QStringLiteral("SELECT idNumber FROM cases ORDER BY id"));
    }

    // Lives as long as the test object, whereas base is replaced for each test.
    QTemporaryDir fixtures;
    std::unique_ptr<QTemporaryDir> base;
    std::unique_ptr<ManageDEZDatabases> dialog;
    QString folder;
};

void TransferTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
    // Made once through the module; each test works on copies.
    const QString made = fixtures.path() + QLatin1Char('/');
    // The patients get case ids 1 to 4 in this order, and tests use those ids directly. The
    // leading zeros of 00123 would be lost if an ID number were ever treated as a number, and the
    // tags in the last name pair show whether names are escaped when they are put into rich text.
    QVERIFY(addPatients(made, clinic, {{"Ada", "Open", "CL-0001"}, {"Bo", "Moved", "CL-0002"},
                                       {"Cy", "Zero", "00123"}, {"<b>x</b>", "Letters", "AB-7"}}));
    QVERIFY(addPatients(made, archive, {{"Ari", "Kept", "AR-1", 2, 100, 1}}));
    QVERIFY(makeDatabase(made, QStringLiteral("Empty")));
}

void TransferTest::init()
{
    base = std::make_unique<QTemporaryDir>();
    folder = base->path() + QStringLiteral("/dbs/");
    QVERIFY(QDir().mkpath(folder));
    // Empty is copied as well but left out of the list below, so the dialog does not offer it; one
    // test opens it by its path.
    for (const QString &name : {clinic, archive, QStringLiteral("Empty")})
        QVERIFY(QFile::copy(fixtures.filePath(name + QStringLiteral(".dbb2")), path(name)));
    listDatabases({{clinic, folder}, {archive, folder}}, clinic);
    // The confirmations are asked whatever this setting says.
    mainStore()->setValue(QStringLiteral("Hide Warning Message"), true);
}

void TransferTest::cleanup()
{
    dialog.reset();
    base.reset();
}

void TransferTest::build(int openCaseId)
{
    dialog = std::make_unique<ManageDEZDatabases>(clinic, openCaseId);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *left = dialog->findChild<QComboBox *>(QStringLiteral("database1"));
    auto *right = dialog->findChild<QComboBox *>(QStringLiteral("database2"));
    // The sides are set by name, so the tests do not depend on what the dialog selects by itself.
    // findText() gives -1 for a name that is missing, which would leave the list without a
    // selection.
    left->setCurrentIndex(left->findText(clinic));
    right->setCurrentIndex(right->findText(archive));
    // At least four and not exactly four, because a test may add a patient to Clinic before it
    // calls build().
    QVERIFY(table("tableView1")->model()->rowCount() >= 4);
}

void TransferTest::press(const char *button)
{
    // mouseClick() returns when the button's handler has finished, including a message box that
    // the handler waits for. Whatever answers such a box has to be set up before press() is
    // called.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

int TransferTest::rowOf(QTableView *view, const QString &idNumber) const
{
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        // Compared as text, so 00123 and 123 are different numbers. An empty string finds the
        // first patient without an ID number.
        if (view->model()->index(row, 3).data().toString() == idNumber)
            return row;
    }
    return -1;
}

void TransferTest::select(QTableView *view, const QStringList &numbers)
{
    view->clearSelection();
    // A plain click replaces the selection and a Ctrl-click adds to it. A Ctrl-click on a row
    // already selected would take it out again, so the numbers must differ from one another; the
    // count at the end catches that.
    for (int i = 0; i < numbers.size(); ++i) {
        const int row = rowOf(view, numbers.at(i));
        QVERIFY2(row >= 0, qPrintable(numbers.at(i)));
        // Column 1 is used because a hidden column has an empty rectangle, and column 0 is the one
        // the tables hide.
        const QPoint at = view->visualRect(view->model()->index(row, 1)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier, at);
    }
    QCOMPARE(view->selectionModel()->selectedRows().size(), numbers.size());
}

void TransferTest::rightClick(QTableView *view, int row)
{
    const QPoint at = view->visualRect(view->model()->index(row, 1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
}

// One dialog goes through all three actions, so each part starts from what the last one left.
// Archive grows from one patient to two by the copy and to three by the move; Clinic stays at
// four, then falls to three by the move and to two by the deletion.
void TransferTest::copyMoveAndDeleteAsAUserDoes()
{
    build();
    QTableView *left = table("tableView1");

    {
        // The block ends this helper before the move, whose confirmation is answered by a handler
        // of its own.
        ModalAnswers answers;
        select(left, {"00123"});
        press("copy1");
        QVERIFY(answers.texts.isEmpty());
    }
    QCOMPARE(label(), QStringLiteral("Copy Successful!"));
    QCOMPARE(progress()->value(), 100);
    // Waits for the selection to clear, since that may happen after the click has returned.
    QTRY_VERIFY(left->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(table("tableView2")->model()->rowCount(), 2);

    // The move's confirmation is looked at before it is answered.
    QString confirmation;
    select(left, {"CL-0002"});
    TestSupport::onModal<QMessageBox>([&confirmation](QMessageBox *box) {
        confirmation = box->text();
        box->grab().save(keptFolder() + QStringLiteral("/confirmation.png"));
        box->button(QMessageBox::Yes)->click();
    });
    press("move1");
    QVERIFY(confirmation.contains(QStringLiteral("<td>Bo Moved         </td><td>CL-0002</td>")));
    QCOMPARE(label(), QStringLiteral("Move Successful!"));
    // 00123 comes before CL-0002 because it was copied first. It is also still in Clinic, as a
    // copy leaves the source alone and a move does not.
    QCOMPARE(idNumbers(archive), (QStringList{"AR-1", "00123", "CL-0002"}));
    QCOMPARE(idNumbers(clinic), (QStringList{"CL-0001", "00123", "AB-7"}));
    QCOMPARE(table("tableView1")->model()->rowCount(), 3);
    QCOMPARE(table("tableView2")->model()->rowCount(), 3);
    dialog->grab().save(keptFolder() + QStringLiteral("/dbm_transfer.png"));

    // "Delete Case": No keeps the patient, Yes deletes it.
    MenuAnswers menus;
    ModalAnswers answers(QMessageBox::No);
    rightClick(left, rowOf(left, "AB-7"));
    QCOMPARE(menus.menus, 1);
    QCOMPARE(menus.entries.first(), QStringLiteral("Delete Case"));
    QCOMPARE(idNumbers(clinic).size(), 3);
    // The same helper now answers Yes, so the second right click goes through the same menu and
    // question with the other outcome.
    answers.setAnswer(QMessageBox::Yes);
    rightClick(left, rowOf(left, "AB-7"));
    QCOMPARE(menus.menus, 2);
    QCOMPARE(label(), QStringLiteral("Delete Successful!"));
    QCOMPARE(progress()->value(), 100);
    QCOMPARE(idNumbers(clinic), (QStringList{"CL-0001", "00123"}));
    QCOMPARE(table("tableView1")->model()->rowCount(), 2);

    // What a person checks with the sqlcipher tool.
    dialog.reset();
    const QString kept = keptFolder();
    for (const QString &name : {clinic, archive}) {
        // QFile::copy() does not overwrite, so a file left by an earlier run has to go first. On
        // the first run there is nothing to remove, and the false that remove() returns is
        // ignored.
        QFile::remove(kept + QLatin1Char('/') + name + QStringLiteral(".dbb2"));
        QVERIFY(QFile::copy(path(name), kept + QLatin1Char('/') + name + QStringLiteral(".dbb2")));
    }
    QFile::remove(kept + QStringLiteral("/DatabaseKey.ini"));
    // The kept databases are encrypted, so the key file is kept beside them for whoever wants to
    // open them.
    QVERIFY(QFile::copy(DatabaseKey::filePath(), kept + QStringLiteral("/DatabaseKey.ini")));
    QFile sums(kept + QStringLiteral("/CL-0002.sha256"));
    QVERIFY(sums.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int i = 0; i < 3; ++i) {
        // Computed from the bytes the fixture gives patient 2 and not from the database, so the
        // sums are an independent reference. The lines have the layout that sha256sum -c reads:
        // hash, two spaces, file name.
        const QByteArray bytes = fileBytes(2, i, 4096);
        sums.write(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + "  p" + QByteArray::number(i)
                   + ".jpg\n");
    }
    // The patient is found by ID number because the move gave it a new case id in Archive. Binary
    // columns come back from rows() as hex, so the expected text is built as hex too.
    const QStringList archived = rows(path(archive), archive,
                                      QStringLiteral("SELECT f.filename, f.data FROM files f JOIN cases c ON c.id = f.caseId "
                                                     "WHERE c.idNumber = 'CL-0002' ORDER BY f.id"));
    QCOMPARE(archived.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(archived.at(i), QStringLiteral("p%1.jpg|").arg(i) + QString::fromLatin1(fileBytes(2, i, 4096).toHex()));
}

// Calls the copy without the dialog. The target has no patients, so the new ids can be foretold:
// they start at 1, and the source's case id 2 has to become 1 in the rows that refer to the
// patient.
void TransferTest::copyCarriesEveryRow()
{
    // The two connections need different names, because QSqlDatabase keeps them by name and a
    // second one with the same name replaces the first.
    TransferConnection source(QStringLiteral("s"), path(clinic), clinic, TransferConnection::ReadOnly);
    TransferConnection target(QStringLiteral("t"), path(QStringLiteral("Empty")), QStringLiteral("Empty"),
                              TransferConnection::ReadWrite);
    QVERIFY(source.isOpen() && target.isOpen());
    const PatientTransfer::CopyResult result = PatientTransfer::copyPatient(source.database(), target.database(), 2,
                                                                            QStringLiteral("CL-0002"));
    QCOMPARE(int(result.outcome), int(PatientTransfer::Outcome::Copied));
    QCOMPARE(result.newCaseId, 1);

    const QString empty = path(QStringLiteral("Empty"));
    // Takes the path and not the target connection, so the checks do not read through the
    // connection that wrote the rows.
    const auto look = [&empty](const char *statement) {
        return rows(empty, QStringLiteral("Empty"), QLatin1String(statement));
    };
    // COALESCE turns a NULL folder into an empty text, so NULL and empty both pass; the expected
    // row therefore ends in a bare separator.
    QCOMPARE(look("SELECT id, name, lastname, idNumber, birthDate, COALESCE(caseFolder, '') FROM cases"),
             QStringList{"1|Bo|Moved|CL-0002|01-02-1960|"});
    QCOMPARE(look("SELECT id, date, caseId FROM examinations ORDER BY id"),
             (QStringList{"1|" + firstDate + "|1", "2|" + secondDate + "|1"}));
    QCOMPARE(look("SELECT id, caseId, examinationDate, finger, filename FROM files ORDER BY id"),
             (QStringList{"1|1|" + firstDate + "|R3|p0.jpg", "2|1|" + firstDate + "|R3|p1.jpg",
                          "3|1|" + firstDate + "|R3|p2.jpg"}));
    // The three copied files arrive with no thumbnail stored.
    QCOMPARE(look("SELECT count(*) FROM files WHERE thumbnail IS NULL"), QStringList{"3"});
    // The ids start at 1 and the fixture's pictures at 0, so the file with id 2 is picture 1.
    QCOMPARE(rows(empty, QStringLiteral("Empty"), QStringLiteral("SELECT data FROM files WHERE id = 2")),
             QStringList{QString::fromLatin1(fileBytes(2, 1, 4096).toHex())});
    QCOMPARE(look("SELECT id, caseId, examinationDate, finger, flag FROM flags ORDER BY id"),
             (QStringList{"1|1|" + firstDate + "|R3|1", "2|1|" + firstDate + "|L2|4", "3|1|" + secondDate + "|L5|1"}));
    QCOMPARE(look("SELECT caseId, examinationDate, data, anamnesis, status, actions, printedName, signed FROM report "
                  "WHERE caseId = 1"),
             QStringList{"1|" + firstDate + "|<table>notes</table>|anamnesis|status|actions|Dr. Lind|1"});
    // The data holds a zero byte in the middle, and the length of 13 (7 + 1 + 5) makes QByteArray
    // take what follows it. Without the length the text would end after "pattern", and a copy that
    // stopped at the zero byte would go unnoticed.
    QCOMPARE(look("SELECT caseId, examinationDate, data FROM summary WHERE caseId = 1"),
             QStringList{"1|" + firstDate + "|" + QString::fromLatin1(QByteArray("pattern\0table", 13).toHex())});
    QCOMPARE(look("SELECT id, caseId, text1, text7 FROM additionalFields"),
             QStringList{"1|1|Moved-text1-row0|Moved-text7-row0"});
}

void TransferTest::targetRowsStayUntouched()
{
    const auto snapshot = [this] {
        QStringList all;
        for (const char *table : {"cases", "examinations", "files", "flags", "report", "summary", "additionalFields"})
            all << rows(path(archive), archive, QStringLiteral("SELECT * FROM %1 WHERE caseId = 1 OR '%1' = 'cases' "
                                                               "AND id = 1 ORDER BY id").arg(QLatin1String(table)));
        return all;
    };
    const QStringList before = snapshot();
    build();
    ModalAnswers answers;
    select(table("tableView1"), {"CL-0002", "00123"});
    press("copy1");
    QCOMPARE(idNumbers(archive), (QStringList{"AR-1", "CL-0002", "00123"}));
    QCOMPARE(snapshot(), before);
    // The patient without additional fields arrives without any.
    QCOMPARE(rows(path(archive), archive, QStringLiteral("SELECT caseId FROM additionalFields ORDER BY id")),
             (QStringList{"1", "2", "3"}));
}

void TransferTest::duplicateIdNumberIsRefused_data()
{
    QTest::addColumn<QString>("archived"); // the ID number a target patient already has
    QTest::addColumn<QString>("copied");
    QTest::newRow("same ID number") << QStringLiteral("00123") << QStringLiteral("00123");
    // An empty ID number is stored as NULL, and in SQL NULL = NULL is not true. A plain comparison
    // would thus miss this pair, yet it has to be refused like any other duplicate.
    QTest::newRow("both empty") << QString() << QString();
}

void TransferTest::duplicateIdNumberIsRefused()
{
    QFETCH(QString, archived);
    QFETCH(QString, copied);
    QVERIFY(addPatients(folder, archive, {{"Twin", "Target", archived}}));
    QVERIFY(addPatients(folder, clinic, {{"Twin", "Source", copied}}));
    const QByteArray before = cipherDump(path(archive));
    build();
    ModalAnswers answers;
    QTableView *left = table("tableView1");
    // The duplicate first, then a patient that copies.
    const int duplicate = rowOf(left, copied);
    // In the "same ID number" row Clinic holds 00123 twice, as Cy Zero and as Twin Source, and
    // rowOf() gives whichever comes first in the table. Either will do, since Archive already has
    // the number.
    left->selectRow(duplicate);
    // Select without Clear adds this row to the one selected above, as a Ctrl-click would.
    left->selectionModel()->select(left->model()->index(rowOf(left, "AB-7"), 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    press("copy1");
    QCOMPARE(answers.titles, QStringList{"Error!"});
    QCOMPARE(answers.texts, QStringList{"Cannot copy case! A case with same id already exists!"});
    // One result for each selected patient, in order: the refusal of the first does not stop the
    // second from being copied.
    QCOMPARE(dialog->copyResults, (QList<bool>{false, true}));
    // The count is still 1, so the twin from Clinic did not arrive. A missing number is read back
    // as the text NULL.
    QCOMPARE(idNumbers(archive).count(archived.isEmpty() ? QStringLiteral("NULL") : archived), 1);
    QVERIFY(idNumbers(archive).contains(QStringLiteral("AB-7")));
    QVERIFY(before != cipherDump(path(archive)));
}

void TransferTest::openPatientIsNotCopied()
{
    build(1);
    ModalAnswers answers;
    select(table("tableView1"), {"CL-0001", "CL-0002", "00123"});
    press("copy1");
    // The open patient is refused with one message, and the two selected after it are still
    // copied.
    QCOMPARE(dialog->copyResults, (QList<bool>{false, true, true}));
    QCOMPARE(answers.texts, QStringList{"Cannot copy/move open cases!"});
    QCOMPARE(answers.titles, QStringList{"Copying Failed!"});
    QCOMPARE(idNumbers(archive), (QStringList{"AR-1", "CL-0002", "00123"}));
}

void TransferTest::oneDatabaseOnBothSides()
{
    build();
    auto *right = dialog->findChild<QComboBox *>(QStringLiteral("database2"));
    right->setCurrentIndex(right->findText(clinic));
    const QByteArray before = cipherDump(path(clinic));
    ModalAnswers answers(QMessageBox::Yes);
    select(table("tableView1"), {"CL-0002"});
    press("copy1");
    QCOMPARE(answers.texts, QStringList{"Cannot copy/move databases with same name and destination."});
    QCOMPARE(answers.titles, QStringList{"Copying Failed!"});
    select(table("tableView1"), {"CL-0002"});
    press("move1");
    QCOMPARE(label(), QStringLiteral("Move Failed!"));
    // Still the one text from the copy above: the move is refused before it asks for confirmation,
    // or a second text would have been recorded.
    QCOMPARE(answers.texts.size(), 1);
    QCOMPARE(cipherDump(path(clinic)), before);
}

void TransferTest::declinedMoveChangesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("No") << false;
    QTest::newRow("closed") << true;
}

void TransferTest::declinedMoveChangesNothing()
{
    QFETCH(bool, escape);
    build();
    const QByteArray clinicBefore = cipherDump(path(clinic));
    const QByteArray archiveBefore = cipherDump(path(archive));
    select(table("tableView1"), {"CL-0002", "00123"});
    // Set up before press(), because the click does not return until the box is closed. Escape has
    // to count as No.
    TestSupport::onModal<QMessageBox>([escape](QMessageBox *box) {
        if (escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(QMessageBox::No)->click();
    });
    press("move1");
    // This text is set before the question is asked, and it stays when the answer is No.
    QCOMPARE(label(), QStringLiteral("Please wait..."));
    QCOMPARE(cipherDump(path(clinic)), clinicBefore);
    QCOMPARE(cipherDump(path(archive)), archiveBefore);
}

void TransferTest::moveCountsRefusedPatients()
{
    // The name differs from Clinic's Cy Zero, so the refusal rests on the ID number alone.
    QVERIFY(addPatients(folder, archive, {{"Other", "Zero", "00123"}}));
    build();
    ModalAnswers answers(QMessageBox::Yes);
    select(table("tableView1"), {"CL-0002", "00123", "AB-7"});
    press("move1");
    QCOMPARE(label(), QStringLiteral("2/3 cases moved successfully!"));
    // The refused patient stays in Clinic: a move deletes from the source just those patients
    // whose copy succeeded, here two of three.
    QCOMPARE(idNumbers(clinic), (QStringList{"CL-0001", "00123"}));
    QCOMPARE(idNumbers(archive), (QStringList{"AR-1", "00123", "CL-0002", "AB-7"}));
    // A move leaves this list empty, unlike a copy, whose results can be read from it afterwards.
    QVERIFY(dialog->copyResults.isEmpty());
}

void TransferTest::confirmationListsThePatientsAsStored()
{
    build();
    QString text;
    select(table("tableView1"), {"CL-0002", "00123", "AB-7"});
    TestSupport::onModal<QMessageBox>([&text](QMessageBox *box) {
        text = box->text();
        QCOMPARE(box->windowTitle(), QStringLiteral("Veridan Database"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        box->button(QMessageBox::No)->click();
    });
    press("move1");
    // The spaces after the names are part of the comparison, so a change in the padding fails
    // here.
    QCOMPARE(text, ManageDEZDatabases::confirmationText(clinic, {"Bo Moved    ", "Cy Zero    ", "<b>x</b> Letters    "},
                                                         {"CL-0002", "00123", "AB-7"}));
    QVERIFY(!text.contains(QStringLiteral("display:none")));
    QVERIFY(text.contains(QStringLiteral("<td><b>ID Number</b></td>")));
    QVERIFY(text.contains(QStringLiteral("<tr><td>Cy Zero         </td><td>00123</td></tr>")));
    // The tags in the name must arrive escaped; otherwise the box would show a bold x in place of
    // the stored characters.
    QVERIFY(text.contains(QStringLiteral("<td>&lt;b&gt;x&lt;/b&gt; Letters         </td><td>AB-7</td>")));
    QVERIFY(text.contains(QStringLiteral("<font size='+1'><b>3</b> Patient(s) will be deleted.</font><br>")));
    QVERIFY(text.endsWith(QStringLiteral("Are you sure you want to delete the listed patients in the <b>Clinic</b> database?")));
}

void TransferTest::deletionLeavesOtherPatientsAlone()
{
    // Patient 2's rows of summary, flags and report sit at ids 3 to 8 in Clinic: deleting
    // patient 3 must not touch the rows whose id is 3.
    build();
    // arg() fills both places, so for files this reads SELECT 'files', count(*) FROM files WHERE
    // caseId <> 3. The table name in the result shows which count differs when the lists are
    // compared.
    const QString rowsOfOthers = QStringLiteral("SELECT '%1', count(*) FROM %1 WHERE caseId <> 3");
    QStringList before;
    for (const char *t : {"files", "examinations", "summary", "flags", "report", "additionalFields"})
        before << rows(path(clinic), clinic, rowsOfOthers.arg(QLatin1String(t)));
    // Called directly with the case id, so no menu or question comes in between and no helper has
    // to answer one.
    QVERIFY(dialog->deleteCases(false, 3));
    for (const char *t : {"files", "examinations", "summary", "flags", "report", "additionalFields"})
        QCOMPARE(rows(path(clinic), clinic, QStringLiteral("SELECT count(*) FROM %1 WHERE caseId = 3").arg(QLatin1String(t))),
                 QStringList{"0"});
    // In cases the patient's own id is the key, whereas the other tables refer to it through
    // caseId.
    QCOMPARE(rows(path(clinic), clinic, QStringLiteral("SELECT count(*) FROM cases WHERE id = 3")), QStringList{"0"});
    QStringList after;
    for (const char *t : {"files", "examinations", "summary", "flags", "report", "additionalFields"})
        after << rows(path(clinic), clinic, rowsOfOthers.arg(QLatin1String(t)));
    QCOMPARE(after, before);
    QCOMPARE(idNumbers(clinic), (QStringList{"CL-0001", "CL-0002", "AB-7"}));
}

void TransferTest::deleteCaseMenu()
{
    build(1);
    MenuAnswers menus(false);
    // The open patient of the current database gets no menu.
    rightClick(table("tableView1"), rowOf(table("tableView1"), "CL-0001"));
    QCOMPARE(menus.menus, 0);
    // Case id 1 of another database does.
    rightClick(table("tableView2"), 0);
    QCOMPARE(menus.menus, 1);
    // Opening the menu must not delete anything by itself.
    QCOMPARE(idNumbers(archive), QStringList{"AR-1"});
}

void TransferTest::copyIntoTheModulesDatabase()
{
    QList<Patient> many;
    // QSqlQueryModel loads 255 rows at a time when the driver cannot tell the size of a result, as
    // with SQLite. With 600 extra patients, a model that was loaded again but not to its end would
    // show too few rows.
    for (int i = 0; i < 600; ++i)
        many.append({QStringLiteral("N%1").arg(i), QStringLiteral("L%1").arg(i), QStringLiteral("M-%1").arg(i), 0, 0, 0});
    QVERIFY(addPatients(folder, archive, many));
    useDatabase(folder, archive);
    listDatabases({{clinic, folder}, {archive, folder}}, archive);
    auto module = openTestDatabase();
    QVERIFY(module);
    QSqlQueryModel *model = module->database->getModel();
    QCOMPARE(model->rowCount(), 601);
    // The name is noted before the copy, so that the checks below can tell whether the module
    // still uses the same connection.
    const QSqlDatabase moduleConnection = module->database->currentConnection();
    const QString connectionName = moduleConnection.connectionName();

    build(-1);
    ModalAnswers answers;
    select(table("tableView1"), {"CL-0002"});
    press("copy1");
    QCOMPARE(label(), QStringLiteral("Copy Successful!"));
    QVERIFY(answers.texts.isEmpty());
    QCOMPARE(module->database->currentConnection().connectionName(), connectionName);
    QVERIFY(module->database->currentConnection().isOpen());
    // The 601 patients from before plus the copied one; the test itself asks for no reload.
    QCOMPARE(module->database->getModel()->rowCount(), 602);
}

void TransferTest::fasterDerivationSourceCopies()
{
    const QString brivo = QStringLiteral("BrivoData2");
    QVERIFY(addPatients(folder, brivo, {{"Old", "Program", "BD-1"}}));
    listDatabases({{brivo, folder}, {archive, folder}}, archive);
    // build() is not used here, because it selects Clinic and expects at least four patients. The
    // window is never shown, so the row is selected and the copy started by calls instead of
    // clicks.
    dialog = std::make_unique<ManageDEZDatabases>(archive, -1);
    auto *left = dialog->findChild<QComboBox *>(QStringLiteral("database1"));
    auto *right = dialog->findChild<QComboBox *>(QStringLiteral("database2"));
    left->setCurrentIndex(left->findText(brivo));
    right->setCurrentIndex(right->findText(archive));
    ModalAnswers answers;
    table("tableView1")->selectRow(0);
    dialog->copydatabase1();
    QCOMPARE(label(), QStringLiteral("Copy Successful!"));
    QCOMPARE(idNumbers(archive), (QStringList{"AR-1", "BD-1"}));
}

void TransferTest::vanishedSourceFails()
{
    build();
    select(table("tableView1"), {"CL-0002"});
    // The file goes after the table has been loaded, so the row can still be selected and the
    // failure comes during the copy.
    QVERIFY(QFile::remove(path(clinic)));
    ModalAnswers answers;
    press("copy1");
    // The 1 is not the case id, which is 2 for this patient.
    QCOMPARE(label(), QStringLiteral(" Case 1 Copying Failed!"));
    QCOMPARE(progress()->value(), 0);
    // SQLite can create a missing file on opening, so this makes sure that the failed copy left no
    // empty database in its place.
    QVERIFY(!QFile::exists(path(clinic)));
    QCOMPARE(idNumbers(archive), QStringList{"AR-1"});
}

void TransferTest::progressOfOneCopy()
{
    build();
    // Made after build(), so changes while the dialog loads are not recorded. valueChanged comes
    // only when the value differs from the last one, so a step set twice shows once.
    QSignalSpy spy(progress(), &QProgressBar::valueChanged);
    ModalAnswers answers;
    select(table("tableView1"), {"CL-0002"});
    press("copy1");
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toInt();
    // The exact steps are fixed here, so adding, dropping or reordering a progress step in the
    // copy means changing this list.
    QCOMPARE(values, (QList<int>{5, 10, 20, 35, 45, 55, 75, 85, 100}));
}

QTEST_MAIN(TransferTest)
#include "tst_transfer.moc"
