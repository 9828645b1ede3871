/*
 * Checks how DXF files become graphics items on a 1000 by 1000 picture, and how the drawing is
 * measured and centred there. In the tests that load a file, init() supplies a fresh handler,
 * read() imports a fixture into it, and the test then compares both the returned result and the
 * items collected in the handler's drawnItems. Two tests skip the import and call ReadDXFValues
 * directly for its ellipse and bounds arithmetic. The expected numbers show that placing a drawing
 * only shifts it: the scale is reported in the result and is not multiplied into the item
 * coordinates.
 */
#include "Compare/Dxf/DXFSceneHandler.h"
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/DxfImport.h"
#include "Compare/Dxf/QCircleItem.h"
#include "Compare/Dxf/QDXFGraphicsEllipseItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"
#include "Compare/Dxf/QDXFPolygonItem.h"
#include "Compare/Dxf/QGraphicsPointItem.h"
#include "Compare/Dxf/QLineItem.h"
#include "Compare/Dxf/ReadDXFValues.h"

#include <QDir>
#include <QGraphicsScene>
#include <QtTest>

#include <memory>

namespace {

QString fixture(const QString &name)
{
    // The adjacent literals are joined at compile time, so the macro has to expand to a string
    // literal.
    return QStringLiteral(VERIDAN_DXF_DATA "/") + name;
}

// Keeps the order of drawnItems, which sequencesAreFinished() relies on when it indexes the
// outlines. The cast also accepts classes derived from Item.
template<typename Item>
QList<Item *> itemsOf(const DXFSceneHandler &handler)
{
    QList<Item *> found;
    for (QGraphicsItem *item : handler.drawnItems) {
        if (auto *typed = dynamic_cast<Item *>(item))
            found.append(typed);
    }
    return found;
}

} // namespace

class DxfImportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void shortLinesDoNotCountForTheFit();
    void nothingMeasuredFitsThePicture();
    void colourZeroIsSkippedAndLayerColourIsWhite();
    void fitCentresTheDrawing();
    void boundsOfDrawingsFarFromTheOrigin();
    void turnedText();
    void polylineClosedFlagIsABit();
    void sequencesAreFinished();
    void ellipseAxes_data();
    void ellipseAxes();
    void turnedEllipse();
    void frameCoversThePicture();
    void hostileFilesDrawNothing_data();
    void hostileFilesDrawNothing();

private:
    // Declared before the handler so that it is destroyed after it: the handler is built on this
    // scene's address.
    QGraphicsScene picture{0, 0, 1000, 1000};
    std::unique_ptr<DXFSceneHandler> handler;

    DxfImportResult read(const QString &name)
    {
        return importDxf(fixture(name), handler.get(), picture.sceneRect());
    }
};

void DxfImportTest::init()
{
    // The calibration is reset by a call that does not go through the handler, so a new handler
    // alone does not stand in for it.
    DxfCalibration::reset();
    handler = std::make_unique<DXFSceneHandler>(&picture);
}

