/*
 * Drives the program's main window in-process as a user would, with clicks, keys, menus and
 * dialogs, and reads back what it shows. start() opens the window and quit() takes it down; a step
 * in between finds its widget, sends the events and ends in checkDialogs(). Answers to dialogs and
 * popups are queued in answers before the step that opens them; eventFilter() sees them show and
 * has handleDialog() or handlePopup() answer from within their own event loop. A modal dialog
 * nobody answered lands in unexpected and makes the next checkDialogs() fail.
 */
#include "RoadDriver.h"

#include "ListedCameraSimulator.h"
#include "TestSupport.h"

#include "App/VeridanCustom.h"
#include "MainWindow/FullVersionMenu.h"
#include "MainWindow/MainWindowCameraControls.h"
#include "MainWindow/ProgramStart.h"
#include "Platform/SqlCipher/SqlCipherRegistration.h"
#include "Video/LiveView/VeridanLiveScene.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

// The caller owns the store. QSettings writes its changes out when it is destroyed, so a short
// scope around it settles when they are saved.
std::unique_ptr<QSettings> mainStore()
{
    return std::unique_ptr<QSettings>(VeridanCustom::createMainStore());
}

// handleDialog() uses this to tell a dialog that holds up the program from one that may stay open
// unanswered. One of the three signs is enough.
bool isModal(const QWidget *widget)
{
    return widget->isModal() || widget->windowModality() != Qt::NonModal
           || widget->testAttribute(Qt::WA_ShowModal);
}

// What a dialog says, as "title|text": a message box's text, or a dialog's visible labels.
QString dialogText(QWidget *dialog)
{
    QStringList parts;
    // A message box's text goes in as it was set, with any markup still in it, while label texts
    // pass through visibleText(). An answer to a message box therefore has to match the raw text.
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        parts << box->text();
        if (!box->informativeText().isEmpty())
            parts << box->informativeText();
    } else {
        // isVisibleTo() leaves out labels hidden inside the dialog, without depending on the
        // dialog itself being on screen.
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->isVisibleTo(dialog) && !label->text().isEmpty())
                parts << RoadDriver::visibleText(label->text());
        }
    }
    return dialog->windowTitle() + QLatin1Char('|') + parts.join(QLatin1Char(' '));
}

// Searches the whole widget tree below scope and includes hidden and disabled buttons, so callers
// test for those themselves.
QList<QAbstractButton *> buttonsOf(QWidget *scope)
{
    return scope->findChildren<QAbstractButton *>();
}

} // namespace

RoadDriver::RoadDriver(const QString &roadName) : RoadDriver(roadName, Options())
{
}

RoadDriver::RoadDriver(const QString &roadName, const Options &roadOptions)
    : name(roadName)
    , options(roadOptions)
{
    // A filter on the application object sees the events of all widgets, so a dialog is noticed
    // wherever it comes from. The application object must exist before a driver is made.
    qApp->installEventFilter(this);
}

RoadDriver::~RoadDriver()
{
    // A failed road keeps the window as the failure left it.
    if (mainWindow && QTest::currentTestFailed())
        screenshot(QStringLiteral("failed"));
    // Closing needs the event filter still in place, because the exit question is answered through
    // it. The simulator is a member and goes after this body, so it is still there while the
    // window closes.
    if (mainWindow)
        quit();
    mainWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qApp->removeEventFilter(this);
}

bool RoadDriver::start()
{
    if (mainWindow)
        return fail(QStringLiteral("The program is running already"));
    // Static, since the application is set up once per process, however many drivers are made in
    // it.
    static bool applicationSetUp = false;
    if (!applicationSetUp) {
        registerSqlCipherDriver(); // main() does it before the application object
        ProgramStart::setUpApplication();
        applicationSetUp = true;
    }
    if (!options.syntheticDevices.isEmpty())
        qputenv("VERIDAN_SYNTHETIC_DEVICES", options.syntheticDevices.toUtf8());
    // Made once and kept over a restart, so the simulated camera goes on as it was while the
    // program is down. It is listed before the main window opens.
    if (!options.serialCamera.isEmpty() && !camera)
        camera = std::make_unique<ListedCameraSimulator>(options.serialCamera);

    {
        // Values are seeded only where the key is absent, so a restarted program finds what it
        // saved itself. A negative language seeds none. The block ends the store's life before the
        // language is chosen below.
        auto store = mainStore();
        if (options.language >= 0 && !store->contains(QStringLiteral("Language/Select Language")))
            store->setValue(QStringLiteral("Language/Select Language"), options.language);
        if (!store->contains(QStringLiteral("VeridanMainWindow/folder"))) {
            QDir().mkpath(workFolder());
            store->setValue(QStringLiteral("VeridanMainWindow/folder"), workFolder());
        }
    }

    // The event filter is already at work here, so an answer to this question has to be queued
    // before start().
    if (!ProgramStart::chooseLanguage())
        return fail(QStringLiteral("The first-run language question was cancelled"));
    mainWindow = ProgramStart::openMainWindow(nullptr);
    // The user's screen is larger than the offscreen platform's.
    mainWindow->showNormal();
    mainWindow->setGeometry(QRect(QPoint(0, 0), options.screenSize));
    if (!QTest::qWaitForWindowExposed(mainWindow.get()))
        return fail(QStringLiteral("The main window never showed"));
    // Keys go by the active window, so the road waits for the activation and not just for the
    // window to show.
    mainWindow->activateWindow();
    if (!QTest::qWaitForWindowActive(mainWindow.get()))
        return fail(QStringLiteral("The main window never became active"));
    return checkDialogs();
}

