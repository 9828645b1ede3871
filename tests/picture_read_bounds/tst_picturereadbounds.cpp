// Hostile pictures cost little: their text is read once and within a budget, and a picture
// that declares more pixels than the cap is refused before anything is decoded.
#include "App/Logger.h"
#include "Imaging/PictureLimits.h"
#include "Measurements/PictureFileCheck.h"
#include "Measurements/PictureMetadataBlock.h"
#include "Measurements/PngTextChunks.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

namespace {

// Marks a run of this same program as a child that opens one picture and reports, instead of
// running the cases.
const char openArgument[] = "--open";

QByteArray encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// Cases check for this size and, after decoding, for this colour, so both belong to what they
// expect.
QImage smallPicture()
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 200));
    return picture;
}

// Lays out a PNG chunk: big-endian length, four-byte type, data, checksum. The length counts the
// data alone, while the checksum covers type and data but not the length.
QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += type + data;
    // Feeding the first result into the second call gives the checksum of type and data joined,
    // without building the joined bytes. The fixed 4 requires a type of exactly four characters.
    uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(type.constData()), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    QByteArray tail(4, '\0');
    qToBigEndian<quint32>(quint32(crc), tail.data());
    return chunk + tail;
}

// A small PNG with count zTXt chunks of valueBytes each, right after the header, where a
// decoder meets them before the picture data.
QByteArray pngWithCompressedText(int count, int valueBytes)
{
    QByteArray png = encoded(smallPicture(), "PNG");
    // A run of one repeated byte is what deflate shrinks best, at roughly a thousand to one, so 1
    // MiB of text takes about 1 KiB in the file.
    const QByteArray value(valueBytes, 'A');
    // compressBound gives the worst case for the buffer. compress then puts the real length into
    // size, and the resize below cuts off the unused zeros, which would otherwise swell each
    // chunk.
    uLongf size = compressBound(uLong(value.size()));
    QByteArray compressed(int(size), '\0');
    compress(reinterpret_cast<Bytef *>(compressed.data()), &size,
             reinterpret_cast<const Bytef *>(value.constData()), uLong(value.size()));
    compressed.resize(int(size));
    QByteArray chunks;
    // The number makes each keyword different, so the texts do not replace one another. The first
    // zero byte ends the keyword and the second names the compression method, 0 for deflate.
    for (int i = 0; i < count; ++i)
        chunks += pngChunk("zTXt", "Comment" + QByteArray::number(i) + '\0' + '\0' + compressed);
    // The 8-byte signature, then the header chunk: 12 bytes of length, type and checksum around 13
    // bytes of data, 33 in all.
    const int afterHeader = 8 + 12 + 13;
    return png.left(afterHeader) + chunks + png.mid(afterHeader);
}

// A picture carrying a measurement block of rows rows, as the program writes it.
QByteArray pictureWithTable(int rows, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setText(QStringLiteral("SaveFlag"), QStringLiteral("1"));
    writer.setText(QStringLiteral("rowCount"), QString::number(rows));
    writer.setText(QStringLiteral("columnCount"), QStringLiteral("4"));
    // Four cells a row plus the three keys above: 2000 rows make 8003 text entries. The value
    // grows by 0.125 a row, which three decimals hold exactly, so a reader can be checked against
    // row * 0.125.
    for (int row = 0; row < rows; ++row) {
        writer.setText(PictureMetadataBlock::cellKey(row, 0), QStringLiteral("L%1").arg(row + 1));
        writer.setText(PictureMetadataBlock::cellKey(row, 1), QStringLiteral("Length"));
        writer.setText(PictureMetadataBlock::cellKey(row, 2), QString::number(row * 0.125, 'f', 3));
        writer.setText(PictureMetadataBlock::cellKey(row, 3), QStringLiteral("mm"));
    }
    writer.write(smallPicture());
    return bytes;
}

