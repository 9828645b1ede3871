// The main window's four side windows opened, fed and closed as a user does: through the
// form's actions, the picture strip and the windows' own close buttons. "side_windows"
// runs on a controller that only reports a frame size; "side_windows_live" on the
// synthetic camera with frames flowing.
#include "App/CameraCaptureBox.h"
#include "MainWindow/FullVersionMenu.h"
#include "Compare/CompareToolButton.h"
#include "Compare/Dxf/DxfWindow.h"
#include "Compare/ImageComparisonFrame.h"
#include "Compare/ImageComparisonWidget.h"
#include "Compare/LiveComparisonWidget.h"
#include "Compare/OverlayComparisonWidget.h"
#include "Gallery/PicturesWidget.h"
#include "Imaging/LensCorrectionData.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "ModalDialogs.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "Video/LiveView/VeridanVideoView.h"
#include "Video/LiveView/VeridanViewScrollArea.h"
#include "Video/VeridanVideoHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using TestSupport::onModal;

namespace {

// Describes one device with a single format, so the live picture in the camera tests is 1280 x
// 720, the size they compare with.
const QByteArray camera720 = "Synthetic Camera,formats=YUYV:1280x720,fps=60";

// Stands in for a capture device: it answers with a frame size and delivers no frames of its own.
// The two numbers can be changed after creation, which compareLiveRefused() uses to report a width
// of 8.
class FrameSizeController : public VeridanVideoHandler
{
public:
    FrameSizeController(int width, int height) : width(width), height(height) {}
    int getFrameWidth() const override { return width; }
    int getFrameHeight() const override { return height; }
    int width;
    int height;
};

// The real main window, opened up for the tests: it can pretend to have live video, fill the
// picture strip, collect warnings and expose the members that tell which side window is open.
class SideWindowsMain : public MainWindowCameraControls
{
public:
    explicit SideWindowsMain(bool camera)
    {
        readSettings();
        initializeVeridanSoftware();
        // Only without a camera is the timer stopped, so that nothing its timeout starts gets in
        // the way of the controller installed by showLive().
        if (!camera)
            loadTimer->stop();
    }
    ~SideWindowsMain() override
    {
        // The base class destructor runs after this one and would find a dangling pointer if the
        // test's controller were deleted while still in use. With the synthetic camera, controller
        // is null, so captureController is left to the base class.
        captureController = controller ? nullptr : captureController;
        delete controller;
    }

    // Live video from a controller that reports a size, without a device.
    void showLive(int width, int height)
    {
        // To be called once per window, since the destructor deletes only the controller held
        // here. The lines that follow set by hand the state that a connected camera would bring:
        // the frame size, the live scene as the current one, and view mode 0.
        controller = new FrameSizeController(width, height);
        captureController = controller;
        frameWidth = width;
        frameHeight = height;
        liveScene->setSceneRect(0, 0, width, height);
        changeImageVisiblity(true);
        cameraConnected = true;
        viewMode = 0;
        currentScene = liveScene;
    }
    void addStripItem(const QString &folder, const QString &name)
    {
        sourceFolder = folder;
        // The strip becomes the owner of the item because it is passed as its parent. The item
        // holds only the file name, while the folder is kept in sourceFolder. It is made current
        // because a drop takes the strip's current item.
        auto *item = new QListWidgetItem(name, pictureStrip);
        pictureStrip->setCurrentItem(item);
    }

    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    VeridanVideoHandler *controllerInUse() const { return captureController; }
    VeridanVideoView *liveVideo() const { return liveView; }
    VeridanViewScrollArea *liveArea() const { return liveScrollArea; }
    VeridanLiveScene *live() const { return liveScene; }
    PicturesWidget *strip() const { return pictureStrip; }
    FullVersionMenu *menu() const { return sideMenu.get(); }
    CameraCaptureBox *box() const { return captureBox.get(); }
    QAction *compareDefault() const { return sideMenu->compareButton->defaultAction(); }

    // Both outputs are written in either case, but an empty item returns false, which tells the
    // caller that nothing is selected in that strip.
    bool examinationStripItem(QString &folder, QString &item) const override
    {
        folder = examinationFolder;
        item = examinationItem;
        return !item.isEmpty();
    }
    // Collects the text instead of showing a box, which would wait for a click and stop the test.
    void showGraticuleSizeWarning(const QString &text) override { warnings << text; }

