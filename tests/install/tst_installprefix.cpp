// The build installed under a temporary prefix as a distribution or `cmake --install`
// lays it out: every file in place, the desktop entry, AppStream metadata and man page
// valid, and the installed program started from the prefix with the source and build trees
// hidden (where the machine allows it), finding its catalogues and module and showing live
// video from a synthetic camera.
#include "App/ProgramFolders.h"
#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::ChildProgram;

namespace {

const QString appId = QStringLiteral("org.veridan.Veridan");
const QList<int> iconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
const QStringList languages{QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("sv"),
                            QStringLiteral("zh"), QStringLiteral("ru"), QStringLiteral("es")};

struct Run
{
    int code = -1;
    QString output;
};

Run runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted(10000)) {
        run.output = program + QStringLiteral(" does not start (scripts/packages.txt installs it)");
        return run;
    }
    process.waitForFinished(120000);
    run.output = QString::fromLocal8Bit(process.readAll());
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

// The child runs in a mount namespace of its own where the source and build trees are
// empty folders, as on a machine that has only the installed files. Needs the right to
// mount (root); false where it is refused.
const char hideTrees[] =
    "program=$1; shift; for folder in \"$@\"; do "
    "if [ -d \"$folder\" ]; then mount -t tmpfs tmpfs \"$folder\" || exit 111; fi; done; "
    "exec \"$program\"";

bool canHideTrees()
{
    QTemporaryDir folder;
    QProcess process;
    process.start(QStringLiteral("unshare"),
                  {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                   QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("mount -t tmpfs tmpfs \"$0\""),
                   folder.path()});
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class InstallPrefixTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesArePresent_data();
    void filesArePresent();
    void programFindsItsModuleAndDataUnderThePrefix();
    void iconsHaveTheirSizes();
    void desktopEntryIsValid();
    void metainfoIsValid();
    void manPageFormatsWithoutWarnings();
    void installedProgramShowsLiveVideo();

private:
    QTemporaryDir prefix;
    QString bin;
};

void InstallPrefixTest::initTestCase()
{
    QVERIFY(prefix.isValid());
    bin = prefix.filePath(QStringLiteral("bin"));
    const Run install = runTool(QStringLiteral(VERIDAN_CMAKE),
                                {QStringLiteral("--install"), QStringLiteral(VERIDAN_BUILD_DIR),
                                 QStringLiteral("--prefix"), prefix.path()});
    QVERIFY2(install.code == 0, qPrintable(install.output));
}

