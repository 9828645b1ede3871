/*
 * Measures the scale of a picture from a row of evenly spaced vertical marks and draws the result
 * into it. applyCorrection drives the work: it isolates dark vertical strokes, cuts them to a
 * narrow band at the given row, takes the centre of each remaining blob and compares the distances
 * between neighbours. Intervals close to the median are averaged, and the known spacing divided by
 * that average gives the scale. The steps depend on their order, above all on centres sorted from
 * right to left. Separate helpers estimate a rotation angle, remove small blobs, raise local
 * contrast and find a median grey level.
 */
#include "Imaging/CameraCalibration.h"

#include <QString>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numeric>

namespace {

const cv::Scalar markColour(0, 0, 255);

// Area centroid of a contour, taken from its moments. The outline must hold at least one point,
// because the fallback divides by its size.
cv::Point2f outlineCentre(const std::vector<cv::Point> &outline)
{
    const cv::Moments moments = cv::moments(outline);
    if (moments.m00 != 0.0)
        return cv::Point2f(float(moments.m10 / moments.m00), float(moments.m01 / moments.m00));

    // A mark one pixel wide encloses no area; the mean of its outline still lies on it.
    cv::Point2f sum(0.f, 0.f);
    for (const cv::Point &point : outline)
        sum += cv::Point2f(float(point.x), float(point.y));
    return sum * (1.f / float(outline.size()));
}

// Takes outer borders only, so a hole inside a mark does not count as a second mark. Non-zero
// pixels count as foreground, which matters because extractVerticalLines leaves softened grey
// edges.
std::vector<std::vector<cv::Point>> outerContours(const cv::Mat &blackWhite)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(blackWhite, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    return contours;
}

// Units other than the three listed, an empty one included, are written as micrometer.
std::string unitWord(const std::string &unit)
{
    if (unit == "inch" || unit == "mil" || unit == "mm")
        return unit;
    return "micrometer";
}

// The text starts at the middle column with its baseline 160 pixels above the row. For row 500
// that is 340, clear of the mark lines, which reach about 100 pixels up from the row.
void drawCaption(cv::Mat &picture, const std::string &text, float row)
{
    cv::putText(picture, text, cv::Point(picture.cols / 2, int(row - 160.f)), cv::FONT_HERSHEY_SIMPLEX,
                2.0, markColour, 6, cv::LINE_AA);
}

// Thresholds of the positions no window reaches are copied from the nearest computed one.
void extendThresholds(cv::Mat &thresholds, int halfWidth, int windowWidth, int firstRow, int lastRow)
{
    const int width = thresholds.cols;
    for (int y = firstRow; y <= lastRow; ++y) {
        float *line = thresholds.ptr<float>(y);
        // Both border values are read before either fill, since on a narrow picture the fills can
        // overlap the positions they come from.
        const float first = line[halfWidth];
        const float last = line[width - windowWidth + halfWidth];
        std::fill(line, line + halfWidth + 1, first);
        std::fill(line + std::max(0, width - halfWidth - 1), line + width, last);
    }
    // Whole rows are copied last, so the rows above and below also receive the left and right
    // borders filled above.
    for (int y = 0; y < firstRow; ++y)
        thresholds.row(firstRow).copyTo(thresholds.row(y));
    for (int y = lastRow + 1; y < thresholds.rows; ++y)
        thresholds.row(lastRow).copyTo(thresholds.row(y));
}

} // namespace

