/*
 * Checks the rules by which a click on a measuring, drawing or annotation command picks the active
 * tool, without a window or a scene. A command is looked up by slot name, and choose() combines it
 * with the state of the picture and the tool chosen before into an outcome. Feeding the chosen
 * tool of one outcome into the next call plays a second click, which returns to selection. Arrow
 * and annotation line follow the same pattern but carry an annotation mode instead of a previous
 * tool. Button numbers are turned into action names separately, and those names are checked
 * against the main form.
 */
#include "Measurements/ToolChoice.h"

#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The object holds no data between slots, so a test can be run alone by its name.
class MeasurementToolsTest : public QObject
{
    Q_OBJECT

private slots:
    void measurementTools_data();
    void measurementTools();
    void secondChoiceReturnsToSelect();
    void concentricToolsShareIdsButNotButtons();
    void drawingTools_data();
    void drawingTools();
    void triangleDrawing();
    void arrowTwice();
    void annotationLineTwice();
    void buttonActions();
    void actionsExistInMainForm();
    void snapSetting_data();
    void snapSetting();
};

// The tool is the id that becomes active and the button is the number used to find the button's
// action. They are equal except for the concentric circles, which use tools 6 and 7 with buttons 8
// and 9. An empty ownAction stands for a command that has no action of its own.
void MeasurementToolsTest::measurementTools_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("ownAction");
    QTest::addColumn<QString>("hint");

    const QString line = QStringLiteral("Draw a line by dragging it.");
    const QString threePoints = QStringLiteral("Draw a circle by marking three points on the periphery.");
    const QString radius = QStringLiteral("Draw a circle by dragging its radius.");
    QTest::newRow("line") << "lineItemClicked" << 4 << 4 << "actionLine" << line;
    QTest::newRow("simple line") << "simplelineItemClicked" << 3 << 3 << "actionsimple_line" << line;
    QTest::newRow("multiple line") << "multiplelineItemClicked" << 100 << 100 << "actionMultiple_Line_Measurement"
                                   << line;
    QTest::newRow("circle 3 points") << "circle3PItemClicked" << 6 << 6 << QString() << threePoints;
    QTest::newRow("circle by radius") << "radiusCircleItemClicked" << 7 << 7 << QString() << radius;
    QTest::newRow("concentric 3 points") << "concentric3PCircleItemClicked" << 6 << 8 << QString() << threePoints;
    QTest::newRow("concentric by radius") << "concentricBRCircleItemClicked" << 7 << 9 << QString() << radius;
    QTest::newRow("angle 2 lines") << "angle2LItemClicked" << 11 << 11 << QString()
                                   << "Draw an angle by dragging two lines.";
    QTest::newRow("angle 3 points") << "angle3PItemClicked" << 12 << 12 << QString()
                                    << "Draw an angle by marking three points.";
    QTest::newRow("curve") << "curveItemClicked" << 13 << 13 << QString() << "Draw a path to create a curve.";
    QTest::newRow("free form") << "freeFormItemClicked" << 14 << 14 << QString()
                               << "Draw a path to create a free form area.";
    QTest::newRow("polygon") << "polygonItemClicked" << 15 << 15 << QString()
                             << "Draw a polygon by clicking its corners. Double click to close the polygon.";
    QTest::newRow("free line") << "freelineItemClicked" << 16 << 16 << QString()
                               << "Draw point to point Free Lines . Double click to end the line.";
}

