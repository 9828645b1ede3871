#pragma once

#include <QColorDialog>

// Qt's colour dialog as a panel inside the program's font and colour dialogs: no buttons
// of its own and no keys that end it.
class VeridanColorDialog : public QColorDialog
{
    Q_OBJECT

public:
    VeridanColorDialog();
    ~VeridanColorDialog() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
