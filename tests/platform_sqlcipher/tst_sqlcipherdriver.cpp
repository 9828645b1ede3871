// Our QSQLCIPHER driver against real SQLCipher files: binding, types, fetching, transactions,
// errors, and a connection that goes away under its queries.
#include "Platform/SqlCipher/SqlCipherRegistration.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

namespace {

const QString testKey = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");

// A keyed connection to a file of the test's folder, removed again at the end of its scope.
class Connection
{
public:
    // Only configures the connection; the test calls open() itself, so that a refused open can be
    // checked. The serial number makes names unique, which allows two connections to one file at
    // the same time.
    Connection(const QString &file, const QString &key = testKey, const QString &options = QString())
        : name(QStringLiteral("driver_test_%1").arg(++serial))
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), name);
        db.setDatabaseName(file);
        db.setPassword(key);
        db.setConnectOptions(options);
    }
    // Qt wants no QSqlDatabase copy left when a connection is removed, so the member is replaced
    // by an empty one first. Queries in a test are declared after their Connection and are
    // therefore destroyed before it.
    ~Connection()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase db;
    QString name;

private:
    static int serial;
};

int Connection::serial = 0;

// For statements whose rows do not matter. The query ends with the function, so no open statement
// is left behind to hold a lock, and the warning puts the failing SQL into the test log.
bool run(QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        qWarning() << statement << query.lastError().text();
        return false;
    }
    return true;
}

// Sixteen bytes is the length of the signature that starts a plain SQLite file. A file that cannot
// be opened gives an empty array, which the callers' comparisons reject.
QByteArray fileHeader(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(16) : QByteArray();
}

} // namespace

class SqlCipherDriverTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void keyedFileIsEncrypted();
    void wrongKeyFailsOnFirstRead();
    void journalAndSyncAreNotLowered();
    void openOptions();
    void placeholders_data();
    void placeholders();
    void missingValueIsAnError();
    void valuesComeBackExactly();
    void caseFoldFunction_data();
    void caseFoldFunction();
    void secondStatementIsRefused();
    void resultShape();
    void extendedCodeIsTheNativeCode();
    void rollbackUndoesAndCommitFailureIsReported();
    void modelSeeksBackOverManyRows();
    void forwardOnlyQueryDoesNotGoBack();
    void queryOutlivingTheConnectionFailsCleanly();
    void onlySqlCipherIsLoaded();

private:
    QString file(const QString &name) const { return folder->filePath(name); }
    // Replaced before each test, which removes the previous folder and its databases.
    std::unique_ptr<QTemporaryDir> folder;
};

// Runs once before the tests, since addDatabase finds the driver by its registered name.
void SqlCipherDriverTest::initTestCase()
{
    registerSqlCipherDriver();
    registerSqlCipherDriver(); // a second call changes nothing
}

// Also runs before each data row. The rows of placeholders() all create table t in p.db, which
// would fail on a file left by the row before.
void SqlCipherDriverTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

// The connection is closed by the inner block before the bytes are read, so the file on disk is
// complete.
void SqlCipherDriverTest::keyedFileIsEncrypted()
{
    {
        Connection c(file(QStringLiteral("a.db")));
        QVERIFY(c.db.open());
        QSqlQuery version(c.db);
        QVERIFY(version.exec(QStringLiteral("PRAGMA cipher_version")));
        QVERIFY(version.next());
        // Pins the exact library release; replacing the library means changing this string.
        QCOMPARE(version.value(0).toString(), QStringLiteral("3.4.1"));
        QVERIFY(run(c.db, QStringLiteral("CREATE TABLE secret(text)")));
        QVERIFY(run(c.db, QStringLiteral("INSERT INTO secret VALUES('visible words')")));
    }
    const QByteArray header = fileHeader(file(QStringLiteral("a.db")));
    QCOMPARE(header.size(), 16);
    // The signature has 15 visible characters and a zero byte. The explicit length keeps that zero
    // in the comparison.
    QVERIFY(header != QByteArray("SQLite format 3\0", 16));
    QFile raw(file(QStringLiteral("a.db")));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // A plain SQLite file stores the text of CREATE statements as readable as its rows, so both
    // are searched for.
    QVERIFY(!bytes.contains("CREATE TABLE"));
    QVERIFY(!bytes.contains("visible words"));

    // Without a key the same driver writes a plain file.
    {
        Connection plain(file(QStringLiteral("plain.db")), QString());
        QVERIFY(plain.db.open());
        QVERIFY(run(plain.db, QStringLiteral("CREATE TABLE t(x)")));
    }
    QCOMPARE(fileHeader(file(QStringLiteral("plain.db"))), QByteArray("SQLite format 3\0", 16));
}

