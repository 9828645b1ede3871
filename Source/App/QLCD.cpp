/*
 * Counts timer ticks into minutes and seconds and draws them on an LCD display. startClock and
 * stopClock both reset the count; in between, each timeout passes through updateTimeWidget to
 * showTime.
 */
#include "App/QLCD.h"

#include <QDebug>
#include <QLCDNumber>
#include <QTimer>
#include <QVBoxLayout>

QLCD::QLCD(QWidget *parent)
    : QWidget(parent)
    , lcdNumber(new QLCDNumber(this))
    , timer(new QTimer(this))
{
    setFixedSize(100, 45);
    // Kept as the lower limit for showTime, so the display shrinks back after a long text.
    defaultDigitCount = lcdNumber->digitCount();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lcdNumber);
    setStyleSheet(QStringLiteral("border:1px solid #fafafa;border-radius:3px;"));
    connect(timer, &QTimer::timeout, this, &QLCD::updateTimeWidget);
    showTime();
}

QString QLCD::timeText(int minutes, int seconds)
{
    // Numbers are not padded: 1 minute 5 seconds reads "0:1:5".
    return QStringLiteral("0:%1:%2").arg(minutes).arg(seconds);
}

void QLCD::startClock()
{
    qDebug() << "QLCD::startClock";
    minutes = 0;
    seconds = 0;
    showTime();
    timer->start(1000);
    show();
}

void QLCD::stopClock()
{
    qDebug() << "QLCD::stopClock";
    minutes = 0;
    seconds = 0;
    timer->stop();
    hide();
    showTime();
}

void QLCD::updateTimeWidget()
{
    // The carry comes at 59, so 0:0:59 is followed by 0:1:0 and seconds never show 60.
    if (seconds == 59) {
        ++minutes;
        seconds = 0;
    } else {
        ++seconds;
    }
    showTime();
}

void QLCD::showTime()
{
    shownText = timeText(minutes, seconds);
    // A display narrower than the text would drop its leading characters ("0:0:59"
    // would read ":0:59"), so the display grows with the text.
    lcdNumber->setDigitCount(qMax(defaultDigitCount, shownText.size()));
    lcdNumber->display(shownText);
}
