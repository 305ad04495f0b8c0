// The bottleneck verdicts, their order and the numbers in their texts.
#include <gtest/gtest.h>

#include <functional>

#include "commands/monitor/bottleneck.hpp"
#include "stats_fixture.hpp"

namespace vh::monitor {
namespace {

using test::quiet_stats;

// Each case changes a few fields of the quiet stats and names the one verdict expected. The cases
// sit on or near the limits: 90 °C on the CPU is still balanced, while 95 gives 0.75 and 104 is
// held at 1.0. For the CPU verdict, 90 % load gives (90 - 70) / 30, about 0.67.
TEST(Bottleneck, VerdictTable) {
    struct Case {
        const char* what;
        std::function<void(RealtimeStats&)> bend;
        BottleneckKind kind;
        float severity;
    };
    const Case cases[] = {
        {"quiet", [](RealtimeStats&) {}, BottleneckKind::balanced, 0.0f},
        {"Tc 90 is not hot", [](RealtimeStats& s) { s.cpu_temp_celsius = 90.0f; }, BottleneckKind::balanced, 0.0f},
        {"Tc 95", [](RealtimeStats& s) { s.cpu_temp_celsius = 95.0f; }, BottleneckKind::thermal_cpu, 0.75f},
        {"Tc 100 caps", [](RealtimeStats& s) { s.cpu_temp_celsius = 104.0f; }, BottleneckKind::thermal_cpu, 1.0f},
        {"order decides",
         [](RealtimeStats& s) {
             // The graphics load and the memory load would each give a verdict of their own, as
             // later cases show; the CPU temperature is tested before both.
             s.cpu_temp_celsius = 95.0f;
             s.gpu_usage_percent = 99.0f;
             s.ram_usage_percent = 95.0f;
         },
         BottleneckKind::thermal_cpu, 0.75f},
        {"Tg 95", [](RealtimeStats& s) { s.gpu_temp_celsius = 95.0f; }, BottleneckKind::thermal_gpu, 0.8f},
        {"vram without total", [](RealtimeStats& s) { s.gpu_vram_used_mb = 7500; }, BottleneckKind::vram,
         (7500.0f / 8192.0f * 100.0f - 80.0f) / 20.0f},
        {"vram total 0",
         [](RealtimeStats& s) {
             // A total of 0 gives no memory verdict, unlike a total that is not set, which the
             // case above counts as 8192 MB: 7500 / 8192 is 91.6 %, and (91.6 - 80) / 20 gives
             // about 0.58.
             s.gpu_vram_used_mb = 7500;
             s.gpu_vram_total_mb = 0;
         },
         BottleneckKind::balanced, 0.0f},
        {"ram 90", [](RealtimeStats& s) { s.ram_usage_percent = 90.0f; }, BottleneckKind::ram, 0.6f},
        {"cpu with gpu null", [](RealtimeStats& s) { s.cpu_usage_percent = 90.0f; }, BottleneckKind::cpu,
         (90.0f - 70.0f) / 30.0f},
        {"gpu at 60 is not low",
         [](RealtimeStats& s) {
             // A CPU verdict needs a graphics load that is below 60 or unknown, so 86 % CPU with
             // exactly 60 % stays balanced.
             s.cpu_usage_percent = 86.0f;
             s.gpu_usage_percent = 60.0f;
         },
         BottleneckKind::balanced, 0.0f},
        {"gpu 95", [](RealtimeStats& s) { s.gpu_usage_percent = 95.0f; }, BottleneckKind::gpu, 0.75f},
    };
    for (const Case& c : cases) {
        RealtimeStats s = quiet_stats();
        c.bend(s);
        BottleneckReport r = analyze_bottleneck(s);
        EXPECT_EQ(r.bottleneck, c.kind) << c.what;
        EXPECT_FLOAT_EQ(r.severity, c.severity) << c.what;
        EXPECT_FALSE(r.title.empty()) << c.what;
        EXPECT_GE(r.recommendations.size(), 3u) << c.what;
    }
}

TEST(Bottleneck, TextsCarryTheMeasuredValues) {
    RealtimeStats s = quiet_stats();
    s.gpu_vram_used_mb = 7500;
    BottleneckReport vram = analyze_bottleneck(s);
    // 91.55 % is rounded to 92, and the text prints the assumed total of 8192 MB because none was
    // set.
    EXPECT_EQ(vram.description, "VRAM заполнена на " + std::string("92") + "% (" + "7500" + " МБ / " + "8192" +
                                    " МБ). CS2 выгружает текстуры в ОЗУ — фризы неизбежны.");
    ASSERT_EQ(vram.cs2_settings.size(), 1u);
    EXPECT_EQ(vram.cs2_settings[0].cvar, "mat_picmip");

    s = quiet_stats();
    s.cpu_usage_percent = 40.4f;
    s.ram_usage_percent = 55.6f;
    BottleneckReport balanced = analyze_bottleneck(s);
    // Loads are rounded to the nearest whole number, 40.4 to 40 and 55.6 to 56, and the graphics
    // load that was never set is printed as 0.
    EXPECT_EQ(balanced.description, "CPU: " + std::string("40") + "%, GPU: " + "0" + "%, RAM: " + "56" +
                                        "%. Критических узких мест не обнаружено.");
    ASSERT_EQ(balanced.cs2_settings.size(), 1u);
    EXPECT_EQ(balanced.cs2_settings[0].cvar, "fps_max");

    // Graphics hints are shared by the two graphics verdicts.
    s = quiet_stats();
    s.gpu_usage_percent = 95.0f;
    BottleneckReport gpu = analyze_bottleneck(s);
    s = quiet_stats();
    s.gpu_temp_celsius = 90.0f;
    BottleneckReport hot_gpu = analyze_bottleneck(s);
    ASSERT_EQ(gpu.cs2_settings.size(), 3u);
    // Comparing the JSON text covers every written field of the settings and their order.
    EXPECT_EQ(json::to_text(gpu.cs2_settings), json::to_text(hot_gpu.cs2_settings));
    EXPECT_EQ(gpu.cs2_settings[0].cvar, "mat_antialias");
}

TEST(Bottleneck, MemoryUpgradeAndFreeAmount) {
    struct Case {
        std::uint64_t total, used;
        const char* upgrade_gb;
        const char* free_mb;
    };
    // The upgrade advised is the next multiple of 8 GB above the installed size: 16000 MB is 15.6
    // GB and gives 16, while a full 16384 MB gives 24. Free memory is total minus used, 16384 -
    // 14745 = 1639. The amounts are unsigned, so the last case guards against a wrap-around.
    const Case cases[] = {
        {16384, 14745, "24", "1639"},
        {16000, 14400, "16", "1600"},
        {32768, 29491, "40", "3277"},
        {8192, 9000, "16", "0"},  // used above total: nothing free
    };
    for (const Case& c : cases) {
        RealtimeStats s = quiet_stats();
        s.ram_total_mb = c.total;
        s.ram_used_mb = c.used;
        // The verdict and the percentage in the text come from this field, not from used and
        // total, which would give about 110 % in the last case.
        s.ram_usage_percent = 90.0f;
        BottleneckReport r = analyze_bottleneck(s);
        ASSERT_EQ(r.bottleneck, BottleneckKind::ram);
        // The upgrade line has to stay the last recommendation, as it is looked up by position.
        EXPECT_EQ(r.recommendations.back(), "Рассмотреть апгрейд до " + std::string(c.upgrade_gb) + " ГБ ОЗУ")
            << c.total;
        EXPECT_EQ(r.description, "ОЗУ заполнена на " + std::string("90") + "% (свободно " + c.free_mb +
                                     " МБ). Windows использует файл подкачки — это вызывает фризы и микролаги.")
            << c.total;
    }
}

TEST(Bottleneck, ReportWritesEnumAsText) {
    RealtimeStats s = quiet_stats();
    s.gpu_usage_percent = 95.0f;
    // The expected prefix is exactly 35 characters long; the two must be changed together.
    EXPECT_EQ(json::to_text(analyze_bottleneck(s)).substr(0, 35), R"({"bottleneck":"gpu","severity":0.75)");
}

}  // namespace
}  // namespace vh::monitor
