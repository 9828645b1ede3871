// The camera controls as a user meets them: the "Device Resolution" choice of a generic
// camera and of the maker's USB camera changing the live frame size, a size the device
// refuses, the simulated serial zoom cameras driven by the Up, Down and M keys, the live
// contrast panel, a K50/K70 resolution change followed by a clean disconnect and by
// leaving focus stacking, F12 keeping the side menu, and the password lock over all of it.
#include "RoadDriver.h"

#include "App/CameraLock.h"
#include "CameraSimulator.h"
#include "MainStore.h"
#include "MainWindow/MainWindowCameraControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGraphicsView>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "Video/LiveView/VeridanLiveScene.h"

namespace {

QImage liveFrame(RoadDriver &road)
{
    auto *view = road.window()->findChild<QGraphicsView *>(QStringLiteral("liveView"));
    auto *scene = view ? qobject_cast<VeridanLiveScene *>(view->scene()) : nullptr;
    return scene ? scene->livePixmap().toImage() : QImage();
}

QSize liveFrameSize(RoadDriver &road)
{
    return liveFrame(road).size();
}

bool statusShows(RoadDriver &road, const QString &text)
{
    return road.statusTexts().contains(text);
}

// The camera dialog of the serial camera, a window of its own.
QWidget *cameraDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->findChild<QPushButton *>(QStringLiteral("hideCameraDialog")))
            return widget;
    }
    return nullptr;
}

// The compact camera panel the main window shows while a serial camera is connected.
QWidget *cameraPanel(RoadDriver &road)
{
    for (QWidget *panel : road.window()->findChildren<QWidget *>(QStringLiteral("cameracontrols"))) {
        if (panel->isVisible())
            return panel;
    }
    return nullptr;
}

// The sum over every pixel and channel of the difference of two equally sized pictures.
qint64 difference(const QImage &first, const QImage &second)
{
    const QImage a = first.convertToFormat(QImage::Format_RGB888);
    const QImage b = second.convertToFormat(QImage::Format_RGB888);
    if (a.size() != b.size())
        return -1;
    qint64 sum = 0;
    for (int y = 0; y < a.height(); y += 4) {
        const uchar *rowA = a.constScanLine(y);
        const uchar *rowB = b.constScanLine(y);
        for (int x = 0; x < a.width() * 3; x += 3)
            sum += qAbs(int(rowA[x]) - int(rowB[x])) + qAbs(int(rowA[x + 1]) - int(rowB[x + 1]));
    }
    return sum;
}

// Chooses a line of the "Device Resolution" dialog by its text and presses OK.
std::function<void(QWidget *)> chooseLine(const QString &line, QStringList *disabled)
{
    return [line, disabled](QWidget *dialog) {
        for (QRadioButton *choice : dialog->findChildren<QRadioButton *>()) {
            if (!choice->isEnabled() && disabled)
                *disabled << choice->text() + QLatin1Char('|') + choice->toolTip();
            if (choice->text() == line)
                choice->click();
        }
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("OK")) {
                button->click();
                return;
            }
        }
    };
}

} // namespace

class RoadCameraTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void deviceResolution_data();
    void deviceResolution();
    void refusedResolution();
    void serialCamera_data();
    void serialCamera();
    void lockCoversTheCamera();
    void contrastPanel();
};

void RoadCameraTest::init()
{
    auto store = TestSupport::mainStore();
    store->clear();
    store->sync();
}

void RoadCameraTest::deviceResolution_data()
{
    QTest::addColumn<QString>("devices");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("disabled");

    const QString generic = QStringLiteral("General - UVC,formats=YUYV:3840x2160/1920x1080/1280x720,size=1920x1080");
    QTest::newRow("generic camera, Full HD") << generic << "Device Resolution"
                                             << "Full HD resolution (1920 x 1080) at 60 FPS" << QSize(1920, 1080)
                                             << QStringList();
    QTest::newRow("generic camera, Ultra HD") << generic << "Device Resolution"
                                              << "Ultra HD resolution (3840 x 2160) at 30 FPS" << QSize(3840, 2160)
                                              << QStringList();
    QTest::newRow("camera without Ultra HD")
        << QStringLiteral("Synthetic Camera,formats=YUYV:1920x1080/1280x720,size=1280x720") << "Device Resolution"
        << "Full HD resolution (1920 x 1080) at 60 FPS" << QSize(1920, 1080)
        << QStringList{QStringLiteral("Ultra HD resolution (3840 x 2160) at 30 FPS|This camera does not offer 3840 x 2160.")};
    QTest::newRow("maker USB camera")
        << QStringLiteral("Veridan DM,formats=YUYV:3840x2160/1920x1080/1280x720/640x480,size=640x480")
        << "Camera Resolution" << "1920x1080" << QSize(1920, 1080) << QStringList();
}

