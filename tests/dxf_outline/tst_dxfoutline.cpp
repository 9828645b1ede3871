/*
 * Checks how an outline is built point by point, ended, reshaped by its handles and measured. An
 * outline starts with a first point and grows by further points while a rubber band line previews
 * the next side. It ends either closed, with the first point repeated at the end, or open, and
 * both endings remove the rubber band. The calibrated kind adds a length label, which also counts
 * the previewed side. A table of paths and pens compares the item's bounds with Qt's own stroke
 * bounds.
 */
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/QDXFCalibratedPolygon.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "Compare/Dxf/QDXFPolygonItem.h"
#include "Compare/Dxf/UndoRecord.h" // QPainterPath as a test column

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPen>
#include <QtTest>

#include <cmath>

namespace {

const QPointF a(0, 0);
const QPointF b(10, 0);
const QPointF c(10, 10);

// Keeps the position of each path element and drops its kind, so a move and a line to the same
// point look alike in the comparisons.
QVector<QPointF> points(const QPainterPath &path)
{
    QVector<QPointF> result;
    for (int i = 0; i < path.elementCount(); ++i)
        result.append(path.elementAt(i));
    return result;
}

} // namespace

class DxfOutlineTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { DxfCalibration::reset(); }

    void closedOutline();
    void openOutline();
    void emptyOutlineCloses();
    void endHandles_data();
    void endHandles();
    void handleOutOfRange();
    void lengthLabelCountsRubberBand();
    void toggleLengthText();
    void boundsHoldTheStroke_data();
    void boundsHoldTheStroke();
};

// A blue brush is passed in, yet the new outline has none. The preview runs from the last added
// point, here b. After closing there is no segment left, and a further preview call must do
// nothing. Starting again clears the closed state.
void DxfOutlineTest::closedOutline()
{
    QGraphicsScene scene;
    auto *outline = new QDXFPolygonItem(QPen(Qt::red, 2), QBrush(Qt::blue));
    scene.addItem(outline);
    QCOMPARE(outline->brush().style(), Qt::NoBrush);
    QVERIFY(outline->rubberBandSegment());
    QCOMPARE(outline->rubberBandSegment()->pen(), outline->pen());

    outline->startOutline(a);
    outline->addOutlinePoint(b);
    outline->previewSegment(QPointF(3, 7));
    QCOMPARE(outline->rubberBandSegment()->line(), QLineF(b, QPointF(3, 7)));
    outline->addOutlinePoint(c);
    outline->closeOutline();
    QCOMPARE(points(outline->outlinePath()), (QVector<QPointF>{a, b, c, a}));
    QCOMPARE(points(outline->path()), (QVector<QPointF>{a, b, c, a}));
    QVERIFY(outline->isClosed());
    QVERIFY(!outline->rubberBandSegment());
    // Nothing left to preview.
    outline->previewSegment(QPointF(50, 50));

    outline->startOutline(c);
    QVERIFY(!outline->isClosed());
}

// Finishing removes the rubber band but does not repeat the first point, so the path keeps two
// elements and can still grow to three.
void DxfOutlineTest::openOutline()
{
    QDXFPolygonItem outline(QPen(Qt::red, 2), QBrush());
    outline.startOutline(a);
    outline.addOutlinePoint(b);
    outline.finishOutline();
    QVERIFY(!outline.isClosed());
    QVERIFY(!outline.rubberBandSegment());
    QCOMPARE(points(outline.outlinePath()), (QVector<QPointF>{a, b}));
    // Points still extend a finished outline.
    outline.addOutlinePoint(c);
    QCOMPARE(outline.outlinePath().elementCount(), 3);
}

// Without points there is nothing to close: the rubber band goes as usual, but the outline must
// not report itself closed.
void DxfOutlineTest::emptyOutlineCloses()
{
    QDXFPolygonItem outline(QPen(Qt::red, 2), QBrush());
    outline.closeOutline();
    QVERIFY(!outline.rubberBandSegment());
    QVERIFY(!outline.isClosed());
    QVERIFY(outline.outlinePath().isEmpty());
}

