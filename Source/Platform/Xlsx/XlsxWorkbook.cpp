/*
 * Builds or loads an xlsx archive, changes its cells, sheets and pictures, and writes it back with
 * the other parts' bytes carried over. The parts are the base state: readStructure derives the
 * sheets list, relations and content types from them. Cell edits go to the XlsxSheet model that
 * openSheet or addSheet puts in a sheet's entry, so a sheet must be open before it is edited.
 * Changes to the other XML parts queue up as writers through appendTo. buildArchive merges the
 * queue and the modified sheets into a copy of the parts, and save makes that copy the new base
 * once it is on disk.
 */
#include "Platform/Xlsx/XlsxWorkbook.h"

#include <QDate>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Prefix of the office relation types; the kind is added behind it, as in relationBase +
// "drawing".
const QString relationBase = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
const QString contentTypesPart = QStringLiteral("[Content_Types].xml");
const QString worksheetType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
const QString drawingType = QStringLiteral("application/vnd.openxmlformats-officedocument.drawing+xml");
const QString relationsType = QStringLiteral("application/vnd.openxmlformats-package.relationships+xml");

// The builders below wrap this in a QByteArray first, because two plain character pointers cannot
// be joined with +.
const char *const xmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Holds no relation yet, but the Relationships element must be there, since addRelation names it
// as the parent of its insertions.
QByteArray emptyRelations()
{
    return QByteArray(xmlDeclaration)
           + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "</Relationships>";
}

// The text goes through XlsxSheet::parse like a sheet read from a file, so it must stay a
// well-formed worksheet.
QByteArray emptySheet()
{
    return QByteArray(xmlDeclaration)
           + "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<sheetData/>"
             "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
             "</worksheet>";
}

// The root wsDr is the parent that addPicture inserts its anchors into, so its name must match the
// one given there.
QByteArray emptyDrawing()
{
    return QByteArray(xmlDeclaration)
           + "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
             "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"></xdr:wsDr>";
}

// Goes by the extension alone, in upper or lower case. load uses it to pick the parts it searches
// for a document type, so pictures and other binary parts are skipped.
bool isXmlPart(const QString &name)
{
    return name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)
           || name.endsWith(QLatin1String(".rels"), Qt::CaseInsensitive)
           || name.endsWith(QLatin1String(".vml"), Qt::CaseInsensitive);
}

