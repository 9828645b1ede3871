#pragma once

#include "Camera/SerialAccess.h"
#include "Platform/Serial/ISerialLink.h"

#include <memory>

// A driver's open camera port and the buffer its reply reader reads into, with the
// opening, writing and closing that both camera drivers share.
class CameraLink
{
public:
    static constexpr int replyCapacity = 32;

    // How a written packet counts as good.
    enum class WriteRule {
        ByteCount,      // the last attempt wrote at least the whole packet
        CallSucceeded,  // the last attempt's call did not fail
    };

    explicit CameraLink(SerialAccess access = {});
    ~CameraLink();

    // The shared first steps of a driver's openPort: open, line settings at this speed,
    // camera time-outs, the 20 ms settling wait. Logs why an open failed.
    bool open(int portNumber, int baudRate);
    bool isOpen() const;

    // Writes the packet in up to three attempts.
    bool writePacket(const unsigned char *data, int size, WriteRule rule);
    // Reads up to size bytes under the camera time-outs; -1 when the port failed or is closed.
    int read(unsigned char *buffer, int size);
    // Reads what has already come, without waiting; -1 when the port failed or is closed.
    int readQueued(unsigned char *buffer, int size);
    // Reads what comes within ms, returning 10 ms after the last byte; -1 as above.
    int readFor(unsigned char *buffer, int size, int ms);
    // How long one read of a byte waits when nothing comes, under the current time-outs.
    int byteWaitMs() const;

    // The VISCA close: clear the queues, end pending I/O, close. False when nothing was open.
    bool closeClearingQueues();
    // The framed close: end pending I/O, close once.
    void closeOnce();
    void clearQueues();
    void clearReply();

    // Read interval 100 ms, 50 ms a byte plus 1000 ms in all; writes 500 ms a byte plus 1000.
    static SerialTimeouts cameraTimeouts();
    // The reads of a detection: 200 ms plus 2 ms a byte in all. A camera answers within
    // four video frames (at most 167 ms at 24 frames a second); the rest covers the reply's
    // bytes and a USB adapter's latency timer. Writes as above.
    static SerialTimeouts probeTimeouts();

    // While probing, the port is opened (and kept) with the probe time-outs; ending it puts
    // an open port back on the camera time-outs.
    void setProbing(bool on);
    bool isProbing() const { return probing; }
    // Bytes read since the port was last opened, -1 when that open failed: 0 after a probe
    // means the port is silent.
    int bytesSinceOpen() const { return received; }

    const SerialAccess &access() const { return serialAccess; }
    void setAbortFlag(const std::atomic_bool *flag);

    std::unique_ptr<ISerialLink> handle;
    int sourceAddress = 0;
    int broadcast = 0;
    unsigned char reply[replyCapacity] = {};
    int replyLength = 0;
    int replyType = 0;

    CameraLink(const CameraLink &) = delete;
    CameraLink &operator=(const CameraLink &) = delete;

private:
    SerialAccess serialAccess;
    bool probing = false;
    int received = -1;
};
