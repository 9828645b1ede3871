/*
 * Checks the geometry, measurement labels, grab handles and resize dialogs of the DXF drawing
 * items by building them in a QGraphicsScene and reading their state back. Helper functions create
 * circles, lines and boxes that already carry a label, so a test can go straight to moving,
 * scaling or resizing them. Calibration lives in static fields shared by the tests, and init()
 * resets it before each test function and data row. Labels show scene lengths times drawing scale
 * times calibration factor, so 2 and 0.5 give plain scene units. The last test renders the items
 * into one picture.
 */
#include "../dxf_support/RecordingDxfPrompts.h"

#include "App/StartUp.h"
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/QDXFCalibratedPolygon.h"
#include "Compare/Dxf/QDXFCircleItem.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/QDXFGraphicsLineItem.h"
#include "Compare/Dxf/QDXFGraphicsRectItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "TestSupport.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

const QFont labelFont(QStringLiteral("Arial"), 12);

// The pen is cosmetic, so its painted width does not follow the view's scaling. The width still
// counts in an item's bounds: a pen of 2 adds 1 on each side.
QPen outlinePen(double width = 2)
{
    QPen pen(QBrush(Qt::red), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

void setCalibration(double scale, double factor, const QString &unit)
{
    DxfCalibration::drawingScale = scale;
    DxfCalibration::calibrationFactor = factor;
    DxfCalibration::unitText = unit;
}

// The radius is the distance from the rim point to the centre: (60, 50) and (50, 50) give 10. The
// label is set before setCircle(), because it must show the diameter on return. The scene owns the
// circle.
QDXFCircleItem *makeCircle(QGraphicsScene &scene, QPointF anchor, QPointF centre,
                           double penWidth = 2)
{
    auto *circle = new QDXFCircleItem;
    circle->setPen(outlinePen(penWidth));
    circle->radiusLine = new QGraphicsLineItem(circle);
    circle->label = QDXFGraphicsTextItem::createLabel(circle, anchor, QStringLiteral("Ø"),
                                                      QPen(Qt::black), labelFont, true, true);
    circle->anchor = anchor;
    circle->setCircle(anchor, centre);
    scene.addItem(circle);
    return circle;
}

QDXFGraphicsLineItem *makeLine(QGraphicsScene &scene, const QLineF &line)
{
    auto *item = new QDXFGraphicsLineItem(line);
    item->setPen(outlinePen());
    item->label = QDXFGraphicsTextItem::createLabel(item, line.p1(), QStringLiteral("L "),
                                                    QPen(Qt::black), labelFont, true, true);
    scene.addItem(item);
    return item;
}

// Works for the rectangle and the ellipse item, which take the same constructor arguments. The far
// corner may lie on either side of the first one, which leaves negative sizes in the box.
template <typename Box>
Box *makeBox(QGraphicsScene &scene, QPointF corner, QPointF farCorner)
{
    auto *box = new Box(corner.x(), corner.y(), outlinePen(), QPen(Qt::black), true, true,
                        labelFont);
    scene.addItem(box);
    box->stretchTo(farCorner, false);
    return box;
}

// Looks at alpha alone, so callers fill the image with Qt::transparent before painting. An image
// without pixels counts as transparent.
bool isTransparent(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

class DxfItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }
    // Calibration is static and outlives a test; without the reset, a unit or factor set in one
    // row would carry over into the next.
    void init() { DxfCalibration::reset(); }

    void textParagraphMarkBreaksLines();
    void hiddenTextPaintsNothing();
    void textGeometryFollowsTextNotPainting();
    void labelTexts_data();
    void labelTexts();
    void circleDiameterIgnoresPen_data();
    void circleDiameterIgnoresPen();
    void circleDistance();
    void circleHandleCutsRadius_data();
    void circleHandleCutsRadius();
    void stretchSquare_data();
    void stretchSquare();
    void handleReach_data();
    void handleReach();
    void boxHandlesMoveCorners();
    void lineHandleRebases();
    void lineResizeDialog();
    void lineWithoutLengthIsNotResized();
    void circleResizeDialog();
    void boxResizeDialog_data();
    void boxResizeDialog();
    void renderDrawing();
};

// The literal holds a backslash and a P, the paragraph mark of DXF text, which becomes a line
// break. The height may fall one pixel short of two font heights. The remaining checks pin the
// defaults of a new item.
void DxfItemsTest::textParagraphMarkBreaksLines()
{
    QDXFGraphicsTextItem text(QPointF(5, 5), QStringLiteral("A\\PB"), labelFont, 0, 20, 20);
    QCOMPARE(text.text(), QStringLiteral("A\nB"));
    const QFontMetrics metrics(labelFont);
    QVERIFY(text.rect().height() >= 2 * metrics.height() - 1);
    QCOMPARE(text.rect().topLeft(), QPointF(5, 5));
    QCOMPARE(text.pen().color(), QColor(Qt::red));
    QCOMPARE(text.pen().width(), 5);
    QVERIFY(!text.showBackground && !text.showText && !text.isMeasurementLabel);
}

// The background flag alone must not paint anything while showText is off. The second pass changes
// just showText, which proves that the empty first image was not caused by text lying outside the
// picture.
void DxfItemsTest::hiddenTextPaintsNothing()
{
    QGraphicsScene scene(0, 0, 200, 100);
    auto *text = new QDXFGraphicsTextItem(QPointF(10, 10), QStringLiteral("Hole"), labelFont,
                                          0, 20, 20);
    text->showBackground = true;
    scene.addItem(text);
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        scene.render(&painter, image.rect(), scene.sceneRect());
    }
    QVERIFY(isTransparent(image));

    text->showText = true;
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        scene.render(&painter, image.rect(), scene.sceneRect());
    }
    QVERIFY(!isTransparent(image));
}

