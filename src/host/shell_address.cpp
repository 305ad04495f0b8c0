#include "host/shell_plugin.hpp"

namespace vh::host {
namespace {

constexpr std::string_view openable_schemes[] = {"mailto:", "tel:", "http://", "https://"};

bool is_word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool is_openable_address(std::string_view address) {
    if (address.size() > max_openable_address_bytes) return false;
    for (std::string_view scheme : openable_schemes) {
        if (!address.starts_with(scheme)) continue;
        const std::string_view rest = address.substr(scheme.size());
        return rest.size() >= 2 && is_word_char(rest[0]) && rest[1] != '\n' && rest[1] != '\r';
    }
    return false;
}

}  // namespace vh::host
