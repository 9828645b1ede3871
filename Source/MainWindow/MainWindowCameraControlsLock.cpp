// The camera-controls lock in the main window: the login before the camera dialog or the
// Preferences open, and the lock of the camera panel's zoom controls.
#include "MainWindow/MainWindowCameraControls.h"

#include "App/CameraLock.h"
#include "App/CameraLockPrompt.h"
#include "App/Logger.h"
#include "App/PlainMessage.h"
#include "Camera/CameraControls.h"
#include "Camera/Presets.h"
#include "Camera/VeridanCameraControls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QStatusBar>
#include <QVariant>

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

// The lock over the camera control's panel, preset bar and zoom controls.
void MainWindowCameraControls::disableZoomControls()
{
    session->applyLock();
}

void MainWindowCameraControls::showCameraLockedNotice()
{
    showLensNotice(tr("Camera controls are locked!"));
    if (statusBar())
        statusBar()->showMessage(tr("Camera controls are locked by password"), 3000);
}
