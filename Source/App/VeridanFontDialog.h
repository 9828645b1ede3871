#pragma once

#include <QFontDialog>

// Qt's font dialog as a panel inside the program's font and colour dialogs: no buttons of
// its own, Escape asks the dialog around it to cancel, other keys do nothing.
class VeridanFontDialog : public QFontDialog
{
    Q_OBJECT

public:
    VeridanFontDialog();
    ~VeridanFontDialog() override;

signals:
    void closeParent();
    void okParent();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // Hands any ending on to the dialog around it; the panel itself stays.
    void done(int result) override;
};