    using VeridanMainWindow::cameraConnected;
    using VeridanMainWindow::capillaroscopyOpen;
    using VeridanMainWindow::compareMenuMode;
    using VeridanMainWindow::compareWindow;
    using VeridanMainWindow::compareWindowOpen;
    using VeridanMainWindow::dxfOverlayWindow;
    using VeridanMainWindow::dxfWindowOpen;
    using VeridanMainWindow::fullScreen;
    using VeridanMainWindow::graticuleShown;
    using VeridanMainWindow::liveComparison;
    using VeridanMainWindow::liveComparisonOpen;
    using VeridanMainWindow::overlayComparisonWindow;
    using VeridanMainWindow::overlayWindowOpen;
    using VeridanMainWindow::sceneData;
    using VeridanMainWindow::viewMode;
    using MainWindowCameraControls::overlayWindow;
    using MainWindowCameraControls::dxfWindow;

    // Set by showLive() alone. It stays null with the synthetic camera, and the destructor relies
    // on that to tell the two cases apart.
    FrameSizeController *controller = nullptr;
    QString examinationFolder;
    QString examinationItem;
    QStringList warnings;
};

QImage uniform(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The button is found by its tool tip, as the window offers no other access to it here. The result
// is null if no button has that tip.
CompareToolButton *closeButtonOf(QWidget *window)
{
    for (CompareToolButton *button : window->findChildren<CompareToolButton *>()) {
        if (button->toolTip() == QLatin1String("Close"))
            return button;
    }
    return nullptr;
}

// Closes a side window from the event loop, as a click does: its deferred deletion then
// belongs to that loop and never runs inside one of the window's own handlers.
bool closeFromEventLoop(SideWindowsMain &main, QObject *target, const char *member = "closeWindow")
{
    // The call is only queued and runs when the wait below enters the event loop. The method is
    // looked up by name, so it has to be a slot or otherwise invokable, such as "closeWindow",
    // "close" or a button's "click".
    QMetaObject::invokeMethod(target, member, Qt::QueuedConnection);
    // Returns false after 20 seconds. True means that the main window no longer counts a side
    // window as open. The object itself may still be waiting for its deferred deletion, which is
    // why callers hold a QPointer and wait for it to become null.
    return QTest::qWaitFor([&] { return !main.sideWindowOpen(); }, 20000);
}

// Empty when the variable is not set, and the caller then saves no pictures. Otherwise the folder
// is created if needed.
QString outputFolder()
{
    const QString folder = qEnvironmentVariable("VERIDAN_TEST_OUTPUT");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

// Leaves the store with exactly the given entries. An invalid value or a null picture writes no
// key, so a test can have an entry missing altogether. The settings object is destroyed on return,
// which writes the changes out before a window reads them.
void writeGraticuleStore(const QVariant &graticule, const QImage &picture)
{
    std::unique_ptr<QSettings> store(LensCorrectionData::openStore());
    store->clear();
    if (graticule.isValid())
        store->setValue(QStringLiteral("Graticule"), graticule);
    if (!picture.isNull())
        store->setValue(QStringLiteral("Graticule Image"), picture);
}

} // namespace

// Each test gets a fresh folder from init() and builds its main window itself through makeMain(),
// with or without the synthetic camera. cleanup() then destroys both.
class SideWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Without a camera.
    void oneWindowAtATime();
    void openCompareWindow_data();
    void openCompareWindow();
    void compareLiveRefused_data();
    void compareLiveRefused();
    void compareLiveToolBar_data();
    void compareLiveToolBar();
    void compareLiveClosedRestores();
    void mainWindowClosedWithCompareLiveOpen();
    void dropGivesTheStripPicture_data();
    void dropGivesTheStripPicture();
    void dropFromTheExaminationStrip();
    void stripPictureGoesToTheOpenWindow();
    void dxfWindowPanels();
    void graticuleRestore_data();
    void graticuleRestore();

    // With the synthetic camera.
    void eachWindowWithFrames();
    void openAndCloseUnderFrames();

private:
    SideWindowsMain *makeMain(bool camera);
    void waitForFrames();

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<SideWindowsMain> main;
};

void SideWindowsTest::initTestCase()
{
    // Tests close windows all the time, and closing the last visible one would otherwise ask the
    // application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

void SideWindowsTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // The pictures are plain red and plain green, so a single pixel tells which of them a window
    // has taken.
    QVERIFY(uniform(320, 240, qRgb(200, 30, 30)).save(folder->filePath("first.png")));
    QVERIFY(uniform(320, 240, qRgb(30, 200, 30)).save(folder->filePath("second.png")));
    QFile broken(folder->filePath("broken.png"));
    // This file exists and has a picture suffix but cannot be decoded, which is a different case
    // from a missing file.
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
}

void SideWindowsTest::cleanup()
{
    // The window goes before the folder, so the files it may refer to are still there while it is
    // being destroyed.
    main.reset();
    folder.reset();
}

SideWindowsMain *SideWindowsTest::makeMain(bool camera)
{
    // Without the camera no device is listed, so nothing but the test's controller runs.
    if (camera)
        qputenv("VERIDAN_SYNTHETIC_DEVICES", camera720);
    else
        qunsetenv("VERIDAN_SYNTHETIC_DEVICES");
    // The variable has to be set or cleared before this line, because the constructor already
    // initializes the software. The test object owns the window, and the returned pointer is valid
    // until cleanup() or the next call.
    main = std::make_unique<SideWindowsMain>(camera);
    main->show();
    if (!camera)
        main->showLive(1280, 720);
    return main.get();
}

void SideWindowsTest::waitForFrames()
{
    // There may be no controller until the camera is connected, so the pointer is tested first on
    // each try. Three delivered frames are taken as proof that video is flowing.
    QTRY_VERIFY_WITH_TIMEOUT(main->controllerInUse() && main->controllerInUse()->framesDelivered() > 2, 30000);
}

// Opens one side window, tries to open others by action and by direct call, closes it and opens
// another. Besides the open flags it follows the compare button, whose default action changes with
// each window opened and not when one is closed.
void SideWindowsTest::oneWindowAtATime()
{
    makeMain(false);
    main->form()->actionOverlay_View->trigger();
    QVERIFY(main->overlayWindowOpen);
    // A QPointer becomes null once the window is deleted, so the end of its life can be checked
    // without touching freed memory.
    QPointer<OverlayComparisonWidget> overlay = main->overlayComparisonWindow;
    QCOMPARE(overlay->windowTitle(), QStringLiteral("Interval Display"));
    QCOMPARE(overlay->parentWidget(), main.get());
    QVERIFY(overlay->isWindow());
    // The same window is held twice: by its own type and as the general LiveSideWindow. Both
    // pointers have to be cleared when it closes.
    QCOMPARE(main->overlayWindow, static_cast<LiveSideWindow *>(overlay.data()));
    QCOMPARE(main->compareDefault(), main->form()->actionOverlay_View);

    // Nothing else opens meanwhile.
    main->form()->actionCompare_Image->trigger();
    main->form()->actionDXF_Overlay_Window->trigger();
    main->openCompareWindow({folder->filePath("first.png")});
    QVERIFY(!main->compareWindowOpen);
    QVERIFY(!main->dxfWindowOpen);
    QVERIFY(!main->compareWindow);

    QVERIFY(closeFromEventLoop(*main, closeButtonOf(overlay), "click"));
    QVERIFY(!main->overlayWindowOpen);
    QVERIFY(!main->overlayComparisonWindow);
    QVERIFY(!main->overlayWindow);
    // The main window drops its pointers on closing, but the object is deleted later by the event
    // loop, so this check waits.
    QTRY_VERIFY(!overlay);
    // The compare button keeps the window opened last.
    QCOMPARE(main->compareDefault(), main->form()->actionOverlay_View);
    QCOMPARE(main->compareMenuMode, 2);

    // A second destroy call finds nothing to do.
    main->destroyOverlayWindow();
    main->form()->actionCompare_Image->trigger();
    QVERIFY(main->compareWindowOpen);
    QCOMPARE(main->compareWindow->windowTitle(), QStringLiteral("Compare Image"));
    QCOMPARE(main->compareDefault(), main->form()->actionCompare_Image);
    QCOMPARE(main->form()->CompareMenu->defaultAction(), main->form()->actionCompare_Image);
    QVERIFY(closeFromEventLoop(*main, main->compareWindow));
}

void SideWindowsTest::openCompareWindow_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("fourViews");
    QTest::addColumn<int>("pictures");
    // The number of names decides the layout: two files open a window with two views, three files
    // or none open one with four. The last row counts one picture, as the file that cannot be read
    // fills no view.
    QTest::newRow("two") << QStringList{"first.png", "second.png"} << false << 2;
    QTest::newRow("three") << QStringList{"first.png", "second.png", "first.png"} << true << 3;
    QTest::newRow("none") << QStringList{} << true << 0;
    QTest::newRow("one unreadable") << QStringList{"broken.png", "second.png"} << false << 1;
}

