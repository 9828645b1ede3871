// Port discovery: the VERIDAN_SERIAL_PORTS seam, the mapping of the system's ports to the
// COM names the camera facade looks for, and a simulated CDC-ACM camera in a device folder
// found and driven.

#include "Camera/Control.h"
#include "Platform/Serial/SerialDeviceMap.h"
#include "Platform/Serial/SerialPortEnumerator.h"

#include "CameraSimulator.h"

#include <QTemporaryDir>

#include <QtTest>

// Checks how serial ports become numbered COM entries, taken from an environment variable, a list
// of system ports or the nodes of a folder. SerialPortEnumerator does the mapping, and most
// results are flattened by describe and compared as one string. Listing ports also records the
// device path behind each COM number in SerialDeviceMap, which outlives the enumerator, so cleanup
// clears both the map and the variable after each test. The last test puts a simulated camera
// behind a folder's ttyACM0 and lets Control find and drive it through the same enumerator. The
// metatype declaration is what lets a test data column hold a vector of entries.
Q_DECLARE_METATYPE(QVector<SerialPortEntry>)

namespace {

SerialPortEntry entry(const QString &name, const QString &description, const QString &path)
{
    SerialPortEntry port;
    port.name = name;
    port.description = description;
    port.devicePath = path;
    return port;
}

// The fixed description is what a port shows once it has a COM name, whatever the system called
// it: ttyUSB0 with "FT232R USB UART" is expected as COM1 with "USB Serial Port".
SerialPortEntry usb(const char *name, const char *path)
{
    return entry(QString::fromLatin1(name), QStringLiteral("USB Serial Port"), QString::fromLatin1(path));
}

// Manufacturer, vendor id and product id stay at their defaults here; vendorAndProductShown fills
// them in afterwards.
SerialPortEnumerator::SystemPort systemPort(const QString &name, const QString &description,
                                            const QString &location, bool hasVendorIdentifier)
{
    SerialPortEnumerator::SystemPort port;
    port.portName = name;
    port.description = description;
    port.systemLocation = location;
    port.hasVendorIdentifier = hasVendorIdentifier;
    return port;
}

// Joins the entries in list order, so a wrong order fails the comparison as well as a wrong entry,
// and the failure message is readable. Vendor and product are not part of the text;
// vendorAndProductShown compares those fields directly.
QString describe(const QVector<SerialPortEntry> &entries)
{
    QStringList parts;
    for (const SerialPortEntry &entry : entries)
        parts << entry.name + QLatin1Char('|') + entry.description + QLatin1Char('|') + entry.devicePath;
    return parts.join(QStringLiteral("; "));
}

} // namespace

class PortsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void parseVariable_data();
    void parseVariable();
    void variableListsExactlyItsEntries();
    void systemPortsMapped();
    void vendorAndProductShown();
    void defaultDevicePaths();
    void nodesInFolder();
    void acmCameraFoundAndDriven_data();
    void acmCameraFoundAndDriven();
};

// QtTest runs this after each test and each data row, also when one has failed. Both the variable
// and the map belong to the whole process: a path left for COM101, for instance, would replace the
// /dev/ttyACM0 that defaultDevicePaths expects.
void PortsTest::cleanup()
{
    qunsetenv(SerialPortEnumerator::portsVariable);
    SerialDeviceMap::clear();
}

void PortsTest::parseVariable_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QVector<SerialPortEntry>>("entries");
    QTest::newRow("two, in order") << QStringLiteral("COM12=/tmp/p70;COM5=/tmp/m48")
                                   << QVector<SerialPortEntry> {usb("COM12", "/tmp/p70"), usb("COM5", "/tmp/m48")};
    QTest::newRow("empty") << QString() << QVector<SerialPortEntry> {};
    QTest::newRow("trailing separator") << QStringLiteral("COM1=/dev/pts/3;")
                                        << QVector<SerialPortEntry> {usb("COM1", "/dev/pts/3")};
    // A path has to be absolute. The bad first entry is dropped alone and does not stop the valid
    // one after it.
    QTest::newRow("relative path") << QStringLiteral("COM3=tmp/p70;COM4=/tmp/k70")
                                   << QVector<SerialPortEntry> {usb("COM4", "/tmp/k70")};
    // Six entries, each with its own defect: four digits, a name without COM, no equals sign, no
    // name, a number that is not digits, and no path.
    QTest::newRow("malformed") << QStringLiteral("COM1234=/tmp/a;ttyS0=/dev/ttyS0;COM7;=/tmp/b;COMx=/tmp/c;COM8=")
                               << QVector<SerialPortEntry> {};
    // Together with COM1234 in the row above this sets the limit at three digits.
    QTest::newRow("three digits") << QStringLiteral("COM123=/tmp/x")
                                  << QVector<SerialPortEntry> {usb("COM123", "/tmp/x")};
}

