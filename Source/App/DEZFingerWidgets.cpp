#include "App/DEZFingerWidgets.h"

#include "App/ZaruzaveButtons.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

DEZFingerWidgets::DEZFingerWidgets(QWidget *parent)
    : CameraCaptureBox(parent),
      fingerGroup(new QButtonGroup(this)),
      positionGroup(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("DEZFingerWidgets"));
    recordAudioButton->hide(); // sound is recorded from the examination's side panel here
    buildFingers();
    buildPositions();
    layOutPanel();
}

DEZFingerWidgets::~DEZFingerWidgets()
{
    // The buttons live in the panel, wherever the main window has put it.
    delete ownedPanel.data();
}

const QStringList &DEZFingerWidgets::fingerNames()
{
    static const QStringList names{QStringLiteral("R5"), QStringLiteral("R4"), QStringLiteral("R3"),
                                   QStringLiteral("R2"), QStringLiteral("L2"), QStringLiteral("L3"),
                                   QStringLiteral("L4"), QStringLiteral("L5")};
    return names;
}

int DEZFingerWidgets::fingerIndex(const QString &name)
{
    return fingerNames().indexOf(name);
}

void DEZFingerWidgets::buildFingers()
{
    fingerGroup->setExclusive(true);
    for (int i = 0; i < fingerCount; ++i) {
        Finger &finger = fingers[i];
        finger.name = fingerNames().at(i);
        finger.fingerButton = new QPushButton(finger.name);
        finger.fingerButton->setCheckable(true);
        finger.fingerButton->setFixedSize(57, 60);
        finger.fingerButton->setToolTip(tr("Finger %1").arg(finger.name));
        finger.contentMark = new QPushButton;
        finger.contentMark->setFixedSize(12, 12);
        finger.contentMark->setObjectName(QStringLiteral("label%1").arg(2 * i + 1));
        finger.followUpFlag = new QPushButton;
        finger.followUpFlag->setCheckable(true);
        finger.followUpFlag->setFixedSize(12, 12);
        finger.followUpFlag->setObjectName(QStringLiteral("label%1").arg(2 * i + 2));
        fingerGroup->addButton(finger.fingerButton);
        const QString name = finger.name;
        connect(finger.fingerButton, &QPushButton::clicked, this, [this, name] { emit signalFingerClicked(name); });
    }
    fingers[0].fingerButton->setChecked(true);
}

void DEZFingerWidgets::buildPositions()
{
    positionGroup->setExclusive(true);
    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i) {
        const QString letter = letters.at(i);
        auto *button = new ZaruzaveButtons(nullptr, QString(), letter, 24, 18, 0, 0);
        button->setCheckable(true);
        button->setObjectName(letter);
        button->setToolTip(tr("Zaruzave Position %1").arg(letter));
        positionButtons[i] = button;
        positionGroup->addButton(button);
        connect(button, &QToolButton::toggled, this, [this, letter](bool checked) {
            if (checked)
                emit signalNailbuttonClicked(letter);
        });
    }
}

void DEZFingerWidgets::layOutPanel()
{
    auto *fingerRow = new QHBoxLayout;
    fingerRow->setSpacing(15);
    for (const Finger &finger : fingers) {
        auto *column = new QVBoxLayout;
        column->setSpacing(0);
        column->addWidget(finger.fingerButton);
        auto *marks = new QHBoxLayout;
        marks->setSpacing(0);
        marks->addSpacing(12);
        marks->addWidget(finger.contentMark);
        marks->addWidget(finger.followUpFlag);
        marks->addSpacing(12);
        column->addLayout(marks);
        fingerRow->addLayout(column);
    }
    auto *positionRow = new QHBoxLayout;
    for (QToolButton *button : positionButtons)
        positionRow->addWidget(button);

    auto *layout = new QVBoxLayout;
    layout->addLayout(fingerRow);
    layout->addLayout(positionRow);
    layout->addWidget(boxWidget);

    panelWidget = new QWidget;
    ownedPanel = panelWidget;
    panelWidget->setLayout(layout);
    panelWidget->setStyleSheet(QStringLiteral("background-color: #e7e7e7;"));
}
