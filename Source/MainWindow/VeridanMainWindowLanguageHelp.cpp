// The language command, the help pages and re-applying the main form's texts.
#include "MainWindow/VeridanMainWindow.h"

#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"
#include "App/ZaruzaveButtons.h"
#include "MainWindow/FullVersionMenu.h"
#include "ui_MainWindowCameraControls.h"

#include <QDebug>
#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>

#include <memory>

namespace {

const QString capillaroscopyHelpFile = QStringLiteral("NerolaHelp");
const QString generalTopic = QStringLiteral("WorkingwithVeridanSoftware.htm");

// The index of each offered language in the start-up language list.
int startUpLanguageIndex(const QString &language)
{
    // These numbers are not the positions in setLanguage's list: "Español" is second there but has
    // index 6. A text that is not listed, such as an empty one, gives -1.
    static const QList<QPair<QString, int>> indices = {
        {QStringLiteral("English"), 0}, {QStringLiteral("Español"), 6}, {QStringLiteral("Français"), 1},
        {QStringLiteral("Deutsch"), 2}, {QStringLiteral("Svenska"), 3}};
    for (const auto &entry : indices) {
        if (entry.first == language)
            return entry.second;
    }
    return -1;
}

} // namespace

void VeridanMainWindow::setLanguage()
{
    qDebug() << "VeridanMainWindow::setLanguage";
    chosenLanguage = 0;
    const QStringList languages = {QStringLiteral("English"), QStringLiteral("Español"), QStringLiteral("Français"),
                                   QStringLiteral("Deutsch"), QStringLiteral("Svenska")};
    bool ok = false;
    // The list is not editable, so the user can only pick one of the names offered.
    const QString chosen = QInputDialog::getItem(this, tr("Language"),
                                                 tr("Select Language (Requires Restart to Apply Changes):"),
                                                 languages, 0, false, &ok);
    const int index = startUpLanguageIndex(chosen);
    if (!ok || chosen.isEmpty() || index < 0)
        return;
    // Asked before anything is stored, so that cancelling leaves the stored language as it was.
    if (!measurementsAllowRestart())
        return;
    chosenLanguage = index;
    {
        // The settings object is synced and destroyed before the restart, so that the new run can
        // read the choice.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("Language/Select Language"), chosenLanguage);
        store->sync();
    }
    restartProgram();
}

// Returns true when the restart may go ahead. A set saveFlag means there is nothing left to save,
// and no question is asked.
bool VeridanMainWindow::measurementsAllowRestart()
{
    if (sceneData.saveFlag)
        return true;
    automaticallyCloseQMessageBox();
    QMessageBox box(QMessageBox::Warning, tr("Language"),
                    tr("The program restarts to show the new language.\n"
                       "Do you want to save the measurements first?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("restartSaveQuestion"));
    box.setDefaultButton(QMessageBox::Save);
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(pushButtonStyleSheet());
    switch (box.exec()) {
    case QMessageBox::Discard:
        return true;
    case QMessageBox::Save:
        // The answer depends on saveFlag as the save leaves it, not on the button pressed: if the
        // flag is still false, the restart is called off.
        saveImageClicked();
        // A refused or failed save has said why; the measurements stay.
        return sceneData.saveFlag;
    // Cancel comes here, as does closing the box with Escape.
    default:
        return false;
    }
}

void VeridanMainWindow::veridanHelpClicked()
{
    qDebug() << "VeridanMainWindow::veridanHelpClicked";
    // The module only decides which help file opens; the topic is the same in both.
    const QString helpFile = currentModule == QLatin1String("Capillaroscopy") ? capillaroscopyHelpFile
                                                                               : HelpLauncher::generalHelpFile();
    HelpLauncher::showTopic(helpFile, generalTopic);
}

void VeridanMainWindow::magnificationHelp()
{
    qDebug() << "VeridanMainWindow::magnificationHelp";
    // isHidden tells whether the button itself was hidden, so it still counts as shown when the
    // menu around it is closed. isVisible would be false then.
    const bool stackingShown = sideMenu && !sideMenu->focusStackingButton->isHidden();
    if (stackingShown || !capillaroscopyOpen)
        HelpLauncher::showTopic(HelpLauncher::generalHelpFile(), QStringLiteral("MagnificationManager.htm"));
    else
        HelpLauncher::showTopic(capillaroscopyHelpFile, QStringLiteral("CalibratingMagnifications1.htm"));
}

void VeridanMainWindow::reTranslateUI()
{
    qDebug() << "VeridanMainWindow::reTranslateUI";
    // Reads the form's texts again through the installed translators. Texts set elsewhere in code
    // are not renewed by this call.
    ui->retranslateUi(this);
}
