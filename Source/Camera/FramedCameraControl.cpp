/*
 * Controls a serial camera by reading and writing registers, each named by a five-byte address,
 * with a framed request and a checked reply per access. openPort has to succeed first: it opens
 * the link, recognises the camera by its white balance value and marks the session, which
 * disconnect ends before it closes the link. Readings turn a raw register value into a step, mode
 * or number; writes with a limited range check it before sending. The exchanges share the link's
 * reply buffer, so a value must be taken from it before the next request.
 */
#include "Camera/FramedCameraControl.h"

#include "Camera/SerialPort.h"

#include <chrono>

namespace {

using Byte = FramedCameraControl::Byte;
using Address = std::array<Byte, FramedCameraControl::readPayload>;
using Clock = std::chrono::steady_clock;

constexpr int baudRate = 38400;
constexpr Byte stx = 0x02;
constexpr Byte etx = 0x03;
constexpr Byte frameKind = 0x4A;
constexpr Byte busyKind = 0x40;
constexpr Byte readDirection = 0x00;
constexpr Byte writeDirection = 0x80;
constexpr int replyBytesPerRead = 31;
// A camera that keeps sending 02 40 frames is given up on after this much.
constexpr int maxBusyRereads = 4;
constexpr auto replyDeadline = std::chrono::seconds(5);

constexpr Address autoExposureRegister {0x80, 0x00, 0x00, 0x00, 0x02};
constexpr Address autoExposureSwitch {0x80, 0x00, 0x00, 0x00, 0x00};
constexpr Address autoFocusRegister {0x10, 0x00, 0x01, 0x00, 0x01};
constexpr Address exposureModeRegister {0x80, 0x00, 0x02, 0x00, 0x02};
constexpr Address focusRegister {0x10, 0x00, 0x0A, 0x00, 0x0B};
constexpr Address gainRegister {0x80, 0x00, 0x30, 0x00, 0x31};
constexpr Address irisRegister {0x10, 0x00, 0x0C, 0x00, 0x0D};
constexpr Address shutterRegister {0x80, 0x00, 0x10, 0x00, 0x11};
constexpr Address whiteBalanceRegister {0x80, 0x00, 0x62, 0x00, 0x67};
constexpr Address whiteBalanceA {0x80, 0x00, 0x62, 0x00, 0x63};
constexpr Address whiteBalanceB {0x80, 0x00, 0x66, 0x00, 0x67};
constexpr Address onePushRegister {0x80, 0x00, 0x60, 0x00, 0x60};
constexpr Address zoomRegister {0x10, 0x00, 0x08, 0x00, 0x09};
constexpr Address sessionRegister {0x10, 0x00, 0x00, 0x00, 0x00};

// Must stay in ascending order, since zoomStepForPosition stops at the first entry that is not
// below the reading. Entry 0 is step 1.
constexpr std::array<int, 35> zoomPositions {
    22, 92, 153, 207, 256, 299, 339, 375, 408, 439, 468, 519, 564, 604, 640, 673, 702, 742,
    800, 848, 890, 927, 960, 990, 1017, 1042, 1065, 1088, 1109, 1129, 1148, 1166, 1184, 1190, 1200};
// Must stay in descending order for readShutter; the closing 0 catches the smallest readings.
constexpr std::array<int, 9> shutterValues {674, 624, 599, 561, 499, 436, 374, 124, 0};
constexpr std::array<Byte, 10> gainBytes {0x00, 0x05, 0x0A, 0x0F, 0x14, 0x19, 0x1E, 0x23, 0x28, 0x2D};
constexpr std::array<Byte, 6> exposureModesWritten {0x00, 0x12, 0x25, 0x32, 0x37, 0x41};
// Differs from the written list in the fifth mode, 0x39 against 0x37, so the two cannot be merged.
constexpr std::array<Byte, 6> exposureModesRead {0x00, 0x12, 0x25, 0x32, 0x39, 0x41};
struct WhiteBalancePair
{
    int first;
    int second;
};
// The first number identifies the mode in readings and in openPort; the second is only written.
constexpr std::array<WhiteBalancePair, 3> whiteBalancePairs {{{498, 80}, {201, 275}, {340, 185}}};
constexpr int autoFocusOnValue = 0x11AF;
constexpr int topZoomPosition = 1200;
constexpr int wideZoomPosition = 22;

// Gain step p is the byte pair g[p-1], g[p], low byte first.
int gainValue(int step)
{
    // Step 1 gives 0x00 + 256 * 0x05 = 1280 and step 9 gives 11560. A step needs two neighbouring
    // entries, hence nine steps from ten bytes.
    return gainBytes[size_t(step - 1)] + 256 * gainBytes[size_t(step)];
}

Byte checksum(const Byte *bytes, int from, int to)
{
    unsigned sum = 0;
    for (int i = from; i <= to; ++i)
        sum += bytes[i];
    return Byte(sum & 0xFF);
}

} // namespace

