#pragma once
// Turns a pro player's page into ProPlayerSettings with plain substring
// searches (no HTML parsing, character references kept as written). Never
// fails: a page with nothing recognisable gives "Unknown", an empty team,
// no cells and null settings.

#include <optional>
#include <string>
#include <string_view>

#include "commands/prosettings/pro_player_settings.hpp"

namespace vh::prosettings {

ProPlayerSettings parse_pro_player_page(std::string_view page, std::string_view address);

// The <title> text up to " CS2" (or " cs2"), trimmed; "Unknown" without one.
std::string player_name_from_page(std::string_view page);

// The "team" cell, else the first word of the description meta element, else "".
std::string team_from_page(std::string_view page, const CellTable& cells);

// The first "CSGO-" run up to white space or one of " ' ) <, when it has at
// least 11 bytes.
std::optional<std::string> share_code_from_page(std::string_view page);

}  // namespace vh::prosettings
