/*
 * Tests the overlays of the scene classes at three levels: the layout functions as plain
 * arithmetic, the painted overlays by reading pixels of a rendered scene, and the item overlays
 * through recording fakes. Before each test, init installs the fakes, clears the stored settings
 * and builds a scene of 1000 × 800 with a grey picture. cleanup deletes the host together with its
 * scene and then checks that no overlay is left alive. The grid centre is static and stored, so it
 * is reset for each test, and its survival is checked by running this program a second time as a
 * child process. That is why the file has a main of its own.
 */
#include "OverlayFakes.h"
#include "TestSupport.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Camera/CameraControls.h"
#include "Measurements/Items/ItemSceneServices.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "Video/LiveView/VeridanLiveScene.h"
#include "View/MeasurementSettings.h"
#include "View/SceneOverlayLayout.h"
#include "View/VeridanSceneHandler.h"

#include "ui_CameraControl.h"

#include <QApplication>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

const char printGridCentreArgument[] = "--print-grid-centre";
// Overlay and background colours are fixed and far apart, so a pixel test can ask for an exact
// match with one or the other.
const QColor green(0, 255, 0);
const QRgb grey = qRgb(128, 128, 128);

// The scene base with its overlay members open to the tests.
class OverlayScene : public VeridanSceneHandler
{
public:
    using VeridanSceneHandler::VeridanSceneHandler;
    using VeridanSceneHandler::calibrationHandle;
    using VeridanSceneHandler::calibrationLine;
    using VeridanSceneHandler::calibrationLinesShown;
    using VeridanSceneHandler::gauge;
    using VeridanSceneHandler::rectangle;
    using VeridanSceneHandler::ruler;
    using VeridanSceneHandler::scaleBar;
    using VeridanSceneHandler::scaleBarLabel;
    using VeridanSceneHandler::scaleBarShown;

    // Leaves the overlays alone, so tests on this scene remove them through the separate delete
    // methods. The deleteScene of the live and measurement scenes has a test of its own.
    void deleteScene() override {}

protected:
    // Passes events straight to the base's handling, which lets the drag test call mousePress,
    // mouseMove and mouseRelease without a view.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override { mousePress(event); }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override { mouseMove(event); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override { mouseRelease(event); }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *) override {}
};

// The derived scenes, opened the same way.
template <typename Scene>
class OpenScene : public Scene
{
public:
    using Scene::Scene;
    using Scene::calibrationHandle;
    using Scene::calibrationLine;
    using Scene::calibrationLinesShown;
    using Scene::scaleBar;
    using Scene::scaleBarLabel;
    using Scene::scaleBarShown;
};

// Paints one pixel per scene unit. As the scene starts at (0, 0), image coordinates equal scene
// coordinates, which the pixel tests rely on.
QImage renderScene(QGraphicsScene &scene)
{
    QImage image(scene.sceneRect().size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
    return image;
}

// Wants the exact colour, so a pixel blended with the background by smoothing does not count.
bool isGreen(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == green.rgb();
}

// The rightmost pixel of the caption (white glyphs, black outline) in the top band, or -1.
int rightmostCaptionPixel(const QImage &image)
{
    // Takes any pixel in the top 40 rows that is not background as part of the caption. It
    // therefore works only while nothing else, such as the grid, is painted in that band.
    int rightmost = -1;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != grey)
                rightmost = qMax(rightmost, x);
        }
    }
    return rightmost;
}

std::unique_ptr<QGraphicsSceneMouseEvent> mouseEvent(QEvent::Type type, const QPointF &p,
                                                     Qt::MouseButton button)
{
    auto event = std::make_unique<QGraphicsSceneMouseEvent>(type);
    event->setScenePos(p);
    event->setButton(button);
    // buttons lists what is still held down, so it is empty on release, while button names the one
    // that changed.
    event->setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    return event;
}

enum class Overlay { Ruler, Rectangle, Gauge, CalibrationLines };

} // namespace

// Needed to use the enum as a test data column. It has to stand outside the unnamed namespace, at
// global scope.
Q_DECLARE_METATYPE(Overlay)

class SceneOverlaysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // pure layout
    void gridCentre_data();
    void gridCentre();
    void gridLinesInsideTheScene();
    void shownGridSpacing_data();
    void shownGridSpacing();
    void gridLinesOfTheVisiblePart_data();
    void gridLinesOfTheVisiblePart();
    void gridSizeLabel();
    void lensSuffix_data();
    void lensSuffix();
    void captionText();
    void scaleBar_data();
    void scaleBar();

    // painted overlays
    void renderedGrid();
    void gridCentredOnMakerCamera();
    void clampedGridCentre_data();
    void clampedGridCentre();
    void gridSizeZeroPaintedAsOne();
    void gridAtHalfSizeKeepsTwoPixelsApart();
    void crosshair();
    void captionFollowsZoomCamera();

    // item overlays
    void scaleBarItems();
    void scaleBarRefusesCalibration_data();
    void scaleBarRefusesCalibration();
    void overlayMadeOnceThenUpdated_data();
    void overlayMadeOnceThenUpdated();
    void deletesDoNothingWhenOff();
    void pointInRectangleAndLinePosition();
    void overlayColourWithGridOnly();
    void overlayColourRecoloursOverlays();
    void gridCentreSurvivesRestart();
    void derivedDeleteSceneLeavesNoDanglingOverlay_data();
    void derivedDeleteSceneLeavesNoDanglingOverlay();
    void standInOverlayItems();

private:
    void addPicture(QGraphicsScene &scene);
    void create(Overlay kind);
    void createEveryOverlay(VeridanSceneHandler &scene);
    void runEveryOverlayOperation(VeridanSceneHandler &scene);

    // The host's scene keeps the address of this member, so init assigns new contents to it and
    // does not replace the object.
    MeasurementSettings settings;
    FakeOverlayServices services;
    OverlayHost *host = nullptr;
    // Owned by host. It is set to null wherever host is deleted and is not deleted by itself.
    OverlayScene *scene = nullptr;
};

void SceneOverlaysTest::initTestCase()
{
    installFontSubstitutions();
}

