#pragma once

#include "Platform/Mail/MailLauncher.h"

#include <QString>

// The desktop's mail hand-off: xdg-email with one "--attach <path>" pair per file,
// started directly (no shell sees the paths) and awaited for at most 30 seconds.
class XdgEmailLauncher : public MailLauncher
{
public:
    static constexpr int timeoutMs = 30000;

    bool compose(const QStringList &attachments) override;

    QString errorString() const override { return error; }

private:
    QString error;
};
