#pragma once

#include <QString>
#include <QToolButton>

// The program's tool button: a fixed-size, blue, rounded button with an icon inset from
// its edges. Every tool panel is built from it; users that need a checked look of their
// own replace the style sheet afterwards.
class ZaruzaveButtons : public QToolButton
{
public:
    ZaruzaveButtons(QWidget *parent, const QString &iconPath, const QString &text, int width,
                    int height, int iconInsetX, int iconInsetY);
};