// The first block must write something: the key can be proven wrong only against a page that
// already exists.
void SqlCipherDriverTest::wrongKeyFailsOnFirstRead()
{
    {
        Connection c(file(QStringLiteral("k.db")));
        QVERIFY(c.db.open());
        QVERIFY(run(c.db, QStringLiteral("CREATE TABLE t(x)")));
    }
    Connection wrong(file(QStringLiteral("k.db")), QStringLiteral("another key"));
    QVERIFY(wrong.db.open()); // opening reads no page
    QSqlQuery query(wrong.db);
    // Reading the schema table needs the first page of the file, which is where decryption with
    // the other key fails.
    QVERIFY(!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")));
    QVERIFY2(query.lastError().databaseText().contains(QLatin1String("file is encrypted or is not a database")),
             qPrintable(query.lastError().text()));
}

// These are SQLite's own defaults. The test fails if the driver, on opening, switches to another
// journal or relaxes syncing for speed.
void SqlCipherDriverTest::journalAndSyncAreNotLowered()
{
    Connection c(file(QStringLiteral("j.db")));
    QVERIFY(c.db.open());
    QSqlQuery query(c.db);
    QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("delete"));
    QVERIFY(query.exec(QStringLiteral("PRAGMA synchronous")) && query.next());
    QCOMPARE(query.value(0).toInt(), 2); // FULL
}

void SqlCipherDriverTest::openOptions()
{
    {
        Connection readOnly(file(QStringLiteral("missing.db")), testKey,
                            QStringLiteral("QSQLCIPHER_OPEN_READONLY"));
        QVERIFY(!readOnly.db.open());
        // Options are separated by semicolons. NOCREATE asks for write access yet must refuse a
        // file that is not there.
        Connection noCreate(file(QStringLiteral("missing.db")), testKey,
                            QStringLiteral("QSQLCIPHER_OPEN_NOCREATE;QSQLCIPHER_BUSY_TIMEOUT=10"));
        QVERIFY(!noCreate.db.open());
        QVERIFY(!noCreate.db.lastError().databaseText().isEmpty());
    }
    // Neither refused open may leave an empty file behind.
    QVERIFY(!QFile::exists(file(QStringLiteral("missing.db"))));

    {
        Connection c(file(QStringLiteral("ro.db")));
        QVERIFY(c.db.open());
        QVERIFY(run(c.db, QStringLiteral("CREATE TABLE t(x)")));
    }
    // The file was created with the same key by a connection that is closed by now, so the failing
    // INSERT is due to the read-only option.
    Connection readOnly(file(QStringLiteral("ro.db")), testKey, QStringLiteral("QSQLCIPHER_OPEN_READONLY"));
    QVERIFY(readOnly.db.open());
    QSqlQuery query(readOnly.db);
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM t")));
    QVERIFY(!query.exec(QStringLiteral("INSERT INTO t VALUES(1)")));
}

// The values stand in the order of binding, the expected ones in the order of columns a and b. In
// "named", :b gets "y" first and :a gets 2 second, so the row must read 2, "y". An empty list of
// names means positional binding.
void SqlCipherDriverTest::placeholders_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QVariantList>("expected");

    QTest::newRow("positional") << "INSERT INTO t(a, b) VALUES(?, ?)" << QStringList()
                                << QVariantList{1, QStringLiteral("x")}
                                << QVariantList{1, QStringLiteral("x")};
    QTest::newRow("named") << "INSERT INTO t(a, b) VALUES(:a, :b)" << QStringList{":b", ":a"}
                           << QVariantList{QStringLiteral("y"), 2}
                           << QVariantList{2, QStringLiteral("y")};
    // One bound value has to fill both places.
    QTest::newRow("one name twice") << "INSERT INTO t(a, b) VALUES(:n, :n)" << QStringList{":n"}
                                    << QVariantList{7} << QVariantList{7, 7};
    QTest::newRow("a colon in a quoted text is no name")
        << "INSERT INTO t(a, b) VALUES(:a, 'at :b')" << QStringList{":a"} << QVariantList{3}
        << QVariantList{3, QStringLiteral("at :b")};
}