void SideWindowsTest::openCompareWindow()
{
    QFETCH(QStringList, files);
    QFETCH(bool, fourViews);
    QFETCH(int, pictures);
    makeMain(false);
    QStringList paths;
    for (const QString &name : files)
        paths << folder->filePath(name);
    main->openCompareWindow(paths);
    QVERIFY(main->compareWindowOpen);
    ImageComparisonWidget *window = main->compareWindow;
    // The third view is visible only in the layout with four views, so it serves to tell the two
    // apart.
    QCOMPARE(window->view(3)->isVisibleTo(window), fourViews);
    int shown = 0;
    for (int n = 1; n <= 4; ++n)
        shown += window->view(n)->isImageSet() ? 1 : 0;
    QCOMPARE(shown, pictures);
    // The mask drops the alpha byte, which may differ between image formats. If the first file is
    // unreadable, the green second picture has to be in view 1: a bad file leaves no gap.
    if (pictures > 0)
        QCOMPARE(window->picture(1).pixel(5, 5) & 0xffffff,
                 (files.first() == "broken.png" ? qRgb(30, 200, 30) : qRgb(200, 30, 30)) & 0xffffff);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window covers the lower right quarter of the screen. On a screen of 1920 x 1080 it
    // starts at 960, 540 and is 960 x 540 large, unless its minimum size is larger in either
    // direction.
    QCOMPARE(window->geometry().topLeft(), QPoint(screen.left() + screen.width() / 2, screen.top() + screen.height() / 2));
    // A quarter of the offscreen screen is below the window's minimum size.
    QCOMPARE(window->geometry().size(), QSize(screen.width() / 2, screen.height() / 2).expandedTo(window->minimumSize()));

    // While another window is open nothing opens.
    QVERIFY(closeFromEventLoop(*main, window));
    main->form()->actionDXF_Overlay_Window->trigger();
    QVERIFY(main->dxfWindowOpen);
    main->openCompareWindow(paths);
    QVERIFY(!main->compareWindowOpen);
}