// Works on the picture in place: a four-channel one is converted to three, and the caption and
// mark lines are drawn into it. scale and deviation may be null and are written only when the
// result is ScaleFound.
int CameraCalibration::applyCorrection(cv::Mat &picture, float spacing, float row, const std::string &unit,
                                       float *scale, float *deviation)
{
    std::cout << "CameraCalibration::applyCorrection" << std::endl;
    if (picture.channels() == 4) {
        std::cout << "4 to 3 channels" << std::endl;
        cv::cvtColor(picture, picture, cv::COLOR_BGRA2BGR);
        std::cout << "3 channels" << std::endl;
    }
    if (picture.channels() != 3) {
        std::cout << picture.channels() << std::flush;
        return NotThreeChannels;
    }

    cv::Mat smoothed;
    cv::GaussianBlur(picture, smoothed, cv::Size(7, 7), 0);
    std::cout << "CameraCalibration::applyCorrection" << " start" << std::flush;

    cv::Mat marks;
    extractVerticalLines(smoothed, marks);
    // The band cuts the strokes down to short pieces at one height, so the distance between two
    // centres is close to their horizontal distance.
    keepRowBand(marks, row);

    std::vector<cv::Point2f> centres = contourCentroids(marks);
    // The contour finder's order is not x order for a mark that only touches the band's
    // lower row; intervals must join neighbours, right-most first as the trim expects.
    std::sort(centres.begin(), centres.end(),
              [](const cv::Point2f &a, const cv::Point2f &b) { return a.x > b.x; });
    if (centres.size() < 2)
        return TooFewMarks;

    trimMargins(centres, picture.cols);
    const MarkSelection selection = selectMarks(centres);

    drawCaption(picture, captionText(spacing, unitWord(unit)), row);
    // Three remaining marks are the least from which a scale is reported.
    if (selection.kept.size() < 3)
        return TooFewMarks;

    drawMarkLines(picture, selection.kept);
    double mean = 0.0;
    double spread = 0.0;
    meanAndDeviation(selection.goodIntervals, mean, spread);
    // Units per pixel: a spacing of 0.1 with a mean interval of 50 pixels gives 0.002. The
    // deviation below stays in pixels.
    if (scale)
        *scale = spacing / float(mean);
    if (deviation)
        *deviation = float(spread);

    drawCaption(picture, captionText(spacing, unit), row);
    return ScaleFound;
}

// Leaves the marks bright on black. The picture is stretched, binarized with dark pixels turned
// white, and opened with a tall thin element, after which the stroke edges are softened.
void CameraCalibration::extractVerticalLines(const cv::Mat &source, cv::Mat &result)
{
    cv::Mat grey = source;
    if (source.channels() == 3)
        cv::cvtColor(source, grey, cv::COLOR_BGR2GRAY);

    cv::Mat stretched;
    stretchContrast(grey, stretched, 1, 0, 255, 0, 255);
    cv::Mat blackWhite;
    binarizeWolfJolion(stretched.clone(), blackWhite);
    result = blackWhite.clone();

    // Only vertical structures of at least a thirtieth of the height survive.
    const cv::Mat verticalLine =
        cv::getStructuringElement(cv::MORPH_RECT, cv::Size(1, std::max(1, result.rows / 30)));
    // The erosion deletes vertical runs shorter than the element, and the dilation gives the
    // survivors their length back. At 1080 rows the element is 36 pixels high.
    cv::erode(result, result, verticalLine);
    cv::dilate(result, result, verticalLine);

    cv::Mat edges;
    // Marks pixels brighter than the mean of their 3 x 3 surroundings by more than 2, which here
    // are those along the stroke edges. Only these, widened a little, take the blurred value
    // below; the inside of a stroke stays as it is.
    cv::adaptiveThreshold(result, edges, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY, 3, -2);
    cv::dilate(edges, edges, cv::Mat::ones(2, 2, CV_8U));
    cv::Mat smooth;
    cv::blur(result, smooth, cv::Size(2, 2));
    smooth.copyTo(result, edges);
}

