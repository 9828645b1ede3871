/*
 * Finds the file of the chosen patient database from the settings, opens it as a SQLCipher
 * connection and builds the table model of its patients. The constructor only repairs the
 * settings; open() does the work in a fixed order: settle name and folder, convert a legacy file,
 * key the connection and prepare the schema, then build the model. The Qt connection is registered
 * under databaseName, so that one string is the connection name, the file's base name and part of
 * a settings key. Failures travel upwards as text in a problem argument and reach the user through
 * the notifier. Changes to databaseName, databaseFolder and the connection during open() are made
 * under connectionMutex, while the message boxes are shown outside it.
 */
#include "Capillaroscopy/Database/DEZDatabase.h"

#include "App/FolderAccess.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/CipherSettings.h"
#include "Capillaroscopy/Database/DatabaseKey.h"
#include "Capillaroscopy/Database/LegacyDatabaseConverter.h"
#include "Capillaroscopy/Database/MessageBoxDatabaseNotifier.h"
#include "Capillaroscopy/Database/WriteTransaction.h"
#include "Platform/Files/FileCopy.h"

#include <QDebug>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QStandardPaths>

namespace {

// Used as the current database when none is stored or the stored list was dropped; the constructor
// also registers a folder for it.
const char *const defaultDatabaseName = "VeridanData";

// SQLite's text for a file another connection holds locked.
bool isBusy(const QString &problem)
{
    // SQLite words a locked file and a locked table differently, so both texts count as busy.
    return problem.contains(QLatin1String("database is locked"), Qt::CaseInsensitive)
           || problem.contains(QLatin1String("database table is locked"), Qt::CaseInsensitive);
}

// A free function has no tr(), so the class name is passed as the translation context by hand.
QString busyMessage()
{
    return QCoreApplication::translate("DEZDatabase", "Another program holds the database file and does not "
                                                      "let it go. Close the other program, then try again.");
}

// Each call hands the caller its own settings object, so a group opened on one does not change the
// keys used through another.
std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// Works on its own copy: "D:\Data\Cases" comes back as "D:/Data/Cases". The path joins and the
// endsWith('/') tests in this class rely on forward slashes.
QString withSlashes(QString folder)
{
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder;
}

} // namespace

// The parent argument is dropped and nullptr goes to QObject, so Qt's parent ownership never
// deletes this object; whoever creates it must. No database is opened here, but the settings, and
// a missing default folder, may be written.
DEZDatabase::DEZDatabase(QObject *)
    : QObject(nullptr)
    , notifier(std::make_unique<MessageBoxDatabaseNotifier>())
{
    const auto store = mainStore();
    QString configured = store->value(QStringLiteral("Capillaroscopy/databaseDir")).toString();
    const bool folderMissing = configured.isEmpty() || !QFileInfo(configured).isDir();
    if (folderMissing) {
        QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        // cd() fails when the folder does not exist, so it is created and entered in a second try.
        // A failed cd() leaves the QDir where it was, at the documents folder.
        if (!documents.cd(QStringLiteral("VeridanDatabase"))) {
            documents.mkpath(QStringLiteral("VeridanDatabase"));
            documents.cd(QStringLiteral("VeridanDatabase"));
        }
        const QString replacement = withSlashes(documents.path() + QLatin1Char('/'));
        // An empty setting is simply a first start and gets no message. Only a folder that was set
        // and has vanished is reported, and the text waits until open() shows it.
        if (!configured.isEmpty()) {
            folderResetWarning = tr("The database folder %1 cannot be found.\n"
                                    "The list of databases starts again with %2 in %3.")
                                     .arg(configured, QLatin1String(defaultDatabaseName), replacement);
        }
        configured = replacement;
        store->setValue(QStringLiteral("Capillaroscopy/databaseDir"), configured);
        store->beginGroup(QStringLiteral("CapillaroscopyDatabases"));
        // Removing a QSettings key also removes the keys below it, so this forgets the folder of
        // each listed database. It has to happen before the default database's own entry is
        // written further down.
        store->remove(QStringLiteral("databaseDir"));
        store->remove(QStringLiteral("DatabaseList"));
        store->remove(QStringLiteral("DatabaseCount"));
        store->endGroup();
    }

    const QString currentKey = QStringLiteral("CapillaroscopyDatabases/currentDatabase");
    // After a folder reset the stored current name is ignored as well: its folder entry has just
    // been removed, and chooseFile() would refuse it.
    if (!folderMissing && store->contains(currentKey)) {
        databaseName = store->value(currentKey).toString();
    } else {
        databaseName = QLatin1String(defaultDatabaseName);
        store->setValue(currentKey, databaseName);
    }
    // chooseFile() looks up a folder per database name, so the default database needs an entry of
    // its own; the reset above may have removed it.
    if (databaseName == QLatin1String(defaultDatabaseName)) {
        store->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + databaseName,
                        configured);
    }
}

