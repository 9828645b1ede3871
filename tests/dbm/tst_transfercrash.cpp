// A move killed at any step loses nothing: after each kill both files are whole databases,
// and the patient is complete in the source, or complete in the target and gone from the
// source, never partly in either, with every file's bytes as they were.
#include "TransferFixture.h"

#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace DatabaseTest;
using namespace TransferFixture;

namespace {

const QString clinic = QStringLiteral("Clinic");
const QString archive = QStringLiteral("Archive");
const int fileCount = 200;
const int fileSize = 256 * 1024;

// The lines at which a kill is sent: each progress step of the copy, the commit of the
// copy, and the start of the deletion.
const QList<QByteArray> killPoints = {"progress 1 5",  "progress 1 10", "progress 1 20", "progress 1 35",
                                      "progress 1 45", "progress 1 55", "progress 1 75", "progress 1 85",
                                      "copied 1 2",    "deleting 1"};

// Waits, looking every millisecond, until the child printed line or ended.
bool waitForLine(QProcess &child, const QByteArray &line, QByteArray *printed)
{
    QElapsedTimer timer;
    timer.start();
    while (!printed->contains(line + '\n')) {
        if (child.state() == QProcess::NotRunning || timer.elapsed() > 120000)
            return false;
        child.waitForReadyRead(1);
        *printed += child.readAllStandardOutput();
    }
    return true;
}

QStringList cipherLines(const QString &path, const QByteArray &statements)
{
    QProcess sqlcipher;
    sqlcipher.start(QStringLiteral("sqlcipher"), {path});
    sqlcipher.write("PRAGMA key = '" + testKey().toUtf8() + "';\n" + statements);
    sqlcipher.closeWriteChannel();
    if (!sqlcipher.waitForFinished(60000))
        return {QStringLiteral("<sqlcipher did not finish>")};
    return QString::fromUtf8(sqlcipher.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// How much of the patient CR-1 a database holds: "complete", "absent", or what is wrong.
QString patientState(const QString &path, const QString &name, const QList<QByteArray> &fileHashes)
{
    TransferConnection connection(QStringLiteral("check"), path, name, TransferConnection::ReadOnly);
    if (!connection.isOpen())
        return QStringLiteral("not open: ") + connection.errorText();
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id FROM cases WHERE idNumber = 'CR-1'")))
        return QStringLiteral("unreadable");
    const int caseId = query.next() ? query.value(0).toInt() : -1;
    query.finish();
    const auto count = [&](const char *table) {
        QSqlQuery c(connection.database());
        c.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE caseId = ?").arg(QLatin1String(table)));
        c.addBindValue(caseId);
        return c.exec() && c.next() ? c.value(0).toInt() : -1;
    };
    const QList<int> counts{count("examinations"), count("files"),   count("flags"),
                            count("report"),       count("summary"), count("additionalFields")};
    if (caseId < 0)
        return counts == QList<int>{0, 0, 0, 0, 0, 0} ? QStringLiteral("absent") : QStringLiteral("rows without patient");
    if (counts != QList<int>{2, fileCount, 3, 1, 1, name == clinic ? 2 : 1})
        return QStringLiteral("partial");
    query.prepare(QStringLiteral("SELECT data FROM files WHERE caseId = ? ORDER BY id"));
    query.addBindValue(caseId);
    if (!query.exec())
        return QStringLiteral("files unreadable");
    for (int i = 0; query.next(); ++i) {
        if (QCryptographicHash::hash(query.value(0).toByteArray(), QCryptographicHash::Sha256) != fileHashes.value(i))
            return QStringLiteral("file %1 changed").arg(i);
    }
    return QStringLiteral("complete");
}

} // namespace

class TransferCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedMoveLosesNothing();

private:
    QTemporaryDir fixtures;
    QList<QByteArray> fileHashes;
    QByteArray sourceFileHash;
};

void TransferCrashTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
    const QString made = fixtures.path() + QLatin1Char('/');
    QVERIFY(addPatients(made, clinic, {{"Cara", "Crash", "CR-1", fileCount, fileSize, 2}}));
    QVERIFY(addPatients(made, archive, {{"Ari", "Kept", "AR-1", 1, 100, 1}}));
    for (int i = 0; i < fileCount; ++i)
        fileHashes << QCryptographicHash::hash(fileBytes(1, i, fileSize), QCryptographicHash::Sha256);
    sourceFileHash = sha256(made + clinic + QStringLiteral(".dbb2"));
}

void TransferCrashTest::killedMoveLosesNothing()
{
    QRandomGenerator random(78);
    for (int round = 0; round < 20; ++round) {
        QTemporaryDir work;
        const QString source = work.filePath(clinic + QStringLiteral(".dbb2"));
        const QString target = work.filePath(archive + QStringLiteral(".dbb2"));
        QVERIFY(QFile::copy(fixtures.filePath(clinic + QStringLiteral(".dbb2")), source));
        QVERIFY(QFile::copy(fixtures.filePath(archive + QStringLiteral(".dbb2")), target));

        // Every point once, then seeded ones.
        const QByteArray point = killPoints.at(round < killPoints.size() ? round
                                                                         : int(random.bounded(killPoints.size())));
        QProcess child;
        child.start(QStringLiteral(VERIDAN_TRANSFER_CHILD),
                    {QStringLiteral("--move"), source, clinic, target, archive, QStringLiteral("1")});
        QVERIFY(child.waitForStarted());
        QByteArray printed;
        const bool reached = waitForLine(child, point, &printed);
        QVERIFY2(reached, QByteArray(point + ": " + printed + child.readAllStandardError()).constData());
        child.kill();
        QVERIFY(child.waitForFinished());
        printed += child.readAllStandardOutput();
        // Until the deletion starts the source is only read.
        const bool beforeDeletion = !printed.contains("deleting ");

        for (const QString &file : {source, target})
            QCOMPARE(cipherLines(file, "PRAGMA integrity_check;\n"), QStringList{"ok"});
        const QString inSource = patientState(source, clinic, fileHashes);
        const QString inTarget = patientState(target, archive, fileHashes);
        const QString outcome = inSource + QLatin1Char('/') + inTarget;
        QVERIFY2(outcome == QStringLiteral("complete/absent") || outcome == QStringLiteral("complete/complete")
                     || outcome == QStringLiteral("absent/complete"),
                 qPrintable(point + " → " + outcome));
        if (beforeDeletion)
            QCOMPARE(sha256(source), sourceFileHash);
    }
}

QTEST_MAIN(TransferCrashTest)
#include "tst_transfercrash.moc"
