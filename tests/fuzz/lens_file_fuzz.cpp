// Feeds any bytes to the lens-correction file reader, which reads the user's test.xml.
#include "Imaging/LensCorrectionData.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LensCorrectionData read;
    QString reason;
    if (!read.fromText(QByteArray(reinterpret_cast<const char *>(data), int(size)), &reason) && reason.isEmpty())
        __builtin_trap(); // a refusal always says why
    return 0;
}
