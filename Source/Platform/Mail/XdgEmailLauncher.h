#pragma once

#include "Platform/Mail/MailLauncher.h"

#include <QString>

// The desktop's mail hand-off: xdg-email with one "--attach <path>" pair per file,
// started directly (no shell sees the paths). xdg-email often returns only when the mail
// program is closed, so it is never waited for: its exit code arrives as a late failure.
class XdgEmailLauncher : public MailLauncher
{
public:
    static constexpr int startTimeoutMs = 5000;

    bool compose(const QStringList &attachments, const LateFailure &lateFailure = LateFailure()) override;

    QString errorString() const override { return error; }

private:
    QString error;
};