void SceneOverlaysTest::init()
{
    // Drops the pointers collected by the previous test, whose items are gone, so that counts of
    // made start at 0.
    services = FakeOverlayServices();
    SceneServices::install(&services);
    settings = MeasurementSettings();
    // With the centre at (500, 400), this puts the grid lines on the multiples of 100.
    settings.gridSpacing = 100;
    settings.overlayColor = green;
    settings.lineWidth = 1;
    settings.calibration = 0.01;
    settings.unit = QStringLiteral("mm");
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->clear();
    // The offset is static and would otherwise carry a centre moved by one test into the next. The
    // reset follows the clearing of the store, so neither place keeps an old value.
    VeridanSceneHandler::resetGridCenter();
    host = new OverlayHost;
    scene = new OverlayScene(host, &settings);
    scene->setSceneRect(0, 0, 1000, 800);
    addPicture(*scene);
}

void SceneOverlaysTest::cleanup()
{
    // Deleted before the check of liveOverlays, so that an overlay the scene does not own or free
    // shows up as a leak. The services are taken out after the scene that may use them is gone.
    delete host; // and its scene
    host = nullptr;
    scene = nullptr;
    SceneServices::install(nullptr);
    QVERIFY(liveOverlays().isEmpty());
}

void SceneOverlaysTest::addPicture(QGraphicsScene &target)
{
    QPixmap picture(target.sceneRect().size().toSize());
    picture.fill(QColor(grey));
    target.addItem(new QGraphicsPixmapItem(picture));
}

// ---- pure layout

void SceneOverlaysTest::gridCentre_data()
{
    QTest::addColumn<bool>("makerCamera");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("other device") << false << QPointF() << QPointF(500, 400);
    // For the maker's camera the centre moves by half a spacing: 500 - 50 = 450 and 400 - 50 =
    // 350.
    QTest::newRow("maker camera") << true << QPointF() << QPointF(450, 350);
    QTest::newRow("moved") << false << QPointF(30, -50) << QPointF(530, 350);
    // The centre is kept at least 1 pixel inside the scene: 500 - 520 = -20 becomes 1, and on the
    // other side 500 + 600 = 1100 becomes 999.
    QTest::newRow("left of the scene") << false << QPointF(-520, 0) << QPointF(1, 400);
    QTest::newRow("right of the scene") << false << QPointF(600, 0) << QPointF(999, 400);
    QTest::newRow("above the scene") << false << QPointF(0, -450) << QPointF(500, 1);
    QTest::newRow("below the scene") << false << QPointF(0, 450) << QPointF(500, 799);
}

void SceneOverlaysTest::gridCentre()
{
    QFETCH(bool, makerCamera);
    QFETCH(QPointF, offset);
    QFETCH(QPointF, centre);
    QCOMPARE(SceneOverlayLayout::gridCentre(1000, 800, 100, makerCamera, offset), centre);
}

void SceneOverlaysTest::gridLinesInsideTheScene()
{
    QVector<double> columns;
    QVector<double> rows;
    const QRectF whole(0, 0, 1000, 800);
    SceneOverlayLayout::gridLines(1000, 800, 100, QPointF(500, 400), whole, 1.0, columns, rows);
    // The line at 0 belongs to the grid, but the ones at 1000 and 800, on the far edges, do not.
    QCOMPARE(columns, QVector<double>({0, 100, 200, 300, 400, 500, 600, 700, 800, 900}));
    QCOMPARE(rows, QVector<double>({0, 100, 200, 300, 400, 500, 600, 700}));

    // A repaint reuses the storage.
    const int capacity = columns.capacity();
    // Same vectors again, now with the first column at 50. Both grids have ten columns, so an
    // unchanged capacity shows that painting again does not need new memory.
    SceneOverlayLayout::gridLines(1000, 800, 100, QPointF(450, 350), whole, 1.0, columns, rows);
    QCOMPARE(columns.first(), 50.0);
    QCOMPARE(columns.capacity(), capacity);

    // A spacing that is not a number has to end with both lists empty, including what they held
    // from the call before.
    SceneOverlayLayout::gridLines(1000, 800, std::numeric_limits<double>::quiet_NaN(),
                                  QPointF(500, 400), whole, 1.0, columns, rows);
    QVERIFY(columns.isEmpty());
    QVERIFY(rows.isEmpty());
}

// The grid is thinned until its lines are at least 2 pixels apart on screen, by the smallest whole
// multiple of the spacing that does it. For 3 at a tenth, one step is 0.3 pixels and 6 steps are
// 1.8, so 7 steps are taken: 21 units, or 2.1 pixels.
void SceneOverlaysTest::shownGridSpacing_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<double>("shown");
    QTest::newRow("wide apart") << 100.0 << 0.5 << 100.0;
    QTest::newRow("exactly 2 pixels") << 4.0 << 0.5 << 4.0;
    QTest::newRow("1 at half size") << 1.0 << 0.5 << 4.0;
    QTest::newRow("1 at full size") << 1.0 << 1.0 << 2.0;
    QTest::newRow("5 at a quarter") << 5.0 << 0.25 << 10.0;
    QTest::newRow("3 at a tenth") << 3.0 << 0.1 << 21.0;
    QTest::newRow("1 zoomed in") << 1.0 << 8.0 << 1.0;
    // Without a usable scale there is nothing to compare with, so the spacing comes back
    // unchanged.
    QTest::newRow("no scale") << 5.0 << 0.0 << 5.0;
    QTest::newRow("not a scale") << 5.0 << std::numeric_limits<double>::quiet_NaN() << 5.0;
}

void SceneOverlaysTest::shownGridSpacing()
{
    QFETCH(double, spacing);
    QFETCH(double, pixelsPerUnit);
    QFETCH(double, shown);
    QCOMPARE(SceneOverlayLayout::shownGridSpacing(spacing, pixelsPerUnit), shown);
}

