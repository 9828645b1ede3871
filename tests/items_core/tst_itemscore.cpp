/*
 * Checks the common behaviour of measurement items through TestLengthItem, a minimal subclass,
 * without a view or mouse: unit scaling, label text, selection, markers, undo and label clamping.
 * A test builds items, calls them directly and reads the result back through accessors. Much of
 * the state involved is static, such as the scene size, the label alpha, the snap marker and the
 * installed services, and outlives the items. init() therefore resets the decimals and the alpha,
 * while the tests that change the marker size or the services restore those themselves.
 */
#include "ModalDialogs.h"
#include "TestLengthItem.h"

#include "TestSupport.h"

#include "App/StartUp.h"
#include "App/VeridanCustom.h"
#include "Measurements/Items/ColorBasedSegmentationDialog.h"
#include "Measurements/Items/VeridanItemsGroup.h"
#include "Measurements/Items/VeridanMeasurementsSegment.h"
#include "View/SceneItemInterface.h"
#include "View/SceneServices.h"

#include <QDialog>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QSettings>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Units are compared as strings, so this has to be the micro sign U+00B5; the Greek letter mu
// looks alike but is a different character and would not match.
const QString micro = QStringLiteral("\u00B5m");


// selectionStyling depends on this pen being solid, red and not cosmetic, since it checks how
// selecting an item changes those properties.
QPen redPen()
{
    return QPen(QColor(255, 0, 0), 2);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table, and the slot without that ending then runs once for each row of it.
class ItemsCoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void scaleUnit_data();
    void scaleUnit();
    void convertToUnit_data();
    void convertToUnit();
    void labelHtml_data();
    void labelHtml();
    void labelEscapesUserText();
    void toolActionName_data();
    void toolActionName();
    void projectPointOnLine();
    void constructorRecordsSceneSize();
    void selectionStyling();
    void itemWithoutChildrenKeepsState();
    void untitled();
    void crossMarkers();
    void metaCastGivesGroupPart();
    void undoRedo();
    void sceneInterface();
    void servicesHandOverMarkers();
    void subclassDrivenThroughRoot();
    void keepLabelInScene();
    void snapMarker();
    void familyItemsSurviveScenes();

private:
    // Shared by many of the tests and destroyed with the test object. Items built on the stack
    // with this scene leave it again when they are destroyed, so it does not collect items from
    // one test to the next.
    QGraphicsScene scene{0, 0, 2000, 1500};
};

void ItemsCoreTest::initTestCase()
{
    installFontSubstitutions();
}

// Runs before each test function and again before each data row, so the decimals or alpha chosen
// by one row cannot reach the next one.
void ItemsCoreTest::init()
{
    TestSupport::setNumberOfDecimals(-1);
    VeridanMeasurementsSegment::labelBackgroundAlpha = 70;
}

