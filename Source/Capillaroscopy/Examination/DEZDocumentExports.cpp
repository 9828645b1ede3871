/*
 * Writes the pattern table into a new workbook, into a sheet added to an existing one, or into a
 * ";"-separated text file. The slots ask for the path and keep the folder in the settings;
 * exportExcelSheet and addExcelSheet open a workbook, let writeWorkbook fill it according to the
 * form's layout, and close it only when every text was accepted. When a new workbook fails, the
 * user is asked whether to fall back to writeCSVFile. Values are read from the displayed form by
 * object name, so the names built here must match those in the form.
 */
#include "Capillaroscopy/Examination/DEZDocument.h"

#include "App/CapillaroscopyBox.h"
#include "App/CustomDialog.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/PatternTableLayout.h"
#include "Gallery/ExcelWorkbook.h"
#include "Measurements/CsvWriter.h"
#include "Measurements/TableWorkbook.h"
#include "Platform/Files/WorkbookTarget.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <stdexcept>

using namespace PatternTableLayout;

namespace {

// DEZController's export uses the same key text, so its dialog and the ones here share one
// remembered folder; changing the key in one place would separate them.
const QString folderKey = QStringLiteral("Capillaroscopy/Excelfilesaveas");

// The table's workbook: the spreadsheet layer's new or opened workbook with one added
// sheet. One that is never closed is discarded: a half-written table is neither saved
// nor handed to the user.
class PatternTableWorkbook : public TableWorkbook
{
public:
    PatternTableWorkbook(const QString &path, bool quitWhenDone, const QString &sheetName)
        : workbook(nullptr, path, quitWhenDone, sheetName)
    {
    }
    // Runs on every way out of the exporting block, including the unwinding after an exception, so
    // the callers need no discard of their own.
    ~PatternTableWorkbook() override { workbook.discard(); }

