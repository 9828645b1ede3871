// A hostile main settings file at the start, as a user meets it (issue 108): the 39-byte file
// whose '@Variant' list declares 962 million entries, which ended the program in Qt's reader
// with std::bad_alloc. Now the program starts: the file is set aside beside itself under a
// name that says so, with its bytes, the program goes on with default settings, the log names
// the file and the reason, and the user is told once in plain words; the next start says
// nothing more.
#include "RoadDriver.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "MainWindow/MainWindowCameraControls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

const QString notice = QStringLiteral("is damaged or was not written by this program, so it was not read.");

QString logText()
{
    QFile log(QString::fromStdString(Logger::getInstance().logFilePath()));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

} // namespace

class RoadSettingsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void hostileMainStoreIsSetAsideAndToldOnce();
};

void RoadSettingsFileTest::hostileMainStoreIsSetAsideAndToldOnce()
{
    const QString path = std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray hostile("[General]\nnames=@Variant(\\0\\0\\0\\v9aab)\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(hostile), qint64(39));
    }

    RoadDriver road(QStringLiteral("road_settings_file"));
    QString told;
    road.onNextDialog(notice, [&](QWidget *box) {
        auto *message = qobject_cast<QMessageBox *>(box);
        told = message ? message->text() : QString();
        road.screenshot(QStringLiteral("notice"), box);
        if (message)
            message->accept();
    });
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForMenuEntry(QStringLiteral("Database/Capillary Module")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QVERIFY2(road.waitForLoaded(), road.why());
    QCOMPARE(road.answeredDialogs().filter(notice).size(), 1);
    road.screenshot(QStringLiteral("started"));

    // Set aside beside itself, never overwritten: its bytes under "<name>.refused-<date>-<time>".
    const QStringList aside = QDir(QFileInfo(path).absolutePath())
                                  .entryList({QFileInfo(path).fileName() + QStringLiteral(".refused-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    const QString asidePath = QFileInfo(path).absolutePath() + QLatin1Char('/') + aside.constFirst();
    QFile kept(asidePath);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), hostile);
    // The user reads which file, where it is kept, and that defaults are used.
    QVERIFY2(told.contains(path) && told.contains(asidePath) && told.contains(QStringLiteral("default settings")),
             qPrintable(told));
    // The log names the file and the reason.
    const QString line = logText().section(QStringLiteral("Settings file ") + path + QStringLiteral(" refused ("), 1)
                             .section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(line.contains(QStringLiteral("line 2")) && line.contains(asidePath), qPrintable(logText().right(2000)));
    // The program writes its settings anew, and they read back.
    QTRY_VERIFY(QFileInfo(path).isFile());
    QVERIFY(std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->contains(
        QStringLiteral("VeridanMainWindow/folder")));

    // Told once: the next start has nothing to tell (any dialog would be unexpected).
    QVERIFY2(road.restart(), road.why());
    QVERIFY2(road.waitForLoaded(), road.why());
    QCOMPARE(road.answeredDialogs().filter(notice).size(), 1);
    QVERIFY2(road.quit(), road.why());
    QCOMPARE(QDir(QFileInfo(path).absolutePath())
                 .entryList({QFileInfo(path).fileName() + QStringLiteral(".refused-*")}, QDir::Files),
             aside);
}

QTEST_MAIN(RoadSettingsFileTest)
#include "tst_roadsettingsfile.moc"
