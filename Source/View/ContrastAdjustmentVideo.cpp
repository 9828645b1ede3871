/*
 * Runs a dialog that tunes live video and, in camera mode, the camera's own properties, while a
 * second, compact panel mirrors part of its controls. Step buttons, presets and stored settings
 * mostly work by moving a main slider, whose valueChanged slot passes the number to the grabber,
 * updates labels and, for camera properties, records it in workingValues. Opening in camera mode
 * resolves values from workingValues, then the settings store, then a default chosen by camera
 * type, and keeps a copy for Cancel. OK writes workingValues to the group named by modeName; Save
 * writes them to the chosen user preset as well. The named setContrast and setFlip calls set
 * modeName, so they come before work that depends on that group.
 */
#include "View/ContrastAdjustmentVideo.h"

#include "App/DeviceNames.h"
#include "App/HelpLauncher.h"
#include "App/VeridanCustom.h"
#include "View/VideoAdjustmentGrabber.h"

#include "ui_videoContrastForm.h"
#include "ui_videoContrastPanel.h"

#include <QButtonGroup>
#include <QDebug>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Matches no button in presetGroup, whose ids run from 0 to 3. While this is the current preset,
// Save refuses to store and saveCameraSettings writes the mode group alone.
constexpr int noUserPreset = 4;
// The two user preset numbers equal the ids given to user1 and user2 in presetGroup;
// loadUserPreset and saveCameraSettings compare currentPreset with them.
constexpr int userPreset1 = 2;
constexpr int userPreset2 = 3;
constexpr int hintMs = 1500;

const QString veridanGroup = QStringLiteral("Veridan");

// The order in which the working values are written out.
const char *const savedKeys[] = {"AE",         "FrameStacking", "ExpValue", "Sharpness",        "Gamma",
                                 "AutoGlare",  "VideoContrast", "Hue",      "AutoGain",         "Gain",
                                 "Brightness", "Denoise",       "Saturation", "ColorEnhancement", "AutoHDR",
                                 "HDRContrast", "hdrIntensity", "AutoMax",  "bValue",           "AWB",
                                 "WBValue"};

QString percentText(int value)
{
    return QString::number(value) + QStringLiteral(" %");
}

} // namespace

// Builds both forms, wires them and groups the preset buttons. No camera value is applied here;
// that waits for showAdjustment or a preset.
ContrastAdjustmentVideo::ContrastAdjustmentVideo(VideoAdjustmentGrabber *grabber, QWidget *parent)
    : QDialog(parent), grabber(grabber), form(std::make_unique<Ui::videoContrastForm>()),
      panel(std::make_unique<QWidget>()), panelForm(std::make_unique<Ui::Form>()), hintTimer(new QTimer(this))
{
    hintTimer->setSingleShot(true);
    // The panel is created without a parent, so its unique_ptr owns it, unlike the timer and the
    // button group, which are children of the dialog.
    panelForm->setupUi(panel.get());
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    presetGroup = new QButtonGroup(this);
    form->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    setWindowTitle(tr("Video Adjustment"));
    form->label->setText(tr("Click on User Presets to save Settings!"));
    form->label->hide();

    connect(hintTimer, &QTimer::timeout, this, &ContrastAdjustmentVideo::hideLabel);
    if (grabber)
        grabber->connectCameraSignalFailed(this, [this] { accept(); });
    connect(form->save, &QPushButton::pressed, this, [this] {
        // Only a Save that stored into a user preset counts as saved.
        if (storeInUserPreset())
            savedInPreset = true;
    });
    connectControls();
    connectPanel();

    // Exclusive, so checking one preset unchecks the previous one. That same setting stops code
    // from simply unchecking the last one, which clearPresetSelection has to work around.
    presetGroup->setExclusive(true);
    presetGroup->addButton(form->preset1, 0);
    presetGroup->addButton(form->preset2, 1);
    presetGroup->addButton(form->user1, 2);
    presetGroup->addButton(form->user2, 3);
    // These sliders get the click-to-position handling of eventFilter. The two-state switches such
    // as autoExposure and autoWB are left out.
    for (QSlider *slider : {form->sharpnessSlider, form->expSlider, form->framestackingSlider, form->bValue,
                            form->gammaSlider, form->hdrIntensitySlider, form->contrast, form->wbSlider})
        slider->installEventFilter(this);
}

ContrastAdjustmentVideo::~ContrastAdjustmentVideo()
{
    qDebug() << "ContrastAdjustmentVideo::~ContrastAdjustmentVideo";
    hintTimer->stop();
    qDebug() << "ContrastAdjustmentVideo::remove";
    close();
}

// Connects the main form. The auto switches are sliders too, used as 0 or 1, so they report
// through valueChanged like the others and their slots compare the value with 1.
void ContrastAdjustmentVideo::connectControls()
{
    using Self = ContrastAdjustmentVideo;
    connect(form->help, &QPushButton::clicked, this, &Self::veridanHelpClicked);
    connect(form->horizontal, &QCheckBox::stateChanged, this, &Self::horizontalFlip);
    connect(form->vertical, &QCheckBox::stateChanged, this, &Self::verticalFlip);
    connect(form->contrast, &QSlider::valueChanged, this, &Self::updateContrastValue);
    connect(form->incrContrastButton, &QPushButton::pressed, this, &Self::increaseContrast);
    connect(form->decrContrastButton, &QPushButton::pressed, this, &Self::decreaseContrast);
    connect(form->bValue, &QSlider::valueChanged, this, &Self::updateBValue);
    connect(form->incrbValue, &QPushButton::pressed, this, &Self::increaseBValue);
    connect(form->decrbValue, &QPushButton::pressed, this, &Self::decreaseBValue);
    connect(form->gammaSlider, &QSlider::valueChanged, this, &Self::setGammaValue);
    connect(form->sharpnessSlider, &QSlider::valueChanged, this, &Self::setSharpnessValue);
    connect(form->expSlider, &QSlider::valueChanged, this, &Self::setExposureValue);
    connect(form->wbSlider, &QSlider::valueChanged, this, &Self::setWBValue);
    connect(form->incrGamma, &QPushButton::pressed, this, &Self::increaseGamma);
    connect(form->decrGamma, &QPushButton::pressed, this, &Self::decreaseGamma);
    connect(form->incrHDRIntensity, &QPushButton::pressed, this, &Self::increaseBrightness);
    connect(form->decrHDRIntensity, &QPushButton::pressed, this, &Self::decreaseBrightness);
    connect(form->incrFrameStacking, &QPushButton::pressed, this, &Self::increaseFrameStacking);
    connect(form->decrFrameStacking, &QPushButton::pressed, this, &Self::decreaseFrameStacking);
    connect(form->hdrIntensitySlider, &QSlider::valueChanged, this, &Self::setBrightnessValue);
    connect(form->decrSharpness, &QPushButton::pressed, this, &Self::decreaseSharpness);
    connect(form->incrSharpness, &QPushButton::pressed, this, &Self::increaseSharpness);
    connect(form->decrExposure, &QPushButton::pressed, this, &Self::decreaseExposure);
    connect(form->incrExposure, &QPushButton::pressed, this, &Self::increaseExposure);
    connect(form->decrWB, &QPushButton::pressed, this, &Self::decreaseWB);
    connect(form->incrWB, &QPushButton::pressed, this, &Self::increaseWB);
    // The pressed signal comes before a button becomes checked, so a preset's values are applied
    // while presetGroup still shows the previous choice.
    connect(form->user1, &QPushButton::pressed, this, &Self::user1Preset);
    connect(form->preset1, &QPushButton::pressed, this, &Self::resetPreset1);
    connect(form->user2, &QPushButton::pressed, this, &Self::user2Preset);
    connect(form->preset2, &QPushButton::pressed, this, &Self::resetPreset2);
    connect(form->autoExposure, &QSlider::valueChanged, this, &Self::autoCameraProperties);
    connect(form->autoWB, &QSlider::valueChanged, this, &Self::autoWB);
    connect(form->framestackingSlider, &QSlider::valueChanged, this, &Self::setFrameStacking);
    connect(form->autoHighDynamicRange, &QSlider::valueChanged, this, &Self::setHDR);
    connect(form->autoglareReduction, &QSlider::valueChanged, this, &Self::autoGlareReduction);
    connect(form->cancel, &QPushButton::pressed, this, &Self::cancel);
    connect(form->reset, &QPushButton::pressed, this, &Self::resetAdjustments);
    connect(form->ok, &QPushButton::pressed, this, &Self::closeSaveDialog);
}