void InstallPrefixTest::filesArePresent_data()
{
    QTest::addColumn<QString>("path");
    for (const char *program : {"veridan", "veridan-camsim", "veridan-camprobe", "veridan-capture-probe",
                                "veridan-set-master-password"})
        QTest::newRow(program) << QStringLiteral("bin/") + QLatin1String(program);
    for (const QString &code : languages)
        QTest::newRow(qPrintable(code)) << QStringLiteral("share/veridan/translations/veridan_%1.qm").arg(code);
    QTest::newRow("report logo") << "share/veridan/Veridan.png";
    QTest::newRow("capillaroscopy report logo") << "share/veridan/Capillaroscopy.png";
    QTest::newRow("desktop entry") << QStringLiteral("share/applications/%1.desktop").arg(appId);
    QTest::newRow("metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId);
    QTest::newRow("man page") << "share/man/man1/veridan.1.gz";
    QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(appId);
    for (int size : iconSizes)
        QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
            << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
}

void InstallPrefixTest::filesArePresent()
{
    QFETCH(QString, path);
    const QFileInfo file(prefix.filePath(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    if (path.startsWith(QStringLiteral("bin/")))
        QVERIFY(file.isExecutable());
}

// The folders the installed program computes from its own place hold what the install
// put there, wherever the prefix is.
void InstallPrefixTest::programFindsItsModuleAndDataUnderThePrefix()
{
    const QStringList modules = ProgramFolders::moduleFolders(bin);
    QVERIFY2(QFileInfo(modules.at(1) + QStringLiteral("/libveridan_qtmultimedia.so")).isFile(),
             qPrintable(modules.at(1)));
    QCOMPARE(ProgramFolders::findDataFile(bin, QStringLiteral("Veridan.png")),
             prefix.filePath(QStringLiteral("share/veridan/Veridan.png")));
    const QStringList data = ProgramFolders::dataFolders(bin);
    QVERIFY(QFileInfo(data.at(1) + QStringLiteral("/translations/veridan_fr.qm")).isFile());
    // Nothing else lands beside the program.
    QStringList programs = QDir(bin).entryList(QDir::Files);
    programs.sort();
    QCOMPARE(programs, (QStringList{QStringLiteral("veridan"), QStringLiteral("veridan-camprobe"),
                                    QStringLiteral("veridan-camsim"), QStringLiteral("veridan-capture-probe"),
                                    QStringLiteral("veridan-set-master-password")}));
}

void InstallPrefixTest::iconsHaveTheirSizes()
{
    for (int size : iconSizes) {
        const QString path =
            prefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId));
        const QImage icon(path);
        QVERIFY2(!icon.isNull(), qPrintable(path));
        QCOMPARE(icon.size(), QSize(size, size));
        // The logo is round: the corners are transparent, the middle is not.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

void InstallPrefixTest::desktopEntryIsValid()
{
    const QString entry = prefix.filePath(QStringLiteral("share/applications/%1.desktop").arg(appId));
    const Run check = runTool(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY2(check.code == 0, qPrintable(check.output));
    QVERIFY2(!check.output.contains(QStringLiteral("error:")), qPrintable(check.output));
    QVERIFY2(!check.output.contains(QStringLiteral("warning:")), qPrintable(check.output));

    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    // The menu starts the program by its name on PATH with the icon the install put in
    // the theme; it opens no files given to it, so it claims no file types.
    QCOMPARE(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral("veridan"));
    QCOMPARE(desktop.value(QStringLiteral("Icon")).toString(), appId);
    QVERIFY(!desktop.contains(QStringLiteral("MimeType")));
    for (const QString &code : languages) {
        QVERIFY2(desktop.contains(QStringLiteral("Comment[%1]").arg(code)), qPrintable(code));
        QVERIFY2(desktop.contains(QStringLiteral("GenericName[%1]").arg(code)), qPrintable(code));
    }
}

void InstallPrefixTest::metainfoIsValid()
{
    const QString metainfo = prefix.filePath(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(appId));
    const Run check = runTool(QStringLiteral("appstreamcli"),
                              {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    QVERIFY2(check.code == 0, qPrintable(check.output));
    const QString text = readText(metainfo);
    QVERIFY(text.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(appId)));
    QVERIFY(text.contains(QStringLiteral("<release version=\"%1\"").arg(QStringLiteral(VERIDAN_VERSION))));
    QVERIFY(!text.contains(QLatin1Char('@')));
}

void InstallPrefixTest::manPageFormatsWithoutWarnings()
{
    const QString page = prefix.filePath(QStringLiteral("share/man/man1/veridan.1.gz"));
    QProcess unpack;
    QProcess format;
    unpack.setStandardOutputProcess(&format);
    format.setProcessChannelMode(QProcess::MergedChannels);
    unpack.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), page});
    format.start(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z")});
    QVERIFY(unpack.waitForFinished(30000));
    QCOMPARE(unpack.exitCode(), 0);
    QVERIFY(format.waitForFinished(30000));
    const QString warnings = QString::fromLocal8Bit(format.readAll());
    QCOMPARE(format.exitCode(), 0);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));

    QProcess text;
    text.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), page});
    QVERIFY(text.waitForFinished(30000));
    const QString source = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *name : {"VERIDAN_SYNTHETIC_DEVICES", "VERIDAN_SERIAL_PORTS", "Veridan.ini", "Logs",
                             "veridan\\-camsim"})
        QVERIFY2(source.contains(QLatin1String(name)), name);
    // Every placeholder of the template was filled in.
    QVERIFY(!source.contains(QLatin1Char('@')));
}

