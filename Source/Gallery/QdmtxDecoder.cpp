#include "Gallery/QdmtxDecoder.h"

#include "App/Logger.h"
#include "Imaging/PictureLimits.h"

#include <QElapsedTimer>
#include <QImageReader>
#include <QPainter>
#include <QPen>

#include <dmtx.h>

#include <memory>

namespace {

void log(const QString &message, int line)
{
    Logger::getInstance().Log(message, "QdmtxDecoder::decode", line);
}

// The pixel packing of QImage's 32-bit formats, whose pixels are 0xAARRGGBB words.
constexpr int packingOf32BitPixels()
{
    return Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? DmtxPack32bppBGRX : DmtxPack32bppXRGB;
}

// The smallest symbol has 10 × 10 modules; libdmtx asserts on narrower pictures.
constexpr int minimumSide = 10;

struct DecodeDeleter
{
    void operator()(DmtxDecode *decode) const { dmtxDecodeDestroy(&decode); }
};
struct RegionDeleter
{
    void operator()(DmtxRegion *region) const { dmtxRegionDestroy(&region); }
};
struct MessageDeleter
{
    void operator()(DmtxMessage *message) const { dmtxMessageDestroy(&message); }
};

// The region's fitted square (0,0)-(1,1) in picture coordinates, top row first.
QRectF regionRectangle(const DmtxRegion *region, int height)
{
    DmtxVector2 first = {0.0, 0.0};
    DmtxVector2 second = {1.0, 1.0};
    dmtxMatrix3VMultiplyBy(&first, const_cast<DmtxRegion *>(region)->fit2raw);
    dmtxMatrix3VMultiplyBy(&second, const_cast<DmtxRegion *>(region)->fit2raw);
    // The library counts rows from the bottom.
    const QPointF a(first.X, height - 1 - first.Y);
    const QPointF b(second.X, height - 1 - second.Y);
    return QRectF(a, b).normalized();
}

} // namespace

QdmtxData QdmtxDecoder::decode(QImage &src) const
{
    QdmtxData result;
    QElapsedTimer elapsed;
    elapsed.start();
    log(QStringLiteral("src.format() %1").arg(int(src.format())), __LINE__);

    if (src.isNull() || !PictureLimits::withinLimit(src.size()) || src.width() < minimumSide
        || src.height() < minimumSide)
        return result;
    if (src.depth() != 32)
        src = src.convertToFormat(QImage::Format_RGB32);
    if (src.isNull())
        return result;

    DmtxTime deadline = dmtxTimeAdd(dmtxTimeNow(), timeoutMs);

    // bits() detaches src, so the library reads pixels that only the result shares;
    // marks painted on src later give src buffers of its own.
    result.libraryImage = dmtxImageCreate(src.bits(), src.width(), src.height(), packingOf32BitPixels());
    if (!result.libraryImage)
        return result;
    result.pixels = src;
    std::unique_ptr<DmtxDecode, DecodeDeleter> decoder(dmtxDecodeCreate(result.libraryImage, 1));
    if (!decoder)
        return result;
    const int height = dmtxDecodeGetProp(decoder.get(), DmtxPropHeight);

    while (DmtxRegion *found = dmtxRegionFindNext(decoder.get(), &deadline)) {
        std::unique_ptr<DmtxRegion, RegionDeleter> region(found);
        if (dmtxTimeExceeded(deadline)) {
            log(QStringLiteral("datamatrix decode timeout."), __LINE__);
            continue;
        }
        std::unique_ptr<DmtxMessage, MessageDeleter> message(
            dmtxDecodeMatrixRegion(decoder.get(), region.get(), DmtxUndefined));
        if (!message) {
            // A region that cannot be read is no symbol: nothing is reported for it.
            log(QStringLiteral("Null messages."), __LINE__);
            continue;
        }
        QdmtxData::Entry entry;
        entry.message = QString::fromUtf8(reinterpret_cast<const char *>(message->output),
                                          int(message->outputIdx));
        entry.region = regionRectangle(region.get(), height);
        {
            QPainter painter(&src);
            painter.setPen(QPen(Qt::red, 10));
            painter.drawRect(entry.region);
        }
        result.entries.push_back(entry);
        log(QStringLiteral("%1s").arg(elapsed.elapsed() / 1000.0), __LINE__);
    }
    return result;
}

QdmtxData QdmtxDecoder::decode(const QString &fileName) const
{
    // A small file can declare a huge picture: its size is read before its pixels.
    QImage picture = PictureLimits::read(fileName);
    if (picture.isNull()) {
        log(QStringLiteral("Cannot read %1").arg(fileName), __LINE__);
        return QdmtxData();
    }
    return decode(picture);
}