void SceneOverlaysTest::gridLinesOfTheVisiblePart_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<QRectF>("visible");
    QTest::addColumn<QVector<double>>("columns");
    QTest::addColumn<QVector<double>>("rows");
    // The strip covers x from 250 to 450, which holds the columns 300 and 400, and the full
    // height, which holds all eight rows.
    QTest::newRow("a strip") << 100.0 << 1.0 << QRectF(250, 0, 200, 800) << QVector<double>({300, 400})
                             << QVector<double>({0, 100, 200, 300, 400, 500, 600, 700});
    // The part reaches beyond the scene: y runs from 650 to 1150, but 700 is the last row, since
    // 800 is already the edge.
    QTest::newRow("a corner") << 100.0 << 1.0 << QRectF(-50, 650, 160, 500) << QVector<double>({0, 100})
                              << QVector<double>({700});
    // Lines lying exactly on the border of the visible part are included on both sides.
    QTest::newRow("edges included") << 100.0 << 1.0 << QRectF(300, 300, 100, 100)
                                    << QVector<double>({300, 400}) << QVector<double>({300, 400});
    // 1 at a tenth: every 20th line, through the centre.
    QTest::newRow("stepped up") << 1.0 << 0.1 << QRectF(400, 390, 130, 20) << QVector<double>({400, 420, 440, 460, 480, 500, 520})
                                << QVector<double>({400});
    QTest::newRow("outside the scene") << 100.0 << 1.0 << QRectF(1200, 900, 100, 100) << QVector<double>()
                                       << QVector<double>();
    // A part without width gives no rows either, although its height from 300 to 400 would touch
    // two of them.
    QTest::newRow("empty") << 100.0 << 1.0 << QRectF(300, 300, 0, 100) << QVector<double>() << QVector<double>();
}

void SceneOverlaysTest::gridLinesOfTheVisiblePart()
{
    QFETCH(double, spacing);
    QFETCH(double, pixelsPerUnit);
    QFETCH(QRectF, visible);
    QFETCH(QVector<double>, columns);
    QFETCH(QVector<double>, rows);
    QVector<double> shownColumns;
    QVector<double> shownRows;
    SceneOverlayLayout::gridLines(1000, 800, spacing, QPointF(500, 400), visible, pixelsPerUnit,
                                  shownColumns, shownRows);
    QCOMPARE(shownColumns, columns);
    QCOMPARE(shownRows, rows);
}

void SceneOverlaysTest::gridSizeLabel()
{
    // Spacing times calibration, written without trailing zeros: 100 × 0.005 = 0.5. The last case
    // shows six significant digits.
    QCOMPARE(SceneOverlayLayout::gridSizeLabel(0.005, 100, QStringLiteral("mm")),
             QStringLiteral("Grid Size:0.5mm"));
    QCOMPARE(SceneOverlayLayout::gridSizeLabel(1, 100, QStringLiteral("pixels")),
             QStringLiteral("Grid Size:100pixels"));
    QCOMPARE(SceneOverlayLayout::gridSizeLabel(1.0 / 3, 1, QStringLiteral("\u00B5m")),
             QStringLiteral("Grid Size:0.333333\u00B5m"));
}

void SceneOverlaysTest::lensSuffix_data()
{
    QTest::addColumn<int>("lens");
    QTest::addColumn<QString>("suffix");
    // The position in the list is the lens number. Number 0, the number 8 just past the known
    // lenses, and a negative one all give an empty suffix.
    const QStringList suffixes = {QString(), QStringLiteral(" +1"), QStringLiteral(" +2"),
                                  QStringLiteral(" +3"), QStringLiteral(" +5"), QStringLiteral(" +10"),
                                  QStringLiteral(" +28"), QStringLiteral(" +56"), QString()};
    for (int lens = 0; lens < suffixes.size(); ++lens)
        QTest::addRow("lens %d", lens) << lens << suffixes.at(lens);
    QTest::newRow("negative") << -1 << QString();
}

void SceneOverlaysTest::lensSuffix()
{
    QFETCH(int, lens);
    QFETCH(QString, suffix);
    QCOMPARE(SceneOverlayLayout::lensSuffix(lens), suffix);
}

void SceneOverlaysTest::captionText()
{
    QCOMPARE(SceneOverlayLayout::captionText(QStringLiteral("50x"), true, QStringLiteral(" +28"),
                                             QStringLiteral("12.5x")),
             QStringLiteral("50x +28 Mag:12.5x"));
    // With the flag off, both the lens suffix and the zoom text are left out, even though they are
    // passed in.
    QCOMPARE(SceneOverlayLayout::captionText(QStringLiteral("50x"), false, QStringLiteral(" +28"),
                                             QStringLiteral("12.5x")),
             QStringLiteral("50x"));

    // The suffix comes from the lens the camera control stored, from a list as a P70's.
    CameraControls controls;
    controls.ui->LensBox->addItems({QStringLiteral("+10 Lens"), QStringLiteral("+28 Lens"), QStringLiteral("+56 Lens")});
    // 6 is the lens number from the table above, not a position in the box, which holds just three
    // entries here.
    controls.changeLens(6);
    QCOMPARE(VeridanSceneHandler::cameraLensSuffix(), QStringLiteral(" +28"));
    // The lens is remembered outside the control, so it is also set back to none here.
    controls.changeLens(0);
    QCOMPARE(VeridanSceneHandler::cameraLensSuffix(), QString());
}

