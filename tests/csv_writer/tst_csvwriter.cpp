/*
 * Checks byte for byte what CsvWriter puts on disk: fields in quotes with inner quotes doubled, a
 * separator after each field, and CR LF at the end of a line. The tests that read back the output
 * of a CsvWriter object let it go out of scope first, so they see the finished file. The others
 * cover failure: the constructor throws, while writeFile returns false with an error text and
 * leaves the old file as it was. Every test works in a temporary folder made by init.
 */
#include "Measurements/CsvWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

// A file that cannot be opened gives an empty array, which matches none of the expected contents,
// so a missing file fails the comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CsvWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fields_data();
    void fields();
    void tableBytes();
    void longTableIsWrittenWhole();
    void missingFolderThrows();
    void writeFileReplacesWhole();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();

private:
    QString path(const QString &name) const { return folder->filePath(name); }
    std::unique_ptr<QTemporaryDir> folder;
};

void CsvWriterTest::init()
{
    // Replacing the pointer also deletes the previous folder with its files, so each data row
    // starts with an empty one.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void CsvWriterTest::fields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain") << QStringLiteral("Line 1") << QByteArray("\"Line 1\";");
    QTest::newRow("quotes doubled") << QStringLiteral("Cap \"A\"") << QByteArray("\"Cap \"\"A\"\"\";");
    QTest::newRow("separator inside") << QStringLiteral("a;b") << QByteArray("\"a;b\";");
    QTest::newRow("empty") << QString() << QByteArray("\"\";");
    QTest::newRow("micro sign in UTF-8") << QStringLiteral("µm") << QByteArray("\"\xc2\xb5m\";");
    // The quote right after a three-byte character shows that quotes are still found and doubled
    // behind longer sequences.
    QTest::newRow("three-byte character") << QStringLiteral("a€\"") << QByteArray("\"a\xe2\x82\xac\"\"\";");
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"x\U0001F600") << QByteArray("\"x\xf0\x9f\x98\x80\";");
    // Half a surrogate pair has no UTF-8 form of its own, so the expected bytes are taken from
    // toUtf8() itself. The quote behind it must still be doubled.
    QTest::newRow("unpaired surrogate")
        << QString(QChar(0xd800)) + QLatin1Char('"') << QByteArray("\"") + QString(QChar(0xd800)).toUtf8() + "\"\"\";";
}

void CsvWriterTest::fields()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, written);
    const QString file = path(QStringLiteral("field.csv"));
    {
        CsvWriter writer(QFile::encodeName(file).toStdString(), ";");
        writer << field.toStdString();
    }
    QCOMPARE(readFile(file), written);
    {
        // Opens the same path again, so this writer has to start the file anew; otherwise the
        // field would stand in it twice.
        CsvWriter writer(QFile::encodeName(file).toStdString(), ";");
        writer << field; // the toolkit's text, encoded by the writer itself
    }
    QCOMPARE(readFile(file), written);
}

// Writes 20000 rows to show that nothing is lost or reordered in a long output. Row 7 becomes "Åsa
// ""7""";"7";""; and a line end.
void CsvWriterTest::longTableIsWrittenWhole()
{
    const QString file = path(QStringLiteral("long.csv"));
    QByteArray expected;
    {
        CsvWriter writer(QFile::encodeName(file).toStdString(), ";");
        for (int row = 0; row < 20000; ++row) {
            const QString name = QStringLiteral("Åsa \"%1\"").arg(row);
            writer << name << std::to_string(row) << "";
            writer.endLine();
            // A whole line first: appending a string-builder expression reserves the
            // exact size each time, which makes building the table quadratic.
            const QByteArray line = "\"" + name.toUtf8().replace("\"", "\"\"") + "\";\"" + QByteArray::number(row) + "\";\"\";\r\n";
            expected.append(line);
        }
        // No endLine() follows, so the last field must reach the file when the writer is
        // destroyed, with its separator but without a line end.
        writer << "unfinished";
    }
    expected += "\"unfinished\";";
    QCOMPARE(readFile(file), expected);
}

void CsvWriterTest::tableBytes()
{
    const QString file = path(QStringLiteral("table.csv"));
    {
        CsvWriter writer(QFile::encodeName(file).toStdString(), ";");
        writer << "Tool" << "Parameter" << "Value" << "Unit";
        writer.endLine();
        writer << std::string("Line 1") << "Length" << "12.35" << QStringLiteral("µm").toStdString();
        writer.endLine();
    }
    QCOMPARE(readFile(file), QByteArray("\"Tool\";\"Parameter\";\"Value\";\"Unit\";\r\n"
                                        "\"Line 1\";\"Length\";\"12.35\";\"\xc2\xb5m\";\r\n"));
}

void CsvWriterTest::missingFolderThrows()
{
    const QString file = path(QStringLiteral("missing/run.csv"));
    bool thrown = false;
    try {
        CsvWriter writer(QFile::encodeName(file).toStdString(), ";");
    } catch (const std::exception &) {
        thrown = true;
    }
    QVERIFY(thrown);
    // The constructor must not create the folder on its own either.
    QVERIFY(!QFile::exists(path(QStringLiteral("missing"))));
}

void CsvWriterTest::writeFileReplacesWhole()
{
    const QString file = path(QStringLiteral("run.csv"));
    QFile old(file);
    // The old content is longer than the new, so any tail left by writing over it in place would
    // show in the comparison.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old content that is longer than the new one") > 0);
    old.close();
    QString error;
    QVERIFY(CsvWriter::writeFile(file, ";", [](CsvWriter &writer) { writer << "new"; writer.endLine(); }, &error));
    QCOMPARE(readFile(file), QByteArray("\"new\";\r\n"));
    // Only the target may remain in the folder, with no helper file beside it.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("run.csv")});
}

void CsvWriterTest::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("intoFile"); // the target's folder is a file, so nothing can be created
    QTest::newRow("failing fill") << false;
    QTest::newRow("folder that is a file") << true;
}

void CsvWriterTest::failedWriteKeepsTheOldFile()
{
    QFETCH(bool, intoFile);
    const QString file = path(QStringLiteral("run.csv"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("previous table") > 0);
    old.close();

    QString error;
    // In the second row run.csv is used as if it were a folder, so the output cannot be created at
    // all. In the first the target is fine and the fill breaks off.
    const QString target = intoFile ? file + QStringLiteral("/inner.csv") : file;
    const bool written = CsvWriter::writeFile(target, ";", [](CsvWriter &writer) {
        writer << "half";
        // Thrown after "half" was written, so the partial output has to be dropped. The exception
        // must end inside writeFile, which reports it through its result and the error text.
        throw std::runtime_error("the table went away");
    }, &error);
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(file), QByteArray("previous table"));
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("run.csv")});
}

// These tests need no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(CsvWriterTest)
#include "tst_csvwriter.moc"
