// The tool commands of the main window's measurement layer, driven through the form's
// actions: tool state, hints, buttons, pause, the return to selection, the annotation
// lines, the snap option and the end of a multiple-distance chain.
#include "App/VeridanCustom.h"
#include "MainStore.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "Measurements/Items/VeridanMultipleLineItem.h"
#include "Gallery/PicturesWidget.h"
#include "Measurements/ToolChoice.h"
#include "Measurements/VeridanDockWidget.h"
#include "Measurements/VeridanMeasurementsHandler.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

namespace {

// Records what a tool command asks of the window. Most overrides replace the base code, so no real
// pause or table dock happens here; disconnectLineAction counts and then still runs the base
// version. Tests trigger a form action, then compare these records with the state read through the
// accessors below.
class ToolWindow : public MainWindowCameraControls
{
public:
    int pauses = 0;
    QList<bool> cursorCalls;
    QList<bool> tableCalls;
    int lineActionDrops = 0;
    int uncalibratedChecks = 0;
    int rectangleCalls = 0;

    void pauseVideo() override
    {
        // The base pause is not run, so the override moves viewMode off 0 itself; measurementTool
        // checks for that after its first trigger.
        ++pauses;
        viewMode = 1;
    }
    void changeCursor(bool idle) override { cursorCalls.append(idle); }
    void measurementTableClicked(bool show) override { tableCalls.append(show); }
    void disconnectLineAction() override
    {
        ++lineActionDrops;
        MainWindowCameraControls::disconnectLineAction();
    }
    void checkUncalibratedCamera() override { ++uncalibratedChecks; }
    void rectangleItemClicked() override { ++rectangleCalls; }

