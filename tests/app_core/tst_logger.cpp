// The log-file writer: whole lines, per-thread order and exact counts under contention.
#include "App/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Reads the whole file anew on each call, so a caller that polls sees what was written since. A
// file that can't be opened counts as no lines, and the line break at the file's end adds no empty
// entry.
QStringList logLines()
{
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The cases share this process's one logger and its file, so those that count lines take the count
// first and compare the growth. A case that needs a logger not yet started runs this executable
// again, steered by VERIDAN_LOGGER_CHILD.
class LoggerTest : public QObject
{
    Q_OBJECT

private slots:
    void fileInTheLogsFolder();
    void eightThreadsWriteWholeOrderedLines();
    void unwritableFolderKeepsTheProgramRunning();
    void linesWrittenDuringThreadExit();
    void shutDownWritesEverythingAndLaterLinesStillArrive();
};

void LoggerTest::fileInTheLogsFolder()
{
    const QFileInfo file(QString::fromStdString(Logger::getInstance().logFilePath()));
    QCOMPARE(file.dir().dirName(), QStringLiteral("Logs"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d\\.txt$"))
                .match(file.fileName()).hasMatch());
    // The stamp "[dddd:dd:dd::dd:dd:dd]" takes 22 characters and depends on the clock, so the
    // comparison starts right behind it.
    QCOMPARE(QString::fromStdString(Logger::FormatLine("message", "Logger::test", 42)).mid(22),
             QStringLiteral(" [Logger::test:42] message"));
}

void LoggerTest::eightThreadsWriteWholeOrderedLines()
{
    const int threads = 8;
    const int perThread = 10000;
    const int before = logLines().size();

    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                Logger::getInstance().Log(QStringLiteral("T%1 line %2 ü").arg(t).arg(i), "LoggerTest::writer", t);
        });
    }
    for (std::thread &writer : writers)
        writer.join();

    // A line may reach the file after Log has returned, so the 8 x 10000 = 80000 new lines are
    // waited for, not read once.
    QTRY_COMPARE_WITH_TIMEOUT(logLines().size() - before, threads * perThread, 60000);

    // Anchored at both ends, so two lines run together or one cut in half don't match. The ü takes
    // two bytes in UTF-8 and shows a break inside a character.
    const QRegularExpression pattern(QStringLiteral(
        "^\\[\\d{4}:\\d\\d:\\d\\d::\\d\\d:\\d\\d:\\d\\d\\] \\[LoggerTest::writer:(\\d)\\] T(\\d) line (\\d+) ü$"));
    std::vector<int> next(threads, 0);
    const QStringList lines = logLines().mid(before);
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = pattern.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const int thread = match.captured(2).toInt();
        // The thread number is in the line twice, as the source line and in the text, so pieces of
        // two threads' lines can't pass as one.
        QCOMPARE(match.captured(1).toInt(), thread);
        QCOMPARE(match.captured(3).toInt(), next[size_t(thread)]);
        ++next[size_t(thread)];
    }
    for (int count : next)
        QCOMPARE(count, perThread);
}

void LoggerTest::unwritableFolderKeepsTheProgramRunning()
{
    if (::geteuid() == 0)
        QSKIP("root ignores permission bits");
    // The logger here already runs, so a child process meets the unwritable folder first.
    QTemporaryDir home;
    const QString data = home.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    // A value other than "shut-down" leads main to the branch that logs one line and returns 0.
    env.insert(QStringLiteral("VERIDAN_LOGGER_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(30000));
    // Write permission comes back before the checks below, as a failed one leaves the method at
    // once.
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(QString::fromLocal8Bit(child.readAllStandardError()).contains(QStringLiteral("Failed to create directory")));
}

// An object destroyed at thread exit after the log's own per-thread state still logs.
void LoggerTest::linesWrittenDuringThreadExit()
{
    struct LogsWhenDestroyed
    {
        ~LogsWhenDestroyed() { Logger::getInstance().Log("thread ends", "LoggerTest::exit", 2); }
    };
    const int before = logLines().size();
    std::thread([] {
        // Thread-local objects are destroyed in the reverse order of their construction. The guard
        // is built before this thread's first Log call, so per-thread state set up by that call is
        // already gone when the guard's destructor logs.
        thread_local LogsWhenDestroyed guard;
        (void)guard;
        Logger::getInstance().Log("thread starts", "LoggerTest::exit", 1);
    }).join();
    QTRY_COMPARE_WITH_TIMEOUT(logLines().size() - before, 2, 10000);
    QVERIFY(logLines().last().endsWith(QLatin1String("[LoggerTest::exit:2] thread ends")));
}

// The end of main shuts the writer down: what was queued is written, and a line logged
// afterwards (by a thread that runs on, or a static's destructor) is written by its caller.
void LoggerTest::shutDownWritesEverythingAndLaterLinesStillArrive()
{
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    env.insert(QStringLiteral("VERIDAN_LOGGER_CHILD"), QStringLiteral("shut-down"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(60000));
    // Read before the checks, so that a failed one can show what the child printed.
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(errors));
    QVERIFY2(!errors.contains(QStringLiteral("ThreadSanitizer")), qPrintable(errors));

    QStringList files;
    QDirIterator found(home.path(), {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    // The lines logged after the shut-down must go to the same file and not start another.
    QCOMPARE(files.size(), 1);
    QFile file(files.first());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(text.count(QStringLiteral("] queued")), 1000);
    QVERIFY(text.contains(QStringLiteral("[LoggerTest::child:2] after the shut-down\n")));
    QVERIFY(text.endsWith(QStringLiteral("[LoggerTest::child:3] from a static at exit\n")));
}

int main(int argc, char *argv[])
{
    // This value is tested first, since the branch below takes any value.
    if (qEnvironmentVariableIsSet("VERIDAN_LOGGER_CHILD")
        && qgetenv("VERIDAN_LOGGER_CHILD") == "shut-down") {
        struct LogsWhenDestroyed
        {
            ~LogsWhenDestroyed() { Logger::getInstance().Log("from a static at exit", "LoggerTest::child", 3); }
        };
        // Built before the first Log call, so it is destroyed after statics which that call sets
        // up, and its line has to be the last in the file.
        static LogsWhenDestroyed lastWords;
        QCoreApplication app(argc, argv);
        for (int i = 0; i < 1000; ++i)
            Logger::getInstance().Log("queued", "LoggerTest::child", 1);
        Logger::getInstance().shutDown();
        Logger::getInstance().Log("after the shut-down", "LoggerTest::child", 2);
        return 0;
    }
    if (qEnvironmentVariableIsSet("VERIDAN_LOGGER_CHILD")) {
        QCoreApplication app(argc, argv);
        Logger::getInstance().Log("still running", "LoggerTest::child", __LINE__);
        return 0;
    }
    QCoreApplication app(argc, argv);
    LoggerTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_logger.moc"
