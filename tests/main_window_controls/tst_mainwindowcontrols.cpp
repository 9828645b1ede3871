// Every control of the main window, one row each: every entry of every menu, every button
// of the tool rows and of the side tool menu, and every key of the window's key table,
// used as a user uses it in a fresh window with live video from a synthetic camera, and
// the effect its row names seen as the user sees it. A control that does nothing fails
// its row; one that cannot work yet is an expected failure naming what the user meets.
#include "MainStore.h"
#include "RoadDriver.h"

#include "App/HelpLauncher.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QHash>
#include <QEventLoop>
#include <QGraphicsView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// One control and what it does.
//   control: "menu:<path>", "button:<tool tip or text>" (a tool row of the main window),
//            "side:<tool tip>[#n]" (the n-th such button of the side tool menu, from 1),
//            "right:<tool tip>" (a right click on a side-menu button),
//            "sub:<tool tip>|<entry>" (the entry, by tool tip, of the popup row that a right
//            click on that side-menu or tool-row button opens), "key:<sequence>".
//   effect:  "opens:<text>"   a window or dialog whose title or text holds text opens
//                             (answered with `answer`, else closed);
//            "checks:<path>"  the menu entry's check mark comes on;
//            "tool:<path>"    the tool becomes the current one: its entry is checked and the
//                             picture stands still to be drawn on;
//            "flips[:<button>]" the control's own checked state flips (or the button's, or
//                             the menu entry's when a path is given);
//            "rows:<n>"       the measurement table shows n rows;
//            "file:<pattern>" a file of that name pattern appears in the work folder;
//            "status:<text>"  the status bar shows text;
//            "still"          live video stops and the picture stands still;
//            "live"           a standing picture gives way to live video;
//            "zoom:in|out|fit|full" the picture's scale grows, shrinks, fits the view,
//                             is 100 %;
//            "hides:<name>" / "shows:<name>" the window's part of that object name;
//            "popup:<entry>"  a popup menu opens offering the entry, which is chosen;
//            "help:<page>"    the help opens at that page;
//            "side:<title>"   that window opens as a tool window of the main window (kept
//                             above it by the window manager);
//            "front:<title>"  that window, open behind the main window, comes to the front;
//            "closes"         the main window closes;
//            "restarts"       the program ends to start again (exit code 10);
//            "calm"           nothing opens and nothing complains (a key whose work
//                             belongs to another layout; the row says which).
//   answer:  the button that closes the dialog an "opens" row names, or "<text>=><button>"
//            to answer a question on the way.
//   before:  controls used first, ";" between them; "drag:x1,y1,x2,y2" drags on the picture,
//            "strip:first" shows the newest picture of the picture strip.
//   failing: empty when the control works; else what a user meets (an expected failure).
struct Row
{
    // The row keeps only the pointer, so the text must outlive it: a string literal, or the static
    // storage that sub() fills for tags it builds at run time.
    const char *tag;
    // The part before the first colon picks the branch in use(); the rest is handed to that branch
    // unchanged.
    QString control;
    // The part before the first colon must be a kind that runRow's happened lambda knows; an
    // unknown kind never comes true, so the row fails after the full wait.
    QString effect;
    // Text with "=>" goes to answerNext(); text without it is compared with button texts in an
    // "opens" row, exactly and after visibleText(). In a row of another kind, an answer without
    // "=>" has no effect.
    QString answer;
    // Each step has the form of a control and goes through use(). A step that fails ends the row
    // before the control itself is tried.
    QString before;
    // A non-empty text turns a failure into an expected one, and also makes an unexpected pass
    // count against the row.
    QString failing;
};

// Leaves an "opens" row to close its window with reject() or close() instead of clicking a named
// button.
const QString noAnswer;
// Stands in the failing column; with it runRow sets no expected failure, so the row has to pass.
const QString works;

// The two Exit rows use the same control and differ only in the steps before. The unsaved one
// chooses a measuring tool and drags from x 100 to x 500 at y 200, so that leaving raises the
// question, which Cancel then closes with the window still open.
QVector<Row> fileMenuRows()
{
    return {
        {"Open Image", "menu:File/Open Image", "opens:Open", noAnswer, "", works},
        {"Save Image", "menu:File/Save Image", "file:*_measured.*", noAnswer, "menu:Measurement/Distances/Measure Distance", works},
        {"Save a Copy", "menu:File/Save a Copy", "opens:Save", noAnswer, "", works},
        {"Select Work Folder", "menu:File/Select Work Folder", "opens:Folder", noAnswer, "", works},
        {"Create Report", "menu:File/Create Report", "opens:Report", noAnswer, "", works},
        {"Preview Image", "menu:File/Preview Image", "opens:Preview", noAnswer, "", works},
        {"Print Image", "menu:File/Print Image", "opens:Print", noAnswer, "", works},
        {"Preferences", "menu:File/Preferences", "opens:Preferences", noAnswer, "", works},
        {"Language", "menu:File/Language", "opens:Language", noAnswer, "", works},
        {"Restart", "menu:File/Restart", "restarts", noAnswer, "", works},
        // Nothing unsaved: no question.
        {"Exit Veridan", "menu:File/Exit Veridan", "closes", noAnswer, "", works},
        {"Exit Veridan, unsaved", "menu:File/Exit Veridan", "opens:Exit VERIDAN", "Cancel",
         "menu:Measurement/Distances/Measure Distance;drag:100,200,500,200", works},
    };
}

// The detection row pauses first because "live" looks only at the view shown now; with video
// already running it would be fulfilled before the entry had done anything.
QVector<Row> deviceMenuRows()
{
    return {
        {"Automatically Detect Device", "menu:Device/Automatically Detect Device", "live", noAnswer, "key:Space", works},
        {"Input Device", "menu:Device/Input Device", "opens:Device", noAnswer, "", works},
        // The maker's USB camera of these rows has its own "Camera Resolution" dialog.
        {"Device Resolution", "menu:Device/Device Resolution", "opens:Camera Resolution", "Cancel", "", works},
    };
}

// A "status" effect is met as soon as the text stands in the status bar, whether or not it was
// there before. That is why the Uncalibrated row first selects another magnification: a window
// already showing that text would otherwise pass untouched.
QVector<Row> magnificationsMenuRows()
{
    return {
        {"Edit Magnifications", "menu:Magnifications/Edit Magnifications", "opens:Magnification", noAnswer, "", works},
        {"Uncalibrated", "menu:Magnifications/Uncalibrated", "status:Magnification: Uncalibrated", noAnswer,
         "menu:Magnifications/Predefined 100x", works},
        {"Predefined 300x", "menu:Magnifications/Predefined 300x", "status:Magnification: Predefined 300x", noAnswer, "", works},
        {"Predefined 200x", "menu:Magnifications/Predefined 200x", "status:Magnification: Predefined 200x", noAnswer, "", works},
        {"Predefined 100x", "menu:Magnifications/Predefined 100x", "status:Magnification: Predefined 100x", noAnswer, "", works},
        {"Predefined 50x", "menu:Magnifications/Predefined 50x", "status:Magnification: Predefined 50x", noAnswer, "", works},
        {"Predefined 30x", "menu:Magnifications/Predefined 30x", "status:Magnification: Predefined 30x", noAnswer, "", works},
        {"Predefined 20x", "menu:Magnifications/Predefined 20x", "status:Magnification: Predefined 20x", noAnswer, "", works},
        {"WD7", "menu:Magnifications/WD7", "status:Magnification: WD7", noAnswer, "", works},
        {"WD50", "menu:Magnifications/WD50", "status:Magnification: WD50", noAnswer, "", works},
        {"WD100", "menu:Magnifications/WD100", "status:Magnification: WD100", noAnswer, "", works},
        {"WD225", "menu:Magnifications/WD225", "status:Magnification: WD225", noAnswer, "", works},
    };
}

