#pragma once

#include <opencv2/core.hpp>

// Matrix memory for full-size working pictures. Large blocks are aligned to 2 MB and
// marked for transparent huge pages, so touching a fresh 40 MB picture costs a few
// dozen page faults instead of ten thousand; on some virtual machines that is most of
// the time of a fusion. Released large blocks are kept (at most 256 MB) for the next
// matrix of the same size until releaseCachedBlocks(). Small blocks come from OpenCV's
// own allocator. The allocator is never destroyed, so a matrix may outlive its maker.
class LargeMatrixAllocator : public cv::MatAllocator
{
public:
    // An empty matrix whose storage, once created, comes from this allocator.
    static cv::Mat matrix();
    static LargeMatrixAllocator *instance();
    // Gives the kept blocks back to the system; called when a stacking run ends.
    static void releaseCachedBlocks();

    cv::UMatData *allocate(int dims, const int *sizes, int type, void *data, size_t *step,
                           cv::AccessFlag flags, cv::UMatUsageFlags usageFlags) const override;
    bool allocate(cv::UMatData *data, cv::AccessFlag accessFlags, cv::UMatUsageFlags usageFlags) const override;
    void deallocate(cv::UMatData *data) const override;
};
