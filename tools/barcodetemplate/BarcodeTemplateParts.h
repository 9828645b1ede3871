/*
 * Builds a complete xlsx package in memory from string literals, with one function for each XML
 * part and package() storing them under their archive paths. Nothing here touches the disk; the
 * caller saves the result. The parts refer to one another by path, relationship id and zero-based
 * index, so a change in one often needs a matching change in another: the sheet's s values index
 * the cell formats in styles(), its text cells index sharedStrings(), and the workbook's r:id is
 * resolved by workbookRelations().
 */
#pragma once

#include "Platform/Xlsx/XlsxPackage.h"

#include <QByteArray>
#include <QString>

// The parts of the embedded barcode workbook template, written by hand: one sheet "Barcode"
// with A1 for the date line, A2 merged across A2:C2 for the ID line, the headings
// "Task", "Date and time" and "Notes" in row 3 and six empty bordered rows below.
namespace BarcodeTemplateParts {

// XML allows nothing before the declaration, so the parts begin with it. Returning a QByteArray
// also makes the + in the callers a byte array concatenation, which two plain literals could not
// do.
inline QByteArray declaration()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
}

// The defaults go by file extension; the overrides give the four spreadsheet parts their specific
// types, which plain application/xml would not tell. Part names start with a slash here but have
// none in package(). A new part under xl/ with its own type needs an override as well as a
// setPart() call.
inline QByteArray contentTypes()
{
    return declaration()
           + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
             "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
             "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
             "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
             "</Types>";
}

// The entry point of the package: a reader starts here to find the workbook. The target is
// relative to the package root, hence "xl/workbook.xml".
inline QByteArray packageRelations()
{
    return declaration()
           + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
             "</Relationships>";
}

// The sheet entry holds no path. Its r:id "rId1" is looked up in workbookRelations(), which leads
// to the sheet's file, so the two ids must stay equal.
inline QByteArray workbook()
{
    return declaration()
           + "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<bookViews><workbookView xWindow=\"0\" yWindow=\"0\" windowWidth=\"20000\" windowHeight=\"12000\"/></bookViews>"
             "<sheets><sheet name=\"Barcode\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
             "</workbook>";
}

// Targets are relative to the folder of the workbook part, so "worksheets/sheet1.xml" means
// xl/worksheets/sheet1.xml. The ids need to be unique within this part alone, which is why rId1
// can also occur in packageRelations().
inline QByteArray workbookRelations()
{
    return declaration()
           + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
             "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
             "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
             "</Relationships>";
}

// Styles: 0 plain, 1 the ID line (bold 14 pt), 2 a bold bordered heading, 3 a bordered cell.
inline QByteArray styles()
{
    // The ids count from 0 in the order of the lists. Cell format 2, the heading, takes font 2
    // (bold 11 pt), fill 2 (solid colour) and border 1 (thin lines). Excel reserves fills 0 and 1
    // for "none" and "gray125", so the first fill of one's own is number 2. Insert new entries at
    // the end and raise the count attribute, or existing ids shift to other formats.
    return declaration()
           + "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
             "<fonts count=\"3\">"
             "<font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
             "<font><b/><sz val=\"14\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
             "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font>"
             "</fonts>"
             "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill>"
             "<fill><patternFill patternType=\"gray125\"/></fill>"
             "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFD9E1F2\"/><bgColor indexed=\"64\"/></patternFill></fill>"
             "</fills>"
             "<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
             "<border><left style=\"thin\"><color auto=\"1\"/></left><right style=\"thin\"><color auto=\"1\"/></right>"
             "<top style=\"thin\"><color auto=\"1\"/></top><bottom style=\"thin\"><color auto=\"1\"/></bottom><diagonal/></border>"
             "</borders>"
             "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
             "<cellXfs count=\"4\">"
             "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
             "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>"
             "<xf numFmtId=\"0\" fontId=\"2\" fillId=\"2\" borderId=\"1\" xfId=\"0\" applyFont=\"1\" applyFill=\"1\" applyBorder=\"1\"/>"
             "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"1\" xfId=\"0\" applyBorder=\"1\"/>"
             "</cellXfs>"
             "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
             "</styleSheet>";
}

