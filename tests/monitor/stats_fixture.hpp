#pragma once
// A quiet sample that each test bends into the case it needs.

#include "commands/monitor/realtime_stats.hpp"

namespace vh::monitor::test {

inline RealtimeStats quiet_stats() {
    RealtimeStats s;
    s.cpu_usage_percent = 20.0f;
    s.cpu_freq_mhz = 4700;
    s.ram_used_mb = 6553;
    s.ram_total_mb = 16384;
    s.ram_usage_percent = 40.0f;
    s.timestamp_ms = 1700000000000;
    return s;
}

}  // namespace vh::monitor::test
