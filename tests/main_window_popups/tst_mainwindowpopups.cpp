// The tool-bar popups, opened by the right press or context menu a user gives their
// buttons: buttons, order, tooltips, icon sizes and visibility in the inspection, the
// capillaroscopy module and an open case, the place by the mouse, one live popup of each
// kind, a press reaching its action; the full-screen zoom panel with F10 and F11; the
// folder-tree toggle and the gallery page.
#include "../main_window_view/CommandWindow.h"

#include "App/StartUp.h"
#include "MainWindow/FullVersionMenu.h"
#include "TestSupport.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QWidgetAction>
#include <QtTest>

#include <functional>

namespace {

// Stands in for the main window: saving and taking a snapshot only raise a counter, so a case can
// tell which command ran and how often without a file being written. It also opens up members of
// the window that the cases set or read.
class PopupWindow : public CommandWindow
{
public:
    void saveImageClicked() override { ++saves; }
    void captureImageClicked() override { ++snapshots; }
    FullVersionMenu *menu() const { return sideMenu.get(); }
    QShortcut *snapKey() const { return snapShortcut; }
    // Null until a case puts a page in galleryPage; init() sets it back to null before the next
    // case.
    QWidget *examinationGallery() const override { return galleryPage; }
    QWidget *galleryPage = nullptr;
    using VeridanMainWindow::capiCaseOpen;
    using VeridanMainWindow::currentModule;
    // The counters run on over the whole test, as init() does not clear them.
    // fullScreenZoomPanel() compares absolute values (1, then 2 saves), so a case that saves
    // before it would upset those numbers.
    int saves = 0;
    int snapshots = 0;
};

// What a popup showed while it ran.
struct PopupSeen
{
    // Copies taken while the popup is open, because the menu may be deleted by the time the case
    // compares them. If no popup was caught, the name stays empty and the lists have no entries.
    QString name;
    QPoint place;
    // This list and the three after it run in parallel: entry n of each describes the nth button
    // of the row, hidden buttons included.
    QStringList tips;
    QList<int> iconSizes;
    QList<bool> shown;
    QList<bool> enabled;
    QImage picture;
};

// Finds the buttons inside the popup: the menu's first action carries a widget, and that widget's
// layout holds the row. Gives an empty list if any link of that chain is missing.
QList<QToolButton *> rowButtons(QMenu *menu)
{
    QList<QToolButton *> buttons;
    // value(0) gives null for a menu without actions, and the cast passes null on, so an empty
    // menu ends at the check below.
    auto *action = qobject_cast<QWidgetAction *>(menu->actions().value(0));
    if (!action || !action->defaultWidget() || !action->defaultWidget()->layout())
        return buttons;
    QLayout *row = action->defaultWidget()->layout();
    for (int index = 0; index < row->count(); ++index) {
        // Spacers and nested layouts have no widget and are skipped, so an index into the result
        // counts tool buttons, not layout items.
        if (auto *button = qobject_cast<QToolButton *>(row->itemAt(index)->widget()))
            buttons << button;
    }
    return buttons;
}

// Runs open, which shows a popup and returns when it closes; meanwhile notes the popup and
// then presses its button at press, or closes it without a choice (press -1).
PopupSeen catchPopup(const std::function<void()> &open, int press = -1)
{
    PopupSeen seen;
    QTimer poll;
    // open() blocks while the popup is up, so this can only run from the popup's own event loop.
    // Capturing by reference is fine, since the timer and the result both outlive open().
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // The popup is not up yet: the timer keeps running and looks again 10 ms later.
        if (!menu)
            return;
        // Stopped first, because a button press may run events of its own, and another tick would
        // then note the same popup twice.
        poll.stop();
        seen.name = menu->objectName();
        seen.place = menu->pos();
        seen.picture = menu->grab().toImage();
        const QList<QToolButton *> buttons = rowButtons(menu);
        for (QToolButton *button : buttons) {
            seen.tips << button->toolTip();
            seen.iconSizes << button->iconSize().width();
            // isHidden() tells whether the button itself was hidden, whatever the state of the
            // menu around it, which isVisible() would mix in.
            seen.shown << !button->isHidden();
            seen.enabled << button->isEnabled();
        }
        // A press outside the row, such as the default -1, falls through to closing the menu. One
        // of the two has to happen, or open() would not return.
        if (press >= 0 && press < buttons.size())
            QTest::mouseClick(buttons[press], Qt::LeftButton);
        else
            menu->close();
    });
    // Has to start before open(), which does not come back until the popup has closed.
    poll.start(10);
    open();
    return seen;
}

