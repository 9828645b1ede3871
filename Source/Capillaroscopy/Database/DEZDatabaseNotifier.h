#pragma once

#include <functional>

class QString;

// What the user does about a database folder that cannot be written.
enum class UnwritableFolderChoice { ReadOnly, OtherFolder, Cancel };

// How the database layer tells the user about its files. The program shows message boxes;
// tests put a recording notifier in its place.
class DEZDatabaseNotifier
{
public:
    virtual ~DEZDatabaseNotifier() = default;

    // GUI thread: opening or converting a database failed. Returns once the user has seen it.
    virtual void critical(const QString &title, const QString &text) = 0;
    // GUI thread: something the user should know while the database opens all the same.
    virtual void warning(const QString &title, const QString &text) = 0;
    // GUI thread: the database folder cannot be written. The user opens the database
    // read-only (offered only when readOnlyPossible), chooses another folder (then in
    // *folder) or cancels.
    virtual UnwritableFolderChoice unwritableFolder(const QString &title, const QString &text,
                                                    bool readOnlyPossible, QString *folder) = 0;

    // Watchdog thread: the database file cannot be reached. Returns at once; closed runs,
    // on any thread, once the user has closed the warning.
    virtual void showConnectionLost(const QString &title, const QString &text,
                                    std::function<void()> closed) = 0;
    // GUI thread: takes down a lost-connection warning that is still showing or on its way;
    // its closed callback never runs afterwards.
    virtual void dismissConnectionLost() = 0;
};
