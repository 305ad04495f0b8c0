// The game's Steam launch options in localconfig.vdf, and whether Steam's cloud
// synchronisation is on for the game.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/cs2/game_file_write.hpp"
#include "commands/cs2/launch_options.hpp"
#include "commands/cs2/steam_profiles.hpp"
#include "commands/file_errors.hpp"
#include "lib/command_handlers.hpp"
#include "platform/env.hpp"
#include "platform/files/file_status.hpp"
#include "platform/files/files.hpp"
#include "platform/steam_process.hpp"
#include "platform/steam_root.hpp"
#include "text/utf8.hpp"

namespace vh::commands {
namespace {

// Steam names a user's folder by the decimal account number; anything else
// could lead the path out of the userdata folder.
bool is_decimal_steam_id(const std::string& steam_id) {
    return !steam_id.empty() && steam_id.size() <= 20 && steam_id.find_first_not_of("0123456789") == std::string::npos;
}

// <steamPath>/userdata/<steamId>/config, where localconfig.vdf lives.
std::string localconfig_folder(const std::string& steam_path, const std::string& steam_id) {
    using platform::join_path;
    if (!is_decimal_steam_id(steam_id)) throw CommandError("Steam id must be a decimal number");
    return join_path(join_path(join_path(steam_path, "userdata"), steam_id), "config");
}

constexpr std::string_view localconfig_name = "localconfig.vdf";

// The bytes `read` gives, as UTF-8 text; throws CommandError `prefix` + cause.
template <class Read>
std::string read_vdf(Read&& read, std::string_view prefix) {
    std::string bytes = or_command_error(prefix, std::forward<Read>(read));
    if (!text::is_valid_utf8(bytes)) throw CommandError(std::string(prefix) + "stream did not contain valid UTF-8");
    return bytes;
}

}  // namespace

std::string get_cs2_launch_options(CommandContext& ctx) {
    auto steam_path = ctx.args.required<std::string>("steamPath");
    auto steam_id = ctx.args.required<std::string>("steamId");
    const std::string path = platform::join_path(localconfig_folder(steam_path, steam_id), localconfig_name);
    if (!platform::path_exists(path)) return "null";
    return json::to_text(
        cs2::find_launch_options(read_vdf([&] { return platform::read_file(path); }, "Cannot read localconfig.vdf: ")));
}

// The file is read and the game's block found before the copy is refreshed,
// so a failure leaves both localconfig.vdf and its copy as they were.
std::string set_cs2_launch_options(CommandContext& ctx) {
    auto steam_path = ctx.args.required<std::string>("steamPath");
    auto steam_id = ctx.args.required<std::string>("steamId");
    auto options = ctx.args.required<std::string>("options");
    if (cs2::launch_options_unstorable(options))
        throw CommandError("Launch options cannot contain line breaks or control characters");

    cs2::GameFile file{localconfig_folder(steam_path, steam_id), std::string(localconfig_name), "", "",
                       "Write error: "};
    file.missing_error = "localconfig.vdf not found at " + text::to_utf8_lossy(file.path());
    std::string text;
    cs2::replace_game_file(
        file,
        [&](const platform::HeldFile& held) {
            text = read_vdf([&] { return held.read(); }, "Read error: ");
            std::optional<std::string> changed = cs2::with_launch_options(text, options);
            if (!changed) throw CommandError("CS2 (app 730) section not found in localconfig.vdf");
            // Steam writes its own copy back when it exits: a change made now would be lost.
            if (platform::steam_runs_for_root(steam_path))
                throw CommandError("Steam запущен — закройте Steam и сохраните снова");
            return changed;
        },
        [&](const platform::HeldFile& held) {
            platform::write_file(file.path() + ".bak", text, platform::copy_of(held));
        });
    return "null";
}

// The switch of the account detection names first, from its sharedconfig.vdf
// under the Steam root detection finds: no root, account or file is off.
std::string check_steam_cloud_sync(CommandContext& ctx) {
    (void)ctx;
    using platform::join_path;
    const auto install = platform::find_steam_install(platform::steam_install_candidates());
    if (!install) return "false";
    const std::vector<cs2::SteamProfile> profiles = cs2::scan_steam_profiles(install->root);
    if (profiles.empty()) return "false";
    const std::string user = join_path(join_path(install->root, "userdata"), profiles.front().steam_id);
    const auto shared =
        platform::read_text_file(join_path(join_path(join_path(user, "7"), "remote"), "sharedconfig.vdf"));
    return shared && cs2::cloud_enabled(*shared) ? "true" : "false";
}

}  // namespace vh::commands
