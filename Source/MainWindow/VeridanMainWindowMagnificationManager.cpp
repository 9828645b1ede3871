// The Magnifications and Calibration Manager: choosing the magnification in force, adding
// and removing the user's own, and starting a calibration by a drawn line.
#include "MainWindow/VeridanMainWindow.h"

#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "App/VeridanGridDialog.h"
#include "App/ZaruzaveButtons.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/MagnificationList.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "View/VeridanSceneHandler.h"
#include "ui_MainWindowCameraControls.h"
#include "ui_magnificationDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QDebug>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The manager's sentence on how far a calibration deviates from the standard one.
QString deviationText(double deviation)
{
    // The number has two significant digits and keeps its sign: a factor of 1.0234 leaves a
    // deviation of 0.0234 and reads 0.023, while a factor of 0.98 reads -0.02.
    return VeridanMainWindow::tr("Standard Calibration of 1  mm is adjusted by \n") + QString::number(deviation, 'G', 2)
           + QStringLiteral(" mm") + VeridanMainWindow::tr(" for current calibration.");
}

// Whether the preset at index belongs in the manager's list for the device.
bool listsPreset(const QString &deviceName, int index, int actionCount)
{
    if (!isMicroscopeCameraName(deviceName))
        return false;
    const bool industrial = isIndustrialCameraName(deviceName);
    // Industrial cameras draw on the presets from 7 up to the first user index, the other
    // microscope cameras on 1 to 6. Index 0 is outside both ranges.
    const int first = industrial ? 7 : 1;
    // The cap by actionCount keeps the range inside a group that holds fewer actions than usual:
    // with 5 actions a non-industrial camera gets 1 to 4.
    const int end = qMin(industrial ? MagnificationList::firstUserIndex : 7, actionCount);
    if (index < first || index >= end)
        return false;
    // Within 1 to 6 this narrows the choice to presets 1, 2 and 3.
    if (isScopeCameraName(deviceName))
        return index < 4;
    if (isGenericUvcCameraName(deviceName))
        return index == 2 || index == 4;
    return true;
}

} // namespace

// Call once per window: a second call would connect every signal again, and one click would then
// run its slot twice. The Calibrate action goes straight to the line drawing, while the dialog's
// own button first puts the highlighted row in force.
void VeridanMainWindow::connectMagnificationManager()
{
    using W = VeridanMainWindow;
    connect(magnificationUi->addButton, &QPushButton::clicked, this, &W::addNewCalibration);
    connect(magnificationUi->removeButton, &QPushButton::clicked, this, &W::removeCalibration);
    connect(magnificationUi->calibrateButton, &QPushButton::clicked, this, &W::calibratedSelectedMagnification);
    connect(ui->actionEditMagnification, &QAction::triggered, this, &W::openMagnification);
    connect(sideMenu->calibrationButton, &QToolButton::clicked, this, &W::openMagnification);
    connect(ui->actionCalibrate, &QAction::triggered, this, &W::calibrationClicked);
}

bool VeridanMainWindow::serialCameraControlActive() const
{
    return cameraControlFlags[0] || cameraControlFlags[1];
}

// The measured factor counts only while a serial control is active and an auto calibration is in
// force. In other cases 1.0 is the neutral value, which showManagerDeviation turns into a
// deviation of 0.
double VeridanMainWindow::zoomCorrectionFactor()
{
    return serialCameraControlActive() && isAutoCalibrationName(currentMagName) ? getCalibrationErrorFactor() : 1.0;
}

// Compares the exact text and returns the first match, so names must be unique within the group.
// An unknown text and a null group both give 0, which callers cannot tell from a real hit on entry
// 0.
int VeridanMainWindow::magnificationIndexOf(const QString &text) const
{
    const QList<QAction *> actions = magnification_group ? magnification_group->actions() : QList<QAction *>();
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->text() == text)
            return i;
    }
    return 0;
}

