/*
 * Drives ExcelWorkbook through real files: a test makes a workbook in a temporary folder, changes
 * and saves it, then loads the result with XlsxWorkbook and compares cells, sheet names or raw
 * part bytes. init() and cleanup() surround each run and handle two settings that would outlive a
 * test, the installed file opener and the write limit. The ExcelWorkbook mostly lives in a block
 * of its own, because its destructor can still write, and the file is read only after that. Inputs
 * come from TemplateWorkbook and ZipFixtures, and two tests leave a copy of their result in the
 * output folder.
 */
#include "TemplateWorkbook.h"
#include "ZipFixtures.h"

#include "Gallery/ExcelWorkbook.h"
#include "Gallery/FileOpener.h"
#include "Platform/Files/SafeFileWriter.h"
#include "Platform/Xlsx/XlsxWorkbook.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

// Only notes the path it is given, so no program starts during the tests. The list shows whether a
// workbook was handed over to the user, and how often.
class RecordingOpener : public FileOpener
{
public:
    bool open(const QString &path) override
    {
        opened.append(path);
        return true;
    }
    QStringList opened;
};

QString text(const XlsxPackage &package, const QString &part)
{
    return QString::fromUtf8(package.part(part));
}

// The number in the first element of that name inside the anchor text.
qint64 numberIn(const QString &xml, const QString &element)
{
    // The placeholder stands twice and one arg() fills both, so xdr:row is looked for between its
    // start and end tag. Only plain digits match and the first match counts, so callers cut out
    // one corner of the anchor before. An element that is not there reads as 0, because an empty
    // capture converts to 0.
    const QRegularExpression pattern(QStringLiteral("<%1>(\\d+)</%1>").arg(element));
    return pattern.match(xml).captured(1).toLongLong();
}

} // namespace

// Qt Test runs each private slot as a test, except init(), cleanup() and the slots ending in
// _data, which fill the table for the slot of the same name. A test with a table runs once per
// row, with init() and cleanup() around each run, so every row starts in a new, empty folder.
class ExcelWorkbookTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newWorkbooks_data();
    void newWorkbooks();
    void openFailures_data();
    void openFailures();
    void templateKeepsWhatItDoesNotChange();
    void cellsOutsideTheSheet_data();
    void cellsOutsideTheSheet();
    void textIsEscapedAndCleaned();
    void pictureBelowTheContent_data();
    void pictureBelowTheContent();
    void pictureFailures();
    void failedSaveAsKeepsTheOldFile();
    void handOverWritesTheUsersFile_data();
    void handOverWritesTheUsersFile();
    void closingSavesChangesOfAnOpenedFile();
    void pictureWorkbookForReaders();

private:
    QString path(const QString &name) const { return folder->filePath(name); }
    QString writePng(const QString &name) const;

    std::unique_ptr<QTemporaryDir> folder;
    RecordingOpener opener;
};

void ExcelWorkbookTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    opener.opened.clear();
    ExcelWorkbook::installFileOpener(&opener);
}

// QVERIFY and QCOMPARE leave a test at the first failure, so the shared settings are put back here
// and not only at the end of a test. Otherwise a write limit left by failedSaveAsKeepsTheOldFile()
// could make saves in later tests fail too.
void ExcelWorkbookTest::cleanup()
{
    ExcelWorkbook::installFileOpener(nullptr);
    SafeFileWriter::setWriteLimitForTesting(-1);
}

// Returns the path, or an empty string when the picture could not be saved. The 200 by 100 pixels
// differ in shape from the 1280 by 720 points that the workbook is expected to give the picture,
// so a frame taken from the pixels would be noticed.
QString ExcelWorkbookTest::writePng(const QString &name) const
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 200));
    const QString file = path(name);
    return picture.save(file, "PNG") ? file : QString();
}

void ExcelWorkbookTest::newWorkbooks_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QStringList>("sheetNames");
    // A new workbook has one sheet whichever form made it: an added empty sheet would
    // stand before or after the data.
    const QStringList one{QStringLiteral("Sheet1")};
    QTest::newRow("path form, first sheet") << 1 << false << one;
    QTest::newRow("path form, new sheet") << 1 << true << one;
    QTest::newRow("parent and path form") << 2 << false << one;
    QTest::newRow("parent form") << 3 << true << one;
}

