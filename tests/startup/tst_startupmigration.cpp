// The language decision and the one-time migration from the former product's store,
// the translators, and the offered copy of the machine-wide settings.
#include "App/StartUp.h"
#include "App/VeridanCustom.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString mainFile()
{
    return configFolder() + QStringLiteral("/Veridan/Veridan.ini");
}

// The former store lies in the same folder as the main one, so the migration can be a plain rename
// from Tessal.ini to Veridan.ini.
QString formerFile()
{
    return configFolder() + QStringLiteral("/Veridan/Tessal.ini");
}

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Creates the missing parent folders first, since opening a file for writing does not make them.
// QVERIFY returns from the function it stands in, so this helper has to stay void.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("database");
}

void removeEverything()
{
    QDir(configFolder() + QStringLiteral("/Veridan")).removeRecursively();
    QDir(documents()).removeRecursively();
    QDir(QDir::homePath() + QStringLiteral("/custom")).removeRecursively();
    QDir().mkpath(documents());
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data supplies the
// rows for the slot of the same name, and init is a reserved name, not a test.
class StartupMigrationTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so no row sees the stores or
    // databases that an earlier one left behind.
    void init() { removeEverything(); }
    void migration_data();
    void migration();
    void knownLanguageSkipsTheMigration();
    void translatorsOfTheChosenLanguage();
    void standardButtonsOfTheChosenLanguage_data();
    void standardButtonsOfTheChosenLanguage();
    void systemSettingsTransfer();
};

void StartupMigrationTest::migration_data()
{
    QTest::addColumn<bool>("customFolderExists");
    QTest::addColumn<bool>("mainStoreExists");
    QTest::addColumn<QString>("expectedFolder");

    const QString custom = QDir::homePath() + QStringLiteral("/custom/VeridanDatabase");
    const QString fallback = documents() + QStringLiteral("/VeridanDatabase");
    // Row by row: the database is renamed in its custom folder; it is renamed under Documents
    // because the custom folder is absent; it is renamed although an existing main store keeps the
    // former settings file from taking its place.
    QTest::newRow("custom folder exists") << true << false << custom;
    QTest::newRow("custom folder missing") << false << false << fallback;
    QTest::newRow("both stores present") << true << true << custom;
}

void StartupMigrationTest::migration()
{
    QFETCH(bool, customFolderExists);
    QFETCH(bool, mainStoreExists);
    QFETCH(QString, expectedFolder);

    // The trailing slash is stored in the settings as well, and the last path comparison below
    // allows for it.
    const QString customFormer = QDir::homePath() + QStringLiteral("/custom/TessalDatabase/");
    const QString fallbackFormer = documents() + QStringLiteral("/TessalDatabase/");
    touch(fallbackFormer + QStringLiteral("TessalData.dbb2"));
    if (customFolderExists)
        touch(customFormer + QStringLiteral("TessalData.dbb2"));

    {
        // The inner scope matters: the destructor of QSettings writes pending values to disk, so
        // the file is complete before languageSettings() looks for it.
        QSettings former(formerFile(), QSettings::IniFormat);
        former.setValue(QStringLiteral("Language/Select Language"), 2);
        // This general folder names the custom path in each row, even where it does not exist. In
        // that row only the database's own entry below points to the Documents folder.
        former.setValue(QStringLiteral("Capillaroscopy/databaseDir"), customFormer);
        former.setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseCount"), 1);
        former.setValue(QStringLiteral("CapillaroscopyDatabases/DatabaseList/0"), QStringLiteral("TessalData"));
        former.setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/TessalData"),
                        customFolderExists ? customFormer : fallbackFormer);
        former.setValue(QStringLiteral("CapillaroscopyDatabases/currentDatabase"), QStringLiteral("TessalData"));
        former.setValue(QStringLiteral("CapillaroscopyDatabases/selectedIndex"), 4);
    }
    if (mainStoreExists) {
        QSettings main(mainFile(), QSettings::IniFormat);
        main.setValue(QStringLiteral("Unit Type"), 0);
        main.setValue(QStringLiteral("CapillaroscopyDatabases/selectedIndex"), 4);
    }

    // The result is the stored index plus one: 2 is stored, 3 is returned.
    QCOMPARE(languageSettings(), 3);

    QSettings store(mainFile(), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("Language/Select Language")).toInt(), 2);
    // Both stores were given 4, so a 0 here shows that the migration resets the selection
    // whichever file it ends up in.
    QCOMPARE(store.value(QStringLiteral("CapillaroscopyDatabases/selectedIndex")).toInt(), 0);
    QVERIFY(QFile::exists(expectedFolder + QStringLiteral("/VeridanData.dbb2")));
    // The database folder must have been moved, not copied. For example, Documents/VeridanDatabase
    // exists now and Documents/TessalDatabase does not. The replacement works on a copy because
    // replace() changes its string in place and expectedFolder is needed again below.
    QVERIFY(!QDir(QString(expectedFolder).replace(QStringLiteral("VeridanDatabase"), QStringLiteral("TessalDatabase"))).exists());

    if (!mainStoreExists) {
        QVERIFY(!QFile::exists(formerFile()));
        QCOMPARE(store.value(QStringLiteral("CapillaroscopyDatabases/DatabaseList/0")).toString(),
                 QStringLiteral("VeridanData"));
        QVERIFY(!store.contains(QStringLiteral("CapillaroscopyDatabases/databaseDir/TessalData")));
        // cleanPath drops a trailing slash, which expectedFolder lacks, so the comparison holds
        // with or without one in the stored value.
        QCOMPARE(QDir::cleanPath(store.value(QStringLiteral("CapillaroscopyDatabases/databaseDir/VeridanData")).toString()),
                 expectedFolder);
        QCOMPARE(store.value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString(),
                 QStringLiteral("VeridanData"));
    } else {
        // The rename failed: the main store keeps its own keys and now knows the language.
        QVERIFY(QFile::exists(formerFile()));
        QCOMPARE(store.value(QStringLiteral("Unit Type")).toInt(), 0);
    }

    // A second start neither migrates again nor resets the selected database.
    store.setValue(QStringLiteral("CapillaroscopyDatabases/selectedIndex"), 5);
    // Puts the 5 on disk before the second start; the sync after the call picks up whatever that
    // start wrote to the file.
    store.sync();
    QCOMPARE(languageSettings(), 3);
    store.sync();
    QCOMPARE(store.value(QStringLiteral("CapillaroscopyDatabases/selectedIndex")).toInt(), 5);
    QVERIFY(QFile::exists(expectedFolder + QStringLiteral("/VeridanData.dbb2")));
}

