/*
 * Drives the DXF editing tools with simulated mouse input and checks what selection bands, drags,
 * double clicks and context menus do to the items. A test builds a fresh Drawing, sets the answer
 * it wants in the prompts or in a MenuAnswer before the input that asks for it, then compares the
 * items, the recorded questions and the undo steps. init() resets the calibration and the settings
 * store first, so lengths are in pixels and settings from an earlier test do not carry over.
 */
#include "../dxf_support/DxfSceneHarness.h"
#include "../dxf_support/RecordingDxfPrompts.h"

#include "App/VeridanCustom.h"
#include "Compare/Dxf/DxfCalibration.h"
#include "Compare/Dxf/QDXFCircleItem.h"
#include "Compare/Dxf/QDXFGraphicsLineItem.h"
#include "Compare/Dxf/QDXFGraphicsTextItem.h"

#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// The line (0,0)-(100,0), a circle of radius 20 at (200,200), a free text and a label,
// drawn with the tools, each at a known place of a 1000 x 1000 picture.
struct Drawing
{
    // The annotation tool asks for its text, so the prompts must exist before the drawing. Their
    // textAnswer is left at "Note"; a test that needs another answer sets it after this
    // constructor.
    explicit Drawing(RecordingDxfPrompts &prompts)
    {
        DXFScene &scene = *harness.scene;
        // Text and fonts are fixed here instead of left at what the scene starts with;
        // hideTextOnLabel() begins by expecting a shown label.
        scene.measurementTextVisible = true;
        scene.labelFont = QFont(QStringLiteral("Arial"), 10);
        scene.annotationFont = QFont(QStringLiteral("Arial"), 12);
        scene.tool = DXFScene::LineTool;
        harness.drag(QPointF(0, 0), QPointF(100, 0));
        // The new shape is taken from the end of drawnItems, right after its drag. The cast gives
        // null if an item of another kind stands there.
        line = dynamic_cast<QDXFGraphicsLineItem *>(scene.drawnItems.last());
        scene.tool = DXFScene::CircleTool;
        // The release point is the centre and the distance from the press, 20, the radius. The rim
        // therefore passes through (200,180), where resizeIsOneStep() clicks.
        harness.drag(QPointF(220, 200), QPointF(200, 200));
        circle = dynamic_cast<QDXFCircleItem *>(scene.drawnItems.last());
        prompts.textAnswer = QStringLiteral("Note");
        scene.tool = DXFScene::AnnotationTool;
        harness.press(QPointF(500, 500));
        harness.release(QPointF(500, 500));
        text = dynamic_cast<QDXFGraphicsTextItem *>(scene.drawnItems.last());
        scene.tool = DXFScene::SelectTool;
        // Starts with an empty undo history, so a test that expects one step counts only its own
        // edit and undo() cannot reach back into this setup.
        scene.undoFramework = UndoFramework();
    }

    DXFScene &scene() { return *harness.scene; }

    // Covers -200 to 800 on both axes, which holds the places the tests press, up to (720,720).
    DxfSceneHarness harness{QRectF(-200, -200, 1000, 1000)};
    QDXFGraphicsLineItem *line = nullptr;
    QDXFCircleItem *circle = nullptr;
    QDXFGraphicsTextItem *text = nullptr;
};

} // namespace

class DxfEditingTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and again for each data row, so rows do not share
    // state either.
    void init()
    {
        DxfCalibration::reset();
        // The pointer owns the store; when it goes at the end of init(), QSettings writes the
        // clearing out.
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        store->clear();
    }

    void bandModes_data();
    void bandModes();
    void bandOverLabelsOnly();
    void emptyBandsLeaveNothing();
    void handleDrag();
    void itemDrag();
    void dragWithoutMovement();
    void thickness_data();
    void thickness();
    void colorOfLineAndLabel();
    void changeTextAndUndo();
    void rescalePrompt();
    void deleteAndUndo();
    void resizeIsOneStep();
    void contextMenus_data();
    void contextMenus();
    void hideTextOnLabel();
};

// The line lies on y = 0 from x = 0 to 100. A band from x = 40 to 60 cuts it but holds neither
// end, so only the leftward drag takes it. The band from x = -20 to 120 holds it whole and takes
// it even when dragged right.
void DxfEditingTest::bandModes_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("selected");
    QTest::newRow("window, dragged right") << QPointF(40, -20) << QPointF(60, 20) << false;
    QTest::newRow("crossing, dragged left") << QPointF(60, -20) << QPointF(40, 20) << true;
    QTest::newRow("window around the line") << QPointF(-20, -20) << QPointF(120, 30) << true;
}

