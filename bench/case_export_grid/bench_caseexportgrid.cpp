// What the 1 mm grid of a case export costs: exportImagewithGrid on a 4000 x 3000 JPEG with
// a 250-pixel grid against decoding and encoding the same JPEG with QImage alone, in the
// same run; and the export of a whole case (pictures as stored) against writing its stored
// bytes to files (at most three times its cost), and the reading of those stored files from
// the encrypted database alone against the same writes, the export's floor. Smoke mode uses
// a 400 x 300 picture and a case of two files.
#include "BenchDatabase.h"
#include "BenchPaired.h"
#include "BenchSupport.h"

#include "Capillaroscopy/Examination/DEZDataViewer.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>

namespace {

QByteArray jpegOf(int width, int height, const QMap<QString, QString> &keys)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 7) & 255, (y * 5) & 255, ((x + y) * 3) & 255);
    }
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        picture.setText(it.key(), it.value());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bytes;
}

struct Case
{
    Case()
    {
        const int width = BenchSupport::workSize(4000, 400);
        const int height = BenchSupport::workSize(3000, 300);
        // mm at 0.004 per pixel: a line every 250 pixels.
        picture = jpegOf(width, height, {{"SaveFlag", "1"}, {"Unit", "mm"}, {"Calibration", "0.004"}});
        viewer = std::make_unique<DEZDataViewer>(bench.database.get(), bench.dir.filePath(QStringLiteral("temp/")));
        id = bench.database->addCase({"Anna", "Berg", "12345", "02-07-1961"});
        const QString examination = bench.database->addExamination(id);
        for (int i = 0; i < BenchSupport::workSize(20, 2); ++i) {
            const QString name = QStringLiteral("AB R5-A %1.jpg").arg(i);
            bench.database->writeFileToDatabase(id, {name, examination, "R5"}, picture);
            names << name;
        }
        viewer->openCase(id);
    }

    BenchDatabase bench;
    int id = 0;
    QByteArray picture;
    QStringList names;
    std::unique_ptr<DEZDataViewer> viewer;
    QString out = bench.dir.filePath(QStringLiteral("out"));
};

Case &fixture()
{
    static Case instance;
    return instance;
}

void gridAgainstCodec(benchmark::State &state)
{
    Case &c = fixture();
    const QString gridded = c.bench.dir.filePath(QStringLiteral("gridded.jpg"));
    const QString plain = c.bench.dir.filePath(QStringLiteral("plain.jpg"));
    BenchSupport::paired(
        state, [&] { c.viewer->exportImagewithGrid(gridded, c.picture, QStringLiteral(".jpg"), QByteArray()); },
        [&] { QImage::fromData(c.picture).save(plain, "JPG"); }, 1.3);
}

// The stored files written to a fresh folder, as the export's peer.
void writeStoredFiles(Case &c)
{
    const QString folder = c.bench.dir.filePath(QStringLiteral("copy"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const QString &name : c.names) {
        QFile file(folder + QLatin1Char('/') + name);
        file.open(QIODevice::WriteOnly);
        file.write(c.picture);
    }
}

void caseAgainstCopy(benchmark::State &state)
{
    Case &c = fixture();
    QDir().mkpath(c.out);
    BenchSupport::paired(
        state,
        [&] {
            QDir(c.out).removeRecursively();
            QDir().mkpath(c.out);
            c.viewer->exportCaseToDir(c.out, false);
        },
        [&] { writeStoredFiles(c); }, 3.0);
}

void readAgainstCopy(benchmark::State &state)
{
    Case &c = fixture();
    BenchSupport::paired(
        state,
        [&] {
            qint64 bytes = 0;
            c.bench.database->visitCaseFiles(c.id, [&](const QString &, const QByteArray &data) { bytes += data.size(); });
            benchmark::DoNotOptimize(bytes);
        },
        [&] { writeStoredFiles(c); }, 0.0);
}

} // namespace

BENCHMARK(gridAgainstCodec)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(5))->UseManualTime();
BENCHMARK(caseAgainstCopy)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(5))->UseManualTime();
BENCHMARK(readAgainstCopy)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(5))->UseManualTime();

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksInOwnHome<QApplication>(argc, argv);
}
