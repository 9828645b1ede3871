// What the item kinds still to come rely on of the item family, checked through an
// item of the shape they have: an outline (ellipse, path, rectangle), lines and a label.
#include "TestSupport.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Measurements/Items/VeridanItemsGroup.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// This is the micro sign U+00B5, not the Greek letter mu U+03BC. The two look alike on screen but
// differ in a string comparison, so a unit built with the other one would fail the area rows.
const QString micro = QStringLiteral("\u00B5m");


// An outline item as a circle, curve or drawing would build it on the family.
class OutlineItem : public VeridanItemsGroup
{
public:
    // The shapes and the label are created with this item as parent, so the item deletes them and
    // no destructor is needed. The base constructor runs first, which is why the body can already
    // read the family's pen.
    OutlineItem(QPen pen, QFont font, QBrush brush, int index, QGraphicsScene *scene)
        : VeridanItemsGroup(pen, font, brush, index, scene)
        , ellipse(new QGraphicsEllipseItem(this))
        , path(new QGraphicsPathItem(this))
        , rect(new QGraphicsRectItem(this))
    {
        // An id outside the named ones in toolActionNames_data(), so it cannot be mistaken for one
        // of them.
        itemToolId = 77;
        label = new QGraphicsTextItem(this);
        label->setFont(font);
        // The parameter pen hides the member of the same name, so this-> matters: the outlines get
        // the pen held by the family, which is cosmetic, and not the plain one the caller passed
        // in.
        ellipse->setPen(this->pen);
        path->setPen(this->pen);
        rect->setPen(this->pen);
    }

    // The drawing steps stay empty because no test here draws an outline; pens, label and markers
    // are checked without any geometry in the shapes.
    void initiateRendering(QPointF) override {}
    void renderScene(QPointF) override {}
    void finishRendering(QPointF) override {}
    // The tool column goes through getName() and does not read the name directly, so the fallback
    // for an empty name reaches the row as well.
    QList<MeasurementRow> getData() override { return {{getName(), QStringLiteral("Area"), 0, QString()}}; }

    void clearName() { name.clear(); }
    int selection() const { return selectionState; }
    QString html(const QString &text) const { return labelHtml(text); }
    QList<QPointF> markerPoints() const { return crossPoints; }
    QList<QGraphicsLineItem *> markerLines() const { return crossLines; }

    QGraphicsEllipseItem *ellipse;
    QGraphicsPathItem *path;
    QGraphicsRectItem *rect;
};

// The pens come back as copies taken at the time of the call, so the list has to be fetched again
// after each styling change.
QList<QPen> outlinePens(const OutlineItem &item)
{
    return {item.ellipse->pen(), item.path->pen(), item.rect->pen()};
}

} // namespace

class ItemsFamilyContractTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void constructorRecordsBoundsAndRestylesMarker();
    void stylingReappliesSelection_data();
    void stylingReappliesSelection();
    void unnamedItemIsUntitled();
    void labelFormat_data();
    void labelFormat();
    void areas_data();
    void areas();
    void threeCrossMarkersFinish();
    void toolActionNames_data();
    void toolActionNames();
};

void ItemsFamilyContractTest::initTestCase()
{
    installFontSubstitutions();
}

// Qt Test calls this before each test function and before each data row. The alpha is static and
// labelFormat() changes it, so without this reset its last value would leak into the tests that
// follow.
void ItemsFamilyContractTest::init()
{
    TestSupport::setNumberOfDecimals(-1);
    VeridanMeasurementsSegment::labelBackgroundAlpha = 70;
}

void ItemsFamilyContractTest::constructorRecordsBoundsAndRestylesMarker()
{
    // The fractions are there to pin truncation: 2592.9 has to be recorded as 2592, where rounding
    // would give 2593.
    QGraphicsScene still(0, 0, 2592.9, 1944.2);
    // The item is declared after its scene, so it is destroyed first and leaves the scene. In the
    // opposite order the scene would delete an item that lives on the stack.
    OutlineItem first(QPen(QColor(0, 0, 255), 5), QFont(), QBrush(), 1, &still);
    QCOMPARE(first.scene(), &still);
    QCOMPARE(VeridanMeasurementsSegment::sceneWidth, 2592);
    QCOMPARE(VeridanMeasurementsSegment::sceneHeight, 1944);
    QVERIFY(first.itemPen().isCosmetic());
    QVERIFY(!first.isUndone());
    QCOMPARE(first.selection(), 0);

    QGraphicsEllipseItem *circle = VeridanMeasurementsSegment::snapMarkerCircle();
    // The item's pen is blue and 5 wide, yet the marker is 2 wide in its own colour. Only the line
    // style is shown to follow the item's pen, as the dashed second item proves below.
    QCOMPARE(circle->pen().width(), 2);
    QCOMPARE(circle->pen().color(), QColor(133, 240, 247));
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerHLine()->pen().color(), QColor(255, 255, 255));
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerVLine()->pen().color(), QColor(255, 255, 255));
    QCOMPARE(circle->zValue(), 1200.0);

    // A snap recolours the circle; the next item's constructor restyles it again.
    QPen red = circle->pen();
    red.setColor(QColor(237, 71, 71));
    circle->setPen(red);
    QGraphicsScene live(0, 0, 1920, 1080);
    // The circle pointer from before is read again after this constructor, so the test relies on
    // one marker object being restyled in place. The recorded scene size is shared too and now
    // describes the newer scene.
    OutlineItem second(QPen(QColor(0, 255, 0), 1, Qt::DashLine), QFont(), QBrush(), 1, &live);
    QCOMPARE(circle->pen().color(), QColor(133, 240, 247));
    QCOMPARE(circle->pen().style(), Qt::DashLine);
    QCOMPARE(VeridanMeasurementsSegment::sceneWidth, 1920);
    QCOMPARE(VeridanMeasurementsSegment::sceneHeight, 1080);
}

