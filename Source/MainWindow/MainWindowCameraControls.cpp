#include "MainWindow/MainWindowCameraControls.h"

MainWindowCameraControls::MainWindowCameraControls(QWidget *parent)
    : MainwindowMeasurements(parent)
{
}

MainWindowCameraControls::~MainWindowCameraControls() = default;

void MainWindowCameraControls::terminateCamera()
{
}
