// Settings access, picture and side-file names, and the file message handler.
#include "App/StartUp.h"
#include "App/VeridanCustom.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QPointF>
#include <QTest>

#include <sys/stat.h>

// The cases share the main store that createMainStore opens, and a key set by one stays for the
// next. A case that needs a key to be absent removes it first or asks for a name that no case
// writes.
class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void splitImageFileName_data();
    void splitImageFileName();
    void readSettingValue_data();
    void readSettingValue();
    void missingKeyWritesNothing();
    void valueIsStoredOnlyWhenItChanges_data();
    void valueIsStoredOnlyWhenItChanges();
    void folderLocation();
    void languageListAsShown();
    void fatalMessageIsWrittenBeforeTheAbort();
    void informationalMessagesAreTagged();
};

void SettingsTest::splitImageFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("sideFileName");
    // Only the last dot starts the suffix, so "a.b.jpg" gives the side file "a.b.txt".
    QTest::newRow("two dots") << "a.b.jpg" << "a.b.jpg" << "a.b.txt";
    // A name without a suffix still gets the dot: "noext" becomes "noext.".
    QTest::newRow("no suffix") << "noext" << "noext." << "noext.txt";
    QTest::newRow("folder") << "dir/x.png" << "x.png" << "x.txt";
    QTest::newRow("absolute") << "/data/pictures/Name_2024-03-05-T142233017.jpg"
                              << "Name_2024-03-05-T142233017.jpg" << "Name_2024-03-05-T142233017.txt";
}

void SettingsTest::splitImageFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    QFETCH(QString, sideFileName);
    QString name, side;
    VeridanCustom::splitImageFileName(path, name, side);
    QCOMPARE(name, fileName);
    QCOMPARE(side, sideFileName);
}

void SettingsTest::readSettingValue_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("grouped") << "VeridanCustom" << "LiveMeasurementsPath" << "/data/live";
    // An empty group stands for a key at the top level of the store.
    QTest::newRow("top level") << "" << "snapImageFormat" << ".png";
    QTest::newRow("nested group") << "CapillaroscopyDatabases/databaseDir" << "VeridanData" << "/db/";
    QTest::newRow("missing key") << "VeridanCustom" << "Nothing" << "";
    QTest::newRow("missing group") << "Nowhere" << "snapImageFormat" << "";
}

void SettingsTest::readSettingValue()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // Each row stores all three values again, so a row also holds when it is run alone.
    VeridanCustom::setSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("LiveMeasurementsPath"), QStringLiteral("/data/live"));
    VeridanCustom::setSettingValue(QString(), QStringLiteral("snapImageFormat"), QStringLiteral(".png"));
    VeridanCustom::setSettingValue(QStringLiteral("CapillaroscopyDatabases/databaseDir"), QStringLiteral("VeridanData"), QStringLiteral("/db/"));
    // The leading :: reaches the global function; inside the class the plain name means this test
    // slot, which takes no arguments.
    QCOMPARE(::readSettingValue(group, key), expected);
    // Rows that expect an empty text are the ones whose key is absent, so the same column tells
    // whether the setting exists.
    QCOMPARE(VeridanCustom::veridanSettingExists(group, key), !expected.isEmpty());
}

void SettingsTest::missingKeyWritesNothing()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const QStringList before = store->allKeys();
    QCOMPARE(::readSettingValue(QStringLiteral("Group"), QStringLiteral("Absent")), QString());
    store->sync();
    QCOMPARE(store->allKeys(), before);
}

