// Measuring pictures as a new user does, from the first click to the reopened file: every
// measurement tool of the tools row on a still frozen from live video, each table row
// against the geometry drawn, the picture saved with F10 and opened again, one more of
// each tool with numbers of its own, and the reference scale kept across pictures.
#include "RoadDriver.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QSet>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

QStringList picturesIn(const QString &folder)
{
    return QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name);
}

// How a tool is used on the picture, in picture coordinates.
struct Gesture
{
    enum Kind { Drag, DragThenClick, Clicks, ClicksThenDoubleClick, Drags };
    Kind kind;
    QList<QPointF> points;
};

// One tool of the measurement tools row, what it is drawn with, and the rows it must
// give: tool name, parameter and value in pixels.
struct ToolCase
{
    QString toolTip;
    Gesture gesture;
    QList<std::tuple<QString, QString, double>> rows;
};

// Picture positions apart from each other, so that no point snaps onto another item.
QList<ToolCase> toolCases(int round)
{
    const double dy = round * 40; // the second round draws beside the first
    const auto p = [dy](double x, double y) { return QPointF(x, y + dy); };
    return {
        {"Measure Distance", {Gesture::Drag, {p(100, 100), p(400, 500)}}, {{"D%1", "Length", 500}}},
        {"Measure a Distance", {Gesture::DragThenClick, {p(100, 650), p(500, 650), p(300, 680)}},
         {{"L%1", "Length", 400}}},
        {"Multiple Distance Measurement",
         {Gesture::Drags, {p(700, 100), p(1000, 100), p(1000, 100), p(1000, 500), p(1200, 560)}},
         {{"MD%2-1", "Length", 300}, {"MD%2-2", "Length", 400}, {"MD%2_Min", "Min", 300},
          {"MD%2_Max", "Max", 400}, {"MD%2_Mean", "Mean", 350}, {"MD%2_SD", "Stddev", 50}}},
        {"Measure a circle by radius", {Gesture::Drag, {p(1400, 300), p(1500, 300)}},
         {{"\u00D8%1", "Diameter", 200}}},
        {"Measure a Circle by 3 Points", {Gesture::Clicks, {p(1700, 300), p(1900, 300), p(1800, 400)}},
         {{"\u00D8%3", "Diameter", 200}}},
        {"Measure an Angle by 3 Points", {Gesture::Clicks, {p(100, 1000), p(300, 1000), p(300, 800)}},
         {{"\u03B1%1", "Angle", 90}}},
        {"Measure a Polygon",
         {Gesture::ClicksThenDoubleClick, {p(1100, 800), p(1300, 800), p(1300, 1000), p(1100, 1000)}},
         {{"P%1A%1", "Area", 40000}, {"P%1L%1", "Perimeter", 800}}},
        {"Measure a Free Form Distance",
         {Gesture::ClicksThenDoubleClick, {p(1500, 800), p(1800, 800), p(1800, 1200)}},
         {{"FL %1L%1", "Perimeter", 700}}},
        {"Measure a Free Form Curve", {Gesture::Drag, {p(100, 1300), p(500, 1300)}}, {{"C%1", "Length", 400}}},
    };
}

QString numbered(QString name, int round)
{
    // %1 the tool's number, %2 the chain's group, %3 the second circle's number.
    return name.replace(QLatin1String("%1"), QString::number(round))
        .replace(QLatin1String("%2"), QString::number(round))
        .replace(QLatin1String("%3"), QString::number(2 * round));
}

} // namespace

class RoadMeasuringTest : public QObject
{
    Q_OBJECT

private slots:
    void everyToolOnStillSavedAndReopened();
    void referenceScaleAcrossPictures();
    void toolsInMillimetresAfterCalibration();
    void init() { shownTool = QStringLiteral("Measure Distance"); }

private:
    bool chooseTool(RoadDriver &road, const QString &toolTip);
    bool draw(RoadDriver &road, const Gesture &gesture);
    void verifyRows(RoadDriver &road, const ToolCase &tool, int round);
    void verifyFitted(RoadDriver &road);
    void verifyReadable(RoadDriver &road);

    QString shownTool = QStringLiteral("Measure Distance");
};

