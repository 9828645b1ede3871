// Port discovery: the VERIDAN_SERIAL_PORTS seam and the mapping of the system's ports
// to the COM names the camera facade looks for.

#include "Platform/Serial/SerialDeviceMap.h"
#include "Platform/Serial/SerialPortEnumerator.h"

#include <QtTest>

Q_DECLARE_METATYPE(QVector<SerialPortEntry>)

namespace {

SerialPortEntry usb(const char *name, const char *path)
{
    return {QString::fromLatin1(name), QStringLiteral("USB Serial Port"), QString::fromLatin1(path)};
}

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
};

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
    QTest::newRow("relative path") << QStringLiteral("COM3=tmp/p70;COM4=/tmp/k70")
                                   << QVector<SerialPortEntry> {usb("COM4", "/tmp/k70")};
    QTest::newRow("malformed") << QStringLiteral("COM1234=/tmp/a;ttyS0=/dev/ttyS0;COM7;=/tmp/b;COMx=/tmp/c;COM8=")
                               << QVector<SerialPortEntry> {};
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
    QCOMPARE(SerialDeviceMap::devicePath(12), QStringLiteral("/tmp/p70"));
    QCOMPARE(SerialDeviceMap::devicePath(5), QStringLiteral("/tmp/m48"));
    QCOMPARE(SerialDeviceMap::devicePath(6), QStringLiteral("/dev/ttyUSB5"));
}

void PortsTest::systemPortsMapped()
{
    using System = SerialPortEnumerator::SystemPort;
    const QVector<System> system {
        {QStringLiteral("ttyUSB0"), QStringLiteral("FT232R USB UART"), QStringLiteral("/dev/ttyUSB0"), true},
        {QStringLiteral("ttyUSB3"), QStringLiteral("CP2102"), QStringLiteral("/dev/ttyUSB3"), true},
        {QStringLiteral("ttyUSB1"), QString(), QStringLiteral("/dev/ttyUSB1"), false},
        {QStringLiteral("ttyACM0"), QStringLiteral("Arduino Uno"), QStringLiteral("/dev/ttyACM0"), true},
        {QStringLiteral("ttyS0"), QString(), QStringLiteral("/dev/ttyS0"), false},
        {QStringLiteral("rfcomm0"), QStringLiteral("Bluetooth"), QStringLiteral("/dev/rfcomm0"), false},
    };
    const QVector<SerialPortEntry> expected {
        usb("COM1", "/dev/ttyUSB0"),
        usb("COM4", "/dev/ttyUSB3"),
        {QStringLiteral("ttyUSB1"), QString(), QStringLiteral("/dev/ttyUSB1")},
        {QStringLiteral("ttyACM0"), QStringLiteral("Arduino Uno"), QStringLiteral("/dev/ttyACM0")},
        {QStringLiteral("ttyS0"), QString(), QStringLiteral("/dev/ttyS0")},
        {QStringLiteral("rfcomm0"), QStringLiteral("Bluetooth"), QStringLiteral("/dev/rfcomm0")},
    };
    QCOMPARE(describe(SerialPortEnumerator::mapSystemPorts(system)), describe(expected));
}

QTEST_GUILESS_MAIN(PortsTest)
#include "tst_ports.moc"