void StartupMigrationTest::knownLanguageSkipsTheMigration()
{
    {
        // The main store already holds a language, so the 3 in the former store must be ignored;
        // using it would give 4 instead of 1.
        QSettings main(mainFile(), QSettings::IniFormat);
        main.setValue(QStringLiteral("Language/Select Language"), -4);
        QSettings former(formerFile(), QSettings::IniFormat);
        former.setValue(QStringLiteral("Language/Select Language"), 3);
    }
    QCOMPARE(languageSettings(), 1); // a negative index counts as English
    QVERIFY(QFile::exists(formerFile()));
}

void StartupMigrationTest::translatorsOfTheChosenLanguage()
{
    // The catalogues are looked up beside the program, in its translations/ folder and in
    // the working folder; the test runs from where the built catalogues lie.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(VERIDAN_TRANSLATIONS_DIR));
    installTranslators(3);
    // Restored before the first comparison, because a failing QCOMPARE leaves the function at once
    // and later tests would inherit the changed folder.
    QDir::setCurrent(previous);
    QCOMPARE(QCoreApplication::translate("QObject", "Next"), QString::fromUtf8("N\xc3\xa4sta"));
    // A text without a translation comes back unchanged.
    QCOMPARE(QCoreApplication::translate("QObject", "Untranslated text"), QStringLiteral("Untranslated text"));
    installTranslators(0); // English: the catalogues installed before are removed
    QCOMPARE(QCoreApplication::translate("QObject", "Next"), QStringLiteral("Next"));
    // The index 7 lies past 6, the last one the button test uses, and must leave English as the
    // installed language.
    installTranslators(7);
    QCOMPARE(installedLanguage(), 0);
}

void StartupMigrationTest::standardButtonsOfTheChosenLanguage_data()
{
    QTest::addColumn<int>("index");
    // Starts at 1 because index 0 is English, where the button texts would equal their source
    // texts and the inequality checks could not hold.
    for (int index = 1; index <= 6; ++index)
        QTest::newRow(qPrintable(VeridanCustom::languageList().at(index))) << index;
}

void StartupMigrationTest::standardButtonsOfTheChosenLanguage()
{
    QFETCH(int, index);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(VERIDAN_TRANSLATIONS_DIR));
    installTranslators(index);
    QDir::setCurrent(previous);
    QCOMPARE(installedLanguage(), index);
    // The buttons of a message box, as the user reads them.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // The first element spells out the pair type so that the loop can deduce it; the bare braces
    // after it convert to that type.
    for (const auto &button : {std::pair<QMessageBox::StandardButton, const char *>{QMessageBox::Save, "Save"},
                               {QMessageBox::Discard, "Discard"},
                               {QMessageBox::Cancel, "Cancel"}}) {
        const QString text = box.button(button.first)->text();
        // Only a difference from the English word is required, so one check serves all six
        // languages without a table of expected texts.
        QVERIFY2(!text.isEmpty() && text != QLatin1String(button.second),
                 qPrintable(QStringLiteral("%1 reads \"%2\"").arg(button.second, text)));
    }
    // A text of the toolkit's own catalogue alone: the file dialog's.
    QVERIFY(QCoreApplication::translate("QFileDialog", "File &name:") != QLatin1String("File &name:"));
    // Translators belong to the whole application, so English is put back for the tests that
    // follow.
    installTranslators(0);
}

void StartupMigrationTest::systemSettingsTransfer()
{
    QTemporaryDir system;
    // Must precede the creation of the machine-wide store, as setPath affects only QSettings
    // objects made afterwards. It keeps the test out of the real system folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, system.path());
    {
        // Organisation and application name together give Veridan/Veridan.ini below the temporary
        // folder, the same layout as the user's file.
        QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Veridan"), QStringLiteral("Veridan"));
        machine.setValue(QStringLiteral("Language/Select Language"), 6);
        QSettings user(mainFile(), QSettings::IniFormat);
        user.setValue(QStringLiteral("Unit Type"), 1);
    }
    QVERIFY(systemSettingsTransferPending());
    transferSystemSettings();
    QSettings user(mainFile(), QSettings::IniFormat);
    QCOMPARE(user.value(QStringLiteral("Language/Select Language")).toInt(), 6);
    // The transfer replaces the user's settings instead of merging them: a key that only the user
    // had is gone.
    QVERIFY(!user.contains(QStringLiteral("Unit Type")));
    // Once carried out, the copy must not be offered again.
    QVERIFY(!systemSettingsTransferPending());
}

// Supplies main() with a QApplication, which the message box needs. The moc output is included
// after it because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(StartupMigrationTest)
#include "tst_startupmigration.moc"
