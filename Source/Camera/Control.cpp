#include "Camera/Control.h"

#include "Camera/CameraControl.h"
#include "Camera/FramedCameraControl.h"
#include "Camera/FramedCameraDriver.h"
#include "Camera/ViscaCameraDriver.h"
#include "Platform/Serial/SerialPortEnumerator.h"

#include <QDebug>
#include <QRegularExpression>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

constexpr int detectionPasses = 5;
constexpr int failuresBeforeReport = 5;
constexpr int framedType = 9;

void report(bool *ok, bool value)
{
    if (ok)
        *ok = value;
}

// One candidate port probed by one driver of its own, on a thread of its own.
template <typename Driver>
struct PortProbe
{
    explicit PortProbe(int port) : port(port) {}

    const int port;
    std::atomic_bool stop {false}; // the links' abort flag
    bool done = false;             // under the phase's mutex
    bool found = false;
    bool silent = false;
    std::unique_ptr<Driver> driver; // kept when found; destroyed before stop
    std::thread worker;
};

template <typename Driver>
using PortProbes = std::vector<std::unique_ptr<PortProbe<Driver>>>;

template <typename Driver>
PortProbes<Driver> probesFor(const QVector<int> &ports)
{
    PortProbes<Driver> probes;
    for (int port : ports)
        probes.push_back(std::make_unique<PortProbe<Driver>>(port));
    return probes;
}

// Probes every port at once: probe(entry, access) runs on the entry's thread with an
// access whose abort flag is the entry's own. Returns the index of the first port in list
// order that found a camera, or -1. Once it is known, the later ports are stopped; the
// caller's abort stops them all. Every thread is joined before the return.
template <typename Driver, typename Probe>
int probeConcurrently(PortProbes<Driver> &probes, const SerialAccess &access, Probe probe)
{
    std::mutex mutex;
    std::condition_variable changed;
    for (auto &entry : probes) {
        SerialAccess own = access;
        own.abortFlag = &entry->stop;
        PortProbe<Driver> *raw = entry.get();
        const auto run = [raw, own, &probe, &mutex, &changed]() {
            const bool found = probe(*raw, own);
            {
                std::lock_guard<std::mutex> lock(mutex);
                raw->found = found;
                raw->done = true;
            }
            changed.notify_all();
        };
        try {
            raw->worker = std::thread(run);
        } catch (const std::system_error &) {
            run(); // no thread to be had: this port is probed here, the others go on
        }
    }
    int winner = -1;
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            const bool aborted = access.aborted();
            bool allDone = true;
            bool decided = false;
            for (size_t i = 0; i < probes.size(); ++i) {
                if (!probes[i]->done) {
                    allDone = false;
                    if (!decided && !aborted)
                        break;
                    continue;
                }
                if (!decided && probes[i]->found) {
                    winner = int(i);
                    decided = true;
                    for (size_t later = i + 1; later < probes.size(); ++later)
                        probes[later]->stop = true;
                }
            }
            if (aborted)
                for (auto &entry : probes)
                    entry->stop = true;
            if (allDone)
                break;
            // The caller's abort flag is watched, not signalled.
            changed.wait_for(lock, std::chrono::milliseconds(10));
        }
    }
    for (auto &entry : probes)
        if (entry->worker.joinable())
            entry->worker.join();
    return winner;
}

// The VISCA check of one port: the opening, then the power inquiry.
bool tryViscaPort(ControlSoftware::CameraControl &visca, int port)
{
    if (!visca.openPort(port)) {
        qDebug() << "ERROR: Port could not be opened\n";
        return false;
    }
    int power = 0;
    if (!visca.inquirePower(power)) {
        qDebug() << "No camera on this port \n";
        return false;
    }
    qDebug() << "Camera is found! Current Port is: " << port + 1 << " \n";
    return true;
}

} // namespace

Control::Control(QObject *parent)
    : Control(std::make_unique<SerialPortEnumerator>(), SerialAccess(), parent)
{
}

Control::Control(std::unique_ptr<ISerialPortEnumerator> enumerator, SerialAccess access,
                 QObject *parent)
    : QObject(parent), enumerator(std::move(enumerator)), access(std::move(access))
{
}

Control::~Control()
{
    qDebug() << "Control::~Control";
    driver.reset(); // the M48's session ends; a VISCA camera gets its interface clear
    qDebug() << "Control::~Control" << "end";
}

