#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class MainWindowCameraControls;
class QAbstractButton;
class QAction;
class QGraphicsView;
class QMenu;
class QWidget;
struct ListedCameraSimulator;
class CameraSimulator;

// Drives the real main window, built as the program's entry point builds it, only through
// what a user can see: menu entries by their visible path, buttons by tool tip or text,
// keys on the focused widget, mouse drags on the picture, modal dialogs answered by the
// text of a button. Every step returns false when it cannot be done as a user would do it
// (a control no user can reach, an unexpected dialog), and why() tells what it looked for:
//
//     RoadDriver road(QStringLiteral("road_camera"));
//     QVERIFY2(road.start(), road.why());
//     QVERIFY2(road.triggerMenu(QStringLiteral("Device/Device Resolution")), road.why());
//
// With VERIDAN_KEEP_TEST_OUTPUT set, screenshot() keeps the whole window as
// <test output>/<road name>/NN-<step>.png.
class RoadDriver : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        // Synthetic capture devices; empty keeps VERIDAN_SYNTHETIC_DEVICES as it is.
        QString syntheticDevices;
        // A simulated serial camera of this model on a pseudo-terminal, listed as COM3;
        // empty for none.
        QString serialCamera;
        // Language index of the first-run question (0 English); -1 leaves the question
        // to the road, which answers it with answerNext().
        int language = 0;
        // The user's screen: the window is shown at this size (the offscreen platform's
        // own screen is 800 x 600).
        QSize screenSize{1600, 1000};
        // The work folder stored before the first start; empty for ~/work/.
        QString workFolder;
    };

    explicit RoadDriver(const QString &roadName);
    RoadDriver(const QString &roadName, const Options &options);
    ~RoadDriver() override;

    // Starts the program: the main window built, set up and shown as at a real start.
    bool start();
    // Ends the program as a user does (the main window closed, its exit question
    // answered), and starts it again in the same home.
    bool restart();
    // After the program ended its event loop by itself (exit code 10, a restart): the
    // window is destroyed as the entry point destroys it, and the program starts again in
    // the same home, as the restarted program does.
    bool startAfterExit();
    // Closes the main window, answering "Exit VERIDAN" with OK; true when it closed.
    bool quit();
    // Waits until the live view shows a camera frame.
    bool waitForLiveVideo(int timeoutMs = 30000);
    // Waits until the window has finished loading (live video can come first): the side
    // tool menu's "Focus Stacking" button shows once it has.
    bool waitForLoaded(int timeoutMs = 30000);

    MainWindowCameraControls *window() const;
    CameraSimulator *serialCamera() const;
    QString workFolder() const;

    // Waits until the menu entry is enabled, as a user waits for the program to finish
    // its start (some entries are enabled only then).
    bool waitForMenuEntry(const QString &path, int timeoutMs = 30000);
    // A menu entry of the menu bar by its path of visible texts, "File/Open Image"
    // ("&" marks left out). Each menu on the way is opened, as a user opens it.
    bool triggerMenu(const QString &path);
    // The menu entry, or null (why() says which part of the path was missing).
    QAction *menuEntry(const QString &path);
    // A visible, enabled button of the window in front (or of scope) whose tool tip or
    // text is toolTipOrText, clicked with the mouse.
    bool clickButton(const QString &toolTipOrText, QWidget *scope = nullptr);
    QAbstractButton *findButton(const QString &toolTipOrText, QWidget *scope = nullptr);
    // A right click on the button, as for its context menu.
    bool rightClickButton(const QString &toolTipOrText, QWidget *scope = nullptr);
    // A right click on the status bar's label whose text contains text.
    bool rightClickStatus(const QString &text);
    // Presses and releases a key on the widget that has the keyboard focus.
    bool pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Holds a key down while during() runs, then releases it.
    bool holdKey(int key, const std::function<bool()> &during, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool typeText(const QString &text);
    // A left-button drag on the picture shown, in picture (scene) coordinates.
    bool dragOnPicture(const QPointF &from, const QPointF &to);
    bool clickOnPicture(const QPointF &at, Qt::MouseButton button = Qt::LeftButton);
    bool doubleClickOnPicture(const QPointF &at);
    // The view that shows the picture: the largest visible graphics view of the window.
    QGraphicsView *pictureView() const;
    // The texts drawn on the picture shown (labels, messages such as "Image Saved!").
    QStringList pictureTexts() const;
    // Clicks the item of a visible list (the picture strip, a list of a dialog; scope itself
    // when it is one) whose text is text, scrolled into view first.
    bool clickListItem(const QString &text, QWidget *scope = nullptr);
    // A right click on the item of a visible list whose text is text, as for its context menu.
    bool rightClickListItem(const QString &text, QWidget *scope = nullptr);
    // The texts of the visible list whose object name is listName, in order.
    QStringList listTexts(const QString &listName) const;
    // Clicks the first cell whose text is text of a visible table (a patient list, a table
    // of a dialog), scrolled into view first; the row is selected as a user's click selects it.
    bool clickTableCell(const QString &text, QWidget *scope = nullptr);
    // Chooses entry in the visible combo box that lists it (scope itself when it is one),
    // with the arrow keys on the focused box.
    bool chooseComboEntry(const QString &entry, QWidget *scope = nullptr);

    // The next modal dialog or message box whose title or text contains text is answered
    // with the button whose text is buttonText. Arm it before the step that opens it.
    void answerNext(const QString &text, const QString &buttonText);
    // The same, with an action of the road's own on the dialog (it must close it).
    void onNextDialog(const QString &text, const std::function<void(QWidget *)> &action);
    // The next modal window whose title or text contains text (a manager window that stays
    // open while the user works in it) is left open for the road's next steps.
    void leaveOpenNext(const QString &text);
    // The next file dialog gets path typed as its file name and is accepted.
    void answerFileDialog(const QString &path);
    // The next popup menu that opens (a button's menu, a context menu, a tool popup) gets
    // entry chosen: a menu entry by its text, or a button of the popup by tool tip or
    // text. Arm it before the step that opens the popup.
    void choosePopupEntry(const QString &entry);
    // The next popup menu that opens is handed to action, which may look at its entries
    // (disabled ones too), and is closed afterwards with nothing chosen. Arm it before the step.
    void inspectNextPopup(const std::function<void(QMenu *)> &action);
    // Drops the answers armed for dialogs that may or may not come.
    void forgetAnswers() { answers.clear(); }
    // True once every armed answer has been used; else why() names those left.
    bool answersUsed(int timeoutMs = 10000);
    // Modal dialogs nobody expected, as "title|text"; each was closed with Escape.
    QStringList unexpectedDialogs() const { return unexpected; }
    // The texts of the last dialogs answered, as "title|text".
    QStringList answeredDialogs() const { return answered; }

    // The measurement table as shown: the header, then one row of cell texts per line.
    QStringList tableHeader() const;
    QVector<QStringList> measurementTable() const;
    // The texts of the status bar's visible labels, progress bar and message.
    QStringList statusTexts() const;

    // Saves a picture of the window (or of what) as NN-step.png; the path, or empty when
    // output is not kept.
    QString screenshot(const QString &step, QWidget *what = nullptr);
    // <test output>/<road name>; created.
    QString outputFolder() const;

    // Why the last step failed.
    const char *why() const { return failure.constData(); }

    // The text a user reads on a control: its text without "&" marks; a tool tip's
    // rich text reduced to plain text.
    static QString visibleText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Answer
    {
        QString text;
        bool fileDialog = false;
        bool popup = false;
        std::function<void(QWidget *)> action;
    };

    // Marks a step that sends input: a popup or dialog that opens while it runs has
    // stopped it in its own event loop, so it must be answered or closed.
    struct Step
    {
        explicit Step(int &depth) : depth(depth) { ++depth; }
        ~Step() { --depth; }
        int &depth;
    };

    bool fail(const QString &message);
    bool checkDialogs();
    void handleDialog(QWidget *dialog);
    void handlePopup(QMenu *popup);
    bool choose(QMenu *popup, const QString &entry);
    bool rightClick(QWidget *target, const QPoint &pos);
    QWidget *frontWindow() const;
    // The widgets of type T a step looks among: those of scope (itself first), else those of
    // the front window and then of the main window.
    template <class T>
    QList<T *> widgetsToSearch(QWidget *scope) const;
    QWidget *keyTarget() const;
    void activateFrontWindow();
    QMenu *openMenu(QMenu *menu);
    void sendMouse(QWidget *target, int type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons);

    QString name;
    Options options;
    std::unique_ptr<ListedCameraSimulator> camera;
    std::unique_ptr<MainWindowCameraControls> mainWindow;
    QList<Answer> answers;
    QStringList unexpected;
    QStringList answered;
    QList<QPointer<QWidget>> handled;
    QList<QPointer<QMenu>> ownMenus;
    int stepDepth = 0;
    QByteArray failure;
    int screenshots = 0;
};
