// Settings files that fail the check before Qt reads them: set aside beside themselves
// and never overwritten, the program on defaults, the log naming file and reason, the
// user told once; a file that cannot be set aside is not read at all.
#include "TestSupport.h"

#include "App/CameraLock.h"
#include "App/Logger.h"
#include "App/SettingsFileGuard.h"
#include "App/VeridanCustom.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A text list of 962,683,234 entries in 39 bytes: Qt's reader reserves them all.
const QByteArray hostile("[General]\nnames=@Variant(\\0\\0\\0\\v9aab)\n");

bool writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files set aside from path.
QStringList setAside(const QString &path)
{
    const QFileInfo file(path);
    QStringList found;
    for (const QString &name : file.dir().entryList({file.fileName() + QStringLiteral(".refused-*")},
                                                    QDir::Files | QDir::System | QDir::Hidden))
        found << file.dir().filePath(name);
    return found;
}

QString logText()
{
    return QString::fromUtf8(readFile(QString::fromStdString(Logger::getInstance().logFilePath())));
}

std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// How a row's file is read: the main store, another store of the program, the lock's check.
enum Reader { MainStore, CameraStore, LockCheck };

void readAsTheProgramDoes(Reader reader)
{
    switch (reader) {
    case MainStore:
        for (const QString &key : mainStore()->allKeys())
            mainStore()->value(key);
        break;
    case CameraStore:
        std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(QStringLiteral("CameraSettings")))->allKeys();
        break;
    case LockCheck:
        CameraLock::verify(QStringLiteral("password"));
        break;
    }
}

} // namespace

class SettingsFileGuardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void storeFilesAreTheFilesQtReads_data();
    void storeFilesAreTheFilesQtReads();
    void refusedFileIsSetAside_data();
    void refusedFileIsSetAside();
    void hostileFixturesAreSetAside_data();
    void hostileFixturesAreSetAside();
    void goodFileIsRead();
    void pipeIsSetAside();
    void fileThatCannotBeSetAsideIsNotRead();

private:
    QString machineFolder() const { return machine.path() + QStringLiteral("/first"); }

    QTemporaryDir machine;
};

void SettingsFileGuardTest::initTestCase()
{
    QVERIFY(machine.isValid());
    // Two machine-wide folders, as XDG_CONFIG_DIRS may list; set before any store is read.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(machineFolder() + QLatin1Char(':') + machine.path()
                                                 + QStringLiteral("/second")));
    Logger::getInstance();
}

void SettingsFileGuardTest::init()
{
    for (const QString &file : SettingsFileGuard::storeFiles(QSettings::UserScope, QStringLiteral("Veridan")))
        QFile::remove(file);
    SettingsFileGuard::takeNotices();
}

void SettingsFileGuardTest::storeFilesAreTheFilesQtReads_data()
{
    QTest::addColumn<int>("scope");
    QTest::addColumn<QString>("application");
    QTest::newRow("main store") << int(QSettings::UserScope) << "Veridan";
    QTest::newRow("camera settings") << int(QSettings::UserScope) << "CameraSettings";
    QTest::newRow("machine-wide store") << int(QSettings::SystemScope) << "Veridan";
}

// Each file the guard checks for a store is one Qt reads for it, its own file first.
void SettingsFileGuardTest::storeFilesAreTheFilesQtReads()
{
    QFETCH(int, scope);
    QFETCH(QString, application);
    const QStringList files = SettingsFileGuard::storeFiles(QSettings::Scope(scope), application);
    QCOMPARE(files.size(), scope == QSettings::UserScope ? 6 : 4);
    // Qt keeps each file it read and reads it again only when its size or time changed; the
    // rows share files, written within the same tick of the file system's clock, so each
    // row's files name the row and differ in size from another row's.
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    for (int i = 0; i < files.size(); ++i)
        QVERIFY(writeFile(files.at(i), QStringLiteral("[General]\nmarker%1=%1\nrow=%2\n").arg(i).arg(row).toUtf8()));
    {
        QSettings store(QSettings::IniFormat, QSettings::Scope(scope), QStringLiteral("Veridan"), application);
        QCOMPARE(store.fileName(), files.first());
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(store.value(QStringLiteral("marker%1").arg(i)).toInt(), i);
    }
    for (const QString &file : files)
        QVERIFY(QFile::remove(file));
}

