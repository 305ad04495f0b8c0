#pragma once
// A sampler whose figures a test sets; it logs each refresh in call order.

#include <string>
#include <vector>

#include "platform/sampler.hpp"

namespace vh::test {

class FakeSampler : public platform::SystemSampler {
public:
    float load_percent = 0.0f;
    std::vector<platform::LogicalProcessor> processors;
    platform::MemoryFigures memory_figures;
    std::vector<platform::ProcessUsage> process_list;
    // "processor", "memory" or "processes" per refresh, in call order.
    std::vector<std::string> refreshes;

    void refresh_processor_load() override;
    void refresh_memory() override;
    void refresh_processes() override;
    float processor_load_percent() const override { return load_percent; }
    const std::vector<platform::LogicalProcessor>& logical_processors() const override { return processors; }
    platform::MemoryFigures memory() const override { return memory_figures; }
    const std::vector<platform::ProcessUsage>& processes() const override { return process_list; }
};

}  // namespace vh::test