void VeridanMainWindow::showManagerDeviation()
{
    const QString onScreen = screenMagnification.isEmpty() ? QString() : tr("Current Magnification:") + screenMagnification;
    double deviation = 0.0;
    // The auto calibration is tested first because its deviation comes from the camera's zoom,
    // whatever index it has. Presets take theirs from the stored correction for this type of
    // device, and entry 0 and the user's own entries have none to show.
    if (serialCameraControlActive() && isAutoCalibrationName(currentMagName)) {
        deviation = zoomCorrectionFactor() - 1.0;
    } else if (magnificationIndex != 0 && magnificationIndex < MagnificationList::firstUserIndex) {
        const bool preset = CalibrationCorrection::names().contains(currentMagName);
        // A preset without a correction of its own counts as the standard calibration, factor 1.0.
        const double factor = preset
            ? calibrationCorrection.factor(currentMagName, CalibrationCorrection::deviceType(deviceName)) : 1.0;
        deviation = factor - 1.0;
    } else {
        magnificationUi->label->clear();
        magnificationUi->label_3->clear();
        magnificationUi->resetErrorButton->hide();
        return;
    }
    // The exact comparison works because an uncorrected factor of 1.0 minus 1.0 is exactly 0; the
    // label then stays blank while the reset button is still shown.
    magnificationUi->label->setText(deviation == 0.0 ? QString() : deviationText(deviation));
    magnificationUi->label_3->setText(onScreen);
    magnificationUi->resetErrorButton->show();
}

// Rebuilds the rows from the action group, presets first and user entries after them. Rows that
// are filtered out make row numbers differ from magnification indices: where only presets 2 and 4
// are listed, index 4 sits in row 1. That is why the other methods find an entry by its text. The
// group must exist, since it is not checked here.
void VeridanMainWindow::fillMagnificationList()
{
    QListWidget *list = magnificationUi->listWidget;
    list->clear();
    const QList<QAction *> actions = magnification_group->actions();
    for (int i = 1; i < qMin(int(MagnificationList::firstUserIndex), actions.size()); ++i) {
        if (!listsPreset(deviceName, i, actions.size()))
            continue;
        list->addItem(actions.at(i)->text());
        if (i == magnificationIndex)
            list->setCurrentRow(list->count() - 1);
    }
    const QString empty = tr("Empty");
    for (int i = MagnificationList::firstUserIndex; i < actions.size(); ++i) {
        // Placeholder entries keep their index in the group but get no row.
        if (actions.at(i)->text() == empty)
            continue;
        list->addItem(actions.at(i)->text());
        if (i == magnificationIndex)
            list->setCurrentRow(list->count() - 1);
    }
}

void VeridanMainWindow::openMagnification()
{
    qDebug() << "VeridanMainWindow::openMagnification";
    if (destroying || !magnification_group)
        return;
    // In this mode the manager is skipped and the calibration starts for the magnification already
    // in force.
    if (viewMode == 2) {
        calibrationClicked();
        return;
    }
    showManagerDeviation();
    if (ui->actionRectangle->isChecked() || ui->DensityButton->isChecked()) {
        if (VeridanSceneHandler *scene = currentPictureScene())
            scene->deleteRectangle();
        ui->actionRectangle->setChecked(false);
        ui->DensityButton->setChecked(false);
    }
    fillMagnificationList();
    magnificationDialog->move(300, 300);
    // The call blocks, yet the add, remove and calibrate buttons still run their slots meanwhile.
    // When one of them reaches calibrationClicked, the dialog is closed, the result is a rejection
    // and the highlighted row is not applied a second time below.
    const bool accepted = magnificationDialog->exec() == QDialog::Accepted;

    QAction *chosen = nullptr;
    QListWidgetItem *current = magnificationUi->listWidget->currentItem();
    if (accepted && current) {
        magnificationIndex = magnificationIndexOf(current->text());
        sceneData.magnificationIndex = magnificationIndex;
        chosen = magnificationAction(magnificationIndex);
        qDebug() << "Current magnification nr selected:" << magnificationIndex << "magnification_group size:"
                 << magnification_group->actions().size() << current->text();
        if (chosen) {
            // Checking the action from code does not emit triggered, so the calibration has to be
            // applied by an explicit call.
            chosen->setChecked(true);
            setCalibration(chosen);
        }
    }
    // From here to the check of chosen the code runs after a cancel too; entries added or removed
    // while the dialog was open are in force by then.
    sideMenu->autoCalibrationButton->setChecked(false);
    if (serialCameraControlActive())
        saveCalibrationSettings();
    if (!chosen)
        return;
    if (serialCameraControlActive() && isAutoCalibrationName(chosen->text()))
        readCameraValues();
    else if (viewMode == 1)
        playPauseVideoSwitch();
}