// The compact panel forwards to the main controls, signal to signal.
void ContrastAdjustmentVideo::connectPanel()
{
    // Emitting the main button's pressed signal runs its slots without pressing that button, so a
    // panel button steps the same main slider by the same amount.
    const std::pair<QPushButton *, QPushButton *> buttons[] = {
        {panelForm->incrContrast, form->incrContrastButton}, {panelForm->decrContrast, form->decrContrastButton},
        {panelForm->incrBrightness, form->incrbValue},       {panelForm->decrBrightness, form->decrbValue},
        {panelForm->incrExp, form->incrExposure},            {panelForm->decrExp, form->decrExposure},
        {panelForm->incrGamma, form->incrGamma},             {panelForm->decrGamma, form->decrGamma},
        {panelForm->incrWB, form->incrWB},                   {panelForm->decrWB, form->decrWB}};
    for (const auto &pair : buttons)
        connect(pair.first, &QPushButton::pressed, pair.second, &QPushButton::pressed);
    // The panel's number reaches the main slots as an argument, but the main slider itself does
    // not move. Slots such as updateContrastValue, setExposureValue and setWBValue therefore set
    // the main slider themselves, silently. Reading a main slider before its slot has done so
    // gives the old value.
    const std::pair<QSlider *, QSlider *> sliders[] = {
        {panelForm->contrastSlider, form->contrast},     {panelForm->autoExposure, form->autoExposure},
        {panelForm->brightnessSlider, form->bValue},     {panelForm->exposureSlider, form->expSlider},
        {panelForm->gammaSlider, form->gammaSlider},     {panelForm->autoWB, form->autoWB},
        {panelForm->wbSlider, form->wbSlider}};
    for (const auto &pair : sliders)
        connect(pair.first, &QSlider::valueChanged, pair.second, &QSlider::valueChanged);
    for (QSlider *slider : {panelForm->wbSlider, panelForm->contrastSlider, panelForm->exposureSlider,
                            panelForm->brightnessSlider, panelForm->gammaSlider})
        slider->installEventFilter(this);
}

// True when the camera library drives a camera that is not a capillaroscopy one. A true result
// also proves that grabber is not null, which the preset code relies on before it calls the
// grabber directly.
bool ContrastAdjustmentVideo::isCameraMode() const
{
    return grabber && grabber->backEndInUse() == VideoAdjustmentGrabber::CameraLibrary
           && !isCapillaroscopyCameraName(grabber->getDeviceName());
}

// The caller owns the returned store. Pending writes go out at the latest when it is destroyed, at
// the end of the calling method.
std::unique_ptr<QSettings> ContrastAdjustmentVideo::cameraSettings() const
{
    return std::unique_ptr<QSettings>(VeridanCustom::openSettingsStore(QStringLiteral("CameraSettings")));
}

// Reads a setting through its text, so numbers and strings are handled alike. Empty or unreadable
// text, infinities, NaN and magnitudes beyond float all give 0: "abc" and "1e39" both become 0, "
// 0.8 " becomes 0.8.
float ContrastAdjustmentVideo::storedFloat(const QVariant &stored)
{
    bool ok = false;
    const double value = stored.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        return 0.0f;
    return float(value);
}

// Converts without undefined behaviour, since casting a float outside the int range has no defined
// result. NaN and both infinities give 0, finite values beyond the range are pinned to its ends,
// and the rest is cut toward zero: 2.9 gives 2 and -4.7 gives -4.
int ContrastAdjustmentVideo::toInt(float value)
{
    if (!std::isfinite(value))
        return 0;
    // INT_MAX is not representable as a float and rounds up to 2147483648, one past the range. The
    // test must therefore be >=, as a value equal to that float would already overflow the cast.
    if (value >= float(INT_MAX))
        return INT_MAX;
    if (value <= float(INT_MIN))
        return INT_MIN;
    return int(value);
}

// Gives the text form kept in the settings. It must read back as the same float, so that storing
// and loading again does not shift a value.
QString ContrastAdjustmentVideo::floatText(float value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Plain decimals, as few as read back the same float; 'g' would give "2e+01" for 20.
    for (int decimals = 0; decimals <= 9; ++decimals) {
        const QString text = QString::number(double(value), 'f', decimals);
        if (text.toFloat() == value)
            return text;
    }
    return QString::number(double(value), 'g', 9);
}

// ---- opening, OK, Cancel, Save -------------------------------------------------------

void ContrastAdjustmentVideo::clearPresetSelection()
{
    presetGroup->setExclusive(false);
    if (QAbstractButton *checked = presetGroup->checkedButton())
        checked->setChecked(false);
    presetGroup->setExclusive(true);
}