    // Stopping the load timer keeps it from firing in the middle of a test. The records are
    // emptied last, because start-up can reach the overrides too. uncalibratedChecks and
    // rectangleCalls are not reset, so tests that expect 1 also rely on start-up not making those
    // calls.
    void start()
    {
        readSettings();
        initializeVeridanSoftware();
        loadTimer->stop();
        viewMode = 0;
        pauses = 0;
        cursorCalls.clear();
        tableCalls.clear();
        lineActionDrops = 0;
    }
    // Empties the records between two triggers but leaves the tool state alone, so the second
    // trigger still meets the active tool.
    void forget()
    {
        pauses = 0;
        cursorCalls.clear();
        tableCalls.clear();
    }
    // Searches the window's descendants by object name. A null name, as in a command row without
    // an action of its own, gives null instead of reaching QLatin1String.
    QAction *action(const char *name) const
    {
        return name ? findChild<QAction *>(QLatin1String(name)) : nullptr;
    }
    MeasurementSettings &data() { return sceneData; }
    QString hint() const { return statusLabel->text(); }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    FullVersionMenu *menu() const { return sideMenu.get(); }
    int buttonTool() const { return distanceTool; }
    int drawing() const { return drawingKind; }
    bool annotating() const { return annotationMode; }
    int mode() const { return viewMode; }
};

// The table command as built, without the recording of ToolWindow.
class TableWindow : public MainWindowCameraControls
{
public:
    void start()
    {
        readSettings();
        initializeVeridanSoftware();
        loadTimer->stop();
    }
    Ui_MainWindowCameraControls *form() const { return ui.get(); }
    QWidget *dock() const { return measurementDock.get(); }
    QWidget *strip() const { return pictureStrip; }
    QTableWidget *table() const { return measurementTable; }
};

using TestSupport::mainStore;

// Command rows hold the untranslated text. translate() returns it unchanged when no translation is
// installed, so the comparison with the hint label works in either case.
QString translated(const char *hint)
{
    return QCoreApplication::translate("VeridanMainWindow", hint);
}

// A slot name that is not in the hash makes value() return a null pointer, action() passes the
// null on, and QVERIFY(trigger) in the calling test fails. A new row in ToolChoice therefore needs
// an entry here.
QAction *formActionOf(ToolWindow &window, const ToolChoice::Command &command)
{
    // The slot name is the action's in the connection table; look it up through the
    // connected action instead of repeating the table.
    static const QHash<QString, const char *> actions = {
        {"lineItemClicked", "actionLine"},
        {"simplelineItemClicked", "actionsimple_line"},
        {"multiplelineItemClicked", "actionMultiple_Line_Measurement"},
        {"circle3PItemClicked", "actionCircle3Points"},
        {"radiusCircleItemClicked", "actionCircleByRad"},
        {"angle2LItemClicked", "actionAngle2Lines"},
        {"angle3PItemClicked", "actionAngle3Points"},
        {"curveItemClicked", "actionCurve"},
        {"freeFormItemClicked", "actionFreeForm"},
        {"polygonItemClicked", "actionPolygon"},
        {"freelineItemClicked", "actionFree_Line"},
        {"concentric3PCircleItemClicked", "actionConcentricCircle3Point"},
        {"concentricBRCircleItemClicked", "actionConcentricCircleByRadius"},
        {"drawlineItemClicked", "actionLine_Drawing"},
        {"drawCircleItemClicked", "actionCircle_Drawing"},
        {"drawFreeFormItemClicked", "actionFree_Form_Drawing"},
        {"drawRectangleItemClicked", "actionRectangle_Drawing"},
    };
    return window.action(actions.value(QLatin1String(command.slot)));
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and data row, so window state does
// not carry over. The static multipleLineGroup counter does.
class MeasurementToolsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { window.reset(); }
    void measurementTool_data();
    void measurementTool();
    void concentricTool();
    void drawingTool_data();
    void drawingTool();
    void triangleDrawingFromTheMenu();
    void arrowCommandTwice();
    void annotationLineTwice();
    void rectangleActionConnected();
    void overlayButtonLosesItsAction();
    void snapSetting();
    void anyToolEndsMultipleDistanceChain_data();
    void anyToolEndsMultipleDistanceChain();
    void tableDockAbovePictureStrip();

private:
    std::unique_ptr<ToolWindow> window;
};

// The store is cleared before the window exists, because start() reads the settings; a value
// written by snapSetting could otherwise reach the next window.
void MeasurementToolsWindowTest::init()
{
    mainStore()->clear();
    window = std::make_unique<ToolWindow>();
    window->start();
}

void MeasurementToolsWindowTest::measurementTool_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < ToolChoice::measurementToolCount(); ++i)
        QTest::newRow(ToolChoice::measurementToolAt(i).slot) << i;
}

// Triggers one tool twice. The first trigger must make it active and chosen and put its action on
// both measurement buttons; the second finds it already active and must lead back to the selection
// tool, id 1.
void MeasurementToolsWindowTest::measurementTool()
{
    QFETCH(int, row);
    const ToolChoice::Command &command = ToolChoice::measurementToolAt(row);
    QAction *trigger = formActionOf(*window, command);
    QVERIFY(trigger);
    QAction *own = window->action(command.ownAction);

    trigger->trigger();
    QCOMPARE(window->pauses, 1);
    QVERIFY(window->mode() != 0);
    QCOMPARE(window->data().activeTool, command.tool);
    QCOMPARE(window->data().chosenTool, command.tool);
    QCOMPARE(window->hint(), translated(command.hint));
    QCOMPARE(window->tableCalls, QList<bool>{true});
    // A row with ownCursor set must not go through changeCursor at all; the others make one call
    // with false, the cross cursor.
    QCOMPARE(window->cursorCalls, command.ownCursor ? QList<bool>() : QList<bool>{false});
    if (own)
        QVERIFY(own->isChecked());
    QCOMPARE(window->buttonTool(), command.button);
    QAction *shown = window->action(ToolChoice::measurementButtonAction(command.button));
    QCOMPARE(window->form()->MeasureDistanceButton->defaultAction(), shown);
    QCOMPARE(window->menu()->measurementButton->defaultAction(), shown);

    // The same tool again: back to selection mode, live video stays paused.
    window->forget();
    // The return to selection flips actionSelect instead of setting it, so the expected state is
    // the opposite of the one read here.
    const bool selectBefore = window->form()->actionSelect->isChecked();
    trigger->trigger();
    QCOMPARE(window->pauses, 0);
    QCOMPARE(window->hint(), QStringLiteral("Select an item by left mouse button."));
    QCOMPARE(window->data().activeTool, 1);
    QCOMPARE(window->data().chosenTool, 1);
    QVERIFY(!window->data().concentricCircles);
    QCOMPARE(window->form()->actionSelect->isChecked(), !selectBefore);
    QVERIFY(window->tableCalls.isEmpty());
    if (own) {
        QVERIFY(!own->isChecked());
        // The cross cursor first, the arrow at the end (the select button reports its
        // toggle too).
        QCOMPARE(window->cursorCalls.first(), false);
        QCOMPARE(window->cursorCalls.last(), true);
    }
    QCOMPARE(window->buttonTool(), command.button);
}

