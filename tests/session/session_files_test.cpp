// The sessions folder: what is listed, loaded and deleted, and what is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "commands/session/recording.hpp"
#include "commands/session/session_store.hpp"
#include "support/cost.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace vh::session {
namespace {

using test::TempDir;

// A summary written by hand, so the tests do not depend on the program's own writer. Without
// `with_optional`, ended_at and avg_nvme_temp are left out altogether; with it, avg_nvme_temp is
// present as null. The id goes in unescaped, which lets a test place invalid bytes in it.
std::string info_json(const std::string& id, std::uint64_t started_at, bool with_optional = true) {
    return R"({"id":")" + id + R"(","started_at":)" + std::to_string(started_at) +
           (with_optional ? R"(,"ended_at":)" + std::to_string(started_at + 10) : std::string()) +
           R"(,"duration_ms":10,"frame_count":0,"stutter_count":0,"micro_stutter_count":0,"avg_cpu_pct":0,)"
           R"("avg_gpu_pct":0,"max_cpu_pct":0,"max_gpu_pct":0,"peak_ram_mb":0,"avg_frame_ms":0,"p99_frame_ms":0,)"
           R"("jitter_ms":0,"max_frame_ms":0,"stutter_causes":{},"peak_disk_read_mbps":0)" +
           (with_optional ? R"(,"avg_nvme_temp":null)" : std::string()) + "}";
}

// `frames` is pasted in as raw JSON, so a caller can pass an array of the wrong shape as easily as
// a good one.
std::string session_json(const std::string& id, std::uint64_t started_at, const std::string& frames = "[]",
                         bool with_optional = true) {
    return R"({"info":)" + info_json(id, started_at, with_optional) + R"(,"frames":)" + frames + "}";
}

// An array of one frame, brackets included. Optional members such as gpu_pct and stutter_reason
// are absent. The capitals in CAUSE keep the search below from matching the key stutter_cause.
const std::string kFrameWithCause =
    R"([{"timestamp_ms":1,"elapsed_ms":1,"frame_time_ms":1,"cpu_pct":1,"ram_pct":1,"ram_used_mb":1,)"
    R"("disk_read_mbps":0,"disk_write_mbps":0,"pagefile_mb":0,"is_stutter":true,"stutter_cause":"CAUSE"}])";

// Swaps the five letters of the placeholder for `cause` in a copy. Any text is taken, including
// causes the reader does not know.
std::string frame_with_cause(const std::string& cause) {
    std::string f = kFrameWithCause;
    return f.replace(f.find("CAUSE"), 5, cause);
}

test::HarnessOptions home_options(const TempDir& home) {
    test::HarnessOptions options;
    options.env["HOME"] = home.str();
    options.env["APPDATA"] = home.str();
    return options;
}

TEST(SessionFiles, ListKeepsOnlyReadableSessionsNewestFirst) {
    TempDir dir;
    // The three good sessions are written out of order, so the expected order has to come from
    // sorting by started_at. One has a frame and one lacks the optional members.
    dir.write("session_1.json", session_json("session_1", 100, frame_with_cause("gpu_stall")));
    dir.write("session_3.json", session_json("session_3", 300, "[]", false));
    dir.write("session_2.json", session_json("session_2", 200));
    // Nearly all the files from here on carry started_at 900, so one that slipped through would
    // head the list. They differ from a listed file in one respect each: the extension, its case,
    // an empty name before it, or the content.
    dir.write("notes.txt", session_json("txt", 900));
    dir.write("old.JSON", session_json("upper", 900));
    dir.write(".json", session_json("dot-only", 900));
    dir.write("broken.json", "{\"info\":");
    dir.write("foreign.json", R"({"name":"not a session"})");
    dir.write("trailing.json", session_json("trailing", 900) + " x");
    dir.write("twice.json",
              R"({"info":)" + info_json("twice", 900) + R"(,"info":)" + info_json("twice", 900) + R"(,"frames":[]})");
    dir.write("cause.json", session_json("cause", 900, frame_with_cause("shader_stall")));
    // The lone byte E9 is an accented letter in Latin-1 but not valid UTF-8, so the file does not
    // count as text.
    dir.write("latin1.json", session_json("caf\xE9", 900));
    // A folder with a matching name must be passed over without spoiling the rest of the list.
    std::filesystem::create_directory(dir.path() / "folder.json");

    std::vector<SessionInfo> list = list_sessions_in(*platform::DataFolder::at(dir.str()));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, "session_3");
    EXPECT_FALSE(list[0].ended_at);
    EXPECT_FALSE(list[0].avg_nvme_temp);
    EXPECT_EQ(list[1].id, "session_2");
    EXPECT_EQ(list[2].id, "session_1");
    // A folder that does not exist gives an empty result instead of a handle.
    EXPECT_FALSE(platform::DataFolder::at((dir.path() / "missing").string()));
}

