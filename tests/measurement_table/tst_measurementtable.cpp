// The measurement table: kept rows, item rows, polygon ratio rows and the statistics of
// multiple distances.
#include "../measurement_scene/MeasurementSceneFixture.h"

#include "App/StartUp.h"
#include "Measurements/MeasurementNumbering.h"
#include "Measurements/MeasurementStatistics.h"
#include "Measurements/Items/VeridanColorCounting.h"
#include "Measurements/Items/VeridanMultipleLineItem.h"
#include "View/ReadableLabelFont.h"

#include <QFontMetricsF>

#include <cmath>

// Qt Test calls the private slots in the order declared here, and a slot ending in _data first
// fills the rows that its namesake is run with. The tests that draw build a SceneFixture of their
// own, so table, settings and items start fresh for each run. They draw with simulated mouse input
// and then read the table back by row and column, where column 0 is the name, 1 the parameter, 2
// the value and 3 the unit.
class MeasurementTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void keptRowsStayUntouched();
    void undoneLineHasNoRow();
    void statisticsOfOneGroup();
    void statisticsPerGroup();
    void singleDistanceShowsOnlyItsLength();
    void statisticsUnit_data();
    void statisticsUnit();
    void ratioOfNestedPolygons_data();
    void ratioOfNestedPolygons();
    void zeroAreaPolygonGivesNoRatio_data();
    void zeroAreaPolygonGivesNoRatio();
    void ratioArithmetic_data();
    void ratioArithmetic();
    void newCategoryNameRelabelsMarks();
    void renameCountingItem();

    void doubleClickEndsChainWithoutSegment();
    void numbersOfTexts_data();
    void numbersOfTexts();
    void numberingAfterKeptRows_data();
    void numberingAfterKeptRows();
    void numberingAfterUndo();
    void readableFont_data();
    void readableFont();
    void newLabelsReadableAtFittingZoom();
    void columnsFitTheirContents();
};

namespace {

// Returns the four corners from the top left one around, without repeating the first at the end. A
// negative height means "same as side", so 0 stays a real height. With top left (100, 100), side
// 20 and height 15 the corners are (100, 100), (120, 100), (120, 115) and (100, 115), an area of
// 300.
QList<QPointF> square(QPointF topLeft, double side, double height = -1)
{
    const double h = height < 0 ? side : height;
    return {topLeft, topLeft + QPointF(side, 0), topLeft + QPointF(side, h), topLeft + QPointF(0, h)};
}

// One multiple-distance segment of the given length in pixels, in the current chain.
void drawSegment(SceneFixture &f, double y, double length)
{
    // Tool 100 draws multiple distances. Setting it here lets a test mix these segments with other
    // tools. A length of 0 makes a drag that ends where it began.
    f.settings.activeTool = 100;
    f.drag(QPointF(100, y), QPointF(100 + length, y));
}

} // namespace

// Runs once, before the first test, so that the substitutions are in place before a label or a
// column is measured.
void MeasurementTableTest::initTestCase()
{
    installFontSubstitutions();
}

void MeasurementTableTest::init()
{
    // The group number is static and outlives the fixtures. Tests that expect names beginning with
    // MD1 would otherwise depend on which tests ran before them, since statisticsPerGroup moves
    // the number on.
    VeridanMultipleLineItem::multipleLineGroup = 1;
}

void MeasurementTableTest::keptRowsStayUntouched()
{
    SceneFixture f;
    // Six rows that belong to no item stand in for the rows kept from earlier.
    f.window.table.setRowCount(6);
    for (int row = 0; row < 6; ++row)
        f.window.table.setItem(row, 0, new QTableWidgetItem(QStringLiteral("Stored %1").arg(row)));
    // Tells the scene that its own rows begin at index 6. The update that follows has no items to
    // write and must leave rows 0 to 5 alone.
    f.scene->setCurrentRow(6);
    f.scene->updateTable();
    QCOMPARE(f.rowCount(), 6);
    QCOMPARE(f.cell(5, 0), QStringLiteral("Stored 5"));

    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    QCOMPARE(f.rowCount(), 7);
    QCOMPARE(f.cell(0, 0), QStringLiteral("Stored 0"));
    // The new item goes below the kept rows, at index 6. It is named L1 because none of the kept
    // texts is a line name.
    QCOMPARE(f.cell(6, 0), QStringLiteral("L1"));
}

