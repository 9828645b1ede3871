/*
 * Drives a real DxfWindow through its buttons, keys and hand-made scene mouse events, then checks
 * the drawing, labels, message boxes and saved files that result. Before each test the stored
 * settings it depends on are cleared; the test stores its own values, if it has some, creates the
 * window and often loads a fixture drawing. A modal dialog blocks the call that opens it, so its
 * answer has to be armed first and the button or method that shows it used afterwards. What the
 * window hands over for saving is collected through a signal.
 */
#include "DxfWindowHarness.h"

#include "Compare/Dxf/AutoDXF.h"
#include "Compare/Dxf/DXFGraphicsView.h"
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/QDXFCalibratedPolygon.h"
#include "App/StartUp.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QGraphicsView>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace DxfWindowHarness;

namespace {

// The folder comes from a build definition, not from the working directory.
const QString dataFolder = QStringLiteral(VERIDAN_DXF_DATA);

// The name may contain a subfolder, as in hostile/empty.dxf. Tests compare this same string with
// the window's file path and label, so its form matters as well as the file it leads to.
QString fixture(const QString &name)
{
    return dataFolder + QLatin1Char('/') + name;
}

// A 1920 × 1080 picture with a dark square on a light ground: something to trace and
// something that is not the grey placeholder.
QImage photo()
{
    // The size equals the frame size the window takes when none is stored, so pictures saved over
    // this background are expected at 1920 × 1080.
    QImage picture(1920, 1080, QImage::Format_RGB888);
    picture.fill(QColor(230, 225, 210));
    QPainter painter(&picture);
    // The dark area covers x 700 to 1199 and y 300 to 699, so a pixel read at (950, 500) lies well
    // inside it.
    painter.fillRect(QRect(700, 300, 500, 400), QColor(30, 30, 40));
    return picture;
}

// An empty result means that no folder was given. Callers then write to a temporary folder or skip
// the file.
QString outputFolder()
{
    const QString folder = TestSupport::outputFolder();
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

// Keeps what the window emits for the main window to save.
class SavedPictures : public QObject
{
public:
    // Create it after the window, so that it is destroyed first. Passing this as the context
    // object ends the connection when either side goes.
    explicit SavedPictures(DxfWindow &window)
    {
        connect(&window, &DxfWindow::saveDXFOverlayImage, this,
                [this](const QImage &picture) { pictures.append(picture); });
    }
    // In order of emission, so first() and last() tell one save from another.
    QList<QImage> pictures;
};

// The drawing's items that the user drew or read, helpers left out.
int drawnCount(DxfWindow &window)
{
    // The -1 separates having no drawing at all, as after a failed open, from an empty drawing,
    // which gives 0. An undone item stays in the list and is only hidden, so undo has to be
    // checked with isVisible() and not with this count.
    return window.drawing() ? window.drawing()->drawnItems.size() : -1;
}

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the one
// with the same name. The tests share the settings store but no window.
class DxfWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test and again before each row of a table, unlike initTestCase(), which
    // runs once.
    void init();

    void storedFrameSize_data();
    void storedFrameSize();
    void openFitsTheDrawing_data();
    void openFitsTheDrawing();
    void scaleSliderLabel_data();
    void scaleSliderLabel();
    void drawingToolsChooseSceneTools_data();
    void drawingToolsChooseSceneTools();
    void drawsWithThePanelTools();
    void toolsWithoutDrawingSayWhy();
    void entitiesNotShownAreTold();
    void zoomStepsStayInRange();
    void fitSetsZoomFromTheView();
    void escapeLeavesFullScreen();
    void escapeFinishesOutline();
    void arrowsMoveTheDrawing();
    void cancelledOpenKeepsTheDrawing();
    void cancelledOpenWithoutDrawingGivesPlaceholder();
    void brokenFilesSayWhy_data();
    void brokenFilesSayWhy();
    void saveWithoutDrawing();
    void saveNames_data();
    void saveNames();
    void saveFailureSaysWhy_data();
    void saveFailureSaysWhy();
    void savedTextShowsOnce();
    void placeholderSavesDrawingAlone();
    void stopLiveShowsPlaceholder();
    void calibrationTracking_data();
    void calibrationTracking();
    void graticule();
    void edgeDetection_data();
    void edgeDetection();
    void eraseAndFitAnsweredNo();
    void middleButtonPanRestoresCursor();
    void rightReleaseOnEmptyDrawingRestoresGrey();
    void presetWidgetInAndOut();
    void rendersWindow();

private:
    // Kept out of the slots, or QtTest would take it for a test.
    std::unique_ptr<DxfWindow> openWindow();
};

void DxfWindowTest::initTestCase()
{
    installFontSubstitutions();
    // Each test closes its window. With the default setting that would ask the application to
    // quit, which could end the event loops that dialogs in later tests run in.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

// An invalid QVariant makes storeValue() remove the key, so a window starts as if the value had
// never been stored. The last key is written when a drawing is opened, and clearing it keeps one
// test's file out of the next.
void DxfWindowTest::init()
{
    storeValue(QStringLiteral("Device/Frame_Width"), QVariant());
    storeValue(QStringLiteral("Device/Frame_Height"), QVariant());
    storeValue(QStringLiteral("DXF prev Location"), QVariant());
}

// The caller owns the window, which is destroyed when the test ends. If it does not maximise
// within five seconds the test goes on with a warning, so a platform without maximising does not
// fail here.
std::unique_ptr<DxfWindow> DxfWindowTest::openWindow()
{
    // The starting pixel size of 0.01 mm is what calibrationTracking() computes its ratios from;
    // changing it changes the scales expected there.
    auto window = std::make_unique<DxfWindow>(nullptr, 0.01, QStringLiteral("mm"));
    window->show();
    // The window maximises itself once after showing; the tests start after that.
    if (!QTest::qWaitFor([&] { return bool(window->windowState() & Qt::WindowMaximized); }, 5000))
        qWarning("the window did not maximise itself");
    // Handles what maximising has queued, such as resize and layout events, before a test clicks
    // or measures.
    QCoreApplication::processEvents();
    return window;
}

void DxfWindowTest::storedFrameSize_data()
{
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<QVariant>("height");
    QTest::addColumn<QSize>("expected");
    // One unusable value discards both: 640 wide with 0 high gives 1920 × 1080 and not 640 × 1080.
    // The same holds for 6000 × 3000, where only the full default is accepted as the answer.
    QTest::newRow("absent") << QVariant() << QVariant() << QSize(1920, 1080);
    QTest::newRow("6000 wide") << QVariant(6000) << QVariant(3000) << QSize(1920, 1080);
    QTest::newRow("0 high") << QVariant(640) << QVariant(0) << QSize(1920, 1080);
    QTest::newRow("0 wide") << QVariant(0) << QVariant(480) << QSize(1920, 1080);
    QTest::newRow("640 x 480") << QVariant(640) << QVariant(480) << QSize(640, 480);
}

void DxfWindowTest::storedFrameSize()
{
    QFETCH(QVariant, width);
    QFETCH(QVariant, height);
    QFETCH(QSize, expected);
    // Stored before the window is made, because the checks look at the size it starts with.
    storeValue(QStringLiteral("Device/Frame_Width"), width);
    storeValue(QStringLiteral("Device/Frame_Height"), height);
    auto window = openWindow();
    QCOMPARE(window->scene()->sceneRect(), QRectF(QPointF(0, 0), QSizeF(expected)));
    const QImage background = window->background();
    QCOMPARE(background.size(), expected);
    QVERIFY(DxfWindow::isGreyPlaceholder(background));
    // A new window already has a drawing, empty and at scale 1, although no file was opened.
    QVERIFY(window->hasDrawing());
    QCOMPARE(window->drawingScale(), 1.0);
}

void DxfWindowTest::openFitsTheDrawing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("items");
    // The scale is the smaller of the two ratios between picture and drawing: 1920 / 100 = 19.2
    // and 1080 / 50 = 21.6, so 19.2. The slider counts in hundredths and therefore stands at 1920.
    QTest::newRow("100 x 50") << QStringLiteral("drawing_100x50.dxf") << 19.2 << 1920 << QStringLiteral("19.2") << 3;
    // 192 would fit, the slider stops at 8000.
    QTest::newRow("10 x 5") << QStringLiteral("drawing_10x5.dxf") << 80.0 << 8000 << QStringLiteral("80") << 1;
}

void DxfWindowTest::openFitsTheDrawing()
{
    QFETCH(QString, file);
    QFETCH(double, scale);
    QFETCH(int, slider);
    QFETCH(QString, label);
    QFETCH(int, items);
    auto window = openWindow();
    openFile(*window, fixture(file));
    QVERIFY(window->hasDrawing());
    QCOMPARE(window->dxfFile(), fixture(file));
    QVERIFY(qFuzzyCompare(window->drawingScale(), scale));
    QCOMPARE(child<QSlider>(*window, "scaleSlider")->value(), slider);
    QCOMPARE(child<QLabel>(*window, "scaleValueLabel")->text(), label);
    QCOMPARE(child<QLabel>(*window, "dxfFileLabel")->text(), fixture(file));
    QCOMPARE(drawnCount(*window), items);
    // The drawing's view is scaled as the slider says, and the file is the next start.
    QVERIFY(qFuzzyCompare(window->drawing()->drawingView->transform().m11(), scale));
    // Read back through a store of its own, so the check sees what was really stored and not a
    // value the window holds.
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QCOMPARE(store->value(QStringLiteral("DXF prev Location")).toString(), fixture(file));
    // The drawing is centred on the picture: its line (0,0)-(100,50) runs through the middle.
    const QRectF bounds = window->drawing()->itemGroup->childrenBoundingRect();
    // With no stored frame size the picture is 1920 × 1080, which puts its middle at (960, 540).
    // One unit of slack is allowed on each axis.
    QVERIFY2(std::abs(bounds.center().x() - 960) < 1 && std::abs(bounds.center().y() - 540) < 1,
             qPrintable(QStringLiteral("%1 %2").arg(bounds.center().x()).arg(bounds.center().y())));
}

// The label is the slider value divided by 100 without trailing zeros: 25 gives 0.25, 150 gives
// 1.5 and 8000 gives 80.
void DxfWindowTest::scaleSliderLabel_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("25") << 25 << QStringLiteral("0.25");
    QTest::newRow("8000") << 8000 << QStringLiteral("80");
    QTest::newRow("150") << 150 << QStringLiteral("1.5");
}

