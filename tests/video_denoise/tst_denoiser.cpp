/*
 * Checks a block-based denoiser on synthetic textures: its padded geometry and sampling marks, the
 * frames it must leave alone, results that can be worked out independently, and the gain in
 * decibels. The filter works in place, so small helpers clone the input and hand back the result
 * for comparison. Noise is drawn after resetting OpenCV's shared generator, which makes it
 * repeatable. Two further pieces of shared state need care: the log file, which is compared by
 * counting lines before and after, and OpenCV's thread count, which a guard object restores.
 */
#include "App/Logger.h"
#include "DenoiseTexture.h"
#include "Imaging/Denoising/DenoiseUtilities.h"
#include "Imaging/Denoising/RandomizedRedundantDXTDenoise.h"

#include <QFile>
#include <QtTest>

#include <opencv2/imgproc.hpp>
#include <opencv2/xphoto.hpp>

#include <thread>

// QFETCH and addColumn carry cv::Size through QVariant, which needs this declaration. It has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(cv::Size)

namespace {

// Noise strength shared by the tests. The quality test also passes it to dctDenoising, which takes
// it as the standard deviation in grey levels.
constexpr float sigma = 20.0f;
const cv::Size block16(16, 16);

cv::Mat withNoise(const cv::Mat &clean, double noise, std::uint64_t state = 20)
{
    // theRNG belongs to the calling thread and moves on with each draw. Setting its state here
    // gives the same noise for the same arguments, whatever ran before.
    cv::theRNG().state = state;
    cv::Mat noisy;
    addSyntheticNoise(clean, noisy, noise, 0.0);
    return noisy;
}

double interiorPsnr(const cv::Mat &clean, const cv::Mat &other)
{
    return grayPsnr(DenoiseTexture::interior(clean), DenoiseTexture::interior(other));
}

cv::Mat denoisedPlane(RandomizedRedundantDXTDenoise &denoiser, const cv::Mat &plane, float threshold)
{
    // denoisePlane overwrites its argument, and copying a cv::Mat shares the pixels, so a clone is
    // needed to keep the caller's plane for comparison.
    cv::Mat result = plane.clone();
    denoiser.denoisePlane(result, threshold);
    return result;
}

cv::Mat denoisedFrame(RandomizedRedundantDXTDenoise &denoiser, const cv::Mat &frame, float threshold)
{
    // For a filtered frame the result has its first and third channels swapped against the input.
    // Callers have to swap one side before comparing colours.
    cv::Mat result = frame.clone();
    denoiser.colorDenoise(result, threshold);
    return result;
}

double maxDifference(const cv::Mat &a, const cv::Mat &b)
{
    // Largest absolute difference over all pixels and channels, so 0 means identical. cv::norm
    // throws if the two sizes or types differ.
    return cv::norm(a, b, cv::NORM_INF);
}

QString logText()
{
    // The file is read afresh on every call. If it cannot be opened the text is empty, so a count
    // on it gives 0 instead of an error.
    QFile file(QString::fromStdString(Logger::getInstance().logFilePath()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// OpenCV's thread count for the life of a test.
class ThreadCount
{
public:
    // The old count is saved in the initialiser, before the body changes it. The destructor puts
    // it back even when a failed QCOMPARE returns early from the test.
    explicit ThreadCount(int count) : saved(cv::getNumThreads()) { cv::setNumThreads(count); }
    ~ThreadCount() { cv::setNumThreads(saved); }
    ThreadCount(const ThreadCount &) = delete;
    ThreadCount &operator=(const ThreadCount &) = delete;

private:
    int saved;
};

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name. The tests build their
// own denoisers, so no sampling pattern carries over from one to another.
class DenoiserTest : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void liveGridCoversEveryPixel_data();
    void liveGridCoversEveryPixel();
    void jitteredMarks();
    void poissonDiskRefusesWideMaps();
    void poissonDiskKeepsItsDistance();
    void otherChannelCountsPassUnchanged_data();
    void otherChannelCountsPassUnchanged();
    void sixteenBitFramesPassUnchangedAndAreLoggedOnce();
    void thresholdZeroKeepsTheFrame();
    void flatFramesStayFlat_data();
    void flatFramesStayFlat();
    void hugeThresholdAveragesBlockMeans();
    void uncoveredPixelsKeepTheirInput();
    void cameraOrderComesBackSwapped();
    void lumaIsTheCameraFramesWeightedSum();
    void frameOfAnotherSizeIsFiltered();
    void otherBlockSizesAreRefused();
    void instancesOfOneSizeAgree();
    void resultDoesNotDependOnThreadCount_data();
    void resultDoesNotDependOnThreadCount();
    void workerThreadFiltersFrames();
    void qualityAgainstReferences_data();
    void qualityAgainstReferences();
};

// The padded size is the frame plus 32 on each axis, with the width then rounded up to a multiple
// of 4. For 1918 that is 1950, so 2 more columns give 1952; 640 gives 672 and needs none. The
// height is not rounded: 1 becomes 33.
void DenoiserTest::geometry_data()
{
    QTest::addColumn<cv::Size>("frame");
    QTest::addColumn<cv::Size>("padded");
    QTest::addColumn<int>("alignment");
    QTest::newRow("2000x1500") << cv::Size(2000, 1500) << cv::Size(2032, 1532) << 0;
    QTest::newRow("640x480") << cv::Size(640, 480) << cv::Size(672, 512) << 0;
    QTest::newRow("1918x1080") << cv::Size(1918, 1080) << cv::Size(1952, 1112) << 2;
    QTest::newRow("2x1") << cv::Size(2, 1) << cv::Size(36, 33) << 2;
}

void DenoiserTest::geometry()
{
    QFETCH(cv::Size, frame);
    QFETCH(cv::Size, padded);
    QFETCH(int, alignment);
    const RandomizedRedundantDXTDenoise denoiser(frame);
    QCOMPARE(denoiser.paddedFrameSize(), padded);
    QCOMPARE(denoiser.alignment(), alignment);
    // The map of marks is one block larger than the padded frame on each axis: 672 x 512 goes with
    // a map of 688 x 528.
    QCOMPARE(denoiser.samplingMarks().size(), padded + block16);
    QCOMPARE(denoiser.samplingMarks().type(), CV_8U);
}

void DenoiserTest::liveGridCoversEveryPixel_data()
{
    QTest::addColumn<cv::Size>("frame");
    QTest::newRow("640x480") << cv::Size(640, 480);
    QTest::newRow("1918x1080") << cv::Size(1918, 1080);
    QTest::newRow("2000x1500") << cv::Size(2000, 1500);
}

void DenoiserTest::liveGridCoversEveryPixel()
{
    QFETCH(cv::Size, frame);
    const RandomizedRedundantDXTDenoise denoiser(frame);
    // The frame starts at (16, 16) in the padded area. Cutting it out keeps thinly covered padding
    // from failing the test.
    const cv::Mat counts = denoiser.samplingCounts()(cv::Rect(cv::Point(16, 16), frame));
    double least = 0;
    double most = 0;
    cv::minMaxLoc(counts, &least, &most);
    // A pixel with a count of 0 would come back unfiltered. A wider spacing or stronger jitter
    // could open such gaps, and this is the check that would catch them.
    QVERIFY2(least >= 1.0, qPrintable(QString::number(least)));
    QVERIFY(most <= 16.0);
    // About 256 / 81 blocks over each pixel.
    const double mean = cv::mean(counts)[0];
    // 256 / 81 is about 3.16. The mean also sets the cost, as it grows with the number of blocks
    // filtered.
    QVERIFY2(mean > 2.9 && mean < 3.5, qPrintable(QString::number(mean)));
}

// Replays the sampling with a second generator of the same seed, which pins down the marks and
// also the order in which random numbers are drawn.
void DenoiserTest::jitteredMarks()
{
    cv::Mat map = cv::Mat::zeros(40, 50, CV_8U);
    cv::RNG rng(77);
    jitteredGridSample(map, 9, rng);

    cv::Mat expected = cv::Mat::zeros(map.size(), CV_8U);
    cv::RNG model(77);
    int cells = 0;
    // Centres start at 9 / 2 = 4 and stop short of the far edge by 4: rows 4, 13, 22, 31 and
    // columns 4, 13, 22, 31, 40. With the offsets, the marks stay within 0 to 34 down and 0 to 43
    // across, inside the map.
    for (int y = 4; y < 40 - 4; y += 9)
        for (int x = 4; x < 50 - 4; x += 9) {
            // The remainder is taken unsigned, giving 0 to 7, and converted to int before 4 is
            // subtracted, so the offset can be negative. The x offset must be drawn before the y
            // offset; swapping them would move the marks.
            const int dx = int(model.next() % 8u) - 4;
            const int dy = int(model.next() % 8u) - 4;
            expected.at<uchar>(y + dy, x + dx) = 1;
            ++cells;
        }
    QCOMPARE(cells, 4 * 5);
    QCOMPARE(cv::countNonZero(map), cells);
    QCOMPARE(maxDifference(map, expected), 0.0);
    // One mark in each cell, offset by -4 ... +3 from its centre.
    for (int y = 4; y < 36; y += 9)
        for (int x = 4; x < 46; x += 9)
            QCOMPARE(cv::countNonZero(map(cv::Rect(x - 4, y - 4, 8, 8))), 1);
    // Equal states show that the function drew two numbers per cell and no more, so whatever uses
    // the generator next stays reproducible.
    QCOMPARE(rng.state, model.state);
}

void DenoiserTest::poissonDiskRefusesWideMaps()
{
    cv::Mat map(30, 40, CV_16U, cv::Scalar(3));
    cv::RNG rng(5);
    bool raised = false;
    try {
        setPoissonDisk(map, 6.0, rng);
    } catch (const cv::Exception &error) {
        raised = true;
        // -215 is OpenCV's code for a failed assertion. The two text checks below tie it to the
        // type check in setPoissonDisk and not to some other assertion.
        QCOMPARE(error.code, -215);
        QVERIFY(error.err.find("kernel.type() == CV_8U") != std::string::npos);
        QVERIFY(error.func.find("setPoissonDisk") != std::string::npos);
    }
    QVERIFY(raised);
    QCOMPARE(map.type(), CV_16U);
    // The map still holds 3 everywhere, so the type has to be checked before the first write.
    QCOMPARE(cv::countNonZero(map != 3), 0);
}

void DenoiserTest::poissonDiskKeepsItsDistance()
{
    const double distance = 7.0;
    // The map starts at 9, a value that the function must not leave behind. Finding just 0 and 255
    // afterwards shows that it wrote the whole map.
    cv::Mat map(60, 80, CV_8U, cv::Scalar(9));
    cv::RNG rng(3);
    setPoissonDisk(map, distance, rng);
    std::vector<cv::Point> marks;
    for (int y = 0; y < map.rows; ++y)
        for (int x = 0; x < map.cols; ++x) {
            const int value = map.at<uchar>(y, x);
            QVERIFY(value == 0 || value == 255);
            if (value)
                marks.emplace_back(x, y);
        }
    // Dense enough: about one point per d x d square.
    QVERIFY2(marks.size() > 40, qPrintable(QString::number(marks.size())));
    // Compares every pair once, not just neighbours in scan order, since two marks that are too
    // close may lie on different rows.
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j)
            QVERIFY(cv::norm(marks[i] - marks[j]) >= distance);
}

void DenoiserTest::otherChannelCountsPassUnchanged_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("one channel") << int(CV_8UC1);
    QTest::newRow("four channels") << int(CV_8UC4);
}

void DenoiserTest::otherChannelCountsPassUnchanged()
{
    QFETCH(int, type);
    cv::Mat frame(48, 64, type);
    // The upper limit of randu is exclusive, so 256 lets 255 occur. Random content makes filtering
    // or a swap of channels visible as a difference.
    cv::randu(frame, cv::Scalar::all(0), cv::Scalar::all(256));
    const cv::Mat before = frame.clone();
    RandomizedRedundantDXTDenoise denoiser(frame.size());
    denoiser.colorDenoise(frame, 36.0f);
    QCOMPARE(frame.type(), type);
    QCOMPARE(maxDifference(frame, before), 0.0);
}

void DenoiserTest::sixteenBitFramesPassUnchangedAndAreLoggedOnce()
{
    const QString line = QStringLiteral("frames other than 8-bit are passed on unfiltered");
    // The log may already hold this line from earlier work, so the test checks the increase and
    // not the total.
    const int earlier = logText().count(line);
    cv::Mat frame(48, 64, CV_16UC3);
    cv::randu(frame, cv::Scalar::all(0), cv::Scalar::all(65536));
    const cv::Mat before = frame.clone();
    RandomizedRedundantDXTDenoise denoiser(frame.size());
    // Both calls go to the same instance: the second must pass the frame on as well, but without
    // adding another line.
    denoiser.colorDenoise(frame, 36.0f);
    denoiser.colorDenoise(frame, 36.0f);
    QCOMPARE(maxDifference(frame, before), 0.0);
    // Lines reach the file in order: once the marker is there, so is every line before it.
    const QString marker = QStringLiteral("sixteen-bit frames done");
    Logger::getInstance().Log(marker, "DenoiserTest", __LINE__);
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(marker), 10000);
    QCOMPARE(logText().count(line) - earlier, 1);
}

