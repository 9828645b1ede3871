#pragma once

#include <QIcon>

class QMessageBox;
class QWidget;

// The look of every message box of the capillaroscopy module: the module's window icon
// (the logo unless the calling window gives its own) and the common blue push buttons,
// 70 x 25 pixels, or 90 x 25 where a box asks for wider ones.
namespace CapillaroscopyBox {

QIcon logo();
void style(QMessageBox &box, const QIcon &windowIcon = QIcon(), int buttonWidth = 70);
// The push-button sheet alone, for the module's own dialogs.
QString buttonStyle(int buttonWidth = 70);

} // namespace CapillaroscopyBox
