/*
 * Writes the measurement table of the window to a workbook or to a semicolon-separated file.
 * exportExcelSheetAs() asks for a name, checks that the target can be written and chooses the
 * format by the ending. exportAsExcelFile() fills the workbook and, when that fails, offers
 * writeAsCSVFile() in its place. Both writers read the table widget and not the items, so the file
 * holds the texts the table shows at that moment. Both also clear the flags of the cells they
 * read, which leaves these cells disabled in the table.
 */
#include "Measurements/VeridanMeasurementsHandler.h"

#include "App/CustomDialog.h"
#include "App/DialogStyle.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Measurements/CsvWriter.h"
#include "Measurements/MeasurementWindowHost.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTableWidget>

#include <memory>
#include <stdexcept>

namespace {

const QString folderKey = QStringLiteral("Measurements/Excelfilesaveas");

// An existing file must be writable, otherwise its folder; nothing is opened, so a
// refused export leaves the old file as it was.
bool mayWrite(const QString &fileName)
{
    const QFileInfo file(fileName);
    // A folder that bears the chosen name exists but is no file, so it is refused as well.
    if (file.exists())
        return file.isFile() && file.isWritable();
    const QFileInfo folder(file.absolutePath());
    return folder.isDir() && folder.isWritable();
}

// Returns the button pressed, which exportAsExcelFile() needs for its question. With Ok and Cancel
// shown, closing the box counts as Cancel.
int exportBox(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    QMessageBox box(QMessageBox::NoIcon, VeridanMeasurementsHandler::tr("Export Error!"), text, buttons, parent);
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(DialogStyle::pushButtons(90));
    return box.exec();
}

} // namespace

QString VeridanMeasurementsHandler::csvFileName(const QString &fileName)
{
    // The 5 is the length of ".xlsx": "name.XLSX" becomes "name.csv", while "data.txt" becomes
    // "data.txt.csv".
    if (fileName.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return fileName.left(fileName.size() - 5) + QStringLiteral(".csv");
    return fileName + QStringLiteral(".csv");
}

void VeridanMeasurementsHandler::exportExcelSheetAs()
{
    qDebug() << "VeridanMeasurementsHandler::exportExcelSheetAs";
    auto *window = qobject_cast<QWidget *>(parent());
    QTableWidget *table = host() ? host()->tableWidget() : nullptr;
    if (!table || table->rowCount() == 0) {
        QMessageBox::information(window, tr("Export Failed!"), tr("No Measurements to Export!"), QMessageBox::Ok);
        return;
    }

    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // Taken before the dialog, because the key is written only while it does not exist yet: later
    // exports start in the folder of the first one and leave the key as it is.
    const bool firstExport = !store->contains(folderKey);
    // The remembered folder, else the work folder, else home: an empty folder would start
    // the dialog at the root.
    QString folder = store->value(folderKey).toString();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = store->value(QStringLiteral("VeridanMainWindow/folder")).toString();
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString start = QDir(folder).filePath(QStringLiteral("name.xlsx"));
    const QString fileName =
        CustomDialog::getFileName(window, tr("Export Excel As"), start, tr("ExcelFile (*.xlsx)"), false);
    if (firstExport)
        store->setValue(folderKey, fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath());
    if (fileName.isEmpty())
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!mayWrite(fileName)) {
        // The wait cursor is taken back before the message box, which waits for the user.
        QApplication::restoreOverrideCursor();
        exportBox(window, tr("Failed to export Excel Sheet! Cannot write while the excel sheet is open!"));
        return;
    }
    // A name typed with ".csv" asks for a CSV file: workbook bytes under it would open as garbage.
    if (fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        writeAsCSVFile(fileName);
    else
        exportAsExcelFile(fileName);
    QApplication::restoreOverrideCursor();
}

void VeridanMeasurementsHandler::exportAsExcelFile(QString fileName, bool quitWhenDone)
{
    qDebug() << "VeridanMeasurementsHandler::exportAsExcelFile" << fileName;
    QTableWidget *table = host() ? host()->tableWidget() : nullptr;
    if (!table)
        return;
    // Each failure in here, be it no workbook, a refused cell or a failed save, is thrown so that
    // one handler can log it and offer the CSV file. The workbook belongs to this block, so it is
    // destroyed before that question appears.
    try {
        std::unique_ptr<TableWorkbook> workbook = host()->createTableWorkbook(quitWhenDone);
        if (!workbook)
            throw std::runtime_error("No workbook can be made");
        const QStringList header{QStringLiteral("Tool"), QStringLiteral("Parameter"), QStringLiteral("Value"),
                                 QStringLiteral("Unit")};
        bool written = true;
        // Workbook cells count from 1. The call stands left of && so that the remaining cells are
        // still written after one has failed.
        for (int column = 0; column < header.size(); ++column)
            written = workbook->setCell(1, column + 1, header.at(column)) && written;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                QTableWidgetItem *item = table->item(row, column);
                if (!item)
                    continue;
                item->setFlags(Qt::NoItemFlags);
                // Row 1 holds the header, so table row 0, column 0 lands in workbook row 2, column
                // 1.
                written = workbook->setTableText(row + 2, column + 1, item->text()) && written;
            }
        }
        // The path stays as given: "/" is this platform's separator.
        if (!written || !workbook->saveAs(fileName))
            throw std::runtime_error("The workbook was not written");
        workbook->close();
    } catch (const std::exception &failure) {
        Logger::getInstance().Log(QStringLiteral("Workbook export of %1 failed: %2").arg(fileName, QString::fromLocal8Bit(failure.what())),
                                  "VeridanMeasurementsHandler::exportAsExcelFile", __LINE__);
        // Lifts the wait cursor set by exportExcelSheetAs() before asking. The second restore
        // there then finds no override cursor and does nothing.
        QApplication::restoreOverrideCursor();
        const int answer = exportBox(qobject_cast<QWidget *>(parent()),
                                     tr("Failed to export Excel Sheet! Probably excel is not installed!\n Would you like to export as CSV?"),
                                     QMessageBox::Ok | QMessageBox::Cancel);
        if (answer == QMessageBox::Ok)
            writeAsCSVFile(csvFileName(fileName));
    }
}

void VeridanMeasurementsHandler::writeAsCSVFile(QString fileName)
{
    qDebug() << "VeridanMeasurementsHandler::writeAsCSVFile" << fileName;
    QTableWidget *table = host() ? host()->tableWidget() : nullptr;
    if (!table)
        return;
    QString error;
    // The callback writes the header and then one line per table row. It uses the table pointer
    // directly, so the table must outlive the call; a failure comes back as false, with its reason
    // in error.
    const bool written = CsvWriter::writeFile(fileName, ";", [table](CsvWriter &writer) {
        writer << "Tool" << "Parameter" << "Value" << "Unit";
        writer.endLine();
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                QTableWidgetItem *item = table->item(row, column);
                if (item)
                    item->setFlags(Qt::NoItemFlags);
                // A cell without an item is an empty field, so the columns stay in place.
                writer << (item ? item->text().toStdString() : std::string());
            }
            writer.endLine();
        }
    }, &error);
    // There is no further format to fall back on, so a failure here ends in a log entry and a
    // message.
    if (!written) {
        Logger::getInstance().Log(QStringLiteral("CSV export of %1 failed: %2").arg(fileName, error),
                                  "VeridanMeasurementsHandler::writeAsCSVFile", __LINE__);
        exportBox(qobject_cast<QWidget *>(parent()), tr("Failed to export CSV Sheet!"));
    }
}
