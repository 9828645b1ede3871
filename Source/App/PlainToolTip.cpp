/*
 * Escapes only the text Qt would take for markup.
 */
#include "App/PlainToolTip.h"

#include <QTextDocument>

namespace PlainToolTip {

QString of(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Without pre, line breaks and repeated spaces would collapse.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace PlainToolTip