void VeridanMainWindow::calibrationClicked()
{
    qDebug() << "VeridanMainWindow::calibrationClicked";
    if (destroying)
        return;
    if (viewMode == 0)
        pauseVideo();
    // Ends the exec() in openMagnification as rejected if the manager is open.
    magnificationDialog->close();
    // Each tool is switched off through its own click handler, and only if it is checked, because
    // the same call on an unchecked tool could switch it on. This comes before the tool actions
    // are disabled.
    if (ui->actionRuler->isChecked())
        crossHairRulerClicked();
    if (ui->actionRectangle->isChecked())
        rectangleItemClicked();
    if (ui->actionGrid->isChecked())
        gridButtonClicked();
    if (ui->actionCross->isChecked())
        crossHairClicked();
    setToolActionsEnabled(false);
    statusLabel->setText(tr("Draw a line and enter the actual distance to calibrate."));
    // The scene runs its dialog and ends the calibration through calibrateDone.
    if (measurementScene && currentScene == measurementScene)
        measurementScene->showCalibrationDialog();
    else
        calibrateDone(false);
}

void VeridanMainWindow::calibratedSelectedMagnification()
{
    qDebug() << "VeridanMainWindow::calibratedSelectedMagnification";
    changeCursor(true);
    mouseSelectCursor();
    // Without a highlighted row the current magnification is calibrated.
    if (QListWidgetItem *current = magnificationUi->listWidget->currentItem()) {
        magnificationIndex = magnificationIndexOf(current->text());
        sceneData.magnificationIndex = magnificationIndex;
        // The highlighted row must be in force before calibrationClicked, which works on the
        // current magnification and takes no argument.
        setCalibration(magnificationAction(magnificationIndex));
    }
    calibrationClicked();
}

// Blocks until the user dismisses the box. The box has no parent, so the window's icon and the
// button style are passed on by hand.
void VeridanMainWindow::showManagerMessage(const QString &text)
{
    QMessageBox box;
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(pushButtonStyleSheet());
    box.setText(text);
    box.exec();
}

void VeridanMainWindow::addNewCalibration()
{
    qDebug() << "VeridanMainWindow::addNewCalibration";
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Magnification"), tr("Enter Magnification"), QLineEdit::Normal,
                                               QStringLiteral("x"), &ok,
                                               Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (!ok)
        return;
    // A blank entry would be an unlabelled menu row that no lookup can tell apart.
    if (name.trimmed().isEmpty()) {
        showManagerMessage(tr("Enter a name for the magnification."));
        return;
    }
    // A second entry with the same text could never be selected, since magnificationIndexOf stops
    // at the first match.
    const QList<QAction *> actions = magnification_group->actions();
    for (QAction *action : actions) {
        if (action->text() == name) {
            showManagerMessage(tr("A magnification with that name already exists, choose a different name."));
            return;
        }
    }
    QAction *action = magnification_group->addAction(name);
    action->setCheckable(true);
    // The new action is already counted, so its index is the size less one: in a group that held
    // 15 actions it becomes 15.
    action->setData(magnification_group->actions().size() - 1);
    ui->menuMagnifications->addAction(action);
    magnificationUi->listWidget->addItem(name);
    // Both lists grow together, one value and one unit per entry. Until a line has been drawn the
    // new magnification counts as 1.0 in pixels.
    calibrations.append(1.0);
    units.append(tr("pixels"));
    magnificationIndex = action->data().toInt();
    sceneData.magnificationIndex = magnificationIndex;
    setCalibration(action);
    calibrationClicked();
    Logger::getInstance().Log(QStringLiteral("ADDED CALIBRATION: %1").arg(name),
                              "VeridanMainWindow::addNewCalibration", __LINE__);
}

