// The free-hand curve and the closed free form, driven directly and through the
// measurement scene with the mouse.
#define QTEST_QPA_MOUSE_HANDLING // mouse moves reach an offscreen window

#include "../measurement_scene/SceneViewFixture.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanCircleItem.h"
#include "Measurements/Items/VeridanFreeFormItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QtTest>

#include <cmath>

namespace {

// Spelled with the micro sign U+00B5, not the Greek letter mu, which looks alike but would not
// compare equal.
const QString micro = QStringLiteral("\u00B5m");
// Marker colours that snapColours() expects: cyan for an ordinary path point, red for one that
// sets snappedToPoint.
const QColor cyan(133, 240, 247);
const QColor red(237, 71, 71);

bool isFinite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The bottom right corner is position plus size, so a NaN or infinite width or height is caught as
// well.
bool isFinite(const QRectF &r)
{
    return isFinite(r.topLeft()) && isFinite(r.bottomRight());
}

// A curve standing in for the kinds that share its snapping under their own tool id.
class ToolCurve : public VeridanCurveItem
{
public:
    // The base constructor runs first, so the tool id can only be replaced in the body. The last
    // argument is the item's number, 1, as seen in names such as C1.
    ToolCurve(QGraphicsScene *scene, int tool)
        : VeridanCurveItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), scene, 1)
    {
        itemToolId = tool;
    }
    // Gives drags() the child that paints the path, so it can compare the drawing's own
    // coordinates with the scene path.
    QGraphicsPathItem *shown() const { return pathItem; }
};

// Used with id 14 for the ordinary free form and 16 for the free line, which differ in the rows
// they report.
class ToolFreeForm : public VeridanFreeFormItem
{
public:
    ToolFreeForm(QGraphicsScene *scene, int tool)
        : VeridanFreeFormItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), scene, 1)
    {
        itemToolId = tool;
    }
};

// Clockwise is meant as seen on screen, where y grows downwards. Only four corners are returned;
// closing the shape is left to the item.
QList<QPointF> square(QPointF corner, double side, bool clockwise)
{
    QList<QPointF> corners = {corner, corner + QPointF(side, 0), corner + QPointF(side, side),
                              corner + QPointF(0, side)};
    // The first corner stays in place so that both directions start at the same point. For corner
    // (500, 300) and side 100 the reversed order is (500, 300), (500, 400), (600, 400), (600,
    // 300).
    if (!clockwise)
        std::reverse(corners.begin() + 1, corners.end());
    return corners;
}

} // namespace

// The tests drive items directly through draw(), except drawnWithTheMouse(), which goes through a
// real view and scene.
class ItemsCurveFreeFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pressAndReleaseWithoutMove();
    void labelWhileDrawing();
    void runningLengthMatchesThePath();
    void oneElementNeverSnaps();
    void snapDistance();
    void equalDistancesTakeTheEarlier();
    void snapColours_data();
    void snapColours();
    void renumbering();
    void drags();
    void longStrokeShowsEverySegment_data();
    void longStrokeShowsEverySegment();
    void squareBothWays_data();
    void squareBothWays();
    void smallShapeInMicrometres();
    void freeLineRowsOnlyThePerimeter();
    void polygonArea();
    void decimalsSetting();
    void strokeKeepsItsDecimals();
    void onePointShape();
    void calibrationKeepsTheLabelWhereItIs();
    void drawnWithTheMouse();

private:
    // Returns the pointer it was given in its own type, so a test can create and draw an item in
    // one expression.
    template <typename Item> Item *draw(Item *item, const QList<QPointF> &points);

    std::unique_ptr<QGraphicsScene> scene;
};

void ItemsCurveFreeFormTest::initTestCase()
{
    installFontSubstitutions();
}

// The snap flag and marker size are static, shared by all items, so a value left by one test would
// change the next. The decimals setting outlives a test too and is put back here.
void ItemsCurveFreeFormTest::init()
{
    scene = std::make_unique<QGraphicsScene>(0, 0, 1920, 1080);
    VeridanMeasurementsSegment::snappedToPoint = false;
    VeridanMeasurementsSegment::snapMarkerSize = 15;
    TestSupport::setNumberOfDecimals(-1);
}

