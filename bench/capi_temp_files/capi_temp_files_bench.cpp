// Writing stored examination files out into the temp folder. getFiles on a finger of 24
// five-megapixel JPEGs against the same rows read through getFileNamesAndFiles and written
// with plain QFile writes, in the same run (limit 1.3x); and the peak resident memory of
// getAllFiles on a case of 400 files of 5 MB (limit 300 MB), which streams one file at a time.
#include "BenchDatabase.h"
#include "BenchPaired.h"
#include "BenchSupport.h"

#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZTempFolder.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <fstream>
#include <memory>
#include <string>

namespace {

// Serves both as the stored examination date and as the key given to openExamination, so both uses
// must keep the same text, including the run of spaces.
const QString date = QStringLiteral("05-03-2024      14.07");

// The seed fixes both the background hue and the ellipses, so a given picture is the same in each
// run while neighbouring seeds differ: seed 0 gives hue 0, seed 1 hue 17, seed 22 hue 374 % 360 =
// 14. The 2592 x 1944 image has 5,038,848 pixels.
QByteArray fiveMegapixelJpeg(int seed)
{
    QImage image(2592, 1944, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 17 % 360, 90, 170));
    QPainter painter(&image);
    QRandomGenerator random(static_cast<quint32>(seed));
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(QColor::fromRgb(random.generate()));
        painter.drawEllipse(random.bounded(2592), random.bounded(1944), random.bounded(600), random.bounded(400));
    }
    // The painter must let go of the image before it is encoded; the random ellipses give the JPEG
    // some detail to compress.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 92);
    return bytes;
}

// Kilobytes of a "Vm..." line of /proc/self/status.
long statusKilobytes(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind with position 0 matches only at the start of the line. stol then skips the blanks
        // after the field name and stops before the "kB" unit, so the caller must pass the name
        // with its colon. Without a matching line the result is -1.
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    }
    return -1;
}

// Starts a new peak: the kernel's high-water mark is set back to the current resident size.
void resetPeakResidentSize()
{
    // The temporary stream is closed at the end of this statement, which flushes the "5" to the
    // kernel before the caller reads its baseline.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The member order matters: bench is built before the database pointer taken from it, and viewer
// comes last, so it is destroyed before the database it works on. The constructor body runs after
// these initialisers and can rely on them.
struct Finger
{
    Finger()
    {
        caseId = database->addCase({QStringLiteral("Bench"), QStringLiteral("Mark"), QStringLiteral("B-1"),
                                    QStringLiteral("01-01-1970")});
        const int pictures = BenchSupport::workSize(24, 2);
        for (int i = 0; i < pictures; ++i)
            database->writeFileToDatabase(caseId, {QStringLiteral("AB R5-A %1.jpg").arg(i), date, QStringLiteral("R5")},
                                          fiveMegapixelJpeg(i));
        temp = createTempfolderPath(QStringLiteral("CapillaroscopyBench"));
        viewer = std::make_unique<DEZDataViewer>(database, temp);
        viewer->openCase(caseId);
        viewer->openExamination(date);
        QDir().mkpath(peerFolder.path());
    }
    BenchDatabase bench;
    DEZDatabase *database = bench.database.get();
    int caseId = 0;
    QString temp;
    QTemporaryDir peerFolder;
    std::unique_ptr<DEZDataViewer> viewer;
};

void writeFingerFiles(benchmark::State &state)
{
    Finger finger;
    // Reads all rows of the finger into memory first and then writes them one by one. Truncate
    // lets later iterations overwrite the same names.
    const auto peer = [&finger] {
        QPair<QStringList, QList<QByteArray>> files;
        finger.database->getFileNamesAndFiles(finger.caseId, date, QStringLiteral("R5"), files);
        for (int i = 0; i < files.first.size(); ++i) {
            QFile file(QDir(finger.peerFolder.path()).filePath(files.first.at(i)));
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(files.second.at(i));
        }
    };
    BenchSupport::paired(state, [&finger] { finger.viewer->getFiles(); }, peer, 1.3);
    // The viewer goes first, so that nothing still works in the temp folder when it is deleted.
    finger.viewer.reset();
    QDir(finger.temp).removeRecursively();
}

void peakMemoryOfTheWholeCase(benchmark::State &state)
{
    BenchDatabase bench;
    DEZDatabase *database = bench.database.get();
    const int caseId = database->addCase({QStringLiteral("Large"), QStringLiteral("Case"), QStringLiteral("L-1"),
                                          QStringLiteral("01-01-1970")});
    const int files = BenchSupport::workSize(400, 4);
    QByteArray content(5 * 1024 * 1024, '\0');
    QRandomGenerator random(7);
    for (int i = 0; i < files; ++i) {
        // Fills the 5,242,880 bytes as 1,310,720 random words, so the size must stay a multiple of
        // four. Each file gets new content that hardly compresses.
        random.fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
        // Spreads the files over R2 to R5: file 0 goes to R2, file 3 to R5 and file 4 to R2 again.
        database->writeFileToDatabase(caseId, {QStringLiteral("file%1.raw").arg(i), date,
                                               QStringLiteral("R%1").arg(2 + i % 4)},
                                      content);
    }
    // Gives up the 5 MB source buffer before the baseline is read, since it is no part of the
    // export.
    content.clear();
    const QString temp = createTempfolderPath(QStringLiteral("CapillaroscopyBenchCase"));
    DEZDataViewer viewer(database, temp);
    viewer.openCase(caseId);
    long peakMegabytes = 0;
    for (auto _ : state) {
        // The peak is reset before the baseline is taken; otherwise VmHWM could still hold a
        // higher peak from filling the database. The growth is in kilobytes, and the division by
        // 1024 rounds it down to whole megabytes.
        resetPeakResidentSize();
        const long before = statusKilobytes("VmRSS:");
        viewer.getAllFiles();
        peakMegabytes = (statusKilobytes("VmHWM:") - before) / 1024;
    }
    state.counters["files"] = files;
    state.counters["peak_growth_MB"] = double(peakMegabytes);
    state.counters["limit_MB"] = 300;
    viewer.cleanFiles();
    QDir(temp).removeRecursively();
}

} // namespace

BENCHMARK(writeFingerFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(5));
BENCHMARK(peakMemoryOfTheWholeCase)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char *argv[])
{
    return runBenchmarksInOwnHome<QCoreApplication>(argc, argv);
}
