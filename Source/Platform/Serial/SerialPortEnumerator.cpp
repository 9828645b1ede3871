/*
 * Builds the list of serial ports, either from an environment variable or from what the system
 * reports plus a scan of the device folder. In the second case both sources become SystemPort
 * records, which mapSystemPorts() turns into entries, renaming USB adapters to COM numbers.
 * Whichever source was used, availablePorts() ends by registering the COM entries in
 * SerialDeviceMap, so a later lookup by number leads to the same path as the list.
 */
#include "Platform/Serial/SerialPortEnumerator.h"

#include "Platform/Serial/SerialDeviceMap.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QSerialPortInfo>

#include <algorithm>

namespace {

const QRegularExpression &comName()
{
    static const QRegularExpression pattern(QStringLiteral("^COM([0-9]{1,3})$"));
    return pattern;
}

const QRegularExpression &usbNodeName()
{
    static const QRegularExpression pattern(QStringLiteral("^tty(USB|ACM)([0-9]{1,2})$"));
    return pattern;
}

// A negative id means that none is known and leaves the name alone. Otherwise the id is added as
// at least four hex digits: "ACME" with id 1027 becomes "ACME (0403)", and an empty name becomes
// "0403".
QString withId(const QString &name, int id)
{
    if (id < 0)
        return name;
    const QString hex = QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
    return name.isEmpty() ? hex : name + QStringLiteral(" (") + hex + QLatin1Char(')');
}

// Ports that kept their own name do not match the pattern and are passed over. If two entries
// share a number, the later one wins in the map.
void registerComPorts(const QVector<SerialPortEntry> &entries)
{
    for (const SerialPortEntry &entry : entries) {
        const QRegularExpressionMatch match = comName().match(entry.name);
        if (match.hasMatch() && !entry.devicePath.isEmpty())
            SerialDeviceMap::registerPort(match.captured(1).toInt(), entry.devicePath);
    }
}

} // namespace

QVector<SerialPortEntry> SerialPortEnumerator::parsePortsVariable(const QString &value)
{
    QVector<SerialPortEntry> entries;
    const QStringList items = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        const int equals = item.indexOf(QLatin1Char('='));
        const QString name = item.left(equals).trimmed();
        const QString path = equals < 0 ? QString() : item.mid(equals + 1).trimmed();
        // Without an equals sign, left(-1) has put the whole item into name, so the sign is tested
        // separately from the name.
        if (equals < 0 || !comName().match(name).hasMatch() || !QDir::isAbsolutePath(path)) {
            qWarning() << portsVariable << "entry skipped (COMn=/absolute/path expected):" << item;
            continue;
        }
        entries.append({name, QString::fromLatin1(usbSerialDescription), path});
    }
    return entries;
}

SerialPortEnumerator::SerialPortEnumerator(const QString &deviceFolder) : folder(deviceFolder)
{
}

// The result is at least 1 for a matching name, which leaves 0 free to mean no match. With two
// digits at most, ttyUSB99 gives 100 and stays just below ttyACM0 at 101, so the two kinds cannot
// collide.
int SerialPortEnumerator::comNumberOfNode(const QString &nodeName)
{
    const QRegularExpressionMatch match = usbNodeName().match(nodeName);
    if (!match.hasMatch())
        return 0;
    const int index = match.captured(2).toInt();
    return match.captured(1) == QLatin1String("USB") ? index + 1 : index + firstAcmPort;
}

QVector<SerialPortEnumerator::SystemPort> SerialPortEnumerator::nodesInFolder(const QString &folder)
{
    QVector<SystemPort> nodes;
    QDir dir(folder);
    // QDir::System is needed because device nodes are not regular files; QDir::Files also admits
    // links to them.
    const QStringList names = dir.entryList({QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")},
                                            QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        // The wildcards let through names such as ttyUSB100 or ttyUSB-old, which have no COM
        // number.
        if (comNumberOfNode(name) == 0)
            continue;
        SystemPort node;
        node.portName = name;
        node.systemLocation = dir.filePath(name);
        node.foundByName = true;
        nodes.append(node);
    }
    // ttyUSB10 after ttyUSB9: by adapter kind, then by number.
    std::sort(nodes.begin(), nodes.end(), [](const SystemPort &a, const SystemPort &b) {
        return comNumberOfNode(a.portName) < comNumberOfNode(b.portName);
    });
    return nodes;
}

QVector<SerialPortEntry> SerialPortEnumerator::mapSystemPorts(const QVector<SystemPort> &ports)
{
    QVector<SerialPortEntry> entries;
    for (const SystemPort &port : ports) {
        const int number = comNumberOfNode(port.portName);
        SerialPortEntry entry {port.portName, port.description, port.systemLocation,
                               withId(port.manufacturer, port.vendorId), withId(port.description, port.productId)};
        // A numbered node that the system described without a vendor id, and that was not found by
        // name, keeps its own name.
        if (number > 0 && (port.hasVendorIdentifier || port.foundByName)) {
            entry.name = QStringLiteral("COM%1").arg(number);
            entry.description = QString::fromLatin1(usbSerialDescription);
        }
        entries.append(entry);
    }
    return entries;
}

QVector<SerialPortEntry> SerialPortEnumerator::availablePorts() const
{
    QVector<SerialPortEntry> entries;
    if (qEnvironmentVariableIsSet(portsVariable)) {
        entries = parsePortsVariable(qEnvironmentVariable(portsVariable));
    } else {
        QVector<SystemPort> system;
        QStringList described;
        // Canonical paths are compared so that a symbolic link to /dev, or a trailing slash, still
        // counts as /dev.
        if (QDir(folder).canonicalPath() == QDir(QStringLiteral("/dev")).canonicalPath()) {
            const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
            for (const QSerialPortInfo &info : infos) {
                SystemPort port {info.portName(), info.description(), info.systemLocation(),
                                 info.hasVendorIdentifier()};
                port.manufacturer = info.manufacturer();
                // -1 stands for a missing id because 0 would be printed by withId() as "0000".
                port.vendorId = info.hasVendorIdentifier() ? int(info.vendorIdentifier()) : -1;
                port.productId = info.hasProductIdentifier() ? int(info.productIdentifier()) : -1;
                system.append(port);
                described << info.portName();
            }
        }
        // The system's description takes precedence: a node it has already listed is not added a
        // second time from the folder.
        for (const SystemPort &node : nodesInFolder(folder))
            if (!described.contains(node.portName))
                system.append(node);
        entries = mapSystemPorts(system);
    }
    registerComPorts(entries);
    return entries;
}
