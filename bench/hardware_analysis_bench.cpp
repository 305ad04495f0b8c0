// The hardware analysis on this machine: whole (the boost probe holds it for
// a little over 600 ms) and without the probe's waits (the queries alone).
#include <benchmark/benchmark.h>

#include <thread>

#include "commands/hardware/run_hardware_analysis.hpp"

namespace {

using vh::hardware::AnalysisEnvironment;
using vh::hardware::BoostProbeTiming;

void run(benchmark::State& state, BoostProbeTiming timing) {
    const AnalysisEnvironment env{vh::platform::wmi::system_wmi(), std::thread::hardware_concurrency(), timing};
    for (auto _ : state) benchmark::DoNotOptimize(vh::hardware::run_hardware_analysis(env));
}

void BM_AnalysisWithProbe(benchmark::State& state) { run(state, {}); }
void BM_AnalysisQueriesOnly(benchmark::State& state) {
    run(state, {std::chrono::milliseconds(0), std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
}

BENCHMARK(BM_AnalysisWithProbe)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AnalysisQueriesOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
