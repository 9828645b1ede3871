// The Patient Manager commands of the main window, the notes dock closing with a case open,
// the measurement table export and the folder-tree refresh.
#include "MainWindow/DEZMainWindow.h"

#include "Capillaroscopy/Database/DEZCaseGUI.h"
#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Gallery/PicturesWidget.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QDebug>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTreeView>

void DEZMainWindow::caseManagerFunc()
{
    qDebug() << "DEZMainWindow::caseManagerFunc";
    if (!capiModule || !caseManager)
        return;
    qDebug() << (capiCaseOpen ? "Case Active" : "Case Inactive");
    // The manager is told whether a case is open before it is shown, so it appears already in the
    // matching state.
    caseManager->hideDatabase(capiCaseOpen);
    // Opening and resetting the filter happen together. A manager that is already visible is left
    // alone and keeps the filter the user has set.
    if (caseManager->isHidden()) {
        caseManager->show();
        caseManager->filter(QString());
    }
}

void DEZMainWindow::newCaseClicked()
{
    qDebug() << "DEZMainWindow::newCaseClicked";
    if (capiModule && caseManager)
        caseManager->newCase();
}

void DEZMainWindow::deleteACase(int caseId)
{
    // Without a module the open case counts as -1, so an ordinary id passes the comparison below.
    // With case 7 open, deleting 7 ends in the message box, while deleting 3 goes on to the
    // manager.
    const int openCase = capiModule ? capiModule->getCurrentCaseId() : -1;
    qDebug() << "DEZMainWindow::deleteACase" << caseId << openCase;
    if (caseId != openCase) {
        if (caseManager)
            caseManager->procedeDeletingCase(caseId);
        return;
    }
    QMessageBox::critical(this, tr("Error deleting case"), tr("Cannot delete a case that is open!"));
}

void DEZMainWindow::closingDatabaseWidget()
{
    qDebug() << "DEZMainWindow::closingDatabaseWidget" << "path:" << sourceFolder;
    if (!capiCaseOpen)
        return;
    qDebug() << "Module Active";
    // Adding the strip to this layout moves it out of whatever layout held it before, and Qt
    // reparents it to match.
    ui->verticalLayout_4->addWidget(pictureStrip);
    setSourcePath(sourceFolder);
    if (folderModel)
        ui->folderView->expand(folderModel->index(sourceFolder));
    ui->actionBrowse->setEnabled(true);
}

void DEZMainWindow::exportMeasurementsTable()
{
    qDebug() << "DEZMainWindow::exportMeasurementsTable";
    // View mode 0 is the live view, where the export does nothing.
    if (viewMode != 0 && measurementScene)
        measurementScene->exportExcelSheetAs();
}

void DEZMainWindow::refreshFolder()
{
    qDebug() << "DEZMainWindow::refreshFolder" << "Refresh path:" << sourceFolder;
    refreshFolderTree();
}
