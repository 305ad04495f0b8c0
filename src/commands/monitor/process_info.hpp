#pragma once
// One row of the top-process list.

#include <cstdint>
#include <optional>
#include <string>

#include "json/codec.hpp"

namespace vh::monitor {

struct ProcessInfo {
    std::uint32_t pid = 0;
    std::string name;
    float cpu_pct = 0.0f;  // percent of the whole processor
    std::uint64_t ram_mb = 0;
    bool is_known_interferer = false;
    std::optional<std::string> interferer_reason;
};
VH_JSON_RECORD(ProcessInfo, pid, name, cpu_pct, ram_mb, is_known_interferer, interferer_reason)

}  // namespace vh::monitor
