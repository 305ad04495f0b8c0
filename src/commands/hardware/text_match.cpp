/*
 * Makes lower-cased and trimmed copies of names, leaving the input untouched, so that the
 * case-sensitive contains tests can match.
 */
#include "commands/hardware/text_match.hpp"

#include <algorithm>
#include <cctype>

namespace vh::hardware {

std::string lowered(std::string_view text) {
    std::string out(text);
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string trimmed(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace vh::hardware
