/*
 * Drives DXFSceneHandler directly and inspects the items it creates, without any window. The tests
 * cover the colour index table and its reverse search, the add functions with their offset and
 * their refusal of non-finite numbers, free lines, moving with undo, and arcs. Each test that
 * needs a handler makes its own on the stack over one picture scene shared by the class. Items are
 * read back through returned pointers and through the handler's lists. The last two tests build
 * ArcGraphicsItem objects without a handler.
 */
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/QCircleItem.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "Compare/Dxf/QDXFPolygonItem.h"
#include "Compare/Dxf/QGraphicsPointItem.h"
#include "Compare/Dxf/QLineItem.h"
#include "Measurements/Items/ArcGraphicsItem.h"

#include <QImage>
#include <QPainter>

#include <QGraphicsScene>
#include <QtTest>

#include <limits>

class DxfHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function, and before each row of a data-driven one.
    // The calibration is reached without a handler, so a new handler alone would not show that it
    // starts fresh.
    void init() { DxfCalibration::reset(); }

    void colorTable_data();
    void colorTable();
    void nearestColor_data();
    void nearestColor();
    void outOfRangePensAreWhite_data();
    void outOfRangePensAreWhite();
    void colourCodeOfText_data();
    void colourCodeOfText();
    void nonFiniteGeometryIsRefused_data();
    void nonFiniteGeometryIsRefused();
    void entitiesTakeTheOffset();
    void freeLine();
    void moveEmptyDrawing();
    void moveDrawingIsOneStep();
    void arcIds();
    void arcLabelOffset_data();
    void arcLabelOffset();
    void arcGeometry_data();
    void arcGeometry();
    void arcDistance();

private:
    QGraphicsScene picture{0, 0, 1000, 1000};
};

// The rows also show how the table is built. Index 11 lifts the zero channels of 10 half way to
// 255, giving 127, and 21 does the same to the 63 of index 20, giving 159. The greys from 250 to
// 254 rise by 34 each: 84, 118, 152, 186, 220. Red appears at 1 and 10, white at 7 and 255, which
// matters for the reverse search.
void DxfHandlerTest::colorTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0") << 0 << QColor(0, 0, 0);
    QTest::newRow("1") << 1 << QColor(255, 0, 0);
    QTest::newRow("7") << 7 << QColor(255, 255, 255);
    QTest::newRow("8") << 8 << QColor(127, 127, 127);
    QTest::newRow("9") << 9 << QColor(191, 191, 191);
    QTest::newRow("10") << 10 << QColor(255, 0, 0);
    QTest::newRow("11") << 11 << QColor(255, 127, 127);
    QTest::newRow("12") << 12 << QColor(165, 0, 0);
    QTest::newRow("13") << 13 << QColor(165, 82, 82);
    QTest::newRow("20") << 20 << QColor(255, 63, 0);
    QTest::newRow("21") << 21 << QColor(255, 159, 127);
    QTest::newRow("250") << 250 << QColor(84, 84, 84);
    QTest::newRow("251") << 251 << QColor(118, 118, 118);
    QTest::newRow("252") << 252 << QColor(152, 152, 152);
    QTest::newRow("253") << 253 << QColor(186, 186, 186);
    QTest::newRow("254") << 254 << QColor(220, 220, 220);
    QTest::newRow("255") << 255 << QColor(255, 255, 255);
}

void DxfHandlerTest::colorTable()
{
    QFETCH(int, index);
    QFETCH(QColor, color);
    QCOMPARE(DXFSceneHandler::colorOfIndex(index), color);
    const QPen pen = DXFSceneHandler::colorIndexPen(index);
    QCOMPARE(pen.color(), color);
    QCOMPARE(pen.widthF(), 2.0);
    // A cosmetic pen keeps its width of 2 on screen however far the view is zoomed.
    QVERIFY(pen.isCosmetic());
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
}

void DxfHandlerTest::nearestColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("index");
    // Indices 1 and 10 hold the same red, both one step from 254, and the lower index has to win
    // the tie.
    QTest::newRow("near red ties with 10") << QColor(254, 0, 0) << 1;
    QTest::newRow("black") << QColor(0, 0, 0) << 0;
    QTest::newRow("white is 7, never 255") << QColor(255, 255, 255) << 7;
    QTest::newRow("light grey") << QColor(219, 219, 219) << 254;
    // Index 11 is (255, 127, 127), so the channels differ by 5, 3 and 2.
    QTest::newRow("tint") << QColor(250, 130, 125) << 11;
}

