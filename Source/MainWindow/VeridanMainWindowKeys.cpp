#include "MainWindow/VeridanMainWindow.h"

#include "App/CameraCaptureBox.h"
#include "App/Logger.h"
#include "Gallery/PicturesWidget.h"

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
        if (!event->isAutoRepeat()) {
            Logger::getInstance().Log("Space", "VeridanMainWindow::keyPressEvent", __LINE__);
            playPauseVideoSwitch();
        }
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
        // The finger panel's recording button belongs to the capillaroscopy module.
        if (!repeated && !capillaroscopyOpen && captureBox && captureBox->captureVideoButton)
            captureBox->captureVideoButton->click();
    } else if (event->key() == Qt::Key_M) {
        toggleAutoFocus();
    }
}
