/*
 * Runs the image adjustment dialog of a picture view: brightness and contrast sliders, two flips,
 * and a black-and-white or enhanced-contrast (CLAHE) mode. Changes take effect at once: the
 * sliders reach the view through changeAll, the flips and modes through their own slots. The two
 * modes exclude each other, and currentMode holds the one in force, while the button group holds
 * only what the boxes show. Because edits are live, showAdjustment notes the settings before it
 * opens the dialog and puts them back if the user does not accept. Code that sets a check box
 * itself must also call the matching slot, since only user actions trigger those.
 */
#include "View/ContrastAdjustment.h"

#include "ui_imageContrastForm.h"

#include "App/HelpLauncher.h"
#include "App/Logger.h"
#include "View/VeridanViewHandler.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QMouseEvent>
#include <QSlider>

namespace {

// In slider units, not label percent: updateValueLabels shows a brightness step of 2 as 4 % and a
// contrast step of 4 as 2 %. The neutral contrast of 100 reads 0 %.
const int brightnessStep = 2;
const int contrastStep = 4;
const int neutralBrightness = 0;
const int neutralContrast = 100;

// The caller passes its own __LINE__, so that the log points at the traced method and not at this
// helper.
void trace(const QString &message, int line)
{
    Logger::getInstance().Log(message, "ContrastAdjustment", line);
}

// The slider value under a click, as the slider's geometry places it.
int valueAt(const QSlider *slider, const QPoint &pos)
{
    // Multiplying by span before dividing keeps the precision of the integer arithmetic. On a
    // horizontal slider from 0 to 100 that is 200 pixels wide, a click at x = 50 gives 50 * 100 /
    // 200 = 25. On a vertical one y is subtracted from the height, because y grows downward while
    // values grow upward. qMax avoids a division by zero.
    const int span = slider->maximum() - slider->minimum();
    int value = slider->orientation() == Qt::Horizontal
                    ? slider->minimum() + pos.x() * span / qMax(1, slider->width())
                    : slider->minimum() + (slider->height() - pos.y()) * span / qMax(1, slider->height());
    // Mirrors the value within the range: 25 of 0 to 100 becomes 75.
    if (slider->invertedAppearance())
        value = slider->maximum() + slider->minimum() - value;
    // May lie outside the range when the button is released beyond the slider's edge;
    // QSlider::setValue bounds it.
    return value;
}

} // namespace

// ownerView must not be null: the slots call it without a check.
ContrastAdjustment::ContrastAdjustment(VeridanViewHandler *ownerView, QWidget *parent)
    : QDialog(parent), view(ownerView), form(new Ui::imageContrastForm)
{
    form->setupUi(this);
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    setWindowTitle(tr("Image Adjustment"));

    // Connected only after setupUi, so the values the form gives the sliders do not reach the
    // view.
    connectSliders();

    form->horizontal->setChecked(false);
    form->vertical->setChecked(false);
    form->BW->setChecked(false);
    // clicked is emitted for user clicks but not by setChecked, so reset and showAdjustment can
    // set these boxes without flipping the picture a second time.
    connect(form->horizontal, &QCheckBox::clicked, this, &ContrastAdjustment::horizontalFlip);
    connect(form->vertical, &QCheckBox::clicked, this, &ContrastAdjustment::verticalFlip);
    connect(form->ok_2, &QPushButton::clicked, this, &ContrastAdjustment::helpFunc2);

    // The hidden box lets the exclusive group show no visible choice.
    noneBox = new QCheckBox(this);
    noneBox->hide();
    modeGroup = new QButtonGroup(this);
    connect(modeGroup, &QButtonGroup::idReleased, this, &ContrastAdjustment::blackAndWhiteClicked);
    modeGroup->addButton(form->BW, BlackAndWhiteMode);
    modeGroup->addButton(form->clahe, EnhancedContrastMode);
    modeGroup->addButton(noneBox, NoMode);
    noneBox->setChecked(true);

    connect(form->reset, &QPushButton::released, this, &ContrastAdjustment::reset);
    connect(form->incrBrightButton, &QPushButton::pressed, this, &ContrastAdjustment::increaseBrightness);
    connect(form->decrBrightButton, &QPushButton::pressed, this, &ContrastAdjustment::decreaseBrightness);
    connect(form->incrContrastButton, &QPushButton::pressed, this, &ContrastAdjustment::increaseContrast);
    connect(form->decrContrastButton, &QPushButton::pressed, this, &ContrastAdjustment::decreaseContrast);
    connect(form->ok, &QPushButton::pressed, this, &QDialog::accept);
    connect(form->cancel, &QPushButton::pressed, this, &QDialog::reject);

    // The filter sees the sliders' mouse events before the sliders do; eventFilter uses this to
    // jump to the clicked position.
    form->contrast->installEventFilter(this);
    form->brightness->installEventFilter(this);
}