// Prepares the controls and the state Cancel returns to, then blocks in exec until OK or Cancel
// ends the dialog. No preset is current at the start, so Save has no target until a user preset is
// pressed.
void ContrastAdjustmentVideo::showAdjustment()
{
    qDebug() << "ContrastAdjustmentVideo::showAdjustment";
    clearPresetSelection();
    currentPreset = noUserPreset;
    savedInPreset = false;
    const bool cameraMode = isCameraMode();
    // Outside camera mode Save and the camera groups are hidden, and the dialog is shrunk to what
    // is left.
    for (QWidget *cameraPart : {static_cast<QWidget *>(form->save), static_cast<QWidget *>(form->groupBox_4),
                                static_cast<QWidget *>(form->groupBox_2), static_cast<QWidget *>(form->gbox_1)})
        cameraPart->setVisible(cameraMode);
    if (cameraMode) {
        // The update has to run before the copy: it fills workingValues with stored values and
        // defaults, and the copy is what cancel applies again.
        updateCameraParameters();
        openingValues = workingValues;
    } else {
        adjustSize();
        // Outside camera mode these two numbers are what cancel puts back, so they are taken from
        // the sliders as they stand now.
        workingValues[QStringLiteral("VideoContrast")] = form->contrast->value();
        workingValues[QStringLiteral("bValue")] = form->bValue->value();
    }
    // The flips are not part of workingValues and need their own record for cancel.
    savedHorizontalFlip = form->horizontal->isChecked();
    savedVerticalFlip = form->vertical->isChecked();
    move(300, 100);
    exec();
}

// Returns true when values went into a user preset. Outside camera mode nothing is stored; the
// contrast and brightness that cancel would restore simply move forward to the present sliders.
bool ContrastAdjustmentVideo::storeInUserPreset()
{
    qDebug() << "ContrastAdjustmentVideo::accept";
    if (!isCameraMode()) {
        workingValues[QStringLiteral("VideoContrast")] = form->contrast->value();
        workingValues[QStringLiteral("bValue")] = form->bValue->value();
        return false;
    }
    const bool stored = currentPreset == userPreset1 || currentPreset == userPreset2;
    if (stored) {
        saveCameraSettings();
        form->label->setText(tr("Settings are saved in the User preset!"));
    } else {
        form->label->setText(tr("Settings can only be saved in User presets!"));
    }
    // The hint hides itself after 1.5 seconds. Starting a running timer restarts it, so a second
    // press shows the text for its full time again.
    form->label->show();
    hintTimer->start(hintMs);
    form->label->repaint();
    return stored;
}

// Replaces the closing behaviour of QDialog::accept. For this reason OK and Cancel both end the
// dialog through reject.
void ContrastAdjustmentVideo::accept()
{
    // Save keeps the window open.
    storeInUserPreset();
}

// The OK button. Camera values go to the store through saveCameraSettings; outside camera mode
// contrast and flips are written to the main store here.
void ContrastAdjustmentVideo::closeSaveDialog()
{
    qDebug() << "ContrastAdjustmentVideo::closeSaveDialog";
    // Cleared before saving, so that saveCameraSettings finds no preset prefix. OK then leaves the
    // user presets as they were, even if one had been loaded and changed.
    currentPreset = noUserPreset;
    if (!isCameraMode()) {
        workingValues[QStringLiteral("VideoContrast")] = form->contrast->value();
        workingValues[QStringLiteral("bValue")] = form->bValue->value();
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->beginGroup(veridanGroup);
        store->setValue(QStringLiteral("adjustmentVideo/contrast"), form->contrast->value());
        store->setValue(QStringLiteral("flipVideo/flipHorizontal"), form->horizontal->isChecked() ? 1 : 0);
        store->setValue(QStringLiteral("flipVideo/flipVertical"), form->vertical->isChecked() ? 1 : 0);
        store->endGroup();
    } else {
        saveCameraSettings();
    }
    reject();
}

// Restores the state recorded by showAdjustment by moving the controls, so the slots carry the old
// values back to the grabber.
void ContrastAdjustmentVideo::cancel()
{
    qDebug() << "ContrastAdjustmentVideo::cancel";
    currentPreset = noUserPreset;
    if (!isCameraMode()) {
        form->contrast->setValue(toInt(workingValues.value(QStringLiteral("VideoContrast"))));
        form->bValue->setValue(toInt(workingValues.value(QStringLiteral("bValue"))));
    } else {
        // Back to the values found on opening, on the device and in the module group.
        workingValues = openingValues;
        updateCameraParameters();
    }
    // A box that really changes fires its flip slot, which also writes the restored state to the
    // store, since flips are stored at the moment they are switched.
    form->vertical->setChecked(savedVerticalFlip);
    form->horizontal->setChecked(savedHorizontalFlip);
    reject();
}

void ContrastAdjustmentVideo::veridanHelpClicked()
{
    qDebug() << "ContrastAdjustmentVideo::veridanHelpClicked";
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    const bool capillaroscopy = store->value(QStringLiteral("ContrastAdjustmenttype")).toInt() == 2;
    const QString helpFile = capillaroscopy ? QStringLiteral("NerolaHelp") : HelpLauncher::generalHelpFile();
    HelpLauncher::showTopic(helpFile, QStringLiteral("ImageAdjustments.htm"));
}

void ContrastAdjustmentVideo::hideLabel()
{
    form->label->hide();
}

// ---- contrast, brightness, flips -------------------------------------------------------

void ContrastAdjustmentVideo::setQuietly(QSlider *slider, int value)
{
    const QSignalBlocker blocker(slider);
    slider->setValue(value);
}

// Contrast runs around a neutral 100 and is shown as half the distance from it: 100 reads 0 %, 120
// reads 10 % and 80 reads -10 %. The value is not recorded in workingValues here, so the saving
// code reads the slider.
void ContrastAdjustmentVideo::updateContrastValue(int value)
{
    const QString text = percentText((value - 100) / 2);
    form->cValue->setText(text);
    panelForm->contrastValue->setText(text);
    if (grabber)
        grabber->updateContrast(value);
    setQuietly(panelForm->contrastSlider, value);
    setQuietly(form->contrast, value);
}

// Decides what happens when a step would leave the range. At 99 on a slider from 0 to 100, a step
// of 2 lands on 100 with clamp and stays at 99 without. For steps of 1 both ways end at the same
// value. A setValue that changes nothing emits nothing, so pressing on at the end of the range
// causes no grabber call.
void ContrastAdjustmentVideo::stepSlider(QSlider *slider, int step, bool clamp)
{
    const int value = slider->value() + step;
    if (clamp)
        slider->setValue(qBound(slider->minimum(), value, slider->maximum()));
    else if (value >= slider->minimum() && value <= slider->maximum())
        slider->setValue(value);
}