// With a threshold of 0 no coefficient is removed, so what remains is the channel swap plus
// rounding in the transforms and colour conversion, for which 2 levels are allowed.
void DenoiserTest::thresholdZeroKeepsTheFrame()
{
    const cv::Mat frame = withNoise(DenoiseTexture::colour(cv::Size(96, 80), 21), sigma);
    RandomizedRedundantDXTDenoise denoiser(frame.size());
    const cv::Mat result = denoisedFrame(denoiser, frame, 0.0f);
    cv::Mat swapped;
    cv::cvtColor(frame, swapped, cv::COLOR_BGR2RGB);
    QVERIFY2(maxDifference(result, swapped) <= 2.0, qPrintable(QString::number(maxDifference(result, swapped))));
}

void DenoiserTest::flatFramesStayFlat_data()
{
    QTest::addColumn<float>("threshold");
    QTest::newRow("0") << 0.0f;
    QTest::newRow("36") << 36.0f;
    QTest::newRow("1e6") << 1e6f;
}

// A flat block consists of its mean alone, so even a threshold of 1e6 must not change it. The
// width of 70 pads to 102 and then 104, which brings the alignment columns into the test. The
// single plane must match exactly; the colour path gets 1 level for its conversions.
void DenoiserTest::flatFramesStayFlat()
{
    QFETCH(float, threshold);
    RandomizedRedundantDXTDenoise denoiser(cv::Size(70, 45));
    const cv::Mat plane(45, 70, CV_8U, cv::Scalar(137));
    QCOMPARE(maxDifference(denoisedPlane(denoiser, plane, threshold), plane), 0.0);
    const cv::Mat grey(45, 70, CV_8UC3, cv::Scalar::all(90));
    QVERIFY(maxDifference(denoisedFrame(denoiser, grey, threshold), grey) <= 1.0);
}

