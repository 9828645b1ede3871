/*
 * Declares the serial-camera driver that carries out its commands through an owned VISCA protocol
 * object, with a serial access beside it for waits and the abort flag.
 */
#pragma once

#include "Camera/SerialAccess.h"
#include "Camera/SerialCameraDriver.h"

#include <memory>

namespace ControlSoftware {
// A forward declaration is enough for the unique_ptr member as long as the destructor is defined
// where the full type is known, which is why it is only declared in the class.
class CameraControl;
}

// The VISCA block cameras (types 1 to 8) behind the serial-camera interface.
class ViscaCameraDriver : public SerialCameraDriver
{
public:
    // Takes over the protocol object, which must not be null: the methods use it without a check.
    ViscaCameraDriver(std::unique_ptr<ControlSoftware::CameraControl> driver, SerialAccess access);
    // The VISCA driver's end: the interface clear (unless a move is running), the close.
    ~ViscaCameraDriver() override;

    // Lends out the protocol object for commands the interface does not offer. The reference ends
    // with this driver.
    ControlSoftware::CameraControl &protocol() { return *visca; }

    int cameraType() const override;
    void setAbortFlag(const std::atomic_bool *flag) override;
    void setProbing(bool on) override;
    bool initializeLens() override;
    bool setZoom(int zoom) override;
    bool readZoom(int &zoom) override;
    bool zoomTele() override;
    bool zoomWide() override;
    bool zoomStop() override;
    bool setFocus(int focus) override;
    bool readFocus(int &focus) override;
    bool readAutoFocus(bool &on) override;
    bool setManualFocus(bool manual) override;
    bool readIris(int &iris) override;
    bool setIris(int iris) override;
    bool readShutter(int &shutter) override;
    bool setShutter(int shutter) override;
    bool readGain(int &gain) override;
    bool setGain(int gain) override;
    bool readExposure(int &exposure, bool &valid, const StepCounter &count) override;
    bool setExposure(int exposure) override;
    bool readAutoExposure(bool &on) override;
    bool setExposureMode(int mode) override;
    bool readWhiteBalance(int &mode) override;
    bool setWhiteBalance(int mode) override;
    bool onePushWhiteBalance() override;
    bool readUhd(bool &uhd) override;
    bool setUhd(bool uhd) override;
    bool readClarity(int &level) override;
    bool setClarity(int level) override;
    bool readInfraredCut(int &mode) override;
    bool setInfraredCut(int mode) override;
    bool setHdmiOutput(int mode) override;
    bool storePreset(int memory) override;
    bool recallPreset(int memory) override;

private:
    // True for camera types 2 and 3; guards both UHD methods.
    bool hasResolutionRegister() const;

    std::unique_ptr<ControlSoftware::CameraControl> visca;
    // Own serial access, used for the pause in setExposure(); setAbortFlag() updates its flag
    // along with the protocol object's.
    SerialAccess access;
};