void MeasurementTableTest::undoneLineHasNoRow()
{
    SceneFixture f;
    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    f.drawLine(QPointF(100, 300), QPointF(400, 300));
    QCOMPARE(f.rowCount(), 2);
    // Undo takes back the second line, so its row must go while L1 stays in row 0.
    f.scene->undo();
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.cell(0, 0), QStringLiteral("L1"));
    f.scene->redo();
    QCOMPARE(f.rowCount(), 2);
    QCOMPARE(f.cell(1, 0), QStringLiteral("L2"));
    // Redo brings back the name and also the length: from x = 100 to x = 400 is 300 pixels.
    QCOMPARE(f.value(1), 300.0);
}

void MeasurementTableTest::statisticsOfOneGroup()
{
    SceneFixture f;
    drawSegment(f, 100, 1);
    drawSegment(f, 200, 2);
    drawSegment(f, 300, 3);

    // Three segment rows come first, then four rows of statistics for the group, in the order Min,
    // Max, Mean, SD.
    QCOMPARE(f.rowCount(), 7);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(f.cell(row, 0), QStringLiteral("MD1-%1").arg(row + 1));
        QCOMPARE(f.cell(row, 1), QStringLiteral("Length"));
        QCOMPARE(f.value(row), double(row + 1));
    }
    // rowOf gives -1 when no row has that name.
    QCOMPARE(f.rowOf(QStringLiteral("ML")), -1);
    const QStringList tools = {"MD1_Min", "MD1_Max", "MD1_Mean", "MD1_SD"};
    const QStringList parameters = {"Min", "Max", "Mean", "Stddev"};
    // The deviation divides by the number of distances, not by one less. Around the mean 2 the
    // squares are 1, 0 and 1, so it is sqrt(2/3), about 0.816; dividing by 2 would give 1.
    const QList<double> values = {1, 3, 2, std::sqrt(2.0 / 3.0)};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(f.cell(3 + i, 0), tools.at(i));
        QCOMPARE(f.cell(3 + i, 1), parameters.at(i));
        QVERIFY2(qFuzzyCompare(f.value(3 + i), values.at(i)), qPrintable(f.cell(3 + i, 2)));
        QCOMPARE(f.cell(3 + i, 3), QStringLiteral("pixels"));
    }
}

// Draws 10 and 20 in group 1, 30 in group 2, 40 and 60 in group 3, then deletes group 2. The
// groups that remain must keep their numbers and their own statistics.
void MeasurementTableTest::statisticsPerGroup()
{
    SceneFixture f;
    drawSegment(f, 100, 10);
    drawSegment(f, 150, 20);
    f.scene->advanceMultipleLineId();
    drawSegment(f, 200, 30);
    f.scene->advanceMultipleLineId();
    drawSegment(f, 250, 40);
    drawSegment(f, 300, 60);
    // Type 102 takes out the segment of group 2. This leaves four segment rows, 0 to 3, followed
    // by MD1 statistics in rows 4 to 7 and MD3 statistics in rows 8 to 11.
    f.scene->deleteMeasurementsOfType(102);

    // Mean is the third statistics row of its group, hence 4 + 2 = 6 for MD1 and 8 + 2 = 10 for
    // MD3. The means are (10 + 20) / 2 = 15 and (40 + 60) / 2 = 50.
    QCOMPARE(f.rowOf(QStringLiteral("MD1_Mean")), 6);
    QCOMPARE(f.value(6), 15.0);
    QCOMPARE(f.rowOf(QStringLiteral("MD2_Min")), -1);
    QCOMPARE(f.rowOf(QStringLiteral("MD3_Mean")), 10);
    QCOMPARE(f.value(10), 50.0);
    QCOMPARE(f.rowCount(), 12);
}

