// The hand-written main form against its tables: actions, icons, menus, widgets, keys.
#include "ui_MainWindowCameraControls.h"

#include "App/StartUp.h"
#include "TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

namespace {

// Icons named by file name alone lie in this folder; the others carry their whole path.
const QString iconFolder = QStringLiteral(":/Tessal/images/transparent icons/");

// One row feeds three tests: the table's order is compared with the window's children, its fields
// with the finished action, and its icon with the compiled resources. An empty string means that
// the form sets nothing for that property.
struct ActionRow
{
    // Object name of the action. It doubles as the tag of the test row, and action() reads the tag
    // back to find the object, so names must be unique.
    const char *name;
    const char *text;
    // When empty, action() expects the text instead, because QAction falls back to it.
    const char *toolTip;
    const char *statusTip;
    // Parsed by QKeySequence. An empty string gives an empty sequence, so such a row asserts that
    // the action has no key.
    const char *shortcut;
    // A bare file name or a full resource path, resolved by iconPath(). Empty means the action
    // must have a null icon.
    const char *icon;
    // Tells only whether the action can be checked; action() also demands that it starts
    // unchecked, whatever this says.
    bool checkable;
};

// Declared order of the form.
const ActionRow actionTable[] = {
    {"actionSelect", "Select", "Select an Item", "", "", "Select.png", true},
    {"actionQuick_Help", "Quick Help", "", "", "", "", false},
    {"actionAbout", "About", "", "", "", "", false},
    {"actionCamera_Properties", "Device Properties", "", "", "", "device-settings.png", false},
    {"actionCamera_Pin", "Device Resolution", "", "", "", "resolution.png", false},
    {"actionPlay", "Show Live Image", "", "Play/Pause", "", "live-play-white.png", false},
    {"actionStop", "Stop", "", "", "", "", false},
    {"actionCalibrate", "VeridanPixelCalibration Magnification", "VeridanPixelCalibration by Given Distance in [mm]", "", "", "", true},
    {"actionLine", "Distance", "Measure a Distance", "", "", "extend_line.png", true},
    {"actionCircle3Points", "Radius 3 Points", "Measure a Circle by 3 Points", "", "", "circle3p.png", true},
    {"actionAngle2Lines", "Angle 2 Lines", "Measure an angle by drawing two lines", "", "", "angle.png", true},
    {"actionFreeForm", "Free Form", "Measure a Free Form Area", "", "", "freeformarea.png", true},
    {"actionRectangle", "Rectangle", "Draw Rectangle", "", "", "density-white.png", true},
    {"actionAngle3Points", "Angle 3 Points", "Measure an Angle by 3 Points", "", "", "angle3p.png", true},
    {"actionCircleByRad", "Radius By Radius", "Measure a circle by radius", "", "", "circle.png", true},
    {"actionSave", "Save Image", "Save Image with Measurements, Annotations etc. [Ctrl+S]||F10", "", "F10", "", false},
    {"actionRedo", "Redo", "Redo Last Undid Item [Ctrl+Shift+Z]", "", "Ctrl+Shift+Z", "Redo.png", false},
    {"actionUndo", "Undo", "Undo Last Item [Ctrl+Z]", "", "Ctrl+Z", "undo.png", false},
    {"actionClear", "Clear All", "Clear All Items [Ctrl+Del]", "", "Ctrl+Del", "erase.png", false},
    {"actionTable", "Show Table", "", "", "", "TableW.png", true},
    {"actionCount", "Count", "Count Objects", "", "", "Count.png", true},
    {"actionCross", "Show Crosshair", "Show Crosshair", "", "", "crosshair.png", true},
    {"actionGrid", "Show Grid", "Show Grid", "", "", "grid-white.png", true},
    {"actionAnnotationLine", "Annotation line", "Annotation with Line", "", "", "AnnotationW.png", true},
    {"actionRuler", "Show Ruler", "", "", "", "ruler.png", true},
    {"actionClose", "Exit Veridan", "", "", "", "", false},
    {"actionPause", "Pause", "", "", "", "", false},
    {"actionCurve", "Curve Length", "Measure a Free Form Curve", "", "", "freeform.png", true},
    {"actionInfo", "Image Information", "Display Image Information", "", "", "info-512.png", true},
    {"actionOpen", "Open Image", "", "", "Ctrl+O", "", false},
    {"actionInput_Device", "Input Device", "", "", "", "select-device.png", false},
    {"actionZoom_In", "Zoom In", "Zoom In [F4]", "", "F4", "zoom-inW.png", false},
    {"actionZoom_Out", "Zoom Out", "Zoom Out [F3]", "", "F3", "zoom-outW.png", false},
    {"actionSnap", "Snap", "Snap Image [F11]", "", "", "live-capture-white.png", false},
    {"actionBrowse", "Select Work Folder", "", "", "", "", false},
    {"actionFullSize", "Full Image Size", "Ful Imagel Size [F7]", "", "F7", "", false},
    {"actionHideTree", "Hide Tree", "", "", "", ":/Tessal/images/up.png", false},
    {"actionNewFolder", "New Folder", "", "", "", "", false},
    {"actionZoom_Fit", "Zoom to Fit Screen", "Zoom to Fit Screen [F5]", "", "F5", "zoom-to-fit.png", false},
    {"actionExportTable", "Export Measurement Results", "", "", "", "", false},
    {"actionSetRoot", "Set as Root Directory", "Set as Root Directory", "", "", "", false},
    {"actionSetHomeRoot", "Root to Home Directory", "Sets C:\\ as Root", "", "", "", false},
    {"actionDelFolder", "Delete Folder", "Delete Folder", "", "", "", false},
    {"actionReFolder", "Rename Folder", "", "", "", "", false},
    {"actionFontSize", "Font Size", "Change Font Size", "", "", "", false},
    {"actionPolygon", "Polygon", "Measure a Polygon", "", "", "pentagon.png", true},
    {"actionEditMagnification", "Edit Magnifications", "Edit Magnifications", "", "", "calibrate-newW.png", false},
    {"actionCompare_Image", "Compare Image", "", "", "", "CompareW.png", false},
    {"actionFull_Screen", "Full Screen", "Full Screen [F6]", "", "F6", "FullscreenW.png", false},
    {"actionAdjustment", "Image Adjustment", "", "", "", "Image-adjustmentW.png", false},
    {"actionLanguage", "Language", "", "", "", "", false},
    {"actionCapillary", "Capillary Module", "", "", "", "", false},
    {"actionPreview", "Preview Image", "", "", "", "", false},
    {"actionPrint", "Print Image", "", "", "", "", false},
    {"actionLiveCompare", "Compare Live Window", "Compare Live", "", "", "Compare-live.png", false},
    {"actionNewCase", "New Patient", "", "", "", ":/Tessal/images/capillaroscopy/New-case.png", false},
    {"actionCaseManager", "Open Patient Manager", "", "", "", ":/Tessal/images/capillaroscopy/Case-manager.png", false},
    {"actionSaveAs", "Save a Copy", "Save as Copy [F8]", "", "F8", "", false},
    {"actionRefreshTree", "Refresh", "", "", "", "", false},
    {"actionPanning", "Panning", "", "", "", "", true},
    {"actionPreferences", "Preferences", "", "", "", "", false},
    {"actionGraticule", "Overlay", "Digital Graticule", "", "", "Graticule logoW.png", true},
    {"actionDetectDevice", "Automatically Detect Device", "Automatically Find Device", "", "", "detect-device.png", false},
    {"actionCreate_Report", "Create Report", "", "", "", "", false},
    {"actionClose_Case", "Close Database", "", "", "", ":/Tessal/images/capillaroscopy/endcase.png", false},
    {"actionQuick_Help_2", "Quick Help", "", "", "", "", false},
    {"actionDatabase_Manager", "Database Manager", "", "", "", ":/Tessal/images/capillaroscopy/datamanager.png", false},
    {"actionMeasurement_Display", "Reference Scale", "Reference Scale", "", "", "displayMeas.png", true},
    {"actionOverlay_View", "Overlay View", "Interval Display", "", "", "Overlay-Compare-Icon.png", false},
    {"actionConcentricCircle3Point", "ConcentricCircle3Point", "Draw Concentric Circle by 3 Points", "", "", "concBy3P.png", true},
    {"actionConcentricCircleByRadius", "ConcentricCircleByRadius", "Draw Concentric Circle by Radius", "", "", "concbyRad.png", true},
    {"actionFree_Line", "Free Line", "Measure a Free Form Distance", "", "", "freeline.png", true},
    {"actionDXF_Overlay_Window", "DXF Overlay Window", "", "", "", "dxf-icon.png", false},
    {"actionsimple_line", "Measure Distance", "", "", "", "line.png", true},
    {"actionDXF_Window", "DXF  Window", "DXF Edit and Overlay", "", "", "dxf-icon.png", false},
    {"actionLine_Drawing", "Line Drawing", "Draw a Line", "", "", "line.png", true},
    {"actionArrow_Drawing", "Arrow Drawing", "Draw an Arrow", "", "", "Arrow.png", true},
    {"actionFree_Form_Drawing", "Free Form Drawing", "Draw a Free Form Curve", "", "", "freeform.png", true},
    {"actionCircle_Drawing", "Ellipse Drawing", "Draw an Ellipse", "", "", "circle.png", true},
    {"actionRectangle_Drawing", "Rectangle Drawing", "Draw a Rectangle", "", "", "1-window.png", true},
    {"actionTriangle_Drawing", "Triangle Drawing", "Draw a Triangle", "", "", "", true},
    {"actionMultiple_Line_Measurement", "Multiple Distance Measurement", "", "", "", "multipleline.png", true},
    {"actionShow_Gauge", "Show Gauge", "", "", "", "giant-white.png", true},
};

// Turns the short form of the table into a path that can be opened. "Select.png" becomes
// ":/Tessal/images/transparent icons/Select.png", while ":/Tessal/images/up.png" starts with a
// colon and is returned as it stands.
QString iconPath(const char *icon)
{
    const QString name = QString::fromUtf8(icon);
    // An empty name must stay empty. Joined to the folder it would become a non-empty path, and
    // callers that test isEmpty() would look for an icon that the action does not have.
    if (name.isEmpty() || name.startsWith(QLatin1Char(':')))
        return name;
    return iconFolder + name;
}

// "-" for a separator, the menu's object name for a submenu.
QStringList menuContents(const QMenu *menu)
{
    QStringList names;
    // QMenu::actions() returns the entries in display order, hidden ones included, so the
    // resulting list checks positions as well as membership.
    for (const QAction *action : menu->actions()) {
        // A submenu is represented in its parent by an action of the menu's own, which the form
        // does not name, so the name is taken from the menu. The measurement menu thus yields "-",
        // "menuDistances", "menuAngle" in the middle of its list.
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

// Reads the Designer file as plain text rather than through the generated class, so the icons are
// checked against the form itself. If the file cannot be opened the list is empty, and the count
// in icons_data() then fails.
QStringList iconPathsOfFormFile()
{
    // The macro must expand to a string literal, since QStringLiteral accepts nothing else.
    QFile form(QStringLiteral(VERIDAN_MAIN_FORM));
    if (!form.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(form.readAll());
    QStringList paths;
    // The capture stops at the next "<", so it holds just the path between the two tags. Elements
    // without text do not match.
    QRegularExpression normalOff(QStringLiteral("<normaloff>([^<]+)</normaloff>"));
    auto matches = normalOff.globalMatch(text);
    while (matches.hasNext()) {
        const QString path = matches.next().captured(1);
        // Several actions can share an icon. Keeping the first occurrence gives one test row per
        // path and makes the count in icons_data() a count of distinct icons.
        if (!paths.contains(path))
            paths << path;
    }
    return paths;
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each row
// gets a fresh form and no state leaks from one to the next. The _data() slots run before init():
// they may use the tables and the form file, but not window or ui.
class MainFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void actionsInDeclaredOrder();
    void action_data();
    void action();
    void shortcutContexts();
    void icons_data();
    void icons();
    void menus_data();
    void menus();
    void menuBarOrder();
    void widgetTexts_data();
    void widgetTexts();
    void sizes();
    void newCaseHidden();
    void closeActionClosesWindow();
    void zoomKeysAreNotAmbiguous();
    void translatedShortcutKeepsUndoKey();
    void picture();

private:
    // For tests that need real geometry, focus or key handling; the others work on a form that was
    // never shown.
    void showWindow();

    // Owned by the test: created in init(), deleted in cleanup(), and null in between.
    QMainWindow *window = nullptr;
    // Holds plain pointers to children of window. They are valid from setupUi() until cleanup(),
    // and the next init() overwrites them.
    Ui_MainWindowCameraControls ui;
};

// Runs once before the first form is built, so that no window of this run is laid out without the
// substitutions.
void MainFormTest::initTestCase()
{
    installFontSubstitutions();
}

void MainFormTest::init()
{
    window = new QMainWindow;
    // Creates the actions, menus and widgets beneath window and stores their addresses in ui.
    ui.setupUi(window);
}

// Deleting the window also deletes its child objects, so nothing in ui may be used afterwards. Qt
// Test calls this after a failed test too.
void MainFormTest::cleanup()
{
    delete window;
    window = nullptr;
}

void MainFormTest::showWindow()
{
    window->show();
    // Showing a window does not activate it on every platform. Window shortcuts answer only in the
    // active window, so the key tests depend on this request and on the wait after it.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Children of a QObject are kept in the order in which they were created, so the list of direct
// children shows the order in which setupUi() made the actions.
void MainFormTest::actionsInDeclaredOrder()
{
    QStringList expected;
    for (const ActionRow &row : actionTable)
        expected << QString::fromUtf8(row.name);
    // The fixed number guards the table itself: a row removed from both the form and the table
    // would otherwise go unnoticed. Adding an action means a new row at the right place and a new
    // number here.
    QCOMPARE(expected.size(), 83);

    QStringList actual;
    // Only direct children count. Separators and the actions that stand for menus belong to their
    // menus, and a recursive search would mix them into the list.
    for (const QAction *action : window->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
        actual << action->objectName();
    QCOMPARE(actual, expected);
    QCOMPARE(window->objectName(), QStringLiteral("MainWindowCameraControls"));
}

// Hands each table row to action() under the action's name. The icon column already holds the
// resolved path, so the test can open it directly.
void MainFormTest::action_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("checkable");
    for (const ActionRow &row : actionTable) {
        QTest::newRow(row.name) << QString::fromUtf8(row.text) << QString::fromUtf8(row.toolTip)
                                << QString::fromUtf8(row.statusTip)
                                << QString::fromUtf8(row.shortcut) << iconPath(row.icon)
                                << row.checkable;
    }
}

// Checks one action against its row. The order matters: the pointer is verified before it is used,
// and the icon file is examined only when the row names one.
void MainFormTest::action()
{
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, statusTip);
    QFETCH(QString, shortcut);
    QFETCH(QString, icon);
    QFETCH(bool, checkable);

    // The row's tag is the object name, which is why no column carries it.
    auto *action = window->findChild<QAction *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(action);
    QCOMPARE(action->parent(), window);
    QCOMPARE(action->text(), text);
    // Without a tool tip of its own an action shows its text.
    QCOMPARE(action->toolTip(), toolTip.isEmpty() ? text : toolTip);
    QCOMPARE(action->statusTip(), statusTip);
    // Key sequences are compared instead of strings, so differences in spelling such as spacing or
    // case do not matter.
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->isCheckable(), checkable);
    QVERIFY(!action->isChecked());
    // Works in both directions: a missing icon fails, and so does an icon on an action whose row
    // has none.
    QCOMPARE(action->icon().isNull(), icon.isEmpty());
    // A QIcon made from a file name is not null even when the file does not exist. The path is
    // therefore looked up separately and a pixmap is rendered, which also shows that the image can
    // be decoded.
    if (!icon.isEmpty()) {
        QVERIFY2(QFile::exists(icon), qPrintable(icon));
        QVERIFY(!action->icon().pixmap(24, 24).isNull());
    }
}

// The context decides where a key answers: in the whole application for Play, in a widget that
// holds the action or its children for Undo, in that widget alone for Adjustment, and in the
// active window for the rest.
void MainFormTest::shortcutContexts()
{
    // This search is recursive, so it also visits separators and the menus' own actions. They keep
    // Qt's default, which is the window context expected here.
    for (const QAction *action : window->findChildren<QAction *>()) {
        Qt::ShortcutContext expected = Qt::WindowShortcut;
        if (action == ui.actionPlay)
            expected = Qt::ApplicationShortcut;
        else if (action == ui.actionUndo)
            expected = Qt::WidgetWithChildrenShortcut;
        else if (action == ui.actionAdjustment)
            expected = Qt::WidgetShortcut;
        QCOMPARE(action->shortcutContext(), expected);
    }
    // Unless an action sets this itself, the answer follows an application-wide attribute.
    QVERIFY(ui.actionPlay->isIconVisibleInMenu());
    QVERIFY(ui.actionSelect->isIconVisibleInMenu());
    QCOMPARE(ui.actionTable->whatsThis(), QStringLiteral("Table"));
    QCOMPARE(ui.actionNewFolder->font().pointSize(), 8);
    QCOMPARE(ui.actionFontSize->font().pointSize(), 8);
    QVERIFY(!ui.actionFontSize->font().bold());
}

// Joins two sources: the paths written in the form file, then those table icons that the form file
// does not mention. Without the second loop, an icon set only in code would not be opened by
// icons().
void MainFormTest::icons_data()
{
    QTest::addColumn<QString>("path");
    const QStringList paths = iconPathsOfFormFile();
    // 59 icons of the form and the window icon.
    QCOMPARE(paths.size(), 60);
    for (const QString &path : paths)
        QTest::newRow(qPrintable(path)) << path;
    for (const ActionRow &row : actionTable) {
        const QString path = iconPath(row.icon);
        // Rows without an icon give an empty path and are left out, because there is no file to
        // look for.
        if (!path.isEmpty() && !paths.contains(path))
            QTest::newRow(qPrintable(path)) << path;
    }
}

// Finding the path shows that the image is compiled into the resources; loading it shows that Qt
// can decode it. The alpha check rejects an image stored without transparency.
void MainFormTest::icons()
{
    QFETCH(QString, path);
    QVERIFY(QFile::exists(path));
    const QImage picture(path);
    QVERIFY(!picture.isNull());
    QVERIFY(picture.hasAlphaChannel());
}

// Contents are written in the notation of menuContents(). Object name and title are separate
// columns because they often differ: "menuTransport" is shown as "View" and "menuAbout" as "Help".
void MainFormTest::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("contents");

    // Qt Test stores a plain string literal streamed into a row as a QString, so these values fit
    // the QString columns without a conversion.
    QTest::newRow("File") << "menuFile" << "File"
        << QStringList{"actionOpen", "actionSave", "actionSaveAs", "actionBrowse", "actionCreate_Report",
                       "actionPreview", "actionPrint", "actionPreferences", "actionLanguage", "-", "actionClose"};
    // The closing "-" is part of the expectation: the separator exists in the menu although no
    // entry follows it.
    QTest::newRow("Device") << "menuDevice" << "Device"
        << QStringList{"actionDetectDevice", "actionInput_Device", "-", "actionCamera_Pin", "-"};
    QTest::newRow("Magnifications") << "menuMagnifications" << "Magnifications"
        << QStringList{"actionEditMagnification"};
    QTest::newRow("View") << "menuTransport" << "View"
        << QStringList{"actionPlay", "actionPanning", "actionOverlay_View", "actionCompare_Image",
                       "actionDXF_Window", "actionLiveCompare", "-", "actionZoom_Out", "actionZoom_In", "-",
                       "actionZoom_Fit", "actionFullSize", "actionFull_Screen", "-", "actionAdjustment",
                       "actionInfo"};
    // The three submenus appear here only by name. Their own entries are covered by the Distances,
    // Angle and Radius rows, so moving an action into a submenu changes two rows.
    QTest::newRow("Measurement") << "menuMeasurements" << "Measurement"
        << QStringList{"actionExportTable", "actionTable", "actionClear", "-", "menuDistances", "menuAngle",
                       "menuCircle", "actionCurve", "actionFree_Line", "actionFreeForm", "actionPolygon",
                       "actionCount", "-", "actionSelect", "actionUndo", "actionRedo",
                       "actionMeasurement_Display", "actionRectangle", "actionGrid", "actionRuler",
                       "actionShow_Gauge", "actionCross", "actionGraticule", "actionAnnotationLine", "-",
                       "actionLine_Drawing", "actionArrow_Drawing", "actionFree_Form_Drawing",
                       "actionCircle_Drawing", "actionRectangle_Drawing", "actionTriangle_Drawing"};
    QTest::newRow("Distances") << "menuDistances" << "Distances"
        << QStringList{"actionLine", "actionsimple_line", "actionMultiple_Line_Measurement"};
    QTest::newRow("Angle") << "menuAngle" << "Angle"
        << QStringList{"actionAngle3Points", "actionAngle2Lines"};
    QTest::newRow("Radius") << "menuCircle" << "Radius"
        << QStringList{"actionCircle3Points", "actionCircleByRad", "actionConcentricCircle3Point",
                       "actionConcentricCircleByRadius"};
    // The module is started from the menu where its patients are.
    QTest::newRow("Database") << "menuModules" << "Database"
        << QStringList{"actionCapillary", "-", "actionNewCase", "actionCaseManager", "actionDatabase_Manager", "actionClose_Case"};
    QTest::newRow("Help") << "menuAbout" << "Help"
        << QStringList{"actionQuick_Help_2", "actionAbout"};
}

void MainFormTest::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, contents);
    // Searches the whole object tree, so submenus are found in the same way as the menus on the
    // bar.
    auto *found = window->findChild<QMenu *>(menu);
    QVERIFY(found);
    QCOMPARE(found->title(), title);
    QCOMPARE(menuContents(found), contents);
}

