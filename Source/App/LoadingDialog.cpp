/*
 * Shows a small progress bar centred on the primary screen, driven entirely by setLoading, which
 * also shows and hides the window.
 */
#include "App/LoadingDialog.h"

#include <QDebug>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

namespace {

const int stripWidth = 300;
const int stripHeight = 20;

} // namespace

LoadingDialog::LoadingDialog()
    : QDialog(nullptr)
    , bar(new QProgressBar(this))
{
    qDebug() << "LoadingDialog::LoadingDialog";
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    bar->setMaximum(stripWidth);
    bar->setMinimum(0);
    bar->setFixedSize(stripWidth, stripHeight);
    // Without a primary screen the strip's own size stands in, which places it at 0, 0. A 1920 by
    // 1080 screen gives 810, 530.
    QRect screen(0, 0, stripWidth, stripHeight);
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        screen = primary->geometry();
    setGeometry(screen.width() / 2 - stripWidth / 2, screen.height() / 2 - stripHeight / 2, stripWidth,
                stripHeight);
    setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
}

LoadingDialog::~LoadingDialog()
{
    qDebug() << "LoadingDialog::~LoadingDialog";
}

void LoadingDialog::setLoading(int percent)
{
    qDebug() << "LoadingDialog::setLoading";
    // The bar runs to 300, one step per pixel of width, so 50 percent becomes 150.
    bar->setValue(percent * 3);
    if (percent == 100)
        hide();
    else
        show();
}
