// The thumbnail loader thread: progress, sizes and icons, the byte-capped cache and its
// keys, request switching, shutdown, and hostile picture files.
#include "App/VeridanCustom.h"
#include "Gallery/VeridanPicturesLoader.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QImageReader>

#include <zlib.h>

#include <memory>

namespace {

// These name filters go both to the loader and to QDir::entryList() in list(). QDir matches them
// without regard to case, so "*.avi" also finds clip.AVI.
const QStringList pictureFilters = {"*.jpg", "*.bmp", "*.tif", "*.tiff", "*.png"};
const QStringList documentFilters = {"*.dxf", "*.pdf", "*.doc", "*.docx",
                                     "*.xls", "*.xlsx", "*.avi", "*.wav"};

// The suffix of path picks the file format. Seeds move the hue in steps of 47 degrees, so
// neighbouring seeds give different colours: seed 1 is 47, seed 8 is 376 - 360 = 16. A failed
// QVERIFY2 returns from this helper alone; the calling test is marked failed but runs on.
void writePicture(const QString &path, QSize size, int seed = 0)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 47) % 360, 200, 200));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 5));
    painter.drawLine(0, 0, size.width(), size.height());
    painter.end();
    QVERIFY2(image.save(path), qPrintable(path));
}

// Replaces an existing file; the QFile destructor flushes and closes it on return.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An unreadable file gives an empty array, the same as an empty file.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small PNG whose header claims width x height; its pixel data stays tiny.
QByteArray pngClaiming(int width, int height)
{
    QByteArray bytes;
    {
        // The inner block ends the buffer's life before the bytes behind it are patched below.
        QImage small(4, 4, QImage::Format_RGB32);
        small.fill(Qt::red);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
    }
    // Signature (8), length (4), "IHDR" (4), width, height at 16 and 20; CRC after 13 bytes.
    const auto put = [&bytes](int at, quint32 value) {
        // PNG numbers are big-endian, highest byte first: 20000 is 0x4E20 and becomes 00 00 4E 20.
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char(value >> (24 - 8 * i));
    };
    put(16, quint32(width));
    put(20, quint32(height));
    // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12 to 28, and
    // is stored at 29. It must come after both sizes are written; with a stale checksum a reader
    // would reject the header for that and not for the claimed size.
    put(29, quint32(crc32(0, reinterpret_cast<const Bytef *>(bytes.constData() + 12), 17)));
    return bytes;
}

// Runs one loader thread for the life of the object and turns its request and signal pair into a
// plain call. A new fixture starts with an empty cache and a decode count of zero, which the tests
// rely on when they compare exact counts.
class LoaderFixture
{
public:
    LoaderFixture() { loader->start(); }

    // Lists folder and waits for its done(); the loader's own first pass is absorbed.
    QMap<QString, QImage> list(const QString &folder)
    {
        // The spy is in place before the request, so a pass that ends at once is still recorded.
        QSignalSpy done(loader.get(), &VeridanPicturesLoader::done);
        loader->createThumbnails(folder, pictureFilters, documentFilters, false);
        // The folder itself says how many thumbnails to wait for. A folder that does not exist
        // gives 0, so an empty result then counts as the answer.
        const int expected = QDir(folder).entryList(pictureFilters + documentFilters, QDir::Files).size();
        // A done() may belong to an earlier pass, and the signal does not say which. The number of
        // thumbnails decides: a result of another size is dropped and the next done() is awaited.
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (done.isEmpty() && !done.wait(30000))
                break;
            const QMap<QString, QImage> result = loader->getThumbnails();
            if (result.size() == expected)
                return result;
            done.clear();
        }
        // Giving up does not fail the test here; the empty map makes the caller's own checks fail.
        qWarning("no done() for %s", qPrintable(folder));
        return {};
    }

    // The member initializer runs before the constructor body, so start() has an object to work
    // on.
    std::unique_ptr<VeridanPicturesLoader> loader = std::make_unique<VeridanPicturesLoader>();
};

} // namespace

