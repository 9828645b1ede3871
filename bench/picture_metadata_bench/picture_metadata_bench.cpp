// The picture metadata block on a 1920 x 1080 picture with a 2,000-row table, each case
// against the same picture without a block, in the same run.
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/PictureMetadataHost.h"
#include "Measurements/PngTextChunks.h"
#include "View/MeasurementSettings.h"

#include <benchmark/benchmark.h>

#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Used twice: for the number of rows the fixture writes and for the row count that the filled
// table is checked against after loading.
const int rows = 2000;

class Host : public PictureMetadataHost
{
public:
    void setCurrentTableRow(int) override {}
};

// The window struct holds raw pointers to the table, settings and host next to it, so those
// members are declared before it and live as long as it does.
struct Fixture
{
    Fixture()
    {
        image = QImage(1920, 1080, QImage::Format_RGB888);
        for (int y = 0; y < image.height(); ++y) {
            uchar *line = image.scanLine(y);
            // The loop runs over bytes, not pixels: 1920 * 3 = 5760 per line. At x = 100, y = 2
            // the value is 706 ^ 7 = 709, which uchar cuts to 197.
            for (int x = 0; x < image.width() * 3; ++x)
                line[x] = uchar((x * 7 + y * 3) ^ (x / 13));
        }
        table.setColumnCount(4);
        table.setRowCount(rows);
        // The table takes ownership of the items. Row 0 reads L1, Length, 1.25, mm and row 1 reads
        // L2, Length, 1.62, mm.
        for (int r = 0; r < rows; ++r) {
            table.setItem(r, 0, new QTableWidgetItem(QStringLiteral("L%1").arg(r + 1)));
            table.setItem(r, 1, new QTableWidgetItem(QStringLiteral("Length")));
            table.setItem(r, 2, new QTableWidgetItem(QString::number(r * 0.37 + 1.25)));
            table.setItem(r, 3, new QTableWidgetItem(QStringLiteral("mm")));
        }
        sceneData.calibration = 0.01;
        sceneData.unit = QStringLiteral("mm");
        // The pointers must be set before the first write with a block, because write() builds its
        // PictureMetadataBlock from this struct.
        window.table = &table;
        window.sceneData = &sceneData;
        window.host = &host;
        jpegPath = folder.filePath(QStringLiteral("block.jpg"));
        plainJpegPath = folder.filePath(QStringLiteral("plain.jpg"));
        pngPath = folder.filePath(QStringLiteral("block.png"));
        // These three files are the input of the load benchmarks. The write benchmarks use "out-"
        // names in the same folder, so they leave this input alone.
        write(jpegPath, "jpg", true);
        write(plainJpegPath, "jpg", false);
        write(pngPath, "png", true);
    }

    void write(const QString &path, const char *format, bool withBlock)
    {
        QImageWriter writer(path, format);
        if (withBlock) {
            // The block goes to the writer before write(), since QImageWriter stores the text it
            // has been given when the image is written.
            PictureMetadataBlock block(window);
            block.saveTable(&writer, {QStringLiteral("Synthetic Camera"), 1920, 1080, QString()});
        }
        writer.write(image);
    }

    QImage image;
    QTableWidget table;
    MeasurementSettings sceneData;
    Host host;
    PictureMetadataBlock::Window window;
    QTemporaryDir folder;
    QString jpegPath, plainJpegPath, pngPath;
};

Fixture &fixture()
{
    // Built on the first call, which comes from a benchmark body and so after main has made the
    // QApplication that the table widget needs. The callers fetch it before their timing loop, so
    // the setup is not measured.
    static Fixture instance;
    return instance;
}

void writePlainJpeg(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        f.write(f.folder.filePath(QStringLiteral("out-plain.jpg")), "jpg", false);
}

void writeJpegWithBlock(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        f.write(f.folder.filePath(QStringLiteral("out-block.jpg")), "jpg", true);
}

void loadPlainJpeg(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage(f.plainJpegPath).constBits());
}

void loadJpegAndFillTable(benchmark::State &state)
{
    Fixture &f = fixture();
    // A separate table, empty at first, is filled here, so the fixture's table stays the unchanged
    // source for the written files.
    QTableWidget table(0, 4);
    MeasurementSettings data;
    Host host;
    PictureMetadataBlock::Window window;
    window.table = &table;
    window.sceneData = &data;
    window.host = &host;
    PictureMetadataBlock block(window);
    for (auto _ : state) {
        PictureMetadataBlock::Entries entries;
        const QImage image = PictureMetadataBlock::loadPicture(f.jpegPath, entries);
        benchmark::DoNotOptimize(image.constBits());
        // Clearing belongs to the measured work: the same table is filled again in each iteration,
        // and the check below expects 2,000 rows, not a sum over iterations.
        block.clearTable();
        block.testReadBytesArraysToTable(entries);
    }
    if (table.rowCount() != rows)
        state.SkipWithError("the table did not fill");
}

void loadPngWithQt(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage(f.pngPath).constBits());
}

void readPngChunks(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        // A new hash per iteration, so each read inserts its entries into an empty container.
        QHash<QString, QString> entries;
        PngTextChunks::read(f.pngPath, entries);
        benchmark::DoNotOptimize(entries.size());
    }
}

} // namespace

BENCHMARK(writePlainJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(writeJpegWithBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(loadPlainJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(loadJpegAndFillTable)->Unit(benchmark::kMillisecond);
BENCHMARK(loadPngWithQt)->Unit(benchmark::kMillisecond);
BENCHMARK(readPngChunks)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    // Must be set before the QApplication is constructed, because the platform plugin is chosen
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qSetMessagePattern(QString()); // the block's traces would drown the figures
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
