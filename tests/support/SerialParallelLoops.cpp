// Linked into every test of the ThreadSanitizer build. OpenCV's parallel loops run on TBB's
// workers, and TBB is not instrumented: ThreadSanitizer cannot see its hand-offs and takes
// every loop body for a race. On the calling thread the bodies keep every hand-off of our
// own threads in view.
#include <opencv2/core/utility.hpp>

namespace {

const bool parallelLoopsOnTheCallingThread = [] {
    cv::setNumThreads(1);
    return true;
}();

} // namespace
