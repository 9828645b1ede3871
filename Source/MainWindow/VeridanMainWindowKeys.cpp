/*
 * Turns key strokes into the window's commands, after QMainWindow has handled each event.
 * Playback, the nailfold steps and the picture steps act on the press, while capture, saving,
 * device detection, focus and exposure wait for the release. ctrlHeld is kept up to date between
 * the two handlers. Keys that need a capture box get it from boxInUse.
 */
#include "MainWindow/VeridanMainWindow.h"

#include "App/CameraCaptureBox.h"
#include "App/DEZFingerWidgets.h"
#include "App/DeviceNames.h"
#include "App/Logger.h"
#include "Gallery/PicturesWidget.h"
#include "Video/VeridanVideoHandler.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include <QKeyEvent>
#include <QKeySequence>
#include <QToolButton>

// The window's own key bindings. The F10 and F11 shortcuts act on the press; the
// snapshot and the full-screen save are taken on the release, once per key stroke.

void VeridanMainWindow::keyPressEvent(QKeyEvent *event)
{
    QMainWindow::keyPressEvent(event);
    if (destroying)
        return;
    switch (event->key()) {
    case Qt::Key_Control:
        ctrlHeld = true;
        break;
    case Qt::Key_Escape:
        restoreNormalLayout();
        break;
    case Qt::Key_Space:
        // A held key sends repeated presses, which would switch between play and pause over and
        // over.
        if (!event->isAutoRepeat()) {
            Logger::getInstance().Log("Space", "VeridanMainWindow::keyPressEvent", __LINE__);
            playPauseVideoSwitch();
        }
        break;
    case Qt::Key_Home:
        if (capillaroscopyOpen)
            stepNailfoldPosition(true);
        break;
    case Qt::Key_End:
        if (capillaroscopyOpen)
            stepNailfoldPosition(false);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (fullScreen && viewMode == 2 && !capillaroscopyOpen && pictureStrip)
            pictureStrip->loadPreviousImage();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (fullScreen && viewMode == 2 && !capillaroscopyOpen && pictureStrip)
            pictureStrip->loadNextImage();
        break;
    default:
        break;
    }
}

void VeridanMainWindow::keyReleaseEvent(QKeyEvent *event)
{
    QMainWindow::keyReleaseEvent(event);
    if (destroying)
        return;
    // Qt marks the releases it makes up while a key is held, so that one long press takes one
    // picture.
    const bool repeated = event->isAutoRepeat();
    if (event->key() == Qt::Key_Control) {
        ctrlHeld = false;
    } else if (event->key() == Qt::Key_F11) {
        if (!repeated)
            captureImageClicked();
    } else if (event->key() == Qt::Key_F10 || event->matches(QKeySequence::Save)) {
        if (fullScreen && !repeated)
            saveImageClicked();
    } else if (event->key() == Qt::Key_F12) {
        automaticallyDetectDevice();
    } else if (event->key() == Qt::Key_F2) {
        CameraCaptureBox *box = boxInUse();
        if (!repeated && box && box->captureVideoButton)
            box->captureVideoButton->click();
    } else if (event->key() == Qt::Key_M) {
        toggleAutoFocus();
    } else if (event->key() == Qt::Key_E) {
        // Only the USB microscope cameras have an automatic exposure to switch.
        if (isUsbCameraName(deviceName) && captureController)
            captureController->toggleAutoExposure();
    }
}

CameraCaptureBox *VeridanMainWindow::boxInUse() const
{
    // The examination's box comes first; without one the window's own box is used, which can be
    // null, so callers check the result.
    if (capillaroscopyOpen) {
        if (CameraCaptureBox *finger = examinationCaptureBox())
            return finger;
    }
    return captureBox.get();
}

void VeridanMainWindow::stepNailfoldPosition(bool forward)
{
    // A null box or one of another type gives null here, and the key does nothing.
    auto *finger = dynamic_cast<DEZFingerWidgets *>(boxInUse());
    if (!finger || !finger->positionGroup)
        return;
    const QList<QAbstractButton *> positions = finger->positionGroup->buttons();
    if (positions.isEmpty())
        return;
    const int count = positions.size();
    // This is -1 when no position is checked: forward then starts at the first button and backward
    // at the last.
    const int current = positions.indexOf(finger->positionGroup->checkedButton());
    int next = forward ? 0 : count - 1;
    // Adding count - 1 steps back without a negative remainder. With 8 positions, back from 0
    // gives (0 + 7) % 8 = 7, and forward from 7 gives 8 % 8 = 0.
    if (current >= 0)
        next = (current + (forward ? 1 : count - 1)) % count;
    // A click, unlike setChecked, also emits clicked, so that whatever is connected to the button
    // runs.
    positions.at(next)->click();
}
