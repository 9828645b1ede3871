#include "Platform/Serial/SerialPortEnumerator.h"

#include "Platform/Serial/SerialDeviceMap.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QSerialPortInfo>

namespace {

const QRegularExpression &comName()
{
    static const QRegularExpression pattern(QStringLiteral("^COM([0-9]{1,3})$"));
    return pattern;
}

const QRegularExpression &usbConverterName()
{
    static const QRegularExpression pattern(QStringLiteral("^ttyUSB([0-9]{1,3})$"));
    return pattern;
}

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
        if (equals < 0 || !comName().match(name).hasMatch() || !QDir::isAbsolutePath(path)) {
            qWarning() << portsVariable << "entry skipped (COMn=/absolute/path expected):" << item;
            continue;
        }
        entries.append({name, QString::fromLatin1(usbSerialDescription), path});
    }
    return entries;
}

QVector<SerialPortEntry> SerialPortEnumerator::mapSystemPorts(const QVector<SystemPort> &ports)
{
    QVector<SerialPortEntry> entries;
    for (const SystemPort &port : ports) {
        const QRegularExpressionMatch usb = usbConverterName().match(port.portName);
        if (usb.hasMatch() && port.hasVendorIdentifier) {
            const int number = usb.captured(1).toInt() + 1;
            entries.append({QStringLiteral("COM%1").arg(number), QString::fromLatin1(usbSerialDescription),
                            port.systemLocation});
        } else {
            entries.append({port.portName, port.description, port.systemLocation});
        }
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
        const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &info : infos)
            system.append({info.portName(), info.description(), info.systemLocation(),
                           info.hasVendorIdentifier()});
        entries = mapSystemPorts(system);
    }
    registerComPorts(entries);
    return entries;
}
