#pragma once

#include <cstdlib>

// Smoke mode (VERIDAN_BENCH_SMOKE set, as scripts/test runs every benchmark): each case
// runs once on its smallest work, so a benchmark that crashes or no longer builds fails
// the test run in seconds; its figures are then printed, not judged.
namespace BenchSupport {

inline bool smokeMode()
{
    return std::getenv("VERIDAN_BENCH_SMOKE") != nullptr;
}

// The iteration count of a case that fixes its own.
inline int iterations(int full)
{
    return smokeMode() ? 1 : full;
}

// The least running time of a case that fixes its own, in seconds.
inline double minTime(double full)
{
    return smokeMode() ? 0.01 : full;
}

// A work size (frames, files, rounds) that smoke mode shrinks to smoke.
inline int workSize(int full, int smoke)
{
    return smokeMode() ? smoke : full;
}

} // namespace BenchSupport
