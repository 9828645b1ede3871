// Live frames into the "Interval Display" window while live is toggled, pictures are
// handed over, the frame size changes and the window closes. Frames come from a thread of
// the test's own and through the main window's route from the synthetic camera; the
// sanitizer builds report any read beyond a frame and any race on the hand-over.

#include "App/StartUp.h"
#include "CameraRouteWindow.h"
#include "Compare/OverlayComparisonFrame.h"
#include "Compare/OverlayComparisonWidget.h"
#include "LiveFrameEmitter.h"

#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

const QByteArray camera720 = "Synthetic Camera,formats=YUYV:1280x720,fps=60";
constexpr int toggles = 1000;
constexpr qint64 streamMs = 10000;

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
    LiveFrameEmitter emitter(window);
    window->startLive();
    window->setFrameSize(1280, 720);
    emitter.route();
    emitter.start(QSize(1280, 720), QSize(640, 480), 120);
    QTRY_VERIFY_WITH_TIMEOUT(showsLiveFrame(*window, QSize(1280, 720)), 20000);
    // The frame arrives whole: its last pixel is the emitter's.
    const QImage first = window->referencePicture().toImage().convertToFormat(QImage::Format_RGB888);
    QCOMPARE(first.constScanLine(719)[1279 * 3], LiveFrameEmitter::valueAt(1280 * 720 - 1));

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
    QVERIFY(emitter.sendsMoreThan(2));
    emitter.stop();
}

void OverlayWindowLiveTest::routedFromTheCamera()
{
    CameraRouteWindow main;
    QVERIFY(main.startCamera());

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
    QVERIFY(main.deliversMoreThan(2));
}

QTEST_MAIN(OverlayWindowLiveTest)
#include "tst_overlaywindowlive.moc"