// Several entries have more than one row, each looking at a different effect: Compare Image must
// open, be a tool window of the main window, and come to the front when chosen again. The two
// spaces in "DXF  Window" matter, because everyControlHasARow compares the paths character by
// character. Zoom to Fit Screen starts from a zoomed picture, since "fit" judges only the final
// scale.
QVector<Row> viewMenuRows()
{
    return {
        {"Freeze Live Image", "menu:View/Freeze Live Image", "still", noAnswer, "", works},
        {"Freeze Live Image, paused", "menu:View/Freeze Live Image", "live", noAnswer, "key:Space", works},
        {"Panning", "menu:View/Panning", "checks:View/Panning", noAnswer, "", works},
        {"Overlay View", "menu:View/Overlay View", "opens:Interval Display", noAnswer, "", works},
        {"Compare Image", "menu:View/Compare Image", "opens:Compare", noAnswer, "", works},
        {"DXF Window", "menu:View/DXF  Window", "opens:DXF Edit and Overlay", noAnswer, "", works},
        {"Compare Live Window", "menu:View/Compare Live Window", "opens:Compare", noAnswer, "", works},
        {"Compare Image above the window", "menu:View/Compare Image", "side:Compare Image", noAnswer, "", works},
        {"Interval Display above the window", "menu:View/Overlay View", "side:Interval Display", noAnswer, "", works},
        {"DXF window above the window", "menu:View/DXF  Window", "side:DXF Edit and Overlay", noAnswer, "", works},
        {"Compare Live above the window", "menu:View/Compare Live Window", "side:Compare Live Window", noAnswer, "", works},
        {"Compare Image again", "menu:View/Compare Image", "front:Compare Image", noAnswer, "menu:View/Compare Image", works},
        {"Interval Display again", "menu:View/Overlay View", "front:Interval Display", noAnswer, "menu:View/Overlay View", works},
        {"Zoom Out", "menu:View/Zoom Out", "zoom:out", noAnswer, "", works},
        {"Zoom In", "menu:View/Zoom In", "zoom:in", noAnswer, "", works},
        {"Zoom to Fit Screen", "menu:View/Zoom to Fit Screen", "zoom:fit", noAnswer, "menu:View/Zoom In", works},
        {"Full Image Size", "menu:View/Full Image Size", "zoom:full", noAnswer, "", works},
        {"Full Screen", "menu:View/Full Screen", "hides:statusBar", noAnswer, "", works},
        {"Image Adjustment", "menu:View/Image Adjustment", "opens:Adjustment", noAnswer, "", works},
        {"Image Information", "menu:View/Image Information", "flips", noAnswer, "key:F11;strip:first", works},
    };
}

// Clear All, Undo and Redo run here with nothing measured and need only stay free of unexpected
// dialogs. Their work on a real measurement is checked by the tool-row and shortcut rows, which
// count the table's rows.
QVector<Row> measurementMenuRows()
{
    return {
        {"Export Measurement Results", "menu:Measurement/Export Measurement Results", "opens:Export Excel As", noAnswer,
         "menu:Measurement/Distances/Measure Distance;drag:100,200,500,200", works},
        {"Show table", "menu:Measurement/Show table", "flips", noAnswer, "", works},
        {"Clear All", "menu:Measurement/Clear All", "calm", noAnswer, "", works},
        {"Undo", "menu:Measurement/Undo", "calm", noAnswer, "", works},
        {"Redo", "menu:Measurement/Redo", "calm", noAnswer, "", works},
        {"Reference Scale", "menu:Measurement/Reference Scale", "flips", noAnswer, "", works},
        {"Rectangle", "menu:Measurement/Rectangle", "opens:Choose width and height", noAnswer, "", works},
        {"Show Grid", "menu:Measurement/Show Grid", "opens:Enter the grid size", noAnswer, "", works},
        {"Show Ruler", "menu:Measurement/Show Ruler", "flips", noAnswer, "", works},
        {"Show Gauge", "menu:Measurement/Show Gauge", "opens:Enter the gauge diameter", noAnswer, "", works},
        {"Show Crosshair", "menu:Measurement/Show Crosshair", "flips", noAnswer, "", works},
        {"Overlay", "menu:Measurement/Overlay", "opens:Open Overlay File", noAnswer, "", works},
    };
}

// Each tool of the Measurement menu becomes the current one: its entry is checked.
QVector<Row> measurementToolRows()
{
    // The one path serves both as the entry to trigger and as the entry to look at: "Angle/Angle 3
    // Points" gives "menu:Measurement/Angle/Angle 3 Points" and "tool:Measurement/Angle/Angle 3
    // Points".
    auto toolRow = [](const char *tag, const QString &path) {
        return Row{tag, QStringLiteral("menu:Measurement/") + path, QStringLiteral("tool:Measurement/") + path,
                   noAnswer, QString(), works};
    };
    // Select is written out because it differs from the rest: it needs only its check mark, not a
    // standing picture, and it starts from Free Line so that the mark has to move.
    return {
        toolRow("Distance", "Distances/Distance"),
        toolRow("Measure Distance", "Distances/Measure Distance"),
        toolRow("Multiple Distance Measurement", "Distances/Multiple Distance Measurement"),
        toolRow("Angle 3 Points", "Angle/Angle 3 Points"),
        toolRow("Angle 2 Lines", "Angle/Angle 2 Lines"),
        toolRow("Radius 3 Points", "Radius/Radius 3 Points"),
        toolRow("Radius By Radius", "Radius/Radius By Radius"),
        toolRow("ConcentricCircle3Point", "Radius/ConcentricCircle3Point"),
        toolRow("ConcentricCircleByRadius", "Radius/ConcentricCircleByRadius"),
        toolRow("Curve Length", "Curve Length"),
        toolRow("Free Line", "Free Line"),
        toolRow("Free Form", "Free Form"),
        toolRow("Polygon", "Polygon"),
        toolRow("Count", "Count"),
        toolRow("Annotation line", "Annotation line"),
        toolRow("Line Drawing", "Line Drawing"),
        toolRow("Arrow Drawing", "Arrow Drawing"),
        toolRow("Free Form Drawing", "Free Form Drawing"),
        toolRow("Ellipse Drawing", "Ellipse Drawing"),
        toolRow("Rectangle Drawing", "Rectangle Drawing"),
        toolRow("Triangle Drawing", "Triangle Drawing"),
        {"Select", "menu:Measurement/Select", "checks:Measurement/Select", noAnswer, "menu:Measurement/Free Line", works},
    };
}

QVector<Row> databaseMenuRows()
{
    // A fresh home knows no database: the module's first start asks for the first one.
    return {
        {"Capillary Module", "menu:Database/Capillary Module", "opens:Create Database", noAnswer, "", works},
        {"Open Patient Manager", "menu:Database/Open Patient Manager", "opens:Patient Manager", noAnswer, "", works},
        {"Database Manager", "menu:Database/Database Manager", "opens:Database Manager", noAnswer, "", works},
    };
}

// The help row is checked against the pages that HelpRequests keeps; the expected name may be any
// part of the recorded "file/topic" text.
QVector<Row> helpMenuRows()
{
    return {
        {"Quick Help", "menu:Help/Quick Help", "help:WorkingwithVeridanSoftware.htm", noAnswer, "", works},
        {"About", "menu:Help/About", "opens:About", noAnswer, "", works},
    };
}

