#pragma once

#include <QObject>

// Stand-in for the serial camera control, to be replaced in place by the serial camera
// work: the lens choice is stored for the magnification caption; the focus operations do
// nothing until a camera driver exists.
class CameraControls : public QObject
{
    Q_OBJECT

public:
    explicit CameraControls(QObject *parent = nullptr);

public slots:
    // on: 0 off, anything else on.
    virtual void changeAutoFocus(int on);
    // One focus step nearer or farther, within the camera's limits.
    virtual void incrFocusValue();
    virtual void decrFocusValue();
    // The lens attachment; stored as "Camera Lens".
    virtual void changeLens(int lensIndex);
};
