/*
 * Checks ruler scale detection, its helper steps and the picture scale comparison against
 * synthetic pictures whose geometry is known in advance. Data slots queue table rows, and the slot
 * of the same name fetches one row per run. The whole-path tests draw a ruler, send it through
 * detect(), then compare the result code, the scale and sometimes the pixels drawn into the
 * picture. The other tests call single steps such as mark selection or contrast stretching on
 * small hand-made inputs, so a failure there points at one step. Detection draws into the picture
 * it is given, so a test that compares pixels clones the picture first.
 */
#include "Imaging/CameraCalibration.h"
#include "Imaging/ImageEditing.h"

#include "ImagingFixtures.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cmath>

using ImagingFixtures::RulerOptions;

// QTest stores table cells as QVariant, so a custom column type must be declared as a metatype, at
// global scope and before addColumn or QFETCH uses it.
Q_DECLARE_METATYPE(RulerOptions)
Q_DECLARE_METATYPE(std::vector<cv::Point2f>)
Q_DECLARE_METATYPE(std::vector<float>)

namespace {

struct Detection
{
    // The -1 defaults act as sentinels: a scale still at -1 after a call shows that the output was
    // not written.
    int result = -1;
    float scale = -1.f;
    float deviation = -1.f;
};

// A negative row selects the middle row, so a 1080-row picture is measured at row 540. The picture
// is passed by reference and may come back with drawings on it or with another channel count.
Detection detect(cv::Mat &picture, float spacing = 1.f, const std::string &unit = "mm", float row = -1.f)
{
    Detection detection;
    if (row < 0.f)
        row = float(picture.rows / 2);
    detection.result = CameraCalibration::applyCorrection(picture, spacing, row, unit, &detection.scale,
                                                          &detection.deviation);
    return detection;
}

RulerOptions rulerOfWidth(int width)
{
    RulerOptions options;
    // Multiplying before dividing keeps the integer arithmetic exact: 3840 * 9 / 16 = 2160,
    // whereas 9 / 16 on its own would be 0.
    options.size = cv::Size(width, width * 9 / 16);
    return options;
}

// The rows a band of thickness 2 covers at `row`.
std::pair<int, int> bandRows(cv::Size size, float row)
{
    // An all-white mask goes through the band filter, so the rows that remain white are the band
    // itself. This reads the limits from the filter instead of repeating its rounding here. If
    // nothing remains, both values are -1.
    cv::Mat band(size, CV_8UC1, cv::Scalar(255));
    CameraCalibration::keepRowBand(band, row);
    int first = -1, last = -1;
    for (int y = 0; y < band.rows; ++y)
        if (band.at<uchar>(y, size.width / 2)) {
            if (first < 0)
                first = y;
            last = y;
        }
    return {first, last};
}

// Centres run from right to left, the descending x order that the selection tests use. Ten centres
// with the defaults go from 1800 down to 1440, which makes nine intervals of 40.
std::vector<cv::Point2f> evenCentres(int count, float first = 1800.f, float pitch = 40.f)
{
    std::vector<cv::Point2f> centres;
    for (int i = 0; i < count; ++i)
        centres.emplace_back(first - float(i) * pitch, 540.5f);
    return centres;
}

std::vector<float> xsOf(const std::vector<cv::Point2f> &centres)
{
    std::vector<float> xs;
    for (const cv::Point2f &centre : centres)
        xs.push_back(centre.x);
    return xs;
}

// Position, font, size, colour and thickness must equal those of the detector's caption, because
// the tests compare the result pixel by pixel. For row 540 the baseline lies at row 380.
void putCaption(cv::Mat &picture, const std::string &text, float row)
{
    cv::putText(picture, text, cv::Point(picture.cols / 2, int(row - 160.f)), cv::FONT_HERSHEY_SIMPLEX, 2.0,
                cv::Scalar(0, 0, 255), 6, cv::LINE_AA);
}

cv::Mat grating(cv::Size size, double degrees, double period)
{
    cv::Mat picture(size, CV_8UC1);
    const double a = degrees * CV_PI / 180.0;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            // Projects the pixel onto the direction at the given angle; pixels with equal
            // projection form one straight line perpendicular to it. Adding 1000 periods below
            // keeps the fmod argument positive for angles where the projection turns negative,
            // since fmod keeps the sign of its first argument.
            const double along = x * std::cos(a) + y * std::sin(a);
            // Thin dark lines on white, as a graticule's marks: their harmonics line up.
            picture.at<uchar>(y, x) = std::fmod(along + 1000.0 * period, period) < 2.0 ? 0 : 255;
        }
    return picture;
}

} // namespace

