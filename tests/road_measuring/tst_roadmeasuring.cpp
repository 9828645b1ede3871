// Measuring pictures as a new user does, from the first click to the reopened file: every
// measurement tool of the tools row on a still frozen from live video, each table row
// against the geometry drawn, the picture saved with F10 and opened again, one more of
// each tool with numbers of its own, and the reference scale kept across pictures; the
// overlays that measure on running live video, full-screen paging through measured
// pictures with the reference scale and the graticule, and an annotation renamed while an
// undo removes it.
#include "MainStore.h"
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
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QAction>
#include <QApplication>
#include <QFileSystemModel>
#include <QTreeView>

#include "Video/LiveView/VeridanLiveScene.h"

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
    void overlaysMeasureOnRunningLiveVideo();
    void fullScreenPagingThroughMeasuredPictures();
    void renameWhileUndoRemovesTheAnnotation();
    void workFolderShownInTheTree();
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
    // Until the window has loaded (the side menu shows), its second stage may still come
    // and set the measuring button back to Measure Distance, under the user's hand.
    QVERIFY2(road.waitForLoaded(), road.why());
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
    QVERIFY2(road.waitForLoaded(), road.why());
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
    QVERIFY2(road.waitForLoaded(), road.why());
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

namespace {

// The live scene while the live picture is the one shown, else null.
VeridanLiveScene *liveSceneShown(const RoadDriver &road)
{
    QGraphicsView *view = road.pictureView();
    if (!view || view->objectName() != QLatin1String("liveView"))
        return nullptr;
    return qobject_cast<VeridanLiveScene *>(view->scene());
}

// Waits until the live view has drawn count new camera frames, checking check() after each.
bool framesKeepArriving(const RoadDriver &road, int count, const std::function<bool()> &check)
{
    VeridanLiveScene *scene = liveSceneShown(road);
    if (!scene)
        return false;
    qint64 last = scene->livePixmap().cacheKey();
    for (int frame = 0; frame < count; ++frame) {
        const bool arrived = QTest::qWaitFor([&] {
            VeridanLiveScene *now = liveSceneShown(road);
            return now == scene && scene->livePixmap().cacheKey() != last;
        }, 10000);
        if (!arrived || !check())
            return false;
        last = scene->livePixmap().cacheKey();
    }
    return true;
}

// The status bar's calibration: units per pixel and the unit.
bool pixelSize(const RoadDriver &road, double *size, QString *unit)
{
    static const QRegularExpression pattern(QStringLiteral("Calibrated Pixel Size: ([0-9.]+) ([^|\\s]+)"));
    const QRegularExpressionMatch match = pattern.match(road.statusTexts().join(QLatin1Char('|')));
    if (!match.hasMatch())
        return false;
    *size = match.captured(1).toDouble();
    *unit = match.captured(2);
    return *size > 0;
}

// The frame drawn with the overlay label that reads labelText: its rectangle in the picture.
QRectF overlayFrame(const RoadDriver &road, const QString &labelText)
{
    QGraphicsView *view = road.pictureView();
    if (!view || !view->scene())
        return {};
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *label = dynamic_cast<QGraphicsTextItem *>(item);
        if (!label || !label->isVisible() || label->toPlainText().trimmed() != labelText || !label->parentItem())
            continue;
        for (QGraphicsItem *sibling : label->parentItem()->childItems()) {
            if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(sibling))
                return rect->mapRectToScene(rect->rect());
            if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(sibling))
                return ellipse->mapRectToScene(ellipse->rect());
        }
    }
    return {};
}

bool near(const QRectF &shown, const QRectF &meant, double tolerance)
{
    return std::abs(shown.left() - meant.left()) <= tolerance && std::abs(shown.top() - meant.top()) <= tolerance
        && std::abs(shown.width() - meant.width()) <= tolerance
        && std::abs(shown.height() - meant.height()) <= tolerance;
}

QString describe(const QRectF &rect)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

