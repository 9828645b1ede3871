/*
 * Builds a settings window from the controls a capture device reports and writes changes straight
 * to the device. The constructor lists the controls and lays them out through addRow, which asks
 * makeEditor for the widget and makeAutoBox for the box beside it. Signals are connected after the
 * starting values are set, so opening the window writes nothing. Later changes go through write or
 * CaptureDeviceSettings::setAuto, and the shared controls handle lives at least as long as the
 * window.
 */
#include "Video/CaptureDevices/DevicePropertiesDialog.h"

#include "Platform/Capture/CaptureDeviceSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include <linux/videodev2.h>

namespace {

const char *const controlIdProperty = "controlId";

} // namespace

DevicePropertiesDialog::DevicePropertiesDialog(std::shared_ptr<CaptureControls> controls, const QString &deviceName,
                                               QWidget *parent)
    : QDialog(parent), controls(std::move(controls))
{
    setWindowTitle(QStringLiteral("Device Properties"));
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(deviceName, this));

    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    const std::vector<CaptureControls::Control> all = this->controls->list();
    // Auto controls whose value control is in the list; addRow puts them on that value's row. An
    // auto control listed without its value control is absent here and keeps a row of its own.
    std::vector<uint32_t> governed;
    for (const CaptureControls::Control &control : all) {
        if (const uint32_t autoId = autoControlOf(control.id))
            governed.push_back(autoId);
    }
    int row = 0;
    for (const CaptureControls::Control &control : all) {
        // An auto control with its value control shows on the value's row.
        const bool besideValue = std::find(governed.begin(), governed.end(), control.id) != governed.end();
        if (!besideValue)
            addRow(grid, row++, control);
    }
    grid->setColumnStretch(1, 1);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    layout->addWidget(scroll, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Five rows give 120 + 5 * 34 = 290 pixels; from 16 rows on the height stays at 640 and the
    // list scrolls.
    resize(460, qMin(120 + row * 34, 640));
}

uint32_t DevicePropertiesDialog::autoControlOf(uint32_t valueControl)
{
    switch (valueControl) {
    case V4L2_CID_WHITE_BALANCE_TEMPERATURE: return V4L2_CID_AUTO_WHITE_BALANCE;
    case V4L2_CID_GAIN: return V4L2_CID_AUTOGAIN;
    case V4L2_CID_EXPOSURE_ABSOLUTE: return V4L2_CID_EXPOSURE_AUTO;
    case V4L2_CID_FOCUS_ABSOLUTE: return V4L2_CID_FOCUS_AUTO;
    case V4L2_CID_HUE: return V4L2_CID_HUE_AUTO;
    default: return 0;
    }
}

// get returns 0 on success, so a control that cannot be read shows the fallback: the default while
// the window is built, the value just sent later on.
int32_t DevicePropertiesDialog::valueOf(uint32_t id, int32_t fallback) const
{
    int32_t value = fallback;
    return controls->get(id, value) == 0 ? value : fallback;
}

void DevicePropertiesDialog::write(uint32_t id, int32_t value)
{
    if (const int error = controls->set(id, value))
        qWarning("Device Properties: control %u refused %d (%s)", id, value, strerror(error));
}

void DevicePropertiesDialog::addRow(QGridLayout *grid, int row, const CaptureControls::Control &control)
{
    auto *label = new QLabel(QString::fromStdString(control.name));
    QWidget *editor = makeEditor(control);
    grid->addWidget(label, row, 0);
    grid->addWidget(editor, row, 1);
    const uint32_t autoId = autoControlOf(control.id);
    if (autoId == 0)
        return;
    // A device may have a value control without its auto partner; query then gives nothing and the
    // third column stays empty.
    if (const std::optional<CaptureControls::Control> autoControl = controls->query(autoId))
        grid->addWidget(makeAutoBox(*autoControl, editor), row, 2);
}

QWidget *DevicePropertiesDialog::makeEditor(const CaptureControls::Control &control)
{
    const uint32_t id = control.id;
    const int32_t current = valueOf(id, control.defaultValue);
    if (control.type == V4L2_CTRL_TYPE_BOOLEAN) {
        auto *box = new QCheckBox;
        box->setChecked(current != 0);
        box->setProperty(controlIdProperty, id);
        connect(box, &QCheckBox::toggled, this, [this, id](bool on) { write(id, on ? 1 : 0); });
        return box;
    }
    if (control.type == V4L2_CTRL_TYPE_MENU || control.type == V4L2_CTRL_TYPE_INTEGER_MENU) {
        auto *combo = new QComboBox;
        for (const auto &item : control.menu)
            combo->addItem(QString::fromStdString(item.second), item.first);
        // A value missing from the menu makes findData return -1, which leaves the box with no
        // selection.
        combo->setCurrentIndex(combo->findData(current));
        combo->setProperty(controlIdProperty, id);
        // activated is sent for the user's choice only, so a selection set by code writes nothing.
        connect(combo, QOverload<int>::of(&QComboBox::activated), this,
                [this, id, combo](int index) { write(id, combo->itemData(index).toInt()); });
        return combo;
    }
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(control.minimum, control.maximum);
    slider->setSingleStep(control.step);
    slider->setPageStep(std::max(control.step, (control.maximum - control.minimum) / 10));
    slider->setValue(current);
    slider->setProperty(controlIdProperty, id);
    auto *value = new QLabel(QString::number(current));
    value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-00000")));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(slider, 1);
    row->addWidget(value);
    // A step of 0 would divide by zero in the slot below.
    const int32_t step = std::max(1, control.step);
    const int32_t minimum = control.minimum;
    // Rounds down to the grid: with minimum 10 and step 5, position 18 gives 10 + 8 / 5 * 5 = 15.
    connect(slider, &QSlider::valueChanged, this, [this, id, value, step, minimum](int position) {
        // Drivers take only values on their step grid.
        const int32_t snapped = minimum + (position - minimum) / step * step;
        write(id, snapped);
        // Read back, as the device may settle on another value than the one sent.
        value->setText(QString::number(valueOf(id, snapped)));
    });
    return holder;
}

QCheckBox *DevicePropertiesDialog::makeAutoBox(const CaptureControls::Control &autoControl, QWidget *valueEditor)
{
    const uint32_t id = autoControl.id;
    auto *box = new QCheckBox(tr("Auto"));
    box->setProperty(controlIdProperty, id);
    box->setChecked(CaptureDeviceSettings::isAutoOn(*controls, id));
    valueEditor->setEnabled(!box->isChecked());
    connect(box, &QCheckBox::toggled, this, [this, id, valueEditor](bool on) {
        if (const int error = CaptureDeviceSettings::setAuto(*controls, id, on))
            qWarning("Device Properties: auto control %u refused (%s)", id, strerror(error));
        // Asks the device again instead of using the box's state, so that after a refused change
        // the editor follows what the device really does.
        valueEditor->setEnabled(!CaptureDeviceSettings::isAutoOn(*controls, id));
    });
    return box;
}