// Counts as done when nothing runs. The exit answer is queued for this call alone. Whether the
// window went is noted before it is destroyed, and it is destroyed either way, so start() can
// follow even a refusal.
bool RoadDriver::quit()
{
    if (!mainWindow)
        return true;
    const int armed = answers.size();
    answerNext(QStringLiteral("Exit VERIDAN"), QStringLiteral("OK"));
    // A showing capillaroscopy page is left for the main page first: close again.
    for (int attempt = 0; attempt < 3 && mainWindow->isVisible(); ++attempt) {
        mainWindow->close();
        QTest::qWait(0);
    }
    const bool closed = !mainWindow->isVisible();
    // Takes back the exit answer if no question came. With nothing armed before, the queue grows
    // from 0 to 1; a question brings it back to 0, otherwise the entry left over would answer a
    // later dialog.
    while (answers.size() > armed)
        answers.removeLast();
    mainWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!closed)
        return fail(QStringLiteral("The main window refused to close"));
    return checkDialogs();
}

// For a program that ended by itself: the window object is dropped without close(), so no exit
// answer is queued. Unexpected dialogs from the exit are reported before the new start.
bool RoadDriver::startAfterExit()
{
    mainWindow.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!checkDialogs())
        return false;
    return start();
}

bool RoadDriver::restart()
{
    return quit() && start();
}

bool RoadDriver::waitForLiveVideo(int timeoutMs)
{
    auto *view = mainWindow ? mainWindow->findChild<QGraphicsView *>(QStringLiteral("liveView")) : nullptr;
    if (!view)
        return fail(QStringLiteral("No live view in the main window"));
    // The scene is fetched anew on each try, so one that the view gets later counts too. A visible
    // view is not enough: the pixmap must hold a frame.
    const bool live = QTest::qWaitFor([view] {
        auto *scene = qobject_cast<VeridanLiveScene *>(view->scene());
        return view->isVisible() && scene && !scene->livePixmap().isNull();
    }, timeoutMs);
    if (!live)
        return fail(QStringLiteral("The live view showed no camera frame within %1 ms").arg(timeoutMs));
    return checkDialogs();
}

bool RoadDriver::waitForLoaded(int timeoutMs)
{
    auto *menu = mainWindow ? mainWindow->findChild<FullVersionMenu *>() : nullptr;
    if (!menu)
        return fail(QStringLiteral("No side tool menu in the main window"));
    // The focus stacking button showing is taken as the sign that loading is over.
    if (!QTest::qWaitFor([menu] { return menu->focusStackingButton->isVisible(); }, timeoutMs))
        return fail(QStringLiteral("The window did not finish loading within %1 ms").arg(timeoutMs));
    return checkDialogs();
}

MainWindowCameraControls *RoadDriver::window() const
{
    return mainWindow.get();
}

// Null unless the options named a serial camera and start() has made it.
CameraSimulator *RoadDriver::serialCamera() const
{
    return camera ? &camera->camera : nullptr;
}

QString RoadDriver::workFolder() const
{
    if (!options.workFolder.isEmpty())
        return options.workFolder;
    return QDir::home().filePath(QStringLiteral("work/"));
}

// ---- menus

QMenu *RoadDriver::openMenu(QMenu *menu)
{
    // Opening the menu runs what fills it (its aboutToShow), as for a user.
    ownMenus << QPointer<QMenu>(menu);
    // popup() returns at once, unlike exec(), so the road goes on with the menu open. The menu is
    // in ownMenus before it shows, or handlePopup() would take it for one the program opened.
    menu->popup(mainWindow->mapToGlobal(QPoint(10, 10)));
    static_cast<void>(QTest::qWaitForWindowExposed(menu));
    return menu;
}

