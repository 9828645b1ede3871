#pragma once

#include <QMessageBox>

class QCheckBox;

// The question box the user can silence for good: once its check box was ticked,
// every later box answers OK at once until the Preferences clear "Hide Warning Message".
// Only for informational warnings: confirmations of destructive actions use a plain box.
class VeridanMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit VeridanMessageBox(QWidget *parent = nullptr);
    ~VeridanMessageBox() override;

    void setTitleAndText(const QString &title, const QString &text);

public slots:
    int exec() override;

private:
    QCheckBox *dontShowAgain;
};