void SqlCipherDriverTest::placeholders()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, names);
    QFETCH(QVariantList, values);
    QFETCH(QVariantList, expected);

    Connection c(file(QStringLiteral("p.db")));
    QVERIFY(c.db.open());
    QVERIFY(run(c.db, QStringLiteral("CREATE TABLE t(a, b)")));
    QSqlQuery insert(c.db);
    QVERIFY2(insert.prepare(statement), qPrintable(insert.lastError().text()));
    for (int i = 0; i < values.size(); ++i) {
        // addBindValue fills the question marks from left to right; bindValue looks up its
        // placeholder by name.
        if (names.isEmpty())
            insert.addBindValue(values.at(i));
        else
            insert.bindValue(names.at(i), values.at(i));
    }
    QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    QCOMPARE(insert.numRowsAffected(), 1);

    QSqlQuery read(c.db);
    QVERIFY(read.exec(QStringLiteral("SELECT a, b FROM t")));
    QVERIFY(read.next());
    // Compared as text, so this checks which value reached which column, not its storage type;
    // valuesComeBackExactly() covers the types.
    QCOMPARE(read.value(0).toString(), expected.at(0).toString());
    QCOMPARE(read.value(1).toString(), expected.at(1).toString());
    QVERIFY(!read.next());
}

// SQLite itself treats an unbound parameter as NULL, so without a check in the driver these
// inserts would succeed and store an incomplete row.
void SqlCipherDriverTest::missingValueIsAnError()
{
    Connection c(file(QStringLiteral("m.db")));
    QVERIFY(c.db.open());
    QVERIFY(run(c.db, QStringLiteral("CREATE TABLE t(a, b)")));

    QSqlQuery positional(c.db);
    QVERIFY(positional.prepare(QStringLiteral("INSERT INTO t VALUES(?, ?)")));
    positional.addBindValue(1);
    QVERIFY(!positional.exec());
    QVERIFY(positional.lastError().isValid());

    QSqlQuery named(c.db);
    QVERIFY(named.prepare(QStringLiteral("INSERT INTO t VALUES(:a, :b)")));
    named.bindValue(QStringLiteral(":a"), 1);
    QVERIFY(!named.exec());

    // A value bound as null is a value.
    named.bindValue(QStringLiteral(":b"), QVariant());
    // The same prepared query runs again. The value bound to :a before the failed attempt still
    // counts, so only :b had to be added.
    QVERIFY2(named.exec(), qPrintable(named.lastError().text()));

    QSqlQuery count(c.db);
    // count(*) includes rows with NULL while count(b) skips them. The results 1 and 0 show that
    // both failed attempts stored nothing and that the one row has NULL in b.
    QVERIFY(count.exec(QStringLiteral("SELECT count(*), count(b) FROM t")) && count.next());
    QCOMPARE(count.value(0).toInt(), 1);
    QCOMPARE(count.value(1).toInt(), 0);
}

// Folding lowers the case but keeps diacritics: Ö becomes ö, not o. The Greek row ends in σ rather
// than the final form ς, so a letter folds the same way wherever it stands in a word.
void SqlCipherDriverTest::caseFoldFunction_data()
{
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<QVariant>("folded");
    QTest::newRow("ASCII") << QVariant("SMALL o'Brien") << QVariant("small o'brien");
    QTest::newRow("Latin diacritics") << QVariant("ÖBERG, Åsa") << QVariant("öberg, åsa");
    QTest::newRow("Cyrillic") << QVariant("ЖУКОВ") << QVariant("жуков");
    QTest::newRow("Greek") << QVariant("ΠΑΠΑΔΌΠΟΥΛΟΣ") << QVariant("παπαδόπουλοσ");
    QTest::newRow("CJK stays") << QVariant("王小明") << QVariant("王小明");
    QTest::newRow("empty") << QVariant("") << QVariant("");
    // A QVariant with a type but no value stands for SQL NULL, unlike the empty text in the row
    // above.
    QTest::newRow("NULL stays NULL") << QVariant(QVariant::String) << QVariant(QVariant::String);
}

void SqlCipherDriverTest::caseFoldFunction()
{
    QFETCH(QVariant, text);
    QFETCH(QVariant, folded);
    Connection c(file(QStringLiteral("fold.db")));
    QVERIFY(c.db.open());
    QSqlQuery query(c.db);
    QVERIFY(query.prepare(QStringLiteral("SELECT casefold(?)")));
    query.addBindValue(text);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    QVERIFY(query.next());
    // Null and empty both turn into equal strings, so the comparison below could not tell them
    // apart.
    QCOMPARE(query.value(0).isNull(), folded.isNull());
    QCOMPARE(query.value(0).toString(), folded.toString());
}