// A JPEG with count comment markers of the largest size right after its start marker.
QByteArray jpegWithComments(int count)
{
    const QByteArray jpeg = encoded(smallPicture(), "JPEG");
    QByteArray comments;
    for (int i = 0; i < count; ++i) {
        QByteArray text = "Key" + QByteArray::number(i) + ": ";
        // A marker's length field is 16 bits and counts its own two bytes, which leaves 65535 - 2
        // = 65533 for text. The filler makes key, colon and value come to exactly that.
        text += QByteArray(65533 - text.size(), 'v');
        comments += QByteArray("\xFF\xFE", 2);
        comments += char(0xFF);
        comments += char(0xFF);
        comments += text;
    }
    // The first two bytes are the start marker, which has to stay in front.
    return jpeg.left(2) + comments + jpeg.mid(2);
}

// A valid JPEG whose frame header claims width x height.
QByteArray jpegDeclaring(int width, int height)
{
    QImage tiny(8, 8, QImage::Format_RGB32);
    tiny.fill(Qt::gray);
    QByteArray jpeg = encoded(tiny, "JPEG");
    // Finds the baseline frame header. After the two marker bytes come two of length and one of
    // precision, which puts the height at offset 5 and the width at 7, both big-endian. Each side
    // has 16 bits, so neither can exceed 65535.
    const int frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame >= 0) {
        qToBigEndian<quint16>(quint16(height), jpeg.data() + frame + 5);
        qToBigEndian<quint16>(quint16(width), jpeg.data() + frame + 7);
    }
    return jpeg;
}

// The file goes when the folder object does, so the folder has to outlive each use of the returned
// path, including use by a child process.
QString writeFixture(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Reads the whole log anew on each call, so it can be polled. A log that cannot be opened gives an
// empty string, which a polling caller sees as no message yet.
QString logText()
{
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Reads the peak resident size that Linux keeps for the process, in KiB, or gives -1 where it
// cannot be read. The peak does not fall when memory is freed, so each measurement needs a fresh
// process.
qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line such as "VmHWM:   51200 kB" loses its six-character label and the padding, and
        // the first word left, 51200, is the number.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// A small PNG with a text chunk before its end that declares length bytes the file does not hold.
QByteArray pngWithOverlongChunk(quint32 length)
{
    const QByteArray png = encoded(smallPicture(), "PNG");
    QByteArray header(4, '\0');
    qToBigEndian<quint32>(length, header.data());
    // The last 12 bytes are the empty end chunk. Cutting there keeps the picture data whole, and
    // the false chunk follows it with neither its full data nor a checksum.
    return png.left(png.size() - 12) + header + "tEXtComment" + '\0' + "a few bytes";
}

// The child of the memory cases: opens one picture with one reader and prints its peak
// resident memory.
int openAndReport(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QImage picture;
    PictureMetadataBlock::Entries entries;
    const QString path = QString::fromLocal8Bit(argv[2]);
    // childPeakKiB passes no reader, so its children take the full load through PictureFileCheck.
    const QByteArray reader = argc > 3 ? QByteArray(argv[3]) : QByteArray("open");
    // Only the "open" reader fills this. For the others it stays empty, and whether the picture is
    // null decides what is reported.
    QString refused;
    if (reader == "open") {
        refused = PictureFileCheck::load(path, &picture, &entries);
    } else if (reader == "bounded read") {
        picture = PictureLimits::read(path);
    } else if (reader == "text keys") {
        // This reader yields text and no pixels. The small picture takes the place of a decoded
        // one so that the report can still say opened=1.
        entries = PictureMetadataBlock::readEntries(QImage(), path);
        picture = smallPicture();
    } else if (reader == "stored bytes") {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        picture = PictureLimits::readBounded(file.readAll());
    } else if (reader == "plain") {
        // Qt's own reader with none of the program's limits, for comparison.
        QImageReader plain(path);
        picture = plain.read();
    }
    // The parent searches the output for "opened=1" and for a line starting with "peak=", so both
    // spellings are fixed by that.
    std::printf("opened=%d entries=%d\n", refused.isEmpty() && !picture.isNull() ? 1 : 0, int(entries.size()));
    std::printf("peak=%lld\n", peakResidentKiB());
    std::fflush(stdout); // before any exit hook of the sanitizers
    return 0;
}

// Peak resident memory of a child that only starts, for the baseline of the sanitizer build.
qint64 childPeakKiB(const QString &path)
{
    // Starts this program again with the flag and the path, which makes argc 3 in main. The result
    // includes loading the given picture, not just starting up.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(openArgument), path});
    // A child that fails to start, or runs longer than two minutes, gives -1, as does one that
    // prints no peak line.
    if (!child.waitForFinished(120000))
        return -1;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("peak="))
            return line.mid(5).toLongLong();
    }
    return -1;
}

} // namespace

