/*
 * Drives the watcher commands in a real session process and checks its output lines against
 * changes made on disk. Answers and events share one output stream, so an unwanted event shows up
 * as the wrong next line. The tests use this to prove silence without sleeping: they go on to an
 * action with a known line and expect that line next.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "json/codec.hpp"
#include "support/harness.hpp"
#include "support/session_process.hpp"
#include "support/temp_dir.hpp"

namespace vh::test {
namespace {

namespace fs = std::filesystem;

// One write call, so the file reports exactly one change.
void append(const fs::path& file, std::string_view text) {
    // O_CREAT lets the same helper make a new file. The ASSERTs return from this helper alone, not
    // from the calling test.
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, text.data(), text.size()), ssize_t(text.size()));
    ::close(fd);
}

std::string changed(const std::string& file) {
    // to_text adds the quotes and escapes around the name, so the literal has none there.
    return R"({"event":"cs2://config-changed","payload":{"file":)" + json::to_text(file) + R"(,"kind":"modify"}})";
}

std::string answered(const std::string& command) {
    return R"({"command":")" + command + R"(","ok":true,"value":null})";
}

std::string start_line(const std::string& cfg, const std::string& userdata) {
    // The text brings its own newline and send adds another; the session skips the empty line this
    // makes. The paths go through to_text so that they are valid JSON strings.
    return "start_cs2_watcher {\"cfgPath\":" + json::to_text(cfg) + ",\"userdataCfgPath\":" + json::to_text(userdata) +
           "}\n";
}

// Each step waits for the harness's answer before touching files, so the test
// holds however slowly the machine runs.
TEST(WatcherSession, ReportsChangedEntriesOfBothFoldersUntilStopped) {
    TempDir home;
    const fs::path cfg = home.path() / "game" / "cfg";
    const fs::path user = home.path() / "userdata" / "cfg";
    fs::create_directories(cfg / "sub");
    fs::create_directories(user);
    // These files exist before the watcher starts, so making them causes no event.
    for (const fs::path& f : {cfg / "config.cfg", cfg / "a.cfg", cfg / "old.cfg", user / "cs2_user_keys_0_slot0.vcfg"})
        home.write(fs::relative(f, home.path()).string(), "");
    home.write("plain-file", "");

    SessionProcess session;
    session.send(start_line(cfg.string(), user.string()));
    // Once the answer is here the folders are being watched; changes made earlier could be missed.
    ASSERT_EQ(session.next_line(), answered("start_cs2_watcher"));

    append(cfg / "config.cfg", "bind x jump\n");
    append(user / "cs2_user_keys_0_slot0.vcfg", "x\n");
    // One rename inside the folder is expected as two events, the old name and then the new.
    fs::rename(cfg / "a.cfg", cfg / "b.cfg");
    // Neither this removal nor the write inside `sub` below may be reported: removals give no
    // event, and subfolders are not watched.
    fs::remove(cfg / "old.cfg");
    append(cfg / "sub" / "inside.cfg", "x\n");
    fs::create_directory(cfg / "newsub");
    // The new folder comes last and is reported like a file, so an event for the removal or for
    // inside.cfg would displace one of these five.
    EXPECT_EQ(session.next_lines(5), (std::vector<std::string>{
                                         changed("config.cfg"),
                                         changed("cs2_user_keys_0_slot0.vcfg"),
                                         changed("a.cfg"),
                                         changed("b.cfg"),
                                         changed("newsub"),
                                     }));

    // Two starts in a row on one folder named two ways: one watcher, one registration.
    session.send(start_line(cfg.string(), (cfg / "sub" / "..").string()));
    // "cfg/sub/.." is cfg itself. Each start replaces the watcher before it, so the user folder is
    // no longer watched.
    session.send(start_line(cfg.string(), (cfg / "sub" / "..").string()));
    EXPECT_EQ(session.next_lines(2),
              (std::vector<std::string>{answered("start_cs2_watcher"), answered("start_cs2_watcher")}));
    append(user / "cs2_user_keys_0_slot0.vcfg", "no longer watched\n");
    // A second registration of the same folder would report this write twice, and the extra line
    // would turn up where the stop answer is expected.
    append(cfg / "config.cfg", "once\n");
    EXPECT_EQ(session.next_line(), changed("config.cfg"));

    session.send("stop_cs2_watcher {}");
    EXPECT_EQ(session.next_line(), answered("stop_cs2_watcher"));
    // Must stay silent; an event for it would come before one of the answers or the marker event
    // read below.
    append(cfg / "config.cfg", "after stop\n");
    // Nothing to watch: a missing folder and a file.
    session.send(start_line((home.path() / "missing").string(), (home.path() / "plain-file").string()));
    // Folders that cannot be watched are no error: the command still answers ok.
    EXPECT_EQ(session.next_line(), answered("start_cs2_watcher"));
    append(cfg / "config.cfg", "nothing watched\n");
    // A change in a folder watched now is the next event: none came for the writes above.
    const fs::path marker = home.path() / "marker";
    // Written before the start, so the append further down is the first change the new watcher can
    // see.
    home.write("marker/marker.cfg", "");
    session.send(start_line(marker.string(), marker.string()));
    EXPECT_EQ(session.next_line(), answered("start_cs2_watcher"));
    append(marker / "marker.cfg", "x\n");
    EXPECT_EQ(session.next_line(), changed("marker.cfg"));
    // An empty rest shows that nothing followed the marker event, not even a second copy from
    // naming the folder twice.
    EXPECT_EQ(session.finish(), std::vector<std::string>{});
}

TEST(WatcherSession, StopWithoutWatcherAndMissingArguments) {
    // Stopping with no watcher running is answered as a success. In the second command cfgPath is
    // present, though empty, so the error names the key that is absent.
    std::vector<std::string> lines = run_session("stop_cs2_watcher {}\nstart_cs2_watcher {\"cfgPath\":\"\"}\n");
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            answered("stop_cs2_watcher"),
            R"({"command":"start_cs2_watcher","ok":false,"error":"invalid args `userdataCfgPath` for command `start_cs2_watcher`: command start_cs2_watcher missing required key userdataCfgPath"})",
        }));
}

}  // namespace
}  // namespace vh::test
