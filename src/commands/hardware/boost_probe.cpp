/*
 * Keeps up to four threads busy with arithmetic and meanwhile reads a WMI performance counter four
 * times, returning the highest reading. The load has to outlast the sampling: with the default
 * timing the last query starts about 390 ms in, plus the time the earlier queries took, against
 * 600 ms of load.
 */
#include "commands/hardware/boost_probe.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "commands/hardware/wmi_readers.hpp"

namespace vh::hardware {
namespace {

constexpr std::string_view kPerformanceQuery =
    "SELECT PercentProcessorPerformance FROM Win32_PerfFormattedData_Counters_ProcessorInformation WHERE Name='_Total'";

// Where the load threads publish their results, so the compiler must compute them.
std::atomic<std::uint64_t> load_results{0};

// Keeps one logical processor busy.
void cpu_load_worker(std::chrono::milliseconds duration) {
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t value = 0;
    // The clock is read once per 4096 steps, so nearly all the time goes into arithmetic. The
    // unsigned product simply wraps.
    while (std::chrono::steady_clock::now() - start < duration) {
        for (int i = 0; i < 4096; ++i) value = value * 6364136223846793005ULL + 1442695040888963407ULL;
    }
    load_results.fetch_xor(value, std::memory_order_relaxed);
}

}  // namespace

unsigned load_thread_count(unsigned reported_processors) {
    return reported_processors == 0 ? 2 : std::min(reported_processors, 4u);
}

std::uint64_t measure_boost_clock(platform::wmi::Connection& cimv2, unsigned reported_processors,
                                  const BoostProbeTiming& timing) {
    std::vector<std::jthread> load;
    const unsigned count = load_thread_count(reported_processors);
    load.reserve(count);
    for (unsigned i = 0; i < count; ++i) load.emplace_back(cpu_load_worker, timing.load);

    // Gives the processor time to raise its clock before the first reading.
    std::this_thread::sleep_for(timing.first_sample);
    std::uint64_t highest = 0;
    for (int sample = 0; sample < 4; ++sample) {
        platform::wmi::QueryResult answer = cimv2.query(kPerformanceQuery);
        // A failed or empty answer is skipped and leaves the highest value so far. If no sample
        // can be read the result stays 0, which current_max_clock takes as "no measurement".
        if (answer.ok() && !answer.rows.empty())
            highest = std::max(highest, wmi_unsigned(answer.rows.front(), "PercentProcessorPerformance"));
        std::this_thread::sleep_for(timing.between_samples);
    }
    // The workers end at their own deadline, so this waits only for what is left of the load time.
    for (std::jthread& thread : load) thread.join();
    return highest;
}

}  // namespace vh::hardware
