/*
 * Drives a DXF scene with synthetic mouse events and checks what is left behind: the drawn items,
 * their labels, the current tool and the undo steps. A typical test builds a harness, picks a
 * tool, sends presses, moves and releases at drawing points, and then reads the scene's public
 * members directly. Calibration is static and the settings live in a store outside the scene, so
 * init() resets both before each test function and each data row. Stored settings are written
 * before the harness is built, and tests that reach a prompt create their recorder first, so no
 * real dialog waits for a user.
 */
#include "../dxf_support/DxfSceneHarness.h"
#include "../dxf_support/RecordingDxfPrompts.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/QDXFCalibratedPolygon.h"
#include "Compare/Dxf/QDXFCircleItem.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/QDXFGraphicsLineItem.h"
#include "Compare/Dxf/QDXFGraphicsRectItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "TestSupport.h"

#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// QRectF takes infinities and NaN without complaint, so all four numbers are tested. A division by
// a picture's zero height would show up in one of them.
bool finiteRect(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width())
           && std::isfinite(r.height());
}

// Stops at the first pixel whose alpha is not zero; colour is ignored, so a pixel with leftover
// colour but zero alpha still counts as transparent. An image without pixels also gives true,
// which is why the size has to be checked separately.
bool fullyTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// Removes every key in the main store, not only those the tests write. The pointer from
// createMainStore() is owned here, and destroying the QSettings also writes the pending change
// out.
void clearStore()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->clear();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test: it fills the rows for the slot of the same name, which then runs once per row with init()
// before each.
class DxfSceneTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once ahead of all tests, so the substitutions are in place before a scene creates its
    // first font.
    void initTestCase() { installFontSubstitutions(); }
    void init()
    {
        // Without this, the unit "mm" or the factor 0.02 set by one test would carry over into the
        // label texts of the next.
        DxfCalibration::reset();
        clearStore();
    }

    void defaultsWithoutSettings();
    void storedSettings();
    void mirroredMapping();
    void controlConstrainsLines_data();
    void controlConstrainsLines();
    void circleAtOnePoint();
    void rightClickEndsOutline_data();
    void rightClickEndsOutline();
    void doubleClickEndsPolygon();
    void emptyAnnotationAddsNothing();
    void calibrationAndScale();
    void emptyDrawingRendersTransparent();
    void pictureWithoutAreaIgnoresMouse();
    void graticuleLockIgnoresMouse();
    void drawUndoRedoEverything();
};

// Relies on the store cleared in init(): any leftover key would replace one of the defaults
// checked here.
void DxfSceneTest::defaultsWithoutSettings()
{
    DxfSceneHarness harness;
    DXFScene &scene = *harness.scene;
    QCOMPARE(scene.outlinePen.color(), QColor(Qt::red));
    QCOMPARE(scene.outlinePen.widthF(), 2.0);
    // A cosmetic pen keeps its width in device pixels, so outlines stay 2 wide however far the
    // view is scaled.
    QVERIFY(scene.outlinePen.isCosmetic());
    QCOMPARE(scene.outlinePen.capStyle(), Qt::SquareCap);
    QCOMPARE(scene.annotationPen, scene.outlinePen);
    QCOMPARE(scene.labelPen.color(), QColor(Qt::black));
    QCOMPARE(scene.labelFont.family(), QStringLiteral("Arial"));
    QCOMPARE(scene.labelFont.pointSize(), 28);
    QVERIFY(scene.backgroundVisible);
    QVERIFY(!scene.measurementTextVisible);
    // The comparison depends on order, and 7 comes before 6. The extra parentheses keep the macro
    // from splitting the list at its commas.
    QCOMPARE(scene.drawingTools, (QList<int>{1, 2, 3, 4, 5, 7, 6}));
    QCOMPARE(scene.viewItem->zValue(), 1000.0);
    // QCOMPARE needs both arguments to have the same type, hence the cast. As the view item is a
    // child of the background, its z value of 1000 ranks it among the background's other children.
    QCOMPARE(scene.viewItem->parentItem(), static_cast<QGraphicsItem *>(scene.background));
    QCOMPARE(scene.drawingScene->sceneRect(), QRectF(0, 0, 1000, 1000));
}

