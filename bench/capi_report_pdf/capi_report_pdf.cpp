// The capillaroscopy report's PDF: createPDF of a filled report with six 1600 x 1200
// pictures, against rendering the same form widget, the examination data document and
// the same pictures scaled to 2000 pixels into a QPdfWriter at 320 dpi without the
// report's print steps, in the same run.
#include "BenchPaired.h"
#include "BenchQtMain.h"
#include "BenchReportPdf.h"
#include "BenchSupport.h"
#include "Capillaroscopy/Examination/DEZReportAttributes.h"
#include "Capillaroscopy/Examination/DEZReportDocument.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

// Red alternates between 150 and 210 in stripes 40 pixels wide, green climbs from 60 at the top to
// 149 in the last of 1200 rows, and blue cycles through 70 to 92, so no value wraps in a uchar.
// The seed only shifts the stripes by one, so seeds 0 and 2 give the same picture.
QPixmap nailfoldPicture(int width, int height, int seed)
{
    return BenchSupport::syntheticPicture(width, height, [=](int x, int y, uchar *rgb) {
        rgb[0] = uchar(150 + ((x / 40 + seed) % 2) * 60);
        rgb[1] = uchar((y * 90) / height + 60);
        rgb[2] = uchar(70 + (x % 23));
    });
}

void capiReportPdf(benchmark::State &state)
{
    const int count = BenchSupport::workSize(6, 1);
    const int width = BenchSupport::smokeMode() ? 320 : 1600;
    QTemporaryDir folder;
    DEZReportAttributes report;
    report.setFileOpener(std::make_unique<BenchSupport::NoViewer>());
    report.writeAllToTable({QStringLiteral("Åsa Öberg"), QStringLiteral("00123"), QStringLiteral("1970-04-01"),
                            QStringLiteral("16-12-2026      10.00"), QStringLiteral("Raynaud"),
                            QStringLiteral("cold hands"), QStringLiteral("control"), QStringLiteral("notes")},
                           {});
    QList<QStringList> rows;
    for (int i = 0; i < 12; ++i)
        rows.append({QStringLiteral("Category"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    report.writeToSummary(rows, QString());
    QList<QPixmap> pictures;
    for (int i = 0; i < count; ++i) {
        // The pictures are kept in a list as well, because the direct rendering draws the same
        // ones. The 3/4 gives 1600 x 1200, or 320 x 240 in smoke mode.
        pictures.append(nailfoldPicture(width, width * 3 / 4, i));
        report.addCapillaroscopeImage(pictures.last(), QStringLiteral("AO R5-A %1").arg(i), QStringLiteral("R5"),
                                      i % 2, QString());
    }
    // Showing the form and handling its pending events here keeps the first layout and paint out
    // of the timed runs.
    report.show();
    QCoreApplication::processEvents();
    const QString ours = folder.filePath(QStringLiteral("report.pdf"));
    const QString peer = folder.filePath(QStringLiteral("peer.pdf"));

    BenchSupport::paired(
        state, [&] { report.createPDF(ours); },
        [&] {
            BenchSupport::PeerPdf pdf(peer);
            QPainter &painter = pdf.newPage();
            // The scale applies to the form page only; without the restore it would carry over to
            // whatever this painter draws next.
            painter.save();
            painter.scale(ReportAttributes::painterScale, ReportAttributes::painterScale);
            report.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
            painter.restore();
            // The examination data gets a page of its own, after the form and before the pictures.
            report.examinationDocument()->drawContents(&pdf.newPage());
            pdf.addPictures(pictures);
        },
        2.0);
}

} // namespace

// Manual timing replaces the library's own clock, which would otherwise count everything done
// within an iteration.
BENCHMARK(capiReportPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(5));

int main(int argc, char *argv[])
{
    return BenchSupport::runWidgetBenchmarks(argc, argv);
}
