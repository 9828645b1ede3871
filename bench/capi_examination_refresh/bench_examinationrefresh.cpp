// What choosing an examination costs: DEZController::selectedExaminationIndex on an
// examination whose R5 holds 24 stored camera pictures (2592 x 1944 JPEGs), until the
// picture strip and the gallery are filled, against the three parts run one after another
// on the same data in the same run: the data viewer writing the files out, the strip's
// loader and the gallery's loading. Counters: both totals in ms, the parts and the ratio.
// Smoke mode uses 2 small pictures.
#include "BenchDatabase.h"
#include "BenchSupport.h"
#include "CapillaryPicture.h"

#include "Capillaroscopy/Examination/DEZDataViewer.h"
#include "Capillaroscopy/Examination/DEZManipulator.h"
#include "Capillaroscopy/Examination/DEZPicturesWidget.h"
#include "Capillaroscopy/Examination/ImageGallery.h"
#include "Capillaroscopy/Examination/NVCGUI.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

struct Examination
{
    Examination()
    {
        count = BenchSupport::workSize(24, 2);
        const QSize size = BenchSupport::smokeMode() ? QSize(640, 480) : QSize(2592, 1944);
        const int caseId = db.database->addCase({QStringLiteral("Anna"), QStringLiteral("Berg"),
                                                 QStringLiteral("12345"), QStringLiteral("02-07-1961")});
        db.database->addExamination(caseId);
        controller = std::make_unique<DEZManipulator>(nullptr, db.database.get(),
                                                      DEZController::createTempfolderPath(QStringLiteral("Bench")));
        controller->openCase(caseId);
        DEZDataViewer *viewer = controller->dataViewer();
        viewer->setCurrentFinger(QStringLiteral("R5"));
        for (int i = 0; i < count; ++i) {
            const QImage picture = BenchSupport::capillaryPicture(size, i);
            const QString name = QStringLiteral("AB R5-A 05-03-2024 14.%1.00.jpg").arg(i, 2, 10, QLatin1Char('0'));
            const QString path = sources.path() + QLatin1Char('/') + name;
            picture.save(path, "JPG", 90);
            viewer->saveFileFromPath(name, path);
        }
    }

    BenchDatabase db;
    QTemporaryDir sources;
    std::unique_ptr<DEZManipulator> controller;
    int count = 0;
};

// Runs start, then the event loop until the strip and the gallery both show every picture.
double timeUntilFilled(Examination &e, const std::function<void()> &start, bool stripToo = true,
                       bool galleryToo = true)
{
    PicturesWidget *strip = e.controller->sidePanel()->picturesWidget;
    auto *pictures = e.controller->imageGallery()->findChild<QListWidget *>(QStringLiteral("capiImages"));
    pictures->clear();
    bool stripDone = !stripToo;
    QEventLoop loop;
    const auto finish = [&] {
        if (stripDone && (!galleryToo || pictures->count() == e.count))
            loop.quit();
    };
    const auto stripConnection = QObject::connect(strip, &PicturesWidget::setLoading, &loop, [&](int percent) {
        stripDone = stripDone || (percent == 100 && strip->count() == e.count);
        finish();
    });
    QTimer poll; // the gallery shows its pictures through a queued call
    QObject::connect(&poll, &QTimer::timeout, &loop, finish);
    poll.start(2);
    QElapsedTimer timer;
    timer.start();
    start();
    loop.exec();
    QObject::disconnect(stripConnection);
    return timer.nsecsElapsed() / 1e6;
}

void selectExaminationAgainstParts(benchmark::State &state)
{
    // Built here, not as a static: its widgets must go while the application exists.
    Examination e;
    DEZManipulator *controller = e.controller.get();
    const QString folder = controller->dataViewer()->tempFolderPath();
    double refresh = 0, files = 0, strip = 0, gallery = 0;
    for (auto _ : state) {
        const double chosen = timeUntilFilled(e, [controller] { controller->selectedExaminationIndex(0); });
        refresh += chosen;
        QElapsedTimer timer;
        timer.start();
        controller->dataViewer()->getFiles();
        files += timer.nsecsElapsed() / 1e6;
        strip += timeUntilFilled(e, [&] { controller->sidePanel()->picturesWidget->getThumbnails(folder); }, true, false);
        gallery += timeUntilFilled(
            e, [&] { controller->imageGallery()->loadImages(folder, controller->getCurrentExamination()); }, false, true);
        state.SetIterationTime(chosen / 1e3);
    }
    const double n = double(state.iterations());
    const double parts = (files + strip + gallery) / n;
    state.counters["refresh_ms"] = refresh / n;
    state.counters["parts_ms"] = parts;
    state.counters["files_ms"] = files / n;
    state.counters["strip_ms"] = strip / n;
    state.counters["gallery_ms"] = gallery / n;
    state.counters["ratio"] = parts > 0 ? refresh / n / parts : 0;
    state.counters["pictures"] = e.count;
}

} // namespace

BENCHMARK(selectExaminationAgainstParts)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(BenchSupport::smokeMode() ? 1 : 5)
    ->UseManualTime();

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksInOwnHome<QApplication>(argc, argv);
}