// The order matters: the heading cells in sheet() refer to these texts by position, 0 for "Task",
// 1 for "Date and time" and 2 for "Notes". Both counts are 3 because each text is used once.
inline QByteArray sharedStrings()
{
    return declaration()
           + "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"3\" uniqueCount=\"3\">"
             "<si><t>Task</t></si><si><t>Date and time</t></si><si><t>Notes</t></si></sst>";
}

// The cells have a style but no value, since a cell must exist in the XML to carry its border. Row
// 4 yields A4, B4 and C4, each with format 3.
inline QByteArray emptyBorderedRow(int row)
{
    const QByteArray r = QByteArray::number(row);
    return "<row r=\"" + r + "\" spans=\"1:3\"><c r=\"A" + r + "\" s=\"3\"/><c r=\"B" + r
           + "\" s=\"3\"/><c r=\"C" + r + "\" s=\"3\"/></row>";
}

inline QByteArray sheet()
{
    // In row 3, t="s" makes the number in v an index into the shared strings instead of a value to
    // show. B2 and C2 are written although the merge hides them, so the whole merged range has the
    // ID line's format. The height of 20 points on row 2 goes with customHeight, which marks it as
    // set by hand.
    QByteArray rows = "<row r=\"1\" spans=\"1:3\"><c r=\"A1\" s=\"0\"/></row>"
                      "<row r=\"2\" spans=\"1:3\" ht=\"20\" customHeight=\"1\"><c r=\"A2\" s=\"1\"/><c r=\"B2\" s=\"1\"/>"
                      "<c r=\"C2\" s=\"1\"/></row>"
                      "<row r=\"3\" spans=\"1:3\"><c r=\"A3\" s=\"2\" t=\"s\"><v>0</v></c>"
                      "<c r=\"B3\" s=\"2\" t=\"s\"><v>1</v></c><c r=\"C3\" s=\"2\" t=\"s\"><v>2</v></c></row>";
    // Rows 4 to 9 give the six empty rows. The dimension A1:C9 below ends at the same row, so both
    // change together.
    for (int row = 4; row <= 9; ++row)
        rows += emptyBorderedRow(row);
    // The schema fixes the order of the worksheet's children: cols comes before sheetData, and
    // mergeCells and pageMargins come after it. Excel may report a file with another order as
    // damaged.
    return declaration()
           + "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<dimension ref=\"A1:C9\"/>"
             "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
             "<sheetFormatPr defaultRowHeight=\"15\"/>"
             "<cols><col min=\"1\" max=\"1\" width=\"30\" customWidth=\"1\"/>"
             "<col min=\"2\" max=\"2\" width=\"26\" customWidth=\"1\"/>"
             "<col min=\"3\" max=\"3\" width=\"40\" customWidth=\"1\"/></cols>"
             "<sheetData>" + rows + "</sheetData>"
             "<mergeCells count=\"1\"><mergeCell ref=\"A2:C2\"/></mergeCells>"
             "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
             "</worksheet>";
}

// The names are the paths inside the archive and must match the overrides and relationship targets
// above; a renamed part would no longer be found through them.
inline XlsxPackage package()
{
    XlsxPackage package;
    package.setPart(QStringLiteral("[Content_Types].xml"), contentTypes());
    package.setPart(QStringLiteral("_rels/.rels"), packageRelations());
    package.setPart(QStringLiteral("xl/workbook.xml"), workbook());
    package.setPart(QStringLiteral("xl/_rels/workbook.xml.rels"), workbookRelations());
    package.setPart(QStringLiteral("xl/styles.xml"), styles());
    package.setPart(QStringLiteral("xl/sharedStrings.xml"), sharedStrings());
    package.setPart(QStringLiteral("xl/worksheets/sheet1.xml"), sheet());
    return package;
}

} // namespace BarcodeTemplateParts
