/*
 * Shows a read-only table whose first row has four cells, followed by rows of two fields each and
 * then by full-width note rows. writeAllToTable builds the table anew on each call, lines captions
 * up with values by index and writes them cell by cell through writeToTable. Captions and note
 * switches come from the main settings store. preparePrint and restorePrint bracket the rendering
 * of the page, in that order.
 */
#include "Capillaroscopy/Examination/DEZReportTextEdit.h"

#include "App/VeridanCustom.h"
#include "Gallery/ReportTextFont.h"

#include <QDebug>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QWheelEvent>

namespace {

// The settings switches, the full-width rows and the last captions all rely on this number.
constexpr int noteRows = 4;

std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

} // namespace

DEZReportTextEdit::DEZReportTextEdit() : QTextEdit(nullptr), textDocument(new QTextDocument)
{
    qDebug() << "DEZReportTextEdit::DEZReportTextEdit";
    setDocument(textDocument);
    setReadOnly(true);
    setStyleSheet(QStringLiteral("background: #ffffff; color: black; border: 0px"));
    setContentsMargins(0, 0, 0, 0);

    const auto store = mainStore();
    // The fallback is used only when the key is missing; a caption stored as empty stays empty.
    const auto caption = [&store](const QString &key, const QString &fallback) {
        return store->contains(key) ? store->value(key).toString() : fallback;
    };
    // The order matters: entries 0 to 3 head the first row and entries 4 to 7 are the notes.
    // writeAllToTable puts the additional fields between these two groups.
    baseCaptions = QStringList{caption(QStringLiteral("Capillaroscopy/case/0"), QStringLiteral("Name")),
                    caption(QStringLiteral("Capillaroscopy/case/2"), QStringLiteral("ID Number")),
                    caption(QStringLiteral("Capillaroscopy/case/3"), QStringLiteral("Date of Birth")),
                    tr("Examination"),
                    store->value(QStringLiteral("Capillaroscopy/notes/0")).toString(),
                    store->value(QStringLiteral("Capillaroscopy/notes/1")).toString(),
                    store->value(QStringLiteral("Capillaroscopy/notes/2")).toString(),
                    QStringLiteral("Notes")};
    createTable(5, 4);
}

DEZReportTextEdit::~DEZReportTextEdit()
{
    // The editor does not own a document without parent; it lets go of it first.
    setDocument(nullptr);
    delete textDocument;
}

void DEZReportTextEdit::createTable(int rows, int columns)
{
    qDebug() << "DEZReportTextEdit::createTable" << rows << columns;
    if (table) {
        // Removing every row removes the table from the document, so the old pointer must not be
        // used afterwards.
        table->removeRows(0, table->rows());
        table = nullptr;
    }
    QTextCursor cursor(textDocument);
    cursor.movePosition(QTextCursor::Start);
    QTextTableFormat format;
    format.setCellPadding(3);
    format.setCellSpacing(-1);
    format.setHeaderRowCount(0);
    format.setBorder(1);
    format.setBorderBrush(QBrush(Qt::black));
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setAlignment(Qt::AlignCenter);
    table = cursor.insertTable(rows, columns, format);
    // Rows between the first one and the notes get two cells of two columns each. With 7 rows
    // these are rows 1 and 2, and rows 3 to 6 become full-width note rows; with 5 rows there are
    // none.
    for (int row = 1; row <= rows - 5; ++row) {
        table->mergeCells(row, 0, 1, 2);
        table->mergeCells(row, 2, 1, 2);
    }
    for (int row = qMax(1, rows - noteRows); row < rows; ++row)
        table->mergeCells(row, 0, 1, columns);
}

