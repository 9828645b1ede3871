#pragma once

#include <QObject>

// Relays the camera listener's events, which come on the camera layer's acquisition thread,
// to the frame grabber's slots.
class QNVC : public QObject
{
    Q_OBJECT

signals:
    void capillaroscopeImageReady();
    void disconnectedDevice();
};