void SettingsFileGuardTest::refusedFileIsSetAside_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("reader");
    QTest::newRow("main store") << 0 << int(MainStore);
    QTest::newRow("the user's organisation file") << 1 << int(MainStore);
    QTest::newRow("machine-wide store, by the lock") << 2 << int(LockCheck);
    QTest::newRow("machine-wide store, as a fallback") << 2 << int(MainStore);
    QTest::newRow("machine-wide organisation file") << 5 << int(CameraStore);
}

void SettingsFileGuardTest::refusedFileIsSetAside()
{
    QFETCH(int, file);
    QFETCH(int, reader);
    const QStringList files = SettingsFileGuard::storeFiles(QSettings::UserScope, QStringLiteral("Veridan"));
    const QString path = files.at(file);
    if (file == 2)
        QCOMPARE(path, CameraLock::masterStoreFile());
    QVERIFY(writeFile(path, hostile));

    readAsTheProgramDoes(Reader(reader));
    QVERIFY(!QFileInfo::exists(path));
    const QStringList aside = setAside(path);
    QCOMPARE(aside.size(), 1);
    QVERIFY2(QFileInfo(aside.first()).fileName().contains(QRegularExpression(QStringLiteral("\\.refused-\\d{8}-\\d{6}$"))),
             qPrintable(aside.first()));
    QCOMPARE(readFile(aside.first()), hostile);
    QTRY_VERIFY2(logText().contains(QStringLiteral("Settings file %1 refused (line 2 holds a stored value of type 11")
                                        .arg(path)),
                 qPrintable(logText().right(600)));
    const QStringList notices = SettingsFileGuard::takeNotices();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first(), QStringLiteral("The settings file %1 is damaged or was not written by this program, "
                                             "so it was not read. It is kept as %2, and the program goes on with "
                                             "default settings.")
                                  .arg(path, aside.first()));

    // The program goes on with defaults and writes its own file; nothing more to tell.
    QVERIFY(mainStore()->allKeys().isEmpty());
    VeridanCustom::setSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("FolderLocation"), QStringLiteral("/tmp"));
    readAsTheProgramDoes(Reader(reader));
    QVERIFY(SettingsFileGuard::takeNotices().isEmpty());
    QCOMPARE(readSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("FolderLocation")), QStringLiteral("/tmp"));

    // The same file again is set aside under another name; the first stays as it was.
    QVERIFY(writeFile(path, hostile));
    readAsTheProgramDoes(Reader(reader));
    QCOMPARE(setAside(path).size(), 2);
    QCOMPARE(readFile(aside.first()), hostile);
    QCOMPARE(SettingsFileGuard::takeNotices().size(), 1);
    for (const QString &name : setAside(path))
        QFile::remove(name);
    QFile::remove(path);
}

void SettingsFileGuardTest::hostileFixturesAreSetAside_data()
{
    QTest::addColumn<QString>("fixture");
    const QFileInfoList files =
        QDir(QStringLiteral(VERIDAN_SETTINGS_DATA "/hostile")).entryInfoList(QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QFileInfo &file : files)
        QTest::newRow(qPrintable(file.fileName())) << file.filePath();
}

// The crashes the fuzz harness found in Qt's reader (and the other hostile fixtures), each
// as the main store: set aside before Qt reads it, with a notice; the store reads empty.
void SettingsFileGuardTest::hostileFixturesAreSetAside()
{
    QFETCH(QString, fixture);
    const QString path = SettingsFileGuard::storeFiles(QSettings::UserScope, QStringLiteral("Veridan")).first();
    const QByteArray contents = readFile(fixture);
    QVERIFY(!contents.isEmpty());
    QVERIFY(writeFile(path, contents));
    readAsTheProgramDoes(MainStore);
    QVERIFY(mainStore()->allKeys().isEmpty());
    const QStringList aside = setAside(path);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(aside.first()), contents);
    QCOMPARE(SettingsFileGuard::takeNotices().size(), 1);
    QFile::remove(aside.first());
}

