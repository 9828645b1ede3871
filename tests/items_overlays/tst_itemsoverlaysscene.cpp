// The gauge, rectangle, ruler and row marker made through the measurement scene's overlay
// commands and dragged with the selection tool as a user does, with the pointer on a view.
#define QTEST_QPA_MOUSE_HANDLING // mouse moves reach an offscreen window
#include "../measurement_scene/SceneViewFixture.h"
#include "OverlayFixture.h"

#include "App/StartUp.h"
#include "Measurements/Items/ItemSceneServices.h"
#include "Measurements/Items/VeridanAdjustableLine.h"
#include "Measurements/Items/VeridanGaugeItem.h"
#include "Measurements/Items/VeridanRectangleOverlay.h"
#include "Measurements/Items/VeridanRulerOverlay.h"

#include <QtTest>

namespace {

// Puts the overlays on a 1920 by 1080 picture and works them with real mouse events on the view.
// Points are given in scene coordinates and at() turns them into view positions.
struct OverlayScene : SceneViewFixture
{
    OverlayScene(const QString &unit, double factor) : SceneViewFixture(1920, 1080, unit, factor, 1.0)
    {
        settings.overlayColor = QColor(40, 220, 90);
        // With the idle tool a press takes hold of an overlay instead of starting a new
        // measurement.
        useTool(VeridanMeasurementsSegment::IDLE_ACTION);
    }

    // A press, one move with the button held, and the release.
    void dragBy(QPointF from, QPointF by)
    {
        // The pointer is brought to the starting point first, so that the drag covers just the
        // distance in by.
        hover(from);
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, at(from));
        QTest::mouseMove(viewport(), at(from + by));
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, at(from + by));
    }

    // The scene hands its overlays out as SceneItemInterface pointers. The result is null if the
    // overlay is missing or of another kind, so check it before use.
    template <typename Overlay> Overlay *overlay(SceneItemInterface *item) const
    {
        return dynamic_cast<Overlay *>(item);
    }
};

// A missing key reads as 0, so the cases compare with values other than 0 and use contains() to
// show that a key is gone.
double stored(const QString &key)
{
    return mainStore()->value(key).toDouble();
}

} // namespace

class ItemsOverlaysSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Overlay positions outlive their scene in the store, so a drag in one case could otherwise
    // shift the overlay in the next.
    void init() { clearMainStore(); }

    void gaugeDragged();
    void rectangleDragged();
    void rulerDraggedAndRedrawn();
    void rowMarkerDraggedByItsLine();
    void rendersTheOverlays();
};

void ItemsOverlaysSceneTest::initTestCase()
{
    installFontSubstitutions();
    ItemSceneServices::installIfMissing();
}

void ItemsOverlaysSceneTest::gaugeDragged()
{
    OverlayScene f(QStringLiteral("mm"), 0.001);
    f.scene->createGiant(100, 100, 350, 350);
    auto *gauge = f.overlay<VeridanGaugeItem>(f.scene->gauge);
    QVERIFY(gauge);
    QCOMPARE(plainText(gauge->labelItem()), QStringLiteral("Gauge 250µm"));

    f.dragBy(QPointF(225, 225), QPointF(10, -5));
    // The second drag starts where the first one left the gauge's centre. The two add up: 100 + 10
    // + 10 = 120 across and 100 - 5 - 5 = 90 down.
    f.dragBy(QPointF(235, 220), QPointF(10, -5));
    QCOMPARE(stored(QStringLiteral("GiantStartX")), 120.0);
    QCOMPARE(stored(QStringLiteral("GiantStartY")), 90.0);
    QCOMPARE(gauge->circleItem()->mapRectToScene(gauge->circleItem()->rect()), QRectF(120, 90, 250, 250));
    // The drags must not have drawn a measurement as well.
    QVERIFY(f.scene->segments().isEmpty());
}

void ItemsOverlaysSceneTest::rectangleDragged()
{
    // The drags add to the stored corner, so it is set to the corner that createRectangle() is
    // given: 100 + 10 - 4 = 106 and 50 + 5 + 0 = 55.
    mainStore()->setValue(QStringLiteral("Rectangle/RectStartX"), 100.0);
    mainStore()->setValue(QStringLiteral("Rectangle/RectStartY"), 50.0);
    OverlayScene f(QStringLiteral("mm"), 0.02);
    f.scene->createRectangle(100, 50, 600, 350);
    auto *frame = f.overlay<VeridanRectangleOverlay>(f.scene->rectangle);
    QVERIFY(frame);
    // 500 × 0.02 = 10.00 and 300 × 0.02 = 6.00.
    QCOMPARE(plainText(frame->labelItem()), QStringLiteral("Rectangle 10.00X6.00 mm"));

    f.dragBy(QPointF(300, 200), QPointF(10, 5));
    f.dragBy(QPointF(310, 205), QPointF(-4, 0));
    QCOMPARE(stored(QStringLiteral("Rectangle/RectStartX")), 106.0);
    QCOMPARE(stored(QStringLiteral("Rectangle/RectStartY")), 55.0);
}

