#pragma once

#include <QImage>

#include <opencv2/core.hpp>

// Finds where two pictures of the same object differ and frames each such area in red in
// both. The steps are offered one by one as well; each works on its arguments only and
// changes the matrices passed by reference in place. Matrices are 8-bit B,G,R (or B,G,R,A).
// Progress lines go to the standard output.
class ImageComparison
{
public:
    enum Result {
        DifferencesMarked = 0,
        AlignmentFailed = 1,
        DifferenceError = 2,
        NoDifference = 3,
        EmptyPicture = 4,
    };

    // On DifferencesMarked both pictures are replaced by their aligned, normalised and
    // marked versions (Format_RGB888); on any other result both stay as they were.
    static int compareImages(QImage &first, QImage &second);

    // Histogram matching of the first picture onto the second, then a percentile stretch
    // of every channel of both.
    static void preprocess(cv::Mat &first, cv::Mat &second);
    // Maps the source's first three channels onto the reference's histograms, counting only
    // pixels whose mask value is non-zero. A source level no reference level matches maps to
    // 255.
    static void matchHistograms(cv::Mat &source, const cv::Mat &sourceMask, const cv::Mat &reference,
                                const cv::Mat &referenceMask);
    // 1 x 256 doubles each, both min-max normalised to 0 ... 1.
    static void histogramAndCdf(const cv::Mat &channel, const cv::Mat &mask, cv::Mat &histogram,
                                cv::Mat &cdf);
    static void stretchChannels(cv::Mat &picture);
    // The ruler detection's percentile stretch of one 8-bit channel.
    static void stretchContrast(const cv::Mat &source, cv::Mat &result, int percent, int inLow,
                                int inHigh, int outLow, int outHigh);

    // Warps `moving` in place onto the reference (Lanczos, black outside) and sets the flag
    // true; with no homography the flag goes false and `moving` stays as it was.
    static void automaticPictureAlignment(const cv::Mat &reference, cv::Mat &moving, bool &aligned);
    // The overlay alignment's homography from `moving` to `reference`; throws cv::Exception
    // when none can be found.
    static cv::Mat computeHomography(const cv::Mat &reference, const cv::Mat &moving);
    // Blackens the reference where the warp left the aligned picture black although the
    // unwarped picture was not black there.
    static void maskUnalignedArea(const cv::Mat &unwarped, const cv::Mat &aligned, cv::Mat &reference);
    // Alignment followed by maskUnalignedArea; true when the aligned picture exists.
    static bool alignAndMask(cv::Mat &reference, cv::Mat &moving);

    // Blurs both pictures in place and writes into `mask` (8-bit, one channel) 255 where
    // they are dissimilar; false when a step failed.
    static bool differenceMask(cv::Mat &first, cv::Mat &second, cv::Mat &mask);
    // Structural similarity per channel: `map` gets the 8-bit map (scaled by its spread;
    // SSIM x 255 when the map is flat), the result is the mean similarity of each channel.
    static cv::Scalar similarityMap(const cv::Mat &first, const cv::Mat &second, cv::Mat &map);
    // Black areas enclosed by a region (reached by no background from the border) become white.
    static void fillHoles(cv::Mat &mask);
    // Red rectangles, thickness 3, around every mask region above 10 pixels of area, into
    // both pictures; false when the mask holds no region at all.
    static bool markDifferences(cv::Mat &first, cv::Mat &second, const cv::Mat &mask);
};