void DxfSceneTest::storedSettings()
{
    {
        // The inner braces destroy this store before the harness is built, so the scene reads
        // values that are already written.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->setValue(QStringLiteral("Font&Color/Color of Overlay Patterns"), QColor(Qt::blue));
        store->setValue(QStringLiteral("Font&Color/Font Color"), QColor(Qt::darkGreen));
        store->setValue(QStringLiteral("Font&Color/Font Type"), QFont(QStringLiteral("Arial"), 12));
        store->setValue(QStringLiteral("Font&Color/Background Visibility"), false);
        store->setValue(QStringLiteral("DXF/enablemeasurementtext"), true);
    }
    DxfSceneHarness harness;
    DXFScene &scene = *harness.scene;
    QCOMPARE(scene.outlinePen.color(), QColor(Qt::blue));
    QCOMPARE(scene.labelPen.color(), QColor(Qt::darkGreen));
    QCOMPARE(scene.labelFont.pointSize(), 12);
    // The single "Font Type" setting feeds both the label font and the annotation font.
    QCOMPARE(scene.annotationFont.pointSize(), 12);
    QVERIFY(!scene.backgroundVisible);
    QVERIFY(scene.measurementTextVisible);
}

// Checks the direction of the y axis first, then a round trip: toPicture() in the harness and
// mapToDrawing() in the scene must be inverses, or each drawing point used in the other tests
// would land somewhere else.
void DxfSceneTest::mirroredMapping()
{
    DxfSceneHarness harness;
    const QPointF top = harness.scene->mapToDrawing(QPointF(500, 0));
    const QPointF bottom = harness.scene->mapToDrawing(QPointF(500, 1000));
    QVERIFY(top.y() > bottom.y()); // the drawing's y axis points up
    const QPointF drawing(123, 456);
    const QPointF back = harness.scene->mapToDrawing(harness.toPicture(drawing));
    // Scaling there and back rounds, so the points are compared by distance rather than for
    // equality.
    QVERIFY(QLineF(back, drawing).length() < 1e-6);
}

// With control held, the larger of the two offsets survives and the other becomes zero. For (3, 5)
// the vertical part is larger, giving (0, 5); for (5, 3) it is (5, 0). A tie such as (4, 4) counts
// as horizontal and gives (4, 0).
void DxfSceneTest::controlConstrainsLines_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("steep") << QPointF(3, 5) << QPointF(0, 5);
    QTest::newRow("flat") << QPointF(5, 3) << QPointF(5, 0);
    QTest::newRow("diagonal goes horizontal") << QPointF(4, 4) << QPointF(4, 0);
}

void DxfSceneTest::controlConstrainsLines()
{
    QFETCH(QPointF, to);
    QFETCH(QPointF, expected);
    DxfSceneHarness harness;
    DXFScene &scene = *harness.scene;
    const QPointF origin(200, 200);
    scene.tool = DXFScene::LineTool;
    // The flag is set directly, since the harness sends mouse events only and no key events.
    scene.controlHeld = true;
    harness.drag(origin, origin + to);
    QCOMPARE(scene.drawnItems.size(), 1);
    auto *line = dynamic_cast<QDXFGraphicsLineItem *>(scene.drawnItems.first());
    QVERIFY(line);
    QVERIFY(QLineF(line->line().p1(), origin).length() < 1e-6);
    QVERIFY(QLineF(line->line().p2(), origin + expected).length() < 1e-6);
    QCOMPARE(scene.undoFramework.undoSteps().size(), 1);
    // Undoing a drawn item hides it instead of deleting it, so a redo can show the same object
    // again.
    QCOMPARE(scene.undoFramework.undoSteps().first().action, int(UndoRecord::Hide));
}

// A press and release without any move still leaves a circle, of diameter zero, and its label must
// read as a plain zero rather than as an invalid number.
void DxfSceneTest::circleAtOnePoint()
{
    DxfCalibration::unitText = QStringLiteral("mm");
    DxfSceneHarness harness;
    DXFScene &scene = *harness.scene;
    scene.tool = DXFScene::CircleTool;
    harness.press(QPointF(300, 300));
    harness.release(QPointF(300, 300));
    // value(0) gives null for an empty list, so a missing circle fails at the check below instead
    // of reading outside the list.
    auto *circle = dynamic_cast<QDXFCircleItem *>(scene.drawnItems.value(0));
    QVERIFY(circle);
    QCOMPARE(circle->rect().width(), 0.0);
    QCOMPARE(circle->label->text(), QStringLiteral("0.00mm"));
}

