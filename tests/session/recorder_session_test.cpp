// The recorder and the session files end to end through varnholt-invoke.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "commands/session/recorder.hpp"
#include "commands/session/session_store.hpp"
#include "json/parse.hpp"
#include "lib/command.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace vh::session {
namespace {

using test::HarnessOptions;
using test::TempDir;

// A stats argument with twelve of the sixteen RealtimeStats fields. The frames below are accepted
// with it, so the four left out are optional. Its timestamp_ms of 123 does not drive the timing:
// stutters and the session's duration follow the session clock.
const char* kStats =
    R"({"cpu_usage_percent":40,"cpu_freq_mhz":4700,"ram_used_mb":8000,"ram_total_mb":16000,"ram_usage_percent":50,)"
    R"("gpu_usage_percent":70,"disk_read_mbps":0,"disk_write_mbps":0,"nvme_temp_celsius":41,)"
    R"("pagefile_used_mb":0,"pagefile_total_mb":0,"timestamp_ms":123})";

// Points both HOME and APPDATA at the temporary folder, so the sessions folder ends up there
// whichever of the two is consulted. `clock` is a comma-separated list of millisecond readings
// that the program uses up in order. When it is empty the variable is left unset.
HarnessOptions with_home(const TempDir& home, std::string clock = "") {
    HarnessOptions options;
    options.env["HOME"] = home.str();
    options.env["APPDATA"] = home.str();
    if (!clock.empty()) options.env["VARNHOLT_SESSION_CLOCK"] = clock;
    return options;
}

// The closing newline ends the command, so several frames can simply be added together in a
// script.
std::string frame_line() { return std::string("record_frame {\"stats\":") + kStats + "}\n"; }

// Cuts out the text after the "value" key and drops the last character, the brace that closes the
// answer. An answer ending in "value":true} gives true. An error answer has no such key and gives
// an empty string.
std::string value_of(const std::string& line) {
    const std::string marker = "\"value\":";
    const std::size_t at = line.find(marker);
    return at == std::string::npos ? "" : line.substr(at + marker.size(), line.size() - at - marker.size() - 1);
}

TEST(RecorderSession, RecordStopListLoadDelete) {
    TempDir home;
    // Readings: id, start, three frames, stop.
    const std::string script = "is_recording {}\nstart_recording {}\nstart_recording {}\nis_recording {}\n" +
                               frame_line() + frame_line() + frame_line() +
                               "stop_recording {}\nis_recording {}\nrecord_frame {\"stats\":" + kStats +
                               "}\nstop_recording {}\nlist_sessions {}\n"
                               "load_session {\"sessionId\":\"session_1000\"}\n";
    // The clock holds six readings for a script with more commands than that. The second
    // start_recording is refused without using one up; otherwise the frames would shift and the
    // stop would not land on 6500.
    auto lines = test::run_session(script, with_home(home, "1000,1001,2001,3001,6001,6500"));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], R"({"command":"is_recording","ok":true,"value":false})");
    EXPECT_EQ(lines[1], R"({"command":"start_recording","ok":true,"value":"session_1000"})");
    EXPECT_EQ(lines[2], R"({"command":"start_recording","ok":false,"error":"Recording already in progress"})");
    EXPECT_EQ(lines[3], R"({"command":"is_recording","ok":true,"value":true})");
    EXPECT_EQ(value_of(lines[4]), "false");
    EXPECT_EQ(value_of(lines[5]), "false");
    EXPECT_EQ(value_of(lines[6]), "true");  // 3000 ms late
    // The duration runs from the start reading, not from the one in the id: 6500 - 1001 = 5499.
    // The one stutter is the third frame, which came at 6001 after 3001.
    const std::string stopped = value_of(lines[7]);
    EXPECT_NE(stopped.find(R"("info":{"id":"session_1000","started_at":1001,"ended_at":6500,"duration_ms":5499,)"
                           R"("frame_count":3,"stutter_count":1,)"),
              std::string::npos)
        << stopped;
    EXPECT_NE(stopped.find(R"("stutter_causes":{"os_jitter":1},"peak_disk_read_mbps":0.0,"avg_nvme_temp":41.0})"),
              std::string::npos)
        << stopped;
    EXPECT_EQ(lines[8], R"({"command":"is_recording","ok":true,"value":false})");
    // The stats here are complete, so the argument check passes and the refusal comes from the
    // recorder itself.
    EXPECT_EQ(lines[9], R"({"command":"record_frame","ok":false,"error":"No active recording"})");
    EXPECT_EQ(lines[10], R"({"command":"stop_recording","ok":false,"error":"No active recording"})");

    // The value begins with {"info": which is 8 characters long. The cut therefore starts at the
    // summary's opening brace and ends before the comma in front of "frames". The list must hold
    // exactly this text as its single entry.
    const std::string info = stopped.substr(8, stopped.find(",\"frames\"") - 8);
    EXPECT_EQ(value_of(lines[11]), "[" + info + "]");
    EXPECT_EQ(value_of(lines[12]), stopped);

    // The file is the same session, pretty-printed, without a final line break.
    const std::string file = test::read_all(home.path() / "Brenlow/sessions/session_1000.json");
    // 39 is the length of the expected opening, up to and including the comma after the id.
    EXPECT_EQ(file.substr(0, 39), "{\n  \"info\": {\n    \"id\": \"session_1000\",");
    EXPECT_EQ(file.back(), '}');
    EXPECT_NE(file.find("\"stutter_causes\": {\n      \"os_jitter\": 1\n    },"), std::string::npos);

    // A second run with the same home finds the session through its file. Deleting it twice
    // answers null both times: a session that is already gone is no error.
    auto removed = test::run_session(
        "delete_session {\"sessionId\":\"session_1000\"}\ndelete_session {\"sessionId\":\"session_1000\"}\n"
        "list_sessions {}\n",
        with_home(home));
    EXPECT_EQ(removed, (std::vector<std::string>{R"({"command":"delete_session","ok":true,"value":null})",
                                                 R"({"command":"delete_session","ok":true,"value":null})",
                                                 R"({"command":"list_sessions","ok":true,"value":[]})"}));
}