void rightPress(QWidget *button)
{
    // Only the press is sent, no release: the popup opens on the press, and the call returns after
    // it has closed.
    QTest::mousePress(button, Qt::RightButton);
}

void contextMenu(QWidget *button)
{
    // Sent straight to the button, since a simulated mouse press does not produce a context menu
    // event. The event carries a point on the button, while the cases expect the popup relative to
    // the cursor that init() places.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), button->mapToGlobal(QPoint(3, 3)));
    QCoreApplication::sendEvent(button, &event);
}

int liveMenus(const QString &name)
{
    // Objects given to deleteLater() live on until this event is delivered. Without this line a
    // popup already on its way out would still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    // The top-level widgets include hidden ones, so a closed popup that was kept counts as live.
    // That is why some cases expect 1 after closing and the compare popup expects 0.
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<QMenu *>(widget) && widget->objectName() == name;
    return count;
}

// Builds the expected visibility of a row: visible(5, {0, 1}) gives false, false, true, true,
// true.
QList<bool> visible(int count, const QList<int> &hidden = {})
{
    QList<bool> shown;
    for (int index = 0; index < count; ++index)
        shown << !hidden.contains(index);
    return shown;
}

// Popup places are checked as this point plus an offset: the side menu's compare popup is expected
// at (700 - 270, 300 - 20) = (430, 280). The largest offset to the left, -660, still leaves x at
// 40.
const QPoint mouse(700, 300);

// The warnings Qt logs while it lives (an action's ambiguous shortcut is one of them).
class WarningLog
{
public:
    // The message handler is one for the whole process. While this object lives, messages are not
    // passed on to the previous handler, so they do not reach the test output.
    WarningLog() { previous = qInstallMessageHandler(&WarningLog::record); }
    ~WarningLog()
    {
        // Puts the earlier handler back before emptying the list, so the next log starts with no
        // lines from this one.
        qInstallMessageHandler(previous);
        lines().clear();
    }
    static QStringList &lines()
    {
        // Static because Qt's message handler is a plain function without an object to store into.
        // All logs therefore share one list, and two should not live at the same time.
        static QStringList recorded;
        return recorded;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtWarningMsg)
            lines() << text;
    }
    QtMessageHandler previous = nullptr;
};

} // namespace

// Qt Test runs the slots in the order declared here, not in the order of their definitions below;
// moving a declaration changes what state the shared window is in when a case starts. A slot
// ending in _data supplies the rows for the slot of the same name.
class MainWindowPopupsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void comparePopup_data();
    void comparePopup();
    void measurementsPopup_data();
    void measurementsPopup();
    void otherPopups_data();
    void otherPopups();
    void unavailableActionShowsDisabled();
    void folderTreeToggle();
    void galleryPage();
    // Last: it leaves live video set up in the window.
    void fullScreenZoomPanel();

private:
    std::unique_ptr<PopupWindow> window;
    QString startModule;
    QString startDevice;
};

// One window for all cases: building the main window is most of the test's time.
void MainWindowPopupsTest::initTestCase()
{
    installFontSubstitutions();
    window = std::make_unique<PopupWindow>();
    window->resize(1280, 800);
    // The window must be on screen, as the cases check isVisible() on its children, which is false
    // while a parent is hidden.
    window->show();
    startModule = window->currentModule;
    startDevice = window->deviceName;
}

// What a case changes goes back to the inspection, no case open, the window's own camera.
void MainWindowPopupsTest::init()
{
    // Runs before every row, not only before every slot. It does not restore connections that a
    // case has cut, nor the counters.
    window->capiCaseOpen = false;
    window->currentModule = startModule;
    window->deviceName = startDevice;
    window->galleryPage = nullptr;
    QCursor::setPos(mouse);
}

// The popups, which have no parent, go with the window: leak detection checks it at exit.
void MainWindowPopupsTest::cleanupTestCase()
{
    window.reset();
}

