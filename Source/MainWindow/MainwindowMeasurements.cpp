#include "MainWindow/MainwindowMeasurements.h"

MainwindowMeasurements::MainwindowMeasurements(QWidget *parent)
    : DEZMainWindow(parent)
{
}

// Stand-ins until the measurement tools exist.
void MainwindowMeasurements::resetRectangleTool() {}
void MainwindowMeasurements::readSnapMeasurement() {}
void MainwindowMeasurements::disconnectOverlayAction() {}
void MainwindowMeasurements::connectAnnotationAction() {}
void MainwindowMeasurements::updateSnapMeasurement() {}
void MainwindowMeasurements::addGridToImages(const QString &, const QString &) {}
void MainwindowMeasurements::drawlineItemClicked() {}
void MainwindowMeasurements::drawRectangleItemClicked() {}
void MainwindowMeasurements::drawFreeFormItemClicked() {}
void MainwindowMeasurements::drawCircleItemClicked() {}
void MainwindowMeasurements::drawArrowItemClicked() {}
void MainwindowMeasurements::simplelineItemClicked() {}
void MainwindowMeasurements::multiplelineItemClicked() {}
void MainwindowMeasurements::lineItemClicked() {}
void MainwindowMeasurements::circle3PItemClicked() {}
void MainwindowMeasurements::radiusCircleItemClicked() {}
void MainwindowMeasurements::angle2LItemClicked() {}
void MainwindowMeasurements::angle3PItemClicked() {}
void MainwindowMeasurements::curveItemClicked() {}
void MainwindowMeasurements::freeFormItemClicked() {}
void MainwindowMeasurements::polygonItemClicked() {}
void MainwindowMeasurements::freelineItemClicked() {}
void MainwindowMeasurements::rectangleItemClicked() {}
void MainwindowMeasurements::measurementDisplay(bool) {}
void MainwindowMeasurements::measurementTableClicked(bool) {}
void MainwindowMeasurements::crossHairClicked() {}
void MainwindowMeasurements::gridButtonClicked() {}
void MainwindowMeasurements::annotationLineClicked() {}
void MainwindowMeasurements::crossHairRulerClicked() {}
void MainwindowMeasurements::gaugeItemClicked(bool) {}
void MainwindowMeasurements::concentric3PCircleItemClicked() {}
void MainwindowMeasurements::concentricBRCircleItemClicked() {}
