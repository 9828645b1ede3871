// Feeds any bytes as the pixels of a decoded picture to the barcode reader, as the barcode
// command hands it the shown still or frozen frame: the first two bytes give the width
// (1 to 1024), the rest are the grey rows. Both decoders run (Data Matrix, then zbar at
// its scales) and the symbols are drawn on the marked copy.
#include "Gallery/BarCodeScanner.h"

#include "FuzzApplication.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication<QGuiApplication>("barcode_picture_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const int width = 1 + ((data[0] | data[1] << 8) & 1023);
    const int height = int((size - 2) / size_t(width));
    if (height < 1)
        return 0;
    QImage picture(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        std::copy_n(data + 2 + size_t(y) * size_t(width), width, picture.scanLine(y));
    QString type;
    QString text;
    BarCodeScanner::getDecodedOutput(picture, type, text);
    return 0;
}
