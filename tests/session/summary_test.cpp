// Session statistics: averages, maxima, percentile, jitter and stutter counts.
#include <gtest/gtest.h>

#include <cmath>

#include "commands/session/session_summary.hpp"

namespace vh::session {
namespace {

// Gives the frames nothing but their times, in the order passed, so the first entry is the one the
// frame time statistics skip.
std::vector<SessionFrame> frames_with_times(std::vector<std::uint64_t> times) {
    std::vector<SessionFrame> frames;
    for (std::uint64_t t : times) {
        SessionFrame f;
        f.frame_time_ms = t;
        frames.push_back(f);
    }
    return frames;
}

// The number of times labels a failure, which works because the rows all differ in length. With no
// time left after the skip, the expected statistics are zero.
TEST(SessionSummary, FrameTimeStatisticsSkipTheFirstFrame) {
    struct Case {
        std::vector<std::uint64_t> times;  // the first counts from the start
        float avg;
        std::uint64_t p99, max;
        std::optional<float> jitter;  // nothing: not checked
        std::uint64_t micro;
    };
    // Ends as 22 frames: 5, then twenty of 500, then 1200. Without the first, the average is (20 x
    // 500 + 1200) / 21, about 533. The 1200 counts as a micro stutter, while 3000 against an
    // average of 1500 in the row before does not.
    std::vector<std::uint64_t> twenty_then_long(21, 500);
    twenty_then_long.insert(twenty_then_long.begin(), 5);
    twenty_then_long.back() = 1200;
    // Without the leading 0, the average is 5050 / 100 = 50.5, and the percentile, 99, can be told
    // apart from the maximum, 100.
    std::vector<std::uint64_t> hundred(101);
    for (std::size_t i = 0; i < hundred.size(); ++i) hundred[i] = i;  // after the first: 1..100
    // The row ending in 3000 fixes the jitter as a population deviation: around 1500 the squares
    // sum to 3 x 250000 + 2250000 = 3000000, and a quarter of that is 750000. Dividing by 3 would
    // fail.
    const Case cases[] = {
        {{}, 0.0f, 0, 0, 0.0f, 0},
        {{4000}, 0.0f, 0, 0, 0.0f, 0},
        {{900, 1000}, 1000.0f, 1000, 1000, 0.0f, 0},
        {{50, 1000, 1000, 1000, 3000}, 1500.0f, 3000, 3000, std::sqrt(750000.0f), 0},
        {twenty_then_long, 11200.0f / 21.0f, 1200, 1200, std::nullopt, 1},
        {hundred, 50.5f, 99, 100, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SessionInfo info = summarize_session("s", 0, 0, frames_with_times(c.times));
        EXPECT_FLOAT_EQ(info.avg_frame_ms, c.avg) << c.times.size();
        EXPECT_EQ(info.p99_frame_ms, c.p99) << c.times.size();
        EXPECT_EQ(info.max_frame_ms, c.max) << c.times.size();
        if (c.jitter) {
            EXPECT_NEAR(info.jitter_ms, *c.jitter, 0.01f) << c.times.size();
        }
        EXPECT_EQ(info.micro_stutter_count, c.micro) << c.times.size();
    }
}

TEST(SessionSummary, LoadsTemperaturesAndCauses) {
    std::vector<SessionFrame> frames(3);
    frames[0].cpu_pct = 30.0f;
    // The peak sits in the first frame, which shows that only the frame times skip it; its load
    // and its stutter count as well.
    frames[0].ram_used_mb = 9000;
    frames[0].is_stutter = true;
    frames[0].stutter_cause = StutterCause::os_jitter;
    frames[1].cpu_pct = 60.0f;
    // The first frame has no graphics load, and the average is (80 + 40) / 2 = 60, not 120 / 3 =
    // 40: unknown values are left out. The single drive temperature is likewise its own average.
    frames[1].gpu_pct = 80.0f;
    frames[1].nvme_temp = 40.0f;
    frames[1].disk_read_mbps = 12.5f;
    frames[1].is_stutter = true;
    frames[1].stutter_cause = StutterCause::cpu_spike;
    frames[2].cpu_pct = 90.0f;
    frames[2].gpu_pct = 40.0f;
    frames[2].is_stutter = true;
    frames[2].stutter_cause = StutterCause::os_jitter;

    SessionInfo info = summarize_session("session_5", 100, 90, frames);
    EXPECT_EQ(info.duration_ms, 0u);  // a clock that stepped back
    EXPECT_EQ(info.frame_count, 3u);
    EXPECT_EQ(info.stutter_count, 3u);
    EXPECT_FLOAT_EQ(info.avg_cpu_pct, 60.0f);
    EXPECT_FLOAT_EQ(info.max_cpu_pct, 90.0f);
    EXPECT_FLOAT_EQ(info.avg_gpu_pct, 60.0f);
    EXPECT_FLOAT_EQ(info.max_gpu_pct, 80.0f);
    EXPECT_EQ(info.peak_ram_mb, 9000u);
    EXPECT_FLOAT_EQ(info.peak_disk_read_mbps, 12.5f);
    EXPECT_EQ(info.avg_nvme_temp, 40.0f);
    // Written in the causes' enumeration order, not the order met.
    EXPECT_EQ(json::to_text(info.stutter_causes), R"({"cpu_spike":1,"os_jitter":2})");

    // Fixes the whole text, including key order. Without frames the averages are 0.0, but the
    // drive temperature is null, since no reading exists.
    SessionInfo empty = summarize_session("session_5", 100, 350, {});
    EXPECT_EQ(empty.duration_ms, 250u);
    EXPECT_EQ(json::to_text(empty),
              R"({"id":"session_5","started_at":100,"ended_at":350,"duration_ms":250,"frame_count":0,)"
              R"("stutter_count":0,"micro_stutter_count":0,"avg_cpu_pct":0.0,"avg_gpu_pct":0.0,"max_cpu_pct":0.0,)"
              R"("max_gpu_pct":0.0,"peak_ram_mb":0,"avg_frame_ms":0.0,"p99_frame_ms":0,"jitter_ms":0.0,)"
              R"("max_frame_ms":0,"stutter_causes":{},"peak_disk_read_mbps":0.0,"avg_nvme_temp":null})");
}

TEST(SessionSummary, HugeValuesNeverReachTheFileAsNull) {
    std::vector<SessionFrame> frames(2);
    // Each value fits a float, whose largest is about 3.4e38, but their sum of 6e38 becomes
    // infinity. The average is then expected as 0.
    frames[0].cpu_pct = 3e38f;
    frames[1].cpu_pct = 3e38f;  // the sum overflows
    SessionInfo info = summarize_session("s", 0, 0, frames);
    EXPECT_EQ(info.avg_cpu_pct, 0.0f);
    EXPECT_NE(json::to_text(info).find(R"("avg_cpu_pct":0.0)"), std::string::npos);
}

}  // namespace
}  // namespace vh::session