void ExcelWorkbookTest::newWorkbooks()
{
    QFETCH(int, form);
    QFETCH(bool, flag);
    QFETCH(QStringList, sheetNames);
    const QString file = path(QStringLiteral("new.xlsx"));
    {
        // form picks the constructor: 1 takes path and flag, 2 takes parent, path and a fixed
        // true, 3 takes parent and flag. An empty path asks for a new workbook.
        std::unique_ptr<ExcelWorkbook> workbook;
        if (form == 1)
            workbook = std::make_unique<ExcelWorkbook>(QString(), flag);
        else if (form == 2)
            workbook = std::make_unique<ExcelWorkbook>(nullptr, QString(), true);
        else
            workbook = std::make_unique<ExcelWorkbook>(nullptr, flag);
        QVERIFY(!workbook->save()); // a new workbook has no file yet
        QVERIFY(workbook->setCell(1, 1, QStringLiteral("written")));
        // Must work after the refused save(). Once it has, the destructor has nothing left to hand
        // over, which the empty opener list below confirms.
        QVERIFY(workbook->saveAs(file));
    }
    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    QStringList names;
    for (int i = 0; i < read.sheetCount(); ++i)
        names.append(read.sheetName(i));
    QCOMPARE(names, sheetNames);
    // The sheet written to is the first one.
    QCOMPARE(read.cellText(0, 1, 1), QStringLiteral("written"));
    QVERIFY(opener.opened.isEmpty());
}

void ExcelWorkbookTest::openFailures_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("message"); // "" for the open failure with the path

    const QByteArray good = TemplateWorkbook::package().toBytes();
    // An empty archive stands for no file at all: openFailures() then writes nothing and opens a
    // path that does not exist.
    QTest::newRow("missing") << QByteArray() << QString();
    // A ZIP ends with the record that leads to its list of entries, so cutting off the last 200
    // bytes makes the archive unreadable as a whole.
    QTest::newRow("truncated") << good.left(good.size() - 200) << QString();
    QTest::newRow("bomb") << ZipFixtures::bomb() << QString();
    QTest::newRow("../x.xml") << ZipFixtures::withEntry(QStringLiteral("../x.xml")) << QString();
    // The DOCTYPE alone makes this sheet differ from the good template, and it fails the open
    // itself. A sheet that merely breaks off, as in the last row, gets the message about the sheet
    // instead.
    QTest::newRow("DTD with an entity")
        << TemplateWorkbook::package(TemplateWorkbook::sheetXml(
                                         "<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"))
               .toBytes()
        << QString();
    QTest::newRow("no workbook part") << ZipFixtures::withEntry(QStringLiteral("xl/other.xml")) << QString();

    XlsxPackage noSheets = TemplateWorkbook::package();
    noSheets.setPart(QStringLiteral("xl/workbook.xml"),
                     "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"/>");
    QTest::newRow("no sheets list") << noSheets.toBytes() << QStringLiteral("Failed to retrieve Worksheets object.");

    // Copies all parts but one, so the workbook's relations and the content types still name a
    // sheet whose part is not there.
    XlsxPackage noSheetPart;
    const XlsxPackage full = TemplateWorkbook::package();
    for (const QString &name : full.partNames()) {
        if (name != QLatin1String("xl/worksheets/sheet1.xml"))
            noSheetPart.setPart(name, full.part(name));
    }
    QTest::newRow("first sheet missing")
        << noSheetPart.toBytes() << QStringLiteral("Failed to retrieve or create a sheet.");
    QTest::newRow("first sheet unreadable")
        << TemplateWorkbook::package("<worksheet><sheetData>").toBytes()
        << QStringLiteral("Failed to retrieve or create a sheet.");
}

void ExcelWorkbookTest::openFailures()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, message);
    const QString file = path(QStringLiteral("broken ü.xlsx"));
    if (!archive.isEmpty())
        QVERIFY(ZipFixtures::writeFile(file, archive));
    // The path is known only now, since each row gets a new folder, so the table leaves this
    // message empty. With it filled in, message is never empty, and a constructor that throws
    // nothing fails the comparison below.
    if (message.isEmpty())
        message = QStringLiteral("Failed to open Excel file: ") + file;
    // Taken before the attempt: a failed open must leave no extra file behind, nor create the
    // missing one.
    const QStringList before = QDir(folder->path()).entryList(QDir::Files);

    QString thrown;
    try {
        ExcelWorkbook workbook(file, false);
    } catch (const std::runtime_error &error) {
        thrown = QString::fromUtf8(error.what());
    }
    QCOMPARE(thrown, message);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), before);
    if (!archive.isEmpty())
        QCOMPARE(ZipFixtures::readFile(file), archive);
}