void MeasurementToolsTest::measurementTools()
{
    QFETCH(QString, slot);
    QFETCH(int, tool);
    QFETCH(int, button);
    QFETCH(QString, ownAction);
    QFETCH(QString, hint);

    const ToolChoice::Command *command = ToolChoice::measurementTool(slot);
    // The lookup gives null for a slot it does not know, so this must stop the test before the
    // pointer is used.
    QVERIFY(command);
    QCOMPARE(command->tool, tool);
    QCOMPARE(command->button, button);
    // fromLatin1 turns a null pointer into a null QString, which compares equal to the empty one
    // in the data.
    QCOMPARE(QString::fromLatin1(command->ownAction), ownAction);
    QCOMPARE(QString::fromUtf8(command->hint), hint);
    // The curve is the one command here that brings its own cursor.
    QCOMPARE(command->ownCursor, slot == QLatin1String("curveItemClicked"));

    // From live video the picture is frozen first; from a still picture it is not.
    const ToolChoice::Outcome live = ToolChoice::choose(*command, 0, ToolChoice::selectTool);
    QVERIFY(live.pauseVideo);
    QVERIFY(!live.leave);
    QCOMPARE(live.activeTool, tool);
    QCOMPARE(live.chosenTool, tool);
    QVERIFY(!ToolChoice::choose(*command, 2, ToolChoice::selectTool).pauseVideo);
    // A button number without an action name would leave the button with nothing to show.
    QCOMPARE(QString::fromLatin1(ToolChoice::measurementButtonAction(button)).isEmpty(), false);
}

// Choosing the tool that is already chosen works as a switch: the outcome leaves the tool and goes
// back to selection.
void MeasurementToolsTest::secondChoiceReturnsToSelect()
{
    const ToolChoice::Command *line = ToolChoice::measurementTool(QStringLiteral("lineItemClicked"));
    const ToolChoice::Outcome first = ToolChoice::choose(*line, 0, ToolChoice::selectTool);
    // The chosen tool of the first outcome goes in as the previous tool; this equality of ids is
    // what triggers the return. State 1 is not live video, so nothing is paused.
    const ToolChoice::Outcome second = ToolChoice::choose(*line, 1, first.chosenTool);
    QVERIFY(second.leave);
    QVERIFY(!second.pauseVideo);
    QCOMPARE(second.activeTool, ToolChoice::selectTool);
    QCOMPARE(second.chosenTool, ToolChoice::selectTool);

    // Another tool after the line is a new choice, not a return.
    const ToolChoice::Command *curve = ToolChoice::measurementTool(QStringLiteral("curveItemClicked"));
    QVERIFY(!ToolChoice::choose(*curve, 1, first.chosenTool).leave);
}

// A plain and a concentric circle by three points are drawn with the same tool id, 6. The
// concentric flag and the button number, 6 against 8, are what tells them apart.
void MeasurementToolsTest::concentricToolsShareIdsButNotButtons()
{
    const ToolChoice::Command *plain = ToolChoice::measurementTool(QStringLiteral("circle3PItemClicked"));
    const ToolChoice::Command *concentric =
        ToolChoice::measurementTool(QStringLiteral("concentric3PCircleItemClicked"));
    QCOMPARE(plain->tool, concentric->tool);
    QVERIFY(!plain->concentric);
    QVERIFY(concentric->concentric);
    // For C strings QCOMPARE compares the characters, not the addresses.
    QCOMPARE(ToolChoice::measurementButtonAction(concentric->button), "actionConcentricCircle3Point");
    QCOMPARE(ToolChoice::measurementButtonAction(plain->button), "actionCircle3Points");
    // Same id: the concentric tool right after the plain one returns to selection mode.
    QVERIFY(ToolChoice::choose(*concentric, 1, plain->tool).leave);
}

// For these commands the button field holds a drawing kind. The kinds are not consecutive: 0, 1
// and 3 belong to the annotation line, counting and the arrow, as the tests below show.
void MeasurementToolsTest::drawingTools_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("drawingKind");
    QTest::addColumn<QString>("buttonAction");
    QTest::newRow("line") << "drawlineItemClicked" << 24 << 2 << "actionLine_Drawing";
    QTest::newRow("free form") << "drawFreeFormItemClicked" << 25 << 4 << "actionFree_Form_Drawing";
    QTest::newRow("circle") << "drawCircleItemClicked" << 26 << 5 << "actionCircle_Drawing";
    QTest::newRow("rectangle") << "drawRectangleItemClicked" << 27 << 6 << "actionRectangle_Drawing";
}