// A group needs at least two distances before statistics rows appear; with one, the table holds
// just the segment.
void MeasurementTableTest::singleDistanceShowsOnlyItsLength()
{
    SceneFixture f;
    drawSegment(f, 100, 25);
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.cell(0, 0), QStringLiteral("MD1-1"));
}

void MeasurementTableTest::statisticsUnit_data()
{
    QTest::addColumn<QList<double>>("lengths");
    QTest::addColumn<double>("minimum");
    QTest::newRow("0.05 and 0.2 mm") << QList<double>{5, 20} << 0.05;
    // A drag without length draws no segment: the group keeps its minimum and its unit.
    QTest::newRow("zero length last") << QList<double>{5, 20, 0} << 0.05;
}

// A short length may switch its own row to a smaller unit, but the statistics of a group must
// share one unit, or Min and Max could not be compared at a glance.
void MeasurementTableTest::statisticsUnit()
{
    QFETCH(QList<double>, lengths);
    QFETCH(double, minimum);
    SceneFixture f;
    f.settings.unit = QStringLiteral("mm");
    f.settings.calibration = 0.01;
    double y = 100;
    for (double length : lengths)
        drawSegment(f, y += 50, length);

    // The four statistics rows are adjacent and start with Min, so the loop below covers Min, Max,
    // Mean and SD.
    const int minRow = f.rowOf(QStringLiteral("MD1_Min"));
    QVERIFY(minRow >= 0);
    QCOMPARE(f.value(minRow), minimum);
    for (int row = minRow; row < minRow + 4; ++row)
        QCOMPARE(f.cell(row, 3), QStringLiteral("mm"));
    // The 0.05 mm segment itself is shown in micrometres.
    QCOMPARE(f.value(0), 50.0);
    QCOMPARE(f.cell(0, 3), QStringLiteral("\u00B5m"));
}

// The small square spans x 104 to 114 and y 102 to 112, which lies inside both larger shapes. The
// ratio is the first area over the second in percent, to one decimal: 400/100 is 400, 100/400 is
// 25 and 100/300 is 33.3.
void MeasurementTableTest::ratioOfNestedPolygons_data()
{
    QTest::addColumn<QList<QPointF>>("first");
    QTest::addColumn<QList<QPointF>>("second");
    QTest::addColumn<double>("ratio");
    const QList<QPointF> big = square(QPointF(100, 100), 20);     // 400
    const QList<QPointF> small = square(QPointF(104, 102), 10);   // 100
    const QList<QPointF> wide = square(QPointF(100, 100), 20, 15); // 300
    QTest::newRow("400 then 100") << big << small << 400.0;
    QTest::newRow("100 then 400") << small << big << 25.0;
    QTest::newRow("100 inside 300") << small << wide << 33.3;
}

// Drawing order alone decides the direction of the ratio. The first polygon is on top of the
// fraction even when it is the inner one, and the reverse ratio gets no row.
void MeasurementTableTest::ratioOfNestedPolygons()
{
    QFETCH(QList<QPointF>, first);
    QFETCH(QList<QPointF>, second);
    QFETCH(double, ratio);
    SceneFixture f;
    f.drawPolygon(first);
    f.drawPolygon(second);

    const int row = f.rowOf(QStringLiteral("P1A1/P2A2"));
    QVERIFY(row >= 0);
    QCOMPARE(f.cell(row, 1), QStringLiteral("Ratio"));
    QCOMPARE(f.value(row), ratio);
    QCOMPARE(f.cell(row, 3), QStringLiteral("%"));
    QCOMPARE(f.rowOf(QStringLiteral("P2A2/P1A1")), -1);
    QCOMPARE(f.rowCount(), 5); // each polygon's perimeter and area rows, and one ratio
}