// The picture formats a workbook takes, by what the file's bytes are.
bool pictureKind(const QByteArray &bytes, QString *extension, QString *contentType)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is told from the content, not the file name: a JPEG named "photo.png" is stored
    // as jpeg. Bytes that no installed Qt image plugin recognizes give an empty format, which is
    // not in the table below.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    // Both spellings of JPEG lead to one extension, so a single content type default covers them.
    // The outputs are set only for a format found here.
    static const QHash<QByteArray, QPair<QString, QString>> kinds = {
        {"png", {QStringLiteral("png"), QStringLiteral("image/png")}},
        {"jpeg", {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")}},
        {"jpg", {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")}},
        {"gif", {QStringLiteral("gif"), QStringLiteral("image/gif")}},
        {"bmp", {QStringLiteral("bmp"), QStringLiteral("image/bmp")}},
        {"tiff", {QStringLiteral("tiff"), QStringLiteral("image/tiff")}},
    };
    const auto found = kinds.constFind(format);
    if (found == kinds.constEnd())
        return false;
    *extension = found->first;
    *contentType = found->second;
    return true;
}

// Writes one corner of an anchor. Column and row count from 0, unlike the 1-based cells of
// setCell, and the offsets are EMU into that column or row. The schema fixes the order col,
// colOff, row, rowOff.
void writeMarker(QXmlStreamWriter &writer, const QString &prefix, const QString &name, int column,
                 qint64 columnOffset, int row, qint64 rowOffset)
{
    writer.writeStartElement(prefix + name);
    writer.writeTextElement(prefix + QStringLiteral("col"), QString::number(column));
    writer.writeTextElement(prefix + QStringLiteral("colOff"), QString::number(columnOffset));
    writer.writeTextElement(prefix + QStringLiteral("row"), QString::number(row));
    writer.writeTextElement(prefix + QStringLiteral("rowOff"), QString::number(rowOffset));
    writer.writeEndElement();
}

} // namespace

XlsxWorkbook::XlsxWorkbook() = default;
XlsxWorkbook::~XlsxWorkbook() = default;

// Returns false so that a bool method can set the text and leave in one statement. No method here
// clears the text on success, so it means something only right after a failed call.
bool XlsxWorkbook::fail(const QString &text)
{
    error = text;
    return false;
}

void XlsxWorkbook::createNew(const QString &sheetName)
{
    // There are no other names to collide with, but uniqueSheetName still replaces refused
    // characters and cuts the name to 31 characters.
    const QString name = sheetName.isEmpty() ? QStringLiteral("Sheet1") : uniqueSheetName({}, sheetName);
    parts = XlsxPackage();
    parts.setPart(contentTypesPart,
                  QByteArray(xmlDeclaration)
                      + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
                        "</Types>");
    parts.setPart(QStringLiteral("_rels/.rels"),
                  QByteArray(xmlDeclaration)
                      + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                        "</Relationships>");
    // The sheet name is user text inside an attribute, so it is escaped: "A&B" becomes "A&amp;B".
    // The id rId1 must match the worksheet relation in the part set next.
    parts.setPart(QStringLiteral("xl/workbook.xml"),
                  QByteArray(xmlDeclaration)
                      + "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                        "<sheets><sheet name=\""
                      + name.toHtmlEscaped().toUtf8() + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    parts.setPart(QStringLiteral("xl/_rels/workbook.xml.rels"),
                  QByteArray(xmlDeclaration)
                      + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
                        "</Relationships>");
    // The position of an xf in cellXfs is the style index a cell refers to. setNumber and setDate
    // compute these positions, so formats may be added at the end but not inserted or reordered.
    // For example, index 3 is the xf with numFmtId 2, the built-in format with two decimals.
    parts.setPart(QStringLiteral("xl/styles.xml"),
                  QByteArray(xmlDeclaration)
                      + "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                        "<numFmts count=\"9\"><numFmt numFmtId=\"164\" formatCode=\"0.0\"/>"
                        "<numFmt numFmtId=\"165\" formatCode=\"0.000\"/><numFmt numFmtId=\"166\" formatCode=\"0.0000\"/>"
                        "<numFmt numFmtId=\"167\" formatCode=\"0.00000\"/><numFmt numFmtId=\"168\" formatCode=\"0.000000\"/>"
                        "<numFmt numFmtId=\"169\" formatCode=\"dd\\-mm\\-yyyy\"/><numFmt numFmtId=\"170\" formatCode=\"d\\-m\\-yyyy\"/>"
                        "<numFmt numFmtId=\"171\" formatCode=\"dd\\-m\\-yyyy\"/><numFmt numFmtId=\"172\" formatCode=\"d\\-mm\\-yyyy\"/></numFmts>"
                        "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
                        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
                        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
                        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
                        // Formats 1 to 7: a number with 0 to 6 decimals.
                        "<cellXfs count=\"12\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
                        "<xf numFmtId=\"1\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
                        "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
                        "<xf numFmtId=\"2\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
                        "<xf numFmtId=\"165\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
                        "<xf numFmtId=\"166\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
                        "<xf numFmtId=\"167\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
                        "<xf numFmtId=\"168\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
                        // Formats 8 to 11: the dates of dateFormats, in that order.
                        "<xf numFmtId=\"169\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
                        "<xf numFmtId=\"170\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
                        "<xf numFmtId=\"171\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>"
                        "<xf numFmtId=\"172\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>"
                        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
                        "</styleSheet>");
    parts.setPart(QStringLiteral("xl/worksheets/sheet1.xml"), emptySheet());
    // The new parts are read back the same way as a loaded file, which fills the sheets list and
    // the content type sets. The first sheet is listed but not yet open, so openSheet must come
    // before the first setCell.
    readStructure();
    // Set after readStructure, which leaves this set and ownStyles alone. openSheet looks here to
    // decide whether column widths follow the text.
    createdSheetParts = {QStringLiteral("xl/worksheets/sheet1.xml")};
    ownStyles = true;
}

XlsxWorkbook::LoadResult XlsxWorkbook::load(const QString &fileName, const XlsxPackage::Limits &limits)
{
    // A loaded file brings its own column widths and cell formats, so the marks a previous
    // createNew may have left must go first.
    createdSheetParts.clear();
    ownStyles = false;
    if (!parts.load(fileName, limits)) {
        error = parts.errorString();
        return LoadResult::NotReadable;
    }
    const QStringList names = parts.partNames();
    for (const QString &name : names) {
        // The check runs over the XML parts before readStructure reads the first of them, so no
        // entity declared in a document type is ever expanded by the readers below.
        if (isXmlPart(name) && XlsxXml::hasDoctype(parts.part(name))) {
            // Dropping the parts keeps nothing of the refused archive around.
            parts = XlsxPackage();
            fail(QStringLiteral("Part \"%1\" declares a document type").arg(name));
            return LoadResult::NotReadable;
        }
    }
    return readStructure();
}

XlsxWorkbook::LoadResult XlsxWorkbook::readStructure()
{
    // All of this was derived from the previous parts and is keyed by part names that may occur
    // again in the new archive, so a leftover entry would answer for the wrong file. It must be
    // empty before relations() is called below.
    sheets.clear();
    relationCache.clear();
    pending.clear();
    shapeIds.clear();
    sharedStrings.clear();
    sharedStringsRead = false;
    if (!readContentTypes())
        return LoadResult::NotReadable;

    workbookPart.clear();
    // The empty part name stands for the archive itself, whose relations lie in _rels/.rels. The
    // workbook may have a name of its own there; the usual path is tried when no relation leads to
    // one or its target is refused.
    for (const Relation &relation : relations(QString())) {
        if (relation.type == relationBase + QLatin1String("officeDocument")) {
            workbookPart = resolveTarget(QString(), relation.target);
            break;
        }
    }
    if (workbookPart.isEmpty())
        workbookPart = QStringLiteral("xl/workbook.xml");
    if (!parts.contains(workbookPart)) {
        fail(QStringLiteral("The archive holds no workbook"));
        return LoadResult::NotReadable;
    }
    // A readable workbook without a sheets element gets its own result, apart from NotReadable. An
    // empty sheets element counts as a list and loads with no sheets.
    bool hasList = false;
    if (!readSheetList(&hasList))
        return LoadResult::NotReadable;
    if (!hasList) {
        fail(QStringLiteral("The workbook has no sheets list"));
        return LoadResult::NoSheetList;
    }
    return LoadResult::Loaded;
}

bool XlsxWorkbook::readContentTypes()
{
    contentDefaults.clear();
    contentOverrides.clear();
    if (!parts.contains(contentTypesPart))
        return fail(QStringLiteral("The archive has no content types"));
    QXmlStreamReader reader(parts.part(contentTypesPart));
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // Only the names are remembered, to tell later whether an entry exists. Extensions are
        // lowered so that "PNG" and "png" count as one; part names keep their leading slash, the
        // form addContentOverride looks up.
        if (reader.name() == QLatin1String("Default"))
            contentDefaults.insert(reader.attributes().value(QLatin1String("Extension")).toString().toLower());
        else if (reader.name() == QLatin1String("Override"))
            contentOverrides.insert(reader.attributes().value(QLatin1String("PartName")).toString());
    }
    if (reader.hasError())
        return fail(QStringLiteral("The content types are not readable: ") + reader.errorString());
    return true;
}

bool XlsxWorkbook::readSheetList(bool *hasList)
{
    // The sheets list names only relation ids, so the ids are first mapped to the part names they
    // lead to.
    QHash<QString, QString> targets;
    for (const Relation &relation : relations(workbookPart))
        targets.insert(relation.id, resolveTarget(workbookPart, relation.target));

    QXmlStreamReader reader(parts.part(workbookPart));
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("workbook"))
        return fail(QStringLiteral("The workbook part is no workbook"));
    *hasList = false;
    // A sheet element counts only after the sheets element has started. The order of the file is
    // kept, so an index into sheets is the position of the tab.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("sheets")) {
            *hasList = true;
        } else if (reader.name() == QLatin1String("sheet") && *hasList) {
            const QXmlStreamAttributes attributes = reader.attributes();
            SheetEntry entry;
            entry.name = attributes.value(QLatin1String("name")).toString();
            entry.sheetId = attributes.value(QLatin1String("sheetId")).toInt();
            // The id is looked up by namespace, so any prefix will do. An unknown id or refused
            // target leaves the part empty; the sheet is still listed, which keeps the indexes
            // right, and openSheet reports it.
            entry.part = targets.value(attributes.value(XlsxXml::relationshipsNamespace, QLatin1String("id")).toString());
            sheets.push_back(std::move(entry));
        }
    }
    if (reader.hasError())
        return fail(QStringLiteral("The workbook part is not readable: ") + reader.errorString());
    return true;
}

