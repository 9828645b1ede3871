#pragma once

#include <QString>
#include <QWidget>

class QPushButton;

// One finger of the finger selector: its name and three buttons, the fingertip and the two
// marks under it (files held, follow-up flag). The object itself is never shown; the
// selector lays the buttons out in its own panel, which then owns them.
class DEZFingerButtons : public QWidget
{
    Q_OBJECT

public:
    DEZFingerButtons(QWidget *parent, const QString &name, const QString &contentColour);
    ~DEZFingerButtons() override;

    QString name;
    QPushButton *fingerButton = nullptr;
    QPushButton *contentMark = nullptr;
    QPushButton *followUpMark = nullptr;

signals:
    void fingerClicked(const QString &fingerName);

public slots:
    void fingerPressed();
};