// Maps the levels from inLow to inHigh linearly onto outLow to outHigh. With percent above 0 the
// two input levels are replaced by the ones that cut off that share of pixels at either end of the
// histogram; with 0 the caller's values are used.
void CameraCalibration::stretchContrast(const cv::Mat &source, cv::Mat &result, int percent, int inLow,
                                        int inHigh, int outLow, int outHigh)
{
    CV_Assert(source.type() == CV_8UC1);
    result = source.clone();
    percent = std::clamp(percent, 0, 100);

    if (percent > 0) {
        int histogram[256] = {};
        for (int y = 0; y < source.rows; ++y) {
            const uchar *line = source.ptr<uchar>(y);
            for (int x = 0; x < source.cols; ++x)
                ++histogram[line[x]];
        }
        const qint64 total = qint64(source.cols) * source.rows;
        // For 1920 x 1080 pixels and percent 1, inLow is the first level where the running count
        // reaches 20736, and inHigh the first where it reaches 2052864.
        const qint64 lowCount = total * percent / 100;
        const qint64 highCount = total * (100 - percent) / 100;
        qint64 running = 0;
        bool lowFound = false;
        for (int level = 0; level < 256; ++level) {
            running += histogram[level];
            if (!lowFound && running >= lowCount) {
                inLow = level;
                lowFound = true;
            }
            if (running >= highCount) {
                inHigh = level;
                break;
            }
        }
    }

    // A range collapsed to one level has no factor: the picture stays as it is.
    if (inHigh == inLow)
        return;

    const float factor = float(outHigh - outLow) / float(inHigh - inLow);
    cv::Mat table(1, 256, CV_8U);
    // Example for 50 to 200 mapped onto 0 to 255: the factor is 1.7, so level 100 becomes 85,
    // level 30 becomes 0 and level 220 is held at 255.
    for (int value = 0; value < 256; ++value) {
        const int distance = std::max(value - inLow, 0);
        const int out = std::min(outLow + int(factor * float(distance) + 0.5f), outHigh);
        table.at<uchar>(value) = cv::saturate_cast<uchar>(out);
    }
    cv::LUT(source, table, result);
}

// Gives each pixel a threshold from the mean and deviation of its surroundings, so marks are found
// under uneven light. Returns false and leaves result alone when the input is empty or has more
// than one channel.
bool CameraCalibration::binarizeWolfJolion(const cv::Mat &grey, cv::Mat &result)
{
    if (grey.empty() || grey.channels() != 1)
        return false;

    result.create(grey.size(), CV_8UC1);
    cv::Mat opened;
    // The opening removes bright specks smaller than 5 x 5, which would otherwise punch holes into
    // dark marks.
    cv::morphologyEx(grey, opened, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5)));

    // The window grows with the picture width: 60 pixels at 1920 columns, 30 at 960, and never
    // below 3.
    const int window = std::max(3, int(float(opened.cols) / 1920.f * 60.f));
    const int half = window / 2;
    cv::Mat thresholds(opened.size(), CV_32F);

    if (opened.cols < window || opened.rows < window) {
        // No window fits: one threshold, the mean, for the whole picture.
        thresholds.setTo(cv::mean(opened)[0]);
    } else {
        cv::Mat means;
        cv::Mat deviations;
        const double largestDeviation = localMeanAndDeviation(opened, means, deviations, window, window);
        double darkest = 0.0;
        cv::minMaxLoc(opened, &darkest);

        const int firstRow = half;
        const int lastRow = opened.rows - half - 1;
        // The threshold drops below the local mean where the deviation is small, which keeps noise
        // in flat areas from turning into marks. With a mean of 200, deviation 20, largest
        // deviation 40 and darkest level 0 it is 200 + 0.1 * (0.5 - 1) * 200 = 190, so a pixel of
        // 195 stays background and one of 180 becomes a mark.
        for (int y = firstRow; y <= lastRow; ++y) {
            const float *m = means.ptr<float>(y);
            const float *s = deviations.ptr<float>(y);
            float *t = thresholds.ptr<float>(y);
            for (int x = half; x <= opened.cols - window + half; ++x) {
                // A uniform frame (a lens cap) has no deviation at all: threshold at the mean.
                t[x] = largestDeviation > 0.0
                           ? float(m[x] + 0.1 * (s[x] / largestDeviation - 1.0) * (m[x] - darkest))
                           : m[x];
            }
        }
        extendThresholds(thresholds, half, window, firstRow, lastRow);
    }

    // Pixels darker than their threshold (the marks) become white.
    for (int y = 0; y < opened.rows; ++y) {
        const uchar *value = opened.ptr<uchar>(y);
        const float *t = thresholds.ptr<float>(y);
        uchar *out = result.ptr<uchar>(y);
        for (int x = 0; x < opened.cols; ++x)
            out[x] = float(value[x]) >= t[x] ? 0 : 255;
    }
    return true;
}