void MainWindowPopupsTest::comparePopup_data()
{
    // dx is the expected distance from the mouse to the popup's left edge. With a case open two
    // buttons are hidden and the same side menu button gives x = 700 - 190 = 510 instead of 430.
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("caseOpen");
    QTest::addColumn<int>("dx");
    QTest::newRow("side menu") << "side menu" << false << -270;
    QTest::newRow("tool bar") << "tool bar" << false << -300;
    QTest::newRow("open case") << "side menu" << true << -190;
}

void MainWindowPopupsTest::comparePopup()
{
    QFETCH(QString, from);
    QFETCH(bool, caseOpen);
    QFETCH(int, dx);
    window->capiCaseOpen = caseOpen;
    // The cast gives both branches one type, QWidget *, which the conditional operator needs.
    QWidget *button = from == QLatin1String("side menu") ? static_cast<QWidget *>(window->menu()->compareButton)
                                                          : window->form()->CompareMenu;
    // Cleared beforehand so that the check after the popup proves that opening and closing it
    // selected the tool, rather than finding it selected already.
    window->form()->actionSelect->setChecked(false);
    const PopupSeen seen = catchPopup([button] { rightPress(button); });
    QVERIFY(window->form()->actionSelect->isChecked());
    QCOMPARE(seen.name, QStringLiteral("comparePopup"));
    QCOMPARE(seen.place, mouse + QPoint(dx, -20));
    // The tooltips are the same with an open case: the two tools it leaves out are hidden but stay
    // in the row, so the indexes do not shift.
    QCOMPARE(seen.tips, (QStringList{"Interval Display", "Digital Graticule", "DXF Edit and Overlay", "Compare Image",
                                     "Compare Live"}));
    QCOMPARE(seen.iconSizes, QList<int>({28, 28, 28, 28, 28}));
    QCOMPARE(seen.shown, caseOpen ? visible(5, {0, 1}) : visible(5));
    // Gone once it returned, also after a second opening.
    QCOMPARE(liveMenus(QStringLiteral("comparePopup")), 0);
    // The two rows without an open case write to the same file, so the picture of the later one,
    // the tool bar, remains.
    if (!caseOpen)
        seen.picture.save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("popup_compare.png")));

    // A press runs the button's action and closes the popup.
    QAction *compareImage = window->form()->actionCompare_Image;
    // Cuts every receiver, so the press does not start a real comparison. It has to come before
    // the spy, which would be cut off too, and it lasts for the rest of the run because the window
    // is shared.
    QObject::disconnect(compareImage, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(compareImage, &QAction::triggered);
    // Index 3 is "Compare Image", which is shown both with and without an open case.
    catchPopup([button] { rightPress(button); }, 3);
    QCOMPARE(triggered.size(), 1);
    // The popup is really gone here, so a button still parented to it would have been deleted
    // along with it; the next check relies on that.
    QCOMPARE(liveMenus(QStringLiteral("comparePopup")), 0);
    // The graticule button went back to the window.
    QVERIFY(!window->graticulePopup()->parent());
}

void MainWindowPopupsTest::measurementsPopup_data()
{
    // The inspection hides only index 13, the annotation; both capillaroscopy modules hide 4 to 9,
    // the angle and circle tools.
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("dx");
    QTest::addColumn<QList<bool>>("shown");
    QTest::newRow("inspection") << "Veridan" << -660 << visible(15, {13});
    QTest::newRow("capillaroscopy") << "Capillaroscopy" << -410 << visible(15, {4, 5, 6, 7, 8, 9});
    QTest::newRow("capillaroscopy research") << "Capillaroscopy Research" << -410 << visible(15, {4, 5, 6, 7, 8, 9});
}

