/*
 * Blends two pictures by detail level, so that coarse structures mix over a wide band and fine
 * ones over a narrow band. The order of the steps is fixed: the mask pyramid takes its level sizes
 * from the left Laplacian pyramid, blending needs both, and reconstruct needs the blended levels.
 * blendPyramids releases the left and right levels as it goes, so it cannot run twice without
 * rebuilding them.
 */
#include "Imaging/PyramidBlender.h"

#include "Imaging/LargeMatrixAllocator.h"

#include <opencv2/imgproc.hpp>

namespace {

// left ⊙ weight + right ⊙ (1 − weight), written as right + (left − right) ⊙ weight
// so that one pass needs no picture of ones.
cv::Mat weightedSum(const cv::Mat &left, const cv::Mat &right, const cv::Mat &weight)
{
    cv::Mat result = LargeMatrixAllocator::matrix();
    // With left 10, right 2 and weight 0.25 the three steps give 8, 2 and 4, which equals 10 *
    // 0.25 + 2 * 0.75.
    cv::subtract(left, right, result);
    cv::multiply(result, weight, result);
    cv::add(result, right, result);
    return result;
}

} // namespace

PyramidBlender::PyramidBlender(const cv::Mat &left, const cv::Mat &right, const cv::Mat &mask)
    : left(left), right(right), mask(mask)
{
}

void PyramidBlender::buildLaplacianPyramid(const cv::Mat &picture, std::vector<cv::Mat> &pyramid,
                                           cv::Mat &smallest, int levels)
{
    pyramid.clear();
    pyramid.reserve(size_t(levels));
    cv::Mat current = picture;
    for (int level = 0; level < levels; ++level) {
        cv::Mat down = LargeMatrixAllocator::matrix();
        cv::pyrDown(current, down);
        cv::Mat up = LargeMatrixAllocator::matrix();
        // pyrDown rounds odd sides up: 5 becomes 3, which pyrUp would double to 6. Passing the
        // size brings back 5, as the subtraction needs.
        cv::pyrUp(down, up, current.size());
        cv::Mat difference = LargeMatrixAllocator::matrix();
        cv::subtract(current, up, difference);
        pyramid.push_back(difference);
        current = down;
    }
    smallest = current;
}

void PyramidBlender::buildLaplacianPyramid()
{
    buildLaplacianPyramid(left, leftPyramid, leftSmallest, levels);
    buildLaplacianPyramid(right, rightPyramid, rightSmallest, levels);
}

void PyramidBlender::buildMaskPyramid()
{
    maskPyramid.clear();
    maskPyramid.reserve(size_t(levels) + 1);
    cv::Mat first = LargeMatrixAllocator::matrix();
    // The weight gets three equal channels because cv::multiply wants both operands alike.
    cv::cvtColor(mask, first, cv::COLOR_GRAY2BGR);
    maskPyramid.push_back(first);
    // The mask is shrunk with one channel and widened afterwards, which saves filtering three
    // equal channels.
    cv::Mat current = mask;
    for (int level = 1; level <= levels; ++level) {
        // There is one mask more than there are detail levels, five for four; the last one weights
        // the smallest pictures.
        const cv::Size size = level < levels ? leftPyramid[size_t(level)].size() : leftSmallest.size();
        cv::Mat down = LargeMatrixAllocator::matrix();
        cv::pyrDown(current, down, size);
        cv::Mat colour = LargeMatrixAllocator::matrix();
        cv::cvtColor(down, colour, cv::COLOR_GRAY2BGR);
        maskPyramid.push_back(colour);
        current = down;
    }
}

void PyramidBlender::blendPyramids()
{
    resultSmallest = weightedSum(leftSmallest, rightSmallest, maskPyramid[size_t(levels)]);
    resultPyramid.clear();
    resultPyramid.reserve(size_t(levels));
    for (int level = 0; level < levels; ++level) {
        const size_t l = size_t(level);
        resultPyramid.push_back(weightedSum(leftPyramid[l], rightPyramid[l], maskPyramid[l]));
        // The inputs of a level are not needed again; dropping them keeps the peak low.
        leftPyramid[l].release();
        rightPyramid[l].release();
    }
}

cv::Mat PyramidBlender::reconstruct() const
{
    cv::Mat current = resultSmallest;
    // Going from coarse to fine reverses the splitting: each level adds back the detail that was
    // subtracted from the enlarged picture.
    for (int level = levels - 1; level >= 0; --level) {
        const cv::Mat &detail = resultPyramid[size_t(level)];
        cv::Mat up = LargeMatrixAllocator::matrix();
        cv::pyrUp(current, up, detail.size());
        cv::add(up, detail, up);
        current = up;
    }
    return current;
}

cv::Mat PyramidBlender::blend()
{
    buildLaplacianPyramid();
    buildMaskPyramid();
    blendPyramids();
    return reconstruct();
}
