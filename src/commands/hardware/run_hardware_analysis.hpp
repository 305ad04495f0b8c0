#pragma once
// The whole analysis: processor with its boost probe, memory, drives, graphics,
// then issues, score and summary. Blocks for the probe and many queries.

#include <cstdint>
#include <string>
#include <variant>

#include "commands/hardware/boost_probe.hpp"
#include "commands/hardware/hardware_analysis.hpp"
#include "platform/wmi.hpp"

namespace vh::hardware {

struct AnalysisEnvironment {
    platform::wmi::Client& wmi;
    unsigned reported_processors = 0;  // 0 when the system cannot say
    BoostProbeTiming probe_timing{};
    std::uint64_t system_memory_mb = 0;  // the system's memory total; 0 when the system cannot say
};

// The analysis, or the error text that ends it.
std::variant<HardwareAnalysis, std::string> run_hardware_analysis(const AnalysisEnvironment& env);

}  // namespace vh::hardware
