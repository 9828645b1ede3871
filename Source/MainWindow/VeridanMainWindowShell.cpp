// Small members of the shell that several commands share.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CameraCaptureBox.h"
#include "App/ZaruzaveButtons.h"
#include "MainWindow/FullVersionMenu.h"
#include "ui_MainWindowCameraControls.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

// Several states can hold at once. The rules weigh the same, so the later one wins and a pressed
// or checked button keeps its darker grey under the mouse.
const char *const popupButtonStyle =
    "QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}  "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;} "
    "QToolButton:checked{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}";

} // namespace

void VeridanMainWindow::createToolPanels()
{
    // Has to run before anything that uses captureBox or sideMenu, such as the connections to the
    // save buttons. The layout gives sideMenu a Qt parent while the unique_ptr still owns it, so
    // the pointer must let go before that parent is destroyed.
    captureBox = std::make_unique<CameraCaptureBox>();
    sideMenu = std::make_unique<FullVersionMenu>();
    ui->verticalLayout_5->addWidget(sideMenu.get());
    sideMenu->show();
}

QAction *VeridanMainWindow::measurementToolAction(int tool) const
{
    // Never falls through without an action: a number not listed, such as 5, gets the plain line.
    switch (tool) {
    case 3: return ui->actionsimple_line;
    case 6: return ui->actionCircle3Points;
    case 7: return ui->actionCircleByRad;
    case 8: return ui->actionConcentricCircle3Point;
    case 9: return ui->actionConcentricCircleByRadius;
    case 11: return ui->actionAngle2Lines;
    case 12: return ui->actionAngle3Points;
    case 13: return ui->actionCurve;
    case 14: return ui->actionFreeForm;
    case 15: return ui->actionPolygon;
    case 16: return ui->actionFree_Line;
    case 100: return ui->actionMultiple_Line_Measurement;
    default: return ui->actionLine;
    }
}

void VeridanMainWindow::updateMeasurementToolButton()
{
    // Both buttons share one action, so their icon, text and enabled state stay in step.
    QAction *action = measurementToolAction(distanceTool);
    ui->MeasureDistanceButton->setDefaultAction(action);
    sideMenu->measurementButton->setDefaultAction(action);
}

void VeridanMainWindow::styleMenuToolButton(QToolButton *button, QAction *action)
{
    button->setStyleSheet(QLatin1String(popupButtonStyle));
    // An icon of 35 in a button of 41 leaves 3 pixels on each side.
    button->setFixedSize(41, 41);
    button->setIconSize(QSize(35, 35));
    button->setDefaultAction(action);
}

void VeridanMainWindow::enableToolPanels(bool enabled)
{
    sideMenu->setEnabled(enabled);
    captureBox->setEnabled(enabled);
    // The buttons sit in the box's container, which the window's layout holds.
    if (captureBox->boxWidget)
        captureBox->boxWidget->setEnabled(enabled);
    ui->horizontalWidget->setEnabled(enabled);
}

void VeridanMainWindow::automaticallyCloseQMessageBox()
{
    // Work on a copy: rejecting a box changes the application's list of windows.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Only message boxes are touched. Rejecting ends a box's exec as a dismissal, so the
        // waiting code carries on.
        if (auto *box = qobject_cast<QMessageBox *>(window))
            box->reject();
    }
}

void VeridanMainWindow::scheduleFullScreenFit()
{
    // With this as context the timer is dropped if the window goes within the 100 ms. zoomMode is
    // set after zoomFit and before connectZoomMenu, so the menu is connected with the new mode in
    // place.
    QTimer::singleShot(100, this, [this] {
        zoomFit();
        zoomMode = 3;
        connectZoomMenu();
    });
}
