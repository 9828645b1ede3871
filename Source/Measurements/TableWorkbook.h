#pragma once

#include "Platform/Xlsx/XlsxSheet.h"

#include <QString>

// What the table exports need of a workbook: a new sheet that takes text and numeric
// cells and is saved under a name. The main window makes them over ExcelWorkbook; each call returns
// false when it did nothing.
class TableWorkbook
{
public:
    virtual ~TableWorkbook() = default;

    virtual bool setCell(int row, int column, const QString &text) = 0;
    // A number shown with decimals decimals (0 to 6; -1 for the general format).
    virtual bool setNumber(int row, int column, double value, int decimals) = 0;
    // A table's text as the table shows it: a plain decimal number goes in as a number with
    // the same decimals, so that spreadsheet programs sum and chart it; the rest as text.
    bool setTableText(int row, int column, const QString &text)
    {
        double value = 0;
        if (!XlsxSheet::plainNumber(text, &value))
            return setCell(row, column, text);
        const int point = text.indexOf(QLatin1Char('.'));
        return setNumber(row, column, value, point < 0 ? 0 : int(text.size()) - point - 1);
    }
    virtual bool saveAs(const QString &path) = 0;
    // Ends the workbook; one made with quitWhenDone false goes to the user's spreadsheet program.
    virtual void close() = 0;
};
