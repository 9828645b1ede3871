/*
 * Builds a modal name form on the stack, runs it and hands back the typed text unchecked; judging
 * the name is left to the caller.
 */
#include "Capillaroscopy/Database/DatabaseNamePrompt.h"

#include "App/CapillaroscopyBox.h"

#include "ui_Dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

namespace DatabaseNamePrompt {

QString ask(bool *accepted)
{
    QDialog nameDialog;
    Ui_Dialog form;
    form.setupUi(&nameDialog);
    nameDialog.setWindowTitle(QCoreApplication::translate("DatabaseNamePrompt", "Create Database"));
    nameDialog.setWindowIcon(CapillaroscopyBox::logo());
    nameDialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    nameDialog.setWindowModality(Qt::ApplicationModal);
    form.groupBox->setTitle(QCoreApplication::translate("DatabaseNamePrompt", "Database"));
    form.label->setText(QCoreApplication::translate("DatabaseNamePrompt", "Database Name:"));
    QObject::connect(form.okButton, &QPushButton::clicked, &nameDialog, &QDialog::accept);
    QObject::connect(form.cancelButton, &QPushButton::clicked, &nameDialog, &QDialog::reject);
    *accepted = nameDialog.exec() == QDialog::Accepted;
    // Closing the window counts as a rejection too. An accepted blank line gives true with an
    // empty string, so only the flag tells it from Cancel.
    return *accepted ? form.lineEdit->text() : QString();
}

} // namespace DatabaseNamePrompt
