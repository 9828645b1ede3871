// A move killed at any step loses nothing: after each kill both files are whole databases,
// and the patient is complete in the source, or complete in the target and gone from the
// source, never partly in either, with every file's bytes as they were.
#include "TransferFixture.h"

#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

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

// The test's own home, which the next run wipes: a run killed by its time-out leaves no
// databases behind in the shared temp folder.
QString inHome(const QString &pattern)
{
    return QDir::home().filePath(pattern);
}

struct Round
{
    QByteArray point;
    std::unique_ptr<QTemporaryDir> work = std::make_unique<QTemporaryDir>(inHome(QStringLiteral("round-XXXXXX")));
    QString source = work->filePath(clinic + QStringLiteral(".dbb2"));
    QString target = work->filePath(archive + QStringLiteral(".dbb2"));
    std::unique_ptr<QProcess> child = std::make_unique<QProcess>();
    QByteArray printed;
    bool killed = false;
};

// Two moves run at once, each killed at its own point, so a loaded machine's second core
// is not idle while one child copies; the checks of both follow.
const int roundsAtOnce = 2;

// How long a child or a check may take: a loaded machine stretches an encrypted copy to
// minutes, so this only keeps a stalled one from outlasting the test (CTest: 600 s).
const int childLimitMs = 480000;

// Kills every child as soon as it printed its round's line; false (with *failure) when
// one ended or stalled before.
bool killAtPoints(std::vector<std::unique_ptr<Round>> &rounds, QByteArray *failure)
{
    QElapsedTimer timer;
    timer.start();
    for (int waiting = int(rounds.size()); waiting > 0;) {
        for (auto &round : rounds) {
            if (round->killed)
                continue;
            round->child->waitForReadyRead(1);
            round->printed += round->child->readAllStandardOutput();
            if (round->printed.contains(round->point + '\n')) {
                round->child->kill();
                round->child->waitForFinished();
                round->printed += round->child->readAllStandardOutput();
                round->killed = true;
                --waiting;
            } else if (round->child->state() == QProcess::NotRunning || timer.elapsed() > childLimitMs) {
                *failure = round->point + ": " + round->printed + round->child->readAllStandardError();
                return false;
            }
        }
    }
    return true;
}

// "ok" lines of PRAGMA integrity_check from the sqlcipher CLI, one process per file, all
// running at once.
QList<QStringList> integrityOf(const QStringList &paths)
{
    std::vector<std::unique_ptr<QProcess>> checks;
    for (const QString &path : paths) {
        checks.push_back(std::make_unique<QProcess>());
        checks.back()->start(QStringLiteral("sqlcipher"), {path});
        checks.back()->write("PRAGMA key = '" + testKey().toUtf8() + "';\nPRAGMA integrity_check;\n");
        checks.back()->closeWriteChannel();
    }
    QList<QStringList> results;
    for (auto &check : checks) {
        if (!check->waitForFinished(childLimitMs))
            results << QStringList{QStringLiteral("<sqlcipher did not finish>")};
        else
            results << QString::fromUtf8(check->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return results;
}

// Whether two files hold the same bytes.
bool sameBytes(const QString &path, const QString &other)
{
    QFile a(path);
    QFile b(other);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    while (!a.atEnd()) {
        if (a.read(1 << 20) != b.read(1 << 20))
            return false;
    }
    return true;
}

// How much of the patient CR-1 a database holds: "complete", "absent", or what is wrong.
// Complete means every row there and every file's bytes those of the fixture.
QString patientState(const QString &path, const QString &name, const QList<QByteArray> &fileData)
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
    int i = 0;
    for (; query.next(); ++i) {
        // The same bytes, so the same sha256 as the fixture's.
        if (query.value(0).toByteArray() != fileData.value(i))
            return QStringLiteral("file %1 changed").arg(i);
    }
    return i == fileData.size() ? QStringLiteral("complete") : QStringLiteral("files unreadable");
}

} // namespace

class TransferCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedMoveLosesNothing_data();
    void killedMoveLosesNothing();

private:
    std::unique_ptr<Round> startRound(const QByteArray &point) const;
    void checkRounds(const std::vector<std::unique_ptr<Round>> &rounds);

    QString fixture(const QString &name) const { return fixtures.filePath(name + QStringLiteral(".dbb2")); }

    QTemporaryDir fixtures{inHome(QStringLiteral("fixtures-XXXXXX"))};
    QList<QByteArray> fileData;
};

