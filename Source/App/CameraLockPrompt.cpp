/*
 * Runs the password dialogs from generated forms and returns the typed text. Both prompts share
 * preparePrompt for modality, window flags and icon, connect the form's buttons to accept and
 * reject, and block in exec until the user decides. They only collect text: checking or storing it
 * is up to the caller.
 */
#include "App/CameraLockPrompt.h"

#include "App/PlainMessage.h"

#include "ui_ControlPassword.h"
#include "ui_Dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QIcon>

namespace CameraLockPrompt {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("CameraLockPrompt", text);
}

void preparePrompt(QDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setModal(true);
    // Replaces the default flags. The close button ends the dialog as rejected, the same as
    // Cancel.
    dialog.setWindowFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
}

} // namespace

QString wrongPasswordText()
{
    return translated("Wrong Password! If you forgot your password, contact Veridan!");
}

QString askPassword(bool *accepted, const QString &windowTitle, const QString &boxTitle)
{
    QDialog dialog;
    preparePrompt(dialog);
    Ui_Dialog form;
    form.setupUi(&dialog);
    dialog.setWindowTitle(windowTitle.isEmpty() ? translated("Veridan Camera Controls Login") : windowTitle);
    form.groupBox->setTitle(boxTitle.isEmpty() ? translated("Camera Controls Login") : boxTitle);
    form.label->setText(translated("Type Password:"));
    form.lineEdit->setEchoMode(QLineEdit::Password);
    form.okButton->setText(translated("Login"));
    QObject::connect(form.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(form.cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);

    const bool ok = dialog.exec() == QDialog::Accepted;
    if (accepted)
        *accepted = ok;
    // An accepted empty entry gives the same text as a cancelled prompt, so a caller that must
    // tell them apart needs accepted.
    return ok ? form.lineEdit->text() : QString();
}

QString askNewPassword(const QString &mismatch, bool *accepted)
{
    QDialog dialog;
    preparePrompt(dialog);
    Ui_ControlPassword form;
    form.setupUi(&dialog);
    QObject::connect(form.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(form.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    // The same dialog runs again after a message, so the typed entries are still in its fields.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted) {
            if (accepted)
                *accepted = false;
            return QString();
        }
        const QString first = form.lineEdit->text();
        // Testing the first entry is enough, since the second must equal it. Two empty entries
        // pass both tests and are returned as an accepted password.
        if (first.contains(QLatin1Char(' ')))
            PlainMessage::show(translated("Password should not contain empty space!"));
        else if (first != form.lineEdit_2->text())
            PlainMessage::show(mismatch);
        else {
            if (accepted)
                *accepted = true;
            return first;
        }
    }
}

} // namespace CameraLockPrompt
