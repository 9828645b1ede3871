#include "App/FolderAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryFile>

bool isFolderWritable(const QString &folder)
{
    QString path = folder;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;

    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".veridan_probe_XXXXXX")));
    return probe.open(); // the probe removes itself when it goes out of scope
}
