/*
 * Words the errors for values of the wrong kind or range and throws them with the value's
 * position.
 */
#include "json/codec.hpp"

namespace vh::json {

std::string quoted_part(std::string_view text) {
    if (text.size() <= max_quoted_bytes) return std::string(text);
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to its first byte:
    // when a three-byte character starts at byte 255, 255 bytes are kept.
    std::size_t cut = max_quoted_bytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "\u2026";
}

std::string describe_found(const Value& v) {
    if (v.is_null()) return "null";
    if (v.is_bool()) return std::string("boolean `") + (v.as_bool() ? "true" : "false") + "`";
    if (v.is_signed()) return "integer `" + std::to_string(v.as_signed()) + "`";
    if (v.is_unsigned()) return "integer `" + std::to_string(v.as_unsigned()) + "`";
    if (v.is_float()) return "floating point `" + format_double(v.as_float()) + "`";
    if (v.is_string()) {
        std::string quoted;
        // The text is cut before it is escaped, since a cut made afterwards could split an escape
        // sequence.
        append_escaped(quoted, quoted_part(v.as_string()));
        return "string " + quoted;
    }
    if (v.is_array()) return "sequence";
    return "map";
}

void invalid_type(const Value& v, std::string_view expected) {
    throw ReadError("invalid type: " + describe_found(v) + ", expected " + std::string(expected), v.position);
}

void invalid_value(const Value& v, std::string_view expected) {
    throw ReadError("invalid value: " + describe_found(v) + ", expected " + std::string(expected), v.position);
}

}  // namespace vh::json
