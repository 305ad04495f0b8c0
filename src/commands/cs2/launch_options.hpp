#pragma once
// The game's settings in a Steam user's key-value files: its launch options in
// localconfig.vdf and its cloud switch in sharedconfig.vdf.

#include <optional>
#include <string>
#include <string_view>

namespace vh::cs2 {

// Which block "730" holds the game's settings. In localconfig.vdf it is the
// one of Software > Valve > Steam > apps (names in any case); a block
// "apps" > "730" at the file's root holds a controller override Steam reads
// no launch options from. In sharedconfig.vdf any "apps" > "730" counts.
enum class GameBlock { steam_software, any_apps };

// The value of the first line in the game's block whose key is `key` (ASCII
// case folded), Steam's escapes undone; nothing when there is none.
std::optional<std::string> find_game_value(std::string_view vdf_text, std::string_view key, GameBlock block);

// The launch options of a localconfig.vdf.
std::optional<std::string> find_launch_options(std::string_view vdf_text);

// The text with the last launch-options line of the game's block replaced, or
// a new one inserted before the block's close, the options escaped as Steam
// writes them. Every other byte stays as it was, line ends included. Nothing
// when the file holds no game block.
std::optional<std::string> with_launch_options(std::string_view vdf_text, std::string_view options);

// True when the options hold a control character (line breaks included),
// which no line of Steam's file can carry.
bool launch_options_unstorable(std::string_view options);

// Steam's cloud switch for the game in a sharedconfig.vdf: on unless the
// game's "CloudEnabled" is "0" (missing means Steam's default, on).
bool cloud_enabled(std::string_view sharedconfig_text);

}  // namespace vh::cs2