// A store as the program writes it passes and reads back, and is checked once.
void SettingsFileGuardTest::goodFileIsRead()
{
    {
        const auto store = mainStore();
        store->setValue(QStringLiteral("Font&Color/Item Color"), QColor(191, 15, 13));
        store->setValue(QStringLiteral("Font Type"), QFont(QStringLiteral("Verdana"), 12));
    }
    QCOMPARE(mainStore()->value(QStringLiteral("Font&Color/Item Color")).value<QColor>(), QColor(191, 15, 13));
    QCOMPARE(mainStore()->value(QStringLiteral("Font Type")).value<QFont>().family(), QStringLiteral("Verdana"));
    QVERIFY(setAside(SettingsFileGuard::storeFiles(QSettings::UserScope, QStringLiteral("Veridan")).first()).isEmpty());
    QVERIFY(SettingsFileGuard::takeNotices().isEmpty());
}

// Qt would wait for ever on a pipe in the store's place.
void SettingsFileGuardTest::pipeIsSetAside()
{
    const QString path = SettingsFileGuard::storeFiles(QSettings::UserScope, QStringLiteral("Veridan")).first();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QVERIFY(mainStore()->allKeys().isEmpty());
    const QStringList aside = setAside(path);
    QCOMPARE(aside.size(), 1);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(aside.first()).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    QTRY_VERIFY(logText().contains(QStringLiteral("Settings file %1 refused (it is not a regular file)").arg(path)));
    QFile::remove(aside.first());
}

// The machine-wide store in a folder nothing can write (for root, a read-only mount in a
// mount namespace of the test's own): it stays as it is and nothing reads it, while the
// user's own store is read and written as before.
void SettingsFileGuardTest::fileThatCannotBeSetAsideIsNotRead()
{
    VERIDAN_RUN_ROW_IN_MOUNT_NAMESPACE(60000);

    const QString path = CameraLock::masterStoreFile();
    const QString folder = QFileInfo(path).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    const QByteArray folderName = QFile::encodeName(folder);
    bool mounted = false;
    if (::geteuid() == 0) {
        QCOMPARE(::mount("none", folderName.constData(), "tmpfs", 0, "size=1m,mode=0755"), 0);
        mounted = true;
    }
    QVERIFY(writeFile(path, hostile));
    if (mounted)
        QCOMPARE(::mount("none", folderName.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    else
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const auto restore = qScopeGuard([&] {
        if (mounted)
            ::umount2(folderName.constData(), MNT_DETACH);
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    QVERIFY(!CameraLock::verify(QStringLiteral("password")));
    QVERIFY(!CameraLock::storeMasterPassword(QStringLiteral("password")));
    {
        const auto store = mainStore();
        store->setValue(QStringLiteral("Unit Type"), 1);
        QCOMPARE(store->fileName(), SettingsFileGuard::storeFiles(QSettings::UserScope, QStringLiteral("Veridan")).first());
    }
    QCOMPARE(mainStore()->value(QStringLiteral("Unit Type")).toInt(), 1);
    QVERIFY(!mainStore()->contains(QStringLiteral("names")));
    QVERIFY(std::unique_ptr<QSettings>(SettingsFileGuard::openFile(path))->status() != QSettings::NoError);
    QCOMPARE(readFile(path), hostile);
    QVERIFY(setAside(path).isEmpty());
    QTRY_VERIFY(logText().contains(QStringLiteral("Settings file %1 refused (line 2 holds a stored value of type 11, "
                                                  "which this program does not store); it cannot be renamed, so it "
                                                  "is not read")
                                       .arg(path)));
    QCOMPARE(SettingsFileGuard::takeNotices(),
             QStringList{QStringLiteral("The settings file %1 is damaged or was not written by this program, so it "
                                        "was not read. It could not be moved aside; the program goes on with default "
                                        "settings.")
                             .arg(path)});
}

QTEST_MAIN(SettingsFileGuardTest)
#include "tst_settingsfileguard.moc"
