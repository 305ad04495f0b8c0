/*
 * Lower-cases a name byte by byte, copying other UTF-8 bytes unchanged except for two letters
 * recognised by their whole byte sequence.
 */
#include "commands/monitor/keyword_match.hpp"

namespace vh::monitor {

std::string lower_for_keywords(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 'A' && c <= 'Z') {
            out += char(c - 'A' + 'a');
        } else if (name.substr(i, 3) == "\xE2\x84\xAA") {  // U+212A
            out += 'k';
            // The loop's own increment skips the remaining byte of the sequence.
            i += 2;
        } else if (name.substr(i, 2) == "\xC4\xB0") {  // U+0130
            out += "i\xCC\x87";
            i += 1;
        } else {
            out += char(c);
        }
    }
    return out;
}

}  // namespace vh::monitor