// Two slider units are one shown percent, so a press moves contrast by 1 % with the camera library
// and by 2 % otherwise. The back end alone decides this, so a capillaroscopy camera on the camera
// library takes the small step although isCameraMode is false for it.
void ContrastAdjustmentVideo::increaseContrast()
{
    const bool camera = grabber && grabber->backEndInUse() == VideoAdjustmentGrabber::CameraLibrary;
    stepSlider(form->contrast, camera ? 2 : 4, true);
}

void ContrastAdjustmentVideo::decreaseContrast()
{
    const bool camera = grabber && grabber->backEndInUse() == VideoAdjustmentGrabber::CameraLibrary;
    stepSlider(form->contrast, camera ? -2 : -4, true);
}

// Unlike contrast, the slider value is the shown percentage itself. It is not recorded in
// workingValues here; the saving code takes it from the slider.
void ContrastAdjustmentVideo::updateBValue(int value)
{
    form->bText->setText(percentText(value));
    panelForm->brightnessValue->setText(percentText(value));
    if (grabber)
        grabber->updateBValue(value);
    setQuietly(panelForm->brightnessSlider, value);
}

// As the value is the percentage, steps of 1 and 2 match the 1 % and 2 % of the contrast buttons.
void ContrastAdjustmentVideo::increaseBValue()
{
    const bool camera = grabber && grabber->backEndInUse() == VideoAdjustmentGrabber::CameraLibrary;
    stepSlider(form->bValue, camera ? 1 : 2, true);
}

void ContrastAdjustmentVideo::decreaseBValue()
{
    const bool camera = grabber && grabber->backEndInUse() == VideoAdjustmentGrabber::CameraLibrary;
    stepSlider(form->bValue, camera ? -1 : -2, true);
}

// Sets contrast and brightness to a shown 0 % and clears both flips. Camera properties such as
// gamma and exposure stay as they are. Cancel can still undo this, because the opening state is
// kept apart.
void ContrastAdjustmentVideo::resetAdjustments()
{
    form->contrast->setValue(100);
    form->bValue->setValue(0);
    form->horizontal->setChecked(false);
    form->vertical->setChecked(false);
}

// Sends one flip to the grabber and stores it as 1 or 0 under the flipVideo subgroup of modeName
// at once, without waiting for OK.
void ContrastAdjustmentVideo::flip(int state, bool horizontal)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(modeName);
    store->beginGroup(QStringLiteral("flipVideo"));
    const bool on = state == Qt::Checked;
    if (horizontal) {
        qDebug() << "Flip Horizantal";
        if (grabber)
            grabber->setHorizontalFlip(on);
        store->setValue(QStringLiteral("flipHorizontal"), on ? 1 : 0);
    } else {
        qDebug() << "Flip Vertical";
        if (grabber)
            grabber->setVerticalFlip(on);
        store->setValue(QStringLiteral("flipVertical"), on ? 1 : 0);
    }
    // The store is closed before the box is touched, because checking it can enter this method
    // again through stateChanged. That happens when the slot was called directly while the box was
    // still clear. The second pass finds the box checked and goes no further.
    store.reset();
    if (state != Qt::Unchecked)
        (horizontal ? form->horizontal : form->vertical)->setChecked(true);
}

void ContrastAdjustmentVideo::horizontalFlip(int state)
{
    qDebug() << "ContrastAdjustmentVideo::horizontalFlip" << state;
    flip(state, true);
}

void ContrastAdjustmentVideo::verticalFlip(int state)
{
    qDebug() << "ContrastAdjustmentVideo::verticalFlip" << state;
    flip(state, false);
}

// Makes name the current settings group and loads its contrast. A group without one gets 120,
// shown as 10 %, written down at once. The slider then passes the number on if it differs from its
// present value.
void ContrastAdjustmentVideo::setContrast(const QString &name)
{
    qDebug() << "ContrastAdjustmentVideo::setContrast" << name;
    modeName = name;
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(modeName);
    store->beginGroup(QStringLiteral("adjustmentVideo"));
    if (!store->contains(QStringLiteral("contrast")))
        store->setValue(QStringLiteral("contrast"), 120);
    const int contrast = store->value(QStringLiteral("contrast")).toInt();
    store.reset();
    form->contrast->setValue(contrast);
}

// Makes name the current group, fills in missing flip entries and checks the boxes stored as on.
void ContrastAdjustmentVideo::setFlip(const QString &name)
{
    qDebug() << "ContrastAdjustmentVideo::setFlip" << name;
    // Set before the boxes are touched, since checking one runs flip, which stores under modeName.
    modeName = name;
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->beginGroup(modeName);
    store->beginGroup(QStringLiteral("flipVideo"));
    // Capillaroscopy starts with both flips on, which together turn the picture by 180 degrees;
    // other modes start with none.
    const int fallback = modeName == QLatin1String("Capillaroscopy") ? 1 : 0;
    for (const QString &key : {QStringLiteral("flipHorizontal"), QStringLiteral("flipVertical")}) {
        if (!store->contains(key))
            store->setValue(key, fallback);
    }
    const bool horizontal = store->value(QStringLiteral("flipHorizontal")).toInt() != 0;
    const bool vertical = store->value(QStringLiteral("flipVertical")).toInt() != 0;
    store.reset();
    if (horizontal)
        form->horizontal->setChecked(true);
    if (vertical)
        form->vertical->setChecked(true);
}

// Stores the contrast in the fixed Veridan group, whatever modeName is, without waiting for OK.
void ContrastAdjustmentVideo::setContrast(int value)
{
    qDebug() << "ContrastAdjustmentVideo::setContrast" << value;
    form->contrast->setValue(value);
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(QStringLiteral("Veridan/adjustmentVideo/contrast"), value);
}

void ContrastAdjustmentVideo::resetFlip()
{
    qDebug() << "ContrastAdjustmentVideo::resetFlip";
    form->horizontal->setChecked(false);
    form->vertical->setChecked(false);
}

// The switch holds 0 or 1, so 1 minus its value is the other state. The slot is called directly
// and sets both switches itself.
void ContrastAdjustmentVideo::toggleAutoExposure()
{
    qDebug() << "ContrastAdjustmentVideo::toggleAutoExposure";
    autoCameraProperties(1 - panelForm->autoExposure->value());
}

