/*
 * Settles the interface language, carries settings and the database folder over from their former
 * names, and installs the translation catalogues. languageSettings looks in the main store, then
 * in the former store, whose file it takes over before capiSettings rewrites the database entries,
 * and asks the user last. It returns the language index plus one, while installTranslators takes
 * the index itself, so one has to be subtracted in between. The functions share the settings files
 * rather than open stores: each opens its own store and closes it again. The system-store, log and
 * font functions stand apart from that path.
 */
#include "App/StartUp.h"

#include "App/CustomDialog.h"
#include "App/Logger.h"
#include "App/ProgramFolders.h"
#include "App/SettingsFileGuard.h"
#include "App/VeridanCustom.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QTranslator>
#include <QDateTime>

#include <cstdlib>
#include <memory>

namespace {

// The value under this key is the plain index, without the one that languageSettings adds to its
// result.
const QString languageKey = QStringLiteral("Language/Select Language");
// The language whose catalogues installTranslators installed last (0 English).
int installedIndex = 0;

// The toolkit's texts of the standard dialog buttons. Our catalogues carry them too, for a
// language whose toolkit catalogue lacks them (Qt ships no qtbase catalogue for Swedish);
// where the toolkit's catalogue has them, its own texts win (it is installed last).
const char *const standardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),       QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save All"), QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),     QT_TRANSLATE_NOOP("QPlatformTheme", "Yes to &All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),      QT_TRANSLATE_NOOP("QPlatformTheme", "N&o to All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),     QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Restore Defaults")};
const QString formerName = QStringLiteral("TessalDatabase");
const QString currentName = QStringLiteral("VeridanDatabase");

std::unique_ptr<QSettings> formerStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(QStringLiteral("Tessal")));
}

std::unique_ptr<QSettings> systemStore()
{
    return std::unique_ptr<QSettings>(SettingsFileGuard::openStore(QSettings::SystemScope, QStringLiteral("Veridan")));
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString firstRunStyleSheet()
{
    return QStringLiteral(
        "QPushButton:!hover{width:70px;height:25px;background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}"
        "QPushButton:hover{width:70px;height:25px; background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}"
        "QPushButton:pressed{width:70px;height:25px; background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}"
        "QPushButton:disabled{width:70px;height:25px; background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}"
        "QDialog{background:#e7e7e7;}QComboBox{background:#e7e7e7;}");
}

// Moves the former default database and its folder to the new names.
void migrateDatabaseFolder(const QString &formerDatabaseDir)
{
    QString folder;
    // A recorded folder that no longer exists is passed over for the default one in the documents
    // folder.
    if (!formerDatabaseDir.isEmpty() && QDir(formerDatabaseDir).exists())
        folder = QString(formerDatabaseDir).replace(QLatin1Char('\\'), QLatin1Char('/'));
    else
        folder = documentsFolder() + QStringLiteral("/TessalDatabase/");

    QDir dir(folder);
    if (!dir.exists())
        return;
    // The file is renamed first, while dir still names a folder that exists.
    if (dir.exists(QStringLiteral("TessalData.dbb2")))
        dir.rename(QStringLiteral("TessalData.dbb2"), QStringLiteral("VeridanData.dbb2"));
    const QString from = dir.absolutePath();
    // The replacement runs over the whole path: /d/TessalDatabase becomes /d/VeridanDatabase. A
    // path without the former name comes out equal and the folder stays where it is.
    const QString to = QString(from).replace(formerName, currentName);
    if (to != from)
        QDir().rename(from, to);
}

// Rewrites a stored folder only when it is missing on disk, so a database that still lies under
// the former name keeps a working entry. The new path is stored without a check that it exists.
void correctFolderKey(QSettings &store, const QString &key)
{
    if (!store.contains(key))
        return;
    const QString folder = store.value(key).toString();
    if (!QDir(folder).exists())
        store.setValue(key, QString(folder).replace(formerName, currentName));
}

// Beside the program and in its translations/ folder (the build), in the installed data
// folder's, then the working folder.
QStringList translationFolders()
{
    const QString appFolder = QCoreApplication::applicationDirPath();
    QStringList folders{appFolder};
    for (const QString &data : ProgramFolders::dataFolders(appFolder))
        folders << data + QStringLiteral("/translations");
#ifdef VERIDAN_MODULE_DIR
    // Tests and tools of the build tree live in sub-folders of the build.
    folders << QStringLiteral(VERIDAN_MODULE_DIR "/translations");
#endif
    folders << QDir::currentPath();
    return folders;
}

} // namespace

