/*
 * Reads a worksheet's XML into a cell table, row heights and column widths, takes cell edits and a
 * drawing reference, and writes the sheet back with the rest of its XML carried over. parse()
 * keeps the source bytes; an edit goes both into the table, for lookups, and into a map ordered by
 * row and column. xml() streams the kept bytes again and merges that map in on the way, and
 * markSaved() makes the written result the new source. The geometry methods convert between rows
 * or columns and distances in points, using the sizes that parse() found.
 */
#include "Platform/Xlsx/XlsxSheet.h"

#include "Platform/Xlsx/XlsxXml.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Root elements that must follow <drawing> in a worksheet.
const QSet<QString> &elementsAfterDrawing()
{
    // The worksheet schema fixes the order of its children, so xml() puts a new drawing in front
    // of the first of these that it meets.
    static const QSet<QString> names = {
        QStringLiteral("legacyDrawing"), QStringLiteral("legacyDrawingHF"), QStringLiteral("drawingHF"),
        QStringLiteral("picture"),       QStringLiteral("oleObjects"),      QStringLiteral("controls"),
        QStringLiteral("webPublishItems"), QStringLiteral("tableParts"),    QStringLiteral("extLst")};
    return names;
}

// A column width in characters as stored, in points (7-pixel digits, 96 dpi).
double columnWidthPoints(double width)
{
    // A width of 10 gives 2578 / 256 * 7 = 70.49, cut to 70 pixels, which are 52.5 points at 0.75
    // point per pixel.
    return std::floor((256.0 * width + 18.0) / 256.0 * 7.0) * 0.75;
}

int positiveNumber(QStringView text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

// Counts in base 26 without a zero digit, hence the c - 1 at each step: column 28 gives B, then
// (28 - 1) / 26 = 1 puts A in front, so with row 12 it reads AB12.
QString XlsxSheet::cellReference(int row, int column)
{
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(ushort('A' + (c - 1) % 26)));
    return letters + QString::number(row);
}

// The outputs are written only on success. parseSheetData() and writeRow() build on that: after a
// failure their column still holds the previous cell's, and adding one gives the implied position.
bool XlsxSheet::parseReference(QStringView reference, int *row, int *column)
{
    int i = 0;
    int c = 0;
    while (i < reference.size() && reference[i].isLetter() && reference[i].unicode() < 128) {
        // AB gives 1, then 1 * 26 + 2 = 28. Testing the maximum after each letter also keeps a
        // long run of letters from overflowing c.
        c = c * 26 + (reference[i].toUpper().unicode() - 'A' + 1);
        if (c > maxColumns)
            return false;
        ++i;
    }
    bool ok = false;
    const int r = reference.mid(i).toInt(&ok);
    if (i == 0 || !ok || r < 1 || r > maxRows)
        return false;
    *row = r;
    *column = c;
    return true;
}

bool XlsxSheet::parse(const QByteArray &xml)
{
    original = xml;
    cells.clear();
    edits.clear();
    rowHeights.clear();
    columnWidths.clear();
    firstRow = lastRow = firstColumn = lastColumn = 0;
    hasColumns = false;
    longestText.clear();
    drawingId.clear();
    drawingAdded = modified = false;

    QXmlStreamReader reader(xml);
    bool sawRoot = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // The first element has to be the root. From then on each branch consumes its whole
        // element, so this loop meets only direct children of the root.
        if (!sawRoot) {
            if (reader.name() != QLatin1String("worksheet"))
                return false;
            sawRoot = true;
            continue;
        }
        const QStringView name = reader.name();
        if (name == QLatin1String("sheetData")) {
            parseSheetData(reader);
        } else if (name == QLatin1String("cols")) {
            hasColumns = true;
            parseColumns(reader);
        } else if (name == QLatin1String("sheetFormatPr")) {
            bool ok = false;
            const double width = reader.attributes().value(QLatin1String("defaultColWidth")).toDouble(&ok);
            if (ok && width > 0)
                defaultColumnWidth = columnWidthPoints(width);
            reader.skipCurrentElement();
        } else if (name == QLatin1String("drawing")) {
            drawingId = reader.attributes().value(XlsxXml::relationshipsNamespace, QLatin1String("id")).toString();
            reader.skipCurrentElement();
        } else {
            reader.skipCurrentElement();
        }
    }
    // XML that breaks off midway ends the loop with a reader error, so the members may be partly
    // filled when this returns false.
    return sawRoot && !reader.hasError();
}

