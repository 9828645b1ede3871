/*
 * Turns a menu or button command into the colour picking tool: one constant command record goes to
 * enterTool, then to takeTool unless enterTool reports a return to selection, and a view that
 * exists is repainted either way.
 */
#include "MainWindow/MainwindowMeasurements.h"

#include "Measurements/ToolChoice.h"
#include "View/VeridanViewHandler.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

constexpr int colorPickerTool = 30;

const ToolChoice::Command colorPickerCommand = {
    "objectBasedColorPickerClicked", colorPickerTool, 0, nullptr,
    QT_TRANSLATE_NOOP("VeridanMainWindow", "Pick a color by selecting on the object"), false, false};

} // namespace

void MainwindowMeasurements::objectBasedColorPickerClicked()
{
    qDebug() << "MainwindowMeasurements::objectBasedColorPickerClicked";
    // Live video freezes, the picker becomes the tool; chosen twice, selection is back.
    if (!enterTool(colorPickerCommand))
        takeTool(colorPickerCommand);
    if (imageView)
        imageView->update();
}
