/*
 * Lets table exports write to an ExcelWorkbook through the TableWorkbook interface. Calls are
 * forwarded to the workbook held inside, and the results of cell and save calls come back
 * unchanged, so the exporter sees a failure directly.
 */
#pragma once

#include "Gallery/ExcelWorkbook.h"
#include "Measurements/TableWorkbook.h"

// The table exports' workbook: a new ExcelWorkbook with a new sheet.
class ExcelTableWorkbook : public TableWorkbook
{
public:
    explicit ExcelTableWorkbook(bool quitWhenDone) : workbook(nullptr, quitWhenDone) {}

    bool setCell(int row, int column, const QString &text) override { return workbook.setCell(row, column, text); }
    bool setNumber(int row, int column, double value, int decimals) override
    {
        return workbook.setNumber(row, column, value, decimals);
    }
    bool saveAs(const QString &path) override { return workbook.saveAs(path); }
    void close() override { workbook.close(); }

private:
    // Held by value, so it lives exactly as long as this adapter.
    ExcelWorkbook workbook;
};