// Decode counts are the evidence for the cache: a pass that leaves decodeCount() unchanged was
// served from it, and a rise shows how many files were read again. Each test makes its own folder
// and loader, so no count carries over.
class TestThumbnailLoader : public QObject
{
    Q_OBJECT

private slots:
    void threePicturesReportProgressThenDone();
    void thumbnailSizes_data();
    void thumbnailSizes();
    void fileTypeIcons();
    void removeThumbnailReadsOnlyThatFile();
    void keysKeepContextFieldsApart();
    void cacheStaysWithinItsByteCap();
    void newRequestReplacesAHalfDoneOne();
    void stopReturnsWhileBusyOrWaiting_data();
    void stopReturnsWhileBusyOrWaiting();
    void hostileFilesGiveEmptyIcons();
    void alternatingFoldersThenStopWhileBusy();
};

void TestThumbnailLoader::threePicturesReportProgressThenDone()
{
    QTemporaryDir dir;
    for (int i = 0; i < 3; ++i)
        writePicture(dir.filePath(QStringLiteral("p%1.jpg").arg(i)), QSize(64, 48), i);
    LoaderFixture fixture;
    fixture.list(dir.path() + "/x-none/"); // first pass and a settled thread

    // Both spies are made after the first pass has settled, so they hold signals of the coming
    // request alone.
    QSignalSpy progress(fixture.loader.get(), &VeridanPicturesLoader::setLoading);
    QSignalSpy done(fixture.loader.get(), &VeridanPicturesLoader::done);
    fixture.loader->createThumbnails(dir.path() + "/", pictureFilters, documentFilters, false);
    // The worker can finish before wait() starts listening: poll the spy instead.
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 30000);
    QList<int> percents;
    for (const QList<QVariant> &args : qAsConst(progress))
        percents << args.at(0).toInt();
    // The values fit a step of 100 / 3 cut down to 33 and added per file, so the last one is 99
    // and not 100. The end of a pass is told by done(), not by a percentage.
    QCOMPARE(percents, (QList<int>{33, 66, 99}));
    QCOMPARE(fixture.loader->getThumbnails().size(), 3);
    QCOMPARE(fixture.loader->decodeCount(), 3);

    // The second pass over the same three files must come wholly from the cache.
    fixture.list(dir.path() + "/");
    QCOMPARE(fixture.loader->decodeCount(), 3);
}

void TestThumbnailLoader::thumbnailSizes_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("thumbnail");
    // The longer side becomes 170 and the other is cut, not rounded: 170 * 3000 / 4000 = 127.5
    // gives 127.
    QTest::newRow("landscape") << QSize(4000, 3000) << QSize(170, 127);
    QTest::newRow("portrait") << QSize(3000, 4000) << QSize(127, 170);
    QTest::newRow("square") << QSize(900, 900) << QSize(170, 170);
    // 170 * 3 / 2000 = 0.255 would be cut to 0, an image without pixels, so the short side is held
    // at 1.
    QTest::newRow("side of zero becomes one") << QSize(2000, 3) << QSize(170, 1);
}

void TestThumbnailLoader::thumbnailSizes()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, thumbnail);
    QTemporaryDir dir;
    writePicture(dir.filePath("p.jpg"), picture);
    LoaderFixture fixture;
    const QMap<QString, QImage> thumbnails = fixture.list(dir.path() + "/");
    // A missing name gives a null image of size 0 x 0, so this also fails when the file was not
    // listed.
    QCOMPARE(thumbnails.value("p.jpg").size(), thumbnail);
}

void TestThumbnailLoader::fileTypeIcons()
{
    QTemporaryDir dir;
    // These nine bytes hold no page, so the icon has to come from the file type and not from the
    // content.
    writeBytes(dir.filePath("notes.pdf"), "%PDF-1.4\n");
    writeBytes(dir.filePath("clip.AVI"), "RIFF....AVI LIST");
    LoaderFixture fixture;
    const QMap<QString, QImage> thumbnails = fixture.list(dir.path() + "/");
    const QImage pdf = thumbnails.value("notes.pdf");
    QVERIFY(!pdf.isNull());
    // Type icons measure 80 on the longer side, not the 170 of picture thumbnails.
    QCOMPARE(qMax(pdf.width(), pdf.height()), 80);
    // Checked before the null test, because value() returns a null image for an absent name too.
    // The entry must be there, just without an icon.
    QVERIFY(thumbnails.contains("clip.AVI"));
    QVERIFY(thumbnails.value("clip.AVI").isNull());
    QCOMPARE(fixture.loader->cacheCount(), 1); // the PDF icon only
}