FramedCameraControl::FramedCameraControl(const std::vector<int> &ports, SerialAccess access)
    : link(access)
{
    SerialPort::sweepPorts(ports, baudRate, false, access);
}

// --- frames ------------------------------------------------------------------------------

FramedCameraControl::Frame FramedCameraControl::writeFrame(const Address &address, const Byte *data,
                                                           int dataSize)
{
    Frame frame;
    auto &bytes = frame.bytes;
    const int payload = readPayload + dataSize;
    bytes[0] = stx;
    bytes[1] = frameKind;
    bytes[2] = dataSize > 0 ? writeDirection : readDirection;
    bytes[3] = Byte(payload);
    for (int i = 0; i < readPayload; ++i)
        bytes[size_t(4 + i)] = address[size_t(i)];
    for (int i = 0; i < dataSize; ++i)
        bytes[size_t(4 + readPayload + i)] = data[i];
    // The sum runs from the kind byte to the last payload byte and leaves out the start byte. A
    // read of the zoom register is 02 4A 00 05 10 00 08 00 09 70 03: payload 5, sum 0x70, 11 bytes
    // in all.
    bytes[size_t(4 + payload)] = checksum(bytes.data(), 1, 3 + payload);
    bytes[size_t(5 + payload)] = etx;
    frame.size = 6 + payload;
    return frame;
}

FramedCameraControl::Frame FramedCameraControl::readFrame(const Address &address)
{
    return writeFrame(address, nullptr, 0);
}

bool FramedCameraControl::replyIsValid(const Byte *reply, int count, bool carriesValue)
{
    // Six framing bytes and the five-byte address make the shortest reply; a value adds two data
    // bytes, hence the 7 below.
    constexpr int shortest = 11;
    if (count < shortest || reply[0] != stx)
        return false;
    const int payload = reply[3];
    if (payload < readPayload || (carriesValue && payload < 7))
        return false;
    // The payload length comes from the reply itself, so it is held against the received count
    // before it serves as an index. Bytes after the end mark are ignored.
    const int end = 5 + payload;
    if (end >= count || reply[end] != etx)
        return false;
    return reply[end - 1] == checksum(reply, 1, 3 + payload);
}

bool FramedCameraControl::zoomStepForPosition(int position, int &step)
{
    // Position 100 lies between 92 and 153 and gives step 2, the one below. Anything under 22
    // gives step 1, and above 1200 the search fails with step untouched.
    for (int i = 0; i < int(zoomPositions.size()); ++i) {
        if (position == zoomPositions[size_t(i)]) {
            step = i + 1;
            return true;
        }
        if (position < zoomPositions[size_t(i)]) {
            step = i > 0 ? i : 1;
            return true;
        }
    }
    return false;
}

// --- exchanges ---------------------------------------------------------------------------

bool FramedCameraControl::request(const Frame &frame, bool carriesValue)
{
    if (!link.writePacket(frame.bytes.data(), frame.size, CameraLink::WriteRule::CallSucceeded))
        return false;
    return readReply(carriesValue);
}

bool FramedCameraControl::readReply(bool carriesValue)
{
    const auto deadline = Clock::now() + replyDeadline;
    for (int rereads = 0;; ++rereads) {
        // A short reply must never hand over the bytes of the one before.
        link.clearReply();
        const int count = link.read(link.reply, replyBytesPerRead);
        if (count <= 0)
            return false;
        link.replyLength = count;
        link.replyType = link.reply[1];
        if (link.replyType != busyKind)
            return replyIsValid(link.reply, count, carriesValue);
        // After a busy frame the next one is read without sending the request again, up to five
        // reads in all. The deadline is looked at between reads and does not cut a read short.
        if (rereads >= maxBusyRereads || Clock::now() > deadline)
            return false;
    }
}

