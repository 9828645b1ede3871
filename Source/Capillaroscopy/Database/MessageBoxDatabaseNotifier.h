#pragma once

#include "Capillaroscopy/Database/DEZDatabaseNotifier.h"

#include <QPointer>

#include <memory>

class QMessageBox;
class QObject;

// The program's notifier: modal boxes for a failed open, a non-modal box for a lost
// connection, posted to the GUI thread so that the watchdog never runs widget code.
// Built in the GUI thread.
class MessageBoxDatabaseNotifier : public DEZDatabaseNotifier
{
public:
    MessageBoxDatabaseNotifier();
    ~MessageBoxDatabaseNotifier() override;

    void critical(const QString &title, const QString &text) override;
    void warning(const QString &title, const QString &text) override;
    UnwritableFolderChoice unwritableFolder(const QString &title, const QString &text, bool readOnlyPossible,
                                            QString *folder) override;
    void showConnectionLost(const QString &title, const QString &text,
                            std::function<void()> closed) override;
    void dismissConnectionLost() override;

private:
    // Receiver of the posted boxes; replacing it drops the posts not yet delivered.
    std::unique_ptr<QObject> guiAnchor;
    QPointer<QMessageBox> lostBox;
};