void TestThumbnailLoader::removeThumbnailReadsOnlyThatFile()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("A") && QDir(dir.path()).mkpath("B"));
    const QString a = dir.filePath("A") + "/";
    const QString b = dir.filePath("B") + "/";
    // one.jpg exists in both folders, so an entry dropped by bare file name would show as an extra
    // decode in B.
    writePicture(a + "one.jpg", QSize(80, 60), 1);
    writePicture(a + "two.jpg", QSize(80, 60), 2);
    writePicture(b + "one.jpg", QSize(80, 60), 3);
    LoaderFixture fixture;
    fixture.list(a);
    fixture.list(b);
    QCOMPARE(fixture.loader->decodeCount(), 3);

    // A's file is rewritten while B is shown, and named through a roundabout path.
    writePicture(a + "one.jpg", QSize(60, 80), 4);
    // Once cleaned, B/../A//one.jpg is A/one.jpg, the key the entry was stored under.
    fixture.loader->removeThumbnail(dir.filePath("B") + "/../A//one.jpg");
    fixture.list(b);
    QCOMPARE(fixture.loader->decodeCount(), 3);
    const QMap<QString, QImage> again = fixture.list(a);
    // One more than before: one.jpg is read again while two.jpg still comes from the cache.
    QCOMPARE(fixture.loader->decodeCount(), 4);
    // The rewritten file is upright, so the size proves that new content was read. Small pictures
    // are scaled up: 170 * 60 / 80 = 127.5 gives 127.
    QCOMPARE(again.value("one.jpg").size(), QSize(127, 170));
}

void TestThumbnailLoader::keysKeepContextFieldsApart()
{
    QTemporaryDir dir;
    writePicture(dir.filePath("p.jpg"), QSize(80, 60));
    LoaderFixture fixture;
    // Case "1" with finger "12", then case "11" with finger "2": two different contexts.
    VeridanCustom::setSettingValue(QString(), "currentID", "1");
    // Joined without a separator, "1" + "12" and "11" + "2" both read "112". The second pass would
    // then hit the first one's entry and the count would stay at 1.
    VeridanCustom::setSettingValue(QString(), "currentFinger", "12");
    fixture.list(dir.path() + "/");
    QCOMPARE(fixture.loader->decodeCount(), 1);
    VeridanCustom::setSettingValue(QString(), "currentID", "11");
    VeridanCustom::setSettingValue(QString(), "currentFinger", "2");
    fixture.list(dir.path() + "/");
    QCOMPARE(fixture.loader->decodeCount(), 2);
    // Empties both settings for the tests that follow.
    VeridanCustom::setSettingValue(QString(), "currentID", QString());
    VeridanCustom::setSettingValue(QString(), "currentFinger", QString());

    QCOMPARE(VeridanPicturesLoader::cacheKey("c", "/x/./y/../p.jpg"),
             VeridanPicturesLoader::cacheKey("c", "/x/p.jpg"));
}