void SqlCipherDriverTest::valuesComeBackExactly()
{
    Connection c(file(QStringLiteral("v.db")));
    QVERIFY(c.db.open());
    QVERIFY(run(c.db, QStringLiteral("CREATE TABLE t(i INT, r REAL, s TEXT, b BLOB, n)")));

    // The length is given because the text contains a zero byte that would otherwise end it. It
    // counts UTF-8 bytes, with two each for Å and Ö, which makes 31. The quote and the DROP TABLE
    // must arrive as data.
    const QString text = QString::fromUtf8("Åsa\0Öberg '; DROP TABLE t; --", 31);
    // Zero bytes at the start and inside, and one byte that is not valid UTF-8, show up any
    // treatment as text.
    const QByteArray blob("\0\1\2\0\xff", 5);
    // The largest 64-bit integer would lose its last digits if it passed through a double.
    const qlonglong big = std::numeric_limits<qint64>::max();
    QSqlQuery insert(c.db);
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO t VALUES(?, ?, ?, ?, ?)")));
    insert.addBindValue(big);
    insert.addBindValue(2.5);
    insert.addBindValue(text);
    insert.addBindValue(blob);
    // A null byte array must become NULL, not an empty blob.
    insert.addBindValue(QVariant(QVariant::ByteArray));
    QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));

    QSqlQuery read(c.db);
    // typeof shows how SQLite stored the values, which the converted results on the Qt side would
    // not reveal.
    QVERIFY(read.exec(QStringLiteral("SELECT i, r, s, b, n, typeof(s), typeof(b), length(b) FROM t")));
    QVERIFY(read.next());
    QCOMPARE(read.value(0).toLongLong(), big);
    QCOMPARE(read.value(1).toDouble(), 2.5);
    QCOMPARE(read.value(2).toString(), text);
    QCOMPARE(read.value(3).toByteArray(), blob);
    QVERIFY(read.isNull(4));
    QVERIFY(!read.isNull(3));
    QCOMPARE(read.value(5).toString(), QStringLiteral("text"));
    QCOMPARE(read.value(6).toString(), QStringLiteral("blob"));
    QCOMPARE(read.value(7).toInt(), 5);
}

void SqlCipherDriverTest::secondStatementIsRefused()
{
    Connection c(file(QStringLiteral("s.db")));
    QVERIFY(c.db.open());
    // Blanks and a comment after the semicolon are no second statement and must be accepted.
    QVERIFY(run(c.db, QStringLiteral("CREATE TABLE t(a);  -- the table of this test\n")));
    QSqlQuery query(c.db);
    // The text is refused as a whole. The count of 0 below shows that the INSERT did not run
    // either, and the fact that it can be queried shows that the table is still there.
    QVERIFY(!query.exec(QStringLiteral("INSERT INTO t VALUES(1); DROP TABLE t")));
    QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM t")) && query.next());
    QCOMPARE(query.value(0).toInt(), 0);
}

