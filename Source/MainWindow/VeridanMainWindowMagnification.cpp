// The magnification list: choosing the calibration in force, unit conversion, scaling
// by the camera layer, the stored selection and the list's popup menu.
#include "MainWindow/VeridanMainWindow.h"

#include "App/VeridanCustom.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/CalibrationUnits.h"
#include "Measurements/MagnificationList.h"

#include <QAction>
#include <QActionGroup>
#include <QDebug>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>

#include <memory>

namespace {

std::unique_ptr<QSettings> openMainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

int storedUnitType()
{
    return openMainStore()->value(QStringLiteral("Unit Type"), 0).toInt();
}

} // namespace

void VeridanMainWindow::setCalibration(QAction *action)
{
    qDebug() << "VeridanMainWindow::setCalibration";
    if (!action || !magnification_group || destroying)
        return;
    bool isNumber = false;
    const int index = action->data().toInt(&isNumber);
    // The group's own action of that index names it, whichever action was passed.
    QAction *chosen = isNumber ? magnificationAction(index) : nullptr;
    if (!chosen)
        return;
    MagnificationList::Calibration result;
    if (!MagnificationList::calibrationFor(index, calibrations, units, defaultsPending, imageWidth, tr("pixels"),
                                           &result))
        return;

    calibration = referenceCalibration = result.pixelSize;
    unit = result.unit;
    calibrated = result.calibrated;
    magnificationIndex = index;
    sceneData.calibration = result.pixelSize;
    sceneData.unit = result.unit;
    sceneData.calibrated = result.calibrated;
    pixelSizeLabel->setText(MagnificationList::pixelSizeText(result));
    currentMagName = chosen->text();
    magnificationLabel->setText(MagnificationList::magnificationText(currentMagName));

    foregroundFunctions();
    sceneData.referenceCalibration = sceneData.calibration;
    sceneData.magnificationIndex = index;
    applyPresetVisibility();
    // The DXF window would take the new pixel size here; it does not exist yet.
    checkLensMagnification();
    qDebug() << "VeridanMainWindow::setCalibration" << "end";
}

void VeridanMainWindow::applyPresetVisibility()
{
    const MagnificationList::PresetVisibility shown = MagnificationList::presetVisibility(deviceName);
    const QList<QAction *> actions = magnification_group->actions();
    for (int i = 0; i < MagnificationList::presetCount && i < actions.size(); ++i)
        actions.at(i)->setVisible(shown.visible[size_t(i)]);
    // The magnification popup that industrial cameras hide comes with the popup menus.
    sideMenu->presetMagnificationButton->setVisible(shown.presetButton);
    sideMenu->presetBgaButton->setVisible(shown.lensButton);
}

void VeridanMainWindow::checkUnitType(QString &unitText, double &value)
{
    qDebug() << "VeridanMainWindow::checkUnitType" << unitText;
    CalibrationUnits::checkUnitType(storedUnitType(), unitText, value);
    qDebug() << "VeridanMainWindow::checkUnitType" << unitText;
}

void VeridanMainWindow::convertDefinedMag()
{
    qDebug() << "VeridanMainWindow::convertDefinedMag";
    MagnificationList::convertUserEntries(storedUnitType(), defaultsPending, calibrations, units);
    qDebug() << "VeridanMainWindow::convertDefinedMag" << " end";
}

void VeridanMainWindow::changePinCali(double factor)
{
    qDebug() << "VeridanMainWindow::changePinCali" << factor;
    MagnificationList::scaleAll(calibrations, factor);
}

void VeridanMainWindow::onlyShowCalibrations(const QList<int> &shown, int fallback)
{
    qDebug() << "VeridanMainWindow::onlyShowCalibrations";
    // The preset filter by `shown` waits for a flag nothing sets; it is left out.
    Q_UNUSED(shown)
    if (!magnification_group)
        return;
    const int index = MagnificationList::storedSelection(*openMainStore(), currentModule,
                                                         int(magnification_group->actions().size()), fallback);
    if (QAction *action = magnificationAction(index)) {
        setCalibration(action);
        action->setChecked(true);
    }
    qDebug() << "VeridanMainWindow::onlyShowCalibrations" << "end";
}

void VeridanMainWindow::rightClickMag(QMouseEvent *event)
{
    qDebug() << "VeridanMainWindow::rightClickMag";
    if (!magnification_group || !event)
        return;
    QMenu menu;
    MagnificationList::fillMenu(menu, magnification_group->actions());
    menu.exec(event->globalPos());
}


void VeridanMainWindow::checkLensMagnification() {}