ContrastAdjustment::~ContrastAdjustment()
{
    trace(QStringLiteral("ContrastAdjustment::~ContrastAdjustment"), __LINE__);
    trace(QStringLiteral("ContrastAdjustment::remove"), __LINE__);
    close();
}

void ContrastAdjustment::connectSliders()
{
    connect(form->brightness, &QSlider::valueChanged, this, &ContrastAdjustment::changeAll);
    connect(form->contrast, &QSlider::valueChanged, this, &ContrastAdjustment::changeAll);
}

void ContrastAdjustment::disconnectSliders()
{
    disconnect(form->brightness, &QSlider::valueChanged, this, &ContrastAdjustment::changeAll);
    disconnect(form->contrast, &QSlider::valueChanged, this, &ContrastAdjustment::changeAll);
}

void ContrastAdjustment::updateValueLabels()
{
    // Both read -100 % to 100 %; C++ division truncates toward zero as the labels want.
    form->brValue->setText(QString::number(form->brightness->value() * 2) + QStringLiteral(" %"));
    form->cValue->setText(QString::number((form->contrast->value() - 100) / 2)
                          + QStringLiteral(" %"));
}

// The argument is ignored because either slider may have sent it; the view gets both current
// values each time. Moving both sliders in turn therefore makes two calls, the first still
// carrying the old value of the second slider.
void ContrastAdjustment::changeAll(int)
{
    trace(QStringLiteral("ContrastAdjustment::changeAll"), __LINE__);
    updateValueLabels();
    view->changeBrightnessAndContrast(form->brightness->value(), form->contrast->value());
}

// Stops at the ends of the range: with a maximum of 50, a step of 2 from 49 gives 50. At the end
// itself the value stays the same, so valueChanged is not emitted and the view is not called.
void ContrastAdjustment::stepSlider(QSlider *slider, int step)
{
    slider->setValue(qBound(slider->minimum(), slider->value() + step, slider->maximum()));
}

void ContrastAdjustment::increaseBrightness()
{
    trace(QStringLiteral("ContrastAdjustment::increaseBrightness"), __LINE__);
    stepSlider(form->brightness, brightnessStep);
}

void ContrastAdjustment::decreaseBrightness()
{
    trace(QStringLiteral("ContrastAdjustment::decreaseBrightness"), __LINE__);
    stepSlider(form->brightness, -brightnessStep);
}

void ContrastAdjustment::increaseContrast()
{
    trace(QStringLiteral("ContrastAdjustment::increaseContrast"), __LINE__);
    stepSlider(form->contrast, contrastStep);
}

void ContrastAdjustment::decreaseContrast()
{
    trace(QStringLiteral("ContrastAdjustment::decreaseContrast"), __LINE__);
    stepSlider(form->contrast, -contrastStep);
}

void ContrastAdjustment::horizontalFlip(bool on)
{
    trace(QStringLiteral("ContrastAdjustment::horizontalFlip"), __LINE__);
    view->flipVertical(on);
}

void ContrastAdjustment::verticalFlip(bool on)
{
    trace(QStringLiteral("ContrastAdjustment::verticalFlip"), __LINE__);
    view->flipHorizontal(on);
}

void ContrastAdjustment::setNeutralSliders()
{
    form->brightness->setValue(neutralBrightness);
    form->contrast->setValue(neutralContrast);
}

void ContrastAdjustment::setControlsEnabled(bool enabled)
{
    // The casts give the list one element type; buttons and sliders would otherwise not deduce to
    // a common one.
    for (QWidget *control : {static_cast<QWidget *>(form->incrBrightButton),
                             static_cast<QWidget *>(form->decrBrightButton),
                             static_cast<QWidget *>(form->incrContrastButton),
                             static_cast<QWidget *>(form->decrContrastButton),
                             static_cast<QWidget *>(form->brightness),
                             static_cast<QWidget *>(form->contrast)})
        control->setEnabled(enabled);
}

