/*
 * Gives message boxes a window icon and a push-button style sheet, which comes from
 * DialogStyle::pushButtons.
 */
#include "App/CapillaroscopyBox.h"

#include "App/DialogStyle.h"

#include <QMessageBox>

namespace CapillaroscopyBox {

QIcon logo()
{
    return QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png"));
}

QString buttonStyle(int buttonWidth)
{
    return DialogStyle::pushButtons(buttonWidth);
}

void style(QMessageBox &box, const QIcon &windowIcon, int buttonWidth)
{
    // The default argument is a null icon, which selects the logo.
    box.setWindowIcon(windowIcon.isNull() ? logo() : windowIcon);
    box.setStyleSheet(buttonStyle(buttonWidth));
}

} // namespace CapillaroscopyBox
