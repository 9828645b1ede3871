/*
 * Helpers that keep a test away from the settings and mounts of the machine it runs on. The first
 * functions read and write the main settings store and choose an output folder. ChildProgram
 * builds an environment rooted in one home folder, and its run() starts the program with it and
 * reduces the outcome to one number. The mount namespace functions work as a pair: the first
 * decides whether the row must move to a child process, the second starts this executable again
 * for that row and judges its printed result.
 */
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <unistd.h>

namespace TestSupport {

// The store is opened only so that QSettings works out the path; nothing is written.
QString mainStoreFile()
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"),
                    QStringLiteral("Veridan"));
    return store.fileName();
}

void setNumberOfDecimals(int n)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veridan"),
                    QStringLiteral("Veridan"));
    if (n < 0)
        store.remove(QStringLiteral("Measurements/NumberOfDecimals"));
    else
        store.setValue(QStringLiteral("Measurements/NumberOfDecimals"), n);
    // Written out before returning, so that a program started next reads the new value.
    store.sync();
}

QString outputFolder()
{
    QString folder = QString::fromLocal8Bit(qgetenv("VERIDAN_TEST_OUTPUT"));
    // The fallback depends on the working folder at the time of the call, so a test that changes
    // it gets another output folder.
    if (folder.isEmpty())
        folder = QDir::currentPath() + QStringLiteral("/test-output");
    QDir().mkpath(folder);
    return folder;
}

// Starts from the caller's environment and overrides the entries below, so PATH and the like still
// reach the child.
ChildProgram::ChildProgram(const QString &home)
    : homeFolder(home)
    , env(QProcessEnvironment::systemEnvironment())
{
    for (const char *sub : {"config", "data", "cache", "runtime", "Documents", "Pictures"})
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(sub));
    // The XDG rules want the runtime folder open to its owner alone, and Qt warns about other
    // permissions.
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), documentsFolder());
    env.insert(QStringLiteral("XDG_PICTURES_DIR"), home + QStringLiteral("/Pictures"));
    // Lets the program run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
}

QString ChildProgram::programPath()
{
    return QStringLiteral(VERIDAN_EXECUTABLE);
}

void ChildProgram::setProgram(const QString &path, const QString &workingFolder)
{
    program = path;
    workingDirectory = workingFolder;
}

int ChildProgram::run(const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProgram(program.isEmpty() ? programPath() : program);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.setArguments(arguments);
    process.start();
    // A program that did not start within ten seconds gives -1 too; errors then still holds the
    // text of the run before.
    if (!process.waitForStarted(10000))
        return -1;
    const bool finished = process.waitForFinished(timeoutMs);
    errors = QString::fromLocal8Bit(process.readAllStandardError());
    if (!finished) {
        // The second wait collects the killed process before the QProcess object goes away.
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

namespace {
// Set in the child's environment, so that the child, also root, runs the row itself instead of
// starting another child.
const char childMark[] = "VERIDAN_MOUNT_NAMESPACE_CHILD";
}

bool mustRunRowInMountNamespace()
{
    return ::geteuid() == 0 && !qEnvironmentVariableIsSet(childMark);
}

ChildRowResult runRowInMountNamespace(const QString &function, const QString &tag, int timeoutMs)
{
    ChildRowResult result;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childMark), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // One stream carries both the test's lines and a message from unshare, which the checks below
    // tell apart.
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString row = tag.isEmpty() ? function : function + QLatin1Char(':') + tag;
    // Private propagation keeps the row's mounts inside the namespace. Qt Test takes the row as
    // function:tag.
    child.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                            QStringLiteral("private"), QCoreApplication::applicationFilePath(), row});
    if (!child.waitForStarted()) {
        result.unavailable = true;
        result.output = "no unshare to make a mount namespace";
        return result;
    }
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
        result.output = "the row did not end within " + QByteArray::number(timeoutMs) + " ms in its child\n"
                        + child.readAll();
        return result;
    }
    result.output = child.readAll();
    if (result.output.startsWith("unshare: ")) {
        result.unavailable = true;
        return result;
    }
    // Exit code 0 is not enough, since a skipped row also ends with it. For function mounts the
    // output must have a PASS line containing "::mounts(".
    const QByteArray passLine = "PASS   : ";
    const QByteArray rowName = "::" + function.toLatin1() + '(';
    bool rowPassed = false;
    for (const QByteArray &line : result.output.split('\n'))
        rowPassed = rowPassed || (line.startsWith(passLine) && line.contains(rowName));
    result.passed = rowPassed && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return result;
}

} // namespace TestSupport
