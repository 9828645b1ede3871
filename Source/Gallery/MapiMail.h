#pragma once

#include "Platform/Mail/MailLauncher.h"

#include <QByteArray>
#include <QStringList>

class QWidget;

// Files handed to the user's mail program as the attachments of one new message,
// through the desktop's mail launcher. Attachments of 24,000,000 bytes or more in all
// are refused.
class MapiMail
{
public:
    static constexpr qint64 maxTotalSize = 24000000;

    MapiMail();
    ~MapiMail();

    // path: the file's path as UTF-8 text; an empty path adds nothing.
    void addAttachment(const QByteArray &path);
    // True once the hand-over to the mail program started; lateFailure is called when it
    // fails after that. Throws std::runtime_error("Size greater than 25MB") for
    // attachments of maxTotalSize or more; nothing is handed over then.
    bool send(const MailLauncher::LateFailure &lateFailure = MailLauncher::LateFailure());

    QByteArray filePaths() const { return paths; }
    QByteArray fileNames() const { return names; }
    qint64 totalSize() const { return total; }

    // What every caller does: sends the files and tells the user, in a box titled
    // "Error!" with icon's window icon, when they were too large or no mail program
    // took them; a failure that comes after the hand-over started shows the same box
    // then, without blocking. True when the hand-over started.
    static bool sendWithMessages(QWidget *icon, const QStringList &files);

    // Not owned; null restores the desktop launcher.
    static void install(MailLauncher *launcher);

    MapiMail(const MapiMail &) = delete;
    MapiMail &operator=(const MapiMail &) = delete;

private:
    QByteArray paths; // each followed by ";"
    QByteArray names; // each followed by ";"
    QStringList attachments;
    qint64 total = 0;
    MailLauncher *launcher;
};
