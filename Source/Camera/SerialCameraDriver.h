#pragma once

#include <atomic>
#include <functional>

// One serial zoom camera as the facade drives it, whatever its protocol: a VISCA block
// camera (types 1 to 8) or the M48 with its framed protocol (type 9). The facade makes
// the one that answered when it finds the camera and calls nothing else afterwards.
// Values are in the camera's own scales: zoom in tenths of the factor on VISCA cameras,
// steps 1 to 35 on the M48. Every call blocks for its exchanges; one thread at a time.
// A setting the camera does not have sends nothing and answers false (its presets: true,
// there is nothing to store or recall).
class SerialCameraDriver
{
public:
    // Counts one step of a compound operation under the facade's failure rule.
    using StepCounter = std::function<bool(bool success)>;

    virtual ~SerialCameraDriver() = default;

    virtual int cameraType() const = 0;
    virtual void setAbortFlag(const std::atomic_bool *flag) = 0;
    // Detection reads under the short probe time-outs.
    virtual void setProbing(bool on) = 0;

    virtual bool initializeLens() = 0;

    virtual bool setZoom(int zoom) = 0;
    virtual bool readZoom(int &zoom) = 0;
    virtual bool zoomTele() = 0;
    virtual bool zoomWide() = 0;
    virtual bool zoomStop() = 0;

    virtual bool setFocus(int focus) = 0;
    virtual bool readFocus(int &focus) = 0;
    virtual bool readAutoFocus(bool &on) = 0;
    virtual bool setManualFocus(bool manual) = 0;

    virtual bool readIris(int &iris) = 0;
    virtual bool setIris(int iris) = 0;
    virtual bool readShutter(int &shutter) = 0;
    virtual bool setShutter(int shutter) = 0;
    virtual bool readGain(int &gain) = 0;
    virtual bool setGain(int gain) = 0;

    // The reading's own result, counted by the facade; valid: the value means something.
    // The steps before the reading are counted through count.
    virtual bool readExposure(int &exposure, bool &valid, const StepCounter &count) = 0;
    virtual bool setExposure(int exposure) = 0;
    virtual bool readAutoExposure(bool &on) = 0;
    // 0 is full auto.
    virtual bool setExposureMode(int mode) = 0;

    // In the facade's numbering (VISCA 0 to 4, M48 1 to 3); mode holds the facade's
    // answer also when the reading failed.
    virtual bool readWhiteBalance(int &mode) = 0;
    virtual bool setWhiteBalance(int mode) = 0;
    virtual bool onePushWhiteBalance() = 0;

    // The 4K output of the cameras that have the resolution register.
    virtual bool readUhd(bool &uhd) = 0;
    virtual bool setUhd(bool uhd) = 0;
    virtual bool readClarity(int &level) = 0;
    virtual bool setClarity(int level) = 0;
    virtual bool readInfraredCut(int &mode) = 0;
    virtual bool setInfraredCut(int mode) = 0;
    virtual bool setHdmiOutput(int mode) = 0;
    // Preset memories 0 to 15.
    virtual bool storePreset(int memory) = 0;
    virtual bool recallPreset(int memory) = 0;
};
