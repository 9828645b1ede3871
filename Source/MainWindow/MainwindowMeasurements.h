#pragma once

#include "MainWindow/DEZMainWindow.h"

// The measurement and drawing tools layer of the main window.
class MainwindowMeasurements : public DEZMainWindow
{
public:
    explicit MainwindowMeasurements(QWidget *parent = nullptr);
};