void MainWindowPopupsTest::measurementsPopup()
{
    QFETCH(QString, module);
    QFETCH(int, dx);
    QFETCH(QList<bool>, shown);
    window->currentModule = module;
    window->mousePanCursor();
    QWidget *button = window->form()->MeasureDistanceButton;
    const PopupSeen seen = catchPopup([button] { contextMenu(button); });
    QCOMPARE(seen.name, QStringLiteral("measurementsPopup"));
    QCOMPARE(seen.place, mouse + QPoint(dx, -25));
    QCOMPARE(seen.tips,
             (QStringList{"Measure Distance", "Measure a Distance", "Multiple Distance Measurement",
                          "Measure a Free Form Distance", "Measure an Angle by 3 Points",
                          "Measure an angle by drawing two lines", "Measure a Circle by 3 Points",
                          "Draw Concentric Circle by 3 Points", "Measure a circle by radius",
                          "Draw Concentric Circle by Radius", "Measure a Free Form Curve", "Measure a Free Form Area",
                          "Measure a Polygon", "Annotation with Line", "Show Table"}));
    QCOMPARE(seen.iconSizes, QList<int>({35, 32, 35, 35, 32, 32, 32, 32, 32, 32, 32, 32, 32, 35, 28}));
    QCOMPARE(seen.shown, shown);
    // A cross-check on the lists in the data: 15 - 1 = 14 buttons in the inspection, 15 - 6 = 9 in
    // the capillaroscopy modules.
    QCOMPARE(seen.shown.count(true), module == QLatin1String("Veridan") ? 14 : 9);
    // Closed without a choice, the select tool stays selected.
    QVERIFY(window->form()->actionSelect->isChecked());
    if (module == QLatin1String("Veridan"))
        seen.picture.save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("popup_measurements.png")));

    // Opened again, one popup of this kind is left; a press runs the button's action.
    QAction *multiple = window->form()->actionMultiple_Line_Measurement;
    QObject::disconnect(multiple, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(multiple, &QAction::triggered);
    // Index 2, "Multiple Distance Measurement", is visible in all three rows, so one press serves
    // each module.
    catchPopup([button] { contextMenu(button); }, 2);
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(liveMenus(QStringLiteral("measurementsPopup")), 1);
}

void MainWindowPopupsTest::otherPopups_data()
{
    // press is an index into tips and action the object name of what that button triggers: in the
    // notation row, 2 is "Draw a Line" and triggers actionLine_Drawing. hidden holds indexes in
    // the same order.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QStringList>("tips");
    QTest::addColumn<QList<int>>("iconSizes");
    QTest::addColumn<int>("press");
    QTest::addColumn<QString>("action"); // what the pressed button triggers
    QTest::addColumn<bool>("caseCamera"); // an open case with the maker's USB camera
    QTest::addColumn<QList<int>>("hidden");

    QTest::newRow("device") << "devicePopup" << QPoint(-230, -20)
                            << QStringList{"Select Device", "Automatically Find Device", "Device Resolution"}
                            << QList<int>{32, 32, 32} << 1 << "actionDetectDevice" << false << QList<int>{};
    QTest::newRow("notation") << "notationPopup" << QPoint(-370, -20)
                              << QStringList{"Annotation with Line", "Count Objects", "Draw a Line", "Draw an Arrow",
                                             "Draw a Free Form Curve", "Draw an Ellipse", "Draw a Rectangle"}
                              << QList<int>{28, 35, 35, 35, 35, 35, 35} << 2 << "actionLine_Drawing" << false
                              << QList<int>{};
    QTest::newRow("overlay") << "overlayPopup" << QPoint(-330, -20)
                             << QStringList{"Show Crosshair", "Show Grid", "Draw Rectangle", "Show Ruler",
                                            "Reference Scale", "Display Image Information"}
                             << QList<int>{29, 37, 33, 28, 41, 29} << 3 << "actionRuler" << false << QList<int>{};
    QTest::newRow("overlay, open case") << "overlayPopup" << QPoint(-330, -20)
                                        << QStringList{"Show Crosshair", "Show Grid", "Draw Rectangle", "Show Ruler",
                                                       "Reference Scale", "Display Image Information"}
                                        << QList<int>{29, 37, 33, 28, 41, 29} << 0 << "actionCross" << true
                                        << QList<int>{4};
    QTest::newRow("zoom") << "zoomMenu" << QPoint(-10, 0)
                          << QStringList{"Zoom In [F4]", "Zoom Out [F3]", "Zoom to Fit Screen [F5]", "", "Full Screen"}
                          << QList<int>{28, 28, 28, 28, 28} << 0 << "actionZoom_In" << false << QList<int>{3};
}

