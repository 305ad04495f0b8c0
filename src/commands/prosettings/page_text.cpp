/*
 * Works on bytes without decoding whole strings. White space is recognised one character at a time
 * by its UTF-8 bytes, and trimming is built on that test. The trimmed result is a view into the
 * caller's text and must not outlive it; the other text results are copies.
 */
#include "commands/prosettings/page_text.hpp"

namespace vh::prosettings {

std::optional<std::string> text_between(std::string_view text, std::string_view start, std::string_view end) {
    const std::size_t opened = text.find(start);
    if (opened == std::string_view::npos) return std::nullopt;
    // The search for `end` starts after `start`, so the two cannot overlap. Adjacent markers give
    // an empty string, not nullopt.
    const std::size_t from = opened + start.size();
    const std::size_t closed = text.find(end, from);
    if (closed == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(from, closed - from));
}

std::size_t white_space_length_at(std::string_view text, std::size_t at) {
    // Positions past the end read as 0, so a character cut short there is no white space.
    auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned b0 = byte(at);
    if ((b0 >= 0x09 && b0 <= 0x0D) || b0 == 0x20) return 1;
    if (b0 == 0xC2) {
        const unsigned b1 = byte(at + 1);
        return b1 == 0x85 || b1 == 0xA0 ? 2 : 0;  // U+0085, U+00A0
    }
    if (b0 < 0xE1 || b0 > 0xE3) return 0;
    const unsigned b1 = byte(at + 1), b2 = byte(at + 2);
    const bool space = (b0 == 0xE1 && b1 == 0x9A && b2 == 0x80) ||  // U+1680
                       (b0 == 0xE2 && b1 == 0x80 && b2 >= 0x80 && b2 <= 0x8A) ||  // U+2000..U+200A
                       (b0 == 0xE2 && b1 == 0x80 && (b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF)) ||
                       (b0 == 0xE2 && b1 == 0x81 && b2 == 0x9F) ||  // U+205F
                       (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80);  // U+3000
    return space ? 3 : 0;
}

std::string_view trim_white_space(std::string_view text) {
    std::size_t begin = 0;
    while (std::size_t n = white_space_length_at(text, begin)) begin += n;
    std::size_t end = text.size();
    for (bool trimmed = true; trimmed && end > begin;) {
        trimmed = false;
        // A character's length shows only in its first byte, so each length from 1 to 3 is tried
        // backwards. For "a" followed by C2 A0, n = 1 sees A0 and fails, n = 2 sees the whole
        // character and removes it.
        for (std::size_t n = 1; n <= 3 && n <= end - begin; ++n) {
            if (white_space_length_at(text.substr(0, end), end - n) == n) {
                end -= n;
                trimmed = true;
                break;
            }
        }
    }
    return text.substr(begin, end - begin);
}

std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

}  // namespace vh::prosettings
