#pragma once

#include <QString>
#include <Qt>

// The program's plain information message: the toolkit's message box without a parent,
// the program icon and the common push-button look, run modally until the user closes it.
namespace PlainMessage {

// flags, when given, replace the box's window flags (the copy panel keeps its messages
// above everything with Qt::WindowStaysOnTopHint).
void show(const QString &text, Qt::WindowFlags flags = {});

} // namespace PlainMessage