// The tool tips include the shortcut in brackets and must match in full, both when the button is
// looked up and when the inventory compares names. A changed shortcut therefore means a changed
// row here, in shortcutRows and in the popup tables.
QVector<Row> toolRowRows()
{
    // Two steps that leave one measurement in the table: the tool is chosen, then a line is
    // dragged. Undo then goes from 1 row to 0, and Redo, which has an Undo added to its steps,
    // from 0 to 1. The "rows" effect demands such a change, so these rows cannot start without the
    // measurement.
    const QString line = QStringLiteral("menu:Measurement/Distances/Measure Distance;drag:100,200,500,200");
    return {
        {"logo", "button:About VERIDAN", "opens:About", noAnswer, "", works},
        {"Play/Pause", "button:Play/Pause [Space]", "still", noAnswer, "", works},
        {"Play/Pause again", "button:Play/Pause [Space]", "live", noAnswer, "key:Space", works},
        {"Time Lapse", "button:Time Lapse", "opens:Time Lapse Video", noAnswer, "", works},
        // The test machine has no sound card; the program says so.
        {"Record Audio", "button:Record Audio [F1]", "opens:No Audio Device detected!", "OK", "", works},
        {"Capture Video", "button:Capture Video [F2]", "flips", noAnswer, "", works},
        {"Save Averaged Frames", "button:Save Averaged Frames [F9]", "file:*", noAnswer, "", works},
        {"Capture Image", "button:Capture Image [F11]", "file:Name_*", noAnswer, "", works},
        {"Save as Copy", "button:Save as Copy [F8]", "opens:Save", noAnswer, "", works},
        {"Save Image", "button:Save Image [F10]", "file:*_measured.*", noAnswer, line, works},
        {"Preset 1", "button:Preset 1 [3]", "flips", noAnswer, "", works},
        {"Preset 2", "button:Preset 2 [4]", "flips", noAnswer, "", works},
        {"User 1", "button:User 1 [1]", "flips", noAnswer, "", works},
        {"User 2", "button:User 2 [2]", "flips", noAnswer, "", works},
        {"Select an Item", "button:Select an Item", "checks:Measurement/Select", noAnswer,
         "menu:Measurement/Free Line", works},
        {"Undo Last Item", "button:Undo Last Item [Ctrl+Z]", "rows:0", noAnswer, line, works},
        {"Redo Last Undid Item", "button:Redo Last Undid Item [Ctrl+Shift+Z]", "rows:1", noAnswer,
         line + QStringLiteral(";button:Undo Last Item [Ctrl+Z]"), works},
        {"Zoom to Fit Screen", "button:Zoom to Fit Screen [F5]", "zoom:fit", noAnswer, "", works},
        {"Clear All Items", "button:Clear All Items [Ctrl+Del]", "rows:0",
         "Measurements data will be deleted=>OK", line, works},
    };
}

// A "right" row names the same button as its "side" row but expects the popup. In the Device
// Settings row the chosen entry itself opens a dialog, so its answer names that dialog and the
// button to close it. Color Based Object Counting has two rows because one use has two effects, a
// window and a standing picture.
QVector<Row> sideMenuRows()
{
    return {
        {"Measurement Menu", "side:Measure Distance", "checks:Measurement/Distances/Measure Distance", noAnswer, "", works},
        {"Measurement Menu popup", "right:Measure Distance", "popup:Angle 3 Points", noAnswer, "", works},
        {"OverLay Menu", "side:Show Grid", "opens:Enter the grid size", noAnswer, "", works},
        {"OverLay Menu popup", "right:Show Grid", "popup:Show Crosshair", noAnswer, "", works},
        {"Annotation and Count", "side:Annotation with Line", "checks:Measurement/Annotation line", noAnswer, "", works},
        {"Annotation and Count popup", "right:Annotation with Line", "popup:Count", noAnswer, "", works},
        {"Compare Image Menu", "side:Interval Display", "opens:Interval Display", noAnswer, "", works},
        {"Compare Image Menu popup", "right:Interval Display", "popup:Compare Image", noAnswer, "", works},
        {"Create Report", "side:Create Report", "opens:Report", noAnswer, "", works},
        {"Predefined Calibrations", "side:Predefined Calibrations", "popup:Predefined 100x", noAnswer, "", works},
        {"Barcode", "side:Scan the barcode and save the ID to the Excel workbook template\nTemplates/Default-Barcode-Template.xlsx",
         "opens:Barcode reader failure", "OK", "", works},
        {"Magnification and Calibration", "side:Magnification and Calibration", "opens:Magnification", noAnswer, "", works},
        {"Auto Calibration", "side:Auto Calibration", "opens:Move dashed reference line over scales", noAnswer, "", works},
        {"Device Settings", "side:Device Settings", "popup:Device Resolution", "Camera Resolution=>Cancel", "", works},
        {"Image Adjustment", "side:Image Adjustment", "opens:Adjustment", noAnswer, "", works},
        {"Preferences", "side:Preferences", "opens:Preferences", noAnswer, "", works},
        {"Focus Stacking", "side:Focus Stacking", "flips", noAnswer, "", works},
        {"Camera Controls", "side:Camera Controls", "opens:Video Adjustment", noAnswer, "", works},
        // Lens correction needs the serial camera's zoom; the program says so.
        {"Distortion Correction", "side:Distortion Correction", "opens:Turn on Camera controls first!", "OK", "", works},
        {"Color Based Object Counting", "side:Color Based Object Counting", "opens:Color Based Object Counting",
         noAnswer, "", works},
        {"Color Based Object Counting freezes", "side:Color Based Object Counting", "still", noAnswer, "", works},
    };
}

// The popup rows of the side menu's five menu buttons and of the tool row's zoom button,
// entry by entry: each does what its tool tip says, as the same command does from the menu
// bar.
QVector<Row> sub(const QString &button, const QVector<std::pair<QString, QString>> &entries,
                 const QHash<QString, QString> &before = {}, const QHash<QString, QString> &failing = {})
{
    // One row comes from each pair, in the order given; the entry text is also the key under which
    // before and failing are looked up.
    QVector<Row> rows;
    // Growing the list may move the QByteArray objects but not the character buffers they own, so
    // pointers handed out earlier stay valid. Being static, the list also outlives the returned
    // rows; it grows with each call, since both the data slots and everyRow() build these tables.
    static QList<QByteArray> tags; // the rows keep pointers to their tags
    for (const auto &[entry, effect] : entries) {
        // For the button "Show Grid" and the entry "Show Ruler" the tag reads "Show Grid | Show
        // Ruler".
        tags << (button + QStringLiteral(" | ") + entry).toUtf8();
        // An entry without a key in before or failing gets an empty string from value(), which
        // means no steps first and no expected failure.
        rows.append({tags.last().constData(), QStringLiteral("sub:") + button + QLatin1Char('|') + entry, effect,
                     noAnswer, before.value(entry), failing.value(entry)});
    }
    return rows;
}

// The popup's tool tips differ from the menu's wording, so each pair ties a tip to the menu entry
// whose check mark proves the effect: "Measure a Distance" must check "Distances/Distance", while
// "Measure Distance" must check "Distances/Measure Distance". Show table is no tool; its menu
// entry only has to flip.
QVector<Row> measurementPopupRows()
{
    return sub(QStringLiteral("Measure Distance"),
               {{"Measure Distance", "tool:Measurement/Distances/Measure Distance"},
                {"Measure a Distance", "tool:Measurement/Distances/Distance"},
                {"Multiple Distance Measurement", "tool:Measurement/Distances/Multiple Distance Measurement"},
                {"Measure a Free Form Distance", "tool:Measurement/Free Line"},
                {"Measure an Angle by 3 Points", "tool:Measurement/Angle/Angle 3 Points"},
                {"Measure an angle by drawing two lines", "tool:Measurement/Angle/Angle 2 Lines"},
                {"Measure a Circle by 3 Points", "tool:Measurement/Radius/Radius 3 Points"},
                {"Draw Concentric Circle by 3 Points", "tool:Measurement/Radius/ConcentricCircle3Point"},
                {"Measure a circle by radius", "tool:Measurement/Radius/Radius By Radius"},
                {"Draw Concentric Circle by Radius", "tool:Measurement/Radius/ConcentricCircleByRadius"},
                {"Measure a Free Form Curve", "tool:Measurement/Curve Length"},
                {"Measure a Free Form Area", "tool:Measurement/Free Form"},
                {"Measure a Polygon", "tool:Measurement/Polygon"},
                {"Show table", "flips:Measurement/Show table"}});
}

