#pragma once
// The open recording: what the `SessionRecorder` slot holds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/monitor/realtime_stats.hpp"
#include "commands/session/session_frame.hpp"
#include "commands/session/session_store.hpp"
#include "commands/session/session_summary.hpp"

namespace vh::session {

struct Recording {
    std::string id;  // "session_" + unix ms of the start
    std::uint64_t started_at = 0;
    std::uint64_t last_frame_at = 0;
    std::vector<SessionFrame> frames;
    // What the frames take of the session file.
    std::size_t frame_bytes = 0;
};

// `id_ms` names the recording; `started_at` is a second clock reading.
Recording begin_recording(std::uint64_t id_ms, std::uint64_t started_at);

// Appends the sample as a frame taken at `now` and answers whether it is a
// stutter. Nullopt, with nothing changed, when the frames would then take more
// than `max_frame_bytes` of the session file.
std::optional<bool> record_sample(Recording& recording, const monitor::RealtimeStats& stats, std::uint64_t now,
                                  std::size_t max_frame_bytes = max_session_frame_bytes);

// The stored form of the recording, summarised at `ended_at`.
SessionData finish_recording(const Recording& recording, std::uint64_t ended_at);

}  // namespace vh::session