void DxfSceneTest::rightClickEndsOutline_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("closed");
    QTest::newRow("polygon") << int(DXFScene::PolygonTool) << true;
    QTest::newRow("polyline") << int(DXFScene::PolylineTool) << false;
}

// Three left clicks place the corners and a right click ends the outline. Both tools go through
// the same steps; the result differs only in whether the path is closed and in which finished tool
// is set.
void DxfSceneTest::rightClickEndsOutline()
{
    QFETCH(int, tool);
    QFETCH(bool, closed);
    DxfSceneHarness harness;
    DXFScene &scene = *harness.scene;
    QSignalSpy finished(&scene, &DXFScene::drawingFinished);
    scene.tool = tool;
    harness.press(QPointF(100, 100));
    harness.release(QPointF(100, 100));
    // A move with no button held is what happens between two clicks, when the open segment follows
    // the mouse.
    harness.move(QPointF(200, 100), Qt::NoButton);
    harness.press(QPointF(200, 100));
    harness.release(QPointF(200, 100));
    harness.press(QPointF(200, 200));
    harness.release(QPointF(200, 200));
    // Placing corners must not report a finished drawing; the signal belongs to the right click
    // alone.
    QCOMPARE(finished.count(), 0);
    harness.press(QPointF(150, 250), Qt::RightButton);
    harness.release(QPointF(150, 250), Qt::RightButton);

    QCOMPARE(scene.drawnItems.size(), 1);
    auto *outline = dynamic_cast<QDXFCalibratedPolygon *>(scene.drawnItems.first());
    QVERIFY(outline);
    QCOMPARE(outline->isClosed(), closed);
    // The segment that followed the mouse must be gone, otherwise the finished outline would keep
    // a loose end.
    QVERIFY(!outline->rubberBandSegment());
    QVERIFY(!scene.outlineInProgress);
    QCOMPARE(scene.undoFramework.undoSteps().size(), 1);
    QCOMPARE(scene.undoFramework.undoSteps().first().action, int(UndoRecord::Hide));
    QCOMPARE(finished.count(), 1);
    // After a right click the finished tool stays set even once the button is released. Ending
    // with a double click behaves differently, as doubleClickEndsPolygon() shows.
    QCOMPARE(scene.tool, tool == DXFScene::PolygonTool ? int(DXFScene::PolygonFinishedTool)
                                                       : int(DXFScene::PolylineFinishedTool));
}

// A double click ends the outline in two stages. The double click itself switches to the finished
// tool without a signal, and the release after it emits drawingFinished and returns to the polygon
// tool, ready for the next outline. The order of the checks around the release matters for that
// reason.
void DxfSceneTest::doubleClickEndsPolygon()
{
    DxfSceneHarness harness;
    DXFScene &scene = *harness.scene;
    QSignalSpy finished(&scene, &DXFScene::drawingFinished);
    scene.tool = DXFScene::PolygonTool;
    harness.press(QPointF(100, 100));
    harness.release(QPointF(100, 100));
    harness.press(QPointF(300, 100));
    harness.release(QPointF(300, 100));
    harness.doubleClick(QPointF(300, 300));
    QCOMPARE(scene.tool, int(DXFScene::PolygonFinishedTool));
    QCOMPARE(finished.count(), 0);
    harness.release(QPointF(300, 300));
    QCOMPARE(scene.tool, int(DXFScene::PolygonTool));
    QCOMPARE(finished.count(), 1);
    auto *outline = dynamic_cast<QDXFCalibratedPolygon *>(scene.drawnItems.first());
    QVERIFY(outline->isClosed());
}

