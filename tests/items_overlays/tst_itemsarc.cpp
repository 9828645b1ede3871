// The arc item of drawings: its three points, the arc it draws through them, its
// rectangles, the distance to it, and the chord that stands in when no circle exists.
#include "Measurements/Items/ArcGraphicsItem.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

bool near(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 0.01;
}

// distanceTo() measures to the path that painting stores, so a case has to paint before it asks
// for a distance. The image is thrown away and its pixels are never read, so it is not filled.
void paintOnce(ArcGraphicsItem &arc)
{
    QImage image(300, 300, QImage::Format_ARGB32);
    QPainter painter(&image);
    arc.paint(&painter, nullptr);
}

// NaN and infinity, the usual leavings of a division by zero in a circle calculation, both fail
// here.
bool finite(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

} // namespace

class ItemsArcTest : public QObject
{
    Q_OBJECT

private slots:
    void pointsAndSweep_data();
    void pointsAndSweep();
    void rectangles();
    void distanceToThePaintedPath();
    void penChangesThePaintOnly();
    void chordWhenNoCircle_data();
    void chordWhenNoCircle();
};

void ItemsArcTest::pointsAndSweep_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<QPointF>("middle");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");

    // The item's angles run clockwise on screen because y points down, while the expected ones run
    // anticlockwise as Qt draws them. The arc from 0 to 90 therefore starts in Qt's terms at its
    // end point (0, 100), which is 270, and sweeps 90 back to (100, 0). An offset of 180 moves the
    // middle point from 45 to 225 degrees, so the arc takes the long way round.
    QTest::newRow("lower right quarter") << 0.0 << QPointF(70.71, 70.71) << 270.0 << 90.0;
    QTest::newRow("offset 180: the other three quarters") << 180.0 << QPointF(-70.71, -70.71) << 0.0 << 270.0;
}

void ItemsArcTest::pointsAndSweep()
{
    QFETCH(double, offset);
    QFETCH(QPointF, middle);
    QFETCH(double, start);
    QFETCH(double, sweep);

    ArcGraphicsItem arc(0, 0, 100, 0, 90, offset, 7);
    QVERIFY(near(arc.arcStartPoint(), QPointF(100, 0)));
    QVERIFY(near(arc.arcEndPoint(), QPointF(0, 100)));
    QVERIFY(near(arc.arcMiddlePoint(), middle));
    // 0 and 360 are the same direction, so either form of the start angle passes.
    QVERIFY(qAbs(arc.arcStartAngle() - start) < 1e-6 || qAbs(arc.arcStartAngle() - start - 360) < 1e-6);
    QVERIFY(qAbs(arc.arcSweepAngle() - sweep) < 1e-6);
    QVERIFY(!arc.isChord());
    QCOMPARE(arc.arcId, 7);
}

void ItemsArcTest::rectangles()
{
    ArcGraphicsItem arc(50, 60, 20, 0, 90, 0, 1);
    const QRectF square = arc.arcRectangle();
    // Centre (50, 60) with radius 20 gives 30 to 70 by 40 to 80, and the bounds add 10 on each
    // side.
    QVERIFY(near(square.topLeft(), QPointF(30, 40)) && near(square.bottomRight(), QPointF(70, 80)));
    const QRectF bounds = arc.boundingRect();
    QVERIFY(near(bounds.topLeft(), QPointF(20, 30)) && near(bounds.bottomRight(), QPointF(80, 90)));
    // Unlike arcRectangle(), rect() has the centre as its top left corner and the diameter as its
    // size.
    QCOMPARE(arc.rect(), QRectF(50, 60, 40, 40));
}

void ItemsArcTest::distanceToThePaintedPath()
{
    QGraphicsScene scene;
    auto *arc = new ArcGraphicsItem(0, 0, 100, 0, 90, 0, 1);
    scene.addItem(arc);
    // Until the first paint there is no stored path, and the distance is the largest int.
    QCOMPARE(arc->distanceTo(100, 0), 2147483647.0);
    paintOnce(*arc);
    QVERIFY(arc->distanceTo(100, 0) < 0.01);
    QVERIFY(qAbs(arc->distanceTo(110, 0) - 10) < 0.01);
    // A point near the arc's middle is no nearer than the nearest stored path point.
    QVERIFY(arc->distanceTo(70.71, 70.71) >= 0);
    // Both end points are about 76.5 from here, so a result below 40 needs stored points between
    // them.
    QVERIFY(arc->distanceTo(70.71, 70.71) < 40);
}

void ItemsArcTest::penChangesThePaintOnly()
{
    ArcGraphicsItem arc(150, 150, 100, 0, 90, 0, 1);
    const QRectF bounds = arc.boundingRect();
    const QPainterPath shape = arc.shape();
    arc.setArcPen(QPen(Qt::red, 9));
    QCOMPARE(arc.boundingRect(), bounds);
    QCOMPARE(arc.shape(), shape);

    QImage image(300, 300, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. White also has full red, so it is the green check below
    // that tells the arc from the background.
    image.fill(Qt::white);
    QPainter painter(&image);
    arc.paint(&painter, nullptr);
    painter.end();
    // The quarter at the lower right of the centre, 100 away.
    const QColor onArc = image.pixelColor(150 + 71, 150 + 71);
    QVERIFY(onArc.red() > 200 && onArc.green() < 80);
}

void ItemsArcTest::chordWhenNoCircle_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("offset");

    // A circle needs three distinct points. Equal angles make the start and end coincide, a zero
    // radius puts all three on the centre, and in the last row the middle lies at (0 + 180) / 2 +
    // 90 = 180, on the end point.
    QTest::newRow("equal angles") << 100.0 << 30.0 << 30.0 << 0.0;
    QTest::newRow("equal angles, offset 180") << 100.0 << 30.0 << 30.0 << 180.0;
    QTest::newRow("zero radius") << 0.0 << 0.0 << 90.0 << 0.0;
    QTest::newRow("middle point on the end point") << 100.0 << 0.0 << 180.0 << 90.0;
}

void ItemsArcTest::chordWhenNoCircle()
{
    QFETCH(double, radius);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, offset);

    QGraphicsScene scene;
    auto *arc = new ArcGraphicsItem(10, 20, radius, start, end, offset, 1);
    scene.addItem(arc);
    paintOnce(*arc);

    QVERIFY(finite(arc->boundingRect()));
    QVERIFY(finite(arc->arcRectangle()));
    QVERIFY(finite(arc->shape().boundingRect()));
    QVERIFY(finite(scene.itemsBoundingRect()));
    QVERIFY(arc->isChord());
    // In the last row the chord runs from (110, 20) to (-90, 20), a negative width until
    // normalized. The margin of 10 keeps the bounds from being empty even when both ends coincide.
    const QRectF chord = QRectF(arc->arcStartPoint(), arc->arcEndPoint()).normalized();
    QCOMPARE(arc->boundingRect(), chord.adjusted(-10, -10, 10, 10));
    QVERIFY(arc->distanceTo(arc->arcStartPoint().x(), arc->arcStartPoint().y()) < 0.01);
    QVERIFY(arc->distanceTo(arc->arcEndPoint().x(), arc->arcEndPoint().y()) < 0.01);
}

QTEST_MAIN(ItemsArcTest)
#include "tst_itemsarc.moc"
