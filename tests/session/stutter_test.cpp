// Stutter classification over a recording's frames.
#include <gtest/gtest.h>

#include <functional>

#include "commands/session/recording.hpp"
#include "commands/session/stutter_classifier.hpp"

namespace vh::session {
namespace {

// The baseline for the cases below: loads of 50, 60 and 50 percent, so a case only bends the
// fields that matter to it. Fields not set here keep the defaults of SessionFrame.
SessionFrame calm() {
    SessionFrame f;
    f.cpu_pct = 50.0f;
    f.gpu_pct = 60.0f;
    f.ram_pct = 50.0f;
    return f;
}

// What a case compares. The reason is present exactly when the cause is not none, which classify
// checks before it returns one.
struct Outcome {
    StutterCause cause;
    std::optional<std::string> reason;
};

// Bends a fresh calm frame, classifies it in place and copies the verdict out. The two checks run
// on each call, so a case also proves that the stutter flag, the cause and the reason text agree
// with each other.
Outcome classify(std::function<void(SessionFrame&)> bend, std::optional<SessionFrame> prev, FrameTiming timing,
                 std::optional<std::uint64_t> vram_total = std::nullopt) {
    SessionFrame f = calm();
    bend(f);
    // An empty prev becomes a null pointer, meaning that no earlier frame exists. Otherwise the
    // pointer leads into the by-value parameter, which lives until classify returns.
    classify_stutter(f, prev ? &*prev : nullptr, timing, vram_total);
    EXPECT_EQ(f.is_stutter, f.stutter_cause != StutterCause::none);
    EXPECT_EQ(f.stutter_reason.has_value(), f.is_stutter);
    return {f.stutter_cause, f.stutter_reason};
}

// The values are this frame's time, the time since the recording began and the average frame time,
// in milliseconds. 1000 against an average of 1000 is no spike, 3000 is. late_early_on differs
// from late only in its second value, 30000, which falls within the first 90 seconds.
const FrameTiming on_time{1000, 120000, 1000.0f};
const FrameTiming late{3000, 120000, 1000.0f};
const FrameTiming late_early_on{3000, 30000, 1000.0f};

TEST(StutterClassifier, CausesInRuleOrder) {
    // The loads that later frames fall from: processor 90 to 70 and graphics 95 to 70 in the
    // thermal rows, graphics 95 to 5 in the stall row.
    SessionFrame busy_prev = calm();
    busy_prev.cpu_pct = 90.0f;
    busy_prev.gpu_pct = 95.0f;
    // Both of these precede a processor load of 95. After 60 the expected text also names the
    // earlier load; after 75 it leaves it out.
    SessionFrame quiet_prev = calm();
    quiet_prev.cpu_pct = 60.0f;
    SessionFrame steady_prev = calm();
    steady_prev.cpu_pct = 75.0f;

    // An empty prev means no earlier frame, and an empty vram_total means the card's memory size
    // is unknown. The reason is compared as whole text, so a change of wording or rounding in the
    // classifier fails the row.
    struct Case {
        const char* what;
        std::function<void(SessionFrame&)> bend;
        std::optional<SessionFrame> prev;
        FrameTiming timing;
        std::optional<std::uint64_t> vram_total;
        StutterCause cause;
        std::optional<std::string> reason;
    };
    // The video memory rows turn on 90 percent of 12288, which is 11059.2: 11600 is above it and
    // 11000 below. Without a total the expected text still names 12288. In the short spike row,
    // 600 exceeds 2.5 x 200 = 500 although it is far below the fixed limit of 1800.
    const Case cases[] = {
        {"calm and on time", [](SessionFrame&) {}, calm(), on_time, {}, StutterCause::none, {}},
        {"hot processor losing load",
         [](SessionFrame& f) {
             // Exactly halfway, and the text expects 92, while 93.5 in the graphics row expects
             // 94. Halves go to the even neighbour, so rounding them upwards would fail here.
             f.cpu_temp = 92.5f;
             f.cpu_pct = 70.0f;
         },
         busy_prev,
         on_time,
         {},
         StutterCause::thermal_cpu,
         "CPU thermal throttle: " + std::string("92") + "°C"},
        {"hot processor without a previous frame",
         [](SessionFrame& f) {
             // Hot and almost idle, yet with no earlier load to compare against, a drop cannot be
             // shown and no cause is expected.
             f.cpu_temp = 95.0f;
             f.cpu_pct = 10.0f;
         },
         {},
         on_time,
         {},
         StutterCause::none,
         {}},
        {"hot graphics card, load unknown counts as 100",
         [](SessionFrame& f) {
             f.gpu_temp = 90.0f;
             // Counted as 100, the unknown load is not below the 95 of busy_prev, so a temperature
             // of 90 alone must not be called throttling.
             f.gpu_pct.reset();
         },
         busy_prev,
         on_time,
         {},
         StutterCause::none,
         {}},
        {"hot graphics card losing load",
         [](SessionFrame& f) {
             f.gpu_temp = 93.5f;
             f.gpu_pct = 70.0f;
         },
         busy_prev,
         on_time,
         {},
         StutterCause::thermal_gpu,
         "GPU thermal throttle: " + std::string("94") + "°C"},
        {"graphics stall",
         [](SessionFrame& f) { f.gpu_pct = 5.0f; },
         busy_prev,
         on_time,
         {},
         StutterCause::gpu_stall,
         "GPU stall (driver hitch / pipeline compile)"},
        {"memory full on time",
         [](SessionFrame& f) { f.ram_pct = 93.0f; },
         calm(),
         on_time,
         {},
         StutterCause::pagefile_hit,
         "RAM critical: " + std::string("93") + "% — активный pagefile"},
        {"paging spike",
         [](SessionFrame& f) {
             // Memory use is lower than the 93 of the memory rows. Here the text names the write
             // rate beside it, and the frame is late.
             f.ram_pct = 90.0f;
             f.disk_write_mbps = 60.0f;
             f.cpu_pct = 20.0f;
             f.gpu_pct = 10.0f;
         },
         calm(),
         late,
         {},
         StutterCause::pagefile_hit,
         "Pagefile: RAM " + std::string("90") + "%, disk write " + "60" + " MB/s — свап на диск"},
        {"hot drive",
         [](SessionFrame& f) {
             f.nvme_temp = 72.0f;
             f.cpu_pct = 20.0f;
             // The drive's temperature must be named as the cause even when the graphics load is
             // unknown.
             f.gpu_pct.reset();
         },
         calm(),
         late,
         {},
         StutterCause::nvme_thermal,
         "NVMe thermal throttle: " + std::string("72") + "°C — скорость диска снижена"},
        {"disk stall after loading",
         [](SessionFrame& f) {
             // Low load on both processors with heavy reads in a late frame, two minutes into the
             // recording. The row after it has the same processor load and read rate but only 30
             // seconds elapsed, and is expected as starter instead.
             f.cpu_pct = 20.0f;
             f.gpu_pct = 10.0f;
             f.disk_read_mbps = 150.0f;
         },
         calm(),
         late,
         {},
         StutterCause::ssd_io_stall,
         "SSD I/O stall: disk read " + std::string("150") + " MB/s, CPU " + "20" + "%, GPU " + "10" + "%"},
        {"loading in the first 90 s, graphics unknown",
         [](SessionFrame& f) {
             f.cpu_pct = 20.0f;
             // An unknown graphics load is treated as low here and printed as 0, unlike the
             // thermal row, where it counts as 100.
             f.gpu_pct.reset();
             f.disk_read_mbps = 150.0f;
         },
         calm(),
         late_early_on,
         {},
         StutterCause::starter,
         "Стартер: загрузка ассетов " + std::string("150") + " MB/s (CPU " + "20" + "%, GPU " + "0" + "%)"},
        {"background reads",
         [](SessionFrame& f) {
             // Compared with the disk stall row, both loads are higher and the read rate is lower,
             // 60 instead of 150, which moves the cause from the drive to background work.
             f.cpu_pct = 35.0f;
             f.gpu_pct = 22.0f;
             f.disk_read_mbps = 60.0f;
         },
         calm(),
         late,
         {},
         StutterCause::os_background,
         "Фоновый I/O: " + std::string("60") + " MB/s — Defender/Update конкурирует с CS2"},
        {"processor spike after a quiet frame",
         [](SessionFrame& f) { f.cpu_pct = 95.0f; },
         quiet_prev,
         late,
         {},
         StutterCause::cpu_spike,
         "CPU spike: " + std::string("95") + "% (было " + "60" + "%)"},
        {"processor spike after a busy frame",
         [](SessionFrame& f) { f.cpu_pct = 95.0f; },
         steady_prev,
         late,
         {},
         StutterCause::cpu_spike,
         "CPU spike: " + std::string("95") + "%"},
        {"memory full in a spike",
         [](SessionFrame& f) {
             // The same 93 percent as in the on-time memory row gives the same cause, but a late
             // frame expects the shorter text.
             f.ram_pct = 93.0f;
             f.disk_write_mbps = 10.0f;
             f.cpu_pct = 80.0f;
         },
         calm(),
         late,
         {},
         StutterCause::pagefile_hit,
         "RAM critical: " + std::string("93") + "%"},
        {"video memory without a total",
         [](SessionFrame& f) { f.gpu_vram_used_mb = 11600; },
         calm(),
         late,
         {},
         StutterCause::vram_pressure,
         "VRAM pressure: " + std::string("11600") + " / " + "12288" + " МБ"},
        {"video memory above 90 % of the total", [](SessionFrame& f) { f.gpu_vram_used_mb = 11600; }, calm(), late,
         12288, StutterCause::vram_pressure, "VRAM pressure: " + std::string("11600") + " / " + "12288" + " МБ"},
        {"video memory below 90 % of the total", [](SessionFrame& f) { f.gpu_vram_used_mb = 11000; }, calm(), late,
         12288, StutterCause::os_jitter,
         "OS jitter: " + std::string("3000") + "ms (CPU " + "50" + "%, GPU " + "60" + "%)"},
        {"short spike",
         [](SessionFrame&) {},
         calm(),
         FrameTiming{600, 120000, 200.0f},
         {},
         StutterCause::os_jitter,
         "Frame spike: " + std::string("600") + "ms (avg " + "200" + "ms)"},
    };
    for (const Case& c : cases) {
        Outcome o = classify(c.bend, c.prev, c.timing, c.vram_total);
        // The rows share these two checks, so the label is what tells which row failed.
        EXPECT_EQ(o.cause, c.cause) << c.what;
        EXPECT_EQ(o.reason, c.reason) << c.what;
    }
}

// Pins both sides of each limit. With an average of 1000, 2.5 times it is 2500, so the fixed limit
// of 1800 decides. With an average of 10, 50 is well past 25, yet the floor of 50 ms holds it
// back.
TEST(StutterClassifier, SpikeThresholds) {
    struct Case {
        std::uint64_t frame_time;
        float average;
        bool spike;
    };
    const Case cases[] = {
        {1800, 1000.0f, false},  // steady rhythm: only past 1800
        {1801, 1000.0f, true},  {50, 10.0f, false},  // 50 ms or less is never a spike
        {51, 10.0f, true},      {1250, 500.0f, false},  // 2.5 x 500 is not exceeded
        {1251, 500.0f, true},   {1000, 0.0f, false},  // no rhythm yet: only past 1800
        {1801, 0.0f, true},
    };
    for (const Case& c : cases) {
        // Calm loads before and after leave the frame time as the only ground for a cause, so the
        // check needs only to ask whether there is one.
        Outcome o = classify([](SessionFrame&) {}, calm(), FrameTiming{c.frame_time, 1000, c.average});
        EXPECT_EQ(o.cause != StutterCause::none, c.spike) << c.frame_time << " after " << c.average;
    }
}

// A sample with calm loads. Its fixed stamp of 77 differs from the clock values passed to
// record_sample, so a test can tell which of them a frame keeps.
monitor::RealtimeStats sample(float cpu) {
    monitor::RealtimeStats s;
    s.cpu_usage_percent = cpu;
    s.ram_usage_percent = 40.0f;
    s.timestamp_ms = 77;
    return s;
}

TEST(Recording, TimesAndRhythmBetweenFrames) {
    // The id comes from the first argument, while times count from the second: 2801 - 1001 = 1800,
    // just within the limit. Counted from 1000 it would be 1801 and a spike, so mixing up the two
    // arguments shows.
    Recording r = begin_recording(1000, 1001);
    EXPECT_EQ(r.id, "session_1000");
    // The first frame counts from the start against a rhythm of 1000 ms.
    EXPECT_EQ(record_sample(r, sample(50), 2801), false);
    // 4602 - 2801 = 1801 since the previous frame, one past the limit, and 4602 - 1001 = 3601
    // since the start.
    EXPECT_EQ(record_sample(r, sample(50), 4602), true);
    EXPECT_EQ(r.frames[0].frame_time_ms, 1800u);
    EXPECT_EQ(r.frames[1].frame_time_ms, 1801u);
    EXPECT_EQ(r.frames[1].elapsed_ms, 3601u);
    EXPECT_EQ(r.frames[1].timestamp_ms, 77u);

    // Ten quick frames set the rhythm; the eleventh, slower, is a spike.
    Recording quick = begin_recording(0, 0);
    // Each of these frames takes 100 ms, so the average becomes 100 and the limit 250. The next
    // comes 251 ms later, at 1251, and just exceeds it.
    for (std::uint64_t t = 100; t <= 1000; t += 100) EXPECT_EQ(record_sample(quick, sample(50), t), false);
    EXPECT_EQ(record_sample(quick, sample(50), 1251), true);
    EXPECT_EQ(quick.frames.back().stutter_reason, "Frame spike: " + std::string("251") + "ms (avg " + "100" + "ms)");

    // A clock that steps backwards gives zero times, not wrapped ones.
    Recording back = begin_recording(5000, 5000);
    // The sample comes 1000 ms before the start. Plain unsigned subtraction would give a huge
    // number, which would also count as a spike.
    EXPECT_EQ(record_sample(back, sample(50), 4000), false);
    EXPECT_EQ(back.frames[0].frame_time_ms, 0u);
    EXPECT_EQ(back.frames[0].elapsed_ms, 0u);
}

TEST(Recording, NonFiniteSampleValuesAreStoredAsZero) {
    Recording r = begin_recording(0, 0);
    // Infinity goes into the processor load here and into a disk rate below, so the rule is
    // checked on more than one field.
    monitor::RealtimeStats s = sample(std::numeric_limits<float>::infinity());
    s.disk_read_mbps = std::numeric_limits<float>::infinity();
    record_sample(r, s, 10);
    EXPECT_EQ(r.frames[0].cpu_pct, 0.0f);
    EXPECT_EQ(r.frames[0].disk_read_mbps, 0.0f);
}

}  // namespace
}  // namespace vh::session