void DxfHandlerTest::nearestColor()
{
    QFETCH(QColor, color);
    QFETCH(int, index);
    QCOMPARE(DXFSceneHandler::nearestColorIndex(color), index);
}

void DxfHandlerTest::outOfRangePensAreWhite_data()
{
    QTest::addColumn<int>("index");
    // The table ends at 255. Indices beyond either end must yield a usable white pen.
    QTest::newRow("by layer") << 256;
    QTest::newRow("300") << 300;
    QTest::newRow("-1") << -1;
}

void DxfHandlerTest::outOfRangePensAreWhite()
{
    QFETCH(int, index);
    QCOMPARE(DXFSceneHandler::colorIndexPen(index).color(), QColor(Qt::white));
}

void DxfHandlerTest::colourCodeOfText_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("shown");
    // The text starts with a code for colour 3. When the item itself has colour 3 the code is
    // dropped from the text; with colour 4 it stays.
    QTest::newRow("own colour, lower case") << 3 << "Hole";
    QTest::newRow("another colour") << 4 << "\\c3;Hole";
}

void DxfHandlerTest::colourCodeOfText()
{
    QFETCH(int, color);
    QFETCH(QString, shown);
    DXFSceneHandler handler(&picture);
    QDXFGraphicsTextItem *text =
        handler.addTextItem(10, 20, QStringLiteral("\\c3;Hole"), QFont(), 40, 30, color);
    QVERIFY(text);
    QCOMPARE(text->text(), shown);
    QVERIFY(text->showText);
    QCOMPARE(text->angle, 30.0);
    // The pen follows the colour argument and not the code inside the text: the second row expects
    // colour 4 although the text names 3.
    QCOMPARE(text->pen().color(), DXFSceneHandler::colorOfIndex(color));
}

void DxfHandlerTest::nonFiniteGeometryIsRefused_data()
{
    QTest::addColumn<double>("bad");
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("inf") << std::numeric_limits<double>::infinity();
}

void DxfHandlerTest::nonFiniteGeometryIsRefused()
{
    QFETCH(double, bad);
    DXFSceneHandler handler(&picture);
    // The add functions answer a NaN or infinite coordinate or size with a null pointer, so
    // callers have to check the result before using it.
    QVERIFY(!handler.addLineItem(0, 0, bad, 5, 1));
    QVERIFY(!handler.addCircleItem(bad, 0, 5, 1));
    QVERIFY(!handler.addCircleItem(0, 0, bad, 1));
    QVERIFY(!handler.addEllipseItem(0, 0, 10, bad, 1));
    QVERIFY(!handler.addDXFPoint(bad, 0, 1));
    QVERIFY(!handler.addTextItem(0, bad, QStringLiteral("x"), QFont(), 10, 0, 1));
    // Starting a free line creates and registers its item before any point exists. The bad point
    // must then leave the outline empty, and the count of one also proves that none of the refused
    // items was registered.
    handler.startDXFFreeLine(1);
    handler.renderDXFFreeLine(bad, 0, true);
    QCOMPARE(handler.drawnItems.size(), 1); // only the free line
    QVERIFY(handler.currentFreeLine->outlinePath().isEmpty());
}

void DxfHandlerTest::entitiesTakeTheOffset()
{
    DXFSceneHandler handler(&picture);
    handler.offsetX = 100;
    handler.offsetY = 50;
    QLineItem *line = handler.addLineItem(0, 0, 10, 0, 5);
    QCOMPARE(line->line(), QLineF(100, 50, 110, 50));
    QCOMPARE(line->pen().color(), QColor(0, 0, 255));
    // The third argument is the diameter and the first two are the centre: 100 - 20 / 2 = 90 and
    // 50 - 20 / 2 = 40.
    QCircleItem *circle = handler.addCircleItem(0, 0, 20, 1);
    QCOMPARE(circle->rect(), QRectF(90, 40, 20, 20));
    // Unlike the circle, the ellipse takes its first two arguments as the corner of its rectangle,
    // so the offset itself becomes the top left.
    QDXFGraphicsEllipseItem *ellipse = handler.addEllipseItem(0, 0, 30, 10, 2);
    QCOMPARE(ellipse->storedRect, QRectF(100, 50, 30, 10));
    QCOMPARE(ellipse->label->text(), QStringLiteral("30.00 x 10.00pixels"));
    QCOMPARE(ellipse->pen().color(), QColor(255, 255, 0));
    QGraphicsPointItem *point = handler.addDXFPoint(1, 2, 3);
    QCOMPARE(point->point(), QPointF(101, 52));
    QCOMPARE(point->rect(), QRectF(101, 52, 1, 1));
    // One entry per added entity; the ellipse's label is not listed on its own.
    QCOMPARE(handler.drawnItems.size(), 4);
    for (QGraphicsItem *item : qAsConst(handler.drawnItems))
        QCOMPARE(item->scene(), handler.drawingScene);
}