// Fills mean and deviation at the window centres and returns the largest deviation. Positions
// where the window does not fit keep 0, so callers must stay within the computed range or fill the
// border themselves, as binarizeWolfJolion does. A window that is empty or larger than the picture
// gives 0 throughout.
double CameraCalibration::localMeanAndDeviation(const cv::Mat &grey, cv::Mat &means, cv::Mat &deviations,
                                                int windowWidth, int windowHeight)
{
    means = cv::Mat::zeros(grey.size(), CV_32F);
    deviations = cv::Mat::zeros(grey.size(), CV_32F);
    if (windowWidth < 1 || windowHeight < 1 || grey.cols < windowWidth || grey.rows < windowHeight)
        return 0.0;

    const int halfWidth = windowWidth / 2;
    const int halfHeight = windowHeight / 2;
    const double area = double(windowWidth) * windowHeight;
    double largest = 0.0;

    // The sums of bands of rows, each band with the window's height of rows above it: whole-
    // picture sums in doubles were twice 66 MB at 4K, fresh pages at every call, which cost
    // more than the arithmetic. Window sums are whole numbers far below 2^53, so a band's
    // differences are exactly the whole picture's.
    constexpr int bandRows = 256;
    // The last row must match lastRow in binarizeWolfJolion. For even and odd window heights
    // alike, the last computed row is rows - halfHeight - 1.
    const int lastRow = std::min(grey.rows - halfHeight, grey.rows - windowHeight + halfHeight + 1);
    cv::Mat sums;
    cv::Mat squares;
    for (int bandStart = halfHeight; bandStart < lastRow; bandStart += bandRows) {
        const int bandEnd = std::min(lastRow, bandStart + bandRows);
        // With a window height of 60 the first band covers centres 30 to 285 and sums picture rows
        // 0 to 314. The next band starts at centre 286 and so at picture row 256; top and bottom
        // are counted from that row.
        const int firstTop = bandStart - halfHeight;
        cv::integral(grey.rowRange(firstTop, bandEnd - 1 - halfHeight + windowHeight), sums, squares, CV_64F,
                     CV_64F);
        for (int y = bandStart; y < bandEnd; ++y) {
            const int top = y - halfHeight - firstTop;
            const int bottom = top + windowHeight;
            const double *sumTop = sums.ptr<double>(top);
            const double *sumBottom = sums.ptr<double>(bottom);
            const double *squareTop = squares.ptr<double>(top);
            const double *squareBottom = squares.ptr<double>(bottom);
            float *meanLine = means.ptr<float>(y);
            float *deviationLine = deviations.ptr<float>(y);

            for (int x = 0; x <= grey.cols - windowWidth; ++x) {
                const int right = x + windowWidth;
                // An integral picture has an extra zero row and column in front, so four corners
                // give the sum of a window, and the index top + windowHeight is still valid.
                const double sum = sumBottom[right] - sumTop[right] - sumBottom[x] + sumTop[x];
                const double sumOfSquares = squareBottom[right] - squareTop[right] - squareBottom[x] + squareTop[x];
                const double mean = sum / area;
                // Rounding can leave a hair below zero on a flat window.
                const double deviation = std::sqrt(std::max(0.0, (sumOfSquares - mean * sum) / area));
                meanLine[x + halfWidth] = float(mean);
                deviationLine[x + halfWidth] = float(deviation);
                largest = std::max(largest, deviation);
            }
        }
    }
    return largest;
}

// Keeps what lies under a thin horizontal line at the row and blanks the rest. A row far outside
// the picture leaves nothing, which applyCorrection reports as TooFewMarks.
void CameraCalibration::keepRowBand(cv::Mat &blackWhite, float row)
{
    cv::Mat band = cv::Mat::zeros(blackWhite.size(), CV_8UC1);
    cv::line(band, cv::Point(0, int(row)), cv::Point(blackWhite.cols, int(row)), cv::Scalar(255), 2, cv::LINE_8);
    cv::bitwise_and(blackWhite, band, blackWhite);
}

std::vector<cv::Point2f> CameraCalibration::contourCentroids(const cv::Mat &blackWhite)
{
    std::vector<cv::Point2f> centres;
    for (const std::vector<cv::Point> &contour : outerContours(blackWhite))
        centres.push_back(outlineCentre(contour));
    return centres;
}

