// The translation unit that builds the precompiled header the benchmarks share.
