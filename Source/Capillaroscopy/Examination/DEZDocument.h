#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class CsvWriter;
class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolBar;
class TableWorkbook;

// The capillaroscopic pattern examination table of the current examination: a top-level
// window around a table form whose line edits hold every value by object name. The
// resource form is the count layout (eight fingers, four nailfold positions, six
// categories); a stored form without a line edit "Normal" is a descriptive table that is
// shown, reported and exported as it stands, never counted into.
class DEZDocument : public QWidget
{
    Q_OBJECT

public:
    explicit DEZDocument(QWidget *parent = nullptr);
    ~DEZDocument() override;

    // Makes form the displayed table and takes it; the previous one is deleted.
    void addWidget(QWidget *form);
    // Patient name, patient ID, date of birth, examination date.
    void setHeaderTexts(const QStringList &header);
    void copyCellValue(const QString &name, QWidget *from);
    // Copies a stored count-layout table into the displayed form; stored stays the caller's.
    void setSummaryData(QWidget *stored);
    QWidget *getSummaryWidget() const { return form; }
    // Count layout: 12 rows of 17 texts; descriptive layout: 9 rows of 9.
    QList<QStringList> getSummaryData() const;

    // The current picture's counts (settings "Capillary/id0" … "id5") into the six cells
    // of finger and position, after a question when one of them holds a count.
    void setCapillaryValues(const QString &finger, const QString &position);
    void setCapillaryValues(const QString &finger, const QString &position, const QList<int> &values);
    // Empties the six cells when they hold exactly the current picture's counts.
    bool checkCapillaryValues(const QString &finger, const QString &position);
    // Empties the six cells when they hold exactly values (a picture's own counts).
    bool checkCapillaryValues(const QString &finger, const QString &position, const QList<int> &values);

    // Writes the table into a new workbook saved as path.
    void exportExcelSheet(const QString &path, bool quitWhenDone);
    // The table as ";"-separated text beside path (".xlsx" becomes ".csv").
    void writeCSVFile(const QString &path);
    void addCSVData(CsvWriter &writer, int row, const QString &titleName);

    // The object names of the six cells of finger and position; empty for no hand.
    static QStringList targetCells(const QString &finger, const QString &position);
    // True when the form is the count layout.
    bool hasCountLayout() const;
    // A signed examination's table: every cell read-only, also of a form added later.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnlyCells; }

signals:
    void windowClosed();
    void exportExcelFile();

public slots:
    void exportExcelSheetAs();
    void addExcelSheet();

protected:
    void closeEvent(QCloseEvent *event) override;

    // The workbook the exports write into: a new one (path empty) or the existing file at
    // path with a sheet added. Throws std::runtime_error when it cannot be opened.
    virtual std::unique_ptr<TableWorkbook> openWorkbook(const QString &path, bool quitWhenDone);

private:
    QLineEdit *cell(const QString &name) const;
    QString cellText(const QString &name) const;
    void writeCounts(const QString &finger, const QString &position, const QStringList &counts);
    bool clearCountsEqualTo(const QString &finger, const QString &position, const QStringList &counts);
    bool askBeforeOverwrite(bool rightHand);
    bool writeWorkbook(TableWorkbook &workbook);
    bool writeHeader(TableWorkbook &workbook);
    bool writeCountLayout(TableWorkbook &workbook);
    bool writeDescriptiveLayout(TableWorkbook &workbook);
    QString sheetName() const;

    QString patientName;
    QString patientId;
    QString birthDate;
    QString examinationDate;
    QWidget *spacer;
    QGridLayout *layout;
    QWidget *form = nullptr;
    bool readOnlyCells = false;
    QToolBar *toolbar;
    QAction *exportAction;
    QAction *existingSheetAction;
    QLabel *hintLabel;
};