void TestThumbnailLoader::cacheStaysWithinItsByteCap()
{
    QTemporaryDir dir;
    for (int i = 0; i < 6; ++i)
        writePicture(dir.filePath(QStringLiteral("p%1.png").arg(i)), QSize(400, 300), i);
    LoaderFixture fixture;
    // 170 pixels of 4 bytes are 680 bytes a row, times 127 rows is 86360 bytes. The cap of three
    // is 259080.
    const int oneThumbnail = int(QImage(170, 127, QImage::Format_RGB32).sizeInBytes());
    fixture.loader->setCacheLimit(3 * oneThumbnail);
    fixture.list(dir.path() + "/");
    QVERIFY(fixture.loader->cacheBytes() <= 3 * oneThumbnail);
    QCOMPARE(fixture.loader->cacheCount(), 3);
    // The result of a pass is held apart from the cache, so it keeps all six images although three
    // fit under the cap.
    QCOMPARE(fixture.loader->getThumbnails().size(), 6);

    // Dropped entries are read again; the pass still lists every file.
    const int before = fixture.loader->decodeCount();
    QCOMPARE(fixture.list(dir.path() + "/").size(), 6);
    // Asks just for more decodes, not a fixed number: how many of the three kept entries last
    // until their turn depends on the order of eviction.
    QVERIFY(fixture.loader->decodeCount() > before);
}

void TestThumbnailLoader::newRequestReplacesAHalfDoneOne()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("A") && QDir(dir.path()).mkpath("B"));
    // Many large pictures keep the pass on A going long after its first progress signal, which
    // leaves time to replace it.
    for (int i = 0; i < 60; ++i)
        writePicture(dir.filePath(QStringLiteral("A/a%1.png").arg(i)), QSize(1200, 900), i);
    writePicture(dir.filePath("B/b1.jpg"), QSize(80, 60));
    writePicture(dir.filePath("B/b2.jpg"), QSize(80, 60));
    LoaderFixture fixture;
    fixture.list(dir.path() + "/empty-none/");

    QSignalSpy progress(fixture.loader.get(), &VeridanPicturesLoader::setLoading);
    QSignalSpy done(fixture.loader.get(), &VeridanPicturesLoader::done);
    fixture.loader->createThumbnails(dir.filePath("A") + "/", pictureFilters, documentFilters, false);
    // The first progress signal proves that A is being worked on before B is asked for.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 30000);
    fixture.loader->createThumbnails(dir.filePath("B") + "/", pictureFilters, documentFilters, false);
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 60000);
    QTest::qWait(200); // a stray second done() would show here
    // The replaced pass must end without a done() of its own.
    QCOMPARE(done.size(), 1);
    QCOMPARE(fixture.loader->getThumbnails().keys(), (QStringList{"b1.jpg", "b2.jpg"}));
    // Finishing A as well would take 60 + 2 = 62 decodes, so fewer shows that A was broken off.
    QVERIFY(fixture.loader->decodeCount() < 62);
}

void TestThumbnailLoader::stopReturnsWhileBusyOrWaiting_data()
{
    QTest::addColumn<bool>("busy");
    QTest::newRow("decoding") << true;
    QTest::newRow("waiting") << false;
}

void TestThumbnailLoader::stopReturnsWhileBusyOrWaiting()
{
    QFETCH(bool, busy);
    QTemporaryDir dir;
    for (int i = 0; i < (busy ? 40 : 1); ++i)
        writePicture(dir.filePath(QStringLiteral("p%1.png").arg(i)), QSize(1200, 900), i);
    // Built without the fixture so that the spies are attached before the thread starts and the
    // test can time the destruction itself.
    auto loader = std::make_unique<VeridanPicturesLoader>();
    QSignalSpy progress(loader.get(), &VeridanPicturesLoader::setLoading);
    QSignalSpy done(loader.get(), &VeridanPicturesLoader::done);
    loader->start();
    loader->createThumbnails(dir.path() + "/", pictureFilters, documentFilters, false);
    // Brings the worker into the state under test: in the middle of 40 files, or idle after its
    // single file is done.
    if (busy)
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 30000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(loader->getThumbnails().size() == 1 && !done.isEmpty(), 30000);
    QVERIFY(loader->isRunning());
    // Hang guard, not a speed figure: the worker ends after the file in hand.
    QElapsedTimer stopping;
    stopping.start();
    // Destroying the loader must itself end the thread; no stop call comes first.
    loader.reset();
    QVERIFY2(stopping.elapsed() < 5000, qPrintable(QString::number(stopping.elapsed())));
}

