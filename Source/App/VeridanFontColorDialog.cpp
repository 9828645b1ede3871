/*
 * Joins a font panel and a colour panel in one dialog and keeps an accepted pair apart from what
 * the panels show. The pair starts with the caller's values, OK overwrites it from both panels,
 * and getFont hands it out. A caller sets the start values by the constructor or initFont, runs
 * the dialog and then reads the pair.
 */
#include "App/VeridanFontColorDialog.h"

#include "App/FontColorPanels.h"
#include "App/VeridanColorDialog.h"
#include "App/VeridanFontDialog.h"

#include <QBoxLayout>
#include <QDebug>
#include <QKeyEvent>
#include <QPushButton>

VeridanFontColorDialog::VeridanFontColorDialog(const QFont &font, const QColor &colour)
    : QDialog(nullptr)
    , acceptedFont(font)
    , acceptedColor(colour)
{
    qDebug() << "VeridanFontColorDialog::VeridanFontColorDialog";
    setWindowFlags(Qt::WindowCloseButtonHint);

    fontDialog = FontColorPanels::createFontPanel();
    connect(fontDialog, &QFontDialog::fontSelected, this, &VeridanFontColorDialog::fontSelected);
    // The font panel's done sends okParent for any result, so an ending of that panel counts as OK
    // here; Escape in it arrives as closeParent instead.
    connect(fontDialog, &VeridanFontDialog::okParent, this, &VeridanFontColorDialog::okReleased);
    connect(fontDialog, &VeridanFontDialog::closeParent, this, &VeridanFontColorDialog::cancelReleased);
    FontColorPanels::showFont(fontDialog, font);
    colorDialog = FontColorPanels::createColorPanel();
    colorDialog->setCurrentColor(colour);

    okButton = new QPushButton(tr("OK"));
    cancelButton = new QPushButton(tr("Cancel"));
    connect(okButton, &QPushButton::released, this, &VeridanFontColorDialog::okReleased);
    connect(cancelButton, &QPushButton::released, this, &VeridanFontColorDialog::cancelReleased);
    buttonSpacer = FontColorPanels::expandingSpacer();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(FontColorPanels::panelRow(fontDialog, colorDialog));
    layout->addLayout(FontColorPanels::buttonRow(buttonSpacer, okButton, cancelButton));
}

VeridanFontColorDialog::~VeridanFontColorDialog()
{
    qDebug() << "VeridanFontColorDialog::~VeridanFontColorDialog";
}

void VeridanFontColorDialog::okReleased()
{
    qDebug() << "VeridanFontColorDialog::okReleased" << fontDialog->currentFont().family();
    // Reads both panels at this moment, so changes made in them need no tracking before. The pair
    // has to be stored before accept, since slots connected to accepted may call getFont at once.
    acceptedFont = fontDialog->currentFont();
    acceptedColor = colorDialog->currentColor();
    accept();
}

void VeridanFontColorDialog::cancelReleased()
{
    qDebug() << "VeridanFontColorDialog::cancelReleased";
    // Leaves the panels unread: getFont still gives the accepted pair as it was before Cancel.
    reject();
}

void VeridanFontColorDialog::initFont(const QFont &font, const QColor &colour)
{
    qDebug() << "VeridanFontColorDialog::initFont";
    // Pair and panels change together, so the dialog can be used again and a Cancel right
    // afterwards still yields these values.
    acceptedFont = font;
    acceptedColor = colour;
    FontColorPanels::showFont(fontDialog, font);
    colorDialog->setCurrentColor(colour);
}

void VeridanFontColorDialog::getFont(QFont &font, QColor &colour)
{
    qDebug() << "VeridanFontColorDialog::getFont";
    // Hands out the accepted pair, not the panels' current selection; a choice not yet confirmed
    // by OK does not show here.
    font = acceptedFont;
    colour = acceptedColor;
}

void VeridanFontColorDialog::fontSelected(const QFont &font)
{
    qDebug() << "VeridanFontColorDialog::fontSelected";
    acceptedFont = font;
}

void VeridanFontColorDialog::colorSelected(const QColor &colour)
{
    qDebug() << "VeridanFontColorDialog::colorSelected";
    acceptedColor = colour;
}

void VeridanFontColorDialog::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "VeridanFontColorDialog::keyPressEvent";
    // QDialog's own handling is left out, so here Escape does not reject and Return presses no
    // default button.
    event->accept();
}

void VeridanFontColorDialog::showEvent(QShowEvent *event)
{
    qDebug() << "VeridanFontColorDialog::showEvent";
    QDialog::showEvent(event);
    // Qt shows child widgets along with their parent except those hidden explicitly; these calls
    // bring back a panel even then.
    fontDialog->show();
    colorDialog->show();
}
