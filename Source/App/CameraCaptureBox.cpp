/*
 * Builds a row of capture buttons and a clock, and hands it over as a separate container widget.
 * The constructor creates the widgets first, then styleButtons sets their look and keys, layOutRow
 * puts them in order, and the finished layout goes into boxWidget. From then on the widgets belong
 * to boxWidget, not to the CameraCaptureBox that created them. The destructor therefore deletes
 * the container, unless another owner has done so already.
 */
#include "App/CameraCaptureBox.h"

#include "App/QLCD.h"
#include "App/ZaruzaveButtons.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QShortcut>
#include <QToolButton>

namespace {

// The shared base sheet. Buttons with two pictures append their own image rules to it, so it holds
// colours and borders only.
const QString commonButtonStyle = QStringLiteral(
    "QToolButton{ background:#5097b5; border-radius:7px; border:1px solid #5097b5; } "
    "QToolButton:hover{ background:#c0c0c0; border-radius:7px; border:1px solid #c0c0c0; } "
    "QToolButton:pressed{ background:#b3b3b3; border-radius:7px; border:1px solid #b3b3b3; } ");

// Rule order matters, as the later of two equally specific rules wins. Hover comes after !checked,
// so an unchecked button reacts to the mouse; checked comes last, so a checked button keeps its
// grey under the mouse.
const QString toggleButtonStyle = QStringLiteral(
    "QToolButton:!checked{ background:#5097b5; border-radius:7px; border:1px solid #5097b5; } "
    "QToolButton:hover{ background:#c0c0c0; border-radius:7px; border:1px solid #c0c0c0; }  "
    "QToolButton:checked{ background:#b3b3b3; border-radius:7px; border:1px solid #b3b3b3;}");

// A held key must act once: the button's own shortcut would repeat the click while the
// key is down, switching live video or sound recording on and off again.
void addKeyShortcut(QToolButton *button, Qt::Key key)
{
    // The button owns the shortcut, so both go together. animateClick shows the press and emits
    // the same signals as a mouse click, so slots connected to the button need no separate path
    // for the key; on a disabled button it does nothing.
    auto *shortcut = new QShortcut(QKeySequence(key), button);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] { button->animateClick(); });
}

void setPicture(QToolButton *button, const char *path, int iconSide)
{
    button->setIcon(QIcon(QString::fromUtf8(path)));
    button->setIconSize(QSize(iconSide, iconSide));
}

} // namespace

CameraCaptureBox::CameraCaptureBox(QWidget *parent)
    : QWidget(parent)
{
    qDebug() << "CameraCaptureBox::CameraCaptureBox";
    setObjectName(QStringLiteral("CameraCaptureBox"));

    saveImageButton = new QToolButton(this);
    playPauseButton = new QToolButton(this);
    captureImageButton = new QToolButton(this);
    captureVideoButton = new QToolButton(this);
    timeLapseButton = new QToolButton(this);
    saveAveragedFramesButton = new QToolButton(this);
    saveAsCopyButton = new QToolButton(this);

    clock = new QLCD(this);

    // recordAudioButton is not in this list because it does not exist yet; it is created just
    // below.
    for (QToolButton *button : {saveImageButton, playPauseButton, captureImageButton,
                                captureVideoButton, timeLapseButton, saveAveragedFramesButton,
                                saveAsCopyButton})
        button->setFixedSize(45, 45);

    recordAudioButton = new ZaruzaveButtons(
        nullptr, QStringLiteral(":/Tessal/images/transparent icons/Microphone_1W.png"), QString(),
        45, 45, 8, 8);
    recordAudioButton->setStyleSheet(toggleButtonStyle);
    recordAudioButton->setCheckable(true);

    // Needs every button to exist, as it sets them up through the member pointers. layOutRow must
    // follow before setLayout, since it creates buttonLayout.
    styleButtons();
    layOutRow();

    clock->stopClock();

    boxWidget = new QWidget;
    // Tracks the container beside the plain public pointer: when another owner deletes it, this
    // one turns null and the delete in the destructor does nothing, while boxWidget would keep the
    // old address.
    ownedBoxWidget = boxWidget;
    // Makes boxWidget the parent of every widget in the row and the owner of the layout, which had
    // none until now.
    boxWidget->setLayout(buttonLayout);
    // Without a selector the colour also applies to the child widgets; the buttons keep their blue
    // because their own sheets set a background.
    boxWidget->setStyleSheet(QStringLiteral("background-color: #e7e7e7;"));
}