void MeasurementToolsTest::drawingTools()
{
    QFETCH(QString, slot);
    QFETCH(int, tool);
    QFETCH(int, drawingKind);
    QFETCH(QString, buttonAction);

    const ToolChoice::Command *command = ToolChoice::drawingTool(slot);
    QVERIFY(command);
    // A drawing slot must not be found among the measurement tools, since the same number means a
    // different button there: 4 is the line for measuring but the free form for drawing.
    QVERIFY(!ToolChoice::measurementTool(slot));
    QCOMPARE(command->tool, tool);
    QCOMPARE(command->button, drawingKind);
    QCOMPARE(QString::fromLatin1(ToolChoice::annotationButtonAction(drawingKind)), buttonAction);
    // Passing the command's own id as the previous tool makes this a second choice, which leaves
    // the tool from a still picture too.
    QVERIFY(ToolChoice::choose(*command, 2, tool).leave);
}

// The triangle has an accessor of its own and is in neither lookup, so a search by its slot name
// finds nothing.
void MeasurementToolsTest::triangleDrawing()
{
    const ToolChoice::Command &command = ToolChoice::triangleDrawing();
    QCOMPARE(command.tool, 29);
    // It leaves the annotation button as it is: no drawing kind of its own.
    QCOMPARE(command.button, -1);
    QVERIFY(!ToolChoice::annotationButtonAction(command.button));
    QCOMPARE(command.ownAction, "actionTriangle_Drawing");
    QCOMPARE(command.hint, "Draw a triangle by dragging");
    QVERIFY(!command.concentric);
    QVERIFY(!ToolChoice::drawingTool(QLatin1String(command.slot)));
    QVERIFY(!ToolChoice::measurementTool(QLatin1String(command.slot)));
    // The previous tool 1 is selection, so this is a first choice from live video and pauses it.
    const ToolChoice::Outcome first = ToolChoice::choose(command, 0, 1);
    QVERIFY(first.pauseVideo);
    QVERIFY(!first.leave);
    QCOMPARE(first.activeTool, 29);
    QVERIFY(ToolChoice::choose(command, 2, 29).leave);
}

// The arrow is switched by the annotation mode passed in, not by the previous tool: false enters,
// true leaves.
void MeasurementToolsTest::arrowTwice()
{
    const ToolChoice::Annotation first = ToolChoice::arrowCommand(false, 0);
    QVERIFY(first.pauseVideo);
    QVERIFY(first.enter);
    QCOMPARE(first.activeTool, 28);
    QVERIFY(first.annotationMode);
    QCOMPARE(first.drawingKind, 3);
    QCOMPARE(first.hint, "Draw a line from the object you want to annotate.");

    // The mode returned by the first call is the input of the second, so a caller has to keep it
    // between clicks.
    const ToolChoice::Annotation second = ToolChoice::arrowCommand(first.annotationMode, 1);
    QVERIFY(!second.enter);
    QCOMPARE(second.activeTool, 1);
    QVERIFY(!second.annotationMode);
    QCOMPARE(second.ownAction, "actionArrow_Drawing");
    // The drawing kind stays 3 on leaving, so the annotation button goes on standing for the
    // arrow.
    QCOMPARE(second.drawingKind, 3);
}

void MeasurementToolsTest::annotationLineTwice()
{
    const ToolChoice::Annotation first = ToolChoice::annotationLineCommand(false, 0);
    QVERIFY(first.pauseVideo);
    QCOMPARE(first.activeTool, 19);
    QVERIFY(first.annotationMode);
    QCOMPARE(first.drawingKind, 0);
    // State 0 is live video, yet nothing is paused: the pause belongs to entering the mode, not to
    // leaving it.
    const ToolChoice::Annotation second = ToolChoice::annotationLineCommand(true, 0);
    QVERIFY(!second.pauseVideo);
    QCOMPARE(second.activeTool, 1);
    QVERIFY(!second.annotationMode);
    QCOMPARE(second.ownAction, "actionAnnotationLine");
}