// The bar aims at about 400 pixels and takes a round number of units near that. For 0.0007 mm per
// pixel, 400 pixels are 0.28 mm; shown in µm this is rounded to 300, and 300 / 0.7 gives a bar of
// 429 pixels.
void SceneOverlaysTest::scaleBar_data()
{
    QTest::addColumn<double>("calibration");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("sceneWidth");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("barUnit");
    QTest::addColumn<int>("length");
    const QString mm = QStringLiteral("mm");
    const QString um = QStringLiteral("\u00B5m");
    const QString inch = QStringLiteral("inch");
    const QString mil = QStringLiteral("mil");
    const QString pixels = QStringLiteral("pixels");
    QTest::newRow("0.01 mm") << 0.01 << mm << 2000.0 << "4" << mm << 400;
    QTest::newRow("0.05 mm") << 0.05 << mm << 2000.0 << "20" << mm << 400;
    QTest::newRow("0.2 mm, tens") << 0.2 << mm << 2000.0 << "80" << mm << 400;
    QTest::newRow("0.0007 mm") << 0.0007 << mm << 2000.0 << "300" << um << 429;
    QTest::newRow("0.002 inch") << 0.002 << inch << 2000.0 << "0.8" << inch << 400;
    QTest::newRow("0.0002 inch") << 0.0002 << inch << 2000.0 << "90" << mil << 450;
    // The same calibration on two widths: 300 µm need 600 pixels, which the wide scene gets, while
    // the narrow one gets 200 µm over 400 pixels.
    QTest::newRow("0.5 um, wide") << 0.5 << um << 2000.0 << "300" << um << 600;
    QTest::newRow("0.5 um, narrow") << 0.5 << um << 1000.0 << "200" << um << 400;
    QTest::newRow("pixels") << 1.0 << pixels << 2000.0 << "400" << pixels << 400;
    QTest::newRow("exactly 0.1 inch") << 0.00025 << inch << 2000.0 << "0.1" << inch << 400;
    // Shortened on a narrow scene: whole steps of the unit the bar is shown in, never 0.
    QTest::newRow("0.0007 mm at 640") << 0.0007 << mm << 640.0 << "280" << um << 400;
    QTest::newRow("0.0002 inch at 640") << 0.0002 << inch << 640.0 << "80" << mil << 400;
    QTest::newRow("0.002 inch at 640") << 0.002 << inch << 640.0 << "0.8" << inch << 400;
    // 400 pixels would be 0.92 inch. The number becomes 0.9, and the length follows it: 0.9 /
    // 0.0023 = 391 pixels.
    QTest::newRow("0.0023 inch at 640") << 0.0023 << inch << 640.0 << "0.9" << inch << 391;
    QTest::newRow("0.05 mm at 640") << 0.05 << mm << 640.0 << "20" << mm << 400;
    // Extremes stay sane: nothing to shorten to shows the physical length of 400 pixels.
    QTest::newRow("vanishing") << 1e-9 << mm << 1000.0 << "4e-07" << mm << 400;
    QTest::newRow("huge") << 1e6 << mm << 1000.0 << "400000000" << mm << 400;
}

void SceneOverlaysTest::scaleBar()
{
    QFETCH(double, calibration);
    QFETCH(QString, unit);
    QFETCH(double, sceneWidth);
    QFETCH(QString, number);
    QFETCH(QString, barUnit);
    QFETCH(int, length);
    const SceneOverlayLayout::ScaleBar bar = SceneOverlayLayout::scaleBar(calibration, unit, sceneWidth);
    // Tells a usable bar from a refused one and is checked before the other fields are read.
    QVERIFY(bar.valid);
    QCOMPARE(bar.number, number);
    QCOMPARE(bar.unit, barUnit);
    QCOMPARE(bar.length, length);
}

// ---- painted overlays

void SceneOverlaysTest::renderedGrid()
{
    scene->showGrid();
    const QImage image = renderScene(*scene);
    QVERIFY(image.save(TestSupport::outputFolder() + QStringLiteral("/overlays.png")));

    // Row 10 and column 550 cross every vertical and horizontal line, and nothing between.
    for (int x = 0; x < 1000; ++x)
        QCOMPARE(image.pixel(x, 10), x % 100 == 0 ? green.rgb() : grey);
    for (int y = 0; y < 700; ++y)
        QCOMPARE(image.pixel(550, y), y % 100 == 0 ? green.rgb() : grey);
    QCOMPARE(image.pixel(600, 10), green.rgb());
    QCOMPARE(image.pixel(550, 10), grey);

    // The centre circle lies off the lines through the centre.
    int circle = 0;
    // Searches a box of 13 × 13 pixels around the centre (500, 400), leaving out row 400 and
    // column 500, where the grid lines themselves would be counted.
    for (int y = 394; y <= 406; ++y)
        for (int x = 494; x <= 506; ++x)
            circle += x != 500 && y != 400 && isGreen(image, x, y);
    QVERIFY(circle > 8);

    // The size label, dark text on a light band, at the bottom left.
    bool dark = false;
    // The limit of 60 separates the text from everything else expected here: the grey background
    // has a grey value of 128 and a pure green line one of 127.
    for (int y = 750; y < 775 && !dark; ++y)
        for (int x = 50; x < 250 && !dark; ++x)
            dark = qGray(image.pixel(x, y)) < 60;
    QVERIFY(dark);
}

void SceneOverlaysTest::gridCentredOnMakerCamera()
{
    // The device name alone moves the grid: the centre goes to (450, 350), and with it the columns
    // to 450 and 550, so column 500 becomes free.
    host->device = QStringLiteral("UVC OEM Device");
    scene->showGrid();
    const QImage image = renderScene(*scene);
    QVERIFY(isGreen(image, 450, 10));
    QVERIFY(isGreen(image, 550, 10));
    QCOMPARE(image.pixel(500, 10), grey);
    QVERIFY(isGreen(image, 550, 350));
}

void SceneOverlaysTest::clampedGridCentre_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<int>("column");
    QTest::newRow("left") << QPointF(-520, 0) << 1;
    QTest::newRow("right") << QPointF(600, 0) << 999;
}

void SceneOverlaysTest::clampedGridCentre()
{
    QFETCH(QPointF, offset);
    QFETCH(int, column);
    VeridanSceneHandler::setGridCenterOffset(offset);
    scene->showGrid();
    const QImage image = renderScene(*scene);
    QVERIFY(isGreen(image, column, 10));
    // The line next to the clamped centre is one spacing further in: 1 + 100 = 101 on the left,
    // 999 - 100 = 899 on the right.
    QVERIFY(isGreen(image, column == 1 ? 101 : 899, 10));
    QCOMPARE(image.pixel(500, 10), grey);
    // The stored offset itself is not clamped.
    QCOMPARE(VeridanSceneHandler::gridCenterOffset(), offset);
}

