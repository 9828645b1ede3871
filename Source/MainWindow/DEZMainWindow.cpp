#include "MainWindow/DEZMainWindow.h"

#include "App/DEZFingerWidgets.h"
#include "Gallery/ReportAttributes.h"
#include "Measurements/VeridanMeasurementsHandler.h"

DEZMainWindow::DEZMainWindow(QWidget *parent)
    : VeridanMainWindow(parent)
{
}

void DEZMainWindow::setCurrentModule(const QString &module)
{
    currentModule = module;
}

// Stand-ins until the capillaroscopy module exists.
void DEZMainWindow::disableDEZ() {}
void DEZMainWindow::checkDatabase() {}
void DEZMainWindow::renameFileDatabase(const QString &, const QString &) {}
bool DEZMainWindow::backupDatabase(const QString &, bool) { return false; }
void DEZMainWindow::callCapiInititialisation() {}
void DEZMainWindow::reinitialiseSettings() {}
void DEZMainWindow::changeFinger(const QString &) {}
void DEZMainWindow::exportMeasurementsTable()
{
    if (measurementScene)
        measurementScene->exportExcelSheetAs();
}
void DEZMainWindow::changeCapillaryDatabase(const QString &) {}
void DEZMainWindow::flagHovered(int, const QString &) {}
void DEZMainWindow::flagLabels() {}
void DEZMainWindow::moveCapiFinger(int, bool) {}
void DEZMainWindow::updateDatabase() {}
void DEZMainWindow::closeCapiDatabase() {}
void DEZMainWindow::notesButtonClicked() {}
void DEZMainWindow::selectfinger() {}
void DEZMainWindow::fingerRightShortcutFunc() {}
void DEZMainWindow::fingerLeftShortcutFunc() {}
void DEZMainWindow::initCapilaryModule() {}
void DEZMainWindow::refreshCapilaryModule() {}
void DEZMainWindow::openCapiModule(int) {}
void DEZMainWindow::addCaseForDatabase() {}
void DEZMainWindow::openDatabaseManager() {}
void DEZMainWindow::moduleClosed() {}
void DEZMainWindow::deleteACase(int) {}
void DEZMainWindow::newCaseClicked() {}
void DEZMainWindow::caseManagerFunc() {}
void DEZMainWindow::closingDatabaseWidget() {}
void DEZMainWindow::copiedDatabase() {}
void DEZMainWindow::refreshFolder() {}
void DEZMainWindow::applyCapillaroscopySettings(const QList<bool> &) {}
void DEZMainWindow::countToggled(bool) {}
void DEZMainWindow::saveAudio(const QString &, const QByteArray &) {}
void DEZMainWindow::saveVideoAs(const QString &) {}
void DEZMainWindow::saveAudioAs(const QString &) {}
void DEZMainWindow::recordingDone(const QString &, const QString &) {}

CameraCaptureBox *DEZMainWindow::examinationCaptureBox() const
{
    return fingerBox;
}