// Walks the path one title at a time: for "A/B" it finds A in the menu bar, opens its menu and
// finds B there. Titles are compared as the user sees them, so one with a slash in it cannot be
// named. The entry may come back disabled, which callers check; null means that the reason is in
// failure.
QAction *RoadDriver::menuEntry(const QString &path)
{
    if (!mainWindow) {
        fail(QStringLiteral("The program is not running"));
        return nullptr;
    }
    const QStringList parts = path.split(QLatin1Char('/'));
    QList<QAction *> entries = mainWindow->menuBar()->actions();
    QList<QMenu *> opened;
    QAction *found = nullptr;
    for (int i = 0; i < parts.size(); ++i) {
        found = nullptr;
        for (QAction *action : entries) {
            if (!action->isSeparator() && action->isVisible() && visibleText(action->text()) == parts.at(i)) {
                found = action;
                break;
            }
        }
        if (!found) {
            QStringList offered;
            for (QAction *action : entries) {
                if (!action->isSeparator() && action->isVisible())
                    offered << visibleText(action->text());
            }
            for (QMenu *menu : opened)
                menu->hide();
            fail(QStringLiteral("No menu entry \"%1\" on the way to \"%2\"; the menu offers: %3")
                     .arg(parts.at(i), path, offered.join(QStringLiteral(", "))));
            return nullptr;
        }
        if (i + 1 < parts.size()) {
            if (!found->menu() || !found->isEnabled()) {
                for (QMenu *menu : opened)
                    menu->hide();
                fail(QStringLiteral("\"%1\" on the way to \"%2\" is %3")
                         .arg(parts.at(i), path, found->menu() ? QStringLiteral("disabled") : QStringLiteral("no menu")));
                return nullptr;
            }
            // Opened before its actions are read, because a menu may fill itself only when it is
            // about to show.
            opened << openMenu(found->menu());
            entries = found->menu()->actions();
        }
    }
    for (QMenu *menu : opened)
        menu->hide();
    // From here on these menus count as the program's again, should it show one as a popup.
    ownMenus.clear();
    return found;
}

bool RoadDriver::waitForMenuEntry(const QString &path, int timeoutMs)
{
    QAction *entry = nullptr;
    // The path is walked again on each try, because a menu may rebuild its entries between two
    // openings. entry also tells the failures apart at the end: set means found but disabled, null
    // means that menuEntry() left its own reason in failure.
    const bool enabled = QTest::qWaitFor([this, &entry, &path] {
        entry = menuEntry(path);
        return entry && entry->isEnabled();
    }, timeoutMs);
    if (!enabled)
        return fail(entry ? QStringLiteral("The menu entry \"%1\" stayed disabled for %2 ms").arg(path).arg(timeoutMs)
                          : QString::fromUtf8(failure));
    return checkDialogs();
}

bool RoadDriver::triggerMenu(const QString &path)
{
    QAction *entry = menuEntry(path);
    if (!entry)
        return false;
    if (!entry->isEnabled()) {
        const QString tip = visibleText(entry->toolTip());
        return fail(QStringLiteral("The menu entry \"%1\" is disabled (its tool tip: \"%2\")").arg(path, tip));
    }
    {
        const Step step(stepDepth);
        // trigger() returns only when the slots behind the entry do. If one of them runs a dialog,
        // the queued answer is given inside that dialog's loop and the road goes on from here
        // afterwards.
        entry->trigger();
    }
    return checkDialogs();
}

// ---- buttons, keys, mouse

void RoadDriver::activateFrontWindow()
{
    // A window manager gives the activation back to the main window when a popup or a
    // dialog closes; the offscreen platform gives it to no window.
    QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible())
        return;
    // A modal dialog comes before the main window, since it blocks the input to it.
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = mainWindow.get();
    if (!front)
        return;
    front->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(front));
}

QWidget *RoadDriver::keyTarget() const
{
    // Keys go to the focused widget of the window in front, as the window system sends them.
    QWidget *front = frontWindow();
    QWidget *focused = QApplication::focusWidget();
    // A focused widget in another window is passed over: with a dialog in front, keys must not
    // reach the window behind it.
    if (focused && front && focused->window() == front && focused->isVisible())
        return focused;
    return front;
}

// A modal dialog wins over the active window, and the main window is the last resort. The result
// is null when there is none of the three.
QWidget *RoadDriver::frontWindow() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return mainWindow.get();
}

// Looks in scope alone or, without one, in the front window, then the other visible top-level
// windows, then the main window. The first enabled match wins; a disabled one is only remembered,
// so a twin further on can still be found. On failure the message tells a disabled button from a
// missing one.
QAbstractButton *RoadDriver::findButton(const QString &toolTipOrText, QWidget *scope)
{
    QList<QWidget *> scopes;
    if (scope) {
        scopes << scope;
    } else {
        scopes << frontWindow();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && !scopes.contains(top) && top != mainWindow.get())
                scopes << top;
        }
        if (mainWindow && !scopes.contains(mainWindow.get()))
            scopes << mainWindow.get();
    }
    QAbstractButton *disabled = nullptr;
    for (QWidget *where : scopes) {
        if (!where)
            continue;
        for (QAbstractButton *button : buttonsOf(where)) {
            if (!button->isVisible())
                continue;
            if (visibleText(button->toolTip()) != toolTipOrText && visibleText(button->text()) != toolTipOrText)
                continue;
            if (button->isEnabled())
                return button;
            disabled = button;
        }
    }
    if (disabled) {
        fail(QStringLiteral("The button \"%1\" is disabled").arg(toolTipOrText));
        return nullptr;
    }
    QStringList offered;
    for (QWidget *where : scopes) {
        for (QAbstractButton *button : where ? buttonsOf(where) : QList<QAbstractButton *>()) {
            if (!button->isVisible())
                continue;
            const QString shown = visibleText(button->toolTip().isEmpty() ? button->text() : button->toolTip());
            if (!shown.isEmpty() && !offered.contains(shown))
                offered << shown;
        }
    }
    fail(QStringLiteral("No visible button with the tool tip or text \"%1\"; visible buttons: %2")
             .arg(toolTipOrText, offered.join(QStringLiteral(", "))));
    return nullptr;
}

