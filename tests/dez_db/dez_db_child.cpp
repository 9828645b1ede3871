// A separate process around the capillaroscopy database, for tests that kill it midway and
// for checking its files by hand:
//   dez_db_child --create <folder> <name>   open (or create) the database, then end
//   dez_db_child --open <folder> <name>     the same, for conversions and upgrades
//   dez_db_child --blobs <folder> <name>    add 1 MB blobs, one transaction each, printing
//                                           every committed id, until killed
//   dez_db_child --populate <folder> <name> add the patient O'Brien with an examination and
//                                           a 4:3 JPEG for R3
//   dez_db_child --delete-cases <folder> <name>  delete the patients one by one, printing
//                                           each deleted id
// Messages the program would show go to standard error.
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Database/DEZDatabase.h"
#include "Capillaroscopy/Database/DEZDatabaseNotifier.h"
#include "Capillaroscopy/Database/WriteTransaction.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace {

// Prints to standard error only, which leaves standard output to the ids that a calling test
// reads.
class PrintingNotifier : public DEZDatabaseNotifier
{
public:
    void critical(const QString &title, const QString &text) override { print("critical", title, text); }
    void warning(const QString &title, const QString &text) override { print("warning", title, text); }
    UnwritableFolderChoice unwritableFolder(const QString &title, const QString &text, bool, QString *) override
    {
        print("unwritable", title, text);
        // Nobody is there to choose another folder, so the question is always declined and the
        // folder argument stays untouched.
        return UnwritableFolderChoice::Cancel;
    }
    void showConnectionLost(const QString &title, const QString &text, std::function<void()> closed) override
    {
        print("lost", title, text);
        // Reports the warning as closed at once, since no user can click it away.
        closed();
    }
    void dismissConnectionLost() override {}

private:
    static void print(const char *kind, const QString &title, const QString &text)
    {
        std::fprintf(stderr, "%s: %s: %s\n", kind, qPrintable(title), qPrintable(text));
    }
};

void useDatabase(QString folder, const QString &name)
{
    // Makes "/tmp/x" into "/tmp/x/", the form in which the folder is stored.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // Other settings are kept, as nothing is cleared here. The store is destroyed on return, which
    // writes the values out before main() opens the database.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(QStringLiteral("Capillaroscopy/databaseDir"), folder);
    store->setValue(QStringLiteral("CapillaroscopyDatabases/currentDatabase"), name);
    store->setValue(QStringLiteral("CapillaroscopyDatabases/databaseDir/") + name, folder);
}

// Runs until the process is killed or a step fails, so it returns nothing but 1.
int writeBlobs(const QString &name)
{
    // Looks up the connection registered under the database's name without opening it, so the
    // database must already be open.
    QSqlDatabase db = QSqlDatabase::database(name, false);
    QByteArray blob(1 << 20, '\0');
    // The fixed seed gives the same sequence of blobs in each run.
    QRandomGenerator random(45);
    for (;;) {
        // Counts in 32-bit values: 1048576 bytes are 262144 of them.
        random.fillRange(reinterpret_cast<quint32 *>(blob.data()), blob.size() / 4);
        // Created anew in each round, so every blob has a transaction of its own.
        WriteTransaction transaction(db);
        QSqlQuery insert(db);
        // The id is one above the largest present: an empty table gives 0 + 1 = 1, a maximum of 7
        // gives 8.
        insert.prepare(QStringLiteral("INSERT INTO files(id, caseId, examinationDate, finger, filename, data) "
                                      "VALUES(COALESCE((SELECT max(id) FROM files), 0) + 1, 1, 'd', 'R3', 'b.bin', ?)"));
        insert.addBindValue(blob);
        if (!insert.exec()) {
            std::fprintf(stderr, "insert failed: %s\n", qPrintable(insert.lastError().text()));
            return 1;
        }
        // This is SQLite's rowid, which need not equal the id column, so the id is read back
        // through it.
        const qlonglong id = insert.lastInsertId().toLongLong();
        QSqlQuery idOf(db);
        idOf.prepare(QStringLiteral("SELECT id FROM files WHERE rowid = ?"));
        idOf.addBindValue(id);
        if (!idOf.exec() || !idOf.next())
            return 1;
        const int committed = idOf.value(0).toInt();
        // Ends the select so that it is no longer reading when the transaction commits.
        idOf.finish();
        if (!transaction.commit())
            return 1;
        // Printed only after the commit succeeded, so each id that a test reads stands for a
        // committed row.
        std::printf("%d\n", committed);
        // Output to a pipe is buffered, and a kill would lose ids still waiting there.
        std::fflush(stdout);
    }
}

int populate(DEZDatabase &database)
{
    // The apostrophe and the accented letter exercise quoting and text encoding.
    const int caseId = database.addCase({QStringLiteral("O'Brien"), QStringLiteral("Seán"),
                                         QStringLiteral("OB-1"), QStringLiteral("17-03-1961")});
    if (caseId < 0)
        return 1;
    const QString date = database.addExamination(caseId);
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(QColor(180, 60, 60));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 90);
    // An empty date means that no examination was added; the test stands first so that no file is
    // written for it.
    if (date.isEmpty()
        || !database.writeFileToDatabase(caseId, {QStringLiteral("R3_1.jpg"), date, QStringLiteral("R3")}, jpeg))
        return 1;
    std::printf("%d\n", caseId);
    return 0;
}

// Takes the smallest id in each round: cases 3, 5 and 9 print in that order, then the result is 0.
// The loop relies on deleteCase() removing the row whenever it returns true.
int deleteCases(DEZDatabase &database, const QString &name)
{
    for (;;) {
        QSqlQuery first(QSqlDatabase::database(name, false));
        if (!first.exec(QStringLiteral("SELECT min(id) FROM cases")) || !first.next())
            return 1;
        // min() over an empty table still yields one row, holding null, and this marks the normal
        // end.
        if (first.isNull(0))
            return 0;
        const int caseId = first.value(0).toInt();
        // Releases the select before the delete, so that it does not hold a read on the table.
        first.finish();
        if (!database.deleteCase(caseId))
            return 1;
        std::printf("%d\n", caseId);
        // Flushed each time, so a killed run still shows the deletions it finished.
        std::fflush(stdout);
    }
}

} // namespace

// Exit codes are 0 for success, 1 when the database or a step fails, and 2 for wrong usage.
int main(int argc, char *argv[])
{
    // The driver has to be registered before the database opens a connection with it.
    registerSqlCipherDriver();
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The program name counts too, so three arguments make four.
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: dez_db_child --create|--open|--blobs|--populate|--delete-cases "
                             "<folder> <name>\n");
        return 2;
    }
    const QString mode = arguments.at(1);
    // Must precede open(), which finds its folder and name through these settings.
    useDatabase(arguments.at(2), arguments.at(3));

    DEZDatabase database;
    database.setNotifier(std::make_unique<PrintingNotifier>());
    if (!database.open())
        return 1;
    if (mode == QLatin1String("--blobs"))
        return writeBlobs(arguments.at(3));
    if (mode == QLatin1String("--populate"))
        return populate(database);
    if (mode == QLatin1String("--delete-cases"))
        return deleteCases(database, arguments.at(3));
    // For --create and --open, the open() above was the whole job; any other word ends with 2.
    return mode == QLatin1String("--create") || mode == QLatin1String("--open") ? 0 : 2;
}
