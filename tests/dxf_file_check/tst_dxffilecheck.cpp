/*
 * Runs DxfFileCheck over sound and broken DXF bytes and pins the text it answers with. An empty
 * string from check() means the bytes are accepted; otherwise the string tells the problem, often
 * with a line number. The data functions fill rows of bytes, taken from fixture files or wrapped
 * into a small ENTITIES section in memory, and the matching test functions run once per row. The
 * remaining tests go through readFile(), which takes a path and a byte array, and two of them also
 * require the array to be empty after a refusal.
 */
#include "Compare/Dxf/DxfFileCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads a file below the data folder, whose path is a string literal macro joined at compile time.
// QVERIFY cannot be used here because it returns without a value, so a missing file ends the whole
// run through qFatal instead of handing empty bytes to a test.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(VERIDAN_DXF_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// A minimal file around the given pairs.
QByteArray entities(const QByteArray &pairs)
{
    return "0\nSECTION\n2\nENTITIES\n" + pairs + "0\nENDSEC\n0\nEOF\n";
}

} // namespace

class DxfFileCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void goodFilesPass_data();
    void goodFilesPass();
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();
    void hugeCountIsRefusedForTheFileSize();
    void oversizedFileIsRefusedUnread();
    void missingFile();
};

void DxfFileCheckTest::goodFilesPass_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QStringList names = QDir(QStringLiteral(VERIDAN_DXF_DATA))
                                  .entryList({QStringLiteral("*.dxf")}, QDir::Files);
    // entryList does not descend into folders, so the files under hostile/ stay out of this list.
    // The minimum guards against a wrong data path, which would otherwise leave the fixtures
    // untested without a failure.
    QVERIFY(names.size() >= 10);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << fixture(name);
    // What writers do and a reader must take.
    QTest::newRow("padded codes, CR LF") << QByteArray("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
                                                       " 10\r\n 1.5 \r\n  0\r\nEOF\r\n");
    QTest::newRow("comment, handle, strings")
        << entities("999\nmade by hand\n0\nLINE\n5\n1A\n8\nwalls\n10\n-1.25e3\n20\n+4\n");
    // 65535 does not fit a signed 16-bit number but is accepted, while the refusal rows below turn
    // down 70000 for the same group code.
    QTest::newRow("16-bit flags written unsigned") << entities("0\nLWPOLYLINE\n70\n65535\n");
    QTest::newRow("extended data") << entities("0\nLINE\n1001\nACAD\n1040\n2.5\n1071\n-7\n");
    // The line after EOF would be an invalid group code anywhere earlier, so a pass shows that
    // checking stops at the EOF group.
    QTest::newRow("pairs after EOF are not read") << QByteArray("0\nEOF\nxx\n");
}

void DxfFileCheckTest::goodFilesPass()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(DxfFileCheck::check(bytes), QString());
}