// Two commands share one tool id, and the concentricCircles flag tells them apart. Over the three
// triggers the active tool goes 6, 1, 6 and the flag true, false, false.
void MeasurementToolsWindowTest::concentricTool()
{
    window->form()->actionConcentricCircle3Point->trigger();
    QCOMPARE(window->data().activeTool, 6);
    QVERIFY(window->data().concentricCircles);
    QCOMPARE(window->form()->MeasureDistanceButton->defaultAction(), window->form()->actionConcentricCircle3Point);
    QCOMPARE(window->menu()->measurementButton->defaultAction(), window->form()->actionConcentricCircle3Point);

    // The plain 3-point circle shares id 6: chosen now, it returns to selection mode,
    // which clears the concentric option.
    window->form()->actionCircle3Points->trigger();
    QCOMPARE(window->data().activeTool, 1);
    QVERIFY(!window->data().concentricCircles);

    window->form()->actionCircle3Points->trigger();
    QCOMPARE(window->data().activeTool, 6);
    QVERIFY(!window->data().concentricCircles);
    QCOMPARE(window->form()->MeasureDistanceButton->defaultAction(), window->form()->actionCircle3Points);
}

void MeasurementToolsWindowTest::drawingTool_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < ToolChoice::drawingToolCount(); ++i)
        QTest::newRow(ToolChoice::drawingToolAt(i).slot) << i;
}

// Drawings switch on and off like measurements, with two differences: the table is not opened, and
// the measurement button keeps its tool. For these rows command.button is compared with
// drawingKind, not distanceTool.
void MeasurementToolsWindowTest::drawingTool()
{
    QFETCH(int, row);
    const ToolChoice::Command &command = ToolChoice::drawingToolAt(row);
    QAction *trigger = formActionOf(*window, command);
    QVERIFY(trigger);
    const int buttonTool = window->buttonTool();

    trigger->trigger();
    QCOMPARE(window->pauses, 1);
    QCOMPARE(window->data().activeTool, command.tool);
    QCOMPARE(window->data().chosenTool, command.tool);
    QCOMPARE(window->hint(), translated(command.hint));
    QVERIFY(window->tableCalls.isEmpty());
    if (QAction *own = window->action(command.ownAction))
        QVERIFY(own->isChecked());
    QCOMPARE(window->drawing(), command.button);
    QCOMPARE(window->menu()->annotationButton->defaultAction(),
             window->action(ToolChoice::annotationButtonAction(command.button)));
    // QToolButton::setDefaultAction adds the new action without removing the one before, so a size
    // of 1 shows that the former drawing's action was taken off the button.
    QCOMPARE(window->menu()->annotationButton->actions().size(), 1);
    QCOMPARE(window->buttonTool(), buttonTool);

    trigger->trigger();
    QCOMPARE(window->data().activeTool, 1);
    QCOMPARE(window->hint(), QStringLiteral("Select an item by left mouse button."));
}

