/*
 * Shows a font panel, a colour panel and a background check box in one dialog. The accepted
 * members hold the last confirmed choice, while the widgets hold what the user is trying out:
 * okReleased copies from the widgets to the members, cancelReleased copies back. build creates the
 * widgets and must run before setBackground or anything else that uses them. Callers read the
 * result through getFont.
 */
#include "App/CustomizeFont.h"

#include "App/FontColorPanels.h"
#include "App/VeridanColorDialog.h"
#include "App/VeridanCustom.h"
#include "App/VeridanFontDialog.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString backgroundKey = QStringLiteral("Font&Color/Background Visibility");

} // namespace

CustomizeFont::CustomizeFont(const QFont &font, const QColor &colour)
    : QDialog(nullptr)
    , acceptedFont(font)
    , acceptedColor(colour)
{
    qDebug() << "CustomizeFont::CustomizeFont";
    build();
    setBackground(storedBackgroundVisibility());
}

bool CustomizeFont::storedBackgroundVisibility()
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    // The first use writes the default, so the key exists in the store from then on and reads as
    // true until something changes it.
    if (!store->contains(backgroundKey))
        store->setValue(backgroundKey, true);
    return store->value(backgroundKey).toBool();
}

CustomizeFont::CustomizeFont(const QFont &font, const QColor &colour, bool background)
    : QDialog(nullptr)
    , acceptedFont(font)
    , acceptedColor(colour)
{
    qDebug() << "CustomizeFont::CustomizeFont";
    build();
    // The caller's value is used as it is; this constructor neither reads nor writes the stored
    // visibility.
    setBackground(background);
}

CustomizeFont::~CustomizeFont()
{
    qDebug() << "CustomizeFont::~CustomizeFont";
}

void CustomizeFont::build()
{
    setWindowFlags(Qt::WindowCloseButtonHint);

    fontDialog = FontColorPanels::createFontPanel();
    colorDialog = FontColorPanels::createColorPanel();
    // The panels appear with the dialog (showEvent), not before. Closed before they are
    // connected, so their ending does not reach this dialog's OK.
    for (QDialog *panel : {static_cast<QDialog *>(fontDialog), static_cast<QDialog *>(colorDialog)}) {
        panel->close();
        panel->reject();
    }
    connect(fontDialog, &QFontDialog::fontSelected, this, &CustomizeFont::fontSelected);
    // The font panel's own signals run the same slots as the OK and Cancel buttons below, so
    // either way ends the whole dialog with the same copying.
    connect(fontDialog, &VeridanFontDialog::okParent, this, &CustomizeFont::okReleased);
    connect(fontDialog, &VeridanFontDialog::closeParent, this, &CustomizeFont::cancelReleased);
    FontColorPanels::showFont(fontDialog, acceptedFont);
    colorDialog->setCurrentColor(acceptedColor);

    backgroundBox = new QCheckBox;
    backgroundLabel = new QLabel(tr("Show Background"));
    okButton = new QPushButton(tr("OK"));
    cancelButton = new QPushButton(tr("Cancel"));
    connect(okButton, &QPushButton::released, this, &CustomizeFont::okReleased);
    connect(cancelButton, &QPushButton::released, this, &CustomizeFont::cancelReleased);
    buttonSpacer = FontColorPanels::expandingSpacer();
    backgroundSpacer = FontColorPanels::expandingSpacer();

    auto *background = new QHBoxLayout;
    background->setContentsMargins(0, 0, 0, 0);
    background->setSpacing(6);
    background->addWidget(backgroundBox);
    background->addWidget(backgroundLabel);
    background->addWidget(backgroundSpacer);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(FontColorPanels::panelRow(fontDialog, colorDialog));
    // Joining the dialog's layout makes the dialog the parent of the check box and label, which
    // were created without one.
    layout->addLayout(background);
    layout->addLayout(FontColorPanels::buttonRow(buttonSpacer, okButton, cancelButton));
    // 50 by 50 is less than the contents need, so the layout's minimum decides the real size.
    setGeometry(200, 200, 50, 50);
}

void CustomizeFont::setBackground(bool background)
{
    // Sets the member along with the box, so a later Cancel returns to this value.
    acceptedBackground = background;
    backgroundBox->setChecked(background);
}

bool CustomizeFont::getBackgroundVisibility() const
{
    // Reads the box as it stands, so a tick not yet confirmed with OK already counts.
    return backgroundBox->isChecked();
}

void CustomizeFont::okReleased()
{
    qDebug() << "CustomizeFont::okReleased" << fontDialog->currentFont().family();
    // Takes the font from the panel itself, so the choice counts even if fontSelected was never
    // emitted. The members are set before accept, so they are up to date when code waiting for the
    // dialog goes on.
    acceptedFont = fontDialog->currentFont();
    acceptedColor = colorDialog->currentColor();
    acceptedBackground = backgroundBox->isChecked();
    accept();
}

void CustomizeFont::cancelReleased()
{
    qDebug() << "CustomizeFont::cancelReleased";
    // Puts the confirmed values back into the widgets, so the same dialog opened again does not
    // start with the discarded choice.
    FontColorPanels::showFont(fontDialog, acceptedFont);
    colorDialog->setCurrentColor(acceptedColor);
    backgroundBox->setChecked(acceptedBackground);
    reject();
}

void CustomizeFont::initFont(const QFont &font, const QColor &colour)
{
    qDebug() << "CustomizeFont::initFont";
    // Sets members and panels together, so Cancel returns to these values. The background choice
    // is left alone.
    acceptedFont = font;
    acceptedColor = colour;
    FontColorPanels::showFont(fontDialog, font);
    colorDialog->setCurrentColor(colour);
}

bool CustomizeFont::getFont(QFont &font, QColor &colour, bool &background)
{
    qDebug() << "CustomizeFont::getFont";
    font = acceptedFont;
    colour = acceptedColor;
    // Font and colour are the confirmed ones, but the background is the box's present state. It is
    // handed out twice, by reference and as the return value, so a false return means a hidden
    // background and not a failure.
    background = backgroundBox->isChecked();
    return background;
}

void CustomizeFont::fontSelected(const QFont &font)
{
    qDebug() << "CustomizeFont::fontSelected";
    acceptedFont = font;
}

void CustomizeFont::colorSelected(const QColor &)
{
    qDebug() << "CustomizeFont::colorSelected";
}

void CustomizeFont::keyPressEvent(QKeyEvent *event)
{
    qDebug() << "CustomizeFont::keyPressEvent";
    // Ends the key here without calling QDialog, whose handler would close the dialog on Escape
    // and press the default button on Enter.
    event->accept();
}

void CustomizeFont::showEvent(QShowEvent *event)
{
    qDebug() << "CustomizeFont::showEvent";
    QDialog::showEvent(event);
    // build closed the panels explicitly, and Qt does not show such children along with their
    // parent, so each showing of the dialog must show them itself.
    fontDialog->show();
    colorDialog->show();
}
