/*
 * Assembles the ApplicationContext that start-up hands to the host, from identity constants,
 * literals and the caller's asset table. build_app_context fills it in one pass, calling the
 * helpers here for the content security policy, the version and the grants. AppBuilder::build and
 * App later read the result, so names used here, such as the window label and the plug-in keys,
 * have to agree with what they look up.
 */
#include "host/app_context.hpp"

#include <charconv>
#include <stdexcept>

#include "host/identity.hpp"
#include "host/window_icon.hpp"

namespace vh::host {
namespace {

// Reads one part of the version; `whole` serves only the error message, so that it shows the full
// text.
std::uint64_t version_number(std::string_view part, std::string_view whole) {
    std::uint64_t n = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    // Semantic versioning forbids leading zeros: "0" passes, "07" does not.
    const bool leading_zero = part.size() > 1 && part.front() == '0';
    // from_chars stops at the first character that is not a digit, so the end test is what refuses
    // "3-beta". An empty part, as in "1..3", and a number beyond 64 bits are refused as well.
    if (part.empty() || ec != std::errc() || end != part.data() + part.size() || leading_zero)
        throw std::invalid_argument("not a semantic version: " + std::string(whole));
    return n;
}

// Each row grants "plugin:" + module + "|" + command to the main window, for
// pages of the app origin only.
struct GrantRow {
    std::string_view module;
    // The list does not own its names; they stay valid because the table holding them is static.
    std::initializer_list<std::string_view> commands;
};

Grants main_window_grants() {
    // App::run_host_command consults the grants before it tries a module or plug-in, so a new host
    // command needs an entry here besides its implementation.
    static const GrantRow rows[] = {
        {"app",
         {"version", "name", "host_version", "identifier", "bundle_type", "register_listener", "remove_listener"}},
        {"event", {"listen", "unlisten", "emit", "emit_to"}},
        {"image", {"new", "from_bytes", "from_path", "rgba", "size"}},
        {"menu",
         {"new",
          "append",
          "prepend",
          "insert",
          "remove",
          "remove_at",
          "items",
          "get",
          "popup",
          "create_default",
          "set_as_app_menu",
          "set_as_window_menu",
          "text",
          "set_text",
          "is_enabled",
          "set_enabled",
          "set_accelerator",
          "set_as_windows_menu_for_nsapp",
          "set_as_help_menu_for_nsapp",
          "is_checked",
          "set_checked",
          "set_icon"}},
        {"path",
         {"resolve_directory", "resolve", "normalize", "join", "dirname", "extname", "basename", "is_absolute"}},
        {"resources", {"close"}},
        {"tray",
         {"new", "get_by_id", "remove_by_id", "set_icon", "set_menu", "set_tooltip", "set_title", "set_visible",
          "set_temp_dir_path", "set_icon_as_template", "set_show_menu_on_left_click"}},
        {"webview", {"get_all_webviews", "webview_position", "webview_size", "internal_toggle_devtools"}},
        {"window", {"get_all_windows",    "scale_factor",
                    "inner_position",     "outer_position",
                    "inner_size",         "outer_size",
                    "is_fullscreen",      "is_minimized",
                    "is_maximized",       "is_focused",
                    "is_decorated",       "is_resizable",
                    "is_maximizable",     "is_minimizable",
                    "is_closable",        "is_visible",
                    "is_enabled",         "title",
                    "current_monitor",    "primary_monitor",
                    "monitor_from_point", "available_monitors",
                    "cursor_position",    "theme",
                    "is_always_on_top",   "internal_toggle_maximize"}},
        {"window",
         {"center", "close", "minimize", "set_size", "show", "start_dragging", "current_monitor", "inner_size"}},
        {"dialog", {"open"}},
        {"shell", {"open"}},
    };
    Grants grants;
    // The key must match the full command name the page sends, which App::run_host_command later
    // splits at the bar: the dialog row yields the prefix followed by "dialog|open". The "main" in
    // the grant has to equal the window label set in build_app_context.
    for (const GrantRow& row : rows)
        for (std::string_view command : row.commands)
            grants.allow(std::string(host_command_prefix) + std::string(row.module) + "|" + std::string(command),
                         Grant{"main", true});
    return grants;
}

// Directives in their order, each its name and its sources; the Windows forms
// of the host's IPC and asset origins become this host's app origin. The page
// always comes from the embedded assets, so the development server's origins
// and 'unsafe-eval' (which only its hot reloading needs) are left out.
std::string content_security_policy() {
    const std::string app(app_origin);
    const std::string site(maker_site);
    // Kinds of fetch not named here, such as media, fall back to default-src. base-uri and
    // frame-ancestors have no such fallback, so leaving them out would lift the restriction. Only
    // connect-src admits the maker's site, and inline code is allowed for styles but not for
    // scripts.
    return "default-src 'self' ipc: " + app + "; connect-src 'self' ipc: " + app + " " + site +
           "; img-src 'self' asset: " + app +
           " data: blob:"
           "; style-src 'self' 'unsafe-inline'"
           "; script-src 'self'"
           "; font-src 'self' data:"
           "; object-src 'none'"
           "; base-uri 'self'"
           "; frame-ancestors 'none'";
}

}  // namespace

SemanticVersion parse_semantic_version(std::string_view text) {
    const std::size_t first = text.find('.');
    const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
    // Reached with npos when either dot is missing, so "1.2" is refused before any part is cut
    // out.
    if (second == std::string_view::npos) throw std::invalid_argument("not a semantic version: " + std::string(text));
    return SemanticVersion{version_number(text.substr(0, first), text),
                           version_number(text.substr(first + 1, second - first - 1), text),
                           version_number(text.substr(second + 1), text)};
}

// An exception from the address or version check leaves the caller with no context at all, not a
// partial one.
ApplicationContext build_app_context(const AssetTable& assets) {
    ApplicationContext ctx;
    ctx.identity.product_name = identity::product_name;
    ctx.identity.version_text = identity::version;
    ctx.identity.identifier = identity::identifier;
    // The window starts hidden and without system decorations; the label is what grants are
    // checked against.
    ctx.main_window = WindowConfig{.label = "main",
                                   .title = std::string(identity::product_name),
                                   .page = "index.html",
                                   .width = 1360,
                                   .height = 860,
                                   .min_width = 1120,
                                   .min_height = 600,
                                   .visible = false,
                                   .decorations = false,
                                   .resizable = true};
    ctx.content_security_policy = content_security_policy();
    ctx.dev_server_url = "http://localhost:1420/";
    if (!ctx.dev_server_url.starts_with("http://")) throw std::invalid_argument("bad development server address");
    // The context stores a span, not a copy, so the pixels must outlive it.
    ctx.window_icon_rgba = window_icon_rgba();
    // AppBuilder::build parses this and gives each plug-in the member bearing its name, so "shell"
    // must match that plug-in's name() exactly; one without a member gets an empty value.
    ctx.plugin_settings_json = R"({"shell":{"open":true}})";
    ctx.assets = assets;
    // Needs version_text, which is set above; moving this line before that assignment would make
    // the parse throw.
    ctx.identity.version = parse_semantic_version(ctx.identity.version_text);
    ctx.identity.package_name = identity::package_name;
    ctx.identity.author = identity::author;
    ctx.identity.description = identity::description;
    ctx.grants = main_window_grants();
    return ctx;
}

}  // namespace vh::host