// Both orders are needed because the zero area is the divisor in one case and the dividend in the
// other.
void MeasurementTableTest::zeroAreaPolygonGivesNoRatio_data()
{
    QTest::addColumn<bool>("pointFirst");
    QTest::newRow("point polygon second") << false;
    QTest::newRow("point polygon first") << true;
}

void MeasurementTableTest::zeroAreaPolygonGivesNoRatio()
{
    QFETCH(bool, pointFirst);
    SceneFixture f;
    // A polygon with a single corner has no area, yet it lies inside the square, so nesting alone
    // would call for a ratio.
    const QList<QPointF> point = {QPointF(110, 110)};
    if (pointFirst)
        f.drawPolygon(point);
    f.drawPolygon(square(QPointF(100, 100), 20));
    if (!pointFirst)
        f.drawPolygon(point);

    // Shows that the point polygon did become an item; without this the missing ratio row could
    // simply come from a missing polygon.
    QCOMPARE(f.items().size(), 2);
    for (int row = 0; row < f.rowCount(); ++row)
        QVERIFY2(f.cell(row, 1) != QLatin1String("Ratio"), qPrintable(f.cell(row, 0)));
    QCOMPARE(f.rowCount(), 4); // perimeter and area of each polygon
}

// The percent column counts only where written is true; the 0.0 in the other rows is a filler.
void MeasurementTableTest::ratioArithmetic_data()
{
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("other");
    QTest::addColumn<bool>("written");
    QTest::addColumn<double>("percent");
    QTest::newRow("400/100") << 400.0 << 100.0 << true << 400.0;
    QTest::newRow("100/300") << 100.0 << 300.0 << true << 33.3;
    QTest::newRow("other zero") << 100.0 << 0.0 << false << 0.0;
    QTest::newRow("both zero") << 0.0 << 0.0 << false << 0.0;
    // A zero dividend is refused as well, although 0/100 could be computed. This matches the point
    // polygon drawn first.
    QTest::newRow("zero inside") << 0.0 << 100.0 << false << 0.0;
    // 1e12 / 1e-3 in percent is 1e17, far beyond the largest 32-bit int, 2147483647.
    QTest::newRow("beyond int") << 1e12 << 1e-3 << false << 0.0;
    QTest::newRow("not a number") << std::nan("") << 1.0 << false << 0.0;
}

void MeasurementTableTest::ratioArithmetic()
{
    QFETCH(double, area);
    QFETCH(double, other);
    QFETCH(bool, written);
    QFETCH(double, percent);
    double result = 0.0;
    // The return value says whether a ratio exists. The result is compared only in that case, so
    // nothing is required of it after a refusal.
    QCOMPARE(MeasurementStatistics::areaRatioPercent(area, other, result), written);
    if (written)
        QCOMPARE(result, percent);
}

void MeasurementTableTest::newCategoryNameRelabelsMarks()
{
    SceneFixture f;
    writeMainSetting(f.window.module + QStringLiteral("/Category/0"), QStringLiteral("Nucleus"));
    f.window.checkedCategory = 0;
    // The three clicks at x = 100, 150 and 200 with category 0 checked add three marks to one
    // counting item, not three items.
    for (int i = 0; i < 3; ++i) {
        f.settings.activeTool = 18;
        f.click(QPointF(100 + 50 * i, 100));
    }
    auto *counting = dynamic_cast<VeridanColorCounting *>(f.items().first());
    QCOMPARE(counting->markTexts(), QStringList({"N1", "N2", "N3"}));

    writeMainSetting(f.window.module + QStringLiteral("/Category/0"), QStringLiteral("Erythrocyte"));
    f.scene->updateCountingCategories();
    // The item is updated in place: the pointer obtained above still serves, the marks keep their
    // numbers and just the letter changes. Nucleus gives a capital N, Erythrocyte a small e.
    QCOMPARE(counting->markTexts(), QStringList({"e1", "e2", "e3"}));
    QCOMPARE(f.cell(0, 0), QStringLiteral("Erythrocyte"));
    QCOMPARE(f.value(0), 3.0);

    // A category whose name was removed keeps what it had.
    removeMainSetting(f.window.module + QStringLiteral("/Category/0"));
    f.scene->updateCountingCategories();
    QCOMPARE(counting->markTexts(), QStringList({"e1", "e2", "e3"}));
}