TEST(SessionFiles, LoadErrors) {
    TempDir home;
    home.write("Brenlow/sessions/broken.json", "{\"info\":\n  5}");
    home.write("Brenlow/sessions/cause.json", session_json("cause", 1, frame_with_cause("shader_stall")));
    home.write("Brenlow/sessions/latin1.json", session_json("caf\xE9", 1));
    // A well-formed session one level above the folder. If the id "../x" were joined to the path
    // as it stands, this would load, so the not-found answer below shows that it is not reached.
    home.write("Brenlow/x.json", session_json("outside", 1));
    struct Case {
        const char* id;
        const char* error;
    };
    const Case cases[] = {
        {"missing", "No such file or directory (os error 2)"},
        {"..", "No such file or directory (os error 2)"},
        {"../x", "No such file or directory (os error 2)"},
        {"..\\x", "No such file or directory (os error 2)"},
        {"a:b", "No such file or directory (os error 2)"},
        {"", "No such file or directory (os error 2)"},
        {"latin1", "stream did not contain valid UTF-8"},
        {"broken", "invalid type: integer `5`, expected struct SessionInfo at line 2 column 3"},
    };
    for (const Case& c : cases) {
        // The id goes through the JSON writer so that the backslash in one of the cases is
        // escaped. The error comes back as a JSON string with exit code 1.
        test::HarnessRun run = test::invoke(
            "load_session", json::to_text(std::map<std::string, std::string>{{"sessionId", c.id}}), home_options(home));
        EXPECT_EQ(run.exit_code, 1) << c.id;
        EXPECT_EQ(run.out, json::to_text(std::string(c.error))) << c.id;
    }
    test::HarnessRun cause = test::invoke("load_session", R"({"sessionId":"cause"})", home_options(home));
    EXPECT_NE(cause.out.find("unknown variant `shader_stall`, expected one of `none`, `cpu_spike`"), std::string::npos)
        << cause.out;

    // A null character cannot pass through the table above, whose C strings would end at it, so it
    // is sent here as a JSON escape.
    test::HarnessRun nul = test::invoke("load_session", R"({"sessionId":"x\u0000"})", home_options(home));
    EXPECT_EQ(nul.out, "\"No such file or directory (os error 2)\"");
    // An id of the wrong type is refused as an argument, before any file is looked for.
    test::HarnessRun not_text = test::invoke("load_session", R"({"sessionId":5})", home_options(home));
    EXPECT_EQ(not_text.out,
              "\"invalid args `sessionId` for command `load_session`: invalid type: integer `5`, expected a string\"");
}

// `n` copies of `piece` between brackets, comma-separated.
std::string listed(std::size_t n, const std::string& piece) {
    std::string text = "[";
    // The comma goes in front of each piece but the first: three copies of 0 give [0,0,0], and no
    // copies give an empty array.
    for (std::size_t i = 0; i < n; ++i) text += (i ? "," : "") + piece;
    return text + "]";
}

TEST(SessionFiles, ReadingIsLinearAndAWrongShapeFailsWhereItStands) {
    const std::string one_frame = frame_with_cause("none");
    // Strips the outer brackets, leaving the bare object for `listed` to repeat.
    const std::string frame = one_frame.substr(1, one_frame.size() - 2);
    // The factors of 50 and 100 even out the sizes: one step of n adds roughly one to two hundred
    // bytes in each shape, whether it is a whole frame or a run of tiny elements.
    const struct {
        const char* shape;
        std::function<std::string(std::size_t)> make;
    } shapes[] = {
        {"frames", [&](std::size_t n) { return session_json("s", 1, listed(n, frame)); }},
        {"numbers for frames", [](std::size_t n) { return session_json("s", 1, listed(n * 50, "0")); }},
        {"a member nobody reads",
         [](std::size_t n) { return R"({"extra":)" + listed(n * 50, "[0]") + session_json("s", 1).substr(1); }},
        {"open brackets", [](std::size_t n) { return std::string(n * 100, '['); }},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.shape);
        test::expect_linear(
            shape.make,
            [](const std::string& text) {
                // Some shapes are meant to be refused, and a refusal must be as cheap as a
                // success. A parse error is therefore an ordinary outcome here, while any other
                // exception still fails the test.
                try {
                    (void)parse_session_text(text);
                } catch (const json::ParseError&) {
                }
            },
            2000, 4);
    }
}

TEST(SessionFiles, AFileBeyondTheCapIsRefusedUnread) {
    TempDir home;
    const auto file = home.write("Brenlow/sessions/huge.json", session_json("huge", 1));
    // Growing the file pads it with zero bytes to one byte over the limit. The list leaves it out
    // silently, while loading it by name reports the size.
    std::filesystem::resize_file(file, max_session_bytes + 1);
    EXPECT_TRUE(list_sessions_in(*platform::DataFolder::at((home.path() / "Brenlow/sessions").string())).empty());
    test::HarnessRun run = test::invoke("load_session", R"({"sessionId":"huge"})", home_options(home));
    EXPECT_EQ(run.out, "\"File too large (os error 27)\"");
}

