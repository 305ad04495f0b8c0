#pragma once
// Parsers of the game's configuration texts. Each lays the text's settings,
// by lower-cased name, over `settings`: a later line, like a later file,
// replaces an earlier value of the same name.

#include <string_view>

#include "commands/cs2/config_records.hpp"

namespace vh::cs2 {

// config.cfg and autoexec.cfg: "name value", a lone name (value "1") and
// "bind key command" (stored as "bind_" + key). A "//" anywhere ends the line.
void parse_cfg_text(std::string_view text, SettingMap& settings);

// The user's convars and keys files: two-token entries directly inside a
// section block; a "bindings" section stores its entries as "bind_" + key and
// leaves out keys set to "<unbound>".
void parse_vcfg_text(std::string_view text, SettingMap& settings);

// cs2_video.txt: every two-token line directly inside the root block.
void parse_video_text(std::string_view text, SettingMap& settings);

}  // namespace vh::cs2
