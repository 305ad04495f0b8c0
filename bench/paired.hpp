#pragma once
// A benchmark that times the player's path and its floor in the same
// iterations, in turn and in alternating order, so that a load on the machine
// weighs on both alike. Each iteration is one pair; the figure is the median
// of the pairs' ratios, which a pair slowed by a burst of load hardly moves.
// Reports each one's mean wall time per iteration in microseconds, the ratio
// of the two sums beside the median, and for work done on the calling thread
// alone the median of the pairs' ratios of that thread's processor time, which
// a busy machine taking the processor away from it does not move. Beside the
// figures: the
// processors the process may run on and the machine's load over the last
// minute when the benchmark ended.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <type_traits>
#include <vector>

#include "platform/processors.hpp"

namespace vh::bench {

enum class Work { on_this_thread, on_other_threads };

inline double thread_cpu_us() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    const std::size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(mid), values.end());
    if (values.size() % 2) return values[mid];
    return (values[mid] + *std::max_element(values.begin(), values.begin() + std::ptrdiff_t(mid))) / 2;
}

// The processors and the one-minute load, as counters beside a figure.
inline void note_machine(benchmark::State& state) {
    double load[1] = {0};
    ::getloadavg(load, 1);
    state.counters["cpus"] = double(platform::usable_processors());
    state.counters["load"] = load[0];
}

// Nothing to do before a timed run.
struct Unprepared {
    void operator()() const {}
};

// `prepare` runs untimed before each of the two timed runs (to drop the page
// cache, say).
template <class Run, class Floor, class Prepare = Unprepared>
void run_paired(benchmark::State& state, Work where, Run work, Floor floor, Prepare prepare = {}) {
    using clock = std::chrono::steady_clock;
    struct Timed {
        clock::duration wall{};
        double cpu_us = 0;
    };
    struct Sums {
        clock::duration wall{};
        double cpu_us = 0;
        void add(const Timed& t) {
            wall += t.wall;
            cpu_us += t.cpu_us;
        }
    } work_sum, floor_sum;
    const auto timed = [&](auto& run) {
        if constexpr (!std::is_same_v<Prepare, Unprepared>) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        const double cpu = thread_cpu_us();
        const auto start = clock::now();
        run();
        const auto wall = clock::now() - start;
        return Timed{wall, thread_cpu_us() - cpu};
    };
    std::vector<double> ratios, cpu_ratios;
    bool work_first = true;
    for (auto _ : state) {
        Timed w, f;
        if (work_first) {
            w = timed(work);
            f = timed(floor);
        } else {
            f = timed(floor);
            w = timed(work);
        }
        work_first = !work_first;
        work_sum.add(w);
        floor_sum.add(f);
        if (f.wall.count() > 0) ratios.push_back(double(w.wall.count()) / double(f.wall.count()));
        if (f.cpu_us > 0) cpu_ratios.push_back(w.cpu_us / f.cpu_us);
    }
    const auto us = [](clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    state.counters["work_us"] = benchmark::Counter(us(work_sum.wall), benchmark::Counter::kAvgIterations);
    state.counters["floor_us"] = benchmark::Counter(us(floor_sum.wall), benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = median(std::move(ratios));
    state.counters["sum_ratio"] = floor_sum.wall.count() > 0 ? us(work_sum.wall) / us(floor_sum.wall) : 0.0;
    if (where == Work::on_this_thread) state.counters["cpu_ratio"] = median(std::move(cpu_ratios));
    note_machine(state);
}

}  // namespace vh::bench
