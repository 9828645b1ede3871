/*
 * Wraps one DEZRecordView in a frameless window that stays on top, and hands captions, pictures
 * and clearing down to it. A chosen picture comes back up as the view's openImageSignal, which
 * imageClicked emits again under the same name. Filling and showing are separate: getHistory only
 * sizes, places and shows the window.
 */
#include "Capillaroscopy/Examination/DEZRecord.h"

#include "Capillaroscopy/Examination/DEZRecordView.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

DEZRecord::DEZRecord(QWidget *parent)
    : QWidget(parent)
{
    qDebug() << "DEZRecord::DEZRecord";
    setWindowModality(Qt::WindowModal);
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("background-color:#e7e7e7;color:black"));
    view = new DEZRecordView;
    connect(view, &DEZRecordView::openImageSignal, this, &DEZRecord::imageClicked);
    layout = new QVBoxLayout;
    layout->addWidget(view);
    setLayout(layout);
}

DEZRecord::~DEZRecord()
{
    qDebug() << "DEZRecord::~DEZRecord";
    // Deleting the view and the layout here takes them out of the window, so QWidget's destructor
    // does not delete them a second time.
    delete view;
    delete layout;
}

void DEZRecord::addPixmap(const QPixmap &picture, int column, int row, const QString &fileName)
{
    qDebug() << "DEZRecord::addPixmap" << fileName;
    view->addPixmapItem(picture, column, row, fileName);
}

void DEZRecord::addTextItem(const QString &text, int row)
{
    qDebug() << "DEZRecord::addTextItem";
    view->addTextItem(text, row);
}

void DEZRecord::deleteItems()
{
    qDebug() << "DEZRecord::deleteItems";
    view->deleteItems();
}

void DEZRecord::getHistory(int x, int y, int width, int height)
{
    qDebug() << "DEZRecord::getHistory" << "Width:" << width << "Height:" << height;
    setFixedSize(width, height);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->geometry().size() : QSize(width, height);
    // For example, a 400 wide pop-up asked for at x 1800 on a 1920 wide screen is pulled back to
    // 1520, and the final shift by 100 puts it at 1420.
    if (x + width >= available.width())
        x = available.width() - width;
    const int top = y + height >= available.height() ? available.height() - height : y - 2;
    qDebug() << "x:" << x << "y:" << top;
    move(x - 100, top + 20);
    show();
}

void DEZRecord::imageClicked(const QString &fileName, const QString &examination)
{
    qDebug() << "DEZRecord::imageClicked" << fileName << examination;
    emit openImageSignal(fileName, examination);
}

void DEZRecord::leaveEvent(QEvent *event)
{
    qDebug() << "DEZRecord::leaveEvent" << event->type();
    if (hideOnLeave)
        hide();
    QWidget::leaveEvent(event);
}
