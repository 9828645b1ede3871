#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

// Line settings of one serial port, as the camera drivers give them.
struct SerialLineSettings
{
    enum Parity { NoParity, OddParity, EvenParity };
    enum StopBits { OneStopBit, OneAndHalfStopBits, TwoStopBits };

    int baudRate = 9600;
    int dataBits = 8;
    Parity parity = NoParity;
    StopBits stopBits = OneStopBit;
};

// Read and write time-outs with the meaning the camera protocols were written for:
// a read of n bytes returns when n bytes have come, or readInterval ms after the last
// byte, or after readConstant + readMultiplier * n ms in all; a write of n bytes gives up
// after writeConstant + writeMultiplier * n ms. A zero interval or total means no such
// limit. readInterval == returnAtOnce with zero read totals returns what is queued.
struct SerialTimeouts
{
    static constexpr int returnAtOnce = -1;

    int readInterval = 0;
    int readMultiplier = 0;
    int readConstant = 0;
    int writeMultiplier = 0;
    int writeConstant = 0;
};

// One serial port, opened exclusively. Blocking calls on the caller's thread; one
// thread at a time. Implemented over termios and by test doubles.
class ISerialLink
{
public:
    virtual ~ISerialLink() = default;

    // Opens the device for reading and writing, shared with no other holder.
    virtual bool open(const QString &devicePath) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Raw mode with the given speed and framing, no flow control, modem lines low;
    // anything still queued from an earlier holder is discarded.
    virtual bool configure(const SerialLineSettings &settings) = 0;
    virtual void setTimeouts(const SerialTimeouts &timeouts) = 0;

    // Bytes read (0 on a time-out or an abort), or -1 when the port failed.
    virtual int read(unsigned char *buffer, int size) = 0;
    // Bytes written before the deadline, or -1 when the port failed.
    virtual int write(const unsigned char *data, int size) = 0;

    // Discards the bytes waiting in both directions.
    virtual void clearQueues() = 0;
    // Ends pending reads and writes; calls here are synchronous, so there are none.
    virtual void abortPendingIo() {}
    // Clears a latched line error; termios latches none.
    virtual void clearErrors() {}

    // While *flag is true every wait of this link ends as a time-out. May be null.
    virtual void setAbortFlag(const std::atomic_bool *flag) = 0;

    // What went wrong last, in words for the log.
    virtual QString errorString() const = 0;
};

// Makes the link a driver opens its ports with; empty means the termios link.
using SerialLinkFactory = std::function<std::unique_ptr<ISerialLink>()>;
