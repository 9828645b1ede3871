#pragma once

#include <QString>

// What the table exports need of a workbook: a new sheet that takes text cells and is
// saved under a name. The main window makes them over ExcelWorkbook; each call returns
// false when it did nothing.
class TableWorkbook
{
public:
    virtual ~TableWorkbook() = default;

    virtual bool setCell(int row, int column, const QString &text) = 0;
    virtual bool saveAs(const QString &path) = 0;
    // Ends the workbook; one made with quitWhenDone false goes to the user's spreadsheet program.
    virtual void close() = 0;
};
