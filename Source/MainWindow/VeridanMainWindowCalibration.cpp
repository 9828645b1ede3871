// The window's side of a calibration: storing it for a magnification and finishing it.
#include "MainWindow/VeridanMainWindow.h"

#include "Measurements/CalibrationUnits.h"
#include "Measurements/MagnificationList.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QDebug>
#include <QLabel>
#include <QMessageBox>

#include <cmath>

// Ends a calibration in one of three ways. A cancelled one falls back to the reference pixel size,
// a picture in viewMode 2 keeps the new size in its scene data, and otherwise the size becomes the
// window's own and goes into the slot of the current magnification. For a preset magnification the
// same measurement is also passed to calibrationCorrection, paired with the expected size.
// storeMagnificationCalibration fills the same slots directly, without changing the size in force.
void VeridanMainWindow::calibrateDone(bool accepted)
{
    qDebug() << "VeridanMainWindow::calibrateDone" << accepted << " sceneData.calibration->"
             << sceneData.calibration;
    if (!accepted) {
        // A cancelled calibration changes nothing: the pixel size in force stays.
        sceneData.calibration = sceneData.referenceCalibration;
        calibration = sceneData.calibration;
        endCalibrationMode();
        if (viewMode != 2)
            playVideo();
        return;
    }
    const double pixelSize = sceneData.calibration;
    const QString pixelSizeText = tr("Calibrated Pixel Size: ") + QString::number(pixelSize, 'f', 6)
                                  + QLatin1Char(' ') + sceneData.unit;
    if (viewMode == 2) {
        // A still picture keeps its calibration for itself.
        setToolActionsEnabled(true);
        const double reference = sceneData.referenceCalibration;
        // Both sizes must be finite and positive, as the message shows their ratio less one: a
        // reference of 0.0020 and a new size of 0.0021 give 0.05. A smaller new size gives a
        // negative figure.
        if (sceneData.calibrated && std::isfinite(pixelSize) && pixelSize > 0.0 && std::isfinite(reference)
            && reference > 0.0) {
            QMessageBox box(QMessageBox::Information, tr("Calibration Modified!"),
                            tr("Standard Calibration of 1  mm is adjusted by \n")
                                + QString::number(pixelSize / reference - 1.0, 'G', 2) + QStringLiteral(" mm")
                                + tr(" for current calibration."),
                            QMessageBox::Ok);
            box.setWindowIcon(windowIcon());
            box.setStyleSheet(pushButtonStyleSheet());
            box.exec();
        }
        pixelSizeLabel->setText(pixelSizeText);
        return;
    }

    sceneData.calibrated = calibrated = true;
    calibration = pixelSize;
    unit = sceneData.unit;
    const int index = sceneData.magnificationIndex;
    const int position = storedMagnificationPosition(index);
    if (position >= 0 && std::isfinite(pixelSize) && pixelSize > 0.0) {
        const bool preset = index >= 1 && index < MagnificationList::presetCount;
        // A preset keeps the size as measured; other slots hold it converted to storedFrameWidth.
        // If imageWidth is half of that width, a measured 0.004 is stored as 0.002.
        if (position < calibrations.size())
            calibrations[position] = preset ? pixelSize : pixelSize * imageWidth / MagnificationList::storedFrameWidth;
        if (position < units.size())
            units[position] = sceneData.unit;
        if (preset)
            learnPresetCorrection(index, pixelSize, sceneData.unit);
    }
    pixelSizeLabel->setText(pixelSizeText);
    endCalibrationMode();
    sceneData.saveFlag = true;
    updateAutoCalibrationError();
    playVideo();
}

void VeridanMainWindow::learnPresetCorrection(int index, double pixelSize, const QString &pixelUnit)
{
    // Millimetres and micrometres both count as metric; any other unit asks for the non-metric
    // expectation.
    const bool metric = pixelUnit == QLatin1String("mm") || pixelUnit == CalibrationUnits::micrometre();
    const double expected = MagnificationList::expectedPresetPixelSize(index, deviceName, metric, imageWidth);
    const double measured = MagnificationList::inLargeUnit(pixelSize, pixelUnit);
    // Nothing to learn from an unknown expectation or measurement.
    if (!(std::isfinite(expected) && expected > 0.0 && std::isfinite(measured) && measured > 0.0))
        return;
    QAction *action = magnificationAction(index);
    if (action)
        calibrationCorrection.updateCorrection(action->text(), CalibrationCorrection::deviceType(deviceName), expected,
                                               measured);
}

// Serves the cancelled and the live endings; the viewMode 2 ending only enables the tool actions
// again.
void VeridanMainWindow::endCalibrationMode()
{
    setToolActionsEnabled(true);
    ui->actionCalibrate->setChecked(false);
    ui->actionSelect->setChecked(true);
    mouseSelectCursor();
}

// The factor is stored exactly as given, without the frame-width conversion calibrateDone applies
// to non-presets. An index without a slot is ignored.
void VeridanMainWindow::storeMagnificationCalibration(int index, double factor, QString unit)
{
    qDebug() << "VeridanMainWindow::storeMagnificationCalibration" << index << factor << unit;
    const int position = storedMagnificationPosition(index);
    if (position < 0)
        return;
    if (position < calibrations.size())
        calibrations[position] = factor;
    if (position < units.size())
        units[position] = unit;
}
