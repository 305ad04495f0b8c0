// The player's files under a kill, a full disk, many writers at once and
// planted files: every file on disk is the old or the new version, whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <algorithm>

#include "durability_fixture.hpp"
#include "json/codec.hpp"
#include "platform/files/files.hpp"
#include "support/small_disk.hpp"
#include "support/temp_dir.hpp"

namespace vh::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each writer gets a fresh HOME and 40 runs, and all its files are checked after every run, so
// damage is reported with the run that caused it.
TEST(Durability, KilledWritersLeaveEveryFileWhole) {
    constexpr int kRuns = 40;
    for (const WriterCase& writer : writer_cases()) {
        TempDir home;
        const Place place{home.str()};
        // The valid contents come from a separate scratch folder, so they are known before any
        // kill and cannot include a damaged file.
        const auto whole = whole_file_test(writer, place.lines);
        writer.plant(place);
        std::size_t checked = 0;
        const int killed = run_killed_writes(writer, place, kRuns, [&](int run) {
            for (const auto& [file, text] : snapshot(writer, place)) {
                ++checked;
                // A failed assertion leaves only this callback, not the test, so the remaining
                // runs still go on.
                ASSERT_TRUE(whole(text)) << writer.name << ": " << file << " is not whole after run " << run << " ("
                                         << text.size() << " bytes)";
            }
        });
        std::cout << "kill test, " << writer.name << ": " << kRuns << " runs, " << killed << " killed, " << checked
                  << " files checked\n";
        // If no run was killed, the checks above would have shown nothing about interrupted
        // writes.
        EXPECT_GT(killed, 0) << writer.name;
    }
}

// A write that finds no room must report it and change nothing, neither the target nor the copy
// from the earlier write.
TEST(Durability, FullDiskLeavesEveryFileAsItWas) {
    for (const WriterCase& writer : writer_cases()) {
        SmallDisk disk(2 * 1024 * 1024);
        VH_REQUIRE_SMALL_DISK(disk);
        const Place place{disk.at("home")};
        fs::create_directories(place.home);
        writer.plant(place);
        run_call(place, writer.call(place, 0));  // a copy exists too
        const auto before = snapshot(writer, place);
        // The order matters: planting and the first write need room, and the snapshot must be
        // taken before the write that is expected to fail.
        disk.fill();

        // Version 1 differs from the version 0 already there, so a write that got through, even in
        // part, would show in the comparison.
        const HarnessRun run = run_call(place, writer.call(place, 1));
        // Writers word their errors differently, so only the system's part of the message is
        // looked for.
        EXPECT_NE(run.out.find("No space left on device (os error 28)"), std::string::npos)
            << writer.name << ": " << run.out;
        // Comparing whole maps also catches a partial new copy left behind, not just changed
        // content.
        EXPECT_EQ(snapshot(writer, place), before) << writer.name;
    }
}

