/*
 * Finds codes in a picture and draws them onto a copy. decode turns the picture into a B,G,R
 * matrix, tries Data Matrix, falls back to zbar on a grey version at shrinking sizes, then
 * outlines the symbols and writes the result back into the caller's image. The decoders append to
 * one shared symbol list, from which getDecodedOutput reports the first entry.
 */
#include "Gallery/BarCodeScanner.h"

#include "App/Logger.h"
#include "Gallery/QdmtxDecoder.h"
#include "Imaging/ImageEditing.h"

#include <opencv2/imgproc.hpp>

#include <zbar.h>

using namespace zbar;

#include <memory>
#include <vector>

namespace {

void log(const QString &message, const char *source, int line)
{
    Logger::getInstance().Log(message, source, line);
}

// The matrices drawn on are B,G,R, so the first channel makes this blue.
const cv::Scalar markColour(255, 0, 0);

// Lets unique_ptr release zbar's C handle on every way out, exceptions from OpenCV included.
struct ScannerDeleter
{
    void operator()(zbar_image_scanner_t *scanner) const { zbar_image_scanner_destroy(scanner); }
};
struct ZbarImageDeleter
{
    void operator()(zbar_image_t *image) const { zbar_image_destroy(image); }
};

// The symbols zbar found in image, scanned at factor, in full-size coordinates.
void collectSymbols(const zbar_image_t *image, double factor, QList<DecodedSymbol> &symbols)
{
    for (const zbar_symbol_t *symbol = zbar_image_first_symbol(image); symbol;
         symbol = zbar_symbol_next(symbol)) {
        DecodedSymbol decoded;
        decoded.type = QByteArray(zbar_get_symbol_name(zbar_symbol_get_type(symbol)));
        // The length is passed because the data may hold zero bytes, at which a plain C string
        // would end.
        decoded.data = QByteArray(zbar_symbol_get_data(symbol), int(zbar_symbol_get_data_length(symbol)));
        const unsigned points = zbar_symbol_get_loc_size(symbol);
        // Dividing by the factor undoes the shrinking: x = 120 found at factor 0.5 lies at 240 in
        // the full picture.
        for (unsigned i = 0; i < points; ++i)
            decoded.location << QPoint(int(zbar_symbol_get_loc_x(symbol, i) / factor),
                                       int(zbar_symbol_get_loc_y(symbol, i) / factor));
        symbols << decoded;
    }
}

// One zbar scan of a continuous 8-bit grey picture; true when something was found.
bool scanGrey(zbar_image_scanner_t *scanner, const cv::Mat &grey, double factor, QList<DecodedSymbol> &symbols)
{
    std::unique_ptr<zbar_image_t, ZbarImageDeleter> image(zbar_image_create());
    // Y800 is zbar's plain format of one grey byte per pixel with no padding between rows, so
    // total() is also the number of bytes.
    zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image.get(), unsigned(grey.cols), unsigned(grey.rows));
    // No cleanup handler: grey owns the pixels and outlives the zbar image.
    zbar_image_set_data(image.get(), grey.data, static_cast<unsigned long>(grey.total()), nullptr);
    // zbar returns the number of symbols, 0 for none and a negative value on failure; the last two
    // both count as nothing found.
    if (zbar_scan_image(scanner, image.get()) <= 0)
        return false;
    collectSymbols(image.get(), factor, symbols);
    return true;
}

// What QImage2Mat turns into three B,G,R channels: Format_RGB888.
QImage threeChannelPicture(const QImage &image)
{
    return image.format() == QImage::Format_RGB888 ? image : image.convertToFormat(QImage::Format_RGB888);
}

} // namespace

bool BarCodeScanner::getDecodedOutput(QImage &image, QString &type, QString &data)
{
    QList<DecodedSymbol> symbols;
    decode(image, symbols);
    return getDecodedOutput(symbols, type, data);
}

bool BarCodeScanner::getDecodedOutput(const QList<DecodedSymbol> &symbols, QString &type, QString &data)
{
    if (symbols.isEmpty())
        return false;
    type = QString::fromUtf8(symbols.first().type);
    data = QString::fromUtf8(symbols.first().data);
    log(QStringLiteral(" Data: ") + data, "BarCodeScanner::getDecodedOutput", __LINE__);
    log(QStringLiteral(" Type: ") + type, "BarCodeScanner::getDecodedOutput", __LINE__);
    return true;
}