void ItemsFamilyContractTest::stylingReappliesSelection_data()
{
    QTest::addColumn<bool>("selected");
    QTest::newRow("selected") << true;
    QTest::newRow("not selected") << false;
}

void ItemsFamilyContractTest::stylingReappliesSelection()
{
    QFETCH(bool, selected);
    QGraphicsScene scene(0, 0, 1920, 1080);
    OutlineItem item(QPen(QColor(255, 0, 0), 2), QFont(QStringLiteral("Arial"), 10), QBrush(Qt::red), 1,
                     &scene);
    if (selected)
        item.setSelected();
    const Qt::PenStyle expected = selected ? Qt::DotLine : Qt::SolidLine;

    // The new pen has a solid style, so a selected item stays dotted only if setItemColor()
    // applies the selection again after taking the pen over.
    item.setItemColor(QPen(QColor(0, 128, 0), 3));
    for (const QPen &pen : outlinePens(item)) {
        QCOMPARE(pen.color(), QColor(0, 128, 0));
        QCOMPARE(pen.style(), expected);
    }
    QCOMPARE(item.selection(), selected ? 1 : 0);

    // The pen is (0, 128, 0) at this point, so getting (10, 20, 30) back shows that itemColor()
    // reports the brush and not the pen.
    item.setItemBrush(QBrush(QColor(10, 20, 30)));
    QCOMPARE(item.itemColor(), QColor(10, 20, 30));
    for (const QPen &pen : outlinePens(item))
        QCOMPARE(pen.style(), expected);

    const QFont bigger(QStringLiteral("Arial"), 22);
    item.setItemFont(bigger);
    QCOMPARE(item.labelItem()->font(), bigger);
    for (const QPen &pen : outlinePens(item))
        QCOMPARE(pen.style(), expected);
    QCOMPARE(item.selection(), selected ? 1 : 0);
}

void ItemsFamilyContractTest::unnamedItemIsUntitled()
{
    QGraphicsScene scene(0, 0, 1920, 1080);
    OutlineItem item(QPen(), QFont(), QBrush(), 1, &scene);
    item.clearName();
    QCOMPARE(item.getName(), QStringLiteral("Untitled"));
    QCOMPARE(item.getData().first().tool, QStringLiteral("Untitled"));
}

void ItemsFamilyContractTest::labelFormat_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("html");
    // The brush colour (10, 20, 30) appears in the text as hexadecimal #0a141e, and the alpha is
    // the fourth rgba number. With alpha 0 the markup stays the same and the background is just
    // fully transparent.
    QTest::newRow("background shown") << 70
        << "<div style='background-color: rgba(231,231,231,70);color:#0a141e'>CA1=2.5mm\u00B2</div>";
    QTest::newRow("background off") << 0
        << "<div style='background-color: rgba(231,231,231,0);color:#0a141e'>CA1=2.5mm\u00B2</div>";
}

void ItemsFamilyContractTest::labelFormat()
{
    QFETCH(int, alpha);
    QFETCH(QString, html);
    VeridanMeasurementsSegment::labelBackgroundAlpha = alpha;
    QGraphicsScene scene(0, 0, 1920, 1080);
    OutlineItem item(QPen(), QFont(), QBrush(QColor(10, 20, 30)), 1, &scene);
    QCOMPARE(item.html(QStringLiteral("CA1=2.5mm\u00B2")), html);
}

void ItemsFamilyContractTest::areas_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("expectedUnit");
    // The units are named by length, but areas convert by 1000 squared: 0.009 mm² times 1,000,000
    // is 9000 µm², and 20000 µm² divided by it is 0.02 mm². The row with exactly 0.01 mm² fixes
    // the limit, since that value must not switch to the smaller unit.
    QTest::newRow("small mm² in µm²") << "mm" << 0.009 << 9000.0 << micro;
    QTest::newRow("large µm² in mm²") << micro << 20000.0 << 0.02 << "mm";
    QTest::newRow("0.01 mm² stays") << "mm" << 0.01 << 0.01 << "mm";
    QTest::newRow("small inch² in mil²") << "inch" << 0.005 << 5000.0 << "mil";
    QTest::newRow("large mil² in inch²") << "mil" << 30000.0 << 0.03 << "inch";
}