// QTest finds the private slots through the meta-object and runs them as tests. A slot ending in
// _data is not a test but fills the table for its namesake, so the two must be renamed together.
class ImagingRuler : public QObject
{
    Q_OBJECT

private slots:
    void scaleOfRulers_data();
    void scaleOfRulers();
    void markOnlyOnTheBandsLowerRow_data();
    void markOnlyOnTheBandsLowerRow();
    void channelCounts_data();
    void channelCounts();
    void tooFewMarks_data();
    void tooFewMarks();
    void onlyTwoSurvivorsKeepCaptionOne();
    void captionsMatchAnIndependentDrawing_data();
    void captionsMatchAnIndependentDrawing();

    void markSelection_data();
    void markSelection();
    void marginTrim_data();
    void marginTrim();
    void intervalBand_data();
    void intervalBand();
    void statistics();
    void stretchContrast();

    void rotationBySpectrum();
    void smallBlobsAreRemoved();
    void smallHelpers();

    void pictureScaleOfAZoomedCopy();
    void pictureScaleOfAFeaturelessPair();
};

void ImagingRuler::scaleOfRulers_data()
{
    QTest::addColumn<RulerOptions>("options");
    QTest::newRow("1920") << RulerOptions();
    QTest::newRow("3840") << rulerOfWidth(3840);
    QTest::newRow("1280") << rulerOfWidth(1280);
    RulerOptions missing;
    missing.missing = {21};
    QTest::newRow("missing inner mark") << missing;
    RulerOptions spurious;
    // The extra bar lands at 720, half a pitch past 700, and splits one 40-pixel interval into two
    // of 20. The scale must still come out as for 40.
    spurious.extraBars = {20.0 + 17 * 40.0 + 20.0};
    QTest::newRow("spurious mark") << spurious;
}

void ImagingRuler::scaleOfRulers()
{
    QFETCH(RulerOptions, options);
    cv::Mat picture = ImagingFixtures::rulerPicture(options);
    const Detection detection = detect(picture);
    QCOMPARE(detection.result, int(CameraCalibration::ScaleFound));
    // Marks are 40 pixels apart and stand for 1 mm, so the scale should be 1 / 40 = 0.025 mm per
    // pixel. The tolerance is 0.5 %, or 0.024875 to 0.025125.
    QVERIFY2(std::abs(detection.scale * 40.f - 1.f) < 0.005f, qPrintable(QString::number(detection.scale, 'g', 6)));
    // The lower bound also proves that the deviation was written, as its initial -1 would fail.
    QVERIFY(detection.deviation >= 0.f && detection.deviation < 1.f);
}

void ImagingRuler::markOnlyOnTheBandsLowerRow_data()
{
    QTest::addColumn<RulerOptions>("options");
    RulerOptions full;
    full.brokenBar = 22;
    QTest::newRow("full ruler") << full;
    // Out of x order the intervals are 80, 40, 80: a median of 80 and half the scale.
    RulerOptions four;
    // With bars at 1000, 1040, 1080 and 1120 and bar 1 listed first, the order is 1040, 1120,
    // 1080, 1000, which gives the intervals 80, 40, 80. Only sorting by x brings back three
    // intervals of 40.
    four.firstBar = 1000.0;
    four.barCount = 4;
    four.brokenBar = 1;
    QTest::newRow("four marks") << four;
}

void ImagingRuler::markOnlyOnTheBandsLowerRow()
{
    QFETCH(RulerOptions, options);
    const float row = 540.f;
    // Drawn from one row below the band; the blur lets it reach the band's last row.
    options.brokenTop = bandRows(options.size, row).second + 1;
    cv::Mat picture = ImagingFixtures::rulerPicture(options);

    // The finder lists such a mark first, out of x order.
    cv::Mat smoothed, marks;
    // A 7 x 7 kernel reaches three rows up, so a bar that starts one row below the band still
    // leaves a trace in its last row. The blur goes to a separate Mat, leaving the picture
    // unmarked for detect().
    cv::GaussianBlur(picture, smoothed, cv::Size(7, 7), 0);
    CameraCalibration::extractVerticalLines(smoothed, marks);
    CameraCalibration::keepRowBand(marks, row);
    const std::vector<float> xs = xsOf(CameraCalibration::contourCentroids(marks));
    // Guards the premise of the test: if the centres already came in descending order, the check
    // below would pass without exercising the sorting.
    QVERIFY(!std::is_sorted(xs.begin(), xs.end(), std::greater<float>()));

    const Detection detection = detect(picture, 1.f, "mm", row);
    QCOMPARE(detection.result, int(CameraCalibration::ScaleFound));
    QVERIFY2(std::abs(detection.scale * 40.f - 1.f) < 0.005f, qPrintable(QString::number(detection.scale, 'g', 6)));
}

