#pragma once

#include "App/HelpLauncher.h"

#include <QStringList>

namespace TestSupport {

// Keeps each help request as "set|topic" instead of opening a browser.
class RecordingHelp : public HelpLauncher
{
public:
    bool openTopic(const QString &helpFile, const QString &topic) override
    {
        requests << helpFile + QLatin1Char('|') + topic;
        return true;
    }
    QStringList requests;
};

} // namespace TestSupport