void DenoiserTest::hugeThresholdAveragesBlockMeans()
{
    // Every block is reduced to its mean; a pixel becomes the mean of the means of the
    // selected blocks over it, borders replicated.
    const cv::Mat texture = DenoiseTexture::grey(cv::Size(64, 48), 31);
    RandomizedRedundantDXTDenoise denoiser(texture.size());
    const cv::Mat result = denoisedPlane(denoiser, texture, 1e6f);
    QCOMPARE(result.type(), CV_8UC1);
    QCOMPARE(result.size(), texture.size());

    const cv::Size padded = denoiser.paddedFrameSize();
    cv::Mat source;
    texture.convertTo(source, CV_64F);
    // The alignment columns go on the right alone, as in the denoiser, so block positions mean the
    // same place in both calculations.
    cv::copyMakeBorder(source, source, 16, 16, 16, 16 + denoiser.alignment(), cv::BORDER_REPLICATE);
    cv::Mat sum = cv::Mat::zeros(padded, CV_64F);
    cv::Mat count = cv::Mat::zeros(padded, CV_64F);
    const cv::Mat &marks = denoiser.samplingMarks();
    // Marks past this limit are skipped. For 64 x 48 the padded size is 96 x 80, so a block
    // starting at column 80 would cover padding and no pixel of the frame, which ends at column
    // 79.
    for (int y = 0; y < padded.height - 16; ++y)
        for (int x = 0; x < padded.width - 16; ++x)
            if (marks.at<uchar>(y, x)) {
                const cv::Rect area(x, y, 16, 16);
                sum(area) += cv::mean(source(area))[0];
                count(area) += 1.0;
            }
    cv::Mat expected;
    // Counts in the padding may be 0 and give meaningless quotients there. The next step cuts
    // these away before anything is compared.
    cv::divide(sum, count, expected);
    expected(cv::Rect(cv::Point(16, 16), texture.size())).convertTo(expected, CV_8U);
    QVERIFY2(maxDifference(result, expected) <= 1.0, qPrintable(QString::number(maxDifference(result, expected))));
    // Guards against a filter that does nothing: block means must differ clearly from the texture
    // itself.
    QVERIFY(maxDifference(result, texture) > 10.0);
}

