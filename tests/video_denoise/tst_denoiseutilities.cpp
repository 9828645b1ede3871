/*
 * Checks the conversions between interleaved three-channel images and planes stacked below each
 * other in one single-channel matrix, and with them the noise generators, the grey PSNR and the
 * plane printer. Random inputs come from fixed seeds, and results are mostly compared through the
 * largest absolute difference between two matrices. Slots ending in _data supply the rows for the
 * slot of the same name. The suite is started by a plain function, so that one main can run it
 * beside another suite.
 */
#include "DenoiseTexture.h"
#include "Imaging/Denoising/DenoiseUtilities.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// What a call prints to standard output.
QByteArray capturedStdout(const std::function<void()> &call)
{
    // Text already buffered must go to the real output first, or it would end up in the file with
    // the text of the call.
    std::fflush(stdout);
    QTemporaryFile file;
    if (!file.open())
        return {};
    const int saved = dup(fileno(stdout));
    // Swapping the descriptor rather than a stream object catches printf wherever the call reaches
    // it, while the duplicate keeps the real output open for the way back.
    dup2(file.handle(), fileno(stdout));
    call();
    // This flush has to precede the restore: text still in the buffer would otherwise go to the
    // real output and be missing from the result.
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    // The duplicated descriptor shares its offset with the file, so after the call it stands
    // behind the written text.
    file.seek(0);
    return file.readAll();
}

cv::Mat randomImage(cv::Size size, int type, unsigned seed)
{
    cv::Mat image(size, type);
    cv::RNG rng(seed);
    // The upper bound is exclusive: integer images hold 0 to 249, float images values below 250,
    // which is the range the relative tolerances below divide by.
    rng.fill(image, cv::RNG::UNIFORM, cv::Scalar::all(0), cv::Scalar::all(250));
    return image;
}

double maxDifference(const cv::Mat &a, const cv::Mat &b)
{
    // Zero means equal in every element and channel. OpenCV raises an error when size or type
    // differ, so a result of the wrong shape cannot pass.
    return cv::norm(a, b, cv::NORM_INF);
}

} // namespace

class DenoiseUtilitiesTest : public QObject
{
    Q_OBJECT

private slots:
    void stackedPlanesRoundTrip_data();
    void stackedPlanesRoundTrip();
    void stackedPlanesOfOtherDepths_data();
    void stackedPlanesOfOtherDepths();
    void signedBytesLeaveTheDestination();
    void twoChannelSourceIsRefused();
    void decorrelationRoundTrip_data();
    void decorrelationRoundTrip();
    void greyDecorrelatesIntoTheFirstPlane();
    void planarDecorrelationMatchesTheImageOne();
    void fourPlanesRoundTrip();
    void impulseNoiseRates();
    void impulseNoiseRepeats();
    void syntheticNoiseOnColour();
    void grayPsnrMixesChannelCounts();
    void printPlaneFormat();
};

void DenoiseUtilitiesTest::stackedPlanesRoundTrip_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("depth");
    // Counted in blocks of 16 columns these widths leave 1, 15, 1 and 0 over, so whole blocks and
    // remainders of a row are both covered.
    for (int width : {17, 31, 33, 48}) {
        QTest::addRow("8U width %d", width) << width << CV_8U;
        QTest::addRow("32F width %d", width) << width << CV_32F;
    }
}

void DenoiseUtilitiesTest::stackedPlanesRoundTrip()
{
    QFETCH(int, width);
    QFETCH(int, depth);
    const cv::Mat source = randomImage(cv::Size(width, 5), CV_MAKETYPE(depth, 3), unsigned(width));
    cv::Mat planes;
    interleavedToStackedPlanes(source, planes);
    QCOMPARE(planes.rows, 15);
    QCOMPARE(planes.cols, width);
    QCOMPARE(planes.type(), CV_MAKETYPE(depth, 1));
    std::vector<cv::Mat> channels;
    cv::split(source, channels);
    // Channel k fills rows 5k to 5k + 4, for k = 2 rows 10 to 14, in the order cv::split gives the
    // channels.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(maxDifference(planes.rowRange(5 * k, 5 * k + 5), channels[size_t(k)]), 0.0);

    cv::Mat back;
    stackedPlanesToInterleaved(planes, back);
    QCOMPARE(back.type(), source.type());
    QCOMPARE(maxDifference(back, source), 0.0);
}

