// The capillaroscopy report's PDF: createPDF of a filled report with six 1600 x 1200
// pictures, against rendering the same form widget, the examination data document and
// the same pictures scaled to 2000 pixels into a QPdfWriter at 320 dpi without the
// report's print steps, in the same run.
#include "BenchPaired.h"
#include "BenchSupport.h"
#include "Capillaroscopy/Examination/DEZReportAttributes.h"
#include "Capillaroscopy/Examination/DEZReportDocument.h"
#include "Gallery/FileOpener.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

class NoViewer : public FileOpener
{
public:
    bool open(const QString &) override { return true; }
};

QPixmap nailfoldPicture(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            line[3 * x] = uchar(150 + ((x / 40 + seed) % 2) * 60);
            line[3 * x + 1] = uchar((y * 90) / height + 60);
            line[3 * x + 2] = uchar(70 + (x % 23));
        }
    }
    return QPixmap::fromImage(image);
}

void capiReportPdf(benchmark::State &state)
{
    const int count = BenchSupport::workSize(6, 1);
    const int width = BenchSupport::smokeMode() ? 320 : 1600;
    QTemporaryDir folder;
    DEZReportAttributes report;
    report.setFileOpener(std::make_unique<NoViewer>());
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
        pictures.append(nailfoldPicture(width, width * 3 / 4, i));
        report.addCapillaroscopeImage(pictures.last(), QStringLiteral("AO R5-A %1").arg(i), QStringLiteral("R5"),
                                      i % 2, QString());
    }
    report.show();
    QCoreApplication::processEvents();
    const QString ours = folder.filePath(QStringLiteral("report.pdf"));
    const QString peer = folder.filePath(QStringLiteral("peer.pdf"));

    BenchSupport::paired(
        state, [&] { report.createPDF(ours); },
        [&] {
            QPdfWriter writer(peer);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setResolution(320);
            QPainter painter(&writer);
            painter.save();
            painter.scale(ReportAttributes::painterScale, ReportAttributes::painterScale);
            report.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
            painter.restore();
            writer.newPage();
            report.examinationDocument()->drawContents(&painter);
            for (const QPixmap &picture : pictures) {
                writer.newPage();
                painter.drawPixmap(0, 0, picture.scaledToWidth(2000, Qt::FastTransformation));
            }
        },
        2.0);
}

} // namespace

BENCHMARK(capiReportPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(BenchSupport::iterations(5));

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