// The decimals column holds the setting, not a count of digits. With 0 the number of digits
// depends on the value, as 0.123456 keeps four, 5.12345 three and 999.123 two. A positive setting
// is one more than the digits shown, so 1 gives whole numbers and 3 gives two decimals.
void ItemsCoreTest::scaleUnit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("dimension");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("expectedUnit");

    // Below 0.1 mm a length moves to the smaller unit: 0.05 × 1000 = 50.
    QTest::newRow("mm length below 0.1") << "mm" << 0.05 << 1 << 0 << 50.0 << micro;
    QTest::newRow("mm 0.15, 4 decimals") << "mm" << 0.15 << 1 << 0 << 0.15 << "mm";
    QTest::newRow("mm 0.123456, 4 decimals") << "mm" << 0.123456 << 1 << 0 << 0.1235 << "mm";
    // An area scales by the square of the length factor: 0.005 × 1000 × 1000 = 5000. The unit
    // string stays the plain length unit, without a superscript.
    QTest::newRow("mm area below 0.01") << "mm" << 0.005 << 2 << 0 << 5000.0 << micro;
    QTest::newRow("um length above 1000") << micro << 1500.0 << 1 << 0 << 1.5 << "mm";
    QTest::newRow("um 999.123, 2 decimals") << micro << 999.123 << 1 << 0 << 999.12 << micro;
    QTest::newRow("um 5.12345, 3 decimals") << micro << 5.12345 << 1 << 0 << 5.123 << micro;
    // The way back for areas divides by 1,000,000, so 20000 becomes 0.02. A length of 20000 would
    // be divided by 1000 instead.
    QTest::newRow("um area above 10000") << micro << 20000.0 << 2 << 0 << 0.02 << "mm";
    QTest::newRow("inch to mil") << "inch" << 0.05 << 1 << 0 << 50.0 << "mil";
    QTest::newRow("mil to inch") << "mil" << 2500.0 << 1 << 0 << 2.5 << "inch";
    QTest::newRow("pixels never switch") << "pixels" << 123.456789 << 1 << 0 << 123.46 << "pixels";
    QTest::newRow("pixels 12.3456, limit 15") << "pixels" << 12.3456 << 1 << 0 << 12.346 << "pixels";
    QTest::newRow("volume never switches") << "mm" << 0.05 << 3 << 0 << 0.05 << "mm";
    // A zero value comes back with an empty unit, whatever the calibration says.
    QTest::newRow("zero") << "mm" << 0.0 << 1 << 0 << 0.0 << "";
    QTest::newRow("setting 1: whole numbers") << "mm" << 12.345 << 1 << 1 << 12.0 << "mm";
    QTest::newRow("setting 3: two decimals") << "mm" << 12.345 << 1 << 3 << 12.35 << "mm";
}

// The value is handed to scaleUnit already in units, so the calibration matters here for its unit
// name and the factor can stay 1.0.
void ItemsCoreTest::scaleUnit()
{
    QFETCH(QString, unit);
    QFETCH(double, value);
    QFETCH(int, dimension);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    QFETCH(QString, expectedUnit);

    TestSupport::setNumberOfDecimals(decimals);
    TestLengthItem item(redPen(), QFont(), QBrush(Qt::red), 1, &scene);
    item.setCalibration(unit, 1.0);
    // Both outputs start with values that no row expects. The zero row shows why: its expected
    // empty unit would also match a fresh QString that scaleUnit had not written.
    double out = -1;
    QString outUnit = QStringLiteral("unset");
    item.scaleUnit(value, dimension, out, outUnit);
    QCOMPARE(out, expected);
    QCOMPARE(outUnit, expectedUnit);
}

// Unlike scaleUnit, the caller picks the unit here, and the thresholds play no part: 250 mil
// becomes 0.25 inch on request. A real conversion also rounds, as 1234.56 / 1000 = 1.23456 gives
// 1.235.
void ItemsCoreTest::convertToUnit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("dimension");
    QTest::addColumn<QString>("target");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("expectedUnit");

    QTest::newRow("mm to um, area") << "mm" << 0.02 << 2 << micro << 20000.0 << micro;
    QTest::newRow("mm to mm") << "mm" << 0.02 << 2 << "mm" << 0.02 << "mm";
    // When the target equals the calibration unit the value passes through with its full
    // precision, so all ten decimals must survive.
    QTest::newRow("same unit stays unrounded") << "mm" << 0.0212345678 << 1 << "mm" << 0.0212345678 << "mm";
    QTest::newRow("um to mm, length") << micro << 1234.56 << 1 << "mm" << 1.235 << "mm";
    QTest::newRow("inch to mil") << "inch" << 0.5 << 1 << "mil" << 500.0 << "mil";
    QTest::newRow("mil to inch") << "mil" << 250.0 << 1 << "inch" << 0.25 << "inch";
    QTest::newRow("other family stays") << "mm" << 3.3333333 << 1 << "inch" << 3.333 << "inch";
    QTest::newRow("zero") << "mm" << 0.0 << 1 << micro << 0.0 << "";
}

void ItemsCoreTest::convertToUnit()
{
    QFETCH(QString, unit);
    QFETCH(double, value);
    QFETCH(int, dimension);
    QFETCH(QString, target);
    QFETCH(double, expected);
    QFETCH(QString, expectedUnit);

    TestLengthItem item(redPen(), QFont(), QBrush(Qt::red), 1, &scene);
    item.setCalibration(unit, 1.0);
    double out = -1;
    // target works in both directions. It carries the wanted unit in and returns the unit to show,
    // which is empty for a zero value.
    item.convertToUnit(value, dimension, out, target);
    QCOMPARE(out, expected);
    QCOMPARE(target, expectedUnit);
}

