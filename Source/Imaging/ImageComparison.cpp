/*
 * Compares two pictures in a fixed chain run by compareImages: equal size, matched colour levels,
 * alignment, a mask of dissimilar areas, then red frames around them. The first picture sets the
 * size and geometry, while the second supplies the histograms that the first is matched to. Each
 * step changes the working matrices in place, so the next one sees blurred, warped or blackened
 * pixels, and the order matters. The QImages are assigned only after the last step has succeeded.
 * No state is kept between calls.
 */
#include "Imaging/ImageComparison.h"

#include "Imaging/CameraCalibration.h"
#include "Imaging/ImageAlignment.h"
#include "Imaging/ImageEditing.h"

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <iostream>
#include <vector>

namespace {

void progress(const char *line)
{
    // The flush in std::endl makes the line appear before the long step that follows it.
    std::cout << line << std::endl;
}

// Pictures of 32-bit formats convert to four channels, others to three; the similarity
// steps combine both pictures element by element, so both are brought to B,G,R.
cv::Mat colourMatrix(const QImage &picture)
{
    cv::Mat matrix = ImageEditing::QImage2Mat(picture, true);
    if (matrix.channels() == 4)
        cv::cvtColor(matrix, matrix, cv::COLOR_BGRA2BGR);
    return matrix;
}

// Looks at the first three bytes only, so an alpha value does not count.
bool isBlack(const uchar *pixel)
{
    return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
}

} // namespace

int ImageComparison::compareImages(QImage &first, QImage &second)
{
    if (first.isNull() || second.isNull())
        return EmptyPicture;
    cv::Mat firstMatrix = colourMatrix(first);
    cv::Mat secondMatrix = colourMatrix(second);
    if (firstMatrix.empty() || secondMatrix.empty())
        return EmptyPicture;

    // maskUnalignedArea asserts equal sizes, and preprocess uses one mask for both pictures. The
    // proportions of the second picture may change here; the alignment then works on the resized
    // version.
    if (firstMatrix.size() != secondMatrix.size()) {
        progress("resize...");
        cv::resize(secondMatrix, secondMatrix, firstMatrix.size(), 0, 0, cv::INTER_LINEAR);
    }

    progress("Start Preprocessing...");
    preprocess(firstMatrix, secondMatrix);

    progress("Start AlignImages...");
    if (!alignAndMask(firstMatrix, secondMatrix))
        return AlignmentFailed;

    progress("Start Thresholding...");
    cv::Mat mask;
    if (!differenceMask(firstMatrix, secondMatrix, mask))
        return DifferenceError;

    progress("Start add Contours...");
    // differenceMask has blurred both matrices by now, so the frames are drawn into, and the
    // caller receives, the blurred versions.
    if (!markDifferences(firstMatrix, secondMatrix, mask))
        return NoDifference;

    first = ImageEditing::Mat2QImage(firstMatrix);
    second = ImageEditing::Mat2QImage(secondMatrix);
    return DifferencesMarked;
}

void ImageComparison::preprocess(cv::Mat &first, cv::Mat &second)
{
    // With every mask value at 255 all pixels are counted. The levels are matched before the
    // stretch, so the first picture takes over the second's unstretched distribution.
    const cv::Mat everything(first.size(), CV_8UC1, cv::Scalar(255));
    matchHistograms(first, everything, second, everything);
    stretchChannels(first);
    stretchChannels(second);
}

