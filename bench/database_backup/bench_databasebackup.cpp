// What the silent backup of a 200 MB database costs (the dated copy through a temporary
// file, synced and renamed, and the pruning of older copies), against QFile::copy of the
// same file into the same folder, in the same run: ours_ms and peer_ms are the absolute
// figures. Smoke mode copies 1 MB.
#include "BenchDatabase.h"
#include "BenchPaired.h"
#include "BenchSupport.h"

#include "Capillaroscopy/Database/DatabaseBackup.h"
#include "MainWindow/MainWindowCameraControls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

struct Setup
{
    Setup()
    {
        QFile file(database);
        file.open(QIODevice::WriteOnly);
        QByteArray piece(1 << 20, '\0');
        QRandomGenerator random(82);
        for (int i = 0; i < BenchSupport::workSize(200, 1); ++i) {
            random.fillRange(reinterpret_cast<quint32 *>(piece.data()), piece.size() / 4);
            file.write(piece);
        }
        file.close();
        QDir().mkpath(dir.filePath(QStringLiteral("backup")));
        // Three older copies, so every backup also prunes one.
        for (int day = 1; day <= 3; ++day)
            QFile(dir.filePath(QStringLiteral("backup/VeridanData 0%1-01-2020.dbb2").arg(day))).open(QIODevice::WriteOnly);
    }

    QTemporaryDir dir;
    QString database = dir.filePath(QStringLiteral("VeridanData.dbb2"));
    QString plainCopy = dir.filePath(QStringLiteral("backup/plain copy.dbb2"));
};

Setup &setup()
{
    static Setup instance;
    return instance;
}

// Ours and QFile::copy alternately, the ratio of their times reported; each run starts
// without today's copy and with a fourth older one, so the backup also prunes.
void silentBackupAgainstCopy(benchmark::State &state)
{
    Setup &s = setup();
    MainWindowCameraControls window;
    bool failed = false;
    BenchSupport::paired(
        state,
        [&] {
            // The copies of earlier runs: every backup gets a name of its own.
            for (const QString &copy : DatabaseBackup::copiesOf(s.database)) {
                if (!QFileInfo(copy).fileName().contains(QStringLiteral("2020")))
                    QFile::remove(copy);
            }
            QFile::remove(s.plainCopy);
            QFile(s.dir.filePath(QStringLiteral("backup/VeridanData 01-01-2020.dbb2"))).open(QIODevice::WriteOnly);
        },
        [&] { failed = !window.silentDatabaseBackup(s.database) || failed; },
        [&] { failed = !QFile::copy(s.database, s.plainCopy) || failed; }, 1.2);
    if (failed)
        state.SkipWithError("a copy failed");
    state.counters["MB"] = double(QFileInfo(s.database).size()) / (1 << 20);
}

} // namespace

BENCHMARK(silentBackupAgainstCopy)->Unit(benchmark::kMillisecond)->Iterations(BenchSupport::iterations(5))->UseManualTime();

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksInOwnHome<QApplication>(argc, argv);
}
