/*
 * Turns the text of a CS2 video config into an ordered list of name/value strings, changes entries
 * in it and writes it back as text. A VideoConfigInput is applied through upsert_setting, so a
 * setting already in the list keeps its position and a new one goes to the end. Parsing then
 * rendering isn't an exact round trip, because the renderer writes its own header and spacing
 * around whatever pairs the parser kept.
 */
#include "commands/cs2/video_settings.hpp"

#include "commands/cs2/quoted_tokens.hpp"
#include "commands/cs2/text_lines.hpp"
#include "commands/cs2/unicode_case.hpp"

namespace vh::cs2 {

VideoSettings fresh_video_settings() { return {{"Version", "16"}, {"AutoConfig", "2"}}; }

VideoSettings parse_video_settings(std::string_view text) {
    VideoSettings settings;
    // Number of braces open so far. The header name above the first brace is met at depth 0, which
    // is why it isn't read as a setting.
    int depth = 0;
    ContentLines lines(text);
    while (auto line = lines.next()) {
        switch (brace_line(*line)) {
            case BraceLine::open:
                ++depth;
                continue;
            case BraceLine::close:
                --depth;
                continue;
            case BraceLine::none:
                break;
        }
        // Depth 1 is the inside of the outermost block. A surplus closing brace takes the count to
        // -1, and a block opened after that only reaches 0, so its lines are skipped.
        if (depth != 1) continue;
        std::vector<std::string> tokens = split_quoted_tokens(*line);
        // A line with one token, or with three, adds nothing to the list.
        if (tokens.size() == 2) settings.emplace_back(std::move(tokens[0]), std::move(tokens[1]));
    }
    return settings;
}

void upsert_setting(VideoSettings& settings, std::string_view name, std::string value) {
    for (auto& [existing, old_value] : settings) {
        // The search ends at the first match, so a later duplicate of the name keeps its old
        // value.
        if (equals_ignore_ascii_case(existing, name)) {
            old_value = std::move(value);
            return;
        }
    }
    settings.emplace_back(std::string(name), std::move(value));
}

// The tests ask whether a field is present, not whether it's non-zero, so a 0 or a false is
// written as "0". An absent field leaves the list's current value alone.
void merge_video_config(VideoSettings& list, const VideoConfigInput& c) {
    if (c.resolution_width) upsert_setting(list, "setting.defaultres", std::to_string(*c.resolution_width));
    if (c.resolution_height) upsert_setting(list, "setting.defaultresheight", std::to_string(*c.resolution_height));
    // The rate is stored as a fraction. Writing the denominator too makes 144 mean 144/1, whatever
    // denominator the list held before.
    if (c.refresh_rate) {
        upsert_setting(list, "setting.refreshrate_numerator", std::to_string(*c.refresh_rate));
        upsert_setting(list, "setting.refreshrate_denominator", "1");
    }
    if (c.display_mode) {
        // Mode 1 gives fullscreen 1 and nowindowborder 0, mode 2 gives 1 and 1, and other values
        // such as 0 give 0 and 0.
        const bool fullscreen = *c.display_mode == 1 || *c.display_mode == 2;
        upsert_setting(list, "setting.fullscreen", fullscreen ? "1" : "0");
        upsert_setting(list, "setting.nowindowborder", *c.display_mode == 2 ? "1" : "0");
    }
    if (c.aspect_ratio_mode) upsert_setting(list, "setting.aspectratiomode", std::to_string(*c.aspect_ratio_mode));
    if (c.vsync) upsert_setting(list, "setting.mat_vsync", std::to_string(*c.vsync));
    if (c.shader_quality) upsert_setting(list, "setting.shaderquality", std::to_string(*c.shader_quality));
    if (c.texture_filter_quality)
        upsert_setting(list, "setting.r_texturefilteringquality", std::to_string(*c.texture_filter_quality));
    if (c.msaa_samples) upsert_setting(list, "setting.msaa_samples", std::to_string(*c.msaa_samples));
    if (c.cmaa_enable) upsert_setting(list, "setting.r_csgo_cmaa_enable", *c.cmaa_enable ? "1" : "0");
    // One input value drives both shadow settings, so they can't drift apart in a merge.
    if (c.shadow_quality) {
        upsert_setting(list, "setting.videocfg_shadow_quality", std::to_string(*c.shadow_quality));
        upsert_setting(list, "setting.videocfg_dynamic_shadows", std::to_string(*c.shadow_quality));
    }
    if (c.texture_detail) upsert_setting(list, "setting.videocfg_texture_detail", std::to_string(*c.texture_detail));
    if (c.particle_detail) upsert_setting(list, "setting.videocfg_particle_detail", std::to_string(*c.particle_detail));
    if (c.ao_detail) upsert_setting(list, "setting.videocfg_ao_detail", std::to_string(*c.ao_detail));
    if (c.fsr_detail) upsert_setting(list, "setting.videocfg_fsr_detail", std::to_string(*c.fsr_detail));
    if (c.low_latency) upsert_setting(list, "setting.r_low_latency", std::to_string(*c.low_latency));
    if (c.cpu_level) upsert_setting(list, "setting.cpu_level", std::to_string(*c.cpu_level));
    if (c.gpu_level) upsert_setting(list, "setting.gpu_level", std::to_string(*c.gpu_level));
    if (c.gpu_mem_level) upsert_setting(list, "setting.gpu_mem_level", std::to_string(*c.gpu_mem_level));
    if (c.high_dpi) upsert_setting(list, "setting.high_dpi", *c.high_dpi ? "1" : "0");
}

// An empty list still yields the header and a pair of braces.
std::string render_video_settings(const VideoSettings& settings) {
    std::string out = "\"video.cfg\"\n{\n";
    for (const auto& [name, value] : settings) {
        out += "\t\"";
        out += name;
        out += "\"\t\t\"";
        out += value;
        out += "\"\n";
    }
    out += '}';
    return out;
}

}  // namespace vh::cs2
