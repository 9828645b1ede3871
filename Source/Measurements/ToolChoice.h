#pragma once

#include <QString>

class QSettings;

// What a tool command of the main window does to the tool state, kept apart from the
// window so that it can be tested alone. Hints are untranslated source texts of the
// main window's translation context ("VeridanMainWindow").
class ToolChoice
{
public:
    static constexpr int selectTool = 1;

    struct Command
    {
        const char *slot;
        int tool;          // activeTool/chosenTool while chosen
        int button;        // distanceTool for measurement tools, drawingKind for drawing tools
        const char *ownAction; // checked while chosen, or nullptr
        const char *hint;
        bool concentric;   // flips concentricCircles when chosen
        bool ownCursor;    // sets the cross cursor itself instead of changeCursor(false)
    };

    // The thirteen measurement tools and the four drawing tools, by slot name.
    static const Command *measurementTool(const QString &slot);
    static const Command *drawingTool(const QString &slot);
    static int measurementToolCount();
    static int drawingToolCount();
    static const Command &measurementToolAt(int i);
    static const Command &drawingToolAt(int i);
    // The triangle drawing, offered by the Measurement menu alone: it leaves drawingKind,
    // and so the "Annotation and Count" button's tool, as it was (its button is -1).
    static const Command &triangleDrawing();

    struct Outcome
    {
        bool pauseVideo = false;
        bool leave = false; // chosen a second time: back to selection mode
        int activeTool = selectTool;
        int chosenTool = selectTool;
    };

    // The outcome of choosing a command; while leaving, the window's mouseSelectCursor
    // makes chosenTool 1.
    static Outcome choose(const Command &command, int viewMode, int chosenTool);

    struct Annotation
    {
        bool pauseVideo = false;
        bool enter = false; // false: the mode ends, the own action is unchecked
        int activeTool = selectTool;
        bool annotationMode = false;
        int drawingKind = 0;
        const char *hint = nullptr;
        const char *ownAction = nullptr;
    };

    static Annotation arrowCommand(bool annotationMode, int viewMode);
    static Annotation annotationLineCommand(bool annotationMode, int viewMode);

    // Object names of the form's actions shown on the tool buttons; nullptr for none.
    static const char *measurementButtonAction(int distanceTool);
    static const char *annotationButtonAction(int drawingKind);
    static const char *overlayButtonAction(int overlayKind);

    // The top-level key "checkSnapMeasurement", false when absent.
    static bool snapToPoints(const QSettings &store);
};
