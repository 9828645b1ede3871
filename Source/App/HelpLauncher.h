#pragma once

#include <QString>

class QUrl;

// Opens a topic page of one of the program's help sets in the desktop's browser. A help set
// is a folder of HTML pages named like the set ("VeridanHelp"); it is looked for beside the
// program ("help/<set>/") and otherwise taken from the resource collection
// (":/Tessal/help/<set>/"), copied to the user's cache so that a local file URL can open it.
// Tests install a launcher of their own that records the requests instead.
class HelpLauncher
{
public:
    virtual ~HelpLauncher() = default;

    // Opens the page, or tells the user that it is missing; false when nothing was opened.
    virtual bool openTopic(const QString &helpFile, const QString &topic);

    // Through the installed launcher (the desktop one unless a test installed its own).
    static bool showTopic(const QString &helpFile, const QString &topic);
    // Not owned; null restores the desktop launcher.
    static void install(HelpLauncher *launcher);

    // The help set of the inspection program.
    static QString generalHelpFile();

    // The local file of the page, or an empty text when the set has no such page or a name
    // is not a plain file name.
    static QString topicFile(const QString &helpFile, const QString &topic);

protected:
    virtual bool openUrl(const QUrl &url);
    virtual void reportMissingPage(const QString &helpFile, const QString &topic);
};
