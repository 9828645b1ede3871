// Faults between the steps of a move: a deletion that fails after the copy committed, and
// an insert that fails in the middle of a copy. Nothing of either database may be lost or
// left half-written.
#include "ModalAnswers.h"
#include "TransferFixture.h"

#include "Capillaroscopy/Database/ManageDEZDatabases.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace DatabaseTest;
using namespace DbmFixture;
using namespace TransferFixture;

namespace {

const QString clinic = QStringLiteral("Clinic");
const QString archive = QStringLiteral("Archive");

bool addTrigger(const QString &path, const QString &name, const QString &statement)
{
    TransferConnection connection(QStringLiteral("trigger"), path, name, TransferConnection::ReadWrite);
    QSqlQuery query(connection.database());
    return connection.isOpen() && query.exec(statement);
}

} // namespace

class TransferFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failedDeletionKeepsBothCopies();
    void failedInsertLeavesTheTargetAlone_data();
    void failedInsertLeavesTheTargetAlone();

private:
    void build();
    QString label() const { return dialog->findChild<QLabel *>(QStringLiteral("infoLabel"))->text(); }
    void pressWithPatientSelected(const char *button);
    QString path(const QString &name) const { return folder + name + QStringLiteral(".dbb2"); }
    // The patient CL-0002's rows in a database, by table, without ids.
    QStringList patientRows(const QString &name) const;

    QTemporaryDir fixtures;
    std::unique_ptr<QTemporaryDir> base;
    std::unique_ptr<ManageDEZDatabases> dialog;
    QString folder;
};

void TransferFaultsTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
    const QString made = fixtures.path() + QLatin1Char('/');
    QVERIFY(addPatients(made, clinic, {{"Ada", "Open", "CL-0001"}, {"Bo", "Moved", "CL-0002"}}));
    QVERIFY(addPatients(made, archive, {{"Ari", "Kept", "AR-1"}}));
}

void TransferFaultsTest::init()
{
    base = std::make_unique<QTemporaryDir>();
    folder = base->path() + QStringLiteral("/dbs/");
    QVERIFY(QDir().mkpath(folder));
    for (const QString &name : {clinic, archive})
        QVERIFY(QFile::copy(fixtures.filePath(name + QStringLiteral(".dbb2")), path(name)));
    listDatabases({{clinic, folder}, {archive, folder}}, clinic);
    store()->setValue(QStringLiteral("Hide Warning Message"), true);
}

void TransferFaultsTest::cleanup()
{
    dialog.reset();
    base.reset();
}

void TransferFaultsTest::build()
{
    dialog = std::make_unique<ManageDEZDatabases>(clinic, 1);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *left = dialog->findChild<QComboBox *>(QStringLiteral("database1"));
    auto *right = dialog->findChild<QComboBox *>(QStringLiteral("database2"));
    left->setCurrentIndex(left->findText(clinic));
    right->setCurrentIndex(right->findText(archive));
}

void TransferFaultsTest::pressWithPatientSelected(const char *button)
{
    auto *left = dialog->findChild<QTableView *>(QStringLiteral("tableView1"));
    for (int row = 0; row < left->model()->rowCount(); ++row) {
        if (left->model()->index(row, 3).data().toString() == QStringLiteral("CL-0002"))
            left->selectRow(row);
    }
    QCOMPARE(left->selectionModel()->selectedRows().size(), 1);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

QStringList TransferFaultsTest::patientRows(const QString &name) const
{
    const QString caseId = QStringLiteral("(SELECT id FROM cases WHERE idNumber = 'CL-0002')");
    QStringList all = rows(path(name), name, QStringLiteral("SELECT name, lastname, birthDate FROM cases "
                                                            "WHERE idNumber = 'CL-0002'"));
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

void TransferFaultsTest::failedDeletionKeepsBothCopies()
{
    const QStringList original = patientRows(clinic);
    QVERIFY(addTrigger(path(clinic), clinic,
                       QStringLiteral("CREATE TRIGGER t BEFORE DELETE ON files BEGIN SELECT RAISE(ABORT,'x'); END;")));
    const QByteArray before = cipherDump(path(clinic));
    QVERIFY(!before.isEmpty());
    build();
    ModalAnswers answers(QMessageBox::Yes);
    pressWithPatientSelected("move1");
    QCOMPARE(label(), QStringLiteral("Move Failed!"));
    QCOMPARE(cipherDump(path(clinic)), before);
    QCOMPARE(patientRows(archive), original);
    QCOMPARE(patientRows(archive).size(), 1 + 6 + 2 + 3 + 3 + 1 + 1 + 1);
}

void TransferFaultsTest::failedInsertLeavesTheTargetAlone_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("expected");
    QTest::newRow("copy") << QByteArray("copy1") << QStringLiteral(" Case 1 Copying Failed!");
    QTest::newRow("move") << QByteArray("move1") << QStringLiteral("Move Failed!");
}

void TransferFaultsTest::failedInsertLeavesTheTargetAlone()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, expected);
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
    QCOMPARE(cipherDump(path(clinic)), sourceBefore);
}

QTEST_MAIN(TransferFaultsTest)
#include "tst_transferfaults.moc"
