/*
 * Builds the font panel, the colour panel and the layout rows from which dialogs are put together.
 * Panels, spacer and rows are created without a parent, so the caller owns them until they are
 * placed in a dialog's layout.
 */
#include "App/FontColorPanels.h"

#include "App/VeridanColorDialog.h"
#include "App/VeridanFontDialog.h"

#include <QFontInfo>
#include <QHBoxLayout>
#include <QPushButton>

namespace FontColorPanels {

VeridanFontDialog *createFontPanel()
{
    auto *panel = new VeridanFontDialog;
    // Qt::Widget clears the dialog's window type, so the panel embeds in a layout instead of
    // opening as its own window.
    panel->setWindowFlags(Qt::Widget);
    return panel;
}

VeridanColorDialog *createColorPanel()
{
    auto *panel = new VeridanColorDialog;
    panel->setWindowFlags(Qt::Widget);
    return panel;
}

void showFont(VeridanFontDialog *panel, const QFont &font)
{
    // QFontInfo reports the font actually matched on this system, while QFont only repeats what
    // was requested.
    const QFontInfo face(font);
    QFont drawn = font;
    drawn.setFamily(face.family());
    drawn.setStyleName(face.styleName());
    panel->setCurrentFont(drawn);
}

QWidget *expandingSpacer()
{
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return spacer;
}

QBoxLayout *panelRow(VeridanFontDialog *font, VeridanColorDialog *colour)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignTop);
    row->addWidget(font);
    row->addWidget(colour);
    return row;
}

QBoxLayout *buttonRow(QWidget *spacer, QPushButton *ok, QPushButton *cancel)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignTop);
    row->addWidget(spacer);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace FontColorPanels