void DenoiseUtilitiesTest::stackedPlanesOfOtherDepths_data()
{
    QTest::addColumn<int>("depth");
    QTest::newRow("16U") << CV_16U;
    QTest::newRow("16S") << CV_16S;
    QTest::newRow("32S") << CV_32S;
    QTest::newRow("64F") << CV_64F;
}

void DenoiseUtilitiesTest::stackedPlanesOfOtherDepths()
{
    QFETCH(int, depth);
    const cv::Mat source = randomImage(cv::Size(19, 7), CV_MAKETYPE(depth, 3), 3);
    cv::Mat planes;
    interleavedToStackedPlanes(source, planes);
    QCOMPARE(planes.size(), cv::Size(19, 21));
    QCOMPARE(planes.type(), CV_MAKETYPE(depth, 1));
    cv::Mat back;
    stackedPlanesToInterleaved(planes, back);
    QCOMPARE(back.type(), source.type());
    QCOMPARE(maxDifference(back, source), 0.0);
}

void DenoiseUtilitiesTest::signedBytesLeaveTheDestination()
{
    const cv::Mat source(4, 4, CV_8SC3, cv::Scalar::all(-3));
    cv::Mat planes(2, 2, CV_8U, cv::Scalar(7));
    // Keeping the data pointer also catches a reallocation that would leave the size as it was.
    const uchar *before = planes.data;
    interleavedToStackedPlanes(source, planes);
    QCOMPARE(planes.data, before);
    QCOMPARE(planes.size(), cv::Size(2, 2));
    QCOMPARE(cv::countNonZero(planes != 7), 0);

    cv::Mat image(2, 2, CV_8UC3, cv::Scalar::all(5));
    // Six rows of four columns would make a proper stack for a 4 x 2 image, so the signed depth is
    // the only ground for leaving the destination alone.
    stackedPlanesToInterleaved(cv::Mat(6, 4, CV_8S, cv::Scalar(1)), image);
    QCOMPARE(image.size(), cv::Size(2, 2));
    QCOMPARE(image.at<cv::Vec3b>(1, 1), cv::Vec3b(5, 5, 5));
}

void DenoiseUtilitiesTest::twoChannelSourceIsRefused()
{
    const cv::Mat source(4, 4, CV_8UC2, cv::Scalar::all(1));
    cv::Mat planes(3, 3, CV_8U, cv::Scalar(9));
    // The refusal is reported on standard output only, so the text is caught and compared whole;
    // one more printed character would fail the test.
    const QByteArray printed = capturedStdout([&] { interleavedToStackedPlanes(source, planes); });
    QCOMPARE(printed, QByteArray("input image must have 3 channels\n"));
    QCOMPARE(planes.size(), cv::Size(3, 3));
    QCOMPARE(cv::countNonZero(planes != 9), 0);
}

void DenoiseUtilitiesTest::decorrelationRoundTrip_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("multiple of 4") << 32;
    // 23 is five groups of four and three over; the row of width 3 never fills one group.
    QTest::newRow("remainder 3") << 23;
    QTest::newRow("narrower than a vector") << 3;
}

void DenoiseUtilitiesTest::decorrelationRoundTrip()
{
    QFETCH(int, width);
    const cv::Mat source = randomImage(cv::Size(width, 9), CV_32FC3, 5);
    cv::Mat planes;
    interleavedToDecorrelatedPlanes(source, planes);
    QCOMPARE(planes.size(), cv::Size(width, 27));
    QCOMPARE(planes.type(), CV_32FC1);
    // The first plane is the scaled sum of the channels.
    const cv::Vec3f pixel = source.at<cv::Vec3f>(4, width - 1);
    QVERIFY(std::abs(planes.at<float>(4, width - 1) - (pixel[0] + pixel[1] + pixel[2]) / std::sqrt(3.0f)) < 1e-3f);
    // The second plane starts at row 9, so row 4 of the image is row 13 here. The last column is
    // taken because it belongs to the remainder of a row when the width is no multiple of four.
    QVERIFY(std::abs(planes.at<float>(9 + 4, width - 1) - (pixel[0] - pixel[2]) / std::sqrt(2.0f)) < 1e-3f);

    cv::Mat back;
    decorrelatedPlanesToInterleaved(planes, back);
    QCOMPARE(back.type(), CV_32FC3);
    // Relative to values up to 250, as the coefficients carry six digits.
    QVERIFY(maxDifference(back, source) / 250.0 < 1e-4);
}