void DxfImportTest::shortLinesDoNotCountForTheFit()
{
    const DxfImportResult result = read(QStringLiteral("line_and_circle.dxf"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    // Only the circle is measured: 5 to 15 both ways, hence a scale of 1000 / 10 = 100. The line
    // starts at (0, 0) and would have pulled the corner of the rectangle there.
    QCOMPARE(result.drawingRect, QRectF(5, 5, 10, 10));
    QCOMPARE(result.scale, 100.0);
    QCOMPARE(itemsOf<QLineItem>(*handler).size(), 1);
    QCOMPARE(itemsOf<QCircleItem>(*handler).size(), 1);
    // Centred: the circle's centre (10, 10) lands on the picture's centre.
    const QLineF line = itemsOf<QLineItem>(*handler).first()->line();
    // The offset is 500 - 10 = 490, so the file's (0, 0) lands here. The line keeps its length of
    // 0.5 in spite of the scale of 100.
    QCOMPARE(line.p1(), QPointF(490, 490));
    QCOMPARE(line.p2(), QPointF(490.5, 490));
}

void DxfImportTest::nothingMeasuredFitsThePicture()
{
    const DxfImportResult result = read(QStringLiteral("texts_and_points.dxf"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    // The picture's own rectangle stands in for the drawing's, so the scale is 1 and items keep
    // the coordinates of the file.
    QCOMPARE(result.scale, 1.0);
    QCOMPARE(result.drawingRect, picture.sceneRect());
    QCOMPARE(handler->offsetX, 0.0);
    QCOMPARE(handler->offsetY, 0.0);
    // TEXT is not drawn; MTEXT and the point are, where the file puts them.
    QCOMPARE(handler->drawnItems.size(), 2);
    QCOMPARE(itemsOf<QGraphicsPointItem>(*handler).first()->point(), QPointF(5, 6));
    QDXFGraphicsTextItem *text = itemsOf<QDXFGraphicsTextItem>(*handler).first();
    QCOMPARE(text->text(), QStringLiteral("label"));
    QCOMPARE(text->font().pixelSize(), 12);
    QCOMPARE(text->font().family(), QStringLiteral("Standard"));
}

void DxfImportTest::colourZeroIsSkippedAndLayerColourIsWhite()
{
    const DxfImportResult result = read(QStringLiteral("colours.dxf"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    // The block's colour outside a block, and the colour of a layer the file has no
    // table entry for, both show as colour 7 (white); neither line is skipped.
    const QList<QLineItem *> lines = itemsOf<QLineItem>(*handler);
    QCOMPARE(lines.size(), 2);
    for (QLineItem *line : lines)
        QCOMPARE(line->pen().color(), QColor(Qt::white));
    QCOMPARE(result.drawingRect, QRectF(0, 0, 100, 10));
    // The tighter side decides: 1000 / 100 = 10 for the width, although the height alone would
    // allow 1000 / 10 = 100.
    QCOMPARE(result.scale, 10.0);
}

void DxfImportTest::fitCentresTheDrawing()
{
    const DxfImportResult result = read(QStringLiteral("rect_200x100.dxf"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.drawingRect, QRectF(-100, -50, 200, 100));
    QCOMPARE(result.scale, 5.0);
    // The drawing is centred on (0, 0), so the offset is the picture's centre. The outline then
    // starts at -100 + 500 = 400 and -50 + 500 = 450.
    QCOMPARE(handler->offsetX, 500.0);
    QCOMPARE(handler->offsetY, 500.0);
    const QPainterPath path = itemsOf<QDXFPolygonItem>(*handler).first()->outlinePath();
    QCOMPARE(path.boundingRect(), QRectF(400, 450, 200, 100));
}

void DxfImportTest::boundsOfDrawingsFarFromTheOrigin()
{
    const DxfImportResult result = read(QStringLiteral("far_left.dxf"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    // Every x is negative here. Bounds that started from 0 instead of the first point would be
    // 5000000 wide and give a scale of 0.0002.
    QCOMPARE(result.drawingRect, QRectF(-5000000, 10, 100, 50));
    QCOMPARE(result.scale, 10.0);
    const QLineF line = itemsOf<QLineItem>(*handler).first()->line();
    QCOMPARE(line.center(), QPointF(500, 500));
}

void DxfImportTest::turnedText()
{
    // dxflib reads the angle of the file (degrees) as 0.5 radians.
    QVERIFY(read(QStringLiteral("mtext_angle.dxf")).ok());
    const QList<QDXFGraphicsTextItem *> texts = itemsOf<QDXFGraphicsTextItem>(*handler);
    QCOMPARE(texts.size(), 1);
    // 0.5 radians is 28.65 degrees; whole degrees are expected, with the fraction dropped and not
    // rounded up to 29.
    QCOMPARE(texts.first()->angle, 28.0);
    QCOMPARE(texts.first()->font().pixelSize(), 10);
}

void DxfImportTest::polylineClosedFlagIsABit()
{
    QVERIFY(read(QStringLiteral("lwpolyline_flags.dxf")).ok());
    // 129 is 128 + 1, so comparing the flags with 1 instead of testing the bit would leave the
    // second outline open.
    const QList<QDXFPolygonItem *> outlines = itemsOf<QDXFPolygonItem>(*handler);
    QCOMPARE(outlines.size(), 2);
    // 1 is closed; 129 is closed plus the line-type flag.
    for (QDXFPolygonItem *outline : outlines) {
        QVERIFY(outline->isClosed());
        QVERIFY(!outline->rubberBandSegment());
        QCOMPARE(outline->outlinePath().elementCount(), 5);
    }
}

void DxfImportTest::sequencesAreFinished()
{
    QVERIFY(read(QStringLiteral("r12_polyline.dxf")).ok());
    const QList<QDXFPolygonItem *> outlines = itemsOf<QDXFPolygonItem>(*handler);
    QCOMPARE(outlines.size(), 2);
    QVERIFY(outlines.at(0)->isClosed());
    QVERIFY(!outlines.at(1)->isClosed());
    for (QDXFPolygonItem *outline : outlines)
        QVERIFY2(!outline->rubberBandSegment(), "an unfinished outline keeps its rubber band");
    QCOMPARE(outlines.at(1)->outlinePath().elementCount(), 3);
    QCOMPARE(itemsOf<QLineItem>(*handler).size(), 1);
}

void DxfImportTest::ellipseAxes_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("major axis down") << QStringLiteral("ellipse_down.dxf");
    QTest::newRow("major axis up") << QStringLiteral("ellipse_up.dxf");
}

void DxfImportTest::ellipseAxes()
{
    QFETCH(QString, file);
    QVERIFY(read(file).ok());
    const QList<QDXFGraphicsEllipseItem *> ellipses = itemsOf<QDXFGraphicsEllipseItem>(*handler);
    QCOMPARE(ellipses.size(), 1);
    // Bounds (7.5, 5, 5, 10) centred on the picture.
    QCOMPARE(handler->offsetX, 490.0);
    // The axes keep their fractions: 2.5 is not 2.
    QCOMPARE(ellipses.first()->rect(), QRectF(497.5, 495, 5, 10));
    // An upright major axis is expressed by a tall rectangle, 5 by 10, not by turning a wide one.
    // Both directions of the axis must give the same item.
    QCOMPARE(ellipses.first()->rotation(), 0.0);
}

void DxfImportTest::turnedEllipse()
{
    double rotation = 0;
    // The major axis (3, 4) is 5 long and the ratio makes the minor one 5 * 0.4 = 2, hence a
    // rectangle of 10 by 4. The angle, about 53.13 degrees, is compared in thousandths of a
    // degree.
    const QRectF rect = ReadDXFValues::ellipseRect(0, 0, 3, 4, 0.4, &rotation);
    QCOMPARE(rect, QRectF(-5, -2, 10, 4));
    QCOMPARE(qRound(rotation * 1000), qRound(std::atan2(4.0, 3.0) * 180000 / M_PI));
}

void DxfImportTest::frameCoversThePicture()
{
    DxfDrawing none;
    ReadDXFValues measure(none);
    // The arguments are two corners, not a corner and a size: below, -10 to 100 is 110 wide and
    // -20 to 50 is 70 high.
    measure.addFrame(0, 0, 1920, 1080);
    QCOMPARE(measure.drawingBounds(), QRectF(0, 0, 1920, 1080));
    ReadDXFValues shifted(none);
    shifted.addFrame(-10, -20, 100, 50);
    QCOMPARE(shifted.drawingBounds(), QRectF(-10, -20, 110, 70));
}

void DxfImportTest::hostileFilesDrawNothing_data()
{
    QTest::addColumn<QString>("file");
    const QStringList names = QDir(fixture(QStringLiteral("hostile")))
                                  .entryList({QStringLiteral("*.dxf")}, QDir::Files);
    // A wrong directory yields an empty list, and the test would then pass on the "missing" row
    // alone.
    QVERIFY(names.size() >= 10);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << QStringLiteral("hostile/") + name;
    QTest::newRow("missing") << QStringLiteral("hostile/none.dxf");
}

void DxfImportTest::hostileFilesDrawNothing()
{
    QFETCH(QString, file);
    const DxfImportResult result = read(file);
    QVERIFY(!result.ok());
    QVERIFY(!result.error.isEmpty());
    // A failed import must also leave no partly drawn items behind.
    QVERIFY(handler->drawnItems.isEmpty());
}

QTEST_MAIN(DxfImportTest)
#include "tst_dxfimport.moc"
