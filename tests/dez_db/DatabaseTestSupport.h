#pragma once

#include "Capillaroscopy/Database/DEZDatabaseNotifier.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class DEZDatabase;
class QDateTime;
class QSqlDatabase;

namespace DatabaseTest {

// The key the tests encrypt with; written to DatabaseKey.ini by useKey().
QString testKey();

// Writes DatabaseKey.ini (mode 0600) holding key.
void useKey(const QString &key);
// Clears the main settings store and points it at database name in folder (with "/").
void useDatabase(const QString &folder, const QString &name);

// Builds the fixture files of tests/data/db into folder; false when a tool failed.
bool makeFixtures(const QString &folder);

// The sqlcipher tool's ".dump" of a file under the test key.
QByteArray cipherDump(const QString &path);
// The sqlcipher tool's output for statements (SQL or dot commands) under the test key;
// empty when the tool failed.
QByteArray cipherQuery(const QString &path, const QString &statements);

QByteArray sha256(const QString &path);
QByteArray header(const QString &path);
// Every file below folder, as paths relative to it, sorted.
QStringList filesBelow(const QString &folder);

// Rows of a one-column statement on the open connection, as texts.
QStringList column(const QSqlDatabase &db, const QString &statement);

// Remembers what the database tells the user. The lost-connection warning closes at once
// unless holdWarnings is set, as if the user clicked OK.
class RecordingNotifier : public DEZDatabaseNotifier
{
public:
    void critical(const QString &title, const QString &text) override;
    void warning(const QString &title, const QString &text) override;
    // Answers with unwritableAnswer, and otherFolder as the folder chosen.
    UnwritableFolderChoice unwritableFolder(const QString &title, const QString &text, bool readOnlyPossible,
                                            QString *folder) override;
    void showConnectionLost(const QString &title, const QString &text,
                            std::function<void()> closed) override;
    void dismissConnectionLost() override;

    QStringList criticalTitles() const;
    QStringList criticalTexts() const;
    QStringList warningTitles() const;
    QStringList unwritableTitles() const;
    QStringList unwritableTexts() const;
    QList<bool> readOnlyOffered() const;

    UnwritableFolderChoice unwritableAnswer = UnwritableFolderChoice::Cancel;
    QString otherFolder;

    std::atomic<int> lostWarnings{0};
    std::atomic<int> dismissals{0};
    std::atomic<bool> holdWarnings{false};

private:
    mutable std::mutex mutex;
    QStringList criticals;
    QStringList criticalBodies;
    QStringList warnings;
    QStringList unwritable;
    QStringList unwritableBodies;
    QList<bool> readOnlyOffers;
};

// A database object with a recording notifier the test can look at, also after the
// database is gone.
struct TestDatabase
{
    TestDatabase();
    ~TestDatabase();
    // addExamination() sees this time from now on.
    void setClock(const QDateTime &when);
    std::shared_ptr<RecordingNotifier> recorder;
    std::unique_ptr<DEZDatabase> database;
    RecordingNotifier *notifier = nullptr;
};

// A database on the current settings, open, its clock at 5 March 2024, 14:07; null when
// it does not open.
std::unique_ptr<TestDatabase> openTestDatabase();

} // namespace DatabaseTest
