#pragma once
// Environment lookups and the per-user data folder.

#include <optional>
#include <string>
#include <string_view>

namespace vh::platform {

// A lookup that either gives a value or the reason it could not.
struct Lookup {
    std::string value;
    std::string error;  // empty when the lookup succeeded
    bool ok() const { return error.empty(); }
};

// An environment variable that is set and valid UTF-8; the error texts are
// "environment variable not found" and
// "environment variable was not valid unicode: \"<value>\"".
Lookup env_var(const char* name);

// The folder the data folder lives in: APPDATA, else HOME.
Lookup data_root();

inline constexpr std::string_view data_folder_name = "Brenlow";

// data_root() joined with data_folder_name. Creates nothing.
Lookup app_data_dir();

// Joins with '/', adding none after a trailing separator; an empty base gives the name.
std::string join_path(std::string_view base, std::string_view name);

}  // namespace vh::platform