void MainFormTest::menuBarOrder()
{
    // QMainWindow::menuBar() creates an empty bar when none was set, so a null check would prove
    // nothing. Comparing with the form's pointer does, and the same goes for the status bar below.
    QCOMPARE(window->menuBar(), ui.menubar);
    QStringList titles;
    // The bar's action for a menu carries the menu's title as its text.
    for (const QAction *action : ui.menubar->actions())
        titles << action->text();
    // The extra parentheses keep the macro from reading the commas of the list as separate
    // arguments.
    QCOMPARE(titles, (QStringList{"File", "Device", "Magnifications", "View", "Measurement", "Database", "Help"}));
    QVERIFY(!ui.menuDistances->icon().isNull());
    QVERIFY(!ui.menuAngle->icon().isNull());
    QVERIFY(!ui.menuCircle->icon().isNull());
    QVERIFY(!ui.menuFile->isTearOffEnabled());
    QVERIFY(!ui.menuTransport->isTearOffEnabled());
    QCOMPARE(window->statusBar(), ui.statusBar);
    QCOMPARE(window->centralWidget(), ui.centralwidget);
}

// Expectations for widgets outside the menus. The text column means the caption of a button or
// label and the content of a line edit.
void MainFormTest::widgetTexts_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<QString>("text");

    // A null string compares equal to an empty one, so this stands for any property that the form
    // leaves blank.
    const QString none;
    QTest::newRow("SelectButton") << "SelectButton" << "Select an Item" << "Select an Item" << none;
    QTest::newRow("UndoButton") << "UndoButton" << none << none << none;
    QTest::newRow("RedoButton") << "RedoButton" << none << none << none;
    QTest::newRow("EraseButton") << "EraseButton" << none << none << none;
    QTest::newRow("ZoomButton") << "ZoomButton" << "Change Image View" << "Change Image View" << none;
    // The spaces at both ends belong to the tool tip, and the comparison is exact.
    QTest::newRow("patientmanager") << "patientmanager" << " Open Patient Manager " << none << none;
    QTest::newRow("databasemanager") << "databasemanager" << " Open Database Manager " << none << none;
    QTest::newRow("GridButton") << "GridButton" << "Draw Grid" << none << none;
    QTest::newRow("MeasureDistanceButton") << "MeasureDistanceButton" << none << "Measurements" << none;
    QTest::newRow("DensityButton") << "DensityButton" << "Draw Rectangle" << none << none;
    QTest::newRow("GiantButton") << "GiantButton" << "Draw Gauge" << none << none;
    QTest::newRow("PredefinedButton") << "PredefinedButton" << "Set Magnification" << none << "UC";
    QTest::newRow("DevicepropertiesButton") << "DevicepropertiesButton" << "Device Settings" << "Device Settings" << none;
    QTest::newRow("PreferencesButton") << "PreferencesButton" << "Preferences" << "VeridanSettings Settings" << none;
    QTest::newRow("LightButton") << "LightButton" << "Enhance Contrast" << "Enhance Contrast" << none;
    QTest::newRow("ContrastButton") << "ContrastButton" << "Set Contrast" << "Set Contrast" << none;
    const QStringList categories{"Normal", "Tortuous", "Enlarged", "Giant", "Hemorrhage", "Avascular"};
    // Each category gives two rows: "Normal" makes "NormalLabel" showing "Normal" and "NormalEdit"
    // showing "0", so the six categories add twelve rows.
    for (const QString &category : categories) {
        QTest::newRow(qPrintable(category + "Label")) << category + "Label" << none << none << category;
        QTest::newRow(qPrintable(category + "Edit")) << category + "Edit" << none << none << "0";
    }
    // The buttons are spelled out because they do not all follow the pattern: "GiantButton" is
    // already the gauge button above, so the category button is called "GiantButton_2".
    for (const char *button : {"NormalButton", "TortuousButton", "EnlargedButton", "GiantButton_2",
                               "HemorrhageButton", "AvascularButton"})
        QTest::newRow(button) << button << none << none << none;
}