// The three lookups treat unknown numbers differently. The measurement button falls back to
// actionLine, for example for 5 and -1, while the annotation and overlay buttons give null. The
// loops in actionsExistInMainForm rely on that null to stop.
void MeasurementToolsTest::buttonActions()
{
    QCOMPARE(ToolChoice::measurementButtonAction(5), "actionLine");
    QCOMPARE(ToolChoice::measurementButtonAction(-1), "actionLine");
    QCOMPARE(ToolChoice::annotationButtonAction(1), "actionCount");
    QVERIFY(!ToolChoice::annotationButtonAction(7));
    QVERIFY(!ToolChoice::annotationButtonAction(-1));
    QCOMPARE(ToolChoice::overlayButtonAction(4), "actionMeasurement_Display");
    QVERIFY(!ToolChoice::overlayButtonAction(6));
}

// Action names are plain strings, so a renamed action in the form would go unnoticed by the
// compiler. This test collects the names and looks each one up in the form's XML.
void MeasurementToolsTest::actionsExistInMainForm()
{
    // The path comes from the environment. If the variable is not set, the name is empty, opening
    // fails and so does the test.
    QFile form(qEnvironmentVariable("VERIDAN_MAIN_FORM"));
    QVERIFY2(form.open(QIODevice::ReadOnly), qPrintable(form.fileName()));
    QDomDocument document;
    QVERIFY(document.setContent(&form));
    QSet<QString> actions;
    // Finds action elements at any depth; their name attribute is the name that the lookups
    // return.
    const QDomNodeList nodes = document.elementsByTagName(QStringLiteral("action"));
    for (int i = 0; i < nodes.size(); ++i)
        actions.insert(nodes.at(i).toElement().attribute(QStringLiteral("name")));

    QStringList names;
    for (int i = 0; i < ToolChoice::measurementToolCount(); ++i) {
        const ToolChoice::Command &command = ToolChoice::measurementToolAt(i);
        names << QString::fromLatin1(ToolChoice::measurementButtonAction(command.button));
        // ownAction may be null, and an empty name would not be found in the form.
        if (command.ownAction)
            names << QString::fromLatin1(command.ownAction);
    }
    // Counts up until the first null, which for annotations comes at kind 7. The kinds therefore
    // have to be without gaps, or names after a gap would not be checked.
    for (int kind = 0; ToolChoice::annotationButtonAction(kind); ++kind)
        names << QString::fromLatin1(ToolChoice::annotationButtonAction(kind));
    for (int kind = 0; ToolChoice::overlayButtonAction(kind); ++kind)
        names << QString::fromLatin1(ToolChoice::overlayButtonAction(kind));
    // Added by hand, because the triangle is in no table and has no button action.
    names << QString::fromLatin1(ToolChoice::triangleDrawing().ownAction);
    for (const QString &name : qAsConst(names))
        QVERIFY2(actions.contains(name), qPrintable(name));
}

// An invalid QVariant stands for a key that was never written; snapping is then off.
void MeasurementToolsTest::snapSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("expected");
    QTest::newRow("absent") << QVariant() << false;
    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("false") << QVariant(false) << false;
}

void MeasurementToolsTest::snapSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    // The store is a file in a temporary directory, so the user's own settings are neither read
    // nor changed. It is declared after the directory and so is destroyed first, writing its file
    // before the directory is removed.
    QSettings store(dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat);
    // Skipping the write keeps the key absent, which is a different case from a stored false even
    // though both give false.
    if (stored.isValid())
        store.setValue(QStringLiteral("checkSnapMeasurement"), stored);
    QCOMPARE(ToolChoice::snapToPoints(store), expected);
}

// Supplies main() for this test program; the moc file below is needed because the class is
// declared in a source file.
QTEST_MAIN(MeasurementToolsTest)
#include "tst_measurementtools.moc"