// Closing a, b, c stores four elements, and elements 0 and 3 are the same corner. Moving either
// one must move both, or the outline would come apart. In an open outline the ends are
// independent.
void DxfOutlineTest::endHandles_data()
{
    QTest::addColumn<bool>("close");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QVector<QPointF>>("expected");
    const QPointF p(-5, -5);
    QTest::newRow("closed, first") << true << 0 << QVector<QPointF>{p, b, c, p};
    QTest::newRow("closed, last") << true << 3 << QVector<QPointF>{p, b, c, p};
    QTest::newRow("closed, middle") << true << 1 << QVector<QPointF>{a, p, c, a};
    QTest::newRow("open, first") << false << 0 << QVector<QPointF>{p, b, c};
    QTest::newRow("open, last") << false << 2 << QVector<QPointF>{a, b, p};
}

void DxfOutlineTest::endHandles()
{
    QFETCH(bool, close);
    QFETCH(int, handle);
    QFETCH(QVector<QPointF>, expected);
    QGraphicsScene scene;
    auto *outline = new QDXFPolygonItem(QPen(Qt::red, 2), QBrush());
    scene.addItem(outline);
    outline->startOutline(a);
    outline->addOutlinePoint(b);
    outline->addOutlinePoint(c);
    if (close)
        outline->closeOutline();
    else
        outline->finishOutline();
    outline->moveHandle(handle, QPointF(-5, -5));
    QCOMPARE(points(outline->outlinePath()), expected);
    QCOMPARE(points(outline->path()), expected);
}

// Two elements give the handles 0 and 1. Index 2, one past the end, and -1 must both be ignored
// without changing the path.
void DxfOutlineTest::handleOutOfRange()
{
    QGraphicsScene scene;
    auto *outline = new QDXFPolygonItem(QPen(Qt::red, 2), QBrush());
    scene.addItem(outline);
    outline->startOutline(a);
    outline->addOutlinePoint(b);
    outline->moveHandle(2, QPointF(50, 50));
    outline->moveHandle(-1, QPointF(50, 50));
    QCOMPARE(points(outline->outlinePath()), (QVector<QPointF>{a, b}));
}

// The calibration product is 1, so the label shows scene units. The side from a to b gives 10, and
// the preview to (10, 5) adds 5. Finishing drops the preview but leaves the text at 15.00mm until
// updateLengthLabel() runs; then just the real side counts, doubled by the scale: 20.00mm.
void DxfOutlineTest::lengthLabelCountsRubberBand()
{
    DxfCalibration::drawingScale = 2;
    DxfCalibration::calibrationFactor = 0.5;
    DxfCalibration::unitText = QStringLiteral("mm");
    QGraphicsScene scene;
    auto *outline = new QDXFCalibratedPolygon(QPen(Qt::red, 2), QBrush());
    scene.addItem(outline);
    outline->startCalibratedOutline(a, true, false, QPen(Qt::black), QFont(QStringLiteral("Arial"), 20));
    QVERIFY(outline->label);
    QCOMPARE(outline->label->text(), QStringLiteral("FL"));
    QCOMPARE(outline->label->parentItem(), outline);
    QVERIFY(outline->label->isMeasurementLabel);
    QVERIFY(outline->label->showBackground);
    QVERIFY(!outline->label->showText);

    outline->addOutlinePoint(b);
    QCOMPARE(outline->label->text(), QStringLiteral("10.00mm"));
    outline->previewSegment(QPointF(10, 5));
    QCOMPARE(outline->label->text(), QStringLiteral("15.00mm"));
    outline->finishOutline();
    QCOMPARE(outline->label->text(), QStringLiteral("15.00mm"));
    outline->setScale(2);
    outline->updateLengthLabel();
    QCOMPARE(outline->label->text(), QStringLiteral("20.00mm"));
}

// The return value is the state after the call: a label that starts visible gives false, then
// true. Without a label the call returns false and has nothing to switch.
void DxfOutlineTest::toggleLengthText()
{
    QDXFCalibratedPolygon outline(QPen(Qt::red, 2), QBrush());
    QVERIFY(!outline.toggleLengthText()); // no label yet
    outline.startCalibratedOutline(a, false, true, QPen(Qt::black), QFont());
    outline.addOutlinePoint(b);
    outline.finishOutline();
    QVERIFY(!outline.toggleLengthText());
    QVERIFY(!outline.label->showText);
    QVERIFY(outline.toggleLengthText());
    QVERIFY(outline.label->showText);
}

