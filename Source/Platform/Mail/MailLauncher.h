#pragma once

#include <QStringList>

// Hands files to the desktop's mail program as the attachments of a new message, which
// the user writes and sends there. Tests replace it.
class MailLauncher
{
public:
    virtual ~MailLauncher() = default;

    // True once the mail program took the files; false when none could be reached.
    virtual bool compose(const QStringList &attachments) = 0;
    // Why the last compose failed, for the log.
    virtual QString errorString() const { return QString(); }
};