void ImagingRuler::channelCounts_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("result");
    QTest::newRow("4 channels") << 4 << int(CameraCalibration::ScaleFound);
    QTest::newRow("1 channel") << 1 << int(CameraCalibration::NotThreeChannels);
}

void ImagingRuler::channelCounts()
{
    QFETCH(int, channels);
    QFETCH(int, result);
    const cv::Mat ruler = ImagingFixtures::rulerPicture();
    cv::Mat picture;
    cv::cvtColor(ruler, picture, channels == 4 ? cv::COLOR_BGR2BGRA : cv::COLOR_BGR2GRAY);
    // A plain Mat copy would share its pixels with the picture, and the comparison below could
    // then never see a change.
    const cv::Mat before = picture.clone();
    const Detection detection = detect(picture);
    QCOMPARE(detection.result, result);
    if (result == CameraCalibration::ScaleFound) {
        // Four-channel input is accepted, but the caller's Mat comes back with three channels.
        QCOMPARE(picture.channels(), 3);
        QVERIFY(std::abs(detection.scale * 40.f - 1.f) < 0.005f);
    } else {
        // A rejected picture must leave no trace: the scale keeps its sentinel and the pixels stay
        // identical.
        QCOMPARE(detection.scale, -1.f);
        QCOMPARE(cv::norm(picture, before, cv::NORM_INF), 0.0);
    }
}

void ImagingRuler::tooFewMarks_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("uniform white") << 1920 << 1080;
    // The middle row is 10 here, so offsets of 100 or 160 rows upwards fall outside the picture.
    // Such a size must end in an ordinary result code.
    QTest::newRow("20 x 20") << 20 << 20;
}

void ImagingRuler::tooFewMarks()
{
    QFETCH(int, width);
    QFETCH(int, height);
    cv::Mat picture(height, width, CV_8UC3, cv::Scalar::all(255));
    Detection detection;
    // Catching the exception here puts OpenCV's message into the test report and ends only this
    // row.
    try {
        detection = detect(picture);
    } catch (const cv::Exception &error) {
        QFAIL(error.what());
    }
    QCOMPARE(detection.result, int(CameraCalibration::TooFewMarks));
    QCOMPARE(detection.scale, -1.f);
}

void ImagingRuler::onlyTwoSurvivorsKeepCaptionOne()
{
    // Intervals 200 and 100: the median is 200, so the short end interval drops its end mark.
    RulerOptions options;
    // The huge pitch and the negative start push the regular bars out of the picture, leaving just
    // the three extra ones. From the right they are 1300, 1100 and 1000. The median of two
    // intervals is the larger, 200, and 100 lies below 0.85 * 200 = 170, so the mark at 1000 goes
    // and two remain.
    options.pitch = 100000.0;
    options.firstBar = -100.0;
    options.extraBars = {1000.0, 1100.0, 1300.0};
    cv::Mat picture = ImagingFixtures::rulerPicture(options);
    cv::Mat expected = picture.clone();
    const Detection detection = detect(picture);
    QCOMPARE(detection.result, int(CameraCalibration::TooFewMarks));
    QCOMPARE(detection.scale, -1.f);
    // One caption and no mark lines are expected: the failure is noticed after the first caption
    // has been drawn. The whole picture is compared, so any further drawing would fail the test.
    putCaption(expected, "Scale: 1mm", 540.f);
    QCOMPARE(cv::norm(picture, expected, cv::NORM_INF), 0.0);
}

void ImagingRuler::captionsMatchAnIndependentDrawing_data()
{
    QTest::addColumn<float>("spacing");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("firstCaption");
    QTest::addColumn<QString>("secondCaption");
    QTest::newRow("mm") << 1.f << "mm" << "Scale: 1mm" << "Scale: 1mm";
    // Only this row has two different captions: the first spells the unit out, the second keeps
    // the symbol. Both end up in the picture at the same place.
    QTest::newRow("µm") << 10.f << QStringLiteral("µm") << "Scale: 10micrometer" << QStringLiteral("Scale: 10µm");
    // 0.03937 rounds to 0.0394 at three significant digits.
    QTest::newRow("inch, 3 digits") << 0.03937f << "inch" << "Scale: 0.0394inch" << "Scale: 0.0394inch";
}