bool RoadMeasuringTest::chooseTool(RoadDriver &road, const QString &toolTip)
{
    // The tools row opens from the measurement button's right click; the button then
    // carries the tool chosen.
    // The button shows the tool last chosen (or the one its own last use left there).
    QString button = shownTool;
    if (!road.findButton(button)) {
        for (const ToolCase &tool : toolCases(1)) {
            if (road.findButton(tool.toolTip)) {
                button = tool.toolTip;
                break;
            }
        }
    }
    road.choosePopupEntry(toolTip);
    if (!road.rightClickButton(button) || !road.answersUsed())
        return false;
    shownTool = toolTip;
    return true;
}

bool RoadMeasuringTest::draw(RoadDriver &road, const Gesture &gesture)
{
    const QList<QPointF> &p = gesture.points;
    switch (gesture.kind) {
    case Gesture::Drag:
        return road.dragOnPicture(p.at(0), p.at(1));
    case Gesture::DragThenClick:
        return road.dragOnPicture(p.at(0), p.at(1)) && road.clickOnPicture(p.at(2));
    case Gesture::Clicks:
        for (const QPointF &point : p) {
            if (!road.clickOnPicture(point))
                return false;
        }
        return true;
    case Gesture::ClicksThenDoubleClick:
        for (int i = 0; i + 1 < p.size(); ++i) {
            if (!road.clickOnPicture(p.at(i)))
                return false;
        }
        return road.doubleClickOnPicture(p.last());
    case Gesture::Drags:
        // Pairs of points, one segment each; a last single point is the double click
        // that ends the chain.
        for (int i = 0; i + 1 < p.size(); i += 2) {
            if (!road.dragOnPicture(p.at(i), p.at(i + 1)))
                return false;
        }
        return p.size() % 2 == 0 || road.doubleClickOnPicture(p.last());
    }
    return false;
}

void RoadMeasuringTest::verifyRows(RoadDriver &road, const ToolCase &tool, int round)
{
    const QVector<QStringList> table = road.measurementTable();
    for (const auto &[nameForm, parameter, value] : tool.rows) {
        const QString name = numbered(nameForm, round);
        const QStringList *found = nullptr;
        for (const QStringList &row : table) {
            if (row.value(0) == name)
                found = &row;
        }
        QVERIFY2(found, qPrintable(QStringLiteral("%1: no row %2 in %3")
                                       .arg(tool.toolTip, name, [&table] {
                                           QStringList tools;
                                           for (const QStringList &row : table)
                                               tools << row.join('/');
                                           return tools.join(QStringLiteral(", "));
                                       }())));
        QCOMPARE(found->value(1), parameter);
        // A click lands on a screen pixel: at the fitting zoom that is up to about two
        // picture pixels from the point meant, at each end.
        const double shown = found->value(2).toDouble();
        QVERIFY2(std::abs(shown - value) <= std::max(std::abs(value) < 50 ? 0.04 : 4.0, std::abs(value) * 0.025),
                 qPrintable(QStringLiteral("%1 %2: %3 shown, %4 drawn").arg(name, parameter, found->value(2)).arg(value)));
    }
}

// The still fills its area in one direction at least: it opened at the fitting zoom.
void RoadMeasuringTest::verifyFitted(RoadDriver &road)
{
    QGraphicsView *view = road.pictureView();
    QVERIFY(view);
    QWidget *area = view->parentWidget();
    while (area && !qobject_cast<QAbstractScrollArea *>(area))
        area = area->parentWidget();
    QVERIFY(area);
    QTRY_VERIFY2(view->width() >= area->width() * 0.95 || view->height() >= area->height() * 0.95,
                 qPrintable(QStringLiteral("picture shown %1 x %2 in an area of %3 x %4")
                                .arg(view->width()).arg(view->height()).arg(area->width()).arg(area->height())));
}

// Value labels at least 12 screen pixels high at the zoom shown.
void RoadMeasuringTest::verifyReadable(RoadDriver &road)
{
    QGraphicsView *view = road.pictureView();
    QVERIFY(view && view->scene());
    const double zoom = view->transform().m11();
    int labels = 0;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (!text || !text->isVisible() || !text->toPlainText().contains(QLatin1Char('=')))
            continue;
        ++labels;
        QVERIFY2(QFontMetricsF(text->font()).height() * zoom >= 12.0,
                 qPrintable(QStringLiteral("\"%1\" is %2 px high").arg(text->toPlainText()).arg(QFontMetricsF(text->font()).height() * zoom)));
    }
    QVERIFY(labels > 0);
}