TEST(RecorderSession, StopKeepsTheRecordingWhenTheFileCannotBeWritten) {
    TempDir home;
    // A plain file occupies the folder's place, so the session cannot be stored beneath it and
    // stopping fails with the system's error 20.
    home.write("Brenlow/sessions", "a file where the folder should be");
    auto lines = test::run_session("start_recording {}\n" + frame_line() + "stop_recording {}\nis_recording {}\n",
                                   with_home(home, "1000,1000,1500,2000"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], R"x({"command":"stop_recording","ok":false,"error":"Not a directory (os error 20)"})x");
    // The failed stop must leave the recording active. If it were cleared first, the captured
    // frames would be lost with no file to show for them.
    EXPECT_EQ(lines[3], R"({"command":"is_recording","ok":true,"value":true})");
}

TEST(RecorderSession, ASessionIdTakenAlreadyMovesToTheNextFreeMillisecond) {
    TempDir home;
    // Neither text is a session, so it is the presence of the file name that makes an id taken,
    // not what the file holds.
    home.write("Brenlow/sessions/session_1000.json", "kept");
    home.write("Brenlow/sessions/session_1001.json", "kept too");
    auto lines = test::run_session("start_recording {}\n" + frame_line() + "stop_recording {}\n",
                                   with_home(home, "1000,1000,1500,2000"));
    ASSERT_EQ(lines.size(), 3u);
    // The clock proposes 1000. That and 1001 are in use, so the session is saved as session_1002,
    // and the answer and the file must both carry that id.
    EXPECT_NE(lines[2].find(R"("id":"session_1002")"), std::string::npos) << lines[2];
    EXPECT_EQ(test::read_all(home.path() / "Brenlow/sessions/session_1000.json"), "kept");
    EXPECT_EQ(test::read_all(home.path() / "Brenlow/sessions/session_1001.json"), "kept too");
    EXPECT_NE(test::read_all(home.path() / "Brenlow/sessions/session_1002.json").find(R"("id": "session_1002")"),
              std::string::npos);
}