void ImagingRuler::captionsMatchAnIndependentDrawing()
{
    QFETCH(float, spacing);
    QFETCH(QString, unit);
    QFETCH(QString, firstCaption);
    QFETCH(QString, secondCaption);
    cv::Mat picture = ImagingFixtures::rulerPicture();
    cv::Mat expected = picture.clone();
    const Detection detection = detect(picture, spacing, unit.toStdString());
    QCOMPARE(detection.result, int(CameraCalibration::ScaleFound));

    // Both captions are drawn even when their texts are equal. LINE_AA blends edge pixels with
    // what lies beneath, so a second pass changes them and a single one would not match. For the
    // µm row the order matters too.
    putCaption(expected, firstCaption.toStdString(), 540.f);
    putCaption(expected, secondCaption.toStdString(), 540.f);
    // Above the mark lines (row - 100 and lower) only the captions are drawn.
    const cv::Rect captionArea(0, 0, picture.cols, 540 - 105);
    QCOMPARE(cv::norm(picture(captionArea), expected(captionArea), cv::NORM_INF), 0.0);
    QVERIFY(cv::norm(picture, expected, cv::NORM_INF) > 0.0); // the mark lines
}

void ImagingRuler::markSelection_data()
{
    QTest::addColumn<std::vector<cv::Point2f>>("centres");
    QTest::addColumn<std::vector<float>>("keptX");
    QTest::addColumn<int>("goodIntervals");

    const std::vector<cv::Point2f> regular = evenCentres(10);
    QTest::newRow("regular") << regular << xsOf(regular) << 9;

    std::vector<cv::Point2f> gap = evenCentres(10);
    gap.erase(gap.begin() + 4);
    // Nine marks have eight intervals, one of them 80. A long inner interval is left out of the
    // good ones, yet the marks on both sides of it are kept.
    QTest::newRow("missing inner mark") << gap << xsOf(gap) << 7;

    std::vector<cv::Point2f> spurious = evenCentres(10);
    // Puts a mark at 1620, between 1640 and 1600. Eleven marks give ten intervals, two of them 20,
    // which leaves eight good ones. The ten kept marks would have nine, so the good intervals come
    // from the marks as they were before the removal.
    spurious.insert(spurious.begin() + 5, cv::Point2f(spurious[4].x - 20.f, 540.5f));
    QTest::newRow("spurious mark") << spurious << xsOf(evenCentres(10)) << 8;

    std::vector<cv::Point2f> longFirst = evenCentres(10);
    // The centres now start 1800, 1720, 1680. Unlike an inner gap, a bad interval at the end costs
    // the outermost mark, here 1800.
    longFirst.erase(longFirst.begin() + 1);
    std::vector<cv::Point2f> withoutFirst(longFirst.begin() + 1, longFirst.end());
    QTest::newRow("long first interval") << longFirst << xsOf(withoutFirst) << 7;

    std::vector<cv::Point2f> longLast = evenCentres(10);
    // Removes 1480, so the last interval runs from 1520 to 1440 and the mark at 1440 is dropped.
    longLast.erase(longLast.end() - 2);
    std::vector<cv::Point2f> withoutLast(longLast.begin(), longLast.end() - 1);
    QTest::newRow("long last interval") << longLast << xsOf(withoutLast) << 7;
}

void ImagingRuler::markSelection()
{
    QFETCH(std::vector<cv::Point2f>, centres);
    QFETCH(std::vector<float>, keptX);
    QFETCH(int, goodIntervals);
    const CameraCalibration::MarkSelection selection = CameraCalibration::selectMarks(centres);
    QCOMPARE(xsOf(selection.kept), keptX);
    QCOMPARE(int(selection.goodIntervals.size()), goodIntervals);
    for (float interval : selection.goodIntervals)
        QCOMPARE(interval, 40.f);
}