// The rectangle is fitted when the text or font changes. A paint that resized the item would
// report a scene change and ask for yet another paint.
void DxfItemsTest::textGeometryFollowsTextNotPainting()
{
    QGraphicsScene scene(0, 0, 400, 200);
    auto *text = new QDXFGraphicsTextItem(QPointF(10, 10), QStringLiteral("L "), labelFont, 0,
                                          20, 20);
    text->showText = true;
    scene.addItem(text);
    text->setText(QStringLiteral("123.45 x 6.00mm"));
    const QRectF fitted = text->rect();
    QCOMPARE(fitted.width(),
             double(QFontMetrics(labelFont).boundingRect(QRect(), Qt::TextExpandTabs,
                                                         text->text()).width()));
    // QGraphicsScene emits changed() from the event loop. Handling events here delivers the
    // signals caused by addItem() and setText() before the spy exists; the same call after
    // rendering lets a late signal be counted.
    QCoreApplication::processEvents();

    QSignalSpy changes(&scene, &QGraphicsScene::changed);
    QImage image(400, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        scene.render(&painter, image.rect(), scene.sceneRect());
    }
    QCoreApplication::processEvents();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(text->rect(), fitted);

    text->setFont(QFont(QStringLiteral("Arial"), 30));
    QVERIFY(text->rect().width() > fitted.width());
}

// The line from (0, 0) to (6, 8) is 10 long, and an item scale of 1.5 makes it 15. The backwards
// box runs from (10, 10) to (0, 6), so its sides are -10 and -4, yet the label shows them without
// sign.
void DxfItemsTest::labelTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("itemScale");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("line") << "line" << 1.0 << "mm" << "10.00mm";
    QTest::newRow("line scaled") << "line" << 1.5 << "mm" << "15.00mm";
    QTest::newRow("line micrometres") << "line" << 1.0 << "µm" << "10.00µm";
    QTest::newRow("rectangle") << "rectangle" << 1.0 << "mm" << "10.00 x 4.00mm";
    QTest::newRow("rectangle backwards") << "rectangle back" << 1.0 << "mm" << "10.00 x 4.00mm";
    QTest::newRow("ellipse") << "ellipse" << 1.0 << "µm" << "10.00 x 4.00µm";
}