void MainFormTest::widgetTexts()
{
    QFETCH(QString, object);
    QFETCH(QString, toolTip);
    QFETCH(QString, statusTip);
    QFETCH(QString, text);

    auto *widget = window->findChild<QWidget *>(object);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), toolTip);
    QCOMPARE(widget->statusTip(), statusTip);
    // QWidget has no common text(), so the cast selects the right accessor. A widget of another
    // kind fails the test instead of passing with its text unchecked.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(edit->text(), text);
        // The category fields display a count and must not accept typing.
        QVERIFY(edit->isReadOnly());
    } else
        QFAIL("unexpected widget kind");
}

// First checks the values that setupUi() assigned, then shows the window and measures what the
// layouts made of them.
void MainFormTest::sizes()
{
    // Must be read before the window is shown, since the window system may fit a window of this
    // size to the screen.
    QCOMPARE(window->size(), QSize(1948, 1776));
    QCOMPARE(window->minimumSize(), QSize(1600, 900));
    QCOMPARE(window->windowTitle(), QStringLiteral("VERIDAN "));
    // QFont::family() returns the requested name, not the font found for it, so this holds on a
    // machine without that font too.
    QCOMPARE(window->font().family(), QStringLiteral("MS Shell Dlg 2"));
    QCOMPARE(window->font().pointSize(), 9);

    // Equal minimum and maximum fix the size, so the layout can neither stretch nor squeeze these
    // buttons. The fixed widths and the height below follow the same pattern.
    for (QToolButton *button : {ui.SelectButton, ui.UndoButton, ui.RedoButton, ui.ZoomButton, ui.EraseButton}) {
        QCOMPARE(button->minimumSize(), QSize(45, 45));
        QCOMPARE(button->maximumSize(), QSize(45, 45));
        QCOMPARE(button->parentWidget(), ui.horizontalWidget);
    }
    QVERIFY(ui.SelectButton->isCheckable());
    QCOMPARE(ui.frame_2->minimumWidth(), 130);
    QCOMPARE(ui.frame_2->maximumWidth(), 130);
    QCOMPARE(ui.sideViewWidget->minimumWidth(), 270);
    QCOMPARE(ui.sideViewWidget->maximumWidth(), 270);
    QCOMPARE(ui.horizontalWidget->minimumWidth(), 256);
    QCOMPARE(ui.horizontalWidget->maximumWidth(), 256);
    QCOMPARE(ui.capwidget->minimumHeight(), 60);
    QCOMPARE(ui.capwidget->maximumHeight(), 60);
    // The counting panel stands above its siblings.
    QCOMPARE(ui.frame_2->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).last(), ui.frame);
    QCOMPARE(ui.stackedWidget->count(), 2);
    QCOMPARE(ui.stackedWidget->currentWidget(), ui.main_page);

    // Limits alone do not show that the layout could keep them. Only a shown window has been laid
    // out, so the real sizes are compared from here on.
    showWindow();
    QCOMPARE(ui.SelectButton->size(), QSize(45, 45));
    QCOMPARE(ui.frame_2->width(), 130);
    QCOMPARE(ui.sideViewWidget->width(), 270);
}