int languageSettings()
{
    std::unique_ptr<QSettings> mainStore(VeridanCustom::createMainStore());
    std::unique_ptr<QSettings> former = formerStore();

    // A negative or unreadable number counts as 0, so a stored language gives at least 1 and
    // cannot be mistaken for the 0 of a cancelled dialog.
    if (mainStore->contains(languageKey))
        return qMax(0, mainStore->value(languageKey).toInt()) + 1;

    if (former->contains(languageKey)) {
        // Everything still needed from the former store is read now, because the store is closed
        // and its file moved below.
        const int index = qMax(0, former->value(languageKey).toInt());
        const QString formerDatabaseDir = former->value(QStringLiteral("Capillaroscopy/databaseDir")).toString();
        const QString formerFile = former->fileName();
        const QString mainFile = mainStore->fileName();
        // QSettings holds its values in memory and writes pending changes when it is destroyed, so
        // both stores are closed before their files are touched.
        former.reset();
        mainStore.reset();

        // QFile::rename does not replace an existing file. If the main store already has one, the
        // former file stays in place and the language reaches the main store through setValue
        // below.
        QFile::rename(formerFile, mainFile);
        // The folder has to move before capiSettings runs, since correctFolderKey changes a path
        // only when the old folder is gone.
        migrateDatabaseFolder(formerDatabaseDir);
        capiSettings();

        // Without the language in the main store the migration would run again at every
        // start and reset the selected database each time.
        std::unique_ptr<QSettings> migrated(VeridanCustom::createMainStore());
        if (!migrated->contains(languageKey))
            migrated->setValue(languageKey, index);
        return index + 1;
    }

    // Icon and style sheet are set on the whole application and stay in force after the dialog
    // closes, until something replaces them.
    qApp->setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    qApp->setStyleSheet(firstRunStyleSheet());
    const int index = CustomDialog::getLanguage(VeridanCustom::languageList());
    // Nothing is stored on cancel, so the next start asks again.
    if (index < 0)
        return 0;
    qDebug() << "languageSettings" << "Language" << index;
    mainStore->setValue(languageKey, index);
    return index + 1;
}

// The list keeps a name under DatabaseList/<number> and that database's folder under
// databaseDir/<name>, so a renamed database needs both keys changed. A second run finds no former
// name left in the list, but it sets selectedIndex back to 0 again.
void capiSettings()
{
    qDebug() << "capiSettings";
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const QString group = QStringLiteral("CapillaroscopyDatabases/");
    const QString list = group + QStringLiteral("DatabaseList/");
    const QString dirs = group + QStringLiteral("databaseDir/");

    // Without a stored count the list is left alone; the single keys further down are handled all
    // the same.
    if (store->childGroups().contains(QStringLiteral("CapillaroscopyDatabases"), Qt::CaseSensitive)
        && store->contains(group + QStringLiteral("DatabaseCount"))) {
        const int count = store->value(group + QStringLiteral("DatabaseCount")).toInt();
        for (int i = 0; i < count; ++i) {
            QString name = store->value(list + QString::number(i)).toString();
            if (name == QLatin1String("TessalData")) {
                // The folder is read before its key is removed, because it moves on to the key
                // with the new name.
                const QVariant folder = store->value(dirs + QStringLiteral("TessalData"));
                store->remove(dirs + QStringLiteral("TessalData"));
                store->setValue(dirs + QStringLiteral("VeridanData"), folder);
                store->setValue(list + QString::number(i), QStringLiteral("VeridanData"));
                name = QStringLiteral("VeridanData");
            }
            // name is already the new one here, so this reaches the key just written: with
            // /d/TessalDatabase gone from disk, databaseDir/VeridanData ends up as
            // /d/VeridanDatabase.
            correctFolderKey(*store, dirs + name);
        }
    }
    // The current database is stored by name, so it has to follow the rename in the list.
    if (store->value(group + QStringLiteral("currentDatabase")).toString() == QLatin1String("TessalData"))
        store->setValue(group + QStringLiteral("currentDatabase"), QStringLiteral("VeridanData"));

    // These folders are stored outside the list. A key that is absent stays absent, as
    // correctFolderKey changes existing keys only.
    correctFolderKey(*store, QStringLiteral("Capillaroscopy Research/databaseDir"));
    correctFolderKey(*store, QStringLiteral("Capillaroscopy/databaseDir"));
    correctFolderKey(*store, QStringLiteral("databaseDir"));
    store->setValue(group + QStringLiteral("selectedIndex"), 0);
}

