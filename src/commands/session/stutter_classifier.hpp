#pragma once
// Names the likely cause of a sample that arrived late (or under memory pressure).

#include <cstdint>
#include <optional>

#include "commands/session/session_frame.hpp"

namespace vh::session {

struct FrameTiming {
    std::uint64_t frame_time_ms = 0;
    std::uint64_t elapsed_ms = 0;
    float recent_average_ms = 1000.0f;  // mean of the last ten frame times
};

// Sets the frame's cause, reason and is_stutter. `vram_total_mb` is the
// sample's video-memory total, which the frame does not keep.
void classify_stutter(SessionFrame& frame, const SessionFrame* prev, const FrameTiming& timing,
                      std::optional<std::uint64_t> vram_total_mb);

}  // namespace vh::session
