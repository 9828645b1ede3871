// The right-click and key handling of the window's tool buttons and picture strip, and
// the orderly close: the unsaved-measurements question first, then recordings and side
// windows, the window state and the other top-level windows.
#include "MainWindow/VeridanMainWindow.h"

#include "App/CameraCaptureBox.h"
#include "App/Logger.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/FullVersionMenu.h"
#include "Video/LiveView/VeridanViewScrollArea.h"
#include "ui_MainWindowCameraControls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QToolButton>

namespace {

void trace(const char *message, int line)
{
    Logger::getInstance().Log(message, "VeridanMainWindow::closeEvent", line);
}

bool rightPress(QEvent *event)
{
    return event->type() == QEvent::MouseButtonPress
           && (static_cast<QMouseEvent *>(event)->buttons() & Qt::RightButton);
}

} // namespace

// ---- tool buttons

bool VeridanMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched && (watched == imageScrollArea || watched == liveScrollArea)) {
        refitOnResize();
        return QMainWindow::eventFilter(watched, event);
    }
    // Hover and move events, by far the most frequent, are none of the filter's business.
    switch (event->type()) {
    case QEvent::ContextMenu:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        break;
    default:
        return QMainWindow::eventFilter(watched, event);
    }
    if (!destroying && filterToolButtonEvent(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool VeridanMainWindow::filterToolButtonEvent(QObject *watched, QEvent *event)
{
    const bool contextMenu = event->type() == QEvent::ContextMenu;
    FullVersionMenu *menu = sideMenu.get();
    if (watched == pictureStrip && contextMenu) {
        // The strip's own menu comes from its items; a mouse context menu here has none.
        return static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse;
    }
    if ((watched == ui->MeasureDistanceButton || (menu && watched == menu->measurementButton)) && contextMenu) {
        mouseSelectCursor();
        showMeasurementsMenu();
        disconnectLineAction();
        updateMeasurementToolButton();
        return true;
    }
    if (graticuleButton && watched == graticuleButton.get() && contextMenu) {
        graticuleContextMenu();
        return true;
    }
    if (menu && watched == menu->compareButton && rightPress(event)) {
        showCompareMenu(true);
        return true;
    }
    if (watched == ui->CompareMenu && rightPress(event)) {
        showCompareMenu(false);
        return true;
    }
    if (menu && watched == menu->annotationButton && rightPress(event)) {
        mouseSelectCursor();
        showNotationMenu();
        return true;
    }
    if (menu && watched == menu->overlayButton && rightPress(event)) {
        showoverLayMenu();
        return true;
    }
    if (menu && watched == menu->deviceSettingsButton && event->type() == QEvent::MouseButtonPress
        && (static_cast<QMouseEvent *>(event)->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        showDevicepropertiesMenu();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        Logger::getInstance().Log("KEY PRESSED!!!", "VeridanMainWindow::eventFilter", __LINE__);
        if (key->key() != Qt::Key_Space)
            return false;
        // A held Space starts or stops live video once.
        if (!key->isAutoRepeat())
            playPauseVideoSwitch();
        return true;
    }
    if (watched == ui->ZoomButton && contextMenu)
        showZoomMenu(); // the button's own handling goes on
    return false;
}

// ---- closing

bool VeridanMainWindow::confirmClose()
{
    if (sceneData.saveFlag)
        return true;
    automaticallyCloseQMessageBox();
    QMessageBox box(QMessageBox::Warning, tr("Exit VERIDAN"),
                    tr("Unsaved Measurements data will be erased.\nAre you sure you want to close?"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setWindowIcon(windowIcon());
    box.setStyleSheet(pushButtonStyleSheet());
    return box.exec() == QMessageBox::Ok;
}

void VeridanMainWindow::stopForClose()
{
    closing = true;
    disconnectCameraControls();
    stopSoundForClose();
    // The live comparison gives the live view back before the recordings stop.
    if (liveComparisonOpen)
        destroyCompareLiveWindow();
    const QList<CameraCaptureBox *> boxes = {captureBox.get(), examinationCaptureBox()};
    const auto anyChecked = [&boxes](QToolButton *CameraCaptureBox::*button) {
        for (CameraCaptureBox *box : boxes) {
            if (box && box->*button && (box->*button)->isChecked())
                return true;
        }
        return false;
    };
    // Each recording gets a second to write its file; events go on meanwhile.
    if (anyChecked(&CameraCaptureBox::captureVideoButton)) {
        recordVideo(false);
        addWaitTime(1000);
    }
    if (anyChecked(&CameraCaptureBox::timeLapseButton)) {
        recordLapseVideo(false);
        addWaitTime(1000);
    }
    closeSideWindows();
    automaticallyCloseQMessageBox();
}

void VeridanMainWindow::closeEvent(QCloseEvent *event)
{
    trace("CLOSE EVENT TRIGGERED!", __LINE__);
    // The waits of a running close process events: a second request must not nest a
    // second shutdown, nor open a second question.
    if (closing || closeQuestionOpen) {
        event->ignore();
        return;
    }
    if (ui->stackedWidget->currentWidget() != ui->main_page) {
        ui->stackedWidget->setCurrentWidget(ui->main_page);
        setWindowTitle(QStringLiteral("VERIDAN"));
        menuBar()->show();
        update();
        event->ignore();
        return;
    }
    closeQuestionOpen = true;
    const bool accepted = confirmClose();
    closeQuestionOpen = false;
    if (!accepted) {
        event->ignore(); // nothing was stopped or closed yet
        return;
    }
    stopForClose();
    if (capillaroscopyOpen) {
        trace("Database Active", __LINE__);
        moduleClosed();
        ui->folderView->collapseAll();
        ui->actionBrowse->setEnabled(true);
    }
    if (countingWindow)
        countingWindow->hide();
    saveProgState();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != this && window->isVisible())
            window->close();
    }
    event->accept();
    trace("end", __LINE__);
}
