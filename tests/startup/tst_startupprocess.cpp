// Start-up of the real program as a child process: first run, known language, second
// instance, restart and a lock left behind by a killed instance.
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

using TestSupport::ChildProgram;

namespace {

// A missing or unreadable file reads as a null string, so a caller may poll a file the child has
// not written yet.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A failing QVERIFY leaves this helper but not the test function that called it: the test is
// marked failed and still goes on.
void writeText(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// The child's records sit next to its script, in the probe path plus ".log". One non-empty line
// counts as one start, and a missing file gives an empty list, so tests can poll the size from 0
// upwards.
QStringList startRecords(const QString &probe)
{
    return readText(probe + QStringLiteral(".log")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// True while some process holds the program's lock in that runtime folder.
bool lockHeld(const QString &runtimeFolder)
{
    const QByteArray path = QFile::encodeName(runtimeFolder + QStringLiteral("/Veridan_IS_RUNNING.lock"));
    // The file's existence says nothing about the lock, so it may be created here; what counts is
    // the flock that follows.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The attempt does not wait. If it succeeds, nobody else held the lock, and the close gives it
    // back at once.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

QString storedLanguage(const ChildProgram &child)
{
    QSettings store(child.configFolder() + QStringLiteral("/Veridan/Veridan.ini"), QSettings::IniFormat);
    return store.value(QStringLiteral("Language/Select Language")).toString();
}

// The value reaches the disk when the QSettings object is destroyed on return, so a child started
// afterwards finds it.
void storeLanguage(const ChildProgram &child, int index)
{
    QSettings store(child.configFolder() + QStringLiteral("/Veridan/Veridan.ini"), QSettings::IniFormat);
    store.setValue(QStringLiteral("Language/Select Language"), index);
}

} // namespace

// Each test writes a script to the probe file, runs the program against a private home folder, and
// judges it by its exit code, its start records and the files it leaves.
class StartupProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstRunCancelled();
    void firstRunChoice();
    void knownLanguageGoesStraightToTheWindow();
    void secondInstanceEndsAtOnce();
    void restartTwiceKeepsTheArguments();
    void killedInstanceLeavesNoStaleLock();
    void logFileHoldsLinesWrittenJustBeforeExit();
    void grabberStuckInItsCameraEndsCleanly();

private:
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<ChildProgram> child;
    QString probe;
};

// Every test gets a new temporary folder, so settings, lock, log files and start records of one
// test cannot reach the next. The variable must be set before the child runs, because it carries
// the path of the script.
void StartupProcessTest::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    child = std::make_unique<ChildProgram>(home->path());
    probe = home->filePath(QStringLiteral("probe"));
    child->setVariable(QStringLiteral("VERIDAN_TEST_PROBE"), probe);
}

void StartupProcessTest::firstRunCancelled()
{
    writeText(probe, QStringLiteral("language=cancel\n"));
    QCOMPARE(child->run(), 0);
    QCOMPARE(startRecords(probe).size(), 1);
    QVERIFY(storedLanguage(*child).isEmpty());
}

void StartupProcessTest::firstRunChoice()
{
    // The number before the @ is the exit code the child is to end with; the restart test uses 10
    // there and gets 10 back.
    writeText(probe, QStringLiteral("language=3 exit=0@300\n"));
    QCOMPARE(child->run(), 0);
    QCOMPARE(storedLanguage(*child), QStringLiteral("3"));
}

void StartupProcessTest::knownLanguageGoesStraightToTheWindow()
{
    // No language answer in the script: a dialog would hang the child until the time-out.
    storeLanguage(*child, 0);
    writeText(probe, QStringLiteral("exit=0@300\n"));
    QCOMPARE(child->run({}, 60000), 0);
    QCOMPARE(storedLanguage(*child), QStringLiteral("0"));
    // The same line serves the next start too.
    QCOMPARE(child->run({}, 60000), 0);
    QCOMPARE(startRecords(probe).size(), 2);
}

void StartupProcessTest::secondInstanceEndsAtOnce()
{
    storeLanguage(*child, 0);
    writeText(probe, QStringLiteral("exit=0@60000\n"));
    // The first instance is a bare QProcess because child->run() would wait for its end. Sharing
    // the child's environment makes both instances meet at the same lock and the same record file.
    QProcess first;
    first.setProcessEnvironment(child->environment());
    first.start(ChildProgram::programPath(), QStringList());
    QVERIFY(first.waitForStarted());
    // waitForStarted() tells only that the process exists. The record shows it is past the lock;
    // without this wait the second instance could get there first.
    QTRY_COMPARE_WITH_TIMEOUT(startRecords(probe).size(), 1, 30000);

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(child->run({}, 10000), 0);
    qInfo() << "second instance ended after" << clock.elapsed() << "ms";
    QCOMPARE(startRecords(probe).size(), 1); // it never got past the lock
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished();
}

void StartupProcessTest::restartTwiceKeepsTheArguments()
{
    storeLanguage(*child, 0);
    // Each "once" line serves a single start, so the three lines describe three successive
    // instances. The run below returns the exit code of the first; the other two are seen through
    // their records and the lock.
    writeText(probe, QStringLiteral("exit=10@300 once\nexit=10@300 once\nexit=0@3000\n"));
    const QStringList arguments{QStringLiteral("alpha"), QStringLiteral("two words")};
    QCOMPARE(child->run(arguments), 10);

    QTRY_COMPARE_WITH_TIMEOUT(startRecords(probe).size(), 3, 60000);
    QVERIFY(lockHeld(child->runtimeFolder())); // the third instance runs and holds the lock
    // Waiting for the lock to be free also lets the last instance finish before its home folder is
    // removed.
    QTRY_VERIFY_WITH_TIMEOUT(!lockHeld(child->runtimeFolder()), 60000);

    const QStringList records = startRecords(probe);
    // Arguments are recorded joined by "|", so "two words" in one piece shows that the restart did
    // not split it at the space.
    for (const QString &record : records)
        QVERIFY2(record.endsWith(QStringLiteral(" args=alpha|two words")), qPrintable(record));
}

void StartupProcessTest::killedInstanceLeavesNoStaleLock()
{
    storeLanguage(*child, 0);
    writeText(probe, QStringLiteral("exit=0@60000 once\nexit=0@300\n"));
    QProcess first;
    first.setProcessEnvironment(child->environment());
    first.start(ChildProgram::programPath(), QStringList());
    QVERIFY(first.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(startRecords(probe).size(), 1, 30000);
    ::kill(pid_t(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished());

    QCOMPARE(child->run(), 0);
    // Exit code 0 alone would prove little, since an instance turned away by the lock also ends
    // with 0. The second record shows that this one got past it.
    QCOMPARE(startRecords(probe).size(), 2);
}

void StartupProcessTest::logFileHoldsLinesWrittenJustBeforeExit()
{
    storeLanguage(*child, 0);
    writeText(probe, QStringLiteral("log=last-words exit=0@300\n"));
    QCOMPARE(child->run(), 0);

    const QDir logs(child->dataFolder() + QStringLiteral("/veridan/Logs"));
    const QStringList files = logs.entryList({QStringLiteral("*.txt")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.txt$"))
                .match(files.first()).hasMatch());
    const QString text = readText(logs.filePath(files.first()));
    // With MultilineOption the ^ and $ match at every line, so the wanted entry may stand anywhere
    // in the log.
    const QRegularExpression line(QStringLiteral(
        "^\\[\\d{4}:\\d\\d:\\d\\d::\\d\\d:\\d\\d:\\d\\d\\] \\[StartupProbe::scheduleExit:\\d+\\] last-words$"),
        QRegularExpression::MultilineOption);
    QVERIFY2(line.match(text).hasMatch(), qPrintable(text));
}

// The camera stops answering the grabber's trigger poll for good: the window still closes,
// the grabber is given up, and the program ends with its own exit code, without a report of
// the ThreadSanitizer build (the stuck thread outlives nothing the program destroys).
void StartupProcessTest::grabberStuckInItsCameraEndsCleanly()
{
    storeLanguage(*child, 0);
    child->setVariable(QStringLiteral("VERIDAN_SYNTHETIC_DEVICES"),
                       QStringLiteral("USB 2.0 Camera,formats=MJPG:640x480,button=0/0/hang"));
    writeText(probe, QStringLiteral("exit=0@4000\n"));
    QCOMPARE(child->run({}, 120000), 0);
    const QString errors = child->standardError();
    // ThreadSanitizer writes its reports to standard error, hence the search there as well as the
    // exit code check.
    QVERIFY2(!errors.contains(QStringLiteral("ThreadSanitizer")), qPrintable(errors));

    const QDir logs(child->dataFolder() + QStringLiteral("/veridan/Logs"));
    const QStringList files = logs.entryList({QStringLiteral("*.txt")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    const QString text = readText(logs.filePath(files.first()));
    QVERIFY2(text.contains(QStringLiteral("The frame grabber thread does not end")), qPrintable(text));
}

QTEST_GUILESS_MAIN(StartupProcessTest)
#include "tst_startupprocess.moc"