void DxfItemsTest::labelTexts()
{
    QFETCH(QString, kind);
    QFETCH(double, itemScale);
    QFETCH(QString, unit);
    QFETCH(QString, expected);
    setCalibration(2, 0.5, unit);
    QGraphicsScene scene;
    QDXFGraphicsTextItem *label = nullptr;
    if (kind == QLatin1String("line")) {
        auto *line = makeLine(scene, QLineF(0, 0, 6, 8));
        line->setScale(itemScale);
        line->updateLabel();
        label = line->label;
    } else if (kind == QLatin1String("rectangle")) {
        label = makeBox<QDXFGraphicsRectItem>(scene, QPointF(10, 10), QPointF(20, 14))->label;
    } else if (kind == QLatin1String("rectangle back")) {
        label = makeBox<QDXFGraphicsRectItem>(scene, QPointF(10, 10), QPointF(0, 6))->label;
    } else {
        label = makeBox<QDXFGraphicsEllipseItem>(scene, QPointF(10, 10), QPointF(20, 14))->label;
    }
    QCOMPARE(label->text(), expected);
    QVERIFY(label->isMeasurementLabel);
    // The item's scale goes into the number, not into the label's size: a line scaled by 1.5 keeps
    // a label of scale 1.
    QCOMPARE(label->scale(), 1.0);
}

// The bounds are the diameter plus the pen width, 20 + 2 = 22 and 20 + 8 = 28, while the label
// stays at 20.00mm. A diameter taken from the bounds would fail here.
void DxfItemsTest::circleDiameterIgnoresPen_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("penWidth");
    QTest::addColumn<double>("boundsWidth");
    QTest::addColumn<QString>("expected");
    QTest::newRow("outline pen") << 10.0 << 2.0 << 22.0 << "20.00mm";
    QTest::newRow("thick pen") << 10.0 << 8.0 << 28.0 << "20.00mm";
    QTest::newRow("radius 0") << 0.0 << 2.0 << 2.0 << "0.00mm";
}

void DxfItemsTest::circleDiameterIgnoresPen()
{
    QFETCH(double, radius);
    QFETCH(double, penWidth);
    QFETCH(double, boundsWidth);
    QFETCH(QString, expected);
    DxfCalibration::unitText = QStringLiteral("mm");
    QGraphicsScene scene;
    QDXFCircleItem *circle = makeCircle(scene, QPointF(50 + radius, 50), QPointF(50, 50), penWidth);
    // While drawing, the label shows the plain diameter.
    QCOMPARE(circle->label->text(), expected);
    circle->updateLabel();
    // A circle of radius 0 has an empty rectangle, so its bounds are not compared; its label must
    // still read 0.00mm.
    if (radius > 0)
        QCOMPARE(circle->sceneBoundingRect().width(), boundsWidth);
    QCOMPARE(circle->label->text(), expected);
    QCOMPARE(circle->radiusLine->line().length(), 0.0);
    QCOMPARE(circle->radiusLine->line().p1(), QPointF(50, 50));

    setCalibration(2, 0.5, QStringLiteral("mm"));
    circle->updateLabel();
    QCOMPARE(circle->label->text(), expected);
}

// The point (80, 50) is 30 from the centre, and taking off the radius of 10 leaves 20. The point
// (54, 53) is 4 and 3 away from the centre, which gives 5.
void DxfItemsTest::circleDistance()
{
    QGraphicsScene scene;
    QDXFCircleItem *circle = makeCircle(scene, QPointF(60, 50), QPointF(50, 50), 0);
    circle->setPen(QPen(Qt::red, 0));
    QCOMPARE(circle->distanceTo(QPointF(80, 50)), 20.0); // outside: to the rim
    QCOMPARE(circle->distanceTo(QPointF(54, 53)), 5.0);  // inside: to the centre
}

