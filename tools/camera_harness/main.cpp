// camera_harness
//
// The camera control object in a window of its own: the compact panel, the preset bar, a
// "Camera dialog" button and a checkable "Lens correction" button handed to the object as
// the main window's lens-correction toggle. Every signal of the object is printed; closing
// the window destroys the object. The ports come from VERIDAN_SERIAL_PORTS or the system.
// --screen-size INCH sets the dialog's screen size once the camera is set up;
// --close-after MS closes the window after that long (a scripted close during detection).
#include "App/StartUp.h"
#include "Camera/CameraControls.h"
#include "Camera/Presets.h"
#include "Camera/VeridanCameraControls.h"

#include "ui_CameraControl.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void printSignals(CameraControls *controls)
{
    QObject::connect(controls, &CameraControls::cameraControlsUpdated, [controls]() {
        say(QStringLiteral("cameraControlsUpdated type %1").arg(controls->cameraType));
        if (!controls->cameraConnected)
            return;
        Ui::CameraControl &ui = *controls->ui;
        say(QStringLiteral("zoom range %1-%2").arg(ui.zoomSlider->minimum()).arg(ui.zoomSlider->maximum()));
        say(QStringLiteral("cameraBox \"%1\"").arg(ui.cameraBox->currentText()));
        say(QStringLiteral("lenses %1").arg(ui.LensBox->count()));
    });
    QObject::connect(controls, &CameraControls::contrastChanged, [](int v) { say(QStringLiteral("contrastChanged %1").arg(v)); });
    QObject::connect(controls, &CameraControls::updateHFlip, [](int v) { say(QStringLiteral("updateHFlip %1").arg(v)); });
    QObject::connect(controls, &CameraControls::updateVFlip, [](int v) { say(QStringLiteral("updateVFlip %1").arg(v)); });
    QObject::connect(controls, &CameraControls::disconnectCamera, []() { say(QStringLiteral("disconnectCamera")); });
    QObject::connect(controls, &CameraControls::changeCameraSettings, []() { say(QStringLiteral("changeCameraSettings")); });
    QObject::connect(controls, &CameraControls::cameraSignalFailure, []() { say(QStringLiteral("cameraSignalFailure")); });
    QObject::connect(controls, &CameraControls::updateFocusStackingWidget, []() { say(QStringLiteral("updateFocusStackingWidget")); });
    QObject::connect(controls, &CameraControls::grabAFSImage, []() { say(QStringLiteral("grabAFSImage")); });
    QObject::connect(controls, &CameraControls::processAutomatedFocusStacking, []() { say(QStringLiteral("processAutomatedFocusStacking")); });
    QObject::connect(controls, &CameraControls::setAutoCalibration, [](double fov, double magnification, const QString &preset) {
        say(QStringLiteral("setAutoCalibration(%1, %2, \"%3\")").arg(fov).arg(magnification).arg(preset));
    });
    QObject::connect(controls, &CameraControls::helpClicked, []() { say(QStringLiteral("helpClicked")); });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Camera harness"));
    auto *lensCorrection = new QPushButton(QStringLiteral("Lens correction"));
    lensCorrection->setCheckable(true);
    auto *showDialog = new QPushButton(QStringLiteral("Camera dialog"));

    auto controls = std::make_unique<CameraControls>(lensCorrection);
    printSignals(controls.get());
    const int screenOption = QCoreApplication::arguments().indexOf(QStringLiteral("--screen-size"));
    if (screenOption > 0 && screenOption + 1 < QCoreApplication::arguments().size()) {
        const double inch = QCoreApplication::arguments().at(screenOption + 1).toDouble();
        QObject::connect(controls.get(), &CameraControls::cameraControlsUpdated, controls.get(), [&controls, inch]() {
            if (controls->cameraConnected)
                controls->ui->screenSizeBox->setValue(inch);
        }, Qt::QueuedConnection);
    }
    QObject::connect(lensCorrection, &QPushButton::clicked, [&controls](bool checked) {
        say(QStringLiteral("lens correction %1, lensCorrectionReady %2").arg(checked).arg(controls->lensCorrectionReady));
        controls->readCameraValues();
    });
    QObject::connect(showDialog, &QPushButton::clicked, [&controls]() { controls->showCameraDialog(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(showDialog);
    buttons->addWidget(lensCorrection);
    auto *column = new QVBoxLayout(&window);
    column->addLayout(buttons);
    column->addWidget(controls->panel);
    column->addWidget(controls->presets);
    window.show();
    const int closeOption = QCoreApplication::arguments().indexOf(QStringLiteral("--close-after"));
    if (closeOption > 0 && closeOption + 1 < QCoreApplication::arguments().size()) {
        QTimer::singleShot(QCoreApplication::arguments().at(closeOption + 1).toInt(), &window, [&window]() {
            say(QStringLiteral("closing"));
            window.close();
        });
    }

    const int result = app.exec();
    // The panel and bar sit in this window: take them out before the object releases them.
    controls->panel->setParent(nullptr);
    controls->presets->setParent(nullptr);
    controls.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
