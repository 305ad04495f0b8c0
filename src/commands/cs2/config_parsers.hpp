#pragma once
// Parsers of the game's configuration texts. Each gives its settings by
// lower-cased name; within one text a later line replaces an earlier value.

#include <string_view>

#include "commands/cs2/config_records.hpp"

namespace vh::cs2 {

// config.cfg and autoexec.cfg: "name value", a lone name (value "1") and
// "bind key command" (stored as "bind_" + key). A "//" anywhere ends the line.
SettingMap parse_cfg_text(std::string_view text);

// The user's convars and keys files: two-token entries directly inside a
// section block; a "bindings" section stores its entries as "bind_" + key and
// drops keys set to "<unbound>".
SettingMap parse_vcfg_text(std::string_view text);

// cs2_video.txt: every two-token line directly inside the root block.
SettingMap parse_video_text(std::string_view text);

}  // namespace vh::cs2