void DxfWindowTest::scaleSliderLabel()
{
    QFETCH(int, value);
    QFETCH(QString, label);
    auto window = openWindow();
    child<QSlider>(*window, "scaleSlider")->setValue(value);
    QCOMPARE(child<QLabel>(*window, "scaleValueLabel")->text(), label);
    // The scale must reach both the window's own value and the transform of the drawing's view.
    // QCOMPARE allows for rounding when it compares doubles.
    QCOMPARE(window->drawingScale(), value / 100.0);
    QCOMPARE(window->drawing()->drawingView->transform().m11(), value / 100.0);
    // The reset button brings scale 1 back.
    child(*window, "resetScaleButton")->click();
    QCOMPARE(child<QSlider>(*window, "scaleSlider")->value(), 100);
    QCOMPARE(child<QLabel>(*window, "scaleValueLabel")->text(), QStringLiteral("1"));
    QCOMPARE(window->drawingScale(), 1.0);
}

// Each row pairs a button's object name with the scene tool it must select. Renaming the button in
// the window breaks the lookup.
void DxfWindowTest::drawingToolsChooseSceneTools_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tool");
    QTest::newRow("line") << QStringLiteral("lineButton") << int(DXFScene::LineTool);
    QTest::newRow("polyline") << QStringLiteral("polylineButton") << int(DXFScene::PolylineTool);
    QTest::newRow("circle") << QStringLiteral("circleButton") << int(DXFScene::CircleTool);
    QTest::newRow("polygon") << QStringLiteral("polygonButton") << int(DXFScene::PolygonTool);
    QTest::newRow("annotation") << QStringLiteral("annotationButton") << int(DXFScene::AnnotationTool);
    QTest::newRow("rectangle") << QStringLiteral("rectangleButton") << int(DXFScene::RectangleTool);
    QTest::newRow("ellipse") << QStringLiteral("ellipseButton") << int(DXFScene::EllipseTool);
}

