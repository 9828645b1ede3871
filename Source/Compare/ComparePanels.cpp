/*
 * Builds the shared widgets of the comparison windows, answers their drag entry and places them on
 * the screen. The functions keep no state between calls. The builders return widgets without a
 * parent, so the caller has to put them in a layout or give them an owner. sliderBox takes a
 * slider, a value label and a reset button made beforehand and lays them out in one group.
 */
#include "Compare/ComparePanels.h"

#include "App/DialogStyle.h"
#include "Compare/CompareToolButton.h"

#include <QDragEnterEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace {

// The trailing slash is needed, because icon() appends the file name directly.
const char iconFolder[] = ":/Tessal/images/transparent icons/";
// Pixels that placeBesideSideColumn cuts off the left of the screen's available area.
constexpr int sideColumnWidth = 270;

const char *const boxStyle =
    "QGroupBox{background-color:#e7e7e7;border:1px solid #fafafa;border-radius:5px;margin-top:1ex;} "
    "QGroupBox QGroupBox{background-color:#e7e7e7;}QGroupBox::title{ subcontrol-origin: margin;"
    "subcontrol-position: top left;padding:0 3px; background-color:#e7e7e7;}";
// The handle margin makes the handle taller than the groove: 5 pixels of groove plus 15 above and
// 15 below give 35, the fixed height sliderBox sets on the slider. Change these numbers together,
// or the handle is cut off.
const char *const sliderStyle =
    "QSlider::groove:horizontal{border:none;height: 5px;}QSlider::sub-page{background: rgb(255,255,255);}"
    "QSlider::add-page{background: rgb(0,0,0);}QSlider::handle{background:#5097b5;border:2px solid #fafafa;"
    "border-radius:0px;width:10px;height:35px;margin:-15 0;}";
const char *const resetViewStyle =
    "QToolButton:!hover{background:#5097b5; border-radius:5px;border:1px solid #5097b5;color:white;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:5px;border:1px solid #c0c0c0;color:black;}  "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:5px;border:1px solid #b3b3b3;color:black;}";

QFont panelFont()
{
    return QFont(QStringLiteral("Verdana"), 10, 25);
}

// The box for a drag that came from the window itself.
void showWrongSource(QWidget *window, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, window->windowTitle(), text, QMessageBox::Ok, window);
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(DialogStyle::pushButtons());
    box.exec();
}

} // namespace

namespace ComparePanels {

QString icon(const char *file)
{
    return QString::fromLatin1(iconFolder) + QString::fromUtf8(file);
}

// Caption, value and reset button share grid cell (0, 0) and are kept apart by alignment alone, so
// the value stays centred over the slider whatever the caption's length. The layout makes the
// passed widgets children of the box, which then deletes them.
QGroupBox *sliderBox(const QString &caption, QSlider *slider, QLabel *value, CompareToolButton *reset)
{
    auto *box = new QGroupBox;
    box->setStyleSheet(QLatin1String(boxStyle));
    box->setFont(panelFont());
    auto *boxGrid = new QGridLayout(box);
    auto *captionLabel = new QLabel(caption);
    value->setFont(panelFont());
    boxGrid->addWidget(captionLabel, 0, 0, Qt::AlignLeft);
    boxGrid->addWidget(value, 0, 0, Qt::AlignHCenter);
    boxGrid->addWidget(reset, 0, 0, Qt::AlignRight);
    slider->setFixedHeight(35);
    slider->setStyleSheet(QLatin1String(sliderStyle));
    boxGrid->addWidget(slider, 1, 0);
    return box;
}

// The inset of 10 leaves a 25 × 25 icon (35 - 10), which fills the button once it is shrunk. The
// size must be set after construction, because the constructor fixes it at 35 × 35.
CompareToolButton *resetButton(const QString &toolTip)
{
    auto *button = new CompareToolButton(nullptr, icon("Home.png"), QString(), false, toolTip, 10, 10);
    button->setFixedSize(25, 25);
    return button;
}

QToolButton *resetViewButton(const QString &text, int width)
{
    auto *button = new QToolButton;
    button->setFixedSize(width, 25);
    button->setText(text);
    button->setFont(panelFont());
    button->setStyleSheet(QLatin1String(resetViewStyle));
    return button;
}

void enterDrag(QWidget *window, QDragEnterEvent *event, const QString &wrongSourceText)
{
    // A drag from another program has a null source, so it is accepted like one from another
    // widget.
    if (event->source() != window) {
        event->acceptProposedAction();
        return;
    }
    // A modal box inside a drag would freeze it: the box waits for the drag's end.
    event->ignore();
    // With window as the context object, the call is dropped if the window is destroyed first. The
    // text is captured by value, because the reference may be gone when the timer fires.
    QTimer::singleShot(0, window, [window, wrongSourceText] { showWrongSource(window, wrongSourceText); });
}

// Moves the edges inwards and leaves the right one alone: an available area of 1920 × 1040 at (0,
// 0) with both margins 0 becomes 1650 × 1040 at (270, 0). Without a screen there is no area to
// work from, so the window is maximised instead.
void placeBesideSideColumn(QWidget *window, int topMargin, int bottomMargin)
{
    // A maximised window would ignore the narrower geometry, so the area itself is
    // requested.
    QScreen *screen = window->screen();
    if (!screen) {
        window->showMaximized();
        return;
    }
    QRect area = screen->availableGeometry();
    area.setLeft(area.left() + sideColumnWidth);
    area.setTop(area.top() + topMargin);
    area.setBottom(area.bottom() - bottomMargin);
    // Only these two state bits are cleared, and before setGeometry, so that the requested area
    // takes effect.
    window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    window->setGeometry(area);
    window->show();
    window->update();
}

} // namespace ComparePanels
