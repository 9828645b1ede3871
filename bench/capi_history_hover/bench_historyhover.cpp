// What hovering a carried follow-up costs: DEZController::mouseHoverEvent(4, "R3") on the
// newest examination, with 10 older examinations holding 6 stored camera pictures
// (2592 x 1944 JPEGs) of R3 each, until the history pop-up is shown, against the ten
// DEZDatabase::getThumbnails calls alone on the same data in the same run.
// Counters: both in ms and their ratio. Smoke mode uses 2 examinations of 2 small pictures.
#include "BenchDatabase.h"
#include "BenchSupport.h"
#include "CapillaryPicture.h"

#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Capillaroscopy/Examination/DEZRecord.h"
#include "Capillaroscopy/Examination/NVCGUI.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>

#include <memory>

namespace {

const QString finger = QStringLiteral("R3");

QByteArray cameraPicture(const QSize &size, int seed)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BenchSupport::capillaryPicture(size, seed).save(&buffer, "JPG", 90);
    return bytes;
}

struct Patient
{
    Patient()
    {
        const int older = BenchSupport::workSize(10, 2);
        const int pictures = BenchSupport::workSize(6, 2);
        const QSize size = BenchSupport::smokeMode() ? QSize(640, 480) : QSize(2592, 1944);
        DEZDatabase *database = db.database.get();
        caseId = database->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"), QStringLiteral("12345"),
                                    QStringLiteral("02-07-1961")});
        QList<QByteArray> files;
        for (int i = 0; i < pictures; ++i)
            files << cameraPicture(size, i);
        for (int minute = 0; minute <= older; ++minute) {
            database->setClock([minute] { return QDateTime(QDate(2024, 3, 5), QTime(9, minute)); });
            const QString examination = database->addExamination(caseId);
            if (minute == older)
                break; // the newest, hovered one holds nothing
            examinations << examination;
            for (int i = 0; i < pictures; ++i) {
                const QString name = QStringLiteral("AB R3-A 05-03-2024 09.%1.%2.jpg").arg(minute).arg(i);
                database->writeFileToDatabase(caseId, {name, examination, finger}, files.at(i));
            }
        }
        controller = std::make_unique<DEZManipulator>(nullptr, database,
                                                      DEZController::createTempfolderPath(QStringLiteral("Bench")));
        controller->openCase(caseId);
    }

    BenchDatabase db;
    int caseId = -1;
    QStringList examinations;
    std::unique_ptr<DEZManipulator> controller;
};

void hoverAgainstThumbnails(benchmark::State &state)
{
    // Built here, not as a static: its widgets must go while the application exists.
    Patient p;
    DEZRecord *history = p.controller->sidePanel()->historyPopup;
    double hover = 0, thumbnails = 0;
    for (auto _ : state) {
        history->hide();
        QElapsedTimer timer;
        timer.start();
        p.controller->mouseHoverEvent(4, finger);
        const double shown = timer.nsecsElapsed() / 1e6;
        if (!history->isVisible()) {
            state.SkipWithError("the history pop-up was not shown");
            break;
        }
        hover += shown;
        timer.restart();
        for (const QString &examination : p.examinations) {
            QStringList names;
            QList<QByteArray> pictures;
            p.db.database->getThumbnails(p.caseId, examination, finger, names, pictures);
            benchmark::DoNotOptimize(pictures);
        }
        thumbnails += timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(shown / 1e3);
    }
    const double n = double(state.iterations());
    state.counters["hover_ms"] = hover / n;
    state.counters["thumbnails_ms"] = thumbnails / n;
    state.counters["ratio"] = thumbnails > 0 ? hover / thumbnails : 0;
    state.counters["examinations"] = p.examinations.size();
}

} // namespace

BENCHMARK(hoverAgainstThumbnails)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchSupport::smokeMode() ? 1 : 5)
    ->UseManualTime();

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksInOwnHome<QApplication>(argc, argv);
}