bool RoadDriver::clickButton(const QString &toolTipOrText, QWidget *scope)
{
    QAbstractButton *button = findButton(toolTipOrText, scope);
    if (!button)
        return false;
    {
        const Step step(stepDepth);
        // Returns only when the button's slots have, so the answer to a dialog they run must be
        // queued before this call.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    return checkDialogs();
}

// Sends the events and leaves checkDialogs() to the callers. The target must not be null, and pos
// is in its own coordinates.
bool RoadDriver::rightClick(QWidget *target, const QPoint &pos)
{
    const Step step(stepDepth);
    sendMouse(target, QEvent::MouseButtonPress, pos, Qt::RightButton, Qt::RightButton);
    sendMouse(target, QEvent::MouseButtonRelease, pos, Qt::RightButton, Qt::NoButton);
    // The window system sends the context menu request after the release.
    QContextMenuEvent request(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &request);
    return true;
}

bool RoadDriver::rightClickButton(const QString &toolTipOrText, QWidget *scope)
{
    QAbstractButton *button = findButton(toolTipOrText, scope);
    if (!button)
        return false;
    rightClick(button, button->rect().center());
    return checkDialogs();
}

bool RoadDriver::rightClickStatus(const QString &text)
{
    if (!mainWindow)
        return fail(QStringLiteral("The program is not running"));
    for (QLabel *label : mainWindow->statusBar()->findChildren<QLabel *>()) {
        // Part of the text is enough here, unlike the exact match for buttons, so a label with
        // changing values can be named by its fixed part.
        if (label->isVisible() && visibleText(label->text()).contains(text)) {
            rightClick(label, label->rect().center());
            return checkDialogs();
        }
    }
    return fail(QStringLiteral("No status bar label shows \"%1\"; it shows: %2")
                    .arg(text, statusTexts().join(QStringLiteral(" | "))));
}

bool RoadDriver::pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Activation comes first, because keyTarget() goes by the active window and the focus, and
    // after a popup has closed there may be neither.
    activateFrontWindow();
    QWidget *target = keyTarget();
    if (!target)
        return fail(QStringLiteral("No window to press the key on"));
    {
        const Step step(stepDepth);
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    return checkDialogs();
}

bool RoadDriver::holdKey(int key, const std::function<bool()> &during, Qt::KeyboardModifiers modifiers)
{
    activateFrontWindow();
    QWidget *target = keyTarget();
    if (!target)
        return fail(QStringLiteral("No window to press the key on"));
    bool held = false;
    {
        const Step step(stepDepth);
        QTest::keyPress(target, Qt::Key(key), modifiers);
        // during() runs with the key down. Its result is kept until the key is released, so a
        // failure does not leave the program with a key held.
        held = during();
        QTest::keyRelease(target, Qt::Key(key), modifiers);
    }
    if (!held)
        return fail(QStringLiteral("What the held key was to do did not happen"));
    return checkDialogs();
}

bool RoadDriver::typeText(const QString &text)
{
    activateFrontWindow();
    // Unlike pressKey(), typing does not fall back on the window: text without a focused widget is
    // a failure and not a silent loss.
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return fail(QStringLiteral("No widget has the keyboard focus to type \"%1\"").arg(text));
    QTest::keyClicks(target, text);
    return checkDialogs();
}

QGraphicsView *RoadDriver::pictureView() const
{
    if (!mainWindow)
        return nullptr;
    QGraphicsView *largest = nullptr;
    int largestArea = 0;
    for (QGraphicsView *view : mainWindow->findChildren<QGraphicsView *>()) {
        if (!view->isVisible() || !view->scene())
            continue;
        // Measured by what is on screen, not by the widget's size, so a covered view counts for
        // less. 800 by 600 gives 480000 and beats 200 by 150 with 30000. The test is strictly
        // greater, so a view with no visible area is never chosen.
        const QRect shown = view->visibleRegion().boundingRect();
        const int area = shown.width() * shown.height();
        if (area > largestArea) {
            largest = view;
            largestArea = area;
        }
    }
    return largest;
}

QStringList RoadDriver::pictureTexts() const
{
    QStringList texts;
    QGraphicsView *view = pictureView();
    if (!view)
        return texts;
    // Ascending order lists the items from the bottom of the stack up.
    for (QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder)) {
        if (!item->isVisible())
            continue;
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item))
            texts << text->toPlainText();
        else if (auto *simple = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            texts << simple->text();
    }
    return texts;
}

