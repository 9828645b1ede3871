/*
 * Passes a local file to the desktop, but only after mayOpen has accepted it.
 */
#include "Gallery/DesktopFileOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopFileOpener::open(const QString &path)
{
    if (!mayOpen(path))
        return false;
    // fromLocalFile keeps characters such as # and % part of the path instead of reading them as
    // URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
