#pragma once

#include "Platform/Mail/MailLauncher.h"

#include <QStringList>

namespace TestSupport {

// A mail program that keeps what it was handed and answers as told.
class RecordingMailLauncher : public MailLauncher
{
public:
    bool compose(const QStringList &files, const LateFailure &lateFailure) override
    {
        ++calls;
        attachments = files;
        pendingFailure = lateFailure;
        return answer;
    }
    bool answer = true;
    int calls = 0;
    QStringList attachments;
    LateFailure pendingFailure; // what the mail program would call on failing after the start
};

} // namespace TestSupport