template <class T>
QList<T *> RoadDriver::widgetsToSearch(QWidget *scope) const
{
    QList<T *> found;
    // The front window comes first, so a dialog's list is used before a like one behind it. If
    // both are the same window its widgets appear twice, which does not matter to callers that
    // stop at the first match.
    const QList<QWidget *> scopes =
        scope ? QList<QWidget *>{scope} : QList<QWidget *>{frontWindow(), mainWindow.get()};
    for (QWidget *where : scopes) {
        if (!where)
            continue;
        if (auto *itself = qobject_cast<T *>(where))
            found << itself;
        found << where->findChildren<T *>();
    }
    return found;
}

bool RoadDriver::rightClickListItem(const QString &text, QWidget *scope)
{
    for (QListWidget *list : widgetsToSearch<QListWidget>(scope)) {
        if (!list->isVisible())
            continue;
        const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
        if (items.isEmpty())
            continue;
        // Scrolling comes before the position is read, because visualItemRect() gives the place as
        // the list is scrolled now. The click goes to the viewport, whose coordinates these are.
        list->scrollToItem(items.first());
        rightClick(list->viewport(), list->visualItemRect(items.first()).center());
        return checkDialogs();
    }
    return fail(QStringLiteral("No visible list shows an item \"%1\" to right-click").arg(text));
}

bool RoadDriver::clickListItem(const QString &text, QWidget *scope)
{
    for (QListWidget *list : widgetsToSearch<QListWidget>(scope)) {
        if (!list->isVisible())
            continue;
        // A visible list without the item is passed over, so several lists may be showing. Of
        // equal items the first is clicked.
        const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
        if (items.isEmpty())
            continue;
        list->scrollToItem(items.first());
        const QPoint at = list->visualItemRect(items.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return checkDialogs();
    }
    return fail(QStringLiteral("No visible list shows an item \"%1\"").arg(text));
}

bool RoadDriver::clickTableCell(const QString &text, QWidget *scope)
{
    for (QTableView *table : widgetsToSearch<QTableView>(scope)) {
        if (!table->isVisible() || !table->model())
            continue;
        const QAbstractItemModel *model = table->model();
        // Searches the model row by row, so cells scrolled out of sight are found too. The text
        // must equal the whole displayed value, and the first match is clicked.
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                if (table->isColumnHidden(column) || index.data().toString() != text)
                    continue;
                table->scrollTo(index);
                const QPoint at = table->visualRect(index).center();
                {
                    const Step step(stepDepth);
                    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
                }
                return checkDialogs();
            }
        }
    }
    return fail(QStringLiteral("No visible table shows a cell \"%1\"").arg(text));
}

bool RoadDriver::chooseComboEntry(const QString &entry, QWidget *scope)
{
    for (QComboBox *box : widgetsToSearch<QComboBox>(scope)) {
        if (!box->isVisible())
            continue;
        const int index = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0)
            continue;
        // The first visible list that has the entry settles it: if that one is disabled, later
        // ones are not tried.
        if (!box->isEnabled())
            return fail(QStringLiteral("The list offering \"%1\" is disabled").arg(entry));
        // Picked as a user who has tabbed to the list picks, with the arrow keys: each
        // step is chosen at once, as with the mouse. (A Return in the open popup would
        // also reach the dialog's default button.)
        const Step step(stepDepth);
        activateFrontWindow();
        box->setFocus(Qt::TabFocusReason);
        const int current = box->currentIndex();
        const Qt::Key key = index > current ? Qt::Key_Down : Qt::Key_Up;
        // From index 1 to 4 this is three Down presses. Entries 2 and 3 become current on the way,
        // so what listens to the box reacts to them too. If the entry is current already, no key
        // is sent.
        for (int moves = qAbs(index - current); moves > 0; --moves)
            QTest::keyClick(box, key);
        // The arrow keys step over disabled entries, for instance, so the counted presses can miss
        // the target.
        if (box->currentIndex() != index)
            return fail(QStringLiteral("The list did not move to \"%1\"").arg(entry));
        return checkDialogs();
    }
    return fail(QStringLiteral("No visible list offers \"%1\"").arg(entry));
}

