#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QAbstractSlider;
class QAbstractSpinBox;
class QWidget;

// Stand-in for the serial camera control, to be replaced in place by the serial camera
// work: the lens choice is stored for the magnification caption; the focus operations do
// nothing until a camera driver exists.
class CameraControls : public QObject
{
    Q_OBJECT

public:
    explicit CameraControls(QObject *parent = nullptr);

    // The compact panel hands over the controls it shows, and among them its zoom
    // slider, zoom buttons and zoom spin box.
    void registerPanelControls(const QList<QWidget *> &controls);
    void registerZoomControls(QAbstractSlider *slider, QAbstractButton *zoomIn, QAbstractButton *zoomOut,
                              QAbstractSpinBox *spinBox);

    // Shows or hides the panel's controls; showing is refused while the camera-controls
    // lock ("CCCP") is on, hiding is always done.
    void setPanelControlsVisible(bool visible);
    // Disables (true) or enables the zoom controls; nothing else changes.
    void setZoomControlsLocked(bool locked);

public slots:
    // on: 0 off, anything else on.
    virtual void changeAutoFocus(int on);
    // One focus step nearer or farther, within the camera's limits.
    virtual void incrFocusValue();
    virtual void decrFocusValue();
    // The lens attachment; stored as "Camera Lens".
    virtual void changeLens(int lensIndex);

private:
    QList<QPointer<QWidget>> panelControls;
    QList<QPointer<QWidget>> zoomControls;
};
