// Live frames into the DXF window while live is toggled, the frame size changes and the
// window closes. Frames come from another thread (an emitter at 60 fps) and through the
// main window's route from the synthetic camera; the sanitizer builds report any read
// beyond a frame and any race on the hand-over.

#include "App/StartUp.h"
#include "CameraRouteWindow.h"
#include "Compare/Dxf/DxfWindow.h"
#include "LiveFrameEmitter.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>

namespace {

const QByteArray fastCamera = "Synthetic Camera,formats=YUYV:1920x1080,fps=60";

class CountingMainWindow : public CameraRouteWindow
{
public:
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
    void framesFromAnotherThread_data() { rows(); }
    void framesFromAnotherThread();
    void routedFromTheCamera_data() { rows(); }
    void routedFromTheCamera();

private:
    // A thousand toggles in eight rows, each in a window and a process of its own
    // (CMakeLists.txt): every start repaints the whole window, and one row of a thousand
    // came near CTest's 300 s under load. An even count leaves live off at the end.
    static void rows();
};

void DxfWindowLiveTest::rows()
{
    QTest::addColumn<int>("toggles");
    for (int row = 1; row <= 8; ++row)
        QTest::newRow(QByteArray::number(row).constData()) << 126;
}

void DxfWindowLiveTest::initTestCase()
{
    installFontSubstitutions();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    qputenv("VERIDAN_SYNTHETIC_DEVICES", fastCamera);
}

void DxfWindowLiveTest::framesFromAnotherThread()
{
    QFETCH(int, toggles);
    QPointer<DxfWindow> window = new DxfWindow(nullptr, 0.01, QStringLiteral("mm"));
    window->show();
    LiveFrameEmitter emitter(window);
    emitter.route();
    window->setFrameSize(1920, 1080);
    emitter.start(QSize(1920, 1080));

    window->startLive();
    QTRY_VERIFY_WITH_TIMEOUT(showsFrameOf(*window, QSize(1920, 1080)), 20000);
    // The frame arrives whole: its last pixel is the emitter's.
    const QImage first = window->background().convertToFormat(QImage::Format_RGB888);
    const int last = 1920 * 1080 - 1;
    QCOMPARE(first.constScanLine(1079)[1919 * 3], LiveFrameEmitter::valueAt(last));

    for (int toggle = 0; toggle < toggles; ++toggle) {
        window->toggleLive(toggle % 2 == 0);
        if (toggle % 100 == 0)
            QVERIFY(emitter.sendsMoreThan(1));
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
        emitter.unroute();
        delete window;
    });
    window->closeWindow();
    QVERIFY(!window);
    QVERIFY(emitter.sendsMoreThan(2));
    emitter.stop();
}

void DxfWindowLiveTest::routedFromTheCamera()
{
    QFETCH(int, toggles);
    CountingMainWindow main;
    QVERIFY(main.startCamera());

    QPointer<DxfWindow> window = new DxfWindow(&main, 0.01, QStringLiteral("mm"));
    window->show();
    main.setDxfWindow(window);
    main.connectCameraControlsRequest(window.data());
    window->findChild<QAbstractButton *>(QStringLiteral("cameraControlsButton"))->click();
    QCOMPARE(main.cameraSettingsOpened, 1);

    main.dxfLiveEnabled();
    QCOMPARE(window->frameSize(), QSize(1920, 1080));
    for (int toggle = 0; toggle < toggles; ++toggle) {
        window->toggleLive(toggle % 2 == 0);
        if (toggle % 100 == 0) {
            QTRY_VERIFY_WITH_TIMEOUT(showsFrameOf(*window, QSize(1920, 1080)), 20000);
        }
    }
    window->startLive();
    QVERIFY(main.deliversMoreThan(2));

    // As the main window closes its side window: the route goes back, then the window.
    connect(window, &DxfWindow::destroySignal, &main, [&] {
        main.dxfLiveDisabled();
        main.setDxfWindow(nullptr);
        delete window;
    });
    window->closeWindow();
    QVERIFY(!window);
    QVERIFY(main.deliversMoreThan(2));
}

QTEST_MAIN(DxfWindowLiveTest)
#include "tst_dxfwindowlive.moc"