void SceneOverlaysTest::gridSizeZeroPaintedAsOne()
{
    settings.gridSpacing = 0;
    scene->showGrid();
    const QImage image = renderScene(*scene);
    // Painting does not just treat the zero as 1, it also writes the 1 back to the settings.
    QCOMPARE(settings.gridSpacing, 1.0);
    // Lines 1 pixel apart would fill the picture: every second one is shown.
    for (int x = 540; x < 560; ++x)
        QCOMPARE(isGreen(image, x, 11), x % 2 == 0);
}

void SceneOverlaysTest::gridAtHalfSizeKeepsTwoPixelsApart()
{
    settings.gridSpacing = 1;
    scene->showGrid();
    QImage image(500, 400, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        scene->render(&painter, QRectF(image.rect()), scene->sceneRect());
    }
    // Every fourth line of the scene, through the centre (column 250 and row 200 on screen).
    for (int x = 200; x < 300; ++x)
        QCOMPARE(isGreen(image, x, 5), x % 2 == 0);
    for (int y = 150; y < 250; ++y)
        QCOMPARE(isGreen(image, 251, y), y % 2 == 0);
}

void SceneOverlaysTest::crosshair()
{
    scene->showCross();
    const QImage image = renderScene(*scene);
    // The arms run from one sixth to five sixths of the scene: 167 to 833 across and 133 to 667
    // down. The pixels at both ends are tested, and below them those just outside.
    for (int x : {167, 300, 500, 700, 833})
        QVERIFY2(isGreen(image, x, 400), qPrintable(QString::number(x)));
    for (int y : {134, 300, 500, 666})
        QVERIFY2(isGreen(image, 500, y), qPrintable(QString::number(y)));
    QCOMPARE(image.pixel(165, 400), grey);
    QCOMPARE(image.pixel(836, 400), grey);
    QCOMPARE(image.pixel(500, 132), grey);
    QCOMPARE(image.pixel(500, 669), grey);
    // No grid: nothing off the cross.
    QCOMPARE(image.pixel(600, 10), grey);
}

void SceneOverlaysTest::captionFollowsZoomCamera()
{
    host->magnification = QStringLiteral("50x");
    host->zoomText = QStringLiteral("12.5x");
    // A control that exists for this one call is enough, as the lens stays stored after it is
    // gone.
    CameraControls().changeLens(6);
    QCOMPARE(rightmostCaptionPixel(renderScene(*scene)), -1); // not shown yet

    scene->showCameraMagnification();
    const int nameOnly = rightmostCaptionPixel(renderScene(*scene));
    QVERIFY(nameOnly > 10);
    host->visca = true;
    const int withZoom = rightmostCaptionPixel(renderScene(*scene));
    // The lens suffix and the zoom text appear only with a zoom camera, so the caption must get
    // clearly wider. 60 pixels is a margin, not an exact text width.
    QVERIFY2(withZoom > nameOnly + 60, qPrintable(QStringLiteral("%1 %2").arg(nameOnly).arg(withZoom)));
    host->visca = false;
    host->framed = true;
    // Either kind of camera connection is enough to show the same full caption.
    QCOMPARE(rightmostCaptionPixel(renderScene(*scene)), withZoom);

    scene->hideCameraMagnification();
    QCOMPARE(rightmostCaptionPixel(renderScene(*scene)), -1);
}

// ---- item overlays

void SceneOverlaysTest::scaleBarItems()
{
    const int itemsBefore = scene->items().size();
    scene->displayMeasurementLine();
    QVERIFY(scene->scaleBarShown);
    QVERIFY(scene->scaleBar && scene->scaleBarLabel);
    // Two items are added, the bar and its label.
    QCOMPARE(scene->items().size(), itemsBefore + 2);
    // The bar ends 40 pixels from the right edge and starts 50 above the bottom: 1000 - 400 - 40 =
    // 560 and 800 - 50 = 750.
    QCOMPARE(scene->scaleBar->rect(), QRectF(560, 750, 400, 20));
    QCOMPARE(scene->scaleBar->pen().style(), Qt::NoPen);
    QCOMPARE(scene->scaleBar->brush(), QBrush(green));
    // The label starts three quarters of the bar's length back from its right end: 1000 - 300 - 40
    // = 660.
    QCOMPARE(scene->scaleBarLabel->pos(), QPointF(660, 695));
    QCOMPARE(scene->scaleBarLabel->toPlainText(), QStringLiteral("4 mm"));
    QCOMPARE(scene->scaleBarLabel->font().family(), QStringLiteral("Calibri"));
    QCOMPARE(scene->scaleBarLabel->font().pointSize(), 28);

    // 0.0007 mm per pixel: the 429 pixel bar of 300 µm.
    scene->removeMeasurementLine();
    QVERIFY(!scene->scaleBarShown);
    // Both pointers have to be null after the removal, since the scene's other methods go by them.
    QVERIFY(!scene->scaleBar && !scene->scaleBarLabel);
    settings.calibration = 0.0007;
    scene->displayMeasurementLine();
    QCOMPARE(scene->scaleBar->rect(), QRectF(1000 - 429 - 40, 750, 429, 20));
    // The division is in whole numbers, as in the layout: 3 × 429 / 4 = 321, so x is 1000 - 321 -
    // 40 = 639.
    QCOMPARE(scene->scaleBarLabel->pos(), QPointF(1000 - (3 * 429) / 4 - 40, 695));
    QCOMPARE(scene->scaleBarLabel->toPlainText(), QStringLiteral("300 \u00B5m"));
    scene->removeMeasurementLine();
    QCOMPARE(scene->items().size(), itemsBefore);
}

