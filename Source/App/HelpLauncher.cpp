/*
 * Finds a help page and hands it to the desktop as a local file URL. showTopic picks the launcher
 * and calls its openTopic, which resolves the page through topicFile and then either opens it or
 * logs and reports it missing. The virtual steps let an installed launcher replace the whole
 * request, the opening or the message.
 */
#include "App/HelpLauncher.h"

#include "App/Logger.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace {

HelpLauncher *installedLauncher = nullptr;

// A help set or page name must stay inside its folder.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name != QLatin1String(".") && name != QLatin1String("..");
}

// Copies the page from the resources into the cache, replacing an older copy.
QString cachedResourcePage(const QString &helpFile, const QString &topic)
{
    // The copy is renewed on each request, so a cached page left by an earlier run is not served
    // in place of the current resource.
    const QString resource = QStringLiteral(":/Tessal/help/") + helpFile + QLatin1Char('/') + topic;
    if (!QFile::exists(resource))
        return QString();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                           + QStringLiteral("/help/") + helpFile;
    if (!QDir().mkpath(folder))
        return QString();
    const QString target = folder + QLatin1Char('/') + topic;
    const QString temporary = target + QStringLiteral(".part");
    // QFile::copy refuses an existing target, so a leftover from an interrupted copy would block
    // this one.
    QFile::remove(temporary);
    if (!QFile::copy(resource, temporary))
        return QString();
    // Files copied out of the resources are read-only; owner write permission is added to the
    // copy.
    QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                         | QFile::ReadOther);
    // QFile::rename does not overwrite either. The old page goes only once the new copy is
    // complete.
    QFile::remove(target);
    if (!QFile::rename(temporary, target))
        return QString();
    return target;
}

} // namespace

QString HelpLauncher::generalHelpFile()
{
    return QStringLiteral("VeridanHelp");
}

QString HelpLauncher::topicFile(const QString &helpFile, const QString &topic)
{
    // Both names become path parts, so a separator or ".." is refused before any path is built.
    if (!isPlainName(helpFile) || !isPlainName(topic))
        return QString();
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/help/")
                              + helpFile + QLatin1Char('/') + topic;
    // A page beside the program wins over the built-in one and is opened in place, without a cache
    // copy.
    if (QFileInfo(installed).isFile())
        return installed;
    return cachedResourcePage(helpFile, topic);
}

bool HelpLauncher::openTopic(const QString &helpFile, const QString &topic)
{
    const QString page = topicFile(helpFile, topic);
    if (page.isEmpty()) {
        Logger::getInstance().Log(QStringLiteral("Help page missing: ") + helpFile
                                      + QLatin1Char('/') + topic,
                                  "HelpLauncher::openTopic", __LINE__);
        reportMissingPage(helpFile, topic);
        return false;
    }
    return openUrl(QUrl::fromLocalFile(page));
}

bool HelpLauncher::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void HelpLauncher::reportMissingPage(const QString &helpFile, const QString &topic)
{
    QMessageBox::information(nullptr, QCoreApplication::translate("HelpLauncher", "Help"),
                             QCoreApplication::translate("HelpLauncher",
                                                         "The help page \"%1\" of \"%2\" could not be found.")
                                 .arg(topic, helpFile));
}

bool HelpLauncher::showTopic(const QString &helpFile, const QString &topic)
{
    static HelpLauncher desktopLauncher;
    // The pointer is not owned, so an installed launcher must outlive its use or be replaced by
    // install(nullptr).
    HelpLauncher *launcher = installedLauncher ? installedLauncher : &desktopLauncher;
    return launcher->openTopic(helpFile, topic);
}

void HelpLauncher::install(HelpLauncher *launcher)
{
    installedLauncher = launcher;
}
