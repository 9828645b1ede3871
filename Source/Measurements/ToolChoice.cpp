/*
 * Holds constant tables that tie slot names to tool numbers, and functions that work out the tool
 * state a command leads to. A caller finds a Command by slot name or by index, passes it to choose
 * with the current view mode and chosen tool, and applies the Outcome it gets back. The two
 * annotation toggles answer in the same way with an Annotation. The button functions turn a button
 * or kind number into an action's object name. Nothing here keeps changing state, so the calls
 * need no order, and the returned pointers refer to static data that callers must not free.
 */
#include "Measurements/ToolChoice.h"

#include <QSettings>
#include <QtGlobal>

#include <iterator>

namespace {

using Command = ToolChoice::Command;

// QT_TRANSLATE_NOOP returns the text unchanged and only marks it for extraction. The context must
// stay spelled out in each macro, or a later lookup under the window's context misses the text.
const char *const lineHint = QT_TRANSLATE_NOOP("VeridanMainWindow", "Draw a line by dragging it.");
const char *const threePointHint =
    QT_TRANSLATE_NOOP("VeridanMainWindow", "Draw a circle by marking three points on the periphery.");
const char *const radiusHint = QT_TRANSLATE_NOOP("VeridanMainWindow", "Draw a circle by dragging its radius.");
const char *const freeFormHint = QT_TRANSLATE_NOOP("VeridanMainWindow", "Draw a path to create a free form area.");

// The order of the rows is the index that measurementToolAt takes. The concentric rows reuse tools
// 6 and 7 and differ from the plain circles by button number and the concentric flag: the
// concentric circle by radius is tool 7 with button 9.
const Command measurementTools[] = {
    {"lineItemClicked", 4, 4, "actionLine", lineHint, false, false},
    {"simplelineItemClicked", 3, 3, "actionsimple_line", lineHint, false, false},
    {"multiplelineItemClicked", 100, 100, "actionMultiple_Line_Measurement", lineHint, false, false},
    {"circle3PItemClicked", 6, 6, nullptr, threePointHint, false, false},
    {"radiusCircleItemClicked", 7, 7, nullptr, radiusHint, false, false},
    {"concentric3PCircleItemClicked", 6, 8, nullptr, threePointHint, true, false},
    {"concentricBRCircleItemClicked", 7, 9, nullptr, radiusHint, true, false},
    {"angle2LItemClicked", 11, 11, nullptr, QT_TRANSLATE_NOOP("VeridanMainWindow", "Draw an angle by dragging two lines."),
     false, false},
    {"angle3PItemClicked", 12, 12, nullptr,
     QT_TRANSLATE_NOOP("VeridanMainWindow", "Draw an angle by marking three points."), false, false},
    {"curveItemClicked", 13, 13, nullptr, QT_TRANSLATE_NOOP("VeridanMainWindow", "Draw a path to create a curve."),
     false, true},
    {"freeFormItemClicked", 14, 14, nullptr, freeFormHint, false, false},
    {"polygonItemClicked", 15, 15, nullptr,
     QT_TRANSLATE_NOOP("VeridanMainWindow",
                       "Draw a polygon by clicking its corners. Double click to close the polygon."),
     false, false},
    {"freelineItemClicked", 16, 16, nullptr,
     QT_TRANSLATE_NOOP("VeridanMainWindow", "Draw point to point Free Lines . Double click to end the line."), false,
     false},
};

// The third column is an index into the names of annotationButtonAction and must be kept in step
// with it. The rectangle has 6, which gives "actionRectangle_Drawing".
const Command drawingTools[] = {
    {"drawlineItemClicked", 24, 2, "actionLine_Drawing", lineHint, false, false},
    {"drawFreeFormItemClicked", 25, 4, nullptr, freeFormHint, false, false},
    {"drawCircleItemClicked", 26, 5, nullptr, QT_TRANSLATE_NOOP("VeridanMainWindow", "Draw an ellipse by dragging"),
     false, false},
    {"drawRectangleItemClicked", 27, 6, "actionRectangle_Drawing",
     QT_TRANSLATE_NOOP("VeridanMainWindow", "Draw a rectangle by dragging"), false, false},
};

// Kept out of drawingTools, so drawingTool() does not find it and drawingToolCount() does not
// count it.
const Command triangleTool = {"drawTriangleItemClicked", 29, -1, "actionTriangle_Drawing",
                               QT_TRANSLATE_NOOP("VeridanMainWindow", "Draw a triangle by dragging"), false, false};

// N is deduced from the array, so a table can grow without a length to keep in step. The names are
// compared exactly, the first match wins, and an unknown name gives nullptr.
template<size_t N>
const Command *find(const Command (&table)[N], const QString &slot)
{
    for (const Command &command : table) {
        if (slot == QLatin1String(command.slot))
            return &command;
    }
    return nullptr;
}

} // namespace

