#include "Video/CaptureCard/MagewellVideoCapture.h"

#include <QDebug>

bool MagewellVideoCapture::StartCapturing(const QString &deviceName, int width, int height)
{
    qDebug() << "MagewellVideoCapture::StartCapturing";
    StopCapturing();
    qDebug() << "Getting device name by Index:" << deviceName << width << height;
    qDebug() << "MagewellVideoCapture::StartCapturing no capture-card library on this system";
    return false;
}

bool MagewellVideoCapture::StopCapturing()
{
    capturing = false;
    return true;
}

bool MagewellVideoCapture::GetFrame(unsigned char *destination)
{
    Q_UNUSED(destination)
    return false;
}
