/*
 * Builds the selector panel in steps and then passes messages between it and the examination.
 * Clicks on fingers and positions go out as signals, while flag values come in through slots that
 * recolour the marks. Names tie it together: a finger name is turned into an index that is valid
 * for all finger arrays, and a position button is known by its object name. The panel may be
 * reparented and destroyed elsewhere, so the destructor reaches it through a guarded pointer.
 */
#include "App/DEZFingerWidgets.h"

#include "App/DEZFingerButtons.h"
#include "App/ZaruzaveButtons.h"

#include <QButtonGroup>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Written by changeFingerFollowFlags and read back in eventFilter; both must use this same key.
const char *const flagProperty = "flag"; // a follow-up mark's last flag value

const QString logoStyle = QStringLiteral(
    "QToolButton:!hover{background:#e7e7e7; border-radius:7px;border:1px solid #e7e7e7;} QToolButton:hover{ "
    "background:#e7e7e7; border-radius:0px;border:1px solid #e7e7e7;}  QToolButton:pressed{ background:#e7e7e7; "
    "border-radius:0px;border:1px solid #e7e7e7;}");

const QString positionStyle = QStringLiteral(
    "QToolButton:!checked{background:#5097b5; border-radius:2px;border:1px solid #5097b5;color:white;} "
    "QToolButton:hover{ background:#c0c0c0; border-radius:2px;border:1px solid #c0c0c0;color:white;}  "
    "QToolButton:checked{ background:#b3b3b3; border-radius:2px;border:1px solid #b3b3b3; color:white;} ");

// At least 35 pixels wide and growing, so the four spacers in the top row share surplus width and
// keep the hands apart from the centre. The layout takes ownership of the returned item.
QSpacerItem *handSpacer()
{
    return new QSpacerItem(35, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
}

} // namespace

DEZFingerWidgets::DEZFingerWidgets(QWidget *parent)
    : CameraCaptureBox(parent),
      fingerGroup(new QButtonGroup(this)),
      positionGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("DEZFingerWidgets"));
    buildLogo();
    recordAudioButton->hide(); // sound is recorded from the examination's side panel here
    buildFingers();
    buildPositions();
    // Must follow the build steps, since it places the buttons they created.
    layOutPanel();
    // Only now, so building emits nothing.
    for (DEZFingerButtons *finger : fingerObjects)
        connect(finger, &DEZFingerButtons::fingerClicked, this, &DEZFingerWidgets::fingerClicked);
    for (QToolButton *button : positionButtons)
        connect(button, &QToolButton::toggled, this, &DEZFingerWidgets::nailbuttonClicked);
}

// If a parent has already destroyed the panel, ownedPanel is null and the delete does nothing; the
// raw panelWidget would still hold the old address.
DEZFingerWidgets::~DEZFingerWidgets()
{
    qDebug() << "DEZFingerWidgets::~DEZFingerWidgets";
    // The buttons live in the panel, wherever the main window has put it.
    delete ownedPanel.data();
    // These objects were created without a parent and never enter a layout, so nothing else
    // deletes them.
    for (DEZFingerButtons *finger : fingerObjects)
        delete finger;
}

const QStringList &DEZFingerWidgets::fingerNames()
{
    // The order is relied on: the index here also selects the entry in fingers, fingerObjects and
    // the tool tips, and the first four names form the right hand.
    static const QStringList names{QStringLiteral("R5"), QStringLiteral("R4"), QStringLiteral("R3"),
                                   QStringLiteral("R2"), QStringLiteral("L2"), QStringLiteral("L3"),
                                   QStringLiteral("L4"), QStringLiteral("L5")};
    return names;
}

// The comparison is exact, so "L2" gives 4 and "l2" gives -1. Callers must check for -1 before
// indexing.
int DEZFingerWidgets::fingerIndex(const QString &name)
{
    return fingerNames().indexOf(name);
}

void DEZFingerWidgets::buildLogo()
{
    logoButton = new QToolButton;
    logoButton->setFixedSize(270, 40);
    logoButton->setIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/capilogo.png")));
    logoButton->setIconSize(QSize(270, 40));
    logoButton->setAutoRaise(true);
    logoButton->setStyleSheet(logoStyle);
}