// The button of each sub() call must also stand in popupButtonTips(), or the inventory does not
// open its popup. The last argument gives some entries their starting state: a paused picture
// before Automatically Find Device, the full image size before Zoom to Fit Screen, a captured and
// selected picture before Display Image Information.
QVector<Row> otherPopupRows()
{
    return sub(QStringLiteral("Show Grid"),
               {{"Show Crosshair", "flips:Measurement/Show Crosshair"},
                {"Show Grid", "opens:Enter the grid size"},
                {"Draw Rectangle", "opens:Choose width and height"},
                {"Show Ruler", "flips:Measurement/Show Ruler"},
                {"Reference Scale", "flips:Measurement/Reference Scale"},
                {"Display Image Information", "flips:View/Image Information"}},
               {{"Display Image Information", "key:F11;strip:first"}})
        + sub(QStringLiteral("Annotation with Line"),
              {{"Annotation with Line", "tool:Measurement/Annotation line"},
               {"Count Objects", "tool:Measurement/Count"},
               {"Draw a Line", "tool:Measurement/Line Drawing"},
               {"Draw an Arrow", "tool:Measurement/Arrow Drawing"},
               {"Draw a Free Form Curve", "tool:Measurement/Free Form Drawing"},
               {"Draw an Ellipse", "tool:Measurement/Ellipse Drawing"},
               {"Draw a Rectangle", "tool:Measurement/Rectangle Drawing"}})
        + sub(QStringLiteral("Interval Display"),
              {{"Interval Display", "opens:Interval Display"},
               {"Digital Graticule", "opens:Open Overlay File"},
               {"DXF Edit and Overlay", "opens:DXF Edit and Overlay"},
               {"Compare Image", "opens:Compare"},
               {"Compare Live", "opens:Compare"}})
        + sub(QStringLiteral("Device Settings"),
              {{"Select Device", "opens:Device"},
               {"Automatically Find Device", "live"},
               {"Device Resolution", "opens:Resolution"}},
              {{"Automatically Find Device", "key:Space"}})
        + sub(QStringLiteral("Zoom to Fit Screen [F5]"),
              {{"Zoom In [F4]", "zoom:in"},
               {"Zoom Out [F3]", "zoom:out"},
               {"Zoom to Fit Screen [F5]", "zoom:fit"},
               {"Full Screen", "hides:statusBar"}},
              {{"Zoom to Fit Screen [F5]", "menu:View/Full Image Size"}});
}

// The window's own key table.
QVector<Row> keyRows()
{
    // The saving keys need a measurement to save. Ctrl+S is pressed after F6 as well, so it is
    // tried while the status bar is hidden, where F10 is tried in the normal window.
    const QString line = QStringLiteral("menu:Measurement/Distances/Measure Distance;drag:100,200,500,200");
    // Space has two rows because its effect depends on the state: from live video it must stop the
    // picture, and after an earlier Space it must bring the video back. F2 names the Capture Video
    // button because a key has no checked state of its own.
    return {
        {"Control", "key:Ctrl", "calm", noAnswer, "", works},
        {"Space pauses", "key:Space", "still", noAnswer, "", works},
        {"Space resumes", "key:Space", "live", noAnswer, "key:Space", works},
        {"Escape", "key:Esc", "shows:statusBar", noAnswer, "key:F6", works},
        // Home and End step the nailfold position of an opened examination, the arrows the
        // pictures of the full-screen picture view; in the live inspection layout they leave
        // everything as it is.
        {"Home", "key:Home", "calm", noAnswer, "", works},
        {"End", "key:End", "calm", noAnswer, "", works},
        {"Left", "key:Left", "calm", noAnswer, "", works},
        {"Up", "key:Up", "calm", noAnswer, "", works},
        {"Right", "key:Right", "calm", noAnswer, "", works},
        {"Down", "key:Down", "calm", noAnswer, "", works},
        {"F11", "key:F11", "file:Name_*", noAnswer, "", works},
        {"F10", "key:F10", "file:*_measured.*", noAnswer, line, works},
        {"Ctrl+S", "key:Ctrl+S", "file:*_measured.*", noAnswer, line + QStringLiteral(";key:F6"), works},
        {"F12", "key:F12", "live", noAnswer, "key:Space", works},
        {"F1", "key:F1", "opens:No Audio Device detected!", "OK", "", works},
        {"F2", "key:F2", "flips:Capture Video [F2]", noAnswer, "", works},
        // M switches the serial camera's focus, E a USB microscope's automatic exposure; this
        // synthetic camera has neither.
        {"M", "key:M", "calm", noAnswer, "", works},
        {"E", "key:E", "calm", noAnswer, "", works},
    };
}

// The keys of the menu entries and of the tool rows' buttons.
QVector<Row> shortcutRows()
{
    // Same single measurement as in the tool-row table, so that each key is held to the same
    // result as its button: 0 rows after Ctrl+Z, 1 row again after Ctrl+Shift+Z.
    const QString line = QStringLiteral("menu:Measurement/Distances/Measure Distance;drag:100,200,500,200");
    return {
        {"F3", "key:F3", "zoom:out", noAnswer, "", works},
        {"F4", "key:F4", "zoom:in", noAnswer, "", works},
        {"F5", "key:F5", "zoom:fit", noAnswer, "key:F4", works},
        {"F6", "key:F6", "hides:statusBar", noAnswer, "", works},
        {"F7", "key:F7", "zoom:full", noAnswer, "", works},
        {"F8", "key:F8", "opens:Save", noAnswer, "", works},
        {"F9", "key:F9", "file:*", noAnswer, "", works},
        {"Ctrl+O", "key:Ctrl+O", "opens:Open", noAnswer, "", works},
        {"Ctrl+Del", "key:Ctrl+Del", "rows:0", "Measurements data will be deleted=>OK", line, works},
        {"Ctrl+Z", "key:Ctrl+Z", "rows:0", noAnswer, line, works},
        {"Ctrl+Shift+Z", "key:Ctrl+Shift+Z", "rows:1", noAnswer, line + QStringLiteral(";key:Ctrl+Z"), works},
        {"1", "key:1", "flips:User 1 [1]", noAnswer, "", works},
        {"2", "key:2", "flips:User 2 [2]", noAnswer, "", works},
        {"3", "key:3", "flips:Preset 1 [3]", noAnswer, "", works},
        {"4", "key:4", "flips:Preset 2 [4]", noAnswer, "", works},
    };
}

// everyControlHasARow opens the popup of each button named here and looks for "sub:<tip>|<entry>"
// rows, so the tips must be spelled as in the sub() calls. A popup button left out of this list is
// not inventoried.
QStringList popupButtonTips()
{
    return {QStringLiteral("Measure Distance"), QStringLiteral("Show Grid"), QStringLiteral("Annotation with Line"),
            QStringLiteral("Interval Display"), QStringLiteral("Device Settings"),
            QStringLiteral("Zoom to Fit Screen [F5]")};
}

// Feeds the inventory only; the test slots take their tables directly. A new table has to be added
// here as well as to a pair of slots, or its controls are reported as lacking a row.
QVector<Row> everyRow()
{
    QVector<Row> rows;
    for (const auto &table : {fileMenuRows(), deviceMenuRows(), magnificationsMenuRows(), viewMenuRows(),
                              measurementMenuRows(), measurementToolRows(), databaseMenuRows(), helpMenuRows(), toolRowRows(),
                              sideMenuRows(), measurementPopupRows(), otherPopupRows(), keyRows(), shortcutRows()})
        rows += table;
    return rows;
}

// The column names are those runRow fetches with QFETCH, and the values must be streamed in the
// order in which the columns are added. All are QString, so a swapped pair would not be noticed by
// the type check.
void addRows(const QVector<Row> &rows)
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("failing");
    for (const Row &row : rows)
        QTest::newRow(row.tag) << row.control << row.effect << row.answer << row.before << row.failing;
}

// Cuts at the first colon only, so later ones survive: "status:Magnification: WD7" gives
// "Magnification: WD7". Text without a colon, such as "flips", gives an empty string, which runRow
// reads as the control's own state.
QString argument(const QString &text)
{
    return text.section(QLatin1Char(':'), 1);
}

// A window or dialog as the user reads it: its title and, for a message box, its text.
QString windowText(const QWidget *window)
{
    // The parts are joined with a bar, title first, and an "opens" effect may match anywhere in
    // the result. That lets a row name either the title or a sentence in the window.
    QString text = window->windowTitle();
    // For a message box only the title and main text are taken; its informative and detailed texts
    // are left out.
    if (auto *box = qobject_cast<const QMessageBox *>(window)) {
        text += QLatin1Char('|') + box->text();
    } else {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            // isVisibleTo() asks whether the label would show along with the window, so the answer
            // does not depend on the window being on screen already. Labels on hidden pages are
            // left out.
            if (label->isVisibleTo(window) && !label->text().isEmpty())
                text += QLatin1Char('|') + RoadDriver::visibleText(label->text());
        }
    }
    return text;
}

