#pragma once

#include <QWidget>

class DefaultValueSlider;
class QAbstractSlider;
class QMouseEvent;

namespace Ui {
class cameracontrols;
}

// The compact camera panel: exposure, shutter, iris, focus and zoom columns, each with
// "+", a vertical slider and "-", under the column names, the two automatic toggles, the
// shutter and iris values and the zoom field. The camera control object wires it; the
// panel sends nothing to a camera itself.
class VeridanCameraControls : public QWidget
{
    Q_OBJECT

public:
    explicit VeridanCameraControls(QWidget *parent = nullptr);
    ~VeridanCameraControls() override;

    void setPanelHidden(bool hidden);
    // Manual exposure enables the shutter and iris columns, automatic the exposure one.
    void setManualExposureMode(bool manual);
    // While the camera controls are locked ("CCCP"), this never makes them visible.
    void setControlsVisible(bool visible);
    void setSliderRanges(int cameraType);
    // The camera-controls lock: "CCCP" stored and true in the main store.
    static bool controlsLocked();
    // Moves any slider to the value under a left click; toggles (range 0 to 1) stay.
    void jumpSliderToClick(QAbstractSlider *slider, QMouseEvent *event);

    DefaultValueSlider *focusSlider;
    Ui::cameracontrols *ui;
};