void ExcelWorkbookTest::templateKeepsWhatItDoesNotChange()
{
    const QString file = path(QStringLiteral("template.xlsx"));
    QVERIFY(TemplateWorkbook::write(file));
    const QString date = QDateTime(QDate(2026, 12, 15), QTime(18, 42, 5)).toString(Qt::TextDate);
    {
        ExcelWorkbook workbook(file, false);
        // The cells cover different cases: A2 has a style and lies in the merged range, A1 exists
        // without a value, and B4 lies in a row the sheet does not have yet.
        QVERIFY(workbook.setCell(2, 1, QStringLiteral("ID:4711")));
        QVERIFY(workbook.setCell(1, 1, date));
        QVERIFY(workbook.setCell(4, 2, QStringLiteral("12.35 µm")));
        QVERIFY(workbook.save());
    }
    const XlsxPackage original = TemplateWorkbook::package();
    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    const XlsxPackage &saved = read.package();
    QCOMPARE(saved.partNames(), original.partNames());
    for (const QString &name : original.partNames()) {
        // The sheet is the only part a cell change may touch. New text is written inline, so even
        // the shared strings must come out byte for byte the same.
        if (name != QLatin1String("xl/worksheets/sheet1.xml"))
            QVERIFY2(saved.part(name) == original.part(name), qPrintable(name));
    }

    const QString sheet = text(saved, QStringLiteral("xl/worksheets/sheet1.xml"));
    QVERIFY(sheet.contains(QLatin1String("<mergeCells count=\"1\"><mergeCell ref=\"A2:C2\"/></mergeCells>")));
    QVERIFY(sheet.contains(QLatin1String("<col min=\"2\" max=\"2\" width=\"24.7109375\" customWidth=\"1\"/>")));
    QVERIFY(sheet.contains(QLatin1String("<legacyDrawing r:id=\"rId2\"/>")));
    // A2 keeps style 1 while its text is added, and its neighbour B2 stays an empty styled cell.
    // The used range grows from A1:C3 to A1:C4, since B4 adds a row but no column.
    QVERIFY(sheet.contains(QLatin1String("<c r=\"A2\" s=\"1\" t=\"inlineStr\">")));
    QVERIFY(sheet.contains(QLatin1String("<c r=\"B2\" s=\"1\"/>")));
    QVERIFY(sheet.contains(QLatin1String("<dimension ref=\"A1:C4\"/>")));

    QCOMPARE(read.sheetName(0), QStringLiteral("Scans"));
    QCOMPARE(read.cellText(0, 1, 1), date);
    QCOMPARE(read.cellText(0, 2, 1), QStringLiteral("ID:4711"));
    QCOMPARE(read.cellText(0, 3, 1), QStringLiteral("Task"));
    QCOMPARE(read.cellText(0, 3, 2), QStringLiteral("Date and time"));
    QCOMPARE(read.cellText(0, 3, 3), QStringLiteral("Notes"));
    QCOMPARE(read.cellText(0, 4, 2), QStringLiteral("12.35 µm"));

    const QString kept = TestSupport::outputFolder() + QStringLiteral("/workbook_roundtrip.xlsx");
    // QFile::copy() does not overwrite, so the copy of an earlier run is removed first. The result
    // is not checked, as there may be none.
    QFile::remove(kept);
    QVERIFY(QFile::copy(file, kept));
}

void ExcelWorkbookTest::cellsOutsideTheSheet_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("written");
    // The format allows rows 1 to 1048576 and columns 1 to 16384. The table stands on these limits
    // and one step outside them, where setCell() must refuse.
    QTest::newRow("row 0") << 0 << 1 << false;
    QTest::newRow("column 0") << 1 << 0 << false;
    QTest::newRow("column 16385") << 1 << 16385 << false;
    QTest::newRow("row 1048577") << 1048577 << 1 << false;
    QTest::newRow("last cell") << 1048576 << 16384 << true;
    QTest::newRow("first cell") << 1 << 1 << true;
}

