/*
 * Runs the main window through its start-up stages off screen, then lets a test put either a still
 * picture or simulated live video into it. Tests set state through the exposed members, trigger
 * commands on the form, and read back the lists in which overrides note their calls in order.
 * Those overrides replace the real handlers, so the lists show which command was reached and not
 * its effect. showStill and showLive each set view mode, frame or image size and current scene
 * together, and the last one called decides what the commands act on.
 */
#pragma once

// The main window with the state the view and edit commands touch open to the tests, the
// tool handlers recorded, a controller that reports a frame size without a device, and a
// recording serial camera control.

#include "App/CameraCaptureBox.h"
#include "Camera/CameraControls.h"
#include "Compare/LiveComparisonWidget.h"
#include "Gallery/PicturesWidget.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/LiveView/VeridanViewScrollArea.h"
#include "Video/VeridanVideoHandler.h"
#include "View/VeridanViewHandler.h"
#include "ui_CountingForm.h"
#include "ui_MainWindowCameraControls.h"

#include <QApplication>
#include <QTimer>
#include <QMessageBox>
#include <QTimer>

// The getters read the public fields at each call, so a test can change the frame size after the
// window has taken the controller.
class FrameSizeController : public VeridanVideoHandler
{
public:
    FrameSizeController(int width, int height) : width(width), height(height) {}
    int getFrameWidth() const override { return width; }
    int getFrameHeight() const override { return height; }
    int width;
    int height;
};

// The three overrides do not call the base class, so they send nothing to a serial port. Arguments
// are part of the text, as in changeAutoFocus(1).
class RecordingCameraControls : public CameraControls
{
public:
    void changeAutoFocus(int on) override { calls << QStringLiteral("changeAutoFocus(%1)").arg(on); }
    void incrFocusValue() override { calls << QStringLiteral("incrFocusValue"); }
    void decrFocusValue() override { calls << QStringLiteral("decrFocusValue"); }
    QStringList calls;
};

// Keeps each requested shift as a point instead of moving the live view, so the deltas can be
// compared directly.
class RecordingComparison : public LiveComparisonWidget
{
public:
    void panningLiveView(double dx, double dy) override { moves << QPointF(dx, dy); }
    QList<QPointF> moves;
};

// Takes over the base constructors and otherwise behaves as the real scene. Only undo, redo and
// updateTable are noted without being carried out.
class RecordingScene : public VeridanMeasurementsHandler
{
public:
    using VeridanMeasurementsHandler::VeridanMeasurementsHandler;
    void undo() override { calls << QStringLiteral("undo"); }
    void redo() override { calls << QStringLiteral("redo"); }
    void updateTable() override { calls << QStringLiteral("updateTable"); }
    QStringList calls;
};

class CommandWindow : public MainWindowCameraControls
{
public:
    CommandWindow()
    {
        // Lets show() work, with layout and visibility as usual, but without a window appearing on
        // the screen. It has to be set before anything shows the window.
        setAttribute(Qt::WA_DontShowOnScreen);
        readSettings();
        initializeVeridanSoftware();
        // No live video start: the tests set up the view they need.
        loadTimer->stop();
    }

    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    Ui_CountingForm *counting() const { return countingForm.get(); }
    CameraCaptureBox *box() const { return captureBox.get(); }
    VeridanViewScrollArea *stillArea() const { return imageScrollArea; }
    VeridanViewScrollArea *liveArea() const { return liveScrollArea; }
    VeridanViewHandler *stillView() const { return imageView; }
    VeridanVideoView *liveVideo() const { return liveView; }
    VeridanLiveScene *live() const { return liveScene; }
    VeridanMeasurementsHandler *still() const { return measurementScene; }
    QDialog *zoomPanel() const { return zoomPopup; }
    QLabel *zoomText() const { return zoomLabel; }
    QLabel *hint() const { return statusLabel; }
    QButtonGroup *categories() const { return categoryButtons.get(); }
    QToolButton *graticulePopup() const { return graticuleButton.get(); }

