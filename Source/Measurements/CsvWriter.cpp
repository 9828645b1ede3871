#include "Measurements/CsvWriter.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <exception>

CsvWriter::CsvWriter(const std::string &fileName, const std::string &separator) : separator(separator)
{
    exceptions(std::ios_base::failbit | std::ios_base::badbit);
    open(fileName, std::ios_base::out | std::ios_base::binary | std::ios_base::trunc);
}

CsvWriter::~CsvWriter()
{
    try {
        if (is_open())
            close();
    } catch (...) {
        // A failure at this point cannot be reported any more; writeFile closes first.
    }
}

CsvWriter &CsvWriter::operator<<(const std::string &text)
{
    std::string field;
    field.reserve(text.size() + separator.size() + 2);
    field += '"';
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    field += '"';
    field += separator;
    write(field.data(), std::streamsize(field.size()));
    return *this;
}

CsvWriter &CsvWriter::operator<<(const char *text)
{
    return *this << std::string(text ? text : "");
}

CsvWriter &CsvWriter::endLine()
{
    write("\r\n", 2);
    return *this;
}

bool CsvWriter::writeFile(const QString &fileName, const std::string &separator,
                          const std::function<void(CsvWriter &)> &fill, QString *error)
{
    const QByteArray target = QFile::encodeName(fileName);
    const QByteArray temporary = target + ".tmp";
    try {
        CsvWriter writer(temporary.toStdString(), separator);
        fill(writer);
        writer.close(); // throws when the last bytes cannot be written
    } catch (const std::exception &failure) {
        std::remove(temporary.constData());
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
    if (std::rename(temporary.constData(), target.constData()) != 0) {
        std::remove(temporary.constData());
        if (error)
            *error = QStringLiteral("Cannot replace %1").arg(fileName);
        return false;
    }
    return true;
}
