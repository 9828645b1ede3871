/*
 * Keeps the edge detection dialog's sliders, number labels and check box in step with each other
 * and with the stored settings. The constructor loads the settings first and connects the sliders
 * afterwards. From then on a value change updates the labels, while releasing a slider or clicking
 * the check box emits processReleased. The detection mode is stored as soon as it changes, the
 * three numbers when processClicked accepts the dialog.
 */
#include "Compare/Dxf/AutoDXF.h"

#include "App/VeridanCustom.h"
#include "ui_DXFThresh.h"

#include <QSettings>

#include <memory>

AutoDXF::AutoDXF(QWidget *parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::DXFThresh>())
{
    ui->setupUi(this);
    // Kept a dialog window: the flag alone would embed it in a parent.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(true);
    setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    setWindowTitle(tr("Optical Edge Detection"));
    // clicked comes from the user and not from setChecked, so setAutoThresholding can set the box
    // without calling itself again.
    connect(ui->autoCheckBox, &QCheckBox::clicked, this, &AutoDXF::setAutoThresholding);
    connect(ui->processButton, &QPushButton::clicked, this, &AutoDXF::processClicked);

    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    setAutoThresholding(store->value(QLatin1String(autoKey), true).toBool());
    // A key that was never stored leaves the slider at the value the form gave it.
    if (store->contains(QLatin1String(filterKey)))
        setFilterValue(store->value(QLatin1String(filterKey)).toInt());
    if (store->contains(QLatin1String(lowerKey)))
        setLowerThresholdValue(store->value(QLatin1String(lowerKey)).toInt());
    if (store->contains(QLatin1String(higherKey)))
        setHigherThresholdValue(store->value(QLatin1String(higherKey)).toInt());

    // Connected only now, so that reading the settings does not run the detection.
    connect(ui->filterSlider, &QSlider::valueChanged, this, &AutoDXF::setFilterValue);
    connect(ui->lowerThresholdSlider, &QSlider::valueChanged, this,
            &AutoDXF::setLowerThresholdValue);
    connect(ui->higherThresholdSlider, &QSlider::valueChanged, this,
            &AutoDXF::setHigherThresholdValue);
    // valueChanged fires all through a drag, sliderReleased once at its end, so the detection runs
    // once per drag.
    for (QSlider *slider : {ui->filterSlider, ui->lowerThresholdSlider, ui->higherThresholdSlider})
        connect(slider, &QSlider::sliderReleased, this, &AutoDXF::processReleased);
    // Slots run in the order they were connected, so setAutoThresholding has already updated the
    // controls and the store when processReleased goes out.
    connect(ui->autoCheckBox, &QCheckBox::clicked, this, &AutoDXF::processReleased);
    connect(ui->cancel_button, &QPushButton::clicked, this, &AutoDXF::reject);
}

// Defined here because the header only declares Ui::DXFThresh, and unique_ptr needs the complete
// type to delete it.
AutoDXF::~AutoDXF() = default;

bool AutoDXF::isAutoThresholding() const
{
    return ui->autoCheckBox->isChecked();
}

int AutoDXF::filterValue() const
{
    return ui->filterSlider->value();
}

int AutoDXF::lowerThresholdValue() const
{
    return ui->lowerThresholdSlider->value();
}

int AutoDXF::higherThresholdValue() const
{
    return ui->higherThresholdSlider->value();
}

// The lower threshold goes first because it sets the higher slider's minimum. Going from 100/150
// to 50/80 in the other order would clamp 80 to the old minimum of 100.
void AutoDXF::setThresholdValues(int filter, int lower, int higher)
{
    setFilterValue(filter);
    setLowerThresholdValue(lower);
    setHigherThresholdValue(higher);
}

// Static, so that it works without a dialog; the next dialog constructed reads these values.
void AutoDXF::storeThresholds(int filter, int lower, int higher)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(QLatin1String(filterKey), filter);
    store->setValue(QLatin1String(lowerKey), lower);
    store->setValue(QLatin1String(higherKey), higher);
}

// The label shows the value read back from the slider, which clamps to its range. The slot may
// call setValue while it handles valueChanged, because setting an unchanged value emits nothing
// and the recursion stops.
void AutoDXF::setFilterValue(int value)
{
    ui->filterSlider->setValue(value);
    ui->filterValue->setText(QString::number(ui->filterSlider->value()));
}

// Raising the lower threshold to 90 while the higher one is 70 lifts the higher one to 90.
// Bringing it back down lowers the minimum but leaves the higher value at 90.
void AutoDXF::setLowerThresholdValue(int value)
{
    ui->lowerThresholdSlider->setValue(value);
    ui->lowerThresholdValue->setText(QString::number(ui->lowerThresholdSlider->value()));
    // The higher threshold never goes below the lower one; the slider raises itself.
    ui->higherThresholdSlider->setMinimum(ui->lowerThresholdSlider->value());
    ui->higherThresholdValue->setText(QString::number(ui->higherThresholdSlider->value()));
}

void AutoDXF::setHigherThresholdValue(int value)
{
    ui->higherThresholdSlider->setValue(value);
    ui->higherThresholdValue->setText(QString::number(ui->higherThresholdSlider->value()));
}

// Stores the mode at once, so a later cancel does not take it back. The manual controls are
// enabled only while the mode is not automatic.
void AutoDXF::setAutoThresholding(bool automatic)
{
    ui->autoCheckBox->setChecked(automatic);
    ui->manualBox->setEnabled(!automatic);
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(QLatin1String(autoKey), automatic);
}

void AutoDXF::processClicked()
{
    storeThresholds(filterValue(), lowerThresholdValue(), higherThresholdValue());
    accept();
}