// Lets four outside buttons act as the preset buttons. The order counts: the first drives preset2,
// the second preset1, then user1 and user2. A list of another length is ignored.
void ContrastAdjustmentVideo::addPresetConnections(const QList<QAbstractButton *> &buttons)
{
    qDebug() << "ContrastAdjustmentVideo::addPresetConnections";
    if (buttons.size() != 4)
        return;
    qDebug() << buttons.size();
    // Drops whatever was connected to the button's signals before, including connections made
    // elsewhere. Calling this twice therefore does not apply a preset twice on one press.
    for (QAbstractButton *button : buttons)
        button->disconnect();
    QAbstractButton *const targets[] = {form->preset2, form->preset1, form->user1, form->user2};
    for (int i = 0; i < 4; ++i)
        connect(buttons[i], &QAbstractButton::pressed, targets[i], &QAbstractButton::pressed);
}

// ---- camera properties -------------------------------------------------------------------

void ContrastAdjustmentVideo::autoCameraProperties(int value)
{
    qDebug() << "ContrastAdjustmentVideo::autoCameraProperties" << value;
    // The switches first, so the exposure slot below knows which value it gets.
    setQuietly(panelForm->autoExposure, value);
    setQuietly(form->autoExposure, value);
    if (value == 1) {
        grabber->setAEMode(true);
        form->expSlider->setRange(0, 180);
        form->expLabel->setText(tr("Target"));
        form->expSlider->setValue(grabber->getExposureValue(1));
        panelForm->exposureSlider->setRange(0, 180);
        panelForm->exp_label->setText(tr("Target"));
    } else {
        grabber->setAEMode(false);
        // The range must be set before the value, because setValue clamps to the range in force: a
        // time of 190 would be cut to 180 if the target range were still there.
        form->expSlider->setRange(1, 200);
        form->expLabel->setText(tr("Exposure"));
        form->expSlider->setValue(grabber->getExposureValue(0));
        panelForm->exposureSlider->setRange(1, 200);
        panelForm->exp_label->setText(tr("Expo."));
    }
    // Done last, once both sliders share the new range. It also covers the case where the main
    // slider did not move, so that its slot never ran to update the panel.
    setQuietly(panelForm->exposureSlider, form->expSlider->value());
    workingValues[QStringLiteral("AE")] = value;
}

// The same number means a target or a time depending on the auto switch, so the switch must
// already be in its new state when this runs.
void ContrastAdjustmentVideo::setExposureValue(int value)
{
    if (form->autoExposure->value() == 1)
        grabber->setAETargetValue(value);
    else
        grabber->setTimeValue(value);
    form->expValue->setText(QString::number(value));
    workingValues[QStringLiteral("ExpValue")] = value;
    setQuietly(panelForm->exposureSlider, value);
    setQuietly(form->expSlider, value);
}

void ContrastAdjustmentVideo::setFrameStacking(int value)
{
    grabber->setFrameStacking(value);
    form->stackingValue->setText(QString::number(value));
    workingValues[QStringLiteral("FrameStacking")] = value;
}

void ContrastAdjustmentVideo::setGammaValue(int value)
{
    grabber->setGamma(value);
    form->gammaValue->setText(QString::number(value));
    panelForm->gammaValue->setText(QString::number(value));
    setQuietly(panelForm->gammaSlider, value);
    workingValues[QStringLiteral("Gamma")] = value;
}

void ContrastAdjustmentVideo::setSharpnessValue(int value)
{
    grabber->setSharpnessValue(value);
    form->sharpnessValue->setText(QString::number(value));
    workingValues[QStringLiteral("Sharpness")] = value;
}

// The slider works in whole steps of half a unit: 4 sends 2.0 and -4 sends -2.0. The slider
// number, not the halved one, is recorded, so loading it puts the slider back on the same step.
void ContrastAdjustmentVideo::setBrightnessValue(int value)
{
    grabber->setToneMappingParameters(float(value) * 0.5f);
    form->brightnessValue->setText(QString::number(value));
    workingValues[QStringLiteral("hdrIntensity")] = value;
}

// The intensity controls are usable only with the switch at 1. Their slider keeps its value while
// disabled.
void ContrastAdjustmentVideo::setHDR(int value)
{
    grabber->setHDR(value != 0);
    for (QWidget *control : {static_cast<QWidget *>(form->hdrIntensitySlider),
                             static_cast<QWidget *>(form->incrHDRIntensity),
                             static_cast<QWidget *>(form->decrHDRIntensity),
                             static_cast<QWidget *>(form->brightnessValue), static_cast<QWidget *>(form->R_6)})
        control->setEnabled(value == 1);
    workingValues[QStringLiteral("AutoHDR")] = value;
}

void ContrastAdjustmentVideo::autoGlareReduction(int value)
{
    grabber->setHighlightReduction(value != 0);
    workingValues[QStringLiteral("AutoGlare")] = value;
}

// Also called directly by autoWB and applyValue, not just from a slider, so both sliders are set
// here. The grabber receives the value as passed, before a slider can clamp it.
void ContrastAdjustmentVideo::setWBValue(int value)
{
    grabber->setManualWB(value);
    setQuietly(panelForm->wbSlider, value);
    setQuietly(form->wbSlider, value);
    workingValues[QStringLiteral("WBValue")] = value;
}

// With automatic balance the temperature sliders are disabled. Going manual starts from the
// temperature the grabber reports, and this also records WBValue. Code that wants another
// temperature must set it after this call, as the presets do.
void ContrastAdjustmentVideo::autoWB(int value)
{
    qDebug() << "ContrastAdjustmentVideo::autoWB" << value;
    if (value == 1) {
        grabber->setWBMode(true);
        form->wbSlider->setEnabled(false);
        panelForm->wbSlider->setEnabled(false);
    } else {
        grabber->setWBMode(false);
        form->wbSlider->setEnabled(true);
        panelForm->wbSlider->setEnabled(true);
        setWBValue(grabber->getWBTemperature());
    }
    workingValues[QStringLiteral("AWB")] = value;
    setQuietly(panelForm->autoWB, value);
    setQuietly(form->autoWB, value);
}

void ContrastAdjustmentVideo::increaseGamma() { stepSlider(form->gammaSlider, 1, true); }
void ContrastAdjustmentVideo::decreaseGamma() { stepSlider(form->gammaSlider, -1, true); }
void ContrastAdjustmentVideo::increaseBrightness() { stepSlider(form->hdrIntensitySlider, 1, true); }
void ContrastAdjustmentVideo::decreaseBrightness() { stepSlider(form->hdrIntensitySlider, -1, true); }
void ContrastAdjustmentVideo::increaseFrameStacking() { stepSlider(form->framestackingSlider, 1, false); }
void ContrastAdjustmentVideo::decreaseFrameStacking() { stepSlider(form->framestackingSlider, -1, false); }
void ContrastAdjustmentVideo::decreaseSharpness() { stepSlider(form->sharpnessSlider, -1, false); }
void ContrastAdjustmentVideo::increaseSharpness() { stepSlider(form->sharpnessSlider, 1, false); }
void ContrastAdjustmentVideo::decreaseExposure() { stepSlider(form->expSlider, -1, true); }
void ContrastAdjustmentVideo::increaseExposure() { stepSlider(form->expSlider, 1, true); }
// Temperature moves by 10 per press, where the other camera sliders move by 1.
void ContrastAdjustmentVideo::decreaseWB() { stepSlider(form->wbSlider, -10, true); }
void ContrastAdjustmentVideo::increaseWB() { stepSlider(form->wbSlider, 10, true); }