void DenoiserTest::uncoveredPixelsKeepTheirInput()
{
    // Marks 60 pixels apart leave most pixels without a block: those keep their input.
    const cv::Mat noisy = withNoise(DenoiseTexture::grey(cv::Size(128, 96), 41), sigma);
    RandomizedRedundantDXTDenoise denoiser(noisy.size());
    // Replaces the denser pattern set up by the constructor. The frame and block size stay the
    // same.
    denoiser.setSampling(noisy.size(), block16, 60, SamplingPattern::PoissonDisk);
    const cv::Mat result = denoisedPlane(denoiser, noisy, 1e6f);
    const cv::Mat counts = denoiser.samplingCounts()(cv::Rect(cv::Point(16, 16), noisy.size()));
    const cv::Mat uncovered = counts == 0;
    const int free = cv::countNonZero(uncovered);
    // Both kinds of pixel must occur. With full coverage, or none, the checks below would say
    // nothing about the boundary between them.
    QVERIFY(free > 0 && free < int(noisy.total()));
    cv::Mat difference;
    cv::absdiff(result, noisy, difference);
    // The mask is 255 where no block lies and 0 elsewhere, so the AND keeps just the differences
    // at uncovered pixels. Even a change of 1 level there fails.
    QCOMPARE(cv::countNonZero(difference & uncovered), 0);
    QVERIFY(cv::countNonZero(difference) > 0);
}

