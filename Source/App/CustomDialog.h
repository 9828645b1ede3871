#pragma once

#include <QStringList>

class QWidget;

// The program's shared modal dialogs.
class CustomDialog
{
public:
    // The first-run language dialog: the position of the chosen entry, or -1 when
    // the dialog was cancelled or closed.
    static int getLanguage(const QStringList &languages);

    // One file to open (open true: existing files only) or to save (open false: asks
    // before an existing file is replaced); an empty text when cancelled. The dialog has
    // no parent; `parent` is not used.
    static QString getFileName(QWidget *parent, const QString &caption, const QString &folder,
                               const QString &filter, bool open);
};