void XlsxSheet::parseColumns(QXmlStreamReader &reader)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("col")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            const int min = positiveNumber(attributes.value(QLatin1String("min")), 0);
            // A missing max means the single column min, and the cap at maxColumns bounds the loop
            // below whatever range the file names.
            const int max = qMin(positiveNumber(attributes.value(QLatin1String("max")), min), int(maxColumns));
            bool ok = false;
            const double width = attributes.value(QLatin1String("width")).toDouble(&ok);
            if (min > 0 && ok && width >= 0) {
                for (int column = min; column <= max; ++column)
                    columnWidths[column] = columnWidthPoints(width);
            }
        }
        reader.skipCurrentElement();
    }
}

// Positions are optional in the file: a row without one follows the row before it, and a cell
// without one follows the cell to its left. Cells beyond the sheet's maximum are read past but not
// stored.
void XlsxSheet::parseSheetData(QXmlStreamReader &reader)
{
    int rowNumber = 0;
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("row")) {
            reader.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes rowAttributes = reader.attributes();
        rowNumber = positiveNumber(rowAttributes.value(QLatin1String("r")), rowNumber + 1);
        bool ok = false;
        const double height = rowAttributes.value(QLatin1String("ht")).toDouble(&ok);
        if (ok && height >= 0)
            rowHeights[rowNumber] = height;
        int column = 0;
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("c")) {
                reader.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            int row = rowNumber;
            if (!parseReference(attributes.value(QLatin1String("r")), &row, &column))
                ++column;
            Cell cell;
            cell.type = attributes.value(QLatin1String("t")).toString();
            // Inline strings come from the is element, with the text of its children joined. For a
            // shared string, v holds just an index into the workbook's string table, so the value
            // has to be read together with cell.type.
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("v"))
                    cell.value = reader.readElementText();
                else if (reader.name() == QLatin1String("is"))
                    cell.value = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                else
                    reader.skipCurrentElement();
            }
            if (row <= maxRows && column <= maxColumns) {
                cells.insert(key(row, column), cell);
                firstRow = firstRow ? qMin(firstRow, row) : row;
                lastRow = qMax(lastRow, row);
                firstColumn = firstColumn ? qMin(firstColumn, column) : column;
                lastColumn = qMax(lastColumn, column);
            }
        }
    }
}

// The text is stored as an inline string, so the workbook's shared string table needs no change.
// The length that feeds the column fit is that of the cleaned text.
bool XlsxSheet::setCell(int row, int column, const QString &text)
{
    const QString clean = XlsxXml::withoutForbiddenCharacters(text);
    return cellEdited(row, column, Cell{QStringLiteral("inlineStr"), clean, QString()}, int(clean.size()));
}

// NaN and the infinities have no number form in a cell and are refused. The shortest text that
// reads back as the same double is stored, so 0.1 stays 0.1. The style takes effect only where the
// source's cell has none of its own.
bool XlsxSheet::setNumber(int row, int column, double value, const QString &style)
{
    if (!std::isfinite(value))
        return false;
    const QString stored = QString::number(value, 'g', QLocale::FloatingPointShortest);
    return cellEdited(row, column, Cell{QStringLiteral("n"), stored, style}, int(stored.size()));
}