// A dragged radius is cut down, not rounded, in calibrated units: above 50 to a whole number,
// above 1 to one decimal. So 12.37 becomes 12.3, where rounding would give 12.4, and 0.87 is kept.
void DxfItemsTest::circleHandleCutsRadius_data()
{
    QTest::addColumn<double>("calibratedRadius");
    QTest::addColumn<double>("expected");
    QTest::newRow("above 50") << 123.7 << 123.0;
    QTest::newRow("above 1") << 12.37 << 12.3;
    QTest::newRow("up to 1") << 0.87 << 0.87;
}

void DxfItemsTest::circleHandleCutsRadius()
{
    QFETCH(double, calibratedRadius);
    QFETCH(double, expected);
    setCalibration(2, 0.25, QStringLiteral("mm")); // one drawing unit is 0.5 mm
    QGraphicsScene scene;
    QDXFCircleItem *circle = makeCircle(scene, QPointF(310, 300), QPointF(300, 300));
    circle->setScale(1.5);
    // The centre is read after scaling, in scene coordinates, and must survive the move. A radius
    // of 123.7 mm puts the point 247.4 units to the right; cut to 123 mm, the circle's radius is
    // 246 units.
    const QPointF centre = circle->sceneBoundingRect().center();
    circle->moveHandle(0, centre + QPointF(calibratedRadius / 0.5, 0));
    QCOMPARE(circle->scale(), 1.0);
    QCOMPARE(circle->pos(), QPointF(0, 0));
    QVERIFY(std::abs(circle->rect().width() / 2 * 0.5 - expected) < 1e-9);
    QVERIFY(std::abs(circle->rect().center().x() - centre.x()) < 1e-9);
}

// Sizes are measured from the fixed corner (10, 10) and keep their sign. In the square rows the
// side is the vertical distance, and the width takes its sign from the horizontal move: (12, 2) is
// off by 2 and -8, giving 8 and -8. Without horizontal movement the width is negative.
void DxfItemsTest::stretchSquare_data()
{
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<bool>("square");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("free") << QPointF(4, 20) << false << -6.0 << 10.0;
    QTest::newRow("square leftwards") << QPointF(4, 20) << true << -10.0 << 10.0;
    QTest::newRow("square rightwards") << QPointF(12, 2) << true << 8.0 << -8.0;
    QTest::newRow("square no horizontal movement") << QPointF(10, 5) << true << -5.0 << -5.0;
}

void DxfItemsTest::stretchSquare()
{
    QFETCH(QPointF, corner);
    QFETCH(bool, square);
    QFETCH(double, width);
    QFETCH(double, height);
    QGraphicsScene scene;
    for (int kind = 0; kind < 2; ++kind) {
        QRectF stored;
        QRectF shown;
        if (kind == 0) {
            auto *box = makeBox<QDXFGraphicsRectItem>(scene, QPointF(10, 10), QPointF(30, 30));
            box->stretchTo(corner, square);
            stored = box->storedRect;
            shown = box->rect();
        } else {
            auto *box = makeBox<QDXFGraphicsEllipseItem>(scene, QPointF(10, 10), QPointF(30, 30));
            box->stretchTo(corner, square);
            stored = box->storedRect;
            shown = box->rect();
        }
        // QRectF does not normalise itself, so topLeft() remains the start corner even with a
        // negative width or height, and the shown rectangle must carry the same signs.
        QCOMPARE(stored.topLeft(), QPointF(10, 10));
        QCOMPARE(stored.width(), width);
        QCOMPARE(stored.height(), height);
        QCOMPARE(shown, stored);
    }
}

void DxfItemsTest::handleReach_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("near");
    QTest::newRow("inside reach") << 14.9 << true;
    QTest::newRow("at reach") << 15.0 << false;
}

