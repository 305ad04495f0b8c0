/*
 * Sends write_video_config through the harness against a temporary HOME and compares both the
 * answer and the exact bytes left on disk. Each test goes through write(), and answers come back
 * as JSON strings, so expected paths and messages pass through quoted() first. The tests cover a
 * new file, a merge into an existing one, and refusals that must leave the folder as it was.
 */
#include <filesystem>

#include "writers_fixture.hpp"

namespace vh::test {
namespace {

class VideoCommandTest : public WritersTest {
protected:
    // The folder is escaped, but the config is spliced in as raw JSON text. That lets a test send
    // what a typed value could not hold, such as a repeated key or an array.
    HarnessRun write(const std::string& folder, const std::string& config) {
        return run("write_video_config", "{\"userdataCfgPath\":" + quoted(folder) + ",\"config\":" + config + "}");
    }
};

// The folder does not exist beforehand, so the command has to create it. Keys match by exact case:
// Resolution_Width is ignored and 1920 stands rather than 5.
TEST_F(VideoCommandTest, FreshFileHoldsDefaultsAndTheGivenSetting) {
    HarnessRun r = write(at("userdata/1/730/local/cfg"), R"({"resolution_width":1920,"Resolution_Width":5})");
    ASSERT_EQ(r.exit_code, 0) << r.out;
    const std::string video = at("userdata/1/730/local/cfg/cs2_video.txt");
    EXPECT_EQ(r.out, quoted(video));
    EXPECT_EQ(read_all(video),
              "\"video.cfg\"\n{\n"
              "\t\"Version\"\t\t\"16\"\n"
              "\t\"AutoConfig\"\t\t\"2\"\n"
              "\t\"setting.defaultres\"\t\t\"1920\"\n"
              "}");
    EXPECT_FALSE(std::filesystem::exists(video + ".bak"));
}

// The copy keeps the old bytes, while the rewrite drops the comment and turns CRLF into LF. Vsync
// goes from 1 to 0 in its old place, the null field adds nothing, and no Version or AutoConfig
// default is put into an existing file.
TEST_F(VideoCommandTest, ExistingFileIsCopiedThenMergedInPlace) {
    const std::string original =
        "\"video.cfg\"\r\n{\r\n  // keep me?\r\n  \"setting.defaultres\" \"1280\"\r\n"
        "  \"setting.mat_vsync\" \"1\"\r\n}\r\n";
    home_.write("cfg/cs2_video.txt", original);
    ASSERT_EQ(write(at("cfg"), R"({"vsync":0,"cmaa_enable":null})").exit_code, 0);
    EXPECT_EQ(read_all(at("cfg/cs2_video.txt.bak")), original);
    EXPECT_EQ(read_all(at("cfg/cs2_video.txt")),
              "\"video.cfg\"\n{\n\t\"setting.defaultres\"\t\t\"1280\"\n\t\"setting.mat_vsync\"\t\t\"0\"\n}");
}

TEST_F(VideoCommandTest, NoRewriteWithoutAWholeCopy) {
    home_.write("cfg/cs2_video.txt", "\"video.cfg\"\n{\n}");
    // A folder at the copy's name makes the copy step fail, and the settings file must then stay
    // untouched.
    std::filesystem::create_directories(at("cfg/cs2_video.txt.bak"));
    HarnessRun r = write(at("cfg"), R"({"vsync":0})");
    EXPECT_EQ(r.out, quoted("Write failed: Is a directory (os error 21)"));
    EXPECT_EQ(read_all(at("cfg/cs2_video.txt")), "\"video.cfg\"\n{\n}");
}

TEST_F(VideoCommandTest, FileThatIsNotUtf8IsLeftAlone) {
    // In UTF-8 the byte E9 opens a three-byte sequence, but a quote follows it here, so the text
    // is invalid.
    const std::string latin1 = "\"video.cfg\"\n{\n\t\"name\"\t\t\"caf\xe9\"\n}";
    home_.write("cfg/cs2_video.txt", latin1);
    HarnessRun r = write(at("cfg"), R"({"vsync":0})");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, R"("Cannot read cs2_video.txt: stream did not contain valid UTF-8")");
    EXPECT_EQ(read_all(at("cfg/cs2_video.txt")), latin1);
    EXPECT_FALSE(std::filesystem::exists(at("cfg/cs2_video.txt.bak")));
}

TEST_F(VideoCommandTest, ConfigThatDoesNotFitIsRefusedBeforeAnyWrite) {
    const std::string prefix = "invalid args `config` for command `write_video_config`: ";
    const std::string twenty_nulls =
        "null,null,null,null,null,null,null,null,null,null,"
        "null,null,null,null,null,null,null,null,null,null";
    struct Case {
        std::string config, reason;
    };
    for (const Case& c : {
             // 4294967295 is the largest u32 and above the i32 limit of 2147483647, so this case
             // fails on range, not on type.
             Case{R"({"fsr_detail":4294967295})", "invalid value: integer `4294967295`, expected i32"},
             Case{R"({"vsync":-1})", "invalid value: integer `-1`, expected u32"},
             Case{R"({"high_dpi":1})", "invalid type: integer `1`, expected a boolean"},
             Case{R"({"vsync":1,"vsync":2})", "duplicate field `vsync`"},
             Case{"\"x\"", "invalid type: string \"x\", expected struct VideoConfigInput"},
             Case{"[1]", "invalid length 1, expected struct VideoConfigInput with 20 elements"},
             Case{"[" + twenty_nulls + ",null]", "invalid length 21, expected fewer elements in array"},
         }) {
        HarnessRun r = write(at("cfg"), c.config);
        EXPECT_EQ(r.out, quoted(prefix + c.reason)) << c.config;
    }
    // Even the folder is absent, so each refusal came before anything was created.
    EXPECT_FALSE(std::filesystem::exists(at("cfg")));

    // Twenty values in field order are a config as well.
    ASSERT_EQ(write(at("cfg"), "[1024," + twenty_nulls.substr(5) + "]").exit_code, 0);
    // Dropping the first five characters, "null,", leaves nineteen nulls. With 1024 in front that
    // makes twenty values, and the first lands in resolution_width.
    EXPECT_NE(read_all(at("cfg/cs2_video.txt")).find("\t\"setting.defaultres\"\t\t\"1024\"\n"), std::string::npos);
}

}  // namespace
}  // namespace vh::test