void DxfWindowTest::drawingToolsChooseSceneTools()
{
    QFETCH(QString, button);
    QFETCH(int, tool);
    auto window = openWindow();
    auto *select = window->findChild<QAbstractButton *>(QStringLiteral("select_button"));
    QVERIFY(select->isChecked());
    auto *toolButton = window->findChild<QAbstractButton *>(button);
    toolButton->click();
    QCOMPARE(window->drawing()->tool, tool);
    QVERIFY(toolButton->isChecked());
    QVERIFY(!select->isChecked());
    // The cursor is read from the viewport, since that is the widget under the mouse in a graphics
    // view.
    QCOMPARE(window->view()->viewport()->cursor().shape(), Qt::CrossCursor);
    // The tool comes back after the select state, as enableMenuItem(true) asks.
    select->click();
    QCOMPARE(window->drawing()->tool, int(DXFScene::SelectTool));
    QCOMPARE(window->view()->viewport()->cursor().shape(), Qt::ArrowCursor);
    window->enableMenuItem(true);
    QCOMPARE(window->drawing()->tool, tool);
    // False puts the select tool back without a click on its button.
    window->enableMenuItem(false);
    QCOMPARE(window->drawing()->tool, int(DXFScene::SelectTool));
}

// Counts up from the three items in the file: the line makes four and the polygon five. The last
// item in the list is thus the newest, which the undo checks rely on.
void DxfWindowTest::drawsWithThePanelTools()
{
    auto window = openWindow();
    openFile(*window, fixture(QStringLiteral("drawing_100x50.dxf")));
    QCOMPARE(drawnCount(*window), 3);

    child(*window, "lineButton")->click();
    drag(*window, QPointF(200, 200), QPointF(600, 300));
    QCOMPARE(drawnCount(*window), 4);
    // The scene finished the line: back to the select tool.
    QCOMPARE(window->drawing()->tool, int(DXFScene::SelectTool));
    QVERIFY(window->findChild<QAbstractButton *>(QStringLiteral("select_button"))->isChecked());

    // The finished line has switched back to the select tool, so the next shape needs its own
    // click on a button.
    child(*window, "polygonButton")->click();
    for (QPointF p : {QPointF(1300, 200), QPointF(1700, 250), QPointF(1600, 700)})
        click(*window, p);
    // The left clicks place the corners and this right click ends the polygon as a closed one. An
    // outline ended with Escape stays open instead.
    click(*window, QPointF(1350, 650), Qt::RightButton);
    QCOMPARE(drawnCount(*window), 5);
    // The list holds items of different kinds, so the cast also checks that the newest one is a
    // calibrated polygon; it gives null for the line.
    auto *polygon = dynamic_cast<QDXFCalibratedPolygon *>(window->drawing()->drawnItems.last());
    QVERIFY(polygon);
    QVERIFY(polygon->isClosed());
    QCOMPARE(window->drawing()->tool, int(DXFScene::SelectTool));

    // Undo and redo through the tool bar and the keys.
    child(*window, "undo_button")->click();
    QCOMPARE(window->drawing()->drawnItems.last()->isVisible(), false);
    child(*window, "redo_button")->click();
    QCOMPARE(window->drawing()->drawnItems.last()->isVisible(), true);
    // The window is sent the key release alone, with no press before it. The check on the next
    // line makes sure that this combination means undo on the platform, so a mismatch is reported
    // there and not as a failed undo.
    QKeyEvent undoKey(QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(undoKey.matches(QKeySequence::Undo));
    QCoreApplication::sendEvent(window.get(), &undoKey);
    QCOMPARE(window->drawing()->drawnItems.last()->isVisible(), false);
}

void DxfWindowTest::entitiesNotShownAreTold()
{
    auto window = openWindow();
    // Armed before the file is opened, because the message appears while openFile() is still
    // running.
    std::shared_ptr<Box> box = answerBox();
    openFile(*window, fixture(QStringLiteral("texts_and_points.dxf")));
    QVERIFY(window->hasDrawing());
    // Leaving out one entity of three is no failure: the other two are drawn and the window has a
    // drawing.
    QCOMPARE(drawnCount(*window), 2);
    QVERIFY(box->answered);
    QCOMPARE(box->text, QStringLiteral("1 of 3 entities not shown: 1 TEXT"));
}

void DxfWindowTest::toolsWithoutDrawingSayWhy()
{
    auto window = openWindow();
    // This answer only clears away the message about the unreadable file. The failed open is how
    // the test gets rid of the empty drawing a new window starts with.
    answerBox();
    openFile(*window, fixture(QStringLiteral("hostile/empty.dxf")));
    QVERIFY(!window->hasDrawing());
    std::shared_ptr<Box> box = answerBox();
    child(*window, "lineButton")->click();
    QVERIFY(box->answered);
    QCOMPARE(box->text, QStringLiteral("Select a DXF file to enable drawings!"));
    // The refused click must not create a drawing on the side.
    QVERIFY(!window->drawing());
}

void DxfWindowTest::zoomStepsStayInRange()
{
    auto window = openWindow();
    // Turns fitting off, which sets the zoom to 100 percent and gives the steps a known start.
    window->setFormat(false);
    QCOMPARE(window->zoom(), 100);
    // Nine steps of 10 lead from 100 to 10, where the view's scale is 0.1. A tenth step would
    // reach 0, a scale at which nothing can be shown, so the zoom has to stay at 10.
    for (int step = 0; step < 9; ++step)
        window->zoomOut();
    QCOMPARE(window->zoom(), 10);
    QCOMPARE(window->view()->transform().m11(), 0.1);
    window->zoomOut();
    QCOMPARE(window->zoom(), 10);
    // The wheel zooms the same way, and nothing in between zero.
    QWheelEvent up(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    window->mouseScroll(&up);
    QCOMPARE(window->zoom(), 20);
    // An event with no turn in it, as can come between the steps of a wheel. It must count neither
    // as up nor as down.
    QWheelEvent still(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 0), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    window->mouseScroll(&still);
    QCOMPARE(window->zoom(), 20);
    // In steps of 10, 318 would be enough to get from 20 to 3200, so 400 run well into the upper
    // limit.
    for (int step = 0; step < 400; ++step)
        window->zoomIn();
    QCOMPARE(window->zoom(), 3200);
}

void DxfWindowTest::fitSetsZoomFromTheView()
{
    auto window = openWindow();
    // Smaller than the 1920 × 1080 frame, so fitting has to shrink the picture and the zoom must
    // fall below 100.
    window->resize(1300, 900);
    window->setFormat(false);
    QCOMPARE(window->zoom(), 100);
    QVERIFY(window->view()->transform().isIdentity());
    window->setFormat(true);
    // The zoom is a whole percentage cut off, not rounded: a view scale of 0.657 counts as 65.
    QCOMPARE(window->zoom(), int(window->view()->transform().m11() * 100));
    QVERIFY(window->zoom() < 100);
    QVERIFY(child<QToolButton>(*window, "fitButton")->isChecked());
}

void DxfWindowTest::escapeLeavesFullScreen()
{
    auto window = openWindow();
    child(*window, "fullScreenButton")->click();
    QVERIFY(window->isFullScreen());
    // The palette exists only during full screen; the pointer is null again once Escape has ended
    // it.
    QVERIFY(window->fullScreenPalette());
    QVERIFY(!window->findChild<QToolBar *>()->isVisible());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(!window->isFullScreen());
    // The window goes back to being maximised, the state it had before, and not to its normal
    // size.
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QVERIFY(!window->fullScreenPalette());
    QVERIFY(window->findChild<QToolBar *>()->isVisible());
    // The key and not the button ended full screen, so the button's checked state has to be
    // brought in line.
    QVERIFY(!child(*window, "fullScreenButton")->isChecked());
}

void DxfWindowTest::escapeFinishesOutline()
{
    auto window = openWindow();
    // Nothing under way: Escape does nothing.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QCOMPARE(drawnCount(*window), 0);
    child(*window, "polylineButton")->click();
    for (QPointF p : {QPointF(100, 100), QPointF(500, 150), QPointF(400, 600)})
        click(*window, p);
    // With an outline under way Escape ends it and keeps it as one open item; the points are not
    // thrown away.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QCOMPARE(drawnCount(*window), 1);
    auto *outline = dynamic_cast<QDXFCalibratedPolygon *>(window->drawing()->drawnItems.first());
    QVERIFY(outline);
    QVERIFY(!outline->isClosed());
    // One undo step takes it away.
    window->undo();
    QVERIFY(!outline->isVisible());
}

void DxfWindowTest::arrowsMoveTheDrawing()
{
    auto window = openWindow();
    openFile(*window, fixture(QStringLiteral("drawing_100x50.dxf")));
    child(*window, "move_items_button")->click();
    // isVisibleTo() asks whether the pad would show if the window did, so the result does not hang
    // on the state of the window itself.
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("movePad"))->isVisibleTo(window.get()));
    DXFScene *drawing = window->drawing();
    QGraphicsItem *item = drawing->drawnItems.first();
    // Where the item is on the picture: the drawing is shown upside down.
    auto onPicture = [&] {
        // Two mappings are needed. The first leads from the drawing's own scene to its inner view,
        // which includes the flip, and the second from that view, placed as an item, to the
        // picture. mapFromScene() rounds to whole pixels.
        const QPointF inView = drawing->drawingView->mapFromScene(item->sceneBoundingRect().center());
        return drawing->viewItem->sceneTransform().map(inView);
    };
    const QPointF before = onPicture();
    child(*window, "moveUpButton")->click();
    const QPointF after = onPicture();
    // On the picture y grows downwards, so up means a smaller y. Asking for more than one unit
    // keeps a rounding difference from passing as a move.
    QVERIFY2(after.y() < before.y() - 1, qPrintable(QStringLiteral("%1 -> %2").arg(before.y()).arg(after.y())));
    QVERIFY(std::abs(after.x() - before.x()) < 1e-6);
    child(*window, "moveRightButton")->click();
    QVERIFY(onPicture().x() > after.x() + 1);
    // Two moves take two undo steps. Afterwards the item must be exactly where it began, so the
    // moves may leave no remainder.
    window->undo();
    window->undo();
    QVERIFY((onPicture() - before).manhattanLength() < 1e-6);
}