// A flat frame is unaffected by filtering, so the move of 255 from the first channel to the third
// comes from the change of byte order alone.
void DenoiserTest::cameraOrderComesBackSwapped()
{
    RandomizedRedundantDXTDenoise denoiser(cv::Size(40, 30));
    const cv::Mat blue(30, 40, CV_8UC3, cv::Scalar(255, 0, 0));
    const cv::Mat result = denoisedFrame(denoiser, blue, 36.0f);
    QVERIFY(maxDifference(result, cv::Mat(30, 40, CV_8UC3, cv::Scalar(0, 0, 255))) <= 2.0);
}

void DenoiserTest::lumaIsTheCameraFramesWeightedSum()
{
    // The plane filtered is 0.299 B + 0.587 G + 0.114 R of the camera's frame: filtering
    // that plane alone gives the luma of the result (its bytes are R, G, B of the camera).
    const cv::Mat frame = withNoise(DenoiseTexture::colour(cv::Size(96, 64), 51), sigma);
    RandomizedRedundantDXTDenoise colourDenoiser(frame.size());
    const cv::Mat result = denoisedFrame(colourDenoiser, frame, 36.0f);

    cv::Mat weighted;
    // A matrix of one row turns three channels into one. The weights follow the byte order of the
    // camera's frame, and are reversed for the result below. A pure blue pixel gives 0.299 x 255 =
    // 76 here, and the same 76 from the third byte of the result.
    cv::transform(frame, weighted, cv::Matx13f(0.299f, 0.587f, 0.114f));
    RandomizedRedundantDXTDenoise planeDenoiser(frame.size());
    const cv::Mat expected = denoisedPlane(planeDenoiser, weighted, 36.0f);
    cv::Mat luma;
    cv::transform(result, luma, cv::Matx13f(0.114f, 0.587f, 0.299f));
    QVERIFY2(maxDifference(luma, expected) <= 2.0, qPrintable(QString::number(maxDifference(luma, expected))));
    // and it is filtered: far from the unfiltered weighted sum.
    QVERIFY(maxDifference(expected, weighted) > 10.0);
}