void ImagingRuler::marginTrim_data()
{
    QTest::addColumn<std::vector<float>>("xs");
    QTest::addColumn<std::vector<float>>("trimmed");
    const float w = 1000.f;
    QTest::newRow("both margins") << std::vector<float>{0.97f * w, 700, 500, 300, 0.03f * w}
                                  << std::vector<float>{700, 500, 300};
    // The limit itself belongs to the picture: 950 of 1000 stays, while 970 in the row above is
    // cut.
    QTest::newRow("first at 0.95 w stays") << std::vector<float>{0.95f * w, 700, 500, 300, 0.03f * w}
                                           << std::vector<float>{0.95f * w, 700, 500, 300};
    // With only four centres nothing is trimmed, even though 970 and 30 both lie in the margins.
    // Trimming starts at five, where it may leave three.
    QTest::newRow("exactly 4 centres") << std::vector<float>{0.97f * w, 700, 500, 0.03f * w}
                                       << std::vector<float>{0.97f * w, 700, 500, 0.03f * w};
}

void ImagingRuler::marginTrim()
{
    QFETCH(std::vector<float>, xs);
    QFETCH(std::vector<float>, trimmed);
    std::vector<cv::Point2f> centres;
    for (float x : xs)
        centres.emplace_back(x, 10.f);
    CameraCalibration::trimMargins(centres, 1000);
    QCOMPARE(xsOf(centres), trimmed);
}

void ImagingRuler::intervalBand_data()
{
    QTest::addColumn<float>("interval");
    QTest::addColumn<bool>("good");
    // For a median of 40 the limits are 0.85 * 40 = 34 and 1.15 * 40 = 46, and both are exclusive.
    QTest::newRow("0.85 x") << 34.f << false;
    QTest::newRow("just above 0.85 x") << 34.01f << true;
    QTest::newRow("median") << 40.f << true;
    QTest::newRow("just below 1.15 x") << 45.99f << true;
    QTest::newRow("1.15 x") << 46.f << false;
}

void ImagingRuler::intervalBand()
{
    QFETCH(float, interval);
    QFETCH(bool, good);
    QCOMPARE(CameraCalibration::isGoodInterval(interval, 40.f), good);
}

void ImagingRuler::statistics()
{
    QCOMPARE(CameraCalibration::medianOf({3.f, 1.f, 2.f}), 2.f);
    // For an even count the upper of the two middle values is returned, 3 and not 2.5, so the
    // median is always a value that occurs in the input.
    QCOMPARE(CameraCalibration::medianOf({4.f, 1.f, 3.f, 2.f}), 3.f);
    double mean = 0.0, deviation = 0.0;
    // The squared differences from 5 add up to 32. Dividing by the count, 32 / 8 = 4, gives 2;
    // dividing by 7 would give about 2.14.
    CameraCalibration::meanAndDeviation({2, 4, 4, 4, 5, 5, 7, 9}, mean, deviation);
    QCOMPARE(mean, 5.0);
    QCOMPARE(deviation, 2.0);
}

void ImagingRuler::stretchContrast()
{
    // Values 100 ... 149: 1 % clipped at each end, the rest spread over 0 ... 255.
    cv::Mat ramp(10, 50, CV_8UC1);
    // Each level fills one column of 10 pixels, 2 % of the 500, so clipping 1 % at either end does
    // not use up a whole level and 100 and 149 map to 0 and 255.
    for (int x = 0; x < ramp.cols; ++x)
        ramp.col(x).setTo(100 + x);
    cv::Mat stretched;
    CameraCalibration::stretchContrast(ramp, stretched, 1, 0, 255, 0, 255);
    QCOMPARE(int(stretched.at<uchar>(0, 0)), 0);
    QCOMPARE(int(stretched.at<uchar>(0, 49)), 255);
    // Column 25 holds 125, which a linear stretch takes to about 25 / 49 * 255 = 130. The range
    // leaves room for rounding and for how the clipping picks its limits.
    QVERIFY(stretched.at<uchar>(0, 25) > 120 && stretched.at<uchar>(0, 25) < 140);

    // One grey level leaves no range to stretch: the picture stays as it is.
    const cv::Mat flat(10, 10, CV_8UC1, cv::Scalar(77));
    CameraCalibration::stretchContrast(flat, stretched, 1, 0, 255, 0, 255);
    QCOMPARE(cv::norm(stretched, flat, cv::NORM_INF), 0.0);
}

void ImagingRuler::rotationBySpectrum()
{
    const double degrees = CameraCalibration::rotationAngleBySpectrum(grating(cv::Size(512, 512), 10.0, 16.0));
    // Only the size of the angle is checked, to within one degree; the sign of the rotation is
    // left open.
    QVERIFY2(std::abs(std::abs(degrees) - 10.0) <= 1.0, qPrintable(QString::number(degrees)));
}

