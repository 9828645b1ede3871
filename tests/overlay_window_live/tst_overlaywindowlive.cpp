// Live frames into the "Interval Display" window while live is toggled, pictures are
// handed over, the frame size changes and the window closes. Frames come from a thread of
// the test's own and through the main window's route from the synthetic camera; the
// sanitizer builds report any read beyond a frame and any race on the hand-over.

#include "App/StartUp.h"
#include "Compare/OverlayComparisonFrame.h"
#include "Compare/OverlayComparisonWidget.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Video/VeridanVideoHandler.h"

#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const QByteArray camera720 = "Synthetic Camera,formats=YUYV:1280x720,fps=60";
constexpr int toggles = 1000;
constexpr qint64 streamMs = 10000;

// Frames of exactly width × height × 3 bytes from a thread of its own, 60 a second. After
// switchAfter frames it tells the window the new size and sends the smaller frames, as a
// device reopened at another size does. The route is taken and dropped under the
// emitter's lock: after unroute() returns no frame reaches the window.
class FrameEmitter : public QObject
{
    Q_OBJECT

public:
    ~FrameEmitter() override { stop(); }

    void start(OverlayComparisonWidget *target, QSize first, QSize second, int switchAfter)
    {
        window = target;
        sizes[0] = first;
        sizes[1] = second;
        switchFrame = switchAfter;
        for (int i = 0; i < 2; ++i) {
            buffers[i].resize(size_t(sizes[i].width()) * size_t(sizes[i].height()) * 3);
            for (size_t b = 0; b < buffers[i].size(); ++b)
                buffers[i][b] = uchar((b / 3) % 251);
        }
        window->setFrameSize(first.width(), first.height());
        route();
        running = true;
        thread = std::thread([this] { run(); });
    }
    void stop()
    {
        running = false;
        if (thread.joinable())
            thread.join();
    }
    void route()
    {
        std::lock_guard<std::mutex> lock(routeLock);
        routed = true;
        connect(this, &FrameEmitter::frame, window, &OverlayComparisonWidget::updateScene, Qt::DirectConnection);
    }
    void unroute()
    {
        std::lock_guard<std::mutex> lock(routeLock);
        routed = false;
        disconnect(this, nullptr, window, nullptr);
    }