// The cases compare what a file claims with what reading it costs. Fixtures are built as bytes by
// the helpers above, mostly with one field or chunk altered, and then go through the program's
// readers. Time is measured in this process, peak memory in children.
class PictureReadBoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void compressedTextBombOpensWithinBudget();
    void textWithinTheBudgetReadsWhole();
    void jpegCommentsStopAtTheBudget();
    void declaredSizeBeyondTheCapIsRefused_data();
    void declaredSizeBeyondTheCapIsRefused();
    void smallFileDeclaringAHugePictureIsRefused_data();
    void smallFileDeclaringAHugePictureIsRefused();
    void declaredSizeMustFitTheData_data();
    void declaredSizeMustFitTheData();
    // Qt Test finds the rows by the slot name with _data added, so the two need not stand next to
    // each other.
    void chunkClaimingMoreThanTheFileCostsNothing_data();
    void topDownBmpOpens();
    void chunkClaimingMoreThanTheFileCostsNothing();
};

void PictureReadBoundsTest::compressedTextBombOpensWithinBudget()
{
    QTemporaryDir folder;
    // 200 texts of 1 MiB each inflate to 200 MiB, while the check below holds the file under 400
    // KiB.
    const QString bomb = writeFixture(folder, QStringLiteral("bomb.png"), pngWithCompressedText(200, 1 << 20));
    // An ordinary large table serves as the yardstick for time, so the limit follows the speed of
    // the machine and the build.
    const QString table = writeFixture(folder, QStringLiteral("table.png"), pictureWithTable(2000, "PNG"));
    QVERIFY(QFileInfo(bomb).size() < 400 * 1024);

    QElapsedTimer clock;
    QImage reference;
    PictureMetadataBlock::Entries tableEntries;
    clock.start();
    // load returns the message for the user, so an empty string means that the picture opened.
    QCOMPARE(PictureFileCheck::load(table, &reference, &tableEntries), QString());
    // The floor of 20 ms keeps a very quick run from setting a limit that chance delays would
    // break: the bomb gets at least 20 * 20 = 400 ms.
    const qint64 tableMs = qMax<qint64>(clock.elapsed(), 20);

    QImage picture;
    PictureMetadataBlock::Entries entries;
    clock.restart();
    QCOMPARE(PictureFileCheck::load(bomb, &picture, &entries), QString());
    const qint64 bombMs = clock.elapsed();

    qInfo() << "2,000-row PNG" << tableMs << "ms, text bomb" << bombMs << "ms";
    // Running out of text budget must not cost the user the picture, so its size and a pixel are
    // checked as well.
    QCOMPARE(picture.size(), QSize(64, 48));
    QCOMPARE(QColor(picture.pixel(10, 10)), QColor(40, 120, 200));
    // Fewer entries than the 200 chunks shows that reading stopped partway.
    QVERIFY(entries.size() < 200);
    QVERIFY2(bombMs <= 20 * tableMs, qPrintable(QStringLiteral("%1 ms").arg(bombMs)));
    // Polls for up to ten seconds, so the message need not be in the file the moment load returns.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("Picture text beyond")), 10000);

    // The figure for the table is only printed for comparison; the limit below applies to the bomb
    // alone.
    const qint64 baseline = childPeakKiB(table);
    const qint64 peak = childPeakKiB(bomb);
    qInfo() << "peak resident memory: 2,000-row PNG" << baseline / 1024 << "MiB, text bomb" << peak / 1024 << "MiB";
    QVERIFY(peak > 0);
    // 200 MiB is what the inflated texts alone would take, so a reader that kept them all would go
    // past it.
    QVERIFY2(peak < 200 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(peak)));
}

