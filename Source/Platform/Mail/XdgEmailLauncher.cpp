#include "Platform/Mail/XdgEmailLauncher.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

QString exitReason(int exitCode, QProcess::ExitStatus status)
{
    if (status != QProcess::NormalExit)
        return QStringLiteral("xdg-email crashed");
    // 1 syntax, 2 a file missing, 3 no mail program, 4 the mail program failed.
    return QStringLiteral("xdg-email ended with %1").arg(exitCode);
}

} // namespace

bool XdgEmailLauncher::compose(const QStringList &attachments, const LateFailure &lateFailure)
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

    // No parent: the process object lives until xdg-email ends, and is left running when
    // this program quits, so a message the user is still writing is never closed with it.
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, lateFailure](int exitCode, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || exitCode != 0) && lateFailure)
                             lateFailure(exitReason(exitCode, status));
                         process->deleteLater();
                     });
    process->start(program, arguments);
    if (!process->waitForStarted(startTimeoutMs)) {
        error = process->errorString();
        delete process;
        return false;
    }
    return true;
}