void RoadCameraTest::deviceResolution()
{
    QFETCH(QString, devices);
    QFETCH(QString, dialog);
    QFETCH(QString, line);
    QFETCH(QSize, size);
    QFETCH(QStringList, disabled);

    RoadDriver::Options options;
    options.syntheticDevices = devices;
    RoadDriver road(QStringLiteral("road_camera/resolution_") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'),
                    options);
    QVERIFY2(road.start() && road.waitForLiveVideo() && road.waitForLoaded(), road.why());
    // F12 finds the device again and leaves the side menu's buttons as they were.
    QVERIFY2(road.findButton(QStringLiteral("Camera Controls")), road.why());
    QVERIFY2(road.pressKey(Qt::Key_F12), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    QVERIFY2(road.findButton(QStringLiteral("Camera Controls")), road.why());
    QVERIFY2(road.findButton(QStringLiteral("Distortion Correction")), road.why());
    const QSize before = liveFrameSize(road);
    QVERIFY(before != size);
    road.screenshot(QStringLiteral("live"));

    QStringList seenDisabled;
    road.onNextDialog(dialog, chooseLine(line, &seenDisabled));
    QVERIFY2(road.triggerMenu(QStringLiteral("Device/Device Resolution")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QCOMPARE(seenDisabled, disabled);

    const QString format = QStringLiteral("Format: %1x%2").arg(size.width()).arg(size.height());
    QTRY_VERIFY_WITH_TIMEOUT(statusShows(road, format), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(liveFrameSize(road), size, 30000);
    road.screenshot(QStringLiteral("new size"));
    QVERIFY2(road.answeredDialogs().size() == 1, qPrintable(road.answeredDialogs().join('\n')));
    QVERIFY(road.unexpectedDialogs().isEmpty());
    // The entry stays there for the next change.
    QVERIFY(road.menuEntry(QStringLiteral("Device/Device Resolution"))->isEnabled());
}

void RoadCameraTest::refusedResolution()
{
    RoadDriver::Options options;
    options.syntheticDevices =
        QStringLiteral("General - UVC,formats=YUYV:3840x2160/1920x1080/1280x720,size=1920x1080,refuse=3840x2160");
    RoadDriver road(QStringLiteral("road_camera/refused"), options);
    QVERIFY2(road.start() && road.waitForLiveVideo() && road.waitForLoaded(), road.why());
    road.onNextDialog(QStringLiteral("Device Resolution"), chooseLine(QStringLiteral("HD resolution (1280 x 720) at 60 FPS"), nullptr));
    QVERIFY2(road.triggerMenu(QStringLiteral("Device/Device Resolution")), road.why());
    QTRY_COMPARE_WITH_TIMEOUT(liveFrameSize(road), QSize(1280, 720), 30000);
    road.screenshot(QStringLiteral("at 1280x720"));

    // The device lists Ultra HD but does not take it: a message, and live video stays at
    // the size it had.
    road.answerNext(QStringLiteral("refused the resolution 3840 x 2160"), QStringLiteral("OK"));
    road.onNextDialog(QStringLiteral("Device Resolution"),
                      chooseLine(QStringLiteral("Ultra HD resolution (3840 x 2160) at 30 FPS"), nullptr));
    QVERIFY2(road.triggerMenu(QStringLiteral("Device/Device Resolution")), road.why());
    QVERIFY2(road.answersUsed(30000), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(statusShows(road, QStringLiteral("Format: 1280x720")), 30000);
    QVERIFY(road.waitForLiveVideo());
    QTRY_COMPARE_WITH_TIMEOUT(liveFrameSize(road), QSize(1280, 720), 30000);
    road.screenshot(QStringLiteral("refused, still 1280x720"));
    // The next start opens the old size too.
    QCOMPARE(TestSupport::mainStore()->value(QStringLiteral("Device/Frame_Width")).toInt(), 1280);
}

void RoadCameraTest::serialCamera_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("resolutionChoice");
    QTest::newRow("P70") << "P70" << false;
    QTest::newRow("K50") << "K50" << true;
    QTest::newRow("K70") << "K70" << true;
}

void RoadCameraTest::serialCamera()
{
    QFETCH(QString, model);
    QFETCH(bool, resolutionChoice);

    RoadDriver::Options options;
    options.syntheticDevices = QStringLiteral("Synthetic Camera,formats=YUYV:1280x720");
    options.serialCamera = model;
    RoadDriver road(QStringLiteral("road_camera/serial_") + model, options);
    QVERIFY2(road.start() && road.waitForLiveVideo() && road.waitForLoaded(), road.why());
    CameraSimulator *camera = road.serialCamera();
    QVERIFY(camera);

    // F12 finds the device again and keeps the side menu as it was.
    QVERIFY2(road.pressKey(Qt::Key_F12), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    QVERIFY2(road.findButton(QStringLiteral("Camera Controls")), road.why());
    QVERIFY2(road.findButton(QStringLiteral("Focus Stacking")), road.why());
    road.screenshot(QStringLiteral("after F12"));

    // A right click connects: the search, then the camera dialog, which the user keeps open.
    road.leaveOpenNext(QStringLiteral("Camera Control"));
    QVERIFY2(road.rightClickButton(QStringLiteral("Camera Controls")), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(cameraDialog(), 30000);
    road.screenshot(QStringLiteral("camera dialog"), cameraDialog());

    // The preset bar is filled at once.
    QVERIFY2(road.findButton(QStringLiteral("Preset 1 [1]")) || road.findButton(QStringLiteral("Preset1 [1]")), road.why());

    // The contrast of the camera dialog changes the live picture.
    const QImage plain = liveFrame(road);
    auto *contrast = cameraDialog()->findChild<QSlider *>(QStringLiteral("contrastSlider"));
    QVERIFY(contrast);
    const int plainContrast = contrast->value();
    contrast->setValue(contrast->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(difference(plain, liveFrame(road)) > 100000, 10000);
    road.screenshot(QStringLiteral("contrast raised"));
    // Back where the user found it: the later steps' pictures show the camera's picture.
    contrast->setValue(plainContrast);

    QVERIFY2(road.clickButton(QStringLiteral("Hide Camera Controls"), cameraDialog()), road.why());
    QTRY_VERIFY(cameraPanel(road));
    road.screenshot(QStringLiteral("panel"));

    // Up zooms in while held, Down zooms out; Ctrl with Up one fine step.
    QVERIFY2(road.clickOnPicture(QPointF(640, 360)), road.why());
    const int start = camera->zoomPosition();
    QVERIFY2(road.holdKey(Qt::Key_Up, [&] { return QTest::qWaitFor([&] { return camera->zoomPosition() > start + 100; }, 10000); }),
             road.why());
    QTRY_VERIFY_WITH_TIMEOUT(camera->zoomPosition() > start, 5000);
    road.screenshot(QStringLiteral("zoomed in"));
    const int zoomedIn = camera->zoomPosition();
    QVERIFY2(road.holdKey(Qt::Key_Down, [&] { return QTest::qWaitFor([&] { return camera->zoomPosition() < zoomedIn; }, 10000); }),
             road.why());
    QTRY_VERIFY_WITH_TIMEOUT(camera->zoomPosition() < zoomedIn, 5000);
    // The fine step moves the panel's zoom one step up and the camera to that step (from
    // the step the panel shows, which may still be catching up with the drive).
    auto *zoomSlider = cameraPanel(road)->findChild<QSlider *>(QStringLiteral("zoomSlider"));
    QVERIFY(zoomSlider);
    const int zoomedOut = camera->zoomPosition();
    const int stepBefore = zoomSlider->value();
    QVERIFY2(road.pressKey(Qt::Key_Up, Qt::ControlModifier), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(zoomSlider->value() > stepBefore, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(camera->zoomPosition() != zoomedOut, 10000);
    road.screenshot(QStringLiteral("zoomed out, one fine step in"));

    // M flips auto focus in the camera, twice back to where it was.
    const bool autoFocus = camera->autoFocus();
    QVERIFY2(road.pressKey(Qt::Key_M), road.why());
    QTRY_COMPARE_WITH_TIMEOUT(camera->autoFocus(), !autoFocus, 10000);
    road.screenshot(QStringLiteral("auto focus flipped"));
    QVERIFY2(road.pressKey(Qt::Key_M), road.why());
    QTRY_COMPARE_WITH_TIMEOUT(camera->autoFocus(), autoFocus, 10000);

    // Focus stacking shares the connected camera.
    QVERIFY2(road.clickButton(QStringLiteral("Focus Stacking")), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(road.findButton(QStringLiteral("Focus Stacking"))->isChecked(), 10000);
    road.screenshot(QStringLiteral("focus stacking"));

    if (resolutionChoice) {
        // Auto focus off, so that the camera's reset after the resolution change shows.
        QVERIFY2(road.pressKey(Qt::Key_M), road.why());
        QTRY_VERIFY_WITH_TIMEOUT(!camera->autoFocus(), 10000);
        road.leaveOpenNext(QStringLiteral("Camera Control"));
        QVERIFY2(road.clickButton(QStringLiteral("Mouse Right Click: Disconnect\nMouse Left Click: Show Camera Controls Dialog")),
                 road.why());
        QTRY_VERIFY_WITH_TIMEOUT(cameraDialog(), 10000);
        QVERIFY2(road.clickButton(QStringLiteral("2160p"), cameraDialog()), road.why());
        road.screenshot(QStringLiteral("2160p chosen"));
        QVERIFY2(road.clickButton(QStringLiteral("Hide Camera Controls"), cameraDialog()), road.why());
        // While the camera resets itself, focus stacking stays on.
        QVERIFY2(road.clickButton(QStringLiteral("Focus Stacking")), road.why());
        QVERIFY(road.findButton(QStringLiteral("Focus Stacking"))->isChecked());
        // The reset: auto focus on again, and the mark of the change cleared.
        QTRY_VERIFY_WITH_TIMEOUT(camera->autoFocus(), 20000);
        road.screenshot(QStringLiteral("camera reset"));
    }
    QVERIFY2(road.clickButton(QStringLiteral("Focus Stacking")), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(!road.findButton(QStringLiteral("Focus Stacking"))->isChecked(), 10000);
    road.screenshot(QStringLiteral("focus stacking left"));

    QVERIFY2(road.rightClickButton(QStringLiteral("Mouse Right Click: Disconnect\nMouse Left Click: Show Camera Controls Dialog")),
             road.why());
    QTRY_VERIFY_WITH_TIMEOUT(!cameraPanel(road), 10000);
    QAbstractButton *controls = road.findButton(QStringLiteral("Camera Controls"));
    QVERIFY2(controls, road.why());
    QVERIFY(!controls->isChecked());
    road.screenshot(QStringLiteral("disconnected"));
    QVERIFY(road.unexpectedDialogs().isEmpty());
}

void RoadCameraTest::lockCoversTheCamera()
{
    CameraLock::store(QStringLiteral("secret"));
    TestSupport::mainStore()->setValue(QStringLiteral("CCCP"), true);

    RoadDriver::Options options;
    options.syntheticDevices = QStringLiteral("Synthetic Camera,formats=YUYV:1280x720");
    options.serialCamera = QStringLiteral("K50");
    RoadDriver road(QStringLiteral("road_camera/locked"), options);
    QVERIFY2(road.start() && road.waitForLiveVideo() && road.waitForLoaded(), road.why());
    CameraSimulator *camera = road.serialCamera();

    // Connecting asks for the password; cancelled, the camera stays connected without its
    // dialog.
    road.answerNext(QStringLiteral("Camera Controls Login"), QStringLiteral("Cancel"));
    QVERIFY2(road.rightClickButton(QStringLiteral("Camera Controls")), road.why());
    QVERIFY2(road.answersUsed(30000), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(cameraPanel(road), 10000);
    QVERIFY(!cameraDialog());
    road.screenshot(QStringLiteral("connected, locked"));

    // The panel says it is locked and takes no click.
    QWidget *panel = cameraPanel(road);
    for (const QString &name : {QStringLiteral("incrZoom"), QStringLiteral("decrZoom"), QStringLiteral("incrFocus")}) {
        auto *button = panel->findChild<QAbstractButton *>(name);
        QVERIFY(button);
        QVERIFY(!button->isEnabled());
        QVERIFY2(button->toolTip().startsWith(QStringLiteral("Locked")), qPrintable(button->toolTip()));
    }
    auto *autoFocusSwitch = panel->findChild<QSlider *>(QStringLiteral("autoFocus"));
    QVERIFY(autoFocusSwitch && !autoFocusSwitch->isEnabled());
    QVERIFY(panel->findChild<QWidget *>(QStringLiteral("exposureSlider"))->isHidden());

    // Keys change nothing and say why (once the notice of the connection has gone).
    QTRY_VERIFY_WITH_TIMEOUT(!road.pictureTexts().join('|').contains(QStringLiteral("Please wait")), 15000);
    QVERIFY2(road.clickOnPicture(QPointF(640, 360)), road.why());
    const int zoom = camera->zoomPosition();
    const bool autoFocus = camera->autoFocus();
    QVERIFY2(road.holdKey(Qt::Key_Up, [] { QTest::qWait(600); return true; }), road.why());
    QVERIFY2(road.pressKey(Qt::Key_M), road.why());
    QTest::qWait(300);
    QCOMPARE(camera->zoomPosition(), zoom);
    QCOMPARE(camera->autoFocus(), autoFocus);
    QVERIFY2(road.pictureTexts().join('|').contains(QStringLiteral("Camera controls are locked!")),
             qPrintable(road.pictureTexts().join('|')));
    QVERIFY2(road.statusTexts().contains(QStringLiteral("Camera controls are locked by password")),
             qPrintable(road.statusTexts().join('|')));
    road.screenshot(QStringLiteral("keys locked"));

    // Presets are locked too.
    for (QAbstractButton *preset : road.window()->findChildren<QAbstractButton *>()) {
        if (preset->objectName().startsWith(QStringLiteral("Preset")) && preset->isVisible())
            QVERIFY2(!preset->isEnabled(), qPrintable(preset->objectName()));
    }

    // The camera window opens only with the password.
    road.answerNext(QStringLiteral("Camera Controls Login"), QStringLiteral("Cancel"));
    QVERIFY2(road.clickButton(QStringLiteral("Mouse Right Click: Disconnect\nMouse Left Click: Show Camera Controls Dialog")),
             road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QVERIFY(!cameraDialog());
    QCOMPARE(camera->zoomPosition(), zoom);
    QVERIFY(road.unexpectedDialogs().isEmpty());
}

void RoadCameraTest::contrastPanel()
{
    // An industrial camera gets the live contrast panel beside the picture.
    RoadDriver::Options options;
    options.syntheticDevices = QStringLiteral("UVC OEM Device,formats=YUYV:1280x720");
    RoadDriver road(QStringLiteral("road_camera/contrast_panel"), options);
    QVERIFY2(road.start() && road.waitForLiveVideo() && road.waitForLoaded(), road.why());
    QWidget *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((panel = [&]() -> QWidget * {
                                  for (QSlider *slider : road.window()->findChildren<QSlider *>(QStringLiteral("contrastSlider"))) {
                                      if (slider->isVisible() && slider->window() == road.window())
                                          return slider;
                                  }
                                  return nullptr;
                              }()) != nullptr,
                             10000);
    road.screenshot(QStringLiteral("contrast panel"));
    const QImage plain = liveFrame(road);
    auto *slider = static_cast<QSlider *>(panel);
    slider->setValue(slider->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(difference(plain, liveFrame(road)) > 100000, 10000);
    road.screenshot(QStringLiteral("contrast raised"));
}

QTEST_MAIN(RoadCameraTest)
#include "tst_roadcamera.moc"