bool Control::count(bool success)
{
    if (success) {
        failures = 0;
        return true;
    }
    ++failures;
    if (failures > failuresBeforeReport)
        emit cameraSignalFailure();
    return false;
}

// --- detection ---------------------------------------------------------------------------

int Control::portNumberFromName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^COM([0-9]{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void Control::buildPortList()
{
    const QVector<SerialPortEntry> entries = enumerator ? enumerator->availablePorts() : QVector<SerialPortEntry>();
    for (const SerialPortEntry &entry : entries) {
        qDebug() << qPrintable(entry.description);
        qDebug() << "Control::buildPortList" << qPrintable(entry.name) << qPrintable(entry.devicePath)
                 << "vendor:" << qPrintable(entry.vendor) << "product:" << qPrintable(entry.product);
        if (entry.description != QLatin1String(SerialPortEnumerator::usbSerialDescription))
            continue;
        const int number = portNumberFromName(entry.name);
        if (number == 0) {
            qDebug() << "Control::buildPortList: not a port name" << qPrintable(entry.name);
            continue;
        }
        ports.append(number);
    }
}

void Control::checkPorts(std::atomic_bool *abortFlag)
{
    access.abortFlag = abortFlag;
    buildPortList();
    // A port that opened and sent not one byte to a protocol's probe is not probed with
    // that protocol again: a silent port costs the short probe time-out once, not once a
    // pass. A port that answered anything, or could not be opened, is tried every pass.
    QVector<int> viscaPorts = ports;
    QVector<int> framedPorts = ports;
    for (int pass = 0; !cameraFound && pass < detectionPasses && !aborted(); ++pass) {
        if (!ports.isEmpty() && viscaPorts.isEmpty() && framedPorts.isEmpty())
            break;
        if (ports.isEmpty() || !viscaPorts.isEmpty()) {
            cameraType = 1;
            if (probeViscaCamera(viscaPorts)) {
                cameraType = driver->cameraType();
                cameraFound = true;
                driver->setProbing(false);
                driver->setAbortFlag(nullptr);
                access.abortFlag = nullptr;
                return;
            }
            cameraType = 0;
            cameraFound = false;
        }
        if (aborted())
            break;
        if ((ports.isEmpty() || !framedPorts.isEmpty()) && probeFramedCamera(framedPorts)) {
            driver->setProbing(false);
            driver->setAbortFlag(nullptr);
            access.abortFlag = nullptr;
            return;
        }
    }
    qDebug() << "Control::checkPorts" << "END";
    cameraFound = false;
    access.abortFlag = nullptr;
}

bool Control::probeViscaCamera(QVector<int> &candidates)
{
    using ControlSoftware::CameraControl;
    if (candidates.isEmpty()) {
        sweepNothing(false);
        return false;
    }
    PortProbes<CameraControl> probes = probesFor<CameraControl>(candidates);
    const int winner = probeConcurrently(probes, access, [](PortProbe<CameraControl> &entry, const SerialAccess &own) {
        // Each port is swept by its own driver, at the driver's line settings.
        entry.driver = std::make_unique<CameraControl>(std::vector<int> {entry.port}, own);
        entry.driver->setProbing(true);
        const bool found = !own.aborted() && tryViscaPort(*entry.driver, entry.port);
        entry.silent = entry.driver->portWasSilent();
        if (!found)
            entry.driver.reset();
        return found;
    });
    QVector<int> silent;
    for (int i = 0; i < int(probes.size()); ++i) {
        currentPort = probes[size_t(i)]->port;
        if (i == winner) {
            driver = std::make_unique<ViscaCameraDriver>(std::move(probes[size_t(i)]->driver), access);
            driver->setAbortFlag(access.abortFlag);
            return true;
        }
        if (probes[size_t(i)]->silent)
            silent.append(currentPort);
        qDebug() << "No Camera in port P70";
    }
    for (int port : qAsConst(silent))
        candidates.removeAll(port);
    return false;
}

bool Control::probeFramedCamera(QVector<int> &candidates)
{
    cameraType = framedType;
    if (candidates.isEmpty()) {
        sweepNothing(true);
        cameraType = 0;
        return false;
    }
    PortProbes<FramedCameraControl> probes = probesFor<FramedCameraControl>(candidates);
    const int winner = probeConcurrently(probes, access, [](PortProbe<FramedCameraControl> &entry, const SerialAccess &own) {
        entry.driver = std::make_unique<FramedCameraControl>(std::vector<int> {entry.port}, own);
        entry.driver->setProbing(true);
        const bool found = !own.aborted() && entry.driver->openPort(entry.port);
        entry.silent = entry.driver->portWasSilent();
        if (!found) {
            entry.driver->disconnect();
            entry.driver.reset();
        }
        return found;
    });
    QVector<int> silent;
    for (int i = 0; i < int(probes.size()); ++i) {
        currentPort = probes[size_t(i)]->port;
        if (i == winner) {
            qDebug() << "Camera Detected";
            driver = std::make_unique<FramedCameraDriver>(std::move(probes[size_t(i)]->driver));
            driver->setAbortFlag(access.abortFlag);
            cameraType = framedType;
            cameraFound = true;
            // A camera on a later port too is let go in its own session.
            for (size_t later = size_t(i) + 1; later < probes.size(); ++later)
                if (probes[later]->driver)
                    probes[later]->driver->disconnect();
            return true;
        }
        if (probes[size_t(i)]->silent)
            silent.append(currentPort);
        qDebug() << "No Camera in port M48";
    }
    for (int port : qAsConst(silent))
        candidates.removeAll(port);
    cameraType = 0;
    return false;
}

void Control::sweepNothing(bool framedPass)
{
    if (framedPass) {
        FramedCameraControl framed(std::vector<int>(), access);
        framed.disconnect();
    } else {
        ControlSoftware::CameraControl visca(std::vector<int>(), access);
    }
}

bool Control::initializeLens()
{
    return driver && driver->initializeLens();
}

int Control::checkCamera()
{
    return driver ? driver->cameraType() : cameraType;
}

// --- zoom and focus ----------------------------------------------------------------------

int Control::setZoom(int zoom)
{
    qDebug() << "Control::setZoom" << zoom;
    if (!driver)
        return 0;
    return count(driver->setZoom(zoom)) ? 1 : 0;
}

int Control::getZoom(bool *ok)
{
    int zoom = 0;
    const bool read = driver && driver->readZoom(zoom);
    report(ok, read);
    return read ? zoom : 0;
}

int Control::setFocus(int focus)
{
    qDebug() << "current Focus" << focus;
    return driver && driver->setFocus(focus) ? 1 : 0;
}

int Control::getFocus(bool *ok)
{
    int focus = 0;
    const bool read = driver && driver->readFocus(focus);
    if (!read) {
        focus = 0;
        qDebug() << "error reading focus value \n";
    }
    qDebug() << "Current Focus is:" << focus << "\n";
    report(ok, read);
    return focus;
}

bool Control::getAutoFocus(bool *ok)
{
    bool on = false;
    const bool read = driver && driver->readAutoFocus(on);
    report(ok, read);
    return read && on;
}

int Control::setAF(bool mode)
{
    // mode true is manual focus.
    return driver && driver->setManualFocus(mode) ? 1 : 0;
}

void Control::setZoomTele()
{
    qDebug() << "Control::setZoomTele";
    if (driver)
        driver->zoomTele();
}

void Control::setZoomWide()
{
    qDebug() << "Control::setZoomWide";
    if (driver)
        driver->zoomWide();
}

void Control::stopZoom()
{
    qDebug() << "Control::stopZoom";
    if (driver)
        driver->zoomStop();
}

// --- iris, shutter, gain, exposure -------------------------------------------------------

int Control::getIris(bool *ok)
{
    int iris = 0;
    const bool read = driver && driver->readIris(iris);
    if (!read) {
        iris = 0;
        qDebug() << "error reading focus value \n";
    }
    qDebug() << "Current Iris is:" << iris << "\n";
    report(ok, read);
    return iris;
}

int Control::setIris(int iris)
{
    if (!driver)
        return 0;
    return count(driver->setIris(iris)) ? 1 : 0;
}

int Control::getShutter(bool *ok)
{
    int shutter = 0;
    const bool read = driver && count(driver->readShutter(shutter));
    if (!read) {
        shutter = 0;
        qDebug() << "error reading shutter value \n";
    }
    qDebug() << "Current Shutter is:" << shutter << "\n";
    report(ok, read);
    return shutter;
}

int Control::setShutter(int shutter)
{
    if (!driver)
        return 0;
    return count(driver->setShutter(shutter)) ? 1 : 0;
}

// A good gain reading leaves the failure count as it is.
int Control::getGain(bool *ok)
{
    int gain = 0;
    const bool read = driver && driver->readGain(gain);
    if (!read && driver) {
        gain = 0;
        qDebug() << "error reading gain value \n";
        count(false);
    }
    qDebug() << "Current gain is:" << gain << "\n";
    report(ok, read);
    return read ? gain : 0;
}

int Control::setGain(int shutter)
{
    if (!driver)
        return 0;
    return count(driver->setGain(shutter)) ? 1 : 0;
}

void Control::onePushTrigger()
{
    if (!driver)
        return;
    if (!count(driver->onePushWhiteBalance()))
        qDebug() << "error setting one push trigger \n";
}

int Control::getExposure(bool *ok)
{
    if (!driver) {
        report(ok, false);
        return 0;
    }
    int exposure = 0;
    bool valid = false;
    const bool read = count(driver->readExposure(exposure, valid, [this](bool success) { return count(success); }));
    if (!read) {
        exposure = 0;
        valid = false;
        qDebug() << "error reading exposure value \n";
    }
    qDebug() << "Exposure is set to:" << exposure << "\n";
    report(ok, valid);
    return exposure;
}

int Control::setExposure(int shutter)
{
    if (!driver)
        return 0;
    const bool set = driver->setExposure(shutter);
    qDebug() << " Exposure set to:" << shutter << "\n";
    return count(set) ? 1 : 0;
}

bool Control::getAutoBright(bool *ok)
{
    bool on = false;
    const bool read = driver && driver->readAutoExposure(on);
    report(ok, read);
    return read && on;
}

int Control::setAB(int mode)
{
    if (!driver)
        return 0;
    return count(driver->setExposureMode(mode)) ? 1 : 0;
}

// --- white balance -----------------------------------------------------------------------

int Control::getWBMode(bool *ok)
{
    if (!driver) {
        report(ok, false);
        return 0;
    }
    int mode = 0;
    const bool read = count(driver->readWhiteBalance(mode));
    report(ok, read);
    return mode;
}

int Control::setWBMode(int mode)
{
    qDebug() << "Control::setWBMode";
    if (!driver || !driver->setWhiteBalance(mode)) {
        qDebug() << "error setting WB value \n";
        if (driver)
            count(false);
        return -1;
    }
    count(true);
    qDebug() << "Control::setWBMode" << "end";
    access.wait(20);
    if (mode == 3 && !count(driver->onePushWhiteBalance()))
        qDebug() << "error setting one push trigger \n";
    return 0;
}

// --- resolution, clarity, memories, ICR, HDMI --------------------------------------------

bool Control::getCameraRes(bool *ok)
{
    bool uhd = false;
    const bool read = driver && driver->readUhd(uhd);
    report(ok, read);
    return read && uhd;
}

bool Control::setCameraRes(int value)
{
    return driver && driver->setUhd(value != 0);
}

void Control::setClarity(int value)
{
    if (driver)
        driver->setClarity(value);
}

int Control::getClarity(bool *ok)
{
    int level = 0;
    const bool read = driver && driver->readClarity(level);
    report(ok, read);
    return read ? level : 0;
}

void Control::setMemory(int value)
{
    qDebug() << "Control::setMemory" << value;
    if (driver && !driver->storePreset(value))
        qDebug() << "error setting memmory" << value << "\n";
}

bool Control::recallMemory(int value)
{
    qDebug() << "Control::recallMemory" << value;
    if (!driver)
        return false;
    if (!driver->recallPreset(value)) {
        qDebug() << "error setting memmory" << value << "\n";
        return false;
    }
    return true;
}

void Control::setICR(int value)
{
    if (driver && !driver->setInfraredCut(value))
        qDebug() << "ERROR: ICR setting failed";
}

int Control::getICR(bool *ok)
{
    int mode = 0;
    const bool read = driver && driver->readInfraredCut(mode);
    report(ok, read);
    return read ? mode : 0;
}

void Control::setHDMIOutput(int mode)
{
    if (driver)
        driver->setHdmiOutput(mode);
}

void Control::setHDMIOutput()
{
    setHDMIOutput(1);
}
