/*
 * Builds one style sheet for the normal, hovered and pressed states of push buttons, with the size
 * repeated in each.
 */
#include "App/DialogStyle.h"

namespace DialogStyle {

QString pushButtons(int width)
{
    const QString size = width > 0 ? QStringLiteral("width:%1px;height:25px;").arg(width)
                                   : QStringLiteral("height:25px;");
    // The single arg() call fills all three %1 places, so the button keeps its size between
    // states.
    return QStringLiteral("QPushButton:!hover{%1background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}\n"
                          " QPushButton:hover{%1 background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}\n"
                          "  QPushButton:pressed{%1 background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}\n")
        .arg(size);
}

} // namespace DialogStyle