// Divides by the number of values, not by one less: 48, 50 and 52 give a mean of 50 and a
// deviation of about 1.63. An empty list gives 0 for both.
void CameraCalibration::meanAndDeviation(const std::vector<float> &values, double &mean, double &deviation)
{
    mean = 0.0;
    deviation = 0.0;
    if (values.empty())
        return;
    mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    double squares = 0.0;
    for (float value : values)
        squares += (value - mean) * (value - mean);
    deviation = std::sqrt(squares / double(values.size()));
}

// Drops an outermost mark close to the picture's side, where it may be cut off and its centre
// shifted. Expects the right-most centre first. In a picture 1000 wide, the first goes when beyond
// 960 and the last when below 40. Starting from at least five centres, three or more remain.
void CameraCalibration::trimMargins(std::vector<cv::Point2f> &centres, int width)
{
    if (centres.size() < 5)
        return;
    const cv::Point2f last = centres.back();
    if (centres.front().x > 0.96f * float(width))
        centres.erase(centres.begin());
    if (last.x < 0.04f * float(width))
        centres.pop_back();
}

// Entry i lies between centres i and i + 1, a pairing selectMarks relies on. Fewer than two
// centres give an empty list.
std::vector<float> CameraCalibration::intervalsBetween(const std::vector<cv::Point2f> &centres)
{
    std::vector<float> intervals;
    for (size_t i = 1; i < centres.size(); ++i)
        intervals.push_back(pointDistance(centres[i - 1], centres[i]));
    return intervals;
}

// Both limits are exclusive: with a median of 100, an interval of 90 passes and one of 120 does
// not.
bool CameraCalibration::isGoodInterval(float interval, float median)
{
    const float low = 0.85f * median;
    const float high = 1.15f * median;
    return low < interval && interval < high;
}

// Separates true marks from stray ones by comparing each interval with the median. The centres
// must be in order along the row; the kept ones stay in that order.
CameraCalibration::MarkSelection CameraCalibration::selectMarks(const std::vector<cv::Point2f> &centres)
{
    MarkSelection selection;
    const std::vector<float> intervals = intervalsBetween(centres);
    if (intervals.empty())
        return selection;
    const float median = medianOf(intervals);

    std::vector<cv::Point2f> suspects;
    std::vector<cv::Point2f> removed;
    // A centre goes when both of its intervals are bad, an end centre when its only one is.
    const auto suspect = [&](const cv::Point2f &centre, bool endCentre) {
        // A second report means that the intervals on both sides are bad. Exact comparison is
        // enough, as the points are copies of the same centres.
        if (containsPoint(suspects, centre)) {
            removed.push_back(centre);
            return;
        }
        suspects.push_back(centre);
        if (endCentre)
            removed.push_back(centre);
    };
    // Centres at 500, 400, 300, 250, 200 and 100 have intervals 100, 100, 50, 50 and 100, with
    // median 100. The two bad ones both touch 250, so only that centre goes. With 500, 400, 200
    // and 100 the gap of 200 is left out of the good intervals, but its two centres are reported
    // once each and stay.
    for (size_t i = 0; i < intervals.size(); ++i) {
        if (isGoodInterval(intervals[i], median)) {
            selection.goodIntervals.push_back(intervals[i]);
            continue;
        }
        suspect(centres[i], i == 0);
        suspect(centres[i + 1], i + 1 == centres.size() - 1);
    }

    for (const cv::Point2f &centre : centres)
        if (!containsPoint(removed, centre))
            selection.kept.push_back(centre);
    return selection;
}

// Three significant digits, with the unit directly behind: 0.12345 and mm give Scale: 0.123mm.
std::string CameraCalibration::captionText(float spacing, const std::string &unit)
{
    return "Scale: " + QString::number(double(spacing), 'g', 3).toStdString() + unit;
}

