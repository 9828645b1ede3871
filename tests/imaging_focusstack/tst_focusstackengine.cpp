// The focus-stacking engine: list and frame stacking, the sharpness map and its refusals,
// sharpening, and a synthetic focus series whose result must be sharp everywhere.
#include "FocusSeries.h"
#include "Imaging/FocusStackingEngine.h"
#include "Imaging/ImageEditing.h"

#include <QApplication>
#include <QFile>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <memory>

// Drives FocusStackingEngine through its two inputs, stackImages for lists of files and addImage
// for single frames, and compares what result() returns with pictures computed here. A FocusSeries
// and a temporary folder are set up once in initTestCase and shared by the tests; engines are made
// fresh in each test, so no stack carries over. Refusals are checked through the exact text of the
// exception. The metatype declaration lets the data tables hold cv::Mat columns, which QFETCH
// reads back.
Q_DECLARE_METATYPE(cv::Mat)

namespace {

// Both texts are compared whole with what(), so a changed word in the engine's message fails the
// tests that expect it.
const QString notColourText =
    QStringLiteral("Expected Color Image with 3-channels /Gray Scale Image with 1-channel for estimating Depth");
const QString wrongDepthText =
    QStringLiteral("Depth Estimation failed. 8-bit or 32-bit Color Image is expected for Depth estimation.");

// The greatest absolute difference over all pixels and channels, so 0.0 means identical pictures.
// cv::norm throws when size or type differ, which makes each use a check of those too.
double largestDifference(const cv::Mat &a, const cv::Mat &b)
{
    return cv::norm(a, b, cv::NORM_INF);
}

cv::Mat texture(int width, int height, unsigned seed = 3)
{
    return FocusSeries::makeTexture(cv::Size(width, height), seed);
}

// Maps 0..255 to 0..1, for example 51 to 0.2, and keeps the number of channels.
cv::Mat asFloat(const cv::Mat &picture)
{
    cv::Mat converted;
    picture.convertTo(converted, CV_32F, 1.0 / 255.0);
    return converted;
}

// A measure of sharpness: fine detail makes the second derivative swing widely, blur flattens it.
// The 64-bit output keeps the negative values that an 8-bit one would clip to 0.
double laplacianVariance(const cv::Mat &grey)
{
    cv::Mat laplacian;
    cv::Laplacian(grey, laplacian, CV_64F, 3);
    cv::Scalar mean;
    cv::Scalar deviation;
    cv::meanStdDev(laplacian, mean, deviation);
    return deviation[0] * deviation[0];
}

cv::Mat grey(const cv::Mat &picture)
{
    cv::Mat result;
    cv::cvtColor(picture, result, cv::COLOR_BGR2GRAY);
    return result;
}

// A PNG that declares 20000 x 20000 pixels; its data would never decode.
QByteArray hugePngHeader()
{
    // Lengths are given explicitly throughout, because a zero byte would otherwise end a literal
    // early.
    QByteArray header("\x89PNG\r\n\x1a\n", 8);
    QByteArray chunk("IHDR", 4);
    const auto put32 = [&chunk](quint32 value) {
        // Most significant byte first, as PNG requires: 20000 is 0x4E20 and becomes 00 00 4E 20.
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk.append(char((value >> shift) & 0xff));
    };
    put32(20000);
    put32(20000);
    chunk.append("\x08\x02\x00\x00\x00", 5);
    // The chunk length counts the data without the four-letter name: 4 + 4 + 5 = 13, or 0x0d.
    header.append("\x00\x00\x00\x0d", 4);
    header.append(chunk);
    header.append("\x00\x00\x00\x00", 4); // the CRC does not matter to the size probe
    return header;
}

} // namespace

class TestFocusStackEngine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them all if it fails, so they may use the
    // series without checking it.
    void initTestCase();

    void oneFileIsThePictureItself();
    void progressAfterEachFusion();
    void identicalPicturesKeepTheFirst();
    void syntheticSeriesIsSharpEverywhere();
    void unreadableLeadingFilesAreSkipped_data();
    void unreadableLeadingFilesAreSkipped();
    void unreadableLaterFileThrows();

    void frameCounting();
    void framesOfAnotherKindAreSkipped_data();
    void framesOfAnotherKindAreSkipped();
    void alphaIsDropped();
    void callersPixelsStayUnchanged();

    void sharpenedResult();
    void emptyEngineGivesEmptyResult();
    void sharpnessMapRefusals_data();
    void sharpnessMapRefusals();
    void sharpnessMapOfEightBitColour();

private:
    QString writePicture(const QString &name, const cv::Mat &picture);

    // Removed with its contents when the test object is destroyed; the paths in seriesFiles point
    // into it.
    QTemporaryDir folder;
    std::unique_ptr<FocusSeries> series;
    std::vector<std::string> seriesFiles;
};

