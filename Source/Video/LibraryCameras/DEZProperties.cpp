/*
 * Moves values both ways between the camera and the property window. The change slots write a
 * moved control straight to the camera, while updateForm reads the camera into the controls and
 * stores the values that closeForm later writes back. The updating flag separates the two
 * directions: while it is set, the change slots return at once, so the form's own slider moves are
 * not sent to the camera. Library calls run inside guarded, which ends a failed operation without
 * closing the window. One-push white balance and the defaults finish in a single-shot timer and
 * keep updating set during the wait.
 */
#include "Video/LibraryCameras/DEZProperties.h"

#include "Platform/CameraLibrary/CameraLibrary.h"
#include "Platform/CameraLibrary/VcdIds.h"

#include "ui_capillaroscopecameraproperties.h"

#include <QCloseEvent>
#include <QDebug>
#include <QTimer>

using namespace CameraLib;

namespace {

// Milliseconds between the one-push white balance and reading the gains back.
constexpr int oneShotWaitMs = 500;
// Milliseconds between switching automatic exposure on and writing the default target.
constexpr int targetWaitMs = 250;

// Gains are whole steps of 1/64: 64 reads "1.00" and 83 reads "1.30" (83 / 64 = 1.296875).
QString gainText(long value)
{
    return QString::number(double(value) / 64.0, 'f', 2);
}

QString millisecondsText(int value)
{
    return QString::number(value) + QStringLiteral(" ms");
}

// Clears a flag on every way out of a scope, an exception included.
class ResetOnExit
{
public:
    // Keeps a reference, so the flag must outlive this object. It does not set the flag; the
    // caller does that first.
    explicit ResetOnExit(bool &flag) : flag(flag) {}
    ~ResetOnExit() { flag = false; }
    // A copy would clear the flag a second time, at the end of its own scope.
    ResetOnExit(const ResetOnExit &) = delete;
    ResetOnExit &operator=(const ResetOnExit &) = delete;

private:
    bool &flag;
};

} // namespace

DEZProperties::DEZProperties(const VcdPropertyAccess &propertyAccess,
                             std::shared_ptr<VCDPropertyItems> propertyItems, QWidget *parent)
    : QWidget(parent), propertyAccess(propertyAccess), propertyItems(std::move(propertyItems)),
      form(std::make_unique<Ui::capillaroscopecameraproperties>())
{
    qDebug() << "DEZProperties::DEZProperties";
    setWindowModality(Qt::WindowModal);
    // A window of its own over its parent, kept on top.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    form->setupUi(this);
    // A library failure in here leaves the remaining property pointers null. The rest of the form
    // tests them before use, so the window still opens.
    guarded("construction", [this] {
        findElements();
        // The constructor parameter of the same name has been moved from, so the member has to be
        // reached through this.
        exposureAbsolute = this->propertyItems ? this->propertyItems->findInterfacePtr<VCDAbsoluteValueProperty>(
                                                     Vcd::itemExposure, Vcd::elementValue, Vcd::interfaceAbsoluteValue)
                                               : nullptr;
        if (exposureAbsolute)
            qDebug() << "Exposure Absolute Val" << QString::number(exposureAbsolute->getValue(), 'g', 2);
        qDebug() << "Init Done";
        updating = false;
        // Automatic exposure is always paired with manual gain here, as in changeAutoExposure and
        // doDefault.
        if (this->propertyAccess.getAuto(Vcd::itemExposure))
            this->propertyAccess.setAuto(Vcd::itemGain, false);
    });
    updateForm();
    // Connected only after the first reading, so filling the controls cannot call a change slot.
    connectControls();
    for (QWidget *hidden : {static_cast<QWidget *>(form->autoExposure), static_cast<QWidget *>(form->WBGroup),
                            static_cast<QWidget *>(form->timeL), static_cast<QWidget *>(form->timeS),
                            static_cast<QWidget *>(form->timeVL), static_cast<QWidget *>(form->gainVL),
                            static_cast<QWidget *>(form->gainL), static_cast<QWidget *>(form->gainS)})
        hidden->hide();
    // Has to follow the hiding, so that the window shrinks to the controls that are left.
    adjustSize();
}

// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// only declares that class.
DEZProperties::~DEZProperties() = default;

// Looks up the two properties that are found by element name instead of by identifier. If the
// item, the name or the range interface is missing, the pointer stays null and the form skips that
// property.
void DEZProperties::findElements()
{
    if (!propertyItems)
        return;
    exposureItem = propertyItems->findItem(Vcd::itemExposure);
    whiteBalanceItem = propertyItems->findItem(Vcd::itemWhiteBalance);
    if (exposureItem) {
        qDebug() << "Sucess!";
        for (const std::shared_ptr<VCDPropertyElement> &element : exposureItem->getElements()) {
            if (element->getName() == "Auto Reference") {
                autoReferenceRange = element->findInterfacePtr<VCDRangeProperty>(Vcd::interfaceRange);
                qDebug() << "Found Auto Reference";
            }
            qDebug() << QString::fromStdString(element->getName());
        }
    }
    if (whiteBalanceItem) {
        qDebug() << "Sucess!";
        for (const std::shared_ptr<VCDPropertyElement> &element : whiteBalanceItem->getElements()) {
            if (element->getName() == "White Balance Green") {
                greenGainRange = element->findInterfacePtr<VCDRangeProperty>(Vcd::interfaceRange);
                qDebug() << "Found WB Green";
            }
            qDebug() << QString::fromStdString(element->getName());
        }
    }
}

void DEZProperties::connectControls()
{
    // Direct delivery runs a change slot inside the setValue or setChecked that caused it, while
    // updating still marks the move as the form's own. A queued slot would run after the flag was
    // cleared and write to the camera.
    connect(form->autoExposure, &QCheckBox::stateChanged, this, &DEZProperties::changeAutoExposure,
            Qt::DirectConnection);
    connect(form->AETargetS, &QSlider::valueChanged, this, &DEZProperties::changeAETarget, Qt::DirectConnection);
    connect(form->gainS, &QSlider::valueChanged, this, &DEZProperties::changeAnalogGain, Qt::DirectConnection);
    connect(form->timeS, &QSlider::valueChanged, this, &DEZProperties::changeTime, Qt::DirectConnection);
    connect(form->autoWB, &QCheckBox::stateChanged, this, &DEZProperties::doWBAuto, Qt::DirectConnection);
    connect(form->oneWb, &QPushButton::clicked, this, &DEZProperties::doWB);
    connect(form->rGainS, &QSlider::valueChanged, this, &DEZProperties::changeRGain, Qt::DirectConnection);
    connect(form->gGainS, &QSlider::valueChanged, this, &DEZProperties::changeGGain, Qt::DirectConnection);
    connect(form->bGainS, &QSlider::valueChanged, this, &DEZProperties::changeBGain, Qt::DirectConnection);
    connect(form->defaultButton, &QPushButton::clicked, this, &DEZProperties::doDefault);
    connect(form->ok, &QPushButton::clicked, this, &DEZProperties::ok);
    connect(form->exit, &QPushButton::clicked, this, &DEZProperties::closeForm, Qt::DirectConnection);
}

// Calls can nest: a control moved inside one guarded body may run a change slot with its own
// guarded call. A failure there is caught by the inner call and the outer body goes on. Only
// CameraLib::Error is caught; other exceptions pass through. Nothing is returned, so a caller that
// needs the outcome sets a flag as the last step of its body.
void DEZProperties::guarded(const char *operation, const std::function<void()> &body)
{
    try {
        body();
    } catch (const CameraLib::Error &error) {
        // The form has no message for it; the trace tells a developer what went wrong.
        qDebug() << "DEZProperties:" << operation << "failed:" << error.what();
        // Needed where no ResetOnExit is active; a flag left set would make the change slots
        // ignore the user.
        updating = false;
    }
}

