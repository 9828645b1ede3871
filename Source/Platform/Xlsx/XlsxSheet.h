#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <map>

class QXmlStreamReader;
class QXmlStreamWriter;

// One worksheet part. The part's own bytes are kept; edits are remembered and merged
// into them when the part is written, so everything the sheet holds besides the edited
// cells (styles, merged ranges, column widths, comments, extensions) stays as it was.
class XlsxSheet
{
public:
    static constexpr int maxRows = 1048576;
    static constexpr int maxColumns = 16384;
    static constexpr double defaultRowHeight = 15.0; // points
    static constexpr qint64 emuPerPoint = 12700;

    // False when the part is not a well-formed worksheet.
    bool parse(const QByteArray &xml);

    // An inline string at the 1-based cell, keeping the cell's style; false outside the sheet.
    bool setCell(int row, int column, const QString &text);
    // A numeric cell, which spreadsheet programs sum and chart; false outside the sheet or
    // for a value that is no finite number. A cell without a style of its own gets style
    // (an index into the workbook's cell formats, or none when empty).
    bool setNumber(int row, int column, double value, const QString &style = QString());
    // The number a table shows as text, when the text is a plain decimal number that a
    // spreadsheet program shows the same way: no leading zeros or "+" (identifiers keep
    // theirs) and at most 15 significant digits (longer codes would lose digits).
    static bool plainNumber(const QString &text, double *value);
    // Sheets made here get column widths that fit the longest text written into each
    // column; a sheet read from a file keeps its own widths.
    void setFitsColumnWidths(bool fit) { fitColumns = fit; }
    // The cell's value as stored: the text of an inline string, else its <v> (a shared
    // string's index, a number); an empty text for no cell.
    QString storedValue(int row, int column) const;
    QString cellType(int row, int column) const;

    // The last row holding a cell, 0 for none.
    int lastUsedRow() const { return lastRow; }
    // The distance of a row's top from the sheet's top, in points.
    double rowTop(int row) const;
    // The 0-based row or column a distance from the top or left falls into, and the
    // rest in EMU: the anchor form of a position.
    void rowAt(double points, int *index, qint64 *offsetEmu) const;
    void columnAt(double points, int *index, qint64 *offsetEmu) const;

    QString drawingRelationId() const { return drawingId; }
    // The sheet refers to its drawing part through this relation once written.
    void setDrawingRelationId(const QString &relationId);

    bool isModified() const { return modified; }
    // The part as it is to be written: the original bytes while nothing changed.
    QByteArray xml() const;
    // The written bytes become the part's own.
    void markSaved(const QByteArray &written);

    static QString cellReference(int row, int column);
    // False for text that is no A1-style reference.
    static bool parseReference(QStringView reference, int *row, int *column);

private:
    struct Cell
    {
        QString type;
        QString value;
        QString style; // for an edited cell that has no style of its own
    };
    static quint64 key(int row, int column) { return quint64(row) * maxColumns + quint64(column); }

    void parseSheetData(QXmlStreamReader &reader);
    void parseColumns(QXmlStreamReader &reader);
    void writeDimension(QXmlStreamWriter &writer, const QString &qualifiedName) const;
    void writeSheetData(QXmlStreamReader &reader, QXmlStreamWriter &writer) const;
    void writeRow(QXmlStreamReader &reader, QXmlStreamWriter &writer, int rowNumber, const QString &prefix) const;
    void writeDrawing(QXmlStreamWriter &writer, const QString &prefix) const;
    void writeColumns(QXmlStreamWriter &writer, const QString &prefix) const;
    bool cellEdited(int row, int column, const Cell &cell, int shownLength);
    static void writeEditedRow(QXmlStreamWriter &writer, const QString &prefix, int row,
                               const std::map<int, Cell> &cells);
    static void writeEditedCell(QXmlStreamWriter &writer, const QString &prefix, int row, int column,
                                const QString &style, const Cell &cell);
    static void positionAt(double points, double defaultSize, const std::map<int, double> &sizes,
                           int *index, qint64 *offsetEmu);

    QByteArray original;
    QHash<quint64, Cell> cells;
    std::map<int, std::map<int, Cell>> edits; // row → column → cell
    std::map<int, double> rowHeights;              // rows with their own height, points
    std::map<int, double> columnWidths;            // columns with their own width, points
    double defaultColumnWidth = 48.0;              // 64 pixels
    int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
    QString drawingId;
    bool drawingAdded = false;
    bool modified = false;
    bool fitColumns = false;
    bool hasColumns = false;              // the part has its own <cols>
    std::map<int, int> longestText;       // column → characters of its longest written cell
};