QString XlsxWorkbook::sheetName(int index) const
{
    return index >= 0 && index < sheetCount() ? sheets[size_t(index)].name : QString();
}

// Empty for an index outside the list, and also for a listed sheet whose relation led to no part.
QString XlsxWorkbook::sheetPartName(int index) const
{
    return index >= 0 && index < sheetCount() ? sheets[size_t(index)].part : QString();
}

// Parses a sheet on first use only. A second call must return the model already there, because it
// holds the unsaved edits.
bool XlsxWorkbook::openSheet(int index)
{
    // Indexes count from 0, the message from 1: index 3 in a workbook of three sheets reports "no
    // sheet 4".
    if (index < 0 || index >= sheetCount())
        return fail(QStringLiteral("The workbook has no sheet %1").arg(index + 1));
    SheetEntry &entry = sheets[size_t(index)];
    if (entry.model)
        return true;
    if (entry.part.isEmpty() || !parts.contains(entry.part))
        return fail(QStringLiteral("The part of sheet \"%1\" is missing").arg(entry.name));
    // The model moves into the entry only after a successful parse, so a sheet that fails stays
    // closed and the editing methods go on refusing it.
    auto model = std::make_unique<XlsxSheet>();
    if (!model->parse(parts.part(entry.part)))
        return fail(QStringLiteral("Sheet \"%1\" is not readable").arg(entry.name));
    model->setFitsColumnWidths(createdSheetParts.contains(entry.part));
    entry.model = std::move(model);
    return true;
}