// image is replaced only after decoding and drawing have succeeded; an OpenCV exception is logged
// and leaves the picture as it was, though symbols may already have entries. A null image returns
// at once with nothing added.
void BarCodeScanner::decode(QImage &image, QList<DecodedSymbol> &symbols)
{
    if (image.isNull())
        return;
    try {
        cv::Mat matrix = ImageEditing::QImage2Mat(threeChannelPicture(image), true);
        decodeDataMatrix(image, symbols);
        // The test looks at the whole list, so symbols must come in empty: entries from an earlier
        // picture would skip zbar and be drawn on this one.
        if (symbols.isEmpty())
            decodeBarcodes(matrix, symbols);
        drawSymbols(matrix, symbols);
        image = ImageEditing::Mat2QImage(matrix);
    } catch (const cv::Exception &error) {
        log(QStringLiteral("Picture of %1 x %2 not decoded: %3")
                .arg(image.width())
                .arg(image.height())
                .arg(QString::fromStdString(error.what())),
            "BarCodeScanner::decode", __LINE__);
    }
}

void BarCodeScanner::decodeDataMatrix(QImage image, QList<DecodedSymbol> &symbols)
{
    QdmtxDecoder decoder;
    QdmtxData result = decoder.decode(image);
    for (const QdmtxData::Entry &entry : result.results()) {
        const int x = int(entry.region.x());
        const int y = int(entry.region.y());
        const int w = int(entry.region.width());
        const int h = int(entry.region.height());
        DecodedSymbol symbol;
        symbol.type = QByteArrayLiteral("DataMatrix");
        symbol.data = entry.message.toUtf8();
        // Corners run clockwise from the top left, the order drawSymbols joins them in. A region
        // at (10, 20) of 30 x 40 gives (10, 20), (40, 20), (40, 60), (10, 60).
        symbol.location = {QPoint(x, y), QPoint(x + w, y), QPoint(x + w, y + h), QPoint(x, y + h)};
        symbols << symbol;
    }
}

void BarCodeScanner::decodeBarcodes(const cv::Mat &image, QList<DecodedSymbol> &symbols)
{
    if (image.empty())
        return;
    std::unique_ptr<zbar_image_scanner_t, ScannerDeleter> scanner(zbar_image_scanner_create());
    // ZBAR_NONE applies the setting to every symbology instead of a single one.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 1);

    cv::Mat grey;
    cv::cvtColor(image, grey, image.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
    // A 640 x 480 picture is tried at 640 x 480, 320 x 240 and 160 x 120. The first size that
    // yields ends the loop, so a code isn't reported twice.
    for (const double factor : scaleFactors) {
        const cv::Size size(cvRound(grey.cols * factor), cvRound(grey.rows * factor));
        // cv::resize throws on an empty target, and the factors that follow are smaller still, so
        // the loop ends here.
        if (size.width < 1 || size.height < 1)
            break;
        // A fresh matrix from resize is continuous, as zbar's one data block needs.
        cv::Mat resized;
        cv::resize(grey, resized, size, 0, 0, cv::INTER_LINEAR);
        if (scanGrey(scanner.get(), resized, factor, symbols))
            break;
    }
}

void BarCodeScanner::drawSymbols(cv::Mat &image, const QList<DecodedSymbol> &symbols)
{
    for (const DecodedSymbol &symbol : symbols) {
        std::vector<cv::Point> points;
        for (const QPoint &point : symbol.location)
            points.emplace_back(point.x(), point.y());
        // A symbol without location points gets neither outline nor caption.
        if (points.empty())
            continue;
        std::vector<cv::Point> outline;
        // Up to four points are joined in the order given. More than four are reduced to their
        // convex hull, since joining them all could draw lines across the code.
        if (points.size() <= 4)
            outline = points;
        else
            cv::convexHull(points, outline);
        // The modulo closes the outline: with four points, i = 3 joins the last to the first.
        for (size_t i = 0; i < outline.size(); ++i)
            cv::line(image, outline[i], outline[(i + 1) % outline.size()], markColour, 2, cv::LINE_8);

        // A short picture would put the caption left of the picture and cut it.
        const int x = std::max(0, image.rows / 2 - 100);
        const std::string caption = "Barcode:" + symbol.data.toStdString();
        cv::putText(image, caption, cv::Point(x, 50), cv::FONT_HERSHEY_PLAIN, 2.0, markColour, 2, cv::LINE_8);
    }
}
