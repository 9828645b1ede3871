#pragma once

#include "Camera/CameraLink.h"

#include <array>
#include <chrono>
#include <initializer_list>
#include <vector>

namespace ControlSoftware {

// The VISCA driver of camera types 1 to 8, at 9600 baud 8N1. Every operation is a
// blocking request and reply on the calling thread; one thread at a time.
// An operation succeeds only on the reply it waits for: a completion (an address-set
// reply for the address set) from the camera; an error reply fails and is logged.
//
// A command is acknowledged on one of the camera's two sockets within the short
// time-out and completes on that socket when the camera has done it: a zoom or focus
// move or a preset recall only when the lens arrives, seconds later. The driver waits
// for that Completion within the command's own time-out; a Completion or error of
// another socket (the late answer of an earlier command) is noted and passed over. While
// a command of its own may still be running (acknowledged, not completed, within twice
// its time-out) or a zoom drive is going, the driver sends no interface clear, which
// would cancel it, and reads the queued replies instead of discarding them.
class CameraControl
{
public:
    // How long the driver waits, in ms; waits beyond the first are counted in read
    // time-outs of the port (about 1 s each, 0.2 s while probing).
    struct Timeouts
    {
        int motionMs = 10000;  // Completion of a zoom or focus move, one-push AF, lens init
        int presetMs = 10000;  // Completion of a preset recall
        int settingMs = 3000;  // Completion of any other command
    };

    struct CameraInfo
    {
        int address = 0;
        int vendorId = 0;
        int modelId = 0;
        int romVersion = 0;
        int socketNumber = 0;
    };

    // Sweeps the candidate ports at 9600 baud.
    explicit CameraControl(const std::vector<int> &ports, SerialAccess access = {});
    // Sends the interface clear and closes the port.
    ~CameraControl();

    bool openPort(int portNumber);
    int cameraType() const { return type; }
    bool closePort();
    const CameraInfo &cameraInfo() const { return info; }
    const Timeouts &timeouts() const { return limits; }
    void setTimeouts(const Timeouts &timeouts) { limits = timeouts; }
    // True while a command of this driver may still be running in the camera.
    bool commandMayBeRunning();
    int cameraCount() const { return chainCount; }
    void setAbortFlag(const std::atomic_bool *flag) { link.setAbortFlag(flag); }
    // Detection reads under the short probe time-outs (CameraLink::setProbing).
    void setProbing(bool on) { link.setProbing(on); }
    // True when the last opened port sent no byte at all.
    bool portWasSilent() const { return link.bytesSinceOpen() == 0; }

    bool getZoomPosition(int &zoom);
    bool setZoomPosition(int zoom);
    bool zoomTele();
    bool zoomWide();
    bool zoomStop();
    bool getFocusPosition(int &position);
    bool setFocusPosition(int position);
    bool getFocusMode(int &mode);
    bool setFocusMode(int mode);
    bool getAEMode(int &mode);
    bool setAEMode(int mode);
    bool setExposureCompensationOn(int on);
    bool getExposureCompensation(int &value);
    bool setExposureCompensation(int value);
    bool getShutterPosition(int &step);
    bool setShutterPosition(int step);
    bool getIrisPosition(int &step);
    bool setIrisPosition(int step);
    bool getGainPosition(int &step);
    bool setGainPosition(int step);
    bool getWhiteBalanceMode(int &mode);
    bool setWhiteBalanceMode(int mode);
    bool onePushWhiteBalance();
    bool getClarityLevel(int &level);
    bool setClarityLevel(int level);
    bool getICRMode(int &mode);
    bool setICRMode(int mode);
    bool getResolutionRegister(int &index);
    bool setResolutionRegister(int index);
    bool setHDMIRegister(int mode);
    bool memorySet(int memory);
    bool memoryRecall(int memory);
    bool initializeLens();
    bool inquirePower(int &power);
    bool sendCommand74(int value);
    bool clearInterface();
    bool setAddress();
    bool refineCameraType();

    // The zoom positions of a camera type at each whole zoom factor from 1x; empty for
    // an unknown type.
    static std::vector<unsigned short> zoomTable(int cameraType);
    // Zoom in tenths of the factor for a position (a position beyond the table is the
    // table's top), and the position for a zoom in tenths (false when out of range).
    static int zoomForPosition(int cameraType, unsigned position);
    static bool positionForZoom(int cameraType, int zoom, unsigned &position);

    CameraControl(const CameraControl &) = delete;
    CameraControl &operator=(const CameraControl &) = delete;

private:
    using Clock = std::chrono::steady_clock;
    enum class Before { None, Purge, InterfaceClear };
    // An inquiry's or interface clear's answer (socket 0), a command's ACK and
    // Completion, the address-set reply.
    enum class Expect { Answer, Command, AddressSet };

    // What of this driver's may still run: [0] a zoom drive, [1] and [2] the sockets.
    struct Running
    {
        bool on = false;
        Clock::time_point until;
    };

    void prepare(Before before);
    bool send(std::initializer_list<unsigned char> command);
    // The first byte within this many read time-outs, the others within one each.
    bool readMessage(int firstByteWaits = 1);
    bool readReply(Expect expect, int completionMs = 0);
    // Reads the replies already queued (or, with quietMs, until the line has been quiet
    // that long) and notes the Completions and errors in them.
    void collectQueuedReplies(int quietMs = 0);
    // After a reply that was not what was asked for, its rest or a reply to an earlier
    // request may still be on its way: it is read off before the next request, so it is
    // never taken as that request's answer.
    void settleLine();
    void markRunning(int slot, int ms);
    int completionTimeoutFor(std::initializer_list<unsigned char> bytes) const;
    void waitIfPending();
    bool command(std::initializer_list<unsigned char> bytes);
    bool inquiry(std::initializer_list<unsigned char> bytes, int replyLength);
    int nibbleValue() const;
    int byteAt(int index) const { return link.reply[index]; }

    int chainCount = 0;
    int port = 0;
    bool pendingWait = false;
    int type = 0;
    CameraLink link;
    CameraInfo info;
    Timeouts limits;
    std::array<Running, 3> running {};
    bool unsettled = false;
};

} // namespace ControlSoftware