void ExcelWorkbookTest::cellsOutsideTheSheet()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, written);
    const QString file = path(QStringLiteral("template.xlsx"));
    QVERIFY(TemplateWorkbook::write(file));
    {
        ExcelWorkbook workbook(file, false);
        QCOMPARE(workbook.setCell(row, column, QStringLiteral("x")), written);
        // A refused cell must not spoil the workbook: the save still succeeds, and the sheet read
        // back equals the template byte for byte.
        QVERIFY(workbook.save());
    }
    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    const QByteArray sheet = read.package().part(QStringLiteral("xl/worksheets/sheet1.xml"));
    if (written)
        QCOMPARE(read.cellText(0, row, column), QStringLiteral("x"));
    else
        QCOMPARE(sheet, TemplateWorkbook::sheetXml());
}

void ExcelWorkbookTest::textIsEscapedAndCleaned()
{
    const QString file = path(QStringLiteral("text.xlsx"));
    {
        ExcelWorkbook workbook(nullptr, true);
        // Mixes markup characters, a control character that XML 1.0 forbids even in escaped form,
        // and a space at the end that could get lost. The control character is to vanish and the
        // rest to come back unchanged.
        QVERIFY(workbook.setCell(1, 1, QStringLiteral("<&>\"'") + QChar(0x0001) + QStringLiteral(" µm ")));
        QVERIFY(workbook.saveAs(file));
    }
    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    QCOMPARE(read.cellText(0, 1, 1), QStringLiteral("<&>\"' µm "));
    // cellText() gives only decoded text, so the raw part shows that the markup was escaped, the
    // control byte is gone and µ is stored as UTF-8.
    const QByteArray sheet = read.package().part(read.sheetPartName(0));
    QVERIFY(sheet.contains("&lt;&amp;&gt;"));
    QVERIFY(!sheet.contains('\x01'));
    QVERIFY(sheet.contains(QStringLiteral(" µm ").toUtf8()));
}

void ExcelWorkbookTest::pictureBelowTheContent_data()
{
    QTest::addColumn<bool>("onTemplate");
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("anchorRow"); // 0-based, the picture's top is that row's top
    // top is in points and follows from rows of 15 points. On an empty sheet the picture starts at
    // 300, which is 20 rows. Otherwise one free row is left below the content: rows 1 to 3 make 45
    // and one more gives 60; with row 2 at 30 points they make 15 + 30 + 15 = 60 and one more
    // gives 75. anchorRow counts from 0, so 4 is the fifth row in both cases.
    QTest::newRow("empty sheet") << false << QByteArray() << 300 << 20;
    QTest::newRow("rows 1-3 of default height") << true << QByteArray() << 60 << 4;
    QTest::newRow("row 2 of 30 points")
        << true << QByteArray("<row r=\"1\"><c r=\"A1\"/></row><row r=\"2\" ht=\"30\" customHeight=\"1\"><c r=\"A2\"/></row>"
                              "<row r=\"3\"><c r=\"A3\"/></row>")
        << 75 << 4;
}

