#pragma once

#include <QString>

#include <memory>

class FileOpener;
class QObject;
class XlsxWorkbook;

// One workbook and one sheet of it, written as an .xlsx file by our own workbook layer
// (no spreadsheet program is needed). Open a path or create a workbook, take the first
// sheet or add one, set cells, add pictures, save; on close (or destruction) either
// finish, or hand the workbook to the user in the desktop's spreadsheet program.
//
// Only the constructors throw: std::runtime_error with the texts below. setCell,
// addPicture, save and saveAs return false (and log why) when they did nothing; a caller
// must never tell the user that a workbook was written when one of them returned false.
class ExcelWorkbook
{
public:
    // Kept for the table of failures: the layer needs no spreadsheet program, so this
    // std::invalid_argument is never thrown here.
    static constexpr const char *interopFailure =
        "Failed to initialize interop with Excel (probably Excel is not installed or excel file not found).";

    // Opens the workbook at path, or creates one when path is empty; finishes on close.
    ExcelWorkbook(const QString &path, bool addNewSheet);
    // Opens or creates as above and always adds a new sheet to an opened workbook; parent
    // is not kept. With a sheetName the added sheet is named after it (made a valid,
    // unique sheet name). A new workbook has one sheet only, which the data goes on.
    ExcelWorkbook(QObject *parent, const QString &path, bool quitWhenDone, const QString &sheetName = QString());
    // Creates a workbook of one sheet, named as above; parent is not kept.
    ExcelWorkbook(QObject *parent, bool quitWhenDone, const QString &sheetName = QString());
    ~ExcelWorkbook(); // closes

    // Text into the 1-based cell, keeping its style; false outside 1,048,576 × 16,384.
    bool setCell(int row, int column, const QString &text);
    // A number into the cell, shown with decimals decimals (0 to 6) in a new workbook.
    bool setNumber(int row, int column, double value, int decimals = -1);
    // A table's text as the table shows it: a plain decimal number as a numeric cell with
    // the same decimals, anything else as text.
    bool setTableText(int row, int column, const QString &text);
    // A date typed as day-month-year ("07-03-1961", "7-3-1961"): a date cell shown as it
    // was typed when it is a real date and the workbook was made here, else the text.
    bool setDateText(int row, int column, const QString &text);
    // The picture below the last used row: left 0, 30 points under that row's top (300 on
    // an empty sheet), 1280 × 720 points whatever its own size.
    bool addPicture(const QString &imagePath);
    // Saves into the file the workbook was opened from or last saved as.
    bool save();
    // Saves under path (kept as given); an existing file is replaced only once the whole
    // workbook was written, so a failure leaves it as it was.
    bool saveAs(QString path);

    // The end of the connection, done early; the destructor calls it, a second call does
    // nothing. quitWhenDone true: unsaved changes of a workbook with a file are saved.
    // false: the workbook is handed to the user: unsaved changes are saved into its file
    // (replaced whole, so a failure leaves it as it was), and the desktop opens that file.
    // A workbook that never had a file is first saved into the user's documents folder
    // as "Book <date> <time>.xlsx"; nothing handed over lives only in a temporary folder.
    void close();
    // The file the hand-over saved and opened; empty before or when it failed.
    QString handedOverFile() const { return handedOver; }
    // Ends the connection with nothing saved and nothing handed over, for a caller whose
    // writing failed part way; close and the destructor then do nothing.
    void discard();

    // Not owned; null restores the desktop opener.
    static void installFileOpener(FileOpener *opener);

    ExcelWorkbook(const ExcelWorkbook &) = delete;
    ExcelWorkbook &operator=(const ExcelWorkbook &) = delete;

private:
    void open(const QString &path);
    void handOver();

    std::unique_ptr<XlsxWorkbook> workbook;
    int sheet = -1;
    QString filePath;
    QString newSheetName;
    QString handedOver;
    bool quitWhenDone = true;
    bool addNewSheet = false;
    bool unsaved = false;
    bool closed = false;
};
