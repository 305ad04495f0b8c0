/*
 * Pins down what the three config parsers extract from console scripts, sectioned vcfg files and
 * the video file. Each test feeds literal text through the parsed helper into an empty SettingMap
 * and compares the whole map, so an unexpected extra entry fails as well as a missing one.
 */
#include <gtest/gtest.h>

#include "commands/cs2/config_parsers.hpp"

namespace {

using namespace vh::cs2;

// The parser is a template argument, so one helper serves each function that adds to a caller's
// map.
template <void (*Parse)(std::string_view, SettingMap&)>
SettingMap parsed(std::string_view text) {
    SettingMap settings;
    Parse(text, settings);
    return settings;
}

// Names come out in lower case while values keep theirs, and a name without a value gets "1". A
// bind line becomes "bind_" plus the key. A semicolon does not split commands: "volume 0.5;" keeps
// it in the value, and "volume 0.5; sensitivity 2" yields nothing. When a name repeats, the last
// value wins.
TEST(ParseCfgText, Lines) {
    const struct {
        const char* text;
        SettingMap settings;
    } cases[] = {
        {"cl_crosshairsize \"2.5\"", {{"cl_crosshairsize", "2.5"}}},
        {"CL_CROSSHAIRGAP -1", {{"cl_crosshairgap", "-1"}}},
        {"cl_hud_Color 1", {{"cl_hud_color", "1"}}},  // a capital in the first eight bytes,
        {"cl_crosshairsizE 3", {{"cl_crosshairsize", "3"}}},  // in the last eight,
        {"fps_maX 1", {{"fps_max", "1"}}},  // in a name shorter than eight
        {"Stra\xC3\x9F"
         "e 1",
         {{"stra\xC3\x9F"
           "e",
           "1"}}},  // and beside a letter beyond ASCII
        {"cl_crosshairdot", {{"cl_crosshairdot", "1"}}},
        {"cl_crosshairsize 2 // small", {{"cl_crosshairsize", "2"}}},
        {"say \"http://x\"", {{"say", "http:"}}},  // quotes do not protect "//"
        {"cl_hud_color \"a//b\"", {{"cl_hud_color", "a"}}},
        {"bind \"MOUSE1\" \"+attack\"", {{"bind_mouse1", "+attack"}}},
        {"BIND mouse2 +attack2", {{"bind_mouse2", "+attack2"}}},
        {"unbind mouse1 x", {}},
        {"volume 0.5;", {{"volume", "0.5;"}}},
        {"volume 0.5; sensitivity 2", {}},
        {"{", {{"{", "1"}}},
        {"a 1\na 2\n", {{"a", "2"}}},
        {"\xEF\xBB\xBF"
         "fps_max 400",
         {{"\xEF\xBB\xBF"
           "fps_max",
           "400"}}},
        {"\"\" \"\"\n   \n// x\n", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parsed<parse_cfg_text>(c.text), c.settings) << c.text;
}

TEST(ParseVcfgText, SectionsAndBindings) {
    const char* convars =
        "\"config\"\n{\n"
        "\t\"root_level\"\t\"x\"\n"
        "\t\"convars\"\n\t{\n"
        "\t\t\"CL_CrosshairSize\"\t\t\"2\"\n"
        "\t\t\"nested\"\n\t\t{\n\t\t\t\"deep\"\t\"1\"\n\t\t}\n"
        "\t\t\"after_nested\"\t\"3\"\n"
        "\t}\n"
        "\t\"stray\"\t\"4\"\n"
        "}\n";
    // Only entries directly inside the section count: "root_level" and "stray" lie outside it and
    // "deep" lies one block too far in, yet reading resumes with "after_nested" once the nested
    // block closes.
    EXPECT_EQ(parsed<parse_vcfg_text>(convars), (SettingMap{{"cl_crosshairsize", "2"}, {"after_nested", "3"}}));

    const char* keys =
        "\"config\"\n{\n\t\"Bindings\"\n\t{\n"
        "\t\t\"MOUSE1\"\t\t\"+attack\"\n"
        "\t\t\"F1\"\t\t\"<unbound>\"\n"
        "\t\t\"F2\"\t\t\"<UNBOUND>\"\n"
        "\t}\n\t\"other\"\n\t{\n\t\t\"mouse1\"\t\"not a bind\"\n\t}\n}\n";
    // Only the exact spelling "<unbound>" drops a key; "<UNBOUND>" is kept as a value. The "bind_"
    // prefix ends with the bindings section, so mouse1 under "other" is stored bare and does not
    // overwrite bind_mouse1.
    EXPECT_EQ(parsed<parse_vcfg_text>(keys),
              (SettingMap{{"bind_mouse1", "+attack"}, {"bind_f2", "<UNBOUND>"}, {"mouse1", "not a bind"}}));
}

// Here entries sit directly in the root block. The name without a value, the inner block and the
// pair after the closing brace leave no setting, and the carriage returns do not end up in names
// or values.
TEST(ParseVideoText, EntriesOfTheRootBlock) {
    const char* text =
        "\"video.cfg\"\r\n{\r\n"
        "\t\"Version\"\t\t\"17\"\r\n"
        "\t\"AutoConfig\"\t\t\"2\"\r\n"
        "\t\"Setting.DefaultRes\"\t\t\"1920\"\r\n"
        "\t\"setting.fullscreen\"\t\t\"0\"\r\n"
        "\t\"lonely\"\r\n"
        "\t\"inner\"\r\n\t{\r\n\t\t\"setting.gpu_level\"\t\"3\"\r\n\t}\r\n"
        "}\r\n\"after\" \"root\"\r\n";
    EXPECT_EQ(
        parsed<parse_video_text>(text),
        (SettingMap{
            {"version", "17"}, {"autoconfig", "2"}, {"setting.defaultres", "1920"}, {"setting.fullscreen", "0"}}));
}

}  // namespace