void SideWindowsTest::compareLiveRefused_data()
{
    QTest::addColumn<QString>("reason");
    QTest::newRow("live off") << "live off";
    QTest::newRow("measurements kept") << "measurements kept";
    QTest::newRow("frame width 8") << "frame width 8";
}

// Each row spoils one condition of a setup that is otherwise ready for the live comparison. In all
// three cases no window may be created, and the live view has to remain in the main window's
// scroll area.
void SideWindowsTest::compareLiveRefused()
{
    QFETCH(QString, reason);
    makeMain(false);
    if (reason == "live off") {
        main->cameraConnected = false;
    } else if (reason == "measurements kept") {
        main->sceneData.saveFlag = false;
        // Installed before the action is triggered, because the question runs its own event loop
        // and trigger() does not return until the box is answered.
        onModal<QMessageBox>([](QMessageBox *box) { box->reject(); });
    } else {
        // Only the controller's answer changes here, while the window's own frameWidth stays at
        // 1280. The refusal therefore follows from what the controller reports at that moment.
        main->controller->width = 8;
    }
    main->form()->actionLiveCompare->trigger();
    QVERIFY(!main->liveComparisonOpen);
    QVERIFY(!main->liveComparison);
    QCOMPARE(main->liveArea()->widget(), static_cast<QWidget *>(main->liveVideo()));
}

