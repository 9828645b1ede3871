/*
 * Creates the three buttons of one finger and turns a click on the fingertip into fingerClicked
 * with the finger's name. The marks have no click connection here; they are only created, and the
 * selector recolours them later through the public pointers. The destructor deletes no button,
 * because ownership passes to the panel that adopts them.
 */
#include "App/DEZFingerButtons.h"

#include <QDebug>
#include <QPushButton>

namespace {

const QString fingerStyle = QStringLiteral(
    "QPushButton:!checked{ image: url(:/Tessal/images/capillaroscopy/finger_unselected.png);background:#e7e7e7;"
    "border:0px solid #b3b3b3;color:black;} QPushButton:hover{ image: "
    "url(:/Tessal/images/capillaroscopy/finger_hovered.png);background:#e7e7e7;} QPushButton:checked{ image: "
    "url(:/Tessal/images/capillaroscopy/finger_selected.png);background:#e7e7e7;border:0px solid "
    "#aa0000;color:black;}");

} // namespace

DEZFingerButtons::DEZFingerButtons(QWidget *parent, const QString &fingerName, const QString &contentColour)
    : QWidget(parent), name(fingerName)
{
    // Without parent: the selector's layouts adopt them into its panel.
    fingerButton = new QPushButton(name);
    // Checkable, so the selector's exclusive group can keep one fingertip checked and the :checked
    // picture shows which.
    fingerButton->setCheckable(true);
    fingerButton->setFixedSize(57, 60);
    fingerButton->setIconSize(QSize(57, 60));
    fingerButton->setMouseTracking(true);
    fingerButton->setStyleSheet(fingerStyle);

    contentMark = new QPushButton;
    contentMark->setFixedSize(12, 12);
    contentMark->setStyleSheet(QStringLiteral("background-color:") + contentColour);

    followUpMark = new QPushButton;
    followUpMark->setCheckable(true);
    followUpMark->setFixedSize(12, 12);
    followUpMark->setMouseTracking(true);
    // Covers the unchecked state only; the selector replaces the whole sheet when a flag value
    // arrives.
    followUpMark->setStyleSheet(QStringLiteral("QPushButton:!checked{background-color:black;}"));

    connect(fingerButton, &QPushButton::clicked, this, &DEZFingerButtons::fingerPressed);
}

DEZFingerButtons::~DEZFingerButtons() = default;

void DEZFingerButtons::fingerPressed()
{
    qDebug() << "DEZFingerButtons::fingerPressed" << name;
    emit fingerClicked(name);
}
