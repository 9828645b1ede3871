/*
 * Runs two blocking prompts, one for a number and one for a line of text. Each static call builds
 * a plain QDialog on the stack, dresses it with preparePrompt, fills the generated form, runs
 * exec() and reports through setAnswer whether OK ended it. No VeridanGridDialog object is created
 * for this, and nothing is kept between calls.
 */
#include "App/VeridanGridDialog.h"

#include "ui_Dialog.h"
#include "ui_GaugeDialog.h"

#include <QDebug>

namespace {

void preparePrompt(QDialog &dialog)
{
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setModal(true);
    dialog.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    dialog.setWindowIcon(QIcon(QStringLiteral(":/Tessal/images/color icons/logga.png")));
}

// Null is accepted for ok; the caller then cannot tell a cancelled 0.0 from an entered one.
void setAnswer(bool *ok, bool answer)
{
    if (ok)
        *ok = answer;
}

} // namespace

VeridanGridDialog::VeridanGridDialog(QWidget *parent)
    : QDialog(parent)
{
}

double VeridanGridDialog::getDouble(const QString &title, const QString &label, double value, double minimum,
                                    double maximum, int decimals, double step, bool *ok)
{
    qDebug() << "VeridanGridDialog::getDouble";
    QDialog dialog;
    preparePrompt(dialog);
    Ui_GaugeDialog form;
    form.setupUi(&dialog);
    // Decimals and range first, so the proposed value is only limited by the range.
    form.doubleSpinBox->setDecimals(decimals);
    form.doubleSpinBox->setRange(minimum, maximum);
    form.doubleSpinBox->setSingleStep(step);
    // The spin box clamps and rounds here: with a range of 0 to 10 and two decimals, 12 shows as
    // 10 and 1.239 as 1.24.
    form.doubleSpinBox->setValue(value);
    form.groupBox->setTitle(title);
    form.label->setText(label);
    QObject::connect(form.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(form.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    const bool accepted = dialog.exec() == QDialog::Accepted;
    setAnswer(ok, accepted);
    // The form's widgets are children of dialog, which outlives exec(), so the field can still be
    // read after the window has closed.
    return accepted ? form.doubleSpinBox->value() : 0.0;
}

QString VeridanGridDialog::getText(const QString &title, const QString &label, const QString &text, bool *ok)
{
    qDebug() << "VeridanGridDialog::getText";
    QDialog dialog;
    preparePrompt(dialog);
    Ui_Dialog form;
    form.setupUi(&dialog);
    form.groupBox->setTitle(title);
    form.label->setText(label);
    form.lineEdit->setText(text);
    QObject::connect(form.okButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(form.cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);

    const bool accepted = dialog.exec() == QDialog::Accepted;
    setAnswer(ok, accepted);
    if (!accepted)
        return QString();
    // An emptied field is an answer too: empty, not null.
    const QString entered = form.lineEdit->text();
    return entered.isNull() ? QStringLiteral("") : entered;
}