void ItemsCoreTest::labelHtml_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("html");

    QTest::newRow("alpha 70")
        << 70 << 0
        << "<div style='background-color: rgba(231,231,231,70);color:#ff0000'>L1=12.35mm</div>";
    QTest::newRow("alpha 0")
        << 0 << 0
        << "<div style='background-color: rgba(231,231,231,0);color:#ff0000'>L1=12.35mm</div>";
    // Rounding to whole numbers must also drop the decimal point, so 12.35 is written as 12 and
    // not as "12." or "12.0".
    QTest::newRow("setting 1: no decimal point")
        << 70 << 1
        << "<div style='background-color: rgba(231,231,231,70);color:#ff0000'>L1=12mm</div>";
}

void ItemsCoreTest::labelHtml()
{
    QFETCH(int, alpha);
    QFETCH(int, decimals);
    QFETCH(QString, html);

    TestSupport::setNumberOfDecimals(decimals);
    // The alpha is static and is read when the HTML is built, so it has to be set before
    // valueLabelHtml is called. The text colour comes from the item's brush, here #ff0000.
    VeridanMeasurementsSegment::labelBackgroundAlpha = alpha;
    TestLengthItem item(redPen(), QFont(), QBrush(QColor(0xff, 0, 0)), 1, &scene);
    item.setName(QStringLiteral("L1"));
    item.setCalibration(QStringLiteral("mm"), 1.0);
    double value = 0;
    QString unit;
    // Goes through scaleUnit first, as an item's own label does, because that call does the
    // rounding and supplies the unit; valueLabelHtml puts the name, value and unit together.
    item.scaleUnit(12.35, 1, value, unit);
    QCOMPARE(item.valueLabelHtml(value, unit), html);
}

// The name is free text from the user, while the label is set as HTML. Unescaped, "<A>" would be
// read as a tag and disappear from the label.
void ItemsCoreTest::labelEscapesUserText()
{
    TestLengthItem item(redPen(), QFont(), QBrush(QColor(0, 0, 255)), 1, &scene);
    item.setName(QStringLiteral("Cells <A> & B"));
    const QString html = item.valueLabelHtml(3.5, QStringLiteral("mm\u00B2"));
    QCOMPARE(html, QStringLiteral("<div style='background-color: rgba(231,231,231,70);color:#0000ff'>"
                                  "Cells &lt;A&gt; &amp; B=3.5mm\u00B2</div>"));
    item.labelItem()->setHtml(html);
    // Reading the label back as plain text closes the circle: after parsing, the escaped
    // characters are again the ones that were typed.
    QCOMPARE(item.labelItem()->toPlainText(), QStringLiteral("Cells <A> & B=3.5mm\u00B2"));
}

// The ids are not continuous. Rows on both sides of a gap, such as 4 and 8 or 28 and 100, and the
// outer ids -1 and 101 show that an id without a name gets the fixed fallback text.
void ItemsCoreTest::toolActionName_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << "GAUGE_ACTION";
    QTest::newRow("4") << 4 << "LINE_ACTION";
    QTest::newRow("8") << 8 << "NO ACTIONS WITH THAT ID";
    QTest::newRow("9") << 9 << "NO ACTIONS WITH THAT ID";
    QTest::newRow("23") << 23 << "PAN_ACTION";
    QTest::newRow("24") << 24 << "SIMPLE_LINE_ACTION";
    QTest::newRow("25") << 25 << "FREEFORM_ACTION";
    QTest::newRow("26") << 26 << "CIRCLE_ACTION";
    QTest::newRow("27") << 27 << "RECTANGLE_ACTION";
    QTest::newRow("28") << 28 << "NO ACTIONS WITH THAT ID";
    QTest::newRow("30") << 30 << "NO ACTIONS WITH THAT ID";
    QTest::newRow("100") << 100 << "MULTIPLE_LINE_ACTION";
    QTest::newRow("101") << 101 << "NO ACTIONS WITH THAT ID";
    QTest::newRow("-1") << -1 << "NO ACTIONS WITH THAT ID";
}