// Sends 1000 writes and restores to one harness session, all on the same few files. Which write
// comes last is not fixed, so the test asks only that each file ends up as one complete content.
TEST(Durability, ConcurrentMixedWritesLeaveEveryFileWhole) {
    TempDir home;
    const Place place{home.str(), 20};
    std::string script;
    std::vector<std::function<bool(const std::string&)>> whole;
    const auto& cases = writer_cases();
    // The session writer, last, records one session at a time: it is not in the mix.
    for (const WriterCase& writer : cases) {
        writer.plant(place);
        // The session writer gets a predicate here as well, which keeps the indexes of this list
        // in step with the cases.
        whole.push_back(whole_file_test(writer, place.lines));
    }
    // A copy to restore, as an earlier write would have left it.
    const std::string copy = place.at("Brenlow/backups/autoexec_1.cfg");
    fs::create_directories(fs::path(copy).parent_path());
    platform::write_file(copy, "exec restored");
    const std::string restore =
        "& restore_backup " +
        json::to_text(std::map<std::string, std::string>{{"backupPath", copy}, {"cfgPath", place.at("cfg")}}) + "\n";

    constexpr int kCalls = 1000;
    int sent = 0;
    // A round holds three writes, and every third round adds a restore, which makes 10 calls per
    // three rounds. The 1000 calls are thus 900 writes and 100 restores.
    for (int i = 0; sent < kCalls; ++i) {
        for (std::size_t w = 0; w + 1 < cases.size() && sent < kCalls; ++w, ++sent) {
            const Call call = cases[w].call(place, i % 2);
            // Only the command name is taken from the arguments; the JSON follows on the same line
            // instead of arriving as separate input.
            script += "& " + call.args[0] + " " + call.input + "\n";
        }
        if (sent < kCalls && i % 3 == 0) {
            script += restore;
            ++sent;
        }
    }
    const std::vector<std::string> answers = run_session(script, {place.env(), ""});
    // The count is checked first, since a call that was never answered would go unnoticed in the
    // loop over the answers.
    ASSERT_EQ(answers.size(), std::size_t(kCalls));
    for (const std::string& answer : answers) ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << answer;

    std::size_t checked = 0;
    for (std::size_t w = 0; w + 1 < cases.size(); ++w)
        for (const auto& [file, text] : snapshot(cases[w], place)) {
            ++checked;
            // The restored text is no writer's own version, yet it may remain in autoexec.cfg, or
            // in a backup when a later write copied it from there.
            EXPECT_TRUE(whole[w](text) || text == "exec restored") << file;
        }
    std::cout << "concurrency test: " << kCalls << " calls, " << checked << " files checked\n";
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

// Puts symbolic links where a writer keeps or will make its copies, then writes once more.
// Following a link would overwrite a file outside the writer's folders, so the files behind the
// links are compared afterwards.
TEST(PlantedFiles, LinksAtTheCopiesNamesAreReplacedNeverFollowed) {
    for (const WriterCase& writer : writer_cases()) {
        if (writer.reads_whole) continue;  // session names are never taken: created exclusively
        TempDir home;
        const Place place{home.str(), 20};
        writer.plant(place);
        // This first write creates the copies whose names are then turned into links.
        run_call(place, writer.call(place, 0));
        // The player's own file may be a link of theirs (tested on its own).
        std::vector<std::string> links = writer.owned_files(place);
        std::erase(links, place.at(writer.target));
        // The names the next autoexec copies would take, too.
        const auto now = std::uint64_t(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
        if (writer.name == "autoexec")
            for (std::uint64_t s = now; s < now + 4; ++s)
                links.push_back(place.at("Brenlow/backups/autoexec_" + std::to_string(s) + ".cfg"));
        // Each link leads to a file outside holding what the name held.
        std::vector<std::string> outside_texts;
        for (std::size_t i = 0; i < links.size(); ++i) {
            const std::string outside = place.at("outside-" + std::to_string(i));
            // This must read the name before it is removed below. Keeping the same text behind the
            // link means the writer still finds the content it had left there.
            outside_texts.push_back(fs::exists(links[i]) ? read_all(links[i]) : "not the game's");
            platform::write_file(outside, outside_texts.back());
            // A link cannot be created at a name that exists; removing a name that is absent does
            // no harm.
            fs::remove(links[i]);
            fs::create_symlink(outside, links[i]);
        }

        const HarnessRun run = run_call(place, writer.call(place, 1));
        EXPECT_EQ(run.exit_code, 0) << writer.name << ": " << run.out;
        for (std::size_t i = 0; i < links.size(); ++i)
            EXPECT_EQ(read_all(place.at("outside-" + std::to_string(i))), outside_texts[i]) << links[i];
        // The one-generation copy is a file of its own now; the links at
        // names of new copies are passed over, left as they are.
        for (const std::string& file : writer.owned_files(place)) {
            // A backup name taken by a link may still be a link, because the new copy goes under
            // another name. The .bak files have one fixed name, so there the link itself must have
            // been replaced.
            const bool new_copy_name = file.find("/Brenlow/backups/") != std::string::npos;
            EXPECT_TRUE(new_copy_name || !fs::is_symlink(file)) << file;
        }
    }
}

// Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
// here does. A command that opened one that way would hang, so each must notice the file type and
// answer.
TEST(PlantedFiles, AFifoInEachReadFolderIsAReadErrorNotAWait) {
    struct Case {
        std::string fifo;  // below HOME
        std::string command, args;  // "$H" in args stands for HOME
        std::string answer;  // the answer, or a part of it
    };
    const std::string steam_id = R"("steamPath":"$H/Steam","steamId":"1")";
    // The answers fall into two kinds: some commands report that the file is not regular, while
    // others pass over it and answer as if there were nothing to read, with an empty list, null or
    // false.
    const Case cases[] = {
        {"cfg/config.cfg", "read_current_config", R"({"cfgPath":"$H/cfg"})", R"({"crosshair":)"},
        {"cfg/autoexec.cfg", "write_autoexec", R"({"cfgPath":"$H/cfg","lines":["x"]})",
         R"("Write failed: Not a regular file")"},
        {"video/cs2_video.txt", "write_video_config", R"({"userdataCfgPath":"$H/video","config":{}})",
         R"("Cannot read cs2_video.txt: Not a regular file")"},
        {"Steam/userdata/1/config/localconfig.vdf", "get_cs2_launch_options", "{" + steam_id + "}",
         R"("Cannot read localconfig.vdf: Not a regular file")"},
        {"Steam/userdata/1/config/localconfig.vdf", "set_cs2_launch_options", "{" + steam_id + R"(,"options":"-x"})",
         R"("Read error: Not a regular file")"},
        {"Brenlow/backups/autoexec_1.cfg", "restore_backup",
         R"({"backupPath":"$H/Brenlow/backups/autoexec_1.cfg","cfgPath":"$H"})",
         R"("Restore failed: Not a regular file")"},
        {"Brenlow/sessions/s.json", "list_sessions", "{}", "[]"},
        {"Brenlow/sessions/s.json", "load_session", R"({"sessionId":"s"})", R"("Not a regular file")"},
        {"Brenlow/optimizer-backups/1_x.json", "get_last_optimizer_backup", "{}", "null"},
        {".local/share/Steam/steamapps/libraryfolders.vdf", "detect_cs2", "{}", R"({"found":false)"},
        {".steam/registry.vdf", "check_steam_cloud_sync", "{}", "false"},
        {"Brenlow/emulated-registry.json", "disable_hags", "{}", R"("success":false)"},
    };
    for (const Case& c : cases) {
        TempDir home;
        const Place place{home.str()};
        fs::create_directories(fs::path(place.at(c.fifo)).parent_path());
        ASSERT_EQ(::mkfifo(place.at(c.fifo).c_str(), 0644), 0) << c.fifo;
        auto with_home = [&](std::string text) {
            // Each search starts again from the beginning, so this ends only because the home path
            // does not itself contain "$H".
            for (std::size_t at; (at = text.find("$H")) != std::string::npos;) text.replace(at, 2, place.home);
            return text;
        };
        const HarnessRun run = invoke(c.command, with_home(c.args), {place.env(), ""});
        // The expected answer gets the same replacement and may be just a fragment, such as the
        // opening of a longer object.
        EXPECT_NE(run.out.find(with_home(c.answer)), std::string::npos)
            << c.command << " with " << c.fifo << ": " << run.out;
    }
}

}  // namespace
}  // namespace vh::test
