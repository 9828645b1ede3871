/*
 * Forwards each command of the serial-camera interface to a VISCA protocol object that it owns,
 * and passes that object's success or failure back as its own result. On the way it turns protocol
 * codes into plain answers: focus and exposure modes become an automatic yes or no, a resolution
 * index becomes UHD or not. Some calls do more than forward: the zoom reading is repeated,
 * exposure compensation is switched on before use, and the resolution register is used on two
 * camera types only.
 */
#include "Camera/ViscaCameraDriver.h"

#include "Camera/CameraControl.h"

#include <QDebug>

namespace {

// The zoom reading is tried this often before it counts as failed.
constexpr int zoomAttempts = 11;

} // namespace

ViscaCameraDriver::ViscaCameraDriver(std::unique_ptr<ControlSoftware::CameraControl> driver, SerialAccess access)
    : visca(std::move(driver)), access(std::move(access))
{
}

ViscaCameraDriver::~ViscaCameraDriver() = default;

int ViscaCameraDriver::cameraType() const
{
    return visca->cameraType();
}

void ViscaCameraDriver::setAbortFlag(const std::atomic_bool *flag)
{
    // The address of the flag is kept, not its value, so the flag has to stay alive until another
    // pointer is set here. Both holders get the same flag so that one abort request reaches this
    // class and the protocol object alike.
    access.abortFlag = flag;
    visca->setAbortFlag(flag);
}

void ViscaCameraDriver::setProbing(bool on)
{
    visca->setProbing(on);
}

bool ViscaCameraDriver::initializeLens()
{
    return visca->initializeLens();
}

bool ViscaCameraDriver::setZoom(int zoom)
{
    return visca->setZoomPosition(zoom);
}

bool ViscaCameraDriver::readZoom(int &zoom)
{
    // Ends at the first reading that succeeds, with no pause of its own between tries. After
    // eleven failures the result is false and zoom must not be used.
    for (int attempt = 0; attempt < zoomAttempts; ++attempt)
        if (visca->getZoomPosition(zoom))
            return true;
    return false;
}

bool ViscaCameraDriver::zoomTele()
{
    return visca->zoomTele();
}

bool ViscaCameraDriver::zoomWide()
{
    return visca->zoomWide();
}

bool ViscaCameraDriver::zoomStop()
{
    return visca->zoomStop();
}

bool ViscaCameraDriver::setFocus(int focus)
{
    return visca->setFocusPosition(focus);
}

bool ViscaCameraDriver::readFocus(int &focus)
{
    return visca->getFocusPosition(focus);
}

bool ViscaCameraDriver::readAutoFocus(bool &on)
{
    int mode = -1;
    const bool read = visca->getFocusMode(mode);
    // Mode 0 is automatic focus. Starting from -1 makes a failed reading that leaves mode alone
    // come out as "not automatic".
    on = mode == 0;
    return read;
}

bool ViscaCameraDriver::setManualFocus(bool manual)
{
    // Uses the same codes as readAutoFocus(): 0 is automatic, 1 manual.
    return visca->setFocusMode(manual ? 1 : 0);
}

bool ViscaCameraDriver::readIris(int &iris)
{
    return visca->getIrisPosition(iris);
}

bool ViscaCameraDriver::setIris(int iris)
{
    // The result is kept until after the log line, which is written for a failed command too.
    const bool set = visca->setIrisPosition(iris);
    qDebug() << " Iris set to:" << iris << "\n";
    return set;
}

bool ViscaCameraDriver::readShutter(int &shutter)
{
    return visca->getShutterPosition(shutter);
}

bool ViscaCameraDriver::setShutter(int shutter)
{
    const bool set = visca->setShutterPosition(shutter);
    qDebug() << " Shutter set to:" << shutter << "\n";
    return set;
}

bool ViscaCameraDriver::readGain(int &gain)
{
    return visca->getGainPosition(gain);
}

bool ViscaCameraDriver::setGain(int gain)
{
    const bool set = visca->setGainPosition(gain);
    qDebug() << " Gain set to:" << gain << "\n";
    return set;
}

bool ViscaCameraDriver::readExposure(int &exposure, bool &valid, const StepCounter &)
{
    visca->setExposureCompensationOn(1); // its result is not looked at
    const bool read = visca->getExposureCompensation(exposure);
    valid = read;
    return read;
}

bool ViscaCameraDriver::setExposure(int exposure)
{
    visca->setExposureCompensationOn(1);
    // Keeps the switch-on and the value that follows it apart; readExposure() has no such pause.
    access.wait(50);
    return visca->setExposureCompensation(exposure);
}

bool ViscaCameraDriver::readAutoExposure(bool &on)
{
    int mode = -1;
    const bool read = visca->getAEMode(mode);
    // Drops whatever a failed reading left behind, so the log shows -1 and on becomes false.
    if (!read)
        mode = -1;
    qDebug() << "Current Auto Exp Mode : " << mode << "\n";
    on = mode == 0;
    return read;
}

bool ViscaCameraDriver::setExposureMode(int mode)
{
    return visca->setAEMode(mode);
}

bool ViscaCameraDriver::readWhiteBalance(int &mode)
{
    mode = 0;
    const bool read = visca->getWhiteBalanceMode(mode);
    if (!read)
        qDebug() << "error reading WB Mode \n";
    qDebug() << " Current WB Mode is:" << mode << "\n";
    return read;
}

bool ViscaCameraDriver::setWhiteBalance(int mode)
{
    const bool set = visca->setWhiteBalanceMode(mode);
    if (set)
        qDebug() << "WB is set to:" << mode << "\n";
    return set;
}

bool ViscaCameraDriver::onePushWhiteBalance()
{
    return visca->onePushWhiteBalance();
}

bool ViscaCameraDriver::hasResolutionRegister() const
{
    // readUhd() and setUhd() both ask this first, so no other camera type is sent a resolution
    // register command.
    return visca->cameraType() == 2 || visca->cameraType() == 3;
}

bool ViscaCameraDriver::readUhd(bool &uhd)
{
    if (!hasResolutionRegister())
        return false;
    int index = -1;
    const bool read = visca->getResolutionRegister(index);
    // Index 6 alone counts as UHD. When the camera type has no register, the method has already
    // returned and uhd keeps the caller's value.
    uhd = read && index == 6;
    return read;
}

bool ViscaCameraDriver::setUhd(bool uhd)
{
    // Writes 6 for UHD and 4 otherwise, so readUhd() reads a 4 back as false. Without the register
    // nothing is sent and the result is false.
    return hasResolutionRegister() && visca->setResolutionRegister(uhd ? 6 : 4);
}

bool ViscaCameraDriver::readClarity(int &level)
{
    return visca->getClarityLevel(level);
}

bool ViscaCameraDriver::setClarity(int level)
{
    return visca->setClarityLevel(level);
}

bool ViscaCameraDriver::readInfraredCut(int &mode)
{
    return visca->getICRMode(mode);
}

bool ViscaCameraDriver::setInfraredCut(int mode)
{
    return visca->setICRMode(mode);
}

bool ViscaCameraDriver::setHdmiOutput(int mode)
{
    return visca->setHDMIRegister(mode);
}

bool ViscaCameraDriver::storePreset(int memory)
{
    return visca->memorySet(memory);
}

bool ViscaCameraDriver::recallPreset(int memory)
{
    return visca->memoryRecall(memory);
}