void ItemsCoreTest::toolActionName()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QCOMPARE(VeridanMeasurementsSegment::toolActionName(id), text);
}

void ItemsCoreTest::projectPointOnLine()
{
    QCOMPARE(VeridanMeasurementsSegment::projectPointOnLine(0, 0, 10, 0, 3, 5), QPointF(3, 0));
    // The foot of the perpendicular from (10, 0) on the diagonal lies at the fraction (10·10 +
    // 0·10) / (10² + 10²) = 0.5 of the line, which is (5, 5).
    QCOMPARE(VeridanMeasurementsSegment::projectPointOnLine(0, 0, 10, 10, 10, 0), QPointF(5, 5));
    // Two equal end points give no direction, and the result is NaN in both coordinates. NaN does
    // not compare equal even to itself, hence isnan instead of QCOMPARE; callers have to expect
    // this result.
    const QPointF none = VeridanMeasurementsSegment::projectPointOnLine(4, 4, 4, 4, 3, 5);
    QVERIFY(std::isnan(none.x()));
    QVERIFY(std::isnan(none.y()));
}

void ItemsCoreTest::constructorRecordsSceneSize()
{
    QGraphicsScene live(0, 0, 1920, 1080);
    TestLengthItem first(redPen(), QFont(), QBrush(), 1, &live);
    QCOMPARE(VeridanMeasurementsSegment::sceneWidth, 1920);
    QCOMPARE(VeridanMeasurementsSegment::sceneHeight, 1080);

    QGraphicsScene still(0, 0, 2000.7, 1500.9);
    TestLengthItem second(redPen(), QFont(), QBrush(), 1, &still);
    // The size is cut to whole pixels, not rounded: 2000.7 gives 2000 and 1500.9 gives 1500. The
    // second constructor has also replaced the values of the first, so the statics describe the
    // scene of the item built last.
    QCOMPARE(VeridanMeasurementsSegment::sceneWidth, 2000);
    QCOMPARE(VeridanMeasurementsSegment::sceneHeight, 1500);
    QCOMPARE(second.scene(), &still);
    // Tool id and calibration before the creator's setCalibration.
    QCOMPARE(second.toolId(), TestLengthItem::TestToolId);
    QCOMPARE(second.calibrationFactor(), 1.0);
    QCOMPARE(second.calibrationUnit(), QString());
}

void ItemsCoreTest::selectionStyling()
{
    QFont labelFont(QStringLiteral("Arial"), 12);
    TestLengthItem item(redPen(), labelFont, QBrush(Qt::red), 1, &scene);
    QVERIFY(item.line()->pen().isCosmetic() == false);

    item.setSelected();
    QCOMPARE(item.selection(), 1);
    QCOMPARE(item.line()->pen().style(), Qt::DotLine);
    QCOMPARE(item.line()->pen().color(), QColor(255, 0, 0));
    // A cosmetic pen keeps its width on screen at any zoom, so the dots of a selected item do not
    // grow or shrink with the picture.
    QVERIFY(item.line()->pen().isCosmetic());
    QCOMPARE(item.labelItem()->font(), labelFont);

    // A selected item takes the new colour but stays dotted.
    item.setItemColor(QPen(QColor(0, 200, 0), 3));
    QCOMPARE(item.line()->pen().style(), Qt::DotLine);
    QCOMPARE(item.line()->pen().color(), QColor(0, 200, 0));
    QCOMPARE(item.itemPen().color(), QColor(0, 200, 0));

    item.setDeselected();
    QCOMPARE(item.selection(), 0);
    // Deselecting brings back a solid line; the colour set while the item was selected is not
    // undone by it.
    QCOMPARE(item.line()->pen().style(), Qt::SolidLine);

    // An unselected item's children take the new pen as it is.
    item.setItemColor(QPen(QColor(0, 0, 200), 4, Qt::DashLine));
    QCOMPARE(item.line()->pen().style(), Qt::DashLine);
    QCOMPARE(item.line()->pen().color(), QColor(0, 0, 200));

    QFont bigger(QStringLiteral("Arial"), 20);
    item.setItemFont(bigger);
    QCOMPARE(item.labelItem()->font(), bigger);

    item.setItemBrush(QBrush(QColor(1, 2, 3)));
    QCOMPARE(item.itemColor(), QColor(1, 2, 3));
}

