// Circles, drawings and annotations drawn with the mouse on a picture shown at full size.
#define QTEST_QPA_MOUSE_HANDLING // mouse moves reach an offscreen window

#include "../measurement_scene/SceneViewFixture.h"
#include "ModalDialogs.h"

#include "App/StartUp.h"
#include "Measurements/Items/Veridan3PointCircleItem.h"
#include "Measurements/Items/VeridanLineAnnotation.h"
#include "Measurements/Items/VeridanRadiusCircleItem.h"
#include "Measurements/Items/VeridanRadiusEllipseItem.h"
#include "Measurements/Items/VeridanRectangleItem.h"
#include "Measurements/Items/VeridanTriangleItem.h"

#include <QDialog>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The 1920 × 1080 picture at 0.01 mm per pixel, shown at scale 1.
struct DrawingFixture : SceneViewFixture
{
    DrawingFixture() : SceneViewFixture(1920, 1080, QStringLiteral("mm"), 0.01, 1.0) {}
};

// Types text into the next modal dialog's line edit and presses its OK button. A dialog
// that opens while the right button is still down (the item menu's) takes the click
// through the button itself: the held button would turn a mouse click into a chord.
void answerAnnotationDialog(const QString &text, bool *asked, bool mouse = true)
{
    TestSupport::onModal<QDialog>([text, asked, mouse](QDialog *dialog) {
        *asked = true;
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        edit->clear();
        QTest::keyClicks(edit, text);
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okButton"));
        if (mouse)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            ok->click();
    });
}

} // namespace

class ItemsCirclesDrawingsSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void circlesDrawingsAndAnnotationsAsAUserDrawsThem();
};

void ItemsCirclesDrawingsSceneTest::initTestCase()
{
    installFontSubstitutions();
    TestSupport::setNumberOfDecimals(-1);
}

