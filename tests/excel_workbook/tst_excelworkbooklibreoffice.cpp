/*
 * Converts two finished workbooks to CSV with a headless soffice process and compares the
 * resulting text with the expected cells. The program is looked up first, then each test hands a
 * workbook path to convert() and gets back a map from sheet name to CSV text. Both workbooks must
 * already lie in the shared output folder, or the tests fail before converting. What CSV can't
 * carry is checked by loading the package again through XlsxWorkbook and searching its XML parts.
 */
#include "Platform/Xlsx/XlsxWorkbook.h"
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// LibreOffice reads back the workbooks the excel_workbook test leaves behind: what a
// user's spreadsheet program will see.
class ExcelWorkbookLibreOfficeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTripShowsTheTemplateAndTheCells();
    void pictureWorkbookOpens();

private:
    // The sheets of the workbook as CSV text, by sheet name.
    QMap<QString, QString> convert(const QString &workbook);

    QString soffice;
    // Holds the soffice profile and one CSV folder per workbook; all of it goes when the test
    // object is destroyed.
    QTemporaryDir folder;
};

// Qt Test runs this first and skips the other tests if it fails, so convert() can rely on a
// program path and a writable folder.
void ExcelWorkbookLibreOfficeTest::initTestCase()
{
    soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!soffice.isEmpty(), "LibreOffice (libreoffice-calc-nogui) is not installed: run scripts/deps");
    QVERIFY(folder.isValid());
}

QMap<QString, QString> ExcelWorkbookLibreOfficeTest::convert(const QString &workbook)
{
    // A folder per workbook keeps the *.csv listing below from picking up another workbook's
    // sheets.
    const QString output = folder.filePath(QFileInfo(workbook).completeBaseName());
    QDir().mkpath(output);
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A private profile keeps the run apart from the user's settings and from an instance already
    // open. In the filter options 44 and 34 are the comma and the double quote, 76 is UTF-8, and
    // the final -1 writes every sheet to its own file.
    process.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("profile")),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                            QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1"),
                            QStringLiteral("--outdir"), output, workbook});
    // Failure only warns here; a conversion that wrote nothing returns an empty map, which the
    // callers' comparison of sheet names rejects.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        qWarning() << "soffice:" << process.readAll();
    QMap<QString, QString> sheets;
    // Files are named workbook-sheet: "workbook_picture-Sheet2.csv" loses its 17 leading
    // characters and leaves "Sheet2".
    const QString stem = QFileInfo(workbook).completeBaseName() + QLatin1Char('-');
    for (const QFileInfo &csv : QDir(output).entryInfoList({QStringLiteral("*.csv")}, QDir::Files)) {
        QFile file(csv.filePath());
        if (file.open(QIODevice::ReadOnly))
            sheets.insert(csv.completeBaseName().mid(stem.size()), QString::fromUtf8(file.readAll()));
    }
    return sheets;
}

void ExcelWorkbookLibreOfficeTest::roundTripShowsTheTemplateAndTheCells()
{
    const QString workbook = TestSupport::outputFolder() + QStringLiteral("/workbook_roundtrip.xlsx");
    QVERIFY2(QFile::exists(workbook), "excel_workbook did not leave workbook_roundtrip.xlsx");
    const QMap<QString, QString> sheets = convert(workbook);
    QCOMPARE(sheets.keys(), QStringList{QStringLiteral("Scans")});
    const QStringList lines = sheets.value(QStringLiteral("Scans")).split(QRegularExpression(QStringLiteral("\r?\n")));
    // Guards the indexing of lines[0] to lines[3] below.
    QVERIFY2(lines.size() >= 4, qPrintable(sheets.value(QStringLiteral("Scans"))));
    const QDateTime date = QDateTime(QDate(2026, 12, 15), QTime(18, 42, 5));
    QCOMPARE(lines[0].section(QLatin1Char(','), 0, 0).remove(QLatin1Char('"')), date.toString(Qt::TextDate));
    QCOMPARE(lines[1].section(QLatin1Char(','), 0, 0), QStringLiteral("ID:4711"));
    QCOMPARE(lines[2], QStringLiteral("Task,Date and time,Notes"));
    // The list's contains() compares entire items, so the text must fill a cell, in whichever
    // column.
    QVERIFY(lines[3].split(QLatin1Char(',')).contains(QStringLiteral("12.35 µm")));
}

void ExcelWorkbookLibreOfficeTest::pictureWorkbookOpens()
{
    const QString workbook = TestSupport::outputFolder() + QStringLiteral("/workbook_picture.xlsx");
    QVERIFY2(QFile::exists(workbook), "excel_workbook did not leave workbook_picture.xlsx");
    const QMap<QString, QString> sheets = convert(workbook);
    // QMap returns its keys sorted, so directory order doesn't matter. The extra parentheses keep
    // the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(sheets.keys(), (QStringList{QStringLiteral("Scans"), QStringLiteral("Sheet2")}));
    QVERIFY(sheets.value(QStringLiteral("Scans")).contains(QLatin1String("Task,Date and time,Notes")));

    // CSV has no pictures: the anchor is read from the second sheet's drawing.
    XlsxWorkbook read;
    QCOMPARE(read.load(workbook), XlsxWorkbook::LoadResult::Loaded);
    QCOMPARE(read.sheetName(1), QStringLiteral("Sheet2"));
    const QString sheet = QString::fromUtf8(read.package().part(read.sheetPartName(1)));
    QVERIFY(sheet.contains(QLatin1String("<drawing ")));
    const QString drawing = QString::fromUtf8(read.package().part(QStringLiteral("xl/drawings/drawing1.xml")));
    // Anchor rows and columns count from zero: column A, row 21 as the spreadsheet shows it.
    QVERIFY(drawing.contains(QLatin1String("<xdr:from><xdr:col>0</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>20</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>")));
    // Extents are in EMU, 12700 to a point, which makes this 1280 x 720 points.
    QVERIFY(drawing.contains(QLatin1String("<a:ext cx=\"16256000\" cy=\"9144000\"/>")));
    QVERIFY(drawing.contains(QLatin1String("r:embed=\"rId1\"")));
    QVERIFY(!read.package().part(QStringLiteral("xl/media/image1.png")).isEmpty());
}

QTEST_GUILESS_MAIN(ExcelWorkbookLibreOfficeTest)
#include "tst_excelworkbooklibreoffice.moc"
