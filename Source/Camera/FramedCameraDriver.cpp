/*
 * Adapts the serial-camera interface to one FramedCameraControl, which it owns and disconnects
 * when destroyed. Most calls pass straight through with the protocol's own result. A few
 * translate: the manual-focus and exposure-mode arguments become on/off values, white-balance
 * modes shift by one, and an exposure reading can first send a write. No camera values are kept
 * here.
 */
#include "Camera/FramedCameraDriver.h"

#include "Camera/FramedCameraControl.h"

#include <QDebug>

// Takes ownership. The pointer must not be null, since no method checks it, the destructor
// included.
FramedCameraDriver::FramedCameraDriver(std::unique_ptr<FramedCameraControl> driver) : framed(std::move(driver))
{
}

FramedCameraDriver::~FramedCameraDriver()
{
    framed->disconnect();
}

void FramedCameraDriver::setAbortFlag(const std::atomic_bool *flag)
{
    framed->setAbortFlag(flag);
}

void FramedCameraDriver::setProbing(bool on)
{
    framed->setProbing(on);
}

bool FramedCameraDriver::setZoom(int zoom)
{
    return framed->writeZoom(zoom);
}

bool FramedCameraDriver::readZoom(int &zoom)
{
    const bool read = framed->readZoom(zoom);
    // Logged only on success, because after a failed exchange zoom may not hold a reading.
    if (read)
        qDebug() << "Control::getZoom" << zoom;
    return read;
}

bool FramedCameraDriver::zoomTele()
{
    return framed->writeZoomTele();
}

bool FramedCameraDriver::zoomWide()
{
    return framed->writeZoomWide();
}

bool FramedCameraDriver::zoomStop()
{
    return framed->writeZoomStop();
}

bool FramedCameraDriver::setFocus(int focus)
{
    return framed->writeFocus(focus);
}

bool FramedCameraDriver::readFocus(int &focus)
{
    return framed->readFocus(focus);
}

bool FramedCameraDriver::readAutoFocus(bool &on)
{
    return framed->readAutoFocus(on);
}

bool FramedCameraDriver::setManualFocus(bool manual)
{
    // The meaning flips here: manual true writes 0 (automatic focus off), manual false writes 1.
    return framed->writeAutoFocus(manual ? 0 : 1);
}

bool FramedCameraDriver::readIris(int &iris)
{
    return framed->readIris(iris);
}

bool FramedCameraDriver::setIris(int iris)
{
    return framed->writeIris(iris);
}

bool FramedCameraDriver::readShutter(int &shutter)
{
    return framed->readShutter(shutter);
}

bool FramedCameraDriver::setShutter(int shutter)
{
    return framed->writeShutter(shutter);
}

bool FramedCameraDriver::readGain(int &gain)
{
    return framed->readGain(gain);
}

bool FramedCameraDriver::setGain(int gain)
{
    return framed->writeGain(gain);
}

// Automatic exposure, when on, is set again before the mode is read.
bool FramedCameraDriver::readExposure(int &exposure, bool &valid, const StepCounter &count)
{
    bool autoExposure = false;
    framed->readAutoExposure(autoExposure); // a failed reading counts as off
    // The renewal counts as a step of its own. Its outcome does not stop the mode reading below.
    if (autoExposure)
        count(framed->setAutoExposure(true));
    const bool read = framed->readExposureMode(exposure);
    // A reply with mode 0 returns true with valid false: the exchange succeeded, but the value
    // must not be used.
    valid = read && exposure != 0; // 0: the byte matched no mode
    return read;
}

bool FramedCameraDriver::setExposure(int exposure)
{
    return framed->writeExposureMode(exposure);
}

bool FramedCameraDriver::readAutoExposure(bool &on)
{
    return framed->readAutoExposure(on);
}

bool FramedCameraDriver::setExposureMode(int mode)
{
    // Only 0 turns automatic exposure on. Any other mode turns it off, and the mode number itself
    // is not passed on.
    return framed->setAutoExposure(mode == 0);
}

bool FramedCameraDriver::readWhiteBalance(int &mode)
{
    int register_ = 0;
    const bool read = framed->readWhiteBalance(register_);
    if (!read)
        qDebug() << "error reading WB Mode \n";
    // The interface numbers the modes from 1, so register value 0 becomes mode 1 and 2 becomes 3.
    // A failed reading still yields mode 1, together with a false result.
    mode = read ? register_ + 1 : 1;
    return read;
}

bool FramedCameraDriver::setWhiteBalance(int mode)
{
    // The inverse of the shift in readWhiteBalance: modes 1 to 3 are passed on as 0 to 2.
    return framed->writeWhiteBalance(mode - 1);
}

bool FramedCameraDriver::onePushWhiteBalance()
{
    return framed->triggerOnePush();
}