void PictureReadBoundsTest::textWithinTheBudgetReadsWhole()
{
    QTemporaryDir folder;
    // The two formats keep text differently, PNG in text chunks and JPEG in comment markers, so
    // each takes its own path through the reader.
    for (const char *format : {"PNG", "JPEG"}) {
        const QString path = writeFixture(folder, QStringLiteral("table.") + QString::fromLatin1(format).toLower(),
                                          pictureWithTable(2000, format));
        QImage picture;
        PictureMetadataBlock::Entries entries;
        QCOMPARE(PictureFileCheck::load(path, &picture, &entries), QString());
        QCOMPARE(PictureMetadataBlock::rowCount(entries), 2000);
        // The last row is the first to be lost if the budget cuts in too early: 1999 * 0.125 =
        // 249.875.
        QCOMPARE(entries.value(PictureMetadataBlock::cellKey(1999, 2)), QStringLiteral("249.875"));
        QCOMPARE(picture.size(), QSize(64, 48));
    }
}

void PictureReadBoundsTest::jpegCommentsStopAtTheBudget()
{
    QTemporaryDir folder;
    const QString path = writeFixture(folder, QStringLiteral("comments.jpg"), jpegWithComments(300));
    QImage picture;
    PictureMetadataBlock::Entries entries;
    QCOMPARE(PictureFileCheck::load(path, &picture, &entries), QString());
    QCOMPARE(picture.size(), QSize(64, 48));
    // Each comment is exactly 65533 bytes with its key, so whole division gives how many fit and
    // one that fits only in part is dropped. The 300 written, about 19.7 MB, have to exceed the
    // budget for the case to test anything.
    const qint64 fitting = PngTextChunks::maxTotalTextBytes / 65533;
    QCOMPARE(qint64(entries.size()), fitting);
    // The first key has to be among those kept, since reading goes from the front of the file.
    QVERIFY(entries.contains(QStringLiteral("Key0")));
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(QStringLiteral("Picture text beyond")), 10000);
}

void PictureReadBoundsTest::declaredSizeBeyondTheCapIsRefused_data()
{
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<bool>("refused");
    QTest::newRow("16000 x 16000") << QSize(16000, 16000) << true;
    // 15000 * 10001 is 150,015,000 pixels, which has to be refused already.
    QTest::newRow("just over the cap") << QSize(15000, 10001) << true;
    QTest::newRow("within the cap") << QSize(4000, 3000) << false;
}

void PictureReadBoundsTest::declaredSizeBeyondTheCapIsRefused()
{
    QFETCH(QSize, declared);
    QFETCH(bool, refused);
    QTemporaryDir folder;
    const QByteArray bytes = jpegDeclaring(declared.width(), declared.height());
    QVERIFY(bytes.size() < 1024);
    const QString path = writeFixture(folder, QStringLiteral("declared.jpg"), bytes);
    const QString message = PictureFileCheck::probeData(bytes, path);
    // Compares two truths: only the message for too large a picture counts as refused here, so any
    // other answer passes for a row within the cap.
    QCOMPARE(message == PictureFileCheck::tooLargeMessage(path), refused);
    if (refused) {
        // Starting with a 2 x 2 picture shows that a refused load leaves the caller's image as it
        // was. The null pointer in the call shows that the entries are optional.
        QImage picture(2, 2, QImage::Format_RGB32);
        QCOMPARE(PictureFileCheck::load(path, &picture, nullptr), PictureFileCheck::tooLargeMessage(path));
        QCOMPARE(picture.size(), QSize(2, 2));
    }
}