// Accepts only plain decimal notation: 007, 1e5 and +5 fail the pattern, and more than 15
// significant digits fail the count, since a double does not hold them reliably. The output is
// left alone on failure.
bool XlsxSheet::plainNumber(const QString &text, double *value)
{
    static const QRegularExpression plain(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?$"));
    if (text.size() > 40 || !plain.match(text).hasMatch())
        return false;
    int digits = 0;
    bool leading = true;
    for (const QChar c : text) {
        // Zeros ahead of the first other digit do not count, so 0.00123 has three digits while
        // 1.200 has four.
        if (!c.isDigit() || (leading && c == QLatin1Char('0')))
            continue;
        leading = false;
        ++digits;
    }
    if (digits > 15)
        return false;
    bool ok = false;
    const double parsed = text.toDouble(&ok); // QString::toDouble reads the C locale's form
    if (!ok || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

// The range is checked before anything changes. The cell goes into edits, which xml() writes out,
// and into cells, which the lookups read, so a new value is visible before saving.
bool XlsxSheet::cellEdited(int row, int column, const Cell &cell, int shownLength)
{
    if (row < 1 || row > maxRows || column < 1 || column > maxColumns)
        return false;
    edits[row][column] = cell;
    cells.insert(key(row, column), cell);
    int &longest = longestText[column];
    longest = qMax(longest, shownLength);
    firstRow = firstRow ? qMin(firstRow, row) : row;
    lastRow = qMax(lastRow, row);
    firstColumn = firstColumn ? qMin(firstColumn, column) : column;
    lastColumn = qMax(lastColumn, column);
    modified = true;
    return true;
}

QString XlsxSheet::storedValue(int row, int column) const
{
    return cells.value(key(row, column)).value;
}

QString XlsxSheet::cellType(int row, int column) const
{
    return cells.value(key(row, column)).type;
}

// Starts as if the rows above all had the default height, then corrects for those with their own:
// with a default of 15 and row 2 at 30, the top of row 4 is 45 + 15 = 60.
double XlsxSheet::rowTop(int row) const
{
    double top = (row - 1) * defaultRowHeight;
    for (auto it = rowHeights.begin(); it != rowHeights.end() && it->first < row; ++it)
        top += it->second - defaultRowHeight;
    return top;
}

void XlsxSheet::positionAt(double points, double defaultSize, const std::map<int, double> &sizes,
                           int *index, qint64 *offsetEmu)
{
    // Walk the lines with sizes of their own; the lines between them are default sized.
    double start = 0;
    int next = 1;
    // Tries the next count lines of default size from start on. False means that the position lies
    // beyond them or that they have no size; nothing is written then.
    auto placeInDefaults = [&](int count) {
        const double span = count * defaultSize;
        if (defaultSize <= 0 || points >= start + span)
            return false;
        const int steps = int((points - start) / defaultSize);
        *index = next - 1 + steps;
        *offsetEmu = qRound64((points - start - steps * defaultSize) * emuPerPoint);
        return true;
    };
    for (const auto &[line, size] : sizes) {
        if (placeInDefaults(line - next))
            return;
        start += (line - next) * defaultSize;
        if (points < start + size) {
            *index = line - 1;
            *offsetEmu = qRound64((points - start) * emuPerPoint);
            return;
        }
        start += size;
        next = line + 1;
    }
    // If the default lines do not reach the position either, it is given as an offset from the
    // first line after the last one with its own size.
    if (!placeInDefaults(maxRows)) {
        *index = next - 1;
        *offsetEmu = qRound64((points - start) * emuPerPoint);
    }
}

void XlsxSheet::rowAt(double points, int *index, qint64 *offsetEmu) const
{
    positionAt(points, defaultRowHeight, rowHeights, index, offsetEmu);
}

void XlsxSheet::columnAt(double points, int *index, qint64 *offsetEmu) const
{
    positionAt(points, defaultColumnWidth, columnWidths, index, offsetEmu);
}

void XlsxSheet::setDrawingRelationId(const QString &relationId)
{
    drawingId = relationId;
    drawingAdded = true;
    modified = true;
}

// Call this with the bytes xml() returned. They become the base of the next merge, so the edits
// and the drawing already in them must be dropped, and a cols element written by the column fit
// counts as present, or the next save would add a second one.
void XlsxSheet::markSaved(const QByteArray &written)
{
    original = written;
    hasColumns = hasColumns || (fitColumns && !longestText.empty());
    edits.clear();
    drawingAdded = false;
    modified = false;
}

QByteArray XlsxSheet::xml() const
{
    // Without changes the source goes back byte for byte instead of through the XML writer.
    if (!modified)
        return original;
    QByteArray result;
    QXmlStreamReader reader(original);
    QXmlStreamWriter writer(&result);
    QString rootPrefix;
    bool drawingWritten = !drawingAdded;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            return QByteArray();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 1) {
                rootPrefix = XlsxXml::prefixOf(reader.qualifiedName());
            } else if (depth == 2) {
                const QString name = reader.name().toString();
                if (!drawingWritten && elementsAfterDrawing().contains(name)) {
                    writeDrawing(writer, rootPrefix);
                    drawingWritten = true;
                }
                // The recorded range is replaced, since edits may have grown it. The skip also
                // consumes the end tag, so depth has to be lowered by hand; the same holds for
                // sheetData below.
                if (name == QLatin1String("dimension")) {
                    writeDimension(writer, reader.qualifiedName().toString());
                    reader.skipCurrentElement();
                    --depth;
                    continue;
                }
                if (name == QLatin1String("sheetData")) {
                    // The cols element has to stand before sheetData, so it is written here, and
                    // only if the source has none.
                    if (fitColumns && !hasColumns && !longestText.empty())
                        writeColumns(writer, rootPrefix);
                    writeSheetData(reader, writer);
                    --depth;
                    continue;
                }
            }
        } else if (reader.isEndElement()) {
            // None of the elements that must follow a drawing turned up, so it becomes the last
            // child of the root.
            if (depth == 1 && !drawingWritten) {
                writeDrawing(writer, rootPrefix);
                drawingWritten = true;
            }
            --depth;
        }
        XlsxXml::copyToken(reader, writer);
    }
    return result;
}

