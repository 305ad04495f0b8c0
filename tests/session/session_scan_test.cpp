// The quick reading used by the list agrees with the full reader: whatever it
// accepts, the full reader accepts with the same summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include "commands/session/recording.hpp"
#include "commands/session/session_scan.hpp"
#include "commands/session/session_store.hpp"

namespace vh::session {
namespace {

// A written session: two stutter frames, then `plain` frames of varied values
// and a stutter whose reason holds Cyrillic letters.
std::string written_session(std::size_t plain = 4) {
    // The recording starts at 1000 and the first sample comes at 4000, which gives the first frame
    // the elapsed_ms of 3000 that the replacements below search for. Its cpu_pct of 95.5 and
    // gpu_pct of 12.25 are relied on in the same way.
    Recording r = begin_recording(1000, 1000);
    monitor::RealtimeStats s;
    s.cpu_usage_percent = 95.5f;
    s.gpu_usage_percent = 12.25f;
    s.ram_usage_percent = 93.0f;
    s.nvme_temp_celsius = 44.0f;
    record_sample(r, s, 4000);
    // From here the second frame has no GPU reading, so the text covers frames with and without
    // that value.
    s.gpu_usage_percent.reset();
    record_sample(r, s, 9000);
    std::uint64_t now = 9000;
    for (std::size_t i = 0; i < plain; ++i) {
        // The values vary so that the numbers differ in length and form. For i = 9 the CPU load is
        // 9 + 0.125 * 2 = 9.25, and dividing by 3 gives GPU loads with long fractions. Each fifth
        // frame has no GPU value.
        s.cpu_usage_percent = float(i % 97) + 0.125f * float(i % 7);
        s.ram_usage_percent = 60.0f;
        s.gpu_usage_percent = i % 5 == 0 ? std::nullopt : std::optional<float>(float(i % 89) / 3.0f);
        s.ram_used_mb = 9000 + i;
        s.timestamp_ms = now;
        // Steps of 1000 to 1012 ms, even enough for these frames to count as plain.
        now += 1000 + i % 13;
        record_sample(r, s, now);
    }
    s.cpu_usage_percent = 20.0f;
    s.ram_usage_percent = 95.0f;
    s.disk_write_mbps = 80.0f;
    // On top of the last step, a gap of five seconds makes the closing frame a stutter. High
    // memory use and disk writes with a low CPU load give it a different background from the first
    // two.
    now += 5000;
    record_sample(r, s, now);
    return json::to_pretty(finish_recording(r, now + 500));
}

// The file's bytes, delivered in pieces as a file is read.
class PieceSource {
public:
    // Keeps a view, not a copy, so the text must outlive the source.
    explicit PieceSource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t operator()(std::span<char> into) {
        // Hands out as much as fits, or what is left. `at_` never passes the end, so the
        // subtraction cannot wrap, and once all is delivered the result is 0, which marks the end
        // of the file.
        const std::size_t n = std::min(into.size(), bytes_.size() - at_);
        std::copy_n(bytes_.data() + at_, n, into.data());
        at_ += n;
        return n;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::optional<SessionInfo> scan_in_pieces(std::string_view text, std::size_t buffer_size) {
    std::vector<char> buffer(buffer_size);
    PieceSource source(text);
    // std::ref passes the source itself, so the read position advances in this one object even if
    // the callable is copied on the way. The buffer size sets how much of the file can be held at
    // a time.
    return scan_session_info(buffer, std::ref(source));
}

// The full reader's summary, compact, or nothing when it refuses the text.
std::optional<std::string> full_summary(std::string_view text) {
    // Only a parse error counts as a refusal; any other exception goes on and fails the test.
    try {
        return json::to_text(parse_session_text(text).info);
    } catch (const json::ParseError&) {
        return std::nullopt;
    }
}

// Changes the first match only, which for a frame member is in the first frame. The opening quote
// in the patterns matters: "cpu_pct" with its quote does not match avg_cpu_pct in the summary. If
// nothing matches, the test is marked failed and the text returned unchanged, so a stale pattern
// cannot pass unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(SessionScan, AgreesWithTheFullReader) {
    const std::string good = written_session();
    // Agreement alone would also hold for a scanner that declined everything, so the file as
    // written must be taken, both whole and through a small buffer.
    ASSERT_TRUE(scan_session_info(good)) << "the quick path must take the files we write";
    ASSERT_TRUE(scan_in_pieces(good, 1500));

    const std::string first_frame_key = "\"timestamp_ms\": ";
    // Good and bad texts are mixed without a mark, because the full reader is the judge of each.
    // Many sit on a boundary: 18446744073709551615 is the largest 64-bit unsigned value and the
    // next one overflows, while 1 followed by 39 zeros exceeds the float maximum of about 3.4e38
    // and 3 followed by 37 zeros does not. Among the added bytes, C0 AF is an overlong form and ED
    // A0 80 a surrogate, both invalid UTF-8, while F0 9F 98 80 is a valid character.
    const std::vector<std::string> texts = {
        good,
        json::to_text(parse_session_text(good)),  // compact
        good + " \n",
        good + std::string(1, '\0'),
        good + "x",
        good + std::string(100000, ' '),
        good + std::string(100000, ' ') + "x",  // beyond the buffer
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
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 0.000000000001,"),  // fifteen characters
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 0.0000000000001,"),  // sixteen
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 0.00000000000001,"),  // as long as one look
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 0.000000000000001,"),  // longer
        replaced(good, "\"cpu_pct\": 95.5,", "\"cpu_pct\": 123456789012345.,"),  // a look ending in its dot
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 0,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 03000,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 3000e0,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 999999999999999,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 1000000000000000,"),
        replaced(good, "\"elapsed_ms\": 3000,", "\"elapsed_ms\": 10000000000000000,"),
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
        const std::optional<std::string> full = full_summary(text);
        // Each text is read whole, through 1500 bytes and through 64 KiB, since where the buffer
        // ends must not change an answer.
        for (const std::optional<SessionInfo>& scanned :
             {scan_session_info(text), scan_in_pieces(text, 1500), scan_in_pieces(text, 64 << 10)}) {
            // Declining is allowed even for a valid text. It means only that the quick reading
            // does not vouch for it.
            if (!scanned) continue;
            ++quick;
            // The message shows just the first 300 characters, as some of the texts carry 100000
            // blanks.
            ASSERT_TRUE(full) << text.substr(0, 300);
            EXPECT_EQ(json::to_text(*scanned), *full);
        }
    }
    // Counts accepted readings, not texts; one text can add up to three.
    EXPECT_GE(quick, 15);  // the plain variations stay on the quick path
}

// Buffers of every size from a few bytes up: the end of what is held falls at
// every place inside the summary and the frames.
TEST(SessionScan, TakesTheFileInPiecesOfAnySize) {
    const std::string text = written_session();
    // D1 is the first byte of a two-byte Cyrillic letter. With such letters in the text, some
    // buffer sizes end between the two bytes of one character.
    ASSERT_NE(text.find("\xD1"), std::string::npos) << "the fixture holds a Cyrillic reason";
    const std::optional<std::string> full = full_summary(text);
    ASSERT_TRUE(full);
    // The last sizes hold the entire text at once, the final one with a byte to spare.
    for (std::size_t size = 8; size <= text.size() + 1; ++size) {
        const std::optional<SessionInfo> scanned = scan_in_pieces(text, size);
        // Once half the buffer holds a frame and the first fill the summary,
        // the quick reading takes the file.
        if (size >= 1400) {
            ASSERT_TRUE(scanned) << size;
        }
        // Below 1400 bytes the scan may decline, but an answer it does give must still be the
        // right one.
        if (scanned) {
            ASSERT_EQ(json::to_text(*scanned), *full) << size;
        }
    }
}

// Frames checked in several runs at once: a frame anywhere that the quick
// check does not take is left to the general reading, and one that is no
// frame refuses the file.
TEST(SessionScan, AFrameAnywhereInALongFileDecides) {
    const std::string good = written_session(600);
    const std::string frame_key = "      \"timestamp_ms\": ";
    std::vector<std::size_t> frame_starts;
    // Notes where each frame begins. The key stands once in a frame, and its six blanks of
    // indentation are part of the pattern. Searching on from `at + 1` keeps the loop from finding
    // the same place again.
    for (std::size_t at = good.find(frame_key); at != std::string::npos; at = good.find(frame_key, at + 1))
        frame_starts.push_back(at);
    // 600 plain frames and three stutters make 603, so the fixed positions used below all exist.
    ASSERT_GT(frame_starts.size(), 600u);
    // `valid` states whether the changed text is still a session. Other blanks and a long number
    // are unusual but correct, so there the scan may either decline or give the right summary.
    const struct {
        const char* change;
        std::string from, to;
        bool valid;
    } changes[] = {
        {"unknown cause", "\"stutter_cause\": \"none\"", "\"stutter_cause\": \"shader_stall\"", false},
        {"missing field", "\"pagefile_mb\": 0,", "", false},
        {"string for a number", "\"pagefile_mb\": 0", "\"pagefile_mb\": \"0\"", false},
        {"other blanks", "\"pagefile_mb\": 0", "\"pagefile_mb\" :0", true},
        {"long number", "\"pagefile_mb\": 0", "\"pagefile_mb\": 1000000000000000000", true},
    };
    for (const auto& c : changes) {
        // Positions near the start, in the middle and near the end. The first two frames and the
        // last one are stutters without the cause "none", so the nearest plain frames are used:
        // with 603 frames, size - 2 is index 601, the last plain one.
        for (const std::size_t frame :
             {std::size_t(3), std::size_t(150), std::size_t(300), std::size_t(451), frame_starts.size() - 2}) {
            std::string text = good;
            // Searching from the frame's start puts the change in that frame. `text` is a new copy
            // each time, so exactly one frame is altered.
            const std::size_t at = text.find(c.from, frame_starts[frame]);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, c.from.size(), c.to);
            const std::optional<std::string> full = full_summary(text);
            // Checks the table itself against the full reader before the scan is judged by it.
            ASSERT_EQ(full.has_value(), c.valid) << c.change;
            for (const std::optional<SessionInfo>& scanned :
                 {scan_session_info(text), scan_in_pieces(text, 2048), scan_in_pieces(text, 64 << 10),
                  scan_in_pieces(text, 256 << 10)}) {
                // For an invalid text every buffer size must decline; a single acceptance would
                // list a file that cannot be loaded.
                if (!c.valid) {
                    EXPECT_FALSE(scanned) << c.change << " in frame " << frame;
                }
                if (scanned) {
                    EXPECT_EQ(json::to_text(*scanned), full) << c.change << " in frame " << frame;
                }
            }
        }
    }
}

// A file that changes while it is read: whatever the reading answers holds
// for the bytes it was given.
TEST(SessionScan, AFileChangingBetweenPiecesGivesTheAnswerForWhatWasRead) {
    // Two recordings with the same beginning but 200 and 300 plain frames, so their summaries
    // differ, for instance in the frame count.
    const std::string before = written_session(200);
    const std::string after = written_session(300);
    for (const std::size_t cut : {std::size_t(700), before.size() / 2, before.size() - 40}) {
        // After the cut the reading goes on in the other file at the same offset, three bytes
        // further on, or not at all, as if the file had been cut short.
        for (const std::string& rest : {after.substr(cut), after.substr(cut + 3), std::string()}) {
            // The joined text is exactly what the scan receives, so the full reader can be asked
            // about the same bytes.
            const std::string delivered = before.substr(0, cut) + rest;
            const std::optional<SessionInfo> scanned = scan_in_pieces(delivered, 4096);
            if (scanned) {
                // If the full reader refuses the joined text, its summary is empty and the
                // comparison fails, so this also catches a scan that accepts a broken mixture.
                EXPECT_EQ(json::to_text(*scanned), full_summary(delivered)) << cut;
            }
        }
    }
}

}  // namespace
}  // namespace vh::session