void ItemsCurveFreeFormTest::cleanup()
{
    for (QGraphicsItem *item : scene->items()) {
        // Free forms derive from the curve class, so this cast covers both kinds.
        if (auto *curve = dynamic_cast<VeridanCurveItem *>(item)) {
            QVERIFY(isFinite(curve->labelItem()->pos()));
            QVERIFY(isFinite(curve->sceneBoundingRect()));
        }
    }
    scene.reset();
}

// The scene's order: press, calibration, a move per point, release.
template <typename Item> Item *ItemsCurveFreeFormTest::draw(Item *item, const QList<QPointF> &points)
{
    // The press already supplies the first point, so the moves start at index 1. The list must not
    // be empty, since first() and last() need an element.
    item->initiateRendering(points.first());
    // Set after the press and before any move, so the running label already has its unit. At 0.01
    // mm per pixel, 100 pixels make 1 mm.
    item->setCalibration(QStringLiteral("mm"), 0.01);
    for (int i = 1; i < points.size(); ++i)
        item->renderScene(points.at(i));
    item->finishRendering(points.last());
    return item;
}

// A click without a move leaves a path of one element and length 0. The item stays valid and still
// reports one row.
void ItemsCurveFreeFormTest::pressAndReleaseWithoutMove()
{
    ToolCurve *curve = draw(new ToolCurve(scene.get(), 13), {QPointF(300, 300)});
    QCOMPARE(curve->path().elementCount(), 1);
    QCOMPARE(curve->labelItem()->toPlainText(), QStringLiteral("CL1=0"));
    const QList<MeasurementRow> rows = curve->getData();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).tool, QStringLiteral("C1"));
    QCOMPARE(rows.at(0).parameter, QStringLiteral("Length"));
    QCOMPARE(rows.at(0).value, 0.0);
    // A zero length has no unit, although the calibration is in mm.
    QCOMPARE(rows.at(0).unit, QString());
    QCOMPARE(curve->getName(), QStringLiteral("C"));
    // The row and the name use C, while the label uses CL for the length.
    QCOMPARE(curve->toolId(), 13);
}

void ItemsCurveFreeFormTest::labelWhileDrawing()
{
    auto *curve = new VeridanCurveItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), scene.get(), 2);
    curve->initiateRendering(QPointF(300, 300));
    // Until a calibration is set there is no length to show, and the label holds a placeholder
    // with the item's number.
    QCOMPARE(curve->labelItem()->toPlainText(), QStringLiteral("CA2"));
    // While drawing, the label sits 25 left of and 140 above the first point (300, 300). After the
    // release it is only 70 above it, at (275, 230).
    QCOMPARE(curve->labelItem()->pos(), QPointF(275, 160));
    curve->setCalibration(QStringLiteral("mm"), 0.01);
    QCOMPARE(curve->labelItem()->toPlainText(), QStringLiteral("CL2=0"));
    curve->renderScene(QPointF(400, 300));
    curve->renderScene(QPointF(400, 535));
    // The segments are 100 and 235 pixels long, together 335, which at 0.01 mm is 3.35 mm.
    QCOMPARE(curve->labelItem()->toPlainText(), QStringLiteral("CL2=3.35mm"));
    curve->finishRendering(QPointF(999, 999)); // the release point is not used
    // One element from the press and one from each move. A release point that was added would give
    // four and change the length.
    QCOMPARE(curve->path().elementCount(), 3);
    QCOMPARE(curve->labelItem()->pos(), QPointF(275, 230));
    QCOMPARE(curve->labelItem()->toPlainText(), QStringLiteral("CL2=3.35mm"));

    // Near the top left the release brings the label into the picture.
    ToolCurve *corner = draw(new ToolCurve(scene.get(), 13), {QPointF(10, 20), QPointF(50, 20)});
    // The usual offset from (10, 20) would give (-15, -50), so both coordinates are raised to 0.
    QCOMPARE(corner->labelItem()->pos(), QPointF(0, 0));
}

