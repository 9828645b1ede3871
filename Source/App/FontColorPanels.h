#pragma once

class QBoxLayout;
class QDialog;
class QFont;
class QPushButton;
class QWidget;
class VeridanColorDialog;
class VeridanFontDialog;

// The parts the two font and colour dialogs share.
namespace FontColorPanels {

// A font and a colour panel made to live inside dialog's layout.
VeridanFontDialog *createFontPanel();
VeridanColorDialog *createColorPanel();

// Shows font in the panel under the family and style it is drawn with: a substituted
// family ("Verdana") is not in the panel's list and would select another one.
void showFont(VeridanFontDialog *panel, const QFont &font);

// A plain widget that takes the free width of a row.
QWidget *expandingSpacer();

// The row of the two panels, aligned to the top, without margins.
QBoxLayout *panelRow(VeridanFontDialog *font, VeridanColorDialog *colour);
// The row of a spacer, OK and Cancel, aligned to the top, without margins.
QBoxLayout *buttonRow(QWidget *spacer, QPushButton *ok, QPushButton *cancel);

} // namespace FontColorPanels
