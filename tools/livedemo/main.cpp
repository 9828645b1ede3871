// livedemo [--device N] [--seconds S] [--record PREFIX] [--screenshot FILE]
//          [--grid N] [--cross] [--scale-bar CAL,UNIT] [--properties] [--adjust]
//
// Shows live video of capture device N for S seconds in the live view, as the main window
// does: controller frames go to the view, which draws them and counts the frame rate. With
// --record it records from the second second to the end into PREFIX<date_time>.avi; with
// --screenshot it saves a picture of the window at the end. Prints the last frame-rate text.
// --grid, --cross and --scale-bar lay the grid of N pixels, the crosshair and the scale bar
// of CAL units per pixel (for example 0.01,mm) over the picture. --properties opens the
// device's "Device Properties" over the window after a second; --adjust opens the "Video
// Adjustment" window over it instead; with either the screenshot shows the whole screen.

#include "App/StartUp.h"
#include "Video/CaptureDevices/DirectShowCapture.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/LiveView/VeridanViewScrollArea.h"
#include "Video/Recording/VeridanVideoWrite.h"
#include "Video/VeridanVideoHandler.h"
#include "View/MeasurementSettings.h"
#include "View/PictureWindowHost.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// The main window's part the live scene talks to; the demo has no snapshots or camera keys.
class DemoHost : public QObject, public PictureWindowHost
{
public:
    QString currentDeviceName() const override { return device; }
    QString device;

    bool isFullScreenView() const override { return false; }
    void showZoomMenu() override {}
    void resetRectangle() override {}
    void fullScreenView() override {}
    void captureImageClicked() override {}
    void handleCameraKey(QKeyEvent *, bool) override {}
    void resultImageStacking(const QImage &) override {}
};

int fail(const QString &message)
{
    std::fprintf(stderr, "livedemo: %s\n", qPrintable(message));
    return 1;
}