// For each source level the table holds the lowest reference level whose cumulative share reaches
// the source's share, within 1e-6. If a level's share is 0.5 and the reference has 0.2, 0.45 and
// 0.6 at levels 10, 11 and 12, it maps to 12. Both pictures need at least three channels; a fourth
// source channel is merged back unchanged.
void ImageComparison::matchHistograms(cv::Mat &source, const cv::Mat &sourceMask, const cv::Mat &reference,
                                      const cv::Mat &referenceMask)
{
    std::vector<cv::Mat> sourceChannels, referenceChannels;
    cv::split(source, sourceChannels);
    cv::split(reference, referenceChannels);
    CV_Assert(sourceChannels.size() >= 3 && referenceChannels.size() >= 3);

    for (size_t channel = 0; channel < 3; ++channel) {
        cv::Mat sourceHistogram, sourceCdf, referenceHistogram, referenceCdf;
        histogramAndCdf(sourceChannels[channel], sourceMask, sourceHistogram, sourceCdf);
        histogramAndCdf(referenceChannels[channel], referenceMask, referenceHistogram, referenceCdf);
        const double *sourceLevels = sourceCdf.ptr<double>();
        const double *referenceLevels = referenceCdf.ptr<double>();

        cv::Mat table(1, 256, CV_8U);
        // Cumulative shares never fall, so the search for the next level can resume at the last
        // match instead of at 0.
        int start = 0;
        for (int level = 0; level < 256; ++level) {
            const double wanted = sourceLevels[level];
            int match = start;
            while (match < 256 && !(std::abs(referenceLevels[match] - wanted) < 1e-6 || wanted < referenceLevels[match]))
                ++match;
            if (match == 256) {
                // The reference's distribution never reaches this level's.
                table.at<uchar>(level) = 255;
                continue;
            }
            table.at<uchar>(level) = uchar(match);
            start = match;
        }
        cv::LUT(sourceChannels[channel], table, sourceChannels[channel]);
    }
    cv::merge(sourceChannels, source);
}

void ImageComparison::histogramAndCdf(const cv::Mat &channel, const cv::Mat &mask, cv::Mat &histogram, cv::Mat &cdf)
{
    CV_Assert(channel.type() == CV_8UC1 && mask.type() == CV_8UC1 && mask.size() == channel.size());
    histogram = cv::Mat::zeros(1, 256, CV_64F);
    double *bins = histogram.ptr<double>();
    for (int y = 0; y < channel.rows; ++y) {
        const uchar *values = channel.ptr<uchar>(y);
        const uchar *counts = mask.ptr<uchar>(y);
        for (int x = 0; x < channel.cols; ++x)
            if (counts[x])
                bins[values[x]] += 1.0;
    }
    // Min-max scaling subtracts the smallest bin as well as dividing. With just four bins for
    // illustration, counts 2, 6, 4, 2 become 0, 1, 0.5, 0; the running sums are 0, 1, 1.5, 1.5 and
    // end as 0, 0.67, 1, 1.
    cv::normalize(histogram, histogram, 0.0, 1.0, cv::NORM_MINMAX);

    cdf = histogram.clone();
    double *sums = cdf.ptr<double>();
    for (int level = 1; level < 256; ++level)
        sums[level] += sums[level - 1];
    // The sums never fall, so level 0 holds the minimum and becomes 0, while level 255 becomes 1
    // unless all the sums are equal.
    cv::normalize(cdf, cdf, 0.0, 1.0, cv::NORM_MINMAX);
}

void ImageComparison::stretchChannels(cv::Mat &picture)
{
    std::vector<cv::Mat> channels;
    cv::split(picture, channels);
    // Each channel is stretched by its own distribution, so the balance between the colours can
    // shift. A fourth channel would be stretched too.
    for (cv::Mat &channel : channels) {
        cv::Mat stretched;
        stretchContrast(channel, stretched, 1, 0, 255, 0, 255);
        channel = stretched;
    }
    cv::merge(channels, picture);
}

void ImageComparison::stretchContrast(const cv::Mat &source, cv::Mat &result, int percent, int inLow, int inHigh,
                                      int outLow, int outHigh)
{
    CameraCalibration::stretchContrast(source, result, percent, inLow, inHigh, outLow, outHigh);
}

void ImageComparison::automaticPictureAlignment(const cv::Mat &reference, cv::Mat &moving, bool &aligned)
{
    cv::Mat homography;
    // Only the search for the homography is guarded; an exception from the warp below reaches the
    // caller.
    try {
        homography = computeHomography(reference, moving);
    } catch (...) {
        aligned = false;
        return;
    }
    std::cout << "ImageComparison::automaticPictureAlignment" << " H End" << std::endl;
    cv::Mat warped;
    // The output takes the reference's size, and pixels with no source become black.
    // maskUnalignedArea relies on both.
    cv::warpPerspective(moving, warped, homography, reference.size(), cv::INTER_LANCZOS4, cv::BORDER_CONSTANT);
    moving = warped;
    aligned = true;
}