void DxfEditingTest::bandModes()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, selected);
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    // Must stand before the drag: the band's menu opens and is answered while drag() runs, and the
    // checks below read what was recorded.
    MenuAnswer answer(QStringLiteral("Delete"));
    drawing.harness.drag(from, to);
    QCOMPARE(answer.shown, selected);
    // Delete hides the line and does not destroy it, so the pointer can still be used here and
    // after the undo.
    QCOMPARE(drawing.line->isVisible(), !selected);
    QVERIFY(drawing.circle->isVisible());
    QVERIFY(!drawing.scene().selectionBand());
    if (selected) {
        // The menu for a band has no "Show/Hide Text", unlike the menu of a right click on the
        // line in contextMenus_data().
        QCOMPARE(answer.entries, (QStringList{"Delete", "Move", "Resize", "Color", "Thickness"}));
        QCOMPARE(drawing.scene().undoFramework.undoSteps().size(), 1);
        drawing.scene().undo();
        QVERIFY(drawing.line->isVisible());
        // The line must come back in its own red, not in a selection colour.
        QCOMPARE(drawing.line->pen().color(), QColor(Qt::red));
    }
}

// A leftward band takes what it touches, but a label alone does not count as a selection: no menu
// opens and the band is removed all the same.
void DxfEditingTest::bandOverLabelsOnly()
{
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    const QRectF label = drawing.circle->label->sceneBoundingRect();
    MenuAnswer answer(QStringLiteral("Delete"));
    // Right to left, touching only the circle's label.
    drawing.harness.drag(label.center() + QPointF(1, 1), label.center());
    QVERIFY(!answer.shown);
    QVERIFY(!drawing.scene().selectionBand());
}

void DxfEditingTest::emptyBandsLeaveNothing()
{
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    // Counts what the graphics scene holds, not drawnItems, so a band left behind would show in
    // the number.
    const int before = drawing.scene().drawingScene->items().size();
    // Twenty bands over an empty place: if each left an item, the count would be twenty too high.
    for (int i = 0; i < 20; ++i)
        drawing.harness.drag(QPointF(700, 700), QPointF(720, 720));
    QCOMPARE(drawing.scene().drawingScene->items().size(), before);
    QVERIFY(!drawing.scene().selectionBand());
}

// Follows one handle drag through its states: the press switches the tool and dots the pen, the
// move takes the end along, and the release restores both and updates the label. One undo then
// brings the end back.
void DxfEditingTest::handleDrag()
{
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    DXFScene &scene = drawing.scene();
    // 14 from the end along the line: the press box finds the line, the handle is in reach.
    drawing.harness.press(QPointF(86, 0));
    QCOMPARE(scene.tool, int(DXFScene::HandleDragTool));
    // Handle 1 is the end at (100,0), the line's p2, which the move below carries along.
    QCOMPARE(scene.handleIndex, 1);
    QCOMPARE(drawing.line->pen().style(), Qt::DotLine);
    drawing.harness.move(QPointF(100, 60));
    // The end is stored in item coordinates and must be mapped to the scene before it is compared
    // with the mouse position.
    QVERIFY(QLineF(drawing.line->mapToScene(drawing.line->line().p2()), QPointF(100, 60)).length() < 1e-6);
    drawing.harness.release(QPointF(100, 60));
    QCOMPARE(scene.tool, int(DXFScene::SelectTool));
    QCOMPARE(drawing.line->pen().style(), Qt::SolidLine);
    // From (0,0) to (100,60) the length is the root of 13600, so the label reads "116.62pixels",
    // with no space before the unit.
    QCOMPARE(drawing.line->label->text(), QString::number(QLineF(0, 0, 100, 60).length(), 'f', 2) + "pixels");
    scene.undo();
    QVERIFY(QLineF(drawing.line->line().p2(), QPointF(100, 0)).length() < 1e-6);
}

void DxfEditingTest::itemDrag()
{
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    DXFScene &scene = drawing.scene();
    // 3 beside the line is still a hit, and 50 from both ends is out of reach of the handles, so
    // this press starts an item drag and not a handle drag.
    drawing.harness.press(QPointF(50, 3));
    QCOMPARE(scene.tool, int(DXFScene::ItemDragTool));
    // The line wears this highlight colour only while it is held; the release must give the red
    // back.
    QCOMPARE(drawing.line->pen().color(), QColor(232, 147, 11));
    drawing.harness.move(QPointF(60, 23));
    drawing.harness.release(QPointF(60, 23));
    // The drag changes the item's position by the mouse movement, (60,23) - (50,3) = (10,20).
    QVERIFY(QLineF(drawing.line->pos(), QPointF(10, 20)).length() < 1e-6);
    QCOMPARE(drawing.line->pen().color(), QColor(Qt::red));
    QCOMPARE(scene.undoFramework.undoSteps().size(), 1);
    scene.undo();
    QVERIFY(QLineF(drawing.line->pos(), QPointF(0, 0)).length() < 1e-6);
}