void ItemsCurveFreeFormTest::runningLengthMatchesThePath()
{
    // An uneven wave in which neighbouring points always differ, as x grows by 1.7 each time. No
    // point repeats the one before it, so 500 points must give 500 elements.
    QList<QPointF> wiggle;
    for (int i = 0; i < 500; ++i)
        wiggle.append(QPointF(100 + i * 1.7, 500 + 80 * std::sin(i * 0.13) + 0.3 * (i % 7)));
    ToolCurve *curve = draw(new ToolCurve(scene.get(), 13), wiggle);
    const double expected = curve->path().length();
    // The tolerance is relative, because a sum kept move by move and one taken over the finished
    // path may round differently.
    QVERIFY(std::abs(curve->pathLength() - expected) <= 1e-9 * expected);
    QCOMPARE(curve->path().elementCount(), 500);
}

void ItemsCurveFreeFormTest::oneElementNeverSnaps()
{
    ToolCurve *curve = draw(new ToolCurve(scene.get(), 13), {QPointF(300, 300)});
    // The flag and the marker are set beforehand to show that the call leaves both alone. A path
    // of one element is passed over without touching the shared snap state, even with the pointer
    // 1 pixel away.
    VeridanMeasurementsSegment::snappedToPoint = true;
    VeridanMeasurementsSegment::showNearestPointMarker(true, 10, 10);
    QPointF p(301, 300);
    QVERIFY(!curve->checkNearestPoint(p));
    QCOMPARE(p, QPointF(301, 300));
    QVERIFY(VeridanMeasurementsSegment::snappedToPoint);
    QVERIFY(VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
}

void ItemsCurveFreeFormTest::snapDistance()
{
    ToolCurve *curve = draw(new ToolCurve(scene.get(), 13), {QPointF(100, 100), QPointF(200, 100),
                                                            QPointF(300, 100)});
    // Shown first so the test can see it hidden: on a path with several points, a search that
    // finds nothing near removes the marker.
    VeridanMeasurementsSegment::showNearestPointMarker(true, 10, 10);
    // The limit is exclusive: at distance 16 nothing snaps and the point is unchanged, while at
    // 15.9 it moves onto the path point.
    QPointF p(200, 116);
    QVERIFY(!curve->checkNearestPoint(p));
    QCOMPARE(p, QPointF(200, 116));
    QVERIFY(!VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
    QVERIFY(!VeridanMeasurementsSegment::snapMarkerHLine()->isVisible());
    p = QPointF(200, 115.9);
    QVERIFY(curve->checkNearestPoint(p));
    QCOMPARE(p, QPointF(200, 100));
    double distance = 0;
    QPointF q(200, 130);
    // Reports the distance to the nearest path point even when it is too far to snap; only the
    // move of the point depends on the limit.
    curve->closestPoint(q, distance);
    QCOMPARE(distance, 30.0);
    QCOMPARE(q, QPointF(200, 130)); // too far: the point stays
}

void ItemsCurveFreeFormTest::equalDistancesTakeTheEarlier()
{
    ToolCurve *curve = draw(new ToolCurve(scene.get(), 13), {QPointF(100, 100), QPointF(120, 100),
                                                            QPointF(140, 100), QPointF(160, 100)});
    // The pointer is 10 pixels from both (120, 100) and (140, 100). A later point must be strictly
    // nearer to win, so the first of the two is kept.
    QPointF p(130, 100);
    QVERIFY(curve->checkNearestPoint(p));
    QCOMPARE(p, QPointF(120, 100));
}

void ItemsCurveFreeFormTest::snapColours_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QPointF>("snapPoint");
    QTest::addColumn<bool>("onPoint");
    // On a curve, only the two end points set the flag and turn the marker red. For tools 15 and
    // 16 an inner point does so as well.
    QTest::newRow("curve, inner point") << 13 << QPointF(203, 104) << QPointF(200, 100) << false;
    QTest::newRow("curve, first point") << 13 << QPointF(98, 103) << QPointF(100, 100) << true;
    QTest::newRow("curve, last point") << 13 << QPointF(302, 198) << QPointF(300, 200) << true;
    QTest::newRow("polygon, inner point") << 15 << QPointF(203, 104) << QPointF(200, 100) << true;
    QTest::newRow("free line, inner point") << 16 << QPointF(203, 104) << QPointF(200, 100) << true;
}

void ItemsCurveFreeFormTest::snapColours()
{
    QFETCH(int, tool);
    QFETCH(QPointF, pointer);
    QFETCH(QPointF, snapPoint);
    QFETCH(bool, onPoint);
    ToolCurve *curve = draw(new ToolCurve(scene.get(), tool), {QPointF(100, 100), QPointF(200, 100),
                                                              QPointF(300, 200)});
    // Starts from the opposite value, so the check below passes only if the call really writes the
    // flag, both to true and to false.
    VeridanMeasurementsSegment::snappedToPoint = !onPoint;
    QPointF p = pointer;
    QVERIFY(curve->checkNearestPoint(p));
    QCOMPARE(p, snapPoint);
    QCOMPARE(VeridanMeasurementsSegment::snappedToPoint, onPoint);
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerCircle()->pen().color(), onPoint ? red : cyan);
    QVERIFY(VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
    // The marker size set in init() works as a radius: 15 to each side of (200, 100) gives a
    // square from (185, 85) with side 30.
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerCircle()->rect(),
             QRectF(snapPoint - QPointF(15, 15), QSizeF(30, 30)));
}