// "Triangle Drawing" takes the triangle tool like the other drawings, but no button carries
// it: the annotation button keeps the drawing it had.
void MeasurementToolsWindowTest::triangleDrawingFromTheMenu()
{
    QAction *trigger = window->action("actionTriangle_Drawing");
    QVERIFY(trigger);
    QAction *carried = window->menu()->annotationButton->defaultAction();
    // Without an action here, the later comparison would hold between two null pointers and show
    // nothing.
    QVERIFY(carried);
    const int kind = window->drawing();

    trigger->trigger();
    QCOMPARE(window->pauses, 1);
    QCOMPARE(window->data().activeTool, 29);
    QCOMPARE(window->data().chosenTool, 29);
    QCOMPARE(window->hint(), QStringLiteral("Draw a triangle by dragging"));
    QVERIFY(window->tableCalls.isEmpty());
    QVERIFY(trigger->isChecked());
    QCOMPARE(window->drawing(), kind);
    QCOMPARE(window->menu()->annotationButton->defaultAction(), carried);

    trigger->trigger();
    QCOMPARE(window->data().activeTool, 1);
    QCOMPARE(window->data().chosenTool, 1);
    QVERIFY(!trigger->isChecked());
    QCOMPARE(window->hint(), QStringLiteral("Select an item by left mouse button."));
}

void MeasurementToolsWindowTest::arrowCommandTwice()
{
    QAction *arrow = window->form()->actionArrow_Drawing;
    arrow->trigger();
    QCOMPARE(window->data().activeTool, 28);
    QVERIFY(window->annotating());
    QCOMPARE(window->pauses, 1);
    QCOMPARE(window->hint(), QStringLiteral("Draw a line from the object you want to annotate."));
    QCOMPARE(window->drawing(), 3);
    QCOMPARE(window->menu()->annotationButton->defaultAction(), arrow);

    arrow->trigger();
    QCOMPARE(window->data().activeTool, 1);
    QVERIFY(!window->annotating());
    QVERIFY(!arrow->isChecked());
    // The list covers both triggers, as forget() is not called between them. The last entry counts
    // most: true leaves the idle cursor in place.
    QCOMPARE(window->cursorCalls, (QList<bool>{false, false, true}));
    QCOMPARE(window->pauses, 1);
}

// Unlike the arrow, this command makes no changeCursor call with false; the one recorded call is
// the return to the idle cursor.
void MeasurementToolsWindowTest::annotationLineTwice()
{
    QAction *line = window->form()->actionAnnotationLine;
    line->trigger();
    QCOMPARE(window->data().activeTool, 19);
    QVERIFY(window->annotating());
    QCOMPARE(window->hint(),
             QStringLiteral("Draw a line from the object you want to annotate and write the annotation."));
    QCOMPARE(window->drawing(), 0);
    QCOMPARE(window->menu()->annotationButton->defaultAction(), line);

    line->trigger();
    QCOMPARE(window->data().activeTool, 1);
    QVERIFY(!window->annotating());
    QVERIFY(!line->isChecked());
    QCOMPARE(window->cursorCalls, QList<bool>{true});
    // The chosen tool is not the annotation lines' business.
    QCOMPARE(window->data().chosenTool, 1);
}

// A count of 1 shows that the action reaches the virtual slot and is connected once; a second
// connection would give 2.
void MeasurementToolsWindowTest::rectangleActionConnected()
{
    window->form()->actionRectangle->trigger();
    QCOMPARE(window->rectangleCalls, 1);
}

void MeasurementToolsWindowTest::overlayButtonLosesItsAction()
{
    QToolButton *button = window->menu()->overlayButton;
    QVERIFY(button->actions().contains(window->form()->actionGrid));
    window->disconnectOverlayAction();
    QCOMPARE(window->uncalibratedChecks, 1);
    QVERIFY(!button->actions().contains(window->form()->actionGrid));
}

