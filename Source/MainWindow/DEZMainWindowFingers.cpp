// Finger navigation of an open patient case: Page Up and Page Down, the finger the
// controller chooses, the follow-up flags under the fingers and their history hover, the
// notes dock and the count action.
#include "MainWindow/DEZMainWindow.h"

#include "App/DEZFingerWidgets.h"
#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Measurements/VeridanDockWidget.h"
#include "ui_MainWindowCameraControls.h"

#include <QDebug>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr int notesDockMaxWidth = 310;

bool capillaroscopyRuns(const QString &module)
{
    return module == QLatin1String("Capillaroscopy");
}

} // namespace

void DEZMainWindow::fingerRightShortcutFunc()
{
    if (!capillaroscopyRuns(currentModule) || !capiModule)
        return;
    qDebug() << "DEZMainWindow::fingerRightShortcutFunc";
    // The controller answers with getFingermoved, connected once when it was built.
    capiModule->moveFinger(true);
}

void DEZMainWindow::fingerLeftShortcutFunc()
{
    if (!capillaroscopyRuns(currentModule) || !capiModule)
        return;
    qDebug() << "DEZMainWindow::fingerLeftShortcutFunc";
    capiModule->moveFinger(false);
}

void DEZMainWindow::moveCapiFinger(int fromIndex, bool forward)
{
    if (!fingerBox)
        return;
    const int count = DEZFingerWidgets::fingerCount;
    // A controller without a current finger (-1) starts again at R5.
    int target = 0;
    if (fromIndex >= 0 && fromIndex < count)
        target = (fromIndex + (forward ? 1 : count - 1)) % count;
    const DEZFingerWidgets::Finger &finger = fingerBox->fingers[target];
    // The controller has changed its finger already: no click that would change it again.
    finger.fingerButton->setChecked(true);
    disableFingerFlags(finger.name);
}

void DEZMainWindow::changeFinger(const QString &finger)
{
    const int index = DEZFingerWidgets::fingerIndex(finger);
    if (!fingerBox || index < 0)
        return;
    fingerBox->fingers[index].fingerButton->click();
}

void DEZMainWindow::selectfinger()
{
    qDebug() << "DEZMainWindow::selectfinger";
    if (!fingerBox)
        return;
    fingerBox->fingers[0].fingerButton->setChecked(true);
    disableFingerFlags(fingerBox->fingers[0].name);
}

void DEZMainWindow::flagLabels()
{
    auto *flag = qobject_cast<QPushButton *>(sender());
    if (!flag || !fingerBox || !capiModule)
        return;
    const DEZFingerWidgets::Finger *owner = nullptr;
    for (const DEZFingerWidgets::Finger &finger : fingerBox->fingers) {
        if (finger.followUpFlag == flag)
            owner = &finger;
    }
    // Only the current finger's flag follows up or unfollows.
    if (!owner || !owner->fingerButton->isChecked())
        return;
    if (const QString reason = examinationReadOnlyReason(); !reason.isEmpty()) {
        // The database is open read-only: the flag stays as it is stored.
        flag->setChecked(!flag->isChecked());
        showCaptureMessage(reason);
        return;
    }
    if (flag->isChecked()) {
        emit capiModule->followupFlagMenuaction(QStringLiteral("Follow Up"));
        return;
    }
    if (confirmUnfollow()) {
        qDebug() << "Yes was clicked";
        emit capiModule->followupFlagMenuaction(QStringLiteral("Unfollow"));
    } else {
        flag->setChecked(true);
    }
}

bool DEZMainWindow::confirmUnfollow()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Veridan"), tr("Are you sure you want to unfollow?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("unfollowBox"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.setStyleSheet(pushButtonStyleSheet());
    return box.exec() == QMessageBox::Yes;
}

void DEZMainWindow::flagHovered(int flag, const QString &finger)
{
    if (capiModule)
        emit capiModule->flagHovered(flag, finger);
}

void DEZMainWindow::notesButtonClicked()
{
    qDebug() << "DEZMainWindow::notesButtonClicked";
    if (!notesDock)
        return;
    ui->frame_2->show();
    // Taken out first, so that showing it again never puts it into the row twice.
    ui->verticalLayout_5->removeWidget(notesDock);
    const bool show = !notesDock->isVisible();
    if (show) {
        notesDock->setMaximumWidth(notesDockMaxWidth);
        ui->verticalLayout_5->insertWidget(0, notesDock);
        notesDock->show();
    } else {
        notesDock->hide();
    }
    if (capiModule)
        emit capiModule->notesbuttontoggled(show);
}

void DEZMainWindow::countToggled(bool checked)
{
    qDebug() << "DEZMainWindow::countToggled" << checked;
    // Switching the action on shows nothing here: the counting tool shows the panel itself.
    if (!checked && countingWindow)
        countingWindow->hide();
}
