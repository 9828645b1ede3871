// Rendering a scene for a picture saved with its measurements: items drawn, graticule at
// its own size in the corner, uncovered parts black, degenerate scenes harmless.
#include "Gallery/MeasuredPictureRenderer.h"
#include "TestSupport.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The scene belongs to `parent`, here the test object, so the tests never delete it. The 128 grey
// background tells scene area without items apart from the black of uncovered pixels.
QGraphicsScene *grayScene(QObject *parent, const QSize &size)
{
    auto *scene = new QGraphicsScene(parent);
    scene->setSceneRect(QRectF(QPointF(0, 0), size));
    scene->setBackgroundBrush(QColor(128, 128, 128));
    return scene;
}

} // namespace

// Each test renders a scene through `renderToRgb888` and probes single pixels well away from edges
// and crossings, so smoothing at the borders doesn't matter.
class TestMeasuredRender : public QObject
{
    Q_OBJECT

private slots:
    void linesAreRendered();
    void graticuleSitsTopLeftAtItsOwnSize();
    void uncoveredPixelsAreBlack_data();
    void uncoveredPixelsAreBlack();
};

void TestMeasuredRender::linesAreRendered()
{
    QGraphicsScene *scene = grayScene(this, QSize(400, 300));
    // Scene and picture are both 400x300, so coordinates map one to one. A pen 5 wide at y = 50
    // spans 47.5 to 52.5, which puts pixel row 50 fully inside.
    scene->addLine(0, 50, 400, 50, QPen(Qt::red, 5));
    scene->addLine(200, 0, 200, 300, QPen(Qt::green, 5));
    const QImage picture = MeasuredPictureRenderer::renderToRgb888(*scene, QRectF(0, 0, 400, 300),
                                                                   QSize(400, 300));
    QCOMPARE(picture.format(), QImage::Format_RGB888);
    QCOMPARE(picture.pixelColor(100, 50), QColor(Qt::red));
    QCOMPARE(picture.pixelColor(200, 200), QColor(Qt::green));
    QCOMPARE(picture.pixelColor(100, 200), QColor(128, 128, 128));
    picture.save(TestSupport::outputFolder() + "/measured_render_lines.png");
}

void TestMeasuredRender::graticuleSitsTopLeftAtItsOwnSize()
{
    QTemporaryDir dir;
    QImage crosshair(200, 200, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before the bars are painted.
    crosshair.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&crosshair);
        // The bar covers columns 98 to 101, so the probes at x = 100 hit it. Stretched to 800 wide
        // it would start at 392 and miss them.
        painter.fillRect(98, 0, 4, 200, Qt::blue);
        painter.fillRect(0, 98, 200, 4, Qt::blue);
    }
    const QString path = dir.filePath("crosshair.png");
    QVERIFY(crosshair.save(path));
    QGraphicsScene *scene = grayScene(this, QSize(800, 600));
    const QImage picture = MeasuredPictureRenderer::renderToRgb888(*scene, QRectF(0, 0, 800, 600),
                                                                   QSize(800, 600), path);
    QCOMPARE(picture.pixelColor(100, 10), QColor(Qt::blue));
    QCOMPARE(picture.pixelColor(10, 100), QColor(Qt::blue));
    QCOMPARE(picture.pixelColor(100, 199), QColor(Qt::blue));
    QCOMPARE(picture.pixelColor(100, 210), QColor(128, 128, 128)); // not stretched
    QCOMPARE(picture.pixelColor(50, 50), QColor(128, 128, 128));   // transparent stays clear
}

void TestMeasuredRender::uncoveredPixelsAreBlack_data()
{
    QTest::addColumn<QRectF>("sceneRect");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<QPoint>("uncovered");
    QTest::newRow("zero-size scene") << QRectF(0, 0, 0, 0) << QRectF(0, 0, 320, 240) << QPoint(160, 120);
    QTest::newRow("zero-size target") << QRectF(0, 0, 320, 240) << QRectF() << QPoint(160, 120);
    // The target fills only the top left quarter, 160x120, so (300, 200) lies outside it.
    QTest::newRow("target smaller than the picture")
        << QRectF(0, 0, 320, 240) << QRectF(0, 0, 160, 120) << QPoint(300, 200);
}

void TestMeasuredRender::uncoveredPixelsAreBlack()
{
    QFETCH(QRectF, sceneRect);
    QFETCH(QRectF, target);
    QFETCH(QPoint, uncovered);
    QGraphicsScene scene;
    scene.setSceneRect(sceneRect);
    // With a white background, a black probe can't have come from the scene.
    scene.setBackgroundBrush(Qt::white);
    const QImage picture = MeasuredPictureRenderer::renderToRgb888(scene, target, QSize(320, 240));
    QCOMPARE(picture.size(), QSize(320, 240));
    QCOMPARE(picture.pixelColor(uncovered), QColor(Qt::black));
}

QTEST_MAIN(TestMeasuredRender)
#include "tst_measuredrender.moc"
