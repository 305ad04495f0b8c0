// The quick reading used by the list agrees with the full reader: whatever it
// accepts, the full reader accepts with the same summary.
#include <gtest/gtest.h>

#include "commands/session/recording.hpp"
#include "commands/session/session_scan.hpp"
#include "commands/session/session_store.hpp"

namespace vh::session {
namespace {

std::string written_session() {
    Recording r = begin_recording(1000, 1000);
    monitor::RealtimeStats s;
    s.cpu_usage_percent = 95.5f;
    s.gpu_usage_percent = 12.25f;
    s.ram_usage_percent = 93.0f;
    s.nvme_temp_celsius = 44.0f;
    record_sample(r, s, 4000);
    s.gpu_usage_percent.reset();
    record_sample(r, s, 9000);
    return json::to_pretty(finish_recording(r, 9500));
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(SessionScan, AgreesWithTheFullReader) {
    const std::string good = written_session();
    ASSERT_TRUE(scan_session_info(good)) << "the quick path must take the files we write";

    const std::string first_frame_key = "\"timestamp_ms\": ";
    const std::vector<std::string> texts = {
        good,
        json::to_text(parse_session_text(good)),  // compact
        good + " \n",
        good + std::string(1, '\0'),
        good + "x",
        replaced(good, "\"frames\": [", "\"frames\": 5, \"x\": ["),
        replaced(good, "\"frames\": [", "\"other\": 1, \"frames\": ["),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 3000, \"elapsed_ms\": 3000,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"unknown\": [1, {\"a\": null}],"),
        replaced(good, "\"elapsed_ms\": 3000,", ""),
        replaced(good, "\n      \"elapsed_ms\": 3000,", "\n\t\"elapsed_ms\":3000 ,"),  // laid out otherwise
        replaced(good, "\"gpu_pct\": 12.25,", ""),
        replaced(good, "\"gpu_pct\": 12.25,", "\"gpu_pct\": 1e2,"),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": null,"),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": -0,"),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 007,"),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 1" + std::string(400, '0') + ","),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 1" + std::string(39, '0') + ","),  // past the f32 range
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 3" + std::string(37, '0') + ".5,"),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": -0.5,"),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 95.,"),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": .5,"),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 9.5.5,"),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 9-5,"),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": -,"),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 95.5e1,"),
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 0.000000000001,"),   // fifteen characters
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 0.0000000000001,"),  // sixteen
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 0,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 03000,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 3000e0,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 999999999999999,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 1000000000000000,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 18446744073709551615,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 18446744073709551616,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 3000.0,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": -1,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": \"3000\","),
        replaced(good, "\"is_stutter\": true", "\"is_stutter\": 1"),
        replaced(good, "\"stutter_cause\": \"cpu_spike\"", "\"stutter_cause\": \"shader_stall\""),
        replaced(good, "\"stutter_cause\": \"cpu_spike\"", "\"stutter_cause\": \"cpu\\u005fspike\""),
        replaced(good, "\"stutter_reason\": \"", "\"stutter_reason\": \"\\n"),
        replaced(good, "\"stutter_reason\": \"", "\"stutter_reason\": \"\xC0\xAF"),
        replaced(good, "\"stutter_reason\": \"", "\"stutter_reason\": \"\xED\xA0\x80"),
        replaced(good, "\"stutter_reason\": \"", "\"stutter_reason\": \"\xF0\x9F\x98\x80 "),
        replaced(good, "\"stutter_reason\": \"", "\"stutter_reason\": \"\t"),
        replaced(good, first_frame_key, "\xC3\xA9" + first_frame_key),
        replaced(good, "\"avg_nvme_temp\": 44.0", "\"avg_nvme_temp\": 44.0, \"avg_nvme_temp\": 1"),
        replaced(good, "\"id\": \"session_1000\"", "\"id\": \"se}ss{ion\""),
        "{\"info\": [1], \"frames\": []}",
        "{\"frames\": [], \"info\": " + json::to_text(parse_session_text(good).info) + "}",
        "{\"frames\": [[1,2,3]], \"info\": " + json::to_text(parse_session_text(good).info) + "}",
        "{}",
        "",
    };
    int quick = 0;
    for (const std::string& text : texts) {
        std::optional<SessionInfo> scanned = scan_session_info(text);
        std::optional<std::string> full;
        try {
            full = json::to_text(parse_session_text(text).info);
        } catch (const json::ParseError&) {
        }
        if (scanned) {
            ++quick;
            ASSERT_TRUE(full) << text.substr(0, 300);
            EXPECT_EQ(json::to_text(*scanned), *full);
        }
    }
    EXPECT_GE(quick, 5);  // the plain variations stay on the quick path
}

}  // namespace
}  // namespace vh::session
