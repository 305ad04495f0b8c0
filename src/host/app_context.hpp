#pragma once
// Everything fixed at build time that start-up hands to the host: identity,
// the main window, the content security policy, plug-in settings, the window
// icon, the embedded assets and the main window's grants.

#include <cstdint>
#include <span>
#include <string>

#include "host/asset_table.hpp"
#include "host/grants.hpp"

namespace vh::host {

struct SemanticVersion {
    std::uint64_t major = 0, minor = 0, patch = 0;
};

// "major.minor.patch" without pre-release or build parts; throws std::invalid_argument.
SemanticVersion parse_semantic_version(std::string_view text);

struct WindowConfig {
    std::string label;
    std::string title;
    std::string page;  // opened as the origin's root path
    int width = 0, height = 0;  // logical pixels
    int min_width = 0, min_height = 0;  // logical pixels
    bool visible = false;
    bool decorations = false;
    bool resizable = true;
};

struct Identity {
    std::string product_name;
    std::string version_text;
    SemanticVersion version;
    std::string identifier;
    std::string package_name;
    std::string author;
    std::string description;
};

struct ApplicationContext {
    Identity identity;
    WindowConfig main_window;
    std::string content_security_policy;
    std::string dev_server_url;  // development only; the page comes from the assets
    std::string plugin_settings_json;  // {"shell":{"open":true}}
    std::span<const unsigned char> window_icon_rgba;  // 32 x 32, 8-bit RGBA
    AssetTable assets;
    Grants grants;
};

// The app origin under which the page and its files are served.
inline constexpr std::string_view app_scheme = "varnholt";
inline constexpr std::string_view app_origin = "varnholt://localhost";

// The maker's web site (home of the update manifest), allowed in connect-src.
inline constexpr std::string_view maker_site = "https://quenmar.studio";

// Builds the context; throws when the version or the development address
// cannot be read.
ApplicationContext build_app_context(const AssetTable& assets);

}  // namespace vh::host