void DxfWindowTest::cancelledOpenKeepsTheDrawing()
{
    auto window = openWindow();
    child(*window, "lineButton")->click();
    drag(*window, QPointF(200, 200), QPointF(600, 300));
    QCOMPARE(drawnCount(*window), 1);
    DXFSceneHandler *drawing = window->drawing();
    // The inner function runs while the question is still open, before Yes is clicked. By the time
    // Yes brings up the file dialog, its answer is armed, and the empty path cancels it.
    std::shared_ptr<Box> question = answerBox(QMessageBox::Yes, [] { answerFileDialog(QString()); });
    window->chooseDxfFile();
    QVERIFY(question->answered);
    QCOMPARE(question->title, QStringLiteral("Veridan"));
    // Compares the pointers: the drawing must be the same object, not a new one with the same
    // content.
    QCOMPARE(window->drawing(), drawing);
    QCOMPARE(drawnCount(*window), 1);
    // No keeps it too, without a file dialog.
    question = answerBox(QMessageBox::No);
    window->chooseDxfFile();
    QVERIFY(question->answered);
    QCOMPARE(drawnCount(*window), 1);
}

void DxfWindowTest::cancelledOpenWithoutDrawingGivesPlaceholder()
{
    auto window = openWindow();
    answerBox();
    // The failed open leaves the window without a drawing. Only from that state does cancelling
    // create an empty one; a drawing that exists is kept.
    openFile(*window, fixture(QStringLiteral("hostile/no_eof.dxf")));
    QVERIFY(!window->hasDrawing());
    openFile(*window, QString());
    QVERIFY(window->hasDrawing());
    QCOMPARE(drawnCount(*window), 0);
    QCOMPARE(window->drawingScale(), 1.0);
}