// A written session of `frames` plain frames, larger than the buffer the
// list reads files through.
SessionData long_session(std::uint64_t start, std::size_t frames) {
    // Frames follow each other at exactly 1000 ms, and the stop comes 1000 ms after the last. With
    // start 1000 and 1200 frames, the last frame is at 1201000 and the stop at 1202000.
    Recording r = begin_recording(start, start);
    monitor::RealtimeStats s;
    for (std::size_t i = 0; i < frames; ++i) {
        s.cpu_usage_percent = float(i % 90) + 0.5f;
        s.gpu_usage_percent = float(i % 70);
        record_sample(r, s, start + 1000 * (i + 1));
    }
    return finish_recording(r, start + 1000 * (frames + 1));
}

TEST(SessionFiles, ListReadsLongFilesToTheirEnd) {
    TempDir dir;
    const std::string pretty = json::to_pretty(long_session(1000, 1200));
    // Guards the fixture: at 512 KiB or less the text might fit the list's buffer, and the cases
    // below would no longer test reading on past it.
    ASSERT_GT(pretty.size(), std::size_t(512) << 10);
    // The last frame's cause. Changing it puts the fault almost at the end, where a reader that
    // stopped after the summary would miss it.
    const std::size_t last_cause = pretty.rfind("\"none\"");
    const struct {
        const char* name;
        std::string text;
        bool listed;
    } files[] = {
        {"written", pretty, true},
        {"compact", json::to_text(long_session(2000, 1200)), true},
        {"unknown-cause-at-the-end", std::string(pretty).replace(last_cause, 6, "\"hitch\""), false},
        {"half-written", pretty.substr(0, pretty.size() * 9 / 10), false},
        {"trailing", pretty + std::string(300000, '\n') + "}", false},
    };
    // The file names differ from the ids inside, so the ids in the list must come from the
    // content.
    for (const auto& f : files) dir.write(std::string(f.name) + ".json", f.text);
    std::vector<SessionInfo> list = list_sessions_in(*platform::DataFolder::at(dir.str()));
    // The three damaged files all begin with an intact summary. That is not enough: a file is
    // listed only if it is valid to its end.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "session_2000");  // through the full reader
    EXPECT_EQ(list[1].id, "session_1000");
    // The listed summary must equal, field for field, the one from parsing the whole text.
    EXPECT_EQ(json::to_text(list[1]), json::to_text(parse_session_text(pretty).info));
}

TEST(SessionFiles, DeleteTouchesOnlyFilesInsideTheFolder) {
    TempDir home;
    home.write("Brenlow/x.json", "outside");
    home.write("Brenlow/sessions/keep.json", "inside");
    // Each of these ids is answered like a successful delete, so the exit code cannot show whether
    // anything was removed. The two files are checked afterwards for that.
    for (const char* id : {"../x", "..", ".", "", "sub/keep", "a\\b", "c:d"}) {
        test::HarnessRun run = test::invoke(
            "delete_session", json::to_text(std::map<std::string, std::string>{{"sessionId", id}}), home_options(home));
        EXPECT_EQ(run.exit_code, 0) << id;
        EXPECT_EQ(run.out, "null") << id;
    }
    EXPECT_TRUE(std::filesystem::exists(home.path() / "Brenlow/x.json"));
    EXPECT_TRUE(std::filesystem::exists(home.path() / "Brenlow/sessions/keep.json"));
    // The counterpart: the same kind of call with a plain id does remove the file, so the ids
    // above left it alone because of their form.
    EXPECT_EQ(test::invoke("delete_session", R"({"sessionId":"keep"})", home_options(home)).out, "null");
    EXPECT_FALSE(std::filesystem::exists(home.path() / "Brenlow/sessions/keep.json"));
}

TEST(SessionFiles, WithoutADataFolder) {
    TempDir home;
    test::HarnessOptions options;
    // The byte FF never occurs in UTF-8, so neither variable can be read as text and no data
    // folder can be worked out.
    options.env["HOME"] = "\xFF";
    options.env["APPDATA"] = "\xFF";
    // The message quotes the value with the bad byte shown as U+FFFD, the bytes EF BF BD. The
    // quotes around it are escaped because the whole error is printed as a JSON string.
    const std::string error = "\"environment variable was not valid unicode: \\\"\xEF\xBF\xBD\\\"\"";
    // Listing treats an unusable environment as having no sessions, whereas loading and deleting
    // report the error.
    EXPECT_EQ(test::invoke("list_sessions", "{}", options).out, "[]");
    EXPECT_EQ(test::invoke("load_session", R"({"sessionId":"a"})", options).out, error);
    EXPECT_EQ(test::invoke("delete_session", R"({"sessionId":"a"})", options).out, error);

    // Nothing recorded yet: no folder.
    EXPECT_EQ(test::invoke("list_sessions", "{}", home_options(home)).out, "[]");
    EXPECT_EQ(test::invoke("delete_session", R"({"sessionId":"a"})", home_options(home)).out, "null");
}

}  // namespace
}  // namespace vh::session