void ItemsCurveFreeFormTest::renumbering()
{
    auto *curve = new VeridanCurveItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), scene.get(), 3);
    draw(curve, {QPointF(100, 100), QPointF(200, 100)});
    QCOMPARE(curve->getData().at(0).tool, QStringLiteral("C3"));
    // Lowering the number must reach both the row and the label. getName() carries no number and
    // stays the same.
    curve->decrementIndex();
    QCOMPARE(curve->getData().at(0).tool, QStringLiteral("C2"));
    QCOMPARE(curve->labelItem()->toPlainText(), QStringLiteral("CL2=1mm"));
    QCOMPARE(curve->getName(), QStringLiteral("C"));

    auto *shape = new VeridanFreeFormItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), scene.get(), 3);
    draw(shape, square(QPointF(500, 500), 100, true));
    shape->decrementIndex();
    // A free form has two rows with different prefixes, and both must take the new number.
    QCOMPARE(shape->getData().at(0).tool, QStringLiteral("CL2"));
    QCOMPARE(shape->getData().at(1).tool, QStringLiteral("CA2"));
    QCOMPARE(shape->getName(), QStringLiteral("C"));
}

void ItemsCurveFreeFormTest::longStrokeShowsEverySegment_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("movedFirst");
    QTest::newRow("curve") << false << false;
    // The moved case checks that scene points are converted to the item's own coordinates when the
    // item is no longer at (0, 0).
    QTest::newRow("curve after a whole-item drag") << false << true;
    QTest::newRow("free form") << true << false;
}

