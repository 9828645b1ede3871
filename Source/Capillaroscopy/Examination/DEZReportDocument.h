#pragma once

#include <QFont>
#include <QList>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>

class QTextTable;

// The "Examination Data" page of the capillaroscopy report: the pattern table's category
// rows per finger and nailfold position, right hand above, left hand below. Never shown;
// the report window prints it as a page of its own.
class DEZReportDocument : public QTextDocument
{
    Q_OBJECT

public:
    DEZReportDocument();

    void rescaleTable(double scale);
    void fillPositionRow(int row);
    // Rows 2–7 take the first six lists, rows 11–16 the next six; text 0 is the label,
    // text k goes to column k + 4. Further lists are ignored.
    void writeToTable(const QList<QStringList> &rows);

    QTextTable *examinationTable() const { return table; }
    QList<QStringList> lastRows() const { return writtenRows; }
    // The plain text of one cell, for readers of the page.
    QString cellText(int row, int column) const;

private:
    void setCellText(int row, int column, const QString &text, const QTextCharFormat &format, bool centred);

    QTextTable *table = nullptr;
    double scale = 3.516;
    QTextCharFormat headerFormat;
    QTextCharFormat valueFormat;
    QFont headerFont;
    QFont valueFont;
    QList<QStringList> writtenRows;
    QTextBlockFormat centredBlock;
};