int XlsxWorkbook::addSheet(XlsxXml::Placement placement, const QString &wantedName)
{
    QSet<QString> names;
    int sheetId = 0;
    // Names are gathered in lower case because sheet names compare without case. The new id is one
    // above the highest in use, not the count: ids 1 and 5 give 6.
    for (const SheetEntry &entry : sheets) {
        names.insert(entry.name.toLower());
        sheetId = qMax(sheetId, entry.sheetId);
    }

    SheetEntry entry;
    entry.name = wantedName.isEmpty() ? numberedSheetName(names, sheetCount() + 1)
                                   : uniqueSheetName(names, wantedName);
    entry.sheetId = sheetId + 1;
    // New parts go beside the workbook: "xl/workbook.xml" gives "xl/worksheets/sheet2.xml" when
    // sheet1.xml is taken. For a workbook at the root, path() returns ".", which must not become
    // part of the name.
    const QString folder = QFileInfo(workbookPart).path();
    entry.part = freePartName((folder == QLatin1String(".") ? QString() : folder + QLatin1Char('/'))
                                  + QStringLiteral("worksheets/sheet"),
                              QStringLiteral(".xml"));
    // The part is stored at once, while the entries that refer to it wait in the queue. That makes
    // freePartName pass over this name on the next call.
    parts.setPart(entry.part, emptySheet());
    entry.model = std::make_unique<XlsxSheet>();
    entry.model->parse(parts.part(entry.part));
    entry.model->setFitsColumnWidths(true);
    createdSheetParts.insert(entry.part);

    const QString relationId = addRelation(workbookPart, relationBase + QLatin1String("worksheet"), entry.part);
    addContentOverride(entry.part, worksheetType);
    // The writer runs only when the archive is built, long after entry has been moved into the
    // list, so it captures copies.
    const QString name = entry.name;
    const QString id = QString::number(entry.sheetId);
    appendTo(workbookPart, QStringLiteral("sheets"), [name, id, relationId](QXmlStreamWriter &writer, const QString &prefix) {
        writer.writeStartElement(prefix + QStringLiteral("sheet"));
        // The prefix r is declared on the element itself, because the root of a loaded workbook
        // may bind the relationships namespace to another prefix or to none.
        writer.writeAttribute(QStringLiteral("xmlns:r"), XlsxXml::relationshipsNamespace);
        writer.writeAttribute(QStringLiteral("name"), name);
        writer.writeAttribute(QStringLiteral("sheetId"), id);
        writer.writeAttribute(QStringLiteral("r:id"), relationId);
        writer.writeEndElement();
    }, placement);
    // The list must mirror the order in which the sheets are written. Putting a sheet first moves
    // every other sheet up by one, so indexes a caller kept from before are out of date.
    if (placement == XlsxXml::Placement::First) {
        sheets.insert(sheets.begin(), std::move(entry));
        return 0;
    }
    sheets.push_back(std::move(entry));
    return sheetCount() - 1;
}

// The names must be in lower case, as the search text is. With "sheet1" and "sheet3" taken and 3
// as the start, the result is "Sheet4".
QString XlsxWorkbook::numberedSheetName(const QSet<QString> &lowerNames, int number)
{
    while (lowerNames.contains(QStringLiteral("sheet%1").arg(number)))
        ++number;
    return QStringLiteral("Sheet%1").arg(number);
}

QString XlsxWorkbook::uniqueSheetName(const QSet<QString> &lowerNames, const QString &wanted)
{
    // Spreadsheet programs refuse these characters and names beyond 31 characters;
    // names compare without case.
    constexpr int maxLength = 31;
    QString base = XlsxXml::withoutForbiddenCharacters(wanted).trimmed();
    // A name that was only blanks or forbidden characters is treated like no name and gets a
    // number.
    if (base.isEmpty())
        return numberedSheetName(lowerNames, lowerNames.size() + 1);
    // Each refused character is replaced by one other, so the length stays: "Q1/Q2" becomes
    // "Q1-Q2".
    for (QChar &c : base) {
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('-');
    }
    QString candidate = base.left(maxLength);
    // The suffix must fit into the 31 characters, so the base is cut again for each number. A
    // taken name of 31 characters keeps its first 27 and gets " (2)"; from " (10)" on only 26
    // remain. The cut starts from base each time, so suffixes do not pile up.
    for (int number = 2; lowerNames.contains(candidate.toLower()); ++number) {
        const QString suffix = QStringLiteral(" (%1)").arg(number);
        candidate = base.left(maxLength - suffix.size()) + suffix;
    }
    return candidate;
}

// The sheet index counts from 0, row and column from 1. The text stays in the sheet's model until
// the archive is built.
bool XlsxWorkbook::setCell(int sheet, int row, int column, const QString &text)
{
    if (sheet < 0 || sheet >= sheetCount() || !sheets[size_t(sheet)].model)
        return fail(QStringLiteral("The sheet is not open"));
    if (!sheets[size_t(sheet)].model->setCell(row, column, text))
        return fail(QStringLiteral("Cell (%1, %2) lies outside the sheet").arg(row).arg(column));
    return true;
}

bool XlsxWorkbook::setNumber(int sheet, int row, int column, double value, int decimals)
{
    if (sheet < 0 || sheet >= sheetCount() || !sheets[size_t(sheet)].model)
        return fail(QStringLiteral("The sheet is not open"));
    // Only the style sheet written by createNew is known to hold these formats; in a loaded
    // workbook the same index could mean anything. Two decimals give index 3 there. Other counts,
    // such as -1, give no style, and the number is still written.
    const QString style = ownStyles && decimals >= 0 && decimals <= 6 ? QString::number(decimals + 1) : QString();
    if (!sheets[size_t(sheet)].model->setNumber(row, column, value, style))
        return fail(QStringLiteral("Cell (%1, %2) lies outside the sheet or %3 is no number")
                        .arg(row)
                        .arg(column)
                        .arg(value));
    return true;
}

const QStringList XlsxWorkbook::dateFormats{QStringLiteral("dd-mm-yyyy"), QStringLiteral("d-m-yyyy"),
                                             QStringLiteral("dd-m-yyyy"), QStringLiteral("d-mm-yyyy")};

