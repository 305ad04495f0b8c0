#pragma once
// Collects the page's labelled cells: each data-field="label" marker names the
// first plain <td> cell that starts within 512 bytes of it. Linear in the page
// size on any input: every search moves forward only.

#include <string_view>

#include "commands/prosettings/pro_player_settings.hpp"

namespace vh::prosettings {

CellTable collect_labelled_cells(std::string_view page);

// A cell's text with tags removed: "<" to ">" is dropped, and so is a stray ">".
std::string strip_tags(std::string_view cell);

}  // namespace vh::prosettings
