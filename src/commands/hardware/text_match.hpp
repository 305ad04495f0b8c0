#pragma once
// The text tests the hardware rules make on names: every text tested for is
// ASCII, so lowering touches ASCII letters only.

#include <initializer_list>
#include <string>
#include <string_view>

namespace vh::hardware {

std::string lowered(std::string_view text);
// Without white space at both ends.
std::string trimmed(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

inline bool contains_any(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts)
        if (contains(text, part)) return true;
    return false;
}

}  // namespace vh::hardware
