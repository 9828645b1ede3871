// Feeds any bytes to the workbook package reader (a zip archive from outside) and, when it
// loads, reads every part back.
#include "Platform/Xlsx/XlsxPackage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    XlsxPackage package;
    if (!package.loadFromBytes(QByteArray(reinterpret_cast<const char *>(data), int(size))))
        return 0;
    for (const QString &name : package.partNames())
        package.part(name);
    return 0;
}