void DenoiseUtilitiesTest::greyDecorrelatesIntoTheFirstPlane()
{
    const float g = 100.0f;
    const cv::Mat source(3, 6, CV_32FC3, cv::Scalar::all(g));
    cv::Mat planes;
    interleavedToDecorrelatedPlanes(source, planes);
    // Three equal channels give 3g / sqrt(3) = sqrt(3) * g, about 173.2 for 100, and the other two
    // planes cancel to zero.
    QVERIFY(maxDifference(planes.rowRange(0, 3), cv::Mat(3, 6, CV_32F, cv::Scalar(std::sqrt(3.0f) * g))) < 1e-2);
    QVERIFY(maxDifference(planes.rowRange(3, 9), cv::Mat::zeros(6, 6, CV_32F)) < 1e-3);
}

void DenoiseUtilitiesTest::planarDecorrelationMatchesTheImageOne()
{
    const cv::Mat source = randomImage(cv::Size(13, 6), CV_32FC3, 8);
    cv::Mat stacked;
    interleavedToStackedPlanes(source, stacked);
    cv::Mat expected;
    interleavedToDecorrelatedPlanes(source, expected);
    // The pointer versions get only a width and a height, so the caller must allocate the
    // destination in full, here 13 columns by 18 rows.
    cv::Mat decorrelated(stacked.size(), CV_32F);
    planesToDecorrelatedPlanes(stacked.ptr<float>(), decorrelated.ptr<float>(), 13, 6);
    QVERIFY(maxDifference(decorrelated, expected) < 1e-3);
    cv::Mat back(stacked.size(), CV_32F);
    decorrelatedPlanesToPlanes(decorrelated.ptr<float>(), back.ptr<float>(), 13, 6);
    QVERIFY(maxDifference(back, stacked) / 250.0 < 1e-4);
}

void DenoiseUtilitiesTest::fourPlanesRoundTrip()
{
    const cv::Mat source = randomImage(cv::Size(21, 8), CV_32FC3, 13);
    cv::Mat planes;
    toRedundantColorPlanes4(source, planes);
    QCOMPARE(planes.size(), cv::Size(21, 32));
    const cv::Vec3f pixel = source.at<cv::Vec3f>(2, 3);
    // The planes hold the channel sum and three differences that add up to zero, so one of them is
    // redundant. QCOMPARE on floats allows a small relative error.
    QCOMPARE(planes.at<float>(2, 3), pixel[0] + pixel[1] + pixel[2]);
    QCOMPARE(planes.at<float>(8 + 2, 3), pixel[2] - pixel[1]);
    QCOMPARE(planes.at<float>(16 + 2, 3), pixel[1] - pixel[0]);
    QCOMPARE(planes.at<float>(24 + 2, 3), pixel[0] - pixel[2]);
    cv::Mat back;
    fromRedundantColorPlanes4(planes, back);
    QCOMPARE(back.type(), CV_32FC3);
    QCOMPARE(back.size(), source.size());
    // 0.33333 for a third: within 1e-5 relative to the channel sum.
    QVERIFY(maxDifference(back, source) < 750.0 * 1e-5 + 1e-3);
}

void DenoiseUtilitiesTest::impulseNoiseRates()
{
    const cv::Mat source(40, 50, CV_8U, cv::Scalar(100));
    cv::Mat copy;
    addImpulseNoise(source, copy, 0.0);
    QCOMPARE(maxDifference(copy, source), 0.0);

    cv::Mat all;
    addImpulseNoise(source, all, 1.0);
    const int zeros = cv::countNonZero(all == 0);
    const int salt = cv::countNonZero(all == 255);
    // At rate 1 each of the 2000 pixels must be an extreme, and the next check wants both kinds
    // among them.
    QCOMPARE(zeros + salt, int(source.total()));
    QVERIFY(zeros > 0 && salt > 0);

    cv::Mat some;
    const cv::Mat floats(40, 50, CV_32F, cv::Scalar(100));
    addImpulseNoise(floats, some, 0.1);
    // 2000 pixels at a rate of 0.1 give about 200 changes; the background of 100 is neither
    // extreme, so no change goes uncounted.
    const int changed = cv::countNonZero(some != 100.0f);
    QCOMPARE(cv::countNonZero(some == 0.0f) + cv::countNonZero(some == 255.0f), changed);
    QVERIFY2(changed > 100 && changed < 300, qPrintable(QString::number(changed)));
}

