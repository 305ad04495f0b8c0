// The three commands end to end through the harness, on the fixture desktop.
#include <gtest/gtest.h>

#include "hardware/desktop_sysroot.hpp"
#include "json/parse.hpp"
#include "support/harness.hpp"

namespace vh {
namespace {

// Points the system root, the registry file and HOME into the fixture folder, so a command run
// with these options reads the fixture and not the machine running the tests. The desktop must
// outlive the run.
test::HarnessOptions on(const test::DesktopSysroot& desktop) {
    return {{{"VARNHOLT_SYSROOT", desktop.root()},
             {"VARNHOLT_REGISTRY", desktop.root() + "/registry.json"},
             {"HOME", desktop.root()}},
            ""};
}

// Follows the keys from object to object and returns a reference into v, which must stay alive
// while the result is used. A missing key throws with its name, so the test ends there instead of
// following a null pointer.
const json::Value& at(const json::Value& v, std::initializer_list<const char*> path) {
    const json::Value* cur = &v;
    for (const char* key : path) {
        cur = cur->find(key);
        if (!cur) throw std::runtime_error(std::string("no key ") + key);
    }
    return *cur;
}

TEST(HardwareCommands, AnalysisOfTheFixtureDesktopFeedsTheRecommendation) {
    test::DesktopSysroot desktop;
    test::HarnessRun run = test::invoke("analyze_hardware", "{}", on(desktop));
    ASSERT_EQ(run.exit_code, 0) << run.out;
    json::Value analysis = json::parse(run.out);

    EXPECT_EQ(at(analysis, {"cpu", "model"}).as_string(), "AMD Ryzen 5 7600X 6-Core Processor");
    EXPECT_EQ(at(analysis, {"cpu", "current_max_clock_mhz"}).as_unsigned(), 5264u);  // 112 % of 4700
    // The figure is current minus expected: 5264 - 5300 = -36, so a negative value means the
    // processor falls short.
    EXPECT_EQ(at(analysis, {"cpu", "boost_deficit_mhz"}).as_signed(), -36);
    EXPECT_EQ(at(analysis, {"ram", "channel_mode"}).as_string(), "Dual");
    EXPECT_EQ(at(analysis, {"ram", "total_mb"}).as_unsigned(), 32768u);
    EXPECT_EQ(at(analysis, {"ram", "access_latency_ns"}).as_number(), 12.0);
    const json::Array& storage = at(analysis, {"storage"}).as_array();
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(storage.size(), 2u);
    EXPECT_EQ(at(storage[0], {"model"}).as_string(), "Samsung SSD 870");
    EXPECT_EQ(at(storage[0], {"interface"}).as_string(), "SATA SSD");
    EXPECT_EQ(at(storage[0], {"health"}).as_string(), "Good");
    EXPECT_EQ(at(storage[0], {"temp_celsius"}).as_number(), 38.0);
    // A drive without a temperature reading gives null, which stays distinct from a real 0
    // degrees.
    EXPECT_TRUE(at(storage[1], {"temp_celsius"}).is_null());
    EXPECT_EQ(at(storage[1], {"interface"}).as_string(), "NVMe PCIe");
    // Two discrete adapters of equal rank: the later one.
    EXPECT_EQ(at(analysis, {"gpu", "driver_version"}).as_string(), "6.1.0-18-amd64");
    EXPECT_EQ(at(analysis, {"score"}).as_unsigned(), 97u);  // the SATA system drive notice

    // The analysis text goes in exactly as it was printed, so this also checks that one command's
    // output is valid input for the other.
    test::HarnessRun recommendation =
        test::invoke("recommend_video_settings", "{\"analysis\":" + run.out + "}", on(desktop));
    ASSERT_EQ(recommendation.exit_code, 0) << recommendation.out;
    json::Value r = json::parse(recommendation.out);
    EXPECT_EQ(at(r, {"preset_name"}).as_string(), "Ultra");
    EXPECT_EQ(at(r, {"config", "texture_detail"}).as_unsigned(), 3u);
    EXPECT_EQ(at(r, {"config", "msaa_samples"}).as_unsigned(), 4u);
    EXPECT_TRUE(at(r, {"warnings"}).as_array().empty());
}

TEST(HardwareCommands, RecommendationRefusesAnIncompleteAnalysis) {
    test::HarnessRun missing = test::invoke("recommend_video_settings", "{}");
    EXPECT_EQ(missing.exit_code, 1);
    // The error is printed as a JSON string, hence the quotes inside the expected text.
    EXPECT_EQ(missing.out,
              "\"invalid args `analysis` for command `recommend_video_settings`: command recommend_video_settings "
              "missing required key analysis\"");

    test::DesktopSysroot desktop;
    test::HarnessRun run = test::invoke("analyze_hardware", "{}", on(desktop));
    ASSERT_EQ(run.exit_code, 0);
    // The summary is the record's last key.
    std::string text = run.out.substr(0, run.out.rfind(",\"summary\"")) + "}";
    // Cutting at the last ",\"summary\"" also removes the closing brace, which is why one is added
    // back. The input is then valid JSON that lacks just that key, so the refusal comes from the
    // field check and not from the parser.
    test::HarnessRun incomplete = test::invoke("recommend_video_settings", "{\"analysis\":" + text + "}");
    EXPECT_EQ(incomplete.out,
              "\"invalid args `analysis` for command `recommend_video_settings`: missing field `summary`\"");

    std::string bad_severity = run.out;
    // 17 is the length of "severity":"info" with its quotes and colon. The analysis must contain
    // at least one info notice; with none, find returns npos and replace throws.
    bad_severity.replace(bad_severity.find("\"severity\":\"info\""), 17, "\"severity\":\"error\"");
    test::HarnessRun refused = test::invoke("recommend_video_settings", "{\"analysis\":" + bad_severity + "}");
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_NE(refused.out.find("unknown variant `error`"), std::string::npos);
}

TEST(HardwareCommands, SystemInfoOfTheFixtureDesktop) {
    test::DesktopSysroot desktop;
    test::HarnessRun run = test::invoke("get_system_info", "{}", on(desktop));
    ASSERT_EQ(run.exit_code, 0) << run.out;
    // The whole output is compared as text, so key order and spacing count as well. The frequency
    // is the reported 4700, not the 5264 the analysis works out from the load figure, and the
    // memory total is 32000 where the analysis gives 32768. All three adapters are listed,
    // including the one whose model is unknown, and unknown memory sizes are null. Two adapters
    // carry the kernel release as their driver version, the same text that stands in brackets
    // after the system version.
    EXPECT_EQ(run.out,
              "{\"cpu\":{\"brand\":\"AMD Ryzen 5 7600X 6-Core Processor\",\"cores\":2,\"logical_processors\":4,"
              "\"frequency_mhz\":4700},"
              "\"gpus\":[{\"model\":\"NVIDIA GeForce RTX 3060\",\"vram_mb\":null,\"driver_version\":\"550.54.14\"},"
              "{\"model\":\"AMD Radeon RX 6700/6700 XT/6750 XT / 6800M/6850M XT\",\"vram_mb\":4095,"
              "\"driver_version\":\"6.1.0-18-amd64\"},"
              "{\"model\":\"Unknown GPU\",\"vram_mb\":null,\"driver_version\":\"6.1.0-18-amd64\"}],"
              "\"ram\":{\"total_mb\":32000,\"available_mb\":23437},"
              "\"os\":{\"name\":\"Debian GNU/Linux\",\"version\":\"12 (6.1.0-18-amd64)\",\"arch\":\"x86_64\"}}");
}

}  // namespace
}  // namespace vh
