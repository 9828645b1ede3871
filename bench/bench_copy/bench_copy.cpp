// The background file copy against a plain copy of the same file on the same disk
// (std::filesystem::copy_file, then fsync of the destination), alternating the two in
// every round so both meet the page cache alike. Figures: MB/s of each, the ratio of
// their times (ours / plain, at most 1.15) and the progress calls per 4 MiB chunk.
#include "BenchSupport.h"
#include "Platform/Files/FileCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Beside the program, so in the build tree and on its disk.
QString workFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/copy-work");
    QDir().mkpath(folder);
    return folder;
}

bool makeSource(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::vector<char> block(4 << 20);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = char((i * 2654435761u) >> 24);
    for (qint64 written = 0; written < size;) {
        const qint64 length = qMin<qint64>(qint64(block.size()), size - written);
        if (file.write(block.data(), length) != length)
            return false;
        written += length;
    }
    return file.flush();
}

double plainCopy(const std::string &source, const std::string &destination)
{
    const auto start = Clock::now();
    std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing);
    const int fd = ::open(destination.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double ourCopy(const QString &source, const QString &destination, qint64 &progressCalls, bool &ok)
{
    const std::atomic<int> cancel{0};
    const auto start = Clock::now();
    const FileCopy::Result result = FileCopy::copyFileWithProgress(
        source, destination, [&progressCalls](qint64, qint64) { ++progressCalls; }, cancel);
    ok = result.ok;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_CopyAgainstPlainCopy(benchmark::State &state)
{
    const qint64 size = BenchSupport::smokeMode() ? FileCopy::chunkSize : qint64(1) << 30;
    const QString folder = workFolder();
    const QString source = folder + QStringLiteral("/source.bin");
    const QString ours = folder + QStringLiteral("/ours.bin");
    const std::string plain = QString(folder + QStringLiteral("/plain.bin")).toStdString();
    if (!makeSource(source, size)) {
        state.SkipWithError("cannot write the source file");
        return;
    }

    double ourSeconds = 0;
    double plainSeconds = 0;
    qint64 progressCalls = 0;
    qint64 rounds = 0;
    for (auto _ : state) {
        bool ok = false;
        // Alternate who goes first, so neither always finds the other's pages cached.
        if (rounds % 2 == 0) {
            ourSeconds += ourCopy(source, ours, progressCalls, ok);
            plainSeconds += plainCopy(source.toStdString(), plain);
        } else {
            plainSeconds += plainCopy(source.toStdString(), plain);
            ourSeconds += ourCopy(source, ours, progressCalls, ok);
        }
        if (!ok) {
            state.SkipWithError("copy failed");
            break;
        }
        ++rounds;
    }
    const double megabytes = double(size) * double(rounds) / 1e6;
    const qint64 chunks = (size + FileCopy::chunkSize - 1) / FileCopy::chunkSize;
    state.counters["ours_MBps"] = megabytes / ourSeconds;
    state.counters["plain_MBps"] = megabytes / plainSeconds;
    state.counters["time_ratio"] = ourSeconds / plainSeconds;
    // One call at the start, then one per chunk.
    state.counters["progress_per_chunk"] = double(progressCalls - rounds) / double(chunks * rounds);

    QFile::remove(source);
    QFile::remove(ours);
    QFile::remove(QString::fromStdString(plain));
}

BENCHMARK(BM_CopyAgainstPlainCopy)->Iterations(BenchSupport::iterations(6))->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