void installTranslators(int index)
{
    // The position is the index minus one: 1 is fr, 4 is zh, 6 is es. A further language needs its
    // code here and a higher upper limit in the range check below.
    static const char *const codes[] = {"fr", "de", "sv", "zh", "ru", "es"};
    // Both live until the process ends. A later start in the same process (the tests
    // start the window in one language after another) replaces them, so that no text
    // falls back on the previous language's catalogue.
    static QTranslator *program = nullptr;
    static QTranslator *toolkit = nullptr;
    for (QTranslator **translator : {&program, &toolkit}) {
        // The pointers go back to null because the function may return below without making new
        // translators; the next call would otherwise delete the old ones twice.
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete *translator;
            *translator = nullptr;
        }
    }
    // Reset before the range check, so an index outside 1 to 6 is reported by installedLanguage as
    // 0.
    installedIndex = 0;
    if (index < 1 || index > 6)
        return;
    installedIndex = index;
    const QString code = QString::fromLatin1(codes[index - 1]);

    program = new QTranslator(qApp);
    const QString catalogue = QStringLiteral("veridan_") + code;
    bool found = false;
    // The first folder whose catalogue loads wins, so a copy beside the program hides one in the
    // data folders.
    for (const QString &folder : translationFolders()) {
        found = program->load(catalogue, folder);
        if (found)
            break;
    }
    Logger::getInstance().Log(found ? QStringLiteral("Catalogue: ") + program->filePath()
                                    : QStringLiteral("Catalogue %1 not found in %2")
                                          .arg(catalogue, translationFolders().join(QStringLiteral(", "))),
                              "installTranslators", __LINE__);
    QCoreApplication::installTranslator(program);

    // The toolkit's texts (the standard dialog buttons among them) from Qt's translations
    // folder: "qt_" names a catalogue that pulls in "qtbase_" and the modules' ones where the
    // language has them; the locale finds the files of a region ("zh" is qt_zh_CN). The working
    // folder comes last.
    toolkit = new QTranslator(qApp);
    const QLocale locale(code);
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // Each attempt runs only if the one before it failed. For "de" they look for qt_de in Qt's
    // folder, then qtbase_de there, then qt_de with no folder given.
    const bool toolkitFound = toolkit->load(locale, QStringLiteral("qt"), QStringLiteral("_"), qtFolder)
                              || toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder)
                              || toolkit->load(QStringLiteral("qt_") + code);
    if (!toolkitFound)
        Logger::getInstance().Log(QStringLiteral("Toolkit catalogue qt_%1 not found in %2").arg(code, qtFolder),
                                  "installTranslators", __LINE__);
    QStringList ownButtons;
    // translate returns an empty text for an entry the catalogue lacks. The list is only logged;
    // it does not change which catalogue answers.
    for (const char *text : standardButtonTexts) {
        if (toolkit->translate("QPlatformTheme", text).isEmpty())
            ownButtons << QString::fromLatin1(text);
    }
    if (!ownButtons.isEmpty())
        Logger::getInstance().Log(QStringLiteral("Standard buttons from our catalogue: ") + ownButtons.join(QStringLiteral(", ")),
                                  "installTranslators", __LINE__);
    // Installed even when nothing was loaded: an empty translator finds no text, and Qt goes on to
    // the program's catalogue.
    QCoreApplication::installTranslator(toolkit);
}

int installedLanguage()
{
    return installedIndex;
}

// Fills the setting only when it is empty, so a folder already chosen is kept. When no default
// folder can be had, nothing is stored and the next call tries again.
void storeDefaultFolders()
{
    const QString group = QStringLiteral("VeridanCustom");
    const QString key = QStringLiteral("LiveMeasurementsPath");
    if (!readSettingValue(group, key).isEmpty())
        return;
    const QString folder = ProgramFolders::defaultLiveMeasurementsFolder();
    if (!folder.isEmpty())
        VeridanCustom::setSettingValue(group, key, folder);
}