void DxfHandlerTest::freeLine()
{
    DXFSceneHandler handler(&picture);
    // Rendering or finishing before a start has to be harmless, since there is no current line to
    // work on.
    handler.renderDXFFreeLine(1, 1, true); // no free line yet: nothing
    handler.finishDXFFreeLine(true);
    handler.startDXFFreeLine(1);
    QDXFPolygonItem *first = handler.currentFreeLine;
    handler.renderDXFFreeLine(0, 0, true);
    handler.renderDXFFreeLine(10, 0, false);
    handler.renderDXFFreeLine(10, 10, false);
    handler.finishDXFFreeLine(true);
    const QPainterPath path = first->outlinePath();
    // Three rendered points and the closing one make four elements, and the last of them, index 3,
    // repeats the start at (0, 0).
    QCOMPARE(path.elementCount(), 4);
    QCOMPARE(QPointF(path.elementAt(3)), QPointF(0, 0));
    QVERIFY(first->isClosed());
    QVERIFY(!first->rubberBandSegment());
    handler.startDXFFreeLine(2);
    // A new start replaces currentFreeLine with another item, and the finished line must keep its
    // outline unchanged.
    QVERIFY(handler.currentFreeLine != first);
    QCOMPARE(first->outlinePath(), path);
}

void DxfHandlerTest::moveEmptyDrawing()
{
    DXFSceneHandler handler(&picture);
    handler.moveItem(QPointF(0, 1));
    // Moving with nothing drawn still records a step, with an empty item list, so undo has to cope
    // with steps that touch no item.
    QCOMPARE(handler.undoFramework.undoSteps().size(), 1);
    QVERIFY(handler.undoFramework.undoSteps().first().items.isEmpty());
}

void DxfHandlerTest::moveDrawingIsOneStep()
{
    DXFSceneHandler handler(&picture);
    QLineItem *line = handler.addLineItem(0, 0, 10, 0, 1);
    QCircleItem *circle = handler.addCircleItem(0, 0, 20, 1);
    // The argument is a distance, not a target: two calls add up to y = 2. Each call records one
    // step for both items together, so the first undo brings the line back to 1 and the second
    // brings the circle back to 0.
    handler.moveItem(QPointF(0, 1));
    handler.moveItem(QPointF(0, 1));
    QCOMPARE(line->pos(), QPointF(0, 2));
    QCOMPARE(circle->pos(), QPointF(0, 2));
    handler.undo();
    QCOMPARE(line->pos(), QPointF(0, 1));
    handler.undo();
    QCOMPARE(circle->pos(), QPointF(0, 0));
}

void DxfHandlerTest::arcIds()
{
    DXFSceneHandler handler(&picture);
    handler.offsetX = 5;
    ArcGraphicsItem *first = handler.addArcItem(0, 0, 10, 0, 90, 1);
    ArcGraphicsItem *second = handler.addArcItem(50, 0, 10, 0, 90, 1);
    QCOMPARE(first->arcId, 1);
    QCOMPARE(second->arcId, 2);
    // The table is keyed by arcId and stores the centre with the offset already added: 50 + 5 =
    // 55.
    QCOMPARE(handler.arcTable.value(2).centreX, 55.0);
    QCOMPARE(handler.arcTable.value(2).endAngle, 90.0);
    QCOMPARE(first->currentArcPen().color(), QColor(255, 0, 0));
    // Deleting hides; the id is never given again.
    handler.selection = {first};
    handler.deleteSelectedItems();
    QCOMPARE(handler.addArcItem(0, 0, 10, 0, 90, 1)->arcId, 3);
    // A refused arc must not use up an id: after ids 1, 2 and 3 the next one is still 4.
    QVERIFY(!handler.addArcItem(0, 0, std::numeric_limits<double>::quiet_NaN(), 0, 90, 1));
    QCOMPARE(handler.nextArcId, 4);
}

