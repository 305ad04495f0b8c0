/*
 * Scans bytes, not code points, for control characters.
 */
#include "text/control_chars.hpp"

namespace vh::text {

std::size_t find_control_character(std::string_view text, std::string_view allowed) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Plain char may be signed; bytes from 0x80 up would then be negative and pass as below
        // 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        const bool control = c < 0x20 || c == 0x7f ||
                             // U+0080..U+009F, encoded as C2 80..C2 9F.
                             (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9f);
        // For a two-byte control only the lead byte C2 is looked up, so an ASCII allowed list
        // never admits one.
        if (control && allowed.find(char(c)) == std::string_view::npos) return i;
    }
    return std::string_view::npos;
}

}  // namespace vh::text
