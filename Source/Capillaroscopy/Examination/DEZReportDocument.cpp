/*
 * Builds one fixed table of two blocks, each with a finger row, a position row and six value rows,
 * split by an empty row. The constructor creates the grid and merges its cells, rescaleTable
 * writes the headings, and writeToTable fills in the values later. All cell writing goes through
 * setCellText, which addresses cells by their place in the unmerged grid, so merging does not
 * shift any column number.
 */
#include "Capillaroscopy/Examination/DEZReportDocument.h"

#include "Gallery/ReportTextFont.h"

#include "Capillaroscopy/Examination/PatternTableLayout.h"

#include <QBrush>
#include <QDebug>
#include <QTextCursor>
#include <QTextTable>

namespace {

constexpr int rowCount = 17;
// Five columns merged for the label plus four fingers with four positions each: 5 + 4 * 4 = 21.
constexpr int columnCount = 21;
constexpr int firstValueColumn = 5;

QTextCharFormat withFont(const QFont &font)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    return format;
}

} // namespace

DEZReportDocument::DEZReportDocument() : QTextDocument(nullptr)
{
    qDebug() << "DEZReportDocument::DEZReportDocument";
    headerFont = reportTextFont(0, 75);
    valueFont = reportTextFont(0, 50);
    centredBlock.setAlignment(Qt::AlignCenter);

    QTextCursor cursor(this);
    QTextBlockFormat headingBlock;
    headingBlock.setLeftMargin(0);
    const QFont headingFont = reportTextFont(int(scale * 16), 75);
    QTextCharFormat headingFormat;
    headingFormat.setFont(headingFont);
    cursor.insertBlock(headingBlock);
    cursor.insertText(tr("Examination Data"), headingFormat);
    QTextBlockFormat spacing = centredBlock;
    spacing.setLeftMargin(0);
    spacing.setIndent(0);
    for (int i = 0; i < 3; ++i)
        cursor.insertBlock(spacing);

    QTextTableFormat format;
    format.setCellPadding(10);
    // A spacing of -1 lets the borders of neighbouring cells overlap, so they show as one line.
    format.setCellSpacing(-1);
    format.setHeaderRowCount(0);
    format.setBorder(1);
    format.setBorderBrush(QBrush(Qt::black));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 90));
    format.setAlignment(Qt::AlignCenter);
    table = cursor.insertTable(rowCount, columnCount, format);

    for (int row = 0; row < rowCount; ++row) {
        // Row 8 separates the two blocks and becomes a single cell across the table.
        if (row == 8) {
            table->mergeCells(row, 0, 1, columnCount);
            continue;
        }
        table->mergeCells(row, 0, 1, firstValueColumn);
        if (row == 0 || row == 9) {
            // The finger headings start at columns 5, 9, 13 and 17 and each spans its four
            // positions.
            for (int group = 0; group < 4; ++group)
                table->mergeCells(row, firstValueColumn + group * 4, 1, 4);
        }
    }
    rescaleTable(3.516);
    rescaleTable(3.516);
}

// Needs the table to exist. Point sizes are cut to whole numbers: a scale of 3.516 gives 49 for
// headings and 38 for values. Only the heading rows are written again here; value cells take the
// new size at the next writeToTable.
void DEZReportDocument::rescaleTable(double newScale)
{
    qDebug() << "DEZReportDocument::rescaleTable" << newScale;
    scale = newScale;
    headerFont.setPointSize(int(scale * 14));
    valueFont.setPointSize(int(scale * 11));
    headerFormat = withFont(headerFont);
    valueFormat = withFont(valueFont);
    QTextCursor batch(this);
    batch.beginEditBlock();
    for (int group = 0; group < 4; ++group) {
        setCellText(0, firstValueColumn + group * 4, PatternTableLayout::rightFingers().at(group), headerFormat, true);
        setCellText(9, firstValueColumn + group * 4, PatternTableLayout::leftFingers().at(group), headerFormat, true);
    }
    fillPositionRow(1);
    fillPositionRow(10);
    batch.endEditBlock();
}

void DEZReportDocument::fillPositionRow(int row)
{
    qDebug() << "DEZReportDocument::fillPositionRow" << row;
    for (int column = firstValueColumn; column < columnCount; ++column) {
        // The positions repeat under each finger: column 14 gives (14 - 5) % 4 = 1, the second
        // position.
        const QString &position = PatternTableLayout::positions().at((column - firstValueColumn) % 4);
        setCellText(row, column, position, headerFormat, true);
    }
}

void DEZReportDocument::writeToTable(const QList<QStringList> &rows)
{
    qDebug() << "DEZReportDocument::writeToTable";
    if (rows != writtenRows)
        writtenRows = rows;
    // One edit block: the document is laid out once for the table, not after each of the
    // three edits of every cell, which made selecting an examination take seconds.
    QTextCursor batch(this);
    batch.beginEditBlock();
    int row = 2;
    for (const QStringList &texts : rows) {
        if (row > 16)
            break;
        // Text 1 goes to column 5 and text 16 to column 20, the last one; further texts are
        // dropped. Cells for which no text is given keep what they had.
        for (int index = 0; index < texts.size() && index <= 16; ++index) {
            const int column = index == 0 ? 0 : index + 4;
            setCellText(row, column, texts.at(index), valueFormat, index > 0);
        }
        // After row 7 the separator and the two heading rows of the lower block, 8 to 10, are
        // skipped.
        row = row == 7 ? 11 : row + 1;
    }
    batch.endEditBlock();
}

void DEZReportDocument::setCellText(int row, int column, const QString &text, const QTextCharFormat &format,
                                    bool centred)
{
    const QTextTableCell cell = table->cellAt(row, column);
    if (!cell.isValid())
        return;
    // Selects only the cell's content, so removing it leaves the cell itself in place, and filling
    // a cell again replaces its text instead of adding to it.
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (centred)
        cursor.setBlockFormat(centredBlock);
    cursor.insertText(text, format);
}

QString DEZReportDocument::cellText(int row, int column) const
{
    const QTextTableCell cell = table->cellAt(row, column);
    if (!cell.isValid())
        return QString();
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // selectedText() marks a paragraph break with the Unicode character U+2029, not with a
    // newline.
    return cursor.selectedText();
}