void TestFocusStackEngine::initTestCase()
{
    QVERIFY(folder.isValid());
    series = std::make_unique<FocusSeries>(cv::Size(1280, 720), 5);
    seriesFiles = series->write(folder.path().toStdString(), "png");
    QCOMPARE(seriesFiles.size(), size_t(5));
}

// QVERIFY cannot be used here, as it returns without a value. A failed write only warns, and the
// path is returned all the same.
QString TestFocusStackEngine::writePicture(const QString &name, const cv::Mat &picture)
{
    const QString path = folder.filePath(name);
    if (!cv::imwrite(path.toStdString(), picture))
        qWarning() << "could not write" << path;
    return path;
}

void TestFocusStackEngine::oneFileIsThePictureItself()
{
    const cv::Mat picture = texture(320, 200);
    const QString path = writePicture("single.png", picture);
    QProgressBar bar;
    QSignalSpy progress(&bar, &QProgressBar::valueChanged);
    FocusStackingEngine engine;
    engine.stackImages({path.toStdString()}, &bar);
    const cv::Mat result = engine.result();
    QCOMPARE(result.type(), CV_8UC3);
    QCOMPARE(largestDifference(result, picture), 0.0);
    // With a single file nothing is fused, so the bar must not move at all.
    QCOMPARE(progress.size(), 0);
}

void TestFocusStackEngine::progressAfterEachFusion()
{
    std::vector<std::string> files;
    for (int i = 0; i < 4; ++i)
        files.push_back(writePicture(QStringLiteral("four_%1.png").arg(i), texture(160, 120, unsigned(i + 1))).toStdString());
    QProgressBar bar;
    QSignalSpy progress(&bar, &QProgressBar::valueChanged);
    FocusStackingEngine engine;
    engine.stackImages(files, &bar);
    QList<int> values;
    for (const QList<QVariant> &change : qAsConst(progress))
        values << change.at(0).toInt();
    // Four files need three fusions, and fusion k reports k * 100 / 4. The engine is not expected
    // to reach 100 itself.
    QCOMPARE(values, QList<int>({25, 50, 75}));
    QCOMPARE(engine.fusedCount, 0); // list stacking does not count frames
}

void TestFocusStackEngine::identicalPicturesKeepTheFirst()
{
    const cv::Mat picture = texture(400, 300);
    FocusStackingEngine engine;
    const cv::Mat mask = engine.focusMask(asFloat(picture), asFloat(picture));
    QCOMPARE(mask.type(), CV_32FC1);
    // The comparison marks each pixel that is not exactly 1, so a count of 0 proves that the mask
    // is 1 everywhere when neither picture is sharper.
    QCOMPARE(cv::countNonZero(mask != 1.0f), 0);

    const QString path = writePicture("same.png", picture);
    engine.stackImages({path.toStdString(), path.toStdString()}, nullptr);
    // One grey level is allowed for rounding in the fusion.
    QVERIFY(largestDifference(engine.result(), picture) <= 1.0);
}

void TestFocusStackEngine::syntheticSeriesIsSharpEverywhere()
{
    QProgressBar bar;
    FocusStackingEngine engine;
    engine.stackImages(seriesFiles, &bar);
    const cv::Mat result = grey(engine.result());
    QCOMPARE(result.size(), cv::Size(1280, 720));

    std::vector<cv::Mat> frames;
    for (const cv::Mat &frame : series->frames())
        frames.push_back(grey(frame));
    // The loops leave a border at least one tile wide unchecked. At 1280 x 720, x runs from 64 to
    // 1152 and y from 64 to 576, giving 18 * 9 = 162 tiles.
    const int tile = 64;
    int tiles = 0;
    for (int y = tile; y + 2 * tile <= result.rows; y += tile) {
        for (int x = tile; x + 2 * tile <= result.cols; x += tile) {
            const cv::Rect area(x, y, tile, tile);
            // Each tile is held against whichever frame is sharpest there, so one good frame
            // cannot make up for a tile taken from a blurred one.
            double sharpest = 0;
            for (const cv::Mat &frame : frames)
                sharpest = std::max(sharpest, laplacianVariance(frame(area)));
            const double stacked = laplacianVariance(result(area));
            QVERIFY2(stacked >= 0.9 * sharpest,
                     qPrintable(QStringLiteral("tile at %1,%2: %3 < 0.9 * %4").arg(x).arg(y).arg(stacked).arg(sharpest)));
            ++tiles;
        }
    }
    // Guards against a pass in which the loops checked few tiles or none.
    QVERIFY(tiles > 100);
}