CameraCaptureBox::~CameraCaptureBox()
{
    qDebug() << "CameraCaptureBox::~CameraCaptureBox";
    // The buttons, the clock and the row all live inside the container.
    delete ownedBoxWidget.data();
}

void CameraCaptureBox::styleButtons()
{
    playPauseButton->setToolTip(tr("Play/Pause [Space]"));
    playPauseButton->setIconSize(QSize(45, 45));
    playPauseButton->setCheckable(true);
    addKeyShortcut(playPauseButton, Qt::Key_Space);
    // The picture follows the checked state through the sheet, so code that calls setChecked
    // changes the picture as well and no icon has to be swapped by hand.
    playPauseButton->setStyleSheet(commonButtonStyle + QStringLiteral(
        "QToolButton:checked{ image: url(:/Tessal/images/transparent icons/live-play-white.png);} "
        "QToolButton:!checked{ image: url(:/Tessal/images/transparent icons/freeze.png);}"));

    recordAudioButton->setToolTip(tr("Record Audio [F1]"));
    recordAudioButton->setIconSize(QSize(37, 37));
    // Space, F1 and F9 are bound in this class through addKeyShortcut; the keys in the other
    // tooltips are not bound here.
    addKeyShortcut(recordAudioButton, Qt::Key_F1);

    captureVideoButton->setToolTip(tr("Capture Video [F2]"));
    captureVideoButton->setCheckable(true);
    captureVideoButton->setStyleSheet(commonButtonStyle + QStringLiteral(
        "QToolButton:checked{ image: url(:/Tessal/images/color icons/Stop2.png);}"
        "QToolButton:!checked{image:url(:/Tessal/images/transparent icons/Video23W.png);}"));

    timeLapseButton->setToolTip(tr("Time Lapse"));
    timeLapseButton->setCheckable(true);
    timeLapseButton->setStyleSheet(commonButtonStyle + QStringLiteral(
        "QToolButton:checked{ image: url(:/Tessal/images/color icons/Stop2.png);}"
        "QToolButton:!checked{image:url(:/Tessal/images/transparent icons/timelapse.png);}"));

    saveAveragedFramesButton->setToolTip(tr("Save Averaged Frames [F9]"));
    setPicture(saveAveragedFramesButton, ":/Tessal/images/transparent icons/Save-stacked-images.png", 40);
    addKeyShortcut(saveAveragedFramesButton, Qt::Key_F9);
    saveAveragedFramesButton->setStyleSheet(commonButtonStyle);

    captureImageButton->setToolTip(tr("Capture Image [F11]"));
    setPicture(captureImageButton, ":/Tessal/images/transparent icons/live-capture-white.png", 35);
    captureImageButton->setStyleSheet(commonButtonStyle);

    saveAsCopyButton->setToolTip(tr("Save as Copy [F8]"));
    setPicture(saveAsCopyButton, ":/Tessal/images/transparent icons/Save-as-copyW.png", 28);
    saveAsCopyButton->setStyleSheet(commonButtonStyle);

    saveImageButton->setToolTip(tr("Save Image [F10]"));
    setPicture(saveImageButton, ":/Tessal/images/transparent icons/live-save-white.png", 32);
    saveImageButton->setStyleSheet(commonButtonStyle);
}

void CameraCaptureBox::layOutRow()
{
    buttonLayout = new QHBoxLayout;
    buttonLayout->setSpacing(4);
    // Holds the container at the size its contents ask for, so a surrounding layout cannot stretch
    // or squeeze the row.
    buttonLayout->setSizeConstraint(QLayout::SetFixedSize);
    buttonLayout->addWidget(playPauseButton);
    buttonLayout->addWidget(recordAudioButton);
    buttonLayout->addWidget(captureVideoButton);
    buttonLayout->addWidget(timeLapseButton);
    buttonLayout->addWidget(saveAveragedFramesButton);
    buttonLayout->addWidget(captureImageButton);
    buttonLayout->addWidget(saveAsCopyButton);
    buttonLayout->addWidget(saveImageButton);
    buttonLayout->addWidget(clock);
}
