#pragma once

#include <QStringList>
#include <QTextEdit>

class QTextDocument;
class QTextTable;

// The report's table of the patient, the examination, the case's additional fields and
// the notes chosen for the report. Read-only; it cannot be clicked into or scrolled.
class DEZReportTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    DEZReportTextEdit();
    ~DEZReportTextEdit() override;

    // Row 0 four cells, then rows of two cells, the last four rows one cell each.
    void createTable(int rows, int columns);
    // values: name, ID number, date of birth, examination, the additional fields (padded
    // to an even count), anamnesis, status, actions, notes; fieldTitles: the fields' titles.
    void writeAllToTable(const QStringList &values, const QStringList &fieldTitles, double scale);
    void writeToTable(int cell, const QString &caption, const QString &value);
    void preparePrint();
    void restorePrint(int minimumHeight);

    // "name - ID number" of the table written last; empty before.
    QString nameLine() const { return fullName; }
    QTextTable *reportTable() const { return table; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QTextDocument *textDocument;
    QTextTable *table = nullptr;
    QStringList captions;
    QStringList baseCaptions;
    QStringList values;
    double scale = 1.0;
    QString fullName;
    QAbstractScrollArea::SizeAdjustPolicy savedPolicy = QAbstractScrollArea::AdjustIgnored;
};