void VeridanMainWindow::removeCalibration()
{
    qDebug() << "VeridanMainWindow::removeCalibration" << "Remove:";
    QListWidgetItem *current = magnificationUi->listWidget->currentItem();
    if (!current)
        return;
    const QString name = current->text();
    QList<QAction *> actions = magnification_group->actions();
    int index = -1;
    // The search starts at the first user index, so a highlighted preset is not found and the
    // method returns without a message.
    for (int i = MagnificationList::firstUserIndex; i < actions.size() && index < 0; ++i) {
        if (actions.at(i)->text() == name)
            index = i;
    }
    if (index < 0)
        return;
    if (isAutoCalibrationName(name)) {
        showManagerMessage(QStringLiteral("Cannot remove Auto magnification!"));
        return;
    }
    qDebug() << "remove index i:" << index << "current index:" << magnificationIndex;
    removeMagnificationAt(index);
}

// Takes one entry out of the stored values, the menu, the group and the visible list, then
// renumbers the rest. With indices 10 to 15 and 14 in force, removing 12 moves 13, 14 and 15 down
// to 12, 13 and 14, and the index in force becomes 13.
void VeridanMainWindow::removeMagnificationAt(int index)
{
    QList<QAction *> actions = magnification_group ? magnification_group->actions() : QList<QAction *>();
    if (index < 0 || index >= actions.size())
        return;
    // Copied now because the action is deleted before the name is needed to find its rows.
    const QString name = actions.at(index)->text();
    // Looked up while the index still names this entry. Each list is then checked against its own
    // length, so an entry without a stored value or unit is simply passed over.
    const int position = storedMagnificationPosition(index);
    if (position >= 0 && position < calibrations.size())
        calibrations.removeAt(position);
    if (position >= 0 && position < units.size())
        units.removeAt(position);

    // Taking it from the local copy keeps that list in step with the group, so the loop below can
    // number the actions that moved up.
    QAction *removed = actions.takeAt(index);
    ui->menuMagnifications->removeAction(removed);
    magnification_group->removeAction(removed);
    delete removed;
    for (int i = index; i < actions.size(); ++i)
        actions.at(i)->setData(i);

    if (index == magnificationIndex) {
        // Set first: without a stored entry for index 0 setCalibration changes nothing,
        // and the index would name the entry that moved into the removed one's place.
        sceneData.magnificationIndex = magnificationIndex = 0;
        if (QAction *first = magnificationAction(0)) {
            first->setChecked(true);
            setCalibration(first);
        }
    } else if (index < magnificationIndex) {
        sceneData.magnificationIndex = --magnificationIndex;
    }

    const QList<QListWidgetItem *> rows = magnificationUi->listWidget->findItems(name, Qt::MatchFixedString);
    // Deleting a list item also takes it out of its widget.
    qDeleteAll(rows);
}

// Changes only whether the tools can be used; a checked tool stays checked, so calibrationClicked
// switches the active ones off first.
void VeridanMainWindow::setToolActionsEnabled(bool enabled)
{
    if (!measurementTypeGroup)
        return;
    const QList<QAction *> tools = measurementTypeGroup->actions();
    for (QAction *action : tools)
        action->setEnabled(enabled);
}