// Every window that shows while a row runs, in order.
class WindowWatch : public QObject
{
public:
    // A filter on the application object sees the events of all widgets in the GUI thread, so
    // windows need not be known in advance. The watch records only what shows during its own
    // lifetime.
    WindowWatch() { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }

    // The text is copied as the window shows, so it stays available after a dialog has been closed
    // and deleted.
    QStringList shown;
    // Guarded pointers, because a dialog may be deleted as soon as it closes; such an entry turns
    // null and has to be tested before use.
    QList<QPointer<QWidget>> windows;
    // File dialogs and the folder each opened at.
    QStringList fileDialogFolders;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The widget test must come before the static_cast, as the filter receives events of plain
        // QObjects too.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            // Menus and tool tips are top-level windows as well; they are left out so that they
            // cannot fulfil an "opens" row or be closed as leftovers.
            if (widget->isWindow() && !qobject_cast<QMenu *>(widget) && widget->windowType() != Qt::ToolTip) {
                // The text is read during the Show event. A title or label set later is not
                // recorded, and a window shown twice is listed twice.
                shown << windowText(widget);
                windows << widget;
                // Kept as "title|folder". An absolute path ends in a slash only when it is the
                // root, so runRow can recognise a dialog opened there by the ending "|/".
                if (auto *files = qobject_cast<QFileDialog *>(widget))
                    fileDialogFolders << files->windowTitle() + QLatin1Char('|') + files->directory().absolutePath();
            }
        }
        // The base class returns false, so the event goes on to the widget; the watch only
        // listens.
        return QObject::eventFilter(watched, event);
    }
};

// The entries a popup row offers, by tool tip (or text), listed once it shows and then
// closed unchosen.
class PopupLister : public QObject
{
public:
    // Has to exist before the right click, since the popup is caught by its Show event.
    PopupLister() { qApp->installEventFilter(this); }
    ~PopupLister() override { qApp->removeEventFilter(this); }

