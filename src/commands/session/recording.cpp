/*
 * Turns live samples into frames held in memory and, at the end, into the data to be saved. Each
 * sample is timed against the previous accepted frame, judged for stutter with the recent rhythm
 * as its baseline, then measured against the byte limit before anything in the recording changes.
 * The functions take no lock, so calls on one recording must not overlap.
 */
#include "commands/session/recording.hpp"

#include <algorithm>

#include "commands/monitor/whole_number.hpp"
#include "commands/session/saturating.hpp"
#include "commands/session/stutter_classifier.hpp"

namespace vh::session {

namespace {

constexpr std::size_t kRhythmFrames = 10;

// Mean frame time of the last ten frames; 1000 before the first.
float recent_average_ms(const std::vector<SessionFrame>& frames) {
    const std::size_t count = std::min(kRhythmFrames, frames.size());
    if (count == 0) return 1000.0f;
    float sum = 0.0f;
    // With 25 frames this sums indexes 15 to 24; with three it averages just those three.
    for (std::size_t i = frames.size() - count; i < frames.size(); ++i) sum += float(frames[i].frame_time_ms);
    return sum / float(count);
}

SessionFrame frame_from(const monitor::RealtimeStats& s) {
    using monitor::finite_or_zero;
    SessionFrame f;
    f.timestamp_ms = s.timestamp_ms;
    f.cpu_pct = finite_or_zero(s.cpu_usage_percent);
    f.gpu_pct = s.gpu_usage_percent;
    f.ram_pct = finite_or_zero(s.ram_usage_percent);
    f.ram_used_mb = s.ram_used_mb;
    f.gpu_vram_used_mb = s.gpu_vram_used_mb;
    f.cpu_temp = s.cpu_temp_celsius;
    f.gpu_temp = s.gpu_temp_celsius;
    f.disk_read_mbps = finite_or_zero(s.disk_read_mbps);
    f.disk_write_mbps = finite_or_zero(s.disk_write_mbps);
    f.nvme_temp = s.nvme_temp_celsius;
    f.pagefile_mb = s.pagefile_used_mb;
    return f;
}

}  // namespace

Recording begin_recording(std::uint64_t id_ms, std::uint64_t started_at) {
    // Starting last_frame_at at the start time makes the first frame's time run from the start.
    return Recording{"session_" + std::to_string(id_ms), started_at, started_at, {}};
}

std::optional<bool> record_sample(Recording& recording, const monitor::RealtimeStats& stats, std::uint64_t now,
                                  std::size_t max_frame_bytes) {
    FrameTiming timing;
    // A clock that stepped backwards gives 0, not a wrapped difference.
    timing.frame_time_ms = saturating_sub(now, recording.last_frame_at);
    timing.elapsed_ms = saturating_sub(now, recording.started_at);
    // Taken before the new frame is appended, so a slow frame cannot raise the average it is
    // judged against.
    timing.recent_average_ms = recent_average_ms(recording.frames);

    SessionFrame frame = frame_from(stats);
    frame.elapsed_ms = timing.elapsed_ms;
    frame.frame_time_ms = timing.frame_time_ms;
    const SessionFrame* prev = recording.frames.empty() ? nullptr : &recording.frames.back();
    classify_stutter(frame, prev, timing, stats.gpu_vram_total_mb);
    // Measured after the classification, since the verdict and its reason are stored too.
    const std::size_t bytes = stored_frame_bytes(frame);
    // The room left is computed without wrapping below zero: with a limit of 100 and 90 used, 10
    // bytes fit and 11 are refused.
    if (bytes > max_frame_bytes - std::min(max_frame_bytes, recording.frame_bytes)) return std::nullopt;

    recording.frame_bytes += bytes;
    recording.last_frame_at = now;
    recording.frames.push_back(std::move(frame));
    return recording.frames.back().is_stutter;
}

SessionData finish_recording(const Recording& recording, std::uint64_t ended_at) {
    // The frames are copied, so the recording stays whole if saving the result fails.
    return SessionData{summarize_session(recording.id, recording.started_at, ended_at, recording.frames),
                       recording.frames};
}

}  // namespace vh::session