void MainWindowPopupsTest::otherPopups()
{
    QFETCH(QString, name);
    QFETCH(QPoint, offset);
    QFETCH(QStringList, tips);
    QFETCH(QList<int>, iconSizes);
    QFETCH(int, press);
    QFETCH(QString, action);
    QFETCH(bool, caseCamera);
    QFETCH(QList<int>, hidden);
    // Set for this row only; init() takes both values back before the next one.
    if (caseCamera) {
        window->capiCaseOpen = true;
        window->deviceName = QStringLiteral("Veridan DM");
    }
    Ui_MainWindowCameraControls *form = window->form();
    FullVersionMenu *menu = window->menu();
    const QMap<QString, std::function<void()>> openers = {
        {"devicePopup", [menu] { rightPress(menu->deviceSettingsButton); }},
        {"notationPopup", [menu] { rightPress(menu->annotationButton); }},
        {"overlayPopup", [menu] { rightPress(menu->overlayButton); }},
        {"zoomMenu", [form] { contextMenu(form->ZoomButton); }}};
    // A name without an entry gives an empty function, and calling that throws, so a new row in
    // the data needs an opener here as well.
    const std::function<void()> open = openers.value(name);

    window->form()->actionSelect->setChecked(false);
    const PopupSeen seen = catchPopup(open);
    // Closed without a choice, the select tool is selected.
    QVERIFY(window->form()->actionSelect->isChecked());
    QCOMPARE(seen.name, name);
    QCOMPARE(seen.place, mouse + offset);
    if (name != QLatin1String("zoomMenu")) // the save button has no tooltip
        QCOMPARE(seen.tips, tips);
    QCOMPARE(seen.iconSizes, iconSizes);
    QCOMPARE(seen.shown, visible(iconSizes.size(), hidden)); // the zoom column saves only in full screen
    // The open case row has the same popup name as the plain overlay row and would overwrite its
    // picture.
    if (!caseCamera)
        seen.picture.save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("popup_%1.png").arg(name)));

    // A second opening leaves one popup of this kind.
    catchPopup(open);
    QCOMPARE(liveMenus(name), 1);

    // Looked up by object name; a misspelt name in the data gives null and ends the case at the
    // next line.
    auto *pressed = window->findChild<QAction *>(action);
    QVERIFY(pressed);
    // Disconnected before the spy is attached, so that only the spy hears the press and the tool
    // itself does not start.
    QObject::disconnect(pressed, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(pressed, &QAction::triggered);
    catchPopup(open, press);
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(liveMenus(name), 1);
}

void MainWindowPopupsTest::fullScreenZoomPanel()
{
    window->showLive(1280, 720);
    // The frame on display, which the right click lands on.
    QPixmap frame(1280, 720);
    frame.fill(Qt::darkGray);
    window->live()->addPixmap(frame);
    // Shortcuts with Qt's default context fire only in the active window, which matters for the
    // key presses further down.
    window->activateWindow();
    window->fullScreenView();
    QDialog *panel = window->zoomPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->pos(), QPoint(window->form()->centralwidget->width() - 100, 50));
    // Found in the order of the zoom popup: index 3 is the save button, hidden in the popup but
    // shown here, and index 4 the full screen button.
    QList<QToolButton *> buttons = panel->findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 5);
    QToolButton *save = buttons[3];
    QToolButton *screen = buttons[4];
    QVERIFY(!save->isHidden());
    // If the button claimed a key of its own that the window also uses, Qt would call the key
    // ambiguous and run neither command.
    QVERIFY(save->shortcut().isEmpty());
    QVERIFY(screen->isChecked());
    QCOMPARE(screen->toolTip(), QStringLiteral("Exit Full Screen"));
    QVERIFY(panel->grab().save(QDir(TestSupport::outputFolder()).filePath(QStringLiteral("popup_zoom_panel.png"))));

    // A right click on the picture brings the panel back.
    panel->hide();
    // A scroll area gets its mouse events through the viewport, so the press goes there and not to
    // the view.
    QWidget *picture = window->liveVideo()->viewport();
    QTest::mousePress(picture, Qt::RightButton, Qt::NoModifier, picture->rect().center());
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->pos(), QPoint(window->form()->centralwidget->width() - 100, 50));
    // Fetched again rather than reusing save, so the click lands on a button the panel holds now.
    buttons = panel->findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 5);
    buttons[3]->click();
    QCOMPARE(window->saves, 1);
    QCOMPARE(window->snapshots, 0);

    // F10 saves and F11 takes a snapshot, each once; no key is claimed twice.
    QSignalSpy ambiguous(window->snapKey(), &QShortcut::activatedAmbiguously);
    {
        // The block sets how long warnings are recorded. The check on the lines has to stay inside
        // it, because the destructor empties the list; a failing check returns early and still
        // restores the handler.
        const WarningLog log;
        QTest::keyClick(window.get(), Qt::Key_F10);
        QCOMPARE(window->saves, 2);
        QCOMPARE(window->snapshots, 0);
        QTest::keyClick(window.get(), Qt::Key_F11);
        QCOMPARE(window->snapshots, 1);
        QCOMPARE(window->saves, 2);
        // This covers the snapshot shortcut only; a clash between actions shows up as a logged
        // warning, which the next line looks for.
        QCOMPARE(ambiguous.size(), 0);
        // The first letter is left out so that the case-sensitive filter matches both "Ambiguous"
        // and "ambiguous".
        QCOMPARE(WarningLog::lines().filter(QStringLiteral("mbiguous")), QStringList());
    }

    // The same call that entered full screen leaves it again, and the panel goes with it.
    window->fullScreenView();
    QVERIFY(!panel->isVisible());
}