bool FramedCameraControl::readValue(const Address &address)
{
    return request(readFrame(address), true);
}

bool FramedCameraControl::writeByte(const Address &address, Byte value)
{
    return request(writeFrame(address, &value, 1), false);
}

bool FramedCameraControl::writeWord(const Address &address, int value)
{
    const Byte data[] = {Byte(value & 0xFF), Byte((value >> 8) & 0xFF)};
    return request(writeFrame(address, data, 2), false);
}

// --- opening and closing -----------------------------------------------------------------

bool FramedCameraControl::openPort(int portNumber)
{
    port = portNumber;
    if (!link.open(portNumber, baudRate))
        return false;
    // The camera is recognised by holding one of the three preset white balance values; a port
    // that answers with any other value is closed again.
    if (readValue(whiteBalanceRegister)) {
        const int value = replyValue();
        for (const WhiteBalancePair &pair : whiteBalancePairs) {
            if (value == pair.first) {
                connected = 1;
                writeSessionFlag(1);
                return true;
            }
        }
    }
    link.closeOnce();
    return false;
}

void FramedCameraControl::disconnect()
{
    // The session byte needs the open link, so it goes out before closing, and only after a
    // successful openPort.
    if (connected == 1)
        writeSessionFlag(0);
    connected = 0;
    link.closeOnce();
}

bool FramedCameraControl::writeSessionFlag(int value)
{
    // The register is inverted: a flag of 1 sends 0x00 and a flag of 0 sends 0x01.
    return writeByte(sessionRegister, value == 0 ? 0x01 : 0x00);
}

// --- readings ----------------------------------------------------------------------------

bool FramedCameraControl::readAutoExposure(bool &on)
{
    if (!readValue(autoExposureRegister))
        return false;
    // Byte 9 is the first data byte, after four header bytes and the address.
    on = link.reply[9] == 0xC0;
    return true;
}

bool FramedCameraControl::readAutoFocus(bool &on)
{
    if (!readValue(autoFocusRegister))
        return false;
    on = replyValue() == autoFocusOnValue;
    return true;
}

bool FramedCameraControl::readExposureMode(int &mode)
{
    if (!readValue(exposureModeRegister))
        return false;
    // A byte that is not in the list leaves mode as the caller set it, with a result of true.
    for (int i = 0; i < int(exposureModesRead.size()); ++i)
        if (link.reply[9] == exposureModesRead[size_t(i)])
            mode = i + 1;
    return true;
}

bool FramedCameraControl::readFocus(int &focus)
{
    if (!readValue(focusRegister))
        return false;
    focus = replyValue();
    return true;
}

bool FramedCameraControl::readGain(int &step)
{
    if (!readValue(gainRegister))
        return false;
    const int value = replyValue();
    // Rounds up to the next step: 2000 lies between 1280 and 2565 and reads as step 2. Above 11560
    // the reading fails.
    for (int p = 1; p <= 9; ++p) {
        if (gainValue(p) >= value) {
            step = p;
            return true;
        }
    }
    return false;
}

bool FramedCameraControl::readIris(int &iris)
{
    if (!readValue(irisRegister))
        return false;
    // Undoes the factor of 30 in writeIris and drops a remainder: 765 reads as 25.
    iris = replyValue() / 30;
    return true;
}

bool FramedCameraControl::readShutter(int &step)
{
    if (!readValue(shutterRegister))
        return false;
    const int value = replyValue();
    // A reading of 600 passes 674 and 624 and stops at 599, which is step 3.
    for (int p = 1; p <= int(shutterValues.size()); ++p) {
        if (shutterValues[size_t(p - 1)] <= value) {
            step = p;
            return true;
        }
    }
    return false;
}

bool FramedCameraControl::readWhiteBalance(int &mode)
{
    // Modes count from 0 here, so after a failure only the return value tells this 0 from the
    // first mode.
    mode = 0;
    if (!readValue(whiteBalanceRegister))
        return false;
    const int value = replyValue();
    for (int i = 0; i < int(whiteBalancePairs.size()); ++i) {
        if (value == whiteBalancePairs[size_t(i)].first) {
            mode = i;
            return true;
        }
    }
    return false;
}

