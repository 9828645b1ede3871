/*
 * Runs a modal dialog from a generated form, preset with the given text, and returns the edited
 * text or, on cancel, the given one.
 */
#include "Measurements/Items/AnnotationTextDialog.h"

#include "ui_Dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QIcon>

QString askAnnotationText(const QString &text, bool *accepted)
{
    auto *dialog = new QDialog;
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
    Ui_Dialog form;
    form.setupUi(dialog);
    form.groupBox->setTitle(QCoreApplication::translate("Dialog", "Annotation"));
    form.lineEdit->setText(text);
    QObject::connect(form.okButton, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(form.cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);

    const bool ok = dialog->exec() == QDialog::Accepted;
    const QString answer = ok ? form.lineEdit->text() : text;
    // The dialog has no parent to delete it, so this is what frees it; the answer is read from the
    // form before that.
    dialog->deleteLater();
    if (accepted)
        *accepted = ok;
    return answer;
}
