#pragma once

/// The instruments that the benchmarks share.

#include <benchmark/benchmark.h>

#include <vector>

/// Each benchmark runs once and reports counters; the time of that run says nothing.
#define FIGURES(function) BENCHMARK(function)->Iterations(1)->Unit(benchmark::kSecond)
#define FIGURES_OF(function, subject) \
    BENCHMARK_CAPTURE(function, subject, subject)->Iterations(1)->Unit(benchmark::kSecond)

double WallMilliseconds();
/// The processor time of this thread, which other programs on the machine don't add to.
double ThreadMilliseconds();
/// The same with the rasteriser's threads.
double ProcessMilliseconds();

double Percentile(std::vector<double> samples, int percent);

/// The calls of operator new on this thread so far.
int64_t AllocationCount();
double ResidentMegabytes();
double PeakResidentMegabytes();