void DEZFingerWidgets::buildFingers()
{
    // Same order as fingerNames(). QT_TR_NOOP only marks the texts for translation; tr() looks
    // them up when the tool tip is set.
    const char *const tips[fingerCount] = {
        QT_TR_NOOP("Finger R5"), QT_TR_NOOP("Finger R4"), QT_TR_NOOP("Finger R3"), QT_TR_NOOP("Finger R2"),
        QT_TR_NOOP("Finger L2"), QT_TR_NOOP("Finger L3"), QT_TR_NOOP("Finger L4"), QT_TR_NOOP("Finger L5")};
    fingerGroup->setExclusive(true);
    for (int i = 0; i < fingerCount; ++i) {
        const QString name = fingerNames().at(i);
        // The preselected finger R5 starts with the green mark, the others with black, the same
        // two colours that changeFingerFlags uses.
        auto *object = new DEZFingerButtons(nullptr, name, i == 0 ? QStringLiteral("#00ff00") : QStringLiteral("black"));
        object->fingerButton->setToolTip(tr(tips[i]));
        fingerObjects[i] = object;
        fingers[i] = Finger{name, object->fingerButton, object->contentMark, object->followUpMark};
        fingerGroup->addButton(object->fingerButton);
    }
    // setChecked emits toggled but not clicked, so R5 becomes the initial choice without a
    // fingerClicked.
    fingers[0].fingerButton->setChecked(true);
    for (int i = 0; i < fingerCount; ++i) {
        // Numbers run in pairs along the fingers: R5 (i = 0) gets label1 and label2, L5 (i = 7)
        // gets label15 and label16.
        fingers[i].contentMark->setObjectName(QStringLiteral("label%1").arg(2 * i + 1));
        fingers[i].followUpFlag->setObjectName(QStringLiteral("label%1").arg(2 * i + 2));
        // QPushButton has no signal for the mouse entering it, so the hover is caught in
        // eventFilter.
        fingers[i].followUpFlag->installEventFilter(this);
    }
}

void DEZFingerWidgets::buildPositions()
{
    const char *const tips[4] = {QT_TR_NOOP("Zaruzave Position A"), QT_TR_NOOP("Zaruzave Position B"),
                                 QT_TR_NOOP("Zaruzave Position C"), QT_TR_NOOP("Zaruzave Position D")};
    positionGroup->setExclusive(true);
    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i) {
        const QString letter = letters.at(i);
        auto *button = new ZaruzaveButtons(nullptr, QString(), letter, 24, 18, 0, 0);
        button->setCheckable(true);
        // The object name is the position's identity: nailbuttonClicked sends it and showPosition
        // compares with it.
        button->setObjectName(letter);
        button->setStyleSheet(positionStyle);
        button->setToolTip(tr(tips[i]));
        positionButtons[i] = button;
        // No position is checked at this point; once one is, the exclusive group keeps exactly one
        // checked.
        positionGroup->addButton(button);
    }
}

void DEZFingerWidgets::layOutPanel()
{
    auto *rightHand = new QHBoxLayout;
    auto *leftHand = new QHBoxLayout;
    rightHand->setSpacing(15);
    leftHand->setSpacing(15);
    // Indexes 0 to 3 go to the right hand and 4 to 7 to the left, each as a column with the
    // fingertip above its two marks.
    for (int i = 0; i < fingerCount; ++i) {
        const Finger &finger = fingers[i];
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        auto *tip = new QHBoxLayout;
        tip->addWidget(finger.fingerButton);
        auto *marks = new QHBoxLayout;
        marks->setSpacing(0);
        marks->addSpacing(12);
        marks->addWidget(finger.contentMark);
        marks->addWidget(finger.followUpFlag);
        marks->addSpacing(12);
        column->addLayout(tip);
        column->addLayout(marks);
        (i < fingerCount / 2 ? rightHand : leftHand)->addLayout(column);
    }

    auto *positionRow = new QHBoxLayout;
    positionRow->addSpacing(45);
    for (QToolButton *button : positionButtons)
        positionRow->addWidget(button);
    positionRow->addSpacing(45);

    auto *centre = new QVBoxLayout;
    centre->setSpacing(6);
    centre->setContentsMargins(6, 9, 6, 3);
    centre->addWidget(boxWidget);
    centre->addLayout(positionRow);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(6, 3, 6, 3);
    top->addWidget(logoButton, 0, Qt::AlignLeft);
    top->addSpacing(50);
    top->addItem(handSpacer());
    top->addLayout(rightHand);
    top->addItem(handSpacer());
    top->addLayout(centre);
    top->addItem(handSpacer());
    top->addLayout(leftHand);
    top->addItem(handSpacer());

    panelWidget = new QWidget;
    ownedPanel = panelWidget;
    // Setting the layout makes the panel the parent of the widgets in all nested layouts,
    // boxWidget included, so deleting the panel deletes them too.
    panelWidget->setLayout(top);
    panelWidget->setStyleSheet(QStringLiteral("background-color: #e7e7e7;"));
}

