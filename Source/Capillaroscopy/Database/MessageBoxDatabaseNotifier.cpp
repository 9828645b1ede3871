/*
 * Shows database problems as message boxes with one common button style. The modal boxes return
 * only once answered, and the folder question turns the clicked button into a choice the caller
 * can act on. The lost-connection box is instead queued through guiAnchor and tracked in lostBox,
 * so dismissing it has to cover both a box on screen and one still waiting in the queue.
 */
#include "Capillaroscopy/Database/MessageBoxDatabaseNotifier.h"

#include "App/CustomDialog.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QPushButton>

namespace {

const char *const buttonStyle =
    "QPushButton:!hover{width:70px;height:25px;background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}"
    "QPushButton:hover{width:70px;height:25px; background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}"
    "QPushButton:pressed{width:70px;height:25px; background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}";

void styleButtons(QMessageBox &box)
{
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    for (QAbstractButton *button : box.buttons())
        button->setStyleSheet(QLatin1String(buttonStyle));
}

void runBox(QMessageBox::Icon icon, const QString &title, const QString &text,
            QMessageBox::StandardButton button)
{
    QMessageBox box(icon, title, text, button);
    styleButtons(box);
    box.exec();
}

} // namespace

MessageBoxDatabaseNotifier::MessageBoxDatabaseNotifier()
    : guiAnchor(std::make_unique<QObject>())
{
}

MessageBoxDatabaseNotifier::~MessageBoxDatabaseNotifier()
{
    // lostBox does not own its box, so without this call an open one would outlive the notifier.
    dismissConnectionLost();
}

void MessageBoxDatabaseNotifier::critical(const QString &title, const QString &text)
{
    runBox(QMessageBox::Critical, title, text, QMessageBox::Cancel);
}

void MessageBoxDatabaseNotifier::warning(const QString &title, const QString &text)
{
    runBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
}

UnwritableFolderChoice MessageBoxDatabaseNotifier::unwritableFolder(const QString &title, const QString &text,
                                                                   bool readOnlyPossible, QString *folder)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Cancel);
    // Stays null when read-only is not offered. The test after exec() checks for that first,
    // because clickedButton() can return null too and the two would then compare equal.
    QAbstractButton *readOnly =
        readOnlyPossible ? box.addButton(QObject::tr("Open Read-Only"), QMessageBox::AcceptRole) : nullptr;
    QAbstractButton *other = box.addButton(QObject::tr("Choose Another Folder"), QMessageBox::ActionRole);
    // Runs after the addButton() calls, since it styles only the buttons the box already has.
    styleButtons(box);
    box.exec();
    if (readOnly && box.clickedButton() == readOnly)
        return UnwritableFolderChoice::ReadOnly;
    if (box.clickedButton() != other)
        return UnwritableFolderChoice::Cancel;
    *folder = CustomDialog::getExistingDirectory(nullptr, QObject::tr("Choose a folder for the database"),
                                                QDir::homePath());
    return folder->isEmpty() ? UnwritableFolderChoice::Cancel : UnwritableFolderChoice::OtherFolder;
}

void MessageBoxDatabaseNotifier::showConnectionLost(const QString &title, const QString &text,
                                                    std::function<void()> closed)
{
    QObject *anchor = guiAnchor.get();
    QMetaObject::invokeMethod(anchor, [this, title, text, closed] {
        // A newer message replaces the older box. If the user has already closed that one,
        // WA_DeleteOnClose has cleared the QPointer and deleting null does nothing.
        delete lostBox;
        auto *box = new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        styleButtons(*box);
        QObject::connect(box, &QMessageBox::finished, box, [closed] { closed(); });
        lostBox = box;
        box->show();
    }, Qt::QueuedConnection);
}

void MessageBoxDatabaseNotifier::dismissConnectionLost()
{
    guiAnchor = std::make_unique<QObject>();
    if (lostBox) {
        // Cuts the link to the closed callback first, so that a dismissal by the program is not
        // reported as the user closing the box.
        QObject::disconnect(lostBox, &QMessageBox::finished, nullptr, nullptr);
        delete lostBox;
    }
}