    // The still picture of width x height in the measurement scene, as an opened picture.
    void showStill(int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before use.
        picture.fill(Qt::gray);
        displayFreezedImage(picture);
        imageWidth = width;
        imageHeight = height;
        viewMode = 2;
        currentScene = measurementScene;
    }
    // Live video from a controller of width x height, without a device.
    void showLive(int width, int height)
    {
        // Deletes the controller of an earlier call, so showLive can be repeated with another
        // size.
        dropController();
        controller = new FrameSizeController(width, height);
        captureController = controller;
        frameWidth = width;
        frameHeight = height;
        // The scene gets the size of the frame, so one scene unit equals one frame pixel.
        liveScene->setSceneRect(0, 0, width, height);
        changeImageVisiblity(true);
        cameraConnected = true;
        viewMode = 0;
        currentScene = liveScene;
    }
    // Only the controller made here: one the window made itself stays the window's, which
    // stops and joins its grabber threads when it goes.
    void dropController()
    {
        if (!controller)
            return;
        // The window may have switched to another controller meanwhile, and that one must stay. If
        // it still holds this one, its pointer is cleared before the delete so that it does not
        // dangle.
        if (captureController == controller)
            captureController = nullptr;
        delete controller;
        controller = nullptr;
    }
    // Runs before the base class destructors, so the window's own teardown no longer sees the
    // test's controller.
    ~CommandWindow() override { dropController(); }

    // Stands in for the file dialog: notes the folder it would open in and returns the prepared
    // answer, which is empty until a test sets it.
    QString chooseGraticuleFile(const QString &folder) override
    {
        dialogFolders << folder;
        return graticuleAnswer;
    }
    // The flag is written down at the moment of the call, because its value may have changed by
    // the time the test looks.
    void rectangleItemClicked() override { tools << QStringLiteral("rectangle:%1").arg(rectangleDoOnce); }
    void gaugeItemClicked(bool) override { tools << QStringLiteral("gauge:%1").arg(gaugeDoOnce); }
    void gridButtonClicked() override { tools << QStringLiteral("grid"); }
    void crossHairClicked() override { tools << QStringLiteral("cross"); }
    void sumCategoryCounts() override { tools << QStringLiteral("sumCategoryCounts"); }

    using VeridanMainWindow::foregroundFunctions;
    using MainWindowCameraControls::cameraControls;
    using MainWindowCameraControls::cameraSettingsMode;
    using MainWindowCameraControls::focusStackingMode;
    using VeridanMainWindow::capillaroscopyOpen;
    using VeridanMainWindow::compareMenuMode;
    using VeridanMainWindow::currentScene;
    using VeridanMainWindow::deviceName;
    using VeridanMainWindow::fullScreen;
    using VeridanMainWindow::graticuleItem;
    using VeridanMainWindow::graticuleShown;
    using VeridanMainWindow::graticulePicture;
    using VeridanMainWindow::measurementScene;
    using VeridanMainWindow::liveComparison;
    using VeridanMainWindow::liveComparisonOpen;
    using VeridanMainWindow::liveZoomFactor;
    using VeridanMainWindow::measurementsConfirmed;
    using VeridanMainWindow::sceneData;
    using VeridanMainWindow::sideFileTable;
    using VeridanMainWindow::sideFileTablePath;
    using VeridanMainWindow::viewMode;
    using VeridanMainWindow::zoomFactor;
    using VeridanMainWindow::zoomMode;
    using VeridanMainWindow::zoomPercent;

    FrameSizeController *controller = nullptr;
    QString graticuleAnswer;
    QStringList dialogFolders;
    QStringList tools;
};

// Answers the next modal message box with button, and notes its text.
class BoxAnswer : public QObject
{
public:
    // Must exist before the command that opens the box, since that command blocks in the box's own
    // event loop. The timer keeps firing inside that loop.
    explicit BoxAnswer(QMessageBox::StandardButton button) : button(button)
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            // The cast gives null when no modal window is open or when it is not a message box.
            // The poll then simply tries again.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The text is taken before the click, because the click closes the box. The chosen
            // button must be one the box offers, as button() returns null otherwise.
            texts << box->text();
            box->button(this->button)->click();
        });
        // Polling goes on after an answer, so later boxes get the same button and add their texts
        // until this object is destroyed.
        poll.start(10);
    }
    QStringList texts;

private:
    QMessageBox::StandardButton button;
    QTimer poll;
};
