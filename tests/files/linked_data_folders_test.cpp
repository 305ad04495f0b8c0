// Links in the data folder: every command that lists, reads, writes or
// deletes there answers its error and touches nothing behind the link, while
// a home that is itself a link works as any other.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "json/codec.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

namespace vh::test {
namespace {

namespace fs = std::filesystem;

const std::string kLinkError = "Too many levels of symbolic links (os error 40)";

// Makes a JSON string with its quotes and escapes. It serves for arguments and for expected output
// alike, because a refused command prints its error as a JSON string.
std::string quoted(const std::string& s) { return json::to_text(s); }

// The id matches the file name session_1.json and the sessionId the tests ask for, so a refusal is
// not just a session that cannot be found.
const std::string kSession =
    R"({"info":{"id":"session_1","started_at":1,"ended_at":2,"duration_ms":1,"frame_count":0,"stutter_count":0,)"
    R"("micro_stutter_count":0,"avg_cpu_pct":0,"avg_gpu_pct":0,"max_cpu_pct":0,"max_gpu_pct":0,"peak_ram_mb":0,)"
    R"("avg_frame_ms":0,"p99_frame_ms":0,"jitter_ms":0,"max_frame_ms":0,"stutter_causes":{},)"
    R"("peak_disk_read_mbps":0,"avg_nvme_temp":null},"frames":[]})";
const std::string kRollback = R"({"label":"Disable MPO","created_at_unix":1,"entries":[]})";

// Every file below `folder` with its content.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    // Keyed by relative path in sorted order, so two snapshots compare equal whatever order the
    // folders were walked in. Folders get a marker, so an added empty one shows as well.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[fs::relative(entry.path(), folder).string()] = entry.is_regular_file() ? read_all(entry.path()) : "<dir>";
    return files;
}

class DataFolderLinks : public ::testing::Test {
protected:
    HarnessOptions options(const fs::path& home) const {
        // The registry file stays at the top of the temporary folder whichever home is given, so a
        // home that is a link does not move it.
        return {{{"HOME", home.string()}, {"APPDATA", home.string()}, {"VARNHOLT_REGISTRY", registry()}}, ""};
    }
    HarnessRun run(const std::string& command, const std::string& json = "{}") const {
        return invoke(command, json, options(dir_.path()));
    }
    std::string at(const std::string& relative) const { return (dir_.path() / relative).string(); }
    std::string registry() const { return at("registry.json"); }

    // A folder elsewhere laid out as the data folder, with one file of each kind.
    void lay_out_elsewhere() const {
        dir_.write("elsewhere/backups/autoexec_1.cfg", "theirs");
        dir_.write("elsewhere/sessions/session_1.json", kSession);
        dir_.write("elsewhere/optimizer-backups/1_Disable_MPO.json", kRollback);
    }

    void expect_backups_refused() const {
        // Written afresh on each call, since this check runs for two of the layouts. At the end
        // the file must hold neither "new", from write_autoexec, nor "theirs", from the backup
        // behind the link.
        dir_.write("cfg/autoexec.cfg", "old");
        const std::string cfg = quoted(at("cfg"));
        EXPECT_EQ(run("write_autoexec", "{\"cfgPath\":" + cfg + ",\"lines\":[\"new\"]}").out, quoted(kLinkError));
        EXPECT_EQ(run("list_backups").out, quoted("Failed to read backup directory: " + kLinkError));
        // The path goes through the link to a file that does exist behind it, so the refusal is
        // about the link and not a missing backup.
        const std::string backup = quoted(at("Brenlow/backups/autoexec_1.cfg"));
        EXPECT_EQ(run("restore_backup", "{\"backupPath\":" + backup + ",\"cfgPath\":" + cfg + "}").out,
                  quoted("Restore failed: " + kLinkError));
        EXPECT_EQ(read_all(at("cfg/autoexec.cfg")), "old");
    }

    void expect_sessions_refused() const {
        const auto answers = run_session(
            "start_recording {}\nstop_recording {}\nlist_sessions {}\n"
            "load_session {\"sessionId\":\"session_1\"}\ndelete_session {\"sessionId\":\"session_1\"}\n",
            options(dir_.path()));
        const std::string error = ",\"ok\":false,\"error\":" + quoted(kLinkError) + "}";
        // The first answer is compared with itself: what start_recording says is not judged, but
        // at(0) throws if there is no answer, and the vectors match only when there are five.
        // list_sessions does not report the link; it answers an empty list although session_1.json
        // lies behind it.
        EXPECT_EQ(answers, (std::vector<std::string>{
                               answers.at(0),
                               R"({"command":"stop_recording")" + error,
                               R"({"command":"list_sessions","ok":true,"value":[]})",
                               R"({"command":"load_session")" + error,
                               R"({"command":"delete_session")" + error,
                           }));
    }

