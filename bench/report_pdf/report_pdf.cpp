// "Save As PDF" of the measurement report: createPDF with every slot holding a
// 4000 x 3000 picture (the form page, then one page per picture with its table), against
// a bare QPdfWriter loop drawing the same pictures scaled to 2000 pixels, one per page,
// in the same run. The peak resident memory of the process is reported too.
#include "BenchPaired.h"
#include "BenchQtMain.h"
#include "BenchReportPdf.h"
#include "BenchSupport.h"
#include "Gallery/ReportAttributes.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

QPixmap cameraPicture(int width, int height, int seed)
{
    return BenchSupport::syntheticPicture(width, height, [=](int x, int y, uchar *rgb) {
        rgb[0] = uchar((x * 200) / width + seed);
        rgb[1] = uchar((y * 180) / height + 40);
        rgb[2] = uchar(((x ^ y) & 63) + 120);
    });
}

QString pictureText()
{
    return QStringLiteral("Device:\tSynthetic\r\nFormat:\t4000x3000\r\nMagnification:\t100x\r\nCalibration:\t0.001\r\n"
                          "Unit:\tmm\r\nScreenMagnification:\t100\r\n\r\nTool\tPhysicalQuantity\tValue\tUnit\r\n"
                          "L1\tLength\t12.35\tmm\r\nComments:\tbench\r\n");
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void reportPdf(benchmark::State &state)
{
    const int count = BenchSupport::workSize(16, 1);
    const int width = BenchSupport::smokeMode() ? 400 : 4000;
    const int height = width * 3 / 4;
    QTemporaryDir folder;
    ReportAttributes report;
    report.setFileOpener(std::make_unique<BenchSupport::NoViewer>());
    QList<QPixmap> pictures;
    for (int i = 0; i < count; ++i) {
        pictures.append(cameraPicture(width, height, i));
        report.addReportImages(pictures.last(), QStringLiteral("picture %1.png").arg(i), pictureText(),
                               QStringLiteral("Size: 12 MB"));
    }
    const QString ours = folder.filePath(QStringLiteral("report.pdf"));
    const QString peer = folder.filePath(QStringLiteral("peer.pdf"));

    BenchSupport::paired(
        state, [&] { report.createPDF(ours); },
        [&] { BenchSupport::PeerPdf(peer).addPictures(pictures); },
        2.0);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}

} // namespace

BENCHMARK(reportPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(3));

int main(int argc, char *argv[])
{
    return BenchSupport::runWidgetBenchmarks(argc, argv);
}
