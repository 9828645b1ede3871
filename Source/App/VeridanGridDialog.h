#pragma once

#include <QDialog>

// The program's one-number and one-line-text prompts, each a small fixed-size modal
// dialog on the shared forms.
class VeridanGridDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VeridanGridDialog(QWidget *parent = nullptr);

    // The entered number with *ok true on OK; 0 with *ok false on Cancel, Escape or close.
    // The proposed value shows limited to [minimum, maximum].
    static double getDouble(const QString &title, const QString &label, double value, double minimum,
                            double maximum, int decimals, double step, bool *ok);

    // The field's text (possibly empty) with *ok true on OK; a null text with *ok false
    // otherwise.
    static QString getText(const QString &title, const QString &label, const QString &text, bool *ok);
};
