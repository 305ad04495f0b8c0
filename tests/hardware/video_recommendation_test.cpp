/*
 * Checks how a hardware analysis is turned into recommended video settings. The score selects a
 * preset, then video memory, system memory, boost deficit and memory channels adjust single
 * levels, leaving a reason or a warning behind. The tests build small analyses that differ from a
 * neutral machine in the figures of interest and compare the levels, the texts and the JSON form,
 * mostly at the exact limits where a rule starts to apply.
 */
#include <gtest/gtest.h>

#include "commands/hardware/video_recommendation.hpp"

namespace vh::hardware {
namespace {

// The defaults are neutral: 16384 MB, no deficit and dual channel trigger no adjustment. Without
// vram_mb the analysis has no graphics card at all. A negative deficit means the clock is below
// the expected boost.
HardwareAnalysis analysis(std::uint32_t score, std::optional<std::uint64_t> vram_mb, std::uint64_t ram_mb = 16384,
                          std::int32_t deficit = 0, const char* channels = "Dual") {
    HardwareAnalysis a;
    a.score = score;
    if (vram_mb) a.gpu = GpuProfile{"GPU", *vram_mb, "", "", true};
    a.ram.total_mb = ram_mb;
    a.ram.channel_mode = channels;
    a.cpu.boost_deficit_mhz = deficit;
    return a;
}

// shader, textures, particles, shadows, msaa, ambient occlusion
using Levels = std::array<std::uint32_t, 6>;

// Also checks that texture filtering follows texture detail, so each test using this helper covers
// that rule. The fields are optionals read without a check and must be set by the recommendation.
Levels levels(const VideoRecommendation& r) {
    const cs2::VideoConfigInput& c = r.config;
    EXPECT_EQ(c.texture_filter_quality, c.texture_detail);
    return {*c.shader_quality, *c.texture_detail, *c.particle_detail, *c.shadow_quality, *c.msaa_samples, *c.ao_detail};
}

TEST(VideoRecommendation, PresetBoundsBelongToTheHigherPreset) {
    // The pairs stand on both sides of each limit: 39 and 40, 59 and 60, 79 and 80. A score of 250
    // is not refused, and the reason text quotes it unclamped.
    const std::pair<std::uint32_t, const char*> cases[] = {{0, "Low"},     {39, "Low"},    {40, "Medium"},
                                                           {59, "Medium"}, {60, "High"},   {79, "High"},
                                                           {80, "Ultra"},  {100, "Ultra"}, {250, "Ultra"}};
    for (auto [score, preset] : cases) {
        VideoRecommendation r = recommend_video_settings(analysis(score, std::nullopt));
        EXPECT_EQ(r.preset_name, preset) << score;
        // With no graphics card and neutral figures, the preset itself is the only reason given.
        ASSERT_EQ(r.reasons.size(), 1u);
        EXPECT_EQ(r.reasons[0].setting, "Базовый пресет");
        EXPECT_EQ(r.reasons[0].value, preset);
        EXPECT_EQ(r.reasons[0].reason, "Оценка железа: " + std::to_string(score) + " / 100");
    }
}

TEST(VideoRecommendation, HighWithPlentyOfVideoMemory) {
    VideoRecommendation r = recommend_video_settings(analysis(70, 12288, 16384, -100));
    // Textures rise from High's 2 to 3 because of the 12288 MB; the other levels are the plain
    // preset. A deficit of 100 MHz is too small for a warning.
    EXPECT_EQ(levels(r), (Levels{2, 3, 2, 3, 2, 1}));
    ASSERT_EQ(r.reasons.size(), 2u);
    EXPECT_EQ(r.reasons[1].setting, "Качество текстур");
    EXPECT_EQ(r.reasons[1].value, "3");
    EXPECT_EQ(r.reasons[1].reason, "VRAM 12288" + std::string(" МБ — достаточно для высоких текстур"));
    EXPECT_TRUE(r.warnings.empty());

    VideoRecommendation ultra = recommend_video_settings(analysis(90, 24576));
    EXPECT_EQ(levels(ultra), (Levels{3, 3, 3, 4, 4, 1}));
    // Ultra already has textures at 3, the top level, so the large memory changes nothing and adds
    // no reason.
    EXPECT_EQ(ultra.reasons.size(), 1u);
}

TEST(VideoRecommendation, VideoMemoryBounds) {
    struct Case {
        std::optional<std::uint64_t> vram;
        std::uint32_t textures, msaa;
        std::size_t reasons, warnings;
    };
    // All cases start from High, with textures 2 and MSAA 2. Below 4096 MB textures drop by one
    // and MSAA goes to 0; from 8192 MB textures rise by one. Zero means the size is unknown and,
    // like a missing card, changes nothing.
    const Case cases[] = {
        {4096, 2, 2, 1, 0}, {8191, 2, 2, 1, 0}, {4095, 1, 0, 1, 1},
        {8192, 3, 2, 2, 0}, {0, 2, 2, 1, 0},    {std::nullopt, 2, 2, 1, 0},
    };
    for (const Case& c : cases) {
        VideoRecommendation r = recommend_video_settings(analysis(65, c.vram));
        // The 99999 is only a label in failure output for the case without a card.
        EXPECT_EQ(*r.config.texture_detail, c.textures) << c.vram.value_or(99999);
        EXPECT_EQ(*r.config.msaa_samples, c.msaa) << c.vram.value_or(99999);
        EXPECT_EQ(r.reasons.size(), c.reasons);
        EXPECT_EQ(r.warnings.size(), c.warnings);
    }
    VideoRecommendation low = recommend_video_settings(analysis(65, 4095));
    EXPECT_EQ(low.warnings[0], "Мало VRAM (" + std::string("4095") + " МБ) — снижены текстуры и отключен MSAA");
}

TEST(VideoRecommendation, LowOnMemoryAndBoost) {
    VideoRecommendation r = recommend_video_settings(analysis(20, std::nullopt, 4096, -500));
    // Low memory and the missing boost both lower the shadows. The levels are unsigned, so a
    // reduction has to stop at 0 instead of wrapping to a huge number.
    EXPECT_EQ(levels(r), (Levels{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.warnings, (std::vector<std::string>{"Мало RAM (< 8 ГБ) — снижены тени и частицы",
                                                    "CPU буст на " + std::string("500") +
                                                        " МГц ниже ожидаемого — снижены тени для снятия нагрузки"}));
    VideoRecommendation medium = recommend_video_settings(analysis(45, std::nullopt, 4096));
    EXPECT_EQ(levels(medium), (Levels{1, 1, 0, 1, 0, 0}));

    // Exactly 8192 MB and exactly 400 MHz below the expected boost are still acceptable, so the
    // High levels stay untouched.
    VideoRecommendation edges = recommend_video_settings(analysis(70, std::nullopt, 8192, -400));
    EXPECT_EQ(levels(edges), (Levels{2, 2, 2, 3, 2, 1}));
    EXPECT_TRUE(edges.warnings.empty());
}

TEST(VideoRecommendation, SingleChannelClearsMultisampling) {
    // One score from each preset, so the rule holds whatever MSAA level the preset starts with,
    // and the warning appears each time.
    for (std::uint32_t score : {20u, 50u, 70u, 90u}) {
        VideoRecommendation r = recommend_video_settings(analysis(score, std::nullopt, 16384, 0, "Single"));
        EXPECT_EQ(*r.config.msaa_samples, 0u);
        EXPECT_EQ(r.warnings, std::vector<std::string>{"RAM в режиме Single Channel — отключен MSAA"});
    }
    // The match is exact and case-sensitive: "single" and "Unknown" both leave Ultra's MSAA at 4.
    for (const char* other : {"single", "Unknown"})
        EXPECT_EQ(*recommend_video_settings(analysis(90, std::nullopt, 16384, 0, other)).config.msaa_samples, 4u);

    // Both rules switch MSAA off and each adds its own warning, the video memory one first.
    // Medium's texture level of 1 drops to 0.
    VideoRecommendation both = recommend_video_settings(analysis(50, 2048, 16384, 0, "Single"));
    EXPECT_EQ(*both.config.texture_detail, 0u);
    ASSERT_EQ(both.warnings.size(), 2u);
    EXPECT_EQ(both.warnings[0].rfind("Мало VRAM (", 0), 0u);
}

TEST(VideoRecommendation, FixedFieldsAndJsonShape) {
    VideoRecommendation r = recommend_video_settings(analysis(70, 12288));
    // The full text is compared, so key order counts. Settings without a recommendation are
    // written as null rather than omitted, which differs from a recommended 0 as for vsync.
    EXPECT_EQ(json::to_text(r.config),
              "{\"resolution_width\":null,\"resolution_height\":null,\"refresh_rate\":null,\"display_mode\":null,"
              "\"aspect_ratio_mode\":null,\"vsync\":0,\"shader_quality\":2,\"texture_filter_quality\":3,"
              "\"msaa_samples\":2,\"cmaa_enable\":false,\"shadow_quality\":3,\"texture_detail\":3,"
              "\"particle_detail\":2,\"ao_detail\":1,\"fsr_detail\":null,\"low_latency\":0,\"cpu_level\":null,"
              "\"gpu_level\":null,\"gpu_mem_level\":null,\"high_dpi\":null}");
}

}  // namespace
}  // namespace vh::hardware
