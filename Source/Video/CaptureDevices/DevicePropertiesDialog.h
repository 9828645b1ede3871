#pragma once

#include "Platform/Capture/CaptureControls.h"

#include <QDialog>

#include <map>
#include <memory>

class QCheckBox;
class QGridLayout;

// "Device Properties": the controls of a capture device as the driver lists them, an
// integer as a slider with its value, a boolean as a check box, a menu as a combo box,
// and an auto control beside the value it governs, which it disables while on. Every
// change goes to the device at once through the dialog's own handle of it.
class DevicePropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    DevicePropertiesDialog(std::shared_ptr<CaptureControls> controls, const QString &deviceName,
                           QWidget *parent = nullptr);

    // The auto control a value control sits beside, 0 when none.
    static uint32_t autoControlOf(uint32_t valueControl);

private:
    void addRow(QGridLayout *grid, int row, const CaptureControls::Control &control);
    QWidget *makeEditor(const CaptureControls::Control &control);
    QCheckBox *makeAutoBox(const CaptureControls::Control &autoControl, QWidget *valueEditor);
    void write(uint32_t id, int32_t value);
    int32_t valueOf(uint32_t id, int32_t fallback) const;

    std::shared_ptr<CaptureControls> controls;
};