bool XlsxWorkbook::setDate(int sheet, int row, int column, const QDate &date, const QString &format)
{
    // Day numbers count from 1899-12-30; before March 1900 Excel's own count is a day off.
    static const QDate dayZero(1899, 12, 30);
    // The position in dateFormats is also the offset from cell format 8, so "d-m-yyyy" at position
    // 1 gives format 9. The list and the cellXfs of createNew must keep the same order.
    const int formatIndex = int(dateFormats.indexOf(format));
    // A date needs a date format to be shown as one, so it is refused where setNumber would write
    // a plain value. The caller can then fall back to text.
    if (!ownStyles || formatIndex < 0 || !date.isValid() || date < QDate(1900, 3, 1))
        return fail(QStringLiteral("Cell (%1, %2): no date cell in this workbook").arg(row).arg(column));
    if (sheet < 0 || sheet >= sheetCount() || !sheets[size_t(sheet)].model)
        return fail(QStringLiteral("The sheet is not open"));
    // The cell holds the number of days as a plain number and the format turns it into a date:
    // 1900-03-01, the earliest date accepted, is stored as 61.
    if (!sheets[size_t(sheet)].model->setNumber(row, column, double(dayZero.daysTo(date)), QString::number(8 + formatIndex)))
        return fail(QStringLiteral("Cell (%1, %2) lies outside the sheet").arg(row).arg(column));
    return true;
}

// Gives a distance in points, fit for the top of addPicture. With rows of the default 15 points
// and row 10 as the last used, its top is at 135 and the result is 165, the top of row 12, so one
// row stays blank. An empty or closed sheet gives 300.
double XlsxWorkbook::pictureTopBelowContent(int sheet) const
{
    if (sheet < 0 || sheet >= sheetCount() || !sheets[size_t(sheet)].model)
        return 300;
    const XlsxSheet &model = *sheets[size_t(sheet)].model;
    return model.lastUsedRow() > 0 ? model.rowTop(model.lastUsedRow()) + 30 : 300;
}

// Finds the sheet's drawing part or makes one. A worksheet refers to at most one drawing, so later
// pictures must join the existing part. The sheet must be open; addPicture checks that before it
// calls.
QString XlsxWorkbook::drawingPartFor(int sheet)
{
    SheetEntry &entry = sheets[size_t(sheet)];
    const QString existing = entry.model->drawingRelationId();
    if (!existing.isEmpty()) {
        // Relations added since the last save are found too, because addRelation puts them into
        // the cached list. An id without a matching relation falls through to a new part.
        for (const Relation &relation : relations(entry.part)) {
            if (relation.id == existing)
                return resolveTarget(entry.part, relation.target);
        }
    }
    const QString folder = QFileInfo(workbookPart).path();
    const QString drawing = freePartName((folder == QLatin1String(".") ? QString() : folder + QLatin1Char('/'))
                                             + QStringLiteral("drawings/drawing"),
                                         QStringLiteral(".xml"));
    parts.setPart(drawing, emptyDrawing());
    addContentOverride(drawing, drawingType);
    // Two links are needed: the relation from the sheet part to the drawing, and its id in the
    // sheet's own XML, which the model writes.
    entry.model->setDrawingRelationId(addRelation(entry.part, relationBase + QLatin1String("drawing"), drawing));
    return drawing;
}

