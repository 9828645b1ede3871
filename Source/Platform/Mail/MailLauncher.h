#pragma once

#include <QStringList>

#include <functional>

// Hands files to the desktop's mail program as the attachments of a new message, which
// the user writes and sends there. Tests replace it.
class MailLauncher
{
public:
    // Called later, in the GUI thread, when a hand-over that had started failed after all.
    using LateFailure = std::function<void(const QString &why)>;

    virtual ~MailLauncher() = default;

    // True once the hand-over started; false when no mail program could be reached.
    // A hand-over may still fail after it returned: lateFailure then says why.
    virtual bool compose(const QStringList &attachments, const LateFailure &lateFailure = LateFailure()) = 0;
    // Why the last compose failed, for the log.
    virtual QString errorString() const { return QString(); }
};