QStringList RoadDriver::listTexts(const QString &listName) const
{
    QStringList texts;
    auto *list = mainWindow ? mainWindow->findChild<QListWidget *>(listName) : nullptr;
    if (!list)
        return texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Builds the event by hand, so that button (what changed) and buttons (what is down afterwards)
// can be given apart, as a move with a held button needs. sendEvent() returns when the event has
// been handled.
void RoadDriver::sendMouse(QWidget *target, int type, const QPoint &pos, Qt::MouseButton button,
                           Qt::MouseButtons buttons)
{
    // A press gives the keyboard focus to what takes it on a click, as a window system's
    // press does; keys pressed afterwards go there.
    if (type == QEvent::MouseButtonPress) {
        // Climbs from the target to the first widget that takes the focus on a click, and gives up
        // at the window, which is not asked.
        for (QWidget *widget = target; widget && !widget->isWindow(); widget = widget->parentWidget()) {
            if (widget->focusPolicy() & Qt::ClickFocus) {
                widget->setFocus(Qt::MouseFocusReason);
                break;
            }
        }
    }
    QMouseEvent event(QEvent::Type(type), pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

bool RoadDriver::dragOnPicture(const QPointF &from, const QPointF &to)
{
    QGraphicsView *view = pictureView();
    if (!view)
        return fail(QStringLiteral("No picture is shown to drag on"));
    QWidget *viewport = view->viewport();
    // Both ends are turned into viewport positions before the press, so a view that scrolls during
    // the drag does not shift the goal.
    const QPoint start = view->mapFromScene(from);
    const QPoint end = view->mapFromScene(to);
    const Step step(stepDepth);
    sendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    constexpr int steps = 8;
    // From (0,0) to (80,40) the moves go to (10,5), (20,10) and so on, the eighth landing on the
    // end. Code that starts a drag only after some distance, or draws along the way, sees a path
    // and not one jump.
    for (int step = 1; step <= steps; ++step)
        sendMouse(viewport, QEvent::MouseMove, start + (end - start) * step / steps, Qt::NoButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
    return checkDialogs();
}

bool RoadDriver::clickOnPicture(const QPointF &at, Qt::MouseButton button)
{
    QGraphicsView *view = pictureView();
    if (!view)
        return fail(QStringLiteral("No picture is shown to click on"));
    const QPoint pos = view->mapFromScene(at);
    const Step step(stepDepth);
    // A move with no button down comes first, so code that follows the hovering mouse knows the
    // position before the press.
    sendMouse(view->viewport(), QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
    sendMouse(view->viewport(), QEvent::MouseButtonPress, pos, button, button);
    sendMouse(view->viewport(), QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    return checkDialogs();
}

bool RoadDriver::doubleClickOnPicture(const QPointF &at)
{
    QGraphicsView *view = pictureView();
    if (!view)
        return fail(QStringLiteral("No picture is shown to click on"));
    const QPoint pos = view->mapFromScene(at);
    QWidget *viewport = view->viewport();
    const Step step(stepDepth);
    sendMouse(viewport, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    // Qt delivers a double click as press, release, double click, release: the double click stands
    // in for the second press.
    sendMouse(viewport, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    return checkDialogs();
}

// ---- dialogs

void RoadDriver::answerNext(const QString &text, const QString &buttonText)
{
    // The action runs later, inside the dialog's event loop, so buttonText is captured by value.
    // Without a matching enabled button the dialog is still closed, because one left open could
    // hold the step for good; the entry in unexpected then makes the step fail.
    onNextDialog(text, [this, buttonText](QWidget *dialog) {
        for (QAbstractButton *button : buttonsOf(dialog)) {
            if (button->isVisible() && button->isEnabled() && visibleText(button->text()) == buttonText) {
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
                return;
            }
        }
        unexpected << QStringLiteral("%1 (it has no button \"%2\")").arg(dialogText(dialog), buttonText);
        if (auto *asDialog = qobject_cast<QDialog *>(dialog))
            asDialog->reject();
        else
            dialog->close();
    });
}

void RoadDriver::onNextDialog(const QString &text, const std::function<void(QWidget *)> &action)
{
    // The text may be any part of what dialogText() gives, so the title alone will do. The two
    // flags mark the answer as meant for neither a file dialog nor a popup.
    answers << Answer{text, false, false, action};
}

void RoadDriver::leaveOpenNext(const QString &text)
{
    // An action that does nothing still counts as an answer: handleDialog() marks the dialog as
    // handled and leaves it open for the road to work in.
    onNextDialog(text, [](QWidget *) {});
}

// File dialogs are matched by type, so no text is set. Typing the name and pressing Return goes
// the user's way. If the dialog is still open after that, the file is selected and accept() is
// called by name through the meta-object, since it is protected in QFileDialog.
void RoadDriver::answerFileDialog(const QString &path)
{
    Answer answer;
    answer.fileDialog = true;
    answer.action = [path](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (edit) {
            edit->setFocus();
            edit->setText(path);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        if (dialog->isVisible()) {
            if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                files->selectFile(path);
                QMetaObject::invokeMethod(files, "accept");
            }
        }
    };
    answers << answer;
}

void RoadDriver::choosePopupEntry(const QString &entry)
{
    // A popup a step left open (opened without its own event loop) is chosen from now.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *popup = qobject_cast<QMenu *>(top);
        if (popup && popup->isVisible() && !ownMenus.contains(QPointer<QMenu>(popup))) {
            if (!choose(popup, entry))
                unexpected << QStringLiteral("a popup without \"%1\"").arg(entry);
            return;
        }
    }
    // Nothing is open to choose from yet, so the entry waits in the queue for handlePopup().
    Answer answer;
    answer.text = entry;
    answer.popup = true;
    answers << answer;
}

void RoadDriver::inspectNextPopup(const std::function<void(QMenu *)> &action)
{
    Answer answer;
    answer.popup = true;
    // The cast holds because popup answers are run by handlePopup() alone, which passes a QMenu.
    answer.action = [action](QWidget *popup) { action(static_cast<QMenu *>(popup)); };
    answers << answer;
}

// Clicks the action with this text or, if there is none, a button embedded in the popup. False
// means missing or disabled, and then nothing was clicked and closing the popup is up to the
// caller.
bool RoadDriver::choose(QMenu *popup, const QString &entry)
{
    for (QAction *action : popup->actions()) {
        if (action->isVisible() && !action->isSeparator() && visibleText(action->text()) == entry) {
            if (!action->isEnabled())
                return false;
            QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->actionGeometry(action).center());
            return true;
        }
    }
    for (QAbstractButton *button : buttonsOf(popup)) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        if (visibleText(button->toolTip()) == entry || visibleText(button->text()) == entry) {
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            // A click on an embedded button need not close the menu as one on an action does, and
            // an open menu would keep its event loop running.
            if (popup->isVisible())
                popup->close();
            return true;
        }
    }
    return false;
}

void RoadDriver::handlePopup(QMenu *popup)
{
    if (ownMenus.contains(QPointer<QMenu>(popup)))
        return;
    for (int i = 0; i < answers.size(); ++i) {
        if (!answers.at(i).popup)
            continue;
        // Popup answers are used in the order they were queued, whatever the popup offers. The
        // answer leaves the queue before it acts, since the click may open the next popup or
        // dialog, which looks in the same queue.
        const Answer answer = answers.takeAt(i);
        if (answer.action) {
            answered << QStringLiteral("popup|inspected");
            answer.action(popup);
            if (popup->isVisible())
                popup->close();
            return;
        }
        const QString entry = answer.text;
        answered << QStringLiteral("popup|") + entry;
        if (!choose(popup, entry)) {
            QStringList offered;
            for (QAction *action : popup->actions()) {
                if (action->isVisible() && !action->isSeparator() && !action->text().isEmpty())
                    offered << visibleText(action->text());
            }
            for (QAbstractButton *button : buttonsOf(popup)) {
                if (button->isVisible())
                    offered << visibleText(button->toolTip().isEmpty() ? button->text() : button->toolTip());
            }
            unexpected << QStringLiteral("a popup without an enabled \"%1\" (it offers: %2)")
                              .arg(entry, offered.join(QStringLiteral(", ")));
            // Closing ends the popup's event loop, so the waiting step returns and can report the
            // failure.
            popup->close();
        }
        return;
    }
    // Nobody chose from a popup that holds a step in its own event loop.
    if (stepDepth > 0) {
        // Outside a step the popup is left open instead, so that choosePopupEntry() can find it.
        unexpected << QStringLiteral("a popup menu nobody chose from");
        popup->close();
    }
}

bool RoadDriver::answersUsed(int timeoutMs)
{
    // An answer still queued means that the program did not ask what the road expected. The wait
    // allows for dialogs that come late.
    if (!QTest::qWaitFor([this] { return answers.isEmpty(); }, timeoutMs)) {
        QStringList left;
        for (const Answer &answer : answers)
            left << (answer.fileDialog ? QStringLiteral("a file dialog")
                                       : answer.popup ? QStringLiteral("a popup with ") + answer.text : answer.text);
        return fail(QStringLiteral("No dialog came for: %1").arg(left.join(QStringLiteral(", "))));
    }
    return checkDialogs();
}

bool RoadDriver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (auto *popup = qobject_cast<QMenu *>(widget)) {
            if (popup->isWindow()) {
                // The menu can be hidden or deleted before the timer fires, so it is held by a
                // QPointer and checked again.
                QPointer<QMenu> shown(popup);
                QTimer::singleShot(0, this, [this, shown] {
                    if (shown && shown->isVisible())
                        handlePopup(shown);
                });
            }
        } else if (widget->isWindow() && (qobject_cast<QDialog *>(widget) || qobject_cast<QMessageBox *>(widget))) {
            // A dialog shown again is answered again.
            handled.removeAll(QPointer<QWidget>(widget));
            QPointer<QWidget> dialog(widget);
            // Answered from inside its own event loop, once it runs.
            QTimer::singleShot(0, this, [this, dialog] {
                if (dialog && dialog->isVisible())
                    handleDialog(dialog);
            });
        }
    }
    // The filter only watches; the event goes on to its widget as usual.
    return QObject::eventFilter(watched, event);
}

void RoadDriver::handleDialog(QWidget *dialog)
{
    // A dialog shown twice before the loop turns has two timers waiting. The first handles it, the
    // second finds it here and leaves.
    for (const QPointer<QWidget> &done : qAsConst(handled)) {
        if (done == dialog)
            return;
    }
    const QString text = dialogText(dialog);
    const bool isFileDialog = qobject_cast<QFileDialog *>(dialog) != nullptr;
    // The first queued answer that fits is taken, so two answers for the same text are used in
    // their order. Those that do not fit stay queued, so dialogs may come in another order than
    // their answers.
    for (int i = 0; i < answers.size(); ++i) {
        const Answer &answer = answers.at(i);
        if (answer.popup)
            continue;
        const bool matches = answer.fileDialog ? isFileDialog : text.contains(answer.text);
        if (!matches)
            continue;
        // Copied out, because removeAt() destroys the answer that the reference points to. The
        // queue and the handled list are settled before the action runs, as it may open further
        // dialogs that lead back into this method.
        const std::function<void(QWidget *)> action = answer.action;
        answers.removeAt(i);
        answered << text;
        handled << dialog;
        action(dialog);
        return;
    }
    // A dialog that blocks nothing may stay open without an answer.
    if (!isModal(dialog))
        return;
    handled << dialog;
    // A progress dialog asks nothing: a user waits for it, as the road does.
    if (qobject_cast<QProgressDialog *>(dialog))
        return;
    // Rejecting ends the dialog's loop, so the step returns and its checkDialogs() can report the
    // text.
    unexpected << text;
    if (auto *asDialog = qobject_cast<QDialog *>(dialog))
        asDialog->reject();
    else
        dialog->close();
}

bool RoadDriver::checkDialogs()
{
    // Let a dialog that the step opened show and be answered.
    QCoreApplication::processEvents();
    if (unexpected.isEmpty())
        return true;
    const QString list = unexpected.join(QStringLiteral("; "));
    // Emptied so that the same dialog is reported once and does not fail the steps after it.
    unexpected.clear();
    return fail(QStringLiteral("Unexpected dialog: %1").arg(list));
}

// ---- what the window shows

QStringList RoadDriver::tableHeader() const
{
    QStringList header;
    auto *table = mainWindow ? mainWindow->findChild<QTableWidget *>(QStringLiteral("measurementTable")) : nullptr;
    if (!table)
        return header;
    for (int column = 0; column < table->columnCount(); ++column) {
        // Hidden columns are skipped here and in measurementTable() alike, so a position in this
        // list means the same column in each row there. A column without a header item gets its
        // number counted from 1: column 0 gives "1".
        if (table->isColumnHidden(column))
            continue;
        const QTableWidgetItem *item = table->horizontalHeaderItem(column);
        header << (item ? item->text() : QString::number(column + 1));
    }
    return header;
}

QVector<QStringList> RoadDriver::measurementTable() const
{
    QVector<QStringList> rows;
    auto *table = mainWindow ? mainWindow->findChild<QTableWidget *>(QStringLiteral("measurementTable")) : nullptr;
    if (!table)
        return rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->isRowHidden(row))
            continue;
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            const QTableWidgetItem *item = table->item(row, column);
            // A cell without an item gives an empty string, or the cells after it would slip out
            // from under their headers.
            cells << (item ? item->text() : QString());
        }
        rows << cells;
    }
    return rows;
}

