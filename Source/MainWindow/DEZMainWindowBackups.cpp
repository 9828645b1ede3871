// Copies of the capillaroscopy databases into the "backup" folder beside each: the silent
// copy of one database and "Copy All Databases".
#include "MainWindow/DEZMainWindow.h"

#include "App/ElapsedTimeLogger.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DatabaseBackup.h"

#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <memory>

namespace {

std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

void storeBackupDay(const QString &path)
{
    const int day = DatabaseBackup::dayNumber(DatabaseBackup::today());
    qDebug() << "current time" << day;
    mainStore()->setValue(QStringLiteral("database/") + QFileInfo(path).completeBaseName(), day);
}

// The silent copy of one database, with why it failed.
DatabaseBackup::CopyResult silentBackup(const QString &path)
{
    ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("Backup database"), "DEZMainWindow::silentDatabaseBackup",
                            __LINE__);
    qDebug() << "DEZMainWindow::silentDatabaseBackup" << QFileInfo(path).suffix();
    storeBackupDay(path);
    const DatabaseBackup::CopyResult result = DatabaseBackup::copyToday(path);
    if (!result.ok)
        qDebug() << "DEZMainWindow::silentDatabaseBackup failed" << path << result.reason;
    DatabaseBackup::pruneOldest(path);
    return result;
}

} // namespace

bool DEZMainWindow::silentDatabaseBackup(const QString &path)
{
    return silentBackup(path).ok;
}

void DEZMainWindow::updateAllDatabases()
{
    qDebug() << "DEZMainWindow::updateAllDatabases";
    QStringList failures;
    const auto backUp = [&failures](const QString &name, const QString &folder) {
        const DatabaseBackup::CopyResult result = silentBackup(DatabaseBackup::databaseFile(folder, name));
        if (!result.ok)
            failures << name + QStringLiteral(": ") + result.reason;
    };
    {
        const std::unique_ptr<QSettings> store = mainStore();
        const QString count = QStringLiteral("CapillaroscopyDatabases/DatabaseCount");
        if (store->contains(count)) {
            for (int i = 0; i < store->value(count).toInt(); ++i) {
                const QString name = store->value(QStringLiteral("CapillaroscopyDatabases/DatabaseList/%1").arg(i)).toString();
                backUp(name, store->value(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name).toString());
            }
        } else {
            backUp(QStringLiteral("VeridanData"), store->value(QStringLiteral("Capillaroscopy/databaseDir")).toString());
        }
    }
    copiedDatabase();

    QMessageBox box(this);
    box.setWindowTitle(tr("Backup Database"));
    if (failures.isEmpty()) {
        box.setIcon(QMessageBox::Information);
        box.setText(tr("Databases backup successful!"));
    } else {
        box.setIcon(QMessageBox::Warning);
        box.setText(tr("These databases could not be backed up:") + QLatin1Char('\n') + failures.join(QLatin1Char('\n')));
    }
    box.exec();
}
