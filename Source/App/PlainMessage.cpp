/*
 * Assembles a message box on the stack and blocks in exec until it is closed.
 */
#include "App/PlainMessage.h"

#include "App/DialogStyle.h"

#include <QIcon>
#include <QMessageBox>

namespace PlainMessage {

void show(const QString &text, Qt::WindowFlags flags)
{
    QMessageBox box;
    box.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    box.setStyleSheet(DialogStyle::pushButtons());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    // Setting flags replaces the whole set, so empty flags leave the box's own untouched.
    if (flags)
        box.setWindowFlags(flags);
    box.exec();
}

} // namespace PlainMessage
