#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace BenchSupport {

inline double millisecondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Ours and the peer alternately, so both see the same machine load; the case's time is ours.
// beforeOurs runs untimed before each run of ours (a frame handed in, for example).
// A limit of 0 reports no limit.
inline void paired(benchmark::State &state, const std::function<void()> &beforeOurs,
                   const std::function<void()> &ours, const std::function<void()> &peer, double limit)
{
    double oursTotal = 0.0, peerTotal = 0.0;
    for (auto _ : state) {
        if (beforeOurs)
            beforeOurs();
        const double ourTime = millisecondsOf(ours);
        peerTotal += millisecondsOf(peer);
        oursTotal += ourTime;
        state.SetIterationTime(ourTime / 1000.0);
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = oursTotal / n;
    state.counters["peer_ms"] = peerTotal / n;
    state.counters["ratio"] = oursTotal / peerTotal;
    if (limit > 0.0)
        state.counters["limit"] = limit;
}

inline void paired(benchmark::State &state, const std::function<void()> &ours, const std::function<void()> &peer,
                   double limit)
{
    paired(state, nullptr, ours, peer, limit);
}

} // namespace BenchSupport