// Estimates the tilt of a picture in degrees from its Fourier spectrum, where straight structures
// show up as lines through the centre. Returns 0 when no usable line is found.
double CameraCalibration::rotationAngleBySpectrum(const cv::Mat &grey)
{
    cv::Mat padded;
    // Zeros are added at the bottom and right up to a size the transform handles quickly.
    cv::copyMakeBorder(grey, padded, 0, cv::getOptimalDFTSize(grey.rows) - grey.rows, 0,
                       cv::getOptimalDFTSize(grey.cols) - grey.cols, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    cv::Mat planes[] = {cv::Mat_<float>(padded), cv::Mat::zeros(padded.size(), CV_32F)};
    cv::Mat complex;
    cv::merge(planes, 2, complex);
    cv::dft(complex, complex);
    cv::split(complex, planes);

    cv::Mat magnitude;
    cv::magnitude(planes[0], planes[1], magnitude);
    // Adding 1 keeps the logarithm finite where the magnitude is 0; the logarithm brings the huge
    // range down so that weaker lines pass the threshold too.
    magnitude += cv::Scalar::all(1);
    cv::log(magnitude, magnitude);
    // Clearing the lowest bit makes both sides even, so the four quadrants have equal size and can
    // be swapped.
    magnitude = magnitude(cv::Rect(0, 0, magnitude.cols & -2, magnitude.rows & -2));

    // Origin to the centre: swap the diagonal quadrants.
    const int cx = magnitude.cols / 2;
    const int cy = magnitude.rows / 2;
    cv::Mat q0(magnitude, cv::Rect(0, 0, cx, cy)), q1(magnitude, cv::Rect(cx, 0, cx, cy));
    cv::Mat q2(magnitude, cv::Rect(0, cy, cx, cy)), q3(magnitude, cv::Rect(cx, cy, cx, cy));
    cv::Mat swap;
    q0.copyTo(swap);
    q3.copyTo(q0);
    swap.copyTo(q3);
    q1.copyTo(swap);
    q2.copyTo(q1);
    swap.copyTo(q2);

    cv::normalize(magnitude, magnitude, 0, 1, cv::NORM_MINMAX);
    cv::Mat spectrum;
    magnitude.convertTo(spectrum, CV_8U, 255);
    cv::threshold(spectrum, spectrum, 150, 255, cv::THRESH_BINARY);

    std::vector<cv::Vec2f> lines;
    cv::HoughLines(spectrum, lines, 1, CV_PI / 180, 100, 0, 0, 0, CV_PI);
    const double tolerance = 0.0349066;
    double theta = 0.0;
    // Lines come with the most votes first, so the first acceptable one is used. Those within
    // about 2 degrees of 0 or 90 are skipped, because picture borders and upright structures put
    // strong lines there.
    for (const cv::Vec2f &line : lines) {
        const double angle = line[1];
        if (std::abs(angle) > tolerance && std::abs(angle - CV_PI / 2) > tolerance) {
            theta = angle;
            break;
        }
    }

    // Angles from 90 degrees upwards are moved to the negative side, then corrected for a spectrum
    // that is not square. With 1080 rows and 1920 columns, 30 degrees becomes atan(0.577 *
    // 0.5625), about 18.
    double k = theta < CV_PI / 2 ? theta : theta - CV_PI;
    if (k != CV_PI / 2)
        k = std::atan(std::tan(k) * double(spectrum.rows) / double(spectrum.cols));
    double degrees = k * 180.0 / CV_PI;
    std::cout << "the rotation angel to be applied:" << std::endl << degrees << std::endl << std::endl;
    // Brings the result into the range from -45 to 45 by a quarter turn: -80 becomes 10.
    if (std::abs(degrees) >= 45.0)
        degrees += degrees > 0 ? -90.0 : 90.0;
    return degrees;
}

// Erases blobs whose area is below a fifth of the average. Areas of 100, 100 and 4 average 68, so
// the limit is 13.6 and the last one goes. If no contour encloses an area, the limit is 0 and
// nothing is removed.
void CameraCalibration::removeSmallBlobs(cv::Mat &blackWhite)
{
    const std::vector<std::vector<cv::Point>> contours = outerContours(blackWhite);
    if (contours.empty())
        return;
    double totalArea = 0.0;
    for (const std::vector<cv::Point> &contour : contours)
        totalArea += cv::contourArea(contour);
    const double threshold = 0.2 * totalArea / double(contours.size());

    for (size_t i = 0; i < contours.size(); ++i) {
        if (cv::contourArea(contours[i]) >= threshold)
            continue;
        const cv::Rect box = cv::boundingRect(contours[i]);
        // Drawn in black with a stroke as thick as the shorter side of the box, so that the inside
        // is covered along with the outline.
        cv::drawContours(blackWhite, contours, int(i), cv::Scalar(0), std::min(box.width, box.height),
                         cv::LINE_8);
    }
}

// Evens out local contrast in the brightness channel alone, leaving hue and saturation unprocessed
// so that colours do not shift. An input without three channels gives an empty picture, which the
// caller has to check for.
cv::Mat CameraCalibration::claheOnValueChannel(const cv::Mat &colour)
{
    if (colour.channels() != 3)
        return cv::Mat();
    cv::Mat hsv;
    cv::cvtColor(colour, hsv, cv::COLOR_BGR2HSV);
    std::vector<cv::Mat> channels;
    cv::split(hsv, channels);
    cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(40.0, cv::Size(8, 8));
    // This limit replaces the one given at creation and is the one in force when apply runs.
    clahe->setClipLimit(4.0);
    clahe->apply(channels[2], channels[2]);
    cv::merge(channels, hsv);
    cv::Mat result;
    cv::cvtColor(hsv, result, cv::COLOR_HSV2BGR);
    return result;
}

// Each pixel takes the darkest value in its 10 x 10 surroundings, so dark areas grow and bright
// details narrower than that vanish.
void CameraCalibration::erodeBlocks(cv::Mat &picture)
{
    cv::erode(picture, picture, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(10, 10)));
}

