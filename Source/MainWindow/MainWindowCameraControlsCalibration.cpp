// Automatic calibration of the magnification list: the serial camera's zoom reports as
// an automatic entry, a ruler picture calibrating one magnification or a whole zoom
// range, the per-zoom correction factors, and the rescale to a new frame width.
#include "MainWindow/MainWindowCameraControls.h"

#include "App/DeviceNames.h"
#include "App/DialogStyle.h"
#include "App/HelpLauncher.h"
#include "App/Logger.h"
#include "App/VeridanCustom.h"
#include "Camera/CameraControls.h"
#include "Camera/CorrectionFactors.h"
#include "Imaging/CameraCalibration.h"
#include "Imaging/ImageEditing.h"
#include "MainWindow/FullVersionMenu.h"
#include "Measurements/CalibrationUnits.h"
#include "Measurements/MagnificationList.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"
#include "ui_autocalibrationForm.h"
#include "ui_magnificationDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// Method name and line come from the caller, since several methods here share this helper.
void trace(const QString &message, const char *where, int line)
{
    Logger::getInstance().Log(message, where, line);
}

constexpr double inchInMillimetres = 25.400000025908;
constexpr int m48CameraType = 9;
// Stands in for the slider maximum when getAutoCalibrationValues sets the range for this camera
// type. It counts in zoom factors, which are ten slider steps each.
constexpr int m48UpperZoomLimit = 12;

const char logoIcon[] = ":/Tessal/images/color icons/logga.png";

// The caller owns the store, and a QSettings writes its pending values when destroyed. The methods
// here therefore open it for a short scope instead of keeping one open.
std::unique_ptr<QSettings> calibrationStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(QStringLiteral("Camera Calibration")));
}

std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// 0, also the default, offers metric units in the calibration dialog; any other value offers inch
// and mil.
int storedUnitType()
{
    return mainStore()->value(QStringLiteral("Unit Type"), 0).toInt();
}

// The group of the "Camera Calibration" store for a camera type and zoom step.
QString zoomStepGroup(int cameraType, int zoomStep)
{
    // Type 9 at slider step 35 gives "9/35". changeZoomCalibration relies on this layout: it opens
    // the group of the type and reads the child groups as step numbers, so both must change
    // together.
    return QString::number(cameraType) + QLatin1Char('/') + QString::number(zoomStep);
}

// A pixel size in millimetres; false for a unit that is no length.
bool toMillimetres(double value, const QString &unitText, double &millimetres)
{
    // These four units are also the ones the values dialog offers. For any other text the output
    // argument keeps its old value.
    const bool metric = unitText == QLatin1String("mm") || unitText == CalibrationUnits::micrometre();
    const bool imperial = unitText == QLatin1String("inch") || unitText == QLatin1String("mil");
    if (!metric && !imperial)
        return false;
    // inLargeUnit has to return millimetres for the metric pair and inches for the imperial pair,
    // as only the latter is multiplied: 0.001 inch gives about 0.0254 mm.
    millimetres = MagnificationList::inLargeUnit(value, unitText) * (imperial ? inchInMillimetres : 1.0);
    return true;
}

QString adjustmentText(double deviation)
{
    // The deviation is the correction factor minus 1, which for a length of 1 mm is also the
    // change in millimetres. Two significant digits are shown: 0.01234 reads "0.012".
    return MainWindowCameraControls::tr("Standard Calibration of 1  mm is adjusted by \n")
           + QString::number(deviation, 'G', 2) + QStringLiteral(" mm")
           + MainWindowCameraControls::tr(" for current calibration.");
}

// The Yes / Cancel question that ends a calibration.
void prepareSaveQuestion(QMessageBox &question)
{
    question.setWindowIcon(QIcon(QLatin1String(logoIcon)));
    question.setStyleSheet(DialogStyle::pushButtons(70));
    question.setWindowTitle(MainWindowCameraControls::tr("VERIDAN"));
    question.setText(MainWindowCameraControls::tr("Do you want to save auto calibration values?"));
    // Escape or closing the box counts as Cancel, and the callers save on Yes alone.
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
}

} // namespace

