#pragma once
// The system-information sampler: processor load between two refreshes, the
// logical processors, memory and the process list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vh::platform {

struct LogicalProcessor {
    std::string brand;
    std::uint64_t frequency_mhz = 0;
};

struct MemoryFigures {
    std::uint64_t total_bytes = 0;
    std::uint64_t available_bytes = 0;
    std::uint64_t swap_total_bytes = 0;
    std::uint64_t swap_free_bytes = 0;
};

struct ProcessUsage {
    std::uint32_t pid = 0;
    std::string name;  // full name where the system has one, valid UTF-8
    float cpu_usage = 0.0f;  // percent; 100 = one logical processor fully busy
    std::uint64_t memory_bytes = 0;  // resident memory
};

// What a new sampler reads when it is created.
enum class SamplerContents {
    processor_and_memory,  // load, logical processors and memory; no processes
    everything,  // the above and the process list
};

class SystemSampler {
public:
    virtual ~SystemSampler() = default;

    virtual void refresh_processor_load() = 0;
    virtual void refresh_memory() = 0;
    // Each process's use is measured since the previous process refresh.
    virtual void refresh_processes() = 0;
    void refresh_all() {
        refresh_processor_load();
        refresh_memory();
        refresh_processes();
    }

    // Percent of the whole processor busy between the last two load refreshes.
    virtual float processor_load_percent() const = 0;
    // As read at creation.
    virtual const std::vector<LogicalProcessor>& logical_processors() const = 0;
    virtual MemoryFigures memory() const = 0;
    // In the system's own order (ascending pid on Linux).
    virtual const std::vector<ProcessUsage>& processes() const = 0;
};

// The Linux sampler over /proc and /sys under `root`.
std::unique_ptr<SystemSampler> make_system_sampler(SamplerContents contents, const std::string& root);
// The same under system_root().
std::unique_ptr<SystemSampler> make_system_sampler(SamplerContents contents);

}  // namespace vh::platform
