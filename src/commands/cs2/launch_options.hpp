#pragma once
// The game's launch options in a Steam user's localconfig.vdf: the value of
// "LaunchOptions" in a block "730" directly inside a block "apps".

#include <optional>
#include <string>
#include <string_view>

namespace vh::cs2 {

// The value of the first launch-options line; nothing when there is none.
std::optional<std::string> find_launch_options(std::string_view vdf_text);

// The text with the last launch-options line replaced, or a new one inserted
// before the close of the game's block; lines joined by LF, no final line end.
// Nothing when the file has neither.
std::optional<std::string> with_launch_options(std::string_view vdf_text, std::string_view options);

// True when the options hold a double quote, a backslash (Steam's reader takes
// it for an escape) or a control character (line breaks included): written
// unescaped they would break the file for Steam.
bool launch_options_unstorable(std::string_view options);

}  // namespace vh::cs2