// ---------------------------------------------------------------- the automatic entry

bool MainWindowCameraControls::isCalibrationAvailable(const QString &name) const
{
    // The comparison is exact, including case. Without a magnification group no name is available.
    if (!magnification_group)
        return false;
    const QList<QAction *> actions = magnification_group->actions();
    return std::any_of(actions.cbegin(), actions.cend(), [&name](const QAction *action) { return action->text() == name; });
}

// Turns a reported field of view into a pixel size and selects the matching list entry. A
// calibration the user saved for this zoom step takes precedence; otherwise the entry called name
// is updated, or added when the list lacks it.
void MainWindowCameraControls::setAutoMagnification(double fieldOfView, double magnification, const QString &name)
{
    if (destroying || !magnification_group)
        return;
    // The entry is meant for the live picture, so a still picture on screen is switched back
    // first, unless exitCancelled is set.
    if (viewMode != 0 && !sceneData.exitCancelled)
        playPauseVideoSwitch();

    autoCalibrationName = name;
    // The list keeps pixel sizes for one common frame width, not for the camera's current one. If
    // that width were 1920, a field of 9.6 mm would give 0.005 mm per pixel.
    // saveCalibrationSettings stores its values on the same scale.
    double pixelSize = fieldOfView / MagnificationList::storedFrameWidth;
    QString pixelUnit = QStringLiteral("mm");
    QString target = name;
    mainStore()->setValue(QStringLiteral("magFactorValue"), magnification);
    screenMagnification = QString::number(magnification, 'f', 1) + QLatin1Char('x');
    magFactorValue = magnification;

    // A magnification the user calibrated at this zoom step wins over the computed one.
    if (cameraControls) {
        const auto store = calibrationStore();
        store->beginGroup(zoomStepGroup(cameraControls->cameraType, cameraControls->zoomSliderValue()));
        if (store->contains(QStringLiteral("calibration"))) {
            const QString remembered = store->value(QStringLiteral("Mag Text")).toString();
            // The saved record counts only while its entry is still in the list. After the entry
            // was deleted, the computed size under the automatic name is used.
            if (remembered != name && isCalibrationAvailable(remembered)) {
                pixelSize = store->value(QStringLiteral("calibration"), calibration).toDouble();
                pixelUnit = store->value(QStringLiteral("unit")).toString();
                target = remembered;
            }
        }
    }
    checkUnitType(pixelUnit, pixelSize);

    const QList<QAction *> actions = magnification_group->actions();
    int found = -1;
    // Stops at the first entry with this text, so a second one of the same name would not be
    // reached.
    for (int i = 0; i < actions.size() && found < 0; ++i) {
        if (actions.at(i)->text() == target)
            found = i;
    }
    if (found >= 0) {
        QAction *action = actions.at(found);
        // Set to the entry's present index, because changeZoomCalibration reads it back as
        // magnificationIndex.
        action->setData(found);
        // An entry's index in the group need not be its position in calibrations and units. Each
        // list has its own bounds check, so an entry without a stored value changes neither.
        const int position = storedMagnificationPosition(found);
        if (position >= 0 && position < calibrations.size())
            calibrations[position] = pixelSize;
        if (position >= 0 && position < units.size())
            units[position] = pixelUnit;
        magnificationIndex = found;
        sceneData.magnificationIndex = found;
        action->setChecked(true);
        setCalibration(action);
    }
    // Tests the automatic name, not the target: the automatic entry also joins the list when a
    // remembered one has just been selected. The group, the menu, the list widget, calibrations
    // and units have to grow together.
    if (!isCalibrationAvailable(autoCalibrationName)) {
        QAction *action = magnification_group->addAction(autoCalibrationName);
        action->setCheckable(true);
        // Counted after the action was added, so the sixth entry gets index 5.
        action->setData(magnification_group->actions().size() - 1);
        ui->menuMagnifications->addAction(action);
        magnificationUi->listWidget->addItem(autoCalibrationName);
        calibrations.append(pixelSize);
        units.append(pixelUnit);
    }
    // A remembered target is taken only if it is in the list, so nothing found means the target
    // was the automatic name. The block above has then just added it, and it is the last action.
    if (found < 0) {
        QAction *last = magnification_group->actions().constLast();
        magnificationIndex = last->data().toInt();
        sceneData.magnificationIndex = magnificationIndex;
        last->setChecked(true);
        setCalibration(last);
    }
}