// The lists are compared as a whole, so the order of the actions counts too. In capillaroscopy the
// gauge stands in the place of the cross, and there is no ruler.
void SideWindowsTest::compareLiveToolBar_data()
{
    QTest::addColumn<bool>("capillaroscopy");
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("inspection") << false
                                << QStringList{"actionPlay", "actionSnap", "actionCross", "actionRectangle",
                                               "actionGrid", "actionRuler"};
    QTest::newRow("capillaroscopy") << true
                                    << QStringList{"actionPlay", "actionSnap", "actionShow_Gauge",
                                                   "actionRectangle", "actionGrid"};
}

void SideWindowsTest::compareLiveToolBar()
{
    QFETCH(bool, capillaroscopy);
    QFETCH(QStringList, actions);
    makeMain(false);
    // Set before the window is opened, since the tool bar differs according to this flag.
    main->capillaroscopyOpen = capillaroscopy;
    main->form()->actionLiveCompare->trigger();
    QVERIFY(main->liveComparisonOpen);
    QStringList names;
    for (QAction *action : main->liveComparison->toolBar()->actions()) {
        // Actions without an object name, such as separators, are left out, so they do not have to
        // appear in the expected lists.
        if (!action->objectName().isEmpty())
            names << action->objectName();
    }
    QCOMPARE(names, actions);
    QVERIFY(closeFromEventLoop(*main, main->liveComparison));
}

// The live comparison borrows the main window's live view instead of making one of its own. The
// test checks what is taken away while it is open, and that closing it gives everything back: menu
// bar, actions, live view and its place in the scroll area.
void SideWindowsTest::compareLiveClosedRestores()
{
    makeMain(false);
    main->form()->actionLiveCompare->trigger();
    QVERIFY(main->liveComparisonOpen);
    QPointer<LiveComparisonWidget> window = main->liveComparison;
    // The title given at creation gives way to the window's own once the live view is in.
    QCOMPARE(window->windowTitle(), QStringLiteral("Compare Live Window"));
    // The live view now sits inside the comparison window. It has to be moved back before that
    // window is deleted, or it would be deleted along with it as a child.
    QCOMPARE(main->liveVideo()->window(), window.data());
    QVERIFY(!main->form()->menubar->isVisibleTo(main.get()));
    QVERIFY(!main->form()->actionOpen->isEnabled());
    QVERIFY(!main->form()->actionCompare_Image->isEnabled());
    QCOMPARE(main->compareDefault(), main->form()->actionLiveCompare);
    QCOMPARE(main->form()->CompareMenu->defaultAction(), main->form()->actionLiveCompare);

    QVERIFY(closeFromEventLoop(*main, window, "close"));
    QVERIFY(main->form()->actionCompare_Image->isEnabled());
    QVERIFY(main->form()->actionOpen->isEnabled());
    QVERIFY(main->form()->menubar->isVisibleTo(main.get()));
    QCOMPARE(main->liveArea()->widget(), static_cast<QWidget *>(main->liveVideo()));
    QVERIFY(main->liveArea()->isVisibleTo(main.get()));
    QVERIFY(!main->liveVideo()->hasZoomPanel());
    // The last check comes only after the window is really gone, so it also proves that the live
    // view survived the deletion.
    QTRY_VERIFY(!window);
    QCOMPARE(main->liveVideo()->window(), main.get());
}

void SideWindowsTest::mainWindowClosedWithCompareLiveOpen()
{
    makeMain(false);
    main->form()->actionLiveCompare->trigger();
    QVERIFY(main->liveComparisonOpen);
    // With nothing unsaved, closing the main window asks no question that would hold up the test.
    main->sceneData.saveFlag = true;
    main->close();
    QVERIFY(!main->liveComparisonOpen);
    // Closing the main window has to end the comparison first and bring the live view home. The
    // reset after it destroys the window within the test, so a view deleted twice would show up
    // here.
    QCOMPARE(main->liveArea()->widget(), static_cast<QWidget *>(main->liveVideo()));
    main.reset();
}

void SideWindowsTest::dropGivesTheStripPicture_data()
{
    QTest::addColumn<bool>("trailingSeparator");
    QTest::newRow("folder with /") << true;
    QTest::newRow("folder without /") << false;
}