// Built without children, the item has no line or label to restyle. Neither setSelected nor
// reapplySelection then moves the selection state away from 0.
void ItemsCoreTest::itemWithoutChildrenKeepsState()
{
    TestLengthItem item(redPen(), QFont(), QBrush(), 1, &scene, false);
    QVERIFY(item.childItems().isEmpty());
    item.setSelected();
    QCOMPARE(item.selection(), 0);
    item.reapplySelection();
    QCOMPARE(item.selection(), 0);
}

void ItemsCoreTest::untitled()
{
    TestLengthItem item(redPen(), QFont(), QBrush(), 1, &scene);
    item.setName(QString());
    // The order of these two checks matters. getData copies the name field directly, so it reports
    // "Untitled" because getName has already stored that text in place of the empty name.
    QCOMPARE(item.getName(), QStringLiteral("Untitled"));
    QCOMPARE(item.getData().first().tool, QStringLiteral("Untitled"));
}

void ItemsCoreTest::crossMarkers()
{
    TestLengthItem item(redPen(), QFont(), QBrush(), 1, &scene);
    // Taken before the first marker, since the item already has its line and label as children;
    // clearing must return to this count and not to zero.
    const int childrenBefore = item.childItems().size();
    item.addCrossMarker(QPointF(100, 200));
    QVERIFY(!item.crossLinesFinished());
    item.addCrossMarker(QPointF(300, 50));
    item.addCrossMarker(QPointF(0, 0));
    QVERIFY(item.crossLinesFinished());

    const QList<QGraphicsLineItem *> lines = item.markerLines();
    QCOMPARE(lines.size(), 6);
    // Each marker adds two lines, the horizontal one first, so the second marker owns indexes 2
    // and 3. Its arms reach 10 to each side: 300 ± 10 across and 50 ± 10 down.
    QCOMPARE(lines.at(2)->line(), QLineF(290, 50, 310, 50));
    QCOMPARE(lines.at(3)->line(), QLineF(300, 40, 300, 60));
    QCOMPARE(lines.at(2)->parentItem(), &item);
    // The third marker sits at the origin on purpose: (0, 0) is a valid point and must not be
    // taken for an unset one.
    QCOMPARE(item.markerPoints(), (QList<QPointF>{ { 100, 200 }, { 300, 50 }, { 0, 0 } }));

    item.hideCrossMarkers();
    for (QGraphicsLineItem *line : lines)
        QVERIFY(!line->isVisible());

    // The pointers copied into lines must not be used from here on, because the markers are no
    // longer children of the item.
    item.clearCrossMarkers();
    QVERIFY(!item.crossLinesFinished());
    QVERIFY(item.markerLines().isEmpty());
    QVERIFY(item.markerPoints().isEmpty());
    QCOMPARE(item.childItems().size(), childrenBefore);
}

void ItemsCoreTest::metaCastGivesGroupPart()
{
    TestLengthItem item(redPen(), QFont(), QBrush(), 1, &scene);
    VeridanMeasurementsSegment *root = &item;
    void *group = root->qt_metacast("QGraphicsItemGroup");
    // The cast to the group part comes before the cast to void*. With several base classes the
    // parts of one object can have different addresses, so the plain address of the item might not
    // match.
    QCOMPARE(group, static_cast<void *>(static_cast<QGraphicsItemGroup *>(&item)));
    QCOMPARE(root->qt_metacast("VeridanMeasurementsSegment"), static_cast<void *>(root));
}

// undo hides the item and marks it as undone while the object stays alive, which is what lets redo
// show the same item again.
void ItemsCoreTest::undoRedo()
{
    TestLengthItem item(redPen(), QFont(), QBrush(), 1, &scene);
    QVERIFY(!item.isUndone());
    item.undo();
    QVERIFY(item.isUndone());
    QVERIFY(!item.isVisible());
    item.redo();
    QVERIFY(!item.isUndone());
    QVERIFY(item.isVisible());
}

