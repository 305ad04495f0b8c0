/*
 * Looks up environment variables and builds the data folder's path from them. A failure travels as
 * text in Lookup, so app_data_dir hands on the error of data_root unchanged.
 */
#include "platform/env.hpp"

#include <cstdlib>

#include "text/utf8.hpp"

namespace vh::platform {

Lookup env_var(const char* name) {
    const char* raw = std::getenv(name);
    if (!raw) return {"", "environment variable not found"};
    std::string value(raw);
    if (!text::is_valid_utf8(value))
        return {"", "environment variable was not valid unicode: \"" + text::to_utf8_lossy(value) + "\""};
    return {value, ""};
}

Lookup data_root() {
    Lookup base = env_var("APPDATA");
    // An APPDATA that is not valid UTF-8 falls back too; when both fail, the error returned is
    // HOME's.
    if (!base.ok()) base = env_var("HOME");
    return base;
}

Lookup app_data_dir() {
    Lookup base = data_root();
    if (!base.ok()) return base;
    return {join_path(base.value, data_folder_name), ""};
}

std::string join_path(std::string_view base, std::string_view name) {
    if (base.empty()) return std::string(name);
    std::string out;
    out.reserve(base.size() + 1 + name.size());
    out += base;
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

}  // namespace vh::platform