    std::atomic<int> sent{0};

signals:
    void frame(uchar *bytes);

private:
    void run()
    {
        int current = 0;
        while (running) {
            {
                std::lock_guard<std::mutex> lock(routeLock);
                if (routed && current == 0 && sent >= switchFrame) {
                    current = 1;
                    window->setFrameSize(sizes[1].width(), sizes[1].height());
                }
                emit frame(buffers[current].data());
            }
            ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }

    OverlayComparisonWidget *window = nullptr;
    bool routed = false; // under routeLock
    QSize sizes[2];
    std::vector<uchar> buffers[2];
    int switchFrame = 0;
    std::atomic<bool> running{false};
    std::mutex routeLock;
    std::thread thread;
};

class RoutingMainWindow : public MainWindowCameraControls
{
public:
    VeridanVideoHandler *controller() const { return captureController; }
    void setOverlayWindow(LiveSideWindow *window) { overlayWindow = window; }
};

QImage stripPicture(QRgb colour)
{
    QImage picture(640, 360, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

bool showsLiveFrame(const OverlayComparisonWidget &window, QSize size)
{
    return window.referencePicture().size() == size;
}

// Toggles live until both the count is reached and the stream ran for streamMs; every
// hundred toggles it waits for frames to arrive, and every two hundred it hands over a
// picture as the picture strip does.
template <typename FramesSoFar>
void toggleWhileFramesFlow(OverlayComparisonWidget &window, FramesSoFar framesSoFar)
{
    QElapsedTimer clock;
    clock.start();
    for (int toggle = 0; toggle < toggles || clock.elapsed() < streamMs; ++toggle) {
        window.liveButton()->toggle();
        if (toggle % 200 == 0)
            window.changeScene(stripPicture(qRgb(toggle % 256, 40, 200)));
        if (toggle % 100 == 0) {
            const auto before = framesSoFar();
            QTRY_VERIFY_WITH_TIMEOUT(framesSoFar() > before + 1, 20000);
        }
    }
}

} // namespace

class OverlayWindowLiveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void framesFromAnotherThread();
    void routedFromTheCamera();
};

void OverlayWindowLiveTest::initTestCase()
{
    installFontSubstitutions();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qputenv("VERIDAN_SYNTHETIC_DEVICES", camera720);
}

void OverlayWindowLiveTest::framesFromAnotherThread()
{
    QPointer<OverlayComparisonWidget> window = new OverlayComparisonWidget;
    window->show();
    FrameEmitter emitter;
    window->startLive();
    emitter.start(window, QSize(1280, 720), QSize(640, 480), 120);
    QTRY_VERIFY_WITH_TIMEOUT(showsLiveFrame(*window, QSize(1280, 720)), 20000);
    // The frame arrives whole: its last pixel is the emitter's.
    const QImage first = window->referencePicture().toImage().convertToFormat(QImage::Format_RGB888);
    QCOMPARE(first.constScanLine(719)[1279 * 3], uchar((1280 * 720 - 1) % 251));

    toggleWhileFramesFlow(*window, [&] { return emitter.sent.load(); });

    // By now the emitter sends the smaller frames.
    window->startLive();
    QTRY_VERIFY_WITH_TIMEOUT(showsLiveFrame(*window, QSize(640, 480)), 20000);
    window->changeScene(stripPicture(qRgb(200, 10, 10)));
    QCOMPARE(window->pictureCount(), 2);
    QCOMPARE(window->overlayPicture().size(), QSize(640, 360));

    // Closing while frames flow: the receiver of destroySignal drops the route, then the window.
    connect(window, &OverlayComparisonWidget::destroySignal, window, [&] {
        emitter.unroute();
        delete window;
    });
    window->close();
    QVERIFY(!window);
    const int sent = emitter.sent;
    QTRY_VERIFY_WITH_TIMEOUT(emitter.sent > sent + 2, 20000);
    emitter.stop();
}

void OverlayWindowLiveTest::routedFromTheCamera()
{
    RoutingMainWindow main;
    main.readSettings();
    main.initializeVeridanSoftware();
    QTRY_VERIFY_WITH_TIMEOUT(main.controller() && main.controller()->framesDelivered() > 0, 30000);

    QPointer<OverlayComparisonWidget> window = new OverlayComparisonWidget(&main);
    window->setWindowFlag(Qt::Window);
    window->show();
    main.setOverlayWindow(window.data());
    main.overlayLiveEnabled();
    window->startLive();
    QTRY_VERIFY_WITH_TIMEOUT(showsLiveFrame(*window, QSize(1280, 720)), 20000);

    toggleWhileFramesFlow(*window, [&] { return main.controller()->framesDelivered(); });

    // A picture from the strip lies over the live picture.
    window->startLive();
    QTRY_VERIFY_WITH_TIMEOUT(showsLiveFrame(*window, QSize(1280, 720)), 20000);
    window->changeScene(stripPicture(qRgb(10, 200, 10)));
    QCOMPARE(window->pictureCount(), 2);
    QCOMPARE(window->overlayPicture().size(), QSize(1280, 720));
    QVERIFY(!window->comparisonFrame()->overlay()->pixmap().isNull());

    // As the main window closes its side window: the route goes back, then the window.
    connect(window, &OverlayComparisonWidget::destroySignal, &main, [&] {
        main.overlayLiveDisabled();
        main.setOverlayWindow(nullptr);
        delete window;
    });
    window->close();
    QVERIFY(!window);
    const quint64 after = main.controller()->framesDelivered();
    QTRY_VERIFY_WITH_TIMEOUT(main.controller()->framesDelivered() > after + 2, 20000);
}

QTEST_MAIN(OverlayWindowLiveTest)
#include "tst_overlaywindowlive.moc"