void DEZFingerWidgets::fingerClicked(const QString &fingerName)
{
    emit signalFingerClicked(fingerName);
}

// Changing from A to B toggles both buttons; the false from A is dropped, so one change is
// reported once, as "B". The button is found through sender(), so a direct call outside a signal
// emits nothing.
void DEZFingerWidgets::nailbuttonClicked(bool toggle)
{
    if (!toggle)
        return;
    if (QObject *button = sender())
        emit signalNailbuttonClicked(button->objectName());
}

void DEZFingerWidgets::showPosition(const QString &position)
{
    for (QToolButton *button : positionButtons) {
        // The isChecked test ends the round trip: checking a button emits signalNailbuttonClicked,
        // and a repeated call for the same position then changes nothing. Text that matches no
        // button leaves the selection as it is.
        if (button && button->objectName() == position && !button->isChecked())
            button->setChecked(true);
    }
}

// Recolours only the fingers present in the map; the others keep their colour, and unknown names
// are logged but otherwise ignored.
void DEZFingerWidgets::changeFingerFlags(std::map<QString, int> finger_flags)
{
    for (const auto &[finger, value] : finger_flags) {
        qDebug() << "finger-->" << finger << " flag" << value;
        const int index = fingerIndex(finger);
        if (index >= 0) {
            // Zero gives green and every other value black, so {R5: 0, L2: 3} turns R5's mark
            // green and L2's black.
            const QString colour = value == 0 ? QStringLiteral("#00ff00") : QStringLiteral("black");
            fingers[index].contentMark->setStyleSheet(QStringLiteral("background-color:") + colour);
        }
        qDebug() << "DEZFingerWidgets::changeFingerFlags" << finger;
    }
}

void DEZFingerWidgets::changeFingerFollowFlags(const QString &finger, int value)
{
    qDebug() << "finger-->" << finger << " flag" << value;
    const int index = fingerIndex(finger);
    if (index < 0)
        return;
    // 1 gives blue, 4 gives cyan, and any other value, 0 included, gives black.
    const QString colour = value == 1   ? QStringLiteral("#439bff")
                           : value == 4 ? QStringLiteral("cyan")
                                        : QStringLiteral("black");
    QPushButton *mark = fingers[index].followUpFlag;
    // Without a state selector this colour holds for checked and unchecked alike, unlike the sheet
    // set at construction.
    mark->setStyleSheet(QStringLiteral("background-color:") + colour);
    // Values 1 and 4 check the mark and the rest uncheck it; eventFilter needs both this state and
    // the stored value.
    mark->setChecked(colour != QLatin1String("black"));
    mark->setProperty(flagProperty, value);
    qDebug() << "DEZFingerWidgets::changeFingerFollowFlags" << finger;
}

bool DEZFingerWidgets::eventFilter(QObject *watched, QEvent *event)
{
    // Everything but the mouse entering is left to the base class, which may filter events of its
    // own.
    if (event->type() != QEvent::Enter)
        return CameraCaptureBox::eventFilter(watched, event);
    for (const Finger &finger : fingers) {
        if (watched != finger.followUpFlag)
            continue;
        // Only a flag carried in from the previous examination reports the hover.
        if (finger.followUpFlag->isChecked() && finger.followUpFlag->property(flagProperty).toInt() == 4) {
            // Returning true stops the event here, so the mark itself does not receive this Enter.
            // A mark with value 1 is checked too but fails the test for 4 and takes the normal
            // path.
            emit flagHovered(4, finger.name);
            return true;
        }
        // The watched mark has been found, so no later finger can match.
        break;
    }
    return CameraCaptureBox::eventFilter(watched, event);
}