const Command *ToolChoice::measurementTool(const QString &slot)
{
    return find(measurementTools, slot);
}

const Command *ToolChoice::drawingTool(const QString &slot)
{
    return find(drawingTools, slot);
}

int ToolChoice::measurementToolCount()
{
    return int(std::size(measurementTools));
}

int ToolChoice::drawingToolCount()
{
    return int(std::size(drawingTools));
}

// The index goes straight to the array, so i must lie between 0 and measurementToolCount() - 1.
const Command &ToolChoice::measurementToolAt(int i)
{
    return measurementTools[i];
}

const Command &ToolChoice::drawingToolAt(int i)
{
    return drawingTools[i];
}

const Command &ToolChoice::triangleDrawing()
{
    return triangleTool;
}

// With chosenTool 4, the line command (tool 4) gives leave and sets both tools back to 1. With
// chosenTool 7 the same command sets both to 4.
ToolChoice::Outcome ToolChoice::choose(const Command &command, int viewMode, int chosenTool)
{
    Outcome outcome;
    outcome.pauseVideo = viewMode == 0;
    // The tool number is compared and not the button, so a plain circle and its concentric row
    // count as the same tool here.
    outcome.leave = chosenTool == command.tool;
    outcome.activeTool = outcome.leave ? selectTool : command.tool;
    outcome.chosenTool = outcome.leave ? selectTool : command.tool;
    return outcome;
}

// A toggle: outside the mode it enters with tool 28 and a hint, inside it returns to selectTool
// and leaves hint as nullptr.
ToolChoice::Annotation ToolChoice::arrowCommand(bool annotationMode, int viewMode)
{
    Annotation result;
    result.pauseVideo = viewMode == 0;
    result.enter = !annotationMode;
    result.annotationMode = !annotationMode;
    result.activeTool = annotationMode ? selectTool : 28;
    // Position 3 in annotationButtonAction is "actionArrow_Drawing", the same action as ownAction
    // below.
    result.drawingKind = 3;
    result.ownAction = "actionArrow_Drawing";
    if (result.enter)
        result.hint = QT_TRANSLATE_NOOP("VeridanMainWindow", "Draw a line from the object you want to annotate.");
    return result;
}

ToolChoice::Annotation ToolChoice::annotationLineCommand(bool annotationMode, int viewMode)
{
    Annotation result;
    // Leaving the mode needs no still picture.
    result.pauseVideo = !annotationMode && viewMode == 0;
    result.enter = !annotationMode;
    result.annotationMode = !annotationMode;
    result.activeTool = annotationMode ? selectTool : 19;
    result.drawingKind = 0;
    result.ownAction = "actionAnnotationLine";
    if (result.enter)
        result.hint = QT_TRANSLATE_NOOP("VeridanMainWindow",
                                        "Draw a line from the object you want to annotate and write the annotation.");
    return result;
}

// Takes the button number of a Command, not its tool: 8 and 9 tell the concentric circles from 6
// and 7. Number 4 and unlisted ones end at "actionLine", so the result is never nullptr.
const char *ToolChoice::measurementButtonAction(int distanceTool)
{
    switch (distanceTool) {
    case 3: return "actionsimple_line";
    case 6: return "actionCircle3Points";
    case 7: return "actionCircleByRad";
    case 8: return "actionConcentricCircle3Point";
    case 9: return "actionConcentricCircleByRadius";
    case 11: return "actionAngle2Lines";
    case 12: return "actionAngle3Points";
    case 13: return "actionCurve";
    case 14: return "actionFreeForm";
    case 15: return "actionPolygon";
    case 16: return "actionFree_Line";
    case 100: return "actionMultiple_Line_Measurement";
    default: return "actionLine";
    }
}

// The position in the array is the drawingKind, so an inserted name would shift the numbers used
// by drawingTools and the annotation commands. The range test turns the triangle's -1 into
// nullptr.
const char *ToolChoice::annotationButtonAction(int drawingKind)
{
    static const char *const names[] = {"actionAnnotationLine",    "actionCount",          "actionLine_Drawing",
                                        "actionArrow_Drawing",     "actionFree_Form_Drawing", "actionCircle_Drawing",
                                        "actionRectangle_Drawing"};
    return drawingKind >= 0 && drawingKind < int(std::size(names)) ? names[drawingKind] : nullptr;
}

const char *ToolChoice::overlayButtonAction(int overlayKind)
{
    static const char *const names[] = {"actionCross",  "actionRectangle", "actionGrid",
                                        "actionRuler",  "actionMeasurement_Display", "actionInfo"};
    return overlayKind >= 0 && overlayKind < int(std::size(names)) ? names[overlayKind] : nullptr;
}

// The key is looked up under whatever group is open on the store, so call this with no group
// begun.
bool ToolChoice::snapToPoints(const QSettings &store)
{
    return store.value(QStringLiteral("checkSnapMeasurement"), false).toBool();
}