void RoadMeasuringTest::everyToolOnStillSavedAndReopened()
{
    RoadDriver road(QStringLiteral("road_measuring"));
    const QString folder = road.workFolder();
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    // Live video fits its area from its first frame on.
    verifyFitted(road);
    road.screenshot(QStringLiteral("live"));

    // The first tool freezes the picture.
    QVERIFY2(road.clickButton(shownTool), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(road.pictureView() && road.pictureView()->objectName() == QLatin1String("imageView"),
                             10000);
    verifyFitted(road);

    const QList<ToolCase> first = toolCases(1);
    for (const ToolCase &tool : first) {
        QVERIFY2(chooseTool(road, tool.toolTip), road.why());
        QVERIFY2(draw(road, tool.gesture), road.why());
        verifyRows(road, tool, 1);
        if (QTest::currentTestFailed())
            return;
    }
    road.screenshot(QStringLiteral("measured"));
    verifyReadable(road);
    QTableWidget *table = road.pictureView()->window()->findChild<QTableWidget *>(QStringLiteral("measurementTable"));
    if (table) {
        for (int column = 0; column < table->columnCount(); ++column)
            QVERIFY2(table->columnViewportPosition(column) + table->columnWidth(column)
                         <= table->viewport()->width() + 1,
                     qPrintable(QStringLiteral("column %1 ends outside the table").arg(column)));
    }

    // F10 saves the picture with its measurements.
    const int before = picturesIn(folder).size();
    QVERIFY2(road.pressKey(Qt::Key_F10), road.why());
    QTRY_COMPARE_WITH_TIMEOUT(picturesIn(folder).size(), before + 1, 10000);
    QString measured;
    for (const QString &name : picturesIn(folder)) {
        if (name.endsWith(QStringLiteral("_measured.jpg")))
            measured = name;
    }
    QVERIFY(!measured.isEmpty());
    const int savedRows = road.measurementTable().size();

    // Reopened: the table as saved; one more of each tool gets the next numbers.
    QTRY_VERIFY_WITH_TIMEOUT(road.listTexts(QStringLiteral("pictureStrip")).contains(measured), 20000);
    road.answerNext(QStringLiteral("Measurements data will be deleted"), QStringLiteral("OK"));
    QVERIFY2(road.clickListItem(measured), road.why());
    QTRY_COMPARE_WITH_TIMEOUT(road.measurementTable().size(), savedRows, 10000);
    road.forgetAnswers();
    verifyFitted(road);
    road.screenshot(QStringLiteral("reopened"));

    for (const ToolCase &tool : toolCases(2)) {
        QVERIFY2(chooseTool(road, tool.toolTip), road.why());
        QVERIFY2(draw(road, tool.gesture), road.why());
        verifyRows(road, tool, 2);
        if (QTest::currentTestFailed())
            return;
    }
    // The tool button clicked again, with its tool the last one used, takes the tool
    // again instead of leaving it.
    QVERIFY2(road.clickButton(shownTool), road.why());
    QVERIFY2(road.dragOnPicture(QPointF(600, 1400), QPointF(900, 1400)), road.why());
    verifyRows(road, {shownTool, {}, {{"C3", "Length", 300}}}, 3);

    QStringList names;
    for (const QStringList &row : road.measurementTable())
        names << row.value(0);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    road.screenshot(QStringLiteral("measured-again"));
    verifyReadable(road);
}

namespace {

// The reference scale's text on the picture: a number and a length unit alone.
bool referenceScaleShown(const RoadDriver &road)
{
    static const QRegularExpression scale(QStringLiteral("^\\d+(\\.\\d+)? (mm|\u00B5m|inch|mil)$"));
    for (const QString &text : road.pictureTexts()) {
        if (scale.match(text.trimmed()).hasMatch())
            return true;
    }
    return false;
}

} // namespace

// The reference scale, once on, stays on: on a frozen picture and on a calibrated picture
// opened from the strip in its place.
void RoadMeasuringTest::referenceScaleAcrossPictures()
{
    RoadDriver road(QStringLiteral("road_measuring_scale"));
    const QString folder = road.workFolder();
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    road.choosePopupEntry(QStringLiteral("Predefined 100x"));
    QVERIFY2(road.clickButton(QStringLiteral("Predefined Calibrations")), road.why());
    QVERIFY2(road.answersUsed(), road.why());

    // A calibrated picture in the strip: a line measured on a frozen frame, saved.
    QVERIFY2(road.clickButton(QStringLiteral("Measure Distance")), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(road.pictureView() && road.pictureView()->objectName() == QLatin1String("imageView"),
                             10000);
    QVERIFY2(road.dragOnPicture(QPointF(100, 200), QPointF(500, 200)), road.why());
    QVERIFY2(road.clickButton(QStringLiteral("Save Image [F10]")), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(!picturesIn(folder).isEmpty(), 10000);
    const QString saved = picturesIn(folder).last();
    QTRY_VERIFY_WITH_TIMEOUT(road.listTexts(QStringLiteral("pictureStrip")).contains(saved), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(road.statusTexts().contains(QStringLiteral("Loaded data files 100%")), 20000);
    QTRY_VERIFY(road.statusTexts().join('|').contains(QStringLiteral("Predefined 100x")));

    road.choosePopupEntry(QStringLiteral("Reference Scale"));
    // The overlay button shows its last overlay, the grid at first.
    QVERIFY2(road.rightClickButton(QStringLiteral("Show Grid")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QTRY_VERIFY2(referenceScaleShown(road), qPrintable(road.pictureTexts().join(QStringLiteral(" | "))));
    road.screenshot(QStringLiteral("scale"));

    road.answerNext(QStringLiteral("Measurements data will be deleted"), QStringLiteral("OK"));
    QVERIFY2(road.clickListItem(saved), road.why());
    road.forgetAnswers();
    QTRY_VERIFY2(road.statusTexts().join('|').contains(QStringLiteral("Predefined 100x")),
                 qPrintable(road.statusTexts().join('|')));
    QTRY_VERIFY2(referenceScaleShown(road), qPrintable(road.pictureTexts().join(QStringLiteral(" | "))));
    road.screenshot(QStringLiteral("scale-next-picture"));
}

// Calibrated by the drawn line, 1 mm = 100 pixels: the same geometry in millimetres.
void RoadMeasuringTest::toolsInMillimetresAfterCalibration()
{
    RoadDriver road(QStringLiteral("road_measuring_mm"));
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    QVERIFY2(road.clickButton(shownTool), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(road.pictureView() && road.pictureView()->objectName() == QLatin1String("imageView"),
                             10000);
    // The line laid across the middle of the picture spans 80 % of its 2000 pixels.
    QString seen;
    // The manager's Calibrate lays the line and asks for its length.
    road.answerNext(QStringLiteral("Magnifications and Calibration Manager"), QStringLiteral("Calibrate"));
    road.onNextDialog(QStringLiteral("Calibration"), [&seen](QWidget *dialog) {
        auto *distance = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("ok"));
        seen = dialog->metaObject()->className() + QStringLiteral(" ") + dialog->windowTitle();
        if (!distance || !ok) {
            dialog->close();
            return;
        }
        distance->setValue(16.0);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QVERIFY2(road.clickButton(QStringLiteral("Magnification and Calibration")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QVERIFY2(road.unexpectedDialogs().isEmpty(), qPrintable(road.unexpectedDialogs().join('\n') + seen));
    QTRY_VERIFY2(road.statusTexts().join('|').contains(QStringLiteral("Calibrated Pixel Size: 0.010000 mm")), qPrintable(seen + road.statusTexts().join('|')));

    const QList<ToolCase> tools = {
        {"Measure Distance", {Gesture::Drag, {QPointF(100, 100), QPointF(400, 500)}}, {{"D1", "Length", 5}}},
        {"Measure a Distance", {Gesture::DragThenClick, {QPointF(100, 650), QPointF(500, 650), QPointF(300, 680)}},
         {{"L1", "Length", 4}}},
        {"Measure a circle by radius", {Gesture::Drag, {QPointF(1400, 300), QPointF(1500, 300)}},
         {{"\u00D81", "Diameter", 2}, {"\u00D81A", "Area", M_PI}}},
        {"Measure a Polygon",
         {Gesture::ClicksThenDoubleClick,
          {QPointF(1100, 1000), QPointF(1300, 1000), QPointF(1300, 1200), QPointF(1100, 1200)}},
         {{"P1A1", "Area", 4}, {"P1L1", "Perimeter", 8}}},
    };
    for (const ToolCase &tool : tools) {
        QVERIFY2(chooseTool(road, tool.toolTip), road.why());
        QVERIFY2(draw(road, tool.gesture), road.why());
        verifyRows(road, tool, 1);
        if (QTest::currentTestFailed())
            return;
        for (const QStringList &row : road.measurementTable())
            QVERIFY2(row.value(3).startsWith(QStringLiteral("mm")), qPrintable(row.join('/')));
    }
    road.screenshot(QStringLiteral("millimetres"));
}

QTEST_MAIN(RoadMeasuringTest)
#include "tst_roadmeasuring.moc"