void XlsxSheet::writeDimension(QXmlStreamWriter &writer, const QString &qualifiedName) const
{
    writer.writeStartElement(qualifiedName);
    // Gives B2:D9 for a block, just B2 for a single cell, and A1 for a sheet without cells.
    QString range = cellReference(firstRow ? firstRow : 1, firstColumn ? firstColumn : 1);
    if (lastRow > firstRow || lastColumn > firstColumn)
        range += QLatin1Char(':') + cellReference(lastRow, lastColumn);
    writer.writeAttribute(QStringLiteral("ref"), range);
    writer.writeEndElement();
}

void XlsxSheet::writeDrawing(QXmlStreamWriter &writer, const QString &prefix) const
{
    writer.writeStartElement(prefix + QStringLiteral("drawing"));
    // The namespace is declared on the element itself, so the r prefix works whatever the root
    // declares.
    writer.writeAttribute(QStringLiteral("xmlns:r"), XlsxXml::relationshipsNamespace);
    writer.writeAttribute(QStringLiteral("r:id"), drawingId);
    writer.writeEndElement();
}

// Merges the edits into the source's rows in one pass: with rows 1 and 5 in the source and edits
// for 3, 5 and 8, row 3 is written before 5, writeRow() merges 5, and 8 follows after the last
// source row.
void XlsxSheet::writeSheetData(QXmlStreamReader &reader, QXmlStreamWriter &writer) const
{
    const QString prefix = XlsxXml::prefixOf(reader.qualifiedName());
    XlsxXml::copyToken(reader, writer); // <sheetData>
    auto pending = edits.begin();
    int rowNumber = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            break; // </sheetData>
        if (reader.isStartElement() && reader.name() == QLatin1String("row")) {
            rowNumber = positiveNumber(reader.attributes().value(QLatin1String("r")), rowNumber + 1);
            for (; pending != edits.end() && pending->first < rowNumber; ++pending)
                writeEditedRow(writer, prefix, pending->first, pending->second);
            writeRow(reader, writer, rowNumber, prefix);
            if (pending != edits.end() && pending->first == rowNumber)
                ++pending;
        } else if (reader.isStartElement()) {
            XlsxXml::copyElement(reader, writer);
        } else {
            XlsxXml::copyToken(reader, writer);
        }
    }
    for (; pending != edits.end(); ++pending)
        writeEditedRow(writer, prefix, pending->first, pending->second);
    writer.writeEndElement();
}

