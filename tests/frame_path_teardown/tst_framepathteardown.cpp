// Tearing the live-frame path down while 1920 x 1080 frames flow at 60 fps: the controller,
// a side window and the main window each go at random moments, the camera restarts, and the
// window closes while a recording runs. Nothing may reach freed memory (the sanitizer build
// reports it), and every grabber is gone afterwards: a grabber is deleted only once its run
// loop and its delivery thread have ended (a running QThread or a joinable std::thread that
// is destroyed aborts the program).

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Compare/LiveSideWindow.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "TestSupport.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/Recording/VeridanVideoWrite.h"
#include "Video/VeridanFrameGrabber.h"
#include "Video/VeridanVideoHandler.h"

#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>

namespace {

const QByteArray fastCamera = "Synthetic Camera,formats=YUYV:1920x1080,fps=60";
// Frames come as fast as the build runs its code.
const int frameWait = 20000 * TestSupport::sanitizerSlowdown();

// Reads every routed frame to its last byte at the size it was given.
class SideWindow : public QObject, public LiveSideWindow
{
    Q_OBJECT

public:
    SideWindow() { connect(this, &SideWindow::updateScene, this, &SideWindow::takeFrame); }
    QObject *frameTarget() override { return this; }
    void setFrameSize(int width, int height) override
    {
        frameWidth = width;
        frameHeight = height;
    }
    void stopLive() override {}
    int frames = 0;

signals:
    void updateScene(uchar *frame);

private:
    void takeFrame(uchar *frame)
    {
        const size_t bytes = size_t(frameWidth) * size_t(frameHeight) * 3;
        if (bytes > 0)
            checksum += frame[0] + frame[bytes - 1];
        ++frames;
    }
    int frameWidth = 0;
    int frameHeight = 0;
    unsigned checksum = 0;
};

class TeardownWindow : public MainWindowCameraControls
{
public:
    VeridanVideoHandler *controller() const { return captureController; }
    int mode() const { return viewMode; }
    bool restartBusy() const { return restartGate.isBusy(); }
    VeridanVideoView *live() const { return liveView; }
    void setSideWindow(LiveSideWindow *window) { dxfWindow = window; }
};

} // namespace

class FramePathTeardownTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controllerDestroyedDuringDelivery_data() { rows(4); }
    void controllerDestroyedDuringDelivery();
    void sideWindowDestroyedDuringDelivery_data() { rows(2); }
    void sideWindowDestroyedDuringDelivery();
    void windowDestroyedDuringDelivery_data() { rows(8); }
    void windowDestroyedDuringDelivery();
    void restartsWhileFramesFlow_data() { rows(8); }
    void restartsWhileFramesFlow();
    void closedWhileRecording();

private:
    // Fifty rounds in rows "1" to "count", which CTest runs apart (CMakeLists.txt has the
    // same counts): on a loaded machine a row stays well inside Qt Test's limit per function.
    // Each row draws its moments from a seed of its own, so the rows try different ones.
    static void rows(int count);
    void startRow();
    std::unique_ptr<TeardownWindow> startWindow();
    // Lets delivery run for a random number of frames (0 to 3) before the next step.
    void randomMoment(VeridanVideoHandler *controller);
    std::mt19937 random{22};
};

void FramePathTeardownTest::initTestCase()
{
    installFontSubstitutions();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qputenv("VERIDAN_SYNTHETIC_DEVICES", fastCamera);
}

void FramePathTeardownTest::rows(int count)
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("rounds");
    const int total = 50;
    for (int row = 0; row < count; ++row) {
        const int rounds = total / count + (row < total % count ? 1 : 0);
        QTest::newRow(QByteArray::number(row + 1).constData()) << 22 + row << rounds;
    }
}

void FramePathTeardownTest::startRow()
{
    QFETCH(int, seed);
    random.seed(std::mt19937::result_type(seed));
}

std::unique_ptr<TeardownWindow> FramePathTeardownTest::startWindow()
{
    auto window = std::make_unique<TeardownWindow>();
    window->readSettings();
    window->initializeVeridanSoftware();
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT(window->controller() && !window->restartBusy(), frameWait);
        QTRY_COMPARE_WITH_TIMEOUT(window->mode(), 0, frameWait);
        QTRY_VERIFY_WITH_TIMEOUT(window->controller()->framesDelivered() > 0, frameWait);
    }();
    return window;
}