void SceneOverlaysTest::scaleBarRefusesCalibration_data()
{
    QTest::addColumn<double>("calibration");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void SceneOverlaysTest::scaleBarRefusesCalibration()
{
    QFETCH(double, calibration);
    settings.calibration = calibration;
    const int itemsBefore = scene->items().size();
    QVERIFY(!SceneOverlayLayout::scaleBar(calibration, settings.unit, 1000).valid);
    scene->displayMeasurementLine();
    QVERIFY(!scene->scaleBarShown);
    QVERIFY(!scene->scaleBar && !scene->scaleBarLabel);
    QCOMPARE(scene->items().size(), itemsBefore);
    // Removing a bar that was refused must do nothing, as there is no item to take away.
    scene->removeMeasurementLine();
}

// Uses the same coordinates on each call, so the second call for a kind must update the item with
// the same numbers that the expected strings contain.
void SceneOverlaysTest::create(Overlay kind)
{
    switch (kind) {
    case Overlay::Ruler:
        scene->drawRuler();
        break;
    case Overlay::Rectangle:
        scene->createRectangle(10, 20, 110, 220);
        break;
    case Overlay::Gauge:
        scene->createGiant(10, 20, 110, 220);
        break;
    case Overlay::CalibrationLines:
        scene->addVerticalLine();
        break;
    }
}

void SceneOverlaysTest::overlayMadeOnceThenUpdated_data()
{
    QTest::addColumn<Overlay>("kind");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<double>("penWidth");
    // The expected list covers both calls of create: calibration and drawing for the new item,
    // then the same pair with the changed unit and factor for the existing one.
    QTest::newRow("ruler") << Overlay::Ruler << 20
                           << QStringList({"setCalibration(mm,0.01)", "renderScene()",
                                           "setCalibration(inch,0.002)", "renderScene()"})
                           << 3.0;
    QTest::newRow("rectangle") << Overlay::Rectangle << 17
                               << QStringList({"setCalibration(mm,0.01)", "renderScene(10,20,110,220)",
                                               "setCalibration(inch,0.002)",
                                               "renderScene(10,20,110,220)"})
                               << 3.0;
    QTest::newRow("gauge") << Overlay::Gauge << 0
                           << QStringList({"setCalibration(mm,0.01)", "renderScene(10,20,110,220)",
                                           "setCalibration(inch,0.002)",
                                           "renderScene(10,20,110,220)"})
                           << 3.0;
    // The handle gets neither a calibration nor a drawing call from the scene, and its pen is 5
    // wide where the others take the line width of 3.
    QTest::newRow("calibration lines") << Overlay::CalibrationLines << 3 << QStringList() << 5.0;
}

void SceneOverlaysTest::overlayMadeOnceThenUpdated()
{
    QFETCH(Overlay, kind);
    QFETCH(int, tool);
    QFETCH(QStringList, calls);
    QFETCH(double, penWidth);
    settings.lineWidth = 3;
    settings.itemFont = QFont(QStringLiteral("Verdana"), 17);
    settings.itemBrush = QBrush(Qt::cyan);
    const int itemsBefore = scene->items().size();
    create(kind);
    // Changed between the two calls, so that the second pair of recorded calls shows that the
    // current settings were read again.
    settings.unit = QStringLiteral("inch");
    settings.calibration = 0.002;
    create(kind);

    // The second create must reuse the item; a second entry would mean that another overlay was
    // laid over the first.
    QCOMPARE(services.made.size(), 1);
    FakeOverlay *item = services.made.first();
    QCOMPARE(item->tool, tool);
    QCOMPARE(item->calls, calls);
    QCOMPARE(item->scene(), scene);
    QCOMPARE(item->pen.color(), green);
    QCOMPARE(item->pen.widthF(), penWidth);
    QCOMPARE(item->pen.capStyle(), Qt::SquareCap);
    QCOMPARE(item->pen.joinStyle(), Qt::BevelJoin);
    QVERIFY(!item->pen.isCosmetic());
    QCOMPARE(item->font, settings.itemFont);
    QCOMPARE(item->brush, settings.itemBrush);
    // The item lives only in the overlay members, never in the measurement list.
    QVERIFY(scene->measurementItems().isEmpty());

    if (kind == Overlay::CalibrationLines) {
        QCOMPARE(item->index, 1);
        // This kind consists of two items: the handle made by the services and a plain line the
        // scene draws itself, at half the width and over the full height.
        QCOMPARE(scene->items().size(), itemsBefore + 2);
        QCOMPARE(scene->calibrationLine->line(), QLineF(500, 0, 500, 800));
        QCOMPARE(scene->calibrationLine->pen().width(), 4);
        QCOMPARE(scene->calibrationLine->pen().color(), green);
        scene->removeVerticalLine();
        QVERIFY(!scene->calibrationLine && !scene->calibrationHandle);
        QVERIFY(!scene->calibrationLinesShown);
    } else {
        QCOMPARE(scene->items().size(), itemsBefore + 1);
        // All three deletes are called whichever kind was made. The two without an overlay must
        // have no effect.
        scene->deleteRuler();
        scene->deleteRectangle();
        scene->deleteGiant();
        QVERIFY(!scene->isRulerEnabled() && !scene->isRectangleEnabled() && !scene->isGiantEnabled());
        QVERIFY(!scene->ruler && !scene->rectangle && !scene->gauge);
    }
    // The item is deleted by now, so the pointer serves as an address to look up and must not be
    // followed.
    QVERIFY(!liveOverlays().contains(item));
    QCOMPARE(scene->items().size(), itemsBefore);

    // Made again after the delete.
    create(kind);
    // Shows that the delete also reset the state that says an overlay exists; otherwise create
    // would try to update a missing item.
    QCOMPARE(services.made.size(), 2);
}

void SceneOverlaysTest::deletesDoNothingWhenOff()
{
    // An item drawn by a tool that happens to share an overlay's tool id is not an overlay.
    auto *measured = new FakeOverlay(20, QPen(Qt::red), QFont(), QBrush(), 1);
    scene->addItem(measured);
    const int itemsBefore = scene->items().size();
    scene->deleteRuler();
    scene->deleteRectangle();
    scene->deleteGiant();
    scene->removeVerticalLine();
    scene->removeMeasurementLine();
    QCOMPARE(scene->items().size(), itemsBefore);
    // Had deleteRuler searched the scene by tool id 20, this item would be gone. The scene has to
    // go by its own overlay members.
    QVERIFY(liveOverlays().contains(measured));
    delete measured;

    // Without services nothing is made and no flag is set.
    SceneServices::install(nullptr);
    scene->drawRuler();
    scene->createRectangle(0, 0, 10, 10);
    scene->createGiant(0, 0, 10, 10);
    QVERIFY(!scene->isRulerEnabled() && !scene->isRectangleEnabled() && !scene->isGiantEnabled());
}

void SceneOverlaysTest::pointInRectangleAndLinePosition()
{
    // Without a rectangle every point counts as inside, so nothing is shut out. The same holds
    // again after deleteRectangle at the end.
    QVERIFY(scene->pointInRectangle(QPointF(5, 5)));
    scene->createRectangle(100, 100, 300, 200);
    FakeOverlay *rectangle = services.made.last();
    QVERIFY(!scene->pointInRectangle(QPointF(150, 150)));
    rectangle->inside = true;
    QVERIFY(scene->pointInRectangle(QPointF(160, 170)));
    // The first call, made before the rectangle existed, is missing from the list: the overlay is
    // asked only while there is one, and it gets the point unchanged.
    QCOMPARE(rectangle->testedPoints, QList<QPointF>({QPointF(150, 150), QPointF(160, 170)}));

    // Without the calibration lines the position is half the scene height, 800 / 2.
    QCOMPARE(scene->getVerticalLinePosition(), 400.0);
    scene->addVerticalLine();
    services.made.last()->position = 123.5;
    QCOMPARE(scene->getVerticalLinePosition(), 123.5);
    scene->removeVerticalLine();
    QCOMPARE(scene->getVerticalLinePosition(), 400.0);
    scene->deleteRectangle();
    QVERIFY(scene->pointInRectangle(QPointF(150, 150)));
}

void SceneOverlaysTest::overlayColourWithGridOnly()
{
    // Stands for a drawn measurement, which has to keep its red pen when the overlay colour
    // changes.
    auto *measured = new FakeOverlay(4, QPen(Qt::red), QFont(), QBrush(), 1);
    scene->addItem(measured);
    scene->showGrid();
    scene->updateColorsForOverlayPatterns(Qt::blue);
    QCOMPARE(settings.overlayColor, QColor(Qt::blue));
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // The colour goes to the store as well as to the settings in memory, so that it is there at
    // the next start.
    QCOMPARE(store->value(QStringLiteral("Font&Color/Color of Overlay Patterns")).value<QColor>(),
             QColor(Qt::blue));
    QVERIFY(measured->calls.isEmpty());
    QCOMPARE(measured->pen.color(), QColor(Qt::red));
    const QImage image = renderScene(*scene);
    QCOMPARE(image.pixel(600, 10), QColor(Qt::blue).rgb());
    delete measured;
}

void SceneOverlaysTest::overlayColourRecoloursOverlays()
{
    // Differs from the width 1 set by init, so the width checked after recolouring cannot be a
    // default.
    settings.lineWidth = 3;
    scene->drawRuler();
    scene->createRectangle(10, 10, 200, 200);
    scene->createGiant(300, 300, 400, 400);
    scene->addVerticalLine();
    scene->displayMeasurementLine();
    scene->updateColorsForOverlayPatterns(Qt::blue);

    QCOMPARE(services.made.size(), 4);
    for (FakeOverlay *item : qAsConst(services.made)) {
        if (item->tool == 3) {
            QVERIFY(item->calls.isEmpty()); // the calibration lines keep their colour
            QCOMPARE(item->pen.color(), green);
            continue;
        }
        QVERIFY(item->calls.contains(QStringLiteral("setItemColor")));
        QCOMPARE(item->pen.color(), QColor(Qt::blue));
        // The recoloured pen is cosmetic, unlike the one the overlays are created with, and keeps
        // the line width of 3.
        QVERIFY(item->pen.isCosmetic());
        QCOMPARE(item->pen.widthF(), 3.0);
    }
    QCOMPARE(scene->scaleBar->brush(), QBrush(Qt::blue));
    QCOMPARE(scene->calibrationLine->pen().color(), green);
}

void SceneOverlaysTest::gridCentreSurvivesRestart()
{
    scene->showGrid();
    // Press, move and release have to come in this order: the press starts the drag, and the
    // offset is the way from there, (130, 150) - (100, 100) = (30, 50).
    auto press = mouseEvent(QEvent::GraphicsSceneMousePress, QPointF(100, 100), Qt::LeftButton);
    scene->mousePress(press.get());
    QVERIFY(VeridanSceneHandler::isGridDragging());
    auto move = mouseEvent(QEvent::GraphicsSceneMouseMove, QPointF(130, 150), Qt::LeftButton);
    scene->mouseMove(move.get());
    auto release = mouseEvent(QEvent::GraphicsSceneMouseRelease, QPointF(130, 150), Qt::LeftButton);
    scene->mouseRelease(release.get());
    QCOMPARE(VeridanSceneHandler::gridCenterOffset(), QPointF(30, 50));
    // Ends the scene as closing the program would. The pointers are set to null because cleanup
    // deletes host again, which does nothing for null.
    delete host;
    host = nullptr;
    scene = nullptr;

    QProcess child;
    // Starts this same program with the special argument. The child shares nothing but the store
    // with this process, so the numbers it prints must have been saved there.
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(printGridCentreArgument)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()).trimmed(), QStringLiteral("30 50"));
}

