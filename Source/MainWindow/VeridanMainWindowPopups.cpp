// The tool-bar popups: rows of buttons next to the mouse for the less used tools
// (comparison windows, device, measurements, notation, zoom, overlays), the
// full-screen zoom panel, the examination gallery page and the folder-tree toggle.
#include "MainWindow/VeridanMainWindow.h"

#include "App/DeviceNames.h"
#include "ui_MainWindowCameraControls.h"

#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// Icon file names are appended directly, so the slash at the end is needed.
const char *const iconFolder = ":/Tessal/images/transparent icons/";

// The base look. The graticule button uses it alone, without the checked rule.
const char *const blueButtonStyle =
    "QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}  "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}";

// Comes after the base rules on purpose: among rules of equal weight the last one wins, so a
// checked button keeps this grey with or without the mouse over it.
const char *const checkedButtonStyle = " QToolButton:checked{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}";

// Added last for the same reason: a disabled button also matches the blue rule for no hover, and
// would look enabled if that one won.
const char *const disabledButtonStyle =
    " QToolButton:disabled{ background:#c0c0c0; border-radius:7px;border:1px solid #b3b3b3;}";

// Joins the rules in the order they depend on: base, checked, disabled.
QString buttonStyle(bool canBeDisabled)
{
    QString style = QLatin1String(blueButtonStyle) + QLatin1String(checkedButtonStyle);
    if (canBeDisabled)
        style += QLatin1String(disabledButtonStyle);
    return style;
}

// All popup buttons are 41 x 41 and only the icon size differs. setDefaultAction copies the
// action's icon, tooltip, checked and enabled state to the button, so a caller that wants its own
// must set it afterwards. A null action leaves the button for the caller to connect.
void stylePopupButton(QToolButton *button, const QString &style, int iconSize, QAction *action)
{
    button->setStyleSheet(style);
    button->setFixedSize(41, 41);
    button->setIconSize(QSize(iconSize, iconSize));
    if (action)
        button->setDefaultAction(action);
}

// The menu owns the widget action and the action owns the panel. Deleting the menu therefore
// deletes the panel with all buttons in it, which is why lent buttons have to be taken out first.
QWidget *popupPanel(QMenu *menu)
{
    auto *panel = new QWidget;
    panel->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    auto *action = new QWidgetAction(menu);
    action->setDefaultWidget(panel);
    menu->addAction(action);
    return panel;
}

// The one widget action of a popup: a row of buttons on the grey panel. A button
// pressed closes the popup; its action does the work.
class PopupRow
{
public:
    explicit PopupRow(QMenu *menu) : menu(menu), panel(popupPanel(menu)), layout(new QHBoxLayout(panel)) {}

    // The new button is a child of the panel and goes with the popup. It is returned so that the
    // caller can change its tooltip or visibility, but must not be kept after the popup.
    QToolButton *add(QAction *action, int iconSize, bool canBeDisabled = false)
    {
        auto *button = new QToolButton(panel);
        stylePopupButton(button, buttonStyle(canBeDisabled), iconSize, action);
        place(button);
        return button;
    }
    // One of the window's own buttons, lent to the row until the next popup of its kind.
    void lend(QToolButton *button, int iconSize)
    {
        // Moves the button out of whichever popup held it. replacePopup only schedules the old
        // menu's deletion, so a button lent again before events run is no longer its child when it
        // goes.
        button->setParent(panel);
        button->setIconSize(QSize(iconSize, iconSize));
        // Needed because setParent hides a widget.
        button->show();
        place(button);
    }
    void addSeparator()
    {
        auto *line = new QFrame(panel);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        layout->addWidget(line);
    }

private:
    void place(QToolButton *button)
    {
        layout->addWidget(button);
        // The connection ends with the menu, so a lent button keeps none to popups that are gone.
        QObject::connect(button, &QToolButton::clicked, menu, &QMenu::close);
    }

    // Keep these three in this order: members are initialised as declared, and layout is built on
    // panel.
    QMenu *menu;
    QWidget *panel;
    QHBoxLayout *layout;
};

// Both module names count as capillaroscopy when showMeasurementsMenu picks its buttons.
bool inCapillaroscopyModule(const QString &module)
{
    return module == QLatin1String("Capillaroscopy") || module == QLatin1String("Capillaroscopy Research");
}

} // namespace

