// Copies of the capillaroscopy databases into the "backup" folder beside each: the weekly
// offer of the module start, the examination panel's backup button, the silent copy of one
// database and "Copy All Databases".
#include "MainWindow/DEZMainWindow.h"

#include "App/ElapsedTimeLogger.h"
#include "App/Logger.h"
#include "App/VeridanCopyWidget.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DatabaseBackup.h"

#include <QDebug>
#include <QDir>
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

bool DEZMainWindow::backupDatabase(const QString &path, bool onlyWhenDue)
{
    qDebug() << "DEZMainWindow::backupDatabase" << path;
    const int today = DatabaseBackup::dayNumber(DatabaseBackup::today());
    qDebug() << "current time" << today;
    const QString key = QStringLiteral("database/") + QFileInfo(path).completeBaseName();
    {
        const std::unique_ptr<QSettings> store = mainStore();
        if (onlyWhenDue && store->contains(key) && today - store->value(key).toInt() <= 7)
            return false;
    }
    ElapsedTimeLogger timer(QTime::currentTime(), QStringLiteral("Backup database"), "DEZMainWindow::backupDatabase",
                            __LINE__);
    // The offer counts as a backup whether or not the user then copies.
    mainStore()->setValue(key, today);
    // At the module start the Patient Manager is the next thing shown: it comes up after
    // the offer, as it does when it was on screen.
    const bool managerShown = caseManager && (caseManager->isVisible() || !capiCaseOpen);
    offerCopy(path, tr("Backup of your database"), managerShown);
    DatabaseBackup::pruneOldest(path);
    return true;
}

void DEZMainWindow::updateDatabase()
{
    qDebug() << "DEZMainWindow::updateDatabase";
    QString path;
    {
        const std::unique_ptr<QSettings> store = mainStore();
        const QString name = store->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString();
        path = DatabaseBackup::databaseFile(
            store->value(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name).toString(), name);
    }
    offerCopy(path, tr("Please make a backup of your database"), true);
}

// The copy panel with today's copy as its target, the Patient Manager hidden meanwhile;
// bringBack: it comes back when the copy ends or the panel closes.
void DEZMainWindow::offerCopy(const QString &path, const QString &text, bool bringBack)
{
    if (!copyWidget)
        return;
    // The panel copies into an existing folder; settleOfferedCopy removes it again when the
    // offer ends without a copy.
    const QString folder = DatabaseBackup::backupFolder(path);
    offeredFolderWasThere = QFileInfo(folder).isDir();
    if (!QDir().mkpath(folder))
        Logger::getInstance().Log(QStringLiteral("ERROR: The backup folder %1 cannot be created.").arg(folder),
                                  __FILE__, __LINE__);
    offeredCopyOf = path;
    if (caseManager)
        caseManager->hide();
    copyWidget->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    copyWidget->showFromTo(path, DatabaseBackup::newBackupFile(path), text);
    if (!bringBack)
        return;
    connect(copyWidget.get(), &VeridanCopyWidget::copyIsFinished, this, &DEZMainWindow::copiedDatabase,
            Qt::UniqueConnection);
    connect(copyWidget.get(), &VeridanCopyWidget::copyIsClosed, this, &DEZMainWindow::copiedDatabase,
            Qt::UniqueConnection);
}

void DEZMainWindow::settleOfferedCopy()
{
    if (offeredCopyOf.isEmpty())
        return;
    const QString path = offeredCopyOf;
    QString problem;
    if (!DatabaseBackup::copiesOf(path).isEmpty()) {
        if (!DatabaseBackup::writeKeyNotice(path, &problem))
            QMessageBox::warning(this, tr("Backup Database"),
                                 tr("The note about the database key cannot be written to %1: %2")
                                     .arg(DatabaseBackup::keyNoticeFile(path), problem));
    } else if (!offeredFolderWasThere) {
        QDir().rmdir(DatabaseBackup::backupFolder(path));
    }
    // After a copy the panel may stay open for another one; the offer ends when it closes.
    if (!copyWidget || !copyWidget->isVisible())
        offeredCopyOf.clear();
}

// Its own connections go, so that a later copy for another purpose leaves the Patient
// Manager where it is.
void DEZMainWindow::copiedDatabase()
{
    qDebug() << "DEZMainWindow::copiedDatabase";
    if (copyWidget) {
        disconnect(copyWidget.get(), &VeridanCopyWidget::copyIsClosed, this, &DEZMainWindow::copiedDatabase);
        disconnect(copyWidget.get(), &VeridanCopyWidget::copyIsFinished, this, &DEZMainWindow::copiedDatabase);
        if (copyWidget->isVisible())
            copyWidget->close();
        copyWidget->hide();
    }
    if (caseManager)
        caseManager->show();
}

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
            backUp(QStringLiteral("VeridanData"), DEZDatabase::configuredDatabaseFolder());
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