// Time and gain are enabled together for manual exposure; the target is enabled for automatic
// exposure instead.
void DEZProperties::enableTime(bool on)
{
    form->timeL->setEnabled(on);
    form->timeS->setEnabled(on);
    form->timeVL->setEnabled(on);
}

void DEZProperties::enableGain(bool on)
{
    form->gainS->setEnabled(on);
    form->gainL->setEnabled(on);
    form->gainVL->setEnabled(on);
}

void DEZProperties::enableTarget(bool on)
{
    form->AETargetS->setEnabled(on);
    form->AETargetL->setEnabled(on);
    form->AETargerVL->setEnabled(on);
}

// Includes the one-push button, which is offered only while automatic white balance is off.
void DEZProperties::enableWhiteBalanceGains(bool on)
{
    for (QWidget *control : {static_cast<QWidget *>(form->oneWb), static_cast<QWidget *>(form->bGainS),
                             static_cast<QWidget *>(form->bGainVL), static_cast<QWidget *>(form->rGainS),
                             static_cast<QWidget *>(form->rGainVL), static_cast<QWidget *>(form->gGainS),
                             static_cast<QWidget *>(form->gGainVL)})
        control->setEnabled(on);
}

void DEZProperties::showGain(QSlider *slider, QLabel *label, long value)
{
    // The label comes first because setValue can run the gain's change slot when updating is
    // clear, and that slot then writes the label from the slider's position, which is held within
    // the slider's range.
    label->setText(gainText(value));
    slider->setValue(int(value));
}

void DEZProperties::showExposureTime()
{
    if (!exposureAbsolute)
        return;
    // The property is in seconds and the slider in whole milliseconds; the cast drops the
    // fraction, so 0.0125 s shows as 12 ms.
    const int milliseconds = int(exposureAbsolute->getValue() * 1000);
    form->timeS->setValue(milliseconds);
    form->timeVL->setText(millisecondsText(milliseconds));
}

void DEZProperties::updateForm()
{
    qDebug() << "DEZProperties::updateForm";
    // Set before any control is touched, since the slots are already connected on every call but
    // the constructor's.
    updating = true;
    ResetOnExit clearUpdating(updating);
    form->timeS->setTracking(false);
    form->AETargetS->setTracking(false);
    // A failed read ends early but still returns here, so tracking is switched back on below.
    guarded("updateForm", [this] { readForm(); });
    form->timeS->setTracking(true);
    form->AETargetS->setTracking(true);
}