// The signal stands for a drop on the window. It carries no file name: the main window puts the
// path together from the strip's folder and its current item, with one separator whether or not
// the folder already ends in one.
void SideWindowsTest::dropGivesTheStripPicture()
{
    QFETCH(bool, trailingSeparator);
    makeMain(false);
    main->form()->actionOverlay_View->trigger();
    OverlayComparisonWidget *overlay = main->overlayComparisonWindow;
    // A marker value, so that a drop without a current item can be seen to leave the path as it
    // was.
    overlay->setFilePath("unchanged");
    // No current item: nothing changes.
    emit overlay->itemDroppedSignal();
    QCOMPARE(overlay->getFilePath(), QStringLiteral("unchanged"));

    const QString path = folder->path() + (trailingSeparator ? "/" : "");
    main->addStripItem(path, "second.png");
    emit overlay->itemDroppedSignal();
    QCOMPARE(overlay->getFilePath(), folder->filePath("second.png"));
    // The drop only sets the path. The picture is loaded by this separate call.
    overlay->changeScene();
    QCOMPARE(overlay->pictureCount(), 1);
}

// The two strips offer different pictures, first.png in the ordinary one and second.png in the
// examination strip. While capillaroscopy is open, the examination strip decides.
void SideWindowsTest::dropFromTheExaminationStrip()
{
    makeMain(false);
    main->capillaroscopyOpen = true;
    main->addStripItem(folder->path(), "first.png");
    main->examinationFolder = folder->path();
    main->examinationItem = "second.png";
    main->form()->actionCompare_Image->trigger();
    emit main->compareWindow->itemDroppedSignal();
    QCOMPARE(main->compareWindow->getFilePath(), folder->filePath("second.png"));
}

// While a side window is open, pictures meant for the main window are passed to it. The comparison
// window puts the first into view 1 and the next into view 2.
void SideWindowsTest::stripPictureGoesToTheOpenWindow()
{
    makeMain(false);
    main->form()->actionCompare_Image->trigger();
    main->changeImage(folder->filePath("second.png"));
    QVERIFY(main->compareWindow->view(1)->isImageSet());
    QCOMPARE(main->compareWindow->picture(1).pixel(3, 3) & 0xffffff, qRgb(30, 200, 30) & 0xffffff);
    // A picture handed over as an image goes the same way.
    main->changeScene(uniform(100, 80, qRgb(1, 2, 3)));
    QVERIFY(main->compareWindow->view(2)->isImageSet());
    QVERIFY(closeFromEventLoop(*main, main->compareWindow));

    // With the live comparison open only capillaroscopy pictures reach it.
    main->form()->actionLiveCompare->trigger();
    QVERIFY(main->liveComparisonOpen);
    main->changeScene(uniform(1280, 720, qRgb(4, 5, 6)));
    QCOMPARE(main->liveComparison->currentReference().size(), QSize(1280, 720));
    // The reference is already black in the size of the live picture, so the size alone proves
    // nothing. The colour 4, 5, 6 differs from black, which shows that changeScene() was ignored
    // and changeDEZScene() below was not.
    QCOMPARE(main->liveComparison->currentReference().pixel(0, 0) & 0xffffff, 0u);
    main->changeDEZScene(uniform(1280, 720, qRgb(4, 5, 6)));
    QCOMPARE(main->liveComparison->currentReference().pixel(0, 0) & 0xffffff, qRgb(4, 5, 6) & 0xffffff);
    QVERIFY(closeFromEventLoop(*main, main->liveComparison));
}

// Unlike the other windows tested here, this one is checked to lock the main window's menu,
// capture box and button row while it is open. All three have to be enabled again after closing.
void SideWindowsTest::dxfWindowPanels()
{
    makeMain(false);
    // The store is emptied first, because closing this window looks there for a graticule to
    // restore.
    writeGraticuleStore(QVariant(), QImage());
    main->form()->actionDXF_Overlay_Window->trigger();
    QVERIFY(main->dxfWindowOpen);
    QPointer<DxfWindow> dxf = main->dxfOverlayWindow;
    QCOMPARE(dxf->windowTitle(), QStringLiteral("DXF Edit and Overlay"));
    QCOMPARE(main->dxfWindow, static_cast<LiveSideWindow *>(dxf.data()));
    QVERIFY(!main->menu()->isEnabled());
    QVERIFY(!main->box()->isEnabled());
    QVERIFY(!main->form()->horizontalWidget->isEnabled());
    QCOMPARE(main->compareDefault(), main->form()->actionDXF_Overlay_Window);

    QSignalSpy saved(dxf.data(), &DxfWindow::saveDXFOverlayImage);
    QVERIFY(closeFromEventLoop(*main, dxf));
    QVERIFY(!main->dxfWindow);
    QVERIFY(main->menu()->isEnabled());
    QVERIFY(main->box()->isEnabled());
    QVERIFY(main->form()->horizontalWidget->isEnabled());
    // No key: nothing but the log.
    QVERIFY(main->warnings.isEmpty());
    QVERIFY(!main->form()->actionGraticule->isChecked());
    QTRY_VERIFY(!dxf);
}

