#include <filesystem>

#include "writers_fixture.hpp"

namespace vh::test {
namespace {

class LaunchOptionsCommandTest : public WritersTest {
protected:
    std::string ids() const { return "\"steamPath\":" + quoted(at("Steam")) + ",\"steamId\":\"123\""; }
    std::string vdf() const { return at("Steam/userdata/123/config/localconfig.vdf"); }
    HarnessRun get() { return run("get_cs2_launch_options", "{" + ids() + "}"); }
    HarnessRun set(const std::string& options) {
        return run("set_cs2_launch_options", "{" + ids() + ",\"options\":" + quoted(options) + "}");
    }
};

const std::string steam_file =
    "\"UserLocalConfigStore\"\r\n{\r\n\t\"friends\"\r\n\t{\r\n\t\t\"PersonaName\"\t\t\"pl\\\\ayer\"\r\n\t}\r\n"
    "\t\"apps\"\r\n\t{\r\n\t\t\"730\"\r\n\t\t{\r\n\t\t\t\"LastPlayed\"\t\t\"1700000000\"\r\n"
    "\t\t\t\"LaunchOptions\"\t\t\"-novid -high\"\r\n\t\t}\r\n\t}\r\n}\r\n";

TEST_F(LaunchOptionsCommandTest, SetThenGetKeepsEveryOtherLine) {
    home_.write("Steam/userdata/123/config/localconfig.vdf", steam_file);
    EXPECT_EQ(get().out, R"("-novid -high")");
    HarnessRun r = set("+fps_max 0 -language русский");
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_EQ(r.out, "null");
    EXPECT_EQ(get().out, R"("+fps_max 0 -language русский")");
    EXPECT_EQ(read_all(vdf() + ".bak"), steam_file);

    std::string expected = steam_file;
    for (std::size_t at; (at = expected.find("\r\n")) != std::string::npos;) expected.replace(at, 2, "\n");
    expected.pop_back();
    expected.replace(expected.find("-novid -high"), 12, "+fps_max 0 -language русский");
    EXPECT_EQ(read_all(vdf()), expected);
}

TEST_F(LaunchOptionsCommandTest, MissingFileAndMissingSection) {
    EXPECT_EQ(get().out, "null");
    EXPECT_EQ(set("-novid").out, quoted("localconfig.vdf not found at " + vdf()));

    const std::string other = "\"UserLocalConfigStore\"\n{\n\t\"apps\"\n\t{\n\t\t\"570\"\n\t\t{\n\t\t}\n\t}\n}";
    home_.write("Steam/userdata/123/config/localconfig.vdf", other);
    EXPECT_EQ(get().out, "null");
    EXPECT_EQ(set("-novid").out, R"("CS2 (app 730) section not found in localconfig.vdf")");
    // Checked before the copy: neither file is touched.
    EXPECT_EQ(read_all(vdf()), other);
    EXPECT_FALSE(std::filesystem::exists(vdf() + ".bak"));

    home_.write("Steam/userdata/123/config/localconfig.vdf", "\"apps\" \"\xff\"");
    EXPECT_EQ(get().out, R"("Cannot read localconfig.vdf: stream did not contain valid UTF-8")");
    EXPECT_EQ(set("-novid").out, R"("Read error: stream did not contain valid UTF-8")");
}

TEST_F(LaunchOptionsCommandTest, NoChangeWithoutAWholeCopy) {
    home_.write("Steam/userdata/123/config/localconfig.vdf", steam_file);
    std::filesystem::create_directories(vdf() + ".bak");
    EXPECT_EQ(set("-novid").out, quoted("Write error: Is a directory (os error 21)"));
    EXPECT_EQ(read_all(vdf()), steam_file);
}

TEST_F(LaunchOptionsCommandTest, OptionsThatWouldBreakTheFileAreRefused) {
    home_.write("Steam/userdata/123/config/localconfig.vdf", steam_file);
    for (const char* options : {"-novid\"\n\"x\" \"y", "-a\r\n", "-a\x01", "-high \\"}) {
        HarnessRun r = set(options);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.out,
                  R"("Launch options cannot contain double quotes, backslashes, line breaks or control characters")");
    }
    for (const char* id : {"../123", "", "12a", "1/2"}) {
        HarnessRun r = run("set_cs2_launch_options", "{\"steamPath\":" + quoted(at("Steam")) + ",\"steamId\":" +
                                                         quoted(id) + ",\"options\":\"-novid\"}");
        EXPECT_EQ(r.out, R"("Steam id must be a decimal number")") << id;
    }
    EXPECT_EQ(read_all(vdf()), steam_file);
    EXPECT_FALSE(std::filesystem::exists(vdf() + ".bak"));
}

TEST_F(WritersTest, CloudSyncReadsTheGamesCloudValue) {
    struct Case {
        std::string store;  // the emulated registry's file, empty for none
        std::string steam_registry;  // Steam's own registry.vdf, empty for none
        std::string answer;
    };
    const std::string key = R"("HKEY_CURRENT_USER\\Software\\Valve\\Steam\\Apps\\730")";
    auto cloud = [&](const std::string& type, const std::string& data) {
        return "{" + key + ": {\"Cloud\": {\"type\": \"" + type + "\", \"data\": " + data + "}}}";
    };
    const std::string vdf_on =
        "\"Registry\"\n{\n\"HKCU\"\n{\n\"Software\"\n{\n\"Valve\"\n{\n\"Steam\"\n{\n\"Apps\"\n{\n\"730\"\n{\n"
        "\"Cloud\"\t\t\"1\"\n}\n}\n}\n}\n}\n}\n}\n";
    const Case cases[] = {
        {"", "", "false"},
        {cloud("REG_DWORD", "1"), "", "true"},
        {cloud("REG_DWORD_BIG_ENDIAN", "1"), "", "true"},
        {cloud("REG_DWORD", "0"), "", "false"},
        {cloud("REG_DWORD", "2"), "", "false"},
        {cloud("REG_SZ", "\"1\""), "", "false"},
        {"", vdf_on, "true"},
        {cloud("REG_DWORD", "0"), vdf_on, "false"},  // the store's own value comes first
    };
    for (const Case& c : cases) {
        TempDir home;
        if (!c.steam_registry.empty()) home.write(".steam/registry.vdf", c.steam_registry);
        if (!c.store.empty()) home.write("registry.json", c.store);
        HarnessRun r = invoke("check_steam_cloud_sync", "{}",
                              {{{"HOME", home.str()}, {"APPDATA", home.str()},
                                {"VARNHOLT_REGISTRY", (home.path() / "registry.json").string()}},
                               ""});
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.out, c.answer) << c.store << c.steam_registry;
    }
}

}  // namespace
}  // namespace vh::test
