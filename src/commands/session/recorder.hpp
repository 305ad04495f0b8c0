#pragma once
// The `SessionRecorder` slot and the commands' work under it.

#include <optional>
#include <string>

#include "commands/monitor/realtime_stats.hpp"
#include "commands/session/session_summary.hpp"

namespace vh::session {

// Each throws CommandError with the recorder's texts.
std::string start_recording();
// Whether the frame counts as a stutter; nothing when the recording is full and took no frame.
std::optional<bool> record_frame(const monitor::RealtimeStats& stats);
SessionData stop_recording();
bool is_recording();

}  // namespace vh::session