// The four bytes some cameras were sent before this reading are left out: their first
// byte was never defined and their answer is unused.
bool FramedCameraControl::readZoom(int &step)
{
    step = 0;
    if (!readValue(zoomRegister))
        return false;
    int found = 0;
    if (!zoomStepForPosition(replyValue(), found))
        return false;
    step = found;
    return true;
}

// --- writes ------------------------------------------------------------------------------

bool FramedCameraControl::writeAutoFocus(int on)
{
    return writeByte(autoFocusRegister, on != 0 ? 0x80 : 0x00);
}

bool FramedCameraControl::writeExposureMode(int mode)
{
    if (mode < 1 || mode > int(exposureModesWritten.size()))
        return false;
    return writeByte(exposureModeRegister, exposureModesWritten[size_t(mode - 1)]);
}

bool FramedCameraControl::writeFocus(int focus)
{
    if (focus < 193 || focus > 567)
        return false;
    return writeWord(focusRegister, focus);
}

bool FramedCameraControl::writeGain(int step)
{
    if (step < 1 || step > 9)
        return false;
    return writeWord(gainRegister, gainValue(step));
}

bool FramedCameraControl::writeIris(int iris)
{
    if (iris < 12 || iris > 33)
        return false;
    return writeWord(irisRegister, 30 * iris);
}

bool FramedCameraControl::writeShutter(int step)
{
    if (step < 1 || step > int(shutterValues.size()))
        return false;
    return writeWord(shutterRegister, shutterValues[size_t(step - 1)]);
}

bool FramedCameraControl::writeShutterValue(int value)
{
    if (value < -640 || value > 749)
        return false;
    // The register gets one less than the value, so 7 sends 6. Negative numbers go out as 16-bit
    // two's complement: -640 sends 0xFD7F.
    return writeWord(shutterRegister, value - 1);
}

bool FramedCameraControl::writeWhiteBalanceA(int value)
{
    return writeWord(whiteBalanceA, value);
}

bool FramedCameraControl::writeWhiteBalanceB(int value)
{
    return writeWord(whiteBalanceB, value);
}

bool FramedCameraControl::writeWhiteBalance(int mode)
{
    if (mode < 0 || mode >= int(whiteBalancePairs.size()))
        return false;
    const WhiteBalancePair &pair = whiteBalancePairs[size_t(mode)];
    // Mode 1 sends 201 to one register and 275 to the other; the result reports only whether the
    // mode was in range.
    writeWhiteBalanceA(pair.first);
    writeWhiteBalanceB(pair.second);
    return true;
}

bool FramedCameraControl::triggerOnePush()
{
    return writeByte(onePushRegister, 0x80);
}

bool FramedCameraControl::writeZoom(int step)
{
    if (step < 1 || step > int(zoomPositions.size()))
        return false;
    return writeWord(zoomRegister, zoomPositions[size_t(step - 1)]);
}

bool FramedCameraControl::writeZoomTele()
{
    return writeWord(zoomRegister, topZoomPosition);
}

bool FramedCameraControl::writeZoomWide()
{
    return writeWord(zoomRegister, wideZoomPosition);
}

bool FramedCameraControl::writeZoomStop()
{
    return writeWord(zoomRegister, 0);
}

bool FramedCameraControl::setAutoExposure(bool on)
{
    if (on) {
        // The settings go out before the switch, which is written last and alone decides the
        // result. The registers receive 6 for the shutter, 8990 for gain step 7 and 750 for the
        // iris.
        writeShutterValue(7);
        writeGain(7);
        writeIris(25);
        writeByte(exposureModeRegister, 0x41);
        writeAutoFocusRegister(true);
    } else {
        // Switching off leaves the exposure mode register as it is.
        writeAutoFocusRegister(false);
        writeGain(5);
        writeIris(14);
        writeShutterValue(7);
    }
    return writeByte(autoExposureSwitch, on ? 0xC0 : 0x00);
}

// After a failed reading nothing is written: a guessed register address could change
// another setting of the camera.
bool FramedCameraControl::writeAutoFocusRegister(bool on)
{
    if (!readValue(autoFocusRegister))
        return false;
    // The last address byte follows the state just read, not the state asked for: a camera
    // reporting 0x11AF is written at the address ending in 1, any other at the one ending in 0.
    const Byte selector = replyValue() == autoFocusOnValue ? 1 : 0;
    const Address address {0x10, 0x00, 0x01, 0x00, selector};
    return writeByte(address, on ? 0xFF : 0x00);
}