void TransferCrashTest::initTestCase()
{
    registerSqlCipherDriver();
    useKey(testKey());
    const QString made = fixtures.path() + QLatin1Char('/');
    QVERIFY(addPatients(made, clinic, {{"Cara", "Crash", "CR-1", fileCount, fileSize, 2}}));
    QVERIFY(addPatients(made, archive, {{"Ari", "Kept", "AR-1", 1, 100, 1}}));
    for (int i = 0; i < fileCount; ++i)
        fileData << fileBytes(1, i, fileSize);
    // A source that keeps the fixture's bytes is then known whole and complete.
    QCOMPARE(integrityOf({fixture(clinic), fixture(archive)}),
             (QList<QStringList>{QStringList{"ok"}, QStringList{"ok"}}));
    QCOMPARE(patientState(fixture(clinic), clinic, fileData), QStringLiteral("complete"));
    QCOMPARE(patientState(fixture(archive), archive, fileData), QStringLiteral("absent"));
}

std::unique_ptr<Round> TransferCrashTest::startRound(const QByteArray &point) const
{
    auto round = std::make_unique<Round>();
    round->point = point;
    if (!QFile::copy(fixture(clinic), round->source) || !QFile::copy(fixture(archive), round->target))
        return nullptr;
    round->child->start(QStringLiteral(VERIDAN_TRANSFER_CHILD), {QStringLiteral("--move"), round->source, clinic,
                                                                 round->target, archive, QStringLiteral("1")});
    return round->child->waitForStarted() ? std::move(round) : nullptr;
}

void TransferCrashTest::checkRounds(const std::vector<std::unique_ptr<Round>> &rounds)
{
    // Until the deletion starts the source is only read: it must keep the fixture's bytes,
    // and only the target can have changed.
    QStringList changed;
    for (const auto &round : rounds) {
        if (round->printed.contains("deleting "))
            changed << round->source;
        else
            QVERIFY2(sameBytes(round->source, fixture(clinic)), round->point.constData());
        changed << round->target;
    }
    const QList<QStringList> integrity = integrityOf(changed);
    for (int i = 0; i < changed.size(); ++i)
        QVERIFY2(integrity.at(i) == QStringList{"ok"}, qPrintable(changed.at(i) + QLatin1String(": ") + integrity.at(i).join(QLatin1Char(' '))));

    for (const auto &round : rounds) {
        const QString inSource = changed.contains(round->source) ? patientState(round->source, clinic, fileData)
                                                                 : QStringLiteral("complete");
        const QString inTarget = patientState(round->target, archive, fileData);
        const QString outcome = inSource + QLatin1Char('/') + inTarget;
        QVERIFY2(outcome == QStringLiteral("complete/absent") || outcome == QStringLiteral("complete/complete")
                     || outcome == QStringLiteral("absent/complete"),
                 qPrintable(round->point + " → " + outcome));
    }
}

// The twenty rounds in two rows, each in a process of its own (CMakeLists.txt): all of them
// took nearly CTest's 600 s under load.
void TransferCrashTest::killedMoveLosesNothing_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("1") << 0 << 10;
    QTest::newRow("2") << 10 << 20;
}

void TransferCrashTest::killedMoveLosesNothing()
{
    QFETCH(int, from);
    QFETCH(int, to);
    // Every point once, then seeded ones.
    QRandomGenerator random(78);
    QList<QByteArray> points;
    for (int round = 0; round < 20; ++round)
        points << killPoints.at(round < killPoints.size() ? round : int(random.bounded(killPoints.size())));

    for (int first = from; first < to; first += roundsAtOnce) {
        std::vector<std::unique_ptr<Round>> rounds;
        for (int k = first; k < std::min(first + roundsAtOnce, to); ++k) {
            rounds.push_back(startRound(points.at(k)));
            QVERIFY(rounds.back());
        }
        QByteArray failure;
        QVERIFY2(killAtPoints(rounds, &failure), failure.constData());
        checkRounds(rounds);
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TransferCrashTest)
#include "tst_transfercrash.moc"