// The reach is 15 units, with 15 itself outside. The handle is reported even when it is out of
// reach, so callers must look at near. Numbers mean different places: 2 is the bottom left corner
// of a rectangle but the middle of an ellipse's top edge. Both are measured from the bounds, which
// include the pen.
void DxfItemsTest::handleReach()
{
    QFETCH(double, distance);
    QFETCH(bool, near);
    QGraphicsScene scene;
    QDXFGraphicsLineItem *line = makeLine(scene, QLineF(0, 0, 100, 0));
    DxfItemGeometry::HandleHit hit = line->checkHandle(QPointF(100, distance));
    QCOMPARE(hit.near, near);
    QCOMPARE(hit.handle, 1);
    hit = line->checkHandle(QPointF(-distance, 0));
    QCOMPARE(hit.near, near);
    QCOMPARE(hit.handle, 0);

    auto *box = makeBox<QDXFGraphicsRectItem>(scene, QPointF(200, 200), QPointF(300, 260));
    const QRectF bounds = box->sceneBoundingRect();
    hit = box->checkHandle(bounds.bottomLeft() + QPointF(0, distance));
    QCOMPARE(hit.near, near);
    QCOMPARE(hit.handle, 2);

    auto *ellipse = makeBox<QDXFGraphicsEllipseItem>(scene, QPointF(200, 200), QPointF(300, 260));
    const QRectF ellipseBounds = ellipse->sceneBoundingRect();
    hit = ellipse->checkHandle(QPointF(ellipseBounds.center().x(), ellipseBounds.top() - distance));
    QCOMPARE(hit.near, near);
    QCOMPARE(hit.handle, 2);
}

// Position (5, 5) puts the box at (15, 15) to (55, 35) in the scene. Moving handle 3, the bottom
// right corner, stores the rectangle in scene coordinates and sets the position back to 0, so the
// opposite corner does not jump.
void DxfItemsTest::boxHandlesMoveCorners()
{
    QGraphicsScene scene;
    auto *box = makeBox<QDXFGraphicsRectItem>(scene, QPointF(10, 10), QPointF(50, 30));
    box->setPos(5, 5);
    box->moveHandle(3, QPointF(80, 60));
    QCOMPARE(box->pos(), QPointF(0, 0));
    QCOMPARE(box->storedRect, QRectF(QPointF(15, 15), QPointF(80, 60)));
    QCOMPARE(box->rect(), box->storedRect);
    box->moveHandle(0, QPointF(0, 0));
    QCOMPARE(box->rect(), QRectF(QPointF(0, 0), QPointF(80, 60)));

    auto *ellipse = makeBox<QDXFGraphicsEllipseItem>(scene, QPointF(10, 10), QPointF(50, 30));
    const QRectF before = ellipse->sceneBoundingRect();
    // Handle 1 of an ellipse is its right edge. The bounds start at 9, half a pen outside the real
    // edge at 10; without taking that off, the ellipse would grow with each drag.
    ellipse->moveHandle(1, QPointF(70, 20));
    // The right edge follows the point; the untouched corner gives back the pen.
    QCOMPARE(ellipse->storedRect.right(), 70.0);
    QCOMPARE(ellipse->storedRect.left(), before.left() + 1);
    QCOMPARE(ellipse->storedRect.top(), before.top() + 1);
    QCOMPARE(ellipse->rect(), ellipse->storedRect);
}

// Scale 2 and position (5, 5) place the line at (5, 5) to (25, 5). Moving one end stores both in
// scene coordinates and resets scale and position, so the other end stays at (25, 5).
void DxfItemsTest::lineHandleRebases()
{
    QGraphicsScene scene;
    auto *line = new QLineItem(QLineF(0, 0, 10, 0));
    scene.addItem(line);
    line->setPos(5, 5);
    line->setScale(2);
    line->moveHandle(0, QPointF(-10, -10));
    QCOMPARE(line->pos(), QPointF(0, 0));
    QCOMPARE(line->scale(), 1.0);
    QCOMPARE(line->line(), QLineF(-10, -10, 25, 5));
    line->moveHandle(1, QPointF(40, 40));
    QCOMPARE(line->line(), QLineF(-10, -10, 40, 40));
}

