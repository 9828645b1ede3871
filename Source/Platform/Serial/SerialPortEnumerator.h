#pragma once

#include "Platform/Serial/ISerialPortEnumerator.h"

// The serial ports of this machine. A USB serial converter /dev/ttyUSBk (a port with a
// USB vendor id) is listed as "COM<k+1>", described "USB Serial Port", as the camera
// facade expects; every other port keeps its own name and description. Each COM entry
// is also registered in SerialDeviceMap.
//
// When the environment variable VERIDAN_SERIAL_PORTS is set, even empty, exactly its
// entries are listed instead, each described "USB Serial Port":
//     VERIDAN_SERIAL_PORTS="COM12=/tmp/p70;COM5=/tmp/m48"
// Names must be COM with one to three digits and paths absolute; other entries are
// logged and skipped. Tests and simulated cameras on ptys use it.
class SerialPortEnumerator : public ISerialPortEnumerator
{
public:
    static constexpr const char *portsVariable = "VERIDAN_SERIAL_PORTS";
    static constexpr const char *usbSerialDescription = "USB Serial Port";

    // What the system reports of one port.
    struct SystemPort
    {
        QString portName;       // "ttyUSB0"
        QString description;
        QString systemLocation; // "/dev/ttyUSB0"
        bool hasVendorIdentifier = false;
    };

    QVector<SerialPortEntry> availablePorts() const override;

    static QVector<SerialPortEntry> parsePortsVariable(const QString &value);
    static QVector<SerialPortEntry> mapSystemPorts(const QVector<SystemPort> &ports);
};
