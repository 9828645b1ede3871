/*
 * Builds a fixed-size tool button whose look in the normal, hover, pressed and checked states
 * comes from one style sheet.
 */
#include "App/ZaruzaveButtons.h"

ZaruzaveButtons::ZaruzaveButtons(QWidget *parent, const QString &iconPath, const QString &text,
                                 int width, int height, int iconInsetX, int iconInsetY)
    : QToolButton(parent)
{
    setStyleSheet(QStringLiteral(
        "QToolButton:hover{background:#c0c0c0;color:black; border-radius:7px; border:1px solid #c0c0c0; }"
        "QToolButton{background:#5097b5; color:white; border-radius:7px;border:1px solid #5097b5;} "
        "QToolButton:pressed{ background:#b3b3b3;color:black; border-radius:7px; border:1px solid #b3b3b3; }"
        "QToolButton:checked{ background:#b3b3b3; border-radius:7px; border:1px solid #b3b3b3;}"));
    setIcon(QIcon(iconPath));
    setFixedSize(width, height);
    setAttribute(Qt::WA_MouseTracking);
    setAutoRaise(true);
    setText(text);
    // The insets are totals for both sides: a 40 wide button with iconInsetX 10 gets a 30 wide
    // icon.
    setIconSize(QSize(width - iconInsetX, height - iconInsetY));
}
