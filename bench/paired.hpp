#pragma once
// A benchmark that times the player's path and its floor in the same
// iterations, in turn and in alternating order, so that a load on the machine
// weighs on both alike. Reports each one's mean wall time per iteration in
// microseconds and the ratio of the two sums; for work done on the calling
// thread alone, also the ratio of that thread's processor time, which a busy
// machine taking the processor away from it does not move.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>

namespace vh::bench {

enum class Work { on_this_thread, on_other_threads };

inline double thread_cpu_us() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

template <class Run, class Floor>
void run_paired(benchmark::State& state, Work where, Run work, Floor floor) {
    using clock = std::chrono::steady_clock;
    struct Sums {
        clock::duration wall{};
        double cpu_us = 0;
    } work_sum, floor_sum;
    const auto timed = [](auto& run, Sums& sum) {
        const double cpu = thread_cpu_us();
        const auto start = clock::now();
        run();
        sum.wall += clock::now() - start;
        sum.cpu_us += thread_cpu_us() - cpu;
    };
    bool work_first = true;
    for (auto _ : state) {
        if (work_first) {
            timed(work, work_sum);
            timed(floor, floor_sum);
        } else {
            timed(floor, floor_sum);
            timed(work, work_sum);
        }
        work_first = !work_first;
    }
    const auto us = [](clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    state.counters["work_us"] = benchmark::Counter(us(work_sum.wall), benchmark::Counter::kAvgIterations);
    state.counters["floor_us"] = benchmark::Counter(us(floor_sum.wall), benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = floor_sum.wall.count() > 0 ? us(work_sum.wall) / us(floor_sum.wall) : 0.0;
    if (where == Work::on_this_thread && floor_sum.cpu_us > 0)
        state.counters["cpu_ratio"] = work_sum.cpu_us / floor_sum.cpu_us;
}

}  // namespace vh::bench