void VeridanMainWindow::createPopupButtons()
{
    // Created without a parent and owned by the window. This has to run before the compare or
    // overlay popup is opened, because both lend these buttons without a null check.
    overlayGridButton = std::make_unique<QToolButton>();
    overlayRectangleButton = std::make_unique<QToolButton>();
    graticuleButton = std::make_unique<QToolButton>();
    stylePopupButton(graticuleButton.get(), QLatin1String(blueButtonStyle), 29, ui->actionGraticule);
    stylePopupButton(overlayGridButton.get(), buttonStyle(false), 37, ui->actionGrid);
    stylePopupButton(overlayRectangleButton.get(), buttonStyle(false), 33, ui->actionRectangle);
    for (QToolButton *button : {overlayGridButton.get(), overlayRectangleButton.get(), graticuleButton.get()}) {
        // Set after the default action, which brings its own checkable state along.
        button->setCheckable(true);
        // The window sees these buttons' events in its eventFilter before the buttons do.
        button->installEventFilter(this);
    }
}

// Puts a fresh menu into the given member and returns it. The menu has no parent, so it lives
// until the next call for that member or deletePopups, unless its show method disposes of it. The
// QPointer turns null by itself when the menu is deleted elsewhere.
QMenu *VeridanMainWindow::replacePopup(QPointer<QMenu> &popup, const QString &name)
{
    changeCursor(true);
    // Later: the old popup may still be handing out the press that opened this one.
    if (popup)
        popup->deleteLater();
    popup = new QMenu;
    popup->setObjectName(name);
    return popup;
}

// Opens the popup relative to the mouse and blocks until it closes. With the mouse at (800, 300),
// dx -300 and dy -20 ask for (500, 280). Events run meanwhile, so callers must check their member
// again before they use the popup.
void VeridanMainWindow::runPopup(QMenu *popup, int dx, int dy)
{
    popup->exec(QCursor::pos() + QPoint(dx, dy));
}

void VeridanMainWindow::releasePopupButtons()
{
    // The lent buttons belong to the window, not to the popup that shows them.
    for (QToolButton *button : {overlayGridButton.get(), overlayRectangleButton.get(), graticuleButton.get()}) {
        // A button may be null if createPopupButtons has not run, and one without a parent is not
        // lent at the moment.
        if (button && button->parent()) {
            // Hidden first, because a visible widget without a parent would be a window of its
            // own.
            button->hide();
            button->setParent(nullptr);
        }
    }
}

void VeridanMainWindow::deletePopups()
{
    // Must come first. A lent button is a child of its popup, so deleting the popup would delete a
    // button that the window's unique_ptr deletes again later.
    releasePopupButtons();
    for (QPointer<QMenu> *popup :
         {&comparePopup, &devicePopup, &measurementsPopup, &notationPopup, &zoomPopupMenu, &overlayPopup}) {
        // Deleted at once, not later. A member that holds no popup is null, and deleting null does
        // nothing.
        delete popup->data();
        *popup = nullptr;
    }
}

void VeridanMainWindow::showCompareMenu(bool fromSideMenu)
{
    QMenu *popup = replacePopup(comparePopup, QStringLiteral("comparePopup"));
    PopupRow row(popup);
    // Kept because the button is hidden below when a case is open; the graticule button is reached
    // through its member.
    QToolButton *overlayView = row.add(ui->actionOverlay_View, 28);
    row.lend(graticuleButton.get(), 28);
    row.add(ui->actionDXF_Overlay_Window, 28);
    row.add(ui->actionCompare_Image, 28);
    row.add(ui->actionLiveCompare, 28);
    // An open case has no interval display and no graticule.
    overlayView->setVisible(!capiCaseOpen);
    // Set after lend, which has just shown the button.
    graticuleButton->setVisible(!capiCaseOpen);

    // The popup opens to the left of the mouse by about its own width. An open case shows three of
    // the five buttons and needs only 190; with all five it is 270 from the side menu and 300
    // otherwise.
    const int dx = capiCaseOpen ? -190 : (fromSideMenu ? -270 : -300);
    runPopup(popup, dx, -20);
    // This popup lives only while it is open.
    if (comparePopup == popup) {
        // Reached only if the member still points to this popup. While it was open another call
        // may have replaced or deleted it, so the local pointer is compared but not followed. The
        // lent buttons leave before the menu is scheduled for deletion.
        releasePopupButtons();
        popup->deleteLater();
        comparePopup = nullptr;
    }
}

void VeridanMainWindow::showDevicepropertiesMenu()
{
    QMenu *popup = replacePopup(devicePopup, QStringLiteral("devicePopup"));
    PopupRow row(popup);
    QToolButton *input = row.add(ui->actionInput_Device, 32, true);
    // After add, since the default action has already put its own tooltip on the button.
    input->setToolTip(tr("Select Device"));
    row.add(ui->actionDetectDevice, 32);
    row.add(ui->actionCamera_Pin, 32, true);
    runPopup(popup, -230, -20);
    // The popup is only hidden and stays in the member until the next one replaces it. The
    // comparison guards against a popup that was replaced while this one was open.
    if (devicePopup == popup)
        popup->hide();
}

