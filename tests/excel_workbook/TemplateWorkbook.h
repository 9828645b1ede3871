/*
 * Builds a small but complete .xlsx in memory and, on request, saves it to disk. Control runs one
 * way: write() calls package(), which lays out the fixed parts and puts in the worksheet text from
 * sheetXml() or from the caller. The parts depend on each other through relationship ids, style
 * numbers and shared string indices, so an edit to one can need a matching edit in another. The
 * tests compare saved workbooks with a fresh package() and search for exact pieces of its text, so
 * spacing and attribute order matter as well.
 */
#pragma once

#include "Platform/Xlsx/XlsxPackage.h"

#include <QByteArray>
#include <QString>

// A workbook as a spreadsheet program writes it for a barcode template: A1 for the date,
// A2:C2 merged with a style of its own, the headings Task / Date and time / Notes in
// row 3 as shared strings, a column width, and a comment on C3 (comments part and its
// VML drawing). Written part by part here, so the test knows every byte of it.
namespace TemplateWorkbook {

// Returned as a plain pointer to a literal, so callers wrap it in a QByteArray before they add
// text: two char pointers cannot be added. It must be the very first bytes of a part, because XML
// allows nothing, not even a space, before the declaration.
inline const char *declaration()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
}

// Puts doctype between the XML declaration and the root element, where XML expects it. The empty
// default adds no bytes, so sheetXml() gives the same text on each call and a test can compare a
// saved sheet with it byte for byte. A caller that passes a DOCTYPE gets a sheet that differs in
// that alone; the text goes in unescaped and unchecked.
inline QByteArray sheetXml(const QByteArray &doctype = QByteArray())
{
    // The numbers here point into other parts. A cell of type s holds an index into
    // xl/sharedStrings.xml: A3 has 0 for Task, B3 has 1 for Date and time, C3 has 2 for Notes.
    // Style 1 picks the second xf of cellXfs in xl/styles.xml, whose fontId 1 is the bold 14-point
    // font; style 0 is the plain one. rId2 is looked up in the sheet's own .rels part and leads to
    // the VML drawing. The elements after sheetData stand in the order the schema fixes, so a new
    // one must go in its proper place.
    return QByteArray(declaration()) + doctype
           + "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
             "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" mc:Ignorable=\"x14ac\" "
             "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\">"
             "<dimension ref=\"A1:C3\"/>"
             "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
             "<sheetFormatPr defaultRowHeight=\"15\" x14ac:dyDescent=\"0.25\"/>"
             "<cols><col min=\"2\" max=\"2\" width=\"24.7109375\" customWidth=\"1\"/></cols>"
             "<sheetData>"
             "<row r=\"1\" spans=\"1:3\"><c r=\"A1\" s=\"0\"/></row>"
             "<row r=\"2\" spans=\"1:3\"><c r=\"A2\" s=\"1\"/><c r=\"B2\" s=\"1\"/><c r=\"C2\" s=\"1\"/></row>"
             "<row r=\"3\" spans=\"1:3\"><c r=\"A3\" t=\"s\"><v>0</v></c><c r=\"B3\" t=\"s\"><v>1</v></c>"
             "<c r=\"C3\" t=\"s\"><v>2</v></c></row>"
             "</sheetData>"
             "<mergeCells count=\"1\"><mergeCell ref=\"A2:C2\"/></mergeCells>"
             "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
             "<legacyDrawing r:id=\"rId2\"/>"
             "</worksheet>";
}