TEST(RecorderSession, StatsArgumentIsCheckedBeforeTheRecorder) {
    TempDir home;
    // No recording is started here, yet none of the answers is "No active recording": a bad
    // argument is reported before the recorder's state is looked at.
    auto lines = test::run_session(
        "record_frame {}\n"
        "record_frame {\"stats\":{\"cpu_usage_percent\":1}}\n"
        "record_frame {\"stats\":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17]}\n"
        "record_frame {\"stats\":[1,2]}\n",
        with_home(home));
    ASSERT_EQ(lines.size(), 4u);
    const char* prefix =
        R"({"command":"record_frame","ok":false,"error":"invalid args `stats` for command `record_frame`: )";
    EXPECT_EQ(lines[0], prefix + std::string(R"(command record_frame missing required key stats"})"));
    // Fields are missed in their declared order. With cpu_usage_percent given, cpu_freq_mhz is the
    // first one found absent.
    EXPECT_EQ(lines[1], prefix + std::string("missing field `cpu_freq_mhz`\"}"));
    // Stats may also come as an array of values by position, but it must have exactly 16 of them.
    // 17 and 2 fail with different messages.
    EXPECT_EQ(lines[2], prefix + std::string(R"(invalid length 17, expected fewer elements in array"})"));
    EXPECT_EQ(lines[3], prefix + std::string(R"(invalid length 2, expected struct RealtimeStats with 16 elements"})"));
}

// A recording that has filled what its file can hold takes no more frames, and
// stopping it saves every frame it took.
TEST(RecorderSession, AFullRecordingTakesNoMoreFramesAndStopsWithItsFile) {
    TempDir home;
    ::setenv("APPDATA", home.str().c_str(), 1);
    // This test calls the recorder inside the test process, without the harness, which is why
    // APPDATA is set in the process's own environment above.
    monitor::RealtimeStats stats;
    stats.cpu_usage_percent = 41.5f;
    stats.gpu_usage_percent = 70.25f;
    stats.ram_used_mb = 8000;
    stats.timestamp_ms = 1'700'000'000'000;
    start_recording();
    // The loop ends when the recorder refuses a frame. The limit of one million is there so that a
    // recorder that never refuses fails the test instead of filling memory.
    std::size_t taken = 0;
    while (taken < 1'000'000 && record_frame(stats).has_value()) ++taken;
    EXPECT_GT(taken, 50'000u);
    EXPECT_LT(taken, 1'000'000u);
    // A full recording goes on refusing frames but stays active until it is stopped.
    EXPECT_EQ(record_frame(stats), std::nullopt);
    EXPECT_TRUE(is_recording());

    // Stopping writes the file, so APPDATA may be unset only after this call. It also leaves the
    // recorder idle for other tests in the same process.
    const SessionData stopped = stop_recording();
    ::unsetenv("APPDATA");
    EXPECT_FALSE(is_recording());
    EXPECT_EQ(stopped.frames.size(), taken);
    const std::filesystem::path file = home.path() / "Brenlow/sessions" / (stopped.info.id + ".json");
    // The loader refuses files above this size, so a recording allowed to outgrow it could be
    // saved but never opened again. The load below confirms that no frame was lost.
    EXPECT_LE(std::filesystem::file_size(file), max_session_bytes);
    EXPECT_EQ(load_session_file(*platform::DataFolder::at((home.path() / "Brenlow/sessions").string()), stopped.info.id)
                  .frames.size(),
              taken);
}

}  // namespace
}  // namespace vh::session
