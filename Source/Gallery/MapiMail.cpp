/*
 * Collects files for one mail message, checks their total size and hands them to a mail launcher.
 * addAttachment gathers the list and the total, send checks the total and starts the launcher, and
 * sendWithMessages runs both and turns a failure into a box. A failure can come at once, as an
 * exception or false from send, or later through the callback.
 */
#include "Gallery/MapiMail.h"

#include "App/DialogStyle.h"
#include "App/Logger.h"
#include "Platform/Mail/XdgEmailLauncher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <stdexcept>

namespace {

MailLauncher *installedLauncher = nullptr;

// MapiMail asks for this once, in its constructor, so a launcher installed later does not reach
// objects that already exist.
MailLauncher &currentLauncher()
{
    static XdgEmailLauncher desktop;
    return installedLauncher ? *installedLauncher : desktop;
}

} // namespace

MapiMail::MapiMail() : launcher(&currentLauncher()) {}

MapiMail::~MapiMail() = default;

void MapiMail::install(MailLauncher *replacement)
{
    installedLauncher = replacement;
}

void MapiMail::addAttachment(const QByteArray &path)
{
    if (path.isEmpty())
        return;
    const QString file = QString::fromUtf8(path);
    paths += path + ';';
    names += QFileInfo(file).fileName().toUtf8() + ';';
    // The launcher receives this list, not the joined strings, so a ";" inside a file name splits
    // nothing.
    attachments.append(file);
    const QFileInfo info(file);
    // The file is already in the list here: an unreadable size leaves the total as it was but does
    // not drop the attachment.
    if (!info.isFile()) {
        Logger::getInstance().Log(QStringLiteral("The size of \"%1\" cannot be read; it counts 0 bytes").arg(file),
                                  "MapiMail::addAttachment", __LINE__);
        return;
    }
    total += info.size();
}

bool MapiMail::send(const MailLauncher::LateFailure &lateFailure)
{
    // The limit itself is refused: 23999999 bytes pass, two files of 12000000 bytes each do not.
    if (total >= maxTotalSize)
        throw std::runtime_error("Size greater than 25MB");
    Logger::getInstance().Log(QStringLiteral("Handing to the mail program: ") + QString::fromUtf8(names),
                              "MapiMail::send", __LINE__);
    const bool handedOver = launcher->compose(attachments, lateFailure);
    if (!handedOver)
        Logger::getInstance().Log(QStringLiteral("No mail program took the files: ") + launcher->errorString(),
                                  "MapiMail::send", __LINE__);
    return handedOver;
}

namespace {

// The box has no parent, so the caller must see to its deletion.
QMessageBox *errorBox(QWidget *icon)
{
    auto *box = new QMessageBox;
    if (icon)
        box->setWindowIcon(icon->windowIcon());
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
    box->setWindowTitle(QStringLiteral("Error!"));
    box->setStyleSheet(DialogStyle::pushButtons(70));
    return box;
}

QString noMailProgramText()
{
    return QCoreApplication::translate("MapiMail", "Something has prevented Email to open. Check your default mail settings!");
}

} // namespace

bool MapiMail::sendWithMessages(QWidget *icon, const QStringList &files)
{
    MapiMail mail;
    for (const QString &file : files)
        mail.addAttachment(file.toUtf8());

    // The late callback may run after this function has returned and the widget is gone; the
    // QPointer is then null and the box simply gets no icon. The callback must not capture mail,
    // which dies on return.
    QPointer<QWidget> caller(icon);
    const auto failedLater = [caller](const QString &why) {
        Logger::getInstance().Log(QStringLiteral("The mail program did not take the files: ") + why,
                                  "MapiMail::sendWithMessages", __LINE__);
        QMessageBox *box = errorBox(caller);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setText(noMailProgramText());
        box->open();
    };
    std::unique_ptr<QMessageBox> box(errorBox(icon));
    try {
        if (mail.send(failedLater))
            return true;
        box->setText(noMailProgramText());
    } catch (const std::runtime_error &) {
        box->setText(QCoreApplication::translate("MapiMail", "Attachments cannot be added! Files are larger than 25MB."));
    }
    box->exec();
    return false;
}