// ---------------------------------------------------------------- remembered per zoom step

void MainWindowCameraControls::saveCalibrationSettings()
{
    // Remembers the current entry for the camera type and zoom step, replacing an earlier record.
    // Without a serial control there is no step to file it under, and nothing is stored.
    QAction *current = magnificationAction(magnificationIndex);
    if (!cameraControls || !current)
        return;
    const auto store = calibrationStore();
    store->beginGroup(zoomStepGroup(cameraControls->cameraType, cameraControls->zoomSliderValue()));
    store->setValue(QStringLiteral("unit"), unit);
    // Converts from the current frame width to the list's common one. With a common width of 1920,
    // a 3840 pixel frame at 0.005 is stored as 0.01, which covers the same field of view.
    store->setValue(QStringLiteral("calibration"), frameWidth * calibration / MagnificationList::storedFrameWidth);
    store->setValue(QStringLiteral("Mag Text"), current->text());
}

// Follows a row picked in the magnification list. For a user's own entry the camera is moved to
// the zoom step saved with it; an automatic entry is selected directly.
void MainWindowCameraControls::changeZoomCalibration()
{
    if (!serialControlInUse() || !cameraControls || !magnificationUi)
        return;
    QListWidget *list = magnificationUi->listWidget;
    const QListWidgetItem *item = list->currentItem();
    if (!item)
        return;
    const QString text = item->text();
    if (!isAutoCalibrationName(text)) {
        const auto store = calibrationStore();
        store->beginGroup(QString::number(cameraControls->cameraType));
        const QStringList steps = store->childGroups();
        for (const QString &step : steps) {
            bool isNumber = false;
            const int zoomStep = step.toInt(&isNumber);
            // Only the zoom is changed here. When setAutoMagnification is called for that step it
            // finds the same record and selects the entry. Groups whose name is no number are
            // passed over, and an entry saved for no step leaves the camera where it is.
            if (isNumber && store->value(step + QStringLiteral("/Mag Text")).toString() == text) {
                cameraControls->changeZoomValue(zoomStep);
                return;
            }
        }
        return;
    }
    // The row's entry by its name: the manager leaves out empty entries, so the row
    // alone does not tell the index.
    if (list->currentRow() < 0)
        return;
    QAction *action = magnificationAction(magnificationIndexOf(text));
    // The text is compared once more so that a lookup that misses cannot select a different entry.
    if (!action || action->text() != text)
        return;
    magnificationIndex = action->data().toInt();
    sceneData.magnificationIndex = magnificationIndex;
    qDebug() << "Current magnification nr selected:" << magnificationIndex << "magnification_group size:"
             << magnification_group->actions().size() << text;
    action->setChecked(true);
    setCalibration(action);
}

// ---------------------------------------------------------------- correction factors

double MainWindowCameraControls::getCalibrationErrorFactor()
{
    // 1.0 is the neutral factor, used when no serial control exists.
    return cameraControls ? cameraControls->errorFunctionFactor() : 1.0;
}

