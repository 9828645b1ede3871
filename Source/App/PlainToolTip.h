#pragma once

#include <QString>

// Tool tips are shown as rich text whenever they look like it: a user's name with a "<"
// (a preset "<10x>", a magnification "a<b") would be taken for markup and shown broken or
// not at all. A tip built from user text goes through here.
namespace PlainToolTip {

// text itself when the toolkit shows it as plain text; else the same characters as rich
// text that shows them as typed.
QString of(const QString &text);

} // namespace PlainToolTip