// A press that picks up the line and lets it go at the same point must leave no undo step, or the
// next undo would appear to do nothing.
void DxfEditingTest::dragWithoutMovement()
{
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    drawing.harness.press(QPointF(50, 3));
    drawing.harness.release(QPointF(50, 3));
    QVERIFY(drawing.scene().undoFramework.undoSteps().isEmpty());
    QCOMPARE(drawing.scene().tool, int(DXFScene::SelectTool));
}

// The rows agree with width + (value - 10), held at 1 or more: 2 + 2 = 4, 3 - 9 = -6 becomes 1,
// and 5 + 0 = 5. An answer of 10 thus means no change.
void DxfEditingTest::thickness_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");
    QTest::newRow("12 on 2") << 12 << 2 << 4;
    QTest::newRow("1 on 3") << 1 << 3 << 1;
    QTest::newRow("10 keeps") << 10 << 5 << 5;
}

void DxfEditingTest::thickness()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(int, expected);
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    // Only the width of the line's own pen is changed, so the red checked at the end is still the
    // drawn colour.
    QPen pen = drawing.line->pen();
    pen.setWidth(width);
    drawing.line->setPen(pen);
    prompts.intAnswer = value;
    MenuAnswer answer(QStringLiteral("Thickness"));
    drawing.harness.press(QPointF(50, 0), Qt::RightButton);
    drawing.harness.release(QPointF(50, 0), Qt::RightButton);
    QVERIFY(answer.shown);
    QCOMPARE(prompts.askedTitle, QStringLiteral("Drawing Thickness"));
    // The prompts record bounds as doubles, even for this whole-number question.
    QCOMPARE(prompts.askedMinimum, 1.0);
    QCOMPARE(prompts.askedMaximum, 20.0);
    QCOMPARE(drawing.line->pen().width(), expected);
    QCOMPARE(drawing.line->pen().color(), QColor(Qt::red));
}

void DxfEditingTest::colorOfLineAndLabel()
{
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    DXFScene &scene = drawing.scene();
    prompts.colorAnswer = QColor(Qt::green);
    MenuAnswer answer(QStringLiteral("Color"));
    drawing.harness.press(QPointF(50, 0), Qt::RightButton);
    drawing.harness.release(QPointF(50, 0), Qt::RightButton);
    QCOMPARE(prompts.askedTitle, QStringLiteral("Drawing Color"));
    QCOMPARE(drawing.line->pen().color(), QColor(Qt::green));
    // The chosen colour also goes to the scene's outline pen. The undo below is checked on the
    // line alone.
    QCOMPARE(scene.outlinePen.color(), QColor(Qt::green));
    scene.undo();
    QCOMPARE(drawing.line->pen().color(), QColor(Qt::red));

    prompts.colorAnswer = QColor(Qt::blue);
    prompts.fontAnswer = QFont(QStringLiteral("Arial"), 16);
    prompts.backgroundAnswer = false;
    // Called directly, without a menu. Colour, font and background chosen for one label become the
    // scene's label settings.
    scene.changeFontAndColor(drawing.circle->label);
    QCOMPARE(scene.labelPen.color(), QColor(Qt::blue));
    QCOMPARE(scene.labelFont.pointSize(), 16);
    QVERIFY(!scene.backgroundVisible);
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QCOMPARE(store->value(QStringLiteral("Font&Color/Background Visibility")).toBool(), false);
}

void DxfEditingTest::changeTextAndUndo()
{
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    DXFScene &scene = drawing.scene();
    prompts.textAnswer = QStringLiteral("Slot 2");
    // A double click on a free text asks for its text.
    drawing.harness.doubleClick(drawing.text->mapRectToScene(drawing.text->rect()).topLeft() + QPointF(2, 2));
    // The dialog must offer the present text, so that it can be edited and not typed anew.
    QCOMPARE(prompts.askedText, QStringLiteral("Note"));
    QCOMPARE(drawing.text->text(), QStringLiteral("Slot 2"));
    scene.undo();
    QCOMPARE(drawing.text->text(), QStringLiteral("Note"));

    // An empty answer must not wipe the text: the item keeps "Note".
    prompts.textAnswer = QString();
    scene.changeText(drawing.text);
    QCOMPARE(drawing.text->text(), QStringLiteral("Note"));
}

