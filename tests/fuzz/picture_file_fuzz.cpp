// Feeds any bytes to the readers of picture files from outside: the PNG text reader with
// its copy for the decoder, the JPEG comment reader, and the bounded decoder.
#include "Imaging/PictureLimits.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/PngTextChunks.h"

#include "FuzzApplication.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication<QGuiApplication>("picture_file_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    PictureMetadataBlock::Entries entries;
    QByteArray decodable;
    if (!PictureMetadataBlock::readJpegComments(bytes, entries, &decodable)
        && !PngTextChunks::read(bytes, entries, &decodable))
        decodable = bytes;
    PictureLimits::readBounded(decodable);
    return 0;
}