// Started from the prefix in a folder of its own, in French, over 120 logs of earlier runs:
// the old logs are pruned, the catalogue comes from the prefix, the live view draws a frame, a snapshot lands in the user's XDG folders and its
// shutter sound loads the module from the prefix, the log and the default live-measurement
// folder are in the user's XDG folders.
void InstallPrefixTest::installedProgramShowsLiveVideo()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    ChildProgram child(home.path());
    child.setProgram(prefix.filePath(QStringLiteral("bin/veridan")), home.path());
    child.setVariable(QStringLiteral("VERIDAN_SYNTHETIC_DEVICES"), QStringLiteral("Synthetic Camera"));
    const QString probe = home.filePath(QStringLiteral("probe"));
    QFile script(probe);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("language=1 snap measure exit=0@measured\n");
    script.close();
    child.setVariable(QStringLiteral("VERIDAN_TEST_PROBE"), probe);

    // Logs of earlier runs: 110 of the last days and 10 older than a month.
    const QDir logFolder(child.dataFolder() + QStringLiteral("/veridan/Logs"));
    QVERIFY(logFolder.mkpath(QStringLiteral(".")));
    const QDateTime started = QDateTime::currentDateTime();
    QStringList recent;
    for (int i = 1; i <= 120; ++i) {
        const QDateTime time = i <= 110 ? started.addSecs(-3600 * i) : started.addDays(-40).addSecs(-i);
        const QString name = time.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".txt");
        if (i <= 110)
            recent << name;
        QFile earlier(logFolder.filePath(name));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
    }

    // The ThreadSanitizer build's suppressions lie in the source tree, which the program
    // does not see here: it reads a copy.
    const QString sanitizerOptions = child.environment().value(QStringLiteral("TSAN_OPTIONS"));
    const QRegularExpressionMatch suppressions =
        QRegularExpression(QStringLiteral("suppressions=([^:]+)")).match(sanitizerOptions);
    if (suppressions.hasMatch()) {
        const QString copy = home.filePath(QStringLiteral("tsan.supp"));
        QVERIFY(QFile::copy(suppressions.captured(1), copy));
        child.setVariable(QStringLiteral("TSAN_OPTIONS"),
                          QString(sanitizerOptions).replace(suppressions.capturedStart(1),
                                                            suppressions.capturedLength(1), copy));
    }

    QStringList arguments;
    if (canHideTrees()) {
        child.setProgram(QStringLiteral("unshare"), home.path());
        arguments = QStringList{QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"),
                                QStringLiteral("sh"), QStringLiteral("-c"), QString::fromLatin1(hideTrees),
                                QStringLiteral("sh"), prefix.filePath(QStringLiteral("bin/veridan")),
                                QStringLiteral(VERIDAN_SOURCE_DIR), QStringLiteral(VERIDAN_BUILD_DIR)};
    } else {
        qInfo("No mount namespace here: the source and build trees stay visible to the program");
    }
    const int code = child.run(arguments, 90000);
    QVERIFY2(code == 0, qPrintable(QStringLiteral("exit code %1: %2").arg(code).arg(child.standardError().right(4000))));

    // The start kept the newest 99 earlier logs beside its own.
    QStringList logs = logFolder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    QCOMPARE(logs.size(), 100);
    QStringList kept = recent.mid(0, 99);
    kept.sort();
    QCOMPARE(logs.mid(0, 99), kept);
    const QString log = readText(logFolder.filePath(logs.last()));
    QVERIFY2(log.contains(QStringLiteral("First live frame drawn")), qPrintable(log.right(3000)));
    const QString catalogue = prefix.filePath(QStringLiteral("share/veridan/translations/veridan_fr.qm"));
    QVERIFY2(log.contains(QStringLiteral("Catalogue: ") + catalogue), qPrintable(log.left(3000)));

    const QString module = ProgramFolders::moduleFolders(bin).at(1) + QStringLiteral("/libveridan_qtmultimedia.so");
    QVERIFY2(log.contains(QStringLiteral("Sound module: ") + module), qPrintable(log.right(3000)));

    QStringList snapshots;
    for (const QString &folder : QStringList{child.documentsFolder(), child.home() + QStringLiteral("/Pictures")}) {
        QDirIterator pictures(folder, {QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.bmp"),
                                       QStringLiteral("*.tif")},
                              QDir::Files, QDirIterator::Subdirectories);
        while (pictures.hasNext())
            snapshots << pictures.next();
    }
    QVERIFY2(snapshots.size() == 1, qPrintable(snapshots.join(QLatin1Char('\n')) + log.right(2000)));
    QVERIFY(!QImage(snapshots.first()).isNull());

    QSettings store(child.configFolder() + QStringLiteral("/Veridan/Veridan.ini"), QSettings::IniFormat);
    const QString liveFolder = store.value(QStringLiteral("VeridanCustom/LiveMeasurementsPath")).toString();
    QCOMPARE(liveFolder, child.documentsFolder() + QStringLiteral("/Veridan/Live Measurements"));
    QVERIFY(QFileInfo(liveFolder).isDir());
    // The line measured on the picture is in the live measurements file, as LibreOffice
    // reads it: ";"-separated, the header, then the distance in pixels.
    const QString liveText = readText(liveFolder + QStringLiteral("/Veridan_Measurements.csv"));
    QVERIFY2(liveText.startsWith(QStringLiteral("\"Tool\";\"Parameter\";\"Value\";\"Unit\";\r\n")), qPrintable(liveText));
    QVERIFY2(liveText.count(QStringLiteral("\r\n")) >= 2, qPrintable(liveText));
    // Nothing was written beside the installed program.
    QCOMPARE(QDir(bin).entryList(QDir::Files).size(), 5);
}

QTEST_MAIN(InstallPrefixTest)
#include "tst_installprefix.moc"
