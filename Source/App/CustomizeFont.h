#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;

// Font, colour and label background of new measurement items. A stand-in of the full
// dialog: it keeps the values it was given and offers the "Show Background" choice.
class CustomizeFont : public QDialog
{
    Q_OBJECT

public:
    CustomizeFont(const QFont &font, const QColor &colour, QWidget *parent = nullptr);

    bool getBackgroundVisibility() const;
    QFont itemFont() const { return font; }
    QColor itemColour() const { return colour; }

private:
    QFont font;
    QColor colour;
    QCheckBox *backgroundBox = nullptr;
};