void CameraCalibration::drawMarkLines(cv::Mat &picture, const std::vector<cv::Point2f> &centres)
{
    for (const cv::Point2f &centre : centres)
        cv::line(picture, cv::Point(int(centre.x), int(centre.y - 100.f)),
                 cv::Point(int(centre.x), int(centre.y + 100.f)), markColour, 2, cv::LINE_AA);
}

// Takes the first contour in the order the finder returns them, which need not be the largest or
// left-most. The point (-1, -1) means that there is none.
cv::Point2f CameraCalibration::firstContourCentroid(const cv::Mat &blackWhite)
{
    const std::vector<std::vector<cv::Point>> contours = outerContours(blackWhite);
    if (contours.empty())
        return cv::Point2f(-1.f, -1.f);
    return outlineCentre(contours.front());
}

float CameraCalibration::pointDistance(const cv::Point2f &a, const cv::Point2f &b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Sorts its own copy, since selectMarks still needs the intervals in their original order. For an
// even count the upper middle value is taken, 3 from 1, 2, 3 and 4, so the result is always one of
// the values.
float CameraCalibration::medianOf(std::vector<float> values)
{
    CV_Assert(!values.empty());
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Walks the histogram until more than half of the pixels are counted. Four pixels of 10, 20, 30
// and 40 give 30, the upper middle value as in medianOf. An empty picture gives -1, which is not a
// grey level.
double CameraCalibration::medianGreyLevel(const cv::Mat &grey)
{
    if (grey.empty())
        return -1.0;
    CV_Assert(grey.type() == CV_8UC1);
    cv::Mat histogram;
    const int bins = 256;
    const float range[] = {0.f, 256.f};
    const float *ranges[] = {range};
    const int channel = 0;
    cv::calcHist(&grey, 1, &channel, cv::Mat(), histogram, 1, &bins, ranges);

    const qint64 half = qint64(grey.cols) * grey.rows / 2;
    qint64 running = 0;
    for (int level = 0; level < bins; ++level) {
        running += cvRound(histogram.at<float>(level));
        if (running > half)
            return level;
    }
    return -1.0;
}

bool CameraCalibration::containsPoint(const std::vector<cv::Point2f> &points, const cv::Point2f &point)
{
    return std::any_of(points.begin(), points.end(),
                       [&](const cv::Point2f &p) { return p.x == point.x && p.y == point.y; });
}
