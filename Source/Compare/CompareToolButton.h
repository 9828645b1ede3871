#pragma once

#include <QToolButton>

// The square blue tool button of the comparison and DXF windows: 35 × 35, its icon
// inset by the given width and height.
class CompareToolButton : public QToolButton
{
    Q_OBJECT

public:
    CompareToolButton(QWidget *parent, const QString &iconPath, const QString &text,
                      bool checkable, const QString &toolTip, int insetWidth, int insetHeight);

    // The button's style sheet, for buttons that must have it set again.
    static QString styleSheetText();
};