void ItemsCurveFreeFormTest::longStrokeShowsEverySegment()
{
    QFETCH(bool, closed);
    QFETCH(bool, movedFirst);
    // The two branches of the conditional need a common type, so one is cast to the base class and
    // the other converts by itself.
    VeridanCurveItem *item = closed ? static_cast<VeridanCurveItem *>(new ToolFreeForm(scene.get(), 14))
                                    : new ToolCurve(scene.get(), 13);
    QList<QPointF> points;
    for (int i = 0; i < 1000; ++i)
        points << QPointF(500 + 300 * std::sin(i * 0.01), 400 + 200 * std::cos(i * 0.017));
    item->initiateRendering(points.first());
    // Moved after the press, so the first point was taken at the old position and the later ones
    // at the new. The pieces must still line up with the stroke in the scene.
    if (movedFirst)
        item->setPos(25, -10); // a stroke drawn onto an item that was dragged before
    for (int i = 1; i < points.size(); ++i)
        item->renderScene(points.at(i));

    // While drawing: the path children together draw every segment of the stroke, in
    // scene coordinates, each of them one connected run.
    QList<QPointF> drawn;
    // A long stroke may be spread over several path children, so that a move need not redraw the
    // whole stroke. The test does not fix their number, only that joined in order they give the
    // stroke.
    for (QGraphicsItem *child : item->childItems()) {
        auto *piece = qgraphicsitem_cast<QGraphicsPathItem *>(child);
        // A piece with fewer than two elements has no segment to show.
        if (!piece || piece->path().elementCount() < 2)
            continue;
        // Pieces with different pens would show as breaks in one line. The cast relies on the
        // first child being a path item.
        QCOMPARE(piece->pen(), static_cast<QGraphicsPathItem *>(item->childItems().first())->pen());
        const QPainterPath run = piece->mapToScene(piece->path());
        // Each later piece starts at the point where the one before it ended. Skipping that shared
        // point keeps the total at 1000, and a gap between pieces would show up as a missing or
        // shifted point.
        for (int i = drawn.isEmpty() ? 0 : 1; i < run.elementCount(); ++i)
            drawn << QPointF(run.elementAt(i));
    }
    QCOMPARE(drawn.size(), points.size());
    // A small tolerance is needed because the points went into item coordinates and back.
    for (int i = 0; i < points.size(); ++i)
        QVERIFY2(QLineF(drawn.at(i), points.at(i)).length() < 1e-9,
                 qPrintable(QString::number(i)));

    // Finished: one path child holds the whole path.
    item->finishRendering(points.last());
    // After the release the pieces must be gone: one path child is left, and it alone matches the
    // scene path.
    int pathChildren = 0;
    for (QGraphicsItem *child : item->childItems()) {
        if (auto *shown = qgraphicsitem_cast<QGraphicsPathItem *>(child)) {
            ++pathChildren;
            QCOMPARE(shown->mapToScene(shown->path()), item->path());
        }
    }
    QCOMPARE(pathChildren, 1);
    // Closing the form adds a line back to the start, hence 1001 elements instead of 1000.
    QCOMPARE(item->path().elementCount(), points.size() + (closed ? 1 : 0));
}

void ItemsCurveFreeFormTest::drags()
{
    ToolCurve *curve = draw(new ToolCurve(scene.get(), 13), {QPointF(400, 400), QPointF(500, 400),
                                                            QPointF(500, 500)});
    // A copy taken before any drag, to compare with later.
    const QPainterPath drawn = curve->shown()->path();
    // The label alone.
    QGraphicsTextItem *label = curve->labelItem();
    const QPointF labelStart = label->pos();
    // Slightly inside the label's top left corner, so the press hits the label and not the path.
    const QPointF onLabel = label->scenePos() + QPointF(4, 4);
    curve->mousePress(onLabel);
    // Mode 1 drags the label alone and fades it to half opacity until the release. The path must
    // not move with it.
    QCOMPARE(curve->currentDragMode(), 1);
    QCOMPARE(label->opacity(), 0.5);
    curve->mouseMove(onLabel + QPointF(10, 5));
    curve->mouseRelease(onLabel + QPointF(10, 5));
    QCOMPARE(label->pos(), labelStart + QPointF(10, 5));
    QCOMPARE(label->opacity(), 1.0);
    QCOMPARE(QPointF(curve->path().elementAt(0)), QPointF(400, 400));

    // The whole item: the path follows in scene coordinates, the drawing keeps its own.
    curve->mousePress(QPointF(450, 400));
    // Mode 2 drags the whole item. The press lies on the segment from (400, 400) to (500, 400),
    // away from the label.
    QCOMPARE(curve->currentDragMode(), 2);
    curve->mouseMove(QPointF(465, 390));
    curve->mouseMove(QPointF(480, 380));
    curve->mouseRelease(QPointF(480, 380));
    // The two moves add up to the pointer's full way from (450, 400) to (480, 380), which becomes
    // the item's position.
    QCOMPARE(curve->pos(), QPointF(30, -20));
    QCOMPARE(QPointF(curve->path().elementAt(2)), QPointF(530, 480));
    // The painted child keeps its coordinates and the item's position supplies the shift, while
    // path() already includes it. Adding the position to path() again would count the drag twice.
    QCOMPARE(curve->shown()->path(), drawn);
    QCOMPARE(curve->mapToScene(curve->shown()->path()).elementAt(2).x, 530.0);
    // Snapping must use the moved path: the last point went from (500, 500) to (530, 480).
    QPointF p(533, 478);
    QVERIFY(curve->checkNearestPoint(p));
    QCOMPARE(p, QPointF(530, 480));
    QCOMPARE(curve->currentDragMode(), 2); // kept until the next press
}

