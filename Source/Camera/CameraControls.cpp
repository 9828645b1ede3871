#include "Camera/CameraControls.h"

#include "App/VeridanCustom.h"

#include <QSettings>

#include <memory>

CameraControls::CameraControls(QObject *parent)
    : QObject(parent)
{
}

void CameraControls::changeAutoFocus(int)
{
}

void CameraControls::incrFocusValue()
{
}

void CameraControls::decrFocusValue()
{
}

void CameraControls::changeLens(int lensIndex)
{
    std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
    store->setValue(QStringLiteral("Camera Lens"), lensIndex);
}
