#pragma once
// The game's current configuration: its five files layered into one map of
// settings, and the answer's records picked out of it.

#include <optional>
#include <string>

#include "commands/cs2/config_records.hpp"

namespace vh::cs2 {

// The records, binds and raw of the answer, from the complete map of settings.
CurrentConfig build_current_config(SettingMap raw);

// Reads config.cfg and autoexec.cfg from `cfg_path`, then the convars, keys and
// video files from `userdata_cfg_path`; a later file's setting replaces an
// earlier one. A missing folder argument skips its files; a file that is
// missing, unreadable or not valid UTF-8 counts as absent.
CurrentConfig read_game_config(const std::optional<std::string>& cfg_path,
                               const std::optional<std::string>& userdata_cfg_path);

}  // namespace vh::cs2
