#pragma once

#include "MainWindow/DEZMainWindow.h"

#include "Measurements/ToolChoice.h"

#include <QCoreApplication>

class QToolButton;

// The measurement and drawing tools layer of the main window. A tool command turns
// the user's choice into the tool state the measurement scene reads on the next press;
// everything it changes belongs to the window or to sceneData. It has no meta-object of
// its own: its slots are the virtual slots VeridanMainWindow declares.
class MainwindowMeasurements : public DEZMainWindow
{
    // The window has one meta-object, the shell's; the layers' texts share its
    // translation context, and lupdate files them under it too.
    Q_DECLARE_TR_FUNCTIONS(VeridanMainWindow)

public:
    explicit MainwindowMeasurements(QWidget *parent = nullptr);

    void resetRectangleTool() override;
    void readSnapMeasurement() override;
    void disconnectOverlayAction() override;
    void connectAnnotationAction() override;
    void updateSnapMeasurement() override;
    void addGridToImages(const QString &source, const QString &target) override;
    void drawlineItemClicked() override;
    void drawRectangleItemClicked() override;
    void drawFreeFormItemClicked() override;
    void drawCircleItemClicked() override;
    void drawArrowItemClicked() override;
    // The Measurement menu's "Triangle Drawing".
    void drawTriangleItemClicked();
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
    void objectBasedColorPickerClicked() override;

protected:
    // The overlay buttons' right-click rows, before the shell's own rows.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The view and calibration commands these tools call; virtual so that tests can
    // watch them.
    // Hides the measurement tools popup and takes distanceTool's action off both buttons.
    void disconnectLineAction() override;
    // Warns on the picture when a known camera is still uncalibrated.
    virtual void checkUncalibratedCamera();

    void clearAnnotationMode() override { annotationMode = false; }

    // Calibration and unit from a picture's side file; false when it holds none.
    bool readCalibrationAndUnit(const QString &picturePath, double *calibration, QString *unit);

    // True while one of the two annotation-line tools is active.
    bool annotationMode = false;

private:
    void chooseMeasurementTool(const char *slot);
    void chooseDrawingTool(const char *slot);
    // Pause, cursor and tool id shared by the measurement and the drawing tools; true
    // when the tool was chosen a second time and selection mode is back.
    bool enterTool(const ToolChoice::Command &command);
    void takeTool(const ToolChoice::Command &command);
    void runAnnotationCommand(const ToolChoice::Annotation &command);
    void leaveToSelection();
    QAction *formAction(const char *objectName) const;

    // The overlay commands (MainwindowMeasurementsOverlays.cpp).
    void finishOverlayCommand(int kind, QAction *action);
    void selectForOverlay(bool toggleSelect);
    bool usableCalibration() const;
    bool askGridFromCalibration();
    bool askGridInPixels();
    void showZeroDistanceMessage();
    void createGaugeOf(double diameter);
    void askRectangle(bool pixels, double calibration, const QString &unit);
    void rectangleFromStore(bool pixels, double calibration, const QString &unit);
    void placeRectangle(QSizeF size, bool pixels);
    bool filterOverlayButtonEvent(QObject *watched);
    void setHint(const char *hint);
};
