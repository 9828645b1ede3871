#pragma once

#include <QList>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>

// A measurement table as users fill it, for the tests of the files other programs read:
// lengths in µm with the decimals the table shows, an area, and a tool name holding a
// double quote; more than 20 rows.
namespace InterchangeTable {

inline QList<QStringList> rows()
{
    QList<QStringList> table;
    for (int i = 1; i <= 22; ++i)
        table.append({QStringLiteral("Line %1").arg(i), QStringLiteral("Length"),
                      QString::number(100.0 + i * 12.25, 'f', 2), QStringLiteral("µm")});
    table.append({QStringLiteral("Cap \"A\""), QStringLiteral("Count"), QStringLiteral("3"), QString()});
    table.append({QStringLiteral("Circle 1"), QStringLiteral("Area"), QStringLiteral("1520.5"), QStringLiteral("µm²")});
    return table;
}

inline void fill(QTableWidget &widget, const QList<QStringList> &table)
{
    widget.setColumnCount(4);
    widget.setRowCount(table.size());
    for (int row = 0; row < table.size(); ++row) {
        for (int column = 0; column < table[row].size(); ++column)
            widget.setItem(row, column, new QTableWidgetItem(table[row][column]));
    }
}

inline QStringList header()
{
    return {QStringLiteral("Tool"), QStringLiteral("Parameter"), QStringLiteral("Value"), QStringLiteral("Unit")};
}

} // namespace InterchangeTable