// Fills the controls and takes the saved values in the same pass, so each run renews what
// closeForm restores. The steps run in order, and a failing call leaves the later controls and
// saved values as they were. Called with updating set.
void DEZProperties::readForm()
{
    qDebug() << "GET AE Target";
    if (autoReferenceRange) {
        const long target = autoReferenceRange->getValue();
        form->AETargetS->setValue(int(target));
        form->AETargerVL->setText(QString::number(target));
        savedTarget = int(target);
    }

    qDebug() << "GET AE State";
    const bool autoExposure = propertyAccess.getAuto(Vcd::itemExposure);
    // This runs changeAutoExposure, which returns at once while updating is set, so the dependent
    // rows have to be enabled or disabled here.
    form->autoExposure->setChecked(autoExposure);
    enableTime(!autoExposure);
    enableGain(!autoExposure);
    enableTarget(autoExposure);
    savedAutoExposure = autoExposure;

    qDebug() << "GET Gain";
    const long gain = propertyAccess.getValue(Vcd::itemGain);
    form->gainS->setValue(int(gain));
    form->gainVL->setText(QString::number(gain));
    savedGain = int(gain);

    qDebug() << "GET Exp Time";
    if (exposureAbsolute) {
        const double seconds = exposureAbsolute->getValue();
        const int milliseconds = int(seconds * 1000);
        form->timeS->setValue(milliseconds);
        form->timeVL->setText(millisecondsText(milliseconds));
        // Saved as the exact seconds, not the shown milliseconds, so Cancel can restore 0.0125 s
        // although the slider shows 12.
        savedExposureSeconds = seconds;
    }

    qDebug() << "GET White Balance";
    form->oneWb->setEnabled(propertyAccess.isOnePushAvailable(Vcd::itemWhiteBalance));
    refreshGains();
    if (propertyAccess.isAvailable(Vcd::elementWhiteBalanceBlue)) {
        // refreshGains has just filled the sliders, so these positions are the camera's gains,
        // held within each slider's range.
        savedBlueGain = form->bGainS->value();
        if (greenGainRange)
            savedGreenGain = form->gGainS->value();
    }
    if (propertyAccess.isAvailable(Vcd::elementWhiteBalanceRed))
        savedRedGain = form->rGainS->value();

    const bool autoWhiteBalance = propertyAccess.getAuto(Vcd::itemWhiteBalance);
    savedAutoWhiteBalance = autoWhiteBalance;
    form->autoWB->setChecked(autoWhiteBalance);
    // Comes after refreshGains, which enables rows by availability alone; with automatic white
    // balance on, the gain controls must end up disabled.
    enableWhiteBalanceGains(!autoWhiteBalance);
}

// The B, G and R rows as the camera has them; B without its element leaves G unread.
void DEZProperties::refreshGains()
{
    // Both callers set updating first, so the slider moves below are not written back to the
    // camera.
    const bool blue = propertyAccess.isAvailable(Vcd::elementWhiteBalanceBlue);
    form->bGainL->setEnabled(blue);
    form->bGainS->setEnabled(blue);
    form->bGainVL->setEnabled(blue);
    if (blue) {
        const long value = propertyAccess.getValue(Vcd::elementWhiteBalanceBlue);
        qDebug() << "GET White Balance Blue";
        showGain(form->bGainS, form->bGainVL, value);
        qDebug() << "GET White Balance Green";
        if (greenGainRange)
            showGain(form->gGainS, form->gGainVL, greenGainRange->getValue());
    }
    qDebug() << "GET White Balance Red";
    const bool red = propertyAccess.isAvailable(Vcd::elementWhiteBalanceRed);
    form->rGainL->setEnabled(red);
    form->rGainS->setEnabled(red);
    form->rGainVL->setEnabled(red);
    if (red)
        showGain(form->rGainS, form->rGainVL, propertyAccess.getValue(Vcd::elementWhiteBalanceRed));
}

void DEZProperties::changeAETarget(int)
{
    if (updating)
        return;
    guarded("changeAETarget", [this] {
        // The slot reads the slider instead of its argument, so it sends the position the slider
        // has now.
        const int value = form->AETargetS->value();
        if (autoReferenceRange)
            autoReferenceRange->setValue(value);
        form->AETargerVL->setText(QString::number(value));
    });
}

void DEZProperties::changeAnalogGain(int)
{
    if (updating)
        return;
    guarded("changeAnalogGain", [this] {
        qDebug() << "value Changed";
        const int value = form->gainS->value();
        propertyAccess.setValue(Vcd::itemGain, value);
        form->gainVL->setText(QString::number(value));
    });
}

void DEZProperties::changeTime(int)
{
    if (updating)
        return;
    guarded("changeTime", [this] {
        qDebug() << "Time value Changed";
        const int value = form->timeS->value();
        if (exposureAbsolute)
            exposureAbsolute->setValue(value / 1000.0);
        form->timeVL->setText(millisecondsText(value));
    });
}

void DEZProperties::changeRGain(int)
{
    if (updating)
        return;
    guarded("changeRGain", [this] {
        const int value = form->rGainS->value();
        propertyAccess.setValue(Vcd::elementWhiteBalanceRed, value);
        form->rGainVL->setText(gainText(value));
    });
}