void VeridanMainWindow::showMeasurementsMenu()
{
    QMenu *popup = replacePopup(measurementsPopup, QStringLiteral("measurementsPopup"));
    PopupRow row(popup);
    // One row of the table below: the action, its icon size, and whether the button is made
    // checkable here or keeps the state its action gave it.
    struct Tool
    {
        QAction *action;
        int iconSize;
        bool checkable;
    };
    // The order matters, because buttons are picked by position further down: 4 to 9 are the
    // angles and circles, from actionAngle3Points to actionConcentricCircleByRadius, and 13 is
    // actionAnnotationLine. Inserting a tool before any of them shifts these numbers.
    const Tool tools[] = {{ui->actionsimple_line, 35, true},
                          {ui->actionLine, 32, true},
                          {ui->actionMultiple_Line_Measurement, 35, true},
                          {ui->actionFree_Line, 35, false},
                          {ui->actionAngle3Points, 32, true},
                          {ui->actionAngle2Lines, 32, true},
                          {ui->actionCircle3Points, 32, true},
                          {ui->actionConcentricCircle3Point, 32, true},
                          {ui->actionCircleByRad, 32, true},
                          {ui->actionConcentricCircleByRadius, 32, true},
                          {ui->actionCurve, 32, true},
                          {ui->actionFreeForm, 32, true},
                          {ui->actionPolygon, 32, true},
                          {ui->actionAnnotationLine, 35, false},
                          {ui->actionTable, 28, true}};
    QList<QToolButton *> buttons;
    for (const Tool &tool : tools) {
        QToolButton *button = row.add(tool.action, tool.iconSize);
        if (tool.checkable)
            button->setCheckable(true);
        // Appended once per tool, so a button has the same index here as its entry in tools.
        buttons << button;
    }
    // The capillaroscopy module has no angles or circles; the annotation line is its own.
    const bool capillaroscopy = inCapillaroscopyModule(currentModule);
    for (int index = 4; index <= 9; ++index)
        buttons[index]->setVisible(!capillaroscopy);
    // Capillaroscopy shows 9 of the 15 buttons, everything but the six angles and circles. Other
    // modules show 14, everything but the annotation line. The offsets below, 410 and 660, follow
    // these widths.
    buttons[13]->setVisible(capillaroscopy);
    runPopup(popup, capillaroscopy ? -410 : -660, -25);
}

void VeridanMainWindow::showNotationMenu()
{
    QMenu *popup = replacePopup(notationPopup, QStringLiteral("notationPopup"));
    PopupRow row(popup);
    row.add(ui->actionAnnotationLine, 28);
    row.add(ui->actionCount, 35);
    row.addSeparator();
    // The drawing tools follow the separator in this order, all with the same icon size.
    for (QAction *action : {ui->actionLine_Drawing, ui->actionArrow_Drawing, ui->actionFree_Form_Drawing,
                            ui->actionCircle_Drawing, ui->actionRectangle_Drawing})
        row.add(action, 35);
    runPopup(popup, -370, -20);
}

void VeridanMainWindow::showoverLayMenu()
{
    QMenu *popup = replacePopup(overlayPopup, QStringLiteral("overlayPopup"));
    PopupRow row(popup);
    row.add(ui->actionCross, 29);
    // This popup is kept after it closes, so the grid and rectangle buttons stay its hidden
    // children until the next overlay popup borrows them or releasePopupButtons takes them back.
    row.lend(overlayGridButton.get(), 37);
    row.lend(overlayRectangleButton.get(), 33);
    row.add(ui->actionRuler, 28);
    QToolButton *referenceScale = row.add(ui->actionMeasurement_Display, 41);
    referenceScale->setCheckable(true);
    row.add(ui->actionInfo, 29, true);
    // The case cameras of an open case show no reference scale.
    const bool caseCamera = isUsbCameraName(deviceName) || isScopeCameraName(deviceName)
                            || isGenericUvcCameraName(deviceName);
    // Hidden only when both hold: an open case with another camera still offers the reference
    // scale, and so does one of these cameras without a case.
    referenceScale->setVisible(!(capiCaseOpen && caseCamera));
    runPopup(popup, -330, -20);
}