void DenoiseUtilitiesTest::impulseNoiseRepeats()
{
    const cv::Mat source = DenoiseTexture::grey(cv::Size(64, 48), 2);
    cv::Mat first;
    cv::Mat second;
    addImpulseNoise(source, first, 0.2);
    addImpulseNoise(source, second, 0.2);
    // Without this check two untouched copies would pass as repeatable noise.
    QVERIFY(maxDifference(first, source) > 0.0);
    QCOMPARE(maxDifference(first, second), 0.0);
}

void DenoiseUtilitiesTest::syntheticNoiseOnColour()
{
    const cv::Mat source(200, 200, CV_8UC3, cv::Scalar(100, 120, 140));
    // The noise is drawn from OpenCV's default generator, so a fixed state makes the statistics
    // below the same on each run.
    cv::theRNG().state = 42;
    cv::Mat noisy;
    addSyntheticNoise(source, noisy, 10.0, 0.0);
    QCOMPARE(noisy.type(), source.type());
    cv::Scalar mean;
    cv::Scalar deviation;
    cv::meanStdDev(noisy, mean, deviation);
    for (int k = 0; k < 3; ++k) {
        // Over 40000 pixels the mean of noise with deviation 10 strays by about 10 / 200 = 0.05, a
        // tenth of the tolerance. The colours lie at least ten deviations from 0 and 255, so
        // clipping does not distort the figures.
        QVERIFY(std::abs(mean[k] - source.at<cv::Vec3b>(0, 0)[k]) < 0.5);
        QVERIFY(std::abs(deviation[k] - 10.0) < 0.5);
    }
    // The same generator state gives the same noise.
    cv::theRNG().state = 42;
    cv::Mat again;
    addSyntheticNoise(source, again, 10.0, 0.0);
    QCOMPARE(maxDifference(noisy, again), 0.0);

    // Impulses on top: about the rate of each channel's pixels are 0 or 255.
    cv::Mat impulses;
    addSyntheticNoise(source, impulses, 0.0, 0.05);
    std::vector<cv::Mat> channels;
    cv::split(impulses, channels);
    for (const cv::Mat &channel : channels) {
        // 40000 pixels at 0.05 give about 2000 extremes per channel, and the bounds allow 400
        // either way.
        const int extremes = cv::countNonZero(channel == 0) + cv::countNonZero(channel == 255);
        QVERIFY(extremes > 1600 && extremes < 2400);
    }
}

void DenoiseUtilitiesTest::grayPsnrMixesChannelCounts()
{
    const cv::Mat colour = DenoiseTexture::colour(cv::Size(64, 48), 4);
    cv::Mat grey;
    cv::cvtColor(colour, grey, cv::COLOR_BGR2GRAY);
    // Equal pictures have no error to divide by, so infinity and a very large figure are both
    // accepted.
    QVERIFY(qIsInf(grayPsnr(colour, grey)) || grayPsnr(colour, grey) > 300.0);

    // A constant offset of 5 gives a mean squared error of 25 and 20 * log10(51), about 34.15 dB.
    // In 8-bit pictures the sum saturates, so pixels above 250 would shrink the error.
    cv::Mat brighter = grey + 5;
    QVERIFY(std::abs(grayPsnr(colour, brighter) - 20.0 * std::log10(255.0 / 5.0)) < 0.01);
}

void DenoiseUtilitiesTest::printPlaneFormat()
{
    cv::Mat plane = (cv::Mat_<float>(2, 2) << 1.0f, -2.5f, 100.125f, 0.0f);
    const QByteArray printed = capturedStdout([&] { printPlane(plane); });
    // Numbers are padded to five characters with two decimals and followed by a space, and a blank
    // line ends the plane. 100.125 is exact in binary and a tie, so it rounds to the even 100.12
    // and overruns the padding.
    QCOMPARE(printed, QByteArray(" 1.00 -2.50 \n100.12  0.00 \n\n"));
}

int runDenoiseUtilitiesTests(int argc, char **argv)
{
    DenoiseUtilitiesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_denoiseutilities.moc"