int parseCount(const QCommandLineParser &parser, const QCommandLineOption &option, int lowest,
               int highest, bool *ok)
{
    const int value = parser.value(option).toInt(ok);
    *ok = *ok && value >= lowest && value <= highest;
    return value;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutions();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Live view over a capture device."));
    parser.addHelpOption();
    const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("Device index."),
                                    QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Run time."),
                                     QStringLiteral("S"), QStringLiteral("5"));
    const QCommandLineOption record(QStringLiteral("record"),
                                    QStringLiteral("Record into files starting with PREFIX."),
                                    QStringLiteral("PREFIX"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save a picture of the window."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption grid(QStringLiteral("grid"), QStringLiteral("Grid of N pixels."),
                                  QStringLiteral("N"));
    const QCommandLineOption cross(QStringLiteral("cross"), QStringLiteral("The crosshair."));
    const QCommandLineOption scaleBar(QStringLiteral("scale-bar"),
                                      QStringLiteral("Scale bar for CAL units per pixel."),
                                      QStringLiteral("CAL,UNIT"));
    const QCommandLineOption properties(QStringLiteral("properties"),
                                        QStringLiteral("Open the device's properties over the window."));
    const QCommandLineOption adjust(QStringLiteral("adjust"),
                                    QStringLiteral("Open the Video Adjustment window over the live view."));
    parser.addOptions({device, seconds, record, screenshot, grid, cross, scaleBar, properties, adjust});
    parser.process(application);

    bool ok = false;
    const int runSeconds = parseCount(parser, seconds, 1, 3600, &ok);
    if (!ok)
        return fail(QStringLiteral("bad --seconds"));
    const int deviceCount = DirectShowCapture::instance().listCaptureDevices(true);
    const int index = parseCount(parser, device, 0, qMax(0, deviceCount - 1), &ok);
    if (!ok || deviceCount == 0)
        return fail(QStringLiteral("no device %1 (%2 listed)").arg(parser.value(device)).arg(deviceCount));

    DemoHost host;
    host.device = QString::fromUtf8(DirectShowCapture::instance().captureDeviceName(index));
    MeasurementSettings sceneData;
    auto *scene = new VeridanLiveScene(&host, &sceneData);
    if (parser.isSet(grid)) {
        sceneData.gridSpacing = parseCount(parser, grid, 1, 100000, &ok);
        if (!ok)
            return fail(QStringLiteral("bad --grid"));
        scene->showGrid();
    }
    if (parser.isSet(cross))
        scene->showCross();
    if (parser.isSet(scaleBar)) {
        const QStringList parts = parser.value(scaleBar).split(QLatin1Char(','));
        sceneData.calibration = parts.value(0).toDouble(&ok);
        if (!ok || parts.size() != 2)
            return fail(QStringLiteral("bad --scale-bar"));
        sceneData.unit = parts.at(1);
        // The bar sits in the frame's corner, so it follows the scene's size.
        QObject::connect(scene, &QGraphicsScene::sceneRectChanged, scene, [scene] {
            scene->removeMeasurementLine();
            scene->displayMeasurementLine();
        });
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("livedemo"));
    auto *layout = new QVBoxLayout(&window);
    auto *fpsLabel = new QLabel(&window);
    auto *area = new VeridanViewScrollArea(&window);
    auto *view = new VeridanVideoView(scene, fpsLabel);
    area->setWidgetResizable(true);
    area->setAlignment(Qt::AlignCenter);
    area->setWidget(view);
    area->setPalette(QPalette(QColor(171, 168, 168)));
    area->setBackgroundRole(QPalette::Window);
    layout->addWidget(fpsLabel);
    layout->addWidget(area, 1);
    window.resize(1320, 800);
    window.show();

    VeridanVideoHandler controller;
    QObject::connect(&controller, &VeridanVideoHandler::updateVideoSignal, view,
                     [view, &controller](uchar *frame) {
                         view->updateImage(frame, controller.getFrameWidth(),
                                           controller.getFrameHeight());
                     },
                     Qt::DirectConnection);
    controller.initCamera(index);
    controller.startTracking();

    if (parser.isSet(properties)) {
        QTimer::singleShot(1000, &window, [&controller, &window] {
            controller.showDeviceProperties(int(window.winId()));
        });
    }

    if (parser.isSet(adjust)) {
        controller.updateDeviceSettings(QStringLiteral("Veridan"));
        QTimer::singleShot(1000, &window, [&controller] { controller.showAdjustment(QStringLiteral("livedemo")); });
    }

    const int recordStartMs = runSeconds >= 3 ? 2100 : 1100;
    QElapsedTimer recordClock;
    int recordRate = 0;
    QString recordedFile;
    QPointer<VeridanVideoWrite> recorder;
    if (parser.isSet(record)) {
        QTimer::singleShot(recordStartMs, view, [&] {
            recordRate = view->framesPerSecond();
            if (!view->initializeVideo(parser.value(record), controller.getFrameWidth(),
                                       controller.getFrameHeight(), 1)) {
                std::fprintf(stderr, "livedemo: recording refused at %d fps\n", recordRate);
                return;
            }
            recordClock.start();
            recorder = view->videoRecorder();
            recordedFile = recorder->outputPath();
        });
    }

    QTimer::singleShot(runSeconds * 1000, &application, [&] {
        const bool overWindow = parser.isSet(adjust) || parser.isSet(properties);
        const QPixmap picture = overWindow ? window.screen()->grabWindow(0) : window.grab();
        if (parser.isSet(screenshot) && !picture.save(parser.value(screenshot)))
            std::fprintf(stderr, "livedemo: could not write %s\n", qPrintable(parser.value(screenshot)));
        if (!recorder) {
            application.quit();
            return;
        }
        const double recorded = recordClock.elapsed() / 1000.0;
        view->toggleRecording();
        std::printf("livedemo: recorded %.2f s at %d fps into %s\n", recorded, recordRate,
                    qPrintable(recordedFile));
        // The file is closed when the recorder goes, a second after the stop.
        QObject::connect(recorder, &QObject::destroyed, &application, &QApplication::quit);
    });
    const int exitCode = application.exec();

    std::printf("livedemo: %s\n", qPrintable(fpsLabel->text()));
    controller.stopCameraThread();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return exitCode;
}