void SqlCipherDriverTest::resultShape()
{
    Connection c(file(QStringLiteral("r.db")));
    QVERIFY(c.db.open());
    QVERIFY(c.db.driver()->hasFeature(QSqlDriver::Transactions));
    QVERIFY(!c.db.driver()->hasFeature(QSqlDriver::QuerySize));
    QVERIFY(run(c.db, QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, name TEXT)")));
    QSqlQuery insert(c.db);
    QVERIFY(insert.exec(QStringLiteral("INSERT INTO t(name) VALUES('a'), ('b'), ('c')")));
    // One INSERT with three rows reports 3 affected rows. The id column is SQLite's rowid,
    // counting 1, 2, 3 in a new table, so the last id is 3 as well.
    QCOMPARE(insert.numRowsAffected(), 3);
    QCOMPARE(insert.lastInsertId().toLongLong(), 3);

    QSqlQuery select(c.db);
    QVERIFY(select.exec(QStringLiteral("SELECT id, name AS label FROM t ORDER BY id")));
    // Without the QuerySize feature Qt reports -1, so code using this driver cannot learn the
    // number of rows from size().
    QCOMPARE(select.size(), -1);
    QVERIFY(select.isSelect());
    QCOMPARE(select.record().count(), 2);
    QCOMPARE(select.record().fieldName(1), QStringLiteral("label"));
    QVERIFY(select.last());
    QCOMPARE(select.value(1).toString(), QStringLiteral("c"));
    // Going back after last() works because the query was not set to forward-only.
    QVERIFY(select.first());
    QCOMPARE(select.value(1).toString(), QStringLiteral("a"));
}

void SqlCipherDriverTest::extendedCodeIsTheNativeCode()
{
    Connection c(file(QStringLiteral("e.db")));
    QVERIFY(c.db.open());
    QVERIFY(run(c.db, QStringLiteral("CREATE TABLE t(id int primary key)")));
    QVERIFY(run(c.db, QStringLiteral("INSERT INTO t VALUES(1)")));
    QSqlQuery query(c.db);
    QVERIFY(!query.exec(QStringLiteral("INSERT INTO t VALUES(1)")));
    // An extended code carries the basic one in its low byte: 1555 = 6 * 256 + 19, and 19 is
    // SQLITE_CONSTRAINT. A driver reporting basic codes would give 19 here.
    QCOMPARE(query.lastError().nativeErrorCode(), QStringLiteral("1555")); // SQLITE_CONSTRAINT_PRIMARYKEY
    QVERIFY(query.lastError().databaseText().contains(QLatin1String("UNIQUE")));
}

void SqlCipherDriverTest::rollbackUndoesAndCommitFailureIsReported()
{
    // With no busy timeout, the blocked commit below fails at once instead of waiting for a reader
    // that cannot move on in this single thread.
    Connection writer(file(QStringLiteral("t.db")), testKey, QStringLiteral("QSQLCIPHER_BUSY_TIMEOUT=0"));
    QVERIFY(writer.db.open());
    QVERIFY(run(writer.db, QStringLiteral("CREATE TABLE t(a)")));
    QVERIFY(run(writer.db, QStringLiteral("INSERT INTO t VALUES(1), (2)")));

    QVERIFY(writer.db.transaction());
    QVERIFY(run(writer.db, QStringLiteral("DELETE FROM t")));
    QVERIFY(writer.db.rollback());
    QSqlQuery count(writer.db);
    QVERIFY(count.exec(QStringLiteral("SELECT count(*) FROM t")) && count.next());
    QCOMPARE(count.value(0).toInt(), 2);
    // Ends the writer's own read, so that the conflict below comes from the second connection
    // alone.
    count.finish();

    // A reader in the middle of its rows holds the file: the writer's commit cannot finish.
    Connection reader(file(QStringLiteral("t.db")));
    QVERIFY(reader.db.open());
    QSqlQuery reading(reader.db);
    reading.setForwardOnly(true);
    // One of two rows has been fetched, so the statement stays open and keeps its shared lock on
    // the file.
    QVERIFY(reading.exec(QStringLiteral("SELECT a FROM t")) && reading.next());

    QVERIFY(writer.db.transaction());
    // The insert itself succeeds: with a rollback journal a writer may prepare changes beside a
    // reader and needs the file to itself only when committing.
    QVERIFY(run(writer.db, QStringLiteral("INSERT INTO t VALUES(3)")));
    QVERIFY(!writer.db.commit());
    QVERIFY(writer.db.lastError().isValid());
    // A commit refused because the file is busy leaves the transaction open, so it still has to be
    // rolled back.
    QVERIFY(writer.db.rollback());

    reading.finish();
    QVERIFY(count.exec(QStringLiteral("SELECT count(*) FROM t")) && count.next());
    // Still the two rows from the start; the 3 was never stored.
    QCOMPARE(count.value(0).toInt(), 2);
}

void SqlCipherDriverTest::modelSeeksBackOverManyRows()
{
    Connection c(file(QStringLiteral("model.db")));
    QVERIFY(c.db.open());
    QVERIFY(run(c.db, QStringLiteral("CREATE TABLE t(id int, name text)")));
    // One transaction for all the inserts spares a separate commit, with its sync to disk, for
    // each of the 600 rows.
    QVERIFY(c.db.transaction());
    QSqlQuery insert(c.db);
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO t VALUES(?, ?)")));
    for (int i = 0; i < 600; ++i) {
        // After an exec(), addBindValue starts again at the first question mark, so the prepared
        // statement serves all rows.
        insert.addBindValue(i);
        insert.addBindValue(QStringLiteral("name %1").arg(i));
        QVERIFY(insert.exec());
    }
    QVERIFY(c.db.commit());

    QSqlQueryModel model;
    model.setQuery(QStringLiteral("SELECT id, name FROM t ORDER BY id"), c.db);
    QVERIFY(!model.lastError().isValid());
    // The driver reports no size, so the model loads its rows in batches; rowCount() is complete
    // only after the last batch.
    while (model.canFetchMore())
        model.fetchMore();
    QCOMPARE(model.rowCount(), 600);
    QCOMPARE(model.data(model.index(599, 1)).toString(), QStringLiteral("name 599"));
    // The last row was read just before. Rows 0 and 300 lie behind it and must still be available,
    // though the statement has run past them.
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("name 0"));
    QCOMPARE(model.data(model.index(300, 0)).toInt(), 300);
}