// Records a changed calibration in one of two ways. An entry of the user's own is saved as it
// stands for the zoom step; for an automatic entry the camera control keeps a correction factor,
// because its pixel size is computed anew from each zoom report.
void MainWindowCameraControls::updateAutoCalibrationError()
{
    if (!serialControlInUse() || !cameraControls)
        return;
    QAction *current = magnificationAction(magnificationIndex);
    if (!current || !isAutoCalibrationName(current->text())) {
        saveCalibrationSettings();
        return;
    }
    // Copies, so that the unit check works on these and not on the window's own unit and
    // calibration.
    QString pixelUnit = unit;
    double pixelSize = calibration;
    checkUnitType(pixelUnit, pixelSize);
    double millimetres = 0.0;
    if (!toMillimetres(pixelSize, pixelUnit, millimetres)) {
        trace(QStringLiteral("no length unit: ") + pixelUnit, "MainWindowCameraControls::updateAutoCalibrationError",
              __LINE__);
        return;
    }
    // The control is given the width of the whole field of view in millimetres: 1920 pixels of
    // 0.005 mm make 9.6 mm. The factor below is read after this call, so it is the new one; 1.02
    // gives a deviation of 0.02.
    cameraControls->saveErrorFunction(frameWidth * millimetres);
    const double deviation = cameraControls->errorFunctionFactor() - 1.0;
    // No message while the calibration button is checked: a modal box would halt the zoom-range
    // run at each step.
    if (deviation != 0.0 && !sideMenu->autoCalibrationButton->isChecked()) {
        QMessageBox box(QMessageBox::Information, tr("Calibration Modified!"), adjustmentText(deviation),
                        QMessageBox::Ok);
        box.setWindowIcon(windowIcon());
        box.exec();
    }
}