// An annotation without text must leave neither an item nor an undo step, since such a step would
// make one undo appear to do nothing. The second half repeats the same click with a real text to
// show that the click itself works.
void DxfSceneTest::emptyAnnotationAddsNothing()
{
    // Declared before the harness, so it is destroyed after it and stays installed for the whole
    // life of the scene.
    RecordingDxfPrompts prompts;
    DxfSceneHarness harness;
    DXFScene &scene = *harness.scene;
    scene.tool = DXFScene::AnnotationTool;
    prompts.textAnswer = QString();
    harness.press(QPointF(100, 100));
    harness.release(QPointF(100, 100));
    // Shows that the prompt was really asked, so the empty list below comes from the empty answer
    // and not from an ignored click.
    QCOMPARE(prompts.textCalls, 1);
    QVERIFY(scene.drawnItems.isEmpty());
    QVERIFY(scene.undoFramework.undoSteps().isEmpty());

    prompts.textAnswer = QStringLiteral("Hole 1");
    harness.press(QPointF(100, 100));
    harness.release(QPointF(100, 100));
    auto *text = dynamic_cast<QDXFGraphicsTextItem *>(scene.drawnItems.value(0));
    QVERIFY(text);
    QCOMPARE(text->text(), QStringLiteral("Hole 1"));
    QVERIFY(text->showText);
    QVERIFY(!text->showBackground);
    QCOMPARE(scene.undoFramework.undoSteps().size(), 1);
}

// Follows one label through calibration and scale. The line is 50 long; with the factor 0.1 and
// the scale 2 its label becomes 50 × 0.1 × 2 = 10.00mm.
void DxfSceneTest::calibrationAndScale()
{
    DxfSceneHarness harness;
    DXFScene &scene = *harness.scene;
    scene.tool = DXFScene::LineTool;
    harness.drag(QPointF(100, 100), QPointF(150, 100));
    auto *line = dynamic_cast<QDXFGraphicsLineItem *>(scene.drawnItems.first());
    QVERIFY(std::abs(line->line().length() - 50) < 1e-6);
    QCOMPARE(line->label->text(), QStringLiteral("50.00pixels"));
    scene.setCalibration(QStringLiteral("mm"), 0.1);
    // setCalibration() leaves existing labels as they are; they are brought up to date by
    // applyScale().
    QCOMPARE(line->label->text(), QStringLiteral("50.00pixels"));
    scene.applyScale(2);
    QCOMPARE(DxfCalibration::drawingScale, 2.0);
    QCOMPARE(scene.scaleValue, 2.0);
    QCOMPARE(line->label->text(), QStringLiteral("10.00mm"));
    // The same scale also enlarges the view, equally in both directions and without shifting it.
    QCOMPARE(scene.drawingView->transform(), QTransform(2, 0, 0, 2, 0, 0));
}

// The background is visible by default, yet nothing of it may appear in the rendered image. The
// size is checked before the pixels because an empty image would pass as transparent.
void DxfSceneTest::emptyDrawingRendersTransparent()
{
    DxfSceneHarness harness;
    const QImage image = harness.scene->renderDrawing(QSize(200, 200));
    QCOMPARE(image.format(), QImage::Format_RGBA8888);
    QCOMPARE(image.size(), QSize(200, 200));
    QVERIFY(fullyTransparent(image));
}

// A picture of height zero cannot be mapped, as that would divide by zero. The scene then returns
// points unchanged and draws nothing, whichever tool is set.
void DxfSceneTest::pictureWithoutAreaIgnoresMouse()
{
    RecordingDxfPrompts prompts;
    // The answer is not empty, so a missing annotation cannot be explained by a refused text.
    prompts.textAnswer = QStringLiteral("text");
    DxfSceneHarness harness(QRectF(0, 0, 1000, 0));
    DXFScene &scene = *harness.scene;
    QCOMPARE(scene.mapToDrawing(QPointF(3, 4)), QPointF(3, 4));
    for (int tool : {1, 2, 3, 4, 5, 6, 7, 0}) {
        scene.tool = tool;
        harness.drag(QPointF(10, 10), QPointF(50, 50));
        // The right click would end an outline if the left button had managed to start one.
        harness.press(QPointF(60, 60), Qt::RightButton);
        harness.release(QPointF(60, 60), Qt::RightButton);
    }
    QVERIFY(scene.drawnItems.isEmpty());
    // Items that were in the scene from the start must not have picked up infinite or NaN
    // coordinates either.
    for (QGraphicsItem *item : scene.drawingScene->items())
        QVERIFY(finiteRect(item->sceneBoundingRect()));
}

void DxfSceneTest::graticuleLockIgnoresMouse()
{
    DxfSceneHarness harness;
    DXFScene &scene = *harness.scene;
    scene.graticuleLock = true;
    scene.tool = DXFScene::LineTool;
    harness.drag(QPointF(10, 10), QPointF(50, 50));
    QVERIFY(scene.drawnItems.isEmpty());
}

