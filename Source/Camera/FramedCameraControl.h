#pragma once

#include "Camera/CameraLink.h"

#include <array>
#include <vector>

// The driver of camera type 9, the M48 camera, at 38400 baud 8N1. Every request is one
// checksummed frame  02 4A dir L payload sum 03  and one reply read on the calling
// thread; one thread at a time. The driver logs nothing: failures come back as false.
class FramedCameraControl
{
public:
    using Byte = unsigned char;

    static constexpr int readPayload = 5;
    static constexpr int maxFrame = 13;

    // A finished frame on the stack.
    struct Frame
    {
        std::array<Byte, maxFrame> bytes {};
        int size = 0;
    };

    // Sweeps the candidate ports at 38400 baud.
    explicit FramedCameraControl(const std::vector<int> &ports, SerialAccess access = {});

    // True when the M48 camera answered its white-balance registers on this port.
    bool openPort(int portNumber);
    // Ends the session (when one was opened) and closes the port once.
    void disconnect();
    bool isConnected() const { return connected == 1; }
    void setAbortFlag(const std::atomic_bool *flag) { link.setAbortFlag(flag); }
    // Detection reads under the short probe time-outs (CameraLink::setProbing).
    void setProbing(bool on) { link.setProbing(on); }
    // True when the last opened port sent no byte at all.
    bool portWasSilent() const { return link.bytesSinceOpen() == 0; }

    bool readAutoExposure(bool &on);
    bool readAutoFocus(bool &on);
    bool readExposureMode(int &mode);
    bool readFocus(int &focus);
    bool readGain(int &step);
    bool readIris(int &iris);
    bool readShutter(int &step);
    bool readWhiteBalance(int &mode);
    bool readZoom(int &step);

    bool writeAutoFocus(int on);
    bool writeExposureMode(int mode);
    bool writeFocus(int focus);
    bool writeGain(int step);
    bool writeIris(int iris);
    bool writeShutter(int step);
    bool writeShutterValue(int value);
    bool writeWhiteBalanceA(int value);
    bool writeWhiteBalanceB(int value);
    bool writeWhiteBalance(int mode);
    bool triggerOnePush();
    bool writeZoom(int step);
    bool writeZoomTele();
    bool writeZoomWide();
    bool writeZoomStop();
    bool writeSessionFlag(int value);
    bool setAutoExposure(bool on);
    bool writeAutoFocusRegister(bool on);

    // The frame of a read (no data) or a write (one or two data bytes, low byte first).
    static Frame readFrame(const std::array<Byte, readPayload> &address);
    static Frame writeFrame(const std::array<Byte, readPayload> &address, const Byte *data, int dataSize);
    // The one check of a reply: at least 11 bytes, STX first, ETX at 5 + L within the
    // bytes read, a correct checksum. A reply whose value is used must also carry the
    // two value bytes at 9 and 10 inside its payload (the read layout, L = 7).
    static bool replyIsValid(const Byte *reply, int count, bool carriesValue);
    // The zoom step 1 to 35 of a zoom position; false above the top position.
    static bool zoomStepForPosition(int position, int &step);

    FramedCameraControl(const FramedCameraControl &) = delete;
    FramedCameraControl &operator=(const FramedCameraControl &) = delete;

private:
    using Address = std::array<Byte, readPayload>;

    bool request(const Frame &frame, bool carriesValue);
    bool readReply(bool carriesValue);
    bool readValue(const Address &address);
    bool writeByte(const Address &address, Byte value);
    bool writeWord(const Address &address, int value);
    int replyValue() const { return link.reply[9] + 256 * link.reply[10]; }

    CameraLink link;
    int port = 0;
    int connected = 0;
};