cv::Mat ImageComparison::computeHomography(const cv::Mat &reference, const cv::Mat &moving)
{
    return ImageAlignment::findAlignmentHomography(reference, moving);
}

// Where the aligned pixel is 0,0,0 and the unwarped one at the same position is, say, 40,60,80,
// the reference pixel is set to black. Both pictures are then equal there, so the empty margin of
// the warp is not itself taken for a difference. Where the unwarped pixel was black too, the
// reference stays as it was.
void ImageComparison::maskUnalignedArea(const cv::Mat &unwarped, const cv::Mat &aligned, cv::Mat &reference)
{
    CV_Assert(unwarped.size() == aligned.size() && aligned.size() == reference.size());
    CV_Assert(unwarped.depth() == CV_8U && aligned.depth() == CV_8U && reference.depth() == CV_8U);
    CV_Assert(unwarped.channels() >= 3 && aligned.channels() >= 3 && reference.channels() >= 3);

    // Each row writes only its own pixels of the reference.
    cv::parallel_for_(cv::Range(0, reference.rows), [&](const cv::Range &rows) {
        const int unwarpedStep = unwarped.channels();
        const int alignedStep = aligned.channels();
        const int referenceStep = reference.channels();
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar *before = unwarped.ptr<uchar>(y);
            const uchar *after = aligned.ptr<uchar>(y);
            uchar *target = reference.ptr<uchar>(y);
            for (int x = 0; x < reference.cols; ++x) {
                if (isBlack(after + x * alignedStep) && !isBlack(before + x * unwarpedStep)) {
                    uchar *pixel = target + x * referenceStep;
                    pixel[0] = pixel[1] = pixel[2] = 0;
                }
            }
        }
    });
}

bool ImageComparison::alignAndMask(cv::Mat &reference, cv::Mat &moving)
{
    // Taken before the warp, because maskUnalignedArea needs the picture in both states.
    const cv::Mat unwarped = moving.clone();
    bool aligned = true;
    automaticPictureAlignment(reference, moving, aligned);
    if (!aligned || moving.empty())
        return false;
    maskUnalignedArea(unwarped, moving, reference);
    return true;
}

// Any exception ends the step with false, and by then one or both pictures may already be blurred.
bool ImageComparison::differenceMask(cv::Mat &first, cv::Mat &second, cv::Mat &mask)
{
    try {
        progress("Start Blurring...");
        cv::GaussianBlur(first, first, cv::Size(11, 11), 0);
        cv::GaussianBlur(second, second, cv::Size(11, 11), 0);

        progress("Start Similarity...");
        cv::Mat map;
        similarityMap(first, second, map);

        progress("Convert Color...");
        cv::Mat grey;
        cv::cvtColor(map, grey, map.channels() == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);

        progress("Start Thresholding...");
        // With THRESH_OTSU the threshold is computed from the histogram and the given 30 is
        // ignored. The inverted mode marks low similarity: at a computed threshold of 140, a value
        // of 90 becomes 255 and 200 becomes 0.
        cv::threshold(grey, mask, 30, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);

        progress("Start Morphology...");
        const cv::Mat square = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(7, 7));
        // Closing dilates and then erodes, which joins fragments separated by gaps narrower than
        // the 7-pixel square, so that one difference tends to get one frame.
        cv::morphologyEx(mask, mask, cv::MORPH_CLOSE, square, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
                         cv::morphologyDefaultBorderValue());

        progress("Start Fill Holes...");
        fillHoles(mask);
    } catch (...) {
        return false;
    }
    return true;
}