// The line is drawn first, so the counting item has index 1. Renaming must reach that item and no
// other kind.
void MeasurementTableTest::renameCountingItem()
{
    SceneFixture f;
    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    f.window.checkedCategory = 1;
    f.settings.activeTool = 18;
    f.click(QPointF(500, 500));
    f.scene->renameCountingItem(QStringLiteral("Platelet"), 1);
    QCOMPARE(f.cell(1, 0), QStringLiteral("Platelet"));
    f.scene->renameCountingItem(QStringLiteral("Line"), 0); // not a counting item
    // Index 7 lies past the two items and must be ignored.
    f.scene->renameCountingItem(QStringLiteral("Nothing"), 7);
    QCOMPARE(f.cell(0, 0), QStringLiteral("L1"));
}

// A chain ends with a double click, which also delivers ordinary clicks. If those left a segment
// of length 0, Min would fall to 0 and Mean to 6 / 4 = 1.5.
void MeasurementTableTest::doubleClickEndsChainWithoutSegment()
{
    SceneFixture f;
    drawSegment(f, 100, 1);
    drawSegment(f, 200, 2);
    drawSegment(f, 300, 3);
    // The double click's own clicks draw no zero-length segment into the statistics.
    f.doubleClick(QPointF(600, 600));
    QCOMPARE(f.rowCount(), 7);
    QCOMPARE(f.value(f.rowOf(QStringLiteral("MD1_Min"))), 1.0);
    QCOMPARE(f.value(f.rowOf(QStringLiteral("MD1_Mean"))), 2.0);
    QVERIFY(qFuzzyCompare(f.value(f.rowOf(QStringLiteral("MD1_SD"))), std::sqrt(2.0 / 3.0)));
    // Nor does a click of the tool without a drag.
    f.settings.activeTool = 100;
    f.click(QPointF(700, 700));
    QCOMPARE(f.rowCount(), 7);
}

// The columns after the letters give the expected highest index for those letters, the highest
// group, and the highest index within group 2. In each of them 0 means that nothing matched.
void MeasurementTableTest::numbersOfTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("indexInGroup2");

    const QStringList d = {"D", "Distance"};
    QTest::newRow("none") << QStringList() << d << 0 << 0 << 0;
    QTest::newRow("lines") << QStringList{"D1", "D3", "D2"} << d << 3 << 0 << 0;
    // A tool can go by more than one name, so the letters are a list, and a renamed row still
    // counts: "Distance 4" beats "D1".
    QTest::newRow("renamed") << QStringList{"D1", "Distance 4"} << d << 4 << 0 << 0;
    // L7 and DA2 carry other letters and do not count for D. MD1-9 does not either, but it does
    // make 1 the highest group.
    QTest::newRow("other letters") << QStringList{"L7", "DA2", "MD1-9"} << d << 0 << 1 << 0;
    QTest::newRow("circle area") << QStringList{"\u00D81", "\u00D85A"} << QStringList{"\u00D8", "\u00D8A"} << 5 << 0 << 0;
    QTest::newRow("polygon") << QStringList{"P1L1", "P2A2"} << QStringList{"PL", "PA"} << 2 << 0 << 0;
    // MD2-3 supplies index 3, both overall and within group 2. The highest group is 4, which
    // appears here in a statistics name only.
    QTest::newRow("groups") << QStringList{"MD1-1", "MD2-3", "MD2_Mean", "MD4_SD"} << QStringList{"MD-"} << 3 << 4 << 3;
    // 99999999999 does not fit an int, so that text is passed over and D2 decides.
    QTest::newRow("huge number") << QStringList{"D99999999999", "D2"} << d << 2 << 0 << 0;
}

