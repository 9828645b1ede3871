// The code reader at 1080p, each case held against the bare library calls on the same
// pixels in the same run (counters ours_ms, peer_ms, ratio, limit):
// - an EAN-13 picture through BarCodeScanner::decodeBarcodes against a bare zbar loop
//   (grey conversion, then resize and scan at 1, 0.5, 0.25 until one yields); limit 1.2.
// - a Data Matrix picture through BarCodeScanner::decodeDataMatrix against a bare libdmtx
//   search and decode of the same 32-bit pixels; limit 1.2.
// - figures only: seeded noise through getDecodedOutput (ours_ms) beside the 2000 ms deadline.
// Smoke mode: 640 x 360, one iteration.
#include "BenchPaired.h"
#include "BenchSupport.h"
#include "SymbolFixtures.h"

#include "Gallery/BarCodeScanner.h"
#include "Imaging/ImageEditing.h"

#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>

#include <dmtx.h>
#include <zbar.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>

using namespace zbar;

namespace {

using BenchSupport::millisecondsOf;
using BenchSupport::paired;

// The cases in this program take their size from here, so smoke mode shrinks them together. Both
// sizes are 16:9, so places given as a fraction of the picture keep their proportions.
QSize pictureSize()
{
    return BenchSupport::smokeMode() ? QSize(640, 360) : QSize(1920, 1080);
}

// The 32-bit format matters to bareDmtx, which hands the pixel buffer to libdmtx as four bytes per
// pixel. The white ground leaves a light margin around the painted symbol.
QImage canvas()
{
    QImage picture(pictureSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// Returns the symbol count of the first scale that yields any. A scan error is negative in zbar,
// so it counts as nothing found and the next scale is tried.
int bareZbar(const cv::Mat &bgr)
{
    zbar_image_scanner_t *scanner = zbar_image_scanner_create();
    // ZBAR_NONE as the symbology applies the setting to all of them, so the scan is not narrowed
    // to EAN-13.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    int found = 0;
    // A 1920 x 1080 picture is scanned at 1920 x 1080, then 960 x 540, then 480 x 270; a hit at
    // full size skips the other two.
    for (const double factor : {1.0, 0.5, 0.25}) {
        cv::Mat resized;
        cv::resize(grey, resized, cv::Size(), factor, factor, cv::INTER_LINEAR);
        zbar_image_t *image = zbar_image_create();
        zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
        zbar_image_set_size(image, unsigned(resized.cols), unsigned(resized.rows));
        // The null clean-up handler leaves the pixels with resized, which must outlive image; both
        // end within this round. A freshly made matrix has no row padding, so total() is the byte
        // count of the 8-bit picture.
        zbar_image_set_data(image, resized.data, static_cast<unsigned long>(resized.total()), nullptr);
        found = zbar_scan_image(scanner, image);
        zbar_image_destroy(image);
        if (found > 0)
            break;
    }
    zbar_image_scanner_destroy(scanner);
    return found;
}

// libdmtx keeps the pointer it is given and copies nothing, so the by-value picture has to live
// until dmtxImageDestroy.
int bareDmtx(QImage picture)
{
    DmtxImage *image = dmtxImageCreate(picture.bits(), picture.width(), picture.height(), DmtxPack32bppBGRX);
    DmtxDecode *decode = dmtxDecodeCreate(image, 1);
    // One absolute deadline for the whole search, not 2000 ms per region. The loop does not stop
    // at the first decoded symbol: it runs until no region is left or the time is up.
    DmtxTime deadline = dmtxTimeAdd(dmtxTimeNow(), 2000);
    int found = 0;
    while (DmtxRegion *region = dmtxRegionFindNext(decode, &deadline)) {
        // A region that looks like a symbol may still fail to decode and give null; it is not
        // counted, but must be destroyed all the same.
        if (DmtxMessage *message = dmtxDecodeMatrixRegion(decode, region, DmtxUndefined)) {
            ++found;
            dmtxMessageDestroy(&message);
        }
        dmtxRegionDestroy(&region);
    }
    dmtxDecodeDestroy(&decode);
    dmtxImageDestroy(&image);
    return found;
}

// By the EAN-13 rule the twelve digits get check digit 1: 20 + 3 x 23 = 89, and 90 is the next
// multiple of ten.
void barcodeAgainstBareZbar(benchmark::State &state)
{
    QImage picture = canvas();
    SymbolFixtures::paintEan13(picture, SymbolFixtures::ean13WithCheckDigit("400638133393"), 40, 40, 3,
                               picture.height() / 3);
    // Converted before the timing starts, so both sides read the same ready matrix and neither
    // pays for it.
    const cv::Mat bgr = ImageEditing::QImage2Mat(picture.convertToFormat(QImage::Format_RGB888), true);
    paired(
        state,
        [&] {
            QList<DecodedSymbol> symbols;
            BarCodeScanner::decodeBarcodes(bgr, symbols);
            benchmark::DoNotOptimize(symbols);
        },
        [&] { benchmark::DoNotOptimize(bareZbar(bgr)); }, 1.2);
}

void dataMatrixAgainstBareDmtx(benchmark::State &state)
{
    QImage picture = canvas();
    SymbolFixtures::place(picture, SymbolFixtures::dataMatrix("4711", 10), picture.width() / 3,
                          picture.height() / 3);
    // The bare side asks for writable pixels, so it gets a deep copy each round; that copy is made
    // inside its own call and counts in its time.
    paired(
        state,
        [&] {
            QList<DecodedSymbol> symbols;
            BarCodeScanner::decodeDataMatrix(picture, symbols);
            benchmark::DoNotOptimize(symbols);
        },
        [&] { benchmark::DoNotOptimize(bareDmtx(picture.copy())); }, 1.2);
}

// There is no peer here: the loop times the call itself and reports the mean beside the deadline,
// without a ratio.
void noiseAgainstTheDeadline(benchmark::State &state)
{
    const QImage noise = SymbolFixtures::noise(pictureSize().width(), pictureSize().height());
    double total = 0.0;
    for (auto _ : state) {
        QImage picture = noise;
        QString type, data;
        const double time = millisecondsOf([&] { BarCodeScanner::getDecodedOutput(picture, type, data); });
        total += time;
        // The library wants seconds: 1850 ms is handed over as 1.85.
        state.SetIterationTime(time / 1000.0);
    }
    state.counters["ours_ms"] = total / double(state.iterations());
    state.counters["deadline_ms"] = 2000;
}

} // namespace

// Cases must be registered before RunSpecifiedBenchmarks, which runs what it finds registered. The
// noise case asks for 2 rounds instead of 10.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int rounds = BenchSupport::iterations(10);
    benchmark::RegisterBenchmark("barcode/ean13_vs_bare_zbar", barcodeAgainstBareZbar)
        ->UseManualTime()->Iterations(rounds)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("barcode/datamatrix_vs_bare_dmtx", dataMatrixAgainstBareDmtx)
        ->UseManualTime()->Iterations(rounds)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("barcode/noise_vs_deadline", noiseAgainstTheDeadline)
        ->UseManualTime()->Iterations(BenchSupport::iterations(2))->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
