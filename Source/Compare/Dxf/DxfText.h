#pragma once

#include <QString>

#include <string>

// The texts of a DXF file as plain text: the bytes decoded as the file's version says,
// the escapes of DXF strings resolved and MTEXT's formatting codes taken out.
class DxfText
{
public:
    // R2007 (AC1021) and later write UTF-8; older versions write the code page named by
    // $DWGCODEPAGE (ANSI_1252 when none is named).
    static QString decode(const std::string &bytes, const QString &version,
                          const QString &codePage);
    // \U+XXXX, %%c (Ø), %%d (°), %%p (±), %%% and the caret escapes (^J, ^I, "^ ").
    static QString resolveEscapes(const QString &text);
    // An MTEXT's text with its formatting codes taken out, \P as a line break.
    static QString plainMText(const QString &text);
};