    void expect_rollback_files_refused() const {
        for (const char* command : {"disable_mpo", "get_last_optimizer_backup", "restore_last_optimizer_backup"})
            EXPECT_EQ(run(command).out, quoted(kLinkError)) << command;
        EXPECT_FALSE(fs::exists(registry()));  // the tweak stopped before its change
    }

    TempDir dir_;
};

TEST_F(DataFolderLinks, ALinkAtAnyDataFolderIsRefusedByEveryCommand) {
    enum Family { backups, sessions, rollback_files };
    struct Case {
        std::string linked;  // below HOME
        std::string target;  // below the folder laid out elsewhere
        // Only the checks whose folder lies behind the link; a link at backups alone leaves
        // sessions and rollback files out of its reach.
        std::vector<Family> families;
    };
    for (const Case& c : {
             Case{"Brenlow", "", {backups, sessions, rollback_files}},
             Case{"Brenlow/backups", "backups", {backups}},
             Case{"Brenlow/sessions", "sessions", {sessions}},
             Case{"Brenlow/optimizer-backups", "optimizer-backups", {rollback_files}},
         }) {
        SCOPED_TRACE(c.linked);
        // The cases share one temporary folder, so the last layout is cleared first. remove_all
        // deletes a link itself and does not go through it, so elsewhere needs its own call.
        fs::remove_all(at("Brenlow"));
        fs::remove_all(at("elsewhere"));
        lay_out_elsewhere();
        // For Brenlow/backups this makes a real Brenlow to hold the link; for Brenlow the parent
        // is the home, which is already there.
        fs::create_directories(fs::path(at(c.linked)).parent_path());
        fs::create_directory_symlink(at("elsewhere/" + c.target), at(c.linked));
        const auto before = snapshot(at("elsewhere"));

        for (Family family : c.families) {
            if (family == backups) expect_backups_refused();
            if (family == sessions) expect_sessions_refused();
            if (family == rollback_files) expect_rollback_files_refused();
        }
        EXPECT_EQ(snapshot(at("elsewhere")), before);
    }
}

TEST_F(DataFolderLinks, AHomeThatIsALinkWorks) {
    fs::create_directory(at("real"));
    fs::create_directory_symlink(at("real"), at("home"));
    const HarnessOptions home = options(at("home"));
    dir_.write("cfg/autoexec.cfg", "old");
    const std::string cfg = quoted(at("cfg"));

    // The write replaces "old" with "new" and leaves a backup, which the steps below list, restore
    // and check, so a failure here ends the test.
    ASSERT_EQ(invoke("write_autoexec", "{\"cfgPath\":" + cfg + ",\"lines\":[\"new\"]}", home).exit_code, 0);
    const json::Value listed = json::parse(invoke("list_backups", "{}", home).out);
    ASSERT_EQ(listed.as_array().size(), 1u);
    const std::string backup = listed.as_array()[0].find("path")->as_string();
    // The listed path keeps the home as given, so it starts at home and not at real, and
    // restore_backup must accept it in that form.
    EXPECT_EQ(fs::path(backup).parent_path(), fs::path(at("home/Brenlow/backups")));
    EXPECT_EQ(invoke("restore_backup", "{\"backupPath\":" + quoted(backup) + ",\"cfgPath\":" + cfg + "}", home).out,
              "null");
    EXPECT_EQ(read_all(at("cfg/autoexec.cfg")), "old");

    const auto answers = run_session("start_recording {}\nstop_recording {}\nlist_sessions {}\n", home);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_NE(answers[1].find("\"ok\":true"), std::string::npos) << answers[1];
    EXPECT_NE(answers[2].find("\"started_at\""), std::string::npos) << answers[2];

    // disable_mpo leaves the rollback file that the next two commands find and restore, so their
    // order is fixed.
    EXPECT_EQ(invoke("disable_mpo", "{}", home).exit_code, 0);
    const json::Value last = json::parse(invoke("get_last_optimizer_backup", "{}", home).out);
    EXPECT_EQ(fs::path(last.find("path")->as_string()).parent_path(), fs::path(at("home/Brenlow/optimizer-backups")));
    EXPECT_NE(invoke("restore_last_optimizer_backup", "{}", home).out.find("\"success\":true"), std::string::npos);

    // symlink_status does not follow a link at the last step, so each folder must be a real one
    // under real, not a link.
    for (const char* folder : {"backups", "sessions", "optimizer-backups"})
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(at(std::string("real/Brenlow/") + folder)))) << folder;
}

}  // namespace
}  // namespace vh::test
