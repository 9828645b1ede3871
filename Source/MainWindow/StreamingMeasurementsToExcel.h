#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTableWidget;
class QThread;

// Keeps a CSV copy of the measurement table in the folder "LiveMeasurementsPath" of the
// Preferences, or in the folder the window names (see setFolderChoice): every change of the table writes the whole table again, to a temporary
// file beside the copy that then replaces it, so a reader never sees half a table.
// Everything runs in the GUI thread; the thread object only idles until the exporter goes.
class StreamingMeasurementsToExcel : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *fileStem = "/Veridan_Measurements";

    StreamingMeasurementsToExcel(QObject *parent, QTableWidget *table);
    ~StreamingMeasurementsToExcel() override; // quits and waits for the thread

    // Asked before each write: a folder that takes the place of "LiveMeasurementsPath", or
    // empty for that setting (a capillaroscopy database keeps its counts beside itself).
    void setFolderChoice(std::function<QString()> choice);

signals:
    void exportFailed();
    void tableDataUpdated();

public slots:
    void startExport();
    void triggerTableUpdate();
    void handleTableUpdateOnWorkerThread();
    void handleTableUpdate();
    // Not called by the program: the live copy is a CSV file.
    void exportToExcel(QString filename);
    void exportToCSV(QString filename);
    void handleExportFailure();

private:
    QTableWidget *table;
    QThread *workerThread;
    std::function<QString()> folderChoice;
    bool missingFolderLogged = false;
    bool failureLogged = false;
};
