// The window's side of a calibration: storing it for a magnification and finishing it.
#include "MainWindow/VeridanMainWindow.h"

#include <QDebug>

void VeridanMainWindow::calibrateDone(bool accepted)
{
    // What a finished calibration changes in the window comes with the magnification manager.
    qDebug() << "VeridanMainWindow::calibrateDone" << accepted << " sceneData.calibration->"
             << sceneData.calibration;
}

void VeridanMainWindow::storeMagnificationCalibration(int index, double factor, QString unit)
{
    qDebug() << "VeridanMainWindow::storeMagnificationCalibration" << index << factor << unit;
    const int position = storedMagnificationPosition(index);
    if (position < 0)
        return;
    if (position < calibrations.size())
        calibrations[position] = factor;
    if (position < units.size())
        units[position] = unit;
}