void DxfFileCheckTest::hostileFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const auto hostile = [](const char *name) { return fixture(QStringLiteral("hostile/") + name); };
    QTest::newRow("empty") << hostile("empty.dxf") << "the file is empty";
    QTest::newRow("cut off inside a LINE") << hostile("truncated_line.dxf")
                                           << "without an EOF group";
    QTest::newRow("no EOF") << hostile("no_eof.dxf") << "without an EOF group";
    QTest::newRow("code xx") << hostile("code_xx.dxf")
                             << "line 21: group code 'xx' is not a number";
    QTest::newRow("value abc") << hostile("value_abc.dxf")
                               << "line 22: value 'abc' of group code 10 is not a finite number";
    QTest::newRow("value 1e400") << hostile("value_1e400.dxf") << "'1e400' of group code 10";
    QTest::newRow("2,000,000,000 vertices") << hostile("vertices_2e9.dxf")
                                            << "count 2000000000 in 'LWPOLYLINE'";
    QTest::newRow("2,000,000,000 vertices, NUL after LWPOLYLINE") << hostile("vertices_2e9_nul_in_name.dxf")
                                                               << "line 6: the line holds a NUL byte";
    QTest::newRow("-5 vertices") << hostile("vertices_negative.dxf") << "negative count -5";
    QTest::newRow("10^6 vertices, 3 given") << hostile("vertices_1e6_given_3.dxf")
                                            << "count 1000000 in 'LWPOLYLINE'";
    QTest::newRow("binary") << hostile("binary.dxf") << "binary DXF";
    QTest::newRow("5 MB line") << entities("0\nTEXT\n1\n" + QByteArray(5 << 20, 'a') + "\n")
                               << "line 8: the line is longer than 16384 bytes";
    // The third line is the code 2 and no line follows it, so the message points at the code's own
    // line.
    QTest::newRow("code without value") << QByteArray("0\nSECTION\n2\n")
                                        << "line 3: group code without a value";
    // One past 1071, which the extended data row among the good files uses.
    QTest::newRow("code 1072") << entities("1072\n1\n") << "group code 1072 is out of range";
    QTest::newRow("negative code") << entities("-1\n1\n") << "group code -1 is out of range";
    QTest::newRow("16-bit flag too big") << entities("0\nLINE\n70\n70000\n")
                                         << "'70000' of group code 70 is not an integer";
    // 4294967296 is 2^32, one more than the largest unsigned 32-bit number.
    QTest::newRow("32-bit value too big") << entities("0\nLINE\n90\n4294967296\n")
                                          << "of group code 90 is not an integer";
    QTest::newRow("integer with fraction") << entities("0\nLINE\n62\n1.5\n") << "'1.5' of group code 62";
    QTest::newRow("infinite") << entities("0\nLINE\n40\ninf\n") << "'inf' of group code 40";
    QTest::newRow("decimal comma") << entities("0\nLINE\n10\n1,5\n") << "'1,5' of group code 10";
    // The whole text is 52 bytes long, so 500 knots cannot fit in it. The count is refused by
    // comparing it with the size, as in the two rows below.
    QTest::newRow("spline knots") << entities("0\nSPLINE\n72\n500\n") << "count 500 in 'SPLINE'";
    QTest::newRow("leader vertices") << entities("0\nLEADER\n76\n500\n") << "count 500 in 'LEADER'";
    QTest::newRow("hatch edges") << entities("0\nHATCH\n93\n500\n") << "count 500 in 'HATCH'";
}

void DxfFileCheckTest::hostileFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString problem = DxfFileCheck::check(bytes);
    // Rows give just the telling part of a message. If the bytes were accepted, the problem would
    // be empty, contain no reason, and fail here too.
    QVERIFY2(problem.contains(reason), qPrintable(problem));
}

void DxfFileCheckTest::hugeCountIsRefusedForTheFileSize()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("many.dxf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fixture(QStringLiteral("hostile/vertices_2e9.dxf")));
    // Closing flushes the buffered bytes, so that readFile() finds the complete file when it opens
    // the path itself.
    file.close();
    // Judged against what the file can hold: nothing is allocated or counted up to it.
    QByteArray bytes;
    const QString problem = DxfFileCheck::readFile(path, bytes);
    QVERIFY2(problem.contains(QStringLiteral("count 2000000000 in 'LWPOLYLINE' is more than the file can hold")),
             qPrintable(problem));
    QVERIFY(bytes.isEmpty());
}

void DxfFileCheckTest::oversizedFileIsRefusedUnread()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big.dxf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte over the limit, the smallest size that has to be refused.
    QVERIFY(file.resize(DxfFileCheck::maxFileBytes + 1)); // sparse: costs no disk
    file.close();
    QByteArray bytes;
    QCOMPARE(DxfFileCheck::readFile(path, bytes), QStringLiteral("the file is larger than 256 MiB"));
    QVERIFY(bytes.isEmpty());
}

void DxfFileCheckTest::missingFile()
{
    QByteArray bytes;
    const QString problem = DxfFileCheck::readFile(QStringLiteral("/nonexistent/a.dxf"), bytes);
    // The message carries the bare file name without its folder. What follows the name is left
    // open by comparing the start alone.
    QVERIFY2(problem.startsWith(QLatin1String("cannot open a.dxf")), qPrintable(problem));
}

QTEST_GUILESS_MAIN(DxfFileCheckTest)
#include "tst_dxffilecheck.moc"