void SceneOverlaysTest::createEveryOverlay(VeridanSceneHandler &target)
{
    target.showGrid();
    target.showCross();
    target.showCameraMagnification();
    target.drawRuler();
    target.createRectangle(10, 10, 200, 200);
    target.createGiant(300, 300, 400, 400);
    // The last overlay made through the services, so services.made.last() is the calibration
    // handle right after this method. The scale bar that follows is built without the services.
    target.addVerticalLine();
    target.displayMeasurementLine();
}

// Calls each operation that touches an overlay pointer, after deleteScene has removed some or all
// of the items. A pointer that was not reset would be followed here or in one of the two paints.
void SceneOverlaysTest::runEveryOverlayOperation(VeridanSceneHandler &target)
{
    target.deleteRuler();
    target.deleteRectangle();
    target.deleteGiant();
    QVERIFY(target.pointInRectangle(QPointF(50, 50)));
    // The value is of no interest; the call has to work with and without the calibration handle.
    target.getVerticalLinePosition();
    target.updateColorsForOverlayPatterns(Qt::yellow);
    renderScene(target);
    target.removeVerticalLine();
    target.removeMeasurementLine();
    renderScene(target);
}

void SceneOverlaysTest::derivedDeleteSceneLeavesNoDanglingOverlay_data()
{
    QTest::addColumn<bool>("live");
    QTest::addColumn<bool>("keepsCalibrationOverlays");
    QTest::newRow("live scene") << true << true;
    QTest::newRow("measurement scene") << false << false;
}

