#include "Camera/CameraControls.h"

#include "App/VeridanCustom.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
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

void CameraControls::registerPanelControls(const QList<QWidget *> &controls)
{
    panelControls.clear();
    for (QWidget *control : controls)
        panelControls.append(control);
}

void CameraControls::registerZoomControls(QAbstractSlider *slider, QAbstractButton *zoomIn,
                                          QAbstractButton *zoomOut, QAbstractSpinBox *spinBox)
{
    zoomControls = {slider, zoomIn, zoomOut, spinBox};
}

void CameraControls::setPanelControlsVisible(bool visible)
{
    if (visible) {
        std::unique_ptr<QSettings> store(VeridanCustom::createMainStore());
        if (store->value(QStringLiteral("CCCP")).toBool())
            return;
    }
    for (const QPointer<QWidget> &control : qAsConst(panelControls)) {
        if (control)
            control->setVisible(visible);
    }
}

void CameraControls::setZoomControlsLocked(bool locked)
{
    for (const QPointer<QWidget> &control : qAsConst(zoomControls)) {
        if (control)
            control->setEnabled(!locked);
    }
}