void MainFormTest::newCaseHidden()
{
    // The action is still listed in the menu, as the Database row of menus_data() expects; it is
    // only invisible.
    QVERIFY(!ui.actionNewCase->isVisible());
    showWindow();
    // popup() returns at once, whereas exec() would block the test until the menu closes.
    ui.menuModules->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(ui.menuModules));
    QVERIFY(ui.menuModules->actionGeometry(ui.actionNewCase).isEmpty());
    // The visible neighbour is the control: its geometry proves that the menu was laid out, so the
    // empty rectangle above really means a hidden entry.
    QVERIFY(!ui.menuModules->actionGeometry(ui.actionCaseManager).isEmpty());
    ui.menuModules->hide();
}

void MainFormTest::closeActionClosesWindow()
{
    // Without this the last check would pass even if the action did nothing, because a window that
    // was never shown is not visible.
    showWindow();
    // The test connects nothing itself, so the form must have wired this action to the window.
    ui.actionClose->trigger();
    QVERIFY(!window->isVisible());
}

// F5 belonged to two actions; Zoom to Fit keeps it and Full Image Size answers F7.
void MainFormTest::zoomKeysAreNotAmbiguous()
{
    showWindow();
    // When two enabled actions claim the same key in one window, Qt reports the key as ambiguous
    // and triggers neither. A count of 1 therefore proves that the key has a single owner.
    QSignalSpy fit(ui.actionZoom_Fit, &QAction::triggered);
    QSignalSpy fullSize(ui.actionFullSize, &QAction::triggered);

    QTest::keyClick(window, Qt::Key_F5);
    QCOMPARE(fit.count(), 1);
    QCOMPARE(fullSize.count(), 0);

    QTest::keyClick(window, Qt::Key_F7);
    // The spies keep counting across both key presses: F7 must leave the first at 1 and raise the
    // second from 0 to 1.
    QCOMPARE(fit.count(), 1);
    QCOMPARE(fullSize.count(), 1);
    QCOMPARE(ui.actionFullSize->toolTip(), QStringLiteral("Ful Imagel Size [F7]"));
}