// The limits are a tenth and a hundred times the present length of 5. The answer 10 is applied as
// a scale of 10 / 5 = 2 about the middle, so the stored line keeps its coordinates. Cancelling
// changes nothing.
void DxfItemsTest::lineResizeDialog()
{
    // The recorder answers in place of a real dialog and keeps what was asked, so it has to exist
    // before resizeByDialog() is called.
    RecordingDxfPrompts prompts;
    DxfCalibration::unitText = QStringLiteral("mm");
    QGraphicsScene scene;
    QDXFGraphicsLineItem *line = makeLine(scene, QLineF(100, 100, 105, 100));
    const QPointF centre = line->sceneBoundingRect().center();
    prompts.doubleAnswer = 10;
    line->resizeByDialog();
    QCOMPARE(prompts.doubleCalls, 1);
    QCOMPARE(prompts.askedValue, 5.0);
    QCOMPARE(prompts.askedMinimum, 0.5);
    QCOMPARE(prompts.askedMaximum, 500.0);
    QCOMPARE(prompts.askedDecimals, 2);
    QCOMPARE(prompts.askedTitle, QStringLiteral("Resize"));
    QCOMPARE(prompts.askedLabel, QStringLiteral("Line: mm"));
    QCOMPARE(line->scale(), 2.0);
    QCOMPARE(line->line(), QLineF(100, 100, 105, 100));
    QVERIFY(QLineF(line->sceneBoundingRect().center(), centre).length() < 1e-9);

    prompts.accept = false;
    line->resizeByDialog();
    QCOMPARE(line->scale(), 2.0);
}

// The new scale is the answer divided by the length, which has no value for length 0, so no
// question may be asked.
void DxfItemsTest::lineWithoutLengthIsNotResized()
{
    RecordingDxfPrompts prompts;
    QGraphicsScene scene;
    QDXFGraphicsLineItem *line = makeLine(scene, QLineF(10, 10, 10, 10));
    line->resizeByDialog();
    QCOMPARE(prompts.doubleCalls, 0);
    QCOMPARE(line->scale(), 1.0);
}

// The prompt offers 20, the diameter without the pen of 8. Unlike a line, the circle takes the
// answer into its rectangle: 40 around (50, 50) starts at (30, 30).
void DxfItemsTest::circleResizeDialog()
{
    RecordingDxfPrompts prompts;
    setCalibration(2, 0.5, QStringLiteral("mm"));
    QGraphicsScene scene;
    QDXFCircleItem *circle = makeCircle(scene, QPointF(60, 50), QPointF(50, 50), 8);
    prompts.doubleAnswer = 40;
    circle->resizeByDialog();
    QCOMPARE(prompts.askedValue, 20.0);
    QCOMPARE(prompts.askedMinimum, 2.0);
    QCOMPARE(prompts.askedMaximum, 2000.0);
    QCOMPARE(prompts.askedLabel, QStringLiteral("Diameter: mm"));
    QCOMPARE(circle->rect(), QRectF(30, 30, 40, 40));
    circle->updateLabel();
    QCOMPARE(circle->label->text(), QStringLiteral("40.00mm"));
}

void DxfItemsTest::boxResizeDialog_data()
{
    QTest::addColumn<bool>("ellipse");
    QTest::newRow("rectangle") << false;
    QTest::newRow("ellipse") << true;
}