// Places a picture at the left edge of the sheet; top, width and height are in points. The checks
// of sheet and file come before the first change, so a refused picture leaves no parts or
// relations behind.
bool XlsxWorkbook::addPicture(int sheet, const QString &imagePath, double top, double width, double height)
{
    if (sheet < 0 || sheet >= sheetCount() || !sheets[size_t(sheet)].model)
        return fail(QStringLiteral("The sheet is not open"));
    QFile file(imagePath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Cannot read \"%1\": %2").arg(imagePath, file.errorString()));
    // The size is checked before reading, so an oversized file is not pulled into memory.
    if (file.size() > XlsxPackage::Limits().maxPartBytes)
        return fail(QStringLiteral("The picture \"%1\" is too large").arg(imagePath));
    const QByteArray bytes = file.readAll();
    QString extension;
    QString contentType;
    // A differing size means the file was not read in full, and a cut-off picture must not be
    // stored.
    if (bytes.size() != file.size() || !pictureKind(bytes, &extension, &contentType))
        return fail(QStringLiteral("\"%1\" is no picture a workbook can hold").arg(imagePath));

    const XlsxSheet &model = *sheets[size_t(sheet)].model;
    int fromRow = 0, toRow = 0, toColumn = 0;
    qint64 fromRowOffset = 0, toRowOffset = 0, toColumnOffset = 0;
    // The anchor needs the cells under both corners. The picture starts at column 0, so its width
    // alone is the distance of the right edge. With default rows, a top of 40 points falls 10
    // points into the row with index 2, an offset of 127000 EMU.
    model.rowAt(top, &fromRow, &fromRowOffset);
    model.rowAt(top + height, &toRow, &toRowOffset);
    model.columnAt(width, &toColumn, &toColumnOffset);

    const QString drawing = drawingPartFor(sheet);
    const QString folder = QFileInfo(workbookPart).path();
    const QString media = freePartName((folder == QLatin1String(".") ? QString() : folder + QLatin1Char('/'))
                                           + QStringLiteral("media/image"),
                                       QLatin1Char('.') + extension);
    // The part is stored before anything refers to it, and its content type is declared by
    // extension, so pictures of one kind share a single entry.
    parts.setPart(media, bytes);
    addContentDefault(extension, contentType);
    const QString imageId = addRelation(drawing, relationBase + QLatin1String("image"), media);
    const int shapeId = nextShapeId(drawing);
    const QString description = QFileInfo(imagePath).fileName();
    // The shape repeats position and size in EMU, 12700 to the point: a top of 300 points becomes
    // 3810000.
    const qint64 y = qRound64(top * XlsxSheet::emuPerPoint);
    const qint64 cx = qRound64(width * XlsxSheet::emuPerPoint);
    const qint64 cy = qRound64(height * XlsxSheet::emuPerPoint);

    // Everything is captured by value because the writer runs only in buildArchive, after this
    // method's variables are gone. It may run more than once, so it must not change what it
    // captured.
    appendTo(drawing, QStringLiteral("wsDr"), [=](QXmlStreamWriter &writer, const QString &p) {
        writer.writeStartElement(p + QStringLiteral("twoCellAnchor"));
        // Both namespaces are declared on the anchor, as the fixed prefixes a: and r: below must
        // hold in a loaded drawing that declares neither. The prefix p comes from the caller, so
        // the anchor's own elements do not assume xdr.
        writer.writeAttribute(QStringLiteral("xmlns:a"), XlsxXml::drawingMainNamespace);
        writer.writeAttribute(QStringLiteral("xmlns:r"), XlsxXml::relationshipsNamespace);
        // With oneCell the picture moves along with its cells but keeps its size when they are
        // resized.
        writer.writeAttribute(QStringLiteral("editAs"), QStringLiteral("oneCell"));
        writeMarker(writer, p, QStringLiteral("from"), 0, 0, fromRow, fromRowOffset);
        writeMarker(writer, p, QStringLiteral("to"), toColumn, toColumnOffset, toRow, toRowOffset);
        writer.writeStartElement(p + QStringLiteral("pic"));
        writer.writeStartElement(p + QStringLiteral("nvPicPr"));
        writer.writeStartElement(p + QStringLiteral("cNvPr"));
        writer.writeAttribute(QStringLiteral("id"), QString::number(shapeId));
        // Ids in a new drawing start at 2, so the first picture is named "Picture 1".
        writer.writeAttribute(QStringLiteral("name"), QStringLiteral("Picture %1").arg(shapeId - 1));
        writer.writeAttribute(QStringLiteral("descr"), XlsxXml::withoutForbiddenCharacters(description));
        writer.writeEndElement();
        writer.writeEmptyElement(p + QStringLiteral("cNvPicPr"));
        writer.writeEndElement(); // nvPicPr
        writer.writeStartElement(p + QStringLiteral("blipFill"));
        // An empty element stays open for attributes until the next element is written, so r:embed
        // has to follow directly.
        writer.writeEmptyElement(QStringLiteral("a:blip"));
        writer.writeAttribute(QStringLiteral("r:embed"), imageId);
        writer.writeStartElement(QStringLiteral("a:stretch"));
        writer.writeEmptyElement(QStringLiteral("a:fillRect"));
        writer.writeEndElement();
        writer.writeEndElement(); // blipFill
        writer.writeStartElement(p + QStringLiteral("spPr"));
        writer.writeStartElement(QStringLiteral("a:xfrm"));
        writer.writeEmptyElement(QStringLiteral("a:off"));
        writer.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("y"), QString::number(y));
        writer.writeEmptyElement(QStringLiteral("a:ext"));
        writer.writeAttribute(QStringLiteral("cx"), QString::number(cx));
        writer.writeAttribute(QStringLiteral("cy"), QString::number(cy));
        writer.writeEndElement(); // xfrm
        writer.writeStartElement(QStringLiteral("a:prstGeom"));
        writer.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
        writer.writeEmptyElement(QStringLiteral("a:avLst"));
        writer.writeEndElement();
        writer.writeEndElement(); // spPr
        writer.writeEndElement(); // pic
        // The schema requires clientData as the last element of an anchor, even when it says
        // nothing.
        writer.writeEmptyElement(p + QStringLiteral("clientData"));
        writer.writeEndElement(); // twoCellAnchor
    });
    return true;
}

// The part is searched once for its highest id and counted on from there in shapeIds. The count
// has to be kept, since pictures still in the queue do not show in the part's bytes. A drawing
// without shapes starts from 1 and hands out 2, 3 and so on.
int XlsxWorkbook::nextShapeId(const QString &drawingPart)
{
    auto found = shapeIds.find(drawingPart);
    if (found == shapeIds.end()) {
        int highest = 1;
        QXmlStreamReader reader(parts.part(drawingPart));
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("cNvPr"))
                highest = qMax(highest, reader.attributes().value(QLatin1String("id")).toInt());
        }
        found = shapeIds.insert(drawingPart, highest);
    }
    return ++*found;
}