void DEZProperties::changeBGain(int)
{
    if (updating)
        return;
    guarded("changeBGain", [this] {
        const int value = form->bGainS->value();
        propertyAccess.setValue(Vcd::elementWhiteBalanceBlue, value);
        form->bGainVL->setText(gainText(value));
    });
}

void DEZProperties::changeGGain(int)
{
    if (updating)
        return;
    guarded("changeGGain", [this] {
        const int value = form->gGainS->value();
        if (greenGainRange)
            greenGainRange->setValue(value);
        form->gGainVL->setText(gainText(value));
    });
}

void DEZProperties::changeAutoExposure(int state)
{
    if (updating)
        return;
    guarded("changeAutoExposure", [this, state] {
        qDebug() << "Auto Exposure Changed";
        // A partly checked state would count as off.
        if (state == Qt::Checked) {
            propertyAccess.setAuto(Vcd::itemExposure, true);
            propertyAccess.setAuto(Vcd::itemGain, false);
            enableTime(false);
            enableTarget(true);
            enableGain(false);
        } else {
            propertyAccess.setAuto(Vcd::itemExposure, false);
            enableTime(true);
            enableGain(true);
            enableTarget(false);
            qDebug() << "GET Gain";
            const long gain = propertyAccess.getValue(Vcd::itemGain);
            // With updating clear, a slider that moves here runs changeAnalogGain and sends the
            // gain just read back to the camera.
            form->gainS->setValue(int(gain));
            form->gainVL->setText(QString::number(gain));
            propertyAccess.setAuto(Vcd::itemGain, false);
        }
        // A changed time slider writes the shown whole milliseconds back through changeTime.
        showExposureTime();
    });
}

void DEZProperties::save()
{
}

void DEZProperties::ok()
{
    // Nothing is left to write, because each change went to the camera when it was made.
    close();
}

void DEZProperties::closeForm()
{
    updating = true;
    {
        ResetOnExit clearUpdating(updating);
        guarded("closeForm", [this] {
            // With automatic exposure the target is restored and the old time is not, since the
            // camera sets the time itself. Gain is written in both cases.
            if (savedAutoExposure) {
                if (autoReferenceRange)
                    autoReferenceRange->setValue(savedTarget);
                propertyAccess.setAuto(Vcd::itemExposure, true);
            } else if (exposureAbsolute) {
                exposureAbsolute->setValue(savedExposureSeconds);
            }
            propertyAccess.setValue(Vcd::itemGain, savedGain);
            // The saved gains matter only for manual white balance.
            if (savedAutoWhiteBalance) {
                propertyAccess.setAuto(Vcd::itemWhiteBalance, true);
            } else {
                propertyAccess.setValue(Vcd::elementWhiteBalanceBlue, savedBlueGain);
                propertyAccess.setValue(Vcd::elementWhiteBalanceRed, savedRedGain);
                // Green is remembered only beside blue; an unread gain would zero it.
                if (greenGainRange && propertyAccess.isAvailable(Vcd::elementWhiteBalanceBlue))
                    greenGainRange->setValue(savedGreenGain);
            }
        });
    }
    // Outside the guarded body, so the window closes even when restoring failed.
    close();
}

void DEZProperties::doWB()
{
    if (updating)
        return;
    // Stays false when push fails, so no wait begins and updating is not left set.
    bool pushed = false;
    guarded("doWB", [this, &pushed] {
        propertyAccess.push(Vcd::itemWhiteBalance);
        pushed = true;
    });
    if (!pushed)
        return;
    // The camera needs a moment to settle; the window stays responsive meanwhile and ignores
    // its own slider moves until the gains are read.
    updating = true;
    // With this as the context object, Qt drops the call if the window is destroyed during the
    // wait.
    QTimer::singleShot(oneShotWaitMs, this, [this] {
        ResetOnExit clearUpdating(updating);
        guarded("doWB", [this] { refreshGains(); });
    });
}