void DEZReportTextEdit::writeAllToTable(const QStringList &newValues, const QStringList &fieldTitles,
                                        double newScale)
{
    qDebug() << "DEZReportTextEdit::writeAllToTable" << newValues << fieldTitles;
    const auto store = mainStore();
    bool switches[noteRows];
    int switchedOff = 0;
    for (int number = 0; number < noteRows; ++number) {
        // A switch that is missing from the store reads as false, so its note is left out.
        switches[number] = store->value(QStringLiteral("Enabled Notes/Enable_Notes%1").arg(number + 1)).toBool();
        switchedOff += switches[number] ? 0 : 1;
    }
    scale = newScale;
    values = newValues;

    const int fieldCount = int(fieldTitles.size());
    // Two fields share a row, rounded up, plus the first row and four note rows: 3 fields give 2 +
    // 5 = 7 rows.
    createTable((fieldCount + 1) / 2 + 5, 4);
    captions = baseCaptions.mid(0, 4) + fieldTitles;
    // An odd number of fields leaves half a row over. The blank caption fills it, so the notes
    // start in their own rows; the values must have an entry at this place too.
    if (fieldCount % 2 == 1)
        captions << QString();
    captions += baseCaptions.mid(4);
    qDebug() << "switches" << switches[0] << switches[1] << switches[2] << switches[3];

    fullName = values.value(0) + QStringLiteral(" - ") + values.value(1);
    // The notes are the last four captions; they are told by position, so an additional
    // field titled like a note is never taken for it.
    const int firstNote = int(captions.size()) - noteRows;
    // One layout for the whole table rather than one for each edit.
    QTextCursor batch(document());
    batch.beginEditBlock();
    int cell = 0;
    for (int index = 0; index < values.size(); ++index) {
        const int note = index - firstNote;
        // A skipped note does not advance the cell, so the later notes move up and the unused rows
        // gather at the end, where they are removed below. With 3 fields and the second note off,
        // notes 1, 3 and 4 take cells 8, 9 and 10, in rows 3 to 5, and row 6 goes.
        if (note >= 0 && note < noteRows && !switches[note])
            continue;
        writeToTable(cell++, captions.value(index), values.at(index));
    }
    if (switchedOff > 0)
        table->removeRows(table->rows() - switchedOff, switchedOff);
    batch.endEditBlock();
}

void DEZReportTextEdit::writeToTable(int cell, const QString &caption, const QString &value)
{
    qDebug() << "DEZReportTextEdit::writeToTable" << caption << value;
    // The target is found by stepping from the first cell, which counts a merged cell once. The
    // cell number is therefore a running count, not a row and column: with 3 fields, cell 8 is the
    // first note row.
    QTextCursor cursor = table->cellAt(0, 0).firstCursorPosition();
    for (int step = 0; step < cell; ++step)
        cursor.movePosition(QTextCursor::NextCell);
    const QTextTableCell target = table->cellAt(cursor);
    cursor.setPosition(target.firstCursorPosition().position());
    cursor.setPosition(target.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();

    // The lower limit of 1 keeps the point size valid when a small scale would cut it to 0: at
    // 0.1, 0.9 becomes 0 and then 1.
    const QFont captionFont = reportTextFont(qMax(1, int(scale * 9)), 75);
    QTextCharFormat captionFormat;
    captionFormat.setFont(captionFont);
    const int textSize = mainStore()->value(QStringLiteral("ReportFonts/TableTextSize"), 11).toInt();
    const QFont valueFont = reportTextFont(qMax(1, int(textSize * scale)), 50);
    QTextCharFormat valueFormat;
    valueFormat.setFont(valueFont);

    // An empty caption gets no colon but still its line break, so the value stands on the second
    // line as in the other cells.
    cursor.insertText(caption + (caption.isEmpty() ? QString() : QStringLiteral(":")) + QStringLiteral("\n"),
                      captionFormat);
    cursor.insertText(value, valueFormat);
}

void DEZReportTextEdit::preparePrint()
{
    qDebug() << "DEZReportTextEdit::preparePrint";
    // Moving the cursor to the start scrolls the first row into view, so the rendering begins at
    // the top of the table.
    moveCursor(QTextCursor::Start);
    // Kept for restorePrint, which must therefore run after this method; a second call in between
    // would save the print policy instead.
    savedPolicy = sizeAdjustPolicy();
    verticalScrollBar()->setEnabled(false);
    horizontalScrollBar()->setEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    update();
}

void DEZReportTextEdit::restorePrint(int minimumHeight)
{
    qDebug() << "DEZReportTextEdit::restorePrint" << minimumHeight;
    setSizeAdjustPolicy(savedPolicy);
    verticalScrollBar()->setEnabled(true);
    horizontalScrollBar()->setEnabled(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Undoes the larger minimum height the report window sets for printing; the caller passes the
    // height to return to.
    setMinimumHeight(minimumHeight);
    update();
}

void DEZReportTextEdit::mousePressEvent(QMouseEvent *event)
{
    qDebug() << "DEZReportTextEdit::mousePressEvent";
    // Ignoring the event passes it on to the parent widget and keeps QTextEdit from selecting
    // text; moves and releases are treated the same way.
    event->ignore();
}

void DEZReportTextEdit::mouseMoveEvent(QMouseEvent *event)
{
    qDebug() << "DEZReportTextEdit::mouseMoveEvent";
    event->ignore();
}

void DEZReportTextEdit::mouseReleaseEvent(QMouseEvent *event)
{
    qDebug() << "DEZReportTextEdit::mouseReleaseEvent";
    event->ignore();
}

void DEZReportTextEdit::wheelEvent(QWheelEvent *event)
{
    qDebug() << "DEZReportTextEdit::wheelEvent";
    // The table does not scroll itself; the wheel event goes on to the widgets around it.
    event->ignore();
}