void MainFormTest::translatedShortcutKeepsUndoKey()
{
    // A catalogue that translates "Ctrl+Z" into another key: the form's keys are no
    // translatable texts, so Undo keeps its key in every language.
    QTranslator catalogue;
    // A catalogue that fails to load would translate nothing and let the test pass for the wrong
    // reason.
    QVERIFY(catalogue.load(QStringLiteral(MAIN_FORM_TEST_CATALOGUE)));
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    // Installing a translator does not change texts already set. This call fetches them again
    // while the catalogue is active.
    ui.retranslateUi(window);
    // The form keeps the strings it has just fetched, so the checks below still see the translated
    // state, while later tests start without the catalogue.
    QCoreApplication::removeTranslator(&catalogue);

    QCOMPARE(ui.actionUndo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(ui.actionRedo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));

    // Undo answers within the widgets that show it: the menu bar here.
    showWindow();
    ui.menubar->setFocus();
    // Focus may arrive only after events are processed, so the condition is retried instead of
    // tested once.
    QTRY_VERIFY(ui.menubar->hasFocus());
    QSignalSpy undo(ui.actionUndo, &QAction::triggered);
    // A key that Undo must not answer goes first. The count of 0 shows that the later 1 comes from
    // Ctrl+Z alone.
    QTest::keyClick(ui.menubar, Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(undo.count(), 0);
    QTest::keyClick(ui.menubar, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(undo.count(), 1);
}

// Saves a picture of the form for viewing and checks one pixel of it, which shows that the style
// was really painted.
void MainFormTest::picture()
{
    showWindow();
    const QImage shot = window->grab().toImage();
    QVERIFY(!shot.isNull());
    // An unset variable and an empty one both give an empty string here, and both fall back to the
    // test's own output folder.
    QString folder = QString::fromLocal8Bit(qgetenv("VERIDAN_KEEP_TEST_OUTPUT"));
    if (folder.isEmpty())
        folder = TestSupport::outputFolder();
    // QImage::save() does not create folders, so the path has to exist first.
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/form.png");
    QVERIFY(shot.save(file));
    // The edit strip is blue where its buttons stand.
    const QPoint selectCentre = ui.SelectButton->mapTo(window, QPoint(5, 22));
    // The sampled point lies 5 pixels inside the button's left edge and 22 of its 45 pixels down,
    // which keeps it away from the middle. The colour must match exactly, without tolerance.
    QCOMPARE(shot.pixelColor(selectCentre), QColor(0x50, 0x97, 0xb5));
}

QTEST_MAIN(MainFormTest)
#include "tst_mainform.moc"
