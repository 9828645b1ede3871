// Live frames into the DXF window while live is toggled, the frame size changes and the
// window closes. Frames come from another thread (an emitter at 60 fps) and through the
// main window's route from the synthetic camera; the sanitizer builds report any read
// beyond a frame and any race on the hand-over.

#include "App/StartUp.h"
#include "Compare/Dxf/DxfWindow.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Video/VeridanVideoHandler.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const QByteArray fastCamera = "Synthetic Camera,formats=YUYV:1920x1080,fps=60";

// Frames of exactly width × height × 3 bytes from a thread of its own, 60 a second. The
// route is taken and dropped under the emitter's lock, as a delivery side must: after
// unroute() returns no frame reaches the window.
class FrameEmitter : public QObject
{
    Q_OBJECT

public:
    ~FrameEmitter() override { stop(); }

    void start(QSize size)
    {
        stop();
        frameSize = size;
        buffer.resize(size_t(size.width()) * size_t(size.height()) * 3);
        for (size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = uchar((i / 3) % 251);
        running = true;
        thread = std::thread([this] { run(); });
    }
    void stop()
    {
        running = false;
        if (thread.joinable())
            thread.join();
    }
    void route(DxfWindow *window)
    {
        std::lock_guard<std::mutex> lock(routeLock);
        connect(this, &FrameEmitter::frame, window, &DxfWindow::updateScene, Qt::DirectConnection);
    }
    void unroute(DxfWindow *window)
    {
        std::lock_guard<std::mutex> lock(routeLock);
        disconnect(this, nullptr, window, nullptr);
    }
    // The byte the emitter writes at pixel x of a row starting at pixel index row.
    static uchar valueAt(int pixelIndex) { return uchar(pixelIndex % 251); }

    std::atomic<int> sent{0};

signals:
    void frame(uchar *bytes);

private:
    void run()
    {
        while (running) {
            {
                std::lock_guard<std::mutex> lock(routeLock);
                emit frame(buffer.data());
            }
            ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }

    QSize frameSize;
    std::vector<uchar> buffer;
    std::atomic<bool> running{false};
    std::mutex routeLock;
    std::thread thread;
};

class CountingMainWindow : public MainWindowCameraControls
{
public:
    VeridanVideoHandler *controller() const { return captureController; }
    void setDxfWindow(DxfWindow *window) { dxfWindow = window; }
    void openCameraSettings() override { ++cameraSettingsOpened; }
    int cameraSettingsOpened = 0;
};

bool showsFrameOf(const DxfWindow &window, QSize size)
{
    const QImage shown = window.background();
    return shown.size() == size && !DxfWindow::isGreyPlaceholder(shown);
}

} // namespace

class DxfWindowLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void framesFromAnotherThread();
    void routedFromTheCamera();
};

void DxfWindowLiveTest::initTestCase()
{
    installFontSubstitutions();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qputenv("VERIDAN_SYNTHETIC_DEVICES", fastCamera);
}

void DxfWindowLiveTest::framesFromAnotherThread()
{
    QPointer<DxfWindow> window = new DxfWindow(nullptr, 0.01, QStringLiteral("mm"));
    window->show();
    FrameEmitter emitter;
    emitter.route(window);
    window->setFrameSize(1920, 1080);
    emitter.start(QSize(1920, 1080));

    window->startLive();
    QTRY_VERIFY_WITH_TIMEOUT(showsFrameOf(*window, QSize(1920, 1080)), 20000);
    // The frame arrives whole: its last pixel is the emitter's.
    const QImage first = window->background().convertToFormat(QImage::Format_RGB888);
    const int last = 1920 * 1080 - 1;
    QCOMPARE(first.constScanLine(1079)[1919 * 3], FrameEmitter::valueAt(last));

    for (int toggle = 0; toggle < 1000; ++toggle) {
        window->toggleLive(toggle % 2 == 0);
        if (toggle % 100 == 0) {
            const int sent = emitter.sent;
            QTRY_VERIFY_WITH_TIMEOUT(emitter.sent > sent + 1, 20000);
        }
    }
    QVERIFY(!window->isLive());
    QVERIFY(DxfWindow::isGreyPlaceholder(window->background()));

    // The delivery side changes the size only while it sends nothing.
    emitter.stop();
    window->setFrameSize(640, 480);
    emitter.start(QSize(640, 480));
    window->startLive();
    QTRY_VERIFY_WITH_TIMEOUT(showsFrameOf(*window, QSize(640, 480)), 20000);

    // Closing while frames flow: the receiver of destroySignal drops the route, then the window.
    connect(window, &DxfWindow::destroySignal, window, [&] {
        emitter.unroute(window);
        delete window;
    });
    window->closeWindow();
    QVERIFY(!window);
    const int sent = emitter.sent;
    QTRY_VERIFY_WITH_TIMEOUT(emitter.sent > sent + 2, 20000);
    emitter.stop();
}

void DxfWindowLiveTest::routedFromTheCamera()
{
    CountingMainWindow main;
    main.readSettings();
    main.initializeVeridanSoftware();
    QTRY_VERIFY_WITH_TIMEOUT(main.controller() && main.controller()->framesDelivered() > 0, 30000);

    QPointer<DxfWindow> window = new DxfWindow(&main, 0.01, QStringLiteral("mm"));
    window->show();
    main.setDxfWindow(window);
    main.connectCameraControlsRequest(window.data());
    window->findChild<QAbstractButton *>(QStringLiteral("cameraControlsButton"))->click();
    QCOMPARE(main.cameraSettingsOpened, 1);

    main.dxfLiveEnabled();
    QCOMPARE(window->frameWidth, 1920);
    QCOMPARE(window->frameHeight, 1080);
    for (int toggle = 0; toggle < 1000; ++toggle) {
        window->toggleLive(toggle % 2 == 0);
        if (toggle % 100 == 0) {
            QTRY_VERIFY_WITH_TIMEOUT(showsFrameOf(*window, QSize(1920, 1080)), 20000);
        }
    }
    window->startLive();
    const quint64 delivered = main.controller()->framesDelivered();
    QTRY_VERIFY_WITH_TIMEOUT(main.controller()->framesDelivered() > delivered + 2, 20000);

    // As the main window closes its side window: the route goes back, then the window.
    connect(window, &DxfWindow::destroySignal, &main, [&] {
        main.dxfLiveDisabled();
        main.setDxfWindow(nullptr);
        delete window;
    });
    window->closeWindow();
    QVERIFY(!window);
    const quint64 after = main.controller()->framesDelivered();
    QTRY_VERIFY_WITH_TIMEOUT(main.controller()->framesDelivered() > after + 2, 20000);
}

QTEST_MAIN(DxfWindowLiveTest)
#include "tst_dxfwindowlive.moc"