void ItemsCurveFreeFormTest::squareBothWays_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::newRow("clockwise") << true;
    QTest::newRow("counter-clockwise") << false;
}

void ItemsCurveFreeFormTest::squareBothWays()
{
    QFETCH(bool, clockwise);
    auto *shape = new VeridanFreeFormItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), scene.get(), 1);
    draw(shape, square(QPointF(500, 300), 100, clockwise));
    QCOMPARE(shape->toolId(), 14);
    // The signed area of a polygon changes sign with its direction, so the same positive result
    // both ways shows that the sign is dropped. The length of 400 includes the closing side, which
    // was never drawn.
    QCOMPARE(shape->enclosedArea(), 10000.0);
    QCOMPARE(shape->pathLength(), 400.0);
    const QList<MeasurementRow> rows = shape->getData();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).tool, QStringLiteral("CL1"));
    QCOMPARE(rows.at(0).parameter, QStringLiteral("Perimeter"));
    QCOMPARE(rows.at(0).value, 4.0);
    QCOMPARE(rows.at(0).unit, QStringLiteral("mm"));
    QCOMPARE(rows.at(1).tool, QStringLiteral("CA1"));
    QCOMPARE(rows.at(1).parameter, QStringLiteral("Area"));
    // Lengths scale by 0.01 and areas by its square: 400 pixels give 4 mm, and 10000 square pixels
    // times 0.0001 give 1 square mm.
    QCOMPARE(rows.at(1).value, 1.0);
    QCOMPARE(rows.at(1).unit, QStringLiteral("mm\u00B2"));
    QCOMPARE(shape->areaAndPerimeterText(), QStringLiteral("CA1=1mm\u00B2,\nCL1=4mm"));
    QCOMPARE(shape->labelItem()->pos(), QPointF(475, 230));
}

void ItemsCurveFreeFormTest::smallShapeInMicrometres()
{
    auto *shape = new VeridanFreeFormItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), scene.get(), 1);
    // With side 2 the perimeter is 8 pixels, or 0.08 mm, shown as 80 micrometres. The area is 4
    // square pixels, or 0.0004 square mm, shown as 400, since the area changes by a factor of a
    // million where the length changes by a thousand.
    draw(shape, square(QPointF(500, 300), 2, true));
    const QList<MeasurementRow> rows = shape->getData();
    QCOMPARE(rows.at(0).value, 80.0);
    QCOMPARE(rows.at(0).unit, micro);
    QCOMPARE(rows.at(1).value, 400.0);
    QCOMPARE(rows.at(1).unit, micro + QStringLiteral("\u00B2"));
}

void ItemsCurveFreeFormTest::freeLineRowsOnlyThePerimeter()
{
    // With tool id 16 the same class and the same closed outline give no area row, so readers of
    // the rows must not expect a second one.
    ToolFreeForm *line = draw(new ToolFreeForm(scene.get(), 16), square(QPointF(500, 300), 100, true));
    const QList<MeasurementRow> rows = line->getData();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).parameter, QStringLiteral("Perimeter"));
}

