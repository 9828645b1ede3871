/*
 * Sets up the camera panel and changes what it shows: which columns are enabled or visible, the
 * slider ranges for a camera type, and the slider value under a mouse click. The widgets come from
 * the generated form, except the focus slider, which is added in code. The stored lock is read
 * afresh on each request to show the controls.
 */
#include "Camera/VeridanCameraControls.h"

#include "App/VeridanCustom.h"
#include "Camera/DefaultValueSlider.h"

#include "ui_cameracontrols.h"

#include <QMouseEvent>
#include <QSettings>

#include <memory>

VeridanCameraControls::VeridanCameraControls(QWidget *parent)
    : QWidget(parent), focusSlider(nullptr), ui(new Ui::cameracontrols)
{
    ui->setupUi(this);
    // Must follow setupUi, which creates the layout the slider is added to.
    focusSlider = new DefaultValueSlider(Qt::Vertical, this);
    ui->horizontalLayout->addWidget(focusSlider);
}

VeridanCameraControls::~VeridanCameraControls()
{
    // Deleting a child removes it from its parent, so QWidget's destructor will not delete it
    // again.
    delete focusSlider;
    delete ui;
}

void VeridanCameraControls::setPanelHidden(bool hidden)
{
    setVisible(!hidden);
}

void VeridanCameraControls::setManualExposureMode(bool manual)
{
    ui->exp_widget->setEnabled(!manual);
    ui->shutter_widget->setEnabled(manual);
    ui->iris_widget->setEnabled(manual);
}

bool VeridanCameraControls::controlsLocked()
{
    const std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    return store->contains(QStringLiteral("CCCP")) && store->value(QStringLiteral("CCCP")).toBool();
}

void VeridanCameraControls::setControlsVisible(bool visible)
{
    // The lock blocks only showing; hiding still goes through.
    if (visible && controlsLocked())
        return;
    const QList<QWidget *> controls {
        ui->incrExp, ui->decrExp, ui->incrShutter, ui->decrShutter, ui->incrIris, ui->decrIris,
        ui->exposureSlider, ui->shutterSlider, ui->autoExposure, ui->irisSlider, ui->exp_label,
        ui->shutter_label, ui->iris_label, ui->shutterValue, ui->irisValue,
    };
    for (QWidget *control : controls)
        control->setVisible(visible);
}

void VeridanCameraControls::setSliderRanges(int cameraType)
{
    // Qt moves a current value outside the new range to the nearest limit, which can emit
    // valueChanged to connected slots.
    switch (cameraType) {
    case 1: case 2: case 5: case 7:
        ui->irisSlider->setRange(1, 13);
        ui->shutterSlider->setRange(0, 21);
        ui->exposureSlider->setRange(-7, 7);
        break;
    case 3: case 4: case 6: case 8:
        ui->irisSlider->setRange(1, 21);
        ui->shutterSlider->setRange(6, 33);
        ui->exposureSlider->setRange(-7, 7);
        break;
    default: // the M48
        ui->irisSlider->setRange(12, 33);
        ui->shutterSlider->setRange(1, 10);
        ui->exposureSlider->setRange(1, 6);
        break;
    }
}

void VeridanCameraControls::jumpSliderToClick(QAbstractSlider *slider, QMouseEvent *event)
{
    if (!slider || !slider->isEnabled())
        return;
    const int low = slider->minimum();
    const int high = slider->maximum();
    // A range of fewer than two steps is a toggle and is left to its normal handling, with the
    // event untouched.
    if (!event || event->button() != Qt::LeftButton || high - low < 2)
        return;
    const bool vertical = slider->orientation() == Qt::Vertical;
    // A slider its layout squeezed to nothing, or never shown, has no span to divide by.
    const int span = vertical ? slider->height() : slider->width();
    if (span <= 0)
        return;
    // Vertical positions are measured from the bottom, as y grows downwards. With height 200,
    // range 1 to 13 and y = 50, this gives 150 * 12 / 200 = 9, then 10 after adding the minimum.
    // Multiplying first keeps the integer division from losing the fraction.
    int value = vertical ? (span - event->pos().y()) * (high - low) / span
                         : event->pos().x() * (high - low) / span;
    value += low;
    // Mirrors the value within the range: 10 in 1 to 13 becomes 4.
    if (slider->invertedAppearance())
        value = high + low - value;
    slider->setValue(value);
    event->accept();
}
