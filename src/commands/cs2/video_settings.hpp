#pragma once
// cs2_video.txt as an ordered list of (name, value) settings: parsed from the
// file, merged with a VideoConfigInput and written back in one fixed layout.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/cs2/video_config_input.hpp"

namespace vh::cs2 {

using VideoSettings = std::vector<std::pair<std::string, std::string>>;

// The list a missing file starts from: Version 16, AutoConfig 2.
VideoSettings fresh_video_settings();

// Every two-token line of the outermost block, in file order, duplicates kept;
// comments, nested blocks and other lines are dropped.
VideoSettings parse_video_settings(std::string_view text);

// Replaces the value of the first setting whose name equals `name` ignoring
// ASCII case (its spelling kept), or appends the pair.
void upsert_setting(VideoSettings& settings, std::string_view name, std::string value);

// Upserts the settings of every field that is set, in field order.
void merge_video_config(VideoSettings& settings, const VideoConfigInput& config);

// "video.cfg" header, one TAB-indented quoted pair per line, final "}" without a line end.
std::string render_video_settings(const VideoSettings& settings);

}  // namespace vh::cs2