void ItemsCirclesDrawingsSceneTest::circlesDrawingsAndAnnotationsAsAUserDrawsThem()
{
    DrawingFixture f;

    // Three clicks: a cross at each of the first two, gone with the third.
    f.useTool(VeridanMeasurementsSegment::CIRCLE3P_ACTION);
    const QList<QPointF> clicks{{500, 300}, {700, 500}, {500, 700}};
    for (int i = 0; i < 3; ++i) {
        f.click(clicks.at(i));
        const QList<Veridan3PointCircleItem *> circles = f.itemsOf<Veridan3PointCircleItem>();
        QCOMPARE(circles.size(), 1);
        QCOMPARE(circles.first()->visibleCrossMarkers(), i < 2 ? i + 1 : 0);
    }
    Veridan3PointCircleItem *threePoint = f.itemsOf<Veridan3PointCircleItem>().first();
    QCOMPARE(threePoint->labelText(), QStringLiteral("\u00D81=4mm,A=12.5664mm2"));
    QCOMPARE(f.row(QStringLiteral("\u00D81")), (QStringList{"\u00D81", "Diameter", "4", "mm"}));
    QCOMPARE(f.row(QStringLiteral("\u00D81A")), (QStringList{"\u00D81A", "Area", "12.566", "mm\u00B2"}));
    QVERIFY(f.allGeometryFinite());

    // The radius circle continues the circles' numbering.
    f.useTool(VeridanMeasurementsSegment::CIRCLEBR_ACTION);
    f.drag(QPointF(1000, 500), QPointF(1100, 500));
    VeridanRadiusCircleItem *byRadius = f.itemsOf<VeridanRadiusCircleItem>().first();
    QCOMPARE(byRadius->labelText(), QStringLiteral("\u00D82=2mm,A=3.14159mm2"));
    QCOMPARE(f.row(QStringLiteral("\u00D82")), (QStringList{"\u00D82", "Diameter", "2", "mm"}));
    QCOMPARE(f.row(QStringLiteral("\u00D82A")), (QStringList{"\u00D82A", "Area", "3.142", "mm\u00B2"}));
    const QStringList measured = f.tableRows();

    // Drawings leave the table as it is.
    f.useTool(27);
    f.drag(QPointF(1200, 700), QPointF(1400, 800));
    f.useTool(26);
    f.drag(QPointF(1500, 700), QPointF(1700, 800));
    f.useTool(26);
    f.keyPress(Qt::Key_Control);
    f.drag(QPointF(1500, 850), QPointF(1600, 880));
    f.keyRelease(Qt::Key_Control);
    QVERIFY(!VeridanMeasurementsSegment::axisLockHeld);
    const QList<VeridanRectangleItem *> rectangles = f.itemsOf<VeridanRectangleItem>();
    QCOMPARE(rectangles.size(), 1);
    QCOMPARE(rectangles.first()->sceneOutline(), QRectF(1200, 700, 200, 100));
    const QList<VeridanRadiusEllipseItem *> ellipses = f.itemsOf<VeridanRadiusEllipseItem>();
    QCOMPARE(ellipses.size(), 2);
    QCOMPARE(ellipses.at(0)->sceneOutline(), QRectF(1500, 700, 200, 100));
    QCOMPARE(ellipses.at(1)->sceneOutline(), QRectF(1500, 850, 100, 100));
    f.useTool(VeridanTriangleItem::toolIdNumber);
    f.drag(QPointF(1200, 850), QPointF(1400, 1000));
    const QList<VeridanTriangleItem *> triangles = f.itemsOf<VeridanTriangleItem>();
    QCOMPARE(triangles.size(), 1);
    QCOMPARE(triangles.first()->sceneCorners(),
             QPolygonF({QPointF(1300, 850), QPointF(1200, 1000), QPointF(1400, 1000)}));
    f.scene->updateTable();
    QCOMPARE(f.tableRows(), measured);
    QVERIFY(f.allGeometryFinite());

    // The annotation asks for its text; the text shows as typed, markup characters too.
    bool asked = false;
    answerAnnotationDialog(QStringLiteral("a<b & c"), &asked);
    f.useTool(19);
    f.drag(QPointF(200, 900), QPointF(400, 850));
    QVERIFY(asked);
    QList<VeridanLineAnnotation *> annotations = f.itemsOf<VeridanLineAnnotation>();
    QCOMPARE(annotations.size(), 1);
    VeridanLineAnnotation *annotated = annotations.first();
    QCOMPARE(annotated->labelItem()->toPlainText(), QStringLiteral("a<b & c"));
    QVERIFY(annotated->areHeadStrokesVisible());
    QCOMPARE(annotated->arrowLine(), QLineF(200, 900, 400, 850));

    // The arrow tool asks nothing.
    asked = false;
    f.useTool(28);
    f.drag(QPointF(200, 900), QPointF(400, 850));
    annotations = f.itemsOf<VeridanLineAnnotation>();
    QCOMPARE(annotations.size(), 2);
    QVERIFY(!annotations.at(1)->labelItem()->isVisible());
    QVERIFY(annotations.at(1)->areHeadStrokesVisible());
    QCOMPARE(f.tableRows(), measured);

    // "Rename" from the annotation's item menu, answered with an empty text and OK.
    f.useTool(VeridanMeasurementsSegment::IDLE_ACTION);
    asked = false;
    answerAnnotationDialog(QString(), &asked, false);
    {
        MenuChoice choice(QStringLiteral("Rename"));
        f.click(annotated->labelItem()->sceneBoundingRect().center(), Qt::RightButton);
        QVERIFY(choice.shown);
        QCOMPARE(choice.entries, (QStringList{"Delete", "Rename"}));
    }
    QVERIFY(asked);
    QCOMPARE(annotated->labelItem()->toPlainText(), QString());
    QVERIFY(annotated->labelItem()->isVisible());

    // A press on the ellipse shows its frame; clearing the selection hides the frame only.
    VeridanRadiusEllipseItem *ellipse = ellipses.at(0);
    f.click(QPointF(1600, 750));
    QVERIFY(ellipse->isBoundingRectVisible());
    f.click(QPointF(1800, 100));
    QVERIFY(!ellipse->isBoundingRectVisible());
    QVERIFY(ellipse->isVisible());
    QVERIFY(rectangles.first()->isVisible());
    QCOMPARE(ellipse->sceneOutline(), QRectF(1500, 700, 200, 100));

    // The triangle's apex dragged in selection mode moves that corner alone.
    f.drag(QPointF(1302, 852), QPointF(1250, 800));
    QCOMPARE(triangles.first()->sceneCorners(),
             QPolygonF({QPointF(1250, 800), QPointF(1200, 1000), QPointF(1400, 1000)}));
    QCOMPARE(f.tableRows(), measured);
    QVERIFY(f.allGeometryFinite());

    QVERIFY(f.render(QStringLiteral("circles_drawings.png")));
}

QTEST_MAIN(ItemsCirclesDrawingsSceneTest)
#include "tst_itemscirclesdrawingsscene.moc"
