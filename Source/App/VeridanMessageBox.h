#pragma once

#include <QMessageBox>

class QCheckBox;

// The question box the user can silence for good: once its check box was ticked,
// every later box answers OK at once until the Preferences clear "Hide Warning Message".
// Confirmations of destructive actions (deleting, overwriting) call setDestructive(true):
// such a box is always shown, offers no check box and never silences the others.
class VeridanMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit VeridanMessageBox(QWidget *parent = nullptr);
    ~VeridanMessageBox() override;

    void setTitleAndText(const QString &title, const QString &text);
    void setDestructive(bool destructive);
    bool isDestructive() const { return destructive; }

public slots:
    int exec() override;

private:
    QCheckBox *dontShowAgain;
    bool destructive = false;
};