void TestFocusStackEngine::unreadableLeadingFilesAreSkipped_data()
{
    QTest::addColumn<QByteArray>("leading");
    QTest::newRow("zero bytes") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("no picture at all");
    QTest::newRow("declares 20000 x 20000") << hugePngHeader();
}

void TestFocusStackEngine::unreadableLeadingFilesAreSkipped()
{
    QFETCH(QByteArray, leading);
    const QString bad = folder.filePath("bad.png");
    QFile file(bad);
    // Each data row reuses bad.png, so the previous row's bytes must go.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(leading);
    // Closing flushes the buffered bytes to disk before the engine opens the file by its path.
    file.close();

    const cv::Mat picture = texture(200, 100);
    const QString good = writePicture("good.png", picture);
    FocusStackingEngine engine;
    engine.stackImages({bad.toStdString(), good.toStdString()}, nullptr);
    // An exact match shows that the good file became the start of the stack, as if it had been
    // first in the list.
    QCOMPARE(largestDifference(engine.result(), picture), 0.0);
    QVERIFY(FocusStackingEngine::loadImage(bad.toStdString()).empty());
}

// Skipping ends once a stack has begun: from then on a file that cannot be read stops the run. The
// text expected is the one focusMeasure gives for an empty picture.
void TestFocusStackEngine::unreadableLaterFileThrows()
{
    const QString good = writePicture("first.png", texture(200, 100));
    FocusStackingEngine engine;
    try {
        engine.stackImages({good.toStdString(), folder.filePath("missing.png").toStdString()}, nullptr);
        QFAIL("no exception");
    } catch (const std::exception &error) {
        QCOMPARE(QString::fromLatin1(error.what()), wrongDepthText);
    }
}

void TestFocusStackEngine::frameCounting()
{
    FocusStackingEngine engine;
    engine.addImage(series->frames()[0]);
    QCOMPARE(engine.fusedCount, 0);
    QVERIFY(!engine.stacked.empty());
    engine.addImage(series->frames()[2]);
    engine.addImage(series->frames()[4]);
    // Counts fusions, not frames: the first frame only fills the stack, so three frames give 2.
    QCOMPARE(engine.fusedCount, 2);
    QCOMPARE(engine.result().size(), cv::Size(1280, 720));
}

void TestFocusStackEngine::framesOfAnotherKindAreSkipped_data()
{
    QTest::addColumn<cv::Mat>("frame");
    // True for 8-bit colour frames, which are refused only because their size differs from the
    // running stack and may begin one of their own.
    QTest::addColumn<bool>("startsStack");
    QTest::newRow("another width") << texture(161, 120) << true;
    QTest::newRow("another height") << texture(160, 121) << true;
    cv::Mat deep;
    texture(160, 120).convertTo(deep, CV_16UC3, 256);
    QTest::newRow("16-bit") << deep << false;
    QTest::newRow("grey") << grey(texture(160, 120)) << false;
    QTest::newRow("two channels") << cv::Mat(120, 160, CV_8UC2, cv::Scalar(10, 20)) << false;
    QTest::newRow("empty") << cv::Mat() << false;
}

void TestFocusStackEngine::framesOfAnotherKindAreSkipped()
{
    QFETCH(cv::Mat, frame);
    QFETCH(bool, startsStack);
    FocusStackingEngine engine;
    engine.addImage(texture(160, 120, 1));
    engine.addImage(texture(160, 120, 2));
    QCOMPARE(engine.fusedCount, 1);
    // A plain cv::Mat copy shares its pixels, so without clone() the stack would be compared with
    // itself.
    const cv::Mat before = engine.stacked.clone();

    engine.addImage(frame);
    QCOMPARE(engine.fusedCount, 1);
    QCOMPARE(largestDifference(engine.stacked, before), 0.0);

    // A frame of another kind does not start a stack either.
    FocusStackingEngine fresh;
    fresh.addImage(frame);
    QCOMPARE(!fresh.stacked.empty(), startsStack);
}

void TestFocusStackEngine::alphaIsDropped()
{
    const cv::Mat first = series->frames()[0](cv::Rect(0, 0, 320, 240)).clone();
    const cv::Mat second = series->frames()[4](cv::Rect(0, 0, 320, 240)).clone();
    cv::Mat withAlpha;
    cv::cvtColor(second, withAlpha, cv::COLOR_BGR2BGRA);
    // An alpha far from opaque would show up in the result if the engine weighted the colours by
    // it.
    withAlpha.forEach<cv::Vec4b>([](cv::Vec4b &pixel, const int *) { pixel[3] = 17; });

    FocusStackingEngine colour;
    colour.addImage(first);
    colour.addImage(second);
    FocusStackingEngine alpha;
    alpha.addImage(first);
    alpha.addImage(withAlpha);
    QCOMPARE(alpha.fusedCount, 1);
    QCOMPARE(largestDifference(alpha.result(), colour.result()), 0.0);
}