void ItemsFamilyContractTest::areas()
{
    QFETCH(QString, unit);
    QFETCH(double, area);
    QFETCH(double, expected);
    QFETCH(QString, expectedUnit);
    QGraphicsScene scene(0, 0, 1920, 1080);
    OutlineItem item(QPen(), QFont(), QBrush(), 1, &scene);
    item.setCalibration(unit, 0.5);
    // No row expects -1, so a call that leaves the output untouched fails. The calibration factor
    // 0.5 has no part in the results either: scaleUnit() takes an area that is already in the
    // calibrated unit.
    double out = -1;
    QString outUnit;
    item.scaleUnit(area, 2, out, outUnit);
    QCOMPARE(out, expected);
    QCOMPARE(outUnit, expectedUnit);
}

void ItemsFamilyContractTest::threeCrossMarkersFinish()
{
    QGraphicsScene scene(0, 0, 1920, 1080);
    OutlineItem item(QPen(QColor(0, 0, 255), 2), QFont(), QBrush(), 1, &scene);
    const QList<QPointF> clicks = {QPointF(100, 100), QPointF(300, 120), QPointF(200, 300)};
    for (int i = 0; i < clicks.size(); ++i) {
        QVERIFY(!item.crossLinesFinished());
        item.addCrossMarker(clicks.at(i));
    }
    QVERIFY(item.crossLinesFinished());
    QCOMPARE(item.markerPoints(), clicks);
    QCOMPARE(item.markerLines().size(), 6);
    // Each click adds a horizontal line and then a vertical one, reaching 10 to each side of the
    // point. The third click at (200, 300) therefore owns entries 4 and 5 of the list.
    QCOMPARE(item.markerLines().at(4)->line(), QLineF(190, 300, 210, 300));
    QCOMPARE(item.markerLines().at(5)->line(), QLineF(200, 290, 200, 310));
    QCOMPARE(item.markerLines().at(0)->pen().color(), QColor(0, 0, 255));

    // Hiding changes visibility only; the points and lines stay in their lists and still count.
    // That is why one more click makes four and the finished state is lost, while
    // clearCrossMarkers() empties both lists.
    item.hideCrossMarkers();
    for (QGraphicsLineItem *line : item.markerLines())
        QVERIFY(!line->isVisible());
    // A fourth click is past the three a three-click item waits for.
    item.addCrossMarker(QPointF(5, 5));
    QVERIFY(!item.crossLinesFinished());
    item.clearCrossMarkers();
    QVERIFY(item.markerLines().isEmpty());
    QVERIFY(item.markerPoints().isEmpty());
    QVERIFY(!item.crossLinesFinished());
}

void ItemsFamilyContractTest::toolActionNames_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    // Several ids share a name, such as 3 and 24 for the simple line or 5 and 26 for the circle,
    // so a name cannot be turned back into one id.
    const QMap<int, QString> named = {
        {0, "GAUGE_ACTION"}, {1, "IDLE_ACTION"}, {2, "CALIBRATE_ACTION"}, {3, "SIMPLE_LINE_ACTION"},
        {4, "LINE_ACTION"}, {5, "CIRCLE_ACTION"}, {6, "CIRCLE3P_ACTION"}, {7, "CIRCLEBR_ACTION"},
        {10, "ANGLE_ACTION"}, {11, "ANGLE2L_ACTION"}, {12, "ANGLE3P_ACTION"}, {13, "CURVE_ACTION"},
        {14, "FREEFORM_ACTION"}, {15, "POLYGON_ACTION"}, {16, "FREELINE_ACTION"},
        {17, "RECTANGLE_ACTION"}, {18, "COUNT_ACTION"}, {19, "LINETEXT_ACTION"}, {20, "RULER_ACTION"},
        {21, "NO_ACTION"}, {22, "NOCHANGE_ACTION"}, {23, "PAN_ACTION"}, {24, "SIMPLE_LINE_ACTION"},
        {25, "FREEFORM_ACTION"}, {26, "CIRCLE_ACTION"}, {27, "RECTANGLE_ACTION"},
        {100, "MULTIPLE_LINE_ACTION"}};
    QList<int> ids;
    // Running through 0 to 30 also covers the gaps at 8, 9 and 28 to 30. Together with 101 and -1
    // these must give the fallback text that value() supplies for ids missing from the map.
    for (int id = 0; id <= 30; ++id)
        ids.append(id);
    ids << 100 << 101 << -1;
    for (int id : ids) {
        QTest::addRow("%d", id) << id << named.value(id, QStringLiteral("NO ACTIONS WITH THAT ID"));
    }
}

void ItemsFamilyContractTest::toolActionNames()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(VeridanMeasurementsSegment::toolActionName(id), name);
}

QTEST_MAIN(ItemsFamilyContractTest)
#include "tst_itemsfamilycontract.moc"