void DxfWindowTest::brokenFilesSayWhy_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    // An empty reason means that the wording is not fixed. The test still asks for some
    // explanation after the standard first line.
    QTest::newRow("empty") << QStringLiteral("hostile/empty.dxf") << QString();
    QTest::newRow("cut off") << QStringLiteral("hostile/truncated_line.dxf") << QString();
    QTest::newRow("code xx") << QStringLiteral("hostile/code_xx.dxf") << QStringLiteral("'xx'");
    QTest::newRow("binary") << QStringLiteral("hostile/binary.dxf") << QString();
    QTest::newRow("2e9 vertices") << QStringLiteral("hostile/vertices_2e9.dxf") << QString();
}

void DxfWindowTest::brokenFilesSayWhy()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    auto window = openWindow();
    std::shared_ptr<Box> read = answerBox();
    openFile(*window, fixture(file));
    QVERIFY(read->answered);
    QCOMPARE(read->title, QStringLiteral("Read Error!"));
    // The line ends with the line break, so whatever follows it in the message is the reason.
    const QString lead = QStringLiteral("Current File could not be opened!\n");
    QVERIFY(read->text.startsWith(lead));
    // Each refusal says why, not only that.
    QVERIFY2(read->text.size() > lead.size() + 3, qPrintable(read->text));
    if (!reason.isEmpty())
        QVERIFY2(read->text.contains(reason), qPrintable(read->text));
    QVERIFY(!window->hasDrawing());
    // A failed read also takes away the empty drawing the window started with, and the file label
    // stays blank.
    QVERIFY(!window->drawing());
    QCOMPARE(child<QLabel>(*window, "dxfFileLabel")->text(), QString());
    // Saving, the graticule and the picture save have nothing to work on.
    std::shared_ptr<Box> box = answerBox();
    window->saveDXFImage();
    QCOMPARE(box->text, QStringLiteral("Failed to save DXF file as an Image. DXF drawings are empty!"));
}

void DxfWindowTest::saveWithoutDrawing()
{
    auto window = openWindow();
    answerBox();
    openFile(*window, fixture(QStringLiteral("hostile/value_abc.dxf")));
    std::shared_ptr<Box> box = answerBox();
    // F10 saves the drawing. No file dialog is armed, because the refusal has to come before one
    // is shown.
    QTest::keyClick(window.get(), Qt::Key_F10);
    QVERIFY(box->answered);
    QCOMPARE(box->title, QStringLiteral("Error!"));
    QCOMPARE(box->text, QStringLiteral("Failed to save DXF file. DXF drawings are empty!"));
}

void DxfWindowTest::saveNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("dxf");
    // A name ending in png or dxf, in upper or lower case, is kept as typed. Any other name gets
    // .png added to it, so out.jpg becomes out.jpg.png and its content is still PNG.
    QTest::newRow(".PNG") << QStringLiteral("out.PNG") << QStringLiteral("out.PNG") << false;
    QTest::newRow(".jpg") << QStringLiteral("out.jpg") << QStringLiteral("out.jpg.png") << false;
    QTest::newRow(".Dxf") << QStringLiteral("out.Dxf") << QStringLiteral("out.Dxf") << true;
    QTest::newRow("none") << QStringLiteral("out") << QStringLiteral("out.png") << false;
}