void ItemsCurveFreeFormTest::polygonArea()
{
    // A right triangle with sides 4 and 3 has area 6. Repeating the first point adds an edge of
    // length zero and changes nothing, so callers may pass open or closed outlines, in either
    // direction. An empty polygon gives 0.
    const QPolygonF open({QPointF(0, 0), QPointF(4, 0), QPointF(0, 3)});
    QPolygonF closed = open;
    closed.append(open.first());
    QCOMPARE(VeridanFreeFormItem::polygonArea(open), 6.0);
    QCOMPARE(VeridanFreeFormItem::polygonArea(closed), 6.0);
    const QPolygonF reversed({QPointF(0, 3), QPointF(4, 0), QPointF(0, 0)});
    QCOMPARE(VeridanFreeFormItem::polygonArea(reversed), 6.0);
    QCOMPARE(VeridanFreeFormItem::polygonArea(QPolygonF()), 0.0);
}

void ItemsCurveFreeFormTest::decimalsSetting()
{
    // Set before the drawing starts. A setting of 3 shows 1 as 1.00, with trailing zeros kept,
    // where the value from init() shows plain 1.
    TestSupport::setNumberOfDecimals(3);
    auto *shape = new VeridanFreeFormItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), scene.get(), 1);
    draw(shape, square(QPointF(500, 300), 100, true));
    QCOMPARE(shape->areaAndPerimeterText(), QStringLiteral("CA1=1.00mm\u00B2,\nCL1=4.00mm"));
    QVERIFY(shape->labelItem()->toPlainText().startsWith(QStringLiteral("CA1=1.00mm\u00B2,")));
}

// A stroke reads the setting when it begins, not at every move; a later label reads it afresh.
void ItemsCurveFreeFormTest::strokeKeepsItsDecimals()
{
    TestSupport::setNumberOfDecimals(3);
    auto *curve = new VeridanCurveItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), scene.get(), 1);
    curve->initiateRendering(QPointF(300, 300));
    curve->setCalibration(QStringLiteral("mm"), 0.01);
    curve->renderScene(QPointF(400, 300));
    QCOMPARE(curve->labelItem()->toPlainText(), QStringLiteral("CL1=1.00mm"));
    // Changed in the middle of the stroke: the next label, for 300 pixels, still has the old form
    // 3.00.
    TestSupport::setNumberOfDecimals(4);
    curve->renderScene(QPointF(400, 500));
    QCOMPARE(curve->labelItem()->toPlainText(), QStringLiteral("CL1=3.00mm"));
    curve->finishRendering(QPointF(400, 500));
    // A calibration on the finished item builds the label again, now with the new setting: 3.000.
    curve->setCalibration(QStringLiteral("mm"), 0.01);
    QCOMPARE(curve->labelItem()->toPlainText(), QStringLiteral("CL1=3.000mm"));
}

void ItemsCurveFreeFormTest::onePointShape()
{
    auto *shape = new VeridanFreeFormItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), scene.get(), 1);
    draw(shape, {QPointF(700, 700)});
    // The sign for square is added even when the unit is empty, so a zero area reads 0 followed by
    // the sign alone, in both the text and the row.
    QCOMPARE(shape->areaAndPerimeterText(), QStringLiteral("CA1=0\u00B2,\nCL1=0"));
    const QList<MeasurementRow> rows = shape->getData();
    QCOMPARE(rows.at(0).value, 0.0);
    QCOMPARE(rows.at(0).unit, QString());
    QCOMPARE(rows.at(1).value, 0.0);
    QCOMPARE(rows.at(1).unit, QStringLiteral("\u00B2"));
}

void ItemsCurveFreeFormTest::calibrationKeepsTheLabelWhereItIs()
{
    auto *shape = new VeridanFreeFormItem(QPen(Qt::red, 2), QFont(), QBrush(Qt::red), scene.get(), 1);
    draw(shape, square(QPointF(500, 300), 100, true));
    const QPointF placed = shape->labelItem()->pos();
    // A second calibration recomputes from pixels, not from the earlier mm values: 400 times 2 is
    // 800, and 10000 times 4 is 40000. Only the text changes; the label is not placed again.
    shape->setCalibration(micro, 2.0);
    QCOMPARE(shape->areaAndPerimeterText(), QStringLiteral("CA1=40000\u00B5m\u00B2,\nCL1=800\u00B5m"));
    QCOMPARE(shape->labelItem()->pos(), placed);
}