void SceneOverlaysTest::derivedDeleteSceneLeavesNoDanglingOverlay()
{
    QFETCH(bool, live);
    QFETCH(bool, keepsCalibrationOverlays);
    std::unique_ptr<VeridanSceneHandler> derived;
    // The owner holds the base class, while the opened members exist in OpenScene only. The typed
    // pointer of the scene under test is kept for them, and the other one stays null.
    OpenScene<VeridanLiveScene> *liveScene = nullptr;
    OpenScene<VeridanMeasurementsHandler> *stillScene = nullptr;
    if (live)
        derived.reset(liveScene = new OpenScene<VeridanLiveScene>(host, &settings));
    else
        derived.reset(stillScene = new OpenScene<VeridanMeasurementsHandler>(host, &settings));
    derived->setSceneRect(0, 0, 1000, 800);
    addPicture(*derived);
    createEveryOverlay(*derived);
    QCOMPARE(services.made.size(), 4);
    FakeOverlay *handle = services.made.last();

    derived->deleteScene();
    QVERIFY(!derived->isRulerEnabled() && !derived->isRectangleEnabled() && !derived->isGiantEnabled());
    QVERIFY(!derived->isGridEnabled() && !derived->isCrossEnabled());
    // The first three are ruler, rectangle and gauge, which both scenes drop. The fourth is the
    // handle, which the live scene keeps.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!liveOverlays().contains(services.made.at(i)));
    QCOMPARE(liveOverlays().contains(handle), keepsCalibrationOverlays);
    if (liveScene) {
        QVERIFY(liveScene->calibrationLinesShown && liveScene->scaleBarShown);
        // Kept overlays must still be in the scene, not just have a pointer that is not null.
        QVERIFY(liveScene->calibrationLine->scene() == liveScene);
        QVERIFY(liveScene->scaleBar->scene() == liveScene);
    } else {
        QVERIFY(!stillScene->calibrationLinesShown && !stillScene->scaleBarShown);
        QVERIFY(!stillScene->calibrationLine && !stillScene->calibrationHandle);
        QVERIFY(!stillScene->scaleBar && !stillScene->scaleBarLabel);
    }

    runEveryOverlayOperation(*derived);
    // Gone for both scenes by now: the measurement scene dropped it in deleteScene, the live scene
    // in removeVerticalLine.
    QVERIFY(!liveOverlays().contains(handle));

    createEveryOverlay(*derived);
    // Four new overlays on top of the first four: after deleteScene each kind can be made afresh.
    QCOMPARE(services.made.size(), 8);
    QVERIFY(derived->isRulerEnabled() && derived->isRectangleEnabled() && derived->isGiantEnabled());
    // The scene is destroyed before the host here and has to take its remaining overlays along.
    derived.reset();
    QVERIFY(liveOverlays().isEmpty());
}

void SceneOverlaysTest::standInOverlayItems()
{
    ItemSceneServices items;
    // Swaps the fakes for the program's own items. The object is local, so the fakes are installed
    // again at the end, before it goes out of scope.
    SceneServices::install(&items);
    scene->drawRuler();
    scene->createRectangle(100, 100, 300, 200);
    scene->createGiant(400, 400, 500, 500);
    scene->addVerticalLine();
    // The ids are the same as those the fakes use, which keeps the fakes true to the real items.
    QCOMPARE(scene->ruler->toolId(), 20);
    QCOMPARE(scene->rectangle->toolId(), 17);
    QCOMPARE(scene->gauge->toolId(), 0);
    QCOMPARE(scene->calibrationHandle->toolId(), 3);

    // The point test leaves out the right and bottom 20 pixels.
    QVERIFY(scene->pointInRectangle(QPointF(150, 150)));
    QVERIFY(scene->pointInRectangle(QPointF(100, 100)));
    QVERIFY(!scene->pointInRectangle(QPointF(295, 150)));
    QVERIFY(!scene->pointInRectangle(QPointF(150, 185)));
    QVERIFY(!scene->pointInRectangle(QPointF(90, 150)));

    // The draggable line starts at half height and keeps where it was dragged.
    QCOMPARE(scene->getVerticalLinePosition(), 400.0);
    // Only the height of the point matters for the position: dragging to (10, 250) gives 250.
    scene->calibrationHandle->mouseMove(QPointF(10, 250));
    QCOMPARE(scene->getVerticalLinePosition(), 250.0);

    scene->updateColorsForOverlayPatterns(Qt::blue);
    QCOMPARE(scene->rectangle->itemPen().color(), QColor(Qt::blue));
    renderScene(*scene);

    scene->deleteRuler();
    scene->deleteRectangle();
    scene->deleteGiant();
    scene->removeVerticalLine();
    QCOMPARE(scene->items().size(), 1); // the picture
    SceneServices::install(&services);
}

// A child run of this program prints the grid centre a fresh process reads at first use.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Needs exactly this one argument, so that the usual options of a test run still reach qExec.
    if (argc == 2 && qstrcmp(argv[1], printGridCentreArgument) == 0) {
        const QPointF offset = VeridanSceneHandler::gridCenterOffset();
        // Written with %g, whole numbers appear without decimals, so the parent can compare with
        // "30 50".
        std::printf("%g %g\n", offset.x(), offset.y());
        return 0;
    }
    SceneOverlaysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sceneoverlays.moc"
