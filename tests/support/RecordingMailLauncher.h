#pragma once

#include "Platform/Mail/MailLauncher.h"

#include <QStringList>

namespace TestSupport {

// A mail program that keeps what it was handed and answers as told.
class RecordingMailLauncher : public MailLauncher
{
public:
    bool compose(const QStringList &files) override
    {
        ++calls;
        attachments = files;
        return answer;
    }
    bool answer = true;
    int calls = 0;
    QStringList attachments;
};

} // namespace TestSupport