// The parts by name; sheet replaces the worksheet part (a fault fixture).
inline XlsxPackage package(const QByteArray &sheet = sheetXml())
{
    // The links between the parts must agree. [Content_Types].xml lists parts with a leading
    // slash, while setPart() gets them without one. A relationship target is relative to the
    // folder of the part that owns it, so ../comments1.xml in the sheet's relations means
    // xl/comments1.xml. Ids count only within their own .rels part: rId1 is the workbook in
    // _rels/.rels, the sheet in the workbook's relations and the comments in the sheet's.
    XlsxPackage package;
    package.setPart(QStringLiteral("[Content_Types].xml"),
                    QByteArray(declaration())
                        + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                          "<Default Extension=\"vml\" ContentType=\"application/vnd.openxmlformats-officedocument.vmlDrawing\"/>"
                          "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                          "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                          "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
                          "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
                          "<Override PartName=\"/xl/comments1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.comments+xml\"/>"
                          "</Types>");
    package.setPart(QStringLiteral("_rels/.rels"),
                    QByteArray(declaration())
                        + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                          "</Relationships>");
    package.setPart(QStringLiteral("xl/workbook.xml"),
                    QByteArray(declaration())
                        + "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                          "<bookViews><workbookView xWindow=\"0\" yWindow=\"0\" windowWidth=\"28800\" windowHeight=\"12300\"/></bookViews>"
                          "<sheets><sheet name=\"Scans\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
                          "</workbook>");
    package.setPart(QStringLiteral("xl/_rels/workbook.xml.rels"),
                    QByteArray(declaration())
                        + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                          "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
                          "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                          "</Relationships>");
    package.setPart(QStringLiteral("xl/styles.xml"),
                    QByteArray(declaration())
                        + "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                          "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
                          "<font><b/><sz val=\"14\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
                          "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
                          "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
                          "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
                          "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
                          "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/></cellXfs>"
                          "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
                          "</styleSheet>");
    package.setPart(QStringLiteral("xl/sharedStrings.xml"),
                    QByteArray(declaration())
                        + "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"3\" uniqueCount=\"3\">"
                          "<si><t>Task</t></si><si><t>Date and time</t></si><si><t>Notes</t></si></sst>");
    package.setPart(QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
    package.setPart(QStringLiteral("xl/worksheets/_rels/sheet1.xml.rels"),
                    QByteArray(declaration())
                        + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments\" Target=\"../comments1.xml\"/>"
                          "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/vmlDrawing\" Target=\"../drawings/vmlDrawing1.vml\"/>"
                          "</Relationships>");
    package.setPart(QStringLiteral("xl/comments1.xml"),
                    QByteArray(declaration())
                        + "<comments xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                          "<authors><author>Lab</author></authors><commentList>"
                          "<comment ref=\"C3\" authorId=\"0\"><text><r><t>Free text of the operator</t></r></text></comment>"
                          "</commentList></comments>");
    package.setPart(QStringLiteral("xl/drawings/vmlDrawing1.vml"),
                    QByteArray("<xml xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                               "xmlns:x=\"urn:schemas-microsoft-com:office:excel\">"
                               "<o:shapelayout v:ext=\"edit\"><o:idmap v:ext=\"edit\" data=\"1\"/></o:shapelayout>"
                               "<v:shapetype id=\"_x0000_t202\" coordsize=\"21600,21600\" o:spt=\"202\" path=\"m,l,21600r21600,l21600,xe\">"
                               "<v:stroke joinstyle=\"miter\"/><v:path gradientshapeok=\"t\" o:connecttype=\"rect\"/></v:shapetype>"
                               "<v:shape id=\"_x0000_s1025\" type=\"#_x0000_t202\" style=\"position:absolute;margin-left:200pt;"
                               "margin-top:20pt;width:108pt;height:59.25pt;z-index:1;visibility:hidden\" fillcolor=\"#ffffe1\" o:insetmode=\"auto\">"
                               "<v:fill color2=\"#ffffe1\"/><v:shadow on=\"t\" color=\"black\" obscured=\"t\"/><v:path o:connecttype=\"none\"/>"
                               "<v:textbox style=\"mso-direction-alt:auto\"><div style=\"text-align:left\"></div></v:textbox>"
                               "<x:ClientData ObjectType=\"Note\"><x:MoveWithCells/><x:SizeWithCells/>"
                               "<x:Anchor>3, 15, 1, 10, 5, 15, 5, 4</x:Anchor><x:AutoFill>False</x:AutoFill>"
                               "<x:Row>2</x:Row><x:Column>2</x:Column></x:ClientData></v:shape></xml>"));
    // Returned by value, so a test can replace or leave out parts of its own copy, as
    // openFailures_data() does, and the next call still starts from the full template. Row 2 and
    // column 2 in the drawing above count from 0 and mean C3, the cell that the comments part
    // names.
    return package;
}

// Passes on the result of save(), which the tests check before they open the file. The sheet bytes
// are not looked at here, so a test can hand in a changed worksheet, such as one with a row of 30
// points, while the other parts stay as they are.
inline bool write(const QString &fileName, const QByteArray &sheet = sheetXml())
{
    return package(sheet).save(fileName);
}

} // namespace TemplateWorkbook