void DenoiserTest::frameOfAnotherSizeIsFiltered()
{
    const cv::Mat clean = DenoiseTexture::colour(cv::Size(160, 120), 61);
    const cv::Mat noisy = withNoise(clean, sigma);

    // The export leaves the geometry of a frame 32 pixels larger on each axis.
    RandomizedRedundantDXTDenoise denoiser(clean.size());
    cv::Mat exported;
    // The export works on a 192 x 152 frame: 32 of padding makes 224 x 184, and one more block
    // makes the map 240 x 200. The denoiser is left with that geometry, so the next frame does not
    // match it.
    denoiser.exportSamplingMap(exported);
    QCOMPARE(exported.size(), cv::Size(192 + 32 + 16, 152 + 32 + 16));
    QCOMPARE(denoiser.paddedFrameSize(), cv::Size(224, 184));
    const cv::Mat result = denoisedFrame(denoiser, noisy, 36.0f);
    QCOMPARE(result.size(), clean.size());
    // Filtering has set the geometry anew from the frame itself: 160 + 32 = 192 and 120 + 32 =
    // 152.
    QCOMPARE(denoiser.paddedFrameSize(), cv::Size(192, 152));
    cv::Mat swapped;
    cv::cvtColor(result, swapped, cv::COLOR_RGB2BGR);
    // PSNR is logarithmic, so 2 dB more means the mean squared error fell to about 63 percent of
    // what it was.
    QVERIFY(interiorPsnr(clean, swapped) > interiorPsnr(clean, noisy) + 2.0);

    // A frame other than the construction size, both ways round.
    const cv::Mat small = noisy(cv::Rect(0, 0, 100, 70)).clone();
    const cv::Mat smallResult = denoisedFrame(denoiser, small, 36.0f);
    QCOMPARE(smallResult.size(), small.size());
    QCOMPARE(denoiser.paddedFrameSize(), cv::Size(132, 102));
    // Going back to the larger frame checks that buffers and marks sized for 100 x 70 are not
    // kept.
    const cv::Mat again = denoisedFrame(denoiser, noisy, 36.0f);
    cv::cvtColor(again, swapped, cv::COLOR_RGB2BGR);
    QVERIFY(interiorPsnr(clean, swapped) > interiorPsnr(clean, noisy) + 2.0);
}

void DenoiserTest::otherBlockSizesAreRefused()
{
    RandomizedRedundantDXTDenoise denoiser(cv::Size(64, 48));
    // Cloned because copies of a cv::Mat share their pixels; otherwise marks overwritten in place
    // would be compared with themselves.
    const cv::Mat marks = denoiser.samplingMarks().clone();
    const cv::Size padded = denoiser.paddedFrameSize();
    // The frame size differs too, so a call that stored part of its arguments before throwing
    // would show: 80 x 60 would pad to 112 x 92 instead of 96 x 80.
    QVERIFY_EXCEPTION_THROWN(denoiser.setSampling(cv::Size(80, 60), cv::Size(8, 8), 4, SamplingPattern::Full),
                             cv::Exception);
    QCOMPARE(denoiser.paddedFrameSize(), padded);
    QCOMPARE(denoiser.alignment(), 0);
    QCOMPARE(maxDifference(denoiser.samplingMarks(), marks), 0.0);
}

void DenoiserTest::instancesOfOneSizeAgree()
{
    const cv::Mat noisy = withNoise(DenoiseTexture::colour(cv::Size(200, 150), 71), sigma);
    RandomizedRedundantDXTDenoise first(noisy.size());
    // Built after the first, so the marks must follow from the size and not from a generator that
    // has moved on between the two.
    RandomizedRedundantDXTDenoise second(noisy.size());
    QCOMPARE(maxDifference(first.samplingMarks(), second.samplingMarks()), 0.0);
    QCOMPARE(maxDifference(denoisedFrame(first, noisy, 36.0f), denoisedFrame(second, noisy, 36.0f)), 0.0);
}

void DenoiserTest::resultDoesNotDependOnThreadCount_data()
{
    QTest::addColumn<cv::Size>("frame");
    QTest::newRow("1920x1080") << cv::Size(1920, 1080);
    QTest::newRow("1918x1080") << cv::Size(1918, 1080);
    QTest::newRow("640x480") << cv::Size(640, 480);
    QTest::newRow("640x64") << cv::Size(640, 64);
}

// The match must be exact. Floating-point sums depend on the order of addition, so overlapping
// blocks have to be added up in the same order however the work is split.
void DenoiserTest::resultDoesNotDependOnThreadCount()
{
    QFETCH(cv::Size, frame);
    const cv::Mat noisy = withNoise(DenoiseTexture::colour(frame, 81), sigma);
    RandomizedRedundantDXTDenoise denoiser(frame);
    cv::Mat single;
    {
        // The inner scope ends the guard before the loop, so the single-thread setting does not
        // reach the other runs.
        const ThreadCount threads(1);
        single = denoisedFrame(denoiser, noisy, 36.0f);
    }
    // 32 threads on the 640 x 64 frame leave 96 / 32 = 3 padded rows per thread, far less than the
    // height of a block, so neighbouring shares overlap heavily.
    for (int count : {8, 32}) {
        const ThreadCount threads(count);
        QCOMPARE(maxDifference(denoisedFrame(denoiser, noisy, 36.0f), single), 0.0);
    }
}

