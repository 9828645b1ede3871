#include "App/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Relative to the installed program's folder; the build sets them from its install
// layout (GNUInstallDirs), the defaults are Debian's.
#ifndef VERIDAN_RELATIVE_DATA_DIR
#define VERIDAN_RELATIVE_DATA_DIR "../share/veridan"
#endif
#ifndef VERIDAN_RELATIVE_MODULE_DIR
#define VERIDAN_RELATIVE_MODULE_DIR "../lib/veridan"
#endif

QString below(const QString &programFolder, const char *relative)
{
    return QDir::cleanPath(programFolder + QLatin1Char('/') + QLatin1String(relative));
}

} // namespace

namespace ProgramFolders {

QStringList dataFolders(const QString &programFolder)
{
    return {QDir::cleanPath(programFolder), below(programFolder, VERIDAN_RELATIVE_DATA_DIR)};
}

QStringList moduleFolders(const QString &programFolder)
{
    QStringList folders{QDir::cleanPath(programFolder), below(programFolder, VERIDAN_RELATIVE_MODULE_DIR)};
#ifdef VERIDAN_MODULE_DIR
    // Tests and tools of the build tree live in sub-folders of the build.
    folders << QStringLiteral(VERIDAN_MODULE_DIR);
#endif
    folders.removeDuplicates();
    return folders;
}

QString findDataFile(const QString &programFolder, const QString &name)
{
    for (const QString &folder : dataFolders(programFolder)) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

QString defaultLiveMeasurementsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return QString();
    const QString folder = documents + QStringLiteral("/Veridan/Live Measurements");
    if (!QDir().mkpath(folder))
        return QString();
    return folder;
}

int pruneLogs(const QString &folder, const QDateTime &now, int maxAgeDays, int keepFiles)
{
    static const QRegularExpression runLog(
        QStringLiteral("^\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}\\.txt$"));
    QDir dir(folder);
    std::vector<std::pair<QDateTime, QString>> logs;
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        if (!runLog.match(entry.fileName()).hasMatch())
            continue;
        const QDateTime started =
            QDateTime::fromString(entry.completeBaseName(), QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
        // A name that is no real time (month 13) is aged by the file's own time.
        logs.emplace_back(started.isValid() ? started : entry.lastModified(), entry.fileName());
    }
    // Newest first; the name breaks ties, so the order never depends on the listing.
    std::sort(logs.begin(), logs.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    const QDateTime oldest = now.addDays(-maxAgeDays);
    int removed = 0;
    for (size_t i = 0; i < logs.size(); ++i) {
        const bool beyondCount = int(i) >= std::max(0, keepFiles);
        if ((beyondCount || logs[i].first < oldest) && dir.remove(logs[i].second))
            ++removed;
    }
    return removed;
}

} // namespace ProgramFolders