void ItemsCoreTest::sceneInterface()
{
    TestLengthItem item(redPen(), QFont(), QBrush(Qt::red), 1, &scene);
    // Starts from a child line and climbs to its parent, then asks for the interface. The cast has
    // to be dynamic because QGraphicsItem itself knows nothing of SceneItemInterface.
    auto *asScene = dynamic_cast<SceneItemInterface *>(item.line()->parentItem());
    QVERIFY(asScene);
    QCOMPARE(asScene->toolId(), TestLengthItem::TestToolId);
    asScene->setLabelBrush(QBrush(QColor(0, 0, 255)));
    QCOMPARE(item.itemColor(), QColor(0, 0, 255));
    QFont font(QStringLiteral("Arial"), 17);
    asScene->setItemFont(font);
    QCOMPARE(item.labelItem()->font(), font);
    asScene->setSelected();
    QCOMPARE(item.selection(), 1);
    asScene->setItemColor(QPen(QColor(9, 9, 9)));
    QCOMPARE(item.line()->pen().color(), QColor(9, 9, 9));
    // The item was selected before the colour changed, so the new colour arrives through the
    // interface without losing the dotted style.
    QCOMPARE(item.line()->pen().style(), Qt::DotLine);
}

void ItemsCoreTest::servicesHandOverMarkers()
{
    TestLengthItem item(redPen(), QFont(), QBrush(), 1, &scene);
    SceneServices *services = SceneServices::current();
    QVERIFY(services);
    const QList<QGraphicsItem *> markers = services->highlightMarkers();
    QCOMPARE(markers.size(), 3);
    QVERIFY(markers.contains(VeridanMeasurementsSegment::snapMarkerCircle()));
    QVERIFY(markers.contains(VeridanMeasurementsSegment::snapMarkerHLine()));
    QVERIFY(markers.contains(VeridanMeasurementsSegment::snapMarkerVLine()));
    // The annotation text dialog, answered with Cancel: the text stays.
    TestSupport::onModal<QDialog>([](QDialog *dialog) { dialog->reject(); });
    QString text = QStringLiteral("kept");
    // The answer has to be arranged before this call, which does not return until the dialog has
    // closed.
    QVERIFY(!services->askAnnotationText(text));
    QCOMPARE(text, QStringLiteral("kept"));
    // Created without a parent, so no other widget would delete the window; the unique_ptr does.
    const std::unique_ptr<ColorCountingWindow> window(services->createColorCountingWindow(nullptr));
    QVERIFY(qobject_cast<ColorBasedSegmentationDialog *>(window.get()));

    // Services installed by someone else stay in place.
    SceneServices::install(nullptr);
    class OtherServices : public SceneServices
    {
    public:
        bool askAnnotationText(QString &) override { return true; }
        QList<QGraphicsItem *> highlightMarkers() override { return {}; }
        ColorCountingWindow *createColorCountingWindow(QWidget *) override { return nullptr; }
        SceneItemInterface *createRulerOverlay(const QPen &, const QFont &, const QBrush &,
                                               QGraphicsScene *) override
        {
            return nullptr;
        }
        SceneItemInterface *createRectangleOverlay(const QPen &, const QFont &, const QBrush &,
                                                   QGraphicsScene *) override
        {
            return nullptr;
        }
        SceneItemInterface *createGaugeOverlay(const QPen &, const QFont &, const QBrush &,
                                               QGraphicsScene *) override
        {
            return nullptr;
        }
        SceneItemInterface *createAdjustableLine(const QPen &, const QFont &, const QBrush &, int,
                                                 QGraphicsScene *) override
        {
            return nullptr;
        }
    } other;
    SceneServices::install(&other);
    TestLengthItem second(redPen(), QFont(), QBrush(), 2, &scene);
    QCOMPARE(SceneServices::current(), &other);
    // Removes the pointer to the local object before that object goes out of scope. It also leaves
    // no services installed, so the next item constructor has to install the defaults again.
    SceneServices::install(nullptr);
    TestLengthItem third(redPen(), QFont(), QBrush(), 3, &scene);
    QVERIFY(SceneServices::current());
    QCOMPARE(SceneServices::current()->highlightMarkers().size(), 3);
}

