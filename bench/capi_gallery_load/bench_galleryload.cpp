// What filling the examination gallery costs: ImageGallery::loadImages of 24 camera-sized
// JPEGs (2592 × 1944) until the list holds them all, against decoding the same files at
// the gallery's size with QImageReader in a plain loop on one thread, in the same run.
// Smoke mode uses 2 small pictures.
#include "BenchDatabase.h"
#include "BenchSupport.h"
#include "CapillaryPicture.h"

#include "Capillaroscopy/Examination/ImageGallery.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

struct Pictures
{
    Pictures()
    {
        const int count = BenchSupport::workSize(24, 2);
        const QSize size = BenchSupport::smokeMode() ? QSize(640, 480) : QSize(2592, 1944);
        for (int i = 0; i < count; ++i) {
            const QImage picture = BenchSupport::capillaryPicture(size, i);
            const QString name = QStringLiteral("CC R3-A 05-03-2024 14.%1.00.jpg").arg(i, 2, 10, QLatin1Char('0'));
            picture.save(folder() + name, "JPG", 90);
            names << name;
        }
    }
    QString folder() const { return dir.path() + QLatin1Char('/'); }

    QTemporaryDir dir;
    QStringList names;
};

Pictures &pictures()
{
    static Pictures instance;
    return instance;
}

void galleryFill(benchmark::State &state)
{
    Pictures &p = pictures();
    ImageGallery gallery;
    auto *list = gallery.findChild<QListWidget *>(QStringLiteral("capiImages"));
    auto *label = gallery.findChild<QLabel *>(QStringLiteral("examination"));
    int round = 0;
    for (auto _ : state) {
        // A new examination text each round, so the filled list is this round's.
        const QString examination = QString::number(++round);
        gallery.loadImages(p.folder(), examination);
        while (list->count() != p.names.size() || !label->text().endsWith(examination))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    state.counters["pictures"] = p.names.size();
}

void plainDecodeLoop(benchmark::State &state)
{
    Pictures &p = pictures();
    for (auto _ : state) {
        for (const QString &name : p.names) {
            QImageReader reader(p.folder() + name);
            reader.setScaledSize(QSize(ImageGallery::iconWidth, ImageGallery::iconHeight));
            benchmark::DoNotOptimize(reader.read());
        }
    }
    state.counters["pictures"] = p.names.size();
}

} // namespace

BENCHMARK(galleryFill)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0))->UseRealTime();
BENCHMARK(plainDecodeLoop)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0))->UseRealTime();

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksInOwnHome<QApplication>(argc, argv); // the gallery reads the settings
}
