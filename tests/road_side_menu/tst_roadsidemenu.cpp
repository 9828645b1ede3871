// The side tool menu's popup rows and the Measurement menu's triangle as a user meets them on
// live video: a circle measured from the Measurement Menu's row, a triangle drawn from the
// Measurement menu and reshaped by its apex, a rectangle drawn from the Annotation and Count
// row (the button then carries it), the crosshair from the OverLay Menu's row, and the
// Compare Image window from the Compare Image Menu's row, kept above the main window.
#include "RoadDriver.h"

#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/Items/VeridanRectangleItem.h"
#include "Measurements/Items/VeridanTriangleItem.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineF>
#include <QTest>

namespace {

template<typename Item>
QList<Item *> itemsShown(RoadDriver &road)
{
    QList<Item *> found;
    QGraphicsView *view = road.pictureView();
    if (!view || !view->scene())
        return found;
    for (QGraphicsItem *item : view->scene()->items()) {
        if (auto *wanted = dynamic_cast<Item *>(item); wanted && wanted->isVisible())
            found << wanted;
    }
    return found;
}

// Points dragged on the view land within a view pixel of the picture point asked for.
constexpr double landing = 1.5;

bool near(const QPolygonF &seen, const QPolygonF &wanted)
{
    if (seen.size() != wanted.size())
        return false;
    for (int i = 0; i < seen.size(); ++i) {
        if (QLineF(seen[i], wanted[i]).length() > landing)
            return false;
    }
    return true;
}

QString text(const QPolygonF &points)
{
    QStringList parts;
    for (const QPointF &p : points)
        parts << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return parts.join(QStringLiteral(" "));
}

// Right-clicks the side menu's button that shows tip and chooses entry from its row.
bool chooseFromRow(RoadDriver &road, const QString &tip, const QString &entry)
{
    road.choosePopupEntry(entry);
    return road.rightClickButton(tip) && road.answersUsed();
}

} // namespace

class RoadSideMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void popupRowsAndTheTriangle();
};

