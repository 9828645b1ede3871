#pragma once

#include "Video/LibraryCameras/VcdPropertyAccess.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class capillaroscopecameraproperties;
}

// "Camera Properties" of a camera-library camera: its automatic-exposure target with
// Default, OK and Cancel (back to the values found on opening). Exposure, gain, time and
// white-balance controls are built and wired but kept hidden. The window talks to the
// camera directly through its own copy of the property access object.
class DEZProperties : public QWidget
{
    Q_OBJECT

public:
    DEZProperties(const VcdPropertyAccess &propertyAccess, std::shared_ptr<CameraLib::VCDPropertyItems> propertyItems,
                  QWidget *parent = nullptr);
    ~DEZProperties() override;

    bool isUpdating() const { return updating; }

signals:
    void destroySignal();

public slots:
    void changeAETarget(int value);
    void changeAutoExposure(int state);
    void changeAnalogGain(int value);
    void changeTime(int value);
    void changeRGain(int value);
    void changeBGain(int value);
    void changeGGain(int value);
    void save();
    void ok();
    void closeForm();
    void doWB();
    void doWBAuto(int state);
    void doDefault();
    void updateForm();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void findElements();
    void connectControls();
    // Runs one operation; a failing library call ends it, keeps the controls and leaves
    // updating false.
    void guarded(const char *operation, const std::function<void()> &body);
    void readForm();
    void refreshGains();
    void showGain(class QSlider *slider, class QLabel *label, long value);
    void enableWhiteBalanceGains(bool on);
    void enableTime(bool on);
    void enableGain(bool on);
    void enableTarget(bool on);
    void showExposureTime();

    VcdPropertyAccess propertyAccess;
    std::shared_ptr<CameraLib::VCDPropertyItems> propertyItems;
    std::shared_ptr<CameraLib::VCDPropertyItem> exposureItem;
    std::shared_ptr<CameraLib::VCDPropertyItem> whiteBalanceItem;
    std::shared_ptr<CameraLib::VCDRangeProperty> autoReferenceRange;
    std::shared_ptr<CameraLib::VCDRangeProperty> greenGainRange;
    std::shared_ptr<CameraLib::VCDAbsoluteValueProperty> exposureAbsolute;

    bool defaultAutoExposure = true;
    int defaultGain = 4;
    int defaultTimeMs = 60;
    int defaultTarget = 140;

    int savedTarget = 0;
    bool savedAutoExposure = false;
    int savedGain = 0;
    double savedExposureSeconds = 0;
    int savedBlueGain = 0;
    int savedGreenGain = 0;
    int savedRedGain = 0;
    bool savedAutoWhiteBalance = false;

    bool updating = false;
    std::unique_ptr<Ui::capillaroscopecameraproperties> form;
};
