/*
 * Checks parsing, merging and rendering of video settings on values in memory, with no command or
 * file involved. Settings are an ordered list of pairs that may repeat a key, so the comparisons
 * pin down order and duplicates as well as values.
 */
#include <gtest/gtest.h>

#include "commands/cs2/video_settings.hpp"

namespace vh::cs2 {
namespace {

// A line counts only when it holds exactly two tokens at depth 1. That drops the comment, the
// lines with one or three tokens and the inner block, while the repeated key stays as a second
// pair. The header's name is not checked.
TEST(VideoSettings, ParseKeepsOnlyPairsOfTheOuterBlock) {
    const char* text =
        "\"other.cfg\"\r\n"
        "{\r\n"
        "\t\"setting.defaultres\"\t\t\"1280\"\r\n"
        "  // \"commented\" \"1\"\n"
        "\t\"three\" \"tokens\" \"here\"\n"
        "\t\"lonely\"\n"
        "\t\"nested\"\n"
        "\t{\n"
        "\t\t\"inner\" \"1\"\n"
        "\t}\n"
        "\t\"setting.defaultres\" \"800\"\n"
        "\t\"\xc3\xa9\" \"\"\n"  // the empty value yields one token only
        "}\n";
    EXPECT_EQ(parse_video_settings(text),
              (VideoSettings{{"setting.defaultres", "1280"}, {"setting.defaultres", "800"}}));

    // A stray "}" first sends the depth below 0: nothing counts until it is back at 1.
    EXPECT_EQ(parse_video_settings("}\n{\n\"a\" \"1\"\n{\n{\n\"b\" \"2\"\n}\n\"c\" \"3\"\n"),
              (VideoSettings{{"c", "3"}}));
}

TEST(VideoSettings, MergeWritesEachFieldsSettings) {
    struct Case {
        VideoConfigInput config;
        VideoSettings expected;
    };
    VideoConfigInput windowed, fullscreen, borderless, odd_mode, refresh, shadows, fsr, cmaa_off;
    windowed.display_mode = 0;
    fullscreen.display_mode = 1;
    borderless.display_mode = 2;
    // A mode outside 0 to 2 gives the same pairs as windowed.
    odd_mode.display_mode = 7;
    refresh.refresh_rate = 144;
    shadows.shadow_quality = 2;
    fsr.fsr_detail = -1;
    cmaa_off.cmaa_enable = false;
    // One field may write two settings: a refresh rate of 144 becomes the fraction 144/1, and
    // shadow quality also sets dynamic shadows. A config with no field set writes nothing.
    const Case cases[] = {
        {windowed, {{"setting.fullscreen", "0"}, {"setting.nowindowborder", "0"}}},
        {fullscreen, {{"setting.fullscreen", "1"}, {"setting.nowindowborder", "0"}}},
        {borderless, {{"setting.fullscreen", "1"}, {"setting.nowindowborder", "1"}}},
        {odd_mode, {{"setting.fullscreen", "0"}, {"setting.nowindowborder", "0"}}},
        {refresh, {{"setting.refreshrate_numerator", "144"}, {"setting.refreshrate_denominator", "1"}}},
        {shadows, {{"setting.videocfg_shadow_quality", "2"}, {"setting.videocfg_dynamic_shadows", "2"}}},
        {fsr, {{"setting.videocfg_fsr_detail", "-1"}}},
        {cmaa_off, {{"setting.r_csgo_cmaa_enable", "0"}}},
        {VideoConfigInput{}, {}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty list, so the result shows just what the merge appended,
        // in order.
        VideoSettings settings;
        merge_video_config(settings, c.config);
        EXPECT_EQ(settings, c.expected);
    }
}

// The lookup ignores case and stops at the first match, so the later duplicate keeps 640. A key
// with no match goes to the end, and true is written as "1".
TEST(VideoSettings, UpsertReplacesFirstMatchKeepingItsSpelling) {
    VideoSettings settings{{"Version", "16"}, {"SETTING.DEFAULTRES", "1280"}, {"setting.defaultres", "640"}};
    VideoConfigInput config;
    config.resolution_width = 1920;
    config.high_dpi = true;
    merge_video_config(settings, config);
    EXPECT_EQ(settings, (VideoSettings{{"Version", "16"},
                                       {"SETTING.DEFAULTRES", "1920"},
                                       {"setting.defaultres", "640"},
                                       {"setting.high_dpi", "1"}}));
    // The rendered text has no newline after the closing brace.
    EXPECT_EQ(render_video_settings({{"a", "1"}}), "\"video.cfg\"\n{\n\t\"a\"\t\t\"1\"\n}");
}

}  // namespace
}  // namespace vh::cs2
