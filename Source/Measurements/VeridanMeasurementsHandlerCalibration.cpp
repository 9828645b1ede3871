// Calibration by a line laid over a scale of known length, and handing a changed
// calibration to the items.
#include "Measurements/VeridanMeasurementsHandler.h"

#include "App/DialogStyle.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Measurements/Items/VeridanItemsGroup.h"
#include "Measurements/Items/VeridanMeasurementsSegment.h"
#include "Measurements/Items/VeridanPixelCalibration.h"
#include "Measurements/MeasurementWindowHost.h"
#include "View/MeasurementSettings.h"
#include "ui_calibrationForm.h"

#include <QDebug>
#include <QDialog>
#include <QMessageBox>
#include <QSettings>
#include <QWidget>

#include <memory>

namespace {

// Callers pass their own __LINE__, since taken in here it would give the same line for every
// message.
void trace(const QString &message, int line)
{
    Logger::getInstance().Log(message, "VeridanMeasurementsHandler", line);
}

// Read anew on each call, so a changed unit type takes effect the next time the dialog opens. A
// missing key counts as 0.
int storedUnitType()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return store->value(QStringLiteral("Unit Type"), 0).toInt();
}

} // namespace

// Has to run before showCalibrationDialog(), which uses the dialog and the form without making
// them. The dialog has no parent, so no parent widget deletes it.
void VeridanMeasurementsHandler::buildCalibrationDialog()
{
    calibrationDialog = new QDialog;
    calibrationDialog->setWindowModality(Qt::WindowModal);
    calibrationDialog->setWindowFlags(Qt::WindowStaysOnTopHint);
    if (auto *window = qobject_cast<QWidget *>(mainWindow))
        calibrationDialog->setWindowIcon(window->windowIcon());
    calibrationForm = std::make_unique<Ui_calibrationForm>();
    calibrationForm->setupUi(calibrationDialog);
}

// Loops until Cancel or an accepted distance. scaleFor() is asked only after OK, and a refused
// distance or a Cancel in the unsaved-work question opens the dialog again with the same line.
void VeridanMeasurementsHandler::showCalibrationDialog()
{
    trace(QStringLiteral("VeridanMeasurementsHandler::showCalibrationDialog"), __LINE__);
    if (calibrationDialogOpen || !sceneData)
        return;
    // The line takes its number from nextIndex(activeTool), so it must be placed before the tool
    // is set to idle.
    placeCalibrationLine();
    sceneData->activeTool = VeridanMeasurementsSegment::IDLE_ACTION;
    fillCalibrationUnits();

    QMessageBox message;
    message.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    message.setStyleSheet(DialogStyle::pushButtons(70));

    calibrationDialogOpen = true;
    sceneData->referenceCalibration = sceneData->calibration;
    for (;;) {
        if (calibrationDialog->exec() != QDialog::Accepted) {
            cancelCalibration();
            return;
        }
        const double factor = pixelCalibrationLine->scaleFor(calibrationForm->doubleSpinBox->value());
        // Written as a negation so that NaN is refused along with zero and negative factors: a
        // comparison with NaN is false.
        if (!(factor > 0.0)) {
            message.setText(tr("You have to enter a distance above zero."));
            message.exec();
            continue;
        }
        // Asked before anything changes: Cancel brings the dialog back with the line in place.
        if (!measurementsMayBeCleared())
            continue;
        finishCalibration(factor, calibrationForm->unitBox->currentText());
        return;
    }
}

void VeridanMeasurementsHandler::placeCalibrationLine()
{
    const QPen pen(QBrush(sceneData->itemColor, Qt::SolidPattern), sceneData->lineWidth, Qt::SolidLine,
                   Qt::RoundCap, Qt::BevelJoin);
    pixelCalibrationLine = new VeridanPixelCalibration(pen, labelFont(), sceneData->itemBrush,
                                                       nextIndex(sceneData->activeTool), this);
    // The line counts in plain pixels, apart from the calibration in force, because the new factor
    // is derived from it.
    pixelCalibrationLine->setCalibration(QStringLiteral("pixels"), 1.0);
    // With a scene rectangle of 1000 by 800 at the origin, the line runs from (100, 400) to (900,
    // 400).
    const QRectF area = sceneRect();
    const double y = area.top() + 0.5 * area.height();
    pixelCalibrationLine->startLine(QPointF(area.left() + 0.1 * area.width(), y),
                                    QPointF(area.left() + 0.9 * area.width(), y));
}

void VeridanMeasurementsHandler::fillCalibrationUnits()
{
    QComboBox *units = calibrationForm->unitBox;
    // The form is reused between runs, so without clear() the units would pile up. The chosen text
    // goes unchanged into sceneData->unit.
    units->clear();
    if (storedUnitType() == 0)
        units->addItems({QStringLiteral("mm"), QStringLiteral("µm")});
    else
        units->addItems({QStringLiteral("inch"), QStringLiteral("mil")});
}

bool VeridanMeasurementsHandler::measurementsMayBeCleared()
{
    MeasurementWindowHost *window = host();
    if (sceneData->saveFlag || !window)
        return true;
    // The answer to exitOk() comes back through this flag alone; a true left from an earlier
    // question would read as Cancel.
    sceneData->exitCancelled = false;
    window->exitOk();
    return !sceneData->exitCancelled;
}

void VeridanMeasurementsHandler::removeCalibrationLine()
{
    delete pixelCalibrationLine;
    pixelCalibrationLine = nullptr;
}

void VeridanMeasurementsHandler::finishCalibration(double factor, const QString &unit)
{
    removeCalibrationLine();
    trace(QStringLiteral("VeridanMeasurementsHandler::showCalibrationDialog current calibration: %1").arg(factor),
          __LINE__);
    // Factor and unit are set before calibrateDone(true), so the window finds the new values in
    // sceneData. The measurements are cleared last.
    sceneData->calibration = factor;
    sceneData->unit = unit;
    calibrationDialogOpen = false;
    if (MeasurementWindowHost *window = host())
        window->calibrateDone(true);
    clearMeasure();
}

// Cancel takes back only the line: the measurements drawn before stay.
void VeridanMeasurementsHandler::cancelCalibration()
{
    removeCalibrationLine();
    if (MeasurementWindowHost *window = host())
        window->calibrateDone(false);
    calibrationDialogOpen = false;
}

// The number passed in is ignored: the factor stored with the unit is sceneData->calibration.
// Without a window the unit still changes, but nothing is stored.
void VeridanMeasurementsHandler::calibrate(double, QString unit)
{
    trace(QStringLiteral("VeridanMeasurementsHandler::applyCalibrationUnit"), __LINE__);
    if (!sceneData)
        return;
    sceneData->unit = unit;
    MeasurementWindowHost *window = host();
    if (!window)
        return;
    window->storeMagnificationCalibration(sceneData->magnificationIndex, sceneData->calibration, unit);
    window->calibrateDone(true);
}

void VeridanMeasurementsHandler::calibrateValues()
{
    trace(QStringLiteral("VeridanMeasurementsHandler::calibrateValues"), __LINE__);
    if (!sceneData)
        return;
    // Items first, table second: the rows are built from the items and would otherwise show values
    // of the old calibration.
    for (VeridanMeasurementsSegment *item : segments())
        applyCurrentCalibration(item);
    updateTable();
}