void PictureReadBoundsTest::smallFileDeclaringAHugePictureIsRefused_data()
{
    QTest::addColumn<QString>("reader");
    // The names select the branches in the case below, and "open" is the one that falls through to
    // its last branch.
    QTest::newRow("declared size") << "declared size";
    QTest::newRow("bounded read") << "bounded read";
    QTest::newRow("stored bytes") << "stored bytes";
    QTest::newRow("open") << "open";
}

// A JPEG of under a kilobyte declaring 32,000 x 3,600 pixels: within the caps of pixels and
// sides, but decoding it would allocate 461 MB for a picture its data cannot hold (a fuzzer
// found one of 64,895 x 1,824).
void PictureReadBoundsTest::smallFileDeclaringAHugePictureIsRefused()
{
    QFETCH(QString, reader);
    const QByteArray bytes = jpegDeclaring(32000, 3600);
    QVERIFY(bytes.size() < 1024);
    // Confirms that the caps on pixels and sides let this size through, so the refusals below have
    // to come from weighing it against the bytes in the file.
    QVERIFY(PictureLimits::withinLimit(QSize(32000, 3600)));
    QTemporaryDir folder;
    const QString path = writeFixture(folder, QStringLiteral("declared.jpg"), bytes);
    if (reader == QLatin1String("declared size")) {
        // An invalid size is how boundedSize says no.
        QCOMPARE(PictureLimits::boundedSize(path), QSize());
    } else if (reader == QLatin1String("bounded read")) {
        QVERIFY(PictureLimits::read(path).isNull());
    } else if (reader == QLatin1String("stored bytes")) {
        QVERIFY(PictureLimits::readBounded(bytes).isNull());
    } else {
        QImage picture(2, 2, QImage::Format_RGB32);
        // The message differs from that of a picture over the cap: the size would be allowed, but
        // the file cannot be read as such a picture.
        QCOMPARE(PictureFileCheck::load(path, &picture, nullptr), PictureFileCheck::unreadableMessage(path));
        QCOMPARE(picture.size(), QSize(2, 2));
    }
}

void PictureReadBoundsTest::declaredSizeMustFitTheData_data()
{
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<int>("format");
    QTest::addColumn<qint64>("encodedBytes");
    QTest::addColumn<bool>("holds");
    // 8000 * 8000 * 4 bytes is 256 MB, which passes even from 100 bytes: up to there the encoded
    // length does not matter.
    QTest::newRow("any file up to 256 MB decoded") << QSize(8000, 8000) << int(QImage::Format_RGB32) << qint64(100) << true;
    QTest::newRow("473 MB from 679 bytes") << QSize(64895, 1824) << int(QImage::Format_RGB32) << qint64(679) << false;
    QTest::newRow("473 MB from 1 MB") << QSize(64895, 1824) << int(QImage::Format_RGB32) << (qint64(1) << 20) << true;
    // At 8 bytes a pixel this is 800 MB. From 500,000 bytes that is 1600 decoded bytes for each
    // encoded one, which is refused; from 1 MiB, in the next row, it is about 763, which passes.
    QTest::newRow("16-bit 800 MB from 500 kB") << QSize(10000, 10000) << int(QImage::Format_RGBA64) << qint64(500000) << false;
    QTest::newRow("16-bit 800 MB from 1 MB") << QSize(10000, 10000) << int(QImage::Format_RGBA64) << (qint64(1) << 20) << true;
    // The same sides at one byte a pixel come to 100 MB, below the size where the encoded length
    // starts to count. The format therefore decides as much as the dimensions do.
    QTest::newRow("grey 100 MP from 1 kB") << QSize(10000, 10000) << int(QImage::Format_Grayscale8) << qint64(1000) << true;
}

void PictureReadBoundsTest::declaredSizeMustFitTheData()
{
    QFETCH(QSize, declared);
    QFETCH(int, format);
    QFETCH(qint64, encodedBytes);
    QFETCH(bool, holds);
    QCOMPARE(PictureLimits::holdsDeclaredSize(declared, QImage::Format(format), encodedBytes), holds);
}