void ExcelWorkbookTest::pictureBelowTheContent()
{
    QFETCH(bool, onTemplate);
    QFETCH(QByteArray, rows);
    QFETCH(int, top);
    QFETCH(int, anchorRow);
    const QString picture = writePng(QStringLiteral("picture.png"));
    QVERIFY(!picture.isEmpty());
    const QString file = path(QStringLiteral("picture.xlsx"));
    QByteArray sheetXml = TemplateWorkbook::sheetXml();
    if (!rows.isEmpty()) {
        // 11 is the length of the sheetData start tag, so start is the first byte after it and the
        // replacement covers just the rows. The merged cells and the comments' drawing stay.
        const int start = sheetXml.indexOf("<sheetData>") + 11;
        sheetXml.replace(start, sheetXml.indexOf("</sheetData>") - start, rows);
    }
    QVERIFY(TemplateWorkbook::write(file, sheetXml));
    {
        std::unique_ptr<ExcelWorkbook> workbook = onTemplate ? std::make_unique<ExcelWorkbook>(file, false)
                                                             : std::make_unique<ExcelWorkbook>(nullptr, true);
        QVERIFY(workbook->addPicture(picture));
        QVERIFY(workbook->saveAs(file));
    }
    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    const XlsxPackage &package = read.package();
    const QString sheet = text(package, read.sheetPartName(0));
    QVERIFY(sheet.contains(QLatin1String("<drawing xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" r:id=\"")));
    if (onTemplate) // the drawing comes before the comments' drawing, as the sheet's order asks
        QVERIFY(sheet.indexOf(QLatin1String("<drawing ")) < sheet.indexOf(QLatin1String("<legacyDrawing")));

    const QString drawing = text(package, QStringLiteral("xl/drawings/drawing1.xml"));
    QVERIFY(drawing.contains(QLatin1String("<xdr:twoCellAnchor")));
    // The anchor holds xdr:row and xdr:col once for each corner. section() first drops the text up
    // to the start tag, then keeps what stands before the end tag, so numberIn() sees one corner
    // only.
    const QString from = drawing.section(QLatin1String("<xdr:from>"), 1).section(QLatin1String("</xdr:from>"), 0, 0);
    const QString to = drawing.section(QLatin1String("<xdr:to>"), 1).section(QLatin1String("</xdr:to>"), 0, 0);
    QCOMPARE(numberIn(from, QStringLiteral("xdr:col")), 0);
    QCOMPARE(numberIn(from, QStringLiteral("xdr:colOff")), 0);
    // Drawings measure in EMU, 12700 to a point: a top of 75 points becomes 952500 and the height
    // of 720 points becomes 9144000.
    const qint64 emu = 12700;
    QCOMPARE(numberIn(from, QStringLiteral("xdr:row")), anchorRow);
    QCOMPARE(numberIn(from, QStringLiteral("xdr:rowOff")), 0);
    // 720 points of 15-point rows below it.
    QCOMPARE(numberIn(to, QStringLiteral("xdr:row")), anchorRow + 48);
    QCOMPARE(numberIn(to, QStringLiteral("xdr:rowOff")), 0);
    QVERIFY(drawing.contains(QStringLiteral("<a:off x=\"0\" y=\"%1\"/>").arg(top * emu)));
    QVERIFY(drawing.contains(QStringLiteral("<a:ext cx=\"%1\" cy=\"%2\"/>").arg(1280 * emu).arg(720 * emu)));

    const QString relations = text(package, QStringLiteral("xl/drawings/_rels/drawing1.xml.rels"));
    QVERIFY(relations.contains(QLatin1String("Target=\"../media/image1.png\"")));
    QCOMPARE(package.part(QStringLiteral("xl/media/image1.png")), ZipFixtures::readFile(picture));
    // The template has no content type for png, so adding the picture must add one too; a package
    // needs a type for each of its parts.
    QVERIFY(text(package, QStringLiteral("[Content_Types].xml")).contains(QLatin1String("<Default Extension=\"png\" ContentType=\"image/png\"/>")));
}

void ExcelWorkbookTest::pictureFailures()
{
    const QString notAPicture = path(QStringLiteral("notes.png"));
    QVERIFY(ZipFixtures::writeFile(notAPicture, "just some text"));
    const QString file = path(QStringLiteral("template.xlsx"));
    QVERIFY(TemplateWorkbook::write(file));
    {
        ExcelWorkbook workbook(file, false);
        QVERIFY(!workbook.addPicture(path(QStringLiteral("missing.png"))));
        QVERIFY(!workbook.addPicture(notAPicture));
        QVERIFY(workbook.save());
    }
    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    // A refused picture may leave no drawing, media or relations part behind.
    QCOMPARE(read.package().partNames(), TemplateWorkbook::package().partNames());
}

void ExcelWorkbookTest::failedSaveAsKeepsTheOldFile()
{
    const QString target = path(QStringLiteral("run.xlsx"));
    QVERIFY(ZipFixtures::writeFile(target, "the user's old workbook"));
    ExcelWorkbook workbook(nullptr, true);
    QVERIFY(workbook.setCell(1, 1, QStringLiteral("Tool")));

    // A target in a missing folder fails, and the folder is not created for it.
    QVERIFY(!workbook.saveAs(path(QStringLiteral("missing/run.xlsx"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("missing"))));

    // A limit of 64 is far less than a workbook needs, so this save fails. It is lifted again at
    // once, because the last saveAs() has to succeed.
    SafeFileWriter::setWriteLimitForTesting(64);
    QVERIFY(!workbook.saveAs(target));
    SafeFileWriter::setWriteLimitForTesting(-1);
    QCOMPARE(ZipFixtures::readFile(target), QByteArray("the user's old workbook"));
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("run.xlsx")});

    // Two failures must not use up the workbook: the same object still holds its cell and can now
    // replace the old file.
    QVERIFY(workbook.saveAs(target));
    XlsxWorkbook read;
    QCOMPARE(read.load(target), XlsxWorkbook::LoadResult::Loaded);
    QCOMPARE(read.cellText(0, 1, 1), QStringLiteral("Tool"));
}

