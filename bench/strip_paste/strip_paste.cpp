// The strip's paste of 200 copied 2 MB pictures with their side files into an empty folder,
// against QFile::copy of the same files in the same run; and storing one comment in a
// 20-megapixel JPEG against reading that file once.
#include "BenchSupport.h"
#include "Gallery/PicturesWidget.h"
#include "Measurements/PictureTextWriter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Sets up two independent comparisons, each timing the application's operation and a plain file
// operation on the same data in every loop iteration. The paste case drives a gallery strip
// through key events, so copy and paste run through the widget's own handlers, and it takes its
// input from a source folder built once per process. The comment case rewrites a single JPEG
// repeatedly and reads it before each store. Both report the application's time as the manual
// iteration time, and their ratios come from totals over the iterations.
const int pictureCount = BenchSupport::workSize(200, 4);

// A JPEG of about 2 MB (noise compresses badly), written under every picture name.
QByteArray pictureBytes()
{
    const int side = BenchSupport::smokeMode() ? 64 : 1300;
    QImage image(side, side, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on every run, so the file size stays comparable between
    // runs.
    QRandomGenerator random(63);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = random.generate() | 0xFF000000u;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too, and qFatal ends the program, so no case runs on
    // incomplete sources.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

struct Sources
{
    Sources()
    {
        const QByteArray picture = pictureBytes();
        for (int i = 0; i < pictureCount; ++i) {
            // Zero-padded to three digits: i = 7 gives p007, with p007.jpg and p007.txt as a pair.
            const QString base = dir.filePath(QStringLiteral("p%1").arg(i, 3, 10, QLatin1Char('0')));
            writeFile(base + QStringLiteral(".jpg"), picture);
            writeFile(base + QStringLiteral(".txt"), "Magnification:\tPredefined 100x\n");
        }
        // The trailing slash is needed because file names are appended to this string directly.
        folder = dir.path() + QLatin1Char('/');
        pictureSize = picture.size();
    }
    QTemporaryDir dir;
    QString folder;
    qint64 pictureSize = 0;
};

// Built on the first call and kept until the process exits, when the temporary folder is removed.
Sources &sources()
{
    static Sources instance;
    return instance;
}

// Waits until the strip lists count files of its folder, thumbnails included.
void waitForList(PicturesWidget &strip, int count)
{
    // With the count already reached, the loop below could wait for a signal that no longer comes.
    if (strip.count() == count)
        return;
    QEventLoop loop;
    const auto connection = QObject::connect(&strip, &PicturesWidget::setLoading, &loop, [&](int percent) {
        // Both conditions are needed: 100 percent with a different count does not end the wait,
        // which has no timeout.
        if (percent == 100 && strip.count() == count)
            loop.quit();
    });
    loop.exec();
    QObject::disconnect(connection);
}

void pressKeys(PicturesWidget &strip, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    // sendEvent returns only after the strip has handled the key, so a timer around this call
    // covers the handler's work.
    QApplication::sendEvent(&strip, &press);
}

double timePlainCopies(const QString &target)
{
    // Listed before the timer starts, so the plain time holds only the copies.
    const QStringList names = QDir(sources().folder).entryList(QDir::Files);
    QElapsedTimer timer;
    timer.start();
    for (const QString &name : names)
        QFile::copy(sources().folder + name, target + name);
    return timer.nsecsElapsed() / 1e6;
}

void pasteAgainstFileCopy(benchmark::State &state)
{
    sources();
    // Each picture has its text file: 200 pictures make 400 files.
    const int files = 2 * pictureCount;
    PicturesWidget strip;
    strip.getThumbnails(sources().folder);
    waitForList(strip, files);
    strip.selectAll();
    pressKeys(strip, Qt::Key_C);

    double paste = 0, plain = 0;
    for (auto _ : state) {
        QTemporaryDir pasted;
        QTemporaryDir copied;
        strip.getThumbnails(pasted.path() + QLatin1Char('/'));
        QElapsedTimer timer;
        timer.start();
        pressKeys(strip, Qt::Key_V);
        const double pasteMs = timer.nsecsElapsed() / 1e6;
        const double plainMs = timePlainCopies(copied.path() + QLatin1Char('/'));
        // Counted on disk straight after the key press, so files still being copied in the
        // background would show up as missing.
        if (QDir(pasted.path()).entryList(QDir::Files).size() != files)
            state.SkipWithError("the paste did not copy every file");
        paste += pasteMs;
        plain += plainMs;
        state.SetIterationTime(pasteMs / 1e3);
        // It also keeps the strip from loading files while the temporary folder is deleted at the
        // end of the iteration.
        waitForList(strip, files); // the strip's own pass over the pasted folder, untimed
    }
    const double n = double(state.iterations());
    state.counters["paste_ms"] = paste / n;
    state.counters["file_copy_ms"] = plain / n;
    // A ratio of totals: pastes of 300 ms and 500 ms against copies of 200 ms each give 800 / 400
    // = 2.
    state.counters["paste_over_copy"] = paste / plain;
    state.counters["picture_MB"] = sources().pictureSize / 1e6;
}

void commentAgainstRead(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.jpg"));
    {
        // The block frees the image, about 80 MB at 5472 x 3648 with 4 bytes a pixel, before
        // timing starts.
        const QSize size = BenchSupport::smokeMode() ? QSize(320, 240) : QSize(5472, 3648);
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                line[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), (x ^ y) & 0xFF);
        }
        image.save(path, "JPEG", 100);
    }
    double store = 0, read = 0;
    int round = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Keeps the compiler from discarding a read whose result is otherwise unused.
        benchmark::DoNotOptimize(file.readAll());
        file.close();
        const double readMs = timer.nsecsElapsed() / 1e6;
        timer.restart();
        // The rising number makes every comment differ from the one before, so no round stores
        // text the file already holds.
        const bool stored = PictureTextWriter::setFileEntries(
            path, {{QStringLiteral("SaveFlag"), QStringLiteral("1")},
                   {QStringLiteral("Comments"), QStringLiteral("Comment %1").arg(++round)}});
        const double storeMs = timer.nsecsElapsed() / 1e6;
        if (!stored)
            state.SkipWithError("the comment was not stored");
        read += readMs;
        store += storeMs;
        state.SetIterationTime(storeMs / 1e3);
    }
    state.counters["store_ms"] = store / state.iterations();
    state.counters["read_ms"] = read / state.iterations();
    state.counters["store_over_read"] = store / read;
    // Taken after the last round, so it includes what the stores added.
    state.counters["file_MB"] = QFileInfo(path).size() / 1e6;
}

} // namespace

BENCHMARK(pasteAgainstFileCopy)->UseManualTime()->Iterations(BenchSupport::iterations(3))->Unit(benchmark::kMillisecond);
BENCHMARK(commentAgainstRead)->UseManualTime()->Iterations(BenchSupport::iterations(10))->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    // Must precede the QApplication, which picks its platform on construction; a platform set by
    // the caller is overridden.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
