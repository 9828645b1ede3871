#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>

// Every settings file the program reads passes SettingsFileCheck before Qt reads it. A
// refused file is set aside beside itself as "<name>.refused-<date>-<time>", never
// overwritten or removed, and the store reads as if it were absent: the program goes on
// with defaults. The log names the file and the reason; the user is told once, by the
// main window (takeNotices). A file is checked again only once it changed, so opening a
// store costs a few stat calls. Any thread may open stores.
class SettingsFileGuard : public QObject
{
    Q_OBJECT

public:
    static SettingsFileGuard *instance();

    // The store of organisation "Veridan" and application in scope, as QSettings opens it,
    // once its files passed the check. A refused file that cannot be set aside is left
    // out: a fallback file by opening the store's own file alone, the store's own file by a
    // store that reads and writes nothing. The caller owns the store.
    static QSettings *openStore(QSettings::Scope scope, const QString &application);
    // The INI file at path alone (the database key file, the machine-wide store), the same way.
    static QSettings *openFile(const QString &path);

    // The files QSettings reads for that store, its own file first: in user scope the
    // user's application file and organisation file, then the application files and the
    // organisation files of the folders of XDG_CONFIG_DIRS (/etc/xdg when unset).
    static QStringList storeFiles(QSettings::Scope scope, const QString &application);

    // Checks path unless it is unchanged since its last check; a refused file is set
    // aside. False when path is refused and still there, so nothing may read it.
    static bool check(const QString &path);

    // The texts for the user about refused files not told yet, one a file; taken once.
    static QStringList takeNotices();

signals:
    // A notice was added; emitted in the thread that made the check.
    void noticeAdded();

private:
    SettingsFileGuard() = default;
};