void ItemsCurveFreeFormTest::drawnWithTheMouse()
{
    SceneViewFixture f(1920, 1080, QStringLiteral("mm"), 0.01);
    // Mouse events need a window that is already on screen, so the test waits for it before the
    // first drag.
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));

    // The tool is chosen before each drag because the press decides which item is created. The
    // three shapes lie far apart, so no press lands on an earlier item.
    f.settings.activeTool = VeridanMeasurementsSegment::FREEFORM_ACTION;
    f.drag({QPointF(500, 300), QPointF(600, 300), QPointF(600, 400), QPointF(500, 400)});
    f.settings.activeTool = VeridanMeasurementsSegment::CURVE_ACTION;
    f.drag({QPointF(800, 300), QPointF(900, 360), QPointF(1000, 300), QPointF(1100, 360)});
    f.settings.activeTool = VeridanMeasurementsSegment::CIRCLEBR_ACTION;
    f.drag(QPointF(1400, 700), QPointF(1500, 700));

    // Rows are found by name, not by position, so the order of the table does not matter. The row
    // is checked before use because a negative one would address no cell.
    int row = f.rowOf(QStringLiteral("CL1"));
    QVERIFY(row >= 0);
    QCOMPARE(f.cell(row, 1), QStringLiteral("Perimeter"));
    QCOMPARE(f.cell(row, 2).toDouble(), 4.0);
    QCOMPARE(f.cell(row, 3), QStringLiteral("mm"));
    row = f.rowOf(QStringLiteral("CA1"));
    QVERIFY(row >= 0);
    QCOMPARE(f.cell(row, 1), QStringLiteral("Area"));
    QCOMPARE(f.cell(row, 2).toDouble(), 1.0);
    QCOMPARE(f.cell(row, 3), QStringLiteral("mm\u00B2"));

    row = f.rowOf(QStringLiteral("C1"));
    QVERIFY(row >= 0);
    QCOMPARE(f.cell(row, 1), QStringLiteral("Length"));
    // Three segments of 100 by 60 pixels, each about 116.62 long, give about 3.499 mm. The
    // tolerance allows for the rounding of the number shown in the cell.
    QVERIFY(std::abs(f.cell(row, 2).toDouble() - 3 * std::hypot(100.0, 60.0) / 100) < 1e-3);

    row = f.rowOf(QStringLiteral("\u00D81"));
    QVERIFY(row >= 0);
    QCOMPARE(f.cell(row, 1), QStringLiteral("Diameter"));
    // The drag runs from the centre to the edge: a radius of 100 pixels gives a diameter of 200,
    // or 2 mm, and an area of pi times 1 squared, shown as 3.142.
    QCOMPARE(f.cell(row, 2).toDouble(), 2.0);
    row = f.rowOf(QStringLiteral("\u00D81A"));
    QVERIFY(row >= 0);
    QCOMPARE(f.cell(row, 1), QStringLiteral("Area"));
    QCOMPARE(f.cell(row, 2).toDouble(), 3.142);
    QCOMPARE(f.cell(row, 3), QStringLiteral("mm\u00B2"));

    for (VeridanMeasurementsSegment *item : f.scene->segments()) {
        QVERIFY(isFinite(item->sceneBoundingRect()));
        // Not every segment has to carry a label, so the label position is checked only where the
        // cast succeeds.
        if (auto *labelled = dynamic_cast<VeridanItemsGroup *>(item))
            QVERIFY(isFinite(labelled->labelItem()->pos()));
    }
    QVERIFY(f.render(QStringLiteral("outlines.png")));
}

// Supplies main() with the application object that the view and its window need. The moc output is
// included below for the class declared in this source file.
QTEST_MAIN(ItemsCurveFreeFormTest)
#include "tst_itemscurvefreeform.moc"