void ItemsCoreTest::subclassDrivenThroughRoot()
{
    QGraphicsScene plain(0, 0, 1920, 1080);
    auto *item = new TestLengthItem(redPen(), QFont(), QBrush(Qt::red), 3, &plain);
    VeridanMeasurementsSegment *root = item;
    VeridanItemsGroup *labelled = item;

    labelled->setCalibration(QStringLiteral("mm"), 0.01);
    root->initiateRendering(QPointF(100, 100));
    root->renderScene(QPointF(200, 100));
    // The end point lies below the 1080 high scene on purpose. The length uses the point as given,
    // √(300² + 1900²) ≈ 1923.54 pixels, or 19.24 mm at 0.01, while the label is pulled back to y =
    // 1080.
    root->finishRendering(QPointF(400, 2000));
    QVERIFY(root->isComplete());
    QVERIFY(root->isLabelVisible());

    QList<MeasurementRow> rows = root->getData();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().tool, QStringLiteral("T3"));
    QCOMPARE(rows.first().parameter, QStringLiteral("Length"));
    QCOMPARE(rows.first().value, 19.24);
    QCOMPARE(rows.first().unit, QStringLiteral("mm"));
    QCOMPARE(item->labelItem()->pos(), QPointF(400, 1080));

    QPointF point(1, 1);
    // The item offers no point to snap to, so the call returns false and must leave the caller's
    // point as it was.
    QVERIFY(!root->checkNearestPoint(point));
    QCOMPARE(point, QPointF(1, 1));

    // Index 3 becomes 2, as when an earlier item is deleted. The name is built anew from the
    // index, and the label has to follow without another render call.
    labelled->decrementIndex();
    QCOMPARE(root->getName(), QStringLiteral("T2"));
    QCOMPARE(item->labelItem()->toPlainText(), QStringLiteral("T2=19.24mm"));

    labelled->setCalibration(QStringLiteral("mm"), 0.00004);
    rows = root->getData();
    // The stored pixels are used again with the new factor: 1923.54 × 0.00004 ≈ 0.0769 mm. That is
    // below 0.1, so the row changes to micrometres and shows 76.94.
    QCOMPARE(rows.first().value, 76.94);
    QCOMPARE(rows.first().unit, micro);

    root->hideLabel();
    QVERIFY(!root->isLabelVisible());
    delete item; // leaves the scene cleanly
    QVERIFY(plain.items().isEmpty());
}

void ItemsCoreTest::keepLabelInScene()
{
    QGraphicsScene live(0, 0, 1920, 1080);
    QGraphicsTextItem label;
    live.addItem(&label);

    label.setPos(-5, 2000);
    VeridanMeasurementsSegment::keepLabelInScene(&label);
    // Each axis is clamped on its own, with both borders allowed: -5 rises to 0 and 2000 falls to
    // 1080.
    QCOMPARE(label.pos(), QPointF(0, 1080));

    label.setPos(2500, -1);
    VeridanMeasurementsSegment::keepLabelInScene(&label);
    QCOMPARE(label.pos(), QPointF(1920, 0));

    // The globals may describe another, larger picture: the label's own scene wins.
    VeridanMeasurementsSegment::sceneWidth = 4000;
    // These statics keep their new values after the test, until the next item constructor records
    // the size of its own scene.
    VeridanMeasurementsSegment::sceneHeight = 3000;
    label.setPos(3000, 2500);
    VeridanMeasurementsSegment::keepLabelInScene(&label);
    QCOMPARE(label.pos(), QPointF(1920, 1080));
    live.removeItem(&label);

    // Without a scene the globals bound it.
    label.setPos(5000, 100);
    VeridanMeasurementsSegment::keepLabelInScene(&label);
    // Here x = 5000 is cut to the global width of 4000, and y = 100 is already inside and stays.
    QCOMPARE(label.pos(), QPointF(4000, 100));

    // A null label is accepted, so callers need not check for an item without one.
    VeridanMeasurementsSegment::keepLabelInScene(nullptr);
}

