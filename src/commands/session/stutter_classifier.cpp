/*
 * Decides whether a frame is a stutter and why, and writes the verdict into the frame. Rules that
 * compare the frame with the previous one run first and apply whatever its duration. If none fits,
 * a frame that took too long is given a cause from its load readings, and one that did not is
 * still marked when RAM is nearly full. The first matching rule wins, so the order of the tests is
 * part of the result.
 */
#include "commands/session/stutter_classifier.hpp"

#include <string>

#include "commands/monitor/whole_number.hpp"
#include "commands/session/saturating.hpp"

namespace vh::session {

namespace {

using monitor::whole;
using std::to_string;

constexpr std::uint64_t kLongFrameMs = 1800;
constexpr std::uint64_t kLoadingMs = 90000;
constexpr std::uint64_t kVramLimitWithoutTotalMb = 11500;
constexpr std::uint64_t kVramTotalShownWithoutTotalMb = 12288;

struct Verdict {
    StutterCause cause;
    std::string reason;
};

std::optional<Verdict> any_frame_rules(const SessionFrame& f, const SessionFrame* prev) {
    if (!prev) return std::nullopt;
    // Heat alone is not enough; the load must also have dropped. At 91°C, a fall from 80% to 64%
    // matches and a fall to 65% does not.
    if (f.cpu_temp && *f.cpu_temp > 90.0f && f.cpu_pct < prev->cpu_pct - 15.0f)
        return Verdict{StutterCause::thermal_cpu, "CPU thermal throttle: " + whole(*f.cpu_temp) + "°C"};
    // A missing current GPU reading is taken as 100%, so it cannot pass for a drop. Standing
    // before the stall rule, this one claims a hot GPU that falls from 60% to 5%.
    if (prev->gpu_pct && f.gpu_temp && *f.gpu_temp > 85.0f && *prev->gpu_pct - 20.0f > f.gpu_pct.value_or(100.0f))
        return Verdict{StutterCause::thermal_gpu, "GPU thermal throttle: " + whole(*f.gpu_temp) + "°C"};
    if (prev->gpu_pct && f.gpu_pct && *f.gpu_pct < 10.0f && *prev->gpu_pct > 50.0f)
        return Verdict{StutterCause::gpu_stall, "GPU stall (driver hitch / pipeline compile)"};
    return std::nullopt;
}

// A frame over 1800 ms is a spike even without an average. Below that it must exceed both 50 ms
// and 2.5 times the recent average: with an average of 100 ms, 250 ms passes as normal and 251 ms
// is a spike.
bool is_spike(const FrameTiming& t) {
    if (t.frame_time_ms > kLongFrameMs) return true;
    const std::uint64_t limit = truncate_to_u64(2.5f * t.recent_average_ms);
    return t.recent_average_ms > 0.0f && t.frame_time_ms > 50 && t.frame_time_ms > limit;
}

// Always returns a verdict, as the last return has no condition. The tests overlap, so moving one
// changes the cause reported: RAM at 95% with 50 MB/s written and 150 MB/s read on an idle machine
// is a pagefile hit, not an I/O stall.
Verdict spike_cause(const SessionFrame& f, const SessionFrame* prev, const FrameTiming& t,
                    std::optional<std::uint64_t> vram_total_mb) {
    // No GPU reading counts as idle here, and as 0% in the texts.
    const bool idle_gpu = !f.gpu_pct || *f.gpu_pct < 20.0f;
    const float g = f.gpu_pct.value_or(0.0f);
    const float cpu = f.cpu_pct;
    const float read = f.disk_read_mbps;

    if (f.ram_pct > 88.0f && f.disk_write_mbps > 40.0f && cpu < 35.0f && idle_gpu)
        return {StutterCause::pagefile_hit, "Pagefile: RAM " + whole(f.ram_pct) + "%, disk write " +
                                                whole(f.disk_write_mbps) + " MB/s — свап на диск"};
    if (f.nvme_temp && *f.nvme_temp > 70.0f && cpu < 30.0f && idle_gpu)
        return {StutterCause::nvme_thermal,
                "NVMe thermal throttle: " + whole(*f.nvme_temp) + "°C — скорость диска снижена"};
    if (cpu < 30.0f && g < 20.0f && read > 100.0f) {
        // The first 90 seconds of a recording count as loading.
        if (t.elapsed_ms >= kLoadingMs)
            return {StutterCause::ssd_io_stall, "SSD I/O stall: disk read " + whole(read) + " MB/s, CPU " + whole(cpu) +
                                                    "%, GPU " + whole(g) + "%"};
        return {StutterCause::starter,
                "Стартер: загрузка ассетов " + whole(read) + " MB/s (CPU " + whole(cpu) + "%, GPU " + whole(g) + "%)"};
    }
    // Catches what the stricter read rule above let through, such as 60 MB/s, or 150 MB/s with the
    // CPU at 35%.
    if (read > 50.0f && cpu < 40.0f && (!f.gpu_pct || *f.gpu_pct < 25.0f))
        return {StutterCause::os_background,
                "Фоновый I/O: " + whole(read) + " MB/s — Defender/Update конкурирует с CS2"};
    if (cpu > 90.0f) {
        // The earlier load is quoted only when it shows a real jump: 95% after 65% names both, 95%
        // after 80% only the current one.
        if (prev && prev->cpu_pct < 70.0f)
            return {StutterCause::cpu_spike, "CPU spike: " + whole(cpu) + "% (было " + whole(prev->cpu_pct) + "%)"};
        return {StutterCause::cpu_spike, "CPU spike: " + whole(cpu) + "%"};
    }
    if (f.ram_pct > 92.0f) return {StutterCause::pagefile_hit, "RAM critical: " + whole(f.ram_pct) + "%"};
    if (f.gpu_vram_used_mb) {
        // Without a total the limit is 11500 MB, while the text names 12288 MB.
        const std::uint64_t limit =
            vram_total_mb ? truncate_to_u64(0.9f * float(*vram_total_mb)) : kVramLimitWithoutTotalMb;
        if (*f.gpu_vram_used_mb > limit)
            return {StutterCause::vram_pressure, "VRAM pressure: " + to_string(*f.gpu_vram_used_mb) + " / " +
                                                     to_string(vram_total_mb.value_or(kVramTotalShownWithoutTotalMb)) +
                                                     " МБ"};
    }
    if (t.frame_time_ms > kLongFrameMs)
        return {StutterCause::os_jitter,
                "OS jitter: " + to_string(t.frame_time_ms) + "ms (CPU " + whole(cpu) + "%, GPU " + whole(g) + "%)"};
    // Reached only by frames that passed the average test of is_spike, so the average quoted is
    // above 0.
    return {StutterCause::os_jitter,
            "Frame spike: " + to_string(t.frame_time_ms) + "ms (avg " + whole(t.recent_average_ms) + "ms)"};
}

}  // namespace

// `prev` is the frame before this one, or null when there is none, which switches off the
// comparing rules. The three stutter fields are all overwritten, so no earlier verdict survives.
void classify_stutter(SessionFrame& frame, const SessionFrame* prev, const FrameTiming& timing,
                      std::optional<std::uint64_t> vram_total_mb) {
    std::optional<Verdict> verdict = any_frame_rules(frame, prev);
    if (!verdict) {
        // Critical RAM ranks differently here: a spike at 95% RAM and 95% CPU is reported as a CPU
        // spike, while the same frame without a spike is a pagefile hit.
        if (is_spike(timing)) verdict = spike_cause(frame, prev, timing, vram_total_mb);
        else if (frame.ram_pct > 92.0f)
            verdict =
                Verdict{StutterCause::pagefile_hit, "RAM critical: " + whole(frame.ram_pct) + "% — активный pagefile"};
    }
    frame.is_stutter = verdict.has_value();
    frame.stutter_cause = verdict ? verdict->cause : StutterCause::none;
    frame.stutter_reason = verdict ? std::optional<std::string>(std::move(verdict->reason)) : std::nullopt;
}

}  // namespace vh::session
