#pragma once

#include <QStringList>

// The program's shared modal dialogs.
class CustomDialog
{
public:
    // The first-run language dialog: the position of the chosen entry, or -1 when
    // the dialog was cancelled or closed.
    static int getLanguage(const QStringList &languages);
};
