#pragma once

#include <QString>
#include <QVector>

// One serial port as port discovery lists it.
struct SerialPortEntry
{
    QString name;        // "COM3" for a USB serial converter, else the system's own name
    QString description; // "USB Serial Port" for a USB serial converter
    QString devicePath;  // the device to open
    QString vendor;      // "FTDI (0403)" where the system knows the adapter, else empty
    QString product;     // "FT232R USB UART (6001)" where the system knows it, else empty
};

// Lists the serial ports of the machine, in order. Tests pass their own.
class ISerialPortEnumerator
{
public:
    virtual ~ISerialPortEnumerator() = default;
    virtual QVector<SerialPortEntry> availablePorts() const = 0;
};
