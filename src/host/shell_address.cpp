/*
 * Judges an address by its text alone: the length cap comes first and bounds the work of the
 * control-character scan and the scheme match that follow.
 */
#include "host/shell_plugin.hpp"

namespace vh::host {
namespace {

constexpr std::string_view openable_schemes[] = {"mailto:", "tel:", "http://", "https://"};

bool is_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool has_control_character(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, a byte above 0x7f would be negative and pass for one below 0x20.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) return true;
        // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F in UTF-8.
        if (byte == 0xc2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9f) return true;
        }
    }
    return false;
}

bool is_openable_address(std::string_view address) {
    if (address.size() > max_openable_address_bytes || has_control_character(address)) return false;
    for (std::string_view scheme : openable_schemes) {
        if (!address.starts_with(scheme)) continue;
        const std::string_view rest = address.substr(scheme.size());
        // No scheme here begins another, so the first match decides: "tel:49" passes, "tel:+49"
        // fails on its "+".
        return rest.size() >= 2 && is_word_char(rest[0]);
    }
    return false;
}

}  // namespace vh::host
