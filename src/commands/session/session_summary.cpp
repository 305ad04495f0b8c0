/*
 * Turns a recording's frames into the summary stored beside them. One pass over the frames gathers
 * load, temperature and stutter totals, and a second helper works out the frame-time figures,
 * which need the average before deviations and outliers can be measured. The frames must already
 * be classified, since both parts read is_stutter and the cause counts read stutter_cause. Missing
 * sensor readings are left out of their averages instead of counting as zero.
 */
#include "commands/session/session_summary.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "commands/monitor/whole_number.hpp"
#include "commands/session/saturating.hpp"

namespace vh::session {

namespace {

using monitor::finite_or_zero;

struct FrameTimeStats {
    float avg = 0.0f;
    float jitter = 0.0f;
    std::uint64_t p99 = 0;
    std::uint64_t max = 0;
    std::uint64_t micro_stutters = 0;
};

// Over every frame but the first, whose time counts from the start.
FrameTimeStats frame_time_stats(const std::vector<SessionFrame>& frames) {
    FrameTimeStats out;
    // With fewer than two frames nothing is left after dropping the first, so all figures stay 0
    // and the divisions by n are never reached.
    if (frames.size() < 2) return out;
    const std::size_t n = frames.size() - 1;
    std::vector<std::uint64_t> times;
    times.reserve(n);
    float sum = 0.0f;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        times.push_back(frames[i].frame_time_ms);
        sum += float(frames[i].frame_time_ms);
    }
    out.avg = sum / float(n);
    float squares = 0.0f;
    for (std::uint64_t t : times) {
        const float d = float(t) - out.avg;
        squares += d * d;
    }
    out.jitter = std::sqrt(squares / float(n));
    if (out.avg > 0.0f) {
        // Needs the finished average, hence a second pass. With an average of 1000 ms a frame
        // counts from 2001 ms, unless it is already marked as a stutter, so no frame lands in both
        // counts.
        for (std::size_t i = 1; i < frames.size(); ++i)
            if (!frames[i].is_stutter && float(frames[i].frame_time_ms) > 2.0f * out.avg) ++out.micro_stutters;
    }
    std::sort(times.begin(), times.end());
    // The rank is rounded to the nearest index of the sorted times: 100 times give 98.01, so index
    // 98, the second largest; 10 times give 8.91, so index 9, the maximum.
    const auto k = std::size_t(std::round(double(n - 1) * 0.99));
    out.p99 = times[std::min(k, n - 1)];
    out.max = times.back();
    out.avg = finite_or_zero(out.avg);
    out.jitter = finite_or_zero(out.jitter);
    return out;
}

}  // namespace

SessionInfo summarize_session(std::string id, std::uint64_t started_at, std::uint64_t ended_at,
                              const std::vector<SessionFrame>& frames) {
    SessionInfo info;
    info.id = std::move(id);
    info.started_at = started_at;
    info.ended_at = ended_at;
    // Both times are unsigned, so a plain subtraction would wrap to a huge duration if the end lay
    // before the start.
    info.duration_ms = saturating_sub(ended_at, started_at);
    info.frame_count = frames.size();

    // The length of the name table sizes the counters, and a cause's numeric value indexes both.
    // The enumerators must therefore run from 0 in the table's order, or counts go to the wrong
    // name or past the array.
    constexpr std::size_t kCauses = std::tuple_size_v<decltype(json_enum(static_cast<const StutterCause*>(nullptr)))>;
    std::array<std::uint64_t, kCauses> cause_counts{};
    float cpu_sum = 0.0f, gpu_sum = 0.0f, nvme_sum = 0.0f;
    std::uint64_t gpu_values = 0, nvme_values = 0;
    for (const SessionFrame& f : frames) {
        if (f.is_stutter) {
            ++info.stutter_count;
            ++cause_counts[std::size_t(f.stutter_cause)];
        }
        cpu_sum += f.cpu_pct;
        // std::max keeps the old peak when the new value is NaN, but an infinity gets through and
        // is dealt with after the loop.
        info.max_cpu_pct = std::max(info.max_cpu_pct, f.cpu_pct);
        if (f.gpu_pct) {
            gpu_sum += *f.gpu_pct;
            ++gpu_values;
            info.max_gpu_pct = std::max(info.max_gpu_pct, *f.gpu_pct);
        }
        if (f.nvme_temp) {
            nvme_sum += *f.nvme_temp;
            ++nvme_values;
        }
        info.peak_ram_mb = std::max(info.peak_ram_mb, f.ram_used_mb);
        info.peak_disk_read_mbps = std::max(info.peak_disk_read_mbps, f.disk_read_mbps);
    }
    if (!frames.empty()) info.avg_cpu_pct = finite_or_zero(cpu_sum / float(frames.size()));
    // Divided by the frames that had a reading: 40, none, 60 averages 50. With no reading at all
    // the GPU average stays 0, while the NVMe one stays empty.
    if (gpu_values) info.avg_gpu_pct = finite_or_zero(gpu_sum / float(gpu_values));
    if (nvme_values) info.avg_nvme_temp = nvme_sum / float(nvme_values);
    info.max_cpu_pct = finite_or_zero(info.max_cpu_pct);
    info.max_gpu_pct = finite_or_zero(info.max_gpu_pct);
    info.peak_disk_read_mbps = finite_or_zero(info.peak_disk_read_mbps);

    const FrameTimeStats times = frame_time_stats(frames);
    info.avg_frame_ms = times.avg;
    info.jitter_ms = times.jitter;
    info.p99_frame_ms = times.p99;
    info.max_frame_ms = times.max;
    info.micro_stutter_count = times.micro_stutters;

    const auto names = json_enum(static_cast<const StutterCause*>(nullptr));
    for (std::size_t i = 0; i < kCauses; ++i)
        if (cause_counts[i]) info.stutter_causes.emplace_back(std::string(names[i].name), cause_counts[i]);
    return info;
}

}  // namespace vh::session
