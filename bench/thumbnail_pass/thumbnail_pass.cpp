// A strip's pass over 500 camera-sized JPEGs against decoding the same files at thumbnail
// size in one thread, in the same run: (a) the first thumbnail, (b) the whole list,
// (c) the plain decode, and a second, cached pass.
#include "BenchSupport.h"
#include "Gallery/PicturesWidget.h"
#include "Gallery/VeridanPicturesLoader.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Read from the environment once, before main. Folder writes this many files and timePass waits
// for exactly this many entries, so both must use the same constant.
const int pictureCount = BenchSupport::workSize(500, 20);

struct Folder
{
    Folder()
    {
        // The fixed seed makes each run encode the same shapes, so JPEG sizes and decoding work
        // stay comparable between runs.
        QRandomGenerator random(18);
        QImage image(1920, 1080, QImage::Format_RGB32);
        for (int i = 0; i < pictureCount; ++i) {
            image.fill(QColor::fromHsv(i * 7 % 360, 120, 160));
            QPainter painter(&image);
            for (int shape = 0; shape < 40; ++shape) {
                painter.setBrush(QColor::fromRgb(random.generate()));
                painter.drawEllipse(random.bounded(1920), random.bounded(1080),
                                    random.bounded(400), random.bounded(300));
            }
            painter.end();
            // Padding to three digits (p000.jpg, p001.jpg) makes name order equal to creation
            // order for up to 1000 pictures.
            image.save(dir.filePath(QStringLiteral("p%1.jpg").arg(i, 3, 10, QLatin1Char('0'))),
                       "JPEG", 90);
        }
        // The trailing slash is required: timePlainDecode appends the bare file name to this path.
        path = dir.path() + QLatin1Char('/');
    }
    QTemporaryDir dir;
    QString path;
};

Folder &folder()
{
    // Built on the first call and kept until exit, when QTemporaryDir deletes the pictures.
    static Folder instance;
    return instance;
}

struct PassTimes
{
    double first = 0;
    double whole = 0;
};

// Lists the folder and times the first relayed progress and the finished list.
PassTimes timePass(PicturesWidget &strip)
{
    PassTimes times;
    QEventLoop loop;
    QElapsedTimer timer;
    bool first = true;
    // Connected before the listing starts, so the first progress is not missed. The lambda refers
    // to locals of this function, hence the disconnect before returning.
    const auto connection = QObject::connect(&strip, &PicturesWidget::setLoading, &loop,
                                             [&](int percent) {
        if (first) {
            times.first = timer.nsecsElapsed() / 1e6;
            first = false;
        }
        // A percentage of 100 alone does not end the pass; the strip must also hold all the
        // pictures.
        if (percent == 100 && strip.count() == pictureCount) {
            times.whole = timer.nsecsElapsed() / 1e6;
            loop.quit();
        }
    });
    timer.start();
    strip.getThumbnails(folder().path);
    loop.exec();
    QObject::disconnect(connection);
    return times;
}

double timePlainDecode()
{
    QElapsedTimer timer;
    timer.start();
    const QStringList names = QDir(folder().path).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    for (const QString &name : names) {
        QImageReader reader(folder().path + name);
        // Reads the size from the header without decoding the picture. With the scaled size set
        // before read(), the JPEG decoder can shrink while decoding.
        const QSize size = reader.size();
        reader.setScaledSize(VeridanPicturesLoader::thumbnailSize(size, 170));
        benchmark::DoNotOptimize(reader.read());
    }
    return timer.nsecsElapsed() / 1e6;
}

void passAgainstPlainDecode(benchmark::State &state)
{
    // Creates the pictures before the loop, so that encoding them is in none of the figures.
    folder();
    double first = 0, whole = 0, plain = 0, second = 0;
    for (auto _ : state) {
        plain += timePlainDecode();
        PicturesWidget strip;
        const PassTimes cold = timePass(strip);
        first += cold.first;
        whole += cold.whole;
        // Uses the same strip as the cold pass, which has already listed this folder.
        second += timePass(strip).whole;
        // Manual time is in seconds: a cold pass of 1500 ms is reported as 1.5.
        state.SetIterationTime(cold.whole / 1e3);
    }
    const double n = double(state.iterations());
    state.counters["a_first_ms"] = first / n;
    state.counters["b_list_ms"] = whole / n;
    state.counters["c_plain_ms"] = plain / n;
    // Both are sums over the same iterations, so the count cancels out.
    state.counters["b_over_c"] = whole / plain;
    state.counters["second_ms"] = second / n;
    state.counters["second_over_b"] = second / whole;
}

} // namespace

BENCHMARK(passAgainstPlainDecode)->UseManualTime()->Iterations(BenchSupport::iterations(3))->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    // Must come before QApplication, whose constructor picks the platform plugin; the benchmark
    // then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
