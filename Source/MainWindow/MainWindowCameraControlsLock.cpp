// The camera-controls lock in the main window: the login before the camera dialog or the
// Preferences open, and the lock of the camera panel's zoom controls.
#include "MainWindow/MainWindowCameraControls.h"

#include "App/CameraLock.h"
#include "App/CameraLockPrompt.h"
#include "App/Logger.h"
#include "App/PlainMessage.h"
#include "Camera/CameraControls.h"

bool MainWindowCameraControls::setPassword(const QString &purpose)
{
    if (!CameraLock::isLockOn())
        return true;
    // A null purpose is the camera dialog's login; any text is the Preferences'.
    const bool preferences = !purpose.isNull();
    bool accepted = false;
    const QString entered = CameraLockPrompt::askPassword(&accepted,
                                                          preferences ? tr("Veridan Preferences Login") : QString(),
                                                          preferences ? tr("Preferences Login") : QString());
    if (!accepted)
        return false;
    if (CameraLock::verify(entered))
        return true;
    Logger::getInstance().Log(QStringLiteral("wrong password"), "MainWindowCameraControls::setPassword", __LINE__);
    PlainMessage::show(CameraLockPrompt::wrongPasswordText());
    return false;
}

void MainWindowCameraControls::disableZoomControls()
{
    if (cameraControls)
        cameraControls->setZoomControlsLocked(CameraLock::isLockOn());
}