// init() has emptied the store, so the first read finds no value and must switch off the option
// set just before. After that, updateSnapMeasurement must follow the stored value in both
// directions.
void MeasurementToolsWindowTest::snapSetting()
{
    window->data().snapToPoints = true;
    window->readSnapMeasurement();
    QVERIFY(!window->data().snapToPoints);
    mainStore()->setValue(QStringLiteral("checkSnapMeasurement"), true);
    window->updateSnapMeasurement();
    QVERIFY(window->data().snapToPoints);
    mainStore()->setValue(QStringLiteral("checkSnapMeasurement"), false);
    window->updateSnapMeasurement();
    QVERIFY(!window->data().snapToPoints);
}

// advance is the expected step of the group counter: 1 in the rows where the last tool was a
// chain, 0 otherwise. Choosing the multiple distance tool again ends the old chain as well.
void MeasurementToolsWindowTest::anyToolEndsMultipleDistanceChain_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("lastWasChain");
    QTest::addColumn<int>("advance");
    QTest::newRow("line after a chain") << "actionLine" << true << 1;
    QTest::newRow("multiple distance again") << "actionMultiple_Line_Measurement" << true << 1;
    QTest::newRow("drawing after a chain") << "actionLine_Drawing" << true << 1;
    QTest::newRow("annotation line after a chain") << "actionAnnotationLine" << true << 1;
    QTest::newRow("line after another tool") << "actionLine" << false << 0;
}

void MeasurementToolsWindowTest::anyToolEndsMultipleDistanceChain()
{
    QFETCH(QString, action);
    QFETCH(bool, lastWasChain);
    QFETCH(int, advance);
    // The counter is static and init() does not reset it, so the result is compared with the value
    // found here, not with a fixed number.
    const int group = VeridanMultipleLineItem::multipleLineGroup;
    // A chain's tool id is 100 plus its group. With group 3 the last tool is 103 and the trigger
    // must leave the counter at 4; with 4 as the last tool it stays at 3.
    window->data().lastTool = lastWasChain ? 100 + group : 4;
    window->action(action.toLatin1().constData())->trigger();
    QCOMPARE(VeridanMultipleLineItem::multipleLineGroup, group + advance);
}

// Uses TableWindow because ToolWindow records the table call and shows nothing. Table and folder
// view take turns: showing one hides the other, and the action's text and check mark follow.
void MeasurementToolsWindowTest::tableDockAbovePictureStrip()
{
    window.reset();
    TableWindow tables;
    tables.start();
    QVBoxLayout *column = tables.form()->verticalLayout_4;
    // Shown twice on purpose: the second call must find the dock in place and not insert it again,
    // which the loop below checks by counting.
    tables.measurementTableClicked(true);
    tables.measurementTableClicked(true);
    int docks = 0;
    for (int i = 0; i < column->count(); ++i)
        docks += column->itemAt(i)->widget() == tables.dock() ? 1 : 0;
    QCOMPARE(docks, 1);
    // The dock must sit directly before the strip: at index 2 it needs the strip at 3. The count
    // above has ruled out -1 for the dock.
    QCOMPARE(column->indexOf(tables.dock()) + 1, column->indexOf(tables.strip()));
    QVERIFY(tables.form()->actionTable->isChecked());
    QCOMPARE(tables.form()->actionTable->text(), QStringLiteral("Hide table"));
    // isVisibleTo tells whether a widget would appear once the given ancestor is shown, so these
    // checks do not need the window on screen.
    QVERIFY(tables.table()->isVisibleTo(tables.dock()));
    QVERIFY(!tables.form()->folderView->isVisibleTo(&tables));

    tables.form()->actionTable->trigger(); // the form's toggle hides it again
    QVERIFY(!tables.form()->actionTable->isChecked());
    QCOMPARE(tables.form()->actionTable->text(), QStringLiteral("Show table"));
    QVERIFY(tables.dock()->isHidden());
    QVERIFY(tables.form()->folderView->isVisibleTo(&tables));
}

QTEST_MAIN(MeasurementToolsWindowTest)
#include "tst_measurementtoolswindow.moc"