void TestFocusStackEngine::callersPixelsStayUnchanged()
{
    // One format has three bytes per pixel and the other four, so frames with and without a fourth
    // channel are both covered.
    for (QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGB32}) {
        QImage first(320, 240, format);
        first.fill(Qt::darkCyan);
        const QImage second = ImageEditing::Mat2QImage(series->frames()[2](cv::Rect(0, 0, 320, 240)))
                                  .convertToFormat(format);
        // copy() is deep. An ordinary QImage assignment shares the pixels, and a write to them
        // could then go unnoticed.
        const QImage firstCopy = first.copy();
        const QImage secondCopy = second.copy();
        FocusStackingEngine engine;
        engine.addImage(ImageEditing::QImage2Mat(first, false));
        engine.addImage(ImageEditing::QImage2Mat(second, false));
        // Sharpening is switched on so that result() runs that step as well before the pixels are
        // compared.
        engine.sharpen = true;
        engine.result();
        QCOMPARE(engine.fusedCount, 1);
        QVERIFY(first == firstCopy);
        QVERIFY(second == secondCopy);
    }
}

void TestFocusStackEngine::sharpenedResult()
{
    FocusStackingEngine engine;
    engine.addImage(series->frames()[1]);
    engine.addImage(series->frames()[3]);
    const cv::Mat stack = engine.stacked.clone();
    cv::Mat blurred;
    cv::GaussianBlur(stack, blurred, cv::Size(5, 5), 30, 30);
    cv::Mat expected;
    // Adds the detail the blur removed: stack 0.5 over blurred 0.4 gives 0.6, stored as 153. The
    // conversion clamps values outside 0..1 to 0 or 255.
    cv::Mat(2 * stack - blurred).convertTo(expected, CV_8U, 255);
    cv::Mat plain;
    stack.convertTo(plain, CV_8U, 255);

    QCOMPARE(largestDifference(engine.result(), plain), 0.0);
    // The flag takes effect at the next result() call, without adding the frames again.
    engine.sharpen = true;
    QVERIFY(largestDifference(engine.result(), expected) <= 1.0);
}

void TestFocusStackEngine::emptyEngineGivesEmptyResult()
{
    FocusStackingEngine engine;
    QVERIFY(engine.result().empty());
    engine.sharpen = true;
    // GaussianBlur does not accept an empty picture, so sharpening must cope with having no stack.
    QVERIFY(engine.result().empty());
    engine.stackImages({}, nullptr);
    QVERIFY(engine.result().empty());
}

void TestFocusStackEngine::sharpnessMapRefusals_data()
{
    QTest::addColumn<cv::Mat>("picture");
    QTest::addColumn<QString>("message");
    QTest::newRow("one channel") << cv::Mat(40, 40, CV_8UC1, cv::Scalar(9)) << wrongDepthText;
    QTest::newRow("two channels") << cv::Mat(40, 40, CV_32FC2, cv::Scalar(0.5, 0.5)) << notColourText;
    QTest::newRow("four channels") << cv::Mat(40, 40, CV_8UC4, cv::Scalar::all(9)) << notColourText;
    QTest::newRow("16-bit colour") << cv::Mat(40, 40, CV_16UC3, cv::Scalar::all(900)) << wrongDepthText;
    // A default cv::Mat reports the type CV_8UC1, so it shares its message with the one-channel
    // row.
    QTest::newRow("empty") << cv::Mat() << wrongDepthText;
}

void TestFocusStackEngine::sharpnessMapRefusals()
{
    QFETCH(cv::Mat, picture);
    QFETCH(QString, message);
    try {
        FocusStackingEngine::focusMeasure(picture);
        QFAIL("no exception");
    } catch (const std::exception &error) {
        QCOMPARE(QString::fromLatin1(error.what()), message);
    }
}

void TestFocusStackEngine::sharpnessMapOfEightBitColour()
{
    // An 8-bit picture gives the same map as its float form, with no extra scaling.
    const cv::Mat picture = texture(200, 150);
    // focusMeasure replaces its argument with the map, so it gets a clone and the picture stays
    // intact for the float form.
    cv::Mat eightBit = picture.clone();
    cv::Mat floating = asFloat(picture);
    FocusStackingEngine::focusMeasure(eightBit);
    FocusStackingEngine::focusMeasure(floating);
    QCOMPARE(eightBit.type(), CV_8UC1);
    QVERIFY(largestDifference(eightBit, floating) <= 1.0);
    // Two all-zero maps would also agree, so the map must hold something.
    QVERIFY(cv::countNonZero(eightBit) > 0);
}

// QProgressBar needs a QApplication, which this main creates. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestFocusStackEngine)
#include "tst_focusstackengine.moc"