// Draws one item with each of six tools, then undoes and redoes them all and renders the result.
// The order of drawing fixes the order in drawnItems, which the casts by index depend on.
void DxfSceneTest::drawUndoRedoEverything()
{
    RecordingDxfPrompts prompts;
    prompts.textAnswer = QStringLiteral("Inspection A");
    DxfCalibration::unitText = QStringLiteral("mm");
    DxfCalibration::calibrationFactor = 0.02;
    DxfSceneHarness harness;
    DXFScene &scene = *harness.scene;
    scene.labelFont = QFont(QStringLiteral("Arial"), 20);
    scene.annotationFont = QFont(QStringLiteral("Arial"), 24);
    scene.measurementTextVisible = true;
    QSignalSpy finished(&scene, &DXFScene::drawingFinished);

    scene.tool = DXFScene::LineTool;
    harness.drag(QPointF(80, 880), QPointF(420, 760));
    scene.tool = DXFScene::CircleTool;
    harness.drag(QPointF(700, 800), QPointF(760, 720));
    scene.tool = DXFScene::RectangleTool;
    harness.drag(QPointF(80, 560), QPointF(400, 360));
    scene.tool = DXFScene::EllipseTool;
    harness.drag(QPointF(520, 560), QPointF(900, 380));
    scene.tool = DXFScene::PolygonTool;
    // Three left clicks set the corners; the right click after the loop closes the polygon, so it
    // counts as one item and one signal.
    for (QPointF p : {QPointF(120, 120), QPointF(380, 140), QPointF(300, 300)}) {
        harness.press(p);
        harness.release(p);
    }
    harness.press(QPointF(150, 260), Qt::RightButton);
    harness.release(QPointF(150, 260), Qt::RightButton);
    scene.tool = DXFScene::AnnotationTool;
    harness.press(QPointF(560, 200));
    harness.release(QPointF(560, 200));

    QCOMPARE(scene.drawnItems.size(), 6);
    QCOMPARE(finished.count(), 6);
    QVERIFY(dynamic_cast<QDXFGraphicsLineItem *>(scene.drawnItems.at(0)));
    QVERIFY(dynamic_cast<QDXFCircleItem *>(scene.drawnItems.at(1)));
    QVERIFY(dynamic_cast<QDXFGraphicsRectItem *>(scene.drawnItems.at(2)));
    QVERIFY(dynamic_cast<QDXFGraphicsEllipseItem *>(scene.drawnItems.at(3)));
    QVERIFY(dynamic_cast<QDXFCalibratedPolygon *>(scene.drawnItems.at(4)));
    QVERIFY(dynamic_cast<QDXFGraphicsTextItem *>(scene.drawnItems.at(5)));
    auto *box = static_cast<QDXFGraphicsRectItem *>(scene.drawnItems.at(2));
    // The drag covers 400 - 80 = 320 by 560 - 360 = 200, and the factor 0.02 turns that into 6.40
    // and 4.00. The height is positive although the drag went towards smaller y.
    QCOMPARE(box->label->text(), QStringLiteral("6.40 x 4.00mm"));

    for (int i = 0; i < 6; ++i)
        scene.undo();
    // Undone items stay in drawnItems, merely hidden, so the list still has all six to check.
    for (QGraphicsItem *item : qAsConst(scene.drawnItems))
        QVERIFY(!item->isVisible());
    // One undo more than there are steps must change nothing; the six redos that follow still have
    // to bring every item back.
    scene.undo();
    for (int i = 0; i < 6; ++i)
        scene.redo();
    for (QGraphicsItem *item : qAsConst(scene.drawnItems))
        QVERIFY(item->isVisible());

    QImage image(1000, 1000, QImage::Format_ARGB32);
    image.fill(QColor(40, 48, 56));
    {
        // The painter must be finished before the image is saved, which the braces ensure.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        harness.picture.render(&painter, QRectF(image.rect()), harness.picture.sceneRect());
    }
    QVERIFY(image.save(TestSupport::outputFolder() + QStringLiteral("/dxf_scene.png")));
    const QImage drawing = scene.renderDrawing(QSize(500, 500));
    // The counterpart of emptyDrawingRendersTransparent(): the same call has to produce pixels
    // once items are visible.
    QVERIFY(!fullyTransparent(drawing));
}

QTEST_MAIN(DxfSceneTest)
#include "tst_dxfscene.moc"
