#include "View/ContrastAdjustmentVideo.h"

#include <QDebug>

ContrastAdjustmentVideo::ContrastAdjustmentVideo(QObject *grabber, QWidget *parent)
    : QDialog(parent), grabber(grabber)
{
    setWindowTitle(tr("Video Adjustment"));
}

ContrastAdjustmentVideo::~ContrastAdjustmentVideo() = default;

void ContrastAdjustmentVideo::showAdjustment()
{
    qDebug() << "ContrastAdjustmentVideo::showAdjustment";
}

void ContrastAdjustmentVideo::setContrast(const QString &name)
{
    qDebug() << "ContrastAdjustmentVideo::setContrast" << name;
    modeName = name;
}

void ContrastAdjustmentVideo::setFlip(const QString &name)
{
    qDebug() << "ContrastAdjustmentVideo::setFlip" << name;
    modeName = name;
}

void ContrastAdjustmentVideo::setContrast(int value)
{
    qDebug() << "ContrastAdjustmentVideo::setContrast" << value;
}

void ContrastAdjustmentVideo::resetFlip()
{
    qDebug() << "ContrastAdjustmentVideo::resetFlip";
}

void ContrastAdjustmentVideo::toggleAutoExposure()
{
    qDebug() << "ContrastAdjustmentVideo::toggleAutoExposure";
}

void ContrastAdjustmentVideo::addPresetConnections(const QList<QAbstractButton *> &buttons)
{
    qDebug() << "ContrastAdjustmentVideo::addPresetConnections" << buttons.size();
}

void ContrastAdjustmentVideo::updateCameraParameters()
{
    qDebug() << "ContrastAdjustmentVideo::updateCameraParameters";
}

void ContrastAdjustmentVideo::accept()
{
    qDebug() << "ContrastAdjustmentVideo::accept";
    QDialog::accept();
}

void ContrastAdjustmentVideo::horizontalFlip(int state)
{
    qDebug() << "ContrastAdjustmentVideo::horizontalFlip" << state;
}

void ContrastAdjustmentVideo::verticalFlip(int state)
{
    qDebug() << "ContrastAdjustmentVideo::verticalFlip" << state;
}