// On running live video the overlays measure without a freeze: the rectangle and the gauge
// are sized by the calibration, keep their values and places while frames keep arriving,
// and the rectangle follows a drag on the live picture.
void RoadMeasuringTest::overlaysMeasureOnRunningLiveVideo()
{
    RoadDriver road(QStringLiteral("road_measuring_live"));
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    QVERIFY2(road.waitForLoaded(), road.why());
    road.choosePopupEntry(QStringLiteral("Predefined 100x"));
    QVERIFY2(road.clickButton(QStringLiteral("Predefined Calibrations")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    double calibration = 0;
    QString unit;
    QTRY_VERIFY2(pixelSize(road, &calibration, &unit), qPrintable(road.statusTexts().join('|')));
    QCOMPARE(unit, QStringLiteral("mm"));
    QVERIFY(liveSceneShown(road));
    const QRectF picture = road.pictureView()->scene()->sceneRect();

    // A rectangle of 1 mm x 0.5 mm, centred on the live picture.
    road.onNextDialog(QStringLiteral("Choose width and height"), [](QWidget *dialog) {
        auto *width = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("width"));
        auto *height = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("height"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("ok"));
        if (!width || !height || !ok) {
            dialog->close();
            return;
        }
        width->setValue(1.0);
        height->setValue(0.5);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QVERIFY2(road.waitForMenuEntry(QStringLiteral("Measurement/Rectangle")), road.why());
    QVERIFY2(road.triggerMenu(QStringLiteral("Measurement/Rectangle")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    const QString rectangleLabel = QStringLiteral("Rectangle 1.00X0.50 mm");
    const QSizeF rectangleSize(1.0 / calibration, 0.5 / calibration);
    QRectF meant(picture.center() - QPointF(rectangleSize.width(), rectangleSize.height()) / 2, rectangleSize);
    QTRY_VERIFY2(near(overlayFrame(road, rectangleLabel), meant, 1.0),
                 qPrintable(describe(overlayFrame(road, rectangleLabel)) + QStringLiteral(" shown, ") + describe(meant)
                            + QStringLiteral(" meant; texts: ") + road.pictureTexts().join(QStringLiteral(" | "))));
    QVERIFY2(framesKeepArriving(road, 10, [&] { return near(overlayFrame(road, rectangleLabel), meant, 1.0); }),
             qPrintable(describe(overlayFrame(road, rectangleLabel))));

    // Dragged on the live picture: the frame moves with the pointer, its size stays.
    const QPointF by(200, 100);
    QVERIFY2(road.dragOnPicture(meant.center(), meant.center() + by), road.why());
    meant.translate(by);
    QVERIFY2(near(overlayFrame(road, rectangleLabel), meant, 4.0),
             qPrintable(describe(overlayFrame(road, rectangleLabel)) + QStringLiteral(" after the drag, ")
                        + describe(meant) + QStringLiteral(" meant")));
    const QRectF dragged = overlayFrame(road, rectangleLabel);
    QVERIFY2(framesKeepArriving(road, 10, [&] { return overlayFrame(road, rectangleLabel) == dragged; }),
             qPrintable(describe(overlayFrame(road, rectangleLabel))));
    QVERIFY(liveSceneShown(road));

    // A gauge of 200 µm: 0.2 mm across, centred.
    road.onNextDialog(QStringLiteral("Enter the gauge diameter"), [](QWidget *dialog) {
        auto *diameter = dialog->findChild<QDoubleSpinBox *>();
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("ok"));
        if (!diameter || !ok) {
            dialog->close();
            return;
        }
        diameter->setValue(200);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QVERIFY2(road.triggerMenu(QStringLiteral("Measurement/Show Gauge")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    const QString gaugeLabel = QStringLiteral("Gauge 200\u00B5m");
    const double side = 0.2 / calibration;
    const QRectF gauge(picture.center() - QPointF(side, side) / 2, QSizeF(side, side));
    QTRY_VERIFY2(near(overlayFrame(road, gaugeLabel), gauge, 1.0),
                 qPrintable(describe(overlayFrame(road, gaugeLabel)) + QStringLiteral(" shown, ") + describe(gauge)
                            + QStringLiteral(" meant; texts: ") + road.pictureTexts().join(QStringLiteral(" | "))));

    // The reference scale beside them; all three stay while the video runs on.
    // The overlay button carries the rectangle, the overlay last chosen.
    road.choosePopupEntry(QStringLiteral("Reference Scale"));
    QVERIFY2(road.rightClickButton(QStringLiteral("Draw Rectangle")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QTRY_VERIFY2(referenceScaleShown(road), qPrintable(road.pictureTexts().join(QStringLiteral(" | "))));
    QVERIFY2(framesKeepArriving(road, 20, [&] {
                 return overlayFrame(road, rectangleLabel) == dragged && near(overlayFrame(road, gaugeLabel), gauge, 1.0)
                     && referenceScaleShown(road);
             }),
             qPrintable(road.pictureTexts().join(QStringLiteral(" | "))));
    QVERIFY(road.unexpectedDialogs().isEmpty());
    // Their labels are readable at the zoom the live picture is shown at.
    const double zoom = road.pictureView()->transform().m11();
    int overlayLabels = 0;
    for (QGraphicsItem *item : road.pictureView()->scene()->items()) {
        auto *label = dynamic_cast<QGraphicsTextItem *>(item);
        if (!label || !label->isVisible())
            continue;
        const QString text = label->toPlainText().trimmed();
        if (text != rectangleLabel && text != gaugeLabel)
            continue;
        ++overlayLabels;
        QVERIFY2(QFontMetricsF(label->font()).height() * zoom >= 12.0,
                 qPrintable(QStringLiteral("\"%1\" is %2 px high").arg(text).arg(QFontMetricsF(label->font()).height() * zoom)));
    }
    QCOMPARE(overlayLabels, 2);
    road.screenshot(QStringLiteral("live-overlays"));
}

namespace {

// A graticule the size of the picture: clear, with a magenta cross at a quarter of each side.
QString writeGraticule(const QString &path, const QSize &size)
{
    QImage graticule(size, QImage::Format_ARGB32);
    graticule.fill(Qt::transparent);
    QPainter painter(&graticule);
    painter.setPen(QPen(QColor(255, 0, 255), 12));
    painter.drawLine(QPointF(size.width() / 4.0, 0), QPointF(size.width() / 4.0, size.height()));
    painter.drawLine(QPointF(0, size.height() / 4.0), QPointF(size.width(), size.height() / 4.0));
    painter.end();
    return graticule.save(path) ? path : QString();
}

// The graticule's line is seen on the screen where it lies over the picture.
bool graticuleSeen(const RoadDriver &road)
{
    QGraphicsView *view = road.pictureView();
    if (!view || !view->scene())
        return false;
    const QRectF picture = view->scene()->sceneRect();
    const QImage shown = view->viewport()->grab().toImage();
    const QPoint at = view->mapFromScene(QPointF(picture.width() / 4.0, picture.height() * 0.6));
    for (int dx = -8; dx <= 8; ++dx) {
        const QPoint p = at + QPoint(dx, 0);
        if (!shown.rect().contains(p))
            continue;
        const QColor c = shown.pixelColor(p);
        if (c.red() > 200 && c.green() < 80 && c.blue() > 200)
            return true;
    }
    return false;
}

bool statusBarShown(const RoadDriver &road)
{
    QGraphicsView *view = road.pictureView();
    QStatusBar *bar = view ? view->window()->findChild<QStatusBar *>() : nullptr;
    return bar && bar->isVisible();
}

// The measurement table's rows by name, parameter and value: the table read from the picture shown (its
// lines are drawn into its pixels).
QStringList tableNames(const RoadDriver &road)
{
    QStringList names;
    for (const QStringList &row : road.measurementTable())
        names << row.mid(0, 3).join(QLatin1Char(' '));
    return names;
}

} // namespace

// Two measured pictures paged through in full screen with the arrow keys: each comes with
// its own measurement table, the reference scale and the graticule go along, and leaving full
// screen takes the graticule away.
void RoadMeasuringTest::fullScreenPagingThroughMeasuredPictures()
{
    RoadDriver road(QStringLiteral("road_measuring_fullscreen"));
    const QString folder = road.workFolder();
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    QVERIFY2(road.waitForLoaded(), road.why());
    road.choosePopupEntry(QStringLiteral("Predefined 100x"));
    QVERIFY2(road.clickButton(QStringLiteral("Predefined Calibrations")), road.why());
    QVERIFY2(road.answersUsed(), road.why());

    // Two pictures, each with a line of its own.
    QVERIFY2(road.clickButton(QStringLiteral("Measure Distance")), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(road.pictureView() && road.pictureView()->objectName() == QLatin1String("imageView"),
                             10000);
    QVERIFY2(road.dragOnPicture(QPointF(100, 200), QPointF(500, 200)), road.why());
    // The work folder may hold pictures of earlier roads.
    const QStringList before = picturesIn(folder);
    QVERIFY2(road.clickButton(QStringLiteral("Save Image [F10]")), road.why());
    QTRY_COMPARE_WITH_TIMEOUT(picturesIn(folder).size(), before.size() + 1, 10000);
    QStringList added = picturesIn(folder);
    for (const QString &name : before)
        added.removeOne(name);
    const QString first = added.constFirst();
    const QStringList firstRows = tableNames(road);
    // The tool chosen again for the second line.
    QVERIFY2(road.clickButton(QStringLiteral("Measure Distance")), road.why());
    QVERIFY2(road.dragOnPicture(QPointF(100, 500), QPointF(700, 500)), road.why());
    QVERIFY2(road.clickButton(QStringLiteral("Save Image [F10]")), road.why());
    QTRY_COMPARE_WITH_TIMEOUT(picturesIn(folder).size(), before.size() + 2, 10000);
    added = picturesIn(folder);
    for (const QString &name : before + QStringList{first})
        added.removeOne(name);
    const QString second = added.constFirst();
    const QStringList secondRows = tableNames(road);
    QVERIFY2(firstRows != secondRows, qPrintable(secondRows.join(QStringLiteral(" | "))));
    QTRY_VERIFY_WITH_TIMEOUT(road.listTexts(QStringLiteral("pictureStrip")).contains(second), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(road.statusTexts().contains(QStringLiteral("Loaded data files 100%")), 20000);

    road.choosePopupEntry(QStringLiteral("Reference Scale"));
    QVERIFY2(road.rightClickButton(QStringLiteral("Show Grid")), road.why());
    QVERIFY2(road.answersUsed(), road.why());

    // Paging starts on the one of the two the strip shows first, the other comes next.
    const QStringList strip = road.listTexts(QStringLiteral("pictureStrip"));
    QCOMPARE(std::abs(strip.indexOf(first) - strip.indexOf(second)), 1);
    const bool oneLineFirst = strip.indexOf(first) < strip.indexOf(second);
    const QStringList oneLine = firstRows;
    const QStringList twoLines = secondRows;
    const QStringList firstLabels = oneLineFirst ? oneLine : twoLines;
    const QStringList secondLabels = oneLineFirst ? twoLines : oneLine;
    road.answerNext(QStringLiteral("Measurements data will be deleted"), QStringLiteral("OK"));
    QVERIFY2(road.clickListItem(oneLineFirst ? first : second), road.why());
    road.forgetAnswers();
    QTRY_VERIFY2_WITH_TIMEOUT(tableNames(road) == firstLabels, qPrintable(tableNames(road).join(QStringLiteral(" | ")) + QStringLiteral(" shown; focus on ") + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() + QLatin1Char(' ') + QApplication::focusWidget()->metaObject()->className() : QStringLiteral("nothing"))), 10000);

    // The graticule, the picture's size, is chosen from a file and opens full screen.
    const QString graticule = writeGraticule(QDir(road.outputFolder()).filePath(QStringLiteral("graticule.png")),
                                             road.pictureView()->scene()->sceneRect().size().toSize());
    QVERIFY(!graticule.isEmpty());
    road.answerFileDialog(graticule);
    QVERIFY2(road.triggerMenu(QStringLiteral("Measurement/Overlay")), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QTRY_VERIFY(!statusBarShown(road));
    QTRY_VERIFY2(graticuleSeen(road), "no graticule on the first picture");
    QVERIFY(referenceScaleShown(road));
    road.screenshot(QStringLiteral("fullscreen-first"));

    // Right: the next picture, with its own two lines, the scale and the graticule.
    QVERIFY2(road.pressKey(Qt::Key_Right), road.why());
    QTRY_VERIFY2_WITH_TIMEOUT(tableNames(road) == secondLabels, qPrintable(tableNames(road).join(QStringLiteral(" | ")) + QStringLiteral(" shown; focus on ") + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() + QLatin1Char(' ') + QApplication::focusWidget()->metaObject()->className() : QStringLiteral("nothing"))), 10000);
    QTRY_VERIFY2(graticuleSeen(road), "no graticule on the second picture");
    QTRY_VERIFY2(referenceScaleShown(road), qPrintable(road.pictureTexts().join(QStringLiteral(" | "))));
    QVERIFY(!statusBarShown(road));
    road.screenshot(QStringLiteral("fullscreen-second"));

    // Left: back to the first, several times over.
    for (int round = 0; round < 3; ++round) {
        QVERIFY2(road.pressKey(Qt::Key_Left), road.why());
        QTRY_VERIFY2_WITH_TIMEOUT(tableNames(road) == firstLabels, qPrintable(tableNames(road).join(QStringLiteral(" | ")) + QStringLiteral(" shown; focus on ") + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() + QLatin1Char(' ') + QApplication::focusWidget()->metaObject()->className() : QStringLiteral("nothing"))), 10000);
        QTRY_VERIFY2(graticuleSeen(road), "no graticule on the first picture again");
        QVERIFY2(road.pressKey(Qt::Key_Right), road.why());
        QTRY_VERIFY2_WITH_TIMEOUT(tableNames(road) == secondLabels, qPrintable(tableNames(road).join(QStringLiteral(" | ")) + QStringLiteral(" shown; focus on ") + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() + QLatin1Char(' ') + QApplication::focusWidget()->metaObject()->className() : QStringLiteral("nothing"))), 10000);
        QTRY_VERIFY2(graticuleSeen(road), "no graticule on the second picture again");
    }
    QVERIFY2(road.unexpectedDialogs().isEmpty(), qPrintable(road.unexpectedDialogs().join('\n')));

    // Escape leaves full screen; the graticule goes, the picture and its lines stay.
    QVERIFY2(road.pressKey(Qt::Key_Escape), road.why());
    QTRY_VERIFY(statusBarShown(road));
    QTRY_VERIFY(!graticuleSeen(road));
    QCOMPARE(tableNames(road), secondLabels);
    QVERIFY(referenceScaleShown(road));
    road.screenshot(QStringLiteral("fullscreen-left"));
}

namespace {

// Answers the annotation's text dialog with text; before that, runs meanwhile.
void answerAnnotation(RoadDriver &road, const QString &text, const std::function<void()> &meanwhile = {})
{
    road.onNextDialog(QStringLiteral("Annotation text"), [text, meanwhile](QWidget *dialog) {
        if (meanwhile)
            meanwhile();
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okButton"));
        if (!edit || !ok) {
            dialog->close();
            return;
        }
        edit->setText(text);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

} // namespace

// An annotation renamed from its menu; then renamed again while an undo, arriving while the
// text dialog is open, removes it: the new text goes nowhere and the picture goes on working.
void RoadMeasuringTest::renameWhileUndoRemovesTheAnnotation()
{
    RoadDriver road(QStringLiteral("road_measuring_rename"));
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForLiveVideo(), road.why());
    QVERIFY2(road.waitForLoaded(), road.why());

    // The annotation line freezes the picture, is drawn and asks for its text.
    QVERIFY2(road.clickButton(QStringLiteral("Annotation with Line")), road.why());
    QTRY_VERIFY_WITH_TIMEOUT(road.pictureView() && road.pictureView()->objectName() == QLatin1String("imageView"),
                             10000);
    answerAnnotation(road, QStringLiteral("first note"));
    QVERIFY2(road.dragOnPicture(QPointF(300, 300), QPointF(700, 500)), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QTRY_VERIFY2(road.pictureTexts().contains(QStringLiteral("first note")),
                 qPrintable(road.pictureTexts().join(QStringLiteral(" | "))));

    // Renamed from its menu.
    road.choosePopupEntry(QStringLiteral("Rename"));
    answerAnnotation(road, QStringLiteral("renamed note"));
    QVERIFY2(road.clickOnPicture(QPointF(500, 400), Qt::RightButton), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QTRY_VERIFY2(road.pictureTexts().contains(QStringLiteral("renamed note")),
                 qPrintable(road.pictureTexts().join(QStringLiteral(" | "))));
    QVERIFY(!road.pictureTexts().contains(QStringLiteral("first note")));

    // Renamed again, and the undo removes it while the dialog is open.
    QAction *undo = road.menuEntry(QStringLiteral("Measurement/Undo"));
    QVERIFY2(undo, road.why());
    road.choosePopupEntry(QStringLiteral("Rename"));
    answerAnnotation(road, QStringLiteral("lost note"), [undo] { undo->trigger(); });
    QVERIFY2(road.clickOnPicture(QPointF(500, 400), Qt::RightButton), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QTRY_VERIFY2(!road.pictureTexts().contains(QStringLiteral("renamed note")),
                 qPrintable(road.pictureTexts().join(QStringLiteral(" | "))));
    QVERIFY(!road.pictureTexts().contains(QStringLiteral("lost note")));
    QVERIFY2(road.unexpectedDialogs().isEmpty(), qPrintable(road.unexpectedDialogs().join('\n')));

    // The picture takes a new annotation as before.
    QVERIFY2(road.clickButton(QStringLiteral("Annotation with Line")), road.why());
    answerAnnotation(road, QStringLiteral("next note"));
    QVERIFY2(road.dragOnPicture(QPointF(900, 300), QPointF(1300, 500)), road.why());
    QVERIFY2(road.answersUsed(), road.why());
    QTRY_VERIFY2(road.pictureTexts().contains(QStringLiteral("next note")),
                 qPrintable(road.pictureTexts().join(QStringLiteral(" | "))));
    road.screenshot(QStringLiteral("renamed"));
}

// With no root stored the tree shows the whole file system; the work folder, deep in it, is
// selected and scrolled into view once the tree has read its way down to it.
void RoadMeasuringTest::workFolderShownInTheTree()
{
    RoadDriver::Options options;
    options.workFolder = QDir::home().filePath(QStringLiteral("deep/down/in/the/tree/pictures/"));
    RoadDriver road(QStringLiteral("road_measuring_folder"), options);
    QVERIFY(QDir().mkpath(options.workFolder));
    {
        // The earlier roads of this run left another work folder in the settings.
        auto store = TestSupport::mainStore();
        store->setValue(QStringLiteral("VeridanMainWindow/folder"), options.workFolder);
        store->remove(QStringLiteral("VeridanMainWindow/root"));
    }
    QVERIFY2(road.start(), road.why());
    QVERIFY2(road.waitForLoaded(), road.why());
    QTreeView *tree = road.pictureView()->window()->findChild<QTreeView *>(QStringLiteral("folderView"));
    QVERIFY(tree && tree->isVisible());
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    QVERIFY(model);
    const QString folder = QDir::cleanPath(road.workFolder());
    QTRY_COMPARE_WITH_TIMEOUT(QDir::cleanPath(model->filePath(tree->currentIndex())), folder, 10000);
    // Its name starts within the tree's view.
    QTRY_VERIFY2_WITH_TIMEOUT(tree->viewport()->rect().contains(QPoint(tree->visualRect(tree->currentIndex()).left() + 1,
                                                                       tree->visualRect(tree->currentIndex()).center().y())),
                              qPrintable(QStringLiteral("the work folder at %1, %2 in a tree of %3 x %4")
                                             .arg(tree->visualRect(tree->currentIndex()).x())
                                             .arg(tree->visualRect(tree->currentIndex()).y())
                                             .arg(tree->viewport()->width())
                                             .arg(tree->viewport()->height())),
                              10000);
    road.screenshot(QStringLiteral("work-folder"));
}

QTEST_MAIN(RoadMeasuringTest)
#include "tst_roadmeasuring.moc"