namespace {

// The store file is replaced by a new one on every write.
ino_t storeFileNode()
{
    // Gives the inode number of the store file, which stays the same as long as nothing is
    // written. The store is opened just to learn the file's name, and 0 means that the file could
    // not be examined.
    struct stat status {};
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return ::stat(QFile::encodeName(store->fileName()).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

// One pair for each kind of value, because a store may hand a value back in another type than it
// was given, such as a number as text, and the comparison with the stored value has to cope with
// that.
void SettingsTest::valueIsStoredOnlyWhenItChanges_data()
{
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");
    QTest::newRow("text") << QVariant(QStringLiteral("/data/pictures/")) << QVariant(QStringLiteral("/data/other/"));
    QTest::newRow("number") << QVariant(11) << QVariant(12);
    QTest::newRow("flag") << QVariant(true) << QVariant(false);
    QTest::newRow("colour") << QVariant(QColor(0, 170, 255)) << QVariant(QColor(Qt::red));
    QTest::newRow("point") << QVariant(QPointF(12.5, -3)) << QVariant(QPointF(0, 0));
}

void SettingsTest::valueIsStoredOnlyWhenItChanges()
{
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    // The row's name is part of the key, as in "Checks/number", so the rows don't meet each
    // other's values.
    const QString key = QStringLiteral("Checks/%1").arg(QString::fromLatin1(QTest::currentDataTag()));
    // Each call opens a store that lives to the end of its statement. Its destructor writes
    // pending changes out, so the file is up to date when the next statement looks at its inode.
    const auto store = [] { return std::unique_ptr<QSettings>(VeridanCustom::createMainStore()); };
    // A value left by an earlier run would make the first storing below no change at all.
    store()->remove(key);

    VeridanCustom::storeValue(*store(), key, first);
    const ino_t written = storeFileNode();
    // Without this check, two failed lookups would both give 0 and pass as an unchanged file.
    QVERIFY(written != 0);
    QCOMPARE(store()->value(key), first);

    VeridanCustom::storeValue(*store(), key, first);
    QCOMPARE(storeFileNode(), written);

    VeridanCustom::storeValue(*store(), key, second);
    QVERIFY(storeFileNode() != written);
    QCOMPARE(store()->value(key), second);
}

void SettingsTest::folderLocation()
{
    std::unique_ptr<QSettings>(VeridanCustom::createMainStore())->remove(QStringLiteral("VeridanCustom/FolderLocation"));
    QCOMPARE(VeridanCustom::getFolderLocation(), QStringLiteral("/home"));
    QCOMPARE(::readSettingValue(QString(), QStringLiteral("Last Used Location")), QStringLiteral("/home"));

    QTemporaryDir folder;
    VeridanCustom::setFolderLocation(folder.path());
    QCOMPARE(VeridanCustom::getFolderLocation(), folder.path());

    // The folder "gone" is never created: a stored location that doesn't exist gives "/home", just
    // as a missing key does.
    VeridanCustom::setFolderLocation(folder.path() + QStringLiteral("/gone"));
    QCOMPARE(VeridanCustom::getFolderLocation(), QStringLiteral("/home"));
}

void SettingsTest::languageListAsShown()
{
    const QStringList languages = VeridanCustom::languageList();
    QCOMPARE(languages.size(), 7);
    QCOMPARE(languages.at(1), QString::fromUtf8("Français"));
    // The opening parenthesis is the full-width one and the closing one is plain ASCII; the entry
    // is compared with exactly this mix.
    QCOMPARE(languages.at(4), QString::fromUtf8("中文（简体)"));
    QCOMPARE(languages.at(5).at(2), QChar(0x0301)); // the combining accent stays
    QCOMPARE(languages.at(6), QString::fromUtf8("Español"));
}

void SettingsTest::fatalMessageIsWrittenBeforeTheAbort()
{
    QTemporaryDir folder;
    QProcess child;
    // The handler writes LogFile.log to the current folder, so the child is started in a folder of
    // its own.
    child.setWorkingDirectory(folder.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VERIDAN_HANDLER_CHILD"), QStringLiteral("fatal"));
    // Keeps AddressSanitizer, where it is built in, from handling the abort itself. The child then
    // dies by the signal, which QProcess reports as CrashExit.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_abort=0"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QFile log(folder.filePath(QStringLiteral("LogFile.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY2(text.contains(QStringLiteral("{Debug} \t\t before")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("{Fatal} \t\t the end")), qPrintable(text));
}

void SettingsTest::informationalMessagesAreTagged()
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // The handler is called directly and not installed, so the test's own messages keep their
    // usual way out.
    logFileMessageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("hello"));
    logFileMessageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("careful"));
    // The current folder belongs to the whole process, so it is put back before the checks, which
    // may leave the method early.
    QDir::setCurrent(previous);
    QFile log(folder.filePath(QStringLiteral("LogFile.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // Comparing the line's end leaves out the time before it. The shorter tag has two tabs behind
    // it and {Warning} has one.
    QVERIFY(lines.at(0).endsWith(QStringLiteral("] {Info} \t\t hello")));
    QVERIFY(lines.at(1).endsWith(QStringLiteral("] {Warning} \t careful")));
}

int main(int argc, char *argv[])
{
    // The child for the fatal message never gets to the tests: qFatal calls the handler and then
    // aborts the process.
    if (qgetenv("VERIDAN_HANDLER_CHILD") == "fatal") {
        QCoreApplication app(argc, argv);
        qInstallMessageHandler(logFileMessageHandler);
        qDebug("before");
        qFatal("the end");
    }
    QApplication app(argc, argv);
    SettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
