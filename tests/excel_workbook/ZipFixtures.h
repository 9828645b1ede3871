#pragma once

#include "Platform/Xlsx/XlsxPackage.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>

// Archives that a workbook reader must refuse, made on the spot.
namespace ZipFixtures {

// Rewrites the declared uncompressed size of every entry (local and central headers),
// as a crafted archive would declare it.
inline QByteArray withDeclaredSize(QByteArray archive, quint32 size)
{
    auto patch = [&archive, size](const char *signature, int offset) {
        for (int at = archive.indexOf(signature); at >= 0; at = archive.indexOf(signature, at + 4)) {
            for (int i = 0; i < 4; ++i)
                archive[at + offset + i] = char((size >> (8 * i)) & 0xff);
        }
    };
    patch("PK\x03\x04", 22);
    patch("PK\x01\x02", 24);
    return archive;
}

// A part that declares 1 KB and inflates to 100 MB.
inline QByteArray bomb()
{
    XlsxPackage package;
    package.setPart(QStringLiteral("[Content_Types].xml"), QByteArray(100 << 20, ' '));
    return withDeclaredSize(package.toBytes(), 1024);
}

// A small part that declares more than a part may hold.
inline QByteArray oversizedDeclaration()
{
    XlsxPackage package;
    package.setPart(QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>"));
    return withDeclaredSize(package.toBytes(), 65u << 20);
}

inline QByteArray withEntry(const QString &name)
{
    XlsxPackage package;
    package.setPart(QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>"));
    package.setPart(name, QByteArray("<x/>"));
    return package.toBytes();
}

inline QByteArray manyEntries(int count)
{
    XlsxPackage package;
    for (int i = 0; i < count; ++i)
        package.setPart(QStringLiteral("xl/part%1.xml").arg(i), QByteArray("<x/>"));
    return package.toBytes();
}

inline bool writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace ZipFixtures