void ContrastAdjustment::blackAndWhiteClicked(int id)
{
    trace(QStringLiteral("ContrastAdjustment::blackAndWhiteClicked %1").arg(id), __LINE__);
    // A second click on the active mode switches it off. The exclusive group does not let a
    // checked box be unchecked by clicking, so the check moves to the hidden box.
    if (id == currentMode) {
        noneBox->setChecked(true);
        resetBlackAndWhite();
        return;
    }
    // Leaving either mode undoes it first; the scene's blackAndWhite(false) also ends CLAHE.
    if (currentMode != NoMode)
        resetBlackAndWhite();
    if (id == BlackAndWhiteMode) {
        trace(QStringLiteral("ContrastAdjustment::blackWhite"), __LINE__);
        currentMode = BlackAndWhiteMode;
        form->BW->setChecked(true); // also when asked by code, not by a click
        setNeutralSliders();
        view->blackAndWhite(true);
        view->emitClaheCheckedChanged(false);
    } else if (id == EnhancedContrastMode) {
        // Set after the reset above, which puts currentMode back to NoMode and enables the
        // controls; the same holds for disabling them below.
        currentMode = EnhancedContrastMode;
        form->clahe->setChecked(true);
        setNeutralSliders();
        setControlsEnabled(false);
        view->clahe(true);
        view->emitClaheCheckedChanged(true);
    } else {
        resetBlackAndWhite();
    }
}

// Ends whichever mode is on but leaves the check boxes alone; callers that want no mode shown
// check noneBox first.
void ContrastAdjustment::resetBlackAndWhite(int)
{
    view->blackAndWhite(false);
    setControlsEnabled(true);
    currentMode = NoMode;
    view->emitClaheCheckedChanged(false);
}

void ContrastAdjustment::setClahe(bool on)
{
    trace(QStringLiteral("ContrastAdjustment::setClahe"), __LINE__);
    form->clahe->setChecked(on);
    // setChecked does not emit idReleased, so the mode change is started by hand.
    blackAndWhiteClicked(EnhancedContrastMode);
}

void ContrastAdjustment::reset()
{
    trace(QStringLiteral("ContrastAdjustment::reset"), __LINE__);
    // With the sliders disconnected, returning them to neutral does not run changeAll, which is
    // why the labels are refreshed explicitly below.
    disconnectSliders();
    // Read before the boxes are cleared, so that the view is called only for a flip that was on.
    const bool verticalWasOn = form->vertical->isChecked();
    const bool horizontalWasOn = form->horizontal->isChecked();
    form->vertical->setChecked(false);
    form->horizontal->setChecked(false);
    if (verticalWasOn)
        verticalFlip(false);
    if (horizontalWasOn)
        horizontalFlip(false);
    noneBox->setChecked(true);
    resetBlackAndWhite();
    setNeutralSliders();
    updateValueLabels();
    // Must pair with the disconnect above: a second connection would run changeAll twice for each
    // change.
    connectSliders();
}

void ContrastAdjustment::showAdjustment()
{
    const bool horizontalWas = form->horizontal->isChecked();
    const bool verticalWas = form->vertical->isChecked();
    const int modeWas = modeGroup->checkedId();
    const int brightnessWas = form->brightness->value();
    const int contrastWas = form->contrast->value();

    // Blocks until the dialog closes. Accepting needs no further work, as the changes have already
    // been applied.
    if (exec() == QDialog::Accepted)
        return;

    // A mode that was on at the opening is not switched back on.
    if (modeWas == NoMode) {
        noneBox->setChecked(true);
        resetBlackAndWhite();
    }
    // Compared before the boxes are restored below; afterwards both states would match and the
    // flip would not be undone.
    if (form->horizontal->isChecked() != horizontalWas)
        horizontalFlip(horizontalWas);
    if (form->vertical->isChecked() != verticalWas)
        verticalFlip(verticalWas);
    form->horizontal->setChecked(horizontalWas);
    form->vertical->setChecked(verticalWas);
    // The sliders are still connected, so a value that differs goes back to the view through
    // changeAll; an unchanged one emits nothing.
    form->brightness->setValue(brightnessWas);
    form->contrast->setValue(contrastWas);
}

void ContrastAdjustment::helpFunc2()
{
    HelpLauncher::showTopic(HelpLauncher::generalHelpFile(), QStringLiteral("ImageAdjustments.htm"));
}

bool ContrastAdjustment::eventFilter(QObject *watched, QEvent *event)
{
    auto *slider = qobject_cast<QSlider *>(watched);
    // The type is tested before the cast to QMouseEvent, which is valid only for mouse events. The
    // release that ends a drag passes here too, so the final value follows the pointer's position.
    if (slider && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && slider->maximum() - slider->minimum() >= 2) {
        slider->setValue(valueAt(slider, static_cast<QMouseEvent *>(event)->pos()));
        event->accept();
    }
    // The base class does not filter the event out, so the slider still handles the release and
    // ends its own press.
    return QDialog::eventFilter(watched, event);
}