QStringList RoadDriver::statusTexts() const
{
    QStringList texts;
    if (!mainWindow)
        return texts;
    QStatusBar *bar = mainWindow->statusBar();
    // A status bar hides its ordinary widgets while a temporary message shows, so the message may
    // be all there is.
    if (!bar->currentMessage().isEmpty())
        texts << bar->currentMessage();
    for (const QProgressBar *progress : bar->findChildren<QProgressBar *>()) {
        if (progress->isVisible() && !progress->text().isEmpty())
            texts << progress->text();
    }
    for (const QLabel *label : bar->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            texts << visibleText(label->text());
    }
    return texts;
}

QString RoadDriver::outputFolder() const
{
    const QString folder = TestSupport::outputFolder() + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    return folder;
}

QString RoadDriver::screenshot(const QString &step, QWidget *what)
{
    // Without the variable nothing is drawn or written and the result is empty, so a road must not
    // depend on the file.
    if (qEnvironmentVariableIsEmpty("VERIDAN_KEEP_TEST_OUTPUT"))
        return QString();
    QWidget *shown = what ? what : mainWindow.get();
    if (!shown)
        return QString();
    QCoreApplication::processEvents();
    // The running number keeps the files in the order of the road: a third picture taken as
    // "failed" becomes 03-failed.png.
    const QString file = QStringLiteral("%1/%2-%3.png")
                             .arg(outputFolder())
                             .arg(++screenshots, 2, 10, QLatin1Char('0'))
                             .arg(step);
    return shown->grab().save(file) ? file : QString();
}

// ---- helpers

QString RoadDriver::visibleText(const QString &text)
{
    QString plain = text;
    // Tool tips and labels may hold HTML. The document drops the tags and resolves the entities,
    // so a road can name the plain words.
    if (Qt::mightBeRichText(plain)) {
        QTextDocument document;
        document.setHtml(plain);
        plain = document.toPlainText();
    }
    // "&&" shows one "&"; a single "&" marks the mnemonic.
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // The doubled ones are parked as \x01 and survive this removal: "Save && &Close" ends as "Save
    // & Close".
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain.trimmed();
}

bool RoadDriver::fail(const QString &message)
{
    // Keeps just the latest reason. The fixed false lets a step end with return fail(...); methods
    // that return a pointer call it and return null themselves.
    failure = message.toUtf8();
    return false;
}