// Tests access by really writing, so the VERIDAN_CHECK key stays behind in the system store.
// QSettings delays its writes; without sync the status would not yet show a failed one.
bool hasSystemSettingsAccess()
{
    std::unique_ptr<QSettings> store = systemStore();
    store->setValue(QStringLiteral("VERIDAN_CHECK"), 1);
    store->sync();
    return store->status() == QSettings::NoError;
}

// The language key is the sign that the system store holds settings to copy, and the TRANSFER mark
// that they were copied already.
bool systemSettingsTransferPending()
{
    std::unique_ptr<QSettings> store = systemStore();
    if (store->value(QStringLiteral("TRANSFER/VERIDAN_TRANSFERRED")).toBool())
        return false;
    return store->contains(languageKey);
}

// Copies the system file as a whole, so it replaces the user's settings rather than merging with
// them key by key. A failure on the way returns before the mark is set, which leaves the transfer
// pending for a later call.
void transferSystemSettings()
{
    if (!systemSettingsTransferPending())
        return;
    // Both stores are opened here just to learn their paths, and closed before the files are read
    // or replaced.
    const QString systemFile = systemStore()->fileName();
    std::unique_ptr<QSettings> userStore(VeridanCustom::createMainStore());
    const QString userFile = userStore->fileName();
    userStore.reset();

    QFile source(systemFile);
    if (!source.open(QIODevice::ReadOnly))
        return;
    // QSaveFile puts its temporary file in the target's folder, so that folder must exist before
    // open.
    QDir().mkpath(QFileInfo(userFile).absolutePath());
    // The user's file is replaced only once the copy is complete beside it.
    QSaveFile target(userFile);
    if (!target.open(QIODevice::WriteOnly))
        return;
    const QByteArray content = source.readAll();
    // readAll shows a failure only through error(), and a short write shows only in the returned
    // count, so both are checked before the commit.
    if (source.error() != QFile::NoError || target.write(content) != content.size()) {
        target.cancelWriting();
        return;
    }
    if (!target.commit())
        return;
    // Marked last, after the commit. The mark goes into the system store only, since the content
    // was read before it was set.
    systemStore()->setValue(QStringLiteral("TRANSFER/VERIDAN_TRANSFERRED"), true);
}

// Opens and closes LogFile.log in the working folder for each message, so a fatal message is
// written out before the abort. If the file cannot be opened the message is dropped.
void logFileMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    QString line = QLatin1Char('[')
                   + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                   + QStringLiteral("] ");
    switch (type) {
    case QtDebugMsg:
        line += QStringLiteral("{Debug} \t\t %1").arg(message);
        break;
    case QtInfoMsg:
        line += QStringLiteral("{Info} \t\t %1").arg(message);
        break;
    case QtWarningMsg:
        line += QStringLiteral("{Warning} \t %1").arg(message);
        break;
    case QtCriticalMsg:
        line += QStringLiteral("{Critical} \t %1").arg(message);
        break;
    case QtFatalMsg:
        line += QStringLiteral("{Fatal} \t\t %1").arg(message);
        break;
    }
    QFile file(QStringLiteral("LogFile.log"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        QTextStream stream(&file);
        stream << line << '\n';
        stream.flush();
        file.flush();
        file.close();
    }
    if (type == QtFatalMsg)
        std::abort();
}

// Qt reads QT_SCALE_FACTOR when the application object is made, so this must run before the
// program creates its own QApplication.
void setFontScaleFactor(int &argc, char **argv)
{
    double points = 0;
    {
        // A short-lived application, needed to ask for the default font. The block ends its life
        // here because only one may exist at a time.
        QApplication probe(argc, argv);
        const QFont font = QApplication::font();
        // A font sized in pixels reports -1 points. Its size is then converted at 72 points an
        // inch: 16 pixels at 96 dpi are 12 points. Without a usable dpi, 96 is assumed.
        if (font.pointSizeF() > 0) {
            points = font.pointSizeF();
        } else {
            const QScreen *screen = QGuiApplication::primaryScreen();
            const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
            points = font.pixelSize() * 72.0 / (dpi > 0 ? dpi : 96.0);
        }
    }
    // Nine points is the size that needs no scaling: 12 points give 1.33333, while 8 points stay
    // at 1, so the program is never shrunk.
    const double factor = points > 9 ? points / 9.0 : 1.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 6));
}

// Qt tries the named family first and its substitute after it, so a machine that has Arial keeps
// using it.
void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Calibri"), QStringLiteral("Carlito"));
}
