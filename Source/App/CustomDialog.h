#pragma once

#include <QStringList>

class QWidget;

class QFileDialog;

// The program's shared modal dialogs. The file choosers use the desktop's own dialog
// where Qt offers one, unless VERIDAN_NO_NATIVE_DIALOGS=1 asks for Qt's widget dialog.
class CustomDialog
{
public:
    // A folder; an empty text when cancelled.
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &folder);

    // The first-run language dialog: the position of the chosen entry, or -1 when
    // the dialog was cancelled or closed.
    static int getLanguage(const QStringList &languages);

    // One file to open (open true: existing files only) or to save (open false: asks
    // before an existing file is replaced); an empty text when cancelled. The dialog has
    // no Qt parent, so no style sheet reaches it; a given parent's window is its transient
    // parent, which keeps it above a stay-on-top caller.
    static QString getFileName(QWidget *parent, const QString &caption, const QString &folder,
                               const QString &filter, bool open);

    // A file to save under, for callers that ask about an existing file themselves; the
    // filter the user chose goes to selectedFilter. An empty text when cancelled.
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter, QString *selectedFilter);
    // Several existing files in the dialog's order; an empty list when cancelled.
    static QStringList getFileNames(QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter);

    // Whether the file and colour dialogs may be the desktop's own.
    static bool nativeDialogsAllowed();

private:
    static void setCommonOptions(QFileDialog &dialog, const char *acceptLabel);
};