void DxfEditingTest::rescalePrompt()
{
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    prompts.doubleAnswer = 2;
    // Taken before the resize: the line must grow about its centre and not away from its origin.
    const QPointF centre = drawing.line->sceneBoundingRect().center();
    MenuAnswer answer(QStringLiteral("Resize"));
    drawing.harness.drag(QPointF(-20, -20), QPointF(120, 30));
    QCOMPARE(prompts.askedTitle, QStringLiteral("Rescale"));
    QCOMPARE(prompts.askedMinimum, 0.25);
    QCOMPARE(prompts.askedMaximum, 25.0);
    QCOMPARE(drawing.line->scale(), 2.0);
    QVERIFY(QLineF(drawing.line->sceneBoundingRect().center(), centre).length() < 1e-6);
    // The label follows the scale: 100 long at factor 2 is 200 pixels.
    QCOMPARE(drawing.line->label->text(), QStringLiteral("200.00pixels"));
}

void DxfEditingTest::deleteAndUndo()
{
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    DXFScene &scene = drawing.scene();
    const QPen before = drawing.circle->pen();
    // The circle is highlighted before it is deleted, as a selected item would be. The undo must
    // give back the pen from before the highlight, which is why the pen is copied first.
    scene.highlightItem(drawing.circle);
    scene.selection = {drawing.circle};
    scene.deleteSelectedItems();
    QVERIFY(!drawing.circle->isVisible());
    scene.undo();
    QVERIFY(drawing.circle->isVisible());
    QCOMPARE(drawing.circle->pen(), before);
}

void DxfEditingTest::resizeIsOneStep()
{
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    DXFScene &scene = drawing.scene();
    prompts.doubleAnswer = 80; // diameter 40 becomes 80
    // A double click on a shape opens its size dialog.
    drawing.harness.doubleClick(QPointF(200, 180));
    QCOMPARE(prompts.askedLabel, QStringLiteral("Diameter: pixels"));
    QCOMPARE(drawing.circle->label->text(), QStringLiteral("80.00pixels"));
    // The circle and its label both change, yet one undo must take back the whole resize.
    QCOMPARE(scene.undoFramework.undoSteps().size(), 1);
    scene.undo();
    QCOMPARE(drawing.circle->rect().width(), 40.0);

    // The undo above emptied the history, so a refused dialog that still recorded a step would
    // show here.
    prompts.accept = false;
    scene.resizeItem(drawing.line);
    QVERIFY(scene.undoFramework.undoSteps().isEmpty());
}

void DxfEditingTest::contextMenus_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("line") << "line"
                          << QStringList{"Delete", "Move", "Resize", "Color", "Thickness", "Show/Hide Text"};
    QTest::newRow("free text") << "text"
                               << QStringList{"Delete", "Move", "Font and Color", "Change Text"};
    QTest::newRow("label") << "label" << QStringList{"Move", "Font and Color", "Hide Text"};
}

void DxfEditingTest::contextMenus()
{
    QFETCH(QString, target);
    QFETCH(QStringList, entries);
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    // The middle of the line, kept for the "line" row; the other rows replace it with a point just
    // inside a corner of their text.
    QPointF at(50, 0);
    if (target == QLatin1String("text"))
        at = drawing.text->mapRectToScene(drawing.text->rect()).topLeft() + QPointF(1, 1);
    else if (target == QLatin1String("label"))
        at = drawing.circle->label->mapRectToScene(drawing.circle->label->rect()).topRight()
             + QPointF(-1, 1);
    // No menu entry has an empty name, so nothing is chosen and the menu is only recorded.
    MenuAnswer answer{QString()};
    drawing.harness.press(at, Qt::RightButton);
    drawing.harness.release(at, Qt::RightButton);
    QVERIFY(answer.shown);
    QCOMPARE(answer.entries, entries);
    // Closing the menu without a choice must leave no highlight on the line.
    QCOMPARE(drawing.line->pen().color(), QColor(Qt::red));
}

// The text can be toggled through the label itself or through the shape that carries it. Both ways
// also set the scene's own flag.
void DxfEditingTest::hideTextOnLabel()
{
    RecordingDxfPrompts prompts;
    Drawing drawing(prompts);
    DXFScene &scene = drawing.scene();
    QVERIFY(drawing.circle->label->showText);
    scene.toggleMeasurementText(drawing.circle->label);
    QVERIFY(!drawing.circle->label->showText);
    QVERIFY(!scene.measurementTextVisible);
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    QCOMPARE(store->value(QStringLiteral("DXF/enablemeasurementtext")).toBool(), false);
    // The scene's flag is already false here, yet the line's label goes from shown to hidden: the
    // toggle goes by the label's own flag.
    scene.toggleMeasurementText(drawing.line);
    QVERIFY(!drawing.line->label->showText);
    scene.toggleMeasurementText(drawing.line);
    QVERIFY(drawing.line->label->showText);
    QVERIFY(scene.measurementTextVisible);
}

// The moc output is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header.
QTEST_MAIN(DxfEditingTest)
#include "tst_dxfediting.moc"
