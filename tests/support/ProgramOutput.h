#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace TestSupport {

// What an outside program (file, exiftool, ffprobe, ...) prints, trimmed; empty when it
// does not finish within 30 s.
inline QString programOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace TestSupport