// Fills the column for both the zoom popup and the full-screen panel, and returns the buttons so
// that the popup can close on a click. The panel ignores the list and stays open.
QList<QToolButton *> VeridanMainWindow::addZoomButtons(QBoxLayout *column, QWidget *parent, bool inFullScreen)
{
    QList<QToolButton *> buttons;
    const auto addButton = [&buttons, column, parent](QAction *action, const QString &icon) {
        auto *button = new QToolButton(parent);
        stylePopupButton(button, buttonStyle(false), 28, action);
        // Must follow stylePopupButton, where the default action would put its own icon on the
        // button.
        button->setIcon(QIcon(QLatin1String(iconFolder) + icon));
        // Keeps the keyboard focus where it was when a button is clicked.
        button->setFocusPolicy(Qt::NoFocus);
        column->addWidget(button);
        buttons << button;
        return button;
    };
    addButton(ui->actionZoom_In, QStringLiteral("zoom-inW.png"));
    addButton(ui->actionZoom_Out, QStringLiteral("zoom-outW.png"));
    addButton(ui->actionZoom_Fit, QStringLiteral("zoom-to-fit.png"));
    // No shortcut of its own: in full screen F10 saves and F11 takes a snapshot, as
    // everywhere else.
    QToolButton *save = addButton(nullptr, QStringLiteral("live-save-white.png"));
    // Created in both cases but hidden in the popup. An explicitly hidden child stays hidden when
    // its parent is shown.
    save->setVisible(inFullScreen);
    connect(save, &QToolButton::clicked, this, [this] { saveImageClicked(); });
    QToolButton *screen = addButton(nullptr, inFullScreen ? QStringLiteral("power.png") : QStringLiteral("FullscreenW.png"));
    screen->setCheckable(true);
    // The button shows the state the window is in. It is built anew each time, so it need not
    // follow later changes.
    screen->setChecked(inFullScreen);
    screen->setToolTip(inFullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
    // Queued: changing the full-screen state deletes this button.
    connect(screen, &QToolButton::clicked, this, &VeridanMainWindow::fullScreenView, Qt::QueuedConnection);
    return buttons;
}

void VeridanMainWindow::showZoomMenu()
{
    if (destroying)
        return;
    if (fullScreen) {
        showZoomPanel();
        return;
    }
    QMenu *popup = replacePopup(zoomPopupMenu, QStringLiteral("zoomMenu"));
    QWidget *panel = popupPanel(popup);
    // The close runs directly while fullScreenView is queued, so the popup is already closing when
    // the full-screen state changes.
    for (QToolButton *button : addZoomButtons(new QVBoxLayout(panel), panel, false))
        connect(button, &QToolButton::clicked, popup, &QMenu::close);
    runPopup(popup, -10, 0);
}

void VeridanMainWindow::showZoomPanel()
{
    if (!zoomPopup)
        return;
    // Empties the panel before it is filled again. The old layout is a child object too and must
    // go, as a widget accepts only one. Only direct children are listed, because each of them
    // deletes its own.
    qDeleteAll(zoomPopup->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly));
    addZoomButtons(new QVBoxLayout(zoomPopup), zoomPopup, true);

    zoomPopup->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    zoomPopup->setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    // Changing the window flags hides a window that was visible, so show has to come after this.
    zoomPopup->setWindowFlags(Qt::WindowStaysOnTopHint);
    // The panel appears without becoming the active window, which leaves the keyboard with the
    // main window.
    zoomPopup->setAttribute(Qt::WA_ShowWithoutActivating);
    zoomPopup->setModal(false);
    zoomPopup->setWindowTitle(tr("Zoom Menu"));
    zoomPopup->adjustSize();
    // Places the panel 100 pixels left of the right edge: a central widget 1920 wide gives x =
    // 1820.
    zoomPopup->move(ui->centralwidget->width() - 100, 50);
    // Shown, not run in a loop of its own: leaving full screen closes it from outside.
    zoomPopup->show();
}

void VeridanMainWindow::toggleTree()
{
    // isHidden asks whether the tree itself was hidden, so the answer is right even while a parent
    // is not on screen. The text then names what the next click will do.
    const bool show = ui->folderView->isHidden();
    const QString text = show ? tr("Hide Folder Tree") : tr("Show Folder Tree");
    ui->actionHideTree->setText(text);
    ui->actionHideTree->setToolTip(text);
    ui->folderView->setVisible(show);
}

// Three cases: show with a gallery switches to its page, show without one changes nothing but the
// repaint, and false goes back to the first page with the normal title and menu bar.
void VeridanMainWindow::showGallery(bool show)
{
    QWidget *gallery = examinationGallery();
    if (show && gallery) {
        // Added once, on the first call; the stack owns the page from then on and later calls only
        // switch to it.
        if (ui->stackedWidget->indexOf(gallery) < 0)
            ui->stackedWidget->addWidget(gallery);
        ui->stackedWidget->setCurrentWidget(gallery);
        setWindowTitle(tr("Examination Image Gallery"));
        menuBar()->hide();
    } else if (!show) {
        ui->stackedWidget->setCurrentIndex(0);
        setWindowTitle(QStringLiteral("VERIDAN"));
        menuBar()->show();
    }
    update();
}
