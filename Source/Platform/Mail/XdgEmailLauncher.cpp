#include "Platform/Mail/XdgEmailLauncher.h"

#include <QProcess>
#include <QStandardPaths>

bool XdgEmailLauncher::compose(const QStringList &attachments)
{
    error.clear();
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty()) {
        error = QStringLiteral("xdg-email is not installed");
        return false;
    }
    QStringList arguments;
    for (const QString &path : attachments)
        arguments << QStringLiteral("--attach") << path;

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        error = process.errorString();
        return false;
    }
    if (!process.waitForFinished(timeoutMs)) {
        error = QStringLiteral("xdg-email did not finish within %1 s").arg(timeoutMs / 1000);
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // 1 syntax, 2 a file missing, 3 no mail program, 4 the mail program failed.
        error = QStringLiteral("xdg-email ended with %1").arg(process.exitCode());
        return false;
    }
    return true;
}
