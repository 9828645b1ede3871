// The 1 mm grid burned into a 5000 × 4000 JPEG at 0.005 mm a pixel (load, paint, save)
// against loading and saving the same picture without painting, in the same run.
#include "Measurements/GridBurnIn.h"
#include "Measurements/PictureFileCheck.h"
#include "Platform/Files/SafePictureWriter.h"

#include "BenchPaired.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Prepares a JPEG with a text file beside it, then times burning a grid into it against a plain
// load and save. main sets this path before the benchmarks run, and every file goes below it. The
// folder object in main owns the directory and removes it on return, so the path is valid only
// during the run.
QString folderPath;

QString prepareSource(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x % 256, y % 256, 128);
    }
    const QString source = folderPath + QStringLiteral("/source.jpg");
    picture.save(source, "jpg");
    // burnFile gets no scale as an argument; the calibration stands in this file, named like the
    // picture. At 0.005 mm a pixel, 1 mm is 200 pixels, so 5000 × 4000 pixels cover 25 × 20 mm.
    // The destructor closes the file on return, which flushes it before anything is timed.
    QFile side(folderPath + QStringLiteral("/source.txt"));
    side.open(QIODevice::WriteOnly);
    side.write("Title\t\nDate\t\nTime\t\nDevice\t\nMagnification\tx100\nCalibration\t0.005\tmm\n");
    return source;
}

void BM_GridBurnIn(benchmark::State &state)
{
    const QSize size = BenchSupport::smokeMode() ? QSize(500, 400) : QSize(5000, 4000);
    const QString source = prepareSource(size);
    // Both sides write to files of their own, so each round loads the same unpainted source.
    const QString burned = folderPath + QStringLiteral("/burned.jpg");
    const QString copied = folderPath + QStringLiteral("/copied.jpg");
    const QPen pen(QBrush(QColor(0, 200, 0)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QFont font(QStringLiteral("Verdana"), 12);

    BenchSupport::paired(
        state, [&] { GridBurnIn::burnFile(source, burned, pen, font); },
        [&] {
            QImage picture;
            PictureFileCheck::load(source, &picture);
            SafePictureWriter(copied, "jpg").write(picture);
        },
        1.3);
    state.counters["pixels"] = double(size.width()) * size.height();
}
BENCHMARK(BM_GridBurnIn)->UseManualTime()->MinTime(BenchSupport::minTime(2.0))->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin on construction; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    folderPath = folder.path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