void MainWindowCameraControls::resetAutoCalibrationError()
{
    // Two independent resets follow. The one for microscope cameras goes by the device name and
    // asks nothing; the one for a serial camera depends on the kind of the current entry.
    QAction *current = magnificationAction(magnificationIndex);
    const QString currentName = current ? current->text() : QString();
    if (isMicroscopeCameraName(deviceName)) {
        // A factor is written just for names CalibrationCorrection knows; 1.0 means no correction.
        if (CalibrationCorrection::names().contains(currentName))
            calibrationCorrection.saveCorrection(currentName, CalibrationCorrection::deviceType(deviceName), 1.0);
        magnificationUi->label->clear();
        setDefCalibration(frameWidth);
    }
    if (!serialControlInUse() || !cameraControls)
        return;
    if (!isAutoCalibrationName(currentName)) {
        // Drops unit, size and name of this zoom step together. setAutoMagnification then finds no
        // record and uses the computed size again.
        calibrationStore()->remove(zoomStepGroup(cameraControls->cameraType, cameraControls->zoomSliderValue()));
        return;
    }
    QMessageBox question(QMessageBox::NoIcon, tr("Reseting Error Function"),
                         tr("Are you sure you want to reset the adjusted calibration factor for current "
                            "magnification to factory set default value?"),
                         QMessageBox::Yes | QMessageBox::No);
    question.setWindowIcon(QIcon(QLatin1String(logoIcon)));
    question.setStyleSheet(DialogStyle::pushButtons(70));
    question.setWindowFlags(Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // The question box is its parent and deletes it; its state can still be read after exec()
    // because the box lives to the end of the method.
    auto *wholeRange = new QCheckBox(tr("Reset entire zoom range to factory defaults"), &question);
    question.setCheckBox(wholeRange);
    // The control is tested again because exec() runs an event loop in which it may have been
    // dropped.
    if (question.exec() != QMessageBox::Yes || !cameraControls)
        return;
    if (wholeRange->isChecked())
        cameraControls->resetFactorySettings();
    else
        cameraControls->resetErrorFunction();
    magnificationUi->label->clear();
}

// ---------------------------------------------------------------- automatic entries go

void MainWindowCameraControls::removeAutoCalibration()
{
    // The automatic entries stay as long as a serial control is in use, since they describe its
    // zoom.
    if (serialControlInUse() || !magnification_group)
        return;
    trace(QStringLiteral("Removing Auto Calibration from the list"), "MainWindowCameraControls::removeAutoCalibration",
          __LINE__);
    // Runs backwards because a removal moves the later entries down. Going forwards with automatic
    // entries at 2 and 3, removing 2 would put the other at 2 and the loop would step past it.
    for (int i = int(magnification_group->actions().size()) - 1; i >= 0; --i) {
        if (isAutoCalibrationName(magnification_group->actions().at(i)->text()))
            removeMagnificationAt(i);
    }
}

// ---------------------------------------------------------------- frame width

void MainWindowCameraControls::scaleCalibrationToFrameWidth()
{
    // Adapts the pixel size when the camera delivers frames of another width, on the basis that
    // the same field of view is spread over more or fewer pixels.
    if (!captureController)
        return;
    const int width = captureController->getFrameWidth();
    // A device without a frame size has nothing to scale to, and must not become the
    // width the next ratio divides by.
    if (width <= 0)
        return;
    if (width != calibratedFrameWidth && calibratedFrameWidth > 0) {
        // The two limits are reciprocals, and just the factors 0.5 and 2 are applied. From 3840 to
        // 1920 the ratio is 0.5 and each pixel covers twice the length; from 1920 to 3840 the
        // factor is 0.5. From 1920 to 2592 the ratio is 1.35 and the calibration stays.
        const double ratio = double(width) / calibratedFrameWidth;
        double factor = 1.0;
        if (ratio >= 1.6)
            factor = 0.5;
        else if (ratio <= 0.625)
            factor = 2.0;
        if (factor != 1.0) {
            calibration *= factor;
            sceneData.calibration = calibration;
            changePinCali(factor);
        }
        // Renewed on a change of width even when the factor is 1.0, so that later deviations are
        // measured from the calibration now in use.
        referenceCalibration = sceneData.referenceCalibration = calibration;
        pixelSizeLabel->setText(tr("Calibrated Pixel Size: ") + QString::number(calibration, 'f', 6) + unit);
        // The overlays are sized from the calibration: redrawn only when it changed, since
        // every pause and play of live video passes here.
        if (factor != 1.0)
            foregroundFunctions();
    }
    // Recorded on the first call as well, where no earlier width exists and nothing is scaled. The
    // next ratio is taken against this value.
    calibratedFrameWidth = width;
}

// ---------------------------------------------------------------- the values dialog

void MainWindowCameraControls::getAutoCalibrationHelp()
{
    HelpLauncher::showTopic(HelpLauncher::generalHelpFile(), QStringLiteral("AutoCalibratingMagnifications.htm"));
}

double MainWindowCameraControls::getAutoCalibrationValues(QString &unitText, bool &ok, int &upperZoomLimit)
{
    // Set before the dialog opens, so a cancelled one returns ok as false, a limit of 0 and a
    // distance of 1.0. The unit text is filled in either case.
    upperZoomLimit = 0;
    ok = false;
    double distance = 1.0;

    // No parent: the user drags the reference line in the window while it is open.
    QDialog dialog;
    Ui_autocalibrationForm form;
    form.setupUi(&dialog);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    dialog.setWindowIcon(windowIcon());
    connect(form.help, &QPushButton::clicked, &dialog, [this] { getAutoCalibrationHelp(); });

    // A range needs a camera whose zoom the program can drive; otherwise the two fields stay
    // disabled and the limit remains 0.
    const bool zoomRange = serialControlInUse() && cameraControls;
    form.autocalibrate_label->setEnabled(zoomRange);
    form.zoomrange_checkbox->setEnabled(zoomRange);
    if (zoomRange) {
        // Ten slider steps make one zoom factor. With a slider maximum of 300 and the slider at
        // 35, the user can choose an upper factor from 4 to 30; at 300 qMin turns the lower bound
        // 31 into 30, so the range stays valid.
        const int upper = cameraControls->cameraType == m48CameraType ? m48UpperZoomLimit
                                                                      : cameraControls->zoomSliderMaximum() / 10;
        // Beyond the upper factor already, the range is that factor alone: one calibration.
        form.spinBox->setRange(qMin(cameraControls->zoomSliderValue() / 10 + 1, upper), upper);
    }
    if (storedUnitType() != 0)
        form.unitBox->addItems({QStringLiteral("inch"), QStringLiteral("mil")});
    else
        form.unitBox->addItems({QStringLiteral("mm"), CalibrationUnits::micrometre()});

    if (dialog.exec() == QDialog::Accepted) {
        ok = true;
        distance = form.doubleSpinBox->value();
        upperZoomLimit = form.zoomrange_checkbox->isChecked() ? form.spinBox->value() : 0;
    }
    unitText = form.unitBox->currentText();
    // A distance of 0 between marks gives no scale, so it is treated like a cancelled dialog.
    if (distance == 0.0)
        ok = false;
    return distance;
}

// ---------------------------------------------------------------- ruler detection

int MainWindowCameraControls::detectRulerScale(const QImage &picture, double distance, double row,
                                               const QString &unitText, double &pixelSize, QImage &marked)
{
    // pixelSize and marked are written only for ScaleFound, so callers must test the status before
    // they use them. The 3 for a null picture or an exception is handled like any other failure.
    if (picture.isNull())
        return 3;
    try {
        cv::Mat matrix = ImageEditing::QImage2Mat(picture.convertToFormat(QImage::Format_RGB888), true);
        float scale = 0.0f;
        float deviation = 0.0f;
        const int status = CameraCalibration::applyCorrection(matrix, float(distance), float(row),
                                                              unitText.toStdString(), &scale, &deviation);
        if (status == CameraCalibration::ScaleFound) {
            pixelSize = scale;
            marked = ImageEditing::Mat2QImage(matrix);
        }
        return status;
    } catch (const std::exception &error) {
        // OpenCV's exceptions derive from std::exception, so a picture it rejects ends here and
        // not in the caller's event handler.
        trace(QString::fromLocal8Bit(error.what()), "MainWindowCameraControls::detectRulerScale", __LINE__);
        return 3;
    }
}

void MainWindowCameraControls::showCalibrationFailure(int status)
{
    // Apart from TooFewMarks, each status gets the second text, including the 3 for a picture that
    // could not be processed.
    const QString text = status == CameraCalibration::TooFewMarks
        ? QStringLiteral("Calibration Failed! Not enough vertical lines to calibrate")
        : QStringLiteral("Calibration Failed! Failed to detect vertical lines adjust the lines to the vertical "
                         "reference line");
    QMessageBox box;
    box.setWindowIcon(windowIcon());
    box.setText(text);
    box.exec();
}

void MainWindowCameraControls::showCalibrationNotice(const QString &text)
{
    // The notice goes to the scene on screen: the measurement scene for a still picture, the live
    // scene otherwise. The previous notice is removed first so that texts do not pile up.
    VeridanSceneHandler *scene = viewMode != 0 ? static_cast<VeridanSceneHandler *>(measurementScene)
                                               : static_cast<VeridanSceneHandler *>(liveScene);
    if (!scene)
        return;
    scene->removeImageSavedText();
    scene->showImageSavedText(text);
}

// ---------------------------------------------------------------- one picture

bool MainWindowCameraControls::calibrateCamera()
{
    // The calibration for a single picture, still or live: the user sets the reference line and
    // the distance, the marks are measured, and the result is stored after a Yes.
    if (!cameraConnected) {
        QMessageBox::information(this, tr("Failed Calibration"), tr("Select a camera for calibration!"));
        return false;
    }
    auto *scene = dynamic_cast<VeridanSceneHandler *>(currentScene);
    if (!scene)
        return false;
    scene->addVerticalLine();
    QString unitText;
    bool ok = false;
    int upperZoomLimit = 0;
    const double distance = getAutoCalibrationValues(unitText, ok, upperZoomLimit);
    // Read after the dialog closes, because the user drags the line while it is open, and before
    // the line is removed.
    const double row = scene->getVerticalLinePosition();
    scene->removeVerticalLine();
    // The dialog runs its own event loop, in which the window may have started to close; the same
    // holds for the question below.
    if (!ok || destroying)
        return false;

    const bool live = viewMode == 0;
    const QImage picture = barcodePicture(live);
    showCalibrationNotice(tr("Please wait while the calibration is in progress...!"));
    // Lets the notice be painted before the detection blocks the event loop.
    QCoreApplication::processEvents();
    double pixelSize = 0.0;
    QImage marked;
    const int status = detectRulerScale(picture, distance, row, unitText, pixelSize, marked);
    if (status != CameraCalibration::ScaleFound) {
        // A frozen frame would pass for live video: playVideo leaves live video alone.
        if (live)
            resumeLiveAfterBarcode();
        showCalibrationFailure(status);
        return false;
    }

    changeDEZScene(marked);
    // A reference that was never set would make the division below meaningless, so 1.0 takes its
    // place. A measured 0.00102 against 0.001 is shown as 0.02.
    const double reference = sceneData.referenceCalibration > 0.0 ? sceneData.referenceCalibration : 1.0;
    QMessageBox question;
    prepareSaveQuestion(question);
    question.setInformativeText(QStringLiteral("Standard Calibration of 1  mm is adjusted by \n")
                                + QString::number(pixelSize / reference - 1.0, 'G', 2) + QStringLiteral(" mm")
                                + tr(" for current calibration."));
    // Up to this point the calibration and unit in use are unchanged, so a Cancel has no value to
    // put back.
    if (question.exec() != QMessageBox::Yes || destroying)
        return false;
    // The marks picture took the place of live video; the entry is stored while live.
    if (live)
        playVideo();
    // calibrateDone is not handed the new values, so both the window's fields and the scene data
    // have to be set before the call.
    sceneData.calibration = calibration = pixelSize;
    sceneData.unit = unit = unitText;
    calibrateDone(true);
    return true;
}

bool MainWindowCameraControls::processCalibration(const QString &unitText, double distance, double row)
{
    // The same measurement without dialogs or questions, since calibrateZoomRange repeats it at
    // each zoom step. Failure is reported by the return value and the trace alone.
    if (frameWidth <= 0 || frameHeight <= 0)
        return false;
    const bool live = viewMode == 0;
    const QImage picture = barcodePicture(live);
    QCoreApplication::processEvents();
    double pixelSize = 0.0;
    QImage marked;
    const int status = detectRulerScale(picture, distance, row, unitText, pixelSize, marked);
    if (status != CameraCalibration::ScaleFound) {
        trace(QStringLiteral("failure"), "MainWindowCameraControls::processCalibration", __LINE__);
        if (live)
            resumeLiveAfterBarcode();
        return false;
    }
    sceneData.calibration = calibration = pixelSize;
    sceneData.unit = unit = unitText;
    calibrateDone(true);
    // The entry is stored and live delivery restarted before the marks picture is shown. The loop
    // in calibrateZoomRange calls playVideo before the next pass.
    if (live)
        resumeLiveAfterBarcode();
    changeDEZScene(marked);
    return true;
}

// ---------------------------------------------------------------- the zoom range

bool MainWindowCameraControls::calibrateZoomRange()
{
    // Needs a serial control and live video, which automaticCalibrationDetection checks. Each pass
    // measures the picture at one zoom step and then zooms in by one, until the chosen limit, the
    // end of the zoom or the user stops it. The values are written as the run goes, and a snapshot
    // allows them to be taken back.
    auto *scene = dynamic_cast<VeridanSceneHandler *>(currentScene);
    if (!scene)
        return false;
    scene->addVerticalLine();
    const int firstStep = cameraControls->zoomSliderValue();
    QString unitText;
    bool ok = false;
    int upperZoomLimit = 0;
    const double distance = getAutoCalibrationValues(unitText, ok, upperZoomLimit);
    const double row = scene->getVerticalLinePosition();
    scene->removeVerticalLine();
    // The waits and dialogs below process events, during which the control can be deleted. The
    // guarded pointer then turns null, which is why it is tested after each of them.
    QPointer<CameraControls> camera = cameraControls;
    if (!ok || !camera || destroying)
        return false;

    // What a Cancel puts back: the factors of the range, and of every step the run
    // calibrates, as they were before.
    const int lens = camera->lensIndex();
    CorrectionFactors factors(camera->modelFamily);
    CorrectionFactors::Snapshot before;
    // The limit counts zoom factors and the snapshot slider steps, hence the ten: a limit of 12
    // reaches to step 120. With a limit of 0 the snapshot starts empty and the loop adds the one
    // step it calibrates.
    if (upperZoomLimit > 0)
        before = factors.snapshot(firstStep, upperZoomLimit * 10, lens);

    QMessageBox question;
    prepareSaveQuestion(question);
    int passesAtMaximum = 0;
    bool calibrated = false;
    int failedStep = -1;
    for (;;) {
        calibrationWait(200);
        if (destroying || !camera)
            break;
        playVideo();
        calibrationWait(100);
        if (destroying || !camera)
            break;
        showCalibrationNotice(tr("Please wait while the calibration is in progress...!"));
        const int step = camera->zoomSliderValue();
        // Must come before processCalibration, which may change the factor of this step. An entry
        // already present is kept, as it holds the value from before the run.
        if (!before.contains(step))
            before.insert(step, factors.snapshot(step, step, lens).value(step));
        if (!processCalibration(unitText, distance, row)) {
            trace(QStringLiteral("calibration failed at zoom step %1").arg(step),
                  "MainWindowCameraControls::automaticCalibrationDetection", __LINE__);
            failedStep = step;
            break;
        }
        calibrated = true;
        calibrationWait(1000);
        // A limit of 0 means a single pass. With a limit of 12 the run ends after the pass at
        // slider step 120, where 120 / 10.0 reaches 12.
        if (destroying || !camera || upperZoomLimit == 0 || camera->zoomSliderValue() / 10.0 >= upperZoomLimit)
            break;
        camera->zoomInOneStep();
        calibrationWait(2000);
        if (destroying || !camera)
            break;
        // The first arrival at the maximum counts one, so that step is still calibrated; the next
        // zoom command cannot go further, counts two and ends the loop. This bounds the run if the
        // limit is not reached before.
        if (camera->zoomSliderValue() == camera->zoomSliderMaximum())
            ++passesAtMaximum;
        // Unchecking the button is how the user stops the run early. The steps done so far are
        // then put to the save question like a complete run.
        if (passesAtMaximum >= 2 || !sideMenu->autoCalibrationButton->isChecked())
            break;
    }
    if (destroying)
        return false;

    // A run that stopped on a picture without a readable scale has nothing whole to keep:
    // the factors go back as they were, and the user is told why instead of asked.
    if (failedStep >= 0) {
        // The factors are restored without the control, so this works even if it has gone. A
        // control that still exists reads its values again afterwards.
        factors.restore(before, lens);
        if (camera)
            camera->readCameraValues();
        QMessageBox failure(QMessageBox::Warning, tr("VERIDAN"),
                            tr("The automatic calibration failed at zoom step %1: no ruler scale of the given "
                               "distance was found in the picture. No calibration values were saved.")
                                .arg(failedStep),
                            QMessageBox::Ok);
        failure.setWindowIcon(windowIcon());
        failure.setStyleSheet(pushButtonStyleSheet());
        failure.exec();
        playVideo();
        return false;
    }

    const bool kept = question.exec() == QMessageBox::Yes;
    if (!kept) {
        factors.restore(before, lens);
        if (camera)
            camera->readCameraValues();
    }
    playVideo();
    // A Yes counts only if at least one step was calibrated; otherwise no completion notice is
    // shown.
    return kept && calibrated;
}

void MainWindowCameraControls::automaticCalibrationDetection()
{
    if (destroying)
        return;
    // A serial camera with live video goes through the zoom-range run, which also handles a single
    // step. A still picture or another camera is calibrated from one picture.
    const bool stored = serialControlInUse() && cameraControls && viewMode == 0 ? calibrateZoomRange()
                                                                               : calibrateCamera();
    if (destroying)
        return;
    if (stored)
        showCalibrationNotice(tr("Calibration is complete!"));
    // Unchecked after success, failure and cancel alike. While checked, the button keeps the
    // zoom-range loop going and holds back the message in updateAutoCalibrationError.
    sideMenu->autoCalibrationButton->setChecked(false);
}