void ImagingRuler::smallBlobsAreRemoved()
{
    cv::Mat blobs = cv::Mat::zeros(300, 400, CV_8UC1);
    cv::rectangle(blobs, cv::Rect(20, 20, 80, 60), cv::Scalar(255), cv::FILLED);
    cv::rectangle(blobs, cv::Rect(200, 150, 90, 70), cv::Scalar(255), cv::FILLED);
    cv::circle(blobs, cv::Point(300, 50), 4, cv::Scalar(255), cv::FILLED);
    cv::rectangle(blobs, cv::Rect(50, 250, 6, 5), cv::Scalar(255), cv::FILLED);
    CameraCalibration::removeSmallBlobs(blobs);
    // The exact count, 4800 + 6300 = 11100, shows that the small circle and the 6 x 5 block are
    // gone and also that the two large rectangles kept their full area.
    QCOMPARE(cv::countNonZero(blobs), 80 * 60 + 90 * 70);
}

void ImagingRuler::smallHelpers()
{
    const cv::Mat colour(20, 20, CV_8UC3, cv::Scalar(10, 100, 200));
    QVERIFY(!CameraCalibration::claheOnValueChannel(colour).empty());
    // Single-channel input has no value channel to work on, and the result is an empty Mat.
    QVERIFY(CameraCalibration::claheOnValueChannel(cv::Mat(20, 20, CV_8UC1, cv::Scalar(5))).empty());

    // An empty picture yields -1, which no 8-bit grey level can equal.
    QCOMPARE(CameraCalibration::medianGreyLevel(cv::Mat()), -1.0);
    cv::Mat levels(1, 5, CV_8UC1);
    levels = (cv::Mat_<uchar>(1, 5) << 3, 9, 200, 9, 3);
    // Sorted, the levels are 3, 3, 9, 9, 200. The outlier would pull a mean up to 44.8 but leaves
    // the median at 9.
    QCOMPARE(CameraCalibration::medianGreyLevel(levels), 9.0);

    const std::vector<cv::Point2f> points = {{1.f, 2.f}, {3.f, 4.f}};
    QVERIFY(CameraCalibration::containsPoint(points, {3.f, 4.f}));
    // Points are matched without a tolerance: a difference of 0.0001 in y is enough to count as
    // another point.
    QVERIFY(!CameraCalibration::containsPoint(points, {3.f, 4.0001f}));
    QCOMPARE(CameraCalibration::pointDistance({0.f, 0.f}, {3.f, 4.f}), 5.f);

    // The point (-1, -1) means that no contour was found, so callers must test for it before using
    // the coordinates.
    QCOMPARE(CameraCalibration::firstContourCentroid(cv::Mat::zeros(10, 10, CV_8UC1)), cv::Point2f(-1.f, -1.f));
    cv::Mat line = cv::Mat::zeros(10, 10, CV_8UC1);
    // rowRange excludes its end, so the line covers rows 2 to 6 with its middle at 4. It is one
    // pixel wide and its contour encloses no area, so a centroid that divides by the contour area
    // would fail here.
    line.col(4).rowRange(2, 7).setTo(255);
    QCOMPARE(CameraCalibration::firstContourCentroid(line), cv::Point2f(4.f, 4.f));
}

void ImagingRuler::pictureScaleOfAZoomedCopy()
{
    const cv::Mat first = ImagingFixtures::alignmentTexture(cv::Size(1280, 960), 31);
    const cv::Mat zoom = ImagingFixtures::similarityAboutCentre(first.size(), 0.0, 1.5, cv::Point2d());
    const cv::Mat second = ImagingFixtures::warped(first, zoom);
    const double scale = ImageEditing::getPictureScale(first, second);
    // The second picture is enlarged 1.5 times, and the returned scale is the inverse, 1 / 1.5 =
    // 0.667. The 3 % tolerance accepts about 0.647 to 0.687.
    QVERIFY2(std::abs(scale * 1.5 - 1.0) < 0.03, qPrintable(QString::number(scale)));
}

void ImagingRuler::pictureScaleOfAFeaturelessPair()
{
    const cv::Mat flat(480, 640, CV_8UC3, cv::Scalar(90, 90, 90));
    // A uniform pair offers nothing to match, and 0 reports that no scale was found.
    QCOMPARE(ImageEditing::getPictureScale(flat, flat.clone()), 0.0);
}

// Runs without a GUI application, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ImagingRuler)
#include "tst_imagingruler.moc"
