#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/QDXFCalibratedPolygon.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"

#include <QGraphicsScene>
#include <QPen>
#include <QtTest>

namespace {

const QPointF a(0, 0);
const QPointF b(10, 0);
const QPointF c(10, 10);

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
};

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

void DxfOutlineTest::emptyOutlineCloses()
{
    QDXFPolygonItem outline(QPen(Qt::red, 2), QBrush());
    outline.closeOutline();
    QVERIFY(!outline.rubberBandSegment());
    QVERIFY(!outline.isClosed());
    QVERIFY(outline.outlinePath().isEmpty());
}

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

QTEST_MAIN(DxfOutlineTest)
#include "tst_dxfoutline.moc"