// The live picture is 1280 x 720 in this test, so only the first row has a stored graticule that
// fits. A default QSize is invalid, which the test turns into a null image, so that no picture is
// stored at all.
void SideWindowsTest::graticuleRestore_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("shown");
    QTest::newRow("live size") << QSize(1280, 720) << true;
    QTest::newRow("another size") << QSize(640, 480) << false;
    QTest::newRow("empty picture") << QSize() << false;
}

// Closing the DXF window is what restores the graticule: it reads the flag and the picture from
// the store, compares the size with the live picture, and either shows the graticule or warns.
void SideWindowsTest::graticuleRestore()
{
    QFETCH(QSize, picture);
    QFETCH(bool, shown);
    makeMain(false);
    const QImage graticule = picture.isValid() ? uniform(picture.width(), picture.height(), qRgb(0, 0, 0)) : QImage();
    writeGraticuleStore(true, graticule);
    main->form()->actionDXF_Overlay_Window->trigger();
    // The action is checked without running its slot.
    QSignalSpy toggled(main->form()->actionGraticule, &QAction::toggled);
    // The spy is created after the window has opened, so it covers the closing alone.
    QVERIFY(closeFromEventLoop(*main, main->dxfOverlayWindow));
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(main->graticuleShown, shown);
    QCOMPARE(main->form()->actionGraticule->isChecked(), shown);
    QCOMPARE(main->fullScreen, shown);
    std::unique_ptr<QSettings> store(LensCorrectionData::openStore());
    if (picture.isValid()) {
        // With a picture present the flag is used up, whether the picture fitted or not, so the
        // restoring is not tried again. Without a picture the flag stays as it was written.
        QCOMPARE(store->value("Graticule").toBool(), false);
    } else {
        QCOMPARE(store->value("Graticule").toBool(), true);
    }
    if (picture == QSize(640, 480)) {
        // The text is compared letter by letter and gives the width alone for the stored picture.
        // The invalid size goes without any warning.
        QCOMPARE(main->warnings,
                 QStringList{"The loaded image need to have the same size as live image (1280x720)The image size is 640"});
    } else {
        QVERIFY(main->warnings.isEmpty());
    }
}

