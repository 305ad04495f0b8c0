/*
 * Derives game video settings from a finished analysis. The score picks a preset, then graphics
 * memory, system memory, processor boost and channel mode adjust single settings in that order,
 * each adding a warning or reason for the user. The adjusted values are copied into the config
 * only at the end, so later rules can build on earlier ones.
 */
#include "commands/hardware/video_recommendation.hpp"

#include <cstdint>

namespace vh::hardware {
namespace {

struct Preset {
    const char* name;
    std::uint32_t level;
    std::uint32_t msaa;
    std::uint32_t ambient_occlusion;
};

// The bounds 40, 60 and 80 belong to the higher preset.
Preset preset_for(std::uint32_t score) {
    if (score < 40) return {"Low", 0, 0, 0};
    if (score < 60) return {"Medium", 1, 0, 0};
    if (score < 80) return {"High", 2, 2, 1};
    return {"Ultra", 3, 4, 1};
}

// One below the level, never below 0.
std::uint32_t one_below(std::uint32_t level) { return level == 0 ? 0 : level - 1; }

}  // namespace

VideoRecommendation recommend_video_settings(const HardwareAnalysis& analysis) {
    const Preset preset = preset_for(analysis.score);
    const std::uint32_t L = preset.level;
    // Shadows start one step above the preset level, so they run from 1 for "Low" to 4 for
    // "Ultra".
    std::uint32_t textures = L, particles = L, shadows = L + 1, msaa = preset.msaa;
    const std::uint32_t ambient_occlusion = preset.ambient_occlusion;

    VideoRecommendation out;
    out.preset_name = preset.name;
    out.reasons.push_back(
        {"Базовый пресет", preset.name, "Оценка железа: " + std::to_string(analysis.score) + " / 100"});

    if (analysis.gpu) {
        const std::uint64_t vram = analysis.gpu->vram_mb;
        // A size of 0 fits neither branch and changes nothing, as do sizes from 4096 to 8191. The
        // L != 3 test below keeps textures from going above 3.
        if (vram >= 1 && vram <= 4095) {
            textures = one_below(L);
            msaa = 0;
            out.warnings.push_back("Мало VRAM (" + std::to_string(vram) + " МБ) — снижены текстуры и отключен MSAA");
        } else if (vram >= 8192 && L != 3) {
            textures = L + 1;
            out.reasons.push_back({"Качество текстур", std::to_string(textures),
                                   "VRAM " + std::to_string(vram) + " МБ — достаточно для высоких текстур"});
        }
    }
    if (analysis.ram.total_mb < 8192) {
        particles = one_below(L);
        // One step under the starting value, but not below 1.
        shadows = L == 0 ? 1 : L;
        out.warnings.push_back("Мало RAM (< 8 ГБ) — снижены тени и частицы");
    }
    if (analysis.cpu.boost_deficit_mhz < -400) {
        // Works on the value the memory rule may have lowered already, so both cuts add up: "High"
        // starts at 3, drops to 2 for little RAM and to 1 here.
        shadows = one_below(shadows);
        // Widened before the sign is flipped, so a narrower field's smallest value cannot
        // overflow; a deficit of -450 is shown as 450.
        const std::int64_t lag = -std::int64_t(analysis.cpu.boost_deficit_mhz);
        out.warnings.push_back("CPU буст на " + std::to_string(lag) +
                               " МГц ниже ожидаемого — снижены тени для снятия нагрузки");
    }
    // Only the exact "Single" counts; an "Unknown" mode keeps the preset's MSAA.
    if (analysis.ram.channel_mode == "Single") {
        msaa = 0;
        out.warnings.push_back("RAM в режиме Single Channel — отключен MSAA");
    }

    cs2::VideoConfigInput& c = out.config;
    c.vsync = 0;
    c.shader_quality = L;
    // One texture value feeds both filtering and detail, so a graphics memory adjustment moves the
    // two together.
    c.texture_filter_quality = textures;
    c.msaa_samples = msaa;
    c.cmaa_enable = false;
    c.shadow_quality = shadows;
    c.texture_detail = textures;
    c.particle_detail = particles;
    c.ao_detail = ambient_occlusion;
    c.low_latency = 0;
    return out;
}

}  // namespace vh::hardware