void MeasurementTableTest::numbersOfTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, letters);
    QFETCH(int, index);
    QFETCH(int, group);
    QFETCH(int, indexInGroup2);
    QCOMPARE(MeasurementNumbering::highestIndex(texts, letters), index);
    QCOMPARE(MeasurementNumbering::highestGroup(texts), group);
    QCOMPARE(MeasurementNumbering::highestGroupIndex(texts, 2), indexInGroup2);
}

// The tools are 4 for a line, 3 for a distance, 7 for a circle and 100 for multiple distances; the
// last column is the name the next item must get.
void MeasurementTableTest::numberingAfterKeptRows_data()
{
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("first");

    QTest::newRow("line") << QStringList{"L1", "L2"} << 4 << "L3";
    QTest::newRow("line, other tools kept") << QStringList{"D1", "\u00D83", "MD1-4"} << 4 << "L1";
    QTest::newRow("distance") << QStringList{"D1"} << 3 << "D2";
    QTest::newRow("distance renamed") << QStringList{"Distance 2"} << 3 << "D3";
    QTest::newRow("circle") << QStringList{"\u00D81", "\u00D81A"} << 7 << "\u00D82";
    // Multiple distances drawn after kept rows open a new group instead of carrying on as MD1-3,
    // so they do not mix with the kept statistics.
    QTest::newRow("multiple distance") << QStringList{"MD1-1", "MD1-2", "MD1_Min"} << 100 << "MD2-1";
    // The statistics row by itself is enough to reserve group 3.
    QTest::newRow("multiple distance after group 3") << QStringList{"MD3_Mean"} << 100 << "MD4-1";
}

void MeasurementTableTest::numberingAfterKeptRows()
{
    QFETCH(QStringList, kept);
    QFETCH(int, tool);
    QFETCH(QString, first);

    // The rows a reopened picture puts at the top of the table, without items.
    SceneFixture f;
    f.window.table.setColumnCount(4);
    f.window.table.setRowCount(kept.size());
    for (int row = 0; row < kept.size(); ++row)
        f.window.table.setItem(row, 0, new QTableWidgetItem(kept.at(row)));
    f.scene->setCurrentRow(kept.size());
    if (tool == 4) {
        f.drawLine(QPointF(100, 100), QPointF(300, 100));
    } else {
        f.settings.activeTool = tool;
        f.drag(QPointF(400, 400), QPointF(500, 400));
    }
    // A tool may write several rows for one item, so the test asks for more rows than before and
    // reads the first new one, at index kept.size().
    QVERIFY(f.rowCount() > kept.size());
    QCOMPARE(f.cell(kept.size(), 0), first);
}

// The number of an undone line is free again: the line drawn after the undo becomes L3, not L4.
// Its length of 500 pixels tells it from the undone L3, which had 400.
void MeasurementTableTest::numberingAfterUndo()
{
    SceneFixture f;
    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    f.drawLine(QPointF(100, 300), QPointF(400, 300));
    f.drawLine(QPointF(100, 500), QPointF(500, 500));
    f.scene->undo();
    f.drawLine(QPointF(100, 700), QPointF(600, 700));
    QCOMPARE(f.rowCount(), 3);
    QCOMPARE(f.cell(2, 0), QStringLiteral("L3"));
    QCOMPARE(f.value(2), 500.0);
}

// Zoom is the factor from scene size to screen size, and 0 means it is not known yet, in which
// case the font stays as it was.
void MeasurementTableTest::readableFont_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("enlarged");

    QTest::newRow("no zoom known") << 0.0 << false;
    QTest::newRow("full size") << 1.0 << false;
    QTest::newRow("fitting 1080p") << 0.45 << true;
    QTest::newRow("fitting 4K") << 0.2 << true;
    QTest::newRow("tiny") << 0.001 << true;
}

