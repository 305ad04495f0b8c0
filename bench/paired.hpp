#pragma once
// A benchmark that times the player's path and its floor in the same
// iterations, in turn and in alternating order, so that a load on the machine
// weighs on both alike. Reports each one's mean time per iteration in
// microseconds and the ratio of the two sums.
#include <benchmark/benchmark.h>

#include <chrono>

namespace vh::bench {

template <class Work, class Floor>
void run_paired(benchmark::State& state, Work work, Floor floor) {
    using clock = std::chrono::steady_clock;
    clock::duration work_total{}, floor_total{};
    const auto timed = [](auto& run, clock::duration& total) {
        const auto start = clock::now();
        run();
        total += clock::now() - start;
    };
    bool work_first = true;
    for (auto _ : state) {
        if (work_first) {
            timed(work, work_total);
            timed(floor, floor_total);
        } else {
            timed(floor, floor_total);
            timed(work, work_total);
        }
        work_first = !work_first;
    }
    const auto us = [](clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    state.counters["work_us"] = benchmark::Counter(us(work_total), benchmark::Counter::kAvgIterations);
    state.counters["floor_us"] = benchmark::Counter(us(floor_total), benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = floor_total.count() > 0 ? us(work_total) / us(floor_total) : 0.0;
}

}  // namespace vh::bench