void XlsxSheet::writeRow(QXmlStreamReader &reader, QXmlStreamWriter &writer, int rowNumber,
                         const QString &prefix) const
{
    const auto found = edits.find(rowNumber);
    if (found == edits.end()) {
        XlsxXml::copyElement(reader, writer);
        return;
    }
    const std::map<int, Cell> &rowEdits = found->second;
    auto pending = rowEdits.begin();

    // The span hint is dropped: it may no longer hold.
    writer.writeStartElement(reader.qualifiedName().toString());
    writer.writeAttribute(QStringLiteral("r"), QString::number(rowNumber));
    for (const QXmlStreamAttribute &attribute : reader.attributes()) {
        if (attribute.name() != QLatin1String("r") && attribute.name() != QLatin1String("spans"))
            writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    }
    int column = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            break; // </row>
        if (!reader.isStartElement() || reader.name() != QLatin1String("c")) {
            if (reader.isStartElement())
                XlsxXml::copyElement(reader, writer);
            else
                XlsxXml::copyToken(reader, writer);
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        int row = rowNumber;
        if (!parseReference(attributes.value(QLatin1String("r")), &row, &column))
            ++column;
        // Edits left of this cell are new cells and have to come first, as cells stand in column
        // order.
        for (; pending != rowEdits.end() && pending->first < column; ++pending)
            writeEditedCell(writer, prefix, rowNumber, pending->first, QString(), pending->second);
        // The edit replaces the cell with everything inside it, a formula included; only its style
        // index is carried over.
        if (pending != rowEdits.end() && pending->first == column) {
            writeEditedCell(writer, prefix, rowNumber, column,
                            attributes.value(QLatin1String("s")).toString(), pending->second);
            ++pending;
            reader.skipCurrentElement();
            continue;
        }
        // Kept as it was, with its place written out so that inserted cells cannot move it.
        writer.writeStartElement(reader.qualifiedName().toString());
        writer.writeAttribute(QStringLiteral("r"), cellReference(rowNumber, column));
        for (const QXmlStreamAttribute &attribute : attributes) {
            if (attribute.name() != QLatin1String("r"))
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        }
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isEndElement())
                break;
            if (reader.isStartElement())
                XlsxXml::copyElement(reader, writer);
            else
                XlsxXml::copyToken(reader, writer);
        }
        writer.writeEndElement();
    }
    for (; pending != rowEdits.end(); ++pending)
        writeEditedCell(writer, prefix, rowNumber, pending->first, QString(), pending->second);
    writer.writeEndElement();
}

void XlsxSheet::writeEditedRow(QXmlStreamWriter &writer, const QString &prefix, int row,
                               const std::map<int, Cell> &rowCells)
{
    writer.writeStartElement(prefix + QStringLiteral("row"));
    writer.writeAttribute(QStringLiteral("r"), QString::number(row));
    for (const auto &[column, cell] : rowCells)
        writeEditedCell(writer, prefix, row, column, QString(), cell);
    writer.writeEndElement();
}

// The style of a replaced cell wins over the edit's own, so its formatting survives. New cells
// arrive with an empty style and take the edit's, if it has one.
void XlsxSheet::writeEditedCell(QXmlStreamWriter &writer, const QString &prefix, int row, int column,
                                const QString &style, const Cell &cell)
{
    writer.writeStartElement(prefix + QStringLiteral("c"));
    writer.writeAttribute(QStringLiteral("r"), cellReference(row, column));
    if (!style.isEmpty())
        writer.writeAttribute(QStringLiteral("s"), style);
    else if (!cell.style.isEmpty())
        writer.writeAttribute(QStringLiteral("s"), cell.style);
    if (cell.type == QLatin1String("n")) {
        writer.writeAttribute(QStringLiteral("t"), cell.type);
        writer.writeTextElement(prefix + QStringLiteral("v"), cell.value);
        writer.writeEndElement();
        return;
    }
    writer.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
    writer.writeStartElement(prefix + QStringLiteral("is"));
    writer.writeStartElement(prefix + QStringLiteral("t"));
    // Without this attribute a reader may drop blanks at the start or end of the text.
    writer.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    writer.writeCharacters(cell.value);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
}

void XlsxSheet::writeColumns(QXmlStreamWriter &writer, const QString &prefix) const
{
    // Widths in characters of the default font's digits, with room for the cell margins;
    // very long texts do not make a column wider than a screen.
    writer.writeStartElement(prefix + QStringLiteral("cols"));
    for (const auto &[column, length] : longestText) {
        // A longest text of 5 characters gives 7 and is raised to 8.43, 20 give 22, and 200 are
        // held at 80.
        const double width = qBound(8.43, length + 2.0, 80.0);
        writer.writeStartElement(prefix + QStringLiteral("col"));
        writer.writeAttribute(QStringLiteral("min"), QString::number(column));
        writer.writeAttribute(QStringLiteral("max"), QString::number(column));
        writer.writeAttribute(QStringLiteral("width"), QString::number(width, 'f', 2));
        writer.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
        writer.writeEndElement();
    }
    writer.writeEndElement();
}