void MeasurementTableTest::readableFont()
{
    QFETCH(double, zoom);
    QFETCH(bool, enlarged);
    const QFont small(QStringLiteral("Verdana"), 10);
    const QFont font = ReadableLabelFont::atZoom(small, zoom);
    QCOMPARE(font.pointSizeF() > small.pointSizeF(), enlarged);
    // The smaller the zoom, the larger the font must be: at 0.001 a label 12 pixels high on screen
    // needs a height of 12000. The height is therefore checked only while the font stays below
    // 4000 points.
    if (zoom > 0.0 && font.pointSizeF() < 4000)
        QVERIFY2(QFontMetricsF(font).height() * zoom >= ReadableLabelFont::minimumScreenPixels,
                 qPrintable(QString::number(font.pointSizeF())));
    QCOMPARE(font.family(), small.family());
    // Pixel-sized fonts grow in pixels.
    QFont pixels(QStringLiteral("Verdana"));
    // A font set in pixels reports a point size of -1, so its growth can be seen only in
    // pixelSize.
    pixels.setPixelSize(10);
    const QFont grown = ReadableLabelFont::atZoom(pixels, zoom);
    QCOMPARE(grown.pixelSize() > 10, enlarged);
}

void MeasurementTableTest::newLabelsReadableAtFittingZoom()
{
    SceneFixture f;
    f.settings.itemFont = QFont(QStringLiteral("Verdana"), 10);
    // The zoom is set before drawing because the test is about labels of items created afterwards.
    f.scene->setFittingZoom(0.3);
    f.drawLine(QPointF(100, 100), QPointF(300, 100));
    f.settings.activeTool = 100;
    f.drag(QPointF(100, 400), QPointF(500, 400));
    QCOMPARE(f.scene->segments().size(), 2);
    for (VeridanMeasurementsSegment *item : f.scene->segments()) {
        auto *labelled = dynamic_cast<VeridanItemsGroup *>(item);
        QVERIFY(labelled && labelled->labelItem());
        // 12 pixels on screen at zoom 0.3 ask for a font height of at least 12 / 0.3 = 40 in the
        // scene.
        QVERIFY(QFontMetricsF(labelled->labelItem()->font()).height() * 0.3 >= 12.0);
    }
}


void MeasurementTableTest::columnsFitTheirContents()
{
    SceneFixture f;
    f.window.table.setColumnCount(4);
    f.window.table.setHorizontalHeaderLabels({"Tool", "Parameter", "Value", "Unit"});
    // Starts with columns too narrow for their texts, so the test passes only if drawing the line
    // widens them.
    for (int column = 0; column < 4; ++column)
        f.window.table.setColumnWidth(column, 20);
    f.settings.unit = QStringLiteral("mm");
    // The line is 1800 pixels long, which makes 1800 * 0.0012345 = 2.2221 mm, a value with several
    // digits to fit.
    f.settings.calibration = 0.0012345;
    f.drawLine(QPointF(100, 100), QPointF(1900, 100));
    QCOMPARE(f.rowCount(), 1);
    const QFontMetrics metrics(f.window.table.font());
    for (int column = 0; column < 4; ++column) {
        const QString text = f.cell(0, column);
        // Checks a lower bound only, using the advance of the text in the table's own font; a
        // column may be wider.
        QVERIFY2(f.window.table.columnWidth(column) >= metrics.horizontalAdvance(text),
                 qPrintable(QStringLiteral("%1: %2 px for \"%3\"").arg(column).arg(f.window.table.columnWidth(column)).arg(text)));
    }
}

// QTEST_MAIN supplies main() with the application object that widgets and fonts need. The moc file
// is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MeasurementTableTest)
#include "tst_measurementtable.moc"
