#pragma once

#include "Platform/Serial/ISerialPortEnumerator.h"

// The serial ports of this machine. USB serial adapters are listed as COM ports described
// "USB Serial Port", as the camera facade expects: a converter /dev/ttyUSBk (FTDI, CP210x,
// PL2303, CH340: the usb-serial drivers) as "COM<k+1>", a CDC-ACM adapter /dev/ttyACMk
// as "COM<k+101>", k from 0 to 99. A node the system reports counts when it has a USB
// vendor id; a node found only by its name in the device folder (a pty linked there, a
// node udev has not described yet) counts by its name. Every other port keeps its own
// name and description. Each COM entry is also registered in SerialDeviceMap.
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
    static constexpr int firstAcmPort = 101;

    // deviceFolder: where the ttyUSB and ttyACM nodes are looked for; the system's own
    // port information describes only the nodes of /dev.
    explicit SerialPortEnumerator(const QString &deviceFolder = QStringLiteral("/dev"));

    // What the system reports of one port.
    struct SystemPort
    {
        QString portName;       // "ttyUSB0"
        QString description;
        QString systemLocation; // "/dev/ttyUSB0"
        bool hasVendorIdentifier = false;
        bool foundByName = false; // a node of the device folder the system did not describe
        QString manufacturer;
        int vendorId = -1;
        int productId = -1;
    };

    QVector<SerialPortEntry> availablePorts() const override;

    static QVector<SerialPortEntry> parsePortsVariable(const QString &value);
    static QVector<SerialPortEntry> mapSystemPorts(const QVector<SystemPort> &ports);
    // The COM number of a USB serial node name ("ttyUSB0" 1, "ttyACM0" 101); 0 for others.
    static int comNumberOfNode(const QString &nodeName);
    // The ttyUSB and ttyACM nodes of the folder, by name, as ports the system did not describe.
    static QVector<SystemPort> nodesInFolder(const QString &folder);

private:
    QString folder;
};