    QStringList entries;
    // Raised in the same call that fills entries, so whoever waits for it to reach 1 finds the
    // list complete.
    int shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *menu = qobject_cast<QMenu *>(watched);
        if (event->type() == QEvent::Show && menu && menu->isWindow()) {
            // The menu may close or be deleted between its Show event and the timer; the guarded
            // pointer then ends the listing without touching it.
            QPointer<QMenu> held(menu);
            // Listing is put off to the next turn of the event loop, so that the menu has finished
            // showing before it is read and closed. With this as the context object, the call is
            // dropped if the lister is destroyed first.
            QTimer::singleShot(0, this, [this, held] {
                if (!held || !held->isVisible())
                    return;
                ++shown;
                for (QAbstractButton *button : held->findChildren<QAbstractButton *>()) {
                    if (!button->isVisibleTo(held))
                        continue;
                    // The same naming order as for the side and tool-row buttons, tool tip first
                    // and text second, so that names from here can be compared with the tables.
                    QString name = RoadDriver::visibleText(button->toolTip());
                    if (name.isEmpty())
                        name = RoadDriver::visibleText(button->text());
                    entries << name;
                }
                // Closing without a click triggers no command, so the next popup is opened from an
                // unchanged window.
                held->close();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// The desktop's browser is not started: the pages asked for are kept.
class HelpRequests : public HelpLauncher
{
public:
    // Returning true tells the caller that the page was opened. The help file and topic are joined
    // with a slash, which lets a row match on the topic alone.
    bool openTopic(const QString &helpFile, const QString &topic) override
    {
        pages << helpFile + QLatin1Char('/') + topic;
        return true;
    }
    // Outlives the single row, so runRow empties it before using the control.
    QStringList pages;
};

// At file scope because the launcher is installed by pointer for the whole run and runRow,
// describe and the test slots all read or use the same object.
HelpRequests helpRequests;

} // namespace

// Qt Test runs a slot once for each row that the slot with the same name and "_data" adds. Each
// table therefore has a pair of slots, and the test slots all share runRow, which fetches the
// current row by column name. A table without such a pair would be inventoried but not tried.
class MainWindowControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first test function, so no row can reach the real help launcher.
    void initTestCase() { HelpLauncher::install(&helpRequests); }
    void cleanupTestCase() { HelpLauncher::install(nullptr); }
    void fileMenu_data() { addRows(fileMenuRows()); }
    void fileMenu() { runRow(); }
    void deviceMenu_data() { addRows(deviceMenuRows()); }
    void deviceMenu() { runRow(); }
    void magnificationsMenu_data() { addRows(magnificationsMenuRows()); }
    void magnificationsMenu() { runRow(); }
    void viewMenu_data() { addRows(viewMenuRows()); }
    void viewMenu() { runRow(); }
    void measurementMenu_data() { addRows(measurementMenuRows()); }
    void measurementMenu() { runRow(); }
    void measurementTools_data() { addRows(measurementToolRows()); }
    void measurementTools() { runRow(); }
    void databaseMenu_data() { addRows(databaseMenuRows()); }
    void databaseMenu() { runRow(); }
    void helpMenu_data() { addRows(helpMenuRows()); }
    void helpMenu() { runRow(); }
    void toolRows_data() { addRows(toolRowRows()); }
    void toolRows() { runRow(); }
    void sideMenu_data() { addRows(sideMenuRows()); }
    void sideMenu() { runRow(); }
    void measurementPopup_data() { addRows(measurementPopupRows()); }
    void measurementPopup() { runRow(); }
    void otherPopups_data() { addRows(otherPopupRows()); }
    void otherPopups() { runRow(); }
    void keys_data() { addRows(keyRows()); }
    void keys() { runRow(); }
    void shortcuts_data() { addRows(shortcutRows()); }
    void shortcuts() { runRow(); }

    // No control of the window is left without a row.
    void everyControlHasARow();

private:
    void runRow();
    bool startLoaded(RoadDriver &road);
    bool use(RoadDriver &road, const QString &control);
    QAbstractButton *sideButton(RoadDriver &road, const QString &control) const;
    QAction *controlAction(RoadDriver &road, const QString &control);
    static QStringList menuPaths(const QList<QAction *> &actions, const QString &prefix);
};

// Returns false at the first stage that fails, without trying the later ones; callers then report
// road.why(). The settings must be written before start(), because the program is to find them
// when it opens the camera.
bool MainWindowControlsTest::startLoaded(RoadDriver &road)
{
    // As the Resolution dialog leaves it after the user chose 640 x 480, the only size the
    // synthetic scope camera lists: otherwise the camera opens at the scope cameras'
    // 2000 x 1500 and every frame is scaled up to it, which was half of each row's CPU time.
    {
        // The block ends the store's scope before the program starts.
        auto store = TestSupport::mainStore();
        store->setValue("Device/Device Name", "Veridan DM");
        store->setValue("Device/Frame_Width", 640);
        store->setValue("Device/Frame_Height", 480);
    }
    return road.start() && road.waitForLiveVideo() && road.waitForLoaded();
}

// Finds a visible side-menu button by tool tip or text, or returns null. Only what follows the
// first colon is used, so the control may be of any kind; runRow relies on this when it looks for
// the button whose state should flip.
QAbstractButton *MainWindowControlsTest::sideButton(RoadDriver &road, const QString &control) const
{
    auto *menu = road.window()->findChild<FullVersionMenu *>();
    if (!menu)
        return nullptr;
    QString tip = argument(control);
    int nth = 1;
    // "Name#2" splits into the tip "Name" and the count 2; without a suffix the first match is
    // taken.
    if (tip.contains(QLatin1Char('#'))) {
        nth = tip.section(QLatin1Char('#'), 1).toInt();
        tip = tip.section(QLatin1Char('#'), 0, 0);
    }
    for (QAbstractButton *button : menu->findChildren<QAbstractButton *>()) {
        // The countdown stands last in the condition, so only visible buttons with the right name
        // use it up. For "#2" the first match lowers it to 1 and the second to 0, which is the one
        // returned. The inventory numbers twins in the same findChildren order.
        if (button->isVisible()
            && (RoadDriver::visibleText(button->toolTip()) == tip || RoadDriver::visibleText(button->text()) == tip)
            && --nth == 0)
            return button;
    }
    return nullptr;
}

// Carries out one control or preparatory step as user input and returns whether that could be
// done, not whether it had the wanted effect. An unknown kind returns false.
bool MainWindowControlsTest::use(RoadDriver &road, const QString &control)
{
    const QString kind = control.section(QLatin1Char(':'), 0, 0);
    const QString what = argument(control);
    if (kind == QLatin1String("menu"))
        return road.triggerMenu(what);
    if (kind == QLatin1String("button"))
        return road.clickButton(what);
    if (kind == QLatin1String("side") || kind == QLatin1String("right")) {
        // Looked up first to learn the button's parent, which narrows the driver's own search to
        // the button's siblings.
        QAbstractButton *button = sideButton(road, control);
        if (!button) {
            auto *menu = road.window()->findChild<FullVersionMenu *>();
            return road.clickButton(what.section(QLatin1Char('#'), 0, 0), menu);
        }
        if (kind == QLatin1String("right")) {
            // Scoped to the button's own parent, the button is found among its siblings.
            return road.rightClickButton(what.section(QLatin1Char('#'), 0, 0), button->parentWidget());
        }
        // Without a count the tip is enough and the driver makes the click. With one, the driver
        // could not tell the twins apart by tip, so the button already found is clicked directly
        // at its centre.
        if (!what.contains(QLatin1Char('#')))
            return road.clickButton(what, button->parentWidget());
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        return true;
    }
    if (kind == QLatin1String("sub")) {
        // "sub:Show Grid|Show Ruler" gives the tip "Show Grid" and the entry "Show Ruler".
        const QString tip = what.section(QLatin1Char('|'), 0, 0);
        const QString entry = what.section(QLatin1Char('|'), 1);
        // A side-menu button, else a button of the tool rows.
        QAbstractButton *button = sideButton(road, QStringLiteral("side:") + tip);
        // The side menu is asked first, so a tip found in both places means the side-menu button.
        // The zoom popup's button is reached through this fallback.
        if (!button)
            button = road.findButton(tip);
        if (!button)
            return false;
        // The choice has to be arranged before the right click, because the popup is opened and
        // answered while that call runs.
        road.choosePopupEntry(entry);
        if (!road.rightClickButton(tip, button->parentWidget()))
            return false;
        // Opening the popup is not enough: the entry must have been found and chosen, which the
        // driver notes as "popup|<entry>", and no dialog may have come up that nobody expected.
        // Nothing is waited for here, so both must be settled when the right click returns.
        return road.answeredDialogs().contains(QStringLiteral("popup|") + entry) && road.unexpectedDialogs().isEmpty();
    }
    if (kind == QLatin1String("strip")) {
        // The newest picture of the picture strip, once it shows there.
        const QString strip = QStringLiteral("pictureStrip");
        // A picture just captured with F11 may take a while to reach the strip, so an empty strip
        // is given ten seconds.
        if (!QTest::qWaitFor([&road, &strip] { return !road.listTexts(strip).isEmpty(); }, 10000))
            return false;
        return road.clickListItem(road.listTexts(strip).first());
    }
    if (kind == QLatin1String("drag")) {
        const QStringList at = what.split(QLatin1Char(','));
        // Anything but four numbers is refused, which keeps the indexing below within the list.
        if (at.size() != 4)
            return false;
        return road.dragOnPicture(QPointF(at[0].toDouble(), at[1].toDouble()), QPointF(at[2].toDouble(), at[3].toDouble()));
    }
    if (kind == QLatin1String("key")) {
        // A modifier alone is not a key sequence that QKeySequence can express, so Ctrl is sent as
        // a key of its own.
        if (what == QLatin1String("Ctrl"))
            return road.pressKey(Qt::Key_Control);
        const QKeySequence sequence(what);
        // An empty sequence has no first element to read below, so the step fails here.
        if (sequence.isEmpty())
            return false;
        // The first chord holds key and modifiers in one integer: Ctrl+S is 0x04000053, which the
        // mask splits into the key 0x53 and the modifier 0x04000000.
        const int combined = sequence[0];
        return road.pressKey(combined & ~Qt::KeyboardModifierMask,
                             Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }
    return false;
}

// Only menu controls have an action of their own here. Null for other kinds is no error; it tells
// runRow to look for a button instead.
QAction *MainWindowControlsTest::controlAction(RoadDriver &road, const QString &control)
{
    if (control.startsWith(QLatin1String("menu:")))
        return road.menuEntry(argument(control));
    return nullptr;
}

namespace {

// What a user could notice at one moment. runRow takes one before the control is used and a new
// one at each check, and most effects are judged by comparing the two.
struct Seen
{
    // Object name of the view on show: "liveView" for running video, "imageView" for a standing
    // picture.
    QString view;
    // Stays 0 when no picture view is found.
    qreal scale = 0;
    QStringList status;
    QStringList files;
    bool checked = false;
    int rows = 0;
};

// Lists the folder and its subfolders by relative path, so files of the same name in different
// subfolders stay distinct. Hidden files are not listed, and a folder that does not exist gives an
// empty list.
QStringList filesIn(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Only reads the window and the work folder, so it can be called again and again while an effect
// is awaited.
Seen look(RoadDriver &road, const std::function<bool()> &checked)
{
    Seen seen;
    if (QGraphicsView *view = road.pictureView()) {
        seen.view = view->objectName();
        // The horizontal scale factor of the view's transform; 1.0 means one picture unit to one
        // view pixel.
        seen.scale = view->transform().m11();
    }
    seen.status = road.statusTexts();
    seen.files = filesIn(road.workFolder());
    // Effects without a check state pass an empty function, and calling that would throw.
    seen.checked = checked ? checked() : false;
    seen.rows = road.measurementTable().size();
    return seen;
}

// Builds the text for a failed row. Files and status texts are given only where they are new since
// the first snapshot; ones that vanished are not mentioned.
QString describe(const Seen &before, const Seen &after, const WindowWatch &watch)
{
    QStringList parts;
    parts << QStringLiteral("windows shown: [%1]").arg(watch.shown.join(QStringLiteral("; ")));
    parts << QStringLiteral("help: [%1]").arg(helpRequests.pages.join(QStringLiteral("; ")));
    parts << QStringLiteral("view %1 x%2 -> %3 x%4").arg(before.view).arg(before.scale).arg(after.view).arg(after.scale);
    parts << QStringLiteral("checked %1 -> %2").arg(before.checked).arg(after.checked);
    parts << QStringLiteral("table rows %1 -> %2").arg(before.rows).arg(after.rows);
    // A key that did nothing often went to another widget, so the one holding the focus is named.
    if (QWidget *focused = QApplication::focusWidget())
        parts << QStringLiteral("focus %1 %2").arg(QString::fromLatin1(focused->metaObject()->className()), focused->objectName());
    QStringList newFiles;
    for (const QString &file : after.files) {
        if (!before.files.contains(file))
            newFiles << file;
    }
    parts << QStringLiteral("new files: [%1]").arg(newFiles.join(QStringLiteral(", ")));
    QStringList newStatus;
    for (const QString &text : after.status) {
        if (!before.status.contains(text))
            newStatus << text;
    }
    parts << QStringLiteral("new status: [%1]").arg(newStatus.join(QStringLiteral(" | ")));
    return parts.join(QStringLiteral("; "));
}

} // namespace

// Runs one row in a fixed order: start the program, carry out the steps before, prepare the check
// state, the watch and the answers, take the first snapshot, use the control, then wait for the
// effect. Handlers and snapshot must precede the control, because a modal dialog can open and
// close while use() is still running.
void MainWindowControlsTest::runRow()
{
    QFETCH(QString, control);
    QFETCH(QString, effect);
    QFETCH(QString, answer);
    QFETCH(QString, before);
    QFETCH(QString, failing);

    QString roadName = QString::fromLatin1(QTest::currentDataTag());
    // Each run of other characters becomes one underscore: "Exit Veridan, unsaved" turns into
    // "Exit_Veridan_unsaved".
    roadName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    RoadDriver road(QStringLiteral("main_window_controls/") + roadName);
    QVERIFY2(startLoaded(road), road.why());
    for (const QString &step : before.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QVERIFY2(use(road, step), road.why());
        // Dialogs met during the steps must not count for the control, whose popup and calm checks
        // read the driver's lists of answered and unexpected dialogs.
        road.forgetAnswers();
    }
    // Leave the steps before their effects behind.
    QTest::qWait(0);
    // A window opened by the steps would still be active, and "front" would hold before the
    // control was used. The main window is therefore activated first, and the row fails if that
    // does not succeed.
    if (effect.startsWith(QLatin1String("front:"))) {
        road.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(road.window()));
    }

    const QString kind = effect.section(QLatin1Char(':'), 0, 0);
    const QString target = argument(effect);
    // Reads the check state this row is about, or stays empty for effects that need none. It holds
    // guarded pointers, so an action or button deleted by the control reads as unchecked.
    std::function<bool()> checked;
    // A slash marks the target as a menu path, as in "flips:View/Image Information";
    // "flips:Capture Video [F2]" has none and is taken as a button. A button whose tip contains a
    // slash can thus not be named as a target.
    if (kind == QLatin1String("flips") && target.contains(QLatin1Char('/'))) {
        QAction *action = road.menuEntry(target);
        QVERIFY2(action, road.why());
        QPointer<QAction> held(action);
        checked = [held] { return held && held->isChecked(); };
    } else if (kind == QLatin1String("flips") && !target.isEmpty()) {
        QPointer<QAbstractButton> held(road.findButton(target));
        QVERIFY2(held, road.why());
        checked = [held] { return held && held->isChecked(); };
    } else if (kind == QLatin1String("flips")) {
        // For a bare "flips" the control's own action is tried first, then a side-menu button with
        // its tip, then a tool-row button. If none is found, checked stays empty and the effect
        // cannot come true.
        if (QAction *action = controlAction(road, control)) {
            QPointer<QAction> held(action);
            checked = [held] { return held && held->isChecked(); };
        } else if (QAbstractButton *button = sideButton(road, control)) {
            QPointer<QAbstractButton> held(button);
            checked = [held] { return held && held->isChecked(); };
        } else if (control.startsWith(QLatin1String("button:"))) {
            QAbstractButton *found = road.findButton(argument(control));
            QPointer<QAbstractButton> held(found);
            checked = [held] { return held && held->isChecked(); };
        }
    } else if (kind == QLatin1String("checks") || kind == QLatin1String("tool")) {
        QAction *action = road.menuEntry(target);
        QVERIFY2(action, road.why());
        QPointer<QAction> held(action);
        checked = [held] { return held && held->isChecked(); };
    }

    // The recorder is shared by all rows, so a page asked for earlier must not fulfil this one.
    helpRequests.pages.clear();
    // Created after the steps, so the windows they opened are not counted as the control's. Being
    // declared after road, it is also destroyed before it and does not see the program being taken
    // down.
    WindowWatch watch;
    if (kind == QLatin1String("opens")) {
        // Installed before the control is used, since a modal dialog would hold use() until
        // something closes it. The answer is captured by value, so the handler keeps its own copy.
        road.onNextDialog(target, [answer](QWidget *dialog) {
            if (!answer.isEmpty()) {
                for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
                    // Hidden buttons are passed over and the text must match in full. The return
                    // keeps the window from being rejected as well after the click.
                    if (button->isVisible() && RoadDriver::visibleText(button->text()) == answer) {
                        button->click();
                        return;
                    }
                }
            }
            // Reached with no answer given and also when no button carries the text, so a mistyped
            // answer does not leave the dialog standing.
            if (auto *asDialog = qobject_cast<QDialog *>(dialog))
                asDialog->reject();
            else
                dialog->close();
        });
    } else if (kind == QLatin1String("popup")) {
        road.choosePopupEntry(target);
    }
    // "Measurements data will be deleted=>OK" becomes the question's text and the button "OK".
    // This works for any kind of effect, as in the popup row that goes on to a dialog.
    if (answer.contains(QStringLiteral("=>")))
        road.answerNext(answer.section(QStringLiteral("=>"), 0, 0), answer.section(QStringLiteral("=>"), 1));

    // Must be the last thing before the control is used; what the steps before changed then
    // belongs to the starting state.
    const Seen start = look(road, checked);
    bool used = false;
    int exitCode = 0;
    if (kind == QLatin1String("restarts")) {
        // The program's end is the end of the event loop that runs it.
        QEventLoop loop;
        // The control is used from inside the loop, because an exit request only ends a loop that
        // is already running. Should the timer never fire, used stays false and the row fails.
        QTimer::singleShot(0, &loop, [&] { used = use(road, control); });
        // Ends the wait after ten seconds if the program does not exit; -1 cannot be mistaken for
        // the expected 10.
        QTimer::singleShot(10000, &loop, [&loop] { loop.exit(-1); });
        exitCode = loop.exec();
    } else {
        used = use(road, control);
    }
    // Copied at once, because the driver is used again below and its reason may change.
    const QString why = QString::fromUtf8(road.why());

    // Tells whether the effect can be seen now. It is called repeatedly while events are
    // processed, and takes a new snapshot each time so that slow effects are noticed when they
    // arrive.
    auto happened = [&]() -> bool {
        const Seen now = look(road, checked);
        if (kind == QLatin1String("opens")) {
            // Any window shown since the control was used counts, even one already closed by the
            // handler. The comparison is case-sensitive and accepts a part of the text.
            for (const QString &text : watch.shown) {
                if (text.contains(target))
                    return true;
            }
            return false;
        }
        if (kind == QLatin1String("checks"))
            return now.checked;
        // A drawing or measuring tool takes the picture to draw on: live video stands still.
        if (kind == QLatin1String("tool"))
            return now.checked && now.view == QLatin1String("imageView");
        // Requires a check state to exist and to differ from the start, in either direction.
        if (kind == QLatin1String("flips"))
            return checked && now.checked != start.checked;
        if (kind == QLatin1String("file")) {
            // The pattern must cover the whole file name, without its folder: "*_measured.*"
            // accepts "a_measured.png" but not "a.png". Only files absent from the first snapshot
            // count, so overwriting an existing one does not fulfil the effect.
            const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(target));
            for (const QString &file : now.files) {
                if (!start.files.contains(file) && pattern.match(QFileInfo(file).fileName()).hasMatch())
                    return true;
            }
            return false;
        }
        if (kind == QLatin1String("status"))
            return now.status.join(QLatin1Char('|')).contains(target);
        // Demands a change of view, so a picture already standing still does not count.
        if (kind == QLatin1String("still"))
            return now.view == QLatin1String("imageView") && start.view != now.view;
        // Asks only for the present view, not for a change, so a row with this effect needs a step
        // that pauses the video first.
        if (kind == QLatin1String("live"))
            return now.view == QLatin1String("liveView");
        if (kind == QLatin1String("zoom")) {
            // The one per cent margin keeps rounding from passing as a zoom step: from a scale of
            // 0.50, zooming in must exceed 0.505 and zooming out must fall below 0.495.
            if (target == QLatin1String("in"))
                return now.scale > start.scale * 1.01;
            if (target == QLatin1String("out"))
                return now.scale < start.scale * 0.99;
            // The start must not have been at 1.0, or the control would have had nothing to do.
            if (target == QLatin1String("full"))
                return qAbs(now.scale - 1.0) < 1e-6 && qAbs(start.scale - 1.0) > 1e-6;
            if (target == QLatin1String("fit")) {
                // The whole picture as large as the view holds it.
                QGraphicsView *view = road.pictureView();
                if (!view || !view->scene())
                    return false;
                const QSizeF picture = view->scene()->sceneRect().size();
                const QSize room = view->viewport()->size();
                // An empty picture would lead to a division by zero below, and an empty view has
                // no fitting scale.
                if (picture.isEmpty() || room.isEmpty())
                    return false;
                // The tighter direction decides. A 640 x 480 picture in a 1200 x 800 view allows
                // 1.875 across and about 1.667 down, so 1.667 fits; with the five per cent
                // tolerance, scales between about 1.583 and 1.75 are accepted.
                const qreal fitting = qMin(room.width() / picture.width(), room.height() / picture.height());
                return qAbs(now.scale - fitting) < 0.05 * fitting;
            }
            return false;
        }
        if (kind == QLatin1String("hides") || kind == QLatin1String("shows")) {
            auto *part = road.window()->findChild<QWidget *>(target);
            // A part that does not exist gives false for both kinds, so a misspelt object name
            // fails instead of passing as hidden.
            return part && part->isVisible() == (kind == QLatin1String("shows"));
        }
        if (kind == QLatin1String("popup"))
            return road.answeredDialogs().contains(QStringLiteral("popup|") + target);
        // The count must have changed too; "rows:0" on a table that was empty from the start
        // fails.
        if (kind == QLatin1String("rows"))
            return now.rows == target.toInt() && start.rows != now.rows;
        if (kind == QLatin1String("help"))
            return helpRequests.pages.join(QLatin1Char('|')).contains(target);
        if (kind == QLatin1String("side")) {
            for (const QPointer<QWidget> &window : qAsConst(watch.windows)) {
                // The first window with exactly this title decides. It must have the tool window
                // type and a parent belonging to the main window.
                if (window && window->windowTitle() == target)
                    return window->windowType() == Qt::Tool && window->parentWidget()
                           && window->parentWidget()->window() == road.window();
            }
            return false;
        }
        if (kind == QLatin1String("front")) {
            QWidget *active = QApplication::activeWindow();
            return active && active->windowTitle() == target && active->isVisible();
        }
        if (kind == QLatin1String("closes"))
            return !road.window()->isVisible();
        // The code comes from the event loop above, which has already ended, so waiting longer
        // cannot change the result.
        if (kind == QLatin1String("restarts"))
            return exitCode == 10;
        // True at once; the actual test is the look at unexpected dialogs after the wait.
        if (kind == QLatin1String("calm"))
            return true;
        return false;
    };

    // A control that could not be used is not waited for. Otherwise the effect has up to ten
    // seconds, and the wait ends as soon as it is seen.
    bool seen = used && QTest::qWaitFor(happened, 10000);
    if (seen && kind == QLatin1String("calm"))
        seen = road.unexpectedDialogs().isEmpty();
    // Built before the leftover windows are closed, so that it describes the state in which the
    // effect was found or missed.
    const QString message = QStringLiteral("%1 should give \"%2\": %3; %4")
                                .arg(control, effect, used ? QStringLiteral("used") : why,
                                     describe(start, look(road, checked), watch));

    // Windows the row opened are closed again.
    for (const QPointer<QWidget> &window : qAsConst(watch.windows)) {
        // The main window can itself be in the list if it was shown again during the row, so it is
        // left out here.
        if (window && window->isVisible() && window != road.window())
            window->close();
    }
    road.forgetAnswers();
    // An expected failure applies to the very next check, so nothing that verifies may come
    // between this and the line below. Abort ends the row there when the failure occurs.
    if (!failing.isEmpty())
        QEXPECT_FAIL("", qPrintable(control + QStringLiteral(": ") + failing), Abort);
    QVERIFY2(seen, qPrintable(message));
    // A file dialog opens in the work folder or the last folder used, never at the root.
    for (const QString &folder : qAsConst(watch.fileDialogFolders))
        QVERIFY2(!folder.endsWith(QLatin1String("|/")), qPrintable(control + QStringLiteral(": ") + folder));
}

// Walks the menus recursively and returns the path of each entry that can be chosen, in the form
// the tables use: "Measurement/Angle/Angle 3 Points". Hidden entries and separators are skipped,
// disabled entries are kept.
QStringList MainWindowControlsTest::menuPaths(const QList<QAction *> &actions, const QString &prefix)
{
    QStringList paths;
    for (QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString path = prefix + RoadDriver::visibleText(action->text());
        // A submenu contributes only its entries, with its own name as their prefix; an empty one
        // contributes nothing.
        if (action->menu())
            paths += menuPaths(action->menu()->actions(), path + QLatin1Char('/'));
        else
            paths << path;
    }
    return paths;
}

// Compares the controls found in a running window with the controls named in the tables. It works
// in one direction: a row whose control no longer exists is not reported here but fails when it is
// run.
void MainWindowControlsTest::everyControlHasARow()
{
    RoadDriver road(QStringLiteral("main_window_controls/inventory"));
    QVERIFY2(startLoaded(road), road.why());

    QSet<QString> rows;
    for (const Row &row : everyRow()) {
        QString control = row.control;
        // Replacing the five letters of "right" turns "right:Show Grid" into "side:Show Grid", so
        // a right-click row also covers its button.
        if (control.startsWith(QLatin1String("right:")))
            control.replace(0, 5, QStringLiteral("side"));
        rows << control;
    }

    QStringList missing;
    for (const QString &path : menuPaths(road.window()->menuBar()->actions(), QString())) {
        if (!rows.contains(QStringLiteral("menu:") + path))
            missing << QStringLiteral("menu:") + path;
    }
    auto *menu = road.window()->findChild<FullVersionMenu *>();
    // The menu is used below without further tests, to list its buttons and to tell them from
    // those of the tool rows.
    QVERIFY(menu);
    QHash<QString, int> sideSeen;
    for (QAbstractButton *button : menu->findChildren<QAbstractButton *>()) {
        if (!button->isVisible())
            continue;
        QString name = RoadDriver::visibleText(button->toolTip());
        if (name.isEmpty())
            name = RoadDriver::visibleText(button->text());
        // Counts buttons of the same name, so a second "Name" is looked up as "side:Name#2", the
        // form sideButton() understands.
        const int nth = ++sideSeen[name];
        const QString control = QStringLiteral("side:") + name + (nth > 1 ? QStringLiteral("#%1").arg(nth) : QString());
        // The first of several twins may be written in the tables with or without "#1".
        if (!rows.contains(control) && !(nth == 1 && rows.contains(control + QStringLiteral("#1"))))
            missing << control;
    }
    for (QAbstractButton *button : road.window()->findChildren<QAbstractButton *>()) {
        // Side-menu buttons were dealt with above, and a child dialog's buttons belong to another
        // window although findChildren() reaches them.
        if (!button->isVisible() || menu->isAncestorOf(button) || button->window() != road.window())
            continue;
        QString name = RoadDriver::visibleText(button->toolTip());
        if (name.isEmpty())
            name = RoadDriver::visibleText(button->text());
        // A button with neither tool tip nor text is still reported, under its object name, rather
        // than passed over.
        if (name.isEmpty())
            name = QStringLiteral("<unnamed %1>").arg(button->objectName());
        if (!rows.contains(QStringLiteral("button:") + name))
            missing << QStringLiteral("button:") + name;
    }
    // Every entry of the popup rows that the side menu's five menu buttons and the tool
    // row's zoom button open on a right click (known here by the tool tips of the commands
    // they carry at the start).
    for (const QString &tip : popupButtonTips()) {
        // The same order of search as in use(), side menu first, so the popup opened here belongs
        // to the button that the "sub" rows use.
        QAbstractButton *button = sideButton(road, QStringLiteral("side:") + tip);
        if (!button)
            button = road.findButton(tip);
        QVERIFY2(button, qPrintable(tip));
        // A new one for each button, so that count and entries start empty; it is created before
        // the click that opens the popup.
        PopupLister lister;
        QVERIFY2(road.rightClickButton(tip, button->parentWidget()), road.why());
        // The listing runs from a timer and may finish after the click has returned, so it is
        // waited for. Exactly one menu must have shown; a second would mix its entries into the
        // list.
        QTRY_VERIFY2(lister.shown == 1, qPrintable(tip));
        for (const QString &entry : qAsConst(lister.entries)) {
            const QString control = QStringLiteral("sub:") + tip + QLatin1Char('|') + entry;
            if (!rows.contains(control))
                missing << control;
        }
    }
    // The same name can be met more than once, for example on two tool-row buttons, and needs
    // reporting only once.
    missing.removeDuplicates();
    // One line each: the failure message alone is cut short.
    for (const QString &control : qAsConst(missing))
        qWarning("Without a row: %s", qPrintable(control));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Controls without a row: ") + missing.join(QStringLiteral(", "))));
}

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included below it.
QTEST_MAIN(MainWindowControlsTest)
#include "tst_mainwindowcontrols.moc"