void FramePathTeardownTest::randomMoment(VeridanVideoHandler *controller)
{
    const quint64 target = controller->framesDelivered() + random() % 4;
    QTRY_VERIFY_WITH_TIMEOUT(controller->framesDelivered() >= target, frameWait);
    // Sometimes a frame is still waiting in the slot or queued to the controller.
    if (random() % 2) {
        const quint64 published = controller->frameGrabber()->publishedFrames();
        QTRY_VERIFY_WITH_TIMEOUT(controller->frameGrabber()->publishedFrames() > published, frameWait);
    }
}

void FramePathTeardownTest::controllerDestroyedDuringDelivery()
{
    startRow();
    QFETCH(int, rounds);
    for (int moment = 0; moment < rounds; ++moment) {
        auto *controller = new VeridanVideoHandler;
        unsigned checksum = 0;
        connect(controller, &VeridanVideoHandler::updateVideoSignal, controller,
                [&checksum, controller](uchar *frame) {
                    const size_t bytes = size_t(controller->getFrameWidth())
                                         * size_t(controller->getFrameHeight()) * 3;
                    checksum += frame[0] + frame[bytes - 1];
                });
        controller->initCamera(0);
        QCOMPARE(controller->getFrameWidth(), 1920);
        controller->startTracking();
        QPointer<VeridanFrameGrabber> grabber = controller->frameGrabber();
        randomMoment(controller);
        delete controller;
        QVERIFY(!grabber);
    }
}

void FramePathTeardownTest::sideWindowDestroyedDuringDelivery()
{
    startRow();
    QFETCH(int, rounds);
    std::unique_ptr<TeardownWindow> window = startWindow();
    for (int moment = 0; moment < rounds; ++moment) {
        auto side = std::make_unique<SideWindow>();
        window->setSideWindow(side.get());
        window->dxfLiveEnabled();
        randomMoment(window->controller());
        // The window closes itself: its route goes first, as the real side windows do.
        window->dxfLiveDisabled();
        side.reset();
        window->setSideWindow(nullptr);
    }
    QPointer<VeridanFrameGrabber> grabber = window->controller()->frameGrabber();
    window.reset();
    QVERIFY(!grabber);
}

void FramePathTeardownTest::windowDestroyedDuringDelivery()
{
    startRow();
    QFETCH(int, rounds);
    for (int moment = 0; moment < rounds; ++moment) {
        std::unique_ptr<TeardownWindow> window = startWindow();
        QPointer<VeridanFrameGrabber> grabber = window->controller()->frameGrabber();
        randomMoment(window->controller());
        window.reset();
        QVERIFY(!grabber);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void FramePathTeardownTest::restartsWhileFramesFlow()
{
    startRow();
    QFETCH(int, rounds);
    std::unique_ptr<TeardownWindow> window = startWindow();
    for (int restart = 0; restart < rounds; ++restart) {
        QPointer<VeridanVideoHandler> old = window->controller();
        QPointer<VeridanFrameGrabber> grabber = old->frameGrabber();
        randomMoment(old);
        window->restartCamera();
        QVERIFY(!grabber);
        QTRY_VERIFY_WITH_TIMEOUT(!old && window->controller() && !window->restartBusy(), frameWait);
        QTRY_VERIFY_WITH_TIMEOUT(window->controller()->framesDelivered() > 0, frameWait);
    }
}

void FramePathTeardownTest::closedWhileRecording()
{
    // A recording needs the program's lowest frame rate, which the instrumented build reaches
    // only with frames of a few times fewer pixels.
    const QSize size = TestSupport::sanitizerSlowdown() > 1 ? QSize(640, 480) : QSize(1920, 1080);
    qputenv("VERIDAN_SYNTHETIC_DEVICES",
            QStringLiteral("Synthetic Camera,formats=YUYV:%1x%2,fps=60").arg(size.width()).arg(size.height()).toUtf8());
    QTemporaryDir folder;
    std::unique_ptr<TeardownWindow> window = startWindow();
    VeridanVideoView *view = window->live();
    QTRY_VERIFY_WITH_TIMEOUT(view->framesPerSecond() >= VeridanVideoWrite::lowestFrameRate, frameWait);
    QVERIFY(view->initializeVideo(folder.path() + QLatin1Char('/'), size.width(), size.height(), 1));
    QVERIFY(view->isRecording());
    randomMoment(window->controller());
    QPointer<VeridanFrameGrabber> grabber = window->controller()->frameGrabber();
    window.reset();
    QVERIFY(!grabber);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qputenv("VERIDAN_SYNTHETIC_DEVICES", fastCamera);
}

QTEST_MAIN(FramePathTeardownTest)
#include "tst_framepathteardown.moc"