// Opens the four windows one after the other on the same main window while frames arrive, so each
// starts from the state its predecessor left. For each it checks the title, the compare button, a
// drop from the strip, and that closing brings the live view back.
void SideWindowsTest::eachWindowWithFrames()
{
    makeMain(true);
    waitForFrames();
    main->addStripItem(folder->path(), "first.png");
    const QString output = outputFolder();
    struct Case
    {
        QAction *action;
        QString title;
        QString name;
    };
    Ui_MainWindowCameraControls *form = main->form();
    const QList<Case> cases = {{form->actionCompare_Image, "Compare Image", "compare"},
                               {form->actionLiveCompare, "Compare Live Window", "live"},
                               {form->actionOverlay_View, "Interval Display", "overlay"},
                               {form->actionDXF_Overlay_Window, "DXF Edit and Overlay", "dxf"}};
    for (const Case &entry : cases) {
        // Keeps the question about unsaved measurements from appearing, which would block the
        // loop.
        main->sceneData.saveFlag = true;
        // A window may leave a still picture behind, while the live windows need running video.
        // Playing is started only if necessary, and the mode is then waited for, as it need not
        // change at once.
        if (main->viewMode != 0)
            main->playVideo();
        QTRY_COMPARE_WITH_TIMEOUT(main->viewMode, 0, 20000);
        entry.action->trigger();
        QWidget *window = nullptr;
        // The pointer is read only now because the window is created by the trigger above.
        if (entry.name == "compare")
            window = main->compareWindow;
        else if (entry.name == "live")
            window = main->liveComparison;
        else if (entry.name == "overlay")
            window = main->overlayComparisonWindow;
        else
            window = main->dxfOverlayWindow;
        QVERIFY2(window, qPrintable(entry.name));
        QCOMPARE(window->windowTitle(), entry.title);
        QCOMPARE(main->compareDefault(), entry.action);

        if (entry.name == "overlay") {
            auto *overlay = main->overlayComparisonWindow;
            // This window and the DXF window are told here to start taking live pictures. The
            // other two are used as they open.
            overlay->startLive();
            QTRY_COMPARE_WITH_TIMEOUT(overlay->referencePicture().size(), QSize(1280, 720), 20000);
        } else if (entry.name == "dxf") {
            auto *dxf = main->dxfOverlayWindow;
            dxf->startLive();
            // The background may have the right size while it is still the grey placeholder, so
            // both conditions are needed to know that a real frame has arrived.
            QTRY_VERIFY_WITH_TIMEOUT(dxf->background().size() == QSize(1280, 720)
                                         && !DxfWindow::isGreyPlaceholder(dxf->background()),
                                     20000);
        }
        // A drop: the strip's current picture becomes the window's file.
        QMetaObject::invokeMethod(window, "itemDroppedSignal");
        // Lets pending events be handled before the window is painted into a picture.
        QCoreApplication::processEvents();
        if (!output.isEmpty())
            window->grab().save(output + "/side_" + entry.name + ".png");

        // Closed with its own close.
        QVERIFY(closeFromEventLoop(*main, window, "close"));
        QVERIFY(!main->compareWindowOpen && !main->liveComparisonOpen && !main->overlayWindowOpen
                && !main->dxfWindowOpen);
        // Closing must not change the compare button, which keeps offering the window opened last.
        QCOMPARE(main->compareDefault(), entry.action);
        QCOMPARE(main->liveArea()->widget(), static_cast<QWidget *>(main->liveVideo()));
    }
}

// Opens and closes two windows in turn for 50 rounds, 100 times in all, while frames keep coming.
// This exercises the moment in which a frame meets a window that is just being created or taken
// down.
void SideWindowsTest::openAndCloseUnderFrames()
{
    makeMain(true);
    waitForFrames();
    for (int round = 0; round < 50; ++round) {
        for (QAction *action : {main->form()->actionOverlay_View, main->form()->actionDXF_Overlay_Window}) {
            main->sceneData.saveFlag = true;
            if (main->viewMode != 0)
                main->playVideo();
            QTRY_COMPARE_WITH_TIMEOUT(main->viewMode, 0, 20000);
            action->trigger();
            // Only one of the two windows can be open, so its flag tells which action was
            // triggered.
            if (main->overlayWindowOpen) {
                main->overlayComparisonWindow->startLive();
                // The counter is read after the window has gone live, so a higher value means that
                // at least one more frame was delivered while it was open. Without the wait it
                // could be closed before any frame reached it.
                const quint64 delivered = main->controllerInUse()->framesDelivered();
                QTRY_VERIFY_WITH_TIMEOUT(main->controllerInUse()->framesDelivered() > delivered, 20000);
                QVERIFY(closeFromEventLoop(*main, main->overlayComparisonWindow));
            } else {
                QVERIFY(main->dxfWindowOpen);
                main->dxfOverlayWindow->startLive();
                const quint64 delivered = main->controllerInUse()->framesDelivered();
                QTRY_VERIFY_WITH_TIMEOUT(main->controllerInUse()->framesDelivered() > delivered, 20000);
                QVERIFY(closeFromEventLoop(*main, main->dxfOverlayWindow));
            }
            QVERIFY(!main->overlayWindowOpen && !main->dxfWindowOpen);
        }
    }
}

// The test class is defined in this source file and uses Q_OBJECT, so the moc output has to be
// included after it for its slots to be found and the program to link.
QTEST_MAIN(SideWindowsTest)
#include "tst_sidewindows.moc"