void DxfWindowTest::saveNames()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(bool, dxf);
    QTemporaryDir scratch;
    QString folder = outputFolder();
    // The .jpg and .Dxf rows write to the output folder when there is one. The other two rows use
    // the temporary folder, as do all four when no output folder is set.
    if (folder.isEmpty() || name == QLatin1String("out.PNG") || name == QLatin1String("out"))
        folder = scratch.path();
    // Removes what an earlier run may have left, so that finding the file later proves that this
    // save wrote it.
    QFile::remove(folder + QLatin1Char('/') + written);
    auto window = openWindow();
    openFile(*window, fixture(QStringLiteral("drawing_100x50.dxf")));
    child(*window, "lineButton")->click();
    drag(*window, QPointF(200, 200), QPointF(600, 300));
    child(*window, "polygonButton")->click();
    for (QPointF p : {QPointF(1300, 200), QPointF(1700, 250), QPointF(1600, 700)})
        click(*window, p);
    click(*window, QPointF(1350, 650), Qt::RightButton);
    QCOMPARE(drawnCount(*window), 5);

    answerFileDialog(folder + QLatin1Char('/') + name);
    child(*window, "save_dxf")->click();
    const QString path = folder + QLatin1Char('/') + written;
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Eight bytes are the length of a PNG signature. The read moves the position on, so readAll()
    // below returns the rest of the file, where the ENTITIES section name is looked for.
    const QByteArray head = file.read(8);
    if (dxf) {
        QVERIFY(!head.startsWith("\x89PNG"));
        QVERIFY(file.readAll().contains("ENTITIES"));
    } else {
        QVERIFY(head.startsWith("\x89PNG"));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        // The picture has the size of the frame, whatever the extent of the 100 × 50 drawing.
        QCOMPARE(reader.size(), QSize(1920, 1080));
    }
    // When an ending was added, nothing may have been written under the name as typed.
    if (written != name)
        QVERIFY(!QFile::exists(folder + QLatin1Char('/') + name));
}

void DxfWindowTest::saveFailureSaysWhy_data()
{
    // One row for each kind of file, since a picture and a drawing have to report a failed write
    // alike.
    QTest::addColumn<QString>("name");
    QTest::newRow("picture") << QStringLiteral("out.png");
    QTest::newRow("drawing") << QStringLiteral("out.dxf");
}

void DxfWindowTest::saveFailureSaysWhy()
{
    QFETCH(QString, name);
    // A folder that takes no file, even for root: its "folder" is a plain file.
    QTemporaryDir scratch;
    const QString notFolder = scratch.filePath(QStringLiteral("plain"));
    QFile plain(notFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    auto window = openWindow();
    child(*window, "lineButton")->click();
    drag(*window, QPointF(200, 200), QPointF(600, 300));
    std::shared_ptr<Box> box = answerBox();
    // The path runs through the plain file as if it were a folder, as in plain/out.png. The file
    // dialog shows first and the message box after it; both answers are armed beforehand, each for
    // its own type of dialog.
    answerFileDialog(notFolder + QLatin1Char('/') + name);
    window->saveDXFFile();
    QVERIFY(box->answered);
    QCOMPARE(box->title, QStringLiteral("Error!"));
    // The message must name the file and then, after a line break, give the cause. The next check
    // takes everything behind the first line break and wants more than three characters there.
    QVERIFY2(box->text.contains(name) && box->text.contains(QLatin1Char('\n')), qPrintable(box->text));
    QVERIFY2(box->text.section(QLatin1Char('\n'), 1).trimmed().size() > 3, qPrintable(box->text));
    // The plain file must be all that is in the folder, so a failed save may not leave a partial
    // or temporary file behind.
    QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"plain"});
}

void DxfWindowTest::savedTextShowsOnce()
{
    auto window = openWindow();
    SavedPictures saved(*window);
    window->changeScene(photo());
    window->saveDXFImage();
    QVERIFY(window->showsSavedText());
    // Counted while the text is showing. The second save must reuse or replace it, since another
    // text item would raise the number, but it still has to hand over a second picture.
    const int items = window->scene()->items().size();
    window->saveDXFImage();
    QCOMPARE(window->scene()->items().size(), items);
    QCOMPARE(saved.pictures.size(), 2);
    QCOMPARE(saved.pictures.first().size(), QSize(1920, 1080));
    // The picture holds the background: the dark square's middle is dark.
    QVERIFY(qGray(saved.pictures.first().pixel(950, 500)) < 80);
    // The text goes away by itself after a while, so the check is repeated for up to five seconds
    // while events are processed.
    QTRY_VERIFY_WITH_TIMEOUT(!window->showsSavedText(), 5000);
    // F11 hands over the background alone.
    QTest::keyClick(window.get(), Qt::Key_F11);
    QCOMPARE(saved.pictures.size(), 3);
    // Images of different formats do not compare equal, hence the conversion to the format photo()
    // uses.
    QCOMPARE(saved.pictures.last().convertToFormat(QImage::Format_RGB888), photo());
}

void DxfWindowTest::placeholderSavesDrawingAlone()
{
    auto window = openWindow();
    SavedPictures saved(*window);
    child(*window, "lineButton")->click();
    drag(*window, QPointF(200, 200), QPointF(600, 300));
    // No picture was loaded, so the background is still the grey placeholder. It is left out of
    // the saved picture and no saved text appears.
    window->saveDXFImage();
    QCOMPARE(saved.pictures.size(), 1);
    QVERIFY(!window->showsSavedText());
    const QImage drawing = saved.pictures.first();
    QCOMPARE(drawing.size(), QSize(1920, 1080));
    // Transparent but for the drawing.
    QCOMPARE(qAlpha(drawing.pixel(1800, 1000)), 0);
}

void DxfWindowTest::stopLiveShowsPlaceholder()
{
    // Chosen to differ from the 1920 × 1080 photo. A background of 640 × 480 at the end can then
    // only come from the stored frame size and not from the last picture.
    storeValue(QStringLiteral("Device/Frame_Width"), 640);
    storeValue(QStringLiteral("Device/Frame_Height"), 480);
    auto window = openWindow();
    window->changeScene(photo());
    child(*window, "play_button")->click();
    QVERIFY(window->isLive());
    // The same button starts and stops live mode, so the second click is the stop.
    child(*window, "play_button")->click();
    QVERIFY(!window->isLive());
    QCOMPARE(window->background().size(), QSize(640, 480));
    QVERIFY(DxfWindow::isGreyPlaceholder(window->background()));
}