void SqlCipherDriverTest::forwardOnlyQueryDoesNotGoBack()
{
    Connection c(file(QStringLiteral("f.db")));
    QVERIFY(c.db.open());
    QVERIFY(run(c.db, QStringLiteral("CREATE TABLE t(a)")));
    QVERIFY(run(c.db, QStringLiteral("INSERT INTO t VALUES(1), (2), (3)")));
    QSqlQuery query(c.db);
    query.setForwardOnly(true);
    QVERIFY(query.exec(QStringLiteral("SELECT a FROM t")));
    QVERIFY(query.next());
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 2);
    // The query stands on the second row, position 1, so position 0 would mean going back. The
    // refusal must not break it: last() still moves on to the third row.
    QVERIFY(!query.seek(0));
    QVERIFY(query.last());
    QCOMPARE(query.value(0).toInt(), 3);
    QVERIFY(!query.next());
}

// Query and model are declared outside the inner block so that they live longer than the
// connection. Afterwards each call must report failure instead of touching a closed database.
void SqlCipherDriverTest::queryOutlivingTheConnectionFailsCleanly()
{
    std::unique_ptr<QSqlQuery> survivor;
    std::unique_ptr<QSqlQueryModel> model = std::make_unique<QSqlQueryModel>();
    const QString name = QStringLiteral("outlived");
    {
        // Registered by hand, since the helper class would keep the connection until the end of
        // the test.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLCIPHER"), name);
        db.setDatabaseName(file(QStringLiteral("o.db")));
        db.setPassword(testKey);
        QVERIFY(db.open());
        QVERIFY(run(db, QStringLiteral("CREATE TABLE t(a)")));
        QVERIFY(run(db, QStringLiteral("INSERT INTO t VALUES(1), (2)")));
        survivor = std::make_unique<QSqlQuery>(db);
        QVERIFY(survivor->prepare(QStringLiteral("SELECT a FROM t WHERE a > ?")));
        survivor->addBindValue(0);
        // One of two matching rows has been fetched, so the next() after the removal fails because
        // the connection is gone, not because the rows ran out.
        QVERIFY(survivor->exec() && survivor->next());
        model->setQuery(QStringLiteral("SELECT a FROM t"), db);
        QCOMPARE(model->data(model->index(1, 0)).toInt(), 2);
    }
    // The local handle went with the block, while the query and the model still use the
    // connection. Qt prints a warning about that, which is expected here.
    QSqlDatabase::removeDatabase(name);

    QVERIFY(!survivor->next());
    QVERIFY(!survivor->exec());
    QVERIFY(!survivor->prepare(QStringLiteral("SELECT 1")));
    QVERIFY(!model->data(model->index(0, 0)).isValid());
    // Destroyed explicitly, because releasing their statements after the connection has gone must
    // not crash either.
    survivor.reset();
    model.reset();
}

// Plain SQLite exports the same function names as SQLCipher, so with both in one process calls
// could end up in the wrong library.
void SqlCipherDriverTest::onlySqlCipherIsLoaded()
{
    Connection c(file(QStringLiteral("maps.db")));
    QVERIFY(c.db.open());
    // The list of loaded files is read after real work on a database, so libraries loaded on
    // demand appear in it.
    QVERIFY(run(c.db, QStringLiteral("CREATE TABLE t(a)")));

    // Linux lists the files mapped into the running process here, so this test is tied to that
    // platform.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libsqlcipher"));
    QVERIFY(!mapped.contains("libqsqlite"));
    QVERIFY(!mapped.contains("libsqlite3"));
}

// Sets up a QCoreApplication without a user interface, so the tests run without a display.
QTEST_GUILESS_MAIN(SqlCipherDriverTest)
#include "tst_sqlcipherdriver.moc"
