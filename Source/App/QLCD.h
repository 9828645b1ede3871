#pragma once

#include <QString>
#include <QWidget>

class QLCDNumber;
class QTimer;

// The recording clock of the capture box: counts the seconds of a running recording and
// shows them as 0:<minutes>:<seconds>. Hidden while no recording runs.
class QLCD : public QWidget
{
    Q_OBJECT

public:
    explicit QLCD(QWidget *parent = nullptr);

    // The text shown for a time; the leading part stays 0, minutes count past an hour.
    static QString timeText(int minutes, int seconds);
    QString text() const { return shownText; }

    void startClock();
    void stopClock();

    int minutes = 0;
    int seconds = 0;
    QLCDNumber *lcdNumber = nullptr;
    QTimer *timer = nullptr;

public slots:
    void updateTimeWidget();

private:
    void showTime();

    QString shownText;
    int defaultDigitCount = 0;
};
