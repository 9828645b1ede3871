/*
 * Writes the whole measurement table to a semicolon-separated file each time startExport runs. The
 * two table-update slots queue startExport on the object's own event loop; it picks the folder and
 * passes a full path to exportToCSV, which reads the cells and reports a failure through
 * exportFailed. An Excel export of the same table stands beside it. The table widget is read
 * directly, so the exports must run in the GUI thread.
 */
#include "MainWindow/StreamingMeasurementsToExcel.h"

#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Gallery/ExcelWorkbook.h"
#include "Measurements/CsvWriter.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QTableWidget>
#include <QThread>

#include <exception>

namespace {

// The live file is read by tools that expect ASCII units: "µm" becomes "um".
QString liveText(const QTableWidgetItem *item)
{
    // A cell that was never filled has no item and gives an empty text.
    return item ? item->text().replace(QChar(0x00B5), QLatin1Char('u')) : QString();
}

} // namespace

StreamingMeasurementsToExcel::StreamingMeasurementsToExcel(QObject *parent, QTableWidget *table)
    : QObject(parent), table(table), workerThread(new QThread(this))
{
    workerThread->start(QThread::InheritPriority);
}

StreamingMeasurementsToExcel::~StreamingMeasurementsToExcel()
{
    // quit ends the thread's event loop and wait blocks until it has finished. The thread object
    // is a child of this one and is deleted right after this body; Qt aborts the program when a
    // running QThread is destroyed.
    workerThread->quit();
    workerThread->wait();
}

void StreamingMeasurementsToExcel::setFolderChoice(std::function<QString()> choice)
{
    folderChoice = std::move(choice);
}

void StreamingMeasurementsToExcel::startExport()
{
    QString folder = folderChoice ? folderChoice() : QString();
    // The window's choice wins; the stored setting is read only when there is no choice function
    // or it returns an empty text.
    if (folder.isEmpty())
        folder = readSettingValue(QStringLiteral("VeridanCustom"), QStringLiteral("LiveMeasurementsPath"));
    // fileStem begins with a slash, so trailing ones are cut: "/data//" becomes "/data". A lone
    // "/" is kept and does not count as empty below.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (folder.isEmpty()) {
        // No folder chosen: nothing is written, rather than a file at the root.
        if (!missingFolderLogged)
            Logger::getInstance().Log("INFO: no LiveMeasurementsPath; the live measurements file is not written",
                                      "StreamingMeasurementsToExcel::startExport", __LINE__);
        missingFolderLogged = true;
        return;
    }
    const QString path = folder + QLatin1String(fileStem);
    Logger::getInstance().Log(QStringLiteral("INFO: filename: %1 started").arg(path),
                              "StreamingMeasurementsToExcel::startExport", __LINE__);
    exportToCSV(path + QStringLiteral(".csv"));
}

void StreamingMeasurementsToExcel::triggerTableUpdate()
{
    emit tableDataUpdated();
}

void StreamingMeasurementsToExcel::handleTableUpdateOnWorkerThread()
{
    // Queued, so the caller returns before the file is written. Each call queues its own export:
    // three quick changes write the table three times.
    QMetaObject::invokeMethod(this, &StreamingMeasurementsToExcel::startExport, Qt::QueuedConnection);
}

void StreamingMeasurementsToExcel::handleTableUpdate()
{
    QMetaObject::invokeMethod(this, &StreamingMeasurementsToExcel::startExport, Qt::QueuedConnection);
}

void StreamingMeasurementsToExcel::exportToCSV(QString filename)
{
    QTableWidget *source = table;
    QString error;
    const bool written = CsvWriter::writeFile(filename, ";", [source](CsvWriter &writer) {
        writer << "Tool" << "Parameter" << "Value" << "Unit";
        writer.endLine();
        for (int row = 0; row < source->rowCount(); ++row) {
            for (int column = 0; column < source->columnCount(); ++column)
                writer << liveText(source->item(row, column)).toStdString(); // "" keeps the columns
            writer.endLine();
        }
    }, &error);
    if (written)
        return;
    // Just the first failure of this object is logged, since every table change tries again; the
    // signal below goes out each time.
    if (!failureLogged)
        Logger::getInstance().Log(QStringLiteral("The live measurements file %1 was not written: %2").arg(filename, error),
                                  "StreamingMeasurementsToExcel::exportToCSV", __LINE__);
    failureLogged = true;
    emit exportFailed();
}

void StreamingMeasurementsToExcel::exportToExcel(QString filename)
{
    try {
        ExcelWorkbook workbook(nullptr, true);
        const QStringList header{QStringLiteral("Tool"), QStringLiteral("Parameter"), QStringLiteral("Value"),
                                 QStringLiteral("Unit")};
        bool written = true;
        // The call stands to the left of && so that a failed cell does not keep the later ones
        // from being set.
        for (int column = 0; column < header.size(); ++column)
            written = workbook.setCell(1, column + 1, header.at(column)) && written;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                QTableWidgetItem *item = table->item(row, column);
                if (!item)
                    continue;
                item->setFlags(Qt::NoItemFlags);
                // Sheet rows and columns count from 1 and row 1 holds the header, so table cell
                // (0, 0) goes to row 2, column 1.
                written = workbook.setTableText(row + 2, column + 1, item->text()) && written;
            }
        }
        // One failed cell is enough to skip saveAs, so no workbook with gaps is saved.
        if (!written || !workbook.saveAs(filename))
            emit exportFailed();
    } catch (const std::exception &) {
        emit exportFailed();
    }
}

void StreamingMeasurementsToExcel::handleExportFailure()
{
    // Blocks until the user answers, but in an event loop of its own, so queued exports can still
    // run meanwhile.
    QMessageBox::critical(nullptr, QStringLiteral("Export Error"), QStringLiteral("An error occurred while exporting data."),
                          QMessageBox::Ok);
}