// On release of the left button, puts the slider where the cursor is instead of one page step
// nearer. On a horizontal slider from 0 to 200 that is 400 pixels wide, x = 100 gives 100 * 200 /
// 400 = 50.
bool ContrastAdjustmentVideo::eventFilter(QObject *watched, QEvent *event)
{
    auto *slider = qobject_cast<QSlider *>(watched);
    if (!slider || event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const int span = slider->maximum() - slider->minimum();
    if (mouse->button() != Qt::LeftButton || span < 2)
        return false;
    int value = 0;
    if (slider->orientation() == Qt::Vertical) {
        // At least 1, so the division holds for a slider without size. Pixels count down from the
        // top while a vertical slider grows upward, so the distance is taken from the bottom edge.
        // The 64-bit product cannot overflow for a large range.
        const int height = qMax(1, slider->height());
        value = int(qint64(height - mouse->pos().y()) * span / height);
    } else {
        const int width = qMax(1, slider->width());
        value = int(qint64(mouse->pos().x()) * span / width);
    }
    value += slider->minimum();
    // An inverted slider has its ends swapped, so the value is mirrored within the range: on 0 to
    // 200, 50 becomes 150.
    if (slider->invertedAppearance())
        value = slider->maximum() + slider->minimum() - value;
    // A release outside the slider gives a number beyond the range, which setValue clamps.
    // Returning false afterwards lets the slider handle the release too and end its own drag.
    slider->setValue(value);
    event->accept();
    return false;
}

// ---- camera settings and presets --------------------------------------------------------

void ContrastAdjustmentVideo::applyValue(const QString &key, float value)
{
    const int whole = toInt(value);
    // Switches test the float, not its whole part: 0.5 counts as on although whole is 0.
    const bool on = value != 0.0f;
    const auto toSlider = [whole](QSlider *slider) { slider->setValue(qBound(slider->minimum(), whole, slider->maximum())); };
    if (key == QLatin1String("AE"))
        toSlider(form->autoExposure);
    else if (key == QLatin1String("FrameStacking")) {
        toSlider(form->framestackingSlider);
        // The slot that writes this label does not run when the slider already holds the value, so
        // the text is set here as well.
        form->stackingValue->setText(QString::number(form->framestackingSlider->value()));
    } else if (key == QLatin1String("ExpValue"))
        toSlider(form->expSlider);
    else if (key == QLatin1String("Sharpness"))
        toSlider(form->sharpnessSlider);
    else if (key == QLatin1String("Gamma"))
        toSlider(form->gammaSlider);
    else if (key == QLatin1String("AutoGlare"))
        toSlider(form->autoglareReduction);
    else if (key == QLatin1String("VideoContrast"))
        toSlider(form->contrast);
    else if (key == QLatin1String("Hue"))
        grabber->setHue(whole);
    else if (key == QLatin1String("AutoGain"))
        grabber->setAutoGain(on);
    else if (key == QLatin1String("Gain"))
        grabber->setGainValue(whole);
    else if (key == QLatin1String("Brightness"))
        grabber->setBrightness(whole);
    else if (key == QLatin1String("Denoise"))
        grabber->setDenoise(whole);
    else if (key == QLatin1String("Saturation"))
        grabber->setSaturation(whole);
    else if (key == QLatin1String("ColorEnhancement"))
        grabber->setColorEnhancement(on);
    else if (key == QLatin1String("AWB"))
        autoWB(whole);
    else if (key == QLatin1String("WBValue"))
        setWBValue(whole);
    else if (key == QLatin1String("AutoHDR"))
        toSlider(form->autoHighDynamicRange);
    else if (key == QLatin1String("HDRContrast"))
        grabber->setHDRContrast(value);
    else if (key == QLatin1String("hdrIntensity"))
        toSlider(form->hdrIntensitySlider);
    else if (key == QLatin1String("AutoMax"))
        grabber->setMaxAutoValue(on);
    else if (key == QLatin1String("AutoRef"))
        grabber->setAutoRefValue(value);
    else if (key == QLatin1String("bValue"))
        toSlider(form->bValue);
}

// Asks the resolver for the value, with one default for industrial cameras and one for others,
// then applies it. The resolver records the value first; a slider's slot may afterwards replace
// that record with the whole, clamped number it received.
void ContrastAdjustmentVideo::put(const Resolver &resolve, const QString &key, float industrial, float other)
{
    applyValue(key, resolve(key, industrial, other));
}

// Brings controls, camera and the mode's stored group into agreement. It serves both opening and
// Cancel, which differ only in what workingValues holds beforehand. The order of the entries
// matters where one switch governs the meaning or use of a later value.
void ContrastAdjustmentVideo::updateCameraParameters()
{
    qDebug() << "ContrastAdjustmentVideo::updateCameraParameters";
    if (!grabber)
        return;
    std::unique_ptr<QSettings> file = cameraSettings();
    file->beginGroup(modeName);
    const bool industrial = grabber->isIndustrialCamera();
    // A held value wins and is written to the file, a stored one comes next, and the default is
    // used and stored when neither exists. For an industrial camera with no Gain anywhere, 7 is
    // applied, held and stored as "7"; a later call finds it held.
    const Resolver mode = [this, &file, industrial](const QString &key, float i, float o) {
        if (workingValues.contains(key)) {
            file->setValue(key, floatText(workingValues.value(key)));
            return workingValues.value(key);
        }
        float value = industrial ? i : o;
        if (file->contains(key))
            value = storedFloat(file->value(key));
        else
            file->setValue(key, floatText(value));
        workingValues[key] = value;
        return value;
    };
    // Applying AE can move the exposure slider, whose slot then records ExpValue. If none was held
    // before, that record is merely the camera's reading and is dropped. Otherwise the resolver
    // would take it as held and write it over the stored value.
    const bool heldExposure = workingValues.contains(QStringLiteral("ExpValue"));
    put(mode, QStringLiteral("AE"), 1, 1);
    if (!heldExposure)
        workingValues.remove(QStringLiteral("ExpValue"));
    put(mode, QStringLiteral("FrameStacking"), 1, 1);
    // Comes after AE, which sets the slider's range: with automatic exposure on, a stored 190 is
    // clamped to 180.
    put(mode, QStringLiteral("ExpValue"), 100, 160);
    put(mode, QStringLiteral("Sharpness"), 10, 0);
    put(mode, QStringLiteral("Gamma"), 100, 95);
    put(mode, QStringLiteral("AutoGlare"), 1, 1);
    put(mode, QStringLiteral("VideoContrast"), 100, 140);
    put(mode, QStringLiteral("Hue"), 0, 0);
    put(mode, QStringLiteral("AutoGain"), 0, 0);
    put(mode, QStringLiteral("Gain"), 7, 4);
    put(mode, QStringLiteral("Brightness"), 0, 5);
    put(mode, QStringLiteral("Denoise"), 15, 20);
    put(mode, QStringLiteral("Saturation"), 64, 64);
    put(mode, QStringLiteral("ColorEnhancement"), 1, 1);
    put(mode, QStringLiteral("AutoHDR"), 1, 1);
    // The two tone mapping values are resolved only while HDR is on. With it off they are neither
    // applied nor given defaults in the file.
    if (workingValues.value(QStringLiteral("AutoHDR")) != 0.0f) {
        put(mode, QStringLiteral("HDRContrast"), 0.2f, 0.8f);
        put(mode, QStringLiteral("hdrIntensity"), 2, -4);
    }
    put(mode, QStringLiteral("AWB"), 1, 1);
    if (form->autoWB->value() == 0) {
        // The camera's own temperature is the default, asked only when needed.
        const bool known = workingValues.contains(QStringLiteral("WBValue")) || file->contains(QStringLiteral("WBValue"));
        const float temperature = known ? 0.0f : float(grabber->getWBTemperature());
        put(mode, QStringLiteral("WBValue"), temperature, temperature);
    }
    put(mode, QStringLiteral("AutoMax"), 1, 1);
    put(mode, QStringLiteral("bValue"), 0, 0);
}

// Writes the recorded values to the mode group and, when a user preset is current, to that preset
// too. With User1 and a modeName of Veridan, Gain goes to both User1/Gain and Veridan/Gain.
void ContrastAdjustmentVideo::saveCameraSettings()
{
    qDebug() << "ContrastAdjustmentVideo::saveCameraSettings";
    std::unique_ptr<QSettings> file = cameraSettings();
    QString prefix;
    if (currentPreset == userPreset1)
        prefix = QStringLiteral("User1/");
    else if (currentPreset == userPreset2)
        prefix = QStringLiteral("User2/");
    // The slots of these two sliders do not record their values, so they are fetched here;
    // otherwise an earlier number would be saved.
    workingValues[QStringLiteral("VideoContrast")] = form->contrast->value();
    workingValues[QStringLiteral("bValue")] = form->bValue->value();
    for (const char *name : savedKeys) {
        const QString key = QString::fromLatin1(name);
        // A value that was never resolved, such as HDRContrast when HDR has been off throughout,
        // is skipped, and an existing entry for it stays untouched.
        if (!workingValues.contains(key))
            continue;
        const QString text = floatText(workingValues.value(key));
        if (!prefix.isEmpty())
            file->setValue(prefix + key, text);
        file->setValue(modeName + QLatin1Char('/') + key, text);
    }
}

// Applies one user preset and makes it the target of Save. Callers check isCameraMode first, since
// the grabber is used without a null test. The mode group is not written here; that waits for Save
// or OK.
void ContrastAdjustmentVideo::loadUserPreset(const QString &group, int preset)
{
    std::unique_ptr<QSettings> file = cameraSettings();
    file->beginGroup(group);
    const bool industrial = grabber->isIndustrialCamera();
    // The preset's own entry wins over what is held, the reverse of updateCameraParameters,
    // because pressing a preset is meant to replace the present values. A missing entry is filled
    // with the default and stored at once: Gain in an empty User1 becomes 5 for an industrial
    // camera and 4 for others.
    const Resolver stored = [this, &file, industrial](const QString &key, float i, float o) {
        const float value = file->contains(key) ? storedFloat(file->value(key)) : (industrial ? i : o);
        workingValues[key] = value;
        file->setValue(key, floatText(value));
        return value;
    };
    const auto on = [this](const char *key) { return workingValues.value(QString::fromLatin1(key)) != 0.0f; };
    if (preset == userPreset1) {
        put(stored, QStringLiteral("AE"), 1, 1);
        put(stored, QStringLiteral("FrameStacking"), 2, 1);
        put(stored, QStringLiteral("ExpValue"), 20, 152);
        put(stored, QStringLiteral("Sharpness"), 5, 0);
        put(stored, QStringLiteral("Gamma"), 100, 60);
        put(stored, QStringLiteral("AutoGlare"), 1, 1);
        put(stored, QStringLiteral("VideoContrast"), 120, 110);
        put(stored, QStringLiteral("Hue"), 0, 0);
        put(stored, QStringLiteral("AutoGain"), 0, 0);
        put(stored, QStringLiteral("Gain"), 5, 4);
        put(stored, QStringLiteral("Brightness"), 0, 0);
        put(stored, QStringLiteral("Denoise"), 20, 20);
        put(stored, QStringLiteral("Saturation"), 64, 64);
        put(stored, QStringLiteral("AWB"), 0, 1);
        if (form->autoWB->value() == 0) {
            const bool known = file->contains(QStringLiteral("WBValue"));
            // This argument counts only if the group has no WBValue and the camera is not
            // industrial. Otherwise 5600 is passed as a filler and the grabber is not asked.
            const float temperature = known || industrial ? 5600.0f : float(grabber->getWBTemperature());
            put(stored, QStringLiteral("WBValue"), 5600, temperature);
        }
        put(stored, QStringLiteral("ColorEnhancement"), 1, 1);
        put(stored, QStringLiteral("AutoHDR"), 1, 1);
        if (on("AutoHDR")) {
            put(stored, QStringLiteral("HDRContrast"), 0.5f, 0.7f);
            put(stored, QStringLiteral("hdrIntensity"), 4, -4);
        }
        put(stored, QStringLiteral("AutoMax"), 1, 1);
        put(stored, QStringLiteral("bValue"), 0, 0);
    } else {
        put(stored, QStringLiteral("AE"), 1, 1);
        put(stored, QStringLiteral("FrameStacking"), 1, 1);
        put(stored, QStringLiteral("ExpValue"), 180, 180);
        put(stored, QStringLiteral("Sharpness"), 10, 0);
        put(stored, QStringLiteral("Gamma"), 80, 95);
        put(stored, QStringLiteral("AutoGlare"), 1, 1);
        put(stored, QStringLiteral("VideoContrast"), 100, 100);
        put(stored, QStringLiteral("Hue"), 0, 0);
        put(stored, QStringLiteral("AutoGain"), 0, 0);
        put(stored, QStringLiteral("Gain"), 7, 4);
        put(stored, QStringLiteral("Brightness"), 0, 0);
        put(stored, QStringLiteral("Denoise"), 15, 20);
        put(stored, QStringLiteral("Saturation"), 64, 64);
        put(stored, QStringLiteral("ColorEnhancement"), 1, 1);
        put(stored, QStringLiteral("AWB"), 1, 1);
        if (form->autoWB->value() == 0)
            setWBValue(grabber->getWBTemperature());
        put(stored, QStringLiteral("AutoHDR"), 0, 1);
        if (on("AutoHDR")) {
            put(stored, QStringLiteral("HDRContrast"), 1, 0.7f);
            put(stored, QStringLiteral("hdrIntensity"), 2, 0);
        }
        put(stored, QStringLiteral("AutoMax"), 1, 1);
        // The reference value is applied only with AutoMax off, so AutoMax has to be resolved
        // first.
        if (!on("AutoMax"))
            put(stored, QStringLiteral("AutoRef"), 0.5f, 1);
        put(stored, QStringLiteral("bValue"), 0, 0);
    }
    // Set once the values are in place; from here on Save writes to this preset.
    currentPreset = preset;
    grabber->emitCheckPlay();
}

void ContrastAdjustmentVideo::user1Preset()
{
    qDebug() << "ContrastAdjustmentVideo::user1Preset";
    if (isCameraMode())
        loadUserPreset(QStringLiteral("User1"), userPreset1);
}

void ContrastAdjustmentVideo::user2Preset()
{
    qDebug() << "ContrastAdjustmentVideo::user2Preset";
    if (isCameraMode())
        loadUserPreset(QStringLiteral("User2"), userPreset2);
}

// Applies one of two built-in sets, setB choosing the one behind preset2. Values are held in
// workingValues but not stored, so they reach the settings file only through OK. Needs a grabber,
// which the callers ensure through isCameraMode.
void ContrastAdjustmentVideo::applyFactorySet(bool setB)
{
    const bool industrial = grabber->isIndustrialCamera();
    // Neither held nor stored values are consulted, so pressing the button gives the same set each
    // time for a given kind of camera.
    const Resolver fixed = [this, industrial](const QString &key, float i, float o) {
        const float value = industrial ? i : o;
        workingValues[key] = value;
        return value;
    };
    const auto on = [this](const char *key) { return workingValues.value(QString::fromLatin1(key)) != 0.0f; };
    put(fixed, QStringLiteral("AE"), 1, 1);
    if (!setB) {
        put(fixed, QStringLiteral("FrameStacking"), 1, 1);
        put(fixed, QStringLiteral("ExpValue"), 70, 160);
        put(fixed, QStringLiteral("Sharpness"), 10, 0);
        put(fixed, QStringLiteral("Gamma"), 80, 95);
        put(fixed, QStringLiteral("AutoGlare"), 1, 1);
        put(fixed, QStringLiteral("VideoContrast"), 120, 140);
        put(fixed, QStringLiteral("Hue"), 0, 0);
        put(fixed, QStringLiteral("AutoGain"), 0, 0);
        put(fixed, QStringLiteral("Gain"), 11, 4);
        put(fixed, QStringLiteral("Brightness"), 0, 5);
        put(fixed, QStringLiteral("Denoise"), 20, 20);
        put(fixed, QStringLiteral("Saturation"), 64, 64);
        put(fixed, QStringLiteral("ColorEnhancement"), 1, 1);
        put(fixed, QStringLiteral("AWB"), 0, 1);
        // Switching to manual has just set the sliders to the temperature the grabber reports;
        // 4300 replaces it. Other cameras get automatic balance in this set and need no
        // temperature.
        if (industrial)
            put(fixed, QStringLiteral("WBValue"), 4300, 4300);
        put(fixed, QStringLiteral("AutoHDR"), 1, 1);
        if (on("AutoHDR")) {
            put(fixed, QStringLiteral("HDRContrast"), 0, 0.8f);
            put(fixed, QStringLiteral("hdrIntensity"), -4, -4);
        }
    } else {
        put(fixed, QStringLiteral("FrameStacking"), 2, 1);
        put(fixed, QStringLiteral("ExpValue"), 30, 140);
        put(fixed, QStringLiteral("Sharpness"), 12, 0);
        put(fixed, QStringLiteral("Gamma"), 120, 120);
        put(fixed, QStringLiteral("AutoGlare"), 1, 1);
        put(fixed, QStringLiteral("VideoContrast"), 120, 160);
        put(fixed, QStringLiteral("Hue"), 0, 0);
        put(fixed, QStringLiteral("AutoGain"), 0, 0);
        put(fixed, QStringLiteral("Gain"), 5, 4);
        put(fixed, QStringLiteral("Brightness"), 0, 0);
        put(fixed, QStringLiteral("Denoise"), 5, 20);
        put(fixed, QStringLiteral("Saturation"), 64, 80);
        put(fixed, QStringLiteral("AWB"), 1, 1);
        put(fixed, QStringLiteral("ColorEnhancement"), 1, 1);
        put(fixed, QStringLiteral("AutoHDR"), 1, 0);
        if (on("AutoHDR")) {
            put(fixed, QStringLiteral("HDRContrast"), 0.5f, 0.8f);
            put(fixed, QStringLiteral("hdrIntensity"), 4, -4);
        } else {
            // The HDR slot disables this slider only when the switch moves, so it is done here too
            // in case HDR was already off.
            form->hdrIntensitySlider->setEnabled(false);
        }
    }
    put(fixed, QStringLiteral("AutoMax"), 1, 1);
    put(fixed, QStringLiteral("bValue"), 0, 0);
    // A built-in set is no target for Save, so a user preset loaded earlier cannot be overwritten
    // with these values.
    currentPreset = noUserPreset;
    grabber->emitCheckPlay();
}

void ContrastAdjustmentVideo::resetPreset1()
{
    qDebug() << "ContrastAdjustmentVideo::resetPreset1";
    if (isCameraMode())
        applyFactorySet(false);
}

void ContrastAdjustmentVideo::resetPreset2()
{
    qDebug() << "ContrastAdjustmentVideo::resetPreset2";
    if (isCameraMode())
        applyFactorySet(true);
}