void TestThumbnailLoader::hostileFilesGiveEmptyIcons()
{
    QTemporaryDir dir;
    writePicture(dir.filePath("good.jpg"), QSize(300, 200));
    writePicture(dir.filePath("good.png"), QSize(300, 200));
    writePicture(dir.filePath("good.tif"), QSize(300, 200));
    for (const QString &name : {QStringLiteral("good.jpg"), QStringLiteral("good.png"),
                                QStringLiteral("good.tif")}) {
        const QByteArray bytes = readBytes(dir.filePath(name));
        const QString suffix = name.mid(name.lastIndexOf('.'));
        // A third of the file usually keeps the header and loses pixel data, so the damage shows
        // during decoding.
        writeBytes(dir.filePath("truncated" + suffix), bytes.left(bytes.size() / 3));
        writeBytes(dir.filePath("header-only" + suffix), bytes.left(40));
        QByteArray flipped = bytes;
        // The first 20 bytes stay as they are, so the format is still recognised by its signature;
        // after that one byte in 97 is changed.
        for (int i = 20; i < flipped.size(); i += 97)
            flipped[i] = char(flipped[i] ^ 0x5a);
        writeBytes(dir.filePath("flipped" + suffix), flipped);
    }
    writeBytes(dir.filePath("huge.png"), pngClaiming(20000, 20000));
    // Qt reads the claimed size, so the header is well formed and the null icon below is not due
    // to a broken one. Decoded at 4 bytes a pixel this picture would need 1.6 GB.
    QCOMPARE(QImageReader(dir.filePath("huge.png")).size(), QSize(20000, 20000));
    writeBytes(dir.filePath("empty.jpg"), QByteArray());
    writeBytes(dir.filePath("script.png"), "#!/bin/sh\necho hi\n");

    LoaderFixture fixture;
    const QMap<QString, QImage> thumbnails = fixture.list(dir.path() + "/");
    // Three good files, three damaged copies of each, and the huge, empty and script files: 3 + 9
    // + 3 = 15. Unreadable files are listed too.
    QCOMPARE(thumbnails.size(), 15);
    QVERIFY(thumbnails.value("huge.png").isNull());
    QVERIFY(thumbnails.value("empty.jpg").isNull());
    QVERIFY(thumbnails.value("script.png").isNull());
    // 170 * 200 / 300 = 113.3, cut to 113.
    QCOMPARE(thumbnails.value("good.tif").size(), QSize(170, 113));
    // Damaged files may give a null image or a partly decoded one depending on the format, so just
    // the size limit is checked for them. A null image is 0 wide and passes.
    for (auto it = thumbnails.cbegin(); it != thumbnails.cend(); ++it)
        QVERIFY2(it->width() <= 170 && it->height() <= 170, qPrintable(it.key()));
}

void TestThumbnailLoader::alternatingFoldersThenStopWhileBusy()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("A") && QDir(dir.path()).mkpath("B"));
    for (int i = 0; i < 8; ++i) {
        // Both folders hold eight files, so the count cannot tell them apart; the first letter of
        // the names does.
        writePicture(dir.filePath(QStringLiteral("A/a%1.png").arg(i)), QSize(640, 480), i);
        writePicture(dir.filePath(QStringLiteral("B/b%1.jpg").arg(i)), QSize(640, 480), i);
    }
    auto loader = std::make_unique<VeridanPicturesLoader>();
    QSignalSpy done(loader.get(), &VeridanPicturesLoader::done);
    loader->start();
    // Requests come far faster than they can be served. The last index, 999, is odd, so B is the
    // folder that must be shown in the end.
    for (int i = 0; i < 1000; ++i)
        loader->createThumbnails(dir.filePath(i % 2 ? "B" : "A") + "/", pictureFilters,
                                 documentFilters, false);
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty() && loader->getThumbnails().size() == 8, 60000);
    QVERIFY(loader->getThumbnails().firstKey().startsWith('b'));
    // Destruction follows the request at once, so the worker may be caught waking up, listing or
    // decoding.
    loader->createThumbnails(dir.filePath("A") + "/", pictureFilters, documentFilters, false);
    loader.reset();
}

QTEST_MAIN(TestThumbnailLoader)
#include "tst_thumbnailloader.moc"