// Reads the setting without checking or creating the folder. The result ends with a slash, so
// "D:/Data" becomes "D:/Data/", and a blank setting falls back to VeridanDatabase in the documents
// folder.
QString DEZDatabase::configuredDatabaseFolder()
{
    QString folder = withSlashes(mainStore()->value(QStringLiteral("Capillaroscopy/databaseDir")).toString());
    if (folder.trimmed().isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/VeridanDatabase");
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

DEZDatabase::~DEZDatabase()
{
    // The watchdog is stopped first so that it is not running while remove() takes the connection
    // away.
    stopWatchdog();
    remove();
    patientModel.reset();
}

// Takes ownership and destroys the former notifier. The replacement must not be null, because
// open() and its helpers use it without a test.
void DEZDatabase::setNotifier(std::unique_ptr<DEZDatabaseNotifier> replacement)
{
    notifier = std::move(replacement);
}

void DEZDatabase::setWatchdogPeriod(std::chrono::milliseconds period)
{
    watchdogPeriod = period;
}

void DEZDatabase::setClock(std::function<QDateTime()> replacement)
{
    clock = std::move(replacement);
}

// Plain joining: "D:/Data/" and "VeridanData" give "D:/Data/VeridanData.dbb2". It needs the
// trailing slash that chooseFile() puts on databaseFolder.
QString DEZDatabase::currentFilePath() const
{
    return databaseFolder + databaseName + QStringLiteral(".dbb2");
}

QSqlDatabase DEZDatabase::currentConnection() const
{
    return connection();
}

QSqlDatabase DEZDatabase::connection() const
{
    // The false keeps Qt from opening the connection as a side effect of looking it up; a closed
    // connection is returned closed.
    return QSqlDatabase::database(databaseName, false);
}

bool DEZDatabase::isSafeFileName(const QString &name)
{
    // The limit counts UTF-8 bytes, not characters, as common file systems do: 200 letters "é"
    // take 400 bytes and are refused.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.toUtf8().size() > 255)
        return false;
    for (const QChar c : name) {
        // The category test also catches the control characters from U+0080 to U+009F, which the
        // two numeric comparisons miss.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20
            || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// The suffix is added before the length check, so the name itself may take at most 250 of the 255
// bytes. ".." is refused anywhere, even inside "a..b". Refusing slashes matters for the settings
// too, where a slash in a key starts a subgroup.
bool DEZDatabase::isValidDatabaseName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char(' ')) && !name.contains(QLatin1String(".."))
           && name != QLatin1String("TestConnection_8512") && isSafeFileName(name + QStringLiteral(".dbb2"));
}

// Returns an empty string for a usable name. The specific causes are tested first, so that the
// general message is left for the remaining ones.
QString DEZDatabase::databaseNameProblem(const QString &name)
{
    if (name.isEmpty())
        return tr("Cannot Add Empty String as a Database Name!");
    if (name.startsWith(QLatin1Char(' ')))
        return tr("Database Name cannot start with a space!");
    if (!isValidDatabaseName(name))
        return tr("Database Name cannot contain '/', '\\', '..' or control characters!");
    return QString();
}

// Names the database from the members, not from arguments, which is why chooseFile() stores name
// and folder before it checks them.
void DEZDatabase::showOpenFailure(const QString &reason)
{
    QString text = tr("Unable to establish a database connection.\nClick Cancel to exit.")
                   + databaseFolder + databaseName;
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    notifier->critical(tr("Cannot open database"), text);
}

bool DEZDatabase::open()
{
    qDebug() << "DEZDatabase::open";
    // Resets the flag to its former value on every way out, including the early returns.
    const QScopedValueRollback<bool> openingNow(opening, true);
    if (!folderResetWarning.isEmpty()) {
        notifier->warning(tr("Database folder not found"), folderResetWarning);
        // Cleared once shown, so a second open() does not repeat it.
        folderResetWarning.clear();
    }
    if (!chooseFile())
        return false;

    // Runs after chooseFile() because it needs the settled folder and name, and before openFile()
    // so that the converted file is the one opened. A failed conversion ends the opening.
    if (LegacyDatabaseConverter::hasLegacyFile(databaseFolder, databaseName)) {
        LegacyDatabaseConverter converter(databaseFolder, databaseName, *notifier);
        if (!converter.convert())
            return false;
    }

    QString problem;
    bool opened = false;
    {
        // The lock covers just the opening itself and is released before the failure message, so a
        // waiting user does not hold it. The mutex must be recursive, since openFile() can call
        // remove(), which locks it again.
        std::lock_guard<std::recursive_mutex> lock(connectionMutex);
        opened = openFile(true, &problem);
    }
    if (!opened) {
        showOpenFailure(problem);
        return false;
    }
    rebuildPatientModel();
    checkDatabaseConnectivity();
    return true;
}

// Settles databaseName and databaseFolder from the settings; shows why when it cannot.
bool DEZDatabase::chooseFile()
{
    const auto store = mainStore();
    const QString name = store->value(QStringLiteral("CapillaroscopyDatabases/currentDatabase")).toString();
    QString folder;
    // The name becomes part of a settings key, so the folder is looked up only for a valid name;
    // otherwise it stays empty and the checks below report the name first.
    if (isValidDatabaseName(name)) {
        folder = withSlashes(store->value(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name)
                                 .toString());
    }
    {
        std::lock_guard<std::recursive_mutex> lock(connectionMutex);
        databaseName = name;
        databaseFolder = folder;
    }

    if (name.isEmpty()) {
        showOpenFailure(tr("No current database is chosen."));
        return false;
    }
    if (!isValidDatabaseName(name)) {
        showOpenFailure(databaseNameProblem(name));
        return false;
    }
    if (folder.isEmpty()) {
        showOpenFailure(tr("No folder is set for this database."));
        return false;
    }
    if (!QFileInfo(folder).isDir()) {
        showOpenFailure(tr("The database folder does not exist. If it is on an external drive or "
                           "a server, connect it and try again."));
        return false;
    }
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    // An empty database elsewhere would take the records meant for this one: the user
    // reads this one without changes or gives it a writable folder.
    readOnly = false;
    // The user is asked only when the folder is not writable. The answer may set readOnly or
    // replace the folder, so databaseFolder is assigned again afterwards.
    if (!isFolderWritable(folder) && !answerUnwritableFolder(name, &folder))
        return false;
    std::lock_guard<std::recursive_mutex> lock(connectionMutex);
    databaseFolder = folder;
    return true;
}

// The user's answer to an unwritable folder: read-only use of the file there, or another
// folder, into which the file is copied unless it holds one already. False when cancelled
// or when the other folder cannot take the database.
bool DEZDatabase::answerUnwritableFolder(const QString &name, QString *folder)
{
    const QString file = *folder + name + QStringLiteral(".dbb2");
    const bool readable = QFileInfo(file).isFile() && QFileInfo(file).isReadable();
    QString other;
    const UnwritableFolderChoice choice = notifier->unwritableFolder(
        tr("Database folder is not writable"),
        readable ? tr("The database folder %1 is not writable, so the database %2 cannot be changed there.\n"
                      "Open it read-only (nothing can be added or changed), or choose a writable folder: "
                      "the database is copied there and used from there on.")
                       .arg(QDir::toNativeSeparators(*folder), name)
                 : tr("The database folder %1 is not writable, so the database %2 cannot be created there.\n"
                      "Choose a writable folder for it.")
                       .arg(QDir::toNativeSeparators(*folder), name),
        readable, &other);
    // Read-only counts as an answer only when there is a readable file; without one it falls
    // through to the next test and cancels the opening.
    if (choice == UnwritableFolderChoice::ReadOnly && readable) {
        readOnly = true;
        return true;
    }
    if (choice != UnwritableFolderChoice::OtherFolder || other.isEmpty())
        return false;
    if (!other.endsWith(QLatin1Char('/')))
        other += QLatin1Char('/');
    if (!isFolderWritable(other)) {
        notifier->critical(tr("Database folder is not writable"),
                           tr("The folder %1 is not writable either; the database %2 is not opened.")
                               .arg(QDir::toNativeSeparators(other), name));
        return false;
    }
    const QString copy = other + name + QStringLiteral(".dbb2");
    // A file already in the other folder is used as it stands and is never overwritten by the
    // copy.
    if (readable && !QFileInfo::exists(copy)) {
        const std::atomic<int> noCancel{0};
        const FileCopy::Result copied = FileCopy::copyFileWithProgress(file, copy, {}, noCancel);
        if (!copied.ok) {
            notifier->critical(tr("Cannot copy database"),
                               tr("The database %1 could not be copied to %2: %3. It is not opened.")
                                   .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(other),
                                        FileCopy::errorText(copied.error)));
            return false;
        }
        // The copy may carry over the permissions of a write-protected original, so the owner is
        // given read and write access explicitly.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    }
    // Stored only after the copy has succeeded; a failed copy leaves the setting pointing at the
    // former folder.
    mainStore()->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name, other);
    *folder = other;
    return true;
}

bool DEZDatabase::isReadOnly() const
{
    return readOnly;
}

// Opens the connection named after the database, keys it and prepares the schema. The
// connection stays registered, closed, when this fails. Runs under connectionMutex.
bool DEZDatabase::openFile(bool allowCreate, QString *problem)
{
    // The key and the empty-file check come before remove(), so a failure in either leaves a
    // connection registered earlier untouched.
    const QString key = DatabaseKey::load(problem);
    if (key.isEmpty())
        return false;

    // A file emptied by a failed copy or a full disk is a lost database, not a new one.
    const QFileInfo existing(currentFilePath());
    if (existing.exists() && existing.size() == 0) {
        *problem = tr("The database file %1 is empty (0 bytes): it is damaged. It is left as it is; "
                      "restore it from a copy in the folder \"backup\" beside it.")
                       .arg(QDir::toNativeSeparators(currentFilePath()));
        return false;
    }
    // Has to be noted before db.open(), because SQLite may create the file and the question could
    // no longer be answered.
    const bool creates = !existing.exists();

    // addDatabase() with a name already in use would replace that connection, so the old one is
    // closed and unregistered first.
    if (QSqlDatabase::contains(databaseName))
        remove();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), databaseName);
    db.setDatabaseName(currentFilePath());
    db.setPassword(key);
    // Read-only takes precedence over allowCreate. Without allowCreate a missing file is meant to
    // be an error instead of silently becoming a new, empty database.
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLCIPHER_OPEN_READONLY;QSQLCIPHER_OPEN_NOCREATE")
                         : allowCreate ? QString()
                                       : QStringLiteral("QSQLCIPHER_OPEN_NOCREATE"));
    if (!db.open()) {
        *problem = db.lastError().databaseText();
        return false;
    }
    QString cipherProblem;
    // SQLCipher does not test the key when the file is opened; a wrong one shows up only when the
    // content is first read. A lock can fail this step too, so it is told apart from a bad key.
    if (!applyCipherSettings(db, databaseName, true, &cipherProblem)) {
        db.close();
        if (isBusy(cipherProblem))
            *problem = busyMessage();
        else
            *problem = tr("The database key in %1 does not open this file, or the file is not a "
                          "database (%2).").arg(DatabaseKey::filePath(), cipherProblem);
        return false;
    }
    if (readOnly) {
        // Nothing can be created or upgraded: the file is read as it is, or not at all.
        const int stored = storedVersion();
        // Only an exact match will do, since an older schema cannot be upgraded here. If this
        // version read schema 5, files with 4 and 6 would both be refused.
        if (stored == currentSchemaVersion)
            return true;
        db.close();
        *problem = tr("The database %1 has schema %2; this version reads schema %3 and cannot change the "
                      "file in a folder that is not writable.")
                       .arg(QDir::toNativeSeparators(currentFilePath()))
                       .arg(stored)
                       .arg(currentSchemaVersion);
        return false;
    }
    // Reached only for a writable database; the read-only branch above has returned in every case.
    if (!prepareSchema(problem)) {
        db.close();
        if (isBusy(*problem))
            *problem = busyMessage();
        return false;
    }
    // The records are encrypted, but the file is the user's alone all the same.
    if (creates)
        QFile::setPermissions(currentFilePath(), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// Creates, checks and upgrades the schema in one transaction, so a killed program leaves
// the file as it was or fully upgraded.
bool DEZDatabase::prepareSchema(QString *problem)
{
    // Opened before the version is read, so the check and the upgrade that depends on it belong to
    // the same transaction. The returns before commit() leave the changes uncommitted.
    WriteTransaction transaction(connection());
    if (!transaction.isActive()) {
        *problem = connection().lastError().text();
        return false;
    }
    const int stored = storedVersion();
    // Only a higher version stops here. With a current schema of 5, a file with 6 is left alone,
    // while 4 or 5 goes on to createDatabase() and checkDatabase().
    if (stored > currentSchemaVersion) {
        *problem = tr("The database was written by a newer version of VERIDAN (schema %1). "
                      "This version reads schema %2 and leaves the file as it is.")
                       .arg(stored).arg(currentSchemaVersion);
        return false;
    }
    // Emptied first so that the message below cannot show the text of an earlier attempt.
    schemaError.clear();
    if (!createDatabase() || !checkDatabase()) {
        *problem = tr("The database tables cannot be prepared: %1").arg(schemaError);
        return false;
    }
    if (!transaction.commit()) {
        *problem = connection().lastError().text();
        return false;
    }
    return true;
}

void DEZDatabase::rebuildPatientModel()
{
    auto model = std::make_shared<QSqlQueryModel>();
    // The query has to be set before the titles: setHeaderData() refuses a column the model does
    // not have yet.
    model->setQuery(QStringLiteral("SELECT id, name, lastname, IdNumber, birthDate FROM cases"),
                    connection());
    model->setHeaderData(0, Qt::Horizontal, tr("ID"));
    const auto store = mainStore();
    store->beginGroup(QStringLiteral("Capillaroscopy"));
    // Only case/0 is tested; when it exists, all four titles come from the settings. Title i
    // belongs to column i + 1, because column 0 is the id: case/2 names column 3, IdNumber.
    if (store->contains(QStringLiteral("case/0"))) {
        for (int i = 0; i < 4; ++i) {
            model->setHeaderData(i + 1, Qt::Horizontal,
                                 store->value(QStringLiteral("case/%1").arg(i)).toString());
        }
    } else {
        const QStringList titles = {tr("First Name"), tr("Last Name"), tr("ID Number"), tr("Birth Date")};
        for (int i = 0; i < titles.size(); ++i)
            model->setHeaderData(i + 1, Qt::Horizontal, titles.at(i));
    }
    // The model is replaced, not refreshed, so holders of the former shared pointer keep the old
    // model until they fetch the new one.
    patientModel = model;
}

// Closes and unregisters the connection; the database file is not touched. With no name or no
// registered connection it does nothing, so repeated calls are harmless.
bool DEZDatabase::remove()
{
    std::lock_guard<std::recursive_mutex> lock(connectionMutex);
    if (!databaseName.isEmpty() && QSqlDatabase::contains(databaseName)) {
        {
            // The inner block ends the life of this handle before removeDatabase(), which warns
            // that the connection is still in use while a QSqlDatabase copy exists.
            QSqlDatabase db = QSqlDatabase::database(databaseName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(databaseName);
    }
    return true;
}
