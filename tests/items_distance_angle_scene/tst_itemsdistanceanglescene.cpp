// Distances and angles drawn with the mouse on a picture shown in a view at full size.
#define QTEST_QPA_MOUSE_HANDLING // mouse moves reach an offscreen window

#include "../measurement_scene/SceneViewFixture.h"

#include "App/StartUp.h"
#include "Measurements/Items/VeridanAngleItem.h"
#include "Measurements/Items/VeridanSimpleLineItem.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsTextItem>
#include <QtTest>

namespace {

// The 1920 × 1080 picture at 0.05 mm per pixel, shown at scale 1.
struct DistanceAngleFixture : SceneViewFixture
{
    // At scale 1 one picture pixel covers one view pixel, so the distances below read the same in
    // both.
    DistanceAngleFixture() : SceneViewFixture(1920, 1080, QStringLiteral("mm"), 0.05, 1.0) {}

    void clicks(const QList<QPointF> &points)
    {
        for (const QPointF &p : points)
            click(p);
    }
};

const QString degree = QStringLiteral("\u00B0");

} // namespace

// One long scenario in a single slot, because its steps build on each other: the numbering, the
// deletion and the snapping need the items drawn before them.
class ItemsDistanceAngleSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void distancesAndAnglesAsAUserDrawsThem();
};

void ItemsDistanceAngleSceneTest::initTestCase()
{
    installFontSubstitutions();
    TestSupport::setNumberOfDecimals(-1);
}

void ItemsDistanceAngleSceneTest::distancesAndAnglesAsAUserDrawsThem()
{
    DistanceAngleFixture f;

    f.useTool(VeridanMeasurementsSegment::SIMPLE_LINE_ACTION);
    // 200 pixels at 0.05 mm give the 10 mm in the row.
    f.drag(QPointF(100, 100), QPointF(300, 100));
    QCOMPARE(f.row(QStringLiteral("D1")), (QStringList{"D1", "Length", "10", "mm"}));
    const QList<VeridanSimpleLineItem *> lines = f.itemsOf<VeridanSimpleLineItem>();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first()->labelItem()->toPlainText(), QStringLiteral("D1=10mm"));
    QVERIFY(f.allGeometryFinite());

    f.useTool(VeridanMeasurementsSegment::ANGLE2L_ACTION);
    // The first click is the vertex, with one arm to the right and one straight up, which makes
    // 90. Measured at the second click the angle would be 45.
    f.clicks({QPointF(500, 500), QPointF(700, 500), QPointF(500, 300)});
    const QString first = QStringLiteral("\u03B11");
    QCOMPARE(f.row(first), (QStringList{first, "Angle", "90", degree}));
    QVERIFY(f.allGeometryFinite());

    // The three-point angle continues the same numbering.
    f.useTool(VeridanMeasurementsSegment::ANGLE3P_ACTION);
    // Here the second click is the vertex, (900, 400), with arms to the left and straight up.
    f.clicks({QPointF(800, 400), QPointF(900, 400), QPointF(900, 300)});
    const QString second = QStringLiteral("\u03B12");
    QCOMPARE(f.row(second), (QStringList{second, "Angle", "90", degree}));
    QList<VeridanAngleItem *> angles = f.itemsOf<VeridanAngleItem>();
    QCOMPARE(angles.size(), 2);
    // Items from both angle tools report the same tool id, so the id does not tell how an angle
    // was drawn.
    for (VeridanAngleItem *angle : angles)
        QCOMPARE(angle->toolId(), int(VeridanMeasurementsSegment::ANGLE_ACTION));
    QCOMPARE(angles.at(1)->vertexPoint(), QPointF(900, 400));
    QVERIFY(f.allGeometryFinite());

    // "Delete" from the first angle's item menu renames the second.
    f.useTool(VeridanMeasurementsSegment::IDLE_ACTION);
    {
        // The choice must be in place before the right click that opens the menu, and its scope
        // ends before the test goes on.
        MenuChoice choice(QStringLiteral("Delete"));
        // Halfway along the first angle's horizontal arm, away from the second angle.
        f.click(QPointF(600, 500), Qt::RightButton);
        QVERIFY(choice.shown);
    }
    // Fetched again because the old list still holds the pointer of the deleted angle.
    angles = f.itemsOf<VeridanAngleItem>();
    QCOMPARE(angles.size(), 1);
    VeridanAngleItem *remaining = angles.first();
    // The renamed angle has a space before its number, so its new name differs from the deleted
    // angle's "α1".
    const QString renamed = QStringLiteral("\u03B1 1");
    QCOMPARE(remaining->getName(), renamed);
    QCOMPARE(remaining->labelItem()->toPlainText(), renamed + QStringLiteral("=90") + degree);
    QCOMPARE(f.row(renamed), (QStringList{renamed, "Angle", "90", degree}));
    QCOMPARE(f.rowOf(first), -1);
    QCOMPARE(f.row(QStringLiteral("D1")), (QStringList{"D1", "Length", "10", "mm"}));

    // Hovering with a drawing tool: the scene asks the angle whose label lies under the
    // pointer. 20 from its vertical arm offers nothing, 10 from it snaps onto the arm.
    f.settings.snapToPoints = true;
    f.useTool(VeridanMeasurementsSegment::SIMPLE_LINE_ACTION);
    const QRectF label = remaining->labelItem()->sceneBoundingRect();
    const QPointF twenty(920, label.center().y());
    const QPointF ten(910, label.center().y());
    // Both points must lie on the label. Otherwise a hidden marker could simply mean that the
    // scene never asked the angle.
    QVERIFY(label.contains(twenty) && label.contains(ten));
    QGraphicsEllipseItem *marker = VeridanMeasurementsSegment::snapMarkerCircle();
    f.hover(twenty);
    QVERIFY(!marker->isVisible());
    f.hover(ten);
    QVERIFY(marker->isVisible());
    const QPointF snapPoint = marker->rect().center();
    QVERIFY(QLineF(snapPoint, ten).length() < 16);
    // Either arm may be the nearer one, depending on the label's height, so a point on x = 900 or
    // on y = 400 is accepted.
    QVERIFY(std::abs(snapPoint.x() - 900) < 1e-9 || std::abs(snapPoint.y() - 400) < 1e-9);
    // Moving back out of reach must hide the marker again.
    f.hover(twenty);
    QVERIFY(!marker->isVisible());
    QVERIFY(f.allGeometryFinite());

    QVERIFY(f.render(QStringLiteral("distance_angle.png")));
}

// Creates the application object that the view and its mouse events need, then runs the slots.
QTEST_MAIN(ItemsDistanceAngleSceneTest)
#include "tst_itemsdistanceanglescene.moc"
