#include "Gallery/MapiMail.h"

#include "App/DialogStyle.h"
#include "App/Logger.h"
#include "Platform/Mail/XdgEmailLauncher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include <stdexcept>

namespace {

MailLauncher *installedLauncher = nullptr;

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
    attachments.append(file);
    const QFileInfo info(file);
    if (!info.isFile()) {
        Logger::getInstance().Log(QStringLiteral("The size of \"%1\" cannot be read; it counts 0 bytes").arg(file),
                                  "MapiMail::addAttachment", __LINE__);
        return;
    }
    total += info.size();
}

bool MapiMail::send()
{
    if (total >= maxTotalSize)
        throw std::runtime_error("Size greater than 25MB");
    Logger::getInstance().Log(QStringLiteral("Handing to the mail program: ") + QString::fromUtf8(names),
                              "MapiMail::send", __LINE__);
    const bool handedOver = launcher->compose(attachments);
    if (!handedOver)
        Logger::getInstance().Log(QStringLiteral("No mail program took the files: ") + launcher->errorString(),
                                  "MapiMail::send", __LINE__);
    return handedOver;
}

bool MapiMail::sendWithMessages(QWidget *icon, const QStringList &files)
{
    MapiMail mail;
    for (const QString &file : files)
        mail.addAttachment(file.toUtf8());

    QMessageBox box;
    if (icon)
        box.setWindowIcon(icon->windowIcon());
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.setWindowTitle(QStringLiteral("Error!"));
    box.setStyleSheet(DialogStyle::pushButtons(70));
    try {
        if (mail.send())
            return true;
        box.setText(QCoreApplication::translate("MapiMail",
                                                "Something has prevented Email to open. Check your default mail settings!"));
    } catch (const std::runtime_error &) {
        box.setText(QCoreApplication::translate("MapiMail", "Attachments cannot be added! Files are larger than 25MB."));
    }
    box.exec();
    return false;
}
