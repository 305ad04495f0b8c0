// A path argument holding NUL names nothing: the system would cut it at the
// NUL and reach the file before it. Every command answers as it does for a
// path it cannot use, and nothing is read, copied or written.
#include <filesystem>
#include <map>

#include "writers_fixture.hpp"

namespace vh::test {
namespace {

namespace fs = std::filesystem;

class NulPathsTest : public WritersTest {
protected:
    // Every file below HOME with its content.
    std::map<std::string, std::string> tree() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(home_.path()))
            files[entry.path().string()] = entry.is_regular_file() ? read_all(entry.path()) : "(folder)";
        return files;
    }
    // `path` with NUL and more after it, as a JSON string.
    static std::string cut(const std::string& path) { return quoted(path + std::string(1, '\0') + "/more"); }
};

TEST_F(NulPathsTest, EveryPathArgumentHoldingNulIsRefusedAndNothingTouched) {
    // What the cut paths would reach.
    home_.write("cfg/victim.txt", "the player's private notes");
    home_.write("cfg/autoexec.cfg", "exec mine");
    home_.write("user/cs2_video.txt", "\"video.cfg\"\n{\n\t\"setting.defaultres\"\t\t\"1280\"\n}");
    home_.write("Steam/userdata/123/config/localconfig.vdf",
                "\"s\"\n{\n\"Software\"\n{\n\"Valve\"\n{\n\"Steam\"\n{\n\t\"apps\"\n\t{\n\t\t\"730\"\n\t\t{\n"
                "\t\t\t\"LaunchOptions\"\t\t\"-novid\"\n\t\t}\n\t}\n}\n}\n}\n}\n");
    home_.write("game/game/bin/linuxsteamrt64/cs2", "");
    home_.write("Brenlow/backups/autoexec_1.cfg", "exec backup");
    const std::string backup = at("Brenlow/backups/autoexec_1.cfg");
    const std::string invalid = "Invalid argument (os error 22)";
    const std::string no_config = run("read_current_config", "{}").out;

    struct Case {
        std::string command, args;
        int exit_code;
        std::string answer;
    };
    const std::string steam_cut = at("Steam") + std::string(1, '\0') + "/more";
    const Case cases[] = {
        {"write_autoexec", "{\"cfgPath\":" + cut(at("cfg/victim.txt")) + ",\"lines\":[\"x\"]}", 1,
         quoted("Cannot create cfg dir: " + invalid)},
        {"restore_backup", "{\"backupPath\":" + cut(backup) + ",\"cfgPath\":" + quoted(at("cfg")) + "}", 1,
         quoted("Backup file not found: " + backup + std::string(1, '\0') + "/more")},
        {"restore_backup", "{\"backupPath\":" + quoted(backup) + ",\"cfgPath\":" + cut(at("cfg")) + "}", 1,
         quoted("Restore failed: " + invalid)},
        {"write_video_config", "{\"userdataCfgPath\":" + cut(at("user")) + ",\"config\":{\"resolution_width\":1}}", 1,
         quoted("Cannot create dir: " + invalid)},
        {"get_cs2_launch_options", "{\"steamPath\":" + cut(at("Steam")) + ",\"steamId\":\"123\"}", 0, "null"},
        {"set_cs2_launch_options", "{\"steamPath\":" + cut(at("Steam")) + ",\"steamId\":\"123\",\"options\":\"-high\"}",
         1, quoted("localconfig.vdf not found at " + steam_cut + "/userdata/123/config/localconfig.vdf")},
        {"read_current_config", "{\"cfgPath\":" + cut(at("cfg")) + ",\"userdataCfgPath\":" + cut(at("user")) + "}", 0,
         no_config},
        {"start_cs2_watcher", "{\"cfgPath\":" + cut(at("cfg")) + ",\"userdataCfgPath\":" + cut(at("user")) + "}", 0,
         "null"},
    };
    const auto before = tree();
    for (const Case& c : cases) {
        const HarnessRun r = run(c.command, c.args);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.command << " " << c.args << ": " << r.out;
        EXPECT_EQ(r.out, c.answer) << c.command << " " << c.args;
        EXPECT_EQ(tree(), before) << c.command << " " << c.args;
    }
    // The chosen game folder: the executable under the cut path is not seen.
    const HarnessRun detected = run("detect_cs2", "{\"overridePath\":" + cut(at("game")) + "}");
    EXPECT_EQ(detected.exit_code, 1) << detected.out;
    EXPECT_NE(detected.out.find(cut(at("game")).substr(1)), std::string::npos) << detected.out;
}

}  // namespace
}  // namespace vh::test