void DxfWindowTest::calibrationTracking_data()
{
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<double>("newSize");
    QTest::addColumn<QString>("newUnit");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("label");
    const QString micro = QStringLiteral("\u00b5m");
    QTest::newRow("mm to 10 um") << true << 10.0 << micro << 1.5
                                 << QStringLiteral("Calibrated Pixel Size: 10.000000 \u00b5m");
    // The drawing scale follows the old pixel size divided by the new one: 1.5 × 0.01 / 0.02 =
    // 0.75. In the row above, 10 µm is the same length as 0.01 mm, so the ratio is 1 and the scale
    // stays at 1.5.
    QTest::newRow("0.01 to 0.02 mm") << true << 0.02 << QStringLiteral("mm") << 0.75
                                     << QStringLiteral("Calibrated Pixel Size: 0.020000 mm");
    QTest::newRow("mm to inch") << true << 0.0004 << QStringLiteral("inch") << 1.5
                                << QStringLiteral("Calibrated Pixel Size: 0.000400 inch");
    // No pixel size is no ratio: the drawing keeps its scale.
    QTest::newRow("zero size") << true << 0.0 << QStringLiteral("mm") << 1.5
                               << QStringLiteral("Calibrated Pixel Size: 0.000000 mm");
    // Without tracking the label still takes the new value, and the scale is left alone.
    QTest::newRow("not tracking") << false << 0.02 << QStringLiteral("mm") << 1.5
                                  << QStringLiteral("Calibrated Pixel Size: 0.020000 mm");
}

void DxfWindowTest::calibrationTracking()
{
    QFETCH(bool, tracking);
    QFETCH(double, newSize);
    QFETCH(QString, newUnit);
    QFETCH(double, scale);
    QFETCH(QString, label);
    auto window = openWindow();
    QCOMPARE(child<QLabel>(*window, "calibrationLabel")->text(),
             QStringLiteral("Calibrated Pixel Size: 0.010000 mm"));
    // Sets a scale of 1.5 before the calibration changes, so that a recalculated scale differs
    // from the default of 1.
    child<QSlider>(*window, "scaleSlider")->setValue(150);
    // setChecked() gives the button the wanted state whatever it was before; a click would only
    // reverse it.
    child(*window, "magnificationTrackingButton")->setChecked(tracking);
    window->updateCalibration(newSize, newUnit);
    QVERIFY2(qFuzzyCompare(window->drawingScale(), scale), qPrintable(QString::number(window->drawingScale())));
    QVERIFY(qFuzzyCompare(window->drawing()->drawingView->transform().m11(), scale));
    QCOMPARE(child<QLabel>(*window, "calibrationLabel")->text(), label);
    // The slider keeps what the user set.
    QCOMPARE(child<QSlider>(*window, "scaleSlider")->value(), 150);
}

void DxfWindowTest::graticule()
{
    auto window = openWindow();
    answerBox();
    // A failed open leaves no drawing for the graticule to work with.
    openFile(*window, fixture(QStringLiteral("hostile/code_xx.dxf")));
    std::shared_ptr<Box> box = answerBox();
    child(*window, "graticule_button")->click();
    QVERIFY(box->answered);
    QCOMPARE(box->text, QStringLiteral("Failed to open RIZ Izevuvuvi file. DXF drawings are empty!"));
    // The refusal must come before anything is switched, so neither full screen nor live mode may
    // have begun.
    QVERIFY(!window->isFullScreen());
    QVERIFY(!window->isLive());

    openFile(*window, fixture(QStringLiteral("drawing_100x50.dxf")));
    child(*window, "graticule_button")->click();
    // One click locks the drawing, goes live and fills the screen.
    QVERIFY(window->drawing()->graticuleLock);
    QVERIFY(window->isLive());
    QVERIFY(window->isFullScreen());
    // Locked: a line cannot be drawn.
    window->drawing()->tool = DXFScene::LineTool;
    // The tool was set directly on the scene, past the buttons, so it is the lock itself that has
    // to stop the line. The count stays at the three items from the file.
    drag(*window, QPointF(200, 200), QPointF(600, 300));
    QCOMPARE(drawnCount(*window), 3);
    // Escape ends full screen and releases the lock together.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(!window->isFullScreen());
    QVERIFY(!window->drawing()->graticuleLock);
}

void DxfWindowTest::edgeDetection_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled") << false;
    QTest::newRow("done") << true;
}

