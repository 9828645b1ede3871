// The stored-file operations the examination pages wait on, each against a peer in the same
// run: thumbnails of a finger's 20 five-megapixel JPEGs against decoding the same blobs at
// full size; 100 examination lists against 100 bare bound selects through the driver; and
// storing a five-megapixel picture from its path against reading the file and a plain insert,
// alternately, at most twice its cost.
#include "BenchDatabase.h"
#include "BenchPaired.h"
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

namespace {

// Times DEZDatabase reading thumbnails, listing examinations and storing a picture, each beside a
// plain counterpart. One Setup, built on the first setup() call, stores the pictures for a single
// case and finger R3, and every benchmark draws on it. The SQL peers borrow the connection named
// Bench instead of opening their own. Stored pictures are found again by this date string, so
// writes, thumbnail requests and deletes must all pass it unchanged, spaces included. The store
// benchmark files its rows under L2, which keeps them out of the R3 set whose size is checked.
const QString date = QStringLiteral("05-03-2024      14.07");
const int pictureCount = 20;

QImage fiveMegapixelPicture(int seed)
{
    QImage image(2592, 1944, QImage::Format_RGB32);
    // Seeds 0 to 19 give the hues 0, 17, 34 up to 323, so no two pictures share a background.
    image.fill(QColor::fromHsv(seed * 17 % 360, 90, 170));
    QPainter painter(&image);
    // Seeding from the picture number makes each picture repeatable from run to run. The ellipses
    // give the JPEG encoder and decoder more to do than a flat colour would.
    QRandomGenerator random(static_cast<quint32>(seed));
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(QColor::fromRgb(random.generate()));
        painter.drawEllipse(random.bounded(2592), random.bounded(1944), random.bounded(600), random.bounded(400));
    }
    return image;
}

QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so the picture is encoded without a temporary file.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 92);
    return bytes;
}

struct Setup
{
    Setup()
    {
        caseId = database->addCase({QStringLiteral("Bench"), QStringLiteral("Mark"), QStringLiteral("B-1"),
                                    QStringLiteral("01-01-1970")});
        for (int i = 0; i < pictureCount; ++i) {
            // The encoded bytes are also kept in memory, so fullSizeDecodes works on exactly what
            // was stored and pays for no database read.
            blobs.append(jpeg(fiveMegapixelPicture(i)));
            database->writeFileToDatabase(caseId, {QStringLiteral("p%1.jpg").arg(i), date, QStringLiteral("R3")},
                                          blobs.last());
        }
        picturePath = bench.dir.filePath(QStringLiteral("source.jpg"));
        // The file holds the same bytes as p0.jpg. It is closed, and so fully written, when the
        // constructor ends.
        QFile file(picturePath);
        file.open(QIODevice::WriteOnly);
        file.write(blobs.first());
    }
    BenchDatabase bench;
    // Borrowed from bench, which owns it. bench has to stay declared above this member, because
    // members are initialised in declaration order.
    DEZDatabase *database = bench.database.get();
    int caseId = 0;
    QList<QByteArray> blobs;
    QString picturePath;
};

Setup &setup()
{
    static Setup instance;
    return instance;
}

void thumbnailsOfAFinger(benchmark::State &state)
{
    for (auto _ : state) {
        // Fresh lists in each round, so the size check below counts the result of this call alone.
        QStringList names;
        QList<QByteArray> thumbnails;
        setup().database->getThumbnails(setup().caseId, date, QStringLiteral("R3"), names, thumbnails);
        // A call that returned fewer pictures would do less work and look faster than it is, so it
        // is reported as an error.
        if (thumbnails.size() != pictureCount)
            state.SkipWithError("missing thumbnails");
    }
}

void fullSizeDecodes(benchmark::State &state)
{
    for (auto _ : state) {
        for (const QByteArray &blob : setup().blobs) {
            QImage image;
            image.loadFromData(blob);
            // Touching the pixels keeps the decode from being optimised away.
            benchmark::DoNotOptimize(image.bits());
        }
    }
}

void examinationLists(benchmark::State &state)
{
    for (auto _ : state) {
        // One iteration covers 100 lists, and boundSelects runs 100 selects per iteration too, so
        // the two times compare directly.
        for (int i = 0; i < 100; ++i)
            benchmark::DoNotOptimize(setup().database->openExamination(setup().caseId).size());
    }
}

void boundSelects(benchmark::State &state)
{
    // The false argument returns the registered connection as it stands, without trying to open
    // it.
    const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Bench"), false);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            QSqlQuery query(db);
            // Forward-only spares Qt from caching rows that are read just once.
            query.setForwardOnly(true);
            query.prepare(QStringLiteral("SELECT date FROM examinations WHERE caseId=? ORDER BY id DESC"));
            query.addBindValue(setup().caseId);
            query.exec();
            QStringList dates;
            while (query.next())
                dates.append(query.value(0).toString());
            benchmark::DoNotOptimize(dates.size());
        }
    }
}

// Ours and the peer alternately, each row deleted untimed before the next round.
void storePictureAgainstReadAndInsert(benchmark::State &state)
{
    const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("Bench"), false);
    BenchSupport::paired(
        state,
        [&] {
            // Both rows are removed before each round, since the two sides store under the same
            // names, and the peer under the same id, every time. In the first round the DELETE
            // simply matches nothing.
            setup().database->deleteFile(setup().caseId, date, QStringLiteral("stored.jpg"));
            QSqlQuery(db).exec(QStringLiteral("DELETE FROM files WHERE id = 100000"));
        },
        [&] {
            // This call passes the path, not the bytes, so reading the file is part of its cost.
            // The peer therefore reads the same file inside its own timed step.
            setup().database->writeFileToDatabase(setup().caseId, {QStringLiteral("stored.jpg"), date, QStringLiteral("L2")},
                                                  setup().picturePath);
        },
        [&] {
            QFile file(setup().picturePath);
            file.open(QIODevice::ReadOnly);
            QSqlQuery insert(db);
            // The peer's id is fixed at 100000, far above the 20 pictures of Setup, so that the
            // cleanup step can find the row by id.
            insert.prepare(QStringLiteral("INSERT INTO files(id, caseId, examinationDate, finger, fileName, data) "
                                          "VALUES(100000, ?, ?, 'L2', 'plain.jpg', ?)"));
            insert.addBindValue(setup().caseId);
            insert.addBindValue(date);
            insert.addBindValue(file.readAll());
            insert.exec();
        },
        2.0);
}

} // namespace

BENCHMARK(thumbnailsOfAFinger)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));
BENCHMARK(fullSizeDecodes)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));
BENCHMARK(examinationLists)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));
BENCHMARK(boundSelects)->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(1.0));
// Manual time is needed because a round runs both sides and the cleanup, so the loop's own clock
// would count all of them together.
BENCHMARK(storePictureAgainstReadAndInsert)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(BenchSupport::minTime(2.0));

int main(int argc, char *argv[])
{
    return runBenchmarksInOwnHome<QCoreApplication>(argc, argv);
}
