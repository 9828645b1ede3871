#pragma once

#include <QString>

// Style sheets shared by the program's dialogs.
namespace DialogStyle {

// The common push-button sheet of plain message boxes and prompts: blue buttons of
// width × 25 pixels; width 0 sets the height only.
QString pushButtons(int width = 70);

} // namespace DialogStyle