void DxfWindowTest::edgeDetection()
{
    QFETCH(bool, accept);
    // Stored before the button is clicked, so that outlines are already there when the dialog
    // opens, which is when the handler counts them.
    storeValue(QString::fromLatin1(AutoDXF::autoKey), true);
    auto window = openWindow();
    window->changeScene(photo());
    // Stays at -1 if the dialog never opens, so the check for more than 0 catches that case as
    // well as a picture in which nothing was found.
    int outlines = -1;
    // Capturing by reference works because the click below returns only after the dialog has
    // closed, while these variables still exist.
    TestSupport::onModal<AutoDXF>([&](AutoDXF *dialog) {
        outlines = drawnCount(*window);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    child(*window, "edgeDetectionButton")->click();
    QVERIFY2(outlines > 0, qPrintable(QString::number(outlines)));
    // Cancelling takes the found outlines away again and leaves an empty drawing; accepting keeps
    // exactly the number seen in the dialog.
    QCOMPARE(drawnCount(*window), accept ? outlines : 0);
    QVERIFY(window->hasDrawing());
    QCOMPARE(window->drawingScale(), 1.0);
}

void DxfWindowTest::eraseAndFitAnsweredNo()
{
    auto window = openWindow();
    openFile(*window, fixture(QStringLiteral("drawing_100x50.dxf")));
    window->moveUp();
    std::shared_ptr<Box> box = answerBox(QMessageBox::No);
    child(*window, "erase_button")->click();
    QVERIFY(box->answered);
    QCOMPARE(box->title, QStringLiteral("Erase all!"));
    QCOMPARE(drawnCount(*window), 3);
    // No must leave the scale at the 19.2 that opening the file gave.
    box = answerBox(QMessageBox::No);
    window->fitToScreen();
    QCOMPARE(box->title, QStringLiteral("Warning!"));
    QVERIFY(qFuzzyCompare(window->drawingScale(), 19.2));
    // Yes empties the drawing and also brings the scale back from 19.2 to 1.
    box = answerBox(QMessageBox::Yes);
    child(*window, "erase_button")->click();
    QCOMPARE(drawnCount(*window), 0);
    QCOMPARE(window->drawingScale(), 1.0);
}

void DxfWindowTest::middleButtonPanRestoresCursor()
{
    auto window = openWindow();
    // At 100 percent the 1920 wide picture does not fit into a window 1300 wide, so the horizontal
    // bar has room to move.
    window->setFormat(false);
    window->resize(1300, 900);
    // Lets the resize take effect before the scroll bar is read.
    QTest::qWait(0);
    child(*window, "lineButton")->click();
    QCOMPARE(window->view()->viewport()->cursor().shape(), Qt::CrossCursor);
    send(*window, QEvent::GraphicsSceneMousePress, QPointF(500, 500), Qt::MiddleButton, Qt::MiddleButton);
    QCOMPARE(window->view()->viewport()->cursor().shape(), Qt::ClosedHandCursor);
    const int before = window->view()->horizontalScrollBar()->value();
    // The pointer went from 340 to 300, which is 40 to the left. The picture follows the hand, so
    // the bar has to go up by 40. The scene position stays the same, which shows that the pan goes
    // by screen positions.
    send(*window, QEvent::GraphicsSceneMouseMove, QPointF(500, 500), Qt::NoButton, Qt::MiddleButton,
         QPoint(300, 300), QPoint(340, 300));
    QCOMPARE(window->view()->horizontalScrollBar()->value(), before + 40);
    send(*window, QEvent::GraphicsSceneMouseRelease, QPointF(500, 500), Qt::MiddleButton, Qt::NoButton);
    // The cross of the line tool comes back, not the plain arrow, and the pan has drawn nothing.
    QCOMPARE(window->view()->viewport()->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(drawnCount(*window), 0);
}

void DxfWindowTest::rightReleaseOnEmptyDrawingRestoresGrey()
{
    auto window = openWindow();
    window->changeScene(photo());
    // click() sends press and release. With an empty drawing the right release replaces the photo
    // by the grey placeholder of the frame's size.
    click(*window, QPointF(300, 300), Qt::RightButton);
    QVERIFY(DxfWindow::isGreyPlaceholder(window->background()));
    QCOMPARE(window->background().size(), QSize(1920, 1080));
    // Not while the drawing has items.
    window->changeScene(photo());
    child(*window, "lineButton")->click();
    drag(*window, QPointF(200, 200), QPointF(600, 300));
    // The line is finished and counts as an item, so the same right click now keeps the photo.
    click(*window, QPointF(1500, 900), Qt::RightButton);
    QVERIFY(!DxfWindow::isGreyPlaceholder(window->background()));
}

void DxfWindowTest::presetWidgetInAndOut()
{
    auto window = openWindow();
    // QPointer turns null when the widget is deleted, which is how the checks below notice whether
    // the window destroyed it.
    QPointer<QWidget> preset = new QWidget;
    auto *row = new QHBoxLayout(preset);
    row->addWidget(new QPushButton(QStringLiteral("1"), preset));
    row->addWidget(new QPushButton(QStringLiteral("2"), preset));
    window->addPresetWidget(preset, true);
    auto *presetLayout = window->findChild<QHBoxLayout *>(QStringLiteral("presetLayout"));
    QVERIFY(presetLayout);
    QVERIFY(presetLayout->indexOf(preset) >= 0);
    QVERIFY(window->isAncestorOf(preset));
    // With false the window gives back the widget it holds, so none has to be passed. The widget
    // then has no parent and belongs to the test again.
    window->addPresetWidget(nullptr, false);
    QVERIFY(preset);
    QCOMPARE(preset->parent(), nullptr);
    QCOMPARE(presetLayout->indexOf(preset), -1);
    // The window does not take it down with itself.
    window->addPresetWidget(preset, true);
    window->addPresetWidget(nullptr, false);
    // Destroys the window while the preset widget is outside it. Had it still been a child, Qt
    // would have deleted it too.
    window.reset();
    QVERIFY(preset);
    // No parent is left to do this.
    delete preset;
}

void DxfWindowTest::rendersWindow()
{
    storeValue(QStringLiteral("Device/Frame_Width"), 1920);
    storeValue(QStringLiteral("Device/Frame_Height"), 1080);
    auto window = openWindow();
    window->resize(1400, 900);
    window->changeScene(photo());
    openFile(*window, fixture(QStringLiteral("drawing_100x50.dxf")));
    child(*window, "lineButton")->click();
    drag(*window, QPointF(200, 200), QPointF(600, 300));
    child(*window, "polygonButton")->click();
    for (QPointF p : {QPointF(1300, 200), QPointF(1700, 250), QPointF(1600, 700)})
        click(*window, p);
    click(*window, QPointF(1350, 650), Qt::RightButton);
    // Fits the picture into the resized window before it is grabbed, so that the whole drawing is
    // in the shot.
    window->setFormat(true);
    const QImage shot = window->grab().toImage();
    QVERIFY(!shot.isNull());
    const QString folder = outputFolder();
    // The shot is written only when an output folder was given. Without one the test just checks
    // that the window could be rendered.
    if (!folder.isEmpty())
        QVERIFY(shot.save(folder + QStringLiteral("/dxf_window.png")));
}

QTEST_MAIN(DxfWindowTest)
#include "tst_dxfwindow.moc"
