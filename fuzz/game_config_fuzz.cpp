// The game's configuration readers (cfg, vcfg, cs2_video.txt) and the video
// file's writer: what the writer makes of the parsed settings parses to the
// same settings.
#include "commands/cs2/config_parsers.hpp"
#include "commands/cs2/video_settings.hpp"
#include "fuzz_check.hpp"

namespace {

std::string listed(const vh::cs2::VideoSettings& settings) {
    std::string out;
    for (const auto& [name, value] : settings) out += name + "=" + value + "\n";
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = vh::fuzz::as_text(data, size);
    vh::cs2::SettingMap settings;
    vh::cs2::parse_cfg_text(text, settings);
    vh::cs2::parse_vcfg_text(text, settings);
    vh::cs2::parse_video_text(text, settings);

    const vh::cs2::VideoSettings video = vh::cs2::parse_video_settings(text);
    const std::string rendered = vh::cs2::render_video_settings(video);
    vh::fuzz::require_same(listed(video), listed(vh::cs2::parse_video_settings(rendered)), "cs2_video.txt");
    return 0;
}