void PictureReadBoundsTest::chunkClaimingMoreThanTheFileCostsNothing_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<bool>("opens");
    QTest::newRow("open") << "open" << true;
    QTest::newRow("bounded read") << "bounded read" << true;
    QTest::newRow("text keys") << "text keys" << true;
    QTest::newRow("stored bytes") << "stored bytes" << true;
#ifdef __SANITIZE_ADDRESS__
    // The check itself: the toolkit's reader alone asks for the declared 2 GB.
    QTest::newRow("toolkit alone") << "plain" << false;
#endif
}

// A 100-byte PNG whose text chunk claims 2 GB: the decoder gets the file up to that chunk,
// so no reader asks for more memory than the file holds. The child runs with an allocation
// cap of 512 MB, past which the sanitizer build stops it.
void PictureReadBoundsTest::chunkClaimingMoreThanTheFileCostsNothing()
{
    QFETCH(QString, reader);
    QFETCH(bool, opens);
    QTemporaryDir folder;
    // The value is 2,147,483,632, just under the largest signed 32-bit number.
    const QByteArray bytes = pngWithOverlongChunk(0x7ffffff0u);
    QVERIFY(bytes.size() < 400);
    const QString path = writeFixture(folder, QStringLiteral("overlong.png"), bytes);
    QProcess child;
    // Setting an environment replaces the inherited one, so the child starts from a copy and keeps
    // settings such as the platform plugin it needs to start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A request past 512 MB ends the child instead of returning null, which turns it into a failed
    // exit the parent can see. Leak reports are off because they would change the exit code too. A
    // build without the sanitizer ignores the variable.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("detect_leaks=0:max_allocation_size_mb=512:allocator_may_return_null=0"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(openArgument), path, reader});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAllStandardOutput();
    const bool finished = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    QCOMPARE(finished, opens);
    // The child exits with 0 even when a picture is refused, so a clean exit is not enough and the
    // printed result is checked too.
    if (opens)
        QVERIFY2(output.contains("opened=1"), output.constData());
}

// A BMP whose rows run top to bottom declares a negative height; it opens as the toolkit decodes it.
void PictureReadBoundsTest::topDownBmpOpens()
{
    QImage original(6, 4, QImage::Format_RGB32);
    // Red grows by row and blue stays fixed while green grows by column, so a picture turned over
    // either way would differ from the expected one.
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x)
            original.setPixel(x, y, qRgb(40 * y, 30 * x, 200));
    }
    QByteArray bytes = encoded(original, "BMP");
    // The height lies 8 bytes into the info header that follows the 14-byte file header, as a
    // signed little-endian number. Comparing it with 4 proves the offset before the sign is
    // changed there.
    const qint32 height = qFromLittleEndian<qint32>(bytes.constData() + 22);
    QCOMPARE(height, 4);
    qToLittleEndian<qint32>(-height, bytes.data() + 22);
    QTemporaryDir folder;
    const QString path = writeFixture(folder, QStringLiteral("topdown.bmp"), bytes);
    // The rows, stored bottom-up, now read top-down: the picture upside down.
    const QImage expected = original.mirrored(false, true);

    QImage opened;
    QCOMPARE(PictureFileCheck::load(path, &opened, nullptr), QString());
    // Both readers' results are brought to one format first, since the decoder may choose another
    // and images of different formats can compare unequal.
    QCOMPARE(opened.convertToFormat(QImage::Format_RGB32), expected);
    QCOMPARE(PictureLimits::read(path).convertToFormat(QImage::Format_RGB32), expected);
    // The size has to come out positive although the stored height is -4.
    QCOMPARE(PictureLimits::boundedSize(path), QSize(6, 4));
}

int main(int argc, char **argv)
{
    // This has to come before Qt Test sees the arguments, which it would reject, and before the
    // application object below, because openAndReport creates its own. The count is 3 without a
    // reader name and 4 with one.
    if ((argc == 3 || argc == 4) && qstrcmp(argv[1], openArgument) == 0)
        return openAndReport(argc, argv);
    QGuiApplication app(argc, argv);
    PictureReadBoundsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picturereadbounds.moc"