void ItemsCoreTest::snapMarker()
{
    // The size is the reach from the centre, not the full width. Around (100, 50) a size of 30
    // spans 70 to 130 across and 20 to 80 down, and the circle's rectangle is 60 wide.
    VeridanMeasurementsSegment::snapMarkerSize = 30;
    VeridanMeasurementsSegment::showNearestPointMarker(true, 100, 50);
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerHLine()->line(), QLineF(70, 50, 130, 50));
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerVLine()->line(), QLineF(100, 20, 100, 80));
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerCircle()->rect(), QRectF(70, 20, 60, 60));
    QVERIFY(VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
    VeridanMeasurementsSegment::showNearestPointMarker(false, 0, 0);
    QVERIFY(!VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
    QVERIFY(!VeridanMeasurementsSegment::snapMarkerHLine()->isVisible());
    QVERIFY(!VeridanMeasurementsSegment::snapMarkerVLine()->isVisible());
    // Hiding ignores the coordinates passed with it: the stroke keeps its last place instead of
    // moving to (0, 0).
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerHLine()->line(), QLineF(70, 50, 130, 50));
    // The size is static and init() does not reset it, so it is put back here for the tests that
    // follow.
    VeridanMeasurementsSegment::snapMarkerSize = 15;

    // Every item constructor restyles the marker from its pen.
    TestLengthItem item(QPen(QColor(10, 20, 30), 5), QFont(), QBrush(), 1, &scene);
    // The item's pen is 5 wide and almost black, yet the marker gets a width of 2 and its own
    // light colour, so it stands out whatever colour the item has.
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerCircle()->pen().width(), 2);
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerCircle()->pen().color(), QColor(133, 240, 247));
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerHLine()->pen().color(), QColor(255, 255, 255));
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerVLine()->zValue(), 1200.0);
}

void ItemsCoreTest::familyItemsSurviveScenes()
{
    // Asks the accessors for the items at each call instead of keeping pointers, because a scene
    // that goes away takes its items with it and old pointers would dangle.
    const auto addFamily = [](QGraphicsScene *target) {
        target->addItem(VeridanMeasurementsSegment::snapMarkerCircle());
        target->addItem(VeridanMeasurementsSegment::snapMarkerHLine());
        target->addItem(VeridanMeasurementsSegment::snapMarkerVLine());
        target->addItem(VeridanMeasurementsSegment::temporaryLine());
    };

    // A scene deleted while it holds the family items deletes them.
    auto *first = new QGraphicsScene(0, 0, 800, 600);
    addFamily(first);
    QCOMPARE(first->items().size(), 4);
    delete first;
    // The accessor must not return the deleted circle. It hands out an item that is usable and
    // belongs to no scene yet.
    QVERIFY(VeridanMeasurementsSegment::snapMarkerCircle()->scene() == nullptr);
    QVERIFY(VeridanMeasurementsSegment::temporaryLine()->scene() == nullptr);

    // So does a scene that is cleared.
    QGraphicsScene second(0, 0, 800, 600);
    addFamily(&second);
    second.clear();
    QVERIFY(second.items().isEmpty());

    // The next use makes new ones, which work as before.
    VeridanMeasurementsSegment::showNearestPointMarker(true, 10, 10);
    QVERIFY(VeridanMeasurementsSegment::snapMarkerCircle()->isVisible());
    QVERIFY(VeridanMeasurementsSegment::snapMarkerCircle()->scene() == nullptr);
    // Building an item styles the newly made marker as well, so replacements look like the ones
    // they follow.
    TestLengthItem item(redPen(), QFont(), QBrush(), 1, &second);
    QCOMPARE(VeridanMeasurementsSegment::snapMarkerCircle()->pen().color(), QColor(133, 240, 247));

    // At the end the test's own scene deletes the strokes and the temporary line;
    // the circle, in no scene, is left for the exit to delete.
    scene.addItem(VeridanMeasurementsSegment::snapMarkerHLine());
    scene.addItem(VeridanMeasurementsSegment::snapMarkerVLine());
    scene.addItem(VeridanMeasurementsSegment::temporaryLine());
}

// Creates the application object before the test object, which the scene member needs, and
// destroys the two in the reverse order.
QTEST_MAIN(ItemsCoreTest)
#include "tst_itemscore.moc"
