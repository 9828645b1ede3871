/*
 * Reads and writes the main settings store and builds the stored folder lookup on top of it.
 * Reading, writing and testing a value all go through mainStoreIn, which opens a store for that
 * one call, so no store object is kept between calls.
 */
#include "App/VeridanCustom.h"

#include "App/SettingsFileGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {

const QString homeFolder = QStringLiteral("/home");

// The main store, synchronised and inside group.
std::unique_ptr<QSettings> mainStoreIn(const QString &group)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // Picks up what other store objects or processes have written to the file before anything is
    // read.
    store->sync();
    // An empty group leaves the store at its top level, where getFolderLocation keeps "Last Used
    // Location".
    if (!group.isEmpty())
        store->beginGroup(group);
    return store;
}

} // namespace

QString readSettingValue(const QString &group, const QString &key)
{
    return mainStoreIn(group)->value(key).toString();
}

namespace VeridanCustom {

QSettings *createMainStore()
{
    return SettingsFileGuard::openStore(QSettings::UserScope, QStringLiteral("Veridan"));
}

QSettings *openSettingsStore(const QString &application)
{
    return SettingsFileGuard::openStore(QSettings::UserScope, application);
}

void storeValue(QSettings &store, const QString &key, const QVariant &value)
{
    // The contains test makes an absent key be written even when the value equals the invalid
    // variant that an absent key reads as.
    if (!store.contains(key) || store.value(key) != value)
        store.setValue(key, value);
}

void setSettingValue(const QString &group, const QString &key, const QString &value)
{
    // The temporary store lives until the end of this statement, and its destructor writes out a
    // pending change.
    storeValue(*mainStoreIn(group), key, value);
}

bool veridanSettingExists(const QString &group, const QString &key)
{
    return mainStoreIn(group)->contains(key);
}

QString getFolderLocation()
{
    QString folder = homeFolder;
    if (veridanSettingExists(QStringLiteral("VeridanCustom"), QStringLiteral("FolderLocation"))) {
        folder = readSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("FolderLocation"));
        // A stored folder that is gone, such as one on an unplugged drive, is replaced for this
        // call only; "FolderLocation" keeps its value and counts again once the folder is back.
        if (!QDir(folder).exists())
            folder = homeFolder;
    }
    setSettingValue(QString(), QStringLiteral("Last Used Location"), folder);
    return folder;
}

void setFolderLocation(const QString &folder)
{
    setSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("FolderLocation"), folder);
}

void splitImageFileName(const QString &path, QString &fileName, QString &sideFileName)
{
    const QFileInfo info(path);
    // Only the last suffix is exchanged: "/d/scan.01.png" gives "scan.01.png" and "scan.01.txt".
    fileName = info.completeBaseName() + QLatin1Char('.') + info.suffix();
    sideFileName = info.completeBaseName() + QStringLiteral(".txt");
}

QStringList languageList()
{
    // The French name is split before "ais" because a hex escape runs on through all hex digits
    // that follow and would take in the a.
    return {QStringLiteral("English"),
            QString::fromUtf8("Fran\xc3\xa7" "ais"),
            QStringLiteral("Deutsch"),
            QStringLiteral("Svenska"),
            QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87\xef\xbc\x88\xe7\xae\x80\xe4\xbd\x93)"),
            QString::fromUtf8("\xd1\x80\xd1\x83\xcc\x81\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"),
            QString::fromUtf8("Espa\xc3\xb1ol")};
}

QFont defaultLargeFont()
{
    return QFont(QStringLiteral("Arial"), 14);
}

QFont defaultMediumFont()
{
    return QFont(QStringLiteral("Arial"), 12);
}

QFont defaultSmallFont()
{
    return QFont(QStringLiteral("Arial"), 10);
}

} // namespace VeridanCustom
