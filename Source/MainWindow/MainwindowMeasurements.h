#pragma once

#include "MainWindow/DEZMainWindow.h"

// The measurement and drawing tools layer of the main window. Its operations do
// nothing until the measurement scene and the tool commands are built.
class MainwindowMeasurements : public DEZMainWindow
{
public:
    explicit MainwindowMeasurements(QWidget *parent = nullptr);

    void resetRectangleTool() override;
    void readSnapMeasurement() override;
    void disconnectOverlayAction() override;
    void connectAnnotationAction() override;
    void updateSnapMeasurement() override;
    void addGridToImages(const QString &folder, const QString &fileName) override;
    void drawlineItemClicked() override;
    void drawRectangleItemClicked() override;
    void drawFreeFormItemClicked() override;
    void drawCircleItemClicked() override;
    void drawArrowItemClicked() override;
    void simplelineItemClicked() override;
    void multiplelineItemClicked() override;
    void lineItemClicked() override;
    void circle3PItemClicked() override;
    void radiusCircleItemClicked() override;
    void angle2LItemClicked() override;
    void angle3PItemClicked() override;
    void curveItemClicked() override;
    void freeFormItemClicked() override;
    void polygonItemClicked() override;
    void freelineItemClicked() override;
    void rectangleItemClicked() override;
    void measurementDisplay(bool show) override;
    void measurementTableClicked(bool show) override;
    void crossHairClicked() override;
    void gridButtonClicked() override;
    void annotationLineClicked() override;
    void crossHairRulerClicked() override;
    void gaugeItemClicked(bool show) override;
    void concentric3PCircleItemClicked() override;
    void concentricBRCircleItemClicked() override;
};
