#!/usr/bin/env python3
"""Writes a small styled workbook with two sheets, the way a spreadsheet program leaves
one: shared strings, a bold font and a fill in styles.xml, column widths, a merged cell.
Written with Python's zipfile, so the tests read a workbook that our layer did not make.

    make_styled_xlsx.py <output.xlsx>
"""

import sys
import zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELS = "http://schemas.openxmlformats.org/package/2006/relationships"
DOC_RELS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
DECLARATION = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'

CONTENT_TYPES = DECLARATION + (
    '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
    '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
    '<Default Extension="xml" ContentType="application/xml"/>'
    '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
    '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
    '<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
    '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
    '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
    '</Types>')

ROOT_RELS = DECLARATION + (
    '<Relationships xmlns="%s">'
    '<Relationship Id="rId1" Type="%s/officeDocument" Target="xl/workbook.xml"/>'
    '</Relationships>' % (RELS, DOC_RELS))

WORKBOOK = DECLARATION + (
    '<workbook xmlns="%s" xmlns:r="%s">'
    '<sheets><sheet name="Patients" sheetId="1" r:id="rId1"/><sheet name="Notes" sheetId="2" r:id="rId2"/></sheets>'
    '</workbook>' % (MAIN, DOC_RELS))

WORKBOOK_RELS = DECLARATION + (
    '<Relationships xmlns="%s">'
    '<Relationship Id="rId1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/>'
    '<Relationship Id="rId2" Type="%s/worksheet" Target="worksheets/sheet2.xml"/>'
    '<Relationship Id="rId3" Type="%s/styles" Target="styles.xml"/>'
    '<Relationship Id="rId4" Type="%s/sharedStrings" Target="sharedStrings.xml"/>'
    '</Relationships>' % (RELS, DOC_RELS, DOC_RELS, DOC_RELS, DOC_RELS))

STYLES = DECLARATION + (
    '<styleSheet xmlns="%s">'
    '<fonts count="2"><font><sz val="11"/><name val="Calibri"/></font>'
    '<font><b/><sz val="14"/><color rgb="FF1F4E79"/><name val="Calibri"/></font></fonts>'
    '<fills count="3"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>'
    '<fill><patternFill patternType="solid"><fgColor rgb="FFDDEBF7"/></patternFill></fill></fills>'
    '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
    '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
    '<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
    '<xf numFmtId="0" fontId="1" fillId="2" borderId="0" xfId="0" applyFont="1" applyFill="1"/></cellXfs>'
    '<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>'
    '</styleSheet>' % MAIN)

SHARED_STRINGS = DECLARATION + (
    '<sst xmlns="%s" count="4" uniqueCount="4">'
    '<si><t>Patient list</t></si><si><t>Clinic</t></si><si><t>Follow-up in spring</t></si><si><t>Notes</t></si>'
    '</sst>' % MAIN)

SHEET1 = DECLARATION + (
    '<worksheet xmlns="%s"><cols><col min="1" max="1" width="28" customWidth="1"/></cols>'
    '<sheetData><row r="1"><c r="A1" s="1" t="s"><v>0</v></c></row>'
    '<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2"><v>42</v></c></row></sheetData>'
    '<mergeCells count="1"><mergeCell ref="A1:C1"/></mergeCells>'
    '</worksheet>' % MAIN)

SHEET2 = DECLARATION + (
    '<worksheet xmlns="%s"><sheetData><row r="1"><c r="A1" s="1" t="s"><v>3</v></c></row>'
    '<row r="3"><c r="A3" t="s"><v>2</v></c></row></sheetData></worksheet>' % MAIN)


def main(arguments):
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    with zipfile.ZipFile(arguments[0], "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in (("[Content_Types].xml", CONTENT_TYPES), ("_rels/.rels", ROOT_RELS),
                           ("xl/workbook.xml", WORKBOOK), ("xl/_rels/workbook.xml.rels", WORKBOOK_RELS),
                           ("xl/styles.xml", STYLES), ("xl/sharedStrings.xml", SHARED_STRINGS),
                           ("xl/worksheets/sheet1.xml", SHEET1), ("xl/worksheets/sheet2.xml", SHEET2)):
            archive.writestr(name, text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