void PortsTest::parseVariable()
{
    QFETCH(QString, value);
    QFETCH(QVector<SerialPortEntry>, entries);
    const QVector<SerialPortEntry> parsed = SerialPortEnumerator::parsePortsVariable(value);
    QCOMPARE(describe(parsed), describe(entries));
}

void PortsTest::variableListsExactlyItsEntries()
{
    qputenv(SerialPortEnumerator::portsVariable, "");
    SerialPortEnumerator enumerator;
    QVERIFY(enumerator.availablePorts().isEmpty());

    qputenv(SerialPortEnumerator::portsVariable, "COM12=/tmp/p70;COM5=/tmp/m48");
    const QVector<SerialPortEntry> listed = enumerator.availablePorts();
    QCOMPARE(describe(listed), describe({usb("COM12", "/tmp/p70"), usb("COM5", "/tmp/m48")}));
    // Listing the ports also fills the map. COM12 and COM5 now lead to the listed paths, while
    // COM6, which was not listed, keeps its default node, one below its number.
    QCOMPARE(SerialDeviceMap::devicePath(12), QStringLiteral("/tmp/p70"));
    QCOMPARE(SerialDeviceMap::devicePath(5), QStringLiteral("/tmp/m48"));
    QCOMPARE(SerialDeviceMap::devicePath(6), QStringLiteral("/dev/ttyUSB5"));
}

void PortsTest::systemPortsMapped()
{
    using System = SerialPortEnumerator::SystemPort;
    // A port needs a vendor identifier as well as a known node name to become a COM port. ttyUSB1
    // has the right name but no identifier, so it keeps its own name and description, as ttyS0 and
    // rfcomm0 do.
    const QVector<System> system {
        systemPort(QStringLiteral("ttyUSB0"), QStringLiteral("FT232R USB UART"), QStringLiteral("/dev/ttyUSB0"), true),
        systemPort(QStringLiteral("ttyUSB3"), QStringLiteral("CP2102"), QStringLiteral("/dev/ttyUSB3"), true),
        systemPort(QStringLiteral("ttyUSB1"), QString(), QStringLiteral("/dev/ttyUSB1"), false),
        systemPort(QStringLiteral("ttyACM0"), QStringLiteral("Arduino Uno"), QStringLiteral("/dev/ttyACM0"), true),
        systemPort(QStringLiteral("ttyS0"), QString(), QStringLiteral("/dev/ttyS0"), false),
        systemPort(QStringLiteral("rfcomm0"), QStringLiteral("Bluetooth"), QStringLiteral("/dev/rfcomm0"), false),
    };
    // Same order as the input, not sorted by number. ttyUSB nodes count from COM1, so ttyUSB3 is
    // COM4; ttyACM nodes count from COM101.
    const QVector<SerialPortEntry> expected {
        usb("COM1", "/dev/ttyUSB0"),
        usb("COM4", "/dev/ttyUSB3"),
        entry(QStringLiteral("ttyUSB1"), QString(), QStringLiteral("/dev/ttyUSB1")),
        usb("COM101", "/dev/ttyACM0"),
        entry(QStringLiteral("ttyS0"), QString(), QStringLiteral("/dev/ttyS0")),
        entry(QStringLiteral("rfcomm0"), QStringLiteral("Bluetooth"), QStringLiteral("/dev/rfcomm0")),
    };
    QCOMPARE(describe(SerialPortEnumerator::mapSystemPorts(system)), describe(expected));
}

// The ids are shown as four hexadecimal digits with the leading zero kept, so 0x0403 gives "FTDI
// (0403)". The system's own description, which the entry's description drops, survives in the
// product text.
void PortsTest::vendorAndProductShown()
{
    SerialPortEnumerator::SystemPort port = systemPort(QStringLiteral("ttyUSB2"), QStringLiteral("FT232R USB UART"),
                                                       QStringLiteral("/dev/ttyUSB2"), true);
    port.manufacturer = QStringLiteral("FTDI");
    port.vendorId = 0x0403;
    port.productId = 0x6001;
    const QVector<SerialPortEntry> entries = SerialPortEnumerator::mapSystemPorts({port});
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].name, QStringLiteral("COM3"));
    QCOMPARE(entries[0].vendor, QStringLiteral("FTDI (0403)"));
    QCOMPARE(entries[0].product, QStringLiteral("FT232R USB UART (6001)"));
}

