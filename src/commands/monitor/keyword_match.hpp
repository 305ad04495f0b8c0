#pragma once
// Lower-casing for tests of a process name against lower-case ASCII keywords.

#include <string>
#include <string_view>

namespace vh::monitor {

// The name lower-cased as far as a search for ASCII keywords can tell: ASCII
// letters, and the two letters whose lower case is ASCII (KELVIN SIGN -> "k",
// CAPITAL I WITH DOT ABOVE -> "i" + combining dot). Every other character
// lower-cases to non-ASCII text and can never be part of a match.
std::string lower_for_keywords(std::string_view name);

}  // namespace vh::monitor