// Opens the sheet itself when needed, unlike the editing methods. An empty text can mean an empty
// cell or a sheet that cannot be opened.
QString XlsxWorkbook::cellText(int sheet, int row, int column)
{
    if (!openSheet(sheet))
        return QString();
    const XlsxSheet &model = *sheets[size_t(sheet)].model;
    const QString value = model.storedValue(row, column);
    if (model.cellType(row, column) != QLatin1String("s"))
        return value;
    // The table is read when the first shared string is asked for. The flag is set before the
    // search, so a workbook without a table is not searched again for each cell.
    if (!sharedStringsRead) {
        sharedStringsRead = true;
        for (const Relation &relation : relations(workbookPart)) {
            if (relation.type != relationBase + QLatin1String("sharedStrings"))
                continue;
            QXmlStreamReader reader(parts.part(resolveTarget(workbookPart, relation.target)));
            while (!reader.atEnd()) {
                // A cell refers to a string by its position, so each si must add exactly one
                // entry, even an empty one. Child elements are included because formatted text is
                // split over several runs.
                if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("si"))
                    sharedStrings.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
            }
        }
    }
    // An index beyond the table gives an empty text.
    return sharedStrings.value(value.toInt());
}

// The relations of "xl/workbook.xml" lie in "xl/_rels/workbook.xml.rels". A name without a slash
// works too: the index is -1, the folder is empty and the whole name follows "_rels/".
QString XlsxWorkbook::relationsPartOf(const QString &part)
{
    if (part.isEmpty())
        return QStringLiteral("_rels/.rels");
    const int slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// Turns a relation's target into a part name. A leading slash counts from the archive's root,
// anything else from the source's folder: "../drawings/drawing1.xml" in "xl/worksheets/sheet1.xml"
// gives "xl/drawings/drawing1.xml". Callers must expect an empty result for a refused target.
QString XlsxWorkbook::resolveTarget(const QString &sourcePart, const QString &target)
{
    QString path;
    if (target.startsWith(QLatin1Char('/'))) {
        path = target.mid(1);
    } else {
        const int slash = sourcePart.lastIndexOf(QLatin1Char('/'));
        path = sourcePart.left(slash + 1) + target;
    }
    // Cleaned before the check, so a target may use ".." as long as the resolved path stays inside
    // the archive.
    path = QDir::cleanPath(path);
    // A relation may not point outside the archive.
    return XlsxPackage::isSafePartName(path) ? path : QString();
}

// The reverse of resolveTarget: from "xl/drawings/drawing1.xml" to "xl/media/image1.png" gives
// "../media/image1.png". The slash in front makes both paths absolute, which keeps the program's
// working folder out of the result.
QString XlsxWorkbook::relativeTarget(const QString &sourcePart, const QString &targetPart)
{
    const QString sourceFolder = sourcePart.left(sourcePart.lastIndexOf(QLatin1Char('/')) + 1);
    return QDir(QStringLiteral("/") + sourceFolder).relativeFilePath(QStringLiteral("/") + targetPart);
}

// Reads the relations of a part once and then answers from the cache, also when the list is empty.
// The result refers into the cache, so it should not be held across a call that may add another
// part's list.
QVector<XlsxWorkbook::Relation> &XlsxWorkbook::relations(const QString &part)
{
    const QString relationsPart = relationsPartOf(part);
    auto found = relationCache.find(relationsPart);
    if (found != relationCache.end())
        return *found;
    QVector<Relation> list;
    QXmlStreamReader reader(parts.part(relationsPart));
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Relationship"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // An external target, such as a hyperlink, names no part of the archive, so resolveTarget
        // could make nothing of it.
        if (attributes.value(QLatin1String("TargetMode")) == QLatin1String("External"))
            continue;
        list.append({attributes.value(QLatin1String("Id")).toString(),
                     attributes.value(QLatin1String("Type")).toString(),
                     attributes.value(QLatin1String("Target")).toString()});
    }
    return *relationCache.insert(relationsPart, list);
}

QString XlsxWorkbook::addRelation(const QString &part, const QString &type, const QString &targetPart)
{
    QVector<Relation> &list = relations(part);
    QSet<QString> ids;
    for (const Relation &relation : list)
        ids.insert(relation.id);
    int number = list.size() + 1;
    while (ids.contains(QStringLiteral("rId%1").arg(number)))
        ++number;
    const Relation relation{QStringLiteral("rId%1").arg(number), type, relativeTarget(part, targetPart)};
    // The relation goes into the cached list now and into the part's XML when the archive is
    // built, so lookups before the next save already see it.
    list.append(relation);

    const QString relationsPart = relationsPartOf(part);
    // buildArchive inserts into bytes that exist, so a part without relations gets an empty
    // relations part first.
    if (!parts.contains(relationsPart)) {
        parts.setPart(relationsPart, emptyRelations());
        if (!contentDefaults.contains(QStringLiteral("rels")))
            addContentDefault(QStringLiteral("rels"), relationsType);
    }
    appendTo(relationsPart, QStringLiteral("Relationships"), [relation](QXmlStreamWriter &writer, const QString &prefix) {
        writer.writeEmptyElement(prefix + QStringLiteral("Relationship"));
        writer.writeAttribute(QStringLiteral("Id"), relation.id);
        writer.writeAttribute(QStringLiteral("Type"), relation.type);
        writer.writeAttribute(QStringLiteral("Target"), relation.target);
    });
    return relation.id;
}

