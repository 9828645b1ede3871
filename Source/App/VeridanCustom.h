#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QSettings;
class QVariant;

// Text value of group/key in the main settings store, or an empty text when absent.
// Writes nothing back.
QString readSettingValue(const QString &group, const QString &key);

// Shared helpers around the main settings store. Every call opens, synchronises and
// releases its own store object, so any thread may call them.
namespace VeridanCustom {

// The main settings store: INI, user scope, organisation and application "Veridan".
// The caller owns the returned object.
QSettings *createMainStore();
// Another store of the program beside the main one (a camera model family's store, the
// correction store "VeridanErrorFunction"): INI, user scope, organisation "Veridan".
// The caller owns the returned object.
QSettings *openSettingsStore(const QString &application);

// Writes value under key unless the store holds that value already: every write rewrites
// the whole file under a lock and syncs it to disk, and the start re-stores values that
// are there from the last run.
void storeValue(QSettings &store, const QString &key, const QVariant &value);
// storeValue in group of the main store.
void setSettingValue(const QString &group, const QString &key, const QString &value);
bool veridanSettingExists(const QString &group, const QString &key);

QString getFolderLocation();
void setFolderLocation(const QString &folder);

void splitImageFileName(const QString &path, QString &fileName, QString &sideFileName);

QStringList languageList();

QFont defaultLargeFont();
QFont defaultMediumFont();
QFont defaultSmallFont();

} // namespace VeridanCustom