cv::Scalar ImageComparison::similarityMap(const cv::Mat &first, const cv::Mat &second, cv::Mat &map)
{
    // The usual SSIM constants for 8-bit data, (0.01 x 255)^2 and (0.03 x 255)^2. They keep the
    // denominator away from zero in black or flat areas, where two identical patches give exactly
    // C / C = 1.
    const double c1 = 6.5025, c2 = 58.5225;
    const cv::Size window(11, 11);
    const double sigma = 1.5;

    cv::Mat i1, i2;
    first.convertTo(i1, CV_32F);
    second.convertTo(i2, CV_32F);

    cv::Mat mu1, mu2;
    cv::GaussianBlur(i1, mu1, window, sigma);
    cv::GaussianBlur(i2, mu2, window, sigma);
    const cv::Mat mu1Squared = mu1.mul(mu1);
    const cv::Mat mu2Squared = mu2.mul(mu2);
    const cv::Mat mu1mu2 = mu1.mul(mu2);

    cv::Mat sigma1Squared, sigma2Squared, sigma12;
    // Variance as the blurred square minus the squared mean: a flat patch of 100 gives 10000 -
    // 10000 = 0. The covariance below follows the same pattern.
    cv::GaussianBlur(i1.mul(i1), sigma1Squared, window, sigma);
    sigma1Squared -= mu1Squared;
    cv::GaussianBlur(i2.mul(i2), sigma2Squared, window, sigma);
    sigma2Squared -= mu2Squared;
    cv::GaussianBlur(i1.mul(i2), sigma12, window, sigma);
    sigma12 -= mu1mu2;

    // Per element: numerator (2 mu1 mu2 + C1)(2 sigma12 + C2), denominator
    // (mu1^2 + mu2^2 + C1)(sigma1^2 + sigma2^2 + C2); alpha and beta act on every channel.
    cv::Mat meanTerm, deviationTerm;
    mu1mu2.convertTo(meanTerm, CV_32F, 2.0, c1);
    sigma12.convertTo(deviationTerm, CV_32F, 2.0, c2);
    // Storing the product as a cv::Mat evaluates it now. Kept as a lazy matrix expression, it
    // would read meanTerm and deviationTerm after they are reused for the denominator.
    const cv::Mat numerator = meanTerm.mul(deviationTerm);
    cv::add(mu1Squared, mu2Squared, meanTerm);
    meanTerm.convertTo(meanTerm, CV_32F, 1.0, c1);
    cv::add(sigma1Squared, sigma2Squared, deviationTerm);
    deviationTerm.convertTo(deviationTerm, CV_32F, 1.0, c2);
    const cv::Mat denominator = meanTerm.mul(deviationTerm);
    cv::Mat ssim;
    cv::divide(numerator, denominator, ssim);

    double lowest = 0.0, highest = 0.0;
    // minMaxLoc with positions accepts one channel only, so the channels are viewed as one wide
    // matrix and share a single spread.
    cv::minMaxLoc(ssim.reshape(1), &lowest, &highest);
    // A flat map has no spread to scale by.
    const double scale = highest > lowest ? 255.0 / (highest - lowest) : 255.0;
    ssim.convertTo(map, CV_8U, scale);
    return cv::mean(ssim);
}

void ImageComparison::fillHoles(cv::Mat &mask)
{
    // The fill starts on a black frame around the mask: a region at the corner (0, 0), or
    // one reaching across the picture, would otherwise turn the background white.
    cv::Mat background;
    cv::copyMakeBorder(mask, background, 1, 1, 1, 1, cv::BORDER_CONSTANT, cv::Scalar(0));
    // Four-way filling cannot slip through diagonal steps, so an outline whose pixels touch only
    // at their corners still encloses its hole.
    cv::floodFill(background, cv::Point(0, 0), cv::Scalar(255), nullptr, cv::Scalar(), cv::Scalar(), 4);
    // Outer background and regions are both 255 now and turn black; only the holes, still 0, turn
    // white. The rectangle at (1, 1) below cuts the added frame off again.
    cv::bitwise_not(background, background);
    cv::bitwise_or(mask, background(cv::Rect(1, 1, mask.cols, mask.rows)), mask);
}

bool ImageComparison::markDifferences(cv::Mat &first, cv::Mat &second, const cv::Mat &mask)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask.clone(), contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (contours.empty())
        return false;
    const cv::Scalar red(0, 0, 255);
    for (const std::vector<cv::Point> &contour : contours) {
        // The area is that of the polygon through the pixel centres: a block of 4 x 4 pixels
        // measures 9 and gets no frame, one of 5 x 5 measures 16 and does. Skipped regions still
        // count for the return value, which is false only without contours.
        if (!(cv::contourArea(contour) > 10.0))
            continue;
        const cv::Rect box = cv::boundingRect(contour);
        cv::rectangle(first, box, red, 3, cv::LINE_8);
        cv::rectangle(second, box, red, 3, cv::LINE_8);
    }
    return true;
}
