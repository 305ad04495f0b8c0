#pragma once
// The boost probe: a few load threads keep processors busy while the processor
// performance counter is sampled, so the counter shows the boosted clock.

#include <chrono>
#include <cstdint>

#include "platform/wmi.hpp"

namespace vh::hardware {

struct BoostProbeTiming {
    std::chrono::milliseconds load{600};  // each thread's busy time
    std::chrono::milliseconds first_sample{150};  // after the last thread started
    std::chrono::milliseconds between_samples{80};
};

// min(processors, 4) load threads; 2 when the system reports no processor.
unsigned load_thread_count(unsigned reported_processors);

// The largest PercentProcessorPerformance of four samples, 0 when none was read.
// Blocks for the whole probe; every load thread is joined before it returns.
std::uint64_t measure_boost_clock(platform::wmi::Connection& cimv2, unsigned reported_processors,
                                  const BoostProbeTiming& timing = {});

}  // namespace vh::hardware