void DxfHandlerTest::arcLabelOffset_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QPointF>("middle");
    // The middle point tells the offset: (start + end) / 2 + offset.
    QTest::newRow("30 to -30") << 30.0 << -30.0 << QPointF(-10, 0);
    // The mean of 350 and -10 is 170 degrees, but the expected point lies at -10, so the offset is
    // 180. The next row has the same mean and expects the point at 170, so its offset is 0. In
    // these rows the offset is 180 where the end is smaller than the start.
    QTest::newRow("350 to -10") << 350.0 << -10.0 << QPointF(9.8481, -1.7365);
    QTest::newRow("-10 to 350") << -10.0 << 350.0 << QPointF(-9.8481, 1.7365);
    QTest::newRow("10 to 80") << 10.0 << 80.0 << QPointF(7.0711, 7.0711);
}

void DxfHandlerTest::arcLabelOffset()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QPointF, middle);
    DXFSceneHandler handler(&picture);
    ArcGraphicsItem *arc = handler.addArcItem(0, 0, 10, start, end, 1);
    QVERIFY(QLineF(arc->arcMiddlePoint(), middle).length() < 1e-3);
}

void DxfHandlerTest::arcGeometry_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("arcStart");
    QTest::addColumn<double>("arcSweep");
    QTest::addColumn<QPointF>("middle");
    // Angles grow towards positive y, which points down in a scene, while arcStartAngle() counts
    // the other way round. The quarter from 0 to 90 therefore starts at 360 - 90 = 270 and sweeps
    // 90. With an offset of 180 the end points stay, but the middle moves to 45 + 180 = 225
    // degrees, and the arc takes the remaining 270.
    QTest::newRow("quarter") << 0.0 << 270.0 << 90.0 << QPointF(70.71, 70.71);
    QTest::newRow("three quarters") << 180.0 << 0.0 << 270.0 << QPointF(-70.71, -70.71);
}

void DxfHandlerTest::arcGeometry()
{
    QFETCH(double, offset);
    QFETCH(double, arcStart);
    QFETCH(double, arcSweep);
    QFETCH(QPointF, middle);
    ArcGraphicsItem arc(0, 0, 100, 0, 90, offset, 7);
    QVERIFY(QLineF(arc.arcStartPoint(), QPointF(100, 0)).length() < 1e-6);
    QVERIFY(QLineF(arc.arcEndPoint(), QPointF(0, 100)).length() < 1e-6);
    QVERIFY(QLineF(arc.arcMiddlePoint(), middle).length() < 0.01);
    QVERIFY(std::abs(arc.arcStartAngle() - arcStart) < 1e-6);
    QVERIFY(std::abs(arc.arcSweepAngle() - arcSweep) < 1e-6);

    // The arc rectangle is the centre minus the radius, 50 - 20 = 30, and twice the radius wide.
    // The bounding rectangle adds 10 on each side: x is 20 and the height is 40 + 20 = 60. rect()
    // differs from both, as it begins at the centre.
    ArcGraphicsItem small(50, 60, 20, 0, 90, 0, 1);
    const QRectF expected(30, 40, 40, 40);
    QVERIFY(std::abs(small.arcRectangle().x() - expected.x()) < 1e-6);
    QVERIFY(std::abs(small.arcRectangle().width() - expected.width()) < 1e-6);
    QVERIFY(std::abs(small.boundingRect().x() - 20) < 1e-6);
    QVERIFY(std::abs(small.boundingRect().height() - 60) < 1e-6);
    QCOMPARE(small.rect(), QRectF(50, 60, 40, 40));
}

void DxfHandlerTest::arcDistance()
{
    ArcGraphicsItem arc(0, 0, 100, 0, 90, 0, 1);
    // Before the first paint there is nothing to measure against, and the largest signed 32-bit
    // number stands for that.
    QCOMPARE(arc.distanceTo(100, 0), 2147483647.0);
    QImage image(10, 10, QImage::Format_ARGB32);
    {
        // Painting prepares what distanceTo() measures, so the order matters. The null option
        // means paint() has to work without style data, and the braces end the painter before the
        // checks go on.
        QPainter painter(&image);
        arc.paint(&painter, nullptr);
    }
    QVERIFY(arc.distanceTo(100, 0) < 1e-3);
    // (0, 110) lies 10 beyond the arc's end at (0, 100); the extra 0.001 allows for rounding.
    QVERIFY(arc.distanceTo(0, 110) < 10.001);
    // Degenerate arcs draw nothing sensible but do not fail.
    ArcGraphicsItem degenerate(0, 0, 10, 45, 45, 0, 2);
    // Start and end are both 45, so the sweep is zero; the bounding rectangle must still have a
    // finite width and not turn into NaN.
    QVERIFY(std::isfinite(degenerate.boundingRect().width()));
}

QTEST_MAIN(DxfHandlerTest)
#include "tst_dxfhandler.moc"
