#include "MainWindow/MainwindowMeasurements.h"

MainwindowMeasurements::MainwindowMeasurements(QWidget *parent)
    : DEZMainWindow(parent)
{
}
