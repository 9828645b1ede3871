/*
 * Supplies OpenCV matrices with memory and reuses large blocks. Requests below 4 MiB go to
 * OpenCV's own allocation; larger ones are rounded up to whole 2 MiB units and taken from a
 * mutex-guarded cache or, failing that, from the system. A released large block returns to the
 * cache while that stays within 256 MiB, otherwise it is freed. The byte count alone tells the two
 * kinds apart, so a block must be released with the size it was requested with.
 */
#include "Imaging/LargeMatrixAllocator.h"

#include <sys/mman.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <new>

namespace {

constexpr size_t hugePage = size_t(2) << 20;
constexpr size_t largeBlock = 2 * hugePage;
constexpr size_t maximumCachedBytes = size_t(256) << 20;

// Rounds up to whole huge pages, 5 MiB to 6 MiB. Allocation and release both use it, so a cached
// block is filed under its real length.
size_t blockLength(size_t bytes)
{
    return (bytes + hugePage - 1) / hugePage * hugePage;
}

// Released large blocks of one stacking run, kept for the next picture of the same size:
// fresh memory is zeroed by the kernel page by page, which costs more than the fusion.
struct BlockCache
{
    std::mutex mutex;
    std::multimap<size_t, void *> blocks;
    size_t bytes = 0;
};

BlockCache &blockCache()
{
    // Left undestroyed so that matrices released during static destruction still find a cache.
    static auto *cache = new BlockCache;
    return *cache;
}

// Needs an exact length and passes ownership to the caller. The block still holds its old
// contents, not zeros.
void *takeCachedBlock(size_t length)
{
    BlockCache &cache = blockCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    const auto found = cache.blocks.find(length);
    if (found == cache.blocks.end())
        return nullptr;
    void *block = found->second;
    cache.blocks.erase(found);
    cache.bytes -= length;
    return block;
}

// On false the block still belongs to the caller, who must free it.
bool cacheBlock(void *block, size_t length)
{
    BlockCache &cache = blockCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (cache.bytes + length > maximumCachedBytes)
        return false;
    cache.blocks.emplace(length, block);
    cache.bytes += length;
    return true;
}

void *allocateBlock(size_t bytes)
{
    if (bytes < largeBlock)
        return cv::fastMalloc(bytes);
    const size_t length = blockLength(bytes);
    if (void *cached = takeCachedBlock(length))
        return cached;
    void *block = nullptr;
    if (posix_memalign(&block, hugePage, length) != 0)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only a hint: without huge pages the block works as any other.
    madvise(block, length, MADV_HUGEPAGE);
#endif
    return block;
}

void freeBlock(void *block, size_t bytes)
{
    if (bytes < largeBlock)
        cv::fastFree(block);
    else if (!cacheBlock(block, blockLength(bytes)))
        std::free(block);
}

} // namespace

LargeMatrixAllocator *LargeMatrixAllocator::instance()
{
    // Never destroyed: matrices may be released during static destruction.
    static auto *allocator = new LargeMatrixAllocator;
    return allocator;
}

// Frees idle blocks; those held by live matrices are not in the cache and may enter it later.
void LargeMatrixAllocator::releaseCachedBlocks()
{
    BlockCache &cache = blockCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    for (const auto &entry : cache.blocks)
        std::free(entry.second);
    cache.blocks.clear();
    cache.bytes = 0;
}

// The matrix is empty, but a later create() on it draws its memory from this allocator.
cv::Mat LargeMatrixAllocator::matrix()
{
    cv::Mat result;
    result.allocator = instance();
    return result;
}

// Works from the innermost dimension outward. A 1080 x 1920 matrix of three bytes per pixel gets
// steps 3 and 5760 and a total of 6220800 bytes, which becomes a block of three huge pages. Memory
// passed in by the caller is marked and later left alone by deallocate.
cv::UMatData *LargeMatrixAllocator::allocate(int dims, const int *sizes, int type, void *data, size_t *step,
                                             cv::AccessFlag, cv::UMatUsageFlags) const
{
    size_t total = CV_ELEM_SIZE(type);
    for (int i = dims - 1; i >= 0; --i) {
        if (step) {
            if (data && step[i] != cv::Mat::AUTO_STEP) {
                CV_Assert(total <= step[i]);
                total = step[i];
            } else {
                step[i] = total;
            }
        }
        total *= size_t(sizes[i]);
    }
    auto *block = static_cast<uchar *>(data ? data : allocateBlock(total));
    auto *matrixData = new cv::UMatData(this);
    matrixData->data = matrixData->origdata = block;
    matrixData->size = total;
    if (data)
        matrixData->flags |= cv::UMatData::USER_ALLOCATED;
    return matrixData;
}

bool LargeMatrixAllocator::allocate(cv::UMatData *data, cv::AccessFlag, cv::UMatUsageFlags) const
{
    return data != nullptr;
}

void LargeMatrixAllocator::deallocate(cv::UMatData *data) const
{
    if (!data)
        return;
    CV_Assert(data->urefcount == 0 && data->refcount == 0);
    if (!(data->flags & cv::UMatData::USER_ALLOCATED))
        freeBlock(data->origdata, data->size);
    delete data;
}