void XlsxWorkbook::addContentOverride(const QString &part, const QString &contentType)
{
    const QString name = QLatin1Char('/') + part;
    // The name is remembered at once, not when written, so a second call before the next save does
    // not queue the same entry twice.
    if (contentOverrides.contains(name))
        return;
    contentOverrides.insert(name);
    appendTo(contentTypesPart, QStringLiteral("Types"), [name, contentType](QXmlStreamWriter &writer, const QString &prefix) {
        writer.writeEmptyElement(prefix + QStringLiteral("Override"));
        writer.writeAttribute(QStringLiteral("PartName"), name);
        writer.writeAttribute(QStringLiteral("ContentType"), contentType);
    });
}

// The extension comes without a dot and in lower case, the form readContentTypes stores.
void XlsxWorkbook::addContentDefault(const QString &extension, const QString &contentType)
{
    if (contentDefaults.contains(extension))
        return;
    contentDefaults.insert(extension);
    appendTo(contentTypesPart, QStringLiteral("Types"), [extension, contentType](QXmlStreamWriter &writer, const QString &prefix) {
        writer.writeEmptyElement(prefix + QStringLiteral("Default"));
        writer.writeAttribute(QStringLiteral("Extension"), extension);
        writer.writeAttribute(QStringLiteral("ContentType"), contentType);
    });
}

// Queues a writer for a child of the parent element; the part's bytes stay as they are until
// buildArchive. The callers for one part must agree on the parent, because the queue holds a
// single one per part.
void XlsxWorkbook::appendTo(const QString &part, const QString &parent, const XlsxXml::ChildWriter &writer,
                            XlsxXml::Placement placement)
{
    // One part takes its insertions in one place; only the sheets list is ever filled at its start.
    PendingInsert &insert = pending[part];
    insert.parent = parent;
    insert.placement = placement;
    // Going to the front keeps the newest sheet first: adding A and then B at the start writes B,
    // A, the order the sheets list has as well.
    if (placement == XlsxXml::Placement::First)
        insert.writers.insert(insert.writers.begin(), writer);
    else
        insert.writers.push_back(writer);
}

// Returns the lowest free number, filling gaps: with sheet1.xml and sheet3.xml it gives
// sheet2.xml. The name is not reserved, so the caller must store the part before it asks for
// another.
QString XlsxWorkbook::freePartName(const QString &stem, const QString &suffix) const
{
    int number = 1;
    while (parts.contains(stem + QString::number(number) + suffix))
        ++number;
    return stem + QString::number(number) + suffix;
}

bool XlsxWorkbook::buildArchive(XlsxPackage *out)
{
    *out = parts;
    // The writers run against the unchanged parts and stay queued. Building twice therefore gives
    // the same result, and a failure halfway has touched only the output.
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        const std::vector<XlsxXml::ChildWriter> &writers = it->writers;
        const QByteArray rewritten = XlsxXml::insertChildren(
            parts.part(it.key()), it->parent, it->placement, [&writers](QXmlStreamWriter &writer, const QString &prefix) {
                for (const XlsxXml::ChildWriter &write : writers)
                    write(writer, prefix);
            });
        // An empty result is taken to mean that the parent element was not found. Going on would
        // leave out content that other parts refer to.
        if (rewritten.isEmpty())
            return fail(QStringLiteral("Part \"%1\" has no element \"%2\"").arg(it.key(), it->parent));
        out->setPart(it.key(), rewritten);
    }
    for (const SheetEntry &entry : sheets) {
        // Sheets that were never opened or not changed keep the bytes copied with the parts.
        if (!entry.model || !entry.model->isModified())
            continue;
        const QByteArray sheet = entry.model->xml();
        if (sheet.isEmpty())
            return fail(QStringLiteral("Sheet \"%1\" could not be written").arg(entry.name));
        out->setPart(entry.part, sheet);
    }
    return true;
}

// Builds the archive in memory and leaves the queue and the edits in place, so the workbook still
// counts as unsaved. An empty array means failure.
QByteArray XlsxWorkbook::toBytes()
{
    XlsxPackage out;
    if (!buildArchive(&out))
        return QByteArray();
    const QByteArray bytes = out.toBytes();
    if (bytes.isEmpty())
        fail(out.errorString());
    return bytes;
}

bool XlsxWorkbook::save(const QString &fileName)
{
    XlsxPackage out;
    if (!buildArchive(&out))
        return false;
    // Until the file is written nothing of the workbook changes, so after a failure the edits are
    // still there and save can be tried again.
    if (!out.save(fileName))
        return fail(out.errorString());
    // Written: the merged parts are now the workbook's own.
    parts = out;
    // The queued entries are now in the parts; left here, the next build would insert them a
    // second time.
    pending.clear();
    // Each changed model takes over its written bytes, so later edits are merged into those. This
    // has to follow the replacement of the parts, where the bytes are read from.
    for (SheetEntry &entry : sheets) {
        if (entry.model && entry.model->isModified())
            entry.model->markSaved(parts.part(entry.part));
    }
    return true;
}