// Numbers 1 to 100 stand for ttyUSB0 to ttyUSB99, and those from 101 on for ttyACM nodes, so 112
// is ttyACM11. comNumberOfNode goes the other way and answers 0 for a node without a number:
// ttyACM100 would need 201, and ttyS0 belongs to neither range.
void PortsTest::defaultDevicePaths()
{
    QCOMPARE(SerialDeviceMap::devicePath(1), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(SerialDeviceMap::devicePath(100), QStringLiteral("/dev/ttyUSB99"));
    QCOMPARE(SerialDeviceMap::devicePath(101), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(SerialDeviceMap::devicePath(112), QStringLiteral("/dev/ttyACM11"));
    QCOMPARE(SerialPortEnumerator::comNumberOfNode(QStringLiteral("ttyACM3")), 104);
    QCOMPARE(SerialPortEnumerator::comNumberOfNode(QStringLiteral("ttyUSB12")), 13);
    QCOMPARE(SerialPortEnumerator::comNumberOfNode(QStringLiteral("ttyACM100")), 0);
    QCOMPARE(SerialPortEnumerator::comNumberOfNode(QStringLiteral("ttyS0")), 0);
}

// Nodes by name, ordered by COM number; other names and plain folders are no ports.
void PortsTest::nodesInFolder()
{
    // ttyUSB9 and ttyUSB10 tell numeric order from alphabetic order, in which ttyUSB10 would come
    // first.
    QTemporaryDir folder;
    CameraSimulator a(QStringLiteral("P70"));
    CameraSimulator b(QStringLiteral("P70"));
    CameraSimulator c(QStringLiteral("P70"));
    QVERIFY(a.start(folder.filePath(QStringLiteral("ttyACM1"))));
    QVERIFY(b.start(folder.filePath(QStringLiteral("ttyUSB10"))));
    QVERIFY(c.start(folder.filePath(QStringLiteral("ttyUSB9"))));
    // By its name alone this folder would be listed as COM1.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("ttyUSB0")));
    QFile other(folder.filePath(QStringLiteral("ttyS0")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    SerialPortEnumerator enumerator(folder.path());
    const QVector<SerialPortEntry> listed = enumerator.availablePorts();
    // One arg call fills in all three places, because QString::arg replaces every occurrence of
    // the lowest marker.
    QCOMPARE(describe(listed), QStringLiteral("COM10|USB Serial Port|%1/ttyUSB9; COM11|USB Serial Port|%1/ttyUSB10; "
                                              "COM102|USB Serial Port|%1/ttyACM1")
                                   .arg(folder.path()));
    QCOMPARE(SerialDeviceMap::devicePath(102), folder.filePath(QStringLiteral("ttyACM1")));
}

void PortsTest::acmCameraFoundAndDriven_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("cameraType");
    QTest::newRow("VISCA") << QStringLiteral("P70") << 1;
    QTest::newRow("M48") << CameraSimulator::framedModel() << 9;
}

// A camera behind a CDC-ACM adapter, as /dev/ttyACM0 is for it, through the whole port check.
void PortsTest::acmCameraFoundAndDriven()
{
    QFETCH(QString, model);
    QFETCH(int, cameraType);
    QTemporaryDir folder;
    CameraSimulator camera(model, CameraSimulator::Motion::Fast);
    QVERIFY2(camera.start(folder.filePath(QStringLiteral("ttyACM0"))), qPrintable(camera.errorString()));

    // Control takes over the enumerator, which looks in the temporary folder, so ports of the
    // machine running the test play no part.
    Control control(std::make_unique<SerialPortEnumerator>(folder.path()), SerialAccess());
    // This has to come before the zoom calls: it finds the camera and sets the type and port
    // number they depend on.
    control.checkPorts();
    QVERIFY(control.cameraFound);
    QCOMPARE(control.cameraType, cameraType);
    QCOMPARE(control.portList(), QVector<int> {101});
    QCOMPARE(control.currentPortNumber(), 101);

    // The test uses a smaller zoom for type 9 than for the other type; in both cases the value
    // read back must equal the one set.
    const int zoom = cameraType == 9 ? 20 : 50;
    QCOMPARE(control.setZoom(zoom), 1);
    // Starts as false, so the check below proves that getZoom itself reported a successful read.
    bool read = false;
    QCOMPARE(control.getZoom(&read), zoom);
    QVERIFY(read);
}

// Needs no widgets, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(PortsTest)
#include "tst_ports.moc"
