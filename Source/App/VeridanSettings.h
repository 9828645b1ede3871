#pragma once

#include <QDialog>
#include <QList>

class QPushButton;

// The Preferences dialog. A stand-in of the full dialog: its signals and the
// "Change Font and Color" button the main window connects.
class VeridanSettings : public QDialog
{
    Q_OBJECT

public:
    explicit VeridanSettings(QWidget *parent = nullptr);

    QPushButton *fontColorButton() const { return fontButton; }

signals:
    void applySettings(QList<bool> changed);
    void changeItemColor();
    void changeSnapMeasurement();

private:
    QPushButton *fontButton = nullptr;
};