void DenoiserTest::workerThreadFiltersFrames()
{
    // The camera library's frame-ready thread owns the instance on the live path.
    const cv::Size size(320, 240);
    const cv::Mat clean = DenoiseTexture::colour(size, 91);
    std::vector<cv::Mat> frames;
    // Four frames with different noise alternate, so anything kept from the previous frame would
    // disturb the next result.
    for (int k = 0; k < 4; ++k)
        frames.push_back(withNoise(clean, sigma, 100 + std::uint64_t(k)));
    RandomizedRedundantDXTDenoise reference(size);
    const cv::Mat expected = denoisedFrame(reference, frames.back(), 36.0f);

    cv::Mat last;
    std::thread worker([&] {
        RandomizedRedundantDXTDenoise denoiser(size);
        // The last round is i = 99, and 99 % 4 = 3 picks frames.back(), the frame behind the
        // expected result. A number of rounds that is not a multiple of 4 would compare different
        // frames.
        for (int i = 0; i < 100; ++i) {
            cv::Mat frame = frames[size_t(i) % frames.size()].clone();
            denoiser.colorDenoise(frame, 36.0f);
            last = frame;
        }
    });
    // The join has to come before last is read: it ends the worker and makes its writes visible to
    // this thread.
    worker.join();
    QCOMPARE(maxDifference(last, expected), 0.0);
}

void DenoiserTest::qualityAgainstReferences_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 3u})
        QTest::addRow("texture %u", seed) << seed;
}

void DenoiserTest::qualityAgainstReferences()
{
    QFETCH(unsigned, seed);
    const cv::Size size(128, 128);
    const cv::Mat clean = DenoiseTexture::grey(size, seed);
    const cv::Mat noisy = withNoise(clean, sigma, seed);
    const float threshold = RandomizedRedundantDXTDenoise::thresholdFromSigma(sigma);
    // 54 for a sigma of 20 is a ratio of 2.7. The decibel limits below belong to this threshold
    // and have to be measured again if it changes.
    QCOMPARE(threshold, 54.0f);

    cv::Mat reference;
    cv::xphoto::dctDenoising(noisy, reference, sigma, 16);
    RandomizedRedundantDXTDenoise full(size);
    // Spacing 1 puts a block at every position, the densest average there is, which serves as the
    // upper yardstick for the sparser patterns.
    full.setSampling(size, block16, 1, SamplingPattern::Full);
    RandomizedRedundantDXTDenoise dense(size);
    dense.setSampling(size, block16, 4, SamplingPattern::JitteredGrid);
    // Keeps the pattern chosen by the constructor, so this measures the default sampling.
    RandomizedRedundantDXTDenoise live(size);

    const double noisyDb = interiorPsnr(clean, noisy);
    const double referenceDb = interiorPsnr(clean, reference);
    const double fullDb = interiorPsnr(clean, denoisedPlane(full, noisy, threshold));
    const double denseDb = interiorPsnr(clean, denoisedPlane(dense, noisy, threshold));
    const double liveDb = interiorPsnr(clean, denoisedPlane(live, noisy, threshold));
    // Printed before the checks, so that a failure still shows all five figures.
    qInfo("noisy %.2f, xphoto 16x16 %.2f, full %.2f, spacing 4 %.2f, live %.2f dB", noisyDb, referenceDb, fullDb,
          denseDb, liveDb);
    // The limits form a chain: full sampling against OpenCV's filter, spacing 4 against full
    // sampling. The live pattern is measured against the noisy input instead, as it gives up some
    // quality for fewer blocks.
    QVERIFY(fullDb >= referenceDb - 1.0);
    QVERIFY(denseDb >= fullDb - 0.6);
    QVERIFY(liveDb >= noisyDb + 3.5);
}

// qExec reads the arguments, so a test name on the command line runs that test alone. It returns
// the number of failures, 0 if none.
int runDenoiserTests(int argc, char **argv)
{
    DenoiserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_denoiser.moc"