void ItemsOverlaysSceneTest::rulerDraggedAndRedrawn()
{
    OverlayScene f(QStringLiteral("pixels"), 1.0);
    f.scene->drawRuler();
    QVERIFY(f.overlay<VeridanRulerOverlay>(f.scene->ruler));

    // On the horizontal scale, between two ticks.
    f.dragBy(QPointF(975, 540), QPointF(15, -5));
    f.dragBy(QPointF(990, 535), QPointF(15, -5));
    // What is stored is the shift from the ruler's normal place, not a point of the picture: 15 +
    // 15 and -5 - 5.
    QCOMPARE(stored(QStringLiteral("Ruler/posX")), 30.0);
    QCOMPARE(stored(QStringLiteral("Ruler/posY")), -10.0);

    f.scene->deleteRuler();
    // The setting takes effect when the ruler is drawn, so it is changed between deleting and
    // drawing. If true, the stored shift is used again; if false, the ruler returns to (0, 0) and
    // the stored shift is removed.
    mainStore()->setValue(QStringLiteral("Ruler/position_ruler"), true);
    f.scene->drawRuler();
    QCOMPARE(f.overlay<VeridanRulerOverlay>(f.scene->ruler)->pos(), QPointF(30, -10));

    f.scene->deleteRuler();
    mainStore()->setValue(QStringLiteral("Ruler/position_ruler"), false);
    f.scene->drawRuler();
    QCOMPARE(f.overlay<VeridanRulerOverlay>(f.scene->ruler)->pos(), QPointF(0, 0));
    QVERIFY(!mainStore()->contains(QStringLiteral("Ruler/posX")));
    QVERIFY(!mainStore()->contains(QStringLiteral("Ruler/posY")));
}

void ItemsOverlaysSceneTest::rowMarkerDraggedByItsLine()
{
    OverlayScene f(QStringLiteral("pixels"), 1.0);
    // Without a marker the answer is half the picture's height, 1080 / 2, which is also where a
    // new marker lies.
    QCOMPARE(f.scene->getVerticalLinePosition(), 540.0);
    f.scene->addVerticalLine();
    QCOMPARE(f.scene->getVerticalLinePosition(), 540.0);

    // The press is one pixel below the line. The pointer goes down 696 - 541 = 155, so the line
    // goes to 540 + 155 = 695, and the sideways way is ignored.
    f.hover(QPointF(300, 541));
    QTest::mousePress(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.at(QPointF(300, 541)));
    QTest::mouseMove(f.viewport(), f.at(QPointF(900, 696)));
    // Read while the button is held, as the calibration does once the user lets go.
    QCOMPARE(f.scene->getVerticalLinePosition(), 695.0);
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, Qt::NoModifier, f.at(QPointF(900, 696)));
    QCOMPARE(f.scene->getVerticalLinePosition(), 695.0);

    // The pointer goes to 5000, far below the picture, and the marker stops at the last row, 1079.
    f.dragBy(QPointF(900, 695), QPointF(0, 4305));
    QCOMPARE(f.scene->getVerticalLinePosition(), 1079.0);
    auto *marker = f.overlay<VeridanAdjustableLine>(f.scene->calibrationHandle);
    QVERIFY(marker);
    QCOMPARE(marker->pos().x(), 0.0);
}

// Draws the four overlays into an image file to be looked at. The case itself fails only if the
// file cannot be saved.
void ItemsOverlaysSceneTest::rendersTheOverlays()
{
    mainStore()->setValue(QStringLiteral("Ruler/position_ruler"), false);
    OverlayScene f(QStringLiteral("mm"), 0.005);
    QPixmap grey(1920, 1080);
    grey.fill(QColor(128, 128, 128));
    // The picture is made plain grey before the overlays are added, so the loop cannot touch a
    // pixmap of theirs.
    for (QGraphicsItem *item : f.scene->items()) {
        if (auto *picture = dynamic_cast<QGraphicsPixmapItem *>(item))
            picture->setPixmap(grey);
    }
    f.scene->drawRuler();
    f.scene->createGiant(1300, 150, 1450, 300);
    f.scene->createRectangle(200, 150, 700, 450);
    f.scene->addVerticalLine();

    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    f.scene->render(&painter, QRectF(image.rect()), f.scene->sceneRect());
    // The painter has to finish before the image is saved.
    painter.end();
    QVERIFY(image.save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("overlays_items.png"))));
}

QTEST_MAIN(ItemsOverlaysSceneTest)
#include "tst_itemsoverlaysscene.moc"
