#pragma once
// The open recording: what the `SessionRecorder` slot holds.

#include <cstdint>
#include <string>
#include <vector>

#include "commands/monitor/realtime_stats.hpp"
#include "commands/session/session_frame.hpp"
#include "commands/session/session_summary.hpp"

namespace vh::session {

struct Recording {
    std::string id;  // "session_" + unix ms of the start
    std::uint64_t started_at = 0;
    std::uint64_t last_frame_at = 0;
    std::vector<SessionFrame> frames;
};

// `id_ms` names the recording; `started_at` is a second clock reading.
Recording begin_recording(std::uint64_t id_ms, std::uint64_t started_at);

// Appends the sample as a frame taken at `now` and answers whether it is a stutter.
bool record_sample(Recording& recording, const monitor::RealtimeStats& stats, std::uint64_t now);

// The stored form of the recording, summarised at `ended_at`.
SessionData finish_recording(const Recording& recording, std::uint64_t ended_at);

}  // namespace vh::session