void RoadSideMenuTest::popupRowsAndTheTriangle()
{
    RoadDriver road(QStringLiteral("road_side_menu"));
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    QVERIFY2(road.waitForLoaded(), road.why());
    road.screenshot(QStringLiteral("started"));

    // A circle by its radius from the Measurement Menu's row: live video stands still and
    // the table shows its diameter and area, in pixels on this uncalibrated camera.
    QVERIFY2(chooseFromRow(road, QStringLiteral("Measure Distance"), QStringLiteral("Measure a circle by radius")),
             road.why());
    QTRY_VERIFY(road.pictureView() && road.pictureView()->objectName() == QLatin1String("imageView"));
    QVERIFY2(road.dragOnPicture(QPointF(120, 120), QPointF(200, 120)), road.why());
    QTRY_COMPARE(road.measurementTable().size(), 2);
    const QStringList diameter = road.measurementTable().first();
    QCOMPARE(diameter.mid(0, 2), (QStringList{QStringLiteral("\u00D81"), QStringLiteral("Diameter")}));
    QVERIFY2(qAbs(diameter.at(2).toDouble() - 160.0) <= 4 * landing, qPrintable(diameter.join(QLatin1Char(' '))));
    const QStringList area = road.measurementTable().last();
    QCOMPARE(area.mid(0, 2), (QStringList{QStringLiteral("\u00D81A"), QStringLiteral("Area")}));
    const double radius = diameter.at(2).toDouble() / 2;
    QVERIFY2(qAbs(area.at(2).toDouble() - 3.14159265 * radius * radius) < 0.01 * radius * radius,
             qPrintable(area.join(QLatin1Char(' '))));
    // The button now carries the circle tool.
    QVERIFY2(road.findButton(QStringLiteral("Measure a circle by radius")), road.why());
    road.screenshot(QStringLiteral("circle"));

    // A triangle from the Measurement menu, drawn by one drag: apex in the middle of the top.
    QVERIFY2(road.triggerMenu(QStringLiteral("Measurement/Triangle Drawing")), road.why());
    QVERIFY(road.menuEntry(QStringLiteral("Measurement/Triangle Drawing"))->isChecked());
    QVERIFY(road.statusTexts().join(QLatin1Char('|')).contains(QLatin1String("Draw a triangle by dragging")));
    QVERIFY2(road.dragOnPicture(QPointF(300, 150), QPointF(500, 400)), road.why());
    QTRY_COMPARE(itemsShown<VeridanTriangleItem>(road).size(), 1);
    VeridanTriangleItem *triangle = itemsShown<VeridanTriangleItem>(road).first();
    QVERIFY2(near(triangle->sceneCorners(), QPolygonF({QPointF(400, 150), QPointF(300, 400), QPointF(500, 400)})),
             qPrintable(text(triangle->sceneCorners())));
    // A drawing: the table keeps the circle's rows alone.
    QCOMPARE(road.measurementTable().size(), 2);
    road.screenshot(QStringLiteral("triangle"));

    // Its apex dragged up in selection mode; the base stays.
    QVERIFY2(road.clickButton(QStringLiteral("Select an Item")), road.why());
    const QPolygonF drawn = triangle->sceneCorners();
    QVERIFY2(road.dragOnPicture(drawn[0] + QPointF(1, 2), QPointF(400, 60)), road.why());
    QTRY_VERIFY2(near(triangle->sceneCorners(), QPolygonF({QPointF(400, 60), drawn[1], drawn[2]})),
                 qPrintable(text(triangle->sceneCorners())));
    road.screenshot(QStringLiteral("triangle-reshaped"));

    // A rectangle from the Annotation and Count row; the button then carries it.
    QVERIFY2(chooseFromRow(road, QStringLiteral("Annotation with Line"), QStringLiteral("Draw a Rectangle")),
             road.why());
    QVERIFY2(road.dragOnPicture(QPointF(40, 300), QPointF(200, 420)), road.why());
    QTRY_COMPARE(itemsShown<VeridanRectangleItem>(road).size(), 1);
    const QRectF outline = itemsShown<VeridanRectangleItem>(road).first()->sceneOutline();
    QVERIFY2(near(QPolygonF(QVector<QPointF>{outline.topLeft(), outline.bottomRight()}),
                  QPolygonF(QVector<QPointF>{QPointF(40, 300), QPointF(200, 420)})),
             qPrintable(text(QPolygonF(outline))));
    QVERIFY2(road.findButton(QStringLiteral("Draw a Rectangle")), road.why());
    QCOMPARE(road.measurementTable().size(), 2);
    road.screenshot(QStringLiteral("rectangle"));

    // The crosshair from the OverLay Menu's row.
    QAction *crosshair = road.menuEntry(QStringLiteral("Measurement/Show Crosshair"));
    QVERIFY2(crosshair, road.why());
    QVERIFY(!crosshair->isChecked());
    QVERIFY2(chooseFromRow(road, QStringLiteral("Show Grid"), QStringLiteral("Show Crosshair")), road.why());
    QTRY_VERIFY(crosshair->isChecked());
    road.screenshot(QStringLiteral("crosshair"));

    // The Compare Image window from the Compare Image Menu's row, a tool window of the main
    // window.
    QVERIFY2(chooseFromRow(road, QStringLiteral("Interval Display"), QStringLiteral("Compare Image")), road.why());
    QWidget *compare = nullptr;
    QTRY_VERIFY([&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->windowTitle() == QLatin1String("Compare Image"))
                compare = top;
        }
        return compare != nullptr;
    }());
    QCOMPARE(compare->windowType(), Qt::Tool);
    QCOMPARE(compare->parentWidget() ? compare->parentWidget()->window() : nullptr, static_cast<QWidget *>(road.window()));
    road.screenshot(QStringLiteral("compare-window"), compare);
    compare->close();
}

QTEST_MAIN(RoadSideMenuTest)
#include "tst_roadsidemenu.moc"
