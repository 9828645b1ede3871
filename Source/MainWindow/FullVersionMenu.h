#pragma once

#include "App/ZaruzaveButtons.h"

#include <QWidget>

class QGridLayout;

// The side tool menu at the left edge of the main window: the tool menus, reports and
// calibration buttons at the top, the camera group at the bottom. It only builds and
// styles the buttons; the main window attaches their behaviour and changes their states.
class FullVersionMenu : public QWidget
{
    Q_OBJECT

public:
    explicit FullVersionMenu(QWidget *parent = nullptr);
    ~FullVersionMenu() override;

    // Shows the buttons that wait for the main window to finish loading.
    void showVersionMenu();

    ZaruzaveButtons *measurementButton = nullptr;
    ZaruzaveButtons *calibrationButton = nullptr;
    ZaruzaveButtons *overlayButton = nullptr;
    ZaruzaveButtons *annotationButton = nullptr;
    ZaruzaveButtons *compareButton = nullptr;
    ZaruzaveButtons *reportButton = nullptr;
    ZaruzaveButtons *deviceSettingsButton = nullptr;
    ZaruzaveButtons *cameraControlsButton = nullptr;
    ZaruzaveButtons *focusStackingButton = nullptr;
    ZaruzaveButtons *autoCalibrationButton = nullptr;
    ZaruzaveButtons *presetMagnificationButton = nullptr;
    ZaruzaveButtons *presetBgaButton = nullptr;
    ZaruzaveButtons *distortionCorrectionButton = nullptr;
    ZaruzaveButtons *barcodeButton = nullptr;
    // Freezes live video and opens the colour-based counting window.
    ZaruzaveButtons *colorCountingButton = nullptr;

    QGridLayout *upperGrid = nullptr;
    QGridLayout *lowerGrid = nullptr;

private:
    void createButtons();
    void layOutButtons();
};
