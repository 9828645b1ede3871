#pragma once

#include <QString>

// Asks for an annotation's text in a small frameless dialog that stays on top. Returns
// the edited text when the user confirms, else text itself; accepted tells which.
QString askAnnotationText(const QString &text, bool *accepted = nullptr);