void ExcelWorkbookTest::handOverWritesTheUsersFile_data()
{
    QTest::addColumn<bool>("fromTemplate");
    QTest::newRow("new workbook") << false;
    QTest::newRow("opened workbook") << true;
}

void ExcelWorkbookTest::handOverWritesTheUsersFile()
{
    QFETCH(bool, fromTemplate);
    const QString file = path(QStringLiteral("template.xlsx"));
    QVERIFY(TemplateWorkbook::write(file));
    QString handed;
    {
        // The form with parent and path adds a sheet to the opened file even with false at the
        // end, while the path form with false writes into the first sheet, as the template test
        // shows. That is why the text is looked for in Sheet2 below.
        std::unique_ptr<ExcelWorkbook> workbook = fromTemplate
                                                      ? std::make_unique<ExcelWorkbook>(nullptr, file, false)
                                                      : std::make_unique<ExcelWorkbook>(nullptr, false);
        QVERIFY(workbook->setCell(1, 1, QStringLiteral("for the user")));
        workbook->close();
        QCOMPARE(opener.opened.size(), 1);
        handed = workbook->handedOverFile();
        workbook->close(); // a second close does nothing, nor does the destructor
    }
    // Exactly one entry, checked after the second close() and the destructor, shows that neither
    // opened the file again.
    QCOMPARE(opener.opened, QStringList{handed});
    // The opened workbook is saved into its own file; a new one into the documents folder,
    // where it stays after the program ends.
    if (fromTemplate)
        QCOMPARE(handed, file);
    else
        QVERIFY2(handed.startsWith(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                   + QStringLiteral("/Book ")),
                 qPrintable(handed));
    XlsxWorkbook read;
    QCOMPARE(read.load(handed), XlsxWorkbook::LoadResult::Loaded);
    // Both forms write into their sheet: the added one, or the new workbook's only one.
    const int written = fromTemplate ? read.sheetCount() - 1 : 0;
    QCOMPARE(read.sheetName(written), fromTemplate ? QStringLiteral("Sheet2") : QStringLiteral("Sheet1"));
    QCOMPARE(read.cellText(written, 1, 1), QStringLiteral("for the user"));
    // This file lies outside the temporary folder, so the test has to remove it itself.
    if (!fromTemplate)
        QVERIFY(QFile::remove(handed));
}

void ExcelWorkbookTest::closingSavesChangesOfAnOpenedFile()
{
    const QString file = path(QStringLiteral("template.xlsx"));
    QVERIFY(TemplateWorkbook::write(file));
    {
        ExcelWorkbook workbook(file, false);
        // No save() follows: the change has to reach the file through the destructor at the end of
        // the block. That is no hand-over, so the opener list must stay empty.
        QVERIFY(workbook.setCell(5, 1, QStringLiteral("kept on close")));
    }
    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    QCOMPARE(read.cellText(0, 5, 1), QStringLiteral("kept on close"));
    QVERIFY(opener.opened.isEmpty());
}

void ExcelWorkbookTest::pictureWorkbookForReaders()
{
    const QString picture = writePng(QStringLiteral("picture.png"));
    const QString file = path(QStringLiteral("template.xlsx"));
    QVERIFY(TemplateWorkbook::write(file));
    {
        ExcelWorkbook workbook(file, true);
        QVERIFY(workbook.addPicture(picture));
        QVERIFY(workbook.save());
    }
    XlsxWorkbook read;
    QCOMPARE(read.load(file), XlsxWorkbook::LoadResult::Loaded);
    QCOMPARE(read.sheetCount(), 2);
    // The added sheet comes after the existing one and is called Sheet2 although the first is
    // named Scans, so the number does not depend on a Sheet1 being there.
    QCOMPARE(read.sheetName(0), QStringLiteral("Scans"));
    QCOMPARE(read.sheetName(1), QStringLiteral("Sheet2"));

    const QString kept = TestSupport::outputFolder() + QStringLiteral("/workbook_picture.xlsx");
    QFile::remove(kept);
    QVERIFY(QFile::copy(file, kept));
}

QTEST_MAIN(ExcelWorkbookTest)
#include "tst_excelworkbook.moc"