// A tool whose action cannot run yet keeps its place in the row, greyed out.
void MainWindowPopupsTest::unavailableActionShowsDisabled()
{
    QAction *resolution = window->form()->actionCamera_Pin;
    // Restored before the comparisons, since a failing QCOMPARE returns at once and would leave
    // the shared window changed.
    const bool wasEnabled = resolution->isEnabled();
    QWidget *button = window->menu()->deviceSettingsButton;
    resolution->setEnabled(false);
    const PopupSeen unavailable = catchPopup([button] { rightPress(button); });
    resolution->setEnabled(true);
    const PopupSeen available = catchPopup([button] { rightPress(button); });
    resolution->setEnabled(wasEnabled);
    // value(2) gives false when the list is too short, so the disabled check alone would also pass
    // with no popup caught. Requiring the button to be shown rules that out.
    QCOMPARE(unavailable.shown.value(2), true);
    QCOMPARE(unavailable.enabled.value(2), false);
    QCOMPARE(available.enabled.value(2), true);
}

void MainWindowPopupsTest::folderTreeToggle()
{
    QAction *toggle = window->form()->actionHideTree;
    QTreeView *tree = window->form()->folderView;
    QVERIFY(tree->isVisible());
    // The text names what the next trigger will do, not the present state: with the tree hidden it
    // offers to show it. The second trigger also leaves the tree visible, as the case found it.
    toggle->trigger();
    QVERIFY(!tree->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("Show Folder Tree"));
    QCOMPARE(toggle->toolTip(), QStringLiteral("Show Folder Tree"));
    toggle->trigger();
    QVERIFY(tree->isVisible());
    QCOMPARE(toggle->text(), QStringLiteral("Hide Folder Tree"));
    QCOMPARE(toggle->toolTip(), QStringLiteral("Hide Folder Tree"));
}

void MainWindowPopupsTest::galleryPage()
{
    QStackedWidget *pages = window->form()->stackedWidget;
    auto *gallery = new QWidget;
    // The stack takes ownership of the page. It stays in the stack after the case; init() only
    // drops the pointer to it.
    pages->addWidget(gallery);
    window->galleryPage = gallery;

    window->showGallery(true);
    QCOMPARE(pages->currentWidget(), gallery);
    QCOMPARE(window->windowTitle(), QStringLiteral("Examination Image Gallery"));
    QVERIFY(!window->menuBar()->isVisible());
    window->showGallery(false);
    QCOMPARE(pages->currentWidget(), window->form()->main_page);
    QCOMPARE(window->windowTitle(), QStringLiteral("VERIDAN"));
    QVERIFY(window->menuBar()->isVisible());

    // Leaving a gallery that is not shown still names the window and shows the menu bar.
    window->setWindowTitle(QStringLiteral("other"));
    // Title and menu bar are set wrong on purpose while the main page is already current, so a
    // showGallery(false) that returned early for lack of a page change would be caught.
    window->menuBar()->hide();
    window->showGallery(false);
    QCOMPARE(pages->currentWidget(), window->form()->main_page);
    QCOMPARE(window->windowTitle(), QStringLiteral("VERIDAN"));
    QVERIFY(window->menuBar()->isVisible());
}

// Creates the application object and runs the slots. The class with Q_OBJECT is declared in a
// source file, not a header, so its moc output is included right after.
QTEST_MAIN(MainWindowPopupsTest)
#include "tst_mainwindowpopups.moc"
