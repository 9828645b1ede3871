/*
 * Lets code written for the general serial-camera interface drive the framed-protocol camera.
 * Calls the camera supports are forwarded to the one protocol object held here, and the others are
 * answered inline without touching the port.
 */
#pragma once

#include "Camera/SerialCameraDriver.h"

#include <memory>

// A forward declaration is enough for the unique_ptr member because the constructor and destructor
// are defined in the .cpp file, where the type is complete.
class FramedCameraControl;

// The M48 camera (type 9, framed protocol) behind the serial-camera interface.
class FramedCameraDriver : public SerialCameraDriver
{
public:
    explicit FramedCameraDriver(std::unique_ptr<FramedCameraControl> driver);
    // Ends the camera's session and closes the port.
    ~FramedCameraDriver() override;

    // Reaches protocol operations that the interface lacks, such as writeSessionFlag. The
    // reference is valid only while this driver lives.
    FramedCameraControl &protocol() { return *framed; }

    int cameraType() const override { return 9; }
    void setAbortFlag(const std::atomic_bool *flag) override;
    void setProbing(bool on) override;
    // Answers true so that a caller does not take the absent step for a failure.
    bool initializeLens() override { return true; } // the M48 needs none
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
    // The M48 has no resolution register, clarity, infrared cut filter, HDMI register
    // or preset memories: these send nothing.
    bool readUhd(bool &) override { return false; }
    // Unlike the preset calls below, an absent setting reports false, and the readings leave their
    // argument unchanged.
    bool setUhd(bool) override { return false; }
    bool readClarity(int &) override { return false; }
    bool setClarity(int) override { return false; }
    bool readInfraredCut(int &) override { return false; }
    bool setInfraredCut(int) override { return false; }
    bool setHdmiOutput(int) override { return false; }
    bool storePreset(int) override { return true; }
    bool recallPreset(int) override { return true; }

private:
    // Sole owner. The destructor body disconnects first, and the object is freed after that.
    std::unique_ptr<FramedCameraControl> framed;
};