    bool setCell(int row, int column, const QString &text) override { return workbook.setCell(row, column, text); }
    bool setNumber(int row, int column, double value, int decimals) override
    {
        return workbook.setNumber(row, column, value, decimals);
    }
    bool saveAs(const QString &path) override { return workbook.saveAs(path); }
    void close() override { workbook.close(); }

private:
    ExcelWorkbook workbook;
};

// Returns the button pressed, which matters only to a caller that offers a choice. The texts go
// through DEZDocument::tr because a free function has no translation context of its own.
int exportBox(const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    QMessageBox box(QMessageBox::NoIcon, DEZDocument::tr("Export Error!"), text, buttons);
    CapillaroscopyBox::style(box, QIcon(), 90);
    return box.exec();
}

// Qt keeps override cursors on a stack, and one call here removes at most one of them. After a
// failed export both exportExcelSheet and exportExcelSheetAs come through here; the check covers
// the second call when the stack is already empty.
void restoreWaitCursor()
{
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Empty table cells leave empty worksheet cells; counts go in as numbers.
bool put(TableWorkbook &workbook, int row, int column, const QString &text)
{
    // An empty text counts as success, so a blank cell does not stop the export; false means that
    // the workbook refused a text.
    return text.isEmpty() || workbook.setTableText(row, column, text);
}

// A field that a spreadsheet program would run as a formula is kept as text.
std::string csvText(const QString &text)
{
    // Only the first character decides: "-3" is written as "'-3", while "3" stays as it is. The
    // empty test comes first because front() needs a character.
    static const QString formulaStarts = QStringLiteral("=+-@");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return QString(QLatin1Char('\'') + text).toStdString();
    return text.toStdString();
}

QString csvPathOf(const QString &path)
{
    // Five is the length of ".xlsx": "a/t.xlsx" becomes "a/t.csv". A path with another ending,
    // such as "a/t.csv", is returned unchanged.
    if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return path.left(path.size() - 5) + QStringLiteral(".csv");
    return path;
}

} // namespace

// Being virtual, this lets a derived class supply another workbook. It may throw, so both callers
// run it inside their try block.
std::unique_ptr<TableWorkbook> DEZDocument::openWorkbook(const QString &path, bool quitWhenDone)
{
    return std::make_unique<PatternTableWorkbook>(path, quitWhenDone, sheetName());
}

QString DEZDocument::sheetName() const
{
    return QStringLiteral("Exam ") + examinationDate;
}

void DEZDocument::exportExcelSheet(const QString &path, bool quitWhenDone)
{
    qDebug() << "DEZDocument::exportExcelSheet";
    bool exported = false;
    try {
        std::unique_ptr<TableWorkbook> workbook = openWorkbook(QString(), quitWhenDone);
        qDebug() << "success1";
        // The order matters: a refused text skips saveAs, so path is not touched by a partial
        // table. The unclosed workbook is destroyed at the end of the try block, before the
        // question below appears.
        exported = writeWorkbook(*workbook) && workbook->saveAs(path);
        if (exported)
            workbook->close();
    } catch (const std::exception &failure) {
        Logger::getInstance().Log(QString::fromUtf8(failure.what()), "DEZDocument::exportExcelSheet", __LINE__);
    }
    if (exported)
        return;
    const int answer = exportBox(tr("Failed to export Excel Sheet! Probably excel is not installed!\n Would you like "
                                    "to export as CSV?"),
                                 QMessageBox::Ok | QMessageBox::Cancel);
    if (answer == QMessageBox::Ok) {
        // The path may still end in ".xlsx" here; writeCSVFile changes the ending itself.
        writeCSVFile(path);
        restoreWaitCursor();
        qDebug() << "DEZDocument::exportExcelSheet" << "end";
        return;
    }
    restoreWaitCursor();
}

void DEZDocument::addExcelSheet()
{
    qDebug() << "DEZDocument::addExcelSheet";
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const QString folder = store->value(folderKey, QDir::homePath()).toString();
    const QString path = CustomDialog::getFileName(this, tr("Select Existing Excel Sheet"), folder,
                                                   tr("ExcelFile (*.xlsx)"), true);
    // A cancelled dialog keeps the folder it started in.
    if (path.isEmpty())
        return;
    // Stored before the export runs, so the folder is remembered even when the export then fails.
    store->setValue(folderKey, QFileInfo(path).absolutePath());
    store->sync();

    bool exported = false;
    try {
        std::unique_ptr<TableWorkbook> workbook = openWorkbook(path, false);
        exported = writeWorkbook(*workbook);
        // Closing saves the new sheet into the chosen file (replaced whole) and opens it.
        if (exported)
            workbook->close();
    } catch (const std::exception &failure) {
        Logger::getInstance().Log(QString::fromUtf8(failure.what()), "DEZDocument::addExcelSheet", __LINE__);
    }
    // Unlike exportExcelSheet, a failure here offers no CSV file and only reports.
    if (!exported)
        exportBox(tr("Failed to export Excel Sheet! Probably excel is not installed!"));
}

void DEZDocument::exportExcelSheetAs()
{
    qDebug() << "DEZDocument::exportExcelSheetAs";
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const bool folderKnown = store->contains(folderKey);
    const QString proposed = (folderKnown ? store->value(folderKey).toString() : QDir::homePath())
        + QStringLiteral("/name.xlsx");
    const QString path = CustomDialog::getFileName(this, tr("Export Excel As"), proposed,
                                                   tr("ExcelFile (*.xlsx)"), false);
    if (path.isEmpty())
        return;
    if (!folderKnown) {
        store->setValue(folderKey, QFileInfo(path).absolutePath());
        store->sync();
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Nothing is opened for writing here: the workbook replaces the file only once it is
    // written whole, so a refused or failed export leaves the old one.
    if (!WorkbookTarget::mayReplace(path)) {
        // The wait cursor goes before the message box opens, so the user does not answer it under
        // a busy cursor.
        restoreWaitCursor();
        exportBox(tr("Failed to export Excel Sheet! Cannot write while the excel sheet is open!"));
        return;
    }
    // A name typed with ".csv" asks for a CSV file: workbook bytes under it would open as garbage.
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        writeCSVFile(path);
    else
        exportExcelSheet(path, false);
    // Needed above all after a successful export, where exportExcelSheet returns without touching
    // the cursor.
    restoreWaitCursor();
}

// Needs the count layout, since the fields are looked up by finger, position and category row. The
// detailed error goes to the log, while the user sees a general message.
void DEZDocument::writeCSVFile(const QString &path)
{
    qDebug() << "DEZDocument::writeCSVFile";
    if (!hasCountLayout())
        return;
    QString error;
    const bool written = CsvWriter::writeFile(csvPathOf(path), ";", [this](CsvWriter &writer) {
        const QStringList header{QStringLiteral(" "),
                                 QStringLiteral("Name: ") + patientName,
                                 QStringLiteral("DOB: ") + birthDate,
                                 QStringLiteral("Case ID: ") + patientId,
                                 QStringLiteral("Examintion Date: ") + examinationDate,
                                 QStringLiteral(" ")};
        for (const QString &field : header)
            writer << csvText(field);
        for (const QStringList *fingers : {&rightFingers(), &leftFingers()}) {
            for (const QString &finger : *fingers) {
                for (const QString &position : positions())
                    writer << csvText(heading(finger, position));
            }
        }
        writer.endLine();
        for (int row = 1; row <= categoryCount; ++row)
            addCSVData(writer, row, titleEdit(row, false));
    }, &error);
    if (!written) {
        Logger::getInstance().Log(error, "DEZDocument::writeCSVFile", __LINE__);
        exportBox(tr("Failed to export CSV Sheet!"));
    }
}

// Writes one category as a line: its title, then the right hand's counts and the left hand's,
// finger by finger. Eight fingers with four positions give 32 counts, so 33 fields; an empty cell
// is still passed to the writer, not skipped.
void DEZDocument::addCSVData(CsvWriter &writer, int row, const QString &titleName)
{
    qDebug() << "DEZDocument::addCSVData";
    writer << csvText(cellText(titleName));
    for (const QStringList *fingers : {&rightFingers(), &leftFingers()}) {
        for (const QString &finger : *fingers) {
            for (const QString &position : positions())
                writer << csvText(cellText(cellName(finger, position, row)));
        }
    }
    writer.endLine();
}

// False from any step means a text was refused; the callers then drop the whole workbook instead
// of keeping part of the table.
bool DEZDocument::writeWorkbook(TableWorkbook &workbook)
{
    if (!writeHeader(workbook))
        return false;
    return hasCountLayout() ? writeCountLayout(workbook) : writeDescriptiveLayout(workbook);
}

// Fills rows 2 to 5 of column 1, above both layouts, which begin at row 7. The labels keep each
// text from being empty, so a missing patient value still leaves its labelled row.
bool DEZDocument::writeHeader(TableWorkbook &workbook)
{
    return put(workbook, 2, 1, QStringLiteral("Name: ") + patientName)
        && put(workbook, 3, 1, QStringLiteral("ID: ") + patientId)
        && put(workbook, 4, 1, QStringLiteral("Dob: ") + birthDate)
        && put(workbook, 5, 1, QStringLiteral("ExaminationDate: ") + examinationDate);
}

bool DEZDocument::writeCountLayout(TableWorkbook &workbook)
{
    qDebug() << "success2";
    for (const bool leftHand : {false, true}) {
        const QStringList &fingers = leftHand ? leftFingers() : rightFingers();
        // The right hand has headings in row 7 and counts in rows 8 to 13, the left hand headings
        // in row 15 and counts in rows 16 to 21; row 14 stays empty between them.
        const int headingRow = leftHand ? 15 : 7;
        for (int fingerIndex = 0; fingerIndex < fingers.size(); ++fingerIndex) {
            for (int positionIndex = 0; positionIndex < positions().size(); ++positionIndex) {
                // Each finger takes four position columns and leaves a fifth empty as a gap, and
                // column 1 is kept for the titles. Finger index 1 with position index 2 gives 2 +
                // 5 + 2 = 9.
                const int column = 2 + fingerIndex * 5 + positionIndex;
                const QString &finger = fingers.at(fingerIndex);
                const QString &position = positions().at(positionIndex);
                if (!put(workbook, headingRow, column, heading(finger, position)))
                    return false;
                for (int row = 1; row <= categoryCount; ++row) {
                    if (!put(workbook, headingRow + row, column, cellText(cellName(finger, position, row))))
                        return false;
                }
            }
        }
        for (int row = 1; row <= categoryCount; ++row) {
            if (!put(workbook, headingRow + row, 1, cellText(titleEdit(row, false))))
                return false;
        }
    }
    qDebug() << "success2";
    return true;
}

bool DEZDocument::writeDescriptiveLayout(TableWorkbook &workbook)
{
    const QStringList &fingers = descriptiveFingers();
    for (int index = 0; index < fingers.size(); ++index) {
        if (!put(workbook, 7, 2 + index, fingers.at(index)))
            return false;
    }
    // Each row name builds its object names: with "_Text" for the title in column 1, with "_" and
    // the finger for a value. The third row and second finger land in row 8 + 2 = 10, column 2 + 1
    // = 3, under that finger's heading in row 7.
    const QStringList &rows = descriptiveRows();
    for (int index = 0; index < rows.size(); ++index) {
        const QString &row = rows.at(index);
        if (!put(workbook, 8 + index, 1, cellText(row + QStringLiteral("_Text"))))
            return false;
        for (int column = 0; column < fingers.size(); ++column) {
            if (!put(workbook, 8 + index, 2 + column, cellText(row + QLatin1Char('_') + fingers.at(column))))
                return false;
        }
    }
    return true;
}