// Each of the four paths meets each of the six pens, 24 rows in all. The sharp turn nearly doubles
// back, which tests long mitres, and the curve has control points that it does not touch itself.
void DxfOutlineTest::boundsHoldTheStroke_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QPen>("pen");

    QPainterPath zigzag(QPointF(0, 0));
    for (int i = 1; i < 40; ++i)
        zigzag.lineTo(i * 3, (i % 2) * 25 - (i % 5));
    QPainterPath sharp(QPointF(0, 0));
    sharp.lineTo(100, 2);
    sharp.lineTo(0, 4);
    QPainterPath curve(QPointF(5, 5));
    curve.cubicTo(QPointF(40, -30), QPointF(80, 60), QPointF(120, 10));
    QPainterPath dot(QPointF(7, 7));
    dot.lineTo(7, 7);

    const QPen outline(QBrush(Qt::red), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QPen cosmetic = outline;
    cosmetic.setCosmetic(true);
    const QPen wide(QBrush(Qt::red), 12, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen mitred(QBrush(Qt::red), 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    const QPen round(QBrush(Qt::red), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen hairline(QBrush(Qt::red), 0);

    const QList<QPair<QString, QPainterPath>> paths{
        {QStringLiteral("zigzag"), zigzag}, {QStringLiteral("sharp turn"), sharp},
        {QStringLiteral("curve"), curve}, {QStringLiteral("one point"), dot}};
    const QList<QPair<QString, QPen>> pens{
        {QStringLiteral("outline pen"), outline}, {QStringLiteral("cosmetic"), cosmetic},
        {QStringLiteral("wide"), wide}, {QStringLiteral("miter"), mitred},
        {QStringLiteral("round"), round}, {QStringLiteral("hairline"), hairline}};
    for (const auto &path : paths)
        for (const auto &pen : pens)
            QTest::newRow(qPrintable(path.first + QStringLiteral(", ") + pen.first)) << path.second << pen.second;
}

void DxfOutlineTest::boundsHoldTheStroke()
{
    QFETCH(QPainterPath, path);
    QFETCH(QPen, pen);
    QDXFPolygonItem outline(pen, QBrush());
    // The path is set as a whole instead of point by point. Finishing then removes the rubber
    // band, so the bounds are checked on an ended outline.
    outline.setOutlinePath(path);
    outline.finishOutline();
    // Qt's bounds of the same path and pen: those of the stroked shape.
    QGraphicsPathItem stroked(path);
    stroked.setPen(pen);
    const QRectF ours = outline.boundingRect();
    const QRectF qt = stroked.boundingRect();
    // (Qt strokes a lone point to nothing.)
    QVERIFY2(qt.isEmpty() || ours.contains(qt),
             qPrintable(QStringLiteral("%1 %2 %3 %4 against %5 %6 %7 %8")
                            .arg(ours.x()).arg(ours.y()).arg(ours.width()).arg(ours.height())
                            .arg(qt.x()).arg(qt.y()).arg(qt.width()).arg(qt.height())));
    // And no wider than the pen can reach.
    const double reach = pen.widthF() * qMax(std::sqrt(0.5), pen.joinStyle() == Qt::MiterJoin ? std::hypot(0.5, pen.miterLimit()) : 0.0);
    // The corner of a square cap lies sqrt(0.5) pen widths from the path's end, and a mitre can go
    // further, up to its limit. For the curve with the pen of 12 the reach is about 8.49, so a
    // control point width of 115 allows about 131.97. The 1e-9 absorbs rounding.
    const QRectF bounds = path.controlPointRect();
    QVERIFY(ours.width() <= bounds.width() + 2 * reach + 1e-9);
    QVERIFY(ours.height() <= bounds.height() + 2 * reach + 1e-9);
}

QTEST_MAIN(DxfOutlineTest)
#include "tst_dxfoutline.moc"
