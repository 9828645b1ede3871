#pragma once

#include <QString>

class CompareToolButton;
class QDragEnterEvent;
class QGroupBox;
class QLabel;
class QSlider;
class QToolButton;
class QWidget;

// Parts the comparison windows share: their icons, the slider groups of the overlay
// panel, the "Reset view" button, the drag entry and the window placement.
namespace ComparePanels {

// An icon of the side windows' tool bars, by file name.
QString icon(const char *file);
// The group around one overlay slider: caption at the left, value centred and reset
// button at the right, the slider below.
QGroupBox *sliderBox(const QString &caption, QSlider *slider, QLabel *value, CompareToolButton *reset);
// A 25 × 25 reset button of a slider group.
CompareToolButton *resetButton(const QString &toolTip);
// The blue text button that puts the overlay back.
QToolButton *resetViewButton(const QString &text, int width);
// Takes a drag into a comparison window. A drag that came from the window itself is
// refused, and the wrong-source box follows once the drag has ended.
void enterDrag(QWidget *window, QDragEnterEvent *event, const QString &wrongSourceText);
// The screen's available area less the strip on the left where the main window's side
// column stays in reach, less bottomMargin at the bottom and topMargin at the top.
void placeBesideSideColumn(QWidget *window, int topMargin = 0, int bottomMargin = 0);

} // namespace ComparePanels
