// The manipulator's case export: the folder question, the file count and grid option,
// the export under the wait cursor with its result, and one workbook per examination.
#include "Capillaroscopy/Examination/DEZManipulator.h"

#include "App/CustomDialog.h"
#include "App/VeridanCustom.h"
#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZStoredFileNames.h"
#include "Capillaroscopy/Examination/NVCGUI.h"

#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>

#include <memory>

namespace {

// Settings key of the folder the directory dialog starts in; the chosen folder is written back
// under it.
const QString lastLocationKey = QStringLiteral("Last Used Location");
// The pressed rule has to stay last: a button held down under the pointer matches hover as well,
// and between equally specific rules the later one wins.
const char *const pushButtonStyle =
    "QPushButton:!hover{width:70px;height:25px;background:#5097b5; border-radius:3px;border:0px solid "
    "#5097b5;color:white;}\n"
    " QPushButton:hover{width:70px;height:25px; background:#c0c0c0; border-radius:3px;border:0px solid "
    "#c0c0c0;color:black;}\n"
    "  QPushButton:pressed{width:70px;height:25px; background:#b3b3b3; border-radius:3px;border:0px solid "
    "#b3b3b3;color:black;}\n";

} // namespace

using DEZStoredFileNames::initialOf;

// Runs the whole export in one call and returns only after the result has been shown. Without a
// folder or without files it ends early and leaves the selected examination as it was; after an
// export, cancelled or not, the first examination is selected.
void DEZManipulator::exportCaseTriggered()
{
    qDebug() << "DEZManipulator::exportCaseTriggered";
    QString folder;
    {
        // The block ends the life of the settings object before the long export begins, and its
        // destructor writes the new folder out.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        folder = CustomDialog::getExistingDirectory(this, tr("Export Case Directory"),
                                                    store->value(lastLocationKey).toString());
        // An empty path means no folder was chosen, so the remembered one is kept.
        if (folder.isEmpty())
            return;
        // Stored before the export, so the folder is remembered even if there turns out to be
        // nothing to export or the user cancels.
        store->setValue(lastLocationKey, folder);
    }
    // Serves as the number shown to the user, the test for an empty case and the maximum of the
    // progress bar.
    const int fileCount = viewer->getCaseFileCount();

    QMessageBox box;
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(QLatin1String(pushButtonStyle));
    box.setText(tr("Exporting an examination may take several minutes.\nNumber of Files to write: ")
                + QString::number(fileCount) + tr(" files"));
    if (fileCount == 0) {
        box.setText(tr("There are no files to export"));
        box.exec();
        return;
    }
    auto *grid = new QCheckBox(tr("Export images with 1 mm grid"));
    grid->setFont(QFont(QStringLiteral("Verdana"), 9, 25));
    box.setCheckBox(grid); // the box owns it
    // The export waits for its video copies; their progress shows meanwhile.
    QLabel progress;
    progress.setObjectName(QStringLiteral("videoCopyProgress"));
    progress.setWindowTitle(tr("Export Case"));
    progress.setWindowIcon(windowIcon());
    progress.setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    progress.setMinimumWidth(420);
    progress.setMargin(12);
    // The label is the context object, so the connection ends with it and the captured reference
    // is not used after this call. The label stays hidden until the first status text arrives.
    connect(viewer, &DEZDataViewer::videoCopyStatus, &progress, [&progress](const QString &text) {
        progress.setText(text);
        progress.show();
    });
    if (box.exec() != 0) {
        // The files written so far, with a Cancel that stops the export and takes back
        // what it wrote. Modal, so that nothing else is touched meanwhile.
        QProgressDialog files(tr("Exporting the case..."), tr("Cancel"), 0, fileCount);
        files.setObjectName(QStringLiteral("caseExportProgress"));
        files.setWindowTitle(tr("Export Case"));
        files.setWindowIcon(windowIcon());
        files.setWindowModality(Qt::ApplicationModal);
        // Zero shows the dialog without Qt's usual delay of a few seconds.
        files.setMinimumDuration(0);
        // With auto reset and auto close on, reaching the maximum would hide the dialog even if
        // exportCaseToDir were still running. It therefore stays until the explicit hide below.
        files.setAutoReset(false);
        files.setAutoClose(false);
        files.setValue(0);
        connect(viewer, &DEZDataViewer::exportProgress, &files, [&files](int done) {
            // Capped at the maximum: with 12 files counted, a report of 13 still sets 12. As the
            // dialog is modal, setValue also processes events, which lets a click on Cancel
            // through during the export.
            files.setValue(qMin(done, files.maximum()));
        });
        connect(&files, &QProgressDialog::canceled, viewer, &DEZDataViewer::cancelExport);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QString caseFolder = viewer->exportCaseToDir(folder, grid->isChecked());
        files.hide();
        progress.hide();
        // The same box shows the result next, so the grid option is taken out; its state was
        // already read for the export.
        box.setCheckBox(nullptr);
        // Undone before any result box opens, otherwise the wait cursor would stay over it.
        QApplication::restoreOverrideCursor();
        // Tested before the returned folder is used, so a cancelled export never reports a
        // location.
        if (viewer->wasExportCancelled()) {
            box.setText(tr("The export was cancelled; no file of it was kept."));
            box.exec();
            sidePanel()->examinationsList->setCurrentRow(0);
            return;
        }
        QString text = tr("The case is exported to current location: ") + caseFolder;
        // Files that could not be copied do not turn the export into a failure; they are listed
        // under the location. Two such files add the line "Files not copied: 2" and one line for
        // each name.
        const QStringList notCopied = viewer->filesNotExported();
        if (!notCopied.isEmpty())
            text += QLatin1Char('\n') + tr("Files not copied: %1").arg(notCopied.size()) + QLatin1Char('\n')
                    + notCopied.join(QLatin1Char('\n'));
        box.setText(text);
        box.exec();
    }
    // exportExcelSheetFile moves the selection to the row it writes, so the list is put back to
    // the first examination.
    sidePanel()->examinationsList->setCurrentRow(0);
}

void DEZManipulator::exportExcelSheetFile(const QString &folder, int examinationRow)
{
    qDebug() << "DEZManipulator::exportExcelSheetFile" << examinationRow;
    // Selected first, because the viewer's current examination is read for the file name right
    // after and has to be the one in this row.
    sidePanel()->examinationsList->setCurrentRow(examinationRow);
    const QString name = DEZDataViewer::exportFileName(initialOf(viewer->getFirstName())
                                                       + initialOf(viewer->getLastName()) + QLatin1Char(' ')
                                                       + viewer->getCurrentExamination() + QStringLiteral(".xlsx"));
    // The workbook replaces an earlier export only once it is written whole: the old one
    // is not emptied first.
    exportExcelFile(folder + QLatin1Char('/') + name);
}
