// Feeds any bytes to the readers of picture files from outside: the PNG text reader with
// its copy for the decoder, the JPEG comment reader, and the bounded decoder.
#include "Imaging/PictureLimits.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/PngTextChunks.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

namespace {

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        qFatal("%s", qPrintable(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    static int argc = 1;
    static char name[] = "picture_file_fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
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
