#pragma once

#include "MainWindow/MainwindowMeasurements.h"

// The camera layer: the most derived class, the one start-up constructs.
class MainWindowCameraControls : public MainwindowMeasurements
{
    Q_OBJECT

public:
    explicit MainWindowCameraControls(QWidget *parent = nullptr);
    ~MainWindowCameraControls() override;

public slots:
    void terminateCamera() override;
};
