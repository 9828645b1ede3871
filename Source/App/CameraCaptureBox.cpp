#include "App/CameraCaptureBox.h"

CameraCaptureBox::CameraCaptureBox(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CameraCaptureBox"));
}
