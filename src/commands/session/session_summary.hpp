/*
 * Holds the figures shown for a recording and pairs them with its frames to form a stored session.
 * The summary is kept in the file along with the frames it was computed from, so a list of
 * sessions can be built from summaries alone.
 */
#pragma once
// The summary of a stopped recording, and a stored session.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/session/session_frame.hpp"
#include "json/codec.hpp"

namespace vh::session {

struct SessionInfo {
    std::string id;
    std::uint64_t started_at = 0;  // unix ms
    // Optional in a stored session, though summarize_session always sets it.
    std::optional<std::uint64_t> ended_at;
    std::uint64_t duration_ms = 0;
    std::uint64_t frame_count = 0;
    std::uint64_t stutter_count = 0;
    // Frames over twice the average time that are not in stutter_count.
    std::uint64_t micro_stutter_count = 0;
    float avg_cpu_pct = 0.0f;
    // 0 stands both for an idle GPU and for no readings; avg_nvme_temp below tells the two apart
    // by being empty.
    float avg_gpu_pct = 0.0f;
    float max_cpu_pct = 0.0f;
    float max_gpu_pct = 0.0f;
    std::uint64_t peak_ram_mb = 0;
    float avg_frame_ms = 0.0f;
    std::uint64_t p99_frame_ms = 0;
    float jitter_ms = 0.0f;
    std::uint64_t max_frame_ms = 0;
    // Causes that never occurred are absent, and the counts add up to stutter_count.
    json::OrderedMap<std::uint64_t> stutter_causes;  // cause name -> stutter frames
    float peak_disk_read_mbps = 0.0f;
    std::optional<float> avg_nvme_temp;
};
VH_JSON_RECORD(SessionInfo, id, started_at, ended_at, duration_ms, frame_count, stutter_count, micro_stutter_count,
               avg_cpu_pct, avg_gpu_pct, max_cpu_pct, max_gpu_pct, peak_ram_mb, avg_frame_ms, p99_frame_ms, jitter_ms,
               max_frame_ms, stutter_causes, peak_disk_read_mbps, avg_nvme_temp)

struct SessionData {
    // The id in here also names the file, and save_session may change it.
    SessionInfo info;
    std::vector<SessionFrame> frames;
};
VH_JSON_RECORD(SessionData, info, frames)

// Statistics over the frames; stutter_causes in the causes' enumeration order.
SessionInfo summarize_session(std::string id, std::uint64_t started_at, std::uint64_t ended_at,
                              const std::vector<SessionFrame>& frames);

}  // namespace vh::session