void DEZProperties::doWBAuto(int state)
{
    if (updating)
        return;
    guarded("doWBAuto", [this, state] {
        if (state == Qt::Checked) {
            propertyAccess.setAuto(Vcd::itemWhiteBalance, true);
            enableWhiteBalanceGains(false);
            return;
        }
        // Automatic mode goes off before the fixed gains are written, so that it cannot adjust
        // them again.
        propertyAccess.setAuto(Vcd::itemWhiteBalance, false);
        enableWhiteBalanceGains(true);
        // In steps of 1/64: blue starts at 1.30, red and green at 1.00.
        constexpr long blue = 83;
        constexpr long neutral = 64;
        propertyAccess.setValue(Vcd::elementWhiteBalanceBlue, blue);
        propertyAccess.setValue(Vcd::elementWhiteBalanceRed, neutral);
        if (greenGainRange)
            greenGainRange->setValue(neutral);
        showGain(form->bGainS, form->bGainVL, blue);
        showGain(form->rGainS, form->rGainVL, neutral);
        showGain(form->gGainS, form->gGainVL, neutral);
    });
}

void DEZProperties::doDefault()
{
    qDebug() << "DEZProperties::doDefault";
    bool waitForTarget = false;
    guarded("doDefault", [this, &waitForTarget] {
        propertyAccess.setAuto(Vcd::itemWhiteBalance, true);
        // If the box was clear, this runs doWBAuto, which switches automatic mode on again;
        // repeating it changes nothing.
        form->autoWB->setChecked(true);
        enableWhiteBalanceGains(false);
        if (defaultAutoExposure) {
            propertyAccess.setAuto(Vcd::itemExposure, true);
            propertyAccess.setAuto(Vcd::itemGain, false);
            form->autoExposure->setChecked(true);
            enableTime(false);
            // Reached only after both exposure calls succeeded. After a failure the flag stays
            // false and the form is read again at once, without a wait.
            waitForTarget = true;
            return;
        }
        propertyAccess.setAuto(Vcd::itemExposure, false);
        propertyAccess.setAuto(Vcd::itemGain, false);
        form->autoExposure->setChecked(false);
        enableTime(true);
        qDebug() << "value Changed";
        propertyAccess.setValue(Vcd::itemGain, defaultGain);
        form->gainVL->setText(QString::number(defaultGain));
        form->gainS->setValue(defaultGain);
        qDebug() << "Time value Changed";
        if (exposureAbsolute)
            exposureAbsolute->setValue(defaultTimeMs / 1000.0);
        form->timeVL->setText(millisecondsText(defaultTimeMs));
        form->timeS->setValue(defaultTimeMs);
    });
    if (!waitForTarget) {
        updateForm();
        return;
    }
    // Automatic exposure takes the target only once it runs; the window keeps answering
    // meanwhile and ignores slider moves until the form is read again.
    updating = true;
    QTimer::singleShot(targetWaitMs, this, [this] {
        {
            // The inner scope clears the flag before updateForm sets it for its own reading.
            ResetOnExit clearUpdating(updating);
            guarded("doDefault", [this] {
                if (autoReferenceRange)
                    autoReferenceRange->setValue(defaultTarget);
                // updating is still set, so this move does not send the target a second time
                // through changeAETarget.
                form->AETargetS->setValue(defaultTarget);
                form->AETargerVL->setText(QString::number(defaultTarget));
            });
        }
        // Reads back what the camera accepted and also stores it, so a later Cancel returns to
        // these values.
        updateForm();
    });
}

void DEZProperties::closeEvent(QCloseEvent *event)
{
    // OK, Cancel and the window's own close button all come through here, so listeners need only
    // this signal. It is sent while the window still exists.
    emit destroySignal();
    QWidget::closeEvent(event);
}
