#pragma once

#include "Camera/SerialAccess.h"

#include <QObject>
#include <QVector>

#include <atomic>
#include <memory>

class ISerialPortEnumerator;
class SerialCameraDriver;

// The camera facade: finds the serial zoom camera among the ports described as
// "USB Serial Port", settles its type (0 none, 1 to 8 VISCA, 9 the M48) and serves the
// camera control through the one driver that matches it, chosen once when the camera
// is found and reached only through the serial-camera interface. Zoom is passed through in the
// camera's own scale: tenths of the factor on VISCA cameras, steps 1 to 35 on the M48.
//
// Every slot blocks its caller for the driver's exchanges; no lock is taken, so calls
// must not overlap. Getters set *ok to false when nothing valid was read; their result
// is then the fallback value, which must not be acted upon.
class Control : public QObject
{
    Q_OBJECT

public:
    explicit Control(QObject *parent = nullptr);
    // Tests and tools choose the port list and the serial access.
    Control(std::unique_ptr<ISerialPortEnumerator> enumerator, SerialAccess access,
            QObject *parent = nullptr);
    ~Control() override;

    // Builds the port list and runs up to five detection passes under the short probe
    // time-outs; each half of a pass probes all ports at once (a VISCA camera anywhere
    // still wins over an M48, and an earlier port over a later one), and a port silent to
    // a protocol is left out of its later passes. An abort flag (may be null) ends the
    // probes and is checked between passes; every probe thread is joined before the return.
    virtual void checkPorts(std::atomic_bool *abortFlag = nullptr);
    bool initializeLens();

    bool cameraFound = false;
    int cameraType = 0;

    const QVector<int> &portList() const { return ports; }
    // The driver of the camera found; null without one.
    SerialCameraDriver *serialDriver() const { return driver.get(); }
    int currentPortNumber() const { return currentPort; }
    int failureCount() const { return failures; }

    // The port number of a name "COM1" to "COM999"; 0 for any other name.
    static int portNumberFromName(const QString &name);

signals:
    void cameraSignalFailure();

public slots:
    int setZoom(int zoom);
    int getZoom(bool *ok = nullptr);
    int setFocus(int focus);
    int getFocus(bool *ok = nullptr);
    int checkCamera();
    bool getAutoFocus(bool *ok = nullptr);
    int setAF(bool mode);
    int getIris(bool *ok = nullptr);
    int setIris(int iris);
    void setZoomTele();
    void setZoomWide();
    void stopZoom();
    void setClarity(int value);
    int getClarity(bool *ok = nullptr);
    int getShutter(bool *ok = nullptr);
    int setShutter(int shutter);
    int getGain(bool *ok = nullptr);
    int setGain(int shutter);
    void onePushTrigger();
    int getExposure(bool *ok = nullptr);
    int setExposure(int shutter);
    bool getAutoBright(bool *ok = nullptr);
    int setAB(int mode);
    int getWBMode(bool *ok = nullptr);
    int setWBMode(int mode);
    bool getCameraRes(bool *ok = nullptr);
    bool setCameraRes(int value);
    void setMemory(int value);
    bool recallMemory(int value);
    void setICR(int value);
    int getICR(bool *ok = nullptr);
    void setHDMIOutput(int mode);
    void setHDMIOutput();

private:
    void buildPortList();
    // Each probes the candidates at once, one thread and driver a port, keeps the driver
    // of the first port in list order that found a camera, and drops from the candidates
    // the ports that stayed silent.
    bool probeViscaCamera(QVector<int> &candidates);
    bool probeFramedCamera(QVector<int> &candidates);
    // The sweep's waits of a pass with no candidate port left.
    void sweepNothing(bool framedPass);
    bool aborted() const { return access.aborted(); }
    // The failure rule: a success sets the count to 0; a failure adds one and emits
    // once the count is above 5, again on every further failure.
    bool count(bool success);

    std::unique_ptr<SerialCameraDriver> driver;
    QVector<int> ports;
    int failures = 0;
    int currentPort = 0;
    std::unique_ptr<ISerialPortEnumerator> enumerator;
    SerialAccess access;
};
