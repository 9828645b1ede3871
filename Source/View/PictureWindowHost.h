#pragma once

#include <QImage>
#include <QString>

class QKeyEvent;

// What the picture scenes need of the main window that owns them. The main window
// implements it; a scene finds it by dynamic_cast on its parent and skips the call when
// the parent is something else (a test, a comparison window).
class PictureWindowHost
{
public:
    virtual ~PictureWindowHost() = default;

    virtual bool isFullScreenView() const = 0;
    // The zoom popup, and in full screen the frameless "Zoom Menu" window.
    virtual void showZoomMenu() = 0;
    // Deletes the rectangle overlay and runs the rectangle tool again (default geometry).
    virtual void resetRectangle() = 0;
    virtual void fullScreenView() = 0;
    virtual void captureImageClicked() = 0;
    // A zoom key for a connected serial camera; pressed is false on release.
    virtual void handleCameraKey(QKeyEvent *event, bool pressed) = 0;
    // Stores a picture like a snapshot.
    virtual void resultImageStacking(const QImage &image) = 0;

    // What the overlays read. The grid centres on the maker's cameras by the device name;
    // the caption shows the magnification name, and while a serial zoom camera is
    // connected through either of its two drivers also the lens and the zoom text.
    virtual QString currentDeviceName() const { return QString(); }
    virtual QString currentMagnificationName() const { return QString(); }
    // The zoom factor with one decimal and "x", for example "12.5x".
    virtual QString zoomMagnificationText() const { return QString(); }
    virtual bool isViscaCameraConnected() const { return false; }
    virtual bool isFramedCameraConnected() const { return false; }
};
