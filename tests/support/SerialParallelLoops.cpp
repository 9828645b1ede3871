// Linked into every test of the ThreadSanitizer build. OpenCV's parallel loops run on TBB's
// workers, and TBB is not instrumented: ThreadSanitizer cannot see its hand-offs and takes
// every loop body for a race. Here the loops run on a back end of our own threads, which
// the sanitizer sees start and end; by default on the calling thread alone, which keeps
// every hand-off of our own threads in view, and on as many threads as a caller asks for
// with cv::setNumThreads.
#include <opencv2/core/parallel/parallel_backend.hpp>
#include <opencv2/core/utility.hpp>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

thread_local int loopThreadIndex = 0;

class InstrumentedLoops : public cv::parallel::ParallelForAPI
{
public:
    void parallel_for(int tasks, FN_parallel_for_body_cb_t body, void *data) override
    {
        const int workers = std::min(threads.load(), tasks);
        if (workers <= 1) {
            body(0, tasks, data);
            return;
        }
        std::atomic<int> next{0};
        const auto work = [&] {
            for (int task = next++; task < tasks; task = next++)
                body(task, task + 1, data);
        };
        std::vector<std::thread> helpers;
        for (int index = 1; index < workers; ++index) {
            helpers.emplace_back([&work, index] {
                loopThreadIndex = index;
                work();
            });
        }
        work();
        for (std::thread &helper : helpers)
            helper.join();
    }
    int getThreadNum() const override { return loopThreadIndex; }
    int getNumThreads() const override { return threads; }
    int setNumThreads(int count) override
    {
        // 0: sequential; below 0: OpenCV's default of one per processor.
        threads = count < 0 ? int(std::max(1u, std::thread::hardware_concurrency())) : std::max(1, count);
        return threads;
    }
    const char *getName() const override { return "instrumented threads"; }

private:
    std::atomic<int> threads{1};
};

const bool instrumentedParallelLoops = [] {
    cv::parallel::setParallelForBackend(std::make_shared<InstrumentedLoops>(), false);
    return true;
}();

} // namespace

// The copies of a cv::Mat share its pixels; the copy that lets go of them last frees them,
// after what every other copy did with them (OpenCV counts the copies on its own atomics,
// inside its library). The build links our calls of these through here (--wrap).
#include <sanitizer/tsan_interface.h>

namespace {

void letGoOfPixels(const cv::Mat *mat)
{
    if (!mat->u)
        return;
    __tsan_release(mat->u);
    __tsan_acquire(mat->u);
}

} // namespace

extern "C" {
void __real__ZN2cv3MatD1Ev(cv::Mat *mat);
void __real__ZN2cv3MatD2Ev(cv::Mat *mat);
void __real__ZN2cv3Mat7releaseEv(cv::Mat *mat);
cv::Mat &__real__ZN2cv3MataSERKS0_(cv::Mat *mat, const cv::Mat &other);
cv::Mat &__real__ZN2cv3MataSEOS0_(cv::Mat *mat, cv::Mat &&other);

void __wrap__ZN2cv3MatD1Ev(cv::Mat *mat)
{
    letGoOfPixels(mat);
    __real__ZN2cv3MatD1Ev(mat);
}

void __wrap__ZN2cv3MatD2Ev(cv::Mat *mat)
{
    letGoOfPixels(mat);
    __real__ZN2cv3MatD2Ev(mat);
}

void __wrap__ZN2cv3Mat7releaseEv(cv::Mat *mat)
{
    letGoOfPixels(mat);
    __real__ZN2cv3Mat7releaseEv(mat);
}

cv::Mat &__wrap__ZN2cv3MataSERKS0_(cv::Mat *mat, const cv::Mat &other)
{
    letGoOfPixels(mat);
    return __real__ZN2cv3MataSERKS0_(mat, other);
}

cv::Mat &__wrap__ZN2cv3MataSEOS0_(cv::Mat *mat, cv::Mat &&other)
{
    letGoOfPixels(mat);
    return __real__ZN2cv3MataSEOS0_(mat, std::move(other));
}
}