// At scale 2 the 20 x 10 box is offered as 40 x 20. The answer 8 x 6 becomes the stored size, so
// the scale must return to 1, or the box would show as 16 x 12.
void DxfItemsTest::boxResizeDialog()
{
    QFETCH(bool, ellipse);
    RecordingDxfPrompts prompts;
    setCalibration(2, 0.5, QStringLiteral("mm"));
    QGraphicsScene scene;
    QGraphicsItem *item = nullptr;
    if (ellipse)
        item = makeBox<QDXFGraphicsEllipseItem>(scene, QPointF(10, 10), QPointF(30, 20));
    else
        item = makeBox<QDXFGraphicsRectItem>(scene, QPointF(10, 10), QPointF(30, 20));
    item->setScale(2);
    const QPointF centre = item->sceneBoundingRect().center();
    prompts.widthAnswer = 8;
    prompts.heightAnswer = 6;
    QRectF stored;
    if (ellipse) {
        auto *box = static_cast<QDXFGraphicsEllipseItem *>(item);
        box->resizeByDialog();
        stored = box->storedRect;
        QCOMPARE(box->rect(), stored);
    } else {
        auto *box = static_cast<QDXFGraphicsRectItem *>(item);
        box->resizeByDialog();
        stored = box->storedRect;
        QCOMPARE(box->rect(), stored);
    }
    QCOMPARE(prompts.askedForm,
             ellipse ? DxfPrompts::SizeForm::Ellipse : DxfPrompts::SizeForm::Rectangle);
    QCOMPARE(prompts.askedWidth, 40.0);
    QCOMPARE(prompts.askedHeight, 20.0);
    QCOMPARE(item->scale(), 1.0);
    QCOMPARE(stored.size(), QSizeF(8, 6));
    QVERIFY(QLineF(stored.center(), centre).length() < 1e-9);
}

// At 0.05 mm per unit the 220 x 140 rectangle must read 11.00 x 7.00mm. The saved picture is for
// looking at; the outline's label is just checked for having text.
void DxfItemsTest::renderDrawing()
{
    setCalibration(1, 0.05, QStringLiteral("mm"));
    QGraphicsScene scene(0, 0, 640, 420);
    const QFont font(QStringLiteral("Arial"), 14);
    QDXFGraphicsLineItem *line = makeLine(scene, QLineF(40, 360, 280, 300));
    line->updateLabel();
    QDXFCircleItem *circle = makeCircle(scene, QPointF(420, 300), QPointF(480, 320));
    circle->updateLabel();
    auto *box = makeBox<QDXFGraphicsRectItem>(scene, QPointF(40, 60), QPointF(260, 200));
    box->label->setFont(font);
    auto *ellipse = makeBox<QDXFGraphicsEllipseItem>(scene, QPointF(330, 60), QPointF(600, 190));
    ellipse->label->setFont(font);
    auto *outline = new QDXFCalibratedPolygon(outlinePen(), QBrush(Qt::blue));
    scene.addItem(outline);
    outline->startCalibratedOutline(QPointF(300, 240), true, true, QPen(Qt::black), font);
    outline->addOutlinePoint(QPointF(360, 260));
    outline->addOutlinePoint(QPointF(330, 220));
    outline->closeOutline();
    outline->updateLengthLabel();
    auto *note = new QDXFGraphicsTextItem(QPointF(60, 250), QStringLiteral("Free text\\Psecond line"),
                                          font, 0, 20, 20);
    note->showText = true;
    note->setPen(outlinePen());
    scene.addItem(note);

    QImage image(640, 420, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The drawing's y axis points up on screen, as the DXF scene shows it.
        painter.translate(0, image.height());
        painter.scale(1, -1);
        scene.render(&painter, QRectF(0, 0, 640, 420), scene.sceneRect());
    }
    QVERIFY(image.save(TestSupport::outputFolder() + QStringLiteral("/dxf_items.png")));
    QCOMPARE(box->label->text(), QStringLiteral("11.00 x 7.00mm"));
    QVERIFY(!outline->label->text().isEmpty());
}

QTEST_MAIN(DxfItemsTest)
#include "tst_dxfitems.moc"
