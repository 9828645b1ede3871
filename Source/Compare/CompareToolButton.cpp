/*
 * Gives a tool button its fixed square size, its style sheet and an icon scaled to leave a margin.
 */
#include "Compare/CompareToolButton.h"

#include <QIcon>

namespace {

// Edge length in pixels of both the button and the box from which the icon insets are subtracted.
constexpr int side = 35;

const char *const buttonStyle =
    "QToolButton::enabled{background:#5097b5; color:white; border-radius:5px;border:1px solid #5097b5;} "
    "QToolButton:pressed{ background:#b3b3b3;color:black; border-radius:5px; border:1px solid #b3b3b3; }"
    "QToolButton:checked{ background:#b3b3b3; border-radius:5px; border:1px solid #b3b3b3;}"
    "QToolButton::!enabled{background:lightGray; color:white; border-radius:5px;border:1px solid lightGray;}"
    "QToolButton:hover{background:#c0c0c0;color:black; border-radius:5px; border:1px solid #c0c0c0; }";

} // namespace

// The insets are totals for both sides: 10 and 10 give a 25 × 25 icon with 5 pixels free all
// round. A caller that wants another button size must set it after construction, as
// ComparePanels::resetButton does.
CompareToolButton::CompareToolButton(QWidget *parent, const QString &iconPath, const QString &text,
                                     bool checkable, const QString &toolTip, int insetWidth,
                                     int insetHeight)
    : QToolButton(parent)
{
    setStyleSheet(styleSheetText());
    setIcon(QIcon(iconPath));
    setFixedSize(side, side);
    setCheckable(checkable);
    setToolTip(toolTip);
    setText(text);
    setIconSize(QSize(side - insetWidth, side - insetHeight));
}

QString CompareToolButton::styleSheetText()
{
    return QString::fromLatin1(buttonStyle);
}
