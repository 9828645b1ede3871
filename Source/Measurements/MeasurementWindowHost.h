#pragma once

#include "Measurements/TableWorkbook.h"

#include <QString>

#include <memory>

class QTableWidget;

// What the measurement scene needs of the main window beyond the picture scenes' common
// PictureWindowHost. The main window implements it; the scene finds it by dynamic_cast
// on its parent and skips the call when the parent is something else.
class MeasurementWindowHost
{
public:
    virtual ~MeasurementWindowHost() = default;

    // Back to the selection mode (idle true) when an item is done.
    virtual void changeCursor(bool idle) = 0;
    virtual void clearButtonClicked() = 0;
    virtual void saveImageClicked() = 0;
    // The id of the checked counting-category button, or -1 when none is checked.
    virtual int checkedCategoryButton() const = 0;
    // The settings group of the module in front.
    virtual QString getCurrentModule() const = 0;
    // Width of the picture shown, in pixels.
    virtual int pictureWidth() const = 0;
    // The four-column measurement table (Tool, Parameter, Value, Unit), or null.
    virtual QTableWidget *tableWidget() const = 0;
    // Sums the counting categories' rows into the counting panel.
    virtual void sumCategoryCounts() = 0;
    // Hands the table to the streaming CSV export.
    virtual void streamMeasurementsTable() = 0;
    // A new workbook with a new sheet for the table exports; throws a std::exception when
    // none can be made. A window without a workbook layer gives none.
    virtual std::unique_ptr<TableWorkbook> createTableWorkbook(bool /*quitWhenDone*/) { return nullptr; }

    // The texts of the picture's information box: its format, the device and the
    // magnification chosen.
    struct InfoTexts
    {
        QString format;
        QString device;
        QString magnification;
    };
    virtual InfoTexts infoTexts() const { return {}; }
    // Checks or unchecks the "Enhance Contrast" button, and nothing else.
    virtual void setEnhanceContrastChecked(bool /*checked*/) {}

    // A calibration has ended: accepted after a valid distance (the new calibration is in
    // sceneData then), false when the user cancelled.
    virtual void calibrateDone(bool /*accepted*/) {}
    // The stored factor and unit of the magnification at index.
    virtual void storeMagnificationCalibration(int /*index*/, double /*factor*/, QString /*unit*/) {}
    // The unsaved-measurements question: sets sceneData.exitCancelled when answered
    // Cancel, and sceneData.saveFlag when answered OK.
    virtual void exitOk() {}
};
