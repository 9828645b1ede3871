#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>

namespace TestSupport {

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
    store.sync();
}

QString outputFolder()
{
    QString folder = QString::fromLocal8Bit(qgetenv("VERIDAN_TEST_OUTPUT"));
    if (folder.isEmpty())
        folder = QDir::currentPath() + QStringLiteral("/test-output");
    QDir().mkpath(folder);
    return folder;
}

ChildProgram::ChildProgram(const QString &home)
    : homeFolder(home)
    , env(QProcessEnvironment::systemEnvironment())
{
    for (const char *sub : {"config", "data", "cache", "runtime", "Documents", "Pictures"})
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder());
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), documentsFolder());
    env.insert(QStringLiteral("XDG_PICTURES_DIR"), home + QStringLiteral("/Pictures"));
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
    if (!process.waitForStarted(10000))
        return -1;
    const bool finished = process.waitForFinished(timeoutMs);
    errors = QString::fromLocal8Bit(process.readAllStandardError());
    if (!finished) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

} // namespace TestSupport
